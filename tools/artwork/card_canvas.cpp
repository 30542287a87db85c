/*
 * Gives the card drawings one shared outline and an antialiased painter already scaled to card
 * pixels.
 */
#include "card_canvas.h"

#include <QPainter>

QPainterPath cardOutline(double inset) {
    QPainterPath outline;
    // The radius shrinks by half the inset: 3.2 at inset 0, 2.95 at 0.5.
    outline.addRoundedRect(
        QRectF(inset, inset, cardSize.width() - 2 * inset, cardSize.height() - 2 * inset),
        3.2 - inset / 2, 3.2 - inset / 2);
    return outline;
}

QImage paintedCard(int scale, const std::function<void(QPainter&)>& draw) {
    QImage image(cardSize * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    draw(painter);
    return image;
}
