#!/usr/bin/env python3
"""The include graph check: src/ has no cycle between layers nor between modules, and the tool
finds a cycle that runs through a source file, names its members and exits 1.

  include_graph_test.py TOOL SRC
"""
import os
import subprocess
import sys
import tempfile
import unittest

TOOL, SRC = sys.argv[1:3]


def run(src, by):
    return subprocess.run([sys.executable, TOOL, "--by", by, "--quiet", "--src", src],
                          capture_output=True, text=True)


class Source(unittest.TestCase):
    def test_no_cycle_between_layers_or_modules(self):
        for by in ("folder", "file"):
            with self.subTest(by=by):
                r = run(SRC, by)
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertNotIn("include cycle", r.stderr)


class Fixtures(unittest.TestCase):
    # (files {path: text}, by, expected exit status, names the cycle must list)
    CASES = {
        "a source including back its includer's header": (
            {"platform/core/a.h": "", "platform/core/a.cpp": '#include "platform/core/b.h"\n',
             "platform/core/b.h": '#include "platform/core/a.h"\n'},
            "file", 1, ["platform/core/a", "platform/core/b"]),
        "a relative include closing the loop": (
            {"platform/core/a.h": '#include "b.h"\n', "platform/core/b.cpp": '#include "a.h"\n',
             "platform/core/b.h": ""},
            "file", 1, ["platform/core/a", "platform/core/b"]),
        "headers over each other's sources, one way": (
            {"platform/core/a.h": "", "platform/core/a.cpp": '#include "platform/core/a.h"\n',
             "platform/core/b.h": '#include "platform/core/a.h"\n',
             "platform/core/b.cpp": '#include "platform/core/b.h"\n#include <a.h>\n'},
            "file", 0, []),
        "two layers including each other": (
            {"platform/io/f.h": '#include "shows/s.h"\n', "shows/s.cpp": '#include "platform/io/f.h"\n',
             "shows/s.h": ""},
            "folder", 1, ["platform/io", "shows"]),
        "a loop inside the kernel is not one between layers": (
            {"platform/core/a.h": '#include "platform/tween/t.h"\n',
             "platform/tween/t.cpp": '#include "platform/core/a.h"\n', "platform/tween/t.h": ""},
            "folder", 0, []),
    }

    def test_cases(self):
        for name, (files, by, status, members) in self.CASES.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as src:
                for rel, text in files.items():
                    os.makedirs(os.path.join(src, os.path.dirname(rel)), exist_ok=True)
                    with open(os.path.join(src, rel), "w", encoding="utf-8") as f:
                        f.write(text)
                r = run(src, by)
                self.assertEqual(r.returncode, status, r.stderr)
                if members:
                    self.assertIn(f"include cycle ({len(members)} ", r.stderr)
                    self.assertIn(" <-> ".join(members), r.stderr)
                else:
                    self.assertEqual(r.stderr, "")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
