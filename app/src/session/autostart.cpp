/*
 * Keeps the login entry as the single record of the start-at-login option: reading it tells
 * whether the option is on, and writing or deleting it switches the option. autostartEntryPath
 * gives the one location that all three functions use, and autostartExec turns a program path into
 * the Exec value that the written entry embeds.
 */
#include "autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace belvane {

namespace {

constexpr auto EntryName = "belvane.desktop";

} // namespace

QString autostartEntryPath()
{
    // GenericConfigLocation is $XDG_CONFIG_HOME, or ~/.config when it is unset or empty.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("autostart/") + QLatin1String(EntryName));
}

bool autostartEnabled()
{
    QFile entry(autostartEntryPath());
    // A missing or unreadable entry counts as off.
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    bool inEntry = false;
    while (!entry.atEnd()) {
        QString line = QString::fromUtf8(entry.readLine()).trimmed();
        // Hidden is honoured only inside the [Desktop Entry] group, and any other group header
        // ends that group. A key written with spaces, such as "Hidden = true", still matches
        // because every space is removed before comparing.
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.remove(QLatin1Char(' ')) == QLatin1String("Hidden=true"))
            return false;
    }
    return true;
}

QString autostartExec(const QString &program)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // One reserved character anywhere in the path quotes the whole path; for example /opt/my
    // app/belvane becomes "/opt/my app/belvane".
    bool quote = false;
    for (QChar c : program)
        quote = quote || reserved.contains(c);
    QString exec;
    for (QChar c : program) {
        if (quote && (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
                      || c == QLatin1Char('\\')))
            exec += QLatin1Char('\\');
        // A literal percent sign would be read as a field code.
        if (c == QLatin1Char('%'))
            exec += QLatin1Char('%');
        exec += c;
    }
    // Inside the entry's string value a backslash is itself escaped once more.
    if (quote)
        exec = QLatin1Char('"') + exec + QLatin1Char('"');
    // This runs after quoting, so every backslash is doubled, including those added above: a$b
    // becomes "a\$b" and then "a\\$b".
    exec.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return exec;
}

bool setAutostartEnabled(bool on, const QString &program)
{
    const QString path = autostartEntryPath();
    // Switching off succeeds when there was no entry to remove.
    if (!on)
        return !QFileInfo::exists(path) || QFile::remove(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // QSaveFile writes to a temporary file beside the target and renames it on commit. If a write
    // failed, commit returns false and any old entry stays in place.
    QSaveFile entry(path);
    if (!entry.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Belvane\n"
                                        "Comment=Alarm clock\n"
                                        "Exec=%1\n"
                                        "Icon=belvane\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(autostartExec(program));
    entry.write(text.toUtf8());
    return entry.commit();
}

} // namespace belvane
