/*
 * Drives the net worth page's delete confirmation through the real main window. A test fills the
 * editor's name, ids and flags, sets a non-zero delete kind, and reads the resulting dialog's
 * texts and buttons back as QML properties. Confirming must reach one delete or archive handler
 * with the matching id and put the kind back to 0, which takes the dialog away. The language and
 * theme tests reuse one window for several rounds, so what a round leaves behind matters to the
 * next. After a change, testing::settle() has to run before the dialog is read, since it comes and
 * goes with the state.
 */
#include <gtest/gtest.h>

#include <QtCore/qcoreapplication.h>
#include <QtGui/qevent.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <memory>
#include <string>
#include <vector>

#include "controllers/net_worth_controller/net_worth_view.hpp"
#include "main_window.hpp"
#include "main_window_fixture.hpp"
#include "main_window_view.hpp"
#include "theme.hpp"
#include "ui_language.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

using Page = MainWindow::Page;

// The main window's confirmation before an asset, a liability or a mortgage is deleted,
// on the offscreen platform with every Qt warning failing the test.
class NetWorthDeleteConfirmTest : public testing::MainWindowFixture<> {
protected:
    // Leaves the window on the net worth page with no question open; a test opens one by setting
    // the delete kind. ASSERT_NO_FATAL_FAILURE is needed because a fatal assertion inside
    // open_view() returns from open_view() alone, and SetUp would otherwise carry on after a
    // failed opening.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(open_view());
        // The handlers record ids and delete nothing. Assets and liabilities go to separate lists,
        // so a call to the wrong handler shows up as an entry in the wrong list.
        mw_.on_delete_asset([this](const QString& id) { deleted_assets_.push_back(id.toStdString()); });
        mw_.on_delete_liability([this](const QString& id) { deleted_liabilities_.push_back(id.toStdString()); });
        page().set_editor_item_name(QStringLiteral("Maison"));
        // Both ids are set at once and differ, so the confirmation itself has to pick the right
        // one from the delete kind.
        page().set_editor_asset_id(QStringLiteral("11111111-1111-4111-8111-111111111111"));
        page().set_editor_liability_id(QStringLiteral("22222222-2222-4222-8222-222222222222"));
        mw_.set_current_page(Page::net_worth);
    }

    // Searched anew on each call, because the dialog is removed and built again as the kind and
    // the page change; a pointer kept from before would dangle. Null means that no question is
    // shown.
    QObject* dialog() const { return view_->window().findChild<QObject*>(QStringLiteral("net_worth_delete_dialog")); }

    QString dialog_text(const char* property) const {
        QObject* const shown = dialog();
        return shown != nullptr ? shown->property(property).toString() : QStringLiteral("<no dialog>");
    }

    // Needs an open dialog, as dialog() is dereferenced unchecked; callers assert it first or have
    // just set the kind. The button's clicked signal is invoked by name, so no mouse position or
    // visible window is involved. A fatal assertion here returns from this helper, not from the
    // calling test.
    void press_dialog_button(const char* name) const {
        QObject* const button = dialog()->findChild<QObject*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        QMetaObject::invokeMethod(button, "clicked");
        testing::settle();
    }

    // Also needs an open dialog. A missing button answers false just like a false property, so an
    // EXPECT_FALSE on it relies on a neighbouring check or press that needs the button to be
    // there.
    bool confirm_property(const char* property) const {
        QObject* const button = dialog()->findChild<QObject*>(QStringLiteral("confirm_button"));
        return button != nullptr && button->property(property).toBool();
    }

    // The members the confirmation shares with the editor, by what they hold.
    controllers::net_worth_controller::NetWorthView page() { return controllers::net_worth_controller::view(mw_); }

    // Ids in the order the handlers received them. Comparing the whole list with a single id also
    // proves that the handler ran exactly once.
    std::vector<std::string> deleted_assets_;
    std::vector<std::string> deleted_liabilities_;
};

