<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>velmoran::frmCompute</name>
    <message>
        <source>Computing...</source>
        <translation>Berechnung...</translation>
    </message>
    <message>
        <source>Attacker losses:</source>
        <translation>Verl. Angreifer:</translation>
    </message>
    <message>
        <source>Defender losses:</source>
        <translation>Verl. Verteidiger:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Total iterations:</source>
        <translation>Würfe gesamt:</translation>
    </message>
    <message>
        <source>D per A:</source>
        <translation>V je A:</translation>
    </message>
    <message>
        <source>A per D:</source>
        <translation>A je V:</translation>
    </message>
    <message>
        <source>Attacker dice: %1</source>
        <translation>Angreiferwürfel: %1</translation>
    </message>
    <message>
        <source>Defender dice: %1</source>
        <translation>Verteidigerwürfel: %1</translation>
    </message>
    <message>
        <source>Def&apos;s advantage</source>
        <translation>Verteidigervorteil</translation>
    </message>
    <message>
        <source>No def&apos;s advantage</source>
        <translation>Kein Verteidigervorteil</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n. v.</translation>
    </message>
    <message>
        <source>Attacker losses %1</source>
        <translation>Verluste des Angreifers %1</translation>
    </message>
    <message>
        <source>Defender losses %1</source>
        <translation>Verluste des Verteidigers %1</translation>
    </message>
    <message>
        <source>Total iterations %1</source>
        <translation>Würfe gesamt %1</translation>
    </message>
    <message>
        <source>A per D %1</source>
        <translation>A je V %1</translation>
    </message>
    <message>
        <source>D per A %1</source>
        <translation>V je A %1</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>%1 of %2 throws done</source>
        <translation>%1 von %2 Würfen erledigt</translation>
    </message>
    <message>
        <source>%1 per throw (no 95 % interval before two throws); exact %2</source>
        <translation>%1 je Wurf (95-%-Intervall erst ab zwei Würfen); exakt %2</translation>
    </message>
    <message>
        <source>%1 per throw (95 %: %2 to %3); exact %4</source>
        <translation>%1 je Wurf (95 %: %2 bis %3); exakt %4</translation>
    </message>
    <message>
        <source>95 %: %1 to %2</source>
        <translation>95 %: %1 bis %2</translation>
    </message>
    <message>
        <source>no 95 % interval</source>
        <translation>kein 95-%-Intervall</translation>
    </message>
    <message>
        <source>exact limit %1</source>
        <translation>exakter Grenzwert %1</translation>
    </message>
    <message>
        <source>no exact limit</source>
        <translation>kein exakter Grenzwert</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The figures come at the first pause.</source>
        <translation>Die Zahlen kommen mit der ersten Pause.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>velmoran::frmIntro</name>
    <message>
        <source>Viza Zezededi</source>
        <extracomment>The window&apos;s caption: a proper name, kept as it is.</extracomment>
        <translation>Viza Zezededi</translation>
    </message>
    <message>
        <source>Attacker</source>
        <translation>Angreifer</translation>
    </message>
    <message>
        <source>&amp;Number of dice:</source>
        <translation>&amp;Anzahl Würfel:</translation>
    </message>
    <message>
        <source>Defender</source>
        <translation>Verteidiger</translation>
    </message>
    <message>
        <source>N&amp;umber of dice:</source>
        <translation>A&amp;nzahl Würfel:</translation>
    </message>
    <message>
        <source>&amp;Defender&apos;s Advantage</source>
        <translation>&amp;Verteidigervorteil</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>A whole number of dice from 1 to %1</source>
        <translation>Eine ganze Würfelzahl von 1 bis %1</translation>
    </message>
</context>
</TS>
