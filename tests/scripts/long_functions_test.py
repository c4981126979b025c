#!/usr/bin/env python3
"""The function-length check on planted sources: what it counts and when it fails."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "long-functions.py")


def body(lines):
    return "".join(f"    x += {i};\n" for i in range(lines))


class LongFunctions(unittest.TestCase):
    def run_check(self, source, *args):
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "a.cpp"), "w", encoding="utf-8") as f:
                f.write(source)
            return subprocess.run([sys.executable, SCRIPT, *args, folder], capture_output=True, text=True)

    def test_cases(self):
        # (name, source, functions over 5 lines)
        cases = [
            ("short function", "int f() {\n" + body(3) + "}\n", []),
            ("long free function", "int f(int x) {\n" + body(6) + "}\n", ["f"]),
            ("member in a namespace", "namespace n {\nint C::g() const {\n" + body(6) + "}\n}\n", ["C::g"]),
            ("constructor with initialisers", "C::C() : m(1), k{2} {\n" + body(6) + "}\n", ["C::C"]),
            ("braces in texts and comments", 'int f() {\n  s = "{{{";\n  // }}}\n  c = \'}\';\n}\n', []),
            ("long class body is no function", "struct S {\n" + "  int a;\n" * 9 + "};\n", []),
            ("a lambda counts with its function", "void f() {\n  auto l = [] {\n" + body(6) + "  };\n}\n", ["f"]),
        ]
        for name, source, expected in cases:
            with self.subTest(name):
                listed = self.run_check(source, "-n", "5")
                found = [line.split()[-1] for line in listed.stdout.splitlines()]
                self.assertEqual(found, expected)
                checked = self.run_check(source, "-n", "5", "--check")
                self.assertEqual(checked.returncode, 1 if expected else 0, checked.stderr)


if __name__ == "__main__":
    unittest.main()
