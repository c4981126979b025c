// The input check of a connection position: selects the check of the connection type
// (native "ZARN" positions by their type, "DOZO" positions by their calculation code,
// "VOZU" positions the roof check) and lets it append one message per finding, each a
// numbered text of the design base's table with the input it points at. It writes no
// document and shows nothing; the calculation and the connection dialogs use the list.
//
// Every connection type of the table of docs/types.md has its check; a position of any other type
// answers like an unknown type (FALSE, no message).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "connection/calc/anschluss.h"
#include "connection/calc/anschluss_calc.h"
#include "connection/calc/plausi_messages.h"
#include "connection/calc/verstaerkung.h"
#include "connection/checks/input_range_tables.h"
#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

struct SBeamSupportKeys;

// A physical range of an input value. A check refuses a value outside it, and any value that
// is not a finite number, with a message that names the value and the range: the rules
// would read a NaN as 0 and a denormal width as a section of nothing.
struct SValueRange {
    double low, high;
    const char* unit;
};
inline constexpr SValueRange kMemberSizeRange{0.1, 1000, "cm"};
inline constexpr SValueRange kPlateSizeRange{1, 10000, "mm"};
inline constexpr SValueRange kWeldThroatRange{0, 100, "mm"};
inline constexpr SValueRange kSpacingRange{0, 1000, "cm"};
inline constexpr SValueRange kLoadRange{-1e5, 1e5, "kN bzw. kNm"};
inline constexpr SValueRange kStrengthRange{0, 1000, "N/mm²"};
inline constexpr SValueRange kModulusRange{0, 1e6, "N/mm²"};
inline constexpr SValueRange kDensityRange{0, 1e4, "kg/m³"};
inline constexpr SValueRange kPartialFactorRange{0, 10, ""};
inline constexpr SValueRange kCombinationFactorRange{0, 1, ""};

// Where a message points: input page, grid, item and column.
struct SPlausiTarget {
    int page, grid, item, column;
};

// The rows of a fastener group's choice in its grid: kind, type and diameter.
struct SChoiceItems {
    int kind, type, diameter;
};
inline constexpr SChoiceItems kFastenerGridItems{0, 1, 2};

class CAnschlussPlausi : public CAnschluss {
public:
    CAnschlussPlausi();
    ~CAnschlussPlausi();

    // TRUE when the list is empty after the type's check; FALSE when no check ran.
    BOOL Check(ZVHANDLE input, ZVHANDLE loads, CPlausiMessageList* messages, BOOL bWithLoads);
    // One connection type's check; the dowel circle and the compression check their loads always.
    using TypeCheck = BOOL (*)(CAnschlussPlausi& check, CPlausiMessageList& messages, BOOL bWithLoads);
    // The check of a connection type by its module name ("H1"); null for no type.
    static TypeCheck CheckOfType(std::string_view module);

    BOOL CheckH1(CPlausiMessageList& messages, BOOL bWithLoads);
    BOOL CheckH5(CPlausiMessageList& messages, BOOL bWithLoads);
    BOOL CheckH2(CPlausiMessageList& messages, BOOL bWithLoads);
    BOOL CheckH3(CPlausiMessageList& messages);
    BOOL CheckH6(CPlausiMessageList& messages, BOOL bWithLoads);
    BOOL CheckH4(CPlausiMessageList& messages, BOOL bWithLoads);
    BOOL CheckH7(CPlausiMessageList& messages, BOOL bWithLoads);
    BOOL CheckH8(CPlausiMessageList& messages, BOOL bWithLoads);
    // One roof detail of the kind `calc` (1 ridge to 4 rafter foot); with `unreadable`, the
    // stored values the calculation could not read go there instead.
    BOOL CheckH8Detail(CPlausiMessageList& messages, BOOL bWithLoads, std::int64_t calc,
                       CPlausiMessageList* unreadable);
    // A whole roof of its own: every detail's stored values the calculation could not read and
    // the errors of its own check, each message named after its detail and marked with its
    // index; a detail without loads is no error here. With `m_bRoofNotes` the notes stay (the
    // plausibility list shows them, a detail without loads among them).
    void CheckRoofDetailsReadable(CPlausiMessageList& messages) const;
    bool m_bRoofNotes = false;
    BOOL CheckH10(CPlausiMessageList& messages, BOOL bWithLoads);
    BOOL CheckH9(CPlausiMessageList& messages);

