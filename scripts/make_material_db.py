#!/usr/bin/env python3
"""Writes data/material.dat, the suite's standard material database, from the
characteristic values of the published standards below. Run it after changing a value: the test
material_db_test fails while data/material.dat differs from what this script writes."""
import math
import sys
from xml.sax.saxutils import quoteattr

UNITS = {"rho": "kg/m³", "rhom": "kg/m³", "E0": "N/mm²", "E005": "N/mm²", "G": "N/mm²", "E": "N/mm²", "gamma": "kN/m³", "Ecm": "N/mm²",
         "dn": "1/10 mm", "ln": "mm", "d": "mm"}
LONG = {"Art": "Holzart", "rho": "Rohdichte", "rhom": "Mittelwert der Rohdichte", "E0": "Elastizitätsmodul",
        "E005": "5%-Quantil des Elastizitätsmoduls", "G": "Schubmodul",
        "fmk": "Biegefestigkeit", "ft0k": "Zugfestigkeit parallel", "ft90k": "Zugfestigkeit rechtwinklig",
        "fc0k": "Druckfestigkeit parallel", "fc90k": "Druckfestigkeit rechtwinklig", "fvk": "Schubfestigkeit",
        "fc0d": "Bemessungswert Druckfestigkeit", "gamma": "Wichte", "gamma_m": "Teilsicherheitsbeiwert",
        "gamma_mg": "Teilsicherheitsbeiwert Verbindungen", "NAD": "Nationaler Anhang",
        "E": "Elastizitätsmodul", "fyk": "Streckgrenze", "fykt": "Streckgrenze t > 40 mm",
        "fuk": "Zugfestigkeit", "Ecm": "Elastizitätsmodul", "fck": "Druckfestigkeit", "fctm": "Zugfestigkeit",
        "lang": "Bezeichnung", "d": "Dicken", "fm0kp": "Plattenbiegefestigkeit parallel",
        "fm90kp": "Plattenbiegefestigkeit rechtwinklig", "dn": "Nageldurchmesser", "ln": "Nagellänge"}


def prop(indent, short, value, formula="", name=None, unit=None):
    if unit is None:
        unit = UNITS.get(short, "N/mm²" if short.startswith(("f", "sigma", "tau", "E")) else "")
    if name is None:
        name = LONG.get(short, short)
    return (f'{indent}<Eigenschaft Kurzname={quoteattr(short)} Wert01={quoteattr(str(value))} '
            f'Formel={quoteattr(formula)} Name={quoteattr(name)} Einheit={quoteattr(unit)}/>\n')


def fmt(x):
    return "%g" % x


class Writer:
    def __init__(self):
        self.out = ['<?xml version="1.0" encoding="UTF-8"?>\n<root>\n']

    def open(self, element, name, prio, indent, props=(), comment=None, extra=""):
        self.out.append(f'{indent}<{element} Name={quoteattr(name)} Prioritaet="{prio}"{extra}>\n')
        if comment:
            self.out.append(f'{indent}  <Kommentar Text={quoteattr(comment)}/>\n')
        for p in props:
            self.out.append(prop(indent + "  ", *p))

    def close(self, element, indent):
        self.out.append(f"{indent}</{element}>\n")

    def objects(self, indent, rows, default):
        for i, (name, props) in enumerate(rows):
            extra = ' default="1"' if name == default else ""
            self.open("Objekt", name, i, indent, props, extra=extra)
            self.close("Objekt", indent)


# EN 338:2016 softwood: fmk ft0k ft90k fc0k fc90k fvk E0mean Gmean rhok rhomean
SOFTWOOD = {14: (14, 7.2, 0.4, 16, 2.0, 3.0, 7000, 440, 290, 350), 16: (16, 8.5, 0.4, 17, 2.2, 3.2, 8000, 500, 310, 370),
            18: (18, 10, 0.4, 18, 2.2, 3.4, 9000, 560, 320, 380), 20: (20, 11.5, 0.4, 19, 2.3, 3.6, 9500, 590, 330, 400),
            22: (22, 13, 0.4, 20, 2.4, 3.8, 10000, 630, 340, 410), 24: (24, 14.5, 0.4, 21, 2.5, 4.0, 11000, 690, 350, 420),
            27: (27, 16.5, 0.4, 22, 2.5, 4.0, 11500, 720, 360, 430), 30: (30, 19, 0.4, 24, 2.7, 4.0, 12000, 750, 380, 460),
            35: (35, 22.5, 0.4, 25, 2.7, 4.0, 13000, 810, 390, 470), 40: (40, 26, 0.4, 27, 2.8, 4.0, 14000, 880, 400, 480),
            45: (45, 30, 0.4, 29, 2.9, 4.0, 15000, 940, 410, 490), 50: (50, 33.5, 0.4, 30, 3.0, 4.0, 16000, 1000, 430, 520)}
