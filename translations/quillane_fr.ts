<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Cards</name>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>one card face down</source>
        <translation>une carte face cachée</translation>
    </message>
    <message>
        <source>two cards face down</source>
        <translation>deux cartes face cachée</translation>
    </message>
    <message>
        <source>three cards face down</source>
        <translation>trois cartes face cachée</translation>
    </message>
    <message>
        <source>four cards face down</source>
        <translation>quatre cartes face cachée</translation>
    </message>
    <message>
        <source>five cards face down</source>
        <translation>cinq cartes face cachée</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card said by the screen reader: %1 its rank (&quot;seven&quot;), %2 its suit (&quot;hearts&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>no cards</source>
        <translation>aucune carte</translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down</source>
        <translation>
            <numerusform>%n carte face cachée</numerusform>
            <numerusform>%n cartes face cachée</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Fixed-limit community-card poker: you against five computer opponents.
The game opens one window and needs a graphical session.</source>
        <translation>Poker à limite fixe avec cartes communes : vous contre cinq adversaires de l&apos;ordinateur.
Le jeu ouvre une fenêtre et demande une session graphique.</translation>
    </message>
    <message>
        <source>Plays the match saved in &lt;file&gt; (the hand log&apos;s Save replay) and shows the table and its log as they ended.</source>
        <translation>Rejoue la partie enregistrée dans &lt;fichier&gt; (« Enregistrer la partie » du journal des mains) et montre la table et son journal tels qu&apos;ils ont fini.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of the option --replay: the name of the saved replay.</extracomment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;</source>
        <translation>%1 : argument inattendu « %2 »</translation>
    </message>
    <message>
        <source>The toolkit&apos;s options are taken too:</source>
        <translation>Les options de la bibliothèque graphique sont aussi acceptées :</translation>
    </message>
    <message>
        <source>Quillane needs a graphical session to open its window</source>
        <translation>Quillane a besoin d&apos;une session graphique pour ouvrir sa fenêtre</translation>
    </message>
    <message>
        <source>quillane: cannot open the window (%1): %2</source>
        <extracomment>%1 is the toolkit&apos;s own reason, in English; %2 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane : impossible d&apos;ouvrir la fenêtre (%1) : %2</translation>
    </message>
    <message>
        <source>the toolkit found no platform to run on</source>
        <translation>Qt n&apos;a trouvé aucune plateforme sur laquelle fonctionner</translation>
    </message>
    <message>
        <source>quillane: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): %1</source>
        <extracomment>%1 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane : aucun affichage trouvé (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini) : %1</translation>
    </message>
    <message>
        <source>quillane: cannot open the window (no Wayland display: XDG_RUNTIME_DIR is not set): %1</source>
        <extracomment>%1 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane : impossible d&apos;ouvrir la fenêtre (aucun affichage Wayland : XDG_RUNTIME_DIR n&apos;est pas défini) : %1</translation>
    </message>
    <message>
        <source>quillane: cannot open the window (no Wayland display at %1): %2</source>
        <extracomment>%1 is the path of the display&apos;s socket, %2 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane : impossible d&apos;ouvrir la fenêtre (aucun affichage Wayland à %1) : %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file cannot be used, after a colon in a longer notice; &quot;it&quot; is the file.</extracomment>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <extracomment>%1 is a number of bytes, always a large one (16777216).</extracomment>
        <translation>il dépasse %1 octets</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <extracomment>Why the settings file cannot be written now, after a colon; %1 is the lock file&apos;s path.</extracomment>
        <translation>son fichier de verrou %1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be used: %2</source>
        <extracomment>%1 is the lock file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>son fichier de verrou %1 ne peut pas être utilisé : %2</translation>
    </message>
    <message>
        <source>its lock file cannot be made: %1</source>
        <translation>son fichier de verrou ne peut pas être créé : %1</translation>
    </message>
    <message>
        <source>its lock file cannot be given to the settings file&apos;s owner: %1</source>
        <translation>son fichier de verrou ne peut pas être cédé au propriétaire du fichier de configuration : %1</translation>
    </message>
    <message>
        <source>its lock file %1 belongs to another user</source>
        <translation>son fichier de verrou %1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>un autre programme détient son verrou</translation>
    </message>
    <message>
        <source>its lock cannot be taken: %1</source>
        <translation>son verrou ne peut pas être pris : %1</translation>
    </message>
    <message>
        <source>it is a symbolic link made by another user, which the game does not follow</source>
        <extracomment>Why a file is not used, after a colon in a longer notice; &quot;it&quot; is the file.</extracomment>
        <translation>c&apos;est un lien symbolique créé par un autre utilisateur, que le jeu ne suit pas</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads to no file: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>c&apos;est un lien symbolique qui ne mène à aucun fichier : %1</translation>
    </message>
    <message>
        <source>it is a symbolic link to something that is not a regular file</source>
        <translation>c&apos;est un lien symbolique vers quelque chose qui n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file of another user, which the game does not change</source>
        <translation>c&apos;est un lien symbolique vers un fichier d&apos;un autre utilisateur, que le jeu ne modifie pas</translation>
    </message>
