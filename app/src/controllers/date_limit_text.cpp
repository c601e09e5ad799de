/*
 * Words a refusal that carries a date limit as one sentence in the asked language. The error's
 * kind picks one of four tables, the language picks the sentence in it, and the formatted date
 * takes the marker's place. An error with no date limit, or of a kind without a table here, gives
 * no text, which leaves the wording to the caller.
 */
#include "controllers/date_limit_text.hpp"

#include <initializer_list>
#include <string_view>

#include "format.hpp"

namespace quillmoor::app::controllers {

namespace {

using Kind = application::ApplicationError::Kind;

// "{date}" stands for the date in each sentence: fr, en, es, pt, de.
constexpr LanguageTable reconciled_period_texts{
    .fr = "Le relevé du {date} est confirmé : aucune opération ne peut plus être ajoutée à cette date ni avant.",
    .en = "The statement of {date} is confirmed: no transaction can be added on or before that date.",
    .es = "El extracto del {date} está confirmado: no se puede añadir ninguna operación en esa fecha ni antes.",
    .pt = "O extrato de {date} está confirmado: não é possível adicionar operações nessa data nem antes.",
    .de =
        "Der Kontoauszug vom {date} ist bestätigt: Am oder vor diesem Datum kann keine Buchung mehr hinzugefügt "
        "werden."};
// The bound is exclusive here: the opening's own date stays open to entries, whereas the statement
// sentence above rules out its own date too.
constexpr LanguageTable reconciled_opening_texts{
    .fr = "Le solde de départ du {date} est confirmé par un rapprochement : aucune opération ne peut être datée avant.",
    .en = "The opening balance of {date} is confirmed by a reconciliation: no transaction can be dated before it.",
    .es =
        "El saldo inicial del {date} está confirmado por una conciliación: ninguna operación puede tener una fecha "
        "anterior.",
    .pt = "O saldo inicial de {date} está confirmado por uma reconciliação: nenhuma operação pode ter data anterior.",
    .de = "Der Anfangssaldo vom {date} ist durch einen Abgleich bestätigt: Keine Buchung kann davor datiert werden.",
};
// The date put in this sentence is the statement's own, not the bound; the bound, today, is said
// in words.
constexpr LanguageTable future_statement_texts{
    .fr = "La date du relevé ({date}) est dans le futur : saisissez une date jusqu'à aujourd'hui.",
    .en = "The statement date ({date}) is in the future: enter a date up to today.",
    .es = "La fecha del extracto ({date}) es futura: introduzca una fecha hasta hoy.",
    .pt = "A data do extrato ({date}) é futura: introduza uma data até hoje.",
    .de = "Das Kontoauszugsdatum ({date}) liegt in der Zukunft: Geben Sie ein Datum bis heute ein.",
};

// "Later" is strict: the date of the last reconciliation itself is not offered as a valid one.
constexpr LanguageTable statement_order_texts{
    .fr = "Le dernier rapprochement est daté du {date} : saisissez une date postérieure.",
    .en = "The last reconciliation is dated {date}: enter a later date.",
    .es = "La última conciliación es del {date}: introduzca una fecha posterior.",
    .pt = "A última reconciliação é de {date}: introduza uma data posterior.",
    .de = "Der letzte Abgleich ist vom {date}: Geben Sie ein späteres Datum ein.",
};

// Each sentence of the four tables must hold this marker, once. Without it, find would return npos
// and replace would throw std::out_of_range.
constexpr std::string_view placeholder = "{date}";

}  // namespace

std::optional<std::string> date_limit_text(const application::ApplicationError& error, DataLanguage language) {
    const application::DateLimit* const limit = error.date_limit();
    // Checked before the kind, since every sentence needs a date to name.
    if (limit == nullptr) return std::nullopt;
    const LanguageTable* table = nullptr;
    switch (error.kind()) {
    case Kind::EntryInReconciledPeriod: table = &reconciled_period_texts; break;
    case Kind::EntryBeforeReconciledOpening: table = &reconciled_opening_texts; break;
    case Kind::StatementDateInFuture: table = &future_statement_texts; break;
    case Kind::ReconciliationDateOutOfOrder: table = &statement_order_texts; break;
    // Returning here also guarantees that the table pointer is set once the switch is passed.
    default: return std::nullopt;
    }
    std::string text{pick_language(*table, language)};
    // In the English "The last reconciliation is dated {date}: enter a later date.", find gives 33
    // and the six characters from there become the date.
    text.replace(text.find(placeholder), placeholder.size(), format::format_date(limit->date));
    return text;
}

}  // namespace quillmoor::app::controllers
