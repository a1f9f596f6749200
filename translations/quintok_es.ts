<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>quintok::ChartParts</name>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>The same numbers, cell by cell</source>
        <translation>Los mismos números, celda a celda</translation>
    </message>
    <message>
        <source>%1, as a table</source>
        <translation>%1, como tabla</translation>
    </message>
</context>
<context>
    <name>quintok::ColorBox</name>
    <message>
        <source>%1. Space or Enter opens the colour picker.</source>
        <translation>%1. Espacio o Intro abre el selector de color.</translation>
    </message>
</context>
<context>
    <name>quintok::DiePicture</name>
    <message>
        <source>Die %1</source>
        <translation>Dado %1</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Dado</translation>
    </message>
    <message>
        <source>not rolled</source>
        <translation>sin tirar</translation>
    </message>
</context>
<context>
    <name>quintok::FrmMain</name>
    <message>
        <source>UPPER Section</source>
        <translation>Parte SUPERIOR</translation>
    </message>
    <message>
        <source>ONES</source>
        <translation>UNOS</translation>
    </message>
    <message>
        <source>TWOS</source>
        <translation>DOSES</translation>
    </message>
    <message>
        <source>THREES</source>
        <translation>TRESES</translation>
    </message>
    <message>
        <source>FOURS</source>
        <translation>CUATROS</translation>
    </message>
    <message>
        <source>FIVES</source>
        <translation>CINCOS</translation>
    </message>
    <message>
        <source>SIXES</source>
        <translation>SEISES</translation>
    </message>
    <message>
        <source>TURNS LEFT</source>
        <translation>TURNOS RESTANTES</translation>
    </message>
    <message>
        <source>UPPER SUBTOTAL</source>
        <translation>SUMA SUPERIOR</translation>
    </message>
    <message>
        <source>LOWER SUBTOTAL</source>
        <translation>SUMA INFERIOR</translation>
    </message>
    <message>
        <source>TOTAL SCORE</source>
        <translation>PUNTOS TOTALES</translation>
    </message>
    <message>
        <source>LOWER Section</source>
        <translation>Parte INFERIOR</translation>
    </message>
    <message>
        <source>SMALL STRAIGHT</source>
        <translation>ESCALERA MENOR</translation>
    </message>
    <message>
        <source>LARGE STRAIGHT</source>
        <translation>ESCALERA MAYOR</translation>
    </message>
    <message>
        <source>FULL HOUSE</source>
        <translation>FULL</translation>
    </message>
    <message>
        <source>3 OF A KIND</source>
        <translation>TRÍO</translation>
    </message>
    <message>
        <source>4 OF A KIND</source>
        <translation>PÓKER</translation>
    </message>
    <message>
        <source>QUINTOK!</source>
        <translation>QUINTOK!</translation>
    </message>
    <message>
        <source>CHANCE</source>
        <translation>SUERTE</translation>
    </message>
    <message>
        <source>Quintok! Score Table -- Orlethane</source>
        <translation>Quintok! Tabla de puntos -- Orlethane</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Mejores puntuaciones</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>&amp;Valores</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de Quintok</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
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
        <translation>turno perdido, nada anotado</translation>
    </message>
    <message>
        <source>%1 Roll</source>
        <translation>%1 tira</translation>
    </message>
    <message>
        <source>Player %1: %2. Total %3.</source>
        <translation>Jugador %1: %2. Total %3.</translation>
    </message>
    <message>
        <source>Total %1, %2.</source>
        <translation>Total %1, %2.</translation>
    </message>
    <message>
        <source>Player %1 plays next.</source>
        <translation>Después juega el jugador %1.</translation>
    </message>
    <message>
        <source>Player %1: %2. Total %3. Game over.</source>
        <translation>Jugador %1: %2. Total %3. Fin de la partida.</translation>
    </message>
    <message>
        <source>no dice rolled, turn kept</source>
        <translation>ningún dado lanzado, turno conservado</translation>
    </message>
    <message>
        <source>Player %1: %2</source>
        <translation>Jugador %1: %2</translation>
    </message>
    <message>
        <source>Upper bonus: %1.</source>
        <translation>Bonificación superior: %1.</translation>
    </message>
    <message>
        <source>Total %1. Game over.</source>
        <translation>Total %1. Fin de la partida.</translation>
    </message>
    <message>
        <source>&amp;Players...</source>
        <translation>&amp;Jugadores...</translation>
    </message>
    <message>
        <source>%1 plays next.</source>
        <translation>Después juega %1.</translation>
    </message>
    <message>
        <source>%1: %2. Total %3. Game over.</source>
        <translation>%1: %2. Total %3. Fin de la partida.</translation>
    </message>
    <message>
        <source>%1: %2. Total %3.</source>
        <translation>%1: %2. Total %3.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Game Review</source>
        <translation>Análisis de la &amp;partida</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Estadísticas</translation>
    </message>
