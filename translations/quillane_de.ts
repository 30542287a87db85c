<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Cards</name>
    <message>
        <source>two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>one card face down</source>
        <translation>eine verdeckte Karte</translation>
    </message>
    <message>
        <source>two cards face down</source>
        <translation>zwei verdeckte Karten</translation>
    </message>
    <message>
        <source>three cards face down</source>
        <translation>drei verdeckte Karten</translation>
    </message>
    <message>
        <source>four cards face down</source>
        <translation>vier verdeckte Karten</translation>
    </message>
    <message>
        <source>five cards face down</source>
        <translation>fünf verdeckte Karten</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card said by the screen reader: %1 its rank (&quot;seven&quot;), %2 its suit (&quot;hearts&quot;).</extracomment>
        <translation>%2-%1</translation>
    </message>
    <message>
        <source>no cards</source>
        <translation>keine Karten</translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down</source>
        <translation>
            <numerusform>%n verdeckte Karte</numerusform>
            <numerusform>%n verdeckte Karten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Fixed-limit community-card poker: you against five computer opponents.
The game opens one window and needs a graphical session.</source>
        <translation>Fixed-Limit-Poker mit Gemeinschaftskarten: du gegen fünf Computergegner.
Das Spiel öffnet ein Fenster und braucht eine grafische Sitzung.</translation>
    </message>
    <message>
        <source>Plays the match saved in &lt;file&gt; (the hand log&apos;s Save replay) and shows the table and its log as they ended.</source>
        <translation>Spielt die in &lt;datei&gt; gespeicherte Partie ab („Wiederholung speichern“ im Handprotokoll) und zeigt Tisch und Protokoll, wie sie endeten.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of the option --replay: the name of the saved replay.</extracomment>
        <translation>datei</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;</source>
        <translation>%1: unerwartetes Argument „%2“</translation>
    </message>
    <message>
        <source>The toolkit&apos;s options are taken too:</source>
        <translation>Auch die Optionen des Toolkits werden angenommen:</translation>
    </message>
    <message>
        <source>Quillane needs a graphical session to open its window</source>
        <translation>Quillane braucht eine grafische Sitzung, um sein Fenster zu öffnen</translation>
    </message>
    <message>
        <source>quillane: cannot open the window (%1): %2</source>
        <extracomment>%1 is the toolkit&apos;s own reason, in English; %2 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane: Das Fenster kann nicht geöffnet werden (%1): %2</translation>
    </message>
    <message>
        <source>the toolkit found no platform to run on</source>
        <translation>Qt hat keine Plattform gefunden, auf der es laufen kann</translation>
    </message>
    <message>
        <source>quillane: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): %1</source>
        <extracomment>%1 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane: Keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt): %1</translation>
    </message>
    <message>
        <source>quillane: cannot open the window (no Wayland display: XDG_RUNTIME_DIR is not set): %1</source>
        <extracomment>%1 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane: Das Fenster kann nicht geöffnet werden (keine Wayland-Anzeige: XDG_RUNTIME_DIR ist nicht gesetzt): %1</translation>
    </message>
    <message>
        <source>quillane: cannot open the window (no Wayland display at %1): %2</source>
        <extracomment>%1 is the path of the display&apos;s socket, %2 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane: Das Fenster kann nicht geöffnet werden (keine Wayland-Anzeige unter %1): %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file cannot be used, after a colon in a longer notice; &quot;it&quot; is the file.</extracomment>
        <translation>Es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <extracomment>%1 is a number of bytes, always a large one (16777216).</extracomment>
        <translation>Es ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <extracomment>Why the settings file cannot be written now, after a colon; %1 is the lock file&apos;s path.</extracomment>
        <translation>Die zugehörige Sperrdatei %1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be used: %2</source>
        <extracomment>%1 is the lock file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Die zugehörige Sperrdatei %1 kann nicht benutzt werden: %2</translation>
    </message>
    <message>
        <source>its lock file cannot be made: %1</source>
        <translation>Die zugehörige Sperrdatei kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>its lock file cannot be given to the settings file&apos;s owner: %1</source>
        <translation>Die zugehörige Sperrdatei kann nicht dem Besitzer der Einstellungsdatei übergeben werden: %1</translation>
    </message>
    <message>
        <source>its lock file %1 belongs to another user</source>
        <translation>Die zugehörige Sperrdatei %1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>Ein anderes Programm hält die Sperre</translation>
    </message>
    <message>
        <source>its lock cannot be taken: %1</source>
        <translation>Die Sperre kann nicht gesetzt werden: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link made by another user, which the game does not follow</source>
        <extracomment>Why a file is not used, after a colon in a longer notice; &quot;it&quot; is the file.</extracomment>
        <translation>Es ist eine symbolische Verknüpfung eines anderen Benutzers, der das Spiel nicht folgt</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads to no file: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>Es ist eine symbolische Verknüpfung, die zu keiner Datei führt: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link to something that is not a regular file</source>
        <translation>Es ist eine symbolische Verknüpfung auf etwas, das keine reguläre Datei ist</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file of another user, which the game does not change</source>
        <translation>Es ist eine symbolische Verknüpfung auf eine Datei eines anderen Benutzers, die das Spiel nicht ändert</translation>
    </message>
