#include "controllers/accounts_controller.hpp"

#include <algorithm>
#include <utility>

#include "controllers/accounts_controller/account_history.hpp"
#include "controllers/accounts_controller/account_rows.hpp"
#include "controllers/accounts_controller/accounts_view.hpp"
#include "controllers/accounts_controller/compact_iban.hpp"
#include "controllers/common/typed_refusal.hpp"
#include "controllers/refresh.hpp"
#include "format.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/accounts_overview.hpp"
#include "quillmoor/application/balance_query.hpp"
#include "quillmoor/application/reconciliation_service.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::app::controllers {

using namespace accounts_controller;
using application::ApplicationError;
using application::Result;
using StatePtr = std::shared_ptr<State>;

namespace {

const QString no_figure = QStringLiteral("—");

void show_busy(MainWindow& window, const State& state) { view(window).set_busy(state.list_busy || state.writing); }

std::optional<domain::EntityId> parse_id(const QString& text) {
    auto id = domain::EntityId::parse(text.toStdString());
    if (!id) return std::nullopt;
    return *id;
}

void show_owner_choices(MainWindow& window, const State& state) {
    window.set_account_owner_choices(owner_choices(state.persons, state.selected_owners));
}

// The panel's choice follows its account by id through a reload that reorders the list.
void keep_panel_choice(MainWindow& window, const State& state) {
    if (!state.panel_account) return;
    const auto found =
        std::ranges::find_if(state.accounts, [&](const auto& a) { return a.id == *state.panel_account; });
    if (found != state.accounts.end()) {
        view(window).set_reconciliation_account_index(static_cast<int>(found - state.accounts.begin()));
    }
}

void show_statement_line(MainWindow& window, const State& state);

// What the editor's fields hold now, as a save would send them.
SaveInput editor_input(MainWindow& window, const State& state) {
    return SaveInput{window.get_account_editor_id(),
                     view(window).opening_locked(),
                     window.get_account_editor_name(),
                     window.get_account_editor_currency(),
                     window.get_account_editor_opening_balance(),
                     window.get_account_editor_type_index(),
                     window.get_account_editor_iban(),
                     state.selected_owners};
}

constexpr common::StatusLine accounts_status{&MainWindow::get_accounts_status_text,
                                             &MainWindow::set_accounts_status_text,
                                             &MainWindow::set_accounts_kept_refusals};

// The editor's refusals, held with the field they stand under, go with the editor.
void refuse(MainWindow& window, common::FieldRefusal<EditorField> refusal) {
    common::show_held_refusal(window, accounts_status, std::move(refusal));
}

const common::HeldText* held_refusal(const MainWindow& window) {
    const common::HeldText* const held = common::held_text(window, accounts_status);
    return held != nullptr && held->refusal ? held : nullptr;
}

void restate_refusal(MainWindow& window) {
    if (!common::held_refusals(window, accounts_status).empty())
        common::restate_held_text(window, accounts_status, view(window).editor_open());
}

// The rows, totals and figures of the overview, composed in the window's language.
void show_overview_texts(MainWindow& window, const application::accounts_overview::AccountsOverview& overview) {
    const PageTexts texts =
        page_texts(overview, window.get_main_currency().toStdString(), window.language(), format::current_locale());
    view(window).set_dashboard_figures(texts.account_count, texts.balances, texts.several_currencies);
    window.set_accounts(texts.rows);
    view(window).set_reconciliation_mismatch(texts.any_gap);
    window.set_account_totals(texts.totals);
}

void apply_overview(MainWindow& window, State& state,
                    const application::accounts_overview::AccountsOverview& overview) {
    state.overview = overview;
    state.persons = overview.persons;
    std::erase_if(state.selected_owners, [&](const domain::EntityId& id) {
        return std::ranges::none_of(state.persons, [&](const auto& person) { return person.id() == id; });
    });
    state.accounts.clear();
    QStringList names;
    for (const auto& line : overview.accounts) {
        state.accounts.push_back(ShownAccount{line.account.id(), line.account.currency()});
        names.push_back(text_of(line.account.name()));
    }
    if (held_refusal(window) == nullptr) window.set_accounts_status_text(QString());
    restate_refusal(window);
    show_overview_texts(window, overview);
    show_owner_choices(window, state);
    window.set_account_choices(std::vector<QString>(names.begin(), names.end()));
    keep_panel_choice(window, state);
    show_statement_line(window, state);
}

// The panel's refusals stand each under its field: the one the line shows, the other beside it.
constexpr common::StatusLine reconciliation_line{&MainWindow::get_reconciliation_error,
                                                 &MainWindow::set_reconciliation_error,
                                                 &MainWindow::set_reconciliation_kept_refusals};

// No check stands: no figure, nothing to confirm, no refusal, and `error` (none by default)
// beside.
void reset_check(MainWindow& window, const QString& error = QString()) {
    view(window).set_check_figures(no_figure, no_figure);
    view(window).set_balanced(false);
    common::clear_held_line(window, reconciliation_line);
    if (!error.isEmpty()) window.set_reconciliation_error(error);
}

// A typed statement that does not read: no check stands, and each field that does not read
// has its refusal under it (the date's on the line, the balance's beside it), said again in
// the window's language at a change of it; a field that reads has none.
void refuse_statement(MainWindow& window, const QString& date, const QString& balance,
                      const domain::Currency& currency) {
    reset_check(window);
    if (const auto read =
            common::read_amount_field(common::AmountField::statement_balance, balance.toStdString(), currency);
        !read) {
        common::show_held_refusal(window, reconciliation_line,
                                  common::FieldRefusal<ReconciliationRefusedField>{
                                      .field = ReconciliationRefusedField::statement_balance,
                                      .wording = [fault = read.error(), code = currency.code()](DataLanguage language) {
                                          return common::amount_fault_refusal(common::AmountField::statement_balance,
                                                                              fault, language, code);
                                      }});
    }
    if (const auto read = common::read_date_field(common::DateField::statement_date, date.toStdString()); !read) {
        common::show_held_refusal(window, reconciliation_line,
                                  common::FieldRefusal<ReconciliationRefusedField>{
                                      .field = ReconciliationRefusedField::statement_date,
                                      .wording = [fault = read.error()](DataLanguage language) {
                                          return common::date_fault_refusal(common::DateField::statement_date, fault,
                                                                            language);
                                      }});
    }
}

// Whether the panel holds a refusal of its statement, on its line or beside it.
bool statement_refused(const MainWindow& window) {
    return common::held_text(window, reconciliation_line) != nullptr ||
           !common::held_refusals(window, reconciliation_line).empty();
}

// The book's refusal of the statement, held so that a change of language words it again,
// under the field its kind stands under. The figures of the check are the caller's to keep or drop.
void refuse_checked_statement(MainWindow& window, const application::ApplicationError& error) {
    window.set_reconciliation_error(QString());
    common::show_held_refusal(window, reconciliation_line,
                              common::service_refusal(error, reconciliation_error_text, reconciliation_error_fields));
}

// The account the panel's index names in the list as last shown.
const ShownAccount* shown_account(const State& state, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= state.accounts.size()) return nullptr;
    return &state.accounts[static_cast<std::size_t>(row)];
}

