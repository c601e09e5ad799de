/*
 * Fills the statistics page's cards (two trends, a balance history and the breakdowns) for the
 * currency, filters and periods chosen on the window. A load reads the lists of currencies and
 * categories first, and the card requests then work from those lists, so they need a finished load
 * before them. A request takes a number from its card's counter, reads the window, does the
 * database work in a spawned task and posts the answer back, where it is dropped if the counter
 * has moved on. What a card shows is kept as a closure taking the language, so a language change
 * can run it again without reading the database.
 */
#include "controllers/statistics_controller.hpp"

#include <algorithm>

#include "controllers/refresh.hpp"
#include "controllers/statistics_controller/statistics_breakdown.hpp"
#include "controllers/statistics_controller/statistics_trends.hpp"
#include "controllers/statistics_controller/statistics_view.hpp"

#include "format.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/historical_statistics.hpp"
#include "quillmoor/application/statistics_analysis.hpp"
#include "quillmoor/application/statistics_periods.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers {

namespace {

namespace charts = statistics_charts;
using application::Result;
using charts::Note;
using statistics_controller::view;

// Gives nullopt both when nothing is chosen and when the chosen code does not parse, so callers
// need a single check for a currency they can query with. It is a template because it asks nothing
// of the chosen type but a code member.
template <typename Chosen>
std::optional<domain::Currency> currency_of(const std::optional<Chosen>& chosen) {
    if (!chosen) return std::nullopt;
    auto parsed = domain::Currency::parse(chosen->code);
    if (!parsed) return std::nullopt;
    return *parsed;
}

// The position of the entry with this filter, 0 when the list has none.
int index_of(std::span<const charts::Choice> choices, const std::optional<application::CategorySelection>& filter) {
    // Falling back to 0 makes a filter that was not kept, or that has vanished from the list,
    // select the first entry. The result is 0 for an empty list too, so a caller that indexes with
    // it must know the list has an entry.
    if (!filter) return 0;
    const auto at = std::find_if(choices.begin(), choices.end(),
                                 [&filter](const charts::Choice& choice) { return choice.filter == *filter; });
    return at == choices.end() ? 0 : static_cast<int>(at - choices.begin());
}

// The inverse of index_of: turns a position on the page into the filter it stands for, which still
// means the same once the list has been rebuilt in another order or language.
std::optional<application::CategorySelection> filter_at(std::span<const charts::Choice> choices, int index) {
    // The sign is tested before the cast, since -1 as a size_t would be a huge number. An empty
    // list gives nullopt for whatever index comes in.
    if (index < 0 || static_cast<std::size_t>(index) >= choices.size()) return std::nullopt;
    return choices[static_cast<std::size_t>(index)].filter;
}

// What one load reads, carried back in one piece so that the page's lists are replaced together
// or, when a step fails, not at all.
struct Catalog {
    std::vector<domain::Category> categories;
    charts::Currencies currencies;
};

// Runs in the spawned task of a load and stops at the first step that fails, handing on that
// step's error.
Result<Catalog> load_catalog(const storage::Database& database) {
    auto accounts = application::account_service::list_accounts(database);
    if (!accounts) return std::unexpected(accounts.error());
    auto categories = application::category_service::list_categories(database);
    if (!categories) return std::unexpected(categories.error());
    auto starts = application::statistics_analysis::account_history_starts(database);
    if (!starts) return std::unexpected(starts.error());
    // One opening per account, so a currency held by two accounts appears twice here;
    // currencies_of turns the list into the codes and history starts the page works with.
    std::vector<charts::AccountOpening> openings;
    for (const auto& account : *accounts) {
        // An account without an entry in the starts still contributes its currency, with nullopt
        // as its start.
        const auto start = starts->find(account.id());
        openings.push_back(
            {account.currency().code(), start == starts->end() ? std::nullopt : std::optional{start->second}});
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
    // The granularity comes from the range itself, so two calls with the same range, one per side,
    // ask for the same division into periods.
    return application::historical_statistics::load(database, categories, currency, selection, range.start, range.end,
                                                    today, application::granularity_of(range), expenses);
}

// Keeps the order of the periods and reduces the money to minor units; the currency is passed
// separately to the chart functions.
std::vector<charts::ChartPoint> points_of(const std::vector<application::PeriodTotal>& totals) {
    std::vector<charts::ChartPoint> points;
    for (const auto& total : totals) points.push_back({total.total.amount_minor, total.start, total.end});
    return points;
}

// One balance per period, income less expense in minor units, so a value can be negative.
struct HistoryResult {
    std::vector<charts::ChartPoint> balances;
    bool has_amounts = false;  // some income or expense, even when they cancel out
};

// Loads both sides over the same range and subtracts them period by period. A failure on either
// side, or in one subtraction, fails the whole history; no partial list is returned.
Result<HistoryResult> load_history(const storage::Database& database, const std::vector<domain::Category>& categories,
                                   const domain::Currency& currency, int period, domain::CalendarDate today) {
    auto range = application::statistics_range(today, period);
    if (!range) return std::unexpected(range.error());
    // The history is of the whole currency, so the category filters chosen on the trend cards play
    // no part in it.
    const application::CategorySelection all{application::CategorySelection::All{}};
    auto expenses = side_totals(database, categories, currency, all, *range, today, true);
    if (!expenses) return std::unexpected(expenses.error());
    auto incomes = side_totals(database, categories, currency, all, *range, today, false);
    if (!incomes) return std::unexpected(incomes.error());
    HistoryResult result;
    // The two lists are paired by position, and the bound on both sizes keeps the access in range
    // should one be shorter.
    for (std::size_t i = 0; i < incomes->size() && i < expenses->size(); ++i) {
        const auto& income = (*incomes)[i];
        const auto& expense = (*expenses)[i];
        // Checked, because the difference of two large amounts may not fit; the error then goes to
        // the caller instead of a wrapped number reaching the chart.
        auto net = domain::Money::checked_sub(income.total, expense.total);
        if (!net) return std::unexpected(net.error());
        // Looks at the two sides and not at the net: income of 5000 and expense of 5000 give a
        // balance of 0, yet has_amounts becomes true, so the note can tell this from a range
        // without entries.
        result.has_amounts = result.has_amounts || income.total.amount_minor != 0 || expense.total.amount_minor != 0;
        result.balances.push_back({net->amount_minor, income.start, income.end});
    }
    return result;
}

// A trend card's totals period by period, and the other currency that has some where the
// chosen one has none.
struct TrendResult {
    std::vector<charts::ChartPoint> points;
    std::optional<std::string> other_currency;
};

// The points are those of the chosen currency whatever happens below; the search through the
// others adds at most a code to mention. That search can cost one more query per currency, which
// is why outdated is asked along the way.
Result<TrendResult> load_trend(const storage::Database& database, const std::vector<domain::Category>& categories,
                               const domain::Currency& currency, const std::vector<std::string>& others,
                               const application::CategorySelection& filter, int period, domain::CalendarDate today,
                               bool expenses, const std::function<bool()>& outdated) {
    auto range = application::statistics_range(today, period);
    if (!range) return std::unexpected(range.error());
    auto totals = side_totals(database, categories, currency, filter, *range, today, expenses);
    if (!totals) return std::unexpected(totals.error());
    TrendResult result{points_of(*totals), std::nullopt};
    // Strictly above zero: a list whose totals are zero or negative counts as having none.
    const auto any_positive = [](const std::vector<application::PeriodTotal>& list) {
        return std::any_of(list.begin(), list.end(), [](const auto& total) { return total.total.amount_minor > 0; });
    };
    if (any_positive(*totals)) return result;
    // The first match in the order of others wins. With others USD, GBP, CHF, where USD has no
    // positive total and GBP has one of 300, the result names GBP and CHF is not queried. An early
    // return on outdated leaves the field empty, which does no harm as the posted answer is then
    // dropped by its number.
    for (const auto& code : others) {
        // Nobody waits for the fallback of a request already replaced.
        if (outdated()) return result;
        // The same filter and range are used for the other currency, so the hint speaks of the
        // very selection on view.
        auto other = domain::Currency::parse(code);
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

// The period's lines and totals; their rows are named in the language they are shown in.
struct BreakdownResult {
    application::StatisticsPeriodSummary summary;
    application::StatisticsRange range;
};

// Adds up the expense and income totals from the category lines, so the totals agree with the rows
// built from the same summary. An overflow in either sum fails the breakdown.
Result<BreakdownResult> load_breakdown(const storage::Database& database, const domain::Currency& currency, int period,
                                       domain::CalendarDate today) {
    auto range = application::statistics_range(today, period);
    if (!range) return std::unexpected(range.error());
    auto lines =
        application::historical_statistics::category_lines(database, currency, range->start, range->end, today);
    if (!lines) return std::unexpected(lines.error());
    // A zero that carries the currency, as the starting value for the sums; the summary's money
    // fields other than expense and income stay at it.
    const domain::Money zero{currency, 0};
    application::StatisticsPeriodSummary summary{
        currency, zero, zero, zero, zero, zero, zero, lines->expense_lines, lines->income_lines};
    // Two lines of 1200 and 300 take the total from 0 to 1200 to 1500. Without lines the total
    // stays zero in the right currency.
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
    return BreakdownResult{std::move(summary), *range};
}

}  // namespace

// The date comes as a function and not as a value, because it is asked anew by each request: a
// page left open past midnight gets the new day with its next request.
StatisticsController::StatisticsController(ControllerContext context, storage::Database database,
                                           std::function<domain::CalendarDate()> today)
    : context_(std::move(context)), database_(std::move(database)), today_(std::move(today)) {}

// The closures hold a copy of the controller, so they do not depend on the lifetime of this
// object. The copies reach the same counters and state through pointers, and the number checks
// rely on that.
void StatisticsController::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    window->on_load_statistics([self = *this](bool force) { self.load(force); });
    window->on_reload_statistics([self = *this] { self.reload(); });
    // The page on view is composed again in the new language from what it shows; out of view
    // it is read anew when it is shown.
    QObject::connect(window, &MainWindow::language_index_changed, window, [self = *this] {
        MainWindow* const here = self.context_.window_here();
        if (here != nullptr && refresh::on_view(*here, refresh::Screen::statistics)) self.reword(*here);
    });
    window->on_load_statistics_history([self = *this] { self.request_history(); });
    view(*window).on_breakdown_period_chosen([self = *this] { self.request_breakdown(); });
    // Registers both trend cards; income is captured by value, so a callback knows its side. A new
    // category goes through rebuild_subcategory_choices, since the list below it changes, while a
    // new subcategory or period can ask for the trend directly.
    for (const bool income : {false, true}) {
        view(*window).on_trend_category_chosen(income,
                                               [self = *this, income] { self.rebuild_subcategory_choices(income); });
        view(*window).on_trend_subcategory_chosen(income, [self = *this, income] { self.request_trend(income); });
        view(*window).on_trend_period_chosen(income, [self = *this, income] { self.request_trend(income); });
    }
}

void StatisticsController::set_card_busy(MainWindow& window, Card card, bool busy) {
    switch (card) {
    case expense_trend: return view(window).set_trend_busy(false, busy);
    case income_trend: return view(window).set_trend_busy(true, busy);
    case history: return window.set_statistics_history_busy(busy);
    case breakdowns: return view(window).set_breakdowns_busy(busy);
    }
}

// The way an answer or a note reaches a card. The closure must own what it draws with, since it
// stays in the card's slot and may run again much later from reword.
void StatisticsController::show_card(MainWindow& window, Card card, Shown shown) const {
    auto& kept = state_->shown[card];
    kept = std::move(shown);
    // The waiting state ends before the closure runs, for notes of failure as well, so whatever
    // ends a request through here also ends the wait.
    set_card_busy(window, card, false);
    kept(window, window.language());
}

// Pairs with show_card. Emptying the slot keeps reword from drawing the former answer over a card
// that is waiting for a new one.
void StatisticsController::wait_for(MainWindow& window, Card card) const {
    // The word is the page's own, in whatever language it is shown: nothing to write again.
    state_->shown[card] = nullptr;
    set_card_busy(window, card, true);
}

// Puts the same note on the cards when there is nothing to request: the catalog could not be read,
// or it holds no currency. It goes through show_card, which also ends the waiting begun by load.
void StatisticsController::set_all_status(MainWindow& window, Note note) const {
    for (const bool income : {false, true}) {
        show_card(window, income ? income_trend : expense_trend, [note, income](MainWindow& target, DataLanguage l) {
            view(target).set_trend_message(income, charts::note_text(note, l));
        });
    }
    show_card(window, history, [note](MainWindow& target, DataLanguage l) {
        target.set_statistics_history_status_text(charts::note_text(note, l));
    });
    show_card(window, breakdowns, [note](MainWindow& target, DataLanguage l) {
        view(target).set_expense_breakdown_note(charts::note_text(note, l));
        view(target).set_income_breakdown_note(charts::note_text(note, l));
    });
}

// Builds the category and subcategory lists of both sides in the given language and selects the
// kept filters in them. The kept filters must be read from the page beforehand, because the lists
// its indexes refer to are overwritten here. Index 0 of the arrays is expense, 1 is income.
void StatisticsController::show_choices(
    MainWindow& window, DataLanguage language, const std::optional<application::CategorySelection> (&kept_category)[2],
    const std::optional<application::CategorySelection> (&kept_subcategory)[2]) const {
    State& state = *state_;
    int category_at[2] = {0, 0};
    int subcategory_at[2] = {0, 0};
    for (const bool income : {false, true}) {
        const std::size_t side = income ? 1 : 0;
        const auto kind = income ? domain::CategoryKind::Income : domain::CategoryKind::Expense;
        auto& categories = state.category_choices[side];
        categories = statistics_trends::category_choices(state.categories, kind, language);
        category_at[side] = index_of(categories, kept_category[side]);
        // The subcategories depend on the category just found, so its position has to be known
        // first. The access relies on category_choices giving at least one entry, even where there
        // are no categories of this kind.
        state.subcategory_choices[side] = statistics_trends::subcategory_choices(
            state.categories, kind, categories[static_cast<std::size_t>(category_at[side])], language);
        subcategory_at[side] = index_of(state.subcategory_choices[side], kept_subcategory[side]);
    }
    // The lists go to the page before the indexes, so that a position is set against the list it
    // was computed from.
    view(window).set_trend_categories(false, charts::labels_of(state.category_choices[0]));
    view(window).set_trend_categories(true, charts::labels_of(state.category_choices[1]));
    view(window).set_trend_subcategories(false, charts::labels_of(state.subcategory_choices[0]));
    view(window).set_trend_subcategories(true, charts::labels_of(state.subcategory_choices[1]));
    view(window).set_trend_category_index(false, category_at[0]);
    view(window).set_trend_category_index(true, category_at[1]);
    view(window).set_trend_subcategory_index(false, subcategory_at[0]);
    view(window).set_trend_subcategory_index(true, subcategory_at[1]);
}

// Uses the state and the stored closures alone: no database is read and no counter moves, so
// requests under way stay valid and will draw in the language current when they arrive.
void StatisticsController::reword(MainWindow& window) const {
    const State& state = *state_;
    // Both lists are empty until a first load has succeeded; there are then no choices to
    // translate, though a note on a card may still need it.
    if (!state.category_choices[0].empty() || !state.category_choices[1].empty()) {
        std::optional<application::CategorySelection> kept_category[2];
        std::optional<application::CategorySelection> kept_subcategory[2];
        for (const bool income : {false, true}) {
            const std::size_t side = income ? 1 : 0;
            kept_category[side] = filter_at(state.category_choices[side], view(window).trend_category_index(income));
            kept_subcategory[side] =
                filter_at(state.subcategory_choices[side], view(window).trend_subcategory_index(income));
        }
        show_choices(window, window.language(), kept_category, kept_subcategory);
    }
    for (const Shown& shown : state.shown) {
        // An empty slot is a card that is waiting or has not been drawn yet.
        if (shown) shown(window, window.language());
    }
}

// Returns copies of the code and the history start, so a request can carry them into its task
// while a later load replaces the lists. An index outside the list, as with no currency at all,
// gives nullopt.
std::optional<StatisticsController::Chosen> StatisticsController::chosen_currency(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= state_->currencies.size()) return std::nullopt;
    Chosen chosen{state_->currencies[static_cast<std::size_t>(index)], std::nullopt};
    // A currency without a known start is still a valid choice; history_start just stays empty.
    if (auto found = state_->history_starts.find(chosen.code); found != state_->history_starts.end()) {
        chosen.history_start = found->second;
    }
    return chosen;
}

// Reads the current choices from the window, so the lists and indexes must be in place before it
// is called.
void StatisticsController::request_all() const {
    request_trend(false);
    request_trend(true);
    request_history();
    request_breakdown();
}

// Without force, and with currencies known from before, the lists are kept and the cards alone are
// requested. A first load finds no currencies and so reads the catalog even without force.
void StatisticsController::load(bool force) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // Moving the card counters on at once outdates answers still under way, which would otherwise
    // land on cards now waiting for the new lists.
    ++counters_->trend[0];
    ++counters_->trend[1];
    ++counters_->history;
    ++counters_->breakdown;
    const std::uint64_t number = ++counters_->load;
    if (!force && !state_->currencies.empty()) {
        request_all();
        window->refresh_statistics_analysis();
        return;
    }
    for (const Card card : {expense_trend, income_trend, history, breakdowns}) wait_for(*window, card);
    context_.runner->spawn([self = *this, number] {
        auto catalog = load_catalog(self.database_);
        self.context_.post([self, number, catalog = std::move(catalog)](MainWindow& target) {
            // A later load has taken over; its own callback fills the page, so this one leaves
            // state and window untouched.
            if (self.counters_->load != number) return;
            const DataLanguage language = target.language();
            if (!catalog) {
                self.set_all_status(target, Note::Unavailable);
                return;
            }
            State& state = *self.state_;
            // What the user chose before, by value: the same currency and filters are
            // chosen again wherever the new lists put them; what vanished goes back to
            // the first entry (the main currency).
            const auto chosen = self.chosen_currency(view(target).currency_index());
            // Taken while the state still holds the old lists, since the window's indexes mean
            // nothing against the new ones.
            std::optional<application::CategorySelection> kept_category[2];
            std::optional<application::CategorySelection> kept_subcategory[2];
            for (const bool income : {false, true}) {
                const std::size_t side = income ? 1 : 0;
                kept_category[side] =
                    filter_at(state.category_choices[side], view(target).trend_category_index(income));
                kept_subcategory[side] =
                    filter_at(state.subcategory_choices[side], view(target).trend_subcategory_index(income));
            }
            state.categories = catalog->categories;
            state.currencies = catalog->currencies.codes;
            // The main currency leads the choice, as on the accounts page's chart.
            const std::string main_currency = target.get_main_currency().toStdString();
            if (const auto main = std::ranges::find(state.currencies, main_currency); main != state.currencies.end()) {
                // Moves one element to the front and keeps the order of the rest: EUR, GBP, USD
                // with USD as main becomes USD, EUR, GBP. When the main currency is not in the
                // list, the order stays as it came.
                std::rotate(state.currencies.begin(), main, main + 1);
            }
            state.history_starts = catalog->currencies.history_starts;
            // The former choice comes first, then the main currency, and if neither is in the list
            // the index below becomes 0.
            const std::string wanted = chosen ? chosen->code : target.get_main_currency().toStdString();
            auto wanted_at = std::find(state.currencies.begin(), state.currencies.end(), wanted);
            if (wanted_at == state.currencies.end()) {
                wanted_at = std::find(state.currencies.begin(), state.currencies.end(),
                                      target.get_main_currency().toStdString());
            }
            std::vector<QString> codes;
            for (const auto& code : state.currencies) codes.push_back(text_of(code));
            view(target).set_currencies(std::move(codes));
            view(target).set_currency_index(
                wanted_at == state.currencies.end() ? 0 : static_cast<int>(wanted_at - state.currencies.begin()));
            self.show_choices(target, language, kept_category, kept_subcategory);
            // The cash card keeps its account by id (its own list names them).
            target.refresh_statistics_analysis();
            // The empty lists have already been shown at this point. As currencies stays empty,
            // the next load reads the catalog again, with or without force.
            if (state.currencies.empty()) {
                self.set_all_status(target, Note::Unavailable);
                return;
            }
            // Comes last because the requests read back the currency and filter positions set
            // above.
            self.request_all();
        });
    });
}

