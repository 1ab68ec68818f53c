<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>belvane::CommandLine</name>
    <message>
        <source>Belvane is already running but does not answer</source>
        <translation>Belvane est déjà lancé mais ne répond pas</translation>
    </message>
    <message>
        <source>Belvane is already running; without a session bus it cannot be asked to show its window</source>
        <translation>Belvane est déjà lancé ; sans bus de session, il ne peut pas lui être demandé d&apos;afficher sa fenêtre</translation>
    </message>
    <message>
        <source>Belvane is not running</source>
        <translation>Belvane n&apos;est pas lancé</translation>
    </message>
    <message>
        <source>Belvane shown, but it could not be raised: the desktop gave no activation token</source>
        <translation>Belvane affiché, mais il n&apos;a pas pu être mis au premier plan : le bureau n&apos;a donné aucun jeton d&apos;activation</translation>
    </message>
    <message>
        <source>Belvane is running, but no session bus can be reached to talk to it</source>
        <translation>Belvane est lancé, mais aucun bus de session n&apos;est joignable pour lui parler</translation>
    </message>
    <message>
        <source>Print these options and end.</source>
        <translation>Afficher ces options et terminer.</translation>
    </message>
    <message>
        <source>Print the version and end.</source>
        <translation>Afficher la version et terminer.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>Give one command at a time</source>
        <translation>Une seule commande à la fois</translation>
    </message>
    <message>
        <source>Belvane did not answer: %1</source>
        <translation>Belvane n&apos;a pas répondu : %1</translation>
    </message>
    <message>
        <source>Belvane shown</source>
        <translation>Belvane affiché</translation>
    </message>
    <message>
        <source>Alarm stopped</source>
        <translation>Alarme arrêtée</translation>
    </message>
    <message>
        <source>No alarm is going off</source>
        <translation>Aucune alarme ne sonne</translation>
    </message>
    <message>
        <source>Alarm put off for 5 minutes</source>
        <translation>Alarme repoussée de 5 minutes</translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation>Alarme activée</translation>
    </message>
    <message>
        <source>Alarm Disabled</source>
        <translation>Alarme désactivée</translation>
    </message>
    <message>
        <source>Show the running Belvane&apos;s window.</source>
        <translation>Afficher la fenêtre du Belvane lancé.</translation>
    </message>
    <message>
        <source>Stop the alarm that is going off, as its Ok button does.</source>
        <translation>Arrêter l&apos;alarme qui sonne, comme son bouton Ok.</translation>
    </message>
    <message>
        <source>Snooze the alarm that is going off for 5 minutes, as its Sleep button does.</source>
        <translation>Repousser de 5 minutes l&apos;alarme qui sonne, comme son bouton Sommeil.</translation>
    </message>
    <message>
        <source>Switch the alarm on.</source>
        <translation>Activer l&apos;alarme.</translation>
    </message>
    <message>
        <source>Switch the alarm off.</source>
        <translation>Désactiver l&apos;alarme.</translation>
    </message>
    <message>
        <source>Print whether the alarm is on and its time.</source>
        <translation>Indiquer si l&apos;alarme est activée et son heure.</translation>
    </message>
    <message>
        <source>Belvane alarm clock. Without options it starts, or shows the Belvane that already runs; the options talk to the running one and end.
Exit status: 0 done, 1 Belvane is not running, 2 wrong options, 3 no alarm is going off, 4 shown but not raised (no activation token).</source>
        <translation>Réveil Belvane. Sans option, il démarre ou affiche le Belvane déjà lancé ; les options parlent à celui qui tourne et se terminent.
Code de sortie : 0 fait, 1 Belvane n&apos;est pas lancé, 2 options incorrectes, 3 aucune alarme ne sonne, 4 affiché mais pas mis au premier plan (pas de jeton d&apos;activation).</translation>
    </message>
