#pragma once

#include <QTimeEdit>

namespace belvane {

// The settings dialog's time field (DTPicker1), typed into as users type into a clock:
// a click selects the hour, minute, second or AM/PM under the pointer so that digits
// typed next replace it; "A" or "P" in the AM/PM part switches the half of the day at
// once (the time keeps its hour on the 12-hour dial); the arrows and Page keys go round
// past 59 and 23 (or 12) as a clock's hands do.
class AlarmTimeEdit final : public QTimeEdit
{
    Q_OBJECT
public:
    explicit AlarmTimeEdit(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void selectSectionUnderCursor();
};

} // namespace belvane
