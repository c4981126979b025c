#!/usr/bin/env python3
"""The shipped material database is what scripts/make_material_db.py writes, byte for byte, so
that a value typed into data/material.dat alone cannot get lost at the next run of the generator;
and the values worked out from a clause hold what that clause gives."""
import difflib
import math
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../.."))
DATABASE = os.path.join(ROOT, "data", "material.dat")


def norm_objects(root, category, sub, norm):
    """{object name: {short name: value text}} of one norm of the database."""
    for k in root.findall("Kategorie"):
        if k.get("Name") != category:
            continue
        for u in k.findall("Unterkategorie"):
            if u.get("Name") != sub:
                continue
            for n in u.findall("Norm"):
                if n.get("Name") == norm:
                    return {o.get("Name"): {e.get("Kurzname"): e.get("Wert01") for e in o.findall("Eigenschaft")}
                            for o in n.findall("Objekt")}
    raise AssertionError(f"no norm {category} / {sub} / {norm}")


class GeneratorWritesTheShippedDatabase(unittest.TestCase):
    def test_generated_file_equals_data_material_dat(self):
        with tempfile.TemporaryDirectory() as folder:
            target = os.path.join(folder, "material.dat")
            subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "make_material_db.py"), target],
                           check=True, cwd=folder)
            with open(target, "rb") as f:
                generated = f.read()
        with open(DATABASE, "rb") as f:
            shipped = f.read()
        if generated != shipped:
            diff = difflib.unified_diff(shipped.decode("utf-8", "replace").splitlines(),
                                        generated.decode("utf-8", "replace").splitlines(),
                                        "data/material.dat", "generated", lineterm="", n=1)
            self.fail("data/material.dat differs from what scripts/make_material_db.py writes; change the "
                      "generator's tables and run it:\n" + "\n".join(list(diff)[:40]))


