#include "help/helpviewer.h"

#include "help/helprequest.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace belvane {

HelpViewer::HelpViewer(QWidget *parent)
    : QDialog(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Belvane Help"));

    m_contents = new QPushButton(QStringLiteral("&Contents"), this);
    m_index = new QPushButton(QStringLiteral("&Index"), this);
    m_back = new QPushButton(QStringLiteral("&Back"), this);
    m_forward = new QPushButton(QStringLiteral("&Forward"), this);
    for (QPushButton *b : {m_contents, m_index, m_back, m_forward})
        b->setAutoDefault(false);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);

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
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Belvane Help") : title);
    });
}

void HelpViewer::showRequest(const HelpDialog &request)
{
    m_helpFile = request.HelpFile;
    m_browser->setSearchPaths({request.HelpFile});
    openPage(helpPageFor(request));
    show();
    raise();
    activateWindow();
}

void HelpViewer::openPage(const QUrl &page)
{
    m_browser->setSource(page);
}

QUrl HelpViewer::currentPage() const
{
    return m_browser->source();
}

} // namespace belvane
