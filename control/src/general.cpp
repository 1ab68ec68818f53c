/*
 * Edits the properties of the first selected control through a fixed page of fields, and offers
 * that page in a dialog with OK, Cancel and Apply. SelectionChanged fills the fields from the
 * first control and then clears the changed flag. Any later edit of a field sets the flag, and
 * each change of the flag is sent as ChangedChanged, which switches the Apply button on or off.
 * Applying emits aboutToApply, writes every field back through the page's replaceable writer,
 * clears the flag and emits applied.
 */
#include "quartzel/general.h"

#include "quartzel/quartzel.h"

#include "twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace quartzel {

namespace {


// Names the widget and sets its geometry from twips, converted to pixels by twipsToPixels, then
// returns the same pointer so each field is created, named and placed in one assignment.
template<typename W>
W *place(W *w, const char *name, int left, int top, int width, int height)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
    return w;
}

using FlagGetter = Flag (Quartzel::*)() const;
// These four names bypass the bool property. A Quartzel's getter returns the full Flag, and
// checkedFrom matches a name against these entries with a case-sensitive comparison.
constexpr std::array<std::pair<std::string_view, FlagGetter>, 4> FlagGetters{{
    {"AlarmEnabled", &Quartzel::AlarmEnabled},
    {"Enabled", &Quartzel::Enabled},
    {"EnabledOnlyRuntime", &Quartzel::EnabledOnlyRuntime},
    {"Flash", &Quartzel::Flash},
}};

// A flag is shown checked when its lowest bit is set (true, -1, is checked; -2 is not).
// By name a flag travels as bool, which has lost that bit, so the control's own 16-bit
// value is read where there is one.
Qt::CheckState checkedFrom(const QObject *control, const char *name)
{
    qlonglong n = 0;
    const auto *q = qobject_cast<const Quartzel *>(control);
    const auto getter = std::find_if(FlagGetters.begin(), FlagGetters.end(),
                                     [name](const auto &g) { return g.first == name; });
    // Any other control, or any other name, falls back to the property system.
    if (q && getter != FlagGetters.end()) {
        n = (q->*getter->second)();
    } else {
        const QVariant v = control->property(name);
        // A stored bool becomes -1 or 0, so true reads as checked. A property the control lacks
        // gives an invalid QVariant, which reads as 0 and leaves the box unchecked.
        n = v.metaType().id() == QMetaType::Bool ? (v.toBool() ? -1 : 0) : v.toLongLong();
    }
    return (n & 1) ? Qt::Checked : Qt::Unchecked;
}

} // namespace

General::General(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("General"));
    installTranslations();
    //: The property page's title, as Designer lists it
    setWindowTitle(tr("General"));
    // The page is a fixed 5925 by 3495 twips.
    setFixedSize(twipsToPixels(5925), twipsToPixels(3495));

    lblAlarmTime = place(new QLabel(tr("AlarmTime:"), this), "lblAlarmTime", 240, 360, 2205, 240);
    txtAlarmTime = place(new QLineEdit(this), "txtAlarmTime", 240, 600, 2505, 330);
    chkAlarmEnabled = place(new QCheckBox(tr("Alarm Enabled"), this), "chkAlarmEnabled", 3000, 600, 2700, 285);
    chkEnabled = place(new QCheckBox(tr("Enabled"), this), "chkEnabled", 3000, 1320, 2445, 285);
    lblStyle = place(new QLabel(tr("Style"), this), "lblStyle", 240, 1440, 2175, 255);
    ecShort = place(new QComboBox(this), "ecShort", 240, 1680, 2535, 315);
    // The combo's item order is the Style value: index 0 is ecShort and 1 is ecLong.
    // SelectionChanged and ApplyChanges both use the index directly as that value.
    ecShort->addItems({QStringLiteral("ecShort"), QStringLiteral("ecLong")});
    chkEnabledOnlyRunTime = place(new QCheckBox(tr("Enabled Only Runtime"), this), "chkEnabledOnlyRunTime",
                                  3000, 2040, 2505, 285);
    Label1 = place(new QLabel(tr("Time format"), this), "Label1", 240, 2520, 2295, 255);
    ecTwelveLeadZero = place(new QComboBox(this), "ecTwelveLeadZero", 240, 2760, 2535, 315);
    // Indexes 0 to 3 are the TimeFormat values, used as the index in both directions.
    ecTwelveLeadZero->addItems({QStringLiteral("ecTwelveLeadZero"), QStringLiteral("ecTwelveNoLeadZero"),
                                QStringLiteral("ecTwentyFourLeadZero"), QStringLiteral("ecTwentyFourNoLeadZero")});
    chkFlash = place(new QCheckBox(
        //: Whether the time separator blinks
        tr("Flash"), this), "chkFlash", 3000, 2760, 2505, 285);

    // The chain covers only the editable fields, so the labels never take focus.
    setTabOrder(txtAlarmTime, chkAlarmEnabled);
    setTabOrder(chkAlarmEnabled, chkEnabled);
    setTabOrder(chkEnabled, ecShort);
    setTabOrder(ecShort, chkEnabledOnlyRunTime);
    setTabOrder(chkEnabledOnlyRunTime, ecTwelveLeadZero);
    setTabOrder(ecTwelveLeadZero, chkFlash);

    // Every change of a field, the page's own fills included, marks the page changed.
    const auto mark = [this] { setChanged(true); };
    connect(txtAlarmTime, &QLineEdit::textChanged, this, mark);
    // This box goes through chkAlarmEnabledClick rather than mark, so the rule against an alarm
    // without a time holds on every change.
    connect(chkAlarmEnabled, &QCheckBox::stateChanged, this, [this] { chkAlarmEnabledClick(); });
    connect(chkEnabled, &QCheckBox::stateChanged, this, mark);
    connect(chkEnabledOnlyRunTime, &QCheckBox::stateChanged, this, mark);
    connect(chkFlash, &QCheckBox::stateChanged, this, mark);
    connect(ecShort, &QComboBox::currentIndexChanged, this, mark);
    connect(ecTwelveLeadZero, &QComboBox::currentIndexChanged, this, mark);

    // By default the writer sets the named property directly on the control. setPropertyWriter can
    // replace it.
    m_writer = [](QObject *control, const QString &name, const QVariant &value) {
        control->setProperty(name.toLatin1().constData(), value);
    };
}

