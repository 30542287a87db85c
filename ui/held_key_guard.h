#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

class QDialog;

// A dialog that opens in the middle of a chain of keys (a match-end box after a held Check, a
// confirmation after Return in a field) is not answered by a key that was already down when it
// appeared, nor by that key's auto-repeat: the player must let go and press again. Watches the
// keys of the whole application.
class HeldKeyGuard : public QObject {
public:
    explicit HeldKeyGuard(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The dialog the watched object belongs to, when a modal dialog is being guarded.
    bool insideGuardedDialog(QObject* watched) const;

    QSet<int> keysDown;
    QPointer<QDialog> guarded;
    QSet<int> heldWhenShown;
};
