<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quintok::ChartParts</name>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>The same numbers, cell by cell</source>
        <translation>Les mêmes nombres, cellule par cellule</translation>
    </message>
    <message>
        <source>%1, as a table</source>
        <translation>%1, sous forme de tableau</translation>
    </message>
</context>
<context>
    <name>quintok::ColorBox</name>
    <message>
        <source>%1. Space or Enter opens the colour picker.</source>
        <translation>%1. Espace ou Entrée ouvre le choix de la couleur.</translation>
    </message>
</context>
<context>
    <name>quintok::DiePicture</name>
    <message>
        <source>Die %1</source>
        <translation>Dé %1</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Dé</translation>
    </message>
    <message>
        <source>not rolled</source>
        <translation>non lancé</translation>
    </message>
</context>
<context>
    <name>quintok::FrmMain</name>
    <message>
        <source>UPPER Section</source>
        <translation>Partie HAUTE</translation>
    </message>
    <message>
        <source>ONES</source>
        <translation>AS</translation>
    </message>
    <message>
        <source>TWOS</source>
        <translation>DEUX</translation>
    </message>
    <message>
        <source>THREES</source>
        <translation>TROIS</translation>
    </message>
    <message>
        <source>FOURS</source>
        <translation>QUATRE</translation>
    </message>
    <message>
        <source>FIVES</source>
        <translation>CINQ</translation>
    </message>
    <message>
        <source>SIXES</source>
        <translation>SIX</translation>
    </message>
    <message>
        <source>TURNS LEFT</source>
        <translation>TOURS RESTANTS</translation>
    </message>
    <message>
        <source>UPPER SUBTOTAL</source>
        <translation>TOTAL HAUT</translation>
    </message>
    <message>
        <source>LOWER SUBTOTAL</source>
        <translation>TOTAL BAS</translation>
    </message>
    <message>
        <source>TOTAL SCORE</source>
        <translation>TOTAL GÉNÉRAL</translation>
    </message>
    <message>
        <source>LOWER Section</source>
        <translation>Partie BASSE</translation>
    </message>
    <message>
        <source>SMALL STRAIGHT</source>
        <translation>PETITE SUITE</translation>
    </message>
    <message>
        <source>LARGE STRAIGHT</source>
        <translation>GRANDE SUITE</translation>
    </message>
    <message>
        <source>FULL HOUSE</source>
        <translation>FULL</translation>
    </message>
    <message>
        <source>3 OF A KIND</source>
        <translation>BRELAN</translation>
    </message>
    <message>
        <source>4 OF A KIND</source>
        <translation>CARRÉ</translation>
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
        <translation>Quintok! Tableau des scores -- Orlethane</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Règles</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>&amp;Barème</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos de Quintok</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>PL %1</source>
        <translation>J %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>turn lost, nothing scored</source>
        <translation>tour perdu, rien de marqué</translation>
    </message>
    <message>
        <source>%1 Roll</source>
        <translation>%1 lance</translation>
    </message>
    <message>
        <source>Player %1: %2. Total %3.</source>
        <translation>Joueur %1&#xa0;: %2. Total %3.</translation>
    </message>
    <message>
        <source>Total %1, %2.</source>
        <translation>Total %1, %2.</translation>
    </message>
    <message>
        <source>Player %1 plays next.</source>
        <translation>Le joueur %1 joue ensuite.</translation>
    </message>
    <message>
        <source>Player %1: %2. Total %3. Game over.</source>
        <translation>Joueur %1&#xa0;: %2. Total %3. Partie terminée.</translation>
    </message>
    <message>
        <source>no dice rolled, turn kept</source>
        <translation>aucun dé lancé, tour conservé</translation>
    </message>
    <message>
        <source>Player %1: %2</source>
        <translation>Joueur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Upper bonus: %1.</source>
        <translation>Bonus du haut&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Total %1. Game over.</source>
        <translation>Total %1. Partie terminée.</translation>
    </message>
    <message>
        <source>&amp;Players...</source>
        <translation>&amp;Joueurs...</translation>
    </message>
    <message>
        <source>%1 plays next.</source>
        <translation>%1 joue ensuite.</translation>
    </message>
    <message>
        <source>%1: %2. Total %3. Game over.</source>
        <translation>%1&#xa0;: %2. Total %3. Partie terminée.</translation>
    </message>
    <message>
        <source>%1: %2. Total %3.</source>
        <translation>%1&#xa0;: %2. Total %3.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&amp;Game Review</source>
        <translation>&amp;Analyse de la partie</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
