<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>belvane::CommandLine</name>
    <message>
        <source>Belvane is already running but does not answer</source>
        <translation>Belvane już działa, ale nie odpowiada</translation>
    </message>
    <message>
        <source>Belvane is already running; without a session bus it cannot be asked to show its window</source>
        <translation>Belvane już działa; bez magistrali sesji nie można go poprosić o pokazanie okna</translation>
    </message>
    <message>
        <source>Belvane is not running</source>
        <translation>Belvane nie działa</translation>
    </message>
    <message>
        <source>Belvane shown, but it could not be raised: the desktop gave no activation token</source>
        <translation>Pokazano Belvane, ale nie udało się go wysunąć na wierzch: pulpit nie przekazał tokenu aktywacji</translation>
    </message>
    <message>
        <source>Belvane is running, but no session bus can be reached to talk to it</source>
        <translation>Belvane działa, ale nie można połączyć się z żadną magistralą sesji, aby się z nim porozumieć</translation>
    </message>
    <message>
        <source>Print these options and end.</source>
        <translation>Wypisuje te opcje i kończy działanie.</translation>
    </message>
    <message>
        <source>Print the version and end.</source>
        <translation>Wypisuje wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>Give one command at a time</source>
        <translation>Podaj jedno polecenie naraz</translation>
    </message>
    <message>
        <source>Belvane did not answer: %1</source>
        <translation>Belvane nie odpowiedział: %1</translation>
    </message>
    <message>
        <source>Belvane shown</source>
        <translation>Pokazano Belvane</translation>
    </message>
    <message>
        <source>Alarm stopped</source>
        <translation>Alarm zatrzymany</translation>
    </message>
    <message>
        <source>No alarm is going off</source>
        <translation>Żaden alarm nie dzwoni</translation>
    </message>
    <message>
        <source>Alarm put off for 5 minutes</source>
        <translation>Alarm odłożony o 5 minut</translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation>Alarm włączony</translation>
    </message>
    <message>
        <source>Alarm Disabled</source>
        <translation>Alarm wyłączony</translation>
    </message>
    <message>
        <source>Show the running Belvane&apos;s window.</source>
        <translation>Pokazuje okno działającego Belvane.</translation>
    </message>
    <message>
        <source>Stop the alarm that is going off, as its Ok button does.</source>
        <translation>Zatrzymuje dzwoniący alarm, tak jak jego przycisk OK.</translation>
    </message>
    <message>
        <source>Snooze the alarm that is going off for 5 minutes, as its Sleep button does.</source>
        <translation>Odkłada dzwoniący alarm o 5 minut, tak jak jego przycisk Drzemka.</translation>
    </message>
    <message>
        <source>Switch the alarm on.</source>
        <translation>Włącza alarm.</translation>
    </message>
    <message>
        <source>Switch the alarm off.</source>
        <translation>Wyłącza alarm.</translation>
    </message>
    <message>
        <source>Print whether the alarm is on and its time.</source>
        <translation>Wypisuje, czy alarm jest włączony, i jego godzinę.</translation>
    </message>
    <message>
        <source>Belvane alarm clock. Without options it starts, or shows the Belvane that already runs; the options talk to the running one and end.
Exit status: 0 done, 1 Belvane is not running, 2 wrong options, 3 no alarm is going off, 4 shown but not raised (no activation token).</source>
        <translation>Budzik Belvane. Bez opcji uruchamia się albo pokazuje już działający Belvane; opcje porozumiewają się z działającym i kończą działanie.
Kod wyjścia: 0 wykonano, 1 Belvane nie działa, 2 błędne opcje, 3 żaden alarm nie dzwoni, 4 pokazano, ale nie wysunięto na wierzch (brak tokenu aktywacji).</translation>
    </message>
</context>
<context>
    <name>belvane::DesktopNotifications</name>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The notification&apos;s buttons, as the alarm window&apos;s Ok and Sleep</extracomment>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Drzemka</translation>
    </message>
