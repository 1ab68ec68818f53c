<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>quartzel::ControlError</name>
    <message>
        <source>Invalid property value</source>
        <translation>无效的属性值</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>溢出</translation>
    </message>
</context>
<context>
    <name>quartzel::General</name>
    <message>
        <source>General</source>
        <extracomment>The property page&apos;s title, as Designer lists it</extracomment>
        <translation>常规</translation>
    </message>
    <message>
        <source>AlarmTime:</source>
        <translation>AlarmTime:</translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation>闹钟已启用</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Enabled Only Runtime</source>
        <translation>仅运行时启用</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>时间格式</translation>
    </message>
    <message>
        <source>Flash</source>
        <extracomment>Whether the time separator blinks</extracomment>
        <translation>闪烁</translation>
    </message>
</context>
<context>
    <name>quartzel::PropertyPageDialog</name>
    <message>
        <source>Property Pages</source>
        <translation>属性页</translation>
    </message>
</context>
<context>
    <name>quartzel::Quartzel</name>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
</context>
<context>
    <name>quartzel::QuartzelPlugin</name>
    <message>
        <source>Clock read-out with alarm and chime events</source>
        <translation>带闹钟和报时事件的时钟显示</translation>
    </message>
    <message>
        <source>A seven-segment clock read-out that raises AlarmTriggered, Hour and HalfHour.</source>
        <translation>触发 AlarmTriggered、Hour 和 HalfHour 的七段时钟显示。</translation>
    </message>
</context>
<context>
    <name>quartzel::QuartzelTaskMenu</name>
    <message>
        <source>General...</source>
        <translation>常规...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Apply General page</source>
        <translation>应用“常规”页</translation>
    </message>
</context>
<context>
    <name>quartzel::frmAbout</name>
    <message>
        <source>Copyright %1 2026 the Quartzel Control developers.
The clock read-out control for Belvane and other programs.</source>
        <translation>Copyright %1 2026 Quartzel Control 开发者。
用于 Belvane 和其他程序的时钟显示控件。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the control&apos;s name</extracomment>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>%1, Version: %2</source>
        <extracomment>%1 is the control&apos;s name, %2 its version number</extracomment>
        <translation>%1，版本：%2</translation>
    </message>
</context>
</TS>
