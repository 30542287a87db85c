<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Cards</name>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>jota</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>reina</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>one card face down</source>
        <translation>una carta boca abajo</translation>
    </message>
    <message>
        <source>two cards face down</source>
        <translation>dos cartas boca abajo</translation>
    </message>
    <message>
        <source>three cards face down</source>
        <translation>tres cartas boca abajo</translation>
    </message>
    <message>
        <source>four cards face down</source>
        <translation>cuatro cartas boca abajo</translation>
    </message>
    <message>
        <source>five cards face down</source>
        <translation>cinco cartas boca abajo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card said by the screen reader: %1 its rank (&quot;seven&quot;), %2 its suit (&quot;hearts&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>no cards</source>
        <translation>ninguna carta</translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down</source>
        <translation>
            <numerusform>%n carta boca abajo</numerusform>
            <numerusform>%n cartas boca abajo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Fixed-limit community-card poker: you against five computer opponents.
The game opens one window and needs a graphical session.</source>
        <translation>Póquer de límite fijo con cartas comunitarias: tú contra cinco rivales del ordenador.
El juego abre una ventana y necesita una sesión gráfica.</translation>
    </message>
    <message>
        <source>Plays the match saved in &lt;file&gt; (the hand log&apos;s Save replay) and shows the table and its log as they ended.</source>
        <translation>Reproduce la partida guardada en &lt;archivo&gt; («Guardar repetición» del historial de manos) y muestra la mesa y su historial tal como terminaron.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of the option --replay: the name of the saved replay.</extracomment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;</source>
        <translation>%1: argumento inesperado «%2»</translation>
    </message>
    <message>
        <source>The toolkit&apos;s options are taken too:</source>
        <translation>También se aceptan las opciones de la biblioteca gráfica:</translation>
    </message>
    <message>
        <source>Quillane needs a graphical session to open its window</source>
        <translation>Quillane necesita una sesión gráfica para abrir su ventana</translation>
    </message>
    <message>
        <source>quillane: cannot open the window (%1): %2</source>
        <extracomment>%1 is the toolkit&apos;s own reason, in English; %2 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane: no se puede abrir la ventana (%1): %2</translation>
    </message>
    <message>
        <source>the toolkit found no platform to run on</source>
        <translation>Qt no encontró ninguna plataforma en la que funcionar</translation>
    </message>
    <message>
        <source>quillane: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): %1</source>
        <extracomment>%1 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane: no se encontró ninguna pantalla (no están definidas ni DISPLAY ni WAYLAND_DISPLAY): %1</translation>
    </message>
    <message>
        <source>quillane: cannot open the window (no Wayland display: XDG_RUNTIME_DIR is not set): %1</source>
        <extracomment>%1 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane: no se puede abrir la ventana (no hay pantalla Wayland: XDG_RUNTIME_DIR no está definida): %1</translation>
    </message>
    <message>
        <source>quillane: cannot open the window (no Wayland display at %1): %2</source>
        <extracomment>%1 is the path of the display&apos;s socket, %2 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane: no se puede abrir la ventana (no hay pantalla Wayland en %1): %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file cannot be used, after a colon in a longer notice; &quot;it&quot; is the file.</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <extracomment>%1 is a number of bytes, always a large one (16777216).</extracomment>
        <translation>ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <extracomment>Why the settings file cannot be written now, after a colon; %1 is the lock file&apos;s path.</extracomment>
        <translation>su archivo de bloqueo %1 no es un archivo normal</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be used: %2</source>
        <extracomment>%1 is the lock file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>su archivo de bloqueo %1 no se puede usar: %2</translation>
    </message>
    <message>
        <source>its lock file cannot be made: %1</source>
        <translation>no se puede crear su archivo de bloqueo: %1</translation>
    </message>
    <message>
        <source>its lock file cannot be given to the settings file&apos;s owner: %1</source>
        <translation>su archivo de bloqueo no se puede ceder al dueño del archivo de configuración: %1</translation>
    </message>
    <message>
        <source>its lock file %1 belongs to another user</source>
        <translation>su archivo de bloqueo %1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>otro programa tiene su bloqueo</translation>
    </message>
    <message>
        <source>its lock cannot be taken: %1</source>
        <translation>no se puede tomar su bloqueo: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link made by another user, which the game does not follow</source>
        <extracomment>Why a file is not used, after a colon in a longer notice; &quot;it&quot; is the file.</extracomment>
        <translation>es un enlace simbólico creado por otro usuario, que el juego no sigue</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads to no file: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>es un enlace simbólico que no lleva a ningún archivo: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link to something that is not a regular file</source>
        <translation>es un enlace simbólico a algo que no es un archivo normal</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file of another user, which the game does not change</source>
        <translation>es un enlace simbólico a un archivo de otro usuario, que el juego no modifica</translation>
    </message>
