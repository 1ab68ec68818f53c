// Saves a form holding one Quartzel control the way Qt Designer saves it: through
// Designer's own form editor (the components library the designer program is made of),
// with the Quartzel plugin Designer finds on QT_PLUGIN_PATH. The control is placed on a
// new form, edited as a user edits it, and the form window's contents are written out
// by Designer's form writer, which decides which properties are saved, in which order
// and with which attributes.
//
//   makeform editor|paste|page <form class name> <output .ui>
//
// editor: in Designer's property editor the user types the alarm time key by key, then
//         checks AlarmEnabled and picks the first TimeFormat;
// paste:  the same, but the alarm time is pasted whole (the only way the first version
//         of the plugin took an alarm time in the property editor);
// page:   the user opens the General page from the control's context menu, types the
//         alarm time, checks Alarm Enabled, picks ecTwelveLeadZero and presses OK, which
//         must be one step of the form's undo history.
// Either way the alarm is 07:30 in the morning, shown in 12-hour format. A message box
// that comes up on the way is closed and counted; the program fails when there was one.
//
// Needs no library of ours: everything of the control is reached through Designer and
// the plugin, so the same program makes forms with an older plugin.

#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerCustomWidgetInterface>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QDesignerPropertyEditorInterface>
#include <QtDesigner/QExtensionManager>

#include <QAction>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QPluginLoader>
#include <QDomDocument>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUndoStack>

#include <cstdio>

