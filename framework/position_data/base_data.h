// One position in memory: what the framework reads from a position document (codes, the
// "info" and "input" sections, the variable sheet, the calculation document, the load
// combinations and transfers, the result definitions, the annotations) and the handle of
// that document. The module data objects derive from it, read and write their own keys
// after the base, and let its driver decide by fingerprints whether a calculation is due.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "framework/calcdoc/document/wevo_owner.h"
#include "framework/calcdoc/document/wevo_sub_data.h"
#include "framework/calcdoc/sheet/var_def.h"
#include "framework/helpers/color_scheme.h"
#include "framework/loads/combinations/lk_data.h"
#include "framework/loads/transfer/lu_data_list.h"
#include "framework/materials/norm_values.h"
#include "framework/position/finger_print.h"
#include "framework/ui/dialogs/main_dlg_position.h"
#include "framework/ui/general_output_data.h"
#include "framework/values/zev_parser.h"
#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

class CPlotarin2D;
class CPlotarin3D;
class CPlauCtrlV2;
class CWnd;

// What one run of the calculation driver did.
struct SCalcResult {
    int bOK = 0;          // a calculation ran, left a result and was not cancelled by the routine
    int bCalculated = 0;  // the input check let the calculation run
    int bNoResult = 0;    // the document holds neither "result" nor "results" afterwards
    int bCancelled = 0;   // the plausibility dialog was closed with "Abbrechen"
};

// An annotation text of the position, stored under its name below "input\annotations".
struct SAnnotation {
    int nId = 0;
    std::string strName;
    std::string strText;
};

// The drawing options a module keeps for one graph: check state per menu item (by command
// id) and the font factor of the labels.
struct SGraphOptions {
    std::map<int, BOOL> checked;
    double dFontFactor = 1.0;
};

// Show flags of the graph menus, one per item; an item whose flag is missing is not shown.
using GraphMenuFlags = std::map<int, BOOL>;

class CBaseData : public CWevoOwner, public CGeneralOutputData, public CMainDlgPosition {
public:
    // One result definition: a curve (or band, or table of seven values) of a result
    // quantity along a member or over nodes, with its unit, digits and range.
    class CResult {
    public:
        CResult() = default;
        CResult(const CResult& other);
        CResult& operator=(const CResult& other);
        virtual ~CResult() = default;

        // Values per point of a layout 0 to 3; 0 for any other.
        static int ValuesPerPoint(int type);
        int PointCount() const;

        void CalcMinMax();
        void InsertZeroCrossings();
        void Thin();
        void Widen(float v);
        void WriteData(ZVHANDLE parent) const;

        void Draw(CPlotarin2D* graph);
        void DrawAlongMember(CPlotarin2D* graph, int nFrom, int nTo);
        void DrawBars(CPlotarin2D* graph) const;

        std::vector<float> data;
        std::vector<float> marks;
        std::vector<int> poi;
        float fMin = 1e10f;
        float fMax = -1e10f;
        float fMinPos = 0.0f;
        float fMaxPos = 0.0f;
        float fOffset = 0.0f;
        float fScale = 1.0f;
        int nLabelPlacement1 = 0;
        int nLabelPlacement2 = 0;
        int bShowUnit = 1;
        int bAbsolut = 0;
        int bPerNode = 0;
        std::array<unsigned char, 16> drawState{};
        int type = 0;
        int nDefault = 0;
        std::string title;
        std::string path;
        std::string unit;
        int lkNr = -1;
        int resType = -1;
        int nDigits = 3;
        int nTicks = 5;
        int nDrawState1 = 0;
        int nDrawState2 = 0;
        unsigned char cDrawState = 0;
        double dDrawState = 0.0;
        float fMin2 = 0.0f;
        float fMax2 = 0.0f;
        std::vector<double> drawTicks;
        std::vector<std::uint32_t> drawObjects;
    };

    CBaseData();
    ~CBaseData() override;
    CBaseData(const CBaseData&) = delete;
    CBaseData& operator=(const CBaseData&) = delete;

    // ---- Virtual operations, in the order the module data objects rely on ----
    BOOL UpdateVariables() override;
    virtual SCalcResult* Calculate(SCalcResult* out, BOOL bWithOutput, BOOL bRedraw);
    virtual void SilentCalculate();
    // The silent calculation as the host asks for it: with `bRecalculate` the imported values
    // refreshed and the position calculated even when nothing changed (then the sheet's exports
    // and the calculation document written, as SilentCalculate does); without it the driver
    // alone, which calculates only what is out of date. The output only with `bWithOutput`.
    SCalcResult CalculateSilently(BOOL bWithOutput, BOOL bRecalculate);
    virtual void ShowOutput(CWnd* preview);
    void CalculateAndOpenOutput() override;
    virtual void RecalculateAndOpenOutput();
    virtual int ReadResultDiagrams(ZVHANDLE document);
    virtual void ReadData(ZVHANDLE document);
    BOOL WriteData(ZVHANDLE document) override;
    virtual void ResetToDefaults();
    void RedrawCurrent(int) override {}
    void Redraw2D(int) override {}
    void Redraw3D(int) override {}
    virtual void ReservedHook1(int) {}
    virtual void ReservedHook2(int) {}
    virtual int ReservedHook3(int, int) { return 0; }
    virtual void ReservedHook4(int, int) {}
    virtual void ReservedHook5(int, int, int, int, int, int, int, int, int) {}
    virtual void ReservedHook6(int) {}
    virtual void ReservedHook7(int, int) {}
    virtual void ReservedHook8() {}
    // The module's input check with message lines; TRUE when the calculation may run.
    virtual BOOL CheckInput(std::vector<std::string>* messages, int nMode) = 0;
    // The module's input check with a message list; TRUE when the calculation may run.
    virtual BOOL CheckPlausibility(CPlauCtrlV2* list, int nMode);