</context>
<context>
    <name>quintok::FrmPlayers</name>
    <message>
        <source>Quintok! Players</source>
        <translation>Quintok! Jugadores</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Played by</source>
        <translation>Juega</translation>
    </message>
    <message>
        <source>Player &amp;%1</source>
        <translation>Jugador &amp;%1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Player %1, name</source>
        <translation>Jugador %1, nombre</translation>
    </message>
    <message>
        <source>Up to %1 characters; empty: &quot;Player %2&quot;.</source>
        <translation>Hasta %1 caracteres; vacío: «Jugador %2».</translation>
    </message>
    <message>
        <source>Player %1, played by</source>
        <translation>Jugador %1, juega</translation>
    </message>
    <message>
        <source>Computer&apos;s &amp;pace</source>
        <translation>&amp;Ritmo del ordenador</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Changes apply to the next game. Only the seats of the number of players take part.</source>
        <translation>Los cambios se aplican a la próxima partida. Solo juegan los puestos que indica el número de jugadores.</translation>
    </message>
</context>
<context>
    <name>quintok::FrmRoller</name>
    <message>
        <source>Hold</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Hold die %1</source>
        <translation>Fijar el dado %1</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Submit to Category</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>Quintok! - Dice Roller for Player %1</source>
        <translation>Quintok! - Tirada del jugador %1</translation>
    </message>
    <message>
        <source>Hold die %1, showing %2</source>
        <translation>Fijar el dado %1, que muestra %2</translation>
    </message>
    <message>
        <source>Roll die %1, %2</source>
        <translation>Tirar el dado %1, %2</translation>
    </message>
    <message>
        <source>%1 on die %2</source>
        <translation>%1 en el dado %2</translation>
    </message>
    <message>
        <source>none rolled</source>
        <translation>ninguno tirado</translation>
    </message>
    <message>
        <source>the rest not rolled</source>
        <translation>el resto sin tirar</translation>
    </message>
    <message>
        <source>Dice: %1. %2.</source>
        <translation>Dados: %1. %2.</translation>
    </message>
    <message>
        <source>No rolls left</source>
        <translation>No quedan tiradas</translation>
    </message>
    <message>
        <source>Die %1 rolled %2, %3. Dice: %4.</source>
        <translation>El dado %1 muestra %2, %3. Dados: %4.</translation>
    </message>
    <message>
        <source>no rolls left</source>
        <translation>no quedan tiradas</translation>
    </message>
    <message>
        <source>Dice sorted: %1.</source>
        <translation>Dados ordenados: %1.</translation>
    </message>
    <message>
        <source>No rolls left.</source>
        <translation>No quedan tiradas.</translation>
    </message>
    <message>
        <source>%1 die %2.</source>
        <translation>%1: dado %2.</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Fijado</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Liberado</translation>
    </message>
    <message>
        <source>Die %1 has no rolls left.</source>
        <translation>Al dado %1 no le quedan tiradas.</translation>
    </message>
    <message>
        <source>Dice, Player %1</source>
        <translation>Dados, jugador %1</translation>
    </message>
    <message>
        <source>%1 held</source>
        <translation>%1 fijado</translation>
    </message>
    <message>
        <source>%1, no open category</source>
        <translation>%1, ninguna categoría libre</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No dice rolled yet.</source>
        <translation>Aún no se ha lanzado ningún dado.</translation>
    </message>
    <message>
        <source>%1 is already scored.</source>
        <translation>%1 ya está anotado.</translation>
    </message>
    <message>
        <source>No category typed.</source>
        <translation>No se ha escrito ninguna categoría.</translation>
    </message>
    <message>
        <source>No category is named &quot;%1&quot;.</source>
        <translation>Ninguna categoría se llama «%1».</translation>
    </message>
    <message>
        <source>Open: %1.</source>
        <translation>Libres: %1.</translation>
    </message>
    <message>
        <source>Category empty.</source>
        <translation>Categoría vacía.</translation>
    </message>
    <message>
        <source>Held die %1, a %2.</source>
        <translation>Dado %1 fijado, un %2.</translation>
    </message>
    <message>
        <source>Released die %1, a %2.</source>
        <translation>Dado %1 liberado, un %2.</translation>
    </message>
    <message>
        <source>Dice: %1.</source>
        <translation>Dados: %1.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>The expert&apos;s best move for these dice. Key: F1.</source>
        <translation>La mejor jugada del experto para estos dados. Tecla: F1.</translation>
    </message>
    <message>
        <source>The expert is still working out its tables: %1% done. Ask again when they are ready.</source>
        <translation>El experto aún está calculando sus tablas: %1 % hecho. Vuelve a preguntar cuando estén listas.</translation>
    </message>
    <message>
        <source>Roll all five dice.</source>
        <translation>Tirar los cinco dados.</translation>
    </message>
    <message>
        <source>Hold %1.</source>
        <translation>Fijar %1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Roll die %1.</source>
        <translation>Tirar el dado %1.</translation>
    </message>
    <message>
        <source>Score %1 for %2.</source>
        <translation>Anotar %1 por %2.</translation>
    </message>
    <message>
        <source>Score %1 for %2. It costs no turn.</source>
        <translation>Anotar %1 por %2. No cuesta ningún turno.</translation>
    </message>
    <message>
        <source>Close the roller without scoring: no open category is worth these dice.</source>
        <translation>Cerrar la tirada sin anotar: ninguna categoría abierta vale estos dados.</translation>
    </message>
    <message>
        <source>just as good.</source>
        <translation>igual de bueno.</translation>
    </message>
    <message>
        <source>%1 points less.</source>
        <translation>%1 puntos menos.</translation>
    </message>
    <message>
        <source>Rolling all five dice: %1</source>
        <translation>Tirar los cinco dados: %1</translation>
    </message>
    <message>
        <source>Holding %1: %2</source>
        <translation>Fijar %1: %2</translation>
    </message>
    <message>
        <source>Rolling die %1: %2</source>
        <translation>Tirar el dado %1: %2</translation>
    </message>
    <message>
        <source>Scoring %1 for %2: %3</source>
        <translation>Anotar %1 por %2: %3</translation>
    </message>
    <message>
        <source>Closing the roller without scoring: %1</source>
        <translation>Cerrar la tirada sin anotar: %1</translation>
    </message>
    <message>
        <source>F1 gives a hint.</source>
        <translation>F1 da una pista.</translation>
    </message>
    <message>
        <source>Quintok! - Dice Roller for %1</source>
        <translation>Quintok! - Tirada de %1</translation>
    </message>
    <message>
        <source>Dice, %1</source>
        <translation>Dados, %1</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <translation>Ordenador: %1</translation>
    </message>
    <message>
        <source>Waiting for the expert&apos;s tables: %1% done.</source>
        <translation>Esperando las tablas del experto: %1 % hecho.</translation>
    </message>
    <message>
        <source>holds nothing.</source>
        <translation>no guarda nada.</translation>
    </message>
    <message>
        <source>holds %1.</source>
        <translation>guarda %1.</translation>
    </message>
    <message>
        <source>closes the Dice Roller without scoring: no open category is worth these dice.</source>
        <translation>cierra la tirada sin anotar: ninguna categoría abierta vale estos dados.</translation>
    </message>
