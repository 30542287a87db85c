<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Cards</name>
    <message>
        <source>two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sette</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>otto</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dieci</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>fante</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>donna</translation>
    </message>
    <message>
        <source>king</source>
        <translation>re</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>asso</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cuori</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>one card face down</source>
        <translation>una carta coperta</translation>
    </message>
    <message>
        <source>two cards face down</source>
        <translation>due carte coperte</translation>
    </message>
    <message>
        <source>three cards face down</source>
        <translation>tre carte coperte</translation>
    </message>
    <message>
        <source>four cards face down</source>
        <translation>quattro carte coperte</translation>
    </message>
    <message>
        <source>five cards face down</source>
        <translation>cinque carte coperte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card said by the screen reader: %1 its rank (&quot;seven&quot;), %2 its suit (&quot;hearts&quot;).</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>no cards</source>
        <translation>nessuna carta</translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down</source>
        <translation>
            <numerusform>%n carta coperta</numerusform>
            <numerusform>%n carte coperte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Fixed-limit community-card poker: you against five computer opponents.
The game opens one window and needs a graphical session.</source>
        <translation>Poker a limite fisso con carte comuni: tu contro cinque avversari del computer.
Il gioco apre una finestra e richiede una sessione grafica.</translation>
    </message>
    <message>
        <source>Plays the match saved in &lt;file&gt; (the hand log&apos;s Save replay) and shows the table and its log as they ended.</source>
        <translation>Riproduce la partita salvata in &lt;file&gt; («Salva replay» del registro delle mani) e mostra il tavolo e il registro come sono finiti.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of the option --replay: the name of the saved replay.</extracomment>
        <translation>file</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;</source>
        <translation>%1: argomento inatteso «%2»</translation>
    </message>
    <message>
        <source>The toolkit&apos;s options are taken too:</source>
        <translation>Sono accettate anche le opzioni del toolkit grafico:</translation>
    </message>
    <message>
        <source>Quillane needs a graphical session to open its window</source>
        <translation>Quillane ha bisogno di una sessione grafica per aprire la sua finestra</translation>
    </message>
    <message>
        <source>quillane: cannot open the window (%1): %2</source>
        <extracomment>%1 is the toolkit&apos;s own reason, in English; %2 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane: impossibile aprire la finestra (%1): %2</translation>
    </message>
    <message>
        <source>the toolkit found no platform to run on</source>
        <translation>Qt non ha trovato alcuna piattaforma su cui funzionare</translation>
    </message>
    <message>
        <source>quillane: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): %1</source>
        <extracomment>%1 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane: nessun display trovato (né DISPLAY né WAYLAND_DISPLAY sono impostate): %1</translation>
    </message>
    <message>
        <source>quillane: cannot open the window (no Wayland display: XDG_RUNTIME_DIR is not set): %1</source>
        <extracomment>%1 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane: impossibile aprire la finestra (nessun display Wayland: XDG_RUNTIME_DIR non è impostata): %1</translation>
    </message>
    <message>
        <source>quillane: cannot open the window (no Wayland display at %1): %2</source>
        <extracomment>%1 is the path of the display&apos;s socket, %2 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane: impossibile aprire la finestra (nessun display Wayland in %1): %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file cannot be used, after a colon in a longer notice; &quot;it&quot; is the file.</extracomment>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <extracomment>%1 is a number of bytes, always a large one (16777216).</extracomment>
        <translation>supera i %1 byte</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <extracomment>Why the settings file cannot be written now, after a colon; %1 is the lock file&apos;s path.</extracomment>
        <translation>il suo file di blocco %1 non è un file normale</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be used: %2</source>
        <extracomment>%1 is the lock file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>il suo file di blocco %1 non si può usare: %2</translation>
    </message>
    <message>
        <source>its lock file cannot be made: %1</source>
        <translation>non si può creare il suo file di blocco: %1</translation>
    </message>
    <message>
        <source>its lock file cannot be given to the settings file&apos;s owner: %1</source>
        <translation>il suo file di blocco non si può cedere al proprietario del file delle impostazioni: %1</translation>
    </message>
    <message>
        <source>its lock file %1 belongs to another user</source>
        <translation>il suo file di blocco %1 appartiene a un altro utente</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>un altro programma ne detiene il blocco</translation>
    </message>
    <message>
        <source>its lock cannot be taken: %1</source>
        <translation>non se ne può prendere il blocco: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link made by another user, which the game does not follow</source>
        <extracomment>Why a file is not used, after a colon in a longer notice; &quot;it&quot; is the file.</extracomment>
        <translation>è un collegamento simbolico creato da un altro utente, che il gioco non segue</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads to no file: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>è un collegamento simbolico che non porta ad alcun file: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link to something that is not a regular file</source>
        <translation>è un collegamento simbolico a qualcosa che non è un file normale</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file of another user, which the game does not change</source>
        <translation>è un collegamento simbolico a un file di un altro utente, che il gioco non modifica</translation>
    </message>
