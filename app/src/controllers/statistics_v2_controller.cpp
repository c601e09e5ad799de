/*
 * Loads the statistics page's lists and fills its history card, two trend cards and category
 * breakdown. Each request takes a new number from its own counter, reads the choices from the
 * window, copies what the spawned task needs, and posts the result back. A posted result is
 * dropped when its counter has moved on, so the latest request wins whatever order the tasks
 * finish in. Copies of the controller travel into the callbacks and meet again through the shared
 * state and counters. The window holds only positions in the lists, so lists and positions must
 * change together before a card is requested.
 */
#include "controllers/statistics_v2_controller.hpp"

#include <algorithm>

#include "controllers/statistics_breakdown.hpp"
#include "controllers/statistics_trends.hpp"

#include "format.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/historical_statistics.hpp"
#include "quillmoor/application/statistics_analysis.hpp"
#include "quillmoor/application/statistics_periods.hpp"

namespace quillmoor::app::controllers {

namespace {

namespace charts = statistics_charts;
using application::Result;
using charts::Note;

// What the window shows of trend card a (expenses) or b (income).
int category_index(const MainWindow& window, bool income) {
    return income ? window.get_statistics_choice_d_index() : window.get_statistics_choice_b_index();
}
int subcategory_index(const MainWindow& window, bool income) {
    return income ? window.get_statistics_choice_e_index() : window.get_statistics_choice_c_index();
}
int panel_period(const MainWindow& window, bool income) {
    return income ? window.get_statistics_breakdown_b_period_index() : window.get_statistics_breakdown_a_period_index();
}
// Asks of the chosen entry only that it has a `code`. No choice and a code that does not parse
// both give nullopt, so a caller that finds a currency here also knows that a choice was made.
template <typename Chosen>
std::optional<domain::Currency> currency_of(const std::optional<Chosen>& chosen) {
    if (!chosen) return std::nullopt;
    auto parsed = domain::Currency::parse(chosen->code);
    if (!parsed) return std::nullopt;
    return *parsed;
}
void set_panel_status(MainWindow& window, bool income, const QString& text) {
    if (income) {
        window.set_statistics_breakdown_b_status_text(text);
    } else {
        window.set_statistics_breakdown_a_status_text(text);
    }
}

// The position of the entry with this filter, 0 when the list has none.
int index_of(std::span<const charts::Choice> choices, const std::optional<application::CategorySelection>& filter) {
    // Position 0 stands for three cases: no filter to look for, a filter the list no longer has,
    // and a match on the first entry. It is also the answer for an empty list, so the result can
    // index the list only when that has an entry.
    if (!filter) return 0;
    const auto at = std::find_if(choices.begin(), choices.end(),
                                 [&filter](const charts::Choice& choice) { return choice.filter == *filter; });
    return at == choices.end() ? 0 : static_cast<int>(at - choices.begin());
}

// The reverse of index_of: turns a window position back into the filter it stands for. A position
// outside the list, such as -1 or any position while the list is still empty, gives nullopt, which
// index_of later turns into 0. The sign is tested first, because -1 cast to size_t would be a huge
// number.
std::optional<application::CategorySelection> filter_at(std::span<const charts::Choice> choices, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= choices.size()) return std::nullopt;
    return choices[static_cast<std::size_t>(index)].filter;
}

// What one load brings back from the database, kept apart from the controller's state until the
// posted callback has checked that the load is still the latest.
struct Catalog {
    std::vector<domain::Category> categories;
    charts::Currencies currencies;
};

// Three reads in a row; the first that fails ends the load with its error, so a catalogue is
// complete or absent.
Result<Catalog> load_catalog(const storage::Database& database) {
    auto accounts = application::account_service::list_accounts(database);
    if (!accounts) return std::unexpected(accounts.error());
    auto categories = application::category_service::list_categories(database);
    if (!categories) return std::unexpected(categories.error());
    auto starts = application::statistics_analysis::account_history_starts(database);
    if (!starts) return std::unexpected(starts.error());
    std::vector<charts::AccountOpening> openings;
    // One opening per account, so two accounts in the same currency give two entries with the same
    // code; currencies_of receives them all. An account without a recorded start is passed on with
    // nullopt rather than left out, so its currency still counts.
    for (const auto& account : *accounts) {
        const auto start = starts->find(account.id());
        openings.push_back({account.currency().code(),
                            start == starts->end() ? std::nullopt : std::optional{start->second}});
    }
    return Catalog{std::move(*categories), charts::currencies_of(openings)};
}

// The periods of a choice with both sides' totals, or with one selection's totals.
Result<std::vector<application::PeriodTotal>> side_totals(const storage::Database& database,
                                                          const std::vector<domain::Category>& categories,
                                                          const domain::Currency& currency,
                                                          const application::CategorySelection& selection,
                                                          const application::StatisticsRange& range,
                                                          domain::CalendarDate today, bool expenses) {
    // The granularity comes from the range alone. Two calls with the same range therefore ask for
    // the same periods, which load_history needs to pair incomes and expenses by position.
    return application::historical_statistics::load(database, categories, currency, selection, range.start,
                                                    range.end, today, application::granularity_of(range), expenses);
}

// Keeps the order and number of the periods and drops the currency: from here on the amounts are
// bare minor units, so whoever formats them must be given the currency separately.
std::vector<charts::ChartPoint> points_of(const std::vector<application::PeriodTotal>& totals) {
    std::vector<charts::ChartPoint> points;
    for (const auto& total : totals) points.push_back({total.total.amount_minor, total.start, total.end});
    return points;
}

// The balances alone cannot tell a month without any entry from one whose income equals its
// expenses, hence the separate flag.
struct HistoryResult {
    std::vector<charts::ChartPoint> balances;
    bool has_amounts = false;  // some income or expense, even when they cancel out
};

// Loads both sides over the same range, for all categories, and subtracts them period by period.
// Any failure, in either load or in a single subtraction, fails the whole history instead of
// leaving a gap in the chart.
Result<HistoryResult> load_history(const storage::Database& database, const std::vector<domain::Category>& categories,
                                   const domain::Currency& currency, int period, domain::CalendarDate today) {
    auto range = application::statistics_range(today, period);
    if (!range) return std::unexpected(range.error());
    const application::CategorySelection all{application::CategorySelection::All{}};
    auto expenses = side_totals(database, categories, currency, all, *range, today, true);
    if (!expenses) return std::unexpected(expenses.error());
    auto incomes = side_totals(database, categories, currency, all, *range, today, false);
    if (!incomes) return std::unexpected(incomes.error());
    HistoryResult result;
    // Pairs by position and stops at the shorter list, so neither side is read past its end. The
    // dates of each point are taken from the income side.
    for (std::size_t i = 0; i < incomes->size() && i < expenses->size(); ++i) {
        const auto& income = (*incomes)[i];
        const auto& expense = (*expenses)[i];
        auto net = domain::Money::checked_sub(income.total, expense.total);
        if (!net) return std::unexpected(net.error());
        // Tested on the two sides, not on the net. With an income of 120000 and an expense of
        // 120000 the balance pushed below is 0, yet has_amounts becomes true, and once true it
        // stays so for the remaining periods.
        result.has_amounts = result.has_amounts || income.total.amount_minor != 0 || expense.total.amount_minor != 0;
        result.balances.push_back({net->amount_minor, income.start, income.end});
    }
    return result;
}

// `other_currency` is set only when the requested currency has no positive total in the range and
// another one does; the points remain those of the requested currency.
struct PanelResult {
    std::vector<charts::ChartPoint> points;
    std::optional<std::string> other_currency;
};

// Loads one trend card's points and, when they hold nothing above zero, looks for another currency
// that has something to show for the same filter and range. That search can cost one more load per
// currency, which is why it asks `outdated` before each one.
Result<PanelResult> load_panel(const storage::Database& database, const std::vector<domain::Category>& categories,
                               const domain::Currency& currency, const std::vector<std::string>& others,
                               const application::CategorySelection& filter, int period, domain::CalendarDate today,
                               bool expenses, const std::function<bool()>& outdated) {
    auto range = application::statistics_range(today, period);
    if (!range) return std::unexpected(range.error());
    auto totals = side_totals(database, categories, currency, filter, *range, today, expenses);
    if (!totals) return std::unexpected(totals.error());
    PanelResult result{points_of(*totals), std::nullopt};
    // Strictly above zero: totals of 0 and -500 count as nothing to show and start the search,
    // while a single period of 1 is enough to skip it.
    const auto any_positive = [](const std::vector<application::PeriodTotal>& list) {
        return std::any_of(list.begin(), list.end(), [](const auto& total) { return total.total.amount_minor > 0; });
    };
    if (any_positive(*totals)) return result;
    // Takes the first match in the order of `others`. With EUR empty and others {CHF, USD}, where
    // CHF has only zeros and USD one period of 4500, both are loaded and USD is reported; had CHF
    // held an amount, USD would never be read.
    for (const auto& code : others) {
        // Nobody waits for the fallback of a request already replaced.
        if (outdated()) return result;
        auto other = domain::Currency::parse(code);
        // An error during the search fails the panel as a whole, even though the points of the
        // requested currency are already loaded.
        if (!other) return std::unexpected(application::ApplicationError(other.error()));
        auto other_totals = side_totals(database, categories, *other, filter, *range, today, expenses);
        if (!other_totals) return std::unexpected(other_totals.error());
        if (any_positive(*other_totals)) {
            result.other_currency = code;
            break;
        }
    }
    return result;
}

// Carries the range along with the rows, because the view built later needs it next to the start
// of the known history.
struct DistributionResult {
    charts::Breakdown expenses;
    charts::Breakdown income;
    domain::Money income_total;
    application::StatisticsRange range;
};

// Reads the category lines of the range, adds them up into the two totals of a summary, and
// derives both breakdowns from that one summary.
Result<DistributionResult> load_distribution(const storage::Database& database,
                                             const std::vector<domain::Category>& categories,
                                             const domain::Currency& currency, int period, domain::CalendarDate today,
                                             DataLanguage language, std::uint8_t locale) {
    auto range = application::statistics_range(today, period);
    if (!range) return std::unexpected(range.error());
    auto lines = application::historical_statistics::category_lines(database, currency, range->start, range->end, today);
    if (!lines) return std::unexpected(lines.error());
    const domain::Money zero{currency, 0};
    // Only the expense and income amounts are replaced by sums below; the summary's other amounts
    // stay at zero, so nothing built from it here may rely on them.
    application::StatisticsPeriodSummary summary{currency, zero, zero, zero, zero, zero, zero,
                                                 lines->expense_lines, lines->income_lines};
    // Both totals must be complete before breakdown_rows is given the summary. Starting from zero,
    // lines of 3000 and 1500 bring the total to 4500. Without lines the total stays zero in the
    // chosen currency, and a sum that fails ends the load instead of showing a wrong total.
    for (const auto& line : summary.expense_lines) {
        auto sum = domain::Money::checked_add(summary.expense, line.amount);
        if (!sum) return std::unexpected(sum.error());
        summary.expense = *sum;
    }
    for (const auto& line : summary.income_lines) {
        auto sum = domain::Money::checked_add(summary.income, line.amount);
        if (!sum) return std::unexpected(sum.error());
        summary.income = *sum;
    }
    auto expense_rows = charts::breakdown_rows(summary, categories, true, language, locale);
    if (!expense_rows) return std::unexpected(expense_rows.error());
    auto income_rows = charts::breakdown_rows(summary, categories, false, language, locale);
    if (!income_rows) return std::unexpected(income_rows.error());
    return DistributionResult{std::move(*expense_rows), std::move(*income_rows), summary.income, *range};
}

}  // namespace