</context>
<context>
    <name>Hands</name>
    <message>
        <source>Four</source>
        <translation>Vier hoch</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf hoch</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs hoch</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben hoch</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht hoch</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun hoch</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn hoch</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube hoch</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame hoch</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König hoch</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass hoch</translation>
    </message>
    <message>
        <source>One pair Twos</source>
        <translation>Ein Paar Zweien</translation>
    </message>
    <message>
        <source>One pair Threes</source>
        <translation>Ein Paar Dreien</translation>
    </message>
    <message>
        <source>One pair Fours</source>
        <translation>Ein Paar Vieren</translation>
    </message>
    <message>
        <source>One pair Fives</source>
        <translation>Ein Paar Fünfen</translation>
    </message>
    <message>
        <source>One pair Sixes</source>
        <translation>Ein Paar Sechsen</translation>
    </message>
    <message>
        <source>One pair Sevens</source>
        <translation>Ein Paar Siebenen</translation>
    </message>
    <message>
        <source>One pair Eights</source>
        <translation>Ein Paar Achten</translation>
    </message>
    <message>
        <source>One pair Nines</source>
        <translation>Ein Paar Neunen</translation>
    </message>
    <message>
        <source>One pair Tens</source>
        <translation>Ein Paar Zehnen</translation>
    </message>
    <message>
        <source>One pair Jacks</source>
        <translation>Ein Paar Buben</translation>
    </message>
    <message>
        <source>One pair Queens</source>
        <translation>Ein Paar Damen</translation>
    </message>
    <message>
        <source>One pair Kings</source>
        <translation>Ein Paar Könige</translation>
    </message>
    <message>
        <source>One pair Aces</source>
        <translation>Ein Paar Asse</translation>
    </message>
    <message>
        <source>Two pairs Threes</source>
        <translation>Zwei Paare, Dreien oben</translation>
    </message>
    <message>
        <source>Two pairs Fours</source>
        <translation>Zwei Paare, Vieren oben</translation>
    </message>
    <message>
        <source>Two pairs Fives</source>
        <translation>Zwei Paare, Fünfen oben</translation>
    </message>
    <message>
        <source>Two pairs Sixes</source>
        <translation>Zwei Paare, Sechsen oben</translation>
    </message>
    <message>
        <source>Two pairs Sevens</source>
        <translation>Zwei Paare, Siebenen oben</translation>
    </message>
    <message>
        <source>Two pairs Eights</source>
        <translation>Zwei Paare, Achten oben</translation>
    </message>
    <message>
        <source>Two pairs Nines</source>
        <translation>Zwei Paare, Neunen oben</translation>
    </message>
    <message>
        <source>Two pairs Tens</source>
        <translation>Zwei Paare, Zehnen oben</translation>
    </message>
    <message>
        <source>Two pairs Jacks</source>
        <translation>Zwei Paare, Buben oben</translation>
    </message>
    <message>
        <source>Two pairs Queens</source>
        <translation>Zwei Paare, Damen oben</translation>
    </message>
    <message>
        <source>Two pairs Kings</source>
        <translation>Zwei Paare, Könige oben</translation>
    </message>
    <message>
        <source>Two pairs Aces</source>
        <translation>Zwei Paare, Asse oben</translation>
    </message>
    <message>
        <source>Three Twos</source>
        <translation>Drei Zweien</translation>
    </message>
    <message>
        <source>Three Threes</source>
        <translation>Drei Dreien</translation>
    </message>
    <message>
        <source>Three Fours</source>
        <translation>Drei Vieren</translation>
    </message>
    <message>
        <source>Three Fives</source>
        <translation>Drei Fünfen</translation>
    </message>
    <message>
        <source>Three Sixes</source>
        <translation>Drei Sechsen</translation>
    </message>
    <message>
        <source>Three Sevens</source>
        <translation>Drei Siebenen</translation>
    </message>
    <message>
        <source>Three Eights</source>
        <translation>Drei Achten</translation>
    </message>
    <message>
        <source>Three Nines</source>
        <translation>Drei Neunen</translation>
    </message>
    <message>
        <source>Three Tens</source>
        <translation>Drei Zehnen</translation>
    </message>
    <message>
        <source>Three Jacks</source>
        <translation>Drei Buben</translation>
    </message>
    <message>
        <source>Three Queens</source>
        <translation>Drei Damen</translation>
    </message>
    <message>
        <source>Three Kings</source>
        <translation>Drei Könige</translation>
    </message>
    <message>
        <source>Three Aces</source>
        <translation>Drei Asse</translation>
    </message>
    <message>
        <source>Straight Six High</source>
        <translation>Straße bis zur Sechs</translation>
    </message>
    <message>
        <source>Straight Seven High</source>
        <translation>Straße bis zur Sieben</translation>
    </message>
    <message>
        <source>Straight Eight High</source>
        <translation>Straße bis zur Acht</translation>
    </message>
    <message>
        <source>Straight Nine High</source>
        <translation>Straße bis zur Neun</translation>
    </message>
    <message>
        <source>Straight Ten High</source>
        <translation>Straße bis zur Zehn</translation>
    </message>
    <message>
        <source>Straight Jack High</source>
        <translation>Straße bis zum Buben</translation>
    </message>
    <message>
        <source>Straight Queen High</source>
        <translation>Straße bis zur Dame</translation>
    </message>
    <message>
        <source>Straight King High</source>
        <translation>Straße bis zum König</translation>
    </message>
    <message>
        <source>Straight Ace High</source>
        <translation>Straße bis zum Ass</translation>
    </message>
    <message>
        <source>Flush Six High</source>
        <translation>Flush, Sechs hoch</translation>
    </message>
    <message>
        <source>Flush Seven High</source>
        <translation>Flush, Sieben hoch</translation>
    </message>
    <message>
        <source>Flush Eight High</source>
        <translation>Flush, Acht hoch</translation>
    </message>
    <message>
        <source>Flush Nine High</source>
        <translation>Flush, Neun hoch</translation>
    </message>
    <message>
        <source>Flush Ten High</source>
        <translation>Flush, Zehn hoch</translation>
    </message>
    <message>
        <source>Flush Jack High</source>
        <translation>Flush, Bube hoch</translation>
    </message>
    <message>
        <source>Flush Queen High</source>
        <translation>Flush, Dame hoch</translation>
    </message>
    <message>
        <source>Flush King High</source>
        <translation>Flush, König hoch</translation>
    </message>
    <message>
        <source>Flush Ace High</source>
        <translation>Flush, Ass hoch</translation>
    </message>
    <message>
        <source>Full house Twos</source>
        <translation>Full House, Zweien</translation>
    </message>
    <message>
        <source>Full house Threes</source>
        <translation>Full House, Dreien</translation>
    </message>
    <message>
        <source>Full house Fours</source>
        <translation>Full House, Vieren</translation>
    </message>
    <message>
        <source>Full house Fives</source>
        <translation>Full House, Fünfen</translation>
    </message>
    <message>
        <source>Full house Sixes</source>
        <translation>Full House, Sechsen</translation>
    </message>
    <message>
        <source>Full house Sevens</source>
        <translation>Full House, Siebenen</translation>
    </message>
    <message>
        <source>Full house Eights</source>
        <translation>Full House, Achten</translation>
    </message>
    <message>
        <source>Full house Nines</source>
        <translation>Full House, Neunen</translation>
    </message>
    <message>
        <source>Full house Tens</source>
        <translation>Full House, Zehnen</translation>
    </message>
    <message>
        <source>Full house Jacks</source>
        <translation>Full House, Buben</translation>
    </message>
    <message>
        <source>Full house Queens</source>
        <translation>Full House, Damen</translation>
    </message>
    <message>
        <source>Full house Kings</source>
        <translation>Full House, Könige</translation>
    </message>
    <message>
        <source>Full house Aces</source>
        <translation>Full House, Asse</translation>
    </message>
    <message>
        <source>Four Twos</source>
        <translation>Vier Zweien</translation>
    </message>
    <message>
        <source>Four Threes</source>
        <translation>Vier Dreien</translation>
    </message>
    <message>
        <source>Four Fours</source>
        <translation>Vier Vieren</translation>
    </message>
    <message>
        <source>Four Fives</source>
        <translation>Vier Fünfen</translation>
    </message>
    <message>
        <source>Four Sixes</source>
        <translation>Vier Sechsen</translation>
    </message>
    <message>
        <source>Four Sevens</source>
        <translation>Vier Siebenen</translation>
    </message>
    <message>
        <source>Four Eights</source>
        <translation>Vier Achten</translation>
    </message>
    <message>
        <source>Four Nines</source>
        <translation>Vier Neunen</translation>
    </message>
    <message>
        <source>Four Tens</source>
        <translation>Vier Zehnen</translation>
    </message>
    <message>
        <source>Four Jacks</source>
        <translation>Vier Buben</translation>
    </message>
    <message>
        <source>Four Queens</source>
        <translation>Vier Damen</translation>
    </message>
    <message>
        <source>Four Kings</source>
        <translation>Vier Könige</translation>
    </message>
    <message>
        <source>Four Aces</source>
        <translation>Vier Asse</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Straight Flush</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The history file %1 was written by a newer version of the game. It is reached through a symbolic link, so it is left as it is, and the hands of this run are not kept.</source>
        <translation>Die Verlaufsdatei %1 wurde von einer neueren Version des Spiels geschrieben. Die Datei wird über eine symbolische Verknüpfung erreicht, bleibt daher, wie sie ist, und die Hände dieser Sitzung werden nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of the game. It has been put aside as %2, and a new history has been started.</source>
        <translation>Die Verlaufsdatei %1 wurde von einer neueren Version des Spiels geschrieben. Die Datei wurde als %2 beiseitegelegt, und ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of the game and cannot be put aside. It is left as it is, and the hands of this run are not kept.</source>
        <translation>Die Verlaufsdatei %1 wurde von einer neueren Version des Spiels geschrieben und kann nicht beiseitegelegt werden. Die Datei bleibt, wie sie ist, und die Hände dieser Sitzung werden nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>The history file %1 is not a database. It is reached through a symbolic link, so it is left as it is, and the hands of this run are not kept.</source>
        <translation>Die Verlaufsdatei %1 ist keine Datenbank. Die Datei wird über eine symbolische Verknüpfung erreicht, bleibt daher, wie sie ist, und die Hände dieser Sitzung werden nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>The history file %1 is not a database. It has been put aside as %2, and a new history has been started.</source>
        <translation>Die Verlaufsdatei %1 ist keine Datenbank. Die Datei wurde als %2 beiseitegelegt, und ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>The history file %1 is not a database and cannot be put aside. It is left as it is, and the hands of this run are not kept.</source>
        <translation>Die Verlaufsdatei %1 ist keine Datenbank und kann nicht beiseitegelegt werden. Die Datei bleibt, wie sie ist, und die Hände dieser Sitzung werden nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged. It is reached through a symbolic link, so it is left as it is, and the hands of this run are not kept.</source>
        <translation>Die Verlaufsdatei %1 ist beschädigt. Die Datei wird über eine symbolische Verknüpfung erreicht, bleibt daher, wie sie ist, und die Hände dieser Sitzung werden nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged. It has been put aside as %2, and a new history has been started.</source>
        <translation>Die Verlaufsdatei %1 ist beschädigt. Die Datei wurde als %2 beiseitegelegt, und ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged and cannot be put aside. It is left as it is, and the hands of this run are not kept.</source>
        <translation>Die Verlaufsdatei %1 ist beschädigt und kann nicht beiseitegelegt werden. Die Datei bleibt, wie sie ist, und die Hände dieser Sitzung werden nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>The history cannot be written to %1: %2. The game goes on; its hands are not kept while this lasts.</source>
        <extracomment>%1 is the history file&apos;s path, %2 the reason, often the system&apos;s or SQLite&apos;s own.</extracomment>
        <translation>Der Verlauf kann nicht nach %1 geschrieben werden: %2. Das Spiel geht weiter; seine Hände werden nicht aufbewahrt, solange das anhält.</translation>
    </message>
    <message>
        <source>The history file %1 is left as it is: %2. The hands of this run are not kept.</source>
        <extracomment>%1 is the history file&apos;s path, %2 why the game does not use it.</extracomment>
        <translation>Die Verlaufsdatei %1 bleibt, wie sie ist: %2. Die Hände dieser Sitzung werden nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>The history file %1 is busy, and the hands that wait for it cannot be kept beside it: %2. They are lost if the game ends before it is free.</source>
        <extracomment>%1 is the history file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Die Verlaufsdatei %1 ist belegt, und die Hände, die auf sie warten, können nicht neben ihr aufbewahrt werden: %2. Sie gehen verloren, wenn das Spiel endet, bevor sie frei ist.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Deal</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>Deal the next hand (D)</source>
        <translation>Die nächste Hand geben (D)</translation>
    </message>
    <message>
        <source>Check / Call</source>
        <translation>Checken / Mitgehen</translation>
    </message>
    <message>
        <source>Check, or call the bet (C)</source>
        <translation>Checken oder den Einsatz mitgehen (C)</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Raise (R)</source>
        <translation>Erhöhen (R)</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>Fold (F)</source>
        <translation>Passen (F)</translation>
    </message>
    <message>
        <source>Where am I: the table read out</source>
        <translation>Wo bin ich: der Tisch vorgelesen</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Options (Escape closes them)</source>
        <translation>Optionen (Esc schließt sie)</translation>
    </message>
    <message>
        <source>These rules</source>
        <translation>Diese Regeln</translation>
    </message>
    <message>
        <source>The hand log</source>
        <translation>Das Handprotokoll</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>The table sizes</source>
        <translation>Die Tischgrößen</translation>
    </message>
    <message>
        <source>Show my chances, or hide them</source>
        <translation>Meine Chancen zeigen oder verbergen</translation>
    </message>
    <message>
        <source>A larger table (Ctrl+= too)</source>
        <translation>Ein größerer Tisch (auch Strg+=)</translation>
    </message>
    <message>
        <source>A smaller table</source>
        <translation>Ein kleinerer Tisch</translation>
    </message>
    <message>
        <source>Save the replay (in the hand log)</source>
        <translation>Wiederholung speichern (im Handprotokoll)</translation>
    </message>
    <message>
        <source>Close the hand log (or Ctrl+W)</source>
        <translation>Handprotokoll schließen (oder Strg+W)</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Das Menü</translation>
    </message>
    <message>
        <source>The next button</source>
        <translation>Die nächste Schaltfläche</translation>
    </message>
    <message>
        <source>Press the button with the focus</source>
        <translation>Die Schaltfläche mit dem Fokus drücken</translation>
    </message>
    <message>
        <source>The same, or a field&apos;s Enter</source>
        <translation>Ebenso, oder „Eingabe“ eines Feldes</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regeln</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The table at 100 % (F11: full screen)</source>
        <translation>Der Tisch bei 100 % (F11: Vollbild)</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <extracomment>The Control key as keyboards label it.</extracomment>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Eingabe</translation>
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
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <extracomment>The key with the minus sign, in &quot;Ctrl+Minus&quot;.</extracomment>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Sounds on or off</source>
        <translation>Klänge an oder aus</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>You post the small blind %1</source>
        <translation>Du setzt den Small Blind %1</translation>
    </message>
    <message>
        <source>%1 posts the small blind %2</source>
        <translation>%1 setzt den Small Blind %2</translation>
    </message>
    <message>
        <source>You post the big blind %1</source>
        <translation>Du setzt den Big Blind %1</translation>
    </message>
    <message>
        <source>%1 posts the big blind %2</source>
        <translation>%1 setzt den Big Blind %2</translation>
    </message>
    <message>
        <source>You have no money for the small blind %1, counted in the pot</source>
        <translation>Du hast kein Geld für den Small Blind %1, im Pot mitgezählt</translation>
    </message>
    <message>
        <source>%1 has no money for the small blind %2, counted in the pot</source>
        <translation>%1 hat kein Geld für den Small Blind %2, im Pot mitgezählt</translation>
    </message>
    <message>
        <source>You have no money for the big blind %1, counted in the pot</source>
        <translation>Du hast kein Geld für den Big Blind %1, im Pot mitgezählt</translation>
    </message>
    <message>
        <source>%1 has no money for the big blind %2, counted in the pot</source>
        <translation>%1 hat kein Geld für den Big Blind %2, im Pot mitgezählt</translation>
    </message>
    <message>
        <source>You call %1</source>
        <translation>Du gehst mit %1</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 geht mit %2</translation>
    </message>
    <message>
        <source>You check</source>
        <translation>Du checkst</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 checkt</translation>
    </message>
    <message>
        <source>You raise %1 (pot %2)</source>
        <translation>Du erhöhst um %1 (Pot %2)</translation>
    </message>
    <message>
        <source>%1 raises %2 (pot %3)</source>
        <translation>%1 erhöht um %2 (Pot %3)</translation>
    </message>
    <message>
        <source>You fold</source>
        <translation>Du passt</translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation>%1 passt</translation>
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
        <translation>KI-Stufe %1 ab dieser Hand</translation>
    </message>
    <message>
        <source>Initial cash %1: every seat now has %1</source>
        <translation>Startkapital %1: jeder Platz hat jetzt %1</translation>
    </message>
    <message>
        <source>Target: %1 over the initial cash</source>
        <translation>Ziel: %1 über dem Startkapital</translation>
    </message>
    <message>
        <source>Blinds %1 and %2</source>
        <translation>Blinds %1 und %2</translation>
    </message>
    <message>
        <source>You show %1</source>
        <translation>Du zeigst %1</translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <translation>%1 zeigt %2</translation>
    </message>
    <message>
        <source>You show %1: %2</source>
        <translation>Du zeigst %1: %2</translation>
    </message>
    <message>
        <source>%1 shows %2: %3</source>
        <translation>%1 zeigt %2: %3</translation>
    </message>
    <message>
        <source>You win the pot of %1</source>
        <translation>Du gewinnst den Pot von %1</translation>
    </message>
    <message>
        <source>%1 wins the pot of %2</source>
        <translation>%1 gewinnt den Pot von %2</translation>
    </message>
    <message>
        <source>You win %1 of the pot of %2, shared by %3</source>
        <extracomment>A share of a split pot: the share, the whole pot, the number of winners.</extracomment>
        <translation>Du gewinnst %1 vom Pot von %2, geteilt durch %3</translation>
    </message>
    <message>
        <source>%1 wins %2 of the pot of %3, shared by %4</source>
        <translation>%1 gewinnt %2 vom Pot von %3, geteilt durch %4</translation>
    </message>
    <message>
        <source>You take the pot of %1: every opponent is out</source>
        <translation>Du nimmst den Pot von %1: kein Gegner ist mehr dabei</translation>
    </message>
    <message>
        <source>Game over: %1</source>
        <translation>Spiel vorbei: %1</translation>
    </message>
    <message>
        <source>New game: every seat starts with %1</source>
        <translation>Neues Spiel: jeder Platz beginnt mit %1</translation>
    </message>
    <message>
        <source>Bets now %1 and %2</source>
        <translation>Einsätze jetzt %1 und %2</translation>
    </message>
    <message>
        <source>Your chance of taking the pot: %1</source>
        <translation>Deine Chance auf den Pot: %1</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>Hand %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Hand log</source>
        <translation>Handprotokoll</translation>
    </message>
    <message>
        <source>Save replay…</source>
        <translation>Wiederholung speichern…</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Wiederholung speichern</translation>
    </message>
    <message>
        <source>The replay cannot be written to %1: %2</source>
        <translation>Die Wiederholung kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Table scripts (*.script);;All files (*)</source>
        <translation>Tisch-Skripte (*.script);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Hand log</source>
        <translation>&amp;Handprotokoll</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>&amp;Table size</source>
        <translation>&amp;Tischgröße</translation>
    </message>
    <message>
        <source>Show my &amp;chances</source>
        <translation>Meine &amp;Chancen zeigen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>S&amp;ounds</source>
        <translation>&amp;Klänge</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Amateur</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>Genius</source>
        <translation>Genie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Initial cash</source>
        <translation>Startkapital</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter initial cash</source>
        <translation>Startkapital übernehmen</translation>
    </message>
    <message>
        <source>Play until someone wins</source>
        <translation>Spielen, bis jemand gewinnt</translation>
    </message>
    <message>
        <source>Enter play until</source>
        <translation>Spielziel übernehmen</translation>
    </message>
    <message>
        <source>Betting limits</source>
        <translation>Einsatzlimits</translation>
    </message>
    <message>
        <source>AI level</source>
        <translation>KI-Stufe</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Ungültiger Wert</translation>
    </message>
    <message>
        <source>the value is off limits</source>
        <translation>der Wert liegt außerhalb der Grenzen</translation>
    </message>
    <message>
        <source>New initial cash value confirmation</source>
        <translation>Neues Startkapital übernommen</translation>
    </message>
    <message>
        <source>New until value confirmation</source>
        <translation>Neues Spielziel übernommen</translation>
    </message>
    <message>
        <source>Play until </source>
        <extracomment>Read with the line below it: &quot;Play until someone wins&quot;.</extracomment>
        <translation>Spielen, bis </translation>
    </message>
    <message>
        <source>someone wins</source>
        <translation>einer gewinnt</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Ägypten</translation>
    </message>
    <message>
        <source>Palm tree</source>
        <extracomment>A card back: a palm on a beach.</extracomment>
        <translation>Palme</translation>
    </message>
    <message>
        <source>Small bet:</source>
        <translation>Kleiner Einsatz:</translation>
    </message>
    <message>
        <source>$</source>
        <extracomment>The currency sign before the small bet.</extracomment>
        <translation>$</translation>
    </message>
    <message>
        <source>Big bet:</source>
        <translation>Großer Einsatz:</translation>
    </message>
    <message>
        <source>Casino</source>
        <translation>Casino</translation>
    </message>
    <message>
        <source>Bricks</source>
        <translation>Ziegel</translation>
    </message>
    <message>
        <source>Navy</source>
        <extracomment>A table background: blue weave.</extracomment>
        <translation>Marine</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Close the options (Escape)</source>
        <translation>Optionen schließen (Esc)</translation>
    </message>
    <message>
        <source>Small bet</source>
        <translation>Kleiner Einsatz</translation>
    </message>
    <message>
        <source>Big bet</source>
        <translation>Großer Einsatz</translation>
    </message>
    <message>
        <source>Smaller bets</source>
        <translation>Kleinere Einsätze</translation>
    </message>
    <message>
        <source>Larger bets</source>
        <translation>Größere Einsätze</translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Pot</source>
        <extracomment>What a screen reader says of the label of the money at stake in this hand (poker&apos;s pot).</extracomment>
        <translation>Pot</translation>
    </message>
    <message>
        <source>Result of the hand</source>
        <translation>Ergebnis der Hand</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Your money</source>
        <translation>Dein Geld</translation>
    </message>
    <message>
        <source>%1&apos;s money</source>
        <translation>Geld von %1</translation>
    </message>
    <message>
        <source>Your status</source>
        <translation>Dein Stand</translation>
    </message>
    <message>
        <source>%1&apos;s status</source>
        <translation>Stand von %1</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The five shared cards in the middle of the table (poker&apos;s board).</extracomment>
        <translation>Board</translation>
    </message>
    <message>
        <source>Table size %1 %.</source>
        <translation>Tischgröße %1 %.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>you win    </source>
        <translation>Du gewinnst</translation>
    </message>
    <message>
        <source>freak wins  </source>
        <translation>Freak gewinnt</translation>
    </message>
    <message>
        <source>geek wins    </source>
        <translation>Geek gewinnt</translation>
    </message>
    <message>
        <source>master wins  </source>
        <translation>Master gewinnt</translation>
    </message>
    <message>
        <source>champ wins  </source>
        <translation>Champ gewinnt</translation>
    </message>
    <message>
        <source>pinhead wins  </source>
        <translation>Pinhead gewinnt</translation>
    </message>
    <message>
        <source>you and freak win</source>
        <translation>Du und Freak gewinnt</translation>
    </message>
    <message>
        <source>you and geek win</source>
        <translation>Du und Geek gewinnt</translation>
    </message>
    <message>
        <source>you and master win</source>
        <translation>Du und Master gewinnt</translation>
    </message>
    <message>
        <source>you and champ win</source>
        <translation>Du und Champ gewinnt</translation>
    </message>
    <message>
        <source>you and pinhead win</source>
        <translation>Du und Pinhead gewinnt</translation>
    </message>
    <message>
        <source>geek and freak win</source>
        <translation>Geek und Freak gewinnen</translation>
    </message>
    <message>
        <source>master and freak win</source>
        <translation>Master und Freak gewinnen</translation>
    </message>
    <message>
        <source>champ and freak win</source>
        <translation>Champ und Freak gewinnen</translation>
    </message>
    <message>
        <source>pinhead and freak win</source>
        <translation>Pinhead und Freak gewinnen</translation>
    </message>
    <message>
        <source>master and geek win</source>
        <translation>Master und Geek gewinnen</translation>
    </message>
    <message>
        <source>champ and geek win</source>
        <translation>Champ und Geek gewinnen</translation>
    </message>
    <message>
        <source>pinhead and geek win</source>
        <translation>Pinhead und Geek gewinnen</translation>
    </message>
    <message>
        <source>champ and master win</source>
        <translation>Champ und Master gewinnen</translation>
    </message>
    <message>
        <source>pinhead and master win</source>
        <translation>Pinhead und Master gewinnen</translation>
    </message>
    <message>
        <source>pinhead and champ win</source>
        <translation>Pinhead und Champ gewinnen</translation>
    </message>
    <message>
        <source>you, geek and freak win</source>
        <translation>Du, Geek und Freak gewinnt</translation>
    </message>
    <message>
        <source>you, freak and master win</source>
        <translation>Du, Freak und Master gewinnt</translation>
    </message>
    <message>
        <source>you, freak and champ win</source>
        <translation>Du, Freak und Champ gewinnt</translation>
    </message>
    <message>
        <source>you, freak and pinhead win</source>
        <translation>Du, Freak und Pinhead gewinnt</translation>
    </message>
    <message>
        <source>you, geek and master win</source>
        <translation>Du, Geek und Master gewinnt</translation>
    </message>
    <message>
        <source>you, geek and champ win</source>
        <translation>Du, Geek und Champ gewinnt</translation>
    </message>
    <message>
        <source>you, geek and pinhead win</source>
        <translation>Du, Geek und Pinhead gewinnt</translation>
    </message>
    <message>
        <source>you, master and champ win</source>
        <translation>Du, Master und Champ gewinnt</translation>
    </message>
    <message>
        <source>you, master and pinhead win</source>
        <translation>Du, Master und Pinhead gewinnt</translation>
    </message>
    <message>
        <source>you, champ and pinhead win</source>
        <translation>Du, Champ und Pinhead gewinnt</translation>
    </message>
    <message>
        <source>freak, geek and master win</source>
        <translation>Freak, Geek und Master gewinnen</translation>
    </message>
    <message>
        <source>freak, geek and champ win</source>
        <translation>Freak, Geek und Champ gewinnen</translation>
    </message>
    <message>
        <source>freak, geek and pinhead win</source>
        <translation>Freak, Geek und Pinhead gewinnen</translation>
    </message>
    <message>
        <source>master, champ and freak win</source>
        <translation>Master, Champ und Freak gewinnen</translation>
    </message>
    <message>
        <source>master, pinhead and freak win</source>
        <translation>Master, Pinhead und Freak gewinnen</translation>
    </message>
    <message>
        <source>freak, champ and pinhead win</source>
        <translation>Freak, Champ und Pinhead gewinnen</translation>
    </message>
    <message>
        <source>master, champ and geek win</source>
        <translation>Master, Champ und Geek gewinnen</translation>
    </message>
    <message>
        <source>master, pinhead and geek win</source>
        <translation>Master, Pinhead und Geek gewinnen</translation>
    </message>
    <message>
        <source>geek, champ and pinhead win</source>
        <translation>Geek, Champ und Pinhead gewinnen</translation>
    </message>
    <message>
        <source>master, champ and pinhead win</source>
        <translation>Master, Champ und Pinhead gewinnen</translation>
    </message>
    <message>
        <source>you, master, freak and geek win</source>
        <translation>Du, Master, Freak und Geek gewinnt</translation>
    </message>
    <message>
        <source>you, champ, freak and geek win</source>
        <translation>Du, Champ, Freak und Geek gewinnt</translation>
    </message>
    <message>
        <source>you, pinhead, freak and geek win</source>
        <translation>Du, Pinhead, Freak und Geek gewinnt</translation>
    </message>
    <message>
        <source>you, freak, master and champ win</source>
        <translation>Du, Freak, Master und Champ gewinnt</translation>
    </message>
    <message>
        <source>you, freak, master and pinhead win</source>
        <translation>Du, Freak, Master und Pinhead gewinnt</translation>
    </message>
    <message>
        <source>you, freak, champ and pinhead win</source>
        <translation>Du, Freak, Champ und Pinhead gewinnt</translation>
    </message>
    <message>
        <source>you, master, champ and geek win</source>
        <translation>Du, Master, Champ und Geek gewinnt</translation>
    </message>
    <message>
        <source>you, master, pinhead and geek win</source>
        <translation>Du, Master, Pinhead und Geek gewinnt</translation>
    </message>
    <message>
        <source>you, geek, champ and pinhead win</source>
        <translation>Du, Geek, Champ und Pinhead gewinnt</translation>
    </message>
    <message>
        <source>you, master, champ and pinhead win</source>
        <translation>Du, Master, Champ und Pinhead gewinnt</translation>
    </message>
    <message>
        <source>freak, master, champ and geek win</source>
        <translation>Freak, Master, Champ und Geek gewinnen</translation>
    </message>
    <message>
        <source>freak, master, pinhead and geek win</source>
        <translation>Freak, Master, Pinhead und Geek gewinnen</translation>
    </message>
    <message>
        <source>freak, pinhead, champ and geek win</source>
        <translation>Freak, Pinhead, Champ und Geek gewinnen</translation>
    </message>
    <message>
        <source>freak, master, champ and pinhead win</source>
        <translation>Freak, Master, Champ und Pinhead gewinnen</translation>
    </message>
    <message>
        <source>geek, master, champ and pinhead win</source>
        <translation>Geek, Master, Champ und Pinhead gewinnen</translation>
    </message>
    <message>
        <source>you, geek, champ, master and pinhead win</source>
        <translation>Du, Geek, Champ, Master und Pinhead gewinnt</translation>
    </message>
    <message>
        <source>you, freak, champ, master and pinhead win</source>
        <translation>Du, Freak, Champ, Master und Pinhead gewinnt</translation>
    </message>
    <message>
        <source>you, geek, champ, freak and pinhead win</source>
        <translation>Du, Geek, Champ, Freak und Pinhead gewinnt</translation>
    </message>
    <message>
        <source>you, geek, freak, master and pinhead win</source>
        <translation>Du, Geek, Freak, Master und Pinhead gewinnt</translation>
    </message>
    <message>
        <source>you, geek, champ, master and freak win</source>
        <translation>Du, Geek, Champ, Master und Freak gewinnt</translation>
    </message>
    <message>
        <source>freak, geek, champ, master and pinhead win</source>
        <translation>Freak, Geek, Champ, Master und Pinhead gewinnen</translation>
    </message>
    <message>
        <source>it&apos;s a tie </source>
        <translation>Unentschieden</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>First, each player is dealt two cards face down, followed by the first round of betting. Three community cards are then dealt face up, and the second round of betting occurs. Then a fourth community card is dealt face up followed by another round of betting. Finally, the fifth community card is dealt face up and the final round of betting ensues. All players still in the game reveal their cards. The best hand formed from the two player&apos;s cards and the five community cards wins the pot.</source>
        <translation>Zuerst erhält jeder Spieler zwei verdeckte Karten, dann folgt die erste Setzrunde. Danach werden drei Gemeinschaftskarten offen ausgelegt, und die zweite Setzrunde beginnt. Dann wird eine vierte Gemeinschaftskarte offen ausgelegt, gefolgt von einer weiteren Setzrunde. Schließlich wird die fünfte Gemeinschaftskarte offen ausgelegt, und die letzte Setzrunde folgt. Alle Spieler, die noch im Spiel sind, decken ihre Karten auf. Die beste Hand aus den zwei eigenen Karten und den fünf Gemeinschaftskarten gewinnt den Pot.</translation>
    </message>
    <message>
        <source>In the first and second rounds all bets are small while in rounds three and four, they are big.</source>
        <translation>In der ersten und zweiten Runde sind alle Einsätze klein, in der dritten und vierten Runde groß.</translation>
    </message>
    <message>
        <source>Check - a player stays in the game without betting</source>
        <translation>Checken – ein Spieler bleibt im Spiel, ohne zu setzen</translation>
    </message>
    <message>
        <source>Fold - withdraw from the current deal</source>
        <translation>Passen – aus dem laufenden Spiel aussteigen</translation>
    </message>
    <message>
        <source>Call - match the bet made by another player.</source>
        <translation>Mitgehen – den Einsatz eines anderen Spielers bringen.</translation>
    </message>
    <message>
        <source>Pot - The money at stake in a deal;</source>
        <translation>Pot – das Geld, um das in einem Spiel gespielt wird.</translation>
    </message>
    <message>
        <source>Copyright (c) the Quillane developers</source>
        <translation>Copyright (c) die Quillane-Entwickler</translation>
    </message>
    <message>
        <source>Quillane rules</source>
        <translation>Quillane-Regeln</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Writes a mail to the address</source>
        <translation>Schreibt eine Mail an die Adresse</translation>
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
        <translation>Niemand</translation>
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
        <translation>Du</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is larger than %1 bytes, so it cannot be a settings file. The game goes on with its default settings and does not write to that file</source>
        <extracomment>Why the settings file was left untouched, after a colon; %1 is a number of bytes (16777216).</extracomment>
        <translation>Die Datei ist größer als %1 Byte und kann daher keine Einstellungsdatei sein. Das Spiel läuft mit seinen Standardeinstellungen weiter und schreibt nicht in diese Datei</translation>
    </message>
    <message>
        <source>it holds zero bytes, so it is not a text file. The game goes on with its default settings and does not write to that file</source>
        <extracomment>&quot;Zero bytes&quot; are bytes of the value 0 (NUL), which no text holds.</extracomment>
        <translation>Die Datei enthält Null-Bytes und ist daher keine Textdatei. Das Spiel läuft mit seinen Standardeinstellungen weiter und schreibt nicht in diese Datei</translation>
    </message>
    <message>
        <source>it is read-only. The game reads its settings but does not write to that file</source>
        <translation>Die Datei ist schreibgeschützt. Das Spiel liest seine Einstellungen, schreibt aber nicht in diese Datei</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be written.</extracomment>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the name of the section or key cannot be stored</source>
        <translation>Der Name des Abschnitts oder Schlüssels kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>its folder cannot be created: %1</source>
        <translation>Der Ordner der Datei kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>storing a setting would make it larger than %1 bytes. The game keeps its settings for this run only and does not write to that file</source>
        <translation>Mit einer weiteren Einstellung würde die Datei größer als %1 Byte. Das Spiel behält seine Einstellungen nur für diese Sitzung und schreibt nicht in diese Datei</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: %2. The changes of this run are not in it.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be written.</extracomment>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: %2. Die Änderungen dieser Sitzung sind nicht darin.</translation>
    </message>
    <message>
        <source>The settings file %1 was left untouched: %2.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why the game does not write it.</extracomment>
        <translation>Die Einstellungsdatei %1 wurde nicht angetastet: %2.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>You pay the small blind %1</source>
        <translation>Du zahlst den Small Blind %1</translation>
    </message>
    <message>
        <source>%1 small blind %2</source>
        <translation>%1 Small Blind %2</translation>
    </message>
    <message>
        <source>You pay the big blind %1</source>
        <translation>Du zahlst den Big Blind %1</translation>
    </message>
    <message>
        <source>%1 big blind %2</source>
        <translation>%1 Big Blind %2</translation>
    </message>
    <message>
        <source>You have no money for the small blind</source>
        <translation>Du hast kein Geld für den Small Blind</translation>
    </message>
    <message>
        <source>%1 has no money for the small blind</source>
        <translation>%1 hat kein Geld für den Small Blind</translation>
    </message>
    <message>
        <source>You have no money for the big blind</source>
        <translation>Du hast kein Geld für den Big Blind</translation>
    </message>
    <message>
        <source>%1 has no money for the big blind</source>
        <translation>%1 hat kein Geld für den Big Blind</translation>
    </message>
    <message>
        <source>You call %1</source>
        <translation>Du gehst mit %1</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 geht mit %2</translation>
    </message>
    <message>
        <source>You check</source>
        <translation>Du checkst</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 checkt</translation>
    </message>
    <message>
        <source>You raise %1</source>
        <translation>Du erhöhst um %1</translation>
    </message>
    <message>
        <source>%1 raises %2</source>
        <translation>%1 erhöht um %2</translation>
    </message>
    <message>
        <source>You fold</source>
        <translation>Du passt</translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation>%1 passt</translation>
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
        <translation>Pot %1. Du bist dran: mitgehen %2</translation>
    </message>
    <message>
        <source>Pot %1. Your turn: check</source>
        <translation>Pot %1. Du bist dran: checken</translation>
    </message>
    <message>
        <source>Money: you %1</source>
        <translation>Geld: du %1</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A winner&apos;s money added to the list before it: %1 the list, %2 the seat.</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>You folded</source>
        <translation>Du hast gepasst</translation>
    </message>
    <message>
        <source>Your cards: %1</source>
        <translation>Deine Karten: %1</translation>
    </message>
    <message>
        <source>You have no cards</source>
        <translation>Du hast keine Karten</translation>
    </message>
    <message>
        <source>Board: no cards yet</source>
        <translation>Board: noch keine Karten</translation>
    </message>
    <message>
        <source>Board: %1</source>
        <translation>Board: %1</translation>
    </message>
    <message>
        <source>Pot %1</source>
        <translation>Pot %1</translation>
    </message>
    <message>
        <source>you %1</source>
        <translation>du %1</translation>
    </message>
    <message>
        <source>you %1 out</source>
        <translation>du %1 ausgeschieden</translation>
    </message>
    <message>
        <source>%1 %2 out</source>
        <extracomment>A seat&apos;s money in the list of the whole table: %1 the seat, %2 its money.</extracomment>
        <translation>%1 %2 ausgeschieden</translation>
    </message>
    <message>
        <source>%1 %2 folded</source>
        <translation>%1 %2 gepasst</translation>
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
        <translation>Geld: %1</translation>
    </message>
    <message>
        <source>To call: %1</source>
        <translation>Zum Mitgehen: %1</translation>
    </message>
    <message>
        <source>Nothing to call</source>
        <translation>Nichts zum Mitgehen</translation>
    </message>
    <message>
        <source>The hand is over</source>
        <translation>Die Hand ist vorbei</translation>
    </message>
    <message>
        <source>You show %1</source>
        <translation>Du zeigst %1</translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <translation>%1 zeigt %2</translation>
    </message>
    <message>
        <source>You show %1: %2</source>
        <extracomment>The cards a seat shows at the end of a hand, then the name of its hand.</extracomment>
        <translation>Du zeigst %1: %2</translation>
    </message>
    <message>
        <source>%1 shows %2: %3</source>
        <translation>%1 zeigt %2: %3</translation>
    </message>
    <message>
        <source>Nobody takes the pot of %1</source>
        <translation>Niemand nimmt den Pot von %1</translation>
    </message>
    <message>
        <source>You win the pot of %1</source>
        <translation>Du gewinnst den Pot von %1</translation>
    </message>
    <message>
        <source>%1 wins the pot of %2</source>
        <translation>%1 gewinnt den Pot von %2</translation>
    </message>
    <message>
        <source>You win %1 of the pot of %2</source>
        <extracomment>A share of a split pot: the share, then the whole pot.</extracomment>
        <translation>Du gewinnst %1 vom Pot von %2</translation>
    </message>
    <message>
        <source>%1 wins %2 of the pot of %3</source>
        <translation>%1 gewinnt %2 vom Pot von %3</translation>
    </message>
    <message>
        <source>Every opponent is out: you win the pot of %1</source>
        <translation>Kein Gegner ist mehr dabei: du gewinnst den Pot von %1</translation>
    </message>
    <message>
        <source>Game over: %1</source>
        <translation>Spiel vorbei: %1</translation>
    </message>
    <message>
        <source>New game: every seat has %1</source>
        <translation>Neues Spiel: jeder Platz hat %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Hands dealt in</source>
        <translation>Hände gespielt</translation>
    </message>
    <message>
        <source>Hands won</source>
        <translation>Hände gewonnen</translation>
    </message>
    <message>
        <source>Net money</source>
        <translation>Gewinn netto</translation>
    </message>
    <message>
        <source>Biggest pot won</source>
        <translation>Größter Pot</translation>
    </message>
    <message>
        <source>VPIP %</source>
        <translation>VPIP %</translation>
    </message>
    <message>
        <source>Pre-flop raise %</source>
        <translation>Erhöht vor dem Flop %</translation>
    </message>
    <message>
        <source>Went to showdown %</source>
        <translation>Zum Showdown %</translation>
    </message>
    <message>
        <source>Won at showdown %</source>
        <translation>Showdown gewonnen %</translation>
    </message>
    <message>
        <source>Your money at the end of the last matches</source>
        <translation>Dein Geld am Ende der letzten Partien</translation>
    </message>
    <message>
        <source>no matches yet</source>
        <translation>noch keine Partien</translation>
    </message>
    <message>
        <source>oldest first: %1</source>
        <translation>älteste zuerst: %1</translation>
    </message>
    <message>
        <source>No matches yet</source>
        <translation>Noch keine Partien</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>%1, board%2</source>
        <translation>%1, Board%2</translation>
    </message>
    <message>
        <source>%1: %2, board%3</source>
        <extracomment>The best hand: its name, its two cards (&quot;As Kd&quot;), then the board&apos;s cards, each after a blank.</extracomment>
        <translation>%1: %2, Board%3</translation>
    </message>
    <message>
        <source>%1, with %2; board %3</source>
        <extracomment>The best hand read out: its name, its two cards, the board&apos;s cards.</extracomment>
        <translation>%1, mit %2; Board %3</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>This run</source>
        <extracomment>The figures of the games played since the program started.</extracomment>
        <translation>Diese Sitzung</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Insgesamt</translation>
    </message>
    <message>
        <source>Your matches</source>
        <translation>Deine Partien</translation>
    </message>
    <message>
        <source>Played this run</source>
        <translation>Gespielt (Sitzung)</translation>
    </message>
    <message>
        <source>Won this run</source>
        <translation>Gewonnen (Sitzung)</translation>
    </message>
    <message>
        <source>Lost this run</source>
        <translation>Verloren (Sitzung)</translation>
    </message>
    <message>
        <source>Played all time</source>
        <translation>Gespielt (insgesamt)</translation>
    </message>
    <message>
        <source>Won all time</source>
        <translation>Gewonnen (insgesamt)</translation>
    </message>
    <message>
        <source>Lost all time</source>
        <translation>Verloren (insgesamt)</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Alle Stufen</translation>
    </message>
    <message>
        <source>Reset statistics…</source>
        <translation>Statistik zurücksetzen…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Best hand you showed this run: %1</source>
        <translation>Deine beste gezeigte Hand dieser Sitzung: %1</translation>
    </message>
    <message>
        <source>Best hand you showed of all time: %1</source>
        <translation>Deine beste gezeigte Hand aller Zeiten: %1</translation>
    </message>
    <message>
        <source>. Of all time: %1</source>
        <translation>. Aller Zeiten: %1</translation>
    </message>
    <message>
        <source>The game keeps no history in this run.</source>
        <translation>Das Spiel führt in dieser Sitzung keinen Verlauf.</translation>
    </message>
    <message>
        <source>The history cannot be read now.</source>
        <translation>Der Verlauf kann gerade nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>Forget every hand and match kept so far, of this run and of all earlier ones? This cannot be undone.</source>
        <translation>Alle bisher gespeicherten Hände und Partien vergessen, aus dieser und allen früheren Sitzungen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A figure of the table read out: the seat, the column&apos;s name, the figure.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>You: %1 hands dealt in, %2 won, net money %3.</source>
        <translation>Du: %1 Hände gespielt, %2 gewonnen, Gewinn netto %3.</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Matches, oldest first</source>
        <translation>Partien, älteste zuerst</translation>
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
        <translation>dein Geld:</translation>
    </message>
    <message>
        <source>Deal</source>
        <extracomment>A button: give out the cards of the next hand (poker&apos;s deal), not a bargain.</extracomment>
        <translation>Geben</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>A button: stay in the hand without betting (poker&apos;s check); it reads Call when a bet is pending.</extracomment>
        <translation>Checken</translation>
    </message>
    <message>
        <source>Raise</source>
        <extracomment>A button: bet more than the others (poker&apos;s raise).</extracomment>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Fold</source>
        <extracomment>A button: give up the hand and its pot (poker&apos;s fold).</extracomment>
        <translation>Passen</translation>
    </message>
    <message>
        <source>Folds</source>
        <translation>Passt</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Geht mit</translation>
    </message>
    <message>
        <source>You lose!</source>
        <translation>Du verlierst!</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Du gewinnst!</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>small blind</source>
        <translation>Small Blind</translation>
    </message>
    <message>
        <source>big blind</source>
        <translation>Big Blind</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The Check button when a bet is pending: pay what the bet asks (poker&apos;s call).</extracomment>
        <translation>Mitgehen</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Bist du sicher?</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>%1 is not a valid whole number</source>
        <translation>%1 ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>you fold</source>
        <translation>du passt</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Checkt</translation>
    </message>
    <message>
        <source>Raises</source>
        <translation>Erhöht</translation>
    </message>
    <message>
        <source>Pinhead wins</source>
        <translation>Pinhead gewinnt</translation>
    </message>
    <message>
        <source>Champ wins</source>
        <translation>Champ gewinnt</translation>
    </message>
    <message>
        <source>Master wins</source>
        <translation>Master gewinnt</translation>
    </message>
    <message>
        <source>Geek wins</source>
        <translation>Geek gewinnt</translation>
    </message>
    <message>
        <source>Freak wins</source>
        <translation>Freak gewinnt</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>POT:</source>
        <translation>POT:</translation>
    </message>
</context>
<context>
    <name>TableSize</name>
    <message>
        <source>Table size</source>
        <translation>Tischgröße</translation>
    </message>
    <message>
        <source>The whole table, its text and its cards, at this size:</source>
        <translation>Der ganze Tisch, seine Texte und Karten, in dieser Größe:</translation>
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
        <translation>Tischgröße</translation>
    </message>
    <message>
        <source>The screen has room for the table at %1 % at most: it is shown at that size.</source>
        <translation>Der Bildschirm hat für den Tisch höchstens bei %1 % Platz: Er wird in dieser Größe gezeigt.</translation>
    </message>
</context>
</TS>
