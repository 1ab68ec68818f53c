<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>belvane::CommandLine</name>
    <message>
        <source>Belvane is already running but does not answer</source>
        <translation>O Belvane já está em execução, mas não responde</translation>
    </message>
    <message>
        <source>Belvane is already running; without a session bus it cannot be asked to show its window</source>
        <translation>O Belvane já está em execução; sem um barramento de sessão, não é possível pedir que ele mostre sua janela</translation>
    </message>
    <message>
        <source>Belvane is not running</source>
        <translation>O Belvane não está em execução</translation>
    </message>
    <message>
        <source>Belvane shown, but it could not be raised: the desktop gave no activation token</source>
        <translation>Belvane mostrado, mas não foi possível trazê-lo para a frente: o ambiente não forneceu um token de ativação</translation>
    </message>
    <message>
        <source>Belvane is running, but no session bus can be reached to talk to it</source>
        <translation>O Belvane está em execução, mas nenhum barramento de sessão está acessível para falar com ele</translation>
    </message>
    <message>
        <source>Print these options and end.</source>
        <translation>Mostra estas opções e termina.</translation>
    </message>
    <message>
        <source>Print the version and end.</source>
        <translation>Mostra a versão e termina.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Argumento inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Give one command at a time</source>
        <translation>Dê um comando de cada vez</translation>
    </message>
    <message>
        <source>Belvane did not answer: %1</source>
        <translation>O Belvane não respondeu: %1</translation>
    </message>
    <message>
        <source>Belvane shown</source>
        <translation>Belvane mostrado</translation>
    </message>
    <message>
        <source>Alarm stopped</source>
        <translation>Alarme parado</translation>
    </message>
    <message>
        <source>No alarm is going off</source>
        <translation>Nenhum alarme está tocando</translation>
    </message>
    <message>
        <source>Alarm put off for 5 minutes</source>
        <translation>Alarme adiado por 5 minutos</translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation>Alarme ativado</translation>
    </message>
    <message>
        <source>Alarm Disabled</source>
        <translation>Alarme desativado</translation>
    </message>
    <message>
        <source>Show the running Belvane&apos;s window.</source>
        <translation>Mostra a janela do Belvane em execução.</translation>
    </message>
    <message>
        <source>Stop the alarm that is going off, as its Ok button does.</source>
        <translation>Para o alarme que está tocando, como faz o botão Ok dele.</translation>
    </message>
    <message>
        <source>Snooze the alarm that is going off for 5 minutes, as its Sleep button does.</source>
        <translation>Adia por 5 minutos o alarme que está tocando, como faz o botão Soneca dele.</translation>
    </message>
    <message>
        <source>Switch the alarm on.</source>
        <translation>Liga o alarme.</translation>
    </message>
    <message>
        <source>Switch the alarm off.</source>
        <translation>Desliga o alarme.</translation>
    </message>
    <message>
        <source>Print whether the alarm is on and its time.</source>
        <translation>Mostra se o alarme está ligado e o horário dele.</translation>
    </message>
    <message>
        <source>Belvane alarm clock. Without options it starts, or shows the Belvane that already runs; the options talk to the running one and end.
Exit status: 0 done, 1 Belvane is not running, 2 wrong options, 3 no alarm is going off, 4 shown but not raised (no activation token).</source>
        <translation>Despertador Belvane. Sem opções, ele inicia ou mostra o Belvane que já está em execução; as opções falam com o que está em execução e terminam.
Status de saída: 0 feito, 1 o Belvane não está em execução, 2 opções erradas, 3 nenhum alarme está tocando, 4 mostrado, mas não trazido para a frente (sem token de ativação).</translation>
    </message>
