// The control as another program gets it: built against an installed prefix, with forms
// saved by Qt Designer (this version's plugin, and the first version's), compiled by uic
// and loaded by QUiLoader. Each form must give a clock that ticks, rings its alarm once
// in its second and chimes once at the full hour. Time is moved through the clock seam.

#include <quartzel/clock.h>
#include <quartzel/quartzel.h>

#include "ui_current-generalpage.h"
#include "ui_current-propertyeditor.h"
#include "ui_v100-generalpage.h"
#include "ui_v100-propertyeditor.h"

#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QtUiTools/QUiLoader>

#include <functional>
#include <memory>

using namespace quartzel;

namespace {

using FormMaker = std::function<QWidget *()>;

template<typename Ui>
FormMaker compiled()
{
    return [] {
        auto *form = new QWidget;
        Ui ui;
        ui.setupUi(form);
        return form;
    };
}

FormMaker loaded(const QString &path)
{
    return [path]() -> QWidget * {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        QUiLoader loader;
        return loader.load(&file);
    };
}

QDateTime at(int h, int m, int s) { return QDateTime(QDate(2026, 3, 2), QTime(h, m, s)); }

} // namespace

Q_DECLARE_METATYPE(FormMaker)

class tst_Installed : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formsTickRingAndChime_data()
    {
        QTest::addColumn<FormMaker>("make");
        const QString forms = QStringLiteral(FORMS_DIR);
        const QString generated = QStringLiteral(GENERATED_FORMS_DIR);
        QTest::newRow("this version, property editor, uic") << compiled<Ui::CurrentPropertyEditor>();
        QTest::newRow("this version, property editor, QUiLoader") << loaded(generated + QStringLiteral("/current-propertyeditor.ui"));
        QTest::newRow("this version, General page, uic") << compiled<Ui::CurrentGeneralPage>();
        QTest::newRow("this version, General page, QUiLoader") << loaded(generated + QStringLiteral("/current-generalpage.ui"));
        QTest::newRow("1.0.0, property editor, uic") << compiled<Ui::V100PropertyEditor>();
        QTest::newRow("1.0.0, property editor, QUiLoader") << loaded(forms + QStringLiteral("/v100-propertyeditor.ui"));
        QTest::newRow("1.0.0, General page, uic") << compiled<Ui::V100GeneralPage>();
        QTest::newRow("1.0.0, General page, QUiLoader") << loaded(forms + QStringLiteral("/v100-generalpage.ui"));
    }

    void formsTickRingAndChime()
    {
        QFETCH(FormMaker, make);
        ManualClock clock(at(7, 29, 58));
        ScopedClockSource source(&clock);

        std::unique_ptr<QWidget> form(make());
        QVERIFY(form);
        auto *q = form->findChild<Quartzel *>(QStringLiteral("Quartzel1"));
        QVERIFY(q);
        QSignalSpy alarm(q, &Quartzel::AlarmTriggered);
        QSignalSpy hour(q, &Quartzel::Hour);
        // Restored and not yet shown, the control already says what it will do.
        QVERIFY(isTrue(q->AlarmEnabled()));
        form->show();

        QVERIFY(q->isTimerRunning());
        QCOMPARE(q->AlarmTime(), QStringLiteral("07:30:00 AM"));
        QVERIFY(isTrue(q->AlarmEnabled()));
        QCOMPARE(q->displayedTimeText(), QStringLiteral("07:29:58 AM"));

        // Half-second timeouts of the control's own timer, as its event loop delivers them.
        QTimer *timer1 = q->findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer1);
        const auto tickUntil = [&](QTime end) {
            while (clock.now().time() < end) {
                clock.advanceMs(500);
                QTimerEvent timeout(timer1->timerId());
                QCoreApplication::sendEvent(timer1, &timeout);
            }
        };
        tickUntil(QTime(7, 29, 59, 500));
        QCOMPARE(q->displayedTimeText(), QStringLiteral("07:29:59 AM"));
        QCOMPARE(alarm.count(), 0);
        tickUntil(QTime(7, 30, 3));
        QCOMPARE(q->displayedTimeText(), QStringLiteral("07:30:03 AM"));
        QCOMPARE(alarm.count(), 1);
        QCOMPARE(hour.count(), 0);

        clock.set(at(7, 59, 58));
        tickUntil(QTime(8, 0, 3));
        QCOMPARE(q->displayedTimeText(), QStringLiteral("08:00:03 AM"));
        QCOMPARE(hour.count(), 1);
        QCOMPARE(alarm.count(), 1);
    }

    // The connection a Qt program makes first: a line edit's text straight into the alarm
    // time, typed key by key (this program is built without exceptions, as KDE builds).
    // Every text on the way that is no time is rejected and announced, never thrown; the
    // whole time is taken, and rings in its second.
    void lineEditTypesTheAlarm_data()
    {
        QTest::addColumn<QString>("keys"); // '\b' is Backspace
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QTime>("alarm");
        QTest::newRow("07:30") << "07:30" << "07:30:00" << QTime(7, 30);
        QTest::newRow("7:30:15 PM") << "7:30:15 PM" << "19:30:15" << QTime(19, 30, 15);
        QTest::newRow("a slip mended with Backspace") << "25:\b\b\b07:30" << "07:30:00" << QTime(7, 30);
    }

    void lineEditTypesTheAlarm()
    {
        QFETCH(QString, keys);
        QFETCH(QString, stored);
        QFETCH(QTime, alarm);
        ManualClock clock(QDateTime(QDate(2026, 3, 2), alarm.addSecs(-2)));
        ScopedClockSource source(&clock);

        QWidget window;
        auto *edit = new QLineEdit(&window);
        auto *q = new Quartzel(&window);
        QObject::connect(edit, &QLineEdit::textChanged, q, &Quartzel::setAlarmTime);
        QSignalSpy rejected(q, &Quartzel::errorRaised);
        window.show();
        q->setAlarmEnabled(true);

        for (const QChar key : keys) {
            if (key == u'\b')
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::keyClick(edit, key.toLatin1());
        }
        QCOMPARE(q->AlarmTime(), stored);
        QVERIFY(rejected.count() > 0);
        QCOMPARE(q->lastError()->number(), 380);
        QCOMPARE(q->lastError()->source(), QStringLiteral("AlarmTime"));

        q->setAlarmEnabled(true);
        QSignalSpy rang(q, &Quartzel::AlarmTriggered);
        QTimer *timer1 = q->findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer1);
        for (int halfSeconds = 0; halfSeconds < 8; ++halfSeconds) {
            clock.advanceMs(500);
            QTimerEvent timeout(timer1->timerId());
            QCoreApplication::sendEvent(timer1, &timeout);
        }
        QCOMPARE(rang.count(), 1);
    }
};

QTEST_MAIN(tst_Installed)
#include "tst_installed.moc"
