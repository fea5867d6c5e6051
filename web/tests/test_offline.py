# SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Once visited, any address of the page reloads and computes with the server
gone; the site works under a sub-path as at the root."""
import unittest

from selenium.webdriver.support.ui import WebDriverWait

from harness import SITE, PageTest, Site


class Offline(PageTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # The site's folder under a sub-path of the server.
        cls.site.stop()
        cls.site = Site(SITE.parent, prefix=f'{SITE.name}/')

    def test_a_visited_page_reloads_any_setup_with_the_server_gone(self):
        self.open()
        WebDriverWait(self.driver, 20).until(lambda d: d.execute_script(
            'return navigator.serviceWorker.controller !== null'))
        base = self.site.url
        self.site.stop()
        try:
            with self.no_console_errors():
                self.driver.get(base + '?lang=fr&cog=15&ring=39&rpm=90&dia=700')
                self.wait_ready()
                self.assertEqual(self.text('#gear-development'), '5.72 m')
                self.assertEqual(self.text('#gear-speed'), '30.87 km/h')
                self.type_into('#gear-cog', '17')
                self.assertEqual(self.text('#gear-development'), '5.04 m')
        finally:
            self.site = Site(SITE.parent, prefix=f'{SITE.name}/')


if __name__ == '__main__':
    unittest.main()