// The bank line shows the typed statement as the computed balance beside it is written, in
// the currency of the panel's account; a text that reads as no amount shows no figure.
void show_statement_line(MainWindow& window, const State& state) {
    const AccountsView page = view(window);
    const ShownAccount* const account = shown_account(state, page.reconciliation_account_index());
    const QString typed = page.statement_balance_text();
    page.set_statement_line_text(account == nullptr ? no_figure : statement_line_text(typed, account->currency));
}

// Zero as the amount reader takes it back in the regional format and the currency's decimals
// ("0,00", "0.00", "0" for the yen): a proposal the program never refuses.
void propose_opening(MainWindow& window, State& state, const QString& currency_code) {
    const QString zero = text_of(format::format_amount_for_field(0, currency_code.toStdString()));
    state.opening_proposal.propose(zero);
    window.set_account_editor_opening_balance(zero);
}

}  // namespace

AccountsController::AccountsController(ControllerContext context, storage::Database database,
                                       std::function<domain::CalendarDate()> today, CopyText copy_text)
    : context_(std::move(context)), database_(std::move(database)), today_(std::move(today)),
      copy_text_(std::move(copy_text)) {}

void AccountsController::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    window->set_reconciliation_date_text(text_of(format::format_date(today_())));
    const AccountsController self = *this;
    // A panel's messages belong to it: closing the editor leaves only the page's own
    // failure, and closing the reconciliation panel forgets its check.
    view(*window).on_editor_open_changed([window, state = state_] {
        if (view(*window).editor_open()) return;
        common::clear_held_line(*window, accounts_status);
        if (state->load_failure) window->set_accounts_status_text(text_of(*state->load_failure));
    });
    // Closed, the panel forgets what was typed too: opened again it starts from today and an
    // empty balance, so the next typing is not appended to the last statement's.
    view(*window).on_reconciliation_open_changed([self, window, state = state_] {
        if (view(*window).reconciliation_open()) return;
        ++state->checks;
        reset_check(*window);
        window->set_reconciliation_date_text(text_of(format::format_date(self.today_())));
        view(*window).set_statement_balance_text(QString());
    });
    // A check answers for the statement it was given: a new balance typed takes the
    // comparison and "Confirmer" away until the next check.
    // A statement refused meanwhile is judged again, each field on its own: the balance's
    // refusal goes once it reads, the date's stays while the date does not.
    view(*window).on_statement_balance_changed([window, state = state_] {
        ++state->checks;
        const bool refused = statement_refused(*window);
        reset_check(*window);
        show_statement_line(*window, *state);
        const ShownAccount* const account = shown_account(*state, view(*window).reconciliation_account_index());
        if (!refused || account == nullptr) return;
        const QString date = window->get_reconciliation_date_text();
        const QString balance = view(*window).statement_balance_text();
        if (!statement_request(date, balance, account->currency, window->language()))
            refuse_statement(*window, date, balance, account->currency);
    });
    // A refusal stands beside the field it names, and goes once that field is mended.
    QObject::connect(window, &MainWindow::accounts_status_text_changed, window, [window, state = state_] {
        window->set_account_editor_refused_field(
            static_cast<int>(common::held_field<EditorField>(*window, accounts_status)));
    });
    // A change of language rewrites what the page composed from its last load, and leaves
    // the status line, the choices and an open editor as they are.
    QObject::connect(window, &MainWindow::reconciliation_error_changed, window, [window, state = state_] {
        window->set_reconciliation_refused_field(
            static_cast<int>(common::held_field<ReconciliationRefusedField>(*window, reconciliation_line)));
    });
    QObject::connect(window, &MainWindow::language_index_changed, window, [window, state = state_] {
        if (!view(*window).reconciliation_open()) common::drop_held_text(*window, reconciliation_line);
        if (state->overview) show_overview_texts(*window, *state->overview);
        if (state->history_type && window->get_account_history_open()) {
            view(*window).set_history_type_label(account_type_label(*state->history_type, window->language()));
        }
    });
    // A new account's proposed opening balance follows its currency's decimals while the user
    // has not typed one.
    QObject::connect(window, &MainWindow::account_editor_currency_changed, window, [window, state = state_] {
        if (state->opening_proposal.stands() && window->get_account_editor_id().isEmpty()) {
            propose_opening(*window, *state, window->get_account_editor_currency());
        }
    });
    QObject::connect(window, &MainWindow::account_editor_opening_balance_changed, window, [window, state = state_] {
        state->opening_proposal.field_changed(window->get_account_editor_opening_balance());
    });
    for (const auto changed :
         {&MainWindow::account_editor_name_changed, &MainWindow::account_editor_iban_changed,
          &MainWindow::account_editor_currency_changed, &MainWindow::account_editor_opening_balance_changed}) {
        QObject::connect(window, changed, window, [self] { self.withdraw_mended_refusal(); });
    }
    view(*window).on_statement_account_changed([window, state = state_] { show_statement_line(*window, *state); });
    window->on_load_accounts([self] { self.load_accounts(); });
    window->on_new_account([self] { self.new_account(); });
    window->on_edit_account([self](const QString& id) { self.edit_account(id); });
    window->on_save_account([self](const QString& name, const QString& code, const QString& opening, int type,
                                   const QString& iban) { self.save_account(name, code, opening, type, iban); });
    window->on_delete_account([self](const QString& id) { self.delete_account(id); });
    window->on_refresh_owner_options([self](const QString& id) { self.toggle_owner(id); });
    window->on_copy_iban([self] { self.copy_iban(); });
    window->on_open_reconciliation([self](const QString& id) { self.open_reconciliation(id); });
    window->on_reconciliation_date_changed(
        [self](const QString& date, int row, const QString& balance) { self.check_statement(date, row, balance); });
    window->on_reconciliation_statement_edited([self](const QString& date, int row, const QString& balance) {
        self.check_statement(date, row, balance, false);
    });
    window->on_add_reconciliation(
        [self](const QString& date, int row, const QString& balance) { self.add_reconciliation(date, row, balance); });
    window->on_open_account_history([self](const QString& id) { self.open_account_history(id); });
    window->on_load_balance_chart([self] { self.load_balance_chart(); });
}

