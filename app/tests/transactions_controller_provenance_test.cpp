// The provenance section of the editor: searching the occurrences a planned transaction or
// transfer may stand for, confirming its provenance, and showing the stored one when it is
// opened, on a real data file with the manual runner.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "backend_messages.hpp"
#include "format.hpp"
#include "quillmoor/testing/repository_support.hpp"
#include "transactions_controller_schedule_support.hpp"

namespace quillmoor::app {
namespace {

namespace tc = controllers::transactions_controller;
using storage::testing::date;
using storage::testing::id;
using storage::testing::uuid_text;
using storage::testing::with_uuids;
using storage::transaction_repository::PlannedProvenance;

using testing::kDueDay;

// The regional format for one test, put back after.
class LocaleScope {
public:
    // The member initializer runs before the body, so the old format is saved before the new one
    // replaces it. Swapping the two would save the new index and restore nothing.
    explicit LocaleScope(std::uint8_t index) : previous_(format::current_locale()) {
        format::set_current_locale(index);
    }
    ~LocaleScope() { format::set_current_locale(previous_); }
    // A copy would put the format back a second time, possibly after another scope had changed it,
    // so copying is ruled out.
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    std::uint8_t previous_;
};

// Rules, transactions and accounts go by short names such as "rent" or "main". uuid_text and id
// turn a name into its id, and SQL passed to sql() writes it as @rent. The helpers below build one
// shared schedule and the labels expected from it.
class ProvenanceTest : public testing::ScheduleFixture {
protected:
    // Call it after add_rule for the same name, since the details row refers to that rule:
    // "mortgage" becomes @mortgage in the statement. The loan is inserted first because the owner
    // and details rows refer to it. Its payment of 101600 on day 5 agrees with the rule's amount
    // of -101600 from 2025-01-05.
    void make_mortgage_rule(const std::string& rule) {
        sql("INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date, "
            "linked_asset_id, archived) VALUES (@loan, @home, 'House', 'mortgage', 'EUR', 1200000, '2025-01-05', "
            "NULL, 0)");
        sql("INSERT INTO liability_owners (liability_id, person_id, owner_position) VALUES (@loan, @ann, 0)");
        // clang-format off
        sql("INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, "
            "currency, start_date, duration_months, monthly_payment_minor, payment_day, "
            "payment_account_id, annual_interest_rate_bps, lender, recurring_rule_id) VALUES "
            "(@loan, 1200000, 1200000, 'EUR', '2025-01-05', 12, 101600, 5, @main, 300, NULL, @" + rule + ")");
        // clang-format on
    }

    // Rules of every kind falling on or near 5 March 2025 on the main account; three of them
    // (rent, gym, pay) are free for a new transaction of that account.
    void arrange_schedule() {
        // These three start on 5 January and fall due again on 5 March. Two are expenses and "pay"
        // is income, so a search that takes the sign into account finds two of them, and one that
        // does not finds three.
        add_rule("rent", "2025-01-05", -65000);
        add_rule("gym", "2025-01-05", -3000);
        add_rule("pay", "2025-01-05", 200000);
        // The March occurrence of "water" is already posted, so it is taken and must not be
        // offered.
        add_rule("water", "2025-01-05", -2000);
        post("water", "water_mar", "2025-03-05", -2000);
        // Posted on 7 March, not on the due day. The occurrence of the 5th still counts as taken
        // for a mortgage, so a test on the exact date alone would wrongly offer it.
        add_rule("mortgage", "2025-01-05", -101600);
        make_mortgage_rule("mortgage");
        post("mortgage", "mortgage_mar", "2025-03-07", -101600);  // another day of the same month
        // Here the occurrence is taken by a link: the planned transaction "held" stands for the
        // one of 5 March, although it is itself dated the 4th.
        add_rule("phone", "2025-01-05", -1500);
        add_transaction("held", "2025-03-04", -1500, "planned");
        link("held", "phone", "2025-03-05");
        // "fee" and "abroad" belong to other accounts, so a search on main must leave them out.
        // They are the single result expected for savings and for dollars.
        add_rule("fee", "2025-01-05", -500, "savings");
        add_rule("abroad", "2025-01-05", -700, "dollars", "", "USD");
        // A rule between two accounts. Neither a new transaction on main nor one on savings is
        // offered it.
        add_rule("save", "2025-01-05", 10000, "main", "savings");
        // Due one day after the others, on 6 March. A search on the 5th must miss it and one on
        // the 6th finds it alone, which tells the answers of two searches apart.
        add_rule("late", "2025-01-06", -100);
    }

