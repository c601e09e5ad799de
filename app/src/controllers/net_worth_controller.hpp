#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "controllers/common/held_refusal.hpp"
#include "controllers/controller_context.hpp"
#include "controllers/net_worth_controller/editor_refusals.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "controllers/net_worth_controller/net_worth_rows.hpp"
#include "controllers/refresh.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/asset.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/liability.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "quillmoor/storage/database.hpp"

// The net-worth page: the figures per currency, the asset and liability lists, the
// editor's asset and liability actions, an asset's valuations and a financial asset's
// movements with their reversal. The handlers are written by editor: the page's load and
// the editor's opening here, then in net_worth_controller/ the assets
// (asset_handlers.cpp), a financial asset's detail and reversals
// (financial_asset_handlers.cpp), the debts (liability_handlers.cpp) and the loan forms
// (mortgage_handlers.cpp).
//
// One load runs at a time; a load asked for meanwhile runs once after it. Each write
// kind runs one request at a time (a double press is ignored). Results that close or
// fill the editor carry the editor session they were started in and only close or fill
// an editor still in that session; the lists are reloaded either way.
namespace quillmoor::app::controllers {

class NetWorthController {
public:
    NetWorthController(ControllerContext context, storage::Database database,
                       std::function<domain::CalendarDate()> today);

    // Installs the page's handlers. Call on the UI thread while the window exists.
    void register_callbacks() const;

