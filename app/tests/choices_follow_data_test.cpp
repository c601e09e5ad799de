// Every choice of stored data the window offers, from the program's own list of them
// (`refresh::choice_feeds`), on the bare interface object with every page controller
// installed as the program installs them: what it lists is created, renamed and deleted as
// its own page writes it (the service, then the refresh that page's write asks for) while
// another page shows, then the choice's page is shown again as the side bar shows it, and
// the choice offers the data as it is now. A choice that lists stored data and is left out
// of the list, or a screen of the list that does not follow the change, fails here: every
// list of the window whose rows are persons offered (its record type says so) must be one of
// them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "controller_fixture.hpp"
#include "controllers/refresh.hpp"
#include "format.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "startup/startup_sequence.hpp"

namespace quillmoor::app {
namespace {

namespace refresh = controllers::refresh;
using refresh::ChoiceFeed;
using refresh::Listed;

// An entry's words: the text of a list of texts, the name of a person offered.
std::string entry_text(const RecordListModel& model, int row) {
    const QVariant value = model.get(row);
    if (value.metaType() == QMetaType::fromType<OwnerChoiceData>())
        return value.value<OwnerChoiceData>().name.toStdString();
    return value.toString().toStdString();
}

std::vector<std::string> entry_texts(const RecordListModel* model) {
    std::vector<std::string> out;
    for (int row = 0; model != nullptr && row < model->count(); ++row) out.push_back(entry_text(*model, row));
    return out;
}

// The user's languages, by the window's language index.
constexpr std::array languages{"fr", "en", "es", "pt", "de"};

struct Case {
    std::size_t feed;
    int language;
};
void PrintTo(const Case& c, std::ostream* out) {
    *out << refresh::choice_feeds()[c.feed].list << ' ' << languages[static_cast<std::size_t>(c.language)];
}

class ChoicesFollowDataTest : public testing::ControllerTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        format::set_current_locale(0);
        ASSERT_TRUE(application::household_service::create_household(database(), "Foyer"));
        auto ann = application::household_service::add_person(database(), "Ann");
        ASSERT_TRUE(ann);
        ann_ = ann->id();
        ASSERT_TRUE(application::account_service::create_account(database(), fields("Courant"), domain::Money{eur(), 0},
                                                                 today()));
        window().set_main_currency("EUR");
        window().set_language_index(GetParam().language);
        install_page_controllers(context(), database());
        settle();
    }
    void TearDown() override {
        format::set_current_locale(0);
        ControllerTest::TearDown();
    }

    static domain::Currency eur() { return *domain::Currency::parse("EUR"); }
    static domain::CalendarDate today() { return *domain::CalendarDate::from_ymd(2026, 1, 15); }
    application::account_service::AccountFields fields(const std::string& name) const {
        return {name, domain::AccountType::Checking, eur(), {*ann_}, ""};
    }
    void settle() { runner().run_until_idle(); }

    [[nodiscard]] const ChoiceFeed& feed() const { return refresh::choice_feeds()[GetParam().feed]; }

    // The write made, its page showing, as that page makes it: the service, then the
    // refresh its result asks for; then another page, then the choice's page shown again.
    template <typename Write>
    void written(Write write) {
        const MainWindow::Page own =
            feed().listed == Listed::accounts ? MainWindow::Page::accounts : MainWindow::Page::settings;
        window().set_current_page(own);
        write();
        refresh::after_change(window(), refresh::change_of(feed().listed));
        settle();
        refresh::show_page(window(), MainWindow::Page::dashboard);
        settle();
        // The calendar's choice shows in its page's calendar view, which the page keeps.
        if (feed().screen == refresh::Screen::financial_calendar)
            window().set_scheduled_payments_view(MainWindow::ScheduledPaymentsView::calendar);
        refresh::show_page(window(), refresh::page_of(feed().screen));
        settle();
    }

    // Whether an entry of the choice names `name`.
    [[nodiscard]] bool offers(const std::string& name) {
        for (const std::string& entry : entry_texts((window().*feed().rows)())) {
            if (entry.find(name) != std::string::npos) return true;
        }
        return false;
    }
    [[nodiscard]] std::string entries() {
        std::string all;
        for (const std::string& entry : entry_texts((window().*feed().rows)())) all += "\n  " + entry;
        return all;
    }

    std::optional<domain::EntityId> ann_;
};