// `today` is a function rather than a date: each request calls it once and hands that one date to
// its task, so the range and the totals of a request agree even if midnight passes while it runs.
StatisticsV2Controller::StatisticsV2Controller(ControllerContext context, storage::Database database,
                                               std::function<domain::CalendarDate()> today)
    : context_(std::move(context)), database_(std::move(database)), today_(std::move(today)) {}

// Each handler holds its own copy of the controller, so it does not depend on this object staying
// alive. The copies work as one because the lists and counters are reached through shared
// pointers; a copy with counters of its own could not outdate another's requests.
void StatisticsV2Controller::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    window->on_load_statistics([self = *this](bool force) { self.load(force); });
    window->on_reload_statistics([self = *this] { self.reload(); });
    window->on_load_statistics_history([self = *this] { self.request_history(); });
    window->on_load_mortgage_statistics([self = *this] { self.request_distribution(); });
    window->on_statistics_panel_a_choices([self = *this] { self.rebuild_subcategory_choices(false); });
    window->on_statistics_panel_a_changed([self = *this] { self.request_panel(false); });
    // The second signal of a card leads to the same request as the first. If both are raised for
    // one change, the second request outdates the first and only its result reaches the card.
    window->on_statistics_panel_a_changed_alt([self = *this] { self.request_panel(false); });
    window->on_statistics_panel_b_choices([self = *this] { self.rebuild_subcategory_choices(true); });
    window->on_statistics_panel_b_changed([self = *this] { self.request_panel(true); });
    window->on_statistics_panel_b_changed_alt([self = *this] { self.request_panel(true); });
}

