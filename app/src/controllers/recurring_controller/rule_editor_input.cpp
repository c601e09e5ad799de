/*
 * Turns the rule editor's raw values into the input of a save, or into the refusals to show. Both
 * entry points run the same judge_fields, so a save and the verdict on a single field apply the
 * same rules: check_rule_editor stops at the first refusal, while rule_field_verdict goes through
 * all the fields and picks out one. Destinations come from destination_candidates, which the
 * editor also uses to build its list. The indexes in the values only make sense against the lists
 * given in the context.
 */
#include "controllers/recurring_controller/rule_editor_input.hpp"

#include <algorithm>

#include "controllers/common/amount_sign.hpp"
#include "controllers/common/shared_labels.hpp"
#include "controllers/common/typed_refusal.hpp"
#include "format.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/transaction.hpp"

namespace quillmoor::app::controllers::recurring_controller {

using application::recurring_service::RuleEditorInput;

namespace {

// Gives a view into the caller's text, which must outlive it. For "  ab " first is 2 and last is
// 3, so 2 characters are kept; text of blanks alone gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

// The editor and the check both call this, so a destination index means the same account in both
// as long as they pass the same account list. With A and B in euros and C in dollars, index 0
// gives only B.
std::vector<domain::Account> destination_candidates(std::span<const domain::Account> accounts, int account_index) {
    std::vector<domain::Account> candidates;
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (account_index < 0 || static_cast<std::size_t>(account_index) >= accounts.size()) return candidates;
    const domain::Account& chosen = accounts[static_cast<std::size_t>(account_index)];
    for (const auto& account : accounts) {
        if (account.id() != chosen.id() && account.currency() == chosen.currency()) candidates.push_back(account);
    }
    return candidates;
}

namespace {

// What the check finds, each field judged in the check's order: its refusals in that order and
// the fields it could not judge, being read with one that failed (the amount in its account's
// currency, the end and a moved start beside the start).
struct Judged {
    // Holds at most one refusal for a named field, but `none` can come twice, for the frequency
    // and for the rule id.
    std::vector<RuleRefusal> refusals;
    std::vector<RefusedRuleField> unjudged;
};

// Judges the fields in order, filling `input` with what reads; `first_only` stops at the
// first refusal, as a save does.
Judged judge_fields(const RuleEditorValues& values, const RuleEditorContext& context, RuleEditorInput& input,
                    bool first_only) {
    Judged judged;
    // Records the refusal, and whether the judging stops there.
    const auto refused = [&](RefusedRuleField field, std::string_view text) {
        judged.refusals.push_back(RuleRefusal{field, std::string{text}});
        // True ends the run at the caller's `return judged`; false lets the judging go on to the
        // next field.
        return first_only;
    };
    // The label comes first, as in the form; the service keeps the same limit.
    input.label = context.stored_label ? common::saved_rule_label(values.label, *context.stored_label) : values.label;
    // The order of the operands matters here and in the conditions below: `refused` records as it
    // is evaluated, so it stands last and runs only once the value has failed.
    if (!domain::checked_name(input.label, domain::DomainError::Kind::InvalidTransactionLabel,
                              domain::max_label_chars) &&
        refused(RefusedRuleField::label, pick_language(rule_label_texts, context.language))) {
        return judged;
    }
    const bool transfer = values.kind == static_cast<int>(RuleKind::transfer);
    if (transfer) {
        // An account index out of range gives no candidates, so a transfer without an account is
        // refused at its destination first and, if the judging goes on, at its account too. A
        // payment skips this block, whatever its destination index.
        const auto candidates = destination_candidates(context.accounts, values.account_index);
        if (values.destination_index < 0 || static_cast<std::size_t>(values.destination_index) >= candidates.size()) {
            if (refused(RefusedRuleField::destination, choose_destination_text)) return judged;
        } else {
            input.destination_account_id = candidates[static_cast<std::size_t>(values.destination_index)].id();
        }
    }
    input.active = values.active;

    // Stays null when no account can be read, which makes the amount step below be skipped.
    const domain::Account* account = nullptr;
    if (values.account_index < 0 || static_cast<std::size_t>(values.account_index) >= context.accounts.size()) {
        if (refused(RefusedRuleField::account, choose_account_text)) return judged;
        judged.unjudged.push_back(RefusedRuleField::amount);
    } else {
        account = &context.accounts[static_cast<std::size_t>(values.account_index)];
        input.account_id = account->id();
    }

    // The typed sign is ignored (the kind and direction give it), and the amount is read in
    // the account's currency, so "850,50" is no amount of a currency without cents.
    if (account != nullptr) {
        auto amount = common::read_amount_field(common::AmountField::rule_amount, values.amount, account->currency());
        if (!amount) {
            if (refused(RefusedRuleField::amount,
                        common::amount_fault_refusal(common::AmountField::rule_amount, amount.error(), context.language,
                                                     account->currency().code()))) {
                return judged;
            }
        } else {
            // Drops the typed sign, then sets it anew: 85050 or -85050 minor units become -85050
            // for an expense payment, and 85050 for an income or a transfer.
            const std::int64_t magnitude = amount->amount_minor < 0 ? -amount->amount_minor : amount->amount_minor;
            input.amount = domain::Money{
                account->currency(), transfer || values.direction != static_cast<int>(common::EditorDirection::expense)
                                         ? magnitude
                                         : -magnitude};
        }
    }

    // An index out of range is no refusal: the category is simply left unset.
    if (values.category_index >= 0 &&
        static_cast<std::size_t>(values.category_index) < context.category_choice_ids.size()) {
        input.category_id = context.category_choice_ids[static_cast<std::size_t>(values.category_index)];
    }

    // The result is kept for the steps below. When it fails, input.start_date holds no typed date,
    // so they test `start` before comparing with it.
    const auto start = common::read_date_field(common::DateField::rule_start_date, trimmed(values.start_date));
    if (!start) {
        if (refused(RefusedRuleField::start,
                    common::date_fault_refusal(common::DateField::rule_start_date, start.error(), context.language))) {
            return judged;
        }
    } else {
        input.start_date = *start;
    }

    // A blank end date means a rule without an end and is not refused.
    if (const std::string_view end = trimmed(values.end_date); !end.empty()) {
        const auto parsed = common::read_date_field(common::DateField::rule_end_date, end);
        if (!parsed) {
            if (refused(RefusedRuleField::end, common::date_fault_refusal(common::DateField::rule_end_date,
                                                                          parsed.error(), context.language))) {
                return judged;
            }
        } else {
            input.end_date = *parsed;
            // An end that reads cannot be compared without a start, so it is left unjudged; one
            // that does not read is refused above in either case. An end equal to the start
            // passes.
            if (!start) {
                judged.unjudged.push_back(RefusedRuleField::end);
            } else if (*parsed < input.start_date && refused(RefusedRuleField::end, end_before_start_text)) {
                return judged;
            }
        }
    }

    // Checked before the cast, so that only 0 to 2 become a frequency.
    if (values.frequency_index < 0 || values.frequency_index > 2) {
        if (refused(RefusedRuleField::none, valid_frequency_text)) return judged;
    } else {
        input.frequency = static_cast<domain::RecurringFrequency::Value>(values.frequency_index);
    }

    // Only an edited rule has an id, so a new rule may start before today as far as this check
    // goes. For a stored start of 1 March and today 10 March, 1 March passes as unchanged, 5 March
    // is refused and 10 March passes.
    if (!values.rule_id.empty()) {
        const auto id = domain::EntityId::parse(values.rule_id);
        if (!id) {
            if (refused(RefusedRuleField::none, invalid_rule_id_text)) return judged;
        } else {
            input.rule_id = *id;
            // The past is never rewritten: a moved start must lie today or later.
            if (start && context.stored_start && input.start_date != *context.stored_start &&
                input.start_date < context.today &&
                refused(RefusedRuleField::start, pick_language(start_in_past_texts, context.language))) {
                return judged;
            }
        }
    }
    return judged;
}

}  // namespace

// The input is returned only when nothing was refused; otherwise it is partly filled and dropped.
// The front refusal is the only one, since the judging stopped there.
std::expected<RuleEditorInput, RuleRefusal> check_rule_editor(const RuleEditorValues& values,
                                                              const RuleEditorContext& context) {
    RuleEditorInput input;
    Judged judged = judge_fields(values, context, input, true);
    if (!judged.refusals.empty()) return std::unexpected(std::move(judged.refusals.front()));
    return input;
}

// Judges the whole editor because some fields depend on others, then drops the input it filled.
// With account index -1 the account gets its refusal and the amount comes back unjudged, while the
// label still gets its own verdict.
RuleFieldVerdict rule_field_verdict(const RuleEditorValues& values, const RuleEditorContext& context,
                                    RefusedRuleField field) {
    RuleEditorInput input;
    Judged judged = judge_fields(values, context, input, false);
    if (std::ranges::find(judged.unjudged, field) != judged.unjudged.end()) return {.judged = false};
    // Takes the first match, so for `none` a refused frequency comes before a refused rule id.
    const auto found =
        std::ranges::find_if(judged.refusals, [&](const RuleRefusal& refusal) { return refusal.field == field; });
    // The default verdict means judged and passed, unlike the unjudged one above, which says
    // nothing about the value.
    if (found == judged.refusals.end()) return {};
    return {.refusal = std::move(*found)};
}

}  // namespace quillmoor::app::controllers::recurring_controller
