#include "tray/trayicon.h"

#include <QTest>

#include <vector>

using namespace belvane;

namespace {

// Records every send of the record, as the shell would receive it.
struct RecordingHost final : TrayHost
{
    struct Sent
    {
        quint32 command;
        NotifyIconData data;
    };
    std::vector<Sent> sent;
    void notifyIcon(quint32 command, const NotifyIconData &data) override
    {
        sent.push_back({command, data});
    }
    bool isAvailable() const override { return true; }
};

struct RecordingWindows final : TrayWindows
{
    QStringList calls;
    void restoreMainWindow() override { calls << "restore"; }
    void foregroundMenuWindow() override { calls << "foreground menu"; }
    void popupTrayMenu() override { calls << "popup"; }
};

template<class Seam, void (*Set)(Seam *)>
struct ScopedSeam
{
    explicit ScopedSeam(Seam *s) { Set(s); }
    ~ScopedSeam() { Set(nullptr); }
    ScopedSeam(const ScopedSeam &) = delete;
    ScopedSeam &operator=(const ScopedSeam &) = delete;
};
using ScopedHost = ScopedSeam<TrayHost, &setTrayHost>;
using ScopedWindows = ScopedSeam<TrayWindows, &setTrayWindows>;

constexpr WindowHandle MainWindow = 0x1000;

// A window's own procedure: records what reached it and answers with a marker.
struct OwnProc
{
    struct Msg
    {
        WindowHandle w;
        quint32 m;
        quintptr wp;
        qintptr lp;
    };
    std::vector<Msg> received;
    WindowProc proc()
    {
        return [this](WindowHandle w, quint32 m, quintptr wp, qintptr lp) {
            received.push_back({w, m, wp, lp});
            return qint32(4242);
        };
    }
};

// The main window registered with its own procedure and hooked, undone at scope end.
struct HookedMain
{
    explicit HookedMain(OwnProc &own)
    {
        setWindowProc(MainWindow, own.proc());
        HookedWindow = MainWindow;
        HookMainWindow();
    }
    ~HookedMain() { forgetWindow(MainWindow); }
};

QIcon colouredIcon(Qt::GlobalColor c)
{
    QPixmap p(16, 16);
    p.fill(c);
    return QIcon(p);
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
    void notifications_data();
    void notifications();
    void otherMessagesGoToThePreviousProcedure_data();
    void otherMessagesGoToThePreviousProcedure();
    void unhookRestoresTheWindowsOwnProcedure();
};

void tst_TrayIcon::tipField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("nulAt"); // -1: no NUL in the field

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
    QTest::newRow("latin-1 letters stay") << QString::fromUtf8("Réveil à 8") << QString::fromUtf8("Réveil à 8") << 10;
    QTest::newRow("outside the code page becomes ?") << QString::fromUtf8("Alarm ☀") << "Alarm ?" << 7;
}

void tst_TrayIcon::tipField()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, nulAt);

    std::array<char, TrayTipLength> field;
    field.fill('x');
    writeTrayTip(field, text);
    QCOMPARE(trayTipText(field), shown);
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
    ScopedHost guard(&host);
    TrayIcon = NotifyIconData{};

    const QIcon icon = colouredIcon(Qt::red);
    AddTrayIcon(MainWindow, icon);

    QCOMPARE(host.sent.size(), std::size_t(1));
    const auto &s = host.sent.front();
    QCOMPARE(s.command, NIM_ADD);
    QCOMPARE(s.data.cbSize, quint32(88));
    QCOMPARE(s.data.hWnd, MainWindow);
    QCOMPARE(s.data.uID, quint32(100));
    QCOMPARE(s.data.uFlags, quint32(7));
    QCOMPARE(s.data.uCallbackMessage, quint32(1124));
    QCOMPARE(s.data.hIcon.cacheKey(), icon.cacheKey());
    QCOMPARE(trayTipText(s.data.szTip), QStringLiteral("Belvane"));
}

