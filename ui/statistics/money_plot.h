#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

// A small bar chart of the human's money at the end of each of the last matches, oldest on the
// left, with a line at the money every seat starts with. A screen reader reads the same numbers
// from its description.
class MoneyPlot : public QWidget {
public:
    explicit MoneyPlot(QWidget* parent = nullptr);

    void setMoney(std::vector<std::int64_t> money, std::int64_t startingMoney);
    const std::vector<std::int64_t>& money() const { return shown; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::int64_t> shown;
    std::int64_t start = 0;
};
