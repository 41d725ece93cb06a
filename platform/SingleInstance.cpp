#include "platform/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <cstdlib>
#include <unistd.h>

namespace kosha {

namespace {

// The reply that tells a later launch that its request arrived.
constexpr char Taken[] = "taken\n";

} // namespace

SingleInstance::SingleInstance(std::string name) : name(std::move(name)) {}

SingleInstance::~SingleInstance() = default;

std::string SingleInstance::DefaultName()
{
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string where = display != nullptr && *display != '\0' ? display : wayland != nullptr ? wayland : "";
    for (char& c : where) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        c = plain ? c : '_';
    }
    return "org.kosha.Kosha-" + std::to_string(getuid()) + "-" + where;
}

bool SingleInstance::HandOver(const std::string& request)
{
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(name));
    if (!socket.waitForConnected(WaitMilliseconds)) {
        return false;
    }
    QByteArray bytes(request.data(), static_cast<qsizetype>(request.size()));
    bytes.replace('\n', ' ');
    bytes.append('\n');
    socket.write(bytes);
    if (!socket.waitForBytesWritten(WaitMilliseconds)) {
        return false;
    }
    // The request counts as handed over only when the running program says it read it.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(WaitMilliseconds)) {
            return false;
        }
    }
    return socket.readLine() == Taken;
}

SingleInstance::Outcome SingleInstance::Start(const std::string& request)
{
    const QString qname = QString::fromStdString(name);
    // The lock sits where the socket does: in the user's runtime folder, else the temporary folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    QLockFile lock(folder + QLatin1Char('/') + qname + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(WaitMilliseconds)) {
        // Another launch holds the lock for longer than a start takes: try it as the running program.
        return HandOver(request) ? Outcome::HandedOver : Outcome::Alone;
    }
    if (HandOver(request)) {
        return Outcome::HandedOver;
    }
    // Nobody answers: a socket file that is still there was left by a program that ended without removing it.
    QLocalServer::removeServer(qname);
    server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(qname)) {
        server.reset();
        return Outcome::Alone;
    }
    connect(server.get(), &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
    return Outcome::Listening;
}

void SingleInstance::OnConnection()
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine() && socket->bytesAvailable() < MaxRequestBytes) {
                return;
            }
            QByteArray line = socket->readLine(MaxRequestBytes);
            if (line.endsWith('\n')) {
                line.chop(1);
            }
            socket->write(Taken);
            socket->flush();
            socket->disconnectFromServer();
            if (onRequest) {
                onRequest(line.toStdString());
            }
        });
    }
}

} // namespace kosha
