/*
 * Tests the start-up and unlock windows on two levels. The interface objects StartupWindow and
 * UnlockWindow are first tried alone, as holders of properties and handlers; then real QML windows
 * are built over them on the offscreen platform. There a test changes the object, lets the scene
 * settle and reads items by their object names, or goes the other way with keys and clicked
 * signals and watches which handler ran. Both window fixtures share a base that watches for Qt
 * warnings, closes the window and puts the language back to French.
 */
#include <gtest/gtest.h>

#include <QtCore/qcoreapplication.h>
#include <QtCore/qmetaobject.h>
#include <QtGui/qaccessible.h>
#include <QtGui/qevent.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "desktop_window.hpp"
#include "startup/startup_window_view.hpp"
#include "startup_status_texts.hpp"
#include "startup_window.hpp"
#include "theme.hpp"
#include "ui_language.hpp"
#include "unlock_window.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

using testing::area_has_colour;
using testing::near_colour;
using testing::scene_rect;
using testing::settle;

// ---- the interface objects, without a window -------------------------------------------

TEST(StartupWindowObject, StartsWithTheDocumentedValues) {
    StartupWindow sw;
    EXPECT_EQ(sw.get_choice_kind(), -1);
    EXPECT_EQ(sw.get_entered_file_name(), QStringLiteral("quillmoor.sqlite"));
    EXPECT_FALSE(sw.get_chooser_open());
    EXPECT_FALSE(sw.get_can_return());
    ASSERT_NE(sw.get_entries(), nullptr);
    EXPECT_EQ(sw.get_entries()->count(), 0);
    // The meta-object's address identifies the row type, so a model without a single row already
    // knows what its rows are.
    EXPECT_EQ(sw.get_entries()->record_type(), &FileEntryData::staticMetaObject);
    EXPECT_EQ(sw.get_places()->record_type(), &PlaceData::staticMetaObject);
    EXPECT_EQ(sw.get_path_segments()->record_type(), &PathSegmentData::staticMetaObject);
}

TEST(StartupWindowObject, PropertiesNotifyOnlyRealChangesAndModelsAreReplaced) {
    StartupWindow sw;
    int changes = 0;
    QObject::connect(&sw, &StartupWindow::status_message_changed, [&] { ++changes; });
    sw.set_status_message(QStringLiteral("Choix invalide."));
    sw.set_status_message(QStringLiteral("Choix invalide."));
    // The second call sets an equal text and must stay silent; only the first one counts.
    EXPECT_EQ(changes, 1);

    int entry_changes = 0;
    QObject::connect(&sw, &StartupWindow::entries_changed, [&] { ++entry_changes; });
    FileEntryData folder;
    folder.name = QStringLiteral("Documents");
    folder.path = QStringLiteral("/home/u/Documents");
    folder.is_folder = true;
    sw.set_entries(std::vector<FileEntryData>{folder});
    // Handing over a vector of rows is one change of the property, whatever the number of rows.
    EXPECT_EQ(entry_changes, 1);
    EXPECT_EQ(sw.get_entries()->row<FileEntryData>(0), folder);
    // No model stands for no rows, never for a missing model.
    sw.set_entries(static_cast<RecordListModel*>(nullptr));
    ASSERT_NE(sw.get_entries(), nullptr);
    EXPECT_EQ(sw.get_entries()->count(), 0);
}

TEST(StartupWindowObject, CallbacksRunTheInstalledHandlerWithTheirArguments) {
    StartupWindow sw;
    sw.begin_choice(1);  // no handler: nothing happens
    std::vector<std::string> calls;
    sw.on_begin_choice([&](int kind) { calls.push_back("begin " + std::to_string(kind)); });
    sw.on_choose_file([&](const QString& path, bool is_folder) {
        calls.push_back("choose " + path.toStdString() + (is_folder ? " folder" : " file"));
    });
    sw.on_browse_parent([&](int index, const QString& path) {
        calls.push_back("parent " + std::to_string(index) + " " + path.toStdString());
    });
    sw.on_quit([&] { calls.push_back("quit"); });
    sw.begin_choice(2);
    sw.choose_file(QStringLiteral("/d/a.sqlite"), false);
    // A null QString turns into an empty std::string, which is why the expected entry "parent 3 "
    // ends in a space.
    sw.browse_parent(3, QString());
    sw.quit();
    // A new handler replaces the old one.
    sw.on_begin_choice([&](int kind) { calls.push_back("again " + std::to_string(kind)); });
    sw.begin_choice(0);
    // The sequence starts with "begin 2": the begin_choice(1) made before a handler was installed
    // was dropped, not kept for later.
    EXPECT_EQ(calls, (std::vector<std::string>{"begin 2", "choose /d/a.sqlite file", "parent 3 ", "quit", "again 0"}));
}

TEST(StartupWindowObject, ANestedCallOfTheSameCallbackFindsNoHandler) {
    StartupWindow sw;
    int runs = 0;
    // While a handler runs, its place is empty: select_language(0) runs it once, and the inner
    // call with 1 finds nothing to run, so runs is 1. Afterwards the handler is back, and the
    // second outer call brings runs to 2. Without this the handler would call itself without end.
    sw.on_select_language([&](int index) {
        ++runs;
        sw.select_language(index + 1);
    });
    sw.select_language(0);
    EXPECT_EQ(runs, 1);
    sw.select_language(0);
    EXPECT_EQ(runs, 2);
}

