#pragma once

// The steps the end-to-end tests give a window (the main window, or the start-up or unlock
// window): a user's clicks, keys and typing on the real window, waits on what it shows,
// screenshots and reports of items and values. Built into the driven program only.
//
// One step per line, fields separated by tabs. A path names an item by the objectNames
// on the way to it ("editor_panel/save_correction_button"); a segment may be "*" (any
// item) and may add "@property=value" ("*@cells[1]=Loyer": an item whose list property
// `cells` holds "Loyer" second), or "@property*=value" for a property whose text holds the
// value. Only shown items are found.
//   click <path> [<n>]           a left click at the item's centre (n clicks in a row)
//   click_at <path> <fx> <fy>    a left click at those fractions of the item's width and height
//   double_click <path> [<property>]   a double click at the item's centre, its second
//                                click within the double-click interval of the first; with
//                                <property>, the second click comes once the window has
//                                answered the first (the main window's <property>, or an
//                                item's written <path>:<property>, changed), as under the hand of a user whose program
//                                answers quickly; the step fails when it never changes
//   act <path> <Toggle|Press|ShowMenu>   runs the item's accessible action (of the key target
//                                laid over it, for one of the program's buttons), as a screen
//                                reader or a switch tool does: no click, no key (ShowMenu: a
//                                choice's expand action)
//   act_entry <path> <n>         the accessible Press of the entry n (from 0) of the open list of
//                                the choice at <path>, once its list shows it
//   boxes <label> <path>         "box|<label>|<objectName>|<checked>|<text>" for each shown check box
//                                or radio button inside the item at <path>
//   type <path> <text>           click the field, select all, type the text
//   type_here <text>             types the text into whatever holds the keyboard, clicking nothing
//   key <name>                   Escape, Return, Space, Tab, Up, Down, Left, Right, Home, End,
//                                PageUp, PageDown, and any of them or a letter after "Ctrl+"
//                                (Return and Space stamped a double click's time after the last)
//   double_return <property> <ms>   Return, then Return again <ms> later by the events' clock,
//                                once <property> (as double_click reads it) changed
//   double_key <Return|Space> <property> <ms>   the same with the key named
//   choose <path> <text>         open a combo box and click its entry showing <text>
//   scroll <path> <y>            set the content position of a list (as a wheel would)
//   scroll_to_ends               scroll every shown list and page down to its end, until each
//                                stands at its end over a drawn frame
//   wait <property> <value>      until the window's property reads <value>
//   wait_not <property> <value>  until the window's property no longer reads <value>
//   wait_item <path> [<property> <value>]   until the item is shown (and its property reads <value>)
//   gone <path>                  until no such item is shown
//   pause <ms>                   until <ms> milliseconds have passed since the last step that
//                                acted, the window answering meanwhile ("pause 0": the next
//                                step follows in the same turn, before anything the act left
//                                for later has run): only where the delay between two acts is
//                                what a case tests, never to wait for an answer
//   collect_garbage              runs the QML engine's collector now, as it may run at any
//                                moment of a long use: what a script object still holds is
//                                then checked at once
//   hold <name>                  "held|<name>", then until the file QUILLMOOR_E2E_HOLD_FILE
//                                names exists (it is removed then): the window goes on
//                                answering meanwhile, for a reader outside the program to
//                                walk the state the steps before left it in
//   drawn                        until the window has drawn a frame: what a user sees before
//                                acting (an editor takes its values as opened on the frame's
//                                animation tick, after a wait may already have seen them)
//   report <property>            "property|<name>|<value>"
//   report_item <path> <property>   "item|<path>|<property>|<value>"
//   geometry <path>              "geometry|<path>|x|y|width|height" in window pixels, once the
//                                item and the lists around it stand still over a drawn frame
//   rows                         "rows|<count>|<label>|…" of the transactions list (main window)
//   shot <file>                  a PNG of the window once its lists stand still over a drawn
//                                frame, then "shot|<file>"; before it "cut|shot <name>|<path>
//                                "<text>": <why>" for each text of the window not shown whole,
//                                <name> the file's name without its folder and ending. Every
//                                step that takes a picture (fit, lines_with_titles, tab_walk at
//                                each press, answered, refusal) judges the texts so too, where
//                                the picture is taken, whether or not it is written
//   set <property> <value>       writes a main window property (the text converted to its type)
//   invoke <callback>            raises a main window callback without arguments, as a
//                                screen's button would where the screen is not drawn yet
//   quit                         closes the main window (main window)
//   close                        the window's own close button pressed
//   call <callback> <text>       raises a callback of the main window that takes one text
//   fit <label>                  "cut|<label>|<path> "<text>": <why>" for each text not shown
//                                whole (text_fit.hpp), then "fit|<label>|<count>"; outside
//                                French also "french|<label>|<path> "<text>": <French text>"
//                                for each text still in French, and in every language
//                                "french|<label>|<path> "<text>": <fault>" for each text not
//                                written as its language writes it (french_texts.hpp); with
//                                QUILLMOOR_FIT_PICTURES=<folder> in the environment it also
//                                writes the window's picture to <folder>/<label>.png (the
//                                label's spaces as "_"), so every state the walk judges can
//                                be looked at: e.g. QUILLMOOR_FIT_PICTURES=/tmp/fit
//                                quillmoor-e2e-tests --gtest_filter='*EveryScreenFit*/de'
//                                writes one picture per page, language and window size
//   tab_walk <label> [<most>]    Tab pressed until the focus comes back to an item it held (at
//                                most <most> presses, 200 by default), each press once the
//                                window stands still after the last: "unseen|<label>|<why>"
//                                for each focus outside the visible part of its list, table,
//                                panel or window (keyboard_rule.hpp), "unringed|<label>|<why>" for each
//                                focus that draws no focus ring, then "tabbed|<label>|<presses>";
//                                with QUILLMOOR_FIT_PICTURES, a picture after each press
//   first_field <label>          once the keyboard is in a field, a letter typed going into it
//                                (then taken back), "first_field|<label>"; before it
//                                "unfocused|<label>|<why>" when the letter does not go in, or
//                                the patience ends with no field holding the keyboard
//   focus <label> [<path>]       "focus|<label>|<path>" of the item holding the keyboard, the
//                                objectNames on the way to it ("nothing": the window itself);
//                                with <path>, before it "astray|<label>|<why>" unless the item
//                                at <path> or one inside it holds the keyboard within the patience
//   row_keys_walk <label>        Tab pressed round the window; on the first control of each list's
//                                rows it reaches (a program's button in a `row_key`'s row, a
//                                `KeyedEntry`), End, Ctrl+End, Home: "row_key_fault|<label>|<kind> <path>,
//                                <key> pressed: <why>" where the keyboard is then astray, unringed or out of
//                                view, "row_kind|<label>|<kind>|<path>|<moved>" for each, then
//                                "row_keys_walked|<label>|<controls>"
//   focus_row <label>            "focus_row|<label>|<path>|<row>" of the item holding the keyboard,
//                                <row> the `row_key` of the row around it ("" in none)
//   described <label>            "described|<label>|<path>|<name>|<description>" of the item
//                                holding the keyboard, as a screen reader hears it
//   tab_to <path>                Tab pressed until the item at <path> or one inside it holds the
//                                keyboard, as a user reaches a control, each press once the
//                                window stands still after the last; fails when Tab comes round
//   tab_along <label> <Tab|Backtab> <from> <to>   the key pressed until the item at <to> or one
//                                inside it holds the keyboard, each press once the window stands
//                                still; "astray|<label>|<why>" where a press takes the keyboard
//                                out of <from> elsewhere than into <to>
//   keyboard_on <label> <path>   once the item at <path> or one inside it holds the keyboard,
//                                "unringed|<label>|<why>" where it draws no focus,
//                                "unseen|<label>|<why>" where it stands out of view; where it
//                                never comes there, "astray|<label>|<why>"; then
//                                "keyboard_on|<label>"
//   ways_out <label>             "way_out|<label>|<name>|<way>" for each shown control that
//                                ends the surface holding the keyboard, by the way it names
//                                (`way_out`, WaysOut; its Escape as "Escape"), then
//                                "ways_out|<label>|<surface>"
//   press_inside <label>         a press at each point of a 12 px grid over the whole surface
//                                holding the keyboard (a question's or a history's card, else
//                                its whole item) where no control of it lies: "astray|<label>|
//                                <why>" for each press taken outside the surface or by nothing,
//                                and for the first that changed the window (the surface closed,
//                                a surface came over it, the keyboard moved), the script then
//                                stopping; then, once the window has answered them,
//                                "pressed_inside|<label>|<presses>|<frame>|<file>", <file> the
//                                QML file placing the surface's keys ("pressed_inside|<label>|0|"
//                                where the keyboard is in no surface)
//   press_beside <label> <steps> a press just outside that surface where a shade lies: an
//                                editor's shade must end it ("beside|<label>|closed") or ask
//                                about what was typed ("beside|<label>|asked", answered by
//                                Escape), a modal surface's shade change nothing
//                                ("beside|<label>|kept"); "beside|<label>|bare" where no shade
//                                lies there, and nothing is pressed. Unless the surface closed,
//                                <steps> (packed as `each_choice` packs them) run next
//   type_later <label> <text>    a click in the first plain text field after the first field
//                                of the surface holding the keyboard (else in its first field),
//                                the caret to its end, then the text typed: "typed_later|<label>|
//                                <field>|<first field>"; the field and what the first field
//                                shows are kept for type_back
//   type_back <label> <key>      once that field is shown again in the surface holding the
//                                keyboard, over a drawn frame, the key typed where the keyboard
//                                is: "astray|<label>|<why>" unless the field reads what it read
//                                and the key and the first field shows what it showed (or when
//                                the field never comes back); what was typed is taken back from
//                                the field holding it; then "typed_back|<label>"
//   in_view <label> <path>       once the item stands wholly in view over a drawn frame,
//                                "in_view|<label>"; before it "unseen|<label>|<why>" when the
//                                patience ends with the item out of view
//   page_keys <label> [<area>]  Home, End, Page Down to the end, Page Up to the top, Down and
//                                Up pressed where the keyboard is (testing::walk_page_keys) on
//                                the tallest view that scrolls in the item at <area> (else the
//                                modal surface on top, else the window): "unscrolled|<label>|
//                                <why>" where they do not walk it, then "page_keys|<label>|
//                                <view>|<Page Down presses>" (<view> "fits": none scrolls)
//   wheel_to <label> <path> <target>   the wheel turned over the item, a notch at a time
//                                (down, or up where <target> stands above the window), until
//                                <target> is in view: "wheeled|<label>|<notches>",
//                                or after forty "unseen|<label>|<why>"
//   answered <label> <answer> <read>   once the item at <answer> shows and nothing around it
//                                moves any more: "unseen|<label>|<why>" when it is not in view
//                                (wholly, or filling the view, or filling it from just under
//                                the control holding the keyboard against the view's top),
//                                then "answered|<label>|<read>|<top>|<bottom>|<view top>|<view
//                                bottom>": the top of the item at <read> (what the user was
//                                reading), the answer's top and bottom, and the part of the
//                                window its views show, in window pixels
//   refusal <label> <form> <field>   once the form at <form> shows a refusal (a text in
//                                Theme's danger colour) and nothing around it moves any more
//                                over a drawn frame: "refused|<label>|<text>", and
//                                "misplaced|<label>|<why>" for each fault — the refusal not
//                                right under the item at <field> (beside it, for a button),
//                                either out of view, a face under the body's, another refusal
//                                shown besides; a form that never refuses fails the step
//   no_refusal <label> <form>    once the form shows no refusal any more: "unrefused|<label>"
//                                (a refusal that stays fails the step, naming it)
//   inside <label> <path>        "cut|<label>|<path> "<text>": <why>" for each text of the
//                                frame at <path> given no room or drawn past its edge, and
//                                each control past it, wherever the page is scrolled
//                                (frame_fit.hpp), then "inside|<label>|<count>"
//   ends_whole <label>           "end_cut|<label>|<why>" for each view scrolled to its end
//                                whose last text or control it does not show whole
//                                (frame_fit.hpp), then "ends|<label>|<count>"
//   show_top <path>              scrolls the page until the item's top is its view's top
//   own_texts <text> …           names the user typed, which the French search leaves out
//   language <code>              switches the interface to fr, de, en, es or pt
//   resize <width> <height>      gives the window this size, done once a frame is drawn at it
//   disk <full|broken|sound>     from now on SQLite's every write fails for want of space, or
//                                with an I/O error; "sound" lets them through again (only
//                                with QUILLMOOR_E2E_DISK_FAULTS set, which puts the test file
//                                layer under every connection)
//   backup <held|released>       from now on a backup being written waits, once it has copied
//                                the data file, until "released" (or the script's end)
// When every step is done it reports "script-done"; a step that cannot be done within
// its patience reports "script-failed|<step>|<why>" and the script stops there.

#include <deque>
#include <functional>

#include <QtCore/QString>

class QObject;
class QQuickWindow;

namespace quillmoor::app {

// `window` is the interface object of the window `view` shows: "wait", "report", "set",
// "invoke" and "call" read and raise its properties and callbacks by name.
void run_window_script(QObject& window, QQuickWindow& view, std::deque<QString> steps,
                       std::function<void(const QString&)> report);

// Judges a window no script drives (the start-up or unlock window) as the user
// meets it: each text not shown whole as "fit" judges it, at its first place and at every
// place the mouse wheel scrolls it to; each control, text or card the wheel never brings
// wholly into view; each control that Tab gives the focus out of view. Reports
// "cut|<label>|<path> "<text>": <why>" for each, then "fit|<label>|<count>"; with
// QUILLMOOR_FIT_PICTURES set, writes <label>.png and, when the wheel scrolled,
// "<label> scrolled".png.
void report_window_fit(QQuickWindow& view, const QString& label, const std::function<void(const QString&)>& report);

}  // namespace quillmoor::app
