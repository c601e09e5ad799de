/*
 * Drives a real main window view, built on a bare MainWindow object, and checks both directions of
 * the link between them. A test sets properties or handlers on the window object, lets pending
 * events run where the outcome needs it, then looks the QML items up by object name and reads
 * their properties, or invokes their signals and methods by name and checks what came back to the
 * window. Handlers append short texts to a list, so that one comparison covers which calls were
 * made, their order and their arguments. The fixture collects Qt's messages during each test and
 * judges them at the end, so a case with few expectations of its own still fails on a broken
 * binding. The later cases cover the blocking overlay, the window's placement, the per-window
 * globals and the three file choosers.
 */
#include <gtest/gtest.h>

#include <QtCore/qdir.h>
#include <QtCore/qmetaobject.h>
#include <QtCore/qstringlist.h>
#include <QtCore/qtimer.h>
#include <QtGui/qaccessible.h>
#include <QtGui/qevent.h>
#include <QtGui/qguiapplication.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "desktop_window.hpp"
#include "main_window.hpp"
#include "main_window_view.hpp"
#include "regional_format.hpp"
#include "style_palette.hpp"
#include "theme.hpp"
#include "ui_language.hpp"
#include "window_globals.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

using Page = MainWindow::Page;

// Kept at file level because a Qt message handler is a plain function pointer and carries no
// pointer to the fixture. SetUp empties it, so one test's messages do not count against the next.
QStringList captured_warnings;

// Keeps warnings and the graver kinds, and drops debug and info. Nothing is passed on to the
// handler that was there before, so a kept message is seen only in the failure text that TearDown
// builds.
void capture_warnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        captured_warnings.append(message);
    }
}

// The main window on the offscreen platform. Every Qt warning (a QML binding error, a
// component that fails to load) fails the test.
class MainWindowViewTest : public ::testing::Test {
protected:
    // The handler goes in before the view is created, because creation is where a component that
    // fails to load reports itself. If creation fails, the fatal assertion makes googletest skip
    // the test body, while TearDown still runs with a null view.
    void SetUp() override {
        captured_warnings.clear();
        previous_handler_ = qInstallMessageHandler(capture_warnings);
        auto view = MainWindowView::create(mw_);
        ASSERT_TRUE(view.has_value()) << view.error().toStdString();
        view_ = std::move(*view);
    }

    // The order matters: the view is destroyed while messages are still being captured, so a
    // binding that breaks during destruction counts too. The interface language is shared by the
    // whole process, so it goes back to French here, or the next test's French texts would fail.
    void TearDown() override {
        view_.reset();
        select_ui_language(QStringLiteral("fr"));
        if (previous_handler_ != nullptr || !captured_warnings.isEmpty()) {
            qInstallMessageHandler(previous_handler_);
        }
        // Judged last, after the view's destruction and the change of language, so that what those
        // two report is included. The messages are joined one per line into the failure text.
        EXPECT_TRUE(captured_warnings.isEmpty()) << captured_warnings.join(QLatin1Char('\n')).toStdString();
    }

    // Searches the object tree at any depth and gives null when nothing has that name and type.
    // Rows made by a list are children in the item tree only, which is why tests reach them
    // through the list's own `itemAt` or `itemAtIndex`.
    template <typename T = QObject>
    T* item(const char* name) const {
        return view_->window().findChild<T*>(QLatin1String(name));
    }

    // A missing object gives an invalid QVariant, which converts to false, 0 or an empty text. An
    // expectation of such a value therefore does not show that the object exists; where that
    // matters, assert on `item(name)` first.
    QVariant read(const char* name, const char* property) const {
        QObject* object = item(name);
        return object != nullptr ? object->property(property) : QVariant();
    }

    // Writes `<name>.png` into the folder the build defines, making the folder and its parents
    // when needed and replacing a picture of the same name. The picture is for a person to look
    // at; nothing compares it. A failed assertion here ends this helper, not the test that called
    // it.
    void save_screenshot(const QString& name) const {
        const QImage image = view_->grab();
        ASSERT_FALSE(image.isNull());
        const QDir folder(QStringLiteral(QUILLMOOR_TEST_OUTPUT_DIR));
        ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
        ASSERT_TRUE(image.save(folder.filePath(name + QStringLiteral(".png"))));
    }

    static void settle() { testing::settle(); }

    // Known pixels of the shell in the current theme: the side bar's edge and divider, and
    // the marker of the selected entry (the dashboard).
    void expect_shell_pixels(int theme) const {
        // One picture serves the three checks, so they judge the same frame. Scene coordinates are
        // used directly as picture coordinates, which needs one scene unit to be one pixel of the
        // picture.
        const QImage picture = view_->grab();
        ASSERT_FALSE(picture.isNull());
        const Theme& colours = view_->theme();
        QQuickItem* const bar = item<QQuickItem>("sidebar");
        QQuickItem* const divider = item<QQuickItem>("divider");
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(divider, nullptr);
        // QRect counts its right side as the last column inside it: a bar at x 0 and 220 wide has
        // `right()` at 219, the column where the border is drawn, and not the page's first column
        // at 220.
        const QRect edge = testing::scene_rect(*bar);
        EXPECT_TRUE(testing::near_colour(picture.pixelColor(edge.right(), edge.center().y()), colours.border()))
            << "edge, theme " << theme << ": "
            << picture.pixelColor(edge.right(), edge.center().y()).name().toStdString();
        const QRect line = testing::scene_rect(*divider);
        EXPECT_TRUE(testing::near_colour(picture.pixelColor(line.center()), colours.border()))
            << "divider, theme " << theme;
        QQuickItem* const dashboard = item<QQuickItem>("nav_dashboard");
        ASSERT_NE(dashboard, nullptr);
        // Searched under the dashboard's entry, not from the window, so a marker of the same name
        // in another entry cannot be picked up. The check holds only while the dashboard is the
        // selected page.
        QQuickItem* const marker = dashboard->findChild<QQuickItem*>(QStringLiteral("selection_marker"));
        ASSERT_NE(marker, nullptr);
        EXPECT_TRUE(testing::near_colour(picture.pixelColor(testing::scene_rect(*marker).center()), colours.accent()))
            << "marker, theme " << theme;
    }

    // Declared before the view that is built on it: members are destroyed in reverse order, so the
    // window object outlives the view even where TearDown has not released it.
    MainWindow mw_;
    std::unique_ptr<MainWindowView> view_;

private:
    QtMessageHandler previous_handler_ = nullptr;
};

// Object names of the page loaders, placed by the numeric value of `Page`: index 3,
// `budgets_host`, must be the host of the page whose value is 3. The test below compares the two
// numbers directly, so a page added or moved in the enum needs the same change here.
constexpr std::array<const char*, 8> page_hosts = {
    "dashboard_host",          "accounts_host",  "transactions_host", "budgets_host",
    "scheduled_payments_host", "net_worth_host", "analysis_host",     "settings_host",
};

// Builds one row of the accounts list. The balance is finished text and its sign is given apart
// (−1, 0 or 1), so the two must be kept in agreement by hand. Name and balance are read as UTF-8
// because they hold accents and a true minus sign, which is not the ASCII hyphen.
AccountData account(const char* id, const char* name, const char* balance, const char* currency, int sign, int type) {
    AccountData row;
    row.id = QString::fromUtf8(id);
    row.name = QString::fromUtf8(name);
    row.balance_text = QString::fromUtf8(balance);
    row.currency = QString::fromLatin1(currency);
    row.balance_sign = sign;
    row.account_type = type;
    return row;
}

// Four rows that cover a positive, a negative and a zero balance, two currencies and the account
// types 0 to 3. Other tests rely on the content: the assistive technology case expects the first
// row to be `a1`, "Compte courant".
void fill_accounts(MainWindow& mw) {
    mw.set_accounts(std::vector<AccountData>{
        account("a1", "Compte courant", "2 481,07", "EUR", 1, 0),
        account("a2", "Livret A", "12 500,00", "EUR", 1, 1),
        account("a3", "Carte Visa", "−318,40", "USD", -1, 3),
        account("a4", "Espèces", "0,00", "EUR", 0, 2),
    });
}

TEST_F(MainWindowViewTest, OnlyTheCurrentPageHostExists) {
    ASSERT_TRUE(view_->show().has_value());
    // Up through the pages and back down, so pages 1 to 6 are entered from both of their
    // neighbours. Each of the 15 steps checks all eight hosts, which catches a page left alive as
    // well as one that was not made.
    std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0};
    for (int page : order) {
        mw_.set_current_page(static_cast<Page>(page));
        settle();
        for (int host = 0; host < static_cast<int>(page_hosts.size()); ++host) {
            QObject* loader = item(page_hosts[static_cast<std::size_t>(host)]);
            ASSERT_NE(loader, nullptr) << page_hosts[static_cast<std::size_t>(host)];
            // A QML Loader keeps its place in the tree while its `item` is null, so the loader
            // must be found at each step and only its content comes and goes.
            const bool exists = loader->property("item").value<QObject*>() != nullptr;
            EXPECT_EQ(exists, host == page) << "page " << page << ", host " << host;
        }
        EXPECT_EQ(read("sidebar", "current_page").toInt(), page);
    }
}

