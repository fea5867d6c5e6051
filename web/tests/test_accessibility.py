# SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""axe-core's default rules, best practices included, in the real browser,
light and dark; keyboard alone; a 360 px wide phone without sideways scrolling."""
import pathlib
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

from harness import AXE, PageTest

SETUPS = pathlib.Path(__file__).resolve().parent / 'setups'
# A fourteen-speed hub below its smallest input ratio, a target speed, a chainline.
HUB_LINK = ('?rings=42/36&cogs=16-21&tyre=50-559&crank=170&cadence=85&band=70-95&hub=rohloff-14'
            '&speed=25.5&chain=43.5,43.5,410,5,3.9,2.6')


def compare_with(test, path):
    chooser = test.find('#compare-file')
    test.driver.execute_script('arguments[0].hidden = false', chooser)
    chooser.send_keys(str(path))
    test.driver.execute_script('arguments[0].hidden = true', chooser)
    WebDriverWait(test.driver, 10).until(lambda d: test.find('#compare-results').is_displayed())


class Accessibility(PageTest):
    def violations(self):
        self.driver.execute_script(AXE.read_text(encoding='utf-8'))
        found = self.driver.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'axe.run(document).then((r) => done(r.violations.map('
            '(v) => ({id: v.id, nodes: v.nodes.map((n) => n.target.join(" "))}))),'
            ' (e) => done([{id: "axe failed", nodes: [String(e)]}]));')
        return found

    def check_states(self):
        """The page at start, with refused fields and a refused file, and in English."""
        self.open()
        self.assertEqual(self.violations(), [])
        self.type_into('#gear-chainring', 'x')
        self.type_into('#table-chainrings', 'x')
        self.driver.execute_script(
            'document.getElementById("table-file-status").textContent = "x";'
            'document.getElementById("table-file-status").classList.add("refused")')
        self.assertEqual(self.violations(), [])
        self.find('#language').click()
        self.assertEqual(self.violations(), [])
        # A hub with its warning, the new fields refused, and a comparison.
        self.open(HUB_LINK)
        self.assertTrue(self.find('#table-hub-warning').is_displayed())
        compare_with(self, SETUPS / 'road-double.json')
        self.type_into('#table-chain-front', '99')
        self.type_into('#table-hub-minimum', 'x')
        self.assertEqual(self.violations(), [])
        # The cadence views, with and without a target speed.
        for query in [HUB_LINK, '']:
            self.open(query)
            for view in ['cadences', 'shifts']:
                self.find(f'#tab-{view}').click()
                self.settle()
                self.assertEqual(self.violations(), [], view)

    def set_dark(self, dark):
        self.driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': [
            {'name': 'prefers-color-scheme', 'value': 'dark' if dark else 'light'}]})

    def test_axe_finds_nothing_in_light_and_dark(self):
        for dark in (False, True):
            with self.subTest(dark=dark):
                self.set_dark(dark)
                self.check_states()
                self.assertEqual(self.driver.execute_script(
                    'return matchMedia("(prefers-color-scheme: dark)").matches'), dark)
        self.set_dark(False)

    def tab_to(self, wanted, limit=60):
        """Presses Tab until the element is focused; the ids passed on the way."""
        passed = []
        for _ in range(limit):
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
            now = self.driver.switch_to.active_element.get_attribute('id')
            if now == wanted:
                return passed
            passed.append(now)
        self.fail(f'Tab never reaches {wanted}; it passes {passed}')

    def test_keyboard_alone(self):
        self.open()
        keys = ActionChains(self.driver)
        # The switch first, then the table's fields in reading order, then the calculator's.
        self.assertEqual(self.tab_to('language'), [])
        self.assertEqual(self.tab_to('table-measure'), [
            'table-name', 'table-chainrings', 'table-chainsets', 'table-cassette',
            'table-cassettes', 'table-wheel-given', 'table-tyre', 'table-tyres', 'table-diameter',
            'table-circumference', 'table-crank', 'table-cadence', 'table-band-min',
            'table-band-max', 'table-hub', 'table-hub-ratios', 'table-hub-name',
            'table-hub-minimum',
            'table-speed', 'table-chain-front', 'table-chain-rear', 'table-chain-chainstay',
            'table-chain-ringSpacing', 'table-chain-cogPitch', 'table-chain-maxAngle',
            'table-open', 'table-save', 'table-csv'])
        keys.send_keys(Keys.ARROW_DOWN).perform()
        self.assertIn('Vitesse', self.text('#gear-table caption'))
        self.tab_to('gear-cog')
        order = [self.driver.switch_to.active_element.get_attribute('id')]
        for _ in range(8):
            keys.send_keys(Keys.TAB).perform()
            order.append(self.driver.switch_to.active_element.get_attribute('id'))
        self.assertEqual(order, ['gear-cog', 'gear-cog-presets', 'gear-chainring',
                                 'gear-chainring-presets', 'gear-diameter',
                                 'gear-diameter-presets', 'gear-circumference', 'gear-cadence',
                                 'gear-cadence-presets'])
        # From the start again: the chainrings typed, then the chainring's box of the
        # calculator, typed into, then its presets by arrow (from none, the first).
        self.open()
        self.tab_to('table-chainrings')
        keys.key_down(Keys.CONTROL).send_keys('a').key_up(Keys.CONTROL).perform()
        keys.send_keys('53/39', Keys.ENTER).perform()
        self.assertEqual(self.text('#gear-table thead th'), 'Plateau 53')
        self.tab_to('gear-chainring')
        keys.key_down(Keys.CONTROL).send_keys('a').key_up(Keys.CONTROL).perform()
        keys.send_keys('39', Keys.ENTER).perform()
        self.assertEqual(self.text('#gear-development'), '7.80 m')
        keys.send_keys(Keys.TAB, Keys.ARROW_DOWN).perform()
        self.assertEqual(self.find('#gear-chainring').get_attribute('value'), '22')
        # Back to the switch, which Enter presses.
        self.open()
        self.tab_to('language')
        keys.send_keys(Keys.ENTER).perform()
        self.assertEqual(self.text('label[for="gear-cog"]'), 'Cog')


class Phone(PageTest):
    width, height = 360, 740

    # Every cell of the table that does not fit its box or the phone's width.
    HIDDEN_FIGURES = """
        return [...document.querySelectorAll('#gear-table th, #gear-table td')].filter((cell) => {
            const box = cell.getBoundingClientRect();
            return box.left < 0 || box.right > arguments[0] || cell.scrollWidth > cell.clientWidth;
        }).map((cell) => cell.textContent);
    """

    def test_fits_the_width_with_every_figure_in_sight(self):
        for query in ['', '?lang=en']:
            with self.subTest(query=query):
                self.open(query)
                self.type_into('#gear-circumference', 'beaucoup trop long pour un nombre')
                self.type_into('#table-cassette', '11-12-13-14-15-16-17-19-21-24-28-32-36-42')
                self.type_into('#table-chainrings', '53/39/30')
                self.assertEqual(len(self.driver.find_elements(
                    'css selector', '#gear-table tbody tr')), 14)
                for measure in ['development', 'speed', 'ratio', 'gearInches', 'gainRatio']:
                    Select(self.find('#table-measure')).select_by_value(measure)
                    # Against the phone's width: a phone's page widens to what overflows.
                    self.assertLessEqual(self.driver.execute_script(
                        'return document.documentElement.scrollWidth'), self.width, measure)
                    self.assertEqual(self.driver.execute_script(
                        self.HIDDEN_FIGURES, self.width), [], measure)

    def test_a_hub_and_a_comparison_fit_the_width(self):
        for query in [HUB_LINK, HUB_LINK + '&lang=en']:
            with self.subTest(query=query):
                self.open(query)
                compare_with(self, SETUPS / 'touring-triple.json')
                self.type_into('#table-chain-rear', 'bien trop long pour une ligne de chaîne')
                for measure in ['development', 'cadenceAtTarget', 'chainAngle']:
                    Select(self.find('#table-measure')).select_by_value(measure)
                    self.assertLessEqual(self.driver.execute_script(
                        'return document.documentElement.scrollWidth'), self.width, measure)
                    self.assertEqual(self.driver.execute_script(
                        self.HIDDEN_FIGURES, self.width), [], measure)
                self.assertLessEqual(self.driver.execute_script(
                    'return Math.max(...[...document.querySelectorAll('
                    '"#comparison, #comparison *, fieldset.chainline *")]'
                    '.map((e) => e.getBoundingClientRect().right))'), self.width)

    def test_the_cadence_views_fit_the_width(self):
        triple = ('?rings=53/39/30&cogs=11-12-13-14-15-16-17-19-21-24-28-32-36-42&tyre=25-622'
                  '&crank=172.5&cadence=90&band=80-100&speed=25.5')
        for query in [HUB_LINK, triple, triple + '&lang=en']:
            with self.subTest(query=query):
                self.open(query)
                for view in ['cadences', 'shifts']:
                    self.find(f'#tab-{view}').click()
                    self.settle()
                    self.assertLessEqual(self.driver.execute_script(
                        'return document.documentElement.scrollWidth'), self.width, view)
                    self.assertLessEqual(self.driver.execute_script(
                        'return Math.max(...[...document.querySelectorAll('
                        f'"#view-{view}, #view-{view} *")]'
                        '.map((e) => e.getBoundingClientRect().right))'), self.width, view)
                    self.assertTrue(self.find(f'#view-{view}').is_displayed())

    def test_the_rings_stay_in_sight_down_the_cogs(self):
        self.open('?rings=53/39/30&cogs=11-12-13-14-15-16-17-19-21-23-25-28-32-36&tyre=25-622'
                  '&crank=172.5&cadence=90&band=80-100')
        self.driver.execute_script(
            'document.querySelector("#gear-table tbody tr:nth-child(12)").scrollIntoView()')
        head, table = self.driver.execute_script(
            'return [document.querySelector("#gear-table thead th").getBoundingClientRect().top,'
            ' document.getElementById("gear-table").getBoundingClientRect().top];')
        self.assertLess(table, -100)  # its first rows scrolled out of sight
        self.assertEqual(head, 0)


class Dark(PageTest):
    dark = True

    def test_follows_the_dark_scheme(self):
        self.open()
        background = self.driver.execute_script(
            'return getComputedStyle(document.body).backgroundColor')
        self.assertEqual(background, 'rgb(22, 24, 28)')


if __name__ == '__main__':
    unittest.main()