</context>
<context>
    <name>quintok::InfoWindow</name>
    <message>
        <source>Rules for Quintok! by Orlethane</source>
        <translation>Reglas de Quintok! por Orlethane</translation>
    </message>
    <message>
        <source>Three dice on a table under a night sky</source>
        <translation>Tres dados sobre una mesa bajo un cielo nocturno</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>Web Sites:</source>
        <translation>Sitios web:</translation>
    </message>
    <message>
        <source>Program Version:</source>
        <translation>Versión del programa:</translation>
    </message>
    <message>
        <source>You must restart the program for changes to take effect.</source>
        <translation>Reinicia el programa para que los cambios surtan efecto.</translation>
    </message>
    <message>
        <source>Roll Dice Collectively</source>
        <translation>Tirar los dados juntos</translation>
    </message>
    <message>
        <source>Roll Dice Individually</source>
        <translation>Tirar los dados uno a uno</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Número de jugadores</translation>
    </message>
    <message>
        <source>Program Background</source>
        <translation>Fondo del programa</translation>
    </message>
    <message>
        <source>Dice Background</source>
        <translation>Fondo de los dados</translation>
    </message>
    <message>
        <source>Text Foreground</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Click on box to change the color.</source>
        <translation>Haz clic en el recuadro para cambiar el color.</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Color: %1</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Borrar puntuaciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Quintok! Rules</source>
        <translation>Quintok! Reglas</translation>
    </message>
    <message>
        <source>Quintok! Values</source>
        <translation>Quintok! Valores</translation>
    </message>
    <message>
        <source>Values for Quintok! by Orlethane</source>
        <translation>Valores de Quintok! por Orlethane</translation>
    </message>
    <message>
        <source>Quintok! Credits</source>
        <translation>Quintok! Créditos</translation>
    </message>
    <message>
        <source>Quintok! Written by Orlethane</source>
        <translation>Quintok! Escrito por Orlethane</translation>
    </message>
    <message>
        <source>Program Version: </source>
        <translation>Versión del programa: </translation>
    </message>
    <message>
        <source>Quintok! High Rollers</source>
        <translation>Quintok! Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Quintok! Top 10 Rollers</source>
        <translation>Quintok! Los 10 mejores</translation>
    </message>
    <message>
        <source>Quintok! Options</source>
        <translation>Quintok! Opciones</translation>
    </message>
    <message>
        <source>Roll mode</source>
        <translation>Modo de tirada</translation>
    </message>
    <message>
        <source>Place %1, empty</source>
        <translation>Puesto %1, vacío</translation>
    </message>
    <message>
        <source>Defaults restored: dice rolled collectively, %1 players, program background %2, dice background %3, text %4. Close saves them.</source>
        <translation>Valores predeterminados restablecidos: dados tirados juntos, %1 jugadores, fondo del programa %2, fondo de los dados %3, texto %4. Cerrar los guarda.</translation>
    </message>
    <message>
        <source>Place %1, %2, %3.</source>
        <translation>Puesto %1, %2, %3.</translation>
    </message>