</context>
<context>
    <name>belvane::DesktopSession</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minutę</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekundę</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Late by %1</source>
        <extracomment>How late the alarm went off; %1 is &quot;4 minutes 10 seconds&quot;</extracomment>
        <translation>Spóźniony o %1</translation>
    </message>
    <message>
        <source>Missed alarm at %1</source>
        <extracomment>The notification&apos;s title; %1 is the alarm&apos;s time of day</extracomment>
        <translation>Przegapiony alarm o %1</translation>
    </message>
    <message>
        <source>Alarm at %1</source>
        <extracomment>The notification&apos;s title; %1 is the alarm&apos;s time of day</extracomment>
        <translation>Alarm o %1</translation>
    </message>
    <message>
        <source>Belvane keeps running</source>
        <translation>Belvane działa dalej</translation>
    </message>
    <message>
        <source>It rings at %1. Start Belvane again to show its window.</source>
        <translation>Zadzwoni o %1. Uruchom Belvane ponownie, aby pokazać jego okno.</translation>
    </message>
    <message>
        <source>The computer was asleep or busy when the alarm was due.</source>
        <translation>Komputer był uśpiony lub zajęty, gdy nadeszła pora alarmu.</translation>
    </message>
</context>
<context>
    <name>belvane::HelpViewer</name>
    <message>
        <source>Belvane Help</source>
        <translation>Pomoc Belvane</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indeks</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Nie znaleziono tematu</translation>
    </message>
    <message>
        <source>The help has no topic numbered %1.</source>
        <translation>Pomoc nie ma tematu o numerze %1.</translation>
    </message>
    <message>
        <source>Help not found</source>
        <translation>Nie znaleziono pomocy</translation>
    </message>
    <message>
        <source>The help page %1 cannot be found.</source>
        <translation>Nie można znaleźć strony pomocy %1.</translation>
    </message>
    <message>
        <source>The help cannot be found: the folder %1 is missing. Installing Belvane again puts it back.</source>
        <translation>Nie można znaleźć pomocy: brakuje folderu %1. Ponowna instalacja Belvane go przywróci.</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The link under a report of a missing help topic to the help&apos;s contents page</extracomment>
        <translation>Spis treści</translation>
    </message>
</context>
<context>
    <name>belvane::SettingsStore</name>
    <message>
        <source>File Error</source>
        <translation>Błąd pliku</translation>
    </message>
    <message>
        <source>Settings imported from Belvane.ini.</source>
        <translation>Zaimportowano ustawienia z Belvane.ini.</translation>
    </message>
    <message>
        <source>Settings imported from Belvane.ini; the previous settings are kept in &quot;%1&quot;.</source>
        <translation>Zaimportowano ustawienia z Belvane.ini; poprzednie ustawienia zachowano w „%1”.</translation>
    </message>
</context>
<context>
    <name>belvane::TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Belvane – alarm włączony</translation>
    </message>
    <message>
        <source>Belvane - Alarm Off</source>
        <translation>Belvane – alarm wyłączony</translation>
    </message>
    <message>
        <source>Belvane - Alarm Activated</source>
        <translation>Belvane – alarm aktywny</translation>
    </message>
    <message>
        <source>Belvane - Sleep Activated</source>
        <translation>Belvane – drzemka aktywna</translation>
    </message>
    <message>
        <source>Belvane - Alarm Ignored</source>
        <translation>Belvane – alarm zignorowany</translation>
    </message>
</context>
<context>
    <name>belvane::frmAbout</name>
    <message>
        <source>About Belvane</source>
        <translation>O programie Belvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Wersja %1.%2.%3</translation>
    </message>
    <message>
        <source>By</source>
        <extracomment>The about box&apos;s line above the maker&apos;s name</extracomment>
        <translation>Autor</translation>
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
        <translation>Alarm aktywny</translation>
    </message>
    <message>
        <source>Sleeping for 5 minutes</source>
        <translation>Drzemka przez 5 minut</translation>
    </message>
    <message>
        <source>Alarm Ignored</source>
        <translation>Alarm zignorowany</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>Komunikat alarmu</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Custom Alarm Message</source>
        <translation>Własny komunikat alarmu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close This Window</source>
        <translation>Zamknij to okno</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>Puts the alarm off for five minutes</extracomment>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>Alarm status</source>
        <translation>Stan alarmu</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Bieżący czas</translation>
    </message>
