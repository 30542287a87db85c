#pragma once

#include "core/recording_view.h"

#include <QMessageBox>
#include <QObject>
#include <vector>

// Answers the message boxes the game opens, as the player does: each box is noted as it appears,
// with its text and title, and its button is pressed once the box waits for it. Listens to the
// whole application, so that it hears also the boxes of the window's construction.
class BoxAnswerer : public QObject {
public:
    BoxAnswerer();
    ~BoxAnswerer() override;

    // The answer to a question; a box without it is answered OK.
    QMessageBox::StandardButton answer = QMessageBox::Yes;

    // The boxes seen; the caption is empty where a box shows the title of the window it belongs
    // to, having none of its own.
    std::vector<RecordingView::Message> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
