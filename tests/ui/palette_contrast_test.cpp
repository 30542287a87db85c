/*
 * Draws the game's windows under three palettes and measures from the pixels whether their texts
 * can be read. The fixture sets the application's palette before the test builds its GameWindow.
 * unreadable() takes one picture of a window, finds the part each text lies in and has readPart()
 * work out the ground and the text colour there; texts with a contrast below 4.5 come back as a
 * list. expectChosenSeen() compares the marks of radio buttons in a similar way, and the test
 * joins the lists of the windows into one failure message.
 */
#include "ui/log/hand_log_window.h"
#include "ui/main_window.h"
#include "ui/options/options_panel_widget.h"
#include "ui/rules/rules_window.h"
#include "ui/statistics/statistics_window.h"
#include "ui/table/table_widget.h"
#include "ui/widgets/game_look.h"
#include "window_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A parameter of the suite. It carries a function instead of a finished palette because
// defaultPalette() needs the application's style, which may not exist yet when the parameters are
// listed.
struct NamedPalette {
    const char* name;
    QPalette (*make)(); // made once the application runs
};

// Asks the style and not the application, so a palette set by another test has no influence here.
QPalette defaultPalette() {
    return QApplication::style()->standardPalette();
}

QPalette darkPalette() {
    QPalette dark;
    const QColor ground(0x35, 0x35, 0x35);
    const QColor field(0x24, 0x24, 0x24);
    dark.setColor(QPalette::Window, ground);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, field);
    dark.setColor(QPalette::AlternateBase, ground);
    dark.setColor(QPalette::ToolTipBase, field);
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, ground);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    dark.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    dark.setColor(QPalette::Mid, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Link, QColor(0x2a, 0x82, 0xda));
    // setColor() without a group writes all groups at once, so the disabled colours have to come
    // after the general ones or they would be overwritten.
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7f, 0x7f, 0x7f));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x7f, 0x7f, 0x7f));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x7f, 0x7f, 0x7f));
    return dark;
}

// An inverse high-contrast theme: white and yellow on black.
QPalette highContrastPalette() {
    QPalette inverse;
    // The shading roles Dark, Mid and Shadow turn black along with the grounds, so a frame drawn
    // with them cannot be told from its surroundings.
    for (const QPalette::ColorRole ground :
         {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
          QPalette::ToolTipBase, QPalette::Dark, QPalette::Mid, QPalette::Shadow}) {
        inverse.setColor(ground, Qt::black);
    }
    for (const QPalette::ColorRole text :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
          QPalette::Light, QPalette::Midlight, QPalette::BrightText}) {
        inverse.setColor(text, Qt::white);
    }
    inverse.setColor(QPalette::Highlight, Qt::yellow);
    inverse.setColor(QPalette::HighlightedText, Qt::black);
    inverse.setColor(QPalette::Link, Qt::yellow);
    for (const QPalette::ColorRole text :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        inverse.setColor(QPalette::Disabled, text, QColor(0x80, 0x80, 0x80));
    }
    return inverse;
}

// What a player sees of a text in a part of a window: its ground, the colour most of the part
// has, and the text's own colour, the one of its pixels farthest from the ground.
struct Reading {
    // The default stands for a part without text and lies well above the limit of 4.5.
    double contrast = 21;
    bool hasText = false;
};

// Counts the pixels of each colour. The commonest colour is the ground, and the text's contrast is
// the greatest that any other colour has to it. This holds only while the glyphs cover less of the
// part than the ground does, and a single stray pixel of a border is enough to be taken for text,
// so callers pass parts without frames.
Reading readPart(const QImage& shot, const QRect& part) {
    const QImage piece = shot.copy(part);
    QMap<QRgb, int> counts;
    for (int y = 0; y < piece.height(); ++y) {
        for (int x = 0; x < piece.width(); ++x) {
            // The mask drops the alpha byte, so pixels that differ in nothing else count as one
            // colour.
            ++counts[piece.pixel(x, y) & 0xffffff];
        }
    }
    // A part of one flat colour has no text to judge.
    if (counts.size() < 2) {
        return {};
    }
    QRgb ground = counts.firstKey();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // The ground is a key of the map from the start, so the index operator inserts nothing
        // during the walk. On a tie the lower colour value stays, as the map is sorted.
        if (it.value() > counts[ground]) {
            ground = it.key();
        }
    }
    // Smoothed edges of the letters lie between text and ground and score lower than the full
    // strokes; taking the greatest contrast leaves them out.
    double farthest = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        farthest = std::max(farthest, contrast(QColor(it.key()), QColor(ground)));
    }
    return {farthest, true};
}

