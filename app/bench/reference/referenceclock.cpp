// The smallest honest Qt 6 program that does what Belvane's main window does at idle:
// an hh:mm:ss seven-segment clock repainted on a 500 ms timer, a three-panel status bar
// and a tray icon. It is the yardstick for start-up time, memory and idle cost.
#include <QApplication>
#include <QLabel>
#include <QLCDNumber>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTime>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Reference Clock"));
    auto *lcd = new QLCDNumber(8, &window);
    window.setCentralWidget(lcd);
    for (const char *text : {"Alarm Enabled", "08:00:00 AM", "Alarm Nonsilent"})
        window.statusBar()->addPermanentWidget(new QLabel(QLatin1String(text)), 1);
    window.resize(314, 149);

    QPixmap picture(22, 22);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::red);
        p.drawEllipse(2, 2, 18, 18);
    }
    QSystemTrayIcon tray{QIcon(picture)};
    tray.setToolTip(QStringLiteral("Reference Clock"));
    tray.show();

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(500);
    auto tick = [lcd] {
        lcd->display(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
        lcd->repaint();
    };
    QObject::connect(&timer, &QTimer::timeout, tick);
    tick();
    timer.start();

    window.show();
    return app.exec();
}
