// A long random-use run of the real main window on the offscreen platform: seeded random but legal user
// events (keys, clicks, double-clicks, drags on the list's column borders, scroll codes, wheel turns, the
// banner's buttons that open the panels, the info dialog and the topic browser, the command menu, typed
// searches, clicks on the chart and on every control of whatever window is on top). Message boxes, help,
// the shell and the quit button's immediate exit go through their test seams, so the run never ends early.
//
// The steps form a chain of zero-timers: each step queues the next before it acts, so that when the act
// opens a modal run (a panel, a dialog, the command menu), the following steps run inside that nested
// loop and eventually close it again. The live heap is read after the first tenth of the events, at the first
// step from there after a few steps in a row with no dialog or menu open (as at the end), and at the end; the
// end may not be more than 10% above. Every panel and dialog that the run counts must have been
// reached.
//
// Seed and event count: --seed N --events N on the command line, or KOSHA_RANDOM_SEED and
// KOSHA_RANDOM_EVENTS; the seed is printed first so that a failure replays.
#include "mainwindow/MainDialog.h"
#include "panels/LatinEntryPanel.h"
#include "panels/ScriptEntryPanel.h"

#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/ProcessExit.h"
#include "platform/Shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <malloc.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

// Under AddressSanitizer a small quarantine keeps freed memory from counting as growth of the program
// (the environment's ASAN_OPTIONS still take precedence).
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's count of live heap bytes (its allocator interface; the header is not installed).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=16";
}