// Asks again for the cards with the lists as they are; the catalog is not read. The cash card
// returns to its first account before it is refreshed.
void StatisticsController::reload() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    window->set_statistics_analysis_account_index(0);
    window->refresh_statistics_analysis();
    request_all();
}

void StatisticsController::request_history() const {
    // The number is taken before anything can return, so even a request that ends in a note
    // outdates the one before it.
    const std::uint64_t number = ++counters_->history;
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const auto chosen = chosen_currency(view(*window).currency_index());
    const auto currency = currency_of(chosen);
    // Turns a note into a closure for show_card, so the text is looked up again when the language
    // changes. It captures nothing and is passed by value into the task and the posted callback.
    const auto say = [](Note note) {
        return [note](MainWindow& target, DataLanguage language) {
            target.set_statistics_history_status_text(charts::note_text(note, language));
        };
    };
    if (!chosen || !currency) return show_card(*window, Card::history, say(Note::Unavailable));
    wait_for(*window, Card::history);
    // Period, locale and date are read here and handed over by value, so the query and the chart
    // drawn from it use the same ones even if the page changes meanwhile.
    const int period = window->get_statistics_history_period_index();
    const std::uint8_t locale = format::current_locale();
    const domain::CalendarDate today = today_();
    context_.runner->spawn([self = *this, number, categories = state_->categories, currency = *currency,
                            start = chosen->history_start, period, today, locale, say] {
        auto history = load_history(self.database_, categories, currency, period, today);
        self.context_.post(
            [self, number, history = std::move(history), currency, start, today, locale, say](MainWindow& target) {
                if (self.counters_->history != number) return;
                if (!history) return self.show_card(target, Card::history, say(Note::Unavailable));
                // The bars, ticks and labels below depend on the locale and not on the language,
                // so they are set once and directly. The status text alone goes into the closure
                // that reword repeats.
                const auto chart = charts::chart_series(history->balances, start, today, currency, locale);
                target.set_statistics_history_label_width(charts::axis_width(chart.ticks));
                view(target).set_history_bars(charts::history_bars(history->balances, chart, currency, locale));
                view(target).set_history_value_ticks(chart.ticks);
                view(target).set_history_month_labels(chart.time_labels);
                // The level the bars stand on and hang from.
                view(target).set_history_zero_y(chart.zero_y);
                view(target).set_history_note_shown(chart.partial || chart.current_period);
                // Partial history takes precedence: with both flags set the note is shown, but not
                // as the one for the current period.
                target.set_statistics_history_current_period(chart.current_period && !chart.partial);
                self.show_card(
                    target, Card::history,
                    [chart, has_amounts = history->has_amounts](MainWindow& shown, DataLanguage language) {
                        shown.set_statistics_history_status_text(charts::history_note(chart, has_amounts, language));
                    });
            });
    });
}

