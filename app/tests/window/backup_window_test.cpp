// The backups' window-level pieces in the real main window, offscreen with Qt warnings
// fatal: the restore's blocking overlay in the interface's language, over an open chooser.
#include <gtest/gtest.h>

#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <string>
#include <tuple>
#include <vector>

#include "main_window.hpp"
#include "main_window_view.hpp"
#include "theme.hpp"
#include "ui_language.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

TEST(BackupWindow, TheRestoreOverlayCoversTheChooserAndSpeaksTheInterfacesLanguage) {
    ASSERT_TRUE(testing::ensure_gui_application());
    // Declared outside the inner block so that it outlives the view, which was created from it.
    // Inside the block the guard comes before the view, so it is still in place while the view is
    // torn down.
    MainWindow mw;
    {
        const testing::WarningGuard guard;
        auto view = MainWindowView::create(mw);
        ASSERT_TRUE(view.has_value()) << view.error().toStdString();
        ASSERT_TRUE((*view)->show().has_value());
        mw.set_backup_chooser_mode(false);
        mw.set_backup_dialog_open(true);
        mw.set_backup_busy(true);
        mw.set_restore_in_progress(true);
        // Set once, in French, and not again: the English and German passes succeed only if the
        // overlay translates the text it already holds when the language changes.
        mw.set_backup_progress_text(QStringLiteral("Restauration en cours… Préparation de la sauvegarde de secours."));
        // French comes last because the selected language outlives this window; a full run leaves
        // the interface in French.
        const std::vector<std::tuple<QString, QString>> cases{
            {QStringLiteral("en"), QStringLiteral("Restore in progress… Preparing the safety backup.")},
            {QStringLiteral("de"), QStringLiteral("Wiederherstellung läuft… Die Notfallsicherung wird vorbereitet.")},
            {QStringLiteral("fr"), QStringLiteral("Restauration en cours… Préparation de la sauvegarde de secours.")},
        };
        for (const auto& [language, shown] : cases) {
            SCOPED_TRACE(language.toStdString());
            ASSERT_TRUE(select_ui_language(language));
            testing::settle();
            // Looked up afresh on each pass, so no pointer is kept across a language change.
            QObject* const message = (*view)->window().findChild<QObject*>(QStringLiteral("overlay_message"));
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->property("text").toString(), shown);
        }
        // The overlay is the window's last child: drawn over the open chooser.
        auto* const overlay = (*view)->window().findChild<QQuickItem*>(QStringLiteral("blocking_overlay"));
        auto* const chooser = (*view)->window().findChild<QQuickItem*>(QStringLiteral("backup_chooser"));
        ASSERT_NE(overlay, nullptr);
        ASSERT_NE(chooser, nullptr);
        const QImage picture = (*view)->grab();
        // Searched under the chooser, since "card" is too general a name to look up from the
        // window.
        const QQuickItem* const card = chooser->findChild<QQuickItem*>(QStringLiteral("card"));
        ASSERT_NE(card, nullptr);
        const QRect covered = testing::scene_rect(*card);
        // One pixel of the border colour inside the card's rectangle would mean that the frame
        // shows through or over the overlay.
        EXPECT_FALSE(testing::area_has_colour(picture, covered, (*view)->theme().border()))
            << "the chooser's frame is hidden";
        mw.set_restore_in_progress(false);
        testing::settle();
        // findChild also returns hidden items, so a null result means the overlay has left the
        // object tree, not just turned invisible.
        EXPECT_EQ((*view)->window().findChild<QQuickItem*>(QStringLiteral("blocking_overlay")), nullptr);
    }
}

}  // namespace
}  // namespace quillmoor::app
