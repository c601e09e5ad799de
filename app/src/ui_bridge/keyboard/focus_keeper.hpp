#pragma once

// The keyboard of the whole window: how the user last acted, the control their last click
// landed on, and the keeper that hands the keyboard on when the control holding it goes from
// under it (its row rebuilt by a reload, its part of the page made again). The surfaces'
// own keys are FormKeys' (form_keys.hpp); where a control stood is row_place.hpp's.

#include <QtCore/qobject.h>
#include <QtCore/qpointer.h>
#include <QtCore/qtimer.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <optional>
#include <utility>
#include <vector>

#include "landing.hpp"
#include "row_place.hpp"

namespace quillmoor::app::keyboard {

// The item a popup showing `item` was opened from (the popup's visual parent), or null when
// `item` lies in no popup.
const QQuickItem* popup_opener(const QQuickItem* item);

// How the user last acted: the focus a closing surface or a rebuilt row hands on is shown as
// Tab shows it (a toolkit control draws its visual focus only then) when a key did it.
bool& last_input_was_a_key();

// The reason a control handed the keyboard on takes it by: as Tab gives it after a key.
Qt::FocusReason handed_on_reason();

// The control made anew in the loader a focus fell to, or `item` itself: a row's button that
// its row takes away while it works (the payment's ✓ while its preview is read) leaves the
// focus to its loader, and the button made again there stands for it.
QQuickItem* control_in(QQuickItem* item);

// The control the user's last click landed on, as Tab would reach it, and where it stands in
// its row: a surface that takes the focus before the next key or click came from it, whether
// it opens in the click's own turn or once its controller has answered (an editor filled
// first, the table reloaded meanwhile), and records it as where the focus came from, so that
// closing gives the focus back to the control that opened it, even where the click gave that
// control no focus (a row clicked anywhere stands for its edit button).
struct Click {
    QPointer<QQuickWindow> window;
    QPointer<QQuickItem> control;
    RowPlace place;
    // Counts the clicks, so that a click is known to have come after the keyboard went
    // somewhere; 0 once a key was pressed since.
    int serial = 0;
};

Click& answered_click();

// Notes a press the user gave `control` in `window`, as a click's is noted: a click's release,
// or the press action a screen reader raises on the control's accessible element (which moves
// no keyboard), so that what the press opens comes from that control.
void note_press(QQuickWindow* window, QQuickItem* control);

// Gives `control` the keyboard as the press being answered came: as Tab gives it after a key,
// ringed; after a click (or an accessible press) with its ring waiting for the next key, where
// it keeps one (`ring_waits_for_a_key`: a `KeyActivator`, a chooser's listing keys), as a
// toolkit control a click focused draws its visual focus only from the next key on.
void take_keyboard_as_pressed(QQuickItem* control);

// A press made otherwise than by the pointer (the accessible Press or Toggle action a screen
// reader, switch access or voice control raises on `control`'s element) is judged as a click
// on it: noted as a click is (note_press), and a program's button given the keyboard as a
// click gives it, its ring waiting for the next key.
void press_as_clicked(QQuickWindow* window, QQuickItem* control);

// Whether Tab reaches `item`: shown, enabled and taking the focus on Tab.
bool takes_tab_focus(const QQuickItem* item);

// The control Tab reaches from `from`, forward or back, other than `from` itself.
QQuickItem* next_control(QQuickItem* from, bool forward);

// The control that takes the focus for the item a press was given to: the item itself when
// Tab reaches it (a toolkit control), else the key target laid over the pointer area of one
// of the program's buttons (a `KeyActivator`, which says so by `key_activator`), else the
// control an item names as its keyboard stand-in (`key_target`: a table row clicked anywhere
// stands for its edit button, which opens the same editor from the keyboard).
QQuickItem* control_of(QQuickItem* grabber);

// The control a row names as its keyboard stand-in (`key_target`, its edit button), the
// nearest to the row.
QQuickItem* stand_in_of(QQuickItem* row);

// The control that takes the keyboard for what the table at `place` names (named_fallback).
QQuickItem* fallback_of(const RowPlace& place, const QQuickWindow* window);

// Where the keyboard starts on the page on view when nothing else names a control (the window
// shown at start, or again after a restore, the page under a surface whose opener went): the
// control the page names as its `key_fallback`, else the side bar's entry of the page, so that
// the page shows its top (else its first control); null where no page is shown.
QQuickItem* start_of_page(const QQuickWindow* window);

// The control at one of the page on view's own places of the landing table (`page_fallback`,
// `side_bar_entry`, `page_first_control`), null at any other or where no page is shown.
QQuickItem* page_place(LandingPlace place, const QQuickWindow* window);

// Keeps a window's keyboard on a control the user can see. When the control holding it goes
// from under it — its table's rows made anew by the reload after a save, its row deleted, the
// part of the page around it made again — the focus would fall to the window, where Return
// does nothing and Tab starts over from the side bar: it goes instead to the same control made
// anew, else to the same control of the next row (the previous one after the last), else to
// what the table names for it (its "New"). A surface's own controls are left to the surface.
// Where it hands the keyboard is the landing table's (landing.hpp): the keeper walks the order
// of the event that moved it, each place found by the keeper's own resolver.
class FocusKeeper : public QObject, private LandingPlaces {
public:
    explicit FocusKeeper(QQuickWindow* window);

