// The program's side of the wake for the alarm: which moment it asks for, and what it asks
// the wake helper as the settings change, against a stand-in helper on a private bus that
// records its calls and can refuse them.
#include "alarmwake.h"
#include "sessiontestsupport.h"
#include "settings/programsettings.h"

#include <quartzel/clock.h>

#include <QDBusAbstractAdaptor>
#include <QDBusContext>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

using namespace belvane;

namespace {

QDateTime at(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

// Sunday first.
AlarmSchedule schedule(QTime time, std::array<bool, 7> days, bool enabled = true)
{
    AlarmSchedule s;
    s.time = time;
    s.days = days;
    s.enabled = enabled;
    return s;
}
constexpr std::array<bool, 7> Weekdays = {false, true, true, true, true, true, false};
constexpr std::array<bool, 7> MondaysOnly = {false, true, false, false, false, false, false};
constexpr std::array<bool, 7> TuesdaysOnly = {false, false, true, false, false, false, false};
constexpr std::array<bool, 7> NoDay = {};

// The wake helper's stand-in: "SetWake <time>" and "ClearWake" in the order called;
// answers with refusal's error while it is set.
class FakeHelper final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.belvane.WakeHelper")
public:
    QStringList calls;
    QString refusal;

public Q_SLOTS:
    Q_SCRIPTABLE void SetWake(qlonglong unixTime) { answer(QStringLiteral("SetWake %1").arg(unixTime)); }
    Q_SCRIPTABLE void ClearWake() { answer(QStringLiteral("ClearWake")); }

private:
    void answer(const QString &call)
    {
        calls << call;
        if (!refusal.isEmpty())
            sendErrorReply(refusal, QStringLiteral("refused"));
    }
};

} // namespace

Q_DECLARE_METATYPE(AlarmSchedule)

class tst_AlarmWake : public QObject
{
    Q_OBJECT

private slots:
    void wakeMoment_data();
    void wakeMoment();
    void followsTheSettings();
    void refusalToldOnce_data();
    void refusalToldOnce();
};

void tst_AlarmWake::wakeMoment_data()
{
    QTest::addColumn<AlarmSchedule>("alarm");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("expected"); // invalid: no wake

    const QTime eight(8, 0, 0);
    // 2024-03-11 is a Monday.
    QTest::newRow("later today") << schedule(eight, Weekdays) << at(2024, 3, 11, 7, 0, 0) << at(2024, 3, 11, 7, 59, 0);
    QTest::newRow("a second before the wake") << schedule(eight, Weekdays) << at(2024, 3, 11, 7, 58, 59)
                                              << at(2024, 3, 11, 7, 59, 0);
    QTest::newRow("at the wake: the next day's") << schedule(eight, Weekdays) << at(2024, 3, 11, 7, 59, 0)
                                                 << at(2024, 3, 12, 7, 59, 0);
    QTest::newRow("within the minute before the alarm") << schedule(eight, Weekdays) << at(2024, 3, 11, 7, 59, 30)
                                                        << at(2024, 3, 12, 7, 59, 0);
    QTest::newRow("Friday after the alarm: Monday") << schedule(eight, Weekdays) << at(2024, 3, 15, 9, 0, 0)
                                                    << at(2024, 3, 18, 7, 59, 0);
    QTest::newRow("one day a week, just past it: a week on")
        << schedule(eight, MondaysOnly) << at(2024, 3, 11, 8, 0, 1) << at(2024, 3, 18, 7, 59, 0);
    QTest::newRow("just after midnight: the evening before")
        << schedule(QTime(0, 0, 30), TuesdaysOnly) << at(2024, 3, 11, 12, 0, 0) << at(2024, 3, 11, 23, 59, 30);
    QTest::newRow("across the year") << schedule(QTime(6, 30, 0), Weekdays) << at(2024, 12, 31, 7, 0, 0)
                                     << at(2025, 1, 1, 6, 29, 0);
    QTest::newRow("alarm off") << schedule(eight, Weekdays, false) << at(2024, 3, 11, 7, 0, 0) << QDateTime();
    QTest::newRow("no day") << schedule(eight, NoDay) << at(2024, 3, 11, 7, 0, 0) << QDateTime();
    QTest::newRow("no time") << schedule(QTime(), Weekdays) << at(2024, 3, 11, 7, 0, 0) << QDateTime();
}

void tst_AlarmWake::wakeMoment()
{
    QFETCH(AlarmSchedule, alarm);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, expected);
    const std::optional<QDateTime> wake = belvane::wakeMoment(alarm, now);
    QCOMPARE(wake.has_value(), expected.isValid());
    if (wake)
        QCOMPARE(*wake, expected);
}

namespace {

struct Fixture
{
    QTemporaryDir dir;
    sessiontest::PrivateBus bus{dir.path(), QStringLiteral("wake")};
    FakeHelper helper;
    QDBusConnection helperSide = bus.connect(QStringLiteral("helper"));
    quartzel::ManualClock clock{at(2024, 3, 11, 7, 0, 0)};
    quartzel::ScopedClockSource source{&clock};

    bool offerHelper()
    {
        return helperSide.registerObject(QStringLiteral("/org/belvane/WakeHelper"), &helper,
                                         QDBusConnection::ExportScriptableSlots)
               && helperSide.registerService(QStringLiteral("org.belvane.WakeHelper"));
    }
};

AlarmSettings weekdaysAtEight(bool wake)
{
    AlarmSettings s = defaultAlarmSettings();
    s.WakeComputer = quartzel::toFlag(wake);
    return s;
}

QString setWake(const QDateTime &when)
{
    return QStringLiteral("SetWake %1").arg(when.toSecsSinceEpoch());
}

} // namespace