</context>
<context>
    <name>belvane::frmMain</name>
    <message>
        <source>No Sound Server</source>
        <translation>Brak serwera dźwięku</translation>
    </message>
    <message>
        <source>Belvane</source>
        <translation>Belvane</translation>
    </message>
    <message>
        <source>Local Time/Date</source>
        <translation>Czas/data lokalna</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Bieżąca data</translation>
    </message>
    <message>
        <source>Help &amp;Me</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>Help Me</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Zakończ program</translation>
    </message>
    <message>
        <source>Alarm Enabled/Disabled</source>
        <translation>Alarm włączony/wyłączony</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Godzina alarmu</translation>
    </message>
    <message>
        <source>Alarm Silent/Nonsilent</source>
        <translation>Alarm cichy/głośny</translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation>Alarm włączony</translation>
    </message>
    <message>
        <source>Alarm Disabled</source>
        <translation>Alarm wyłączony</translation>
    </message>
    <message>
        <source>Alarm Silent</source>
        <translation>Alarm cichy</translation>
    </message>
    <message>
        <source>Alarm Nonsilent</source>
        <translation>Alarm głośny</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Read Settings</source>
        <translation>&amp;Wczytaj ustawienia</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>&amp;Zapisz ustawienia</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Alarm &amp;Enabled</source>
        <translation>Alarm &amp;włączony</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indeks</translation>
    </message>
    <message>
        <source>&amp;About Belvane</source>
        <translation>&amp;O programie Belvane</translation>
    </message>
    <message>
        <source>&amp;About Quartzel Control</source>
        <translation>O &amp;Quartzel Control</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>Bieżący czas</translation>
    </message>
    <message>
        <source>Alarm Time Invalid</source>
        <translation>Nieprawidłowa godzina alarmu</translation>
    </message>
    <message>
        <source>No sound server can be reached: alarms and chimes cannot be heard until it is back</source>
        <translation>Brak dostępnego serwera dźwięku: alarmy i kuranty nie będą słyszalne, dopóki nie wróci</translation>
    </message>
    <message>
        <source>No wake for the alarm: %1</source>
        <translation>Bez wybudzania komputera na alarm: %1</translation>
    </message>
    <message>
        <source>&amp;Disable Alarm</source>
        <translation>&amp;Wyłącz alarm</translation>
    </message>
    <message>
        <source>&amp;Enable Alarm</source>
        <translation>Włą&amp;cz alarm</translation>
    </message>
    <message>
        <source>Alarm &amp;Disabled</source>
        <translation>Alarm wy&amp;łączony</translation>
    </message>
    <message>
        <source>Settings Changed</source>
        <translation>Ustawienia zmienione</translation>
    </message>
    <message>
        <source>Save Alarm Settings ?</source>
        <translation>Zapisać ustawienia alarmu?</translation>
    </message>
