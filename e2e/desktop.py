# SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for programs under test: an X server of its own (Xvfb on
a free display), the openbox window manager, and on request a session bus
with an accessibility bus, through which a test reads what the program shows.

    with Desktop(work_dir, bus=True) as desktop:
        subprocess.run(["prog"], env=desktop.env)

Every process it starts is the leader of a process group of its own; stopping
the desktop ends those groups, last started first, so nothing it started
outlives it.
"""

import os
import select
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

# Variables of the caller's session that would lead a program elsewhere than
# this desktop, or into another language than the one a test sets.
SESSION_VARIABLES = (
    "QT_QPA_PLATFORM",
    "WAYLAND_DISPLAY",
    "DBUS_SESSION_BUS_ADDRESS",
    "AT_SPI_BUS_ADDRESS",
    "SESSION_MANAGER",
    "XDG_CURRENT_DESKTOP",
    "XDG_SESSION_TYPE",
    "DESKTOP_SESSION",
    "LC_ALL",
    "LANGUAGE",
)

OPENBOX_DEFAULT_RC = Path("/etc/xdg/openbox/rc.xml")


class DesktopError(RuntimeError):
    pass


def openbox_rc_with_rules(rules):
    """The default openbox configuration, keys and all, with per-application
    rules (XML <application> elements) added."""
    text = OPENBOX_DEFAULT_RC.read_text()
    if "</applications>" not in text:
        raise DesktopError(f"{OPENBOX_DEFAULT_RC} has no <applications> section")
    return text.replace("</applications>", rules + "\n</applications>", 1)


def _wait(predicate, seconds, what):
    deadline = time.monotonic() + seconds
    while not predicate():
        if time.monotonic() > deadline:
            raise DesktopError(f"{what} within {seconds} s")
        time.sleep(0.05)


class Desktop:
    def __init__(self, work=None, *, screen="1600x1200x24", bus=False, openbox_rc=None):
        """work: a directory for the desktop's logs and home, kept afterwards
        (default: a temporary one, removed on stop). openbox_rc: the text of
        an openbox configuration instead of the default one."""
        self._own_work = work is None
        self.work = Path(work or tempfile.mkdtemp(prefix="desktop.")).resolve()
        self.screen = screen
        self.with_bus = bus
        self.openbox_rc = openbox_rc
        self.display = None
        self.env = None
        self._groups = []

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        self.work.mkdir(parents=True, exist_ok=True)
        home = self.work / "home"
        runtime = self.work / "runtime"
        for directory in (home, runtime):
            directory.mkdir(mode=0o700, exist_ok=True)
        self.display = self._start_x_server()
        env = {k: v for k, v in os.environ.items() if k not in SESSION_VARIABLES}
        env.update(
            DISPLAY=self.display,
            QT_QPA_PLATFORM="xcb",
            HOME=str(home),
            XDG_RUNTIME_DIR=str(runtime),
            XDG_CONFIG_HOME=str(home / ".config"),
            # Where the table program keeps unsaved setups: none from elsewhere.
            XDG_STATE_HOME=str(home / ".local" / "state"),
        )
        self.env = env
        self._start_window_manager()
        if self.with_bus:
            self._start_buses()

    def stop(self):
        while self._groups:
            process = self._groups.pop()
            _end_group(process)
        if self._own_work:
            shutil.rmtree(self.work, ignore_errors=True)

    def spawn(self, argv, log_name, env=None, **kwargs):
        """Starts argv on this desktop, its output into a log of the work
        directory, as a process group that stop() ends."""
        with open(self.work / log_name, "wb") as log:
            process = subprocess.Popen(
                argv,
                env=env or self.env,
                stdin=subprocess.DEVNULL,
                stdout=log,
                stderr=subprocess.STDOUT,
                start_new_session=True,
                **kwargs,
            )
        self._groups.append(process)
        return process

    def log(self, name):
        path = self.work / name
        return path.read_text(errors="replace") if path.exists() else ""

    def _start_x_server(self):
        read_end, write_end = os.pipe()
        try:
            server = self.spawn(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen, "-nolisten", "tcp"],
                "xvfb.log",
                env=os.environ.copy(),
                pass_fds=(write_end,),
            )
            os.close(write_end)
            write_end = None
            # Xvfb picks a free display and writes its number once it listens.
            number = b""
            deadline = time.monotonic() + 10
            while not number.endswith(b"\n"):
                ready, _, _ = select.select([read_end], [], [], max(0, deadline - time.monotonic()))
                chunk = os.read(read_end, 16) if ready else b""
                if not chunk:
                    raise DesktopError(f"Xvfb gave no display: {self.log('xvfb.log')}")
                number += chunk
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        if server.poll() is not None:
            raise DesktopError(f"Xvfb ended: {self.log('xvfb.log')}")
        return ":" + number.decode().strip()

    def _run(self, argv):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=10)

    def _start_window_manager(self):
        argv = ["openbox"]
        if self.openbox_rc is not None:
            rc = self.work / "openbox-rc.xml"
            rc.write_text(self.openbox_rc)
            argv += ["--config-file", str(rc)]
        openbox = self.spawn(argv, "openbox.log")

        def managing():
            if openbox.poll() is not None:
                raise DesktopError(f"openbox ended: {self.log('openbox.log')}")
            return "window id" in self._run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).stdout

        _wait(managing, 10, "openbox did not start")

    def _start_buses(self):
        # A session bus of the desktop's own, announced on its display.
        launched = self._run(["dbus-launch"])
        if launched.returncode != 0:
            raise DesktopError(f"dbus-launch failed: {launched.stderr}")
        values = dict(line.split("=", 1) for line in launched.stdout.splitlines() if "=" in line)
        pid = int(values["DBUS_SESSION_BUS_PID"])
        self._groups.append(_Adopted(pid))
        self.env["DBUS_SESSION_BUS_ADDRESS"] = values["DBUS_SESSION_BUS_ADDRESS"]
        # The accessibility bus, where programs publish their controls.
        self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi.log")

        def announced():
            reply = self._run(
                [
                    "dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.a11y.Bus.GetAddress",
                ]
            )
            return reply.returncode == 0 and "unix:" in reply.stdout

        _wait(announced, 10, "the accessibility bus did not start")


class _Adopted:
    """A daemon another program forked (the session bus), ended by its id."""

    def __init__(self, pid):
        self.pid = pid

    def poll(self):
        # Not a child of ours: once it ends, whoever adopted it reaps it.
        try:
            state = Path(f"/proc/{self.pid}/stat").read_text().rsplit(")", 1)[1].split()[0]
        except (FileNotFoundError, IndexError):
            return 0
        return 0 if state in ("Z", "X") else None

    def send_signal(self, signum):
        try:
            os.kill(self.pid, signum)
        except ProcessLookupError:
            pass

    def wait(self, timeout=None):
        _wait(lambda: self.poll() is not None, timeout or 5, f"process {self.pid} did not end")


def _end_group(process):
    """Ends the process and the group it leads: SIGTERM, then SIGKILL after 5 s."""
    for ending in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, ending)
        except (ProcessLookupError, PermissionError):
            process.send_signal(ending)
        try:
            process.wait(timeout=5)
            return
        except (subprocess.TimeoutExpired, DesktopError):
            pass
