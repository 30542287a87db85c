<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Cards</name>
    <message>
        <source>two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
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
        <translation>sete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>oito</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dez</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valete</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rei</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>ás</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ouros</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>copas</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>espadas</translation>
    </message>
    <message>
        <source>one card face down</source>
        <translation>uma carta virada para baixo</translation>
    </message>
    <message>
        <source>two cards face down</source>
        <translation>duas cartas viradas para baixo</translation>
    </message>
    <message>
        <source>three cards face down</source>
        <translation>três cartas viradas para baixo</translation>
    </message>
    <message>
        <source>four cards face down</source>
        <translation>quatro cartas viradas para baixo</translation>
    </message>
    <message>
        <source>five cards face down</source>
        <translation>cinco cartas viradas para baixo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card said by the screen reader: %1 its rank (&quot;seven&quot;), %2 its suit (&quot;hearts&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>no cards</source>
        <translation>nenhuma carta</translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down</source>
        <translation>
            <numerusform>%n carta virada para baixo</numerusform>
            <numerusform>%n cartas viradas para baixo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Fixed-limit community-card poker: you against five computer opponents.
The game opens one window and needs a graphical session.</source>
        <translation>Pôquer de limite fixo com cartas comunitárias: você contra cinco adversários do computador.
O jogo abre uma janela e precisa de uma sessão gráfica.</translation>
    </message>
    <message>
        <source>Plays the match saved in &lt;file&gt; (the hand log&apos;s Save replay) and shows the table and its log as they ended.</source>
        <translation>Reproduz a partida salva em &lt;arquivo&gt; (&quot;Salvar replay&quot; do histórico de mãos) e mostra a mesa e o histórico como terminaram.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of the option --replay: the name of the saved replay.</extracomment>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;</source>
        <translation>%1: argumento inesperado &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The toolkit&apos;s options are taken too:</source>
        <translation>As opções do toolkit gráfico também são aceitas:</translation>
    </message>
    <message>
        <source>Quillane needs a graphical session to open its window</source>
        <translation>O Quillane precisa de uma sessão gráfica para abrir sua janela</translation>
    </message>
    <message>
        <source>quillane: cannot open the window (%1): %2</source>
        <extracomment>%1 is the toolkit&apos;s own reason, in English; %2 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane: não é possível abrir a janela (%1): %2</translation>
    </message>
    <message>
        <source>the toolkit found no platform to run on</source>
        <translation>o Qt não encontrou nenhuma plataforma em que rodar</translation>
    </message>
    <message>
        <source>quillane: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): %1</source>
        <extracomment>%1 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane: nenhuma tela encontrada (nem DISPLAY nem WAYLAND_DISPLAY estão definidas): %1</translation>
    </message>
    <message>
        <source>quillane: cannot open the window (no Wayland display: XDG_RUNTIME_DIR is not set): %1</source>
        <extracomment>%1 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane: não é possível abrir a janela (nenhuma tela Wayland: XDG_RUNTIME_DIR não está definida): %1</translation>
    </message>
    <message>
        <source>quillane: cannot open the window (no Wayland display at %1): %2</source>
        <extracomment>%1 is the path of the display&apos;s socket, %2 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane: não é possível abrir a janela (nenhuma tela Wayland em %1): %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file cannot be used, after a colon in a longer notice; &quot;it&quot; is the file.</extracomment>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <extracomment>%1 is a number of bytes, always a large one (16777216).</extracomment>
        <translation>tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <extracomment>Why the settings file cannot be written now, after a colon; %1 is the lock file&apos;s path.</extracomment>
        <translation>seu arquivo de bloqueio %1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be used: %2</source>
        <extracomment>%1 is the lock file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>seu arquivo de bloqueio %1 não pode ser usado: %2</translation>
    </message>
    <message>
        <source>its lock file cannot be made: %1</source>
        <translation>seu arquivo de bloqueio não pode ser criado: %1</translation>
    </message>
    <message>
        <source>its lock file cannot be given to the settings file&apos;s owner: %1</source>
        <translation>seu arquivo de bloqueio não pode ser passado ao dono do arquivo de configurações: %1</translation>
    </message>
    <message>
        <source>its lock file %1 belongs to another user</source>
        <translation>seu arquivo de bloqueio %1 pertence a outro usuário</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>outro programa está com o bloqueio dele</translation>
    </message>
    <message>
        <source>its lock cannot be taken: %1</source>
        <translation>o bloqueio dele não pode ser obtido: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link made by another user, which the game does not follow</source>
        <extracomment>Why a file is not used, after a colon in a longer notice; &quot;it&quot; is the file.</extracomment>
        <translation>é um link simbólico criado por outro usuário, que o jogo não segue</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads to no file: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>é um link simbólico que não leva a nenhum arquivo: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link to something that is not a regular file</source>
        <translation>é um link simbólico para algo que não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file of another user, which the game does not change</source>
        <translation>é um link simbólico para um arquivo de outro usuário, que o jogo não altera</translation>
    </message>
