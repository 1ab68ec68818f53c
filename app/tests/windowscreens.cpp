// Opens every window of the program as a user meets it - the main window after start-up,
// the alarm window, the five pages of the settings dialog, both about boxes and the exit
// question - takes a picture of each from the screen (window-manager frame included), and
// checks that every label, status panel, button, tab and time field shows its whole text
// and that every window lies inside the screen's available area.
//
//   belvane_windowscreens <output folder> [--font-points <size>]
//
// Run it on a real X server with a window manager, under the locale and scale to be
// checked (LC_ALL, QT_SCALE_FACTOR). --font-points sets the application font's size as a
// desktop's font setting would. Prints one line per fault; the exit
// code is 1 when there was any.
#include "program/translations.h"
#include "settings/alarmsettings.h"
#include "windows/frmabout.h"
#include "windows/frmdisplayalarmmessage.h"
#include "windows/frmmain.h"
#include "windows/frmsettings.h"
#include "settings/programsettings.h"
#include "sound/soundplayer.h"
#include "tray/trayicon.h"
#include "windows/qtmessageboxes.h"
#include "textfit.h"

#include <quartzel/clock.h>
#include <quartzel/frmabout.h>
#include <quartzel/quartzel.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

using namespace belvane;

namespace {

QTextStream &log()
{
    static QTextStream s(stdout);
    return s;
}

int g_faults = 0;
QDir g_out;

// Waits until the window manager has shown the window, then until its first paints have
// reached the X server: sync() delivers what is pending (layouts, paints, the backing
// store's flush), waits for the server to have handled every request, and delivers what
// that brought (the window manager's configure and focus events, and their repaints).
void settle(QWidget *w)
{
    if (w->windowHandle())
        (void)QTest::qWaitForWindowExposed(w->windowHandle(), 3000);
    for (int i = 0; i < 2; ++i)
        QGuiApplication::sync();
}

// The frame extents the window manager has put on the window (_NET_FRAME_EXTENTS: left,
// right, top, bottom, in device pixels), read from the X server itself; empty margins while
// it has put none. Qt's own frame geometry is no use here: it works the frame out from the
// window's parent when the window is configured and keeps that, and a window manager that
// reparents into a frame still 1x1 and sizes the frame afterwards leaves it wrong for good.
QMargins frameExtents(QWidget *w)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !w->windowHandle())
        return {};
    xcb_connection_t *c = x11->connection();
    static const QByteArray name("_NET_FRAME_EXTENTS");
    const auto atom = std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)>(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, true, name.size(), name.constData()), nullptr), &free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return {};
    const auto reply = std::unique_ptr<xcb_get_property_reply_t, decltype(&free)>(
        xcb_get_property_reply(c,
                               xcb_get_property(c, false, xcb_window_t(w->windowHandle()->winId()),
                                                atom->atom, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &free);
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 || reply->value_len != 4)
        return {};
    const auto *e = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    const qreal ratio = w->devicePixelRatioF();
    return QMargins(qRound(e[0] / ratio), qRound(e[2] / ratio), qRound(e[1] / ratio),
                    qRound(e[3] / ratio));
}

// The window's frame once the window manager has framed it: just after mapping, a dialog
// can still be without one (seen at scale 2, and for seconds on a machine at a load of 12
// and more), which is no window the user sees.
QRect settledFrame(QWidget *w, const QString &name)
{
    QRect frame;
    const auto framed = [&] {
        const QMargins extents = frameExtents(w);
        frame = w->geometry().marginsAdded(extents);
        return !extents.isNull();
    };
    if (!framed()) {
        log() << name << ": no frame yet around " << w->width() << "x" << w->height()
              << ", waiting for the window manager\n";
        if (!QTest::qWaitFor(framed, 20000)) {
            log() << "FAULT " << name << ": no frame around " << w->width() << "x" << w->height()
                  << " after 20 s\n";
            ++g_faults;
        }
    }
    return frame;
}