TEST(StartupStatusTexts, KnownMessagesAreTranslatedAndOthersShowTheGenericText) {
    struct Case {
        const char* message;
        int language;
        const char* shown;
    };
    // The language is a slot number: 0 French, 1 German, 2 English, 3 Spanish and 5 Portuguese,
    // while 4 and 9 fall back to French. The window's own choice list counts differently, with
    // Español at position 2, so the two numbers must not be mixed.
    const Case cases[] = {
        {"", 2, ""},
        {"Vérification du fichier…", 2, "Checking the file…"},
        {"Vérification du fichier…", 1, "Datei wird geprüft…"},
        {"Vérification du fichier…", 0, "Vérification du fichier…"},
        {"Vérification du fichier…", 4, "Vérification du fichier…"},
        {"Vérification du fichier…", 9, "Vérification du fichier…"},
        {"Impossible d’ouvrir ce dossier.", 3, "No se puede abrir esta carpeta."},
        {"Impossible de mémoriser la langue.", 5, "Não é possível guardar a língua escolhida."},
        {"Ce fichier n’est pas une base Quillmoor valide.", 2, "This file is not a valid Quillmoor database."},
        {"Ce fichier de données est en lecture seule : Quillmoor ne peut pas y écrire.", 2,
         "This data file is read-only: Quillmoor cannot write to it."},
        // A file another instance holds is in use, not broken.
        {"Ce fichier de données est déjà utilisé par une autre instance de Quillmoor.", 1,
         "Diese Datendatei wird bereits von einer anderen Quillmoor-Instanz verwendet."},
        {"Ce fichier de données est déjà utilisé par une autre instance de Quillmoor.", 3,
         "Otra instancia de Quillmoor ya está utilizando este archivo de datos."},
        // Three full stops instead of the ellipsis, an ASCII apostrophe, a trailing space,
        // the generic text itself and another layer's message are all unknown.
        {"Vérification du fichier...", 2, "Cannot open this file."},
        {"Impossible d'ouvrir ce dossier.", 2, "Cannot open this file."},
        {"Choix invalide. ", 1, "Diese Datei kann nicht geöffnet werden."},
        {"Impossible d’ouvrir ce fichier.", 0, "Impossible d’ouvrir ce fichier."},
        {"Impossible d'initialiser les utilisateurs et catégories.", 5, "Não é possível abrir este ficheiro."},
        {"database is locked", 3, "No se puede abrir este archivo."},
    };
    for (const Case& c : cases) {
        // The lookup is tried twice, through the plain function on string views and through the
        // QString wrapper QML-side code deals in, and both must give the same words.
        EXPECT_EQ(startup_status_text(c.message, ui_language_slot(c.language)), std::string_view(c.shown))
            << c.message << " / " << c.language;
        EXPECT_EQ(StartupWindow::status_text(QString::fromUtf8(c.message), c.language), QString::fromUtf8(c.shown));
    }
}

// A message that names a data file shows the name it was given in every language; a text
// that only looks like one is unknown.
TEST(StartupStatusTexts, AMessageNamingAFileKeepsItsNameInEveryLanguage) {
    // The message is put together in French with the name inside, so the translation has to find
    // the name in the finished text and set it into the other language's sentence.
    const std::string damaged = with_file_name(damaged_file_with_backup_text, "Mes comptes 2026.sqlite");
    const std::string bare = with_file_name(damaged_file_text, "a.db");
    struct Case {
        std::string message;
        int language;
        const char* shown;
    };
    // The long French text quotes a second thing after the file name, the « Importer une
    // sauvegarde » action, so the name cannot be taken as everything up to the last closing
    // quotation mark.
    const Case cases[] = {
        {damaged, 0,
         "Le fichier de données « Mes comptes 2026.sqlite » est endommagé : Quillmoor ne peut pas "
         "l’ouvrir. Une sauvegarde automatique est conservée dans son dossier : « Importer une "
         "sauvegarde » la restaure dans un nouveau fichier."},
        {damaged, 2,
         "The data file “Mes comptes 2026.sqlite” is damaged: Quillmoor cannot open it. An automatic "
         "backup is kept in its folder: “Import a backup” restores it into a new file."},
        {damaged, 1,
         "Die Datendatei „Mes comptes 2026.sqlite“ ist beschädigt: Quillmoor kann sie nicht öffnen. In "
         "ihrem Ordner liegt eine automatische Sicherung: „Sicherung importieren“ stellt sie in einer "
         "neuen Datei wieder her."},
        {bare, 3,
         "El archivo de datos «a.db» está dañado: Quillmoor no puede abrirlo. Restaure una copia de "
         "seguridad con «Importar una copia de seguridad»."},
        {bare, 5,
         "O ficheiro de dados «a.db» está danificado: o Quillmoor não o consegue abrir. Restaure uma cópia "
         "de segurança com «Importar uma cópia de segurança»."},
        // No name, or another ending, is no message of the window's.
        {with_file_name(damaged_file_text, ""), 2, "Cannot open this file."},
        {bare + " ", 2, "Cannot open this file."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartupWindow::status_text(QString::fromStdString(c.message), c.language), QString::fromUtf8(c.shown))
            << c.message << " / " << c.language;
    }
}

TEST(UnlockWindowObject, SubmitsOnlyATypedPasswordWhileNoCheckRuns) {
    struct Case {
        const char* password;
        bool checking;
        bool submitted;
    };
    // Two conditions are crossed: a password must be present and no check may be running. The last
    // row shows that presence means a length above zero, without any trimming.
    const Case cases[] = {
        {"", false, false},
        {"secret", true, false},
        {"secret", false, true},
        {"   ", false, true},  // spaces are a password like any other
    };
    for (const Case& c : cases) {
        // A new object per row, so neither a password nor the checking state carries over.
        UnlockWindow uw;
        std::vector<QString> handed;
        uw.on_unlock([&](const QString& password) { handed.push_back(password); });
        uw.set_password(QString::fromUtf8(c.password));
        uw.set_checking(c.checking);
        uw.submit_password();
        EXPECT_EQ(handed.size(), c.submitted ? 1U : 0U) << "'" << c.password << "'";
        if (c.submitted) {
            // The handler gets the password as typed; for the row of spaces this would fail if
            // they were trimmed on the way.
            EXPECT_EQ(handed.front(), QString::fromUtf8(c.password));
        }
    }
}

TEST(UnlockWindowObject, WipingThePasswordEmptiesIt) {
    UnlockWindow uw;
    int changes = 0;
    QObject::connect(&uw, &UnlockWindow::password_changed, [&] { ++changes; });
    uw.set_password(QStringLiteral("hunter2"));
    uw.wipe_password();
    EXPECT_TRUE(uw.get_password().isEmpty());
    // One change for the typing and one for the wipe. The wipe has to notify, or a field bound to
    // the property would go on showing the old text.
    EXPECT_EQ(changes, 2);
}

// ---- the windows on the offscreen platform ---------------------------------------------

class WindowTest : public ::testing::Test {
protected:
    // GTEST_SKIP returns from this function alone, so a derived SetUp must look at IsSkipped()
    // before it builds a window.
    void SetUp() override {
        if (!testing::ensure_gui_application()) {
            GTEST_SKIP() << "another test of this process made a core application; run this case on its own";
        }
        // Made before the window and released after it in TearDown, so warnings raised while a
        // window is built or taken down are covered as well.
        guard_ = std::make_unique<testing::WarningGuard>();
    }

    // The order matters: the window goes first, while the guard still watches, and the language is
    // reset once no window is left to translate again. The language outlives a test, and the
    // following ones expect French. After a skip there is no view and no guard, and resetting the
    // empty pointers does nothing.
    void TearDown() override {
        close_windows();
        select_ui_language(QStringLiteral("fr"));
        guard_.reset();
    }

