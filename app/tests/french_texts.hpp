#pragma once

// Which texts of a window are still French in another language: a shown text that equals or
// contains, as whole words, a French text that the language's catalogue, the backend
// message table or a table a controller composes lines from translates otherwise. The texts the household's user typed
// (French on purpose) are named by the caller and taken out before the search. Also how a text breaks the way its
// language writes (written_wrongly). Shared by the catalogue tests and the driven program's "fit" step.

#include <QtCore/qbytearray.h>
#include <QtCore/qdiriterator.h>
#include <QtCore/qfile.h>
#include <QtCore/qhash.h>
#include <QtCore/qregularexpression.h>
#include <QtCore/qset.h>
#include <QtCore/qstringlist.h>
#include <QtCore/qxmlstream.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "backend_messages.hpp"
#include "text_fit.hpp"

namespace quillmoor::app::testing {

// One entry of a translation catalogue (.ts).
struct CatalogueEntry {
    QString context;
    QString source;
    QString comment;  // the text's disambiguation, when it has one
    QString translation;
    bool finished = false;
};

// The entries of the catalogue at `path`; empty when it cannot be read.
inline std::vector<CatalogueEntry> read_catalogue(const QString& path) {
    std::vector<CatalogueEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return entries;
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueEntry entry;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) entries.push_back(entry);
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = CatalogueEntry{};
            entry.context = context;
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            entry.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entry.finished = type.isEmpty() && !entry.translation.isEmpty();
        }
    }
    return entries;
}

// A (French, translated) pair of texts.
using TranslatedText = std::pair<QString, QString>;

namespace composed_detail {

// Skips blanks and line comments from `at`.
inline qsizetype skip_blanks(const QString& code, qsizetype at) {
    while (at < code.size()) {
        if (code.at(at).isSpace()) {
            ++at;
        } else if (code.mid(at, 2) == QLatin1String("//")) {
            while (at < code.size() && code.at(at) != QLatin1Char('\n')) ++at;
        } else {
            break;
        }
    }
    return at;
}

// The string literals that follow one another from `at` (joined, as the compiler joins them),
// with `at` moved past them; nothing when no literal starts there.
inline std::optional<QString> literals(const QString& code, qsizetype& at) {
    QString text;
    bool any = false;
    for (qsizetype i = skip_blanks(code, at); i < code.size() && code.at(i) == QLatin1Char('"');
         i = skip_blanks(code, i)) {
        any = true;
        // Bytes written as "\xC3\xA9" make one UTF-8 letter, read once the bytes end.
        QByteArray bytes;
        const auto flush = [&] {
            text.append(QString::fromUtf8(bytes));
            bytes.clear();
        };
        for (++i; i < code.size() && code.at(i) != QLatin1Char('"'); ++i) {
            if (code.at(i) != QLatin1Char('\\') || i + 1 >= code.size()) {
                flush();
                text.append(code.at(i));
                continue;
            }
            const QChar escaped = code.at(++i);
            if (escaped == QLatin1Char('x')) {
                bytes.append(static_cast<char>(code.mid(i + 1, 2).toUInt(nullptr, 16)));
                i += 2;
                continue;
            }
            flush();
            if (escaped == QLatin1Char('n')) {
                text.append(QLatin1Char('\n'));
            } else if (escaped == QLatin1Char('t')) {
                text.append(QLatin1Char('\t'));
            } else if (escaped == QLatin1Char('u') || escaped == QLatin1Char('U')) {
                const qsizetype digits = escaped == QLatin1Char('u') ? 4 : 8;
                const char32_t point = code.mid(i + 1, digits).toUInt(nullptr, 16);
                text.append(QString::fromUcs4(&point, 1));
                i += digits;
            } else {
                text.append(escaped);
            }
        }
        flush();
        at = ++i;
    }
    if (!any) return std::nullopt;
    return text;
}

// The text of one literal from `at`, or the texts of a list of them in braces
// ({"Janvier", "Février", …}), with `at` moved past it; nothing when neither starts there.
inline QStringList literal_list(const QString& code, qsizetype& at) {
    qsizetype i = skip_blanks(code, at);
    if (i >= code.size() || code.at(i) != QLatin1Char('{')) {
        const auto one = literals(code, at);
        return one ? QStringList{*one} : QStringList{};
    }
    QStringList texts;
    for (++i;; ++i) {
        const auto one = literals(code, i);
        if (!one) return {};
        texts.append(*one);
        i = skip_blanks(code, i);
        if (i < code.size() && code.at(i) == QLatin1Char('}')) break;
        if (i >= code.size() || code.at(i) != QLatin1Char(',')) return {};
    }
    at = i + 1;
    return texts;
}

}  // namespace composed_detail