void AccountsController::load_accounts() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const std::uint64_t number = ++state_->list_requests;
    state_->list_busy = true;
    show_busy(*window, *state_);
    if (held_refusal(*window) == nullptr) window->set_accounts_status_text(QString());
    context_.runner->spawn([context = context_, database = database_, state = state_, number] {
        auto overview = application::accounts_overview::load(database);
        context.post([overview = std::move(overview), state, number](MainWindow& target) {
            if (state->list_requests != number) return;
            state->list_busy = false;
            show_busy(target, *state);
            if (overview) {
                state->load_failure.reset();
                apply_overview(target, *state, *overview);
            } else {
                state->load_failure = save_error_text(overview.error(), target.language());
                target.set_accounts_status_text(text_of(*state->load_failure));
            }
        });
    });
    // The side bar's reload after a write elsewhere leaves the chart to the page's next showing.
    if (window->get_current_page() == MainWindow::Page::accounts) load_balance_chart();
}

void AccountsController::new_account() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    ++state_->editor_openings;
    state_->selected_owners.clear();
    // A household of one person: the account can only be theirs.
    if (state_->persons.size() == 1) state_->selected_owners.push_back(state_->persons.front().id());
    show_owner_choices(*window, *state_);
    window->set_account_editor_id(QString());
    window->set_account_editor_name(QString());
    window->set_account_editor_iban(QString());
    window->set_account_iban_text(QString());
    view(*window).set_opening_locked(false);
    window->set_account_editor_opening_date(QString());
    window->set_account_editor_type_index(static_cast<int>(domain::AccountType::Checking));
    const QString code = window->get_main_currency();
    propose_opening(*window, *state_, code);
    window->set_account_editor_currency(code);
    window->set_account_editor_currency_index(currency_choice_index(code.toStdString()));
    view(*window).set_currency_locked(false);
    window->set_account_editor_lock_cause(static_cast<int>(CurrencyLockCause::none));
    common::clear_held_line(*window, accounts_status);
    view(*window).set_reconciliation_open(false);
    view(*window).set_editor_open(true);
}

