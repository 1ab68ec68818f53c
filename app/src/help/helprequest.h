#pragma once

#include <QString>
#include <QUrl>

namespace belvane {

// Help commands, numbered as the program has always sent them to its help viewer.
inline constexpr qint16 HelpCommandContext = 1;   // show the topic numbered HelpContext
inline constexpr qint16 HelpCommandContents = 15; // show the contents page
inline constexpr qint16 HelpCommandIndex = 257;   // keyword lookup; empty keyword: the index

// The topic that "Help &Me" opens.
inline constexpr qint32 HelpMeTopic = 26;

// What the help dialog holds between requests: the help file, the next command, the
// topic number for the context command and the keyword for the index command.
//
// The help "file" is the folder of HTML pages shipped beside the program: where the
// program once named <program folder>/Belvane.hlp it now names <program folder>/help.
struct HelpDialog
{
    QString HelpFile;
    qint16 HelpCommand = HelpCommandContext;
    qint32 HelpContext = 0;
    QString HelpKey;
};

// <program folder>/help
QString defaultHelpFile();

// The language of the help pages: the name of a subfolder of the help folder that holds
// the pages in that language (help/de/contents.html), or empty for the English pages in
// the help folder itself. Set once at start-up to the language the program's translation
// was loaded for, so that the help speaks the language of the windows. A page missing in
// that language is shown in English.
void setHelpLanguage(const QString &language);
QString helpLanguage();

// File names of the pages with a fixed role, relative to the help folder.
inline constexpr const char *HelpContentsPage = "contents.html";
inline constexpr const char *HelpIndexPage = "keywords.html";

// Topic numbers and the pages that carry them.
struct HelpTopic
{
    qint32 context;
    const char *page;
};
inline constexpr HelpTopic HelpTopics[] = {
    {10, "overview.html"},
    {12, "alarm.html"},
    {14, "placeholders.html"},
    {16, "tray.html"},
    {18, "settings.html"},
    {20, "about.html"},
    {HelpMeTopic, "helpme.html"},
};

// The page a request shows, in the help language where the page exists in it. An unknown
// topic or keyword falls back to the contents page for the context command and to the
// index for the index command, so the viewer always has something to show; a keyword is
// looked up in the index of the help language, then in the English one. A missing help
// folder gives a URL to a missing file, which the viewer reports.
QUrl helpPageFor(const HelpDialog &request);

} // namespace belvane
