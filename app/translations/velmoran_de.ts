<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>PlotText</name>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 territories of %2 armies in all</source>
        <translation>%1 Gebiete mit insgesamt %2 Armeen</translation>
    </message>
</context>
<context>
    <name>velmoran::BattleInputs</name>
    <message>
        <source>The most dice a side throws at once: a whole number from 1 to %1</source>
        <translation>Die meisten Würfel, die eine Seite auf einmal wirft: eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>Stop at: the attacker stops with this many armies or fewer, a whole number from 0 to one below its armies</source>
        <translation>Halt bei: der Angreifer hört mit so vielen Armeen oder weniger auf, eine ganze Zahl von 0 bis eins unter seinen Armeen</translation>
    </message>
    <message>
        <source>Armies left in each territory taken: a whole number from 1 to %1</source>
        <translation>Armeen, die in jedem eroberten Gebiet bleiben: eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>The faces of a side&apos;s dice, each showing 1 to this: a whole number from %1 to %2</source>
        <translation>Die Seiten der Würfel einer Seite, jeder zeigt 1 bis zu dieser Zahl: eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>What a side&apos;s dice gain in the comparisons: nothing, +1 on its highest die or +1 on every die</source>
        <translation>Was die Würfel einer Seite in den Vergleichen gewinnen: nichts, +1 auf ihren höchsten Würfel oder +1 auf jeden Würfel</translation>
    </message>
    <message>
        <source>%1: one count, not the range &quot;%2&quot;.</source>
        <translation>%1: eine Zahl, nicht der Bereich „%2“.</translation>
    </message>
    <message>
        <source>%1: empty; give a whole number from %2 to %3.</source>
        <extracomment>%1 the input, %2 and %3 the lowest and highest it accepts.</extracomment>
        <translation>%1: leer; bitte eine ganze Zahl von %2 bis %3.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number in plain digits.</source>
        <translation>%1: „%2“ ist keine ganze Zahl aus bloßen Ziffern.</translation>
    </message>
    <message>
        <source>%1: %2 is below %3.</source>
        <translation>%1: %2 liegt unter %3.</translation>
    </message>
    <message>
        <source>%1: %2 is above %3.</source>
        <translation>%1: %2 liegt über %3.</translation>
    </message>
    <message>
        <source>entry %1 is empty</source>
        <translation>Eintrag %1 ist leer</translation>
    </message>
    <message>
        <source>entry %1 is not a whole number in plain digits</source>
        <translation>Eintrag %1 ist keine ganze Zahl aus bloßen Ziffern</translation>
    </message>
    <message>
        <source>entry %1 is not from 1 to %2</source>
        <translation>Eintrag %1 liegt nicht zwischen 1 und %2</translation>
    </message>
    <message>
        <source>more than %1 territories</source>
        <translation>mehr als %1 Gebiete</translation>
    </message>
    <message>
        <source>more than %1 armies in all</source>
        <translation>mehr als %1 Armeen insgesamt</translation>
    </message>
    <message>
        <source>The attacker&apos;s armies that fight, not counting the one that stays at home: a whole number from 1 to %1</source>
        <translation>Die kämpfenden Armeen des Angreifers, ohne die eine, die daheim bleibt: eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>The goal: the chance to take everything, above 0 and below 1, as 0.8 or 80%</source>
        <translation>Das Ziel: die Chance, alles zu erobern, über 0 und unter 1, als 0.8 oder 80%</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n weiteres</numerusform>
            <numerusform>%n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n territories: %1</source>
        <extracomment>A chain as read from the defender&apos;s armies: &quot;2 territories: 1 and 500&quot;.</extracomment>
        <translation>
            <numerusform>%n Gebiet: %1</numerusform>
            <numerusform>%n Gebiete: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Attacker&apos;s dice</source>
        <translation>Angreiferwürfel</translation>
    </message>
    <message>
        <source>Defender&apos;s dice</source>
        <translation>Verteidigerwürfel</translation>
    </message>
    <message>
        <source>Faces of the attacker&apos;s dice</source>
        <translation>Seiten der Angreiferwürfel</translation>
    </message>
    <message>
        <source>Faces of the defender&apos;s dice</source>
        <translation>Seiten der Verteidigerwürfel</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Defender&apos;s armies</source>
        <translation>Verteidigerarmeen</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>%1: empty; give a chance such as 80% or 0.8.</source>
        <translation>%1: leer; bitte eine Chance wie 80% oder 0.8.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a chance such as 80% or 0.8.</source>
        <translation>%1: „%2“ ist keine Chance wie 80% oder 0.8.</translation>
    </message>
    <message>
        <source>%1: %2 is not above 0.</source>
        <translation>%1: %2 liegt nicht über 0.</translation>
    </message>
    <message>
        <source>%1: %2 is not below 100%.</source>
        <translation>%1: %2 liegt nicht unter 100%.</translation>
    </message>
    <message>
        <source>%1: %2 is not below 1; for a percent write %2%.</source>
        <translation>%1: %2 liegt nicht unter 1; für Prozent %2% schreiben.</translation>
    </message>
    <message>
        <source>Attacker&apos;s armies</source>
        <translation>Angreiferarmeen</translation>
    </message>
    <message>
        <source>Stop at</source>
        <translation>Halt bei</translation>
    </message>
    <message>
        <source>%1: %2 is not below the attacker&apos;s armies (%3).</source>
        <translation>%1: %2 liegt nicht unter den Armeen des Angreifers (%3).</translation>
    </message>
    <message>
        <source>Armies left in each territory taken</source>
        <translation>In jedem eroberten Gebiet bleiben</translation>
    </message>
    <message>
        <source>Attacker&apos;s armies: the defender&apos;s best play is worked out for at most %1.</source>
        <translation>Angreiferarmeen: Das beste Spiel des Verteidigers wird für höchstens %1 berechnet.</translation>
    </message>
    <message>
        <source>Defender&apos;s armies: the defender&apos;s best play is worked out for at most %1 in all.</source>
        <translation>Verteidigerarmeen: Das beste Spiel des Verteidigers wird für höchstens %1 insgesamt berechnet.</translation>
    </message>
    <message>
        <source>Defender&apos;s dice: with its best play the defender throws at most %1.</source>
        <translation>Verteidigerwürfel: Bei seinem besten Spiel wirft der Verteidiger höchstens %1.</translation>
    </message>
    <message numerus="yes">
        <source>Faces of the attacker&apos;s dice: too many for the defender&apos;s best play with %n dice against each other; fewer faces or dice.</source>
        <translation>
            <numerusform>Seiten der Angreiferwürfel: zu viele für das beste Spiel des Verteidigers bei %n Würfel gegeneinander; weniger Seiten oder Würfel.</numerusform>
            <numerusform>Seiten der Angreiferwürfel: zu viele für das beste Spiel des Verteidigers bei %n Würfeln gegeneinander; weniger Seiten oder Würfel.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 is not below 1.</source>
        <translation>%1: %2 liegt nicht unter 1.</translation>
    </message>
    <message>
        <source>The defender&apos;s armies: a whole number from 1 to %1, a chain of territories such as 5, 3, 2 (at most %2 territories and %3 armies in all), or a tree such as 5, 3(2+1)+4: what is attacked from a territory in parentheses after it, side by side joined by +, and a territory&apos;s own defence after its count (d3: up to 3 dice, h: highest die +1, a: every die +1; at most %4 territories)</source>
        <translation>Die Armeen des Verteidigers: eine ganze Zahl von 1 bis %1, eine Kette von Gebieten wie 5, 3, 2 (höchstens %2 Gebiete und %3 Armeen insgesamt) oder ein Baum wie 5, 3(2+1)+4: was von einem Gebiet aus angegriffen wird, in Klammern dahinter, Nebeneinanderliegendes mit + verbunden, und die eigene Verteidigung eines Gebiets hinter seiner Zahl (d3: bis zu 3 Würfel, h: höchster Würfel +1, a: jeder Würfel +1; höchstens %4 Gebiete)</translation>
    </message>
    <message>
        <source>%1: a tree with branches or defences of its own is attacked to its end; give 0.</source>
        <translation>%1: Ein Baum mit Zweigen oder eigener Verteidigung wird bis zum Ende angegriffen; bitte 0.</translation>
    </message>
    <message>
        <source>Attacker&apos;s armies: the best plan over a tree is worked out for at most %1.</source>
        <translation>Angreiferarmeen: Der beste Plan für einen Baum wird für höchstens %1 berechnet.</translation>
    </message>
</context>
<context>
    <name>velmoran::BattleReports</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n. v.</translation>
    </message>
    <message>
        <source>%1 (simulated %2)</source>
        <translation>%1 (simuliert %2)</translation>
    </message>
    <message>
        <source>Attacker dice %1 against defender dice %2; %3.</source>
        <translation>Angreiferwürfel %1 gegen Verteidigerwürfel %2; %3.</translation>
    </message>
    <message>
        <source>Attacker armies %1 against a chain of territories %2, leaving %3 in each taken; stop at %4.</source>
        <translation>Angreiferarmeen %1 gegen eine Kette von Gebieten %2; in jedem eroberten bleiben %3; Halt bei %4.</translation>
    </message>
    <message>
        <source>Attacker armies %1 against defender armies %2; stop at %3.</source>
        <translation>Angreiferarmeen %1 gegen Verteidigerarmeen %2; Halt bei %3.</translation>
    </message>
    <message>
        <source>Chance to take everything</source>
        <translation>Chance, alles zu erobern</translation>
    </message>
    <message>
        <source>Chance to win</source>
        <translation>Chance zu siegen</translation>
    </message>
    <message>
        <source>Attacker&apos;s armies left</source>
        <translation>Übrige Armeen des Angreifers</translation>
    </message>
    <message>
        <source>Defender&apos;s armies left</source>
        <translation>Übrige Armeen des Verteidigers</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Würfe</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <source>Goal: %1 % to take everything.</source>
        <translation>Ziel: %1 %, alles zu erobern.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>&lt; %1</source>
        <translation>&lt; %1</translation>
    </message>
    <message>
        <source>&gt; %1</source>
        <translation>&gt; %1</translation>
    </message>
    <message>
        <source>Fewest attacker armies that reach the goal</source>
        <translation>Wenigste Angreiferarmeen, die das Ziel erreichen</translation>
    </message>
    <message numerus="yes">
        <source>Chance to take everything with %n armies</source>
        <translation>
            <numerusform>Chance, mit %n Armee alles zu erobern</numerusform>
            <numerusform>Chance, mit %n Armeen alles zu erobern</numerusform>
        </translation>
    </message>
    <message>
        <source>No exact figures: a throw has more than %1 pairs of dice. Simulate to see the ends.</source>
        <translation>Keine exakten Zahlen: ein Wurf hat mehr als %1 Würfelpaare. Simulieren zeigt die Ausgänge.</translation>
    </message>
    <message numerus="yes">
        <source>Chance to take territory %1 (%n armies)</source>
        <translation>
            <numerusform>Chance, Gebiet %1 zu erobern (%n Armee)</numerusform>
            <numerusform>Chance, Gebiet %1 zu erobern (%n Armeen)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (simulated %2, 95 %: %3)</source>
        <translation>%1 (simuliert %2, 95 %: %3)</translation>
    </message>
    <message>
        <source>Attacker armies %1 against %2, leaving %3 in each territory taken; stop at %4.</source>
        <translation>Angreiferarmeen %1 gegen %2, %3 bleiben in jedem eroberten Gebiet; Halt bei %4.</translation>
    </message>
</context>
<context>
    <name>velmoran::CardView</name>
    <message>
        <source>%1 defender armies against %2:</source>
        <extracomment>A cell of the defender&apos;s card: %1 the defender&apos;s armies, %2 the attacker&apos;s highest dice (&quot;6-5&quot;).</extracomment>
        <translation>%1 Verteidigerarmeen gegen %2:</translation>
    </message>
    <message numerus="yes">
        <source>throwing %n dice, the attacker&apos;s chance is %1 %</source>
        <extracomment>%n the defender&apos;s dice, %1 the attacker&apos;s chance to take everything then.</extracomment>
        <translation>
            <numerusform>mit %n Würfel hat der Angreifer eine Chance von %1 %</numerusform>
            <numerusform>mit %n Würfeln hat der Angreifer eine Chance von %1 %</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best: %n dice.</source>
        <translation>
            <numerusform>Am besten: %n Würfel.</numerusform>
            <numerusform>Am besten: %n Würfel.</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 rows the attack most likely meets, of %2; Save Picture… writes them all.</source>
        <extracomment>Over a large defender&apos;s card in the window: %1 rows shown of %2.</extracomment>
        <translation>Die %1 Zeilen, auf die der Angriff am wahrscheinlichsten trifft, von %2; Bild speichern … schreibt sie alle.</translation>
    </message>
