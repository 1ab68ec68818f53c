#include "help/helprequest.h"

#include "common/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace belvane {

namespace {

QString &language()
{
    static QString l;
    return l;
}

// The page in the help language where that page exists, else the English one. The page
// may name a section (settings.html#general).
QUrl pageUrl(const QString &helpFile, const QString &page)
{
    const QDir dir(helpFile);
    if (!language().isEmpty()) {
        const QString translated = language() + QLatin1Char('/') + page;
        if (QFileInfo(dir.absoluteFilePath(translated.section(QLatin1Char('#'), 0, 0))).isFile())
            return QUrl::fromLocalFile(dir.absoluteFilePath(translated));
    }
    return QUrl::fromLocalFile(dir.absoluteFilePath(page));
}

// The index page lists each keyword as a link whose text is the keyword; the link's
// target, or an empty string where the index lacks the keyword.
QString keywordTarget(const QString &indexPath, const QString &keyword)
{
    QFile index(indexPath);
    if (!index.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString html = QString::fromUtf8(index.readAll());
    static const QRegularExpression link(
        QString::fromLatin1(R"re(<a\s+href="([^"]+)"\s*>([^<]*)</a>)re"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = link.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(2).trimmed().compare(keyword.trimmed(), Qt::CaseInsensitive) == 0)
            return m.captured(1);
    }
    return {};
}

// The user's keywords are in the help language, the program's own in English.
QUrl keywordPage(const QString &helpFile, const QString &keyword)
{
    const QDir dir(helpFile);
    const QString page = QString::fromLatin1(HelpIndexPage);
    QString target;
    if (!language().isEmpty())
        target = keywordTarget(dir.absoluteFilePath(language() + QLatin1Char('/') + page), keyword);
    if (target.isEmpty())
        target = keywordTarget(dir.absoluteFilePath(page), keyword);
    return target.isEmpty() ? QUrl() : pageUrl(helpFile, target);
}

} // namespace

QString defaultHelpFile()
{
    return QDir(programFolder()).absoluteFilePath(QStringLiteral("help"));
}

void setHelpLanguage(const QString &name)
{
    language() = name;
}

QString helpLanguage()
{
    return language();
}

QUrl helpPageFor(const HelpDialog &request)
{
    const QString &folder = request.HelpFile;
    switch (request.HelpCommand) {
    case HelpCommandIndex:
        if (!request.HelpKey.trimmed().isEmpty()) {
            const QUrl found = keywordPage(folder, request.HelpKey);
            if (found.isValid())
                return found;
        }
        return pageUrl(folder, QString::fromLatin1(HelpIndexPage));
    case HelpCommandContext:
        for (const HelpTopic &topic : HelpTopics) {
            if (topic.context == request.HelpContext)
                return pageUrl(folder, QString::fromLatin1(topic.page));
        }
        return pageUrl(folder, QString::fromLatin1(HelpContentsPage));
    default:
        // 15 and any command this viewer does not know open the contents.
        return pageUrl(folder, QString::fromLatin1(HelpContentsPage));
    }
}

} // namespace belvane
