# SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The gear table as a rider edits it: fields in the table program's texts,
presets, the wheel given three ways, mistakes said in place with the last
valid table kept, the setup in the address, figures in the language's form."""
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from harness import PageTest, french


class Table(PageTest):
    height = 1400  # the form and the table's first rows in sight together, unscrolled
    def corner(self):
        """The first cell (largest chainring, smallest cog) and the table's shape."""
        cells = self.driver.find_elements('css selector', '#gear-table tbody td')
        rows = self.driver.find_elements('css selector', '#gear-table tbody tr')
        return cells[0].text, len(rows)

    def test_start_shows_the_road_setup_with_headers_caption_and_range(self):
        with self.no_console_errors():
            self.open()
            self.assertEqual(self.find('#table-chainrings').get_attribute('value'), '50/34')
            self.assertEqual(self.text('#gear-table caption'),
                             'Table des développements — Développement (m)')
            self.assertEqual(self.text('#gear-table tbody tr:first-child th'), 'Pignon 11')
            self.assertEqual(self.find('#gear-table thead th').get_attribute('scope'), 'col')
            self.assertEqual(self.corner(), ('9,60', 11))
            self.assertEqual(self.text('#table-range'), french('Étendue totale : 374 %'))
            labels = [self.text(f'label[for="table-{key}"]') for key in
                      ['chainrings', 'cassette', 'tyre', 'diameter', 'circumference', 'crank',
                       'cadence', 'measure']]
            self.assertEqual(labels, ['Plateaux', 'Cassette', 'Pneu', 'Diamètre', 'Circonférence',
                                      'Manivelles', 'Fréquence de pédalage', 'Mesure'])
            self.assertEqual(self.text('#table fieldset legend'), 'Plage de fréquence')

    def test_edits_and_presets_change_the_table(self):
        self.open()
        Select(self.find('#table-chainsets')).select_by_visible_text('50/39/30')
        Select(self.find('#table-cassettes')).select_by_visible_text('11-25 (10 vitesses)')
        self.assertEqual(len(self.driver.find_elements('css selector', '#gear-table thead th')), 4)
        self.type_into('#table-cassette', '11 12, 13-14')
        self.assertEqual(self.find('#table-cassette').get_attribute('value'), '11-12-13-14')
        self.assertEqual(self.corner(), ('9,60', 4))
        Select(self.find('#table-measure')).select_by_value('speed')
        self.assertEqual(self.corner()[0], '51,82')
        self.type_into('#table-cadence', '100')
        self.assertEqual(self.corner()[0], '57,57')

    def test_the_wheel_given_three_ways(self):
        self.open()
        self.assertEqual(self.find('#table-diameter').get_attribute('readonly'), 'true')
        self.type_into('#table-tyre', '700x28C')
        self.assertEqual(self.find('#table-diameter').get_attribute('value'), '678')
        self.assertEqual(self.find('#table-circumference').get_attribute('value'), '2129')
        Select(self.find('#table-wheel-given')).select_by_value('circumference')
        self.assertIsNone(self.find('#table-circumference').get_attribute('readonly'))
        self.type_into('#table-circumference', '2000')
        self.assertEqual(self.find('#table-diameter').get_attribute('value'), '636')
        self.assertEqual(self.corner()[0], '9,09')
        self.assertFalse(self.find('#table-tyres').is_enabled())
        Select(self.find('#table-wheel-given')).select_by_value('tyre')
        self.assertEqual(self.find('#table-diameter').get_attribute('value'), '678')
        Select(self.find('#table-tyres')).select_by_visible_text('28-622 (700x28C)')
        self.assertEqual(self.find('#table-tyre').get_attribute('value'), '28-622')

    def test_a_link_by_size_switches_to_a_tyre(self):
        self.open('?rings=38&cogs=10-12-14-16-18-21-24-28-33-39-45-51&circumference=2105'
                  '&crank=175.0&cadence=85&band=75-95')
        self.assertEqual(self.find('#table-tyre').get_attribute('readonly'), 'true')
        self.assertEqual(self.find('#table-tyre').get_attribute('value'), '')
        Select(self.find('#table-wheel-given')).select_by_value('tyre')
        self.settle()
        # 2105 mm round is 670 mm across: 23-622 gives 668, first of those 2 mm away.
        self.assertIsNone(self.find('#table-tyre').get_attribute('readonly'))
        self.assertEqual(self.find('#table-tyre').get_attribute('value'), '23-622')
        self.assertEqual(self.find('#table-circumference').get_attribute('readonly'), 'true')
        self.assertIn('tyre=23-622', self.driver.current_url)
        self.assertNotIn('circumference', self.driver.current_url)
        self.type_into('#table-tyre', '37-622')
        self.assertEqual(self.find('#table-diameter').get_attribute('value'), '696')
        self.assertEqual(self.corner(), ('8,31', 12))  # as developpements-table --csv gives it

    def test_a_mistake_is_said_beside_its_field_and_the_table_stays(self):
        cases = [
            ('#table-chainrings', '50/3a', 'chainrings',
             'Plateaux : « 50/3a » n\'est pas une liste de dentures ; écrivez les plateaux '
             'séparés par « / », par exemple « 50/34 ».'),
            ('#table-chainrings', '80/34', 'chainrings',
             'Plateaux : 80 dents est hors de la plage de 5 à 70 dents.'),
            ('#table-cassette', '11-12-12', 'cassette',
             'Cassette : le pignon de 12 dents figure deux fois ; chacun ne compte qu\'une fois.'),
            ('#table-tyre', 'pneu', 'tyre', 'Pneu : « pneu » n\'est pas un marquage reconnu'),
            ('#table-crank', '17,25', 'crank', 'Manivelles : « 17,25 » n\'est pas une longueur'),
            ('#table-crank', '300', 'crank',
             'Longueur de manivelle : 300,0 mm est hors de la plage de 100,0 à 250,0 mm.'),
            ('#table-band-min', '120', 'band-min', 'Plage de fréquence de pédalage : le minimum '
             '120 tr/min dépasse le maximum 100 tr/min.'),
        ]
        with self.no_console_errors():
            self.open()
            for box, text, field, message in cases:
                with self.subTest(text=text):
                    self.type_into(box, text)
                    self.assertIn(french(message), self.text(f'#table-{field}-fault'))
                    self.assertEqual(self.find(box).get_attribute('aria-invalid'), 'true')
                    self.assertEqual(self.corner(), ('9,60', 11))
                    self.open()

    def test_the_setup_in_the_address_and_back(self):
        self.open()
        self.type_into('#table-chainrings', '46/30')
        self.type_into('#table-crank', '170')
        link = self.driver.current_url
        self.assertIn('rings=46%2F30', link)
        self.driver.get('about:blank')
        self.driver.get(link)
        self.wait_ready()
        self.assertEqual(self.find('#table-chainrings').get_attribute('value'), '46/30')
        self.assertEqual(self.find('#table-crank').get_attribute('value'), '170,0')
        self.assertEqual(self.corner()[0], '8,83')
        self.type_into('#table-cadence', '95')
        self.driver.back()
        self.assertEqual(self.find('#table-cadence').get_attribute('value'), '90')
        self.assertEqual(self.find('#table-crank').get_attribute('value'), '170,0')
        # Past the blank page, into the first visit's own steps.
        self.driver.back()
        self.driver.back()
        self.wait_ready()
        self.driver.back()
        self.assertEqual(self.find('#table-crank').get_attribute('value'), '172,5')
        self.assertEqual(self.find('#table-chainrings').get_attribute('value'), '46/30')
        self.driver.back()
        self.assertEqual(self.find('#table-chainrings').get_attribute('value'), '50/34')
        self.open('?rings=46/30&cogs=11-28&tyre=25-622&crank=172.5&cadence=90&band=80-300')
        self.assertEqual(self.find('#table-chainrings').get_attribute('value'), '50/34')
        self.assertIn('voici la configuration par défaut', self.text('#notice'))

    def test_a_link_to_presets_names_them_and_every_other_is_offered(self):
        self.open('?rings=50/39/30&cogs=11-12-13-14-15-17-19-21-23-25&tyre=25-622&crank=172.5'
                  '&cadence=90&band=80-100')
        chainsets, cassettes = Select(self.find('#table-chainsets')), Select(self.find('#table-cassettes'))
        self.assertEqual(chainsets.first_selected_option.text, '50/39/30')
        self.assertEqual(cassettes.first_selected_option.text, '11-25 (10 vitesses)')
        self.assertIn('50/34', [option.text for option in chainsets.options])
        self.assertIn('11-25 (11 vitesses)', [option.text for option in cassettes.options])
        self.assertEqual(Select(self.find('#table-tyres')).first_selected_option.text,
                         '25-622 (700x25C)')
        cassettes.select_by_visible_text('11-25 (11 vitesses)')
        self.assertEqual(len(self.driver.find_elements('css selector', '#gear-table tbody tr')), 11)
        self.find('#language').click()
        cassettes = Select(self.find('#table-cassettes'))
        self.assertEqual(cassettes.first_selected_option.text, '11-25 (11-speed)')
        names = [option.text for option in cassettes.options]
        self.assertIn('11-25 (10-speed)', names)
        self.assertIn('10-52 (12-speed)', names)
        self.assertIn('16', names)
        self.assertIn('50/34', [option.text for option in Select(self.find('#table-chainsets')).options])
        cassettes.select_by_visible_text('16')
        self.assertEqual(self.find('#table-cassette').get_attribute('value'), '16')
        self.find('#language').click()
        self.assertEqual(Select(self.find('#table-cassettes')).first_selected_option.text, '16')
        self.assertIn('10-52 (12 vitesses)',
                      [option.text for option in Select(self.find('#table-cassettes')).options])

    def test_figures_and_quotations_are_set_as_each_language_sets_them(self):
        cases = [
            ('fr', 'Étendue totale : 374\u202f%', '9,1\u202f%', 'à moins de 3\u202f% d\'un braquet',
             'Plateaux : «\u202f50/3a\u202f» n\'est pas une liste de dentures ; écrivez les plateaux '
             'séparés par «\u202f/\u202f», par exemple «\u202f50/34\u202f».'),
            ('en', 'Total range: 374%', '9.1%', 'within 3% of a gear',
             'Chainrings: “50/3a” is not a list of tooth counts; write the chainrings separated '
             'by “/”, for instance “50/34”.'),
        ]
        for language, total, step, legend, fault in cases:
            with self.subTest(language=language):
                self.open(f'?lang={language}')
                self.assertEqual(self.text('#table-range'), total)
                self.assertEqual(self.text('#gear-table tbody tr:nth-child(2) td.step'), step)
                self.assertIn(legend, self.text('[data-text="legend"]'))
                self.type_into('#table-chainrings', '50/3a')
                self.assertEqual(self.text('#table-chainrings-fault'), fault)

    def test_a_cells_tooltip_gives_its_every_figure_and_follows_an_edit(self):
        self.open()
        cell = self.find('#gear-table tbody td')
        ActionChains(self.driver).move_to_element(cell).perform()
        title = cell.get_attribute('title')
        self.assertIn('Plateau 50, pignon 11', title)
        self.assertIn('Vitesse : 51,82 km/h à 90 tr/min', title)
        # Typed into without a click, the pointer staying on the cell.
        box = self.find('#table-cadence')
        box.send_keys(Keys.CONTROL, 'a')
        box.send_keys('100', Keys.ENTER)
        self.settle()
        self.assertIn('Vitesse : 57,57 km/h à 100 tr/min', cell.get_attribute('title'))

    def test_english_figures_take_a_point(self):
        self.open('?lang=en&measure=ratio')
        self.assertEqual(self.text('#gear-table caption'), 'Gear table — Ratio')
        self.assertEqual(self.text('#gear-table tbody tr:first-child th'), 'Cog 11')
        self.assertEqual(self.corner()[0], '4.55')


if __name__ == '__main__':
    unittest.main()