// The part of a widget its text is drawn in, in the window's shot.
QRect textPart(const QWidget& window, const QWidget& widget, qreal ratio) {
    // Three pixels off each side keep a button's or field's border out of the reading, where it
    // could pass for text.
    QRect local = widget.rect().adjusted(3, 3, -3, -3);
    if (const auto* radio = qobject_cast<const QRadioButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        // The contents leave out the round mark, whose contrast would otherwise hide a faint
        // caption.
        local = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    } else if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        local = label->contentsRect();
    }
    const QPoint at = widget.mapTo(&window, local.topLeft());
    // The shot is in device pixels and the widget in logical ones. Rounding goes outwards: at
    // ratio 1.5 a part from 3 with width 10 covers 4.5 to 19.5 and becomes 4 to 20.
    return QRectF(QPointF(at) * ratio, QSizeF(local.size()) * ratio).toAlignedRect();
}

// Decides which widgets unreadable() reads as one text. Tables answer false here and are read cell
// by cell instead.
bool showsText(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return !label->text().trimmed().isEmpty();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return !button->text().trimmed().isEmpty();
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(&widget)) {
        return !field->text().isEmpty();
    }
    return false;
}

// Every text of the window, each row of its lists and tables too, and the failures found.
std::vector<std::string> unreadable(QWidget& window, const char* palette) {
    // Lets pending changes of palette, layout and enabled state take effect before the picture is
    // taken.
    QApplication::processEvents();
    const QImage shot = window.grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    std::vector<std::string> found;
    const auto check = [&](const QRect& part, const QString& what) {
        const Reading reading = readPart(shot, part & shot.rect());
        if (reading.hasText && reading.contrast < 4.5) {
            found.push_back(std::string(palette) + ": " + what.toStdString() + " at " +
                            std::to_string(reading.contrast));
        }
    };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // A child window has this window among its ancestors but is not in its picture, so its
        // widgets are left out. isVisibleTo() also works for a window that is not on the screen
        // itself.
        if (!widget->isVisibleTo(&window) || widget->window() != &window) {
            continue;
        }
        // The labels on the painted table keep the table's own colours.
        if (dynamic_cast<TableWidget*>(widget->parentWidget()) != nullptr &&
            qobject_cast<QLabel*>(widget) != nullptr) {
            continue;
        }
        const QString name = widget->objectName().isEmpty()
                                 ? QString::fromLatin1(widget->metaObject()->className())
                                 : widget->objectName();
        if (showsText(*widget)) {
            check(textPart(window, *widget, ratio),
                  name + (widget->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
        }
        // A table: each cell that holds a text alone, as far as it is shown. (A selected cell
        // has the desktop's own selection colours.)
        auto* view = qobject_cast<QAbstractItemView*>(widget);
        // A header is an item view on the same model as its table, so without this test the cells
        // would be looked up in it a second time.
        if (view != nullptr && qobject_cast<QHeaderView*>(view) == nullptr) {
            const QAbstractItemModel* model = view->model();
            for (int row = 0; model != nullptr && row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex cell = model->index(row, column);
                    const QRect local = view->visualRect(cell).adjusted(2, 2, -2, -2);
                    if (model->data(cell).toString().trimmed().isEmpty() ||
                        view->selectionModel()->isSelected(cell) ||
                        !view->viewport()->rect().contains(local)) {
                        continue;
                    }
                    // visualRect() counts from the viewport, not from the view, whose headers and
                    // frame would shift the part.
                    const QPoint at = view->viewport()->mapTo(&window, local.topLeft());
                    check(QRectF(QPointF(at) * ratio, QSizeF(local.size()) * ratio).toAlignedRect(),
                          name + QStringLiteral(" cell %1,%2").arg(row).arg(column));
                }
            }
        }
    }
    return found;
}

