#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "controllers/common/followed_proposal.hpp"
#include "controllers/common/held_text.hpp"
#include "controllers/controller_context.hpp"
#include "controllers/net_worth_controller/editor_refusals.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "controllers/net_worth_controller/loan_plan_dates.hpp"
#include "controllers/net_worth_controller/loan_plan_texts.hpp"
#include "controllers/net_worth_controller/valuation_refusals.hpp"
#include "controllers/refresh.hpp"
#include "language_table.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/application/net_worth_service.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/asset.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/liability.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "quillmoor/storage/database.hpp"

// What the net-worth page and its editor remember between callbacks. It is read and written
// on the UI thread only: by the handlers and by the closures a job posts back. A job is
// handed owned copies of what it needs and never reads this.
namespace quillmoor::app::controllers::net_worth_controller {

struct PageState {
    // The page: the lists of the last load, which the handlers check their input against,
    // and its read, from which the page's rows are composed again at a change of language.
    // One load runs at a time; one asked for meanwhile runs once after it.
    std::vector<domain::Person> persons;
    std::vector<domain::Asset> assets;
    std::vector<domain::Liability> liabilities;
    std::vector<domain::Account> accounts;
    std::optional<application::net_worth_service::NetWorthScreen> screen;
    std::uint64_t latest_load = 0;
    bool loading = false;
    bool load_queued = false;

    // The editor: moves whenever it opens on something else. Its refusal is held by the window
    // on the status line with the field it stands under and this session, kept through the
    // page's reloads and a change of language while the editor stays open on what it
    // refused. The persons ticked as owners in the asset form and in the liability form.
    std::uint64_t editor_session = 0;
    // The pay day and the first installment as the program last wrote them in the loan form:
    // while the pay day is the proposed one, it follows the day of an installment the user
    // types, so the form never refuses a value it proposed itself.
    QString proposed_payment_day;
    QString shown_first_installment;
    // The proposals of the loan form that hang on another field, each derived again from it
    // while the user has not typed over it: a new loan's first installment (the fifth of the
    // month after its start) and interest start (its start), and a stored loan's remaining
    // duration (the installments its plan in force has left from the change's effective date,
    // counted on `plan_dates`, so that a change of rate alone keeps the loan's end).
    common::FollowedProposal first_installment_proposal;
    common::FollowedProposal interest_start_proposal;
    common::FollowedProposal remaining_duration;
    std::vector<domain::CalendarDate> plan_dates;
    // A stored loan's schedule of insurance amounts (one per installment of its plan, the
    // dates `planned_dates`): the change proposes the amounts of the installments from its
    // effective date on, and follows the date while the user has not typed over them.
    common::FollowedProposal insurance_schedule;
    std::vector<domain::CalendarDate> planned_dates;
    std::vector<QString> schedule_amounts;
    // A change of a loan nothing happened on yet: at its first installment (`first_plan_date`)
    // it corrects the starting terms and keeps their first period, later it is a revision from
    // an ordinary period. Which one the form shows follows the effective date while the user
    // leaves the first period as proposed; the form writing it is no typing.
    common::FollowedProposal first_period;
    domain::FirstPeriod starting_first_period{domain::OrdinaryFirstPeriod{}};
    std::optional<domain::CalendarDate> first_plan_date;
    bool writing_first_period = false;
    // The day of a refused second valuation: its refusal goes once the date typed is another.
    std::optional<domain::CalendarDate> taken_valuation_date;
    // Of a loan's start (or reference) date and its first installment, the one typed last: a
    // start on or after the first installment is refused under it.
    EditorField loan_date_typed_last = EditorField::start_date;
    std::vector<domain::EntityId> asset_owners;
    std::vector<domain::EntityId> liability_owners;
    // What the last successes wrote. The second click of a double click can land after the
    // first click's result; a form already saved in this editor session (its fields
    // emptied), or a row already archived or deleted, is then left alone instead of being
    // refused, or stored twice, over the first click's success.
    std::optional<std::uint64_t> created_in_session;