void capture(QWidget *w, const QString &name)
{
    settle(w);
    QScreen *screen = w->screen();
    const QRect frame = settledFrame(w, name);
    QPixmap shot;
    for (int attempt = 0; attempt < 20 && shot.isNull(); ++attempt) {
        if (attempt > 0)
            QTest::qWait(100);
        shot = screen->grabWindow(0, frame.x() - screen->geometry().x(),
                                  frame.y() - screen->geometry().y(), frame.width(), frame.height());
    }
    const QString file = g_out.absoluteFilePath(name + QStringLiteral(".png"));
    if (!shot.save(file)) {
        log() << "FAULT " << name << ": picture not saved to " << file << "\n";
        ++g_faults;
    }
    for (const QString &fault : testing::clippedTexts(w)) {
        log() << "FAULT " << name << ": clipped " << fault << "\n";
        ++g_faults;
    }
    // The window manager draws the caption in the title bar, beside its buttons (openbox:
    // icon, iconify, maximise, close, each about as wide as the bar is high, and margins:
    // measured, six bar heights in all).
    const int titleBar = frame.height() - w->geometry().height();
    if (titleBar > 0) {
        QFont bold = w->font();
        bold.setBold(true);
        const int need = QFontMetrics(bold).horizontalAdvance(w->windowTitle()) + 6 * titleBar;
        if (need > frame.width()) {
            log() << "FAULT " << name << ": title '" << w->windowTitle() << "' needs about "
                  << need << " px, the frame is " << frame.width() << "\n";
            ++g_faults;
        }
    }
    const QRect available = screen->availableGeometry();
    if (!available.contains(frame)) {
        log() << "FAULT " << name << ": window " << frame.width() << "x" << frame.height() << "+"
              << frame.x() << "+" << frame.y() << " leaves the available screen "
              << available.width() << "x" << available.height() << "+" << available.x() << "+"
              << available.y() << "\n";
        ++g_faults;
    }
    log() << name << ": " << w->width() << "x" << w->height() << " -> " << file << "\n";
    log().flush();
}

// Runs a modal window's own loop and takes its picture from inside it.
template<typename Show, typename Find>
void captureModal(const QString &name, Show &&show, Find &&find)
{
    QTimer::singleShot(0, [&] {
        QWidget *w = nullptr;
        // The window is found once it is shown and its native window exposed.
        const bool shown = QTest::qWaitFor([&] {
            w = find();
            return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
        }, 5000);
        if (!shown) {
            log() << "FAULT " << name << ": window did not open\n";
            ++g_faults;
            if (w)
                w->close();
            return;
        }
        capture(w, name);
        w->close();
    });
    show();
}

