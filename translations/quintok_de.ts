<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>quintok::ChartParts</name>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>The same numbers, cell by cell</source>
        <translation>Dieselben Zahlen, Zelle für Zelle</translation>
    </message>
    <message>
        <source>%1, as a table</source>
        <translation>%1, als Tabelle</translation>
    </message>
</context>
<context>
    <name>quintok::ColorBox</name>
    <message>
        <source>%1. Space or Enter opens the colour picker.</source>
        <translation>%1. Leertaste oder Eingabetaste öffnet die Farbauswahl.</translation>
    </message>
</context>
<context>
    <name>quintok::DiePicture</name>
    <message>
        <source>Die %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>not rolled</source>
        <translation>nicht geworfen</translation>
    </message>
</context>
<context>
    <name>quintok::FrmMain</name>
    <message>
        <source>UPPER Section</source>
        <translation>OBERER Teil</translation>
    </message>
    <message>
        <source>ONES</source>
        <translation>EINER</translation>
    </message>
    <message>
        <source>TWOS</source>
        <translation>ZWEIER</translation>
    </message>
    <message>
        <source>THREES</source>
        <translation>DREIER</translation>
    </message>
    <message>
        <source>FOURS</source>
        <translation>VIERER</translation>
    </message>
    <message>
        <source>FIVES</source>
        <translation>FÜNFER</translation>
    </message>
    <message>
        <source>SIXES</source>
        <translation>SECHSER</translation>
    </message>
    <message>
        <source>TURNS LEFT</source>
        <translation>ZÜGE ÜBRIG</translation>
    </message>
    <message>
        <source>UPPER SUBTOTAL</source>
        <translation>SUMME OBEN</translation>
    </message>
    <message>
        <source>LOWER SUBTOTAL</source>
        <translation>SUMME UNTEN</translation>
    </message>
    <message>
        <source>TOTAL SCORE</source>
        <translation>ENDSUMME</translation>
    </message>
    <message>
        <source>LOWER Section</source>
        <translation>UNTERER Teil</translation>
    </message>
    <message>
        <source>SMALL STRAIGHT</source>
        <translation>KLEINE STRASSE</translation>
    </message>
    <message>
        <source>LARGE STRAIGHT</source>
        <translation>GROSSE STRASSE</translation>
    </message>
    <message>
        <source>FULL HOUSE</source>
        <translation>FULL HOUSE</translation>
    </message>
    <message>
        <source>3 OF A KIND</source>
        <translation>3 GLEICHE</translation>
    </message>
    <message>
        <source>4 OF A KIND</source>
        <translation>4 GLEICHE</translation>
    </message>
    <message>
        <source>QUINTOK!</source>
        <translation>QUINTOK!</translation>
    </message>
    <message>
        <source>CHANCE</source>
        <translation>CHANCE</translation>
    </message>
    <message>
        <source>Quintok! Score Table -- Orlethane</source>
        <translation>Quintok! Punktetabelle – Orlethane</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>Bes&amp;tenliste</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regeln</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>&amp;Punktwerte</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Quintok</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>PL %1</source>
        <translation>SP %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>turn lost, nothing scored</source>
        <translation>Zug verloren, nichts eingetragen</translation>
    </message>
    <message>
        <source>%1 Roll</source>
        <translation>%1 würfelt</translation>
    </message>
    <message>
        <source>Player %1: %2. Total %3.</source>
        <translation>Spieler %1: %2. Gesamt %3.</translation>
    </message>
    <message>
        <source>Total %1, %2.</source>
        <translation>Gesamt %1, %2.</translation>
    </message>
    <message>
        <source>Player %1 plays next.</source>
        <translation>Spieler %1 ist als Nächster dran.</translation>
    </message>
    <message>
        <source>Player %1: %2. Total %3. Game over.</source>
        <translation>Spieler %1: %2. Gesamt %3. Spiel beendet.</translation>
    </message>
    <message>
        <source>no dice rolled, turn kept</source>
        <translation>kein Würfel geworfen, Zug bleibt erhalten</translation>
    </message>
    <message>
        <source>Player %1: %2</source>
        <translation>Spieler %1: %2</translation>
    </message>
    <message>
        <source>Upper bonus: %1.</source>
        <translation>Bonus oben: %1.</translation>
    </message>
    <message>
        <source>Total %1. Game over.</source>
        <translation>Gesamt %1. Spiel beendet.</translation>
    </message>
    <message>
        <source>&amp;Players...</source>
        <translation>&amp;Spieler...</translation>
    </message>
    <message>
        <source>%1 plays next.</source>
        <translation>%1 spielt als Nächstes.</translation>
    </message>
    <message>
        <source>%1: %2. Total %3. Game over.</source>
        <translation>%1: %2. Gesamt %3. Spiel beendet.</translation>
    </message>
    <message>
        <source>%1: %2. Total %3.</source>
        <translation>%1: %2. Gesamt %3.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Game Review</source>
        <translation>&amp;Spielrückblick</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
