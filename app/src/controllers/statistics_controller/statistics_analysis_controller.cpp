/*
 * Feeds the cash-balance card: a refresh reads the window's choices, numbers the request, loads in
 * a job and shows the result only if its number is still the newest. The load is split in two:
 * find reads the database and returns plain data, and show writes that data to the window in a
 * given language. The result is kept as a function of the language, so a change of language
 * repeats show without a second load. The request counter, the listed accounts and the last result
 * sit behind shared pointers, so the controller copies held by the callbacks work on one state.
 */
#include "controllers/statistics_controller/statistics_analysis_controller.hpp"

#include <algorithm>
#include <cstdio>

#include "controllers/common/shared_labels.hpp"
#include "controllers/common/value_axis.hpp"
#include "controllers/refresh.hpp"
#include "controllers/statistics_controller/statistics_view.hpp"
#include "format.hpp"
#include "language_table.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/statistics_periods.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers {

namespace statistics_analysis {

namespace {

using domain::int128;
using statistics_controller::view;

QString money_text(int128 amount, const domain::Currency& currency, std::uint8_t locale) {
    return text_of(format::format_money(amount, currency.code(), locale));
}

// Month and two-digit year, the same in each language: March 2024 reads 03/24.
QString month_year(domain::CalendarDate date) {
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02d", date.month(), date.year() % 100);
    return QString::fromLatin1(text);
}

}  // namespace

QString unavailable_text(DataLanguage language) { return text_of(pick_language(common::unavailable_label, language)); }
QString no_history_text(DataLanguage language) { return text_of(pick_language(common::no_history_label, language)); }
QString no_account_text(DataLanguage language) {
    return text_of(pick_language({.fr = "Aucun compte dans cette devise.",
                                  .en = "No account in this currency.",
                                  .es = "No hay cuentas en esta divisa.",
                                  .pt = "Nenhuma conta nesta moeda.",
                                  .de = "Kein Konto in dieser Währung."},
                                 language));
}
QString all_accounts_text(DataLanguage language) {
    return text_of(pick_language({.fr = "Tous les comptes",
                                  .en = "All accounts",
                                  .es = "Todas las cuentas",
                                  .pt = "Todas as contas",
                                  .de = "Alle Konten"},
                                 language));
}

// A point without a balance is left out of the line and the markers but keeps its place on the x
// axis. The summary texts come from the very first and last points, not from the first and last
// known ones, so a period that begins before the history shows a dash as its opening balance.
std::optional<AnalysisChart> build_charts(std::span<const application::BalancePoint> points,
                                          const domain::Currency& currency, std::uint8_t locale) {
    std::vector<int128> values;
    for (const auto& point : points) {
        if (point.balance) values.push_back(point.balance->amount_minor);
    }
    // Past this line at least one balance is known, so points is not empty, and the minmax
    // iterators, first_known and last_known can be dereferenced.
    if (values.empty()) return std::nullopt;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const int128 min = *low;
    const int128 max = *high;
    // Round steps, as the accounts chart's: the range always holds zero.
    const common::ValueAxis axis =
        common::round_value_axis(min, max, 4, format::has_decimals(currency.code()) ? 100 : 1);
    // The first point sits at 0 and the last at 1000: with 12 points, i = 3 gives 3000 / 11 = 272.
    // A lone point goes to the middle, which also avoids a division by n - 1 = 0.
    const auto n = static_cast<int128>(points.size());
    const auto x_of = [n](std::size_t i) {
        return n == 1 ? 500 : static_cast<int>(static_cast<int128>(i) * 1000 / (n - 1));
    };
    const auto y_of = [&axis](int128 balance) { return axis.from_top(balance); };

    AnalysisChart chart;
    // Up to six known balances are all emphasised. From seven on, only the first and last known
    // ones are, and each point equal to the minimum or the maximum.
    const bool all_emphasised = values.size() < 7;
    std::optional<std::size_t> first_known;
    std::optional<std::size_t> last_known;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].balance) {
            if (!first_known) first_known = i;
            last_known = i;
        }
    }
    bool previous_known = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A gap ends the run: the next known balance starts with M, so no line crosses a stretch
        // without balances. Known, known, unknown, known gives M, L, M.
        if (!points[i].balance) {
            previous_known = false;
            continue;
        }
        const int128 balance = points[i].balance->amount_minor;
        const int x = x_of(i);
        const int y = y_of(balance);
        chart.path +=
            QStringLiteral(" %1 %2 %3").arg(previous_known ? QStringLiteral("L") : QStringLiteral("M")).arg(x).arg(y);
        previous_known = true;
        const bool emphasised =
            all_emphasised || i == *first_known || i == *last_known || balance == min || balance == max;
        chart.markers.push_back(ChartTickData{money_text(balance, currency, locale), x, y, emphasised});
    }
    for (const int128 value : axis.labels()) {
        chart.value_axis.push_back(ChartValueData{money_text(value, currency, locale), y_of(value)});
    }
    // Five evenly spread indices, both ends included: 12 points give 0, 2, 5, 8, 11. Short periods
    // repeat some, 3 points giving 0, 0, 1, 1, 2; the list is ascending, so unique finds the
    // duplicates side by side and leaves 0, 1, 2.
    std::vector<std::size_t> indices;
    for (std::size_t l = 0; l <= 4; ++l) indices.push_back((points.size() - 1) * l / 4);
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    for (const std::size_t index : indices) {
        chart.date_axis.push_back(
            ChartValueData{month_year(points[index].date), points.size() < 2 ? 500 : x_of(index)});
    }
    const auto& first = points.front().balance;
    const auto& last = points.back().balance;
    const QString dash = QStringLiteral("\u2014");
    chart.first_text = first ? money_text(first->amount_minor, currency, locale) : dash;
    chart.last_text = last ? money_text(last->amount_minor, currency, locale) : dash;
    chart.change_text = dash;
    // The change stays a dash when either end is unknown or the checked subtraction fails.
    if (first && last) {
        if (auto change = domain::Money::checked_sub(*last, *first)) {
            chart.change_text = money_text(change->amount_minor, currency, locale);
        }
    }
    // The range always holds zero: its level is where the bars start, so that negative
    // balances hang from it instead of standing upside down on the bottom edge.
    chart.zero_y = y_of(0);
    return chart;
}

