#include "support/base/private_display.h"
#include "support/base/test_run.h"

#include <QApplication>
#include <gmock/gmock.h>

// Mesa and fontconfig keep memory until the process ends. The tests without a window look for leaks.
extern "C" const char *__asan_default_options()
{
    return "detect_leaks=0";
}

int main(int argc, char **argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const PrivateDisplay display;
    const QApplication application(argc, argv);
    return runTests();
}
