/*
 * Shows HTML help pages in a QTextBrowser inside a top-level dialog. showRequest turns a help
 * request into a page through helpPageFor and keeps the help folder for the Contents and Index
 * buttons. Navigation from a request, from those buttons and from clicked links goes through
 * openPage. openPage checks that a local page exists; otherwise report writes an error page into
 * the browser. Back and Forward follow the browser's own history, and the window title follows the
 * shown page's title.
 */
#include "help/helpviewer.h"

#include "help/helprequest.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace belvane {

HelpViewer::HelpViewer(QWidget *parent)
    : QDialog(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Belvane Help"));

    m_contents = new QPushButton(tr("&Contents"), this);
    m_index = new QPushButton(tr("&Index"), this);
    m_back = new QPushButton(tr("&Back"), this);
    m_forward = new QPushButton(tr("&Forward"), this);
    for (QPushButton *b : {m_contents, m_index, m_back, m_forward})
        b->setAutoDefault(false);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Links are followed here, so that one to a missing page is reported like any other
    // missing page.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        // Relative links resolve against the shown page: settings.html#general clicked in
        // help/contents.html gives help/settings.html#general.
        openPage(m_browser->source().resolved(link));
    });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_contents);
    buttons->addWidget(m_index);
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    resize(560, 480);

    connect(m_contents, &QPushButton::clicked, this, [this] {
        openPage(helpPageFor({m_helpFile, HelpCommandContents, 0, {}}));
    });
    connect(m_index, &QPushButton::clicked, this, [this] {
        openPage(helpPageFor({m_helpFile, HelpCommandIndex, 0, {}}));
    });
    // Back and Forward start disabled and then follow the browser's history state through the two
    // availability signals.
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty() ? tr("Belvane Help") : title);
    });
}

void HelpViewer::showRequest(const HelpDialog &request)
{
    m_helpFile = request.HelpFile;
    m_browser->setSearchPaths({request.HelpFile});
    const bool knownTopic = std::any_of(std::begin(HelpTopics), std::end(HelpTopics),
                                        [&](const HelpTopic &t) { return t.context == request.HelpContext; });
    // A nonzero context missing from HelpTopics is reported, with a link to the contents page that
    // helpPageFor falls back to. Context 0 opens the contents page directly.
    if (request.HelpCommand == HelpCommandContext && request.HelpContext != 0 && !knownTopic)
        report(tr("Topic not found"),
               tr("The help has no topic numbered %1.").arg(request.HelpContext),
               helpPageFor(request));
    else
        openPage(helpPageFor(request));
    // The window is shown after a report too, so the user always sees the outcome.
    show();
    raise();
    activateWindow();
}

void HelpViewer::openPage(const QUrl &page)
{
    if (page.isLocalFile() && !QFileInfo(page.toLocalFile()).isFile()) {
        // The folder picks the message: a missing folder means the whole help is absent, a missing
        // file only that page. toLocalFile drops the #section, so the check is made on the file
        // itself.
        const QString folder = QFileInfo(page.toLocalFile()).absolutePath();
        report(tr("Help not found"),
               QDir(folder).exists()
                   ? tr("The help page %1 cannot be found.").arg(page.toLocalFile())
                   : tr("The help cannot be found: the folder %1 is missing. "
                        "Installing Belvane again puts it back.").arg(folder),
               {});
        return;
    }
    m_browser->setSource(page);
}

void HelpViewer::report(const QString &title, const QString &text, const QUrl &instead)
{
    // Both texts are HTML-escaped, so a path containing < or & shows as written. The title serves
    // as the document title and the heading.
    QString html = QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1><p>%2</p>")
                       .arg(title.toHtmlEscaped(), text.toHtmlEscaped());
    // The link is added only when the fallback page exists, so a report never points to another
    // missing page.
    if (instead.isValid() && QFileInfo(instead.toLocalFile()).isFile())
        //: The link under a report of a missing help topic to the help's contents page
        html += QStringLiteral("<p><a href=\"%1\">%2</a></p>")
                    .arg(instead.toString(QUrl::FullyEncoded), tr("Contents").toHtmlEscaped());
    html += QStringLiteral("</body></html>");
    m_browser->setHtml(html);
    setWindowTitle(title);
}

QUrl HelpViewer::currentPage() const
{
    return m_browser->source();
}

} // namespace belvane