// Writes to the two trend cards, the history card and the two breakdown notes. The breakdown's
// third text is left alone, as it holds the income total and not a note.
void StatisticsV2Controller::set_all_status(MainWindow& window, const QString& text) const {
    window.set_statistics_breakdown_a_status_text(text);
    window.set_statistics_breakdown_b_status_text(text);
    window.set_statistics_history_status_text(text);
    window.set_statistics_mortgage_text_a(text);
    window.set_statistics_mortgage_text_b(text);
}

// Reads the window's position against the state's list of codes, so it is right only while both
// lists have the same order; load replaces them in the same callback for that reason. A position
// outside the list, or an empty list, gives nullopt. A currency without a known history start is
// still a valid choice, with `history_start` left empty.
std::optional<StatisticsV2Controller::Chosen> StatisticsV2Controller::chosen_currency(const MainWindow& window) const {
    const int index = window.get_statistics_choice_a_index();
    if (index < 0 || static_cast<std::size_t>(index) >= state_->currencies.size()) return std::nullopt;
    Chosen chosen{state_->currencies[static_cast<std::size_t>(index)], std::nullopt};
    if (auto found = state_->history_starts.find(chosen.code); found != state_->history_starts.end()) {
        chosen.history_start = found->second;
    }
    return chosen;
}