</context>
<context>
    <name>quintok::FrmPlayers</name>
    <message>
        <source>Quintok! Players</source>
        <translation>Quintok! Joueurs</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Played by</source>
        <translation>Joué par</translation>
    </message>
    <message>
        <source>Player &amp;%1</source>
        <translation>Joueur &amp;%1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Player %1, name</source>
        <translation>Joueur %1, nom</translation>
    </message>
    <message>
        <source>Up to %1 characters; empty: &quot;Player %2&quot;.</source>
        <translation>Jusqu’à %1 caractères&#xa0;; vide&#xa0;: «&#xa0;Joueur %2&#xa0;».</translation>
    </message>
    <message>
        <source>Player %1, played by</source>
        <translation>Joueur %1, joué par</translation>
    </message>
    <message>
        <source>Computer&apos;s &amp;pace</source>
        <translation>&amp;Rythme de l’ordinateur</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Changes apply to the next game. Only the seats of the number of players take part.</source>
        <translation>Les changements valent à partir de la prochaine partie. Seules les places du nombre de joueurs prennent part au jeu.</translation>
    </message>
</context>
<context>
    <name>quintok::FrmRoller</name>
    <message>
        <source>Hold</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Hold die %1</source>
        <translation>Garder le dé %1</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Submit to Category</source>
        <translation>Inscrire</translation>
    </message>
    <message>
        <source>Quintok! - Dice Roller for Player %1</source>
        <translation>Quintok! - Lancer de dés du joueur %1</translation>
    </message>
    <message>
        <source>Hold die %1, showing %2</source>
        <translation>Garder le dé %1, qui montre %2</translation>
    </message>
    <message>
        <source>Roll die %1, %2</source>
        <translation>Lancer le dé %1, %2</translation>
    </message>
    <message>
        <source>%1 on die %2</source>
        <translation>%1 sur le dé %2</translation>
    </message>
    <message>
        <source>none rolled</source>
        <translation>aucun dé lancé</translation>
    </message>
    <message>
        <source>the rest not rolled</source>
        <translation>les autres non lancés</translation>
    </message>
    <message>
        <source>Dice: %1. %2.</source>
        <translation>Dés&#xa0;: %1. %2.</translation>
    </message>
    <message>
        <source>No rolls left</source>
        <translation>Plus aucun lancer</translation>
    </message>
    <message>
        <source>Die %1 rolled %2, %3. Dice: %4.</source>
        <translation>Le dé %1 donne %2, %3. Dés&#xa0;: %4.</translation>
    </message>
    <message>
        <source>no rolls left</source>
        <translation>plus aucun lancer</translation>
    </message>
    <message>
        <source>Dice sorted: %1.</source>
        <translation>Dés triés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No rolls left.</source>
        <translation>Plus aucun lancer.</translation>
    </message>
    <message>
        <source>%1 die %2.</source>
        <translation>%1&#xa0;: dé %2.</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Gardé</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Libéré</translation>
    </message>
    <message>
        <source>Die %1 has no rolls left.</source>
        <translation>Le dé %1 n’a plus de lancer.</translation>
    </message>
    <message>
        <source>Dice, Player %1</source>
        <translation>Dés, joueur %1</translation>
    </message>
    <message>
        <source>%1 held</source>
        <translation>%1 gardé</translation>
    </message>
    <message>
        <source>%1, no open category</source>
        <translation>%1, aucune catégorie libre</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No dice rolled yet.</source>
        <translation>Aucun dé lancé pour l’instant.</translation>
    </message>
    <message>
        <source>%1 is already scored.</source>
        <translation>%1 est déjà marqué.</translation>
    </message>
    <message>
        <source>No category typed.</source>
        <translation>Aucune catégorie saisie.</translation>
    </message>
    <message>
        <source>No category is named &quot;%1&quot;.</source>
        <translation>Aucune catégorie ne s’appelle «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Open: %1.</source>
        <translation>Libres&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Category empty.</source>
        <translation>Catégorie vide.</translation>
    </message>
    <message>
        <source>Held die %1, a %2.</source>
        <translation>Dé %1 gardé, un %2.</translation>
    </message>
    <message>
        <source>Released die %1, a %2.</source>
        <translation>Dé %1 libéré, un %2.</translation>
    </message>
    <message>
        <source>Dice: %1.</source>
        <translation>Dés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>The expert&apos;s best move for these dice. Key: F1.</source>
        <translation>Le meilleur coup de l’expert pour ces dés. Touche&#xa0;: F1.</translation>
    </message>
    <message>
        <source>The expert is still working out its tables: %1% done. Ask again when they are ready.</source>
        <translation>L’expert calcule encore ses tables&#xa0;: %1&#xa0;% effectués. Redemandez quand elles seront prêtes.</translation>
    </message>
    <message>
        <source>Roll all five dice.</source>
        <translation>Lancer les cinq dés.</translation>
    </message>
    <message>
        <source>Hold %1.</source>
        <translation>Garder %1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Roll die %1.</source>
        <translation>Lancer le dé %1.</translation>
    </message>
    <message>
        <source>Score %1 for %2.</source>
        <translation>Inscrire %1 pour %2.</translation>
    </message>
    <message>
        <source>Score %1 for %2. It costs no turn.</source>
        <translation>Inscrire %1 pour %2. Cela ne coûte aucun tour.</translation>
    </message>
    <message>
        <source>Close the roller without scoring: no open category is worth these dice.</source>
        <translation>Fermer la fenêtre de lancer sans rien inscrire&#xa0;: aucune catégorie ouverte ne vaut ces dés.</translation>
    </message>
    <message>
        <source>just as good.</source>
        <translation>tout aussi bien.</translation>
    </message>
    <message>
        <source>%1 points less.</source>
        <translation>%1 points de moins.</translation>
    </message>
    <message>
        <source>Rolling all five dice: %1</source>
        <translation>Lancer les cinq dés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Holding %1: %2</source>
        <translation>Garder %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Rolling die %1: %2</source>
        <translation>Lancer le dé %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Scoring %1 for %2: %3</source>
        <translation>Inscrire %1 pour %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Closing the roller without scoring: %1</source>
        <translation>Fermer la fenêtre de lancer sans rien inscrire&#xa0;: %1</translation>
    </message>
    <message>
        <source>F1 gives a hint.</source>
        <translation>F1 donne un indice.</translation>
    </message>
    <message>
        <source>Quintok! - Dice Roller for %1</source>
        <translation>Quintok! - Lancer de dés de %1</translation>
    </message>
    <message>
        <source>Dice, %1</source>
        <translation>Dés, %1</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <translation>Ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Waiting for the expert&apos;s tables: %1% done.</source>
        <translation>En attente des tables de l’expert&#xa0;: %1&#xa0;% faits.</translation>
    </message>
    <message>
        <source>holds nothing.</source>
        <translation>ne garde rien.</translation>
    </message>
    <message>
        <source>holds %1.</source>
        <translation>garde %1.</translation>
    </message>
    <message>
        <source>closes the Dice Roller without scoring: no open category is worth these dice.</source>
        <translation>ferme le lancer de dés sans marquer&#xa0;: aucune catégorie ouverte ne vaut ces dés.</translation>
    </message>