// A text in the five languages, by the stored order of the languages (fr, en, es, pt, de); a
// language whose text is not known is empty.
using FiveLanguageText = std::array<QString, 5>;

// The index of `language` in a FiveLanguageText.
inline std::size_t text_index(DataLanguage language) {
    return static_cast<std::size_t>(domain::language_index(language));
}

// The texts the controllers compose from the tables written in the C++ sources under `folder`,
// `{.fr = "…", .en = "…", .es = "…", .pt = "…", .de = "…"}` or with a list of texts in each
// language (the month names, `.fr = {"Janvier", …}`), each in its five languages: the lines
// neither the catalogue nor the message table holds, with their placeholders. Every such
// table of the sources is listed, so a table added later is known without a new row.
inline std::vector<FiveLanguageText> composed_tables(const QString& folder) {
    std::vector<FiveLanguageText> texts;
    static const std::array<QString, 5> fields{QStringLiteral(".fr"), QStringLiteral(".en"), QStringLiteral(".es"),
                                               QStringLiteral(".pt"), QStringLiteral(".de")};
    QDirIterator files(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.hpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString code = QString::fromUtf8(file.readAll());
        for (qsizetype start = code.indexOf(fields[0]); start >= 0; start = code.indexOf(fields[0], start + 1)) {
            std::array<QStringList, 5> values;
            qsizetype at = start;
            bool whole = true;
            for (std::size_t field = 0; field < fields.size() && whole; ++field) {
                at = composed_detail::skip_blanks(code, at);
                if (field > 0) {
                    whole = at < code.size() && code.at(at) == QLatin1Char(',');
                    at = composed_detail::skip_blanks(code, at + 1);
                }
                whole = whole && code.mid(at, 3) == fields[field];
                at = composed_detail::skip_blanks(code, at + 3);
                whole = whole && at < code.size() && code.at(at) == QLatin1Char('=');
                ++at;
                if (whole) values[field] = composed_detail::literal_list(code, at);
                whole = whole && !values[field].isEmpty() && values[field].size() == values[0].size();
            }
            for (qsizetype i = 0; whole && i < values[0].size(); ++i) {
                texts.push_back({values[0].at(i), values[1].at(i), values[2].at(i), values[3].at(i), values[4].at(i)});
            }
        }
    }
    return texts;
}

// The same as (French, `slot`'s text) pairs.
inline std::vector<TranslatedText> composed_texts(const QString& folder, UiLanguageSlot slot) {
    std::vector<TranslatedText> texts;
    for (const FiveLanguageText& text : composed_tables(folder)) {
        texts.emplace_back(text[0], text[text_index(slot_language(slot))]);
    }
    return texts;
}

// The built-in categories' names, from their table in `file` (one literal a line of names,
// "key;French;English;Spanish;Portuguese;German"), each in its five languages: the names a
// screen shows for them, which the search must tell from another language.
inline std::vector<FiveLanguageText> built_in_tables(const QString& file) {
    std::vector<FiveLanguageText> names;
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) return names;
    const QString code = QString::fromUtf8(source.readAll());
    const qsizetype table = code.indexOf(QLatin1String("translations[] = {"));
    if (table < 0) return names;
    qsizetype at = code.indexOf(QLatin1Char('{'), table) + 1;
    while (const auto line = composed_detail::literals(code, at)) {
        const QStringList fields = line->split(QLatin1Char(';'));
        if (fields.size() == 6) names.push_back({fields[1], fields[2], fields[3], fields[4], fields[5]});
        at = composed_detail::skip_blanks(code, at);
        if (at >= code.size() || code.at(at) != QLatin1Char(',')) break;
        ++at;
    }
    return names;
}

