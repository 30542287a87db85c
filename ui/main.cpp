#include "ui/main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    MainWindow window;
    if (!window.started()) {
        return 1;
    }
    window.show();
    return application.exec();
}
