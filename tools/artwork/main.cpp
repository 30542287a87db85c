// quillane-artwork: draws the game's card pictures and table tiles.
//   quillane-artwork OUTDIR            writes every picture and assets.qrc into OUTDIR
//   quillane-artwork --check DIR       checks the pictures in DIR; exit status 1 on a fault
//   quillane-artwork --try-checker DIR spoils copies of the sound pictures in DIR and checks them
//   quillane-artwork --same NEW KEPT   checks that the pictures in KEPT are those in NEW
//   quillane-artwork --sheet FILE [S]  writes all pictures at scale S (1) on one sheet
#include "asset_check.h"
#include "asset_writer.h"
#include "checker_trials.h"
#include "contact_sheet.h"
#include "rank_glyphs.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // Nothing is shown; without a platform named the program still runs on a machine without
    // a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() == 2 && arguments[0] == QLatin1String("--check")) {
        const int faults = static_cast<int>(checkAssets(arguments[1]).size());
        if (faults > 0) {
            std::fprintf(stderr, "%d faults\n", faults);
        }
        return faults == 0 ? 0 : 1;
    }
    if (arguments.size() == 2 && arguments[0] == QLatin1String("--try-checker")) {
        return tryTheChecker(arguments[1]) == 0 ? 0 : 1;
    }
    if (arguments.size() == 3 && arguments[0] == QLatin1String("--same")) {
        const int faults = static_cast<int>(compareAssets(arguments[1], arguments[2]).size());
        if (faults > 0) {
            std::fprintf(stderr, "%d pictures differ: run quillane-artwork assets\n", faults);
        }
        return faults == 0 ? 0 : 1;
    }
    if (!loadRankFont()) {
        std::fprintf(stderr, "cannot load the rank font (%s)\n", QUILLANE_RANK_FONTS);
        return 1;
    }
    if ((arguments.size() == 2 || arguments.size() == 3) &&
        arguments[0] == QLatin1String("--sheet")) {
        const int scale = arguments.size() == 3 ? arguments[2].toInt() : 1;
        return contactSheet(scale < 1 ? 1 : scale).save(arguments[1]) ? 0 : 1;
    }
    if (arguments.size() == 1 && !arguments[0].startsWith(QLatin1String("--"))) {
        return writeAssets(arguments[0]) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: quillane-artwork OUTDIR | --check DIR | --try-checker DIR | "
                         "--same NEW KEPT | --sheet FILE [SCALE]\n");
    return 2;
}