</context>
<context>
    <name>belvane::DesktopNotifications</name>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The notification&apos;s buttons, as the alarm window&apos;s Ok and Sleep</extracomment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Soneca</translation>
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
        <translation>Atrasado em %1</translation>
    </message>
    <message>
        <source>Missed alarm at %1</source>
        <extracomment>The notification&apos;s title; %1 is the alarm&apos;s time of day</extracomment>
        <translation>Alarme perdido às %1</translation>
    </message>
    <message>
        <source>Alarm at %1</source>
        <extracomment>The notification&apos;s title; %1 is the alarm&apos;s time of day</extracomment>
        <translation>Alarme às %1</translation>
    </message>
    <message>
        <source>Belvane keeps running</source>
        <translation>O Belvane continua em execução</translation>
    </message>
    <message>
        <source>It rings at %1. Start Belvane again to show its window.</source>
        <translation>Ele tocará às %1. Inicie o Belvane de novo para mostrar a janela dele.</translation>
    </message>
    <message>
        <source>The computer was asleep or busy when the alarm was due.</source>
        <translation>O computador estava suspenso ou ocupado na hora do alarme.</translation>
    </message>
</context>
<context>
    <name>belvane::HelpViewer</name>
    <message>
        <source>Belvane Help</source>
        <translation>Ajuda do Belvane</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Tópico não encontrado</translation>
    </message>
    <message>
        <source>The help has no topic numbered %1.</source>
        <translation>A ajuda não tem nenhum tópico com o número %1.</translation>
    </message>
    <message>
        <source>Help not found</source>
        <translation>Ajuda não encontrada</translation>
    </message>
    <message>
        <source>The help page %1 cannot be found.</source>
        <translation>A página de ajuda %1 não foi encontrada.</translation>
    </message>
    <message>
        <source>The help cannot be found: the folder %1 is missing. Installing Belvane again puts it back.</source>
        <translation>A ajuda não foi encontrada: a pasta %1 está faltando. Reinstalar o Belvane a restaura.</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The link under a report of a missing help topic to the help&apos;s contents page</extracomment>
        <translation>Conteúdo</translation>
    </message>
</context>
<context>
    <name>belvane::SettingsStore</name>
    <message>
        <source>File Error</source>
        <translation>Erro de arquivo</translation>
    </message>
    <message>
        <source>Settings imported from Belvane.ini.</source>
        <translation>Configurações importadas de Belvane.ini.</translation>
    </message>
    <message>
        <source>Settings imported from Belvane.ini; the previous settings are kept in &quot;%1&quot;.</source>
        <translation>Configurações importadas de Belvane.ini; as configurações anteriores foram guardadas em &quot;%1&quot;.</translation>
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
        <translation>Fechar</translation>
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
        <translation>Belvane - Alarme ligado</translation>
    </message>
    <message>
        <source>Belvane - Alarm Off</source>
        <translation>Belvane - Alarme desligado</translation>
    </message>
    <message>
        <source>Belvane - Alarm Activated</source>
        <translation>Belvane - Alarme disparado</translation>
    </message>
    <message>
        <source>Belvane - Sleep Activated</source>
        <translation>Belvane - Soneca ativada</translation>
    </message>
    <message>
        <source>Belvane - Alarm Ignored</source>
        <translation>Belvane - Alarme ignorado</translation>
    </message>
</context>
<context>
    <name>belvane::frmAbout</name>
    <message>
        <source>About Belvane</source>
        <translation>Sobre o Belvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versão %1.%2.%3</translation>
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
        <translation>Alarme disparado</translation>
    </message>
    <message>
        <source>Sleeping for 5 minutes</source>
        <translation>Soneca de 5 minutos</translation>
    </message>
    <message>
        <source>Alarm Ignored</source>
        <translation>Alarme ignorado</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>Mensagem de alarme</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Custom Alarm Message</source>
        <translation>Mensagem de alarme personalizada</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Close This Window</source>
        <translation>Fechar esta janela</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>Puts the alarm off for five minutes</extracomment>
        <translation>Soneca</translation>
    </message>
    <message>
        <source>Alarm status</source>
        <translation>Status do alarme</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Hora atual</translation>
    </message>