    // A value of a connector's record that a minimum member size is made of, times `factor`;
    // none when the record gives none above 0 (a minimum read as 0 would pass every member
    // unchecked).
    static std::optional<double> ConnectorValue(const CMateObj& record, const char* key, double factor = 1.0);
    // The least sizes of the members a connector joins, by the code, from its record: across
    // its axis (EN 1995-1-1, Table 8.7: a4,c = 0.6 d_c on either side of it, 1.2 d_c; the
    // old code's and SIA 265's records give "minB") and along it (3.75 h_e; "minA"), each
    // none where the record lacks it; `keys` the record's values they come from. `steep`: the
    // force more than 30° to the grain (the old code's and SIA's rows).
    struct SConnectorMinima {
        std::optional<double> across, along;
        std::vector<const char*> keys;
    };
    static SConnectorMinima ConnectorMinima(const CMateObj& record, int norm, bool steep);
    // The material record of a group's connector under the code's material standard.
    static CMateObj ConnectorRecordOf(const CVerbind& group, const std::string& normText);
    // Bits telling whether the full-thread screw product of group g may join members a and
    // b: 1 service class 3, 2 a material kind not admitted, 4 fewer than 2 active
    // fasteners, 8 density above 590, 16 not predrilled, 32 "NH C45"/"NH C50".
    int CheckScrewProduct(int a, int b, int g);
    // The material names the elements hold, each against the database under the code set
    // (a name it does not hold would be calculated as another material).
    void CheckMaterialNames(CPlausiMessageList& messages, ZVHANDLE input,
                            const std::vector<SMaterialInput>& materials) const;

    // How many rows across the grain fit beside a slotted-in plate; above and below in cm.
    int GetMaxRowsBesidePlate(int g, double& above, double& below);
    // Step depths against the code limit (stored in `limit`): bits 1, 2, 4, 8, or 16 in
    // design mode; 0 when an element is missing.
    int CheckStepDepth(double& limit);

private:
    friend class CDowelCircleCheck;
    friend class CGluedRodsCheck;
    friend class CLapJointCheck;
    friend class CStepJointCheck;
    friend class CSplicePlateCheck;
    friend struct SH5Check;
    friend struct SH8Check;
    static constexpr BYTE kError = 1;
    static constexpr BYTE kNote = 0;

    void Add(CPlausiMessageList& messages, BYTE error, int number, int page, int grid, int item,
             int column) const;
    // The material record of the group's connector (type text and diameter text without its
    // unit); a record without properties when none is chosen.
    CMateObj ConnectorRecord(const CVerbind& group) const;

    // --- the hanger H1, in the order of its steps ---
    struct SH1Input;
    bool SetUpH1(SH1Input& h, BOOL bWithLoads);
    void CheckH1Sizes(CPlausiMessageList& messages, const SH1Input& h) const;
    void CheckH1Group(CPlausiMessageList& messages, const SH1Input& h) const;
    void CheckH1Fasteners(CPlausiMessageList& messages, int bohrung, double strapH);
    void CheckH1FastenerCounts(CPlausiMessageList& messages) const;
    void CheckH1Screws(CPlausiMessageList& messages, int bohrung);
    void CheckH1Connectors(CPlausiMessageList& messages, double strapH) const;
    void NoteH1Materials(CPlausiMessageList& messages) const;
    void CheckH1Construction(CPlausiMessageList& messages, const SH1Input& h) const;
    void CheckH1Loads(CPlausiMessageList& messages, int bohrung);
    // Beyond the table of the hanger's rows: values the rules cannot take, and fastener
    // layouts that do not fit the strap and the post.
    void CheckH1Values(CPlausiMessageList& messages, bool querholz, bool withLoads);
    void CheckH1Layout(CPlausiMessageList& messages, int bohrung);

