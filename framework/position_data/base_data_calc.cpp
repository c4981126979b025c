// The calculation driver: calculates a position only when its input or its output file
// changed since the last run, through the module's routines named in the registry.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>

#include "framework/materials/mate_handler.h"
#include "framework/position/calc_dll.h"
#include "framework/position/output_file.h"
#include "framework/position/plausibilitaet_dlg.h"
#include "framework/position/prog_db.h"
#include "framework/position/reg_settings.h"
#include "framework/position/rich_text_ctrl.h"
#include "framework/position_data/base_data.h"
#include "framework/position_data/document_helpers.h"
#include "framework/system/file_system.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/win/files.h"
#include "platform/win/format.h"

namespace {

std::string TranslateDriver(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_common", "BaseData", text);
}

bool FileThere(const std::string& path) {
    return !path.empty() && CFileSystem().FileExists(path);
}

// The stored fingerprint of "info"; zero when the document, "info" or the value is missing.
CFingerPrint StoredFingerprint(ZVHANDLE document, const char* name) {
    CFingerPrint fp;
    const ZVHANDLE info = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "info");
    if (info && ZVDOM_GetBinDataLength(info, name) == sizeof fp.m_Digest)
        ZVDOM_GetBinData(info, name, fp.m_Digest, sizeof fp.m_Digest);
    return fp;
}

bool SameFingerprint(const CFingerPrint& a, const CFingerPrint& b) {
    return std::memcmp(a.m_Digest, b.m_Digest, sizeof a.m_Digest) == 0;
}

void DeleteFirstChild(ZVHANDLE parent, const char* name) {
    if (const ZVHANDLE child = ZVDOM_FindFirstChild(parent, name)) ZVDOM_DeleteElement(child);
}

}  // namespace

// ---- Fingerprints ----

void CBaseData::SetInfoFingerprint(const char* name, const CFingerPrint& fp) {
    const ZVHANDLE info = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(m_hDoc), "info");
    if (!info) return;
    // A zero digest reads as none stored: none is added where none was, so that a look at the
    // results that calculated nothing (a refused check, no output) leaves the position as it was.
    const bool zero = SameFingerprint(fp, CFingerPrint());
    if (zero && !ZVDOM_DoesAttributeExist(info, name)) return;
    ZVDOM_SetBinData(info, name, sizeof fp.m_Digest, fp.m_Digest, 0);
}

void CBaseData::GetInputFingerprint(CFingerPrint& fp) const {
    fp = CFingerPrint();
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(m_hDoc), "input");
    if (input) ZVDOM_GetFingerPrint(input, fp.m_Digest);
}

bool CBaseData::MaterialsChangedSinceResults() const {
    return m_nMaterialGeneration != theMateHandler.GetGeneration();
}

BOOL CBaseData::IsInputChanged() const {
    const ZVHANDLE root = ZVDOM_GetRootElement(m_hDoc);
    if (!ZVDOM_FindFirstChild(root, "result")) return TRUE;
    // every calculation reads the database anew: its values count as input
    if (MaterialsChangedSinceResults()) return TRUE;
    CFingerPrint current;
    GetInputFingerprint(current);
    return SameFingerprint(StoredFingerprint(m_hDoc, "input_fingerprint"), current) ? FALSE : TRUE;
}

void CBaseData::ClearInputFingerprint() {
    SetInfoFingerprint("input_fingerprint", CFingerPrint());
}

void CBaseData::StoreInputFingerprint() {
    CFingerPrint fp;
    GetInputFingerprint(fp);
    SetInfoFingerprint("input_fingerprint", fp);
    m_nMaterialGeneration = theMateHandler.GetGeneration();
}

void CBaseData::ClearOutputFingerprint() {
    SetInfoFingerprint("output_fingerprint", CFingerPrint());
}

void CBaseData::GetOutputFingerprint(CFingerPrint& fp) const {
    fp = CFingerPrint();
    const std::string output = GetOutputFileName();
    if (!output.empty()) ZVDOM_GetFingerPrintOfFile(output, fp.m_Digest);
}