// The four requests are independent: each has its own counter and its own task, so one may fail or
// be replaced while the others still reach their cards.
void StatisticsV2Controller::request_all() const {
    request_panel(false);
    request_panel(true);
    request_history();
    request_distribution();
}

// With `force` false and a catalogue at hand, only the cards are requested again. Otherwise the
// lists are read anew, the earlier choices are found again in them, and the cards follow from the
// posted callback.
void StatisticsV2Controller::load(bool force) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // Outdates every card request in flight before anything else, so that no result based on the
    // old lists arrives while new ones load. The requests made later count up again: a history
    // counter at 4 goes to 5 here and to 6 in request_history, and only the result numbered 6 is
    // shown.
    ++counters_->panel[0];
    ++counters_->panel[1];
    ++counters_->history;
    ++counters_->distribution;
    const std::uint64_t number = ++counters_->load;
    // An empty currency list also means that no catalogue has been loaded, so an unforced load
    // then reads the database as a forced one does.
    if (!force && !state_->currencies.empty()) {
        request_all();
        window->refresh_statistics_analysis();
        return;
    }
    set_all_status(*window, QString());
    context_.runner->spawn([self = *this, number] {
        auto catalog = load_catalog(self.database_);
        self.context_.post([self, number, catalog = std::move(catalog)](MainWindow& target) {
            // Must come before any write to the state or the window: two loads may finish in
            // either order, and the older one must leave no trace. A failed load, handled next,
            // changes the status texts and keeps the earlier lists.
            if (self.counters_->load != number) return;
            const DataLanguage language = target.language();
            if (!catalog) {
                self.set_all_status(target, charts::note_text(Note::Unavailable, language));
                return;
            }
            State& state = *self.state_;
            // What the user chose before, by value: the same currency and filters are
            // chosen again wherever the new lists put them; what vanished goes back to
            // the first entry (the main currency).
            const auto chosen = self.chosen_currency(target);
            // The window's positions still refer to the old lists, so all choices must be read
            // before the state is overwritten below. With old codes {EUR, USD} and position 1 the
            // choice is USD; read against new codes {EUR, CHF, USD}, the same position would give
            // CHF. Kept by code, USD is found again at position 2.
            std::optional<application::CategorySelection> kept_category[2];
            std::optional<application::CategorySelection> kept_subcategory[2];
            for (const bool income : {false, true}) {
                const std::size_t side = income ? 1 : 0;
                kept_category[side] = filter_at(state.category_choices[side], category_index(target, income));
                kept_subcategory[side] = filter_at(state.subcategory_choices[side], subcategory_index(target, income));
            }
            // The posted callback is not mutable, so the catalogue is const in it and these are
            // copies.
            state.categories = catalog->categories;
            state.currencies = catalog->currencies.codes;
            state.history_starts = catalog->currencies.history_starts;
            int category_at[2] = {0, 0};
            int subcategory_at[2] = {0, 0};
            for (const bool income : {false, true}) {
                const std::size_t side = income ? 1 : 0;
                const auto kind = income ? domain::CategoryKind::Income : domain::CategoryKind::Expense;
                auto& categories = state.category_choices[side];
                // The category comes first because the subcategory list is built from it. When the
                // kept category is gone, `category_at` is 0 and the subcategories are those of the
                // first entry; the kept subcategory is then looked for in that list and falls back
                // to 0 in turn.
                categories = statistics_trends::category_choices(state.categories, kind, language);
                category_at[side] = index_of(categories, kept_category[side]);
                state.subcategory_choices[side] = statistics_trends::subcategory_choices(
                    state.categories, kind, categories[static_cast<std::size_t>(category_at[side])], language);
                subcategory_at[side] = index_of(state.subcategory_choices[side], kept_subcategory[side]);
            }
            // Three steps: the code chosen before, or the main currency when there was no choice;
            // then the main currency if that code is gone; then position 0 if the main currency is
            // not in the list either. With USD kept, new codes {EUR, CHF} and EUR as main
            // currency, the second search gives position 0.
            const std::string wanted = chosen ? chosen->code : target.get_main_currency().toStdString();
            auto wanted_at = std::find(state.currencies.begin(), state.currencies.end(), wanted);
            if (wanted_at == state.currencies.end()) {
                wanted_at = std::find(state.currencies.begin(), state.currencies.end(),
                                      target.get_main_currency().toStdString());
            }
            std::vector<QString> codes;
            for (const auto& code : state.currencies) codes.push_back(QString::fromStdString(code));
            target.set_statistics_choices_a(std::move(codes));
            target.set_statistics_choice_a_index(
                wanted_at == state.currencies.end() ? 0 : static_cast<int>(wanted_at - state.currencies.begin()));
            // On the window, b and c are the category and subcategory of the expense side (index 0
            // in the state), d and e those of the income side (index 1). The positions are set
            // after all the lists, since they were worked out against the new ones.
            target.set_statistics_choices_b(charts::labels_of(state.category_choices[0]));
            target.set_statistics_choices_d(charts::labels_of(state.category_choices[1]));
            target.set_statistics_choices_c(charts::labels_of(state.subcategory_choices[0]));
            target.set_statistics_choices_e(charts::labels_of(state.subcategory_choices[1]));
            target.set_statistics_choice_b_index(category_at[0]);
            target.set_statistics_choice_d_index(category_at[1]);
            target.set_statistics_choice_c_index(subcategory_at[0]);
            target.set_statistics_choice_e_index(subcategory_at[1]);
            // The cash card keeps its account by id (its own list names them).
            target.refresh_statistics_analysis();
            // Without a currency no card can be requested, so all of them get the same note here.
            // The list stays empty, and the next load therefore reads the catalogue again, forced
            // or not.
            if (state.currencies.empty()) {
                self.set_all_status(target, charts::note_text(Note::Unavailable, language));
                return;
            }
            // Comes last because the requests read the positions from the window and the lists
            // from the state, and both must already be the new ones.
            self.request_all();
        });
    });
}