</context>
<context>
    <name>belvane::DesktopNotifications</name>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The notification&apos;s buttons, as the alarm window&apos;s Ok and Sleep</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sommeil</translation>
    </message>
</context>
<context>
    <name>belvane::DesktopSession</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Late by %1</source>
        <extracomment>How late the alarm went off; %1 is &quot;4 minutes 10 seconds&quot;</extracomment>
        <translation>En retard de %1</translation>
    </message>
    <message>
        <source>Missed alarm at %1</source>
        <extracomment>The notification&apos;s title; %1 is the alarm&apos;s time of day</extracomment>
        <translation>Alarme manquée à %1</translation>
    </message>
    <message>
        <source>Alarm at %1</source>
        <extracomment>The notification&apos;s title; %1 is the alarm&apos;s time of day</extracomment>
        <translation>Alarme à %1</translation>
    </message>
    <message>
        <source>Belvane keeps running</source>
        <translation>Belvane reste lancé</translation>
    </message>
    <message>
        <source>It rings at %1. Start Belvane again to show its window.</source>
        <translation>Il sonnera à %1. Relancez Belvane pour afficher sa fenêtre.</translation>
    </message>
    <message>
        <source>The computer was asleep or busy when the alarm was due.</source>
        <translation>L&apos;ordinateur était en veille ou occupé à l&apos;heure de l&apos;alarme.</translation>
    </message>
</context>
<context>
    <name>belvane::HelpViewer</name>
    <message>
        <source>Belvane Help</source>
        <translation>Aide de Belvane</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Sujet introuvable</translation>
    </message>
    <message>
        <source>The help has no topic numbered %1.</source>
        <translation>L&apos;aide n&apos;a pas de sujet numéro %1.</translation>
    </message>
    <message>
        <source>Help not found</source>
        <translation>Aide introuvable</translation>
    </message>
    <message>
        <source>The help page %1 cannot be found.</source>
        <translation>La page d&apos;aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>The help cannot be found: the folder %1 is missing. Installing Belvane again puts it back.</source>
        <translation>L&apos;aide est introuvable : le dossier %1 manque. Réinstaller Belvane le remet en place.</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The link under a report of a missing help topic to the help&apos;s contents page</extracomment>
        <translation>Sommaire</translation>
    </message>
</context>
<context>
    <name>belvane::SettingsStore</name>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>Settings imported from Belvane.ini.</source>
        <translation>Paramètres importés de Belvane.ini.</translation>
    </message>
    <message>
        <source>Settings imported from Belvane.ini; the previous settings are kept in &quot;%1&quot;.</source>
        <translation>Paramètres importés de Belvane.ini ; les paramètres précédents sont conservés dans « %1 ».</translation>
    </message>
</context>
<context>
    <name>belvane::TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Belvane - Alarme activée</translation>
    </message>
    <message>
        <source>Belvane - Alarm Off</source>
        <translation>Belvane - Alarme désactivée</translation>
    </message>
    <message>
        <source>Belvane - Alarm Activated</source>
        <translation>Belvane - Alarme déclenchée</translation>
    </message>
    <message>
        <source>Belvane - Sleep Activated</source>
        <translation>Belvane - Sommeil activé</translation>
    </message>
    <message>
        <source>Belvane - Alarm Ignored</source>
        <translation>Belvane - Alarme ignorée</translation>
    </message>
</context>
<context>
    <name>belvane::frmAbout</name>
    <message>
        <source>About Belvane</source>
        <translation>À propos de Belvane</translation>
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
        <translation>Par</translation>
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
        <translation>Alarme déclenchée</translation>
    </message>
    <message>
        <source>Sleeping for 5 minutes</source>
        <translation>En sommeil pour 5 minutes</translation>
    </message>
    <message>
        <source>Alarm Ignored</source>
        <translation>Alarme ignorée</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>Message d&apos;alarme</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Custom Alarm Message</source>
        <translation>Message d&apos;alarme personnalisé</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Close This Window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>Puts the alarm off for five minutes</extracomment>
        <translation>Sommeil</translation>
    </message>
    <message>
        <source>Alarm status</source>
        <translation>État de l&apos;alarme</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Heure actuelle</translation>
    </message>