void CBaseData::StoreOutputFingerprint() {
    CFingerPrint fp;
    const std::string output = GetOutputFileName();
    // A file that another program holds open gets no fingerprint: the next run writes it anew.
    if (FileThere(output)) {
        // the file found in any letter case, never a second one made at the name asked for
        if (FILE* probe = std::fopen(ResolveExistingPath(output).c_str(), "ab")) {
            std::fclose(probe);
            GetOutputFingerprint(fp);
        }
    }
    SetInfoFingerprint("output_fingerprint", fp);
}

BOOL CBaseData::IsOutputChanged() const {
    CFingerPrint current;
    GetOutputFingerprint(current);
    return SameFingerprint(StoredFingerprint(m_hDoc, "output_fingerprint"), current) ? FALSE : TRUE;
}

// ---- Driver ----

SCalcResult* CBaseData::Calculate(SCalcResult* out, BOOL bWithOutput, BOOL bRedraw) {
    SCalcResult result;
    if (m_bBusy) {
        result.bCalculated = 1;
        if (out) *out = result;
        return out;
    }
    m_bBusy = 1;
    if (!m_hDoc) {
        m_bBusy = 0;
        result.bCalculated = 1;
        if (out) *out = result;
        return out;
    }
    try {
        result = RunCalculation(bWithOutput, bRedraw);
    } catch (...) {
        // The document stays as far as the run got; the next call starts afresh.
        result = SCalcResult();
        result.bCalculated = 1;
    }
    m_bBusy = 0;
    if (out) *out = result;
    return out;
}

// TRUE when the output must be written again (it is then removed, but in the host's run):
// changed input, no output file, or an output fingerprint that differs from the stored one.
BOOL CBaseData::OutputOutOfDate(BOOL bInputChanged, const std::string& output) {
    BOOL bOutputChanged = FALSE;
    if (bInputChanged || !FileThere(output)) {
        bOutputChanged = TRUE;
    } else {
        CFingerPrint current;
        GetOutputFingerprint(current);
        bOutputChanged =
            SameFingerprint(StoredFingerprint(m_hDoc, "output_fingerprint"), current) ? FALSE : TRUE;
    }
    if (bOutputChanged && !m_bHostRun && FileThere(output)) std::remove(ResolveExistingPath(output).c_str());
    return bOutputChanged;
}

// The plausibility list: with errors or warnings the user answers whether to calculate.
void CBaseData::AskPlausibilityV2(SCalcResult& r) {
    CPlauCtrlV2 list;
    r.bCalculated = CheckPlausibility(&list, 0) ? 1 : 0;
    CheckSheetImports(list);
    if (list.GetErrorCount() > 0) r.bCalculated = 0;
    if (!r.bCalculated || list.GetWarningCount() > 0) {
        CPlauCtrlV2::CPlauDlg dialog(nullptr);
        dialog.SetPlauCtrl(&list);
        const INT_PTR answer = dialog.DoModal();
        if (answer == 1) {
            list.JumpToInput(dialog.GetSelectedMessage());
            r.bCalculated = 0;
        } else if (answer == 2) {
            // Abbrechen, Escape and the close box all answer 2: the user
            // declined, so nothing is calculated even with only warnings.
            r.bCalculated = 0;
            r.bCancelled = 1;
        }
        ClearInputFingerprint();
    }
}

// The module's calculation routine on fresh result sections; whether it ended well.
void CBaseData::CallCalculation(const std::string& dll, const std::string& proc, int writeOutput,
                                SCalcResult& r) {
    const ZVHANDLE root = ZVDOM_GetRootElement(m_hDoc);
    CCalcDLL routine(dll, proc);
    DeleteFirstChild(root, "result");
    DeleteFirstChild(root, "results");
    DeleteFirstChild(root, "exports");
    routine.Call(m_hDoc, writeOutput);
    ZVHANDLE result = ZVDOM_FindFirstChild(root, "result");
    if (!result) result = ZVDOM_FindFirstChild(root, "results");
    if (result) {
        r.bOK = ZVDOM_GetIntWithDefault(result, "abbruch", 0, 0) == 0 ? 1 : 0;
    } else {
        r.bNoResult = 1;
    }
    StoreInputFingerprint();
}

