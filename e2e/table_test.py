#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The table program as a user meets it: a setup file opened from the command
line, the tyre changed with the keyboard, the table read on the
accessibility bus, the setup saved with Ctrl+S and the program left with
Ctrl+Q; and a hub setup compared, through Fichier › Comparer avec…, with a
road double. What it shows is judged against its own --csv and --compare on
the same setups.

    e2e/table_test.py --program build/default/table/app/developpements-table [-k NAME]
"""

import csv
import io
import json
import re
import shutil
import subprocess

import pyatspi
from gi.repository import Atspi

from program import Options, ProgramTestCase, main

TITLE = "Table des développements"
SETUP = {
    "format": "developpements-table",
    "version": 1,
    "name": "Route",
    "chainrings": [50, 34],
    "cassette": [11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28],
    "wheel": {"tyre": "25-622"},
    "crankLength": 172.5,
    "cadence": 90,
    "cadenceBand": [80, 100],
}
NEW_TYRE = "28-622"
# The gear read on screen: the big chainring on the smallest cog.
CHAINRING, COG = 50, 11
# A town bike's eight-speed hub, its ratios typed, compared with the road double.
HUB_SETUP = {
    "format": "developpements-table",
    "version": 2,
    "name": "Ville",
    "chainrings": [38],
    "cassette": [19],
    "wheel": {"tyre": "37-622"},
    "crankLength": 170,
    "cadence": 70,
    "cadenceBand": [60, 90],
    "hub": {"ratios": ["0.527", "0.644", "0.748", "0.851", "1", "1.223", "1.419", "1.615"]},
}


class TableTest(ProgramTestCase):
    title = "route.developpements.json — " + TITLE
    environment = {"LANG": "fr_FR.UTF-8"}

    def setUp(self):
        self.folder = Options.work / "setups" / self._testMethodName
        shutil.rmtree(self.folder, ignore_errors=True)
        self.folder.mkdir(parents=True)

    def write_setup(self, name, setup):
        path = self.folder / name
        path.write_text(json.dumps(setup), encoding="utf-8")
        return path

    def csv_of(self, path, *more, option="--csv"):
        """The program's own table of a setup file (or comparison of two), one row per gear."""
        done = subprocess.run(
            [str(Options.program), option, str(path), *map(str, more)],
            capture_output=True,
            text=True,
            timeout=30,
        )
        self.assertEqual(done.returncode, 0, f"{option} {path.name}: {done.stderr}")
        return list(csv.DictReader(io.StringIO(done.stdout)))

    @staticmethod
    def development(rows):
        return next(r["development_m"] for r in rows if (int(r["chainring"]), int(r["cog"])) == (CHAINRING, COG))

    def gear_text(self, run):
        """What the bus says of the cell of the gear read on screen."""
        table = run.find(run.window, "table", TITLE)
        cell = Atspi.Table.get_accessible_at(
            table, SETUP["cassette"].index(COG), SETUP["chainrings"].index(CHAINRING)
        )
        return cell.name

    def test_a_new_tyre_changes_the_table_and_is_saved(self):
        setup = self.write_setup("route.developpements.json", SETUP)
        before = self.csv_of(setup)
        expected = self.csv_of(self.write_setup("expected.developpements.json", dict(SETUP, wheel={"tyre": NEW_TYRE})))
        self.assertNotEqual(self.development(before), self.development(expected), "the tyres must tell apart")

        run = self.open(str(setup))

        def shows(rows):
            # The CSV keeps its "." whatever the language; the French window writes a comma.
            return f"Développement : {self.development(rows).replace('.', ',')} m" in self.gear_text(run)

        self.wait_for(lambda: shows(before), "the opened setup's development", seen=lambda: self.gear_text(run))
        if Options.screenshots:
            run.capture(run.xid, Options.screenshots / "table-screenshot.png")

        run.click(run.find(run.window, "text", "Pneu, marquage"))
        run.keys("ctrl+a")
        run.type(NEW_TYRE)
        run.keys("Return")
        self.wait_for(lambda: shows(expected), "the development on the new tyre", seen=lambda: self.gear_text(run))
        run.x_window(f"route.developpements.json* — {TITLE}")

        run.keys("ctrl+s")
        run.x_window(self.title)
        self.assertEqual(run.error_boxes(), [])
        self.assertEqual(json.loads(setup.read_text(encoding="utf-8"))["wheel"], {"tyre": NEW_TYRE})
        self.assertEqual(self.csv_of(setup), expected)

        run.keys("ctrl+q")
        self.assertEqual(run.exit_status(), 0, run.output())

    def test_a_hub_setup_compared_with_a_road_double(self):
        hub = self.write_setup("ville.developpements.json", HUB_SETUP)
        road = self.write_setup("route.developpements.json", SETUP)
        gears = self.csv_of(hub)
        compared = self.csv_of(hub, road, option="--compare")
        self.assertEqual(len(gears), len(HUB_SETUP["hub"]["ratios"]))
        self.assertEqual(len(compared), len(gears))

        def comma(figure):
            return figure.replace(".", ",")

        title = f"ville.developpements.json — {TITLE}"
        run = self.start(str(hub))
        run.wait_window(title)
        table = run.find(run.window, "table", TITLE)

        # The hub's second gear, its row named by cog and hub gear.
        second = next(r for r in gears if r["hub_gear"] == "2")
        self.wait_for(
            lambda: f"Développement : {comma(second['development_m'])} m" in Atspi.Table.get_accessible_at(table, 1, 0).name,
            "the hub's second gear",
            seen=lambda: Atspi.Table.get_accessible_at(table, 1, 0).name,
        )
        self.assertEqual(Atspi.Table.get_row_description(table, 1), "Pignon 19, vitesse 2 du moyeu")

        # Fichier › Comparer avec…, and the file named in the dialog.
        run.keys("alt+f")
        run.keys("c")
        run.x_window(re.compile(r"Comparer avec une configuration( — .*)?"))
        run.type(str(road))
        run.keys("Return")
        comparison = self.wait_for(
            lambda: pyatspi.findDescendant(run.window, lambda n: n.getRoleName() == "table" and n.name == "Comparaison"),
            "the comparison's table",
        )
        self.wait_for(lambda: Atspi.Table.get_n_rows(comparison) == len(compared), "a row per gear of the hub")
        for row, expected in enumerate(compared):
            text = Atspi.Table.get_accessible_at(comparison, row, 0).name
            self.assertIn(
                f"plateau {expected['nearest_chainring']}, pignon {expected['nearest_cog']} : "
                f"{comma(expected['nearest_development_m'])} m, écart de {comma(expected['difference_pct'])} %",
                text,
            )

        # The summary, read as the label shows it: the lowest gears of both.
        summary = pyatspi.findDescendant(
            run.window, lambda n: n.getRoleName() == "label" and n.name.startswith("Plus petit braquet")
        )
        self.assertIsNotNone(summary, "no summary on the bus")
        lowest = min(gears, key=lambda r: float(r["development_m"]))
        road_lowest = min(self.csv_of(road), key=lambda r: float(r["development_m"]))
        self.assertIn(
            f"Plus petit braquet : {comma(lowest['development_m'])} m (38 × 19, vitesse 1) "
            f"contre {comma(road_lowest['development_m'])} m",
            summary.name,
        )
        if Options.screenshots:
            # Wider for the comparison: the whole window in the picture.
            run.x("xdotool", "windowmove", "--sync", run.xid, "0", "40")
            run.capture(run.xid, Options.screenshots / "table-comparison.png")

        # Only looked at: the document is unchanged, and leaves without a question.
        self.assertEqual(run.error_boxes(), [])
        run.x_window(title)
        run.keys("ctrl+q")
        self.assertEqual(run.exit_status(), 0, run.output())


if __name__ == "__main__":
    main()
