#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend_messages.hpp"
#include "controllers/accounts_controller/account_requests.hpp"
#include "controllers/budgets_controller.hpp"
#include "controllers/error_message.hpp"
#include "controllers/household_controller.hpp"
#include "controllers/import_controller_texts.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "controllers/net_worth_controller/net_worth_rows.hpp"
#include "controllers/recurring_controller.hpp"
#include "controllers/settings/categories_controller.hpp"
#include "controllers/transactions_controller/mortgage_correction.hpp"
#include "controllers/transactions_controller/page_writes.hpp"
#include "controllers/transactions_controller/transfer_editor.hpp"

// Every controller's refusal line, for every refusal a service can give: either the same
// French sentence in every language, which the window must be able to translate, or a line
// the controller words in each language itself. A raw English text of the error, or a
// French sentence missing from the window's table, fails.
namespace quillmoor::app {
namespace {

using application::ApplicationError;
using Kind = ApplicationError::Kind;
namespace transactions = controllers::transactions_controller;
namespace categories = controllers::categories_controller;

std::vector<ApplicationError> every_refusal() {
    std::vector<ApplicationError> errors;
#define QUILLMOOR_X(name, message) errors.emplace_back(Kind::name);
    QUILLMOOR_APPLICATION_ERRORS(QUILLMOOR_X)
#undef QUILLMOOR_X
    return errors;
}

// Each controller's function, in the one shape of controllers::ErrorMessage.
template <auto text>
std::string french_only(const ApplicationError& error, DataLanguage) {
    return std::string{text(error)};
}
template <auto text>
std::string by_language(const ApplicationError& error, DataLanguage language) {
    return text(error, language);
}
template <categories::CategoryChange change>
std::string category_change(const ApplicationError& error, DataLanguage) {
    return std::string{categories::category_change_error_text(change, error)};
}

// Every write's refusal line; the loads word their own failures.
std::vector<std::pair<std::string, controllers::ErrorMessage*>> every_error_message() {
    namespace accounts = controllers::accounts_controller;
    namespace budgets = controllers::budgets_controller;
    namespace net_worth = controllers::net_worth_controller;
    namespace recurring = controllers::recurring_controller;
    return {
        {"persons", french_only<controllers::household_controller::error_text>},
        {"transaction write", by_language<transactions::service_error_text>},
        {"cancellation", by_language<transactions::cancellation_error_text>},
        {"transfer", by_language<transactions::transfer_error_text>},
        {"asset transfer", french_only<transactions::asset_transfer_error_text>},
        {"mortgage payment", by_language<transactions::mortgage_payment_error_text>},
        {"rule", french_only<categories::rule_error_text>},
        {"category rename", category_change<categories::CategoryChange::RenameMain>},
        {"category deletion", category_change<categories::CategoryChange::Delete>},
        {"account save", french_only<accounts::save_error_text>},
        {"account deletion", french_only<accounts::delete_error_text>},
        {"reconciliation", accounts::reconciliation_error_text},
        {"import", controllers::import_texts::import_error_message},
        {"scheduled payment", french_only<recurring::save_error_text>},
        {"posting", recurring::posting_error_text},
        {"budget line", french_only<budgets::save_error_text>},
        {"budget copy", french_only<budgets::copy_error_text>},
        {"loan", french_only<net_worth::mortgage_error_message>},
        {"asset movement reversal", french_only<net_worth::reversal_error_text>},
        {"asset valuation", french_only<net_worth::asset_valuation_error_text>},
        {"category creation", category_change<categories::CategoryChange::CreateMain>},
        {"subcategory creation", category_change<categories::CategoryChange::CreateSubcategory>},
    };
}

bool window_translates(const std::string& french) {
    return translate_backend_message(french, UiLanguageSlot::English).data() != french.data();
}

TEST(ControllerErrorMessages, EveryRefusalGivesALineTheWindowShowsInItsLanguage) {
    const auto errors = every_refusal();
    for (const auto& [name, message] : every_error_message()) {
        for (const auto& error : errors) {
            SCOPED_TRACE(name + " / " + std::string{ApplicationError::name(error.kind())});
            const std::string french = message(error, DataLanguage::French);
            const std::string english = message(error, DataLanguage::English);
            ASSERT_FALSE(french.empty());
            if (french == english) {
                // A French sentence the window cannot translate, or the error's own English text.
                EXPECT_TRUE(window_translates(french)) << "\"" << french << "\" is not in the backend message table";
            } else {
                // Worded by the controller: neither form is then looked up again.
                EXPECT_FALSE(window_translates(english)) << english;
            }
        }
    }
}

// A refusal bounded by a date (a confirmed statement, a confirmed opening, a statement typed
// after today) names that date, in the regional format, in each of the five languages, on
// every write that can meet it.
TEST(ControllerErrorMessages, ADatedRefusalNamesItsDateInEveryLanguage) {
    const auto limit = application::DateLimit{domain::EntityId::generate(), *domain::CalendarDate::parse_iso("2026-10-31")};
    const std::pair<const char*, Kind> refusals[] = {{"transaction write", Kind::EntryInReconciledPeriod},
                                                     {"transfer", Kind::EntryInReconciledPeriod},
                                                     {"import", Kind::EntryInReconciledPeriod},
                                                     {"posting", Kind::EntryInReconciledPeriod},
                                                     {"transaction write", Kind::EntryBeforeReconciledOpening},
                                                     {"transfer", Kind::EntryBeforeReconciledOpening},
                                                     {"import", Kind::EntryBeforeReconciledOpening},
                                                     {"posting", Kind::EntryBeforeReconciledOpening},
                                                     {"reconciliation", Kind::StatementDateInFuture}};
    for (const auto& [name, message] : every_error_message()) {
        for (const auto& [write, kind] : refusals) {
            if (name != write) continue;
            SCOPED_TRACE(name + " / " + std::string{ApplicationError::name(kind)});
            std::vector<std::string> lines;
            for (const DataLanguage language : {DataLanguage::French, DataLanguage::English, DataLanguage::Spanish,
                                                DataLanguage::Portuguese, DataLanguage::German}) {
                lines.push_back(message(ApplicationError{kind, limit}, language));
                EXPECT_NE(lines.back().find("31/10/2026"), std::string::npos) << lines.back();
                EXPECT_FALSE(window_translates(lines.back())) << lines.back();
            }
            std::sort(lines.begin(), lines.end());
            EXPECT_EQ(std::unique(lines.begin(), lines.end()), lines.end()) << "one line per language";
        }
    }
}

// A full disk and an I/O error are the disk's, not the typed values': every write says so in
// the same words, never with its own "check the fields".
TEST(ControllerErrorMessages, TheDisksRefusalsReadTheSameOnEveryWrite) {
    const std::vector<std::pair<ApplicationError, std::string_view>> refusals{
        {Kind::DiskFull, controllers::disk_full_text}, {Kind::DiskFailure, controllers::disk_failure_text}};
    for (const auto& [name, message] : every_error_message()) {
        for (const auto& [error, line] : refusals) {
            SCOPED_TRACE(name + " / " + std::string{ApplicationError::name(error.kind())});
            for (const DataLanguage language : {DataLanguage::French, DataLanguage::German}) {
                EXPECT_EQ(message(error, language), line);
            }
        }
    }
    EXPECT_EQ(controllers::save_failure_text(Kind::Repository, "own"), "own");
    EXPECT_EQ(controllers::save_failure_text(Kind::DiskFull, "own"), controllers::disk_full_text);
}

}  // namespace
}  // namespace quillmoor::app