    // --- the beam support H7: the notch, the tenon and the load cases of its kinds ---
    void CheckH7Notch(CPlausiMessageList& messages, CVerstaerkung& notch, const SBeamSupportKeys& keys,
                      bool withLoads);
    // The stored choice of the notch's screws, read as the calculation reads them.
    void NotchScrewChoice(CPlausiMessageList& messages, int grid) const;
    // The notch's screws across the beam's width and past the crack.
    void CheckH7NotchScrews(CPlausiMessageList& messages, const SBeamSupportKeys& keys, double he,
                            int grid) const;
    void CheckH7Tenon(CPlausiMessageList& messages, bool native);
    void CheckH7BearingInput(CPlausiMessageList& messages, const SBeamSupportKeys& keys, int mainGrid,
                             int secondaryGrid);
    void RefuseH7OldCodeTimber(CPlausiMessageList& messages, int member, int grid) const;
    void CheckH7PartMembers(CPlausiMessageList& messages, bool native, int mainGrid, int secondaryGrid);
    void RefuseH7Hardwood(CPlausiMessageList& messages, int member, int grid, int page) const;
    // A refusal of a member's material, named by the member's grid on the page and its row.
    void RefuseH7Material(CPlausiMessageList& messages, const std::string& text, int member, int grid,
                          int page) const;
    void CheckH7MaterialValues(CPlausiMessageList& messages, int member, int grid, int page) const;
    void CheckH7FormedPart(CPlausiMessageList& messages, ZVHANDLE input, int grid);
    void CheckH7Loads(CPlausiMessageList& messages, int art, int grid);

    // --- rows every type check has; the grid is the one the member's record has ---
    // E 28: member k's material has no bending strength, its values are not in the database.
    void CheckMaterialValuesPresent(CPlausiMessageList& messages, int k, int grid) const;
    // E 28 at the connector type row of the group's grid, once per check: the database lacks a
    // value of the connector's minimum member sizes, so they cannot be checked. The message
    // names the group's connector, the code and those of `keys` (the values its rule reads
    // under the code) that the record does not give.
    void RefuseMissingConnectorValues(CPlausiMessageList& messages, int grid, const CVerbind& group,
                                      const std::vector<const char*>& keys) const;
    // E 171 for each spacing below its minimum by more than 0.001 cm, in the order aup, arp,
    // aus, ars, at its target; "Lastfall n: " before the text for a load case n ≥ 1. The minima
    // are those of the code for the force-to-grain angle the type's rows have set.
    struct SSpacingAgainstMinimum {
        double minimum, actual;
        SPlausiTarget target;
    };
    using SSpacingRows = std::array<SSpacingAgainstMinimum, 4>;
    // The group's stored spacings against its minima, at the rows 0 to 3 of a spacing grid.
    static SSpacingRows StoredSpacings(const CVerbind& group, int page, int grid);
    // Whether no load case pulls at the members' ends: every case with forces (read under the
    // keys of the normal force, shear and moment) compresses the joint without a moment, so the
    // fasteners push away from the ends.
    bool EndsUnloaded(const char* nKey, const char* qKey, const char* mKey) const;
    // The stored spacings against their minima; given `unloadedEnd` (the a3,c of an end the
    // forces point away from, for joints whose ends no case pulls), the end distance asks that
    // alone instead of the larger of a3,t and a3,c (EN 1995-1-1 Tables 8.2-8.5).
    static SSpacingRows EndSpacings(const CVerbind& group, int page, int grid,
                                    std::optional<double> unloadedEnd);
    void RefuseSpacingsBelowMinimum(CPlausiMessageList& messages, int loadCase,
                                    const SSpacingRows& rows) const;
    // E 29: member k's width, then its height, is 0; given the type and the member's element,
    // each named as the page of the type's `kind` titles it ("Hängesäule, Dicke").
    void CheckMemberSizesGiven(CPlausiMessageList& messages, int k, int grid, const char* type = nullptr,
                               const char* element = nullptr, int kind = -1) const;
    // E 29 for a size of 0 that the rules divide by, naming the field in the words of the
    // type's page ("Querzugverstärkung, Dicke"): the calculation could not name it.
    void RefuseSizeNotGiven(CPlausiMessageList& messages, const std::string& type, const std::string& name,
                            const SPlausiTarget& target, int kind = -1) const;
    // E 29 for each of the sizes that is 0, named as RefuseSizeNotGiven names it.
    struct SGivenSize {
        double value;
        const char* name;
        SPlausiTarget target;
    };
    void RefuseSizesNotGiven(CPlausiMessageList& messages, const char* type, int kind,
                             std::initializer_list<SGivenSize> sizes) const;
    // Message `number` about the field `name` of the type's page, named in its words.
    void AddNamed(CPlausiMessageList& messages, int number, const std::string& type, const std::string& name,
                  const SPlausiTarget& target, int kind = -1) const;
    // E 80: group g's fasteners need predrilling and "bohr" is not set.
    void CheckPredrilled(CPlausiMessageList& messages, int g, int grid) const;
    // N 173: member k is of KERTO laminated veneer lumber; TRUE when the note was added.
    bool NoteKerto(CPlausiMessageList& messages, int k, int grid) const;
    // N 42: member k is of hardwood ("LH").
    void NoteHardwood(CPlausiMessageList& messages, int k, int grid) const;

