/*
 * Turns loan revisions, schedules and loan tables into the texts and table rows that the loan
 * screens show. Nothing is stored here: each result is worked out from the arguments, with amounts
 * and rates written in the current regional format. A change of terms goes through
 * stored_plan_table, which joins the stored rows to the changed ones and hands them to
 * loan_table_texts for the totals, while a schedule on its own goes through projection_texts; both
 * build their rows with amortization_row. The payment lines take two steps: payment_runs groups
 * the expected installments, then payment_runs_text words the groups.
 */
#include "controllers/net_worth_controller/loan_plan_texts.hpp"

#include <QtCore/QStringList>

#include <algorithm>
#include <utility>

#include "controllers/net_worth_controller/loan_forms.hpp"
#include "controllers/net_worth_controller/net_worth_rows.hpp"
#include "format.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::net_worth_controller {

using domain::CalendarDate;
using domain::Money;
using storage::detailed_mortgage::MortgagePlanRevision;

namespace {

// An amount as every screen shows money: these lines and tables only show it.
QString money(const Money& amount) {
    // The amount follows the regional format, not the DataLanguage that the sentences around it
    // are picked by, so the two can differ on one line.
    return text_of(format::format_money(amount.amount_minor, amount.currency.code(), format::current_locale()));
}

QString date_text(CalendarDate date) { return text_of(format::format_date(date)); }

// The payment is not read from the revision: the whole schedule is computed again from its terms.
// Where the terms give no schedule, the caller chooses between a zero amount in the anchor
// principal's currency, as terms_summary_text does, and an empty text, as terms_history_text does.
QString revision_payment(const MortgagePlanRevision& revision, bool zero_when_refused) {
    auto schedule = domain::amortization_schedule(revision.terms.schedule_terms());
    if (schedule) return money(schedule->monthly_payment);
    return zero_when_refused ? money(Money{revision.terms.anchor_principal.currency, 0}) : QString();
}

}  // namespace

namespace {

// A piece of a line that must never break.
QString unbroken(const QString& text) { return text_of(format::unbroken(text.toStdString())); }

// The schedule's totals (principal, interest, insurance, all paid), joined as the schedule
// names them: the line wraps between them, never inside an amount.
QString totals_line(const Money& principal, const Money& interest, const Money& insurance, const Money& paid) {
    return QStringList{unbroken(money(principal)), unbroken(money(interest)), unbroken(money(insurance)),
                       unbroken(money(paid))}
        .join(QStringLiteral(" · "));
}

}  // namespace

// Valuations keep the order they are given in, and an empty list gives an empty text. The language
// is not used because the text holds only amounts and dates.
QString valuation_history_text(std::span<const domain::LiabilityValuation> valuations, DataLanguage /*language*/) {
    QStringList parts;
    for (const auto& valuation : valuations) {
        // The line breaks between valuations only: an amount keeps its digits and its date.
        parts << unbroken(money(valuation.outstanding()) + QStringLiteral(" (") +
                          date_text(valuation.valuation_date()) + QLatin1Char(')'));
    }
    return parts.join(QStringLiteral(" · "));
}

// Words a single run as a full sentence; no run gives an empty text. A run of installments 3 to 5
// reads "no. 3 to 5" with both dates, a run of one gives its number and date once.
QString counted_installments_text(const std::optional<application::mortgage_service::CountedRange>& counted,
                                  DataLanguage language) {
    if (!counted) return {};
    // %1 the first number, %2 the last, %3 the first date, %4 the last.
    static constexpr LanguageTable many{
        .fr =
            "Échéances n° %1 à %2 (%3 – %4) comptées comme payées selon le plan : aucun paiement n’a été "
            "comptabilisé pour elles.",
        .en = "Installments no. %1 to %2 (%3 – %4) counted as paid as planned: no payment was posted for them.",
        .es =
            "Cuotas n.º %1 a %2 (%3 – %4) contadas como pagadas según el plan: no se contabilizó ningún pago "
            "para ellas.",
        .pt =
            "Prestações n.º %1 a %2 (%3 – %4) contadas como pagas conforme o plano: nenhum pagamento foi "
            "contabilizado para elas.",
        .de = "Raten Nr. %1 bis %2 (%3 – %4) als planmäßig bezahlt gezählt: Für sie wurde keine Zahlung gebucht."};
    // %1 the number, %3 the date.
    static constexpr LanguageTable one{
        .fr = "Échéance n° %1 (%3) comptée comme payée selon le plan : aucun paiement n’a été comptabilisé pour elle.",
        .en = "Installment no. %1 (%3) counted as paid as planned: no payment was posted for it.",
        .es = "Cuota n.º %1 (%3) contada como pagada según el plan: no se contabilizó ningún pago para ella.",
        .pt = "Prestação n.º %1 (%3) contada como paga conforme o plano: nenhum pagamento foi contabilizado para ela.",
        .de = "Rate Nr. %1 (%3) als planmäßig bezahlt gezählt: Für sie wurde keine Zahlung gebucht."};
    // Markers are filled by name with replace because the singular sentence has no %2 or %4: those
    // two calls then find nothing. QString::arg fills the lowest marker left, so a chain of arg
    // calls would put the last number where %3 expects the date.
    QString text = text_of(pick_language(counted->count == 1 ? one : many, language));
    return text.replace(QStringLiteral("%1"), QString::number(counted->first_number))
        .replace(QStringLiteral("%2"), QString::number(counted->last_number))
        .replace(QStringLiteral("%3"), date_text(counted->first_date))
        .replace(QStringLiteral("%4"), date_text(counted->last_date));
}