// One question and what confirming it must do. The kind is 1 for an asset and 2 for a liability,
// while 0 stands for no question; the mortgage flag is the editor's own and may disagree with the
// kind.
struct Case {
    const char* name;
    int kind;
    bool mortgage;
    const char* title;
    const char* message;
    const char* note;
    bool deletes_asset;
};

// The kind is decisive and the loan flag refines kind 2 alone. The first row crosses kind 1 with a
// true flag and still expects the asset's title, an empty note and the asset handler; the last row
// has the same flag with kind 2 and gets the mortgage wording and its note.
const Case cases[] = {
    {"asset, even with the loan flag", 1, true, "Supprimer l’actif \"Maison\" ?",
     "L’actif et son historique de valorisation seront supprimés définitivement.", "", true},
    {"other liability", 2, false, "Supprimer le passif \"Maison\" ?",
     "Le passif et son historique de valorisation seront supprimés définitivement.", "", false},
    {"mortgage", 2, true, "Supprimer le crédit immobilier \"Maison\" ?",
     "Le passif, son historique de valorisation et ses futures échéances liées seront supprimés.",
     "Les transactions déjà comptabilisées ne seront pas supprimées.", false},
};

TEST_F(NetWorthDeleteConfirmTest, TextsAndTheDeletionOfEachKind) {
    for (const Case& c : cases) {
        // The flag goes in before the kind, so that both are in place when the dialog appears.
        page().set_editor_item_is_mortgage(c.mortgage);
        mw_.set_net_worth_delete_kind(c.kind);
        testing::settle();
        // Fatal on purpose: the helpers below dereference the dialog, so going on without one
        // would crash instead of reporting the case.
        ASSERT_NE(dialog(), nullptr) << c.name;
        EXPECT_EQ(dialog_text("title").toStdString(), c.title) << c.name;
        EXPECT_EQ(dialog_text("message").toStdString(), c.message) << c.name;
        EXPECT_EQ(dialog_text("note").toStdString(), c.note) << c.name;
        EXPECT_EQ(dialog_text("confirm_text"), QStringLiteral("Supprimer définitivement")) << c.name;
        EXPECT_TRUE(confirm_property("danger")) << c.name << ": a deletion has the danger style";
        press_dialog_button("confirm_button");
        EXPECT_EQ(mw_.get_net_worth_delete_kind(), 0) << c.name;
        EXPECT_EQ(dialog(), nullptr) << c.name;
        if (c.deletes_asset) {
            EXPECT_EQ(deleted_assets_, std::vector<std::string>{"11111111-1111-4111-8111-111111111111"}) << c.name;
            EXPECT_TRUE(deleted_liabilities_.empty()) << c.name;
        } else {
            EXPECT_EQ(deleted_liabilities_, std::vector<std::string>{"22222222-2222-4222-8222-222222222222"}) << c.name;
            EXPECT_TRUE(deleted_assets_.empty()) << c.name;
        }
        EXPECT_EQ(page().editor_item_name(), QStringLiteral("Maison")) << "nothing else is cleared";
        // Emptied for the next row. Rows two and three both delete the same liability id, so a
        // list left full would hold it twice and fail the comparison.
        deleted_assets_.clear();
        deleted_liabilities_.clear();
    }
}

