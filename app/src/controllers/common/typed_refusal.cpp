/*
 * Reads a typed amount or date and words the refusal when the text does not read. A read returns a
 * fault kind; that kind, passed with the same field to the matching refusal function, selects a
 * sentence: the field's own if it has one for the fault, else the kind's, which for a few fields
 * is led by the field's name. The sentence keeps its "{example}" until the last step, when a
 * figure or date is put in its place. Nothing is kept between calls: the tables are constants, and
 * the field's rule comes from rule_of.
 */
#include "controllers/common/typed_refusal.hpp"

#include "controllers/common/amount_example.hpp"
#include "quillmoor/domain/amount_limit.hpp"

namespace quillmoor::app::controllers::common {

namespace {

using format::AmountFault;
using format::DateFault;

// Each translation that shows an example must carry this text exactly, braces included:
// with_example searches for it, and a misspelt one would reach the user as written.
constexpr std::string_view placeholder = "{example}";

// The kinds' own words, for every field whose own sentence does not say it.
constexpr LanguageTable too_many_decimals_texts{
    .fr = "Ce montant a trop de décimales : écrivez-le par exemple ainsi : {example}.",
    .en = "This amount has too many decimals: write it, for example, as {example}.",
    .es = "Este importe tiene demasiados decimales: escríbalo, por ejemplo, así: {example}.",
    .pt = "Este montante tem demasiadas casas decimais: escreva-o, por exemplo, assim: {example}.",
    .de = "Dieser Betrag hat zu viele Nachkommastellen: Schreiben Sie ihn zum Beispiel so: {example}."};
// For fields whose rule refuses any typed sign, a "+" as well as a "-". Fields that read a sign
// get the positive or nonnegative sentence instead (see amount_sentence).
constexpr LanguageTable unsigned_amount_texts{
    .fr = "Saisissez le montant sans signe, par exemple {example}.",
    .en = "Enter the amount without a sign, for example {example}.",
    .es = "Introduzca el importe sin signo, por ejemplo {example}.",
    .pt = "Introduza o montante sem sinal, por exemplo {example}.",
    .de = "Geben Sie den Betrag ohne Vorzeichen ein, zum Beispiel {example}."};
// Answers a zero in a field whose rule is not positive, such as one that takes either sign. A
// positive field is told to enter a positive amount, which already excludes zero.
constexpr LanguageTable nonzero_amount_texts{.fr = "Saisissez un montant différent de zéro, par exemple {example}.",
                                             .en = "Enter an amount other than zero, for example {example}.",
                                             .es = "Introduzca un importe distinto de cero, por ejemplo {example}.",
                                             .pt = "Introduza um montante diferente de zero, por exemplo {example}.",
                                             .de = "Geben Sie einen Betrag ungleich null ein, zum Beispiel {example}."};
// Here "{example}" stands for the limit itself, not a sample: amount_fault_refusal fills it with
// the largest amount allowed. The usual sample figure would state a false maximum.
constexpr LanguageTable too_large_texts{.fr = "Ce montant est trop grand : il ne peut pas dépasser {example}.",
                                        .en = "This amount is too large: it cannot exceed {example}.",
                                        .es = "Este importe es demasiado grande: no puede superar {example}.",
                                        .pt = "Este montante é demasiado grande: não pode exceder {example}.",
                                        .de = "Dieser Betrag ist zu groß: Er darf {example} nicht überschreiten."};

// The words for a blank field that own_sentence has nothing for, such as rule_amount or the three
// parts of a payment.
constexpr LanguageTable missing_amount_texts{.fr = "Saisissez un montant, par exemple {example}.",
                                             .en = "Enter an amount, for example {example}.",
                                             .es = "Introduzca un importe, por ejemplo {example}.",
                                             .pt = "Introduza um montante, por exemplo {example}.",
                                             .de = "Geben Sie einen Betrag ein, zum Beispiel {example}."};

// Used when the text is no date and the field has no sentence of its own, as for a transaction's
// or a transfer's date.
constexpr LanguageTable valid_date_texts{.fr = "Saisissez une date valide, par exemple {example}.",
                                         .en = "Enter a valid date, for example {example}.",
                                         .es = "Introduzca una fecha válida, por ejemplo {example}.",
                                         .pt = "Introduza uma data válida, por exemplo {example}.",
                                         .de = "Geben Sie ein gültiges Datum ein, zum Beispiel {example}."};
// This sentence and the two after it serve all the date fields. They do not say which date is
// meant, so date_sentence puts a name before them for the fields name_of knows.
constexpr LanguageTable no_such_day_texts{
    .fr = "Ce jour n’existe pas dans le calendrier ; saisissez par exemple {example}.",
    .en = "This day does not exist in the calendar; enter, for example, {example}.",
    .es = "Ese día no existe en el calendario; introduzca, por ejemplo, {example}.",
    .pt = "Esse dia não existe no calendário; introduza, por exemplo, {example}.",
    .de = "Diesen Tag gibt es im Kalender nicht; geben Sie zum Beispiel {example} ein."};
// The range written in these words is fixed text: it must be changed by hand in the five languages
// if the years the date reader takes change.
constexpr LanguageTable year_range_texts{
    .fr = "L’année doit être comprise entre 1 et 9999 ; saisissez par exemple {example}.",
    .en = "The year must be between 1 and 9999; enter, for example, {example}.",
    .es = "El año debe estar entre 1 y 9999; introduzca, por ejemplo, {example}.",
    .pt = "O ano deve estar entre 1 e 9999; introduza, por exemplo, {example}.",
    .de = "Das Jahr muss zwischen 1 und 9999 liegen; geben Sie zum Beispiel {example} ein."};
constexpr LanguageTable partial_year_texts{
    .fr = "Saisissez l’année sur deux ou quatre chiffres, par exemple {example}.",
    .en = "Enter the year with two or four digits, for example {example}.",
    .es = "Introduzca el año con dos o cuatro cifras, por ejemplo {example}.",
    .pt = "Introduza o ano com dois ou quatro algarismos, por exemplo {example}.",
    .de = "Geben Sie das Jahr zwei- oder vierstellig ein, zum Beispiel {example}."};

// The dates' own sentences for a text that is no date.
constexpr LanguageTable statement_date_texts{
    .fr = "Saisissez une date de relevé valide, par exemple {example}.",
    .en = "Enter a valid statement date, for example {example}.",
    .es = "Introduzca una fecha del extracto válida, por ejemplo {example}.",
    .pt = "Introduza uma data do extrato válida, por exemplo {example}.",
    .de = "Geben Sie ein gültiges Kontoauszugsdatum ein, zum Beispiel {example}."};
// Shared by a rule's start date and a debt's, so its words must suit both.
constexpr LanguageTable start_date_texts{.fr = "Saisissez une date de début valide, par exemple {example}.",
                                         .en = "Enter a valid start date, for example {example}.",
                                         .es = "Introduzca una fecha de inicio válida, por ejemplo {example}.",
                                         .pt = "Introduza uma data de início válida, por exemplo {example}.",
                                         .de = "Geben Sie ein gültiges Startdatum ein, zum Beispiel {example}."};
constexpr LanguageTable end_date_texts{.fr = "Saisissez une date de fin valide, par exemple {example}.",
                                       .en = "Enter a valid end date, for example {example}.",
                                       .es = "Introduzca una fecha de fin válida, por ejemplo {example}.",
                                       .pt = "Introduza uma data de fim válida, por exemplo {example}.",
                                       .de = "Geben Sie ein gültiges Enddatum ein, zum Beispiel {example}."};
constexpr LanguageTable acquisition_date_texts{
    .fr = "Saisissez une date d’acquisition valide, par exemple {example}.",
    .en = "Enter a valid acquisition date, for example {example}.",
    .es = "Introduzca una fecha de adquisición válida, por ejemplo {example}.",
    .pt = "Introduza uma data de aquisição válida, por exemplo {example}.",
    .de = "Geben Sie ein gültiges Anschaffungsdatum ein, zum Beispiel {example}."};
// Serves three fields: an asset's valuation date, its new valuation date and a debt's valuation
// date. The loan form has its own sentence further down.
constexpr LanguageTable valuation_date_texts{
    .fr = "Saisissez une date de valorisation valide, par exemple {example}.",
    .en = "Enter a valid valuation date, for example {example}.",
    .es = "Introduzca una fecha de valoración válida, por ejemplo {example}.",
    .pt = "Introduza uma data de avaliação válida, por exemplo {example}.",
    .de = "Geben Sie ein gültiges Bewertungsdatum ein, zum Beispiel {example}."};

// The loan forms' own sentences: a date's for a text that is no date, an amount's for what
// the field takes.
constexpr LanguageTable loan_first_installment_texts{
    .fr = "Saisissez la date de la première échéance, par exemple {example}.",
    .en = "Enter the date of the first installment, for example {example}.",
    .es = "Introduzca la fecha de la primera cuota, por ejemplo {example}.",
    .pt = "Introduza a data da primeira prestação, por exemplo {example}.",
    .de = "Geben Sie das Datum der ersten Rate ein, zum Beispiel {example}."};
constexpr LanguageTable loan_change_date_texts{
    .fr = "Saisissez la date d’effet de la modification, par exemple {example}.",
    .en = "Enter the date the change takes effect, for example {example}.",
    .es = "Introduzca la fecha de efecto del cambio, por ejemplo {example}.",
    .pt = "Introduza a data de efeito da alteração, por exemplo {example}.",
    .de = "Geben Sie das Datum ein, ab dem die Änderung gilt, zum Beispiel {example}."};
constexpr LanguageTable loan_start_date_texts{
    .fr = "Saisissez la date de début du crédit, par exemple {example}.",
    .en = "Enter the loan’s start date, for example {example}.",
    .es = "Introduzca la fecha de inicio del préstamo, por ejemplo {example}.",
    .pt = "Introduza a data de início do crédito, por exemplo {example}.",
    .de = "Geben Sie das Anfangsdatum des Kredits ein, zum Beispiel {example}."};
constexpr LanguageTable loan_reference_date_texts{
    .fr = "Saisissez la date du capital restant dû, par exemple {example}.",
    .en = "Enter the date of the outstanding principal, for example {example}.",
    .es = "Introduzca la fecha del capital pendiente, por ejemplo {example}.",
    .pt = "Introduza a data do capital em dívida, por exemplo {example}.",
    .de = "Geben Sie das Datum der Restschuld ein, zum Beispiel {example}."};
constexpr LanguageTable loan_valuation_date_texts{.fr = "Saisissez la date de valorisation, par exemple {example}.",
                                                  .en = "Enter the valuation date, for example {example}.",
                                                  .es = "Introduzca la fecha de valoración, por ejemplo {example}.",
                                                  .pt = "Introduza a data de avaliação, por exemplo {example}.",
                                                  .de = "Geben Sie das Bewertungsdatum ein, zum Beispiel {example}."};
constexpr LanguageTable loan_interest_start_texts{
    .fr = "Saisissez la date de début des intérêts, par exemple {example}.",
    .en = "Enter the date interest starts, for example {example}.",
    .es = "Introduzca la fecha de inicio de los intereses, por ejemplo {example}.",
    .pt = "Introduza a data de início dos juros, por exemplo {example}.",
    .de = "Geben Sie das Datum des Zinsbeginns ein, zum Beispiel {example}."};
// Answers both a refused sign and a blank field, so it has to say that zero is accepted: insurance
// may cost nothing.
constexpr LanguageTable insurance_amount_texts{
    .fr = "Saisissez un montant d’assurance positif ou nul, par exemple {example}.",
    .en = "Enter an insurance amount of zero or more, for example {example}.",
    .es = "Introduzca un importe de seguro igual o mayor que cero, por ejemplo {example}.",
    .pt = "Introduza um montante de seguro igual ou superior a zero, por exemplo {example}.",
    .de = "Geben Sie einen Versicherungsbetrag von null oder mehr ein, zum Beispiel {example}."};
// The ";" named in these words is also the one amount_fault_refusal writes between the two sample
// pieces; the two must change together.
constexpr LanguageTable insurance_schedule_texts{
    .fr = "Saisissez un montant d’assurance par échéance, séparés par « ; », par exemple {example}.",
    .en = "Enter one insurance amount per installment, separated by “;”, for example {example}.",
    .es = "Introduzca un importe de seguro por cuota, separados por «;», por ejemplo {example}.",
    .pt = "Introduza um montante de seguro por prestação, separados por «;», por exemplo {example}.",
    .de = "Geben Sie einen Versicherungsbetrag je Rate ein, getrennt durch „;“, zum Beispiel {example}."};
// Like the insurance sentence, it states that zero is accepted, because it answers a blank field
// as well as a refused sign.
constexpr LanguageTable first_interest_texts{
    .fr = "Saisissez les intérêts de la première échéance, positifs ou nuls, par exemple {example}.",
    .en = "Enter the first installment’s interest, zero or more, for example {example}.",
    .es = "Introduzca los intereses de la primera cuota, iguales o mayores que cero, por ejemplo {example}.",
    .pt = "Introduza os juros da primeira prestação, iguais ou superiores a zero, por exemplo {example}.",
    .de = "Geben Sie die Zinsen der ersten Rate ein, null oder mehr, zum Beispiel {example}."};

// For an occurrence's due date when the text is no date. The other date faults use the shared
// sentences, led by due_date_name.
constexpr LanguageTable due_date_texts{.fr = "Saisissez une date d’échéance valide, par exemple {example}.",
                                       .en = "Enter a valid due date, for example {example}.",
                                       .es = "Introduzca una fecha de vencimiento válida, por ejemplo {example}.",
                                       .pt = "Introduza uma data de vencimento válida, por exemplo {example}.",
                                       .de = "Geben Sie ein gültiges Fälligkeitsdatum ein, zum Beispiel {example}."};

// A split line's amount that does not read, in the line's own words.
constexpr LanguageTable split_amount_texts{
    .fr = "Montant ventilé invalide : écrivez-le par exemple ainsi : {example}.",
    .en = "Invalid split amount: write it, for example, as {example}.",
    .es = "Importe desglosado no válido: escríbalo, por ejemplo, así: {example}.",
    .pt = "Montante repartido inválido: escreva-o, por exemplo, assim: {example}.",
    .de = "Ungültiger aufgeteilter Betrag: Schreiben Sie ihn zum Beispiel so: {example}."};
// The name the other kinds of a split line's refusal lead with, so that they do not read as
// the transaction's amount.
constexpr LanguageTable split_amount_name{.fr = "Montant ventilé",
                                          .en = "Split amount",
                                          .es = "Importe desglosado",
                                          .pt = "Montante repartido",
                                          .de = "Aufgeteilter Betrag"};

// The names of the dates a form tells apart by their refusal's words.
constexpr LanguageTable start_date_name{
    .fr = "Date de début", .en = "Start date", .es = "Fecha de inicio", .pt = "Data de início", .de = "Startdatum"};
// Without this name, a rule's start and end dates refused for the same reason, such as a day that
// does not exist, would read alike.
constexpr LanguageTable end_date_name{
    .fr = "Date de fin", .en = "End date", .es = "Fecha de fin", .pt = "Data de fim", .de = "Enddatum"};
// The due date of the occurrence search stands in the editor's status line with its date.
constexpr LanguageTable due_date_name{.fr = "Date d’échéance",
                                      .en = "Due date",
                                      .es = "Fecha de vencimiento",
                                      .pt = "Data de vencimento",
                                      .de = "Fälligkeitsdatum"};

// The field's own sentence for `fault`, where it has one: each says what the field takes,
// which answers a blank field too.
const LanguageTable* own_sentence(AmountField field, AmountFault fault) {
    const bool sign = fault == AmountFault::sign;
    const bool zero = fault == AmountFault::zero;
    const bool missing = fault == AmountFault::missing;
    // A null answer means that the kind's words serve, so a fault left out of a line below is
    // still answered by amount_sentence. There is no default case, which lets a compiler that
    // checks enumerators point out a new field.
    switch (field) {
    // A transfer's amount, left blank, is told what to type in the words of a transaction's.
    case AmountField::transaction_amount:
        // A sign and a blank get different sentences here. Any other fault, such as too_large,
        // goes on to the kind's words.
        return sign ? &transaction_sign_texts : missing ? &positive_amount_texts : nullptr;
    case AmountField::transfer_amount: return missing ? &positive_amount_texts : nullptr;
    case AmountField::account_opening_balance:
        // An opening balance words the unreadable and the blank text itself. A sign or a zero is
        // not answered here; the statement balance below follows the same pattern.
        return fault == AmountFault::not_a_number || missing ? &opening_balance_texts : nullptr;
    case AmountField::statement_balance:
        return fault == AmountFault::not_a_number || missing ? &statement_balance_texts : nullptr;
    // Zero is not listed, because the sentence asks for an amount that is not negative and would
    // not explain why a zero was refused.
    case AmountField::budget_line_amount: return sign || missing ? &nonnegative_amount_texts : nullptr;
    case AmountField::asset_acquisition_cost: return sign || missing ? &acquisition_cost_texts : nullptr;
    case AmountField::asset_initial_value: return sign || missing ? &initial_value_texts : nullptr;
    // Zero is listed here and for an asset's valuation, so a sign, a zero and a blank get one
    // answer. The debt's later valuation, two lines down, leaves zero out.
    case AmountField::debt_initial_amount: return sign || zero || missing ? &initial_amount_texts : nullptr;
    case AmountField::asset_valuation_value: return sign || zero || missing ? &valuation_value_texts : nullptr;
    case AmountField::debt_valuation_amount: return sign || missing ? &outstanding_texts : nullptr;
    case AmountField::loan_borrowed_principal:
    case AmountField::loan_confirmed_outstanding:
    // The three loan amounts share the positive sentence, zero included. The simple outstanding
    // amount below is worded apart and has no answer for zero.
    case AmountField::loan_monthly_payment: return sign || zero || missing ? &positive_amount_texts : nullptr;
    case AmountField::loan_simple_outstanding: return sign || missing ? &outstanding_texts : nullptr;
    case AmountField::loan_insurance_amount: return sign || missing ? &insurance_amount_texts : nullptr;
    // The schedule's sentence says how its pieces are written apart.
    case AmountField::loan_insurance_schedule:
        // A sign in one of the pieces is not answered here, so it gets the kind's words and a
        // single sample amount instead of the two-piece one.
        return fault == AmountFault::not_a_number || missing ? &insurance_schedule_texts : nullptr;
    case AmountField::loan_first_interest: return sign || missing ? &first_interest_texts : nullptr;
    case AmountField::split_line_amount:
        // These words already say that the split amount is meant. For the faults left out,
        // amount_sentence_in puts split_amount_name in front.
        return fault == AmountFault::not_a_number || missing ? &split_amount_texts : nullptr;
    case AmountField::rule_amount:
    case AmountField::payment_principal:
    case AmountField::payment_interest:
    // These four fields have no wording of their own, whatever the fault.
    case AmountField::payment_insurance: return nullptr;
    }
    // Reached only by a value outside the enumerators; the answer is then the kind's words, as for
    // the fields just above.
    return nullptr;
}

// The tables outlive the call, so the returned reference stays valid; a table built inside this
// function would not.
const LanguageTable& amount_sentence(AmountField field, AmountFault fault) {
    // The field's sentence comes before the kind's. A budget amount with a refused sign stops here
    // with the nonnegative words; the same field with a third decimal goes on to the switch and
    // gets too_many_decimals_texts.
    if (const LanguageTable* own = own_sentence(field, fault)) return *own;
    switch (fault) {
    case AmountFault::not_a_number: return unreadable_amount_texts;
    case AmountFault::third_decimal: return too_many_decimals_texts;
    case AmountFault::other_grouping: return grouping_amount_texts;
    // A field that reads a "+" is refused only a "-", as what it takes.
    case AmountFault::sign:
        // This test has to come first: a field that takes no sign at all may also have a positive
        // rule, and "enter a positive amount" would not tell someone who typed "+12" what to
        // remove.
        if (rule_of(field).typed_sign == format::TypedSign::refused) return unsigned_amount_texts;
        return rule_of(field).sign == format::AmountSign::positive ? positive_amount_texts : nonnegative_amount_texts;
    case AmountFault::zero:
        // For a positive field the request for a positive amount is enough. Other fields get the
        // words that ask for something other than zero, since a negative amount may be valid
        // there.
        return rule_of(field).sign == format::AmountSign::positive ? positive_amount_texts : nonzero_amount_texts;
    case AmountFault::too_large: return too_large_texts;
    case AmountFault::missing: return missing_amount_texts;
    case AmountFault::trailing_minus: return trailing_minus_texts;
    case AmountFault::currency_mark: return currency_mark_texts;
    case AmountFault::spaced_sign: return spaced_sign_texts;
    }
    // A value outside the enumerators is answered like a text that is no number.
    return unreadable_amount_texts;
}

// Takes no fault, unlike the overload for amounts: date_sentence asks it only about a text that is
// no date. The other date faults use the shared sentences.
const LanguageTable* own_sentence(DateField field) {
    switch (field) {
    case DateField::statement_date: return &statement_date_texts;
    case DateField::rule_start_date:
    case DateField::debt_start_date: return &start_date_texts;
    case DateField::rule_end_date: return &end_date_texts;
    case DateField::asset_acquisition_date: return &acquisition_date_texts;
    case DateField::asset_valuation_date:
    case DateField::asset_new_valuation_date:
    case DateField::debt_valuation_date: return &valuation_date_texts;
    case DateField::loan_start_date: return &loan_start_date_texts;
    case DateField::loan_reference_date: return &loan_reference_date_texts;
    case DateField::loan_first_installment: return &loan_first_installment_texts;
    case DateField::loan_change_date: return &loan_change_date_texts;
    case DateField::loan_valuation_date: return &loan_valuation_date_texts;
    case DateField::loan_interest_start: return &loan_interest_start_texts;
    case DateField::occurrence_due_date: return &due_date_texts;
    case DateField::transaction_date:
    // Null makes date_sentence fall back to valid_date_texts, the general request for a valid
    // date.
    case DateField::transfer_date: return nullptr;
    }
    return nullptr;
}

// Null means the shared sentence stands alone. A debt's start date shares start_date_texts with a
// rule's, yet has no name here, so its other refusals are not led by one.
const LanguageTable* name_of(DateField field) {
    if (field == DateField::rule_start_date) return &start_date_name;
    if (field == DateField::rule_end_date) return &end_date_name;
    if (field == DateField::occurrence_due_date) return &due_date_name;
    return nullptr;
}

// The kind's words `sentence` after the field's `name`, if it has one; a German sentence keeps
// its capital.
std::string after_name(const LanguageTable* name, std::string sentence, DataLanguage language) {
    // With nothing put before it, the sentence still opens the text and must keep its capital.
    if (name == nullptr) return sentence;
    // Only the plain letters A to Z are lowered. A first letter outside them, such as "É", takes
    // several bytes in UTF-8, and changing its first byte alone would break the text. An empty
    // sentence is harmless, since sentence[0] is then the terminating null character.
    if (language != DataLanguage::German && sentence[0] >= 'A' && sentence[0] <= 'Z') {
        sentence[0] = static_cast<char>(sentence[0] - 'A' + 'a');
    }
    // French takes a space before the colon. A start date with an impossible day gives "Start
    // date: this day does not exist…" in English and "Date de début : ce jour n’existe pas…" in
    // French.
    return std::string{pick_language(*name, language)} + (language == DataLanguage::French ? " : " : ": ") + sentence;
}

// The sentence of `field` for `fault` in `language`, its example still "{example}".
std::string date_sentence(DateField field, DateFault fault, DataLanguage language) {
    // The field's own words already say which date is meant, so this branch adds no name; adding
    // one would say it twice.
    if (fault == DateFault::not_a_date) {
        const LanguageTable* own = own_sentence(field);
        return std::string{pick_language(own != nullptr ? *own : valid_date_texts, language)};
    }
    // The last choice takes any fault not tested before it. A new kind of date fault needs its own
    // test here, or it would be answered with the year's range.
    const LanguageTable& sentence = fault == DateFault::no_such_day    ? no_such_day_texts
                                    : fault == DateFault::partial_year ? partial_year_texts
                                                                       : year_range_texts;
    return after_name(name_of(field), std::string{pick_language(sentence, language)}, language);
}

// The same for an amount: the field's own sentence, else the kind's after the field's name.
std::string amount_sentence_in(AmountField field, AmountFault fault, DataLanguage language) {
    // The words are chosen before the example, which depends on the currency and is added by the
    // caller.
    const std::string sentence{pick_language(amount_sentence(field, fault), language)};
    // Asks own_sentence again because amount_sentence does not say where its answer came from. An
    // unreadable split amount keeps its own words as they are; one that is too large becomes
    // "Split amount: this amount is too large…".
    if (own_sentence(field, fault) != nullptr || field != AmountField::split_line_amount) return sentence;
    return after_name(&split_amount_name, sentence, language);
}

std::string with_example(std::string sentence, std::string_view example) {
    // Replaces the first placeholder alone, so a sentence must not hold two. One that holds none
    // is returned unchanged.
    if (const auto at = sentence.find(placeholder); at != std::string::npos) {
        sentence.replace(at, placeholder.size(), example);
    }
    return sentence;
}

}  // namespace

// Reads under the rule that amount_sentence consults when it words the refusal. Both must go
// through rule_of for the same field, or the user could be told to enter something the field does
// not take.
std::expected<domain::Money, format::AmountFault> read_amount_field(AmountField field, std::string_view text,
                                                                    const domain::Currency& currency) {
    const AmountFieldRule& rule = rule_of(field);
    return format::read_user_amount(text, currency, rule.sign, rule.zero_refused, rule.typed_sign);
}

// Date fields are all read alike, so the field is not used here; it matters only to
// date_fault_refusal, which words the answer.
std::expected<domain::CalendarDate, format::DateFault> read_date_field(DateField /*field*/, std::string_view text) {
    auto date = format::parse_user_date(text);
    // Passes on the kind of fault alone, which is what date_fault_refusal needs to choose its
    // words.
    if (!date) return std::unexpected(date.error().fault);
    return *date;
}

// The order of the cases matters: the limit first, then sentences with nothing to fill in, then
// the insurance schedule, then the common sample figure.
std::string amount_fault_refusal(AmountField field, format::AmountFault fault, DataLanguage language,
                                 std::string_view currency_code) {
    const std::string sentence = amount_sentence_in(field, fault, language);
    // Comes before the schedule and the sample figures because the number shown here is the limit,
    // whatever the field. The words follow `language`, but the figure is written by the current
    // locale.
    if (fault == AmountFault::too_large) {
        const std::string largest = format::unbroken(
            format::format_grouped_amount(domain::largest_amount_minor, currency_code, format::current_locale()));
        return with_example(sentence, largest);
    }
    // A sentence without the placeholder is complete, so no example is built for it.
    if (sentence.find(placeholder) == std::string::npos) return sentence;
    // A schedule's own sentence shows two of its pieces, each a month's insurance.
    if (field == AmountField::loan_insurance_schedule && own_sentence(field, fault) != nullptr) {
        // 2500 cents, so the sample is 25.00 twice with ";" between and no space added. A schedule
        // refused for another reason, such as too many decimals, skips this and shows one ordinary
        // amount.
        const std::string piece = amount_example(2500, currency_code);
        return with_example(sentence, piece + ";" + piece);
    }
    // A budget's own sentence shows a month's amount; every other example is the same figure.
    const bool budget_own = field == AmountField::budget_line_amount && own_sentence(field, fault) != nullptr;
    // 50000 cents is 500.00, a plausible month's budget. 123456 cents is 1,234.56, which has both
    // thousands and cents to show. A budget refused in the kind's words takes the second figure
    // too.
    const std::int64_t example_cents = budget_own ? 50000 : 123456;
    // The minus's place is shown with a negative amount, a sign's with a sign the field reads:
    // a minus where a negative amount reads, else a plus where a sign reads at all.
    const bool sign_read = rule_of(field).typed_sign == format::TypedSign::read;
    // Both conditions are needed: a field may read a typed sign and still accept no negative
    // amount. For such a field the sample must carry a "+", as a "-" would be refused.
    const bool negative_read = sign_read && rule_of(field).sign == format::AmountSign::any;
    std::string_view minus;
    // A misplaced minus gets a "-" in the sample whatever the field's rule. A sign set apart by a
    // space gets one only where a negative amount reads.
    if (fault == AmountFault::trailing_minus || (fault == AmountFault::spaced_sign && negative_read)) minus = "-";
    // Cannot undo the line above, since it requires that no negative amount reads. Where no sign
    // is read at all, both tests fail for a spaced sign and the sample stays bare.
    if (fault == AmountFault::spaced_sign && sign_read && !negative_read) minus = "+";
    // The sign is set directly against the figure, which is the form to copy: a spaced sign in a
    // field of either sign shows -1,234.56, and in a positive field that reads a sign +1,234.56.
    return with_example(sentence, std::string{minus} + amount_example(example_cents, currency_code));
}

// One sample date serves all the fields and faults, so unlike an amount's refusal there is no case
// to choose; the differences lie in the words date_sentence returns.
std::string date_fault_refusal(DateField field, format::DateFault fault, DataLanguage language) {
    return with_example(date_sentence(field, fault, language), format::unbroken(format::date_example()));
}

}  // namespace quillmoor::app::controllers::common
