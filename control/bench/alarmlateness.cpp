// How late AlarmTriggered comes in a bare program: a window with one Quartzel control,
// made at a random moment within a second, its alarm set three seconds ahead. Measured
// from the start of the alarm's second by the wall clock to the signal, --runs times (10
// by default), each with a fresh control; prints every run and the median.
//
//   QT_QPA_PLATFORM=offscreen <build>/control/bench/alarm_lateness [--runs N]

#include <quartzel/enums.h>
#include <quartzel/quartzel.h>

#include <QApplication>
#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int runs = 10;
    const QStringList args = QCoreApplication::arguments();
    if (const qsizetype i = args.indexOf(QStringLiteral("--runs")); i >= 0 && i + 1 < args.size())
        runs = std::max(1, args.at(i + 1).toInt());

    std::mt19937 rng(std::random_device{}());
    std::vector<qint64> lateMs;
    std::unique_ptr<QWidget> window;
    QDateTime due;

    std::function<void()> startRun = [&] {
        window = std::make_unique<QWidget>();
        auto *clock = new quartzel::Quartzel(window.get());
        const QDateTime now = QDateTime::currentDateTime();
        due = now.addSecs(3).addMSecs(-now.time().msec());
        clock->setAlarmTime(due.time().toString(QStringLiteral("HH:mm:ss")));
        clock->setAlarmEnabled(quartzel::FlagTrue);
        QObject::connect(clock, &quartzel::Quartzel::AlarmTriggered, clock, [&] {
            const qint64 late = due.msecsTo(QDateTime::currentDateTime());
            lateMs.push_back(late);
            std::printf("run %zu: %lld ms after the second\n", lateMs.size(), static_cast<long long>(late));
            std::fflush(stdout);
            if (int(lateMs.size()) >= runs) {
                QCoreApplication::quit();
                return;
            }
            // The next control is made at another moment within the second.
            QTimer::singleShot(std::uniform_int_distribution<int>(100, 1099)(rng), startRun);
        });
        window->show();
    };
    QTimer::singleShot(std::uniform_int_distribution<int>(0, 999)(rng), startRun);
    const int rc = QApplication::exec();
    window.reset();
    if (lateMs.empty())
        return 1;
    std::vector<qint64> sorted = lateMs;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    const double median = n % 2 ? double(sorted[n / 2]) : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
    std::printf("median of %zu: %.1f ms\n", n, median);
    return rc;
}
