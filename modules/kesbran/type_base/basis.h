// The base of every connection type's data: the design base plus what the shared settings
// dialogs ask of any type (moisture class, crack-factor switch, calculation method, output
// switches), the five switches of the calculation document, the link to the position that
// owns the type object, and the steps of reading and writing "input" that all types share.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "connection/design/bauteil.h"
#include "connection/design/family_base.h"
#include "framework/values/cdouble.h"
#include "platform/win/format.h"
#include "platform/zvdom/zvdom.h"

class CBaseData;
class CPlauCtrlV2;
class CTypePageView;

// A member's category lists filled for its kind (0 timber, 1 timber or steel) and the code of
// `code`, then its values loaded for that code and the member's sizes; a material name the
// database lacks keeps the values the member holds.
void LoadMemberValues(const CFamilyBase& code, CBauteil& member, int memberKind);

// Where a picked element of a type's preview leads: an entry of a grid on its shown page (a
// geometry grid's item code, a fastener grid's row id, a spacing grid's item), or (entry -1)
// a column of its load grid's focused row.
struct SPickEntry {
    int code;
    int grid;
    int entry;
    int column;
};

class CBasis : public CFamilyBase {
public:
    CBasis() = default;
    virtual ~CBasis() = default;
    CBasis(const CBasis&) = default;
    CBasis& operator=(const CBasis&) = default;

    virtual int* GetFeuchte() { return nullptr; }
    virtual int* GetKeinKCR() { return nullptr; }
    virtual bool HasVerfahren() const { return false; }
    virtual int GetOutputKind() const { return 0; }
    virtual int* GetOutputSwitch(int /*n*/) { return nullptr; }
    // The variant of the type's pages its settings choose for a tab of the input dialog.
    virtual int PageVariant(int /*tab*/) const { return 0; }
    // The annotations the tab row of the type keeps.
    virtual int TabAnnotationCount() const { return 5; }

    // What every connection type does with its own part of the position.
    virtual void SetDefaults() = 0;
    virtual void ReadData(ZVHANDLE document, double version) = 0;
    virtual void WriteData(ZVHANDLE document) = 0;
    virtual void ReadResults(ZVHANDLE document) = 0;
    virtual void SetParser() = 0;
    // Runs the type's input check into the list; TRUE when it holds no error then.
    virtual BOOL CheckPlausibility(CPlauCtrlV2* list, int nMode) = 0;

    // Writes the input into the position's document and draws the connection for a load case
    // in the preview (-1: the case that fits the page shown); nothing unless the position is
    // of this type, and nothing while the preview is hidden.
    virtual void UpdatePreview(int loadCase);
    // Moves the input focus to the input of a drawn element the user picked.
    virtual void OnGraphicPick(int /*element*/) {}
    // Types whose settings page chooses a kind draw a sketch of the kinds instead while it
    // is shown; a click on a kind's frame chooses it.
    virtual bool HasKindSketch() const { return false; }
    virtual void DrawKindSketch() {}

    // Replaces an older special-dowel designation by the catalogue's current one.
    static void NormalizeDowelType(std::string& type);
    // The first structural steel of the code's steel standard in the material database (code 0:
    // "Stahl St37"); empty when the database has none.
    static std::string DefaultSteel(int norm);

    // The dialog that shows the type's pages; none for a position calculated without one.
    void SetPageView(CTypePageView* view) { m_pPageView = view; }

    // The position that owns this object, with its per-tab annotation texts.
    void SetOwner(CBaseData* owner, std::vector<std::string>* annotations);
    CBaseData* GetOwner() const { return m_pOwner; }
    void SetDocument(ZVHANDLE document) { m_hDocument = document; }
    ZVHANDLE GetDocument() const { return m_hDocument; }
    // The calculation document beside the position: ".zvx" replaced by ".rtf".
    void SetOutputFileName(const std::string& positionFile);
    const std::string& GetOutputFileName() const { return m_strOutputFile; }