</context>
<context>
    <name>quintok::InfoWindow</name>
    <message>
        <source>Rules for Quintok! by Orlethane</source>
        <translation>Règles de Quintok! par Orlethane</translation>
    </message>
    <message>
        <source>Three dice on a table under a night sky</source>
        <translation>Trois dés sur une table sous un ciel de nuit</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Courriel&#xa0;:</translation>
    </message>
    <message>
        <source>Web Sites:</source>
        <translation>Sites web&#xa0;:</translation>
    </message>
    <message>
        <source>Program Version:</source>
        <translation>Version du programme&#xa0;:</translation>
    </message>
    <message>
        <source>You must restart the program for changes to take effect.</source>
        <translation>Redémarrez le programme pour appliquer les changements.</translation>
    </message>
    <message>
        <source>Roll Dice Collectively</source>
        <translation>Lancer les dés ensemble</translation>
    </message>
    <message>
        <source>Roll Dice Individually</source>
        <translation>Lancer les dés un par un</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Nombre de joueurs</translation>
    </message>
    <message>
        <source>Program Background</source>
        <translation>Fond du programme</translation>
    </message>
    <message>
        <source>Dice Background</source>
        <translation>Fond des dés</translation>
    </message>
    <message>
        <source>Text Foreground</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Click on box to change the color.</source>
        <translation>Cliquez sur la case pour changer la couleur.</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Couleur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Effacer les scores</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Quintok! Rules</source>
        <translation>Quintok! Règles</translation>
    </message>
    <message>
        <source>Quintok! Values</source>
        <translation>Quintok! Barème</translation>
    </message>
    <message>
        <source>Values for Quintok! by Orlethane</source>
        <translation>Barème de Quintok! par Orlethane</translation>
    </message>
    <message>
        <source>Quintok! Credits</source>
        <translation>Quintok! Crédits</translation>
    </message>
    <message>
        <source>Quintok! Written by Orlethane</source>
        <translation>Quintok! Écrit par Orlethane</translation>
    </message>
    <message>
        <source>Program Version: </source>
        <translation>Version du programme&#xa0;: </translation>
    </message>
    <message>
        <source>Quintok! High Rollers</source>
        <translation>Quintok! Meilleurs scores</translation>
    </message>
    <message>
        <source>Quintok! Top 10 Rollers</source>
        <translation>Quintok! Les 10 meilleurs</translation>
    </message>
    <message>
        <source>Quintok! Options</source>
        <translation>Quintok! Options</translation>
    </message>
    <message>
        <source>Roll mode</source>
        <translation>Mode de lancer</translation>
    </message>
    <message>
        <source>Place %1, empty</source>
        <translation>Rang %1, vide</translation>
    </message>
    <message>
        <source>Defaults restored: dice rolled collectively, %1 players, program background %2, dice background %3, text %4. Close saves them.</source>
        <translation>Valeurs par défaut rétablies&#xa0;: dés lancés ensemble, %1 joueurs, fond du programme %2, fond des dés %3, texte %4. Fermer les enregistre.</translation>
    </message>
    <message>
        <source>Place %1, %2, %3.</source>
        <translation>Rang %1, %2, %3.</translation>
    </message>
