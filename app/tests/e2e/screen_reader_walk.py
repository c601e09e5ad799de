#!/usr/bin/python3
"""The program read from outside as a screen reader reads it.

The program runs on an X server of its own (Xvfb: Qt's bridge to the accessibility bus comes
with the xcb platform, and under offscreen the bus sees no program), under a session bus of its
own with the accessibility bus launched on it. A client reads it through AT-SPI (pyatspi, the
system's python3) and presses Tab as the user does; after each Tab the element that reports the
focused state must be shown, have a role a user can act on, and be named by the label drawn on
it or, for a field, by the caption drawn beside it. A button's default action must do what its
click does. What the keyboard reaches, and what the walk presses, must be heard as enabled;
in the states where a button is disabled, it must be heard as disabled.

    screen_reader_walk.py <quillmoor-driven> <language> [dump] [states=<script file>]
                          [unlock=<protected data file>] [sight]

With "dump", the tree of each window is printed as the walk meets it. With "states", the walk
reads instead the main window of a new household that runs the script in that file, whose
"hold" steps each hold a state for the walk to go round it. With "unlock", the walk also reads
the unlock window of that password-protected data file. With "sight" besides "states", each
held state's whole tree is read once and judged only for what it shows (`judge_sight`): no
element outside the surface on top, and none a view clips away, reports itself showing. A
machine without the
accessibility bus, Xvfb or pyatspi fails the walk, saying which.
"""

import ctypes
import os
import shutil
import signal
import subprocess
import sys
import re
import tempfile
import time
import unicodedata
import xml.etree.ElementTree

SESSION_MARK = "QUILLMOOR_SCREEN_READER_SESSION"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# The display scale a walk is read at, 1 unless the run names another.
SCALE = os.environ.get("QUILLMOOR_SCREEN_READER_SCALE", "1")
# The window's least size, 1280 x 720 device pixels, in the pixels the program lays out at that
# scale (853 x 480 at 1.5), on a larger screen: the window is sized by the program, not by its
# screen, and a household's screens are filled in a larger window.
WIDTH, HEIGHT = int(1280 / float(SCALE)), int(720 / float(SCALE))
SCREEN = (1920, 1080)
# How long a condition may take on a loaded machine before the walk gives up on it.
PATIENCE = float(os.environ.get("QUILLMOOR_SCREEN_READER_PATIENCE", "60"))
LOCALES = {"fr": "fr_FR.UTF-8", "de": "de_DE.UTF-8", "en": "en_US.UTF-8", "es": "es_ES.UTF-8",
           "pt": "pt_PT.UTF-8"}
# At most this many Tabs on one surface: a Tab order longer than that never comes back round.
MOST_TABS = 80
# The most pages the page keys scroll a surface by in search of what it scrolled away.
MOST_PAGES = 12
# A list's rows are alike: once the focus has met the same control this many times on one
# surface, the rest of the list is judged by these.
ALIKE_ROWS = 3


class WalkFailed(Exception):
    pass


class Faults(list):
    """The faults found, each said as it is found."""

    def append(self, fault):
        say("FAULT: " + fault)
        super().append(fault)


STARTED = time.monotonic()


def say(what):
    print(f"[{time.monotonic() - STARTED:6.1f} s] {what}", flush=True)


def fail(why):
    print("FAILED: " + why, flush=True)
    sys.exit(1)


def vanished(error):
    """Whether `error` says an element went from the tree while it was read."""
    from gi.repository import GLib
    return isinstance(error, GLib.Error)


def late_answer(error):
    """Whether `error` says the program answered a call after the bus stopped waiting."""
    from gi.repository import GLib
    return isinstance(error, GLib.Error) and "Did not receive a reply" in str(error)


def wait_until(what, condition, patience=PATIENCE, pump=None):
    """The condition's first true value, looked at again until `patience` has passed."""
    deadline = time.monotonic() + patience
    while True:
        try:
            value = condition()
        except Exception as error:
            # An element gone from the tree while it was read: read the tree again.
            if not vanished(error):
                raise
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise WalkFailed(f"{what}: not so after {patience:.0f} s")
        if pump is not None:
            pump(0.1)
        else:
            time.sleep(0.1)


# ---- the X server and the window's input focus

class X:
    """Just enough of Xlib (through ctypes) to give the program's window the input focus, as a
    window manager does when a window opens: without one, Xvfb's keys go nowhere."""

    class Attributes(ctypes.Structure):
        _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                    ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                    ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("class_", ctypes.c_int),
                    ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                    ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                    ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                    ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                    ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                    ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                    ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]

    def __init__(self, display):
        lib = ctypes.CDLL("libX11.so.6")
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                   ctypes.POINTER(ctypes.c_uint)]
        lib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(X.Attributes)]
        lib.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.XFree.argtypes = [ctypes.c_void_p]
        self.lib = lib
        self.display = lib.XOpenDisplay(display.encode())
        if not self.display:
            raise WalkFailed(f"the X server {display} does not open")

    def focus_shown_window(self):
        """Gives the input focus to the largest window shown; False when none is shown."""
        lib = self.lib
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        lib.XQueryTree(self.display, lib.XDefaultRootWindow(self.display), ctypes.byref(root),
                       ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count))
        best, best_area = None, 0
        for index in range(count.value):
            attributes = X.Attributes()
            lib.XGetWindowAttributes(self.display, children[index], ctypes.byref(attributes))
            area = attributes.width * attributes.height
            if attributes.map_state == 2 and not attributes.override_redirect and area > best_area:
                best, best_area = children[index], area
        if children:
            lib.XFree(children)
        if best is None:
            return False
        lib.XSetInputFocus(self.display, best, 2, 0)  # RevertToParent, CurrentTime
        lib.XSync(self.display, 0)
        return True


def start_x_server():
    read_end, write_end = os.pipe()
    # Never reset: the start-up window's connection closing would take the server's atoms with
    # it, and the main window's would then fail to start.
    server = subprocess.Popen(["Xvfb", "-noreset", "-displayfd", str(write_end), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
                               "-nolisten", "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as answer:
        number = answer.readline().strip()
    if not number:
        raise WalkFailed("Xvfb did not start")
    return server, ":" + number


# ---- the accessibility bus

def start_accessibility_bus(folder):
    # Its own process group, so that the bus it starts ends with it; its socket in the walk's
    # own runtime folder, so that walks beside it never share one.
    runtime = os.path.join(folder, "runtime")
    os.makedirs(runtime, mode=0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    # Anything the session bus starts on demand finds this X server, as in a desktop session.
    subprocess.run(["dbus-send", "--session", "--type=method_call", "--print-reply", "--dest=org.freedesktop.DBus",
                    "/org/freedesktop/DBus", "org.freedesktop.DBus.UpdateActivationEnvironment",
                    f"dict:string:string:DISPLAY,{os.environ['DISPLAY']},XDG_RUNTIME_DIR,{runtime}"],
                   check=True, stdout=subprocess.DEVNULL)
    launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, start_new_session=True)

    def owned():
        # Asking the bus itself, which starts nothing: a call to org.a11y.Bus before the
        # launcher holds its name would make the session bus start a second launcher.
        answer = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
                                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                                 "string:org.a11y.Bus"], capture_output=True, text=True)
        return answer.returncode == 0 and answer.stdout.strip().endswith("true")

    def address():
        answer = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"], capture_output=True, text=True)
        return answer.stdout.strip() if answer.returncode == 0 else ""

    try:
        wait_until("the accessibility bus launcher holds its name on the session bus", owned)
        wait_until("the accessibility bus answers on the session bus", address)
    except WalkFailed as error:
        end_group(launcher)
        raise WalkFailed(f"no accessibility bus: {error}")
    return launcher


def end_group(process):
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()


# ---- reading the tree

def import_pyatspi():
    try:
        import pyatspi  # noqa: F401 (the system's python3-pyatspi)
        return pyatspi
    except ImportError as error:
        raise WalkFailed(f"no accessibility bus client: pyatspi does not import ({error})")


