#!/usr/bin/env python3
"""Prints the verdict of a bench run: each target the project keeps, the median the run
measured and "met" or "not met". Reads the JSON files that ./bench.sh has the benchmark
programs write (bench/verdict.py FILE.json...). Times are CPU time per iteration, the median
of the repetitions, so that a loaded machine shifts them less than wall time; the spread
column gives the fastest and slowest repetition."""

import json
import os
import statistics
import sys

# (what, program, benchmark, kind, limit, other benchmark)
#   "ms" / "us": the median CPU time per iteration at most the limit
#   "ratio<=" / "ratio>=": median of the benchmark / median of the other one
#   "GB/s>=": bytes processed per CPU second
TARGETS = [
    ("store open / pugixml", "zvdom_bench", "BM_Open_Zvdom", "ratio<=", 1.2, "BM_Open_Pugixml"),
    ("store save / pugixml", "zvdom_bench", "BM_Save_Zvdom", "ratio<=", 2.0, "BM_Save_Pugixml"),
    ("store fingerprint of 10 MB", "zvdom_bench", "BM_Fingerprint", "GB/s>=", 1.0, None),
    ("formulas / muParser", "formula_bench", "BM_Ours", "ratio<=", 1.5, "BM_MuParser"),
    ("profile catalogue cold / cached", "profile_bench", "BM_CatalogueCold", "ratio>=", 5.0,
     "BM_CatalogueFromCache"),
    ("H1 hanger, no document", "calc_bench", "BM_CreateCalculateSave", "ms", 5.0, None),
    ("H1 hanger", "calc_bench", "BM_CreateCalculateDocumentSave/hanger_h1", "ms", 10.0, None),
    ("H2 lap joint", "calc_bench", "BM_LapJointCreateCalculateDocumentSave", "ms", 10.0, None),
    ("H3 dowel circle", "calc_bench", "BM_CreateCalculateDocumentSave/dowel_circle_h3", "ms", 10.0, None),
    ("H4 splice plate", "calc_bench", "BM_SplicePlateCreateCalculateDocumentSave", "ms", 10.0, None),
    ("H5 slotted-in plate", "calc_bench", "BM_SampleCalculateDocumentSave/slotted_plate_h5", "ms", 10.0, None),
    ("H6 step joint", "calc_bench", "BM_SampleCalculateDocumentSave/step_joint_h6", "ms", 10.0, None),
    ("H7 beam support, formed part", "calc_bench", "BM_BeamSupportSample/formed_part", "ms", 10.0, None),
    ("H7 beam support, notch", "calc_bench", "BM_BeamSupportSample/notch", "ms", 10.0, None),
    ("H8 roof, no document", "calc_bench", "BM_RoofSample/0", "ms", 20.0, None),
    ("H8 roof with its pictures", "calc_bench", "BM_RoofSample/1", "ms", 20.0, None),
    ("H9 compression", "calc_bench", "BM_SampleCalculateDocumentSave/compression_h9", "ms", 10.0, None),
    ("H10 glued-in rods, 20 comb.", "calc_bench", "BM_GluedRodsCreateCalculateDocumentSave", "ms", 10.0, None),
    ("Q1 composite section", "calc_bench", "BM_MemberSampleCalculateDocumentSave/0", "ms", 10.0, None),
    ("Q2 composite section", "calc_bench", "BM_MemberSampleCalculateDocumentSave/1", "ms", 10.0, None),
    ("T1 wall panel, 41 comb.", "calc_bench", "BM_WallPanelCreateCalculateDocumentSave", "ms", 20.0, None),
    ("T2 storey of 50 walls", "calc_bench", "BM_StoreyFiftyWallsCreateCalculateDocumentSave/0", "ms", 200.0,
     None),
    ("T2 storey, wall sketches", "calc_bench", "BM_StoreyFiftyWallsCreateCalculateDocumentSave/1", "ms",
     200.0, None),
    ("polygon validation, 1,000 corners", "geometry_bench", "BM_PolygonValidation/1000", "ms", 1.0, None),
    ("3D scene of 10,000 faces to PNG", "drawing_bench", "Scene3DOf10000Faces", "ms", 100.0, None),
    ("hanger engine session", "engine_bench", "HangerSession", "us", 200.0, None),
    ("1,000 fastener-group queries", "engine_bench", "GroupQueries", "us", 2000.0, None),
    ("combinations of 15 actions", "combination_bench", "BM_FifteenActionsFundamental", "ms", 10.0, None),
    ("formed-part catalogue scan", "formed_part_bench", "BM_CatalogueScan", "ms", 5.0, None),
    ("position read + write", "position_bench", "BM_ReadWrite", "ms", 5.0, None),
    ("grid fill 1,000 x 20", "grid_bench", "BM_FillMixedGrid", "ms", 20.0, None),
    ("grid Tab step with repaint", "grid_bench", "BM_TabStepWithRepaint/iterations:1000", "us", 50.0, None),
    ("registry hive read, 20,000 keys", "registry_bench", "BM_ReadHive_20000Keys", "ms", 50.0, None),
    ("registry hive write, 20,000 keys", "registry_bench", "BM_WriteHive_20000Keys", "ms", 50.0, None),
    ("registry 10,000 value reads", "registry_bench", "BM_QueryValue_UnchangedHive", "ms", 50.0, None),
    ("RTF document of 50 pages", "rtf_bench", "WriteDocument", "ms", 50.0, None),
    ("H1 edit script of 20 lines", "edit_bench", "BM_EditScriptOf20Lines", "ms", 200.0, None),
    ("H1 page picture", "edit_bench", "BM_PagePicture", "ms", 50.0, None),
    ("H1 dialog and preview opened", "dialog_bench", "BM_OpenHangerDialogAndPreview", "ms", 50.0, None),
    ("H1 dialog tab switch", "dialog_bench", "BM_TabSwitch", "ms", 5.0, None),
    ("H1 geometry tab filled", "dialog_bench", "BM_GeometryTabFill", "ms", 20.0, None),
    ("H1 grid edit with preview redraw", "dialog_bench", "BM_GridEditWithPreview", "ms", 20.0, None),
    ("model load, 2,000 nodes, 4,000 members", "pemo_bench", "BM_LoadModel", "ms", 300.0, None),
    ("model store, 1,000,000 puts and gets", "pemo_bench", "BM_PutsAndGets", "ms", 200.0, None),
    ("governing loads, 4,000 member ends, 100 load cases", "pemo_bench", "BM_GoverningLoads", "ms", 200.0, None),
    ("model combinations, 1,000 generated", "pemo_bench", "BM_GenerateCombinations", "ms", 10.0, None),
    ("import dialog, 2,000 nodes classified", "pemo_import_bench", "BM_OpenImportDialog/2000", "ms", 1000.0, None),
    ("import dialog, 20,000 / 2,000 nodes", "pemo_import_bench", "BM_OpenImportDialog/20000", "ratio<=", 10.0,
     "BM_OpenImportDialog/2000"),
    ("import --all per position, 8,000 / 2,000 nodes", "pemo_import_all_bench", "BM_ImportAllPerPosition/8000",
     "ratio<=", 1.25, "BM_ImportAllPerPosition/2000"),
]

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def load(paths):
    """program -> benchmark -> list of per-repetition samples (CPU ms, bytes per CPU second)."""
    runs = {}
    for path in paths:
        program = os.path.basename(path).removesuffix(".json")
        try:
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
        except (OSError, ValueError):
            continue
        for b in data.get("benchmarks", []):
            if b.get("run_type") != "iteration" or b.get("error_occurred"):
                continue
            cpu = b["cpu_time"] * TO_MS[b.get("time_unit", "ns")]
            runs.setdefault(program, {}).setdefault(b["run_name"], []).append(
                (cpu, b.get("bytes_per_second")))
    return runs


