// Shows Main.qml: the Quartzel clock, an alarm time to type and a switch for the alarm.
// An argument sets the alarm time ("quartzel-quick-example 6:45").
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
#ifdef QUARTZEL_QML_BUILD_DIR
    engine.addImportPath(QStringLiteral(QUARTZEL_QML_BUILD_DIR));
#endif
    if (argc > 1)
        engine.setInitialProperties({{QStringLiteral("alarmTime"), QString::fromLocal8Bit(argv[1])}});
    engine.load(QUrl(QStringLiteral("qrc:/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