    // The assets: a write of each kind runs one request at a time (a double press is
    // ignored); the value history shown is the newest asked for.
    bool creating_asset = false;
    bool archiving_asset = false;
    bool deleting_asset = false;
    bool valuing_asset = false;
    std::optional<std::uint64_t> asset_valued_in_session;
    std::optional<domain::EntityId> archived_asset;
    std::optional<domain::EntityId> deleted_asset;
    std::uint64_t latest_history = 0;

    // An asset's detail: the newest read applies; the asset whose detail the panel shows or
    // is loading, and the movements it shows. One operation key per movement whose reversal
    // was asked for and not yet recorded, the reversals running and the last one recorded.
    std::uint64_t latest_detail = 0;
    std::optional<domain::EntityId> detail_asset;
    std::vector<QString> shown_movements;
    std::unordered_map<domain::EntityId, domain::EntityId> reversal_keys;
    std::vector<domain::EntityId> reversing;
    std::optional<domain::EntityId> reversed_movement;

    // The debts: a liability or mortgage is being created, saved, archived or deleted; an
    // outstanding amount is being recorded.
    bool liability_write = false;
    bool valuing_liability = false;
    std::optional<std::uint64_t> liability_valued_in_session;
    std::optional<domain::EntityId> archived_liability;
    std::optional<domain::EntityId> deleted_liability;

