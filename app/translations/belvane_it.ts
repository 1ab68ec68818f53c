<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>belvane::CommandLine</name>
    <message>
        <source>Belvane is already running but does not answer</source>
        <translation>Belvane è già in esecuzione ma non risponde</translation>
    </message>
    <message>
        <source>Belvane is already running; without a session bus it cannot be asked to show its window</source>
        <translation>Belvane è già in esecuzione; senza un bus di sessione non gli si può chiedere di mostrare la sua finestra</translation>
    </message>
    <message>
        <source>Belvane is not running</source>
        <translation>Belvane non è in esecuzione</translation>
    </message>
    <message>
        <source>Belvane shown, but it could not be raised: the desktop gave no activation token</source>
        <translation>Belvane mostrato, ma non è stato possibile portarlo in primo piano: il desktop non ha fornito alcun token di attivazione</translation>
    </message>
    <message>
        <source>Belvane is running, but no session bus can be reached to talk to it</source>
        <translation>Belvane è in esecuzione, ma nessun bus di sessione è raggiungibile per comunicare con esso</translation>
    </message>
    <message>
        <source>Print these options and end.</source>
        <translation>Mostra queste opzioni ed esce.</translation>
    </message>
    <message>
        <source>Print the version and end.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>Give one command at a time</source>
        <translation>Un comando alla volta</translation>
    </message>
    <message>
        <source>Belvane did not answer: %1</source>
        <translation>Belvane non ha risposto: %1</translation>
    </message>
    <message>
        <source>Belvane shown</source>
        <translation>Belvane mostrato</translation>
    </message>
    <message>
        <source>Alarm stopped</source>
        <translation>Allarme fermato</translation>
    </message>
    <message>
        <source>No alarm is going off</source>
        <translation>Nessun allarme sta suonando</translation>
    </message>
    <message>
        <source>Alarm put off for 5 minutes</source>
        <translation>Allarme rinviato di 5 minuti</translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation>Allarme attivato</translation>
    </message>
    <message>
        <source>Alarm Disabled</source>
        <translation>Allarme disattivato</translation>
    </message>
    <message>
        <source>Show the running Belvane&apos;s window.</source>
        <translation>Mostra la finestra del Belvane in esecuzione.</translation>
    </message>
    <message>
        <source>Stop the alarm that is going off, as its Ok button does.</source>
        <translation>Ferma l&apos;allarme che sta suonando, come il suo pulsante Ok.</translation>
    </message>
    <message>
        <source>Snooze the alarm that is going off for 5 minutes, as its Sleep button does.</source>
        <translation>Rinvia di 5 minuti l&apos;allarme che sta suonando, come il suo pulsante Dormi.</translation>
    </message>
    <message>
        <source>Switch the alarm on.</source>
        <translation>Attiva l&apos;allarme.</translation>
    </message>
    <message>
        <source>Switch the alarm off.</source>
        <translation>Disattiva l&apos;allarme.</translation>
    </message>
    <message>
        <source>Print whether the alarm is on and its time.</source>
        <translation>Mostra se l&apos;allarme è attivo e il suo orario.</translation>
    </message>
    <message>
        <source>Belvane alarm clock. Without options it starts, or shows the Belvane that already runs; the options talk to the running one and end.
Exit status: 0 done, 1 Belvane is not running, 2 wrong options, 3 no alarm is going off, 4 shown but not raised (no activation token).</source>
        <translation>Sveglia Belvane. Senza opzioni si avvia o mostra il Belvane già in esecuzione; le opzioni parlano con quello in esecuzione ed escono.
Stato di uscita: 0 fatto, 1 Belvane non è in esecuzione, 2 opzioni errate, 3 nessun allarme sta suonando, 4 mostrato ma non portato in primo piano (nessun token di attivazione).</translation>
    </message>
</context>
<context>
    <name>belvane::DesktopNotifications</name>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The notification&apos;s buttons, as the alarm window&apos;s Ok and Sleep</extracomment>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Dormi</translation>
    </message>
