#!/usr/bin/python3
"""Drives the real program as a screen reader user's tools do, over the AT-SPI bus.

Starts an X server, a D-Bus session and the AT-SPI bus of their own, runs the program with its
accessibility on, and through pyatspi (the interfaces Orca, on-screen keyboards and dictation
use): puts coefficients into fields through EditableText, presses the solve button through its
action with the focus on it and hears the result in the button's description-changed event,
presses the check button, reads the message box as a dialog named by its kind and closes it, and
finds the focus back in the panel's solve button; opens the window 解题过程 from its menu item and
reads the page of the steps, the spoken form of each line, line by line with caret moves, turns
the page with Ctrl+PageDown and hears it said, and closes the window with Escape, the focus back
where it was; after the warning before a quadratic's complex roots hears them only once, with the
focus back on the solve button. It reads fields back as Orca does (by
attribute runs, by word at every offset, in characters), hears Reset at the focus, finds the About
window's version and date at its focused button and a context menu opened by Shift+F10 on its
first item. Last it walks the program's tree for objects of unknown role or without a name, and
ends the program by its Exit menu item.

    solve_and_check.py PROGRAM

Exits 0 when everything held, 1 when something did not (the reason on stderr), and 77 (skipped)
when the machine lacks what the test needs: Xvfb, dbus-daemon, at-spi-bus-launcher or pyatspi.
Every process it starts is ended when it ends, also on a timeout.
"""

import importlib.util
import os
import random
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

SKIP = 77
STEP_TIMEOUT = 20  # seconds for any one thing to happen
# The X keycodes of the keys the test presses, on the X server's default keyboard.
SHIFT, CONTROL, ESCAPE, RETURN, F10, H = 50, 37, 9, 36, 76, 43
UP, DOWN, END, PAGE_DOWN = 111, 116, 115, 117
TOTAL_TIMEOUT = 100  # seconds for the whole test; ctest allows 120

BUS_LAUNCHER_PLACES = ["/usr/libexec/at-spi-bus-launcher",
                       "/usr/lib/at-spi2-core/at-spi-bus-launcher"]


class Failure(Exception):
    pass


def skip(reason):
    print("SKIPPED: " + reason, file=sys.stderr)
    sys.exit(SKIP)