    // The loan editor. The accounts the loan forms offer for the debit, those in the loan's
    // currency, in list order (what `LoanEditorView::account_index` indexes), and the ids
    // behind the linked-asset choices last published (none first).
    std::vector<domain::Account> loan_accounts;
    std::vector<std::optional<domain::EntityId>> linked_choices;
    // Only the newest load of the liability open fills the forms.
    std::uint64_t latest_mortgage_load = 0;
    // The load that leaves the outstanding amount's typed date as it is (0: none).
    std::uint64_t date_keeping_load = 0;
    // The liability open is being read into the loan forms: one part of the liability form's
    // busy state (the window's `mortgage_form_busy`, which `show_busy` makes of its parts).
    bool mortgage_read_busy = false;
    // Where a change of the loaded plan can take effect, and the terms and debit account the
    // form showed as loaded: while the form still reads them, it shows the plan in force and
    // a save has nothing to store.
    std::optional<ChangeLimits> loaded_limits;
    std::optional<domain::AmortizationTerms> loaded_terms;
    std::optional<domain::EntityId> loaded_account;
    // What the loan editor's composed lines are made of (its payment status, the terms of its
    // revisions, the installments counted as paid as planned): they are composed again from
    // it in the window's language when that changes.
    struct LoanLines {
        std::optional<application::mortgage_service::PaymentStatus> status;
        bool paid_off = false;
        std::vector<storage::detailed_mortgage::MortgagePlanRevision> revisions;
        std::optional<domain::CalendarDate> today;
        std::vector<application::mortgage_service::CountedRange> counted;
        // The first installment still to be paid; an archived loan has none.
        std::optional<domain::CalendarDate> next_installment;
        // The last projection's runs of expected installments by payment, worded again at a
        // change of language.
        std::vector<PaymentRun> payment_runs;
    };
    LoanLines loan_lines;
    // The projection of the detailed form: the newest request wins; the editor session a
    // schedule was asked in, until a projection answers it.
    std::uint64_t latest_projection = 0;
    std::optional<std::uint64_t> schedule_session;
};

// What every part of the page holds: the window it serves, the data file, the clock and the
// page's state. A part is cheap to copy: handlers and posted closures hold copies, and one
// part reaches another through part<Other>().
class PagePart {
public:
    PagePart(ControllerContext context, storage::Database database, std::function<domain::CalendarDate()> today,
             std::shared_ptr<PageState> page)
        : context_(std::move(context)), database_(std::move(database)), today_(std::move(today)),
          state_(std::move(page)) {}

protected:
    // The forms' busy flags: a mortgage load, a liability write or valuation or a schedule's
    // projection is running; an asset write is running.
    void show_busy(MainWindow& window) const;
    void show_busy_here() const;
    // Every refusal of the editor goes through here: worded by `wording` in the window's
    // language, shown under `field` (none: above the footer), and held.
    void refuse(MainWindow& window, std::function<std::string(DataLanguage)> wording,
                EditorField field = EditorField::none) const;
    // A refusal of the service, worded by `words` in any language, under the field `fields`
    // gives its kind.
    void refuse(MainWindow& window, const application::ApplicationError& error,
                std::string (*words)(const application::ApplicationError&, DataLanguage),
                std::span<const common::ErrorField<EditorField>> fields) const;
    // The same under `field`, which the handler knows better than the kind: the one field a
    // check of the form refused before the service was asked.
    void refuse(MainWindow& window, const application::ApplicationError& error,
                std::string (*words)(const application::ApplicationError&, DataLanguage), EditorField field) const;
    // A refusal of one fixed text, which the window translates, under `field`.
    void refuse(MainWindow& window, std::string_view text, EditorField field = EditorField::none) const;
    void show_status(std::string_view message, EditorField field = EditorField::none) const;
    // The refusal the editor holds while its line shows it, none otherwise.
    [[nodiscard]] const common::HeldText* held_refusal(const MainWindow& window) const;
    // A refusal of one field of a form, held as that field and its wording.
    void refuse(MainWindow& window, FieldRefusal refusal) const;
    void show_refusal(FieldRefusal refusal) const;
    // The services' refusal of a valuation of `kind` on `day`, by the valuations' one table: a
    // day that has one already stays refused until another day is typed.
    void refuse_valuation(MainWindow& window, const application::ApplicationError& error, const ValuationKind& kind,
                          domain::CalendarDate day) const;
    // Whether the editor holds a refusal under `field`, the one its line shows or one kept
    // beside it.
    [[nodiscard]] bool holds_refusal_of(const MainWindow& window, EditorField field) const;
    // Every refusal of a field the editor holds: each goes by its own mending.
    [[nodiscard]] std::vector<const common::HeldText*> held_refusals(const MainWindow& window) const;
    // Lets the refusal under `field` go, its cause mended.
    void withdraw_refusal(MainWindow& window, EditorField field) const;
    // A new asset or liability has an owner among the household's users: with none ticked in
    // `owners`, the form is refused under its owners (true), the same way in each form.
    [[nodiscard]] bool refused_without_owner(MainWindow& window, const std::vector<domain::EntityId>& owners) const;
    // Says the held refusal again, in the window's language, while its editor is open on what
    // it refused; otherwise it goes.
    void restate_refusal(MainWindow& window) const;
    // A write of the page went through: the refusal it answered goes with the reload `change`
    // asks for.
    void after_own_write(MainWindow& window, refresh::Change change) const;
    // The asset or liability of the last load with this id; none when it is not listed.
    [[nodiscard]] const domain::Asset* cached_asset(const domain::EntityId& id) const;
    [[nodiscard]] const domain::Liability* cached_liability(const domain::EntityId& id) const;
    // A valuation typed for the stored asset (or liability) `item_id`, in the currency of the
    // item the last load listed.
    [[nodiscard]] ValuationTexts valuation_texts(const QString& item_id, const QString& date, const QString& amount,
                                                 bool asset = true) const;

    template <typename Part>
    [[nodiscard]] Part part() const {
        return Part{context_, database_, today_, state_};
    }

    ControllerContext context_;
    storage::Database database_;
    std::function<domain::CalendarDate()> today_;
    std::shared_ptr<PageState> state_;
};

// The status line the editor's refusals are shown on.
inline constexpr common::StatusLine net_worth_status{&MainWindow::get_net_worth_status_text,
                                                     &MainWindow::set_net_worth_status_text,
                                                     &MainWindow::set_net_worth_kept_refusals};

}  // namespace quillmoor::app::controllers::net_worth_controller
