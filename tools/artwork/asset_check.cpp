/*
 * Looks for faults in drawn pictures: checkAssets holds one folder against the catalogue and a set
 * of pixel rules, and compareAssets sets two folders side by side. Both gather their findings in a
 * Faults object and return its list, so an empty list means that no check failed. A picture that
 * is missing or of the wrong size is reported and skipped before its pixels are read, because the
 * pixel checks count on the expected size. One fault does not end the run; the remaining files are
 * still examined.
 */
#include "asset_check.h"

#include "app_icon.h"
#include "asset_writer.h"
#include "picture_catalogue.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

class Faults {
public:
    // Printing happens as the fault is added, so standard error shows the faults in the order of
    // the returned list.
    void add(const QString& file, const QString& what) {
        found << file + QStringLiteral(": ") + what;
        std::fprintf(stderr, "%s\n", qPrintable(found.back()));
    }
    QStringList all() const { return found; }

private:
    QStringList found;
};

// Sums the three channel differences, from 0 for equal colours to 765 for black against white.
// Alpha is left out, so compareAssets adds it separately.
int difference(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// Mean colour difference between column x and column (x + 1) wrapped round the tile.
double columnStep(const QImage& image, int x) {
    // For the last column this wraps to 0, which makes that step the one across the seam.
    const int next = (x + 1) % image.width();
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        sum += difference(image.pixel(x, y), image.pixel(next, y));
    }
    return sum / image.height();
}

// A tile is seamless when the step from its last column to its first is like the steps between
// neighbouring columns inside it. Our tiles keep their joints and gaps off the border, so the
// step across it is an ordinary one.
void checkSeamless(const QImage& tile, const QString& file, Faults& faults) {
    // A quarter turn brings the top and bottom edges to the left and right, so the same walk over
    // columns tests both directions.
    const QImage turned = tile.transformed(QTransform().rotate(90));
    for (const auto& [image, direction] :
         {std::pair{tile, "left and right"}, std::pair{turned, "top and bottom"}}) {
        double mean = 0;
        for (int x = 0; x + 1 < image.width(); ++x) {
            mean += columnStep(image, x);
        }
        // A width of n columns has n - 1 inner steps, so a tile needs at least two columns in each
        // direction.
        mean /= image.width() - 1;
        const double seam = columnStep(image, image.width() - 1);
        // With a mean inner step of 6 the seam may reach 13. The added 4 leaves room on nearly
        // flat tiles, where the mean is close to 0 and a factor alone would allow almost nothing.
        if (seam > 1.5 * mean + 4) {
            faults.add(file, QStringLiteral("%1 edges do not meet (step %2, %3 inside)")
                                 .arg(QLatin1String(direction))
                                 .arg(seam)
                                 .arg(mean));
        }
    }
}

// The seats' labels are white and the result line yellow: a tile must stay dark enough on
// the whole for them to read.
void checkDarkEnough(const QImage& tile, const QString& file, Faults& faults) {
    double sum = 0;
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            sum += qGray(tile.pixel(x, y));
        }
    }
    const double mean = sum / (tile.width() * tile.height());
    if (mean > 120) {
        faults.add(file, QStringLiteral("too light for white labels (mean grey %1)").arg(mean));
    }
}

bool isRed(QRgb pixel) {
    return qRed(pixel) >= 150 && qGreen(pixel) <= 90 && qBlue(pixel) <= 90;
}

// A single red pixel is enough, so a stray one on a club or spade is already a fault in checkFace.
bool hasRed(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isRed(image.pixel(x, y))) {
                return true;
            }
        }
    }
    return false;
}

