<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Cards</name>
    <message>
        <source>two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>king</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one card face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two cards face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three cards face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four cards face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>five cards face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card said by the screen reader: %1 its rank (&quot;seven&quot;), %2 its suit (&quot;hearts&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Fixed-limit community-card poker: you against five computer opponents.
The game opens one window and needs a graphical session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays the match saved in &lt;file&gt; (the hand log&apos;s Save replay) and shows the table and its log as they ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of the option --replay: the name of the saved replay.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hands</name>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One pair Twos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One pair Threes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One pair Fours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One pair Fives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One pair Sixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One pair Sevens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One pair Eights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One pair Nines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One pair Tens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One pair Jacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One pair Queens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One pair Kings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One pair Aces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two pairs Threes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two pairs Fours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two pairs Fives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two pairs Sixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two pairs Sevens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two pairs Eights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two pairs Nines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two pairs Tens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two pairs Jacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two pairs Queens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two pairs Kings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two pairs Aces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Twos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Threes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Fours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Fives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Sixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Sevens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Eights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Nines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Tens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Jacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Queens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Kings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Aces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight Six High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight Seven High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight Eight High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight Nine High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight Ten High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight Jack High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight Queen High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight King High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight Ace High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flush Six High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flush Seven High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flush Eight High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flush Nine High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flush Ten High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flush Jack High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flush Queen High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flush King High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flush Ace High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full house Twos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full house Threes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full house Fours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full house Fives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full house Sixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full house Sevens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full house Eights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full house Nines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full house Tens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full house Jacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full house Queens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full house Kings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full house Aces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Twos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Threes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Fours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Fives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Sixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Sevens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Eights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Nines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Tens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Jacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Queens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Kings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Aces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal the next hand (D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check / Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check, or call the bet (C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise (R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold (F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where am I: the table read out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options (Escape closes them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hand log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show my chances, or hide them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A larger table (Ctrl+= too)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A smaller table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table at 100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the replay (in the hand log)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the hand log (or Ctrl+W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the button with the focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same, or a field&apos;s Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>You post the small blind %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 posts the small blind %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You post the big blind %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 posts the big blind %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no money for the small blind %1, counted in the pot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no money for the small blind %2, counted in the pot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no money for the big blind %1, counted in the pot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no money for the big blind %2, counted in the pot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You call %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You raise %1 (pot %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 raises %2 (pot %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flop: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>River: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI level %1 from this hand on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial cash %1: every seat now has %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target: %1 over the initial cash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blinds %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You show %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You show %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 shows %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You win the pot of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins the pot of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You win %1 of the pot of %2, shared by %3</source>
        <extracomment>A share of a split pot: the share, the whole pot, the number of winners.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins %2 of the pot of %3, shared by %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You take the pot of %1: every opponent is out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game over: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game: every seat starts with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bets now %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your chance of taking the pot: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save replay…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The replay cannot be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table scripts (*.script);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hand log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show my &amp;chances</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Amateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial cash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter initial cash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play until someone wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter play until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betting limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value is off limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New initial cash value confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New until value confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play until </source>
        <extracomment>Read with the line below it: &quot;Play until someone wins&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someone wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palm tree</source>
        <extracomment>A card back: a palm on a beach.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small bet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$</source>
        <extracomment>The currency sign before the small bet.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big bet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Casino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bricks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy</source>
        <extracomment>A table background: blue weave.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the options (Escape)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller bets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger bets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Pot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result of the hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>you win    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freak wins  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geek wins    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>master wins  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>champ wins  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pinhead wins  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you and freak win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you and geek win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you and master win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you and champ win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you and pinhead win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geek and freak win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>master and freak win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>champ and freak win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pinhead and freak win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>master and geek win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>champ and geek win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pinhead and geek win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>champ and master win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pinhead and master win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pinhead and champ win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, geek and freak win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, freak and master win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, freak and champ win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, freak and pinhead win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, geek and master win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, geek and champ win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, geek and pinhead win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, master and champ win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, master and pinhead win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, champ and pinhead win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freak, geek and master win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freak, geek and champ win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freak, geek and pinhead win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>master, champ and freak win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>master, pinhead and freak win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freak, champ and pinhead win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>master, champ and geek win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>master, pinhead and geek win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geek, champ and pinhead win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>master, champ and pinhead win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, master, freak and geek win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, champ, freak and geek win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, pinhead, freak and geek win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, freak, master and champ win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, freak, master and pinhead win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, freak, champ and pinhead win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, master, champ and geek win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, master, pinhead and geek win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, geek, champ and pinhead win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, master, champ and pinhead win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freak, master, champ and geek win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freak, master, pinhead and geek win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freak, pinhead, champ and geek win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freak, master, champ and pinhead win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geek, master, champ and pinhead win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, geek, champ, master and pinhead win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, freak, champ, master and pinhead win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, geek, champ, freak and pinhead win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, geek, freak, master and pinhead win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you, geek, champ, master and freak win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freak, geek, champ, master and pinhead win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it&apos;s a tie </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>First, each player is dealt two cards face down, followed by the first round of betting. Three community cards are then dealt face up, and the second round of betting occurs. Then a fourth community card is dealt face up followed by another round of betting. Finally, the fifth community card is dealt face up and the final round of betting ensues. All players still in the game reveal their cards. The best hand formed from the two player&apos;s cards and the five community cards wins the pot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the first and second rounds all bets are small while in rounds three and four, they are big.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check - a player stays in the game without betting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold - withdraw from the current deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call - match the bet made by another player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pot - The money at stake in a deal;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (c) the Quillane developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillane rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Seats</name>
    <message>
        <source>Pinhead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Champ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>You pay the small blind %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 small blind %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You pay the big blind %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 big blind %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no money for the small blind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no money for the small blind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no money for the big blind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no money for the big blind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You call %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You raise %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 raises %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flop: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>River: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pot %1. Your turn: call %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pot %1. Your turn: check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money: you %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A winner&apos;s money added to the list before it: %1 the list, %2 the seat.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You folded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your cards: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board: no cards yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you %1 out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 out</source>
        <extracomment>A seat&apos;s money in the list of the whole table: %1 the seat, %2 its money.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 folded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To call: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hand is over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You show %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You show %1: %2</source>
        <extracomment>The cards a seat shows at the end of a hand, then the name of its hand.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 shows %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody takes the pot of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You win the pot of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins the pot of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You win %1 of the pot of %2</source>
        <extracomment>A share of a split pot: the share, then the whole pot.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins %2 of the pot of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every opponent is out: you win the pot of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game over: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game: every seat has %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Hands dealt in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biggest pot won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VPIP %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-flop raise %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Went to showdown %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won at showdown %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your money at the end of the last matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no matches yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oldest first: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, board%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, board%3</source>
        <extracomment>The best hand: its name, its two cards (&quot;As Kd&quot;), then the board&apos;s cards, each after a blank.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, with %2; board %3</source>
        <extracomment>The best hand read out: its name, its two cards, the board&apos;s cards.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run</source>
        <extracomment>The figures of the games played since the program started.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played this run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won this run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost this run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played all time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won all time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost all time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset statistics…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best hand you showed this run: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best hand you showed of all time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Of all time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game keeps no history in this run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history cannot be read now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget every hand and match kept so far, of this run and of all earlier ones? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Pinhead:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Champ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geek:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your cash:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You lose!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You win!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>small blind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>big blind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a valid whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinhead wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Champ wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geek wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freak wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POT:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableSize</name>
    <message>
        <source>Table size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole table, its text and its cards, at this size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A table size in percent.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
