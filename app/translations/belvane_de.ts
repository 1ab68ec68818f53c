<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>belvane::CommandLine</name>
    <message>
        <source>Belvane is already running but does not answer</source>
        <translation>Belvane läuft bereits, antwortet aber nicht</translation>
    </message>
    <message>
        <source>Belvane is already running; without a session bus it cannot be asked to show its window</source>
        <translation>Belvane läuft bereits; ohne Sitzungsbus kann es nicht gebeten werden, sein Fenster zu zeigen</translation>
    </message>
    <message>
        <source>Belvane is not running</source>
        <translation>Belvane läuft nicht</translation>
    </message>
    <message>
        <source>Belvane shown, but it could not be raised: the desktop gave no activation token</source>
        <translation>Belvane gezeigt, konnte aber nicht in den Vordergrund geholt werden: die Arbeitsumgebung gab kein Aktivierungstoken</translation>
    </message>
    <message>
        <source>Belvane is running, but no session bus can be reached to talk to it</source>
        <translation>Belvane läuft, aber es ist kein Sitzungsbus erreichbar, um mit ihm zu sprechen</translation>
    </message>
    <message>
        <source>Print these options and end.</source>
        <translation>Diese Optionen ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Print the version and end.</source>
        <translation>Die Version ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>Give one command at a time</source>
        <translation>Bitte nur einen Befehl auf einmal</translation>
    </message>
    <message>
        <source>Belvane did not answer: %1</source>
        <translation>Belvane hat nicht geantwortet: %1</translation>
    </message>
    <message>
        <source>Belvane shown</source>
        <translation>Belvane gezeigt</translation>
    </message>
    <message>
        <source>Alarm stopped</source>
        <translation>Alarm beendet</translation>
    </message>
    <message>
        <source>No alarm is going off</source>
        <translation>Es läuft gerade kein Alarm</translation>
    </message>
    <message>
        <source>Alarm put off for 5 minutes</source>
        <translation>Alarm um 5 Minuten verschoben</translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation>Alarm eingeschaltet</translation>
    </message>
    <message>
        <source>Alarm Disabled</source>
        <translation>Alarm ausgeschaltet</translation>
    </message>
    <message>
        <source>Show the running Belvane&apos;s window.</source>
        <translation>Das Fenster des laufenden Belvane zeigen.</translation>
    </message>
    <message>
        <source>Stop the alarm that is going off, as its Ok button does.</source>
        <translation>Den laufenden Alarm beenden, wie es seine Schaltfläche „OK“ tut.</translation>
    </message>
    <message>
        <source>Snooze the alarm that is going off for 5 minutes, as its Sleep button does.</source>
        <translation>Den laufenden Alarm um 5 Minuten verschieben, wie es seine Schaltfläche „Schlummern“ tut.</translation>
    </message>
    <message>
        <source>Switch the alarm on.</source>
        <translation>Den Alarm einschalten.</translation>
    </message>
    <message>
        <source>Switch the alarm off.</source>
        <translation>Den Alarm ausschalten.</translation>
    </message>
    <message>
        <source>Print whether the alarm is on and its time.</source>
        <translation>Ausgeben, ob der Alarm eingeschaltet ist, und seine Uhrzeit.</translation>
    </message>
    <message>
        <source>Belvane alarm clock. Without options it starts, or shows the Belvane that already runs; the options talk to the running one and end.
Exit status: 0 done, 1 Belvane is not running, 2 wrong options, 3 no alarm is going off, 4 shown but not raised (no activation token).</source>
        <translation>Belvane-Wecker. Ohne Optionen startet er oder zeigt den bereits laufenden Belvane; die Optionen sprechen mit dem laufenden und beenden sich.
Rückgabewert: 0 erledigt, 1 Belvane läuft nicht, 2 falsche Optionen, 3 kein Alarm läuft, 4 gezeigt, aber nicht in den Vordergrund geholt (kein Aktivierungstoken).</translation>
    </message>
