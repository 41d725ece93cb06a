#include <QApplication>
#include <gtest/gtest.h>

// The main of every GoogleTest program that needs widgets or drawing: one QApplication for the whole
// run. The tests draw off screen, and test discovery runs the program without the tests' environment,
// so the offscreen platform is the default here.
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
