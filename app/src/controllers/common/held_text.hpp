#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controllers/common/error_fields.hpp"
#include "language_table.hpp"
#include "main_window.hpp"

namespace quillmoor::app::controllers::common {

// What withdraws a refusal of a field before the next press of its form's button.
enum class Mending : std::uint8_t {
    // The field now reads as the form takes it (a typed amount or date, a name's length).
    reading,
    // A check the form makes again at each edit of its fields, once it passes (a loan's
    // dates and payment day weighed against each other).
    recheck,
    // Only the next press: the service refused what the field holds (a currency its
    // entries lock, a date before the last valuation), which no reading of it judges.
    press,
};

// A text the window shows (a result line, a notice, a status, a refusal), held by the window
// as what it says: its wording in any language and the line last shown, so that a change of
// language words it again instead of leaving it in the language it was first written in. A
// refusal is held with the field of its form it stands under (as the form's list of refused
// fields numbers it; 0, none, for a refusal no field causes) and the opening of the editor it
// belongs to, where the page counts its openings: its field is read from here, never found
// again from its words.
struct HeldText {
    std::function<std::string(DataLanguage)> wording;
    int field = 0;
    // The kind of the service's error it words, none for a form's own check.
    std::optional<ErrorKind> kind{};
    // The form's own check that made it, named by the constant of its sentence (the split's
    // lines that do not add up), so that the check that mends it lets it go; empty for a typed
    // value's fault and a service's refusal.
    std::string_view cause{};
    // A refusal of what a form holds, as against a page's own line (a load's failure, a result).
    bool refusal = false;
    Mending mending = Mending::reading;
    std::uint64_t opening = 0;
    std::string shown{};
};

// A refusal of one field of a form, before it is shown: the field it stands under and its
// wording in any language.
template <typename Field>
struct FieldRefusal {
    Field field{};
    std::function<std::string(DataLanguage)> wording;
    Mending mending = Mending::reading;
    std::optional<ErrorKind> kind{};
    std::string_view cause{};
};

// The refusal of `field` that the fixed sentence `text` words (a French constant, which the
// window's message table translates), withdrawn once the field reads.
template <typename Field>
[[nodiscard]] FieldRefusal<Field> sentence_refusal(Field field, std::string_view text) {
    return {.field = field, .wording = [text](DataLanguage) { return std::string{text}; }};
}

// The refusal of the service's `error` worded by `words`, under the field `fields` gives its
// kind: only the next press judges it again.
template <typename Field>
[[nodiscard]] FieldRefusal<Field> service_refusal(const application::ApplicationError& error,
                                                  std::string (*words)(const application::ApplicationError&,
                                                                       DataLanguage),
                                                  std::span<const ErrorField<Field>> fields) {
    return {.field = field_of(fields, error),
            .wording = [error, words](DataLanguage language) { return words(error, language); },
            .mending = Mending::press,
            .kind = kind_of(error)};
}
template <typename Field, std::size_t N>
[[nodiscard]] FieldRefusal<Field> service_refusal(const application::ApplicationError& error,
                                                  std::string (*words)(const application::ApplicationError&,
                                                                       DataLanguage),
                                                  const ErrorField<Field> (&fields)[N]) {
    return service_refusal(error, words, std::span<const ErrorField<Field>>{fields});
}

// A text property of the window where a held text is shown: a page's status line, a
// dialog's notice, a result line.
// A form that holds a refusal per field also names where the refusals of its other fields
// stand beside the one the line shows: a list of texts by field number, empty where a field
// holds none. A line without it holds one refusal at a time.
struct StatusLine {
    QString (MainWindow::*read)() const;
    void (MainWindow::*write)(const QString&);
    void (MainWindow::*write_kept)(const QStringList&) = nullptr;
};

// Shows the text worded by `wording` in the window's language on `line`, and holds it for
// the window, under `field`, for the editor's `opening`: each later change of language words
// it again while `line` still shows it; a line that shows anything else has let it go.
void show_held_text(MainWindow& window, StatusLine line, std::function<std::string(DataLanguage)> wording);
void show_held_text(MainWindow& window, StatusLine line, HeldText text);
template <typename Field>
void show_held_refusal(MainWindow& window, StatusLine line, FieldRefusal<Field> refusal, std::uint64_t opening = 0) {
    show_held_text(window, line,
                   HeldText{.wording = std::move(refusal.wording),
                            .field = static_cast<int>(refusal.field),
                            .kind = refusal.kind,
                            .cause = refusal.cause,
                            .refusal = true,
                            .mending = refusal.mending,
                            .opening = opening,
                            .shown = {}});
}

// The text `line` holds while it still shows it; none once it shows anything else.
[[nodiscard]] const HeldText* held_text(const MainWindow& window, StatusLine line);
// Every refusal of a field that `line`'s form holds: the one the line shows and those kept
// beside it (see `StatusLine::write_kept`). A refusal of another field that comes later keeps
// them: each goes only by its own mending, through `withdraw_refusal`.
[[nodiscard]] std::vector<const HeldText*> held_refusals(const MainWindow& window, StatusLine line);
// Lets the refusal `line`'s form holds under `field` go, wherever it stands.
void withdraw_refusal(MainWindow& window, StatusLine line, int field);
template <typename Field>
void withdraw_refusal(MainWindow& window, StatusLine line, Field field) {
    withdraw_refusal(window, line, static_cast<int>(field));
}
// Lets go every refusal `line`'s form holds whose cause `mended` finds mended; the others stay,
// each under its field.
void withdraw_mended_refusals(MainWindow& window, StatusLine line, const std::function<bool(const HeldText&)>& mended);
// Lets go every text `line` holds, the refusals kept beside it too, and empties the line: the
// form they belong to closed.
void clear_held_line(MainWindow& window, StatusLine line);
// Lets the kept refusals of `line` that belong to another opening of their editor go.
void drop_kept_refusals_of_other_openings(MainWindow& window, StatusLine line, std::uint64_t opening);
// The field the text `line` holds stands under; none (0) where it holds none.
template <typename Field>
[[nodiscard]] Field held_field(const MainWindow& window, StatusLine line) {
    const HeldText* const held = held_text(window, line);
    return static_cast<Field>(held == nullptr ? 0 : held->field);
}
// Says the held text of `line` again in the window's language while `keep` (a reload of the
// page wrote its lines anew); otherwise it goes, and so does what its line shows.
void restate_held_text(MainWindow& window, StatusLine line, bool keep = true);
// Lets the text `line` holds go, and empties the line where it still showed it.
void drop_held_text(MainWindow& window, StatusLine line);
// Lets the text `line` holds go and leaves the line as it is (a write it refused went
// through: the page's reload writes the line).
void forget_held_text(MainWindow& window, StatusLine line);

}  // namespace quillmoor::app::controllers::common
