#include "platform/Shell.h"

#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

namespace kosha {

namespace {

ShellOpenHandler& CurrentHandler()
{
    static ShellOpenHandler handler;
    return handler;
}

// The caption of the failure box (the program's name, as every box of the program has it).
constexpr const char* FailureCaption = "Kosha";

void ShowFailure(QWidget* owner, std::string_view target, std::string_view reason)
{
    ShowMessage(owner, ShellOpenFailureText(target, reason), FailureCaption, MessageIcon::Warning);
}

} // namespace

ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler)
{
    ShellOpenHandler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

std::string ShellOpenFailureText(std::string_view target, std::string_view reason)
{
    std::string text = "Kosha could not open ";
    text += target;
    text += ":\n";
    text += reason;
    text += "\n\nYou can copy the address into a web browser yourself.";
    return text;
}

void ShellOpen(std::string_view target, QWidget* owner)
{
    const std::string text(target);
    if (CurrentHandler()) {
        CurrentHandler()(text);
        return;
    }
    const QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    // A document path opens as a local file; anything with a scheme (or a bare host such as
    // "www.example.org") as a web address.
    QUrl url;
    if (QFileInfo::exists(s)) {
        url = QUrl::fromLocalFile(QFileInfo(s).absoluteFilePath());
    } else {
        url = QUrl::fromUserInput(s);
    }
    if (!url.isValid()) {
        ShowFailure(owner, target, "it is not an address that a web browser can open.");
        return;
    }
    // The desktop's opener, when there is one, runs as a process of its own, so that its answer can be heard:
    // it ends with a code other than 0 when it found no program for the address. It may also run on while the
    // browser it started runs; then nothing more is said.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty() && QCoreApplication::instance() != nullptr) {
        auto* process = new QProcess(QCoreApplication::instance());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        const QPointer<QWidget> box(owner);
        const std::string address = text;
        QObject::connect(
            process, &QProcess::errorOccurred, process, [process, box, address](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart) {
                    ShowFailure(box.data(), address, "the desktop's opener (xdg-open) could not be started.");
                    process->deleteLater();
                }
            });
        QObject::connect(process, &QProcess::finished, process,
                         [process, box, address](int code, QProcess::ExitStatus status) {
                             if (status != QProcess::NormalExit || code != 0) {
                                 ShowFailure(box.data(), address,
                                             "no web browser or other program to open it was found on this "
                                             "desktop (xdg-open ended with code " +
                                                 std::to_string(code) + ").");
                             }
                             process->deleteLater();
                         });
        process->start(opener, {url.toString()});
        return;
    }
    if (!QDesktopServices::openUrl(url)) {
        ShowFailure(owner, target, "no web browser or other program to open it was found on this desktop.");
    }
}

} // namespace kosha
