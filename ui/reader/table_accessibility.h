#pragma once

#include "core/painted_places.h"
#include "ui/table/paint_watcher.h"

#include <QWidget>
#include <array>

class TableWidget;

// One card area of the painted table as an object a screen reader finds: invisible, over the
// area, named after the seat ("Freak", "You") or "Board" and its cards ("Board: no cards"),
// described by the cards painted there ("seven of hearts, jack of hearts", "two cards face
// down", "no cards").
class CardAreaWidget : public QWidget {
    Q_OBJECT
public:
    CardAreaWidget(const QString& name, const Rect& area, QWidget* parent);

    const Rect& area() const { return place; }
    // The seat's name or "Board".
    const QString& areaTitle() const { return title; }

private:
    Rect place;
    QString title;
};

// Keeps the card areas' descriptions in step with what the view paints; each change of one is
// announced to the accessibility clients (Qt sends the description-changed event).
class TableAccessibility : public QObject, public PaintWatcher {
public:
    explicit TableAccessibility(TableWidget& table);

    void tableFilled() override;
    void areaCleared(const Rect& area) override;
    void cardsPainted(const CardPlacements& cards) override;

    const CardAreaWidget& areaWidget(AreaId id) const { return *areas[indexOf(id)]; }

    // The accessible role of the card areas: pictures with their words.
    static void installRole();

private:
    void describe();

    PaintedPlaces painted;
    std::array<CardAreaWidget*, areaCount> areas{};
};
