#pragma once

#include <QDBusConnection>
#include <QString>
#include <QStringList>

namespace belvane {

// What the command line asks of the running program.
enum class RemoteCommand { None, Show, Stop, Snooze, EnableAlarm, DisableAlarm, Status };

// The program's exit statuses for a command given on its command line.
enum ExitStatus : int {
    ExitDone = 0,
    ExitNotRunning = 1, // no Belvane runs in this session (or it did not answer)
    ExitUsage = 2,      // an unknown option, or more than one command
    ExitNoAlarm = 3,    // --stop or --snooze while no alarm is going off
    ExitNotRaised = 4,  // the window was shown but the desktop could not be asked to raise
                        // it (Wayland, started without an activation token)
};

struct CommandLine
{
    RemoteCommand command = RemoteCommand::None;
    bool help = false;
    bool version = false;
    QString error;    // set for a usage error
    QString helpText; // the option list, for --help and after a usage error
};

// Whether the arguments hold anything beside Qt's own options: a command, help, the
// version, or something wrong. The program then talks to the running one (or reports the
// usage error) and ends, without a display. Qt's options alone (-platform xcb, -display
// :0, ...) start the program, as no arguments do.
bool isCommandLineCall(const QStringList &arguments);
// The arguments without Qt's own options and their values.
QStringList withoutQtOptions(const QStringList &arguments);

// Reads the program's arguments (the first is the program itself). Without options the
// program starts, or shows the one that runs already.
CommandLine parseCommandLine(const QStringList &arguments);

struct CommandOutcome
{
    int exitStatus = ExitDone;
    // One line for the user: standard output when the status is ExitDone, standard error
    // otherwise.
    QString message;
};

// Sends the command to the Belvane that owns the service name on the bus. A show passes
// activationToken on, for the running program to raise its window with. Without a
// connected bus it ends at once with ExitNotRunning, saying whether a Belvane holds the
// instance lock at instanceLock (InstanceLock::defaultPath() when empty).
CommandOutcome runRemoteCommand(RemoteCommand command, const QDBusConnection &bus,
                                const QString &activationToken = QString(),
                                const QString &instanceLock = QString());

// The token this program's launcher gave it for raising a window: XDG_ACTIVATION_TOKEN
// (Wayland), else DESKTOP_STARTUP_ID (X startup notification); empty when there is none.
// Read before the application object is made, which takes the startup id for itself.
QString activationTokenFromEnvironment();

// The program started with arguments: the command sent to the running program, its
// outcome printed (help, version and usage errors too). Returns the exit status. Needs a
// QCoreApplication, not a display, so it works from a terminal without one.
int runCommandLine(const QStringList &arguments, const QString &activationToken);

// Whether a Belvane owns the service name on the bus.
bool isInstanceRunning(const QDBusConnection &bus);

// A plain second start: asks the running program to show its window, raised with the
// token. Ends in ExitNotRunning when none runs (or it did not answer).
CommandOutcome showRunningInstance(const QDBusConnection &bus, const QString &activationToken);

} // namespace belvane