</context>
<context>
    <name>belvane::DesktopSession</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Late by %1</source>
        <extracomment>How late the alarm went off; %1 is &quot;4 minutes 10 seconds&quot;</extracomment>
        <translation>In ritardo di %1</translation>
    </message>
    <message>
        <source>Missed alarm at %1</source>
        <extracomment>The notification&apos;s title; %1 is the alarm&apos;s time of day</extracomment>
        <translation>Allarme perso alle %1</translation>
    </message>
    <message>
        <source>Alarm at %1</source>
        <extracomment>The notification&apos;s title; %1 is the alarm&apos;s time of day</extracomment>
        <translation>Allarme alle %1</translation>
    </message>
    <message>
        <source>Belvane keeps running</source>
        <translation>Belvane resta in esecuzione</translation>
    </message>
    <message>
        <source>It rings at %1. Start Belvane again to show its window.</source>
        <translation>Suonerà alle %1. Avvia di nuovo Belvane per mostrarne la finestra.</translation>
    </message>
    <message>
        <source>The computer was asleep or busy when the alarm was due.</source>
        <translation>Il computer era in sospensione o occupato quando l&apos;allarme doveva suonare.</translation>
    </message>
</context>
<context>
    <name>belvane::HelpViewer</name>
    <message>
        <source>Belvane Help</source>
        <translation>Guida di Belvane</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Argomento non trovato</translation>
    </message>
    <message>
        <source>The help has no topic numbered %1.</source>
        <translation>La guida non ha alcun argomento con il numero %1.</translation>
    </message>
    <message>
        <source>Help not found</source>
        <translation>Guida non trovata</translation>
    </message>
    <message>
        <source>The help page %1 cannot be found.</source>
        <translation>Impossibile trovare la pagina della guida %1.</translation>
    </message>
    <message>
        <source>The help cannot be found: the folder %1 is missing. Installing Belvane again puts it back.</source>
        <translation>Impossibile trovare la guida: manca la cartella %1. Reinstallare Belvane la ripristina.</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The link under a report of a missing help topic to the help&apos;s contents page</extracomment>
        <translation>Sommario</translation>
    </message>
</context>
<context>
    <name>belvane::SettingsStore</name>
    <message>
        <source>File Error</source>
        <translation>Errore di file</translation>
    </message>
    <message>
        <source>Settings imported from Belvane.ini.</source>
        <translation>Impostazioni importate da Belvane.ini.</translation>
    </message>
    <message>
        <source>Settings imported from Belvane.ini; the previous settings are kept in &quot;%1&quot;.</source>
        <translation>Impostazioni importate da Belvane.ini; le impostazioni precedenti sono conservate in «%1».</translation>
    </message>
</context>
<context>
    <name>belvane::TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Belvane - Allarme attivo</translation>
    </message>
    <message>
        <source>Belvane - Alarm Off</source>
        <translation>Belvane - Allarme non attivo</translation>
    </message>
    <message>
        <source>Belvane - Alarm Activated</source>
        <translation>Belvane - Allarme scattato</translation>
    </message>
    <message>
        <source>Belvane - Sleep Activated</source>
        <translation>Belvane - Pausa attivata</translation>
    </message>
    <message>
        <source>Belvane - Alarm Ignored</source>
        <translation>Belvane - Allarme ignorato</translation>
    </message>
</context>
<context>
    <name>belvane::frmAbout</name>
    <message>
        <source>About Belvane</source>
        <translation>Info su Belvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versione %1.%2.%3</translation>
    </message>
    <message>
        <source>By</source>
        <extracomment>The about box&apos;s line above the maker&apos;s name</extracomment>
        <translation>Di</translation>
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
        <translation>Allarme scattato</translation>
    </message>
    <message>
        <source>Sleeping for 5 minutes</source>
        <translation>In pausa per 5 minuti</translation>
    </message>
    <message>
        <source>Alarm Ignored</source>
        <translation>Allarme ignorato</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>Messaggio di allarme</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Custom Alarm Message</source>
        <translation>Messaggio di allarme personalizzato</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Close This Window</source>
        <translation>Chiudi questa finestra</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>Puts the alarm off for five minutes</extracomment>
        <translation>Dormi</translation>
    </message>
    <message>
        <source>Alarm status</source>
        <translation>Stato dell&apos;allarme</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Ora attuale</translation>
    </message>