# EN 338:2016 hardwood
HARDWOOD = {18: (18, 11, 0.6, 18, 4.8, 3.5, 9500, 590, 475, 570), 24: (24, 14, 0.6, 21, 4.9, 3.7, 10000, 620, 485, 580),
            27: (27, 16, 0.6, 22, 5.1, 3.8, 10500, 660, 510, 610), 30: (30, 18, 0.6, 24, 5.3, 3.9, 11000, 690, 530, 640),
            35: (35, 21, 0.6, 25, 5.4, 4.1, 12000, 750, 540, 650), 40: (40, 24, 0.6, 27, 5.5, 4.2, 13000, 810, 550, 660),
            45: (45, 27, 0.6, 29, 5.8, 4.4, 13500, 840, 580, 700), 50: (50, 30, 0.6, 30, 6.2, 4.5, 14000, 880, 620, 740),
            55: (55, 33, 0.6, 32, 6.6, 4.7, 15500, 970, 660, 790), 60: (60, 36, 0.6, 33, 10.5, 4.8, 17000, 1060, 700, 840),
            65: (65, 39, 0.6, 35, 11.3, 5.0, 18500, 1160, 750, 900), 70: (70, 42, 0.6, 36, 12.0, 5.0, 20000, 1250, 800, 960),
            75: (75, 45, 0.6, 37, 12.8, 5.0, 22000, 1380, 850, 1020), 80: (80, 48, 0.6, 38, 13.5, 5.0, 24000, 1500, 900, 1080)}
# EN 14080:2013 glued laminated timber
GLULAM = {"20 h": (20, 16, 0.5, 20, 2.5, 3.5, 8400, 650, 340, 370), "22 h": (22, 17.6, 0.5, 22, 2.5, 3.5, 10500, 650, 370, 410),
          "24 h": (24, 19.2, 0.5, 24, 2.5, 3.5, 11500, 650, 385, 420), "26 h": (26, 20.8, 0.5, 26, 2.5, 3.5, 12100, 650, 405, 445),
          "28 h": (28, 22.3, 0.5, 28, 2.5, 3.5, 12600, 650, 425, 460), "30 h": (30, 24, 0.5, 30, 2.5, 3.5, 13600, 650, 430, 480),
          "32 h": (32, 25.6, 0.5, 32, 2.5, 3.5, 14200, 650, 440, 490), "20 c": (20, 15, 0.5, 18.5, 2.5, 3.5, 10400, 650, 355, 390),
          "22 c": (22, 16, 0.5, 20, 2.5, 3.5, 10400, 650, 355, 390), "24 c": (24, 17, 0.5, 21.5, 2.5, 3.5, 11000, 650, 365, 400),
          "26 c": (26, 19, 0.5, 23.5, 2.5, 3.5, 12000, 650, 385, 420), "28 c": (28, 19.5, 0.5, 24, 2.5, 3.5, 12500, 650, 390, 420),
          "30 c": (30, 19.5, 0.5, 24.5, 2.5, 3.5, 13000, 650, 390, 430), "32 c": (32, 19.5, 0.5, 24.5, 2.5, 3.5, 13500, 650, 400, 440)}
# LVL of the strength class LVL 48 P (EN 14374, declared values of the class)
LVL = {"FSH LVL 48 P": (44, 35, 0.5, 35, 6.0, 4.1, 13800, 430, 480, 510)}

# E_0,05 in N/mm², the fifth percentile of E_0 that buckling takes (EN 1995-1-1, 6.3.2 (6.21)):
# EN 338:2016 Table 1 (softwood C classes) and Table 3 (hardwood D classes), E_0,05 column;
# EN 14080:2013 Table 4 (homogeneous GL h) and Table 5 (combined GL c), E_0,g,05;
# LVL 48 P its declared E_0,05 of the class (EN 14374).
SOFTWOOD_E005 = {14: 4700, 16: 5400, 18: 6000, 20: 6400, 22: 6700, 24: 7400, 27: 7700, 30: 8000, 35: 8700, 40: 9400,
                 45: 10100, 50: 10700}
HARDWOOD_E005 = {18: 8000, 24: 8400, 27: 8800, 30: 9200, 35: 10100, 40: 10900, 45: 11300, 50: 11800, 55: 13000,
                 60: 14300, 65: 15500, 70: 16800, 75: 18500, 80: 20200}
GLULAM_E005 = {"20 h": 7000, "22 h": 8800, "24 h": 9600, "26 h": 10100, "28 h": 10500, "30 h": 11300, "32 h": 11800,
               "20 c": 8600, "22 c": 8600, "24 c": 9100, "26 c": 10000, "28 c": 10400, "30 c": 10800, "32 c": 11200}