</context>
<context>
    <name>quintok::ReviewWindow</name>
    <message>
        <source>Game Review</source>
        <translation>Análisis de la partida</translation>
    </message>
    <message>
        <source>No game has been recorded yet. The review of a game can be seen once it has ended.</source>
        <translation>Todavía no se ha registrado ninguna partida. El análisis de una partida puede verse cuando termina.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Turno %1</translation>
    </message>
    <message>
        <source>Running total</source>
        <translation>Puntuación acumulada</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Puntuación final esperada</translation>
    </message>
    <message>
        <source>Points given away per turn</source>
        <translation>Puntos perdidos por turno</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Save Charts as &amp;Picture...</source>
        <translation>Guardar los gráficos como &amp;imagen…</translation>
    </message>
    <message>
        <source>Save &amp;Turns as CSV...</source>
        <translation>Guardar los &amp;turnos como CSV…</translation>
    </message>
    <message>
        <source>scoring %1 for %2</source>
        <translation>anotar %1 por %2</translation>
    </message>
    <message>
        <source>adding the extra five of a kind for %1</source>
        <translation>sumar el quíntuple adicional por %1</translation>
    </message>
    <message>
        <source>closing the roller with nothing scored</source>
        <translation>cerrar el cubilete sin anotar nada</translation>
    </message>
    <message>
        <source>rolling all five dice</source>
        <translation>tirar los cinco dados</translation>
    </message>
    <message>
        <source>holding %1</source>
        <translation>guardar %1</translation>
    </message>
    <message>
        <source>rolling die %1</source>
        <translation>tirar el dado %1</translation>
    </message>
    <message>
        <source>rolling die %1 (a %2) again</source>
        <translation>volver a tirar el dado %1 (un %2)</translation>
    </message>
    <message>
        <source>The expert&apos;s table for this roll mode is not ready yet, so the points given away and the luck cannot be shown for this game.</source>
        <translation>La tabla del experto para este modo de tirada aún no está lista, así que no se pueden mostrar los puntos perdidos ni la suerte de esta partida.</translation>
    </message>
    <message>
        <source>%1 made every decision as the expert would.</source>
        <translation>%1 tomó cada decisión como lo haría el experto.</translation>
    </message>
    <message>
        <source>Every decision was the expert&apos;s own.</source>
        <translation>Cada decisión fue la del experto.</translation>
    </message>
    <message>
        <source>scored %1 for %2</source>
        <translation>anotó %1 por %2</translation>
    </message>
    <message>
        <source>added the extra five of a kind for %1</source>
        <translation>sumó el quíntuple adicional por %1</translation>
    </message>
    <message>
        <source>closed the roller with nothing scored</source>
        <translation>cerró el cubilete sin anotar nada</translation>
    </message>
    <message>
        <source>rolled all five dice</source>
        <translation>tiró los cinco dados</translation>
    </message>
    <message>
        <source>held %1</source>
        <translation>guardó %1</translation>
    </message>
    <message>
        <source>rolled die %1</source>
        <translation>tiró el dado %1</translation>
    </message>
    <message>
        <source>%1, turn %2</source>
        <translation>%1, turno %2</translation>
    </message>
    <message>
        <source>%1: %2; %3 was worth %4 points more.</source>
        <translation>%1: %2; %3 valía %4 puntos más.</translation>
    </message>
    <message>
        <source>%1 gave away %2 points against the best play</source>
        <translation>%1 perdió %2 puntos frente al mejor juego</translation>
    </message>
    <message>
        <source>the dice gave %1 points more than an average game</source>
        <translation>los dados dieron %1 puntos más que una partida media</translation>
    </message>
    <message>
        <source>the dice gave %1 points less than an average game</source>
        <translation>los dados dieron %1 puntos menos que una partida media</translation>
    </message>
    <message>
        <source>Skill: %1. Luck: %2. Expected at the start %3, final score %4.</source>
        <translation>Habilidad: %1. Suerte: %2. Esperado al principio %3, puntuación final %4.</translation>
    </message>
    <message>
        <source>Save Charts as Picture</source>
        <translation>Guardar los gráficos como imagen</translation>
    </message>
    <message>
        <source>game-review.png</source>
        <translation>analisis-partida.png</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved in &quot;%1&quot;.</source>
        <translation>No se pudo guardar la imagen en «%1».</translation>
    </message>
    <message>
        <source>Save Turns as CSV</source>
        <translation>Guardar los turnos como CSV</translation>
    </message>
    <message>
        <source>game-turns.csv</source>
        <translation>turnos-partida.csv</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>The turns could not be saved in &quot;%1&quot;.</source>
        <translation>No se pudieron guardar los turnos en «%1».</translation>
    </message>
