// The steps the blocks of the roof document share: finding the current item of a kind (a
// child of the position, or the whole position of the roof module), its heading, its
// pictures, the heading of its load table and the cells every block writes the same way.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "connection/documents/anschluss_output.h"

class CRoofDocument {
public:
    // The fastener groups of a roof-module position that picks its fasteners from the
    // catalogue ("eipu" 1): children of the given names, each with the kind, type and diameter
    // indexes of its flat keys and one fastener, as the calculation builds them. A position
    // that keeps its own group children is its own source.
    class CGroupSource {
    public:
        struct SKeys {
            const char* name;
            SCatalogueGroupKeys indices;
        };
        CGroupSource(const CAnschlussOutput& o, ZVHANDLE itemInput, std::initializer_list<SKeys> groups);
        ~CGroupSource();
        CGroupSource(const CGroupSource&) = delete;
        CGroupSource& operator=(const CGroupSource&) = delete;
        ZVHANDLE Element() const { return m_element; }

    private:
        ZVHANDLE m_document = 0;
        ZVHANDLE m_element = 0;
    };

    // One roof item: its input, its load cases' element, its result item and that item's
    // governing set "LF_0". A native position's item is the child "<prefix><k>" of each
    // element; a roof-module position has one item: its input and loads elements and "all".
    struct SItem {
        ZVHANDLE input = 0;
        ZVHANDLE loads = 0;
        ZVHANDLE result = 0;
        ZVHANDLE set = 0;
    };
    static SItem Item(const CAnschlussOutput& o, const char* prefix, long k);
    // The item a kind's current-item attribute ("IFi", "IKb", "IAk", "IFu") names.
    static SItem CurrentItem(const CAnschlussOutput& o, const char* prefix, const char* current);
    // The block's heading: the item's "Name", or "extName" of a roof-module position.
    static void Heading(const CAnschlussOutput& o, const SItem& item);
    // The headings that open an item's full input data.
    static void InputHeading();
    // "Material:" and, where the code reduces the tensile strength of members the fasteners
    // weaken, the note of the code in force: the annex's text (EN 1995 with NA (DE)) or the
    // national code's (DIN 1052); with `reduced` false the heading only.
    static void MaterialHeading(const CAnschlussOutput& o, bool reduced, const char* annexText,
                                const char* nationalText);
    // The user switched k_cr off: "keinKCR" of "anschluss", or of the input of a roof-module
    // position (where the calculation reads it too).
    static bool NoCrackFactor(const CAnschlussOutput& o);
    // A roof picture of the item, drawn through the drawing dispatcher and inserted as a
    // paragraph (or a note when it cannot be drawn).
    static void Picture(CAnschlussOutput& o, int pictureItem, double width);
    // The level -3 heading "Schnittgrößen:" and a table of those widths whose heading row is
    // "LF", the given cells and the load-duration column; the plain row format follows.
    static void LoadTableBegin(const CAnschlussOutput& o, const std::vector<double>& widths,
                               std::initializer_list<const char*> cells);
    // The load cases of an item's loads element that a table lists (at most the bounded count).
    static int LoadCaseCount(ZVHANDLE loads, const char* countKey);
    static void ForceCell(double kN);
    static void MomentCell(double kNm);
    // The name of a load-duration class 0 to 5 as the roof notes print it ("" outside).
    static const char* ClassName(int c);
    // In design mode a group shows what the calculation designed: the spacings (task 0),
    // the numbers (task 1) or the diameter (other tasks) of its result.
    static void TakeDesignedValues(CVerbind& g, ZVHANDLE groupResult, int task);
    // The fastener numbers the design gave ("n_h", "n_v"), headed by whether the design had to
    // stop at the most that fit; nails and screws count per side.
    static void DesignedNumbers(const CVerbind& g, ZVHANDLE groupResult);
    // Value rows of a five-column table: label "%s:", symbol, "=", the value, unit.
    static void ValueRow(const std::string& label, const std::string& symbol, double value,
                         const std::string& unit);
    static double Degrees(double radians);
    // The density above which nails and screws must be predrilled (kg/m³).
    static constexpr double kPredrillDensity = 500.0;
};