</context>
<context>
    <name>belvane::frmMain</name>
    <message>
        <source>No Sound Server</source>
        <translation>Sem servidor de som</translation>
    </message>
    <message>
        <source>Belvane</source>
        <translation>Belvane</translation>
    </message>
    <message>
        <source>Local Time/Date</source>
        <translation>Hora/data local</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Data atual</translation>
    </message>
    <message>
        <source>Help &amp;Me</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Help Me</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Sair do programa</translation>
    </message>
    <message>
        <source>Alarm Enabled/Disabled</source>
        <translation>Alarme ativado/desativado</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Hora do alarme</translation>
    </message>
    <message>
        <source>Alarm Silent/Nonsilent</source>
        <translation>Alarme silencioso/sonoro</translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation>Alarme ativado</translation>
    </message>
    <message>
        <source>Alarm Disabled</source>
        <translation>Alarme desativado</translation>
    </message>
    <message>
        <source>Alarm Silent</source>
        <translation>Alarme silencioso</translation>
    </message>
    <message>
        <source>Alarm Nonsilent</source>
        <translation>Alarme sonoro</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Read Settings</source>
        <translation>&amp;Ler configurações</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>&amp;Salvar configurações</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Alarm &amp;Enabled</source>
        <translation>Alarme &amp;ativado</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;About Belvane</source>
        <translation>&amp;Sobre o Belvane</translation>
    </message>
    <message>
        <source>&amp;About Quartzel Control</source>
        <translation>Sobre o &amp;Quartzel Control</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>Hora atual</translation>
    </message>
    <message>
        <source>Alarm Time Invalid</source>
        <translation>Hora do alarme inválida</translation>
    </message>
    <message>
        <source>No sound server can be reached: alarms and chimes cannot be heard until it is back</source>
        <translation>Nenhum servidor de som acessível: alarmes e badaladas não serão ouvidos até ele voltar</translation>
    </message>
    <message>
        <source>No wake for the alarm: %1</source>
        <translation>Sem despertar o computador para o alarme: %1</translation>
    </message>
    <message>
        <source>&amp;Disable Alarm</source>
        <translation>&amp;Desativar alarme</translation>
    </message>
    <message>
        <source>&amp;Enable Alarm</source>
        <translation>&amp;Ativar alarme</translation>
    </message>
    <message>
        <source>Alarm &amp;Disabled</source>
        <translation>Alarme &amp;desativado</translation>
    </message>
    <message>
        <source>Settings Changed</source>
        <translation>Configurações alteradas</translation>
    </message>
    <message>
        <source>Save Alarm Settings ?</source>
        <translation>Salvar as configurações do alarme?</translation>
    </message>