</context>
<context>
    <name>belvane::frmSettings</name>
    <message>
        <source>Alarm Settings</source>
        <translation>Ustawienia alarmu</translation>
    </message>
    <message>
        <source>Alarm &amp; Program Settings</source>
        <translation>Ustawienia alarmu i programu</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The dialog&apos;s button that keeps the changes</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Accept Changes and Close This Window</source>
        <translation>Zatwierdź zmiany i zamknij to okno</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancel Changes and Close This Window</source>
        <translation>Odrzuć zmiany i zamknij to okno</translation>
    </message>
    <message>
        <source>Time alarm sounds</source>
        <translation>Godzina, o której dzwoni alarm</translation>
    </message>
    <message>
        <source>Alarm &amp;Enabled</source>
        <translation>Alarm &amp;włączony</translation>
    </message>
    <message>
        <source>Alarm is enabled or disabled</source>
        <translation>Alarm jest włączony lub wyłączony</translation>
    </message>
    <message>
        <source>Alarm S&amp;ilent</source>
        <translation>Alarm &amp;cichy</translation>
    </message>
    <message>
        <source>Alarm plays sound</source>
        <translation>Alarm odtwarza dźwięk</translation>
    </message>
    <message>
        <source>S&amp;unday</source>
        <translation>&amp;Niedziela</translation>
    </message>
    <message>
        <source>Alarm active Sundays</source>
        <translation>Alarm aktywny w niedziele</translation>
    </message>
    <message>
        <source>Mo&amp;nday</source>
        <translation>P&amp;oniedziałek</translation>
    </message>
    <message>
        <source>Alarm active Mondays</source>
        <translation>Alarm aktywny w poniedziałki</translation>
    </message>
    <message>
        <source>Tues&amp;day</source>
        <translation>&amp;Wtorek</translation>
    </message>
    <message>
        <source>Alarm active Tuesdays</source>
        <translation>Alarm aktywny we wtorki</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>Ś&amp;roda</translation>
    </message>
    <message>
        <source>Alarm active Wednesdays</source>
        <translation>Alarm aktywny w środy</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>C&amp;zwartek</translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation>Czwartki</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Piątek</translation>
    </message>
    <message>
        <source>Alarm active Fridays</source>
        <translation>Alarm aktywny w piątki</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>&amp;Sobota</translation>
    </message>
    <message>
        <source>Alarm active Saturdays</source>
        <translation>Alarm aktywny w soboty</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Dźwięk alarmu</translation>
    </message>
    <message>
        <source>Sound to play</source>
        <translation>Dźwięk do odtworzenia</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Listen to sound</source>
        <translation>Posłuchaj dźwięku</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Browse for wave file</source>
        <translation>Wyszukaj plik wave</translation>
    </message>
    <message>
        <source>Message to display with alarm</source>
        <translation>Komunikat wyświetlany z alarmem</translation>
    </message>
    <message>
        <source>Alarm Loop</source>
        <translation>Powtórzenia alarmu</translation>
    </message>
    <message>
        <source>Number of times to play alarm sound (1-10)</source>
        <translation>Ile razy odtworzyć dźwięk alarmu (1-10)</translation>
    </message>
    <message>
        <source>Increase/drease Alarm Loop (1-10)</source>
        <translation>Zwiększ/zmniejsz liczbę powtórzeń alarmu (1-10)</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Format czasu</translation>
    </message>
    <message>
        <source>12 Hour Time</source>
        <translation>Zegar 12-godzinny</translation>
    </message>
    <message>
        <source>12 hour clock display</source>
        <translation>Wyświetlanie 12-godzinne</translation>
    </message>
    <message>
        <source>24 Hour Time</source>
        <translation>Zegar 24-godzinny</translation>
    </message>
    <message>
        <source>24 hour clock display</source>
        <translation>Wyświetlanie 24-godzinne</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Format daty</translation>
    </message>
    <message>
        <source>Short Date</source>
        <translation>Data krótka</translation>
    </message>
    <message>
        <source>Short date display</source>
        <translation>Wyświetlanie krótkiej daty</translation>
    </message>
    <message>
        <source>Long Date</source>
        <translation>Data długa</translation>
    </message>
    <message>
        <source>Long date display</source>
        <translation>Wyświetlanie długiej daty</translation>
    </message>
    <message>
        <source>Start Belvane at &amp;login</source>
        <translation>Uruchamiaj Belvane po &amp;zalogowaniu</translation>
    </message>
    <message>
        <source>Start Belvane when you log in</source>
        <translation>Uruchamiaj Belvane po zalogowaniu się</translation>
    </message>
    <message>
        <source>Wake the computer for the &amp;alarm</source>
        <translation>&amp;Wybudzaj komputer na alarm</translation>
    </message>
    <message>
        <source>Wake the computer from sleep a minute before the alarm</source>
        <translation>Wybudzaj komputer z uśpienia minutę przed alarmem</translation>
    </message>
    <message>
        <source>Hour Sound</source>
        <translation>Dźwięk pełnej godziny</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Play no sound at the full hour</source>
        <translation>Nie odtwarzaj dźwięku o pełnej godzinie</translation>
    </message>
    <message>
        <source>Half Hour Sound</source>
        <translation>Dźwięk pół godziny</translation>
    </message>
    <message>
        <source>Play no sound at the half hour</source>
        <translation>Nie odtwarzaj dźwięku o wpół do</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <extracomment>Beside the wake option; %1 is the system&apos;s reason</extracomment>
        <translation>Odmowa: %1</translation>
    </message>
    <message>
        <source>No Sound</source>
        <translation>Brak dźwięku</translation>
    </message>
    <message>
        <source>No sound server can be reached, so no sound can be heard now.