</context>
<context>
    <name>Hands</name>
    <message>
        <source>Four</source>
        <translation>Carta alta quatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Carta alta cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Carta alta seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Carta alta sete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Carta alta oito</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Carta alta nove</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Carta alta dez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Carta alta valete</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Carta alta dama</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Carta alta rei</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Carta alta ás</translation>
    </message>
    <message>
        <source>One pair Twos</source>
        <translation>Par de dois</translation>
    </message>
    <message>
        <source>One pair Threes</source>
        <translation>Par de três</translation>
    </message>
    <message>
        <source>One pair Fours</source>
        <translation>Par de quatros</translation>
    </message>
    <message>
        <source>One pair Fives</source>
        <translation>Par de cincos</translation>
    </message>
    <message>
        <source>One pair Sixes</source>
        <translation>Par de seis</translation>
    </message>
    <message>
        <source>One pair Sevens</source>
        <translation>Par de setes</translation>
    </message>
    <message>
        <source>One pair Eights</source>
        <translation>Par de oitos</translation>
    </message>
    <message>
        <source>One pair Nines</source>
        <translation>Par de noves</translation>
    </message>
    <message>
        <source>One pair Tens</source>
        <translation>Par de dez</translation>
    </message>
    <message>
        <source>One pair Jacks</source>
        <translation>Par de valetes</translation>
    </message>
    <message>
        <source>One pair Queens</source>
        <translation>Par de damas</translation>
    </message>
    <message>
        <source>One pair Kings</source>
        <translation>Par de reis</translation>
    </message>
    <message>
        <source>One pair Aces</source>
        <translation>Par de ases</translation>
    </message>
    <message>
        <source>Two pairs Threes</source>
        <translation>Dois pares, três em cima</translation>
    </message>
    <message>
        <source>Two pairs Fours</source>
        <translation>Dois pares, quatros em cima</translation>
    </message>
    <message>
        <source>Two pairs Fives</source>
        <translation>Dois pares, cincos em cima</translation>
    </message>
    <message>
        <source>Two pairs Sixes</source>
        <translation>Dois pares, seis em cima</translation>
    </message>
    <message>
        <source>Two pairs Sevens</source>
        <translation>Dois pares, setes em cima</translation>
    </message>
    <message>
        <source>Two pairs Eights</source>
        <translation>Dois pares, oitos em cima</translation>
    </message>
    <message>
        <source>Two pairs Nines</source>
        <translation>Dois pares, noves em cima</translation>
    </message>
    <message>
        <source>Two pairs Tens</source>
        <translation>Dois pares, dez em cima</translation>
    </message>
    <message>
        <source>Two pairs Jacks</source>
        <translation>Dois pares, valetes em cima</translation>
    </message>
    <message>
        <source>Two pairs Queens</source>
        <translation>Dois pares, damas em cima</translation>
    </message>
    <message>
        <source>Two pairs Kings</source>
        <translation>Dois pares, reis em cima</translation>
    </message>
    <message>
        <source>Two pairs Aces</source>
        <translation>Dois pares, ases em cima</translation>
    </message>
    <message>
        <source>Three Twos</source>
        <translation>Trinca de dois</translation>
    </message>
    <message>
        <source>Three Threes</source>
        <translation>Trinca de três</translation>
    </message>
    <message>
        <source>Three Fours</source>
        <translation>Trinca de quatros</translation>
    </message>
    <message>
        <source>Three Fives</source>
        <translation>Trinca de cincos</translation>
    </message>
    <message>
        <source>Three Sixes</source>
        <translation>Trinca de seis</translation>
    </message>
    <message>
        <source>Three Sevens</source>
        <translation>Trinca de setes</translation>
    </message>
    <message>
        <source>Three Eights</source>
        <translation>Trinca de oitos</translation>
    </message>
    <message>
        <source>Three Nines</source>
        <translation>Trinca de noves</translation>
    </message>
    <message>
        <source>Three Tens</source>
        <translation>Trinca de dez</translation>
    </message>
    <message>
        <source>Three Jacks</source>
        <translation>Trinca de valetes</translation>
    </message>
    <message>
        <source>Three Queens</source>
        <translation>Trinca de damas</translation>
    </message>
    <message>
        <source>Three Kings</source>
        <translation>Trinca de reis</translation>
    </message>
    <message>
        <source>Three Aces</source>
        <translation>Trinca de ases</translation>
    </message>
    <message>
        <source>Straight Six High</source>
        <translation>Sequência até o seis</translation>
    </message>
    <message>
        <source>Straight Seven High</source>
        <translation>Sequência até o sete</translation>
    </message>
    <message>
        <source>Straight Eight High</source>
        <translation>Sequência até o oito</translation>
    </message>
    <message>
        <source>Straight Nine High</source>
        <translation>Sequência até o nove</translation>
    </message>
    <message>
        <source>Straight Ten High</source>
        <translation>Sequência até o dez</translation>
    </message>
    <message>
        <source>Straight Jack High</source>
        <translation>Sequência até o valete</translation>
    </message>
    <message>
        <source>Straight Queen High</source>
        <translation>Sequência até a dama</translation>
    </message>
    <message>
        <source>Straight King High</source>
        <translation>Sequência até o rei</translation>
    </message>
    <message>
        <source>Straight Ace High</source>
        <translation>Sequência até o ás</translation>
    </message>
    <message>
        <source>Flush Six High</source>
        <translation>Flush até o seis</translation>
    </message>
    <message>
        <source>Flush Seven High</source>
        <translation>Flush até o sete</translation>
    </message>
    <message>
        <source>Flush Eight High</source>
        <translation>Flush até o oito</translation>
    </message>
    <message>
        <source>Flush Nine High</source>
        <translation>Flush até o nove</translation>
    </message>
    <message>
        <source>Flush Ten High</source>
        <translation>Flush até o dez</translation>
    </message>
    <message>
        <source>Flush Jack High</source>
        <translation>Flush até o valete</translation>
    </message>
    <message>
        <source>Flush Queen High</source>
        <translation>Flush até a dama</translation>
    </message>
    <message>
        <source>Flush King High</source>
        <translation>Flush até o rei</translation>
    </message>
    <message>
        <source>Flush Ace High</source>
        <translation>Flush até o ás</translation>
    </message>
    <message>
        <source>Full house Twos</source>
        <translation>Full house de dois</translation>
    </message>
    <message>
        <source>Full house Threes</source>
        <translation>Full house de três</translation>
    </message>
    <message>
        <source>Full house Fours</source>
        <translation>Full house de quatros</translation>
    </message>
    <message>
        <source>Full house Fives</source>
        <translation>Full house de cincos</translation>
    </message>
    <message>
        <source>Full house Sixes</source>
        <translation>Full house de seis</translation>
    </message>
    <message>
        <source>Full house Sevens</source>
        <translation>Full house de setes</translation>
    </message>
    <message>
        <source>Full house Eights</source>
        <translation>Full house de oitos</translation>
    </message>
    <message>
        <source>Full house Nines</source>
        <translation>Full house de noves</translation>
    </message>
    <message>
        <source>Full house Tens</source>
        <translation>Full house de dez</translation>
    </message>
    <message>
        <source>Full house Jacks</source>
        <translation>Full house de valetes</translation>
    </message>
    <message>
        <source>Full house Queens</source>
        <translation>Full house de damas</translation>
    </message>
    <message>
        <source>Full house Kings</source>
        <translation>Full house de reis</translation>
    </message>
    <message>
        <source>Full house Aces</source>
        <translation>Full house de ases</translation>
    </message>
    <message>
        <source>Four Twos</source>
        <translation>Quadra de dois</translation>
    </message>
    <message>
        <source>Four Threes</source>
        <translation>Quadra de três</translation>
    </message>
    <message>
        <source>Four Fours</source>
        <translation>Quadra de quatros</translation>
    </message>
    <message>
        <source>Four Fives</source>
        <translation>Quadra de cincos</translation>
    </message>
    <message>
        <source>Four Sixes</source>
        <translation>Quadra de seis</translation>
    </message>
    <message>
        <source>Four Sevens</source>
        <translation>Quadra de setes</translation>
    </message>
    <message>
        <source>Four Eights</source>
        <translation>Quadra de oitos</translation>
    </message>
    <message>
        <source>Four Nines</source>
        <translation>Quadra de noves</translation>
    </message>
    <message>
        <source>Four Tens</source>
        <translation>Quadra de dez</translation>
    </message>
    <message>
        <source>Four Jacks</source>
        <translation>Quadra de valetes</translation>
    </message>
    <message>
        <source>Four Queens</source>
        <translation>Quadra de damas</translation>
    </message>
    <message>
        <source>Four Kings</source>
        <translation>Quadra de reis</translation>
    </message>
    <message>
        <source>Four Aces</source>
        <translation>Quadra de ases</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Straight flush</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The history file %1 was written by a newer version of the game. It is reached through a symbolic link, so it is left as it is, and the hands of this run are not kept.</source>
        <translation>O arquivo de histórico %1 foi escrito por uma versão mais nova do jogo. Ele é acessado por um link simbólico, então fica como está, e as mãos desta sessão não são guardadas.</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of the game. It has been put aside as %2, and a new history has been started.</source>
        <translation>O arquivo de histórico %1 foi escrito por uma versão mais nova do jogo. Ele foi separado como %2, e um novo histórico foi iniciado.</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of the game and cannot be put aside. It is left as it is, and the hands of this run are not kept.</source>
        <translation>O arquivo de histórico %1 foi escrito por uma versão mais nova do jogo e não pode ser separado. Ele fica como está, e as mãos desta sessão não são guardadas.</translation>
    </message>
    <message>
        <source>The history file %1 is not a database. It is reached through a symbolic link, so it is left as it is, and the hands of this run are not kept.</source>
        <translation>O arquivo de histórico %1 não é um banco de dados. Ele é acessado por um link simbólico, então fica como está, e as mãos desta sessão não são guardadas.</translation>
    </message>
    <message>
        <source>The history file %1 is not a database. It has been put aside as %2, and a new history has been started.</source>
        <translation>O arquivo de histórico %1 não é um banco de dados. Ele foi separado como %2, e um novo histórico foi iniciado.</translation>
    </message>
    <message>
        <source>The history file %1 is not a database and cannot be put aside. It is left as it is, and the hands of this run are not kept.</source>
        <translation>O arquivo de histórico %1 não é um banco de dados e não pode ser separado. Ele fica como está, e as mãos desta sessão não são guardadas.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged. It is reached through a symbolic link, so it is left as it is, and the hands of this run are not kept.</source>
        <translation>O arquivo de histórico %1 está danificado. Ele é acessado por um link simbólico, então fica como está, e as mãos desta sessão não são guardadas.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged. It has been put aside as %2, and a new history has been started.</source>
        <translation>O arquivo de histórico %1 está danificado. Ele foi separado como %2, e um novo histórico foi iniciado.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged and cannot be put aside. It is left as it is, and the hands of this run are not kept.</source>
        <translation>O arquivo de histórico %1 está danificado e não pode ser separado. Ele fica como está, e as mãos desta sessão não são guardadas.</translation>
    </message>
    <message>
        <source>The history cannot be written to %1: %2. The game goes on; its hands are not kept while this lasts.</source>
        <extracomment>%1 is the history file&apos;s path, %2 the reason, often the system&apos;s or SQLite&apos;s own.</extracomment>
        <translation>O histórico não pode ser gravado em %1: %2. O jogo continua; as mãos dele não são guardadas enquanto isso durar.</translation>
    </message>
    <message>
        <source>The history file %1 is left as it is: %2. The hands of this run are not kept.</source>
        <extracomment>%1 is the history file&apos;s path, %2 why the game does not use it.</extracomment>
        <translation>O arquivo de histórico %1 fica como está: %2. As mãos desta sessão não são guardadas.</translation>
    </message>
    <message>
        <source>The history file %1 is busy, and the hands that wait for it cannot be kept beside it: %2. They are lost if the game ends before it is free.</source>
        <extracomment>%1 is the history file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>O arquivo de histórico %1 está ocupado, e as mãos que esperam por ele não podem ser guardadas ao lado dele: %2. Elas se perdem se o jogo terminar antes que ele fique livre.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Deal</source>
        <translation>Dar cartas</translation>
    </message>
    <message>
        <source>Deal the next hand (D)</source>
        <translation>Dar a próxima mão (D)</translation>
    </message>
    <message>
        <source>Check / Call</source>
        <translation>Mesa / Pagar</translation>
    </message>
    <message>
        <source>Check, or call the bet (C)</source>
        <translation>Mesa, ou pagar a aposta (C)</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Raise (R)</source>
        <translation>Aumentar (R)</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Desistir</translation>
    </message>
    <message>
        <source>Fold (F)</source>
        <translation>Desistir (F)</translation>
    </message>
    <message>
        <source>Where am I: the table read out</source>
        <translation>Onde estou: a mesa lida em voz alta</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Options (Escape closes them)</source>
        <translation>Opções (Esc fecha)</translation>
    </message>
    <message>
        <source>These rules</source>
        <translation>Estas regras</translation>
    </message>
    <message>
        <source>The hand log</source>
        <translation>O histórico de mãos</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>The table sizes</source>
        <translation>Os tamanhos da mesa</translation>
    </message>
    <message>
        <source>Show my chances, or hide them</source>
        <translation>Mostrar ou ocultar minhas chances</translation>
    </message>
    <message>
        <source>A larger table (Ctrl+= too)</source>
        <translation>Uma mesa maior (também Ctrl+=)</translation>
    </message>
    <message>
        <source>A smaller table</source>
        <translation>Uma mesa menor</translation>
    </message>
    <message>
        <source>Save the replay (in the hand log)</source>
        <translation>Salvar o replay (no histórico)</translation>
    </message>
    <message>
        <source>Close the hand log (or Ctrl+W)</source>
        <translation>Fechar o histórico de mãos (ou Ctrl+W)</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>O menu</translation>
    </message>
    <message>
        <source>The next button</source>
        <translation>O próximo botão</translation>
    </message>
    <message>
        <source>Press the button with the focus</source>
        <translation>Apertar o botão em foco</translation>
    </message>
    <message>
        <source>The same, or a field&apos;s Enter</source>
        <translation>O mesmo, ou o botão OK de um campo</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regras</translation>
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
        <translation>A mesa em 100 % (F11: tela cheia)</translation>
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
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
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
        <translation>Mais</translation>
    </message>
    <message>
        <source>Minus</source>
        <extracomment>The key with the minus sign, in &quot;Ctrl+Minus&quot;.</extracomment>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Sounds on or off</source>
        <translation>Ligar ou desligar os sons</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>You post the small blind %1</source>
        <translation>Você põe o small blind %1</translation>
    </message>
    <message>
        <source>%1 posts the small blind %2</source>
        <translation>%1 põe o small blind %2</translation>
    </message>
    <message>
        <source>You post the big blind %1</source>
        <translation>Você põe o big blind %1</translation>
    </message>
    <message>
        <source>%1 posts the big blind %2</source>
        <translation>%1 põe o big blind %2</translation>
    </message>
    <message>
        <source>You have no money for the small blind %1, counted in the pot</source>
        <translation>Você não tem dinheiro para o small blind %1, contado no pote</translation>
    </message>
    <message>
        <source>%1 has no money for the small blind %2, counted in the pot</source>
        <translation>%1 não tem dinheiro para o small blind %2, contado no pote</translation>
    </message>
    <message>
        <source>You have no money for the big blind %1, counted in the pot</source>
        <translation>Você não tem dinheiro para o big blind %1, contado no pote</translation>
    </message>
    <message>
        <source>%1 has no money for the big blind %2, counted in the pot</source>
        <translation>%1 não tem dinheiro para o big blind %2, contado no pote</translation>
    </message>
    <message>
        <source>You call %1</source>
        <translation>Você paga %1</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 paga %2</translation>
    </message>
    <message>
        <source>You check</source>
        <translation>Você dá mesa</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 dá mesa</translation>
    </message>
    <message>
        <source>You raise %1 (pot %2)</source>
        <translation>Você aumenta %1 (pote %2)</translation>
    </message>
    <message>
        <source>%1 raises %2 (pot %3)</source>
        <translation>%1 aumenta %2 (pote %3)</translation>
    </message>
    <message>
        <source>You fold</source>
        <translation>Você desiste</translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation>%1 desiste</translation>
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
        <translation>Nível da IA %1 a partir desta mão</translation>
    </message>
    <message>
        <source>Initial cash %1: every seat now has %1</source>
        <translation>Dinheiro inicial %1: cada jogador agora tem %1</translation>
    </message>
    <message>
        <source>Target: %1 over the initial cash</source>
        <translation>Meta: %1 acima do dinheiro inicial</translation>
    </message>
    <message>
        <source>Blinds %1 and %2</source>
        <translation>Blinds %1 e %2</translation>
    </message>
    <message>
        <source>You show %1</source>
        <translation>Você mostra %1</translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <translation>%1 mostra %2</translation>
    </message>
    <message>
        <source>You show %1: %2</source>
        <translation>Você mostra %1: %2</translation>
    </message>
    <message>
        <source>%1 shows %2: %3</source>
        <translation>%1 mostra %2: %3</translation>
    </message>
    <message>
        <source>You win the pot of %1</source>
        <translation>Você ganha o pote de %1</translation>
    </message>
    <message>
        <source>%1 wins the pot of %2</source>
        <translation>%1 ganha o pote de %2</translation>
    </message>
    <message>
        <source>You win %1 of the pot of %2, shared by %3</source>
        <extracomment>A share of a split pot: the share, the whole pot, the number of winners.</extracomment>
        <translation>Você ganha %1 do pote de %2, dividido entre %3</translation>
    </message>
    <message>
        <source>%1 wins %2 of the pot of %3, shared by %4</source>
        <translation>%1 ganha %2 do pote de %3, dividido entre %4</translation>
    </message>
    <message>
        <source>You take the pot of %1: every opponent is out</source>
        <translation>Você leva o pote de %1: não resta nenhum adversário</translation>
    </message>
    <message>
        <source>Game over: %1</source>
        <translation>Fim de jogo: %1</translation>
    </message>
    <message>
        <source>New game: every seat starts with %1</source>
        <translation>Novo jogo: cada jogador começa com %1</translation>
    </message>
    <message>
        <source>Bets now %1 and %2</source>
        <translation>Apostas agora %1 e %2</translation>
    </message>
    <message>
        <source>Your chance of taking the pot: %1</source>
        <translation>Sua chance de levar o pote: %1</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>Mão %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Hand log</source>
        <translation>Histórico de mãos</translation>
    </message>
    <message>
        <source>Save replay…</source>
        <translation>Salvar replay…</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Salvar replay</translation>
    </message>
    <message>
        <source>The replay cannot be written to %1: %2</source>
        <translation>Não foi possível salvar o replay em %1: %2</translation>
    </message>
    <message>
        <source>Table scripts (*.script);;All files (*)</source>
        <translation>Roteiros de mesa (*.script);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Hand log</source>
        <translation>&amp;Histórico de mãos</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Estatísticas</translation>
    </message>
    <message>
        <source>&amp;Table size</source>
        <translation>&amp;Tamanho da mesa</translation>
    </message>
    <message>
        <source>Show my &amp;chances</source>
        <translation>Mostrar minhas &amp;chances</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>S&amp;ounds</source>
        <translation>&amp;Sons</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Amateur</source>
        <translation>Amador</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experiente</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mestre</translation>
    </message>
    <message>
        <source>Genius</source>
        <translation>Gênio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Initial cash</source>
        <translation>Dinheiro inicial</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter initial cash</source>
        <translation>Confirmar dinheiro inicial</translation>
    </message>
    <message>
        <source>Play until someone wins</source>
        <translation>Jogar até alguém ganhar</translation>
    </message>
    <message>
        <source>Enter play until</source>
        <translation>Confirmar meta</translation>
    </message>
    <message>
        <source>Betting limits</source>
        <translation>Limites de aposta</translation>
    </message>
    <message>
        <source>AI level</source>
        <translation>Nível da IA</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Valor inválido</translation>
    </message>
    <message>
        <source>the value is off limits</source>
        <translation>o valor está fora dos limites</translation>
    </message>
    <message>
        <source>New initial cash value confirmation</source>
        <translation>Novo dinheiro inicial confirmado</translation>
    </message>
    <message>
        <source>New until value confirmation</source>
        <translation>Nova meta confirmada</translation>
    </message>
    <message>
        <source>Play until </source>
        <extracomment>Read with the line below it: &quot;Play until someone wins&quot;.</extracomment>
        <translation>Jogar até </translation>
    </message>
    <message>
        <source>someone wins</source>
        <translation>alguém ganhar</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egito</translation>
    </message>
    <message>
        <source>Palm tree</source>
        <extracomment>A card back: a palm on a beach.</extracomment>
        <translation>Palmeira</translation>
    </message>
    <message>
        <source>Small bet:</source>
        <translation>Aposta baixa:</translation>
    </message>
    <message>
        <source>$</source>
        <extracomment>The currency sign before the small bet.</extracomment>
        <translation>$</translation>
    </message>
    <message>
        <source>Big bet:</source>
        <translation>Aposta alta:</translation>
    </message>
    <message>
        <source>Casino</source>
        <translation>Cassino</translation>
    </message>
    <message>
        <source>Bricks</source>
        <translation>Tijolos</translation>
    </message>
    <message>
        <source>Navy</source>
        <extracomment>A table background: blue weave.</extracomment>
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Madeira</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Close the options (Escape)</source>
        <translation>Fechar as opções (Esc)</translation>
    </message>
    <message>
        <source>Small bet</source>
        <translation>Aposta baixa</translation>
    </message>
    <message>
        <source>Big bet</source>
        <translation>Aposta alta</translation>
    </message>
    <message>
        <source>Smaller bets</source>
        <translation>Apostas menores</translation>
    </message>
    <message>
        <source>Larger bets</source>
        <translation>Apostas maiores</translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Pot</source>
        <extracomment>What a screen reader says of the label of the money at stake in this hand (poker&apos;s pot).</extracomment>
        <translation>Pote</translation>
    </message>
    <message>
        <source>Result of the hand</source>
        <translation>Resultado da mão</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Your money</source>
        <translation>Seu dinheiro</translation>
    </message>
    <message>
        <source>%1&apos;s money</source>
        <translation>Dinheiro de %1</translation>
    </message>
    <message>
        <source>Your status</source>
        <translation>Sua situação</translation>
    </message>
    <message>
        <source>%1&apos;s status</source>
        <translation>Situação de %1</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The five shared cards in the middle of the table (poker&apos;s board).</extracomment>
        <translation>Cartas comunitárias</translation>
    </message>
    <message>
        <source>Table size %1 %.</source>
        <translation>Tamanho da mesa %1 %.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>you win    </source>
        <translation>Você ganha</translation>
    </message>
    <message>
        <source>freak wins  </source>
        <translation>Freak ganha</translation>
    </message>
    <message>
        <source>geek wins    </source>
        <translation>Geek ganha</translation>
    </message>
    <message>
        <source>master wins  </source>
        <translation>Master ganha</translation>
    </message>
    <message>
        <source>champ wins  </source>
        <translation>Champ ganha</translation>
    </message>
    <message>
        <source>pinhead wins  </source>
        <translation>Pinhead ganha</translation>
    </message>
    <message>
        <source>you and freak win</source>
        <translation>Você e Freak ganham</translation>
    </message>
    <message>
        <source>you and geek win</source>
        <translation>Você e Geek ganham</translation>
    </message>
    <message>
        <source>you and master win</source>
        <translation>Você e Master ganham</translation>
    </message>
    <message>
        <source>you and champ win</source>
        <translation>Você e Champ ganham</translation>
    </message>
    <message>
        <source>you and pinhead win</source>
        <translation>Você e Pinhead ganham</translation>
    </message>
    <message>
        <source>geek and freak win</source>
        <translation>Geek e Freak ganham</translation>
    </message>
    <message>
        <source>master and freak win</source>
        <translation>Master e Freak ganham</translation>
    </message>
    <message>
        <source>champ and freak win</source>
        <translation>Champ e Freak ganham</translation>
    </message>
    <message>
        <source>pinhead and freak win</source>
        <translation>Pinhead e Freak ganham</translation>
    </message>
    <message>
        <source>master and geek win</source>
        <translation>Master e Geek ganham</translation>
    </message>
    <message>
        <source>champ and geek win</source>
        <translation>Champ e Geek ganham</translation>
    </message>
    <message>
        <source>pinhead and geek win</source>
        <translation>Pinhead e Geek ganham</translation>
    </message>
    <message>
        <source>champ and master win</source>
        <translation>Champ e Master ganham</translation>
    </message>
    <message>
        <source>pinhead and master win</source>
        <translation>Pinhead e Master ganham</translation>
    </message>
    <message>
        <source>pinhead and champ win</source>
        <translation>Pinhead e Champ ganham</translation>
    </message>
    <message>
        <source>you, geek and freak win</source>
        <translation>Você, Geek e Freak ganham</translation>
    </message>
    <message>
        <source>you, freak and master win</source>
        <translation>Você, Freak e Master ganham</translation>
    </message>
    <message>
        <source>you, freak and champ win</source>
        <translation>Você, Freak e Champ ganham</translation>
    </message>
    <message>
        <source>you, freak and pinhead win</source>
        <translation>Você, Freak e Pinhead ganham</translation>
    </message>
    <message>
        <source>you, geek and master win</source>
        <translation>Você, Geek e Master ganham</translation>
    </message>
    <message>
        <source>you, geek and champ win</source>
        <translation>Você, Geek e Champ ganham</translation>
    </message>
    <message>
        <source>you, geek and pinhead win</source>
        <translation>Você, Geek e Pinhead ganham</translation>
    </message>
    <message>
        <source>you, master and champ win</source>
        <translation>Você, Master e Champ ganham</translation>
    </message>
    <message>
        <source>you, master and pinhead win</source>
        <translation>Você, Master e Pinhead ganham</translation>
    </message>
    <message>
        <source>you, champ and pinhead win</source>
        <translation>Você, Champ e Pinhead ganham</translation>
    </message>
    <message>
        <source>freak, geek and master win</source>
        <translation>Freak, Geek e Master ganham</translation>
    </message>
    <message>
        <source>freak, geek and champ win</source>
        <translation>Freak, Geek e Champ ganham</translation>
    </message>
    <message>
        <source>freak, geek and pinhead win</source>
        <translation>Freak, Geek e Pinhead ganham</translation>
    </message>
    <message>
        <source>master, champ and freak win</source>
        <translation>Master, Champ e Freak ganham</translation>
    </message>
    <message>
        <source>master, pinhead and freak win</source>
        <translation>Master, Pinhead e Freak ganham</translation>
    </message>
    <message>
        <source>freak, champ and pinhead win</source>
        <translation>Freak, Champ e Pinhead ganham</translation>
    </message>
    <message>
        <source>master, champ and geek win</source>
        <translation>Master, Champ e Geek ganham</translation>
    </message>
    <message>
        <source>master, pinhead and geek win</source>
        <translation>Master, Pinhead e Geek ganham</translation>
    </message>
    <message>
        <source>geek, champ and pinhead win</source>
        <translation>Geek, Champ e Pinhead ganham</translation>
    </message>
    <message>
        <source>master, champ and pinhead win</source>
        <translation>Master, Champ e Pinhead ganham</translation>
    </message>
    <message>
        <source>you, master, freak and geek win</source>
        <translation>Você, Master, Freak e Geek ganham</translation>
    </message>
    <message>
        <source>you, champ, freak and geek win</source>
        <translation>Você, Champ, Freak e Geek ganham</translation>
    </message>
    <message>
        <source>you, pinhead, freak and geek win</source>
        <translation>Você, Pinhead, Freak e Geek ganham</translation>
    </message>
    <message>
        <source>you, freak, master and champ win</source>
        <translation>Você, Freak, Master e Champ ganham</translation>
    </message>
    <message>
        <source>you, freak, master and pinhead win</source>
        <translation>Você, Freak, Master e Pinhead ganham</translation>
    </message>
    <message>
        <source>you, freak, champ and pinhead win</source>
        <translation>Você, Freak, Champ e Pinhead ganham</translation>
    </message>
    <message>
        <source>you, master, champ and geek win</source>
        <translation>Você, Master, Champ e Geek ganham</translation>
    </message>
    <message>
        <source>you, master, pinhead and geek win</source>
        <translation>Você, Master, Pinhead e Geek ganham</translation>
    </message>
    <message>
        <source>you, geek, champ and pinhead win</source>
        <translation>Você, Geek, Champ e Pinhead ganham</translation>
    </message>
    <message>
        <source>you, master, champ and pinhead win</source>
        <translation>Você, Master, Champ e Pinhead ganham</translation>
    </message>
    <message>
        <source>freak, master, champ and geek win</source>
        <translation>Freak, Master, Champ e Geek ganham</translation>
    </message>
    <message>
        <source>freak, master, pinhead and geek win</source>
        <translation>Freak, Master, Pinhead e Geek ganham</translation>
    </message>
    <message>
        <source>freak, pinhead, champ and geek win</source>
        <translation>Freak, Pinhead, Champ e Geek ganham</translation>
    </message>
    <message>
        <source>freak, master, champ and pinhead win</source>
        <translation>Freak, Master, Champ e Pinhead ganham</translation>
    </message>
    <message>
        <source>geek, master, champ and pinhead win</source>
        <translation>Geek, Master, Champ e Pinhead ganham</translation>
    </message>
    <message>
        <source>you, geek, champ, master and pinhead win</source>
        <translation>Você, Geek, Champ, Master e Pinhead ganham</translation>
    </message>
    <message>
        <source>you, freak, champ, master and pinhead win</source>
        <translation>Você, Freak, Champ, Master e Pinhead ganham</translation>
    </message>
    <message>
        <source>you, geek, champ, freak and pinhead win</source>
        <translation>Você, Geek, Champ, Freak e Pinhead ganham</translation>
    </message>
    <message>
        <source>you, geek, freak, master and pinhead win</source>
        <translation>Você, Geek, Freak, Master e Pinhead ganham</translation>
    </message>
    <message>
        <source>you, geek, champ, master and freak win</source>
        <translation>Você, Geek, Champ, Master e Freak ganham</translation>
    </message>
    <message>
        <source>freak, geek, champ, master and pinhead win</source>
        <translation>Freak, Geek, Champ, Master e Pinhead ganham</translation>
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
        <translation>Primeiro, cada jogador recebe duas cartas viradas para baixo, e vem a primeira rodada de apostas. Depois, três cartas comunitárias são abertas na mesa, e acontece a segunda rodada de apostas. Em seguida, uma quarta carta comunitária é aberta, seguida de outra rodada de apostas. Por fim, a quinta carta comunitária é aberta e vem a última rodada de apostas. Todos os jogadores ainda no jogo mostram suas cartas. A melhor mão formada pelas duas cartas do jogador e pelas cinco cartas comunitárias leva o pote.</translation>
    </message>
    <message>
        <source>In the first and second rounds all bets are small while in rounds three and four, they are big.</source>
        <translation>Na primeira e na segunda rodada todas as apostas são baixas; na terceira e na quarta, são altas.</translation>
    </message>
    <message>
        <source>Check - a player stays in the game without betting</source>
        <translation>Mesa: o jogador continua no jogo sem apostar</translation>
    </message>
    <message>
        <source>Fold - withdraw from the current deal</source>
        <translation>Desistir: sair da mão atual</translation>
    </message>
    <message>
        <source>Call - match the bet made by another player.</source>
        <translation>Pagar: igualar a aposta de outro jogador.</translation>
    </message>
    <message>
        <source>Pot - The money at stake in a deal;</source>
        <translation>Pote: o dinheiro em jogo numa mão.</translation>
    </message>
    <message>
        <source>Copyright (c) the Quillane developers</source>
        <translation>Copyright (c) os desenvolvedores do Quillane</translation>
    </message>
    <message>
        <source>Quillane rules</source>
        <translation>Regras do Quillane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Writes a mail to the address</source>
        <translation>Escreve um e-mail para o endereço</translation>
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
        <translation>Ninguém</translation>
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
        <translation>Você</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is larger than %1 bytes, so it cannot be a settings file. The game goes on with its default settings and does not write to that file</source>
        <extracomment>Why the settings file was left untouched, after a colon; %1 is a number of bytes (16777216).</extracomment>
        <translation>tem mais de %1 bytes, então não pode ser um arquivo de configurações. O jogo continua com as configurações padrão e não grava nesse arquivo</translation>
    </message>
    <message>
        <source>it holds zero bytes, so it is not a text file. The game goes on with its default settings and does not write to that file</source>
        <extracomment>&quot;Zero bytes&quot; are bytes of the value 0 (NUL), which no text holds.</extracomment>
        <translation>contém bytes nulos, então não é um arquivo de texto. O jogo continua com as configurações padrão e não grava nesse arquivo</translation>
    </message>
    <message>
        <source>it is read-only. The game reads its settings but does not write to that file</source>
        <translation>ele é somente leitura. O jogo lê as configurações dele, mas não grava nesse arquivo</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be written.</extracomment>
        <translation>Não é possível gravar o arquivo de configurações %1: %2</translation>
    </message>
    <message>
        <source>the name of the section or key cannot be stored</source>
        <translation>o nome da seção ou da chave não pode ser gravado</translation>
    </message>
    <message>
        <source>its folder cannot be created: %1</source>
        <translation>a pasta dele não pode ser criada: %1</translation>
    </message>
    <message>
        <source>storing a setting would make it larger than %1 bytes. The game keeps its settings for this run only and does not write to that file</source>
        <translation>gravar uma configuração o deixaria com mais de %1 bytes. O jogo mantém as configurações só nesta sessão e não grava nesse arquivo</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: %2. The changes of this run are not in it.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be written.</extracomment>
        <translation>Não é possível gravar o arquivo de configurações %1: %2. As mudanças desta sessão não estão nele.</translation>
    </message>
    <message>
        <source>The settings file %1 was left untouched: %2.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why the game does not write it.</extracomment>
        <translation>O arquivo de configurações %1 não foi alterado: %2.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>You pay the small blind %1</source>
        <translation>Você paga o small blind %1</translation>
    </message>
    <message>
        <source>%1 small blind %2</source>
        <translation>%1 small blind %2</translation>
    </message>
    <message>
        <source>You pay the big blind %1</source>
        <translation>Você paga o big blind %1</translation>
    </message>
    <message>
        <source>%1 big blind %2</source>
        <translation>%1 big blind %2</translation>
    </message>
    <message>
        <source>You have no money for the small blind</source>
        <translation>Você não tem dinheiro para o small blind</translation>
    </message>
    <message>
        <source>%1 has no money for the small blind</source>
        <translation>%1 não tem dinheiro para o small blind</translation>
    </message>
    <message>
        <source>You have no money for the big blind</source>
        <translation>Você não tem dinheiro para o big blind</translation>
    </message>
    <message>
        <source>%1 has no money for the big blind</source>
        <translation>%1 não tem dinheiro para o big blind</translation>
    </message>
    <message>
        <source>You call %1</source>
        <translation>Você paga %1</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 paga %2</translation>
    </message>
    <message>
        <source>You check</source>
        <translation>Você dá mesa</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 dá mesa</translation>
    </message>
    <message>
        <source>You raise %1</source>
        <translation>Você aumenta %1</translation>
    </message>
    <message>
        <source>%1 raises %2</source>
        <translation>%1 aumenta %2</translation>
    </message>
    <message>
        <source>You fold</source>
        <translation>Você desiste</translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation>%1 desiste</translation>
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
        <translation>Pote %1. Sua vez: pagar %2</translation>
    </message>
    <message>
        <source>Pot %1. Your turn: check</source>
        <translation>Pote %1. Sua vez: mesa</translation>
    </message>
    <message>
        <source>Money: you %1</source>
        <translation>Dinheiro: você %1</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A winner&apos;s money added to the list before it: %1 the list, %2 the seat.</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>You folded</source>
        <translation>Você desistiu</translation>
    </message>
    <message>
        <source>Your cards: %1</source>
        <translation>Suas cartas: %1</translation>
    </message>
    <message>
        <source>You have no cards</source>
        <translation>Você não tem cartas</translation>
    </message>
    <message>
        <source>Board: no cards yet</source>
        <translation>Mesa: ainda sem cartas</translation>
    </message>
    <message>
        <source>Board: %1</source>
        <translation>Mesa: %1</translation>
    </message>
    <message>
        <source>Pot %1</source>
        <translation>Pote %1</translation>
    </message>
    <message>
        <source>you %1</source>
        <translation>você %1</translation>
    </message>
    <message>
        <source>you %1 out</source>
        <translation>você %1 eliminado</translation>
    </message>
    <message>
        <source>%1 %2 out</source>
        <extracomment>A seat&apos;s money in the list of the whole table: %1 the seat, %2 its money.</extracomment>
        <translation>%1 %2 eliminado</translation>
    </message>
    <message>
        <source>%1 %2 folded</source>
        <translation>%1 %2 desistiu</translation>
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
        <translation>Dinheiro: %1</translation>
    </message>
    <message>
        <source>To call: %1</source>
        <translation>Para pagar: %1</translation>
    </message>
    <message>
        <source>Nothing to call</source>
        <translation>Nada a pagar</translation>
    </message>
    <message>
        <source>The hand is over</source>
        <translation>A mão acabou</translation>
    </message>
    <message>
        <source>You show %1</source>
        <translation>Você mostra %1</translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <translation>%1 mostra %2</translation>
    </message>
    <message>
        <source>You show %1: %2</source>
        <extracomment>The cards a seat shows at the end of a hand, then the name of its hand.</extracomment>
        <translation>Você mostra %1: %2</translation>
    </message>
    <message>
        <source>%1 shows %2: %3</source>
        <translation>%1 mostra %2: %3</translation>
    </message>
    <message>
        <source>Nobody takes the pot of %1</source>
        <translation>Ninguém leva o pote de %1</translation>
    </message>
    <message>
        <source>You win the pot of %1</source>
        <translation>Você ganha o pote de %1</translation>
    </message>
    <message>
        <source>%1 wins the pot of %2</source>
        <translation>%1 ganha o pote de %2</translation>
    </message>
    <message>
        <source>You win %1 of the pot of %2</source>
        <extracomment>A share of a split pot: the share, then the whole pot.</extracomment>
        <translation>Você ganha %1 do pote de %2</translation>
    </message>
    <message>
        <source>%1 wins %2 of the pot of %3</source>
        <translation>%1 ganha %2 do pote de %3</translation>
    </message>
    <message>
        <source>Every opponent is out: you win the pot of %1</source>
        <translation>Não resta nenhum adversário: você ganha o pote de %1</translation>
    </message>
    <message>
        <source>Game over: %1</source>
        <translation>Fim de jogo: %1</translation>
    </message>
    <message>
        <source>New game: every seat has %1</source>
        <translation>Novo jogo: cada jogador tem %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Hands dealt in</source>
        <translation>Mãos jogadas</translation>
    </message>
    <message>
        <source>Hands won</source>
        <translation>Mãos ganhas</translation>
    </message>
    <message>
        <source>Net money</source>
        <translation>Ganho líquido</translation>
    </message>
    <message>
        <source>Biggest pot won</source>
        <translation>Maior pote ganho</translation>
    </message>
    <message>
        <source>VPIP %</source>
        <translation>VPIP %</translation>
    </message>
    <message>
        <source>Pre-flop raise %</source>
        <translation>Aumento pré-flop %</translation>
    </message>
    <message>
        <source>Went to showdown %</source>
        <translation>Foi ao showdown %</translation>
    </message>
    <message>
        <source>Won at showdown %</source>
        <translation>Ganhou no showdown %</translation>
    </message>
    <message>
        <source>Your money at the end of the last matches</source>
        <translation>Seu dinheiro no fim das últimas partidas</translation>
    </message>
    <message>
        <source>no matches yet</source>
        <translation>nenhuma partida ainda</translation>
    </message>
    <message>
        <source>oldest first: %1</source>
        <translation>da mais antiga: %1</translation>
    </message>
    <message>
        <source>No matches yet</source>
        <translation>Nenhuma partida ainda</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>nenhuma ainda</translation>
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
        <translation>%1, com %2; mesa %3</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>This run</source>
        <extracomment>The figures of the games played since the program started.</extracomment>
        <translation>Esta sessão</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Desde sempre</translation>
    </message>
    <message>
        <source>Your matches</source>
        <translation>Suas partidas</translation>
    </message>
    <message>
        <source>Played this run</source>
        <translation>Jogadas (sessão)</translation>
    </message>
    <message>
        <source>Won this run</source>
        <translation>Ganhas (sessão)</translation>
    </message>
    <message>
        <source>Lost this run</source>
        <translation>Perdidas (sessão)</translation>
    </message>
    <message>
        <source>Played all time</source>
        <translation>Jogadas (total)</translation>
    </message>
    <message>
        <source>Won all time</source>
        <translation>Ganhas (total)</translation>
    </message>
    <message>
        <source>Lost all time</source>
        <translation>Perdidas (total)</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Todos os níveis</translation>
    </message>
    <message>
        <source>Reset statistics…</source>
        <translation>Zerar estatísticas…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Best hand you showed this run: %1</source>
        <translation>Sua melhor mão mostrada nesta sessão: %1</translation>
    </message>
    <message>
        <source>Best hand you showed of all time: %1</source>
        <translation>Sua melhor mão mostrada de todos os tempos: %1</translation>
    </message>
    <message>
        <source>. Of all time: %1</source>
        <translation>. De todos os tempos: %1</translation>
    </message>
    <message>
        <source>The game keeps no history in this run.</source>
        <translation>O jogo não guarda histórico nesta sessão.</translation>
    </message>
    <message>
        <source>The history cannot be read now.</source>
        <translation>O histórico não pode ser lido agora.</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Zerar estatísticas</translation>
    </message>
    <message>
        <source>Forget every hand and match kept so far, of this run and of all earlier ones? This cannot be undone.</source>
        <translation>Esquecer todas as mãos e partidas guardadas até agora, desta sessão e de todas as anteriores? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A figure of the table read out: the seat, the column&apos;s name, the figure.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>You: %1 hands dealt in, %2 won, net money %3.</source>
        <translation>Você: %1 mãos jogadas, %2 ganhas, ganho líquido %3.</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinheiro</translation>
    </message>
    <message>
        <source>Matches, oldest first</source>
        <translation>Partidas, da mais antiga</translation>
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
        <translation>seu dinheiro:</translation>
    </message>
    <message>
        <source>Deal</source>
        <extracomment>A button: give out the cards of the next hand (poker&apos;s deal), not a bargain.</extracomment>
        <translation>Dar cartas</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>A button: stay in the hand without betting (poker&apos;s check); it reads Call when a bet is pending.</extracomment>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Raise</source>
        <extracomment>A button: bet more than the others (poker&apos;s raise).</extracomment>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Fold</source>
        <extracomment>A button: give up the hand and its pot (poker&apos;s fold).</extracomment>
        <translation>Desistir</translation>
    </message>
    <message>
        <source>Folds</source>
        <translation>Desiste</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Paga</translation>
    </message>
    <message>
        <source>You lose!</source>
        <translation>Você perdeu!</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Você ganhou!</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>small blind</source>
        <translation>small blind</translation>
    </message>
    <message>
        <source>big blind</source>
        <translation>big blind</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The Check button when a bet is pending: pay what the bet asks (poker&apos;s call).</extracomment>
        <translation>Pagar</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>%1 is not a valid whole number</source>
        <translation>%1 não é um número inteiro válido</translation>
    </message>
    <message>
        <source>you fold</source>
        <translation>você desiste</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Dá mesa</translation>
    </message>
    <message>
        <source>Raises</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Pinhead wins</source>
        <translation>Pinhead ganha</translation>
    </message>
    <message>
        <source>Champ wins</source>
        <translation>Champ ganha</translation>
    </message>
    <message>
        <source>Master wins</source>
        <translation>Master ganha</translation>
    </message>
    <message>
        <source>Geek wins</source>
        <translation>Geek ganha</translation>
    </message>
    <message>
        <source>Freak wins</source>
        <translation>Freak ganha</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>POT:</source>
        <translation>POTE:</translation>
    </message>
</context>
<context>
    <name>TableSize</name>
    <message>
        <source>Table size</source>
        <translation>Tamanho da mesa</translation>
    </message>
    <message>
        <source>The whole table, its text and its cards, at this size:</source>
        <translation>A mesa inteira, seus textos e suas cartas, neste tamanho:</translation>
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
        <translation>Tamanho da mesa</translation>
    </message>
    <message>
        <source>The screen has room for the table at %1 % at most: it is shown at that size.</source>
        <translation>A tela só comporta a mesa em no máximo %1 %: ela é mostrada nesse tamanho.</translation>
    </message>
</context>
</TS>