// The settings page's host: the page keeps nothing of its own, so what it edits lives in
// the window, what it shows follows the window, and what it raises reaches the window's
// handlers; showing the page asks for its lists.
class SettingsPageHostTest : public MainWindowViewTest {
protected:
    // The handlers are set before the window is shown, and so before any settings page can exist:
    // the page asks for its lists when it is shown, and a handler set later would miss the first
    // request.
    void SetUp() override {
        MainWindowViewTest::SetUp();
        mw_.on_load_categories([this] { raised_ << QStringLiteral("load_categories"); });
        mw_.on_load_household_persons([this] { raised_ << QStringLiteral("load_household_persons"); });
        ASSERT_TRUE(view_->show().has_value());
    }
    // Null while another page is shown. The pointer belongs to one visit, because leaving the page
    // destroys it; call this again after each change of page instead of keeping the result.
    QObject* page() const { return read("settings_host", "item").value<QObject*>(); }
    void show_page(Page page) {
        mw_.set_current_page(page);
        settle();
    }
    // Returns the notes since the last call, joined by commas, and empties the list, so two
    // expectations in a row see separate periods. Called without using the result, it discards
    // what has gathered so far.
    std::string raised() {
        const std::string text = raised_.join(QLatin1Char(',')).toStdString();
        raised_.clear();
        return text;
    }

    QStringList raised_;
};

TEST_F(SettingsPageHostTest, ShowingThePageAsksForItsListsOncePerVisit) {
    show_page(Page::settings);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->objectName(), QStringLiteral("settings_page"));
    EXPECT_EQ(raised(), "load_categories,load_household_persons");
    // Choosing the page already shown must neither rebuild it nor ask for its lists again: the
    // pointer stays the same and nothing is noted. Only leaving and coming back starts a new visit
    // with its two loads.
    QObject* const shown = page();
    show_page(Page::settings);
    EXPECT_EQ(page(), shown) << "the same page again keeps the page";
    EXPECT_EQ(raised(), "");
    show_page(Page::dashboard);
    EXPECT_EQ(page(), nullptr);
    show_page(Page::settings);
    EXPECT_EQ(raised(), "load_categories,load_household_persons");
}

TEST_F(SettingsPageHostTest, LinkedFieldsTakeTheWindowsValueAndSurviveAChangeOfPage) {
    // These values are written before the page exists. If the page's own defaults won when the
    // link is made, they would overwrite the window, and the expectations on section, name and
    // format would show it.
    mw_.set_settings_section(MainWindow::SettingsSection::backups);
    mw_.set_new_person_name(QStringLiteral("Ana"));
    view_->regional_settings().set_locale_index(3);
    mw_.set_regional_format_choice(3);
    show_page(Page::settings);
    ASSERT_NE(page(), nullptr);
    // The page holds the section as a plain number: `backups` reads as 4 here, and the 2 written
    // further down comes back to the window as `categories`.
    EXPECT_EQ(page()->property("settings_section").toInt(), 4) << "the window's value wins at creation";
    EXPECT_EQ(page()->property("new_person_name").toString(), QStringLiteral("Ana"));
    EXPECT_EQ(page()->property("regional_format_choice").toInt(), 3);

    // The other direction: writing the page's properties, as its controls would, must change the
    // window at once. No events are run between the writes and the reads, so the link has to be
    // direct.
    page()->setProperty("new_person_name", QStringLiteral("Ana Lima"));
    page()->setProperty("settings_section", 2);
    page()->setProperty("regional_format_choice", 1);
    EXPECT_EQ(mw_.get_new_person_name(), QStringLiteral("Ana Lima"));
    EXPECT_EQ(mw_.get_settings_section(), MainWindow::SettingsSection::categories);
    EXPECT_EQ(mw_.get_regional_format_choice(), 1);
    // Dates keep being read and written in the start-up format until the next start.
    EXPECT_EQ(view_->regional_settings().locale_index(), 3) << "the choice is stored for the next start";

    mw_.set_category_editor_open(true);
    EXPECT_TRUE(page()->property("category_editor_open").toBool()) << "a controller's write reaches the page";

    // Leaving destroys the page, so the values found on the new one can only have come from the
    // window. The name and section were last written by the page and the open flag by the window,
    // so both kinds of write are shown to last.
    show_page(Page::accounts);
    show_page(Page::settings);
    EXPECT_EQ(page()->property("new_person_name").toString(), QStringLiteral("Ana Lima"));
    EXPECT_EQ(page()->property("settings_section").toInt(), 2);
    EXPECT_TRUE(page()->property("category_editor_open").toBool());
}

// A refusal is said in one place: while the chooser is open, beside its file name only, not
// again on the backups tab behind it; once the chooser has closed, the tab says it.
TEST_F(SettingsPageHostTest, TheBackupsTabLeavesTheOpenChoosersRefusalToTheChooser) {
    mw_.set_settings_section(MainWindow::SettingsSection::backups);
    show_page(Page::settings);
    ASSERT_NE(page(), nullptr);
    // With the mode true the chooser creates a backup, and its flag opens it over the settings
    // page. The refusal comes after both, as an answer to something done in the open chooser.
    mw_.set_backup_chooser_mode(true);
    mw_.set_backup_dialog_open(true);
    mw_.set_backup_status_text(QStringLiteral("Nom de fichier invalide."));
    settle();
    ASSERT_NE(item("backup_chooser"), nullptr);
    EXPECT_EQ(read("status_message", "text").toString(), QStringLiteral("Nom de fichier invalide."));
    EXPECT_FALSE(read("backup_error_line", "active").toBool()) << "the tab behind the chooser repeats its refusal";

    // The text is not set again. The tab's line depends on the refusal and on the chooser's flag
    // together, so closing the chooser is enough to bring the line out.
    mw_.set_backup_dialog_open(false);
    settle();
    EXPECT_TRUE(read("backup_error_line", "active").toBool()) << "a refusal answered after the chooser closed";
}

TEST_F(SettingsPageHostTest, ShownValuesFollowTheWindowAndMessagesTheLanguage) {
    mw_.set_persons(std::vector<PersonData>{PersonData{QStringLiteral("p1"), QStringLiteral("Ana")}});
    // The window stores the French source text and the page shows its translation. After the
    // switch to English below, the page's text changes although nobody sets the message again.
    mw_.set_categories_status_text(QStringLiteral("Impossible d’ajouter les catégories par défaut."));
    show_page(Page::settings);
    ASSERT_NE(page(), nullptr);
    auto* persons = page()->property("persons").value<QObject*>();
    ASSERT_NE(persons, nullptr);
    EXPECT_EQ(persons->property("count").toInt(), 1);
    EXPECT_EQ(page()->property("categories_status_text").toString(),
              QStringLiteral("Impossible d’ajouter les catégories par défaut."));
    ASSERT_TRUE(select_ui_language(QStringLiteral("en")));
    settle();
    EXPECT_EQ(page()->property("categories_status_text").toString(),
              QStringLiteral("Unable to add the default categories."));
    mw_.set_persons_busy(false);
    // Such a text holds a path, so it cannot be an entry of the translation table. It must be
    // shown as it came, even with a language selected.
    mw_.set_backup_success_text(QStringLiteral("Restore complete. Recovery backup: /x"));
    EXPECT_FALSE(page()->property("persons_busy").toBool());
    EXPECT_EQ(page()->property("backup_success_text").toString(),
              QStringLiteral("Restore complete. Recovery backup: /x"))
        << "a text outside the table comes through unchanged";

    // The page fills the area beside the side bar and follows the window's size.
    auto* const item = qobject_cast<QQuickItem*>(page());
    ASSERT_NE(item, nullptr);
    // 220 is the width of the side bar. After the resize below, the page must be 1500 − 220 = 1280
    // wide and keep the full 900 of height.
    EXPECT_DOUBLE_EQ(item->width(), view_->window().width() - 220);
    EXPECT_DOUBLE_EQ(item->height(), view_->window().height());
    view_->window().resize(1500, 900);
    settle();
    EXPECT_DOUBLE_EQ(item->width(), 1500 - 220);
    EXPECT_DOUBLE_EQ(item->height(), 900);
}