namespace kosha {
namespace {

std::uint64_t RunSeed = 0;
long RunEvents = 10000;

// The heap the program holds, in KiB: under AddressSanitizer its allocator's count of live bytes (the
// resident memory there is mostly the sanitizer's quarantine, shadow and size-class caches), elsewhere
// the C library's bytes in use, in its heap and in blocks mapped apiece. Both counts are needed: the C
// library serves a block of a few megabytes (a window's picture) from a mapping or from its heap,
// depending on a threshold that moves with what was freed before, so either count alone jumps by the
// size of such a block while the program holds the same.
long HeapKiB()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
#endif
}

// The resident memory in KiB. Freed heap pages that the allocator still holds are given back first, so
// that both readings count what the program keeps, not how the allocator happens to cache.
long ResidentKiB()
{
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

// What went through the seams during a run, and how many modal runs the events asked for.
struct Tally
{
    int exits = 0;
    int boxes = 0;
    int helps = 0;
    int opens = 0;
    int modals = 0;
    // The class names of the modal windows that the run acted in.
    std::set<std::string> modalWindows;
};

class RandomUser
{
public:
    RandomUser(MainDialog& window, std::uint64_t seed, long events, Tally& tally)
        : tally(tally), window(window), random(seed), total(events)
    {}

    void Run()
    {
        // The main window and its list make their own pictures the first time something draws onto them
        // (a lit button, a pressed header), and the panels their shared list surface when one first opens;
        // all are kept. They are made here, before the run, so that the first measure does not depend on when
        // the random events first draw or first open a panel.
        window.WindowSurface();
        window.GetEntryList().WindowSurface();
        for (Dialog* panel :
             {static_cast<Dialog*>(&window.GetScriptPanel()), static_cast<Dialog*>(&window.GetLatinPanel())}) {
            panel->ShowModeless(&window);
            QApplication::processEvents();
            panel->hide();
        }
        // A loop of its own: the application's quit would close every window first.
        QTimer::singleShot(0, [this] { Step(); });
        loop.exec();
    }

    long early = 0;
    long late = 0;
    long earlyHeap = 0;
    long lateHeap = 0;
    Tally& tally;

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    bool Chance(int percent) { return Pick(100) < percent; }
    QPoint PointIn(const QWidget* w) { return QPoint(Pick(std::max(1, w->width())), Pick(std::max(1, w->height()))); }

    void Next()
    {
        QTimer::singleShot(0, [this] { Step(); });
    }

    // The first measure comes after the first tenth of the events. Every window and dialog has been opened and
    // drawn on before the run starts, so by then each has made what it keeps.
    long EarlyMeasure() const { return std::max(1L, total / 10); }

    // Both readings are taken with only the main window open. They process no events themselves: a pending timer
    // of the program could open a modal run there, in which no step would follow.
    void Measure(long& resident, long& heap)
    {
        resident = ResidentKiB();
        heap = HeapKiB();
    }

    void Step()
    {
        if (done >= total) {
            Finish();
            return;
        }
        ++done;
        // A window that has just closed gives its picture back a few turns of the event loop later: the first
        // measure waits until only the main window has been open for a few steps, as the last one does.
        const bool mainOnly =
            QApplication::activePopupWidget() == nullptr &&
            (QApplication::activeModalWidget() == nullptr || QApplication::activeModalWidget() == &window);
        quietSteps = mainOnly ? quietSteps + 1 : 0;
        if (done >= EarlyMeasure() && early == 0 && quietSteps > SettleSteps) {
            Measure(early, earlyHeap);
        }
        if (total >= 10 && done % (total / 10) == 0) {
            // The objects alive show a window or a dialog that is made again and again but never freed.
            std::printf("random use: %ld events, RSS %ld KiB, heap in use %ld KiB, %lld objects under the window, "
                        "%lld top-level widgets\n",
                        done, ResidentKiB(), HeapKiB(), static_cast<long long>(window.findChildren<QObject*>().size()),
                        static_cast<long long>(QApplication::topLevelWidgets().size()));
            std::fflush(stdout);
        }
        if (!window.isVisible() && hiddenAt == 0) {
            hiddenAt = done;
            ADD_FAILURE() << "the main window was closed before event " << done << " (seed " << RunSeed << ")";
        }
        // The next step first: when this one opens a modal run, the next runs inside it.
        Next();
        if (QWidget* popup = QApplication::activePopupWidget()) {
            OnPopup(popup);
        } else if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != &window) {
            OnModal(modal);
        } else {
            OnMain();
        }
    }

    void Finish()
    {
        // Close whatever is still open, one level per step, then end the run.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            Next();
            return;
        }
        if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != &window) {
            modal->close();
            Next();
            return;
        }
        // A few more turns of the event loop let what the closing queued run, each turn checking again.
        if (settleTurns < SettleSteps) {
            ++settleTurns;
            Next();
            return;
        }
        Measure(late, lateHeap);
        loop.quit();
    }

    void OnPopup(QWidget* popup)
    {
        if (Chance(40)) {
            QTest::keyClick(popup, Qt::Key_Escape);
        } else if (auto* menu = qobject_cast<QMenu*>(popup); menu != nullptr && !menu->actions().isEmpty()) {
            const auto actions = menu->actions();
            QAction* action = actions[Pick(static_cast<int>(actions.size()))];
            menu->close();
            action->trigger();
        } else {
            QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, PointIn(popup));
        }
    }

    void OnMain()
    {
        switch (Pick(10)) {
        case 0:
        case 1: {
            // A banner button: the pointer lights it, the click acts on it.
            const auto& buttons = window.ButtonRects();
            const Rect& b = buttons[static_cast<std::size_t>(Pick(static_cast<int>(buttons.size())))];
            const QPoint at(b.left + Pick(std::max(1, b.Width())), b.top + Pick(std::max(1, b.Height())));
            QTest::mouseMove(&window, at);
            SendMouse(&window, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
            ++tally.modals;
            QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at);
            break;
        }
        case 2:
            // Anywhere on the window: the banner, the gaps, the footer, the command menu's button.
            if (Chance(20)) {
                if (auto* menuButton = window.ControlWidget(MainDialog::MenuButtonId))
                    QTest::mouseClick(menuButton, Qt::LeftButton);
            } else {
                const QPoint at = PointIn(&window);
                SendMouse(&window, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
                QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at);
            }
            break;
        case 3:
        case 4:
            OnList(const_cast<ListGrid&>(window.GetEntryList()));
            break;
        case 5:
        case 6:
            TypeQuery(&window.GetQueryInput());
            break;
        default:
            Keys(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window);
            break;
        }
    }

    void OnModal(QWidget* modal)
    {
        tally.modalWindows.insert(modal->metaObject()->className());
        // Deeper runs close sooner, so that the run keeps coming back to the main window.
        if (Chance(4)) {
            if (Chance(50))
                QTest::keyClick(modal, Qt::Key_Escape);
            else
                modal->close();
            return;
        }
        std::vector<QWidget*> widgets{modal};
        for (QWidget* w : modal->findChildren<QWidget*>()) {
            if (w->isVisible() && w->width() > 0 && w->height() > 0)
                widgets.push_back(w);
        }
        QWidget* target = widgets[static_cast<std::size_t>(Pick(static_cast<int>(widgets.size())))];
        if (auto* list = qobject_cast<ListGrid*>(target)) {
            OnList(*list);
            return;
        }
        if (auto* input = qobject_cast<QueryInput*>(target)) {
            TypeQuery(input);
            return;
        }
        switch (Pick(6)) {
        case 0:
        case 1:
        case 2:
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, PointIn(target));
            break;
        case 3:
            QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, PointIn(target));
            break;
        case 4:
            Wheel(target);
            break;
        default:
            Keys(target);
            break;
        }
    }

    void OnList(ListGrid& list)
    {
        const ListGridModel& model = list.Model();
        switch (Pick(7)) {
        case 0: {
            // A drag on (or near) a column border in the header.
            int x = 0;
            const int column = Pick(std::max(1, model.GetColumnCount()));
            for (int c = 0; c <= column && c < model.GetColumnCount(); ++c)
                x += model.GetColumn(c).width;
            x += Pick(7) - 3;
            const int y = Pick(std::max(1, model.GetHeaderHeight()));
            const QPoint from(x, y);
            const QPoint to(x + Pick(301) - 150, y + Pick(41) - 20);
            SendMouse(&list, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
            SendMouse(&list, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
            const QPoint mid((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
            SendMouse(&list, QEvent::MouseMove, mid, Qt::NoButton, Qt::LeftButton);
            SendMouse(&list, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
            SendMouse(&list, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
            break;
        }
        case 1:
            QTest::mouseClick(&list, Qt::LeftButton, Qt::NoModifier, PointIn(&list));
            break;
        case 2:
            // A double-click on a row opens the details of its entry (a modal run, from the panels).
            ++tally.modals;
            QTest::mouseDClick(&list, Qt::LeftButton, Qt::NoModifier, PointIn(&list));
            break;
        case 3:
            list.OnVerticalScroll(Pick(6), Pick(std::max(1, model.GetRowCount() + 10)) - 5);
            break;
        case 4:
            list.OnHorizontalScroll(Pick(6), Pick(2000) - 100);
            break;
        case 5:
            Wheel(&list);
            break;
        default:
            Keys(&list);
            break;
        }
    }

    void TypeQuery(QWidget* input)
    {
        // A random query: letters, digits, marks and a few bytes past ASCII, then perhaps the search.
        static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzAIUaeiou -'.,0123456789~^";
        if (Chance(30))
            QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        const int length = Pick(8);
        QString text;
        for (int i = 0; i < length; ++i)
            text += QChar::fromLatin1(alphabet[Pick(static_cast<int>(sizeof alphabet) - 1)]);
        QTest::keyClicks(input, text);
        if (Chance(10)) {
            // A Devanagari letter from an input method: a key event that carries only its text.
            const QString letter(QChar(0x0915 + Pick(30)));
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter);
            QApplication::sendEvent(input, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, letter);
            QApplication::sendEvent(input, &release);
        }
        if (Chance(30))
            QTest::keyClick(input, Qt::Key_Backspace);
        if (Chance(20)) {
            // The search: Enter, or the window's search button.
            QWidget* top = input->window();
            if (auto* dialog = qobject_cast<Dialog*>(top); dialog != nullptr && Chance(60)) {
                if (auto* button = dialog->Control<QAbstractButton>(1020); button != nullptr && button->isVisible()) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
            }
            QTest::keyClick(input, Qt::Key_Return);
        }
    }

    void Keys(QWidget* target)
    {
        static const Qt::Key keys[] = {
            Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Left,   Qt::Key_Right,     Qt::Key_PageUp, Qt::Key_PageDown,
            Qt::Key_Home,   Qt::Key_End,   Qt::Key_Tab,    Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return,
            Qt::Key_Escape, Qt::Key_F1,    Qt::Key_Space,  Qt::Key_A,         Qt::Key_K,      Qt::Key_M,
            Qt::Key_Z,      Qt::Key_Minus, Qt::Key_Insert, Qt::Key_C,         Qt::Key_F10,    Qt::Key_Menu,
        };
        static const Qt::KeyboardModifier modifiers[] = {Qt::NoModifier,    Qt::NoModifier,      Qt::NoModifier,
                                                         Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
        const Qt::Key key = keys[Pick(static_cast<int>(std::size(keys)))];
        const Qt::KeyboardModifier modifier = modifiers[Pick(static_cast<int>(std::size(modifiers)))];
        QTest::keyClick(target, key, modifier);
    }

    void Wheel(QWidget* target)
    {
        const QPoint at = PointIn(target);
        const int delta = (Pick(7) - 3) * 120;
        QWheelEvent wheel(QPointF(at), QPointF(target->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }

    static void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
                          Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    MainDialog& window;
    std::mt19937_64 random;
    long total;
    long done = 0;
    long hiddenAt = 0;
    int settleTurns = 0;
    int quietSteps = 0;
    static constexpr int SettleSteps = 4;
    QEventLoop loop;
};

TEST(RandomUse, SeededRandomEventsLeaveTheProgramWhole)
{
    std::printf("random use: seed %llu, %ld events\n", static_cast<unsigned long long>(RunSeed), RunEvents);
    std::fflush(stdout);
    // The seams first: start-up's own boxes and exits go through them too.
    Tally tally;
    const MessageHandler previousBoxes = SetMessageHandler([&](const MessageRecord&) {
        ++tally.boxes;
        return IdOk;
    });
    const ExitHandler previousExit = SetExitHandler([&](int code) {
        EXPECT_EQ(code, 1) << "only the quit button ends the program at once";
        ++tally.exits;
    });
    const HelpHandler previousHelp = SetHelpHandler([&](int) { ++tally.helps; });
    const ShellOpenHandler previousOpen = SetShellOpenHandler([&](const std::string&) { ++tally.opens; });

    auto window = std::make_unique<MainDialog>();
    window->ShowModeless();
    QApplication::processEvents();

    // Every panel and dialog once before the random events, so that the first reading already holds
    // each window's one-time construction (a short run would otherwise count it as growth): the four
    // banner buttons that open a modal run, and the details dialog.
    const auto closeTop = [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    };
    for (int b = 0; b < 4; ++b) {
        const Rect& r = window->ButtonRects()[static_cast<std::size_t>(b)];
        const QPoint at((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(window->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(window.get(), &move);
        QTimer::singleShot(0, closeTop);
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, at);
    }
    QTimer::singleShot(0, closeTop);
    window->GetDetailsDialog().RunModal(window.get());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    RandomUser user(*window, RunSeed, RunEvents, tally);
    const auto start = std::chrono::steady_clock::now();
    user.Run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    SetShellOpenHandler(previousOpen);
    SetHelpHandler(previousHelp);
    SetExitHandler(previousExit);
    SetMessageHandler(previousBoxes);

    std::printf("random use: seed %llu, %ld events in %.1f s; after the first measure RSS %ld KiB, heap %ld KiB; at "
                "the end RSS %ld KiB, heap %ld KiB; %d quit-button exits, %d message boxes, %d help requests, %d shell "
                "opens, %d modal openers\n",
                static_cast<unsigned long long>(RunSeed), RunEvents, seconds, user.early, user.earlyHeap, user.late,
                user.lateHeap, tally.exits, tally.boxes, tally.helps, tally.opens, tally.modals);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_GT(user.early, 0) << "no step after the first measure's event had only the main window open";
    // The live heap, not the resident memory: the sanitizer's own memory grows with its quarantine and caches,
    // and the C library keeps freed pages as it likes; what must not grow is what the program holds.
    EXPECT_LE(user.lateHeap, user.earlyHeap + user.earlyHeap / 10)
        << "the live heap grew by more than 10% after the first tenth of the events (seed " << RunSeed << ")";
    // The run reached what it counts: the quit button, message boxes, help, the shell, and every panel and
    // dialog of the program.
    std::string reached;
    for (const std::string& name : tally.modalWindows)
        reached += name + " ";
    std::printf("random use: modal windows reached: %s\n", reached.c_str());
    if (RunEvents >= 3000) {
        EXPECT_GT(tally.exits, 0);
        EXPECT_GT(tally.boxes, 0);
        EXPECT_GT(tally.helps, 0);
        EXPECT_GT(tally.opens, 0);
        EXPECT_GT(tally.modals, 0);
        for (const char* name : {"kosha::ScriptEntryPanel", "kosha::LatinEntryPanel", "kosha::TopicBrowser",
                                 "kosha::InfoDialog", "kosha::EntryDetailsDialog"}) {
            EXPECT_EQ(tally.modalWindows.count(name), 1u) << name << " was never reached (seed " << RunSeed << ")";
        }
    }
    window.reset();
}

// The user's folders of this run: a home of its own, so that the shortcut commands write nowhere else.
QTemporaryDir& Home()
{
    static QTemporaryDir home;
    return home;
}

void PrepareUserFolders()
{
    QDir().mkpath(Home().filePath("Desktop"));
    QDir().mkpath(Home().filePath("config"));
    qputenv("HOME", Home().path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", Home().filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", Home().filePath("data").toLocal8Bit());
}

} // namespace
} // namespace kosha

int main(int argc, char** argv)
{
    using namespace kosha;
    if (const char* seed = std::getenv("KOSHA_RANDOM_SEED"))
        RunSeed = std::strtoull(seed, nullptr, 10);
    else
        RunSeed = std::random_device{}();
    if (const char* events = std::getenv("KOSHA_RANDOM_EVENTS"))
        RunEvents = std::strtol(events, nullptr, 10);
    // --seed N and --events N; everything else is for GoogleTest and Qt.
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc)
            RunSeed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--events" && i + 1 < argc)
            RunEvents = std::strtol(argv[++i], nullptr, 10);
        else
            rest.push_back(argv[i]);
    }
    int count = static_cast<int>(rest.size());
    rest.push_back(nullptr);
    PrepareUserFolders();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(count, rest.data());
    ::testing::InitGoogleTest(&count, rest.data());
    return RUN_ALL_TESTS();
}
