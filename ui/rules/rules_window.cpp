#include "ui/rules/rules_window.h"

#include "core/game_version.h"
#include "ui/rules/rules_keys_page.h"
#include "ui/rules/rules_text_line.h"
#include "ui/table/game_fonts.h"
#include "ui/widgets/latin1_text.h"

#include <QDesktopServices>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace {
struct RulesLine {
    int label; // the form names the line's label Label<label>
    int x;
    int y;
    const char* text;
};

// Inside the sunken panel, top to bottom; the gaps after 176, 216 and 296 separate the groups.
constexpr RulesLine rulesLines[] = {
    {2, 24, 16, "First, each player is dealt two cards face down,"},
    {3, 24, 32, "followed by the first round of betting."},
    {4, 24, 48, "Three community cards are then dealt face up,"},
    {5, 24, 64, "and the second round of betting occurs."},
    {6, 24, 80, "Then a fourth community card is dealt face up"},
    {7, 24, 96, "followed by another round of betting."},
    {8, 24, 112, "Finally, the fifth community card is dealt face up"},
    {9, 24, 128, "and the final round of betting ensues. "},
    {10, 24, 144, "All players still in the game reveal their cards."},
    {11, 24, 160, "The best hand formed from the two player's cards"},
    {12, 24, 176, "and the five community cards wins the pot "},
    {19, 24, 200, "In the first and second rounds all bets are small"},
    {20, 24, 216, "while in rounds three and four, they are big"},
    {13, 24, 248, "Check - a player stays in the game without betting"},
    {14, 24, 264, "Fold - withdraw from the current deal"},
    {15, 24, 280, "Call - match the bet made by another player."},
    {16, 24, 296, "Pot - The money at stake in a deal;"},
    {17, 96, 328, nullptr}, // the name and version of the game
    {18, 24, 344, "Copyright (c) the Quillane developers"},
};

const QColor light3d(0xE3, 0xE3, 0xE3);
const QColor navy(0x00, 0x00, 0x80);

// A line further below the one before than a line's height starts a paragraph.
constexpr int lineHeight = 16;

void setColours(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}
} // namespace

RulesWindow::RulesWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Quillane rules"));
    setModal(true);
    setFont(tableFont());
    setFixedSize(321, 448);
    setColours(this, light3d, Qt::black);
    setAutoFillBackground(true);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setMidLineWidth(0);
    panel->setGeometry(16, 8, 289, 385);

    // A screen reader reads the text by paragraphs, as the gaps show them, one Tab stop each.
    RulesTextLine* paragraph = nullptr;
    QString paragraphText;
    QWidget* previousStop = nullptr;
    int previousY = -lineHeight;
    const auto closeParagraph = [&] {
        if (paragraph != nullptr) {
            paragraph->setAccessibleName(paragraphText.trimmed());
        }
    };
    for (const RulesLine& line : rulesLines) {
        const QString text = line.text != nullptr
                                 ? QString::fromLatin1(line.text)
                                 : QStringLiteral("Quillane ") + latin1(gameVersion);
        const bool starts = line.y - previousY > lineHeight;
        auto* label = new RulesTextLine(
            text, starts ? RulesTextLine::Part::paragraph : RulesTextLine::Part::continued, panel);
        label->setObjectName(QStringLiteral("Label") + QString::number(line.label));
        label->move(line.x, line.y);
        label->adjustSize();
        if (starts) {
            closeParagraph();
            paragraph = label;
            paragraphText.clear();
            label->setFocusPolicy(Qt::TabFocus);
            if (previousStop != nullptr) {
                setTabOrder(previousStop, label);
            }
            previousStop = label;
        }
        // The version line is a sentence of its own.
        paragraphText +=
            text.trimmed() + (line.text == nullptr ? QStringLiteral(". ") : QStringLiteral(" "));
        previousY = line.y;
    }
    closeParagraph();
    contact = new RulesTextLine(latin1(contactAddress), RulesTextLine::Part::link, panel);
    contact->setObjectName(QStringLiteral("Label1"));
    contact->move(88, 360);
    contact->adjustSize();
    setColours(contact, light3d, navy);
    contact->setCursor(Qt::PointingHandCursor);
    contact->installEventFilter(this);
    // In the Tab order after the text: Return or Space writes to the address, as a click does.
    contact->setFocusPolicy(Qt::TabFocus);
    contact->setAccessibleName(latin1(contactAddress));
    contact->setAccessibleDescription(QStringLiteral("Writes a mail to the address"));
    setTabOrder(previousStop, contact);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(119, 404, 75, 29);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(contact, ok);
    addKeysPage(*this, *panel);
    // It opens on the first paragraph; Return still presses OK, the default button.
    firstParagraph = findChild<QLabel*>(QStringLiteral("Label2"));
}

void RulesWindow::writeToAuthor() {
    // The address is the game's own constant; the result of the request is not examined.
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + latin1(contactAddress)));
}

void RulesWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    firstParagraph->setFocus(Qt::OtherFocusReason);
}

bool RulesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == contact && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        writeToAuthor();
        return true;
    }
    if (watched == contact && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            writeToAuthor();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
