#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend_messages.hpp"
#include "controllers/accounts_controller/account_requests.hpp"
#include "controllers/error_message.hpp"
#include "controllers/household_controller.hpp"
#include "controllers/import_controller_texts.hpp"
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
    return text(error, static_cast<int>(language));
}
template <categories::CategoryChange change>
std::string category_change(const ApplicationError& error, DataLanguage) {
    return std::string{categories::category_change_error_text(change, error)};
}

std::vector<std::pair<std::string, controllers::ErrorMessage*>> every_error_message() {
    namespace accounts = controllers::accounts_controller;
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
        {"reconciliation", french_only<accounts::reconciliation_error_text>},
        {"import", french_only<controllers::import_texts::import_error_message>},
    };
}

bool window_translates(const std::string& french) {
    return translate_backend_message(french, 2).data() != french.data();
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

}  // namespace
}  // namespace quillmoor::app