</context>
<context>
    <name>belvane::frmMain</name>
    <message>
        <source>No Sound Server</source>
        <translation>Nessun server audio</translation>
    </message>
    <message>
        <source>Belvane</source>
        <translation>Belvane</translation>
    </message>
    <message>
        <source>Local Time/Date</source>
        <translation>Ora/data locale</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Data attuale</translation>
    </message>
    <message>
        <source>Help &amp;Me</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Help Me</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <source>Alarm Enabled/Disabled</source>
        <translation>Allarme attivo/non attivo</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Ora dell&apos;allarme</translation>
    </message>
    <message>
        <source>Alarm Silent/Nonsilent</source>
        <translation>Allarme silenzioso/sonoro</translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation>Allarme attivato</translation>
    </message>
    <message>
        <source>Alarm Disabled</source>
        <translation>Allarme disattivato</translation>
    </message>
    <message>
        <source>Alarm Silent</source>
        <translation>Allarme silenzioso</translation>
    </message>
    <message>
        <source>Alarm Nonsilent</source>
        <translation>Allarme sonoro</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Read Settings</source>
        <translation>&amp;Leggi impostazioni</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>&amp;Salva impostazioni</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Alarm &amp;Enabled</source>
        <translation>Allarme &amp;attivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;About Belvane</source>
        <translation>&amp;Informazioni su Belvane</translation>
    </message>
    <message>
        <source>&amp;About Quartzel Control</source>
        <translation>Informazioni su &amp;Quartzel Control</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>Ora attuale</translation>
    </message>
    <message>
        <source>Alarm Time Invalid</source>
        <translation>Ora dell&apos;allarme non valida</translation>
    </message>
    <message>
        <source>No sound server can be reached: alarms and chimes cannot be heard until it is back</source>
        <translation>Nessun server audio raggiungibile: allarmi e rintocchi non si sentiranno finché non torna</translation>
    </message>
    <message>
        <source>No wake for the alarm: %1</source>
        <translation>Nessun risveglio per l&apos;allarme: %1</translation>
    </message>
    <message>
        <source>&amp;Disable Alarm</source>
        <translation>&amp;Disattiva allarme</translation>
    </message>
    <message>
        <source>&amp;Enable Alarm</source>
        <translation>&amp;Attiva allarme</translation>
    </message>
    <message>
        <source>Alarm &amp;Disabled</source>
        <translation>Allarme &amp;disattivato</translation>
    </message>
    <message>
        <source>Settings Changed</source>
        <translation>Impostazioni modificate</translation>
    </message>
    <message>
        <source>Save Alarm Settings ?</source>
        <translation>Salvare le impostazioni dell&apos;allarme?</translation>
    </message>
