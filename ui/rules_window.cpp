/*
 * Builds the modal rules window at a fixed size: a sunken panel holds labels placed from a table,
 * then the contact address, with an OK button below. The window filters the address label's
 * events, and a left click released on it goes through gotome to the desktop as a mailto link.
 * Positions are in pixels, so the font has to be set before the labels are measured.
 */
#include "ui/rules_window.h"

#include "ui/game_fonts.h"
#include "ui/rules_keys_page.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace {
// One label of the panel: its object name, its top left corner and its text in Latin-1. The corner
// counts from the panel, not from the window.
struct RulesLine {
    const char* name;
    int x;
    int y;
    const char* text;
};

// Inside the sunken panel, top to bottom; the gaps after 176, 216 and 296 separate the groups.
constexpr RulesLine rulesLines[] = {
    {"Label2", 24, 16, "First, each player is dealt two cards face down,"},
    {"Label3", 24, 32, "followed by the first round of betting."},
    {"Label4", 24, 48, "Three community cards are then dealt face up,"},
    {"Label5", 24, 64, "and the second round of betting occurs."},
    {"Label6", 24, 80, "Then a fourth community card is dealt face up"},
    {"Label7", 24, 96, "followed by another round of betting."},
    {"Label8", 24, 112, "Finally, the fifth community card is dealt face up"},
    {"Label9", 24, 128, "and the final round of betting ensues. "},
    {"Label10", 24, 144, "All players still in the game reveal their cards."},
    {"Label11", 24, 160, "The best hand formed from the two player's cards"},
    {"Label12", 24, 176, "and the five community cards wins the pot "},
    {"Label19", 24, 200, "In the first and second rounds all bets are small"},
    {"Label20", 24, 216, "while in rounds three and four, they are big"},
    {"Label13", 24, 248, "Check - a player stays in the game without betting"},
    {"Label14", 24, 264, "Fold - withdraw from the current deal"},
    {"Label15", 24, 280, "Call - match the bet made by another player."},
    {"Label16", 24, 296, "Pot - The money at stake in a deal;"},
    {"Label17", 96, 328, "Quillane 2.3"},
    {"Label18", 24, 344, "Copyright (c) the Quillane developers"},
};

const QColor light3d(0xE3, 0xE3, 0xE3);
const QColor navy(0x00, 0x00, 0x80);

// Starts from the widget's present palette, so that the roles not named here keep their colours.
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
    // Set before any label exists: the children inherit this font, and adjustSize measures their
    // text with it.
    setFont(tableFont());
    setFixedSize(321, 448);
    setColours(this, light3d, Qt::black);
    setAutoFillBackground(true);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setMidLineWidth(0);
    // Leaves the same margin on both sides: 16 + 289 + 16 is the window's 321.
    panel->setGeometry(16, 8, 289, 385);

    for (const RulesLine& line : rulesLines) {
        auto* label = new QLabel(QString::fromLatin1(line.text), panel);
        label->setObjectName(QString::fromLatin1(line.name));
        // With the panel at 16, 8, the first line at 24, 16 stands at 40, 24 in the window,
        // leaving aside the label's own margins.
        label->move(line.x, line.y);
        label->adjustSize();
    }
    contact = new QLabel(QLatin1String(contactAddress), panel);
    contact->setObjectName(QStringLiteral("Label1"));
    // One step of 16 below the last line of the table, which is at 344.
    contact->move(88, 360);
    contact->adjustSize();
    setColours(contact, light3d, navy);
    contact->setCursor(Qt::PointingHandCursor);
    // Comes after contact is assigned, since eventFilter compares the watched object with it.
    contact->installEventFilter(this);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    // The panel ends at 8 + 385 = 393, so the button starts 11 pixels below it and ends at 433 of
    // 448.
    ok->setGeometry(119, 404, 75, 29);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Comes last, when the window and the panel have their final size and frame.
    addKeysPage(*this, *panel);
}

void RulesWindow::gotome() {
    // The address is the game's own constant; the result of the request is not examined.
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + QLatin1String(contactAddress)));
}

bool RulesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == contact && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        gotome();
        // The release is used up here and does not reach the label; other events go on to QDialog.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
