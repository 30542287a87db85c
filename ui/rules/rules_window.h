#pragma once

#include <QDialog>

class QLabel;

// The rules window AboutBox: the game in a few lines, the version, a rights notice and the
// contact address, which opens a new mail to it when clicked. Modal; OK closes it.
class RulesWindow : public QDialog {
public:
    explicit RulesWindow(QWidget* parent = nullptr);

    // The click on the contact address: asks the desktop to open a new mail to it.
    static void writeToAuthor();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* contact = nullptr;
    QLabel* firstParagraph = nullptr;
};
