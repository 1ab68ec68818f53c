#pragma once

#include <QDialog>
#include <QUrl>

class QTextBrowser;
class QPushButton;

namespace belvane {

struct HelpDialog;

// A small modeless window that shows the program's HTML help pages, with buttons for the
// contents page and the keyword index and the usual back and forward.
class HelpViewer final : public QDialog
{
    Q_OBJECT
public:
    explicit HelpViewer(QWidget *parent = nullptr);

    // Shows the page the request names and brings the window to the front.
    void showRequest(const HelpDialog &request);

    QUrl currentPage() const;
    QTextBrowser *browser() const { return m_browser; }

private:
    void openPage(const QUrl &page);
    // Shows what could not be found in the viewer itself, with a link to instead when
    // that page exists.
    void report(const QString &title, const QString &text, const QUrl &instead);

    QTextBrowser *m_browser = nullptr;
    QPushButton *m_contents = nullptr;
    QPushButton *m_index = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_forward = nullptr;
    QString m_helpFile;
};

} // namespace belvane
