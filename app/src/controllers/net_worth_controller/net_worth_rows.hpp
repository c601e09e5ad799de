#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "controllers/common/value_axis.hpp"
#include "controllers/error_message.hpp"
#include "editor_values.hpp"
#include "main_window.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/application/net_worth_service.hpp"
#include "quillmoor/domain/asset.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/liability.hpp"

// The net-worth page's texts and the pure builders of its rows, cards and charts. The
// label tables are in the order French, English, Spanish, Portuguese, German; any other
// language index reads French.
namespace quillmoor::app::controllers::net_worth_controller {

// Messages of the page's status line (French; the window translates them).
inline constexpr std::string_view load_failed_text = "Impossible de charger le patrimoine. Réessayez.";
inline constexpr std::string_view inconsistent_text =
    "Incohérence financière : les montants ou les devises ne permettent pas le calcul patrimonial.";
inline constexpr std::string_view invalid_currency_text = "Code devise invalide.";
inline constexpr std::string_view asset_name_text = "Saisissez un nom d’actif de 1 à 100 caractères.";
inline constexpr std::string_view create_asset_failed_text =
    "Impossible de créer cet actif. Vérifiez les champs et propriétaires.";
inline constexpr std::string_view archive_asset_failed_text = "Impossible d’archiver cet actif.";
inline constexpr std::string_view asset_in_use_text =
    "Cet actif est lié à un passif. Supprimez ou modifiez le passif avant l’actif.";
inline constexpr std::string_view delete_asset_failed_text = "Impossible de supprimer cet actif.";
inline constexpr std::string_view asset_valuation_input_text = "Sélectionnez un actif et saisissez une date valide.";
inline constexpr std::string_view asset_not_found_text = "Actif introuvable.";
inline constexpr std::string_view add_valuation_failed_text = "Impossible d’ajouter cette valorisation.";
inline constexpr std::string_view overdrawn_text = "Retrait supérieur à la valeur disponible.";
inline constexpr std::string_view detail_failed_text = "Impossible de charger le détail de cet actif.";
inline constexpr std::string_view history_failed_text = "Impossible de charger l’historique de cet actif.";
inline constexpr std::string_view liability_valuation_input_text =
    "Sélectionnez un passif et saisissez une date valide.";
inline constexpr std::string_view liability_not_found_text = "Passif introuvable.";
inline constexpr std::string_view create_liability_failed_text =
    "Impossible de créer ce passif. Vérifiez les champs, propriétaires et actif lié.";
inline constexpr std::string_view delete_liability_failed_text = "Impossible de supprimer ce passif.";
inline constexpr std::string_view mortgage_changed_text = "Ce crédit a changé. Rechargez-le avant d’enregistrer.";

// The message of a failed reversal.
[[nodiscard]] std::string reversal_error_text(const application::ApplicationError& error, DataLanguage language);
// The message of a failed screen load.
[[nodiscard]] std::string load_error_text(const application::ApplicationError& error, DataLanguage language);
// The message of a failed valuation of an asset.
[[nodiscard]] std::string asset_valuation_error_text(const application::ApplicationError& error, DataLanguage language);
[[nodiscard]] std::string debt_valuation_error_text(const application::ApplicationError& error, DataLanguage language);

// The asset and liability forms' kind choices, as the window holds them (QML reads the same
// lists as AssetKindChoices and LiabilityKindChoices).
enum class AssetKindChoice : int { QUILLMOOR_ASSET_KIND_CHOICES(QUILLMOOR_ENUMERATOR) };
enum class LiabilityKindChoice : int { QUILLMOOR_LIABILITY_KIND_CHOICES(QUILLMOOR_ENUMERATOR) };

// The asset form's kind choice (an AssetKindChoice); any other index is "other".
[[nodiscard]] domain::AssetKind asset_kind_of_index(int index) noexcept;
// The liability form's kind choice (a LiabilityKindChoice); any other index is other debt.
[[nodiscard]] domain::LiabilityKind liability_kind_of_index(int index) noexcept;
[[nodiscard]] std::string_view asset_kind_label(domain::AssetKind kind, DataLanguage language) noexcept;
[[nodiscard]] std::string_view liability_kind_label(domain::LiabilityKind kind, DataLanguage language) noexcept;
[[nodiscard]] std::string_view payment_status_label(application::mortgage_service::PaymentStatus status,
                                                    DataLanguage language) noexcept;
// The state of an archived loan, in place of its payment's: nothing of it is due any more.
[[nodiscard]] std::string_view archived_loan_label(DataLanguage language) noexcept;
// The state of a loan whose next installment to pay is past due.
[[nodiscard]] std::string_view overdue_label(DataLanguage language) noexcept;
// A loan's state as every list of loans words it: archived, then overdue while its next
// installment to pay is before `today`, else its payment's state.
[[nodiscard]] std::string_view loan_state_label(bool archived, std::optional<domain::CalendarDate> next_to_pay,
                                                domain::CalendarDate today,
                                                application::mortgage_service::PaymentStatus status,
                                                DataLanguage language) noexcept;
// A loan's next installment to pay as its editor names it: its date, then the overdue state
// when it is before `today`; "—" for none.
[[nodiscard]] QString next_installment_text(std::optional<domain::CalendarDate> next, domain::CalendarDate today,
                                            DataLanguage language);
[[nodiscard]] std::string_view movement_kind_label(const domain::FinancialAssetMovement& movement,
                                                   DataLanguage language) noexcept;
[[nodiscard]] std::string_view no_linked_asset_label(DataLanguage language) noexcept;

// A typed percentage in basis points, 0 to 100000 ("3,5 %" is 350); blank gives a
// valid empty value.
struct OptionalPercent {
    bool valid = true;
    std::optional<std::uint32_t> basis_points;

