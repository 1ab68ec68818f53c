<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>belvane::CommandLine</name>
    <message>
        <source>Belvane is already running but does not answer</source>
        <translation>Belvane ya se está ejecutando pero no responde</translation>
    </message>
    <message>
        <source>Belvane is already running; without a session bus it cannot be asked to show its window</source>
        <translation>Belvane ya se está ejecutando; sin bus de sesión no se le puede pedir que muestre su ventana</translation>
    </message>
    <message>
        <source>Belvane is not running</source>
        <translation>Belvane no se está ejecutando</translation>
    </message>
    <message>
        <source>Belvane shown, but it could not be raised: the desktop gave no activation token</source>
        <translation>Belvane mostrado, pero no se pudo traer al frente: el escritorio no dio ningún token de activación</translation>
    </message>
    <message>
        <source>Belvane is running, but no session bus can be reached to talk to it</source>
        <translation>Belvane se está ejecutando, pero no se puede alcanzar ningún bus de sesión para hablar con él</translation>
    </message>
    <message>
        <source>Print these options and end.</source>
        <translation>Mostrar estas opciones y terminar.</translation>
    </message>
    <message>
        <source>Print the version and end.</source>
        <translation>Mostrar la versión y terminar.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>Give one command at a time</source>
        <translation>Indique una sola orden cada vez</translation>
    </message>
    <message>
        <source>Belvane did not answer: %1</source>
        <translation>Belvane no respondió: %1</translation>
    </message>
    <message>
        <source>Belvane shown</source>
        <translation>Belvane mostrado</translation>
    </message>
    <message>
        <source>Alarm stopped</source>
        <translation>Alarma detenida</translation>
    </message>
    <message>
        <source>No alarm is going off</source>
        <translation>No está sonando ninguna alarma</translation>
    </message>
    <message>
        <source>Alarm put off for 5 minutes</source>
        <translation>Alarma aplazada 5 minutos</translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation>Alarma activada</translation>
    </message>
    <message>
        <source>Alarm Disabled</source>
        <translation>Alarma desactivada</translation>
    </message>
    <message>
        <source>Show the running Belvane&apos;s window.</source>
        <translation>Mostrar la ventana del Belvane en ejecución.</translation>
    </message>
    <message>
        <source>Stop the alarm that is going off, as its Ok button does.</source>
        <translation>Detener la alarma que está sonando, como hace su botón Aceptar.</translation>
    </message>
    <message>
        <source>Snooze the alarm that is going off for 5 minutes, as its Sleep button does.</source>
        <translation>Aplazar 5 minutos la alarma que está sonando, como hace su botón Dormir.</translation>
    </message>
    <message>
        <source>Switch the alarm on.</source>
        <translation>Activar la alarma.</translation>
    </message>
    <message>
        <source>Switch the alarm off.</source>
        <translation>Desactivar la alarma.</translation>
    </message>
    <message>
        <source>Print whether the alarm is on and its time.</source>
        <translation>Mostrar si la alarma está activada y su hora.</translation>
    </message>
    <message>
        <source>Belvane alarm clock. Without options it starts, or shows the Belvane that already runs; the options talk to the running one and end.
Exit status: 0 done, 1 Belvane is not running, 2 wrong options, 3 no alarm is going off, 4 shown but not raised (no activation token).</source>
        <translation>Despertador Belvane. Sin opciones se inicia o muestra el Belvane que ya se ejecuta; las opciones hablan con el que está en ejecución y terminan.
Estado de salida: 0 hecho, 1 Belvane no se está ejecutando, 2 opciones incorrectas, 3 no suena ninguna alarma, 4 mostrado pero no traído al frente (sin token de activación).</translation>
    </message>
</context>
<context>
    <name>belvane::DesktopNotifications</name>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The notification&apos;s buttons, as the alarm window&apos;s Ok and Sleep</extracomment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Dormir</translation>
    </message>