// The same as (French, `slot`'s name) pairs.
inline std::vector<TranslatedText> built_in_names(const QString& file, UiLanguageSlot slot) {
    std::vector<TranslatedText> names;
    for (const FiveLanguageText& name : built_in_tables(file)) {
        names.emplace_back(name[0], name[text_index(slot_language(slot))]);
    }
    return names;
}

// The entries of the catalogues `quillmoor_de.ts`, `_en`, `_es` and `_pt` in `folder`, each
// in its five languages: French is the source, a language without a finished translation
// of it is left empty.
inline std::vector<FiveLanguageText> catalogue_tables(const QString& folder) {
    std::vector<FiveLanguageText> texts;
    QHash<QString, std::size_t> by_key;  // context, source and comment → its place in `texts`
    for (const DataLanguage language :
         {DataLanguage::German, DataLanguage::English, DataLanguage::Spanish, DataLanguage::Portuguese}) {
        const QString code = QString::fromLatin1(language == DataLanguage::German    ? "de"
                                                 : language == DataLanguage::English ? "en"
                                                 : language == DataLanguage::Spanish ? "es"
                                                                                     : "pt");
        for (const CatalogueEntry& entry : read_catalogue(folder + QStringLiteral("/quillmoor_%1.ts").arg(code))) {
            const QString key = entry.context + QChar(0x1F) + entry.source + QChar(0x1F) + entry.comment;
            auto found = by_key.constFind(key);
            if (found == by_key.constEnd()) {
                found = by_key.insert(key, texts.size());
                texts.push_back({});
                texts.back()[text_index(DataLanguage::French)] = entry.source;
            }
            if (entry.finished) texts[*found][text_index(language)] = entry.translation;
        }
    }
    return texts;
}

// Every text the program shows in the five languages, from the source tree at `sources`: the
// QML catalogues, the backend message table, the tables the C++ sources compose lines from
// and the built-in categories' names.
inline std::vector<FiveLanguageText> program_texts(const QString& sources) {
    std::vector<FiveLanguageText> texts = catalogue_tables(sources + QStringLiteral("/ui/i18n"));
    for (const MessageTranslation& row : backend_message_table()) {
        FiveLanguageText text;
        for (const DataLanguage language : domain::every_language) {
            const std::string_view shown = pick_language(row, language);
            text[text_index(language)] = QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
        }
        texts.push_back(std::move(text));
    }
    for (const QString& folder : {QStringLiteral("/app/src"), QStringLiteral("/libs/quillmoor-application/src")}) {
        std::ranges::move(composed_tables(sources + folder), std::back_inserter(texts));
    }
    std::ranges::move(built_in_tables(sources + QStringLiteral("/libs/quillmoor-application/src/category_display.cpp")),
                      std::back_inserter(texts));
    return texts;
}

// The words of a text: runs of letters and digits (an apostrophe or a hyphen ends a word).
inline QStringList words_of(const QString& text) {
    QStringList words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool in_word = i < text.size() && text.at(i).isLetterOrNumber();
        if (in_word && start < 0) start = i;
        if (!in_word && start >= 0) {
            words.append(text.mid(start, i - start));
            start = -1;
        }
    }
    return words;
}

// Whether `part` stands in `text` as whole words: no letter or digit joins it on either side.
inline bool contains_whole(const QString& text, const QString& part) {
    for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1)) {
        const qsizetype end = at + part.size();
        const bool left_free = at == 0 || !part.front().isLetterOrNumber() || !text.at(at - 1).isLetterOrNumber();
        const bool right_free =
            end == text.size() || !part.back().isLetterOrNumber() || !text.at(end).isLetterOrNumber();
        if (left_free && right_free) return true;
    }
    return false;
}

