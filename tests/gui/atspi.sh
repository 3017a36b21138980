#!/usr/bin/env bash
# What a screen reader hears: the real program on a private Xvfb display with a
# session bus of its own, read through AT-SPI. The four fields are named by
# their captions (and labelled by them), each result says what it is with its
# value, the value it says follows a new calculation (the reader hears the
# results that changed, and no others; grey ones say they are out of date),
# the drawing has a name and a description, and the help text is a document in
# a dialog that Esc closes; the job list is a frame named by its title.
# Needs dbus-run-session, at-spi2-core and the AT-SPI introspection data for
# Python (gir1.2-atspi-2.0, python3-gi).
# Usage: atspi.sh BUILD_DIR
. "$(dirname "$0")/../support/preamble.sh"
export VANTREL_MAIN_CAPTION
. "$support/display.sh"
at_exit stop_display
fail() { echo "atspi: $*" >&2; [ -f "$work/app.log" ] && cat "$work/app.log" >&2; exit 1; }

command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing"
# Debian's Python: the AT-SPI bindings come as Debian packages for it alone.
py=/usr/bin/python3
"$py" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  fail "no AT-SPI for Python (gir1.2-atspi-2.0, python3-gi)"
start_display "$work" wm || fail "Xvfb did not start"

# The reader starts the program itself inside the bus session, so that the
# program, the accessibility bus and the reader share one bus; the session and
# everything in it end with the reader.
export VANTREL_EXE="$exe" VANTREL_APP_LOG="$work/app.log"
# The buses' chatter and the reader's complaint go to bus.log, shown on failure.
if ! timeout 90 dbus-run-session -- "$py" - 2>"$work/bus.log" <<'EOF'; then
import os, signal, subprocess, sys, time
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib

caption = os.environ["VANTREL_MAIN_CAPTION"]
Atspi.set_timeout(2000, 10000)  # no single call waits long on a stuck peer

def fail(message):
    print("atspi: " + message, file=sys.stderr)
    sys.exit(1)

def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.get_child_count()):
        yield from walk(node.get_child_at_index(i), depth + 1)

def poll(what, seconds, probe):
    deadline = time.monotonic() + seconds
    while True:
        while GLib.MainContext.default().iteration(False):
            pass  # events reach their listeners here
        try:
            found = probe()
        except gi.repository.GLib.Error:
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            fail(what)
        time.sleep(0.1)