</context>
<context>
    <name>belvane::frmMain</name>
    <message>
        <source>No Sound Server</source>
        <translation>Pas de serveur de son</translation>
    </message>
    <message>
        <source>Belvane</source>
        <translation>Belvane</translation>
    </message>
    <message>
        <source>Local Time/Date</source>
        <translation>Heure/date locale</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Date du jour</translation>
    </message>
    <message>
        <source>Help &amp;Me</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help Me</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Alarm Enabled/Disabled</source>
        <translation>Alarme activée/désactivée</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Heure de l&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Silent/Nonsilent</source>
        <translation>Alarme silencieuse/sonore</translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation>Alarme activée</translation>
    </message>
    <message>
        <source>Alarm Disabled</source>
        <translation>Alarme désactivée</translation>
    </message>
    <message>
        <source>Alarm Silent</source>
        <translation>Alarme silencieuse</translation>
    </message>
    <message>
        <source>Alarm Nonsilent</source>
        <translation>Alarme sonore</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Read Settings</source>
        <translation>&amp;Lire les paramètres</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>&amp;Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Alarm &amp;Enabled</source>
        <translation>&amp;Alarme activée</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;About Belvane</source>
        <translation>À &amp;propos de Belvane</translation>
    </message>
    <message>
        <source>&amp;About Quartzel Control</source>
        <translation>À propos de &amp;Quartzel Control</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>Heure actuelle</translation>
    </message>
    <message>
        <source>Alarm Time Invalid</source>
        <translation>Heure d&apos;alarme non valide</translation>
    </message>
    <message>
        <source>No sound server can be reached: alarms and chimes cannot be heard until it is back</source>
        <translation>Aucun serveur de son joignable : alarmes et carillons ne s&apos;entendront pas avant son retour</translation>
    </message>
    <message>
        <source>No wake for the alarm: %1</source>
        <translation>Pas de réveil de l&apos;ordinateur pour l&apos;alarme : %1</translation>
    </message>
    <message>
        <source>&amp;Disable Alarm</source>
        <translation>&amp;Désactiver l&apos;alarme</translation>
    </message>
    <message>
        <source>&amp;Enable Alarm</source>
        <translation>&amp;Activer l&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm &amp;Disabled</source>
        <translation>&amp;Alarme désactivée</translation>
    </message>
    <message>
        <source>Settings Changed</source>
        <translation>Paramètres modifiés</translation>
    </message>
    <message>
        <source>Save Alarm Settings ?</source>
        <translation>Enregistrer les paramètres de l&apos;alarme ?</translation>
    </message>
