<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>belvane::CommandLine</name>
    <message>
        <source>Belvane is already running but does not answer</source>
        <translation>Belvane 已在运行，但没有响应</translation>
    </message>
    <message>
        <source>Belvane is already running; without a session bus it cannot be asked to show its window</source>
        <translation>Belvane 已在运行；没有会话总线，无法请它显示窗口</translation>
    </message>
    <message>
        <source>Belvane is not running</source>
        <translation>Belvane 没有运行</translation>
    </message>
    <message>
        <source>Belvane shown, but it could not be raised: the desktop gave no activation token</source>
        <translation>已显示 Belvane，但无法将其置于前台：桌面没有提供激活令牌</translation>
    </message>
    <message>
        <source>Belvane is running, but no session bus can be reached to talk to it</source>
        <translation>Belvane 正在运行，但无法连接会话总线与它通信</translation>
    </message>
    <message>
        <source>Print these options and end.</source>
        <translation>打印这些选项并退出。</translation>
    </message>
    <message>
        <source>Print the version and end.</source>
        <translation>打印版本并退出。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>意外的参数“%1”</translation>
    </message>
    <message>
        <source>Give one command at a time</source>
        <translation>一次只能给出一个命令</translation>
    </message>
    <message>
        <source>Belvane did not answer: %1</source>
        <translation>Belvane 没有回应：%1</translation>
    </message>
    <message>
        <source>Belvane shown</source>
        <translation>已显示 Belvane</translation>
    </message>
    <message>
        <source>Alarm stopped</source>
        <translation>闹钟已停止</translation>
    </message>
    <message>
        <source>No alarm is going off</source>
        <translation>没有正在响的闹钟</translation>
    </message>
    <message>
        <source>Alarm put off for 5 minutes</source>
        <translation>闹钟已推迟 5 分钟</translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation>闹钟已启用</translation>
    </message>
    <message>
        <source>Alarm Disabled</source>
        <translation>闹钟已禁用</translation>
    </message>
    <message>
        <source>Show the running Belvane&apos;s window.</source>
        <translation>显示正在运行的 Belvane 的窗口。</translation>
    </message>
    <message>
        <source>Stop the alarm that is going off, as its Ok button does.</source>
        <translation>停止正在响的闹钟，与其“确定”按钮作用相同。</translation>
    </message>
    <message>
        <source>Snooze the alarm that is going off for 5 minutes, as its Sleep button does.</source>
        <translation>将正在响的闹钟推迟 5 分钟，与其“小睡”按钮作用相同。</translation>
    </message>
    <message>
        <source>Switch the alarm on.</source>
        <translation>打开闹钟。</translation>
    </message>
    <message>
        <source>Switch the alarm off.</source>
        <translation>关闭闹钟。</translation>
    </message>
    <message>
        <source>Print whether the alarm is on and its time.</source>
        <translation>打印闹钟是否打开及其时间。</translation>
    </message>
    <message>
        <source>Belvane alarm clock. Without options it starts, or shows the Belvane that already runs; the options talk to the running one and end.
Exit status: 0 done, 1 Belvane is not running, 2 wrong options, 3 no alarm is going off, 4 shown but not raised (no activation token).</source>
        <translation>Belvane 闹钟。不带选项时启动，或显示已在运行的 Belvane；选项与正在运行的 Belvane 通信后退出。
退出状态：0 完成，1 Belvane 没有运行，2 选项错误，3 没有正在响的闹钟，4 已显示但未置于前台（没有激活令牌）。</translation>
    </message>
</context>
<context>
    <name>belvane::DesktopNotifications</name>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The notification&apos;s buttons, as the alarm window&apos;s Ok and Sleep</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>小睡</translation>
    </message>
</context>
<context>
    <name>belvane::DesktopSession</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Late by %1</source>
        <extracomment>How late the alarm went off; %1 is &quot;4 minutes 10 seconds&quot;</extracomment>
        <translation>迟了 %1</translation>
    </message>
    <message>
        <source>Missed alarm at %1</source>
        <extracomment>The notification&apos;s title; %1 is the alarm&apos;s time of day</extracomment>
        <translation>错过了 %1 的闹钟</translation>
    </message>
    <message>
        <source>Alarm at %1</source>
        <extracomment>The notification&apos;s title; %1 is the alarm&apos;s time of day</extracomment>
        <translation>%1 的闹钟</translation>
    </message>
    <message>
        <source>Belvane keeps running</source>
        <translation>Belvane 保持运行</translation>
    </message>
    <message>
        <source>It rings at %1. Start Belvane again to show its window.</source>
        <translation>它将在 %1 响起。再次启动 Belvane 即可显示其窗口。</translation>
    </message>
    <message>
        <source>The computer was asleep or busy when the alarm was due.</source>
        <translation>闹钟到时，计算机处于睡眠或忙碌状态。</translation>
    </message>
