// Widget tests of the main window's banner, command filter and shortcut commands, on the
// offscreen platform with the real window (font, entries, art sheet).
#include "mainwindow/MainDialog.h"

#include "common/ProgramTexts.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kosha {
namespace {

// The user's folders of this test run: a home of its own, with a desktop folder whose name
// holds a space, and a data folder for the applications menu.
QTemporaryDir& Home()
{
    static QTemporaryDir home;
    return home;
}

QString DesktopFolder()
{
    return Home().filePath("My Desk");
}
QString DataFolder()
{
    return Home().filePath("data");
}

void PrepareUserFolders()
{
    QDir().mkpath(DesktopFolder());
    QDir().mkpath(Home().filePath("config"));
    QFile dirs(Home().filePath("config/user-dirs.dirs"));
    dirs.open(QIODevice::WriteOnly);
    dirs.write("XDG_DESKTOP_DIR=\"$HOME/My Desk\"\n");
    dirs.close();
    qputenv("HOME", Home().path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", Home().filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", DataFolder().toLocal8Bit());
}

// The window, built and shown once for all tests (it loads the whole dictionary).
std::unique_ptr<MainDialog>& WindowHolder()
{
    static std::unique_ptr<MainDialog> window;
    return window;
}

MainDialog& Window()
{
    std::unique_ptr<MainDialog>& window = WindowHolder();
    if (!window) {
        window = std::make_unique<MainDialog>();
        window->ShowModeless();
        QApplication::processEvents();
    }
    return *window;
}

void Settle()
{
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

void MovePointer(MainDialog& window, int x, int y)
{
    const QPointF at(x, y);
    QMouseEvent move(QEvent::MouseMove, at, window.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    Settle();
}

QImage Picture(MainDialog& window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Part(const QImage& image, const Rect& r)
{
    return image.copy(r.left, r.top, r.Width(), r.Height());
}

// The highlighted image of a button, cut from the art sheet after the window's one copy inside it.
QImage Highlight(const Rect& button)
{
    QImage sheet = QImage(":/bitmap/165.ppm").convertToFormat(QImage::Format_RGB32);
    const QImage block = sheet.copy(305, 58, 200, 64);
    {
        QPainter painter(&sheet);
        painter.drawImage(206, 58, block);
    }
    return sheet.copy(button.left + 50, button.top + 42, button.Width(), button.Height() - 3);
}

Rect LitPart(const Rect& button)
{
    return Rect{button.left, button.top, button.right, button.bottom - 3};
}

class MainDialogBanner : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MainDialog& window = Window();
        // Start every test with nothing lit: the pointer in the list, well below the banner.
        MovePointer(window, 400, window.GetBannerRect().Height() + 100);
        normal = Picture(window);
    }
    QImage normal;
};

TEST_F(MainDialogBanner, HoverMovesTheHighlightStraightFromButtonZeroToOne)
{
    MainDialog& window = Window();
    const auto& buttons = window.ButtonRects();
    ASSERT_FALSE(window.IsHoverActive());

    MovePointer(window, 30, 30);
    EXPECT_TRUE(window.IsHoverActive());
    EXPECT_EQ(window.HoverButton(), 0);
    QImage lit = Picture(window);
    EXPECT_EQ(Part(lit, LitPart(buttons[0])), Highlight(buttons[0]));
    EXPECT_NE(Part(lit, LitPart(buttons[0])), Part(normal, LitPart(buttons[0])));

    MovePointer(window, 80, 30);
    EXPECT_TRUE(window.IsHoverActive());
    EXPECT_EQ(window.HoverButton(), 1);
    lit = Picture(window);
    EXPECT_EQ(Part(lit, buttons[0]), Part(normal, buttons[0])) << "button 0 is restored";
    EXPECT_EQ(Part(lit, LitPart(buttons[1])), Highlight(buttons[1])) << "button 1 is lit";
}

TEST_F(MainDialogBanner, EveryButtonLightsWithItsOwnImage)
{
    MainDialog& window = Window();
    const auto& buttons = window.ButtonRects();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        MovePointer(window, (buttons[i].left + buttons[i].right) / 2, 20);
        EXPECT_EQ(window.HoverButton(), static_cast<int>(i));
        const QImage lit = Picture(window);
        EXPECT_EQ(Part(lit, LitPart(buttons[i])), Highlight(buttons[i])) << "button " << i;
        for (std::size_t k = 0; k < buttons.size(); ++k) {
            if (k != i) {
                EXPECT_EQ(Part(lit, buttons[k]), Part(normal, buttons[k])) << "button " << k << " with " << i;
            }
        }
    }
}

TEST_F(MainDialogBanner, TheGapBetweenButtonsZeroAndOneClearsTheHighlight)
{
    MainDialog& window = Window();
    for (int x = 55; x <= 59; ++x) {
        MovePointer(window, 30, 30);
        ASSERT_TRUE(window.IsHoverActive());
        MovePointer(window, x, 30);
        EXPECT_FALSE(window.IsHoverActive()) << "x " << x;
        EXPECT_EQ(Picture(window), normal) << "x " << x;
    }
}

TEST_F(MainDialogBanner, ARepaintShowsTheNormalImages)
{
    MainDialog& window = Window();
    MovePointer(window, 30, 30);
    window.Invalidate();
    Settle();
    EXPECT_EQ(Picture(window), normal);
}

// Until something draws onto the window, it paints its banner and footer straight from their pictures; the
// window's own picture, made when something does, shows exactly the same pixels.
TEST_F(MainDialogBanner, TheDirectPaintEqualsTheWindowsOwnPicture)
{
    MainDialog& window = Window();
    window.Invalidate();
    Settle();
    const QImage direct = Picture(window);
    window.WindowSurface();
    window.update();
    Settle();
    EXPECT_EQ(Picture(window), direct);
}

TEST_F(MainDialogBanner, TheQueryBoxIsNeverPaintedOver)
{
    MainDialog& window = Window();
    auto* box = window.ControlWidget(MainDialog::QueryInputId);
    ASSERT_NE(box, nullptr);
    const int t = window.GetBannerRect().Height();
    EXPECT_EQ(box->geometry(), QRect(100, t - 26, 140, 22));
    window.Invalidate();
    Settle();
    // The window's own picture under the box keeps the one colour it was created with, while
    // the banner's stripes show all around the box.
    Surface& picture = window.WindowSurface();
    const Colour untouched = picture.PixelAt(100, t - 26);
    for (int y = t - 26; y < t - 4; ++y) {
        for (int x = 100; x < 240; ++x)
            ASSERT_EQ(picture.PixelAt(x, y), untouched) << x << ", " << y;
        EXPECT_NE(picture.PixelAt(99, y), untouched) << "left of the box, row " << y;
        EXPECT_NE(picture.PixelAt(240, y), untouched) << "right of the box, row " << y;
    }
    for (int x = 100; x < 240; ++x)
        EXPECT_NE(picture.PixelAt(x, t - 4), untouched) << "below the box, column " << x;
}

TEST(MainDialogCommands, EnterAndEscapeInTheQueryBoxCloseNothing)
{
    MainDialog& window = Window();
    QWidget* box = window.ControlWidget(MainDialog::QueryInputId);
    ASSERT_NE(box, nullptr);
    // With a row selected, Enter in the box opens its details (EntryListTest); without one it does nothing.
    window.GetEntryList().Model().SetSelection(-1);
    box->setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(box, key);
        Settle();
        EXPECT_TRUE(window.isVisible()) << key;
    }
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_Return);
    Settle();
    EXPECT_TRUE(window.isVisible());
}