class Processes:
    """The processes this test started, each in a process group of its own, ended in reverse."""

    def __init__(self):
        self.started = []

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, start_new_session=True, **kwargs)
        self.started.append(process)
        return process

    def end(self, process):
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
        self.started.remove(process)

    def end_all(self):
        for process in reversed(self.started):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        deadline = time.monotonic() + 5
        for process in reversed(self.started):
            try:
                process.wait(timeout=max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait()


def start_x_server(processes):
    """An Xvfb of its own on a free display, away from the low numbers that other servers take
    first; a display another server holds, or one whose socket does not answer, is passed over.
    The server is not reset when its last client leaves (the probe here, say), which would refuse
    the program's connection while it starts again."""
    first = random.randrange(300, 900)
    for number in range(first, first + 20):
        read_end, write_end = os.pipe()
        server = processes.start(["Xvfb", ":%d" % number, "-displayfd", str(write_end),
                                  "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                                  "-noreset"],
                                 pass_fds=[write_end],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as displays:
            ready = displays.readline().strip() == str(number)
        if ready and server.poll() is None and answers("/tmp/.X11-unix/X%d" % number):
            return ":%d" % number
        processes.end(server)
    raise Failure("no display for Xvfb")


def answers(socket_path):
    try:
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
            probe.settimeout(2)
            probe.connect(socket_path)
        return True
    except OSError:
        return False


def start_session_bus(processes):
    bus = processes.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    address = bus.stdout.readline().strip()
    if not address:
        raise Failure("dbus-daemon did not start")
    return address


def wait_for_bus_name(address, name):
    """Waits until `name` has an owner on the bus at `address`."""
    from gi.repository import Gio, GLib
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    try:
        def owned():
            reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "NameHasOwner",
                                  GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"),
                                  Gio.DBusCallFlags.NONE, 1000, None)
            return reply.unpack()[0]
        wait_for(name + " on the session bus", owned, lambda: None)
    finally:
        bus.close_sync(None)


def wait_for(what, check, pump):
    """Runs pump() until check() gives something true, and returns it."""
    deadline = time.monotonic() + STEP_TIMEOUT
    while time.monotonic() < deadline:
        pump()
        found = check()
        if found:
            return found
        time.sleep(0.05)
    raise Failure("timed out waiting for " + what)


def run():
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi

    context = GLib.MainContext.default()

    def pump():
        while context.iteration(False):
            pass

    heard = []
    focus_events = []
    carets = []

    def on_description(event):
        heard.append((event.source.name, event.any_data))

    def on_focus(event):
        if event.detail1:
            focus_events.append(event.source)

    pyatspi.Registry.registerEventListener(on_description,
                                           "object:property-change:accessible-description")
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

    def on_caret(event):
        carets.append((event.source.name, event.detail1))

    pyatspi.Registry.registerEventListener(on_caret, "object:text-caret-moved")

    def find_app():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Tamrix":
                return app
        return None

    def find(root, name, role=None):
        return pyatspi.findDescendant(
            root, lambda o: o.name == name and (role is None or o.getRole() == role))

    def text_of(obj):
        text = obj.queryText()
        return text.getText(0, text.characterCount)

    def focused(obj):
        return obj.getState().contains(pyatspi.STATE_FOCUSED)

    def press(button):
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" not in names:
            raise Failure("%s offers no Press action: %s" % (button.name, names))
        action.doAction(names.index("Press"))

    def chord(modifier, key):
        """Presses `key` with `modifier` held, by their X keycodes, and lets the program take it."""
        pyatspi.Registry.generateKeyboardEvent(modifier, None, pyatspi.KEY_PRESS)
        pyatspi.Registry.generateKeyboardEvent(key, None, pyatspi.KEY_PRESSRELEASE)
        pyatspi.Registry.generateKeyboardEvent(modifier, None, pyatspi.KEY_RELEASE)
        deadline = time.monotonic() + 0.3
        while time.monotonic() < deadline:
            pump()
            time.sleep(0.02)

    def expect(what, actual, wanted):
        if actual != wanted:
            raise Failure("%s: %r, expected %r" % (what, actual, wanted))
        print("ok: %s is %r" % (what, actual))

    app = wait_for("the program on the AT-SPI bus", find_app, pump)
    frame = wait_for("the main window", lambda: find(app, "TamrixV2.0", pyatspi.ROLE_FRAME), pump)
    a = find(frame, "一元一次方程 一次项系数 a")
    b = find(frame, "一元一次方程 常数项 b")
    result = find(frame, "一元一次方程 结果 X")
    solve = find(frame, "解一元一次方程 X=")
    check = find(frame, "验算一元一次方程")
    for name, control in [("a", a), ("b", b), ("X", result), ("solve", solve), ("check", check)]:
        if control is None:
            raise Failure("the linear panel's %s is not in the tree" % name)

    # Text put in as assistive input does: the whole contents set, and an insertion.
    a.queryEditableText().setTextContents("2")
    b.queryEditableText().insertText(0, "-4", 2)
    expect("the a field", text_of(a), "2")
    expect("the b field", text_of(b), "-4")

    # The solve pressed with the focus on it: the result comes as the button's description.
    solve.queryComponent().grabFocus()
    wait_for("the focus on the solve button", lambda: focused(solve), pump)
    press(solve)
    wait_for("the result at the solve button", lambda: (solve.name, "X = 2.") in heard, pump)
    expect("the solve button's description", solve.description, "X = 2.")
    expect("the result field", text_of(result), "2.")

    # Return in a coefficient field solves its panel, and the result is said where the focus is.
    b.queryComponent().grabFocus()
    wait_for("the focus on the b field", lambda: focused(b), pump)
    pyatspi.Registry.generateKeyboardEvent(RETURN, None, pyatspi.KEY_PRESSRELEASE)
    wait_for("the result said at the b field", lambda: (b.name, "X = 2.") in heard, pump)
    print("ok: Return in a coefficient field solves, and the result is said there")

    # A context menu opened by Shift+F10 starts on its first item, which has the focus. (Keys go
    # where the X server's input focus is; without a window manager, no message box has taken it
    # yet.)
    a.queryComponent().grabFocus()
    wait_for("the focus on the a field", lambda: focused(a), pump)
    chord(SHIFT, F10)
    item = wait_for("the focus on the context menu's first item",
                    lambda: next((o for o in focus_events
                                  if o.getRole() == pyatspi.ROLE_MENU_ITEM), None), pump)
    menu = item.parent
    expect("the context menu's name", menu.name, "上下文菜单")
    print("ok: the context menu starts on %r" % item.name)
    focus_events.clear()
    pyatspi.Registry.generateKeyboardEvent(ESCAPE, None, pyatspi.KEY_PRESSRELEASE)
    def menu_closed():
        try:
            return not menu.getState().contains(pyatspi.STATE_SHOWING)
        except GLib.Error:  # the menu is gone, as the program deletes it on closing
            return True

    wait_for("the context menu closed", menu_closed, pump)
    # The focus is told back in the field, where a screen reader then hears what happens.
    wait_for("the focus told back in the a field",
             lambda: any(o.name == a.name for o in focus_events), pump)
    print("ok: the focus is told back in the field")

    # The About window: its focused button says the version and the date.
    # Opened by its shortcut: the menu item's action would wait for the modal window to close.
    chord(CONTROL, H)
    about = wait_for("the About window",
                     lambda: pyatspi.findDescendant(
                         app, lambda o: o.getRole() == pyatspi.ROLE_DIALOG), pump)
    ok = pyatspi.findDescendant(about, lambda o: o.name == "关于窗口 确定")
    expect("the About window's OK button's description", ok.description,
           "版本 2.0.0，原创日期:2004年1月21日")
    press(ok)
    wait_for("the About window closed",
             lambda: pyatspi.findDescendant(
                 app, lambda o: o.getRole() == pyatspi.ROLE_DIALOG) is None, pump)

    # The check: its message box is a dialog named by its kind, with the verdict; after OK the
    # focus is in the panel.
    check.queryComponent().grabFocus()
    wait_for("the focus on the check button", lambda: focused(check), pump)
    press(check)
    box = wait_for("the check's message box",
                   lambda: pyatspi.findDescendant(
                       app, lambda o: o.getRole() == pyatspi.ROLE_DIALOG), pump)
    expect("the message box's name", box.name, "提示")
    verdict = pyatspi.findDescendant(box, lambda o: o.getRole() == pyatspi.ROLE_LABEL
                                     and o.name == "计算正确")
    if verdict is None:
        raise Failure("the message box does not say 计算正确")
    print("ok: the message box says 计算正确")
    ok = pyatspi.findDescendant(box, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    expect("the focused OK button's description", ok.description, "计算正确")
    press(ok)
    wait_for("the focus back on the solve button", lambda: focused(solve), pump)
    print("ok: the focus is back on the solve button")
    expect("the check button's sensitivity",
           check.getState().contains(pyatspi.STATE_SENSITIVE), False)

    # A field read back as Orca reads a line: the attribute runs from the caret's line start to its
    # end, each run's text, in characters (AT-SPI counts code points, Qt UTF-16 units). The word at
    # the very end of the text has an answer too.
    for typed in ["1E200", "-1 + 2 i", "😀1"]:
        a.queryEditableText().setTextContents(typed)
        text = a.queryText()
        line, start, end = text.getTextAtOffset(text.characterCount - 1,
                                                pyatspi.TEXT_BOUNDARY_LINE_START)
        heard_line = ""
        offset = start
        while offset < end:
            _, run_start, run_end = text.getAttributeRun(offset)
            run_end = max(run_end, offset + 1)
            heard_line += text.getText(max(run_start, offset), min(run_end, end))
            offset = run_end
        expect("the field read back by runs", heard_line, typed)
        expect("the field's character count", text.characterCount, len(typed))
        expect("the word at the end of the field",
               text.getTextAtOffset(text.characterCount, pyatspi.TEXT_BOUNDARY_WORD_START)[0],
               typed.split(" ")[-1])
    # Text is put in as the user could type it: not into a result field.
    result.queryEditableText().setTextContents("7")
    expect("the result field after an attempt to set its text", text_of(result), "2.")

    # Reset, with the focus in a field, is said there.
    b.queryComponent().grabFocus()
    wait_for("the focus on the b field", lambda: focused(b), pump)
    press(find(frame, "重置(N)", pyatspi.ROLE_MENU_ITEM))
    wait_for("Reset said at the focus", lambda: (b.name, "已重置") in heard, pump)
    print("ok: Reset is said at the focus")

    # Reset has cleared the pages of 解题过程: the linear panel solved again for them.
    a.queryEditableText().setTextContents("2")
    b.queryEditableText().setTextContents("-4")
    press(solve)
    wait_for("the result field solved again", lambda: text_of(result) == "2.", pump)

    # The worked steps from the menu: the window opens with the focus on the linear page, a
    # read-only document of several lines whose text is the spoken form of the steps.
    press(find(frame, "解题过程(S)", pyatspi.ROLE_MENU_ITEM))
    steps = wait_for("the window 解题过程",
                     lambda: find(app, "解题过程"), pump)
    page = wait_for("the linear page", lambda: find(steps, "解题过程：一元一次方程"), pump)
    wait_for("the focus on the linear page", lambda: focused(page), pump)
    print("ok: the focus is on the page 解题过程：一元一次方程")
    expect("the page's role", page.getRole(), pyatspi.ROLE_TEXT)
    expect("the page's several lines", page.getState().contains(pyatspi.STATE_MULTI_LINE), True)
    expect("the page's editability", page.getState().contains(pyatspi.STATE_EDITABLE), False)
    lines = text_of(page).split("\n")
    expect("the page's third line", lines[2], "系数化为1，得 X 等于 2 分之 4 等于 2")

    # Read line by line as Orca reads it: the line at the caret after each caret move.
    text = page.queryText()

    def line_at_caret():
        return text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0]

    expect("the line at the caret", line_at_caret(), lines[0] + "\n")
    for key, line in [(DOWN, 1), (DOWN, 2), (UP, 1)]:
        line_start = sum(len(l) + 1 for l in lines[:line])
        carets.clear()
        pyatspi.Registry.generateKeyboardEvent(key, None, pyatspi.KEY_PRESSRELEASE)
        wait_for("the caret told at line %d" % line,
                 lambda: (page.name, line_start) in carets, pump)
        expect("the line read at the caret", line_at_caret(), lines[line] + "\n")
    chord(CONTROL, END)
    wait_for("the caret at the last line", lambda: line_at_caret() == lines[-1], pump)
    print("ok: the page is read line by line with the caret")

    # The copy buttons say what they copied, the linear page's steps.
    for name, said in [("复制", "已复制解题过程"), ("复制为 LaTeX", "已复制 LaTeX")]:
        press(wait_for("the button " + name, lambda: find(steps, name, pyatspi.ROLE_PUSH_BUTTON),
                       pump))
        wait_for("%s said" % said, lambda: any(h[1] == said for h in heard), pump)
    print("ok: the copy buttons say what they copied")

    # Ctrl+PageDown turns to the next page: the focus goes there, with the caret on its first line,
    # which a screen reader says with the page's name; nothing else is said, lest it be heard twice.
    heard.clear()
    chord(CONTROL, PAGE_DOWN)
    quadratic = wait_for("the quadratic page", lambda: find(steps, "解题过程：一元二次方程"), pump)
    wait_for("the focus on the quadratic page", lambda: focused(quadratic), pump)
    quadratic_text = quadratic.queryText()
    expect("the line at the new page's caret",
           quadratic_text.getTextAtOffset(quadratic_text.caretOffset,
                                          pyatspi.TEXT_BOUNDARY_LINE_START)[0],
           "按下本题的求解按钮后，这里显示解题过程。")
    settle = time.monotonic() + 0.3
    while time.monotonic() < settle:
        pump()
        time.sleep(0.02)
    expect("what else is said of the new page", [h for h in heard if h[0] == quadratic.name], [])
    print("ok: Ctrl+PageDown turns the page, read once at the focus")

    # Escape closes the window, and the focus is back in the field that had it.
    focus_events.clear()
    pyatspi.Registry.generateKeyboardEvent(ESCAPE, None, pyatspi.KEY_PRESSRELEASE)
    wait_for("the window 解题过程 closed",
             lambda: not steps.getState().contains(pyatspi.STATE_SHOWING), pump)
    wait_for("the focus back in the b field", lambda: focused(b), pump)
    print("ok: Escape closes the window and the focus is back in the field")

    # After the warning before complex roots the focus comes back to the solve button, which says
    # the roots in its description; they are not told once more.
    quadratic_solve = find(frame, "解一元二次方程 X1= X2=")
    for name, typed in [("二次项系数 a", "1"), ("一次项系数 b", "2"), ("常数项 c", "5")]:
        find(frame, "一元二次方程 " + name).queryEditableText().setTextContents(typed)
    quadratic_solve.queryComponent().grabFocus()
    wait_for("the focus on the quadratic solve button", lambda: focused(quadratic_solve), pump)
    heard.clear()
    press(quadratic_solve)
    box = wait_for("the warning box",
                   lambda: pyatspi.findDescendant(
                       app, lambda o: o.getRole() == pyatspi.ROLE_DIALOG), pump)
    press(pyatspi.findDescendant(box, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON))
    wait_for("the focus back on the quadratic solve button",
             lambda: focused(quadratic_solve), pump)
    roots = "X1 = -1 + 2 i，X2 = -1 - 2 i"
    wait_for("the roots in the button's description",
             lambda: quadratic_solve.description == roots, pump)
    chord(CONTROL, CONTROL)
    told = [said for source, said in heard if source == quadratic_solve.name and said == roots]
    expect("the roots told beside the focus", told, [])

    # Nothing in the trees of the main window and 解题过程 is of unknown role, and nothing but
    # containers and separators lacks a name.
    faults = []

    def walk(obj, path):
        role = obj.getRole()
        here = path + "/" + (obj.name or obj.getRoleName())
        if role == pyatspi.ROLE_UNKNOWN:
            faults.append(here + " has an unknown role")
        if not obj.name and role not in (pyatspi.ROLE_FILLER, pyatspi.ROLE_SEPARATOR):
            faults.append(here + " has no name")
        for child in obj:
            walk(child, here)

    walk(frame, "")
    walk(steps, "")
    if faults:
        raise Failure("; ".join(faults))
    print("ok: every object has a known role and, unless it only groups others, a name")

    press(find(frame, "退出(X)", pyatspi.ROLE_MENU_ITEM))


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = sys.argv[1]
    bus_launcher = next((p for p in BUS_LAUNCHER_PLACES if os.access(p, os.X_OK)), None)
    for tool in ["Xvfb", "dbus-daemon"]:
        if shutil.which(tool) is None:
            skip(tool + " is not installed")
    if bus_launcher is None:
        skip("at-spi-bus-launcher (at-spi2-core) is not installed")
    # Only whether it is there: imported, it would look for the AT-SPI bus before there is one.
    if importlib.util.find_spec("pyatspi") is None:
        skip("pyatspi (python3-pyatspi) is not installed for " + sys.executable)

    processes = Processes()

    def on_timeout(signum, frame):
        raise Failure("the whole test took longer than %d seconds" % TOTAL_TIMEOUT)

    signal.signal(signal.SIGALRM, on_timeout)
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(1))
    signal.alarm(TOTAL_TIMEOUT)
    runtime_dir = tempfile.mkdtemp(prefix="tamrix-atspi-")
    try:
        os.environ["DISPLAY"] = start_x_server(processes)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(processes)
        os.environ["XDG_RUNTIME_DIR"] = runtime_dir
        processes.start([bus_launcher, "--launch-immediately"],
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Both the program and this test then find the one AT-SPI bus it started.
        wait_for_bus_name(os.environ["DBUS_SESSION_BUS_ADDRESS"], "org.a11y.Bus")
        program_env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        program_output = open(os.path.join(runtime_dir, "program.txt"), "w")
        program_process = processes.start([program], env=program_env, stdout=program_output,
                                          stderr=subprocess.STDOUT)
        run()
        code = program_process.wait(timeout=STEP_TIMEOUT)
        if code != 0:
            raise Failure("the program ended with %d" % code)
        print("ok: the program ended by Exit")
        return 0
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        output = os.path.join(runtime_dir, "program.txt")
        if os.path.exists(output):
            with open(output) as lines:
                print("--- what the program wrote\n" + lines.read(), file=sys.stderr)
        return 1
    finally:
        signal.alarm(0)
        processes.end_all()
        shutil.rmtree(runtime_dir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