namespace {

// What the task found: an error, no account in the currency, or the accounts and balances.
struct Found {
    // Names and ids run in parallel: entry k of both is place k + 1 in the card's list, because
    // place 0 stands for all accounts.
    std::vector<QString> account_names;
    std::vector<domain::EntityId> account_ids;
    int account_index = 0;  // the analysed account's place in the card's list, 0 for all
    std::optional<application::StatisticsAnalysis> analysis;  // none: no account uses the currency
};

// Runs in the job and leaves the window alone. It keeps the accounts of the currency, settles
// which one is meant, by id if the request has one and by place in the list otherwise, and then
// analyses the period.
application::Result<Found> find(const storage::Database& database, const AnalysisRequest& request) {
    auto accounts = application::account_service::list_accounts(database);
    if (!accounts) return std::unexpected(accounts.error());
    Found found;
    std::vector<domain::EntityId> kept;
    for (const auto& account : *accounts) {
        if (account.currency() != request.currency) continue;
        kept.push_back(account.id());
        found.account_names.push_back(text_of(account.name()));
    }
    found.account_ids = kept;
    std::optional<domain::EntityId> chosen;
    if (request.account_id) {
        // The account shown before, wherever the list puts it now; gone, all accounts.
        const auto at = std::find(kept.begin(), kept.end(), *request.account_id);
        if (at != kept.end()) {
            chosen = *at;
            found.account_index = static_cast<int>(at - kept.begin()) + 1;
        }
    } else if (request.account_index > 0) {
        // The index counts from 1 within the list just read: 2 means kept[1]. An index past the
        // end fails instead of quietly giving the figures of all accounts.
        if (static_cast<std::size_t>(request.account_index) > kept.size()) {
            return application::fail(application::ApplicationError::Kind::AccountNotInHousehold);
        }
        chosen = kept[static_cast<std::size_t>(request.account_index) - 1];
        found.account_index = request.account_index;
    }
    // The range is worked out before the check for no accounts, so its failure is reported even
    // when the currency has no account.
    auto range = application::statistics_range(request.today, request.period_index);
    if (!range) return std::unexpected(range.error());
    // The analysis is left empty here, which lets show tell a currency without accounts from an
    // error.
    if (kept.empty()) return found;
    auto analysis = application::statistics_analysis::analyze(database, request.currency, range->start, range->end,
                                                              request.today, range->quarterly, chosen);
    if (!analysis) return std::unexpected(analysis.error());
    found.analysis = std::move(*analysis);
    return found;
}

}  // namespace