    // "05/03/2025 · rent · −650,00 € · 1a2b3c4d"
    static std::string label_of(const std::string& rule, const std::string& amount) {
        // The date is fixed to 5 March, so a label for another day has to be written out. The
        // amount comes already formatted, with U+2212 as its minus sign rather than a hyphen. The
        // first eight characters of the rule's id tell apart rules that share a name.
        return "05/03/2025 \u00b7 " + rule + " \u00b7 " + amount + " \u00b7 " + uuid_text(rule).substr(0, 8);
    }
    // The rule names by id, the picker's order.
    static std::vector<std::string> by_id(std::vector<std::string> rules) {
        // The ids are compared as text, so the order does not follow the names. Tests ask for it
        // here instead of assuming which rule comes first.
        std::ranges::sort(rules, [](const auto& a, const auto& b) { return uuid_text(a) < uuid_text(b); });
        return rules;
    }
};

TEST(ProvenanceTexts, CandidateLabelsAndNoticesInEachLanguage) {
    // The format is shared state that outlives a test, so it is set explicitly here and put back
    // to 0 after the English check.
    format::set_current_locale(0);
    const domain::Currency eur = *domain::Currency::parse("EUR");
    const domain::EntityId rule = *domain::EntityId::parse("1a2b3c4d-0000-4000-8000-000000000001");
    // Amounts are in minor units: -65000 reads as 650,00 with a minus, 250000 as 2 500,00 with a
    // plus, and -1 as 0,01 with a minus. Zero takes the plus sign.
    const std::vector<tc::OccurrenceCandidate> candidates{
        {"Loyer", domain::Money{eur, -65000}, date("2025-03-05"), rule},
        {"Salaire", domain::Money{eur, 250000}, date("2025-03-05"), rule},
        {"Rien", domain::Money{eur, 0}, date("2025-03-05"), rule},
        // Stored text goes through as it is: the picker shows it as plain text.
        {"<b>Gras</b>", domain::Money{eur, -1}, date("2025-03-05"), rule},
    };
    EXPECT_EQ(tc::occurrence_candidate_labels(candidates),
              (std::vector<std::string>{
                  "05/03/2025 · Loyer · \u2212650,00 € · 1a2b3c4d", "05/03/2025 · Salaire · +2 500,00 € · 1a2b3c4d",
                  "05/03/2025 · Rien · +0,00 € · 1a2b3c4d", "05/03/2025 · <b>Gras</b> · \u22120,01 € · 1a2b3c4d"}));
    // The same candidate under format 1: the month comes first, the euro sign precedes the figure
    // and the decimal mark is a point. The label text and the piece of the id do not change.
    format::set_current_locale(1);
    EXPECT_EQ(tc::occurrence_candidate_labels({candidates.front()}),
              std::vector<std::string>{"03/05/2025 · Loyer · \u2212€650.00 · 1a2b3c4d"});
    format::set_current_locale(0);
    EXPECT_TRUE(tc::occurrence_candidate_labels({}).empty());

    struct Case {
        tc::ProvenanceNotice notice;
        int language;
        const char* text;
    };
    using enum tc::ProvenanceNotice;
    // clang-format off
    const std::vector<Case> cases{
        {LoadFailed, 0, "Impossible de charger les échéances ou la provenance."},
        {LoadFailed, 4, "Termine oder Herkunft konnten nicht geladen werden."},
        {NoCompatibleOccurrence, 1, "No compatible occurrence on this date."},
        {NoCompatibleOccurrence, 3, "Não há prestações compatíveis nesta data."},
        {Confirmed, 2, "Origen confirmado; operación sin cambios."},
        {Confirmed, 0, "Provenance confirmée, sans modification de l\u2019opération."},
        {LinkFailed, 4, "Verknüpfung nicht möglich: Termin prüfen und Liste aktualisieren."},
        {Unknown, 1, "Unknown origin: confirm independence or link an occurrence before relying on the forecast."},
        // Outside 0 to 4: French.
        {Unknown, 5, "Provenance inconnue : confirmez l\u2019indépendance ou associez une échéance avant de vous fier à la prévision."},
        {LinkFailed, -1, "Liaison impossible : vérifiez l\u2019échéance et actualisez la liste."},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The raw index goes through data_language first, so the rows with 5 and -1 test that
        // conversion as well as the table of texts.
        EXPECT_EQ(tc::provenance_notice_text(c.notice, data_language(c.language)), c.text) << c.language;
    }
}

TEST(ProvenanceTexts, TheEditorsChoiceResolvesAgainstTheLastCandidates) {
    // Both links have the same date, so the rule id is what shows which of the two was chosen.
    const tc::OccurrenceLink first{date("2025-03-05"), id("rent")};
    const tc::OccurrenceLink second{date("2025-03-05"), id("gym")};
    const std::vector<tc::OccurrenceLink> links{first, second};
    struct Case {
        int choice;
        int index;
        bool with_links;
        std::string expected;
    };
    const std::string choose_occurrence = "Sélectionnez une échéance à associer.";
    const std::string choose_provenance = "Choisissez la provenance de cette opération prévue.";
    // clang-format off
    const std::vector<Case> cases{
        {1, -1, false, "independent"},
        {1, 7, true, "independent"},
        {2, 0, true, "linked rent"},
        {2, 1, true, "linked gym"},
        {2, 2, true, choose_occurrence},
        {2, -1, true, choose_occurrence},
        {2, 0, false, choose_occurrence},
        {0, 0, true, choose_provenance},
        {3, 0, true, choose_provenance},
        {-1, 0, true, choose_provenance},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto chosen =
            tc::resolve_provenance_choice(c.choice, c.index, c.with_links ? links : std::vector<tc::OccurrenceLink>{});
        // Each outcome is turned into one string, an error by its own text, so that a single
        // comparison covers both the refusals and the accepted choices.
        std::string seen;
        if (!chosen) {
            seen = std::string{chosen.error()};
        } else if (chosen->is_independent()) {
            seen = "independent";
        } else if (const auto* linked = chosen->linked_occurrence()) {
            seen = std::string{"linked "} + (linked->recurring_rule_id == id("rent") ? "rent" : "gym");
            EXPECT_EQ(linked->occurrence_date, date("2025-03-05"));
        }
        EXPECT_EQ(seen, c.expected) << c.choice << " / " << c.index;
    }
    // Refusals the window translates.
    for (const std::string& text : {choose_occurrence, choose_provenance}) {
        // translate_backend_message is expected to return something other than its input here. An
        // unchanged text would mean that an English window shows the French line.
        EXPECT_NE(translate_backend_message(text, UiLanguageSlot::English), text);
    }
}

TEST_F(ProvenanceTest, ANewTransactionIsOfferedTheFreeOccurrencesOfItsAccountOnTheDueDate) {
    arrange_schedule();
    // The rows were written straight to the data file. The page has to load them before its
    // account list can be used to pick "main".
    reload();
    open_new_on("main");
    window().find_occurrences();
    // Cleared at once; filled by the result.
    EXPECT_TRUE(candidates().empty());
    EXPECT_EQ(window().get_occurrence_choice_index(), -1);
    EXPECT_EQ(notice(), "");
    runner().run_until_idle();
    // Water, mortgage and phone are due the same day but taken, and the remaining rules have
    // another account, two accounts or another day. Income and expenses are both offered because a
    // new transaction has no stored sign to match.
    const std::vector<std::string> order = by_id({"rent", "gym", "pay"});
    std::vector<std::string> expected;
    for (const auto& rule : order) {
        expected.push_back(label_of(rule, rule == "rent"  ? "\u2212650,00 €"
                                          : rule == "gym" ? "\u221230,00 €"
                                                          : "+2 000,00 €"));
    }
    EXPECT_EQ(candidates(), expected);
    // When something is found the first entry is preselected, and when nothing is the index stays
    // at -1.
    EXPECT_EQ(window().get_occurrence_choice_index(), 0);
    EXPECT_EQ(notice(), "");
    // Labels and links are two parallel lists. This checks that position i means the same rule in
    // both, since a pick is resolved by position alone.
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(link_at(static_cast<int>(i)), link_of(order[i], "2025-03-05"));
    // Three candidates fill positions 0 to 2, so 3 is the first one with no link behind it.
    EXPECT_EQ(link_at(3), "Sélectionnez une échéance à associer.");

    // The other accounts have their own rules; a day without an occurrence has none.
    struct Case {
        const char* account;
        const char* due;
        std::vector<std::string> found;
    };
    for (const Case& c :
         {Case{"savings", kDueDay.data(), {label_of("fee", "\u22125,00 €")}},
          Case{"dollars", kDueDay.data(), {label_of("abroad", "\u22127,00 $")}}, Case{"main", "15/03/2025", {}}}) {
        SCOPED_TRACE(c.account);
        open_new_on(c.account, c.due);
        // The language changes the notice but not the amounts: "5,00 €" keeps its decimal comma in
        // an English window, because the regional format is a separate setting.
        window().set_language_index(1);
        window().find_occurrences();
        runner().run_until_idle();
        EXPECT_EQ(candidates(), c.found);
        EXPECT_EQ(window().get_occurrence_choice_index(), c.found.empty() ? -1 : 0);
        EXPECT_EQ(notice(), c.found.empty() ? "No compatible occurrence on this date." : "");
    }
}

TEST_F(ProvenanceTest, AStoredTransactionIsMatchedAsStoredWithItsOwnLinkOfferedAgain) {
    arrange_schedule();
    // The amount of -70000 equals no rule's and the date is a day after the due date. Neither
    // prevents a match, as the stored account, the sign and the due date searched for decide.
    add_transaction("plan", "2025-03-06", -70000, "planned");
    // The occurrence is taken, but by this very transaction. It has to be offered again, or a
    // stored link could not be confirmed anew.
    link("plan", "rent", "2025-03-05");
    add_transaction("paid", "2025-03-05", -70000, "posted");
    reload();
    window().edit_transaction(QString::fromStdString(uuid_text("plan")));
    runner().run_until_idle();
    // The editor's account does not count: the stored one does, and so does its sign.
    window().set_editor_account_index(account_index("savings"));
    window().set_occurrence_due_date_text(QString::fromUtf8(kDueDay.data()));
    window().find_occurrences();
    runner().run_until_idle();
    // "pay" is free on the same day and account but is income, while the stored transaction is an
    // expense.
    const std::vector<std::string> order = by_id({"rent", "gym"});
    ASSERT_EQ(candidates().size(), 2U);
    EXPECT_EQ(link_at(0), link_of(order[0], "2025-03-05"));
    EXPECT_EQ(link_at(1), link_of(order[1], "2025-03-05"));

    struct Case {
        const char* name;
        std::string id;
        const char* notice;
    };
    window().set_language_index(2);
    // A posted transaction is an ordinary empty result, whereas an id without a row is reported as
    // a failed load. The due date is still 5 March, so the id alone makes the difference.
    for (const Case& c :
         {Case{"posted", uuid_text("paid"), "No hay vencimientos compatibles en esta fecha."},
          Case{"not stored", uuid_text("gone"), "No se pudieron cargar los vencimientos ni el origen."}}) {
        SCOPED_TRACE(c.name);
        window().set_editor_transaction_id(QString::fromStdString(c.id));
        window().find_occurrences();
        runner().run_until_idle();
        EXPECT_TRUE(candidates().empty());
        EXPECT_EQ(window().get_occurrence_choice_index(), -1);
        EXPECT_EQ(notice(), c.notice);
        // The links of the search before are gone too. If they had stayed, position 0 would still
        // resolve to an occurrence.
        EXPECT_EQ(link_at(0), "Sélectionnez une échéance à associer.");
    }
}

TEST_F(ProvenanceTest, TheSearchChecksItsInputInOrderAndARefusalChangesNothing) {
    arrange_schedule();
    reload();
    open_new_on("main");
    // A successful search comes first so that there are candidates, a pick and links for the
    // refusals to leave untouched.
    window().find_occurrences();
    runner().run_until_idle();
    ASSERT_FALSE(candidates().empty());
    const auto shown = candidates();
    const std::string first_link = link_at(0);
    window().set_occurrence_message(QStringLiteral("earlier"));

    // Each row is also wrong in the fields checked later, so the message shows which check came
    // first: due date, then id, then account. "empty due date" has a bad id and account 99 as
    // well, yet it must complain about the date.
    struct Case {
        const char* name;
        const char* due;
        int mode;
        const char* transaction_id;
        const char* transfer_id;
        int account;  // -2: the main account
        const char* message;
    };
    // A well-formed id that no row needs to have. In several rows it sits in the field of the
    // other editor, to show that a valid id there does not excuse a bad one in the editor in use.
    const std::string valid = uuid_text("anything");
    // A due date that does not read is refused under it for what is wrong with it, with an
    // example, in the window's language.
    const std::string not_a_date = "Saisissez une date d’échéance valide, par exemple 31/12/2026.";
    const std::string no_such_day =
        "Date d’échéance : ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026.";
    // clang-format off
    const std::vector<Case> cases{
        {"empty due date", "", 1, "nonsense", "", 99, not_a_date.c_str()},
        {"impossible date", "30/02/2025", 1, "nonsense", "", 99, no_such_day.c_str()},
        {"German pattern in fr-FR", "05.03.2025", 1, "nonsense", "", 99, not_a_date.c_str()},
        {"a year beyond 9999", "05/03/10000", 1, "nonsense", "", 99, "Date d’échéance : l’année doit être comprise entre 1 et 9999 ; saisissez par exemple 31/12/2026."},
        {"transaction id", "2025-03-05", 1, "nonsense", valid.c_str(), 99, "Opération invalide. Actualisez la liste."},
        {"transfer id", kDueDay.data(), 2, valid.c_str(), "nonsense", 99, "Opération invalide. Actualisez la liste."},
        {"account beyond the list", kDueDay.data(), 1, "", "nonsense", 3, "Sélectionnez un compte."},
        {"no account", kDueDay.data(), 1, valid.c_str(), "", -1, "Sélectionnez un compte."},
        {"transfer source", kDueDay.data(), 2, "", "", 3, "Sélectionnez un compte."},
        {"transfer destination", kDueDay.data(), 2, "nonsense", valid.c_str(), -2, "Sélectionnez des comptes compatibles."},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().set_transactions_busy(true);
        window().set_transactions_status_text(QString());
        window().set_editor_mode(c.mode);
        window().set_occurrence_due_date_text(QString::fromUtf8(c.due));
        window().set_editor_transaction_id(QString::fromUtf8(c.transaction_id));
        window().set_transfer_id(QString::fromUtf8(c.transfer_id));
        // The schedule has three accounts, so the positions are 0 to 2 and 3 is the first beyond
        // the list. The position of main is looked up because it is not fixed here.
        const int account = c.account == -2 ? account_index("main") : c.account;
        // The account under test goes to the field of the mode in use, and the other editor's
        // field gets main. A check that read the wrong field would therefore pass and show itself.
        window().set_editor_account_index(c.mode == 1 ? account : account_index("main"));
        page().set_transfer_source_index(c.mode == 1 ? account_index("main") : account);
        page().set_transfer_destination_index(0);
        window().find_occurrences();
        // An empty queue shows that the refusal was decided inside the call, before any work was
        // handed to the runner.
        EXPECT_TRUE(runner().jobs().empty());
        // The page stays busy for whatever made it so: a refusal gives nothing back.
        EXPECT_TRUE(window().get_transactions_busy());
        EXPECT_EQ(status(), c.message);
        // Date refusals mark the field they belong to and show their line there. The other
        // messages mark nothing here, and are checked instead for having an English translation.
        if (std::string_view{c.due}.empty() || !format::parse_user_date(c.due)) {
            EXPECT_EQ(window().get_transactions_refused_field(),
                      static_cast<int>(controllers::transactions_controller::RefusedField::occurrence_date));
        } else {
            EXPECT_NE(translate_backend_message(c.message, UiLanguageSlot::English), std::string_view{c.message});
        }
        EXPECT_EQ(candidates(), shown);
        EXPECT_EQ(window().get_occurrence_choice_index(), 0);
        EXPECT_EQ(notice(), "earlier");
        EXPECT_EQ(link_at(0), first_link);
    }

    // The regional pattern decides: "05.03.2025" reads in de-DE, and year-month-day always.
    const LocaleScope german{4};
    for (const char* due : {"05.03.2025", "2025-03-05"}) {
        SCOPED_TRACE(due);
        open_new_on("main", due);
        window().find_occurrences();
        runner().run_until_idle();
        EXPECT_EQ(candidates().size(), 3U);
    }
}

// A search's refusal goes with the next search that passes its checks, which then answers
// in its own place; a refusal of something else stays.
TEST_F(ProvenanceTest, AValidSearchTakesAwayTheRefusalOfAnEarlierOne) {
    arrange_schedule();
    reload();
    struct Case {
        const char* name;
        const char* refused_due;
        int refused_account;  // -2: the main account
        const char* shown_after;
    };
    // One row fails on the date and the other on the account. Both must be cleared, so the search
    // has to recognise each of its own refusals and not just the one about the date.
    const std::vector<Case> cases{
        {"a due date retyped", "30/02/2025", -2, ""},
        {"an account chosen", kDueDay.data(), -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_new_on("main", c.refused_due);
        window().set_editor_account_index(c.refused_account == -2 ? account_index("main") : c.refused_account);
        window().find_occurrences();
        // Makes sure there is a refusal to take away. Without it the check for an empty status
        // would prove nothing.
        ASSERT_NE(status(), "");
        window().set_editor_account_index(account_index("main"));
        // A valid day on which nothing is due. The search passes its checks and answers in the
        // notice, which leaves the status line free to show whether the old refusal went.
        window().set_occurrence_due_date_text(QStringLiteral("15/03/2025"));
        window().find_occurrences();
        runner().run_until_idle();
        EXPECT_EQ(status(), c.shown_after);
        EXPECT_EQ(notice(), "Aucune échéance compatible à cette date.");
    }
    // The split's refusal is no answer of the search's: it stays.
    open_new_on("main");
    // Written by hand as if the split had been refused. The search that follows is valid, so
    // clearing the status line without looking at it would lose this text.
    window().set_transactions_status_text(QStringLiteral("La ventilation doit correspondre au montant total."));
    window().find_occurrences();
    runner().run_until_idle();
    EXPECT_EQ(status(), "La ventilation doit correspondre au montant total.");
}

TEST_F(ProvenanceTest, OnlyTheLatestSearchOfTheSameEditorIsShown) {
    arrange_schedule();
    reload();
    build_suggestions();
    const std::string late = "06/03/2025 \u00b7 late \u00b7 \u22121,00 € \u00b7 " + uuid_text("late").substr(0, 8);
    // Two searches, their answers in either order: the second one's stays.
    for (const std::size_t first_answer : {0U, 1U}) {
        // Running an answer removes it from the queue, so the other one is at position 0
        // afterwards. Starting with 0 delivers first then second, and starting with 1 delivers
        // second then first.
        SCOPED_TRACE(first_answer);
        open_new_on("main");
        window().find_occurrences();
        window().set_occurrence_due_date_text(QStringLiteral("06/03/2025"));
        window().find_occurrences();
        // Both jobs finish while their answers wait in the UI queue, which lets the test pick the
        // order of delivery.
        runner().jobs().run_all();
        ASSERT_EQ(runner().ui().size(), 2U);
        ASSERT_TRUE(runner().ui().run(first_answer));
        ASSERT_TRUE(runner().ui().run(0));
        EXPECT_EQ(candidates(), std::vector<std::string>{late});
        EXPECT_EQ(link_at(0), link_of("late", "2025-03-06"));
        EXPECT_EQ(link_at(1), "Sélectionnez une échéance à associer.");
    }

    // A search overtaken by an opening of the editor, or by the other editor, is dropped.
    struct Case {
        const char* name;
        void (*after_search)(MainWindow&);
    };
    // The first row replaces the opening. The second changes the mode without a new opening, so an
    // answer has to be matched on the mode as well.
    const std::vector<Case> cases{
        {"editor opened again", [](MainWindow& window) { window.new_transaction(); }},
        {"transfer editor now", [](MainWindow& window) { window.set_editor_mode(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_new_on("main");
        window().find_occurrences();
        runner().jobs().run_all();
        c.after_search(window());
        runner().run_until_idle();
        // The list was emptied when the search started. It stays empty because the late answer is
        // dropped, not because the search found nothing: three occurrences are free that day.
        EXPECT_TRUE(candidates().empty());
        EXPECT_EQ(window().get_occurrence_choice_index(), -1);
        EXPECT_EQ(notice(), "");
        EXPECT_EQ(link_at(0), "Sélectionnez une échéance à associer.");
    }

    // Opening the editor after an applied search forgets its candidates.
    open_new_on("main");
    window().find_occurrences();
    runner().run_until_idle();
    ASSERT_EQ(candidates().size(), 3U);
    window().new_transaction();
    // Checked without running the runner, so the opening itself empties both the labels and the
    // links behind them.
    EXPECT_TRUE(candidates().empty());
    EXPECT_EQ(link_at(0), "Sélectionnez une échéance à associer.");

    // A window closed before the answer takes nothing.
    open_new_on("main");
    window().find_occurrences();
    runner().jobs().run_all();
    // The answer is already waiting when the window goes away. No expectation follows, since the
    // point is that delivering it must not touch the closed window.
    close_window();
    runner().ui().run_all();
}

TEST_F(ProvenanceTest, AFailedSearchSaysSoInTheUsersLanguage) {
    arrange_schedule();
    reload();
    open_new_on("main");
    window().set_language_index(3);
    window().find_occurrences();
    // The search is already queued and has passed its checks, so the missing table hits the job
    // while it reads. The name is restored right after the run, before the results are checked.
    run_sql("ALTER TABLE recurring_rule_revisions RENAME TO gone");
    runner().run_until_idle();
    run_sql("ALTER TABLE gone RENAME TO recurring_rule_revisions");
    EXPECT_EQ(notice(), "Não foi possível carregar as prestações nem a origem.");
    EXPECT_TRUE(candidates().empty());
    EXPECT_EQ(window().get_occurrence_choice_index(), -1);
    // A failure while loading is told in the notice beside the occurrences. The status line stays
    // for refused input.
    EXPECT_EQ(status(), "");
}

TEST_F(ProvenanceTest, TheConfirmationChecksItsInputInOrder) {
    arrange_schedule();
    reload();
    // The id of a planned transaction that is stored. It is placed in the other editor's field in
    // the first rows, which must still be refused: the mode decides which id is read.
    const std::string stored = uuid_text("held");
    struct Case {
        const char* name;
        int mode;
        std::string transaction_id;
        std::string transfer_id;
        int choice;
        int index;
        const char* message;
    };
    // The rows follow the order of the checks: id, then provenance, then occurrence. Position 0 is
    // refused in "linked without a search" because no candidates have been loaded that it could
    // point to.
    const std::vector<Case> cases{
        {"new transaction", 1, "", stored, 1, 0, "Opération invalide. Actualisez la liste."},
        {"invalid id", 1, "nonsense", stored, 1, 0, "Opération invalide. Actualisez la liste."},
        {"new transfer", 2, stored, "", 1, 0, "Opération invalide. Actualisez la liste."},
        {"unknown", 1, stored, "", 0, 0, "Choisissez la provenance de cette opération prévue."},
        {"linked without a search", 1, stored, "", 2, 0, "Sélectionnez une échéance à associer."},
        {"linked without a pick", 2, "", stored, 2, -1, "Sélectionnez une échéance à associer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().set_transactions_busy(true);
        window().set_occurrence_message(QStringLiteral("earlier"));
        window().set_editor_mode(c.mode);
        window().set_editor_transaction_id(QString::fromStdString(c.transaction_id));
        window().set_transfer_id(QString::fromStdString(c.transfer_id));
        window().set_planned_origin_choice(c.choice);
        window().set_occurrence_choice_index(c.index);
        window().confirm_planned_origin();
        EXPECT_TRUE(runner().jobs().empty());
        // The refusal leaves the busy state to whatever set it.
        EXPECT_TRUE(window().get_transactions_busy());
        EXPECT_EQ(status(), c.message);
        EXPECT_EQ(notice(), "earlier");
    }
}

TEST_F(ProvenanceTest, ConfirmingRecordsTheProvenanceOnceWithItsAudit) {
    arrange_schedule();
    add_transaction("plan", "2025-03-06", -70000, "planned");
    reload();
    window().edit_transaction(QString::fromStdString(uuid_text("plan")));
    runner().run_until_idle();
    window().set_language_index(4);
    window().set_transactions_status_text(QString());

    // Independent, twice: one row, one audit row from "unknown"; the second writes nothing.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        window().set_planned_origin_choice(1);
        window().set_transactions_busy(true);
        window().confirm_planned_origin();
        EXPECT_TRUE(window().get_transactions_busy());  // no busy state of its own
        ASSERT_EQ(runner().jobs().size(), 1U);
        // The steps are run one by one so that the notice is read straight after the
        // confirmation's answer, before the reload that this answer queues has run.
        runner().jobs().run_all();
        ASSERT_TRUE(runner().ui().run_next());
        EXPECT_EQ(notice(), "Herkunft bestätigt; Buchung unverändert.");
        EXPECT_EQ(runner().jobs().size(), 1U);  // the list reloads from its first page
        runner().run_until_idle();
        // In SQL, joining text with NULL gives NULL, so coalesce turns the missing rule of an
        // independent row into "-". The expected text also shows that no rule is stored with it.
        EXPECT_EQ(value("SELECT provenance || ':' || coalesce(recurring_rule_id, '-') AS v FROM planned_provenance "
                        "WHERE transaction_id = @plan"),
                  "independent:-");
        // group_concat joins rows with a comma. A second audit row would lengthen the text, so
        // this one comparison proves both the content and that there is a single row.
        EXPECT_EQ(value("SELECT group_concat(old_provenance || '>' || new_provenance) AS v FROM "
                        "planned_provenance_audit WHERE transaction_id = @plan"),
                  "unknown>independent");
    }

    // Linked to an occurrence of the last search.
    window().set_occurrence_due_date_text(QString::fromUtf8(kDueDay.data()));
    window().find_occurrences();
    runner().run_until_idle();
    ASSERT_EQ(candidates().size(), 2U);  // rent and gym: the expense's sign
    window().set_planned_origin_choice(2);
    window().set_occurrence_choice_index(1);
    // Kept before confirming, in the form "rule id, space, date" that the query below builds from
    // the stored row. Which rule is at position 1 depends on the ids, so the test compares with
    // the pick and not with a name.
    const std::string picked = link_at(1);
    window().set_occurrence_message(QString());
    window().confirm_planned_origin();
    runner().run_until_idle();
    EXPECT_EQ(notice(), "Herkunft bestätigt; Buchung unverändert.");
    EXPECT_EQ(value("SELECT recurring_rule_id || ' ' || occurrence_date AS v FROM planned_provenance WHERE "
                    "transaction_id = @plan"),
              picked);
    // The old value is "independent", not "unknown": the audit records the change from the last
    // confirmed provenance.
    EXPECT_EQ(value("SELECT CAST(count(*) AS TEXT) AS v FROM planned_provenance_audit WHERE transaction_id = @plan AND "
                    "old_provenance = 'independent' AND new_provenance = 'linked'"),
              "1");
    EXPECT_EQ(status(), "");
}

TEST_F(ProvenanceTest, ALinkTheDataNoLongerAllowsIsRefusedAndNothingReloads) {
    arrange_schedule();
    add_transaction("plan", "2025-03-06", -70000, "planned");
    // A second planned expense on the same account, there to take the rent occurrence in the first
    // case below.
    add_transaction("rival", "2025-03-06", -65000, "planned");
    reload();
    window().edit_transaction(QString::fromStdString(uuid_text("plan")));
    runner().run_until_idle();
    window().set_occurrence_due_date_text(QString::fromUtf8(kDueDay.data()));
    window().find_occurrences();
    runner().run_until_idle();
    ASSERT_EQ(candidates().size(), 2U);
    window().set_planned_origin_choice(2);
    // The picker is ordered by id, so rent may be at either position. With two candidates, if it
    // is not at 0 it is at 1.
    const int rent = link_at(0) == link_of("rent", "2025-03-05") ? 0 : 1;
    window().set_occurrence_choice_index(rent);
    window().set_language_index(1);

    struct Case {
        const char* name;
        const char* before;
        const char* after;
    };
    // Each "before" changes the data after the search has offered the link, so the refusal has to
    // come from a check made at the time of writing. Each "after" undoes the change, and the next
    // row starts from the same data.
    const std::vector<Case> cases{
        {"linked by another planned transaction meanwhile",
         "INSERT INTO planned_provenance (transaction_id, provenance, recurring_rule_id, occurrence_date) VALUES "
         "(@rival, 'linked', @rent, '2025-03-05')",
         "DELETE FROM planned_provenance WHERE transaction_id = @rival"},
        {"posted meanwhile", "UPDATE transactions SET status = 'posted' WHERE id = @plan",
         "UPDATE transactions SET status = 'planned' WHERE id = @plan"},
        {"storage failure", "ALTER TABLE planned_provenance_audit RENAME TO gone",
         "ALTER TABLE gone RENAME TO planned_provenance_audit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().set_occurrence_message(QString());
        sql(c.before);
        window().confirm_planned_origin();
        runner().jobs().run_all();
        ASSERT_TRUE(runner().ui().run_next());
        EXPECT_EQ(notice(), "Cannot link: check the occurrence and refresh the list.");
        EXPECT_TRUE(runner().jobs().empty());
        // It has to come before the counts, because in the last row the audit table does not carry
        // its usual name until this runs.
        sql(c.after);
        // In the storage failure the audit row cannot be written. The count of 0 shows that the
        // provenance is not kept without it: the two are stored together or not at all.
        EXPECT_EQ(value("SELECT CAST(count(*) AS TEXT) AS v FROM planned_provenance WHERE transaction_id = @plan"),
                  "0");
        EXPECT_EQ(
            value("SELECT CAST(count(*) AS TEXT) AS v FROM planned_provenance_audit WHERE transaction_id = @plan"),
            "0");
    }
    // The editor is left as it was.
    EXPECT_EQ(window().get_planned_origin_choice(), 2);
    EXPECT_EQ(window().get_occurrence_choice_index(), rent);
    EXPECT_EQ(candidates().size(), 2U);
}

TEST_F(ProvenanceTest, AConfirmationOvertakenByASearchOrAnOpeningShowsNothingButStands) {
    add_transaction("plan", "2025-03-06", -70000, "planned");
    reload();
    struct Case {
        const char* name;
        void (*meanwhile)(MainWindow&);
    };
    const std::vector<Case> cases{
        {"search", [](MainWindow& window) { window.find_occurrences(); }},
        {"opening", [](MainWindow& window) { window.new_transaction(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The confirmation of the previous row stands in the data file. Removing it makes this
        // round's last check depend on this round's confirmation.
        run_sql("DELETE FROM planned_provenance");
        window().edit_transaction(QString::fromStdString(uuid_text("plan")));
        runner().run_until_idle();
        window().set_occurrence_due_date_text(QString::fromUtf8(kDueDay.data()));
        window().set_planned_origin_choice(1);
        window().confirm_planned_origin();
        // Runs the confirmation's write and leaves its answer in the UI queue. From here the data
        // has changed but the window has not been told.
        runner().jobs().run_next();
        // Whatever happens here comes between the write and its answer, so the answer belongs to a
        // state of the editor that has been replaced.
        c.meanwhile(window());
        runner().jobs().run_all();
        ASSERT_FALSE(runner().ui().empty());
        runner().ui().run_next();
        EXPECT_NE(notice(), "Provenance confirmée, sans modification de l\u2019opération.");
        runner().run_until_idle();
        EXPECT_NE(notice(), "Provenance confirmée, sans modification de l\u2019opération.");
        // Dropping the answer affects the display alone: the row was written before the search or
        // the opening took place.
        EXPECT_EQ(value("SELECT provenance AS v FROM planned_provenance WHERE transaction_id = @plan"), "independent");
    }
}

TEST_F(ProvenanceTest, OpeningAPlannedTransactionShowsItsStoredProvenance) {
    add_rule("rent", "2025-01-05", -65000);
    // This one gets no row in planned_provenance, and a missing row is what reads as unknown.
    add_transaction("unknown", "2025-03-06", -1000, "planned");
    add_transaction("alone", "2025-03-06", -2000, "planned");
    add_transaction("linked", "2025-03-06", -3000, "planned");
    add_transaction("paid", "2025-03-06", -4000, "posted");
    sql("INSERT INTO planned_provenance (transaction_id, provenance) VALUES (@alone, 'independent')");
    link("linked", "rent", "2025-03-05");
    reload();
    window().set_language_index(1);
    struct Case {
        const char* name;
        int choice;
        const char* due_date;  // empty: today's, from the opening
        const char* notice;
    };
    // The choices follow the editor's numbers: 0 unknown, 1 independent, 2 linked. The linked row
    // shows 05/03/2025, the date of its occurrence, and not 6 March, the date of the transaction.
    const std::vector<Case> cases{
        {"unknown", 0, "",
         "Unknown origin: confirm independence or link an occurrence before relying on the forecast."},
        {"alone", 1, "", ""},
        {"linked", 2, "05/03/2025", ""},
        {"paid", 1, "", ""},  // posted: nothing to load
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().edit_transaction(QString::fromStdString(uuid_text(c.name)));
        // Read before the load answers, so the expected date comes from the window and the test
        // does not depend on the day it runs.
        const QString opened_due = window().get_occurrence_due_date_text();
        // The opening sets 1 at once for every row. The stored value replaces it when the load
        // answers, which is why the same check follows again after the run.
        EXPECT_EQ(window().get_planned_origin_choice(), 1);
        runner().run_until_idle();
        EXPECT_EQ(window().get_planned_origin_choice(), c.choice);
        EXPECT_EQ(window().get_occurrence_due_date_text().toStdString(),
                  *c.due_date != '\0' ? std::string{c.due_date} : opened_due.toStdString());
        EXPECT_EQ(notice(), c.notice);
        EXPECT_TRUE(candidates().empty());
        EXPECT_EQ(window().get_occurrence_choice_index(), -1);
    }
    // Linked, confirmed at once: the occurrence must be searched and picked first.
    window().edit_transaction(QString::fromStdString(uuid_text("linked")));
    runner().run_until_idle();
    // The load restored choice 2 but no candidates, so the pick is still -1 and the link cannot be
    // confirmed, even though it is the one already stored.
    window().confirm_planned_origin();
    EXPECT_EQ(status(), "Sélectionnez une échéance à associer.");
    // Its search offers its own link again.
    window().find_occurrences();
    runner().run_until_idle();
    EXPECT_EQ(link_at(0), link_of("rent", "2025-03-05"));

    // A failed load says so and keeps the opening's choice.
    run_sql("ALTER TABLE planned_provenance RENAME TO gone");
    // The opening succeeds and sets its default choice. The table is missing when the load reads
    // it, so there is no stored value to replace that default.
    window().edit_transaction(QString::fromStdString(uuid_text("alone")));
    runner().run_until_idle();
    run_sql("ALTER TABLE gone RENAME TO planned_provenance");
    EXPECT_EQ(window().get_planned_origin_choice(), 1);
    EXPECT_EQ(notice(), "Could not load occurrences or origin.");
}

TEST_F(ProvenanceTest, AProvenanceLoadForAnotherOpeningIsDropped) {
    add_transaction("unknown", "2025-03-06", -1000, "planned");
    add_transaction("alone", "2025-03-06", -2000, "planned");
    sql("INSERT INTO planned_provenance (transaction_id, provenance) VALUES (@alone, 'independent')");
    add_transfer("move", "2025-03-06", 5000, "main", "savings");
    reload();
    build_suggestions();
    // Two openings, their answers in either order: only the second's applies.
    for (const std::size_t first_answer : {0U, 1U, 2U, 3U}) {
        // The two openings leave four answers, two each. Each round delivers a different one first
        // and then the remaining three in order.
        SCOPED_TRACE(first_answer);
        window().edit_transaction(QString::fromStdString(uuid_text("unknown")));
        window().edit_transaction(QString::fromStdString(uuid_text("alone")));
        runner().jobs().run_all();
        ASSERT_EQ(runner().ui().size(), 4U);
        ASSERT_TRUE(runner().ui().run(first_answer));
        runner().ui().run_all();
        // Had the answer for "unknown" been applied, the choice would be 0 with the notice about
        // an unknown origin. The stored value of "alone" is 1 with no notice.
        EXPECT_EQ(window().get_planned_origin_choice(), 1);
        EXPECT_EQ(notice(), "");
    }
    // A new transaction opened before the answer keeps its own state.
    window().edit_transaction(QString::fromStdString(uuid_text("unknown")));
    window().new_transaction();
    runner().run_until_idle();
    EXPECT_EQ(window().get_planned_origin_choice(), 1);
    EXPECT_EQ(notice(), "");

    // The answer goes to the operation the editor shows: a transfer by its own id, not another one.
    window().set_editor_transaction_id(QString());
    window().set_transfer_id(QString::fromStdString(uuid_text("move")));
    // Started directly, without opening the transfer. The transaction id is empty, so the transfer
    // id is what the answer can be matched with. "move" has no stored provenance, and the 0 below
    // shows that its answer was applied.
    controller_->start_provenance_load(id("move"));
    runner().run_until_idle();
    EXPECT_EQ(window().get_planned_origin_choice(), 0);
    // Set back to 1 so that a wrongly applied answer would be seen: the load for "move" brings 0,
    // while the editor now shows "other".
    window().set_planned_origin_choice(1);
    window().set_occurrence_message(QString());
    window().set_transfer_id(QString::fromStdString(uuid_text("other")));
    controller_->start_provenance_load(id("move"));
    runner().run_until_idle();
    EXPECT_EQ(window().get_planned_origin_choice(), 1);
    EXPECT_EQ(notice(), "");
}

}  // namespace
}  // namespace quillmoor::app
