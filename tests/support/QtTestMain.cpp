#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The main of every GoogleTest program that needs widgets or drawing: one QApplication for the whole
// run. The tests draw off screen, and test discovery runs the program without the tests' environment,
// so the offscreen platform is the default here. The windows read and write the user's settings and
// history (the text size, the looked-up words): the run gets folders of its own, so that what a user of
// this machine set changes no test, and no test changes it.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir home;
    if (home.isValid()) {
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_STATE_HOME", home.filePath(QStringLiteral("state")).toLocal8Bit());
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