    virtual void close_windows() = 0;

    // Gives null for a name that is not in the scene. Several tests rely on this to show that an
    // optional item does not exist, rather than being merely hidden.
    static QQuickItem* find(QQuickWindow& window, const char* name) {
        return window.findChild<QQuickItem*>(QLatin1String(name));
    }

    // Emits the signal directly, so it gets through even on a disabled button. Tests that care
    // whether a button can be pressed check isEnabled() on their own.
    static void click(QQuickItem* button) {
        ASSERT_NE(button, nullptr);
        QMetaObject::invokeMethod(button, "clicked");
    }

    // Sends one key press and release to the item that has the focus.
    static void press(QQuickWindow& window, int key, const QString& text = QString(),
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // A text field inserts the event's text, not the key code, so a caller that wants to type
        // a letter has to pass both.
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(&window, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(&window, &up);
    }

private:
    std::unique_ptr<testing::WarningGuard> guard_;
};

class StartupWindowViewTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The skip in the base SetUp does not stop this function; without the check it would build
        // a window with no GUI application.
        if (IsSkipped()) {
            return;
        }
        // Fills the object's size properties before the view is created from it.
        desktop_window::size_fixed_window(sw_);
        auto view = StartupWindowView::create(sw_);
        // Fatal, since the next line takes the value out of the result.
        ASSERT_TRUE(view.has_value()) << view.error().toStdString();
        view_ = std::move(*view);
        ASSERT_TRUE(view_->show().has_value());
        settle();
    }

    void close_windows() override { view_.reset(); }

    QQuickWindow& window() const { return view_->view().window(); }
    // The base's find() is hidden by this shorter overload, hence the qualified call.
    QQuickItem* find(const char* name) const { return WindowTest::find(window(), name); }
    QQuickItem* chooser() const { return find("startup_chooser"); }

    // Declared ahead of view_, which is built over it: members are destroyed in reverse order, so
    // the object outlives its view even without close_windows().
    StartupWindow sw_;
    std::unique_ptr<StartupWindowView> view_;
};

// On the test platform's screen the window opens 760 wide and as high as 640 or the
// screen's room allows, centred in that room; its size properties are those logical sizes,
// whatever the scale.
TEST_F(StartupWindowViewTest, ThePlacementSizesTheWindowForItsScreensRoomAndCentresIt) {
    const QRect room = window().screen()->availableGeometry();
    desktop_window::place_fixed(window(), sw_);
    settle();
    // The room is the screen's less the window's frame, and the frame is centred in it.
    const QMargins frame = window().frameMargins();
    // With no frame, a room 800 high gives a window of 640 placed (800 - 640) / 2 = 80 below the
    // room's top. A room 600 high gives a window of 600 at its very top, as max() keeps the offset
    // from going negative.
    const int inner_height = room.height() - frame.top() - frame.bottom();
    const int height = std::min(640, inner_height);
    EXPECT_EQ(window().size(), QSize(760, height));
    EXPECT_EQ(window().framePosition(), QPoint(room.x() + (room.width() - 760 - frame.left() - frame.right()) / 2,
                                               room.y() + std::max(0, inner_height - height) / 2));
    EXPECT_DOUBLE_EQ(sw_.get_preferred_width(), 760);
    EXPECT_DOUBLE_EQ(sw_.get_preferred_height(), height);
    EXPECT_DOUBLE_EQ(sw_.get_minimum_width(), 680);
    // The least height is capped by the same room as the preferred one, so it cannot exceed it:
    // 620 against 640 in a high room, and the same number for both below 620.
    EXPECT_DOUBLE_EQ(sw_.get_minimum_height(), std::min(620, inner_height));
}

TEST_F(StartupWindowViewTest, ShowsTheCopperCardWithTheCardLayout) {
    EXPECT_EQ(view_->view().theme().theme_index(), 3);
    EXPECT_EQ(window().title(), QStringLiteral("Quillmoor"));
    QQuickItem* card = find("card");
    ASSERT_NE(card, nullptr);
    // Centred in 760 x 640: (760 - 620) / 2 = 70 from the left and (640 - 600) / 2 = 20 from the
    // top.
    EXPECT_EQ(scene_rect(*card), QRect(70, 20, 620, 600));
    for (const char* name : {"title", "subtitle", "create_button", "create_description", "import_button"}) {
        QQuickItem* item = find(name);
        ASSERT_NE(item, nullptr) << name;
        // The card's 620 less its inner margin of 20 on either side.
        EXPECT_DOUBLE_EQ(item->width(), 580) << name;
        EXPECT_DOUBLE_EQ(item->x(), 0) << name;  // inside the column placed at x 20
    }
    EXPECT_DOUBLE_EQ(find("create_button")->height(), 40);
    // QRect::right() is the last column inside the rectangle, x + width - 1, hence the -1: the
    // choice ends at 669, flush with the 580 wide column.
    EXPECT_EQ(scene_rect(*find("language_choice")).right(), 70 + 20 + 580 - 1);
    EXPECT_DOUBLE_EQ(find("language_choice")->width(), 150);

    // A narrow, low window shrinks the card to the window less its margins.
    window().resize(600, 560);
    settle();
    // The margins are 18 at the sides and 12 above and below: 600 - 36 = 564 and 560 - 24 = 536.
    // The title keeps the inner margin of 20 on both sides, 564 - 40 = 524.
    EXPECT_EQ(scene_rect(*card), QRect(18, 12, 564, 536));
    EXPECT_DOUBLE_EQ(find("title")->width(), 524);
}

TEST_F(StartupWindowViewTest, ScreenshotShowsTheCopperColours) {
    sw_.set_status_message(QStringLiteral("Choix invalide."));
    settle();
    const QImage image = view_->view().grab();
    testing::save_screenshot(image, QStringLiteral("startup_window_copper"));
    // Window background, card inside, card border, status line in the error colour.
    EXPECT_TRUE(near_colour(image.pixelColor(5, 5), QColor(252, 248, 245)))
        << image.pixelColor(5, 5).name().toStdString();
    // The card covers x 70 to 689 and y 20 to 619, so this point is just inside its lower left
    // corner, clear of the texts.
    EXPECT_TRUE(near_colour(image.pixelColor(80, 610), QColor(255, 255, 255)));
    // Column 70 is the card's outermost one, where the border is drawn; the wider tolerance allows
    // for its blending with the colours on either side.
    EXPECT_TRUE(near_colour(image.pixelColor(70, 320), QColor(234, 222, 213), 10))
        << image.pixelColor(70, 320).name().toStdString();
    QQuickItem* status = find("status_line");
    ASSERT_NE(status, nullptr);
    // Letters cover few pixels and have softened edges, so the whole line is searched for the
    // colour instead of one point being read.
    EXPECT_TRUE(area_has_colour(image, scene_rect(*status), QColor(189, 65, 62)));
    // The primary button carries the Copper accent.
    EXPECT_TRUE(area_has_colour(image, scene_rect(*find("create_button")), QColor(197, 101, 45), 2));
}