</context>
<context>
    <name>belvane::HelpViewer</name>
    <message>
        <source>Belvane Help</source>
        <translation>Belvane 帮助</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>索引(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>后退(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>前进(&amp;F)</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>找不到主题</translation>
    </message>
    <message>
        <source>The help has no topic numbered %1.</source>
        <translation>帮助中没有编号为 %1 的主题。</translation>
    </message>
    <message>
        <source>Help not found</source>
        <translation>找不到帮助</translation>
    </message>
    <message>
        <source>The help page %1 cannot be found.</source>
        <translation>找不到帮助页面 %1。</translation>
    </message>
    <message>
        <source>The help cannot be found: the folder %1 is missing. Installing Belvane again puts it back.</source>
        <translation>找不到帮助：缺少文件夹 %1。重新安装 Belvane 即可恢复。</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The link under a report of a missing help topic to the help&apos;s contents page</extracomment>
        <translation>目录</translation>
    </message>
</context>
<context>
    <name>belvane::SettingsStore</name>
    <message>
        <source>File Error</source>
        <translation>文件错误</translation>
    </message>
    <message>
        <source>Settings imported from Belvane.ini.</source>
        <translation>已从 Belvane.ini 导入设置。</translation>
    </message>
    <message>
        <source>Settings imported from Belvane.ini; the previous settings are kept in &quot;%1&quot;.</source>
        <translation>已从 Belvane.ini 导入设置；之前的设置保存在“%1”中。</translation>
    </message>
</context>
<context>
    <name>belvane::TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>Belvane - 闹钟开</translation>
    </message>
    <message>
        <source>Belvane - Alarm Off</source>
        <translation>Belvane - 闹钟关</translation>
    </message>
    <message>
        <source>Belvane - Alarm Activated</source>
        <translation>Belvane - 闹钟已触发</translation>
    </message>
    <message>
        <source>Belvane - Sleep Activated</source>
        <translation>Belvane - 小睡中</translation>
    </message>
    <message>
        <source>Belvane - Alarm Ignored</source>
        <translation>Belvane - 闹钟被忽略</translation>
    </message>
</context>
<context>
    <name>belvane::frmAbout</name>
    <message>
        <source>About Belvane</source>
        <translation>关于 Belvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>版本 %1.%2.%3</translation>
    </message>
    <message>
        <source>By</source>
        <extracomment>The about box&apos;s line above the maker&apos;s name</extracomment>
        <translation>作者</translation>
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
        <translation>闹钟已触发</translation>
    </message>
    <message>
        <source>Sleeping for 5 minutes</source>
        <translation>小睡 5 分钟</translation>
    </message>
    <message>
        <source>Alarm Ignored</source>
        <translation>闹钟被忽略</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>闹钟消息</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Custom Alarm Message</source>
        <translation>自定义闹钟消息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close This Window</source>
        <translation>关闭此窗口</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>Puts the alarm off for five minutes</extracomment>
        <translation>小睡</translation>
    </message>
    <message>
        <source>Alarm status</source>
        <translation>闹钟状态</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>当前时间</translation>
    </message>
</context>
<context>
    <name>belvane::frmMain</name>
    <message>
        <source>No Sound Server</source>
        <translation>无声音服务器</translation>
    </message>
    <message>
        <source>Belvane</source>
        <translation>Belvane</translation>
    </message>
    <message>
        <source>Local Time/Date</source>
        <translation>本地时间/日期</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>当前日期</translation>
    </message>
    <message>
        <source>Help &amp;Me</source>
        <translation>帮助(&amp;M)</translation>
    </message>
    <message>
        <source>Help Me</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <source>Alarm Enabled/Disabled</source>
        <translation>闹钟启用/禁用</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>闹钟时间</translation>
    </message>
    <message>
        <source>Alarm Silent/Nonsilent</source>
        <translation>闹钟静音/响铃</translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation>闹钟已启用</translation>
    </message>
    <message>
        <source>Alarm Disabled</source>
        <translation>闹钟已禁用</translation>
    </message>
    <message>
        <source>Alarm Silent</source>
        <translation>闹钟静音</translation>
    </message>
    <message>
        <source>Alarm Nonsilent</source>
        <translation>闹钟响铃</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Read Settings</source>
        <translation>读取设置(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>保存设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Alarm &amp;Enabled</source>
        <translation>闹钟已启用(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>索引(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;About Belvane</source>
        <translation>关于 Belvane(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;About Quartzel Control</source>
        <translation>关于 Quartzel Control(&amp;Q)</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>当前时间</translation>
    </message>
    <message>
        <source>Alarm Time Invalid</source>
        <translation>闹钟时间无效</translation>
    </message>
    <message>
        <source>No sound server can be reached: alarms and chimes cannot be heard until it is back</source>
        <translation>无法连接声音服务器：在其恢复之前，闹钟和报时声都听不到</translation>
    </message>
    <message>
        <source>No wake for the alarm: %1</source>
        <translation>不为闹钟唤醒计算机：%1</translation>
    </message>
    <message>
        <source>&amp;Disable Alarm</source>
        <translation>禁用闹钟(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Enable Alarm</source>
        <translation>启用闹钟(&amp;E)</translation>
    </message>
    <message>
        <source>Alarm &amp;Disabled</source>
        <translation>闹钟已禁用(&amp;D)</translation>
    </message>
    <message>
        <source>Settings Changed</source>
        <translation>设置已更改</translation>
    </message>
    <message>
        <source>Save Alarm Settings ?</source>
        <translation>保存闹钟设置？</translation>
    </message>
</context>
<context>
    <name>belvane::frmSettings</name>
    <message>
        <source>Alarm Settings</source>
        <translation>闹钟设置</translation>
    </message>
    <message>
        <source>Alarm &amp; Program Settings</source>
        <translation>闹钟和程序设置</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The dialog&apos;s button that keeps the changes</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Accept Changes and Close This Window</source>
        <translation>接受更改并关闭此窗口</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel Changes and Close This Window</source>
        <translation>取消更改并关闭此窗口</translation>
    </message>
    <message>
        <source>Time alarm sounds</source>
        <translation>闹钟响起的时间</translation>
    </message>
    <message>
        <source>Alarm &amp;Enabled</source>
        <translation>闹钟已启用(&amp;E)</translation>
    </message>
    <message>
        <source>Alarm is enabled or disabled</source>
        <translation>闹钟已启用或已禁用</translation>
    </message>
    <message>
        <source>Alarm S&amp;ilent</source>
        <translation>闹钟静音(&amp;I)</translation>
    </message>
    <message>
        <source>Alarm plays sound</source>
        <translation>闹钟播放声音</translation>
    </message>
    <message>
        <source>S&amp;unday</source>
        <translation>星期日(&amp;U)</translation>
    </message>
    <message>
        <source>Alarm active Sundays</source>
        <translation>星期日启用闹钟</translation>
    </message>
    <message>
        <source>Mo&amp;nday</source>
        <translation>星期一(&amp;N)</translation>
    </message>
    <message>
        <source>Alarm active Mondays</source>
        <translation>星期一启用闹钟</translation>
    </message>
    <message>
        <source>Tues&amp;day</source>
        <translation>星期二(&amp;D)</translation>
    </message>
    <message>
        <source>Alarm active Tuesdays</source>
        <translation>星期二启用闹钟</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>星期三(&amp;W)</translation>
    </message>
    <message>
        <source>Alarm active Wednesdays</source>
        <translation>星期三启用闹钟</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>星期四(&amp;H)</translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>星期五(&amp;F)</translation>
    </message>
    <message>
        <source>Alarm active Fridays</source>
        <translation>星期五启用闹钟</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>星期六(&amp;A)</translation>
    </message>
    <message>
        <source>Alarm active Saturdays</source>
        <translation>星期六启用闹钟</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>闹钟声音</translation>
    </message>
    <message>
        <source>Sound to play</source>
        <translation>要播放的声音</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Listen to sound</source>
        <translation>试听声音</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Browse for wave file</source>
        <translation>浏览 WAV 文件</translation>
    </message>
    <message>
        <source>Message to display with alarm</source>
        <translation>闹钟响起时显示的消息</translation>
    </message>
    <message>
        <source>Alarm Loop</source>
        <translation>闹钟循环</translation>
    </message>
    <message>
        <source>Number of times to play alarm sound (1-10)</source>
        <translation>闹钟声音的播放次数 (1-10)</translation>
    </message>
    <message>
        <source>Increase/drease Alarm Loop (1-10)</source>
        <translation>增加/减少闹钟循环次数 (1-10)</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>时间格式</translation>
    </message>
    <message>
        <source>12 Hour Time</source>
        <translation>12 小时制</translation>
    </message>
    <message>
        <source>12 hour clock display</source>
        <translation>12 小时制显示</translation>
    </message>
    <message>
        <source>24 Hour Time</source>
        <translation>24 小时制</translation>
    </message>
    <message>
        <source>24 hour clock display</source>
        <translation>24 小时制显示</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>Short Date</source>
        <translation>短日期</translation>
    </message>
    <message>
        <source>Short date display</source>
        <translation>短日期显示</translation>
    </message>
    <message>
        <source>Long Date</source>
        <translation>长日期</translation>
    </message>
    <message>
        <source>Long date display</source>
        <translation>长日期显示</translation>
    </message>
    <message>
        <source>Start Belvane at &amp;login</source>
        <translation>登录时启动 Belvane(&amp;L)</translation>
    </message>
    <message>
        <source>Start Belvane when you log in</source>
        <translation>登录时启动 Belvane</translation>
    </message>
    <message>
        <source>Wake the computer for the &amp;alarm</source>
        <translation>为闹钟唤醒计算机(&amp;A)</translation>
    </message>
    <message>
        <source>Wake the computer from sleep a minute before the alarm</source>
        <translation>在闹钟前一分钟将计算机从睡眠中唤醒</translation>
    </message>
    <message>
        <source>Hour Sound</source>
        <translation>整点声音</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Play no sound at the full hour</source>
        <translation>整点不播放声音</translation>
    </message>
    <message>
        <source>Half Hour Sound</source>
        <translation>半点声音</translation>
    </message>
    <message>
        <source>Play no sound at the half hour</source>
        <translation>半点不播放声音</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <extracomment>Beside the wake option; %1 is the system&apos;s reason</extracomment>
        <translation>被拒绝：%1</translation>
    </message>
    <message>
        <source>No Sound</source>
        <translation>无声音</translation>
    </message>
    <message>
        <source>No sound server can be reached, so no sound can be heard now.
The alarm window still opens on time.</source>
        <translation>无法连接声音服务器，因此现在听不到任何声音。
闹钟窗口仍会按时打开。</translation>
    </message>
    <message>
        <source>No sound file is chosen</source>
        <translation>未选择声音文件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: it is missing, unreadable or not a wave file</source>
        <translation>无法播放“%1”：文件不存在、无法读取或不是 WAV 文件</translation>
    </message>
    <message>
        <source>.
The built-in bell rings instead when the alarm goes off.</source>
        <translation>。
闹钟响起时将改为播放内置铃声。</translation>
    </message>
    <message>
        <source>.
No chime will sound at the full hour.</source>
        <translation>。
整点将不会报时。</translation>
    </message>
    <message>
        <source>.
No chime will sound at the half hour.</source>
        <translation>。
半点将不会报时。</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>选择声音文件</translation>
    </message>
    <message>
        <source>Audio Files (*.wav)</source>
        <translation>音频文件 (*.wav)</translation>
    </message>
    <message>
        <source>Alarm &amp;Time</source>
        <translation>闹钟时间(&amp;T)</translation>
    </message>
    <message>
        <source>Set alarm time and the days alarm is active</source>
        <translation>设置闹钟时间和闹钟生效的日子</translation>
    </message>
    <message>
        <source>Alarm Time and Day Settings</source>
        <translation>闹钟时间和日期设置</translation>
    </message>
    <message>
        <source>Alarm &amp;Sound</source>
        <translation>闹钟声音(&amp;S)</translation>
    </message>
    <message>
        <source>Set sound to play for alarm</source>
        <translation>设置闹钟播放的声音</translation>
    </message>
    <message>
        <source>Select and Play Alarm Wave File</source>
        <translation>选择并播放闹钟 WAV 文件</translation>
    </message>
    <message>
        <source>Alarm &amp;Message</source>
        <translation>闹钟消息(&amp;M)</translation>
    </message>
    <message>
        <source>Set message to be display when alarm sounds</source>
        <translation>设置闹钟响起时显示的消息</translation>
    </message>
    <message>
        <source>Set Alarm Message</source>
        <translation>设置闹钟消息</translation>
    </message>
    <message>
        <source>&amp;General Options</source>
        <translation>常规选项(&amp;G)</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>常规选项</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>显示选项</translation>
    </message>
    <message>
        <source>&amp;Other Sounds</source>
        <translation>其他声音(&amp;O)</translation>
    </message>
    <message>
        <source>Other sounds played by Belvane</source>
        <translation>Belvane 播放的其他声音</translation>
    </message>
</context>
<context>
    <name>belvane::frmSystrayMenu</name>
    <message>
        <source>SysTray Menu</source>
        <translation>系统托盘菜单</translation>
    </message>
    <message>
        <source>Show &amp;Clock</source>
        <translation>显示时钟(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Disable Alarm</source>
        <translation>禁用闹钟(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Ensable Alarm</source>
        <translation>启用闹钟(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
</context>
</TS>