</context>
<context>
    <name>belvane::DesktopSession</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Late by %1</source>
        <extracomment>How late the alarm went off; %1 is &quot;4 minutes 10 seconds&quot;</extracomment>
        <translation>Con %1 de retraso</translation>
    </message>
    <message>
        <source>Missed alarm at %1</source>
        <extracomment>The notification&apos;s title; %1 is the alarm&apos;s time of day</extracomment>
        <translation>Alarma perdida a las %1</translation>
    </message>
    <message>
        <source>Alarm at %1</source>
        <extracomment>The notification&apos;s title; %1 is the alarm&apos;s time of day</extracomment>
        <translation>Alarma a las %1</translation>
    </message>
    <message>
        <source>Belvane keeps running</source>
        <translation>Belvane sigue en ejecución</translation>
    </message>
    <message>
        <source>It rings at %1. Start Belvane again to show its window.</source>
        <translation>Sonará a las %1. Inicie Belvane de nuevo para mostrar su ventana.</translation>
    </message>
    <message>
        <source>The computer was asleep or busy when the alarm was due.</source>
        <translation>El equipo estaba suspendido u ocupado cuando tocaba la alarma.</translation>
    </message>
</context>
<context>
    <name>belvane::HelpViewer</name>
    <message>
        <source>Belvane Help</source>
        <translation>Ayuda de Belvane</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Índ&amp;ice</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Tema no encontrado</translation>
    </message>
    <message>
        <source>The help has no topic numbered %1.</source>
        <translation>La ayuda no tiene ningún tema con el número %1.</translation>
    </message>
    <message>
        <source>Help not found</source>
        <translation>Ayuda no encontrada</translation>
    </message>
    <message>
        <source>The help page %1 cannot be found.</source>
        <translation>No se encuentra la página de ayuda %1.</translation>
    </message>
    <message>
        <source>The help cannot be found: the folder %1 is missing. Installing Belvane again puts it back.</source>
        <translation>No se encuentra la ayuda: falta la carpeta %1. Reinstalar Belvane la repone.</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The link under a report of a missing help topic to the help&apos;s contents page</extracomment>
        <translation>Contenido</translation>
    </message>
</context>
<context>
    <name>belvane::SettingsStore</name>
    <message>
        <source>File Error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Settings imported from Belvane.ini.</source>
        <translation>Configuración importada de Belvane.ini.</translation>
    </message>
    <message>
        <source>Settings imported from Belvane.ini; the previous settings are kept in &quot;%1&quot;.</source>
        <translation>Configuración importada de Belvane.ini; la configuración anterior se guarda en «%1».</translation>
    </message>
</context>
<context>
    <name>belvane::TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Belvane - Alarma activada</translation>
    </message>
    <message>
        <source>Belvane - Alarm Off</source>
        <translation>Belvane - Alarma desactivada</translation>
    </message>
    <message>
        <source>Belvane - Alarm Activated</source>
        <translation>Belvane - Alarma disparada</translation>
    </message>
    <message>
        <source>Belvane - Sleep Activated</source>
        <translation>Belvane - Dormir activado</translation>
    </message>
    <message>
        <source>Belvane - Alarm Ignored</source>
        <translation>Belvane - Alarma ignorada</translation>
    </message>
</context>
<context>
    <name>belvane::frmAbout</name>
    <message>
        <source>About Belvane</source>
        <translation>Acerca de Belvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>By</source>
        <extracomment>The about box&apos;s line above the maker&apos;s name</extracomment>
        <translation>Por</translation>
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
        <translation>Alarma disparada</translation>
    </message>
    <message>
        <source>Sleeping for 5 minutes</source>
        <translation>Durmiendo 5 minutos</translation>
    </message>
    <message>
        <source>Alarm Ignored</source>
        <translation>Alarma ignorada</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>Mensaje de alarma</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Custom Alarm Message</source>
        <translation>Mensaje de alarma personalizado</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close This Window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>Puts the alarm off for five minutes</extracomment>
        <translation>Dormir</translation>
    </message>
    <message>
        <source>Alarm status</source>
        <translation>Estado de la alarma</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Hora actual</translation>
    </message>