void tst_AlarmWake::followsTheSettings()
{
    Fixture f;
    QVERIFY(f.bus.isRunning());
    QVERIFY(f.offerHelper());
    ProgramSettings settings(weekdaysAtEight(false));
    AlarmWake wake(settings, f.bus.connect(QStringLiteral("program")));
    QSignalSpy refused(&wake, &AlarmWake::refused);

    // The option on: the wake a minute before today's alarm. Nothing was asked before it.
    settings.setSettings(weekdaysAtEight(true));
    QTRY_COMPARE(f.helper.calls, QStringList{setWake(at(2024, 3, 11, 7, 59, 0))});

    // The alarm moved: the wake moves.
    AlarmSettings s = settings.Settings();
    s.AlarmHour = 9;
    s.AlarmMinute = 45;
    settings.setSettings(s);
    QTRY_COMPARE(f.helper.calls.size(), 2);
    QCOMPARE(f.helper.calls.last(), setWake(at(2024, 3, 11, 9, 44, 0)));

    // A change that leaves the wake where it is asks nothing; the days changed do.
    s.AlarmMessage = QStringLiteral("up");
    settings.setSettings(s);
    s.AlarmMonday = quartzel::FlagFalse;
    settings.setSettings(s);
    QTRY_COMPARE(f.helper.calls.size(), 3);
    QCOMPARE(f.helper.calls.last(), setWake(at(2024, 3, 12, 9, 44, 0)));

    // The alarm off: the wake goes; on again: it comes back.
    settings.setAlarmEnabled(quartzel::FlagFalse);
    QTRY_COMPARE(f.helper.calls.size(), 4);
    QCOMPARE(f.helper.calls.last(), QStringLiteral("ClearWake"));
    settings.setAlarmEnabled(quartzel::FlagTrue);
    QTRY_COMPARE(f.helper.calls.size(), 5);
    QCOMPARE(f.helper.calls.last(), setWake(at(2024, 3, 12, 9, 44, 0)));

    // The clock moved on past Tuesday's wake (as after the wake itself): the next one.
    f.clock.set(at(2024, 3, 12, 9, 44, 0));
    wake.update();
    QTRY_COMPARE(f.helper.calls.size(), 6);
    QCOMPARE(f.helper.calls.last(), setWake(at(2024, 3, 13, 9, 44, 0)));

    // The option off: the wake goes, and an alarm switched off then asks nothing more.
    s = settings.Settings();
    s.WakeComputer = quartzel::FlagFalse;
    settings.setSettings(s);
    QTRY_COMPARE(f.helper.calls.size(), 7);
    QCOMPARE(f.helper.calls.last(), QStringLiteral("ClearWake"));
    settings.setAlarmEnabled(quartzel::FlagFalse);
    s = settings.Settings();
    s.WakeComputer = quartzel::FlagTrue;
    settings.setSettings(s);
    // The option on with the alarm off: the wake is dropped, which it already was.
    settings.setAlarmEnabled(quartzel::FlagTrue);
    QTRY_COMPARE(f.helper.calls.size(), 8);
    QCOMPARE(f.helper.calls.last(), setWake(at(2024, 3, 13, 9, 44, 0)));
    QCOMPARE(refused.count(), 0);
}

void tst_AlarmWake::refusalToldOnce_data()
{
    QTest::addColumn<bool>("helperThere");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no helper installed") << false << QString() << QStringLiteral("no wake helper installed");
    QTest::newRow("polkit says no") << true << QStringLiteral("org.belvane.WakeHelper.Error.NotAuthorized")
                                    << QStringLiteral("not allowed by the system");
    QTest::newRow("no systemd") << true << QStringLiteral("org.belvane.WakeHelper.Error.NotSupported")
                                << QStringLiteral("the system cannot wake it");
}

void tst_AlarmWake::refusalToldOnce()
{
    QFETCH(bool, helperThere);
    QFETCH(QString, error);
    QFETCH(QString, reason);
    Fixture f;
    QVERIFY(f.bus.isRunning());
    f.helper.refusal = error;
    if (helperThere)
        QVERIFY(f.offerHelper());
    ProgramSettings settings(weekdaysAtEight(true));
    AlarmWake wake(settings, f.bus.connect(QStringLiteral("program")));
    QSignalSpy refused(&wake, &AlarmWake::refused);
    QTRY_COMPARE(refused.count(), 1);
    QCOMPARE(refused.at(0).at(0).toString(), reason);
    QCOMPARE(wake.requester().refusal(), reason);

    // Asked again at the next change, and refused for the same reason: not told again.
    AlarmSettings s = settings.Settings();
    s.AlarmHour = 9;
    settings.setSettings(s);
    if (helperThere) {
        QTRY_COMPARE(f.helper.calls.size(), 2);
    } else {
        // The refusal comes from the bus itself; a marker call shows the request went out
        // before it.
        QVERIFY(f.offerHelper());
        f.helper.refusal = QStringLiteral("org.belvane.WakeHelper.Error.NotAuthorized");
        s.AlarmHour = 10;
        settings.setSettings(s);
        QTRY_COMPARE(f.helper.calls.size(), 1);
        QTRY_COMPARE(refused.count(), 2);
        QCOMPARE(refused.at(1).at(0).toString(), QStringLiteral("not allowed by the system"));
        return;
    }
    QCOMPARE(refused.count(), 1);

    // Allowed now: the next change is taken, and the note goes.
    f.helper.refusal.clear();
    s.AlarmHour = 10;
    settings.setSettings(s);
    QTRY_COMPARE(f.helper.calls.size(), 3);
    QTRY_VERIFY(wake.requester().refusal().isEmpty());
    QCOMPARE(refused.count(), 1);
}

QTEST_GUILESS_MAIN(tst_AlarmWake)
#include "tst_alarmwake.moc"