TEST(MainDialogCommands, ARowClickRefreshesTheFooterAndGoesNoFurther)
{
    MainDialog& window = Window();
    const Rect footer = window.GetFooterRect();
    // Spoil the footer on the window's picture; the row click must draw it again at once.
    window.WindowSurface().FillSolidRect(footer, Rgb(0, 0, 255));
    EXPECT_TRUE(window.OnCommand(159, 159));
    Settle();
    const QImage picture = Picture(window);
    EXPECT_NE(picture.pixelColor(footer.left + 5, footer.top + 5), QColor(0, 0, 255));
    EXPECT_EQ(window.WindowSurface().PixelAt(footer.left + 5, footer.top + 5),
              window.WindowSurface().PixelAt(footer.left + 5 + 48, footer.top + 5))
        << "the footer tiles repeat every 48 pixels";
    EXPECT_TRUE(window.isVisible());
}

TEST(MainDialogCommands, AClickOutsideTheButtonsDoesNothing)
{
    MainDialog& window = Window();
    MovePointer(window, 30, 30);
    MovePointer(window, 57, 30);
    ASSERT_FALSE(window.IsHoverActive());
    const QImage before = Picture(window);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(57, 30));
    Settle();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Picture(window), before);
}

TEST(MainDialogCommands, CommandsWhileEnterIsHeldAreDropped)
{
    MainDialog& window = Window();
    std::vector<MessageRecord> boxes;
    const MessageHandler previous = SetMessageHandler([&](const MessageRecord& box) {
        boxes.push_back(box);
        return IdOk;
    });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
    EXPECT_FALSE(window.OnCommand(MainDialog::DesktopShortcutCommand, NotifyClicked));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&window, &release);
    SetMessageHandler(previous);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(window.isVisible());
}