    // A member's category lists filled and its values loaded for the active code and the
    // member's sizes: what a member read with its material name holds. A name the database
    // lacks is kept, with the values it was stored with.
    void LoadMemberMaterial(CBauteil& member) const;
    // The same for a member the import gives a material name: a name the database lacks becomes
    // the first of the type's list.
    void ImportMemberMaterial(CBauteil& member, const char* typeCode) const;
    // Every member's values loaded as reading the position loads them. The readers take their
    // members' values through it, and the pages after a choice that selects them (a material,
    // the code, a size that sets a size factor), so that the position stores the values of the
    // material it names.
    virtual void LoadMaterials() {}
    // What reading derives from the input it read (a group's member sizes, its minimum
    // spacings, the edges of centred rows, the count of its rows), derived again. The readers
    // end with it, and the pages call it after an edit of the input it derives from, so that
    // what a session saves is what the next read gives.
    virtual void DeriveFromInput() {}
    // Why the pages' input cannot be saved as it stands, naming the field; empty when it can.
    virtual std::string RefusalOfInput() const { return {}; }
    // After the type wrote its input: the common settings that belong in "anschluss" again, for
    // a document written the first time, which had no "anschluss" when the head was written.
    void WriteCommonTail(ZVHANDLE document) const;

    int m_bDrawLoads = 0;
    int m_bDrawGeometry = 0;
    int m_bMaterialValues = 0;
    int m_bOnlyGoverning = 0;
    int m_bCombinationRules = 0;

private:
    // how the last head wrote the service class
    mutable bool m_bFeuchteWrittenAsIndex = false;

protected:
    // Reading steps every type takes before its own: annotations, general settings, the
    // code of a template. The single "input" to read from, or 0 when nothing may be read.
    ZVHANDLE ReadCommonHead(ZVHANDLE document, double version, bool feuchteAsIndex);
    // Writing steps every type takes first; the "input" written into, or 0.
    ZVHANDLE WriteCommonHead(ZVHANDLE document, const std::string& typeCode, bool feuchteAsIndex) const;
    // The stored load-case count, at least 0 and at most kMaxLoadCases.
    static int ReadLoadCaseCount(ZVHANDLE input, double version);
    // Refreshes the owner's variables so that formulas of the loads read right.
    void RefreshOwnerVariables();

    // --- reading steps every type takes with its own records ---
    // A material name validated for the active code under the type's program code; kind 0
    // timber, 1 steel. When the database offers nothing the name stays as it was read.
    void ValidateMaterialQuietly(std::string& name, int kind, const char* typeCode) const;
    // A number-or-formula value of the element; the value keeps the variable parser it has.
    static void ReadFormula(ZVHANDLE element, const char* key, CDouble& value);
    // The load cases: the load and result lists grow to the stored count and never shrink,
    // `withParsers` gives the records the variable parser, the owner's variables are refreshed
    // so that the loads' formulas read right, then `read(child, load)` reads every child
    // "lasten_%ld" there is into its load record (child i into record i + 1).
    template <class Load, class Result, class WithParsers, class Read>
    void ReadLoadCases(ZVHANDLE input, double version, std::vector<Load>& loads, std::vector<Result>& results,
                       WithParsers withParsers, Read read);
    // The load cases' records written into the children "lasten_%d", record i + 1 into child i
    // by `write(child, load)`; a child is added when there is none. The load grid's new row
    // (`m_nNewLoadRecord`) is no load case: it is not written, and a child of a record held
    // beyond the cases is removed.
    template <class Load, class Write>
    void WriteLoadCases(ZVHANDLE input, const std::vector<Load>& loads, Write write) const;
    // How many load cases the records of the list hold (record 0 is none): the grid's new
    // row, typed into by nobody, is not one.
    int StoredLoadCaseCount(std::size_t records) const;
    // The "result" of the document, or of the type's own document when none is given; 0 when
    // there is none.
    ZVHANDLE ResultElement(ZVHANDLE document) const;
    // Every result record i read from the child "LF_%zu" of the result.
    template <class Result>
    static void ReadLoadCaseResults(ZVHANDLE result, std::vector<Result>& results);
    // "Ausgabe" by the subtraction rule: from the highest bit down, a bit the remaining value
    // reaches sets its switch and is taken off it; any other bit clears its switch. A bit
    // without a switch (null) is taken off all the same and never written.
    static void DecodeOutputSwitches(std::int64_t value, std::span<const std::pair<int, int*>> switches);
    // "Ausgabe" to write: the sum of the bits whose switches are on.
    static int EncodeOutputSwitches(std::span<const std::pair<int, int*>> switches);
    // Writes "Ausgabe" of the input. A stored word that reads as the switches stand is left as
    // it is: bits of other programs or versions survive a save that changed no switch.
    static void WriteOutputSwitches(ZVHANDLE input, std::span<const std::pair<int, int*>> switches);

public:
    // A damaged document never makes a type build more load cases than this.
    static constexpr int kMaxLoadCases = 1000;
    // The record the load grid appended as its empty new row, until a value is typed into it;
    // -1 for none. What is stored is what the grid shows as load cases.
    int m_nNewLoadRecord = -1;

protected:
    // The child "lasten_%ld" of the number; 0 when there is none.
    static ZVHANDLE LoadCaseElement(ZVHANDLE input, int index);
    // That child, added when there is none.
    static ZVHANDLE AddLoadCaseElement(ZVHANDLE input, std::size_t index);