</context>
<context>
    <name>belvane::DesktopNotifications</name>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The notification&apos;s buttons, as the alarm window&apos;s Ok and Sleep</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Schlummern</translation>
    </message>
</context>
<context>
    <name>belvane::DesktopSession</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Late by %1</source>
        <extracomment>How late the alarm went off; %1 is &quot;4 minutes 10 seconds&quot;</extracomment>
        <translation>%1 zu spät</translation>
    </message>
    <message>
        <source>Missed alarm at %1</source>
        <extracomment>The notification&apos;s title; %1 is the alarm&apos;s time of day</extracomment>
        <translation>Verpasster Alarm um %1</translation>
    </message>
    <message>
        <source>Alarm at %1</source>
        <extracomment>The notification&apos;s title; %1 is the alarm&apos;s time of day</extracomment>
        <translation>Alarm um %1</translation>
    </message>
    <message>
        <source>Belvane keeps running</source>
        <translation>Belvane läuft weiter</translation>
    </message>
    <message>
        <source>It rings at %1. Start Belvane again to show its window.</source>
        <translation>Er klingelt um %1. Starten Sie Belvane erneut, um sein Fenster zu zeigen.</translation>
    </message>
    <message>
        <source>The computer was asleep or busy when the alarm was due.</source>
        <translation>Der Computer schlief oder war ausgelastet, als der Alarm fällig war.</translation>
    </message>
</context>
<context>
    <name>belvane::HelpViewer</name>
    <message>
        <source>Belvane Help</source>
        <translation>Belvane-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Thema nicht gefunden</translation>
    </message>
    <message>
        <source>The help has no topic numbered %1.</source>
        <translation>Die Hilfe hat kein Thema mit der Nummer %1.</translation>
    </message>
    <message>
        <source>Help not found</source>
        <translation>Hilfe nicht gefunden</translation>
    </message>
    <message>
        <source>The help page %1 cannot be found.</source>
        <translation>Die Hilfeseite %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The help cannot be found: the folder %1 is missing. Installing Belvane again puts it back.</source>
        <translation>Die Hilfe wurde nicht gefunden: der Ordner %1 fehlt. Eine erneute Installation von Belvane stellt ihn wieder her.</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The link under a report of a missing help topic to the help&apos;s contents page</extracomment>
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>belvane::SettingsStore</name>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Settings imported from Belvane.ini.</source>
        <translation>Einstellungen aus Belvane.ini übernommen.</translation>
    </message>
    <message>
        <source>Settings imported from Belvane.ini; the previous settings are kept in &quot;%1&quot;.</source>
        <translation>Einstellungen aus Belvane.ini übernommen; die bisherigen Einstellungen sind in „%1“ aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>belvane::TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>belvane::TrayIcon</name>
    <message>
        <source>Belvane</source>
        <translation>Belvane</translation>
    </message>
    <message>
        <source>Belvane - Alarm On</source>
        <translation>Belvane – Alarm an</translation>
    </message>
    <message>
        <source>Belvane - Alarm Off</source>
        <translation>Belvane – Alarm aus</translation>
    </message>
    <message>
        <source>Belvane - Alarm Activated</source>
        <translation>Belvane – Alarm ausgelöst</translation>
    </message>
    <message>
        <source>Belvane - Sleep Activated</source>
        <translation>Belvane – Schlummern aktiv</translation>
    </message>
    <message>
        <source>Belvane - Alarm Ignored</source>
        <translation>Belvane – Alarm ignoriert</translation>
    </message>
</context>
<context>
    <name>belvane::frmAbout</name>
    <message>
        <source>About Belvane</source>
        <translation>Über Belvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>By</source>
        <extracomment>The about box&apos;s line above the maker&apos;s name</extracomment>
        <translation>Von</translation>
    </message>
    <message>
        <source>Copyright %1</source>
        <translation>Copyright %1</translation>
    </message>
