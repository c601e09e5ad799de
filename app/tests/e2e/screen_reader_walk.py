#!/usr/bin/python3
"""The program read from outside as a screen reader reads it.

The program runs on an X server of its own (Xvfb: Qt's bridge to the accessibility bus comes
with the xcb platform, and under offscreen the bus sees no program), under a session bus of its
own with the accessibility bus launched on it. A client reads it through AT-SPI (pyatspi, the
system's python3) and presses Tab as the user does; after each Tab the element that reports the
focused state must be shown, have a role a user can act on, and be named by the label drawn on
it or, for a field, by the caption drawn beside it. A button's default action must do what its
click does.

    screen_reader_walk.py <quillmoor-driven> <language> [dump]

With "dump", the tree of each window is printed as the walk meets it. A machine without the
accessibility bus, Xvfb or pyatspi fails the walk, saying which.
"""

import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SESSION_MARK = "QUILLMOOR_SCREEN_READER_SESSION"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
WIDTH, HEIGHT = 1280, 720
# How long a condition may take on a loaded machine before the walk gives up on it.
PATIENCE = float(os.environ.get("QUILLMOOR_SCREEN_READER_PATIENCE", "60"))
LOCALES = {"fr": "fr_FR.UTF-8", "de": "de_DE.UTF-8", "en": "en_US.UTF-8", "es": "es_ES.UTF-8",
           "pt": "pt_PT.UTF-8"}
# At most this many Tabs on one surface: a Tab order longer than that never comes back round.
MOST_TABS = 80


class WalkFailed(Exception):
    pass


STARTED = time.monotonic()


def say(what):
    print(f"[{time.monotonic() - STARTED:6.1f} s] {what}", flush=True)


def fail(why):
    print("FAILED: " + why, flush=True)
    sys.exit(1)