TEST_F(StartupWindowViewTest, TheLanguageListHighlightsInTheThemesSelectionColour) {
    QQuickItem* choice = find("language_choice");
    ASSERT_NE(choice, nullptr);
    // The list is a separate object that the control hands out as a property, so it is opened and
    // closed on its own, not by pressing the control.
    auto* popup = choice->property("popup").value<QObject*>();
    ASSERT_NE(popup, nullptr);
    QMetaObject::invokeMethod(popup, "open");
    settle();
    ASSERT_TRUE(popup->property("visible").toBool());
    const QImage image = view_->view().grab();
    testing::save_screenshot(image, QStringLiteral("startup_window_language_list"));
    // The entry shown (French) is highlighted in Copper's selection fill, and the toolkit's
    // own blue appears nowhere.
    const QRect below = scene_rect(*choice).translated(0, scene_rect(*choice).height());
    // The area searched is the 60 pixels directly under the choice, where the list unfolds.
    EXPECT_TRUE(area_has_colour(image, QRect(below.x(), below.y(), below.width(), 60), QColor(0xFF, 0xF0, 0xE6), 2));
    EXPECT_FALSE(area_has_colour(image, image.rect(), QColor(0x30, 0x8C, 0xC6), 6));
    QMetaObject::invokeMethod(popup, "close");
    settle();
}

TEST_F(StartupWindowViewTest, TheChoiceButtonsAndTheLanguageChoiceRaiseTheirCallbacks) {
    std::vector<int> kinds;
    std::vector<int> languages;
    int quits = 0;
    sw_.on_begin_choice([&](int kind) { kinds.push_back(kind); });
    sw_.on_select_language([&](int index) { languages.push_back(index); });
    sw_.on_quit([&] { ++quits; });
    // Busy does not disable the choices: the start-up code ignores them then.
    sw_.set_busy(true);
    settle();
    click(find("create_button"));
    click(find("open_button"));
    click(find("import_button"));
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 2}));

    // Without this Qt may leave its accessibility side idle. The button is then pressed the way a
    // screen reader does it, by an action rather than a signal.
    QAccessible::setActive(true);
    QAccessibleInterface* open = QAccessible::queryAccessibleInterface(find("open_button"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(QAccessible::Name), QStringLiteral("Ouvrir une base existante"));
    open->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The last of the three clicks left a 2 at the end of the list, so a 1 there can come from
    // this action alone.
    EXPECT_EQ(kinds.back(), 1);

    QQuickItem* combo = find("language_choice");
    // "activated" is what a combo box emits when a user picks an entry. It must both raise the
    // callback and write the index back to the object.
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 4));
    EXPECT_EQ(languages, (std::vector<int>{4}));
    EXPECT_EQ(sw_.get_language_index(), 4);
    sw_.set_language_index(2);
    settle();
    // The other direction: an index set from C++ moves the choice, even though a pick has already
    // been made in it.
    EXPECT_EQ(combo->property("currentIndex").toInt(), 2);
    EXPECT_EQ(combo->property("currentText").toString(), QStringLiteral("Español"));

    // The button is absent from the scene, not just hidden, until returning is possible. Its click
    // raises quit, the same callback as for leaving.
    EXPECT_EQ(find("return_action"), nullptr);
    sw_.set_can_return(true);
    settle();
    click(find("return_action"));
    EXPECT_EQ(quits, 1);
}

TEST_F(StartupWindowViewTest, StatusLineComesAndGoesAboveTheReturnButton) {
    sw_.set_can_return(true);
    settle();
    EXPECT_EQ(find("status_line"), nullptr);
    sw_.set_status_message(QStringLiteral("Ce fichier existe déjà."));
    settle();
    QQuickItem* status = find("status_line");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->property("text").toString(), QStringLiteral("Ce fichier existe déjà."));
    const QRect description = scene_rect(*find("import_description"));
    const QRect line = scene_rect(*status);
    const QRect back = scene_rect(*find("return_action"));
    // The rectangles are in scene coordinates, so items with different parents can be compared:
    // the description, then the message, then the button, with no overlap.
    EXPECT_GT(line.top(), description.bottom());
    EXPECT_GT(back.top(), line.bottom());
    EXPECT_EQ(back.height(), 36);

    // Unknown messages never show raw; the language re-translates at once.
    sw_.set_status_message(QStringLiteral("SQLITE_CANTOPEN"));
    ASSERT_TRUE(select_ui_language(QStringLiteral("en")));
    settle();
    EXPECT_EQ(find("status_line")->property("text").toString(), QStringLiteral("Cannot open this file."));
    EXPECT_EQ(find("title")->property("text").toString(), QStringLiteral("Welcome!"));
    sw_.set_status_message(QString());
    settle();
    EXPECT_EQ(find("status_line"), nullptr);
}

