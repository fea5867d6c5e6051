# SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole site within its size budget: each file compressed with gzip -9,
summed, at most 150,000 bytes. (Its times are benchmarks: bench/web/run.)"""
import gzip
import unittest

from harness import SITE

BUDGET = 150_000


class Budget(unittest.TestCase):
    def test_the_compressed_site_fits_its_budget(self):
        files = [p for p in SITE.iterdir() if p.is_file()]
        self.assertIn('developpements_core.wasm', {p.name for p in files})
        total = sum(len(gzip.compress(p.read_bytes(), compresslevel=9)) for p in files)
        self.assertLessEqual(total, BUDGET)


if __name__ == '__main__':
    unittest.main()
