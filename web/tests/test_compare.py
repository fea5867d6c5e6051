# SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A second setup compared with the first: for every gear the nearest of the
second and the difference in %, as `developpements-table --compare A B` gives
them; a summary of the lowest gear, the highest and the range, decided on the
exact developments; both setups on the chart; a refused second file said in
place with the comparison kept."""
import json
import pathlib
import subprocess
import tempfile
import unittest
from fractions import Fraction

from selenium.webdriver.support.ui import WebDriverWait

from harness import french

from test_files import PROGRAM, SETUPS, FilePageTest, program_csv

FIRST = SETUPS / 'hub-speed-chainline.json'
# On the first's wheel, so that the circumference cancels out of every difference.
SECOND = {
    'format': 'developpements-table', 'version': 2, 'name': 'Cinq vitesses',
    'chainrings': [40], 'cassette': [18, 22], 'wheel': {'circumference': 2096},
    'crankLength': 170, 'cadence': 85, 'cadenceBand': [70, 95],
    'hub': {'ratios': ['19/30', '57/73', '1', '73/57', '30/19']},
}


def program_compare(first, second):
    return subprocess.run([PROGRAM, '--compare', str(first), str(second)], check=True,
                          capture_output=True).stdout


def ratio(text):
    return Fraction(text)


def gears(setup):
    """Every gear as (chainring, cog, hub gear or 0, chainring × hub ratio ÷ cog)."""
    hub = setup.get('hub', {}).get('ratios', ['1'])
    return [(ring, cog, g + 1 if 'hub' in setup else 0, ring * ratio(r) / cog)
            for ring in setup['chainrings'] for cog in sorted(setup['cassette'])
            for g, r in enumerate(hub)]


def percent_text(a, b):
    """(b ÷ a − 1) × 100 to one decimal, halves away from zero, signed, in French."""
    tenths = (b / a - 1) * 1000
    whole = int(abs(tenths) + Fraction(1, 2))
    sign = '' if whole == 0 else ('+' if tenths > 0 else '-')
    return french(f'{sign}{whole // 10},{whole % 10} %')


def gear_name(ring, cog, hub):
    return f'{ring} × {cog}' + (f', vitesse {hub} du moyeu' if hub else '')


class Compare(FilePageTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = pathlib.Path(tempfile.mkdtemp(prefix='dev-web-compare-'))
        cls.second = cls.folder / 'cinq.json'
        cls.second.write_text(json.dumps(SECOND), encoding='utf-8')

    def compare_with(self, path):
        chooser = self.find('#compare-file')
        self.driver.execute_script('arguments[0].hidden = false', chooser)
        before = self.text('#compare-status')
        chooser.send_keys(str(path))
        WebDriverWait(self.driver, 10).until(lambda d: self.text('#compare-status') != before)
        self.settle()
        return self.text('#compare-status')

    def body(self, table):
        return self.driver.execute_script(
            f'return [...document.querySelectorAll("#{table} tbody tr")].map((tr) =>'
            ' [...tr.children].map((cell) => cell.textContent.replaceAll("\\u00a0", " ")))')

    def expected_rows(self, first, second):
        lines = program_compare(first, second).decode('utf-8').split('\r\n')[1:]
        rows = []
        for line in filter(None, lines):
            ring, cog, hub, dev, ring2, cog2, hub2, dev2, diff = line.split(',')
            rows.append([gear_name(ring, cog, hub), dev.replace('.', ','),
                         gear_name(ring2, cog2, hub2), dev2.replace('.', ','),
                         diff.replace('.', ',')])
        return rows

    def test_every_gear_its_nearest_and_the_summary_as_the_program_gives_them(self):
        with self.no_console_errors():
            self.open()
            self.open_file(FIRST)
            self.assertIn(french('Comparaison avec « cinq.json »'), self.compare_with(self.second))
            self.assertEqual(self.body('compare-table'), self.expected_rows(FIRST, self.second))
            self.assertEqual(self.driver.execute_script(
                'return [...document.querySelectorAll("#compare-table thead th")]'
                '.map((th) => th.textContent)'),
                ['Braquet', 'Dév. (m)', 'Le plus proche', 'Dév. (m)', 'Écart (%)'])
            self.assertEqual(self.download('#compare-csv', 'comparaison.csv'),
                             program_compare(FIRST, self.second))
            # The summary: each setup's lowest and highest gear, exactly.
            first = json.loads(FIRST.read_text(encoding='utf-8'))
            developments = {}
            for path in (FIRST, self.second):
                for line in program_csv(path).decode('utf-8').split('\r\n')[1:]:
                    if line:
                        f = line.split(',')
                        developments[(path, int(f[0]), int(f[1]), int(f[2] or 0))] = f[3]
            summary = self.body('compare-summary')
            for row, pick in [(0, min), (1, max)]:
                a = pick(gears(first), key=lambda g: g[3])
                b = pick(gears(SECOND), key=lambda g: g[3])
                shown = lambda path, g: (developments[(path, *g[:3])].replace('.', ',') +
                                         f' m ({gear_name(*g[:3])})')
                self.assertEqual(summary[row][1:], [shown(FIRST, a), shown(self.second, b),
                                                    percent_text(a[3], b[3])])
            own_range = self.text('#table-range').split(': ')[1]
            self.assertEqual(summary[2][1], own_range)
            # Both on the chart: the second's gears drawn hollow.
            self.assertEqual(len(self.driver.find_elements(
                'css selector', '#gear-chart .mark.second')), len(gears(SECOND)))

    def test_a_name_with_bidirectional_controls_is_said_escaped(self):
        # Each would reorder the caption around it: an override, an embedding,
        # an isolate, the marks; a newline would break it.
        name = 'Cinq\u202evitesses\u202a \u2067\u200f\u061c\u200e\u2069\u202c\n'
        shown = ('Cinq\\u202evitesses\\u202a \\u2067\\u200f\\u061c\\u200e\\u2069\\u202c'
                 '\\n')
        path = self.folder / 'cinq\u2067.json'
        path.write_text(json.dumps({**SECOND, 'name': name}), encoding='utf-8')
        with self.no_console_errors():
            self.open()
            self.assertEqual(self.compare_with(path),
                             french('Comparaison avec « cinq\\u2067.json ».'))
            self.assertEqual(self.text('#compare-table caption'),
                             french(f'Chaque braquet et le plus proche de « {shown} »'))

    def test_the_comparison_in_the_address_and_back(self):
        with self.no_console_errors():
            self.open()
            self.open_file(FIRST)
            self.compare_with(self.second)
            shown = self.body('compare-table')
            link = self.driver.current_url
            self.assertIn('vs.ratios=19%2F30+57%2F73+1+73%2F57+30%2F19', link)
            self.driver.back()
            self.settle()
            self.assertFalse(self.find('#compare-results').is_displayed())
            self.driver.forward()
            self.settle()
            self.assertEqual(self.body('compare-table'), shown)
            self.driver.get('about:blank')
            self.driver.get(link)
            self.wait_ready()
            self.assertEqual(self.body('compare-table'), shown)
            self.assertIn('Cinq vitesses', self.text('#compare-table caption'))
            # A second setup the core refuses makes a bad link.
            self.open('?' + link.split('?', 1)[1].replace('vs.rings=40', 'vs.rings=99'))
            self.assertIn('voici la configuration par défaut', self.text('#notice'))
            self.assertFalse(self.find('#compare-results').is_displayed())

    def test_an_edit_of_the_first_compares_again_and_a_refused_second_keeps_the_comparison(self):
        with self.no_console_errors():
            self.open()
            self.open_file(FIRST)
            self.compare_with(self.second)
            self.type_into('#table-chainrings', '48')
            edited = self.folder / 'edited.json'
            edited.write_bytes(self.download('#table-save', 'Trois vitesses et cassette'
                                             '.developpements.json'))
            self.assertEqual(self.body('compare-table'), self.expected_rows(edited, self.second))
            kept = self.body('compare-table')
            refused = self.folder / 'refus.json'
            refused.write_text(json.dumps({**SECOND, 'hub': {'ratios': ['1', '0.5']}}),
                               encoding='utf-8')
            status = self.compare_with(refused)
            self.assertIn(french('Le fichier « refus.json » est refusé : Moyeu : le rapport 2, '
                                 '« 0.5 », ne dépasse pas le rapport 1'), status)
            self.assertEqual(self.body('compare-table'), kept)
            self.find('#compare-close').click()
            self.settle()
            self.assertFalse(self.find('#compare-results').is_displayed())
            self.settle()
            self.assertEqual(self.driver.find_elements(
                'css selector', '#gear-chart .mark.second'), [])


if __name__ == '__main__':
    unittest.main()
