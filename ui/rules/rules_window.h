#pragma once

#include <QDialog>

class QFrame;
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
    // The rules as the form lays them out, line by line, or in the player's language, paragraph
    // by paragraph; each returns where the contact address goes.
    int addLines(QFrame& panel);
    int addParagraphs(QFrame& panel);
    // The next stop of Tab.
    void addStop(QWidget* stop);

    QLabel* contact = nullptr;
    QWidget* firstStop = nullptr;
    QWidget* lastStop = nullptr;
};