</context>
<context>
    <name>velmoran::EndsTable</name>
    <message>
        <source>The attacker takes everything</source>
        <translation>Der Angreifer erobert alles</translation>
    </message>
    <message>
        <source>The attacker wins</source>
        <translation>Der Angreifer siegt</translation>
    </message>
    <message>
        <source>The defender holds</source>
        <translation>Der Verteidiger hält</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Attacker&apos;s armies left</source>
        <translation>Übrige Armeen des Angreifers</translation>
    </message>
    <message>
        <source>Defender&apos;s armies left</source>
        <translation>Übrige Armeen des Verteidigers</translation>
    </message>
    <message>
        <source>Chance (%)</source>
        <translation>Chance (%)</translation>
    </message>
    <message>
        <source>At least so many left (%)</source>
        <translation>Mindestens so viele übrig (%)</translation>
    </message>
    <message>
        <source>Simulated chance (%)</source>
        <translation>Simulierte Chance (%)</translation>
    </message>
    <message>
        <source>Simulated, at least so many left (%)</source>
        <translation>Simuliert, mindestens so viele übrig (%)</translation>
    </message>
    <message>
        <source>&lt;%1</source>
        <translation>&lt;%1</translation>
    </message>
    <message>
        <source>Stopped at territory %1</source>
        <extracomment>An end of an attack through a chain: it stopped at territory %1 (from 1).</extracomment>
        <translation>Angriff endet bei Gebiet %1</translation>
    </message>
</context>
<context>
    <name>velmoran::FiguresPanel</name>
    <message>
        <source>Exact</source>
        <translation>Exakt</translation>
    </message>
    <message>
        <source>Simulated</source>
        <translation>Simuliert</translation>
    </message>
    <message>
        <source>95 % interval</source>
        <translation>95-%-Intervall</translation>
    </message>
    <message>
        <source>%1; simulated %2, 95 %: %3</source>
        <translation>%1; simuliert %2, 95 %: %3</translation>
    </message>
    <message>
        <source>%1, simulated</source>
        <translation>%1, simuliert</translation>
    </message>
    <message>
        <source>%1, 95 % interval</source>
        <translation>%1, 95-%-Intervall</translation>
    </message>
</context>
<context>
    <name>velmoran::PlanView</name>
    <message>
        <source>Chance to come to it</source>
        <translation>Chance, dahin zu kommen</translation>
    </message>
    <message>
        <source>Armies stand at</source>
        <translation>Armeen stehen in</translation>
    </message>
    <message>
        <source>Still to take</source>
        <translation>Noch zu erobern</translation>
    </message>
    <message>
        <source>Armies</source>
        <translation>Armeen</translation>
    </message>
    <message>
        <source>The best plan</source>
        <translation>Der beste Plan</translation>
    </message>
    <message>
        <source>The attacker&apos;s plan</source>
        <translation>Der Plan des Angreifers</translation>
    </message>
    <message>
        <source>The decisions the attack most likely meets, in the order it meets them: which territory to attack next for the armies there, and after each conquest how many armies to move in for the armies left.</source>
        <translation>Die Entscheidungen, auf die der Angriff am wahrscheinlichsten trifft, in der Reihenfolge, in der er auf sie trifft: welches Gebiet als Nächstes mit den Armeen dort anzugreifen ist und wie viele der übrigen Armeen nach jeder Eroberung nachrücken.</translation>
    </message>
</context>
<context>
    <name>velmoran::TreeReports</name>
    <message>
        <source>home</source>
        <translation>zu Hause</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n. v.</translation>
    </message>
    <message>
        <source>Fewest attacker armies that reach the goal</source>
        <translation>Wenigste Angreiferarmeen, die das Ziel erreichen</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <source>The goal is out of reach: no count of attacker armies takes the tree with its chance.</source>
        <translation>Das Ziel ist unerreichbar: keine Zahl von Angreiferarmeen erobert den Baum mit seiner Chance.</translation>
    </message>
    <message>
        <source>Chance to take everything under the best plan</source>
        <translation>Chance, alles zu erobern, mit dem besten Plan</translation>
    </message>
    <message>
        <source>Attacker&apos;s armies left in all</source>
        <translation>Übrige Armeen des Angreifers insgesamt</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Würfe</translation>
    </message>
    <message>
        <source>Chance to take %1</source>
        <translation>Chance, %1 zu erobern</translation>
    </message>
    <message>
        <source>attack %1 next</source>
        <translation>als Nächstes %1 angreifen</translation>
    </message>
    <message>
        <source>move %1 into %2, keep %3 behind</source>
        <extracomment>After taking a territory: %1 armies moved into it, %2 the territory, %3 armies that stay behind.</extracomment>
        <translation>%1 nach %2 nachrücken, %3 zurücklassen</translation>
    </message>
    <message>
        <source>A tree&apos;s best plan needs exact figures, which need at most %1 pairs of dice in a throw; here a throw can have %2.</source>
        <translation>Der beste Plan eines Baums braucht exakte Werte, und die höchstens %1 Würfelpaare in einem Wurf; hier kann ein Wurf %2 haben.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The armies of a group of the plan&apos;s counts with the same decision: &quot;7 to 12&quot;.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>move all into %1</source>
        <translation>alle nach %1 nachrücken</translation>
    </message>
    <message>
        <source>move %1 into %2, keep the rest behind</source>
        <extracomment>After taking a territory, for a range of armies left: %1 armies moved into it, %2 the territory.</extracomment>
        <translation>%1 nach %2 nachrücken, den Rest zurücklassen</translation>
    </message>
</context>
<context>
    <name>velmoran::TreeWords</name>
    <message numerus="yes">
        <source>%n dice</source>
        <translation>
            <numerusform>%n Würfel</numerusform>
            <numerusform>%n Würfel</numerusform>
        </translation>
    </message>
    <message>
        <source>highest die +1</source>
        <translation>höchster Würfel +1</translation>
    </message>
    <message>
        <source>every die +1</source>
        <translation>jeder Würfel +1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation>%1, dann %2</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>%1, then %2 from it</source>
        <extracomment>A territory and those attacked from it: &quot;5, then 3 and 2 from it&quot;.</extracomment>
        <translation>%1, dann %2 von dort</translation>
    </message>
    <message>
        <source>%1 from home</source>
        <extracomment>The last of the territories attacked from the attacker&apos;s own: &quot;4 from home&quot;.</extracomment>
        <translation>%1 von zu Hause</translation>
    </message>
    <message numerus="yes">
        <source>%n territories: %1</source>
        <extracomment>A tree as read from the defender&apos;s armies: &quot;6 territories: 5, then 3 and 2 from it; 4 from home&quot;.</extracomment>
        <translation>
            <numerusform>%n Gebiet: %1</numerusform>
            <numerusform>%n Gebiete: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 (%2)</source>
        <extracomment>A territory of a tree by its place in the text and its defence: &quot;#2 (3)&quot;.</extracomment>
        <translation>#%1 (%2)</translation>
    </message>
    <message>
        <source>an empty branch</source>
        <translation>ein leerer Zweig</translation>
    </message>
    <message>
        <source>a territory that does not start with its count</source>
        <translation>ein Gebiet, das nicht mit seiner Zahl beginnt</translation>
    </message>
    <message>
        <source>a count not from 1 to %1, or dice not from 1</source>
        <translation>eine Zahl nicht von 1 bis %1 oder Würfel nicht ab 1</translation>
    </message>
    <message>
        <source>a defence other than d and a number of dice, h or a</source>
        <translation>eine andere Verteidigung als d mit einer Zahl von Würfeln, h oder a</translation>
    </message>
    <message>
        <source>a parenthesis without its partner</source>
        <translation>eine Klammer ohne ihr Gegenstück</translation>
    </message>
    <message>
        <source>more than %1 territories</source>
        <translation>mehr als %1 Gebiete</translation>
    </message>
    <message>
        <source>more than %1 territories attacked from one</source>
        <translation>mehr als %1 Gebiete von einem aus angegriffen</translation>
    </message>
    <message>
        <source>more than %1 armies in all</source>
        <translation>mehr als %1 Armeen insgesamt</translation>
    </message>
    <message>
        <source>a character out of place</source>
        <translation>ein Zeichen fehl am Platz</translation>
    </message>
    <message>
        <source>%1 at character %2: %3</source>
        <extracomment>%1 what is wrong, %2 the character it lies at (from 1), %3 the text with a mark at that place.</extracomment>
        <translation>%1 bei Zeichen %2: %3</translation>
    </message>