</context>
<context>
    <name>quintok::ReviewWindow</name>
    <message>
        <source>Game Review</source>
        <translation>Analyse de la partie</translation>
    </message>
    <message>
        <source>No game has been recorded yet. The review of a game can be seen once it has ended.</source>
        <translation>Aucune partie n’a encore été enregistrée. L’analyse d’une partie est disponible une fois celle-ci terminée.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Tour %1</translation>
    </message>
    <message>
        <source>Running total</source>
        <translation>Score cumulé</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Score final attendu</translation>
    </message>
    <message>
        <source>Points given away per turn</source>
        <translation>Points perdus par tour</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Save Charts as &amp;Picture...</source>
        <translation>Enregistrer les graphiques en &amp;image…</translation>
    </message>
    <message>
        <source>Save &amp;Turns as CSV...</source>
        <translation>Enregistrer les &amp;tours en CSV…</translation>
    </message>
    <message>
        <source>scoring %1 for %2</source>
        <translation>marquer %1 pour %2</translation>
    </message>
    <message>
        <source>adding the extra five of a kind for %1</source>
        <translation>ajouter le quintuplé supplémentaire pour %1</translation>
    </message>
    <message>
        <source>closing the roller with nothing scored</source>
        <translation>fermer le lanceur sans rien marquer</translation>
    </message>
    <message>
        <source>rolling all five dice</source>
        <translation>lancer les cinq dés</translation>
    </message>
    <message>
        <source>holding %1</source>
        <translation>garder %1</translation>
    </message>
    <message>
        <source>rolling die %1</source>
        <translation>lancer le dé %1</translation>
    </message>
    <message>
        <source>rolling die %1 (a %2) again</source>
        <translation>relancer le dé %1 (un %2)</translation>
    </message>
    <message>
        <source>The expert&apos;s table for this roll mode is not ready yet, so the points given away and the luck cannot be shown for this game.</source>
        <translation>La table de l’expert pour ce mode de lancer n’est pas encore prête&#xa0;; les points perdus et la chance ne peuvent donc pas être montrés pour cette partie.</translation>
    </message>
    <message>
        <source>%1 made every decision as the expert would.</source>
        <translation>%1 a pris chaque décision comme l’expert.</translation>
    </message>
    <message>
        <source>Every decision was the expert&apos;s own.</source>
        <translation>Chaque décision était celle de l’expert.</translation>
    </message>
    <message>
        <source>scored %1 for %2</source>
        <translation>%1 marqué pour %2</translation>
    </message>
    <message>
        <source>added the extra five of a kind for %1</source>
        <translation>quintuplé supplémentaire ajouté pour %1</translation>
    </message>
    <message>
        <source>closed the roller with nothing scored</source>
        <translation>lanceur fermé sans rien marquer</translation>
    </message>
    <message>
        <source>rolled all five dice</source>
        <translation>les cinq dés lancés</translation>
    </message>
    <message>
        <source>held %1</source>
        <translation>%1 gardés</translation>
    </message>
    <message>
        <source>rolled die %1</source>
        <translation>dé %1 lancé</translation>
    </message>
    <message>
        <source>%1, turn %2</source>
        <translation>%1, tour %2</translation>
    </message>
    <message>
        <source>%1: %2; %3 was worth %4 points more.</source>
        <translation>%1&#xa0;: %2&#xa0;; %3 valait %4 points de plus.</translation>
    </message>
    <message>
        <source>%1 gave away %2 points against the best play</source>
        <translation>%1 a perdu %2 points par rapport au meilleur jeu</translation>
    </message>
    <message>
        <source>the dice gave %1 points more than an average game</source>
        <translation>les dés ont donné %1 points de plus qu’une partie moyenne</translation>
    </message>
    <message>
        <source>the dice gave %1 points less than an average game</source>
        <translation>les dés ont donné %1 points de moins qu’une partie moyenne</translation>
    </message>
    <message>
        <source>Skill: %1. Luck: %2. Expected at the start %3, final score %4.</source>
        <translation>Habileté&#xa0;: %1. Chance&#xa0;: %2. Attendu au départ&#xa0;: %3, score final&#xa0;: %4.</translation>
    </message>
    <message>
        <source>Save Charts as Picture</source>
        <translation>Enregistrer les graphiques en image</translation>
    </message>
    <message>
        <source>game-review.png</source>
        <translation>analyse-partie.png</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved in &quot;%1&quot;.</source>
        <translation>L’image n’a pas pu être enregistrée dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Save Turns as CSV</source>
        <translation>Enregistrer les tours en CSV</translation>
    </message>
    <message>
        <source>game-turns.csv</source>
        <translation>tours-partie.csv</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>The turns could not be saved in &quot;%1&quot;.</source>
        <translation>Les tours n’ont pas pu être enregistrés dans «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>quintok::ScoreCard</name>
    <message>
        <source>Score card</source>
        <translation>Feuille de score</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
