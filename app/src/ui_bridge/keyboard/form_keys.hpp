#pragma once

#include <QtCore/qpointer.h>
#include <QtCore/qtimer.h>
#include <QtCore/qvariant.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include "came_from.hpp"
#include "landing.hpp"
#include "page_visit_note.hpp"
#include "press_answer.hpp"
#include "row_place.hpp"
#include "surface_presses.hpp"
#include "surfaces.hpp"
#include "way_out.hpp"
#include "window_keeper.hpp"

#include <vector>

namespace quillmoor::app {

// The keyboard of a dialog, side panel, editor or confirmation: the item it is placed in
// (its parent). While the focus is inside that item:
// - Escape raises `escape_pressed` (the surface closes without writing), unless a list or a
//   calendar opened from the surface is shown: that Escape is the list's, which closes alone;
// - Return or Enter in one of its text fields, closed choices or check boxes raises
//   `enter_pressed` when `enter_enabled` (the form runs its one main action); on a button the
//   button answers as before, and so does a field that has an action of its own for Return (a
//   search inside the form): it, or the widget around it, declares `answers_return: true`;
// - when `modal`, Tab and Shift+Tab move to the next control of the window's focus chain
//   that lies inside the item, going round at its ends: a dialog over the page is otherwise
//   left by Tab for the side bar behind its backdrop, where its keys no longer reach it.
// A key pressed while the focus is in a popup, or in another such surface placed inside
// this one (a confirmation over a panel), is left to that one. Unless the surface
// `takes_keyboard_itself`, the item takes the keyboard focus whenever it is shown (created
// shown, or made visible), so that its keys answer at once and what is typed lands in its
// first field: at the first field that declares `refused: true` or holds a `refusal` (a form
// shown again while its refusal stands opens on the field to mend, its refusal in view beside
// it), else at `first_focus` when that is set and can take it,
// else at its first text field or choice in the focus chain, else (a view with no field) at the
// item itself.
// A press of the surface's action (Return in one of its fields or closed choices, a click on
// one of its buttons, or one its form tells through `pressed`) is answered until the user's next
// key or click: a refusal that comes with that answer, at once or once the work the press started
// answers, takes the keyboard to the first field it refuses, once for the press. A press that
// leaves a refusal standing (Return, or a button that writes) takes it to the first refused
// field. A refusal held by what takes no keyboard itself (a chooser's listing, an import's
// notice) names the control that takes it for it as its `key_target`. A refusal that comes at
// an edit answers no press and leaves the keyboard where the user types.
// Each time it is shown, the surface opens at its top: its lists at their start, its top in
// view in the page or list around it (a panel opened from a list scrolled down).
// The focus leaves no surface for nowhere. While the surface stays shown, it takes the focus
// back when the item holding it goes (a field rebuilt for another record) or when a popup
// opened from it closes and leaves the focus to the window (a choice's list closed by a press
// on the table beside). When the surface itself closes or hides while it holds the focus, the
// focus goes back where it came from (the editor beneath a question asked over it; the control
// whose click opened it, or the button a row's click stands for), or else to the surface that
// held it then. A control in a table's row (an item above it names the record it shows, as
// `row_key`) is found again in the row made for the same record when a reload rebuilt its
// table meanwhile. A surface the window keeps open while the user visits another page comes
// back with its page holding the keyboard in the field that held it when the page was left,
// and still came from what opened it there.
// Where the keyboard lands as the surface opens and ends is the landing table's (landing.hpp):
// the surface walks its event's order through its own places, and leaves the rest to the
// window's keeper.
class FormKeys : public QQuickItem,
                 public keyboard::Surface,
                 private keyboard::LandingPlaces,
                 private keyboard::PageVisitNote::Host,
                 private keyboard::CameFrom::Host,
                 private keyboard::PressAnswer::Host,
                 private keyboard::WayOut::Host {
    Q_OBJECT
    QML_ELEMENT

    // False for a form that is no surface (a section of a page, which Tab, Escape and the
    // page's own keeper serve): it only answers the presses of its action, a refusal they bring
    // taking the keyboard as in a surface.
    Q_PROPERTY(bool surface READ surface WRITE set_surface NOTIFY surface_changed)
    Q_PROPERTY(bool modal READ modal WRITE set_modal NOTIFY modal_changed)
    // The surface gives itself the keyboard as it shows and when its shade asks it back (a
    // question on its safe answer, a history or a schedule on itself, the blocking overlay, the
    // file chooser in its name or listing): its keys then take none as it is shown.
    Q_PROPERTY(bool takes_keyboard_itself READ takes_keyboard_itself WRITE set_takes_keyboard_itself NOTIFY
                   takes_keyboard_itself_changed)
    Q_PROPERTY(bool enter_enabled READ enter_enabled WRITE set_enter_enabled NOTIFY enter_enabled_changed)
    Q_PROPERTY(QQuickItem* first_focus READ first_focus WRITE set_first_focus NOTIFY first_focus_changed)
    // A question about what is being typed (go on editing, or drop it) gives the keyboard back
    // to the field that held it when the question came, not to the control whose click raised
    // it: the user goes on typing where they were.
    Q_PROPERTY(bool returns_to_focus READ returns_to_focus WRITE set_returns_to_focus NOTIFY returns_to_focus_changed)
    // The surface shows an item as the data file holds it: a text of its fields that the form
    // does not mark as its proposal is the stored value. False for a new item's form (and a form
    // that stands alone), where the program writes no text but its proposals.
    Q_PROPERTY(bool shows_stored READ shows_stored WRITE set_shows_stored NOTIFY shows_stored_changed)
    // Escape ends the surface where the surface answers `escape_pressed`: that is one of its
    // ways out (a value of WaysOut), as each of its footer's buttons names its own.
    Q_PROPERTY(int way_out READ way_out)
    // What the surface shows (its mode and the record it is for). Shown again for something
    // else while it stays open (a side panel's "+ Transaction" pressed while it shows a
    // transfer), it opens anew: it takes the keyboard, unless the keyboard is already in it,
    // so that what the user types next lands in the form the press opened.
    Q_PROPERTY(QVariant shows READ shows WRITE set_shows NOTIFY shows_changed)
    // The control of its page that opens the surface ("Ajouter un utilisateur"). A surface the
    // window keeps open across a visit to another page comes back with its page, made anew by
    // the side bar's click: it came from this control, not from that click.
    Q_PROPERTY(QQuickItem* opener READ opener WRITE set_opener NOTIFY opener_changed)

public:
    explicit FormKeys(QQuickItem* parent = nullptr);
    ~FormKeys() override;

    bool surface() const { return surface_; }
    void set_surface(bool surface);
    bool modal() const override { return modal_; }
    QQuickItem* area() const override { return parentItem(); }
    bool shown() const override { return isVisible(); }
    void set_modal(bool modal);
    bool takes_keyboard_itself() const { return takes_keyboard_itself_; }
    void set_takes_keyboard_itself(bool itself);
    bool enter_enabled() const override { return enter_enabled_; }
    void set_enter_enabled(bool enter_enabled);
    QQuickItem* first_focus() const { return first_focus_; }
    bool returns_to_focus() const { return returns_to_focus_; }
    void set_returns_to_focus(bool returns);
    bool shows_stored() const { return shows_stored_; }
    void set_shows_stored(bool stored);
    void set_first_focus(QQuickItem* item);
    int way_out() const;
    QVariant shows() const { return shows_; }
    QQuickItem* opener() const { return opener_; }
    void set_opener(QQuickItem* opener);
    void set_shows(const QVariant& shows);
    // Where the keyboard came from into the surface (what it goes back to as the surface ends).
    QQuickItem* came_from() const override { return origin_.control(); }
    // Where the keyboard goes in the surface when no other rule names a control: its first
    // text field or choice, else its first control (a dialog with nothing to type opens on
    // its first button).
    QQuickItem* first_control() const;
    // Gives the keyboard, lost by a control of the surface with nothing beside it, as its opening's
    // row does from its noted field on: the noted field, its refused or first field once its
    // loaders have made it (a form made again for another record), else its first button.
    void settle_keyboard() override;
    // A press of the form's action that its keys cannot tell apart themselves (a double click on
    // a listing's entry, Return on a listing's keys, a footer's button that adds to the record
    // it keeps open): answered as a click on a button that writes, until the user's next key or
    // click. Called before the action runs.
    Q_INVOKABLE void pressed();
    // A press given to `pressed`, one of the surface's controls (a click, Return or Space, the
    // accessible Press): a press on a button that ends nothing (a copy's "Dupliquer") that shows
    // the surface for another record opens it as anew, in its first field.
    void note_press(QQuickItem* pressed) override;
    // A press on the surface's page, outside every surface, since the surface last showed
    // something (`shows`): shown again for something else, it came from that press. A press
    // inside the surface forgets it. Clicks, keys and accessible presses are all noted.
    void note_page_press(QQuickItem* control) override;

signals:
    void surface_changed();
    void modal_changed();
    void takes_keyboard_itself_changed();
    void enter_enabled_changed();
    void first_focus_changed();
    void returns_to_focus_changed();
    void shows_stored_changed();
    void shows_changed();
    void opener_changed();
    void escape_pressed();
    void enter_pressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void componentComplete() override;

private slots:
    // A field's `refusal` changed: while a press is answered, it takes the keyboard.
    void refusal_came();

private:
    // The surface's own places of the landing table: the field noted as its page went, its
    // first field, the control a closed list was opened from, and what stands for a field that
    // went.
    Found at(keyboard::LandingPlace place) override;
    // How the surface is being opened: by a copy's button, from a list's row, else by a "New".
    keyboard::LandingEvent opening_event() const;
    keyboard::LandingEvent opened_by_ = keyboard::LandingEvent::opened_by_new;
    void opened();
    void take_the_focus();
    QQuickItem* first_field() const;
    QQuickItem* refused_field() const;
    bool refused(const QQuickItem* field) const override;
    bool surface_shown() const override { return isVisible(); }
    void watch(QQuickWindow* window);
    bool reaches(const QQuickItem* item) const override;
    bool answers_for(const QQuickItem* focus) const;
    bool answers_escape() const override;
    void escape() override { emit escape_pressed(); }
    void enter() override;
    QQuickItem* surface_holding(const QQuickItem* item) const override;
    std::vector<keyboard::CameFrom*> others_in_window() const override;
    void focus_moved();
    void take_back_fallen_focus();
    void give_back_hidden_focus();
    bool give_back_focus(const QQuickItem* leaving);
    void give_back_later();
    // Walks the opening's row again from its noted field on, while the surface waits for its
    // fields (its row's `first_field_awaited`, `surface_first_button`): each try a tick later.
    void settle_opening_focus();
    // Walks the opening's row from its noted field on and gives the control found the keyboard.
    keyboard::Landing land_again();
    // The surface holds the keyboard and its row is walked again a tick later: the walk stops.
    keyboard::LandingPlaces::Found wait_for_fields();
    // The field noted as the page went for a surface the window keeps open across a visit to
    // another page, taken back as the surface is made anew with its page: it comes again from
    // what opened it there.
    void take_back_left_page();
    QQuickItem* surface_item() const override { return parentItem(); }
    QQuickWindow* surface_window() const override { return window_; }
    int inputs_seen() const override { return inputs_seen_; }
    QObject* host_object() override { return this; }
    bool holds(const QQuickItem* item) const override;

    QPointer<QQuickWindow> window_;
    // The window's focus as last seen, and where it fell when taken from under this surface.
    QPointer<QQuickItem> seen_focus_;
    QPointer<QQuickItem> fell_to_;
    // The control a list or calendar was opened from, when the focus fell as it closed (an
    // entry chosen): the keyboard goes back to it, where the user was, in view.
    QPointer<QQuickItem> list_opener_;
    keyboard::RowPlace list_opener_place_;
    QPointer<QQuickItem> first_focus_;
    QVariant shows_;
    QPointer<QQuickItem> opener_;
    bool fell_ = false;
    // The way out the surface's last press or key would end it by, and its keys that decide it.
    keyboard::WayOut way_;
    bool surface_ = true;
    bool modal_ = true;
    bool takes_keyboard_itself_ = false;
    bool enter_enabled_ = false;
    bool returns_to_focus_ = false;
    bool shows_stored_ = false;
    // A press being answered (see above), and the refusals its answer brings.
    keyboard::PressAnswer answer_;
    // The keys and clicks the window has had, counted: what is done a turn later after none.
    int inputs_seen_ = 0;
    // A surface whose fields its loaders make once it is shown (a loan's form once its terms
    // are read) is given a while for them before it settles on its first button
    // (`first_field_awaited`), and a longer one for a field made later, a noted field or a
    // control it awaits.
    static constexpr int kOpeningTries = 10;
    static constexpr int kLateFieldTries = 100;
    // The window's keeper leaves the keyboard to this surface's hand-backs still to run
    // (WindowKeeper::hand_back_coming): the ticket of each, 0 when none is coming.
    struct HandBack {
        keyboard::HeldKeeper keeper;
        int ticket = 0;
    };
    HandBack take_back_ticket_;
    HandBack give_back_ticket_;
    void expect_hand_back(HandBack& hand_back);
    static void hand_back_done(HandBack& hand_back);
    QPointer<QQuickItem> opening_button_;
    // The page the surface stands on, the field that held the keyboard in it and the note of
    // them kept across a visit to another page.
    keyboard::PageVisitNote visit_;
    // Where the keyboard came from into the surface, and the press on its page since it last
    // showed something.
    keyboard::CameFrom origin_;
    // A press on the surface that none of its controls takes stops at it.
    keyboard::SurfacePresses presses_;
    static constexpr int kOpeningTryMs = 50;
    QTimer opening_retry_;
    int opening_tries_ = 0;
};

}  // namespace quillmoor::app
