# SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's state in its address: a copied link opens the same gear, the
back button undoes a change, a bad link gives the default gear and says so;
the language comes from the browser and the visible switch, and every text
the page shows in English comes from its English catalogue. A run of quick
edits is one step of the history, and a name too long for an address is
shortened there, and said."""
import json
import re
import unittest
import urllib.parse

from selenium.webdriver.support.ui import WebDriverWait

from harness import PageTest, french
from test_files import SETUPS, FilePageTest


class Address(PageTest):
    def results(self):
        return self.text('#gear-development'), self.text('#gear-speed')

    def test_a_copied_link_opens_the_same_gear(self):
        self.open()
        self.type_into('#gear-chainring', '39')
        self.type_into('#gear-circumference', '2105')
        link = self.driver.current_url
        self.driver.delete_all_cookies()
        self.driver.get('about:blank')
        self.driver.get(link)
        self.wait_ready()
        self.assertEqual(self.find('#gear-chainring').get_attribute('value'), '39')
        self.assertEqual(self.find('#gear-circumference').get_attribute('value'), '2\u202f105')
        self.assertEqual(self.results(), ('7.46 m', '26.87 km/h'))

    def test_back_undoes_each_change_and_forward_redoes_it(self):
        self.open()
        self.type_into('#gear-chainring', '39')
        self.type_into('#gear-cog', '15')
        self.assertEqual(self.results()[0], '5.72 m')
        self.driver.back()
        self.assertEqual(self.find('#gear-cog').get_attribute('value'), '11')
        self.assertEqual(self.results()[0], '7.80 m')
        self.driver.back()
        self.assertEqual(self.results()[0], '10.40 m')
        self.driver.forward()
        self.assertEqual(self.results()[0], '7.80 m')

    def test_a_bad_link_gives_the_default_gear_and_a_message(self):
        for query in ['?cog=4&ring=52&rpm=60&dia=700', '?cog=11&ring=52&rpm=60',
                      '?cog=11&ring=x&rpm=60&dia=700', '?cog=11&ring=52&rpm=60&dia=700&circ=2199']:
            with self.subTest(query=query), self.no_console_errors():
                self.open(query)
                self.assertEqual(self.results(), ('10.40 m', '37.42 km/h'))
                self.assertEqual(self.text('#notice'), 'Ce lien ne décrit pas une configuration '
                                 'valable ; voici la configuration par défaut.')
        self.open('?cog=11&ring=52&rpm=60&dia=700')
        self.assertFalse(self.find('#notice').is_displayed())

    def test_the_switch_changes_the_language_and_back_restores_it(self):
        self.open()
        self.assertEqual(self.driver.find_element('css selector', 'html').get_attribute('lang'), 'fr')
        self.find('#language').click()
        self.assertEqual(self.driver.find_element('css selector', 'html').get_attribute('lang'), 'en')
        self.assertEqual(self.text('label[for="gear-cog"]'), 'Cog')
        self.assertEqual(self.text('#language'), 'Français')
        self.assertEqual(self.find('#gear-circumference').get_attribute('value'), '2,199')
        # Figures typed in English grouping are read in English.
        self.type_into('#gear-circumference', '2,105')
        self.assertEqual(self.results()[0], '9.95 m')
        self.driver.back()
        self.driver.back()
        self.assertEqual(self.text('label[for="gear-cog"]'), 'Pignon')
        self.assertEqual(self.results()[0], '10.40 m')

    def test_a_run_of_quick_edits_is_one_step_and_the_address_keeps_its_end(self):
        self.open()
        self.type_into('#table-crank', '170')
        # 250 cadences, each changed in a task of its own, as a held key or a
        # script gives them: more history writes than Chromium takes in 10 s.
        self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const box = document.getElementById('table-cadence');
            box.focus();
            let edits = 0;
            const edit = () => {
                box.value = String(50 + edits % 150);
                box.dispatchEvent(new Event('change'));
                ++edits < 250 ? setTimeout(edit) : done();
            };
            edit();""")
        self.assertEqual(self.find('#table-cadence').get_attribute('value'), '149')
        WebDriverWait(self.driver, 5).until(lambda d: 'cadence=149' in d.current_url)
        self.driver.refresh()
        self.wait_ready()
        self.assertEqual(self.find('#table-cadence').get_attribute('value'), '149')
        self.driver.back()
        self.assertEqual(self.find('#table-cadence').get_attribute('value'), '90')
        self.assertEqual(self.find('#table-crank').get_attribute('value'), '170,0')
        self.driver.back()
        self.assertEqual(self.find('#table-crank').get_attribute('value'), '172,5')