// The shortcut commands: a launcher in the desktop folder, one in the applications folder, the
// success box when written and the error box when not.
class MainDialogShortcut : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous = SetMessageHandler([this](const MessageRecord& box) {
            boxes.push_back(box);
            return IdOk;
        });
    }
    void TearDown() override { SetMessageHandler(previous); }
    std::vector<MessageRecord> boxes;
    MessageHandler previous;
};

TEST_F(MainDialogShortcut, DesktopCommandWritesOneValidLauncher)
{
    MainDialog& window = Window();
    const QString file = DesktopFolder() + "/org.kosha.Kosha.desktop";
    QFile::remove(file);
    EXPECT_TRUE(window.OnCommand(MainDialog::DesktopShortcutCommand, NotifyClicked));
    EXPECT_TRUE(window.OnCommand(MainDialog::DesktopShortcutCommand, NotifyClicked));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].icon, MessageIcon::Information);
    EXPECT_EQ(boxes[0].caption, "Shortcut");
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(QFileInfo(file).isExecutable());
    EXPECT_EQ(QDir(DesktopFolder()).entryList(QDir::Files).size(), 1);
    QFile launcher(file);
    launcher.open(QIODevice::ReadOnly);
    const QString text = QString::fromUtf8(launcher.readAll());
    EXPECT_TRUE(text.contains("Exec=\"" + QCoreApplication::applicationFilePath() + "\"")) << text.toStdString();
    EXPECT_EQ(QProcess::execute("desktop-file-validate", {file}), 0);
    // The shortcut names the icon that the install ships, by the name of the installed launcher.
    QFile installed(QStringLiteral(KOSHA_SOURCE_DIR "/resources/desktop/org.kosha.Kosha.desktop"));
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    const QString installedText = QString::fromUtf8(installed.readAll());
    const QRegularExpression iconLine(QStringLiteral("^Icon=(.*)$"), QRegularExpression::MultilineOption);
    ASSERT_TRUE(iconLine.match(installedText).hasMatch());
    EXPECT_EQ(iconLine.match(text).captured(1), iconLine.match(installedText).captured(1));
}

TEST_F(MainDialogShortcut, WithoutHomeNoFolderIsGuessedAndTheBoxSaysWhy)
{
    MainDialog& window = Window();
    const QByteArray home = qgetenv("HOME");
    qunsetenv("HOME");
    EXPECT_TRUE(window.OnCommand(MainDialog::MenuShortcutCommand, NotifyClicked));
    EXPECT_TRUE(window.OnCommand(MainDialog::DesktopShortcutCommand, NotifyClicked));
    qputenv("HOME", home);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].icon, MessageIcon::Stop);
    EXPECT_EQ(boxes[0].text, "Could not add Kosha to the menu.\n\nThe HOME variable is not set to an absolute "
                             "folder, so your folders cannot be found.");
    EXPECT_EQ(boxes[1].icon, MessageIcon::Stop);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/.local/share/applications/org.kosha.Kosha.desktop")));
}

