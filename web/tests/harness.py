# SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the browser tests share: the site served from 127.0.0.1 by a server
the test starts and stops, and Debian's Chromium, headless, with a profile of
its own, driven through chromium-driver."""
import contextlib
import functools
import http.server
import os
import pathlib
import shutil
import tempfile
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

SITE = pathlib.Path(os.environ.get('DEV_WEB_SITE', 'build/web/site')).resolve()
AXE = pathlib.Path(os.environ.get('DEV_WEB_AXE', 'build/web/web/tests/node_modules/axe-core/axe.min.js'))


def french(text):
    """A French text as the page sets it, written here with plain spaces: a
    narrow no-break space inside « » and before %."""
    return text.replace('« ', '«\u202f').replace(' »', '\u202f»').replace(' %', '\u202f%')


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.mjs': 'text/javascript', '.js': 'text/javascript',
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json'}

    def log_message(self, *args):
        pass


class Site:
    """The site on http://127.0.0.1:PORT/PREFIX, on a free port, until stop()."""

    def __init__(self, root, prefix=''):
        self.root = root
        handler = functools.partial(QuietHandler, directory=str(root))
        self.server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.url = f'http://127.0.0.1:{self.server.server_port}/{prefix}'

    def stop(self):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join()


def new_browser(width=1280, height=900, dark=False, language='fr'):
    profile = tempfile.mkdtemp(prefix='dev-web-chromium-')
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ['--headless=new', '--no-sandbox', '--disable-gpu',
                     '--disable-background-networking', '--disable-component-update',
                     '--disable-sync', '--no-first-run', '--disable-dev-shm-usage',
                     f'--user-data-dir={profile}', f'--window-size={width},{height}',
                     f'--lang={language}', '--hide-scrollbars']:
        options.add_argument(argument)
    options.add_experimental_option('prefs', {'intl.accept_languages': language})
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': [
        {'name': 'prefers-color-scheme', 'value': 'dark' if dark else 'light'}]})
    if width < 500:
        # Headless Chromium keeps a window at least 500 px wide: a phone's
        # width is the emulated screen's, as its device tools give it.
        phone(driver, width, height)
    driver.profile_dir = profile
    return driver


def phone(driver, width, height):
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': True})


class PageTest(unittest.TestCase):
    """One server and one browser per test class; each test opens the page anew."""
    width, height, dark, language = 1280, 900, False, 'fr'

    @classmethod
    def setUpClass(cls):
        cls.site = Site(SITE)
        cls.driver = new_browser(cls.width, cls.height, cls.dark, cls.language)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        shutil.rmtree(cls.driver.profile_dir, ignore_errors=True)
        cls.site.stop()

    def open(self, query=''):
        self.driver.get(self.site.url + query)
        self.wait_ready()

    def wait_ready(self):
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script('return document.body.dataset.ready === "true"'))

    def find(self, css):
        return self.driver.find_element(By.CSS_SELECTOR, css)

    def text(self, css):
        return self.find(css).text

    def type_into(self, css, text):
        """Selects the box's text and types over it, then commits with Enter."""
        box = self.find(css)
        box.click()
        box.send_keys(Keys.CONTROL, 'a')
        box.send_keys(Keys.DELETE)
        box.send_keys(text)
        box.send_keys(Keys.ENTER)
        self.settle()

    def settle(self):
        """Waits past the next frame and the task after it, where the page writes
        its address once the change is on screen."""
        self.driver.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'requestAnimationFrame(() => setTimeout(done));')

    def console_errors(self):
        return [entry for entry in self.driver.get_log('browser')
                if entry['level'] in ('SEVERE', 'ERROR')]

    def assertNoConsoleErrors(self):
        self.assertEqual(self.console_errors(), [])

    @contextlib.contextmanager
    def no_console_errors(self):
        self.driver.get_log('browser')
        yield
        self.assertNoConsoleErrors()