class Reader:
    """The program as AT-SPI shows it, and the focus as it moves."""

    # Roles a user acts on: what the keyboard may rest on.
    ACTED_ON = {"push button", "toggle button", "check box", "radio button", "page tab", "text", "entry",
                "password text", "combo box", "spin button", "slider", "list item", "menu item", "link",
                "table cell", "date editor"}
    FIELDS = {"text", "entry", "password text", "combo box", "spin button", "date editor"}
    # A list that holds the keyboard itself, its arrows moving through its entries (a file
    # chooser's listing before an entry is chosen): acted on as a whole, heard by what it lists;
    # and a table's row the arrows move the keyboard to (the import's preview), heard by its
    # cells.
    KEYED = {"list", "table row"}
    # A question card: the program's shared card that asks before an action.
    QUESTION = "alert"

    def __init__(self, pyatspi, pid, faults=None):
        self.pyatspi = pyatspi
        self.pid = pid
        self.faults = faults if faults is not None else Faults()
        self.focus_events = []
        # The changes of an element's enabled state, as a screen reader hears them: (element,
        # the state's name, its new value).
        self.enabled_events = []
        # Where the window read lies on the screen.
        self.origin = (0, 0)
        from gi.repository import GLib
        self.context = GLib.MainContext.default()
        pyatspi.Registry.registerEventListener(self.on_event, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self.on_enabled_event, "object:state-changed:enabled",
                                               "object:state-changed:sensitive")

    def on_event(self, event):
        if event.detail1 == 1:
            self.focus_events.append(event.source)

    def on_enabled_event(self, event):
        self.enabled_events.append((event.source, event.type.minor, event.detail1))

    def pump(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if not self.context.iteration(False):
                time.sleep(0.01)

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            child = desktop.getChildAtIndex(index)
            try:
                if child is not None and child.get_process_id() == self.pid:
                    return child
            except Exception:
                continue
        return None

    def frames(self):
        app = self.application()
        if app is None:
            return []
        shown = [app.getChildAtIndex(i) for i in range(app.childCount)
                 if app.getChildAtIndex(i) is not None and self.showing(app.getChildAtIndex(i))]
        if shown:
            # A window resized may have moved.
            try:
                box = shown[0].queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
                self.origin = (box.x, box.y)
            except Exception as error:
                if not vanished(error):
                    raise
        return shown

    def showing(self, element):
        try:
            return element.getState().contains(self.pyatspi.STATE_SHOWING)
        except Exception:
            return False

    def focused(self, element):
        try:
            return element.getState().contains(self.pyatspi.STATE_FOCUSED)
        except Exception:
            return False

    def heard_enabled(self, element):
        """How a screen reader hears the element's enabled state: (enabled, sensitive), or None
        for an element gone from the tree. An element a user can act on reports both; a
        disabled one neither."""
        try:
            state = element.getState()
        except Exception as error:
            if not vanished(error):
                raise
            return None
        return (state.contains(self.pyatspi.STATE_ENABLED), state.contains(self.pyatspi.STATE_SENSITIVE))

    def extents(self, element):
        """Where the element lies in its window (x, y, width, height): where the window lies on
        the screen is nobody's concern. (Qt 6.4's bridge answers window coordinates with a
        wrong size, so the screen's are read and the window's place taken off.)"""
        try:
            box = element.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
            return (box.x - self.origin[0], box.y - self.origin[1], box.width, box.height)
        except Exception:
            return (0, 0, 0, 0)

    def shown_elements(self, top):
        """Every shown element under `top` and `top` itself, depth first."""
        found = []

        def visit(element, depth):
            if element is None or not self.showing(element):
                return
            found.append(element)
            try:
                for index in range(element.childCount):
                    visit(element.getChildAtIndex(index), depth + 1)
            except Exception as error:
                # Gone from the tree while it was read: what is left of it is not shown.
                if not vanished(error):
                    raise

        visit(top, 0)
        return found

    def first_element(self, accept):
        """The first element of the program's windows, depth first, shown or not, that `accept`
        takes, or None."""
        def visit(element):
            try:
                if element is None:
                    return None
                if accept(element):
                    return element
                for index in range(element.childCount):
                    found = visit(element.getChildAtIndex(index))
                    if found is not None:
                        return found
            except Exception as error:
                if not vanished(error):
                    raise
            return None

        for frame in self.frames():
            found = visit(frame)
            if found is not None:
                return found
        return None

    def scrolled_away(self, role, texts, where):
        """The first element of `role` named one of `texts`, its extents `where`, that a view
        scrolled away: visible and focusable, not showing (a shade's page reads neither). A
        screen reader reaches it in its tree, and its press scrolls it into view first."""
        def accept(element):
            if element.getRoleName() != role or element.name not in texts or self.showing(element):
                return False
            state = element.getState()
            return (state.contains(self.pyatspi.STATE_VISIBLE) and state.contains(self.pyatspi.STATE_FOCUSABLE)
                    and where(self.extents(element)))

        return self.first_element(accept)

    def focus_scrolled_away(self, window):
        """The named control that holds the keyboard while the user has scrolled it out of the
        window (not shown, its extents beyond the window's `window`): a panel around it does
        not report the focus in its place, so the shown tree holds none. None when no such
        control holds it."""
        return self.first_element(
            lambda element: self.focused(element) and not self.showing(element) and (element.name or "").strip()
            and element.getRoleName() in Reader.ACTED_ON and not inside(self.extents(element), window))

    def each_element(self, take):
        """Calls `take` on every element of the program's windows, depth first, shown or not; not
        under an element where it answers False. An element gone while it is read is passed by."""
        def visit(element):
            if element is None:
                return
            try:
                if take(element) is False:
                    return
                for index in range(element.childCount):
                    visit(element.getChildAtIndex(index))
            except Exception as error:
                if not vanished(error):
                    raise

        for frame in self.frames():
            visit(frame)

    def focused_element(self):
        """The element that reports the focused state, searched through the shown tree: the
        deepest, since a panel that holds the focused field reports the state too."""
        found = None
        for frame in self.frames():
            for element in self.shown_elements(frame):
                if self.focused(element):
                    found = element
            if found is not None:
                return found
        return None

    def describe(self, element):
        if element is None:
            return "nothing"
        return f"{element.getRoleName()} \"{element.name}\" at {self.extents(element)}"

    def dump(self, out=sys.stdout):
        for frame in self.frames():
            def visit(element, depth):
                if element is None or not self.showing(element):
                    return
                states = " focused" if self.focused(element) else ""
                heard = self.heard_enabled(element) if element.getRoleName() in Reader.ACTED_ON else None
                if heard not in (None, (True, True)):
                    states += " disabled" if heard == (False, False) else f" half enabled {heard}"
                print("  " * depth + self.describe(element) + states, file=out)
                for index in range(element.childCount):
                    visit(element.getChildAtIndex(index), depth + 1)
            visit(frame, 0)

    def press_tab(self):
        self.pyatspi.Registry.generateKeyboardEvent(0xFF09, None, self.pyatspi.KEY_SYM)

    def next_focus(self, previous, patience):
        """The element the focus moves to after a key: the first that a focus event names
        and that still reports the focused state, or else the one the tree shows focused, read
        again every few seconds (the program hears of the listener through the registry, on a
        loaded machine perhaps only after the first key); None when no element other than
        `previous` has reported the focus within `patience`."""
        deadline = time.monotonic() + patience
        next_reading = time.monotonic() + 2
        while time.monotonic() < deadline:
            self.pump(0.1)
            while self.focus_events:
                source = self.focus_events.pop(0)
                if self.focused(source) and source != previous:
                    self.focus_events.clear()
                    # A panel that the keyboard entered reports the focus with the control
                    # inside it that holds the keyboard: that control is where the focus is.
                    inner = [element for element in self.shown_elements(source)[1:] if self.focused(element)]
                    return inner[-1] if inner else source
            if time.monotonic() > next_reading:
                found = self.focused_element()
                if found is not None and found != previous:
                    self.focus_events.clear()
                    return found
                next_reading = time.monotonic() + 2
        return None

    def labels(self, frame, elements=None):
        """The texts drawn in the window: (name, extents, whether it is drawn on a control)."""
        elements = elements if elements is not None else self.shown_elements(frame)
        controls = [self.extents(element) for element in elements if element.getRoleName() in Reader.ACTED_ON]
        texts = [(element.name, self.extents(element)) for element in elements
                 if element.getRoleName() in ("label", "static") and element.name]
        return [(name, box, any(inside(box, control) for control in controls)) for name, box in texts]


def wait_moved(reader, before, patience=4):
    """The shown tree once a key has moved what `before` read (an element shown, gone or moved),
    or None when it still stands as it did after `patience` seconds: a view at its end."""
    def places(snapshot):
        return [(node.role, node.name, node.box) for node in snapshot.nodes]

    was = places(before)
    end = time.monotonic() + patience
    while time.monotonic() < end:
        reader.pump(0.1)
        after = Snapshot(reader)
        if places(after) != was:
            return after
    return None


def inside(inner, outer, slack=2):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return x >= ox - slack and y >= oy - slack and x + w <= ox + ow + slack and y + h <= oy + oh + slack


def words(label):
    """What a drawn label says in words: its pictographs ("✎") are icons, and a label of
    symbols alone ("‹", "×") names nothing, as an icon does not."""
    said = "".join(character for character in label if unicodedata.category(character) != "So").strip()
    return said if any(character.isalnum() for character in said) else ""


# Texts drawn beside a field that say something of their own, not what the field holds: the
# analysis' badge of a partial history stands left of the currency choice, whose caption the
# page leaves out in a narrow window. Filled with the walk's language's words.
NOT_CAPTIONS = set()
NOT_CAPTION_SOURCES = [
    "Historique partiel",
    # Titles read as text, of what follows them, not of their first field: the forecast's
    # heading over its account choice, the splits' over their first line.
    "Prévision de trésorerie",
    "Ventilations",
    # What the category rules do, above the form whose pattern field it explains.
    "Une opération dont le libellé contient ce texte reçoit automatiquement la catégorie choisie, lors de la saisie "
    "comme de l’import CSV. Les règles passent avant l’historique.",
]


def caption_beside(field_box, labels, aligned_only=False):
    """The label drawn just above the field (overlapping its columns) or just left of it on its
    line, the nearest first; None when none is (a heading titles a section, not a field, and
    is no label). With `aligned_only`, only a label just above that starts where the field
    starts is one: among the texts of the whole window, a card's title above a filter or a
    table's text under a panel beside a field is no caption of it."""
    fx, fy, fw, fh = field_box
    candidates = []
    for name, (x, y, w, h), on_a_control in labels:
        if on_a_control or name in NOT_CAPTIONS:
            continue
        above = y + h <= fy + 3 and fy - (y + h) <= 40 and x < fx + fw and x + w > fx
        left = x + w <= fx + 3 and fx - (x + w) <= 240 and y < fy + fh and y + h > fy
        if aligned_only:
            above, left = above and abs(x - fx) <= ALIGNED_SLACK, False
        if above or left:
            candidates.append((abs(fy - (y + h)) if above else abs(fx - (x + w)), name))
    return min(candidates)[1] if candidates else None


class Snapshot:
    """The shown tree of the window read once (each element's role, name, extents, parent and
    children), so that judging an element reads what lies around it without asking the bus
    again for every label."""

    class Node:
        def __init__(self, element, role, name, box, parent):
            self.element, self.role, self.name, self.box, self.parent = element, role, name, box, parent
            self.children = []

    def __init__(self, reader):
        self.nodes = []
        self.index = {}
        self.drawn = {}
        frames = reader.frames()
        self.window = reader.extents(frames[0]) if frames else (0, 0, 0, 0)

        def visit(element, parent):
            try:
                if element is None:
                    return
                state = element.getState()
                if not state.contains(reader.pyatspi.STATE_SHOWING):
                    return
                node = Snapshot.Node(element, element.getRoleName(), element.name or "", reader.extents(element),
                                     parent)
                node.focused = state.contains(reader.pyatspi.STATE_FOCUSED)
                count = element.childCount
            except Exception as error:
                # An element gone from the tree while it was read.
                if not vanished(error):
                    raise
                return
            number = len(self.nodes)
            self.nodes.append(node)
            self.index[element] = number
            if parent is not None:
                self.nodes[parent].children.append(number)
            for child in range(count):
                try:
                    visit(element.getChildAtIndex(child), number)
                except Exception as error:
                    if not vanished(error):
                        raise

        if frames:
            visit(frames[0], None)

    def focused(self):
        """The element that reports the focused state, the deepest of them (a panel that holds
        the focused control reports the state too), or None."""
        found = [node.element for node in self.nodes if node.focused]
        return found[-1] if found else None

    def questions(self):
        """The numbers of the question cards shown, in the tree's order: an alert that holds a
        button to answer it (an alert that holds none is a message read out as it comes)."""
        return [number for number, node in enumerate(self.nodes) if node.role == Reader.QUESTION
                and any(self.nodes[at].role == "push button" for at in self.under(number)[1:])]

    def node(self, element):
        number = self.index.get(element)
        return None if number is None else self.nodes[number]

    def under(self, number):
        """The numbers of the node and of everything under it."""
        found, waiting = [], [number]
        while waiting:
            at = waiting.pop()
            found.append(at)
            waiting.extend(self.nodes[at].children)
        return found

    def labels(self, number):
        """The texts drawn under the node: (name, extents, whether it is drawn on a control)."""
        if number not in self.drawn:
            self.drawn[number] = Snapshot.texts_of([self.nodes[at] for at in self.under(number)])
        return self.drawn[number]

    def labels_before(self, number, node):
        """The texts the node holds itself, not under any of its children, that come after the
        last control before `node` in its order: a flat panel's caption stands between the
        field before and its own, while the page under the panel comes earlier (a table's
        texts scrolled past its view's edge lie under the panel, but not in that stretch)."""
        children = [self.nodes[at] for at in self.nodes[number].children]
        if node not in children:
            return []
        stretch = []
        for child in reversed(children[:children.index(node)]):
            if child.role in Reader.ACTED_ON:
                break
            stretch.append(child)
        return Snapshot.texts_of(stretch)

    @staticmethod
    def texts_of(nodes):
        controls = [node.box for node in nodes if node.role in Reader.ACTED_ON]
        return [(node.name, node.box, any(inside(node.box, control) for control in controls))
                for node in nodes if node.role in ("label", "static") and node.name]


def judge_question(snapshot, number):
    """What is wrong with a question card as it is read, or None: it is named, its question is
    read in words inside it and it holds the buttons that answer it."""
    node = snapshot.nodes[number]
    described = f"question card \"{node.name}\" at {node.box}"
    if not words(node.name):
        return f"{described}: no name"
    inner = [snapshot.nodes[at] for at in snapshot.under(number)[1:]]
    if not any(other.role in ("label", "static") and words(other.name) for other in inner):
        return f"{described}: no text of its question is read"
    if not any(other.role == "push button" for other in inner):
        return f"{described}: no button answers it"
    return None


def judge_enabled(reader, element, why, enabled=True):
    """What is wrong with how the element's enabled state is heard, or None: an element that
    holds the keyboard or that is pressed reports the enabled and sensitive states, as does a
    button known to be enabled; a disabled one reports neither."""
    heard = reader.heard_enabled(element)
    # An element gone is judged by what shows instead.
    if heard is None or heard == (enabled, enabled):
        return None
    said = {(True, True): "enabled", (False, False): "disabled"}.get(
        heard, f"half enabled (enabled {heard[0]}, sensitive {heard[1]})")
    return f"{reader.describe(element)}: {why}, but it is heard as {said}"


def judge_focus(reader, element, snapshot, surface=None, scrolled=False):
    """What is wrong with the element the focus rests on, or None. While a question card is
    shown, the keyboard is on it (the topmost, when one lies over another). Where the user
    may have scrolled since the keyboard came (`scrolled`: a state as it shows), a control
    the scroll left standing at the window's edge, its middle in view, is where the user put
    it; after a Tab it stands whole in the window."""
    box = reader.extents(element)
    if not reader.showing(element):
        return f"{reader.describe(element)}: not shown"
    if box[2] <= 0 or box[3] <= 0:
        return f"{reader.describe(element)}: takes no room on the screen"
    middle = (box[0] + box[2] // 2, box[1] + box[3] // 2, 0, 0)
    if not inside(box, snapshot.window) and not (scrolled and inside(middle, snapshot.window, slack=0)):
        return f"{reader.describe(element)}: not inside its window at {snapshot.window}"
    if element.getRoleName() not in Reader.ACTED_ON | Reader.KEYED:
        return f"{reader.describe(element)}: a role nobody acts on"
    fault = judge_enabled(reader, element, "holds the keyboard")
    if fault:
        return fault
    node = snapshot.node(element)
    if node is None:
        return f"{reader.describe(element)}: not in the window's shown tree"
    questions = snapshot.questions()
    if questions and snapshot.index[element] not in snapshot.under(questions[-1]):
        return (f"{reader.describe(element)}: the keyboard is off the question card "
                f"\"{snapshot.nodes[questions[-1]].name}\" shown")
    # A choice the keyboard brings into view is judged as the reader hears it there.
    return judge_name(snapshot, node, surface) or judge_choice_named(snapshot, node, surface)


# How far up the tree a control's label or a field's caption is looked for: among what its
# parent holds first, then its grandparent's, and so on. What lies in another branch (a
# question card over the page, a panel over a table) is drawn over the control or under it,
# not for it.
LABEL_LEVELS = 3


# How far a caption's start may lie from its field's (a date field's text starts past its
# frame).
ALIGNED_SLACK = 12


def labels_around(snapshot, node):
    """The texts drawn around the element, nearest first, each with whether they are the whole
    window's: what its parent holds, then its grandparent's, and so on. Under the window itself
    (where the toolkit lays out the controls of a panel whose items it does not expose, beside
    the page's under it) only the texts just before it in the window's order are around it."""
    around = node.parent
    for _ in range(LABEL_LEVELS):
        if around is None:
            return
        if snapshot.nodes[around].role == "frame":
            yield snapshot.labels_before(around, node), True
            return
        yield snapshot.labels(around), False
        around = snapshot.nodes[around].parent


def field_caption(snapshot, node):
    """The caption drawn beside the field, looked for among what its parent holds, then its
    grandparents': None when none is drawn (a filter shows its choice and no caption)."""
    for labels, window_wide in labels_around(snapshot, node):
        caption = caption_beside(node.box, labels, aligned_only=window_wide)
        if caption is not None:
            return caption
    return None


def told_apart_by_heading(snapshot, node, caption):
    """Whether the field is named by its caption and, after a dash, a heading drawn on its page:
    several fields of one caption (the analysis page's "Période" of each card) are told apart by
    what they drive."""
    prefix = caption + " — "
    if not node.name.startswith(prefix):
        return False
    heading = node.name[len(prefix):]
    return any(words(label) == heading for label, _, _ in snapshot.labels(0))


def judge_name(snapshot, node, surface=None):
    """What is wrong with the name of an element a user acts on, or None: a field is named by
    the caption drawn beside it, any other control by the label drawn on it."""
    described = f"{node.role} \"{node.name}\" at {node.box}"
    # A field that masks what is typed offers no text to read: what it holds is the secret.
    if node.role == "password text" and "Text" in node.element.get_interfaces():
        return f"{described}: offers the text typed in it" + ("" if node.name.strip() else ", and has no name")
    if not node.name.strip():
        return f"{described}: no name"
    # The texts drawn inside a list are its entries, not its label.
    if node.role in Reader.KEYED:
        return None
    if node.role in Reader.FIELDS:
        caption = field_caption(snapshot, node)
        if caption is not None and node.name != caption and not told_apart_by_heading(snapshot, node, caption):
            return f"{described}: named otherwise than its caption \"{caption}\""
        if caption is not None and node.role == "combo box":
            return judge_choice_value(node, surface)
        return None
    for labels, _ in labels_around(snapshot, node):
        drawn = [words(label) for label, label_box, _ in labels if inside(label_box, node.box) and words(label)]
        if not drawn:
            continue
        if not any(node.name == label or label.rstrip("…") in node.name or node.name in NAMED_APART.get(label, ())
                   for label in drawn):
            return f"{described}: named otherwise than its label \"{drawn[0]}\""
        return None
    return None


# Controls whose short drawn label is said at length to assistive technology: the drawn label,
# then the names it may be heard by. Filled with the walk's language's words as a walk starts.
NAMED_APART = {}
NAMED_APART_SOURCES = [("Vers échéancier", "Créer une règle récurrente à partir de cette opération")]


# The choices shown blank, by their captions: (household, the surface, or None for every
# surface of the household, caption). A new household has no account to choose; a new
# subcategory's category is the user's to choose. Filled with the walk's language's words,
# (surface, caption), as a walk of the household starts.
BLANK_CHOICES = set()
BLANK_CHOICE_SOURCES = [
    ("a new household", None, "Compte"),
    ("a new household", None, "Compte source"),
    ("a new household", None, "Compte destinataire"),
    ("the full household", "subcategory editor", "Catégorie"),
]


def judge_choice_value(node, surface):
    """What is wrong with how a choice named by its caption tells its value, or None: what it
    shows is heard after its name, as its description (the toolkit's box offers no text or
    value of its own), unless the box shows nothing."""
    description = node.element.description or ""
    if words(description) or {(surface, node.name), (None, node.name)} & BLANK_CHOICES:
        return None
    return f"{node.role} \"{node.name}\" at {node.box}: its value is not heard (no description)"


def judge_refusals_heard(snapshot, refusals):
    """What is wrong with how the shown refusals are heard: each refusal that stands under a
    field is heard at that field, as (part of) the description of an element a user acts on,
    so that a screen reader that reaches the field says why it was refused."""
    faults = []
    for refusal in refusals:
        if not words(refusal):
            continue
        if not any(node.role in Reader.FIELDS and refusal in (node.element.description or "")
                   for node in snapshot.nodes):
            faults.append(f"the refusal \"{refusal}\" is no field's description")
    return faults


def heard_in_tree(snapshot, text, named):
    """Whether the tree tells `text` (as `said` writes it): in the name of an element for which
    `named` holds, or in any element's description."""
    for node in snapshot.nodes:
        if named(node) and text in said(node.name):
            return True
        try:
            if text in said(node.element.description):
                return True
        except Exception as error:
            if not vanished(error):
                raise
    return False


def judge_slots_heard(snapshot, slots):
    """What is wrong with how the messages the slots show are heard: each (a result line, a
    notice, a refusal) is read out as an alert, or is (part of) the description of the control
    it concerns, so that a screen reader's user hears what a sighted user reads beside it."""
    faults = []
    for message in slots:
        text = said(message)
        if not text:
            continue
        heard = heard_in_tree(snapshot, text, lambda node: node.role == "alert")
        say(f"the message \"{message}\" heard: {heard}")
        if not heard:
            faults.append(f"the message \"{message}\" is neither an alert nor any control's description")
    return faults


def judge_computed_heard(snapshot, computed):
    """What is wrong with how the texts a form computes for the user are heard (a loan's monthly
    payment, its totals, its past terms, as the program reports them): each is an element of the
    tree, read in its place among the fields, or (part of) the description of the control it
    belongs to; a figure only drawn is one a screen reader's user never hears."""
    faults = []
    for text in computed:
        wanted = said(text)
        if not wanted:
            continue
        if not heard_in_tree(snapshot, wanted, lambda node: node.box[2] > 0 and node.box[3] > 0):
            faults.append(f"the computed text \"{text}\" is drawn, yet neither an element of the tree nor any "
                          "control's description")
    return faults


# ---- a table walked by the keyboard, row by row

UP, DOWN, PAGE_UP, PAGE_DOWN, HOME, END = 0xFF52, 0xFF54, 0xFF55, 0xFF56, 0xFF50, 0xFF57
KEY_NAMES = {UP: "Up", DOWN: "Down", PAGE_UP: "Page Up", PAGE_DOWN: "Page Down", HOME: "Home", END: "End"}


def judge_table_keys(table, rows, keys, view):
    """What is wrong with how the keyboard walks a table whose rows are read one by one (the
    import preview, the amortization schedule): one of its rows takes the keyboard (`keys.enter`,
    the row as (name, box, cell names), or None); from there Down and Page Down go further, End
    to the last row, past which Down stays, Up and Page Up come back and Home goes to the first,
    past which Up stays (`keys.press(key)`, the row holding the keyboard after the key); every row
    reached lies in `view` (the window's box: the toolkit's extents of a table scrolled with its
    page are not where it is drawn) and is named by its cells. `table` is the table's (name, box),
    `rows` how many rows the tree shows of it."""
    name, box = table
    described = f"the table \"{name}\" at {box}"
    faults = []
    row = keys.enter()
    if row is None:
        return [f"no row of {described} takes the keyboard: its rows are out of the keyboard's reach"]

    def judged(row, after):
        heard, row_box, cells = row
        if not inside(row_box, view):
            faults.append(f"after {after}, the row \"{heard}\" at {row_box} of {described} holds the keyboard "
                          f"out of view {view}")
        unheard = [cell for cell in cells if said(cell) and said(cell) not in said(heard)]
        if unheard:
            faults.append(f"after {after}, the row \"{heard}\" of {described} is heard without its cells "
                          + ", ".join(f"\"{cell}\"" for cell in unheard))

    judged(row, "entering")
    walk = (HOME, DOWN, PAGE_DOWN, END, DOWN, UP, PAGE_UP, HOME, UP)
    reached = [row]
    for key in walk:
        row = keys.press(key)
        judged(row, KEY_NAMES[key])
        reached.append(row)
    say(f"{described}: entered at \"{reached[0][0]}\", the keys reached "
        + " · ".join(f"{KEY_NAMES[key]} \"{row[0]}\"" for key, row in zip(walk, reached[1:])))
    heard = [said(row[0]) for row in reached]
    _, first, down, page_down, end, past_end, up, page_up, home, past_home = heard
    names = [row[0] for row in reached]
    # More than one row: the tree shows them, or End found another (the tree shows only the
    # rows in the window); a row after the second: End went past it.
    many = rows > 1 or end != first
    after_second = len({first, down, end}) == 3
    # What each key must have done, and what is said of the table where it did not.
    checks = [
        (many and down == first, f"Down moves the keyboard nowhere from the row \"{names[1]}\""),
        (after_second and page_down == down, f"Page Down moves the keyboard nowhere from the row \"{names[2]}\""),
        (many and end == first, f"End moves the keyboard nowhere from the row \"{names[3]}\""),
        (past_end != end, f"Down past the last row \"{names[4]}\" leaves it"),
        (many and up == end, "Up moves the keyboard nowhere from the last row"),
        (many and home == end, f"Home moves the keyboard nowhere from the row \"{names[7]}\""),
        (home != first, f"Home takes the keyboard to \"{names[8]}\" and to \"{names[1]}\": two first rows"),
        (past_home != home, f"Up from the first row \"{names[8]}\" leaves it"),
    ]
    faults.extend(f"{said_of} of {described}" for wrong, said_of in checks if wrong)
    return faults


class BusTableKeys:
    """The keys of a table pressed through the bus, as a user presses them: the row that takes
    the keyboard, read back each time the focus moves (or stays, within a few seconds)."""

    STAY = 4

    # The Tabs that may pass before the table's stop, from where the keyboard is.
    MOST_TABS = 40

    def __init__(self, reader, entry_role):
        self.reader, self.entry_role = reader, entry_role
        self.holding = None

    def read(self, element):
        # The view scrolls the entry in as it takes the keyboard: read where it then stands.
        self.reader.pump(0.3)
        cells = []
        try:
            name = element.name or ""
            for index in range(element.childCount):
                child = element.getChildAtIndex(index)
                if child is not None and child.getRoleName() == "table cell":
                    cells.append(child.name or "")
        except Exception as error:
            if not vanished(error):
                raise
            name = ""
        return name, self.reader.extents(element), cells

    def enter(self):
        """The entry Tab gives the keyboard to, as a user enters the table, or None."""
        reader = self.reader
        previous = reader.focused_element()
        for _ in range(self.MOST_TABS):
            reader.press_tab()
            element = reader.next_focus(previous, self.STAY)
            if element is None:
                return None
            if element.getRoleName() == self.entry_role:
                self.holding = element
                return self.read(element)
            previous = element
        return None

    def press(self, key):
        press_key(self.reader, key)
        element = self.reader.next_focus(self.holding, self.STAY)
        if element is not None:
            self.holding = element
        return self.read(self.holding)


# ---- the program's messages, heard as they show

# Where the program's message tables are, from the source tree's top: the messages of the
# controllers and services (every row), and the tables its results are composed from (the
# named table's words only: a restore's, a budget copy's, an export's).
SOURCE_TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, os.pardir)
MESSAGE_TABLES = [
    ("app/src/ui_bridge/backend_messages.cpp", None),
    ("app/src/ui_bridge/backup_messages.hpp", None),
    ("app/src/ui_bridge/shared_messages.hpp", None),
    ("app/src/startup/startup_sequence.cpp", "restored_prefixes"),
    ("app/src/controllers/budgets_controller/budget_rows.cpp", "copied_to"),
    ("app/src/controllers/transactions_controller/export_dialog.cpp", "Words many"),
    ("app/src/controllers/transactions_controller/export_dialog.cpp", "Words one"),
]
# The sentences of the tables that are a card's own note, not a result or a refusal: heard inside
# their card as its lines (judge_page_cards), never read out (the composition ring's note).
CARD_NOTES = {"Soldes négatifs exclus du brut ; inclus dans le net."}
# The messages the windows' own sources write (through their catalogues), in the walk's
# language: the donation page not opened.
QML_MESSAGES = ["Impossible d’ouvrir le navigateur. Réessayez."]
LANGUAGE_FIELDS = ("fr", "en", "es", "pt", "de")
TABLE_ROW = re.compile(r"\{\s*\.fr\s*=\s*" + r"\s*,\s*".join(
    [r"((?:\"(?:[^\"\\]|\\.)*\"\s*)+)"] + [rf"\.{field}\s*=\s*((?:\"(?:[^\"\\]|\\.)*\"\s*)+)"
                                            for field in LANGUAGE_FIELDS[1:]]) + r"\s*\}")
LITERAL = re.compile(r"\"((?:[^\"\\]|\\.)*)\"")
# The fewest words a message of the tables has to be told in a drawn text: a table's one word
# ("Annuler") is a label, not a message.
MESSAGE_WORDS = 2
SENTENCE_ENDS = (".", "…", "!", "?", ":")


def unescaped(literal):
    """A C++ literal's text: its escapes (\\uXXXX, \\", \\\\, \\n) as the characters they stand for."""
    return re.sub(r"\\(u[0-9a-fA-F]{4}|.)",
                  lambda found: chr(int(found.group(1)[1:], 16)) if found.group(1)[0] == "u" and len(found.group(1)) == 5
                  else {"n": "\n", "t": "\t"}.get(found.group(1), found.group(1)), literal)


def table_rows(source):
    """Every five-language row of a C++ source: {language: text}, the adjacent literals joined."""
    rows = []
    for found in TABLE_ROW.finditer(source):
        texts = [unescaped("".join(LITERAL.findall(part))) for part in found.groups()]
        rows.append(dict(zip(LANGUAGE_FIELDS, texts)))
    return rows


def message_tables(language, top=SOURCE_TOP, texts=None):
    """The program's messages in `language`, as its tables write them: each at least
    MESSAGE_WORDS words, said as a reader compares them."""
    messages = set()
    for path, name in MESSAGE_TABLES:
        with open(os.path.join(top, path), encoding="utf-8") as source_file:
            source = source_file.read()
        if name is not None:
            at = source.find(name)
            source = source[at:] if at >= 0 else ""
        rows = [row for row in table_rows(source) if row["fr"].strip() not in CARD_NOTES]
        # Of a whole table, the sentences: its names (a kind of debt, "Crédit immobilier") are labels.
        for row in [row for row in rows if row["fr"].strip().endswith(SENTENCE_ENDS)] if name is None else rows[:1]:
            messages.add(said(row[language]))
    for source in QML_MESSAGES:
        messages.update(said(text) for text in (texts.any(source) if texts is not None else {source}))
    return {message for message in messages if len(message.split()) >= MESSAGE_WORDS}


def judge_messages_heard(snapshot, messages, surface, descriptions=None):
    """What is wrong with how the program's messages drawn on the surface are heard: a drawn
    text that says a message of the tables (`messages`), a result or a refusal, is read out as
    an alert, or, a refusal at its field, is that field's description; a plain text is read by
    nobody until they walk the window to it. `descriptions` are the descriptions the surface's
    controls tell (read from the tree where not given)."""
    plain = [node for node in snapshot.nodes if node.role in ("label", "static") and node.box[2] > 0
             and node.box[3] > 0 and any(message in said(node.name) for message in messages)]
    if plain and descriptions is None:
        descriptions = [description_of(node) for node in snapshot.nodes if node.role in Reader.ACTED_ON]
    faults = []
    for node in plain:
        if any(said(node.name) in description for description in descriptions):
            continue
        faults.append(f"{surface}: the message \"{node.name}\" is drawn as a plain {node.role} at {node.box}: "
                      "neither an alert nor its field's description")
    return faults


# ---- a choice opened and chosen through the bus, as a click does

# Qt's name of the expand action: it opens a choice's list.
EXPAND = "ShowMenu"


def action_names(element):
    """The names of the element's actions; none for an element gone or that offers none."""
    try:
        action = element.queryAction()
        return [action.getName(index) for index in range(action.nActions)]
    except NotImplementedError:
        return []
    except Exception as error:
        if not vanished(error):
            raise
        return []


def do_action(element, name):
    action = element.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    try:
        action.doAction(names.index(name))
    except Exception as error:
        if not late_answer(error):
            raise


def judge_choice_expands(reader, node):
    """What is wrong with how a choice offers its list, or None: it offers the expand action, and
    is heard expandable, expanded only while its list is open."""
    described = f"{node.role} \"{node.name}\" at {node.box}"
    names = action_names(node.element)
    if EXPAND not in names:
        return f"{described}: offers no expand action (only {', '.join(names) or 'none'})"
    if not state_of(reader, node.element, reader.pyatspi.STATE_EXPANDABLE):
        return f"{described}: is not heard expandable"
    return None


def judge_choices_expand(reader, snapshot, surface, faults):
    """Every choice a user reaches on the surface offers its list to a screen reader
    (judge_choice_expands)."""
    for node in snapshot.nodes:
        if node.role != "combo box" or node.box[2] <= 0 or node.box[3] <= 0 or not inside(node.box, snapshot.window):
            continue
        if not reachable(reader, node.element):
            continue
        fault = judge_choice_expands(reader, node)
        if fault:
            faults.append(f"{surface}, a choice: {fault}")


def list_entries(reader):
    """The shown entries of open lists (list items), top down."""
    found = [element for frame in reader.frames() for element in reader.shown_elements(frame)
             if element.getRoleName() == "list item"]
    return sorted(found, key=lambda element: reader.extents(element)[1])


def heard_value(element):
    """What a choice is heard to show: its description, before a refusal told after it."""
    try:
        return said(element.description)
    except Exception as error:
        if not vanished(error):
            raise
        return ""


def shows(value, name):
    """Whether a choice heard with `value` shows the entry `name` (a refusal told after it)."""
    return bool(name) and (value == name or value.startswith(name + ", "))


def choose_through_the_bus(reader, box, surface, faults, other=True):
    """Opens the choice `box` by its expand action and presses an entry of its list, as a screen
    reader's user chooses: the list opens (the box heard expanded), the entry's press closes it
    and the box then shows that entry. With `other`, an entry other than the one shown is chosen,
    then the one shown before again; else the one shown. Returns whether it went so."""
    described = reader.describe(box)
    before = heard_value(box)
    shown_before = set(list_entries(reader))

    def opened():
        do_action(box, EXPAND)
        wait_until(f"{surface}: {described} is heard expanded after its expand action",
                   lambda: state_of(reader, box, reader.pyatspi.STATE_EXPANDED), patience=10, pump=reader.pump)
        # A list of entries; a choice whose list is a dialog of buttons (the category field's)
        # is chosen from by its buttons' own press, which the walk presses elsewhere.
        entries = [entry for entry in list_entries(reader) if entry not in shown_before]
        if not entries:
            reader.pump(1)
            entries = [entry for entry in list_entries(reader) if entry not in shown_before]
        return entries

    def chosen(entry):
        name = said(entry.name)
        if "Press" not in action_names(entry):
            faults.append(f"{surface}: the entry \"{entry.name}\" of {described} offers no press action")
            press_key(reader, ESCAPE)
            return False
        do_action(entry, "Press")
        try:
            wait_until(f"{surface}: {described} shows \"{entry.name}\" once it is pressed through the bus",
                       lambda: not reader.showing(entry) and shows(heard_value(box), name), patience=10,
                       pump=reader.pump)
        except WalkFailed as error:
            faults.append(str(error))
            return False
        if state_of(reader, box, reader.pyatspi.STATE_EXPANDED):
            faults.append(f"{surface}: {described} is heard expanded with its list closed")
        return True

    try:
        entries = opened()
    except WalkFailed as error:
        faults.append(str(error))
        return False
    same = [entry for entry in entries if shows(before, said(entry.name))]
    others = [entry for entry in entries if entry not in same and said(entry.name)]
    if not same:
        # No entry of its list tells what it shows (a dialog's list, a blank choice): left as it is.
        press_key(reader, ESCAPE)
        wait_until(f"{surface}: {described} closes its list on Escape",
                   lambda: not state_of(reader, box, reader.pyatspi.STATE_EXPANDED), patience=10, pump=reader.pump)
        say(f"{surface}: {described} left as it shows, no entry of its list telling \"{before}\"")
        return False
    if not other or not others:
        return chosen(same[0])
    if not chosen(others[0]):
        return False
    # The entry shown before chosen again: the form holds what it held.
    try:
        back = [entry for entry in opened() if shows(before, said(entry.name))]
    except WalkFailed as error:
        faults.append(str(error))
        return False
    return chosen(back[0]) if back else False


def choose_every_choice(reader, surface, faults, other, back_to=None):
    """Every choice the surface shows in the window, enabled, chosen through the bus
    (choose_through_the_bus); the keyboard goes back where it was (to `back_to`, where given)."""
    snapshot = Snapshot(reader)
    focused = back_to if back_to is not None else snapshot.focused()
    boxes = [node.element for node in snapshot.nodes if node.role == "combo box" and node.box[2] > 0
             and node.box[3] > 0 and inside(node.box, snapshot.window) and reachable(reader, node.element)
             and EXPAND in action_names(node.element)]
    chosen = sum(1 for box in boxes if choose_through_the_bus(reader, box, surface, faults, other))
    if focused is not None and reader.showing(focused):
        try:
            focused.queryComponent().grabFocus()
        except Exception as error:
            if not vanished(error):
                raise
    say(f"{surface}: {chosen} of {len(boxes)} choices chosen through the bus")


def judge_tree(reader, surface, faults, snapshot=None):
    """Every element of the shown tree that a user acts on and that lies in the window is
    named as the user reads it (judge_name), whatever surface it belongs to (a cell without a
    day, with no text drawn on it, is named for what it is)."""
    snapshot = snapshot or Snapshot(reader)
    for number in snapshot.questions():
        fault = judge_question(snapshot, number)
        if fault:
            faults.append(f"{surface}, in the tree: {fault}")
    for node in snapshot.nodes:
        if node.role not in Reader.ACTED_ON:
            continue
        # Scrolled out of its view, or a list's row laid out beyond the window's edge.
        if node.box[2] <= 0 or node.box[3] <= 0 or not inside(node.box, snapshot.window):
            continue
        fault = judge_name(snapshot, node, surface)
        if fault:
            faults.append(f"{surface}, in the tree: {fault}")


# ---- what the eye reads beside a control, heard too

# The roles of a card or dialog shown over the window, whose drawn texts are read inside it.
CARDS = {"alert", "dialog"}
# Buttons of one name, one above the other where they start alike: the rows of a table (or a
# list) whose buttons do not say which row they act on.
COLUMN_SLACK = 2


def said(text):
    """A text as a reader compares it: its words, its spaces as one."""
    return " ".join(words(text or "").split())


def judge_focus_holder(snapshot, surface):
    """What is wrong with the element that reports the focus, or None: the deepest one is a
    control of a role a user acts on, named; a panel or page with no name that reports it
    alone (no control inside it does) is heard in the control's place, and says nothing."""
    found = [node for node in snapshot.nodes if node.focused]
    if not found:
        return None
    deepest = found[-1]
    described = f"{deepest.role} \"{deepest.name}\" at {deepest.box}"
    if deepest.role in Reader.ACTED_ON | Reader.KEYED:
        return None if deepest.name.strip() else f"{described}: reports the focus without a name"
    if not deepest.name.strip():
        return f"{described}: an unnamed {deepest.role} reports the focus alone, no control inside it does"
    return f"{described}: reports the focus alone, and is no control a user acts on"


def top_card(snapshot):
    """The number of the card or dialog shown on top (the last in the tree's order), or None."""
    cards = [number for number, node in enumerate(snapshot.nodes) if node.role in CARDS]
    return cards[-1] if cards else None


def heard_inside(snapshot, number):
    """What the card's subtree tells: every element's name, and a field's or choice's
    description (its value, its refusal)."""
    heard = []
    for at in snapshot.under(number):
        node = snapshot.nodes[at]
        heard.append(said(node.name))
        if node.role in Reader.FIELDS:
            try:
                heard.append(said(node.element.description))
            except Exception as error:
                if not vanished(error):
                    raise
    return [text for text in heard if text]


def judge_card(snapshot, drawn, surface, faults):
    """The card or dialog on top is named by its title, and every text drawn on it (`drawn`,
    as the program reports it) is heard inside it: a sighted user reads what a card is about
    to post, a screen reader's user must hear it before answering."""
    number = top_card(snapshot)
    if number is None:
        if drawn:
            faults.append(f"{surface}: a card is drawn (\"{drawn[0]}\" …), but no dialog or alert is read")
        return
    card = snapshot.nodes[number]
    described = f"{card.role} \"{card.name}\" at {card.box}"
    if not said(card.name):
        faults.append(f"{surface}: the {described} has no name")
    heard = heard_inside(snapshot, number)
    if drawn and said(card.name) not in {said(text) for text in drawn}:
        faults.append(f"{surface}: the {described} is not named by a title drawn on it")
    unheard = [text for text in drawn if said(text) and not any(said(text) in name for name in heard)]
    for text in unheard:
        faults.append(f"{surface}: the text \"{text}\" drawn on the {described} is not heard inside it")
    if drawn:
        say(f"{surface}: {len(drawn) - len(unheard)} of the {len(drawn)} texts drawn on the {described} heard inside it")


GROUPS = {"panel", "grouping", "section"}


def judge_page_cards(snapshot, cards, surface, faults):
    """Each card of the page in view (`cards`: its title and the texts drawn on it, as the
    program reports them) is heard as a group named by its title, every text drawn on it inside
    that group: a reader going through the page hears which card a line belongs to."""
    for title, drawn in cards.items():
        groups = [number for number, node in enumerate(snapshot.nodes)
                  if node.role in GROUPS and said(node.name) == said(title)]
        if not groups:
            faults.append(f"{surface}: the card \"{title}\" is not heard as a group named by its title")
            continue
        heard = heard_inside(snapshot, groups[-1])
        for text in drawn:
            if said(text) and not any(said(text) in name for name in heard):
                faults.append(f"{surface}: the text \"{text}\" drawn on the card \"{title}\" is not heard inside it")
    if cards:
        say(f"{surface}: {len(cards)} cards of the page judged")


def reachable(reader, element):
    """Whether Tab reaches the element: heard enabled, and focusable."""
    return reader.heard_enabled(element) == (True, True) and reader.showing(element) and \
        state_of(reader, element, reader.pyatspi.STATE_FOCUSABLE)


def state_of(reader, element, state):
    """Whether the element reports `state`; False for an element gone from the tree."""
    try:
        return element.getState().contains(state)
    except Exception as error:
        if not vanished(error):
            raise
        return False


def judge_table_buttons(reader, snapshot, surface, faults):
    """Within a table no two buttons share a name: the buttons under the rows of one table
    (its "table row" elements), and any buttons of one name standing one above the other in
    one column of the window (a list's rows that are no table to the reader), are each named
    by their row."""
    buttons = {"push button", "toggle button"}
    rows_of = {}
    for number, node in enumerate(snapshot.nodes):
        if node.role == "table row" and node.parent is not None:
            rows_of.setdefault(node.parent, []).append(number)
    for table, rows in rows_of.items():
        names = {}
        for row in rows:
            for at in snapshot.under(row)[1:]:
                node = snapshot.nodes[at]
                if node.role in buttons and node.name:
                    names.setdefault(node.name, []).append(node)
        for name, alike in names.items():
            if len(alike) > 1:
                faults.append(f"{surface}: {len(alike)} buttons \"{name}\" in the rows of the table "
                              f"\"{snapshot.nodes[table].name}\" at {snapshot.nodes[table].box}")
    # A row's button stands on a line of the row's texts, left of it; a form's button beside its
    # field (a date's calendar) is the field's, no table's.
    texts = [node.box for node in snapshot.nodes if node.role in ("label", "static") and words(node.name)]
    fields = [node.box for node in snapshot.nodes if node.role in Reader.FIELDS]

    def left_on_its_line(box, boxes):
        middle = box[1] + box[3] / 2
        return any(x + w <= box[0] + COLUMN_SLACK and y <= middle <= y + h for x, y, w, h in boxes)

    def on_a_row(box):
        return left_on_its_line(box, texts) and not left_on_its_line(box, fields)

    columns = {}
    for node in snapshot.nodes:
        if node.role not in buttons or not node.name or node.box[2] <= 0 or node.box[3] <= 0:
            continue
        if not inside(node.box, snapshot.window) or not on_a_row(node.box):
            continue
        columns.setdefault(node.name, []).append(node)
    for name, alike in columns.items():
        if len(alike) < 2:
            continue
        # What Tab reaches: a greyed cell (a month's day that is none) or a field's own calendar
        # button, which Tab passes by, is heard with what it stands beside.
        enabled = [node for node in alike if reachable(reader, node.element)]
        for index, node in enumerate(enabled):
            below = [other for other in enabled[index + 1:]
                     if abs(other.box[0] - node.box[0]) <= COLUMN_SLACK and other.box[1] != node.box[1]]
            if below:
                faults.append(f"{surface}: {len(below) + 1} buttons \"{name}\" stand one above the other at "
                              f"x {node.box[0]}, none saying which row it acts on")
                break


def judge_choices(reader, snapshot, surface, faults):
    """A selected tab or tile is heard selected: of the tabs of one strip exactly one reports
    the selected state, of the radio buttons of one group (the theme tiles) exactly one the
    checked state."""
    by_parent = {}
    for node in snapshot.nodes:
        if node.role in ("page tab", "radio button") and node.parent is not None:
            by_parent.setdefault((node.role, node.parent), []).append(node)
    # The strips under one parent (a page's tabs over a section's), told apart by their lines:
    # a strip that wraps takes its next line just under its first.
    groups = {}
    for (role, parent), nodes in by_parent.items():
        strip, last = 0, None
        for node in sorted(nodes, key=lambda node: node.box[1]):
            if last is not None and node.box[1] - last > STRIP_LINE_GAP:
                strip += 1
            last = node.box[1] + node.box[3]
            groups.setdefault((role, parent, strip), []).append(node)
    for (role, parent, _), members in groups.items():
        state = reader.pyatspi.STATE_SELECTED if role == "page tab" else reader.pyatspi.STATE_CHECKED
        chosen = [node.name for node in members if state_of(reader, node.element, state)]
        if len(chosen) != 1:
            what = "selected" if role == "page tab" else "checked"
            faults.append(f"{surface}: of the {role}s " + ", ".join(f"\"{node.name}\"" for node in members)
                          + f", {len(chosen)} heard {what} " + (f"({', '.join(chosen)})" if chosen else "")
                          + ", not the one chosen alone")


# The most room between two lines of one strip of tabs or tiles.
STRIP_LINE_GAP = 16


# ---- a choice heard by what it chooses, then by what it shows


def description_of(node):
    """The element's description as a reader compares it; "" for an element gone from the tree."""
    try:
        return said(node.element.description)
    except Exception as error:
        if not vanished(error):
            raise
        return ""


def judge_choice_named(snapshot, node, surface):
    """What is wrong with how a choice tells what it chooses and what it shows, or None: it is
    named by its caption (the one drawn beside it, or, where none is drawn, the one its section
    gives it: a filter's "Compte"), never by the entry it shows alone; that entry is heard after
    the name, as its description, even where it bears the caption's own word (a column "Date"
    chosen for "Date"); and the words drawn on the box are heard in one or the other."""
    if node.role != "combo box":
        return None
    described = f"{node.role} \"{node.name}\" at {node.box}"
    name, value = said(node.name), description_of(node)
    if not name:
        return None
    if not words(value):
        if {(surface, node.name), (None, node.name)} & BLANK_CHOICES:
            return None
        return f"{described}: its value is not heard (no description)"
    caption = field_caption(snapshot, node)
    if (caption is None or said(caption) != name) and (value == name or value.startswith(name + ", ")):
        return f"{described}: named by the value it shows, \"{value}\", not by what it chooses"
    heard = f"{name} {value}"
    for labels, _ in labels_around(snapshot, node):
        drawn = [said(words(label)) for label, label_box, _ in labels if inside(label_box, node.box) and words(label)]
        # An elided text is heard whole: each of its parts is in what is heard.
        unheard = [text for text in drawn
                   if not all(part.strip() in heard for part in text.split("…") if part.strip())]
        if unheard:
            return f"{described}: draws \"{unheard[0]}\", which is neither its name nor its description"
        if drawn:
            break
    return None


def judge_choices_heard(snapshot, surface, faults):
    """Every choice of the shown tree that lies in the window is named by what it chooses and
    heard with its value (judge_choice_named), and no two choices named by one caption drawn
    beside each stand at one place of two cards, side by side or one above the other: two cards
    that each draw a "Catégorie" and a "Période" tell them apart by the card's title. (A filter
    named by its section's caption beside a panel's field drawing that caption, or a split's
    line, narrower, under its entry's field, is heard in its own place.)"""
    by_name = {}
    for node in snapshot.nodes:
        if node.role != "combo box" or node.box[2] <= 0 or node.box[3] <= 0:
            continue
        # Choices a page holds below the fold are heard alike there too, once scrolled to.
        if inside(node.box, snapshot.window):
            fault = judge_choice_named(snapshot, node, surface)
            if fault:
                faults.append(f"{surface}, a choice: {fault}")
        caption = field_caption(snapshot, node)
        if said(node.name) and caption is not None and said(caption) == said(node.name):
            by_name.setdefault(said(node.name), []).append(node)
    for name, alike in by_name.items():
        # At the same place of two cards side by side (one line) or one above the other (one
        # column, as wide).
        copies = [(node, other) for node in alike for other in alike
                  if (other.box[0] > node.box[0] + COLUMN_SLACK and abs(other.box[1] - node.box[1]) <= COLUMN_SLACK)
                  or (other.box[1] > node.box[1] + COLUMN_SLACK and abs(other.box[0] - node.box[0]) <= COLUMN_SLACK
                      and abs(other.box[2] - node.box[2]) <= COLUMN_SLACK)]
        if copies:
            node, other = copies[0]
            faults.append(f"{surface}: choices at one place of two cards are heard alike, \"{name}\", at "
                          f"{node.box} and {other.box}: nothing tells them apart")


# A table the state shows, read as one: (household, surface, the title it is named by).
TABLES_SHOWN = [("the full household", "amortization schedule", "Tableau d’amortissement"),
                ("the full household", "import preview", "Aperçu avant import")]


def judge_tables(snapshot, surface, faults, tables_expected=()):
    """A table of rows is a table whose cells are under their column titles: every "table"
    element holds column headers, and each of its cells lies under one of them; a cell outside
    a table says no column. `tables_expected` names the tables the state shows."""
    tables = [number for number, node in enumerate(snapshot.nodes) if node.role == "table"]
    names = {said(snapshot.nodes[number].name) for number in tables}
    for title in tables_expected:
        if not names & {said(name) for name in title}:
            faults.append(f"{surface}: no table \"{sorted(title)[0]}\" is read")
    in_tables = set()
    for number in tables:
        table = snapshot.nodes[number]
        under = [snapshot.nodes[at] for at in snapshot.under(number)[1:]]
        in_tables.update(node.element for node in under)
        headers = [node for node in under if node.role in ("column header", "table column header")]
        cells = [node for node in under if node.role == "table cell" and node.box[2] > 0]
        if not headers:
            faults.append(f"{surface}: the table \"{table.name}\" at {table.box} reads no column titles")
            continue
        for cell in cells:
            x, _, w, _ = cell.box
            middle = x + w / 2
            if not any(header.box[0] - COLUMN_SLACK <= middle <= header.box[0] + header.box[2] + COLUMN_SLACK
                       for header in headers):
                faults.append(f"{surface}: the cell \"{cell.name}\" at {cell.box} of the table \"{table.name}\" "
                              "lies under no column title")
                break
    for node in snapshot.nodes:
        if node.role == "table cell" and node.element not in in_tables:
            faults.append(f"{surface}: the cell \"{node.name}\" at {node.box} is read outside any table")
            break


def judge_row_controls_heard(snapshot, surface, faults):
    """A row's control is heard with its row: each button under a "table row" says, in its
    name or its description, every text drawn on the row's cells (a budget's planned, spent
    and remaining amounts, an account's balance), as the eye reads them beside it. A button
    whose description holds none of them tells a refusal or a notice standing on the row,
    which takes the row's place while it stands."""
    buttons = {"push button", "toggle button"}
    heard_with_rows = 0
    for number, row in enumerate(snapshot.nodes):
        if row.role != "table row":
            continue
        under = snapshot.under(number)[1:]
        controls = [at for at in under if snapshot.nodes[at].role in buttons and snapshot.nodes[at].name]
        # A button's own label (drawn on it, whether or not the bridge holds it under it) is
        # that button's, not the row's.
        boxes = [snapshot.nodes[at].box for at in controls]
        texts = [said(snapshot.nodes[at].name) for at in under
                 if snapshot.nodes[at].role in ("label", "static") and words(snapshot.nodes[at].name)
                 and not any(inside(snapshot.nodes[at].box, box) for box in boxes)]
        for at in controls:
            control = snapshot.nodes[at]
            description = said(description_of(control))
            heard = said(control.name) + " " + description
            missing = [text for text in texts if text not in heard]
            # A refusal or notice drawn with the row (under its line) or standing for it.
            tells_a_message = description and (description in texts
                                                or not any(text in description for text in texts))
            if not missing or tells_a_message:
                heard_with_rows += 1
                continue
            faults.append(f"{surface}: the button \"{control.name}\" of the row \"{row.name}\" at {row.box} is "
                          f"heard without \"{missing[0]}\" drawn on its row")
    if heard_with_rows and surface != "scene":
        say(f"{surface}: {heard_with_rows} buttons of table rows heard with their rows")


def judge_cells_heard_alike(snapshot, surface, faults):
    """A table's row is heard alike in all its cells: where some of them are heard after their
    column's title (an installment's amounts), every cell is, its number, date and state too;
    a row that names its cells bare (an import's preview) names them all so."""
    for number, table in enumerate(snapshot.nodes):
        if table.role != "table":
            continue
        under = snapshot.under(number)[1:]
        headers = [snapshot.nodes[at] for at in under if snapshot.nodes[at].role in ("column header",
                                                                                       "table column header")]
        titles = [said(header.name) for header in headers if words(header.name)]
        for at in under:
            row = snapshot.nodes[at]
            if row.role != "table row" or not row.name:
                continue
            name = said(row.name)
            cells = [said(snapshot.nodes[inner].name) for inner in snapshot.under(at)[1:]
                     if snapshot.nodes[inner].role == "table cell" and words(snapshot.nodes[inner].name)]
            # "Title: text" as one of the parts the row's name joins by commas: a cell's text met
            # inside another's words ("Ligne 4 : date invalide", a line's state) is no title.
            titled = [cell for cell in cells
                      if any(re.search(r"(?:^|, )" + re.escape(title) + r"\W{0,3}" + re.escape(cell) + r"(?:,|$)", name)
                             for title in titles)]
            bare = [cell for cell in cells if cell not in titled]
            if titled and bare:
                faults.append(f"{surface}: the row \"{row.name}\" of the table \"{table.name}\" hears "
                              f"\"{bare[0]}\" without its column's title, where \"{titled[0]}\" comes after its own")
                break


def card_on_top(snapshot):
    """The number of the card or dialog the user answers or closes, shown on top (the last in
    the tree's order that holds a control), or None: an alert that holds no control is a
    message read out as it comes, over nothing."""
    cards = [number for number, node in enumerate(snapshot.nodes) if node.role in CARDS
             and any(snapshot.nodes[at].role in Reader.ACTED_ON for at in snapshot.under(number)[1:])]
    return cards[-1] if cards else None


def modal_on_top(reader, snapshot):
    """The number of the card or dialog on top while nothing else of the window answers, or
    None: a question (an alert the user answers), or a dialog heard as modal. A list that closes
    on a press beside it (the date picker, a dialog named by its month) leaves the form usable."""
    number = card_on_top(snapshot)
    if number is None:
        return None
    node = snapshot.nodes[number]
    return number if node.role == Reader.QUESTION or state_of(reader, node.element, reader.pyatspi.STATE_MODAL) \
        else None


# The controls behind a card named in a fault, at the most.
BEHIND_NAMED = 6


def judge_modal(reader, snapshot, surface, faults):
    """While a card or dialog is on top, what stands behind it is out of the tree: a screen
    reader's user reading on past its last button must not walk into the form behind, whose
    controls take no press while the card is up. A dialog whose shade holds the window is heard
    modal. And within the card or dialog on top no two buttons Tab reaches share a name (a
    header's × and a footer's "Fermer" heard alike)."""
    number = card_on_top(snapshot)
    if number is None:
        return
    card = snapshot.nodes[number]
    described = f"{card.role} \"{card.name}\" at {card.box}"
    inside = set(snapshot.under(number))
    behind = [node for at, node in enumerate(snapshot.nodes) if at not in inside and node.role in Reader.ACTED_ON]
    if behind and modal_on_top(reader, snapshot) == number:
        named = ", ".join(f"{node.role} \"{node.name}\"" for node in behind[:BEHIND_NAMED])
        faults.append(f"{surface}: the {described} is on top, yet {len(behind)} controls behind it are in the "
                      f"tree: {named}" + (" …" if len(behind) > BEHIND_NAMED else ""))
    names = {}
    for at in snapshot.under(number)[1:]:
        node = snapshot.nodes[at]
        # A greyed cell (a month's day that is none) is passed by, heard with what it stands beside.
        if node.role in ("push button", "toggle button") and said(node.name) and reachable(reader, node.element):
            names.setdefault(said(node.name), []).append(node)
    for name, alike in names.items():
        if len(alike) > 1:
            faults.append(f"{surface}: {len(alike)} buttons \"{name}\" in the {described}, at "
                          + ", ".join(str(node.box) for node in alike))


def judge_heard_as_seen(walk, surface, snapshot):
    """Every judgement of what the eye reads beside a control, at a state the walk reads: the
    focus, the card on top, the table's buttons, the tables, the chosen tab or tile."""
    faults = walk.faults
    fault = judge_focus_holder(snapshot, surface)
    if fault:
        faults.append(f"{surface}: {fault}")
    judge_card(snapshot, walk.drawn.get(surface, []), surface, faults)
    judge_page_cards(snapshot, walk.page_cards.get(surface, {}), surface, faults)
    judge_modal(walk.reader, snapshot, surface, faults)
    judge_table_buttons(walk.reader, snapshot, surface, faults)
    judge_row_controls_heard(snapshot, surface, faults)
    judge_cells_heard_alike(snapshot, surface, faults)
    judge_choices(walk.reader, snapshot, surface, faults)
    expected = [walk.tr(title) for household, where, title in TABLES_SHOWN
                if household == walk.household and where == surface]
    judge_tables(snapshot, surface, faults, expected)


def snapshot_holding(reader, element, snapshot):
    """`snapshot` while it still holds `element` where it stands, else the tree read again (a
    Tab that scrolled a list, or opened something, moved what lies around the focus)."""
    if snapshot is not None:
        node = snapshot.node(element)
        if node is not None and node.box == reader.extents(element):
            return snapshot
    return Snapshot(reader)


def alike_row(stop):
    """What a stop of the Tab order is without the row it acts on: its role and its action."""
    return stop.split(" — ")[0]


def tab_walk(reader, surface, faults, first=None, most=MOST_TABS, patience=PATIENCE, snapshot=None):
    """Tab pressed until the focus comes back to the element it first rested on (or to
    `first`, where it rests as the walk starts) or has gone down a list's rows, each focus
    judged; returns the roles and names met, in order. `snapshot`, when given, is the tree as
    the walk starts."""
    met = []
    seen = []
    previous = snapshot.focused() if snapshot is not None else reader.focused_element()
    for press in range(1, most + 1):
        reader.press_tab()
        element = reader.next_focus(previous, patience)
        if element is None:
            shown = reader.focused_element()
            faults.append(f"{surface}, Tab {press}: no element reports the focus after {patience:.0f} s "
                          f"(the tree shows {reader.describe(shown)} focused)")
            return met
        # Back round: to where it rested as the walk started, or to any element already met
        # (an order that came round without passing there).
        if (first is not None and element == first) or element in seen:
            return met
        if first is None:
            first = element
        seen.append(element)
        snapshot = snapshot_holding(reader, element, snapshot)
        fault = judge_focus(reader, element, snapshot, surface)
        met.append(f"{element.getRoleName()} \"{element.name}\"")
        if fault:
            faults.append(f"{surface}, Tab {press}: {fault}")
        # A row's button is heard with its row ("Modifier — Loyer"): rows are alike by their
        # buttons' actions.
        if [alike_row(stop) for stop in met].count(alike_row(met[-1])) >= ALIKE_ROWS:
            return met
        previous = element
    faults.append(f"{surface}: the focus never came back round after {most} Tabs")
    return met


# ---- acting as the user

def type_text(reader, text):
    for character in text:
        reader.pyatspi.Registry.generateKeyboardEvent(ord(character), None, reader.pyatspi.KEY_SYM)


def press(reader, element):
    """The element's default action, as a screen reader's user raises it: what the walk
    presses does what its click does, so it is heard as enabled."""
    fault = judge_enabled(reader, element, "pressed, and doing what its click does")
    if fault:
        reader.faults.append(fault)
    action = element.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    if "Press" not in names:
        raise WalkFailed(f"{reader.describe(element)} has no press action (it has {names})")
    try:
        action.doAction(names.index("Press"))
    except Exception as error:
        # The press is delivered before the program answers it; a program slowed by a loaded
        # machine (a section built as it answers) may answer after the bus stopped waiting. The
        # caller judges what the press did, as the user sees it, within its own patience.
        if not late_answer(error):
            raise


def shown(reader, role, name=None, where=None):
    """The first shown element of `role` (named `name`, lying where `where` says)."""
    for frame in reader.frames():
        for element in reader.shown_elements(frame):
            if element.getRoleName() != role or (name is not None and element.name != name):
                continue
            if where is None or where(reader.extents(element)):
                return element
    return None


def in_side_bar(box):
    return box[0] < 220


def side_bar_entries(reader):
    entries = []
    for frame in reader.frames():
        entries += [element for element in reader.shown_elements(frame)
                    if element.getRoleName() == "push button" and in_side_bar(reader.extents(element))]
    return sorted(entries, key=lambda element: reader.extents(element)[1])


# ---- the program's own words, in the language of the walk

I18N = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, os.pardir, "ui", "i18n")