namespace {

// The IBAN grouped by four characters, as the editor shows it.
QString grouped_iban(const std::string& iban) {
    QString text;
    for (std::size_t i = 0; i < iban.size(); i += 4) {
        if (!text.isEmpty()) text += QLatin1Char(' ');
        text += text_of(std::string_view(iban).substr(i, 4));
    }
    return text;
}

// What the editor's notice says of the lock the stored account is under.
CurrencyLockCause lock_cause(storage::account_repository::CurrencyLock lock) {
    using Lock = storage::account_repository::CurrencyLock;
    switch (lock) {
    case Lock::none: return CurrencyLockCause::none;
    case Lock::operations: return CurrencyLockCause::operations;
    case Lock::opening: return CurrencyLockCause::opening_balance;
    case Lock::reconciliation: return CurrencyLockCause::reconciliation;
    case Lock::schedule: return CurrencyLockCause::schedule;
    }
    return CurrencyLockCause::operations;
}

void fill_editor(MainWindow& window, State& state, const application::account_service::AccountEditorState& loaded) {
    const auto& account = loaded.account;
    state.opening_proposal.drop();
    state.selected_owners = account.owners();
    show_owner_choices(window, state);
    window.set_account_editor_id(text_of(account.id().to_string()));
    window.set_account_editor_name(text_of(account.name()));
    window.set_account_editor_iban(account.iban() ? text_of(*account.iban()) : QString());
    window.set_account_iban_text(account.iban() ? grouped_iban(*account.iban()) : QString());
    const std::int64_t opening = loaded.opening_balance.amount_minor;
    // The field's amount has no sign: a negative opening gets the minus every screen writes.
    const std::string figure = format::format_amount_for_field(opening, account.currency().code());
    window.set_account_editor_opening_balance(text_of((opening < 0 ? "\u2212" : "") + figure));
    view(window).set_opening_locked(loaded.opening_locked);
    window.set_account_editor_opening_date(loaded.opening_date ? text_of(format::format_date(*loaded.opening_date))
                                                               : QString());
    window.set_account_editor_type_index(
        static_cast<int>(static_cast<domain::AccountType::Value>(account.account_type())));
    window.set_account_editor_currency(text_of(account.currency().code()));
    window.set_account_editor_currency_index(currency_choice_index(account.currency().code()));
    view(window).set_currency_locked(loaded.currency_locked);
    window.set_account_editor_lock_cause(static_cast<int>(lock_cause(loaded.currency_lock)));
    common::clear_held_line(window, accounts_status);
    view(window).set_reconciliation_open(false);
    view(window).set_editor_open(true);
}

}  // namespace