// Several runs share one opening and one ending, with a piece for each run between them, in the
// order given. Runs 1 to 3, 5 and 8 to 9 read "Installments no. 1 to 3 (…), no. 5 (…) and no. 8 to
// 9 (…) counted as paid as planned…". A single run takes the full sentence of the other overload,
// which has its own singular wording.
QString counted_installments_text(std::span<const application::mortgage_service::CountedRange> runs,
                                  DataLanguage language) {
    if (runs.empty()) return {};
    if (runs.size() == 1) return counted_installments_text(runs.front(), language);
    static constexpr LanguageTable head{
        .fr = "Échéances ", .en = "Installments ", .es = "Cuotas ", .pt = "Prestações ", .de = "Raten "};
    // %1 the first number, %2 the last, %3 the first date, %4 the last.
    static constexpr LanguageTable many{.fr = "n° %1 à %2 (%3 – %4)",
                                        .en = "no. %1 to %2 (%3 – %4)",
                                        .es = "n.º %1 a %2 (%3 – %4)",
                                        .pt = "n.º %1 a %2 (%3 – %4)",
                                        .de = "Nr. %1 bis %2 (%3 – %4)"};
    static constexpr LanguageTable one{
        .fr = "n° %1 (%3)", .en = "no. %1 (%3)", .es = "n.º %1 (%3)", .pt = "n.º %1 (%3)", .de = "Nr. %1 (%3)"};
    static constexpr LanguageTable last_join{.fr = " et ", .en = " and ", .es = " y ", .pt = " e ", .de = " und "};
    static constexpr LanguageTable tail{
        .fr = " comptées comme payées selon le plan : aucun paiement n’a été comptabilisé pour elles.",
        .en = " counted as paid as planned: no payment was posted for them.",
        .es = " contadas como pagadas según el plan: no se contabilizó ningún pago para ellas.",
        .pt = " contadas como pagas conforme o plano: nenhum pagamento foi contabilizado para elas.",
        .de = " als planmäßig bezahlt gezählt: Für sie wurde keine Zahlung gebucht."};
    QString text = text_of(pick_language(head, language));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto& run = runs[i];
        // Nothing goes before the first piece, the conjunction goes before the last, and a comma
        // before the others. With two runs only the conjunction appears.
        if (i > 0) text += i + 1 == runs.size() ? text_of(pick_language(last_join, language)) : QStringLiteral(", ");
        QString piece = text_of(pick_language(run.count == 1 ? one : many, language));
        // Each piece is made unbroken by itself and the joins stay outside it, so a number is not
        // parted from its dates when the line wraps.
        text += unbroken(piece.replace(QStringLiteral("%1"), QString::number(run.first_number))
                             .replace(QStringLiteral("%2"), QString::number(run.last_number))
                             .replace(QStringLiteral("%3"), date_text(run.first_date))
                             .replace(QStringLiteral("%4"), date_text(run.last_date)));
    }
    return text + text_of(pick_language(tail, language));
}

// Being paid off does not hide the payment status: the label still follows, after "Paid off · ".
QString payment_status_text(application::mortgage_service::PaymentStatus status, bool paid_off, DataLanguage language) {
    static constexpr LanguageTable paid{
        .fr = "Soldé", .en = "Paid off", .es = "Liquidado", .pt = "Liquidado", .de = "Abbezahlt"};
    const QString label = text_of(payment_status_label(status, language));
    if (!paid_off) return label;
    return text_of(pick_language(paid, language)) + QStringLiteral(" · ") + label;
}