</context>
<context>
    <name>quintok::ScoreCard</name>
    <message>
        <source>Score card</source>
        <translation>Hoja de puntos</translation>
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
        <translation>negro</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde oscuro</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>dark cyan</source>
        <translation>cian oscuro</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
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
        <translation>%1, rojo %2, verde %3, azul %4</translation>
    </message>
</context>
<context>
    <name>quintok::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Both roll modes</source>
        <translation>Ambos modos de tirada</translation>
    </message>
    <message>
        <source>All unheld dice together</source>
        <translation>Todos los dados no guardados a la vez</translation>
    </message>
    <message>
        <source>Each die on its own</source>
        <translation>Cada dado por separado</translation>
    </message>
    <message>
        <source>People and computer</source>
        <translation>Personas y ordenador</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>&amp;Roll mode:</source>
        <translation>Modo de &amp;tirada:</translation>
    </message>
    <message>
        <source>&amp;Seats:</source>
        <translation>&amp;Puestos:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Upper bonus</source>
        <translation>Bono superior</translation>
    </message>
    <message>
        <source>QUINTOK</source>
        <translation>QUINTOK</translation>
    </message>
    <message>
        <source>Given away per game</source>
        <translation>Perdidos por partida</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Expert&apos;s mean</source>
        <translation>Media del experto</translation>
    </message>
    <message>
        <source>Given away</source>
        <translation>Perdidos</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Puntuaciones finales</translation>
    </message>
    <message>
        <source>Mean score per category</source>
        <translation>Puntuación media por categoría</translation>
    </message>
    <message>
        <source>Points given away, last games</source>
        <translation>Puntos perdidos, últimas partidas</translation>
    </message>
    <message>
        <source>&amp;Player shown in the charts:</source>
        <translation>&amp;Jugador mostrado en los gráficos:</translation>
    </message>
    <message>
        <source>not weighed</source>
        <translation>sin evaluar</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Puntuación final</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Partida %1</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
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
        <translation>* Quintok! es un juego para uno a cuatro jugadores, que se turnan a su criterio. Gana el jugador con más puntos.<byte value="xd"/>
<byte value="xd"/>
* Cada categoría se anota una sola vez, salvo Quintok. Si ya has sacado un Quintok en la partida, cada Quintok más suma 100 puntos adicionales. Un segundo (tercero, etc.) Quintok no te cuesta turno.<byte value="xd"/>
<byte value="xd"/>
* Cada jugador tiene 13 turnos. Cerrar la tirada sin anotar los dados en una categoría hace perder el turno.<byte value="xd"/>
<byte value="xd"/>
* Según la opción elegida, los dados se tiran juntos (todos los dados no fijados a la vez) o por separado (cada dado por su cuenta). En total, juntos o por separado según la opción, se tira tres veces.</translation>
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
        <translation>Parte SUPERIOR:<byte value="xd"/>
