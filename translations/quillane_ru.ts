<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Cards</name>
    <message>
        <source>two</source>
        <translation>двойка</translation>
    </message>
    <message>
        <source>three</source>
        <translation>тройка</translation>
    </message>
    <message>
        <source>four</source>
        <translation>четвёрка</translation>
    </message>
    <message>
        <source>five</source>
        <translation>пятёрка</translation>
    </message>
    <message>
        <source>six</source>
        <translation>шестёрка</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>семёрка</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>восьмёрка</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>девятка</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>десятка</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>валет</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>дама</translation>
    </message>
    <message>
        <source>king</source>
        <translation>король</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>туз</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>треф</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>бубён</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>червей</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>пик</translation>
    </message>
    <message>
        <source>one card face down</source>
        <translation>одна карта рубашкой вверх</translation>
    </message>
    <message>
        <source>two cards face down</source>
        <translation>две карты рубашкой вверх</translation>
    </message>
    <message>
        <source>three cards face down</source>
        <translation>три карты рубашкой вверх</translation>
    </message>
    <message>
        <source>four cards face down</source>
        <translation>четыре карты рубашкой вверх</translation>
    </message>
    <message>
        <source>five cards face down</source>
        <translation>пять карт рубашкой вверх</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card said by the screen reader: %1 its rank (&quot;seven&quot;), %2 its suit (&quot;hearts&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>no cards</source>
        <translation>нет карт</translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down</source>
        <translation>
            <numerusform>%n карта рубашкой вверх</numerusform>
            <numerusform>%n карты рубашкой вверх</numerusform>
            <numerusform>%n карт рубашкой вверх</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Fixed-limit community-card poker: you against five computer opponents.
The game opens one window and needs a graphical session.</source>
        <translation>Покер с фиксированными ставками и общими картами: вы против пяти компьютерных соперников.
Игра открывает одно окно, и ей нужен графический сеанс.</translation>
    </message>
    <message>
        <source>Plays the match saved in &lt;file&gt; (the hand log&apos;s Save replay) and shows the table and its log as they ended.</source>
        <translation>Воспроизводит партию, сохранённую в &lt;файл&gt; («Сохранить запись» в журнале раздач), и показывает стол и журнал в том виде, в каком они закончились.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of the option --replay: the name of the saved replay.</extracomment>
        <translation>файл</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;</source>
        <translation>%1: неожиданный аргумент «%2»</translation>
    </message>
    <message>
        <source>The toolkit&apos;s options are taken too:</source>
        <translation>Принимаются и параметры графической библиотеки:</translation>
    </message>
    <message>
        <source>Quillane needs a graphical session to open its window</source>
        <translation>Quillane нужен графический сеанс, чтобы открыть окно</translation>
    </message>
    <message>
        <source>quillane: cannot open the window (%1): %2</source>
        <extracomment>%1 is the toolkit&apos;s own reason, in English; %2 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane: не удаётся открыть окно (%1): %2</translation>
    </message>
    <message>
        <source>the toolkit found no platform to run on</source>
        <translation>Qt не нашёл платформы, на которой может работать</translation>
    </message>
    <message>
        <source>quillane: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): %1</source>
        <extracomment>%1 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane: дисплей не найден (не задана ни DISPLAY, ни WAYLAND_DISPLAY): %1</translation>
    </message>
    <message>
        <source>quillane: cannot open the window (no Wayland display: XDG_RUNTIME_DIR is not set): %1</source>
        <extracomment>%1 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane: не удаётся открыть окно (нет дисплея Wayland: XDG_RUNTIME_DIR не задана): %1</translation>
    </message>
    <message>
        <source>quillane: cannot open the window (no Wayland display at %1): %2</source>
        <extracomment>%1 is the path of the display&apos;s socket, %2 is &quot;Quillane needs a graphical session to open its window&quot;.</extracomment>
        <translation>quillane: не удаётся открыть окно (нет дисплея Wayland по адресу %1): %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file cannot be used, after a colon in a longer notice; &quot;it&quot; is the file.</extracomment>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <extracomment>%1 is a number of bytes, always a large one (16777216).</extracomment>
        <translation>он больше %1 байт</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <extracomment>Why the settings file cannot be written now, after a colon; %1 is the lock file&apos;s path.</extracomment>
        <translation>его файл блокировки %1 — не обычный файл</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be used: %2</source>
        <extracomment>%1 is the lock file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>его файлом блокировки %1 нельзя воспользоваться: %2</translation>
    </message>
    <message>
        <source>its lock file cannot be made: %1</source>
        <translation>не удаётся создать его файл блокировки: %1</translation>
    </message>
    <message>
        <source>its lock file cannot be given to the settings file&apos;s owner: %1</source>
        <translation>его файл блокировки не удаётся передать владельцу файла настроек: %1</translation>
    </message>
    <message>
        <source>its lock file %1 belongs to another user</source>
        <translation>его файл блокировки %1 принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>его блокировку держит другая программа</translation>
    </message>
    <message>
        <source>its lock cannot be taken: %1</source>
        <translation>не удаётся взять его блокировку: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link made by another user, which the game does not follow</source>
        <extracomment>Why a file is not used, after a colon in a longer notice; &quot;it&quot; is the file.</extracomment>
        <translation>это символическая ссылка, созданная другим пользователем, и игра по ней не переходит</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads to no file: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>это символическая ссылка, которая не ведёт ни к какому файлу: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link to something that is not a regular file</source>
        <translation>это символическая ссылка на то, что не является обычным файлом</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file of another user, which the game does not change</source>
        <translation>это символическая ссылка на файл другого пользователя, а такие файлы игра не изменяет</translation>
    </message>