// Counts the separate patches of the suit's colour in the middle of a face, away from the corner
// indices.
int countPips(const QImage& face, bool redSuit, int scale) {
    // The rectangle is given in pixels of the single size and grows with the scale: at scale 2 it
    // starts at (28, 16) and measures 86 x 160. It must lie within the face, since inked reads
    // pixels without a bounds check.
    const QRect middle(14 * scale, 8 * scale, 43 * scale, 80 * scale);
    std::vector<char> seen(static_cast<size_t>(middle.width() * middle.height()), 0);
    auto inked = [&](int x, int y) {
        const QRgb pixel = face.pixel(middle.left() + x, middle.top() + y);
        // The red test is looser than isRed, so darker reds count as part of a pip too. For a
        // black suit all three channels must be dark.
        return redSuit ? qRed(pixel) >= 120 && qGreen(pixel) < 110 && qBlue(pixel) < 110
                       : std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 120;
    };
    int pips = 0;
    for (int y0 = 0; y0 < middle.height(); ++y0) {
        for (int x0 = 0; x0 < middle.width(); ++x0) {
            if (seen[y0 * middle.width() + x0] || !inked(x0, y0)) {
                continue;
            }
            int area = 0;
            // Fills one patch from its first pixel, with a stack of its own instead of recursion,
            // so a large patch cannot exhaust the call stack.
            std::vector<QPoint> stack{{x0, y0}};
            seen[y0 * middle.width() + x0] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                ++area;
                // Only the four direct neighbours are followed, so patches that touch at a corner
                // alone count as two.
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= middle.width() ||
                        q.y() >= middle.height()) {
                        continue;
                    }
                    char& mark = seen[q.y() * middle.width() + q.x()];
                    if (!mark && inked(q.x(), q.y())) {
                        // A pixel is marked when it is pushed, not when it is popped; otherwise
                        // several neighbours could push it and its area would be counted more than
                        // once.
                        mark = 1;
                        stack.push_back(q);
                    }
                }
            }
            // Smaller specks are not pips. Area grows with the square of the scale, so the limit
            // is 12 pixels at scale 1 and 48 at scale 2.
            if (area >= 12 * scale * scale) {
                ++pips;
            }
        }
    }
    return pips;
}

void checkFace(const QImage& image, int face, int scale, const QString& file, Faults& faults) {
    // Faces are numbered suit by suit, 13 to a suit, with the deuce as rank 0 and the ace as rank
    // 12. Face 25 is thus suit 1, rank 12: a red ace.
    const int suit = face / 13;
    const int rank = face % 13;
    const bool redSuit = suit == 1 || suit == 2;
    if (hasRed(image) != redSuit) {
        faults.add(file, redSuit ? QStringLiteral("a heart or diamond without red")
                                 : QStringLiteral("a club or spade with red"));
    }
    // Rank 8 gives ten pips and the ace one. Ranks 9 to 11, jack to king, get -1 and their pips
    // are not counted.
    const int expected = rank <= 8 ? rank + 2 : rank == 12 ? 1 : -1;
    if (expected > 0) {
        const int pips = countPips(image, redSuit, scale);
        if (pips != expected) {
            faults.add(file, QStringLiteral("%1 pips, not %2").arg(pips).arg(expected));
        }
    }
}

// The file has to equal resourceList() character for character, so a changed order or indent is
// reported just like a missing entry.
void checkResourceList(const QDir& root, Faults& faults) {
    QFile qrc(root.filePath(QStringLiteral("assets.qrc")));
    if (!qrc.open(QIODevice::ReadOnly)) {
        faults.add(qrc.fileName(), QStringLiteral("missing"));
    } else if (QString::fromUtf8(qrc.readAll()) != resourceList()) {
        faults.add(qrc.fileName(), QStringLiteral("does not list exactly the pictures"));
    }
}

bool isWhite(QRgb pixel) {
    // The lowest channel decides, so a tinted colour with one weak channel does not pass as white.
    return qAlpha(pixel) >= 224 && std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) >= 220;
}

// An icon sits on a transparent ground, and its two cards must still show at the smallest size:
// a white face with the red heart, covering a fair part of the square but not all of it.
void checkIcon(const QImage& icon, const QString& file, Faults& faults) {
    // Two opposite corners stand for the ground. Without transparency there the coverage below
    // would say nothing, hence the early return.
    if (!icon.hasAlphaChannel() || qAlpha(icon.pixel(0, 0)) != 0 ||
        qAlpha(icon.pixel(icon.width() - 1, icon.height() - 1)) != 0) {
        faults.add(file, QStringLiteral("not on a transparent ground"));
        return;
    }
    int covered = 0;
    int white = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            covered += qAlpha(pixel) >= 128;
            white += isWhite(pixel);
        }
    }
    const int area = icon.width() * icon.height();
    // Whole-number form of 40 to 90 percent. An icon of 16 x 16 has 256 pixels, so 103 to 230
    // covered ones pass.
    if (covered * 10 < area * 4 || covered * 10 > area * 9) {
        faults.add(file, QStringLiteral("covers %1 of %2 pixels").arg(covered).arg(area));
    }
    // White must fill at least a twentieth of the square: 13 pixels of 256 pass, 12 do not.
    if (white * 20 < area || !hasRed(icon)) {
        faults.add(file, QStringLiteral("no white card with a red heart"));
    }
}