// In a window lower than the card's column the card scrolls: a message that comes is
// brought into view, End, Home and the page keys move along the card, and Tab shows the
// control it reaches.
TEST_F(StartupWindowViewTest, ALowWindowsCardScrollsToItsMessageWithTheKeysAndToTheFocus) {
    sw_.set_can_return(true);
    // Far less than the 640 the card is laid out for, so the column cannot fit and the keys have
    // something to scroll.
    window().resize(760, 400);
    window().requestActivate();
    settle();
    QQuickItem* const scroller = find("card_scroll");
    ASSERT_NE(scroller, nullptr);
    const auto shown = [&](const char* name) {
        QQuickItem* const item = find(name);
        return item != nullptr && testing::wholly_in_view(*item);
    };
    // The lambda also answers false for an item that does not exist; the last line of the test
    // shows that the button is there and can be seen.
    EXPECT_FALSE(shown("return_action")) << "the column is taller than the card";
    // The keyboard is on the first action from the start: held by a control, it is never
    // handed elsewhere by the window's keeper (which moves a keyboard held by no control),
    // so the keys below reach the card from there however slow the machine.
    ASSERT_NE(window().activeFocusItem(), nullptr);
    EXPECT_TRUE(find("create_button")->isAncestorOf(window().activeFocusItem()))
        << testing::part_name(*window().activeFocusItem()).toStdString();
    sw_.set_status_message(QStringLiteral("Le fichier de données précédemment utilisé est introuvable."));
    settle();
    EXPECT_TRUE(shown("status_line")) << "a message is scrolled into view when it comes";
    // Told in another language a message of several lines takes other words and lines, and
    // stays in view: one more line at its foot would stand under the card's edge.
    ASSERT_TRUE(select_ui_language(QStringLiteral("en")));
    sw_.set_status_message(
        QString::fromStdString(with_file_name(damaged_file_with_backup_text, "Mes comptes 2026.sqlite")));
    settle();
    EXPECT_TRUE(shown("status_line")) << "a message of several lines in view";
    for (const char* language : {"de", "fr"}) {
        ASSERT_TRUE(select_ui_language(QString::fromLatin1(language)));
        settle();
        EXPECT_TRUE(shown("status_line")) << "the message in view in " << language;
    }

    // The steps form a walk, each starting where the one before ended: Home to the top, End to the
    // foot, Page Up from there, Home again, one page down and a short step up. Reordering the rows
    // would change what comes into view.
    const std::pair<int, const char*> keys[] = {
        {Qt::Key_Home, "create_button"},   {Qt::Key_End, "return_action"},      {Qt::Key_PageUp, "open_button"},
        {Qt::Key_Home, "language_choice"}, {Qt::Key_PageDown, "import_button"}, {Qt::Key_Up, "open_button"},
    };
    for (const auto& [key, name] : keys) {
        press(window(), key);
        settle();
        EXPECT_TRUE(shown(name)) << "key " << key << " shows " << name << " at "
                                 << scroller->property("contentY").toReal();
    }
    press(window(), Qt::Key_Home);
    settle();
    // The rows above ask for an item in view; here Home must reach the very start, not just a
    // place near it.
    EXPECT_DOUBLE_EQ(scroller->property("contentY").toReal(), 0.0);
    EXPECT_FALSE(shown("return_action"));
    // Tab through the controls: each button it reaches is in view.
    const auto focused_button = [&]() -> QQuickItem* {
        // The focus may be on an item within a button, so the search climbs the parents until one
        // has a clicked() signal. It gives null if none has, for instance while the keyboard is on
        // some other kind of control.
        for (QQuickItem* at = window().activeFocusItem(); at != nullptr; at = at->parentItem()) {
            if (at->metaObject()->indexOfSignal("clicked()") >= 0) return at;
        }
        return nullptr;
    };
    // The bound of six ends the loop if Tab never reaches the return button; the check after the
    // loop then reports it.
    for (int tab = 0; tab < 6 && focused_button() != find("return_action"); ++tab) {
        press(window(), Qt::Key_Tab);
        settle();
        if (QQuickItem* const button = focused_button()) {
            EXPECT_TRUE(testing::wholly_in_view(*button)) << testing::part_name(*button).toStdString();
        }
    }
    EXPECT_EQ(focused_button(), find("return_action"));
    EXPECT_TRUE(shown("return_action"));
}

TEST_F(StartupWindowViewTest, TheChooserFollowsTheChoiceKind) {
    struct Case {
        int kind;
        const char* title;
        const char* hint;
        bool save_mode;
        const char* confirm;
    };
    // The file name is asked for in kinds 0 and 3, which name a new file. Kind -1 shares the title
    // of kind 3 but not its save mode, so the title does not tell whether a name can be entered.
    const Case cases[] = {
        {-1, "Emplacement de la base restaurée", ".sqlite / .db", false, "Enregistrer"},
        {0, "Créer une base de données", ".sqlite / .db", true, "Créer"},
        {1, "Ouvrir une base existante", ".sqlite / .db", false, "Enregistrer"},
        {2, "Importer une sauvegarde", ".qmbackup / .sqlite", false, "Enregistrer"},
        {3, "Emplacement de la base restaurée", ".sqlite / .db", true, "Enregistrer"},
    };
    EXPECT_EQ(chooser(), nullptr);
    sw_.set_chooser_open(true);
    settle();
    // Kept for the whole loop, which is valid because the dialog must stay one and the same object
    // as the kind changes; the loop checks this by comparing pointers.
    QQuickItem* const dialog = chooser();
    ASSERT_NE(dialog, nullptr);
    EXPECT_DOUBLE_EQ(dialog->width(), 760);
    EXPECT_DOUBLE_EQ(dialog->height(), 640);
    for (const Case& c : cases) {
        sw_.set_choice_kind(c.kind);
        settle();
        // The same dialog, reconfigured in place.
        EXPECT_EQ(chooser(), dialog);
        EXPECT_EQ(dialog->property("title").toString(), QString::fromUtf8(c.title)) << c.kind;
        EXPECT_EQ(dialog->property("extension_hint").toString(), QString::fromUtf8(c.hint)) << c.kind;
        EXPECT_EQ(dialog->property("save_mode").toBool(), c.save_mode) << c.kind;
        EXPECT_EQ(dialog->property("confirm_label").toString(), QString::fromUtf8(c.confirm)) << c.kind;
        EXPECT_EQ(find("file_name_input") != nullptr, c.save_mode) << c.kind;
    }
    // The loop ended with kind 3, a save mode, so the placeholder is read while the name field is
    // shown.
    EXPECT_EQ(dialog->property("file_name_placeholder").toString(), QStringLiteral("quillmoor.sqlite"));
    sw_.set_chooser_open(false);
    settle();
    EXPECT_EQ(chooser(), nullptr);
}

