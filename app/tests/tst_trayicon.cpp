/*
 * Checks how the tray icon's record is filled and sent. writeTrayTip packs a text into a fixed
 * char field and trayTipText reads it back. TrayIcon sends Add, Modify and Delete commands through
 * a TrayHost. RecordingHost keeps a copy of each command and its record, so a test can compare the
 * whole sequence afterwards. A TrayIcon built with no host still keeps its tip and reports itself
 * unavailable.
 */
#include "tray/trayicon.h"

#include <QTest>

#include <vector>

using namespace belvane;

namespace {

// Records every send of the record, as the desktop's side would receive it.
struct RecordingHost final : TrayHost
{
    // Each send is stored by value, so later changes to the icon's record cannot alter what was
    // recorded.
    struct Sent
    {
        TrayCommand command;
        NotifyIconData data;
    };
    std::vector<Sent> sent;
    void notifyIcon(TrayCommand command, const NotifyIconData &data) override
    {
        sent.push_back({command, data});
    }
    // This host always reports that a notification area is present.
    bool isAvailable() const override { return true; }
};

// A 16x16 pixmap filled with one colour gives distinct icons. Their cacheKey shows which icon a
// record carries.
QIcon colouredIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

class tst_TrayIcon : public QObject
{
    Q_OBJECT
private slots:
    void tipField_data();
    void tipField();
    void addFillsTheWholeRecord();
    void everySendCarriesIconAndTip();
    void withoutHostNothingIsSent();
};

void tst_TrayIcon::tipField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("nulAt"); // -1: no NUL in the field

    // The rows treat the field as 64 bytes. 63 bytes leave room for the NUL, 64 fill the field
    // with no NUL, and 70 are cut to 64.
    const QString s63(63, QLatin1Char('a'));
    const QString s64(64, QLatin1Char('b'));
    const QString s70 = QString(64, QLatin1Char('c')) + QStringLiteral("dddddd");

    QTest::newRow("program tip") << "Belvane" << "Belvane" << 7;
    QTest::newRow("longest program tip") << "Belvane - Alarm Activated"
                                         << "Belvane - Alarm Activated" << 25;
    QTest::newRow("empty text is just the NUL") << "" << "" << 0;
    QTest::newRow("63 characters still fit with the NUL") << s63 << s63 << 63;
    QTest::newRow("64 characters lose the NUL") << s64 << s64 << -1;
    QTest::newRow("longer text is cut at 64") << s70 << QString(64, QLatin1Char('c')) << -1;
    // Length is counted in UTF-8 bytes, not characters. Ten characters that include two two-byte
    // letters put the NUL at byte 12.
    QTest::newRow("accented letters stay, two bytes each") << QString::fromUtf8("Réveil à 8")
                                                           << QString::fromUtf8("Réveil à 8") << 12;
    QTest::newRow("any language's letters stay") << QString::fromUtf8("Belvane - アラーム オン")
                                                  << QString::fromUtf8("Belvane - アラーム オン") << 29;
    // A character is never split. 63 ASCII bytes plus a two-byte letter would need 65, so the
    // letter is dropped and the NUL lands at 63. With 62 bytes and a three-byte character, the NUL
    // lands at 62.
    QTest::newRow("a character that does not fit whole is left out")
        << QString(63, QLatin1Char('a')) + QString::fromUtf8("é") << QString(63, QLatin1Char('a')) << 63;
    QTest::newRow("a cut inside a three-byte character")
        << QString(62, QLatin1Char('a')) + QString::fromUtf8("☀") << QString(62, QLatin1Char('a')) << 62;
}

void tst_TrayIcon::tipField()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, nulAt);

    std::array<char, TrayTipLength> field;
    // The field is first filled with x, so the test can see that every byte after the NUL is
    // overwritten with a space and none is left over.
    field.fill('x');
    writeTrayTip(field, text);
    QCOMPARE(trayTipText(field), shown);
    // The first NUL's offset, or -1 when the text filled every byte.
    const auto nul = std::find(field.begin(), field.end(), '\0');
    QCOMPARE(nul == field.end() ? -1 : int(nul - field.begin()), nulAt);
    if (nulAt >= 0) {
        for (auto it = nul + 1; it != field.end(); ++it)
            QCOMPARE(*it, ' ');
    }
}

void tst_TrayIcon::addFillsTheWholeRecord()
{
    RecordingHost host;
    TrayIcon tray(&host);

    const QIcon icon = colouredIcon(Qt::red);
    tray.AddTrayIcon(icon);

    // AddTrayIcon sends exactly one Add record, carrying id 100, the given icon and the default
    // tip.
    QCOMPARE(host.sent.size(), std::size_t(1));
    const auto &s = host.sent.front();
    QCOMPARE(s.command, TrayCommand::Add);
    QCOMPARE(s.data.uID, quint32(100));
    QCOMPARE(s.data.hIcon.cacheKey(), icon.cacheKey());
    QCOMPARE(trayTipText(s.data.szTip), QStringLiteral("Belvane"));
}

void tst_TrayIcon::everySendCarriesIconAndTip()
{
    RecordingHost host;
    TrayIcon tray(&host);
    const QIcon first = colouredIcon(Qt::red);
    const QIcon second = colouredIcon(Qt::blue);
    tray.AddTrayIcon(first);

    // Each change resends the whole record. Setting the tip keeps the current icon and setting the
    // icon keeps the current tip, as the expected table shows row by row.
    tray.SetTrayTip(QString::fromLatin1(TipAlarmOn));
    tray.SetTrayIcon(second);
    tray.SetTrayTip(QString::fromLatin1(TipAlarmActivated));
    tray.SetTrayIconAndTip(first, QString::fromLatin1(TipAlarmOn));
    // The Delete record still carries the last icon and the last tip.
    tray.RemoveTrayIcon();

    QCOMPARE(host.sent.size(), std::size_t(6));
    struct Expect
    {
        TrayCommand command;
        qint64 icon;
        const char *tip;
    };
    const Expect expected[] = {
        {TrayCommand::Add, first.cacheKey(), TipProgram},
        {TrayCommand::Modify, first.cacheKey(), TipAlarmOn},
        {TrayCommand::Modify, second.cacheKey(), TipAlarmOn},
        {TrayCommand::Modify, second.cacheKey(), TipAlarmActivated},
        {TrayCommand::Modify, first.cacheKey(), TipAlarmOn},
        {TrayCommand::Delete, first.cacheKey(), TipAlarmOn},
    };
    for (std::size_t i = 0; i < host.sent.size(); ++i) {
        QCOMPARE(host.sent[i].command, expected[i].command);
        QCOMPARE(host.sent[i].data.hIcon.cacheKey(), expected[i].icon);
        QCOMPARE(trayTipText(host.sent[i].data.szTip), QString::fromLatin1(expected[i].tip));
        // The id never changes between sends.
        QCOMPARE(host.sent[i].data.uID, TrayIconId);
    }
}

void tst_TrayIcon::withoutHostNothingIsSent()
{
    // A desktop without a notification area: the program goes on as if the icon were
    // there, and knows it is not.
    TrayIcon tray;
    tray.AddTrayIcon(colouredIcon(Qt::red));
    tray.SetTrayTip(QString::fromLatin1(TipAlarmOff));
    // With no host, available() is false, yet tip() still returns the last tip that was set.
    QVERIFY(!tray.available());
    QCOMPARE(tray.tip(), QString::fromLatin1(TipAlarmOff));
}

QTEST_MAIN(tst_TrayIcon)
#include "tst_trayicon.moc"