void checkIcons(const QDir& root, Faults& faults) {
    for (int pixels : appIconSizes) {
        const QString file = root.filePath(appIconFile(pixels));
        const QImage icon(file);
        if (icon.isNull()) {
            faults.add(file, QStringLiteral("missing or not a picture"));
        } else if (icon.size() != QSize(pixels, pixels)) {
            faults.add(file, QStringLiteral("%1 x %2 pixels, not %3 x %3")
                                 .arg(icon.width())
                                 .arg(icon.height())
                                 .arg(pixels));
        } else {
            checkIcon(icon, file, faults);
        }
    }
}

} // namespace

QStringList checkAssets(const QString& folder) {
    const QDir root(folder);
    Faults faults;
    checkResourceList(root, faults);
    checkIcons(root, faults);
    for (int scale : pictureScales) {
        // A new map for each scale, so pictures are compared only with others of the same scale.
        std::map<QByteArray, QString> cardsSeen;
        for (const Picture& picture : pictureCatalogue()) {
            const QString file = root.filePath(pictureFile(picture, scale));
            const QImage image(file);
            if (image.isNull()) {
                faults.add(file, QStringLiteral("missing or not a picture"));
                continue;
            }
            if (image.size() != picture.size * scale) {
                faults.add(file, QStringLiteral("%1 x %2 pixels, not %3 x %4")
                                     .arg(image.width())
                                     .arg(image.height())
                                     .arg(picture.size.width() * scale)
                                     .arg(picture.size.height() * scale));
                continue;
            }
            if (image.hasAlphaChannel()) {
                faults.add(file, QStringLiteral("not opaque"));
            }
            // Tiles leave the loop here, so the search for equal pictures below concerns the other
            // kinds only.
            if (picture.kind == PictureKind::Tile) {
                checkSeamless(image, file, faults);
                checkDarkEnough(image, file, faults);
                continue;
            }
            if (picture.kind == PictureKind::CardFace) {
                checkFace(image, picture.index, scale, file, faults);
            }
            // One common format makes equal colours equal bytes, whatever format the file was
            // loaded in. At four bytes a pixel the rows have no padding that could differ. The
            // byte array copies the pixels, so the key outlives the image.
            const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
            const QByteArray bytes(reinterpret_cast<const char*>(pixels.constBits()),
                                   static_cast<int>(pixels.sizeInBytes()));
            // emplace keeps the earlier entry when the bytes are already there, so every later
            // copy is reported against the first file that had them.
            const auto [same, fresh] = cardsSeen.emplace(bytes, file);
            if (!fresh) {
                faults.add(file, QStringLiteral("the same as %1").arg(same->second));
            }
        }
    }
    return faults.all();
}

QStringList compareAssets(const QString& drawn, const QString& kept) {
    QStringList names;
    for (const Picture& picture : pictureCatalogue()) {
        for (int scale : pictureScales) {
            names << pictureFile(picture, scale);
        }
    }
    for (int pixels : appIconSizes) {
        names << appIconFile(pixels);
    }
    Faults faults;
    for (const QString& name : names) {
        const QImage fresh(QDir(drawn).filePath(name));
        const QImage old(QDir(kept).filePath(name));
        if (fresh.isNull() || old.isNull() || fresh.size() != old.size()) {
            faults.add(name, QStringLiteral("missing or of another size"));
            continue;
        }
        // A pixel counts as changed when it moved by more than faint smoothing would move it.
        int changed = 0;
        for (int y = 0; y < fresh.height(); ++y) {
            for (int x = 0; x < fresh.width(); ++x) {
                const QRgb a = fresh.pixel(x, y);
                const QRgb b = old.pixel(x, y);
                // The comparison yields 0 or 1, which is added to the count. Three channels off by
                // 32 each make 96 and do not count; off by 33 they make 99 and do.
                changed += difference(a, b) + std::abs(qAlpha(a) - qAlpha(b)) > 96;
            }
        }
        // Up to half a percent of the pixels may change. Of the 6816 pixels in a 71 x 96 picture,
        // 34 pass and 35 are reported.
        if (changed * 200 > fresh.width() * fresh.height()) {
            faults.add(
                name, QStringLiteral("%1 pixels differ from the generator's drawing").arg(changed));
        }
    }
    return faults.all();
}