</context>
<context>
    <name>velmoran::WholeBattleWindow</name>
    <message>
        <source>Input not accepted</source>
        <translation>Eingabe nicht angenommen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>There is no picture yet.</source>
        <translation>Es gibt noch kein Bild.</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>The picture was not saved: %1</source>
        <translation>Das Bild wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Simulated battles: %1 of %2.</source>
        <translation>Simulierte Schlachten: %1 von %2.</translation>
    </message>
    <message>
        <source>Whole Battle</source>
        <translation>Ganze Schlacht</translation>
    </message>
    <message>
        <source>&amp;Defender&apos;s armies:</source>
        <translation>&amp;Verteidigerarmeen:</translation>
    </message>
    <message>
        <source>S&amp;top at:</source>
        <translation>&amp;Halt bei:</translation>
    </message>
    <message>
        <source>Armies &amp;left in each territory taken:</source>
        <translation>In jedem eroberten Gebiet &amp;bleiben:</translation>
    </message>
    <message>
        <source>Attac&amp;ker&apos;s most dice:</source>
        <translation>Angreifer&amp;würfel (höchstens):</translation>
    </message>
    <message>
        <source>Defender&apos;s &amp;most dice:</source>
        <translation>Verteidigerwü&amp;rfel (höchstens):</translation>
    </message>
    <message>
        <source>Ticked, the attacker&apos;s armies become the answer: the fewest that take everything with at least the goal&apos;s chance</source>
        <translation>Angekreuzt werden die Armeen des Angreifers zur Antwort: die wenigsten, die mit mindestens der Chance des Ziels alles erobern</translation>
    </message>
    <message>
        <source>Working… %p %</source>
        <translation>In Arbeit … %p %</translation>
    </message>
    <message>
        <source>Exact figures being worked out</source>
        <translation>Exakte Zahlen werden berechnet</translation>
    </message>
    <message>
        <source>Picture of the battle</source>
        <translation>Bild der Schlacht</translation>
    </message>
    <message>
        <source>Simulated battles done</source>
        <translation>Simulierte Schlachten erledigt</translation>
    </message>
    <message>
        <source>&amp;Simulate</source>
        <translation>&amp;Simulieren</translation>
    </message>
    <message>
        <source>Simulates battles of these settings beside the exact figures</source>
        <translation>Simuliert Schlachten dieser Einstellungen neben den exakten Zahlen</translation>
    </message>
    <message>
        <source>Pauses or resumes the simulated battles</source>
        <translation>Hält die simulierten Schlachten an oder setzt sie fort</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Abbrech&amp;en</translation>
    </message>
    <message>
        <source>Stops the simulated battles</source>
        <translation>Beendet die simulierten Schlachten</translation>
    </message>
    <message>
        <source>Saves the picture as PNG, SVG or PDF</source>
        <translation>Speichert das Bild als PNG, SVG oder PDF</translation>
    </message>
    <message>
        <source>Copies the settings and figures as text (Ctrl+C)</source>
        <translation>Kopiert Einstellungen und Zahlen als Text (Strg+C)</translation>
    </message>
    <message>
        <source>Closes this window (Esc)</source>
        <translation>Schließt dieses Fenster (Esc)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>House r&amp;ules</source>
        <translation>Hausre&amp;geln</translation>
    </message>
    <message>
        <source>House rules</source>
        <translation>Hausregeln</translation>
    </message>
    <message>
        <source>&amp;Faces of the attacker&apos;s dice:</source>
        <translation>Seite&amp;n der Angreiferwürfel:</translation>
    </message>
    <message>
        <source>Faces of t&amp;he defender&apos;s dice:</source>
        <translation>Seiten &amp;der Verteidigerwürfel:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Highest die +1</source>
        <translation>Höchster Würfel +1</translation>
    </message>
    <message>
        <source>Every die +1</source>
        <translation>Jeder Würfel +1</translation>
    </message>
    <message>
        <source>&amp;Bonus when attacking:</source>
        <translation>B&amp;onus beim Angriff:</translation>
    </message>
    <message>
        <source>Bonus &amp;when defending:</source>
        <translation>Bon&amp;us bei der Verteidigung:</translation>
    </message>
    <message>
        <source>The work stopped: %1</source>
        <translation>Die Berechnung brach ab: %1</translation>
    </message>
    <message>
        <source>Nothing to draw: the goal is out of reach.</source>
        <translation>Nichts zu zeichnen: das Ziel ist unerreichbar.</translation>
    </message>
    <message>
        <source>Saved the picture as %1.</source>
        <translation>Das Bild wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <source>Not the inputs as they stand, which are not accepted (%1): these figures are for the settings below.</source>
        <translation>Nicht die aktuellen Eingaben, die nicht angenommen sind (%1): diese Zahlen gelten für die Einstellungen unten.</translation>
    </message>
    <message>
        <source>Not the inputs as they stand, whose figures are still being worked out: these figures are for the settings below.</source>
        <translation>Nicht die aktuellen Eingaben, deren Zahlen noch berechnet werden: diese Zahlen gelten für die Einstellungen unten.</translation>
    </message>
    <message>
        <source>Copied the settings and figures.</source>
        <translation>Einstellungen und Zahlen kopiert.</translation>
    </message>
    <message>
        <source>Copied the table of the ends, with its heads.</source>
        <translation>Tabelle der Ausgänge mit Kopfzeile kopiert.</translation>
    </message>
    <message>
        <source>&amp;Attacker&apos;s armies that fight:</source>
        <translation>&amp;Angreiferarmeen, die kämpfen:</translation>
    </message>
    <message>
        <source>&amp;Goal: find the fewest attacker armies</source>
        <translation>&amp;Ziel: die wenigsten Angreiferarmeen finden</translation>
    </message>
    <message>
        <source>Ticked, each side&apos;s dice have these faces and bonuses; unticked, six-sided dice without a bonus</source>
        <translation>Angekreuzt haben die Würfel jeder Seite diese Seitenzahl und Boni; sonst sechsseitige Würfel ohne Bonus</translation>
    </message>
    <message>
        <source>Rest the pointer on a bar to read its figures</source>
        <translation>Den Zeiger auf einem Balken ruhen lassen, um seine Zahlen zu lesen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Table of the ends</source>
        <translation>Tabelle der Ausgänge</translation>
    </message>
    <message>
        <source>Cop&amp;y Table</source>
        <translation>&amp;Mit Kopfzeile kopieren</translation>
    </message>
    <message>
        <source>Copies the table with its heads, tab-separated, for a spreadsheet</source>
        <translation>Kopiert die Tabelle mit Kopfzeile, durch Tabulatoren getrennt, für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Simulated %p %</source>
        <translation>Simuliert %p %</translation>
    </message>
    <message>
        <source>The exact figures are being worked out…</source>
        <translation>Die exakten Zahlen werden berechnet …</translation>
    </message>
    <message>
        <source>The defender throws its most dice: it has no card.</source>
        <translation>Der Verteidiger wirft seine meisten Würfel: Er hat keine Karte.</translation>
    </message>
    <message>
        <source>The defender throws one die at most: it has no choice to make.</source>
        <translation>Der Verteidiger wirft höchstens einen Würfel: Er hat keine Wahl.</translation>
    </message>
    <message>
        <source>The defender has no choice to make in this battle: it is never attacked with two armies or more on its side.</source>
        <translation>Der Verteidiger hat in dieser Schlacht keine Wahl: Er wird nie mit zwei oder mehr Armeen auf seiner Seite angegriffen.</translation>
    </message>
    <message>
        <source>Nothing to show: there are no exact figures for this battle.</source>
        <translation>Nichts zu zeigen: Für diese Schlacht gibt es keine exakten Zahlen.</translation>
    </message>
    <message>
        <source>There is no card yet.</source>
        <translation>Es gibt noch keine Karte.</translation>
    </message>
    <message>
        <source>Whom a tie of a pair of dice favours: nobody (a tie costs nobody), the defender (a tie costs the attacker) or the attacker (a tie costs the defender)</source>
        <translation>Wem ein Gleichstand eines Würfelpaars zugutekommt: niemandem (ein Gleichstand kostet niemanden), dem Verteidiger (ein Gleichstand kostet den Angreifer) oder dem Angreifer (ein Gleichstand kostet den Verteidiger)</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>niemanden</translation>
    </message>
    <message>
        <source>the defender</source>
        <translation>den Verteidiger</translation>
    </message>
    <message>
        <source>the attacker</source>
        <translation>den Angreifer</translation>
    </message>
    <message>
        <source>Its most dice every time, or, having seen the attacker&apos;s dice, the number of dice that leaves the attacker the least chance to take everything</source>
        <translation>Jedes Mal seine meisten Würfel oder, nachdem er die Würfel des Angreifers gesehen hat, die Anzahl Würfel, die dem Angreifer die geringste Chance lässt, alles zu erobern</translation>
    </message>
    <message>
        <source>its most dice</source>
        <translation>seine meisten Würfel</translation>
    </message>
    <message>
        <source>the best number after seeing the attack</source>
        <translation>die beste Zahl nach dem Angriffswurf</translation>
    </message>
    <message>
        <source>Defender&apos;s card</source>
        <translation>Verteidigerkarte</translation>
    </message>
    <message>
        <source>Rest the pointer on a cell to read its chances</source>
        <translation>Den Zeiger auf einer Zelle ruhen lassen, um ihre Chancen zu lesen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>T&amp;ies go to:</source>
        <translation>Gleichstand geh&amp;t an:</translation>
    </message>
    <message>
        <source>Th&amp;e defender throws:</source>
        <translation>Der Verteidiger wirft &amp;jeweils:</translation>
    </message>
    <message>
        <source>Goal&apos;s &amp;chance to take everything:</source>
        <translation>Ziel&amp;chance, alles zu erobern:</translation>
    </message>
    <message>
        <source>Sa&amp;ve Picture…</source>
        <translation>B&amp;ild speichern …</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>This bar gathers several ends: click one of them in the table of the ends.</source>
        <translation>Dieser Balken fasst mehrere Ausgänge zusammen: Klicken Sie einen davon in der Tabelle der Ausgänge an.</translation>
    </message>
    <message>
        <source>The defender&apos;s card is being worked out… %1 %</source>
        <translation>Die Verteidigerkarte wird berechnet … %1 %</translation>
    </message>
    <message>
        <source>There are no exact figures for this end.</source>
        <translation>Für diesen Ausgang gibt es keine exakten Zahlen.</translation>
    </message>
    <message>
        <source>The attacker has nothing to decide: one way leads through the tree.</source>
        <translation>Der Angreifer hat nichts zu entscheiden: ein einziger Weg führt durch den Baum.</translation>
    </message>
    <message>
        <source>Nothing to show: there are no exact figures for this tree.</source>
        <translation>Nichts zu zeigen: Für diesen Baum gibt es keine exakten Zahlen.</translation>
    </message>
    <message>
        <source>The attacker&apos;s plan</source>
        <translation>Der Plan des Angreifers</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Picture of the tree</source>
        <translation>Bild des Baums</translation>
    </message>
</context>
<context>
    <name>velmoran::WindowExtras</name>
    <message>
        <source>&amp;Whole Battle…</source>
        <translation>&amp;Ganze Schlacht …</translation>
    </message>
</context>
<context>
    <name>velmoran::cli</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name and version and exits.</source>
        <translation>Zeigt Name und Version des Programms und endet.</translation>
    </message>
    <message>
        <source>The dice the attacker throws: a count from 1 to %1, or a range LO-HI of counts for a sweep over each of them. Required.</source>
        <translation>Die Würfel des Angreifers: eine Anzahl von 1 bis %1 oder ein Bereich VON-BIS, dessen Anzahlen eine Reihe von Kämpfen ergeben. Erforderlich.</translation>
    </message>
    <message>
        <source>count|LO-HI</source>
        <translation>Anzahl|VON-BIS</translation>
    </message>
    <message>
        <source>The dice the defender throws, as for --attacker. Required.</source>
        <translation>Die Würfel des Verteidigers, wie bei --attacker. Erforderlich.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>The output: text, csv or json (default text). See below.</source>
        <translation>Die Ausgabe: text, csv oder json (Standard: text). Siehe unten.</translation>
    </message>
    <message>
        <source>text|csv|json</source>
        <translation>text|csv|json</translation>
    </message>
    <message>
        <source>The battles of a sweep run side by side on J threads, 1 or more (default: every core, here %1). The figures do not depend on it.</source>
        <translation>Die Kämpfe einer Reihe laufen nebeneinander in J Threads, 1 oder mehr (Standard: alle Kerne, hier %1). Die Zahlen hängen nicht davon ab.</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>No progress bar. (It shows only on a terminal, once the work has taken more than half a second.)</source>
        <translation>Kein Fortschrittsbalken. (Er erscheint nur im Terminal und erst, wenn die Arbeit länger als eine halbe Sekunde gedauert hat.)</translation>
    </message>
    <message>
        <source>a dice count from 1 to %1, or a range LO-HI of such counts</source>
        <translation>eine Würfelanzahl von 1 bis %1 oder einen Bereich VON-BIS solcher Anzahlen</translation>
    </message>
    <message>
        <source>a whole number from 0 to %1</source>
        <translation>eine ganze Zahl von 0 bis %1</translation>
    </message>
    <message>
        <source>text, csv or json</source>
        <translation>text, csv oder json</translation>
    </message>
    <message>
        <source>a whole number, 1 or more</source>
        <translation>eine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 accepts %2, not &quot;%3&quot;.</source>
        <translation>%1 erwartet %2, nicht „%3“.</translation>
    </message>
    <message>
        <source>%1 needs a value: %2.</source>
        <translation>%1 braucht einen Wert: %2.</translation>
    </message>
    <message>
        <source>%1 (%2 --help lists the options.)</source>
        <translation>%1 (%2 --help zeigt die Optionen.)</translation>
    </message>
    <message>
        <source>%1: the range %2 runs backwards; the lower count comes first, as in %3-%4.</source>
        <translation>%1: Der Bereich %2 ist verkehrt herum; die kleinere Anzahl kommt zuerst, wie in %3-%4.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; %2 takes options only (%2 --help lists them).</source>
        <translation>unerwartetes Argument „%1“; %2 nimmt nur Optionen (%2 --help zeigt sie).</translation>
    </message>
    <message>
        <source>%1 is given more than once; give it once.</source>
        <translation>%1 ist mehrmals angegeben; bitte nur einmal angeben.</translation>
    </message>
    <message>
        <source>attacker</source>
        <extracomment>The side whose dice are missing, as it reads in &quot;%1 is missing: the %2&apos;s dice, %3.&quot;</extracomment>
        <translation>Angreifers</translation>
    </message>
    <message>
        <source>defender</source>
        <extracomment>The side whose dice are missing, as it reads in &quot;%1 is missing: the %2&apos;s dice, %3.&quot;</extracomment>
        <translation>Verteidigers</translation>
    </message>
    <message>
        <source>%1 is missing: the %2&apos;s dice, %3.</source>
        <extracomment>%1 the option, %2 the side (&quot;attacker&quot; or &quot;defender&quot;), %3 what the option accepts.</extracomment>
        <translation>%1 fehlt: die Würfel des %2, %3.</translation>
    </message>
    <message>
        <source>velmoran: cannot write the output: %1</source>
        <translation>velmoran: Die Ausgabe lässt sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>velmoran: the run failed: %1</source>
        <translation>velmoran: Der Lauf ist gescheitert: %1</translation>
    </message>
    <message>
        <source>velmoran: %1</source>
        <translation>velmoran: %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 of %2 battles</source>
        <translation>%1 von %2 Kämpfen</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>A per D</source>
        <translation>A je V</translation>
    </message>
    <message>
        <source>95 % interval</source>
        <translation>95-%-Intervall</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exakt</translation>
    </message>
    <message>
        <source>D per A</source>
        <translation>V je A</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n. v.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Attacker dice %1 against defender dice %2;
%3.
Seed %4; throws: %5.

</source>
        <translation>Angreiferwürfel %1 gegen Verteidigerwürfel %2;
%3.
Startwert %4; Würfe: %5.

</translation>
    </message>
    <message>
        <source>Iterations</source>
        <translation>Würfe</translation>
    </message>
    <message>
        <source>Attacker losses</source>
        <translation>Verluste des Angreifers</translation>
    </message>
    <message>
        <source>Defender losses</source>
        <translation>Verluste des Verteidigers</translation>
    </message>
    <message>
        <source>Simulated</source>
        <translation>Simuliert</translation>
    </message>
    <message>
        <source>Attacker losses per throw</source>
        <translation>Verluste des Angreifers je Wurf</translation>
    </message>
    <message>
        <source>Defender losses per throw</source>
        <translation>Verluste des Verteidigers je Wurf</translation>
    </message>
    <message>
        <source>Attacker lost</source>
        <translation>Angreifer verlor</translation>
    </message>
    <message>
        <source>Defender lost</source>
        <translation>Verteidiger verlor</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Outcomes per throw:</source>
        <translation>Ergebnisse je Wurf:</translation>
    </message>
    <message>
        <source>Interrupted: the figures come from %1 of %2 throws.</source>
        <translation>Unterbrochen: Die Zahlen beruhen auf %1 von %2 Würfen.</translation>
    </message>
    <message>
        <source>Estimates by simulation how a dice battle turns out: both sides throw their
dice, rank them highest first and pair them, and the lower die of each pair
costs its side.</source>
        <translation>Schätzt durch Simulation, wie ein Würfelkampf ausgeht: Beide Seiten werfen