void AccountsController::edit_account(const QString& account_id) const {
    if (context_.window_here() == nullptr) return;
    const auto id = parse_id(account_id);
    if (!id) return;
    const std::uint64_t opening = ++state_->editor_openings;
    context_.runner->spawn([context = context_, database = database_, state = state_, id = *id, opening] {
        auto loaded = application::account_service::account_editor_state(database, id);
        context.post([loaded = std::move(loaded), state, opening](MainWindow& target) {
            if (state->editor_openings != opening) return;
            if (loaded) {
                fill_editor(target, *state, *loaded);
            } else {
                common::show_held_text(target, accounts_status, [error = loaded.error()](DataLanguage language) {
                    return save_error_text(error, language);
                });
            }
        });
    });
}

void AccountsController::save_account(const QString& name, const QString& currency_code, const QString& opening_balance,
                                      int type_index, const QString& iban) const {
    MainWindow* const window = context_.window_here();
    // A closed editor saves nothing: the second click of a double click may land after the
    // first click's result closed it.
    if (window == nullptr || state_->writing || !view(*window).editor_open()) return;
    const SaveInput input{window->get_account_editor_id(),
                          view(*window).opening_locked(),
                          name,
                          currency_code,
                          opening_balance,
                          type_index,
                          iban,
                          state_->selected_owners};
    auto request = save_request(input, window->language());
    if (!request) {
        return refuse(*window, {.field = request.error().field, .wording = [input](DataLanguage language) {
                                    auto refused = save_request(input, language);
                                    return refused ? std::string{} : std::move(refused.error().text);
                                }});
    }
    state_->writing = true;
    show_busy(*window, *state_);
    // The press passed the form's own checks: the service judges every field anew.
    common::clear_held_line(*window, accounts_status);
    const std::uint64_t opening = state_->editor_openings;
    context_.runner->spawn([context = context_, database = database_, state = state_, today = today_(),
                            request = std::move(*request), opening] {
        namespace service = application::account_service;
        Result<domain::Account> saved =
            request.account_id
                ? service::update_account(database, *request.account_id, request.fields, request.opening, today)
                : service::create_account(database, request.fields, *request.opening, today);
        context.post([saved = std::move(saved), state, opening](MainWindow& target) {
            state->writing = false;
            show_busy(target, *state);
            if (!saved) {
                return refuse(target, common::service_refusal(saved.error(), save_error_text, save_error_fields));
            }
            if (state->editor_openings == opening) {
                view(target).set_editor_open(false);
                target.set_account_editor_id(QString());
            }
            refresh::after_change(target, refresh::Change::accounts);
        });
    });
}

