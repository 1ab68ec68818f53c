#include "help/helpcommands.h"

#include "help/helpviewer.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace belvane {

namespace {

QPointer<HelpViewer> &viewer()
{
    static QPointer<HelpViewer> v;
    return v;
}

// F1 in any window of the program, modal dialogs included, opens the help. A filter on
// the application sees the key before the focused widget, so no window needs its own
// shortcut.
class HelpKeyFilter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && watched->isWidgetType()) {
                // Accepting the override makes the widget receive the key press, which is
                // where the help opens, once per key press.
                if (event->type() == QEvent::ShortcutOverride) {
                    event->accept();
                    return false;
                }
                showDefaultHelp();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

HelpDialog &helpDialog()
{
    static HelpDialog dialog;
    return dialog;
}

void setUpHelp()
{
    HelpDialog &d = helpDialog();
    d.HelpFile = defaultHelpFile();
    d.HelpCommand = HelpCommandContext;
    d.HelpKey.clear();
}

namespace {

void showRequest(const HelpDialog &request)
{
    if (!viewer())
        viewer() = new HelpViewer;
    // Help asked for from inside a modal dialog must not be blocked by that dialog: the
    // viewer then stacks as modal itself; otherwise it stays beside the main window.
    const QWidget *modal = QApplication::activeModalWidget();
    const Qt::WindowModality modality = modal && modal != viewer() ? Qt::ApplicationModal : Qt::NonModal;
    if (viewer()->windowModality() != modality) {
        viewer()->hide();
        viewer()->setWindowModality(modality);
    }
    viewer()->showRequest(request);
}

} // namespace

void ShowHelp()
{
    showRequest(helpDialog());
}

void showDefaultHelp()
{
    // The program's default help file is the one the help dialog was set up with; the
    // commands before leave no trace in it.
    showRequest(HelpDialog{helpDialog().HelpFile, HelpCommandContents, 0, {}});
}

void helpContents()
{
    helpDialog().HelpCommand = HelpCommandContents;
    ShowHelp();
    helpDialog().HelpCommand = HelpCommandContext;
}

void helpIndex()
{
    helpDialog().HelpCommand = HelpCommandIndex;
    ShowHelp();
}

void helpMe()
{
    helpDialog().HelpContext = HelpMeTopic;
    helpDialog().HelpCommand = HelpCommandContext;
    ShowHelp();
}

void installHelpKey(QCoreApplication *app)
{
    static QPointer<HelpKeyFilter> filter;
    if (!app || filter)
        return;
    filter = new HelpKeyFilter(app);
    app->installEventFilter(filter);
}

HelpViewer *helpViewer()
{
    return viewer();
}

void unloadHelp()
{
    delete viewer().data();
    viewer() = nullptr;
}

} // namespace belvane