LVL_E005 = {"FSH LVL 48 P": 11600}

# DIN 1052-1:1988: allowable stresses in MN/m² (Ep, sigma_b, sigma_zp, sigma_zs, sigma_dp, sigma_ds, tau_q, tau_a);
# the hole-bearing values (sigma_l..., fwb_...) are the dowel values of the same code, rounded.
OLD_TIMBER = {"NH S 10": ("NH", 10000, 10, 7, 0.05, 8.5, 2.0, 0.9, 0.9, 8.5, 5.5, 3.7, 420),
              "NH MS 10": ("NH", 11000, 11, 7, 0.05, 8.5, 2.0, 0.9, 0.9, 8.5, 5.5, 3.7, 420),
              "NH S 7": ("NH", 8000, 7, 0, 0.0, 6, 2.0, 0.9, 0.9, 6.0, 4.0, 2.6, 420),
              "NH MS 7": ("NH", 8000, 7, 0, 0.0, 6, 2.0, 0.9, 0.9, 6.0, 4.0, 2.6, 420),
              "NH S 13": ("NH", 10500, 13, 9, 0.05, 11, 2.0, 0.9, 0.9, 8.5, 5.5, 3.7, 420),
              "NH C 24": ("NH", 11000, 10, 7, 0.05, 8.5, 2.0, 0.9, 0.9, 8.5, 5.5, 3.7, 420),
              "BS 11 S 10": ("BS", 11000, 11, 8.5, 0.05, 8.5, 2.5, 1.2, 1.2, 8.5, 5.5, 3.7, 420),
              "BS 14": ("BS", 11000, 14, 10.5, 0.05, 11, 2.5, 1.2, 1.2, 8.5, 5.5, 3.7, 420),
              "LH mG C": ("LH", 17000, 17, 10, 0.05, 13, 4.0, 1.6, 1.6, 13.0, 8.5, 5.5, 750)}

SOFT_NAMES = {c: (f"NH C{c}" if c >= 45 else f"NH C {c}") for c in SOFTWOOD}


# EN 1995-1-1 Table 2.3: gamma_M of the material, fundamental combinations; the Eurocode norm
# gives it per material, the other codes one value for the norm.
MATERIAL_GAMMA_M = {"BS": 1.25, "FSH": 1.2, "SH": 1.2, "O2": 1.2, "O3": 1.2, "O4": 1.2}
MATERIAL_GAMMA_M_NAME = "Teilsicherheitsbeiwert (EN 1995-1-1 Tab. 2.3)"
# Table 2.3 does not list gypsum plasterboards (EN 520); the German rules give their gamma_M for
# the design by DIN EN 1995-1-1/NA: DIN 18180:2014-09, 6.4.1, Table 3.
GYPSUM_GAMMA_M = {"GK": (1.3, "Teilsicherheitsbeiwert (DIN 18180:2014-09 Tab. 3)")}


def material_gamma(art):
    if art in GYPSUM_GAMMA_M:
        value, name = GYPSUM_GAMMA_M[art]
        return ("gamma_mg", fmt(value), "", name)
    return ("gamma_mg", fmt(MATERIAL_GAMMA_M.get(art, 1.3)), "", MATERIAL_GAMMA_M_NAME)


def timber_props(art, v, e005, gamma_m, per_material):
    fmk, ft0k, ft90k, fc0k, fc90k, fvk, e0, g, rhok, rhom = v
    fc0d = fmt(fc0k / gamma_m)
    props = [("Art", art), ("rho", rhok), ("rhom", rhom), ("E0", e0), ("E005", e005), ("G", g), ("fmk", fmk),
             ("ft0k", ft0k), ("ft90k", ft90k), ("fc0k", fc0k), ("fc90k", fc90k), ("fvk", fvk),
             ("fc0d", fc0d, "fc0k/gamma_m"), ("gamma", fmt(round(rhom * 9.81 / 1000, 1))), ("NAD", 0)]
    return props + ([material_gamma(art)] if per_material else [])


def timber_rows(gamma_m, per_material):
    def row(name, art, v, e005):
        return (name, timber_props(art, v, e005, gamma_m, per_material))

    rows = [row(SOFT_NAMES[c], "NH", v, SOFTWOOD_E005[c]) for c, v in SOFTWOOD.items()]
    rows += [row(f"GL {k}", "BS", v, GLULAM_E005[k]) for k, v in GLULAM.items()]
    rows += [row(f"LH D {c}", "LH", v, HARDWOOD_E005[c]) for c, v in HARDWOOD.items()]
    rows += [row(k, "FSH", v, LVL_E005[k]) for k, v in LVL.items()]
    return rows