</context>
<context>
    <name>quintok::FrmPlayers</name>
    <message>
        <source>Quintok! Players</source>
        <translation>Quintok! Spieler</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Played by</source>
        <translation>Gespielt von</translation>
    </message>
    <message>
        <source>Player &amp;%1</source>
        <translation>Spieler &amp;%1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Player %1, name</source>
        <translation>Spieler %1, Name</translation>
    </message>
    <message>
        <source>Up to %1 characters; empty: &quot;Player %2&quot;.</source>
        <translation>Bis zu %1 Zeichen; leer: „Spieler %2“.</translation>
    </message>
    <message>
        <source>Player %1, played by</source>
        <translation>Spieler %1, gespielt von</translation>
    </message>
    <message>
        <source>Computer&apos;s &amp;pace</source>
        <translation>&amp;Tempo des Computers</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Changes apply to the next game. Only the seats of the number of players take part.</source>
        <translation>Änderungen gelten ab dem nächsten Spiel. Es spielen nur so viele Plätze mit, wie die Spielerzahl angibt.</translation>
    </message>
</context>
<context>
    <name>quintok::FrmRoller</name>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Hold die %1</source>
        <translation>Würfel %1 halten</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Submit to Category</source>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Quintok! - Dice Roller for Player %1</source>
        <translation>Quintok! – Würfeln für Spieler %1</translation>
    </message>
    <message>
        <source>Hold die %1, showing %2</source>
        <translation>Würfel %1 halten, zeigt %2</translation>
    </message>
    <message>
        <source>Roll die %1, %2</source>
        <translation>Würfel %1 werfen, %2</translation>
    </message>
    <message>
        <source>%1 on die %2</source>
        <translation>%1 auf Würfel %2</translation>
    </message>
    <message>
        <source>none rolled</source>
        <translation>keiner geworfen</translation>
    </message>
    <message>
        <source>the rest not rolled</source>
        <translation>der Rest nicht geworfen</translation>
    </message>
    <message>
        <source>Dice: %1. %2.</source>
        <translation>Würfel: %1. %2.</translation>
    </message>
    <message>
        <source>No rolls left</source>
        <translation>Keine Würfe übrig</translation>
    </message>
    <message>
        <source>Die %1 rolled %2, %3. Dice: %4.</source>
        <translation>Würfel %1 zeigt %2, %3. Würfel: %4.</translation>
    </message>
    <message>
        <source>no rolls left</source>
        <translation>keine Würfe übrig</translation>
    </message>
    <message>
        <source>Dice sorted: %1.</source>
        <translation>Würfel sortiert: %1.</translation>
    </message>
    <message>
        <source>No rolls left.</source>
        <translation>Keine Würfe übrig.</translation>
    </message>
    <message>
        <source>%1 die %2.</source>
        <translation>%1: Würfel %2.</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Gehalten</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <source>Die %1 has no rolls left.</source>
        <translation>Würfel %1 hat keine Würfe mehr.</translation>
    </message>
    <message>
        <source>Dice, Player %1</source>
        <translation>Würfel, Spieler %1</translation>
    </message>
    <message>
        <source>%1 held</source>
        <translation>%1 gehalten</translation>
    </message>
    <message>
        <source>%1, no open category</source>
        <translation>%1, keine offene Kategorie</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No dice rolled yet.</source>
        <translation>Noch kein Würfel geworfen.</translation>
    </message>
    <message>
        <source>%1 is already scored.</source>
        <translation>%1 ist schon eingetragen.</translation>
    </message>
    <message>
        <source>No category typed.</source>
        <translation>Keine Kategorie eingegeben.</translation>
    </message>
    <message>
        <source>No category is named &quot;%1&quot;.</source>
        <translation>Keine Kategorie heißt „%1“.</translation>
    </message>
    <message>
        <source>Open: %1.</source>
        <translation>Offen: %1.</translation>
    </message>
    <message>
        <source>Category empty.</source>
        <translation>Kategorie leer.</translation>
    </message>
    <message>
        <source>Held die %1, a %2.</source>
        <translation>Würfel %1 gehalten, eine %2.</translation>
    </message>
    <message>
        <source>Released die %1, a %2.</source>
        <translation>Würfel %1 freigegeben, eine %2.</translation>
    </message>
    <message>
        <source>Dice: %1.</source>
        <translation>Würfel: %1.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>The expert&apos;s best move for these dice. Key: F1.</source>
        <translation>Der beste Zug des Experten für diese Würfel. Taste: F1.</translation>
    </message>
    <message>
        <source>The expert is still working out its tables: %1% done. Ask again when they are ready.</source>
        <translation>Der Experte berechnet noch seine Tabellen: %1 % erledigt. Bitte erneut fragen, wenn sie fertig sind.</translation>
    </message>
    <message>
        <source>Roll all five dice.</source>
        <translation>Alle fünf Würfel werfen.</translation>
    </message>
    <message>
        <source>Hold %1.</source>
        <translation>%1 halten.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Roll die %1.</source>
        <translation>Würfel %1 werfen.</translation>
    </message>
    <message>
        <source>Score %1 for %2.</source>
        <translation>%1 für %2 eintragen.</translation>
    </message>
    <message>
        <source>Score %1 for %2. It costs no turn.</source>
        <translation>%1 für %2 eintragen. Das kostet keinen Zug.</translation>
    </message>
    <message>
        <source>Close the roller without scoring: no open category is worth these dice.</source>
        <translation>Das Würfelfenster ohne Eintrag schließen: Keine offene Kategorie ist diese Würfel wert.</translation>
    </message>
    <message>
        <source>just as good.</source>
        <translation>genauso gut.</translation>
    </message>
    <message>
        <source>%1 points less.</source>
        <translation>%1 Punkte weniger.</translation>
    </message>
    <message>
        <source>Rolling all five dice: %1</source>
        <translation>Alle fünf Würfel werfen: %1</translation>
    </message>
    <message>
        <source>Holding %1: %2</source>
        <translation>%1 halten: %2</translation>
    </message>
    <message>
        <source>Rolling die %1: %2</source>
        <translation>Würfel %1 werfen: %2</translation>
    </message>
    <message>
        <source>Scoring %1 for %2: %3</source>
        <translation>%1 für %2 eintragen: %3</translation>
    </message>
    <message>
        <source>Closing the roller without scoring: %1</source>
        <translation>Das Würfelfenster ohne Eintrag schließen: %1</translation>
    </message>
    <message>
        <source>F1 gives a hint.</source>
        <translation>F1 gibt einen Tipp.</translation>
    </message>
    <message>
        <source>Quintok! - Dice Roller for %1</source>
        <translation>Quintok! – Würfeln für %1</translation>
    </message>
    <message>
        <source>Dice, %1</source>
        <translation>Würfel, %1</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <translation>Computer: %1</translation>
    </message>
    <message>
        <source>Waiting for the expert&apos;s tables: %1% done.</source>
        <translation>Warte auf die Tabellen des Experten: %1 % fertig.</translation>
    </message>
    <message>
        <source>holds nothing.</source>
        <translation>hält nichts.</translation>
    </message>
    <message>
        <source>holds %1.</source>
        <translation>hält %1.</translation>
    </message>
    <message>
        <source>closes the Dice Roller without scoring: no open category is worth these dice.</source>
        <translation>schließt das Würfelfenster ohne Eintrag: Keine offene Kategorie lohnt sich für diese Würfel.</translation>
    </message>