</context>
<context>
    <name>belvane::frmSettings</name>
    <message>
        <source>Alarm Settings</source>
        <translation>Impostazioni allarme</translation>
    </message>
    <message>
        <source>Alarm &amp; Program Settings</source>
        <translation>Impostazioni di allarme e programma</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The dialog&apos;s button that keeps the changes</extracomment>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Accept Changes and Close This Window</source>
        <translation>Accetta le modifiche e chiudi questa finestra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel Changes and Close This Window</source>
        <translation>Annulla le modifiche e chiudi questa finestra</translation>
    </message>
    <message>
        <source>Time alarm sounds</source>
        <translation>Ora in cui suona l&apos;allarme</translation>
    </message>
    <message>
        <source>Alarm &amp;Enabled</source>
        <translation>Allarme &amp;attivo</translation>
    </message>
    <message>
        <source>Alarm is enabled or disabled</source>
        <translation>L&apos;allarme è attivo o non attivo</translation>
    </message>
    <message>
        <source>Alarm S&amp;ilent</source>
        <translation>Allarme s&amp;ilenzioso</translation>
    </message>
    <message>
        <source>Alarm plays sound</source>
        <translation>L&apos;allarme riproduce un suono</translation>
    </message>
    <message>
        <source>S&amp;unday</source>
        <translation>Do&amp;menica</translation>
    </message>
    <message>
        <source>Alarm active Sundays</source>
        <translation>Allarme attivo la domenica</translation>
    </message>
    <message>
        <source>Mo&amp;nday</source>
        <translation>&amp;Lunedì</translation>
    </message>
    <message>
        <source>Alarm active Mondays</source>
        <translation>Allarme attivo il lunedì</translation>
    </message>
    <message>
        <source>Tues&amp;day</source>
        <translation>Mar&amp;tedì</translation>
    </message>
    <message>
        <source>Alarm active Tuesdays</source>
        <translation>Allarme attivo il martedì</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>Mercoledì (&amp;W)</translation>
    </message>
    <message>
        <source>Alarm active Wednesdays</source>
        <translation>Allarme attivo il mercoledì</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>&amp;Giovedì</translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Venerdì</translation>
    </message>
    <message>
        <source>Alarm active Fridays</source>
        <translation>Allarme attivo il venerdì</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>&amp;Sabato</translation>
    </message>
    <message>
        <source>Alarm active Saturdays</source>
        <translation>Allarme attivo il sabato</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Suono dell&apos;allarme</translation>
    </message>
    <message>
        <source>Sound to play</source>
        <translation>Suono da riprodurre</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Listen to sound</source>
        <translation>Ascolta il suono</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Browse for wave file</source>
        <translation>Cerca un file wave</translation>
    </message>
    <message>
        <source>Message to display with alarm</source>
        <translation>Messaggio da mostrare con l&apos;allarme</translation>
    </message>
    <message>
        <source>Alarm Loop</source>
        <translation>Ripetizione allarme</translation>
    </message>
    <message>
        <source>Number of times to play alarm sound (1-10)</source>
        <translation>Numero di volte in cui riprodurre il suono dell&apos;allarme (1-10)</translation>
    </message>
    <message>
        <source>Increase/drease Alarm Loop (1-10)</source>
        <translation>Aumenta/diminuisci la ripetizione dell&apos;allarme (1-10)</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Formato ora</translation>
    </message>
    <message>
        <source>12 Hour Time</source>
        <translation>Ora a 12 ore</translation>
    </message>
    <message>
        <source>12 hour clock display</source>
        <translation>Orologio a 12 ore</translation>
    </message>
    <message>
        <source>24 Hour Time</source>
        <translation>Ora a 24 ore</translation>
    </message>
    <message>
        <source>24 hour clock display</source>
        <translation>Orologio a 24 ore</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Formato data</translation>
    </message>
    <message>
        <source>Short Date</source>
        <translation>Data breve</translation>
    </message>
    <message>
        <source>Short date display</source>
        <translation>Mostra la data breve</translation>
    </message>
    <message>
        <source>Long Date</source>
        <translation>Data estesa</translation>
    </message>
    <message>
        <source>Long date display</source>
        <translation>Mostra la data estesa</translation>
    </message>
    <message>
        <source>Start Belvane at &amp;login</source>
        <translation>Avvia Belvane all&apos;&amp;accesso</translation>
    </message>
    <message>
        <source>Start Belvane when you log in</source>
        <translation>Avvia Belvane quando accedi</translation>
    </message>
    <message>
        <source>Wake the computer for the &amp;alarm</source>
        <translation>Risveglia il computer per l&apos;a&amp;llarme</translation>
    </message>
    <message>
        <source>Wake the computer from sleep a minute before the alarm</source>
        <translation>Risveglia il computer dalla sospensione un minuto prima dell&apos;allarme</translation>
    </message>
    <message>
        <source>Hour Sound</source>
        <translation>Suono dell&apos;ora</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Play no sound at the full hour</source>
        <translation>Nessun suono allo scoccare dell&apos;ora</translation>
    </message>
    <message>
        <source>Half Hour Sound</source>
        <translation>Suono della mezz&apos;ora</translation>
    </message>
    <message>
        <source>Play no sound at the half hour</source>
        <translation>Nessun suono alla mezz&apos;ora</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <extracomment>Beside the wake option; %1 is the system&apos;s reason</extracomment>
        <translation>Rifiutato: %1</translation>
    </message>
    <message>
        <source>No Sound</source>
        <translation>Nessun suono</translation>
    </message>
    <message>
        <source>No sound server can be reached, so no sound can be heard now.
