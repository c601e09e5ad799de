// What assistive technology hears of the program's own clickable controls: each control's key
// target (`KeyActivator`) is its accessible element, and it tells the control's role, name,
// description and press action, whether it holds the keyboard, and whether it is enabled: a
// disabled control, or one under a disabled parent, reads as disabled, takes no focus and
// ignores its press. Qt 6.4's own interface of a Qt Quick item reads every one as enabled.
// While a card or dialog is on top, every element behind it reads as not shown and takes no
// focus and no press, until the surface goes; the card or dialog itself reads modal.
#include <gtest/gtest.h>

#include <QtCore/qcoreapplication.h>
#include <QtCore/qelapsedtimer.h>
#include <QtGui/qaccessible.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calendar_support.hpp"
#include "date_picker_month_view.hpp"
#include "ui_module.hpp"
#include "window_globals.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

// Each control records its press in the window's `presses`.
constexpr const char* kScene = R"(
import QtQuick
import Quillmoor

Window {
    id: window
    width: 800
    height: 600
    visible: true
    property string presses: ""
    function pressed(name) { window.presses += name + ";" }

    Column {
        spacing: 4
        Button { objectName: "save"; width: 160; text: "Enregistrer"; onClicked: window.pressed(objectName) }
        Button {
            objectName: "disabled_save"; width: 160; text: "Supprimer"; enabled: false
            onClicked: window.pressed(objectName)
        }
        Item {
            objectName: "disabled_panel"
            width: 200
            height: 80
            enabled: false
            Button { objectName: "inside_disabled"; width: 160; text: "Confirmer"; onClicked: window.pressed(objectName) }
            TableRowEditButton {
                objectName: "edit_in_disabled_row"; y: 40; text: "Modifier"; accessible_label: "Modifier Loyer"
                onClicked: window.pressed(objectName)
            }
        }
        IconButton {
            objectName: "disabled_icon"; accessible_label: "Fermer"; enabled: false
            onClicked: window.pressed(objectName)
        }
        TabButton { objectName: "tab"; text: "Calendrier"; selected: true; onClicked: window.pressed(objectName) }
        SidebarNavItem {
            objectName: "locked_entry"; width: 200; text: "Comptes"; locked: true
            onClicked: window.pressed(objectName)
        }
        TabButton { objectName: "other_tab"; text: "Liste"; onClicked: window.pressed(objectName) }
        ThemeTile {
            objectName: "tile"; label: "Sombre"; theme_index: 4; selected: true; onChosen: window.pressed(objectName)
        }
        ThemeTile { objectName: "other_tile"; label: "Bleu"; theme_index: 0; onChosen: window.pressed(objectName) }
        TableRowKeys {
            objectName: "keyed_line"; width: 300; height: 40; tab_stop: false
            row_summary: "Date: 01/02/2027, Libellé: Loyer, Montant: −950,00 €"
            onOpened: window.pressed(objectName)
        }
        DateField { objectName: "date"; width: 340; height: 38; text: "15/06/2025" }
        FormTextField { objectName: "label_field"; width: 200; placeholderText: "Libellé"; text: "Loyer" }
        FormTextField { objectName: "disabled_field"; width: 200; placeholderText: "Montant"; text: "12,50"; enabled: false }
        ChoiceBox { objectName: "disabled_choice"; width: 200; model: ["Dépense", "Revenu"]; enabled: false }
        PlainTextButton { objectName: "disabled_link"; text: "Annuler"; enabled: false }
        EditorField {
            label: "Catégorie"
            CategoryChoiceField {
                objectName: "category"; width: 300; labels: ["Aucune catégorie", "Maison › Loyer"]; current_index: 1
                items: ListModel {
                    ListElement { text: "Maison"; value: -1; is_header: true }
                    ListElement { text: "Loyer"; value: 1; is_header: false }
                }
            }
        }
        EditorField {
            label: "Type"
            ChoiceBox { objectName: "type_choice"; width: 200; model: ["Dépense", "Revenu"] }
        }
        ChoiceBox {
            objectName: "filter_choice"; width: 200; model: ["Tous les comptes", "Courant"]; section_caption: "Compte"
        }
        Item {
            width: 400
            height: 80
            enabled: false
            FormCheckBox { objectName: "check_in_disabled"; text: "Ann"; Accessible.name: text }
            DateField { objectName: "disabled_date"; y: 40; width: 340; height: 38; text: "15/06/2025" }
        }
    }
}
)";