SCalcResult CBaseData::RunCalculation(BOOL bWithOutput, BOOL bRedraw) {
    SCalcResult r;
    int bSaveAlways = 0;
    GetRegSettings().GetInt("", "bSaveAlways", &bSaveAlways, 0);
    if (m_bHostRun) {
        if (const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(m_hDoc), "input"))
            m_varDef.WriteData(input);
    } else {
        WriteData(m_hDoc);
    }

    const CProgDB::CProgInfo* prog = GetProgDB().FindProg(m_strProgName, m_strModuleName);
    if (!prog) {
        AfxMessageBox(Format(TranslateDriver("Unbekannte Programm-Kennung %s/%s").c_str(),
                             m_strProgName.c_str(), m_strModuleName.c_str()),
                      MB_OK);
        return r;
    }
    const ZVHANDLE root = ZVDOM_GetRootElement(m_hDoc);
    BOOL bInputChanged = IsInputChanged();
    BOOL bOutputChanged = FALSE;
    const std::string output = GetOutputFileName();
    if (bWithOutput) bOutputChanged = OutputOutOfDate(bInputChanged, output);
    const bool ownOutputRoutine = !prog->rtfDLLName.empty() && !prog->rtfProcName.empty();
    // Without an output routine the calculation routine writes the output itself.
    if (prog->rtfDLLName.empty() && prog->rtfProcName.empty())
        bInputChanged = bInputChanged || bOutputChanged;
    if (bOutputChanged) {
        m_lkData.StoreRtfFiles(m_hDoc);
        StoreVarDefRtf();
    }

    if (bInputChanged) {
        if (bSaveAlways) ZVDOM_SaveDoc(m_hDoc);
        std::vector<std::string> lines;
        if (m_bPlausibilityV2) {
            AskPlausibilityV2(r);
        } else {
            r.bCalculated = CheckInput(&lines, 0) ? 1 : 0;
        }

        if (r.bCalculated) {
            CallCalculation(prog->calcDLLName, prog->calcProcName,
                            bWithOutput && prog->rtfDLLName.empty() ? 1 : 0, r);
        } else if (!m_bPlausibilityV2) {
            bOutputChanged = FALSE;
            if (!lines.empty()) {
                CPlausibilitaetDlg dialog(nullptr);
                dialog.SetMessages(lines);
                dialog.DoModal();
            }
            ClearInputFingerprint();
        }
    }

    if (bOutputChanged && ownOutputRoutine) CCalcDLL(prog->rtfDLLName, prog->rtfProcName).Call(m_hDoc, 1);
    if (bWithOutput)
        StoreOutputFingerprint();
    else if (bInputChanged)
        ClearOutputFingerprint();
    ReadResultDiagrams(m_hDoc);
    if (!bWithOutput && bRedraw) Redraw2D(0);
    DeleteFirstChild(root, "rtfFiles");
    if (bSaveAlways) ZVDOM_SaveDoc(m_hDoc);
    return r;
}

void CBaseData::CheckSheetImports(CPlauCtrlV2& list) const {
    for (const auto& entry : m_varDef.entries) {
        if (!entry || entry->type != CVarDef::kImpVal) continue;
        const CImportData::ImpVal& value = static_cast<const CVarDef::CVarDefImpVal&>(*entry).impVal;
        if (std::isfinite(value.value)) continue;
        // the path as the sheet shows it: the list would take a backslash for a level of its tree
        std::string path = value.varPath;
        for (std::size_t at = path.find('\\'); at != std::string::npos; at = path.find('\\', at + 3))
            path.replace(at, 1, " - ");
        list.AddMessage(
            CPlauCtrlV2::kError,
            Format(TranslateDriver("Fehler: Der übernommene Wert %s (%s) ist keine Zahl.").c_str(),
                   value.varName.c_str(), path.c_str()),
            -1, static_cast<CZEVGridCtrl*>(nullptr), -1, -1);
    }
}

void CBaseData::WriteSilentExports() {
    const ZVHANDLE root = ZVDOM_GetRootElement(m_hDoc);
    const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    if (!root || !input) return;
    const ZVHANDLE exports = FindOrAddChild(root, "exports");
    m_varDef.WriteExports(exports);
    WriteWevoSections(input, exports);
}