void AccountsController::delete_account(const QString& account_id) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || state_->writing) return;
    const auto id = parse_id(account_id);
    if (!id) {
        window->set_accounts_status_text(text_of(invalid_account_text));
        return;
    }
    // Already deleted by an earlier press: nothing to refuse, the success stays.
    if (state_->deleted_account == *id) return;
    state_->writing = true;
    show_busy(*window, *state_);
    common::clear_held_line(*window, accounts_status);
    const std::uint64_t opening = state_->editor_openings;
    context_.runner->spawn([context = context_, database = database_, state = state_, id = *id, opening] {
        auto deleted = application::account_service::delete_account(database, id);
        context.post([deleted = std::move(deleted), state, opening, id](MainWindow& target) {
            state->writing = false;
            show_busy(target, *state);
            if (!deleted) {
                return refuse(target, common::service_refusal(deleted.error(), delete_error_text, delete_error_fields));
            }
            state->deleted_account = id;
            if (state->editor_openings == opening) {
                view(target).set_editor_open(false);
                target.set_account_editor_id(QString());
            }
            refresh::after_change(target, refresh::Change::accounts);
        });
    });
}

void AccountsController::toggle_owner(const QString& person_id) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const auto id = parse_id(person_id);
    if (!id) return;
    const auto person = std::ranges::find_if(state_->persons, [&](const auto& p) { return p.id() == *id; });
    if (person == state_->persons.end()) return;
    auto& selected = state_->selected_owners;
    if (const auto found = std::ranges::find(selected, *id); found != selected.end()) {
        selected.erase(found);
    } else {
        selected.push_back(*id);
    }
    // The one row changes in place, so the check box keeps the keyboard focus.
    const int row = static_cast<int>(person - state_->persons.begin());
    const auto rows = owner_choices(state_->persons, selected);
    RecordListModel* const model = window->get_account_owner_choices();
    if (model == nullptr || model->count() != static_cast<int>(rows.size()) ||
        !update_model_row(*model, row, rows[static_cast<std::size_t>(row)])) {
        window->set_account_owner_choices(rows);
    }
    withdraw_mended_refusal();
}

void AccountsController::withdraw_mended_refusal() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || !view(*window).editor_open()) return;
    const SaveInput input = editor_input(*window, *state_);
    common::withdraw_mended_refusals(*window, accounts_status,
                                     [&](const common::HeldText& held) { return refusal_mended(held, input); });
}

void AccountsController::copy_iban() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || !copy_text_) return;
    const std::string iban = compact_iban(window->get_account_iban_text().toStdString());
    if (!iban.empty()) copy_text_(text_of(iban));
}

void AccountsController::open_reconciliation(const QString& account_id) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const auto id = parse_id(account_id);
    if (!id) return;
    state_->panel_account = *id;
    // A check still running answers for the panel's previous state.
    ++state_->checks;
    keep_panel_choice(*window, *state_);
    view(*window).set_editor_open(false);
    reset_check(*window);
    // The panel opens on the day it is opened, which may be after the program's start.
    if (!view(*window).reconciliation_open()) {
        window->set_reconciliation_date_text(text_of(format::format_date(today_())));
    }
    view(*window).set_reconciliation_open(true);
}

void AccountsController::check_statement(const QString& statement_date, int account_row,
                                         const QString& statement_balance, bool asked) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const std::uint64_t number = ++state_->checks;
    const ShownAccount* const account = shown_account(*state_, account_row);
    // A refused check is no result: the figures of an earlier statement shown beside its
    // refusal would read as this one's.
    if (account == nullptr) {
        reset_check(*window, text_of(check_failed_text));
        return;
    }
    // Choosing another account in the panel makes it the panel's account.
    state_->panel_account = account->id;
    auto statement = statement_request(statement_date, statement_balance, account->currency, window->language());
    if (!statement) {
        // Before any press, a balance not yet typed or a date being typed is no fault.
        if (asked || statement_refused(*window)) {
            refuse_statement(*window, statement_date, statement_balance, account->currency);
        } else {
            reset_check(*window);
        }
        return;
    }
    context_.runner->spawn([context = context_, database = database_, state = state_, id = account->id,
                            statement = std::move(*statement), number, today = today_()] {
        auto check = application::reconciliation_service::reconciliation_check(
            application::BalanceQuery{database}, id, statement.date, statement.balance, today);
        context.post([check = std::move(check), state, number](MainWindow& target) {
            if (state->checks != number || !view(target).reconciliation_open()) return;
            if (!check) {
                reset_check(target);
                refuse_checked_statement(target, check.error());
                return;
            }
            const std::uint8_t locale = format::current_locale();
            view(target).set_check_figures(
                text_of(format::format_money(check->computed_balance.amount_minor,
                                             check->computed_balance.currency.code(), locale)),
                text_of(
                    format::format_money(check->difference.amount_minor, check->difference.currency.code(), locale)));
            view(target).set_balanced(check->balanced);
            target.set_reconciliation_error(QString());
        });
    });
}