// A page with its controls and, over it, a dialog with its shade; over the dialog, a question
// with its own. Each button records its press in the window's `presses`.
constexpr const char* kModalScene = R"(
import QtQuick
import Quillmoor

Window {
    id: window
    width: 800
    height: 600
    visible: true
    property string presses: ""
    property bool dialog_shown: false
    property bool question_shown: false
    function pressed(name) { window.presses += name + ";" }

    Item {
        objectName: "page"
        anchors.fill: parent
        Accessible.role: Accessible.Pane
        Accessible.name: "Patrimoine"
        Column {
            Button { objectName: "page_save"; width: 160; text: "Enregistrer"; onClicked: window.pressed(objectName) }
            FormTextField { objectName: "page_field"; width: 200; placeholderText: "Libellé" }
            FormTextField { objectName: "page_password"; width: 200; echoMode: TextInput.Password }
            Text { objectName: "page_note"; text: "Solde"; Accessible.role: Accessible.StaticText; Accessible.name: text }
        }
        FocusScope {
            objectName: "dialog"
            anchors.fill: parent
            visible: window.dialog_shown
            ShadePressCatcher {}
            Rectangle {
                objectName: "dialog_card"
                x: 200; y: 100; width: 400; height: 300
                Accessible.role: Accessible.Dialog
                Accessible.name: "Historique"
                Button {
                    objectName: "dialog_close"; y: 200; width: 120; text: "Fermer"
                    onClicked: window.pressed(objectName)
                }
            }
            FocusScope {
                objectName: "question"
                anchors.fill: parent
                visible: window.question_shown
                ShadePressCatcher {}
                Rectangle {
                    objectName: "question_card"
                    x: 250; y: 150; width: 300; height: 150
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: "Supprimer ?"
                    Button {
                        objectName: "question_cancel"; width: 120; text: "Annuler"
                        onClicked: window.pressed(objectName)
                    }
                }
            }
        }
    }
}
)";

// A page with its filter and button, and its editor: beside the page, or laid over it under its
// shade, its keys then going round the editor alone as at display scale 1.5. The editor's fields
// scroll in a view above its footer, the last field and its button under the footer's edge.
constexpr const char* kSightScene = R"(
import QtQuick
import Quillmoor

Window {
    id: window
    property bool over_page: false
    property string presses: ""
    function pressed(name) { window.presses += name + ";" }
    width: 800
    height: 600
    visible: true

    Item {
        objectName: "page"
        anchors.fill: parent
        Column {
            FormTextField { objectName: "page_filter"; width: 200; placeholderText: "Compte" }
            Button { objectName: "page_button"; width: 160; text: "Nouvelle"; onClicked: window.pressed(objectName) }
        }
        EditorShade {
            visible: window.over_page
            anchors.fill: parent
        }
        FocusScope {
            objectName: "editor"
            x: 400; width: 390; height: 600
            Flickable {
                objectName: "editor_view"
                width: 390; height: 200
                clip: true
                contentHeight: 500
                Column {
                    FormTextField { objectName: "editor_first"; width: 300; placeholderText: "Libellé" }
                    Button {
                        objectName: "editor_first_button"; width: 160; text: "Vers échéancier"
                        onClicked: window.pressed(objectName)
                    }
                    Item { width: 1; height: 300 }
                    FormTextField { objectName: "editor_last"; width: 300; placeholderText: "Note" }
                    Button {
                        objectName: "editor_last_button"; width: 160; text: "Répartir"
                        onClicked: window.pressed(objectName)
                    }
                }
            }
            Button {
                objectName: "editor_cancel"; y: 210; width: 160; text: "Annuler"
                onClicked: window.pressed(objectName)
            }
            FormKeys { modal: window.over_page }
        }
    }
}
)";