</context>
<context>
    <name>quintok::SpokenColor</name>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>dark cyan</source>
        <translation>cyan foncé</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>%1, red %2, green %3, blue %4</source>
        <translation>%1, rouge %2, vert %3, bleu %4</translation>
    </message>
</context>
<context>
    <name>quintok::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Both roll modes</source>
        <translation>Les deux modes de lancer</translation>
    </message>
    <message>
        <source>All unheld dice together</source>
        <translation>Tous les dés non gardés ensemble</translation>
    </message>
    <message>
        <source>Each die on its own</source>
        <translation>Chaque dé séparément</translation>
    </message>
    <message>
        <source>People and computer</source>
        <translation>Personnes et ordinateur</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>&amp;Roll mode:</source>
        <translation>Mode de &amp;lancer&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Seats:</source>
        <translation>&amp;Places&#xa0;:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Upper bonus</source>
        <translation>Bonus du haut</translation>
    </message>
    <message>
        <source>QUINTOK</source>
        <translation>QUINTOK</translation>
    </message>
    <message>
        <source>Given away per game</source>
        <translation>Perdus par partie</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Expert&apos;s mean</source>
        <translation>Moyenne de l’expert</translation>
    </message>
    <message>
        <source>Given away</source>
        <translation>Perdus</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Scores finaux</translation>
    </message>
    <message>
        <source>Mean score per category</source>
        <translation>Score moyen par catégorie</translation>
    </message>
    <message>
        <source>Points given away, last games</source>
        <translation>Points perdus, dernières parties</translation>
    </message>
    <message>
        <source>&amp;Player shown in the charts:</source>
        <translation>&amp;Joueur montré dans les graphiques&#xa0;:</translation>
    </message>
    <message>
        <source>not weighed</source>
        <translation>non évalué</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Score final</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Partie %1</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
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
        <translation>* Quintok! se joue de un à quatre joueurs, qui jouent leurs tours à leur gré. Le joueur qui a le plus de points gagne.<byte value="xd"/>
<byte value="xd"/>
* Chaque catégorie ne se remplit qu’une fois, sauf Quintok. Si vous avez déjà fait un Quintok dans la partie, chaque Quintok de plus rapporte 100 points supplémentaires. Un deuxième (troisième, etc.) Quintok ne vous coûte pas de tour.<byte value="xd"/>
<byte value="xd"/>
* Chaque joueur a 13 tours. Fermer la fenêtre de lancer sans inscrire les dés dans une catégorie fait perdre le tour.<byte value="xd"/>
<byte value="xd"/>
* Selon l’option choisie, les dés se lancent ensemble (tous les dés non gardés à la fois) ou un par un (chaque dé séparément). En tout, ensemble ou un par un selon l’option, vous lancez trois fois.</translation>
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
        <translation>Partie HAUTE&#xa0;:<byte value="xd"/>