</context>
<context>
    <name>belvane::frmSettings</name>
    <message>
        <source>Alarm Settings</source>
        <translation>Configurações do alarme</translation>
    </message>
    <message>
        <source>Alarm &amp; Program Settings</source>
        <translation>Configurações do alarme e do programa</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The dialog&apos;s button that keeps the changes</extracomment>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Accept Changes and Close This Window</source>
        <translation>Aceitar as alterações e fechar esta janela</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel Changes and Close This Window</source>
        <translation>Cancelar as alterações e fechar esta janela</translation>
    </message>
    <message>
        <source>Time alarm sounds</source>
        <translation>Hora em que o alarme toca</translation>
    </message>
    <message>
        <source>Alarm &amp;Enabled</source>
        <translation>Alarme &amp;ativado</translation>
    </message>
    <message>
        <source>Alarm is enabled or disabled</source>
        <translation>O alarme está ativado ou desativado</translation>
    </message>
    <message>
        <source>Alarm S&amp;ilent</source>
        <translation>Alarme s&amp;ilencioso</translation>
    </message>
    <message>
        <source>Alarm plays sound</source>
        <translation>O alarme toca um som</translation>
    </message>
    <message>
        <source>S&amp;unday</source>
        <translation>Do&amp;mingo</translation>
    </message>
    <message>
        <source>Alarm active Sundays</source>
        <translation>Alarme ativo aos domingos</translation>
    </message>
    <message>
        <source>Mo&amp;nday</source>
        <translation>Segu&amp;nda-feira</translation>
    </message>
    <message>
        <source>Alarm active Mondays</source>
        <translation>Alarme ativo às segundas-feiras</translation>
    </message>
    <message>
        <source>Tues&amp;day</source>
        <translation>&amp;Terça-feira</translation>
    </message>
    <message>
        <source>Alarm active Tuesdays</source>
        <translation>Alarme ativo às terças-feiras</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>&amp;Quarta-feira</translation>
    </message>
    <message>
        <source>Alarm active Wednesdays</source>
        <translation>Alarme ativo às quartas-feiras</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>Qui&amp;nta-feira</translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation>Quintas-feiras</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>Se&amp;xta-feira</translation>
    </message>
    <message>
        <source>Alarm active Fridays</source>
        <translation>Alarme ativo às sextas-feiras</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>S&amp;ábado</translation>
    </message>
    <message>
        <source>Alarm active Saturdays</source>
        <translation>Alarme ativo aos sábados</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Som do alarme</translation>
    </message>
    <message>
        <source>Sound to play</source>
        <translation>Som a tocar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Listen to sound</source>
        <translation>Ouvir o som</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Browse for wave file</source>
        <translation>Procurar arquivo wave</translation>
    </message>
    <message>
        <source>Message to display with alarm</source>
        <translation>Mensagem a mostrar com o alarme</translation>
    </message>
    <message>
        <source>Alarm Loop</source>
        <translation>Repetição do alarme</translation>
    </message>
    <message>
        <source>Number of times to play alarm sound (1-10)</source>
        <translation>Número de vezes que o som do alarme toca (1-10)</translation>
    </message>
    <message>
        <source>Increase/drease Alarm Loop (1-10)</source>
        <translation>Aumentar/diminuir a repetição do alarme (1-10)</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Formato da hora</translation>
    </message>
    <message>
        <source>12 Hour Time</source>
        <translation>Hora de 12 horas</translation>
    </message>
    <message>
        <source>12 hour clock display</source>
        <translation>Relógio de 12 horas</translation>
    </message>
    <message>
        <source>24 Hour Time</source>
        <translation>Hora de 24 horas</translation>
    </message>
    <message>
        <source>24 hour clock display</source>
        <translation>Relógio de 24 horas</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Formato da data</translation>
    </message>
    <message>
        <source>Short Date</source>
        <translation>Data curta</translation>
    </message>
    <message>
        <source>Short date display</source>
        <translation>Mostrar a data curta</translation>
    </message>
    <message>
        <source>Long Date</source>
        <translation>Data longa</translation>
    </message>
    <message>
        <source>Long date display</source>
        <translation>Mostrar a data longa</translation>
    </message>
    <message>
        <source>Start Belvane at &amp;login</source>
        <translation>Iniciar o Belvane ao fazer &amp;login</translation>
    </message>
    <message>
        <source>Start Belvane when you log in</source>
        <translation>Iniciar o Belvane quando você fizer login</translation>
    </message>
    <message>
        <source>Wake the computer for the &amp;alarm</source>
        <translation>Despertar o computador para o &amp;alarme</translation>
    </message>
    <message>
        <source>Wake the computer from sleep a minute before the alarm</source>
        <translation>Despertar o computador da suspensão um minuto antes do alarme</translation>
    </message>
    <message>
        <source>Hour Sound</source>
        <translation>Som da hora</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Play no sound at the full hour</source>
        <translation>Não tocar som na hora cheia</translation>
    </message>
    <message>
        <source>Half Hour Sound</source>
        <translation>Som da meia hora</translation>
    </message>
    <message>
        <source>Play no sound at the half hour</source>
        <translation>Não tocar som na meia hora</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <extracomment>Beside the wake option; %1 is the system&apos;s reason</extracomment>
        <translation>Recusado: %1</translation>
    </message>
    <message>
        <source>No Sound</source>
        <translation>Sem som</translation>
    </message>
    <message>
        <source>No sound server can be reached, so no sound can be heard now.