class KeyActivatorAccessibleTest : public ::testing::Test {
protected:
    // The window the case reads.
    virtual const char* scene() const { return kScene; }

    void SetUp() override {
        guard_ = std::make_unique<testing::WarningGuard>();
        prepare_engine(engine_);
        calendar::install_month_view_handlers(*WindowGlobals::of(&engine_)->calendar_support(), {});
        QAccessible::setActive(true);
        QQmlComponent component(&engine_);
        component.setData(scene(), QUrl(QStringLiteral("qrc:/key_activator_accessible_test.qml")));
        root_.reset(component.create());
        window_ = qobject_cast<QQuickWindow*>(root_.get());
        ASSERT_NE(window_, nullptr) << component.errorString().toStdString();
        window_->requestActivate();
        testing::settle();
    }

    void TearDown() override {
        root_.reset();
        testing::settle();
        QAccessible::setActive(false);
        guard_.reset();
    }

    // Items a Repeater, a Loader or a popup made are children in the item tree, not QObject
    // children.
    static QQuickItem* find(QObject* parent, const QString& name) {
        std::vector<QObject*> below(parent->children().begin(), parent->children().end());
        if (auto* const item = qobject_cast<QQuickItem*>(parent); item != nullptr) {
            for (QQuickItem* const child : item->childItems()) below.push_back(child);
        }
        for (QObject* const child : below) {
            if (auto* const item = qobject_cast<QQuickItem*>(child); item != nullptr && child->objectName() == name) {
                return item;
            }
            if (QQuickItem* const found = find(child, name); found != nullptr) return found;
        }
        return nullptr;
    }

    QQuickItem* control(const char* name) const { return find(window_->contentItem(), QString::fromUtf8(name)); }

    // The accessible element of the named control, or of the named part inside it.
    QAccessibleInterface* element_of(const char* name, const char* part = nullptr) const {
        QQuickItem* item = control(name);
        if (item != nullptr && part != nullptr) item = find(item, QString::fromUtf8(part));
        return item != nullptr ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }

    static QQuickItem* activator_of(QQuickItem* control) {
        if (control == nullptr) return nullptr;
        // A keyed line's keys are named so (TableRowKeys).
        QQuickItem* const scope = find(control, QStringLiteral("focus_scope"));
        return scope != nullptr ? scope : find(control, QStringLiteral("keys"));
    }

    QString presses() const { return root_->property("presses").toString(); }

    QQmlEngine engine_;
    std::unique_ptr<QObject> root_;
    QQuickWindow* window_ = nullptr;
    std::unique_ptr<testing::WarningGuard> guard_;
};

// What a tab or a theme tile tells of its choice: a tab of a strip is selectable, the chosen
// one selected; a tile is one choice among the themes, checkable, the chosen one checked.
// A keyed line of a table is a row (no choice of a strip).
enum class Choice { none, tab, chosen_tab, tile, chosen_tile, row };

struct Case {
    const char* control;
    const char* name;
    const char* description;
    bool disabled;
    Choice choice = Choice::none;
};

QAccessible::Role role_of(Choice choice) {
    switch (choice) {
    case Choice::tab:
    case Choice::chosen_tab: return QAccessible::PageTab;
    case Choice::tile:
    case Choice::chosen_tile: return QAccessible::RadioButton;
    case Choice::row: return QAccessible::Row;
    case Choice::none: break;
    }
    return QAccessible::Button;
}

