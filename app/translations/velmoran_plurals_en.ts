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
    <message numerus="yes">
        <source>Faces of the attacker&apos;s dice: too many for the defender&apos;s best play with %n dice against each other; fewer faces or dice.</source>
        <translation>
            <numerusform>Faces of the attacker&apos;s dice: too many for the defender&apos;s best play with %n die against each other; fewer faces or dice.</numerusform>
            <numerusform>Faces of the attacker&apos;s dice: too many for the defender&apos;s best play with %n dice against each other; fewer faces or dice.</numerusform>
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
<context>
    <name>velmoran::CardView</name>
    <message numerus="yes">
        <source>throwing %n dice, the attacker&apos;s chance is %1 %</source>
        <extracomment>%n the defender&apos;s dice, %1 the attacker&apos;s chance to take everything then.</extracomment>
        <translation>
            <numerusform>throwing %n die, the attacker&apos;s chance is %1 %</numerusform>
            <numerusform>throwing %n dice, the attacker&apos;s chance is %1 %</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best: %n dice.</source>
        <translation>
            <numerusform>Best: %n die.</numerusform>
            <numerusform>Best: %n dice.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmoran::TreeWords</name>
    <message numerus="yes">
        <source>%n dice</source>
        <translation>
            <numerusform>%n die</numerusform>
            <numerusform>%n dice</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n territories: %1</source>
        <extracomment>A tree as read from the defender&apos;s armies: &quot;6 territories: 5, then 3 and 2 from it; 4 from home&quot;.</extracomment>
        <translation>
            <numerusform>%n territory: %1</numerusform>
            <numerusform>%n territories: %1</numerusform>
        </translation>
    </message>
</context>
</TS>