The alarm window still opens on time.</source>
        <translation>Nenhum servidor de som está acessível, então nenhum som pode ser ouvido agora.
A janela do alarme ainda abre na hora certa.</translation>
    </message>
    <message>
        <source>No sound file is chosen</source>
        <translation>Nenhum arquivo de som escolhido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: it is missing, unreadable or not a wave file</source>
        <translation>&quot;%1&quot; não pode ser tocado: está faltando, não pode ser lido ou não é um arquivo wave</translation>
    </message>
    <message>
        <source>.
The built-in bell rings instead when the alarm goes off.</source>
        <translation>.
No lugar dele, o sino embutido toca quando o alarme disparar.</translation>
    </message>
    <message>
        <source>.
No chime will sound at the full hour.</source>
        <translation>.
Nenhuma badalada tocará na hora cheia.</translation>
    </message>
    <message>
        <source>.
No chime will sound at the half hour.</source>
        <translation>.
Nenhuma badalada tocará na meia hora.</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Selecionar arquivo de som</translation>
    </message>
    <message>
        <source>Audio Files (*.wav)</source>
        <translation>Arquivos de áudio (*.wav)</translation>
    </message>
    <message>
        <source>Alarm &amp;Time</source>
        <translation>&amp;Hora do alarme</translation>
    </message>
    <message>
        <source>Set alarm time and the days alarm is active</source>
        <translation>Definir a hora do alarme e os dias em que ele fica ativo</translation>
    </message>
    <message>
        <source>Alarm Time and Day Settings</source>
        <translation>Hora e dias do alarme</translation>
    </message>
    <message>
        <source>Alarm &amp;Sound</source>
        <translation>&amp;Som do alarme</translation>
    </message>
    <message>
        <source>Set sound to play for alarm</source>
        <translation>Definir o som do alarme</translation>
    </message>
    <message>
        <source>Select and Play Alarm Wave File</source>
        <translation>Selecionar e tocar o arquivo wave do alarme</translation>
    </message>
    <message>
        <source>Alarm &amp;Message</source>
        <translation>&amp;Mensagem do alarme</translation>
    </message>
    <message>
        <source>Set message to be display when alarm sounds</source>
        <translation>Definir a mensagem mostrada quando o alarme tocar</translation>
    </message>
    <message>
        <source>Set Alarm Message</source>
        <translation>Definir a mensagem do alarme</translation>
    </message>
    <message>
        <source>&amp;General Options</source>
        <translation>Opções &amp;gerais</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Opções gerais</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Opções de exibição</translation>
    </message>
    <message>
        <source>&amp;Other Sounds</source>
        <translation>&amp;Outros sons</translation>
    </message>
    <message>
        <source>Other sounds played by Belvane</source>
        <translation>Outros sons tocados pelo Belvane</translation>
    </message>
</context>
<context>
    <name>belvane::frmSystrayMenu</name>
    <message>
        <source>SysTray Menu</source>
        <translation>Menu da bandeja do sistema</translation>
    </message>
    <message>
        <source>Show &amp;Clock</source>
        <translation>Mostrar &amp;relógio</translation>
    </message>
    <message>
        <source>&amp;Disable Alarm</source>
        <translation>&amp;Desativar alarme</translation>
    </message>
    <message>
        <source>&amp;Ensable Alarm</source>
        <translation>&amp;Ativar alarme</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
</context>
</TS>