TEST_F(KeyActivatorAccessibleTest, EachControlIsHeardWithItsRoleNameAndEnabledState) {
    const std::vector<Case> cases{
        {"save", "Enregistrer", "", false},
        {"disabled_save", "Supprimer", "", true},
        // A disabled parent disables what it holds.
        {"inside_disabled", "Confirmer", "", true},
        {"edit_in_disabled_row", "Modifier Loyer", "", true},
        {"disabled_icon", "Fermer", "", true},
        {"tab", "Calendrier", "", false, Choice::chosen_tab},
        {"other_tab", "Liste", "", false, Choice::tab},
        // A locked entry draws disabled but still answers, to say why: it is enabled.
        {"locked_entry", "Comptes", "Ajoutez d’abord un utilisateur.", false},
        {"tile", "Sombre", "", false, Choice::chosen_tile},
        {"other_tile", "Bleu", "", false, Choice::tile},
        // A list's line other than its Tab stop: heard whole, focusable by a screen reader, and
        // its press opens it as Return does.
        {"keyed_line", "Date: 01/02/2027, Libellé: Loyer, Montant: −950,00 €", "", false, Choice::row},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        QQuickItem* const shown = control(c.control);
        ASSERT_NE(shown, nullptr);
        QQuickItem* const keys = activator_of(shown);
        ASSERT_NE(keys, nullptr);
        ASSERT_TRUE(keys->property("key_activator").toBool());
        QAccessibleInterface* const element = QAccessible::queryAccessibleInterface(keys);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->role(), role_of(c.choice));
        EXPECT_EQ(element->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(element->text(QAccessible::Description), QString::fromUtf8(c.description));
        const QAccessible::State state = element->state();
        EXPECT_EQ(state.disabled, c.disabled);
        EXPECT_EQ(state.focusable, !c.disabled);
        EXPECT_FALSE(state.focused);
        EXPECT_FALSE(state.invisible);
        const bool tab = c.choice == Choice::tab || c.choice == Choice::chosen_tab;
        const bool tile = c.choice == Choice::tile || c.choice == Choice::chosen_tile;
        EXPECT_EQ(state.selectable, tab);
        EXPECT_EQ(state.selected, c.choice == Choice::chosen_tab);
        EXPECT_EQ(state.checkable, tile);
        EXPECT_EQ(state.checked, c.choice == Choice::chosen_tile);
        // It lies over its control, and stands in the tree for it: its parent is not the
        // control's root, which is left out.
        EXPECT_EQ(element->rect(), QRect(window_->mapToGlobal(testing::scene_rect(*shown).topLeft()),
                                         testing::scene_rect(*shown).size()));
        ASSERT_NE(element->parent(), nullptr);
        EXPECT_NE(element->parent()->object(), shown);
        EXPECT_GE(element->parent()->indexOfChild(element), 0);

        // The press action does what the click does, and nothing while disabled.
        QAccessibleActionInterface* const actions = element->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        EXPECT_EQ(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()), !c.disabled);
        const QString before = presses();
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(presses(), c.disabled ? before : before + QString::fromUtf8(c.control) + QLatin1Char(';'));

        // The focus as a screen reader gives it: a disabled control takes none.
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        EXPECT_EQ(keys->hasActiveFocus(), !c.disabled);
        EXPECT_EQ(element->state().focused, !c.disabled);
    }
}

// A control greyed or given back reads so at once, its own or its parent's enabled state
// changed. (The change is announced as well, which the screen reader walk hears: without an
// assistive technology on the bus, as here, Qt hands no event on.)
TEST_F(KeyActivatorAccessibleTest, AControlGreyedOrGivenBackReadsSoAtOnce) {
    QQuickItem* const save = control("save");
    QAccessibleInterface* const element = QAccessible::queryAccessibleInterface(activator_of(save));
    QAccessibleInterface* const inner = QAccessible::queryAccessibleInterface(activator_of(control("inside_disabled")));
    ASSERT_NE(element, nullptr);
    ASSERT_NE(inner, nullptr);
    ASSERT_FALSE(element->state().disabled);
    ASSERT_TRUE(inner->state().disabled);
    save->setEnabled(false);
    control("disabled_panel")->setEnabled(true);
    EXPECT_TRUE(element->state().disabled);
    EXPECT_FALSE(inner->state().disabled);
    element->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    inner->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(presses(), QStringLiteral("inside_disabled;"));
    save->setEnabled(true);
    EXPECT_FALSE(element->state().disabled);
    element->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(presses(), QStringLiteral("inside_disabled;save;"));
}