</context>
<context>
    <name>Hands</name>
    <message>
        <source>Four</source>
        <translation>Старшая карта: четвёрка</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Старшая карта: пятёрка</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Старшая карта: шестёрка</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Старшая карта: семёрка</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Старшая карта: восьмёрка</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Старшая карта: девятка</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Старшая карта: десятка</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Старшая карта: валет</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Старшая карта: дама</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Старшая карта: король</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Старшая карта: туз</translation>
    </message>
    <message>
        <source>One pair Twos</source>
        <translation>Пара двоек</translation>
    </message>
    <message>
        <source>One pair Threes</source>
        <translation>Пара троек</translation>
    </message>
    <message>
        <source>One pair Fours</source>
        <translation>Пара четвёрок</translation>
    </message>
    <message>
        <source>One pair Fives</source>
        <translation>Пара пятёрок</translation>
    </message>
    <message>
        <source>One pair Sixes</source>
        <translation>Пара шестёрок</translation>
    </message>
    <message>
        <source>One pair Sevens</source>
        <translation>Пара семёрок</translation>
    </message>
    <message>
        <source>One pair Eights</source>
        <translation>Пара восьмёрок</translation>
    </message>
    <message>
        <source>One pair Nines</source>
        <translation>Пара девяток</translation>
    </message>
    <message>
        <source>One pair Tens</source>
        <translation>Пара десяток</translation>
    </message>
    <message>
        <source>One pair Jacks</source>
        <translation>Пара валетов</translation>
    </message>
    <message>
        <source>One pair Queens</source>
        <translation>Пара дам</translation>
    </message>
    <message>
        <source>One pair Kings</source>
        <translation>Пара королей</translation>
    </message>
    <message>
        <source>One pair Aces</source>
        <translation>Пара тузов</translation>
    </message>
    <message>
        <source>Two pairs Threes</source>
        <translation>Две пары, старшие тройки</translation>
    </message>
    <message>
        <source>Two pairs Fours</source>
        <translation>Две пары, старшие четвёрки</translation>
    </message>
    <message>
        <source>Two pairs Fives</source>
        <translation>Две пары, старшие пятёрки</translation>
    </message>
    <message>
        <source>Two pairs Sixes</source>
        <translation>Две пары, старшие шестёрки</translation>
    </message>
    <message>
        <source>Two pairs Sevens</source>
        <translation>Две пары, старшие семёрки</translation>
    </message>
    <message>
        <source>Two pairs Eights</source>
        <translation>Две пары, старшие восьмёрки</translation>
    </message>
    <message>
        <source>Two pairs Nines</source>
        <translation>Две пары, старшие девятки</translation>
    </message>
    <message>
        <source>Two pairs Tens</source>
        <translation>Две пары, старшие десятки</translation>
    </message>
    <message>
        <source>Two pairs Jacks</source>
        <translation>Две пары, старшие валеты</translation>
    </message>
    <message>
        <source>Two pairs Queens</source>
        <translation>Две пары, старшие дамы</translation>
    </message>
    <message>
        <source>Two pairs Kings</source>
        <translation>Две пары, старшие короли</translation>
    </message>
    <message>
        <source>Two pairs Aces</source>
        <translation>Две пары, старшие тузы</translation>
    </message>
    <message>
        <source>Three Twos</source>
        <translation>Тройка двоек</translation>
    </message>
    <message>
        <source>Three Threes</source>
        <translation>Тройка троек</translation>
    </message>
    <message>
        <source>Three Fours</source>
        <translation>Тройка четвёрок</translation>
    </message>
    <message>
        <source>Three Fives</source>
        <translation>Тройка пятёрок</translation>
    </message>
    <message>
        <source>Three Sixes</source>
        <translation>Тройка шестёрок</translation>
    </message>
    <message>
        <source>Three Sevens</source>
        <translation>Тройка семёрок</translation>
    </message>
    <message>
        <source>Three Eights</source>
        <translation>Тройка восьмёрок</translation>
    </message>
    <message>
        <source>Three Nines</source>
        <translation>Тройка девяток</translation>
    </message>
    <message>
        <source>Three Tens</source>
        <translation>Тройка десяток</translation>
    </message>
    <message>
        <source>Three Jacks</source>
        <translation>Тройка валетов</translation>
    </message>
    <message>
        <source>Three Queens</source>
        <translation>Тройка дам</translation>
    </message>
    <message>
        <source>Three Kings</source>
        <translation>Тройка королей</translation>
    </message>
    <message>
        <source>Three Aces</source>
        <translation>Тройка тузов</translation>
    </message>
    <message>
        <source>Straight Six High</source>
        <translation>Стрит до шестёрки</translation>
    </message>
    <message>
        <source>Straight Seven High</source>
        <translation>Стрит до семёрки</translation>
    </message>
    <message>
        <source>Straight Eight High</source>
        <translation>Стрит до восьмёрки</translation>
    </message>
    <message>
        <source>Straight Nine High</source>
        <translation>Стрит до девятки</translation>
    </message>
    <message>
        <source>Straight Ten High</source>
        <translation>Стрит до десятки</translation>
    </message>
    <message>
        <source>Straight Jack High</source>
        <translation>Стрит до валета</translation>
    </message>
    <message>
        <source>Straight Queen High</source>
        <translation>Стрит до дамы</translation>
    </message>
    <message>
        <source>Straight King High</source>
        <translation>Стрит до короля</translation>
    </message>
    <message>
        <source>Straight Ace High</source>
        <translation>Стрит до туза</translation>
    </message>
    <message>
        <source>Flush Six High</source>
        <translation>Флеш до шестёрки</translation>
    </message>
    <message>
        <source>Flush Seven High</source>
        <translation>Флеш до семёрки</translation>
    </message>
    <message>
        <source>Flush Eight High</source>
        <translation>Флеш до восьмёрки</translation>
    </message>
    <message>
        <source>Flush Nine High</source>
        <translation>Флеш до девятки</translation>
    </message>
    <message>
        <source>Flush Ten High</source>
        <translation>Флеш до десятки</translation>
    </message>
    <message>
        <source>Flush Jack High</source>
        <translation>Флеш до валета</translation>
    </message>
    <message>
        <source>Flush Queen High</source>
        <translation>Флеш до дамы</translation>
    </message>
    <message>
        <source>Flush King High</source>
        <translation>Флеш до короля</translation>
    </message>
    <message>
        <source>Flush Ace High</source>
        <translation>Флеш до туза</translation>
    </message>
    <message>
        <source>Full house Twos</source>
        <translation>Фулл-хаус из двоек</translation>
    </message>
    <message>
        <source>Full house Threes</source>
        <translation>Фулл-хаус из троек</translation>
    </message>
    <message>
        <source>Full house Fours</source>
        <translation>Фулл-хаус из четвёрок</translation>
    </message>
    <message>
        <source>Full house Fives</source>
        <translation>Фулл-хаус из пятёрок</translation>
    </message>
    <message>
        <source>Full house Sixes</source>
        <translation>Фулл-хаус из шестёрок</translation>
    </message>
    <message>
        <source>Full house Sevens</source>
        <translation>Фулл-хаус из семёрок</translation>
    </message>
    <message>
        <source>Full house Eights</source>
        <translation>Фулл-хаус из восьмёрок</translation>
    </message>
    <message>
        <source>Full house Nines</source>
        <translation>Фулл-хаус из девяток</translation>
    </message>
    <message>
        <source>Full house Tens</source>
        <translation>Фулл-хаус из десяток</translation>
    </message>
    <message>
        <source>Full house Jacks</source>
        <translation>Фулл-хаус из валетов</translation>
    </message>
    <message>
        <source>Full house Queens</source>
        <translation>Фулл-хаус из дам</translation>
    </message>
    <message>
        <source>Full house Kings</source>
        <translation>Фулл-хаус из королей</translation>
    </message>
    <message>
        <source>Full house Aces</source>
        <translation>Фулл-хаус из тузов</translation>
    </message>
    <message>
        <source>Four Twos</source>
        <translation>Каре двоек</translation>
    </message>
    <message>
        <source>Four Threes</source>
        <translation>Каре троек</translation>
    </message>
    <message>
        <source>Four Fours</source>
        <translation>Каре четвёрок</translation>
    </message>
    <message>
        <source>Four Fives</source>
        <translation>Каре пятёрок</translation>
    </message>
    <message>
        <source>Four Sixes</source>
        <translation>Каре шестёрок</translation>
    </message>
    <message>
        <source>Four Sevens</source>
        <translation>Каре семёрок</translation>
    </message>
    <message>
        <source>Four Eights</source>
        <translation>Каре восьмёрок</translation>
    </message>
    <message>
        <source>Four Nines</source>
        <translation>Каре девяток</translation>
    </message>
    <message>
        <source>Four Tens</source>
        <translation>Каре десяток</translation>
    </message>
    <message>
        <source>Four Jacks</source>
        <translation>Каре валетов</translation>
    </message>
    <message>
        <source>Four Queens</source>
        <translation>Каре дам</translation>
    </message>
    <message>
        <source>Four Kings</source>
        <translation>Каре королей</translation>
    </message>
    <message>
        <source>Four Aces</source>
        <translation>Каре тузов</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Стрит-флеш</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The history file %1 was written by a newer version of the game. It is reached through a symbolic link, so it is left as it is, and the hands of this run are not kept.</source>
        <translation>Файл истории %1 записан более новой версией игры. К нему ведёт символическая ссылка, поэтому он остаётся как есть, а раздачи этого запуска не сохраняются.</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of the game. It has been put aside as %2, and a new history has been started.</source>
        <translation>Файл истории %1 записан более новой версией игры. Он отложен под именем %2, и начата новая история.</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of the game and cannot be put aside. It is left as it is, and the hands of this run are not kept.</source>
        <translation>Файл истории %1 записан более новой версией игры, и его не удаётся отложить. Он остаётся как есть, а раздачи этого запуска не сохраняются.</translation>
    </message>
    <message>
        <source>The history file %1 is not a database. It is reached through a symbolic link, so it is left as it is, and the hands of this run are not kept.</source>
        <translation>Файл истории %1 не является базой данных. К нему ведёт символическая ссылка, поэтому он остаётся как есть, а раздачи этого запуска не сохраняются.</translation>
    </message>
    <message>
        <source>The history file %1 is not a database. It has been put aside as %2, and a new history has been started.</source>
        <translation>Файл истории %1 не является базой данных. Он отложен под именем %2, и начата новая история.</translation>
    </message>
    <message>
        <source>The history file %1 is not a database and cannot be put aside. It is left as it is, and the hands of this run are not kept.</source>
        <translation>Файл истории %1 не является базой данных, и его не удаётся отложить. Он остаётся как есть, а раздачи этого запуска не сохраняются.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged. It is reached through a symbolic link, so it is left as it is, and the hands of this run are not kept.</source>
        <translation>Файл истории %1 повреждён. К нему ведёт символическая ссылка, поэтому он остаётся как есть, а раздачи этого запуска не сохраняются.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged. It has been put aside as %2, and a new history has been started.</source>
        <translation>Файл истории %1 повреждён. Он отложен под именем %2, и начата новая история.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged and cannot be put aside. It is left as it is, and the hands of this run are not kept.</source>
        <translation>Файл истории %1 повреждён, и его не удаётся отложить. Он остаётся как есть, а раздачи этого запуска не сохраняются.</translation>
    </message>
    <message>
        <source>The history cannot be written to %1: %2. The game goes on; its hands are not kept while this lasts.</source>
        <extracomment>%1 is the history file&apos;s path, %2 the reason, often the system&apos;s or SQLite&apos;s own.</extracomment>
        <translation>Историю не удаётся записать в %1: %2. Игра продолжается; пока это так, её раздачи не сохраняются.</translation>
    </message>
    <message>
        <source>The history file %1 is left as it is: %2. The hands of this run are not kept.</source>
        <extracomment>%1 is the history file&apos;s path, %2 why the game does not use it.</extracomment>
        <translation>Файл истории %1 остаётся как есть: %2. Раздачи этого запуска не сохраняются.</translation>
    </message>
    <message>
        <source>The history file %1 is busy, and the hands that wait for it cannot be kept beside it: %2. They are lost if the game ends before it is free.</source>
        <extracomment>%1 is the history file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Файл истории %1 занят, а ждущие его раздачи не удаётся сохранить рядом с ним: %2. Они пропадут, если игра закончится раньше, чем он освободится.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Deal</source>
        <translation>Раздать</translation>
    </message>
    <message>
        <source>Deal the next hand (D)</source>
        <translation>Раздать следующую раздачу (D)</translation>
    </message>
    <message>
        <source>Check / Call</source>
        <translation>Чек / Колл</translation>
    </message>
    <message>
        <source>Check, or call the bet (C)</source>
        <translation>Чек или колл ставки (C)</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Рейз</translation>
    </message>
    <message>
        <source>Raise (R)</source>
        <translation>Рейз (R)</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Фолд</translation>
    </message>
    <message>
        <source>Fold (F)</source>
        <translation>Фолд (F)</translation>
    </message>
    <message>
        <source>Where am I: the table read out</source>
        <translation>Где я: стол вслух</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Options (Escape closes them)</source>
        <translation>Настройки (Escape закрывает их)</translation>
    </message>
    <message>
        <source>These rules</source>
        <translation>Эти правила</translation>
    </message>
    <message>
        <source>The hand log</source>
        <translation>Журнал раздач</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>The table sizes</source>
        <translation>Размеры стола</translation>
    </message>
    <message>
        <source>Show my chances, or hide them</source>
        <translation>Показать или скрыть мои шансы</translation>
    </message>
    <message>
        <source>A larger table (Ctrl+= too)</source>
        <translation>Стол крупнее (также Ctrl+=)</translation>
    </message>
    <message>
        <source>A smaller table</source>
        <translation>Стол мельче</translation>
    </message>
    <message>
        <source>Save the replay (in the hand log)</source>
        <translation>Сохранить запись (в журнале раздач)</translation>
    </message>
    <message>
        <source>Close the hand log (or Ctrl+W)</source>
        <translation>Закрыть журнал раздач (или Ctrl+W)</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>The next button</source>
        <translation>Следующая кнопка</translation>
    </message>
    <message>
        <source>Press the button with the focus</source>
        <translation>Нажать кнопку в фокусе</translation>
    </message>
    <message>
        <source>The same, or a field&apos;s Enter</source>
        <translation>То же или кнопка «Ввод» у поля</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Правила</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Клавиши</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The table at 100 % (F11: full screen)</source>
        <translation>Стол в 100 % (F11: во весь экран)</translation>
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
        <translation>Пробел</translation>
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
        <translation>Плюс</translation>
    </message>
    <message>
        <source>Minus</source>
        <extracomment>The key with the minus sign, in &quot;Ctrl+Minus&quot;.</extracomment>
        <translation>Минус</translation>
    </message>
    <message>
        <source>Sounds on or off</source>
        <translation>Включить или выключить звуки</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>You post the small blind %1</source>
        <translation>Вы ставите малый блайнд %1</translation>
    </message>
    <message>
        <source>%1 posts the small blind %2</source>
        <translation>%1 ставит малый блайнд %2</translation>
    </message>
    <message>
        <source>You post the big blind %1</source>
        <translation>Вы ставите большой блайнд %1</translation>
    </message>
    <message>
        <source>%1 posts the big blind %2</source>
        <translation>%1 ставит большой блайнд %2</translation>
    </message>
    <message>
        <source>You have no money for the small blind %1, counted in the pot</source>
        <translation>У вас нет денег на малый блайнд %1, он засчитан в банк</translation>
    </message>
    <message>
        <source>%1 has no money for the small blind %2, counted in the pot</source>
        <translation>У игрока %1 нет денег на малый блайнд %2, он засчитан в банк</translation>
    </message>
    <message>
        <source>You have no money for the big blind %1, counted in the pot</source>
        <translation>У вас нет денег на большой блайнд %1, он засчитан в банк</translation>
    </message>
    <message>
        <source>%1 has no money for the big blind %2, counted in the pot</source>
        <translation>У игрока %1 нет денег на большой блайнд %2, он засчитан в банк</translation>
    </message>
    <message>
        <source>You call %1</source>
        <translation>Вы коллируете %1</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 коллирует %2</translation>
    </message>
    <message>
        <source>You check</source>
        <translation>Вы делаете чек</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 делает чек</translation>
    </message>
    <message>
        <source>You raise %1 (pot %2)</source>
        <translation>Вы поднимаете на %1 (банк %2)</translation>
    </message>
    <message>
        <source>%1 raises %2 (pot %3)</source>
        <translation>%1 поднимает на %2 (банк %3)</translation>
    </message>
    <message>
        <source>You fold</source>
        <translation>Вы сбрасываете карты</translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation>%1 сбрасывает карты</translation>
    </message>
    <message>
        <source>Flop: %1</source>
        <translation>Флоп: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Тёрн: %1</translation>
    </message>
    <message>
        <source>River: %1</source>
        <translation>Ривер: %1</translation>
    </message>
    <message>
        <source>AI level %1 from this hand on</source>
        <translation>Уровень ИИ «%1» с этой раздачи</translation>
    </message>
    <message>
        <source>Initial cash %1: every seat now has %1</source>
        <translation>Начальные деньги %1: теперь у каждого %1</translation>
    </message>
    <message>
        <source>Target: %1 over the initial cash</source>
        <translation>Цель: %1 сверх начальных денег</translation>
    </message>
    <message>
        <source>Blinds %1 and %2</source>
        <translation>Блайнды %1 и %2</translation>
    </message>
    <message>
        <source>You show %1</source>
        <translation>Вы показываете %1</translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <translation>%1 показывает %2</translation>
    </message>
    <message>
        <source>You show %1: %2</source>
        <translation>Вы показываете %1: %2</translation>
    </message>
    <message>
        <source>%1 shows %2: %3</source>
        <translation>%1 показывает %2: %3</translation>
    </message>
    <message>
        <source>You win the pot of %1</source>
        <translation>Вы выигрываете банк %1</translation>
    </message>
    <message>
        <source>%1 wins the pot of %2</source>
        <translation>%1 выигрывает банк %2</translation>
    </message>
    <message>
        <source>You win %1 of the pot of %2, shared by %3</source>
        <extracomment>A share of a split pot: the share, the whole pot, the number of winners.</extracomment>
        <translation>Вы выигрываете %1 из банка %2, делёж на %3</translation>
    </message>
    <message>
        <source>%1 wins %2 of the pot of %3, shared by %4</source>
        <translation>%1 выигрывает %2 из банка %3, делёж на %4</translation>
    </message>
    <message>
        <source>You take the pot of %1: every opponent is out</source>
        <translation>Вы забираете банк %1: все соперники выбыли</translation>
    </message>
    <message>
        <source>Game over: %1</source>
        <translation>Игра окончена: %1</translation>
    </message>
    <message>
        <source>New game: every seat starts with %1</source>
        <translation>Новая игра: у каждого на старте %1</translation>
    </message>
    <message>
        <source>Bets now %1 and %2</source>
        <translation>Ставки теперь %1 и %2</translation>
    </message>
    <message>
        <source>Your chance of taking the pot: %1</source>
        <translation>Ваш шанс забрать банк: %1</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>Раздача %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Hand log</source>
        <translation>Журнал раздач</translation>
    </message>
    <message>
        <source>Save replay…</source>
        <translation>Сохранить запись…</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Сохранить запись</translation>
    </message>
    <message>
        <source>The replay cannot be written to %1: %2</source>
        <translation>Не удаётся записать запись в %1: %2</translation>
    </message>
    <message>
        <source>Table scripts (*.script);;All files (*)</source>
        <translation>Сценарии стола (*.script);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>На&amp;стройки</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О игре</translation>
    </message>
    <message>
        <source>&amp;Hand log</source>
        <translation>&amp;Журнал раздач</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>С&amp;татистика</translation>
    </message>
    <message>
        <source>&amp;Table size</source>
        <translation>&amp;Размер стола</translation>
    </message>
    <message>
        <source>Show my &amp;chances</source>
        <translation>Показывать мои &amp;шансы</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>S&amp;ounds</source>
        <translation>&amp;Звуки</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Amateur</source>
        <translation>Любитель</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Эксперт</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <source>Genius</source>
        <translation>Гений</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Initial cash</source>
        <translation>Начальные деньги</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Enter initial cash</source>
        <translation>Ввести начальные деньги</translation>
    </message>
    <message>
        <source>Play until someone wins</source>
        <translation>Играть, пока кто-то не выиграет</translation>
    </message>
    <message>
        <source>Enter play until</source>
        <translation>Ввести цель</translation>
    </message>
    <message>
        <source>Betting limits</source>
        <translation>Лимиты ставок</translation>
    </message>
    <message>
        <source>AI level</source>
        <translation>Уровень ИИ</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Рубашка</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Недопустимое значение</translation>
    </message>
    <message>
        <source>the value is off limits</source>
        <translation>значение вне допустимых пределов</translation>
    </message>
    <message>
        <source>New initial cash value confirmation</source>
        <translation>Новые начальные деньги приняты</translation>
    </message>
    <message>
        <source>New until value confirmation</source>
        <translation>Новая цель принята</translation>
    </message>
    <message>
        <source>Play until </source>
        <extracomment>Read with the line below it: &quot;Play until someone wins&quot;.</extracomment>
        <translation>Играть, пока </translation>
    </message>
    <message>
        <source>someone wins</source>
        <translation>кто-то не выиграет</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Египет</translation>
    </message>
    <message>
        <source>Palm tree</source>
        <extracomment>A card back: a palm on a beach.</extracomment>
        <translation>Пальма</translation>
    </message>
    <message>
        <source>Small bet:</source>
        <translation>Малая ставка:</translation>
    </message>
    <message>
        <source>$</source>
        <extracomment>The currency sign before the small bet.</extracomment>
        <translation>$</translation>
    </message>
    <message>
        <source>Big bet:</source>
        <translation>Большая ставка:</translation>
    </message>
    <message>
        <source>Casino</source>
        <translation>Казино</translation>
    </message>
    <message>
        <source>Bricks</source>
        <translation>Кирпич</translation>
    </message>
    <message>
        <source>Navy</source>
        <extracomment>A table background: blue weave.</extracomment>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Close the options (Escape)</source>
        <translation>Закрыть настройки (Escape)</translation>
    </message>
    <message>
        <source>Small bet</source>
        <translation>Малая ставка</translation>
    </message>
    <message>
        <source>Big bet</source>
        <translation>Большая ставка</translation>
    </message>
    <message>
        <source>Smaller bets</source>
        <translation>Меньше ставки</translation>
    </message>
    <message>
        <source>Larger bets</source>
        <translation>Больше ставки</translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Pot</source>
        <extracomment>What a screen reader says of the label of the money at stake in this hand (poker&apos;s pot).</extracomment>
        <translation>Банк</translation>
    </message>
    <message>
        <source>Result of the hand</source>
        <translation>Итог раздачи</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Стол</translation>
    </message>
    <message>
        <source>Your money</source>
        <translation>Ваши деньги</translation>
    </message>
    <message>
        <source>%1&apos;s money</source>
        <translation>Деньги игрока %1</translation>
    </message>
    <message>
        <source>Your status</source>
        <translation>Ваше состояние</translation>
    </message>
    <message>
        <source>%1&apos;s status</source>
        <translation>Состояние игрока %1</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The five shared cards in the middle of the table (poker&apos;s board).</extracomment>
        <translation>Общие карты</translation>
    </message>
    <message>
        <source>Table size %1 %.</source>
        <translation>Размер стола %1 %.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>you win    </source>
        <translation>Победа: вы</translation>
    </message>
    <message>
        <source>freak wins  </source>
        <translation>Победа: Фрик</translation>
    </message>
    <message>
        <source>geek wins    </source>
        <translation>Победа: Гик</translation>
    </message>
    <message>
        <source>master wins  </source>
        <translation>Победа: Мастер</translation>
    </message>
    <message>
        <source>champ wins  </source>
        <translation>Победа: Чемп</translation>
    </message>
    <message>
        <source>pinhead wins  </source>
        <translation>Победа: Пинхед</translation>
    </message>
    <message>
        <source>you and freak win</source>
        <translation>Победа: вы и Фрик</translation>
    </message>
    <message>
        <source>you and geek win</source>
        <translation>Победа: вы и Гик</translation>
    </message>
    <message>
        <source>you and master win</source>
        <translation>Победа: вы и Мастер</translation>
    </message>
    <message>
        <source>you and champ win</source>
        <translation>Победа: вы и Чемп</translation>
    </message>
    <message>
        <source>you and pinhead win</source>
        <translation>Победа: вы и Пинхед</translation>
    </message>
    <message>
        <source>geek and freak win</source>
        <translation>Победа: Гик и Фрик</translation>
    </message>
    <message>
        <source>master and freak win</source>
        <translation>Победа: Мастер и Фрик</translation>
    </message>
    <message>
        <source>champ and freak win</source>
        <translation>Победа: Чемп и Фрик</translation>
    </message>
    <message>
        <source>pinhead and freak win</source>
        <translation>Победа: Пинхед и Фрик</translation>
    </message>
    <message>
        <source>master and geek win</source>
        <translation>Победа: Мастер и Гик</translation>
    </message>
    <message>
        <source>champ and geek win</source>
        <translation>Победа: Чемп и Гик</translation>
    </message>
    <message>
        <source>pinhead and geek win</source>
        <translation>Победа: Пинхед и Гик</translation>
    </message>
    <message>
        <source>champ and master win</source>
        <translation>Победа: Чемп и Мастер</translation>
    </message>
    <message>
        <source>pinhead and master win</source>
        <translation>Победа: Пинхед и Мастер</translation>
    </message>
    <message>
        <source>pinhead and champ win</source>
        <translation>Победа: Пинхед и Чемп</translation>
    </message>
    <message>
        <source>you, geek and freak win</source>
        <translation>Победа: вы, Гик и Фрик</translation>
    </message>
    <message>
        <source>you, freak and master win</source>
        <translation>Победа: вы, Фрик и Мастер</translation>
    </message>
    <message>
        <source>you, freak and champ win</source>
        <translation>Победа: вы, Фрик и Чемп</translation>
    </message>
    <message>
        <source>you, freak and pinhead win</source>
        <translation>Победа: вы, Фрик и Пинхед</translation>
    </message>
    <message>
        <source>you, geek and master win</source>
        <translation>Победа: вы, Гик и Мастер</translation>
    </message>
    <message>
        <source>you, geek and champ win</source>
        <translation>Победа: вы, Гик и Чемп</translation>
    </message>
    <message>
        <source>you, geek and pinhead win</source>
        <translation>Победа: вы, Гик и Пинхед</translation>
    </message>
    <message>
        <source>you, master and champ win</source>
        <translation>Победа: вы, Мастер и Чемп</translation>
    </message>
    <message>
        <source>you, master and pinhead win</source>
        <translation>Победа: вы, Мастер и Пинхед</translation>
    </message>
    <message>
        <source>you, champ and pinhead win</source>
        <translation>Победа: вы, Чемп и Пинхед</translation>
    </message>
    <message>
        <source>freak, geek and master win</source>
        <translation>Победа: Фрик, Гик и Мастер</translation>
    </message>
    <message>
        <source>freak, geek and champ win</source>
        <translation>Победа: Фрик, Гик и Чемп</translation>
    </message>
    <message>
        <source>freak, geek and pinhead win</source>
        <translation>Победа: Фрик, Гик и Пинхед</translation>
    </message>
    <message>
        <source>master, champ and freak win</source>
        <translation>Победа: Мастер, Чемп и Фрик</translation>
    </message>
    <message>
        <source>master, pinhead and freak win</source>
        <translation>Победа: Мастер, Пинхед и Фрик</translation>
    </message>
    <message>
        <source>freak, champ and pinhead win</source>
        <translation>Победа: Фрик, Чемп и Пинхед</translation>
    </message>
    <message>
        <source>master, champ and geek win</source>
        <translation>Победа: Мастер, Чемп и Гик</translation>
    </message>
    <message>
        <source>master, pinhead and geek win</source>
        <translation>Победа: Мастер, Пинхед и Гик</translation>
    </message>
    <message>
        <source>geek, champ and pinhead win</source>
        <translation>Победа: Гик, Чемп и Пинхед</translation>
    </message>
    <message>
        <source>master, champ and pinhead win</source>
        <translation>Победа: Мастер, Чемп и Пинхед</translation>
    </message>
    <message>
        <source>you, master, freak and geek win</source>
        <translation>Победа: вы, Мастер, Фрик и Гик</translation>
    </message>
    <message>
        <source>you, champ, freak and geek win</source>
        <translation>Победа: вы, Чемп, Фрик и Гик</translation>
    </message>
    <message>
        <source>you, pinhead, freak and geek win</source>
        <translation>Победа: вы, Пинхед, Фрик и Гик</translation>
    </message>
    <message>
        <source>you, freak, master and champ win</source>
        <translation>Победа: вы, Фрик, Мастер и Чемп</translation>
    </message>
    <message>
        <source>you, freak, master and pinhead win</source>
        <translation>Победа: вы, Фрик, Мастер и Пинхед</translation>
    </message>
    <message>
        <source>you, freak, champ and pinhead win</source>
        <translation>Победа: вы, Фрик, Чемп и Пинхед</translation>
    </message>
    <message>
        <source>you, master, champ and geek win</source>
        <translation>Победа: вы, Мастер, Чемп и Гик</translation>
    </message>
    <message>
        <source>you, master, pinhead and geek win</source>
        <translation>Победа: вы, Мастер, Пинхед и Гик</translation>
    </message>
    <message>
        <source>you, geek, champ and pinhead win</source>
        <translation>Победа: вы, Гик, Чемп и Пинхед</translation>
    </message>
    <message>
        <source>you, master, champ and pinhead win</source>
        <translation>Победа: вы, Мастер, Чемп и Пинхед</translation>
    </message>
    <message>
        <source>freak, master, champ and geek win</source>
        <translation>Победа: Фрик, Мастер, Чемп и Гик</translation>
    </message>
    <message>
        <source>freak, master, pinhead and geek win</source>
        <translation>Победа: Фрик, Мастер, Пинхед и Гик</translation>
    </message>
    <message>
        <source>freak, pinhead, champ and geek win</source>
        <translation>Победа: Фрик, Пинхед, Чемп и Гик</translation>
    </message>
    <message>
        <source>freak, master, champ and pinhead win</source>
        <translation>Победа: Фрик, Мастер, Чемп и Пинхед</translation>
    </message>
    <message>
        <source>geek, master, champ and pinhead win</source>
        <translation>Победа: Гик, Мастер, Чемп и Пинхед</translation>
    </message>
    <message>
        <source>you, geek, champ, master and pinhead win</source>
        <translation>Победа: вы, Гик, Чемп, Мастер и Пинхед</translation>
    </message>
    <message>
        <source>you, freak, champ, master and pinhead win</source>
        <translation>Победа: вы, Фрик, Чемп, Мастер и Пинхед</translation>
    </message>
    <message>
        <source>you, geek, champ, freak and pinhead win</source>
        <translation>Победа: вы, Гик, Чемп, Фрик и Пинхед</translation>
    </message>
    <message>
        <source>you, geek, freak, master and pinhead win</source>
        <translation>Победа: вы, Гик, Фрик, Мастер и Пинхед</translation>
    </message>
    <message>
        <source>you, geek, champ, master and freak win</source>
        <translation>Победа: вы, Гик, Чемп, Мастер и Фрик</translation>
    </message>
    <message>
        <source>freak, geek, champ, master and pinhead win</source>
        <translation>Победа: Фрик, Гик, Чемп, Мастер и Пинхед</translation>
    </message>
    <message>
        <source>it&apos;s a tie </source>
        <translation>Ничья</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>First, each player is dealt two cards face down, followed by the first round of betting. Three community cards are then dealt face up, and the second round of betting occurs. Then a fourth community card is dealt face up followed by another round of betting. Finally, the fifth community card is dealt face up and the final round of betting ensues. All players still in the game reveal their cards. The best hand formed from the two player&apos;s cards and the five community cards wins the pot.</source>
        <translation>Сначала каждый игрок получает две карты рубашкой вверх, затем идёт первый круг торговли. Потом открываются три общие карты, и проходит второй круг торговли. Затем открывается четвёртая общая карта, и следует ещё один круг торговли. Наконец, открывается пятая общая карта, и проходит последний круг торговли. Все игроки, оставшиеся в игре, открывают свои карты. Лучшая комбинация из двух карт игрока и пяти общих карт забирает банк.</translation>
    </message>
    <message>
        <source>In the first and second rounds all bets are small while in rounds three and four, they are big.</source>
        <translation>В первом и втором кругах все ставки малые, а в третьем и четвёртом — большие.</translation>
    </message>
    <message>
        <source>Check - a player stays in the game without betting</source>
        <translation>Чек — игрок остаётся в игре, не делая ставки</translation>
    </message>
    <message>
        <source>Fold - withdraw from the current deal</source>
        <translation>Фолд — выйти из текущей раздачи</translation>
    </message>
    <message>
        <source>Call - match the bet made by another player.</source>
        <translation>Колл — уравнять ставку другого игрока.</translation>
    </message>
    <message>
        <source>Pot - The money at stake in a deal;</source>
        <translation>Банк — деньги, разыгрываемые в раздаче.</translation>
    </message>
    <message>
        <source>Copyright (c) the Quillane developers</source>
        <translation>Copyright (c) разработчики Quillane</translation>
    </message>
    <message>
        <source>Quillane rules</source>
        <translation>Правила Quillane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Writes a mail to the address</source>
        <translation>Пишет письмо на этот адрес</translation>
    </message>
