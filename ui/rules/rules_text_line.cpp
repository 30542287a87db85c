/*
 * Gives a RulesTextLine its role and name for a screen reader. Constructing a line installs one
 * factory with QAccessible; when an interface for a line is wanted, the factory turns the line's
 * part into a role and returns a LineInterface, which answers for its state and texts.
 */
#include "ui/rules/rules_text_line.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {
class LineInterface : public QAccessibleWidget {
public:
    LineInterface(RulesTextLine* line, QAccessible::Role role)
        : QAccessibleWidget(line, role), line(line) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Text to read, not a field that refuses typing.
        state.readOnly = false;
        return state;
    }
    // A line that goes on a paragraph has no words of its own: the paragraph's first line says
    // them.
    QString text(QAccessible::Text kind) const override {
        // Empty for every kind of text, not just the name.
        if (line->part() == RulesTextLine::Part::continued) {
            return {};
        }
        const QString own = QAccessibleWidget::text(kind);
        // A name set with setAccessibleName wins; the label's text stands in when there is none.
        return kind == QAccessible::Name && own.isEmpty() ? line->text() : own;
    }

private:
    RulesTextLine* line;
};

QAccessibleInterface* lineInterface(const QString& key, QObject* object) {
    // Null leaves the object to Qt's other factories; the matching key is what permits the cast
    // below.
    if (key != QLatin1String("RulesTextLine") || object == nullptr) {
        return nullptr;
    }
    auto* line = static_cast<RulesTextLine*>(object);
    const QAccessible::Role role =
        line->part() == RulesTextLine::Part::link
            ? QAccessible::Link
            : (line->part() == RulesTextLine::Part::paragraph ? QAccessible::Paragraph
                                                              : QAccessible::StaticText);
    return new LineInterface(line, role);
}
} // namespace

RulesTextLine::RulesTextLine(const QString& text, Part part, QWidget* parent)
    : QLabel(parent), kind(part) {
    installRoles();
    setText(text);
}

void RulesTextLine::installRoles() {
    // The static's initialiser runs on the first call only, so many lines still register one
    // factory.
    static const bool installed = [] {
        QAccessible::installFactory(lineInterface);
        return true;
    }();
    (void)installed;
}