// The toolkit's own controls keep the toolkit's interface, with its text, value and toggle,
// and read their enabled state as well: a disabled one, or one under a disabled parent, is
// disabled and takes no focus.
TEST_F(KeyActivatorAccessibleTest, AToolkitControlReadsItsEnabledState) {
    struct ToolkitCase {
        const char* control;
        const char* part;  // the element inside the control, or none for the control itself
        bool disabled;
    };
    const ToolkitCase cases[] = {
        {"label_field", nullptr, false},      {"disabled_field", nullptr, true},    {"disabled_choice", nullptr, true},
        {"disabled_link", nullptr, true},     {"check_in_disabled", nullptr, true}, {"date", "line_edit", false},
        {"disabled_date", "line_edit", true},
    };
    for (const ToolkitCase& c : cases) {
        SCOPED_TRACE(c.control);
        QAccessibleInterface* const element = element_of(c.control, c.part);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->state().disabled, c.disabled);
        EXPECT_EQ(element->state().focusable, !c.disabled);
    }
    // A text field still tells its text, and a password field never does.
    QAccessibleInterface* const label = QAccessible::queryAccessibleInterface(control("label_field"));
    ASSERT_NE(label->textInterface(), nullptr);
    EXPECT_EQ(label->textInterface()->text(0, label->textInterface()->characterCount()), QStringLiteral("Loyer"));
    control("label_field")->setProperty("echoMode", 2);
    testing::settle();
    QAccessibleInterface* const hidden = QAccessible::queryAccessibleInterface(control("label_field"));
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->textInterface(), nullptr);
    // Given back, a control reads enabled again.
    control("disabled_field")->setEnabled(true);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(control("disabled_field"))->state().disabled);
}

// A choice is heard as one, named by the caption drawn beside it, its value after the name
// (the toolkit's box tells none of its own); the category field, a button drawn as a choice,
// too. A filter, which draws no caption, is named by its value once.
TEST_F(KeyActivatorAccessibleTest, AChoiceIsHeardByItsCaptionThenItsValue) {
    struct ChoiceCase {
        const char* control;
        const char* part;
        const char* name;
        const char* value;
    };
    const ChoiceCase cases[] = {
        {"category", "field_button", "Catégorie", "Maison › Loyer"},
        {"type_choice", nullptr, "Type", "Dépense"},
        {"filter_choice", nullptr, "Compte", "Tous les comptes"},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.control);
        QAccessibleInterface* const element = element_of(c.control, c.part);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->role(), QAccessible::ComboBox);
        EXPECT_EQ(element->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(element->text(QAccessible::Description), QString::fromUtf8(c.value));
    }
    // Another choice is heard at once.
    control("category")->setProperty("current_index", 0);
    EXPECT_EQ(element_of("category", "field_button")->text(QAccessible::Description),
              QStringLiteral("Aucune catégorie"));
}

// Runs the event loop until `condition` holds, within the window tests' patience.
template <typename Condition>
bool until_true(Condition condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > testing::settle_patience_ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The category choice's open list is heard as a dialog named by its field, and the entry
// chosen holds the keyboard in it, heard by its name: the reader lands on what the user chose.
TEST_F(KeyActivatorAccessibleTest, AChoiceListOpensNamedByItsFieldOnTheEntryChosen) {
    QQuickItem* const field = control("category");
    ASSERT_NE(field, nullptr);
    QMetaObject::invokeMethod(field, "open_popup");
    auto* const popup = field->property("popup_id").value<QObject*>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(until_true([&] { return popup->property("opened").toBool(); }));
    auto* const content = popup->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(content, nullptr);
    QQuickItem* list_item = content->parentItem();
    ASSERT_NE(list_item, nullptr);
    QAccessibleInterface* const list = QAccessible::queryAccessibleInterface(list_item);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::Dialog);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Catégorie"));
    ASSERT_TRUE(until_true([&] {
        QQuickItem* const focused = window_->activeFocusItem();
        return focused != nullptr && focused->property("text").toString() == QStringLiteral("Loyer");
    }));
    QAccessibleInterface* const entry = QAccessible::queryAccessibleInterface(window_->activeFocusItem());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(QAccessible::Name), QStringLiteral("Loyer"));
    EXPECT_TRUE(entry->state().focused);
    QMetaObject::invokeMethod(field, "close_popup");
}