// Requests the cards again with the lists already held; unlike load it does not read the
// catalogue. The account position goes back to 0 before the refresh is raised, so that its handler
// finds the new value.
void StatisticsV2Controller::reload() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    window->set_statistics_analysis_account_index(0);
    window->refresh_statistics_analysis();
    request_all();
}

void StatisticsV2Controller::request_history() const {
    // Counted up before any early return, so that even a request that cannot start outdates the
    // one before it; otherwise a late result could replace the "unavailable" note set below.
    const std::uint64_t number = ++counters_->history;
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const DataLanguage language = window->language();
    const auto chosen = chosen_currency(*window);
    const auto currency = currency_of(chosen);
    if (!chosen || !currency) {
        window->set_statistics_history_status_text(charts::note_text(Note::Unavailable, language));
        return;
    }
    window->set_statistics_history_status_text(charts::note_text(Note::Updating, language));
    const int period = window->get_statistics_history_period_index();
    const std::uint8_t locale = format::current_locale();
    const domain::CalendarDate today = today_();
    // Categories, currency and history start are captured by value: the task works on the lists as
    // they were at the request, even if a load replaces the shared state meanwhile.
    context_.runner->spawn([self = *this, number, categories = state_->categories, currency = *currency,
                            start = chosen->history_start, period, today, language, locale] {
        auto history = load_history(self.database_, categories, currency, period, today);
        self.context_.post([self, number, history = std::move(history), currency, start, today, language,
                            locale](MainWindow& target) {
            // Checked again on arrival, since the user may have changed the currency or the period
            // while the task ran. Nothing may be written to the window before this line.
            if (self.counters_->history != number) return;
            if (!history) {
                target.set_statistics_history_status_text(charts::note_text(Note::Unavailable, language));
                return;
            }
            const auto chart = charts::chart_series(history->balances, start, today, currency, locale);
            target.set_statistics_history_label_width(charts::axis_width(chart.ticks));
            target.set_statistics_history_series_a(charts::history_bars(history->balances, chart, currency, locale));
            target.set_statistics_history_series_c(chart.ticks);
            target.set_statistics_history_series_b(chart.time_labels);
            // The level the bars stand on and hang from.
            target.set_statistics_history_extent(chart.zero_y);
            // The note shows for either reason, but the current-period mark is set only when the
            // history is not partial. If both hold, the flag is true and the mark false, so
            // partial history takes precedence.
            target.set_statistics_history_flag(chart.partial || chart.current_period);
            target.set_statistics_history_current_period(chart.current_period && !chart.partial);
            // Replaces the "updating" note. It is given `has_amounts` because balances that are
            // all zero may still come from real income and expenses.
            target.set_statistics_history_status_text(charts::history_note(chart, history->has_amounts, language));
        });
    });
}