def old_timber_rows():
    keys = ("Ep", "sigma_b", "sigma_zp", "sigma_zs", "sigma_dp", "sigma_ds", "tau_q", "tau_a", "sigma_le",
            "sigma_lzm", "sigma_lzs")
    rows = []
    for name, (art, *vals, rho) in OLD_TIMBER.items():
        # the code knows one density; it stands for the mean as well
        props = [("Art", art), ("rho", rho), ("rhom", rho)] + list(zip(keys, vals))
        props += [("fwb_e_sd", vals[8]), ("fwb_zs_sd", vals[10]), ("fwb_zm_sd", vals[9]),
                  ("fwb_e_blz", vals[8]), ("fwb_zs_blz", vals[10]), ("fwb_zm_blz", vals[9]),
                  ("gamma", fmt(rho * 1.2 / 100)), ("NAD", 0)]
        rows.append((name, props))
    return rows


# EN 10025-2: fy (t <= 40), fy (40 < t <= 80), fu; DIN 18800 names with their old values
STEELS = [("S235", 235, 215, 360), ("S275", 275, 255, 430), ("S355", 355, 335, 490)]
OLD_STEELS = [("Stahl St37", 240, 215, 360), ("Stahl St52", 360, 325, 510), ("St37-2", 240, 215, 360),
              ("St52-3", 360, 325, 510)]


def steel_rows(grades):
    return [(n, [("E", 210000), ("G", 81000), ("fyk", fy), ("fykt", fyt), ("fuk", fu), ("Art", "Stahl")])
            for n, fy, fyt, fu in grades]


REBAR = [("B500A", 500, 525), ("B500B", 500, 540)]
OLD_REBAR = [("BSt 500 SA", 500, 525), ("BSt 500 MA", 500, 525), ("BSt 500 SB", 500, 540), ("BSt 500 MB", 500, 540)]

# EN 1992-1-1 Table 3.1; lightweight concrete of density class 1.8 per 11.3.
CONCRETE = [("C20/25", 20, 2.2, 30000), ("C25/30", 25, 2.6, 31000), ("C30/37", 30, 2.9, 33000),
            ("C35/45", 35, 3.2, 34000), ("C40/50", 40, 3.5, 35000), ("C45/55", 45, 3.8, 36000),
            ("C50/60", 50, 4.1, 37000)]
LIGHT = [("LC20/22", 20, 1.96, 20100), ("LC25/28", 25, 2.32, 20700), ("LC30/33", 30, 2.58, 22100)]

# EN 12369-1 (OSB, particleboard, fibreboard), EN 636 plywood class F20/10 E40/20, EN 520 gypsum boards;
# Art, long name, thicknesses, fc0k, fvk (panel shear), fm0kp, fm90kp, rho, E0, G
BOARDS = [("SH", "Sperrholz F20/10 E40/20", "12 15 18 21", 15, 3.5, 20, 10, 450, 4000, 350),
          ("O2", "OSB/2", "10 12 15 18 22", 15.9, 6.8, 18, 9, 550, 4930, 1080),
          ("O3", "OSB/3", "10 12 15 18 22", 15.9, 6.8, 18, 9, 550, 4930, 1080),
          ("O4", "OSB/4", "10 12 15 18 22", 18.1, 6.9, 24.5, 13, 550, 6780, 1090),
          ("SP", "Spanplatte P5", "13 16 19 22", 12.7, 7.0, 15, 15, 650, 3500, 960),
          ("SP4", "Spanplatte P4", "13 16 19 22", 12, 6.6, 14.2, 14.2, 650, 3200, 960),
          ("SP5", "Spanplatte P5 (feucht)", "13 16 19 22", 12.7, 7.0, 15, 15, 650, 3500, 960),
          ("SP6", "Spanplatte P6", "13 16 19 22", 14.1, 7.8, 16.5, 16.5, 650, 4400, 1200),
          ("SP7", "Spanplatte P7", "13 16 19 22", 15.3, 8.6, 18.3, 18.3, 650, 4600, 1250),
          ("FH1", "Faserplatte MBH.LA1", "10 12 15", 8, 4.5, 17, 17, 600, 2700, 1000),
          ("FH2", "Faserplatte MBH.LA2", "10 12 15", 9, 4.5, 18, 18, 650, 3100, 1100),
          ("FHL", "Faserplatte HB.HLA2", "3.5 5 6", 28, 16, 37, 37, 850, 4800, 2000),
          ("ZS", "Zementgebundene Spanplatte", "10 12 16 18", 11.5, 6.5, 9, 9, 1000, 4500, 1500),
          ("GK", "Gipskartonplatte Typ A", "12.5 15 18", 3.5, 1.0, 4.0, 1.7, 680, 2800, 700),
          ("XF", "Gipsfaserplatte", "10 12.5 15 18", 5.5, 2.0, 4.3, 4.3, 1150, 3800, 1600)]
