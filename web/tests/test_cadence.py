# SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The cadence views under the table: the shift schedule with the table
program's own figures (the setups its model's tests work by hand), each
cadence the core's whole rpm a half away from zero; the chart of speed against
cadence, drawn only once shown; the tabs by keyboard."""
import fractions
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from harness import PageTest

BASE = '&tyre=25-622&crank=172.5&cadence=90'
# 53 on 16 and 15, shifted at 88: 88 × 15 ÷ 16 is 82.5 exactly.
TWO_COGS = '?rings=53&cogs=15-16' + BASE + '&band=70-88'
# 40 on a 20 behind hub gears 1/2, 3/4 and 4/3, a 2000 mm wheel, 12.6 km/h.
HUB = ('?rings=40&cogs=20&circumference=2000&crank=172.5&cadence=90&band=80-105'
       '&ratios=1/2+3/4+4/3&speed=12.6')
TRIPLE_COGS = [11, 12, 13, 14, 15, 16, 17, 19, 21, 23, 25, 28, 32, 36]
TRIPLE = ('?rings=53/39/30&cogs=' + '-'.join(map(str, TRIPLE_COGS)) + BASE + '&band=80-100')


def half_away(value):
    whole = int(value)
    return whole + 1 if value - whole >= fractions.Fraction(1, 2) else whole


class Schedule(PageTest):
    def show(self, view):
        self.find(f'#tab-{view}').click()
        self.settle()

    def schedule(self):
        return self.driver.execute_script(
            'const t = document.getElementById("shift-table");'
            'return [[...t.tHead.rows[0].cells].map((c) => c.textContent),'
            ' ...[...t.tBodies[0].rows].map((r) => [...r.cells].map((c) => c.textContent))]')

    def test_a_cassette_shifts_to_the_next_smaller_cog_landing_a_half_away(self):
        with self.no_console_errors():
            self.open(TWO_COGS)
            self.show('shifts')
            head, *rows = self.schedule()
            self.assertEqual(head, ['Plateau', 'Pignon', 'Dév. (m)', 'Braquet\nsuivant',
                                    'Cadence après passage\nà 88 tr/min'])
            self.assertEqual(self.find('#shift-table th.development').get_attribute('aria-label'),
                             'Développement en mètres')
            self.assertIn('88 tr/min', self.find('#shift-table th.after').get_attribute('title'))
            development = [self.text('#gear-table tbody tr:nth-child(2) td'),
                           self.text('#gear-table tbody tr:nth-child(1) td')]
            self.assertEqual(development[0], '6,99')
            self.assertEqual(rows, [['53', '16', development[0], '53 × 15', '83'],  # not 82
                                    ['53', '15', development[1],
                                     'aucun, le plus long du plateau', '']])
            self.assertTrue(self.find('#view-shifts .no-target').is_displayed())
            # A new band top changes the figures and the header in place.
            self.driver.execute_script(
                'document.querySelector("#shift-table tbody tr").dataset.kept = "yes"')
            self.type_into('#table-band-max', '104')
            self.settle()
            head, *rows = self.schedule()
            self.assertEqual(rows[0][-1], '98')  # 97.5 exactly
            self.assertEqual(head[-1], 'Cadence après passage\nà 104 tr/min')
            self.assertEqual(self.find('#shift-table tbody tr').get_attribute('data-kept'), 'yes')

    def test_a_hub_and_a_target_speed_add_their_columns_in_both_languages(self):
        self.open(HUB)
        self.show('shifts')
        self.assertEqual(self.schedule(), [
            ['Plateau', 'Pignon', 'Vitesse\ndu moyeu', 'Dév. (m)',
             'Cadence à 12,6 km/h\n(tr/min)', 'Braquet\nsuivant',
             'Cadence après passage\nà 105 tr/min'],
            ['40', '20', '1', '2,00', '105', '40 × 20, vitesse 2 du moyeu', '70'],  # 105 × 2 ÷ 3
            ['40', '20', '2', '3,00', '70', '40 × 20, vitesse 3 du moyeu', '59'],  # 59.06
            ['40', '20', '3', '5,33', '39', 'aucun, le plus long du plateau', '']])
        self.assertFalse(self.find('#view-shifts .no-target').is_displayed())
        self.find('#language').click()
        self.settle()
        self.assertEqual(self.schedule()[0][-3:], ['Cadence at 12.6 km/h\n(rpm)', 'Next gear',
                                                   'Cadence after shifting\nat 105 rpm'])
        self.assertEqual([row[-2] for row in self.schedule()[1:]],
                         ['40 × 20, hub gear 2', '40 × 20, hub gear 3', 'none, the ring\'s longest'])
        self.assertEqual(self.text('#tab-shifts'), 'Shifts')
        # Without the target speed its column goes, and the note says so.
        self.type_into('#table-speed', '')
        self.settle()
        self.assertEqual(len(self.schedule()[0]), 6)
        self.assertEqual(self.schedule()[1][-1], '70')
        self.assertEqual(self.text('#view-shifts .no-target'), 'The setup has no target speed: '
                         'neither its line nor the cadence it takes is shown.')

    def test_every_ring_from_its_shortest_gear_each_shift_exact(self):
        self.open(TRIPLE)
        self.show('shifts')
        _, *rows = self.schedule()
        expected = []
        for ring in [53, 39, 30]:
            cogs = sorted(TRIPLE_COGS, reverse=True)
            for cog, next_cog in zip(cogs, cogs[1:] + [None]):
                # The same ring: D ÷ D_next is the next cog over this one.
                after = '' if next_cog is None else str(
                    half_away(fractions.Fraction(100 * next_cog, cog)))
                expected.append([str(ring), str(cog), after])
        self.assertEqual([[row[0], row[1], row[-1]] for row in rows], expected)
        # Cross-chained gears are dimmed as in the gear table.
        crossed = self.driver.execute_script(
            'const rings = [53, 39, 30]; const cogs = arguments[0];'
            'return [...document.querySelectorAll("#gear-table tbody td.cross")].map((td) =>'
            ' `${rings[td.cellIndex - 1]} ${cogs[td.parentElement.rowIndex - 1]}`).sort()',
            TRIPLE_COGS)
        self.assertTrue(crossed)
        self.assertEqual(sorted(f'{row[0]} {row[1]}' for row in self.driver.execute_script(
            'return [...document.querySelectorAll("#shift-table tr.cross")]'
            '.map((r) => [...r.cells].map((c) => c.textContent))')), crossed)


class CadenceChart(PageTest):
    def lines(self):
        return len(self.driver.find_elements('css selector', '#cadence-chart line.gear'))

    def test_drawn_once_shown_and_following_every_edit(self):
        with self.no_console_errors():
            self.open(TRIPLE)
            self.assertEqual(self.lines(), 0)  # hidden: not drawn
            self.find('#tab-cadences').click()
            self.settle()
            self.assertEqual(self.lines(), 3 * 14 + 3)  # every gear, and the key's rings
            chart = self.find('#cadence-chart')
            self.assertEqual(chart.get_attribute('aria-label'),
                             'Une droite par braquet, 42 braquets, de la vitesse selon la cadence ;'
                             ' plage de cadence de 80 à 100 tr/min. Pas de vitesse cible.')
            texts = [t.text for t in chart.find_elements('css selector', 'text')]
            self.assertIn('80–100 tr/min', texts)
            self.assertIn('Plateau 53', texts)
            self.assertEqual(len(self.driver.find_elements('css selector', '#cadence-chart .target')), 0)
            # The band lies between its cadences on the axis.
            band, zero, hundred = self.driver.execute_script(
                'const c = document.getElementById("cadence-chart");'
                'const b = c.querySelector(".band");'
                'const x = (t) => [...c.querySelectorAll("text")].find((e) => e.textContent === t)'
                '.getAttribute("x");'
                'return [[b.getAttribute("x"), b.getAttribute("width")], x("0"), x("100")]')
            self.assertAlmostEqual(float(band[0]) + float(band[1]), float(hundred), places=3)
            self.assertLess(float(zero), float(band[0]))
            self.type_into('#table-chainrings', '53')
            self.type_into('#table-speed', '25,5')
            self.settle()
            self.assertEqual(self.lines(), 14 + 1)
            self.assertEqual(len(self.driver.find_elements('css selector', '#cadence-chart .target')), 1)
            self.assertIn('Vitesse cible : 25,5 km/h', [t.text for t in chart.find_elements(
                'css selector', 'text')])
            self.assertTrue(chart.get_attribute('aria-label').endswith('Vitesse cible : 25,5 km/h.'))
            self.assertFalse(self.find('#view-cadences .no-target').is_displayed())

    def test_the_tabs_by_keyboard(self):
        self.open()
        keys = ActionChains(self.driver)
        self.find('#tab-developments').click()
        keys.send_keys(Keys.ARROW_RIGHT).perform()
        self.assertEqual(self.driver.switch_to.active_element.get_attribute('id'), 'tab-cadences')
        self.assertTrue(self.find('#view-cadences').is_displayed())
        self.assertFalse(self.find('#view-developments').is_displayed())
        keys.send_keys(Keys.END).perform()
        self.assertEqual(self.find('#tab-shifts').get_attribute('aria-selected'), 'true')
        self.assertEqual(self.find('#tab-cadences').get_attribute('tabindex'), '-1')
        keys.send_keys(Keys.TAB).perform()
        self.assertEqual(self.driver.switch_to.active_element.get_attribute('id'), 'view-shifts')
        self.assertTrue(self.find('#shift-table tbody tr').is_displayed())
        keys.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        keys.send_keys(Keys.ARROW_RIGHT).perform()  # from the last, round to the first
        self.assertTrue(self.find('#view-developments').is_displayed())


if __name__ == '__main__':
    unittest.main()