// Checks that both positions and the currency are usable, marks the card as updating, and leaves
// the loading to a task. `income` picks the side throughout; load_panel and trend_view take the
// opposite sense, expenses, hence the `!income` passed to them.
void StatisticsV2Controller::request_panel(bool income) const {
    const std::size_t side = income ? 1 : 0;
    const std::uint64_t number = ++counters_->panel[side];
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const DataLanguage language = window->language();
    const int category = category_index(*window, income);
    const int subcategory = subcategory_index(*window, income);
    const auto chosen = chosen_currency(*window);
    const auto& subcategories = state_->subcategory_choices[side];
    const auto currency = currency_of(chosen);
    // A request that cannot start says so: an earlier one's "Actualisation…" would stay.
    if (category < 0 || static_cast<std::size_t>(category) >= state_->category_choices[side].size() ||
        subcategory < 0 || static_cast<std::size_t>(subcategory) >= subcategories.size() || !chosen || !currency) {
        set_panel_status(*window, income, charts::note_text(Note::Unavailable, language));
        return;
    }
    // The candidates for load_panel's search, in the order of the currency list. The chosen code
    // is left out because its totals are loaded first anyway.
    std::vector<std::string> others;
    for (const auto& code : state_->currencies) {
        if (code != chosen->code) others.push_back(code);
    }
    const auto kind = income ? domain::CategoryKind::Income : domain::CategoryKind::Expense;
    // Tells the view whether any category of this kind exists at all, which the loaded totals
    // cannot show.
    const bool has_kind = std::any_of(state_->categories.begin(), state_->categories.end(),
                                      [kind](const domain::Category& c) { return c.kind() == kind; });
    set_panel_status(*window, income, charts::note_text(Note::Updating, language));
    const int period = panel_period(*window, income);
    const std::uint8_t locale = format::current_locale();
    const domain::CalendarDate today = today_();
    context_.runner->spawn([self = *this, number, side, income, categories = state_->categories, currency = *currency,
                            others = std::move(others), filter = subcategories[static_cast<std::size_t>(subcategory)].filter,
                            start = chosen->history_start, period, today, language, locale, has_kind] {
        // Capturing `self` by reference works here because load_panel calls `outdated` only while
        // this task is running; the posted callback, which outlives it, takes its own copy. The
        // first test skips the database entirely when the request was replaced before the task
        // began.
        const auto outdated = [&self, side, number] { return self.counters_->panel[side] != number; };
        if (outdated()) return;
        auto panel = load_panel(self.database_, categories, currency, others, filter, period, today, !income, outdated);
        self.context_.post([self, number, side, income, panel = std::move(panel), currency, start, today, language,
                            locale, has_kind](MainWindow& target) {
            // This test also discards the incomplete result that load_panel returns when it stops
            // its search early: the counter that made it stop has moved on here too.
            if (self.counters_->panel[side] != number) return;
            if (!panel) {
                set_panel_status(target, income, charts::note_text(Note::Unavailable, language));
                return;
            }
            auto view = statistics_trends::trend_view(charts::chart_series(panel->points, start, today, currency, locale),
                                                      {!income, has_kind, panel->other_currency}, language);
            if (income) {
                // The window's generic names do not match the view's: `bars` takes the line,
                // `ticks` the bars, `labels` the value ticks and `values` the period labels. Go by
                // the view's member when changing one of these, and keep the expense branch below
                // in step.
                target.set_statistics_breakdown_b_bars(std::move(view.line));
                target.set_statistics_breakdown_b_ticks(std::move(view.bars));
                target.set_statistics_breakdown_b_labels(std::move(view.value_ticks));
                target.set_statistics_breakdown_b_label_width(view.label_width);
                target.set_statistics_breakdown_b_extent(view.zero_line);
                target.set_statistics_breakdown_b_values(std::move(view.period_labels));
                target.set_statistics_breakdown_b_flag(view.note_shown);
                target.set_statistics_breakdown_b_current_period(view.current_period);
            } else {
                target.set_statistics_breakdown_a_bars(std::move(view.line));
                target.set_statistics_breakdown_a_ticks(std::move(view.bars));
                target.set_statistics_breakdown_a_labels(std::move(view.value_ticks));
                target.set_statistics_breakdown_a_label_width(view.label_width);
                target.set_statistics_breakdown_a_extent(view.zero_line);
                target.set_statistics_breakdown_a_values(std::move(view.period_labels));
                target.set_statistics_breakdown_a_flag(view.note_shown);
                target.set_statistics_breakdown_a_current_period(view.current_period);
            }
            set_panel_status(target, income, view.status);
        });
    });
}

