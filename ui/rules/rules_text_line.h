#pragma once

#include <QLabel>

// A line of the rules window's text as a screen reader finds it: the first line of a paragraph
// stands for the whole paragraph, which it is named with and read as when it has the focus; the
// other lines of the paragraph are left out, so that the reader does not read them again on
// their own; the contact address is a link.
class RulesTextLine : public QLabel {
    Q_OBJECT
public:
    enum class Part { paragraph, continued, link };

    RulesTextLine(const QString& text, Part part, QWidget* parent);
    Part part() const { return kind; }

    // The accessible roles of the lines, installed once.
    static void installRoles();

private:
    Part kind;
};
