#pragma once

// Which figures of a window read unlike the others: every amount of a page is written one
// way (its digits grouped, the minus sign "−", its currency beside it), so that a figure
// written otherwise stands out as a fault a user notices at once. Shared by its own test and
// the driven program's "fit" step.
//
// Judged are the Text items and the text inputs not being typed in (a field being typed in
// shows what the user types, as typed):
// - an amount with four digits or more before its decimals and no grouping ("412000,00");
// - an amount whose minus sign is the hyphen ("-1234,56") where the page writes "−";
// - a text, not a field, that shows an amount without its currency while another text of
//   the page shows one with it ("Solde banque : 12 527 100,00"): a field holds a figure to
//   type over, a line reads as money;
// - a count with a one-letter unit ("240 m"), which no language reads as months;
// - a date followed by a colon ("15/11/2026: 412 000,00 €"), a second label inside a line
//   that already has one.

#include <QtCore/qregularexpression.h>
#include <QtCore/qstringlist.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include "text_fit.hpp"

namespace quillmoor::app::testing {

// The marks of a regional format: its decimal mark and its own group separator (grouping by
// a space, U+00A0 or U+202F is read in every format).
struct FigureMarks {
    QChar decimal = QLatin1Char(',');
    QChar group = QChar(0x202F);
};

// One amount found in a text: its sign, its whole digits as written, and whether a currency
// stands beside it.
struct FoundAmount {
    QString sign;
    QString whole;
    bool has_currency = false;
    QString written;
};

inline QString escaped(QChar mark) { return QRegularExpression::escape(QString(mark)); }

// The amounts of `text`: digits, possibly grouped, then the decimal mark and two digits, with
// the sign and the currency around them as the regional formats place them ("−1 234,56 €",
// "−€1,234.56", "CHF 1,234.56"); a share ("3,60 %") is no amount.
inline std::vector<FoundAmount> amounts_in(const QString& text, const FigureMarks& marks) {
    const QString groups = QStringLiteral("[ \u00A0\u202F") + escaped(marks.group) + QStringLiteral("]");
    const QString currency = QStringLiteral("(?:\\p{Sc}|[A-Z]{3}(?![A-Za-z]))");
    const QRegularExpression amount(
        QStringLiteral("(?<![\\p{L}\\p{N}])([-\u2212+]?)(%1[ "
                       "\u00A0\u202F]?)?([0-9]+(?:%2[0-9]{3})*)%3([0-9]{2})(?![0-9])(?![ \u00A0\u202F]?%)"
                       "([ \u00A0\u202F]?%1)?")
            .arg(currency, groups, escaped(marks.decimal)));
    std::vector<FoundAmount> found;
    for (auto match = amount.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        found.push_back(FoundAmount{.sign = m.captured(1),
                                    .whole = m.captured(3),
                                    .has_currency = m.hasCaptured(2) || m.hasCaptured(5),
                                    .written = m.captured(0).trimmed()});
    }
    return found;
}

// What is wrong with the figures of one text, each as a short reason. `money_elsewhere`
// says that the page writes some amount with its currency; `field` that the text is a field's.
inline QStringList figure_faults(const QString& text, const FigureMarks& marks, bool money_elsewhere, bool field) {
    QStringList faults;
    for (const FoundAmount& amount : amounts_in(text, marks)) {
        if (amount.whole.size() >= 4 && amount.whole.front().isDigit() &&
            std::ranges::all_of(amount.whole, [](QChar c) { return c.isDigit(); })) {
            faults << QStringLiteral("ungrouped amount ") + amount.written;
        }
        if (amount.sign == QLatin1String("-")) faults << QStringLiteral("hyphen for a minus in ") + amount.written;
        if (!field && money_elsewhere && !amount.has_currency) {
            faults << QStringLiteral("amount without its currency ") + amount.written;
        }
    }
    // The letter ends the figure's part of the line: "240 m · …", not "0 a vigilar".
    static const QRegularExpression one_letter_unit(
        QStringLiteral("(?<![\\p{L}\\p{N}])[0-9]+ [a-z](?=$|[ \u00A0]?[·,;)\n])"));
    if (const auto m = one_letter_unit.match(text); m.hasMatch()) {
        faults << QStringLiteral("a one-letter unit in ") + m.captured(0);
    }
    static const QRegularExpression dated_label(
        QStringLiteral("(?<![0-9])[0-9]{1,4}[/.\\-][0-9]{1,2}[/.\\-][0-9]{1,4}[ \u00A0\u202F]?:"));
    if (const auto m = dated_label.match(text); m.hasMatch()) {
        faults << QStringLiteral("a date as a label in ") + m.captured(0);
    }
    return faults;
}

// Whether `item` draws the placeholder of the field it lies in: an example of what to type,
// not a figure of the page.
inline bool is_placeholder(const QQuickItem& item, const QString& text) {
    for (const QQuickItem* at = item.parentItem(); at != nullptr; at = at->parentItem()) {
        const QVariant placeholder = at->property("placeholderText");
        if (placeholder.isValid()) return placeholder.toString() == text;
    }
    return false;
}

// The figures of `window` unlike its page: "path "text": reason".
inline QStringList figures_unlike_their_page(QQuickWindow& window, const FigureMarks& marks) {
    struct Shown {
        QQuickItem* item;
        QString text;
        bool field;
    };
    std::vector<Shown> shown;
    bool money_anywhere = false;
    for_each_shown_item(window.contentItem(), [&](QQuickItem& item) {
        const bool field = item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
        if (!field && !item.inherits("QQuickText")) return;
        // What the user is typing is theirs until the field is left.
        if (field && item.hasActiveFocus()) return;
        const QString text = item.property("text").toString();
        if (text.trimmed().isEmpty() || (!field && is_placeholder(item, text))) return;
        shown.push_back(Shown{&item, text, field});
        if (!field) {
            for (const FoundAmount& amount : amounts_in(text, marks)) money_anywhere |= amount.has_currency;
        }
    });
    QStringList found;
    for (const Shown& each : shown) {
        for (const QString& fault : figure_faults(each.text, marks, money_anywhere, each.field)) {
            found << QStringLiteral("%1 \"%2\": %3").arg(item_path(*each.item), each.text, fault);
        }
    }
    return found;
}

}  // namespace quillmoor::app::testing
