# SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Files: setup files opened through the page's own reader, the table equal
cell by cell to `developpements-table --csv` for the same files, the CSV
download byte for byte the same, saving and opening again, refused files."""
import json
import os
import pathlib
import subprocess
import tempfile
import time
import unittest

from selenium.webdriver.support.ui import Select, WebDriverWait

from harness import PageTest, french

SETUPS = pathlib.Path(__file__).resolve().parent / 'setups'
PROGRAM = os.environ.get('DEV_TABLE_PROGRAM', 'build/default/table/app/developpements-table')

# The CSV's column of each measure the page shows.
MEASURES = {'development': 'development_m', 'speed': 'speed_kmh', 'ratio': 'ratio',
            'gearInches': 'gear_inches', 'gainRatio': 'gain_ratio',
            'cadenceAtTarget': 'cadence_at_target_rpm', 'chainAngle': 'chain_angle_deg'}


def program_csv(path):
    if not os.access(PROGRAM, os.X_OK):
        raise AssertionError(f'{PROGRAM} is missing: cmake --build --preset default '
                             '--target developpements-table')
    return subprocess.run([PROGRAM, '--csv', str(path)], check=True, capture_output=True,
                          env={**os.environ, 'QT_QPA_PLATFORM': 'offscreen'}).stdout


CHAINLINE = ('"chainline": {"front": 43.5, "rear": 43.5, "chainstay": 410, "ringSpacing": 5,'
             ' "cogPitch": 3.9, "maxAngle": 2.6}')


def version2(part):
    """A version-2 file of two chainrings and two cogs with one more member."""
    return ('{"format": "developpements-table", "version": 2, "chainrings": [50, 34],'
            ' "cassette": [11, 28], "wheel": {"tyre": "25-622"}, "crankLength": 172.5,'
            f' "cadence": 90, "cadenceBand": [80, 100], {part}}}')


class FilePageTest(PageTest):
    """Files opened through the page's chooser and its downloads read back."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.downloads = pathlib.Path(tempfile.mkdtemp(prefix='dev-web-downloads-'))
        cls.driver.execute_cdp_cmd('Page.setDownloadBehavior',
                                   {'behavior': 'allow', 'downloadPath': str(cls.downloads)})

    def open_file(self, path):
        chooser = self.find('#table-file')
        # Emptied first, so that the wait below is for this file's own word.
        self.driver.execute_script('arguments[0].hidden = false;'
                                   'document.getElementById("table-file-status").textContent = ""',
                                   chooser)
        chooser.send_keys(str(path))
        WebDriverWait(self.driver, 10).until(lambda d: self.text('#table-file-status') != '')
        return self.text('#table-file-status')

    def download(self, button, name):
        for old in self.downloads.iterdir():
            old.unlink()
        self.find(button).click()
        target = self.downloads / name
        WebDriverWait(self.driver, 10).until(lambda d: target.exists() and not any(
            p.suffix == '.crdownload' for p in self.downloads.iterdir()))
        time.sleep(0.1)
        return target.read_bytes()

    def shown_cells(self):
        """The table's cells as the page shows them, "." for ",", marks dropped."""
        rows = self.driver.execute_script(
            'return [...document.querySelectorAll("#gear-table tbody tr")].map((tr) =>'
            ' [...tr.querySelectorAll("td")].map((td) => td.textContent))')
        return [[cell.replace(' ≈', '').replace(' !', '').replace(',', '.') for cell in row[:-1]]
                for row in rows]

    def measures_offered(self):
        return self.driver.execute_script(
            'return [...document.querySelectorAll("#table-measure option")].map((o) => o.value)')


