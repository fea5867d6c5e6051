# SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The single gear: a rider types cog, chainring, wheel and cadence and reads
the calculator's two texts."""
import unittest

from selenium.webdriver.support.ui import Select

from harness import PageTest, french

# cog, chainring, circumference, cadence and the desktop calculator's text
# for the development (no cadence) or the speed: exact halves, halves stored
# above and below, the extremes, a carry to a new digit.
GEARS = [
    (11, 52, 2199, None, '10.40 m'),
    (11, 52, 2199, 60, '37.42 km/h'),
    (5, 70, 3142, None, '43.99 m'),
    (5, 70, 3142, 200, '527.86 km/h'),
    (50, 5, 314, None, '0.03 m'),
    (50, 5, 314, 10, '0.02 km/h'),
    (8, 17, 1000, None, '2.13 m'),
    (12, 50, 2105, 100, '52.63 km/h'),
    (8, 20, 802, None, '2.01 m'),
    (11, 35, 1947, None, '6.19 m'),
    (12, 40, 2105, 95, '39.99 km/h'),
    (11, 50, 2105, 77, '44.21 km/h'),
    (11, 42, 2619, None, '10.00 m'),
]


class Calculator(PageTest):
    def results(self):
        return self.text('#gear-development'), self.text('#gear-speed')

    def test_start_shows_the_calculators_texts_under_its_labels(self):
        with self.no_console_errors():
            self.open()
            self.assertEqual(self.results(), ('10.40 m', '37.42 km/h'))
            labels = {self.find(f'label[for="gear-{key}"]').text
                      for key in ['cog', 'chainring', 'diameter', 'circumference', 'cadence']}
            self.assertEqual(labels, {'Pignon', 'Plateau', 'Diamètre (mm)', 'Circonférence (mm)',
                                      'Fréquence de pédalage'})

    def test_typed_gears_give_the_same_texts_as_the_desktop(self):
        self.open()
        for cog, chainring, circumference, cadence, expected in GEARS:
            with self.subTest(cog=cog, chainring=chainring, circumference=circumference):
                self.type_into('#gear-cog', str(cog))
                self.type_into('#gear-chainring', str(chainring))
                self.type_into('#gear-circumference', str(circumference))
                if cadence is not None:
                    self.type_into('#gear-cadence', str(cadence))
                self.assertEqual(self.results()[0 if cadence is None else 1], expected)

    def test_the_wheel_sizes_follow_each_other(self):
        self.open()
        self.type_into('#gear-diameter', '672')
        self.assertEqual(self.find('#gear-circumference').get_attribute('value'), '2\u202f111')
        self.type_into('#gear-circumference', '2\u202f105')
        self.assertEqual(self.find('#gear-diameter').get_attribute('value'), '670')
        self.assertEqual(self.results()[0], '9.95 m')

    def test_presets_set_their_field(self):
        self.open()
        Select(self.find('#gear-chainring-presets')).select_by_visible_text('36')
        Select(self.find('#gear-diameter-presets')).select_by_visible_text('VTT 26\'\'')
        self.assertEqual(self.find('#gear-chainring').get_attribute('value'), '36')
        self.assertEqual(self.find('#gear-diameter').get_attribute('value'), '663')
        self.assertEqual(self.find('#gear-circumference').get_attribute('value'), '2\u202f082')
        self.assertEqual(self.results()[0], '6.81 m')
        self.type_into('#gear-chainring', '37')
        self.assertEqual(Select(self.find('#gear-chainring-presets')).first_selected_option.text,
                         '—')

    def test_a_refused_text_is_said_in_place_and_the_last_gear_stays(self):
        with self.no_console_errors():
            self.open()
            self.type_into('#gear-chainring', '39')
            for text, message in [
                    ('5x', 'Plateau : « 5x » n\'est pas un nombre entier.'),
                    ('', 'Plateau : écrivez un nombre entier.'),
                    ('71', 'Plateau : 71 est hors de la plage de 5 à 70.'),
                    ('-3', 'Plateau : -3 est hors de la plage de 5 à 70.')]:
                with self.subTest(text=text):
                    self.type_into('#gear-chainring', text)
                    self.assertEqual(self.text('#gear-chainring-fault'), french(message))
                    self.assertEqual(self.find('#gear-chainring').get_attribute('aria-invalid'),
                                     'true')
                    self.assertEqual(self.results(), ('7.80 m', '28.07 km/h'))
            self.type_into('#gear-chainring', '52')
            self.assertFalse(self.find('#gear-chainring-fault').is_displayed())
            self.assertEqual(self.results(), ('10.40 m', '37.42 km/h'))


if __name__ == '__main__':
    unittest.main()
