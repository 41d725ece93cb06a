/*
 * Keeps the lookup history and the text size in files under the user's state and config folders.
 * Loading never fails outright: a missing file gives the empty history or the default size, a file
 * that cannot be opened is reported through `problem`, and a file that cannot be parsed is renamed
 * aside so that the next save writes a fresh one. Saving creates the folder first and reports any
 * failure through `problem`. Every `problem` pointer may be null.
 */
#include "mainwindow/UserState.h"

#include "platform/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include <algorithm>

namespace kosha {

namespace {

// Turns a path in the file system's byte encoding into a QString. An empty path stays empty, and
// callers take that to mean no folder.
QString Path(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// Renames a file that could not be read as what it should be, so that a fresh one can be written and nothing of
// the old one is lost; says so in `problem`.
void SetAside(const QString& path, const std::string& why, std::string* problem)
{
    const QString aside = path + QStringLiteral(".damaged");
    // An older set-aside copy is removed first, because QFile::rename does not overwrite an
    // existing file.
    QFile::remove(aside);
    const bool moved = QFile::rename(path, aside);
    if (problem != nullptr) {
        *problem = "Kosha could not read " + QFile::encodeName(path).toStdString() + ": " + why + "." +
                   (moved ? " It was set aside as " + QFile::encodeName(aside).toStdString() + "." : "");
    }
}

constexpr const char* ZoomKey = "text/zoom";

} // namespace

std::string UserState::HistoryPath()
{
    const UserFolderResult folder = UserFolder("State");
    // Empty when the folder cannot be found; the load and save methods treat that as nowhere to
    // keep the history.
    return folder ? folder.path + "/history" : std::string();
}

std::string UserState::SettingsPath()
{
    const UserFolderResult folder = UserFolder("Config");
    return folder ? folder.path + "/kosha.conf" : std::string();
}

LookupHistory UserState::LoadHistory(std::string* problem)
{
    const QString path = Path(HistoryPath());
    // No history file yet is the normal first run: the history starts empty and no message is
    // given.
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (problem != nullptr) {
            *problem = "Kosha could not read " + QFile::encodeName(path).toStdString() + ": " +
                       file.errorString().toStdString() + ". The history starts empty.";
        }
        return {};
    }
    // At most 1 MiB (1 << 20 bytes) is read; anything past that is never parsed.
    const QByteArray bytes = file.read(1 << 20);
    file.close();
    std::string why;
    std::optional<LookupHistory> history = LookupHistory::FromText(bytes.toStdString(), &why);
    if (!history) {
        SetAside(path, "it is not a history file (" + why + ")", problem);
        return {};
    }
    return std::move(*history);
}

bool UserState::SaveHistory(const LookupHistory& history, std::string* problem)
{
    const QString path = Path(HistoryPath());
    if (path.isEmpty()) {
        if (problem != nullptr) {
            *problem = "The HOME variable is not set to an absolute folder, so the history cannot be kept.";
        }
        return false;
    }
    // The result of mkpath is not checked: if the folder cannot be made, open or commit fails and
    // that failure is reported.
    QDir().mkpath(QFileInfo(path).path());
    // QSaveFile writes to a temporary file and replaces the history only on commit, so a failed
    // write leaves the old file whole.
    QSaveFile file(path);
    const std::string text = history.ToText();
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0 ||
        !file.commit()) {
        if (problem != nullptr) {
            *problem = "Kosha could not write " + QFile::encodeName(path).toStdString() + ": " +
                       file.errorString().toStdString() + ".";
        }
        return false;
    }
    return true;
}

int UserState::LoadTextZoom(std::string* problem)
{
    const QString path = Path(SettingsPath());
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        return DefaultZoom;
    }
    int zoom = DefaultZoom;
    // `sound` stays false when QSettings reports a format error as well as when the value is not a
    // number, so both cases set the file aside. A missing key yields DefaultZoom, which converts
    // cleanly. The inner scope ends the QSettings object before SetAside renames its file.
    bool sound = false;
    {
        QSettings settings(path, QSettings::IniFormat);
        if (settings.status() == QSettings::AccessError) {
            if (problem != nullptr) {
                *problem = "Kosha could not read its settings " + QFile::encodeName(path).toStdString() +
                           ". It uses the default text size.";
            }
            return DefaultZoom;
        }
        if (settings.status() == QSettings::NoError) {
            const QVariant value = settings.value(ZoomKey, DefaultZoom);
            zoom = value.toInt(&sound);
        }
    }
    if (!sound) {
        SetAside(path, "it is not a settings file that Kosha wrote", problem);
        return DefaultZoom;
    }
    // A readable number outside the allowed range is pulled to the nearest bound rather than set
    // aside.
    return std::clamp(zoom, MinZoom, MaxZoom);
}

bool UserState::SaveTextZoom(int percent, std::string* problem)
{
    const QString path = Path(SettingsPath());
    if (path.isEmpty()) {
        if (problem != nullptr) {
            *problem = "The HOME variable is not set to an absolute folder, so the text size cannot be kept.";
        }
        return false;
    }
    QDir().mkpath(QFileInfo(path).path());
    QSettings settings(path, QSettings::IniFormat);
    // The value is clamped here too, so LoadTextZoom reads back exactly what is stored.
    settings.setValue(ZoomKey, std::clamp(percent, MinZoom, MaxZoom));
    settings.sync();
    // sync does the writing, so a failed write shows up only in the status checked here.
    if (settings.status() != QSettings::NoError) {
        if (problem != nullptr) {
            *problem = "Kosha could not write its settings " + QFile::encodeName(path).toStdString() + ".";
        }
        return false;
    }
    return true;
}

} // namespace kosha