// The texts of other languages to look for in one language, each piece of such a text
// between its placeholders ("Virement vers %1" gives "Virement vers"), with the text it came
// from. A piece of fewer than four letters (abbreviations such as "Mar", Tuesday in French and
// March in English), or one the shown language itself uses ("Total", "Budget",
// "Transactions"), is not looked for: it tells nothing about the language.
class ForeignTexts {
public:
    // The French texts, from the language's catalogue entries and the backend message table in
    // `slot`; the texts composed in C++ (composed_texts) are looked for as well.
    ForeignTexts(const std::vector<CatalogueEntry>& catalogue, UiLanguageSlot slot,
                 const std::vector<TranslatedText>& composed = {}) {
        std::vector<TranslatedText> translated(composed);  // (French, shown) pairs
        for (const CatalogueEntry& entry : catalogue) {
            if (entry.finished) translated.emplace_back(entry.source, entry.translation);
        }
        for (const MessageTranslation& row : backend_message_table()) {
            translated.emplace_back(QString::fromUtf8(row.fr.data(), static_cast<qsizetype>(row.fr.size())), [&] {
                const std::string_view shown = pick_translation(row, slot);
                return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
            }());
        }
        look_for(translated, {});
    }

    // Every text of `texts` in a language other than `shown` that reads otherwise in `shown`,
    // or that `shown` has no text for (a text never translated shows in another language).
    ForeignTexts(const std::vector<FiveLanguageText>& texts, DataLanguage shown) {
        std::vector<TranslatedText> pairs;  // (another language's text, the shown one)
        QStringList shown_texts;
        for (const FiveLanguageText& text : texts) {
            const QString& own = text[text_index(shown)];
            if (!own.isEmpty()) shown_texts.append(own);
            for (const QString& other : text) {
                if (!other.isEmpty() && other != own) pairs.emplace_back(other, own);
            }
        }
        look_for(pairs, std::move(shown_texts));
    }

    // The text of another language whose piece `text` holds (the longest), or an empty string.
    QString found_in(const QString& text) const {
        QString best;
        QString best_source;
        for (const QString& word : words_of(text)) {
            const auto pieces = by_first_word_.constFind(word);
            if (pieces == by_first_word_.constEnd()) continue;
            for (const QString& piece : *pieces) {
                if (piece.size() <= best.size()) break;
                if (contains_whole(text, piece)) {
                    best = piece;
                    best_source = pieces_.value(piece);
                    break;
                }
            }
        }
        return best_source;
    }

    bool empty() const { return pieces_.isEmpty(); }

private:
    // Looks for the pieces of each pair's first text where its second reads otherwise, but
    // not for a piece that a text of the shown language holds (the pairs' second texts and
    // `language_texts`).
    void look_for(const std::vector<TranslatedText>& translated, QStringList language_texts) {
        for (const auto& [other, shown] : translated) language_texts.append(shown);
        const QString all_language = language_texts.join(QLatin1Char('\n'));
        static const QRegularExpression placeholder(QStringLiteral("%L?[0-9]+|\\n"));
        for (const auto& [other, shown] : translated) {
            if (other == shown) continue;
            for (QString piece : other.split(placeholder, Qt::SkipEmptyParts)) {
                piece = piece.trimmed();
                const QStringList words = words_of(piece);
                // Letters only: a figure ("120,00") is in the regional format, not a language.
                qsizetype letters = 0;
                for (const QString& word : words) {
                    letters += std::ranges::count_if(word, [](QChar c) { return c.isLetter(); });
                }
                if (letters < 4 || contains_whole(all_language, piece)) continue;
                if (pieces_.contains(piece)) continue;
                pieces_.insert(piece, other);
                by_first_word_[words.front()].append(piece);
            }
        }
        // The longest piece first, so a text names the text it holds most of.
        for (QStringList& pieces : by_first_word_) {
            std::ranges::sort(pieces, [](const QString& a, const QString& b) { return a.size() > b.size(); });
        }
    }