// A fund with movements and a loan with a posted payment cannot be deleted: the question
// says so before it is answered and offers the archiving instead, which its button does.
TEST_F(NetWorthDeleteConfirmTest, AnItemThatCannotBeDeletedIsOfferedForArchiving) {
    std::vector<std::string> archived_assets;
    std::vector<std::string> archived_liabilities;
    mw_.on_archive_asset([&](const QString& id) { archived_assets.push_back(id.toStdString()); });
    // A mortgage is archived through the save-mortgage callback, whereas an asset has an archive
    // callback of its own. What arrives is nevertheless the liability's id.
    mw_.on_save_mortgage([&](const QString& id) { archived_liabilities.push_back(id.toStdString()); });
    struct Blocked {
        const char* name;
        int kind;
        bool mortgage;
        const char* title;
        const char* message;
    };
    const Blocked blocked[] = {
        {"fund with movements", 1, false, "Archiver l’actif \"Maison\" ?",
         "Cet actif a des mouvements financiers : il ne peut pas être supprimé. Vous pouvez l’archiver : il quitte "
         "alors les totaux et garde son historique."},
        {"mortgage with a posted payment", 2, true, "Archiver le crédit immobilier \"Maison\" ?",
         "Ce passif a des échéances déjà comptabilisées : il ne peut pas être supprimé. Vous pouvez l’archiver : il "
         "quitte alors les totaux et garde son historique."},
    };
    // One flag blocks either kind. It stays set for the rest of the test, so the language loop
    // below gets the archive question too.
    page().set_editor_item_blocked(true);
    for (const Blocked& c : blocked) {
        page().set_editor_item_is_mortgage(c.mortgage);
        mw_.set_net_worth_delete_kind(c.kind);
        testing::settle();
        ASSERT_NE(dialog(), nullptr) << c.name;
        EXPECT_EQ(dialog_text("message").toStdString(), c.message) << c.name;
        // Without the blocked flag, kind 2 with the mortgage flag would show the note about posted
        // transactions, as in the table of the deletion test.
        EXPECT_EQ(dialog_text("note").toStdString(), "") << c.name << ": nothing is promised about a deletion";
        EXPECT_EQ(dialog_text("confirm_text"), QStringLiteral("Archiver")) << c.name;
        // The card names what its button does, and an archive is no deletion.
        EXPECT_EQ(dialog_text("title").toStdString(), c.title) << c.name;
        EXPECT_FALSE(confirm_property("danger")) << c.name;
        EXPECT_TRUE(confirm_property("primary")) << c.name;
        press_dialog_button("confirm_button");
        EXPECT_EQ(mw_.get_net_worth_delete_kind(), 0) << c.name;
    }
    // Compared after both rows have run: one id in each list means that the asset's press did not
    // reach the mortgage callback, nor the reverse.
    EXPECT_EQ(archived_assets, std::vector<std::string>{"11111111-1111-4111-8111-111111111111"});
    EXPECT_EQ(archived_liabilities, std::vector<std::string>{"22222222-2222-4222-8222-222222222222"});
    EXPECT_TRUE(deleted_assets_.empty() && deleted_liabilities_.empty()) << "nothing is deleted";

    // French is left out because the rows above have already been read in it.
    const std::pair<const char*, const char*> archive_in[] = {
        {"de", "Archivieren"}, {"en", "Archive"}, {"es", "Archivar"}, {"pt", "Arquivar"}};
    for (const auto& [code, archive] : archive_in) {
        ASSERT_TRUE(select_ui_language(QString::fromLatin1(code)));
        mw_.set_net_worth_delete_kind(1);
        testing::settle();
        EXPECT_EQ(dialog_text("confirm_text").toStdString(), archive) << code;
        // "Eliminar" is the verb of the Spanish and Portuguese deletion titles, so finding it here
        // would mean that the title still speaks of deleting.
        EXPECT_EQ(dialog_text("title").toStdString().find("Eliminar"), std::string::npos) << code;
        EXPECT_FALSE(dialog_text("message").startsWith(QStringLiteral("Cet actif"))) << code;
        // Setting 0 closes the question without pressing anything, so the next language starts
        // from a fresh dialog and nothing more is archived.
        mw_.set_net_worth_delete_kind(0);
        testing::settle();
    }
}

