<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>quartzel::ControlError</name>
    <message>
        <source>Invalid property value</source>
        <translation>Valeur de propriété non valide</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
</context>
<context>
    <name>quartzel::General</name>
    <message>
        <source>General</source>
        <extracomment>The property page&apos;s title, as Designer lists it</extracomment>
        <translation>Général</translation>
    </message>
    <message>
        <source>AlarmTime:</source>
        <translation>AlarmTime :</translation>
    </message>
    <message>
        <source>Alarm Enabled</source>
        <translation>Alarme activée</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Enabled Only Runtime</source>
        <translation>Activé seulement à l&apos;exécution</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Format de l&apos;heure</translation>
    </message>
    <message>
        <source>Flash</source>
        <extracomment>Whether the time separator blinks</extracomment>
        <translation>Clignoter</translation>
    </message>
</context>
<context>
    <name>quartzel::PropertyPageDialog</name>
    <message>
        <source>Property Pages</source>
        <translation>Pages de propriétés</translation>
    </message>
</context>
<context>
    <name>quartzel::Quartzel</name>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
</context>
<context>
    <name>quartzel::QuartzelPlugin</name>
    <message>
        <source>Clock read-out with alarm and chime events</source>
        <translation>Affichage d&apos;horloge avec événements d&apos;alarme et de carillon</translation>
    </message>
    <message>
        <source>A seven-segment clock read-out that raises AlarmTriggered, Hour and HalfHour.</source>
        <translation>Un affichage d&apos;horloge à sept segments qui déclenche AlarmTriggered, Hour et HalfHour.</translation>
    </message>
</context>
<context>
    <name>quartzel::QuartzelTaskMenu</name>
    <message>
        <source>General...</source>
        <translation>Général…</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>Apply General page</source>
        <translation>Appliquer la page Général</translation>
    </message>
</context>
<context>
    <name>quartzel::frmAbout</name>
    <message>
        <source>Copyright %1 2026 the Quartzel Control developers.
The clock read-out control for Belvane and other programs.</source>
        <translation>Copyright %1 2026 les développeurs de Quartzel Control.
Le contrôle d&apos;affichage d&apos;horloge pour Belvane et d&apos;autres programmes.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the control&apos;s name</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>%1, Version: %2</source>
        <extracomment>%1 is the control&apos;s name, %2 its version number</extracomment>
        <translation>%1, version : %2</translation>
    </message>
</context>
</TS>