APPROVED = [("SH1", "Dreischicht-Massivholzplatte", "19 27 32", 20, 3.5, 23, 5, 450, 8000, 500),
            ("XF", "Gipsfaserplatte (zugelassen)", "10 12.5 15 18", 5.5, 2.0, 4.3, 4.3, 1150, 3800, 1600)]

# The limit-state DIN 1052 knows plywood, OSB, particle board of EN 312 as one kind, gypsum boards and the
# approved boards; the EN 12369 classes of particle and fibre boards and cement-bonded boards are
# Eurocode kinds that the DIN 1052 board list refuses, so they stand under EC5 only.
DIN_BOARDS = [b for b in BOARDS if b[0] in ("GK", "SH1", "SH", "O2", "O3", "O4", "SP", "XF")]
# Under EC5 the particle board P5 has its EN 12369-1 class.
EC_BOARDS = [("SP5",) + b[1:] if b[0] == "SP" else b for b in BOARDS]


def board_rows(boards, per_material):
    rows = []
    for art, lang, d, fc, fv, fm0, fm90, rho, e0, g in boards:
        props = [("Art", art), ("lang", lang), ("d", d), ("NAD", 0), ("fc0k", fc), ("fvk", fv), ("fm0kp", fm0),
                 ("fm90kp", fm90), ("rho", rho), ("E0", e0), ("G", g), ("gamma", fmt(round(rho * 9.81 / 1000, 1)))]
        rows.append((lang, props + ([material_gamma(art)] if per_material else [])))
    return rows


NAILS = [("2.5 x 60", 25, 60), ("3.1 x 80", 31, 80), ("3.4 x 90", 34, 90), ("4.2 x 120", 42, 120),
         ("4.6 x 130", 46, 130), ("6.0 x 180", 60, 180)]


def fastener_rows(columns, rows):
    """Rows of (name, values): each value a property of the column (short name, long name, unit)."""
    return [(name, [(short, value, "", long, unit) for (short, long, unit), value in zip(columns, values)])
            for name, values in rows]


# Connectors of EN 912: ring connectors A1 (Appel) and toothed plates C1 (double-sided) and C2
# (single-sided) of the Bulldog kind; diameter, height and embedding depth in cm, bolt hole in mm.
# name, dc, hc, he, d3, bolt, smallest bolt, largest bolt
CONNECTORS = [("A1 65", 6.5, 3, 1.5, 13, "M12", "M12", "M12"), ("A1 80", 8, 3, 1.5, 13, "M12", "M12", "M12"),
              ("A1 95", 9.5, 3, 1.5, 13, "M12", "M12", "M16"), ("A1 126", 12.6, 3, 1.5, 13, "M12", "M12", "M16"),
              ("C1 50", 5, 1.3, 1.3, 13, "M12", "M12", "M12"), ("C1 62", 6.2, 1.6, 1.6, 13, "M12", "M12", "M16"),
              ("C1 75", 7.5, 1.95, 1.95, 17, "M16", "M16", "M16"), ("C1 95", 9.5, 2.4, 2.4, 17, "M16", "M16", "M24"),
              ("C1 117", 11.7, 3, 3, 21, "M20", "M20", "M24"), ("C2 50", 5, 0.66, 0.66, 13, "M12", "M12", "M12"),
              ("C2 62", 6.2, 0.87, 0.87, 13, "M12", "M12", "M16"), ("C2 75", 7.5, 1.04, 1.04, 17, "M16", "M16", "M16"),
              ("C2 95", 9.5, 1.27, 1.27, 17, "M16", "M16", "M24"), ("C2 117", 11.7, 1.6, 1.6, 21, "M20", "M20", "M24")]
# The same connectors under the allowable-stress DIN 1052: ring connectors (Appel) and toothed plates
# (Bulldog) by their diameter in mm; height in cm, bolt hole in mm.
OLD_RINGS = [(65, 3, 13, "M12"), (80, 3, 13, "M12"), (95, 3, 17, "M16"), (126, 3, 17, "M16")]
OLD_TOOTHED = [(50, 1.3, 13, "M12"), (62, 1.6, 13, "M12"), (75, 1.95, 17, "M16"), (95, 2.4, 17, "M16"),
               (117, 3, 21, "M20")]
RING_EMBEDDING = 15  # mm, the ring connectors' he
OLD_SAFETY = 1.75  # characteristic / allowable
# SIA 265: ring and half-ring connectors, diameter in cm, bolt
SIA_RINGS = [(6.5, "M12"), (8, "M12"), (9.5, "M16"), (12.6, "M16")]