    // The control a closing surface gives the keyboard back to was made anew and is not
    // there yet (its row rebuilt by the reload that followed a save): it is looked for as
    // for a control that went from under the keyboard, walking on the order of the surface's
    // end (`ended`) from where the surface's own places leave it.
    void take_over(const RowPlace& place, LandingEvent ended = LandingEvent::ended_escaped);

    // A surface that lost the keyboard as it closed, or as the control holding it went, gives
    // it back in a later turn (to the control it came from, else to what stands for it): until
    // it has had that turn the keeper leaves the keyboard to it, however long the turns take on
    // a busy machine. The ticket names that hand-back; `handed_back` says it has run.
    int hand_back_coming();
    void handed_back(int ticket);

    // The control of the page the keyboard fell from to `fallen`, one of the items around it,
    // and where it stood: a surface opened while the focus lay there (a row's ✓ taken away by
    // the press that opened it, the focus left to its loader) came from that control.
    std::optional<std::pair<QPointer<QQuickItem>, RowPlace>> fell_from(const QQuickItem* fallen) const;

    // The control busy with its own work that `focus` stands in for meanwhile (or that nothing
    // stands in for yet, `focus` being no control): a surface its work opens (the backup's
    // chooser opened again with the name refused) came from it, not from the stand-in.
    QQuickItem* stood_in_for(const QQuickItem* focus) const;
    // The keyboard is owed to `control`, at `place`: a surface's end hands it back there once it
    // can (the control disabled by the work it started, or not made yet), until the keyboard
    // comes to a control of the page.
    void owe(QQuickItem* control, const RowPlace& place);

    // The control next to the lost one in Tab order, still there to take the keyboard: the
    // one after it, else the one before it at the end of its surface.
    QQuickItem* neighbour() const;

    // The control that stands, inside `area`, for the one that went from under the keyboard:
    // the same control made anew (a line of a list rebuilt: the next line's, at its place),
    // else the one after it in Tab order, else the one before it (it was the last), each
    // found again where it too was made anew.
    QQuickItem* stand_in_within(const QQuickItem* area) const;

private:
    // The two halves of `stand_in_within`: the lost control made anew, and its neighbours.
    QQuickItem* again_within(const QQuickItem* area) const;
    QQuickItem* beside_within(const QQuickItem* area) const;

    // The control at `place` for the event being walked (`walking_`).
    Found at(LandingPlace place) override;
    Found surface_place();

    // A reload makes its rows once the view lays itself out again, a frame or more after it
    // dropped the old ones: the lost control is looked for as the part around it gets its new
    // children, and besides on a timer every 16 ms (not the drawn frames FocusInView follows:
    // on a loaded machine the two drift apart), 60 looks, before its neighbours stand for it
    // (a part that shows its rows again without making them anew signals nothing).
    static constexpr int kLookAgainMs = 16;
    static constexpr int kReloadLooks = 60;
    // A while for what took the keyboard from a control to give it to another (a field made
    // enabled again takes back the focus its scope kept for it) before the keeper does; a
    // surface's own hand-back and a busy "New" are waited for as such, not by this.
    static constexpr int kBackstopMs = 120;

    void focus_moved();

    // Looks for the control that went from under the keyboard, or what stands for it, and
    // hands the keyboard on; looks again at the next tick of its 16 ms timer while it is not
    // there yet.
    void hand_on();
    // Starts looking for the lost control, following the reload of the part around it.
    void look_for_the_lost_control();
    // The part around the lost control made its children anew: a look at once.
    void reloaded();