</context>
<context>
    <name>quintok::InfoWindow</name>
    <message>
        <source>Rules for Quintok! by Orlethane</source>
        <translation>Regeln für Quintok! von Orlethane</translation>
    </message>
    <message>
        <source>Three dice on a table under a night sky</source>
        <translation>Drei Würfel auf einem Tisch unter dem Nachthimmel</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Web Sites:</source>
        <translation>Websites:</translation>
    </message>
    <message>
        <source>Program Version:</source>
        <translation>Programmversion:</translation>
    </message>
    <message>
        <source>You must restart the program for changes to take effect.</source>
        <translation>Änderungen gelten erst nach einem Neustart des Programms.</translation>
    </message>
    <message>
        <source>Roll Dice Collectively</source>
        <translation>Würfel zusammen werfen</translation>
    </message>
    <message>
        <source>Roll Dice Individually</source>
        <translation>Würfel einzeln werfen</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Anzahl der Spieler</translation>
    </message>
    <message>
        <source>Program Background</source>
        <translation>Programmhintergrund</translation>
    </message>
    <message>
        <source>Dice Background</source>
        <translation>Würfelhintergrund</translation>
    </message>
    <message>
        <source>Text Foreground</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Click on box to change the color.</source>
        <translation>Auf das Feld klicken, um die Farbe zu ändern.</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Farbe: %1</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Bestenliste löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Quintok! Rules</source>
        <translation>Quintok! Regeln</translation>
    </message>
    <message>
        <source>Quintok! Values</source>
        <translation>Quintok! Punktwerte</translation>
    </message>
    <message>
        <source>Values for Quintok! by Orlethane</source>
        <translation>Punktwerte für Quintok! von Orlethane</translation>
    </message>
    <message>
        <source>Quintok! Credits</source>
        <translation>Über Quintok!</translation>
    </message>
    <message>
        <source>Quintok! Written by Orlethane</source>
        <translation>Quintok! Geschrieben von Orlethane</translation>
    </message>
    <message>
        <source>Program Version: </source>
        <translation>Programmversion: </translation>
    </message>
    <message>
        <source>Quintok! High Rollers</source>
        <translation>Quintok! Bestenliste</translation>
    </message>
    <message>
        <source>Quintok! Top 10 Rollers</source>
        <translation>Quintok! Die 10 Besten</translation>
    </message>
    <message>
        <source>Quintok! Options</source>
        <translation>Quintok! Optionen</translation>
    </message>
    <message>
        <source>Roll mode</source>
        <translation>Wurfmodus</translation>
    </message>
    <message>
        <source>Place %1, empty</source>
        <translation>Platz %1, leer</translation>
    </message>
    <message>
        <source>Defaults restored: dice rolled collectively, %1 players, program background %2, dice background %3, text %4. Close saves them.</source>
        <translation>Standardwerte wiederhergestellt: Würfel zusammen werfen, %1 Spieler, Programmhintergrund %2, Würfelhintergrund %3, Schrift %4. Schließen speichert sie.</translation>
    </message>
    <message>
        <source>Place %1, %2, %3.</source>
        <translation>Platz %1, %2, %3.</translation>
    </message>