// Only 1 takes the singular, so 0 reads "0 months". French has the same word in both tables, which
// keeps the choice the same for every language.
QString months_text(std::uint32_t months, DataLanguage language) {
    static constexpr LanguageTable one{
        .fr = "%1 mois", .en = "%1 month", .es = "%1 mes", .pt = "%1 mês", .de = "%1 Monat"};
    static constexpr LanguageTable many{
        .fr = "%1 mois", .en = "%1 months", .es = "%1 meses", .pt = "%1 meses", .de = "%1 Monate"};
    return text_of(pick_language(months == 1 ? one : many, language)).arg(months);
}

namespace {

// %1 is what applies and %2 the date. Both are filled by one arg call with two values, which does
// not search the text put in for %1 for further markers. The summary of terms and the last run of
// payment_runs_text share this table.
constexpr LanguageTable applies_from{.fr = "%1 à partir du %2",
                                     .en = "%1 from %2",
                                     .es = "%1 a partir del %2",
                                     .pt = "%1 a partir de %2",
                                     .de = "%1 ab %2"};
constexpr LanguageTable applies_until{
    .fr = "%1 jusqu’au %2", .en = "%1 until %2", .es = "%1 hasta el %2", .pt = "%1 até %2", .de = "%1 bis %2"};

}  // namespace

// For 330 basis points over 240 months the first part reads "3,30 % · 240 months · " and then the
// payment, with a comma or a point as the region writes it. A payment that cannot be computed
// shows as zero, so the sentence still has an amount before its date.
QString terms_summary_text(const MortgagePlanRevision& revision, DataLanguage language) {
    // The terms a form replaces say from when they apply, as the payment they give differs
    // from the one the installments before them debit.
    return text_of(pick_language(applies_from, language))
        .arg(rate_text(revision.terms.annual_rate_bps) + QStringLiteral(" % · ") +
                 months_text(revision.terms.duration_months, language) + QStringLiteral(" · ") +
                 revision_payment(revision, true),
             date_text(revision.effective_from));
}

QString terms_history_text(std::span<const MortgagePlanRevision> revisions, CalendarDate today, DataLanguage language) {
    // The last revision whose date is today or earlier is the current one. The loop does not stop
    // at the first match, so it counts on revisions in date order: with dates in January 2023,
    // 2025 and 2027 and today in June 2025, index 0 is taken, then replaced by 1, and 2 is passed
    // over.
    std::optional<std::size_t> current;
    for (std::size_t i = 0; i < revisions.size(); ++i) {
        if (revisions[i].effective_from <= today) current = i;
    }
    QStringList lines;
    for (std::size_t i = 0; i < revisions.size(); ++i) {
        const auto& revision = revisions[i];
        // While no revision has taken effect, current is empty and equals no index, so every line
        // gets the hollow mark.
        lines << (current == i ? QStringLiteral("●") : QStringLiteral("○")) + QStringLiteral(" #") +
                     QString::number(revision.revision_number) + QStringLiteral(" · ") +
                     date_text(revision.effective_from) + QStringLiteral(" · ") +
                     rate_text(revision.terms.annual_rate_bps) + QStringLiteral(" % · ") +
                     months_text(revision.terms.duration_months, language) + QStringLiteral(" · ") +
                     revision_payment(revision, false);
    }
    return lines.join(QLatin1Char('\n'));
}

namespace {

// The number comes apart from the row because the rows of a change count from 1 while the table
// goes on from the stored plan's numbers. The fields are set in the struct's declaration order, as
// C++ requires of designated initializers, so a new field must be added at its own place.
AmortizationData amortization_row(const domain::AmortizationRow& row, std::uint64_t number,
                                  AmortizationRowState state = AmortizationRowState::none) {
    return AmortizationData{.closing = money(row.remaining_principal),
                            .date = date_text(row.date),
                            .insurance = money(row.insurance),
                            .interest = money(row.interest),
                            .number = QString::number(number),
                            .opening = money(row.opening_principal),
                            .principal = money(row.principal),
                            .state = static_cast<int>(state),
                            .total = money(row.payment)};
}

// The two enums are matched case by case, so neither depends on the other's numeric values. With
// no default branch, compilers can warn when a State is added and not handled; until then it would
// show as expected.
AmortizationRowState state_of(application::mortgage_service::LoanTableRow::State state) {
    using State = application::mortgage_service::LoanTableRow::State;
    switch (state) {
    case State::Posted: return AmortizationRowState::posted;
    case State::CountedAsPlanned: return AmortizationRowState::counted;
    case State::Expected: break;
    }
    return AmortizationRowState::expected;
}

}  // namespace

