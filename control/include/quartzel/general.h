#pragma once

#include "quartzel_export.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace quartzel {

// The control's own property page. It talks to the control only through its properties
// by name, and only to the first control of the selection. How a property is written is
// the host's to decide (Designer writes through its form cursor so that undo works); by
// default the page calls QObject::setProperty.
class QUARTZEL_EXPORT General final : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Changed READ Changed WRITE setChanged NOTIFY ChangedChanged)

public:
    using PropertyWriter = std::function<void(QObject *control, const QString &name, const QVariant &value)>;

    explicit General(QWidget *parent = nullptr);
    ~General() override;

    void setPropertyWriter(PropertyWriter writer);

    // Fills the fields from the first selected control and clears Changed.
    void SelectionChanged(const QList<QObject *> &selectedControls);
    // Writes the fields to the first selected control.
    void ApplyChanges();

    bool Changed() const { return m_changed; }
    void setChanged(bool changed);

Q_SIGNALS:
    void ChangedChanged(bool changed);

private:
    // The page's fields, found by these object names from outside.
    QLabel *lblAlarmTime = nullptr;
    QLineEdit *txtAlarmTime = nullptr;
    QCheckBox *chkAlarmEnabled = nullptr;
    QCheckBox *chkEnabled = nullptr;
    QLabel *lblStyle = nullptr;
    QComboBox *ecShort = nullptr;
    QCheckBox *chkEnabledOnlyRunTime = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *ecTwelveLeadZero = nullptr;
    QCheckBox *chkFlash = nullptr;

    QObject *firstControl() const;
    void write(const char *name, const QVariant &value);
    void chkAlarmEnabledClick();

    QList<QPointer<QObject>> m_selection;
    PropertyWriter m_writer;
    bool m_changed = false;
};

// The property dialog around the General page: OK, Cancel and Apply, Apply enabled while
// the page holds edits not yet applied.
class QUARTZEL_EXPORT PropertyPageDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit PropertyPageDialog(const QList<QObject *> &selectedControls, QWidget *parent = nullptr);
    ~PropertyPageDialog() override;

    General *page() const { return m_page; }
    QDialogButtonBox *buttons() const { return m_buttons; }

    // Applies the page's edits and clears its changed mark, between aboutToApply() and
    // applied(), so that a host can make the writes of one Apply one step (Designer's undo).
    void apply();

Q_SIGNALS:
    void aboutToApply();
    void applied();

private:
    General *m_page = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace quartzel