    // --- value checks every type check can make ---
    // The sizes, the material name and the material values of member k as read from its
    // element (a size of 0 is reported by the row above).
    void CheckMemberInput(CPlausiMessageList& messages, int k, const std::string& name, int grid) const;
    // The forces of every load case under the keys.
    void CheckLoadValues(CPlausiMessageList& messages, const std::vector<const char*>& keys,
                         const SPlausiTarget& target) const;
    // An error naming the value and its range when it is not finite or lies outside the
    // range; with `zeroReported` a 0 passes, as a row of the type's table reports it.
    void CheckValue(CPlausiMessageList& messages, const std::string& name, double value,
                    const SValueRange& range, bool zeroReported, const SPlausiTarget& target) const;
    // The material values the rules take from member k (strengths, modulus, density).
    void CheckMemberValues(CPlausiMessageList& messages, int k, const SPlausiTarget& target) const;
    // "Mat" of the element as the position holds it: a name the database does not hold would
    // be calculated as another material. Kind 0 timber, 1 steel.
    void CheckMaterialName(CPlausiMessageList& messages, ZVHANDLE element, int kind,
                           const SPlausiTarget& target) const;
    // The kind whose page shows the fields of a type whose pages follow its kind (the beam
    // support's), -1 for any other type: the words that name its fields.
    int PageKind() const;
    // The counts and the diameter choice of a fastener group as the position stores them:
    // plain integers within what a connection holds, "Anz" agreeing with the layout.
    void CheckGroupCounts(CPlausiMessageList& messages, ZVHANDLE element, const CVerbind& group,
                          int grid) const;
    // The group's stored choice of its fastener (kind "Typ", type "Art", diameter "Durchm" of its
    // element) against the lists the check has filled: an index a list does not hold is refused
    // by its name, at the choice's row of the group's grid.
    void CheckChoiceIndexes(CPlausiMessageList& messages, ZVHANDLE element, const CVerbind& group, int page,
                            int grid, const SChoiceItems& items = kFastenerGridItems) const;
    // The partial and combination factors of the position's load combination.
    void CheckCombinationFactors(CPlausiMessageList& messages) const;
    // Every numeric input of a native position against the range table of its type, and the
    // material names of its members.
    void CheckInputRanges(CPlausiMessageList& messages) const;

    // The type's check, then the ranges; FALSE when the type has no check.
    BOOL CheckNative(CPlausiMessageList& messages, BOOL bWithLoads);
};

// The range and formula messages of the type's values named in its pages' words (`norm` the
// position's code, which heads the load grid's class column; -1 not known).
void NameFieldsWithPageWords(CPlausiMessageList& messages, const std::string& type, int kind = -1,
                             int norm = -1);

// The design code as its radio button names it ("DIN EN 1995/NAD").
std::string CodeName(int norm, int nad);

// The input check of a position with its load combinations, its findings appended.
void RunInputCheck(ZVHANDLE input, ZVHANDLE loads, CPlausiMessageList& messages,
                   const SStoredCombinations& combinations = {});
// The same as the calculation takes it: the findings of these elements, a check that threw kept
// as their failure.
SInputFindings InputFindings(ZVHANDLE input, ZVHANDLE loads, const SStoredCombinations& combinations);
