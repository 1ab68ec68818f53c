<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>belvane::CommandLine</name>
    <message>
        <source>Belvane is already running but does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belvane is already running; without a session bus it cannot be asked to show its window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belvane is not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belvane shown, but it could not be raised: the desktop gave no activation token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belvane is running, but no session bus can be reached to talk to it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print these options and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the version and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give one command at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belvane did not answer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belvane shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No alarm is going off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm put off for 5 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the running Belvane&apos;s window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the alarm that is going off, as its Ok button does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze the alarm that is going off for 5 minutes, as its Sleep button does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the alarm on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the alarm off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print whether the alarm is on and its time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belvane alarm clock. Without options it starts, or shows the Belvane that already runs; the options talk to the running one and end.
Exit status: 0 done, 1 Belvane is not running, 2 wrong options, 3 no alarm is going off, 4 shown but not raised (no activation token).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>belvane::DesktopNotifications</name>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The notification&apos;s buttons, as the alarm window&apos;s Ok and Sleep</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>belvane::DesktopSession</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Late by %1</source>
        <extracomment>How late the alarm went off; %1 is &quot;4 minutes 10 seconds&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed alarm at %1</source>
        <extracomment>The notification&apos;s title; %1 is the alarm&apos;s time of day</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm at %1</source>
        <extracomment>The notification&apos;s title; %1 is the alarm&apos;s time of day</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belvane keeps running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It rings at %1. Start Belvane again to show its window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer was asleep or busy when the alarm was due.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>belvane::HelpViewer</name>
    <message>
        <source>Belvane Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help has no topic numbered %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help page %1 cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help cannot be found: the folder %1 is missing. Installing Belvane again puts it back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>belvane::SettingsStore</name>
    <message>
        <source>File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings imported from Belvane.ini.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings imported from Belvane.ini; the previous settings are kept in &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>belvane::TrayIcon</name>
    <message>
        <source>Belvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belvane - Alarm On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belvane - Alarm Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belvane - Alarm Activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belvane - Sleep Activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belvane - Alarm Ignored</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>belvane::frmAbout</name>
    <message>
        <source>About Belvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By</source>
        <extracomment>The about box&apos;s line above the maker&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>belvane::frmDisplayAlarmMessage</name>
    <message>
        <source>Alarm Activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleeping for 5 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Alarm Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close This Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>Puts the alarm off for five minutes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>belvane::frmMain</name>
    <message>
        <source>No Sound Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Time/Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help &amp;Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Enabled/Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Silent/Nonsilent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Silent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Nonsilent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm &amp;Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Belvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Quartzel Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Time Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound server can be reached: alarms and chimes cannot be heard until it is back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No wake for the alarm: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disable Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enable Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm &amp;Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Alarm Settings ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>belvane::frmSettings</name>
    <message>
        <source>Alarm Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm &amp; Program Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The dialog&apos;s button that keeps the changes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept Changes and Close This Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Changes and Close This Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time alarm sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm &amp;Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm is enabled or disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm S&amp;ilent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm plays sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;unday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm active Sundays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mo&amp;nday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm active Mondays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tues&amp;day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm active Tuesdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm active Wednesdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm active Fridays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm active Saturdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for wave file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message to display with alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of times to play alarm sound (1-10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase/drease Alarm Loop (1-10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 Hour Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 hour clock display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 Hour Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 hour clock display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short date display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long date display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Belvane at &amp;login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Belvane when you log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wake the computer for the &amp;alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wake the computer from sleep a minute before the alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play no sound at the full hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Hour Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play no sound at the half hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <extracomment>Beside the wake option; %1 is the system&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound server can be reached, so no sound can be heard now.
The alarm window still opens on time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound file is chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: it is missing, unreadable or not a wave file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.
The built-in bell rings instead when the alarm goes off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.
No chime will sound at the full hour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.
No chime will sound at the half hour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Files (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm &amp;Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set alarm time and the days alarm is active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Time and Day Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm &amp;Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set sound to play for alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select and Play Alarm Wave File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm &amp;Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set message to be display when alarm sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Alarm Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;General Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Other Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other sounds played by Belvane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>belvane::frmSystrayMenu</name>
    <message>
        <source>SysTray Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disable Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ensable Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
