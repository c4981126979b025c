#!/usr/bin/env python3
"""Every expansion of the connection-type list names, in a comment, what it expands to per type, so
that a search for `CheckH10` finds the table that calls it: the tree is current, and the check
finds each kind of planted fault and --write mends it."""
import importlib.util
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("type_tables", os.path.join(HERE, "../../scripts/type-tables.py"))
type_tables = importlib.util.module_from_spec(spec)
spec.loader.exec_module(type_tables)

TYPE_LIST = """#define ZEV_CONNECTION_TYPES(X)     \\
    X(H1, 1, Hanger, Given, false)  \\
    X(H2, 2, LapJoint, Given, false)
"""

CURRENT = """const Check kChecks[] = {
// per type: CheckH1, CheckH2
#define ZEV_TYPE_CHECK(token, number, name, loads, verdict) &C::Check##token,
    ZEV_CONNECTION_TYPES(ZEV_TYPE_CHECK)
#undef ZEV_TYPE_CHECK
};
"""


class TypeTables(unittest.TestCase):
    def tree(self, files):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        root = folder.name
        for path, text in {"connection/pemo/connection_types.h": TYPE_LIST, **files}.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        return root

    def test_the_tree_names_every_expansion(self):
        self.assertEqual(type_tables.check(type_tables.ROOT), [])

    def test_a_current_comment_passes(self):
        self.assertEqual(type_tables.check(self.tree({"a.cpp": CURRENT})), [])

    def test_planted_faults_are_found_and_mended(self):
        cases = {
            "no comment": CURRENT.replace("// per type: CheckH1, CheckH2\n", ""),
            "a type missing": CURRENT.replace("CheckH1, CheckH2", "CheckH1"),
            "a type too many": CURRENT.replace("CheckH1, CheckH2", "CheckH1, CheckH2, CheckH3"),
            "another name": CURRENT.replace("Check##token", "Verify##token"),
            "by name": CURRENT.replace("Check##token", "Check##name"),
        }
        for what, text in cases.items():
            with self.subTest(what):
                root = self.tree({"a.cpp": text})
                problems = type_tables.check(root)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn("a.cpp", problems[0])
                self.assertIn("ZEV_TYPE_CHECK", problems[0])
                type_tables.check(root, write=True)
                self.assertEqual(type_tables.check(root), [])

    def test_written_comment_names_every_pasted_name(self):
        text = """// The import's transfers, one a type.
#define ZEV_TYPE_OBJECT(token, number, name, loads, verdict) \\
    CConnection##token m_##name;
ZEV_CONNECTION_TYPES(ZEV_TYPE_OBJECT)
"""
        root = self.tree({"b.h": text})
        type_tables.check(root, write=True)
        with open(os.path.join(root, "b.h"), encoding="utf-8") as f:
            written = f.read()
        self.assertEqual(
            written.splitlines()[:3],
            ["// The import's transfers, one a type.",
             "// per type: CConnectionH1, CConnectionH2, m_Hanger, m_LapJoint",
             "#define ZEV_TYPE_OBJECT(token, number, name, loads, verdict) \\"])

    def test_long_lists_wrap_at_the_column_limit(self):
        names = [f"WriteDocumentOfAVeryLongTypeNameH{k}" for k in range(1, 11)]
        lines = type_tables.comment_lines(names, "    ")
        self.assertGreater(len(lines), 1)
        for line in lines:
            self.assertLessEqual(len(line), type_tables.COLUMNS)
            self.assertTrue(line.startswith("    //"))
        folded = " ".join(l.strip()[2:].strip() for l in lines)
        self.assertEqual(" ".join(folded.split()), type_tables.expected_text(names))

    def test_an_expansion_without_pasted_names_needs_no_comment(self):
        text = """#define ROW(token, number, name, loads, verdict) {#token, number},
ZEV_CONNECTION_TYPES(ROW)
"""
        self.assertEqual(type_tables.check(self.tree({"c.cpp": text})), [])


if __name__ == "__main__":
    sys.exit(unittest.main())
