#include <gtest/gtest.h>

#include <QtCore/qmetaobject.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "main_window.hpp"
#include "main_window_fixture.hpp"
#include "main_window_records.hpp"
#include "main_window_view.hpp"
#include "ui_language.hpp"
#include "window_test_support.hpp"

// Rectangles read as x, y, width × height in a failure.
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << ", " << rect.y() << ", " << rect.width() << " × " << rect.height();
}

namespace quillmoor::app {
namespace {

using Page = MainWindow::Page;

AccountData account(int n, const QString& name) {
    AccountData row;
    row.id = QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
    row.name = name;
    row.balance_text = QStringLiteral("1 250,00");
    row.balance_money = QStringLiteral("1 250,00 €");
    row.currency = QStringLiteral("EUR");
    row.balance_sign = 1;
    row.type_label = QStringLiteral("Courant");
    row.owners_text = QStringLiteral("Ann");
    return row;
}

struct WindowSize {
    int width;
    int height;
};

void PrintTo(const WindowSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

// The accounts page in the real main window, fed through its interface object, at the
// window sizes a user has, with every Qt warning failing the test.
class AccountsPageViewTest : public testing::MainWindowFixture<::testing::TestWithParam<WindowSize>> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(open_view());
        mw_.set_accounts(std::vector<AccountData>{account(1, QStringLiteral("Compte courant")),
                                                  account(2, QStringLiteral("Livret A"))});
        mw_.set_account_choices(std::vector<QString>{QStringLiteral("Compte courant"), QStringLiteral("Livret A")});
        mw_.set_accounts_busy(false);
        mw_.set_current_page(Page::accounts);
        ASSERT_NO_FATAL_FAILURE(show_at(GetParam().width, GetParam().height));
    }

    QQuickItem* find(const char* name, QQuickItem* under = nullptr) const {
        QQuickItem* found = nullptr;
        testing::for_each_item(under != nullptr ? under : view_->window().contentItem(), [&](QQuickItem& item) {
            if (found == nullptr && item.objectName() == QLatin1String(name) && item.isVisible()) {
                found = &item;
            }
        });
        return found;
    }

    // An item's rectangle relative to the page.
    QRect on_page(const char* name, QQuickItem* under = nullptr) const {
        QQuickItem* const item = find(name, under);
        QQuickItem* const page = find("accounts_page");
        if (item == nullptr || page == nullptr) {
            ADD_FAILURE() << "no " << name;
            return {};
        }
        return testing::scene_rect(*item).translated(-testing::scene_rect(*page).topLeft());
    }

    QRect page_rect() const { return testing::scene_rect(*find("accounts_page")); }