    void load() const;
    void open_editor() const;
    void toggle_owner(const QString& person_id, bool asset_form) const;
    void create_asset(const QString& name, int kind_index, const QString& currency_code,
                      const QString& acquisition_date, const QString& acquisition_cost, const QString& valuation_date,
                      const QString& initial_value) const;
    void archive_asset(const QString& asset_id) const;
    void delete_asset(const QString& asset_id) const;
    void add_asset_valuation(const QString& asset_id, const QString& date, const QString& value) const;
    void open_financial_asset(const QString& asset_id) const;
    void reverse_movement(const QString& movement_id) const;
    void open_asset_history(const QString& asset_id) const;
    // A debt other than a mortgage; for the mortgage kind the detailed loan form's terms
    // are read instead, as `create_detailed_mortgage` does.
    void create_liability(const QString& name, int kind_index, const QString& currency_code,
                          const QString& initial_amount, const QString& start_date, int linked_asset_index) const;
    void add_liability_valuation(const QString& liability_id, const QString& date, const QString& amount) const;
    void archive_liability(const QString& liability_id) const;
    void delete_liability(const QString& liability_id) const;
    void update_loan_end_date(const QString& start_date, const QString& duration) const;
    // The liability into the loan forms: its valuations, and for a mortgage its terms,
    // payment status and plan. Only the newest load of the liability open applies.
    void load_mortgage(const QString& liability_id) const;
    void save_simple_mortgage() const;
    // A new revision of a detailed plan from the detailed loan form.
    void save_detailed_mortgage() const;
    // The summary and schedule of the detailed loan form's terms; the newest request wins.
    void preview_mortgage_plan() const;
    // The same projection, then the amortization schedule opened on it. The loan forms wait
    // meanwhile; a form that cannot be read opens nothing.
    void preview_amortization_schedule() const;
    // A mortgage with the detailed loan form's terms, the ones its preview showed.
    void create_detailed_mortgage() const;

private:
    // Touched on the UI thread only: by the handlers and by the posted results.
    struct State {
        // The lists of the last load, which the handlers check their input against.
        std::vector<domain::Person> persons;
        std::vector<domain::Asset> assets;
        std::vector<domain::Liability> liabilities;
        std::vector<domain::Account> accounts;
        // The accounts the loan forms offer for the debit, those in the loan's currency, in
        // list order: what `MainWindow::loan_preview_choice_a` indexes.
        std::vector<domain::Account> loan_accounts;
        std::vector<domain::EntityId> asset_owners;
        std::vector<domain::EntityId> liability_owners;
        // One operation key per movement whose reversal was asked for and not yet recorded.
        std::unordered_map<domain::EntityId, domain::EntityId> reversal_keys;
        // The last load's read: the page's rows are composed again from it at a change of
        // language.
        std::optional<application::net_worth_service::NetWorthScreen> screen;
        std::uint64_t latest_load = 0;
        bool loading = false;
        bool load_queued = false;
        std::uint64_t latest_detail = 0;
        std::uint64_t latest_history = 0;
        // The asset whose detail the panel shows or is loading, and the movements it shows.
        std::optional<domain::EntityId> detail_asset;
        std::vector<QString> shown_movements;
        // Moves whenever the editor opens on something else.
        std::uint64_t editor_session = 0;
        // The editor's refusal on the status line and the field it stands under (none: the
        // field its text names), kept through the page's reloads and a change of language
        // while the editor stays open on what it refused.
        std::optional<common::HeldRefusal> refusal;
        net_worth_controller::EditorField refusal_field = net_worth_controller::EditorField::none;
        bool creating_asset = false;
        bool archiving_asset = false;
        bool deleting_asset = false;
        bool valuing_asset = false;
        bool valuing_liability = false;
        // A liability or mortgage is being created, saved, archived or deleted.
        bool liability_write = false;
        // What the last successes wrote. The second click of a double click can land after
        // the first click's result; a form already saved in this editor session (its fields
        // emptied), or a row already archived or deleted, is then left alone instead of
        // being refused, or stored twice, over the first click's success.
        std::optional<std::uint64_t> created_in_session;
        std::optional<std::uint64_t> asset_valued_in_session;
        std::optional<std::uint64_t> liability_valued_in_session;
        std::optional<domain::EntityId> archived_asset;
        std::optional<domain::EntityId> deleted_asset;
        std::optional<domain::EntityId> archived_liability;
        std::optional<domain::EntityId> deleted_liability;
        std::optional<domain::EntityId> reversed_movement;
        // The ids behind the linked-asset choices last published (none first).
        std::vector<std::optional<domain::EntityId>> linked_choices;
        std::uint64_t latest_mortgage_load = 0;
        bool mortgage_loading = false;
        // Where a change of the loaded plan can take effect, and the terms and debit account
        // the form showed as loaded: while the form still reads them, it shows the plan in
        // force and a save has nothing to store.
        std::optional<net_worth_controller::ChangeLimits> loaded_limits;
        std::optional<domain::AmortizationTerms> loaded_terms;
        std::optional<domain::EntityId> loaded_account;
        // What the loan editor's composed lines are made of (its payment status, the terms
        // of its revisions, the installments counted as paid as planned): they are composed
        // again from it in the window's language when that changes.
        struct LoanLines {
            std::optional<application::mortgage_service::PaymentStatus> status;
            bool paid_off = false;
            std::vector<storage::detailed_mortgage::MortgagePlanRevision> revisions;
            std::optional<domain::CalendarDate> today;
            std::vector<application::mortgage_service::CountedRange> counted;
            // The first installment still to be paid; an archived loan has none.
            std::optional<domain::CalendarDate> next_installment;
        };
        LoanLines loan_lines;
        std::uint64_t latest_projection = 0;
        // The editor session a schedule was asked in, until a projection answers it.
        std::optional<std::uint64_t> schedule_session;
        std::vector<domain::EntityId> reversing;
    };