The alarm window still opens on time.</source>
        <translation>Nie można połączyć się z żadnym serwerem dźwięku, więc teraz nie słychać żadnego dźwięku.
Okno alarmu i tak otworzy się na czas.</translation>
    </message>
    <message>
        <source>No sound file is chosen</source>
        <translation>Nie wybrano pliku dźwiękowego</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: it is missing, unreadable or not a wave file</source>
        <translation>Nie można odtworzyć „%1”: brak pliku, nie da się go odczytać lub nie jest plikiem wave</translation>
    </message>
    <message>
        <source>.
The built-in bell rings instead when the alarm goes off.</source>
        <translation>.
Zamiast niego zadzwoni wbudowany dzwonek, gdy alarm się włączy.</translation>
    </message>
    <message>
        <source>.
No chime will sound at the full hour.</source>
        <translation>.
O pełnej godzinie nie zabrzmi żaden kurant.</translation>
    </message>
    <message>
        <source>.
No chime will sound at the half hour.</source>
        <translation>.
O wpół do nie zabrzmi żaden kurant.</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Wybierz plik dźwiękowy</translation>
    </message>
    <message>
        <source>Audio Files (*.wav)</source>
        <translation>Pliki dźwiękowe (*.wav)</translation>
    </message>
    <message>
        <source>Alarm &amp;Time</source>
        <translation>&amp;Godzina alarmu</translation>
    </message>
    <message>
        <source>Set alarm time and the days alarm is active</source>
        <translation>Ustaw godzinę alarmu i dni, w które jest aktywny</translation>
    </message>
    <message>
        <source>Alarm Time and Day Settings</source>
        <translation>Godzina i dni alarmu</translation>
    </message>
    <message>
        <source>Alarm &amp;Sound</source>
        <translation>&amp;Dźwięk alarmu</translation>
    </message>
    <message>
        <source>Set sound to play for alarm</source>
        <translation>Ustaw dźwięk alarmu</translation>
    </message>
    <message>
        <source>Select and Play Alarm Wave File</source>
        <translation>Wybierz i odtwórz plik wave alarmu</translation>
    </message>
    <message>
        <source>Alarm &amp;Message</source>
        <translation>&amp;Komunikat alarmu</translation>
    </message>
    <message>
        <source>Set message to be display when alarm sounds</source>
        <translation>Ustaw komunikat wyświetlany, gdy alarm dzwoni</translation>
    </message>
    <message>
        <source>Set Alarm Message</source>
        <translation>Ustaw komunikat alarmu</translation>
    </message>
    <message>
        <source>&amp;General Options</source>
        <translation>Opcje o&amp;gólne</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Opcje ogólne</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Opcje wyświetlania</translation>
    </message>
    <message>
        <source>&amp;Other Sounds</source>
        <translation>&amp;Inne dźwięki</translation>
    </message>
    <message>
        <source>Other sounds played by Belvane</source>
        <translation>Inne dźwięki odtwarzane przez Belvane</translation>
    </message>
</context>
<context>
    <name>belvane::frmSystrayMenu</name>
    <message>
        <source>SysTray Menu</source>
        <translation>Menu zasobnika systemowego</translation>
    </message>
    <message>
        <source>Show &amp;Clock</source>
        <translation>Pokaż &amp;zegar</translation>
    </message>
    <message>
        <source>&amp;Disable Alarm</source>
        <translation>&amp;Wyłącz alarm</translation>
    </message>
    <message>
        <source>&amp;Ensable Alarm</source>
        <translation>Włą&amp;cz alarm</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
</context>
</TS>