void CBaseData::SilentCalculate() {
    m_varDef.CheckImpVals();
    UpdateVariables();
    SCalcResult out;
    Calculate(&out, TRUE, TRUE);
    WriteSilentExports();
}

std::int64_t ServeSilentCalc(CBaseData& data, const std::vector<std::int64_t>& values) {
    if (values.empty()) return 0;
    // the routine reads the position again: what its reading says was said once
    const CAskOnceScope askOnce;
    const auto document = static_cast<ZVHANDLE>(values[0]);
    data.m_hDoc = document;
    try {
        data.ReadData(document);
    } catch (const std::exception& e) {
        // a stored entry the reading cannot place: refused before anything is calculated
        AfxMessageBox(TranslateDriver("Die Position lässt sich nicht lesen:") + " " + e.what() + "\n" +
                          TranslateDriver("Die Position wird nicht berechnet und bleibt unverändert."),
                      MB_ICONWARNING);
        return 0;
    }
    data.m_bPlausibilityV2 = true;
    if (values.size() < 3) {
        data.SilentCalculate();
        return 1;
    }
    const BOOL recalculate = values[2] != 0 ? TRUE : FALSE;
    const SCalcResult run = data.CalculateSilently(values[1] != 0 ? TRUE : FALSE, recalculate);
    if (recalculate || run.bCalculated) return run.bOK;
    // nothing was out of date: the results that stand are those of the input
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    ZVHANDLE result = ZVDOM_FindFirstChild(root, "result");
    if (!result) result = ZVDOM_FindFirstChild(root, "results");
    return !data.IsInputChanged() && result && ZVDOM_GetIntWithDefault(result, "abbruch", 0, 0) == 0 ? 1 : 0;
}

SCalcResult CBaseData::CalculateSilently(BOOL bWithOutput, BOOL bRecalculate) {
    if (bRecalculate) {
        m_varDef.CheckImpVals();
        UpdateVariables();
        // calculated anew, as the dialogs' "Neu berechnen" does
        ClearInputFingerprint();
    }
    // the output asked for is written anew, also where the document of these results stands
    if (bWithOutput) ClearOutputFingerprint();
    // Read from the file for this run, the data object holds nothing the file does not, but what
    // its reading made of a stored value the routine's check would refuse: only the sheet, whose
    // imported values were read again, goes back before the calculation.
    m_bHostRun = true;
    SCalcResult out;
    Calculate(&out, bWithOutput, FALSE);
    m_bHostRun = false;
    if (bRecalculate) WriteSilentExports();
    return out;
}

void CBaseData::ShowOutput(CWnd* preview) {
    if (!preview || !preview->GetSafeHwnd()) return;
    SCalcResult out;
    Calculate(&out, TRUE, TRUE);
    auto* control = dynamic_cast<CRichTextCtrl*>(preview);
    if (!control) return;
    const std::string output = GetOutputFileName();
    if (FileThere(output))
        control->LoadRtfFile(output);
    else
        control->SetText(TranslateDriver("\n\nAusgabedatei nicht vorhanden!"));
}

void CBaseData::CalculateAndOpenOutput() {
    SCalcResult out;
    Calculate(&out, TRUE, TRUE);
    const std::string output = GetOutputFileName();
    if (FileThere(output)) OpenOutputFile(output);
}

void CBaseData::RecalculateAndOpenOutput() {
    ClearInputFingerprint();
    CalculateAndOpenOutput();
}

SViewCalcOutcome CBaseData::CalculateForView(bool withOutput, bool redraw) {
    // the pages and the preview check the input through the message list
    m_bPlausibilityV2 = true;
    SCalcResult run;
    Calculate(&run, withOutput ? TRUE : FALSE, redraw ? TRUE : FALSE);
    SViewCalcOutcome outcome;
    outcome.bOK = run.bOK != 0;
    outcome.bCalculated = run.bCalculated != 0;
    outcome.bStopped = run.bCancelled != 0 || run.bNoResult != 0;
    outcome.bInputChanged = IsInputChanged() != FALSE;
    return outcome;
}

void CBaseData::RedrawViews() {
    Redraw2D(0);
    Redraw3D(1);
}