ihre Würfel, ordnen sie absteigend und bilden Paare; der niedrigere Würfel
jedes Paars kostet seine Seite einen Verlust.</translation>
    </message>
    <message>
        <source>Makes the run repeatable: a whole number from 0 to %1. Default: drawn from the system&apos;s random device, and printed, so that any run can be repeated. In a sweep each battle has its own seed, printed with it in csv and json; the first battle&apos;s is S itself.</source>
        <translation>Macht den Lauf wiederholbar: eine ganze Zahl von 0 bis %1. Standard: vom Zufallsgenerator des Systems gezogen und ausgegeben, sodass sich jeder Lauf wiederholen lässt. In einer Reihe hat jeder Kampf seinen eigenen Startwert, den csv und json mit ihm ausgeben; der des ersten Kampfes ist S selbst.</translation>
    </message>
    <message>
        <source>Also draws the figures into FILE, as its extension names: .png, .svg or .pdf. One battle: the share of each outcome of a throw (at most %1 pairs of dice), or of each end of a whole battle; a sweep: a heatmap of A per D, or of the attacker&apos;s chance to win whole battles. Works without a display.</source>
        <translation>Zeichnet die Zahlen zusätzlich in DATEI, im Format, das ihre Endung nennt: .png, .svg oder .pdf. Ein Kampf: der Anteil jedes Ergebnisses eines Wurfs (höchstens %1 Würfelpaare) oder jedes Ausgangs eines ganzen Kampfes; eine Reihe: A je V als Heatmap oder die Siegchance des Angreifers in ganzen Kämpfen. Geht auch ohne Anzeige.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>a file name ending in .png, .svg or .pdf</source>
        <translation>einen Dateinamen mit der Endung .png, .svg oder .pdf</translation>
    </message>
    <message>
        <source>%1 draws the outcomes of a battle of at most %2 pairs of dice; %3 against %4 dice make %5 pairs.</source>
        <translation>%1 zeichnet die Ergebnisse eines Kampfes von höchstens %2 Würfelpaaren; %3 gegen %4 Würfel ergeben %5 Paare.</translation>
    </message>
    <message>
        <source>velmoran: cannot write the picture %1: %2</source>
        <translation>velmoran: Das Bild %1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>the pictures&apos; module is not loaded</source>
        <translation>das Modul für die Bilder ist nicht geladen</translation>
    </message>
    <message>
        <source>A dice</source>
        <extracomment>Column heads of a sweep: the attacker&apos;s and the defender&apos;s dice.</extracomment>
        <translation>Angr.</translation>
    </message>
    <message>
        <source>D dice</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <extracomment>An interval in the narrow columns of a sweep, joined with an en dash.</extracomment>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>Attacker dice %1 against defender dice %2.
Battles: %3; %4.
Seed %5; throws per battle: %6.
Each battle has a seed of its own, the first battle this one: -f csv and
-f json print them, and a battle run alone with its seed repeats its figures.

</source>
        <translation>Angreiferwürfel %1 gegen Verteidigerwürfel %2.
Kämpfe: %3; %4.
Startwert %5; Würfe je Kampf: %6.
Jeder Kampf hat einen eigenen Startwert, der erste Kampf diesen: -f csv und
-f json geben sie aus, und ein Kampf, allein mit seinem Startwert gerechnet,
liefert wieder dieselben Zahlen.

</translation>
    </message>
    <message>
        <source>(interrupted after throw %1)</source>
        <translation>(unterbrochen nach Wurf %1)</translation>
    </message>
    <message>
        <source>velmoran: there is no display to open the windows on; see velmoran --help for the command line.</source>
        <translation>velmoran: Es gibt keine Anzeige, auf der sich die Fenster öffnen ließen; zur Befehlszeile siehe velmoran --help.</translation>
    </message>
    <message>
        <source>Whole battles, fought throw after throw to the end: the attacker&apos;s armies that fight, from 1 to %1, or a range LO-HI for a sweep. Needs --defender-armies; --attacker and --defender are then single counts, the most dice a side throws at once (never more than it has armies).</source>
        <translation>Ganze Kämpfe, Wurf um Wurf bis zum Ende ausgefochten: die kämpfenden Armeen des Angreifers, von 1 bis %1, oder ein Bereich VON-BIS für eine Reihe. Braucht --defender-armies; --attacker und --defender sind dann einzelne Anzahlen: die meisten Würfel, die eine Seite auf einmal wirft (nie mehr, als sie Armeen hat).</translation>
    </message>
    <message>
        <source>With whole battles: the attacker stops once it has S armies or fewer left, S below its armies (below the low end of a range). Default 0: it fights to its last army.</source>
        <translation>Bei ganzen Kämpfen: Der Angreifer hört auf, sobald ihm S oder weniger Armeen bleiben; S ist kleiner als seine Armeenzahl (als das untere Ende eines Bereichs). Standard: 0, er kämpft bis zu seiner letzten Armee.</translation>
    </message>
    <message>
        <source>Throws per battle, from 0 to %1 (default %2); 0 gives the exact figures alone. With whole battles and chains, the battles to simulate: by default %3, or fewer where they would draw more than about 6×10^8 dice (the mean throws a battle, times the dice of a full throw, times the battles), a die of a bigger throw counting more as it costs more (1 up to 5 dice a throw, 5.5 at 22, 6.4 at 40, 3.6 at 100, 2 at 400, 1.2 from 4000), but at least %4; the output&apos;s iterations say how many ran. Up to that limit every tally is exact: a throw&apos;s squared losses are at most 32767², and 10^9 × 32767² &lt; 2^63.</source>
        <translation>Würfe je Kampf, von 0 bis %1 (Standard: %2); 0 liefert allein die exakten Zahlen. Bei ganzen Kämpfen und Ketten die Zahl der zu simulierenden Kämpfe: standardmäßig %3 oder weniger, wo sie mehr als etwa 6×10^8 Würfel zögen (die mittleren Würfe je Kampf mal die Würfel eines vollen Wurfs mal die Kämpfe), wobei ein Würfel eines größeren Wurfs mehr zählt, weil er mehr kostet (1 bis zu 5 Würfeln je Wurf, 5,5 bei 22, 6,4 bei 40, 3,6 bei 100, 2 bei 400, 1,2 ab 4000), aber mindestens %4; die Ausgabe nennt, wie viele liefen. Bis zu dieser Grenze ist jede Zählung exakt: Die quadrierten Verluste eines Wurfs sind höchstens 32767², und 10^9 × 32767² &lt; 2^63.</translation>
    </message>
    <message>
        <source>a number of armies from 1 to %1, or a range LO-HI of such numbers</source>
        <translation>eine Armeenzahl von 1 bis %1 oder einen Bereich VON-BIS solcher Zahlen</translation>
    </message>
    <message>
        <source>a whole number from 0, below the attacker&apos;s armies</source>
        <translation>eine ganze Zahl ab 0, kleiner als die Armeenzahl des Angreifers</translation>
    </message>
    <message>
        <source>%1 needs %2 too: %3.</source>
        <extracomment>%1 the option given, %2 the one missing, %3 what that accepts.</extracomment>
        <translation>%1 braucht auch %2: %3.</translation>
    </message>
    <message>
        <source>%1 accepts a single dice count from 1 to %2 with %3, not &quot;%4&quot;.</source>
        <translation>%1 erwartet mit %3 eine einzelne Würfelanzahl von 1 bis %2, nicht „%4“.</translation>
    </message>
    <message>
        <source>%1 accepts a whole number from 0 to %2, below the attacker&apos;s armies (%3), not &quot;%4&quot;.</source>
        <translation>%1 erwartet eine ganze Zahl von 0 bis %2, kleiner als die Armeenzahl des Angreifers (%3), nicht „%4“.</translation>
    </message>
    <message>
        <source>%1 is for whole battles: give %2 and %3 too.</source>
        <translation>%1 gilt für ganze Kämpfe: bitte auch %2 und %3 angeben.</translation>
    </message>
    <message>
        <source>Attacker</source>
        <translation>Angr.</translation>
    </message>
    <message>
        <source>Defender</source>
        <extracomment>Column heads of a goal&apos;s table: the defender&apos;s armies, the attacker&apos;s armies needed, the exact chance with them, and with one army fewer.</extracomment>
        <translation>Vert.</translation>
    </message>
    <message>
        <source>Wins %</source>
        <translation>Siege %</translation>
    </message>
    <message>
        <source>Exact %</source>
        <translation>Exakt %</translation>
    </message>
    <message>
        <source>A left</source>
        <translation>A übrig</translation>
    </message>
    <message>
        <source>D left</source>
        <translation>V übrig</translation>
    </message>
    <message>
        <source>The attacker fights to its last army.</source>
        <translation>Der Angreifer kämpft bis zu seiner letzten Armee.</translation>
    </message>
    <message>
        <source>The attacker stops with %1 armies or fewer.</source>
        <translation>Der Angreifer hört bei %1 oder weniger Armeen auf.</translation>
    </message>
    <message>
        <source>Dice: at most %1 against %2;
%3.
%4
</source>
        <translation>Würfel: höchstens %1 gegen %2;
%3.
%4
</translation>
    </message>
    <message>
        <source>Whole battles: attacker armies %1 against defender armies %2.
%3Seed %4; battles: %5.

</source>
        <translation>Ganze Kämpfe: Angreiferarmeen %1 gegen Verteidigerarmeen %2.
%3Startwert %4; Kämpfe: %5.

</translation>
    </message>
    <message>
        <source>Battles</source>
        <translation>Kämpfe</translation>
    </message>
    <message>
        <source>Attacker won</source>
        <translation>Angreifer gewann</translation>
    </message>
    <message>
        <source>Attacker wins</source>
        <translation>Sieg des Angreifers</translation>
    </message>
    <message>
        <source>Attacker&apos;s armies left</source>
        <translation>Angreiferarmeen übrig</translation>
    </message>
    <message>
        <source>Defender&apos;s armies left</source>
        <translation>Verteidigerarmeen übrig</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Würfe</translation>
    </message>
    <message>
        <source>Attacker left</source>
        <translation>Angreifer übrig</translation>
    </message>
    <message>
        <source>Defender left</source>
        <translation>Verteidiger übrig</translation>
    </message>
    <message>
        <source>other ends: %1</source>
        <translation>weitere Ausgänge: %1</translation>
    </message>
    <message>
        <source>Interrupted: the figures come from %1 of %2 battles.</source>
        <translation>Unterbrochen: Die Zahlen beruhen auf %1 von %2 Kämpfen.</translation>
    </message>
    <message>
        <source>%1, fewer where they take more work</source>
        <translation>%1, weniger bei mehr Arbeit</translation>
    </message>
    <message>
        <source>A sweep of %1 whole battles.
Attacker armies: %2
Defender armies: %3
%4Seed %5; battles for each: %6.
To rerun one battle alone, give its armies and its own seed (-f csv or -f json
prints it) with --seed.

</source>
        <translation>Eine Reihe von %1 ganzen Kämpfen.
Angreiferarmeen: %2
Verteidigerarmeen: %3
%4Startwert %5; Kämpfe je Paarung: %6.
Um einen Kampf allein zu wiederholen, seine Armeen und mit --seed seinen
eigenen Startwert angeben (-f csv und -f json geben ihn aus).

</translation>
    </message>
    <message>
        <source>(interrupted after %1 of %2 battles)</source>
        <translation>(unterbrochen nach %1 von %2 Kämpfen)</translation>
    </message>
    <message>
        <source>its entry %1 is empty</source>
        <translation>sein Eintrag %1 ist leer</translation>
    </message>
    <message>
        <source>its entry %1 is not a whole number</source>
        <translation>sein Eintrag %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>its entry %1 is not from 1 to %2</source>
        <translation>sein Eintrag %1 liegt nicht zwischen 1 und %2</translation>
    </message>
    <message>
        <source>it has more than %1 territories</source>
        <translation>sie hat mehr als %1 Gebiete</translation>
    </message>
    <message>
        <source>it has more than %1 armies in all</source>
        <translation>sie hat insgesamt mehr als %1 Armeen</translation>
    </message>
    <message>
        <source>%1 accepts %2, not &quot;%3&quot;: %4.</source>
        <extracomment>%1 the option, %2 what it accepts, %3 the value, %4 what is wrong with it.</extracomment>
        <translation>%1 erwartet %2, nicht „%3“: %4.</translation>
    </message>
    <message>
        <source>%1 is for a chain of territories, and %2 is a range: give one count or a list such as 5,3,2.</source>
        <translation>%1 gilt für eine Kette von Gebieten, und %2 ist ein Bereich: bitte eine Anzahl oder eine Liste wie 5,3,2 angeben.</translation>
    </message>
    <message>
        <source>%1 takes the place of %2: give one of them.</source>
        <translation>%1 steht anstelle von %2: bitte nur eines davon angeben.</translation>
    </message>
    <message>
        <source>%1 needs exact figures, which need at most %2 pairs of dice in a throw; here a throw can have %3.</source>
        <translation>%1 braucht exakte Zahlen, und die gibt es nur bis zu %2 Würfelpaaren in einem Wurf; hier kann ein Wurf %3 haben.</translation>
    </message>
    <message>
        <source>%1 is a chain of territories, which takes one count for %2, not the range &quot;%3&quot;.</source>
        <translation>%1 ist eine Kette von Gebieten, die für %2 eine einzelne Anzahl braucht, nicht den Bereich „%3“.</translation>
    </message>
    <message>
        <source>One fewer %</source>
        <translation>Eine weniger %</translation>
    </message>
    <message>
        <source>Armies left in each territory taken: %1; the others fight on.</source>
        <translation>Armeen, die in jedem eroberten Gebiet bleiben: %1; die übrigen kämpfen weiter.</translation>
    </message>
    <message>
        <source>A chain of %1 territories: attacker armies %2 against defender armies %3.
%4%5
Seed %6; attacks: %7.

</source>
        <translation>Eine Kette von %1 Gebieten: Angreiferarmeen %2 gegen Verteidigerarmeen %3.
%4%5
Startwert %6; Angriffe: %7.