void tst_TrayIcon::everySendCarriesIconAndTip()
{
    RecordingHost host;
    ScopedHost guard(&host);
    const QIcon first = colouredIcon(Qt::red);
    const QIcon second = colouredIcon(Qt::blue);
    AddTrayIcon(MainWindow, first);

    SetTrayTip(QString::fromLatin1(TipAlarmOn));
    SetTrayIcon(second);
    SetTrayTip(QString::fromLatin1(TipAlarmActivated));
    SetTrayIconAndTip(first, QString::fromLatin1(TipAlarmOn));
    RemoveTrayIcon();

    QCOMPARE(host.sent.size(), std::size_t(6));
    struct Expect
    {
        quint32 command;
        qint64 icon;
        const char *tip;
    };
    const Expect expected[] = {
        {NIM_ADD, first.cacheKey(), TipProgram},
        {NIM_MODIFY, first.cacheKey(), TipAlarmOn},
        {NIM_MODIFY, second.cacheKey(), TipAlarmOn},
        {NIM_MODIFY, second.cacheKey(), TipAlarmActivated},
        {NIM_MODIFY, first.cacheKey(), TipAlarmOn},
        {NIM_DELETE, first.cacheKey(), TipAlarmOn},
    };
    for (std::size_t i = 0; i < host.sent.size(); ++i) {
        QCOMPARE(host.sent[i].command, expected[i].command);
        QCOMPARE(host.sent[i].data.hIcon.cacheKey(), expected[i].icon);
        QCOMPARE(trayTipText(host.sent[i].data.szTip), QString::fromLatin1(expected[i].tip));
        QCOMPARE(host.sent[i].data.uID, TrayIconId);
    }
}

void tst_TrayIcon::notifications_data()
{
    QTest::addColumn<qlonglong>("lParam");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("left release restores") << qlonglong(514) << QStringList{"restore"};
    QTest::newRow("left double-click restores") << qlonglong(515) << QStringList{"restore"};
    QTest::newRow("right press brings the menu window forward")
        << qlonglong(516) << QStringList{"foreground menu"};
    QTest::newRow("right release pops the menu up")
        << qlonglong(517) << QStringList{"foreground menu", "popup"};
    QTest::newRow("left press is ignored") << qlonglong(513) << QStringList{};
    QTest::newRow("mouse move is ignored") << qlonglong(512) << QStringList{};
    QTest::newRow("middle release is ignored") << qlonglong(520) << QStringList{};
}

void tst_TrayIcon::notifications()
{
    QFETCH(qlonglong, lParam);
    QFETCH(QStringList, calls);

    RecordingWindows windows;
    ScopedWindows guard(&windows);
    OwnProc own;
    HookedMain hooked(own);

    QCOMPARE(sendWindowMessage(MainWindow, 1124, 100, qintptr(lParam)), 0);
    QCOMPARE(windows.calls, calls);
    QVERIFY(own.received.empty());
}

void tst_TrayIcon::otherMessagesGoToThePreviousProcedure_data()
{
    QTest::addColumn<uint>("message");
    QTest::addColumn<qulonglong>("wParam");
    QTest::addColumn<qlonglong>("lParam");

    QTest::newRow("wParam 100 with another message number") << 1125u << 100ull << 514ll;
    QTest::newRow("wParam 100 with WM_USER") << 1024u << 100ull << 514ll;
    QTest::newRow("callback number for another icon id") << 1124u << 101ull << 514ll;
    QTest::newRow("callback number with wParam 0") << 1124u << 0ull << 517ll;
    QTest::newRow("ordinary paint message") << 15u << 0ull << 0ll;
}

void tst_TrayIcon::otherMessagesGoToThePreviousProcedure()
{
    QFETCH(uint, message);
    QFETCH(qulonglong, wParam);
    QFETCH(qlonglong, lParam);

    RecordingWindows windows;
    ScopedWindows guard(&windows);
    OwnProc own;
    HookedMain hooked(own);

    QCOMPARE(sendWindowMessage(MainWindow, message, quintptr(wParam), qintptr(lParam)), 4242);
    QVERIFY(windows.calls.isEmpty());
    QCOMPARE(own.received.size(), std::size_t(1));
    QCOMPARE(own.received[0].w, MainWindow);
    QCOMPARE(own.received[0].m, quint32(message));
    QCOMPARE(own.received[0].wp, quintptr(wParam));
    QCOMPARE(own.received[0].lp, qintptr(lParam));
}

void tst_TrayIcon::unhookRestoresTheWindowsOwnProcedure()
{
    RecordingWindows windows;
    ScopedWindows guard(&windows);
    OwnProc own;
    HookedMain hooked(own);

    sendWindowMessage(MainWindow, 1124, 100, 514);
    QCOMPARE(windows.calls, QStringList{"restore"});

    UnhookMainWindow();
    QCOMPARE(sendWindowMessage(MainWindow, 1124, 100, 514), 4242);
    QCOMPARE(windows.calls, QStringList{"restore"});
    QCOMPARE(own.received.size(), std::size_t(1));
    QCOMPARE(own.received[0].m, quint32(1124));
}

QTEST_MAIN(tst_TrayIcon)
#include "tst_trayicon.moc"