// Serves both trend cards, which have separate counters, so a new request for one leaves the
// other's answer valid.
void StatisticsController::request_trend(bool income) const {
    const std::size_t side = income ? 1 : 0;
    const std::uint64_t number = ++counters_->trend[side];
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const Card card = income ? Card::income_trend : Card::expense_trend;
    const auto say = [income](Note note) {
        return [income, note](MainWindow& target, DataLanguage language) {
            view(target).set_trend_message(income, charts::note_text(note, language));
        };
    };
    const int category = view(*window).trend_category_index(income);
    const int subcategory = view(*window).trend_subcategory_index(income);
    const auto chosen = chosen_currency(view(*window).currency_index());
    // A reference into the state, used only up to the spawn below; the chosen filter is copied
    // into the task, since the list may be rebuilt while the task runs.
    const auto& subcategories = state_->subcategory_choices[side];
    const auto currency = currency_of(chosen);
    // A request that cannot start says so: the card would wait for an answer that never comes.
    if (category < 0 || static_cast<std::size_t>(category) >= state_->category_choices[side].size() ||
        subcategory < 0 || static_cast<std::size_t>(subcategory) >= subcategories.size() || !chosen || !currency) {
        return show_card(*window, card, say(Note::Unavailable));
    }
    std::vector<std::string> others;
    // The chosen currency is left out, so that load_trend does not query it twice. The main
    // currency comes first here unless it is the chosen one, as the list keeps the order set by
    // load.
    for (const auto& code : state_->currencies) {
        if (code != chosen->code) others.push_back(code);
    }
    const auto kind = income ? domain::CategoryKind::Income : domain::CategoryKind::Expense;
    // Tells the trend's text whether there are categories of this kind at all, apart from whether
    // they have amounts.
    const bool has_kind = std::any_of(state_->categories.begin(), state_->categories.end(),
                                      [kind](const domain::Category& c) { return c.kind() == kind; });
    wait_for(*window, card);
    const int period = view(*window).trend_period_index(income);
    const std::uint8_t locale = format::current_locale();
    const domain::CalendarDate today = today_();
    context_.runner->spawn([self = *this, number, side, income, categories = state_->categories, currency = *currency,
                            others = std::move(others),
                            filter = subcategories[static_cast<std::size_t>(subcategory)].filter,
                            start = chosen->history_start, period, today, locale, has_kind, card, say] {
        // Holds self by reference, which is fine because load_trend calls it within this task and
        // does not keep it.
        const auto outdated = [&self, side, number] { return self.counters_->trend[side] != number; };
        // Quick changes of the filters can queue several requests; those replaced before they
        // start cost no query.
        if (outdated()) return;
        auto totals =
            load_trend(self.database_, categories, currency, others, filter, period, today, !income, outdated);
        self.context_.post([self, number, side, income, totals = std::move(totals), currency, start, today, locale,
                            has_kind, card, say](MainWindow& target) {
            if (self.counters_->trend[side] != number) return;
            if (!totals) return self.show_card(target, card, say(Note::Unavailable));
            self.show_card(target, card,
                           [income, chart = charts::chart_series(totals->points, start, today, currency, locale),
                            facts = charts::TrendFacts{!income, has_kind, totals->other_currency}](
                               MainWindow& shown, DataLanguage language) {
                               auto trend = statistics_trends::trend_view(chart, facts, language);
                               const auto trends = view(shown);
                               trends.set_trend_line(income, std::move(trend.line));
                               trends.set_trend_bars(income, std::move(trend.bars));
                               trends.set_trend_value_ticks(income, std::move(trend.value_ticks));
                               trends.set_trend_label_width(income, trend.label_width);
                               trends.set_trend_zero_y(income, trend.zero_line);
                               trends.set_trend_period_labels(income, std::move(trend.period_labels));
                               trends.set_trend_note_shown(income, trend.note_shown);
                               trends.set_trend_current_period(income, trend.current_period);
                               trends.set_trend_message(income, trend.status);
                           });
        });
    });
}

