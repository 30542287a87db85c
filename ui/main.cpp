#include "ui/game_fonts.h"
#include "ui/main_window.h"
#include "ui/replay/replay_player.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Message boxes and the rules window use the table's font too.
    QApplication::setFont(tableFont());
    // quillane --replay FILE: plays a saved match in the window.
    const QStringList arguments = QApplication::arguments();
    if (const qsizetype replay = arguments.indexOf(QStringLiteral("--replay"));
        replay >= 0 && replay + 1 < arguments.size()) {
        return runReplay(arguments.at(replay + 1));
    }
    MainWindow window;
    if (!window.started()) {
        return 1;
    }
    window.show();
    return application.exec();
}