</context>
<context>
    <name>Hands</name>
    <message>
        <source>Four</source>
        <translation>Hauteur quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Hauteur cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Hauteur six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Hauteur sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Hauteur huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Hauteur neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Hauteur dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Hauteur valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Hauteur dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Hauteur roi</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Hauteur as</translation>
    </message>
    <message>
        <source>One pair Twos</source>
        <translation>Paire de deux</translation>
    </message>
    <message>
        <source>One pair Threes</source>
        <translation>Paire de trois</translation>
    </message>
    <message>
        <source>One pair Fours</source>
        <translation>Paire de quatre</translation>
    </message>
    <message>
        <source>One pair Fives</source>
        <translation>Paire de cinq</translation>
    </message>
    <message>
        <source>One pair Sixes</source>
        <translation>Paire de six</translation>
    </message>
    <message>
        <source>One pair Sevens</source>
        <translation>Paire de sept</translation>
    </message>
    <message>
        <source>One pair Eights</source>
        <translation>Paire de huit</translation>
    </message>
    <message>
        <source>One pair Nines</source>
        <translation>Paire de neuf</translation>
    </message>
    <message>
        <source>One pair Tens</source>
        <translation>Paire de dix</translation>
    </message>
    <message>
        <source>One pair Jacks</source>
        <translation>Paire de valets</translation>
    </message>
    <message>
        <source>One pair Queens</source>
        <translation>Paire de dames</translation>
    </message>
    <message>
        <source>One pair Kings</source>
        <translation>Paire de rois</translation>
    </message>
    <message>
        <source>One pair Aces</source>
        <translation>Paire d&apos;as</translation>
    </message>
    <message>
        <source>Two pairs Threes</source>
        <translation>Deux paires, trois en tête</translation>
    </message>
    <message>
        <source>Two pairs Fours</source>
        <translation>Deux paires, quatre en tête</translation>
    </message>
    <message>
        <source>Two pairs Fives</source>
        <translation>Deux paires, cinq en tête</translation>
    </message>
    <message>
        <source>Two pairs Sixes</source>
        <translation>Deux paires, six en tête</translation>
    </message>
    <message>
        <source>Two pairs Sevens</source>
        <translation>Deux paires, sept en tête</translation>
    </message>
    <message>
        <source>Two pairs Eights</source>
        <translation>Deux paires, huit en tête</translation>
    </message>
    <message>
        <source>Two pairs Nines</source>
        <translation>Deux paires, neuf en tête</translation>
    </message>
    <message>
        <source>Two pairs Tens</source>
        <translation>Deux paires, dix en tête</translation>
    </message>
    <message>
        <source>Two pairs Jacks</source>
        <translation>Deux paires, valets en tête</translation>
    </message>
    <message>
        <source>Two pairs Queens</source>
        <translation>Deux paires, dames en tête</translation>
    </message>
    <message>
        <source>Two pairs Kings</source>
        <translation>Deux paires, rois en tête</translation>
    </message>
    <message>
        <source>Two pairs Aces</source>
        <translation>Deux paires, as en tête</translation>
    </message>
    <message>
        <source>Three Twos</source>
        <translation>Brelan de deux</translation>
    </message>
    <message>
        <source>Three Threes</source>
        <translation>Brelan de trois</translation>
    </message>
    <message>
        <source>Three Fours</source>
        <translation>Brelan de quatre</translation>
    </message>
    <message>
        <source>Three Fives</source>
        <translation>Brelan de cinq</translation>
    </message>
    <message>
        <source>Three Sixes</source>
        <translation>Brelan de six</translation>
    </message>
    <message>
        <source>Three Sevens</source>
        <translation>Brelan de sept</translation>
    </message>
    <message>
        <source>Three Eights</source>
        <translation>Brelan de huit</translation>
    </message>
    <message>
        <source>Three Nines</source>
        <translation>Brelan de neuf</translation>
    </message>
    <message>
        <source>Three Tens</source>
        <translation>Brelan de dix</translation>
    </message>
    <message>
        <source>Three Jacks</source>
        <translation>Brelan de valets</translation>
    </message>
    <message>
        <source>Three Queens</source>
        <translation>Brelan de dames</translation>
    </message>
    <message>
        <source>Three Kings</source>
        <translation>Brelan de rois</translation>
    </message>
    <message>
        <source>Three Aces</source>
        <translation>Brelan d&apos;as</translation>
    </message>
    <message>
        <source>Straight Six High</source>
        <translation>Quinte au six</translation>
    </message>
    <message>
        <source>Straight Seven High</source>
        <translation>Quinte au sept</translation>
    </message>
    <message>
        <source>Straight Eight High</source>
        <translation>Quinte au huit</translation>
    </message>
    <message>
        <source>Straight Nine High</source>
        <translation>Quinte au neuf</translation>
    </message>
    <message>
        <source>Straight Ten High</source>
        <translation>Quinte au dix</translation>
    </message>
    <message>
        <source>Straight Jack High</source>
        <translation>Quinte au valet</translation>
    </message>
    <message>
        <source>Straight Queen High</source>
        <translation>Quinte à la dame</translation>
    </message>
    <message>
        <source>Straight King High</source>
        <translation>Quinte au roi</translation>
    </message>
    <message>
        <source>Straight Ace High</source>
        <translation>Quinte à l&apos;as</translation>
    </message>
    <message>
        <source>Flush Six High</source>
        <translation>Couleur au six</translation>
    </message>
    <message>
        <source>Flush Seven High</source>
        <translation>Couleur au sept</translation>
    </message>
    <message>
        <source>Flush Eight High</source>
        <translation>Couleur au huit</translation>
    </message>
    <message>
        <source>Flush Nine High</source>
        <translation>Couleur au neuf</translation>
    </message>
    <message>
        <source>Flush Ten High</source>
        <translation>Couleur au dix</translation>
    </message>
    <message>
        <source>Flush Jack High</source>
        <translation>Couleur au valet</translation>
    </message>
    <message>
        <source>Flush Queen High</source>
        <translation>Couleur à la dame</translation>
    </message>
    <message>
        <source>Flush King High</source>
        <translation>Couleur au roi</translation>
    </message>
    <message>
        <source>Flush Ace High</source>
        <translation>Couleur à l&apos;as</translation>
    </message>
    <message>
        <source>Full house Twos</source>
        <translation>Full aux deux</translation>
    </message>
    <message>
        <source>Full house Threes</source>
        <translation>Full aux trois</translation>
    </message>
    <message>
        <source>Full house Fours</source>
        <translation>Full aux quatre</translation>
    </message>
    <message>
        <source>Full house Fives</source>
        <translation>Full aux cinq</translation>
    </message>
    <message>
        <source>Full house Sixes</source>
        <translation>Full aux six</translation>
    </message>
    <message>
        <source>Full house Sevens</source>
        <translation>Full aux sept</translation>
    </message>
    <message>
        <source>Full house Eights</source>
        <translation>Full aux huit</translation>
    </message>
    <message>
        <source>Full house Nines</source>
        <translation>Full aux neuf</translation>
    </message>
    <message>
        <source>Full house Tens</source>
        <translation>Full aux dix</translation>
    </message>
    <message>
        <source>Full house Jacks</source>
        <translation>Full aux valets</translation>
    </message>
    <message>
        <source>Full house Queens</source>
        <translation>Full aux dames</translation>
    </message>
    <message>
        <source>Full house Kings</source>
        <translation>Full aux rois</translation>
    </message>
    <message>
        <source>Full house Aces</source>
        <translation>Full aux as</translation>
    </message>
    <message>
        <source>Four Twos</source>
        <translation>Carré de deux</translation>
    </message>
    <message>
        <source>Four Threes</source>
        <translation>Carré de trois</translation>
    </message>
    <message>
        <source>Four Fours</source>
        <translation>Carré de quatre</translation>
    </message>
    <message>
        <source>Four Fives</source>
        <translation>Carré de cinq</translation>
    </message>
    <message>
        <source>Four Sixes</source>
        <translation>Carré de six</translation>
    </message>
    <message>
        <source>Four Sevens</source>
        <translation>Carré de sept</translation>
    </message>
    <message>
        <source>Four Eights</source>
        <translation>Carré de huit</translation>
    </message>
    <message>
        <source>Four Nines</source>
        <translation>Carré de neuf</translation>
    </message>
    <message>
        <source>Four Tens</source>
        <translation>Carré de dix</translation>
    </message>
    <message>
        <source>Four Jacks</source>
        <translation>Carré de valets</translation>
    </message>
    <message>
        <source>Four Queens</source>
        <translation>Carré de dames</translation>
    </message>
    <message>
        <source>Four Kings</source>
        <translation>Carré de rois</translation>
    </message>
    <message>
        <source>Four Aces</source>
        <translation>Carré d&apos;as</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Quinte flush</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The history file %1 was written by a newer version of the game. It is reached through a symbolic link, so it is left as it is, and the hands of this run are not kept.</source>
        <translation>Le fichier d&apos;historique %1 a été écrit par une version plus récente du jeu. Il est atteint par un lien symbolique : il reste donc tel quel, et les mains de cette session ne sont pas conservées.</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of the game. It has been put aside as %2, and a new history has been started.</source>
        <translation>Le fichier d&apos;historique %1 a été écrit par une version plus récente du jeu. Il a été mis de côté sous le nom %2, et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of the game and cannot be put aside. It is left as it is, and the hands of this run are not kept.</source>
        <translation>Le fichier d&apos;historique %1 a été écrit par une version plus récente du jeu et ne peut pas être mis de côté. Il reste tel quel, et les mains de cette session ne sont pas conservées.</translation>
    </message>
    <message>
        <source>The history file %1 is not a database. It is reached through a symbolic link, so it is left as it is, and the hands of this run are not kept.</source>
        <translation>Le fichier d&apos;historique %1 n&apos;est pas une base de données. Il est atteint par un lien symbolique : il reste donc tel quel, et les mains de cette session ne sont pas conservées.</translation>
    </message>
    <message>
        <source>The history file %1 is not a database. It has been put aside as %2, and a new history has been started.</source>
        <translation>Le fichier d&apos;historique %1 n&apos;est pas une base de données. Il a été mis de côté sous le nom %2, et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>The history file %1 is not a database and cannot be put aside. It is left as it is, and the hands of this run are not kept.</source>
        <translation>Le fichier d&apos;historique %1 n&apos;est pas une base de données et ne peut pas être mis de côté. Il reste tel quel, et les mains de cette session ne sont pas conservées.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged. It is reached through a symbolic link, so it is left as it is, and the hands of this run are not kept.</source>
        <translation>Le fichier d&apos;historique %1 est endommagé. Il est atteint par un lien symbolique : il reste donc tel quel, et les mains de cette session ne sont pas conservées.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged. It has been put aside as %2, and a new history has been started.</source>
        <translation>Le fichier d&apos;historique %1 est endommagé. Il a été mis de côté sous le nom %2, et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged and cannot be put aside. It is left as it is, and the hands of this run are not kept.</source>
        <translation>Le fichier d&apos;historique %1 est endommagé et ne peut pas être mis de côté. Il reste tel quel, et les mains de cette session ne sont pas conservées.</translation>
    </message>
    <message>
        <source>The history cannot be written to %1: %2. The game goes on; its hands are not kept while this lasts.</source>
        <extracomment>%1 is the history file&apos;s path, %2 the reason, often the system&apos;s or SQLite&apos;s own.</extracomment>
        <translation>L&apos;historique ne peut pas être écrit dans %1 : %2. Le jeu continue ; ses mains ne sont pas conservées tant que cela dure.</translation>
    </message>
    <message>
        <source>The history file %1 is left as it is: %2. The hands of this run are not kept.</source>
        <extracomment>%1 is the history file&apos;s path, %2 why the game does not use it.</extracomment>
        <translation>Le fichier d&apos;historique %1 reste tel quel : %2. Les mains de cette session ne sont pas conservées.</translation>
    </message>
    <message>
        <source>The history file %1 is busy, and the hands that wait for it cannot be kept beside it: %2. They are lost if the game ends before it is free.</source>
        <extracomment>%1 is the history file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier d&apos;historique %1 est occupé, et les mains qui l&apos;attendent ne peuvent pas être conservées à côté : %2. Elles sont perdues si le jeu se termine avant qu&apos;il soit libre.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Deal</source>
        <translation>Donner</translation>
    </message>
    <message>
        <source>Deal the next hand (D)</source>
        <translation>Donner la main suivante (D)</translation>
    </message>
    <message>
        <source>Check / Call</source>
        <translation>Parole / Suivre</translation>
    </message>
    <message>
        <source>Check, or call the bet (C)</source>
        <translation>Parole, ou suivre la mise (C)</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>Raise (R)</source>
        <translation>Relancer (R)</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Se coucher</translation>
    </message>
    <message>
        <source>Fold (F)</source>
        <translation>Se coucher (F)</translation>
    </message>
    <message>
        <source>Where am I: the table read out</source>
        <translation>Où en suis-je : la table lue à voix haute</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Options (Escape closes them)</source>
        <translation>Options (Échap les ferme)</translation>
    </message>
    <message>
        <source>These rules</source>
        <translation>Ces règles</translation>
    </message>
    <message>
        <source>The hand log</source>
        <translation>Le journal des mains</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>The table sizes</source>
        <translation>Les tailles de table</translation>
    </message>
    <message>
        <source>Show my chances, or hide them</source>
        <translation>Afficher ou masquer mes chances</translation>
    </message>
    <message>
        <source>A larger table (Ctrl+= too)</source>
        <translation>Une table plus grande (Ctrl+= aussi)</translation>
    </message>
    <message>
        <source>A smaller table</source>
        <translation>Une table plus petite</translation>
    </message>
    <message>
        <source>Save the replay (in the hand log)</source>
        <translation>Enregistrer la partie (dans le journal)</translation>
    </message>
    <message>
        <source>Close the hand log (or Ctrl+W)</source>
        <translation>Fermer le journal des mains (ou Ctrl+W)</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Le menu</translation>
    </message>
    <message>
        <source>The next button</source>
        <translation>Le bouton suivant</translation>
    </message>
    <message>
        <source>Press the button with the focus</source>
        <translation>Appuyer sur le bouton actif</translation>
    </message>
    <message>
        <source>The same, or a field&apos;s Enter</source>
        <translation>De même, ou le bouton Valider d&apos;un champ</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Règles</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Touches</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>The table at 100 % (F11: full screen)</source>
        <translation>La table à 100 % (F11 : plein écran)</translation>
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
        <translation>Espace</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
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
        <translation>Moins</translation>
    </message>
    <message>
        <source>Sounds on or off</source>
        <translation>Activer ou couper les sons</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>You post the small blind %1</source>
        <translation>Vous payez la petite blinde %1</translation>
    </message>
    <message>
        <source>%1 posts the small blind %2</source>
        <translation>%1 paie la petite blinde %2</translation>
    </message>
    <message>
        <source>You post the big blind %1</source>
        <translation>Vous payez la grosse blinde %1</translation>
    </message>
    <message>
        <source>%1 posts the big blind %2</source>
        <translation>%1 paie la grosse blinde %2</translation>
    </message>
    <message>
        <source>You have no money for the small blind %1, counted in the pot</source>
        <translation>Vous n&apos;avez pas de quoi payer la petite blinde %1, comptée dans le pot</translation>
    </message>
    <message>
        <source>%1 has no money for the small blind %2, counted in the pot</source>
        <translation>%1 n&apos;a pas de quoi payer la petite blinde %2, comptée dans le pot</translation>
    </message>
    <message>
        <source>You have no money for the big blind %1, counted in the pot</source>
        <translation>Vous n&apos;avez pas de quoi payer la grosse blinde %1, comptée dans le pot</translation>
    </message>
    <message>
        <source>%1 has no money for the big blind %2, counted in the pot</source>
        <translation>%1 n&apos;a pas de quoi payer la grosse blinde %2, comptée dans le pot</translation>
    </message>
    <message>
        <source>You call %1</source>
        <translation>Vous suivez %1</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 suit %2</translation>
    </message>
    <message>
        <source>You check</source>
        <translation>Vous dites parole</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 dit parole</translation>
    </message>
    <message>
        <source>You raise %1 (pot %2)</source>
        <translation>Vous relancez de %1 (pot %2)</translation>
    </message>
    <message>
        <source>%1 raises %2 (pot %3)</source>
        <translation>%1 relance de %2 (pot %3)</translation>
    </message>
    <message>
        <source>You fold</source>
        <translation>Vous vous couchez</translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation>%1 se couche</translation>
    </message>
    <message>
        <source>Flop: %1</source>
        <translation>Flop : %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Turn : %1</translation>
    </message>
    <message>
        <source>River: %1</source>
        <translation>River : %1</translation>
    </message>
    <message>
        <source>AI level %1 from this hand on</source>
        <translation>Niveau de l&apos;IA %1 à partir de cette main</translation>
    </message>
    <message>
        <source>Initial cash %1: every seat now has %1</source>
        <translation>Mise de départ %1 : chaque joueur a maintenant %1</translation>
    </message>
    <message>
        <source>Target: %1 over the initial cash</source>
        <translation>Objectif : %1 de plus que la mise de départ</translation>
    </message>
    <message>
        <source>Blinds %1 and %2</source>
        <translation>Blindes %1 et %2</translation>
    </message>
    <message>
        <source>You show %1</source>
        <translation>Vous montrez %1</translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <translation>%1 montre %2</translation>
    </message>
    <message>
        <source>You show %1: %2</source>
        <translation>Vous montrez %1 : %2</translation>
    </message>
    <message>
        <source>%1 shows %2: %3</source>
        <translation>%1 montre %2 : %3</translation>
    </message>
    <message>
        <source>You win the pot of %1</source>
        <translation>Vous gagnez le pot de %1</translation>
    </message>
    <message>
        <source>%1 wins the pot of %2</source>
        <translation>%1 gagne le pot de %2</translation>
    </message>
    <message>
        <source>You win %1 of the pot of %2, shared by %3</source>
        <extracomment>A share of a split pot: the share, the whole pot, the number of winners.</extracomment>
        <translation>Vous gagnez %1 du pot de %2, partagé entre %3</translation>
    </message>
    <message>
        <source>%1 wins %2 of the pot of %3, shared by %4</source>
        <translation>%1 gagne %2 du pot de %3, partagé entre %4</translation>
    </message>
    <message>
        <source>You take the pot of %1: every opponent is out</source>
        <translation>Vous prenez le pot de %1 : tous les adversaires sont hors jeu</translation>
    </message>
    <message>
        <source>Game over: %1</source>
        <translation>Partie terminée : %1</translation>
    </message>
    <message>
        <source>New game: every seat starts with %1</source>
        <translation>Nouvelle partie : chaque joueur commence avec %1</translation>
    </message>
    <message>
        <source>Bets now %1 and %2</source>
        <translation>Mises désormais %1 et %2</translation>
    </message>
    <message>
        <source>Your chance of taking the pot: %1</source>
        <translation>Vos chances de gagner le pot : %1</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>Main %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Hand log</source>
        <translation>Journal des mains</translation>
    </message>
    <message>
        <source>Save replay…</source>
        <translation>Enregistrer la partie…</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>The replay cannot be written to %1: %2</source>
        <translation>La partie ne peut pas être enregistrée dans %1 : %2</translation>
    </message>
    <message>
        <source>Table scripts (*.script);;All files (*)</source>
        <translation>Scripts de table (*.script);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Hand log</source>
        <translation>&amp;Journal des mains</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>&amp;Table size</source>
        <translation>&amp;Taille de la table</translation>
    </message>
    <message>
        <source>Show my &amp;chances</source>
        <translation>Afficher mes &amp;chances</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>S&amp;ounds</source>
        <translation>S&amp;ons</translation>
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
        <translation>Expert</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Genius</source>
        <translation>Génie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Initial cash</source>
        <translation>Mise initiale</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter initial cash</source>
        <translation>Valider la mise initiale</translation>
    </message>
    <message>
        <source>Play until someone wins</source>
        <translation>Jouer jusqu&apos;à ce qu&apos;un joueur gagne</translation>
    </message>
    <message>
        <source>Enter play until</source>
        <translation>Valider l&apos;objectif</translation>
    </message>
    <message>
        <source>Betting limits</source>
        <translation>Limites de mise</translation>
    </message>
    <message>
        <source>AI level</source>
        <translation>Niveau IA</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Dos des cartes</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Valeur non valide</translation>
    </message>
    <message>
        <source>the value is off limits</source>
        <translation>la valeur est hors limites</translation>
    </message>
    <message>
        <source>New initial cash value confirmation</source>
        <translation>Nouvelle mise initiale enregistrée</translation>
    </message>
    <message>
        <source>New until value confirmation</source>
        <translation>Nouvel objectif enregistré</translation>
    </message>
    <message>
        <source>Play until </source>
        <extracomment>Read with the line below it: &quot;Play until someone wins&quot;.</extracomment>
        <translation>Jouer jusqu&apos;à </translation>
    </message>
    <message>
        <source>someone wins</source>
        <translation>un gain de</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Égypte</translation>
    </message>
    <message>
        <source>Palm tree</source>
        <extracomment>A card back: a palm on a beach.</extracomment>
        <translation>Palmier</translation>
    </message>
    <message>
        <source>Small bet:</source>
        <translation>Petite mise :</translation>
    </message>
    <message>
        <source>$</source>
        <extracomment>The currency sign before the small bet.</extracomment>
        <translation>$</translation>
    </message>
    <message>
        <source>Big bet:</source>
        <translation>Grosse mise :</translation>
    </message>
    <message>
        <source>Casino</source>
        <translation>Casino</translation>
    </message>
    <message>
        <source>Bricks</source>
        <translation>Briques</translation>
    </message>
    <message>
        <source>Navy</source>
        <extracomment>A table background: blue weave.</extracomment>
        <translation>Marine</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Close the options (Escape)</source>
        <translation>Fermer les options (Échap)</translation>
    </message>
    <message>
        <source>Small bet</source>
        <translation>Petite mise</translation>
    </message>
    <message>
        <source>Big bet</source>
        <translation>Grosse mise</translation>
    </message>
    <message>
        <source>Smaller bets</source>
        <translation>Mises plus petites</translation>
    </message>
    <message>
        <source>Larger bets</source>
        <translation>Mises plus grosses</translation>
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
        <translation>Résultat de la main</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Your money</source>
        <translation>Votre argent</translation>
    </message>
    <message>
        <source>%1&apos;s money</source>
        <translation>Argent de %1</translation>
    </message>
    <message>
        <source>Your status</source>
        <translation>Votre situation</translation>
    </message>
    <message>
        <source>%1&apos;s status</source>
        <translation>Situation de %1</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The five shared cards in the middle of the table (poker&apos;s board).</extracomment>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Table size %1 %.</source>
        <translation>Taille de la table %1 %.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>you win    </source>
        <translation>Vous gagnez</translation>
    </message>
    <message>
        <source>freak wins  </source>
        <translation>Freak gagne</translation>
    </message>
    <message>
        <source>geek wins    </source>
        <translation>Geek gagne</translation>
    </message>
    <message>
        <source>master wins  </source>
        <translation>Master gagne</translation>
    </message>
    <message>
        <source>champ wins  </source>
        <translation>Champ gagne</translation>
    </message>
    <message>
        <source>pinhead wins  </source>
        <translation>Pinhead gagne</translation>
    </message>
    <message>
        <source>you and freak win</source>
        <translation>Vous et Freak gagnez</translation>
    </message>
    <message>
        <source>you and geek win</source>
        <translation>Vous et Geek gagnez</translation>
    </message>
    <message>
        <source>you and master win</source>
        <translation>Vous et Master gagnez</translation>
    </message>
    <message>
        <source>you and champ win</source>
        <translation>Vous et Champ gagnez</translation>
    </message>
    <message>
        <source>you and pinhead win</source>
        <translation>Vous et Pinhead gagnez</translation>
    </message>
    <message>
        <source>geek and freak win</source>
        <translation>Geek et Freak gagnent</translation>
    </message>
    <message>
        <source>master and freak win</source>
        <translation>Master et Freak gagnent</translation>
    </message>
    <message>
        <source>champ and freak win</source>
        <translation>Champ et Freak gagnent</translation>
    </message>
    <message>
        <source>pinhead and freak win</source>
        <translation>Pinhead et Freak gagnent</translation>
    </message>
    <message>
        <source>master and geek win</source>
        <translation>Master et Geek gagnent</translation>
    </message>
    <message>
        <source>champ and geek win</source>
        <translation>Champ et Geek gagnent</translation>
    </message>
    <message>
        <source>pinhead and geek win</source>
        <translation>Pinhead et Geek gagnent</translation>
    </message>
    <message>
        <source>champ and master win</source>
        <translation>Champ et Master gagnent</translation>
    </message>
    <message>
        <source>pinhead and master win</source>
        <translation>Pinhead et Master gagnent</translation>
    </message>
    <message>
        <source>pinhead and champ win</source>
        <translation>Pinhead et Champ gagnent</translation>
    </message>
    <message>
        <source>you, geek and freak win</source>
        <translation>Vous, Geek et Freak gagnez</translation>
    </message>
    <message>
        <source>you, freak and master win</source>
        <translation>Vous, Freak et Master gagnez</translation>
    </message>
    <message>
        <source>you, freak and champ win</source>
        <translation>Vous, Freak et Champ gagnez</translation>
    </message>
    <message>
        <source>you, freak and pinhead win</source>
        <translation>Vous, Freak et Pinhead gagnez</translation>
    </message>
    <message>
        <source>you, geek and master win</source>
        <translation>Vous, Geek et Master gagnez</translation>
    </message>
    <message>
        <source>you, geek and champ win</source>
        <translation>Vous, Geek et Champ gagnez</translation>
    </message>
    <message>
        <source>you, geek and pinhead win</source>
        <translation>Vous, Geek et Pinhead gagnez</translation>
    </message>
    <message>
        <source>you, master and champ win</source>
        <translation>Vous, Master et Champ gagnez</translation>
    </message>
    <message>
        <source>you, master and pinhead win</source>
        <translation>Vous, Master et Pinhead gagnez</translation>
    </message>
    <message>
        <source>you, champ and pinhead win</source>
        <translation>Vous, Champ et Pinhead gagnez</translation>
    </message>
    <message>
        <source>freak, geek and master win</source>
        <translation>Freak, Geek et Master gagnent</translation>
    </message>
    <message>
        <source>freak, geek and champ win</source>
        <translation>Freak, Geek et Champ gagnent</translation>
    </message>
    <message>
        <source>freak, geek and pinhead win</source>
        <translation>Freak, Geek et Pinhead gagnent</translation>
    </message>
    <message>
        <source>master, champ and freak win</source>
        <translation>Master, Champ et Freak gagnent</translation>
    </message>
    <message>
        <source>master, pinhead and freak win</source>
        <translation>Master, Pinhead et Freak gagnent</translation>
    </message>
    <message>
        <source>freak, champ and pinhead win</source>
        <translation>Freak, Champ et Pinhead gagnent</translation>
    </message>
    <message>
        <source>master, champ and geek win</source>
        <translation>Master, Champ et Geek gagnent</translation>
    </message>
    <message>
        <source>master, pinhead and geek win</source>
        <translation>Master, Pinhead et Geek gagnent</translation>
    </message>
    <message>
        <source>geek, champ and pinhead win</source>
        <translation>Geek, Champ et Pinhead gagnent</translation>
    </message>
    <message>
        <source>master, champ and pinhead win</source>
        <translation>Master, Champ et Pinhead gagnent</translation>
    </message>
    <message>
        <source>you, master, freak and geek win</source>
        <translation>Vous, Master, Freak et Geek gagnez</translation>
    </message>
    <message>
        <source>you, champ, freak and geek win</source>
        <translation>Vous, Champ, Freak et Geek gagnez</translation>
    </message>
    <message>
        <source>you, pinhead, freak and geek win</source>
        <translation>Vous, Pinhead, Freak et Geek gagnez</translation>
    </message>
    <message>
        <source>you, freak, master and champ win</source>
        <translation>Vous, Freak, Master et Champ gagnez</translation>
    </message>
    <message>
        <source>you, freak, master and pinhead win</source>
        <translation>Vous, Freak, Master et Pinhead gagnez</translation>
    </message>
    <message>
        <source>you, freak, champ and pinhead win</source>
        <translation>Vous, Freak, Champ et Pinhead gagnez</translation>
    </message>
    <message>
        <source>you, master, champ and geek win</source>
        <translation>Vous, Master, Champ et Geek gagnez</translation>
    </message>
    <message>
        <source>you, master, pinhead and geek win</source>
        <translation>Vous, Master, Pinhead et Geek gagnez</translation>
    </message>
    <message>
        <source>you, geek, champ and pinhead win</source>
        <translation>Vous, Geek, Champ et Pinhead gagnez</translation>
    </message>
    <message>
        <source>you, master, champ and pinhead win</source>
        <translation>Vous, Master, Champ et Pinhead gagnez</translation>
    </message>
    <message>
        <source>freak, master, champ and geek win</source>
        <translation>Freak, Master, Champ et Geek gagnent</translation>
    </message>
    <message>
        <source>freak, master, pinhead and geek win</source>
        <translation>Freak, Master, Pinhead et Geek gagnent</translation>
    </message>
    <message>
        <source>freak, pinhead, champ and geek win</source>
        <translation>Freak, Pinhead, Champ et Geek gagnent</translation>
    </message>
    <message>
        <source>freak, master, champ and pinhead win</source>
        <translation>Freak, Master, Champ et Pinhead gagnent</translation>
    </message>
    <message>
        <source>geek, master, champ and pinhead win</source>
        <translation>Geek, Master, Champ et Pinhead gagnent</translation>
    </message>
    <message>
        <source>you, geek, champ, master and pinhead win</source>
        <translation>Vous, Geek, Champ, Master et Pinhead gagnez</translation>
    </message>
    <message>
        <source>you, freak, champ, master and pinhead win</source>
        <translation>Vous, Freak, Champ, Master et Pinhead gagnez</translation>
    </message>
    <message>
        <source>you, geek, champ, freak and pinhead win</source>
        <translation>Vous, Geek, Champ, Freak et Pinhead gagnez</translation>
    </message>
    <message>
        <source>you, geek, freak, master and pinhead win</source>
        <translation>Vous, Geek, Freak, Master et Pinhead gagnez</translation>
    </message>
    <message>
        <source>you, geek, champ, master and freak win</source>
        <translation>Vous, Geek, Champ, Master et Freak gagnez</translation>
    </message>
    <message>
        <source>freak, geek, champ, master and pinhead win</source>
        <translation>Freak, Geek, Champ, Master et Pinhead gagnent</translation>
    </message>
    <message>
        <source>it&apos;s a tie </source>
        <translation>Égalité</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>First, each player is dealt two cards face down, followed by the first round of betting. Three community cards are then dealt face up, and the second round of betting occurs. Then a fourth community card is dealt face up followed by another round of betting. Finally, the fifth community card is dealt face up and the final round of betting ensues. All players still in the game reveal their cards. The best hand formed from the two player&apos;s cards and the five community cards wins the pot.</source>
        <translation>D&apos;abord, chaque joueur reçoit deux cartes face cachée, puis vient le premier tour d&apos;enchères. Trois cartes communes sont ensuite retournées, et le deuxième tour d&apos;enchères a lieu. Puis une quatrième carte commune est retournée, suivie d&apos;un autre tour d&apos;enchères. Enfin, la cinquième carte commune est retournée et le dernier tour d&apos;enchères suit. Tous les joueurs encore en jeu montrent leurs cartes. La meilleure main formée des deux cartes du joueur et des cinq cartes communes remporte le pot.</translation>
    </message>
    <message>
        <source>In the first and second rounds all bets are small while in rounds three and four, they are big.</source>
        <translation>Aux premier et deuxième tours, toutes les mises sont petites ; aux troisième et quatrième tours, elles sont grosses.</translation>
    </message>
    <message>
        <source>Check - a player stays in the game without betting</source>
        <translation>Parole – le joueur reste en jeu sans miser</translation>
    </message>
    <message>
        <source>Fold - withdraw from the current deal</source>
        <translation>Se coucher – abandonner la donne en cours</translation>
    </message>
    <message>
        <source>Call - match the bet made by another player.</source>
        <translation>Suivre – égaler la mise d&apos;un autre joueur.</translation>
    </message>
    <message>
        <source>Pot - The money at stake in a deal;</source>
        <translation>Pot – l&apos;argent en jeu dans une donne.</translation>
    </message>
    <message>
        <source>Copyright (c) the Quillane developers</source>
        <translation>Copyright (c) les développeurs de Quillane</translation>
    </message>
    <message>
        <source>Quillane rules</source>
        <translation>Règles de Quillane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Writes a mail to the address</source>
        <translation>Écrit un courriel à l&apos;adresse</translation>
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
        <translation>Personne</translation>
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
        <translation>Vous</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is larger than %1 bytes, so it cannot be a settings file. The game goes on with its default settings and does not write to that file</source>
        <extracomment>Why the settings file was left untouched, after a colon; %1 is a number of bytes (16777216).</extracomment>
        <translation>il dépasse %1 octets et ne peut donc pas être un fichier de configuration. Le jeu continue avec ses réglages par défaut et n&apos;écrit pas dans ce fichier</translation>
    </message>
    <message>
        <source>it holds zero bytes, so it is not a text file. The game goes on with its default settings and does not write to that file</source>
        <extracomment>&quot;Zero bytes&quot; are bytes of the value 0 (NUL), which no text holds.</extracomment>
        <translation>il contient des octets nuls et n&apos;est donc pas un fichier texte. Le jeu continue avec ses réglages par défaut et n&apos;écrit pas dans ce fichier</translation>
    </message>
    <message>
        <source>it is read-only. The game reads its settings but does not write to that file</source>
        <translation>il est en lecture seule. Le jeu lit ses réglages mais n&apos;écrit pas dans ce fichier</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be written.</extracomment>
        <translation>Impossible d&apos;écrire le fichier de configuration %1 : %2</translation>
    </message>
    <message>
        <source>the name of the section or key cannot be stored</source>
        <translation>le nom de la section ou de la clé ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>its folder cannot be created: %1</source>
        <translation>son dossier ne peut pas être créé : %1</translation>
    </message>
    <message>
        <source>storing a setting would make it larger than %1 bytes. The game keeps its settings for this run only and does not write to that file</source>
        <translation>enregistrer un réglage le rendrait plus grand que %1 octets. Le jeu garde ses réglages pour cette session seulement et n&apos;écrit pas dans ce fichier</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: %2. The changes of this run are not in it.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be written.</extracomment>
        <translation>Impossible d&apos;écrire le fichier de configuration %1 : %2. Les changements de cette session n&apos;y sont pas.</translation>
    </message>
    <message>
        <source>The settings file %1 was left untouched: %2.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why the game does not write it.</extracomment>
        <translation>Le fichier de configuration %1 n&apos;a pas été modifié : %2.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>You pay the small blind %1</source>
        <translation>Vous payez la petite blinde %1</translation>
    </message>
    <message>
        <source>%1 small blind %2</source>
        <translation>%1 petite blinde %2</translation>
    </message>
    <message>
        <source>You pay the big blind %1</source>
        <translation>Vous payez la grosse blinde %1</translation>
    </message>
    <message>
        <source>%1 big blind %2</source>
        <translation>%1 grosse blinde %2</translation>
    </message>
    <message>
        <source>You have no money for the small blind</source>
        <translation>Vous n&apos;avez pas de quoi payer la petite blinde</translation>
    </message>
    <message>
        <source>%1 has no money for the small blind</source>
        <translation>%1 n&apos;a pas de quoi payer la petite blinde</translation>
    </message>
    <message>
        <source>You have no money for the big blind</source>
        <translation>Vous n&apos;avez pas de quoi payer la grosse blinde</translation>
    </message>
    <message>
        <source>%1 has no money for the big blind</source>
        <translation>%1 n&apos;a pas de quoi payer la grosse blinde</translation>
    </message>
    <message>
        <source>You call %1</source>
        <translation>Vous suivez %1</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 suit %2</translation>
    </message>
    <message>
        <source>You check</source>
        <translation>Vous dites parole</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 dit parole</translation>
    </message>
    <message>
        <source>You raise %1</source>
        <translation>Vous relancez de %1</translation>
    </message>
    <message>
        <source>%1 raises %2</source>
        <translation>%1 relance de %2</translation>
    </message>
    <message>
        <source>You fold</source>
        <translation>Vous vous couchez</translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation>%1 se couche</translation>
    </message>
    <message>
        <source>Flop: %1</source>
        <translation>Flop : %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Turn : %1</translation>
    </message>
    <message>
        <source>River: %1</source>
        <translation>River : %1</translation>
    </message>
    <message>
        <source>Pot %1. Your turn: call %2</source>
        <translation>Pot %1. À vous : suivre %2</translation>
    </message>
    <message>
        <source>Pot %1. Your turn: check</source>
        <translation>Pot %1. À vous : parole</translation>
    </message>
    <message>
        <source>Money: you %1</source>
        <translation>Argent : vous %1</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A winner&apos;s money added to the list before it: %1 the list, %2 the seat.</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>You folded</source>
        <translation>Vous êtes couché</translation>
    </message>
    <message>
        <source>Your cards: %1</source>
        <translation>Vos cartes : %1</translation>
    </message>
    <message>
        <source>You have no cards</source>
        <translation>Vous n&apos;avez pas de cartes</translation>
    </message>
    <message>
        <source>Board: no cards yet</source>
        <translation>Tableau : pas encore de cartes</translation>
    </message>
    <message>
        <source>Board: %1</source>
        <translation>Tableau : %1</translation>
    </message>
    <message>
        <source>Pot %1</source>
        <translation>Pot %1</translation>
    </message>
    <message>
        <source>you %1</source>
        <translation>vous %1</translation>
    </message>
    <message>
        <source>you %1 out</source>
        <translation>vous %1 éliminé</translation>
    </message>
    <message>
        <source>%1 %2 out</source>
        <extracomment>A seat&apos;s money in the list of the whole table: %1 the seat, %2 its money.</extracomment>
        <translation>%1 %2 éliminé</translation>
    </message>
    <message>
        <source>%1 %2 folded</source>
        <translation>%1 %2 couché</translation>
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
        <translation>Argent : %1</translation>
    </message>
    <message>
        <source>To call: %1</source>
        <translation>À suivre : %1</translation>
    </message>
    <message>
        <source>Nothing to call</source>
        <translation>Rien à suivre</translation>
    </message>
    <message>
        <source>The hand is over</source>
        <translation>La main est terminée</translation>
    </message>
    <message>
        <source>You show %1</source>
        <translation>Vous montrez %1</translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <translation>%1 montre %2</translation>
    </message>
    <message>
        <source>You show %1: %2</source>
        <extracomment>The cards a seat shows at the end of a hand, then the name of its hand.</extracomment>
        <translation>Vous montrez %1 : %2</translation>
    </message>
    <message>
        <source>%1 shows %2: %3</source>
        <translation>%1 montre %2 : %3</translation>
    </message>
    <message>
        <source>Nobody takes the pot of %1</source>
        <translation>Personne ne prend le pot de %1</translation>
    </message>
    <message>
        <source>You win the pot of %1</source>
        <translation>Vous gagnez le pot de %1</translation>
    </message>
    <message>
        <source>%1 wins the pot of %2</source>
        <translation>%1 gagne le pot de %2</translation>
    </message>
    <message>
        <source>You win %1 of the pot of %2</source>
        <extracomment>A share of a split pot: the share, then the whole pot.</extracomment>
        <translation>Vous gagnez %1 du pot de %2</translation>
    </message>
    <message>
        <source>%1 wins %2 of the pot of %3</source>
        <translation>%1 gagne %2 du pot de %3</translation>
    </message>
    <message>
        <source>Every opponent is out: you win the pot of %1</source>
        <translation>Tous les adversaires sont hors jeu : vous gagnez le pot de %1</translation>
    </message>
    <message>
        <source>Game over: %1</source>
        <translation>Partie terminée : %1</translation>
    </message>
    <message>
        <source>New game: every seat has %1</source>
        <translation>Nouvelle partie : chaque joueur a %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Hands dealt in</source>
        <translation>Mains jouées</translation>
    </message>
    <message>
        <source>Hands won</source>
        <translation>Mains gagnées</translation>
    </message>
    <message>
        <source>Net money</source>
        <translation>Gain net</translation>
    </message>
    <message>
        <source>Biggest pot won</source>
        <translation>Plus gros pot gagné</translation>
    </message>
    <message>
        <source>VPIP %</source>
        <translation>VPIP %</translation>
    </message>
    <message>
        <source>Pre-flop raise %</source>
        <translation>Relance avant le flop %</translation>
    </message>
    <message>
        <source>Went to showdown %</source>
        <translation>Abattage %</translation>
    </message>
    <message>
        <source>Won at showdown %</source>
        <translation>Gagné à l&apos;abattage %</translation>
    </message>
    <message>
        <source>Your money at the end of the last matches</source>
        <translation>Votre argent à la fin des dernières parties</translation>
    </message>
    <message>
        <source>no matches yet</source>
        <translation>pas encore de parties</translation>
    </message>
    <message>
        <source>oldest first: %1</source>
        <translation>la plus ancienne d&apos;abord : %1</translation>
    </message>
    <message>
        <source>No matches yet</source>
        <translation>Pas encore de parties</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>pas encore</translation>
    </message>
    <message>
        <source>%1, board%2</source>
        <translation>%1, tableau%2</translation>
    </message>
    <message>
        <source>%1: %2, board%3</source>
        <extracomment>The best hand: its name, its two cards (&quot;As Kd&quot;), then the board&apos;s cards, each after a blank.</extracomment>
        <translation>%1 : %2, tableau%3</translation>
    </message>
    <message>
        <source>%1, with %2; board %3</source>
        <extracomment>The best hand read out: its name, its two cards, the board&apos;s cards.</extracomment>
        <translation>%1, avec %2 ; tableau %3</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>This run</source>
        <extracomment>The figures of the games played since the program started.</extracomment>
        <translation>Cette session</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Depuis toujours</translation>
    </message>
    <message>
        <source>Your matches</source>
        <translation>Vos parties</translation>
    </message>
    <message>
        <source>Played this run</source>
        <translation>Jouées (session)</translation>
    </message>
    <message>
        <source>Won this run</source>
        <translation>Gagnées (session)</translation>
    </message>
    <message>
        <source>Lost this run</source>
        <translation>Perdues (session)</translation>
    </message>
    <message>
        <source>Played all time</source>
        <translation>Jouées (total)</translation>
    </message>
    <message>
        <source>Won all time</source>
        <translation>Gagnées (total)</translation>
    </message>
    <message>
        <source>Lost all time</source>
        <translation>Perdues (total)</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Tous les niveaux</translation>
    </message>
    <message>
        <source>Reset statistics…</source>
        <translation>Remettre à zéro…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Best hand you showed this run: %1</source>
        <translation>Votre meilleure main montrée (session) : %1</translation>
    </message>
    <message>
        <source>Best hand you showed of all time: %1</source>
        <translation>Votre meilleure main montrée (total) : %1</translation>
    </message>
    <message>
        <source>. Of all time: %1</source>
        <translation>. Depuis toujours : %1</translation>
    </message>
    <message>
        <source>The game keeps no history in this run.</source>
        <translation>Le jeu ne garde pas d&apos;historique dans cette session.</translation>
    </message>
    <message>
        <source>The history cannot be read now.</source>
        <translation>L&apos;historique ne peut pas être lu pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Remettre les statistiques à zéro</translation>
    </message>
    <message>
        <source>Forget every hand and match kept so far, of this run and of all earlier ones? This cannot be undone.</source>
        <translation>Oublier toutes les mains et parties gardées jusqu&apos;ici, de cette session et de toutes les précédentes ? C&apos;est irréversible.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A figure of the table read out: the seat, the column&apos;s name, the figure.</extracomment>
        <translation>%1, %2 : %3</translation>
    </message>
    <message>
        <source>You: %1 hands dealt in, %2 won, net money %3.</source>
        <translation>Vous : %1 mains jouées, %2 gagnées, gain net %3.</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Matches, oldest first</source>
        <translation>Parties, la plus ancienne d’abord</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Pinhead:</source>
        <translation>Pinhead :</translation>
    </message>
    <message>
        <source>Champ:</source>
        <translation>Champ :</translation>
    </message>
    <message>
        <source>Master:</source>
        <translation>Master :</translation>
    </message>
    <message>
        <source>Geek:</source>
        <translation>Geek :</translation>
    </message>
    <message>
        <source>Freak:</source>
        <translation>Freak :</translation>
    </message>
    <message>
        <source>your cash:</source>
        <translation>votre argent :</translation>
    </message>
    <message>
        <source>Deal</source>
        <extracomment>A button: give out the cards of the next hand (poker&apos;s deal), not a bargain.</extracomment>
        <translation>Donner</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>A button: stay in the hand without betting (poker&apos;s check); it reads Call when a bet is pending.</extracomment>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Raise</source>
        <extracomment>A button: bet more than the others (poker&apos;s raise).</extracomment>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>Fold</source>
        <extracomment>A button: give up the hand and its pot (poker&apos;s fold).</extracomment>
        <translation>Coucher</translation>
    </message>
    <message>
        <source>Folds</source>
        <translation>Se couche</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Suit</translation>
    </message>
    <message>
        <source>You lose!</source>
        <translation>Vous avez perdu !</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Vous avez gagné !</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>small blind</source>
        <translation>petite blinde</translation>
    </message>
    <message>
        <source>big blind</source>
        <translation>grosse blinde</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The Check button when a bet is pending: pay what the bet asks (poker&apos;s call).</extracomment>
        <translation>Suivre</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>%1 is not a valid whole number</source>
        <translation>%1 n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>you fold</source>
        <translation>vous vous couchez</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Raises</source>
        <translation>Relance</translation>
    </message>
    <message>
        <source>Pinhead wins</source>
        <translation>Pinhead gagne</translation>
    </message>
    <message>
        <source>Champ wins</source>
        <translation>Champ gagne</translation>
    </message>
    <message>
        <source>Master wins</source>
        <translation>Master gagne</translation>
    </message>
    <message>
        <source>Geek wins</source>
        <translation>Geek gagne</translation>
    </message>
    <message>
        <source>Freak wins</source>
        <translation>Freak gagne</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>POT:</source>
        <translation>POT :</translation>
    </message>
</context>
<context>
    <name>TableSize</name>
    <message>
        <source>Table size</source>
        <translation>Taille de la table</translation>
    </message>
    <message>
        <source>The whole table, its text and its cards, at this size:</source>
        <translation>Toute la table, ses textes et ses cartes, à cette taille :</translation>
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
        <translation>Taille de la table</translation>
    </message>
    <message>
        <source>The screen has room for the table at %1 % at most: it is shown at that size.</source>
        <translation>L&apos;écran n&apos;a de place que pour la table à %1 % au plus : elle est affichée à cette taille.</translation>
    </message>
</context>
</TS>
