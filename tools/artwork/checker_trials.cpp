/*
 * Checks that checkAssets notices damage. The untouched folder must yield no complaint; then every
 * entry of a table damages a fresh temporary copy in one way, and the checker's messages are
 * searched for the text that entry expects. Because each trial has its own copy, faults do not add
 * up and the original folder is left alone. A trial that cannot be prepared counts as gone wrong,
 * so a broken setup cannot pass for success.
 */
#include "checker_trials.h"

#include "asset_check.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

bool copyFolder(const QString& from, const QString& to) {
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // Cutting off the source path leaves a rest such as /cards/card-05.png, which brings its
        // own separator. The source must therefore be given without a trailing slash.
        const QString copy = to + file.mid(from.size());
        // mkpath also succeeds when the folder already exists, so it can be called for every file.
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(file, copy)) {
            return false;
        }
    }
    return true;
}

// Puts a copy of the picture `with` in the place of `file`; both paths are relative to the folder.
bool replace(const QDir& folder, const char* with, const char* file) {
    // QFile::copy does not overwrite, so the old picture has to go first. If removing it fails,
    // the copy fails too and reports it.
    QFile::remove(folder.filePath(QLatin1String(file)));
    return QFile::copy(folder.filePath(QLatin1String(with)), folder.filePath(QLatin1String(file)));
}

struct Trial {
    const char* fault;
    const char* expected; // a piece of what the checker must say
    // Damages the copy it is given and returns false if that did not work.
    std::function<bool(const QDir&)> spoil;
};

const std::vector<Trial>& trials() {
    static const std::vector<Trial> list = {
        {"a face missing", "card-05.png: missing",
         [](const QDir& d) { return QFile::remove(d.filePath("cards/card-05.png")); }},
        {"a small picture kept as the large one", "card-00@2x.png: 71 x 96 pixels",
         [](const QDir& d) { return replace(d, "cards/card-00.png", "cards/card-00@2x.png"); }},
        {"a heart in black", "card-26.png: a heart or diamond without red",
         [](const QDir& d) { return replace(d, "cards/card-00.png", "cards/card-26.png"); }},
        {"a spade in red", "card-39.png: a club or spade with red",
         [](const QDir& d) { return replace(d, "cards/card-26.png", "cards/card-39.png"); }},
        {"a seven of clubs with six pips", "card-05.png: 6 pips, not 7",
         [](const QDir& d) { return replace(d, "cards/card-04.png", "cards/card-05.png"); }},
        {"both backs alike", "back-palm-tree.png: the same as",
         [](const QDir& d) {
             return replace(d, "cards/back-egypt.png", "cards/back-palm-tree.png");
         }},
        {"a tile cut out of a larger one, off its period", "wood.png: left and right edges",
         [](const QDir& d) {
             const QImage large(d.filePath("tiles/wood@2x.png"));
             // The piece has the small tile's size, 140 x 110, but covers only half of the large
             // picture each way. Its opposite edges come from the middle of the pattern and do not
             // continue each other.
             return large.copy(37, 23, 140, 110).save(d.filePath("tiles/wood.png"));
         }},
        {"a weave cut across its cells", "navy.png: top and bottom edges",
         [](const QDir& d) {
             const QImage large(d.filePath("tiles/navy@2x.png"));
             return large.copy(3, 5, 140, 110).save(d.filePath("tiles/navy.png"));
         }},
        {"a tile with transparency", "casino.png: not opaque",
         [](const QDir& d) {
             QImage tile(d.filePath("tiles/casino.png"));
             // The pixel set next can only become transparent in a format with an alpha channel.
             tile = tile.convertToFormat(QImage::Format_ARGB32);
             tile.setPixelColor(30, 30, QColor(0, 0, 0, 0));
             return tile.save(d.filePath("tiles/casino.png"));
         }},
        {"a tile too light for white labels", "bricks.png: too light",
         [](const QDir& d) {
             QImage tile(140, 110, QImage::Format_RGB32);
             // An even grey has the right size and edges that match, leaving brightness as the
             // fault.
             tile.fill(QColor(200, 200, 200));
             return tile.save(d.filePath("tiles/bricks.png"));
         }},
        {"an icon kept at the next size", "quillane-16.png: 24 x 24 pixels",
         [](const QDir& d) {
             return replace(d, "icons/quillane-24.png", "icons/quillane-16.png");
         }},
        {"an icon without its transparent ground", "quillane-32.png: not on a transparent",
         [](const QDir& d) {
             const QImage icon(d.filePath("icons/quillane-32.png"));
             // RGB32 keeps no alpha, so the ground is saved opaque while the size stays right.
             return icon.convertToFormat(QImage::Format_RGB32)
                 .save(d.filePath("icons/quillane-32.png"));
         }},
        {"an icon of one card back only", "quillane-16.png: no white card",
         [](const QDir& d) {
             QImage icon(16, 16, QImage::Format_ARGB32);
             icon.fill(Qt::transparent);
             // A dark blue block of 8 x 12 pixels on a transparent ground: the size and ground of
             // an icon, but nothing white in it.
             for (int y = 2; y < 14; ++y) {
                 for (int x = 4; x < 12; ++x) {
                     icon.setPixelColor(x, y, QColor(28, 54, 122));
                 }
             }
             return icon.save(d.filePath("icons/quillane-16.png"));
         }},
        {"a picture left out of assets.qrc", "assets.qrc: does not list exactly",
         [](const QDir& d) {
             QFile qrc(d.filePath("assets.qrc"));
             if (!qrc.open(QIODevice::ReadOnly)) {
                 return false;
             }
             QByteArray text = qrc.readAll();
             // The file must be closed before it can be opened again for writing.
             qrc.close();
             // The text has to match the line in assets.qrc exactly, with its indent and line end.
             // Otherwise nothing is removed and the trial fails for want of a fault.
             text.replace("    <file>tiles/wood@2x.png</file>\n", "");
             return qrc.open(QIODevice::WriteOnly | QIODevice::Truncate) && qrc.write(text) > 0;
         }},
    };
    return list;
}

} // namespace

int tryTheChecker(const QString& sound) {
    int wrong = 0;
    std::fprintf(stderr, "trial: the sound folder\n");
    if (!checkAssets(sound).isEmpty()) {
        std::fprintf(stderr, "  the checker finds faults in a sound folder\n");
        ++wrong;
    }
    for (const Trial& trial : trials()) {
        std::fprintf(stderr, "trial: %s\n", trial.fault);
        QTemporaryDir spoilt;
        // The order matters: each step needs the one before, and the first failure skips the rest.
        // The temporary folder is deleted at the end of each round.
        if (!spoilt.isValid() || !copyFolder(sound, spoilt.path()) ||
            !trial.spoil(QDir(spoilt.path()))) {
            std::fprintf(stderr, "  cannot prepare the trial\n");
            ++wrong;
        } else if (!checkAssets(spoilt.path()).join('\n').contains(QLatin1String(trial.expected))) {
            std::fprintf(stderr, "  the checker does not say \"%s\"\n", trial.expected);
            ++wrong;
        }
    }
    return wrong;
}