// A schedule shown by itself belongs to no stored table, so its rows keep their own numbers and
// carry no state.
std::vector<AmortizationData> amortization_rows(const domain::AmortizationSchedule& schedule) {
    std::vector<AmortizationData> rows;
    rows.reserve(schedule.rows.size());
    for (const auto& row : schedule.rows) rows.push_back(amortization_row(row, row.number));
    return rows;
}

// None for an empty table, or when one of the four running totals cannot be added up. The totals
// cover all the rows whatever their state. The payment is only shown, not summed, but its currency
// is the one the totals start in.
std::optional<ProjectionTexts> loan_table_texts(std::span<const application::mortgage_service::LoanTableRow> table,
                                                const Money& payment) {
    using State = application::mortgage_service::LoanTableRow::State;
    if (table.empty()) return std::nullopt;
    const domain::Currency& currency = payment.currency;
    Money principal{currency, 0};
    Money interest{currency, 0};
    Money insurance{currency, 0};
    Money paid{currency, 0};
    ProjectionTexts texts;
    texts.rows.reserve(table.size());
    for (const auto& entry : table) {
        const auto& row = entry.row;
        auto p = Money::checked_add(principal, row.principal);
        auto i = Money::checked_add(interest, row.interest);
        auto s = Money::checked_add(insurance, row.insurance);
        auto t = Money::checked_add(paid, row.payment);
        // One refused sum drops the whole result, rows already built included, so a partial total
        // is not shown.
        if (!p || !i || !s || !t) return std::nullopt;
        principal = *p;
        interest = *i;
        insurance = *s;
        paid = *t;
        texts.rows.push_back(amortization_row(row, entry.installment_number, state_of(entry.state)));
    }
    // A regular installment of what is still to pay: the second expected (the first may
    // carry a first period's own interest), the only one, else one of the whole table.
    std::vector<const domain::AmortizationRow*> coming;
    // The pointers lead into the caller's table, which is why the entry is taken by reference: a
    // copy would be gone at the end of each turn.
    for (const auto& entry : table) {
        if (entry.state == State::Expected) coming.push_back(&entry.row);
    }
    // With no expected installment left, the whole table stands in. It is not empty at this point,
    // so there is at least one row to pick from below.
    if (coming.empty()) {
        for (const auto& entry : table) coming.push_back(&entry.row);
    }
    // With installments 7, 8 and 9 expected, row 8 gives the regular amounts; with only 9
    // expected, row 9 does.
    const domain::AmortizationRow& regular = *coming[coming.size() >= 2 ? 1 : 0];
    // The first and last rows give the starting principal and the end date, so the table must be
    // in installment order.
    texts.reference_principal = money(table.front().row.opening_principal);
    texts.payment = money(payment);
    texts.installment_insurance = money(regular.insurance);
    texts.installment_total = money(regular.payment);
    texts.total_interest = money(interest);
    texts.insurance_cost = money(insurance);
    texts.total_paid = money(paid);
    texts.last_installment = date_text(table.back().row.date);
    texts.line = totals_line(principal, interest, insurance, paid);
    texts.counted = application::mortgage_service::counted_runs(table);
    return texts;
}

// Shows the stored plan as it would stand after a change: the stored rows numbered below
// first_changed, then the rows of the change. The payment shown is the change's, while the totals
// run over both parts.
std::optional<ProjectionTexts> stored_plan_table(std::span<const application::mortgage_service::LoanTableRow> stored,
                                                 std::uint32_t first_changed,
                                                 const domain::AmortizationSchedule& change, CalendarDate today) {
    using application::mortgage_service::LoanTableRow;
    std::vector<LoanTableRow> table;
    table.reserve(stored.size() + change.rows.size());
    // Stopping at the first number reached drops all that follows, so the stored rows must come in
    // rising number order.
    for (const auto& entry : stored) {
        if (entry.installment_number >= first_changed) break;
        LoanTableRow shown = entry;
        // The change starts from the debt they would have left.
        if (shown.state == LoanTableRow::State::Expected && shown.row.date < today) {
            shown.state = LoanTableRow::State::CountedAsPlanned;
        }
        table.push_back(std::move(shown));
    }
    for (const auto& row : change.rows) {
        // The change numbers its rows from 1: with first_changed at 13, its row 1 becomes 1 + 13 -
        // 1 = 13 and its row 2 becomes 14, so the numbering has no gap.
        table.push_back(LoanTableRow{row, row.number + first_changed - 1, LoanTableRow::State::Expected});
    }
    return loan_table_texts(table, change.monthly_payment);
}

