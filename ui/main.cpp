#include "ui/game_fonts.h"
#include "ui/main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Message boxes and the rules window use the table's font too.
    QApplication::setFont(tableFont());
    MainWindow window;
    if (!window.started()) {
        return 1;
    }
    window.show();
    return application.exec();
}