</context>
<context>
    <name>Hands</name>
    <message>
        <source>Four</source>
        <translation>Carta alta quattro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Carta alta cinque</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Carta alta sei</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Carta alta sette</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Carta alta otto</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Carta alta nove</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Carta alta dieci</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Carta alta fante</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Carta alta donna</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Carta alta re</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Carta alta asso</translation>
    </message>
    <message>
        <source>One pair Twos</source>
        <translation>Coppia di due</translation>
    </message>
    <message>
        <source>One pair Threes</source>
        <translation>Coppia di tre</translation>
    </message>
    <message>
        <source>One pair Fours</source>
        <translation>Coppia di quattro</translation>
    </message>
    <message>
        <source>One pair Fives</source>
        <translation>Coppia di cinque</translation>
    </message>
    <message>
        <source>One pair Sixes</source>
        <translation>Coppia di sei</translation>
    </message>
    <message>
        <source>One pair Sevens</source>
        <translation>Coppia di sette</translation>
    </message>
    <message>
        <source>One pair Eights</source>
        <translation>Coppia di otto</translation>
    </message>
    <message>
        <source>One pair Nines</source>
        <translation>Coppia di nove</translation>
    </message>
    <message>
        <source>One pair Tens</source>
        <translation>Coppia di dieci</translation>
    </message>
    <message>
        <source>One pair Jacks</source>
        <translation>Coppia di fanti</translation>
    </message>
    <message>
        <source>One pair Queens</source>
        <translation>Coppia di donne</translation>
    </message>
    <message>
        <source>One pair Kings</source>
        <translation>Coppia di re</translation>
    </message>
    <message>
        <source>One pair Aces</source>
        <translation>Coppia di assi</translation>
    </message>
    <message>
        <source>Two pairs Threes</source>
        <translation>Doppia coppia di tre</translation>
    </message>
    <message>
        <source>Two pairs Fours</source>
        <translation>Doppia coppia di quattro</translation>
    </message>
    <message>
        <source>Two pairs Fives</source>
        <translation>Doppia coppia di cinque</translation>
    </message>
    <message>
        <source>Two pairs Sixes</source>
        <translation>Doppia coppia di sei</translation>
    </message>
    <message>
        <source>Two pairs Sevens</source>
        <translation>Doppia coppia di sette</translation>
    </message>
    <message>
        <source>Two pairs Eights</source>
        <translation>Doppia coppia di otto</translation>
    </message>
    <message>
        <source>Two pairs Nines</source>
        <translation>Doppia coppia di nove</translation>
    </message>
    <message>
        <source>Two pairs Tens</source>
        <translation>Doppia coppia di dieci</translation>
    </message>
    <message>
        <source>Two pairs Jacks</source>
        <translation>Doppia coppia di fanti</translation>
    </message>
    <message>
        <source>Two pairs Queens</source>
        <translation>Doppia coppia di donne</translation>
    </message>
    <message>
        <source>Two pairs Kings</source>
        <translation>Doppia coppia di re</translation>
    </message>
    <message>
        <source>Two pairs Aces</source>
        <translation>Doppia coppia di assi</translation>
    </message>
    <message>
        <source>Three Twos</source>
        <translation>Tris di due</translation>
    </message>
    <message>
        <source>Three Threes</source>
        <translation>Tris di tre</translation>
    </message>
    <message>
        <source>Three Fours</source>
        <translation>Tris di quattro</translation>
    </message>
    <message>
        <source>Three Fives</source>
        <translation>Tris di cinque</translation>
    </message>
    <message>
        <source>Three Sixes</source>
        <translation>Tris di sei</translation>
    </message>
    <message>
        <source>Three Sevens</source>
        <translation>Tris di sette</translation>
    </message>
    <message>
        <source>Three Eights</source>
        <translation>Tris di otto</translation>
    </message>
    <message>
        <source>Three Nines</source>
        <translation>Tris di nove</translation>
    </message>
    <message>
        <source>Three Tens</source>
        <translation>Tris di dieci</translation>
    </message>
    <message>
        <source>Three Jacks</source>
        <translation>Tris di fanti</translation>
    </message>
    <message>
        <source>Three Queens</source>
        <translation>Tris di donne</translation>
    </message>
    <message>
        <source>Three Kings</source>
        <translation>Tris di re</translation>
    </message>
    <message>
        <source>Three Aces</source>
        <translation>Tris di assi</translation>
    </message>
    <message>
        <source>Straight Six High</source>
        <translation>Scala al sei</translation>
    </message>
    <message>
        <source>Straight Seven High</source>
        <translation>Scala al sette</translation>
    </message>
    <message>
        <source>Straight Eight High</source>
        <translation>Scala all&apos;otto</translation>
    </message>
    <message>
        <source>Straight Nine High</source>
        <translation>Scala al nove</translation>
    </message>
    <message>
        <source>Straight Ten High</source>
        <translation>Scala al dieci</translation>
    </message>
    <message>
        <source>Straight Jack High</source>
        <translation>Scala al fante</translation>
    </message>
    <message>
        <source>Straight Queen High</source>
        <translation>Scala alla donna</translation>
    </message>
    <message>
        <source>Straight King High</source>
        <translation>Scala al re</translation>
    </message>
    <message>
        <source>Straight Ace High</source>
        <translation>Scala all&apos;asso</translation>
    </message>
    <message>
        <source>Flush Six High</source>
        <translation>Colore al sei</translation>
    </message>
    <message>
        <source>Flush Seven High</source>
        <translation>Colore al sette</translation>
    </message>
    <message>
        <source>Flush Eight High</source>
        <translation>Colore all&apos;otto</translation>
    </message>
    <message>
        <source>Flush Nine High</source>
        <translation>Colore al nove</translation>
    </message>
    <message>
        <source>Flush Ten High</source>
        <translation>Colore al dieci</translation>
    </message>
    <message>
        <source>Flush Jack High</source>
        <translation>Colore al fante</translation>
    </message>
    <message>
        <source>Flush Queen High</source>
        <translation>Colore alla donna</translation>
    </message>
    <message>
        <source>Flush King High</source>
        <translation>Colore al re</translation>
    </message>
    <message>
        <source>Flush Ace High</source>
        <translation>Colore all&apos;asso</translation>
    </message>
    <message>
        <source>Full house Twos</source>
        <translation>Full di due</translation>
    </message>
    <message>
        <source>Full house Threes</source>
        <translation>Full di tre</translation>
    </message>
    <message>
        <source>Full house Fours</source>
        <translation>Full di quattro</translation>
    </message>
    <message>
        <source>Full house Fives</source>
        <translation>Full di cinque</translation>
    </message>
    <message>
        <source>Full house Sixes</source>
        <translation>Full di sei</translation>
    </message>
    <message>
        <source>Full house Sevens</source>
        <translation>Full di sette</translation>
    </message>
    <message>
        <source>Full house Eights</source>
        <translation>Full di otto</translation>
    </message>
    <message>
        <source>Full house Nines</source>
        <translation>Full di nove</translation>
    </message>
    <message>
        <source>Full house Tens</source>
        <translation>Full di dieci</translation>
    </message>
    <message>
        <source>Full house Jacks</source>
        <translation>Full di fanti</translation>
    </message>
    <message>
        <source>Full house Queens</source>
        <translation>Full di donne</translation>
    </message>
    <message>
        <source>Full house Kings</source>
        <translation>Full di re</translation>
    </message>
    <message>
        <source>Full house Aces</source>
        <translation>Full di assi</translation>
    </message>
    <message>
        <source>Four Twos</source>
        <translation>Poker di due</translation>
    </message>
    <message>
        <source>Four Threes</source>
        <translation>Poker di tre</translation>
    </message>
    <message>
        <source>Four Fours</source>
        <translation>Poker di quattro</translation>
    </message>
    <message>
        <source>Four Fives</source>
        <translation>Poker di cinque</translation>
    </message>
    <message>
        <source>Four Sixes</source>
        <translation>Poker di sei</translation>
    </message>
    <message>
        <source>Four Sevens</source>
        <translation>Poker di sette</translation>
    </message>
    <message>
        <source>Four Eights</source>
        <translation>Poker di otto</translation>
    </message>
    <message>
        <source>Four Nines</source>
        <translation>Poker di nove</translation>
    </message>
    <message>
        <source>Four Tens</source>
        <translation>Poker di dieci</translation>
    </message>
    <message>
        <source>Four Jacks</source>
        <translation>Poker di fanti</translation>
    </message>
    <message>
        <source>Four Queens</source>
        <translation>Poker di donne</translation>
    </message>
    <message>
        <source>Four Kings</source>
        <translation>Poker di re</translation>
    </message>
    <message>
        <source>Four Aces</source>
        <translation>Poker di assi</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Scala colore</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The history file %1 was written by a newer version of the game. It is reached through a symbolic link, so it is left as it is, and the hands of this run are not kept.</source>
        <translation>Il file dello storico %1 è stato scritto da una versione più recente del gioco. Vi si arriva tramite un collegamento simbolico, quindi resta com&apos;è e le mani di questa sessione non vengono conservate.</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of the game. It has been put aside as %2, and a new history has been started.</source>
        <translation>Il file dello storico %1 è stato scritto da una versione più recente del gioco. È stato messo da parte come %2 ed è stato iniziato un nuovo storico.</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of the game and cannot be put aside. It is left as it is, and the hands of this run are not kept.</source>
        <translation>Il file dello storico %1 è stato scritto da una versione più recente del gioco e non si può mettere da parte. Resta com&apos;è e le mani di questa sessione non vengono conservate.</translation>
    </message>
    <message>
        <source>The history file %1 is not a database. It is reached through a symbolic link, so it is left as it is, and the hands of this run are not kept.</source>
        <translation>Il file dello storico %1 non è un database. Vi si arriva tramite un collegamento simbolico, quindi resta com&apos;è e le mani di questa sessione non vengono conservate.</translation>
    </message>
    <message>
        <source>The history file %1 is not a database. It has been put aside as %2, and a new history has been started.</source>
        <translation>Il file dello storico %1 non è un database. È stato messo da parte come %2 ed è stato iniziato un nuovo storico.</translation>
    </message>
    <message>
        <source>The history file %1 is not a database and cannot be put aside. It is left as it is, and the hands of this run are not kept.</source>
        <translation>Il file dello storico %1 non è un database e non si può mettere da parte. Resta com&apos;è e le mani di questa sessione non vengono conservate.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged. It is reached through a symbolic link, so it is left as it is, and the hands of this run are not kept.</source>
        <translation>Il file dello storico %1 è danneggiato. Vi si arriva tramite un collegamento simbolico, quindi resta com&apos;è e le mani di questa sessione non vengono conservate.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged. It has been put aside as %2, and a new history has been started.</source>
        <translation>Il file dello storico %1 è danneggiato. È stato messo da parte come %2 ed è stato iniziato un nuovo storico.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged and cannot be put aside. It is left as it is, and the hands of this run are not kept.</source>
        <translation>Il file dello storico %1 è danneggiato e non si può mettere da parte. Resta com&apos;è e le mani di questa sessione non vengono conservate.</translation>
    </message>
    <message>
        <source>The history cannot be written to %1: %2. The game goes on; its hands are not kept while this lasts.</source>
        <extracomment>%1 is the history file&apos;s path, %2 the reason, often the system&apos;s or SQLite&apos;s own.</extracomment>
        <translation>Non si può scrivere lo storico in %1: %2. Il gioco continua; le sue mani non vengono conservate finché dura.</translation>
    </message>
    <message>
        <source>The history file %1 is left as it is: %2. The hands of this run are not kept.</source>
        <extracomment>%1 is the history file&apos;s path, %2 why the game does not use it.</extracomment>
        <translation>Il file dello storico %1 resta com&apos;è: %2. Le mani di questa sessione non vengono conservate.</translation>
    </message>
    <message>
        <source>The history file %1 is busy, and the hands that wait for it cannot be kept beside it: %2. They are lost if the game ends before it is free.</source>
        <extracomment>%1 is the history file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Il file dello storico %1 è occupato e le mani che lo attendono non si possono conservare accanto a esso: %2. Vanno perse se il gioco finisce prima che sia libero.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Deal</source>
        <translation>Dai carte</translation>
    </message>
    <message>
        <source>Deal the next hand (D)</source>
        <translation>Dai la mano successiva (D)</translation>
    </message>
    <message>
        <source>Check / Call</source>
        <translation>Check / Vedi</translation>
    </message>
    <message>
        <source>Check, or call the bet (C)</source>
        <translation>Check, o vedi la puntata (C)</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Rilancia</translation>
    </message>
    <message>
        <source>Raise (R)</source>
        <translation>Rilancia (R)</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Lascia</translation>
    </message>
    <message>
        <source>Fold (F)</source>
        <translation>Lascia (F)</translation>
    </message>
    <message>
        <source>Where am I: the table read out</source>
        <translation>Dove sono: il tavolo letto ad alta voce</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Options (Escape closes them)</source>
        <translation>Opzioni (Esc le chiude)</translation>
    </message>
    <message>
        <source>These rules</source>
        <translation>Queste regole</translation>
    </message>
    <message>
        <source>The hand log</source>
        <translation>Il registro delle mani</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>The table sizes</source>
        <translation>Le dimensioni del tavolo</translation>
    </message>
    <message>
        <source>Show my chances, or hide them</source>
        <translation>Mostra o nascondi le mie probabilità</translation>
    </message>
    <message>
        <source>A larger table (Ctrl+= too)</source>
        <translation>Un tavolo più grande (anche Ctrl+=)</translation>
    </message>
    <message>
        <source>A smaller table</source>
        <translation>Un tavolo più piccolo</translation>
    </message>
    <message>
        <source>Save the replay (in the hand log)</source>
        <translation>Salva il replay (nel registro)</translation>
    </message>
    <message>
        <source>Close the hand log (or Ctrl+W)</source>
        <translation>Chiudi il registro delle mani (o Ctrl+W)</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Il menu</translation>
    </message>
    <message>
        <source>The next button</source>
        <translation>Il pulsante successivo</translation>
    </message>
    <message>
        <source>Press the button with the focus</source>
        <translation>Premi il pulsante attivo</translation>
    </message>
    <message>
        <source>The same, or a field&apos;s Enter</source>
        <translation>Lo stesso, o il pulsante Invio di un campo</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regole</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasti</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The table at 100 % (F11: full screen)</source>
        <translation>Il tavolo al 100 % (F11: schermo intero)</translation>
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
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Invio</translation>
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
        <translation>Più</translation>
    </message>
    <message>
        <source>Minus</source>
        <extracomment>The key with the minus sign, in &quot;Ctrl+Minus&quot;.</extracomment>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Sounds on or off</source>
        <translation>Attiva o disattiva i suoni</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>You post the small blind %1</source>
        <translation>Metti il piccolo buio %1</translation>
    </message>
    <message>
        <source>%1 posts the small blind %2</source>
        <translation>%1 mette il piccolo buio %2</translation>
    </message>
    <message>
        <source>You post the big blind %1</source>
        <translation>Metti il grande buio %1</translation>
    </message>
    <message>
        <source>%1 posts the big blind %2</source>
        <translation>%1 mette il grande buio %2</translation>
    </message>
    <message>
        <source>You have no money for the small blind %1, counted in the pot</source>
        <translation>Non hai soldi per il piccolo buio %1, contato nel piatto</translation>
    </message>
    <message>
        <source>%1 has no money for the small blind %2, counted in the pot</source>
        <translation>%1 non ha soldi per il piccolo buio %2, contato nel piatto</translation>
    </message>
    <message>
        <source>You have no money for the big blind %1, counted in the pot</source>
        <translation>Non hai soldi per il grande buio %1, contato nel piatto</translation>
    </message>
    <message>
        <source>%1 has no money for the big blind %2, counted in the pot</source>
        <translation>%1 non ha soldi per il grande buio %2, contato nel piatto</translation>
    </message>
    <message>
        <source>You call %1</source>
        <translation>Vedi %1</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 vede %2</translation>
    </message>
    <message>
        <source>You check</source>
        <translation>Fai check</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 fa check</translation>
    </message>
    <message>
        <source>You raise %1 (pot %2)</source>
        <translation>Rilanci di %1 (piatto %2)</translation>
    </message>
    <message>
        <source>%1 raises %2 (pot %3)</source>
        <translation>%1 rilancia di %2 (piatto %3)</translation>
    </message>
    <message>
        <source>You fold</source>
        <translation>Lasci</translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation>%1 lascia</translation>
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
        <translation>Livello IA %1 da questa mano</translation>
    </message>
    <message>
        <source>Initial cash %1: every seat now has %1</source>
        <translation>Soldi iniziali %1: ogni giocatore ha ora %1</translation>
    </message>
    <message>
        <source>Target: %1 over the initial cash</source>
        <translation>Obiettivo: %1 oltre i soldi iniziali</translation>
    </message>
    <message>
        <source>Blinds %1 and %2</source>
        <translation>Bui %1 e %2</translation>
    </message>
    <message>
        <source>You show %1</source>
        <translation>Mostri %1</translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <translation>%1 mostra %2</translation>
    </message>
    <message>
        <source>You show %1: %2</source>
        <translation>Mostri %1: %2</translation>
    </message>
    <message>
        <source>%1 shows %2: %3</source>
        <translation>%1 mostra %2: %3</translation>
    </message>
    <message>
        <source>You win the pot of %1</source>
        <translation>Vinci il piatto di %1</translation>
    </message>
    <message>
        <source>%1 wins the pot of %2</source>
        <translation>%1 vince il piatto di %2</translation>
    </message>
    <message>
        <source>You win %1 of the pot of %2, shared by %3</source>
        <extracomment>A share of a split pot: the share, the whole pot, the number of winners.</extracomment>
        <translation>Vinci %1 del piatto di %2, diviso fra %3</translation>
    </message>
    <message>
        <source>%1 wins %2 of the pot of %3, shared by %4</source>
        <translation>%1 vince %2 del piatto di %3, diviso fra %4</translation>
    </message>
    <message>
        <source>You take the pot of %1: every opponent is out</source>
        <translation>Prendi il piatto di %1: nessun avversario è rimasto</translation>
    </message>
    <message>
        <source>Game over: %1</source>
        <translation>Partita finita: %1</translation>
    </message>
    <message>
        <source>New game: every seat starts with %1</source>
        <translation>Nuova partita: ogni giocatore parte con %1</translation>
    </message>
    <message>
        <source>Bets now %1 and %2</source>
        <translation>Puntate ora %1 e %2</translation>
    </message>
    <message>
        <source>Your chance of taking the pot: %1</source>
        <translation>La tua probabilità di vincere il piatto: %1</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>Mano %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Hand log</source>
        <translation>Registro delle mani</translation>
    </message>
    <message>
        <source>Save replay…</source>
        <translation>Salva replay…</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Salva replay</translation>
    </message>
    <message>
        <source>The replay cannot be written to %1: %2</source>
        <translation>Impossibile salvare il replay in %1: %2</translation>
    </message>
    <message>
        <source>Table scripts (*.script);;All files (*)</source>
        <translation>Script del tavolo (*.script);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Hand log</source>
        <translation>&amp;Registro delle mani</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiche</translation>
    </message>
    <message>
        <source>&amp;Table size</source>
        <translation>&amp;Dimensione tavolo</translation>
    </message>
    <message>
        <source>Show my &amp;chances</source>
        <translation>Mostra le mie &amp;probabilità</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>S&amp;ounds</source>
        <translation>S&amp;uoni</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Amateur</source>
        <translation>Dilettante</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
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
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Initial cash</source>
        <translation>Soldi iniziali</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Enter initial cash</source>
        <translation>Conferma soldi iniziali</translation>
    </message>
    <message>
        <source>Play until someone wins</source>
        <translation>Gioca finché qualcuno vince</translation>
    </message>
    <message>
        <source>Enter play until</source>
        <translation>Conferma obiettivo</translation>
    </message>
    <message>
        <source>Betting limits</source>
        <translation>Limiti di puntata</translation>
    </message>
    <message>
        <source>AI level</source>
        <translation>Livello IA</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Dorso carte</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Valore non valido</translation>
    </message>
    <message>
        <source>the value is off limits</source>
        <translation>il valore è fuori dai limiti</translation>
    </message>
    <message>
        <source>New initial cash value confirmation</source>
        <translation>Nuovi soldi iniziali confermati</translation>
    </message>
    <message>
        <source>New until value confirmation</source>
        <translation>Nuovo obiettivo confermato</translation>
    </message>
    <message>
        <source>Play until </source>
        <extracomment>Read with the line below it: &quot;Play until someone wins&quot;.</extracomment>
        <translation>Gioca finché </translation>
    </message>
    <message>
        <source>someone wins</source>
        <translation>uno vince</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egitto</translation>
    </message>
    <message>
        <source>Palm tree</source>
        <extracomment>A card back: a palm on a beach.</extracomment>
        <translation>Palma</translation>
    </message>
    <message>
        <source>Small bet:</source>
        <translation>Puntata bassa:</translation>
    </message>
    <message>
        <source>$</source>
        <extracomment>The currency sign before the small bet.</extracomment>
        <translation>$</translation>
    </message>
    <message>
        <source>Big bet:</source>
        <translation>Puntata alta:</translation>
    </message>
    <message>
        <source>Casino</source>
        <translation>Casinò</translation>
    </message>
    <message>
        <source>Bricks</source>
        <translation>Mattoni</translation>
    </message>
    <message>
        <source>Navy</source>
        <extracomment>A table background: blue weave.</extracomment>
        <translation>Blu marina</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Legno</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Close the options (Escape)</source>
        <translation>Chiudi le opzioni (Esc)</translation>
    </message>
    <message>
        <source>Small bet</source>
        <translation>Puntata bassa</translation>
    </message>
    <message>
        <source>Big bet</source>
        <translation>Puntata alta</translation>
    </message>
    <message>
        <source>Smaller bets</source>
        <translation>Puntate più basse</translation>
    </message>
    <message>
        <source>Larger bets</source>
        <translation>Puntate più alte</translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Pot</source>
        <extracomment>What a screen reader says of the label of the money at stake in this hand (poker&apos;s pot).</extracomment>
        <translation>Piatto</translation>
    </message>
    <message>
        <source>Result of the hand</source>
        <translation>Risultato della mano</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tavolo</translation>
    </message>
    <message>
        <source>Your money</source>
        <translation>I tuoi soldi</translation>
    </message>
    <message>
        <source>%1&apos;s money</source>
        <translation>Soldi di %1</translation>
    </message>
    <message>
        <source>Your status</source>
        <translation>La tua situazione</translation>
    </message>
    <message>
        <source>%1&apos;s status</source>
        <translation>Situazione di %1</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The five shared cards in the middle of the table (poker&apos;s board).</extracomment>
        <translation>Carte comuni</translation>
    </message>
    <message>
        <source>Table size %1 %.</source>
        <translation>Dimensione tavolo %1 %.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>you win    </source>
        <translation>Vinci tu</translation>
    </message>
    <message>
        <source>freak wins  </source>
        <translation>Vince Freak</translation>
    </message>
    <message>
        <source>geek wins    </source>
        <translation>Vince Geek</translation>
    </message>
    <message>
        <source>master wins  </source>
        <translation>Vince Master</translation>
    </message>
    <message>
        <source>champ wins  </source>
        <translation>Vince Champ</translation>
    </message>
    <message>
        <source>pinhead wins  </source>
        <translation>Vince Pinhead</translation>
    </message>
    <message>
        <source>you and freak win</source>
        <translation>Vincete tu e Freak</translation>
    </message>
    <message>
        <source>you and geek win</source>
        <translation>Vincete tu e Geek</translation>
    </message>
    <message>
        <source>you and master win</source>
        <translation>Vincete tu e Master</translation>
    </message>
    <message>
        <source>you and champ win</source>
        <translation>Vincete tu e Champ</translation>
    </message>
    <message>
        <source>you and pinhead win</source>
        <translation>Vincete tu e Pinhead</translation>
    </message>
    <message>
        <source>geek and freak win</source>
        <translation>Vincono Geek e Freak</translation>
    </message>
    <message>
        <source>master and freak win</source>
        <translation>Vincono Master e Freak</translation>
    </message>
    <message>
        <source>champ and freak win</source>
        <translation>Vincono Champ e Freak</translation>
    </message>
    <message>
        <source>pinhead and freak win</source>
        <translation>Vincono Pinhead e Freak</translation>
    </message>
    <message>
        <source>master and geek win</source>
        <translation>Vincono Master e Geek</translation>
    </message>
    <message>
        <source>champ and geek win</source>
        <translation>Vincono Champ e Geek</translation>
    </message>
    <message>
        <source>pinhead and geek win</source>
        <translation>Vincono Pinhead e Geek</translation>
    </message>
    <message>
        <source>champ and master win</source>
        <translation>Vincono Champ e Master</translation>
    </message>
    <message>
        <source>pinhead and master win</source>
        <translation>Vincono Pinhead e Master</translation>
    </message>
    <message>
        <source>pinhead and champ win</source>
        <translation>Vincono Pinhead e Champ</translation>
    </message>
    <message>
        <source>you, geek and freak win</source>
        <translation>Vincete tu, Geek e Freak</translation>
    </message>
    <message>
        <source>you, freak and master win</source>
        <translation>Vincete tu, Freak e Master</translation>
    </message>
    <message>
        <source>you, freak and champ win</source>
        <translation>Vincete tu, Freak e Champ</translation>
    </message>
    <message>
        <source>you, freak and pinhead win</source>
        <translation>Vincete tu, Freak e Pinhead</translation>
    </message>
    <message>
        <source>you, geek and master win</source>
        <translation>Vincete tu, Geek e Master</translation>
    </message>
    <message>
        <source>you, geek and champ win</source>
        <translation>Vincete tu, Geek e Champ</translation>
    </message>
    <message>
        <source>you, geek and pinhead win</source>
        <translation>Vincete tu, Geek e Pinhead</translation>
    </message>
    <message>
        <source>you, master and champ win</source>
        <translation>Vincete tu, Master e Champ</translation>
    </message>
    <message>
        <source>you, master and pinhead win</source>
        <translation>Vincete tu, Master e Pinhead</translation>
    </message>
    <message>
        <source>you, champ and pinhead win</source>
        <translation>Vincete tu, Champ e Pinhead</translation>
    </message>
    <message>
        <source>freak, geek and master win</source>
        <translation>Vincono Freak, Geek e Master</translation>
    </message>
    <message>
        <source>freak, geek and champ win</source>
        <translation>Vincono Freak, Geek e Champ</translation>
    </message>
    <message>
        <source>freak, geek and pinhead win</source>
        <translation>Vincono Freak, Geek e Pinhead</translation>
    </message>
    <message>
        <source>master, champ and freak win</source>
        <translation>Vincono Master, Champ e Freak</translation>
    </message>
    <message>
        <source>master, pinhead and freak win</source>
        <translation>Vincono Master, Pinhead e Freak</translation>
    </message>
    <message>
        <source>freak, champ and pinhead win</source>
        <translation>Vincono Freak, Champ e Pinhead</translation>
    </message>
    <message>
        <source>master, champ and geek win</source>
        <translation>Vincono Master, Champ e Geek</translation>
    </message>
    <message>
        <source>master, pinhead and geek win</source>
        <translation>Vincono Master, Pinhead e Geek</translation>
    </message>
    <message>
        <source>geek, champ and pinhead win</source>
        <translation>Vincono Geek, Champ e Pinhead</translation>
    </message>
    <message>
        <source>master, champ and pinhead win</source>
        <translation>Vincono Master, Champ e Pinhead</translation>
    </message>
    <message>
        <source>you, master, freak and geek win</source>
        <translation>Vincete tu, Master, Freak e Geek</translation>
    </message>
    <message>
        <source>you, champ, freak and geek win</source>
        <translation>Vincete tu, Champ, Freak e Geek</translation>
    </message>
    <message>
        <source>you, pinhead, freak and geek win</source>
        <translation>Vincete tu, Pinhead, Freak e Geek</translation>
    </message>
    <message>
        <source>you, freak, master and champ win</source>
        <translation>Vincete tu, Freak, Master e Champ</translation>
    </message>
    <message>
        <source>you, freak, master and pinhead win</source>
        <translation>Vincete tu, Freak, Master e Pinhead</translation>
    </message>
    <message>
        <source>you, freak, champ and pinhead win</source>
        <translation>Vincete tu, Freak, Champ e Pinhead</translation>
    </message>
    <message>
        <source>you, master, champ and geek win</source>
        <translation>Vincete tu, Master, Champ e Geek</translation>
    </message>
    <message>
        <source>you, master, pinhead and geek win</source>
        <translation>Vincete tu, Master, Pinhead e Geek</translation>
    </message>
    <message>
        <source>you, geek, champ and pinhead win</source>
        <translation>Vincete tu, Geek, Champ e Pinhead</translation>
    </message>
    <message>
        <source>you, master, champ and pinhead win</source>
        <translation>Vincete tu, Master, Champ e Pinhead</translation>
    </message>
    <message>
        <source>freak, master, champ and geek win</source>
        <translation>Vincono Freak, Master, Champ e Geek</translation>
    </message>
    <message>
        <source>freak, master, pinhead and geek win</source>
        <translation>Vincono Freak, Master, Pinhead e Geek</translation>
    </message>
    <message>
        <source>freak, pinhead, champ and geek win</source>
        <translation>Vincono Freak, Pinhead, Champ e Geek</translation>
    </message>
    <message>
        <source>freak, master, champ and pinhead win</source>
        <translation>Vincono Freak, Master, Champ e Pinhead</translation>
    </message>
    <message>
        <source>geek, master, champ and pinhead win</source>
        <translation>Vincono Geek, Master, Champ e Pinhead</translation>
    </message>
    <message>
        <source>you, geek, champ, master and pinhead win</source>
        <translation>Vincete tu, Geek, Champ, Master e Pinhead</translation>
    </message>
    <message>
        <source>you, freak, champ, master and pinhead win</source>
        <translation>Vincete tu, Freak, Champ, Master e Pinhead</translation>
    </message>
    <message>
        <source>you, geek, champ, freak and pinhead win</source>
        <translation>Vincete tu, Geek, Champ, Freak e Pinhead</translation>
    </message>
    <message>
        <source>you, geek, freak, master and pinhead win</source>
        <translation>Vincete tu, Geek, Freak, Master e Pinhead</translation>
    </message>
    <message>
        <source>you, geek, champ, master and freak win</source>
        <translation>Vincete tu, Geek, Champ, Master e Freak</translation>
    </message>
    <message>
        <source>freak, geek, champ, master and pinhead win</source>
        <translation>Vincono Freak, Geek, Champ, Master e Pinhead</translation>
    </message>
    <message>
        <source>it&apos;s a tie </source>
        <translation>Pareggio</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>First, each player is dealt two cards face down, followed by the first round of betting. Three community cards are then dealt face up, and the second round of betting occurs. Then a fourth community card is dealt face up followed by another round of betting. Finally, the fifth community card is dealt face up and the final round of betting ensues. All players still in the game reveal their cards. The best hand formed from the two player&apos;s cards and the five community cards wins the pot.</source>
        <translation>Prima ogni giocatore riceve due carte coperte, poi segue il primo giro di puntate. Quindi si scoprono tre carte comuni e si svolge il secondo giro di puntate. Poi si scopre una quarta carta comune, seguita da un altro giro di puntate. Infine si scopre la quinta carta comune e segue l&apos;ultimo giro di puntate. Tutti i giocatori ancora in gioco mostrano le loro carte. La mano migliore formata dalle due carte del giocatore e dalle cinque carte comuni vince il piatto.</translation>
    </message>
    <message>
        <source>In the first and second rounds all bets are small while in rounds three and four, they are big.</source>
        <translation>Nel primo e nel secondo giro tutte le puntate sono basse, nel terzo e nel quarto sono alte.</translation>
    </message>
    <message>
        <source>Check - a player stays in the game without betting</source>
        <translation>Check: il giocatore resta in gioco senza puntare</translation>
    </message>
    <message>
        <source>Fold - withdraw from the current deal</source>
        <translation>Lascia: abbandonare la mano in corso</translation>
    </message>
    <message>
        <source>Call - match the bet made by another player.</source>
        <translation>Vedi: pareggiare la puntata di un altro giocatore.</translation>
    </message>
    <message>
        <source>Pot - The money at stake in a deal;</source>
        <translation>Piatto: i soldi in palio in una mano.</translation>
    </message>
    <message>
        <source>Copyright (c) the Quillane developers</source>
        <translation>Copyright (c) gli sviluppatori di Quillane</translation>
    </message>
    <message>
        <source>Quillane rules</source>
        <translation>Regole di Quillane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Writes a mail to the address</source>
        <translation>Scrive una mail all&apos;indirizzo</translation>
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
        <translation>Nessuno</translation>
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
        <translation>Tu</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is larger than %1 bytes, so it cannot be a settings file. The game goes on with its default settings and does not write to that file</source>
        <extracomment>Why the settings file was left untouched, after a colon; %1 is a number of bytes (16777216).</extracomment>
        <translation>supera i %1 byte, quindi non può essere un file delle impostazioni. Il gioco continua con le impostazioni predefinite e non scrive in quel file</translation>
    </message>
    <message>
        <source>it holds zero bytes, so it is not a text file. The game goes on with its default settings and does not write to that file</source>
        <extracomment>&quot;Zero bytes&quot; are bytes of the value 0 (NUL), which no text holds.</extracomment>
        <translation>contiene byte nulli, quindi non è un file di testo. Il gioco continua con le impostazioni predefinite e non scrive in quel file</translation>
    </message>
    <message>
        <source>it is read-only. The game reads its settings but does not write to that file</source>
        <translation>è di sola lettura. Il gioco ne legge le impostazioni ma non scrive in quel file</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be written.</extracomment>
        <translation>Impossibile scrivere il file delle impostazioni %1: %2</translation>
    </message>
    <message>
        <source>the name of the section or key cannot be stored</source>
        <translation>il nome della sezione o della chiave non si può salvare</translation>
    </message>
    <message>
        <source>its folder cannot be created: %1</source>
        <translation>non si può creare la sua cartella: %1</translation>
    </message>
    <message>
        <source>storing a setting would make it larger than %1 bytes. The game keeps its settings for this run only and does not write to that file</source>
        <translation>salvare un&apos;impostazione lo porterebbe oltre i %1 byte. Il gioco tiene le impostazioni solo per questa sessione e non scrive in quel file</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: %2. The changes of this run are not in it.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be written.</extracomment>
        <translation>Impossibile scrivere il file delle impostazioni %1: %2. Le modifiche di questa sessione non ci sono.</translation>
    </message>
    <message>
        <source>The settings file %1 was left untouched: %2.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why the game does not write it.</extracomment>
        <translation>Il file delle impostazioni %1 non è stato toccato: %2.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>You pay the small blind %1</source>
        <translation>Paghi il piccolo buio %1</translation>
    </message>
    <message>
        <source>%1 small blind %2</source>
        <translation>%1 piccolo buio %2</translation>
    </message>
    <message>
        <source>You pay the big blind %1</source>
        <translation>Paghi il grande buio %1</translation>
    </message>
    <message>
        <source>%1 big blind %2</source>
        <translation>%1 grande buio %2</translation>
    </message>
    <message>
        <source>You have no money for the small blind</source>
        <translation>Non hai soldi per il piccolo buio</translation>
    </message>
    <message>
        <source>%1 has no money for the small blind</source>
        <translation>%1 non ha soldi per il piccolo buio</translation>
    </message>
    <message>
        <source>You have no money for the big blind</source>
        <translation>Non hai soldi per il grande buio</translation>
    </message>
    <message>
        <source>%1 has no money for the big blind</source>
        <translation>%1 non ha soldi per il grande buio</translation>
    </message>
    <message>
        <source>You call %1</source>
        <translation>Vedi %1</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 vede %2</translation>
    </message>
    <message>
        <source>You check</source>
        <translation>Fai check</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 fa check</translation>
    </message>
    <message>
        <source>You raise %1</source>
        <translation>Rilanci di %1</translation>
    </message>
    <message>
        <source>%1 raises %2</source>
        <translation>%1 rilancia di %2</translation>
    </message>
    <message>
        <source>You fold</source>
        <translation>Lasci</translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation>%1 lascia</translation>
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
        <translation>Piatto %1. Tocca a te: vedi %2</translation>
    </message>
    <message>
        <source>Pot %1. Your turn: check</source>
        <translation>Piatto %1. Tocca a te: check</translation>
    </message>
    <message>
        <source>Money: you %1</source>
        <translation>Soldi: tu %1</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A winner&apos;s money added to the list before it: %1 the list, %2 the seat.</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>You folded</source>
        <translation>Hai lasciato</translation>
    </message>
    <message>
        <source>Your cards: %1</source>
        <translation>Le tue carte: %1</translation>
    </message>
    <message>
        <source>You have no cards</source>
        <translation>Non hai carte</translation>
    </message>
    <message>
        <source>Board: no cards yet</source>
        <translation>Carte comuni: ancora nessuna</translation>
    </message>
    <message>
        <source>Board: %1</source>
        <translation>Carte comuni: %1</translation>
    </message>
    <message>
        <source>Pot %1</source>
        <translation>Piatto %1</translation>
    </message>
    <message>
        <source>you %1</source>
        <translation>tu %1</translation>
    </message>
    <message>
        <source>you %1 out</source>
        <translation>tu %1 eliminato</translation>
    </message>
    <message>
        <source>%1 %2 out</source>
        <extracomment>A seat&apos;s money in the list of the whole table: %1 the seat, %2 its money.</extracomment>
        <translation>%1 %2 eliminato</translation>
    </message>
    <message>
        <source>%1 %2 folded</source>
        <translation>%1 %2 ha lasciato</translation>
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
        <translation>Soldi: %1</translation>
    </message>
    <message>
        <source>To call: %1</source>
        <translation>Per vedere: %1</translation>
    </message>
    <message>
        <source>Nothing to call</source>
        <translation>Niente da vedere</translation>
    </message>
    <message>
        <source>The hand is over</source>
        <translation>La mano è finita</translation>
    </message>
    <message>
        <source>You show %1</source>
        <translation>Mostri %1</translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <translation>%1 mostra %2</translation>
    </message>
    <message>
        <source>You show %1: %2</source>
        <extracomment>The cards a seat shows at the end of a hand, then the name of its hand.</extracomment>
        <translation>Mostri %1: %2</translation>
    </message>
    <message>
        <source>%1 shows %2: %3</source>
        <translation>%1 mostra %2: %3</translation>
    </message>
    <message>
        <source>Nobody takes the pot of %1</source>
        <translation>Nessuno prende il piatto di %1</translation>
    </message>
    <message>
        <source>You win the pot of %1</source>
        <translation>Vinci il piatto di %1</translation>
    </message>
    <message>
        <source>%1 wins the pot of %2</source>
        <translation>%1 vince il piatto di %2</translation>
    </message>
    <message>
        <source>You win %1 of the pot of %2</source>
        <extracomment>A share of a split pot: the share, then the whole pot.</extracomment>
        <translation>Vinci %1 del piatto di %2</translation>
    </message>
    <message>
        <source>%1 wins %2 of the pot of %3</source>
        <translation>%1 vince %2 del piatto di %3</translation>
    </message>
    <message>
        <source>Every opponent is out: you win the pot of %1</source>
        <translation>Nessun avversario è rimasto: vinci il piatto di %1</translation>
    </message>
    <message>
        <source>Game over: %1</source>
        <translation>Partita finita: %1</translation>
    </message>
    <message>
        <source>New game: every seat has %1</source>
        <translation>Nuova partita: ogni giocatore ha %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Hands dealt in</source>
        <translation>Mani giocate</translation>
    </message>
    <message>
        <source>Hands won</source>
        <translation>Mani vinte</translation>
    </message>
    <message>
        <source>Net money</source>
        <translation>Guadagno netto</translation>
    </message>
    <message>
        <source>Biggest pot won</source>
        <translation>Piatto più grande vinto</translation>
    </message>
    <message>
        <source>VPIP %</source>
        <translation>VPIP %</translation>
    </message>
    <message>
        <source>Pre-flop raise %</source>
        <translation>Rilancio pre-flop %</translation>
    </message>
    <message>
        <source>Went to showdown %</source>
        <translation>Allo showdown %</translation>
    </message>
    <message>
        <source>Won at showdown %</source>
        <translation>Vinto allo showdown %</translation>
    </message>
    <message>
        <source>Your money at the end of the last matches</source>
        <translation>I tuoi soldi alla fine delle ultime partite</translation>
    </message>
    <message>
        <source>no matches yet</source>
        <translation>ancora nessuna partita</translation>
    </message>
    <message>
        <source>oldest first: %1</source>
        <translation>dalla più vecchia: %1</translation>
    </message>
    <message>
        <source>No matches yet</source>
        <translation>Ancora nessuna partita</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>ancora nessuna</translation>
    </message>
    <message>
        <source>%1, board%2</source>
        <translation>%1, carte comuni%2</translation>
    </message>
    <message>
        <source>%1: %2, board%3</source>
        <extracomment>The best hand: its name, its two cards (&quot;As Kd&quot;), then the board&apos;s cards, each after a blank.</extracomment>
        <translation>%1: %2, carte comuni%3</translation>
    </message>
    <message>
        <source>%1, with %2; board %3</source>
        <extracomment>The best hand read out: its name, its two cards, the board&apos;s cards.</extracomment>
        <translation>%1, con %2; carte comuni %3</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>This run</source>
        <extracomment>The figures of the games played since the program started.</extracomment>
        <translation>Questa sessione</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Your matches</source>
        <translation>Le tue partite</translation>
    </message>
    <message>
        <source>Played this run</source>
        <translation>Giocate (sessione)</translation>
    </message>
    <message>
        <source>Won this run</source>
        <translation>Vinte (sessione)</translation>
    </message>
    <message>
        <source>Lost this run</source>
        <translation>Perse (sessione)</translation>
    </message>
    <message>
        <source>Played all time</source>
        <translation>Giocate (sempre)</translation>
    </message>
    <message>
        <source>Won all time</source>
        <translation>Vinte (sempre)</translation>
    </message>
    <message>
        <source>Lost all time</source>
        <translation>Perse (sempre)</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Tutti i livelli</translation>
    </message>
    <message>
        <source>Reset statistics…</source>
        <translation>Azzera statistiche…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Best hand you showed this run: %1</source>
        <translation>La tua mano migliore mostrata in questa sessione: %1</translation>
    </message>
    <message>
        <source>Best hand you showed of all time: %1</source>
        <translation>La tua mano migliore mostrata di sempre: %1</translation>
    </message>
    <message>
        <source>. Of all time: %1</source>
        <translation>. Di sempre: %1</translation>
    </message>
    <message>
        <source>The game keeps no history in this run.</source>
        <translation>Il gioco non tiene uno storico in questa sessione.</translation>
    </message>
    <message>
        <source>The history cannot be read now.</source>
        <translation>Lo storico non si può leggere ora.</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Azzera statistiche</translation>
    </message>
    <message>
        <source>Forget every hand and match kept so far, of this run and of all earlier ones? This cannot be undone.</source>
        <translation>Dimenticare tutte le mani e le partite finora conservate, di questa sessione e di tutte le precedenti? Non si può annullare.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A figure of the table read out: the seat, the column&apos;s name, the figure.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>You: %1 hands dealt in, %2 won, net money %3.</source>
        <translation>Tu: %1 mani giocate, %2 vinte, guadagno netto %3.</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Soldi</translation>
    </message>
    <message>
        <source>Matches, oldest first</source>
        <translation>Partite, dalla più vecchia</translation>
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
        <translation>i tuoi soldi:</translation>
    </message>
    <message>
        <source>Deal</source>
        <extracomment>A button: give out the cards of the next hand (poker&apos;s deal), not a bargain.</extracomment>
        <translation>Dai carte</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>A button: stay in the hand without betting (poker&apos;s check); it reads Call when a bet is pending.</extracomment>
        <translation>Check</translation>
    </message>
    <message>
        <source>Raise</source>
        <extracomment>A button: bet more than the others (poker&apos;s raise).</extracomment>
        <translation>Rilancia</translation>
    </message>
    <message>
        <source>Fold</source>
        <extracomment>A button: give up the hand and its pot (poker&apos;s fold).</extracomment>
        <translation>Lascia</translation>
    </message>
    <message>
        <source>Folds</source>
        <translation>Lascia</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Vede</translation>
    </message>
    <message>
        <source>You lose!</source>
        <translation>Hai perso!</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Hai vinto!</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>small blind</source>
        <translation>piccolo buio</translation>
    </message>
    <message>
        <source>big blind</source>
        <translation>grande buio</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The Check button when a bet is pending: pay what the bet asks (poker&apos;s call).</extracomment>
        <translation>Vedi</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>%1 is not a valid whole number</source>
        <translation>%1 non è un numero intero valido</translation>
    </message>
    <message>
        <source>you fold</source>
        <translation>lasci</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Fa check</translation>
    </message>
    <message>
        <source>Raises</source>
        <translation>Rilancia</translation>
    </message>
    <message>
        <source>Pinhead wins</source>
        <translation>Vince Pinhead</translation>
    </message>
    <message>
        <source>Champ wins</source>
        <translation>Vince Champ</translation>
    </message>
    <message>
        <source>Master wins</source>
        <translation>Vince Master</translation>
    </message>
    <message>
        <source>Geek wins</source>
        <translation>Vince Geek</translation>
    </message>
    <message>
        <source>Freak wins</source>
        <translation>Vince Freak</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Storico</translation>
    </message>
    <message>
        <source>POT:</source>
        <translation>PIATTO:</translation>
    </message>
</context>
<context>
    <name>TableSize</name>
    <message>
        <source>Table size</source>
        <translation>Dimensione tavolo</translation>
    </message>
    <message>
        <source>The whole table, its text and its cards, at this size:</source>
        <translation>Tutto il tavolo, i testi e le carte, a questa dimensione:</translation>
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
        <translation>Dimensione tavolo</translation>
    </message>
    <message>
        <source>The screen has room for the table at %1 % at most: it is shown at that size.</source>
        <translation>Lo schermo ha spazio per il tavolo al massimo al %1 %: viene mostrato a quella dimensione.</translation>
    </message>
</context>
</TS>