class Texts:
    """The words the program shows for its French source texts in the walk's language, read
    from the catalogues it is built with: the walk finds a control by what the user reads on
    it, in every language. A source without a finished translation shows as itself."""

    def __init__(self, language):
        self.table = {}
        self.language = language
        if language == "fr":
            return
        tree = xml.etree.ElementTree.parse(os.path.join(I18N, f"quillmoor_{language}.ts"))
        for message in tree.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if source is None or translation is None or translation.get("type") in ("unfinished", "obsolete",
                                                                                     "vanished"):
                continue
            if translation.text:
                self.table.setdefault(source, set()).add(translation.text)

    def any(self, source):
        """Every text the source may show as (a source can read otherwise in another context)."""
        return self.table.get(source, PROGRAM_TEXTS.get(source, {source}))


# Texts the program writes itself rather than through its catalogues, in each of its
# languages: a filter's first entry follows the household's language, not the window's.
PROGRAM_TEXTS = {
    "Aucune catégorie": {"Aucune catégorie", "No category", "Ninguna categoría", "Nenhuma categoria", "Keine Kategorie"},
    "Sauvegarde en cours…": {"Sauvegarde en cours…", "Backup in progress…", "Copia de seguridad en curso…",
                             "Cópia de segurança em curso…", "Sicherung läuft…"},
    "Toutes les sous-catégories": {"Toutes les sous-catégories", "All subcategories", "Todas las subcategorías",
                                   "Todas as subcategorias", "Alle Unterkategorien"},
}