// Groups the expected rows, in table order, into runs with the same level payment. Twelve rows at
// 1,000 followed by others at 900 give two runs. Only the latest run is compared, so a level that
// comes back later opens a new run.
std::vector<PaymentRun> payment_runs(std::span<const storage::mortgage_schedule::ScheduleInstallment> installments,
                                     std::span<const application::mortgage_service::LoanTableRow> table) {
    using State = application::mortgage_service::LoanTableRow::State;
    std::vector<PaymentRun> runs;
    // Whether the run's installment is still that of its first row, which may carry a first
    // period's own interest: its second row, a regular one, gives it.
    bool first_row_only = false;
    for (const auto& entry : table) {
        if (entry.state != State::Expected) continue;
        // The level payment is kept on the stored installment, not on the table row, so the two
        // are matched by number. A row without a match is left out and does not end the run.
        const auto found = std::ranges::find(installments, entry.installment_number,
                                             &storage::mortgage_schedule::ScheduleInstallment::installment_number);
        if (found == installments.end()) continue;
        const Money level{entry.row.payment.currency, found->level_payment_minor};
        if (runs.empty() || runs.back().level != level) {
            runs.push_back(PaymentRun{level, entry.row.payment, entry.row.date, entry.row.date});
            first_row_only = true;
            continue;
        }
        // If the first row debits 1,250 and the next ones 1,100, the run's installment becomes
        // 1,100. A second row that ends its revision is not taken as regular, and the first row's
        // 1,250 stays. The flag is cleared either way, so later rows only move the end date.
        if (first_row_only && !found->last_of_revision) runs.back().installment = entry.row.payment;
        first_row_only = false;
        runs.back().until = entry.row.date;
    }
    return runs;
}

// A single run is shown as a bare amount, since no other payment has to be told apart from it.
// Otherwise each run but the last says until when it applies and the last says from when, as in
// "1,000 until 5 December · 900 from 5 January".
QString payment_runs_text(std::span<const PaymentRun> runs, bool whole_installment, DataLanguage language) {
    const auto shown = [&](const PaymentRun& run) { return money(whole_installment ? run.installment : run.level); };
    if (runs.empty()) return {};
    if (runs.size() == 1) return shown(runs.front());
    QStringList parts;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const bool last = i + 1 == runs.size();
        parts << text_of(pick_language(last ? applies_from : applies_until, language))
                     .arg(shown(runs[i]), date_text(last ? runs[i].from : runs[i].until));
    }
    return parts.join(QStringLiteral(" · "));
}

// Gives the level payment of the first expected row of the table. When no row is expected, or its
// number is not among the installments, the plan's last installment gives it; only an empty plan
// gives none.
std::optional<Money> payment_in_force(std::span<const storage::mortgage_schedule::ScheduleInstallment> installments,
                                      std::span<const application::mortgage_service::LoanTableRow> table) {
    if (installments.empty()) return std::nullopt;
    const auto next = std::ranges::find(table, application::mortgage_service::LoanTableRow::State::Expected,
                                        &application::mortgage_service::LoanTableRow::state);
    const auto* chosen = &installments.back();
    if (next != table.end()) {
        const auto found = std::ranges::find(installments, next->installment_number,
                                             &storage::mortgage_schedule::ScheduleInstallment::installment_number);
        if (found != installments.end()) chosen = &*found;
    }
    return Money{chosen->row.payment.currency, chosen->level_payment_minor};
}

// The totals are taken from the schedule as it computed them, so unlike loan_table_texts there is
// no sum that can fail and a result is always returned.
ProjectionTexts projection_texts(const domain::AmortizationTerms& terms, const domain::AmortizationSchedule& schedule) {
    ProjectionTexts texts{
        .reference_principal = money(terms.principal),
        .payment = money(schedule.monthly_payment),
        .total_interest = money(schedule.total_interest),
        .insurance_cost = money(schedule.total_insurance),
        .total_paid = money(schedule.total_paid),
        .last_installment = date_text(schedule.last_payment_date),
        .line = totals_line(schedule.principal, schedule.total_interest, schedule.total_insurance, schedule.total_paid),
        .rows = amortization_rows(schedule)};
    if (!schedule.rows.empty()) {
        // The second row is preferred for the reason given in loan_table_texts: the first may hold
        // a first period's own interest. A schedule without rows leaves these two texts at their
        // defaults.
        const auto& regular = schedule.rows.size() >= 2 ? schedule.rows[1] : schedule.rows.front();
        texts.installment_insurance = money(regular.insurance);
        texts.installment_total = money(regular.payment);
    }
    return texts;
}

}  // namespace quillmoor::app::controllers::net_worth_controller