// An asset a liability is linked to cannot be deleted either: the question names that
// liability before anything is pressed, in each language, and offers the archiving; a
// liability's question is not concerned.
TEST_F(NetWorthDeleteConfirmTest, AnAssetALiabilityIsLinkedToNamesItInTheQuestion) {
    std::vector<std::string> archived_assets;
    mw_.on_archive_asset([&](const QString& id) { archived_assets.push_back(id.toStdString()); });
    // A non-empty name is enough to turn the asset's question into an archive one; the blocked
    // flag of the previous test is not set here.
    page().set_editor_asset_linked_by(QStringLiteral("Prêt maison"));
    mw_.set_net_worth_delete_kind(1);
    testing::settle();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog_text("title").toStdString(), "Archiver l’actif \"Maison\" ?");
    EXPECT_EQ(dialog_text("message").toStdString(),
              "Le passif \"Prêt maison\" est lié à cet actif : il ne peut pas être supprimé. Supprimez ou modifiez "
              "d’abord ce passif, ou archivez l’actif : il quitte alors les totaux et garde son historique.");
    EXPECT_EQ(dialog_text("confirm_text"), QStringLiteral("Archiver"));
    EXPECT_FALSE(confirm_property("danger"));
    press_dialog_button("confirm_button");
    EXPECT_EQ(archived_assets, std::vector<std::string>{"11111111-1111-4111-8111-111111111111"});
    EXPECT_TRUE(deleted_assets_.empty()) << "nothing is deleted";

    // Only the opening is compared: it holds the translated noun and the liability's name, which
    // must come through unchanged in any language. The accent in the name is why the prefix is
    // read as UTF-8.
    const std::pair<const char*, const char*> linked_in[] = {{"de", "Die Verbindlichkeit \"Prêt maison\""},
                                                             {"en", "Liability \"Prêt maison\""},
                                                             {"es", "El pasivo \"Prêt maison\""},
                                                             {"pt", "O passivo \"Prêt maison\""}};
    for (const auto& [code, start] : linked_in) {
        ASSERT_TRUE(select_ui_language(QString::fromLatin1(code)));
        mw_.set_net_worth_delete_kind(1);
        testing::settle();
        EXPECT_TRUE(dialog_text("message").startsWith(QString::fromUtf8(start)))
            << code << ": " << dialog_text("message").toStdString();
        mw_.set_net_worth_delete_kind(0);
        testing::settle();
    }
    // The loop ended in Portuguese, and the text expected below is French.
    ASSERT_TRUE(select_ui_language(QStringLiteral("fr")));
    page().set_editor_item_is_mortgage(false);
    // The linked name is still set at this point. With kind 1 it led to archiving; with kind 2 it
    // must have no effect, so the button offers the deletion again.
    mw_.set_net_worth_delete_kind(2);
    testing::settle();
    EXPECT_EQ(dialog_text("confirm_text"), QStringLiteral("Supprimer définitivement"))
        << "a liability's deletion is its own question";
}

TEST_F(NetWorthDeleteConfirmTest, TitlesInTheFiveLanguages) {
    struct Language {
        const char* code;
        const char* asset;
        const char* mortgage_note;
    };
    const Language languages[] = {
        {"fr", "Supprimer l’actif \"\" ?", "Les transactions déjà comptabilisées ne seront pas supprimées."},
        {"de", "Vermögenswert \"\" löschen?", "Bereits gebuchte Buchungen werden nicht gelöscht."},
        {"en", "Delete asset \"\"?", "Previously posted transactions will not be deleted."},
        {"es", "¿Eliminar el activo \"\"?", "No se eliminarán las operaciones ya contabilizadas."},
        {"pt", "Eliminar o ativo \"\"?", "As operações já contabilizadas não serão eliminadas."},
    };
    // Replaces the name given in SetUp. With nothing to insert, the titles show a bare pair of
    // quotes, which marks where each language places the name.
    page().set_editor_item_name(QString());
    for (const Language& language : languages) {
        ASSERT_TRUE(select_ui_language(QString::fromLatin1(language.code)));
        page().set_editor_item_is_mortgage(false);
        mw_.set_net_worth_delete_kind(1);
        testing::settle();
        EXPECT_EQ(dialog_text("title").toStdString(), language.asset) << language.code;
        page().set_editor_item_is_mortgage(true);
        // Goes from kind 1 straight to 2 without passing through 0, so the note is read after a
        // change of question rather than after a fresh opening.
        mw_.set_net_worth_delete_kind(2);
        testing::settle();
        EXPECT_EQ(dialog_text("note").toStdString(), language.mortgage_note) << language.code;
        mw_.set_net_worth_delete_kind(0);
        testing::settle();
    }
}

