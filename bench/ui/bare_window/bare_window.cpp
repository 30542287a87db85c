// A bare window of the table's client size that ends at its first painted frame: what the
// toolkit alone costs a whole process, to hold the game's start against. Run it beside
// `QUILLANE_QUIT_AT_FIRST_FRAME=1 quillane`, interleaved, on the same display.
#include "ui/widgets/first_frame.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    // The table's 790 x 468 pixels.
    window.setFixedSize(790, 468);
    new FirstFrame(window, [] { QCoreApplication::quit(); });
    window.show();
    return application.exec();
}