# ---- finding what the user sees

def find(reader, role, texts=None, where=None, roles=None):
    """The first shown element of `role` (or of one of `roles`) whose name is one of `texts`."""
    roles = roles or {role}
    for frame in reader.frames():
        for element in reader.shown_elements(frame):
            try:
                if element.getRoleName() not in roles or (texts is not None and element.name not in texts):
                    continue
            except Exception as error:
                if not vanished(error):
                    raise
                continue
            if where is None or where(reader.extents(element)):
                return element
    return None


def in_page(box):
    return not in_side_bar(box)


def find_for_a_row(reader, role, texts):
    """The first shown element of `role` in the page named by one of `texts` and the row it acts
    on ("Supprimer — Camille"): a row's button is heard with its row."""
    for frame in reader.frames():
        for element in reader.shown_elements(frame):
            try:
                if element.getRoleName() == role and any(element.name.startswith(text + " — ") for text in texts) \
                        and in_page(reader.extents(element)):
                    return element
            except Exception as error:
                if not vanished(error):
                    raise
    return None


def wait_for(reader, what, role, texts, where=in_page):
    return wait_until(what, lambda: find(reader, role, texts, where=where), pump=reader.pump)


def page_heading(reader, texts):
    """The heading named one of `texts` of the page on view, whether the page shows it or is
    scrolled away from it (it then reads neither shown nor visible, lying above the window): a
    page that starts with the keyboard on a control lower down scrolls to that control, and
    whether the reader looks before or after that scroll is the machine's load, not the page's
    doing."""
    for frame in reader.frames():
        for element in reader.shown_elements(frame):
            try:
                for index in range(element.childCount):
                    child = element.getChildAtIndex(index)
                    if child is not None and child.getRoleName() == "heading" and child.name in texts \
                            and in_page(reader.extents(child)):
                        return child
            except Exception as error:
                if not vanished(error):
                    raise
    return None


def controls_drawing(reader, frame, label_texts, where=None):
    """For each text drawn as one of `label_texts` (lying where `where` says), the label and the
    smallest element a user acts on that it is drawn on (None when it is drawn on none)."""
    elements = reader.shown_elements(frame)
    controls = [(element, reader.extents(element)) for element in elements
                if element.getRoleName() in Reader.ACTED_ON]
    found = []
    for element in elements:
        if element.getRoleName() not in ("label", "static") or element.name not in label_texts:
            continue
        box = reader.extents(element)
        if where is not None and not where(box):
            continue
        around = [(w * h, control) for control, (x, y, w, h) in controls if inside(box, (x, y, w, h))]
        found.append((element.name, min(around, key=lambda pair: pair[0])[1] if around else None))
    return found


def press_key(reader, keysym):
    reader.pyatspi.Registry.generateKeyboardEvent(keysym, None, reader.pyatspi.KEY_SYM)


ESCAPE = 0xFF1B
SIDE_BAR_PAGES = ["Dashboard", "Transactions", "Comptes", "Budgets", "Échéances", "Patrimoine", "Analyse",
                  "Paramètres"]