// The date picker's grid keeps its 42 cells: a cell without a day is a disabled button that
// says so; a day is an enabled one, named by its date, whose press picks it.
TEST_F(KeyActivatorAccessibleTest, ADatePickerCellWithoutADayIsADisabledButton) {
    QQuickItem* const field = control("date");
    ASSERT_NE(field, nullptr);
    QMetaObject::invokeMethod(field, "open_calendar");
    testing::settle();
    auto* const popup = qvariant_cast<QObject*>(field->property("popup_handle"));
    ASSERT_NE(popup, nullptr);
    auto* const grid = qvariant_cast<QQuickItem*>(popup->property("contentItem"));
    ASSERT_NE(grid, nullptr);
    int blank = 0;
    QAccessibleInterface* twentieth = nullptr;
    for (int index = 0; index < 42; ++index) {
        SCOPED_TRACE(index);
        QQuickItem* const cell = find(grid, QStringLiteral("day_%1").arg(index));
        ASSERT_NE(cell, nullptr);
        const int day = cell->property("day").toInt();
        QAccessibleInterface* const element =
            QAccessible::queryAccessibleInterface(find(cell, QStringLiteral("day_focus")));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->role(), QAccessible::Button);
        EXPECT_EQ(element->state().disabled, day < 1);
        EXPECT_EQ(element->state().focusable, day >= 1);
        if (day < 1) {
            ++blank;
            EXPECT_EQ(element->text(QAccessible::Name), QStringLiteral("Aucun jour"));
            element->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        } else {
            EXPECT_EQ(element->text(QAccessible::Name), QStringLiteral("Choisir le %1/6/2025").arg(day));
        }
        if (day == 20) twentieth = element;
    }
    // June 2025 begins on a Sunday and has 30 days; the cells without a day draw nothing.
    EXPECT_EQ(blank, 12);
    testing::save_screenshot(window_->grabWindow(), QStringLiteral("date_picker_june_2025"));
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("15/06/2025"));
    EXPECT_NE(field->property("popup_handle").value<QObject*>(), nullptr) << "a blank cell's press picks nothing";
    ASSERT_NE(twentieth, nullptr);
    twentieth->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    testing::settle();
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("20/06/2025"));
    EXPECT_EQ(field->property("popup_handle").value<QObject*>(), nullptr);
}

// The page, the dialog over it and the question over the dialog.
class ModalSurfaceAccessibleTest : public KeyActivatorAccessibleTest {
protected:
    const char* scene() const override { return kModalScene; }

    void show(bool dialog, bool question) {
        root_->setProperty("dialog_shown", dialog);
        root_->setProperty("question_shown", question);
        testing::settle();
    }

    // The accessible element of the named item: a button's is its key activator.
    QAccessibleInterface* heard(const char* name, bool button) const {
        QQuickItem* const item = button ? activator_of(control(name)) : control(name);
        return item != nullptr ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
};

// Where an element stands: on the page, on the dialog, or on the question over the dialog.
enum class On { page, dialog, question };

struct Element {
    const char* name;
    On on;
    // A control takes the focus and, a button, its press while nothing stands over it.
    bool control;
    bool button;
    // The element a surface is heard as (its dialog, its question) reads modal while shown.
    bool card = false;
};

struct Phase {
    const char* what;
    bool dialog;
    bool question;
    std::set<std::string> behind;
};

TEST_F(ModalSurfaceAccessibleTest, WhatStandsBehindTheSurfaceOnTopIsOutOfTheTreeUntilItGoes) {
    const std::vector<Element> elements{
        // The page holds the dialog: it stays in the tree as the surface's ancestor.
        {"page", On::page, false, false},
        {"page_save", On::page, true, true},
        {"page_field", On::page, true, false},
        {"page_password", On::page, true, false},
        {"page_note", On::page, false, false},
        {"dialog_card", On::dialog, false, false, true},
        {"dialog_close", On::dialog, true, true},
        {"question_card", On::question, false, false, true},
        {"question_cancel", On::question, true, true},
    };
    const std::set<std::string> page_parts{"page_save", "page_field", "page_password", "page_note"};
    std::set<std::string> under_question = page_parts;
    under_question.insert({"dialog_card", "dialog_close"});
    const std::vector<Phase> phases{
        {"nothing over the page", false, false, {}},
        {"the dialog over the page", true, false, page_parts},
        {"a question over the dialog", true, true, under_question},
        {"the question answered", true, false, page_parts},
        {"the dialog closed", false, false, {}},
    };
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.what);
        show(phase.dialog, phase.question);
        for (const Element& e : elements) {
            SCOPED_TRACE(e.name);
            // A surface that is down is in no one's way.
            if ((e.on == On::dialog && !phase.dialog) || (e.on == On::question && !phase.question)) continue;
            QAccessibleInterface* const element = heard(e.name, e.button);
            ASSERT_NE(element, nullptr);
            const bool behind = phase.behind.count(e.name) > 0;
            const QAccessible::State state = element->state();
            EXPECT_EQ(state.invisible, behind);
            EXPECT_EQ(state.modal, e.card);
            if (e.control) {
                EXPECT_EQ(state.focusable, !behind);
            }
            if (!e.button) continue;
            const QString before = presses();
            element->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            EXPECT_EQ(presses(), behind ? before : before + QString::fromUtf8(e.name) + QLatin1Char(';'));
        }
    }
}