</context>
<context>
    <name>belvane::frmDisplayAlarmMessage</name>
    <message>
        <source>Alarm Activated</source>
        <translation>Alarm ausgelöst</translation>
    </message>
    <message>
        <source>Sleeping for 5 minutes</source>
        <translation>Schlummern für 5 Minuten</translation>
    </message>
    <message>
        <source>Alarm Ignored</source>
        <translation>Alarm ignoriert</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>Alarmmeldung</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Custom Alarm Message</source>
        <translation>Eigene Alarmmeldung</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close This Window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>Puts the alarm off for five minutes</extracomment>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Alarm status</source>
        <translation>Alarmstatus</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Aktuelle Uhrzeit</translation>
    </message>
</context>
<context>
    <name>belvane::frmMain</name>
    <message>
        <source>No Sound Server</source>
        <translation>Kein Soundserver</translation>
    </message>
    <message>
        <source>Belvane</source>
        <translation>Belvane</translation>
    </message>
    <message>
        <source>Local Time/Date</source>
        <translation>Ortszeit/Datum</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Aktuelles Datum</translation>
    </message>
    <message>
        <source>Help &amp;Me</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help Me</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Alarm Enabled/Disabled</source>
        <translation>Alarm ein/aus</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Alarmzeit</translation>
    </message>
    <message>
        <source>Alarm Silent/Nonsilent</source>
        <translation>Alarm stumm/hörbar</translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation>Alarm eingeschaltet</translation>
    </message>
    <message>
        <source>Alarm Disabled</source>
        <translation>Alarm ausgeschaltet</translation>
    </message>
    <message>
        <source>Alarm Silent</source>
        <translation>Alarm stumm</translation>
    </message>
    <message>
        <source>Alarm Nonsilent</source>
        <translation>Alarm hörbar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Read Settings</source>
        <translation>Einstellungen &amp;lesen</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>Einstellungen &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Alarm &amp;Enabled</source>
        <translation>Alarm &amp;eingeschaltet</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;About Belvane</source>
        <translation>&amp;Über Belvane</translation>
    </message>
    <message>
        <source>&amp;About Quartzel Control</source>
        <translation>Über &amp;Quartzel Control</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>Aktuelle Uhrzeit</translation>
    </message>
    <message>
        <source>Alarm Time Invalid</source>
        <translation>Alarmzeit ungültig</translation>
    </message>
    <message>
        <source>No sound server can be reached: alarms and chimes cannot be heard until it is back</source>
        <translation>Kein Soundserver erreichbar: Alarme und Stundenschläge sind nicht zu hören, bis er wieder da ist</translation>
    </message>
    <message>
        <source>No wake for the alarm: %1</source>
        <translation>Kein Wecken für den Alarm: %1</translation>
    </message>
    <message>
        <source>&amp;Disable Alarm</source>
        <translation>Alarm &amp;ausschalten</translation>
    </message>
    <message>
        <source>&amp;Enable Alarm</source>
        <translation>Alarm &amp;einschalten</translation>
    </message>
    <message>
        <source>Alarm &amp;Disabled</source>
        <translation>Alarm &amp;ausgeschaltet</translation>
    </message>
    <message>
        <source>Settings Changed</source>
        <translation>Einstellungen geändert</translation>
    </message>
    <message>
        <source>Save Alarm Settings ?</source>
        <translation>Alarmeinstellungen speichern?</translation>
    </message>
