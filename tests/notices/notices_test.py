#!/usr/bin/env python3
"""The third-party notices: the built THIRD_PARTY_NOTICES has a section with licence text for
every library the game loads (ldd) outside the C and C++ runtime, and for the fonts it ships;
the generator reads a browser build's unpacked source packages and refuses a folder of none.

  notices_test.py GENERATOR NOTICES BINARY
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

GENERATOR, NOTICES, BINARY = sys.argv[1:4]
RUNTIME = re.compile(r"^(libc|libm|libstdc\+\+|libgcc_s|ld-linux[-\w]*|linux-vdso|libpthread|libdl|librt)\.so")
RULE = "=" * 78


def sections(text):
    """{heading: (items, licence text)}: a heading line and its item lines sit between two rules."""
    parts = text.split(RULE + "\n")
    out = {}
    for head, body in zip(parts[1::2], parts[2::2]):
        lines = head.rstrip("\n").split("\n")
        out[lines[0]] = ([l.strip() for l in lines[1:]], body.strip())
    return out


class BuiltNotices(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(NOTICES, encoding="utf-8") as f:
            cls.sections = sections(f.read())
        cls.items = {item: head for head, (items, _) in cls.sections.items() for item in items}

    def test_every_loaded_library_has_a_section_with_its_licence(self):
        ldd = subprocess.run(["ldd", BINARY], check=True, capture_output=True, text=True).stdout
        sonames = [line.split()[0] for line in ldd.splitlines() if "=>" in line]
        outside = [s for s in sonames if not RUNTIME.match(s)]
        self.assertIn("libSDL2-2.0.so.0", outside)  # the list is the real one
        for soname in outside:
            with self.subTest(soname):
                self.assertIn(soname, self.items)
                self.assertRegex(self.sections[self.items[soname]][1], r"(?i)copyright|licen[cs]e")

    def test_the_runtime_is_left_out(self):
        self.assertFalse([i for i in self.items if RUNTIME.match(i)])

    def test_compiled_in_headers_and_shipped_fonts_are_listed(self):
        for pkg in ("libcli11-dev", "nlohmann-json3-dev", "libsimde-dev", "fonts-dejavu-core"):
            with self.subTest(pkg):
                head = next((h for h in self.sections if h.split()[0] == pkg), None)
                self.assertIsNotNone(head)
                self.assertGreater(len(self.sections[head][1]), 200)
        self.assertIn("DejaVuSans.ttf", self.items)


class WebSources(unittest.TestCase):
    def run_generator(self, *args):
        out = os.path.join(self.tmp.name, "NOTICES")
        r = subprocess.run([sys.executable, GENERATOR, "--output", out, *args], capture_output=True, text=True)
        if not os.path.exists(out):
            return r, None
        with open(out, encoding="utf-8") as f:
            return r, f.read()

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.src = os.path.join(self.tmp.name, "src")
        os.makedirs(self.src)

    def tearDown(self):
        self.tmp.cleanup()

    def unpack(self, folder, licence):
        os.makedirs(os.path.join(self.src, folder, "debian"))
        with open(os.path.join(self.src, folder, "debian", "copyright"), "w") as f:
            f.write(licence)

    def test_each_unpacked_source_package_gets_its_own_licence(self):
        self.unpack("libsdl2-image-2.6.3+dfsg", "Copyright: image people\nLicense: Zlib\n")
        self.unpack("mbedtls-2.28.3", "Copyright: tls people\nLicense: Apache-2.0\n")
        os.makedirs(os.path.join(self.src, "apt", "lists"))  # not a source package
        with open(os.path.join(self.src, "cli11_2.1.2+ds.orig.tar.xz"), "w"):
            pass
        r, text = self.run_generator("--web-sources", self.src)
        self.assertEqual(r.returncode, 0, r.stderr)
        found = sections(text)
        self.assertEqual(sorted(found), ["libsdl2-image 2.6.3+dfsg", "mbedtls 2.28.3"])
        self.assertIn("License: Zlib", found["libsdl2-image 2.6.3+dfsg"][1])
        self.assertIn("License: Apache-2.0", found["mbedtls 2.28.3"][1])

    def test_the_same_sources_give_the_same_bytes(self):
        self.unpack("pugixml-1.13", "Copyright: x\nLicense: MIT\n")
        self.unpack("freetype-2.12.1+dfsg", "Copyright: y\nLicense: FTL\n")
        _, first = self.run_generator("--web-sources", self.src)
        _, second = self.run_generator("--web-sources", self.src)
        self.assertEqual(first, second)
        self.assertLess(first.index("freetype"), first.index("pugixml"))

    def test_missing_licences_fail_and_say_what_is_missing(self):
        cases = [
            ("no source package", ["--web-sources", "EMPTY"], "no unpacked source package"),
            ("a package not installed", ["--header-package", "no-such-package-dressup"], "no-such-package-dressup"),
            ("a font no package owns", ["--font", "STRAY"], "no installed package owns it"),
        ]
        with open(os.path.join(self.tmp.name, "stray.ttf"), "w"):
            pass
        for name, args, message in cases:
            with self.subTest(name):
                args = [a.replace("EMPTY", self.src).replace("STRAY", os.path.join(self.tmp.name, "stray.ttf")) for a in args]
                r, text = self.run_generator(*args)
                self.assertEqual(r.returncode, 1)
                self.assertIn(message, r.stderr)
                self.assertIsNone(text)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
