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

from harness import PageTest

SETUPS = pathlib.Path(__file__).resolve().parent / 'setups'
PROGRAM = os.environ.get('DEV_TABLE_PROGRAM', 'build/default/table/app/developpements-table')

# The CSV's column of each measure the page shows.
MEASURES = {'development': 'development_m', 'speed': 'speed_kmh', 'ratio': 'ratio',
            'gearInches': 'gear_inches', 'gainRatio': 'gain_ratio'}


def program_csv(path):
    if not os.access(PROGRAM, os.X_OK):
        raise AssertionError(f'{PROGRAM} is missing: cmake --build --preset default '
                             '--target developpements-table')
    return subprocess.run([PROGRAM, '--csv', str(path)], check=True, capture_output=True,
                          env={**os.environ, 'QT_QPA_PLATFORM': 'offscreen'}).stdout


class Files(PageTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.downloads = pathlib.Path(tempfile.mkdtemp(prefix='dev-web-downloads-'))
        cls.driver.execute_cdp_cmd('Page.setDownloadBehavior',
                                   {'behavior': 'allow', 'downloadPath': str(cls.downloads)})

    def open_file(self, path):
        chooser = self.find('#table-file')
        self.driver.execute_script('arguments[0].hidden = false', chooser)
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
        return [[cell.replace(' ≈', '').replace(',', '.') for cell in row[:-1]] for row in rows]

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
                cogs = sorted({int(r['cog']) for r in records})
                column_headers = self.driver.execute_script(
                    'return [...document.querySelectorAll("#gear-table thead th")]'
                    '.map((th) => th.textContent)')
                self.assertEqual(column_headers, [f'Plateau {r}' for r in rings] + ['Écart'])
                for measure, column in MEASURES.items():
                    Select(self.find('#table-measure')).select_by_value(measure)
                    by_gear = {(r['chainring'], int(r['cog'])): r[column] for r in records}
                    wanted = [[by_gear[(ring, cog)] for ring in rings] for cog in cogs]
                    self.assertEqual(self.shown_cells(), wanted, measure)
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
                    path.write_bytes(content.encode('latin-1') if index == 4 else
                                     content.encode('utf-8'))
                    status = self.open_file(path)
                    self.assertIn(f'Le fichier « {path.name} » est refusé', status)
                    self.assertIn(message, status)
                    self.assertEqual(self.find('#table-cassette').get_attribute('value'), '11-32')
                    self.assertEqual(len(self.driver.find_elements(
                        'css selector', '#gear-table tbody tr')), 2)


if __name__ == '__main__':
    unittest.main()
