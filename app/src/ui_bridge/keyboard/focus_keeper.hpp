#pragma once

// The keeper of the whole window's keyboard, which hands it on when the control holding it goes
// from under it (its row rebuilt by a reload, its part of the page made again). How the user
// last acted and the control their last click landed on are presses.hpp's; what a surface asks
// of the keeper is window_keeper.hpp's; the surfaces' own keys are FormKeys' (form_keys.hpp),
// which the keeper sees through surfaces.hpp; where a control stood is row_place.hpp's.

#include <QtCore/qobject.h>
#include <QtCore/qpointer.h>
#include <QtCore/qtimer.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <optional>
#include <utility>
#include <vector>

#include "landing.hpp"
#include "presses.hpp"
#include "row_place.hpp"
#include "window_keeper.hpp"

namespace quillmoor::app::keyboard {

// Keeps a window's keyboard on a control the user can see. When the control holding it goes
// from under it — its table's rows made anew by the reload after a save, its row deleted, the
// part of the page around it made again — the focus would fall to the window, where Return
// does nothing and Tab starts over from the side bar: it goes instead to the same control made
// anew, else to the same control of the next row (the previous one after the last), else to
// what the table names for it (its "New"). A surface's own controls are left to the surface.
// Where it hands the keyboard is the landing table's (landing.hpp): the keeper walks the order
// of the event that moved it, each place found by the keeper's own resolver.
class FocusKeeper : public QObject, public WindowKeeper {
public:
    explicit FocusKeeper(QQuickWindow* window);

    // What a surface asks of the window's keeper (window_keeper.hpp).
    QObject* object() override { return this; }
    void take_over(const RowPlace& place, LandingEvent ended) override;
    int hand_back_coming() override;
    void handed_back(int ticket) override;
    bool hand_back_pending() const override { return !hand_backs_.empty(); }
    std::optional<std::pair<QPointer<QQuickItem>, RowPlace>> fell_from(const QQuickItem* fallen) const override;
    QQuickItem* stood_in_for(const QQuickItem* focus) const override;
    void owe(QQuickItem* control, const RowPlace& place) override;
    QQuickItem* stand_in_within(const QQuickItem* area) const override;

    // The control next to the lost one in Tab order, still there to take the keyboard: the
    // one after it, else the one before it at the end of its surface.
    QQuickItem* neighbour() const;

private:
    // The two halves of `stand_in_within`: the lost control made anew, and its neighbours.
    QQuickItem* again_within(const QQuickItem* area) const;
    QQuickItem* beside_within(const QQuickItem* area) const;

    // One walk of an event's order by the keeper, as the other walks (a press's, a surface's
    // end, an arrow's) are each their own places: the event walked, what the keyboard rests on
    // meanwhile, and at a task's end the control whose work ended. Each place is found by the
    // keeper's resolver (`at`).
    class Walk final : public LandingPlaces {
    public:
        Walk(FocusKeeper& keeper, LandingEvent walked, QQuickItem* rests_on, QQuickItem* whose_work_ended = nullptr)
            : event(walked), resting(rests_on), task_control(whose_work_ended), keeper_(keeper) {}
        Found at(LandingPlace place) override { return keeper_.at(place, *this); }

        const LandingEvent event;
        const QPointer<QQuickItem> resting;
        const QPointer<QQuickItem> task_control;

    private:
        FocusKeeper& keeper_;
    };

    // The control at `place` for the walk `walk`.
    LandingPlaces::Found at(LandingPlace place, const Walk& walk);
    LandingPlaces::Found surface_place(const Walk& walk);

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
    // The event a keyboard resting on no control is stranded by: the window just shown
    // (`start`), the page it was on replaced without a press (`page_shown_without_press`),
    // else `stranded`.
    LandingEvent stranded_by(const QQuickItem* now) const;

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
    // The lost control found again disabled by its own work, awaited until enabled, and what
    // stands in for it meanwhile.
    struct Awaited {
        QPointer<QQuickItem> control;
        QPointer<QQuickItem> interim;
        std::vector<QMetaObject::Connection> watch;
    };
    Awaited awaited_;
    // The control the keyboard goes back to once it can, at its place, until the keyboard comes
    // to a control of the page.
    struct Owed {
        QPointer<QQuickItem> control;
        RowPlace place;
    };
    Owed owed_;
    // The event that lost the control being looked for (a reload, or a surface's end whose
    // opener went), which the look walks once the control is known gone.
    LandingEvent lost_by_ = LandingEvent::list_reloaded;
};

}  // namespace quillmoor::app::keyboard