def a1(dc, degrees):
    # EN 1995-1-1, 8.9, Table 8.7: spacing parallel to the grain, (1.2 + 0.8 |cos a|) dc
    return (1.2 + 0.8 * abs(math.cos(math.radians(degrees)))) * dc


def a1_toothed(dc, degrees):
    # EN 1995-1-1, 8.10, Table 8.8: spacing parallel to the grain of toothed plates (types C1 to
    # C9), (1.2 + 0.3 |cos a|) dc
    return (1.2 + 0.3 * abs(math.cos(math.radians(degrees)))) * dc


def r3(x):
    return fmt(round(x, 3))


def ring_capacity(dc, degrees):
    """EN 1995-1-1, 8.9 (8.61), (8.65): F_v,a,Rk of a ring connector in N (k1 to k4 = 1), dc in mm."""
    f0 = min(35 * dc**1.5, 31.5 * dc * RING_EMBEDDING)
    k90 = 1.3 + 0.001 * dc
    a = math.radians(degrees)
    return f0 / (k90 * math.sin(a) ** 2 + math.cos(a) ** 2)


def toothed_capacity(dc):
    """EN 1995-1-1, 8.10 (8.72): F_v,Rk of a toothed plate of types C1 to C9 in N (k1 to k3 = 1), dc in
    mm; it does not depend on the angle to the grain (only the bolt's share does)."""
    return 18 * dc**1.5


EC_CONNECTOR_COLUMNS = [("dc", "Dübeldurchmesser", "cm"), ("hc", "Dübelhöhe", "cm"), ("he", "Einlasstiefe", "cm"),
                        ("dA", "Außendurchmesser", "cm"), ("d3", "Bolzenloch", "mm"), ("db", "Bolzen", ""),
                        ("dbmin", "kleinster Bolzen", ""), ("dbmax", "größter Bolzen", ""),
                        ("minA_30", "Mindestabstand 30°", "cm"), ("minA_90", "Mindestabstand 90°", "cm"),
                        ("minB_30", "Mindestabstand 30° (Rand)", "cm"), ("minB_90", "Mindestabstand 90° (Rand)", "cm")]
OLD_CONNECTOR_COLUMNS = [("dd", "Dübeldurchmesser", "mm"), ("hd", "Dübelhöhe", "cm"),
                         ("dA_z", "Außendurchmesser", "cm"), ("d_Bl", "Bolzenloch", "mm"), ("db", "Bolzen", ""),
                         ("zul.N1_30", "zul. Last 30°", "kN"), ("zul.N1_60", "zul. Last 60°", "kN"),
                         ("zul.N1_90", "zul. Last 90°", "kN"), ("minA_30", "Mindestabstand 30°", "cm"),
                         ("minA_90", "Mindestabstand 90°", "cm")]
SIA_CONNECTOR_COLUMNS = [("dc", "Dübeldurchmesser", "cm"), ("hc", "Dübelhöhe", "cm"), ("he", "Einlasstiefe", "cm"),
                         ("dA", "Außendurchmesser", "cm"), ("db", "Bolzen", ""),
                         ("minA_30_S", "Mindestabstand 30° (Stirn)", "cm"),
                         ("minA_30_M", "Mindestabstand 30° (Mitte)", "cm"),
                         ("minA_90_S", "Mindestabstand 90° (Stirn)", "cm"),
                         ("minA_90_M", "Mindestabstand 90° (Mitte)", "cm")]


def ec_connector_rows():
    # The edge values ("Rand") repeat the spacings; they name no value of Tables 8.7 and 8.8 of their own.
    rows = []
    for name, dc, hc, he, d3, db, dbmin, dbmax in CONNECTORS:
        spacing = a1_toothed if name.startswith("C") else a1
        rows.append((name, [fmt(dc), fmt(hc), fmt(he), fmt(dc), d3, db, dbmin, dbmax, r3(spacing(dc, 30)),
                            r3(spacing(dc, 90)), r3(spacing(dc, 30)), r3(spacing(dc, 90))]))
    return fastener_rows(EC_CONNECTOR_COLUMNS, rows)


def old_connector_rows():
    rows = []
    for kind, table, capacity in [("Appel", OLD_RINGS, ring_capacity),
                                  ("Bulldog", OLD_TOOTHED, lambda dc, _degrees: toothed_capacity(dc))]:
        for dd, hd, hole, db in table:
            loads = [r3(capacity(dd, degrees) / OLD_SAFETY / 1000) for degrees in (30, 60, 90)]
            rows.append((f"{kind} {dd}", [dd, fmt(hd), fmt(dd / 10), hole, db] + loads +
                         [r3(a1(dd / 10, 30)), r3(a1(dd / 10, 90))]))
    return fastener_rows(OLD_CONNECTOR_COLUMNS, rows)


