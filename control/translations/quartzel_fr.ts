<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>quartzel::ControlError</name>
    <message>
        <source>Invalid property value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quartzel::General</name>
    <message>
        <source>General</source>
        <extracomment>The property page&apos;s title, as Designer lists it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmTime:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled Only Runtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash</source>
        <extracomment>Whether the time separator blinks</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quartzel::PropertyPageDialog</name>
    <message>
        <source>Property Pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quartzel::Quartzel</name>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quartzel::QuartzelPlugin</name>
    <message>
        <source>Clock read-out with alarm and chime events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A seven-segment clock read-out that raises AlarmTriggered, Hour and HalfHour.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quartzel::QuartzelTaskMenu</name>
    <message>
        <source>General...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply General page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quartzel::frmAbout</name>
    <message>
        <source>Copyright %1 2026 the Quartzel Control developers.
The clock read-out control for Belvane and other programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the control&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, Version: %2</source>
        <extracomment>%1 is the control&apos;s name, %2 its version number</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
