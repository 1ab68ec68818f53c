<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>quartzel::ControlError</name>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propiedad no válido</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
</context>
<context>
    <name>quartzel::General</name>
    <message>
        <source>General</source>
        <extracomment>The property page&apos;s title, as Designer lists it</extracomment>
        <translation>General</translation>
    </message>
    <message>
        <source>AlarmTime:</source>
        <translation>AlarmTime:</translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation>Alarma activada</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Enabled Only Runtime</source>
        <translation>Activado solo en ejecución</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Formato de hora</translation>
    </message>
    <message>
        <source>Flash</source>
        <extracomment>Whether the time separator blinks</extracomment>
        <translation>Parpadear</translation>
    </message>
</context>
<context>
    <name>quartzel::PropertyPageDialog</name>
    <message>
        <source>Property Pages</source>
        <translation>Páginas de propiedades</translation>
    </message>
</context>
<context>
    <name>quartzel::Quartzel</name>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
</context>
<context>
    <name>quartzel::QuartzelPlugin</name>
    <message>
        <source>Clock read-out with alarm and chime events</source>
        <translation>Visor de reloj con eventos de alarma y de campanada</translation>
    </message>
    <message>
        <source>A seven-segment clock read-out that raises AlarmTriggered, Hour and HalfHour.</source>
        <translation>Un visor de reloj de siete segmentos que lanza AlarmTriggered, Hour y HalfHour.</translation>
    </message>
</context>
<context>
    <name>quartzel::QuartzelTaskMenu</name>
    <message>
        <source>General...</source>
        <translation>General…</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de…</translation>
    </message>
    <message>
        <source>Apply General page</source>
        <translation>Aplicar la página General</translation>
    </message>
</context>
<context>
    <name>quartzel::frmAbout</name>
    <message>
        <source>Copyright %1 2026 the Quartzel Control developers.
The clock read-out control for Belvane and other programs.</source>
        <translation>Copyright %1 2026 los desarrolladores de Quartzel Control.
El control de visor de reloj para Belvane y otros programas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the control&apos;s name</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>%1, Version: %2</source>
        <extracomment>%1 is the control&apos;s name, %2 its version number</extracomment>
        <translation>%1, versión: %2</translation>
    </message>
</context>
</TS>
