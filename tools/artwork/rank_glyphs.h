#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>

// The outline of `text` in the bold face the ranks are set in, scaled and moved so that its ink
// fills `box` in height and is centred in it; texts wider than the box are narrowed to fit.
// Outlines carry no hinting, so the letters look the same at every picture size.
QPainterPath rankGlyphs(const QString& text, const QRectF& box);

// Loads the rank font from the files the build names; false when none of them loads.
bool loadRankFont();
