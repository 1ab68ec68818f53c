/*
 * Declares the Designer extension that gives a Quartzel control its context-menu actions, and the
 * factory Designer asks for it. The factory builds one menu per Quartzel when the task-menu
 * interface is requested; the menu's General action opens the property dialog and About shows the
 * control's about box.
 */
#pragma once

#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>

#include <QPointer>

class QAction;
class QExtensionManager;

namespace quartzel {

class Quartzel;

// The control's entries in Designer's context menu: the General page and the about box.
class QuartzelTaskMenu final : public QObject, public QDesignerTaskMenuExtension
{
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)

public:
    QuartzelTaskMenu(Quartzel *control, QObject *parent);

    QAction *preferredEditAction() const override;
    QList<QAction *> taskActions() const override;

private:
    void editGeneral();

    // Guarded pointer: it turns null if the control is destroyed first, and both actions check it
    // before use.
    QPointer<Quartzel> m_control;
    QAction *m_general = nullptr;
    QAction *m_about = nullptr;
};

class QuartzelTaskMenuFactory final : public QExtensionFactory
{
    Q_OBJECT

public:
    explicit QuartzelTaskMenuFactory(QExtensionManager *parent = nullptr);

protected:
    // Yields nullptr for any other interface id or any object that is not a Quartzel.
    QObject *createExtension(QObject *object, const QString &iid, QObject *parent) const override;
};

} // namespace quartzel
