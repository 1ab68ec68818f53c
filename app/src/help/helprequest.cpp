#include "help/helprequest.h"

#include "common/programfolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace belvane {

namespace {

QUrl pageUrl(const QString &helpFile, const QString &page)
{
    return QUrl::fromLocalFile(QDir(helpFile).absoluteFilePath(page));
}

// The index page lists each keyword as a link whose text is the keyword.
QUrl keywordPage(const QString &helpFile, const QString &keyword)
{
    QFile index(QDir(helpFile).absoluteFilePath(QString::fromLatin1(HelpIndexPage)));
    if (!index.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString html = QString::fromUtf8(index.readAll());
    static const QRegularExpression link(
        QString::fromLatin1(R"re(<a\s+href="([^"]+)"\s*>([^<]*)</a>)re"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = link.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(2).trimmed().compare(keyword.trimmed(), Qt::CaseInsensitive) == 0)
            return pageUrl(helpFile, m.captured(1));
    }
    return {};
}

} // namespace

QString defaultHelpFile()
{
    return QDir(programFolder()).absoluteFilePath(QStringLiteral("help"));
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
