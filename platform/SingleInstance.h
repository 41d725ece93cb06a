#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <string>

class QLocalServer;
class QLockFile;

namespace kosha {

// One running program per user and display. The first launch listens on a local socket that only its user may
// open; a later launch hands its request to it (a short UTF-8 text) and ends. The socket's name holds the user id
// and the display, so two users, or one user on two displays, each have their own program. A socket left behind
// by a program that was killed is found stale (nobody answers) and replaced. A lock file beside it keeps two
// launches at the same moment from both becoming the first.
class SingleInstance final : public QObject
{
    Q_OBJECT

public:
    // `name` is the socket's name; DefaultName() for the program.
    explicit SingleInstance(std::string name);
    ~SingleInstance() override;

    // The program's socket name: org.kosha.Kosha-<uid>-<display>, the display with every character that is not
    // a letter or a digit written as '_'.
    static std::string DefaultName();

    enum class Outcome
    {
        HandedOver, // a running program took the request: this launch ends
        Listening,  // this launch is the first: it now receives the requests of later ones
        Alone,      // neither worked (no runtime folder, say): this launch goes on by itself
    };
    // Hands `request` to the running program, or starts listening when there is none.
    Outcome Start(const std::string& request);

    // Called with each request that a later launch hands over, on the program's event loop.
    std::function<void(const std::string&)> onRequest;

    // How long a launch waits for the running program to take its request.
    static constexpr int WaitMilliseconds = 3000;
    // The longest request read; anything longer is cut there.
    static constexpr qint64 MaxRequestBytes = 64 * 1024;

private:
    bool HandOver(const std::string& request);
    void OnConnection();

    std::string name;
    std::unique_ptr<QLocalServer> server;
};

} // namespace kosha