    // ---- What the calculation document and its editor need (CWevoOwner) ----
    CVarDef& GetVarDef() override { return m_varDef; }
    CWevoSubData& GetWevoData() override { return m_wevoData; }
    CZEVParser& GetPositionParser() override { return m_parser; }
    ZVHANDLE GetDocument() const override { return m_hDoc; }

    // ---- What the general output settings dialog edits (CGeneralOutputData) ----
    std::string GetFreeText() const override { return m_strFreeText; }
    void SetFreeText(const std::string& text) override { m_strFreeText = text; }
    int GetFirstPage() const override { return m_nPage; }
    void SetFirstPage(int page) override { m_nPage = page; }
    int GetPageBreak() const override { return m_varDef.bPageBreak; }
    void SetPageBreak(int pageBreak) override { m_varDef.bPageBreak = pageBreak; }
    BYTE GetThickLines() const override { return m_bDickeLinie ? 1 : 0; }
    void SetThickLines(BYTE thick) override { m_bDickeLinie = thick != 0; }

    // ---- What the main input dialog and the preview ask (CMainDlgPosition) ----
    ZVHANDLE BoundDocument() const override { return m_hDoc; }
    void BindDocument(ZVHANDLE document) override { m_hDoc = document; }
    void ReadPosition(ZVHANDLE document) override { ReadData(document); }
    BOOL WritePosition(ZVHANDLE document) override { return WriteData(document); }
    void ResetPosition() override { ResetToDefaults(); }
    std::string ModuleName() const override { return m_strModuleName; }
    std::string SheetTabTitle() const override { return GetVortextTabTitle(); }
    CWevoOwner* SheetOwner() override { return this; }
    CGeneralOutputData* GeneralOutput() override { return this; }
    int StartTab(int defaultTab) override { return GetActiveTab(defaultTab); }
    void RememberTab(int tab) override { SetActiveTab(tab); }
    std::string& PositionDescription() override { return m_strPosDesc; }
    SViewCalcOutcome CalculateForView(bool withOutput, bool redraw) override;
    void ReadViewResults() override {}
    std::string ViewOutputFile() const override { return GetOutputFileName(); }
    void OpenOutput() override { CalculateAndOpenOutput(); }
    void RedrawViews() override;
    void RefreshImportedValues() override { m_varDef.CheckImpVals(); }
    void OnViewPick(int) override {}

    // ---- Position ----
    void RefreshColors();
    int GetActiveTab(int nDefaultTab);
    void SetActiveTab(int nTab);
    std::string GetOutputFileName() const;
    std::string GetVortextTabTitle() const;
    BOOL HasVortext() const;
    std::string GetAnnotationText(int nId) const;
    void SetAnnotationText(int nId, const std::string& text);
    // nCount records given as (int id, const char* name, const char* text) triples.
    void SetAnnotations(int nCount, ...);

    // ---- Framework sections ----
    static void CopyVarDefAndWevo(ZVHANDLE sourceInput, ZVHANDLE targetInput);
    void ReadAnnotations(ZVHANDLE input);
    void WriteAnnotations(ZVHANDLE input) const;
    void StoreVarDefRtf();

    // ---- Result definitions ----
    void ReadResultDef(ZVHANDLE element, const std::string& prefix, int nNode, int nElem);
    static void CalcTicks(double a, double b, int n, std::vector<double>& ticks);

    // ---- Fingerprints ----
    BOOL IsInputChanged() const;
    void ClearInputFingerprint();
    void StoreInputFingerprint();
    void GetInputFingerprint(CFingerPrint& fp) const;
    void ClearOutputFingerprint();
    void StoreOutputFingerprint();
    void GetOutputFingerprint(CFingerPrint& fp) const;
    BOOL IsOutputChanged() const;