</context>
<context>
    <name>quintok::ReviewWindow</name>
    <message>
        <source>Game Review</source>
        <translation>Spielrückblick</translation>
    </message>
    <message>
        <source>No game has been recorded yet. The review of a game can be seen once it has ended.</source>
        <translation>Es wurde noch kein Spiel aufgezeichnet. Der Rückblick auf ein Spiel ist zu sehen, sobald es zu Ende ist.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Zug %1</translation>
    </message>
    <message>
        <source>Running total</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Erwartetes Endergebnis</translation>
    </message>
    <message>
        <source>Points given away per turn</source>
        <translation>Verschenkte Punkte je Zug</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Save Charts as &amp;Picture...</source>
        <translation>Diagramme als &amp;Bild speichern …</translation>
    </message>
    <message>
        <source>Save &amp;Turns as CSV...</source>
        <translation>&amp;Züge als CSV speichern …</translation>
    </message>
    <message>
        <source>scoring %1 for %2</source>
        <translation>%1 für %2 zu werten</translation>
    </message>
    <message>
        <source>adding the extra five of a kind for %1</source>
        <translation>den zusätzlichen Fünferpasch für %1 einzutragen</translation>
    </message>
    <message>
        <source>closing the roller with nothing scored</source>
        <translation>den Würfelbecher ohne Wertung zu schließen</translation>
    </message>
    <message>
        <source>rolling all five dice</source>
        <translation>alle fünf Würfel zu werfen</translation>
    </message>
    <message>
        <source>holding %1</source>
        <translation>%1 zu halten</translation>
    </message>
    <message>
        <source>rolling die %1</source>
        <translation>Würfel %1 zu werfen</translation>
    </message>
    <message>
        <source>rolling die %1 (a %2) again</source>
        <translation>Würfel %1 (eine %2) erneut zu werfen</translation>
    </message>
    <message>
        <source>The expert&apos;s table for this roll mode is not ready yet, so the points given away and the luck cannot be shown for this game.</source>
        <translation>Die Tabelle des Experten für diese Wurfart ist noch nicht fertig, daher können die verschenkten Punkte und das Glück für dieses Spiel nicht gezeigt werden.</translation>
    </message>
    <message>
        <source>%1 made every decision as the expert would.</source>
        <translation>%1 hat jede Entscheidung wie der Experte getroffen.</translation>
    </message>
    <message>
        <source>Every decision was the expert&apos;s own.</source>
        <translation>Jede Entscheidung war die des Experten.</translation>
    </message>
    <message>
        <source>scored %1 for %2</source>
        <translation>%1 für %2 gewertet</translation>
    </message>
    <message>
        <source>added the extra five of a kind for %1</source>
        <translation>den zusätzlichen Fünferpasch für %1 eingetragen</translation>
    </message>
    <message>
        <source>closed the roller with nothing scored</source>
        <translation>Würfelbecher ohne Wertung geschlossen</translation>
    </message>
    <message>
        <source>rolled all five dice</source>
        <translation>alle fünf Würfel geworfen</translation>
    </message>
    <message>
        <source>held %1</source>
        <translation>%1 gehalten</translation>
    </message>
    <message>
        <source>rolled die %1</source>
        <translation>Würfel %1 geworfen</translation>
    </message>
    <message>
        <source>%1, turn %2</source>
        <translation>%1, Zug %2</translation>
    </message>
    <message>
        <source>%1: %2; %3 was worth %4 points more.</source>
        <translation>%1: %2; %3 wäre %4 Punkte mehr wert gewesen.</translation>
    </message>
    <message>
        <source>%1 gave away %2 points against the best play</source>
        <translation>%1 hat gegenüber dem besten Spiel %2 Punkte verschenkt</translation>
    </message>
    <message>
        <source>the dice gave %1 points more than an average game</source>
        <translation>die Würfel brachten %1 Punkte mehr als ein durchschnittliches Spiel</translation>
    </message>
    <message>
        <source>the dice gave %1 points less than an average game</source>
        <translation>die Würfel brachten %1 Punkte weniger als ein durchschnittliches Spiel</translation>
    </message>
    <message>
        <source>Skill: %1. Luck: %2. Expected at the start %3, final score %4.</source>
        <translation>Können: %1. Glück: %2. Erwartet zu Beginn %3, Endergebnis %4.</translation>
    </message>
    <message>
        <source>Save Charts as Picture</source>
        <translation>Diagramme als Bild speichern</translation>
    </message>
    <message>
        <source>game-review.png</source>
        <translation>spielrueckblick.png</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved in &quot;%1&quot;.</source>
        <translation>Das Bild konnte nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Save Turns as CSV</source>
        <translation>Züge als CSV speichern</translation>
    </message>
    <message>
        <source>game-turns.csv</source>
        <translation>spielzuege.csv</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>The turns could not be saved in &quot;%1&quot;.</source>
        <translation>Die Züge konnten nicht in „%1“ gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>quintok::ScoreCard</name>
    <message>
        <source>Score card</source>
        <translation>Punktekarte</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