// Runs when a category is chosen: builds its subcategories, goes back to the first of them, and
// requests the card. The earlier subcategory is not kept, since its position belonged to another
// category's list.
void StatisticsV2Controller::rebuild_subcategory_choices(bool income) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const std::size_t side = income ? 1 : 0;
    const int category = category_index(*window, income);
    const auto& categories = state_->category_choices[side];
    if (category < 0 || static_cast<std::size_t>(category) >= categories.size()) {
        // Outdates a request in flight, so that its card does not keep "Actualisation…".
        request_panel(income);
        return;
    }
    const auto kind = income ? domain::CategoryKind::Income : domain::CategoryKind::Expense;
    state_->subcategory_choices[side] = statistics_trends::subcategory_choices(
        state_->categories, kind, categories[static_cast<std::size_t>(category)], window->language());
    // The position is reset before the new labels are set. A list that shrinks from five entries
    // to two would otherwise be shown for a moment with a position past its end.
    if (income) {
        window->set_statistics_choice_e_index(0);
        window->set_statistics_choices_e(charts::labels_of(state_->subcategory_choices[side]));
    } else {
        window->set_statistics_choice_c_index(0);
        window->set_statistics_choices_c(charts::labels_of(state_->subcategory_choices[side]));
    }
    // Must follow the updates above, as request_panel takes its filter from the state's new list
    // at the window's new position.
    request_panel(income);
}

