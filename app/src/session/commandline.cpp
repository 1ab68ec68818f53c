/*
 * Parses the program's own options and turns each command into one blocking call on the running
 * instance's bus interface, then maps the reply back into a message and an exit status.
 * runCommandLine is the whole path for a command-line start. First, withoutQtOptions strips the
 * toolkit's options and parseCommandLine yields at most one RemoteCommand. Then runRemoteCommand
 * checks that the service name is owned, sends the call through call() and reads the reply with
 * firstBool. showRunningInstance reuses the same path when a second plain start finds the program
 * already running.
 */
#include "commandline.h"

#include "belvaneservice.h"
#include "instancelock.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariant>

#include <cstdio>

namespace belvane {

namespace {

// A running program answers at once; one that hangs must not hang its caller for the
// bus's default 25 seconds.
constexpr int CallTimeoutMs = 5000;

// One entry per remote command: the long option name and its untranslated help text, which is
// translated when the parser is built.
struct Option
{
    RemoteCommand command;
    const char *name;
    const char *description;
};

// The options appear in the help in this order; setting any two of them together is rejected.
constexpr Option Options[] = {
    {RemoteCommand::Show, "show", QT_TRANSLATE_NOOP("belvane::CommandLine", "Show the running Belvane's window.")},
    {RemoteCommand::Stop, "stop",
     QT_TRANSLATE_NOOP("belvane::CommandLine", "Stop the alarm that is going off, as its Ok button does.")},
    {RemoteCommand::Snooze, "snooze",
     QT_TRANSLATE_NOOP("belvane::CommandLine",
                       "Snooze the alarm that is going off for 5 minutes, as its Sleep button does.")},
    {RemoteCommand::EnableAlarm, "enable-alarm", QT_TRANSLATE_NOOP("belvane::CommandLine", "Switch the alarm on.")},
    {RemoteCommand::DisableAlarm, "disable-alarm",
     QT_TRANSLATE_NOOP("belvane::CommandLine", "Switch the alarm off.")},
    {RemoteCommand::Status, "status",
     QT_TRANSLATE_NOOP("belvane::CommandLine", "Print whether the alarm is on and its time.")},
};

// Texts marked where they are written (QT_TRANSLATE_NOOP), in the user's language.
QString translated(const char *text) { return QCoreApplication::translate("belvane::CommandLine", text); }

QString notRunning() { return QCoreApplication::translate("belvane::CommandLine", "Belvane is not running"); }
QString notRaised()
{
    return QCoreApplication::translate("belvane::CommandLine",
                                       "Belvane shown, but it could not be raised: the desktop gave no "
                                       "activation token");
}
QString notReachable()
{
    return QCoreApplication::translate("belvane::CommandLine",
                                       "Belvane is running, but no session bus can be reached to talk to it");
}

} // namespace

bool isInstanceRunning(const QDBusConnection &bus)
{
    if (!bus.isConnected())
        return false;
    // The bus daemon is asked whether anyone owns the name; a failed query counts as not running.
    const auto reply = bus.interface()->isServiceRegistered(QLatin1String(ServiceName));
    return reply.isValid() && reply.value();
}

namespace {

QDBusMessage call(const QDBusConnection &bus, const char *method,
                  const QVariantList &arguments = {})
{
    // Addressed by the same name, path and interface that BelvaneService exports.
    QDBusMessage message = QDBusMessage::createMethodCall(
        QLatin1String(ServiceName), QLatin1String(ServicePath), QLatin1String(ServiceInterface),
        QLatin1String(method));
    message.setArguments(arguments);
    // Blocks the calling thread for up to CallTimeoutMs; a timeout comes back as an error message,
    // not as a reply.
    return bus.call(message, QDBus::Block, CallTimeoutMs);
}

bool firstBool(const QDBusMessage &reply)
{
    // A reply with no arguments, as from a method that returns nothing, reads as false.
    return !reply.arguments().isEmpty() && reply.arguments().constFirst().toBool();
}

} // namespace

bool isCommandLineCall(const QStringList &arguments)
{
    // Anything left beyond the program's own name, once toolkit options are gone, makes this a
    // command-line call; for example "belvane -platform xcb" alone is not one.
    return withoutQtOptions(arguments).size() > 1;
}

QStringList withoutQtOptions(const QStringList &arguments)
{
    // The options every Qt program with a window takes, with or without a value.
    static const QStringList withValue = {
        QStringLiteral("platform"), QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"), QStringLiteral("display"), QStringLiteral("geometry"),
        QStringLiteral("title"), QStringLiteral("name"), QStringLiteral("style"),
        QStringLiteral("stylesheet"), QStringLiteral("session")};
    static const QStringList alone = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                      QStringLiteral("nograb"), QStringLiteral("dograb"),
                                      QStringLiteral("sync"), QStringLiteral("qmljsdebugger")};
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        // Index 0 is the program name and is always kept; options with two dashes belong to the
        // program and pass through untouched.
        if (i > 0 && a.startsWith(QLatin1Char('-')) && !a.startsWith(QLatin1String("--"))) {
            // The name is taken from before any '=', so "-style=Fusion" and "-style Fusion" are
            // both recognised.
            const QString name = a.mid(1).section(QLatin1Char('='), 0, 0);
            if (alone.contains(name))
                continue;
            if (withValue.contains(name)) {
                // Without '=', the value is the next argument, which is skipped as well:
                // {"belvane", "-platform", "xcb", "--stop"} leaves {"belvane", "--stop"}.
                if (!a.contains(QLatin1Char('=')))
                    ++i;
                continue;
            }
        }
        kept << a;
    }
    return kept;
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("belvane::CommandLine",
        "Belvane alarm clock. Without options it starts, or shows the Belvane that already "
        "runs; the options talk to the running one and end.\n"
        "Exit status: 0 done, 1 Belvane is not running, 2 wrong options, "
        "3 no alarm is going off, 4 shown but not raised (no activation token)."));
    // Not addHelpOption(): its --help-all would list Qt's own options, which a program
    // that only talks to the running one does not read.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("belvane::CommandLine", "Print these options and end."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("belvane::CommandLine", "Print the version and end."));
    parser.addOption(help);
    parser.addOption(version);
    for (const Option &o : Options)
        parser.addOption(QCommandLineOption(QLatin1String(o.name), translated(o.description)));

    CommandLine result;
    // Taken before parsing, so the usage can accompany an error as well as answer --help.
    result.helpText = parser.helpText();
    // The parser gets the list without toolkit options, so those never show up as unknown options.
    if (!parser.parse(withoutQtOptions(arguments))) {
        result.error = parser.errorText();
        return result;
    }
    // Help and version are recorded even when a command is also given; runCommandLine acts on them
    // before the command.
    result.help = parser.isSet(help);
    result.version = parser.isSet(version);
    // Only the first stray argument is named in the error.
    if (!parser.positionalArguments().isEmpty()) {
        result.error = QCoreApplication::translate("belvane::CommandLine", "Unexpected argument '%1'").arg(parser.positionalArguments().constFirst());
        return result;
    }
    for (const Option &o : Options) {
        if (!parser.isSet(QLatin1String(o.name)))
            continue;
        // A second set option ends parsing with an error, so result.command holds exactly one
        // command or None.
        if (result.command != RemoteCommand::None) {
            result.error = QCoreApplication::translate("belvane::CommandLine", "Give one command at a time");
            return result;
        }
        result.command = o.command;
    }
    return result;
}