# Each settings tab and a text drawn at the top of its section, in view in the least window at
# every display scale.
SETTINGS_TABS = [("Général", "Gestion financière locale · données enregistrées sur cet appareil."),
                 ("Utilisateurs", "Ajouter un utilisateur"),
                 ("Catégories", "Ajouter / synchroniser les catégories par défaut"),
                 ("Imports", "Importer des transactions CSV"), ("Sauvegardes", "Sauvegarde automatique"),
                 ("Apparence", "Thème"), ("À propos", "Application locale de gestion des finances personnelles.")]
ACCOUNT_NAME = "Compte Lumière"
# The theme tiles of the appearance settings, one choice among them.
THEMES = ["Bleu", "Vert", "Violet", "Cuivre", "Sombre"]
# A tab of a page's strip: heard as a tab (a reader of the program before it said so hears a
# button).
TAB_ROLES = {"page tab", "push button"}
# The surfaces that are questions, here and in the every-state walk: each shows a question card,
# which the judge of every surface then judges.
QUESTION_SURFACES = {"account deletion question", "unsaved changes question", "user deletion question",
                     "post dialog", "user deletion"}


class Walk:
    """The main window walked as a screen reader's user goes round it, in a new household or in
    the full one whose states the every-state walk holds."""

    def __init__(self, reader, texts, faults, dump, household):
        self.reader, self.texts, self.faults, self.dump_each = reader, texts, faults, dump
        self.household = household
        # The texts each held state's card draws, as the program reports them.
        self.drawn = {}
        # The cards of the page each held state shows, each title with its texts.
        self.page_cards = {}
        # The refusals the program reports standing in each held state, by the state's name.
        self.refusals_shown = {}
        # Every message a slot shows in each held state, by the state's name.
        self.slots_shown = {}
        # The texts the forms shown compute for the user in each held state.
        self.computed = {}
        for source in NOT_CAPTION_SOURCES:
            NOT_CAPTIONS.update(texts.any(source))
        NAMED_APART.clear()
        for drawn, said in NAMED_APART_SOURCES:
            for label in texts.any(drawn):
                NAMED_APART[label] = texts.any(said)
        # The program's messages in the walk's language, from its tables.
        self.messages = message_tables(texts.language, texts=texts)
        BLANK_CHOICES.clear()
        for blank_household, surface, source in BLANK_CHOICE_SOURCES:
            if blank_household == household:
                BLANK_CHOICES.update((surface, caption) for caption in texts.any(source))

    def tr(self, source):
        return self.texts.any(source)

    def dump(self):
        if self.dump_each:
            self.reader.dump()

    def judge_here(self, surface, element):
        fault = judge_focus(self.reader, element, Snapshot(self.reader), surface)
        if fault:
            self.faults.append(f"{surface}: {fault}")

    def walk_round(self, surface, first=None, snapshot=None):
        met = tab_walk(self.reader, surface, self.faults, first=first, snapshot=snapshot)
        say(f"{surface} Tab order: " + ", ".join(met))
        return met

    def open_page(self, source):
        """Presses the side bar entry by its default action: its page shows, headed by its name."""
        reader = self.reader
        entry = find(reader, "push button", self.tr(source), where=in_side_bar)
        if entry is None:
            raise WalkFailed(f"no side bar entry \"{source}\" among {[e.name for e in side_bar_entries(reader)]}")
        name = entry.name
        press(reader, entry)
        try:
            wait_until(f"the page \"{name}\" shows after the press action of its side bar entry",
                       lambda: any(element.name.startswith(name) for element in self.headings()),
                       pump=reader.pump)
        except WalkFailed as error:
            self.faults.append(str(error))
            return False
        self.dump()
        return True

    def headings(self):
        return [element for frame in self.reader.frames() for element in self.reader.shown_elements(frame)
                if element.getRoleName() == "heading" and in_page(self.reader.extents(element))]

    def page(self, source, surface):
        if not self.open_page(source):
            return False
        self.walk_round(surface)
        self.check_tree(surface)
        return True

    def open_editor(self, surface, opener_sources, role="push button"):
        """Presses the page's button (drawn as one of `opener_sources`) by its default action:
        the editor (or question) it opens holds the keyboard; that element is judged, then the
        editor is walked round by Tab. Returns the element the keyboard rested on as it
        opened, or None."""
        reader = self.reader
        sources = [opener_sources] if isinstance(opener_sources, str) else opener_sources
        texts = set().union(*(self.tr(source) for source in sources))
        # An opener the page scrolled away (the least window at a larger scale, after a walk
        # down its list) is reached in the tree, as a screen reader reaches it: its press
        # brings it into view.
        opener = (find(reader, role, texts, where=in_page) or find_for_a_row(reader, role, texts)
                  or reader.scrolled_away(role, texts, in_page))
        if opener is None:
            self.faults.append(f"{surface}: no button \"{sources[0]}\" opens it")
            return None
        before = reader.focused_element()
        press(reader, opener)
        try:
            first = self.settled_focus(f"{surface}, opened by the press action of \"{opener.name}\", holds the "
                                       "keyboard", lambda element: element != before and element != opener)
        except WalkFailed as error:
            self.faults.append(str(error))
            return None
        self.dump()
        self.judge_here(f"{surface}, as it opens", first)
        # Each choice of a new editor takes another entry through the bus, then its own again.
        choose_every_choice(reader, surface, self.faults, other=True, back_to=first)
        self.walk_round(surface, first=first)
        self.check_tree(surface)
        return first

    def check_refusals_heard(self, surface, snapshot):
        """Every refusal shown is its field's description (judge_refusals_heard), and every
        message a slot shows is heard (judge_slots_heard)."""
        for fault in judge_refusals_heard(snapshot, self.refusals_shown.get(surface, [])):
            self.faults.append(f"{surface}: {fault}")
        for fault in judge_slots_heard(snapshot, self.slots_shown.get(surface, [])):
            self.faults.append(f"{surface}: {fault}")
        computed = self.computed.get(surface, [])
        unheard = judge_computed_heard(snapshot, computed)
        for fault in unheard:
            self.faults.append(f"{surface}: {fault}")
        if computed:
            say(f"{surface}: {len(computed) - len(unheard)} of the {len(computed)} computed texts heard")

    def check_table_keys(self, surface, first, met):
        """Every table of rows the state shows is one stop of the Tab order (`met`, the stops the
        walk round by Tab met) and is walked by its keys (judge_table_keys), the keyboard then
        given back where the state put it."""
        snapshot = Snapshot(self.reader)
        reader = self.reader
        card = card_on_top(snapshot)
        in_card = set(snapshot.under(card)) if card is not None else set()
        # A table's rows; and a dialog's list of values that does not hold the keyboard itself
        # (a chart's: a file chooser's listing is one stop as a whole), its entries.
        walked = [(number, "table row") for number, node in enumerate(snapshot.nodes) if node.role == "table"]
        walked += [(number, "list item") for number, node in enumerate(snapshot.nodes)
                   if node.role == "list" and number in in_card
                   and not state_of(reader, node.element, reader.pyatspi.STATE_FOCUSABLE)]
        tables = []
        for number, entry_role in walked:
            table = snapshot.nodes[number]
            rows = [snapshot.nodes[at] for at in snapshot.under(number)[1:]
                    if snapshot.nodes[at].role == entry_role and said(snapshot.nodes[at].name)]
            if not rows:
                continue
            tables.append(number)
            if not any(stop.startswith(entry_role + " ") for stop in met):
                self.faults.append(f"{surface}: Tab never reaches an entry of the {table.role} \"{table.name}\"")
            for fault in judge_table_keys((table.name, table.box), len(rows), BusTableKeys(reader, entry_role),
                                          snapshot.window):
                self.faults.append(f"{surface}: {fault}")
            say(f"{surface}: the {table.role} \"{table.name}\" walked by its keys")
        if tables and first is not None:
            try:
                first.queryComponent().grabFocus()
                self.reader.pump(0.5)
            except Exception as error:
                if not vanished(error):
                    raise

    def held_state(self, surface):
        """A state the program holds for the reader: the element holding the keyboard as it
        shows is judged, the state is walked round by Tab from there, and its tree is judged."""
        reader = self.reader
        # One reading of the tree serves the judgement of the focus and of the tree as it shows.
        snapshot = Snapshot(reader)
        first = snapshot.focused()
        if first is None:
            # A state a scroll left may hold the keyboard in a control scrolled out of the
            # window, which no shown element stands for: the Tabs judge where it goes.
            away = reader.focus_scrolled_away(snapshot.window)
            if away is None:
                self.faults.append(f"{surface}: no element reports the focus as it shows")
            else:
                say(f"{surface}: the keyboard is on {reader.describe(away)}, scrolled out of the window")
        elif snapshot.node(first).role in Reader.ACTED_ON:
            fault = judge_focus(reader, first, snapshot, surface, scrolled=True)
            if fault:
                self.faults.append(f"{surface}, as it shows: {fault}")
        self.dump()
        self.check_tree(surface, snapshot)
        self.check_refusals_heard(surface, snapshot)
        # Every choice of every state opens and takes an entry through the bus; the entry it
        # shows, so that the state the program goes on from is the one it held. Then the walk
        # by Tab from where the state put the keyboard, which it leaves there, ringed.
        choose_every_choice(self.reader, surface, self.faults, other=False, back_to=first)
        met = self.walk_round(surface, first=first, snapshot=snapshot)
        self.check_table_keys(surface, first, met)

    def settled_focus(self, what, condition):
        """The focused element once the focus meets `condition` and stays there a moment (an
        opening surface may pass the keyboard on as it lays itself out)."""
        reader = self.reader
        while True:
            element = wait_until(what, lambda: next((found for found in [reader.focused_element()]
                                                     if found is not None and condition(found)), None),
                                 pump=reader.pump)
            reader.pump(0.5)
            if reader.focused_element() == element:
                return element

    def editor(self, surface, opener_source, role="push button"):
        """An editor opened, walked and left by Escape, the user's own discard."""
        first = self.open_editor(surface, opener_source, role)
        if first is not None:
            self.leave(surface, first)
        return first

    def leave(self, surface, first):
        reader = self.reader
        # From where it opened: a walk down a list may have left the keyboard beside it.
        first.queryComponent().grabFocus()
        press_key(reader, ESCAPE)
        try:
            wait_until(f"{surface} closes on Escape", lambda: not reader.showing(first), pump=reader.pump)
        except WalkFailed as error:
            self.faults.append(str(error))

    # -- the tree

    def check_tree(self, surface, snapshot=None):
        snapshot = snapshot or Snapshot(self.reader)
        judge_tree(self.reader, surface, self.faults, snapshot)
        judge_choices_heard(snapshot, surface, self.faults)
        judge_choices_expand(self.reader, snapshot, surface, self.faults)
        for fault in judge_messages_heard(snapshot, self.messages, surface):
            self.faults.append(fault)
        if surface in QUESTION_SURFACES and not snapshot.questions():
            self.faults.append(f"{surface}: no question card is read")
        self.check_enabled(surface, snapshot)
        self.check_values(surface, snapshot)
        judge_heard_as_seen(self, surface, snapshot)
        if surface == "date picker":
            self.check_day_cells()
        for where, what, pick, roles, named in TREE_CHECKS:
            if where not in (surface, "every page"):
                continue
            # Under a card or dialog the page's parts stand behind it, out of the tree.
            if where == "every page" and modal_on_top(self.reader, snapshot) is not None:
                continue
            picked = pick(self)
            if not picked:
                self.faults.append(f"{surface}: no {what} shown")
            for drawn, element in picked:
                if element is None:
                    self.faults.append(f"{surface}: the {what} \"{drawn}\" is drawn on nothing a user acts on")
                    continue
                role = element.getRoleName()
                if role not in roles:
                    self.faults.append(f"{surface}: the {what} \"{drawn}\" is a {role}, not a "
                                       + " or ".join(sorted(roles)))
                fault = named(drawn, element.name or "")
                if fault:
                    self.faults.append(f"{surface}: the {what} \"{drawn}\" is named \"{element.name}\": {fault}")

    def check_enabled(self, surface, snapshot):
        """The controls whose enabled state the surface sets (ENABLED_STATES) are heard so, a
        field found by the caption drawn beside it (a filter, which draws none, by the caption
        its section gives it, its name); a control the surface does not show (enabled None) is
        in no shown tree; and the texts the surface must read out (READ_TEXTS) are in the tree
        as text."""
        for household, where, role, source, enabled, why in ENABLED_STATES:
            if household != self.household or where != surface:
                continue
            names = self.tr(source)

            def found_in(tree, role=role, names=names):
                shown = [node for node in tree.nodes if node.role == role and in_page(node.box)]
                if role in Reader.FIELDS:
                    # A field by its caption; one that draws none (a filter) by its name, the
                    # caption its section gives it. A page's own box of that name under an
                    # editor's panel is not the editor's.
                    captions = [(node, field_caption(tree, node)) for node in shown]
                    found = [node for node, caption in captions if caption in names]
                    return found or [node for node, caption in captions if caption is None and node.name in names]
                return [node for node in shown if node.name in names]

            found = found_in(snapshot)
            if enabled is None:
                if found:
                    self.faults.append(f"{surface}: {role} \"{source}\" is in the tree, but it is not shown here "
                                       f"({why})")
                continue
            said = "enabled" if enabled else "disabled"
            # A control the surface scrolled away is heard once the user scrolls to it: a
            # greyed one takes no Tab, so the page keys bring it.
            found = found or self.scrolled_into_view(found_in)
            if not found:
                self.faults.append(f"{surface}: no {role} \"{source}\", which is {said} here ({why})")
            for node in found:
                fault = judge_enabled(self.reader, node.element, f"{said} here ({why})", enabled)
                if fault:
                    self.faults.append(f"{surface}: {fault}")
        for household, where, source, why in READ_TEXTS:
            if household != self.household or where != surface:
                continue
            names = self.tr(source)

            # Read as text, or read out as it shows.
            def read_in(tree, names=names):
                return [node for node in tree.nodes if node.role in ("label", "static", "alert") and node.name in names]

            if not (read_in(snapshot) or self.scrolled_into_view(read_in)):
                self.faults.append(f"{surface}: the text \"{source}\" is not read as text ({why})")

    def scrolled_into_view(self, found_in):
        """What `found_in` finds in the tree as the user scrolls the surface a page at a time
        with Page Down, as the keyboard scrolls what no control takes (a greyed field, a text
        under a view's edge); the surface is then scrolled back as far. None found once the
        view stops moving, nothing."""
        reader = self.reader
        pages = 0
        before = Snapshot(reader)
        found = []
        for _ in range(MOST_PAGES):
            press_key(reader, PAGE_DOWN)
            after = wait_moved(reader, before)
            if after is None:
                break
            pages += 1
            before = after
            found = found_in(after)
            if found:
                break
        for _ in range(pages):
            press_key(reader, PAGE_UP)
            before = wait_moved(reader, before) or before
        return found

    def check_values(self, surface, snapshot):
        """The choices whose value the surface is known to show (HEARD_VALUES) are choices, found
        by the caption drawn beside them, and heard with that value."""
        for household, where, caption, value in HEARD_VALUES:
            if household != self.household or where != surface:
                continue
            captions, values = self.tr(caption), self.tr(value)

            def captioned(tree):
                return [node for node in tree.nodes
                        if in_page(node.box) and node.role in Reader.ACTED_ON and field_caption(tree, node) in captions]

            fields = captioned(snapshot) or self.brought_into_view(captioned)
            if not fields:
                self.faults.append(f"{surface}: no field with the caption \"{caption}\"")
            for node in fields:
                if node.role != "combo box":
                    self.faults.append(f"{surface}: the choice \"{caption}\" is heard as a {node.role} "
                                       f"\"{node.name}\", not a combo box")
                elif (node.element.description or "") not in values:
                    self.faults.append(f"{surface}: the choice \"{caption}\" is heard with the value "
                                       f"\"{node.element.description}\", not \"{value}\"")

    def brought_into_view(self, found_in):
        """What `found_in` finds in the tree once Tab has brought it into view: a field its view
        scrolled away is not shown, nor its caption, until the user reaches it, and Tab scrolls
        each control it reaches into view. Tab goes round once at the most; none found, nothing."""
        reader = self.reader
        start = previous = reader.focused_element()
        for _ in range(MOST_TABS):
            reader.press_tab()
            element = reader.next_focus(previous, PATIENCE)
            if element is None or element == start:
                return []
            found = found_in(Snapshot(reader))
            if found:
                return found
            previous = element
        return []

    def check_day_cells(self):
        """The date picker's grid keeps its 42 cells: a day is an enabled button, a cell without
        a day a disabled one that says so: the grid keeps its seven columns for the reader."""
        reader = self.reader
        popup = calendar_popup(reader)
        if popup is None:
            return
        blank_names = self.tr("Aucun jour")
        days = {str(day) for day in range(1, 32)}
        drawn = [control for _, control in controls_drawing(reader, popup, days) if control is not None]
        blank = [element for element in reader.shown_elements(popup)
                 if element.getRoleName() == "push button" and element.name in blank_names]
        if not blank:
            self.faults.append("date picker: no cell without a day is read (every month leaves some)")
        if len(drawn) + len(blank) != 42:
            self.faults.append(f"date picker: {len(drawn)} days and {len(blank)} cells without a day are read, "
                               "not the grid's 42 cells")
        for element in drawn:
            fault = judge_enabled(reader, element, "a day to pick")
            if fault:
                self.faults.append(f"date picker: {fault}")
        for element in blank:
            fault = judge_enabled(reader, element, "a cell without a day", enabled=False)
            if fault:
                self.faults.append(f"date picker: {fault}")

    def drawn_on(self, sources, where=None):
        texts = set().union(*(self.tr(source) for source in sources))
        return controls_drawing(self.reader, self.reader.frames()[0], texts, where)

    def press_shows(self, surface, element, what, source, where=in_page):
        """Presses `element` by its default action; a text drawn as `source` shows, as after a click."""
        reader = self.reader
        press(reader, element)
        texts = self.tr(source)
        try:
            wait_until(f"{surface}: the press action of \"{element.name}\" shows {what}",
                       lambda: any(e.name in texts and where(reader.extents(e))
                                   for frame in reader.frames() for e in reader.shown_elements(frame)),
                       pump=reader.pump)
        except WalkFailed as error:
            self.faults.append(str(error))
            return False
        return True


def pick_side_bar_entries(walk):
    return walk.drawn_on(SIDE_BAR_PAGES + ["Quitter"], where=in_side_bar)


def pick_tabs(sources):
    """The tabs by their drawn texts, on the strip the first of them lies on (a strip may wrap
    to a second line): a section's own text of the same words, further down, is no tab."""
    def pick(walk):
        texts = set().union(*(walk.tr(source) for source in sources))
        tops = [box[1] for name, box, _ in walk.reader.labels(walk.reader.frames()[0])
                if name in texts and in_page(box)]
        strip = min(tops) if tops else 0
        return walk.drawn_on(sources, where=lambda box: in_page(box) and box[1] <= strip + 2 * 44)
    return pick


