#pragma once

#include <QtCore/QString>

#include <expected>
#include <optional>
#include <string_view>

#include "editor_values.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"

// Which field of the net-worth editor a refusal stands under: the editor shows it in the
// slot under that field, and a refusal of no field above its footer.
namespace quillmoor::app::controllers::net_worth_controller {

// As `MainWindow::net_worth_refused_field` numbers them. One field of a form may stand for
// two rows shown one at a time: the principal is the borrowed or the known initial
// principal (or a debt's initial amount), the start date that of a new loan or the
// reference date of a running one, the first installment the next one of a running loan
// or the effective date of a change of terms.
enum class EditorField : int { QUILLMOOR_NET_WORTH_REFUSED_FIELDS(QUILLMOOR_ENUMERATOR) };

// The field a refusal's own text names; none for a text that names no single field. The
// loan forms' generic refusal is of this kind: its field is the one the form failed to read.
[[nodiscard]] EditorField refused_field(const QString& shown);

// The new asset form's texts, and what they read as: the currency, the optional acquisition
// date and cost, the optional initial valuation (a date and a value together).
struct AssetFormTexts {
    QString currency;
    QString acquisition_date;
    QString acquisition_cost;
    QString valuation_date;
    QString initial_value;
};
struct AssetFormValues {
    domain::Currency currency;
    std::optional<domain::CalendarDate> acquired;
    std::optional<domain::Money> cost;
    std::optional<domain::CalendarDate> valued;
    std::optional<domain::Money> value;
};
// Whether `name` is one an asset can take (1 to 100 characters once trimmed).
[[nodiscard]] bool asset_name_reads(const QString& name);

// The values, or the refusal of the first field, in the form's order, that does not read.
[[nodiscard]] std::expected<AssetFormValues, std::string_view> read_asset_form(const AssetFormTexts& form);

// A new debt other than a mortgage: its currency, optional start date and optional initial
// amount (never zero).
struct DebtFormTexts {
    QString currency;
    QString start_date;
    QString initial_amount;
};
struct DebtFormValues {
    domain::Currency currency;
    std::optional<domain::CalendarDate> start;
    std::optional<domain::Money> amount;
};
[[nodiscard]] std::expected<DebtFormValues, std::string_view> read_debt_form(const DebtFormTexts& form);

// Whether the refusal `shown` of one of these forms no longer holds: the form now reads, or
// stops at another field. False for a text neither form gives.
[[nodiscard]] bool asset_refusal_mended(const QString& shown, const AssetFormTexts& form);
[[nodiscard]] bool debt_refusal_mended(const QString& shown, const DebtFormTexts& form);

}  // namespace quillmoor::app::controllers::net_worth_controller
