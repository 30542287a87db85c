#include "contact_sheet.h"

#include "app_icon.h"
#include "picture_catalogue.h"

#include <QPainter>

QImage contactSheet(int scale) {
    const int gap = 6 * scale;
    const int cardWidth = 71 * scale + gap;
    const int cardHeight = 96 * scale + gap;
    const int tileRowHeight = 2 * 110 * scale + gap;
    const int iconRowTop = 5 * cardHeight + tileRowHeight + gap;
    const int iconRowHeight = largestWindowIcon + gap;
    QImage sheet(13 * cardWidth + gap, iconRowTop + iconRowHeight, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 40));
    QPainter painter(&sheet);
    int tileX = gap;
    for (const Picture& picture : pictureCatalogue()) {
        const QImage image = picture.draw(scale);
        if (picture.kind == PictureKind::Tile) {
            // Two by two copies, so that a seam would show.
            for (int y = 0; y < 2; ++y) {
                for (int x = 0; x < 2; ++x) {
                    painter.drawImage(tileX + x * image.width(),
                                      5 * cardHeight + gap + y * image.height(), image);
                }
            }
            tileX += 2 * image.width() + gap;
            continue;
        }
        painter.drawImage(gap + (picture.index % 13) * cardWidth,
                          gap + (picture.index / 13) * cardHeight, image);
    }
    // The icons at their own sizes up to the window's largest, then the smallest magnified
    // pixel by pixel, to judge whether it still reads.
    int iconX = gap;
    for (int pixels : appIconSizes) {
        if (pixels <= largestWindowIcon) {
            painter.drawImage(iconX, iconRowTop, appIcon(pixels));
            iconX += pixels + gap;
        }
    }
    const int smallest = appIconSizes[0];
    painter.drawImage(QRect(iconX, iconRowTop, smallest * 8, smallest * 8), appIcon(smallest));
    return sheet;
}