</context>
<context>
    <name>belvane::frmSettings</name>
    <message>
        <source>Alarm Settings</source>
        <translation>Alarmeinstellungen</translation>
    </message>
    <message>
        <source>Alarm &amp; Program Settings</source>
        <translation>Alarm- und Programmeinstellungen</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The dialog&apos;s button that keeps the changes</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Accept Changes and Close This Window</source>
        <translation>Änderungen übernehmen und dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel Changes and Close This Window</source>
        <translation>Änderungen verwerfen und dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Time alarm sounds</source>
        <translation>Uhrzeit, zu der der Alarm ertönt</translation>
    </message>
    <message>
        <source>Alarm &amp;Enabled</source>
        <translation>Alarm &amp;eingeschaltet</translation>
    </message>
    <message>
        <source>Alarm is enabled or disabled</source>
        <translation>Alarm ist ein- oder ausgeschaltet</translation>
    </message>
    <message>
        <source>Alarm S&amp;ilent</source>
        <translation>Alarm s&amp;tumm</translation>
    </message>
    <message>
        <source>Alarm plays sound</source>
        <translation>Alarm spielt einen Ton</translation>
    </message>
    <message>
        <source>S&amp;unday</source>
        <translation>S&amp;onntag</translation>
    </message>
    <message>
        <source>Alarm active Sundays</source>
        <translation>Alarm sonntags aktiv</translation>
    </message>
    <message>
        <source>Mo&amp;nday</source>
        <translation>&amp;Montag</translation>
    </message>
    <message>
        <source>Alarm active Mondays</source>
        <translation>Alarm montags aktiv</translation>
    </message>
    <message>
        <source>Tues&amp;day</source>
        <translation>&amp;Dienstag</translation>
    </message>
    <message>
        <source>Alarm active Tuesdays</source>
        <translation>Alarm dienstags aktiv</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>Mi&amp;ttwoch</translation>
    </message>
    <message>
        <source>Alarm active Wednesdays</source>
        <translation>Alarm mittwochs aktiv</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>Do&amp;nnerstag</translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation>Donnerstags</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Freitag</translation>
    </message>
    <message>
        <source>Alarm active Fridays</source>
        <translation>Alarm freitags aktiv</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>Sa&amp;mstag</translation>
    </message>
    <message>
        <source>Alarm active Saturdays</source>
        <translation>Alarm samstags aktiv</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Alarmton</translation>
    </message>
    <message>
        <source>Sound to play</source>
        <translation>Abzuspielender Ton</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Listen to sound</source>
        <translation>Ton anhören</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Browse for wave file</source>
        <translation>Nach einer Wave-Datei suchen</translation>
    </message>
    <message>
        <source>Message to display with alarm</source>
        <translation>Mit dem Alarm anzuzeigende Meldung</translation>
    </message>
    <message>
        <source>Alarm Loop</source>
        <translation>Alarmwiederholung</translation>
    </message>
    <message>
        <source>Number of times to play alarm sound (1-10)</source>
        <translation>Wie oft der Alarmton gespielt wird (1–10)</translation>
    </message>
    <message>
        <source>Increase/drease Alarm Loop (1-10)</source>
        <translation>Alarmwiederholung erhöhen/verringern (1–10)</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>12 Hour Time</source>
        <translation>12-Stunden-Zeit</translation>
    </message>
    <message>
        <source>12 hour clock display</source>
        <translation>12-Stunden-Anzeige</translation>
    </message>
    <message>
        <source>24 Hour Time</source>
        <translation>24-Stunden-Zeit</translation>
    </message>
    <message>
        <source>24 hour clock display</source>
        <translation>24-Stunden-Anzeige</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>Short Date</source>
        <translation>Kurzes Datum</translation>
    </message>
    <message>
        <source>Short date display</source>
        <translation>Kurze Datumsanzeige</translation>
    </message>
    <message>
        <source>Long Date</source>
        <translation>Langes Datum</translation>
    </message>
    <message>
        <source>Long date display</source>
        <translation>Lange Datumsanzeige</translation>
    </message>
    <message>
        <source>Start Belvane at &amp;login</source>
        <translation>Belvane bei der &amp;Anmeldung starten</translation>
    </message>
    <message>
        <source>Start Belvane when you log in</source>
        <translation>Belvane starten, wenn Sie sich anmelden</translation>
    </message>
    <message>
        <source>Wake the computer for the &amp;alarm</source>
        <translation>Den Computer für den Alarm &amp;wecken</translation>
    </message>
    <message>
        <source>Wake the computer from sleep a minute before the alarm</source>
        <translation>Den Computer eine Minute vor dem Alarm aus dem Ruhezustand wecken</translation>
    </message>
    <message>
        <source>Hour Sound</source>
        <translation>Stundenton</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Play no sound at the full hour</source>
        <translation>Zur vollen Stunde keinen Ton spielen</translation>
    </message>
    <message>
        <source>Half Hour Sound</source>
        <translation>Halbstundenton</translation>
    </message>
    <message>
        <source>Play no sound at the half hour</source>
        <translation>Zur halben Stunde keinen Ton spielen</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <extracomment>Beside the wake option; %1 is the system&apos;s reason</extracomment>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <source>No Sound</source>
        <translation>Kein Ton</translation>
    </message>
    <message>
        <source>No sound server can be reached, so no sound can be heard now.