// The chosen item of a radio group is told from the others: its mark differs from theirs.
void expectChosenSeen(QWidget& window, const char* palette) {
    QApplication::processEvents();
    const QImage shot = window.grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    for (QButtonGroup* group : window.findChildren<QButtonGroup*>()) {
        // Each button overwrites the picture of its kind, so the chosen one is compared with the
        // last visible unchosen one.
        QImage chosen;
        QImage other;
        for (QAbstractButton* button : group->buttons()) {
            auto* radio = qobject_cast<QRadioButton*>(button);
            if (radio == nullptr || !radio->isVisibleTo(&window)) {
                continue;
            }
            QStyleOptionButton option;
            option.initFrom(radio);
            const QRect mark =
                radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
            const QPoint at = radio->mapTo(&window, mark.topLeft());
            const QImage picture =
                shot.copy(QRectF(QPointF(at) * ratio, QSizeF(mark.size()) * ratio).toAlignedRect());
            (radio->isChecked() ? chosen : other) = picture;
        }
        // A group with no visible choice, or with nothing beside it, has no pair to compare.
        if (chosen.isNull() || other.isNull()) {
            continue;
        }
        // Pixels are compared place by place and the strongest difference counts; ground common to
        // both marks adds nothing. Rounding can make one picture a pixel larger, so only the
        // shared size is walked.
        double most = 1;
        for (int y = 0; y < std::min(chosen.height(), other.height()); ++y) {
            for (int x = 0; x < std::min(chosen.width(), other.width()); ++x) {
                most =
                    std::max(most, contrast(QColor(chosen.pixel(x, y)), QColor(other.pixel(x, y))));
            }
        }
        EXPECT_GE(most, 3.0) << palette << ": the chosen item of "
                             << group->objectName().toStdString() << " looks like the others";
    }
}

class PaletteContrast : public testing::TestWithParam<NamedPalette> {
protected:
    void SetUp() override {
        before = QApplication::palette();
        QApplication::setPalette(GetParam().make());
    }
    // Runs after a failed assertion too, so tests later in the same process do not inherit the
    // palette.
    void TearDown() override { QApplication::setPalette(before); }
    QPalette before;
};

TEST_P(PaletteContrast, EveryTextOfEveryWindowReadsOnItsGround) {
    const char* palette = GetParam().name;
    GameWindow game;
    MainWindow& window = game.window();
    // Hands are played first so that the windows are read in a game under way.
    game.playHands(2);
    game.trigger(ControlId::optionsItem);
    std::vector<std::string> found = unreadable(window, palette);
    expectChosenSeen(window, palette);

    // Disabled, every control of the panel still reads.
    window.optionsPanel().setEnabled(false);
    for (const std::string& failure : unreadable(window, palette)) {
        found.push_back(failure);
    }
    window.optionsPanel().setEnabled(true);

    window.handLogWindow().open();
    window.statisticsWindow().open();
    window.rulesWindow().show();
    for (QWidget* other : {static_cast<QWidget*>(&window.handLogWindow()),
                           static_cast<QWidget*>(&window.statisticsWindow()),
                           static_cast<QWidget*>(&window.rulesWindow())}) {
        for (const std::string& failure : unreadable(*other, palette)) {
            found.push_back(failure);
        }
    }
    window.rulesWindow().hide();
    // The failures are gathered and reported together, so one run names every faint text found.
    // The lambda is evaluated only when the check fails.
    EXPECT_TRUE(found.empty()) << [&] {
        std::string all;
        for (const std::string& failure : found) {
            all += failure + "\n";
        }
        return all;
    }();
}

// The palette's name becomes part of the test's name, where GoogleTest takes only letters, digits
// and underscores; hence "high_contrast".
INSTANTIATE_TEST_SUITE_P(Palettes, PaletteContrast,
                         testing::Values(NamedPalette{"default", defaultPalette},
                                         NamedPalette{"dark", darkPalette},
                                         NamedPalette{"high_contrast", highContrastPalette}),
                         [](const testing::TestParamInfo<NamedPalette>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