Los puntos son la suma de los dados del valor elegido (p. ej. UNOS = 4 con 4 dados que muestran un 1).<byte value="xd"/>
Con 63 puntos o más en la parte SUPERIOR se gana una bonificación de 35 puntos.<byte value="xd"/>
<byte value="xd"/>
Parte INFERIOR:<byte value="xd"/>
TRÍO (PÓKER): suma de todos los dados si 3 (4) dados son iguales<byte value="xd"/>
ESCALERA MENOR (MAYOR): 30 (40) puntos por 4 (5) dados seguidos<byte value="xd"/>
FULL: 25 puntos por 3 dados iguales y otros 2 iguales (p. ej. 4, 4, 4, 2, 2)<byte value="xd"/>
QUINTOK!: 50 puntos por 5 dados iguales (cada Quintok! más vale 100 puntos)<byte value="xd"/>
SUERTE: sin condiciones - suma de todos los dados</translation>
    </message>
    <message>
        <source>by Orlethane</source>
        <translation>por Orlethane</translation>
    </message>
    <message>
        <source>Player %1. %2. Upper subtotal %3, %4. Lower subtotal %5. Total %6. %7.</source>
        <translation>Jugador %1. %2. Suma superior %3, %4. Suma inferior %5. Total %6. %7.</translation>
    </message>
    <message>
        <source>No category open</source>
        <translation>Ninguna categoría libre</translation>
    </message>
    <message>
        <source>Open: </source>
        <translation>Libres: </translation>
    </message>
    <message>
        <source>bonus won</source>
        <translation>bonificación conseguida</translation>
    </message>
    <message>
        <source>ONES</source>
        <translation>UNOS</translation>
    </message>
    <message>
        <source>TWOS</source>
        <translation>DOSES</translation>
    </message>
    <message>
        <source>THREES</source>
        <translation>TRESES</translation>
    </message>
    <message>
        <source>FOURS</source>
        <translation>CUATROS</translation>
    </message>
    <message>
        <source>FIVES</source>
        <translation>CINCOS</translation>
    </message>
    <message>
        <source>SIXES</source>
        <translation>SEISES</translation>
    </message>
    <message>
        <source>SMALL STRAIGHT</source>
        <translation>ESCALERA MENOR</translation>
    </message>
    <message>
        <source>LARGE STRAIGHT</source>
        <translation>ESCALERA MAYOR</translation>
    </message>
    <message>
        <source>FULL HOUSE</source>
        <translation>FULL</translation>
    </message>
    <message>
        <source>3 OF A KIND</source>
        <translation>TRÍO</translation>
    </message>
    <message>
        <source>4 OF A KIND</source>
        <translation>PÓKER</translation>
    </message>
    <message>
        <source>QUINTOK</source>
        <translation>QUINTOK</translation>
    </message>
    <message>
        <source>CHANCE</source>
        <translation>SUERTE</translation>
    </message>
    <message>
        <source>Please select a valid category.</source>
        <translation>Elige una categoría válida.</translation>
    </message>
    <message>
        <source>You have already had one Quintok, thus you cannot take a zero for a quintok.  Please select another category.</source>
        <translation>Ya has sacado un Quintok, así que no puedes anotar un cero en Quintok. Elige otra categoría.</translation>
    </message>
    <message>
        <source>Roll Unheld Dice (%1)</source>
        <translation>Tirar dados libres (%1)</translation>
    </message>
    <message>
        <source>Roll? (%1)</source>
        <translation>Tirar (%1)</translation>
    </message>
    <message>
        <source>No Rolls</source>
        <translation>Agotado</translation>
    </message>
    <message>
        <source>%1. Player %2 — %3</source>
        <translation>%1. Jugador %2 — %3</translation>
    </message>
    <message>
        <source>This action will permanently delete the scores saved.  Continue?</source>
        <translation>Esto borrará para siempre las puntuaciones guardadas. ¿Continuar?</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Mejor puntuación</translation>
    </message>
    <message>
        <source>Congratulations!  Your score, Player %1, is high enough to score in the Top 10.  Please enter your name.<byte value="xd"/>
(15 Characters Maximum)</source>
        <translation>¡Enhorabuena, jugador %1! Tu puntuación entra en el Top 10. Escribe tu nombre.<byte value="xd"/>
