#!/usr/bin/env python3
"""The documents of data/txt/ are what scripts/make_txt_documents.py writes, byte for byte, so
that a text changed in a shipped PDF alone cannot get lost at the next run of the generator; and
each is a PDF whose cross-reference table points at its objects."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../.."))
SHIPPED = os.path.join(ROOT, "data", "txt")


class GeneratorWritesTheShippedDocuments(unittest.TestCase):
    def test_generated_files_equal_data_txt(self):
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "make_txt_documents.py"), folder],
                           check=True, cwd=folder)
            generated = sorted(os.listdir(folder))
            self.assertEqual(generated, sorted(os.listdir(SHIPPED)))
            for name in generated:
                with self.subTest(name):
                    with open(os.path.join(folder, name), "rb") as f, open(os.path.join(SHIPPED, name), "rb") as g:
                        self.assertEqual(f.read(), g.read(),
                                         "data/txt/%s differs from what scripts/make_txt_documents.py writes; "
                                         "change the script's text and run it" % name)

    def test_every_object_is_where_the_cross_reference_table_says(self):
        for name in os.listdir(SHIPPED):
            with self.subTest(name):
                with open(os.path.join(SHIPPED, name), "rb") as f:
                    data = f.read()
                self.assertTrue(data.startswith(b"%PDF-1."))
                start = int(re.search(rb"startxref\n(\d+)\n%%EOF\n$", data).group(1))
                self.assertEqual(data[start:start + 5], b"xref\n")
                entries = re.findall(rb"(\d{10}) 00000 n \n", data[start:])
                self.assertGreater(len(entries), 0)
                for number, offset in enumerate(entries, 1):
                    self.assertTrue(data[int(offset):].startswith(b"%d 0 obj\n" % number), number)


if __name__ == "__main__":
    unittest.main()