    QHash<QString, QString> pieces_;             // piece → the text it came from
    QHash<QString, QStringList> by_first_word_;  // a piece's first word → its pieces
};

// The French texts to look for in another language.
using FrenchTexts = ForeignTexts;

// The text an item shows, for the items that show one: a Text (a control's label included,
// whatever draws it) or the text of an input field.
inline QString shown_text_of(const QQuickItem& item) {
    if (item.inherits("QQuickText") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit")) {
        return item.property("text").toString();
    }
    return {};
}

// `text` with each piece that starts one of `own_texts` and is cut by an ellipsis (a name that
// gives way in its cell, "Compte de la fam… → Réserve de la fa…") taken out as the whole
// name is: the words left are the user's, whatever language they share with the program.
inline QString without_cut_own_texts(QString text, const QStringList& own_texts) {
    const QChar ellipsis(0x2026);
    qsizetype at = text.indexOf(ellipsis);
    while (at >= 0) {
        // The longest piece before the ellipsis, from the start of a word, that starts a name.
        qsizetype cut_from = -1;
        for (qsizetype start = 0; start < at && cut_from < 0; ++start) {
            if (start > 0 && !text.at(start - 1).isSpace()) continue;
            const QString piece = text.mid(start, at - start);
            const bool starts_a_name = std::ranges::any_of(
                own_texts, [&](const QString& own) { return own.size() > piece.size() && own.startsWith(piece); });
            if (piece.size() >= 3 && starts_a_name) cut_from = start;
        }
        if (cut_from < 0) {
            at = text.indexOf(ellipsis, at + 1);
            continue;
        }
        text.replace(cut_from, at - cut_from + 1, QStringLiteral("\n"));
        at = text.indexOf(ellipsis, cut_from + 1);
    }
    return text;
}