    void click(const char* name, QQuickItem* under = nullptr) const {
        QQuickItem* const button = find(name, under);
        ASSERT_NE(button, nullptr) << name;
        QMetaObject::invokeMethod(button, "clicked");
        testing::settle();
    }
};

// Under the header's 60 px and a spacing of 14, "Nouveau compte" then "Rapprocher" start
// the page's own row at its left margin, 34 px high; the title row keeps the whole width.
TEST_P(AccountsPageViewTest, TheHeaderButtonsStartTheActionsRowUnderTheTitle) {
    for (const char* language : {"fr", "de", "en", "es", "pt"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(select_ui_language(QString::fromLatin1(language)));
        testing::settle();
        const QRect created = on_page("new_account_button");
        const QRect reconcile = on_page("reconcile_button");
        EXPECT_EQ(created, QRect(24, 98, created.width(), 34));
        EXPECT_EQ(reconcile, QRect(created.right() + 1 + 10, 98, reconcile.width(), 34));
        EXPECT_GE(created.width(), find("new_account_button")->implicitWidth());
        EXPECT_GE(reconcile.width(), find("reconcile_button")->implicitWidth());
        EXPECT_EQ(on_page("page_header"), QRect(24, 24, page_rect().width() - 48, 60));
        EXPECT_GE(on_page("body").top(), 98 + 34 + 14) << "the states and the table come under the row";
    }
}

// The account editor and the reconciliation panel are the row's last cell: 390 px flush
// with the page's right edge, from its top to its bottom, 16 px after the content column,
// whose table then ends at its own 24 px margin.
TEST_P(AccountsPageViewTest, EachSidePanelIsAFlushFullHeightCell) {
    const QRect page = page_rect();
    const QRect table_closed = on_page("accounts_table");
    EXPECT_EQ(table_closed.right() + 1, page.width() - 24);
    struct Panel {
        const char* name;
        const char* opener;
    };
    for (const Panel panel :
         {Panel{"editor_panel", "new_account_button"}, Panel{"reconciliation_panel", "reconcile_button"}}) {
        SCOPED_TRACE(panel.name);
        mw_.on_new_account([this] { mw_.set_account_editor_mode(true); });
        mw_.on_open_reconciliation([this](const QString&) { mw_.set_reconciliation_dialog_mode(true); });
        click(panel.opener);
        ASSERT_NE(find(panel.name), nullptr);
        const QRect cell = on_page(panel.name);
        EXPECT_EQ(cell, QRect(page.width() - 390, 0, 390, page.height()));
        EXPECT_EQ(on_page("accounts_table").right() + 1, cell.left() - 16 - 24);
        EXPECT_EQ(on_page("new_account_button").top(), 98) << "the row stays where it was";
        mw_.set_account_editor_mode(false);
        mw_.set_reconciliation_dialog_mode(false);
        testing::settle();
    }
    EXPECT_EQ(on_page("accounts_table"), table_closed);
}

// The delete question is a 420 × 200 card centred on the page, over the open editor; a name
// too long for that height makes it taller rather than cut, and its buttons stay inside.
TEST_P(AccountsPageViewTest, TheDeleteCardHasItsFixedSizeCentredOnThePage) {
    const QString long_name = QStringLiteral("Compte joint de la famille Dubois-Martin-Lefebvre à la Banque Populaire");
    for (const QString& name : {QStringLiteral("Compte courant"), long_name}) {
        SCOPED_TRACE(name.toStdString());
        mw_.set_account_editor_id(QStringLiteral("00000000-0000-4000-8000-000000000001"));
        mw_.set_account_editor_name(name);
        mw_.set_account_editor_mode(true);
        testing::settle();
        click("delete_account_button");
        QQuickItem* const loader = find("delete_card");
        ASSERT_NE(loader, nullptr);
        const QRect card = on_page("card", loader);
        const QRect page = page_rect();
        EXPECT_EQ(card.width(), 420);
        EXPECT_EQ(card.left(), page.width() / 2 - 210);
        if (name == long_name) {
            EXPECT_GT(card.height(), 200);
        } else {
            EXPECT_EQ(card, QRect(page.width() / 2 - 210, page.height() / 2 - 100, 420, 200));
        }
        for (const char* button : {"cancel_button", "confirm_button"}) {
            const QRect inner = on_page(button, loader);
            EXPECT_TRUE(card.adjusted(18, 18, -18, -18).contains(inner)) << button;
        }
        EXPECT_EQ(on_page("confirm_button", loader).right(), card.right() - 18);
        EXPECT_EQ(on_page("confirm_button", loader).bottom(), card.bottom() - 18);
        EXPECT_EQ(on_page("title", loader).left(), card.left() + 18);
        EXPECT_EQ(on_page("title", loader).width(), 384);
        // The card's own texts: the table behind it, narrowed by the editor, elides its names
        // with their whole text in a tooltip.
        const QStringList cut =
            testing::texts_wider_than_their_box(view_->window()).filter(QStringLiteral("/delete_card/"));
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("; ")).toStdString();
        click("cancel_button", loader);
        EXPECT_EQ(loader->property("item").value<QObject*>(), nullptr) << "Annuler closes the card";
        mw_.set_account_editor_mode(false);
        testing::settle();
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, AccountsPageViewTest,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace quillmoor::app