env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
log = open(os.environ["VANTREL_APP_LOG"], "w")
app = subprocess.Popen([os.environ["VANTREL_EXE"]], env=env, stdout=log, stderr=log)
try:
    def application():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(i)
            if child is not None and child.get_process_id() == app.pid:
                return child
    program = poll("the program never showed itself on the accessibility bus", 20, application)

    def main_window():
        for i in range(program.get_child_count()):
            window = program.get_child_at_index(i)
            if window is not None and window.get_name() == caption:
                return window
    window = poll("no window named " + repr(caption), 10, main_window)

    def by_name(name):
        return next((n for n in walk(window) if n.get_name() == name), None)

    # The results are filled once the window is first activated.
    poll("no result named 'Leg 1, angle B: 11.31' (names: %r)"
         % sorted({n.get_name() for n in walk(window) if n.get_name()}),
         10, lambda: by_name("Leg 1, angle B: 11.31"))

    fields = [n for n in walk(window) if n.get_role() in (Atspi.Role.ENTRY, Atspi.Role.TEXT)
              and n.get_state_set().contains(Atspi.StateType.EDITABLE)]
    named = sorted(f.get_name() for f in fields)
    captions = sorted(["Angle A (degrees)", "Height b", "Leg 1: Depth a", "Leg 2: Depth a"])
    if named != captions:
        fail("fields named %r, not %r" % (named, captions))
    for field in fields:
        labels = [relation.get_target(i).get_name()
                  for relation in field.get_relation_set()
                  if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY
                  for i in range(relation.get_n_targets())]
        if field.get_name() not in labels:
            fail("field %r is labelled by %r" % (field.get_name(), labels))

    drawing = by_name("Explanatory drawing")
    if drawing is None:
        fail("no drawing named 'Explanatory drawing'")
    if "seen from above" not in drawing.get_description():
        fail("the drawing's description: %r" % drawing.get_description())

    # The result boxes whose names change, as the reader hears them.
    renamed = []
    def on_rename(event):
        if event.source is not None and event.source.get_role() == Atspi.Role.LABEL:
            renamed.append(event.source)
    listener = Atspi.EventListener.new(on_rename)
    listener.register("object:property-change:accessible-name")

    # A new angle A, confirmed with Enter: the reader hears the new length.
    wid = subprocess.run(["xdotool", "search", "--name", "^%s$" % caption],
                         capture_output=True, text=True, timeout=10).stdout.split()
    if not wid:
        fail("no X window for the main window")
    subprocess.run(["xdotool", "windowfocus", "--sync", wid[0]], check=True, timeout=10)
    subprocess.run(["xdotool", "type", "--delay", "20", "45"], check=True, timeout=10)
    # Out of date until recalculated, and said so.
    stale = poll("the grey results do not say they are out of date", 10,
                 lambda: [n for n in walk(window)
                          if (n.get_name() or "").startswith("Leg 1, angle B:")
                          and (n.get_description() or "").startswith("Out of date")])
    del renamed[:]
    subprocess.run(["xdotool", "key", "Return"], check=True, timeout=10)
    poll("no result named 'Connection length c: 393.12' after A = 45", 10,
         lambda: by_name("Connection length c: 393.12"))
    # Angle C, the connection's length and its angle changed; B and d did not:
    # the reader hears the four new values and nothing of the others.
    changed = ["Leg 1, angle C: 22.90", "Leg 2, angle C: 22.90",
               "Connection length c: 393.12", "True connection angle: 159.12"]
    poll("the changed results were not all heard", 10,
         lambda: set(changed) <= {n.get_name() for n in renamed})
    poll("a result never read as current", 10,
         lambda: stale[0].get_description() == "")
    heard = sorted(set(n.get_name() for n in renamed))
    if heard != sorted(changed):
        fail("the reader heard %r, not %r" % (heard, sorted(changed)))

    # F1: the help text is a document to read.
    subprocess.run(["xdotool", "key", "F1"], check=True, timeout=10)
    documents = (Atspi.Role.DOCUMENT_FRAME, Atspi.Role.DOCUMENT_TEXT)
    def help_document():
        for i in range(program.get_child_count()):
            other = program.get_child_at_index(i)
            if other is not None and " Help - " in (other.get_name() or ""):
                return next((n for n in walk(other) if n.get_role() in documents), None)
    document = poll("the help window holds no document (roles: %r)"
                    % sorted({n.get_role_name() for i in range(program.get_child_count())
                              for n in walk(program.get_child_at_index(i))}),
                    10, help_document)
    if document.get_text_iface() is None or document.get_character_count() < 20:
        fail("the help document has no text to read")
    # The help window is a dialog, and Esc closes it.
    def help_window():
        for i in range(program.get_child_count()):
            other = program.get_child_at_index(i)
            if other is not None and " Help - " in (other.get_name() or "") and \
                    other.get_state_set().contains(Atspi.StateType.SHOWING):
                return other
    window = poll("no help window shown", 10, help_window)
    if window.get_role() != Atspi.Role.DIALOG:
        fail("the help window is a %s to the reader, not a dialog" % window.get_role_name())
    subprocess.run(["xdotool", "key", "Escape"], check=True, timeout=10)
    poll("Esc left the help window open", 10, lambda: help_window() is None)
    # File > Job list..: a frame of its own, named by its title.
    subprocess.run(["xdotool", "windowfocus", "--sync", wid[0]], check=True, timeout=10)
    subprocess.run(["xdotool", "key", "alt+f"], check=True, timeout=10)
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "j"], check=True, timeout=10)
    def job_list():
        for i in range(program.get_child_count()):
            other = program.get_child_at_index(i)
            if other is not None and (other.get_name() or "").endswith(" - Job list") and \
                    other.get_state_set().contains(Atspi.StateType.SHOWING):
                return other
    jobs = poll("no job list shown (windows: %r)"
                % [program.get_child_at_index(i).get_name() for i in range(program.get_child_count())],
                10, job_list)
    if jobs.get_role() != Atspi.Role.FRAME or jobs.get_name() != "Untitled job - Job list":
        fail("the job list is a %s named %r to the reader, not a frame named by its title"
             % (jobs.get_role_name(), jobs.get_name()))
    print("atspi: fields named and labelled by their captions, results with their values, "
          "the changed ones heard, grey ones out of date, the drawing named and described, "
          "the help a document in a dialog that Esc closes, the job list a frame named by its title")
finally:
    app.send_signal(signal.SIGTERM)
    try:
        app.wait(timeout=10)
    except subprocess.TimeoutExpired:
        app.kill()
        app.wait()
EOF
  cat "$work/bus.log" >&2
  fail "the reader failed"
fi
