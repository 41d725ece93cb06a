#include <QApplication>
#include <gtest/gtest.h>

// GoogleTest with a QApplication, for tests of widgets and drawing (run on the offscreen platform).
// Test discovery runs the program without the tests' environment, so the offscreen platform is
// the default here too.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