</context>
<context>
    <name>Hands</name>
    <message>
        <source>Four</source>
        <translation>Carta alta: cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Carta alta: cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Carta alta: seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Carta alta: siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Carta alta: ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Carta alta: nueve</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Carta alta: diez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Carta alta: jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Carta alta: reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Carta alta: rey</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Carta alta: as</translation>
    </message>
    <message>
        <source>One pair Twos</source>
        <translation>Pareja de doses</translation>
    </message>
    <message>
        <source>One pair Threes</source>
        <translation>Pareja de treses</translation>
    </message>
    <message>
        <source>One pair Fours</source>
        <translation>Pareja de cuatros</translation>
    </message>
    <message>
        <source>One pair Fives</source>
        <translation>Pareja de cincos</translation>
    </message>
    <message>
        <source>One pair Sixes</source>
        <translation>Pareja de seises</translation>
    </message>
    <message>
        <source>One pair Sevens</source>
        <translation>Pareja de sietes</translation>
    </message>
    <message>
        <source>One pair Eights</source>
        <translation>Pareja de ochos</translation>
    </message>
    <message>
        <source>One pair Nines</source>
        <translation>Pareja de nueves</translation>
    </message>
    <message>
        <source>One pair Tens</source>
        <translation>Pareja de dieces</translation>
    </message>
    <message>
        <source>One pair Jacks</source>
        <translation>Pareja de jotas</translation>
    </message>
    <message>
        <source>One pair Queens</source>
        <translation>Pareja de reinas</translation>
    </message>
    <message>
        <source>One pair Kings</source>
        <translation>Pareja de reyes</translation>
    </message>
    <message>
        <source>One pair Aces</source>
        <translation>Pareja de ases</translation>
    </message>
    <message>
        <source>Two pairs Threes</source>
        <translation>Doble pareja de treses</translation>
    </message>
    <message>
        <source>Two pairs Fours</source>
        <translation>Doble pareja de cuatros</translation>
    </message>
    <message>
        <source>Two pairs Fives</source>
        <translation>Doble pareja de cincos</translation>
    </message>
    <message>
        <source>Two pairs Sixes</source>
        <translation>Doble pareja de seises</translation>
    </message>
    <message>
        <source>Two pairs Sevens</source>
        <translation>Doble pareja de sietes</translation>
    </message>
    <message>
        <source>Two pairs Eights</source>
        <translation>Doble pareja de ochos</translation>
    </message>
    <message>
        <source>Two pairs Nines</source>
        <translation>Doble pareja de nueves</translation>
    </message>
    <message>
        <source>Two pairs Tens</source>
        <translation>Doble pareja de dieces</translation>
    </message>
    <message>
        <source>Two pairs Jacks</source>
        <translation>Doble pareja de jotas</translation>
    </message>
    <message>
        <source>Two pairs Queens</source>
        <translation>Doble pareja de reinas</translation>
    </message>
    <message>
        <source>Two pairs Kings</source>
        <translation>Doble pareja de reyes</translation>
    </message>
    <message>
        <source>Two pairs Aces</source>
        <translation>Doble pareja de ases</translation>
    </message>
    <message>
        <source>Three Twos</source>
        <translation>Trío de doses</translation>
    </message>
    <message>
        <source>Three Threes</source>
        <translation>Trío de treses</translation>
    </message>
    <message>
        <source>Three Fours</source>
        <translation>Trío de cuatros</translation>
    </message>
    <message>
        <source>Three Fives</source>
        <translation>Trío de cincos</translation>
    </message>
    <message>
        <source>Three Sixes</source>
        <translation>Trío de seises</translation>
    </message>
    <message>
        <source>Three Sevens</source>
        <translation>Trío de sietes</translation>
    </message>
    <message>
        <source>Three Eights</source>
        <translation>Trío de ochos</translation>
    </message>
    <message>
        <source>Three Nines</source>
        <translation>Trío de nueves</translation>
    </message>
    <message>
        <source>Three Tens</source>
        <translation>Trío de dieces</translation>
    </message>
    <message>
        <source>Three Jacks</source>
        <translation>Trío de jotas</translation>
    </message>
    <message>
        <source>Three Queens</source>
        <translation>Trío de reinas</translation>
    </message>
    <message>
        <source>Three Kings</source>
        <translation>Trío de reyes</translation>
    </message>
    <message>
        <source>Three Aces</source>
        <translation>Trío de ases</translation>
    </message>
    <message>
        <source>Straight Six High</source>
        <translation>Escalera al seis</translation>
    </message>
    <message>
        <source>Straight Seven High</source>
        <translation>Escalera al siete</translation>
    </message>
    <message>
        <source>Straight Eight High</source>
        <translation>Escalera al ocho</translation>
    </message>
    <message>
        <source>Straight Nine High</source>
        <translation>Escalera al nueve</translation>
    </message>
    <message>
        <source>Straight Ten High</source>
        <translation>Escalera al diez</translation>
    </message>
    <message>
        <source>Straight Jack High</source>
        <translation>Escalera a la jota</translation>
    </message>
    <message>
        <source>Straight Queen High</source>
        <translation>Escalera a la reina</translation>
    </message>
    <message>
        <source>Straight King High</source>
        <translation>Escalera al rey</translation>
    </message>
    <message>
        <source>Straight Ace High</source>
        <translation>Escalera al as</translation>
    </message>
    <message>
        <source>Flush Six High</source>
        <translation>Color al seis</translation>
    </message>
    <message>
        <source>Flush Seven High</source>
        <translation>Color al siete</translation>
    </message>
    <message>
        <source>Flush Eight High</source>
        <translation>Color al ocho</translation>
    </message>
    <message>
        <source>Flush Nine High</source>
        <translation>Color al nueve</translation>
    </message>
    <message>
        <source>Flush Ten High</source>
        <translation>Color al diez</translation>
    </message>
    <message>
        <source>Flush Jack High</source>
        <translation>Color a la jota</translation>
    </message>
    <message>
        <source>Flush Queen High</source>
        <translation>Color a la reina</translation>
    </message>
    <message>
        <source>Flush King High</source>
        <translation>Color al rey</translation>
    </message>
    <message>
        <source>Flush Ace High</source>
        <translation>Color al as</translation>
    </message>
    <message>
        <source>Full house Twos</source>
        <translation>Full de doses</translation>
    </message>
    <message>
        <source>Full house Threes</source>
        <translation>Full de treses</translation>
    </message>
    <message>
        <source>Full house Fours</source>
        <translation>Full de cuatros</translation>
    </message>
    <message>
        <source>Full house Fives</source>
        <translation>Full de cincos</translation>
    </message>
    <message>
        <source>Full house Sixes</source>
        <translation>Full de seises</translation>
    </message>
    <message>
        <source>Full house Sevens</source>
        <translation>Full de sietes</translation>
    </message>
    <message>
        <source>Full house Eights</source>
        <translation>Full de ochos</translation>
    </message>
    <message>
        <source>Full house Nines</source>
        <translation>Full de nueves</translation>
    </message>
    <message>
        <source>Full house Tens</source>
        <translation>Full de dieces</translation>
    </message>
    <message>
        <source>Full house Jacks</source>
        <translation>Full de jotas</translation>
    </message>
    <message>
        <source>Full house Queens</source>
        <translation>Full de reinas</translation>
    </message>
    <message>
        <source>Full house Kings</source>
        <translation>Full de reyes</translation>
    </message>
    <message>
        <source>Full house Aces</source>
        <translation>Full de ases</translation>
    </message>
    <message>
        <source>Four Twos</source>
        <translation>Póquer de doses</translation>
    </message>
    <message>
        <source>Four Threes</source>
        <translation>Póquer de treses</translation>
    </message>
    <message>
        <source>Four Fours</source>
        <translation>Póquer de cuatros</translation>
    </message>
    <message>
        <source>Four Fives</source>
        <translation>Póquer de cincos</translation>
    </message>
    <message>
        <source>Four Sixes</source>
        <translation>Póquer de seises</translation>
    </message>
    <message>
        <source>Four Sevens</source>
        <translation>Póquer de sietes</translation>
    </message>
    <message>
        <source>Four Eights</source>
        <translation>Póquer de ochos</translation>
    </message>
    <message>
        <source>Four Nines</source>
        <translation>Póquer de nueves</translation>
    </message>
    <message>
        <source>Four Tens</source>
        <translation>Póquer de dieces</translation>
    </message>
    <message>
        <source>Four Jacks</source>
        <translation>Póquer de jotas</translation>
    </message>
    <message>
        <source>Four Queens</source>
        <translation>Póquer de reinas</translation>
    </message>
    <message>
        <source>Four Kings</source>
        <translation>Póquer de reyes</translation>
    </message>
    <message>
        <source>Four Aces</source>
        <translation>Póquer de ases</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Escalera de color</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The history file %1 was written by a newer version of the game. It is reached through a symbolic link, so it is left as it is, and the hands of this run are not kept.</source>
        <translation>El archivo de historial %1 fue escrito por una versión más reciente del juego. Se llega a él a través de un enlace simbólico, así que se deja como está y las manos de esta sesión no se guardan.</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of the game. It has been put aside as %2, and a new history has been started.</source>
        <translation>El archivo de historial %1 fue escrito por una versión más reciente del juego. Se ha apartado como %2 y se ha empezado un historial nuevo.</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of the game and cannot be put aside. It is left as it is, and the hands of this run are not kept.</source>
        <translation>El archivo de historial %1 fue escrito por una versión más reciente del juego y no se puede apartar. Se deja como está y las manos de esta sesión no se guardan.</translation>
    </message>
    <message>
        <source>The history file %1 is not a database. It is reached through a symbolic link, so it is left as it is, and the hands of this run are not kept.</source>
        <translation>El archivo de historial %1 no es una base de datos. Se llega a él a través de un enlace simbólico, así que se deja como está y las manos de esta sesión no se guardan.</translation>
    </message>
    <message>
        <source>The history file %1 is not a database. It has been put aside as %2, and a new history has been started.</source>
        <translation>El archivo de historial %1 no es una base de datos. Se ha apartado como %2 y se ha empezado un historial nuevo.</translation>
    </message>
    <message>
        <source>The history file %1 is not a database and cannot be put aside. It is left as it is, and the hands of this run are not kept.</source>
        <translation>El archivo de historial %1 no es una base de datos y no se puede apartar. Se deja como está y las manos de esta sesión no se guardan.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged. It is reached through a symbolic link, so it is left as it is, and the hands of this run are not kept.</source>
        <translation>El archivo de historial %1 está dañado. Se llega a él a través de un enlace simbólico, así que se deja como está y las manos de esta sesión no se guardan.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged. It has been put aside as %2, and a new history has been started.</source>
        <translation>El archivo de historial %1 está dañado. Se ha apartado como %2 y se ha empezado un historial nuevo.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged and cannot be put aside. It is left as it is, and the hands of this run are not kept.</source>
        <translation>El archivo de historial %1 está dañado y no se puede apartar. Se deja como está y las manos de esta sesión no se guardan.</translation>
    </message>
    <message>
        <source>The history cannot be written to %1: %2. The game goes on; its hands are not kept while this lasts.</source>
        <extracomment>%1 is the history file&apos;s path, %2 the reason, often the system&apos;s or SQLite&apos;s own.</extracomment>
        <translation>No se puede escribir el historial en %1: %2. El juego sigue; sus manos no se guardan mientras esto dure.</translation>
    </message>
    <message>
        <source>The history file %1 is left as it is: %2. The hands of this run are not kept.</source>
        <extracomment>%1 is the history file&apos;s path, %2 why the game does not use it.</extracomment>
        <translation>El archivo de historial %1 se deja como está: %2. Las manos de esta sesión no se guardan.</translation>
    </message>
    <message>
        <source>The history file %1 is busy, and the hands that wait for it cannot be kept beside it: %2. They are lost if the game ends before it is free.</source>
        <extracomment>%1 is the history file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>El archivo de historial %1 está ocupado y las manos que esperan por él no se pueden guardar a su lado: %2. Se pierden si el juego termina antes de que quede libre.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Deal</source>
        <translation>Repartir</translation>
    </message>
    <message>
        <source>Deal the next hand (D)</source>
        <translation>Repartir la siguiente mano (D)</translation>
    </message>
    <message>
        <source>Check / Call</source>
        <translation>Pasar / Igualar</translation>
    </message>
    <message>
        <source>Check, or call the bet (C)</source>
        <translation>Pasar, o igualar la apuesta (C)</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Raise (R)</source>
        <translation>Subir (R)</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Retirarse</translation>
    </message>
    <message>
        <source>Fold (F)</source>
        <translation>Retirarse (F)</translation>
    </message>
    <message>
        <source>Where am I: the table read out</source>
        <translation>¿Dónde estoy?: la mesa leída en voz alta</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Partida nueva</translation>
    </message>
    <message>
        <source>Options (Escape closes them)</source>
        <translation>Opciones (Escape las cierra)</translation>
    </message>
    <message>
        <source>These rules</source>
        <translation>Estas reglas</translation>
    </message>
    <message>
        <source>The hand log</source>
        <translation>El historial de manos</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>The table sizes</source>
        <translation>Los tamaños de la mesa</translation>
    </message>
    <message>
        <source>Show my chances, or hide them</source>
        <translation>Mostrar u ocultar mis probabilidades</translation>
    </message>
    <message>
        <source>A larger table (Ctrl+= too)</source>
        <translation>Una mesa más grande (también Ctrl+=)</translation>
    </message>
    <message>
        <source>A smaller table</source>
        <translation>Una mesa más pequeña</translation>
    </message>
    <message>
        <source>Save the replay (in the hand log)</source>
        <translation>Guardar la repetición (en el historial)</translation>
    </message>
    <message>
        <source>Close the hand log (or Ctrl+W)</source>
        <translation>Cerrar el historial de manos (o Ctrl+W)</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>El menú</translation>
    </message>
    <message>
        <source>The next button</source>
        <translation>El botón siguiente</translation>
    </message>
    <message>
        <source>Press the button with the focus</source>
        <translation>Pulsar el botón con el foco</translation>
    </message>
    <message>
        <source>The same, or a field&apos;s Enter</source>
        <translation>Lo mismo, o el botón Aceptar de un campo</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Teclas</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The table at 100 % (F11: full screen)</source>
        <translation>La mesa al 100 % (F11: pantalla completa)</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <extracomment>The Control key as keyboards label it.</extracomment>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Plus</source>
        <extracomment>The key with the plus sign, in &quot;Ctrl+Plus&quot;.</extracomment>
        <translation>Más</translation>
    </message>
    <message>
        <source>Minus</source>
        <extracomment>The key with the minus sign, in &quot;Ctrl+Minus&quot;.</extracomment>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Sounds on or off</source>
        <translation>Activar o desactivar los sonidos</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>You post the small blind %1</source>
        <translation>Pones la ciega pequeña %1</translation>
    </message>
    <message>
        <source>%1 posts the small blind %2</source>
        <translation>%1 pone la ciega pequeña %2</translation>
    </message>
    <message>
        <source>You post the big blind %1</source>
        <translation>Pones la ciega grande %1</translation>
    </message>
    <message>
        <source>%1 posts the big blind %2</source>
        <translation>%1 pone la ciega grande %2</translation>
    </message>
    <message>
        <source>You have no money for the small blind %1, counted in the pot</source>
        <translation>No tienes dinero para la ciega pequeña %1, contada en el bote</translation>
    </message>
    <message>
        <source>%1 has no money for the small blind %2, counted in the pot</source>
        <translation>%1 no tiene dinero para la ciega pequeña %2, contada en el bote</translation>
    </message>
    <message>
        <source>You have no money for the big blind %1, counted in the pot</source>
        <translation>No tienes dinero para la ciega grande %1, contada en el bote</translation>
    </message>
    <message>
        <source>%1 has no money for the big blind %2, counted in the pot</source>
        <translation>%1 no tiene dinero para la ciega grande %2, contada en el bote</translation>
    </message>
    <message>
        <source>You call %1</source>
        <translation>Igualas %1</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 iguala %2</translation>
    </message>
    <message>
        <source>You check</source>
        <translation>Pasas</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 pasa</translation>
    </message>
    <message>
        <source>You raise %1 (pot %2)</source>
        <translation>Subes %1 (bote %2)</translation>
    </message>
    <message>
        <source>%1 raises %2 (pot %3)</source>
        <translation>%1 sube %2 (bote %3)</translation>
    </message>
    <message>
        <source>You fold</source>
        <translation>Te retiras</translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation>%1 se retira</translation>
    </message>
    <message>
        <source>Flop: %1</source>
        <translation>Flop: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Turn: %1</translation>
    </message>
    <message>
        <source>River: %1</source>
        <translation>River: %1</translation>
    </message>
    <message>
        <source>AI level %1 from this hand on</source>
        <translation>Nivel de IA %1 desde esta mano</translation>
    </message>
    <message>
        <source>Initial cash %1: every seat now has %1</source>
        <translation>Dinero inicial %1: cada jugador tiene ahora %1</translation>
    </message>
    <message>
        <source>Target: %1 over the initial cash</source>
        <translation>Meta: %1 sobre el dinero inicial</translation>
    </message>
    <message>
        <source>Blinds %1 and %2</source>
        <translation>Ciegas %1 y %2</translation>
    </message>
    <message>
        <source>You show %1</source>
        <translation>Muestras %1</translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <translation>%1 muestra %2</translation>
    </message>
    <message>
        <source>You show %1: %2</source>
        <translation>Muestras %1: %2</translation>
    </message>
    <message>
        <source>%1 shows %2: %3</source>
        <translation>%1 muestra %2: %3</translation>
    </message>
    <message>
        <source>You win the pot of %1</source>
        <translation>Ganas el bote de %1</translation>
    </message>
    <message>
        <source>%1 wins the pot of %2</source>
        <translation>%1 gana el bote de %2</translation>
    </message>
    <message>
        <source>You win %1 of the pot of %2, shared by %3</source>
        <extracomment>A share of a split pot: the share, the whole pot, the number of winners.</extracomment>
        <translation>Ganas %1 del bote de %2, repartido entre %3</translation>
    </message>
    <message>
        <source>%1 wins %2 of the pot of %3, shared by %4</source>
        <translation>%1 gana %2 del bote de %3, repartido entre %4</translation>
    </message>
    <message>
        <source>You take the pot of %1: every opponent is out</source>
        <translation>Te llevas el bote de %1: no queda ningún rival</translation>
    </message>
    <message>
        <source>Game over: %1</source>
        <translation>Fin de la partida: %1</translation>
    </message>
    <message>
        <source>New game: every seat starts with %1</source>
        <translation>Partida nueva: cada jugador empieza con %1</translation>
    </message>
    <message>
        <source>Bets now %1 and %2</source>
        <translation>Apuestas ahora %1 y %2</translation>
    </message>
    <message>
        <source>Your chance of taking the pot: %1</source>
        <translation>Tu probabilidad de llevarte el bote: %1</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>Mano %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Hand log</source>
        <translation>Historial de manos</translation>
    </message>
    <message>
        <source>Save replay…</source>
        <translation>Guardar repetición…</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Guardar repetición</translation>
    </message>
    <message>
        <source>The replay cannot be written to %1: %2</source>
        <translation>No se puede guardar la repetición en %1: %2</translation>
    </message>
    <message>
        <source>Table scripts (*.script);;All files (*)</source>
        <translation>Guiones de mesa (*.script);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New game</source>
        <translation>Partida &amp;nueva</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Hand log</source>
        <translation>&amp;Historial de manos</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Table size</source>
        <translation>&amp;Tamaño de la mesa</translation>
    </message>
    <message>
        <source>Show my &amp;chances</source>
        <translation>Mostrar mis &amp;probabilidades</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>S&amp;ounds</source>
        <translation>&amp;Sonidos</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Amateur</source>
        <translation>Aficionado</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>Genius</source>
        <translation>Genio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Initial cash</source>
        <translation>Dinero inicial</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Enter initial cash</source>
        <translation>Aceptar dinero inicial</translation>
    </message>
    <message>
        <source>Play until someone wins</source>
        <translation>Jugar hasta que alguien gane</translation>
    </message>
    <message>
        <source>Enter play until</source>
        <translation>Aceptar la meta</translation>
    </message>
    <message>
        <source>Betting limits</source>
        <translation>Límites de apuesta</translation>
    </message>
    <message>
        <source>AI level</source>
        <translation>Nivel de IA</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Dorso</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Valor no válido</translation>
    </message>
    <message>
        <source>the value is off limits</source>
        <translation>el valor está fuera de los límites</translation>
    </message>
    <message>
        <source>New initial cash value confirmation</source>
        <translation>Nuevo dinero inicial confirmado</translation>
    </message>
    <message>
        <source>New until value confirmation</source>
        <translation>Nueva meta confirmada</translation>
    </message>
    <message>
        <source>Play until </source>
        <extracomment>Read with the line below it: &quot;Play until someone wins&quot;.</extracomment>
        <translation>Jugar hasta </translation>
    </message>
    <message>
        <source>someone wins</source>
        <translation>ganar</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egipto</translation>
    </message>
    <message>
        <source>Palm tree</source>
        <extracomment>A card back: a palm on a beach.</extracomment>
        <translation>Palmera</translation>
    </message>
    <message>
        <source>Small bet:</source>
        <translation>Apuesta baja:</translation>
    </message>
    <message>
        <source>$</source>
        <extracomment>The currency sign before the small bet.</extracomment>
        <translation>$</translation>
    </message>
    <message>
        <source>Big bet:</source>
        <translation>Apuesta alta:</translation>
    </message>
    <message>
        <source>Casino</source>
        <translation>Casino</translation>
    </message>
    <message>
        <source>Bricks</source>
        <translation>Ladrillos</translation>
    </message>
    <message>
        <source>Navy</source>
        <extracomment>A table background: blue weave.</extracomment>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Madera</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Close the options (Escape)</source>
        <translation>Cerrar las opciones (Escape)</translation>
    </message>
    <message>
        <source>Small bet</source>
        <translation>Apuesta baja</translation>
    </message>
    <message>
        <source>Big bet</source>
        <translation>Apuesta alta</translation>
    </message>
    <message>
        <source>Smaller bets</source>
        <translation>Apuestas más bajas</translation>
    </message>
    <message>
        <source>Larger bets</source>
        <translation>Apuestas más altas</translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Pot</source>
        <extracomment>What a screen reader says of the label of the money at stake in this hand (poker&apos;s pot).</extracomment>
        <translation>Bote</translation>
    </message>
    <message>
        <source>Result of the hand</source>
        <translation>Resultado de la mano</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Your money</source>
        <translation>Tu dinero</translation>
    </message>
    <message>
        <source>%1&apos;s money</source>
        <translation>Dinero de %1</translation>
    </message>
    <message>
        <source>Your status</source>
        <translation>Tu estado</translation>
    </message>
    <message>
        <source>%1&apos;s status</source>
        <translation>Estado de %1</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The five shared cards in the middle of the table (poker&apos;s board).</extracomment>
        <translation>Mesa común</translation>
    </message>
    <message>
        <source>Table size %1 %.</source>
        <translation>Tamaño de la mesa %1 %.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>you win    </source>
        <translation>Ganas tú</translation>
    </message>
    <message>
        <source>freak wins  </source>
        <translation>Gana Freak</translation>
    </message>
    <message>
        <source>geek wins    </source>
        <translation>Gana Geek</translation>
    </message>
    <message>
        <source>master wins  </source>
        <translation>Gana Master</translation>
    </message>
    <message>
        <source>champ wins  </source>
        <translation>Gana Champ</translation>
    </message>
    <message>
        <source>pinhead wins  </source>
        <translation>Gana Pinhead</translation>
    </message>
    <message>
        <source>you and freak win</source>
        <translation>Ganan tú y Freak</translation>
    </message>
    <message>
        <source>you and geek win</source>
        <translation>Ganan tú y Geek</translation>
    </message>
    <message>
        <source>you and master win</source>
        <translation>Ganan tú y Master</translation>
    </message>
    <message>
        <source>you and champ win</source>
        <translation>Ganan tú y Champ</translation>
    </message>
    <message>
        <source>you and pinhead win</source>
        <translation>Ganan tú y Pinhead</translation>
    </message>
    <message>
        <source>geek and freak win</source>
        <translation>Ganan Geek y Freak</translation>
    </message>
    <message>
        <source>master and freak win</source>
        <translation>Ganan Master y Freak</translation>
    </message>
    <message>
        <source>champ and freak win</source>
        <translation>Ganan Champ y Freak</translation>
    </message>
    <message>
        <source>pinhead and freak win</source>
        <translation>Ganan Pinhead y Freak</translation>
    </message>
    <message>
        <source>master and geek win</source>
        <translation>Ganan Master y Geek</translation>
    </message>
    <message>
        <source>champ and geek win</source>
        <translation>Ganan Champ y Geek</translation>
    </message>
    <message>
        <source>pinhead and geek win</source>
        <translation>Ganan Pinhead y Geek</translation>
    </message>
    <message>
        <source>champ and master win</source>
        <translation>Ganan Champ y Master</translation>
    </message>
    <message>
        <source>pinhead and master win</source>
        <translation>Ganan Pinhead y Master</translation>
    </message>
    <message>
        <source>pinhead and champ win</source>
        <translation>Ganan Pinhead y Champ</translation>
    </message>
    <message>
        <source>you, geek and freak win</source>
        <translation>Ganan tú, Geek y Freak</translation>
    </message>
    <message>
        <source>you, freak and master win</source>
        <translation>Ganan tú, Freak y Master</translation>
    </message>
    <message>
        <source>you, freak and champ win</source>
        <translation>Ganan tú, Freak y Champ</translation>
    </message>
    <message>
        <source>you, freak and pinhead win</source>
        <translation>Ganan tú, Freak y Pinhead</translation>
    </message>
    <message>
        <source>you, geek and master win</source>
        <translation>Ganan tú, Geek y Master</translation>
    </message>
    <message>
        <source>you, geek and champ win</source>
        <translation>Ganan tú, Geek y Champ</translation>
    </message>
    <message>
        <source>you, geek and pinhead win</source>
        <translation>Ganan tú, Geek y Pinhead</translation>
    </message>
    <message>
        <source>you, master and champ win</source>
        <translation>Ganan tú, Master y Champ</translation>
    </message>
    <message>
        <source>you, master and pinhead win</source>
        <translation>Ganan tú, Master y Pinhead</translation>
    </message>
    <message>
        <source>you, champ and pinhead win</source>
        <translation>Ganan tú, Champ y Pinhead</translation>
    </message>
    <message>
        <source>freak, geek and master win</source>
        <translation>Ganan Freak, Geek y Master</translation>
    </message>
    <message>
        <source>freak, geek and champ win</source>
        <translation>Ganan Freak, Geek y Champ</translation>
    </message>
    <message>
        <source>freak, geek and pinhead win</source>
        <translation>Ganan Freak, Geek y Pinhead</translation>
    </message>
    <message>
        <source>master, champ and freak win</source>
        <translation>Ganan Master, Champ y Freak</translation>
    </message>
    <message>
        <source>master, pinhead and freak win</source>
        <translation>Ganan Master, Pinhead y Freak</translation>
    </message>
    <message>
        <source>freak, champ and pinhead win</source>
        <translation>Ganan Freak, Champ y Pinhead</translation>
    </message>
    <message>
        <source>master, champ and geek win</source>
        <translation>Ganan Master, Champ y Geek</translation>
    </message>
    <message>
        <source>master, pinhead and geek win</source>
        <translation>Ganan Master, Pinhead y Geek</translation>
    </message>
    <message>
        <source>geek, champ and pinhead win</source>
        <translation>Ganan Geek, Champ y Pinhead</translation>
    </message>
    <message>
        <source>master, champ and pinhead win</source>
        <translation>Ganan Master, Champ y Pinhead</translation>
    </message>
    <message>
        <source>you, master, freak and geek win</source>
        <translation>Ganan tú, Master, Freak y Geek</translation>
    </message>
    <message>
        <source>you, champ, freak and geek win</source>
        <translation>Ganan tú, Champ, Freak y Geek</translation>
    </message>
    <message>
        <source>you, pinhead, freak and geek win</source>
        <translation>Ganan tú, Pinhead, Freak y Geek</translation>
    </message>
    <message>
        <source>you, freak, master and champ win</source>
        <translation>Ganan tú, Freak, Master y Champ</translation>
    </message>
    <message>
        <source>you, freak, master and pinhead win</source>
        <translation>Ganan tú, Freak, Master y Pinhead</translation>
    </message>
    <message>
        <source>you, freak, champ and pinhead win</source>
        <translation>Ganan tú, Freak, Champ y Pinhead</translation>
    </message>
    <message>
        <source>you, master, champ and geek win</source>
        <translation>Ganan tú, Master, Champ y Geek</translation>
    </message>
    <message>
        <source>you, master, pinhead and geek win</source>
        <translation>Ganan tú, Master, Pinhead y Geek</translation>
    </message>
    <message>
        <source>you, geek, champ and pinhead win</source>
        <translation>Ganan tú, Geek, Champ y Pinhead</translation>
    </message>
    <message>
        <source>you, master, champ and pinhead win</source>
        <translation>Ganan tú, Master, Champ y Pinhead</translation>
    </message>
    <message>
        <source>freak, master, champ and geek win</source>
        <translation>Ganan Freak, Master, Champ y Geek</translation>
    </message>
    <message>
        <source>freak, master, pinhead and geek win</source>
        <translation>Ganan Freak, Master, Pinhead y Geek</translation>
    </message>
    <message>
        <source>freak, pinhead, champ and geek win</source>
        <translation>Ganan Freak, Pinhead, Champ y Geek</translation>
    </message>
    <message>
        <source>freak, master, champ and pinhead win</source>
        <translation>Ganan Freak, Master, Champ y Pinhead</translation>
    </message>
    <message>
        <source>geek, master, champ and pinhead win</source>
        <translation>Ganan Geek, Master, Champ y Pinhead</translation>
    </message>
    <message>
        <source>you, geek, champ, master and pinhead win</source>
        <translation>Ganan tú, Geek, Champ, Master y Pinhead</translation>
    </message>
    <message>
        <source>you, freak, champ, master and pinhead win</source>
        <translation>Ganan tú, Freak, Champ, Master y Pinhead</translation>
    </message>
    <message>
        <source>you, geek, champ, freak and pinhead win</source>
        <translation>Ganan tú, Geek, Champ, Freak y Pinhead</translation>
    </message>
    <message>
        <source>you, geek, freak, master and pinhead win</source>
        <translation>Ganan tú, Geek, Freak, Master y Pinhead</translation>
    </message>
    <message>
        <source>you, geek, champ, master and freak win</source>
        <translation>Ganan tú, Geek, Champ, Master y Freak</translation>
    </message>
    <message>
        <source>freak, geek, champ, master and pinhead win</source>
        <translation>Ganan Freak, Geek, Champ, Master y Pinhead</translation>
    </message>
    <message>
        <source>it&apos;s a tie </source>
        <translation>Empate</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>First, each player is dealt two cards face down, followed by the first round of betting. Three community cards are then dealt face up, and the second round of betting occurs. Then a fourth community card is dealt face up followed by another round of betting. Finally, the fifth community card is dealt face up and the final round of betting ensues. All players still in the game reveal their cards. The best hand formed from the two player&apos;s cards and the five community cards wins the pot.</source>
        <translation>Primero, cada jugador recibe dos cartas boca abajo, y sigue la primera ronda de apuestas. Después se reparten tres cartas comunitarias boca arriba y tiene lugar la segunda ronda de apuestas. Luego se reparte boca arriba una cuarta carta comunitaria, seguida de otra ronda de apuestas. Por último, se reparte boca arriba la quinta carta comunitaria y sigue la ronda final de apuestas. Todos los jugadores que siguen en juego muestran sus cartas. La mejor mano formada con las dos cartas del jugador y las cinco cartas comunitarias gana el bote.</translation>
    </message>
    <message>
        <source>In the first and second rounds all bets are small while in rounds three and four, they are big.</source>
        <translation>En la primera y la segunda ronda todas las apuestas son bajas; en la tercera y la cuarta, son altas.</translation>
    </message>
    <message>
        <source>Check - a player stays in the game without betting</source>
        <translation>Pasar: el jugador sigue en juego sin apostar</translation>
    </message>
    <message>
        <source>Fold - withdraw from the current deal</source>
        <translation>Retirarse: abandonar la mano en curso</translation>
    </message>
    <message>
        <source>Call - match the bet made by another player.</source>
        <translation>Igualar: poner lo mismo que apostó otro jugador.</translation>
    </message>
    <message>
        <source>Pot - The money at stake in a deal;</source>
        <translation>Bote: el dinero que está en juego en una mano.</translation>
    </message>
    <message>
        <source>Copyright (c) the Quillane developers</source>
        <translation>Copyright (c) los desarrolladores de Quillane</translation>
    </message>
    <message>
        <source>Quillane rules</source>
        <translation>Reglas de Quillane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Writes a mail to the address</source>
        <translation>Escribe un correo a la dirección</translation>
    </message>