// The read-out on the screen: at the whole multiple of its pixels nearest the scale (never
// below 1), and crisp - every device pixel one of the read-out's own colours, none blended.
void checkReadOut(quartzel::Quartzel *clock)
{
    QTest::qWait(600); // a tick, so that the digits are drawn
    const QImage surface = clock->surface();
    QScreen *screen = clock->screen();
    // Relative to its own window, whose origin lies on a whole device pixel at any scale.
    const QPoint at = clock->mapTo(clock->window(), QPoint());
    const QImage shot = screen->grabWindow(clock->window()->winId(), at.x(), at.y(), clock->width(), clock->height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    shot.save(g_out.absoluteFilePath(QStringLiteral("readout.png")));
    const qreal dpr = clock->devicePixelRatioF();
    const int factor = std::max(1, int(std::floor(dpr + 0.5)));
    if (shot.width() < surface.width() * factor || shot.height() < surface.height() * factor) {
        log() << "FAULT read-out: " << shot.width() << "x" << shot.height() << " device pixels at scale " << dpr
              << ", expected at least " << surface.width() * factor << "x" << surface.height() * factor << "\n";
        ++g_faults;
    }
    QSet<QRgb> colours;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            colours.insert(surface.pixel(x, y) | 0xff000000u);
    int blended = 0;
    for (int y = 0; y < surface.height() * factor && y < shot.height(); ++y)
        for (int x = 0; x < surface.width() * factor && x < shot.width(); ++x)
            if (!colours.contains(shot.pixel(x, y) | 0xff000000u))
                ++blended;
    if (blended > 0) {
        log() << "FAULT read-out: " << blended << " device pixels of colours the read-out does not have (blurred)\n";
        ++g_faults;
    }
    log() << "read-out: " << surface.width() << "x" << surface.height() << " pixels drawn " << factor
          << " to 1 at scale " << dpr << "\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The windows in the locale's language, as the program shows them.
    installTranslations();
    if (argc != 2 && !(argc == 4 && qstrcmp(argv[2], "--font-points") == 0)) {
        QTextStream(stderr) << "usage: belvane_windowscreens <output folder> [--font-points <size>]\n";
        return 2;
    }
    if (argc == 4) {
        QFont font = QApplication::font();
        font.setPointSizeF(QString::fromLatin1(argv[3]).toDouble());
        QApplication::setFont(font);
    }
    g_out = QDir(QString::fromLocal8Bit(argv[1]));
    g_out.mkpath(QStringLiteral("."));
    log() << "locale " << QLocale::system().name() << ", scale " << app.devicePixelRatio()
          << ", style " << app.style()->name() << ", font " << app.font().toString() << " ("
          << QFontMetrics(app.font()).height() << " px a line)\n";

    // A Wednesday in September: among the longest long dates of the year in most languages.
    // Not at the default alarm's second, so that no alarm window covers the main window.
    quartzel::ManualClock clock(QDateTime(QDate(2026, 9, 30), QTime(9, 41, 0)));
    quartzel::ScopedClockSource clockSource(&clock);
    QtMessageBoxes boxes;
    setMessageBoxes(&boxes);

    ProgramSettings settings;
    TrayIcon tray;
    SoundPlayer player;
    frmMain main(settings, tray, player);
    main.load();
    capture(&main, QStringLiteral("mainwindow"));
    checkReadOut(main.clock());

    AlarmSettings withChime = settings.Settings();
    withChime.HourSound = QStringLiteral("/usr/share/sounds/belvane/hour-chime.wav");
    settings.setSettings(withChime);
    captureModal(
        QStringLiteral("alarmwindow"),
        [&] {
            main.alarmWindow()->showAlarm(QDateTime());
            if (!QTest::qWaitFor([&] { return !main.alarmWindow()->isVisible(); }, 10000)) {
                log() << "FAULT alarmwindow: still open\n";
                ++g_faults;
            }
        },
        [&]() -> QWidget * { return main.alarmWindow(); });

    for (int page = 0; page < 5; ++page) {
        frmSettings dialog(settings, player, 0, &main);
        dialog.TabStrip1->setCurrentIndex(page);
        captureModal(QStringLiteral("settings-page%1").arg(page + 1), [&] { dialog.exec(); },
                     [&]() -> QWidget * { return &dialog; });
    }

    {
        frmAbout about(&main);
        captureModal(QStringLiteral("about"), [&] { about.exec(); },
                     [&]() -> QWidget * { return &about; });
    }
    {
        quartzel::frmAbout about(&main);
        captureModal(QStringLiteral("about-quartzel"), [&] { about.exec(); },
                     [&]() -> QWidget * { return &about; });
    }

    captureModal(
        QStringLiteral("exit-question"),
        [&] { boxes.question(QStringLiteral("Settings Changed"), QStringLiteral("Save Alarm Settings ?")); },
        []() -> QWidget * {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<QMessageBox *>(w) && w->isVisible())
                    return w;
            return nullptr;
        });

    setMessageBoxes(nullptr);
    main.hide();
    log() << (g_faults ? "FAIL " : "PASS ") << g_faults << " faults\n";
    return g_faults ? 1 : 0;
}
