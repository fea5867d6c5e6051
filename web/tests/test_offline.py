# SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Once visited, any address of the page reloads and computes with the server
gone; the site works under a sub-path as at the root; a new version reaches
a returning visitor even where the host lets browsers keep its files."""
import os
import pathlib
import re
import shutil
import tempfile
import time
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


def date_back(root, days):
    """Gives every file of the site an old modification time, which the server
    sends as Last-Modified; with no Cache-Control beside it, the browser keeps
    the file for a tenth of its age without asking again."""
    then = time.time() - days * 86400
    for path in root.iterdir():
        os.utime(path, (then, then))


class Deploy(PageTest):
    """A copy of the site, its files a month old, served with Last-Modified and
    no Cache-Control, as many static hosts serve them."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.site.stop()
        cls.root = pathlib.Path(tempfile.mkdtemp(prefix='dev-web-deploy-'))
        shutil.copytree(SITE, cls.root, dirs_exist_ok=True)
        date_back(cls.root, 30)
        cls.site = Site(cls.root)

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.root, ignore_errors=True)

    def deploy(self):
        """A new build: its page and its script changed, and so its worker's
        version; the files keep a month-old time, as a copy that keeps times gives."""
        page = (self.root / 'index.html').read_text(encoding='utf-8')
        (self.root / 'index.html').write_text(
            page.replace('<html lang="fr">', '<html lang="fr" data-build="new">'), encoding='utf-8')
        with open(self.root / 'app.js', 'a', encoding='utf-8') as script:
            script.write('\nglobalThis.siteBuild = "new";\n')
        worker = (self.root / 'sw.js').read_text(encoding='utf-8')
        old = re.search(r"kVersion = '([^']+)'", worker).group(1)
        (self.root / 'sw.js').write_text(worker.replace(old, 'new-build'), encoding='utf-8')
        date_back(self.root, 30)

    def shown_build(self):
        return self.driver.execute_script(
            'return [document.documentElement.dataset.build ?? "old", globalThis.siteBuild ?? "old"]')

    def test_a_returning_visitor_gets_the_new_version_online_and_offline(self):
        self.open()
        WebDriverWait(self.driver, 20).until(lambda d: d.execute_script(
            'return navigator.serviceWorker.controller !== null'))
        self.assertEqual(self.shown_build(), ['old', 'old'])
        self.deploy()
        # The first load after the deploy may still be the old one; the new
        # worker takes over meanwhile, and the old cache goes.
        self.open()
        WebDriverWait(self.driver, 20).until(lambda d: d.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'caches.keys().then((keys) => done(keys.join() === "developpements-new-build"));'))
        self.open()
        self.assertEqual(self.shown_build(), ['new', 'new'])
        self.site.stop()  # stopping again at the end is harmless
        self.open('?lang=en')
        self.assertEqual(self.shown_build(), ['new', 'new'])
        self.assertEqual(self.text('#gear-development'), '10.40 m')


if __name__ == '__main__':
    unittest.main()