</context>
<context>
    <name>quintok::SpokenColor</name>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>dunkelgrau</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>hellgrau</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>dunkelrot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>braun</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliv</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>dunkelgrün</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>dark cyan</source>
        <translation>dunkelcyan</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>hellblau</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>marineblau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>%1, red %2, green %3, blue %4</source>
        <translation>%1, Rot %2, Grün %3, Blau %4</translation>
    </message>
</context>
<context>
    <name>quintok::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Both roll modes</source>
        <translation>Beide Wurfarten</translation>
    </message>
    <message>
        <source>All unheld dice together</source>
        <translation>Alle nicht gehaltenen Würfel zusammen</translation>
    </message>
    <message>
        <source>Each die on its own</source>
        <translation>Jeder Würfel einzeln</translation>
    </message>
    <message>
        <source>People and computer</source>
        <translation>Menschen und Computer</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Menschen</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>&amp;Roll mode:</source>
        <translation>&amp;Wurfart:</translation>
    </message>
    <message>
        <source>&amp;Seats:</source>
        <translation>&amp;Plätze:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestes</translation>
    </message>
    <message>
        <source>Upper bonus</source>
        <translation>Oberer Bonus</translation>
    </message>
    <message>
        <source>QUINTOK</source>
        <translation>QUINTOK</translation>
    </message>
    <message>
        <source>Given away per game</source>
        <translation>Verschenkt je Spiel</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Expert&apos;s mean</source>
        <translation>Mittel des Experten</translation>
    </message>
    <message>
        <source>Given away</source>
        <translation>Verschenkt</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Endergebnisse</translation>
    </message>
    <message>
        <source>Mean score per category</source>
        <translation>Mittlere Punkte je Kategorie</translation>
    </message>
    <message>
        <source>Points given away, last games</source>
        <translation>Verschenkte Punkte, letzte Spiele</translation>
    </message>
    <message>
        <source>&amp;Player shown in the charts:</source>
        <translation>In den Diagrammen gezeigter &amp;Spieler:</translation>
    </message>
    <message>
        <source>not weighed</source>
        <translation>nicht bewertet</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Endergebnis</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
</context>
<context>
    <name>quintok::Texts</name>
    <message>
        <source>* This Quintok! game is a one- to four-player game where the players take turns based at their discretion. The player with the highest score wins.<byte value="xd"/>
<byte value="xd"/>
* You can submit to each category only once except for Quintok.  If you have rolled a Quintok once in the game, you can add an additional 100 points for any extra Quintoks rolled.  You will not lose a turn if you roll a second (third, etc.) Quintok.<byte value="xd"/>
<byte value="xd"/>
* Each player has 13 turns.  Exiting the Dice Roller without submitting the roll to a category will result in a lost turn.<byte value="xd"/>
<byte value="xd"/>
* Depending on the option selected, you can roll the dice collectively (roll dice that haven&apos;t been selected for holding again together) or separately (roll a particular die by itself).  Altogether you can roll the dice together or individually based on the option a total of three times.</source>
        <translation>* Quintok! ist ein Spiel für einen bis vier Spieler, die nach eigenem Ermessen abwechselnd an die Reihe kommen. Wer die meisten Punkte hat, gewinnt.<byte value="xd"/>
<byte value="xd"/>
* Jede Kategorie kann nur einmal belegt werden, außer Quintok. Wer im Spiel schon einen Quintok geworfen hat, bekommt für jeden weiteren Quintok 100 Punkte dazu. Ein zweiter (dritter usw.) Quintok kostet keinen Zug.<byte value="xd"/>
<byte value="xd"/>
* Jeder Spieler hat 13 Züge. Wer das Würfelfenster schließt, ohne den Wurf in eine Kategorie einzutragen, verliert den Zug.<byte value="xd"/>
<byte value="xd"/>
* Je nach Option werden die Würfel zusammen geworfen (alle nicht gehaltenen Würfel zusammen) oder einzeln (jeder Würfel für sich). Insgesamt wird, je nach Option zusammen oder einzeln, dreimal geworfen.</translation>
    </message>
    <message>
        <source>UPPER Section:<byte value="xd"/>
Point totals are the sum of specified dice times the value of dice (e.g. ONES = 4 for 4 dice with 1 on each die.)<byte value="xd"/>
If one achieves 63 or more points in the UPPER section, a bonus of 35 points is awarded.<byte value="xd"/>
<byte value="xd"/>
LOWER Section:<byte value="xd"/>
3(4) OF A KIND: sum total of dice if 3(4) dice match<byte value="xd"/>
SMALL(LARGE) STRAIGHT: 30(40) points for 4(5) dice in sequence<byte value="xd"/>
FULL HOUSE: 25 points for 3 similar dice &amp;&amp; 2 similar dice (e.g. 4, 4, 4, 2, 2)<byte value="xd"/>
QUINTOK!: 50 points for 5 identical numbers (Each additional Quintok! is 100 points)<byte value="xd"/>
CHANCE: no regulations - sum total of dice</source>
        <translation>OBERER Teil:<byte value="xd"/>