</context>
<context>
    <name>belvane::frmSettings</name>
    <message>
        <source>Alarm Settings</source>
        <translation>Paramètres de l&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm &amp; Program Settings</source>
        <translation>Paramètres de l&apos;alarme et du programme</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The dialog&apos;s button that keeps the changes</extracomment>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Accept Changes and Close This Window</source>
        <translation>Appliquer les modifications et fermer cette fenêtre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel Changes and Close This Window</source>
        <translation>Annuler les modifications et fermer cette fenêtre</translation>
    </message>
    <message>
        <source>Time alarm sounds</source>
        <translation>Heure à laquelle l&apos;alarme sonne</translation>
    </message>
    <message>
        <source>Alarm &amp;Enabled</source>
        <translation>&amp;Alarme activée</translation>
    </message>
    <message>
        <source>Alarm is enabled or disabled</source>
        <translation>L&apos;alarme est activée ou désactivée</translation>
    </message>
    <message>
        <source>Alarm S&amp;ilent</source>
        <translation>Alarme s&amp;ilencieuse</translation>
    </message>
    <message>
        <source>Alarm plays sound</source>
        <translation>L&apos;alarme joue un son</translation>
    </message>
    <message>
        <source>S&amp;unday</source>
        <translation>&amp;Dimanche</translation>
    </message>
    <message>
        <source>Alarm active Sundays</source>
        <translation>Alarme active le dimanche</translation>
    </message>
    <message>
        <source>Mo&amp;nday</source>
        <translation>&amp;Lundi</translation>
    </message>
    <message>
        <source>Alarm active Mondays</source>
        <translation>Alarme active le lundi</translation>
    </message>
    <message>
        <source>Tues&amp;day</source>
        <translation>Ma&amp;rdi</translation>
    </message>
    <message>
        <source>Alarm active Tuesdays</source>
        <translation>Alarme active le mardi</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>Me&amp;rcredi</translation>
    </message>
    <message>
        <source>Alarm active Wednesdays</source>
        <translation>Alarme active le mercredi</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>&amp;Jeudi</translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation>Jeudis</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Vendredi</translation>
    </message>
    <message>
        <source>Alarm active Fridays</source>
        <translation>Alarme active le vendredi</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>&amp;Samedi</translation>
    </message>
    <message>
        <source>Alarm active Saturdays</source>
        <translation>Alarme active le samedi</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Son de l&apos;alarme</translation>
    </message>
    <message>
        <source>Sound to play</source>
        <translation>Son à jouer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Listen to sound</source>
        <translation>Écouter le son</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Browse for wave file</source>
        <translation>Chercher un fichier wave</translation>
    </message>
    <message>
        <source>Message to display with alarm</source>
        <translation>Message à afficher avec l&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Loop</source>
        <translation>Répétition de l&apos;alarme</translation>
    </message>
    <message>
        <source>Number of times to play alarm sound (1-10)</source>
        <translation>Nombre de fois où jouer le son de l&apos;alarme (1-10)</translation>
    </message>
    <message>
        <source>Increase/drease Alarm Loop (1-10)</source>
        <translation>Augmenter/diminuer la répétition de l&apos;alarme (1-10)</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Format de l&apos;heure</translation>
    </message>
    <message>
        <source>12 Hour Time</source>
        <translation>Heure sur 12 h</translation>
    </message>
    <message>
        <source>12 hour clock display</source>
        <translation>Affichage sur 12 heures</translation>
    </message>
    <message>
        <source>24 Hour Time</source>
        <translation>Heure sur 24 h</translation>
    </message>
    <message>
        <source>24 hour clock display</source>
        <translation>Affichage sur 24 heures</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Format de la date</translation>
    </message>
    <message>
        <source>Short Date</source>
        <translation>Date courte</translation>
    </message>
    <message>
        <source>Short date display</source>
        <translation>Affichage de la date courte</translation>
    </message>
    <message>
        <source>Long Date</source>
        <translation>Date longue</translation>
    </message>
    <message>
        <source>Long date display</source>
        <translation>Affichage de la date longue</translation>
    </message>
    <message>
        <source>Start Belvane at &amp;login</source>
        <translation>Lancer Belvane à l&apos;&amp;ouverture de session</translation>
    </message>
    <message>
        <source>Start Belvane when you log in</source>
        <translation>Lancer Belvane quand vous ouvrez une session</translation>
    </message>
    <message>
        <source>Wake the computer for the &amp;alarm</source>
        <translation>&amp;Réveiller l&apos;ordinateur pour l&apos;alarme</translation>
    </message>
    <message>
        <source>Wake the computer from sleep a minute before the alarm</source>
        <translation>Sortir l&apos;ordinateur de veille une minute avant l&apos;alarme</translation>
    </message>
    <message>
        <source>Hour Sound</source>
        <translation>Son de l&apos;heure</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Play no sound at the full hour</source>
        <translation>Ne jouer aucun son à l&apos;heure pile</translation>
    </message>
    <message>
        <source>Half Hour Sound</source>
        <translation>Son de la demi-heure</translation>
    </message>
    <message>
        <source>Play no sound at the half hour</source>
        <translation>Ne jouer aucun son à la demie</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <extracomment>Beside the wake option; %1 is the system&apos;s reason</extracomment>
        <translation>Refusé : %1</translation>
    </message>
    <message>
        <source>No Sound</source>
        <translation>Pas de son</translation>
    </message>
    <message>
        <source>No sound server can be reached, so no sound can be heard now.
