/*
 * Turns the data of the net worth screen into rows ready to show: formatted amounts and dates,
 * labels in the chosen language, chart coordinates and ring slices. build_screen_rows drives most
 * of it. For each currency it fills a summary and, through chart_card, a card; it then picks one
 * primary currency for the top assets, top liabilities and loans, and ends with a row per asset
 * and per liability in whatever currency. The other public functions serve the asset's history,
 * its valuations and movements, the percent field, the owner choices and the error texts. No
 * function here keeps state between calls, but amounts, rates and percentages are written in the
 * current locale, so a change of locale calls for building the rows again.
 */
#include "controllers/net_worth_controller/net_worth_rows.hpp"

#include <QtCore/QVariant>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <map>

#include "controllers/common/donut_segment.hpp"
#include "controllers/common/value_axis.hpp"
#include "controllers/controller_context.hpp"
#include "controllers/error_message.hpp"
#include "format.hpp"
#include "quillmoor/application/net_worth_dashboard.hpp"
#include "quillmoor/domain/checked.hpp"
#include "quillmoor/domain/currency_order.hpp"
#include "quillmoor/domain/text.hpp"

namespace quillmoor::app::controllers::net_worth_controller {

using application::ApplicationError;
using application::CurrencyNetWorth;
using domain::CalendarDate;
using domain::EntityId;
using domain::int128;
using domain::Money;
using Kind = ApplicationError::Kind;
using DomainKind = domain::DomainError::Kind;

namespace {

// Stands in a cell whose value is absent, so that a missing value reads differently from an amount
// of zero.
constexpr std::string_view dash = "—";

// Many callers pass a temporary table, so the view returned must refer to the string literal
// inside it and not to the table itself.
std::string_view pick(const LanguageTable& labels, DataLanguage language) noexcept {
    return pick_language(labels, language);
}

// The amount is in minor units. It is wider than a stored amount because callers also pass
// differences, negated amounts and axis bounds, which may not fit in 64 bits.
QString money_text(int128 amount, const domain::Currency& currency) {
    return text_of(format::format_money(amount, currency.code(), format::current_locale()));
}
QString money_text(const Money& money) { return money_text(money.amount_minor, money.currency); }
QString date_text(CalendarDate date) { return text_of(format::format_date(date)); }
QString id_text(const EntityId& id) { return text_of(id.to_string()); }

// Keeps the order of `owners`, not that of `persons`. An owner whose id matches no person is left
// out without a trace, so the text is empty when none is found.
QString owners_text(std::span<const EntityId> owners, std::span<const domain::Person> persons) {
    QStringList names;
    for (const EntityId& owner : owners) {
        const auto found = std::ranges::find_if(persons, [&](const auto& person) { return person.id() == owner; });
        if (found != persons.end()) names.push_back(text_of(found->display_name()));
    }
    return names.join(QStringLiteral(", "));
}

// Gives a value only when the error is of the Domain kind and also carries a domain error; the
// second test protects the dereference that follows. Callers can compare the result directly with
// a kind, since an empty optional equals none.
std::optional<domain::DomainError::Kind> domain_kind(const ApplicationError& error) {
    if (error.kind() != Kind::Domain || !error.domain_error()) return std::nullopt;
    return error.domain_error()->kind();
}

// "3,45", "3.45" in en-US: a rate in basis points with the regional decimal mark.
QString rate_text(std::int64_t bps) {
    // A rate of 345 splits into 3 and 45; 305 splits into 3 and 5, and the two-digit padding below
    // makes that 05. The rate is expected to be zero or more, because both the quotient and the
    // remainder of a negative one would carry its sign.
    const std::int64_t whole = bps / 100;
    const std::int64_t hundredths = bps % 100;
    return QStringLiteral("%1%2%3")
        .arg(whole)
        .arg(QLatin1Char(format::decimal_mark(format::current_locale())))
        .arg(hundredths, 2, 10, QLatin1Char('0'));
}

// Takes the month as the calendar counts it, 1 for January to 12 for December. The table's order
// is therefore part of the contract.
std::string_view month_label(unsigned month, DataLanguage language) {
    static constexpr std::array<LanguageTable, 12> months{{
        {.fr = "janv.", .en = "Jan", .es = "ene.", .pt = "jan.", .de = "Jan."},
        {.fr = "févr.", .en = "Feb", .es = "feb.", .pt = "fev.", .de = "Feb."},
        {.fr = "mars", .en = "Mar", .es = "mar.", .pt = "mar.", .de = "März"},
        {.fr = "avr.", .en = "Apr", .es = "abr.", .pt = "abr.", .de = "Apr."},
        {.fr = "mai", .en = "May", .es = "may.", .pt = "mai.", .de = "Mai"},
        {.fr = "juin", .en = "Jun", .es = "jun.", .pt = "jun.", .de = "Juni"},
        {.fr = "juil.", .en = "Jul", .es = "jul.", .pt = "jul.", .de = "Juli"},
        {.fr = "août", .en = "Aug", .es = "ago.", .pt = "ago.", .de = "Aug."},
        {.fr = "sept.", .en = "Sep", .es = "sep.", .pt = "set.", .de = "Sep."},
        {.fr = "oct.", .en = "Oct", .es = "oct.", .pt = "out.", .de = "Okt."},
        {.fr = "nov.", .en = "Nov", .es = "nov.", .pt = "nov.", .de = "Nov."},
        {.fr = "déc.", .en = "Dec", .es = "dic.", .pt = "dez.", .de = "Dez."},
    }};
    // Month 1 gives index 0 and month 12 gives 23 % 12 = 11. Adding 11 rather than subtracting 1
    // keeps an unsigned 0 from wrapping to a huge number, and the remainder keeps the index inside
    // the table for any input.
    return pick(months[(month + 11) % 12], language);
}

// The French name of a group doubles as its key, so a group renamed where the composition is made
// must be renamed here too. A name not in the table comes back as it is; that view then refers to
// the caller's text and lives no longer than it does.
std::string_view composition_label(std::string_view french, DataLanguage language) {
    static constexpr std::array<LanguageTable, 4> groups{{
        {.fr = "Comptes", .en = "Accounts", .es = "Cuentas", .pt = "Contas", .de = "Konten"},
        {.fr = "Immobilier", .en = "Real estate", .es = "Inmuebles", .pt = "Imóveis", .de = "Immobilien"},
        {.fr = "Véhicules", .en = "Vehicles", .es = "Vehículos", .pt = "Veículos", .de = "Fahrzeuge"},
        {.fr = "Autres actifs",
         .en = "Other assets",
         .es = "Otros activos",
         .pt = "Outros ativos",
         .de = "Sonstige Vermögenswerte"},
    }};
    // The match is exact, accents and capitals included, against the same field that serves as the
    // French label.
    for (const auto& group : groups) {
        if (group.fr == french) return pick(group, language);
    }
    return french;
}

// The order of the tests sets the priority: excluded negative balances are explained first, even
// when there is also no group to draw. The remark on liabilities is what remains when neither case
// applies.
QString composition_note(const application::NetWorthComposition& composition, DataLanguage language) {
    static constexpr LanguageTable negative{
        .fr = "Soldes négatifs exclus du brut ; inclus dans le net.",
        .en = "Negative balances excluded from gross, included in net.",
        .es = "Saldos negativos excluidos del bruto e incluidos en el neto.",
        .pt = "Saldos negativos excluídos do bruto e incluídos no líquido.",
        .de = "Negative Salden sind im Bruttovermögen ausgeschlossen, im Nettovermögen enthalten."};
    static constexpr LanguageTable nothing{.fr = "Aucune valeur positive à répartir.",
                                           .en = "No positive value to distribute.",
                                           .es = "No hay valor positivo que distribuir.",
                                           .pt = "Não há valor positivo a distribuir.",
                                           .de = "Kein positiver Wert für die Aufteilung vorhanden."};
    static constexpr LanguageTable otherwise{.fr = "Passifs exclus de la répartition brute.",
                                             .en = "Liabilities excluded from gross distribution.",
                                             .es = "Pasivos excluidos de la distribución bruta.",
                                             .pt = "Passivos excluídos da distribuição bruta.",
                                             .de = "Verbindlichkeiten sind von der Bruttoaufteilung ausgeschlossen."};
    if (composition.gross_accounts_differ) return text_of(pick(negative, language));
    if (composition.groups.empty()) return text_of(pick(nothing, language));
    return text_of(pick(otherwise, language));
}

}  // namespace

// build_screen_rows puts this at the head of the note on the card of the asset's currency, one
// line per asset it could not count.
QString unreadable_asset_note(std::string_view name, DataLanguage language) {
    static constexpr LanguageTable note{.fr = "Historique de « %1 » incohérent : non compté.",
                                        .en = "History of “%1” inconsistent: not counted.",
                                        .es = "Historial de «%1» incoherente: no contabilizado.",
                                        .pt = "Histórico de «%1» incoerente: não contabilizado.",
                                        .de = "Verlauf von „%1“ widersprüchlich: nicht gezählt."};
    return text_of(pick(note, language)).arg(text_of(name));
}

QString coming_loan_note(std::string_view name, CalendarDate start, const Money& principal, DataLanguage language) {
    static constexpr LanguageTable note{
        .fr = "« %1 » (%3) compte à partir du %2 : pas encore dans les passifs ni le net.",
        .en = "“%1” (%3) counts from %2: not yet in the liabilities or the net worth.",
        .es = "«%1» (%3) cuenta a partir del %2: aún no está en los pasivos ni en el neto.",
        .pt = "«%1» (%3) conta a partir de %2: ainda não está nos passivos nem no líquido.",
        .de = "„%1“ (%3) zählt ab dem %2: noch nicht in den Verbindlichkeiten und im Nettovermögen."};
    // The three texts go into one call to arg, which replaces all the markers in a single pass.
    // With chained calls, a loan whose name contains "%2" would have that part replaced by the
    // date. The numbers choose the text, so each language can place them in its own order.
    return text_of(pick(note, language)).arg(text_of(name), date_text(start), money_text(principal));
}

namespace {

// The schedule's last due date takes precedence over the end date held in the loan's details.
// Either pointer may be null; with both null there is no end to show and callers write a dash.
std::optional<CalendarDate> loan_end(const application::mortgage_service::MortgageSummary* mortgage,
                                     const application::mortgage_service::LoanScheduleInfo* schedule) {
    if (schedule != nullptr) return schedule->last_due_date;
    if (mortgage != nullptr) return mortgage->details.end_date();
    return std::nullopt;
}

}  // namespace

// Looks for a text in three steps, from the failures shared by every save, to the domain error
// carried inside, to the kind of the application error. The language is not used: the texts
// written here are in French.
std::string reversal_error_text(const ApplicationError& error, DataLanguage /*language*/) {
    if (const auto shared = shared_save_failure_text(error)) return std::string{*shared};
    if (const auto domain = domain_kind(error)) {
        switch (*domain) {
        case DomainKind::InvalidCurrency:
        case DomainKind::CurrencyMismatch: return "Devise incompatible.";
        case DomainKind::NegativeFinancialAssetValue: return std::string{overdrawn_text};
        // Any other domain error leaves this switch for the next one. Its application kind is
        // Domain, which has no case there, so it ends on the general message.
        default: break;
        }
    }
    switch (error.kind()) {
    case Kind::AccountNotInHousehold:
    case Kind::AssetNotFound: return "Compte ou actif financier indisponible.";
    case Kind::FinancialAssetMovementAlreadyCorrected: return "Ce mouvement a déjà été annulé.";
    case Kind::FinancialAssetMovementReconciled: return "Ce mouvement est protégé par un rapprochement bancaire.";
    case Kind::FinancialAssetCorrectionAmbiguous: return "Une valorisation ultérieure rend l'annulation ambiguë.";
    case Kind::FinancialAssetOperationConflict: return "Opération déjà comptabilisée avec des données différentes.";
    case Kind::FinancialAssetValueUnknown: return "Aucune valorisation de référence n'est disponible à cette date.";
    default: return "Virement patrimonial impossible. Vérifiez les champs et l'historique.";
    }
}

// A domain error while loading means that the stored records contradict one another, and gets its
// own text; every other kind is reported as a failed load.
std::string load_error_text(const ApplicationError& error, DataLanguage /*language*/) {
    return std::string{error.kind() == Kind::Domain ? inconsistent_text : load_failed_text};
}

std::string asset_valuation_error_text(const ApplicationError& error, DataLanguage /*language*/) {
    if (const auto shared = shared_save_failure_text(error)) return std::string{*shared};
    // An error with no domain kind gives an empty optional, which compares unequal here and so
    // takes the general text.
    return std::string{domain_kind(error) == DomainKind::NegativeFinancialAssetValue ? overdrawn_text
                                                                                     : add_valuation_failed_text};
}

// Unlike the text for assets, this one has no special case for an overdrawn value; it hands the
// general valuation text to the shared function.
std::string debt_valuation_error_text(const ApplicationError& error, DataLanguage /*language*/) {
    return std::string{save_failure_text(error, add_valuation_failed_text)};
}

// An index that matches none of the named choices, such as -1 for an empty selection, becomes
// Other instead of failing.
domain::AssetKind asset_kind_of_index(int index) noexcept {
    // The form's order differs from the stored enumeration's: mapped, never cast.
    switch (static_cast<AssetKindChoice>(index)) {
    case AssetKindChoice::real_estate: return domain::AssetKind::RealEstate;
    case AssetKindChoice::vehicle: return domain::AssetKind::Vehicle;
    case AssetKindChoice::valuable: return domain::AssetKind::Valuable;
    case AssetKindChoice::financial_asset: return domain::AssetKind::FinancialAsset;
    default: return domain::AssetKind::Other;
    }
}

// Translates the form's position by name, as for assets, so that reordering either enumeration
// cannot change what is stored. An index without a case becomes OtherDebt.
domain::LiabilityKind liability_kind_of_index(int index) noexcept {
    switch (static_cast<LiabilityKindChoice>(index)) {
    case LiabilityKindChoice::mortgage: return domain::LiabilityKind::Mortgage;
    case LiabilityKindChoice::car_loan: return domain::LiabilityKind::CarLoan;
    case LiabilityKindChoice::personal_loan: return domain::LiabilityKind::PersonalLoan;
    default: return domain::LiabilityKind::OtherDebt;
    }
}

// The last return serves both Other and a value outside the enumeration, so there is a label in
// every case. With no default branch, a compiler that checks switches can point to a kind added
// later.
std::string_view asset_kind_label(domain::AssetKind kind, DataLanguage language) noexcept {
    switch (kind) {
    case domain::AssetKind::FinancialAsset:
        return pick({.fr = "Actif financier",
                     .en = "Financial asset",
                     .es = "Activo financiero",
                     .pt = "Ativo financeiro",
                     .de = "Finanzanlage"},
                    language);
    case domain::AssetKind::RealEstate:
        return pick({.fr = "Immobilier", .en = "Real estate", .es = "Inmuebles", .pt = "Imóveis", .de = "Immobilie"},
                    language);
    case domain::AssetKind::Vehicle:
        return pick({.fr = "Véhicule", .en = "Vehicle", .es = "Vehículo", .pt = "Veículo", .de = "Fahrzeug"}, language);
    case domain::AssetKind::Valuable:
        return pick({.fr = "Bien précieux",
                     .en = "Valuable item",
                     .es = "Objeto de valor",
                     .pt = "Bem de valor",
                     .de = "Wertgegenstand"},
                    language);
    case domain::AssetKind::Other: break;
    }
    return pick({.fr = "Autre", .en = "Other", .es = "Otro", .pt = "Outro", .de = "Sonstiges"}, language);
}

// Built like the asset labels: OtherDebt leaves the switch and shares the final return with any
// value the enumeration does not name.
std::string_view liability_kind_label(domain::LiabilityKind kind, DataLanguage language) noexcept {
    switch (kind) {
    case domain::LiabilityKind::Mortgage:
        return pick({.fr = "Crédit immobilier",
                     .en = "Mortgage",
                     .es = "Hipoteca",
                     .pt = "Crédito à habitação",
                     .de = "Immobilienkredit"},
                    language);
    case domain::LiabilityKind::CarLoan:
        return pick({.fr = "Crédit auto",
                     .en = "Car loan",
                     .es = "Préstamo de coche",
                     .pt = "Crédito automóvel",
                     .de = "Autokredit"},
                    language);
    case domain::LiabilityKind::PersonalLoan:
        return pick({.fr = "Prêt personnel",
                     .en = "Personal loan",
                     .es = "Préstamo personal",
                     .pt = "Empréstimo pessoal",
                     .de = "Privatkredit"},
                    language);
    case domain::LiabilityKind::OtherDebt: break;
    }
    return pick(
        {.fr = "Autre dette", .en = "Other debt", .es = "Otra deuda", .pt = "Outra dívida", .de = "Sonstige Schuld"},
        language);
}

// Finished takes the final return, so a status added without a case here would read as ended.
std::string_view payment_status_label(application::mortgage_service::PaymentStatus status,
                                      DataLanguage language) noexcept {
    using Status = application::mortgage_service::PaymentStatus;
    switch (status) {
    case Status::None:
        return pick(
            {.fr = "Non créée", .en = "Not created", .es = "No creada", .pt = "Não criada", .de = "Nicht erstellt"},
            language);
    case Status::Active:
        return pick({.fr = "Active", .en = "Active", .es = "Activa", .pt = "Ativa", .de = "Aktiv"}, language);
    case Status::Finished: break;
    }
    return pick({.fr = "Terminée", .en = "Ended", .es = "Finalizada", .pt = "Terminada", .de = "Beendet"}, language);
}

std::string_view archived_loan_label(DataLanguage language) noexcept {
    return pick({.fr = "Archivée", .en = "Archived", .es = "Archivada", .pt = "Arquivada", .de = "Archiviert"},
                language);
}

std::string_view overdue_label(DataLanguage language) noexcept {
    return pick({.fr = "En retard", .en = "Overdue", .es = "Vencida", .pt = "Em atraso", .de = "Überfällig"}, language);
}

// The first rule that applies wins: archived, then overdue, then the payment's own status. With an
// installment due on 5 March and today 10 March, the loan reads as overdue even if its payment is
// active or finished. Without a next installment, as when there is no schedule, the status
// decides.
std::string_view loan_state_label(bool archived, std::optional<CalendarDate> next_to_pay, CalendarDate today,
                                  application::mortgage_service::PaymentStatus status, DataLanguage language) noexcept {
    if (archived) return archived_loan_label(language);
    // The comparison is strict: an installment due today is not yet overdue.
    if (next_to_pay && *next_to_pay < today) return overdue_label(language);
    return payment_status_label(status, language);
}

// Gives a dash without an installment, the bare date when it is due today or later, and the date
// followed by the overdue label when it has passed. It applies the same limit as loan_state_label,
// so the two texts agree on a given day.
QString next_installment_text(std::optional<CalendarDate> next, CalendarDate today, DataLanguage language) {
    if (!next) return text_of(dash);
    if (!(*next < today)) return date_text(*next);
    return date_text(*next) + QStringLiteral(" · ") + text_of(overdue_label(language));
}

// A reversal is tested first because its amount can have either sign: reversing a withdrawal adds
// money, and would otherwise read as a deposit.
std::string_view movement_kind_label(const domain::FinancialAssetMovement& movement, DataLanguage language) noexcept {
    if (movement.correction_of()) {
        return pick({.fr = "Annulation", .en = "Reversal", .es = "Anulación", .pt = "Anulação", .de = "Stornierung"},
                    language);
    }
    // Among movements that are not reversals, the sign alone decides. A zero amount would fall
    // through to the withdrawal label.
    if (movement.amount().amount_minor > 0) {
        return pick({.fr = "Versement", .en = "Deposit", .es = "Ingreso", .pt = "Depósito", .de = "Einzahlung"},
                    language);
    }
    return pick({.fr = "Retrait", .en = "Withdrawal", .es = "Retirada", .pt = "Levantamento", .de = "Auszahlung"},
                language);
}

std::string_view no_linked_asset_label(DataLanguage language) noexcept {
    return pick({.fr = "Aucun actif lié",
                 .en = "No linked asset",
                 .es = "Ningún activo vinculado",
                 .pt = "Nenhum ativo associado",
                 .de = "Kein verknüpfter Vermögenswert"},
                language);
}

// Reads a typed percentage into hundredths of a percent. The first field of the result tells
// whether the text is acceptable, the second holds the rate if there is one; the two are separate
// because an empty field is valid and means no rate. For example "3,5 %" becomes "3.5", then 3 *
// 100 + 50 = 350. A minus sign is refused by the digit test.
OptionalPercent parse_percent(std::string_view text) {
    QString value = text_of(text).trimmed();
    while (value.endsWith(QLatin1Char('%'))) value.chop(1);
    // Trimmed again because a space often stands between the number and its sign. A lone "%" is
    // thus reduced to nothing and counts as an empty field.
    value = value.trimmed();
    if (value.isEmpty()) return OptionalPercent{true, std::nullopt};
    // Both marks are accepted whatever the locale. The price is that neither can group thousands:
    // "1.234,5" splits into three parts and is refused below, and "1,000" is refused for its three
    // decimals.
    value.replace(QLatin1Char(','), QLatin1Char('.'));
    const QStringList parts = value.split(QLatin1Char('.'));
    if (parts.size() > 2) return OptionalPercent{false, std::nullopt};
    QString whole = parts[0];
    // Drops one plus sign at most; in "++5" the second stays and fails the digit test.
    if (whole.startsWith(QLatin1Char('+'))) whole.remove(0, 1);
    const QString fraction = parts.size() == 2 ? parts[1] : QString();
    const auto digits = [](const QString& part) {
        // Accepts ASCII digits alone, not the digits of other scripts. It is true for an empty
        // part, which is why the whole part is also tested for emptiness below, while "5." passes
        // with an empty fraction and gives 500.
        return std::ranges::all_of(part, [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    };
    if (whole.isEmpty() || !digits(whole) || fraction.size() > 2 || !digits(fraction)) {
        return OptionalPercent{false, std::nullopt};
    }
    bool ok = false;
    const qulonglong integer = whole.toULongLong(&ok);
    // `ok` is false when the digits do not fit in 64 bits. The bound then keeps the product below
    // small: at most 1000 * 100 + 99 = 100099, well inside 32 bits.
    if (!ok || integer > 1000) return OptionalPercent{false, std::nullopt};
    // A single decimal counts tenths, so it is scaled: "3,5" gives 50 where "3,05" gives 5.
    const unsigned hundredths = fraction.isEmpty()     ? 0U
                                : fraction.size() == 1 ? fraction.toUInt() * 10
                                                       : fraction.toUInt();
    const auto rate = static_cast<std::uint32_t>(integer * 100 + hundredths);
    // Needed as well as the test on the whole part, which lets 1000 through with any decimals:
    // "1000" gives 100000 and is accepted, "1000,01" gives 100001 and is refused.
    if (rate > 100000) return OptionalPercent{false, std::nullopt};
    return OptionalPercent{true, rate};
}

// Gives one row per person in the order of `persons`, marked when that person's id is in
// `selected`. A selected id without a person yields no row; still_persons is what removes such ids
// from a selection.
std::vector<OwnerChoiceData> owner_choices(std::span<const domain::Person> persons,
                                           std::span<const EntityId> selected) {
    std::vector<OwnerChoiceData> rows;
    rows.reserve(persons.size());
    for (const auto& person : persons) {
        rows.push_back(OwnerChoiceData{id_text(person.id()), text_of(person.display_name()),
                                       std::ranges::find(selected, person.id()) != selected.end()});
    }
    return rows;
}

// Works on its own copy and returns it, so the caller must store the result. A person added goes
// to the end, and the order of the others is kept.
std::vector<EntityId> toggled(std::vector<EntityId> selected, const EntityId& person) {
    if (const auto found = std::ranges::find(selected, person); found != selected.end()) {
        selected.erase(found);
    } else {
        selected.push_back(person);
    }
    return selected;
}

// Drops from a selection the ids that no longer belong to a listed person, keeping the order of
// the rest. The result may be empty.
std::vector<EntityId> still_persons(std::span<const EntityId> selected, std::span<const domain::Person> persons) {
    std::vector<EntityId> kept;
    for (const EntityId& id : selected) {
        if (std::ranges::any_of(persons, [&](const auto& person) { return person.id() == id; })) kept.push_back(id);
    }
    return kept;
}

QString donut_segment_path(double start, double sweep) {
    // The same ring as the dashboard's: one drawing of a slice for both screens.
    return text_of(common::donut_segment_path(start, sweep));
}

// `current` is the value to show and `latest_recorded` the day to show beside it. They are
// separate because for a financial asset the two can come from different records;
// build_screen_rows prepares both.
AssetData asset_row(const domain::Asset& asset, const std::optional<domain::AssetValuation>& current,
                    std::optional<CalendarDate> latest_recorded, std::span<const domain::Person> persons,
                    DataLanguage language) {
    AssetData row;
    row.currency = text_of(asset.currency().code());
    row.id = id_text(asset.id());
    row.kind = text_of(asset_kind_label(asset.kind(), language));
    row.name = text_of(asset.name());
    row.owners = owners_text(asset.owners(), persons);
    row.archived = asset.archived();
    // Both cells begin as dashes, so an asset without a current value needs no other branch.
    row.value = text_of(dash);
    row.valuation_date = text_of(dash);
    if (current) {
        row.value = money_text(current->value());
        // A recorded day wins. Failing that, an asset that is not financial uses the day of its
        // own valuation, while a financial one keeps the dash: it then shows an amount with no
        // date.
        if (latest_recorded) {
            row.valuation_date = date_text(*latest_recorded);
        } else if (asset.kind() != domain::AssetKind::FinancialAsset) {
            row.valuation_date = date_text(current->valuation_date());
        }
    }
    return row;
}

// Three inputs can be missing on their own: without `valuation` the amount and its date are
// dashes, without `mortgage` the payment and status are, and without `schedule` the payment and
// end date come from the loan's details. The pointers are read during the call and not kept.
LiabilityData liability_row(const domain::Liability& liability,
                            const std::optional<domain::LiabilityValuation>& valuation,
                            std::span<const domain::Person> persons, std::span<const domain::Asset> assets,
                            const application::mortgage_service::MortgageSummary* mortgage,
                            const application::mortgage_service::LoanScheduleInfo* schedule, CalendarDate today,
                            DataLanguage language) {
    LiabilityData row;
    row.currency = text_of(liability.currency().code());
    row.id = id_text(liability.id());
    row.kind = text_of(liability_kind_label(liability.kind(), language));
    row.name = text_of(liability.name());
    row.owners = owners_text(liability.owners(), persons);
    row.archived = liability.archived();
    row.is_mortgage = liability.kind() == domain::LiabilityKind::Mortgage;
    row.linked_asset = text_of(dash);
    if (const auto& linked = liability.linked_asset_id()) {
        const auto found = std::ranges::find_if(assets, [&](const auto& asset) { return asset.id() == *linked; });
        // The dash set above remains when the linked asset is not in the list, just as when no
        // asset is linked.
        if (found != assets.end()) row.linked_asset = text_of(found->name());
    }
    row.outstanding = valuation ? money_text(valuation->outstanding()) : text_of(dash);
    row.valuation_date = valuation ? date_text(valuation->valuation_date()) : text_of(dash);
    row.monthly_payment = text_of(dash);
    row.status = text_of(dash);
    // Depends on whether a loan record exists and not on the liability's kind, which is shown
    // separately.
    if (mortgage != nullptr) {
        const Money& payment = schedule != nullptr ? schedule->payment : mortgage->details.monthly_payment();
        row.monthly_payment = money_text(payment);
        // An archived loan's payment ended with it: it has no installment left to pay. A loan
        // whose next installment to pay is past due is overdue, whatever its payment's state.
        const bool archived = liability.archived();
        // Leaving this empty for an archived loan also puts a dash in the place of the next date
        // in the status text below.
        const std::optional<CalendarDate> next =
            archived || schedule == nullptr ? std::nullopt : schedule->first_unposted;
        row.status = text_of(loan_state_label(archived, next, today, mortgage->status, language));
        if (schedule != nullptr) {
            // The rate keeps its sign beside it wherever the cell breaks its two lines.
            row.status += QStringLiteral(" · ") + rate_text(schedule->annual_rate_bps) + QStringLiteral("\u00A0% · ") +
                          (next ? date_text(*next) : text_of(dash));
        }
        // Read from the loan's details and not from `valuation`, so it can be set even when no
        // valuation is given.
        row.paid_off = mortgage->details.outstanding_principal().amount_minor == 0;
    }
    // Done outside the block above because a schedule alone is enough to give an end date.
    const auto end = loan_end(mortgage, schedule);
    row.end_date = end ? date_text(*end) : text_of(dash);
    return row;
}

// Pairs each label of the axis with its height. The axis measures from the top in thousandths, so
// a from_top of 250 gives (1000 - 250) / 10 = 75 percent from the bottom.
QVariantList net_worth_axis_ticks(const common::ValueAxis& axis, const domain::Currency& currency) {
    QVariantList ticks;
    for (const int128 value : axis.labels()) {
        // Percent from the bottom, as the card places its grid lines.
        const int percent = static_cast<int>((1000 - axis.from_top(value)) / 10);
        ticks.push_back(QVariant::fromValue(ChartValueData{money_text(value, currency), percent}));
    }
    return ticks;
}

// Builds one currency's card from three sources: `trend` gives the line, `composition` the ring
// and the three totals, and `section` the currency alone. The caller must pass a composition made
// for that same currency. Chart coordinates run from 0 to 1000 in both directions, with y growing
// downwards.
NetWorthItemData chart_card(const CurrencyNetWorth& section, std::span<const application::NetWorthPoint> trend,
                            const application::NetWorthComposition& composition, DataLanguage language) {
    const domain::Currency& currency = section.currency;
    const std::size_t count = trend.size();
    // `values` and `has_data` run parallel to `trend`. A date with no total in this currency keeps
    // the value 0, so the line passes through zero there, but it stays unmarked so that it is not
    // taken for a real amount.
    std::vector<int128> values(count, 0);
    std::vector<bool> has_data(count, false);
    for (std::size_t j = 0; j < count; ++j) {
        for (const auto& total : trend[j].totals) {
            if (total.currency == currency) {
                values[j] = total.net_worth.amount_minor;
                has_data[j] = true;
            }
        }
    }
    // Starting both bounds at zero, and not at the first value, keeps zero inside the range handed
    // to the axis. The zero line placed below depends on it.
    int128 lower = 0;
    int128 upper = 0;
    for (const int128 value : values) {
        lower = std::min(lower, value);
        upper = std::max(upper, value);
    }
    // Round steps; the axis reaches beyond zero only on the sides the values reach: a
    // household that owes nothing reads no negative amount under its line, one that owns
    // nothing no positive amount above it.
    const common::ValueAxis axis =
        common::round_value_axis(lower, upper, 4, format::has_decimals(currency.code()) ? 100 : 1);
    const int128 bottom = axis.bottom;
    const int128 top = axis.top;
    // Used as a divisor, so it must be at least 1 even if the axis had no height.
    const int128 span = std::max<int128>(top - bottom, 1);

    // Four positions worth a label on the line. They stay empty when no date has data, and an
    // empty optional equals no index, so then nothing is labelled.
    std::optional<std::size_t> first;
    std::optional<std::size_t> last;
    std::optional<std::size_t> lowest;
    std::optional<std::size_t> highest;
    for (std::size_t j = 0; j < count; ++j) {
        if (!has_data[j]) continue;
        if (!first) first = j;
        last = j;
        // The strict test here and the one with equality on the next line settle ties in opposite
        // ways: the earliest lowest and the latest highest. For 5, 3, 3, 5 they give positions 1
        // and 3. On a flat line they fall on the first and last points, which are labelled anyway,
        // so no extra label appears.
        if (!lowest || values[j] < values[*lowest]) lowest = j;
        if (!highest || values[j] >= values[*highest]) highest = j;
    }

    NetWorthItemData card;
    card.currency = text_of(currency.code());
    // The distance from the top of the axis down to zero. With a top of 300 and a bottom of -100,
    // that is 300 * 1000 / 400 = 750.
    card.zero_y = static_cast<int>(top * 1000 / span);
    // Counts the gaps between points, not the points, and is at least 1 so that a single point
    // divides safely and stands at x = 0. With 13 points there are 12 gaps, and the seventh point
    // falls at 6 * 1000 / 12 = 500.
    const int steps = count > 1 ? static_cast<int>(count - 1) : 1;
    for (std::size_t j = 0; j < count; ++j) {
        const int x = static_cast<int>(j) * 1000 / steps;
        // The product is taken before the division to keep the precision, in 128 bits so that
        // large amounts do not overflow. With a top of 400, a bottom of 0 and a value of 100, y is
        // 300 * 1000 / 400 = 750.
        const int y = static_cast<int>((top - values[j]) * 1000 / span);
        // Says whether the point carries its amount on the chart. Every point is sent, since the
        // path and the points must match one for one.
        const bool shown = has_data[j] && (j == first || j == last || j == lowest || j == highest);
        card.points.push_back(QVariant::fromValue(ChartTickData{money_text(values[j], currency), x, y, shown}));
        // SVG path commands: the first point moves the pen and the following ones draw lines, as
        // in "M 0 750 L 500 250 ". The trailing space separates one command from the next.
        card.path += QStringLiteral("%1 %2 %3 ").arg(j == 0 ? QStringLiteral("M") : QStringLiteral("L")).arg(x).arg(y);
        card.period_labels.push_back(
            QVariant::fromValue(ChartValueData{text_of(month_label(trend[j].date.month(), language)), x}));
    }
    card.ticks = net_worth_axis_ticks(axis, currency);
    // The divisor for the shares. It becomes 1 when gross assets are zero or negative, which
    // avoids dividing by zero.
    const int128 base = composition.gross_assets.amount_minor >= 2 ? int128{composition.gross_assets.amount_minor} : 1;
    // Angles are in degrees. Each slice starts where the previous one ended, so groups that add up
    // to the gross assets go from -90 to 270, a full turn.
    double start = -90.0;
    int index = 0;
    for (const auto& group : composition.groups) {
        // A group of 25,000 in gross assets of 100,000 sweeps 0.25 * 360 = 90 degrees.
        const double sweep = static_cast<double>(group.total.amount_minor) / static_cast<double>(base) * 360.0;
        common::RingSlice slice;
        slice.amount_text = money_text(group.total);
        slice.label = text_of(composition_label(group.name, language));
        slice.path = donut_segment_path(start, sweep);
        // Whole percentages, cut and not rounded, so the figures can add up to less than 100:
        // three equal groups each read 33. The angles use the exact ratio and still close the
        // ring.
        slice.percent_text = QString::number(static_cast<long long>(int128{group.total.amount_minor} * 100 / base)) +
                             QStringLiteral(" %");
        // Colors follow the order of the groups, so the same class can change color when a group
        // before it appears or disappears.
        slice.color_index = index++;
        slice.start_angle = static_cast<float>(start);
        slice.sweep = static_cast<float>(sweep);
        slice.highlighted = false;
        card.slices.push_back(QVariant::fromValue(slice));
        start += sweep;
    }
    // build_screen_rows may later put its own lines in front of this note.
    card.note = composition_note(composition, language);
    card.gross_text = money_text(composition.gross_assets);
    card.liabilities_text = money_text(composition.liabilities);
    card.net_text = money_text(composition.net_worth);
    return card;
}

namespace {

// The day from which a debt counts, when that is after `today`: the later of its start and
// the day of `valuation`, what it owes when it first counts (a debt valued before its start
// counts from its start, one first valued after it from that valuation).
std::optional<CalendarDate> counts_from(const domain::Liability& liability, const domain::LiabilityValuation& valuation,
                                        CalendarDate today) {
    // Example: valued on 1 March, starting on 1 June, with today 1 April. The start is later, so 1
    // June is returned. On 1 June itself the strict test below fails and nothing is returned: the
    // debt counts from that day on.
    CalendarDate from = valuation.valuation_date();
    if (liability.start_date() && from < *liability.start_date()) from = *liability.start_date();
    if (today < from) return from;
    return std::nullopt;
}

// An open debt, of any kind, recorded but left out of today's figures: what it will owe and
// from which day.
struct ComingDebt {
    // Both pointers refer to elements of the screen that coming_debts was given, so the screen
    // must outlive the list and stay unchanged meanwhile.
    const domain::Liability* liability;
    const domain::LiabilityValuation* owed;
    CalendarDate starts;
};

// The screen's coming debts, in the order of its liabilities.
std::vector<ComingDebt> coming_debts(const application::net_worth_service::NetWorthScreen& screen) {
    // Gathered afresh at each call: once for the currencies to add and again for the note of each
    // currency.
    std::vector<ComingDebt> debts;
    for (const auto& debt : screen.liabilities) {
        // A closed debt will owe nothing later, so it is not announced.
        if (debt.archived()) continue;
        const auto of_debt = [&](const auto& value) { return value.liability_id() == debt.id(); };
        const domain::LiabilityValuation* owed = nullptr;
        // The value in force today is tried first and the coming one is a fallback. A debt found
        // among today's values can still be listed, if its start date is after today.
        if (const auto found = std::ranges::find_if(screen.liability_values, of_debt);
            found != screen.liability_values.end()) {
            owed = &*found;
        } else if (const auto coming = std::ranges::find_if(screen.coming_debt_values, of_debt);
                   coming != screen.coming_debt_values.end()) {
            owed = &*coming;
        }
        // Without any value there is no amount to announce, so the debt is passed over.
        if (owed == nullptr) continue;
        if (const auto starts = counts_from(debt, *owed, screen.today)) debts.push_back({&debt, owed, *starts});
    }
    return debts;
}

}  // namespace

// Lists up to three open loans in one currency, the largest amount owed first. `valuations` holds
// what is owed today and `coming_valuations` what will be owed by loans not started yet. A
// liability needs both a valuation and an entry in `mortgages` to appear.
std::vector<CompositionData> loan_rows(std::span<const domain::Liability> liabilities,
                                       std::span<const domain::LiabilityValuation> valuations,
                                       std::span<const domain::LiabilityValuation> coming_valuations,
                                       const application::mortgage_service::MortgageOverview& mortgages,
                                       std::string_view currency, CalendarDate today, DataLanguage language) {
    // Holds pointers into the caller's data, which makes sorting cheap. They are used within this
    // call alone; the rows returned hold text of their own.
    struct Candidate {
        const domain::Liability* liability;
        const domain::LiabilityValuation* valuation;
        const application::mortgage_service::MortgageSummary* mortgage;
    };
    std::vector<Candidate> candidates;
    for (const auto& liability : liabilities) {
        if (liability.archived() || liability.currency().code() != currency) continue;
        const auto mortgage = std::ranges::find_if(
            mortgages.mortgages, [&](const auto& summary) { return summary.details.liability_id() == liability.id(); });
        const auto of_liability = [&](const auto& value) { return value.liability_id() == liability.id(); };
        auto valuation = std::ranges::find_if(valuations, of_liability);
        if (valuation == valuations.end()) {
            // A loan that starts later is listed with what it will owe from its start, so the
            // card never says there is no loan while one is recorded.
            valuation = std::ranges::find_if(coming_valuations, of_liability);
            if (valuation == coming_valuations.end()) continue;
        }
        // The state, the payment and the end date below all read the mortgage, so a debt without
        // one is dropped here, even if it has a valuation.
        if (mortgage == mortgages.mortgages.end()) continue;
        candidates.push_back(Candidate{&liability, &*valuation, &*mortgage});
    }
    // Equal amounts are ordered by name, so the choice of the first three does not depend on the
    // order of the liabilities. Two loans alike in both keep the order they came in.
    std::ranges::stable_sort(candidates, [](const Candidate& a, const Candidate& b) {
        if (a.valuation->outstanding().amount_minor != b.valuation->outstanding().amount_minor) {
            return a.valuation->outstanding().amount_minor > b.valuation->outstanding().amount_minor;
        }
        return a.liability->name() < b.liability->name();
    });
    // Must follow the sort, or the card could leave out the largest loans. A loan that has not
    // started competes for a place with its future amount.
    if (candidates.size() > 3) candidates.resize(3);
    std::vector<CompositionData> rows;
    for (const auto& candidate : candidates) {
        const auto found = mortgages.schedules.find(candidate.liability->id());
        const auto* schedule = found == mortgages.schedules.end() ? nullptr : &found->second;
        const bool paid_off = candidate.valuation->outstanding().amount_minor == 0;
        // Tested before `paid_off` below: a loan that starts later reads as upcoming even if its
        // recorded amount is zero.
        const auto starts = counts_from(*candidate.liability, *candidate.valuation, today);
        QString state;
        if (starts) {
            // Short, so that the title keeps to its line: the day it starts is the detail's.
            state = text_of(pick(
                {.fr = "À venir", .en = "Upcoming", .es = "Próximo", .pt = "A iniciar", .de = "Geplant"}, language));
        } else if (paid_off) {
            state = text_of(pick(
                {.fr = "Soldé", .en = "Paid off", .es = "Liquidado", .pt = "Liquidado", .de = "Abbezahlt"}, language));
        } else {
            // Archived is passed as false because archived loans were skipped when the candidates
            // were gathered.
            state = text_of(loan_state_label(false, schedule == nullptr ? std::nullopt : schedule->first_unposted,
                                             today, candidate.mortgage->status, language));
        }
        const auto end = loan_end(candidate.mortgage, schedule);
        // The month is padded to two digits, so March 2046 gives "03/2046". The day is left out
        // here, while a coming loan shows its full start date.
        const QString end_text =
            end ? QStringLiteral("%1/%2").arg(end->month(), 2, 10, QLatin1Char('0')).arg(end->year()) : text_of(dash);
        // Takes the schedule's payment first, as liability_row does, so that the card and the
        // table show the same figure.
        const Money& payment = schedule != nullptr ? schedule->payment : candidate.mortgage->details.monthly_payment();
        CompositionData row;
        row.label = text_of(candidate.liability->name()) + QStringLiteral(" · ") + state;
        // "342 000,00 € restant", then "Fin : 11/2046", in the window's language; a loan that
        // starts later says from which day it owes that amount.
        static constexpr LanguageTable running{.fr = "%1 restant\nFin : %2",
                                               .en = "%1 remaining\nEnd: %2",
                                               .es = "%1 pendiente\nFin: %2",
                                               .pt = "%1 em dívida\nFim: %2",
                                               .de = "%1 offen\nEnde: %2"};
        static constexpr LanguageTable coming{.fr = "%1 restant\nDébut : %2",
                                              .en = "%1 remaining\nStart: %2",
                                              .es = "%1 pendiente\nInicio: %2",
                                              .pt = "%1 em dívida\nInício: %2",
                                              .de = "%1 offen\nBeginn: %2"};
        // Both tables use %1 for the amount and %2 for the date, which lets one call fill
        // whichever was picked.
        row.detail = text_of(pick(starts ? coming : running, language))
                         .arg(money_text(candidate.valuation->outstanding()), starts ? date_text(*starts) : end_text);
        row.text = money_text(payment) +
                   text_of(pick({.fr = "/mois", .en = "/month", .es = "/mes", .pt = "/mês", .de = "/Monat"}, language));
        // No share is worked out for a loan, and -1 cannot be mistaken for a percentage.
        row.percent = -1;
        row.flag = false;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Gives one line per coming debt in this currency, loan or not, and an empty text when there is
// none. The caller can therefore assign the result without a test.
QString coming_loans_note(const application::net_worth_service::NetWorthScreen& screen,
                          const domain::Currency& currency, DataLanguage language) {
    QStringList notes;
    for (const ComingDebt& debt : coming_debts(screen)) {
        if (debt.liability->currency() != currency) continue;
        notes << coming_loan_note(debt.liability->name(), debt.starts, debt.owed->outstanding(), language);
    }
    return notes.join(QLatin1Char('\n'));
}

// Builds everything the screen shows from one snapshot, taking "today" from the screen and not
// from the clock so that all the rows agree. The first error met while computing figures ends the
// call, and the rows made so far are discarded. `main_currency` is a currency code and may be
// absent from the figures.
application::Result<ScreenRows> build_screen_rows(const application::net_worth_service::NetWorthScreen& screen,
                                                  std::string_view main_currency, DataLanguage language) {
    namespace dashboard = application::net_worth_dashboard;
    ScreenRows rows;
    // The main currency leads the figures and the cards, as on every other screen.
    std::vector<CurrencyNetWorth> totals = screen.totals.totals;
    // A currency whose only record is a debt that starts later has its figures too, all nil
    // today, so that the note under them names that debt and what it will owe.
    for (const ComingDebt& debt : coming_debts(screen)) {
        const domain::Currency& currency = debt.liability->currency();
        // The search covers the entries added by this loop too, so two coming debts in the same
        // new currency add a single one.
        if (std::ranges::any_of(totals, [&](const CurrencyNetWorth& total) { return total.currency == currency; }))
            continue;
        auto nil = CurrencyNetWorth::from_sums(currency, 0, 0, 0);
        if (!nil) return std::unexpected(std::move(nil.error()));
        totals.push_back(std::move(*nil));
    }
    // Runs after the additions so that the new currencies are placed as well, and before the loop
    // below, which gives the summaries and the cards this order. `totals` must not change
    // afterwards, because `primary` will point into it.
    domain::sort_main_currency_first(
        totals, main_currency, [](const CurrencyNetWorth& total) -> std::string_view { return total.currency.code(); });
    // Bounds the count before narrowing it, so a number too large for an int shows as INT_MAX and
    // cannot turn negative.
    const auto count_of = [](std::size_t count) { return static_cast<int>(std::min<std::size_t>(count, INT_MAX)); };
    for (const auto& total : totals) {
        // A currency may have no entry here, as with one just added for a coming debt; it then
        // gets default counts.
        const auto counted = screen.totals.counts.find(total.currency.code());
        const application::net_worth_service::ItemCounts counts =
            counted == screen.totals.counts.end() ? application::net_worth_service::ItemCounts{} : counted->second;
        // One summary and one card are added in each turn of this loop, so the same position in
        // both lists refers to the same currency. The later uses of back() rely on that.
        rows.summaries.push_back(NetWorthSummaryData{money_text(total.accounts), money_text(total.assets),
                                                     text_of(total.currency.code()), money_text(total.liabilities),
                                                     money_text(total.net_worth), count_of(counts.accounts),
                                                     count_of(counts.assets), count_of(counts.liabilities)});
        // The composition needs these account holdings first, and chart_card needs the
        // composition. Each step can fail, and its error is moved out to the caller.
        auto gross = dashboard::gross_account_holdings(screen.rows, total, screen.today);
        if (!gross) return std::unexpected(std::move(gross.error()));
        auto composition = dashboard::asset_class_groups(total, *gross, screen.assets, screen.asset_values);
        if (!composition) return std::unexpected(std::move(composition.error()));
        rows.cards.push_back(chart_card(total, screen.trend, *composition, language));
        // A fund left out of the figures says so on its currency's card.
        QStringList notes;
        for (const auto& unreadable : screen.totals.unreadable_assets) {
            const auto asset = std::ranges::find_if(screen.assets, [&](const auto& a) { return a.id() == unreadable; });
            // An id without an asset has no name to show, and an asset in another currency belongs
            // on that currency's card.
            if (asset == screen.assets.end() || asset->currency() != total.currency) continue;
            notes << unreadable_asset_note(asset->name(), language);
        }
        // A debt that starts later is in no figure of today: the liabilities figure says from
        // when it counts, beside the figure it is missing from.
        rows.summaries.back().liabilities_note = coming_loans_note(screen, total.currency, language);
        // The warnings go before the note that chart_card wrote, one per line. Without any warning
        // the card's note is left alone.
        if (!notes.isEmpty()) {
            notes << rows.cards.back().note;
            rows.cards.back().note = notes.join(QLatin1Char('\n'));
        }
    }
    // The currency for the lists of top items and loans: the main one if it has figures, otherwise
    // the first after sorting. With no figures at all it stays null, and those lists and the
    // primary currency are left unset.
    const CurrencyNetWorth* primary = nullptr;
    for (const auto& total : totals) {
        if (total.currency.code() == main_currency) primary = &total;
    }
    if (primary == nullptr && !totals.empty()) primary = &totals.front();
    if (primary != nullptr) {
        rows.primary_currency = text_of(primary->currency.code());
        for (const auto& top : dashboard::top_assets(screen.assets, screen.asset_values, *primary)) {
            rows.top_assets.push_back(CompositionData{money_text(top.value),
                                                      text_of(asset_kind_label(top.entity->kind(), language)),
                                                      text_of(top.entity->name()), -1, false});
        }
        // A liability that starts later is listed too, as upcoming with what it will owe: the
        // card never says there is none while one is recorded.
        std::vector<domain::LiabilityValuation> owed = screen.liability_values;
        // Coming values go after today's, so the search by liability below finds today's first if
        // a debt has both.
        owed.insert(owed.end(), screen.coming_debt_values.begin(), screen.coming_debt_values.end());
        for (const auto& top : dashboard::top_liabilities(screen.liabilities, owed, *primary)) {
            // The ranking gives the liability and its amount but not the day of its valuation, so
            // the valuation is looked up again to tell whether the debt has started.
            const auto valuation =
                std::ranges::find_if(owed, [&](const auto& value) { return value.liability_id() == top.entity->id(); });
            const auto starts =
                valuation == owed.end() ? std::nullopt : counts_from(*top.entity, *valuation, screen.today);
            static constexpr LanguageTable upcoming{.fr = "À venir · début le %1",
                                                    .en = "Upcoming · starts %1",
                                                    .es = "Próximo · inicio el %1",
                                                    .pt = "A iniciar · início a %1",
                                                    .de = "Geplant · Beginn %1"};
            // For a debt not yet started, the start date takes the place that otherwise holds its
            // kind. The last field is true for liabilities and false for the assets above.
            rows.top_liabilities.push_back(
                CompositionData{money_text(top.value),
                                starts ? text_of(pick(upcoming, language)).arg(date_text(*starts))
                                       : text_of(liability_kind_label(top.entity->kind(), language)),
                                text_of(top.entity->name()), -1, true});
        }
        rows.loans = loan_rows(screen.liabilities, screen.liability_values, screen.coming_debt_values, screen.mortgages,
                               primary->currency.code(), screen.today, language);
    }

    // Indexes the values by asset to avoid a search per row. The pointers refer to the screen,
    // which is not modified here; if an asset appeared twice, the later value would win.
    std::map<EntityId, const domain::AssetValuation*> current;
    for (const auto& value : screen.asset_values) current[value.asset_id()] = &value;
    // A financial asset's value of today is replayed, not recorded on a date: its row is
    // dated by its latest valuation.
    std::map<EntityId, CalendarDate> last_valued;
    for (const auto& row : screen.rows) {
        // Other kinds of entry do not date a valuation, and one dated after today must not be
        // shown as the latest.
        if (row.part != storage::NetWorthPart::FinancialValuation || row.date > screen.today) continue;
        // The first date seen is inserted; after that a later one replaces it. Dates of 1 January,
        // 1 March and 1 February leave 1 March, so the rows need no particular order.
        auto [slot, added] = last_valued.try_emplace(row.entity, row.date);
        if (!added && slot->second < row.date) slot->second = row.date;
    }
    // Every asset gets a row, archived ones and those of any currency included, in the order of
    // the screen.
    for (const auto& asset : screen.assets) {
        const auto found = current.find(asset.id());
        std::optional<domain::AssetValuation> value;
        std::optional<CalendarDate> recorded;
        if (found != current.end()) {
            value = *found->second;
            // A financial asset with a value but no valuation on or before today leaves `recorded`
            // empty, and asset_row then shows the amount with a dash for the date.
            if (asset.kind() != domain::AssetKind::FinancialAsset) {
                recorded = found->second->valuation_date();
            } else if (const auto valued = last_valued.find(asset.id()); valued != last_valued.end()) {
                recorded = valued->second;
            }
        }
        rows.assets.push_back(asset_row(asset, value, recorded, screen.persons, language));
    }
    for (const auto& liability : screen.liabilities) {
        const auto of_liability = [&](const auto& value) { return value.liability_id() == liability.id(); };
        std::optional<domain::LiabilityValuation> owed;
        // Same order of search as in coming_debts: today's value, then the coming one. A debt with
        // neither still gets its row, with dashes.
        if (const auto found = std::ranges::find_if(screen.liability_values, of_liability);
            found != screen.liability_values.end()) {
            owed = *found;
        } else if (const auto coming = std::ranges::find_if(screen.coming_debt_values, of_liability);
                   coming != screen.coming_debt_values.end()) {
            // A debt not started yet shows what it will owe from its start.
            owed = *coming;
        }
        const auto mortgage = std::ranges::find_if(screen.mortgages.mortgages, [&](const auto& summary) {
            return summary.details.liability_id() == liability.id();
        });
        const auto schedule = screen.mortgages.schedules.find(liability.id());
        // Iterators that found nothing become null pointers, which liability_row accepts.
        rows.liabilities.push_back(liability_row(
            liability, owed, screen.persons, screen.assets,
            mortgage == screen.mortgages.mortgages.end() ? nullptr : &*mortgage,
            schedule == screen.mortgages.schedules.end() ? nullptr : &schedule->second, screen.today, language));
    }
    return rows;
}

// Sorts pointers, so the valuations are neither copied nor reordered for the caller.
std::vector<ValuationData> valuation_rows(std::span<const domain::AssetValuation> valuations) {
    std::vector<const domain::AssetValuation*> ordered;
    for (const auto& valuation : valuations) ordered.push_back(&valuation);
    // Listed in history order: the newest first keeps the order of recording within a day.
    std::ranges::reverse(ordered);
    // Example: valuations recorded as A on 1 March, B on 5 March and C on 1 March are reversed to
    // C, B, A and then sorted to B, C, A. The sort must be stable, or the order of C and A within
    // the same day would be lost.
    std::ranges::stable_sort(ordered,
                             [](const auto* a, const auto* b) { return a->valuation_date() > b->valuation_date(); });
    std::vector<ValuationData> rows;
    for (const auto* valuation : ordered) {
        rows.push_back(ValuationData{date_text(valuation->valuation_date()), money_text(valuation->value())});
    }
    return rows;
}

// Walks the events backwards and does not sort them, so it expects them from oldest to newest.
// Events of other kinds are skipped.
std::vector<ValuationData> valuation_rows(std::span<const domain::AssetEvent> events) {
    std::vector<ValuationData> rows;
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        if (event->kind() != domain::AssetEventKind::Valuation) continue;
        rows.push_back(ValuationData{date_text(event->effective_date()), money_text(event->amount())});
    }
    return rows;
}

// Keeps the order of the movements it is given. An account that is not in `accounts` shows as a
// dash, and the movement is still listed.
std::vector<MovementData> movement_rows(std::span<const application::financial_asset_service::MovementRow> movements,
                                        std::span<const domain::Account> accounts, DataLanguage language) {
    std::vector<MovementData> rows;
    rows.reserve(movements.size());
    for (const auto& line : movements) {
        const auto& movement = line.movement;
        const auto account =
            std::ranges::find_if(accounts, [&](const auto& item) { return item.id() == movement.account_id(); });
        // A deposit or a withdrawal says its direction by its kind; a reversal goes either
        // way, so it keeps its sign.
        const std::int64_t amount = movement.amount().amount_minor;
        // A withdrawal of -5000 is shown as 5000 under its own label, while a reversal of -5000
        // stays negative. The amount is widened before its sign is changed, because the lowest
        // 64-bit value has no positive counterpart.
        const int128 shown = movement.correction_of() || amount >= 0 ? int128{amount} : -int128{amount};
        rows.push_back(MovementData{account == accounts.end() ? text_of(dash) : text_of(account->name()),
                                    money_text(shown, movement.amount().currency), date_text(movement.effective_date()),
                                    id_text(movement.id()), text_of(movement_kind_label(movement, language)),
                                    line.reversible});
    }
    return rows;
}

// Takes the last valuation in the list that is not dated after today, so it relies on events
// running from oldest to newest. A valuation entered ahead of time is passed over until its day
// comes.
QString latest_valuation_text(std::span<const domain::AssetEvent> events, CalendarDate today) {
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        if (event->kind() == domain::AssetEventKind::Valuation && event->effective_date() <= today) {
            return money_text(event->amount()) + QStringLiteral(" — ") + date_text(event->effective_date());
        }
    }
    return text_of(dash);
}

// Turns an asset's history into a chart and its summary. The points must be in date order, since
// the first and last ones give the period, the change and the horizontal scale.
AssetHistoryView asset_history_view(const application::AssetHistory& history) {
    AssetHistoryView view;
    const auto& points = history.points;
    const domain::Currency& currency = history.asset.currency();
    view.partial = history.partial;
    view.point_count = static_cast<int>(points.size());
    // Nothing below can run without points: front() and back() need at least one. The view then
    // carries the partial flag and a count of zero.
    if (points.empty()) return view;
    const auto& first = points.front();
    const auto& last = points.back();
    view.first_date = date_text(first.date);
    view.last_date = date_text(last.date);
    view.first_value = money_text(first.value);
    view.last_value = money_text(last.value);
    // One side is widened first, so that the difference between two 64-bit amounts cannot
    // overflow.
    const int128 change = int128{last.value.amount_minor} - first.value.amount_minor;
    view.change_text = money_text(change, currency);
    // A percentage is given only for a positive starting value; from zero it would divide by zero.
    // The change in money is shown in every case.
    if (first.value.amount_minor > 0) {
        const int128 base = first.value.amount_minor;
        const int128 magnitude = change < 0 ? -change : change;
        // Counts tenths of a percent, rounded to the nearest by adding half the base. From 200.00
        // to 215.10 the change is 1510 on a base of 20000: (1510000 + 10000) / 20000 = 76, shown
        // as 7.6. Rounding the magnitude and adding the sign afterwards treats gains and losses
        // alike.
        const int128 tenths = (magnitude * 1000 + base / 2) / base;
        const QChar separator = QLatin1Char(format::decimal_mark(format::current_locale()));
        view.change_percent_text = QStringLiteral(" (") + (change < 0 ? QStringLiteral("\u2212") : QString()) +
                                   QString::number(static_cast<long long>(tenths / 10)) + separator +
                                   QString::number(static_cast<long long>(tenths % 10)) + QStringLiteral(" %)");
    }
    // The range starts from the first value and not from zero as in chart_card, so the scale
    // follows the asset's own variations.
    int128 lowest = points.front().value.amount_minor;
    int128 highest = lowest;
    for (const auto& point : points) {
        lowest = std::min<int128>(lowest, point.value.amount_minor);
        highest = std::max<int128>(highest, point.value.amount_minor);
    }
    // The round steps of every chart of amounts.
    const common::ValueAxis axis =
        common::round_value_axis(lowest, highest, 4, format::has_decimals(currency.code()) ? 100 : 1);
    const int128 bottom = axis.bottom;
    const int128 top = axis.top;
    const int128 span = std::max<int128>(top - bottom, 1);
    view.axis_bottom = money_text(bottom, currency);
    view.axis_middle = money_text(axis.middle(), currency);
    view.axis_top = money_text(top, currency);
    const int characters = static_cast<int>(std::max(view.axis_bottom.size(), view.axis_top.size()));
    // Allows 7 units per character plus 12, with a minimum of 90: 11 characters give 89, raised to
    // 90, and 12 give 96. The longer of the top and bottom labels sets the width, the bottom one
    // counting because a minus sign can make it longer.
    view.axis_width = 7 * characters + 12 >= 91 ? 7 * characters + 12 : 90;
    // At least 1, because it is a divisor and a history of a single day spans none.
    const std::int64_t days = std::max<std::int64_t>(CalendarDate::days_between(first.date, last.date), 1);
    const bool one_day = first.date == last.date;
    for (const auto& point : points) {
        // Points are spaced by date and not by rank, so gaps between records stay visible: a point
        // 30 days into a span of 120 falls at 250. When the whole history lies within one day, its
        // points stand in the middle.
        const int x =
            one_day ? 500 : static_cast<int>(CalendarDate::days_between(first.date, point.date) * 1000 / days);
        // Measures up from the bottom and turns the result over, so 0 is the top. With an axis
        // from 1000 to 5000, a value of 2000 gives 1000 - 1000 * 1000 / 4000 = 750.
        const int y = static_cast<int>(1000 - (int128{point.value.amount_minor} - bottom) * 1000 / span);
        view.rows.push_back(
            HistoryPointData{date_text(point.date), money_text(point.value), x, y, true, !point.from_movement});
    }
    return view;
}

// Gives the same key each time the same movement is asked for, so a repeated attempt can be
// recognized as the same operation. The caller owns the map and must keep it between attempts. A
// new id is generated at every call but discarded when the movement already has one, and the key
// is returned as a copy, which later insertions cannot affect.
EntityId reversal_operation_key(std::unordered_map<EntityId, EntityId>& keys, const EntityId& movement) {
    return keys.try_emplace(movement, EntityId::generate()).first->second;
}

}  // namespace quillmoor::app::controllers::net_worth_controller
