#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

class QTableWidget;

// A bar chart of the human's money at the end of each of the last matches, oldest on the left,
// with a dashed line at the money every seat starts with. It has a money axis with its values
// and a match axis with the matches' numbers, each with its label, sized by its font, so that
// they read at every table size. A screen reader reads the same numbers from its description,
// and from the table of figures beside it.
class MoneyPlot : public QWidget {
public:
    explicit MoneyPlot(QWidget* parent = nullptr);

    void setMoney(std::vector<std::int64_t> money, std::int64_t startingMoney);
    const std::vector<std::int64_t>& money() const { return shown; }

    // The table of the plotted figures: one column per match, oldest first.
    QTableWidget* figures() const { return figureTable; }

    // A text of the plot and where it is drawn.
    struct PlacedText {
        QString text;
        QRect place;
    };
    // The axes' values and labels as the plot draws them at its size and font.
    std::vector<PlacedText> axisTexts() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Scale {
        std::int64_t low;
        std::int64_t high;
    };
    Scale scale() const;
    // Where the bars go: inside the axes.
    QRect barArea() const;
    int yOf(std::int64_t value, const QRect& area) const;

    std::vector<std::int64_t> shown;
    std::int64_t start = 0;
    QTableWidget* figureTable;
};