The alarm window still opens on time.</source>
        <translation>Kein Soundserver erreichbar, daher ist jetzt kein Ton zu hören.
Das Alarmfenster öffnet sich trotzdem pünktlich.</translation>
    </message>
    <message>
        <source>No sound file is chosen</source>
        <translation>Keine Tondatei gewählt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: it is missing, unreadable or not a wave file</source>
        <translation>„%1“ kann nicht abgespielt werden: sie fehlt, ist nicht lesbar oder keine Wave-Datei</translation>
    </message>
    <message>
        <source>.
The built-in bell rings instead when the alarm goes off.</source>
        <translation>.
Stattdessen läutet die eingebaute Glocke, wenn der Alarm ertönt.</translation>
    </message>
    <message>
        <source>.
No chime will sound at the full hour.</source>
        <translation>.
Zur vollen Stunde ertönt kein Stundenschlag.</translation>
    </message>
    <message>
        <source>.
No chime will sound at the half hour.</source>
        <translation>.
Zur halben Stunde ertönt kein Stundenschlag.</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Tondatei auswählen</translation>
    </message>
    <message>
        <source>Audio Files (*.wav)</source>
        <translation>Audiodateien (*.wav)</translation>
    </message>
    <message>
        <source>Alarm &amp;Time</source>
        <translation>Alarm&amp;zeit</translation>
    </message>
    <message>
        <source>Set alarm time and the days alarm is active</source>
        <translation>Alarmzeit und die Tage festlegen, an denen der Alarm aktiv ist</translation>
    </message>
    <message>
        <source>Alarm Time and Day Settings</source>
        <translation>Alarmzeit und Tage</translation>
    </message>
    <message>
        <source>Alarm &amp;Sound</source>
        <translation>Alarm&amp;ton</translation>
    </message>
    <message>
        <source>Set sound to play for alarm</source>
        <translation>Ton für den Alarm festlegen</translation>
    </message>
    <message>
        <source>Select and Play Alarm Wave File</source>
        <translation>Alarm-Wave-Datei auswählen und abspielen</translation>
    </message>
    <message>
        <source>Alarm &amp;Message</source>
        <translation>Alarm&amp;meldung</translation>
    </message>
    <message>
        <source>Set message to be display when alarm sounds</source>
        <translation>Meldung festlegen, die beim Alarm angezeigt wird</translation>
    </message>
    <message>
        <source>Set Alarm Message</source>
        <translation>Alarmmeldung festlegen</translation>
    </message>
    <message>
        <source>&amp;General Options</source>
        <translation>&amp;Allgemeine Optionen</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Allgemeine Optionen</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Anzeigeoptionen</translation>
    </message>
    <message>
        <source>&amp;Other Sounds</source>
        <translation>&amp;Weitere Töne</translation>
    </message>
    <message>
        <source>Other sounds played by Belvane</source>
        <translation>Weitere Töne, die Belvane spielt</translation>
    </message>
</context>
<context>
    <name>belvane::frmSystrayMenu</name>
    <message>
        <source>SysTray Menu</source>
        <translation>Infobereich-Menü</translation>
    </message>
    <message>
        <source>Show &amp;Clock</source>
        <translation>&amp;Uhr zeigen</translation>
    </message>
    <message>
        <source>&amp;Disable Alarm</source>
        <translation>Alarm &amp;ausschalten</translation>
    </message>
    <message>
        <source>&amp;Ensable Alarm</source>
        <translation>Alarm &amp;einschalten</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
</TS>
