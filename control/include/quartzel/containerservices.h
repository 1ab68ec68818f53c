#pragma once

#include "quartzel_export.h"

#include <QString>

class QObject;
class QWidget;

namespace quartzel {

// What the control needs of the container that hosts it. A plain Qt host needs none of
// its own: the default runs in user mode, has no extender and ignores notifications.
class QUARTZEL_EXPORT ContainerServices
{
public:
    virtual ~ContainerServices();

    // True inside a running program, false inside a form designer.
    virtual bool UserMode() const { return true; }
    // The container's own object for this instance (name, position, parent form), or null.
    virtual QObject *Extender() const { return nullptr; }
    // Tells the container that the persisted property of this name changed.
    virtual void PropertyChanged(const QString &name) { Q_UNUSED(name); }
    // True while the user types a value into the container's own property editor, which
    // writes the text at every key: an alarm time that typing can still complete is then
    // not reported as invalid.
    virtual bool TypingInProgress() const { return false; }
};

// The modal message box of the invalid-value report in design mode. A seam so that a
// test can count the boxes instead of closing real ones.
class QUARTZEL_EXPORT MessagePresenter
{
public:
    virtual ~MessagePresenter();
    // A modal box with the stop icon and one OK button.
    virtual void showError(QWidget *parent, const QString &title, const QString &text) = 0;
};

// The presenter in use: the installed one, or the one that shows a QMessageBox.
QUARTZEL_EXPORT MessagePresenter *messagePresenter();
// Installs a presenter; the caller keeps ownership. nullptr restores the QMessageBox one.
QUARTZEL_EXPORT void setMessagePresenter(MessagePresenter *presenter);

// RAII: installs a presenter for the lifetime of the guard.
class ScopedMessagePresenter
{
public:
    explicit ScopedMessagePresenter(MessagePresenter *presenter) { setMessagePresenter(presenter); }
    ~ScopedMessagePresenter() { setMessagePresenter(nullptr); }
    ScopedMessagePresenter(const ScopedMessagePresenter &) = delete;
    ScopedMessagePresenter &operator=(const ScopedMessagePresenter &) = delete;
};

} // namespace quartzel
