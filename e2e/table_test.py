#!/usr/bin/python3
"""The table program as a user meets it: a setup file opened from the command
line, the tyre changed with the keyboard, the table read on the
accessibility bus, the setup saved with Ctrl+S and the program left with
Ctrl+Q. What it shows is judged against its own --csv on the same setup.

    e2e/table_test.py --program build/default/table/app/developpements-table [-k NAME]
"""

import csv
import io
import json
import shutil
import subprocess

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

    def csv_of(self, path):
        """The program's own table of a setup file, one row per gear."""
        done = subprocess.run(
            [str(Options.program), "--csv", str(path)], capture_output=True, text=True, timeout=30
        )
        self.assertEqual(done.returncode, 0, f"--csv {path.name}: {done.stderr}")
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


if __name__ == "__main__":
    main()
