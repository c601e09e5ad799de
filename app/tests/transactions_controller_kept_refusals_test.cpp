// The transaction and transfer editors hold a refusal per field: a press refused at one field
// leaves the refusal an earlier press made of another field that is still wrong, each going
// only by its own mending or with the editor, on a real data file with the manual runner.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kept_refusals_support.hpp"
#include "transactions_controller_editor_support.hpp"

namespace quillmoor::app {
namespace {

namespace texts = controllers::transactions_controller;
using Field = texts::RefusedField;

class KeptRefusalsTest : public testing::TransactionEditorFixture {
protected:
    void SetUp() override {
        TransactionEditorFixture::SetUp();
        // A second euro account, for a transfer of Main's money.
        // clang-format off
        run_sql("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
                "('b0000000-0000-4000-8000-000000000003', '" + home_ + "', 'Spare', 'checking', 'EUR')");
        run_sql("INSERT INTO account_owners (account_id, person_id, owner_position) VALUES "
                "('b0000000-0000-4000-8000-000000000003', 'f0000000-0000-4000-8000-000000000001', 0)");
        // clang-format on
        reload();
    }
    // Presses the transaction editor's save with what its fields hold.
    void save_transaction() {
        window().save_transaction(window().get_editor_account_index(), window().get_editor_date(), 0,
                                  page().editor_amount(), window().get_transaction_editor_text_b(), 0, 0, 0, -1);
        runner().run_until_idle();
    }
    // Presses the transfer editor's save with what its fields hold.
    void save_transfer() {
        window().save_transfer(page().transfer_source_index(), page().transfer_destination_index(),
                               window().get_transfer_date(), window().get_transfer_amount_text(),
                               window().get_transfer_label(), 0, 1, -1);
        runner().run_until_idle();
    }
    void open_filled(bool transfer) {
        if (transfer) {
            window().new_transfer();
            page().set_transfer_destination_index(0);
            window().set_transfer_amount_text(QStringLiteral("5"));
            window().set_transfer_date(QStringLiteral("20/03/2024"));
            return;
        }
        window().new_transaction();
        window().set_editor_account_index(0);
        window().set_editor_date(QStringLiteral("20/03/2024"));
        page().set_editor_amount(QStringLiteral("12,34"));
        window().set_transaction_editor_text_b(QStringLiteral("Shop"));
    }
    testing::KeptRefusalForm form(bool transfer) {
        return {.open = [this, transfer] { open_filled(transfer); },
                .press = [this, transfer] { transfer ? save_transfer() : save_transaction(); },
                .close = [this] { window().set_editor_mode(0); },
                .refused_field = [this] { return window().get_transactions_refused_field(); },
                .line = [this] { return status(); },
                .kept = [this] { return window().get_transactions_kept_refusals(); },
                .set_language = [this](int language) { window().set_language_index(language); }};
    }
    std::string under(Field field) { return testing::refusal_under(form(false), static_cast<int>(field)); }
    bool none_kept() { return window().get_transactions_kept_refusals().join(QString()).isEmpty(); }

    static testing::WrongField wrong(Field field, std::function<void()> make_wrong, std::function<void()> mend,
                                     Field read_with = Field::none) {
        return {static_cast<int>(field), std::move(make_wrong), std::move(mend), static_cast<int>(read_with)};
    }
    // The editor's fields, each with a writing it refuses, in the order the save checks them.
    std::vector<testing::WrongField> transaction_fields() {
        return {
            wrong(
                Field::account, [this] { window().set_editor_account_index(-1); },
                [this] { window().set_editor_account_index(0); }),
            wrong(
                Field::amount, [this] { page().set_editor_amount(QStringLiteral("-5")); },
                [this] { page().set_editor_amount(QStringLiteral("5")); }, Field::account),
            wrong(
                Field::date, [this] { window().set_editor_date(QStringLiteral("31/02/2024")); },
                [this] { window().set_editor_date(QStringLiteral("29/02/2024")); }),
            // Only the book refuses a blank label.
            wrong(
                Field::label, [this] { window().set_transaction_editor_text_b(QStringLiteral("  ")); },
                [this] { window().set_transaction_editor_text_b(QStringLiteral("Shop")); }),
        };
    }
    std::vector<testing::WrongField> transfer_fields() {
        return {
            wrong(
                Field::account, [this] { page().set_transfer_destination_index(7); },
                [this] { page().set_transfer_destination_index(0); }),
            wrong(
                Field::amount, [this] { window().set_transfer_amount_text(QStringLiteral("1,005")); },
                [this] { window().set_transfer_amount_text(QStringLiteral("1,05")); }),
            wrong(
                Field::date, [this] { window().set_transfer_date(QStringLiteral("2024-13-01")); },
                [this] { window().set_transfer_date(QStringLiteral("2024-03-01")); }),
            wrong(
                Field::label, [this] { window().set_transfer_label(QString(201, QChar('a'))); },
                [this] { window().set_transfer_label(QStringLiteral("Move")); }),
        };
    }
};

// For each pair of fields of either editor, the later one refused first: the press refused at
// the earlier one keeps it, each under its own field, until each is mended or the editor closes.
TEST_F(KeptRefusalsTest, ARefusalOfALaterFieldStandsBesideTheEarlierOnesUntilMended) {
    for (const bool transfer : {false, true}) {
        const std::vector<testing::WrongField> fields = transfer ? transfer_fields() : transaction_fields();
        for (std::size_t earlier = 0; earlier < fields.size(); ++earlier) {
            for (std::size_t later = earlier + 1; later < fields.size(); ++later) {
                for (const bool earlier_mended_first : {true, false}) {
                    if (!earlier_mended_first && !testing::mended_alone(fields[earlier], fields[later])) continue;
                    SCOPED_TRACE(::testing::Message() << (transfer ? "transfer " : "transaction ")
                                                      << fields[later].field << " then " << fields[earlier].field
                                                      << (earlier_mended_first ? ", the earlier mended first" : ""));
                    testing::expect_both_stand_until_mended(form(transfer), fields[earlier], fields[later],
                                                            earlier_mended_first);
                }
            }
        }
    }
    EXPECT_EQ(column("SELECT label AS v FROM transactions"), std::vector<std::string>{});
}

// A press that passes every check of the form takes the refusals kept beside its line: the
// service's own answer is all that stands, and a stored transaction closes the editor.
TEST_F(KeptRefusalsTest, APressThatReachesTheServiceTakesTheRefusalsItFoundRight) {
    open_filled(false);
    window().set_transaction_editor_text_b(QStringLiteral("  "));
    save_transaction();
    const std::string blank_label = under(Field::label);
    ASSERT_NE(blank_label, "");
    window().set_editor_date(QStringLiteral("31/02/2024"));
    save_transaction();
    ASSERT_NE(under(Field::date), "");
    ASSERT_EQ(under(Field::label), blank_label);
    window().set_editor_date(QStringLiteral("20/03/2024"));
    EXPECT_EQ(under(Field::date), "");
    save_transaction();
    EXPECT_EQ(window().get_transactions_refused_field(), static_cast<int>(Field::label));
    EXPECT_EQ(status(), blank_label);
    EXPECT_TRUE(none_kept());
    window().set_transaction_editor_text_b(QStringLiteral("Lunch"));
    save_transaction();
    EXPECT_EQ(window().get_editor_mode(), 0);
    EXPECT_EQ(status(), "");
    EXPECT_TRUE(none_kept());
    EXPECT_EQ(column("SELECT label AS v FROM transactions"), std::vector<std::string>{"Lunch"});
}

}  // namespace
}  // namespace quillmoor::app