Gezählt werden die Augen der passenden Würfel (z. B. EINER = 4 bei 4 Würfeln mit einer 1).<byte value="xd"/>
Wer im OBEREN Teil 63 oder mehr Punkte erreicht, bekommt 35 Punkte Bonus.<byte value="xd"/>
<byte value="xd"/>
UNTERER Teil:<byte value="xd"/>
3(4) GLEICHE: Summe aller Würfel, wenn 3(4) Würfel gleich sind<byte value="xd"/>
KLEINE(GROSSE) STRASSE: 30(40) Punkte für 4(5) Würfel in Folge<byte value="xd"/>
FULL HOUSE: 25 Punkte für 3 gleiche und 2 gleiche Würfel (z. B. 4, 4, 4, 2, 2)<byte value="xd"/>
QUINTOK!: 50 Punkte für 5 gleiche Würfel (jeder weitere Quintok! bringt 100 Punkte)<byte value="xd"/>
CHANCE: keine Bedingung – Summe aller Würfel</translation>
    </message>
    <message>
        <source>by Orlethane</source>
        <translation>von Orlethane</translation>
    </message>
    <message>
        <source>Player %1. %2. Upper subtotal %3, %4. Lower subtotal %5. Total %6. %7.</source>
        <translation>Spieler %1. %2. Summe oben %3, %4. Summe unten %5. Gesamt %6. %7.</translation>
    </message>
    <message>
        <source>No category open</source>
        <translation>Keine Kategorie offen</translation>
    </message>
    <message>
        <source>Open: </source>
        <translation>Offen: </translation>
    </message>
    <message>
        <source>bonus won</source>
        <translation>Bonus erreicht</translation>
    </message>
    <message>
        <source>ONES</source>
        <translation>EINER</translation>
    </message>
    <message>
        <source>TWOS</source>
        <translation>ZWEIER</translation>
    </message>
    <message>
        <source>THREES</source>
        <translation>DREIER</translation>
    </message>
    <message>
        <source>FOURS</source>
        <translation>VIERER</translation>
    </message>
    <message>
        <source>FIVES</source>
        <translation>FÜNFER</translation>
    </message>
    <message>
        <source>SIXES</source>
        <translation>SECHSER</translation>
    </message>
    <message>
        <source>SMALL STRAIGHT</source>
        <translation>KLEINE STRASSE</translation>
    </message>
    <message>
        <source>LARGE STRAIGHT</source>
        <translation>GROSSE STRASSE</translation>
    </message>
    <message>
        <source>FULL HOUSE</source>
        <translation>FULL HOUSE</translation>
    </message>
    <message>
        <source>3 OF A KIND</source>
        <translation>3 GLEICHE</translation>
    </message>
    <message>
        <source>4 OF A KIND</source>
        <translation>4 GLEICHE</translation>
    </message>
    <message>
        <source>QUINTOK</source>
        <translation>QUINTOK</translation>
    </message>
    <message>
        <source>CHANCE</source>
        <translation>CHANCE</translation>
    </message>
    <message>
        <source>Please select a valid category.</source>
        <translation>Bitte wähle eine gültige Kategorie.</translation>
    </message>
    <message>
        <source>You have already had one Quintok, thus you cannot take a zero for a quintok.  Please select another category.</source>
        <translation>Du hattest schon einen Quintok, also kannst du keine Null für Quintok eintragen. Bitte wähle eine andere Kategorie.</translation>
    </message>
    <message>
        <source>Roll Unheld Dice (%1)</source>
        <translation>Freie Würfel werfen (%1)</translation>
    </message>
    <message>
        <source>Roll? (%1)</source>
        <translation>Werfen (%1)</translation>
    </message>
    <message>
        <source>No Rolls</source>
        <translation>Keine Würfe mehr</translation>
    </message>
    <message>
        <source>%1. Player %2 — %3</source>
        <translation>%1. Spieler %2 – %3</translation>
    </message>
    <message>
        <source>This action will permanently delete the scores saved.  Continue?</source>
        <translation>Damit werden die gespeicherten Punktestände endgültig gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Congratulations!  Your score, Player %1, is high enough to score in the Top 10.  Please enter your name.<byte value="xd"/>
(15 Characters Maximum)</source>
        <translation>Glückwunsch, Spieler %1! Deine Punktzahl reicht für die Top 10. Bitte gib deinen Namen ein.<byte value="xd"/>
