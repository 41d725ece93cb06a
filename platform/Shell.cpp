#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace kosha {

namespace {

ShellOpenHandler& CurrentHandler()
{
    static ShellOpenHandler handler;
    return handler;
}

} // namespace

ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler)
{
    ShellOpenHandler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

void ShellOpen(std::string_view target)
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
    if (url.isValid()) {
        QDesktopServices::openUrl(url);
    }
}

} // namespace kosha