</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Attacks</source>
        <translation>Angriffe</translation>
    </message>
    <message>
        <source>Took every territory</source>
        <translation>Alle Gebiete erobert</translation>
    </message>
    <message>
        <source>Takes every territory</source>
        <translation>Erobert alle Gebiete</translation>
    </message>
    <message>
        <source>Territories taken</source>
        <translation>Eroberte Gebiete</translation>
    </message>
    <message>
        <source>Territory</source>
        <translation>Gebiet</translation>
    </message>
    <message>
        <source>Defenders</source>
        <translation>Verteidiger</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Erobert</translation>
    </message>
    <message>
        <source>Each territory (the chance to take it and every one before it):</source>
        <translation>Jedes Gebiet (die Chance, es und alle davor zu erobern):</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Mindestens</translation>
    </message>
    <message>
        <source>End states (taken: territories; at least: the chance to take them all with at
least that many left):</source>
        <translation>Ausgänge (erobert: Gebiete; mindestens: die Chance, alle mit mindestens so
vielen übrigen Armeen zu erobern):</translation>
    </message>
    <message>
        <source>Interrupted: the figures come from %1 of %2 attacks.</source>
        <translation>Unterbrochen: Die Zahlen beruhen auf %1 von %2 Angriffen.</translation>
    </message>
    <message>
        <source>take every territory</source>
        <translation>erobern alle Gebiete</translation>
    </message>
    <message>
        <source>win</source>
        <translation>gewinnen</translation>
    </message>
    <message>
        <source>Goal %1: even %2 attacker armies %3 with only %4 %.
</source>
        <translation>Ziel %1: Selbst %2 Angreiferarmeen %3 nur mit %4 %.
</translation>
    </message>
    <message>
        <source>; %1 reach only %2 %</source>
        <translation>; %1 erreichen nur %2 %</translation>
    </message>
    <message>
        <source>Goal %1: %2 attacker armies %3 with %4 %%5.

</source>
        <translation>Ziel %1: %2 Angreiferarmeen %3 mit %4 %%5.

</translation>
    </message>
    <message>
        <source>The fewest attacker armies that win with at least %1, exactly, against
defender armies %2 to %3.
%4
</source>
        <translation>Die wenigsten Angreiferarmeen, die exakt mit mindestens %1 gewinnen, gegen
Verteidigerarmeen %2 bis %3.
%4
</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>velmoran: --goal needs exact figures, which need at most %1 pairs of dice in a throw.</source>
        <translation>velmoran: --goal braucht exakte Zahlen, und die gibt es nur bis zu %1 Würfelpaaren in einem Wurf.</translation>
    </message>
    <message>
        <source>With a chain: the armies the attacker leaves in each territory it takes, 1 or more (default 1); the others fight on against the next territory.</source>
        <translation>Bei einer Kette: die Armeen, die der Angreifer in jedem eroberten Gebiet lässt, 1 oder mehr (Standard: 1); die übrigen kämpfen gegen das nächste Gebiet weiter.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>In place of --attacker-armies: the fewest attacker armies, up to %1, whose exact chance to take every territory of --defender-armies is at least P (0.8 or 80 %, above 0 and below 1); then the usual figures with that many. With a range LO-HI of defender armies: a table, one answer for each.</source>
        <translation>Anstelle von --attacker-armies: die wenigsten Angreiferarmeen, bis %1, deren exakte Chance, alle Gebiete von --defender-armies zu erobern, mindestens P ist (0.8 oder 80 %, über 0 und unter 1); dann die üblichen Zahlen mit so vielen. Mit einem Bereich VON-BIS von Verteidigerarmeen: eine Tabelle mit einer Antwort je Anzahl.</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>a number of armies from 1 to %1, or a range LO-HI of such numbers, or a list such as 5,3,2 of at most %2 territories&apos; armies</source>
        <translation>eine Armeenzahl von 1 bis %1, einen Bereich VON-BIS solcher Zahlen oder eine Liste wie 5,3,2 der Armeen von höchstens %2 Gebieten</translation>
    </message>
    <message>
        <source>a number of armies from 1 to %1</source>
        <translation>eine Armeenzahl von 1 bis %1</translation>
    </message>
    <message>
        <source>a share above 0 and below 1, as 0.8 or 80%</source>
        <translation>einen Anteil über 0 und unter 1, wie 0.8 oder 80%</translation>
    </message>
    <message>
        <source>End states (the attacker won where the defender has 0 left; at least: the
chance to win with at least that many left):</source>
        <translation>Ausgänge (der Angreifer gewann, wo dem Verteidiger 0 bleiben; mindestens: die
Chance, mit mindestens so vielen übrigen Armeen zu gewinnen):</translation>
    </message>
    <message>
        <source>%1 takes one count with %2, not the range &quot;%3&quot;.</source>
        <translation>%1 nimmt mit %2 eine einzelne Anzahl, nicht den Bereich „%3“.</translation>
    </message>
    <message>
        <source>The faces of the attacker&apos;s dice, numbered 1 to F, each as likely, F from %1 to %2 (default 6).</source>
        <translation>Die Seiten der Würfel des Angreifers, nummeriert von 1 bis F, jede gleich wahrscheinlich, F von %1 bis %2 (Standard: 6).</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>The faces of the defender&apos;s dice, as for --attacker-faces.</source>
        <translation>Die Seiten der Würfel des Verteidigers, wie bei --attacker-faces.</translation>
    </message>
    <message>
        <source>After the dice are ranked, 1 is added to the attacker&apos;s highest die (high) or to each of its dice (all); only the comparisons see it. Default: no bonus.</source>
        <translation>Nachdem die Würfel geordnet sind, wird 1 zum höchsten Würfel des Angreifers (high) oder zu jedem seiner Würfel (all) addiert; nur die Vergleiche sehen es. Standard: kein Bonus.</translation>
    </message>
    <message>
        <source>high|all</source>
        <translation>high|all</translation>
    </message>
    <message>
        <source>The defender&apos;s bonus, as for --attacker-bonus: high for a fortress, all for a fortified territory.</source>
        <translation>Der Bonus des Verteidigers, wie bei --attacker-bonus: high für eine Festung, all für ein befestigtes Gebiet.</translation>
    </message>
    <message>
        <source>a number of faces from %1 to %2</source>
        <translation>eine Anzahl Seiten von %1 bis %2</translation>
    </message>
    <message>
        <source>high or all</source>
        <translation>high oder all</translation>
    </message>
    <message>
        <source>%1 gives ties to the defender and %2 %3 does not: give one of them.</source>
        <extracomment>%1 --advantage, %2 --ties, %3 the other rule given to it.</extracomment>
        <translation>%1 gibt Gleichstände dem Verteidiger, %2 %3 nicht: bitte nur eines davon angeben.</translation>
    </message>
    <message>
        <source>The defender&apos;s advantage: a tie costs the attacker a die. Short for --ties defender.</source>
        <translation>Der Verteidigervorteil: Bei Gleichstand verliert der Angreifer einen Würfel. Kurz für --ties defender.</translation>
    </message>
    <message>
        <source>Whom ties go to: nobody (a tie costs neither side; the default), defender (a tie costs the attacker, as --advantage) or attacker (a tie costs the defender).</source>
        <translation>Wem Gleichstände zugutekommen: nobody (bei Gleichstand verliert keine Seite; die Vorgabe), defender (bei Gleichstand verliert der Angreifer, wie --advantage) oder attacker (bei Gleichstand verliert der Verteidiger).</translation>
    </message>
    <message>
        <source>WHO</source>
        <translation>WER</translation>
    </message>
    <message>
        <source>nobody, defender or attacker</source>
        <translation>nobody, defender oder attacker</translation>
    </message>
    <message>
        <source>
Output formats:
  text  For people: numbers as your locale writes them. One battle gets a block
        with its figures and the share of each outcome per throw; a sweep one
        row per battle. A whole battle gets the share the attacker wins and the
        end states of at least 0.1 %; a sweep of them one row per battle.
  csv   A header line, then one row per battle: scalar figures only, C locale,
        each number the shortest that reads back exactly, RFC 4180 with CRLF
        line ends. A figure that does not exist (a ratio whose divisor is 0,
        an interval from one throw) is empty.
  json  JSON Lines: one object per battle and line, C locale, each number the
        shortest that reads back exactly, null for a figure that does not
        exist; with the outcomes per throw, each with its 95 % interval, for
        battles of at most 10 pairs of dice, and for one whole battle its end
        states.
The 95 % intervals hold on short runs too. A ratio&apos;s interval has no high end
while its divisor cannot be told apart from 0: text shows it as ∞, csv as
an empty field, json as null.
Exact outcome shares and whole battles need at most 10 pairs of dice in a
throw; beyond that they are n/a (text), empty (csv) or null (json), as are
the simulated figures with -n 0.
Battles of a sweep are printed attacker count first, then defender count, each
as soon as it and those before it are done.
--goal counts a chance as reaching P when it is at least P, or below P by no
more than its own rounding error: (2n + 4) x 2.2e-16 for each army of either
side, n the outcomes of a throw (5 for 3 dice against 2), 1e-12 more where a
throw&apos;s dice are too many to count in 128 bits. Equal dice whose ties cost
nobody so reach 50 % with as many armies as the defender has.

Examples:
  %1 -a 3 -d 2 --advantage
  %1 -a 1-6 -d 1-6 -n 1000000 -s 42 -f csv &gt; sweep.csv
  %1 -a 3 -d 2 --advantage -A 10 -D 8
  %1 -a 3 -d 2 --advantage -A 1-20 -D 1-20 -n 0 -f json
  %1 -a 3 -d 2 --advantage -A 10 -D 8 --advice --plot card.pdf

Exit codes:
  0    done
  1    any other failure, such as output that could not be written
  2    bad arguments
  130  interrupted by Ctrl+C: what was computed is printed, marked partial
  143  ended by SIGTERM, 129 by SIGHUP: the same as Ctrl+C
A reader that closes the output early (as head does) ends %1 quietly.

Without options %1 opens its windows.
</source>
        <translation>
Ausgabeformate:
  text  Für Menschen: Zahlen in der Schreibweise der Spracheinstellung. Ein
        Kampf ergibt einen Block mit seinen Zahlen und dem Anteil jedes
        Ergebnisses je Wurf, eine Reihe eine Zeile je Kampf. Ein ganzer Kampf
        ergibt den Anteil der Siege des Angreifers und die Ausgänge ab 0,1 %,
        eine Reihe ganzer Kämpfe eine Zeile je Kampf.
  csv   Eine Kopfzeile, dann eine Zeile je Kampf: nur skalare Werte, C-Locale,
        jede Zahl so kurz wie möglich und doch exakt zurücklesbar, RFC 4180
        mit CRLF-Zeilenenden. Ein Wert, den es nicht gibt (ein Verhältnis mit
        Divisor 0, ein Intervall aus einem Wurf), bleibt leer.
  json  JSON Lines: ein Objekt je Kampf und Zeile, C-Locale, jede Zahl so kurz
        wie möglich und doch exakt zurücklesbar, null für einen Wert, den es
        nicht gibt; mit den Ergebnissen je Wurf, jedes mit seinem
        95-%-Intervall, für Kämpfe von höchstens 10 Würfelpaaren, und für
        einen einzelnen ganzen Kampf mit seinen Ausgängen.
Die 95-%-Intervalle gelten auch für kurze Läufe. Das Intervall eines
Verhältnisses hat kein oberes Ende, solange sich sein Divisor nicht von 0
unterscheiden lässt: text zeigt es als ∞, csv als leeres Feld, json als null.
Exakte Anteile der Ergebnisse und exakte ganze Kämpfe gibt es nur bis zu 10
Würfelpaaren in einem Wurf; darüber sind sie n. v. (text), leer (csv) oder null
(json), ebenso die simulierten Zahlen bei -n 0.
Die Kämpfe einer Reihe erscheinen nach Angreiferanzahl, dann nach
Verteidigeranzahl geordnet, jeder, sobald er und alle vor ihm fertig sind.
--goal zählt eine Chance als erreicht, wenn sie mindestens P ist oder P um
höchstens ihren eigenen Rundungsfehler verfehlt: (2n + 4) x 2,2e-16 je Armee
beider Seiten, n die Ergebnisse eines Wurfs (5 bei 3 gegen 2 Würfel), 1e-12
mehr, wo die Würfel eines Wurfs zu viele sind, um sie in 128 Bit zu zählen.
Gleiche Würfel, bei deren Gleichstand niemand verliert, erreichen 50 % so mit
ebenso vielen Armeen, wie der Verteidiger hat.

Beispiele:
  %1 -a 3 -d 2 --advantage
  %1 -a 1-6 -d 1-6 -n 1000000 -s 42 -f csv &gt; reihe.csv
  %1 -a 3 -d 2 --advantage -A 10 -D 8
  %1 -a 3 -d 2 --advantage -A 1-20 -D 1-20 -n 0 -f json
  %1 -a 3 -d 2 --advantage -A 10 -D 8 --advice --plot card.pdf

Exit-Codes:
  0    fertig
  1    jeder andere Fehler, etwa eine Ausgabe, die sich nicht schreiben ließ
  2    ungültige Argumente
  130  mit Strg+C unterbrochen: Was berechnet war, wird ausgegeben, als
       unvollständig markiert
  143  durch SIGTERM beendet, 129 durch SIGHUP: wie bei Strg+C
Ein Leser, der die Ausgabe früh schließt (wie head), beendet %1 still.

