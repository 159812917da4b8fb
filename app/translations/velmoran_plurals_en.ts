<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>velmoran::BattleInputs</name>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n more</numerusform>
            <numerusform>%n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n territories: %1</source>
        <extracomment>A chain as read from the defender&apos;s armies: &quot;2 territories: 1 and 500&quot;.</extracomment>
        <translation>
            <numerusform>%n territory: %1</numerusform>
            <numerusform>%n territories: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmoran::BattleReports</name>
    <message numerus="yes">
        <source>Chance to take everything with %n armies</source>
        <translation>
            <numerusform>Chance to take everything with %n army</numerusform>
            <numerusform>Chance to take everything with %n armies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chance to take territory %1 (%n armies)</source>
        <translation>
            <numerusform>Chance to take territory %1 (%n army)</numerusform>
            <numerusform>Chance to take territory %1 (%n armies)</numerusform>
        </translation>
    </message>
</context>
</TS>