// The texts of `window` that hold a text of another language (French, by the French texts):
// "path "text": the text it holds". Each of `own_texts` (names the user typed) is taken out
// of a text before it is searched, whole or cut by an ellipsis.
inline QStringList texts_in_french(QQuickWindow& window, const ForeignTexts& french, QStringList own_texts) {
    QStringList found;
    if (french.empty()) return found;
    std::ranges::sort(own_texts, [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for_each_shown_item(window.contentItem(), [&](QQuickItem& item) {
        const QString text = shown_text_of(item);
        if (text.trimmed().isEmpty()) return;
        QString searched = text;
        for (const QString& own : own_texts) {
            if (!own.isEmpty()) searched.replace(own, QStringLiteral("\n"));
        }
        searched = without_cut_own_texts(searched, own_texts);
        const QString source = french.found_in(searched);
        if (!source.isEmpty()) found.append(QStringLiteral("%1 \"%2\": %3").arg(item_path(item), text, source));
    });
    return found;
}

// How `text` breaks the way `language` writes, or an empty string: French punctuation in
// another language (a space before "?", "!", ":" or ";"), a Spanish question or exclamation
// without its opening mark or a transaction not called "movimiento", or, in French, Spanish
// and Portuguese, a month named with a capital inside a date or a phrase ("Mardi 29 Décembre 2026", "Dupliquer vers
// Janvier 2027"); the month that opens a heading ("Janvier 2027") keeps its capital, and a month's name away from any
// day or year ("Mars" the planet) is not a date.
inline QString written_wrongly(const QString& text, DataLanguage language) {
    if (language != DataLanguage::French) {
        // One space, as French sets it; a sign that opens an item of a legend stands after
        // a wider gap ("Cancelado  ? Verificar origem").
        static const QRegularExpression spaced(QStringLiteral("\\S[ \\x{00A0}\\x{202F}]([?!:;])"));
        if (const auto match = spaced.match(text); match.hasMatch()) {
            return QStringLiteral("a space before \"%1\"").arg(match.captured(1));
        }
    }
    if (language == DataLanguage::Spanish) {
        // One word for one thing: a transaction is a "movimiento", as the page is named.
        static const QRegularExpression transaction(QStringLiteral("\\btransacci(ón|ones)\\b"),
                                                    QRegularExpression::CaseInsensitiveOption);
        if (const auto match = transaction.match(text); match.hasMatch()) {
            return QStringLiteral("\"%1\" where Spanish says \"movimiento\"").arg(match.captured(0));
        }
        // Each closing mark has its opening one since the end of the sentence before it. A
        // mark after a space or at the start ends no sentence: it is a sign ("? Origen").
        qsizetype sentence = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            const bool ends_words = i > 0 && !text.at(i - 1).isSpace();
            if (ends_words && (c == QLatin1Char('?') || c == QLatin1Char('!'))) {
                const QChar opening = c == QLatin1Char('?') ? QChar(0x00BF) : QChar(0x00A1);
                if (text.mid(sentence, i - sentence).lastIndexOf(opening) < 0) {
                    return QStringLiteral("\"%1\" without \"%2\"").arg(c).arg(opening);
                }
            }
            if (c == QLatin1Char('?') || c == QLatin1Char('!') || c == QLatin1Char('.') || c == QLatin1Char('\n')) {
                sentence = i + 1;
            }
        }
    }
    static const QStringList french_months = QStringLiteral(
                                                 "Janvier Février Mars Avril Mai Juin Juillet Août Septembre Octobre "
                                                 "Novembre Décembre")
                                                 .split(QLatin1Char(' '));
    static const QStringList spanish_months = QStringLiteral(
                                                  "Enero Febrero Marzo Abril Mayo Junio Julio Agosto Septiembre "
                                                  "Octubre Noviembre Diciembre")
                                                  .split(QLatin1Char(' '));
    static const QStringList portuguese_months = QStringLiteral(
                                                     "Janeiro Fevereiro Março Abril Maio Junho Julho Agosto Setembro "
                                                     "Outubro Novembro Dezembro")
                                                     .split(QLatin1Char(' '));
    const QStringList* months = language == DataLanguage::French       ? &french_months
                                : language == DataLanguage::Spanish    ? &spanish_months
                                : language == DataLanguage::Portuguese ? &portuguese_months
                                                                       : nullptr;
    if (months == nullptr) return {};
    const QStringList words = words_of(text);
    for (qsizetype i = 1; i < words.size(); ++i) {
        if (!months->contains(words.at(i))) continue;
        // A month beside a day or a year is a date, not a word that happens to be a month's.
        const auto is_number = [](const QString& word) {
            return std::ranges::all_of(word, [](QChar c) { return c.isDigit(); });
        };
        const bool dated = is_number(words.at(i - 1)) || (i + 1 < words.size() && is_number(words.at(i + 1))) ||
                           (i >= 2 && is_number(words.at(i - 2)));
        if (dated) return QStringLiteral("the month \"%1\" with a capital inside a phrase").arg(words.at(i));
    }
    return {};
}

// The texts of `window` that break the way `language` writes (written_wrongly): "path
// "text": fault". Each of `own_texts` is taken out first, as for the French search.
inline QStringList texts_written_wrongly(QQuickWindow& window, DataLanguage language, QStringList own_texts) {
    QStringList found;
    std::ranges::sort(own_texts, [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for_each_shown_item(window.contentItem(), [&](QQuickItem& item) {
        const QString text = shown_text_of(item);
        if (text.trimmed().isEmpty()) return;
        QString searched = text;
        for (const QString& own : own_texts) {
            if (!own.isEmpty()) searched.replace(own, QStringLiteral("\n"));
        }
        const QString fault = written_wrongly(searched, language);
        if (!fault.isEmpty()) found.append(QStringLiteral("%1 \"%2\": %3").arg(item_path(item), text, fault));
    });
    return found;
}

}  // namespace quillmoor::app::testing
