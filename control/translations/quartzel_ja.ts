<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>quartzel::ControlError</name>
    <message>
        <source>Invalid property value</source>
        <translation>無効なプロパティ値です</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>オーバーフロー</translation>
    </message>
</context>
<context>
    <name>quartzel::General</name>
    <message>
        <source>General</source>
        <extracomment>The property page&apos;s title, as Designer lists it</extracomment>
        <translation>全般</translation>
    </message>
    <message>
        <source>AlarmTime:</source>
        <translation>AlarmTime:</translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation>アラーム オン</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Enabled Only Runtime</source>
        <translation>実行時のみ有効</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>時刻の形式</translation>
    </message>
    <message>
        <source>Flash</source>
        <extracomment>Whether the time separator blinks</extracomment>
        <translation>点滅</translation>
    </message>
</context>
<context>
    <name>quartzel::PropertyPageDialog</name>
    <message>
        <source>Property Pages</source>
        <translation>プロパティ ページ</translation>
    </message>
</context>
<context>
    <name>quartzel::Quartzel</name>
    <message>
        <source>Clock</source>
        <translation>時計</translation>
    </message>
</context>
<context>
    <name>quartzel::QuartzelPlugin</name>
    <message>
        <source>Clock read-out with alarm and chime events</source>
        <translation>アラームと時報のイベントを持つ時計表示</translation>
    </message>
    <message>
        <source>A seven-segment clock read-out that raises AlarmTriggered, Hour and HalfHour.</source>
        <translation>AlarmTriggered、Hour、HalfHour を発生させる 7 セグメントの時計表示です。</translation>
    </message>
</context>
<context>
    <name>quartzel::QuartzelTaskMenu</name>
    <message>
        <source>General...</source>
        <translation>全般...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>Apply General page</source>
        <translation>[全般] ページの適用</translation>
    </message>
</context>
<context>
    <name>quartzel::frmAbout</name>
    <message>
        <source>Copyright %1 2026 the Quartzel Control developers.
The clock read-out control for Belvane and other programs.</source>
        <translation>Copyright %1 2026 Quartzel Control 開発者。
Belvane やその他のプログラムのための時計表示コントロールです。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the control&apos;s name</extracomment>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>%1, Version: %2</source>
        <extracomment>%1 is the control&apos;s name, %2 its version number</extracomment>
        <translation>%1、バージョン: %2</translation>
    </message>
</context>
</TS>
