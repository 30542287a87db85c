#include "ui/rules/rules_window.h"

#include "core/game_version.h"
#include "ui/rules/rules_keys_page.h"
#include "ui/rules/rules_text_line.h"
#include "ui/table/game_fonts.h"
#include "ui/widgets/game_look.h"
#include "ui/widgets/latin1_text.h"

#include <QCoreApplication>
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
};

// The same rules for a translator, in whole sentences: a translated window shows them as
// paragraphs that wrap at its width, since a translation seldom breaks where the English lines
// do.
constexpr const char* rulesParagraphs[] = {
    QT_TRANSLATE_NOOP("Rules",
                      "First, each player is dealt two cards face down, followed by the first "
                      "round of betting. Three community cards are then dealt face up, and the "
                      "second round of betting occurs. Then a fourth community card is dealt face "
                      "up followed by another round of betting. Finally, the fifth community card "
                      "is dealt face up and the final round of betting ensues. All players still "
                      "in the game reveal their cards. The best hand formed from the two player's "
                      "cards and the five community cards wins the pot."),
    QT_TRANSLATE_NOOP("Rules",
                      "In the first and second rounds all bets are small while in rounds three "
                      "and four, they are big."),
    QT_TRANSLATE_NOOP("Rules", "Check - a player stays in the game without betting"),
    QT_TRANSLATE_NOOP("Rules", "Fold - withdraw from the current deal"),
    QT_TRANSLATE_NOOP("Rules", "Call - match the bet made by another player."),
    QT_TRANSLATE_NOOP("Rules", "Pot - The money at stake in a deal;"),
};
// The lines of the form's labels 13 to 16 as the paragraphs above hold them.
constexpr int firstTermParagraph = 2;
constexpr int termLabels[] = {13, 14, 15, 16};

const char* const rights = QT_TRANSLATE_NOOP("Rules", "Copyright (c) the Quillane developers");

QString rulesText(const char* source) {
    return QCoreApplication::translate("Rules", source);
}

// The player's language has its own rules text: the window shows it in paragraphs.
bool rulesTranslated() {
    return rulesText(rulesParagraphs[0]) != QLatin1String(rulesParagraphs[0]);
}

// A line further below the one before than a line's height starts a paragraph.
constexpr int lineHeight = 16;

const QColor light3d(0xE3, 0xE3, 0xE3);
const QColor navy(0x00, 0x00, 0x80);

void setColours(QWidget* widget, const QColor& background, const QColor& text) {
    // The ground with the text colours that read on it, on a dark desktop too.
    QPalette palette = gameLook(background);
    palette.setColor(QPalette::Active, QPalette::WindowText, text);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, text);
    widget->setPalette(palette);
}
} // namespace

RulesWindow::RulesWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QCoreApplication::translate("Rules", "Quillane rules"));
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

    // A screen reader reads the text by paragraphs, as the window shows them, one Tab stop
    // each; the version and the rights notice are one, then comes the address, a link, then OK.
    const int contactTop = rulesTranslated() ? addParagraphs(*panel) : addLines(*panel);
    auto* version = new RulesTextLine(QStringLiteral("Quillane ") + latin1(gameVersion),
                                      RulesTextLine::Part::paragraph, panel);
    version->setObjectName(QStringLiteral("Label17"));
    version->move(96, contactTop - 32);
    version->adjustSize();
    auto* notice = new RulesTextLine(rulesText(rights), RulesTextLine::Part::continued, panel);
    notice->setObjectName(QStringLiteral("Label18"));
    notice->move(24, contactTop - 16);
    notice->adjustSize();
    version->setAccessibleName(version->text() + QStringLiteral(". ") + notice->text());
    addStop(version);
    contact = new RulesTextLine(latin1(contactAddress), RulesTextLine::Part::link, panel);
    contact->setObjectName(QStringLiteral("Label1"));
    contact->move(88, contactTop);
    contact->adjustSize();
    setColours(contact, light3d, navy);
    contact->setCursor(Qt::PointingHandCursor);
    contact->installEventFilter(this);
    // Return or Space writes to the address, as a click does.
    contact->setAccessibleName(latin1(contactAddress));
    contact->setAccessibleDescription(
        QCoreApplication::translate("Rules", "Writes a mail to the address"));
    addStop(contact);

    auto* ok = new QPushButton(QCoreApplication::translate("Rules", "OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    // Where the form puts it, moved by half of what a translated window grew.
    ok->setGeometry(119 + (width() - 321) / 2, height() - 44, 75, 29);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(contact, ok);
    addKeysPage(*this, *panel);
}

void RulesWindow::addStop(QWidget* stop) {
    stop->setFocusPolicy(Qt::TabFocus);
    if (lastStop != nullptr) {
        setTabOrder(lastStop, stop);
    } else {
        firstStop = stop;
    }
    lastStop = stop;
}

int RulesWindow::addLines(QFrame& panel) {
    // The first line of a paragraph stands for it and is named with it; the others go on it.
    RulesTextLine* paragraph = nullptr;
    QString paragraphText;
    int previousY = -lineHeight;
    const auto closeParagraph = [&] {
        if (paragraph != nullptr) {
            paragraph->setAccessibleName(paragraphText.trimmed());
        }
    };
    for (const RulesLine& line : rulesLines) {
        const bool starts = line.y - previousY > lineHeight;
        auto* label = new RulesTextLine(
            QString::fromLatin1(line.text),
            starts ? RulesTextLine::Part::paragraph : RulesTextLine::Part::continued, &panel);
        label->setObjectName(QStringLiteral("Label") + QString::number(line.label));
        label->move(line.x, line.y);
        label->adjustSize();
        if (starts) {
            closeParagraph();
            paragraph = label;
            paragraphText.clear();
            addStop(label);
        }
        paragraphText += label->text().trimmed() + QStringLiteral(" ");
        previousY = line.y;
    }
    closeParagraph();
    return 360;
}

// A translated text: each paragraph wraps at the panel's width, which grows with the longest key
// line of the Keys page, and the window grows to hold them all. A paragraph is one label, which
// a screen reader reads as one; they take no focus, which would leave a wrapped label too low
// for its text.
int RulesWindow::addParagraphs(QFrame& panel) {
    constexpr int left = 24;
    const int width = std::max(panel.width(), keysPageWidth(fontMetrics()));
    int y = 16;
    for (std::size_t i = 0; i < std::size(rulesParagraphs); ++i) {
        auto* label = new QLabel(rulesText(rulesParagraphs[i]), &panel);
        const bool term = i >= firstTermParagraph;
        label->setObjectName(term
                                 ? QStringLiteral("Label%1").arg(termLabels[i - firstTermParagraph])
                                 : QStringLiteral("RulesParagraph%1").arg(i + 1));
        label->setWordWrap(true);
        label->setGeometry(left, y, width - 2 * left, label->heightForWidth(width - 2 * left));
        // A blank line between the groups of the English text: the deal, the bets, the words.
        y += label->height() + (i + 1 == firstTermParagraph || i == 0 ? 8 : 0);
    }
    const int contactTop = y + 40;
    panel.resize(width, std::max(panel.height(), contactTop + 25));
    setFixedSize(width + 32, panel.height() + 63);
    return contactTop;
}

void RulesWindow::writeToAuthor() {
    // The address is the game's own constant; the result of the request is not examined.
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + latin1(contactAddress)));
}

void RulesWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // It opens on the first paragraph; Return still presses OK, the default button.
    firstStop->setFocus(Qt::OtherFocusReason);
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