Les points sont la somme des dés de la valeur choisie (p. ex. AS = 4 pour 4 dés montrant chacun 1).<byte value="xd"/>
Avec 63 points ou plus dans la partie HAUTE, vous gagnez un bonus de 35 points.<byte value="xd"/>
<byte value="xd"/>
Partie BASSE&#xa0;:<byte value="xd"/>
BRELAN (CARRÉ)&#xa0;: somme de tous les dés si 3 (4) dés sont identiques<byte value="xd"/>
PETITE (GRANDE) SUITE&#xa0;: 30 (40) points pour 4 (5) dés qui se suivent<byte value="xd"/>
FULL&#xa0;: 25 points pour 3 dés identiques et 2 dés identiques (p. ex. 4, 4, 4, 2, 2)<byte value="xd"/>
QUINTOK!&#xa0;: 50 points pour 5 dés identiques (chaque Quintok! de plus vaut 100 points)<byte value="xd"/>
CHANCE&#xa0;: aucune condition - somme de tous les dés</translation>
    </message>
    <message>
        <source>by Orlethane</source>
        <translation>par Orlethane</translation>
    </message>
    <message>
        <source>Player %1. %2. Upper subtotal %3, %4. Lower subtotal %5. Total %6. %7.</source>
        <translation>Joueur %1. %2. Total haut %3, %4. Total bas %5. Total %6. %7.</translation>
    </message>
    <message>
        <source>No category open</source>
        <translation>Aucune catégorie libre</translation>
    </message>
    <message>
        <source>Open: </source>
        <translation>Libres&#xa0;: </translation>
    </message>
    <message>
        <source>bonus won</source>
        <translation>bonus gagné</translation>
    </message>
    <message>
        <source>ONES</source>
        <translation>AS</translation>
    </message>
    <message>
        <source>TWOS</source>
        <translation>DEUX</translation>
    </message>
    <message>
        <source>THREES</source>
        <translation>TROIS</translation>
    </message>
    <message>
        <source>FOURS</source>
        <translation>QUATRE</translation>
    </message>
    <message>
        <source>FIVES</source>
        <translation>CINQ</translation>
    </message>
    <message>
        <source>SIXES</source>
        <translation>SIX</translation>
    </message>
    <message>
        <source>SMALL STRAIGHT</source>
        <translation>PETITE SUITE</translation>
    </message>
    <message>
        <source>LARGE STRAIGHT</source>
        <translation>GRANDE SUITE</translation>
    </message>
    <message>
        <source>FULL HOUSE</source>
        <translation>FULL</translation>
    </message>
    <message>
        <source>3 OF A KIND</source>
        <translation>BRELAN</translation>
    </message>
    <message>
        <source>4 OF A KIND</source>
        <translation>CARRÉ</translation>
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
        <translation>Veuillez choisir une catégorie valide.</translation>
    </message>
    <message>
        <source>You have already had one Quintok, thus you cannot take a zero for a quintok.  Please select another category.</source>
        <translation>Vous avez déjà fait un Quintok, vous ne pouvez donc pas inscrire zéro en Quintok. Veuillez choisir une autre catégorie.</translation>
    </message>
    <message>
        <source>Roll Unheld Dice (%1)</source>
        <translation>Lancer les dés libres (%1)</translation>
    </message>
    <message>
        <source>Roll? (%1)</source>
        <translation>Lancer (%1)</translation>
    </message>
    <message>
        <source>No Rolls</source>
        <translation>Épuisé</translation>
    </message>
    <message>
        <source>%1. Player %2 — %3</source>
        <translation>%1. Joueur %2 — %3</translation>
    </message>
    <message>
        <source>This action will permanently delete the scores saved.  Continue?</source>
        <translation>Les scores enregistrés seront définitivement effacés. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>Congratulations!  Your score, Player %1, is high enough to score in the Top 10.  Please enter your name.<byte value="xd"/>
(15 Characters Maximum)</source>
        <translation>Félicitations, joueur %1&#xa0;! Votre score entre dans le Top 10. Veuillez saisir votre nom.<byte value="xd"/>