</context>
<context>
    <name>Seats</name>
    <message>
        <source>Pinhead</source>
        <translation>Пинхед</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Никто</translation>
    </message>
    <message>
        <source>Champ</source>
        <translation>Чемп</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <source>Geek</source>
        <translation>Гик</translation>
    </message>
    <message>
        <source>Freak</source>
        <translation>Фрик</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Вы</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is larger than %1 bytes, so it cannot be a settings file. The game goes on with its default settings and does not write to that file</source>
        <extracomment>Why the settings file was left untouched, after a colon; %1 is a number of bytes (16777216).</extracomment>
        <translation>он больше %1 байт, поэтому не может быть файлом настроек. Игра продолжает работу с настройками по умолчанию и не пишет в этот файл</translation>
    </message>
    <message>
        <source>it holds zero bytes, so it is not a text file. The game goes on with its default settings and does not write to that file</source>
        <extracomment>&quot;Zero bytes&quot; are bytes of the value 0 (NUL), which no text holds.</extracomment>
        <translation>в нём есть нулевые байты, поэтому это не текстовый файл. Игра продолжает работу с настройками по умолчанию и не пишет в этот файл</translation>
    </message>
    <message>
        <source>it is read-only. The game reads its settings but does not write to that file</source>
        <translation>он только для чтения. Игра читает из него настройки, но не пишет в этот файл</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be written.</extracomment>
        <translation>Не удаётся записать файл настроек %1: %2</translation>
    </message>
    <message>
        <source>the name of the section or key cannot be stored</source>
        <translation>имя раздела или ключа не удаётся сохранить</translation>
    </message>
    <message>
        <source>its folder cannot be created: %1</source>
        <translation>не удаётся создать его папку: %1</translation>
    </message>
    <message>
        <source>storing a setting would make it larger than %1 bytes. The game keeps its settings for this run only and does not write to that file</source>
        <translation>после сохранения настройки он стал бы больше %1 байт. Игра хранит настройки только в этом запуске и не пишет в этот файл</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: %2. The changes of this run are not in it.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be written.</extracomment>
        <translation>Не удаётся записать файл настроек %1: %2. Изменений этого запуска в нём нет.</translation>
    </message>
    <message>
        <source>The settings file %1 was left untouched: %2.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why the game does not write it.</extracomment>
        <translation>Файл настроек %1 оставлен без изменений: %2.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>You pay the small blind %1</source>
        <translation>Вы платите малый блайнд %1</translation>
    </message>
    <message>
        <source>%1 small blind %2</source>
        <translation>%1 малый блайнд %2</translation>
    </message>
    <message>
        <source>You pay the big blind %1</source>
        <translation>Вы платите большой блайнд %1</translation>
    </message>
    <message>
        <source>%1 big blind %2</source>
        <translation>%1 большой блайнд %2</translation>
    </message>
    <message>
        <source>You have no money for the small blind</source>
        <translation>У вас нет денег на малый блайнд</translation>
    </message>
    <message>
        <source>%1 has no money for the small blind</source>
        <translation>У игрока %1 нет денег на малый блайнд</translation>
    </message>
    <message>
        <source>You have no money for the big blind</source>
        <translation>У вас нет денег на большой блайнд</translation>
    </message>
    <message>
        <source>%1 has no money for the big blind</source>
        <translation>У игрока %1 нет денег на большой блайнд</translation>
    </message>
    <message>
        <source>You call %1</source>
        <translation>Вы коллируете %1</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 коллирует %2</translation>
    </message>
    <message>
        <source>You check</source>
        <translation>Вы делаете чек</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 делает чек</translation>
    </message>
    <message>
        <source>You raise %1</source>
        <translation>Вы поднимаете на %1</translation>
    </message>
    <message>
        <source>%1 raises %2</source>
        <translation>%1 поднимает на %2</translation>
    </message>
    <message>
        <source>You fold</source>
        <translation>Вы сбрасываете карты</translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation>%1 сбрасывает карты</translation>
    </message>
    <message>
        <source>Flop: %1</source>
        <translation>Флоп: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Тёрн: %1</translation>
    </message>
    <message>
        <source>River: %1</source>
        <translation>Ривер: %1</translation>
    </message>
    <message>
        <source>Pot %1. Your turn: call %2</source>
        <translation>Банк %1. Ваш ход: колл %2</translation>
    </message>
    <message>
        <source>Pot %1. Your turn: check</source>
        <translation>Банк %1. Ваш ход: чек</translation>
    </message>
    <message>
        <source>Money: you %1</source>
        <translation>Деньги: вы %1</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A winner&apos;s money added to the list before it: %1 the list, %2 the seat.</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>You folded</source>
        <translation>Вы сбросили карты</translation>
    </message>
    <message>
        <source>Your cards: %1</source>
        <translation>Ваши карты: %1</translation>
    </message>
    <message>
        <source>You have no cards</source>
        <translation>У вас нет карт</translation>
    </message>
    <message>
        <source>Board: no cards yet</source>
        <translation>Общие карты: пока нет</translation>
    </message>
    <message>
        <source>Board: %1</source>
        <translation>Общие карты: %1</translation>
    </message>
    <message>
        <source>Pot %1</source>
        <translation>Банк %1</translation>
    </message>
    <message>
        <source>you %1</source>
        <translation>вы %1</translation>
    </message>
    <message>
        <source>you %1 out</source>
        <translation>вы %1, выбыли</translation>
    </message>
    <message>
        <source>%1 %2 out</source>
        <extracomment>A seat&apos;s money in the list of the whole table: %1 the seat, %2 its money.</extracomment>
        <translation>%1 %2, выбыл</translation>
    </message>
    <message>
        <source>%1 %2 folded</source>
        <translation>%1 %2, сбросил</translation>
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
        <translation>Деньги: %1</translation>
    </message>
    <message>
        <source>To call: %1</source>
        <translation>Для колла: %1</translation>
    </message>
    <message>
        <source>Nothing to call</source>
        <translation>Коллировать нечего</translation>
    </message>
    <message>
        <source>The hand is over</source>
        <translation>Раздача окончена</translation>
    </message>
    <message>
        <source>You show %1</source>
        <translation>Вы показываете %1</translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <translation>%1 показывает %2</translation>
    </message>
    <message>
        <source>You show %1: %2</source>
        <extracomment>The cards a seat shows at the end of a hand, then the name of its hand.</extracomment>
        <translation>Вы показываете %1: %2</translation>
    </message>
    <message>
        <source>%1 shows %2: %3</source>
        <translation>%1 показывает %2: %3</translation>
    </message>
    <message>
        <source>Nobody takes the pot of %1</source>
        <translation>Никто не забирает банк %1</translation>
    </message>
    <message>
        <source>You win the pot of %1</source>
        <translation>Вы выигрываете банк %1</translation>
    </message>
    <message>
        <source>%1 wins the pot of %2</source>
        <translation>%1 выигрывает банк %2</translation>
    </message>
    <message>
        <source>You win %1 of the pot of %2</source>
        <extracomment>A share of a split pot: the share, then the whole pot.</extracomment>
        <translation>Вы выигрываете %1 из банка %2</translation>
    </message>
    <message>
        <source>%1 wins %2 of the pot of %3</source>
        <translation>%1 выигрывает %2 из банка %3</translation>
    </message>
    <message>
        <source>Every opponent is out: you win the pot of %1</source>
        <translation>Все соперники выбыли: вы выигрываете банк %1</translation>
    </message>
    <message>
        <source>Game over: %1</source>
        <translation>Игра окончена: %1</translation>
    </message>
    <message>
        <source>New game: every seat has %1</source>
        <translation>Новая игра: у каждого %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Hands dealt in</source>
        <translation>Сыграно раздач</translation>
    </message>
    <message>
        <source>Hands won</source>
        <translation>Выиграно раздач</translation>
    </message>
    <message>
        <source>Net money</source>
        <translation>Чистый итог</translation>
    </message>
    <message>
        <source>Biggest pot won</source>
        <translation>Крупнейший банк</translation>
    </message>
    <message>
        <source>VPIP %</source>
        <translation>VPIP %</translation>
    </message>
    <message>
        <source>Pre-flop raise %</source>
        <translation>Рейз до флопа %</translation>
    </message>
    <message>
        <source>Went to showdown %</source>
        <translation>Дошёл до вскрытия %</translation>
    </message>
    <message>
        <source>Won at showdown %</source>
        <translation>Выиграл на вскрытии %</translation>
    </message>
    <message>
        <source>Your money at the end of the last matches</source>
        <translation>Ваши деньги в конце последних партий</translation>
    </message>
    <message>
        <source>no matches yet</source>
        <translation>партий пока нет</translation>
    </message>
    <message>
        <source>oldest first: %1</source>
        <translation>сначала старые: %1</translation>
    </message>
    <message>
        <source>No matches yet</source>
        <translation>Партий пока нет</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>пока нет</translation>
    </message>
    <message>
        <source>%1, board%2</source>
        <translation>%1, общие карты%2</translation>
    </message>
    <message>
        <source>%1: %2, board%3</source>
        <extracomment>The best hand: its name, its two cards (&quot;As Kd&quot;), then the board&apos;s cards, each after a blank.</extracomment>
        <translation>%1: %2, общие карты%3</translation>
    </message>
    <message>
        <source>%1, with %2; board %3</source>
        <extracomment>The best hand read out: its name, its two cards, the board&apos;s cards.</extracomment>
        <translation>%1, с картами %2; общие карты %3</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>This run</source>
        <extracomment>The figures of the games played since the program started.</extracomment>
        <translation>Этот запуск</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>За всё время</translation>
    </message>
    <message>
        <source>Your matches</source>
        <translation>Ваши партии</translation>
    </message>
    <message>
        <source>Played this run</source>
        <translation>Сыграно (запуск)</translation>
    </message>
    <message>
        <source>Won this run</source>
        <translation>Выиграно (запуск)</translation>
    </message>
    <message>
        <source>Lost this run</source>
        <translation>Проиграно (запуск)</translation>
    </message>
    <message>
        <source>Played all time</source>
        <translation>Сыграно (всего)</translation>
    </message>
    <message>
        <source>Won all time</source>
        <translation>Выиграно (всего)</translation>
    </message>
    <message>
        <source>Lost all time</source>
        <translation>Проиграно (всего)</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Все уровни</translation>
    </message>
    <message>
        <source>Reset statistics…</source>
        <translation>Сбросить статистику…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Best hand you showed this run: %1</source>
        <translation>Ваша лучшая показанная комбинация за этот запуск: %1</translation>
    </message>
    <message>
        <source>Best hand you showed of all time: %1</source>
        <translation>Ваша лучшая показанная комбинация за всё время: %1</translation>
    </message>
    <message>
        <source>. Of all time: %1</source>
        <translation>. За всё время: %1</translation>
    </message>
    <message>
        <source>The game keeps no history in this run.</source>
        <translation>В этом запуске игра не ведёт историю.</translation>
    </message>
    <message>
        <source>The history cannot be read now.</source>
        <translation>Историю сейчас не удаётся прочитать.</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Сброс статистики</translation>
    </message>
    <message>
        <source>Forget every hand and match kept so far, of this run and of all earlier ones? This cannot be undone.</source>
        <translation>Забыть все сохранённые раздачи и партии — этого запуска и всех прежних? Это нельзя отменить.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A figure of the table read out: the seat, the column&apos;s name, the figure.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>You: %1 hands dealt in, %2 won, net money %3.</source>
        <translation>Вы: сыграно раздач %1, выиграно %2, чистый итог %3.</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Деньги</translation>
    </message>
    <message>
        <source>Matches, oldest first</source>
        <translation>Партии, сначала старые</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Pinhead:</source>
        <translation>Пинхед:</translation>
    </message>
    <message>
        <source>Champ:</source>
        <translation>Чемп:</translation>
    </message>
    <message>
        <source>Master:</source>
        <translation>Мастер:</translation>
    </message>
    <message>
        <source>Geek:</source>
        <translation>Гик:</translation>
    </message>
    <message>
        <source>Freak:</source>
        <translation>Фрик:</translation>
    </message>
    <message>
        <source>your cash:</source>
        <translation>ваши деньги:</translation>
    </message>
    <message>
        <source>Deal</source>
        <extracomment>A button: give out the cards of the next hand (poker&apos;s deal), not a bargain.</extracomment>
        <translation>Раздать</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>A button: stay in the hand without betting (poker&apos;s check); it reads Call when a bet is pending.</extracomment>
        <translation>Чек</translation>
    </message>
    <message>
        <source>Raise</source>
        <extracomment>A button: bet more than the others (poker&apos;s raise).</extracomment>
        <translation>Рейз</translation>
    </message>
    <message>
        <source>Fold</source>
        <extracomment>A button: give up the hand and its pot (poker&apos;s fold).</extracomment>
        <translation>Фолд</translation>
    </message>
    <message>
        <source>Folds</source>
        <translation>Фолд</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Колл</translation>
    </message>
    <message>
        <source>You lose!</source>
        <translation>Вы проиграли!</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Вы победили!</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <source>small blind</source>
        <translation>малый блайнд</translation>
    </message>
    <message>
        <source>big blind</source>
        <translation>большой блайнд</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The Check button when a bet is pending: pay what the bet asks (poker&apos;s call).</extracomment>
        <translation>Колл</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>%1 is not a valid whole number</source>
        <translation>%1 — не целое число</translation>
    </message>
    <message>
        <source>you fold</source>
        <translation>вы сбросили</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Чек</translation>
    </message>
    <message>
        <source>Raises</source>
        <translation>Рейз</translation>
    </message>
    <message>
        <source>Pinhead wins</source>
        <translation>Победил Пинхед</translation>
    </message>
    <message>
        <source>Champ wins</source>
        <translation>Победил Чемп</translation>
    </message>
    <message>
        <source>Master wins</source>
        <translation>Победил Мастер</translation>
    </message>
    <message>
        <source>Geek wins</source>
        <translation>Победил Гик</translation>
    </message>
    <message>
        <source>Freak wins</source>
        <translation>Победил Фрик</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>POT:</source>
        <translation>БАНК:</translation>
    </message>
</context>
<context>
    <name>TableSize</name>
    <message>
        <source>Table size</source>
        <translation>Размер стола</translation>
    </message>
    <message>
        <source>The whole table, its text and its cards, at this size:</source>
        <translation>Весь стол, его надписи и карты, в этом размере:</translation>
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
        <translation>Размер стола</translation>
    </message>
    <message>
        <source>The screen has room for the table at %1 % at most: it is shown at that size.</source>
        <translation>На экране стол помещается не больше чем в %1 %: он показан в этом размере.</translation>
    </message>
</context>
</TS>