TEST_F(StartupWindowViewTest, TheChooserPassesItsStateAndActionsThrough) {
    // One list for all four handlers, so their order is checked together with their arguments.
    std::vector<std::string> calls;
    sw_.on_chooser_closed([&] { calls.push_back("closed"); });
    sw_.on_browse_parent([&](int kind, const QString& path) {
        calls.push_back("browse " + std::to_string(kind) + " " + path.toStdString());
    });
    sw_.on_submit_file_name([&](const QString& name) { calls.push_back("submit " + name.toStdString()); });
    sw_.on_choose_file([&](const QString& path, bool is_folder) {
        calls.push_back("choose " + path.toStdString() + (is_folder ? " folder" : " file"));
    });

    sw_.set_choice_kind(0);
    sw_.set_folder_path(QStringLiteral("/home/u"));
    sw_.set_entered_file_name(QStringLiteral("menage.sqlite"));
    sw_.set_status_message(QStringLiteral("Utilisez l’extension .sqlite ou .db."));
    sw_.set_chooser_open(true);
    settle();
    QQuickItem* const dialog = chooser();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("current_folder").toString(), QStringLiteral("/home/u"));
    EXPECT_EQ(dialog->property("file_name").toString(), QStringLiteral("menage.sqlite"));
    EXPECT_EQ(dialog->property("status_text").toString(), QStringLiteral("Utilisez l’extension .sqlite ou .db."));
    // A refusal in the danger colour, as on the card; the line of a step under way is a notice.
    const auto status_colour = [&] { return find("status_message")->property("color").value<QColor>(); };
    EXPECT_EQ(status_colour(), view_->view().theme().error());
    sw_.set_busy(true);
    settle();
    EXPECT_EQ(status_colour(), view_->view().theme().status_notice());
    sw_.set_busy(false);
    settle();
    ASSERT_TRUE(select_ui_language(QStringLiteral("de")));
    settle();
    EXPECT_EQ(dialog->property("status_text").toString(), QStringLiteral("Verwenden Sie die Endung .sqlite oder .db."));

    // The file name is linked both ways.
    dialog->setProperty("file_name", QStringLiteral("neu.db"));
    EXPECT_EQ(sw_.get_entered_file_name(), QStringLiteral("neu.db"));
    // Set from C++ after the dialog has written the name itself: in QML a plain assignment ends a
    // one-way binding, so this shows that the link still works after the write.
    sw_.set_entered_file_name(QStringLiteral("quillmoor.sqlite"));
    settle();
    EXPECT_EQ(find("file_name_input")->property("text").toString(), QStringLiteral("quillmoor.sqlite"));

    // The dialog's navigate signal carries a number and a path. Here the path is empty, so the
    // record reads "browse 3 " with a space at the end.
    QMetaObject::invokeMethod(dialog, "navigate", Q_ARG(int, 3), Q_ARG(QString, QString()));
    QMetaObject::invokeMethod(dialog, "navigate", Q_ARG(int, 0), Q_ARG(QString, QStringLiteral("/home")));
    QMetaObject::invokeMethod(dialog, "entry_activated", Q_ARG(QString, QStringLiteral("/home/u/a.db")),
                              Q_ARG(bool, false));
    // Confirming submits the name that stands in the field now, quillmoor.sqlite, and not the
    // neu.db written earlier.
    click(find("confirm_action"));
    // Cancel raises the closed callback, which merely records here. chooser_open stays true, so
    // the dialog is still there for the rows and the picture below.
    click(find("cancel_button"));
    EXPECT_EQ(calls, (std::vector<std::string>{"browse 3 ", "browse 0 /home", "choose /home/u/a.db file",
                                               "submit quillmoor.sqlite", "closed"}));

    // The chooser's rows come from the window's models.
    FileEntryData entry;
    entry.name = QStringLiteral("budget.sqlite");
    entry.path = QStringLiteral("/home/u/budget.sqlite");
    entry.kind = 1;
    FileEntryData folder;
    folder.name = QStringLiteral("Archives");
    folder.path = QStringLiteral("/home/u/Archives");
    folder.is_folder = true;
    sw_.set_entries(std::vector<FileEntryData>{folder, entry});
    // The first place has the path set as folder_path above, /home/u, which makes it the current
    // one that the colour checks look for.
    sw_.set_places(std::vector<PlaceData>{{QStringLiteral("Accueil"), QStringLiteral("/home/u"), false},
                                          {QStringLiteral("Documents"), QStringLiteral("/home/u/Documents"), false}});
    PathSegmentData root_segment;
    root_segment.name = QStringLiteral("/");
    root_segment.path = QStringLiteral("/");
    PathSegmentData home_segment;
    home_segment.name = QStringLiteral("u");
    home_segment.path = QStringLiteral("/home/u");
    sw_.set_path_segments(std::vector<PathSegmentData>{root_segment, home_segment});
    settle();
    EXPECT_EQ(find("folder_notice")->property("active").toBool(), false);
    const QImage image = view_->view().grab();
    testing::save_screenshot(image, QStringLiteral("startup_window_chooser_de"));
    // The backdrop dims the window; the card is white with the listing's teal border.
    EXPECT_TRUE(area_has_colour(image, scene_rect(*find("listing_panel")), QColor(20, 141, 120), 10));
    // A negative check: this corner has the window's background colour while no chooser is open,
    // and must differ clearly from it under the backdrop.
    EXPECT_FALSE(near_colour(image.pixelColor(3, 3), QColor(252, 248, 245), 20));
    // The current place ("Startseite" in German) on the Copper selected background.
    QQuickItem* places = find("places_list");
    ASSERT_NE(places, nullptr);
    EXPECT_TRUE(area_has_colour(image, scene_rect(*places), QColor(255, 240, 230), 2));
    EXPECT_TRUE(area_has_colour(image, scene_rect(*places), QColor(197, 101, 45), 12));
}

// Every one-line label keeps inside its box, in each of the five languages, in every state
// that changes a text.
TEST_F(StartupWindowViewTest, LabelsFitInTheFiveLanguages) {
    // The return button, a message and a long place label are all present, so that their texts are
    // measured too.
    sw_.set_can_return(true);
    sw_.set_status_message(QStringLiteral("Le fichier sélectionné est endommagé."));
    PlaceData place;
    place.label = QStringLiteral("Téléchargements");
    place.path = QStringLiteral("/home/u/Downloads");
    sw_.set_places(
        std::vector<PlaceData>{place, PlaceData{QStringLiteral("Bases Quillmoor"), QStringLiteral("/q"), false}});
    for (const char* code : {"fr", "de", "en", "es", "pt"}) {
        ASSERT_TRUE(select_ui_language(QString::fromLatin1(code)));
        // -2 is this test's own mark for the closed chooser: the first round measures the card by
        // itself, the others measure the chooser as well, with the wording of that kind.
        for (int kind : {-2, 0, 1, 2, 3}) {
            sw_.set_chooser_open(kind != -2);
            sw_.set_choice_kind(kind);
            settle();
            const QStringList overflowing = testing::texts_wider_than_their_box(window());
            EXPECT_TRUE(overflowing.isEmpty())
                << code << " kind " << kind << ": " << overflowing.join(QStringLiteral("; ")).toStdString();
        }
    }
}

class UnlockWindowViewTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        // Fixed sizes set by hand rather than from the screen, because the layout tests compare
        // against exact pixels.
        uw_.set_preferred_width(760);
        uw_.set_preferred_height(640);
        uw_.set_file_label(QStringLiteral("menage.sqlite"));
        auto view = UnlockWindowView::create(uw_);
        ASSERT_TRUE(view.has_value()) << view.error().toStdString();
        view_ = std::move(*view);
        ASSERT_TRUE(view_->show().has_value());
        // The window has to be active for its password field to receive the typed keys.
        window().requestActivate();
        settle();
    }

    void close_windows() override { view_.reset(); }

    QQuickWindow& window() const { return view_->view().window(); }
    QQuickItem* find(const char* name) const { return WindowTest::find(window(), name); }

    UnlockWindow uw_;
    std::unique_ptr<UnlockWindowView> view_;
};