The alarm window still opens on time.</source>
        <translation>Nessun server audio raggiungibile, quindi ora non si può sentire alcun suono.
La finestra dell&apos;allarme si apre comunque in orario.</translation>
    </message>
    <message>
        <source>No sound file is chosen</source>
        <translation>Nessun file audio scelto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: it is missing, unreadable or not a wave file</source>
        <translation>«%1» non può essere riprodotto: manca, non è leggibile o non è un file wave</translation>
    </message>
    <message>
        <source>.
The built-in bell rings instead when the alarm goes off.</source>
        <translation>.
Al suo posto suonerà la campana integrata quando scatta l&apos;allarme.</translation>
    </message>
    <message>
        <source>.
No chime will sound at the full hour.</source>
        <translation>.
Nessun rintocco suonerà allo scoccare dell&apos;ora.</translation>
    </message>
    <message>
        <source>.
No chime will sound at the half hour.</source>
        <translation>.
Nessun rintocco suonerà alla mezz&apos;ora.</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Seleziona file audio</translation>
    </message>
    <message>
        <source>Audio Files (*.wav)</source>
        <translation>File audio (*.wav)</translation>
    </message>
    <message>
        <source>Alarm &amp;Time</source>
        <translation>&amp;Ora allarme</translation>
    </message>
    <message>
        <source>Set alarm time and the days alarm is active</source>
        <translation>Imposta l&apos;ora dell&apos;allarme e i giorni in cui è attivo</translation>
    </message>
    <message>
        <source>Alarm Time and Day Settings</source>
        <translation>Ora e giorni dell&apos;allarme</translation>
    </message>
    <message>
        <source>Alarm &amp;Sound</source>
        <translation>&amp;Suono allarme</translation>
    </message>
    <message>
        <source>Set sound to play for alarm</source>
        <translation>Imposta il suono dell&apos;allarme</translation>
    </message>
    <message>
        <source>Select and Play Alarm Wave File</source>
        <translation>Seleziona e riproduci il file wave dell&apos;allarme</translation>
    </message>
    <message>
        <source>Alarm &amp;Message</source>
        <translation>&amp;Messaggio allarme</translation>
    </message>
    <message>
        <source>Set message to be display when alarm sounds</source>
        <translation>Imposta il messaggio da mostrare quando suona l&apos;allarme</translation>
    </message>
    <message>
        <source>Set Alarm Message</source>
        <translation>Imposta il messaggio dell&apos;allarme</translation>
    </message>
    <message>
        <source>&amp;General Options</source>
        <translation>Opzioni &amp;generali</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Opzioni generali</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Opzioni di visualizzazione</translation>
    </message>
    <message>
        <source>&amp;Other Sounds</source>
        <translation>Altri s&amp;uoni</translation>
    </message>
    <message>
        <source>Other sounds played by Belvane</source>
        <translation>Altri suoni riprodotti da Belvane</translation>
    </message>
</context>
<context>
    <name>belvane::frmSystrayMenu</name>
    <message>
        <source>SysTray Menu</source>
        <translation>Menu dell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Show &amp;Clock</source>
        <translation>Mostra l&apos;&amp;orologio</translation>
    </message>
    <message>
        <source>&amp;Disable Alarm</source>
        <translation>&amp;Disattiva allarme</translation>
    </message>
    <message>
        <source>&amp;Ensable Alarm</source>
        <translation>&amp;Attiva allarme</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
</TS>