def pick_account_rows(walk):
    return controls_drawing(walk.reader, walk.reader.frames()[0], {ACCOUNT_NAME}, where=in_side_bar)


def pick_table_rows(walk):
    """The button that stands for the account's row of the page's table, by the words drawn on it."""
    reader = walk.reader
    button = table_row_button(walk)
    if button is None:
        return [(ACCOUNT_NAME, None)]
    drawn = [words(name) for name, box, _ in reader.labels(reader.frames()[0])
             if inside(box, reader.extents(button)) and words(name)]
    # A button that draws its icon alone (its words in a tooltip, where the table is narrow) is
    # judged by the row it acts on, which its name must carry.
    return [(drawn[0] if drawn else ACCOUNT_NAME, button)]


def calendar_popup(reader):
    """The date picker: the dialog that shows the month's days."""
    return find(reader, "dialog", where=in_page)


def pick_day_cells(walk):
    """The date picker's days: the texts drawn as a number between 1 and 31 in its grid of
    weeks, and anything nameless exposed there (a cell without a day is named: check_day_cells)."""
    reader = walk.reader
    popup = calendar_popup(reader)
    if popup is None:
        return []
    elements = reader.shown_elements(popup)
    heads = [reader.extents(element) for element in elements if element.getRoleName() == "push button"]
    # The weeks lie under the month's buttons and over the closing button.
    top = min(box[1] + box[3] for box in heads) if heads else 0
    bottom = max(box[1] for box in heads) if heads else 0
    in_grid = lambda box: top + 24 <= box[1] and box[1] + box[3] <= bottom + 1
    days = {str(day) for day in range(1, 32)}
    found = [(name, control) for name, control in controls_drawing(reader, popup, days)]
    for element in elements:
        if not (element.name or "").strip() and in_grid(reader.extents(element)):
            found.append(("(a cell without a day)", element))
    return found


def named_as_drawn(drawn, name):
    return None if name == drawn or drawn.rstrip("…") in name else "not its drawn text"


def named_by_day(drawn, name):
    if drawn == "(a cell without a day)":
        return "a cell without a day is exposed without a name"
    return None if re.search(rf"(^|\D){drawn}(\D|$)", name) else "the day is not in its name"


# What the tree must show, page by page: (page, what, the elements drawn, roles, name rule).
TREE_CHECKS = [
    ("every page", "side bar entry", pick_side_bar_entries, {"push button"}, named_as_drawn),
    ("settings", "tab", pick_tabs([tab for tab, _ in SETTINGS_TABS]), {"page tab"}, named_as_drawn),
    ("net worth", "tab", pick_tabs(["Vue d’ensemble", "Gestion"]), {"page tab"}, named_as_drawn),
    ("scheduled payments", "tab", pick_tabs(["Liste des échéances", "Calendrier"]), {"page tab"}, named_as_drawn),
    ("settings categories", "tab", pick_tabs(["Toutes", "Dépenses", "Revenus", "Règles automatiques"]),
     {"page tab"}, named_as_drawn),
    ("settings appearance", "theme tile", lambda walk: walk.drawn_on(THEMES), {"radio button"}, named_as_drawn),
    ("accounts with an account", "side bar account row", pick_account_rows, {"push button"}, named_as_drawn),
    ("accounts with an account", "table row", pick_table_rows, {"push button"}, named_as_drawn),
    ("date picker", "day cell", pick_day_cells, {"push button"}, named_by_day),
]


NEW_HOUSEHOLD = "a new household"
FULL_HOUSEHOLD = "the full household"

# Controls whose enabled state a surface sets, heard so as the tree shows it: (household,
# surface, the control's role, its drawn text (a field's caption), whether it is enabled, or
# None where the surface does not show it, why). A disabled control takes no focus, so Tab
# never reaches it: only the tree tells that it is there and greyed. From outside the tree
# cannot tell a greyed control from an enabled one (AT-SPI reads no colour, and the enabled
# state is what is judged), so what each surface greys is listed here.
ENABLED_STATES = [
    (NEW_HOUSEHOLD, "main window, a new household", "page tab", "Général", False,
     "the settings wait for a first user"),
    (NEW_HOUSEHOLD, "main window, a new household", "page tab", "Utilisateurs", True,
     "where the first user is added"),
    (NEW_HOUSEHOLD, "transactions", "push button", "Exporter", False, "no transaction to export"),
    (NEW_HOUSEHOLD, "transactions", "combo box", "Sous-catégorie", False,
     "no category chosen whose subcategories it would offer"),
    (NEW_HOUSEHOLD, "accounts", "push button", "Rapprocher", False, "no account to reconcile"),
    (NEW_HOUSEHOLD, "accounts with an account", "push button", "Rapprocher", True, "an account to reconcile"),
    (NEW_HOUSEHOLD, "transaction editor", "push button", "Enregistrer", True, "a transaction to save"),
    (NEW_HOUSEHOLD, "transaction editor", "push button", "Annuler", True, "the editor is not busy"),
    (NEW_HOUSEHOLD, "transfer editor", "push button", "Enregistrer", False,
     "a household without an account has nothing to transfer between"),
    (NEW_HOUSEHOLD, "reconciliation panel", "push button", "Confirmer", False, "no statement checked yet"),
    (NEW_HOUSEHOLD, "reconciliation panel", "push button", "Calculer l’écart", True, "a statement to check"),
    (FULL_HOUSEHOLD, "transactions", "combo box", "Sous-catégorie", False,
     "no category chosen whose subcategories it would offer"),
    (FULL_HOUSEHOLD, "transactions by a category", "combo box", "Sous-catégorie", True,
     "a category with subcategories chosen"),
    (FULL_HOUSEHOLD, "reconciliation", "push button", "Confirmer", False, "the statement not checked yet"),
    (FULL_HOUSEHOLD, "reconciliation computed", "push button", "Confirmer", False,
     "the statement's balance leaves a gap"),
    (FULL_HOUSEHOLD, "reconciliation computed", "push button", "Calculer l’écart", True,
     "a statement to check again"),
    (FULL_HOUSEHOLD, "stored transaction", "push button", "Enregistrer", True, "an entry of no reconciled period"),
    (FULL_HOUSEHOLD, "stored transaction", "text", "Montant", True, "an entry of no reconciled period"),
    (FULL_HOUSEHOLD, "stored transaction", "combo box", "Compte", True, "an entry of no reconciled period"),
    (FULL_HOUSEHOLD, "stored transaction", "push button", "Créer une règle récurrente à partir de cette opération",
     True, "an entry of one category makes a rule"),
    (FULL_HOUSEHOLD, "split transaction", "push button", "Créer une règle récurrente à partir de cette opération",
     False, "a split entry makes no rule"),
    (FULL_HOUSEHOLD, "account editor", "combo box", "Devise", True, "a new account's currency to choose"),
    (FULL_HOUSEHOLD, "account editor", "text", "Solde de départ", True, "a new account's opening to type"),
    (FULL_HOUSEHOLD, "stored account", "text", "Solde de départ", False,
     "a confirmed reconciliation vouches for its opening"),
    (FULL_HOUSEHOLD, "stored account", "combo box", "Devise", False, "an account with entries keeps its currency"),
    (FULL_HOUSEHOLD, "settings backups", "push button", "Créer une sauvegarde", True, "no backup running"),
    (FULL_HOUSEHOLD, "backup running", "push button", "Créer une sauvegarde", False, "a backup is being written"),
    (FULL_HOUSEHOLD, "backup running", "push button", "Choisir une sauvegarde", False, "a backup is being written"),
]


# Choices whose value a surface is known to show, heard after the choice's name: (household,
# surface, the caption drawn beside it, the value it shows).
HEARD_VALUES = [
    (NEW_HOUSEHOLD, "transaction editor", "Type", "Dépense"),
    (NEW_HOUSEHOLD, "transaction editor", "Catégorie", "Aucune catégorie"),
    (NEW_HOUSEHOLD, "transaction editor", "Statut", "Comptabilisée"),
    (NEW_HOUSEHOLD, "scheduled payment editor", "Catégorie (facultative)", "Aucune catégorie"),
    (NEW_HOUSEHOLD, "scheduled payment editor", "Fréquence", "Mensuelle"),
]


def protected(surface, fields):
    """The rows of an entry a confirmed reconciliation protects: its fields and its save greyed,
    no delete shown."""
    why = "a confirmed reconciliation protects the entry"
    return ([(FULL_HOUSEHOLD, surface, role, source, False, why) for role, source in fields]
            + [(FULL_HOUSEHOLD, surface, "push button", "Enregistrer", False, why),
               (FULL_HOUSEHOLD, surface, "push button", "Supprimer", None, why)])


ENABLED_STATES += protected("protected transaction", [("combo box", "Compte"), ("combo box", "Type"),
                                                      ("text", "Montant"), ("text", "Libellé"),
                                                      ("combo box", "Statut")])
ENABLED_STATES += protected("protected transfer", [("combo box", "Compte source"),
                                                   ("combo box", "Compte destinataire"), ("text", "Montant"),
                                                   ("text", "Libellé")])

# Texts a surface must read out as text: (household, surface, the text, why).
PROTECTED_NOTICE = "Cette opération est protégée par un rapprochement confirmé. La correction directe est impossible."
READ_TEXTS = [
    (FULL_HOUSEHOLD, "protected transaction", PROTECTED_NOTICE, "why its fields are greyed"),
    (FULL_HOUSEHOLD, "protected transfer", PROTECTED_NOTICE, "why its fields are greyed"),
    (FULL_HOUSEHOLD, "backup running", "Sauvegarde en cours…", "why the backup's buttons are greyed"),
]


def main_window_walk(reader, faults, dump, language):
    walk = Walk(reader, Texts(language), faults, dump, NEW_HOUSEHOLD)
    # A new household asks for its first user first: the settings' users, its name field
    # holding the keyboard.
    walk.walk_round("main window, a new household")
    walk.dump()
    walk.check_tree("main window, a new household")
    field = shown(reader, "text", where=in_page)
    if field is None:
        raise WalkFailed("no field for the first user's name")
    field.queryComponent().grabFocus()
    wait_until("the first user's name field takes the focus", lambda: reader.focused(field), pump=reader.pump)
    type_text(reader, "Camille")
    wait_until("the name typed shows in its field", lambda: field.queryText().getText(0, -1) == "Camille",
               pump=reader.pump)
    elements = reader.shown_elements(reader.frames()[0])
    add = next(element for element in elements[elements.index(field):] if element.getRoleName() == "push button")
    press(reader, add)
    # The household has its user: the program shows its dashboard, as after a click. The button
    # pressed went with the settings page, and the dashboard names no control of its own for the
    # keyboard, so the keyboard lands on the side bar's entry of the dashboard (the landing
    # table's fallback), and the page shows its top, its heading in view.
    wait_until(f"the dashboard shows after the press action of \"{add.name}\"",
               lambda: page_heading(reader, walk.tr("Dashboard")), pump=reader.pump)
    say("first user added")
    walk.dump()
    walk.walk_round("dashboard")
    walk.check_tree("dashboard")

    if walk.page("Transactions", "transactions"):
        # The editor opens with the keyboard in its first field, as after a click; its date
        # field's calendar opens by the press action of its button.
        first = walk.open_editor("transaction editor", "Transaction")
        if first is not None:
            # Heard with the date it opens ("Ouvrir le calendrier — Date").
            def find_calendar(tree=None):
                found = find_for_a_row(reader, "push button", walk.tr("Ouvrir le calendrier"))
                return [found] if found is not None else []

            # Where the editor scrolled the date's row away, Tab reaches its button.
            calendar = next(iter(find_calendar() or walk.brought_into_view(find_calendar)), None)
            if calendar is None:
                faults.append("transaction editor: no button opens the date's calendar")
            else:
                press(reader, calendar)
                popup = wait_until("transaction editor: the press action of \"Ouvrir le calendrier\" shows the "
                                   "calendar", lambda: calendar_popup(reader), pump=reader.pump)
                walk.dump()
                walk.check_tree("date picker")
                press_key(reader, ESCAPE)
                try:
                    wait_until("the calendar closes on Escape", lambda: not reader.showing(popup), patience=5,
                               pump=reader.pump)
                except WalkFailed as error:
                    faults.append(f"transaction editor: {error}")
                    press(reader, find(reader, "push button", walk.tr("Fermer"), where=in_page))
            walk.leave("transaction editor", first)
        walk.editor("transfer editor", "Virement")

    if walk.page("Comptes", "accounts"):
        first = walk.open_editor("account editor", "Nouveau compte")
        if first is not None:
            create_account(walk, first)

    if walk.page("Budgets", "budgets"):
        walk.editor("budget line editor", ["+ Catégorie", "Ajouter une catégorie"])
    if walk.page("Échéances", "scheduled payments"):
        walk.editor("scheduled payment editor", "+ Nouvelle échéance")
        calendar_tab = find(reader, None, walk.tr("Calendrier"), where=in_page, roles=TAB_ROLES)
        if calendar_tab is not None and walk.press_shows("scheduled payments", calendar_tab, "the calendar",
                                                         "Aujourd'hui"):
            walk.walk_round("scheduled payments, calendar")
            check_calendar_days(walk, language)
    if walk.page("Patrimoine", "net worth"):
        management = find(reader, None, walk.tr("Gestion"), where=in_page, roles=TAB_ROLES)
        if management is not None and walk.press_shows("net worth", management, "the management tab",
                                                       "+ Actif"):
            walk.walk_round("net worth, management")
            walk.editor("asset editor", "+ Actif")
            walk.editor("liability editor", "+ Passif")
    walk.page("Analyse", "analysis")
    if walk.page("Paramètres", "settings"):
        for tab, marker in SETTINGS_TABS:
            button = find(reader, None, walk.tr(tab), where=in_page, roles=TAB_ROLES)
            if button is None:
                faults.append(f"settings: no tab \"{tab}\"")
                continue
            if walk.press_shows("settings", button, f"the section \"{tab}\"", marker):
                walk.walk_round(f"settings, {tab}")
                if tab == "Utilisateurs":
                    walk.editor("user deletion question", "Supprimer")
                if tab == "Catégories":
                    walk.editor("category editor", "Ajouter une catégorie")


# ---- the financial calendar's days

# How each language writes a date after its weekday, as a heading does: the weekday, the day,
# the month and the year ("Samedi 2 janvier 2027", "Saturday 2 January 2027", "Sábado 2 de
# enero de 2027", "Sábado 2 de janeiro de 2027", "Samstag, 2. Januar 2027").
CALENDAR_DATES = {
    "fr": ("Lundi Mardi Mercredi Jeudi Vendredi Samedi Dimanche",
           "janvier février mars avril mai juin juillet août septembre octobre novembre décembre",
           "{weekday} {day} {month} {year}"),
    "en": ("Monday Tuesday Wednesday Thursday Friday Saturday Sunday",
           "January February March April May June July August September October November December",
           "{weekday} {day} {month} {year}"),
    "es": ("Lunes Martes Miércoles Jueves Viernes Sábado Domingo",
           "enero febrero marzo abril mayo junio julio agosto septiembre octubre noviembre diciembre",
           "{weekday} {day} de {month} de {year}"),
    "pt": ("Segunda-feira Terça-feira Quarta-feira Quinta-feira Sexta-feira Sábado Domingo",
           "janeiro fevereiro março abril maio junho julho agosto setembro outubro novembro dezembro",
           "{weekday} {day} de {month} de {year}"),
    "de": ("Montag Dienstag Mittwoch Donnerstag Freitag Samstag Sonntag",
           "Januar Februar März April Mai Juni Juli August September Oktober November Dezember",
           "{weekday}, {day}. {month} {year}"),
}


def heard_date(language, date):
    weekdays, months, form = CALENDAR_DATES[language]
    return form.format(weekday=weekdays.split()[date.weekday()], day=date.day,
                       month=months.split()[date.month - 1], year=date.year)


def check_calendar_days(walk, language):
    """The calendar of a new household, today's month shown: each of its 42 days is a button heard
    by its date as the window's language writes it, then, for a day of the month shown, that it
    holds no event, in the words of that language ("Samedi 2 janvier 2027 · aucun événement"),
    and for a greyed day of the month before or after, that it is of another month (the grid
    draws only the shown month's events: "no events" would deny what that month lists), never
    by an ISO date; and Tab stops in the grid once, from the button before it ("Aujourd'hui")
    to one day, then out of it."""
    import datetime
    reader, faults = walk.reader, walk.faults
    today = datetime.date.today()
    first = today.replace(day=1)
    start = first - datetime.timedelta(days=first.weekday())
    days = [start + datetime.timedelta(days=offset) for offset in range(42)]
    quiet, other_month = walk.tr("aucun événement"), walk.tr("%1 · autre mois")

    def said_of(day):
        if day.month == today.month:
            return [f"{heard_date(language, day)} · {word}" for word in quiet]
        return [form.replace("%1", heard_date(language, day)) for form in other_month]

    wanted = {name: day for day in days for name in said_of(day)}
    today_button = find(reader, "push button", walk.tr("Aujourd'hui"), where=in_page)
    if today_button is None:
        faults.append("calendar: no button \"Aujourd'hui\"")
        return
    today_button.queryComponent().grabFocus()
    wait_until("the calendar's \"Aujourd'hui\" takes the focus", lambda: reader.focused(today_button),
               pump=reader.pump)
    buttons, heard = [], {}

    def all_heard(tree):
        """The days heard in the tree added to those heard before; all once every day is."""
        for node in tree.nodes:
            if node.role == "push button" and in_page(node.box) and node.name not in heard:
                buttons.append(node.element)
                if node.name in wanted:
                    heard[node.name] = node.element
        return [True] if {wanted[name] for name in heard} == set(days) else []

    # The grid's last weeks may stand below the least window at a larger scale: the page keys
    # from "Aujourd'hui", which takes none, scroll them into view.
    all_heard(Snapshot(reader)) or walk.scrolled_into_view(all_heard)
    for day in days:
        if not any(wanted[name] == day for name in heard):
            faults.append(f"calendar: no day heard as \"{sorted(said_of(day))[0]}\"")
    for element in buttons:
        if re.search(r"\d{4}-\d{2}-\d{2}", element.name or ""):
            faults.append(f"calendar: a day is heard by an ISO date: \"{element.name}\"")
    today_button.queryComponent().grabFocus()
    wait_until("the calendar's \"Aujourd'hui\" takes the focus", lambda: reader.focused(today_button),
               pump=reader.pump)
    reader.press_tab()
    stop = walk.settled_focus("Tab from \"Aujourd'hui\"", lambda found: found != today_button)
    if stop.name not in heard:
        faults.append(f"calendar: Tab from \"Aujourd'hui\" reaches \"{stop.name}\", not a day")
    reader.press_tab()
    after = walk.settled_focus("Tab from the grid's day", lambda found: found != stop)
    if after.name in heard:
        faults.append(f"calendar: a second Tab stays in the grid, on \"{after.name}\"")