(15 caractères au plus)</translation>
    </message>
    <message>
        <source>Quintok could not save &quot;%1&quot;: %2. Your earlier file is unchanged.</source>
        <translation>Quintok n’a pas pu enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2. Votre fichier précédent reste intact.</translation>
    </message>
    <message>
        <source>Quintok cannot use its program folder &quot;%1&quot;: %2.</source>
        <translation>Quintok ne peut pas utiliser le dossier du programme «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Quintok could not read &quot;%1&quot;: %2. The game goes on with its default values and leaves the file as it is.</source>
        <translation>Quintok n’a pas pu lire «&#xa0;%1&#xa0;»&#xa0;: %2. Le jeu continue avec ses valeurs par défaut et laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>its name is not valid in this system&apos;s encoding, so the game keeps its files in &quot;%1&quot;</source>
        <translation>son nom n’est pas valide dans l’encodage de ce système, le jeu range donc ses fichiers dans «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is not a regular file</source>
        <translation>son fichier de verrou «&#xa0;%1&#xa0;» n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is not a lock file of Quintok</source>
        <translation>son fichier de verrou «&#xa0;%1&#xa0;» n’est pas un verrou de Quintok</translation>
    </message>
    <message>
        <source>it is a link that another account made in a folder other accounts can write</source>
        <translation>c’est un lien créé par un autre compte dans un dossier où d’autres comptes peuvent écrire</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot;, left by a copy of Quintok that has ended, cannot be removed (%2)</source>
        <translation>son fichier de verrou «&#xa0;%1&#xa0;», laissé par une copie de Quintok terminée, ne peut pas être supprimé (%2)</translation>
    </message>
    <message>
        <source>another copy of Quintok kept the file locked (its lock file is &quot;%1&quot;)</source>
        <translation>une autre copie de Quintok gardait le fichier verrouillé (son fichier de verrou est «&#xa0;%1&#xa0;»)</translation>
    </message>
    <message>
        <source>too many damaged copies are kept beside it</source>
        <translation>trop de copies endommagées sont déjà gardées à côté</translation>
    </message>
    <message>
        <source>the file cannot be read (%1) and is left as it is</source>
        <translation>le fichier ne peut pas être lu (%1) et reste tel quel</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>its damaged copy could not be kept (%1)</source>
        <translation>sa copie endommagée n’a pas pu être gardée (%1)</translation>
    </message>
    <message>
        <source>Up arrow reads the score card; F2 says where you stand.</source>
        <translation>Flèche haut lit la feuille de score&#xa0;; F2 indique où vous en êtes.</translation>
    </message>
    <message>
        <source>Roll the dice before you submit them to a category.</source>
        <translation>Lancez les dés avant de les inscrire dans une catégorie.</translation>
    </message>
    <message>
        <source>End this turn with nothing scored? Closing the Dice Roller costs the turn; to keep it, answer No, roll the dice and submit them to a category.</source>
        <translation>Finir ce tour sans rien marquer&#xa0;? Fermer la fenêtre de lancer coûte le tour&#xa0;; pour le garder, répondez Non, lancez les dés et inscrivez-les dans une catégorie.</translation>
    </message>
    <message>
        <source>Quintok 2 -- Orlethane</source>
        <translation>Quintok 2 -- Orlethane</translation>
    </message>
    <message>
        <source>quintok needs a graphical display: start it from a desktop session, or with DISPLAY or WAYLAND_DISPLAY naming one
</source>
        <translation>quintok a besoin d’un affichage graphique&#xa0;: lancez-le depuis une session de bureau, ou nommez-en un avec DISPLAY ou WAYLAND_DISPLAY
</translation>
    </message>
    <message>
        <source>quintok cannot open its window in this Wayland session: Qt&apos;s Wayland support is missing (on Debian, install the package qt6-wayland)
</source>
        <translation>quintok ne peut pas ouvrir sa fenêtre dans cette session Wayland&#xa0;: la prise en charge de Wayland par Qt manque (sous Debian, installez le paquet qt6-wayland)
</translation>
    </message>
    <message>
        <source>A dice game for one to four players sharing one computer.</source>
        <translation>Un jeu de dés pour un à quatre joueurs sur un même ordinateur.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Keys: R rolls, 1 to 5 hold or release a die, a letter types a category, found by any word of its name (K: 3 OF A KIND, then Down: the next), F2 says where you stand, F3 lists the best categories for the dice.</source>
        <translation>Touches&#xa0;: R lance, 1 à 5 gardent ou libèrent un dé, une lettre commence une catégorie, trouvée par n’importe quel mot de son nom (SU&#xa0;: PETITE SUITE, puis Flèche bas&#xa0;: GRANDE SUITE), F2 indique où vous en êtes, F3 donne les meilleures catégories pour ces dés.</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 roll a die, a letter types a category, found by any word of its name (K: 3 OF A KIND, then Down: the next), F2 says where you stand, F3 lists the best categories for the dice.</source>
        <translation>Touches&#xa0;: 1 à 5 lancent un dé, une lettre commence une catégorie, trouvée par n’importe quel mot de son nom (SU&#xa0;: PETITE SUITE, puis Flèche bas&#xa0;: GRANDE SUITE), F2 indique où vous en êtes, F3 donne les meilleures catégories pour ces dés.</translation>
    </message>
    <message>
        <source>Another copy of Quintok has kept &quot;%1&quot; locked for a while (its lock file is &quot;%2&quot;). Retry to wait for it again, or Cancel to leave the file unsaved.</source>
        <translation>Une autre copie de Quintok verrouille «&#xa0;%1&#xa0;» depuis un moment (son fichier de verrou est «&#xa0;%2&#xa0;»). Réessayer pour attendre encore, ou Annuler pour laisser le fichier non enregistré.</translation>
    </message>
    <message>
        <source>it is held by another account&apos;s file &quot;%1&quot;, which no running copy of Quintok holds; the game leaves another account&apos;s files alone</source>
        <translation>il est verrouillé par «&#xa0;%1&#xa0;», un fichier d’un autre compte qu’aucune copie de Quintok en cours ne détient&#xa0;; le jeu ne touche pas aux fichiers des autres comptes</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be made (%2)</source>
        <translation>son dossier «&#xa0;%1&#xa0;» ne peut pas être créé (%2)</translation>
    </message>
    <message>
        <source>Quintok could not save &quot;%1&quot;: %2.</source>
        <translation>Quintok n’a pas pu enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Quintok cannot make the folder for your files &quot;%1&quot; (%2). The top ten and the options cannot be saved until it can be made.</source>
        <translation>Quintok ne peut pas créer le dossier de vos fichiers «&#xa0;%1&#xa0;» (%2). Les meilleurs scores et les options ne pourront pas être enregistrés tant qu’il ne pourra pas être créé.</translation>
    </message>
    <message>
        <source>no home folder is known (HOME is not set and the account has none), so the top ten and the options cannot be saved</source>
        <translation>aucun dossier personnel n’est connu (HOME n’est pas défini et le compte n’en a pas), les meilleurs scores et les options ne peuvent donc pas être enregistrés</translation>
    </message>
    <message>
        <source>%1. %2 — %3</source>
        <translation>%1. %2 — %3</translation>
    </message>
    <message numerus="yes">
        <source>%n short of the bonus</source>
        <translation>
            <numerusform>encore %n pour le bonus</numerusform>
            <numerusform>encore %n pour le bonus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n turn left</source>
        <translation>
            <numerusform>%n tour restant</numerusform>
            <numerusform>%n tours restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n turns left</source>
        <translation>
            <numerusform>%n tour restant</numerusform>
            <numerusform>%n tours restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n roll left</source>
        <translation>
            <numerusform>%n lancer restant</numerusform>
            <numerusform>%n lancers restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rolls left</source>
        <translation>
            <numerusform>%n lancer restant</numerusform>
            <numerusform>%n lancers restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>another copy of Quintok is playing the game kept there (its lock file is &quot;%1&quot;)</source>
        <translation>une autre copie de Quintok joue la partie qui y est conservée (son fichier de verrou est «&#xa0;%1&#xa0;»)</translation>
    </message>
    <message>
        <source>the file belongs to another account and is left as it is</source>
        <translation>le fichier appartient à un autre compte et reste tel quel</translation>
    </message>
    <message>
        <source>The unfinished game in &quot;%1&quot; could not be read whole. It is kept as &quot;%2&quot;, and a new game begins.</source>
        <translation>La partie inachevée de «&#xa0;%1&#xa0;» n’a pas pu être lue en entier. Elle est conservée sous «&#xa0;%2&#xa0;», et une nouvelle partie commence.</translation>
    </message>
    <message>
        <source>Quintok cannot keep the game in progress in &quot;%1&quot;: %2. You can play on, but should Quintok end before the game does, the game cannot be continued.</source>
        <translation>Quintok ne peut pas conserver la partie en cours dans «&#xa0;%1&#xa0;»&#xa0;: %2. Vous pouvez continuer à jouer, mais si Quintok se ferme avant la fin de la partie, elle ne pourra pas être reprise.</translation>
    </message>
    <message>
        <source>Continue the unfinished game?</source>
        <translation>Reprendre la partie inachevée&#xa0;?</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Computer, Expert</source>
        <translation>Ordinateur, expert</translation>
    </message>
    <message>
        <source>Computer, Casual</source>
        <translation>Ordinateur, amateur</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>%1 (computer)</source>
        <translation>%1 (ordinateur)</translation>
    </message>
    <message>
        <source>%1. %2. Upper subtotal %3, %4. Lower subtotal %5. Total %6. %7.</source>
        <translation>%1. %2. Total haut %3, %4. Total bas %5. Total %6. %7.</translation>
    </message>
    <message>
        <source>Congratulations!  Your score, %1, is high enough to score in the Top 10.  Please enter your name.<byte value="xd"/>
(15 Characters Maximum)</source>
        <translation>Félicitations, %1&#xa0;! Votre score entre dans le Top 10. Veuillez saisir votre nom.<byte value="xd"/>
(15 caractères au plus)</translation>
    </message>
    <message>
        <source>it was damaged (%1); it is kept as &quot;%2&quot; and a new history has begun</source>
        <translation>il était endommagé (%1)&#xa0;; il est conservé sous «&#xa0;%2&#xa0;» et un nouvel historique a commencé</translation>
    </message>
    <message>
        <source>Quintok&apos;s history of games &quot;%1&quot;: %2.</source>
        <translation>L’historique des parties de Quintok «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Quintok could not record the game in its history &quot;%1&quot;: %2. The game itself is not affected.</source>
        <translation>Quintok n’a pas pu enregistrer la partie dans son historique «&#xa0;%1&#xa0;»&#xa0;: %2. La partie elle-même n’est pas touchée.</translation>
    </message>
</context>
</TS>