TEST_F(SettingsPageHostTest, RaisedCallbacksReachTheWindowsHandlersUnchanged) {
    show_page(Page::settings);
    ASSERT_NE(page(), nullptr);
    // Discards the two loads noted when the page was shown, so the final comparison holds only the
    // calls made below.
    raised();
    // No handler yet: nothing happens, and nothing is reported.
    QMetaObject::invokeMethod(page(), "add_person", Q_ARG(QString, QStringLiteral("Ana")));
    QMetaObject::invokeMethod(page(), "save_international_preferences", Q_ARG(int, 1), Q_ARG(int, 2), Q_ARG(int, 3));

    // Set after the page was made and after calls that had no handler. They must still be reached,
    // so the window has to look its handler up at each call and not when the page is created.
    mw_.on_add_person([this](const QString& name) { raised_ << QStringLiteral("add_person %1").arg(name); });
    mw_.on_save_international_preferences([this](int language, int format, int currency) {
        raised_ << QStringLiteral("save %1 %2 %3").arg(language).arg(format).arg(currency);
    });
    mw_.on_add_category_rule([this](const QString& label, int category) {
        raised_ << QStringLiteral("rule %1 %2").arg(label).arg(category);
    });
    // Qt finds the method by its name and argument types, and warns when none fits, which fails
    // the test at its end. The three integers differ, so arguments passed on in the wrong order
    // would show in the text.
    QMetaObject::invokeMethod(page(), "add_person", Q_ARG(QString, QStringLiteral("Ana")));
    QMetaObject::invokeMethod(page(), "save_international_preferences", Q_ARG(int, 1), Q_ARG(int, 2), Q_ARG(int, 3));
    QMetaObject::invokeMethod(page(), "add_category_rule", Q_ARG(QString, QStringLiteral("LOYER")), Q_ARG(int, 7));
    EXPECT_EQ(raised(), "add_person Ana,save 1 2 3,rule LOYER 7");
}

TEST_F(SettingsPageHostTest, TheAddButtonsOfTheCategoriesOpenTheEditorFilledByTheHost) {
    show_page(Page::settings);
    ASSERT_NE(page(), nullptr);
    // Leaves the editor as after editing a subcategory: closed, with every field set to something
    // other than what a new editor must show, such as parent 3 against −1 and kind 1 against 0. A
    // field the handler forgets to reset therefore appears in the comparison.
    const auto edited_subcategory = [this] {
        mw_.set_category_editor_open(false);
        mw_.set_category_editor_new_subcategory(true);
        mw_.set_category_editor_is_group_head(true);
        mw_.set_category_editor_id(QStringLiteral("c1"));
        mw_.set_category_editor_name(QStringLiteral("Loyer"));
        mw_.set_category_editor_parent_index(3);
        mw_.set_category_editor_group_key(QStringLiteral("Logement"));
        mw_.set_category_editor_group_label(QStringLiteral("Logement"));
        mw_.set_category_editor_kind_index(1);
        mw_.set_category_editor_in_use(true);
        mw_.set_categories_status_text(QStringLiteral("Erreur"));
    };
    // The editor's fields in the order the handlers write them.
    const auto editor = [this] {
        // Flags become words so that they stand apart from the numeric fields in the joined text,
        // where an empty field shows as two bars in a row.
        const auto flag = [](bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); };
        return QStringList{flag(mw_.get_category_editor_new_subcategory()),
                           flag(mw_.get_category_editor_is_group_head()),
                           mw_.get_category_editor_id(),
                           mw_.get_category_editor_name(),
                           QString::number(mw_.get_category_editor_parent_index()),
                           mw_.get_category_editor_group_key(),
                           mw_.get_category_editor_group_label(),
                           QString::number(mw_.get_category_editor_kind_index()),
                           flag(mw_.get_category_editor_in_use()),
                           mw_.get_categories_status_text(),
                           flag(mw_.get_category_editor_open())}
            .join(QLatin1Char('|'))
            .toStdString();
    };
    edited_subcategory();
    QMetaObject::invokeMethod(page(), "new_category");
    // In order: not a subcategory, not a group head, empty id and name, parent −1, empty group key
    // and label, kind 0, not in use, no status text, editor open. A new subcategory differs in the
    // first field alone.
    EXPECT_EQ(editor(), "no|no|||-1|||0|no||yes");
    // A new subcategory starts with no main category chosen and nothing of the last
    // edited category: its group or its lock would show in the new editor.
    edited_subcategory();
    QMetaObject::invokeMethod(page(), "new_subcategory");
    EXPECT_EQ(editor(), "yes|no|||-1|||0|no||yes");
}

TEST_F(MainWindowViewTest, PagesThemesAndLanguagesWithScreenshots) {
    fill_accounts(mw_);
    ASSERT_TRUE(view_->show().has_value());
    settle();
    save_screenshot(QStringLiteral("main_window_blue_fr"));

    // Theme 0 is the one a new window starts with, so it comes last: there it is reached as a
    // change from the dark theme, and not found already in place.
    const std::array<std::pair<int, const char*>, 5> themes = {{
        {1, "green"},
        {2, "purple"},
        {3, "copper"},
        {4, "dark"},
        {0, "blue"},
    }};
    for (const auto& [index, name] : themes) {
        mw_.set_theme_index(index);
        settle();
        EXPECT_EQ(view_->theme().theme_index(), index);
        EXPECT_EQ(view_->window().color(), view_->theme().background());
        // Needs the dashboard to be the current page, so the pixels are judged in this loop,
        // before the pages are walked through below.
        expect_shell_pixels(index);
        save_screenshot(QStringLiteral("main_window_%1").arg(QLatin1String(name)));
    }

    // The link works both ways: the settings page writes the Theme side.
    view_->theme().set_theme_index(2);
    EXPECT_EQ(mw_.get_theme_index(), 2);
    // The dark theme stays on for the walk through the pages and for the last screenshot.
    mw_.set_theme_index(4);

    // There are no expectations inside this loop. Each page is built once in the dark theme, and a
    // page that fails to load or has a broken binding leaves a warning that fails the test at its
    // end.
    for (int page = 0; page < 8; ++page) {
        mw_.set_current_page(static_cast<Page>(page));
        settle();
    }
    // The filter is set by id alone, directly on the window, and the page is then chosen without
    // the side bar, whose navigation would drop the filter again.
    mw_.set_account_filter_id(QStringLiteral("a3"));
    mw_.set_current_page(Page::transactions);
    ASSERT_TRUE(select_ui_language(QStringLiteral("de")));
    settle();
    EXPECT_EQ(read("nav_dashboard", "text").toString(), QStringLiteral("Übersicht"));
    save_screenshot(QStringLiteral("main_window_dark_de_transactions_filtered"));
}

TEST_F(MainWindowViewTest, SideBarTextsInTheFiveLanguages) {
    fill_accounts(mw_);
    settle();
    // `texts[i]` is the expected label of the item `names[i]` below. The two lists are matched by
    // position only, so an entry added to one needs its counterpart in the same place of the
    // other, in each language.
    struct Language {
        const char* code;
        std::array<const char*, 10> texts;
    };
    const Language languages[] = {
        {"fr",
         {"Dashboard", "Transactions", "Comptes", "Budgets", "Échéances", "Patrimoine", "Analyse", "Paramètres",
          "Quitter", "COMPTES"}},
        {"de",
         {"Übersicht", "Buchungen", "Konten", "Budgets", "Fälligkeiten", "Vermögen", "Analyse", "Einstellungen",
          "Beenden", "KONTEN"}},
        {"en",
         {"Dashboard", "Transactions", "Accounts", "Budgets", "Scheduled payments", "Net worth", "Analysis", "Settings",
          "Quit", "ACCOUNTS"}},
        {"es",
         {"Panel de control", "Movimientos", "Cuentas", "Presupuestos", "Vencimientos", "Patrimonio", "Análisis",
          "Ajustes", "Salir", "CUENTAS"}},
        {"pt",
         {"Painel de controlo", "Operações", "Contas", "Orçamentos", "Pagamentos agendados", "Património", "Análise",
          "Definições", "Sair", "CONTAS"}},
        // The empty code shows the French source texts.
        {"",
         {"Dashboard", "Transactions", "Comptes", "Budgets", "Échéances", "Patrimoine", "Analyse", "Paramètres",
          "Quitter", "COMPTES"}},
    };
    const std::array<const char*, 10> names = {
        "nav_dashboard", "nav_transactions", "nav_accounts", "nav_budgets", "nav_scheduled_payments",
        "nav_net_worth", "nav_analysis",     "nav_settings", "nav_quit",    "accounts_heading",
    };
    for (const Language& language : languages) {
        ASSERT_TRUE(select_ui_language(QString::fromLatin1(language.code))) << language.code;
        settle();
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(read(names[i], "text").toString().toStdString(), language.texts[i])
                << language.code << " " << names[i];
        }
        // The title is the program's name and must stay the same in each language.
        EXPECT_EQ(view_->window().title(), QStringLiteral("Quillmoor")) << language.code;
        // Every label fits its box, also in bold when its entry is selected.
        for (const Page page : {Page::dashboard, Page::scheduled_payments, Page::net_worth, Page::settings}) {
            // The widths are measured again for each of these pages because selecting an entry
            // turns its label bold, and so wider. A label can fit while unselected and overflow
            // once chosen.
            mw_.set_current_page(page);
            settle();
            const QStringList overflowing = testing::texts_wider_than_their_box(view_->window());
            EXPECT_TRUE(overflowing.isEmpty()) << language.code << ": " << overflowing.join(u'\n').toStdString();
        }
        // Back to the dashboard, so the next language's labels are read from the same starting
        // page.
        mw_.set_current_page(Page::dashboard);
    }
    // The refused code that follows must leave English in place: the quit entry still reads "Quit"
    // afterwards, and has not fallen back to the French source.
    ASSERT_TRUE(select_ui_language(QStringLiteral("en")));
    EXPECT_EQ(mw_.get_donation_title(), QStringLiteral("Donate"));
    EXPECT_FALSE(select_ui_language(QStringLiteral("it")));
    settle();
    EXPECT_EQ(read("nav_quit", "text").toString(), QStringLiteral("Quit"));
}