def create_account(walk, first):
    """The account editor, opened and walked, makes an account from what is typed in it; the
    account then shows as a row of the side bar and of the page's table."""
    reader = walk.reader
    type_text(reader, ACCOUNT_NAME)
    try:
        wait_until("the account's name typed shows in its field",
                   lambda: first.queryText().getText(0, -1) == ACCOUNT_NAME, pump=reader.pump)
    except Exception as error:
        walk.faults.append(f"account editor: the name typed does not show in its first field ({error})")
        return
    create = find(reader, "push button", walk.tr("Créer le compte"), where=in_page)
    if create is None:
        walk.faults.append("account editor: no button \"Créer le compte\"")
        return
    press(reader, create)
    row = wait_until("the new account shows in the side bar",
                     lambda: find(reader, "push button", {ACCOUNT_NAME}, where=in_side_bar), pump=reader.pump)
    say("account created")
    walk.dump()
    walk.check_tree("accounts with an account")
    walk.walk_round("accounts with an account")
    # The statement's panel opens with the keyboard in its first field; a statement that
    # matches the account gives its "Confirmer" back, as the reader hears; Escape closes it.
    first = walk.open_editor("reconciliation panel", "Rapprocher")
    if first is not None:
        balanced_statement(walk)
        walk.leave("reconciliation panel", first)

    # The side bar's row of the account, pressed, shows the account's transactions, as its
    # click does.
    press(reader, row)
    try:
        wait_until("the press action of the account's side bar row shows its transactions",
                   lambda: any(ACCOUNT_NAME in element.name for element in walk.headings()), pump=reader.pump)
    except WalkFailed as error:
        walk.faults.append(str(error))
    if not walk.open_page("Comptes"):
        return
    # The table's row of the account, pressed, opens the account's editor, as its click does.
    edit = table_row_button(walk)
    if edit is None:
        walk.faults.append("accounts: the account's table row is exposed as no button")
        return
    if not walk.press_shows("accounts", edit, "the account's editor", "Nom du compte"):
        return
    walk.dump()
    # Escape answers the question as its safe answer does: the editor stays.
    walk.editor("account deletion question", "Supprimer le compte")
    unsaved_question(walk)


def balanced_statement(walk):
    """The new account's statement, typed as its balance (it holds nothing) and checked:
    "Confirmer", disabled until then, is enabled, and the change is announced to the reader."""
    reader = walk.reader
    field = find(reader, "text", walk.tr("Solde indiqué par la banque"), where=in_page)
    compute = find(reader, "push button", walk.tr("Calculer l’écart"), where=in_page)
    confirm = find(reader, "push button", walk.tr("Confirmer"), where=in_page)
    if field is None or compute is None or confirm is None:
        walk.faults.append("reconciliation panel: no statement balance field, no \"Calculer l’écart\" or no "
                           "\"Confirmer\"")
        return
    field.queryComponent().grabFocus()
    wait_until("the statement balance field takes the focus", lambda: reader.focused(field), pump=reader.pump)
    type_text(reader, "0")
    wait_until("the balance typed shows in its field", lambda: field.queryText().getText(0, -1) == "0",
               pump=reader.pump)
    reader.enabled_events.clear()
    press(reader, compute)
    try:
        wait_until("reconciliation panel: \"Confirmer\" is heard as enabled once a balanced statement is checked",
                   lambda: reader.heard_enabled(confirm) == (True, True), pump=reader.pump)
        wait_until("reconciliation panel: the reader is told that \"Confirmer\" is enabled now",
                   lambda: {minor for source, minor, value in reader.enabled_events
                            if source == confirm and value == 1} >= {"enabled", "sensitive"}, pump=reader.pump)
    except WalkFailed as error:
        walk.faults.append(str(error))


def table_row_button(walk):
    """The button that stands for the account's row of the page's table: the one drawn on the
    row's line, right of the account's name."""
    reader = walk.reader
    names = [element for frame in reader.frames() for element in reader.shown_elements(frame)
             if element.name == ACCOUNT_NAME and element.getRoleName() in ("label", "static")
             and in_page(reader.extents(element))]
    if not names:
        return None
    x, y, w, h = reader.extents(names[0])
    middle = y + h / 2
    for frame in reader.frames():
        for element in reader.shown_elements(frame):
            ex, ey, ew, eh = reader.extents(element)
            if element.getRoleName() == "push button" and ex > x and ey <= middle <= ey + eh:
                return element
    return None


def unsaved_question(walk):
    """Something typed into the account's editor, then a new account asked for: the question
    asks before the changes go, holding the keyboard on its safe answer; its buttons are walked
    by Tab, and giving up the changes opens the new account's editor. (Another page keeps the
    editor as it is typed in, for the visit's end: that way asks nothing.)"""
    reader = walk.reader
    field = find(reader, "text", walk.tr("Nom du compte"), where=in_page)
    if field is None:
        walk.faults.append("account editor: no field named \"Nom du compte\"")
        return
    field.queryComponent().grabFocus()
    wait_until("the account's name field takes the focus", lambda: reader.focused(field), pump=reader.pump)
    type_text(reader, " 2")
    wait_until("the name typed shows in its field",
               lambda: field.queryText().getText(0, -1).endswith(" 2"), pump=reader.pump)
    new = find(reader, "push button", walk.tr("Nouveau compte"), where=in_page)
    press(reader, new)
    try:
        first = wait_until("the unsaved changes question holds the keyboard on \"Continuer la modification\"",
                           lambda: next((element for element in [reader.focused_element()] if element is not None
                                         and element.name in walk.tr("Continuer la modification")), None),
                           pump=reader.pump)
    except WalkFailed as error:
        walk.faults.append(str(error))
        return
    walk.dump()
    walk.judge_here("unsaved changes question, as it opens", first)
    walk.check_tree("unsaved changes question")
    walk.walk_round("unsaved changes question", first=first)
    give_up = find(reader, "push button", walk.tr("Abandonner les modifications"), where=in_page)
    if give_up is None:
        walk.faults.append("unsaved changes question: no button \"Abandonner les modifications\"")
        return
    press(reader, give_up)
    try:
        fresh = walk.settled_focus("giving up the changes opens the new account's editor, its name field holding "
                                   "the keyboard", lambda element: element.name in walk.tr("Nom du compte")
                                   and not element.queryText().getText(0, -1))
    except WalkFailed as error:
        walk.faults.append(str(error))
        return
    walk.leave("new account editor", fresh)


def start_window_walk(reader, faults, dump, surface="start-up window"):
    if dump:
        reader.dump()
    snapshot = Snapshot(reader)
    judge_tree(reader, surface, faults, snapshot)
    judge_choices_heard(snapshot, surface, faults)
    met = tab_walk(reader, surface, faults, snapshot=snapshot)
    say(f"{surface} Tab order: " + ", ".join(met))
    if not met:
        faults.append(f"{surface}: Tab reaches nothing")
    return met


def unlock_window_walk(reader, x, program_path, display, folder, locale, data_file, faults, dump):
    """The unlock window of the protected data file `data_file`, opened from the start-up
    window: its password field is named by its caption and offers nothing typed in it."""
    program = Program(program_path, display, os.path.join(folder, "unlock"), locale, steps="open\t" + data_file)
    try:
        wait_until("the unlock window shows", lambda: program.reported("unlock-window"))
        read_window(reader, x, int(program.reported("unlock-window")[-1][0]))
        met = start_window_walk(reader, faults, dump, "unlock window")
        if not any(stop.startswith("password text") for stop in met):
            faults.append("unlock window: Tab never reaches a password field")
    finally:
        program.stop()


# ---- the program

class Program:
    def __init__(self, path, display, folder, locale, steps="", script="", more=None):
        os.makedirs(folder, exist_ok=True)
        self.report = os.path.join(folder, "report.txt")
        env = dict(os.environ)
        env.update({"QT_QPA_PLATFORM": "xcb", "DISPLAY": display, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                    "LOCALAPPDATA": os.path.join(folder, "appdata"), "HOME": folder, "LANG": locale,
                    "LC_ALL": "", "LC_MESSAGES": "", "QUILLMOOR_E2E_REPORT": self.report,
                    "QUILLMOOR_E2E_STEPS": steps, "QT_SCALE_FACTOR": SCALE})
        env.pop("QUILLMOOR_E2E_SCRIPT", None)
        env.update(more or {})
        if script:
            env["QUILLMOOR_E2E_SCRIPT"] = script
        self.log = os.path.join(folder, "program.log")
        with open(self.log, "wb") as log:
            self.process = subprocess.Popen([path], env=env, stdout=log, stderr=subprocess.STDOUT,
                                            start_new_session=True)

    def reported(self, kind):
        """The whole lines of the report of `kind`, each split into its fields."""
        try:
            with open(self.report, encoding="utf-8") as report:
                lines = [line.rstrip("\n").split("|") for line in report if line.endswith("\n")]
        except FileNotFoundError:
            return []
        return [fields for fields in lines if len(fields) > 1 and fields[1] == kind]

    def drawn(self, state):
        """The texts the card on top draws in the held state `state`, as the program reports them."""
        return ["|".join(fields[3:]) for fields in self.reported("drawn") if len(fields) > 3 and fields[2] == state]

    def sight(self, state):
        """What the eye sees in the held state `state`, as the program reports it in its window's
        coordinates: {"window": (width, height), "top": the boxes of what stands over the last
        shade shown (none without a shade), "shade": what that shade lies over, "clipped": the
        boxes of the elements its views clip away}."""
        def boxes(kind):
            return [tuple(int(value) for value in fields[3:7]) for fields in self.reported(kind)
                    if len(fields) > 6 and fields[2] == state]
        sizes = [(int(fields[3]), int(fields[4])) for fields in self.reported("window_size")
                 if len(fields) > 4 and fields[2] == state]
        tops, shades = boxes("top_surface"), boxes("shade")
        return {"window": sizes[-1] if sizes else None, "top": tops,
                "shade": shades[-1] if shades else None, "clipped": boxes("clipped")}

    def page_cards(self, state):
        """The cards of the page in view in the held state `state`, each title with the texts
        drawn on it, as the program reports them."""
        cards = {fields[3]: [] for fields in self.reported("page_card") if len(fields) > 3 and fields[2] == state}
        for fields in self.reported("page_card_text"):
            if len(fields) > 4 and fields[2] == state and fields[3] in cards:
                cards[fields[3]].append("|".join(fields[4:]))
        return cards

    def refusals_shown(self, state):
        """The refusals that stand under their fields in the held state `state`, as the program
        reports them (the tree tells no colour, so it cannot tell a refusal from a notice)."""
        return ["|".join(fields[3:]) for fields in self.reported("refusal_shown")
                if len(fields) > 3 and fields[2] == state]

    def slots_shown(self, state):
        """Every message a slot shows in the held state `state`, as the program reports them."""
        return ["|".join(fields[3:]) for fields in self.reported("slot_shown")
                if len(fields) > 3 and fields[2] == state]

    def computed(self, state):
        """The texts the forms shown compute for the user in the held state `state`, as the
        program reports them."""
        return ["|".join(fields[3:]) for fields in self.reported("computed") if len(fields) > 3 and fields[2] == state]

    def report_text(self):
        try:
            with open(self.report, encoding="utf-8") as report:
                return report.read()
        except FileNotFoundError:
            return "(nothing)"

    def alive(self):
        return self.process.poll() is None

    def output(self):
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return log.read()[-3000:]

    def stop(self):
        end_group(self.process)


def read_window(reader, x, pid):
    """The reader turned to the program `pid`, once its window is on the accessibility bus and
    active, holding the X server's input focus as a window manager would give it."""
    pyatspi = reader.pyatspi
    reader.pid = pid
    wait_until("the program is on the accessibility bus", reader.frames, pump=reader.pump)
    wait_until("the window takes the input focus", x.focus_shown_window)
    wait_until("the window reports itself active",
               lambda: any(frame.getState().contains(pyatspi.STATE_ACTIVE) for frame in reader.frames()),
               pump=reader.pump)
    reader.focus_events.clear()
    return reader


def every_element(reader):
    """Every element of the program's windows, shown or not (a screen reader told wrongly that
    one shows would read it, whatever its parent says), each as (role, name, box, showing)."""
    found = []
    reader.each_element(lambda element: found.append((element.getRoleName(), element.name or "",
                                                      reader.extents(element), reader.showing(element))))
    return found


# How far apart, in the window's pixels, a box on the bus and the one the program reports may
# stand and still be one element's (the bus rounds the scaled extents).
SIGHT_SLACK = 2


def judge_sight(elements, sight, surface):
    """What the eye does not see is not shown to a screen reader: while a surface stands over a
    shade (a question, a dialog, an editor laid over its page), no element under the shade and
    outside the surface reports itself showing, but those that hold it (the window, the page
    around it); what the shade leaves bare (the side bar beside a page's shade) is seen; and no element a
    view clips away (a field scrolled under an editor's footer, a row's button scrolled out of
    its list) reports itself showing either, whose press would land on what stands where its
    extents say. `elements` are (role, name, box, showing) in the bus's pixels, the frame first;
    the program's boxes (`Program.sight`) are in its window's, scaled here to the bus's. Returns
    the faults."""
    faults = []
    if not elements or sight["window"] is None:
        return [f"{surface}: no tree or no window size to judge what shows"]
    frame_box = elements[0][2]
    scale = frame_box[2] / sight["window"][0] if sight["window"][0] else 1.0

    def scaled(box):
        return tuple(round(value * scale) for value in box)

    tops = [scaled(box) for box in sight["top"]]
    shade = scaled(sight["shade"]) if sight["shade"] is not None else None
    clipped = [scaled(box) for box in sight["clipped"]]
    slack = SIGHT_SLACK * max(1.0, scale)
    outside, cut = [], []
    for role, name, box, showing in elements[1:]:
        if not showing or box[2] <= 0 or box[3] <= 0:
            continue
        if shade is not None and inside(box, shade, slack) and \
                not any(inside(box, top, slack) or inside(top, box, slack) for top in tops):
            outside.append(f"{role} \"{name}\" at {box}")
        if any(all(abs(a - b) <= slack for a, b in zip(box, other)) for other in clipped):
            cut.append(f"{role} \"{name}\" at {box}")
    if outside:
        faults.append(f"{surface}: {len(outside)} elements under the shade at {shade}, outside what stands over it "
                      f"at {tops}, report themselves "
                      f"showing: " + ", ".join(outside[:BEHIND_NAMED]) + (" …" if len(outside) > BEHIND_NAMED else ""))
    if cut:
        faults.append(f"{surface}: {len(cut)} elements their views clip away report themselves showing: "
                      + ", ".join(cut[:BEHIND_NAMED]) + (" …" if len(cut) > BEHIND_NAMED else ""))
    return faults


def states_walk(reader, x, program_path, display, folder, language, states, faults, dump, sight=False):
    """Every state the script in the file `states` holds, read as it is held: a household made
    on the program's own screens (in French, as the script types it), then each state shown in
    the walk's language. Returns how many states were read."""
    with open(states, encoding="utf-8") as script_file:
        steps = script_file.read()
    place = os.path.join(folder, "states")
    hold = os.path.join(place, "let-go")
    data_file = os.path.join(place, "menage.sqlite")
    script = "\n".join(["drawn", steps])
    program = Program(program_path, display, place, LOCALES["fr"], steps="create\t" + data_file, script=script,
                      more={"QUILLMOOR_E2E_HOLD_FILE": hold})
    try:
        wait_until("the household's main window shows", lambda: program.reported("main-window"))
        # The start-up window makes the data file and starts the main window's process.
        main_window = int(program.reported("main-window")[-1][0])
        read_window(reader, x, main_window)
        walk = Walk(reader, Texts(language), faults, dump, FULL_HOUSEHOLD)
        read = 0

        def alive():
            try:
                os.kill(main_window, 0)
                return True
            except ProcessLookupError:
                return False

        while True:
            # The household's making takes the longest on a loaded machine.
            wait_until("the program holds its next state or ends its script",
                       lambda: len(program.reported("held")) > read or program.reported("script-done")
                       or program.reported("script-failed") or not alive(), patience=10 * PATIENCE,
                       pump=reader.pump)
            held = program.reported("held")
            if len(held) > read:
                surface = held[read][2]
                read += 1
                say(f"state \"{surface}\" held")
                if sight:
                    elements, seen = every_element(reader), program.sight(surface)
                    say(f"{len(elements)} elements, {sum(1 for element in elements if element[3])} showing; "
                        f"over the shade at {seen['shade']}: {seen['top']}; {len(seen['clipped'])} clipped away")
                    faults.extend(judge_sight(elements, seen, surface))
                else:
                    walk.drawn[surface] = program.drawn(surface)
                    walk.page_cards[surface] = program.page_cards(surface)
                    walk.refusals_shown[surface] = program.refusals_shown(surface)
                    walk.slots_shown[surface] = program.slots_shown(surface)
                    walk.computed[surface] = program.computed(surface)
                    walk.held_state(surface)
                with open(hold, "w"):
                    pass
                continue
            if program.reported("script-failed") or not alive():
                faults.append(f"the states' script did not end: {program.report_text()[-3000:]}\n{program.output()}")
            break
    finally:
        program.stop()
    say(f"states read: {read}")
    return read


def walk(program_path, language, dump, states=None, unlock=None, sight=False):
    pyatspi = import_pyatspi()
    faults = Faults()
    x_server, display = start_x_server()
    launcher = None
    started = []
    folder = tempfile.mkdtemp(prefix="quillmoor-screen-reader-")
    try:
        os.environ["DISPLAY"] = display
        launcher = start_accessibility_bus(folder)
        x = X(display)
        locale = LOCALES[language]
        # Listening before any program starts: a program hears of the listener as it joins.
        reader = Reader(pyatspi, pid=None, faults=faults)

        if states:
            states_walk(reader, x, program_path, display, folder, language, states, faults, dump, sight)
            return faults
        # The start-up window of a first start, in the system's language.
        program = Program(program_path, display, os.path.join(folder, "first"), locale)
        started.append(program)
        wait_until("the start-up window shows", lambda: program.reported("startup-window"))
        start_window_walk(read_window(reader, x, program.process.pid), faults, dump)
        program.stop()
        if unlock:
            unlock_window_walk(reader, x, program_path, display, folder, locale, unlock, faults, dump)

        # The main window of a new household, in the language chosen, at the least window size.
        data_file = os.path.join(folder, "household", "menage.sqlite")
        script = "\n".join(["language\t" + language, "resize\t%d\t%d" % (WIDTH, HEIGHT), "drawn"])
        program = Program(program_path, display, os.path.join(folder, "household"), locale,
                          steps="create\t" + data_file, script=script)
        started.append(program)
        try:
            # The start-up window makes the data file, and the program starts again on it: the
            # main window is another process's.
            wait_until("the main window has run its script", lambda: program.reported("script-done"))
        except WalkFailed as error:
            raise WalkFailed(f"{error}; the program reported:\n{program.report_text()}\n{program.output()}")
        say("main window shown")
        read_window(reader, x, int(program.reported("main-window")[-1][0]))
        if dump:
            reader.dump()
        main_window_walk(reader, faults, dump, language)
    finally:
        for program in started:
            program.stop()
        if launcher is not None:
            end_group(launcher)
        x_server.kill()
        shutil.rmtree(folder, ignore_errors=True)
    return faults