namespace {

int fail(const char *what)
{
    std::fprintf(stderr, "makeform: %s\n", what);
    return 1;
}

const char *const EmptyForm = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>%1</class>
 <widget class="QWidget" name="%1">
  <property name="geometry"><rect><x>0</x><y>0</y><width>200</width><height>60</height></rect></property>
  %2
 </widget>
 <resources/>
 <connections/>
</ui>
)";

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString way = args.value(1);
    if (args.size() != 4 || (way != u"editor" && way != u"paste" && way != u"page"))
        return fail("usage: makeform editor|paste|page <form class name> <output .ui>");

    int boxes = 0;
    QTimer boxCloser;
    QObject::connect(&boxCloser, &QTimer::timeout, &app, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            std::fprintf(stderr, "makeform: message box \"%s\"\n", qPrintable(box->text()));
            ++boxes;
            box->accept();
        }
    });
    boxCloser.start(5);

    QDesignerComponents::initializeResources();
    // Designer's own main window; its form window manager follows window activation
    // through it.
    QMainWindow topLevel;
    QDesignerFormEditorInterface *core = QDesignerComponents::createFormEditor(nullptr);
    core->setTopLevel(&topLevel);
    QDesignerComponents::initializePlugins(core);
    core->setWidgetBox(QDesignerComponents::createWidgetBox(core, nullptr));
    core->setPropertyEditor(QDesignerComponents::createPropertyEditor(core, nullptr));
    auto *integration = new QDesignerIntegration(core, core);
    core->setIntegration(integration);

    // As in Designer, the form window sits inside a window of its own.
    QWidget formFrame;
    auto *form = core->formWindowManager()->createFormWindow(&formFrame, Qt::Widget);
    core->formWindowManager()->setActiveFormWindow(form);
    // The control is placed as a drop from the widget box places it: the plugin's own
    // template of the widget goes into the form.
    QString placed;
    for (const QString &folder : QCoreApplication::libraryPaths()) {
        const QDir designer(folder + QStringLiteral("/designer"));
        for (const QString &file : designer.entryList(QDir::Files)) {
            QPluginLoader loader(designer.filePath(file)); // the instance Designer holds
            auto *plugin = qobject_cast<QDesignerCustomWidgetInterface *>(loader.instance());
            if (!plugin || plugin->name() != u"quartzel::Quartzel")
                continue;
            QDomDocument dom;
            dom.setContent(plugin->domXml());
            QDomDocument widget;
            widget.appendChild(widget.importNode(dom.documentElement().firstChildElement(QStringLiteral("widget")), true));
            placed = widget.toString();
        }
    }
    if (placed.isEmpty())
        return fail("the Quartzel plugin was not found (QT_PLUGIN_PATH)");
    QString error;
    QByteArray xml = QString::fromLatin1(EmptyForm).arg(args[2], placed).toUtf8();
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    if (!form->setContents(&buffer, &error))
        return fail(qPrintable(QStringLiteral("form not loaded: %1").arg(error)));
    topLevel.show();
    formFrame.show();
    QWidget *control = form->mainContainer()->findChild<QWidget *>(QStringLiteral("Quartzel1"));
    if (!control || qstrcmp(control->metaObject()->className(), "quartzel::Quartzel") != 0)
        return fail("the Quartzel plugin was not loaded (QT_PLUGIN_PATH)");
    form->clearSelection(false);
    form->selectWidget(control, true);

    if (way != u"page") {
        QDesignerPropertyEditorInterface *editor = core->propertyEditor();
        editor->setObject(control);
        editor->show();
        auto *view = editor->findChild<QTreeWidget *>();
        if (!view)
            return fail("the property editor has no property list");
        // Opens the editor of a property's row as a click on its value does.
        const auto edit = [&](const QString &name) -> QWidget * {
            for (QTreeWidgetItemIterator it(view); *it; ++it) {
                if ((*it)->text(0) != name)
                    continue;
                view->setCurrentItem(*it);
                view->editItem(*it, 1);
                QApplication::processEvents();
                return QApplication::focusWidget();
            }
            return nullptr;
        };
        const auto commit = [](QWidget *w) {
            QTest::keyClick(w, Qt::Key_Return);
            QApplication::processEvents();
        };

        auto *time = qobject_cast<QLineEdit *>(edit(QStringLiteral("AlarmTime")));
        if (!time)
            return fail("no text editor for AlarmTime");
        if (way == u"paste") {
            QApplication::clipboard()->setText(QStringLiteral("07:30"));
            QTest::keyClick(time, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(time, QStringLiteral("07:30"));
        }
        commit(time);

        QWidget *armed = edit(QStringLiteral("AlarmEnabled"));
        auto *box = armed ? (qobject_cast<QCheckBox *>(armed) ? qobject_cast<QCheckBox *>(armed)
                                                               : armed->findChild<QCheckBox *>())
                          : nullptr;
        if (!box)
            return fail("no check box for AlarmEnabled");
        box->click();
        commit(box);

        QWidget *format = edit(QStringLiteral("TimeFormat"));
        if (auto *list = qobject_cast<QComboBox *>(format)) {
            list->setCurrentIndex(0); // a Qt enumeration: its names
        } else if (auto *number = qobject_cast<QAbstractSpinBox *>(format)) {
            number->selectAll(); // a plain number, as the first version offered it
            QTest::keyClicks(number, QStringLiteral("0"));
        } else {
            return fail("no editor for TimeFormat");
        }
        commit(format);
    } else {
        auto *menu = qt_extension<QDesignerTaskMenuExtension *>(core->extensionManager(), control);
        if (!menu || !menu->preferredEditAction())
            return fail("the control has no General page");
        bool filled = false;
        QTimer::singleShot(0, &app, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            auto *time = dialog->findChild<QLineEdit *>(QStringLiteral("txtAlarmTime"));
            auto *armed = dialog->findChild<QCheckBox *>(QStringLiteral("chkAlarmEnabled"));
            auto *format = dialog->findChild<QComboBox *>(QStringLiteral("ecTwelveLeadZero"));
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            if (!time || !armed || !format || !buttons)
                return;
            time->setText(QStringLiteral("7:30"));
            armed->setChecked(true);
            format->setCurrentIndex(0);
            buttons->button(QDialogButtonBox::Ok)->click();
            filled = true;
        });
        const int stepsBefore = form->commandHistory()->index();
        menu->preferredEditAction()->trigger();
        if (!filled)
            return fail("the General page did not open as expected");
        // The page's OK wrote several properties: one step of the undo history.
        if (form->commandHistory()->index() != stepsBefore + 1)
            return fail("one OK on the General page is not one undo step");
    }

    if (boxes > 0)
        return fail("a message box came up while the form was edited");
    QFile out(args[3]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail("cannot write the output file");
    out.write(form->contents().toUtf8());
    return 0;
}