def sia_connector_rows():
    # The values between connectors ("Mitte") are 3/4 of a1 at 30 degrees and 0.9 dc at 90 degrees.
    rows = []
    for kind in ("Ringdübel", "Halb-Ringdübel"):
        for dc, db in SIA_RINGS:
            rows.append((f"{kind} {fmt(dc * 10)}", [fmt(dc), 3, 1.5, fmt(dc), db, r3(a1(dc, 30)),
                                                     r3(0.75 * a1(dc, 30)), r3(a1(dc, 90)), r3(0.9 * dc)]))
    return fastener_rows(SIA_CONNECTOR_COLUMNS, rows)


# Fully threaded screws (dimensions of EN 14592): the products by their head, the head's diameter
# and height in mm for each shank diameter, and the lengths of each diameter.
SCREW_LENGTHS = {6: (100, 160, 200), 8: (160, 240, 300), 10: (200, 300, 400)}
HEADS = {"countersunk": {6: (12, 3.6), 8: (16, 4.8), 10: (20, 6)},
         "wafer": {6: (15, 2.7), 8: (20, 3.6), 10: (25, 4.5)},
         "cylinder": {6: (8.1, 4.2), 8: (10.8, 5.6), 10: (13.5, 7)}}
SCREW_PRODUCTS = [("Fischer FPF-ZT ZPF", "cylinder"), ("Spax T-Star+ Vollg. Senkk.", "countersunk"),
                  ("Spax T-Star+ Vollg. Tellerk.", "wafer"), ("Spax T-Star+ Vollg. Zyl.k.", "cylinder"),
                  ("Würth ASSY plus VG Senkk.", "countersunk"), ("Würth ASSY plus VG Zyl.k.", "cylinder")]
SCREW_COLUMNS = [("ds", "Nenndurchmesser", "mm"), ("ls", "Länge", "mm"), ("dh", "Kopfdurchmesser", "mm"),
                 ("hh", "Kopfhöhe", "mm")]


def screw_rows(head):
    return fastener_rows(SCREW_COLUMNS, [(f"{ds} x {ls}", [ds, ls, fmt(HEADS[head][ds][0]), fmt(HEADS[head][ds][1])])
                                         for ds, lengths in SCREW_LENGTHS.items() for ls in lengths])


# Staples of wire, DIN 18182: wire diameter and shank length in mm
STAPLES = [(1.53, 45), (1.53, 50), (1.53, 63), (1.8, 63), (1.8, 80), (2, 80), (2, 100)]
STAPLE_BACK = 11.2
STAPLE_COLUMNS = [("dk", "Drahtdurchmesser", "mm"), ("ln", "Schaftlänge", "mm"), ("br", "Rückenbreite", "mm")]


def staple_rows():
    return fastener_rows(STAPLE_COLUMNS, [(f"{fmt(dk)} x {ln}", [fmt(dk), ln, fmt(STAPLE_BACK)]) for dk, ln in STAPLES])


def norm_of_rows(norm, comment, rows):
    # these norms carry no order of their own
    w.open("Norm", norm, 0, "      ", [], comment)
    w.objects("        ", rows, rows[0][0])
    w.close("Norm", "      ")


w = Writer()
TIMBER_NORMS = [("DIN 1052 Neu", 1.3), ("EC5", 1.3), ("EC5 NA (DE)", 1.3), ("SIA 265:2003", 1.5)]
# the norms whose timber and boards carry gamma_M of their own material (EN 1995-1-1 Table 2.3)
PER_MATERIAL_GAMMA = ("EC5",)
w.open("Kategorie", "Holz", 0, "  ")
w.open("Unterkategorie", "Natur- u. Brettschichtholz", 0, "    ")
w.open("Norm", "DIN 1052", 0, "      ", [], "DIN 1052-1:1988, zulässige Spannungen")
w.objects("        ", old_timber_rows(), "NH S 10")
w.close("Norm", "      ")
for i, (norm, gm) in enumerate(TIMBER_NORMS, start=1):
    per_material = norm in PER_MATERIAL_GAMMA
    norm_props = [("gamma_m", fmt(gm))] + ([] if per_material else [("gamma_mg", fmt(gm))])
    w.open("Norm", norm, i, "      ", norm_props,
           "EN 338:2016 (Vollholz), EN 14080:2013 (Brettschichtholz), EN 14374 (LVL)")
    w.objects("        ", timber_rows(gm, per_material), "NH C 24")
    w.close("Norm", "      ")
w.close("Unterkategorie", "    ")
w.close("Kategorie", "  ")

