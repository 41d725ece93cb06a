#include "platform/MessageBox.h"

#include "platform/CommandTarget.h"
#include "platform/TextConversion.h"

#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace kosha {

namespace {

MessageHandler& CurrentHandler()
{
    static MessageHandler handler;
    return handler;
}

// The whole-program seam: the box goes to the log file instead of the screen.
bool LogToFile(const MessageRecord& record)
{
    const char* path = std::getenv(MessageLogVariable);
    if (path == nullptr || *path == '\0') {
        return false;
    }
    QFile file(QString::fromLocal8Bit(path));
    if (file.open(QIODevice::Append | QIODevice::Text)) {
        const QString line = QStringLiteral("%1\t%2\t%3\n")
                                 .arg(static_cast<int>(record.icon))
                                 .arg(Latin1252ToQString(record.caption), Latin1252ToQString(record.text));
        file.write(line.toUtf8());
    }
    return true;
}

// Whether a box can reach a person: the minimal and offscreen platforms show no window, so a modal box there
// would wait for ever for a click that cannot come.
bool ScreenCanShowBoxes()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("minimal") && platform != QLatin1String("offscreen");
}

} // namespace

MessageHandler SetMessageHandler(MessageHandler handler)
{
    MessageHandler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

int ShowMessage(QWidget* owner, std::string_view text, std::string_view caption, MessageIcon icon)
{
    const MessageRecord record{owner, std::string(text), std::string(caption), icon};
    if (CurrentHandler()) {
        return CurrentHandler()(record);
    }
    if (LogToFile(record)) {
        return IdOk;
    }
    if (!ScreenCanShowBoxes()) {
        const QString line = Latin1252ToQString(caption) + QStringLiteral(": ") + Latin1252ToQString(text);
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        return IdOk;
    }
    QMessageBox::Icon qtIcon = QMessageBox::Information;
    if (icon == MessageIcon::Stop) {
        qtIcon = QMessageBox::Critical;
    } else if (icon == MessageIcon::Warning) {
        qtIcon = QMessageBox::Warning;
    }
    QMessageBox box(qtIcon, Latin1252ToQString(caption), Latin1252ToQString(text), QMessageBox::Ok, owner);
    box.exec();
    return IdOk;
}

} // namespace kosha