Ohne Optionen öffnet %1 seine Fenster.
</translation>
    </message>
    <message>
        <source>%1 works out the defender&apos;s play for at most %2 attacker armies, not %3.</source>
        <translation>%1 berechnet das Spiel des Verteidigers für höchstens %2 Armeen des Angreifers, nicht %3.</translation>
    </message>
    <message>
        <source>%1 works out the defender&apos;s play for at most %2 defender armies in all, not %3.</source>
        <translation>%1 berechnet das Spiel des Verteidigers für höchstens %2 Armeen des Verteidigers insgesamt, nicht %3.</translation>
    </message>
    <message>
        <source>%1 lets the defender throw at most %2 dice, not %3.</source>
        <translation>%1 lässt den Verteidiger höchstens %2 Würfel werfen, nicht %3.</translation>
    </message>
    <message>
        <source>%1 tables the defender&apos;s play by the attacker&apos;s %3 highest dice, which with %4 faces show more than %2 patterns: fewer faces or dice.</source>
        <extracomment>%3 how many of the attacker&apos;s dice the defender sees, %4 their faces.</extracomment>
        <translation>%1 ordnet das Spiel des Verteidigers nach den %3 höchsten Würfeln des Angreifers, die mit %4 Seiten mehr als %2 Muster zeigen: weniger Seiten oder Würfel.</translation>
    </message>
    <message>
        <source>%1 best is for whole battles and chains, which a single throw is not: give %2 and %3 too.</source>
        <translation>%1 best gilt für ganze Kämpfe und Ketten, und ein einzelner Wurf ist keiner: bitte auch %2 und %3 angeben.</translation>
    </message>
    <message>
        <source>With whole battles and chains: how many dice the defender throws. most (the default): always its most. best: having seen the attacker&apos;s dice, the number from 1 to its most that leaves the attacker the least chance to take all it attacks; in a chain each territory&apos;s defender minds the territories behind it. Worked out exactly for every state, for up to %1 attacker armies and %1 defender armies in all, a defender of at most %2 dice and at most %3 patterns of the attacker&apos;s highest dice (any faces with 2 defender dice, up to 30 faces with 3). The attacker always throws its most dice.</source>
        <translation>Bei ganzen Kämpfen und Ketten: wie viele Würfel der Verteidiger wirft. most (Standard): immer seine meisten. best: nachdem er die Würfel des Angreifers gesehen hat, die Zahl von 1 bis zu seinen meisten, die dem Angreifer die geringste Chance lässt, alles Angegriffene zu nehmen; in einer Kette beachtet der Verteidiger jedes Gebiets die Gebiete dahinter. Exakt für jeden Zustand berechnet, für bis zu %1 Armeen des Angreifers und %1 Armeen des Verteidigers insgesamt, einen Verteidiger mit höchstens %2 Würfeln und höchstens %3 Muster der höchsten Würfel des Angreifers (beliebige Seiten bei 2 Würfeln des Verteidigers, bis zu 30 Seiten bei 3). Der Angreifer wirft immer seine meisten Würfel.</translation>
    </message>
    <message>
        <source>choice</source>
        <extracomment>The value of --defender-choice in the usage: most or best.</extracomment>
        <translation>Wahl</translation>
    </message>
    <message>
        <source>most or best</source>
        <translation>most oder best</translation>
    </message>
    <message>
        <source>Goal %1: interrupted after trying up to %2 attacker armies;
they %3 with at most %4 %.
</source>
        <extracomment>%3 as in the goal&apos;s answer: &quot;win&quot; or &quot;take every territory&quot;.</extracomment>
        <translation>Ziel %1: unterbrochen nach bis zu %2 versuchten Angreiferarmeen;
sie %3 höchstens mit %4 %.
</translation>
    </message>
    <message>
        <source>&gt; %1</source>
        <extracomment>The armies a goal needs where its search was cut short: more than those tried.</extracomment>
        <translation>&gt; %1</translation>
    </message>
    <message>
        <source>(interrupted after trying up to %1 attacker armies)</source>
        <translation>(unterbrochen nach bis zu %1 versuchten Angreiferarmeen)</translation>
    </message>
    <message>
        <source>%1 does not go with %2, which prints the defender&apos;s card of the battle given, worked out exactly.</source>
        <translation>%1 passt nicht zu %2, das die exakt berechnete Verteidigerkarte der angegebenen Schlacht ausgibt.</translation>
    </message>
    <message>
        <source>%1 takes one battle or chain, not the range &quot;%2&quot; of %3.</source>
        <translation>%1 nimmt eine einzelne Schlacht oder Kette, nicht den Bereich „%2“ von %3.</translation>
    </message>
    <message>
        <source>%1 needs a defender that may throw 2 dice or more: with one it has no choice.</source>
        <translation>%1 braucht einen Verteidiger, der 2 oder mehr Würfel werfen darf: mit einem hat er keine Wahl.</translation>
    </message>
    <message>
        <source>%1 is the defender&apos;s best play, and %2 %3 another: give one of them.</source>
        <translation>%1 ist das beste Spiel des Verteidigers, und %2 %3 ein anderes: bitte nur eines davon angeben.</translation>
    </message>
    <message>
        <source>%1 is the defender&apos;s card of a whole battle or chain, which a single throw is not: give %2 and %3 too.</source>
        <translation>%1 ist die Verteidigerkarte einer ganzen Schlacht oder Kette, und ein einzelner Wurf ist keine: bitte auch %2 und %3 angeben.</translation>
    </message>
    <message>
        <source>the attacker&apos;s die</source>
        <translation>den Würfel des Angreifers</translation>
    </message>
    <message>
        <source>the attacker&apos;s two highest dice</source>
        <translation>die zwei höchsten Würfel des Angreifers</translation>
    </message>
    <message>
        <source>the attacker&apos;s %1 highest dice</source>
        <translation>die %1 höchsten Würfel des Angreifers</translation>
    </message>
    <message>
        <source>The defender&apos;s card: attacker armies %1 against defender armies %2.
%3
</source>
        <translation>Die Verteidigerkarte: Angreiferarmeen %1 gegen Verteidigerarmeen %2.
%3
</translation>
    </message>
    <message>
        <source>The defender&apos;s card for a chain of %1 territories:
attacker armies %2 against defender armies %3.
%4%5

</source>
        <translation>Die Verteidigerkarte für eine Kette von %1 Gebieten:
Angreiferarmeen %2 gegen Verteidigerarmeen %3.
%4%5

</translation>
    </message>
    <message>
        <source>Interrupted before the card was worked out.</source>
        <translation>Unterbrochen, bevor die Karte berechnet war.</translation>
    </message>
    <message>
        <source>Against %1 listed, one die does better for the defender than two; the figure after each is how much it lowers the attacker&apos;s chance to win, in percentage points.</source>
        <translation>Gegen %1 in der Liste fährt der Verteidiger mit einem Würfel besser als mit zweien; die Zahl dahinter sagt, um wie viele Prozentpunkte das die Siegchance des Angreifers senkt.</translation>
    </message>
    <message>
        <source>Against %1 listed, fewer dice do better for the defender than its most; after each, the dice to throw and how much they lower the attacker&apos;s chance to win, in percentage points.</source>
        <translation>Gegen %1 in der Liste fährt der Verteidiger mit weniger Würfeln besser als mit seinen meisten; dahinter die zu werfenden Würfel und um wie viele Prozentpunkte sie die Siegchance des Angreifers senken.</translation>
    </message>
    <message>
        <source>Each row is worked out for the attacker armies that the defenders of that row most likely meet; its choices hold for every count under &quot;Holds for&quot;.</source>
        <translation>Jede Zeile ist für die Angreiferarmeen berechnet, auf die ihre Verteidiger am wahrscheinlichsten treffen; ihre Wahl gilt für jede Anzahl unter „Gilt für“.</translation>
    </message>
    <message>
        <source>Defender</source>
        <comment>card</comment>
        <extracomment>Heads of the defender card&apos;s columns: the defender&apos;s armies, the attacker&apos;s armies the row is for, the attacker&apos;s armies it holds for, and the patterns against which fewer dice do better.</extracomment>
        <translation>Verteidiger</translation>
    </message>
    <message>
        <source>Attacker</source>
        <comment>card</comment>
        <translation>Angreifer</translation>
    </message>
    <message>
        <source>Holds for</source>
        <translation>Gilt für</translation>
    </message>
    <message>
        <source>One die against</source>
        <translation>Ein Würfel gegen</translation>
    </message>
    <message>
        <source>Fewer dice against</source>
        <translation>Weniger Würfel gegen</translation>
    </message>
    <message>
        <source>never met by %1</source>
        <extracomment>A row of the defender&apos;s card that no attack reaches with the dice of the card&apos;s patterns.</extracomment>
        <translation>nie erreicht gegen %1</translation>
    </message>
    <message>
        <source>&lt; %1</source>
        <translation>&lt; %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>%1,</source>
        <translation>%1,</translation>
    </message>
    <message>
        <source>With -A and -D of one battle or chain: prints the defender&apos;s card in place of the figures. For each defender count from its armies down to 2 (each territory&apos;s, in a chain): the attacker&apos;s highest dice against which fewer dice do better for the defender, and by how much they lower the attacker&apos;s chance to win; each row for the attacker armies those defenders most likely meet, with the counts it holds for. The defender&apos;s best play (--defender-choice best, within its limits), worked out exactly: no -n, --seed or --jobs. With --plot, a lookup card that prints on one A4 page.</source>
        <translation>Mit -A und -D einer Schlacht oder Kette: gibt statt der Zahlen die Verteidigerkarte aus. Für jede Verteidigerzahl von seinen Armeen hinab bis 2 (in einer Kette die jedes Gebiets): die höchsten Würfel des Angreifers, gegen die der Verteidiger mit weniger Würfeln besser fährt, und um wie viel das die Siegchance des Angreifers senkt; jede Zeile für die Angreiferarmeen, auf die diese Verteidiger am wahrscheinlichsten treffen, mit den Anzahlen, für die sie gilt. Das beste Spiel des Verteidigers (--defender-choice best, in dessen Grenzen), exakt berechnet: ohne -n, --seed oder --jobs. Mit --plot eine Nachschlagekarte, die auf eine A4-Seite passt.</translation>
    </message>
    <message>
        <source>Opens the whole-battle window instead, filled in from -a, -d, -A, -D (one count or a chain), --advantage or --ties, --defender-choice, --stop-at, --leave, --goal and the dice&apos;s rules where given.</source>
        <translation>Öffnet stattdessen das Fenster für ganze Schlachten, ausgefüllt mit -a, -d, -A, -D (eine Anzahl oder eine Kette), --advantage oder --ties, --defender-choice, --stop-at, --leave, --goal und den Regeln der Würfel, soweit angegeben.</translation>
    </message>
    <message>
        <source>%1 does not go with %2, which takes only -a, -d, -A, -D, --advantage, --ties, --defender-choice, --stop-at, --leave, --goal and the dice&apos;s rules.</source>
        <translation>%1 passt nicht zu %2, das nur -a, -d, -A, -D, --advantage, --ties, --defender-choice, --stop-at, --leave, --goal und die Regeln der Würfel nimmt.</translation>
    </message>
    <message>
        <source>With -A and -D of one battle or chain: how lucky the end it came to was, in place of the figures. A:D gives the attacker&apos;s and the defender&apos;s armies left (A:D:T in a chain, T the territories taken, where A:D alone fits more than one end); prints the exact chance of an end as bad or worse for the attacker, and as good or better. In a chain more territories taken is better, then more attacker armies left, then fewer defender armies. Exact: no -n, --seed, --jobs or --plot.</source>
        <translation>Mit -A und -D einer einzelnen Schlacht oder Kette: wie viel Glück ihr Ausgang hatte, anstelle der Zahlen. A:D gibt die verbliebenen Armeen des Angreifers und des Verteidigers an (A:D:T in einer Kette, T die eroberten Gebiete, wo A:D allein zu mehr als einem Ausgang passt); ausgegeben wird die exakte Chance eines Ausgangs, der für den Angreifer so schlecht oder schlechter ist, und so gut oder besser. In einer Kette sind mehr eroberte Gebiete besser, dann mehr verbliebene Angreiferarmeen, dann weniger Verteidigerarmeen. Exakt: ohne -n, --seed, --jobs oder --plot.</translation>
    </message>
    <message>
        <source>A:D</source>
        <translation>A:D</translation>
    </message>
    <message>
        <source>each side&apos;s armies left as A:D, such as 0:3 (in a chain also A:D:T, T the territories taken)</source>
        <translation>die verbliebenen Armeen jeder Seite als A:D, etwa 0:3 (in einer Kette auch A:D:T, T die eroberten Gebiete)</translation>
    </message>
    <message>
        <source>%1 does not go with %2, which tells how lucky the end of the battle given was, worked out exactly.</source>
        <translation>%1 passt nicht zu %2, das exakt berechnet angibt, wie viel Glück der Ausgang der angegebenen Schlacht hatte.</translation>
    </message>
    <message>
        <source>%1 is the end of a whole battle or chain, which a single throw is not: give %2 and %3 too.</source>
        <translation>%1 ist der Ausgang einer ganzen Schlacht oder Kette, und ein einzelner Wurf ist keine: bitte auch %2 und %3 angeben.</translation>
    </message>
    <message>
        <source>%1 %2 is an end after %3 territories taken and after %4: say which, as %2:%3.</source>
        <translation>%1 %2 ist ein Ausgang nach %3 eroberten Gebieten und nach %4: bitte angeben, welcher, etwa %2:%3.</translation>
    </message>
    <message>
        <source>%1 %2: the battle cannot end so (armies left: attacker %3, defender %4).</source>
        <translation>%1 %2: so kann die Schlacht nicht ausgehen (verbliebene Armeen: Angreifer %3, Verteidiger %4).</translation>
    </message>
    <message>
        <source>%1 %2: the chain cannot end so (territories taken: %5; armies left: attacker %3, defender %4).</source>
        <translation>%1 %2: so kann die Kette nicht ausgehen (eroberte Gebiete: %5; verbliebene Armeen: Angreifer %3, Verteidiger %4).</translation>
    </message>
    <message>
        <source>%1 %2: the chain cannot end so (armies left: attacker %3, defender %4).</source>
        <translation>%1 %2: so kann die Kette nicht ausgehen (verbliebene Armeen: Angreifer %3, Verteidiger %4).</translation>
    </message>
    <message>
        <source>%1 needs the exact figures, which take at most %2 pairs of dice in a throw.</source>
        <translation>%1 braucht die exakten Zahlen, die höchstens %2 Würfelpaare in einem Wurf zulassen.</translation>
    </message>
    <message>
        <source>How lucky an end was: attacker armies %1 against defender armies %2.