TEST_F(MainDialogShortcut, RelativeXdgValuesAreIgnored)
{
    MainDialog& window = Window();
    QTemporaryDir current;
    const QString previousCurrent = QDir::currentPath();
    QDir::setCurrent(current.path());
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "reldata");
    QFile dirs(Home().filePath("config/user-dirs.dirs"));
    dirs.open(QIODevice::WriteOnly | QIODevice::Truncate);
    dirs.write("XDG_DESKTOP_DIR=\"reldesk\"\n");
    dirs.close();
    QDir(Home().filePath("Desktop")).removeRecursively();
    QDir(Home().filePath(".local")).removeRecursively();

    EXPECT_TRUE(window.OnCommand(MainDialog::MenuShortcutCommand, NotifyClicked));
    // The desktop falls back to $HOME/Desktop, which does not exist: an error that says why, no file.
    EXPECT_TRUE(window.OnCommand(MainDialog::DesktopShortcutCommand, NotifyClicked));

    QDir::setCurrent(previousCurrent);
    qputenv("XDG_DATA_HOME", data);
    PrepareUserFolders();
    EXPECT_TRUE(QDir(current.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_TRUE(QFile::exists(Home().filePath(".local/share/applications/org.kosha.Kosha.desktop")));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].icon, MessageIcon::Information);
    EXPECT_EQ(boxes[1].icon, MessageIcon::Stop);
    EXPECT_EQ(boxes[1].text, "Could not place a shortcut on the desktop.\n\nNo such file or directory");
}

TEST_F(MainDialogShortcut, MenuCommandWritesIntoTheApplicationsFolder)
{
    MainDialog& window = Window();
    QDir(DataFolder()).removeRecursively();
    EXPECT_TRUE(window.OnCommand(MainDialog::MenuShortcutCommand, NotifyClicked));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, MessageIcon::Information);
    EXPECT_TRUE(QFile::exists(DataFolder() + "/applications/org.kosha.Kosha.desktop"));
}

TEST_F(MainDialogShortcut, UnwritableFolderShowsTheErrorBoxNotTheSuccessBox)
{
    MainDialog& window = Window();
    // A plain file where the applications folder should be: nothing can be written below it.
    QDir(DataFolder()).removeRecursively();
    QDir().mkpath(DataFolder());
    QFile blocker(DataFolder() + "/applications");
    blocker.open(QIODevice::WriteOnly);
    blocker.write("not a folder");
    blocker.close();
    EXPECT_TRUE(window.OnCommand(MainDialog::MenuShortcutCommand, NotifyClicked));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, MessageIcon::Stop);
    EXPECT_EQ(boxes[0].caption, std::string(ErrorCaption));
    EXPECT_EQ(boxes[0].text, "Could not add Kosha to the menu.\n\nNot a directory");
    QFile::remove(DataFolder() + "/applications");
}

TEST_F(MainDialogShortcut, MissingDesktopFolderShowsTheErrorBox)
{
    MainDialog& window = Window();
    QDir(DesktopFolder()).removeRecursively();
    EXPECT_TRUE(window.OnCommand(MainDialog::DesktopShortcutCommand, NotifyClicked));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, MessageIcon::Stop);
    EXPECT_EQ(boxes[0].text, "Could not place a shortcut on the desktop.\n\nNo such file or directory");
    QDir().mkpath(DesktopFolder());
}

} // namespace
} // namespace kosha

int main(int argc, char** argv)
{
    kosha::PrepareUserFolders();
    // The tests draw off screen; test discovery runs the program without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // The window goes before the application object it belongs to.
    kosha::WindowHolder().reset();
    return result;
}