</context>
<context>
    <name>Seats</name>
    <message>
        <source>Pinhead</source>
        <translation>Pinhead</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Nadie</translation>
    </message>
    <message>
        <source>Champ</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Geek</source>
        <translation>Geek</translation>
    </message>
    <message>
        <source>Freak</source>
        <translation>Freak</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is larger than %1 bytes, so it cannot be a settings file. The game goes on with its default settings and does not write to that file</source>
        <extracomment>Why the settings file was left untouched, after a colon; %1 is a number of bytes (16777216).</extracomment>
        <translation>ocupa más de %1 bytes, así que no puede ser un archivo de configuración. El juego sigue con su configuración predeterminada y no escribe en ese archivo</translation>
    </message>
    <message>
        <source>it holds zero bytes, so it is not a text file. The game goes on with its default settings and does not write to that file</source>
        <extracomment>&quot;Zero bytes&quot; are bytes of the value 0 (NUL), which no text holds.</extracomment>
        <translation>contiene bytes nulos, así que no es un archivo de texto. El juego sigue con su configuración predeterminada y no escribe en ese archivo</translation>
    </message>
    <message>
        <source>it is read-only. The game reads its settings but does not write to that file</source>
        <translation>es de solo lectura. El juego lee su configuración, pero no escribe en ese archivo</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be written.</extracomment>
        <translation>No se puede escribir el archivo de configuración %1: %2</translation>
    </message>
    <message>
        <source>the name of the section or key cannot be stored</source>
        <translation>no se puede guardar el nombre de la sección o de la clave</translation>
    </message>
    <message>
        <source>its folder cannot be created: %1</source>
        <translation>no se puede crear su carpeta: %1</translation>
    </message>
    <message>
        <source>storing a setting would make it larger than %1 bytes. The game keeps its settings for this run only and does not write to that file</source>
        <translation>guardar un ajuste haría que ocupara más de %1 bytes. El juego conserva su configuración solo durante esta sesión y no escribe en ese archivo</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: %2. The changes of this run are not in it.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be written.</extracomment>
        <translation>No se puede escribir el archivo de configuración %1: %2. Los cambios de esta sesión no están en él.</translation>
    </message>
    <message>
        <source>The settings file %1 was left untouched: %2.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why the game does not write it.</extracomment>
        <translation>El archivo de configuración %1 no se ha tocado: %2.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>You pay the small blind %1</source>
        <translation>Pagas la ciega pequeña %1</translation>
    </message>
    <message>
        <source>%1 small blind %2</source>
        <translation>%1 ciega pequeña %2</translation>
    </message>
    <message>
        <source>You pay the big blind %1</source>
        <translation>Pagas la ciega grande %1</translation>
    </message>
    <message>
        <source>%1 big blind %2</source>
        <translation>%1 ciega grande %2</translation>
    </message>
    <message>
        <source>You have no money for the small blind</source>
        <translation>No tienes dinero para la ciega pequeña</translation>
    </message>
    <message>
        <source>%1 has no money for the small blind</source>
        <translation>%1 no tiene dinero para la ciega pequeña</translation>
    </message>
    <message>
        <source>You have no money for the big blind</source>
        <translation>No tienes dinero para la ciega grande</translation>
    </message>
    <message>
        <source>%1 has no money for the big blind</source>
        <translation>%1 no tiene dinero para la ciega grande</translation>
    </message>
    <message>
        <source>You call %1</source>
        <translation>Igualas %1</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 iguala %2</translation>
    </message>
    <message>
        <source>You check</source>
        <translation>Pasas</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 pasa</translation>
    </message>
    <message>
        <source>You raise %1</source>
        <translation>Subes %1</translation>
    </message>
    <message>
        <source>%1 raises %2</source>
        <translation>%1 sube %2</translation>
    </message>
    <message>
        <source>You fold</source>
        <translation>Te retiras</translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation>%1 se retira</translation>
    </message>
    <message>
        <source>Flop: %1</source>
        <translation>Flop: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Turn: %1</translation>
    </message>
    <message>
        <source>River: %1</source>
        <translation>River: %1</translation>
    </message>
    <message>
        <source>Pot %1. Your turn: call %2</source>
        <translation>Bote %1. Te toca: igualar %2</translation>
    </message>
    <message>
        <source>Pot %1. Your turn: check</source>
        <translation>Bote %1. Te toca: pasar</translation>
    </message>
    <message>
        <source>Money: you %1</source>
        <translation>Dinero: tú %1</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A winner&apos;s money added to the list before it: %1 the list, %2 the seat.</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>You folded</source>
        <translation>Te has retirado</translation>
    </message>
    <message>
        <source>Your cards: %1</source>
        <translation>Tus cartas: %1</translation>
    </message>
    <message>
        <source>You have no cards</source>
        <translation>No tienes cartas</translation>
    </message>
    <message>
        <source>Board: no cards yet</source>
        <translation>Mesa común: aún sin cartas</translation>
    </message>
    <message>
        <source>Board: %1</source>
        <translation>Mesa común: %1</translation>
    </message>
    <message>
        <source>Pot %1</source>
        <translation>Bote %1</translation>
    </message>
    <message>
        <source>you %1</source>
        <translation>tú %1</translation>
    </message>
    <message>
        <source>you %1 out</source>
        <translation>tú %1 eliminado</translation>
    </message>
    <message>
        <source>%1 %2 out</source>
        <extracomment>A seat&apos;s money in the list of the whole table: %1 the seat, %2 its money.</extracomment>
        <translation>%1 %2 eliminado</translation>
    </message>
    <message>
        <source>%1 %2 folded</source>
        <translation>%1 %2 retirado</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Money: %1</source>
        <translation>Dinero: %1</translation>
    </message>
    <message>
        <source>To call: %1</source>
        <translation>Para igualar: %1</translation>
    </message>
    <message>
        <source>Nothing to call</source>
        <translation>Nada que igualar</translation>
    </message>
    <message>
        <source>The hand is over</source>
        <translation>La mano ha terminado</translation>
    </message>
    <message>
        <source>You show %1</source>
        <translation>Muestras %1</translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <translation>%1 muestra %2</translation>
    </message>
    <message>
        <source>You show %1: %2</source>
        <extracomment>The cards a seat shows at the end of a hand, then the name of its hand.</extracomment>
        <translation>Muestras %1: %2</translation>
    </message>
    <message>
        <source>%1 shows %2: %3</source>
        <translation>%1 muestra %2: %3</translation>
    </message>
    <message>
        <source>Nobody takes the pot of %1</source>
        <translation>Nadie se lleva el bote de %1</translation>
    </message>
    <message>
        <source>You win the pot of %1</source>
        <translation>Ganas el bote de %1</translation>
    </message>
    <message>
        <source>%1 wins the pot of %2</source>
        <translation>%1 gana el bote de %2</translation>
    </message>
    <message>
        <source>You win %1 of the pot of %2</source>
        <extracomment>A share of a split pot: the share, then the whole pot.</extracomment>
        <translation>Ganas %1 del bote de %2</translation>
    </message>
    <message>
        <source>%1 wins %2 of the pot of %3</source>
        <translation>%1 gana %2 del bote de %3</translation>
    </message>
    <message>
        <source>Every opponent is out: you win the pot of %1</source>
        <translation>No queda ningún rival: ganas el bote de %1</translation>
    </message>
    <message>
        <source>Game over: %1</source>
        <translation>Fin de la partida: %1</translation>
    </message>
    <message>
        <source>New game: every seat has %1</source>
        <translation>Partida nueva: cada jugador tiene %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Hands dealt in</source>
        <translation>Manos jugadas</translation>
    </message>
    <message>
        <source>Hands won</source>
        <translation>Manos ganadas</translation>
    </message>
    <message>
        <source>Net money</source>
        <translation>Ganancia neta</translation>
    </message>
    <message>
        <source>Biggest pot won</source>
        <translation>Mayor bote ganado</translation>
    </message>
    <message>
        <source>VPIP %</source>
        <translation>VPIP %</translation>
    </message>
    <message>
        <source>Pre-flop raise %</source>
        <translation>Subida antes del flop %</translation>
    </message>
    <message>
        <source>Went to showdown %</source>
        <translation>Llegó al final %</translation>
    </message>
    <message>
        <source>Won at showdown %</source>
        <translation>Ganó al final %</translation>
    </message>
    <message>
        <source>Your money at the end of the last matches</source>
        <translation>Tu dinero al final de las últimas partidas</translation>
    </message>
    <message>
        <source>no matches yet</source>
        <translation>aún no hay partidas</translation>
    </message>
    <message>
        <source>oldest first: %1</source>
        <translation>la más antigua primero: %1</translation>
    </message>
    <message>
        <source>No matches yet</source>
        <translation>Aún no hay partidas</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>aún ninguna</translation>
    </message>
    <message>
        <source>%1, board%2</source>
        <translation>%1, mesa%2</translation>
    </message>
    <message>
        <source>%1: %2, board%3</source>
        <extracomment>The best hand: its name, its two cards (&quot;As Kd&quot;), then the board&apos;s cards, each after a blank.</extracomment>
        <translation>%1: %2, mesa%3</translation>
    </message>
    <message>
        <source>%1, with %2; board %3</source>
        <extracomment>The best hand read out: its name, its two cards, the board&apos;s cards.</extracomment>
        <translation>%1, con %2; mesa %3</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>This run</source>
        <extracomment>The figures of the games played since the program started.</extracomment>
        <translation>Esta sesión</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Your matches</source>
        <translation>Tus partidas</translation>
    </message>
    <message>
        <source>Played this run</source>
        <translation>Jugadas (sesión)</translation>
    </message>
    <message>
        <source>Won this run</source>
        <translation>Ganadas (sesión)</translation>
    </message>
    <message>
        <source>Lost this run</source>
        <translation>Perdidas (sesión)</translation>
    </message>
    <message>
        <source>Played all time</source>
        <translation>Jugadas (siempre)</translation>
    </message>
    <message>
        <source>Won all time</source>
        <translation>Ganadas (siempre)</translation>
    </message>
    <message>
        <source>Lost all time</source>
        <translation>Perdidas (siempre)</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Todos los niveles</translation>
    </message>
    <message>
        <source>Reset statistics…</source>
        <translation>Borrar estadísticas…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Best hand you showed this run: %1</source>
        <translation>Tu mejor mano mostrada en esta sesión: %1</translation>
    </message>
    <message>
        <source>Best hand you showed of all time: %1</source>
        <translation>Tu mejor mano mostrada de siempre: %1</translation>
    </message>
    <message>
        <source>. Of all time: %1</source>
        <translation>. De siempre: %1</translation>
    </message>
    <message>
        <source>The game keeps no history in this run.</source>
        <translation>El juego no guarda historial en esta sesión.</translation>
    </message>
    <message>
        <source>The history cannot be read now.</source>
        <translation>Ahora no se puede leer el historial.</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Borrar estadísticas</translation>
    </message>
    <message>
        <source>Forget every hand and match kept so far, of this run and of all earlier ones? This cannot be undone.</source>
        <translation>¿Olvidar todas las manos y partidas guardadas hasta ahora, de esta sesión y de todas las anteriores? No se puede deshacer.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A figure of the table read out: the seat, the column&apos;s name, the figure.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>You: %1 hands dealt in, %2 won, net money %3.</source>
        <translation>Tú: %1 manos jugadas, %2 ganadas, ganancia neta %3.</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Matches, oldest first</source>
        <translation>Partidas, la más antigua primero</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Pinhead:</source>
        <translation>Pinhead:</translation>
    </message>
    <message>
        <source>Champ:</source>
        <translation>Champ:</translation>
    </message>
    <message>
        <source>Master:</source>
        <translation>Master:</translation>
    </message>
    <message>
        <source>Geek:</source>
        <translation>Geek:</translation>
    </message>
    <message>
        <source>Freak:</source>
        <translation>Freak:</translation>
    </message>
    <message>
        <source>your cash:</source>
        <translation>tu dinero:</translation>
    </message>
    <message>
        <source>Deal</source>
        <extracomment>A button: give out the cards of the next hand (poker&apos;s deal), not a bargain.</extracomment>
        <translation>Repartir</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>A button: stay in the hand without betting (poker&apos;s check); it reads Call when a bet is pending.</extracomment>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>Raise</source>
        <extracomment>A button: bet more than the others (poker&apos;s raise).</extracomment>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Fold</source>
        <extracomment>A button: give up the hand and its pot (poker&apos;s fold).</extracomment>
        <translation>Retirarse</translation>
    </message>
    <message>
        <source>Folds</source>
        <translation>Se retira</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Iguala</translation>
    </message>
    <message>
        <source>You lose!</source>
        <translation>¡Has perdido!</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>small blind</source>
        <translation>ciega pequeña</translation>
    </message>
    <message>
        <source>big blind</source>
        <translation>ciega grande</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The Check button when a bet is pending: pay what the bet asks (poker&apos;s call).</extracomment>
        <translation>Igualar</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Seguro?</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Partida nueva</translation>
    </message>
    <message>
        <source>%1 is not a valid whole number</source>
        <translation>%1 no es un número entero válido</translation>
    </message>
    <message>
        <source>you fold</source>
        <translation>te retiras</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Pasa</translation>
    </message>
    <message>
        <source>Raises</source>
        <translation>Sube</translation>
    </message>
    <message>
        <source>Pinhead wins</source>
        <translation>Gana Pinhead</translation>
    </message>
    <message>
        <source>Champ wins</source>
        <translation>Gana Champ</translation>
    </message>
    <message>
        <source>Master wins</source>
        <translation>Gana Master</translation>
    </message>
    <message>
        <source>Geek wins</source>
        <translation>Gana Geek</translation>
    </message>
    <message>
        <source>Freak wins</source>
        <translation>Gana Freak</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>POT:</source>
        <translation>BOTE:</translation>
    </message>
</context>
<context>
    <name>TableSize</name>
    <message>
        <source>Table size</source>
        <translation>Tamaño de la mesa</translation>
    </message>
    <message>
        <source>The whole table, its text and its cards, at this size:</source>
        <translation>Toda la mesa, sus textos y sus cartas, a este tamaño:</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A table size in percent.</extracomment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>TableSizeChoice</name>
    <message>
        <source>Table size</source>
        <translation>Tamaño de la mesa</translation>
    </message>
    <message>
        <source>The screen has room for the table at %1 % at most: it is shown at that size.</source>
        <translation>La pantalla solo tiene sitio para la mesa al %1 % como máximo: se muestra a ese tamaño.</translation>
    </message>
</context>
</TS>
