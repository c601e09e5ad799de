// The split lines of the transaction editor: the handlers, the summary under the lines,
// the shares the save stores, and the lines of a stored transaction, on a real data file
// with the manual runner.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "quillmoor/domain/amount_limit.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "transactions_controller_editor_support.hpp"

namespace quillmoor::app {
namespace {

namespace texts = controllers::transactions_controller;
using texts::SplitLine;

constexpr const char* kPaid = "a0000000-0000-4000-8000-000000000001";

const std::string kMinus = "\u2212";
const std::string kDash = "\u2014";
// A split line's amount that does not read, as its summary and the save's refusal say it.
const std::string kBadLine = "Montant ventilé invalide : écrivez-le par exemple ainsi : 1\u00A0234,56.";
const std::string kZeroLine = "Montant ventilé : saisissez un montant supérieur à zéro, par exemple 1\u00A0234,56.";

class SplitLinesTest : public testing::TransactionEditorFixture {
protected:
    void SetUp() override {
        TransactionEditorFixture::SetUp();
        window().new_transaction();
    }
    // The editor's choice of the category labelled `name` ("Personnalisées › Food").
    int choice(const std::string& name) { return position_of(window().get_editor_category_labels(), name); }
    std::vector<SplitLine> shown_lines() {
        std::vector<SplitLine> out;
        const RecordListModel* model = page().split_line_rows();
        for (int i = 0; model != nullptr && i < model->count(); ++i) {
            const auto row = model->row<ChoiceData>(i);
            out.push_back(SplitLine{row.text, row.value});
        }
        return out;
    }
    // Total, allocated, remaining, message.
    std::vector<std::string> summary() {
        return {page().split_total().toStdString(), page().split_allocated().toStdString(),
                page().split_remaining().toStdString(), page().split_problem().toStdString()};
    }
};

TEST_F(SplitLinesTest, TheSummaryComparesTheLinesWithTheAmountInTheAccountsCurrency) {
    struct Case {
        const char* name;
        int account;
        const char* total;
        std::vector<const char*> amounts;
        std::vector<std::string> shown;  // total, allocated, remaining, message
        bool complete;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"exact", 0, "100,00", {"60,00", "40,00"}, {"100,00 €", "100,00 €", "0,00 €", ""}, true},
        {"beyond the total", 0, "100", {"60", "50.00"}, {"100,00 €", "110,00 €", kMinus + "10,00 €", ""}, false},
        {"short of the total", 0, "100,00", {"60,00", "30,00"}, {"100,00 €", "90,00 €", "10,00 €", ""}, false},
        // Nothing typed in the total is not wrong yet; a total that does not read is told with
        // the example every amount refusal gives.
        {"no amount typed", 0, "", {"10,00"}, {kDash, "10,00 €", kDash, ""}, false},
        {"a total that does not read", 0, "abc", {"10,00"}, {kDash, "10,00 €", kDash, "Ce n’est pas un montant valide : écrivez-le par exemple ainsi : 1\u00A0234,56."}, false},
        {"a total grouped as in en-US", 0, "1,000.00", {"10,00"}, {kDash, "10,00 €", kDash, "Les chiffres ne sont pas groupés comme dans ce format régional : écrivez par exemple 1\u00A0234,56."}, false},
        {"a blank line counts for nothing", 0, "100,00", {"60,00", " \t", "40,00"}, {"100,00 €", "100,00 €", "0,00 €", ""}, true},
        {"a zero line", 0, "100,00", {"0", "100,00"}, {"100,00 €", "100,00 €", "0,00 €", kZeroLine}, false},
        {"a signed line", 0, "100,00", {"-100"}, {"100,00 €", "0,00 €", "100,00 €", "Montant ventilé : saisissez le montant sans signe, par exemple 1\u00A0234,56."}, false},
        {"no decimals in yen", 1, "100", {"10,5", "100"}, {"100 ¥", "100 ¥", "0 ¥", "Montant ventilé : ce montant a trop de décimales : écrivez-le par exemple ainsi : 1\u00A0234."}, false},
        {"a line grouped as in en-US", 0, "100,00", {"1,000.00"}, {"100,00 €", "0,00 €", "100,00 €", "Montant ventilé : les chiffres ne sont pas groupés comme dans ce format régional : écrivez par exemple 1\u00A0234,56."}, false},
        {"yen", 1, "1000", {"400", "600"}, {"1 000 ¥", "1 000 ¥", "0 ¥", ""}, true},
        {"no account chosen reads euros", -1, "1000", {"999,99"}, {"1 000,00 €", "999,99 €", "0,01 €", ""}, false},
        {"an account past the list reads euros", 7, "10,5", {"10,50"}, {"10,50 €", "10,50 €", "0,00 €", ""}, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().set_editor_account_index(c.account);
        std::vector<SplitLine> lines;
        for (const char* amount : c.amounts) lines.push_back(SplitLine{amount, choice("Personnalisées \u203A Food")});
        set_lines(lines);
        page().split_total_typed(c.total);
        EXPECT_EQ(summary(), c.shown);
        EXPECT_EQ(page().split_complete(), c.complete);
    }
}

// Lines just added to a new transaction, before anything is typed, stand under no refusal in
// any language: a refusal comes after a press or a typed value. A total then typed wrong is told
// with the example the transaction's own amount gives, in the window's language.
TEST_F(SplitLinesTest, LinesJustAddedStandUnderNoRefusalUntilAValueIsTyped) {
    struct Language {
        DataLanguage language;
        std::string total_refused;
    };
    const std::vector<Language> languages{
        {DataLanguage::French, "Ce n’est pas un montant valide : écrivez-le par exemple ainsi : 1\u00A0234,56."},
        {DataLanguage::English, "This is not a valid amount: write it, for example, as 1\u00A0234,56."},
        {DataLanguage::Spanish, "No es un importe válido: escríbalo, por ejemplo, así: 1\u00A0234,56."},
        {DataLanguage::Portuguese, "Não é um montante válido: escreva-o, por exemplo, assim: 1\u00A0234,56."},
        {DataLanguage::German, "Das ist kein gültiger Betrag: Schreiben Sie ihn zum Beispiel so: 1\u00A0234,56."},
    };
    for (const Language& l : languages) {
        SCOPED_TRACE(static_cast<int>(l.language));
        window().set_language_index(static_cast<int>(l.language));
        window().new_transaction();
        page().split_line_added();
        page().split_line_added();
        ASSERT_EQ(shown_lines().size(), 2U);
        EXPECT_EQ(summary(), (std::vector<std::string>{kDash, "0,00 €", kDash, ""}));
        page().split_total_typed("abc");
        EXPECT_EQ(page().split_problem().toStdString(), l.total_refused);
        page().split_total_typed("");
        EXPECT_EQ(page().split_problem().toStdString(), "");
    }
    window().set_language_index(static_cast<int>(DataLanguage::French));
}

// The summary says what is wrong with a line's amount in the window's language, and again in
// the new one once that changes.
TEST_F(SplitLinesTest, TheSummaryWordsALinesFaultInTheWindowsLanguage) {
    window().set_editor_account_index(0);
    set_lines({SplitLine{"-5", choice("Personnalisées \u203A Food")}});
    page().split_total_typed("5");
    EXPECT_EQ(summary().back(), "Montant ventilé : saisissez le montant sans signe, par exemple 1\u00A0234,56.");
    window().set_language_index(static_cast<int>(DataLanguage::English));
    EXPECT_EQ(summary().back(), "Split amount: enter the amount without a sign, for example 1\u00A0234,56.");
    window().set_language_index(static_cast<int>(DataLanguage::French));
}

TEST_F(SplitLinesTest, TheFirstProblemIsTheMessage) {
    const auto eur = domain::Currency::default_currency();
    const QString max = QStringLiteral("999 999 999 999,99");  // the largest amount
    // Lines of the largest amount, enough for their sum to leave 64 bits at the last one.
    const auto beyond_64_bits = [&](std::vector<QString> before, std::vector<QString> after) {
        before.insert(before.end(), static_cast<std::size_t>(INT64_MAX / domain::largest_amount_minor) + 1, max);
        before.insert(before.end(), after.begin(), after.end());
        return before;
    };
    struct Case {
        const char* name;
        const char* total;
        std::vector<QString> amounts;
        const char* message;
        std::int64_t allocated;
        // The line whose amount does not read, when that is the message.
        std::optional<std::size_t> line = {};
    };
    // What the lines before the last one hold.
    const std::int64_t most = INT64_MAX / domain::largest_amount_minor * domain::largest_amount_minor;
    const std::vector<Case> cases{
        {"the sum leaves 64 bits", "1", beyond_64_bits({}, {}), "Dépassement de montant ventilé.", most},
        {"the overflow before a bad line", "1", beyond_64_bits({}, {"x"}), "Dépassement de montant ventilé.", most},
        {"a bad line before the overflow", "1", beyond_64_bits({"x"}, {}), "Montant ventilé invalide.", most, 0},
        {"the first of two bad lines", "3", {"1", "y", "x"}, "Montant ventilé invalide.", 100, 1},
        {"the total before the overflow", "x", beyond_64_bits({}, {}), "Montant invalide.", most},
        // Nothing typed yet in the total is no problem of the lines: the overflow is told.
        {"a blank total, then the overflow", "", beyond_64_bits({}, {}), "Dépassement de montant ventilé.", most},
        {"a line one cent beyond the largest",
         "1",
         {max, "1 000 000 000 000,00"},
         "Montant ventilé invalide.",
         domain::largest_amount_minor,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SplitLine> lines;
        for (const QString& amount : c.amounts) lines.push_back(SplitLine{amount, 1});
        const auto summary = texts::compute_split_summary(c.total, lines, eur);
        EXPECT_EQ(summary.message, std::optional<std::string_view>{c.message});
        EXPECT_EQ(summary.allocated, c.allocated);
        EXPECT_EQ(summary.line, c.line);
        EXPECT_FALSE(summary.complete);
    }
    // A total of the largest amount in one line: nothing is left.
    const auto full = texts::compute_split_summary("999 999 999 999,99", {SplitLine{max, 1}}, eur);
    EXPECT_TRUE(full.complete);
    EXPECT_EQ(full.remaining, std::optional<std::int64_t>{0});
    EXPECT_EQ(texts::format_split_amount(-std::numeric_limits<std::int64_t>::max(), eur),
              kMinus + "92 233 720 368 547 758,07 €");
}

TEST_F(SplitLinesTest, TheHandlersChangeOnlyRowsThatExistAndAlwaysRefreshTheSummary) {
    const int food = choice("Personnalisées \u203A Food");
    const int home = choice("Personnalisées \u203A Home");
    page().split_total_typed("30");
    set_lines({{"10", food}, {"20", home}, {"5", food}});
    page().split_line_removed(1);
    EXPECT_EQ(shown_lines(), (std::vector<SplitLine>{{"10", food}, {"5", food}}));
    EXPECT_EQ(summary(), (std::vector<std::string>{"30,00 €", "15,00 €", "15,00 €", ""}));
    for (int row : {-1, 2, 99}) {
        SCOPED_TRACE(row);
        page().set_split_allocated("stale");
        page().split_line_removed(row);
        page().set_split_remaining("stale");
        page().split_line_changed(row, home, "1");
        EXPECT_EQ(shown_lines(), (std::vector<SplitLine>{{"10", food}, {"5", food}}));
        EXPECT_EQ(summary(), (std::vector<std::string>{"30,00 €", "15,00 €", "15,00 €", ""}));
    }
    // Any choice is kept; only the save judges it.
    page().split_line_changed(1, -4, "20");
    EXPECT_EQ(shown_lines(), (std::vector<SplitLine>{{"10", food}, {"20", -4}}));
    EXPECT_TRUE(page().split_complete());
}

TEST_F(SplitLinesTest, TypingInALineUpdatesItsRowInPlace) {
    const int food = choice("Personnalisées \u203A Food");
    set_lines({{"1", food}, {"", 0}});
    RecordListModel* const shown = page().split_line_rows();
    const QObject watching;  // disconnects the counters below when the test ends
    int replaced = 0;
    QObject::connect(&window(), &MainWindow::category_picker_items_changed, &watching, [&] { ++replaced; });
    int resets = 0;
    std::vector<int> changed_rows;
    QObject::connect(shown, &QAbstractItemModel::modelReset, &watching, [&] { ++resets; });
    QObject::connect(shown, &QAbstractItemModel::dataChanged, &watching,
                     [&](const QModelIndex& first, const QModelIndex&) { changed_rows.push_back(first.row()); });
    for (const char* typed : {"4", "42", "42,"}) page().split_line_changed(1, food, typed);
    page().split_line_changed(0, 0, "1");
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(changed_rows, (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(shown_lines(), (std::vector<SplitLine>{{"1", 0}, {"42,", food}}));
    // Adding or removing a line shows a new list.
    page().split_line_added();
    EXPECT_EQ(replaced, 1);
}

TEST_F(SplitLinesTest, TheLinesFollowTheirCategoriesWhenTheChoicesChange) {
    const int home = choice("Personnalisées \u203A Home");
    set_lines({{"10", home}, {"5", 0}, {"1", 17}});
    page().split_total_typed("16");
    // A category sorted before Home moves it; a reload of the same categories keeps the rows.
    add_category("c0000000-0000-4000-8000-000000000004", "Garden", "expense");
    reload();
    const int moved = choice("Personnalisées \u203A Home");
    ASSERT_NE(moved, home);
    EXPECT_EQ(shown_lines(), (std::vector<SplitLine>{{"10", moved}, {"5", 0}, {"1", 0}}));
    const QObject watching;  // disconnects the counters below when the test ends
    int replaced = 0;
    QObject::connect(&window(), &MainWindow::category_picker_items_changed, &watching, [&] { ++replaced; });
    reload();
    EXPECT_EQ(replaced, 0);
    EXPECT_TRUE(page().split_complete());
    // An income offers no expense category: the lines lose theirs and keep their amounts.
    window().transaction_kind_changed(1);
    EXPECT_EQ(shown_lines(), (std::vector<SplitLine>{{"10", 0}, {"5", 0}, {"1", 0}}));
}

TEST_F(SplitLinesTest, BuildingTheSharesStopsAtTheFirstLineRefused) {
    const auto eur = domain::Currency::default_currency();
    const auto food = *domain::EntityId::parse(kFood);
    const auto home = *domain::EntityId::parse(kHome);
    const std::vector<domain::EntityId> ids{food, home};
    struct Case {
        const char* name;
        std::vector<SplitLine> lines;
        texts::SplitRefusal refusal;
    };
    using format::AmountFault;
    const std::vector<Case> refused{
        // The refusal names the line refused, and whether its category or its amount mends it.
        {"no category",
         {{"1", 1}, {"2", 0}, {"x", -1}},
         {"Une catégorie est requise pour chaque ligne ventilée.", {}, 1, true}},
        {"a category past the list", {{"1", 2}, {"1", 3}}, {"Catégorie invalide.", {}, 1, true}},
        {"a negative choice", {{"1", -1}}, {"Catégorie invalide.", {}, 0, true}},
        {"a blank amount", {{"1", 1}, {" ", 1}}, {texts::split_amount_invalid_text, AmountFault::missing, 1}},
        {"a zero amount", {{"0,00", 1}}, {texts::split_amount_invalid_text, AmountFault::zero, 0}},
        {"an amount of three decimals",
         {{"1", 2}, {"2", 2}, {"1 234,567", 1}},
         {texts::split_amount_invalid_text, AmountFault::third_decimal, 2}},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        const auto built = texts::build_splits(eur, c.lines, ids, 0);
        ASSERT_FALSE(built.has_value());
        EXPECT_EQ(built.error(), c.refusal);
    }
    using application::transaction_service::SplitRequest;
    const auto money = [&](std::int64_t minor) { return domain::Money{eur, minor}; };
    // Two lines may name one category: the ledger judges that.
    EXPECT_EQ(texts::build_splits(eur, {{"12,34", 2}, {"1", 1}, {"2.5", 2}}, ids, 0),
              (std::vector<SplitRequest>{{money(-1234), home}, {money(-100), food}, {money(-250), home}}));
    EXPECT_EQ(texts::build_splits(eur, {{"12,34", 2}}, ids, 1), (std::vector<SplitRequest>{{money(1234), home}}));
}

// A save refused for its lines: the refusal stays through an edit that leaves them refused,
// and goes once they are what the save asks for, or gone.
TEST_F(SplitLinesTest, ARefusalOfTheLinesGoesOnceTheyAreMended) {
    const int food = choice("Personnalisées \u203A Food");
    const int home = choice("Personnalisées \u203A Home");
    struct Edit {
        int row;
        int category;
        const char* amount;  // nullptr: the line is removed
    };
    struct Case {
        const char* name;
        std::vector<SplitLine> lines;
        const char* refusal;
        Edit kept;
        Edit mended;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"the lines short of the total", {{"10", food}, {"10", home}}, "La ventilation doit correspondre au montant total.", {1, home, "15"}, {1, home, "20"}},
        {"the lines past the total", {{"10", food}, {"30", home}}, "La ventilation doit correspondre au montant total.", {0, food, "5"}, {1, home, "25"}},
        {"every line taken away", {{"10", food}, {"10", home}}, "La ventilation doit correspondre au montant total.", {1, home, "25"}, {0, 0, nullptr}},
        {"a line without category", {{"10", food}, {"20", 0}}, "Une catégorie est requise pour chaque ligne ventilée.", {1, 0, "21"}, {1, home, "20"}},
        {"a line of zero", {{"30", food}, {"0,00", home}}, kZeroLine.c_str(), {1, home, "0"}, {1, 0, nullptr}},
        {"a line that is no amount", {{"30", food}, {"abc", home}}, kBadLine.c_str(), {1, home, "2O"}, {1, 0, nullptr}},
    };
    // clang-format on
    const auto apply = [this](const Edit& edit) {
        if (edit.amount != nullptr) {
            page().split_line_changed(edit.row, edit.category, QString::fromUtf8(edit.amount));
            return;
        }
        // Removed one by one, from the last: "every line" as the user takes them away.
        const int count = page().split_line_rows()->count();
        for (int row = count - 1; row >= edit.row; --row) page().split_line_removed(row);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().set_transactions_status_text(QString());
        page().split_total_typed("30");
        set_lines(c.lines);
        window().save_transaction(0, "2024-03-12", 0, "30", "Shop", 0, 0, 0, -1);
        ASSERT_EQ(status(), c.refusal);
        apply(c.kept);
        EXPECT_EQ(status(), c.refusal) << "still refused";
        apply(c.mended);
        EXPECT_EQ(status(), "") << "mended";
    }
    // Another refusal of the save is no answer of the lines': it stays.
    page().split_total_typed("30");
    set_lines({{"10", food}, {"10", home}});
    window().set_transactions_status_text(QStringLiteral("Sélectionnez un compte."));
    page().split_line_changed(1, home, "20");
    EXPECT_EQ(status(), "Sélectionnez un compte.");
}

TEST_F(SplitLinesTest, AStoredTransactionOfSeveralSplitsOpensWithItsLinesAndANewOneWithout) {
    // clang-format off
    run_sql("INSERT INTO transactions VALUES "
            "('" + std::string{kPaid} + "', '" + home_ + "', '2024-03-12', 'posted', 'Shop', 'standard')");
    run_sql("INSERT INTO transaction_entries VALUES "
            "('e0000000-0000-4000-8000-000000000001', '" + std::string{kPaid} + "', '" + kMain + "', -9000, 'EUR')");
    // clang-format on
    int n = 0;
    for (const auto& [category, share] : {std::pair{kHome, -4050}, std::pair{kFood, -4950}}) {
        // clang-format off
        run_sql("INSERT INTO transaction_splits VALUES "
                "('f0000000-0000-4000-8000-00000000000" + std::to_string(++n) + "', "
                "'e0000000-0000-4000-8000-000000000001', '" + category + "', " + std::to_string(share) + ", 'EUR')");
        // clang-format on
    }
    reload();
    window().edit_transaction(kPaid);
    EXPECT_EQ(window().get_editor_category_index(), 0);
    EXPECT_EQ(shown_lines(), (std::vector<SplitLine>{{"40,50", choice("Personnalisées \u203A Home")},
                                                     {"49,50", choice("Personnalisées \u203A Food")}}));
    EXPECT_EQ(summary(), (std::vector<std::string>{"90,00 €", "90,00 €", "0,00 €", ""}));
    EXPECT_TRUE(page().split_complete());

    // One split is the transaction's category, not a split.
    run_sql("DELETE FROM transaction_splits WHERE category_id = '" + std::string{kFood} + "'");
    run_sql("UPDATE transaction_splits SET amount_minor = -9000");
    reload();
    window().edit_transaction(kPaid);
    EXPECT_EQ(window().get_editor_category_index(), choice("Personnalisées \u203A Home"));
    EXPECT_EQ(shown_lines(), std::vector<SplitLine>{});
    EXPECT_EQ(page().split_total().toStdString(), "90,00 €");

    set_lines({{"3", 1}});
    page().split_total_typed("3");
    window().new_transaction();
    EXPECT_EQ(shown_lines(), std::vector<SplitLine>{});
    // A new transaction's blank amount is no refusal before anything is typed.
    EXPECT_EQ(summary(), (std::vector<std::string>{kDash, "0,00 €", kDash, ""}));
    EXPECT_FALSE(page().split_complete());
}

TEST_F(SplitLinesTest, ASplitEditorTakesNoSuggestionAndMakesNoRule) {
    // clang-format off
    run_sql("INSERT INTO category_rules (id, household_id, pattern, category_id) VALUES "
            "('d0000000-0000-4000-8000-000000000001', '" + home_ + "', 'LOYER', '" + kHome + "')");
    // clang-format on
    reload();
    window().new_transaction();
    runner().run_until_idle();
    page().split_line_added();
    window().apply_category_suggestion("Loyer mars");
    EXPECT_EQ(window().get_editor_category_index(), 0);
    page().split_line_removed(0);
    window().apply_category_suggestion("Loyer mars");
    EXPECT_EQ(window().get_editor_category_index(), choice("Personnalisées \u203A Home"));

    bool asked = false;
    window().on_open_rule_from_transaction(
        [&](const QString&, int, const QString&, const QString&, const QString&, const QString&) { asked = true; });
    window().set_editor_transaction_id(kPaid);
    window().set_editor_mode(1);
    page().split_line_added();
    window().make_recurring_from_transaction();
    EXPECT_FALSE(asked);
    EXPECT_EQ(window().get_editor_mode(), 1);
}

}  // namespace
}  // namespace quillmoor::app