(15 caracteres como máximo)</translation>
    </message>
    <message>
        <source>Quintok could not save &quot;%1&quot;: %2. Your earlier file is unchanged.</source>
        <translation>Quintok no pudo guardar «%1»: %2. Tu archivo anterior no ha cambiado.</translation>
    </message>
    <message>
        <source>Quintok cannot use its program folder &quot;%1&quot;: %2.</source>
        <translation>Quintok no puede usar la carpeta del programa «%1»: %2.</translation>
    </message>
    <message>
        <source>Quintok could not read &quot;%1&quot;: %2. The game goes on with its default values and leaves the file as it is.</source>
        <translation>Quintok no pudo leer «%1»: %2. El juego sigue con sus valores predeterminados y deja el archivo como está.</translation>
    </message>
    <message>
        <source>its name is not valid in this system&apos;s encoding, so the game keeps its files in &quot;%1&quot;</source>
        <translation>su nombre no es válido en la codificación de este sistema, así que el juego guarda sus archivos en «%1»</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is not a regular file</source>
        <translation>su archivo de bloqueo «%1» no es un archivo normal</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is not a lock file of Quintok</source>
        <translation>su archivo de bloqueo «%1» no es un bloqueo de Quintok</translation>
    </message>
    <message>
        <source>it is a link that another account made in a folder other accounts can write</source>
        <translation>es un enlace que otra cuenta creó en una carpeta donde otras cuentas pueden escribir</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot;, left by a copy of Quintok that has ended, cannot be removed (%2)</source>
        <translation>su archivo de bloqueo «%1», dejado por una copia de Quintok que ya terminó, no se puede borrar (%2)</translation>
    </message>
    <message>
        <source>another copy of Quintok kept the file locked (its lock file is &quot;%1&quot;)</source>
        <translation>otra copia de Quintok mantuvo el archivo bloqueado (su archivo de bloqueo es «%1»)</translation>
    </message>
    <message>
        <source>too many damaged copies are kept beside it</source>
        <translation>ya hay demasiadas copias dañadas a su lado</translation>
    </message>
    <message>
        <source>the file cannot be read (%1) and is left as it is</source>
        <translation>el archivo no se puede leer (%1) y se deja como está</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>its damaged copy could not be kept (%1)</source>
        <translation>no se pudo conservar su copia dañada (%1)</translation>
    </message>
    <message>
        <source>Up arrow reads the score card; F2 says where you stand.</source>
        <translation>Flecha arriba lee la hoja de puntos; F2 dice cómo vas.</translation>
    </message>
    <message>
        <source>Roll the dice before you submit them to a category.</source>
        <translation>Tira los dados antes de anotarlos en una categoría.</translation>
    </message>
    <message>
        <source>End this turn with nothing scored? Closing the Dice Roller costs the turn; to keep it, answer No, roll the dice and submit them to a category.</source>
        <translation>¿Terminar este turno sin anotar nada? Cerrar la tirada cuesta el turno; para conservarlo, responde No, tira los dados y anótalos en una categoría.</translation>
    </message>
    <message>
        <source>Quintok 2 -- Orlethane</source>
        <translation>Quintok 2 -- Orlethane</translation>
    </message>
    <message>
        <source>quintok needs a graphical display: start it from a desktop session, or with DISPLAY or WAYLAND_DISPLAY naming one
</source>
        <translation>quintok necesita una pantalla gráfica: inícialo desde una sesión de escritorio, o indica una con DISPLAY o WAYLAND_DISPLAY
</translation>
    </message>
    <message>
        <source>quintok cannot open its window in this Wayland session: Qt&apos;s Wayland support is missing (on Debian, install the package qt6-wayland)
</source>
        <translation>quintok no puede abrir su ventana en esta sesión de Wayland: falta el soporte de Wayland de Qt (en Debian, instala el paquete qt6-wayland)