    // ---- Graphics helpers ----
    void BuildGraphMenu2D(CPlotarin2D* graph, const SGraphOptions& options, const GraphMenuFlags& show);
    void BuildGraphMenu3D(CPlotarin3D* graph, const SGraphOptions& options, const GraphMenuFlags& show);
    void BuildResultGraphicMenu(CPlotarin2D* graph, const SGraphOptions& options, const GraphMenuFlags& show);
    void ShowCalculatingText(CPlotarin2D* graph);
    void ShowNoResultsText(CPlotarin2D* graph);
    void DrawArrow(CPlotarin2D* graph, double x, double y, double length, int kind, double angle);
    void SetHighlight(CPlotarin2D* graph, int object, BOOL keep, int color);
    std::string ExportPicture2D(CPlotarin2D* graph, BOOL bExport);
    std::string ExportPicture3D(CPlotarin3D* graph, BOOL bExport);
    void NoOperation(int) {}

    // ---- Norm-dependent values ----
    BOOL SelectLkNormValue(int valueDIN, int valueEC, int valueSIA, int valueECNA);
    BOOL SelectNormValue(int valueDIN, int valueEC, int valueSIA, int valueECNA);
    BOOL SetTableValues(STableValueRecord& record);
    static std::string GetNormName(int nNorm);

    // ---- Members, in the order of the data model ----
    std::vector<CResult> m_results;
    int m_nCurResult = -1;
    CVarDef m_varDef;
    CWevoSubData m_wevoData;
    CZEVParser m_parser;
    CLKData m_lkData;
    CLUDataList m_luList;
    int m_bBusy = 0;
    ZVHANDLE m_hDoc = 0;
    std::string m_strMessage;
    std::string m_strPosDesc;
    int m_bUseLoadCombinations = 1;
    std::map<ZVHANDLE, int> m_tabMap;
    std::string m_strProgName;
    std::string m_strModuleName;
    double m_dVersion = 0.0;
    std::string m_strComment;
    std::string m_strOwner;
    std::string m_strCreationDate;
    std::string m_strLastUser;
    int m_nErrors = 0;
    int m_nMaterialGroup = 0;
    int m_nNorm = 0;
    int m_nLaendercode = 0;
    int m_nLkNorm = 0;
    int m_bIsTemplate = 0;
    bool m_bTessholm = false;
    SColorScheme m_colors;
    int m_nPage = 1;
    std::string m_strFreeText;
    bool m_bDickeLinie = false;
    std::list<CPlotarin2D*> m_graphs2D;
    std::list<CPlotarin3D*> m_graphs3D;
    std::vector<std::string> m_texts;
    int m_nHighlightObject = 0;
    bool m_bHighlightKeep = false;
    int m_nHighlightColor = 0;
    bool m_bUnusedFlag = false;
    std::vector<SAnnotation> m_annotations;
    int m_nUnused = -1;
    bool m_bPlausibilityV2 = false;

private:
    // The calculation document's share of the framework sections.
    void ReadWevoSections(ZVHANDLE input);
    void WriteWevoSections(ZVHANDLE input, ZVHANDLE exports);
    // Calculates the calculation document and prints it into `file`; FALSE when it is empty.
    BOOL PrintWevoDocument(const std::string& file);
    BOOL HasWevoDocument() const;
    void UpdateWevoImports();
    void ClearWevoDocument();
    // The position file's name with ".tmp.rtf" for ".zvx": the printed sheet's name (it is
    // printed into a temporary folder of its own, not beside the position).
    std::string GetVarDefRtfName() const;
    SCalcResult RunCalculation(BOOL bWithOutput, BOOL bRedraw);
    BOOL OutputOutOfDate(BOOL bInputChanged, const std::string& output);
    void AskPlausibilityV2(SCalcResult& r);
    // The sheet's share of the input check: an imported value that is no number is an error
    // (a number made of it would calculate with what no source gave).
    void CheckSheetImports(CPlauCtrlV2& list) const;
    void WriteSilentExports();
    // The host's silent calculation (CalculateSilently): the driver writes only the variable
    // sheet into the document before it calculates, not the whole data object, and leaves an
    // earlier output in place for the new one to replace (the host keeps it aside and puts it
    // back where no new one comes).
    bool m_bHostRun = false;
    void CallCalculation(const std::string& dll, const std::string& proc, int writeOutput, SCalcResult& r);
    void ReadResultDefAt(ZVHANDLE element, const std::string& prefix, int nNode, int nElem, int depth);
    void SetInfoFingerprint(const char* name, const CFingerPrint& fp);
    // TRUE when the material editor changed the database since the results were calculated
    // (or the position read): they may rest on values the database no longer holds.
    bool MaterialsChangedSinceResults() const;

    // The material database's generation that the position's results were made under.
    unsigned m_nMaterialGeneration = 0;
};

// The interface action "SilentCalc" served on a new data object of the module: the position
// (`values[0]`) read into it, its input checked through the message list, the silent
// calculation run; 1. The host's longer form (`values[1]` with output, `values[2]` calculated
// anew, CalculateSilently) answers 1 only when the run ended with results of the input as it
// stands, 0 when the position could not be read, the check or the user stopped it, or the
// routine gave no results.
std::int64_t ServeSilentCalc(CBaseData& data, const std::vector<std::int64_t>& values);
