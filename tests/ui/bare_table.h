#pragma once

#include "ui/options/options_panel_widget.h"
#include "ui/table/table_pictures.h"
#include "ui/table/table_widget.h"
#include "ui/view/qt_view.h"

#include <QWidget>

// The view over a bare table, without the game behind it: the table and its options panel in a
// window of their own, with the pictures the view paints from. Not yet shown.
struct BareTable {
    QWidget window;
    TableWidget* table = new TableWidget(&window);
    OptionsPanelWidget* panel = new OptionsPanelWidget(table);
    TablePictures pictures;
    QtView view{*table, *panel, pictures, window};
};