QString activationTokenFromEnvironment()
{
    const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    // The Wayland token wins. The X startup id is used only when that token is unset or empty, and
    // when both are missing the token is empty.
    return token.isEmpty() ? qEnvironmentVariable("DESKTOP_STARTUP_ID") : token;
}

CommandOutcome runRemoteCommand(RemoteCommand command, const QDBusConnection &bus,
                                const QString &activationToken, const QString &instanceLock)
{
    // No command means nothing to run; an empty outcome is returned without touching the bus.
    if (command == RemoteCommand::None)
        return {};
    // Without a bus nothing can be asked; the lock still tells whether a Belvane runs.
    if (!bus.isConnected())
        return {ExitNotRunning, InstanceLock::isHeld(instanceLock) ? notReachable() : notRunning()};
    // When the bus is connected but no one owns the name, no instance is running; the lock is not
    // consulted here.
    if (!isInstanceRunning(bus))
        return {ExitNotRunning, notRunning()};

    QDBusMessage reply;
    switch (command) {
    case RemoteCommand::None:
        break;
    case RemoteCommand::Show:
        // The show command goes through Activate so that the caller's token can raise the window;
        // the service's plain Show is not used.
        reply = call(bus, "Activate", {activationToken});
        break;
    case RemoteCommand::Stop:
        reply = call(bus, "StopAlarm");
        break;
    case RemoteCommand::Snooze:
        reply = call(bus, "Snooze");
        break;
    case RemoteCommand::EnableAlarm:
    case RemoteCommand::DisableAlarm:
        reply = call(bus, "SetAlarmEnabled", {command == RemoteCommand::EnableAlarm});
        break;
    case RemoteCommand::Status:
        reply = call(bus, "AlarmEnabled");
        break;
    }
    // An error reply or a timeout reports not running; this includes a service that vanished
    // between the ownership check and the call.
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {ExitNotRunning, QCoreApplication::translate("belvane::CommandLine", "Belvane did not answer: %1").arg(reply.errorMessage())};

    switch (command) {
    case RemoteCommand::None:
        break;
    case RemoteCommand::Show:
        // False from Activate means the window was shown but not raised, which has its own exit
        // status.
        return firstBool(reply) ? CommandOutcome{ExitDone, QCoreApplication::translate("belvane::CommandLine", "Belvane shown")}
                                : CommandOutcome{ExitNotRaised, notRaised()};
    case RemoteCommand::Stop:
        return firstBool(reply) ? CommandOutcome{ExitDone, QCoreApplication::translate("belvane::CommandLine", "Alarm stopped")}
                                : CommandOutcome{ExitNoAlarm, QCoreApplication::translate("belvane::CommandLine", "No alarm is going off")};
    case RemoteCommand::Snooze:
        return firstBool(reply)
                   ? CommandOutcome{ExitDone, QCoreApplication::translate("belvane::CommandLine", "Alarm put off for 5 minutes")}
                   : CommandOutcome{ExitNoAlarm, QCoreApplication::translate("belvane::CommandLine", "No alarm is going off")};
    // The reply of SetAlarmEnabled carries nothing, so any reply counts as done.
    case RemoteCommand::EnableAlarm:
        return {ExitDone, QCoreApplication::translate("belvane::CommandLine", "Alarm Enabled")};
    case RemoteCommand::DisableAlarm:
        return {ExitDone, QCoreApplication::translate("belvane::CommandLine", "Alarm Disabled")};
    case RemoteCommand::Status: {
        const bool on = firstBool(reply);
        // Status needs a second call; for example, an enabled alarm at 08:00:00 AM prints "Alarm
        // Enabled, 08:00:00 AM".
        const QDBusMessage time = call(bus, "AlarmTime");
        // A reply with no arguments here is treated as no answer rather than as an empty time.
        if (time.type() != QDBusMessage::ReplyMessage || time.arguments().isEmpty())
            return {ExitNotRunning, QCoreApplication::translate("belvane::CommandLine", "Belvane did not answer: %1").arg(time.errorMessage())};
        return {ExitDone, QStringLiteral("%1, %2")
                              .arg(on ? QCoreApplication::translate("belvane::CommandLine", "Alarm Enabled") : QCoreApplication::translate("belvane::CommandLine", "Alarm Disabled"),
                                   time.arguments().constFirst().toString())};
    }
    }
    return {};
}