class Files(FilePageTest):
    def test_each_setup_gives_the_table_programs_table_and_csv(self):
        self.open()
        for path in sorted(SETUPS.glob('*.json')):
            with self.subTest(setup=path.name):
                expected = program_csv(path)
                self.open_file(path)
                lines = expected.decode('utf-8').split('\r\n')
                header = lines[0].split(',')
                records = [dict(zip(header, line.split(','))) for line in lines[1:] if line]
                rings = list(dict.fromkeys(r['chainring'] for r in records))
                # A row per cog and hub gear: cogs increasing, hub gears from 1.
                gear = lambda r: (int(r['cog']), int(r.get('hub_gear') or 0))
                rows = sorted({gear(r) for r in records})
                column_headers = self.driver.execute_script(
                    'return [...document.querySelectorAll("#gear-table thead th")]'
                    '.map((th) => th.textContent)')
                self.assertEqual(column_headers, [f'Plateau {r}' for r in rings] + ['Écart'])
                row_headers = self.driver.execute_script(
                    'return [...document.querySelectorAll("#gear-table tbody th")]'
                    '.map((th) => th.textContent)')
                self.assertEqual(row_headers, [
                    f'Pignon {cog}, vitesse {hub} du moyeu' if hub else f'Pignon {cog}'
                    for cog, hub in rows])
                # The cadence and the chain angle are offered where the file gives them.
                columns = {m: c for m, c in MEASURES.items() if records[0].get(c, '') != ''}
                self.assertEqual(self.measures_offered(), list(columns))
                for measure, column in columns.items():
                    Select(self.find('#table-measure')).select_by_value(measure)
                    by_gear = {(r['chainring'], gear(r)): r[column] for r in records}
                    wanted = [[by_gear[(ring, row)] for ring in rings] for row in rows]
                    self.assertEqual(self.shown_cells(), wanted, measure)
                # Cross-chaining as the program decides it, from the chain angle or the rule.
                crossed = {(r['chainring'], gear(r)): r['cross_chained'] == '1' for r in records}
                self.assertEqual(self.driver.execute_script(
                    'return [...document.querySelectorAll("#gear-table tbody td:not(.step)")]'
                    '.map((td) => td.classList.contains("cross"))'),
                    [crossed[(ring, row)] for row in rows for ring in rings])
                Select(self.find('#table-measure')).select_by_value('development')
                name = json.loads(path.read_text(encoding='utf-8')).get('name', '')
                csv_name = 'table.csv' if not name else None
                got = self.download('#table-csv', csv_name or self.saved_base(name) + '.csv')
                self.assertEqual(got, expected)

    def saved_base(self, name):
        return self.driver.execute_script(
            'return arguments[0].replace(/[^\\p{L}\\p{N} _-]+/gu, "").trim()', name) or 'configuration'

    def test_a_saved_file_holds_the_setup_and_opens_again(self):
        self.open()
        source = SETUPS / 'touring-triple.json'
        self.open_file(source)
        saved = self.download('#table-save', 'Randonnée.developpements.json')
        wanted = json.loads(source.read_text(encoding='utf-8'))
        wanted['cassette'].sort()
        self.assertEqual(json.loads(saved), wanted)
        self.assertTrue(saved.endswith(b'\n'))
        copy = self.downloads / 'again.json'
        copy.write_bytes(saved)
        self.type_into('#table-chainrings', '50/34')
        self.assertIn('ouverte', self.open_file(copy))
        self.assertEqual(self.find('#table-chainrings').get_attribute('value'), '48/36/26')
        self.assertEqual(self.download('#table-csv', 'Randonnée.csv'), program_csv(source))

    def test_a_refused_file_is_said_with_its_place_and_the_setup_stays(self):
        cases = [
            ('{\n  "format": "developpements-table",\n  "version": 1,\n  "chainrings": [50 34]\n}',
             'Ligne 4, colonne'),
            ('{"format": "developpements-table", "version": 1, "chainrings": [80],'
             ' "cassette": [11, 28], "wheel": {"tyre": "25-622"}, "crankLength": 172.5,'
             ' "cadence": 90, "cadenceBand": [80, 100]}',
             'Plateaux : 80 dents est hors de la plage de 5 à 70 dents.'),
            ('{"format": "developpements-table", "version": 1, "colour": "red"}',
             'Clé inconnue « colour »'),
            (version2('"hub": {"ratios": ["0.5", "3/0"]}'),
             'Moyeu : le rapport 2, « 3/0 », a un terme hors de la plage de 1 à 10000.'),
            (version2('"hub": {"preset": "rohloff-15"}'),
             'Moyeu : « rohloff-15 » n\'est pas un moyeu connu ; les moyeux connus sont rohloff-14,'),
            (version2(CHAINLINE.replace(', "maxAngle": 2.6', '')), '« chainline.maxAngle » manque.'),
            (version2(CHAINLINE.replace('"rear": 43.5', '"rear": 80')),
             'Ligne de chaîne arrière : 80,0 mm est hors de la plage de 30,0 à 70,0 mm.'),
            (version2(CHAINLINE.replace('43.5', '43.55', 1)),
             '« chainline.front » : 43.55 a plus d\'une décimale.'),
            (version2('"targetSpeed": 0.5'),
             'Vitesse visée : 0,5 km/h est hors de la plage de 1,0 à 99,9 km/h.'),
            (version2('"hub": {"preset": "rohloff-14"}').replace('"version": 2', '"version": 1'),
             'Clé inconnue « hub » dans un fichier de version 1 ; elle demande "version": 2.'),
            ('', 'Le fichier est vide.'),
            ('\xff\xfe', 'UTF-8'),
        ]
        self.open()
        self.type_into('#table-cassette', '11-32')
        folder = pathlib.Path(tempfile.mkdtemp(prefix='dev-web-refused-'))
        with self.no_console_errors():
            for index, (content, message) in enumerate(cases):
                with self.subTest(message=message):
                    path = folder / f'refused-{index}.json'
                    path.write_bytes(content.encode('latin-1') if content == '\xff\xfe' else
                                     content.encode('utf-8'))
                    status = self.open_file(path)
                    self.assertIn(french(f'Le fichier « {path.name} » est refusé'), status)
                    self.assertIn(french(message), status)
                    self.assertEqual(self.find('#table-cassette').get_attribute('value'), '11-32')
                    self.assertEqual(len(self.driver.find_elements(
                        'css selector', '#gear-table tbody tr')), 2)

    def test_a_refused_file_is_quoted_as_its_language_quotes(self):
        cases = [
            ('fr', 'Le fichier «\u202fsans-cassette.json\u202f» est refusé : «\u202fcassette\u202f» '
             'manque.'),
            ('en', 'The file “sans-cassette.json” is refused: “cassette” is missing.'),
        ]
        folder = pathlib.Path(tempfile.mkdtemp(prefix='dev-web-quoted-'))
        path = folder / 'sans-cassette.json'
        path.write_text('{"format": "developpements-table", "version": 1, "chainrings": [50, 34],'
                        ' "wheel": {"tyre": "25-622"}, "crankLength": 172.5, "cadence": 90,'
                        ' "cadenceBand": [80, 100]}', encoding='utf-8')
        for language, message in cases:
            with self.subTest(language=language):
                self.open(f'?lang={language}')
                self.assertEqual(self.open_file(path), message)

    def test_a_name_or_a_key_with_controls_is_said_escaped_on_one_line(self):
        folder = pathlib.Path(tempfile.mkdtemp(prefix='dev-web-controls-'))
        # U+202E would show the name's end backwards, as « ….json » read the other way.
        path = folder / 'route\u202enosj.json'
        path.write_bytes((SETUPS / 'road-double.json').read_bytes())
        self.open()
        self.assertEqual(self.open_file(path), french('Configuration « route\\u202enosj.json » ouverte.'))
        # A long key is cut at 40 of its characters, an escaped one kept whole.
        key = 'k' * 38 + '\u202e' + 'xyz'
        keyed = folder / 'key.json'
        keyed.write_text(f'{{"format": "developpements-table", "version": 1, "{key}": 1}}',
                         encoding='utf-8')
        self.assertIn(french(f'Clé inconnue « {"k" * 38}\\u202ex… »'), self.open_file(keyed))


if __name__ == '__main__':
    unittest.main()