TEST_F(NetWorthDeleteConfirmTest, EscapeCancelsAndTheDialogComesBackWithItsPage) {
    // Keys are delivered to the item with the focus, so this test shows the window before it
    // presses any.
    ASSERT_TRUE(view_->show().has_value());
    mw_.set_net_worth_delete_kind(2);
    testing::settle();
    ASSERT_NE(dialog(), nullptr);
    // Leaving the page takes the dialog away but keeps the kind at 2; coming back is enough to
    // bring the question up again.
    mw_.set_current_page(Page::settings);
    testing::settle();
    EXPECT_EQ(dialog(), nullptr);
    mw_.set_current_page(Page::net_worth);
    testing::settle();
    ASSERT_NE(dialog(), nullptr) << "the pending kind survives a page change";
    // The question opens on its safe answer: Return answers Cancel, never the deletion.
    press_key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(mw_.get_net_worth_delete_kind(), 0) << "Return answers the focused Cancel";
    EXPECT_TRUE(deleted_assets_.empty() && deleted_liabilities_.empty()) << "Return does not confirm";
    // Return has closed the question, so it is opened again before Escape is tried.
    mw_.set_net_worth_delete_kind(2);
    testing::settle();
    ASSERT_NE(dialog(), nullptr);
    press_key(Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(mw_.get_net_worth_delete_kind(), 0);
    EXPECT_TRUE(deleted_assets_.empty() && deleted_liabilities_.empty());
    // Cancelling drops the question alone; the editor still holds the item it was asked about.
    EXPECT_EQ(page().editor_liability_id(), QStringLiteral("22222222-2222-4222-8222-222222222222"));
    mw_.set_net_worth_delete_kind(1);
    testing::settle();
    press_dialog_button("cancel_button");
    EXPECT_EQ(mw_.get_net_worth_delete_kind(), 0);
    EXPECT_TRUE(deleted_assets_.empty());
}

// The dimmed layer over the side bar and the card in the middle, per theme.
TEST_F(NetWorthDeleteConfirmTest, ScreenshotsShowTheBackdropAndTheCard) {
    ASSERT_TRUE(view_->show().has_value());
    page().set_editor_item_is_mortgage(true);
    mw_.set_net_worth_delete_kind(2);
    // The question stays open while the theme changes, so the picture shows a living card and
    // backdrop taking the new colours.
    for (const int theme : {0, 3, 4}) {
        mw_.set_theme_index(theme);
        testing::settle();
        const QImage picture = view_->grab();
        const Theme& colours = view_->theme();
        auto* const card = dialog()->findChild<QQuickItem*>(QStringLiteral("card"));
        ASSERT_NE(card, nullptr);
        const QRect area = testing::scene_rect(*card);
        EXPECT_EQ(area.width(), 460);
        EXPECT_TRUE(testing::near_colour(picture.pixelColor(area.center().x(), area.top() + 6), colours.surface()))
            << "card, theme " << theme;
        // The side bar lies beneath the backdrop: its fill darkened by the layer's alpha.
        const double kept = 1.0 - (theme == 4 ? 170.0 : 136.0) / 255.0;
        // A black layer of alpha a leaves 1 - a/255 of a channel. Theme 4 uses 170, which keeps a
        // third, and the others 136, which keeps about 0.467: a channel of 240 becomes 80 under
        // theme 4 and 112 under the others.
        const QColor beneath = colours.sidebar_background();
        const QColor expected =
            QColor::fromRgbF(static_cast<float>(beneath.redF() * kept), static_cast<float>(beneath.greenF() * kept),
                             static_cast<float>(beneath.blueF() * kept));
        // The bottom left corner lies on the side bar, away from the card. The tolerance of 4
        // absorbs the rounding of the blend.
        EXPECT_TRUE(testing::near_colour(picture.pixelColor(4, picture.height() - 4), expected, 4))
            << "backdrop, theme " << theme << ": " << picture.pixelColor(4, picture.height() - 4).name().toStdString();
        testing::save_screenshot(picture, QStringLiteral("net_worth_delete_confirm_%1").arg(theme));
    }
}

}  // namespace
}  // namespace quillmoor::app