%3
</source>
        <translation>Wie viel Glück ein Ausgang hatte: Angreiferarmeen %1 gegen Verteidigerarmeen %2.
%3
</translation>
    </message>
    <message>
        <source>How lucky an end was, for a chain of %1 territories:
attacker armies %2 against defender armies %3.
%4%5

</source>
        <translation>Wie viel Glück ein Ausgang hatte, für eine Kette von %1 Gebieten:
Angreiferarmeen %2 gegen Verteidigerarmeen %3.
%4%5

</translation>
    </message>
    <message>
        <source>%1
The chance of this end: %2.
%3
%4
</source>
        <translation>%1
Die Chance dieses Ausgangs: %2.
%3
%4
</translation>
    </message>
    <message>
        <source>an empty branch at character %1</source>
        <translation>ein leerer Zweig bei Zeichen %1</translation>
    </message>
    <message>
        <source>a territory at character %1 does not start with its count</source>
        <translation>ein Gebiet bei Zeichen %1 beginnt nicht mit seiner Anzahl</translation>
    </message>
    <message>
        <source>the count at character %1 is not from 1 to %2</source>
        <translation>die Anzahl bei Zeichen %1 liegt nicht zwischen 1 und %2</translation>
    </message>
    <message>
        <source>the defence at character %1 is none of dN, h and a</source>
        <translation>die Verteidigung bei Zeichen %1 ist keine von dN, h und a</translation>
    </message>
    <message>
        <source>the parenthesis at character %1 has no partner</source>
        <translation>die Klammer bei Zeichen %1 hat kein Gegenstück</translation>
    </message>
    <message>
        <source>more than %1 territories are attacked from one, at character %2</source>
        <translation>mehr als %1 Gebiete werden von einem aus angegriffen, bei Zeichen %2</translation>
    </message>
    <message>
        <source>the character %1 has no place there</source>
        <translation>das Zeichen %1 gehört dort nicht hin</translation>
    </message>
    <message>
        <source>%1 accepts a tree of territories such as 5,3(2+1)+4 or 8d3h, not &quot;%2&quot;: %3.</source>
        <extracomment>%1 the option, %2 the value, %3 what is wrong with it.</extracomment>
        <translation>%1 erwartet einen Baum von Gebieten wie 5,3(2+1)+4 oder 8d3h, nicht „%2“: %3.</translation>
    </message>
    <message>
        <source>%1 is for whole battles and chains, not a tree with branches or defences of its own: leave it out.</source>
        <translation>%1 gilt für ganze Schlachten und Ketten, nicht für einen Baum mit Zweigen oder eigener Verteidigung: weglassen.</translation>
    </message>
    <message>
        <source>%1 with a tree takes at most %2 attacker armies, not &quot;%3&quot;.</source>
        <translation>%1 nimmt bei einem Baum höchstens %2 Angreiferarmeen, nicht „%3“.</translation>
    </message>
    <message>
        <source>A tree&apos;s best plan needs exact figures, which need at most %1 pairs of dice in a throw; here a throw can have %2.</source>
        <translation>Der beste Plan eines Baums braucht exakte Werte, und die höchstens %1 Würfelpaare in einem Wurf; hier kann ein Wurf %2 haben.</translation>
    </message>
    <message>
        <source>%1 draws a tree for one count of attacker armies, not the range &quot;%2&quot;.</source>
        <translation>%1 zeichnet einen Baum für eine Anzahl Angreiferarmeen, nicht für den Bereich „%2“.</translation>
    </message>
    <message>
        <source>%1 is the defender&apos;s card of a whole battle or chain, not of a tree with branches or defences of its own.</source>
        <translation>%1 ist die Karte des Verteidigers für eine ganze Schlacht oder Kette, nicht für einen Baum mit Zweigen oder eigener Verteidigung.</translation>
    </message>
    <message>
        <source>The defender&apos;s armies, as for --attacker-armies. The attacker wins when they are gone. A list such as 5,3,2 is a chain: territories attacked in that order, each taken on to the next with the armies left (at most %1 territories, %2 armies in all). A tree such as 5,3(2+1)+4 branches: 2 and 1 are attacked from the 3, 4 from home, in the order and with the moves that take everything most likely; 8d3h is a territory whose defenders throw up to 3 dice, +1 on the highest (at most %3 territories, %4 from one).</source>
        <translation>Die Armeen des Verteidigers, wie bei --attacker-armies. Der Angreifer gewinnt, wenn sie fort sind. Eine Liste wie 5,3,2 ist eine Kette: Gebiete, in dieser Reihenfolge angegriffen, jedes mit den übrigen Armeen weiter zum nächsten (höchstens %1 Gebiete, insgesamt %2 Armeen). Ein Baum wie 5,3(2+1)+4 verzweigt sich: 2 und 1 werden von der 3 aus angegriffen, 4 von zu Hause, in der Reihenfolge und mit den Zügen, die am wahrscheinlichsten alles nehmen; 8d3h ist ein Gebiet, dessen Verteidiger bis zu 3 Würfel werfen, +1 auf den höchsten (höchstens %3 Gebiete, %4 von einem aus).</translation>
    </message>
    <message>
        <source>Dice: at most %1 against %2;
%3.
</source>
        <translation>Würfel: höchstens %1 gegen %2;
%3.
</translation>
    </message>
    <message>
        <source>territory %1 (%2)</source>
        <extracomment>A territory of a tree in the plan&apos;s words: its number and its defenders.</extracomment>
        <translation>Gebiet %1 (%2)</translation>
    </message>
    <message>
        <source>A tree of %1 territories: attacker armies %2 against %3.
%4Armies left in each territory taken: %5; the others move in or stay as the plan says.
Seed %6; attacks: %7.

</source>
        <translation>Ein Baum von %1 Gebieten: Angreiferarmeen %2 gegen %3.
%4In jedem genommenen Gebiet bleiben %5 Armeen; die anderen ziehen weiter oder bleiben, wie der Plan sagt.
Seed %6; Angriffe: %7.

</translation>
    </message>
    <message>
        <source>Each territory (the chance to take it under the best plan, and the armies that stand there at the end):
</source>
        <extracomment>The table of a tree&apos;s territories: attacked from home or from another territory (its number).</extracomment>
        <translation>Jedes Gebiet (die Chance, es mit dem besten Plan zu nehmen, und die Armeen, die am Ende dort stehen):
</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Defence</source>
        <translation>Verteidigung</translation>
    </message>
    <message>
        <source>Armies at end</source>
        <translation>Armeen am Ende</translation>
    </message>
    <message>
        <source>home</source>
        <translation>zu Hause</translation>
    </message>
    <message>
        <source>The plan, for the counts it most likely meets (the chance to meet each):
</source>
        <extracomment>Before the plan&apos;s decisions, each with the chance that the attack comes to it.</extracomment>
        <translation>Der Plan, für die Anzahlen, auf die er am wahrscheinlichsten trifft (die Chance, auf jede zu treffen):
</translation>
    </message>
    <message>
        <source>at home</source>
        <translation>zu Hause</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>With %1 armies %2, %3 still to take: attack %4 next.</source>
        <translation>Mit %1 Armeen %2, %3 noch zu nehmen: als Nächstes %4 angreifen.</translation>
    </message>
    <message>
        <source>Having taken %1 from %2 with %3 armies left: move all in.</source>
        <translation>%1 von %2 aus genommen, %3 Armeen übrig: alle hineinziehen.</translation>
    </message>
    <message>
        <source>Having taken %1 from %2 with %3 armies left: move %4 in, keep the rest back.</source>
        <translation>%1 von %2 aus genommen, %3 Armeen übrig: %4 hineinziehen, den Rest zurückhalten.</translation>
    </message>
    <message>
        <source>Having taken %1 from %2 with %3 armies left: move %4 in, keep %5 back.</source>
        <translation>%1 von %2 aus genommen, %3 Armeen übrig: %4 hineinziehen, %5 zurückhalten.</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Goal %1: %2 attacker armies take every territory with %3 under the best plan (%4 with one fewer).

</source>
        <translation>Ziel %1: %2 Angreiferarmeen nehmen mit dem besten Plan jedes Gebiet mit %3 (%4 mit einer weniger).

</translation>
    </message>
    <message>
        <source>Goal %1: not reached with up to %2 attacker armies, the most a tree takes (%3 with them).
</source>
        <translation>Ziel %1: mit bis zu %2 Angreiferarmeen, den meisten, die ein Baum nimmt, nicht erreicht (%3 mit ihnen).
</translation>
    </message>
    <message>
        <source>A tree of %1 territories: %2.
%3Armies left in each territory taken: %4.

</source>
        <translation>Ein Baum von %1 Gebieten: %2.
%3In jedem genommenen Gebiet bleiben %4 Armeen.

</translation>
    </message>
</context>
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
    <message>
        <source>Save &amp;Picture…</source>
        <translation>&amp;Bild speichern …</translation>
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
    <message>
        <source>Throws the dice 300000 times, one throw at a time. For whole battles, choose Whole Battle… (Ctrl+B) from the window&apos;s context menu.</source>
        <translation>Wirft die Würfel 300000-mal, einen Wurf nach dem anderen. Für ganze Schlachten im Kontextmenü des Fensters „Ganze Schlacht …“ (Strg+B) wählen.</translation>
    </message>