void AccountsController::add_reconciliation(const QString& statement_date, int account_row,
                                            const QString& statement_balance) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || state_->writing || !view(*window).reconciliation_open()) return;
    const ShownAccount* const account = shown_account(*state_, account_row);
    // The index must still name the account the panel checked: a reload may have moved it.
    if (account == nullptr || (state_->panel_account && account->id != *state_->panel_account)) {
        reset_check(*window, text_of(check_failed_text));
        return;
    }
    auto statement = statement_request(statement_date, statement_balance, account->currency, window->language());
    if (!statement) {
        refuse_statement(*window, statement_date, statement_balance, account->currency);
        return;
    }
    ++state_->checks;
    state_->writing = true;
    show_busy(*window, *state_);
    context_.runner->spawn([context = context_, database = database_, state = state_, id = account->id,
                            statement = std::move(*statement), today = today_()] {
        auto recorded = application::reconciliation_service::add_reconciliation(database, id, statement.date,
                                                                                statement.balance, today);
        context.post([recorded = std::move(recorded), state](MainWindow& target) {
            state->writing = false;
            show_busy(target, *state);
            // The statement still agrees with the book: the refusal is about its date, and
            // the difference keeps its figures and its colour of agreement beside it.
            if (!recorded) {
                refuse_checked_statement(target, recorded.error());
                return;
            }
            view(target).set_reconciliation_open(false);
            view(target).set_balanced(false);
            target.set_reconciliation_error(QString());
            refresh::after_change(target, refresh::Change::accounts);
        });
    });
}

namespace {

void show_history(MainWindow& window, const HistoryView& view) {
    window.set_account_history_account_name(view.account_name);
    accounts_controller::view(window).set_history_type_label(view.type_label);
    window.set_account_history_currency(view.currency);
    accounts_controller::view(window).set_history_partial(view.partial);
    accounts_controller::view(window).set_history_future_entries(view.future_entries);
    window.set_account_history_point_count(view.point_count);
    if (view.point_count == 0) return;
    window.set_account_history_first_date(view.first_date);
    window.set_account_history_last_date(view.last_date);
    window.set_account_history_middle_date(view.middle_date);
    window.set_account_history_first_balance(view.first_balance);
    window.set_account_history_last_balance(view.last_balance);
    window.set_account_history_change(view.change);
    window.set_account_history_axis_top(view.axis_top);
    window.set_account_history_axis_middle(view.axis_middle);
    window.set_account_history_axis_bottom(view.axis_bottom);
    window.set_account_history_axis_width(view.axis_width);
    window.set_account_history_zero_line(view.zero_line);
    accounts_controller::view(window).set_history_path(view.path);
    window.set_account_history_rows(view.rows);
}

}  // namespace

void AccountsController::open_account_history(const QString& account_id) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const auto id = parse_id(account_id);
    if (!id) return;
    const std::uint64_t number = ++state_->history_requests;
    state_->history_type.reset();
    window->set_account_history_open(true);
    window->set_account_history_busy(true);
    window->set_account_history_failed(false);
    view(*window).set_history_partial(false);
    view(*window).set_history_future_entries(false);
    window->set_account_history_point_count(0);
    window->set_account_history_account_name(QString());
    view(*window).set_history_type_label(QString());
    window->set_account_history_currency(QString());
    view(*window).set_history_path(QString());
    window->set_account_history_rows(std::vector<HistoryPointData>{});
    context_.runner->spawn(
        [context = context_, database = database_, state = state_, id = *id, number, today = today_()] {
            auto history = application::account_service::balance_history(database, id, today);
            context.post([history = std::move(history), state, number](MainWindow& target) {
                if (state->history_requests != number || !target.get_account_history_open()) return;
                target.set_account_history_busy(false);
                if (!history) {
                    target.set_account_history_failed(true);
                    return;
                }
                state->history_type = history->account.account_type();
                show_history(target, history_view(*history, target.language(), format::current_locale()));
            });
        });
}

}  // namespace quillmoor::app::controllers
