#include "quartzeltaskmenu.h"

#include "quartzel/general.h"
#include "quartzel/quartzel.h"

#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

#include <QAction>

namespace quartzel {

namespace {

// The value to hand to Designer for a property. Designer keeps a text's attributes
// (notr, comment) beside it in a type of its own; a plain QString written over that
// drops them, and uic then moves the alarm time into retranslateUi as text to
// translate. So the control takes the text first (it validates and renders it, and
// reports a rejection), Designer's value is read back with the new text and the old
// attributes, and the control gets its old text again, so that the write through the
// cursor is one undoable step from the old text to the new.
QVariant designerValue(QDesignerFormWindowInterface *form, QWidget *control, const QString &name, const QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<QString>())
        return value;
    auto *sheet = qt_extension<QDesignerPropertySheetExtension *>(form->core()->extensionManager(), control);
    const int index = sheet ? sheet->indexOf(name) : -1;
    if (index < 0 || sheet->property(index).metaType() == QMetaType::fromType<QString>())
        return value;
    const QByteArray key = name.toLatin1();
    const QVariant before = control->property(key.constData());
    control->setProperty(key.constData(), value);
    const QVariant taken = sheet->property(index);
    control->setProperty(key.constData(), before);
    return taken;
}

} // namespace

QuartzelTaskMenu::QuartzelTaskMenu(Quartzel *control, QObject *parent)
    : QObject(parent)
    , m_control(control)
    , m_general(new QAction(tr("General..."), this))
    , m_about(new QAction(tr("About..."), this))
{
    connect(m_general, &QAction::triggered, this, &QuartzelTaskMenu::editGeneral);
    connect(m_about, &QAction::triggered, this, [this] {
        if (m_control)
            m_control->AboutBox();
    });
}

QAction *QuartzelTaskMenu::preferredEditAction() const { return m_general; }

QList<QAction *> QuartzelTaskMenu::taskActions() const { return {m_general, m_about}; }

void QuartzelTaskMenu::editGeneral()
{
    if (!m_control)
        return;
    QDesignerFormWindowInterface *form = QDesignerFormWindowInterface::findFormWindow(m_control.data());
    // The selection as the form sees it, with the control the menu was opened on first
    // when nothing of ours is selected.
    QList<QObject *> selection;
    if (form) {
        QDesignerFormWindowCursorInterface *cursor = form->cursor();
        for (int i = 0; i < cursor->selectedWidgetCount(); ++i) {
            if (auto *q = qobject_cast<Quartzel *>(cursor->selectedWidget(i)))
                selection << q;
        }
    }
    if (selection.isEmpty())
        selection << m_control.data();

    PropertyPageDialog dialog(selection, m_control->window());
    if (form) {
        // One Apply is one step of the form's undo history, whatever it writes.
        connect(&dialog, &PropertyPageDialog::aboutToApply, form,
                [form] { form->beginCommand(tr("Apply General page")); });
        connect(&dialog, &PropertyPageDialog::applied, form, [form] { form->endCommand(); });
        // Through the form's cursor each write becomes an undoable command and the
        // property editor follows.
        dialog.page()->setPropertyWriter([form](QObject *control, const QString &name, const QVariant &value) {
            if (auto *w = qobject_cast<QWidget *>(control))
                form->cursor()->setWidgetProperty(w, name, designerValue(form, w, name, value));
        });
    }
    dialog.exec();
}

QuartzelTaskMenuFactory::QuartzelTaskMenuFactory(QExtensionManager *parent) : QExtensionFactory(parent) {}

QObject *QuartzelTaskMenuFactory::createExtension(QObject *object, const QString &iid, QObject *parent) const
{
    if (iid != Q_TYPEID(QDesignerTaskMenuExtension))
        return nullptr;
    if (auto *control = qobject_cast<Quartzel *>(object))
        return new QuartzelTaskMenu(control, parent);
    return nullptr;
}

} // namespace quartzel