TEST_F(UnlockWindowViewTest, CardLayoutAndCopperColours) {
    EXPECT_EQ(view_->view().theme().theme_index(), 3);
    QQuickItem* card = find("card");
    ASSERT_NE(card, nullptr);
    // Centred in 760 x 640: (760 - 460) / 2 = 150 and (640 - 470) / 2 = 85. The width of 412
    // expected below is 460 less a margin of 24 on either side.
    EXPECT_EQ(scene_rect(*card), QRect(150, 85, 460, 470));
    for (const char* name :
         {"title", "file_label", "field_label", "password_field", "unlock_button", "other_file_button"}) {
        ASSERT_NE(find(name), nullptr) << name;
        EXPECT_DOUBLE_EQ(find(name)->width(), 412) << name;
    }
    EXPECT_DOUBLE_EQ(find("password_field")->height(), 38);
    EXPECT_DOUBLE_EQ(find("unlock_button")->height(), 40);
    EXPECT_DOUBLE_EQ(find("other_file_button")->height(), 36);
    // The buttons sit at the bottom of the card, whatever the error line does.
    const int bottom = scene_rect(*find("other_file_button")).bottom();
    // The card's lower edge less the same margin of 24, and 1 more because QRect::bottom() is the
    // last row inside: 530.
    EXPECT_EQ(bottom, 85 + 470 - 24 - 1);
    uw_.set_error_kind(2);
    settle();
    EXPECT_EQ(scene_rect(*find("other_file_button")).bottom(), bottom);

    uw_.set_error_kind(1);
    settle();
    const QImage image = view_->view().grab();
    testing::save_screenshot(image, QStringLiteral("unlock_window_copper_rejected"));
    EXPECT_TRUE(near_colour(image.pixelColor(5, 5), QColor(252, 248, 245)));
    // The point is 10 inside the card's left edge and 15 below the last button, which ends at 530,
    // so it shows the bare card.
    EXPECT_TRUE(near_colour(image.pixelColor(160, 545), QColor(255, 255, 255)));
    EXPECT_TRUE(near_colour(image.pixelColor(150, 320), QColor(234, 222, 213), 10))
        << image.pixelColor(150, 320).name().toStdString();
    EXPECT_TRUE(area_has_colour(image, scene_rect(*find("error_line")), QColor(189, 65, 62)));
}

TEST_F(UnlockWindowViewTest, TypingSubmittingAndTheAnswerStates) {
    std::vector<QString> attempts;
    int other_files = 0;
    // Imitates the start-up code's answer to an attempt: a check begins and an old error goes. The
    // states checked after Return depend on it.
    uw_.on_unlock([&](const QString& password) {
        attempts.push_back(password);
        uw_.set_checking(true);
        uw_.set_error_kind(0);
    });
    uw_.on_open_other_file([&] { ++other_files; });

    QQuickItem* field = find("password_field");
    ASSERT_TRUE(field->hasActiveFocus());
    QQuickItem* unlock = find("unlock_button");
    EXPECT_FALSE(unlock->isEnabled());
    // The password is still empty, so Return must do nothing, just like the disabled button.
    press(window(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(attempts.empty());

    uw_.set_error_kind(1);
    settle();
    ASSERT_NE(find("error_line"), nullptr);
    EXPECT_EQ(find("error_line")->property("text").toString(), QStringLiteral("Mot de passe incorrect."));
    // Typing removes the error and enables the button.
    press(window(), Qt::Key_S, QStringLiteral("s"));
    press(window(), Qt::Key_Space, QStringLiteral(" "));
    settle();
    // The space is kept at the end, since it is part of the password.
    EXPECT_EQ(uw_.get_password(), QStringLiteral("s "));
    EXPECT_EQ(uw_.get_error_kind(), 0);
    EXPECT_EQ(find("error_line"), nullptr);
    EXPECT_TRUE(unlock->isEnabled());

    // An assistive technology learns the field's kind and the caption drawn over it, never the
    // typed text, and can still type.
    QAccessible::setActive(true);
    QAccessibleInterface* input = QAccessible::queryAccessibleInterface(field);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->role(), QAccessible::EditableText);
    EXPECT_TRUE(input->state().passwordEdit);
    EXPECT_EQ(input->text(QAccessible::Name), find("field_label")->property("text").toString());
    EXPECT_EQ(input->text(QAccessible::Name), QStringLiteral("Mot de passe"));
    EXPECT_TRUE(input->text(QAccessible::Value).isEmpty());
    // A text interface would let the content be read character by character, so the field offers
    // none and gives only the editing one.
    EXPECT_EQ(input->textInterface(), nullptr);
    EXPECT_NE(input->parent(), nullptr);
    input->setText(QAccessible::Value, QStringLiteral("abc"));
    ASSERT_NE(input->editableTextInterface(), nullptr);
    // Positions 0 to 3 cover the "abc" just set, so the whole text is replaced. The password is "s
    // " once more, which is what the attempt below must contain.
    input->editableTextInterface()->replaceText(0, 3, QStringLiteral("s "));
    EXPECT_EQ(uw_.get_password(), QStringLiteral("s "));
    EXPECT_TRUE(input->text(QAccessible::Value).isEmpty());

    press(window(), Qt::Key_Return, QStringLiteral("\r"));
    settle();
    EXPECT_EQ(attempts, (std::vector<QString>{QStringLiteral("s ")}));
    // While checking nothing submits or leaves.
    EXPECT_FALSE(field->isEnabled());
    EXPECT_FALSE(unlock->isEnabled());
    EXPECT_FALSE(find("other_file_button")->isEnabled());
    EXPECT_EQ(unlock->property("text").toString(), QStringLiteral("Vérification…"));
    // Called on the object itself, past the disabled button: the rule that a running check blocks
    // a new attempt is kept there as well, not by the view alone.
    uw_.submit_password();
    EXPECT_EQ(attempts.size(), 1U);

    // A rejection as the start-up code reports it.
    uw_.set_checking(false);
    // A rejected attempt leaves an empty field, so the unlock button stays disabled although the
    // check is over.
    uw_.set_password(QString());
    uw_.set_error_kind(1);
    settle();
    EXPECT_EQ(field->property("text").toString(), QString());
    EXPECT_FALSE(unlock->isEnabled());
    EXPECT_EQ(unlock->property("text").toString(), QStringLiteral("Déverrouiller"));
    // Leaving for another file is possible again, now that no check runs.
    click(find("other_file_button"));
    EXPECT_EQ(other_files, 1);

    ASSERT_TRUE(select_ui_language(QStringLiteral("en")));
    uw_.set_checking(true);
    settle();
    EXPECT_EQ(unlock->property("text").toString(), QStringLiteral("Checking…"));
    EXPECT_EQ(window().title(), QStringLiteral("Quillmoor"));
}

TEST_F(UnlockWindowViewTest, LabelsFitInTheFiveLanguages) {
    for (const char* code : {"fr", "de", "en", "es", "pt"}) {
        ASSERT_TRUE(select_ui_language(QString::fromLatin1(code)));
        for (const bool checking : {false, true}) {
            uw_.set_checking(checking);
            // The two states are told apart as in use: during a check the button has its longer
            // text and there is no error; otherwise the line of error 2 is shown.
            uw_.set_error_kind(checking ? 0 : 2);
            settle();
            const QStringList overflowing = testing::texts_wider_than_their_box(window());
            EXPECT_TRUE(overflowing.isEmpty()) << code << ": " << overflowing.join(QStringLiteral("; ")).toStdString();
        }
    }
}

// The error line has its place in the card: at the window's usual size and at the size
// it opens at on a screen scaled by 1.5, in the languages with the longest lines, neither
// error moves the field or the buttons, and everything stays inside the card.
TEST_F(UnlockWindowViewTest, AnErrorMovesNothingAndStaysInTheCard) {
    // The casts cut the fraction off, so a side of 760 divided by 1.5, 506.67, is laid out as 506.
    const std::pair<int, int> sizes[] = {
        {static_cast<int>(desktop_window::fixed_width), static_cast<int>(desktop_window::fixed_height)},
        {static_cast<int>(desktop_window::fixed_width / 1.5), static_cast<int>(desktop_window::fixed_height / 1.5)},
    };
    for (const auto& [width, height] : sizes) {
        for (const char* code : {"fr", "es", "de"}) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + ", " + code);
            ASSERT_TRUE(select_ui_language(QString::fromLatin1(code)));
            // The places without an error are the reference, so any error from the previous round
            // has to go before they are taken.
            uw_.set_error_kind(0);
            window().resize(width, height);
            settle();
            const QRect card = scene_rect(*find("card"));
            // The rectangles are copies taken before an error is shown; asking the items again
            // later gives their new places to compare with.
            std::vector<std::pair<const char*, QRect>> places;
            for (const char* name : {"password_field", "unlock_button", "other_file_button"}) {
                places.emplace_back(name, scene_rect(*find(name)));
                EXPECT_TRUE(card.contains(places.back().second)) << name << " lies outside the card";
            }
            // Error 2 follows error 1 directly, so a change from one line to the other must not
            // move anything either.
            for (const int kind : {1, 2}) {
                uw_.set_error_kind(kind);
                settle();
                for (const auto& [name, place] : places) {
                    EXPECT_EQ(scene_rect(*find(name)), place) << name << " with the error " << kind;
                }
                const QRect line = scene_rect(*find("error_line"));
                EXPECT_TRUE(card.contains(line)) << "the error line lies outside the card";
                // Equal places do not rule out a line that grows down over the button, so its
                // lower edge is checked separately.
                EXPECT_LE(line.bottom(), scene_rect(*find("unlock_button")).top()) << "the error runs under the button";
            }
            testing::save_screenshot(view_->view().grab(), QStringLiteral("unlock_window_rejected_%1x%2_%3")
                                                               .arg(width)
                                                               .arg(height)
                                                               .arg(QString::fromLatin1(code)));
        }
    }
}

