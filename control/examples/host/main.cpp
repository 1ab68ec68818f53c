// A small host for the Quartzel control: creates it by its programmatic name, arms an
// alarm one minute ahead and logs the control's events in a list.

#include <quartzel/clock.h>
#include <quartzel/quartzel.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTime>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Quartzel host"));
    auto *layout = new QVBoxLayout(&window);

    QWidget *created = quartzel::createControl(QStringLiteral("QuartzelControl.Quartzel"), &window);
    auto *clock = qobject_cast<quartzel::Quartzel *>(created);
    if (!clock)
        return 1;
    layout->addWidget(clock);

    auto *log = new QListWidget(&window);
    layout->addWidget(log);
    const auto note = [log](const QString &what) {
        log->addItem(quartzel::currentDateTime().time().toString(QStringLiteral("HH:mm:ss ")) + what);
        log->scrollToBottom();
    };

    QObject::connect(clock, &quartzel::Quartzel::AlarmTriggered, log, [note] { note(QStringLiteral("AlarmTriggered")); });
    QObject::connect(clock, &quartzel::Quartzel::Hour, log, [note] { note(QStringLiteral("Hour")); });
    QObject::connect(clock, &quartzel::Quartzel::HalfHour, log, [note] { note(QStringLiteral("HalfHour")); });
    QObject::connect(clock, &quartzel::Quartzel::DblClick, clock, &quartzel::Quartzel::AboutBox);

    // A rejected value is announced, never thrown.
    QObject::connect(clock, &quartzel::Quartzel::errorRaised, log,
                     [note](int, const QString &, const QString &text) { note(text); });
    clock->setStyle(quartzel::ecLong);
    clock->setTimeFormat(quartzel::ecTwelveLeadZero);
    clock->setAlarmTimeOfDay(quartzel::currentDateTime().time().addSecs(60));
    clock->setAlarmEnabled(true);
    note(QStringLiteral("alarm armed for ") + clock->AlarmTime());

    // Showing the window starts the clock with the values set above.
    window.show();
    return app.exec();
}