// Follows a change of category: the subcategory list is rebuilt for it, then the trend is
// requested with the new list in place.
void StatisticsController::rebuild_subcategory_choices(bool income) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const std::size_t side = income ? 1 : 0;
    const int category = view(*window).trend_category_index(income);
    const auto& categories = state_->category_choices[side];
    if (category < 0 || static_cast<std::size_t>(category) >= categories.size()) {
        // Outdates a request in flight, so that its card does not wait for an answer never shown.
        request_trend(income);
        return;
    }
    const auto kind = income ? domain::CategoryKind::Income : domain::CategoryKind::Expense;
    state_->subcategory_choices[side] = statistics_trends::subcategory_choices(
        state_->categories, kind, categories[static_cast<std::size_t>(category)], window->language());
    // The old position belonged to the former category's list, so it goes back to the first entry;
    // request_trend reads this index from the page just after.
    view(*window).set_trend_subcategory_index(income, 0);
    view(*window).set_trend_subcategories(income, charts::labels_of(state_->subcategory_choices[side]));
    request_trend(income);
}

// Works like the other requests, but one answer fills both the expense and the income breakdown,
// so they share a counter and a waiting state.
void StatisticsController::request_breakdown() const {
    const std::uint64_t number = ++counters_->breakdown;
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const auto chosen = chosen_currency(view(*window).currency_index());
    const auto currency = currency_of(chosen);
    const auto say = [](Note note) {
        return [note](MainWindow& target, DataLanguage language) {
            view(target).set_expense_breakdown_note(charts::note_text(note, language));
            view(target).set_income_breakdown_note(charts::note_text(note, language));
        };
    };
    if (!chosen || !currency) return show_card(*window, Card::breakdowns, say(Note::Unavailable));
    wait_for(*window, Card::breakdowns);
    const int period = view(*window).breakdown_period_index();
    const std::uint8_t locale = format::current_locale();
    const domain::CalendarDate today = today_();
    context_.runner->spawn([self = *this, number, categories = state_->categories, currency = *currency,
                            start = chosen->history_start, period, today, locale, say] {
        // Checked before the query as well as after it: here to save the work, in the posted
        // callback to keep an old answer off the page.
        if (self.counters_->breakdown != number) return;
        auto found = load_breakdown(self.database_, currency, period, today);
        self.context_.post([self, number, found = std::move(found), categories, start, locale,
                            say](MainWindow& target) {
            if (self.counters_->breakdown != number) return;
            if (!found) return self.show_card(target, Card::breakdowns, say(Note::Unavailable));
            self.show_card(
                target, Card::breakdowns,
                [found = std::move(*found), categories, start, locale, say](MainWindow& shown, DataLanguage language) {
                    // The rows are named in the language they are shown in.
                    auto expenses = charts::breakdown_rows(found.summary, categories, true, language, locale);
                    auto income = charts::breakdown_rows(found.summary, categories, false, language, locale);
                    // The note is written directly and not through show_card, which would replace
                    // the stored closure while it is running.
                    if (!expenses || !income) return say(Note::Unavailable)(shown, language);
                    // The income total and the history start go along with the rows: the view
                    // takes the ring's centre and the mark of a partial history from here, along
                    // with the two notes.
                    auto breakdown = statistics_breakdown::breakdown_view(
                        {std::move(*expenses), std::move(*income), found.summary.income, found.range, start}, language,
                        locale);
                    const auto cards = view(shown);
                    cards.set_partial_history(breakdown.partial_history);
                    cards.set_income_ring_unavailable(breakdown.donut_unavailable);
                    cards.set_breakdown_income_total(breakdown.donut_centre);
                    cards.set_expense_breakdown_note(breakdown.expense_note);
                    cards.set_income_breakdown_note(breakdown.income_note);
                    cards.set_expense_breakdown_rows(std::move(breakdown.expense_rows));
                    cards.set_income_breakdown_rows(std::move(breakdown.income_rows));
                });
        });
    });
}

}  // namespace quillmoor::app::controllers
