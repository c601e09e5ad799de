#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend_messages.hpp"
#include "controllers/accounts_controller/account_rows.hpp"
#include "controllers/budgets_controller.hpp"
#include "controllers/error_message.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "controllers/net_worth_controller/net_worth_rows.hpp"
#include "controllers/recurring_controller.hpp"
#include "controllers/recurring_controller/forecast_panel.hpp"
#include "controllers/settings/categories_controller.hpp"
#include "controllers/settings/household_controller.hpp"
#include "controllers/settings/import_controller/import_texts.hpp"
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

// The controllers' functions, each named by its label and its own name (the scan below
// finds every one of them by that name); each has the one shape of ErrorMessage.
struct ErrorMessageFunction {
    std::string label;
    std::string_view name;
    controllers::ErrorMessage* message;
};
#define QUILLMOOR_ERROR_MESSAGE(label, function) \
    ErrorMessageFunction { label, #function, function }

// Every write's refusal line.
std::vector<ErrorMessageFunction> every_error_message() {
    namespace accounts = controllers::accounts_controller;
    namespace budgets = controllers::budgets_controller;
    namespace household = controllers::household_controller;
    namespace import = controllers::import_texts;
    namespace net_worth = controllers::net_worth_controller;
    namespace recurring = controllers::recurring_controller;
    using categories::CategoryChange;
    return {
        QUILLMOOR_ERROR_MESSAGE("persons", household::error_text),
        QUILLMOOR_ERROR_MESSAGE("transaction write", transactions::service_error_text),
        QUILLMOOR_ERROR_MESSAGE("cancellation", transactions::cancellation_error_text),
        QUILLMOOR_ERROR_MESSAGE("transfer", transactions::transfer_error_text),
        QUILLMOOR_ERROR_MESSAGE("asset transfer", transactions::asset_transfer_error_text),
        QUILLMOOR_ERROR_MESSAGE("mortgage payment", transactions::mortgage_payment_error_text),
        QUILLMOOR_ERROR_MESSAGE("rule", categories::rule_error_text),
        QUILLMOOR_ERROR_MESSAGE("category rename", categories::category_change_error_text<CategoryChange::RenameMain>),
        QUILLMOOR_ERROR_MESSAGE("subcategory rename",
                                categories::category_change_error_text<CategoryChange::RenameOther>),
        QUILLMOOR_ERROR_MESSAGE("category deletion", categories::category_change_error_text<CategoryChange::Delete>),
        QUILLMOOR_ERROR_MESSAGE("account save", accounts::save_error_text),
        QUILLMOOR_ERROR_MESSAGE("account deletion", accounts::delete_error_text),
        QUILLMOOR_ERROR_MESSAGE("reconciliation", accounts::reconciliation_error_text),
        QUILLMOOR_ERROR_MESSAGE("import", import::import_error_message),
        QUILLMOOR_ERROR_MESSAGE("import failure", import::import_failure_text),
        QUILLMOOR_ERROR_MESSAGE("scheduled payment", recurring::save_error_text),
        QUILLMOOR_ERROR_MESSAGE("posting", recurring::posting_error_text),
        QUILLMOOR_ERROR_MESSAGE("budget line", budgets::save_error_text),
        QUILLMOOR_ERROR_MESSAGE("budget copy", budgets::copy_error_text),
        QUILLMOOR_ERROR_MESSAGE("loan", net_worth::mortgage_error_message),
        QUILLMOOR_ERROR_MESSAGE("asset movement reversal", net_worth::reversal_error_text),
        QUILLMOOR_ERROR_MESSAGE("asset valuation", net_worth::asset_valuation_error_text),
        QUILLMOOR_ERROR_MESSAGE("debt valuation", net_worth::debt_valuation_error_text),
        QUILLMOOR_ERROR_MESSAGE("category creation",
                                categories::category_change_error_text<CategoryChange::CreateMain>),
        QUILLMOOR_ERROR_MESSAGE("subcategory creation",
                                categories::category_change_error_text<CategoryChange::CreateSubcategory>),
    };
}

// The loads' failure lines: held to the policy, not to the writes' disk lines (a load saves nothing).
std::vector<ErrorMessageFunction> every_load_message() {
    return {QUILLMOOR_ERROR_MESSAGE("net worth load", controllers::net_worth_controller::load_error_text),
            QUILLMOOR_ERROR_MESSAGE("forecast notice", controllers::recurring_controller::forecast_notice_text)};
}
#undef QUILLMOOR_ERROR_MESSAGE

bool window_translates(const std::string& french) {
    return translate_backend_message(french, UiLanguageSlot::English).data() != french.data();
}

TEST(ControllerErrorMessages, EveryRefusalGivesALineTheWindowShowsInItsLanguage) {
    const auto errors = every_refusal();
    auto functions = every_error_message();
    std::ranges::move(every_load_message(), std::back_inserter(functions));
    for (const auto& [name, function, message] : functions) {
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
// after today, the last statement a new one must follow) names that date, in the regional
// format, in each of the five languages, on every write that can meet it.
TEST(ControllerErrorMessages, ADatedRefusalNamesItsDateInEveryLanguage) {
    const auto limit =
        application::DateLimit{domain::EntityId::generate(), *domain::CalendarDate::parse_iso("2026-10-31")};
    const std::pair<const char*, Kind> refusals[] = {{"transaction write", Kind::EntryInReconciledPeriod},
                                                     {"transfer", Kind::EntryInReconciledPeriod},
                                                     {"import", Kind::EntryInReconciledPeriod},
                                                     {"posting", Kind::EntryInReconciledPeriod},
                                                     {"transaction write", Kind::EntryBeforeReconciledOpening},
                                                     {"transfer", Kind::EntryBeforeReconciledOpening},
                                                     {"import", Kind::EntryBeforeReconciledOpening},
                                                     {"posting", Kind::EntryBeforeReconciledOpening},
                                                     {"reconciliation", Kind::StatementDateInFuture},
                                                     {"reconciliation", Kind::ReconciliationDateOutOfOrder}};
    for (const auto& [name, function, message] : every_error_message()) {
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

// A full disk and an I/O error are the disk's, not the typed values', and a balance or kept
// total carried beyond 64 bits is the data file's: every write says so in the same words,
// never with its own "check the fields".
TEST(ControllerErrorMessages, TheDisksRefusalsReadTheSameOnEveryWrite) {
    const std::vector<std::pair<ApplicationError, std::string_view>> refusals{
        {Kind::DiskFull, controllers::disk_full_text},
        {Kind::DiskFailure, controllers::disk_failure_text},
        {Kind::LedgerSumOutOfRange, controllers::ledger_sum_out_of_range_text}};
    for (const auto& [name, function, message] : every_error_message()) {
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

// A controller's sources without their comments, on one line.
std::string declarations_of(const std::filesystem::path& path) {
    std::ifstream in{path, std::ios::binary};
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::regex comment{R"(//[^\n]*)"};
    const std::regex space{R"(\s+)"};
    return std::regex_replace(std::regex_replace(source, comment, ""), space, " ");
}

// Every function a controller's header offers that turns a service's error into a line has
// the shape of ErrorMessage, and is one of the functions the cases above hold to the policy:
// a new one with another shape, or left out of the table, fails here.
TEST(ControllerErrorMessages, EveryErrorLineOfTheControllersHasTheOneShapeAndIsChecked) {
    std::set<std::string, std::less<>> checked;
    auto functions = every_error_message();
    std::ranges::move(every_load_message(), std::back_inserter(functions));
    for (const auto& function : functions) {
        const std::string_view name = function.name.substr(0, function.name.find('<'));
        checked.emplace(name.substr(name.rfind(':') + 1));
    }
    const std::filesystem::path folder = std::filesystem::path{QUILLMOOR_APP_SOURCE_DIR} / "controllers";
    // A text-giving function whose parameters name the error; the policy's own helpers
    // (error_message.hpp) are what the lines are built from.
    const std::regex declaration{
        R"((std::string_view|std::string|QString|const char ?\*) (\w+) ?\(([^()]*ApplicationError ?&[^()]*)\))"};
    const std::regex one_shape{R"(const (application::)?ApplicationError ?& ?\w+, (\w+::)*\w*Language \w+)"};
    std::size_t found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder}) {
        const auto& path = entry.path();
        if (path.extension() != ".hpp" || path.filename() == "error_message.hpp") continue;
        const std::string source = declarations_of(path);
        for (auto it = std::sregex_iterator{source.begin(), source.end(), declaration}; it != std::sregex_iterator{};
             ++it) {
            const std::string name = (*it)[2];
            SCOPED_TRACE(path.filename().string() + ": " + it->str());
            ++found;
            EXPECT_EQ((*it)[1].str(), "std::string");
            EXPECT_TRUE(std::regex_match((*it)[3].str(), one_shape));
            EXPECT_TRUE(checked.contains(name)) << name << " is not among the functions checked above";
        }
    }
    EXPECT_GE(found, checked.size());
}

}  // namespace
}  // namespace quillmoor::app