// At display scale 1.5 the window has 507 x 427 to lay out, 453 x 413 at its least: a
// refusal keeps both buttons on the card, and every text whole, in each language.
TEST_F(UnlockWindowViewTest, ARefusalKeepsItsButtonsOnTheCardAtScaleOneAndAHalf) {
    // Unlike the previous test, this one goes through the five languages and also asks for a
    // distance from the card's edge.
    for (const QSize size : {QSize(507, 427), QSize(453, 413)}) {
        window().resize(size);
        for (const char* code : {"fr", "de", "en", "es", "pt"}) {
            ASSERT_TRUE(select_ui_language(QString::fromLatin1(code)));
            for (const int kind : {1, 2}) {
                uw_.set_error_kind(kind);
                settle();
                // Laid out as the next frame shows it.
                testing::save_screenshot(view_->view().grab(), QStringLiteral("unlock_refused_%1_%2_%3x%4")
                                                                   .arg(QLatin1String(code))
                                                                   .arg(kind)
                                                                   .arg(size.width())
                                                                   .arg(size.height()));
                const QRect card = scene_rect(*find("card"));
                for (const char* name : {"unlock_button", "other_file_button", "error_line", "password_field"}) {
                    const QRect box = scene_rect(*find(name));
                    // The card is shrunk by 12 on all four sides first, so an item that merely
                    // touches the edge already fails.
                    EXPECT_TRUE(card.adjusted(12, 12, -12, -12).contains(box))
                        << code << " " << size.width() << "x" << size.height() << " " << name << " at y " << box.y()
                        << ".." << box.bottom() << ", card " << card.y() << ".." << card.bottom();
                }
                // An item may lie inside the card while its text is cut short, so the texts are
                // checked apart from the boxes.
                const QStringList cut = testing::texts_not_shown_whole(window());
                EXPECT_TRUE(cut.isEmpty()) << code << ": " << cut.join(QStringLiteral("; ")).toStdString();
            }
        }
    }
}

TEST_F(UnlockWindowViewTest, HidingTheWindowEndsItsRunAndWipesThePassword) {
    uw_.set_password(QStringLiteral("typed"));
    // Plays a successful unlock, which ends with the window being hidden. The handler does not
    // touch the password.
    uw_.on_unlock([&](const QString&) { window().hide(); });
    // Queued, so that it runs from the event loop that run() starts. Called directly, it would
    // hide the window before the run had begun.
    QMetaObject::invokeMethod(
        &window(), [&] { uw_.submit_password(); }, Qt::QueuedConnection);
    // Blocks until the window is hidden. A run that did not end on hiding would hang here instead
    // of failing a check.
    ASSERT_TRUE(view_->run().has_value());
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(uw_.get_password().isEmpty());
}

}  // namespace
}  // namespace quillmoor::app
