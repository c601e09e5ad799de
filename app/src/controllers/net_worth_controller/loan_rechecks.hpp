#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "controllers/net_worth_controller/editor_refusals.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "controllers/net_worth_controller/loan_plan_dates.hpp"

// The checks the detailed loan form makes again at each edit of its terms, before any press:
// each weighs two fields against each other (a date pair, a day against a date, an amount
// against another), or one field's own writing (a rate), and is judged from the fields it names
// alone, so that another check's fault neither holds back its refusal nor keeps it standing once
// those fields agree. Its refusal goes whatever else the form holds; one weighing two fields comes
// once the form's terms read (a form still being filled in is not wrong), one of a field's own
// writing as soon as that field holds what it cannot take.
namespace quillmoor::app::controllers::net_worth_controller {

// What the checks weigh besides the form's own fields: where a change of a stored plan can take
// effect (none for a new loan), whether the form still shows the plan in force, and which of the
// two dates of a pair the user typed last.
struct RecheckFacts {
    const LoanFormFields& form;
    const std::optional<ChangeLimits>& limits;
    bool in_force = false;
    EditorField typed_last = EditorField::start_date;
};

// One check: the fields it weighs (its refusal stands under the first it names for the case)
// and its judge, none where those fields pass it or one of them does not read yet.
struct LoanRecheck {
    std::string_view name;
    EditorField weighs[2];
    std::optional<FieldRefusal> (*judge)(const RecheckFacts& facts);
    // It judges a field's writing alone: its refusal comes whether or not the rest reads.
    bool own_writing = false;
};

[[nodiscard]] std::optional<FieldRefusal> change_date_refused(const RecheckFacts& facts);
[[nodiscard]] std::optional<FieldRefusal> date_order_refused(const RecheckFacts& facts);
[[nodiscard]] std::optional<FieldRefusal> outstanding_refused(const RecheckFacts& facts);
[[nodiscard]] std::optional<FieldRefusal> payment_day_refused(const RecheckFacts& facts);
// A rate with more decimals than it takes, or otherwise no rate (an empty one is not typed yet);
// the insurance's rate the same while the insurance is a rate.
[[nodiscard]] std::optional<FieldRefusal> rate_refused(const RecheckFacts& facts);
[[nodiscard]] std::optional<FieldRefusal> insurance_rate_refused(const RecheckFacts& facts);

// The one table of the form's checks made at each edit, in the order their refusals are said.
inline constexpr LoanRecheck loan_rechecks[] = {
    {"change date", {EditorField::first_installment, EditorField::none}, change_date_refused},
    {"date order", {EditorField::start_date, EditorField::first_installment}, date_order_refused},
    {"outstanding", {EditorField::outstanding, EditorField::principal}, outstanding_refused},
    {"payment day", {EditorField::payment_day, EditorField::first_installment}, payment_day_refused},
    {"rate", {EditorField::rate, EditorField::none}, rate_refused, true},
    {"insurance rate", {EditorField::insurance, EditorField::none}, insurance_rate_refused, true},
};

// The refusals of every check of the table that `facts` fail, in the table's order, each under
// its field and withdrawn by its check (`Mending::recheck`).
[[nodiscard]] std::vector<FieldRefusal> failed_rechecks(const RecheckFacts& facts);
// Whether a refusal under `field` comes from a check of that field's own writing.
[[nodiscard]] bool refused_for_own_writing(EditorField field);
// The refusals of the checks of a field's own writing, among the `fields` a form holds, that
// `facts` fail, in the table's order: every form holding a rate refuses it as it is typed.
[[nodiscard]] std::vector<FieldRefusal> failed_own_writing(const RecheckFacts& facts,
                                                           std::span<const EditorField> fields);

}  // namespace quillmoor::app::controllers::net_worth_controller
