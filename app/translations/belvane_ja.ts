<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>belvane::CommandLine</name>
    <message>
        <source>Belvane is already running but does not answer</source>
        <translation>Belvane はすでに実行中ですが、応答がありません</translation>
    </message>
    <message>
        <source>Belvane is already running; without a session bus it cannot be asked to show its window</source>
        <translation>Belvane はすでに実行中です。セッションバスがないため、ウィンドウの表示を依頼できません</translation>
    </message>
    <message>
        <source>Belvane is not running</source>
        <translation>Belvane は実行されていません</translation>
    </message>
    <message>
        <source>Belvane shown, but it could not be raised: the desktop gave no activation token</source>
        <translation>Belvane を表示しましたが、前面に出せませんでした: デスクトップがアクティベーショントークンを渡しませんでした</translation>
    </message>
    <message>
        <source>Belvane is running, but no session bus can be reached to talk to it</source>
        <translation>Belvane は実行中ですが、通信に使うセッションバスに接続できません</translation>
    </message>
    <message>
        <source>Print these options and end.</source>
        <translation>これらのオプションを表示して終了します。</translation>
    </message>
    <message>
        <source>Print the version and end.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Give one command at a time</source>
        <translation>コマンドは一度に一つだけ指定してください</translation>
    </message>
    <message>
        <source>Belvane did not answer: %1</source>
        <translation>Belvane が応答しませんでした: %1</translation>
    </message>
    <message>
        <source>Belvane shown</source>
        <translation>Belvane を表示しました</translation>
    </message>
    <message>
        <source>Alarm stopped</source>
        <translation>アラームを停止しました</translation>
    </message>
    <message>
        <source>No alarm is going off</source>
        <translation>鳴っているアラームはありません</translation>
    </message>
    <message>
        <source>Alarm put off for 5 minutes</source>
        <translation>アラームを 5 分後に延期しました</translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation>アラーム オン</translation>
    </message>
    <message>
        <source>Alarm Disabled</source>
        <translation>アラーム オフ</translation>
    </message>
    <message>
        <source>Show the running Belvane&apos;s window.</source>
        <translation>実行中の Belvane のウィンドウを表示します。</translation>
    </message>
    <message>
        <source>Stop the alarm that is going off, as its Ok button does.</source>
        <translation>鳴っているアラームを、その [OK] ボタンと同じように停止します。</translation>
    </message>
    <message>
        <source>Snooze the alarm that is going off for 5 minutes, as its Sleep button does.</source>
        <translation>鳴っているアラームを、その [スヌーズ] ボタンと同じように 5 分間延期します。</translation>
    </message>
    <message>
        <source>Switch the alarm on.</source>
        <translation>アラームをオンにします。</translation>
    </message>
    <message>
        <source>Switch the alarm off.</source>
        <translation>アラームをオフにします。</translation>
    </message>
    <message>
        <source>Print whether the alarm is on and its time.</source>
        <translation>アラームがオンかどうかと、その時刻を表示します。</translation>
    </message>
    <message>
        <source>Belvane alarm clock. Without options it starts, or shows the Belvane that already runs; the options talk to the running one and end.
Exit status: 0 done, 1 Belvane is not running, 2 wrong options, 3 no alarm is going off, 4 shown but not raised (no activation token).</source>
        <translation>Belvane 目覚まし時計。オプションなしで起動するか、すでに実行中の Belvane を表示します。オプションは実行中の Belvane とやり取りして終了します。
終了ステータス: 0 完了、1 Belvane が実行されていない、2 オプションの誤り、3 鳴っているアラームがない、4 表示したが前面に出せなかった (アクティベーショントークンなし)。</translation>
    </message>
</context>
<context>
    <name>belvane::DesktopNotifications</name>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The notification&apos;s buttons, as the alarm window&apos;s Ok and Sleep</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>スヌーズ</translation>
    </message>
</context>
<context>
    <name>belvane::DesktopSession</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分</numerusform>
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
        <translation>%1 遅れ</translation>
    </message>
    <message>
        <source>Missed alarm at %1</source>
        <extracomment>The notification&apos;s title; %1 is the alarm&apos;s time of day</extracomment>
        <translation>%1 のアラームを逃しました</translation>
    </message>
    <message>
        <source>Alarm at %1</source>
        <extracomment>The notification&apos;s title; %1 is the alarm&apos;s time of day</extracomment>
        <translation>%1 のアラーム</translation>
    </message>
    <message>
        <source>Belvane keeps running</source>
        <translation>Belvane は実行を続けています</translation>
    </message>
    <message>
        <source>It rings at %1. Start Belvane again to show its window.</source>
        <translation>%1 に鳴ります。ウィンドウを表示するには Belvane をもう一度起動してください。</translation>
    </message>
    <message>
        <source>The computer was asleep or busy when the alarm was due.</source>
        <translation>アラームの時刻にコンピューターはスリープ中か処理中でした。</translation>
    </message>