TEST_P(ChoicesFollowDataTest, TheChoiceOffersWhatItListsAsItIsNow) {
    SCOPED_TRACE(std::string(feed().list) + " in " + languages[static_cast<std::size_t>(GetParam().language)]);
    std::optional<domain::EntityId> made;
    switch (feed().listed) {
    case Listed::accounts:
        written([&] {
            auto account = application::account_service::create_account(database(), fields("Otley"),
                                                                        domain::Money{eur(), 0}, today());
            ASSERT_TRUE(account);
            made = account->id();
        });
        ASSERT_TRUE(made);
        EXPECT_TRUE(offers("Otley")) << "created, not offered:" << entries();
        written([&] {
            ASSERT_TRUE(application::account_service::update_account(database(), *made, fields("Everyday Tarn"),
                                                                     std::nullopt, today()));
        });
        EXPECT_TRUE(offers("Everyday Tarn")) << "renamed, not offered so:" << entries();
        EXPECT_FALSE(offers("Otley")) << "renamed, still offered by its old name:" << entries();
        written([&] { ASSERT_TRUE(application::account_service::delete_account(database(), *made)); });
        EXPECT_FALSE(offers("Everyday Tarn")) << "deleted, still offered:" << entries();
        EXPECT_TRUE(offers("Courant")) << "the other account went too:" << entries();
        break;
    case Listed::categories:
        written([&] {
            auto category =
                application::category_service::add_category(database(), "Jardinage", domain::CategoryKind::Expense);
            ASSERT_TRUE(category);
            made = category->id();
        });
        ASSERT_TRUE(made);
        EXPECT_TRUE(offers("Jardinage")) << "created, not offered:" << entries();
        written([&] {
            ASSERT_TRUE(application::category_service::update_category(
                database(), {.category_id = *made, .name = "Potager", .kind = domain::CategoryKind::Expense}));
        });
        EXPECT_TRUE(offers("Potager")) << "renamed, not offered so:" << entries();
        EXPECT_FALSE(offers("Jardinage")) << "renamed, still offered by its old name:" << entries();
        written([&] { ASSERT_TRUE(application::category_service::delete_category(database(), *made)); });
        EXPECT_FALSE(offers("Potager")) << "deleted, still offered:" << entries();
        break;
    case Listed::persons:
        // Persons are added and deleted in Settings › Users; they have no other name to change.
        written([&] {
            auto person = application::household_service::add_person(database(), "Tarn");
            ASSERT_TRUE(person);
            made = person->id();
        });
        ASSERT_TRUE(made);
        EXPECT_TRUE(offers("Tarn")) << "created, not offered:" << entries();
        written([&] { ASSERT_TRUE(application::household_service::delete_person(database(), *made)); });
        EXPECT_FALSE(offers("Tarn")) << "deleted, still offered:" << entries();
        EXPECT_TRUE(offers("Ann")) << "the other person went too:" << entries();
        break;
    }
}

// The window's lists whose rows are persons offered as a choice, from its own list of
// properties: each is fed, so that the walk above reaches it.
#define QUILLMOOR_NO_VALUE(type, name, initial)
#define QUILLMOOR_PERSONS_LIST(type, name, initial) \
    if constexpr (std::is_same_v<type, OwnerChoiceData>) lists.emplace_back(#name);
std::vector<std::string> persons_choices() {
    std::vector<std::string> lists;
    QUILLMOOR_MW_PROPERTIES(QUILLMOOR_NO_VALUE, QUILLMOOR_PERSONS_LIST)
    return lists;
}
#undef QUILLMOOR_PERSONS_LIST
#undef QUILLMOOR_NO_VALUE

TEST(ChoicesFedTest, EveryChoiceOfPersonsIsFedFromThePersons) {
    const std::vector<std::string> lists = persons_choices();
    ASSERT_FALSE(lists.empty());
    for (const std::string& list : lists) {
        const auto feeds = refresh::choice_feeds();
        const auto fed = std::ranges::find_if(feeds, [&](const ChoiceFeed& feed) { return feed.list == list; });
        ASSERT_NE(fed, feeds.end()) << list << " offers persons and follows no change of them";
        EXPECT_EQ(fed->listed, Listed::persons) << list;
    }
}

std::vector<Case> cases() {
    std::vector<Case> all;
    for (std::size_t feed = 0; feed < refresh::choice_feeds().size(); ++feed) {
        for (int language = 0; language < static_cast<int>(languages.size()); ++language)
            all.push_back({feed, language});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryChoice, ChoicesFollowDataTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(refresh::choice_feeds()[info.param.feed].list) + "_" +
                                    languages[static_cast<std::size_t>(info.param.language)];
                         });

}  // namespace
}  // namespace quillmoor::app
