// The control's persistence: one table of its stored properties, in the order they are
// stored, which both directions read. A property's saved value is also its default when
// a bag does not hold it, so reading a bag leaves what it does not name as it was.

#include "quartzel_p.h"

#include "quartzel/propertybag.h"

#include <QPixmap>

namespace quartzel {

namespace {

QVariant color32(OleColor c) { return QVariant::fromValue(static_cast<qint32>(c)); }
OleColor toColor(const QVariant &v) { return static_cast<OleColor>(v.value<qint32>()); }
QVariant flag16(Flag f) { return QVariant::fromValue(static_cast<qint16>(f)); }
Flag toFlagValue(const QVariant &v) { return static_cast<Flag>(v.value<qint16>()); }

} // namespace

// A stored property: its name in the bag, its value as stored (with the type the stored
// form gives it) and how a read value is taken, as the setter would or straight into the
// control's copy where reading must not notify or check.
struct Quartzel::Impl::StoredProperty
{
    const char *name;
    QVariant (*save)(const Quartzel &q, const Impl &d);
    void (*restore)(Quartzel &q, Impl &d, const QVariant &v);
};

const std::array<Quartzel::Impl::StoredProperty, 14> &Quartzel::Impl::storedProperties()
{
    using Q = Quartzel;
    static const std::array<StoredProperty, 14> table{{
        {"AlarmColor", [](const Q &, const Impl &d) { return color32(d.alarmColor); },
         [](Q &, Impl &d, const QVariant &v) { d.alarmColor = toColor(v); }},
        {"AlarmEnabled", [](const Q &, const Impl &d) { return flag16(d.effectiveAlarmEnabled()); },
         [](Q &, Impl &d, const QVariant &v) { d.alarmEnabled = toFlagValue(v); }},
        {"AlarmTime", [](const Q &, const Impl &d) { return QVariant(d.alarmTime); },
         [](Q &, Impl &d, const QVariant &v) { d.alarmTime = v.toString(); }},
        {"AMPMColor", [](const Q &, const Impl &d) { return color32(d.ampmColor); },
         [](Q &, Impl &d, const QVariant &v) { d.ampmColor = toColor(v); }},
        {"BackColor", [](const Q &, const Impl &d) { return color32(d.backColor); },
         [](Q &q, Impl &, const QVariant &v) { q.setBackColorValue(toColor(v)); }},
        {"DigitalBackColor", [](const Q &, const Impl &d) { return color32(d.digitalBackColor); },
         [](Q &, Impl &d, const QVariant &v) { d.digitalBackColor = toColor(v); }},
        {"TimeFormat", [](const Q &, const Impl &d) { return QVariant::fromValue(d.timeFormat); },
         [](Q &, Impl &d, const QVariant &v) { d.timeFormat = v.value<qint32>(); }},
        {"Enabled", [](const Q &q, const Impl &) { return flag16(q.Enabled()); },
         [](Q &q, Impl &, const QVariant &v) { q.setEnabled(qint32(toFlagValue(v))); }},
        // A running program keeps the value as read; a form designer applies it.
        {"EnabledOnlyRuntime", [](const Q &, const Impl &d) { return flag16(d.enabledOnlyRuntime); },
         [](Q &q, Impl &d, const QVariant &v) {
             if (d.userMode())
                 d.enabledOnlyRuntime = toFlagValue(v);
             else
                 q.setEnabledOnlyRuntime(qint32(toFlagValue(v)));
         }},
        {"Flash", [](const Q &, const Impl &d) { return flag16(d.flash); },
         [](Q &, Impl &d, const QVariant &v) { d.flash = toFlagValue(v); }},
        {"ForeColor", [](const Q &, const Impl &d) { return color32(d.foreColor); },
         [](Q &, Impl &d, const QVariant &v) { d.foreColor = toColor(v); }},
        {"MouseIcon", [](const Q &, const Impl &d) { return QVariant::fromValue(d.mouseIcon); },
         [](Q &, Impl &d, const QVariant &v) {
             d.mouseIcon = v.value<QPixmap>();
             d.applyCursor();
         }},
        {"MousePointer", [](const Q &, const Impl &d) { return QVariant::fromValue(d.mousePointer); },
         [](Q &q, Impl &, const QVariant &v) { q.setMousePointer(v.value<qint16>()); }},
        {"Style", [](const Q &, const Impl &d) { return QVariant::fromValue(d.style); },
         [](Q &, Impl &d, const QVariant &v) { d.style = v.value<qint32>(); }},
    }};
    return table;
}

void Quartzel::ReadProperties(PropertyBag &bag)
{
    // Reading a bag is the whole restore; what a container set before it is overwritten.
    d->restoring = false;
    d->restoredAlarmEnabled.reset();
    for (const Impl::StoredProperty &p : Impl::storedProperties())
        p.restore(*this, *d, bag.ReadProperty(QString::fromLatin1(p.name), p.save(*this, *d)));
    // A Qt container does not resize a fixed-size widget after loading it, so the resize
    // call that follows loading a form is made here: the stored style takes its width.
    if (!d->scaled && size() != shownSizeFor(d->style, devicePixelRatioF()))
        d->resizeSequence();
}

void Quartzel::WriteProperties(PropertyBag &bag) const
{
    for (const Impl::StoredProperty &p : Impl::storedProperties())
        bag.WriteProperty(QString::fromLatin1(p.name), p.save(*this, *d));
}

} // namespace quartzel