# ---- the judges' own scenes: each judge is trusted once it fails

class SceneElement:
    """An element of a scene built for a judge, answering what the judges ask of the bus."""

    class States:
        def __init__(self, states):
            self.states = set(states)

        def contains(self, state):
            return state in self.states

    class Actions:
        def __init__(self, names):
            self.names = list(names)
            self.nActions = len(self.names)

        def getName(self, index):
            return self.names[index]

    def __init__(self, role, name="", description="", states=("showing", "enabled", "sensitive", "focusable"),
                 actions=()):
        self.role, self.name, self.description = role, name, description
        self.states, self.actions = states, actions

    def getRoleName(self):
        return self.role

    def getState(self):
        return SceneElement.States(self.states)

    def queryAction(self):
        return SceneElement.Actions(self.actions)

    def get_interfaces(self):
        return ["Action"] if self.actions else []

    class Extents:
        def __init__(self, box):
            self.x, self.y, self.width, self.height = box

        def getExtents(self, coordinates):
            return self

    def queryComponent(self):
        return SceneElement.Extents(self.box)


class ScenePyatspi:
    STATE_SHOWING, STATE_ENABLED, STATE_SENSITIVE, STATE_FOCUSABLE = "showing", "enabled", "sensitive", "focusable"
    STATE_EXPANDABLE, STATE_EXPANDED, STATE_MODAL, STATE_SELECTED = "expandable", "expanded", "modal", "selected"
    STATE_CHECKED, STATE_FOCUSED = "checked", "focused"
    DESKTOP_COORDS = "desktop"


def scene_reader():
    reader = Reader.__new__(Reader)
    reader.pyatspi = ScenePyatspi
    reader.origin = (0, 0)
    return reader


def scene(*parts, window=(0, 0, 1280, 720)):
    """A shown tree: each part (depth, element, box) under the last part of one depth less."""
    snapshot = Snapshot.__new__(Snapshot)
    snapshot.nodes, snapshot.index, snapshot.drawn, snapshot.window = [], {}, {}, window
    parents = {}
    for depth, element, box in parts:
        parent = parents.get(depth - 1)
        element.box = box
        node = Snapshot.Node(element, element.role, element.name, box, parent)
        node.focused = "focused" in element.states
        number = len(snapshot.nodes)
        snapshot.nodes.append(node)
        snapshot.index[element] = number
        if parent is not None:
            snapshot.nodes[parent].children.append(number)
        parents[depth] = number
    return snapshot


def judge_scenes():
    """Each judge of what is heard answers its scenes: on one built to fail it finds a fault, on
    its mended twin none. Returns the scenes it answered otherwise."""
    reader = scene_reader()
    messages = message_tables("fr")
    result = "Sauvegarde créée avec succès."
    frame = lambda: (0, SceneElement("frame", "Quillmoor"), (0, 0, 1280, 720))  # noqa: E731

    def message_scene(role, description=""):
        return scene(frame(), (1, SceneElement(role, result), (10, 10, 300, 20)),
                     (1, SceneElement("push button", "Créer une sauvegarde", description), (10, 40, 200, 30)))

    def choice_scene(actions, states, name="Type de compte", value="Courant"):
        return scene(frame(), (1, SceneElement("label", "Type de compte"), (10, 10, 200, 20)),
                     (1, SceneElement("combo box", name, value, states=states, actions=actions), (10, 32, 200, 30)))

    reachable_states = ("showing", "enabled", "sensitive", "focusable")
    refusal = "Le nom est obligatoire."

    def refusal_scene(description):
        return scene(frame(), (1, SceneElement("label", "Nom"), (10, 10, 200, 20)),
                     (1, SceneElement("text", "Nom", description), (10, 32, 200, 30)),
                     (1, SceneElement("label", refusal), (10, 64, 200, 20)))

    def dialog_scene(heard_text, behind_modal):
        states = reachable_states + (("modal",) if behind_modal else ())
        return scene(frame(), (1, SceneElement("push button", "Enregistrer"), (10, 600, 120, 30)),
                     (1, SceneElement("dialog", "Tableau d’amortissement", states=states), (200, 100, 800, 500)),
                     (2, SceneElement("label", "Tableau d’amortissement"), (210, 110, 300, 20)),
                     (2, SceneElement("label", heard_text), (210, 140, 300, 20)),
                     (2, SceneElement("push button", "Fermer"), (900, 550, 80, 30)))

    def card_faults(snapshot, drawn):
        faults = Faults.__new__(Faults)
        list.__init__(faults)
        judge_card(snapshot, drawn, "scene", faults)
        judge_modal(reader, snapshot, "scene", faults)
        return list(faults)

    def listed(judge):
        faults = []
        judge(faults)
        return faults

    class SceneTableKeys:
        """A table's keys in a scene: its rows (name, cells), the keyboard entering at the first
        where `enters`, and moving through them as the keys say where `moves`."""

        def __init__(self, rows, enters=True, moves=True, pages=True):
            self.rows, self.enters, self.moves, self.pages, self.at = rows, enters, moves, pages, 0

        def row(self):
            name, cells = self.rows[self.at]
            return name, (210, 200, 780, 28), cells

        def enter(self):
            return self.row() if self.enters else None

        def press(self, key):
            if self.moves:
                page = 10 if self.pages else 0
                step = {UP: -1, DOWN: 1, PAGE_UP: -page, PAGE_DOWN: page, HOME: -10 ** 9, END: 10 ** 9}[key]
                self.at = max(0, min(len(self.rows) - 1, self.at + step))
            return self.row()

    installments = [(str(number), "01/%02d/2027" % (number % 12 + 1), "%d 000,00 €" % (121 - number))
                    for number in range(1, 121)]
    heard_rows = [(f"{number}, {date}, Capital restant : {left}", [number, date, left])
                  for number, date, left in installments]
    bare_rows = [(f"{number}, {date}", [number, date, left]) for number, date, left in installments]
    schedule_table = ("Tableau d’amortissement", (200, 100, 800, 500))
    window = (0, 0, 1280, 720)
    payment = "Mensualité hors assurance : 8 000,00 €"

    def computed_scene(role, name="", description=""):
        return scene(frame(), (1, SceneElement("push button", "Options avancées"), (10, 10, 200, 30)),
                     *([(1, SceneElement(role, name), (10, 50, 300, 20))] if role else []),
                     (1, SceneElement("push button", "Voir le tableau d’amortissement", description),
                      (10, 80, 300, 30)))

    drawn = ["Tableau d’amortissement", "Capital restant 1 200,00 €"]

    # An editor laid over its page at display scale 1.5 (the bus's pixels half as many again as
    # the window's), its last field scrolled under its footer.
    def sight_scene(filter_showing, field_showing):
        elements = [("frame", "Quillmoor", (0, 0, 1280, 720), True),
                    ("panel", "", (0, 0, 1280, 720), True),
                    ("push button", "Movimientos", (0, 60, 200, 40), True),
                    ("combo box", "Compte", (300, 60, 200, 40), filter_showing),
                    ("dialog", "Nouvelle transaction", (690, 0, 585, 720), True),
                    ("text", "Libellé", (700, 600, 500, 40), field_showing),
                    ("push button", "Cancelar", (700, 650, 200, 50), True)]
        sight = {"window": (853, 480), "top": [(460, 0, 390, 480)], "shade": (140, 0, 713, 480),
                 "clipped": [(467, 400, 333, 27)]}
        return judge_sight(elements, sight, "scene")


    card_lines = {"Crédits · EUR": ["Crédits · EUR", "2 001,08 €/mois"]}

    def page_card_scene(role):
        return scene(frame(), (1, SceneElement(role, "Crédits · EUR"), (200, 100, 400, 200)),
                     (2, SceneElement("label", "Crédits · EUR"), (210, 110, 300, 20)),
                     (2, SceneElement("label", "2 001,08 €/mois"), (210, 140, 300, 20)))

    def page_card_faults(snapshot):
        faults = []
        judge_page_cards(snapshot, card_lines, "scene", faults)
        return faults

    # A budget's row on the budgets page: its name, its figures, and its edit button described
    # by `description`.
    budget_texts = ["Auto/moto", "300,00 €", "120,00 €", "180,00 €"]

    def row_faults(description, drawn_with_it=()):
        snapshot = scene(frame(), (1, SceneElement("table row", "Auto/moto"), (10, 100, 900, 40)),
                         *[(2, SceneElement("label", text), (10 + 150 * index, 110, 140, 20))
                           for index, text in enumerate(budget_texts + list(drawn_with_it))],
                         (2, SceneElement("push button", "Modifier — Auto/moto", description), (700, 105, 120, 30)),
                         (2, SceneElement("label", "Modifier"), (720, 110, 80, 20)))
        return listed(lambda faults: judge_row_controls_heard(snapshot, "scene", faults))

    # An installment of the schedule's table heard as `heard`.
    def cells_faults(heard):
        snapshot = scene(frame(), (1, SceneElement("table", "Tableau d’amortissement"), (210, 150, 780, 400)),
                         (2, SceneElement("column header", "N°"), (210, 150, 60, 24)),
                         (2, SceneElement("column header", "Date"), (270, 150, 100, 24)),
                         (2, SceneElement("column header", "Capital restant"), (370, 150, 150, 24)),
                         (2, SceneElement("table row", heard), (210, 180, 780, 28)),
                         (3, SceneElement("table cell", "1"), (210, 180, 60, 28)),
                         (3, SceneElement("table cell", "01/02/2027"), (270, 180, 100, 28)),
                         (3, SceneElement("table cell", "1 200,00 €"), (370, 180, 150, 28)))
        return listed(lambda faults: judge_cells_heard_alike(snapshot, "scene", faults))

    # The keyboard on a button at the least window's foot at display scale 1.5, at `top`.
    def focus_scene(top, scrolled):
        button = SceneElement("push button", "Enregistrer",
                              states=("showing", "enabled", "sensitive", "focusable", "focused"))
        snapshot = scene(frame(), (1, button, (466, top, 190, 32)),
                         (2, SceneElement("label", "Enregistrer"), (476, top + 6, 170, 20)), window=(0, 0, 853, 480))
        return [fault for fault in [judge_focus(reader, button, snapshot, scrolled=scrolled)] if fault]

    scenes = [
        # the keyboard's place
        ("a focus Tab left standing past the window's foot", True, lambda: focus_scene(454, scrolled=False)),
        ("a focus a state's own scroll left at the window's foot, its middle in view", False,
         lambda: focus_scene(454, scrolled=True)),
        ("a focus laid out beyond the window's foot, its middle outside", True, lambda: focus_scene(470, scrolled=True)),
        ("a focus whole in the window", False, lambda: focus_scene(400, scrolled=False)),
        # tables walked by the keyboard
        ("a table none of whose rows takes the keyboard", True,
         lambda: judge_table_keys(schedule_table, 13, SceneTableKeys(heard_rows, enters=False), window)),
        ("a table whose keys move nothing", True,
         lambda: judge_table_keys(schedule_table, 13, SceneTableKeys(heard_rows, moves=False), window)),
        ("a table whose pages move nothing, its window showing two rows", True,
         lambda: judge_table_keys(schedule_table, 2, SceneTableKeys(heard_rows, pages=False), window)),
        ("a table whose rows are heard by their number and date alone", True,
         lambda: judge_table_keys(schedule_table, 13, SceneTableKeys(bare_rows), window)),
        ("a table walked row by row to its last, each heard by its cells", False,
         lambda: judge_table_keys(schedule_table, 13, SceneTableKeys(heard_rows), window)),
        # a row's controls and cells
        ("a row's button heard by its name alone", True, lambda: row_faults("")),
        ("a row's button heard with some of its figures", True, lambda: row_faults("Prévu : 300,00 €")),
        ("a row's button heard with its figures", False,
         lambda: row_faults("Prévu : 300,00 €, Dépensé : 120,00 €, Reste : 180,00 €")),
        ("a row's button telling the refusal that stands on it", False,
         lambda: row_faults("Le relevé du 03/01/2027 est confirmé.")),
        ("a row's button telling the refusal drawn under its line", False,
         lambda: row_faults("Le relevé du 03/01/2027 est confirmé.", ["Le relevé du 03/01/2027 est confirmé."])),
        ("a row's button heard by its name alone, a refusal drawn under another line", True,
         lambda: row_faults("", ["Le relevé du 03/01/2027 est confirmé."])),
        ("an installment whose number and date are heard without their titles", True,
         lambda: cells_faults("1, 01/02/2027, Capital restant : 1 200,00 €")),
        ("an installment heard with every title", False,
         lambda: cells_faults("N° : 1, Date : 01/02/2027, Capital restant : 1 200,00 €")),
        ("a preview's line heard by its bare cells", False, lambda: cells_faults("1, 01/02/2027, 1 200,00 €")),
        ("a preview's line whose state names a column's title", False,
         lambda: cells_faults("1, 01/02/2027, 1 200,00 €, Date 1 invalide")),
        # computed texts
        ("a computed figure only drawn", True, lambda: judge_computed_heard(computed_scene(None), [payment])),
        ("a computed figure read in its place", False,
         lambda: judge_computed_heard(computed_scene("static", payment), [payment])),
        ("a computed figure its control tells", False,
         lambda: judge_computed_heard(computed_scene(None, description=payment), [payment])),
        # the cards of a page
        ("a page's card heard as an unnamed filler", True, lambda: page_card_faults(page_card_scene("filler"))),
        ("a page's card heard as a group named by its title", False,
         lambda: page_card_faults(page_card_scene("panel"))),
        # messages
        ("a result drawn as a plain text", True,
         lambda: judge_messages_heard(message_scene("label"), messages, "scene")),
        ("a result read out as an alert", False,
         lambda: judge_messages_heard(message_scene("alert"), messages, "scene")),
        ("a refusal its control tells", False,
         lambda: judge_messages_heard(message_scene("label", result), messages, "scene")),
        ("an export's result drawn as a plain text", True,
         lambda: judge_messages_heard(scene(frame(), (1, SceneElement("label", "12 transactions exportées dans "
                                                                                "/tmp/a.csv."), (10, 10, 300, 20))),
                                      messages, "scene")),
        ("a slot's message heard by nobody", True, lambda: judge_slots_heard(message_scene("label"), [result])),
        ("a slot's message read out", False, lambda: judge_slots_heard(message_scene("alert"), [result])),
        # choices
        ("a choice whose only action is the focus", True,
         lambda: listed(lambda faults: judge_choices_expand(reader, choice_scene(["SetFocus"], reachable_states),
                                                            "scene", faults))),
        ("a choice offering its list but not heard expandable", True,
         lambda: listed(lambda faults: judge_choices_expand(reader, choice_scene(["ShowMenu", "SetFocus"],
                                                                                 reachable_states), "scene", faults))),
        ("a choice that expands", False,
         lambda: listed(lambda faults: judge_choices_expand(reader, choice_scene(["ShowMenu", "SetFocus"],
                                                                                 reachable_states + ("expandable",)),
                                                            "scene", faults))),
        ("a choice named by the value it shows", True,
         lambda: listed(lambda faults: judge_choices_heard(choice_scene([], reachable_states, name="Courant"),
                                                           "scene", faults))),
        ("a choice heard without its value", True,
         lambda: listed(lambda faults: judge_choices_heard(choice_scene([], reachable_states, value=""), "scene",
                                                           faults))),
        ("a choice named by its caption and heard with its value", False,
         lambda: listed(lambda faults: judge_choices_heard(choice_scene([], reachable_states), "scene", faults))),
        # refusals
        ("a refusal its field does not tell", True, lambda: judge_refusals_heard(refusal_scene(""), [refusal])),
        ("a refusal its field tells", False, lambda: judge_refusals_heard(refusal_scene(refusal), [refusal])),
        # dialogs
        ("a text drawn on a dialog and not heard inside it", True,
         lambda: card_faults(dialog_scene("Capital restant", False), drawn)),
        ("a control behind a modal dialog left in the tree", True,
         lambda: card_faults(dialog_scene("Capital restant 1 200,00 €", True), drawn)),
        ("a dialog heard whole, over a page it leaves usable", False,
         lambda: card_faults(dialog_scene("Capital restant 1 200,00 €", False), drawn)),
        # what shows
        ("a page's filter under an editor's shade reported showing", True, lambda: sight_scene(True, False)),
        ("a field its view clips away reported showing", True, lambda: sight_scene(False, True)),
        ("only the editor on top and what it shows reported showing", False, lambda: sight_scene(False, False)),
    ]
    wrong = []
    for name, must_fail, judged in scenes:
        faults = judged()
        if bool(faults) != must_fail:
            wrong.append(f"{name}: " + (f"no fault found" if must_fail else f"faults found: {faults}"))
    say(f"judges: {len(scenes)} scenes, {len(scenes) - len(wrong)} answered as built")
    return wrong


def ended_by_signal(number, frame):
    # Asked to end (a test's patience run out): the X server, the buses and the programs go too.
    raise WalkFailed(f"ended by signal {number}")


def main():
    if sys.argv[1:] == ["judges"]:
        # The judges alone, on their scenes: no program, no bus.
        wrong = judge_scenes()
        if wrong:
            fail(f"{len(wrong)} scenes answered otherwise than built:\n" + "\n".join(wrong))
        print("judges: every scene answered as built", flush=True)
        return
    if len(sys.argv) < 3 or sys.argv[2] not in LOCALES:
        fail("usage: screen_reader_walk.py <quillmoor-driven> <fr|de|en|es|pt> [dump] [states=<script file>] "
             "[unlock=<protected data file>] [sight]")
    signal.signal(signal.SIGTERM, ended_by_signal)
    options = sys.argv[3:]
    states = next((option.split("=", 1)[1] for option in options if option.startswith("states=")), None)
    unlock = next((option.split("=", 1)[1] for option in options if option.startswith("unlock=")), None)
    missing = [tool for tool in ("Xvfb", "dbus-run-session", "dbus-send") if shutil.which(tool) is None]
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append(BUS_LAUNCHER)
    if missing:
        fail("no accessibility bus can be started here: missing " + ", ".join(missing))
    if os.environ.get(SESSION_MARK) != "1":
        # A session bus of its own, gone with the walk: the accessibility bus and its registry
        # are launched on it and end with it.
        env = dict(os.environ, **{SESSION_MARK: "1"})
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        # A process group of its own, so that a signal to end reaches the walk inside it.
        session = subprocess.Popen(["dbus-run-session", "--", "/usr/bin/python3"] + sys.argv, env=env,
                                   start_new_session=True)
        try:
            sys.exit(session.wait())
        except WalkFailed:
            os.killpg(session.pid, signal.SIGTERM)
            sys.exit(session.wait())
    try:
        faults = walk(sys.argv[1], sys.argv[2], "dump" in options, states, unlock, "sight" in options)
    except WalkFailed as error:
        fail(str(error))
    if faults:
        fail(f"{len(faults)} faults in {sys.argv[2]}:\n" + "\n".join(faults))
    print(f"screen reader walk in {sys.argv[2]}: 1 passed, 0 failed, in {time.monotonic() - STARTED:.0f} s",
          flush=True)


if __name__ == "__main__":
    main()