General::~General() = default;

void General::setPropertyWriter(PropertyWriter writer)
{
    m_writer = std::move(writer);
}

void General::setChanged(bool changed)
{
    // The signal is sent only on a real change, so the Apply button toggles once per transition.
    if (m_changed == changed)
        return;
    m_changed = changed;
    Q_EMIT ChangedChanged(changed);
}

QObject *General::firstControl() const
{
    // An empty selection gives null, and then write and ApplyChanges do nothing.
    return m_selection.isEmpty() ? nullptr : m_selection.first().data();
}

void General::write(const char *name, const QVariant &value)
{
    if (QObject *c = firstControl())
        m_writer(c, QString::fromLatin1(name), value);
}

void General::chkAlarmEnabledClick()
{
    // An alarm without a time cannot be armed.
    if (txtAlarmTime->text().isEmpty() && chkAlarmEnabled->checkState() == Qt::Checked) {
        chkAlarmEnabled->setCheckState(Qt::Unchecked);
        return; // the unchecking ran this handler again, which marked the page
    }
    setChanged(true);
}

// The whole selection is kept, but only the first control is read.
void General::SelectionChanged(const QList<QObject *> &selectedControls)
{
    m_selection.clear();
    for (QObject *o : selectedControls)
        m_selection.append(o);
    QObject *c = firstControl();
    if (!c)
        return;
    // AlarmTime is filled before AlarmEnabled, so the empty-time rule sees the loaded text. A
    // control with no time but with the alarm enabled therefore shows the box unchecked.
    txtAlarmTime->setText(c->property("AlarmTime").toString());
    chkAlarmEnabled->setCheckState(checkedFrom(c, "AlarmEnabled"));
    ecTwelveLeadZero->setCurrentIndex(c->property("TimeFormat").toInt());
    chkEnabled->setCheckState(checkedFrom(c, "Enabled"));
    chkEnabledOnlyRunTime->setCheckState(checkedFrom(c, "EnabledOnlyRuntime"));
    chkFlash->setCheckState(checkedFrom(c, "Flash"));
    ecShort->setCurrentIndex(c->property("Style").toInt());
    // Each fill above sent a change signal that marked the page, so the flag is cleared only after
    // all of them.
    setChanged(false);
}

void General::ApplyChanges()
{
    QObject *c = firstControl();
    if (!c)
        return;
    write("AlarmTime", txtAlarmTime->text());
    // The field is read back from the control, so it shows the text as the control stored it after
    // any reformatting or rejection. The mark this sets is cleared by apply afterwards.
    txtAlarmTime->setText(c->property("AlarmTime").toString());
    write("AlarmEnabled", chkAlarmEnabled->checkState() == Qt::Checked);
    // The index is cut to 16 bits. An empty combo's -1 is written as -1.
    write("TimeFormat", int(qint16(ecTwelveLeadZero->currentIndex())));
    // Enabled is QWidget's enabled, the name Designer shows and saves.
    write("enabled", chkEnabled->checkState() == Qt::Checked);
    write("EnabledOnlyRuntime", chkEnabledOnlyRunTime->checkState() == Qt::Checked);
    write("Flash", chkFlash->checkState() == Qt::Checked);
    write("Style", int(qint16(ecShort->currentIndex())));
}

PropertyPageDialog::PropertyPageDialog(const QList<QObject *> &selectedControls, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PropertyPageDialog"));
    installTranslations();
    setWindowTitle(tr("Property Pages"));
    m_page = new General(this);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_page);
    layout->addWidget(m_buttons);
    // The dialog takes the page's fixed size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QPushButton *applyButton = m_buttons->button(QDialogButtonBox::Apply);
    connect(m_page, &General::ChangedChanged, applyButton, &QPushButton::setEnabled);
    connect(applyButton, &QPushButton::clicked, this, &PropertyPageDialog::apply);
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] {
        // OK writes only when something changed, then closes in either case.
        if (m_page->Changed())
            apply();
        accept();
    });
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_page->SelectionChanged(selectedControls);
    // Set explicitly, because ChangedChanged is emitted only when the flag actually changes, so
    // the fill may not have sent it.
    applyButton->setEnabled(m_page->Changed());
}

PropertyPageDialog::~PropertyPageDialog() = default;

void PropertyPageDialog::apply()
{
    Q_EMIT aboutToApply();
    m_page->ApplyChanges();
    m_page->setChanged(false);
    Q_EMIT applied();
}

} // namespace quartzel