    void start_load() const;
    // The job of a mortgage load: reads the liability's loan view and posts it to
    // `show_mortgage`, which fills the loan forms while the editor still shows `shown_id`
    // and the load is the newest.
    void read_mortgage(const domain::EntityId& id, const QString& shown_id, std::uint64_t load) const;
    void show_mortgage(MainWindow& window, application::Result<application::mortgage_service::EditorView> view,
                       const QString& shown_id, std::uint64_t load, domain::CalendarDate today) const;
    // The projection of the detailed loan form, opening the schedule once it lands when asked.
    void project_loan_form(bool open_schedule) const;
    // What a form that projects nothing leaves of the last projection's schedule: its rows
    // stay on view only for a change of terms without the loan or the debit account to
    // start from; every other failure empties them.
    enum class ProjectionRows : std::uint8_t { cleared, kept_for_unanchored_change };
    // No projection of the detailed loan form: the summary is withdrawn, the form says its
    // terms do not hold, and a schedule waiting for the projection does not open.
    void refuse_projection(MainWindow& window, ProjectionRows rows) const;
    // The form reads the terms and debit account of the plan loaded into it: no term was changed.
    [[nodiscard]] bool plan_untouched(const domain::AmortizationTerms& terms,
                                      const std::optional<domain::EntityId>& account) const;
    // Ends the wait of a schedule asked for: opened when its projection landed in the editor
    // session it was asked in.
    void finish_schedule(MainWindow& window, bool projected) const;
    // The loan editor's lines of `State::loan_lines`, in the window's language; each empty
    // when it has nothing to say.
    void show_loan_lines(MainWindow& window) const;
    // The page's rows and the linked-asset choices composed again from the last load in the
    // window's language; the status line, the choices and the editor's fields stay.
    void reword_page(MainWindow& window) const;
    // The account and linked-asset choices, each kept on the item it named before.
    void publish_choices(MainWindow& window, std::vector<domain::Account> accounts) const;
    // The debit-account choices of the loan forms, the accounts in the loan's currency. The
    // account chosen stays chosen while it is offered; gone from a reload, none is chosen. A
    // change of the loan's currency, or a list that offered nothing before, opens on the
    // first account offered.
    void offer_loan_accounts(MainWindow& window, bool currency_changed) const;
    // The forms' busy flags: a mortgage load, a liability write or valuation or a schedule's
    // projection is running; an asset write is running.
    void show_busy(MainWindow& window) const;
    void show_busy_here() const;
    // The end of a mortgage write: the message, or the reload and, in the same editor
    // session, the editor closed and the saved mortgage loaded again.
    void finish_mortgage_write(MainWindow& window, const std::optional<application::ApplicationError>& error,
                               const std::optional<QString>& liability_id, std::uint64_t session) const;
    // Every refusal of the editor goes through here: worded by `wording` in the window's
    // language, shown under `field` where the text alone does not name it, and held.
    void refuse(MainWindow& window, std::function<std::string(DataLanguage)> wording,
                net_worth_controller::EditorField field = net_worth_controller::EditorField::none) const;
    // A refusal of the service, worded by `words` in any language.
    void refuse(MainWindow& window, const application::ApplicationError& error,
                std::string (*words)(const application::ApplicationError&, DataLanguage),
                net_worth_controller::EditorField field = net_worth_controller::EditorField::none) const;
    // A refusal of one fixed text, which the window translates.
    void refuse(MainWindow& window, std::string_view text) const;
    void show_status(std::string_view message) const;
    // Says the held refusal again, in the window's language, while its editor is open on what
    // it refused; otherwise it goes.
    void restate_refusal(MainWindow& window) const;
    // A write of the page went through: the refusal it answered goes with the reload `change`
    // asks for.
    void after_own_write(MainWindow& window, refresh::Change change) const;
    // Takes away a refusal of a field the detailed loan form reads once that field reads.
    void withdraw_mended_loan_refusal(MainWindow& window) const;
    // Takes away a refusal of the new asset's, the new debt's or a stored loan's simple terms
    // once its field reads.
    void withdraw_mended_form_refusal(MainWindow& window) const;
    // Whether a field of a stored loan's simple terms reads as their save reads it.
    [[nodiscard]] bool simple_field_reads(MainWindow& window, net_worth_controller::EditorField field) const;
    const domain::Asset* cached_asset(const domain::EntityId& id) const;
    const domain::Liability* cached_liability(const domain::EntityId& id) const;

    ControllerContext context_;
    storage::Database database_;
    std::function<domain::CalendarDate()> today_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace quillmoor::app::controllers
