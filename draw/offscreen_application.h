// The Qt application object that drawing text on the figures needs, for programs without a
// window: on the offscreen platform, so no display is required.
#pragma once

#include <QGuiApplication>
#include <array>

namespace velmaro {

// Construct one in main, before any figure is drawn; it lives until main returns. Only the
// program name reaches Qt, so no argument of the program is taken as a Qt option.
class TOffscreenApplication {
  public:
    explicit TOffscreenApplication(char* programName);
    TOffscreenApplication(const TOffscreenApplication&) = delete;
    TOffscreenApplication& operator=(const TOffscreenApplication&) = delete;

  private:
    char PlatformOption[10] = "-platform";
    char PlatformName[10] = "offscreen";
    int Argc = 3;
    std::array<char*, 4> Argv;
    QGuiApplication Application;  // after Argc and Argv: Qt keeps referring to them
};

}  // namespace velmaro
