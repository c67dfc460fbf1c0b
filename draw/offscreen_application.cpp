#include "draw/offscreen_application.h"

namespace velmaro {

TOffscreenApplication::TOffscreenApplication(char* programName)
    : Argv{programName, PlatformOption, PlatformName, nullptr}, Application(Argc, Argv.data()) {}

}  // namespace velmaro