</context>
<context>
    <name>velmoran::plots</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>not a .png, .svg or .pdf file</source>
        <translation>keine .png-, .svg- oder .pdf-Datei</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>das Bild ließ sich nicht kodieren</translation>
    </message>
    <message>
        <source>exact values only</source>
        <translation>nur exakte Werte</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, Startwert %2</translation>
    </message>
    <message>
        <source>%1 (partial)</source>
        <translation>%1 (unvollständig)</translation>
    </message>
    <message>
        <source>One throw: %1 attacker dice against %2 defender dice</source>
        <translation>Ein Wurf: %1 Angreiferwürfel gegen %2 Verteidigerwürfel</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>throws: %1</source>
        <translation>Würfe: %1</translation>
    </message>
    <message>
        <source>Share of the throws</source>
        <translation>Anteil der Würfe</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>Dice lost in the throw: attacker–defender</source>
        <translation>Im Wurf verlorene Würfel: Angreifer–Verteidiger</translation>
    </message>
    <message>
        <source>Simulated, with its 95 % interval</source>
        <translation>Simuliert, mit 95-%-Intervall</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exakt</translation>
    </message>
    <message>
        <source>Attacker losses per defender loss (A per D)</source>
        <translation>Verluste des Angreifers je Verlust des Verteidigers (A je V)</translation>
    </message>
    <message>
        <source>%1; %2; exact where it exists</source>
        <translation>%1; %2; exakt, wo vorhanden</translation>
    </message>
    <message>
        <source>throws per battle: %1</source>
        <translation>Würfe je Schlacht: %1</translation>
    </message>
    <message>
        <source>Attacker dice</source>
        <translation>Angreiferwürfel</translation>
    </message>
    <message>
        <source>Defender dice</source>
        <translation>Verteidigerwürfel</translation>
    </message>
    <message>
        <source>A per D (logarithmic)</source>
        <translation>A je V (logarithmisch)</translation>
    </message>
    <message>
        <source>1/%1</source>
        <translation>1/%1</translation>
    </message>
    <message>
        <source>Whole battle: %1 attacker armies against %2; the attacker wins %3</source>
        <translation>Ganze Schlacht: %1 Angreiferarmeen gegen %2; Sieg des Angreifers: %3</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n. v.</translation>
    </message>
    <message>
        <source>At most %1 against %2 dice; %3; the attacker stops at %4; %5</source>
        <translation>Bis zu %1 gegen %2 Würfel; %3; Angreifer hört bei %4 auf; %5</translation>
    </message>
    <message>
        <source>battles: %1</source>
        <translation>Schlachten: %1</translation>
    </message>
    <message>
        <source>Chance of the end</source>
        <translation>Wahrscheinlichkeit des Ausgangs</translation>
    </message>
    <message>
        <source>Defender&apos;s armies left: it holds</source>
        <translation>Armeen des Verteidigers übrig: er hält</translation>
    </message>
    <message>
        <source>Attacker&apos;s armies left: it wins</source>
        <translation>Armeen des Angreifers übrig: er siegt</translation>
    </message>
    <message>
        <source>Defender&apos;s armies left in groups of %1: it holds</source>
        <translation>Armeen des Verteidigers übrig, in Gruppen zu %1: er hält</translation>
    </message>
    <message>
        <source>Attacker&apos;s armies left in groups of %1: it wins</source>
        <translation>Armeen des Angreifers übrig, in Gruppen zu %1: er siegt</translation>
    </message>
    <message>
        <source>Simulated</source>
        <translation>Simuliert</translation>
    </message>
    <message>
        <source>The attacker&apos;s chance to win a whole battle</source>
        <translation>Die Chance des Angreifers, eine ganze Schlacht zu gewinnen</translation>
    </message>
    <message>
        <source>battles each: %1</source>
        <translation>Schlachten je Paarung: %1</translation>
    </message>
    <message>
        <source>Attacker armies</source>
        <translation>Angreiferarmeen</translation>
    </message>
    <message>
        <source>Defender armies</source>
        <translation>Verteidigerarmeen</translation>
    </message>
    <message>
        <source>The attacker wins (line: 50 %)</source>
        <translation>Der Angreifer gewinnt (Linie: 50 %)</translation>
    </message>
    <message>
        <source>&lt;1 %</source>
        <translation>&lt;1 %</translation>
    </message>
    <message>
        <source>&gt;99 %</source>
        <translation>&gt;99 %</translation>
    </message>
    <message>
        <source>Chance to take it</source>
        <translation>Chance, es zu erobern</translation>
    </message>
    <message>
        <source>The territories in the order attacked: their defending armies</source>
        <translation>Die Gebiete in der Reihenfolge des Angriffs: ihre verteidigenden Armeen</translation>
    </message>
    <message>
        <source>The territories in the order attacked</source>
        <translation>Die Gebiete in der Reihenfolge des Angriffs</translation>
    </message>
    <message>
        <source>&lt;0.1 %</source>
        <translation>&lt;0,1 %</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>The attacker&apos;s armies left after taking every territory</source>
        <translation>Die Armeen, die dem Angreifer nach dem Erobern aller Gebiete bleiben</translation>
    </message>
    <message>
        <source>The attacker&apos;s armies left after taking every territory, in bars of %1 from the count under each</source>
        <translation>Die Armeen, die dem Angreifer nach dem Erobern aller Gebiete bleiben, in Balken zu je %1 ab der Zahl darunter</translation>
    </message>
    <message>
        <source>At least so many left</source>
        <translation>Mindestens so viele übrig</translation>
    </message>
    <message>
        <source>At least so many, exact</source>
        <translation>Mindestens so viele, exakt</translation>
    </message>
    <message>
        <source>At least so many, simulated</source>
        <translation>Mindestens so viele, simuliert</translation>
    </message>
    <message>
        <source>Chain: %1 attacker armies against %2; the attacker takes all %3</source>
        <translation>Kette: %1 Angreiferarmeen gegen %2; der Angreifer erobert alle: %3</translation>
    </message>
    <message>
        <source>%1; leaves %2 in each territory taken; stops at %3; %4</source>
        <translation>%1; lässt %2 in jedem eroberten Gebiet; hört bei %3 auf; %4</translation>
    </message>
    <message>
        <source>attacks: %1</source>
        <translation>Angriffe: %1</translation>
    </message>
    <message>
        <source>Attacker armies needed</source>
        <translation>Nötige Angreiferarmeen</translation>
    </message>
    <message>
        <source>out of reach</source>
        <translation>unerreichbar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The attacker armies a goal needs</source>
        <translation>Die Angreiferarmeen, die ein Ziel braucht</translation>
    </message>
    <message>
        <source>The attacker armies a goal needs against %1 to %2 defender armies</source>
        <translation>Die Angreiferarmeen, die ein Ziel gegen %1 bis %2 Verteidigerarmeen braucht</translation>
    </message>
    <message>
        <source>Goal: the attacker wins with at least %1; at most %2 against %3 dice; %4; stops at %5; exact</source>
        <translation>Ziel: Der Angreifer gewinnt mit mindestens %1; bis zu %2 gegen %3 Würfel; %4; hört bei %5 auf; exakt</translation>
    </message>
    <message>
        <source>At most %1 against %2 dice; %3</source>
        <translation>Bis zu %1 gegen %2 Würfel; %3</translation>
    </message>
    <message>
        <source>Wins with at least so many left</source>
        <translation>Sieg mit mindestens so vielen übrig</translation>
    </message>
    <message>
        <source>At least so many left, exact</source>
        <translation>Mindestens so viele übrig, exakt</translation>
    </message>
    <message>
        <source>At least so many left, simulated</source>
        <translation>Mindestens so viele übrig, simuliert</translation>
    </message>
    <message>
        <source>&lt;1</source>
        <translation>&lt;1</translation>
    </message>
    <message>
        <source>&gt;99</source>
        <translation>&gt;99</translation>
    </message>
    <message>
        <source>The attacker wins, in % (line: 50 %)</source>
        <translation>Der Angreifer gewinnt, in % (Linie: 50 %)</translation>
    </message>
    <message>
        <source>Defender&apos;s card: %1 attacker armies against the chain %2</source>
        <translation>Verteidigerkarte: %1 Angreiferarmeen gegen die Kette %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Defender&apos;s card: %1 attacker armies against %2</source>
        <translation>Verteidigerkarte: %1 Angreiferarmeen gegen %2</translation>
    </message>
    <message>
        <source>%1; the attacker stops at %2</source>
        <translation>%1; Angreifer hört bei %2 auf</translation>
    </message>
    <message>
        <source>%1; leaves %2 in each territory taken</source>
        <translation>%1; lässt %2 in jedem eroberten Gebiet</translation>
    </message>
    <message>
        <source>One die</source>
        <translation>Ein Würfel</translation>
    </message>
    <message>
        <source>%1 dice</source>
        <translation>%1 Würfel</translation>
    </message>
    <message>
        <source>Its most dice</source>
        <translation>Seine meisten Würfel</translation>
    </message>
    <message>
        <source>Never met by the attacker&apos;s dice above</source>
        <translation>Nie erreicht gegen die Würfel des Angreifers darüber</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Interrupted before the card was worked out</source>
        <translation>Unterbrochen, bevor die Karte berechnet war</translation>
    </message>
    <message>
        <source>The attacker&apos;s die</source>
        <translation>Der Würfel des Angreifers</translation>
    </message>
    <message>
        <source>The attacker&apos;s two highest dice</source>
        <translation>Die zwei höchsten Würfel des Angreifers</translation>
    </message>
    <message>
        <source>The attacker&apos;s %1 highest dice</source>
        <translation>Die %1 höchsten Würfel des Angreifers</translation>
    </message>
    <message>
        <source>Territory</source>
        <translation>Gebiet</translation>
    </message>
    <message>
        <source>Defender</source>
        <extracomment>Heads of the defender card&apos;s rows: the defender&apos;s armies, the attacker&apos;s armies the row is for, and the attacker&apos;s armies it holds for.</extracomment>
        <translation>Verteidiger</translation>
    </message>
    <message>
        <source>Attacker</source>
        <translation>Angreifer</translation>
    </message>
    <message>
        <source>Holds for</source>
        <translation>Gilt für</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>&lt;%1</source>
        <translation>&lt;%1</translation>
    </message>
    <message>
        <source>In each coloured cell: how many percentage points the defender&apos;s best dice take off the attacker&apos;s chance to win. Each row is worked out for the attacker armies those defenders most likely meet, and holds for those under “Holds for”.</source>
        <translation>In jeder farbigen Zelle: um wie viele Prozentpunkte die besten Würfel des Verteidigers die Siegchance des Angreifers senken. Jede Zeile ist für die Angreiferarmeen berechnet, auf die diese Verteidiger am wahrscheinlichsten treffen, und gilt für die unter „Gilt für“.</translation>
    </message>
    <message>
        <source>not reached with up to %1 armies (%2)</source>
        <translation>mit bis zu %1 Armeen nicht erreicht (%2)</translation>
    </message>
    <message>
        <source>95 %: %1 to %2</source>
        <translation>95 %: %1 bis %2</translation>
    </message>
    <message>
        <source>&lt; 0.01 %</source>
        <translation>&lt; 0,01 %</translation>
    </message>
    <message>
        <source>&gt; 99.99 %</source>
        <translation>&gt; 99,99 %</translation>
    </message>
    <message>
        <source>&lt; %1 %</source>
        <translation>&lt; %1 %</translation>
    </message>
    <message>
        <source>&gt; %1 %</source>
        <translation>&gt; %1 %</translation>
    </message>
    <message>
        <source>No attack takes every territory: nothing reaches the end, and there are no armies left after the last one to chart.</source>
        <translation>Kein Angriff erobert alle Gebiete: nichts erreicht das Ende, und nach dem letzten bleiben keine Armeen, die sich zeigen ließen.</translation>
    </message>
    <message>
        <source>the chance to take the territory under the best plan</source>
        <translation>die Chance, das Gebiet mit dem besten Plan zu nehmen</translation>
    </message>
    <message>
        <source>%1 territories</source>
        <translation>%1 Gebiete</translation>
    </message>
    <message>
        <source>The best plan takes everything: %1</source>
        <translation>Der beste Plan nimmt alles: %1</translation>
    </message>
    <message>
        <source>%1; %2 attacker armies against %3; leaves %4 in each territory taken; %5</source>
        <translation>%1; %2 Angreiferarmeen gegen %3; lässt %4 in jedem genommenen Gebiet; %5</translation>
    </message>
    <message>
        <source>%1 armies</source>
        <translation>%1 Armeen</translation>
    </message>
    <message>
        <source>#%1: %2</source>
        <extracomment>A territory&apos;s box: its number and its defenders, e.g. &quot;#2: 5&quot;.</extracomment>
        <translation>#%1: %2</translation>
    </message>
    <message>
        <source>The plan, for the counts it most likely meets</source>
        <translation>Der Plan, für die wahrscheinlichsten Anzahlen</translation>
    </message>
</context>
<context>
    <name>velmoran::rules</name>
    <message>
        <source>a tie costs the attacker (the defender&apos;s advantage)</source>
        <translation>bei Gleichstand verliert der Angreifer (Verteidigervorteil)</translation>
    </message>
    <message>
        <source>a tie costs the defender (ties go to the attacker)</source>
        <translation>bei Gleichstand verliert der Verteidiger (Gleichstände für den Angreifer)</translation>
    </message>
    <message>
        <source>a tie costs nobody</source>
        <translation>bei Gleichstand verliert niemand</translation>
    </message>
    <message>
        <source>d%1</source>
        <extracomment>A side&apos;s dice by their faces: d8 is an eight-sided die.</extracomment>
        <translation>W%1</translation>
    </message>
    <message>
        <source>%1, +1 on the highest</source>
        <extracomment>A side&apos;s dice, and 1 added to its highest die.</extracomment>
        <translation>%1, +1 auf den höchsten</translation>
    </message>
    <message>
        <source>%1, +1 on every die</source>
        <extracomment>A side&apos;s dice, and 1 added to each of them.</extracomment>
        <translation>%1, +1 auf jeden Würfel</translation>
    </message>
    <message>
        <source>attacker %1; defender %2</source>
        <extracomment>Each side&apos;s dice, as &quot;attacker d8, +1 on the highest; defender d6&quot; (no full stop).</extracomment>
        <translation>Angreifer %1; Verteidiger %2</translation>
    </message>
    <message>
        <source>Rules: %1</source>
        <extracomment>The dice&apos;s rules, as &quot;Rules: attacker d8, +1 on the highest; defender d6&quot; (no full stop).</extracomment>
        <translation>Regeln: %1</translation>
    </message>
    <message>
        <source>The defender throws its best number of dice, having seen the attacker&apos;s</source>
        <translation>Der Verteidiger wählt die beste Zahl Würfel, nachdem er die des Angreifers sah</translation>
    </message>
    <message>
        <source>the defender&apos;s best play</source>
        <extracomment>In a list of the rules, such as a picture&apos;s subtitle (no full stop).</extracomment>
        <translation>bestes Spiel des Verteidigers</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Territories taken: %1 of %2; armies left: attacker %3, defender %4.</source>
        <translation>Eroberte Gebiete: %1 von %2; verbliebene Armeen: Angreifer %3, Verteidiger %4.</translation>
    </message>
    <message>
        <source>Armies left: attacker %1, defender %2.</source>
        <translation>Verbliebene Armeen: Angreifer %1, Verteidiger %2.</translation>
    </message>
    <message>
        <source>%1 of attacks go this badly or worse.</source>
        <translation>%1 der Angriffe gehen so schlecht oder schlechter aus.</translation>
    </message>
    <message>
        <source>%1 of attacks go this well or better.</source>
        <translation>%1 der Angriffe gehen so gut oder besser aus.</translation>
    </message>
    <message>
        <source>%1 of battles go this badly or worse.</source>
        <translation>%1 der Schlachten gehen so schlecht oder schlechter aus.</translation>
    </message>
    <message>
        <source>%1 of battles go this well or better.</source>
        <translation>%1 der Schlachten gehen so gut oder besser aus.</translation>
    </message>
</context>
</TS>