// Expenses and income share one request, so both notes are set together at each stage, and a
// failure on either side makes both cards unavailable.
void StatisticsV2Controller::request_distribution() const {
    const std::uint64_t number = ++counters_->distribution;
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const DataLanguage language = window->language();
    const auto chosen = chosen_currency(*window);
    const auto currency = currency_of(chosen);
    if (!chosen || !currency) {
        window->set_statistics_mortgage_text_a(charts::note_text(Note::Unavailable, language));
        window->set_statistics_mortgage_text_b(charts::note_text(Note::Unavailable, language));
        return;
    }
    window->set_statistics_mortgage_text_a(charts::note_text(Note::Updating, language));
    window->set_statistics_mortgage_text_b(charts::note_text(Note::Updating, language));
    const int period = window->get_statistics_mortgage_period_index();
    const std::uint8_t locale = format::current_locale();
    const domain::CalendarDate today = today_();
    context_.runner->spawn([self = *this, number, categories = state_->categories, currency = *currency,
                            start = chosen->history_start, period, today, language, locale] {
        if (self.counters_->distribution != number) return;
        auto found = load_distribution(self.database_, categories, currency, period, today, language, locale);
        // Mutable so that the rows, which can be many, are moved out of `found` into the view and
        // on to the window instead of being copied.
        self.context_.post([self, number, found = std::move(found), start, language,
                            locale](MainWindow& target) mutable {
            if (self.counters_->distribution != number) return;
            if (!found) {
                target.set_statistics_mortgage_text_a(charts::note_text(Note::Unavailable, language));
                target.set_statistics_mortgage_text_b(charts::note_text(Note::Unavailable, language));
                return;
            }
            // Receives the range together with the history start, which is what it takes to tell
            // whether the period begins before the known history.
            auto view = statistics_breakdown::breakdown_view(
                {std::move(found->expenses), std::move(found->income), found->income_total, found->range, start},
                language, locale);
            target.set_statistics_mortgage_flag_b(view.partial_history);
            target.set_statistics_mortgage_flag_a(view.donut_unavailable);
            target.set_statistics_mortgage_text_c(view.donut_centre);
            // Overwrites the "updating" notes with the view's own. Each side has its own note and
            // rows, so one card can show rows while the other explains why it has none.
            target.set_statistics_mortgage_text_a(view.expense_note);
            target.set_statistics_mortgage_text_b(view.income_note);
            target.set_statistics_mortgage_rows_a(std::move(view.expense_rows));
            target.set_statistics_mortgage_rows_b(std::move(view.income_rows));
        });
    });
}

}  // namespace quillmoor::app::controllers