// What the eye does not see of a page and its editor: an editor laid over its page under its
// shade stands over the page as a dialog does, and a view clips away what is scrolled out of it.
class SightAccessibleTest : public KeyActivatorAccessibleTest {
protected:
    const char* scene() const override { return kSightScene; }
};

struct Sighted {
    const char* name;
    bool button;
    bool over_page;
    // Behind the editor on top: not shown, not visible, not focusable, its press ignored.
    bool behind;
    // Clipped away by its view: not shown (off screen); its press or focus first scrolls it in.
    bool clipped;
};

TEST_F(SightAccessibleTest, WhatAShadeOrAViewHidesIsNeitherShownNorPressable) {
    const std::vector<Sighted> cases{
        {"page_filter", false, false, false, false},  {"page_button", true, false, false, false},
        {"editor_first", false, false, false, false}, {"editor_first_button", true, false, false, false},
        {"editor_last", false, false, false, true},   {"editor_last_button", true, false, false, true},
        {"editor_cancel", true, false, false, false}, {"page_filter", false, true, true, false},
        {"page_button", true, true, true, false},     {"editor_first", false, true, false, false},
        {"editor_last", false, true, false, true},    {"editor_last_button", true, true, false, true},
        {"editor_cancel", true, true, false, false},
    };
    for (const Sighted& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.over_page ? " with the editor over the page" : " beside the editor"));
        root_->setProperty("over_page", c.over_page);
        testing::settle();
        QQuickItem* const shown = control(c.name);
        ASSERT_NE(shown, nullptr);
        QAccessibleInterface* const element =
            QAccessible::queryAccessibleInterface(c.button ? activator_of(shown) : shown);
        ASSERT_NE(element, nullptr);
        const QAccessible::State state = element->state();
        EXPECT_EQ(state.invisible, c.behind);
        EXPECT_EQ(state.offscreen, c.clipped);
        EXPECT_EQ(state.focusable, !c.behind);
        if (c.button) {
            const QString before = presses();
            element->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            testing::settle();
            EXPECT_EQ(presses(), c.behind ? before : before + QString::fromUtf8(c.name) + QLatin1Char(';'));
        } else {
            // The focus is taken, which scrolls a field into view as Tab does, unless the field
            // stands behind the editor on top.
            element->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
            testing::settle();
            EXPECT_EQ(shown->hasActiveFocus(), !c.behind);
        }
        // What was acted on is in view afterwards; the view goes back to its top for the next.
        EXPECT_FALSE(element->state().offscreen) << "acted on, yet still out of view";
        control("editor_view")->setProperty("contentY", 0);
        window_->contentItem()->forceActiveFocus();
        testing::settle();
    }
}

}  // namespace
}  // namespace quillmoor::app