int runCommandLine(const QStringList &arguments, const QString &activationToken)
{
    const CommandLine parsed = parseCommandLine(arguments);
    const auto print = [](FILE *to, const QString &text) {
        // A text that already ends in a newline is printed as it is; otherwise a newline is added.
        std::fputs(qPrintable(text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n')), to);
    };
    // A parse error prints the error and the usage to stderr and never reaches the bus.
    if (!parsed.error.isEmpty()) {
        print(stderr, parsed.error);
        print(stderr, parsed.helpText);
        return ExitUsage;
    }
    if (parsed.help) {
        print(stdout, parsed.helpText);
        return ExitDone;
    }
    if (parsed.version) {
        print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ')
                          + QCoreApplication::applicationVersion());
        return ExitDone;
    }
    const CommandOutcome outcome =
        runRemoteCommand(parsed.command, QDBusConnection::sessionBus(), activationToken);
    // Only a done outcome goes to stdout; every failure message goes to stderr, and an empty
    // message prints nothing.
    if (!outcome.message.isEmpty())
        print(outcome.exitStatus == ExitDone ? stdout : stderr, outcome.message);
    return outcome.exitStatus;
}

CommandOutcome showRunningInstance(const QDBusConnection &bus, const QString &activationToken)
{
    // A second plain start takes the same path as --show and gets the same exit statuses.
    return runRemoteCommand(RemoteCommand::Show, bus, activationToken);
}

} // namespace belvane