TEST_F(MainWindowViewTest, LanguageListAndSelection) {
    auto& context = TranslationContext::instance();
    // Two numberings are checked side by side: the place in the language list and the window's own
    // index. German is 1 in the first and 4 in the second. The empty code has place 0 of its own
    // but shares the window's index 0 with French.
    const struct {
        const char* code;
        bool ok;
        int position;
        int language_index;  // the window's, which the controllers compose their texts in
    } cases[] = {{"fr", true, 4, 0}, {"en", true, 2, 1}, {"de", true, 1, 4}, {"it", false, 1, 4},
                 {"", true, 0, 0},   {"pt", true, 5, 3}, {"es", true, 3, 2}};
    // The rows run in order on one shared context, and the refused `it` row depends on the row
    // before it: it must leave German's 1 and 4 untouched. Moving that row changes what it has to
    // expect.
    for (const auto& step : cases) {
        EXPECT_EQ(select_ui_language(QString::fromLatin1(step.code)), step.ok) << step.code;
        EXPECT_EQ(context.current_ui_language(), step.position) << step.code;
        EXPECT_EQ(mw_.get_language_index(), step.language_index) << step.code;
    }
}

// Notes in `raised` each load a page's showing asks of the window.
void note_page_loads(MainWindow& mw, QStringList& raised) {
    // The handlers keep a reference to `raised`, not a copy, so the list must live as long as the
    // window can still raise a load.
    mw.on_refresh_dashboard([&] { raised << QStringLiteral("refresh_dashboard"); });
    mw.on_load_accounts([&] { raised << QStringLiteral("load_accounts"); });
    mw.on_reload_transactions([&] { raised << QStringLiteral("reload_transactions"); });
    mw.on_load_budget_month([&] { raised << QStringLiteral("load_budget_month"); });
    mw.on_current_budget_month([&] { raised << QStringLiteral("current_budget_month"); });
    mw.on_load_recurring_rules([&] { raised << QStringLiteral("load_recurring_rules"); });
    mw.on_show_calendar_current_month([&] { raised << QStringLiteral("show_calendar_current_month"); });
    mw.on_load_net_worth([&] { raised << QStringLiteral("load_net_worth"); });
    // The argument is written into the note, so a comparison tells a request with true from one
    // with false.
    mw.on_load_statistics([&](bool flag) {
        raised << (flag ? QStringLiteral("load_statistics true") : QStringLiteral("load_statistics false"));
    });
}

TEST_F(MainWindowViewTest, SideBarNavigationSwitchesAndReloads) {
    QStringList raised;
    note_page_loads(mw_, raised);
    mw_.on_show_account_transactions([&](const QString& id) { raised << QStringLiteral("show %1").arg(id); });
    mw_.on_quit([&] { raised << QStringLiteral("quit"); });

    QObject* sidebar = item("sidebar");
    ASSERT_NE(sidebar, nullptr);
    // Asks for a page as the side bar does and returns the loads of this one request, since older
    // notes are cleared first. Events are run before the notes are joined, so loads raised while
    // the page is being built are included.
    const auto navigate = [&](Page page) {
        raised.clear();
        QMetaObject::invokeMethod(sidebar, "navigate", Q_ARG(int, static_cast<int>(page)));
        settle();
        return raised.join(QLatin1Char(',')).toStdString();
    };

    EXPECT_EQ(navigate(Page::accounts), "load_accounts");
    EXPECT_EQ(mw_.get_current_page(), Page::accounts);
    // Choosing the shown page again in the side bar repeats its load but must not rebuild the
    // page, so the pointer from the first visit is compared with the one after the second.
    QObject* accounts_host = read("accounts_host", "item").value<QObject*>();
    EXPECT_EQ(navigate(Page::accounts), "load_accounts");
    EXPECT_EQ(read("accounts_host", "item").value<QObject*>(), accounts_host) << "the shown page is kept";

    // All three fields of the filter are set, because going to the transactions through the side
    // bar has to clear each of them: active back to 0, name and id empty.
    mw_.set_account_filter_active(1);
    mw_.set_account_filter_name(QStringLiteral("Livret A"));
    mw_.set_account_filter_id(QStringLiteral("a2"));
    EXPECT_EQ(navigate(Page::transactions), "reload_transactions");
    EXPECT_EQ(mw_.get_account_filter_active(), 0);
    EXPECT_TRUE(mw_.get_account_filter_name().isEmpty());
    EXPECT_TRUE(mw_.get_account_filter_id().isEmpty());

    EXPECT_EQ(navigate(Page::scheduled_payments), "load_recurring_rules");
    // With the calendar view selected, the same entry asks for the current month as well, after
    // the rules. The view is changed while the page is already shown, so this also covers a
    // repeated request for it.
    mw_.set_scheduled_payments_view(MainWindow::ScheduledPaymentsView::calendar);
    EXPECT_EQ(navigate(Page::scheduled_payments), "load_recurring_rules,show_calendar_current_month");
    EXPECT_EQ(navigate(Page::dashboard), "refresh_dashboard");
    EXPECT_EQ(navigate(Page::budgets), "load_budget_month");
    EXPECT_EQ(navigate(Page::net_worth), "load_net_worth");
    EXPECT_EQ(navigate(Page::analysis), "load_statistics true");
    // No note is expected because the settings page asks for its own lists, through callbacks that
    // have no handler in this test.
    EXPECT_EQ(navigate(Page::settings), "");
    EXPECT_EQ(mw_.get_current_page(), Page::settings);

    raised.clear();
    QMetaObject::invokeMethod(sidebar, "show_account_transactions", Q_ARG(QString, QStringLiteral("a1")));
    QMetaObject::invokeMethod(sidebar, "quit");
    EXPECT_EQ(raised.join(QLatin1Char(',')).toStdString(), "show a1,quit");
}