</context>
<context>
    <name>belvane::frmMain</name>
    <message>
        <source>No Sound Server</source>
        <translation>Sin servidor de sonido</translation>
    </message>
    <message>
        <source>Belvane</source>
        <translation>Belvane</translation>
    </message>
    <message>
        <source>Local Time/Date</source>
        <translation>Hora/fecha local</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Fecha actual</translation>
    </message>
    <message>
        <source>Help &amp;Me</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help Me</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Alarm Enabled/Disabled</source>
        <translation>Alarma activada/desactivada</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Hora de la alarma</translation>
    </message>
    <message>
        <source>Alarm Silent/Nonsilent</source>
        <translation>Alarma silenciosa/sonora</translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation>Alarma activada</translation>
    </message>
    <message>
        <source>Alarm Disabled</source>
        <translation>Alarma desactivada</translation>
    </message>
    <message>
        <source>Alarm Silent</source>
        <translation>Alarma silenciosa</translation>
    </message>
    <message>
        <source>Alarm Nonsilent</source>
        <translation>Alarma sonora</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Read Settings</source>
        <translation>&amp;Leer configuración</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>&amp;Guardar configuración</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Alarm &amp;Enabled</source>
        <translation>Alarma &amp;activada</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Índ&amp;ice</translation>
    </message>
    <message>
        <source>&amp;About Belvane</source>
        <translation>Acerca &amp;de Belvane</translation>
    </message>
    <message>
        <source>&amp;About Quartzel Control</source>
        <translation>Acerca de &amp;Quartzel Control</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>Hora actual</translation>
    </message>
    <message>
        <source>Alarm Time Invalid</source>
        <translation>Hora de alarma no válida</translation>
    </message>
    <message>
        <source>No sound server can be reached: alarms and chimes cannot be heard until it is back</source>
        <translation>No se puede alcanzar ningún servidor de sonido: las alarmas y las campanadas no se oirán hasta que vuelva</translation>
    </message>
    <message>
        <source>No wake for the alarm: %1</source>
        <translation>No se despertará el equipo para la alarma: %1</translation>
    </message>
    <message>
        <source>&amp;Disable Alarm</source>
        <translation>&amp;Desactivar alarma</translation>
    </message>
    <message>
        <source>&amp;Enable Alarm</source>
        <translation>&amp;Activar alarma</translation>
    </message>
    <message>
        <source>Alarm &amp;Disabled</source>
        <translation>Alarma &amp;desactivada</translation>
    </message>
    <message>
        <source>Settings Changed</source>
        <translation>Configuración cambiada</translation>
    </message>
    <message>
        <source>Save Alarm Settings ?</source>
        <translation>¿Guardar la configuración de la alarma?</translation>
    </message>