(höchstens 15 Zeichen)</translation>
    </message>
    <message>
        <source>Quintok could not save &quot;%1&quot;: %2. Your earlier file is unchanged.</source>
        <translation>Quintok konnte „%1“ nicht speichern: %2. Die bisherige Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Quintok cannot use its program folder &quot;%1&quot;: %2.</source>
        <translation>Quintok kann seinen Programmordner „%1“ nicht nutzen: %2.</translation>
    </message>
    <message>
        <source>Quintok could not read &quot;%1&quot;: %2. The game goes on with its default values and leaves the file as it is.</source>
        <translation>Quintok konnte „%1“ nicht lesen: %2. Das Spiel läuft mit den Standardwerten weiter und lässt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>its name is not valid in this system&apos;s encoding, so the game keeps its files in &quot;%1&quot;</source>
        <translation>sein Name ist in der Zeichenkodierung dieses Systems ungültig, daher legt das Spiel seine Dateien in „%1“ ab</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is not a regular file</source>
        <translation>ihre Sperrdatei „%1“ ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is not a lock file of Quintok</source>
        <translation>ihre Sperrdatei „%1“ ist keine Sperrdatei von Quintok</translation>
    </message>
    <message>
        <source>it is a link that another account made in a folder other accounts can write</source>
        <translation>sie ist eine Verknüpfung, die ein anderes Konto in einem Ordner angelegt hat, in den auch andere Konten schreiben dürfen</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot;, left by a copy of Quintok that has ended, cannot be removed (%2)</source>
        <translation>ihre Sperrdatei „%1“, die eine beendete Instanz von Quintok hinterlassen hat, lässt sich nicht entfernen (%2)</translation>
    </message>
    <message>
        <source>another copy of Quintok kept the file locked (its lock file is &quot;%1&quot;)</source>
        <translation>eine andere laufende Instanz von Quintok hielt die Datei gesperrt (ihre Sperrdatei ist „%1“)</translation>
    </message>
    <message>
        <source>too many damaged copies are kept beside it</source>
        <translation>daneben liegen schon zu viele beschädigte Kopien</translation>
    </message>
    <message>
        <source>the file cannot be read (%1) and is left as it is</source>
        <translation>die Datei lässt sich nicht lesen (%1) und bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>its damaged copy could not be kept (%1)</source>
        <translation>ihre beschädigte Kopie ließ sich nicht aufbewahren (%1)</translation>
    </message>
    <message>
        <source>Up arrow reads the score card; F2 says where you stand.</source>
        <translation>Pfeil nach oben liest die Punktekarte vor; F2 sagt den Spielstand.</translation>
    </message>
    <message>
        <source>Roll the dice before you submit them to a category.</source>
        <translation>Erst würfeln, dann in eine Kategorie eintragen.</translation>
    </message>
    <message>
        <source>End this turn with nothing scored? Closing the Dice Roller costs the turn; to keep it, answer No, roll the dice and submit them to a category.</source>
        <translation>Diesen Zug ohne Punkte beenden? Wer das Würfelfenster schließt, verliert den Zug. Um ihn zu behalten: Nein wählen, würfeln und den Wurf in eine Kategorie eintragen.</translation>
    </message>
    <message>
        <source>Quintok 2 -- Orlethane</source>
        <translation>Quintok 2 – Orlethane</translation>
    </message>
    <message>
        <source>quintok needs a graphical display: start it from a desktop session, or with DISPLAY or WAYLAND_DISPLAY naming one
</source>
        <translation>quintok braucht eine grafische Anzeige: Starte es in einer Desktop-Sitzung oder nenne eine Anzeige mit DISPLAY oder WAYLAND_DISPLAY
</translation>
    </message>
    <message>
        <source>quintok cannot open its window in this Wayland session: Qt&apos;s Wayland support is missing (on Debian, install the package qt6-wayland)
</source>
        <translation>quintok kann sein Fenster in dieser Wayland-Sitzung nicht öffnen: Die Wayland-Unterstützung von Qt fehlt (unter Debian das Paket qt6-wayland installieren)
