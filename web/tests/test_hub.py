# SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A hub, a target speed and a frame's chainline in the page: the hub chooser
and its presets, a typed hub's name, a row per cog and hub gear, the warning below the hub's
smallest input ratio, refused values said in place with the last valid table
kept, and all of it in the address."""
import json
import unittest
import urllib.parse

from selenium.webdriver.support.ui import Select

from harness import PageTest, french
from test_files import FilePageTest

CHAIN_KEYS = ['front', 'rear', 'chainstay', 'ringSpacing', 'cogPitch', 'maxAngle']
# A typed three-speed hub behind three cogs, a target speed and a chainline.
TYPED = ('?rings=48/36&cogs=11-13-15&tyre=25-622&crank=172.5&cadence=90&band=80-100'
         '&ratios=3/4+1+4/3&speed=25.5&chain=43.5,44,420,7,3.9,2.6')


class Hub(PageTest):
    def rows(self):
        return self.driver.execute_script(
            'return [...document.querySelectorAll("#gear-table tbody tr")].map((tr) =>'
            ' [tr.querySelector("th").textContent,'
            '  ...[...tr.querySelectorAll("td:not(.step)")].map((td) => td.textContent)])')

    def value(self, box):
        return self.find(f'#table-{box}').get_attribute('value')

    def test_a_preset_gives_a_row_per_cog_and_hub_gear_and_warns_below_its_smallest_ratio(self):
        with self.no_console_errors():
            self.open()
            labels = [self.text(f'label[for="table-{key}"]') for key in
                      ['hub', 'hub-ratios', 'hub-minimum', 'speed', 'chain-front']]
            self.assertEqual(labels, ['Moyeu', 'Rapports du moyeu', 'Rapport d\'entrée minimal',
                                      'Vitesse visée', 'Avant'])
            self.assertEqual(self.text('fieldset.chainline legend'), 'Ligne de chaîne')
            Select(self.find('#table-hub')).select_by_value('rohloff-14')
            self.assertEqual(self.value('hub-ratios'), '0.279 0.316 0.360 0.409 0.464 0.528 '
                             '0.600 0.682 0.774 0.881 1 1.135 1.292 1.467')
            self.assertEqual(self.value('hub-minimum'), '1.9')
            self.assertEqual(self.find('#table-hub-ratios').get_attribute('readonly'), 'true')
            self.type_into('#table-cassette', '16')
            self.type_into('#table-chainrings', '42')
            rows = self.rows()
            self.assertEqual(len(rows), 14)
            self.assertEqual(rows[0][0], 'Pignon 16, vitesse 1 du moyeu')
            self.assertEqual(rows[13][0], 'Pignon 16, vitesse 14 du moyeu')
            self.assertFalse(self.find('#table-hub-warning').is_displayed())
            # 36 ÷ 21 lies below 1.9: every hub gear of that gear is marked.
            self.type_into('#table-chainrings', '42/36')
            self.type_into('#table-cassette', '16-21')
            self.assertEqual(len(self.rows()), 28)
            marked = [row[0] for row in self.rows() if row[2].endswith(' !')]
            self.assertEqual(marked, [f'Pignon 21, vitesse {g} du moyeu' for g in range(1, 15)])
            self.assertFalse(any(row[1].endswith('!') for row in self.rows()))
            self.assertIn(french('Attention : 14 braquet(s), marqué(s) « ! », sous le rapport '
                                 'd\'entrée minimal du moyeu (1,9)'), self.text('#table-hub-warning'))
            Select(self.find('#table-hub')).select_by_value('')
            self.assertEqual(len(self.rows()), 2)
            self.assertEqual(self.value('hub-ratios'), '')
            self.assertFalse(self.find('#table-hub-warning').is_displayed())

    def test_the_preset_names_in_english(self):
        self.open('?lang=en')
        names = [option.text for option in Select(self.find('#table-hub')).options]
        self.assertEqual(names[0], 'None')
        self.assertEqual(names[-1], 'Typed ratios')
        self.assertIn('Rohloff Speedhub 500/14 (14 speeds)', names)
        self.assertIn('SRAM DualDrive 3 × cassette (3 speeds × cassette)', names)

    def test_a_typed_hub_target_speed_and_chainline_give_their_measures(self):
        with self.no_console_errors():
            self.open(TYPED)
            self.assertEqual(Select(self.find('#table-hub')).first_selected_option.text,
                             'Rapports saisis')
            self.assertEqual(self.value('hub-ratios'), '3/4 1 4/3')
            self.assertEqual(self.value('speed'), '25,5')
            self.assertEqual([self.value(f'chain-{key}') for key in CHAIN_KEYS],
                             ['43,5', '44', '420', '7', '3,9', '2,6'])
            self.assertEqual(len(self.rows()), 9)
            measures = [o.get_attribute('value') for o in Select(self.find('#table-measure')).options]
            self.assertEqual(measures[-2:], ['cadenceAtTarget', 'chainAngle'])
            # Without a target speed its measure goes, and the table falls back
            # to the development.
            Select(self.find('#table-measure')).select_by_value('cadenceAtTarget')
            self.type_into('#table-speed', '')
            measures = [o.get_attribute('value') for o in Select(self.find('#table-measure')).options]
            self.assertNotIn('cadenceAtTarget', measures)
            self.assertEqual(Select(self.find('#table-measure')).first_selected_option
                             .get_attribute('value'), 'development')
            self.assertIn('Développement', self.text('#gear-table caption'))

    def test_a_refused_value_is_said_beside_its_field_and_the_table_stays(self):
        cases = [
            ('hub-ratios', '3/0 1', 'hub-ratios',
             'Moyeu : le rapport 1, « 3/0 », a un terme hors de la plage de 1 à 10000.'),
            ('hub-ratios', '1 0.9', 'hub-ratios',
             'Moyeu : le rapport 2, « 0.9 », ne dépasse pas le rapport 1 ; les rapports doivent '
             'croître.'),
            ('hub-ratios', '1.5', 'hub-ratios', 'Moyeu : 1 rapport, il en faut de 2 à 18.'),
            ('hub-ratios', '.5 1', 'hub-ratios',
             'Moyeu : le rapport 1, « .5 », n\'est pas un rapport : écrivez un nombre décimal'),
            ('hub-ratios', '0.12345 1', 'hub-ratios',
             'Moyeu : le rapport 1, « 0.12345 », a plus de 4 décimales.'),
            ('hub-minimum', '7', 'hub-minimum',
             'Moyeu : le rapport d\'entrée minimal « 7 » est hors de la plage de 0,1 à 5.'),
            ('speed', '120', 'speed',
             'Vitesse visée : 120,0 km/h est hors de la plage de 1,0 à 99,9 km/h.'),
            ('speed', '25,55', 'speed',
             'Vitesse visée : « 25,55 » n\'est pas un nombre à une décimale au plus, comme 43,5.'),
            ('chain-front', '80', 'chain-front',
             'Ligne de chaîne avant : 80,0 mm est hors de la plage de 30,0 à 70,0 mm.'),
            ('chain-maxAngle', '12', 'chain-maxAngle',
             'Angle de chaîne maximal : 12,0° est hors de la plage de 0,5 à 10,0°.'),
            ('chain-chainstay', '', 'chain-chainstay',
             'Ligne de chaîne : donnez les six valeurs, ou aucune.'),
        ]
        with self.no_console_errors():
            for box, text, fault, message in cases:
                with self.subTest(text=text, box=box):
                    self.open(TYPED)
                    kept = self.rows()
                    self.type_into(f'#table-{box}', text)
                    self.assertEqual(self.text(f'#table-{fault}-fault')[:len(message)], french(message))
                    self.assertEqual(self.find(f'#table-{fault}').get_attribute('aria-invalid'),
                                     'true')
                    self.assertEqual(self.rows(), kept)
            # Mended, the fault goes.
            self.type_into('#table-chain-chainstay', '420')
            self.assertFalse(self.find('#table-chain-chainstay-fault').is_displayed())

    def test_the_new_parts_in_the_address_and_back(self):
        self.open()
        Select(self.find('#table-hub')).select_by_value('rohloff-14')
        self.type_into('#table-speed', '25,5')
        for key, text in zip(CHAIN_KEYS, ['43,5', '43,5', '410', '5', '3,9', '2,6']):
            self.type_into(f'#table-chain-{key}', text)
        link = self.driver.current_url
        self.assertIn('hub=rohloff-14', link)
        self.assertIn('speed=25.5', link)
        self.assertIn('chain=43.5%2C43.5%2C410%2C5%2C3.9%2C2.6', link)
        self.driver.get('about:blank')
        self.driver.get(link)
        self.wait_ready()
        self.assertEqual(self.value('hub'), 'rohloff-14')
        self.assertEqual(self.value('speed'), '25,5')
        self.assertEqual(self.value('chain-cogPitch'), '3,9')
        self.assertEqual(len(self.rows()), 11 * 14)
        Select(self.find('#table-hub')).select_by_value('')
        self.assertEqual(len(self.rows()), 11)
        self.driver.back()
        self.assertEqual(self.value('hub'), 'rohloff-14')
        self.assertEqual(len(self.rows()), 11 * 14)
        # A typed hub's ratios and its smallest input ratio come back as typed.
        self.open(TYPED + '&hubmin=40/21')
        self.assertEqual(self.value('hub-minimum'), '40/21')
        self.type_into('#table-hub-ratios', '0.733 1 1.364')
        self.assertIn('ratios=0.733+1+1.364', self.driver.current_url)
        self.assertIn('hubmin=40%2F21', self.driver.current_url)

    def test_a_bad_link_gives_the_default_setup_and_says_so(self):
        base = '?rings=50/34&cogs=11-28&tyre=25-622&crank=172.5&cadence=90&band=80-100'
        for part in ['&ratios=1+0.5', '&hub=inconnu', '&chain=43.5,43.5', '&speed=fast',
                     '&hub=rohloff-14&ratios=1+2']:
            with self.subTest(part=part), self.no_console_errors():
                self.open(base + part)
                self.assertEqual(self.value('chainrings'), '50/34')
                self.assertEqual(self.value('cassette'), '11-12-13-14-15-17-19-21-23-25-28')
                self.assertEqual(self.value('hub'), '')
                self.assertIn('voici la configuration par défaut', self.text('#notice'))


class HubName(FilePageTest):
    def value(self, box):
        return self.find(f'#table-{box}').get_attribute('value')

    def test_a_typed_hubs_name_in_the_address_and_the_saved_file(self):
        with self.no_console_errors():
            self.open(TYPED)
            self.assertEqual(self.text('label[for="table-hub-name"]'), 'Nom du moyeu')
            self.assertEqual(self.find('#table-hub-name').get_attribute('placeholder'), 'facultatif')
            self.assertEqual(self.value('hub-name'), '')
            self.type_into('#table-hub-name', '  Moyeu à trois vitesses ')
            query = urllib.parse.parse_qs(urllib.parse.urlparse(self.driver.current_url).query)
            self.assertEqual(query['hubname'], ['Moyeu à trois vitesses'])
            saved = json.loads(self.download('#table-save', 'configuration.developpements.json'))
            self.assertEqual(saved['hub'], {'name': 'Moyeu à trois vitesses',
                                            'ratios': ['3/4', '1', '4/3']})
            # Opened again, from the file and from the link.
            Select(self.find('#table-hub')).select_by_value('')
            self.assertEqual(self.value('hub-name'), '')
            copy = self.downloads / 'again.json'
            copy.write_text(json.dumps(saved), encoding='utf-8')
            self.open_file(copy)
            self.assertEqual(self.value('hub-name'), 'Moyeu à trois vitesses')
            link = self.driver.current_url
            self.open('?lang=en')
            self.driver.get(link)
            self.wait_ready()
            self.assertEqual(self.value('hub-name'), 'Moyeu à trois vitesses')
            # Emptied, the name goes from the address.
            self.type_into('#table-hub-name', '')
            self.assertNotIn('hubname', self.driver.current_url)

    def test_a_presets_name_is_shown_and_starts_a_typed_hub(self):
        self.open('?lang=en')
        self.assertEqual(self.text('label[for="table-hub-name"]'), 'Hub name')
        self.assertEqual(self.find('#table-hub-name').get_attribute('placeholder'), 'optional')
        Select(self.find('#table-hub')).select_by_value('rohloff-14')
        self.settle()
        self.assertEqual(self.value('hub-name'), 'Rohloff Speedhub 500/14')
        self.assertEqual(self.find('#table-hub-name').get_attribute('readonly'), 'true')
        self.assertNotIn('hubname', self.driver.current_url)
        Select(self.find('#table-hub')).select_by_value('typed')
        self.settle()
        self.assertIsNone(self.find('#table-hub-name').get_attribute('readonly'))
        self.assertIn('hubname=Rohloff+Speedhub+500%2F14', self.driver.current_url)


if __name__ == '__main__':
    unittest.main()
