#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The calculator as a user meets it: on a desktop of its own under a window
manager, driven with the keyboard and the mouse, judged by the texts it
shows on the accessibility bus.

    e2e/calculator_test.py --program build/default/app/developpements [-k NAME]
"""

import signal

from desktop import Desktop, openbox_rc_with_rules
from program import Options, ProgramTestCase, main

TITLE = "Développements cyclistes"
# The executable's name, first character as it stands.
ERROR_TITLE = "developpements"
CONVERSION_ERROR = "Conversion de type variant incorrecte."
START_RESULTS = ("10.40 m", "37.42 km/h")
CHAINRING_39_RESULTS = ("7.80 m", "28.07 km/h")


class CalculatorCase(ProgramTestCase):
    title = TITLE
    # A French user's locale: the spinners group digits with its separator.
    environment = {"LANG": "fr_FR.UTF-8"}

    def open(self, **environment):
        """Starts the program and waits for its window and first results."""
        run = super().open(**environment)
        self.assert_results(run, START_RESULTS, "start-up")
        return run

    def results(self, run):
        """The development and the speed as the window shows them."""
        return tuple(run.text(run.find(run.window, "label", name)) for name in ("Développement", "Vitesse"))

    def assert_results(self, run, expected, after):
        self.wait_for(
            lambda: self.results(run) == expected, f"results {expected} after {after}", seen=lambda: self.results(run)
        )

    def box(self, run, name):
        return run.find(run.window, "text", name)

    def replace_text(self, run, box, text):
        """Puts text into an edit box as a user does: a click into it, select
        all, type."""
        run.click(self.box(run, box))
        run.keys("ctrl+a")
        run.type(text)


class CalculatorTest(CalculatorCase):
    def test_window_opens_as_designed_with_its_first_results(self):
        run = self.open()
        # Placed and sized as designed, frame and caption included, however
        # large the screen.
        self.wait_for(
            lambda: run.outer_geometry(run.xid) == (65, 121, 661, 409),
            "window at 65,121 661x409",
            seen=lambda: run.outer_geometry(run.xid),
        )
        self.stays(lambda: run.outer_geometry(run.xid) == (65, 121, 661, 409), "the window moved or resized")
        self.assertEqual(self.results(run), START_RESULTS)
        self.assertEqual(run.error_boxes(), [])

    def test_typed_chainring_changes_both_results_and_typing_it_back_restores_them(self):
        run = self.open()
        self.replace_text(run, "Plateau", "39")
        run.keys("Tab")
        self.assert_results(run, CHAINRING_39_RESULTS, "39 in the chainring box")
        self.replace_text(run, "Plateau", "52")
        run.keys("Tab")
        self.assert_results(run, START_RESULTS, "52 typed back")

    def test_wheel_preset_sets_the_circumference_and_both_results(self):
        run = self.open()
        wheels = run.find(run.window, "panel", "Roue")
        circumference = run.find(run.window, "spin button", "Circonférence (mm)")
        run.click(run.find(wheels, "radio button", "VTT 26''"))
        # 663 mm across: 2 082 mm around, the fraction dropped.
        self.assert_results(run, ("9.84 m", "35.43 km/h"), "the preset VTT 26''")
        self.assertEqual(run.value(circumference), 2082)
        run.click(run.find(wheels, "radio button", "Route standard"))
        self.assert_results(run, START_RESULTS, "the preset Route standard")
        self.assertEqual(run.value(circumference), 2199)

    def close_the_one_error_box(self, run, after):
        """Waits for the one error box that an action must open, checks its
        title and message, closes it with Return, and checks that no other
        one opens: the window, activated again when the box closes, must not
        enter or leave the faulty box again."""
        boxes = self.wait_for(run.error_boxes, f"error box after {after}")
        self.stays(lambda: len(run.error_boxes()) == 1, f"more than one error box after {after}", seconds=1)
        self.assertEqual(boxes, [(ERROR_TITLE, CONVERSION_ERROR)])
        box = self.wait_for(lambda: next((x for x in run.x_windows() if x != run.xid), None), "error box on screen")
        run.activate(box)
        run.keys("Return")
        self.wait_for(lambda: not run.error_boxes(), f"closed error box after {after}")
        self.stays(lambda: not run.error_boxes(), f"another error box opens after {after}")
        self.assertTrue(run.running(), f"the program ended after {after}")

    def test_text_that_is_no_number_gives_one_error_box_and_leaves_the_results(self):
        run = self.open()
        self.replace_text(run, "Plateau", "abc")
        run.keys("Tab")
        self.close_the_one_error_box(run, "«abc» then Tab")
        self.assertEqual(self.results(run), START_RESULTS)
        self.assertEqual(run.text(self.box(run, "Plateau")), "abc")

    def test_entering_the_faulty_box_again_shows_the_error_again(self):
        run = self.open()
        self.replace_text(run, "Plateau", "abc")
        run.keys("Tab")
        self.close_the_one_error_box(run, "«abc» then Tab")
        run.click(self.box(run, "Plateau"))
        self.close_the_one_error_box(run, "a click back into the box holding «abc»")
        run.keys("ctrl+a")
        run.type("39")
        run.keys("Tab")
        self.assert_results(run, CHAINRING_39_RESULTS, "39 typed over «abc»")
        self.assertEqual(run.error_boxes(), [])

    def test_alt_f4_ends_the_program_with_status_0_even_over_a_faulty_box(self):
        run = self.open()
        # Closing runs no handler: a box left holding «abc» does not hold
        # the program back.
        self.replace_text(run, "Plateau", "abc")
        run.activate(run.xid)
        run.keys("alt+F4")
        self.assertEqual(run.exit_status(), 0, run.output())

    def test_a_signal_to_end_the_session_ends_the_program_with_status_0(self):
        for signum in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            with self.subTest(signal=signum.name):
                run = self.open()
                run.signal(signum)
                self.assertEqual(run.exit_status(), 0, run.output())

    def test_screenshots_at_the_design_density_and_twice_it(self):
        # The software centre's metadata links to screenshot.png.
        names = {1: ("screenshot-1x.png", "screenshot.png"), 2: ("screenshot-2x.png",)}
        for density, (name, *copies) in names.items():
            with self.subTest(density=density):
                run = self.open(QT_SCALE_FACTOR=str(density))
                # Geometry, fonts and results are the same at any density.
                self.assertEqual(self.results(run), START_RESULTS)
                picture = self.settled_capture(run, name)
                # The whole window, frame included.
                self.assertEqual(self.size(run, picture), run.outer_geometry(run.xid)[2:])
                if Options.screenshots:
                    Options.screenshots.mkdir(parents=True, exist_ok=True)
                    for copy in (name, *copies):
                        (Options.screenshots / copy).write_bytes(picture.read_bytes())

    def settled_capture(self, run, name):
        """A picture of the window once two captures in a row agree: placed
        by the window manager, and painted."""
        work = run.log.parent
        previous = None

        def settled():
            nonlocal previous
            picture = run.capture(run.xid, work / name).read_bytes()
            same, previous = picture == previous, picture
            return same

        self.wait_for(settled, "still window to capture")
        return work / name

    def size(self, run, picture):
        width, height = run.x("identify", "-format", "%w %h", str(picture)).split()
        return int(width), int(height)


class MaximisedStartTest(CalculatorCase):
    """The window manager told to start the window maximised: the window
    comes up so and stays so."""

    @classmethod
    def setUpClass(cls):
        rule = '<application class="developpements"><maximized>yes</maximized></application>'
        cls.desktop = Desktop(Options.work / "maximised-desktop", openbox_rc=openbox_rc_with_rules(rule))
        cls.addClassCleanup(cls.desktop.stop)
        cls.desktop.start()

    def test_window_stays_maximised(self):
        run = self.start(desktop=self.desktop)
        xid = run.x_window(TITLE)
        screen = tuple(int(n) for n in self.desktop.screen.split("x")[:2])

        def maximised():
            states = run.window_states(xid)
            return {"MAXIMIZED_VERT", "MAXIMIZED_HORZ"} <= states and run.outer_geometry(xid)[2:] == screen

        self.wait_for(
            maximised, "maximised window", seen=lambda: (run.outer_geometry(xid), sorted(run.window_states(xid)))
        )
        self.stays(maximised, "the window left its maximised state")


if __name__ == "__main__":
    main()
