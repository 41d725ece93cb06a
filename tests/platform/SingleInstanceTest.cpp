// One program per user and display: a later launch hands its request to the running one; a socket left by a
// killed program is replaced.
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <unistd.h>

namespace kosha {
namespace {

// A name of this test's own, so that a running Kosha of the same user is never disturbed.
std::string TestName(const char* what)
{
    return "org.kosha.Kosha-test-" + std::to_string(getpid()) + "-" + what;
}

// The first program: listens on its own thread, with its own event loop, and keeps what it is handed.
class FirstProgram
{
public:
    explicit FirstProgram(std::string name)
    {
        thread.reset(QThread::create([this, name] {
            SingleInstance instance(name);
            instance.onRequest = [this](const std::string& request) {
                const std::lock_guard<std::mutex> hold(lock);
                requests.push_back(request);
            };
            outcome = instance.Start("W");
            started = true;
            QEventLoop loop;
            QObject::connect(QThread::currentThread(), &QThread::finished, &loop, &QEventLoop::quit);
            QTimer stop;
            QObject::connect(&stop, &QTimer::timeout, &loop, [&] {
                if (QThread::currentThread()->isInterruptionRequested()) {
                    loop.quit();
                }
            });
            stop.start(10);
            loop.exec();
        }));
        thread->start();
        while (!started) {
            QThread::msleep(5);
        }
    }
    ~FirstProgram()
    {
        thread->requestInterruption();
        thread->wait();
    }

    std::vector<std::string> Requests()
    {
        const std::lock_guard<std::mutex> hold(lock);
        return requests;
    }

    std::atomic<SingleInstance::Outcome> outcome{SingleInstance::Outcome::Alone};

private:
    std::unique_ptr<QThread> thread;
    std::atomic<bool> started{false};
    std::mutex lock;
    std::vector<std::string> requests;
};

TEST(SingleInstance, ALaterLaunchHandsItsRequestToTheFirst)
{
    const std::string name = TestName("handover");
    FirstProgram first(name);
    ASSERT_EQ(first.outcome, SingleInstance::Outcome::Listening);
    SingleInstance later(name);
    EXPECT_EQ(later.Start("Wice cream"), SingleInstance::Outcome::HandedOver);
    SingleInstance another(name);
    EXPECT_EQ(another.Start("S\nwith a line break"), SingleInstance::Outcome::HandedOver);
    const std::vector<std::string> requests = first.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], "Wice cream");
    // A request is one line: a line break in it cannot end it early.
    EXPECT_EQ(requests[1], "S with a line break");
}

TEST(SingleInstance, ASocketLeftByAKilledProgramIsReplaced)
{
    const std::string name = TestName("stale");
    // What a program killed while listening leaves: the socket's file, with nobody behind it.
    const QString path = QDir::tempPath() + QLatin1Char('/') + QString::fromStdString(name);
    {
        QFile stale(path);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    SingleInstance first(name);
    EXPECT_EQ(first.Start("W"), SingleInstance::Outcome::Listening);
}

TEST(SingleInstance, TheNameHoldsTheUserAndTheDisplay)
{
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":12.0");
    const std::string name = SingleInstance::DefaultName();
    EXPECT_EQ(name, "org.kosha.Kosha-" + std::to_string(getuid()) + "-_12_0");
    qputenv("DISPLAY", display);
}

} // namespace
} // namespace kosha