    // The control holding the keyboard was hidden with the part around it (an empty state
    // giving way to its table): a hidden control answers no key, so it is handed on.
    void kept_hidden();

    // The keyboard still rests on no control once every other rule has had its turn (the
    // page it was on replaced by another, a panel's part made again, the window just shown):
    // it goes to the control beside the one it left, else to the first of the surface on
    // top, else to what the table names, else to the control last clicked, else to the
    // window's first control.
    void strand_ended();

    // The page's "New" is shown but disabled while the page works (the import's "Choisir un
    // fichier" while the rows are stored): the keyboard waits for it to be enabled again, or to
    // go, however long the work takes.
    // Calls `changed` in a later turn whenever `control` is enabled or disabled, shown or
    // hidden, or destroyed; `watch` holds the links.
    void watch_control(QQuickItem* control, std::vector<QMetaObject::Connection>& watch,
                       void (FocusKeeper::*changed)());
    void await_fallback(QQuickItem* named);
    void stop_awaiting_fallback();

    // The lost control found again, shown but disabled while its own work runs (a backup's
    // button while the backup it opened is written): it takes the keyboard back once enabled,
    // however long the work takes, unless the user moved the keyboard from what stood in for
    // it meanwhile.
    void await_control(QQuickItem* control);
    // Hands the keyboard to `target`, which stands in for an awaited control meanwhile.
    void stand_in(QQuickItem* target);
    void awaited_control_changed();
    void stop_awaiting_control();

    // Whether the control holding the keyboard went from under it: deleted, taken out of the
    // window, or hidden with its row. Still shown, it gave the keyboard up on purpose; hidden
    // with the page or the tab around it, the user went elsewhere.
    bool went_from_under_it() const;

    // Whether the rows around the lost control are there again, without its own: its row was
    // deleted, and a neighbour's control stands for it.
    bool rows_made_again() const;

    // The control the user clicked since the keyboard came to the kept control, where it can
    // take the keyboard beside it: a click elsewhere that took the kept control away (a tab
    // chosen, whose neighbour tab hid it) hands the keyboard to what was pressed, never to a
    // neighbour the user did not aim at.
    QQuickItem* pressed_since() const;

    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> kept_;
    int kept_after_click_ = 0;
    RowPlace place_;
    bool in_surface_ = false;
    QPointer<QQuickItem> page_kept_;
    RowPlace page_place_;
    QPointer<QQuickItem> fallen_to_;
    int tries_ = 0;
    QTimer retry_;
    QMetaObject::Connection reload_watch_;
    // The controls beside the kept one in Tab order, as they stood when it took the keyboard.
    QPointer<QQuickItem> next_;
    QPointer<QQuickItem> previous_;
    RowPlace next_place_;
    RowPlace previous_place_;
    bool kept_field_ = false;
    QPointer<QQuickItem> stranded_;
    QTimer backstop_;
    // The surfaces' hand-backs still to run, by ticket.
    std::vector<int> hand_backs_;
    int last_ticket_ = 0;
    QPointer<QQuickItem> awaited_fallback_;
    std::vector<QMetaObject::Connection> fallback_watch_;
    QPointer<QQuickItem> awaited_control_;
    QPointer<QQuickItem> interim_;
    std::vector<QMetaObject::Connection> control_watch_;
    // The control the keyboard goes back to once it can, until it comes to a control of the page.
    QPointer<QQuickItem> owed_;
    RowPlace owed_place_;
    // The event whose order is walked, the event that lost the control being looked for (a
    // reload, or a surface's end whose opener went), and what the keyboard rests on meanwhile.
    LandingEvent walking_ = LandingEvent::stranded;
    LandingEvent lost_by_ = LandingEvent::list_reloaded;
    QPointer<QQuickItem> resting_;
    QPointer<QQuickItem> task_control_;
};

// Each window's keeper, made the first time the window is seen shown or used; null while
// the window is being destroyed.
FocusKeeper* keeper_of(QQuickWindow* window);

// Starts watching the clicks of every window, so that a surface opened by a click knows the
// control clicked (a window calls it when its engine is made; the first surface does too).
void watch_clicks();

}  // namespace quillmoor::app::keyboard
