# SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test cases for a desktop program: it runs on a private desktop
(desktop.py), the test drives it with xdotool as a user does, and reads what
it shows through the accessibility bus: window titles, labels' texts, edit
boxes' texts, spinners' values, error boxes.

A test module subclasses ProgramTestCase, names the window title its program
opens, and ends with `main()`, which takes the program's path:

    calculator_test.py --program build/default/app/developpements [--screenshots DIR]
"""

import argparse
import atexit
import functools
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

import pyatspi  # connects to the bus on first use, not on import
from gi.repository import Atspi

from desktop import Desktop

# How long a program may take to show what an action gives, on a shared,
# loaded machine.
PATIENCE = 15


class Options:
    program = None  # the executable under test
    work = None  # logs of the desktop and of every run
    screenshots = None  # where screenshots go, or None


def main():
    """Runs the calling module's tests: --program PATH, --work DIR (logs; by
    default a new temporary directory), --screenshots DIR; other arguments
    go to unittest."""
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--program", required=True, type=Path)
    parser.add_argument("--work", type=Path)
    parser.add_argument("--screenshots", type=Path)
    options, rest = parser.parse_known_args()
    Options.program = options.program.resolve()
    Options.work = (options.work or Path(tempfile.mkdtemp(prefix="e2e."))).resolve()
    Options.screenshots = options.screenshots.resolve() if options.screenshots else None
    if not os.access(Options.program, os.X_OK):
        sys.exit(f"no program at {Options.program}")
    # Told to end, the run stops as on Ctrl+C, and the desktop goes with it.
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    unittest.main(module="__main__", argv=[sys.argv[0], *rest])


@functools.cache
def accessible_desktop():
    """The desktop with an accessibility bus that every test of this process
    shares: the accessibility client library binds to the first bus it
    meets and cannot be moved to another one."""
    desktop = Desktop(Options.work / "desktop", bus=True)
    atexit.register(desktop.stop)
    desktop.start()
    os.environ["DISPLAY"] = desktop.env["DISPLAY"]
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = desktop.env["DBUS_SESSION_BUS_ADDRESS"]
    os.environ.pop("AT_SPI_BUS_ADDRESS", None)
    return desktop


def _titled(name, title):
    return title.fullmatch(name) is not None if isinstance(title, re.Pattern) else name == title


class Running:
    """One run of the program: its process, its log, and its windows as the
    X server and the accessibility bus show them."""

    def __init__(self, case, desktop, process, log):
        self.case = case
        self.desktop = desktop
        self.process = process
        self.log = log
        self.window = None  # the main window on the bus, once open
        self.xid = None  # and its X id

    # --- the process -------------------------------------------------------

    def running(self):
        return self.process.poll() is None

    def output(self):
        return self.log.read_text(errors="replace") if self.log.exists() else ""

    def exit_status(self, seconds=PATIENCE):
        """The exit status once the process ends by itself; a test failure
        when it still runs after that many seconds."""
        try:
            return self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            self.case.fail(f"the program still runs {seconds} s later")

    def signal(self, signum):
        self.process.send_signal(signum)

    # --- X ------------------------------------------------------------------

    def x(self, *argv):
        """An X client on the program's display; its standard output."""
        done = subprocess.run(argv, env=self.desktop.env, capture_output=True, text=True, timeout=10)
        return done.stdout

    def x_windows(self):
        """The program's windows on screen, by X id."""
        return self.x("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)).split()

    def x_window(self, title):
        """The X id of the program's window with this title, once it shows."""

        def titled():
            for xid in self.x_windows():
                if _titled(self.x("xdotool", "getwindowname", xid).rstrip("\n"), title):
                    return xid
            return None

        return self.case.wait_for(titled, f'a window titled "{title}"')

    def window_states(self, xid):
        """The window manager's states of a window (MAXIMIZED_VERT...)."""
        line = self.x("xprop", "-id", xid, "-notype", "_NET_WM_STATE")
        return set(re.findall(r"_NET_WM_STATE_(\w+)", line))

    def outer_geometry(self, xid):
        """(left, top, width, height) of a window, frame and caption included:
        its client area as X places it, grown by the frame the window manager
        draws around it."""
        info = self.x("xwininfo", "-id", xid)

        def field(name):
            return int(re.search(rf"^\s*{name}:\s*(-?\d+)", info, re.M).group(1))

        extents = self.x("xprop", "-id", xid, "-notype", "_NET_FRAME_EXTENTS")
        numbers = [int(n) for n in re.findall(r"\d+", extents.partition("=")[2])]
        left, right, top, bottom = numbers if len(numbers) == 4 else (0, 0, 0, 0)
        return (
            field("Absolute upper-left X") - left,
            field("Absolute upper-left Y") - top,
            field("Width") + left + right,
            field("Height") + top + bottom,
        )

    def activate(self, xid):
        self.x("xdotool", "windowactivate", "--sync", xid)

    def keys(self, *keys):
        self.x("xdotool", "key", "--clearmodifiers", "--delay", "50", *keys)

    def type(self, text):
        self.x("xdotool", "type", "--clearmodifiers", "--delay", "50", text)

    def click(self, accessible):
        """A left click in the middle of a control."""
        x, y, width, height = self.extents(accessible)
        # No --sync: it waits for a motion that never comes when the pointer
        # is already there.
        self.x("xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1")

    def capture(self, xid, path):
        """A picture of a window with its frame, as the screen shows it."""
        path.parent.mkdir(parents=True, exist_ok=True)
        self.x("import", "-frame", "-window", xid, "-strip", str(path))
        return path

    # --- the accessibility bus ----------------------------------------------

    def application(self):
        """The program's node on the accessibility bus, or None before it
        has published itself."""
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            node = desktop.getChildAtIndex(index)
            try:
                if node is not None and node.get_process_id() == self.process.pid:
                    return node
            except Exception:  # an application that just ended
                continue
        return None

    def top_levels(self, role):
        """The program's top-level windows of a role ("frame", "alert")."""
        application = self.application()
        if application is None:
            return []
        return [node for node in application if node is not None and node.getRoleName() == role]

    def wait_window(self, title):
        """Waits for the program's main window, by its accessible name (a
        text, or a compiled pattern the whole name matches), and activates
        it."""
        self.window = self.case.wait_for(
            lambda: next((w for w in self.top_levels("frame") if _titled(w.name, title)), None),
            f'window "{title}" on the accessibility bus',
        )
        self.xid = self.x_window(title)
        self.activate(self.xid)

    @staticmethod
    def find(within, role, name):
        """The control of this role and accessible name inside a window."""
        found = pyatspi.findDescendant(within, lambda n: n.getRoleName() == role and n.name == name)
        if found is None:
            raise LookupError(f"no {role} named {name!r}")
        return found

    @staticmethod
    def text(accessible):
        return Atspi.Text.get_text(accessible, 0, -1)

    @staticmethod
    def value(accessible):
        return Atspi.Value.get_current_value(accessible)

    @staticmethod
    def extents(accessible):
        box = Atspi.Component.get_extents(accessible, Atspi.CoordType.SCREEN)
        return box.x, box.y, box.width, box.height

    def error_boxes(self):
        """The open error boxes, each as (title, message)."""
        boxes = []
        for alert in self.top_levels("alert"):
            labels = pyatspi.findAllDescendants(alert, lambda n: n.getRoleName() == "label")
            boxes.append((alert.name, " ".join(label.name for label in labels)))
        return boxes


class ProgramTestCase(unittest.TestCase):
    """A test that starts the program on the shared desktop. Subclasses set
    `title`, the accessible name of the program's main window, and
    `environment`, what every run gets on top of the desktop's."""

    title = None
    environment = {}

    def open(self, *arguments, **environment):
        """Starts the program and waits for its main window."""
        run = self.start(*arguments, **environment)
        run.wait_window(self.title)
        return run

    def start(self, *arguments, desktop=None, **environment):
        """Starts the program with these arguments and environment variables
        (by default on the shared desktop with the bus); it is ended when the
        test ends, if it still runs."""
        desktop = desktop or accessible_desktop()
        work = Options.work / self.id().rsplit(".", 2)[-2] / self._testMethodName
        self._runs = getattr(self, "_runs", 0) + 1
        if self._runs == 1:  # what an earlier run of this test left
            shutil.rmtree(work, ignore_errors=True)
        work.mkdir(parents=True, exist_ok=True)
        # Settings of this test's own: what one test leaves (a window widened
        # for a comparison, say) does not change what the next one sees.
        env = dict(
            desktop.env,
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            XDG_CONFIG_HOME=str(work / "config"),
            **self.environment,
        )
        env.update(environment)
        log = work / f"program-{self._runs}.log"
        with open(log, "wb") as out:
            process = subprocess.Popen(
                [str(Options.program), *arguments],
                cwd=work,
                env=env,
                stdin=subprocess.DEVNULL,
                stdout=out,
                stderr=subprocess.STDOUT,
            )
        run = Running(self, desktop, process, log)
        self.addCleanup(self._end, run)
        return run

    def _end(self, run):
        if run.running():
            run.signal(signal.SIGKILL)
            run.process.wait()

    def wait_for(self, probe, what, seconds=PATIENCE, seen=None):
        """The first true result of probe(), tried every 0.1 s; a test
        failure naming what was awaited, and what seen() says was there
        instead, if none comes in time."""
        deadline = time.monotonic() + seconds
        while True:
            problem = None
            try:
                result = probe()
            except AssertionError:
                raise
            except Exception as error:  # a node that went away mid-query
                result, problem = None, error
            if result:
                return result
            if time.monotonic() > deadline:
                try:
                    instead = seen() if seen else problem
                except Exception as error:
                    instead = error
                self.fail(f"no {what} within {seconds} s" + (f"; instead: {instead}" if instead else ""))
            time.sleep(0.1)

    def stays(self, probe, what, seconds=2):
        """Checks that probe() keeps true for that many seconds."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.assertTrue(probe(), what)
            time.sleep(0.1)