</translation>
    </message>
    <message>
        <source>A dice game for one to four players sharing one computer.</source>
        <translation>Un juego de dados para uno a cuatro jugadores en un mismo ordenador.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Keys: R rolls, 1 to 5 hold or release a die, a letter types a category, found by any word of its name (K: 3 OF A KIND, then Down: the next), F2 says where you stand, F3 lists the best categories for the dice.</source>
        <translation>Teclas: R tira, 1 a 5 fijan o liberan un dado, una letra empieza una categoría, encontrada por cualquier palabra de su nombre (M: ESCALERA MENOR, luego Flecha abajo: ESCALERA MAYOR), F2 dice cómo vas, F3 dice las mejores categorías para estos dados.</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 roll a die, a letter types a category, found by any word of its name (K: 3 OF A KIND, then Down: the next), F2 says where you stand, F3 lists the best categories for the dice.</source>
        <translation>Teclas: 1 a 5 tiran un dado, una letra empieza una categoría, encontrada por cualquier palabra de su nombre (M: ESCALERA MENOR, luego Flecha abajo: ESCALERA MAYOR), F2 dice cómo vas, F3 dice las mejores categorías para estos dados.</translation>
    </message>
    <message>
        <source>Another copy of Quintok has kept &quot;%1&quot; locked for a while (its lock file is &quot;%2&quot;). Retry to wait for it again, or Cancel to leave the file unsaved.</source>
        <translation>Otra copia de Quintok mantiene «%1» bloqueado desde hace un rato (su archivo de bloqueo es «%2»). Reintentar para esperar de nuevo, o Cancelar para dejar el archivo sin guardar.</translation>
    </message>
    <message>
        <source>it is held by another account&apos;s file &quot;%1&quot;, which no running copy of Quintok holds; the game leaves another account&apos;s files alone</source>
        <translation>lo bloquea «%1», un archivo de otra cuenta que ninguna copia de Quintok en marcha tiene abierto; el juego no toca los archivos de otras cuentas</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be made (%2)</source>
        <translation>no se puede crear su carpeta «%1» (%2)</translation>
    </message>
    <message>
        <source>Quintok could not save &quot;%1&quot;: %2.</source>
        <translation>Quintok no pudo guardar «%1»: %2.</translation>
    </message>
    <message>
        <source>Quintok cannot make the folder for your files &quot;%1&quot; (%2). The top ten and the options cannot be saved until it can be made.</source>
        <translation>Quintok no puede crear la carpeta para tus archivos «%1» (%2). Las mejores puntuaciones y las opciones no se podrán guardar hasta que se pueda crear.</translation>
    </message>
    <message>
        <source>no home folder is known (HOME is not set and the account has none), so the top ten and the options cannot be saved</source>
        <translation>no se conoce ninguna carpeta personal (HOME no está definida y la cuenta no tiene ninguna), así que las mejores puntuaciones y las opciones no se pueden guardar</translation>
    </message>
    <message>
        <source>%1. %2 — %3</source>
        <translation>%1. %2 — %3</translation>
    </message>
    <message numerus="yes">
        <source>%n short of the bonus</source>
        <translation>
            <numerusform>falta %n para la bonificación</numerusform>
            <numerusform>faltan %n para la bonificación</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n turn left</source>
        <translation>
            <numerusform>%n turno restante</numerusform>
            <numerusform>%n turnos restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n turns left</source>
        <translation>
            <numerusform>%n turno restante</numerusform>
            <numerusform>%n turnos restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n roll left</source>
        <translation>
            <numerusform>%n tirada restante</numerusform>
            <numerusform>%n tiradas restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rolls left</source>
        <translation>
            <numerusform>%n tirada restante</numerusform>
            <numerusform>%n tiradas restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>another copy of Quintok is playing the game kept there (its lock file is &quot;%1&quot;)</source>
        <translation>otra copia de Quintok está jugando la partida guardada allí (su archivo de bloqueo es «%1»)</translation>
    </message>
    <message>
        <source>the file belongs to another account and is left as it is</source>
        <translation>el archivo pertenece a otra cuenta y se deja como está</translation>
    </message>
    <message>
        <source>The unfinished game in &quot;%1&quot; could not be read whole. It is kept as &quot;%2&quot;, and a new game begins.</source>
        <translation>La partida sin terminar de «%1» no pudo leerse entera. Se guarda como «%2» y empieza una partida nueva.</translation>
    </message>
    <message>
        <source>Quintok cannot keep the game in progress in &quot;%1&quot;: %2. You can play on, but should Quintok end before the game does, the game cannot be continued.</source>
        <translation>Quintok no puede guardar la partida en curso en «%1»: %2. Puedes seguir jugando, pero si Quintok se cierra antes de que acabe la partida, no podrá continuarse.</translation>
    </message>
    <message>
        <source>Continue the unfinished game?</source>
        <translation>¿Continuar la partida sin terminar?</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Computer, Expert</source>
        <translation>Ordenador, experto</translation>
    </message>
    <message>
        <source>Computer, Casual</source>
        <translation>Ordenador, aficionado</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>%1 (computer)</source>
        <translation>%1 (ordenador)</translation>
    </message>
    <message>
        <source>%1. %2. Upper subtotal %3, %4. Lower subtotal %5. Total %6. %7.</source>
        <translation>%1. %2. Suma superior %3, %4. Suma inferior %5. Total %6. %7.</translation>
    </message>
    <message>
        <source>Congratulations!  Your score, %1, is high enough to score in the Top 10.  Please enter your name.<byte value="xd"/>
(15 Characters Maximum)</source>
        <translation>¡Enhorabuena, %1! Tu puntuación entra en el Top 10. Escribe tu nombre.<byte value="xd"/>
(15 caracteres como máximo)</translation>
    </message>
    <message>
        <source>it was damaged (%1); it is kept as &quot;%2&quot; and a new history has begun</source>
        <translation>estaba dañado (%1); se conserva como «%2» y ha comenzado un historial nuevo</translation>
    </message>
    <message>
        <source>Quintok&apos;s history of games &quot;%1&quot;: %2.</source>
        <translation>El historial de partidas de Quintok «%1»: %2.</translation>
    </message>
    <message>
        <source>Quintok could not record the game in its history &quot;%1&quot;: %2. The game itself is not affected.</source>
        <translation>Quintok no pudo registrar la partida en su historial «%1»: %2. La partida en sí no se ve afectada.</translation>
    </message>
</context>
</TS>