namespace {

// The summary says nothing it cannot back: after a failure or without a chart, the figures
// of another account, currency or period would read as this one's.
void clear_summary(MainWindow& window) {
    window.set_statistics_cash_opening_text(QString());
    window.set_statistics_cash_closing_text(QString());
    window.set_statistics_cash_change_text(QString());
    view(window).set_cash_partial(false);
    view(window).set_cash_opened(QString());
}

// Writes one of four outcomes: an error, no account in the currency, accounts without a known
// balance, or a full chart. Each path sets the status text, so the message of an earlier outcome
// does not linger.
void show(MainWindow& window, const application::Result<Found>& found, const domain::Currency& currency,
          DataLanguage language, ListedAccounts* listed) {
    // On an error the account list, the index and the ids in listed keep their last values, so the
    // three still agree at the next refresh.
    if (!found) {
        window.set_statistics_analysis_status_text(unavailable_text(language));
        clear_summary(window);
        return;
    }
    std::vector<QString> accounts{all_accounts_text(language)};
    accounts.insert(accounts.end(), found->account_names.begin(), found->account_names.end());
    window.set_statistics_analysis_accounts(std::move(accounts));
    window.set_statistics_analysis_account_index(found->account_index);
    // Recorded together with the names and the index just set, since refresh turns the window's
    // index into an id through this list. Out of step, the same index would name another account.
    if (listed != nullptr) *listed = found->account_ids;
    if (!found->analysis) {
        window.set_statistics_analysis_status_text(no_account_text(language));
        view(window).set_cash_line({});
        view(window).set_cash_markers({});
        clear_summary(window);
        return;
    }
    // The regional format is read when the result is shown, not when it is loaded, so the money
    // texts follow the format current at that moment.
    auto chart = build_charts(found->analysis->points, currency, format::current_locale());
    if (!chart) {
        // Points without a balance lie before the accounts' history: nothing failed.
        window.set_statistics_analysis_status_text(no_history_text(language));
        view(window).set_cash_line({});
        view(window).set_cash_markers({});
        clear_summary(window);
        return;
    }
    // One entry holds the whole line even when it has gaps, since each run in the path opens with
    // its own M.
    view(window).set_cash_line({ChartBarData{chart->path, 0, false}});
    view(window).set_cash_markers(std::move(chart->markers));
    view(window).set_cash_value_axis(std::move(chart->value_axis));
    view(window).set_cash_date_axis(std::move(chart->date_axis));
    view(window).set_cash_zero_y(chart->zero_y);
    window.set_statistics_cash_opening_text(chart->first_text);
    window.set_statistics_cash_closing_text(chart->last_text);
    window.set_statistics_cash_change_text(chart->change_text);
    view(window).set_cash_partial(found->analysis->partial_history);
    view(window).set_cash_opened(
        opened_accounts_text(found->analysis->opened, found->account_ids, found->account_names));
    window.set_statistics_analysis_status_text(QString());
}

}  // namespace

// The outer function does the database work. The one it returns owns the result and can run more
// than once, first when the answer arrives and again after a change of language. It also shares
// ownership of the listed ids, so they live as long as it does.
LoadAnalysis service_analysis() {
    return [](const storage::Database& database, const AnalysisRequest& request) -> ShowAnalysis {
        auto found = find(database, request);
        return
            [found = std::move(found), currency = request.currency, listed = request.listed](
                MainWindow& window, DataLanguage language) { show(window, found, currency, language, listed.get()); };
    };
}

