#include "ui/rules/rules_keys_page.h"

#include "flow/game_keys.h"
#include "ui/widgets/key_names.h"
#include "ui/widgets/shown_text.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {
// The key in one column and what it does in another. The lines stand a pixel closer than those
// of the rules text, so that every key fits on the page.
constexpr int firstLine = 16;
constexpr int lineStep = 15;
constexpr int keyColumn = 24;
constexpr int doesColumn = 96;

// What a key does starts right of the widest key name, where a translation makes that wider.
int doesColumnFor(const QFontMetrics& metrics) {
    int widest = 0;
    for (const GameKey& line : gameKeys) {
        if (!line.does.empty()) {
            widest = std::max(widest, metrics.horizontalAdvance(shownKeys(line.listed)));
        }
    }
    return std::max(doesColumn, keyColumn + widest + 8);
}

// Opens the window on the rules again, whatever page it was closed on.
class RulesFirst : public QObject {
public:
    RulesFirst(QDialog& window, QFrame& rules, QFrame& keys, QPushButton& toggle)
        : QObject(&window), rules(rules), keys(keys), toggle(toggle) {
        window.installEventFilter(this);
    }

    void show(bool keysPage) {
        rules.setVisible(!keysPage);
        keys.setVisible(keysPage);
        toggle.setText(keysPage ? QCoreApplication::translate("Keys", "&Rules")
                                : QCoreApplication::translate("Keys", "&Keys"));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            show(false);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QFrame& rules;
    QFrame& keys;
    QPushButton& toggle;
};
} // namespace

void addKeysPage(QDialog& rulesWindow, QFrame& rulesPanel) {
    auto* keys = new QFrame(&rulesWindow);
    keys->setObjectName(QStringLiteral("KeysPanel"));
    keys->setFrameStyle(rulesPanel.frameStyle());
    keys->setLineWidth(rulesPanel.lineWidth());
    keys->setGeometry(rulesPanel.geometry());
    keys->setAccessibleName(QCoreApplication::translate("Keys", "Keys"));
    auto* heading = new QLabel(QCoreApplication::translate("Keys", "Keys"), keys);
    heading->move(keyColumn, firstLine);
    heading->adjustSize();
    const int doesX = doesColumnFor(QFontMetrics(keys->font()));
    // Half a line between the heading and the keys: every key fits on the page.
    int y = firstLine + lineStep + lineStep / 2;
    for (const GameKey& line : gameKeys) {
        if (line.does.empty()) {
            continue;
        }
        auto* key = new QLabel(shownKeys(line.listed), keys);
        key->move(keyColumn, y);
        key->adjustSize();
        const QString doesText = shownText("Keys", line.does);
        auto* does = new QLabel(doesText, keys);
        does->move(doesX, y);
        does->adjustSize();
        // Read out as one line: "D: Deal".
        does->setAccessibleName(
            QCoreApplication::translate("Keys", "%1: %2").arg(shownKeys(line.listed), doesText));
        y += lineStep;
    }

    auto* toggle = new QPushButton(QCoreApplication::translate("Keys", "&Keys"), &rulesWindow);
    toggle->setObjectName(QStringLiteral("KeysButton"));
    toggle->setGeometry(16, rulesWindow.height() - 44, 75, 29);
    toggle->setAutoDefault(false);
    auto* pages = new RulesFirst(rulesWindow, rulesPanel, *keys, *toggle);
    pages->show(false);
    QObject::connect(toggle, &QPushButton::clicked, pages,
                     [pages, keys] { pages->show(keys->isHidden()); });
}

int keysPageWidth(const QFontMetrics& metrics) {
    int widest = 0;
    for (const GameKey& line : gameKeys) {
        widest = std::max(widest, metrics.horizontalAdvance(shownText("Keys", line.does)));
    }
    return doesColumnFor(metrics) + widest + keyColumn;
}