</context>
<context>
    <name>belvane::frmSettings</name>
    <message>
        <source>Alarm Settings</source>
        <translation>Configuración de la alarma</translation>
    </message>
    <message>
        <source>Alarm &amp; Program Settings</source>
        <translation>Configuración de la alarma y del programa</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The dialog&apos;s button that keeps the changes</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Accept Changes and Close This Window</source>
        <translation>Aceptar los cambios y cerrar esta ventana</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel Changes and Close This Window</source>
        <translation>Descartar los cambios y cerrar esta ventana</translation>
    </message>
    <message>
        <source>Time alarm sounds</source>
        <translation>Hora a la que suena la alarma</translation>
    </message>
    <message>
        <source>Alarm &amp;Enabled</source>
        <translation>Alarma &amp;activada</translation>
    </message>
    <message>
        <source>Alarm is enabled or disabled</source>
        <translation>La alarma está activada o desactivada</translation>
    </message>
    <message>
        <source>Alarm S&amp;ilent</source>
        <translation>Alarma s&amp;ilenciosa</translation>
    </message>
    <message>
        <source>Alarm plays sound</source>
        <translation>La alarma reproduce un sonido</translation>
    </message>
    <message>
        <source>S&amp;unday</source>
        <translation>Do&amp;mingo</translation>
    </message>
    <message>
        <source>Alarm active Sundays</source>
        <translation>Alarma activa los domingos</translation>
    </message>
    <message>
        <source>Mo&amp;nday</source>
        <translation>&amp;Lunes</translation>
    </message>
    <message>
        <source>Alarm active Mondays</source>
        <translation>Alarma activa los lunes</translation>
    </message>
    <message>
        <source>Tues&amp;day</source>
        <translation>Mar&amp;tes</translation>
    </message>
    <message>
        <source>Alarm active Tuesdays</source>
        <translation>Alarma activa los martes</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>Miérc&amp;oles</translation>
    </message>
    <message>
        <source>Alarm active Wednesdays</source>
        <translation>Alarma activa los miércoles</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>&amp;Jueves</translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Viernes</translation>
    </message>
    <message>
        <source>Alarm active Fridays</source>
        <translation>Alarma activa los viernes</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>&amp;Sábado</translation>
    </message>
    <message>
        <source>Alarm active Saturdays</source>
        <translation>Alarma activa los sábados</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Sonido de la alarma</translation>
    </message>
    <message>
        <source>Sound to play</source>
        <translation>Sonido que se reproducirá</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Listen to sound</source>
        <translation>Escuchar el sonido</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Browse for wave file</source>
        <translation>Buscar un archivo wave</translation>
    </message>
    <message>
        <source>Message to display with alarm</source>
        <translation>Mensaje que se mostrará con la alarma</translation>
    </message>
    <message>
        <source>Alarm Loop</source>
        <translation>Repetición de la alarma</translation>
    </message>
    <message>
        <source>Number of times to play alarm sound (1-10)</source>
        <translation>Número de veces que suena la alarma (1-10)</translation>
    </message>
    <message>
        <source>Increase/drease Alarm Loop (1-10)</source>
        <translation>Aumentar/disminuir la repetición de la alarma (1-10)</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Formato de hora</translation>
    </message>
    <message>
        <source>12 Hour Time</source>
        <translation>Hora de 12 horas</translation>
    </message>
    <message>
        <source>12 hour clock display</source>
        <translation>Reloj de 12 horas</translation>
    </message>
    <message>
        <source>24 Hour Time</source>
        <translation>Hora de 24 horas</translation>
    </message>
    <message>
        <source>24 hour clock display</source>
        <translation>Reloj de 24 horas</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>Short Date</source>
        <translation>Fecha corta</translation>
    </message>
    <message>
        <source>Short date display</source>
        <translation>Mostrar la fecha corta</translation>
    </message>
    <message>
        <source>Long Date</source>
        <translation>Fecha larga</translation>
    </message>
    <message>
        <source>Long date display</source>
        <translation>Mostrar la fecha larga</translation>
    </message>
    <message>
        <source>Start Belvane at &amp;login</source>
        <translation>Iniciar Belvane al &amp;iniciar sesión</translation>
    </message>
    <message>
        <source>Start Belvane when you log in</source>
        <translation>Iniciar Belvane cuando inicie sesión</translation>
    </message>
    <message>
        <source>Wake the computer for the &amp;alarm</source>
        <translation>Despertar el equipo para la &amp;alarma</translation>
    </message>
    <message>
        <source>Wake the computer from sleep a minute before the alarm</source>
        <translation>Despertar el equipo de la suspensión un minuto antes de la alarma</translation>
    </message>
    <message>
        <source>Hour Sound</source>
        <translation>Sonido de la hora</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Play no sound at the full hour</source>
        <translation>No reproducir ningún sonido a la hora en punto</translation>
    </message>
    <message>
        <source>Half Hour Sound</source>
        <translation>Sonido de la media hora</translation>
    </message>
    <message>
        <source>Play no sound at the half hour</source>
        <translation>No reproducir ningún sonido a la media hora</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <extracomment>Beside the wake option; %1 is the system&apos;s reason</extracomment>
        <translation>Rechazado: %1</translation>
    </message>
    <message>
        <source>No Sound</source>
        <translation>Sin sonido</translation>
    </message>
    <message>
        <source>No sound server can be reached, so no sound can be heard now.
