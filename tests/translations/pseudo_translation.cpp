// Writes the pseudo-language: every source text of a Qt Linguist file, its letters marked and
// the whole lengthened by 40 % and bracketed ("Deal" becomes "[Ďéàļ~~]"), so that a window shown
// in it tells at a glance which texts miss the translation and which labels are too small.
//   pseudo_translation <any .ts of the game> <pseudo .ts to write>
#include <QFile>
#include <QHash>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {
// Built once, on the first call, by pairing the two strings position by position. Both must
// therefore keep the same length and order, and each marked letter must fit in a single QChar, or
// the later pairs would shift.
const QHash<QChar, QChar>& marks() {
    static const QHash<QChar, QChar> table = [] {
        const QString plain =
            QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const QString marked =
            QStringLiteral("àƀçďéƒĝĥîĵķļɱñöþǫŕšţûṽŵẋýžÀƁÇĎÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ");
        QHash<QChar, QChar> pairs;
        for (qsizetype i = 0; i < plain.size(); ++i) {
            pairs.insert(plain[i], marked[i]);
        }
        return pairs;
    }();
    return table;
}

// Placeholders (%1, %n), the accelerator's letter after & and a file filter's pattern in
// parentheses stay as they are: the program reads them.
QString pseudo(const QString& source) {
    QString text;
    bool keep = false;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        // Copies the percent sign and the character after it together, the inner increment
        // stepping over the second, so "%n" does not get its n marked. A percent sign that ends
        // the text fails the bounds test and goes on as an ordinary character.
        if (c == QLatin1Char('%') && i + 1 < source.size()) {
            text += c;
            text += source[++i];
            continue;
        }
        if (c == QLatin1Char('&') || c == QLatin1Char('*')) {
            keep = true;
            text += c;
            continue;
        }
        // A character without a pair, such as a digit, space or full stop, comes back as itself.
        text += keep ? c : marks().value(c, c);
        // After an ampersand the run stays plain up to the first character that is neither letter
        // nor digit: "&Deal now" keeps "Deal" and marks only "now".
        keep = keep && c.isLetterOrNumber();
    }
    // Rounds 40 % up, and the two brackets count towards it: 20 characters give 8, so 6 tildes and
    // a total of 28. Four characters give 2, leaving 0, and the minimum of one tilde applies.
    const qsizetype padding = (source.size() * 4 + 9) / 10;
    return QLatin1Char('[') + text +
           QString(std::max<qsizetype>(padding - 2, 1), QLatin1Char('~')) + QLatin1Char(']');
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pseudo_translation <source .ts> <pseudo .ts>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    // The input is opened first: if that fails, the output is never opened and so not truncated.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pseudo_translation: cannot open the files\n");
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    // The root is written here because the input's own TS element matches no branch of the loop,
    // so its attributes are not carried over.
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    // Both outlive a pass of the loop: they are filled at the message and its source, and used
    // when the translation element arrives after them.
    QString source;
    bool numerus = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("context")) {
                writer.writeStartElement(QStringLiteral("context"));
            } else if (name == QLatin1String("name")) {
                // Reading the text also consumes the closing tag, so the end branch below has only
                // context and message to close.
                writer.writeTextElement(QStringLiteral("name"), reader.readElementText());
            } else if (name == QLatin1String("message")) {
                numerus =
                    reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                writer.writeStartElement(QStringLiteral("message"));
                if (numerus) {
                    writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
                }
            } else if (name == QLatin1String("source")) {
                source = reader.readElementText();
                writer.writeTextElement(QStringLiteral("source"), source);
            } else if (name == QLatin1String("comment")) {
                writer.writeTextElement(QStringLiteral("comment"), reader.readElementText());
            } else if (name == QLatin1String("translation")) {
                // Drops the old translation with its attributes and any plural forms inside it.
                reader.skipCurrentElement();
                writer.writeStartElement(QStringLiteral("translation"));
                if (numerus) {
                    // English has two forms: one and many.
                    writer.writeTextElement(QStringLiteral("numerusform"), pseudo(source));
                    writer.writeTextElement(QStringLiteral("numerusform"), pseudo(source));
                } else {
                    writer.writeCharacters(pseudo(source));
                }
                writer.writeEndElement();
            }
        } else if (reader.isEndElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("context") || name == QLatin1String("message")) {
                writer.writeEndElement();
            }
        }
    }
    // Also closes the root element, which the loop leaves open.
    writer.writeEndDocument();
    // The loop ends on malformed XML as well as at the end of the input; only this check tells
    // them apart.
    if (reader.hasError()) {
        std::fprintf(stderr, "pseudo_translation: %s\n", qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