class LongName(FilePageTest):
    def test_a_name_of_a_megabyte_is_shortened_in_the_address_and_said(self):
        # A setup file of 1 MiB, the most the reader takes, filled by its name.
        # Its 200th UTF-16 unit splits a bicycle: the cut falls before it.
        setup = json.loads((SETUPS / 'road-double.json').read_text(encoding='utf-8'))
        unit = 'Zoe\u0301 \U0001F6B2 '
        setup['name'] = ''
        room = 1024 * 1024 - len(json.dumps(setup, ensure_ascii=False).encode())
        setup['name'] = 'V' + unit * ((room - 1) // len(unit.encode()))
        path = self.downloads / 'long.json'
        path.write_text(json.dumps(setup, ensure_ascii=False), encoding='utf-8')
        self.assertGreater(path.stat().st_size, 1024 * 1024 - len(unit.encode()))
        self.open()
        self.assertEqual(self.open_file(path), french('Configuration « long.json » ouverte.'))
        self.settle()
        self.assertEqual(self.text('#notice'),
                         french('Le lien de cette page ne garde que le début du nom, trop long '
                                'pour une adresse ; « Enregistrer » garde la configuration entière.'))
        link = self.driver.current_url
        self.assertLess(len(link), 3000)
        shortened = 'V' + unit * 24 + 'Zoe\u0301…'
        self.assertEqual(urllib.parse.parse_qs(urllib.parse.urlparse(link).query)['name'],
                         [shortened])
        self.driver.get('about:blank')
        self.driver.get(link)
        self.wait_ready()
        self.assertEqual(self.find('#table-name').get_attribute('value'), shortened)
        self.assertEqual(self.find('#table-chainrings').get_attribute('value'), '50/34')
        self.assertFalse(self.find('#notice').is_displayed())


# Every text the page shows, in document order, of the view shown: its text,
# its selects' choices, and the names, tips and hints given in attributes.
PAGE_TEXTS = """
const texts = [];
const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const element = node.parentElement;
    const shown = (element.closest('select') ?? element).checkVisibility();
    if (shown && node.data.trim() !== '') {
        texts.push(node.data.trim());
    }
}
for (const element of document.body.querySelectorAll('[aria-label], [title], [placeholder]')) {
    if (element.checkVisibility()) {
        for (const name of ['aria-label', 'title', 'placeholder']) {
            if (element.getAttribute(name)) {
                texts.push(element.getAttribute(name));
            }
        }
    }
}
return texts;
"""
# What reads the same in both languages: the words they share, units, figures
# with their units (the calculator's results keep their point) and tyre sizes
# with their markings.
SHARED = {'Cassette', 'Minimum', 'Maximum', 'Cadences', 'mm', 'km/h'}
FIGURE = re.compile(r'[0-9.]+ (m|km/h)')
TYRE = re.compile(r'[0-9]+-[0-9]+ \([0-9x .\/CAB]+\)')
# A hub with a target speed and a chainline, so that every field and column is there.
FULL = ('?rings=42/36&cogs=16-21&tyre=50-559&crank=170&cadence=85&band=70-95&hub=rohloff-14'
        '&speed=25.5&chain=43.5,43.5,410,5,3.9,2.6')


class Catalogue(PageTest):
    def texts(self, language):
        self.open(f'{FULL}&lang={language}')
        texts = []
        for tab in ['developments', 'cadences', 'shifts']:
            self.find(f'#tab-{tab}').click()
            self.settle()
            texts += self.driver.execute_script(PAGE_TEXTS)
        return texts

    def test_every_text_in_english_is_the_catalogues_english(self):
        french, english = self.texts('fr'), self.texts('en')
        self.assertEqual(len(french), len(english))
        same = [text for text, other in zip(french, english) if text == other and
                re.search(r'[^\W\d_]', text) and text not in SHARED and
                not FIGURE.fullmatch(text) and not TYRE.fullmatch(text)]
        self.assertEqual(same, [])


class EnglishBrowser(PageTest):
    language = 'en-GB'

    def test_the_browsers_language_is_taken(self):
        self.open()
        self.assertEqual(self.driver.find_element('css selector', 'html').get_attribute('lang'), 'en')
        self.assertEqual(self.text('label[for="gear-chainring"]'), 'Chainring')
        self.assertEqual(self.text('#gear-development'), '10.40 m')
        self.open('?lang=fr')
        self.assertEqual(self.text('label[for="gear-chainring"]'), 'Plateau')


if __name__ == '__main__':
    unittest.main()