    // What the preview's drawing of the type is given besides the position: the type code the
    // position names, the type's own display flag and two arguments of its drawing. None:
    // the type draws no preview yet.
    struct SPreviewDrawing {
        const char* type = "";
        bool bTypeFlag = false;
        int nItem = 0;
        int nOption = 0;
    };
    virtual std::optional<SPreviewDrawing> PreviewDrawing() const { return std::nullopt; }
    // What a type updates before its preview is drawn for the load case.
    virtual void BeforePreview(int /*loadCase*/) {}
    // The load case that fits the page shown: the focused row of the load page (1 without a
    // focused cell, 0 without load cases), 0 for any other page and without a dialog.
    virtual int PreviewLoadCase(const std::string& type) const;
    virtual int LoadCaseCount() const { return 0; }
    // The case to draw within what the type holds.
    virtual int BoundedPreviewLoadCase(int loadCase) const { return loadCase; }
    // The load case of a results page that lists them: the chosen entry, 1 when none is
    // chosen; the load page's case otherwise.
    int ListedPreviewLoadCase(const std::string& type) const;
    // Focuses the input of the table's row of the code on the type's shown page; false when
    // the table has none.
    bool GoToPickTarget(std::span<const SPickEntry> table, const char* type, int code) const;

    CBaseData* m_pOwner = nullptr;
    CTypePageView* m_pPageView = nullptr;
    std::vector<std::string>* m_pAnnotations = nullptr;
    ZVHANDLE m_hDocument = 0;
    std::string m_strOutputFile;
};

template <class Load, class Result, class WithParsers, class Read>
void CBasis::ReadLoadCases(ZVHANDLE input, double version, std::vector<Load>& loads,
                           std::vector<Result>& results, WithParsers withParsers, Read read) {
    const int count = ReadLoadCaseCount(input, version);
    m_nNewLoadRecord = -1;
    while (count > static_cast<int>(loads.size()) - 1) {
        loads.emplace_back();
        results.emplace_back();
    }
    withParsers();
    RefreshOwnerVariables();
    for (int i = 0; i < count; ++i)
        if (const ZVHANDLE element = LoadCaseElement(input, i); element != 0)
            read(element, loads[static_cast<std::size_t>(i) + 1]);
}

template <class Load, class Write>
void CBasis::WriteLoadCases(ZVHANDLE input, const std::vector<Load>& loads, Write write) const {
    const std::size_t count = static_cast<std::size_t>(StoredLoadCaseCount(loads.size()));
    for (std::size_t i = 1; i <= count; ++i) write(AddLoadCaseElement(input, i - 1), loads[i]);
    // the new row, written as a case by an earlier exchange of this session, is one no more
    for (std::size_t i = count + 1; i < loads.size(); ++i)
        if (const ZVHANDLE stale = LoadCaseElement(input, static_cast<int>(i) - 1); stale != 0)
            ZVDOM_DeleteElement(stale);
}

template <class Result>
void CBasis::ReadLoadCaseResults(ZVHANDLE result, std::vector<Result>& results) {
    for (std::size_t i = 0; i < results.size(); ++i) results[i].ReadData(result, Format("LF_%zu", i));
}
