#include "windows/alarmtimeedit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace belvane {

AlarmTimeEdit::AlarmTimeEdit(QWidget *parent)
    : QTimeEdit(parent)
{
    setWrapping(true);
    lineEdit()->installEventFilter(this);
}

void AlarmTimeEdit::selectSectionUnderCursor()
{
    // A caret inside a section makes typed digits insert beside the ones there, which the
    // field then refuses; a selected section is replaced by what is typed.
    const Section section = currentSection();
    if (section != NoSection)
        setSelectedSection(section);
}

bool AlarmTimeEdit::eventFilter(QObject *watched, QEvent *event)
{
    // The click lands on the line edit, which places its caret on release; the section is
    // selected once it has.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        QMetaObject::invokeMethod(this, [this] {
            if (!lineEdit()->hasSelectedText())
                selectSectionUnderCursor();
        }, Qt::QueuedConnection);
    }
    return QTimeEdit::eventFilter(watched, event);
}

void AlarmTimeEdit::focusInEvent(QFocusEvent *event)
{
    QTimeEdit::focusInEvent(event);
    if (!lineEdit()->hasSelectedText())
        selectSectionUnderCursor();
}

void AlarmTimeEdit::keyPressEvent(QKeyEvent *event)
{
    if (currentSection() == AmPmSection && event->modifiers() == Qt::NoModifier) {
        const QString typed = event->text().toUpper();
        const QString am = locale().amText().toUpper();
        const QString pm = locale().pmText().toUpper();
        // "A" and "P", or the first letter of this locale's own words for the two halves.
        const bool wantAm = typed == QLatin1String("A") || (!am.isEmpty() && typed == am.left(1));
        const bool wantPm = typed == QLatin1String("P") || (!pm.isEmpty() && typed == pm.left(1));
        if (wantAm != wantPm) {
            const QTime t = time();
            if (wantPm && t.hour() < 12)
                setTime(t.addSecs(12 * 3600));
            else if (wantAm && t.hour() >= 12)
                setTime(t.addSecs(-12 * 3600));
            setSelectedSection(AmPmSection);
            event->accept();
            return;
        }
    }
    QTimeEdit::keyPressEvent(event);
}

} // namespace belvane