def median(samples, index=0):
    values = [s[index] for s in samples if s[index] is not None]
    return statistics.median(values) if values else None


def row(target, runs):
    """(what, measured, limit, spread, True / False / "NOT RUN")"""
    what, program, name, kind, limit, other = target
    samples = runs.get(program, {}).get(name)
    if not samples:
        return what, "not run", "", "", "NOT RUN"
    times = [s[0] for s in samples]
    if kind in ("ms", "us"):
        scale = 1.0 if kind == "ms" else 1e3
        value = median(samples) * scale
        spread = f"{min(times) * scale:.3g}-{max(times) * scale:.3g}"
        return what, f"{value:.3g} {kind}", f"<= {limit:g} {kind}", spread, value <= limit
    if kind == "GB/s>=":
        rates = [s[1] / 1e9 for s in samples if s[1] is not None]
        if not rates:
            return what, "no rate", "", "", "NOT RUN"
        value = statistics.median(rates)
        spread = f"{min(rates):.3g}-{max(rates):.3g}"
        return what, f"{value:.3g} GB/s", f">= {limit:g} GB/s", spread, value >= limit
    theirs = runs.get(program, {}).get(other)
    if not theirs:
        return what, "not run", "", "", "NOT RUN"
    ours_ms, theirs_ms = median(samples), median(theirs)
    if theirs_ms <= 0 or min(s[0] for s in theirs) <= 0:
        return what, "no time", "", "", "NOT RUN"
    value = ours_ms / theirs_ms
    # The widest the ratio of any two repetitions can be.
    spread = f"{min(times) / max(s[0] for s in theirs):.2f}-{max(times) / min(s[0] for s in theirs):.2f}"
    measured = f"{value:.2f} ({ours_ms:.3g} / {theirs_ms:.3g} ms)"
    met = value <= limit if kind == "ratio<=" else value >= limit
    return what, measured, f"{kind[5:]} {limit:g}", spread, met


def main_with(paths):
    runs = load(paths)
    rows = [row(t, runs) for t in TARGETS if t[1] in runs]
    if not rows:
        return 0
    print()
    print("Verdict (CPU time per iteration, median of the repetitions; spread: fastest to slowest"
          " repetition, for a ratio the widest of any two)")
    header = ("target", "measured", "limit", "spread", "verdict")
    table = [header] + [(w, m, l, s, "met" if v is True else "not met" if v is False else "not run")
                        for w, m, l, s, v in rows]
    widths = [max(len(r[i]) for r in table) for i in range(len(header))]
    for r in table:
        print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())
    met = sum(1 for r in rows if r[4] is True)
    print(f"{met} of {len(rows)} met")
    return 0


if __name__ == "__main__":
    sys.exit(main_with(sys.argv[1:]))