</translation>
    </message>
    <message>
        <source>A dice game for one to four players sharing one computer.</source>
        <translation>Ein Würfelspiel für einen bis vier Spieler an einem gemeinsamen Computer.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Keys: R rolls, 1 to 5 hold or release a die, a letter types a category, found by any word of its name (K: 3 OF A KIND, then Down: the next), F2 says where you stand, F3 lists the best categories for the dice.</source>
        <translation>Tasten: R würfelt, 1 bis 5 halten einen Würfel oder geben ihn frei, ein Buchstabe beginnt eine Kategorie, gefunden über jedes Wort ihres Namens (GL: 3 GLEICHE, dann Pfeil nach unten: die nächste), F2 sagt den Spielstand, F3 nennt die besten Kategorien für die Würfel.</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 roll a die, a letter types a category, found by any word of its name (K: 3 OF A KIND, then Down: the next), F2 says where you stand, F3 lists the best categories for the dice.</source>
        <translation>Tasten: 1 bis 5 werfen einen Würfel, ein Buchstabe beginnt eine Kategorie, gefunden über jedes Wort ihres Namens (GL: 3 GLEICHE, dann Pfeil nach unten: die nächste), F2 sagt den Spielstand, F3 nennt die besten Kategorien für die Würfel.</translation>
    </message>
    <message>
        <source>Another copy of Quintok has kept &quot;%1&quot; locked for a while (its lock file is &quot;%2&quot;). Retry to wait for it again, or Cancel to leave the file unsaved.</source>
        <translation>Eine andere laufende Instanz von Quintok hält „%1“ schon länger gesperrt (ihre Sperrdatei ist „%2“). Mit „Wiederholen“ wird erneut gewartet, mit „Abbrechen“ bleibt die Datei ungespeichert.</translation>
    </message>
    <message>
        <source>it is held by another account&apos;s file &quot;%1&quot;, which no running copy of Quintok holds; the game leaves another account&apos;s files alone</source>
        <translation>sie ist durch die Datei „%1“ eines anderen Kontos gesperrt, die keine laufende Instanz von Quintok hält; das Spiel rührt die Dateien anderer Konten nicht an</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be made (%2)</source>
        <translation>ihr Ordner „%1“ lässt sich nicht anlegen (%2)</translation>
    </message>
    <message>
        <source>Quintok could not save &quot;%1&quot;: %2.</source>
        <translation>Quintok konnte „%1“ nicht speichern: %2.</translation>
    </message>
    <message>
        <source>Quintok cannot make the folder for your files &quot;%1&quot; (%2). The top ten and the options cannot be saved until it can be made.</source>
        <translation>Quintok kann den Ordner für deine Dateien „%1“ nicht anlegen (%2). Bestenliste und Optionen lassen sich erst speichern, wenn er angelegt werden kann.</translation>
    </message>
    <message>
        <source>no home folder is known (HOME is not set and the account has none), so the top ten and the options cannot be saved</source>
        <translation>kein Home-Ordner ist bekannt (HOME ist nicht gesetzt und das Konto hat keinen), daher lassen sich Bestenliste und Optionen nicht speichern</translation>
    </message>
    <message>
        <source>%1. %2 — %3</source>
        <translation>%1. %2 – %3</translation>
    </message>
    <message numerus="yes">
        <source>%n short of the bonus</source>
        <translation>
            <numerusform>noch %n bis zum Bonus</numerusform>
            <numerusform>noch %n bis zum Bonus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n turn left</source>
        <translation>
            <numerusform>%n Zug übrig</numerusform>
            <numerusform>%n Züge übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n turns left</source>
        <translation>
            <numerusform>%n Zug übrig</numerusform>
            <numerusform>%n Züge übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n roll left</source>
        <translation>
            <numerusform>%n Wurf übrig</numerusform>
            <numerusform>%n Würfe übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rolls left</source>
        <translation>
            <numerusform>%n Wurf übrig</numerusform>
            <numerusform>%n Würfe übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>another copy of Quintok is playing the game kept there (its lock file is &quot;%1&quot;)</source>
        <translation>eine andere laufende Instanz von Quintok spielt das dort gespeicherte Spiel (ihre Sperrdatei ist „%1“)</translation>
    </message>
    <message>
        <source>the file belongs to another account and is left as it is</source>
        <translation>die Datei gehört einem anderen Konto und bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>The unfinished game in &quot;%1&quot; could not be read whole. It is kept as &quot;%2&quot;, and a new game begins.</source>
        <translation>Das unvollendete Spiel in „%1“ ließ sich nicht vollständig lesen. Es wird als „%2“ aufbewahrt, und ein neues Spiel beginnt.</translation>
    </message>
    <message>
        <source>Quintok cannot keep the game in progress in &quot;%1&quot;: %2. You can play on, but should Quintok end before the game does, the game cannot be continued.</source>
        <translation>Quintok kann das laufende Spiel nicht in „%1“ sichern: %2. Du kannst weiterspielen, aber endet Quintok vor dem Spiel, lässt sich das Spiel nicht fortsetzen.</translation>
    </message>
    <message>
        <source>Continue the unfinished game?</source>
        <translation>Das unvollendete Spiel fortsetzen?</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Computer, Expert</source>
        <translation>Computer, Experte</translation>
    </message>
    <message>
        <source>Computer, Casual</source>
        <translation>Computer, Gelegenheitsspieler</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>%1 (computer)</source>
        <translation>%1 (Computer)</translation>
    </message>
    <message>
        <source>%1. %2. Upper subtotal %3, %4. Lower subtotal %5. Total %6. %7.</source>
        <translation>%1. %2. Summe oben %3, %4. Summe unten %5. Gesamt %6. %7.</translation>
    </message>
    <message>
        <source>Congratulations!  Your score, %1, is high enough to score in the Top 10.  Please enter your name.<byte value="xd"/>
(15 Characters Maximum)</source>
        <translation>Glückwunsch, %1! Deine Punktzahl reicht für die Top 10. Bitte gib deinen Namen ein.<byte value="xd"/>
(höchstens 15 Zeichen)</translation>
    </message>
    <message>
        <source>it was damaged (%1); it is kept as &quot;%2&quot; and a new history has begun</source>
        <translation>sie war beschädigt (%1); sie wird als „%2“ aufbewahrt, und eine neue Spielchronik hat begonnen</translation>
    </message>
    <message>
        <source>Quintok&apos;s history of games &quot;%1&quot;: %2.</source>
        <translation>Die Spielchronik von Quintok „%1“: %2.</translation>
    </message>
    <message>
        <source>Quintok could not record the game in its history &quot;%1&quot;: %2. The game itself is not affected.</source>
        <translation>Quintok konnte das Spiel nicht in seiner Spielchronik „%1“ aufzeichnen: %2. Das Spiel selbst ist davon nicht betroffen.</translation>
    </message>
</context>
</TS>
