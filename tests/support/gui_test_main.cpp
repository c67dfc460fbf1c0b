// The main of the test programs that draw figures: text drawing needs a Qt application,
// here on the offscreen platform.
#include <gtest/gtest.h>

#include "draw/offscreen_application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    velmaro::TOffscreenApplication application(argv[0]);
    return RUN_ALL_TESTS();
}