The alarm window still opens on time.</source>
        <translation>No se puede alcanzar ningún servidor de sonido, así que ahora no se puede oír ningún sonido.
La ventana de la alarma se abre igualmente a su hora.</translation>
    </message>
    <message>
        <source>No sound file is chosen</source>
        <translation>No se ha elegido ningún archivo de sonido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: it is missing, unreadable or not a wave file</source>
        <translation>«%1» no se puede reproducir: falta, no se puede leer o no es un archivo wave</translation>
    </message>
    <message>
        <source>.
The built-in bell rings instead when the alarm goes off.</source>
        <translation>.
En su lugar sonará la campana incorporada cuando suene la alarma.</translation>
    </message>
    <message>
        <source>.
No chime will sound at the full hour.</source>
        <translation>.
No sonará ninguna campanada a la hora en punto.</translation>
    </message>
    <message>
        <source>.
No chime will sound at the half hour.</source>
        <translation>.
No sonará ninguna campanada a la media hora.</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Seleccionar archivo de sonido</translation>
    </message>
    <message>
        <source>Audio Files (*.wav)</source>
        <translation>Archivos de audio (*.wav)</translation>
    </message>
    <message>
        <source>Alarm &amp;Time</source>
        <translation>&amp;Hora de la alarma</translation>
    </message>
    <message>
        <source>Set alarm time and the days alarm is active</source>
        <translation>Fijar la hora de la alarma y los días en que está activa</translation>
    </message>
    <message>
        <source>Alarm Time and Day Settings</source>
        <translation>Hora y días de la alarma</translation>
    </message>
    <message>
        <source>Alarm &amp;Sound</source>
        <translation>&amp;Sonido de la alarma</translation>
    </message>
    <message>
        <source>Set sound to play for alarm</source>
        <translation>Fijar el sonido de la alarma</translation>
    </message>
    <message>
        <source>Select and Play Alarm Wave File</source>
        <translation>Seleccionar y reproducir el archivo wave de la alarma</translation>
    </message>
    <message>
        <source>Alarm &amp;Message</source>
        <translation>&amp;Mensaje de la alarma</translation>
    </message>
    <message>
        <source>Set message to be display when alarm sounds</source>
        <translation>Fijar el mensaje que se muestra cuando suena la alarma</translation>
    </message>
    <message>
        <source>Set Alarm Message</source>
        <translation>Fijar el mensaje de la alarma</translation>
    </message>
    <message>
        <source>&amp;General Options</source>
        <translation>Opciones &amp;generales</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Opciones generales</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Opciones de visualización</translation>
    </message>
    <message>
        <source>&amp;Other Sounds</source>
        <translation>&amp;Otros sonidos</translation>
    </message>
    <message>
        <source>Other sounds played by Belvane</source>
        <translation>Otros sonidos que reproduce Belvane</translation>
    </message>
</context>
<context>
    <name>belvane::frmSystrayMenu</name>
    <message>
        <source>SysTray Menu</source>
        <translation>Menú de la bandeja del sistema</translation>
    </message>
    <message>
        <source>Show &amp;Clock</source>
        <translation>Mostrar el &amp;reloj</translation>
    </message>
    <message>
        <source>&amp;Disable Alarm</source>
        <translation>&amp;Desactivar alarma</translation>
    </message>
    <message>
        <source>&amp;Ensable Alarm</source>
        <translation>&amp;Activar alarma</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
</TS>
