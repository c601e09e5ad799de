// Each form's table of the services' refusals, against the services' error lists: every kind
// of error that a form's refusal line words for itself (its line is not the one it gives a
// failure of the data file) has a row saying which field, or which button, it stands under,
// and the disk's own refusals have theirs. A kind added to the lists, or a new wording of one
// in a form, without a row fails here.
#include <gtest/gtest.h>

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "controllers/accounts_controller/account_rows.hpp"
#include "controllers/budgets_controller.hpp"
#include "controllers/common/error_fields.hpp"
#include "controllers/error_message.hpp"
#include "controllers/net_worth_controller/editor_refusals.hpp"
#include "controllers/net_worth_controller/financial_asset_detail.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "controllers/net_worth_controller/loan_saves.hpp"
#include "controllers/net_worth_controller/net_worth_rows.hpp"
#include "controllers/net_worth_controller/valuation_refusals.hpp"
#include "controllers/recurring_controller.hpp"
#include "controllers/recurring_controller/rule_editor_input.hpp"
#include "controllers/settings/categories_controller.hpp"
#include "controllers/transactions_controller/mortgage_correction.hpp"
#include "controllers/transactions_controller/page_writes.hpp"
#include "controllers/transactions_controller/transfer_editor.hpp"

namespace quillmoor::app {
namespace {

using application::ApplicationError;
using Kind = ApplicationError::Kind;
using DomainKind = domain::DomainError::Kind;
namespace common = controllers::common;

// Every error the services return, as a form meets it: each application kind, and each
// domain kind wrapped as the services pass it through.
std::vector<ApplicationError> every_error() {
    std::vector<ApplicationError> errors;
#define QUILLMOOR_X(name, message) errors.emplace_back(Kind::name);
    QUILLMOOR_APPLICATION_ERRORS(QUILLMOOR_X)
#undef QUILLMOOR_X
#define QUILLMOOR_X(name, message) errors.emplace_back(domain::DomainError{DomainKind::name});
    QUILLMOOR_DOMAIN_ERRORS(QUILLMOOR_X)
#undef QUILLMOOR_X
    return errors;
}

// A form: its refusal line, the name of its table in the sources and whether that table has a
// row for a kind.
struct FormTable {
    std::string name;
    controllers::ErrorMessage* message;
    std::string table;
    std::function<bool(common::ErrorKind)> has_row;
};

template <typename Field, std::size_t N>
FormTable form_of(std::string name, controllers::ErrorMessage* message, std::string table_name,
                  const common::ErrorField<Field> (&table)[N]) {
    return {std::move(name), message, std::move(table_name), [&table](common::ErrorKind kind) {
                return common::row_of(std::span<const common::ErrorField<Field>>{table}, kind).has_value();
            }};
}
// The table is named as the sources name it, so that a table no form reads here is found.
#define form(name, message, table) form_of(name, message, #table, table)

std::vector<FormTable> every_form() {
    namespace accounts = controllers::accounts_controller;
    namespace budgets = controllers::budgets_controller;
    namespace net_worth = controllers::net_worth_controller;
    namespace recurring = controllers::recurring_controller;
    namespace transactions = controllers::transactions_controller;
    namespace categories = controllers::categories_controller;
    using categories::CategoryChange;
    std::vector<FormTable> forms{
        form("loan", net_worth::mortgage_error_message, net_worth::loan_error_fields),
        form("asset movement reversal", net_worth::reversal_error_text, net_worth::reversal_error_fields),
        form("account save", accounts::save_error_text, accounts::save_error_fields),
        form("account deletion", accounts::delete_error_text, accounts::delete_error_fields),
        form("reconciliation", accounts::reconciliation_error_text, accounts::reconciliation_error_fields),
        form("scheduled payment", recurring::save_error_text, recurring::rule_save_error_fields),
        form("budget line", budgets::save_error_text, budgets::line_error_fields),
        form("budget copy", budgets::copy_error_text, budgets::copy_error_fields),
        form("transaction write", transactions::service_error_text, transactions::transaction_save_error_fields),
        form("transaction deletion", transactions::service_error_text, transactions::page_write_error_fields),
        form("cancellation", transactions::cancellation_error_text, transactions::page_write_error_fields),
        form("transfer", transactions::transfer_error_text, transactions::transfer_error_fields),
        form("asset transfer", transactions::asset_transfer_error_text, transactions::asset_transfer_error_fields),
        form("mortgage payment", transactions::mortgage_payment_error_text,
             transactions::mortgage_payment_error_fields),
        form("category rename", categories::category_change_error_text<CategoryChange::RenameMain>,
             categories::category_change_error_fields),
        form("subcategory rename", categories::category_change_error_text<CategoryChange::RenameOther>,
             categories::category_change_error_fields),
        form("category creation", categories::category_change_error_text<CategoryChange::CreateMain>,
             categories::category_change_error_fields),
        form("subcategory creation", categories::category_change_error_text<CategoryChange::CreateSubcategory>,
             categories::category_change_error_fields),
        form("category deletion", categories::category_change_error_text<CategoryChange::Delete>,
             categories::category_change_error_fields),
    };
    // Every kind of valuation reads the valuations' one table, in its own words.
    for (const net_worth::ValuationKind* const kind : net_worth::valuation_kinds) {
        forms.push_back(form(std::string{"valuation: "} + std::string{kind->input_text}, kind->error_text,
                             net_worth::valuation_error_fields));
    }
    return forms;
}
#undef form

// The names of every table of kinds the program's sources declare ("common::ErrorField<…>
// name[] ="), each with the file it stands in.
std::map<std::string, std::string> tables_in_sources() {
    std::map<std::string, std::string> tables;
    const QRegularExpression declared{QStringLiteral(R"(ErrorField<[^>]*>\s+(\w+)\s*\[\s*\]\s*=)")};
    QDirIterator files{QStringLiteral(QUILLMOOR_APP_SOURCE_DIR),
                       {QStringLiteral("*.hpp"), QStringLiteral("*.cpp")},
                       QDir::Files,
                       QDirIterator::Subdirectories};
    while (files.hasNext()) {
        QFile file{files.next()};
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const auto& match : declared.globalMatch(text)) {
            tables.emplace(match.captured(1).toStdString(), file.fileName().toStdString());
        }
    }
    return tables;
}

// A form's table that no form of the list reads is not checked: every table the sources
// declare is read by one.
TEST(ErrorFields, EveryTableOfTheSourcesIsReadByAFormChecked) {
    const auto tables = tables_in_sources();
    ASSERT_FALSE(tables.empty()) << "no table found under " << QUILLMOOR_APP_SOURCE_DIR;
    std::set<std::string> checked;
    for (const FormTable& form : every_form()) {
        const std::string& table = form.table;
        checked.insert(table.substr(table.rfind(':') == std::string::npos ? 0 : table.rfind(':') + 1));
    }
    for (const auto& [table, file] : tables) {
        EXPECT_TRUE(checked.contains(table)) << table << " (" << file << ") is read by no form of every_form()";
    }
}

TEST(ErrorFields, EveryKindAFormWordsForItselfHasARowOfItsTable) {
    const std::vector<ApplicationError> errors = every_error();
    for (const FormTable& table : every_form()) {
        const std::string failed = table.message(Kind::Repository, DataLanguage::English);
        for (const ApplicationError& error : errors) {
            SCOPED_TRACE(table.name + " / " + error.debug());
            const bool own_line =
                table.message(error, DataLanguage::English) != failed ||
                table.message(error, DataLanguage::French) != table.message(Kind::Repository, DataLanguage::French);
            if (own_line) {
                EXPECT_TRUE(table.has_row(common::kind_of(error))) << "no row for a kind it words";
            }
        }
        for (const Kind disk : {Kind::DiskFull, Kind::DiskFailure, Kind::LedgerSumOutOfRange, Kind::Repository}) {
            EXPECT_TRUE(table.has_row(disk)) << table.name << ": " << ApplicationError::name(disk);
        }
    }
}

// A kind stands under the field its row names; a domain error goes by its own kind before a
// row for any domain error, and a kind without a row stands at the form's foot.
TEST(ErrorFields, AKindStandsUnderItsRowsField) {
    namespace accounts = controllers::accounts_controller;
    namespace net_worth = controllers::net_worth_controller;
    using accounts::EditorField;
    const auto& save = accounts::save_error_fields;
    EXPECT_EQ(common::field_of(save, ApplicationError{domain::DomainError{DomainKind::InvalidIban}}),
              EditorField::iban);
    EXPECT_EQ(common::field_of(save, ApplicationError{domain::DomainError{DomainKind::MoneyOverflow}}),
              EditorField::none);
    EXPECT_EQ(common::field_of(save, ApplicationError{Kind::AccountCurrencyLocked}), EditorField::currency);
    EXPECT_EQ(common::field_of(save, ApplicationError{Kind::BudgetLineNotFound}), EditorField::none);
    EXPECT_EQ(common::field_of(accounts::delete_error_fields, ApplicationError{Kind::AccountInUse}),
              EditorField::deletion);
    EXPECT_EQ(
        common::field_of(net_worth::loan_error_fields, ApplicationError{Kind::MortgageInitialReferenceDateOutOfOrder}),
        net_worth::EditorField::start_date);
    EXPECT_EQ(common::field_of(net_worth::loan_error_fields, ApplicationError{Kind::DiskFull}),
              net_worth::EditorField::none);
}

}  // namespace
}  // namespace quillmoor::app