    friend bool operator==(const OptionalPercent&, const OptionalPercent&) = default;
};
[[nodiscard]] OptionalPercent parse_percent(std::string_view text);

// The owner rows of a form: every person in order, ticked when selected.
[[nodiscard]] std::vector<OwnerChoiceData> owner_choices(std::span<const domain::Person> persons,
                                                         std::span<const domain::EntityId> selected);
// `selected` with the person toggled (appended when absent, removed when present).
[[nodiscard]] std::vector<domain::EntityId> toggled(std::vector<domain::EntityId> selected,
                                                    const domain::EntityId& person);
// The selections that are still persons, in their order.
[[nodiscard]] std::vector<domain::EntityId> still_persons(std::span<const domain::EntityId> selected,
                                                          std::span<const domain::Person> persons);

// The ring segment from `start` degrees over `sweep` degrees (0 pointing right, growing
// clockwise) around (60, 60) between radii 56 and 32; a sweep of 359.999 or more draws
// the whole ring.
[[nodiscard]] QString donut_segment_path(double start, double sweep);

// What the page shows of one load, every text formatted.
struct ScreenRows {
    std::vector<NetWorthSummaryData> summaries;
    std::vector<NetWorthItemData> cards;
    std::vector<AssetData> assets;
    std::vector<LiabilityData> liabilities;
    std::vector<CompositionData> top_assets;
    std::vector<CompositionData> top_liabilities;
    std::vector<CompositionData> loans;
    QString primary_currency;
};

// The rows of the whole page from the screen's one read. `main_currency` picks the
// summary shown first (else the first in code order).
[[nodiscard]] application::Result<ScreenRows> build_screen_rows(
    const application::net_worth_service::NetWorthScreen& screen, std::string_view main_currency,
    DataLanguage language);

// One asset row: "—" for a missing value or date.
[[nodiscard]] AssetData asset_row(const domain::Asset& asset, const std::optional<domain::AssetValuation>& current,
                                  std::optional<domain::CalendarDate> latest_recorded,
                                  std::span<const domain::Person> persons, DataLanguage language);

// One liability row on `today`, with its loan facts when it is a mortgage.
[[nodiscard]] LiabilityData liability_row(const domain::Liability& liability,
                                          const std::optional<domain::LiabilityValuation>& valuation,
                                          std::span<const domain::Person> persons,
                                          std::span<const domain::Asset> assets,
                                          const application::mortgage_service::MortgageSummary* mortgage,
                                          const application::mortgage_service::LoanScheduleInfo* schedule,
                                          domain::CalendarDate today, DataLanguage language);

// The value labels of the trend chart's axis, bottom to top, one per step of the axis, as
// money texts at their place in percent from the bottom.
[[nodiscard]] QVariantList net_worth_axis_ticks(const common::ValueAxis& axis, const domain::Currency& currency);

// The line of a currency's chart card naming an asset whose history no longer
// replays, so the card's figures leave it out.
[[nodiscard]] QString unreadable_asset_note(std::string_view name, DataLanguage language);
// The line beside a currency's liabilities figure naming a debt that starts after today and the
// amount it will owe: its figures count it from its start, so today's leave it out.
[[nodiscard]] QString coming_loan_note(std::string_view name, domain::CalendarDate start,
                                       const domain::Money& principal, DataLanguage language);
// Those lines of every open debt of `currency`, of any kind, that starts after the screen's
// today, one a line.
[[nodiscard]] QString coming_loans_note(const application::net_worth_service::NetWorthScreen& screen,
                                        const domain::Currency& currency, DataLanguage language);

// The chart card of one currency: twelve trend bars on a 0-1000 grid, five ticks,
// month labels, the composition ring and its footer.
[[nodiscard]] NetWorthItemData chart_card(const application::CurrencyNetWorth& section,
                                          std::span<const application::NetWorthPoint> trend,
                                          const application::NetWorthComposition& composition, DataLanguage language);

// The loans card: at most three open mortgages of `currency` with a valuation (today's, or
// for a loan that starts later its first, `coming_valuations`), largest outstanding first,
// then by name, each with its state on `today` (a coming loan: from when it counts).
[[nodiscard]] std::vector<CompositionData> loan_rows(std::span<const domain::Liability> liabilities,
                                                     std::span<const domain::LiabilityValuation> valuations,
                                                     std::span<const domain::LiabilityValuation> coming_valuations,
                                                     const application::mortgage_service::MortgageOverview& mortgages,
                                                     std::string_view currency, domain::CalendarDate today,
                                                     DataLanguage language);

// The valuation panel's rows, newest first.
[[nodiscard]] std::vector<ValuationData> valuation_rows(std::span<const domain::AssetValuation> valuations);
[[nodiscard]] std::vector<ValuationData> valuation_rows(std::span<const domain::AssetEvent> events);
// The movement rows of a financial asset, in the detail's order.
[[nodiscard]] std::vector<MovementData> movement_rows(
    std::span<const application::financial_asset_service::MovementRow> movements,
    std::span<const domain::Account> accounts, DataLanguage language);
// "value — date" of the latest valuation dated on or before `today`, else "—".
[[nodiscard]] QString latest_valuation_text(std::span<const domain::AssetEvent> events, domain::CalendarDate today);

// The value-history view of one asset: texts, value axis and points on a
// 0-1000 grid, all figures in 128 bits.
struct AssetHistoryView {
    bool partial = false;
    int point_count = 0;
    QString first_date;
    QString last_date;
    QString first_value;
    QString last_value;
    QString change_text;
    QString change_percent_text;
    QString axis_top;
    QString axis_middle;
    QString axis_bottom;
    int axis_width = 90;
    std::vector<HistoryPointData> rows;
};
[[nodiscard]] AssetHistoryView asset_history_view(const application::AssetHistory& history);

// The operation key of the reversal of `movement`: the one already requested, else a new
// one kept until the reversal is recorded.
[[nodiscard]] domain::EntityId reversal_operation_key(std::unordered_map<domain::EntityId, domain::EntityId>& keys,
                                                      const domain::EntityId& movement);

}  // namespace quillmoor::app::controllers::net_worth_controller