AnalysisChoices read_choices(MainWindow& window) {
    AnalysisChoices choices;
    // The row is read only when the index falls inside the list. With an index such as -1, or no
    // list, chosen_currency stays empty and analysis_request takes the main currency.
    const int chosen = view(window).currency_index();
    if (const RecordListModel* rows = view(window).currencies();
        rows != nullptr && chosen >= 0 && chosen < rows->count()) {
        choices.chosen_currency = rows->row<QString>(chosen);
    }
    choices.main_currency = window.get_main_currency();
    choices.account_index = window.get_statistics_analysis_account_index();
    choices.period_index = window.get_statistics_analysis_period_index();
    choices.language = window.language();
    return choices;
}

std::optional<AnalysisRequest> analysis_request(const AnalysisChoices& choices, domain::CalendarDate today) {
    const QString& code = choices.chosen_currency ? *choices.chosen_currency : choices.main_currency;
    auto currency = domain::Currency::parse(code.toStdString());
    if (!currency) return std::nullopt;
    // The last two fields, the account id and the place to record the listed ids, stay empty here;
    // refresh fills them from the controller's state.
    return AnalysisRequest{std::move(*currency),
                           std::max(choices.account_index, 0),
                           choices.period_index,
                           choices.language,
                           today,
                           std::nullopt,
                           nullptr};
}

}  // namespace statistics_analysis

using namespace statistics_analysis;

StatisticsAnalysisController::StatisticsAnalysisController(ControllerContext context, storage::Database database,
                                                           LoadAnalysis load,
                                                           std::function<domain::CalendarDate()> today)
    : context_(std::move(context)), database_(std::move(database)), load_(std::move(load)), today_(std::move(today)) {}

// The window is also the context object of the language connection, so Qt ends that connection
// when the window is destroyed.
void StatisticsAnalysisController::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    window->on_refresh_statistics_analysis([self = *this] { self.refresh(); });
    // The card on view is written again in the new language from what it shows; out of view
    // it is read anew when the page is shown.
    QObject::connect(window, &MainWindow::language_index_changed, window, [self = *this] {
        MainWindow* const here = self.context_.window_here();
        // Nothing is rewritten before a first result, or while a newer request is under way, whose
        // answer is written in the language current when it arrives.
        if (here == nullptr || !self.shown_->show || self.shown_->request != self.requests_->load() ||
            !refresh::on_view(*here, refresh::Screen::statistics)) {
            return;
        }
        self.shown_->show(*here, here->language());
    });
}

// Runs on the UI thread up to spawn and again inside post. Only the load runs in the job, on its
// own copies of the database object and the request.
void StatisticsAnalysisController::refresh() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    auto request = analysis_request(read_choices(*window), today_());
    // Counted before the request is checked, because the new number is what makes a load in flight
    // give up its place.
    const std::uint64_t number = ++*requests_;
    if (!request) {
        // A refresh that cannot start says so (and outdates one in flight, whose figures
        // would belong to another choice); the card is never left busy.
        view(*window).set_cash_busy(false);
        *shown_ = Shown{[](MainWindow& target, DataLanguage language) {
                            target.set_statistics_analysis_status_text(unavailable_text(language));
                            clear_summary(target);
                        },
                        number};
        // The message is kept under the newest number like a real result, so a change of language
        // rewrites it too.
        shown_->show(*window, window->language());
        return;
    }
    const int index = request->account_index;
    // The index is resolved against the list the card showed, before the job reads a newer one:
    // with A and B listed, index 2 means B even if another account now comes first. Index 0 leaves
    // the id empty for all accounts, and an index past the list is left to find.
    if (index > 0 && static_cast<std::size_t>(index) <= listed_->size()) {
        request->account_id = (*listed_)[static_cast<std::size_t>(index) - 1];
    }
    request->listed = listed_;
    view(*window).set_cash_busy(true);
    context_.runner->spawn([context = context_, database = database_, load = load_, requests = requests_,
                            request = std::move(*request), number, shown = shown_] {
        auto show = load(database, request);
        context.post([show = std::move(show), requests, number, shown](MainWindow& target) {
            // An outdated answer returns before touching anything, the busy flag included: that
            // flag now belongs to the newer request, which clears it itself.
            if (requests->load() != number) return;
            // The load function may return an empty function. The card then keeps what it showed,
            // but still stops being busy.
            if (show) {
                *shown = Shown{show, number};
                show(target, target.language());
            }
            view(target).set_cash_busy(false);
        });
    });
}

}  // namespace quillmoor::app::controllers