// Every link of the dashboard's cards (each `open_<page>` signal of its page) switches pages
// as the side bar's entry of that page does: the same loads, in the same order, and the same
// window after it (the account filter of the transactions dropped), whatever the link adds
// after them (the budgets card's month).
TEST_F(MainWindowViewTest, EveryDashboardLinkSwitchesPagesAsTheSideBarDoes) {
    QStringList raised;
    note_page_loads(mw_, raised);
    QObject* const sidebar = item("sidebar");
    ASSERT_NE(sidebar, nullptr);
    // Turns the last part of a signal's name into a page, so a link signal has to be named after a
    // key of the `Page` enum.
    const QMetaEnum pages = QMetaEnum::fromType<Page>();
    // Puts the window into the same state before each of the two runs being compared. The filter
    // is set once the page is shown, and the notes are cleared last, so the loads caused by this
    // preparation are not counted.
    const auto shown_with_filter = [&](Page page) {
        mw_.set_current_page(page);
        settle();
        mw_.set_account_filter_active(1);
        mw_.set_account_filter_name(QStringLiteral("Livret A"));
        mw_.set_account_filter_id(QStringLiteral("a2"));
        raised.clear();
    };
    // Sums the window up as page, filter flag, filter name and filter id. With the transactions
    // shown and the filter dropped, it reads "transactions 0" followed by two empty fields.
    const auto window_after = [&] {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(pages.valueToKey(static_cast<int>(mw_.get_current_page())))
            .arg(mw_.get_account_filter_active())
            .arg(mw_.get_account_filter_name(), mw_.get_account_filter_id())
            .toStdString();
    };

    shown_with_filter(Page::dashboard);
    QObject* const dashboard = item("dashboard_page");
    ASSERT_NE(dashboard, nullptr);
    const QMetaObject& links = *dashboard->metaObject();
    int judged = 0;
    // Goes through the methods of the page's type, inherited ones included, so a link added to the
    // dashboard later is judged without a change here, as long as it keeps the naming.
    for (int at = 0; at < links.methodCount(); ++at) {
        const QMetaMethod link = links.method(at);
        const QByteArray name = link.name();
        // A link opens its page; the recent lines' link names the transaction to show, none
        // for the card's own link.
        const bool names_an_item = link.parameterCount() == 1 && link.parameterType(0) == QMetaType::QString;
        // Keeps signals named `open_` something that take nothing or a single string. Other
        // signals, ordinary methods and links with other arguments are passed over without being
        // counted.
        if (link.methodType() != QMetaMethod::Signal || !name.startsWith("open_") ||
            (link.parameterCount() != 0 && !names_an_item))
            continue;
        bool known = false;
        // The prefix `open_` is five characters long, so `open_budgets` gives `budgets`. A name
        // that matches no page stops the test instead of being skipped.
        const Page page = static_cast<Page>(pages.keyToValue(name.mid(5).constData(), &known));
        ASSERT_TRUE(known) << name.toStdString() << " names no page";
        SCOPED_TRACE(name.toStdString());
        ++judged;

        shown_with_filter(Page::dashboard);
        QMetaObject::invokeMethod(sidebar, "navigate", Q_ARG(int, static_cast<int>(page)));
        settle();
        // A copy, because preparing the second run clears `raised`.
        const QStringList by_side_bar = raised;
        const std::string side_bar_window = window_after();

        shown_with_filter(Page::dashboard);
        // Looked up again: the first run left the dashboard, which destroyed its page, so the
        // pointer taken before the loop no longer points to the page now shown.
        QObject* const shown = item("dashboard_page");
        ASSERT_NE(shown, nullptr);
        if (names_an_item) {
            QMetaObject::invokeMethod(shown, name.constData(), Q_ARG(QString, QString()));
        } else {
            QMetaObject::invokeMethod(shown, name.constData());
        }
        settle();
        // Compares only as many loads as the side bar caused. If the side bar raises
        // `load_budget_month` and the link raises that and then `current_budget_month`, the first
        // entry is compared and the second is allowed.
        EXPECT_EQ(raised.mid(0, by_side_bar.size()).join(QLatin1Char(',')).toStdString(),
                  by_side_bar.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(window_after(), side_bar_window);
    }
    // Guards the loop itself: if no signal matched the filter, the body would never run and the
    // test would pass without having judged a link.
    EXPECT_GE(judged, 3) << "the links of the budgets, scheduled payments and transactions cards";
}

TEST_F(MainWindowViewTest, NoPersonLocksEverythingButSettingsAndQuit) {
    QStringList raised;
    mw_.on_load_accounts([&] { raised << QStringLiteral("load_accounts"); });
    mw_.on_show_account_transactions([&](const QString& id) { raised << QStringLiteral("show %1").arg(id); });
    mw_.on_quit([&] { raised << QStringLiteral("quit"); });
    // The settings page is made current as well, since it is where the first person is added and
    // the one page that stays open to the user.
    mw_.set_persons_required(true);
    mw_.set_current_page(Page::settings);
    QObject* sidebar = item("sidebar");

    EXPECT_TRUE(read("nav_accounts", "locked").toBool());
    EXPECT_FALSE(read("nav_settings", "locked").toBool());
    EXPECT_FALSE(mw_.get_first_user_notice());
    // The request is invoked on the side bar itself and so passes by the entry's own lock. The
    // refusal has to come where the request is handled: neither the page changes nor a load is
    // raised.
    QMetaObject::invokeMethod(sidebar, "navigate", Q_ARG(int, static_cast<int>(Page::accounts)));
    QMetaObject::invokeMethod(sidebar, "show_account_transactions", Q_ARG(QString, QStringLiteral("a1")));
    EXPECT_EQ(mw_.get_current_page(), Page::settings);
    EXPECT_TRUE(raised.isEmpty());
    // The refused page says why on the settings page, until the first person exists.
    EXPECT_TRUE(mw_.get_first_user_notice());
    // Settings and quit still go through while the rest is locked. The notes hold "quit" alone,
    // which also shows that the two refused requests left nothing to be raised later.
    QMetaObject::invokeMethod(sidebar, "navigate", Q_ARG(int, static_cast<int>(Page::settings)));
    QMetaObject::invokeMethod(sidebar, "quit");
    EXPECT_EQ(raised.join(QLatin1Char(',')).toStdString(), "quit");
    EXPECT_TRUE(read("nav_settings", "selected").toBool());
    // Clearing the flag must withdraw the notice and open the entries again by itself; no page is
    // changed in between.
    mw_.set_persons_required(false);
    EXPECT_FALSE(mw_.get_first_user_notice());
    EXPECT_FALSE(read("nav_accounts", "locked").toBool());
}

// A regional format chosen in the settings applies at the next start; meanwhile the
// transactions page, where dates are typed, says so.
TEST_F(MainWindowViewTest, ARegionalFormatForTheNextStartIsNotedOnTheTransactionsPage) {
    mw_.set_current_page(Page::transactions);
    settle();
    ASSERT_NE(item("transactions_page"), nullptr);
    EXPECT_FALSE(read("transactions_page", "regional_format_pending").toBool());
    // The note depends on the choice differing from the format in force, which is 0 here. Choice 1
    // turns it on, and going back to 0 turns it off again, since nothing would change at the next
    // start.
    mw_.set_regional_format_choice(1);
    EXPECT_TRUE(read("transactions_page", "regional_format_pending").toBool());
    mw_.set_regional_format_choice(0);
    EXPECT_FALSE(read("transactions_page", "regional_format_pending").toBool());
}

TEST_F(MainWindowViewTest, AssistiveTechnologySeesAndPressesTheEntries) {
    fill_accounts(mw_);
    ASSERT_TRUE(view_->show().has_value());
    settle();
    // This switch is for the whole process, so the test turns it off again at its end; left on, it
    // would carry over into the tests that follow.
    QAccessible::setActive(true);
    QStringList raised;
    mw_.on_load_budget_month([&] { raised << QStringLiteral("load_budget_month"); });
    mw_.on_show_account_transactions([&](const QString& id) { raised << QStringLiteral("show %1").arg(id); });

    QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(item("nav_budgets"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->role(), QAccessible::Button);
    EXPECT_EQ(entry->text(QAccessible::Name), QStringLiteral("Budgets"));
    ASSERT_NE(entry->actionInterface(), nullptr);
    EXPECT_TRUE(entry->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Presses the entry the way a screen reader does, without a pointer or a key. The page must
    // change and its load be raised, as after a click.
    entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(mw_.get_current_page(), Page::budgets);

    auto* rows = item("account_rows");
    ASSERT_NE(rows, nullptr);
    QQuickItem* first_row = nullptr;
    // The rows are reached by position through the list's own method, because they cannot be found
    // by object name. The result stays null if the call fails, which the next assertion catches.
    QMetaObject::invokeMethod(rows, "itemAt", Q_RETURN_ARG(QQuickItem*, first_row), Q_ARG(int, 0));
    ASSERT_NE(first_row, nullptr);
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(first_row);
    EXPECT_EQ(row->role(), QAccessible::Button);
    EXPECT_EQ(row->text(QAccessible::Name), QStringLiteral("Compte courant"));
    row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(raised.join(QLatin1Char(',')).toStdString(), "load_budget_month,show a1");
    QAccessible::setActive(false);
}

TEST_F(MainWindowViewTest, RunEndsWhenTheQuitEntryIsUsed) {
    // The preferred size is set before `run()`, which shows the window. The last two expectations
    // read the size from the window itself, after it has closed.
    mw_.set_window_preferred_width(1400);
    mw_.set_window_preferred_height(900);
    mw_.on_quit([] { QCoreApplication::quit(); });
    bool was_visible = false;
    // A timer of 0 ms fires once an event loop is running, so its body executes inside `run()`,
    // after the window is shown. Asking to quit before the loop had started would have no effect,
    // and the call would not return.
    QTimer::singleShot(0, [&] {
        was_visible = view_->window().isVisible();
        QMetaObject::invokeMethod(item("sidebar"), "quit");
    });
    const auto ran = view_->run();
    ASSERT_TRUE(ran.has_value()) << ran.error().toStdString();
    EXPECT_TRUE(was_visible);
    EXPECT_FALSE(view_->window().isVisible());
    EXPECT_EQ(view_->window().width(), 1400);
    EXPECT_EQ(view_->window().height(), 900);
}

TEST_F(MainWindowViewTest, WindowLevelHostsFollowTheirConditions) {
    EXPECT_FALSE(read("csv_chooser_host", "active").toBool());
    mw_.set_csv_chooser_open(true);
    mw_.set_current_page(Page::budgets);
    EXPECT_TRUE(read("csv_chooser_host", "active").toBool()) << "changing the page does not close it";
    // A single space is enough to bring the overlay up: the condition asks whether the text is
    // empty, not whether it shows anything.
    mw_.set_blocking_message(QStringLiteral(" "));
    EXPECT_TRUE(read("blocking_overlay_host", "active").toBool());
    mw_.set_blocking_message(QString());
    EXPECT_FALSE(read("blocking_overlay_host", "active").toBool());
    // The delete question needs two things at once, a kind other than 0 and the net worth page.
    // The kind stays set to the end, so the host turns on and off with the page alone.
    mw_.set_net_worth_delete_kind(1);
    EXPECT_FALSE(read("net_worth_delete_host", "active").toBool());
    mw_.set_current_page(Page::net_worth);
    EXPECT_TRUE(read("net_worth_delete_host", "active").toBool());
    mw_.set_current_page(Page::settings);
    EXPECT_FALSE(read("net_worth_delete_host", "active").toBool());
}

// Keys the user presses reach the item that has the window's focus.
void press(QQuickWindow& window, int key, const QString& text) {
    // The events are sent to the window, which passes them to the item with the focus. `sendEvent`
    // returns once the event has been handled, so events on the stack are enough and the effect
    // can be checked without running a loop.
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&window, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&window, &up);
}

TEST_F(MainWindowViewTest, BlockingOverlayCoversTheWindowAndAnswersItsKeys) {
    fill_accounts(mw_);
    int dismissed = 0;
    mw_.on_dismiss_blocking_message([&dismissed] { ++dismissed; });
    ASSERT_TRUE(view_->show().has_value());
    // The restore flag alone brings the overlay up here, with the progress text and no close
    // button. The keyboard must move into the overlay, or keys would still reach the page behind
    // it.
    mw_.set_backup_progress_text(QStringLiteral("Préparation de la restauration…"));
    mw_.set_restore_in_progress(true);
    settle();
    QQuickItem* const overlay = item<QQuickItem>("blocking_overlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->width(), view_->window().width());
    EXPECT_EQ(overlay->height(), view_->window().height());
    EXPECT_EQ(read("overlay_message", "text").toString(), QStringLiteral("Préparation de la restauration…"));
    EXPECT_FALSE(read("BlockingOverlayCloseButton", "active").toBool());
    EXPECT_TRUE(view_->window().activeFocusItem() != nullptr &&
                view_->window().activeFocusItem()->objectName() == QStringLiteral("overlay_focus_scope"));

    // Opaque over the side bar, in both kinds of theme; the text in the body colour.
    for (const int theme : {0, 4}) {
        // Theme 0 is light and theme 4 is dark. The colours are compared with those of the theme
        // in force, so the same checks serve both.
        mw_.set_theme_index(theme);
        settle();
        const QImage picture = view_->grab();
        int covered = 0;
        // Looks at the side bar's full width over the top 150 rows, 33,000 pixels, and counts the
        // matches, so a failure gives one number and not a message for each pixel.
        for (int y = 0; y < 150; ++y) {
            for (int x = 0; x < 220; ++x)
                covered += testing::near_colour(picture.pixelColor(x, y), view_->theme().surface());
        }
        EXPECT_EQ(covered, 220 * 150) << "the side bar's logo and entries are hidden, theme " << theme;
        EXPECT_EQ(read("overlay_message", "color").value<QColor>(), view_->theme().text()) << theme;
        save_screenshot(QStringLiteral("blocking_overlay_progress_%1").arg(theme));
    }
    press(view_->window(), Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(dismissed, 0) << "nothing to dismiss while a restore is prepared";

    // The restore is still in progress, so this also shows which text wins: an error message
    // replaces the progress text, takes the error colour and brings the close button.
    mw_.set_blocking_message(QStringLiteral("Le fichier est introuvable."));
    settle();
    EXPECT_EQ(read("overlay_message", "text").toString(), QStringLiteral("Le fichier est introuvable."));
    EXPECT_EQ(read("overlay_message", "color").value<QColor>(), view_->theme().error());
    EXPECT_TRUE(read("BlockingOverlayCloseButton", "active").toBool());
    // The handler only counts and does not empty the message, so the overlay is still there for
    // the second press and both must be heard.
    press(view_->window(), Qt::Key_Escape, QStringLiteral("\x1b"));
    press(view_->window(), Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(dismissed, 2) << "once per press";
    EXPECT_NE(item<QQuickItem>("blocking_overlay"), nullptr) << "the overlay stays until the message is emptied";

    // Back to the progress without a new overlay, then gone with the restore.
    mw_.set_blocking_message(QString());
    settle();
    EXPECT_EQ(item<QQuickItem>("blocking_overlay"), overlay);
    EXPECT_FALSE(read("BlockingOverlayCloseButton", "active").toBool());
    mw_.set_restore_in_progress(false);
    testing::settle();
    EXPECT_EQ(item<QQuickItem>("blocking_overlay"), nullptr);
}

// The vertical bar of the side bar's accounts list.
QQuickItem* accounts_scroll_bar(QQuickItem& list) {
    // Searches the list's children at any depth for a bar by class name, which needs no private Qt
    // header, and skips a horizontal one. Gives null when the list has no vertical bar.
    for (QQuickItem* const child : list.findChildren<QQuickItem*>()) {
        if (child->inherits("QQuickScrollBar") && child->property("orientation").toInt() == Qt::Vertical) {
            return child;
        }
    }
    return nullptr;
}

TEST_F(MainWindowViewTest, TheAccountsScrollBarShowsWhileRowsAreHidden) {
    mw_.set_window_preferred_width(1280);
    mw_.set_window_preferred_height(800);
    mw_.set_accounts(std::vector<AccountData>{account("a1", "Compte courant", "2 481,07", "EUR", 1, 0),
                                              account("a2", "Livret A", "12 500,00", "EUR", 1, 1)});
    ASSERT_TRUE(view_->show().has_value());
    testing::settle();
    QQuickItem* const list = item<QQuickItem>("accounts_list");
    ASSERT_NE(list, nullptr);
    QQuickItem* bar = accounts_scroll_bar(*list);
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->property("policy").toInt(), Qt::ScrollBarAlwaysOn)
        << "two rows fit: no bar forced; content " << list->property("contentHeight").toDouble() << " in "
        << list->height() << ", window " << view_->window().height();

    std::vector<AccountData> many;
    // The rows are alike, ids included, since only their number matters to the height of the list.
    for (int i = 0; i < 7; ++i) many.push_back(account("a", "Compte", "10,00", "EUR", 1, 0));
    mw_.set_accounts(std::move(many));
    testing::settle();
    bar = accounts_scroll_bar(*list);
    ASSERT_NE(bar, nullptr);
    // Checks the ground of the case first: if seven rows fitted, the bar's policy would prove
    // nothing.
    EXPECT_GT(list->property("contentHeight").toDouble(), list->height()) << "seven rows do not fit at 800 px";
    EXPECT_EQ(bar->property("policy").toInt(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(bar->isVisible());
    // A scroll bar can be marked visible and still be faded out, so the opacity is checked as
    // well.
    EXPECT_GT(bar->opacity(), 0.0);
}

// On the test platform's one screen, narrower than the main window's minimum: once the loop
// runs, the shown window is kept whole on the screen when its stored position lies there
// (moved in, as large as the screen and no larger), centred otherwise, and its size
// properties follow the screen's scale.
TEST_F(MainWindowViewTest, ThePlacementRunsOnceShownAndUsesTheScreenItIsOn) {
    // The window is first sized without a stored geometry, and shown, because the placement
    // depends on the screen and the frame margins the window then has.
    QQuickWindow& window = view_->window();
    const double scale = window.devicePixelRatio();
    desktop_window::apply_initial_window_size(mw_, std::nullopt, scale);
    ASSERT_TRUE(view_->show().has_value());
    const QRect room = window.screen()->availableGeometry();
    ASSERT_LT(room.width() * scale, 1280) << "the case needs a screen narrower than the window";
    // Stored positions are in device pixels while Qt reports the window's position in scaled
    // units. The stored (40, 30) is multiplied by the scale here, and 30 is expected back further
    // down.
    const std::optional<WindowGeometry> on_screen =
        WindowGeometry{std::pair{static_cast<int>(40 * scale), static_cast<int>(30 * scale)}, 1280, 720, false};
    // The placement only schedules its work, so the position is read before and after the call to
    // show that nothing moves until events are run.
    const QPoint before = window.framePosition();
    desktop_window::place_main_window(window, mw_, on_screen);
    EXPECT_EQ(window.framePosition(), before) << "nothing happens before the loop runs";
    testing::settle();
    // As wide as the screen, frame included, so at its left edge; its stored height fits.
    EXPECT_EQ(window.framePosition(), QPoint(room.x(), 30));
    EXPECT_TRUE(room.contains(window.frameGeometry())) << "the whole window is on the screen";
    const QMargins frame = window.frameMargins();
    // The minimum width is 1280 device pixels or what the screen leaves inside the frame,
    // whichever is smaller, converted back to scaled units. For a room 800 wide, no frame and a
    // scale of 1, that is min(1280, 800) = 800.
    EXPECT_DOUBLE_EQ(mw_.get_window_min_width(),
                     std::min(1280.0, std::round((room.width() - frame.left() - frame.right()) * scale)) / scale);
    EXPECT_DOUBLE_EQ(mw_.get_window_min_height(), 720 / scale);

    // A million pixels away lies on no screen, so the stored position cannot be used and the
    // window has to be centred.
    const std::optional<WindowGeometry> off_screen = WindowGeometry{std::pair{1000000, 1000000}, 1280, 720, false};
    desktop_window::place_main_window(window, mw_, off_screen);
    testing::settle();
    // Each placement lowered the minimum size to the screen, which the test platform, without
    // a window manager to pass it to, reports.
    captured_warnings.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    const QRect screen = window.screen()->geometry();
    // The centre is worked out from the preferred size the placement left in the window object,
    // not from the stored 1280 by 720.
    const double width = mw_.get_window_preferred_width();
    const double height = mw_.get_window_preferred_height();
    EXPECT_LE(width * scale, screen.width() * scale);
    // Half of the free space goes on each side: a width of 700 on a screen of 800 starts 50 in. A
    // window larger than the screen would give a negative margin, which is held at 0 so that its
    // top left corner stays on the screen.
    EXPECT_EQ(window.framePosition(),
              QPoint(screen.x() + static_cast<int>(std::lround(std::max(0.0, (screen.width() - width) / 2))),
                     screen.y() + static_cast<int>(std::lround(std::max(0.0, (screen.height() - height) / 2)))));
}

TEST_F(MainWindowViewTest, GlobalsBelongToTheWindow) {
    EXPECT_EQ(view_->window().title(), QStringLiteral("Quillmoor"));
    // The palette is found through the view's QML engine, so each window has its own instance, and
    // changing the theme index must reach it directly.
    StylePalette& palette = *WindowGlobals::of(&view_->engine())->style_palette();
    EXPECT_EQ(palette.color_scheme(), StylePalette::Light);
    mw_.set_theme_index(4);
    EXPECT_EQ(palette.color_scheme(), StylePalette::Dark);
    EXPECT_EQ(palette.alternate_background().name(), QStringLiteral("#2c2c2c"));
    // The toolkit's own widgets draw with the window's palette, which follows the scheme.
    auto* window_palette = view_->window().property("palette").value<QObject*>();
    // Compared with the style palette's `base` in the dark scheme, which shows that the toolkit's
    // controls and the window's own items take their colour from the same source.
    ASSERT_NE(window_palette, nullptr);
    EXPECT_EQ(window_palette->property("base").value<QColor>(), palette.base());
    EXPECT_EQ(palette.base().name(), QStringLiteral("#2b2b2b"));
    mw_.set_theme_index(0);
    EXPECT_EQ(palette.color_scheme(), StylePalette::Light);

    view_->set_locale_index(4);
    EXPECT_EQ(view_->regional_settings().locale_index(), 4);

    // The second window object is declared before its view, so it outlives it. The first window
    // changes its theme while both exist and already has locale 4, yet the second must still
    // report 0 for both.
    MainWindow other_mw;
    auto other = MainWindowView::create(other_mw);
    ASSERT_TRUE(other.has_value());
    mw_.set_theme_index(4);
    EXPECT_EQ((*other)->theme().theme_index(), 0) << "two windows never share a theme";
    EXPECT_EQ((*other)->regional_settings().locale_index(), 0);
}

// A folder and a file, the rows every chooser test lists.
std::vector<FileEntryData> folder_and_file(const QString& file_name) {
    // The folder comes first and the file second. The chooser tests rely on this order: row 0 is
    // the folder and row 1 the file.
    FileEntryData folder;
    folder.name = QStringLiteral("Archives");
    folder.path = QStringLiteral("/home/u/Archives");
    folder.is_folder = true;
    FileEntryData file;
    file.name = file_name;
    file.path = QStringLiteral("/home/u/") + file_name;
    file.kind = 3;
    return {folder, file};
}

// The listing's row at `index`, through which the user clicks or activates an entry.
QQuickItem* listing_row(QQuickItem& dialog, int index) {
    // Gives null when the dialog has no listing and also when the row has not been created,
    // because a list view makes its delegates as it is laid out. Run events after setting the
    // entries and before asking for a row.
    auto* listing = dialog.findChild<QQuickItem*>(QStringLiteral("listing"));
    QQuickItem* row = nullptr;
    if (listing != nullptr) {
        QMetaObject::invokeMethod(listing, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
    }
    return row;
}

// Activates a row by its accessible press action, which the chooser tests keep apart from invoking
// `click`: activating asks to open or choose the entry, while a click in a saving chooser fills in
// the file name. The callers turn accessibility on around it.
void activate(QQuickItem* row) {
    ASSERT_NE(row, nullptr);
    QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(row);
    ASSERT_NE(entry, nullptr);
    entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Handlers that write a navigation or an entry activation into `calls`.
auto browse_recorder(std::vector<std::string>& calls) {
    // The returned handler refers to `calls`, so the list must outlive its use. The path is
    // written even when empty, which leaves a trailing space: kind 3 without a path is noted as
    // "browse 3 ".
    return [&calls](int kind, const QString& path) {
        calls.push_back("browse " + std::to_string(kind) + " " + path.toStdString());
    };
}

auto choose_recorder(std::vector<std::string>& calls) {
    // The flag is written out as a word, so an expected call shows whether the row was passed on
    // as a folder or as a file.
    return [&calls](const QString& path, bool is_folder) {
        calls.push_back("choose " + path.toStdString() + (is_folder ? " folder" : " file"));
    };
}

void press_escape(QQuickWindow& window) { press(window, Qt::Key_Escape, QString()); }

TEST_F(MainWindowViewTest, CsvChooserShowsTheImportFolderAndClosesItself) {
    std::vector<std::string> calls;
    mw_.on_csv_browse_parent(browse_recorder(calls));
    mw_.on_csv_choose_file(choose_recorder(calls));
    // The closing handlers of the other two choosers are recorded as well, so that the empty list
    // after Escape also shows that none of them was called by mistake.
    mw_.on_close_backup_dialog([&] { calls.push_back("backup closed"); });
    mw_.on_close_transactions_export([&] { calls.push_back("export closed"); });
    ASSERT_TRUE(view_->show().has_value());
    mw_.set_import_entries(folder_and_file(QStringLiteral("releve.csv")));
    mw_.set_import_places(std::vector<PlaceData>{{QStringLiteral("Accueil"), QStringLiteral("/home/u"), false}});
    mw_.set_import_path_parts(std::vector<PathSegmentData>{{QStringLiteral("u"), QStringLiteral("/home/u")}});
    mw_.set_csv_chooser_folder_path(QStringLiteral("/home/u"));
    // The folder's content is already set, yet the dialog must not exist: it is made by the flag
    // alone.
    EXPECT_EQ(item("csv_chooser"), nullptr);
    mw_.set_csv_chooser_open(true);
    settle();
    // A folder that does not list, said on the chooser's own line (the import form's line is
    // the form's, and never shows here).
    mw_.set_import_status_text(QStringLiteral("Le fichier est vide."));
    mw_.set_csv_chooser_status_text(QStringLiteral("Permission denied"));
    settle();
    auto* const dialog = item<QQuickItem>("csv_chooser");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->width(), view_->window().width());
    EXPECT_EQ(dialog->height(), view_->window().height());
    EXPECT_EQ(dialog->property("title").toString(), QStringLiteral("Choisir un fichier CSV local"));
    EXPECT_FALSE(dialog->property("save_mode").toBool());
    EXPECT_EQ(dialog->property("extension_hint").toString(), QStringLiteral(".csv"));
    EXPECT_EQ(dialog->property("entries_count").toInt(), 2);
    EXPECT_EQ(dialog->property("places_count").toInt(), 1);
    EXPECT_EQ(dialog->property("current_folder").toString(), QStringLiteral("/home/u"));
    EXPECT_EQ(dialog->property("status_text").toString(), QStringLiteral("Permission denied"))
        << "a text the translation does not know is shown as it is";
    // Every line the import shows here refuses: it reads in the danger colour, as on the page.
    EXPECT_EQ(read("status_message", "color").value<QColor>(), view_->theme().error());
    QQuickItem* const file_row = listing_row(*dialog, 1);
    ASSERT_NE(file_row, nullptr);
    EXPECT_EQ(file_row->property("name").toString(), QStringLiteral("releve.csv"));

    QAccessible::setActive(true);
    // Here a folder goes to the same handler as a file, marked by the flag, and the controller
    // decides what to do. The export chooser differs: there an activated folder arrives as a
    // browse request.
    activate(file_row);
    activate(listing_row(*dialog, 0));
    QAccessible::setActive(false);
    QMetaObject::invokeMethod(dialog, "navigate", Q_ARG(int, 3), Q_ARG(QString, QString()));
    EXPECT_EQ(calls, (std::vector<std::string>{"choose /home/u/releve.csv file", "choose /home/u/Archives folder",
                                               "browse 3 "}));

    // Escape closes the chooser by its own flag; no controller hears of it.
    calls.clear();
    // The notes were cleared just above, so the comparison shows that this closing goes through
    // the window's flag only, after which the dialog is destroyed.
    press_escape(view_->window());
    settle();
    EXPECT_FALSE(mw_.get_csv_chooser_open());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(item("csv_chooser"), nullptr);
}

TEST_F(MainWindowViewTest, BackupChooserFollowsItsModeAndIgnoresCancelWhileBusy) {
    std::vector<std::string> calls;
    mw_.on_backup_browse_parent(browse_recorder(calls));
    mw_.on_backup_choose_file(choose_recorder(calls));
    mw_.on_create_backup([&](const QString& name) { calls.push_back("create " + name.toStdString()); });
    mw_.on_close_backup_dialog([&] { calls.push_back("closed"); });
    ASSERT_TRUE(view_->show().has_value());
    mw_.set_backup_entries(folder_and_file(QStringLiteral("ancienne.qmbackup")));
    mw_.set_backup_folder_path(QStringLiteral("/home/u"));
    mw_.set_backup_chooser_mode(true);
    mw_.set_backup_file_name(QStringLiteral("quillmoor-2026.qmbackup"));
    mw_.set_backup_dialog_open(true);
    settle();
    QQuickItem* const dialog = item<QQuickItem>("backup_chooser");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("title").toString(), QStringLiteral("Créer une sauvegarde"));
    EXPECT_TRUE(dialog->property("save_mode").toBool());
    EXPECT_EQ(dialog->property("file_name_placeholder").toString(), QStringLiteral("quillmoor.qmbackup"));
    // A new backup is written only as .qmbackup: the foot lists what the mode takes.
    EXPECT_EQ(dialog->property("extension_hint").toString(), QStringLiteral(".qmbackup"));
    EXPECT_EQ(dialog->property("entries_count").toInt(), 2);
    EXPECT_EQ(read("file_name_input", "text").toString(), QStringLiteral("quillmoor-2026.qmbackup"));

    // A click on a file in create mode names the backup after it, in the window too.
    QQuickItem* const file_row = listing_row(*dialog, 1);
    ASSERT_NE(file_row, nullptr);
    // A click only fills the name in and starts nothing. That the new name is the one used shows
    // in the confirmation below, noted as `create ancienne.qmbackup` and not with the name set at
    // the start.
    QMetaObject::invokeMethod(file_row, "click");
    EXPECT_EQ(mw_.get_backup_file_name(), QStringLiteral("ancienne.qmbackup"));
    QMetaObject::invokeMethod(item("confirm_action"), "clicked");
    QMetaObject::invokeMethod(dialog, "navigate", Q_ARG(int, 0), Q_ARG(QString, QStringLiteral("/home")));

    // The mode switches in place: the same dialog becomes an open dialog.
    mw_.set_backup_chooser_mode(false);
    settle();
    EXPECT_EQ(item<QQuickItem>("backup_chooser"), dialog);
    EXPECT_EQ(dialog->property("title").toString(), QStringLiteral("Choisir une sauvegarde"));
    // A restore also reads an automatic backup's .sqlite.
    EXPECT_EQ(dialog->property("extension_hint").toString(), QStringLiteral(".qmbackup / .sqlite"));
    EXPECT_FALSE(dialog->property("save_mode").toBool());
    QAccessible::setActive(true);
    // Activated once the mode has changed, the same file is now passed on as the backup chosen,
    // with its full path and without a name being typed.
    activate(listing_row(*dialog, 1));
    QAccessible::setActive(false);

    // The first Escape falls while the chooser is busy and must be lost. Only the second, after
    // the flag is cleared, is heard, so the list below ends with a single "closed".
    mw_.set_backup_busy(true);
    settle();
    EXPECT_TRUE(dialog->property("busy").toBool());
    press_escape(view_->window());
    mw_.set_backup_busy(false);
    settle();
    press_escape(view_->window());
    EXPECT_EQ(calls, (std::vector<std::string>{"create ancienne.qmbackup", "browse 0 /home",
                                               "choose /home/u/ancienne.qmbackup file", "closed"}));
    // The handler here only makes a note, so the flag stays set and the dialog remains for the
    // checks that follow.
    EXPECT_TRUE(mw_.get_backup_dialog_open()) << "the controller closes it";
    // Every line the backups put in the chooser refuses: the danger colour.
    mw_.set_backup_status_text(QStringLiteral("Nom de fichier invalide."));
    settle();
    EXPECT_EQ(read("status_message", "color").value<QColor>(), view_->theme().error());

    ASSERT_TRUE(select_ui_language(QStringLiteral("pt")));
    // The language and the mode change together while the dialog is open; its title must follow
    // both without the dialog being made again.
    mw_.set_backup_chooser_mode(true);
    settle();
    EXPECT_EQ(dialog->property("title").toString(), QStringLiteral("Criar uma cópia de segurança"));
}

TEST_F(MainWindowViewTest, ExportChooserTakesItsNameFromTheFieldOnly) {
    std::vector<std::string> calls;
    mw_.on_export_browse_parent(browse_recorder(calls));
    // The brackets make an empty name visible in the notes: confirming an empty field is expected
    // as "export []".
    mw_.on_export_transactions([&](const QString& name) { calls.push_back("export [" + name.toStdString() + "]"); });
    mw_.on_close_transactions_export([&] { calls.push_back("closed"); });
    ASSERT_TRUE(view_->show().has_value());
    mw_.set_export_entries(folder_and_file(QStringLiteral("old.csv")));
    mw_.set_export_folder_path(QStringLiteral("/home/u"));
    mw_.set_export_dialog_open(true);
    settle();
    QQuickItem* const dialog = item<QQuickItem>("export_chooser");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("title").toString(), QStringLiteral("Exporter les transactions"));
    EXPECT_TRUE(dialog->property("save_mode").toBool());
    EXPECT_EQ(dialog->property("confirm_label").toString(), QStringLiteral("Exporter"));
    EXPECT_EQ(read("file_name_input", "placeholderText").toString(), QStringLiteral("quillmoor-transactions.csv"));
    EXPECT_EQ(dialog->property("entries_count").toInt(), 2);

    // An empty name is still passed on: the controller refuses it.
    QMetaObject::invokeMethod(item("confirm_action"), "clicked");
    QAccessible::setActive(true);
    // Activating the file adds nothing to the notes, while the folder adds "browse 0" with its
    // path. No export may start from a row, so the only exports noted are the two made with the
    // confirm button.
    activate(listing_row(*dialog, 1));
    activate(listing_row(*dialog, 0));
    QAccessible::setActive(false);
    // A click puts the file's name into the field, and the confirmation after it exports under
    // that name. The name reaches the handler through the field, as a typed one would.
    QMetaObject::invokeMethod(listing_row(*dialog, 1), "click");
    EXPECT_EQ(mw_.get_export_file_name(), QStringLiteral("old.csv"));
    QMetaObject::invokeMethod(item("confirm_action"), "clicked");
    mw_.set_export_status_text(QStringLiteral("Nom de fichier invalide."));
    settle();
    EXPECT_EQ(dialog->property("status_text").toString(), QStringLiteral("Nom de fichier invalide."));
    EXPECT_EQ(read("status_message", "color").value<QColor>(), view_->theme().error()) << "a refusal's colour";
    // Cancelling only calls the handler, which makes a note here and leaves the flag set. The
    // dialog is therefore still open for the change of language below, where its title and button
    // must follow.
    QMetaObject::invokeMethod(item("cancel_button"), "clicked");
    EXPECT_EQ(calls,
              (std::vector<std::string>{"export []", "browse 0 /home/u/Archives", "export [old.csv]", "closed"}));

    ASSERT_TRUE(select_ui_language(QStringLiteral("en")));
    settle();
    EXPECT_EQ(dialog->property("title").toString(), QStringLiteral("Export transactions"));
    EXPECT_EQ(dialog->property("confirm_label").toString(), QStringLiteral("Export"));
}

}  // namespace
}  // namespace quillmoor::app