def wait_until(what, condition, patience=PATIENCE, pump=None):
    """The condition's first true value, looked at again until `patience` has passed."""
    deadline = time.monotonic() + patience
    while True:
        value = condition()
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
    server = subprocess.Popen(["Xvfb", "-noreset", "-displayfd", str(write_end), "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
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

    def __init__(self, pyatspi, pid):
        self.pyatspi = pyatspi
        self.pid = pid
        self.focus_events = []
        from gi.repository import GLib
        self.context = GLib.MainContext.default()
        pyatspi.Registry.registerEventListener(self.on_event, "object:state-changed:focused")

    def on_event(self, event):
        if event.detail1 == 1:
            self.focus_events.append(event.source)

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
        return [app.getChildAtIndex(i) for i in range(app.childCount)
                if app.getChildAtIndex(i) is not None and self.showing(app.getChildAtIndex(i))]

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

    def extents(self, element):
        try:
            box = element.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
            return (box.x, box.y, box.width, box.height)
        except Exception:
            return (0, 0, 0, 0)

    def shown_elements(self, top):
        """Every shown element under `top` and `top` itself, depth first."""
        found = []

        def visit(element, depth):
            if element is None or not self.showing(element):
                return
            found.append(element)
            for index in range(element.childCount):
                visit(element.getChildAtIndex(index), depth + 1)

        visit(top, 0)
        return found

    def focused_element(self):
        """The element that reports the focused state, searched through the shown tree."""
        for frame in self.frames():
            for element in self.shown_elements(frame):
                if self.focused(element):
                    return element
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
                    return source
            if time.monotonic() > next_reading:
                found = self.focused_element()
                if found is not None and found != previous:
                    self.focus_events.clear()
                    return found
                next_reading = time.monotonic() + 2
        return None

    def labels(self, frame):
        """The texts drawn in the window: (name, extents, whether it is drawn on a control)."""
        elements = self.shown_elements(frame)
        controls = [self.extents(element) for element in elements if element.getRoleName() in Reader.ACTED_ON]
        texts = [(element.name, self.extents(element)) for element in elements
                 if element.getRoleName() in ("label", "static", "heading") and element.name]
        return [(name, box, any(inside(box, control) for control in controls)) for name, box in texts]


def inside(inner, outer, slack=2):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return x >= ox - slack and y >= oy - slack and x + w <= ox + ow + slack and y + h <= oy + oh + slack


def caption_beside(field_box, labels):
    """The label drawn just above the field (overlapping its columns) or just left of it on its
    line, the nearest first; None when none is."""
    fx, fy, fw, fh = field_box
    candidates = []
    for name, (x, y, w, h), on_a_control in labels:
        if on_a_control:
            continue
        above = y + h <= fy + 3 and fy - (y + h) <= 40 and x < fx + fw and x + w > fx
        left = x + w <= fx + 3 and fx - (x + w) <= 240 and y < fy + fh and y + h > fy
        if above or left:
            candidates.append((abs(fy - (y + h)) if above else abs(fx - (x + w)), name))
    return min(candidates)[1] if candidates else None


def judge_focus(reader, element, labels):
    """What is wrong with the element the focus rests on, or None."""
    role = element.getRoleName()
    name = element.name or ""
    box = reader.extents(element)
    if not reader.showing(element):
        return f"{reader.describe(element)}: not shown"
    if box[2] <= 0 or box[3] <= 0:
        return f"{reader.describe(element)}: takes no room on the screen"
    window = reader.extents(reader.frames()[0])
    if not inside(box, window):
        return f"{reader.describe(element)}: not inside its window at {window}"
    if role not in Reader.ACTED_ON:
        return f"{reader.describe(element)}: a role nobody acts on"
    if not name.strip():
        return f"{reader.describe(element)}: no name"
    if role in Reader.FIELDS:
        caption = caption_beside(box, labels)
        if caption is not None and name != caption:
            return f"{reader.describe(element)}: named otherwise than its caption \"{caption}\""
        return None
    drawn = [label for label, label_box, _ in labels if inside(label_box, box)]
    if drawn and not any(name == label or label.rstrip("…") in name for label in drawn):
        return f"{reader.describe(element)}: named otherwise than its label \"{drawn[0]}\""
    return None


def tab_walk(reader, surface, faults, first=None, most=MOST_TABS, patience=PATIENCE):
    """Tab pressed until the focus comes back to the element it first rested on (or to
    `first`, where it rests as the walk starts), each focus judged; returns the roles and
    names met, in order."""
    met = []
    previous = reader.focused_element()
    for press in range(1, most + 1):
        reader.press_tab()
        element = reader.next_focus(previous, patience)
        if element is None:
            shown = reader.focused_element()
            faults.append(f"{surface}, Tab {press}: no element reports the focus after {patience:.0f} s "
                          f"(the tree shows {reader.describe(shown)} focused)")
            return met
        if first is not None and element == first:
            return met
        if first is None:
            first = element
        labels = reader.labels(reader.frames()[0]) if reader.frames() else []
        fault = judge_focus(reader, element, labels)
        met.append(f"{element.getRoleName()} \"{element.name}\"")
        if fault:
            faults.append(f"{surface}, Tab {press}: {fault}")
        previous = element
    faults.append(f"{surface}: the focus never came back round after {most} Tabs")
    return met


# ---- acting as the user

def type_text(reader, text):
    for character in text:
        reader.pyatspi.Registry.generateKeyboardEvent(ord(character), None, reader.pyatspi.KEY_SYM)


def press(reader, element):
    """The element's default action, as a screen reader's user raises it."""
    action = element.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    if "Press" not in names:
        raise WalkFailed(f"{reader.describe(element)} has no press action (it has {names})")
    action.doAction(names.index("Press"))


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


def open_by_side_bar(reader, index, faults):
    """Presses a side bar entry by its default action: its page shows, headed by its name."""
    entry = side_bar_entries(reader)[index]
    name = entry.name
    press(reader, entry)
    try:
        wait_until(f"the page \"{name}\" shows after the press action of its side bar entry",
                   lambda: shown(reader, "heading", name, where=lambda box: not in_side_bar(box)), pump=reader.pump)
    except WalkFailed as error:
        faults.append(str(error))
        return False
    return True


def main_window_walk(reader, faults, dump):
    # A new household asks for its first user first: the settings' users, its name field
    # holding the keyboard.
    met = tab_walk(reader, "main window, a new household", faults)
    say("main window Tab order: " + ", ".join(met))
    if dump:
        reader.dump()
    field = shown(reader, "text", where=lambda box: not in_side_bar(box))
    if field is None:
        raise WalkFailed("no field for the first user's name")
    field.queryComponent().grabFocus()
    wait_until("the first user's name field takes the focus", lambda: reader.focused(field), pump=reader.pump)
    type_text(reader, "Camille")
    wait_until("the name typed shows in its field", lambda: field.queryText().getText(0, -1) == "Camille",
               pump=reader.pump)
    elements = reader.shown_elements(reader.frames()[0])
    add = next(element for element in elements[elements.index(field):] if element.getRoleName() == "push button")
    dashboard = side_bar_entries(reader)[0].name
    press(reader, add)
    # The household has its user: the program shows its dashboard, as after a click.
    wait_until(f"the dashboard \"{dashboard}\" shows after the press action of \"Ajouter un utilisateur\"",
               lambda: shown(reader, "heading", dashboard, where=lambda box: not in_side_bar(box)),
               pump=reader.pump)
    say("first user added")
    if dump:
        reader.dump()
    met = tab_walk(reader, "dashboard", faults)
    say("dashboard Tab order: " + ", ".join(met))
    if not open_by_side_bar(reader, 1, faults):
        return
    if dump:
        reader.dump()
    # The page's first button makes a transaction: its editor opens with the keyboard in its
    # first field, as after a click.
    heading = shown(reader, "heading", where=lambda box: not in_side_bar(box))
    elements = reader.shown_elements(reader.frames()[0])
    new = next(element for element in elements[elements.index(heading):] if element.getRoleName() == "push button")
    name = new.name
    press(reader, new)
    try:
        first = wait_until(f"the transaction editor opened by the press action of \"{name}\" holds the keyboard "
                           "in a field", lambda: next((element for element in [reader.focused_element()]
                                                        if element is not None
                                                        and element.getRoleName() in Reader.FIELDS), None),
                           pump=reader.pump)
    except WalkFailed as error:
        faults.append(str(error))
        return
    if dump:
        reader.dump()
    labels = reader.labels(reader.frames()[0])
    fault = judge_focus(reader, first, labels)
    if fault:
        faults.append(f"transaction editor, as it opens: {fault}")
    met = tab_walk(reader, "transaction editor", faults, first=first)
    say("transaction editor Tab order: " + ", ".join(met))
    roles = {stop.split(" ")[0] for stop in met}
    if not (roles & Reader.FIELDS) or "push" not in roles:
        faults.append("transaction editor: Tab never reaches both its fields and its footer's buttons: " + ", ".join(met))
    # Another side bar entry, pressed with the untouched editor open, shows its page.
    if open_by_side_bar(reader, 2, faults):
        met = tab_walk(reader, "accounts", faults)
        say("accounts Tab order: " + ", ".join(met))


def start_window_walk(reader, faults, dump):
    if dump:
        reader.dump()
    met = tab_walk(reader, "start-up window", faults)
    say("start-up window Tab order: " + ", ".join(met))
    if not met:
        faults.append("start-up window: Tab reaches nothing")


# ---- the program

class Program:
    def __init__(self, path, display, folder, locale, steps="", script=""):
        os.makedirs(folder, exist_ok=True)
        self.report = os.path.join(folder, "report.txt")
        env = dict(os.environ)
        env.update({"QT_QPA_PLATFORM": "xcb", "DISPLAY": display, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                    "LOCALAPPDATA": os.path.join(folder, "appdata"), "HOME": folder, "LANG": locale,
                    "LC_ALL": "", "LC_MESSAGES": "", "QUILLMOOR_E2E_REPORT": self.report,
                    "QUILLMOOR_E2E_STEPS": steps, "QT_SCALE_FACTOR": "1"})
        env.pop("QUILLMOOR_E2E_SCRIPT", None)
        if script:
            env["QUILLMOOR_E2E_SCRIPT"] = script
        self.log = os.path.join(folder, "program.log")
        with open(self.log, "wb") as log:
            self.process = subprocess.Popen([path], env=env, stdout=log, stderr=subprocess.STDOUT,
                                            start_new_session=True)

    def reported(self, kind):
        try:
            with open(self.report, encoding="utf-8") as report:
                return [line.rstrip("\n").split("|") for line in report if f"|{kind}" in line]
        except FileNotFoundError:
            return []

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


def walk(program_path, language, dump):
    pyatspi = import_pyatspi()
    faults = []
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
        reader = Reader(pyatspi, pid=None)

        # The start-up window of a first start, in the system's language.
        program = Program(program_path, display, os.path.join(folder, "first"), locale)
        started.append(program)
        wait_until("the start-up window shows", lambda: program.reported("startup-window"))
        start_window_walk(read_window(reader, x, program.process.pid), faults, dump)
        program.stop()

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
        main_window_walk(reader, faults, dump)
    finally:
        for program in started:
            program.stop()
        if launcher is not None:
            end_group(launcher)
        x_server.kill()
        shutil.rmtree(folder, ignore_errors=True)
    return faults


def main():
    if len(sys.argv) < 3 or sys.argv[2] not in LOCALES:
        fail("usage: screen_reader_walk.py <quillmoor-driven> <fr|de|en|es|pt> [dump]")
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
        sys.exit(subprocess.call(["dbus-run-session", "--", "/usr/bin/python3"] + sys.argv, env=env))
    try:
        faults = walk(sys.argv[1], sys.argv[2], len(sys.argv) > 3 and sys.argv[3] == "dump")
    except WalkFailed as error:
        fail(str(error))
    if faults:
        fail(f"{len(faults)} faults in {sys.argv[2]}:\n" + "\n".join(faults))
    print(f"screen reader walk in {sys.argv[2]}: 1 passed, 0 failed", flush=True)


if __name__ == "__main__":
    main()