w.open("Kategorie", "Stahl", 1, "  ")
w.open("Unterkategorie", "Baustahl", 0, "    ")
for i, (norm, gm) in enumerate([("DIN 18800", 1.1), ("EC 3", 1.0), ("EC3 NA (DE)", 1.0), ("SIA 263:2003", 1.05)]):
    rows = steel_rows(STEELS + (OLD_STEELS if norm == "DIN 18800" else []))
    w.open("Norm", norm, i, "      ", [("gamma_m", fmt(gm))], "EN 10025-2:2004; DIN 18800-1:1990 (St37, St52)")
    w.objects("        ", rows, "S235")
    w.close("Norm", "      ")
w.close("Unterkategorie", "    ")
w.open("Unterkategorie", "Betonstahl", 1, "    ")
for i, norm in enumerate(["DIN 1045-1", "EC2", "EC2 NA (DE)"]):
    grades = REBAR + (OLD_REBAR if norm == "DIN 1045-1" else [])
    rows = [(n, [("E", 200000), ("fyk", fy), ("fuk", fu), ("Art", "Betonstahl")]) for n, fy, fu in grades]
    w.open("Norm", norm, i, "      ", [("gamma_m", "1.15")], "EN 1992-1-1 Anhang C, DIN 488")
    w.objects("        ", rows, "B500B")
    w.close("Norm", "      ")
w.close("Unterkategorie", "    ")
w.close("Kategorie", "  ")

w.open("Kategorie", "Beton", 2, "  ")
for j, (sub, grades) in enumerate([("Normalbeton", CONCRETE), ("Leichtbeton", LIGHT)]):
    w.open("Unterkategorie", sub, j, "    ")
    for i, norm in enumerate(["DIN 1045", "DIN 1045-1", "EC2", "EC2 NA (DE)", "SIA 262:2003"]):
        rows = [(n, [("fck", fck), ("fctm", fctm), ("Ecm", ecm)]) for n, fck, fctm, ecm in grades]
        w.open("Norm", norm, i, "      ", [("gamma_m", "1.5")], "EN 1992-1-1:2004 Tabelle 3.1 und 11.3.1")
        w.objects("        ", rows, grades[1][0])
        w.close("Norm", "      ")
    w.close("Unterkategorie", "    ")
w.close("Kategorie", "  ")

w.open("Kategorie", "Sonstige", 3, "  ")
w.open("Unterkategorie", "Beplankungen", 0, "    ")
for i, (norm, boards) in enumerate([("DIN 1052 Neu", DIN_BOARDS), ("EC5", EC_BOARDS), ("Zulassung", APPROVED)]):
    w.open("Norm", norm, i, "      ", [("gamma_m", "1.3")], "EN 12369-1:2001, EN 636, EN 520")
    w.objects("        ", board_rows(boards, norm in PER_MATERIAL_GAMMA),
              boards[2][1] if norm != "Zulassung" else boards[0][1])
    w.close("Norm", "      ")
w.close("Unterkategorie", "    ")
w.close("Kategorie", "  ")

w.open("Kategorie", "Verbindungsmittel", 4, "  ")
w.open("Unterkategorie", "Nagel", 0, "    ")
for i, norm in enumerate(["DIN 1052", "DIN EN10230", "SIA 265:2003"]):
    w.open("Norm", norm, i, "      ", [], "EN 10230-1:2000 Drahtstifte")
    w.objects("        ", [(n, [("dn", dn), ("ln", ln)]) for n, dn, ln in NAILS], "3.1 x 80")
    w.close("Norm", "      ")
w.close("Unterkategorie", "    ")
w.open("Unterkategorie", "Duebel", 1, "    ")
for norm in ["DIN 1052 Neu", "EC5", "EC5 NA (DE)"]:
    norm_of_rows(norm, "EN 912 Abmessungen; Abstände EN 1995-1-1 Tabelle 8.7 (A1), 8.8 (C1, C2)", ec_connector_rows())
norm_of_rows("DIN 1052", "zulässige Lasten aus EN 1995-1-1 8.9/8.10 (charakteristisch / 1.75)", old_connector_rows())
norm_of_rows("SIA 265:2003", "EN 912 Abmessungen", sia_connector_rows())
w.close("Unterkategorie", "    ")
w.open("Unterkategorie", "Schrauben", 2, "    ")
for product, head in SCREW_PRODUCTS:
    norm_of_rows(product, "Vollgewindeschrauben, Abmessungen nach EN 14592", screw_rows(head))
w.close("Unterkategorie", "    ")
w.open("Unterkategorie", "Klammern DIN 18182", 3, "    ")
norm_of_rows("DIN 1052 Neu", f"Klammern aus Draht, Rückenbreite {fmt(STAPLE_BACK)} mm", staple_rows())
w.close("Unterkategorie", "    ")
w.close("Kategorie", "  ")
w.out.append("</root>\n")

with open(sys.argv[1] if len(sys.argv) > 1 else "data/material.dat", "w", encoding="utf-8") as f:
    f.write("".join(w.out))