</context>
<context>
    <name>belvane::HelpViewer</name>
    <message>
        <source>Belvane Help</source>
        <translation>Belvane ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>索引(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>進む(&amp;F)</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>トピックが見つかりません</translation>
    </message>
    <message>
        <source>The help has no topic numbered %1.</source>
        <translation>ヘルプには番号 %1 のトピックがありません。</translation>
    </message>
    <message>
        <source>Help not found</source>
        <translation>ヘルプが見つかりません</translation>
    </message>
    <message>
        <source>The help page %1 cannot be found.</source>
        <translation>ヘルプページ %1 が見つかりません。</translation>
    </message>
    <message>
        <source>The help cannot be found: the folder %1 is missing. Installing Belvane again puts it back.</source>
        <translation>ヘルプが見つかりません: フォルダー %1 がありません。Belvane を再インストールすると元に戻ります。</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The link under a report of a missing help topic to the help&apos;s contents page</extracomment>
        <translation>目次</translation>
    </message>
</context>
<context>
    <name>belvane::SettingsStore</name>
    <message>
        <source>File Error</source>
        <translation>ファイル エラー</translation>
    </message>
    <message>
        <source>Settings imported from Belvane.ini.</source>
        <translation>Belvane.ini から設定を取り込みました。</translation>
    </message>
    <message>
        <source>Settings imported from Belvane.ini; the previous settings are kept in &quot;%1&quot;.</source>
        <translation>Belvane.ini から設定を取り込みました。以前の設定は「%1」に保存されています。</translation>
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
        <translation>閉じる</translation>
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
        <translation>Belvane - アラーム オン</translation>
    </message>
    <message>
        <source>Belvane - Alarm Off</source>
        <translation>Belvane - アラーム オフ</translation>
    </message>
    <message>
        <source>Belvane - Alarm Activated</source>
        <translation>Belvane - アラーム作動中</translation>
    </message>
    <message>
        <source>Belvane - Sleep Activated</source>
        <translation>Belvane - スヌーズ中</translation>
    </message>
    <message>
        <source>Belvane - Alarm Ignored</source>
        <translation>Belvane - アラーム無視</translation>
    </message>
</context>
<context>
    <name>belvane::frmAbout</name>
    <message>
        <source>About Belvane</source>
        <translation>Belvane について</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>バージョン %1.%2.%3</translation>
    </message>
    <message>
        <source>By</source>
        <extracomment>The about box&apos;s line above the maker&apos;s name</extracomment>
        <translation>作成</translation>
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
        <translation>アラーム作動中</translation>
    </message>
    <message>
        <source>Sleeping for 5 minutes</source>
        <translation>5 分間スヌーズ中</translation>
    </message>
    <message>
        <source>Alarm Ignored</source>
        <translation>アラームは無視されました</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>アラーム メッセージ</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Custom Alarm Message</source>
        <translation>カスタム アラーム メッセージ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close This Window</source>
        <translation>このウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>Puts the alarm off for five minutes</extracomment>
        <translation>スヌーズ</translation>
    </message>
    <message>
        <source>Alarm status</source>
        <translation>アラームの状態</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>現在の時刻</translation>
    </message>
</context>
<context>
    <name>belvane::frmMain</name>
    <message>
        <source>No Sound Server</source>
        <translation>サウンドサーバーなし</translation>
    </message>
    <message>
        <source>Belvane</source>
        <translation>Belvane</translation>
    </message>
    <message>
        <source>Local Time/Date</source>
        <translation>現地時刻/日付</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>今日の日付</translation>
    </message>
    <message>
        <source>Help &amp;Me</source>
        <translation>ヘルプ(&amp;M)</translation>
    </message>
    <message>
        <source>Help Me</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>プログラムを終了</translation>
    </message>
    <message>
        <source>Alarm Enabled/Disabled</source>
        <translation>アラーム オン/オフ</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>アラーム時刻</translation>
    </message>
    <message>
        <source>Alarm Silent/Nonsilent</source>
        <translation>アラーム 消音/鳴動</translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation>アラーム オン</translation>
    </message>
    <message>
        <source>Alarm Disabled</source>
        <translation>アラーム オフ</translation>
    </message>
    <message>
        <source>Alarm Silent</source>
        <translation>アラーム 消音</translation>
    </message>
    <message>
        <source>Alarm Nonsilent</source>
        <translation>アラーム 鳴動</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Read Settings</source>
        <translation>設定の読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>設定の保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Alarm &amp;Enabled</source>
        <translation>アラーム オン(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>索引(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;About Belvane</source>
        <translation>Belvane について(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;About Quartzel Control</source>
        <translation>Quartzel Control について(&amp;Q)</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>現在の時刻</translation>
    </message>
    <message>
        <source>Alarm Time Invalid</source>
        <translation>アラーム時刻が無効です</translation>
    </message>
    <message>
        <source>No sound server can be reached: alarms and chimes cannot be heard until it is back</source>
        <translation>サウンドサーバーに接続できません: 復帰するまでアラームと時報は聞こえません</translation>
    </message>
    <message>
        <source>No wake for the alarm: %1</source>
        <translation>アラームのための起動はありません: %1</translation>
    </message>
    <message>
        <source>&amp;Disable Alarm</source>
        <translation>アラームをオフにする(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Enable Alarm</source>
        <translation>アラームをオンにする(&amp;E)</translation>
    </message>
    <message>
        <source>Alarm &amp;Disabled</source>
        <translation>アラーム オフ(&amp;D)</translation>
    </message>
    <message>
        <source>Settings Changed</source>
        <translation>設定の変更</translation>
    </message>
    <message>
        <source>Save Alarm Settings ?</source>
        <translation>アラームの設定を保存しますか?</translation>
    </message>
</context>
<context>
    <name>belvane::frmSettings</name>
    <message>
        <source>Alarm Settings</source>
        <translation>アラームの設定</translation>
    </message>
    <message>
        <source>Alarm &amp; Program Settings</source>
        <translation>アラームとプログラムの設定</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The dialog&apos;s button that keeps the changes</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Accept Changes and Close This Window</source>
        <translation>変更を適用してこのウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel Changes and Close This Window</source>
        <translation>変更を取り消してこのウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Time alarm sounds</source>
        <translation>アラームが鳴る時刻</translation>
    </message>
    <message>
        <source>Alarm &amp;Enabled</source>
        <translation>アラーム オン(&amp;E)</translation>
    </message>
    <message>
        <source>Alarm is enabled or disabled</source>
        <translation>アラームのオン/オフ</translation>
    </message>
    <message>
        <source>Alarm S&amp;ilent</source>
        <translation>アラームを消音(&amp;I)</translation>
    </message>
    <message>
        <source>Alarm plays sound</source>
        <translation>アラームで音を鳴らす</translation>
    </message>
    <message>
        <source>S&amp;unday</source>
        <translation>日曜日(&amp;U)</translation>
    </message>
    <message>
        <source>Alarm active Sundays</source>
        <translation>日曜日にアラームを有効にする</translation>
    </message>
    <message>
        <source>Mo&amp;nday</source>
        <translation>月曜日(&amp;N)</translation>
    </message>
    <message>
        <source>Alarm active Mondays</source>
        <translation>月曜日にアラームを有効にする</translation>
    </message>
    <message>
        <source>Tues&amp;day</source>
        <translation>火曜日(&amp;D)</translation>
    </message>
    <message>
        <source>Alarm active Tuesdays</source>
        <translation>火曜日にアラームを有効にする</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>水曜日(&amp;W)</translation>
    </message>
    <message>
        <source>Alarm active Wednesdays</source>
        <translation>水曜日にアラームを有効にする</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>木曜日(&amp;H)</translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>金曜日(&amp;F)</translation>
    </message>
    <message>
        <source>Alarm active Fridays</source>
        <translation>金曜日にアラームを有効にする</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>土曜日(&amp;A)</translation>
    </message>
    <message>
        <source>Alarm active Saturdays</source>
        <translation>土曜日にアラームを有効にする</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>アラーム音</translation>
    </message>
    <message>
        <source>Sound to play</source>
        <translation>鳴らす音</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Listen to sound</source>
        <translation>音を聞く</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Browse for wave file</source>
        <translation>WAVE ファイルを参照</translation>
    </message>
    <message>
        <source>Message to display with alarm</source>
        <translation>アラームと一緒に表示するメッセージ</translation>
    </message>
    <message>
        <source>Alarm Loop</source>
        <translation>アラームの繰り返し</translation>
    </message>
    <message>
        <source>Number of times to play alarm sound (1-10)</source>
        <translation>アラーム音を鳴らす回数 (1-10)</translation>
    </message>
    <message>
        <source>Increase/drease Alarm Loop (1-10)</source>
        <translation>アラームの繰り返しを増減 (1-10)</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>時刻の形式</translation>
    </message>
    <message>
        <source>12 Hour Time</source>
        <translation>12 時間制</translation>
    </message>
    <message>
        <source>12 hour clock display</source>
        <translation>12 時間制で表示</translation>
    </message>
    <message>
        <source>24 Hour Time</source>
        <translation>24 時間制</translation>
    </message>
    <message>
        <source>24 hour clock display</source>
        <translation>24 時間制で表示</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>日付の形式</translation>
    </message>
    <message>
        <source>Short Date</source>
        <translation>短い日付</translation>
    </message>
    <message>
        <source>Short date display</source>
        <translation>短い形式で日付を表示</translation>
    </message>
    <message>
        <source>Long Date</source>
        <translation>長い日付</translation>
    </message>
    <message>
        <source>Long date display</source>
        <translation>長い形式で日付を表示</translation>
    </message>
    <message>
        <source>Start Belvane at &amp;login</source>
        <translation>ログイン時に Belvane を起動(&amp;L)</translation>
    </message>
    <message>
        <source>Start Belvane when you log in</source>
        <translation>ログインしたときに Belvane を起動する</translation>
    </message>
    <message>
        <source>Wake the computer for the &amp;alarm</source>
        <translation>アラームのためにコンピューターを起動(&amp;A)</translation>
    </message>
    <message>
        <source>Wake the computer from sleep a minute before the alarm</source>
        <translation>アラームの 1 分前にコンピューターをスリープから起こす</translation>
    </message>
    <message>
        <source>Hour Sound</source>
        <translation>正時の音</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Play no sound at the full hour</source>
        <translation>正時に音を鳴らさない</translation>
    </message>
    <message>
        <source>Half Hour Sound</source>
        <translation>30 分の音</translation>
    </message>
    <message>
        <source>Play no sound at the half hour</source>
        <translation>30 分に音を鳴らさない</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <extracomment>Beside the wake option; %1 is the system&apos;s reason</extracomment>
        <translation>拒否されました: %1</translation>
    </message>
    <message>
        <source>No Sound</source>
        <translation>音が出ません</translation>
    </message>
    <message>
        <source>No sound server can be reached, so no sound can be heard now.
The alarm window still opens on time.</source>
        <translation>サウンドサーバーに接続できないため、現在は音が聞こえません。
アラーム ウィンドウは時刻どおりに開きます。</translation>
    </message>
    <message>
        <source>No sound file is chosen</source>
        <translation>サウンドファイルが選択されていません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: it is missing, unreadable or not a wave file</source>
        <translation>「%1」を再生できません: ファイルがないか、読み込めないか、WAVE ファイルではありません</translation>
    </message>
    <message>
        <source>.
The built-in bell rings instead when the alarm goes off.</source>
        <translation>。
アラームが鳴るときは代わりに内蔵のベルが鳴ります。</translation>
    </message>
    <message>
        <source>.
No chime will sound at the full hour.</source>
        <translation>。
正時の時報は鳴りません。</translation>
    </message>
    <message>
        <source>.
No chime will sound at the half hour.</source>
        <translation>。
30 分の時報は鳴りません。</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>サウンドファイルの選択</translation>
    </message>
    <message>
        <source>Audio Files (*.wav)</source>
        <translation>オーディオファイル (*.wav)</translation>
    </message>
    <message>
        <source>Alarm &amp;Time</source>
        <translation>アラーム時刻(&amp;T)</translation>
    </message>
    <message>
        <source>Set alarm time and the days alarm is active</source>
        <translation>アラーム時刻とアラームを有効にする曜日を設定</translation>
    </message>
    <message>
        <source>Alarm Time and Day Settings</source>
        <translation>アラームの時刻と曜日の設定</translation>
    </message>
    <message>
        <source>Alarm &amp;Sound</source>
        <translation>アラーム音(&amp;S)</translation>
    </message>
    <message>
        <source>Set sound to play for alarm</source>
        <translation>アラームで鳴らす音を設定</translation>
    </message>
    <message>
        <source>Select and Play Alarm Wave File</source>
        <translation>アラームの WAVE ファイルを選択して再生</translation>
    </message>
    <message>
        <source>Alarm &amp;Message</source>
        <translation>アラーム メッセージ(&amp;M)</translation>
    </message>
    <message>
        <source>Set message to be display when alarm sounds</source>
        <translation>アラームが鳴ったときに表示するメッセージを設定</translation>
    </message>
    <message>
        <source>Set Alarm Message</source>
        <translation>アラーム メッセージの設定</translation>
    </message>
    <message>
        <source>&amp;General Options</source>
        <translation>全般オプション(&amp;G)</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>全般オプション</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>表示オプション</translation>
    </message>
    <message>
        <source>&amp;Other Sounds</source>
        <translation>その他の音(&amp;O)</translation>
    </message>
    <message>
        <source>Other sounds played by Belvane</source>
        <translation>Belvane が鳴らすその他の音</translation>
    </message>
</context>
<context>
    <name>belvane::frmSystrayMenu</name>
    <message>
        <source>SysTray Menu</source>
        <translation>通知領域メニュー</translation>
    </message>
    <message>
        <source>Show &amp;Clock</source>
        <translation>時計を表示(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Disable Alarm</source>
        <translation>アラームをオフにする(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Ensable Alarm</source>
        <translation>アラームをオンにする(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
</context>
</TS>