class ValuesFollowTheirClauses(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = ET.parse(DATABASE).getroot()

    def test_toothed_plates_allowable_load_does_not_depend_on_the_angle(self):
        # EN 1995-1-1, 8.10 (8.72): F_v,Rk = 18 dc^1.5 for types C1 to C9, whatever the angle to
        # the grain; the records give it divided by 1.75, in kN.
        connectors = norm_objects(self.root, "Verbindungsmittel", "Duebel", "DIN 1052")
        plates = {name: v for name, v in connectors.items() if name.startswith("Bulldog ")}
        self.assertEqual(len(plates), 5)
        for name, v in plates.items():
            with self.subTest(name):
                expected = 18 * float(v["dd"]) ** 1.5 / 1.75 / 1000
                for angle in ("30", "60", "90"):
                    self.assertAlmostEqual(float(v["zul.N1_" + angle]), expected, places=3)

    def test_ring_connectors_allowable_load_falls_with_the_angle(self):
        # EN 1995-1-1, 8.9 (8.61) and (8.65), he = 15 mm, divided by 1.75, in kN
        connectors = norm_objects(self.root, "Verbindungsmittel", "Duebel", "DIN 1052")
        rings = {name: v for name, v in connectors.items() if name.startswith("Appel ")}
        self.assertEqual(len(rings), 4)
        for name, v in rings.items():
            dc = float(v["dd"])
            f0 = min(35 * dc**1.5, 31.5 * dc * 15)
            for angle in (30, 60, 90):
                with self.subTest(name=name, angle=angle):
                    a = math.radians(angle)
                    expected = f0 / ((1.3 + 0.001 * dc) * math.sin(a) ** 2 + math.cos(a) ** 2) / 1.75 / 1000
                    self.assertAlmostEqual(float(v[f"zul.N1_{angle}"]), expected, places=3)

    def test_glulam_mean_density_is_that_of_en_14080(self):
        # EN 14080:2013, Tables 4 and 5: rho_g,mean in kg/m3; the unit weight follows it
        mean = {"GL 20 h": 370, "GL 22 h": 410, "GL 24 h": 420, "GL 26 h": 445, "GL 28 h": 460, "GL 30 h": 480,
                "GL 32 h": 490, "GL 20 c": 390, "GL 22 c": 390, "GL 24 c": 400, "GL 26 c": 420, "GL 28 c": 420,
                "GL 30 c": 430, "GL 32 c": 440}
        for norm in ("DIN 1052 Neu", "EC5", "EC5 NA (DE)", "SIA 265:2003"):
            timber = norm_objects(self.root, "Holz", "Natur- u. Brettschichtholz", norm)
            for name, rho in mean.items():
                with self.subTest(norm=norm, name=name):
                    self.assertEqual(float(timber[name]["rhom"]), rho)
                    self.assertAlmostEqual(float(timber[name]["gamma"]), round(rho * 9.81 / 1000, 1))

    def test_fifth_percentile_modulus_is_that_of_the_class_tables(self):
        # E_0,05 in N/mm²: EN 338:2016 Table 1 (C) and Table 3 (D), EN 14080:2013 Tables 4 and 5
        # (E_0,g,05), LVL 48 P (EN 14374) its declared value. EN 338 tabulates E_0,05 = 0.67 E_0,mean
        # for softwood and 0.84 E_0,mean for hardwood (EN 384), to 100 N/mm²: C24 0.67·11000 = 7370
        # -> 7400, C45 0.67·15000 = 10050 -> 10100, D30 0.84·11000 = 9240 -> 9200, D80 0.84·24000 =
        # 20160 -> 20200. Glulam is below 5/6 E_0,g,mean in several classes: GL 30 h 11300 < 11333,
        # GL 24 c 9100 < 9167.
        e005 = {"NH C 14": 4700, "NH C 16": 5400, "NH C 18": 6000, "NH C 20": 6400, "NH C 22": 6700,
                "NH C 24": 7400, "NH C 27": 7700, "NH C 30": 8000, "NH C 35": 8700, "NH C 40": 9400,
                "NH C45": 10100, "NH C50": 10700,
                "LH D 18": 8000, "LH D 24": 8400, "LH D 27": 8800, "LH D 30": 9200, "LH D 35": 10100,
                "LH D 40": 10900, "LH D 45": 11300, "LH D 50": 11800, "LH D 55": 13000, "LH D 60": 14300,
                "LH D 65": 15500, "LH D 70": 16800, "LH D 75": 18500, "LH D 80": 20200,
                "GL 20 h": 7000, "GL 22 h": 8800, "GL 24 h": 9600, "GL 26 h": 10100, "GL 28 h": 10500,
                "GL 30 h": 11300, "GL 32 h": 11800, "GL 20 c": 8600, "GL 22 c": 8600, "GL 24 c": 9100,
                "GL 26 c": 10000, "GL 28 c": 10400, "GL 30 c": 10800, "GL 32 c": 11200,
                "FSH LVL 48 P": 11600}
        en384 = {"NH": 0.67, "LH": 0.84}
        for norm in ("DIN 1052 Neu", "EC5", "EC5 NA (DE)", "SIA 265:2003"):
            timber = norm_objects(self.root, "Holz", "Natur- u. Brettschichtholz", norm)
            self.assertEqual(set(timber), set(e005), norm)
            for name, v in timber.items():
                with self.subTest(norm=norm, name=name):
                    self.assertEqual(float(v["E005"]), e005[name])
                    self.assertLess(float(v["E005"]), float(v["E0"]))
                    if v["Art"] in en384:
                        self.assertLessEqual(abs(float(v["E005"]) - en384[v["Art"]] * float(v["E0"])), 50)
        # the allowable-stress DIN 1052 rows know no E_0,05: the engine takes its share of E_0 there
        old = norm_objects(self.root, "Holz", "Natur- u. Brettschichtholz", "DIN 1052")
        self.assertTrue(old)
        for name, v in old.items():
            with self.subTest(norm="DIN 1052", name=name):
                self.assertNotIn("E005", v)

    def test_eurocode_gives_each_material_its_own_partial_factor(self):
        # EN 1995-1-1, Table 2.3: solid timber 1.3, glued laminated timber 1.25, LVL, plywood and
        # OSB 1.2, particle and fibre boards 1.3
        factor = {"NH": 1.3, "LH": 1.3, "BS": 1.25, "FSH": 1.2, "SH": 1.2, "O2": 1.2, "O3": 1.2, "O4": 1.2,
                  "SP5": 1.3, "SP4": 1.3, "SP6": 1.3, "SP7": 1.3, "FH1": 1.3, "FH2": 1.3, "FHL": 1.3}
        records = dict(norm_objects(self.root, "Holz", "Natur- u. Brettschichtholz", "EC5"))
        records.update(norm_objects(self.root, "Sonstige", "Beplankungen", "EC5"))
        for name, v in records.items():
            if v["Art"] not in factor:
                continue
            with self.subTest(name):
                self.assertEqual(float(v["gamma_mg"]), factor[v["Art"]])

    def test_eurocode_spacings_of_rings_and_toothed_plates_follow_their_own_tables(self):
        # EN 1995-1-1, 8.9 Table 8.7 (ring connectors A1): a1 = (1.2 + 0.8 |cos a|) dc;
        # 8.10 Table 8.8 (toothed plates C1 to C9): a1 = (1.2 + 0.3 |cos a|) dc; in cm
        rule = {"A": 0.8, "C": 0.3}
        for norm in ("DIN 1052 Neu", "EC5", "EC5 NA (DE)"):
            connectors = norm_objects(self.root, "Verbindungsmittel", "Duebel", norm)
            self.assertEqual({name[0] for name in connectors}, set(rule))
            for name, v in connectors.items():
                dc = float(v["dc"])
                for angle in (30, 90):
                    with self.subTest(norm=norm, name=name, angle=angle):
                        a1 = (1.2 + rule[name[0]] * abs(math.cos(math.radians(angle)))) * dc
                        self.assertAlmostEqual(float(v[f"minA_{angle}"]), a1, places=3)

    def test_gypsum_plasterboards_partial_factor_names_the_rule_that_gives_it(self):
        # EN 1995-1-1 Table 2.3 does not list gypsum plasterboards; DIN 18180:2014-09, 6.4.1,
        # Table 3 gives their gamma_M = 1.3 for the design by DIN EN 1995-1-1/NA
        found = 0
        for norm in self.root.iter("Norm"):
            if norm.get("Name") != "EC5":
                continue
            for o in norm.findall("Objekt"):
                props = {e.get("Kurzname"): e for e in o.findall("Eigenschaft")}
                if "Art" not in props or props["Art"].get("Wert01") != "GK":
                    continue
                found += 1
                with self.subTest(o.get("Name")):
                    self.assertEqual(float(props["gamma_mg"].get("Wert01")), 1.3)
                    self.assertIn("DIN 18180:2014-09 Tab. 3", props["gamma_mg"].get("Name"))
        self.assertEqual(found, 1)


if __name__ == "__main__":
    unittest.main()