The alarm window still opens on time.</source>
        <translation>Aucun serveur de son n&apos;est joignable, aucun son ne peut donc être entendu maintenant.
La fenêtre d&apos;alarme s&apos;ouvre quand même à l&apos;heure.</translation>
    </message>
    <message>
        <source>No sound file is chosen</source>
        <translation>Aucun fichier son choisi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: it is missing, unreadable or not a wave file</source>
        <translation>« %1 » ne peut pas être joué : il est absent, illisible ou n&apos;est pas un fichier wave</translation>
    </message>
    <message>
        <source>.
The built-in bell rings instead when the alarm goes off.</source>
        <translation>.
La cloche intégrée sonne à la place quand l&apos;alarme se déclenche.</translation>
    </message>
    <message>
        <source>.
No chime will sound at the full hour.</source>
        <translation>.
Aucun carillon ne sonnera à l&apos;heure pile.</translation>
    </message>
    <message>
        <source>.
No chime will sound at the half hour.</source>
        <translation>.
Aucun carillon ne sonnera à la demie.</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Choisir un fichier son</translation>
    </message>
    <message>
        <source>Audio Files (*.wav)</source>
        <translation>Fichiers audio (*.wav)</translation>
    </message>
    <message>
        <source>Alarm &amp;Time</source>
        <translation>&amp;Heure de l&apos;alarme</translation>
    </message>
    <message>
        <source>Set alarm time and the days alarm is active</source>
        <translation>Régler l&apos;heure de l&apos;alarme et les jours où elle est active</translation>
    </message>
    <message>
        <source>Alarm Time and Day Settings</source>
        <translation>Heure et jours de l&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm &amp;Sound</source>
        <translation>&amp;Son de l&apos;alarme</translation>
    </message>
    <message>
        <source>Set sound to play for alarm</source>
        <translation>Choisir le son de l&apos;alarme</translation>
    </message>
    <message>
        <source>Select and Play Alarm Wave File</source>
        <translation>Choisir et écouter le fichier wave de l&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm &amp;Message</source>
        <translation>&amp;Message de l&apos;alarme</translation>
    </message>
    <message>
        <source>Set message to be display when alarm sounds</source>
        <translation>Choisir le message à afficher quand l&apos;alarme sonne</translation>
    </message>
    <message>
        <source>Set Alarm Message</source>
        <translation>Choisir le message de l&apos;alarme</translation>
    </message>
    <message>
        <source>&amp;General Options</source>
        <translation>Options &amp;générales</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Options générales</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Options d&apos;affichage</translation>
    </message>
    <message>
        <source>&amp;Other Sounds</source>
        <translation>&amp;Autres sons</translation>
    </message>
    <message>
        <source>Other sounds played by Belvane</source>
        <translation>Autres sons joués par Belvane</translation>
    </message>
</context>
<context>
    <name>belvane::frmSystrayMenu</name>
    <message>
        <source>SysTray Menu</source>
        <translation>Menu de la zone de notification</translation>
    </message>
    <message>
        <source>Show &amp;Clock</source>
        <translation>Afficher l&apos;&amp;horloge</translation>
    </message>
    <message>
        <source>&amp;Disable Alarm</source>
        <translation>&amp;Désactiver l&apos;alarme</translation>
    </message>
    <message>
        <source>&amp;Ensable Alarm</source>
        <translation>&amp;Activer l&apos;alarme</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
</TS>
