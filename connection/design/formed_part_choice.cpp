/*
 * Holds the choice of a formed part as names, together with the results last calculated for it,
 * and moves both to and from document elements. The lists of sorts, series and types are filled
 * from the top down, because each level depends on the entry picked above it. FillFormedPartLists
 * finds the entries by the stored names, FillFormedPartListsAt by list positions, and
 * ChooseFormedPart turns such positions back into names and selects the type in the catalogue.
 * After a calculation, TakeResults copies the decisive values so that they can be stored without
 * the catalogue.
 */
#include "connection/design/formed_part_choice.h"

#include <algorithm>

#include "connection/design/formed_part.h"
#include "platform/win/nocase.h"

namespace {

// `format` is a plain prefix without placeholders: "Fd" and 3 give "Fd3".
std::string Key(const char* format, int i) {
    return format + std::to_string(i);
}

// Reusing an existing child makes repeated writing overwrite the values instead of adding a second
// element of the same name.
ZVHANDLE ChildOrNew(ZVHANDLE parent, const std::string& name) {
    const ZVHANDLE child = ZVDOM_FindFirstChild(parent, name);
    return child != 0 ? child : ZVDOM_AddChildElement(parent, name);
}

int Int(ZVHANDLE e, const std::string& key) {
    return static_cast<int>(ZVDOM_GetInt(e, key));
}

// A list holding only the placeholder " " counts as empty too, so a list that was already padded
// can be tested again.
bool Blank(const std::vector<std::string>& list) {
    return list.empty() || (list.size() == 1 && list.front() == " ");
}

// The catalogue's sorts for the rule; a level without entries holds " ".
void FillSorts(CFormedPart& part, const SFormedPartListRule& rule, const CFormedPartChoice& c,
               std::vector<std::string>& sorts) {
    // Without the filter the part keeps whatever required forces were set on it before. The
    // seventh flag is never required here.
    if (rule.presentFilter) {
        const auto on = [](int flag) { return flag != 0; };
        part.SetRequiredForces(
            {on(c.F1vorh), on(c.F2vorh), on(c.H1vorh), on(c.H2vorh), on(c.M1vorh), on(c.M2vorh), false});
    }
    sorts.clear();
    part.FillSortList(rule.program, sorts);
    std::erase_if(sorts, [&](const std::string& s) {
        return std::ranges::find(rule.sortsLeftOut, s) != rule.sortsLeftOut.end();
    });
    // The placeholder keeps the list non-empty, which the callers rely on when they index it.
    if (Blank(sorts)) sorts = {" "};
}

// A position outside the list falls back to the first entry. The list must hold at least one
// entry, since the result is used as an index unchecked.
int Place(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? index : 0;
}

}  // namespace

// Finds `name` without regard to case and rewrites it in the catalogue's spelling. An empty or
// unknown name becomes the first entry: with {"A", "B"}, "b" gives 1 and "B", while "x" gives 0
// and "A". For a blank list the name is cleared, which tells the caller to skip the levels below.
int ChooseCatalogueEntry(const std::vector<std::string>& list, std::string& name) {
    if (Blank(list)) {
        name.clear();
        return 0;
    }
    int index = 0;
    for (std::size_t i = 0; i < list.size() && !name.empty(); ++i)
        if (EqualsNoCase(list[i], name)) {
            index = static_cast<int>(i);
            break;
        }
    name = list[static_cast<std::size_t>(index)];
    return index;
}

// Not everything goes to zero: the four force flags start as present and the two moments as
// absent, and `nach` and `konst` start true.
void CFormedPartChoice::Reset() {
    Art.clear();
    Herst.clear();
    Reihe.clear();
    Typ.clear();
    VM.clear();
    VM2.clear();
    hor = false;
    nach = true;
    konst = true;
    Teil = false;
    WithPartial = false;
    F1vorh = F2vorh = H1vorh = H2vorh = 1;
    M1vorh = M2vorh = 0;
    Geom = max = nurH = Anz1 = Anz2 = KLED_Rdv = 0;
    rRdv = 0;
    Fd.fill(0);
    Rk.fill(0);
    Rd.fill(0);
    rRd.fill(0);
    kmod.fill(0);
    RdRule.fill(0);
    gammaM = 0;
    KLED.fill(0);
    for (std::string& text : DN) text.clear();
}

// Without the child element the present values stay, so defaults have to be set beforehand. The
// keys must match those of WriteData.
void CFormedPartChoice::ReadData(ZVHANDLE element, const std::string& childName) {
    const ZVHANDLE e = ZVDOM_FindFirstChild(element, childName);
    if (e == 0) return;
    Art = ZVDOM_GetString(e, "Art");
    Reihe = ZVDOM_GetString(e, "Reihe");
    Typ = ZVDOM_GetString(e, "Typ");
    Geom = Int(e, "Geom");
    hor = ZVDOM_GetInt(e, "hor") != 0;
    nach = ZVDOM_GetInt(e, "nach") != 0;
    max = Int(e, "max");
    F1vorh = Int(e, "F1vorh");
    F2vorh = Int(e, "F2vorh");
    H1vorh = Int(e, "H1vorh");
    H2vorh = Int(e, "H2vorh");
    M1vorh = Int(e, "M1vorh");
    M2vorh = Int(e, "M2vorh");
}

// Stores only the input side of the choice; the calculated values go through WriteResult. Flags
// are written as 0 or 1.
void CFormedPartChoice::WriteData(ZVHANDLE parent, const std::string& childName) const {
    const ZVHANDLE e = ChildOrNew(parent, childName);
    ZVDOM_SetString(e, "Art", Art);
    ZVDOM_SetString(e, "Reihe", Reihe);
    ZVDOM_SetString(e, "Typ", Typ);
    const std::pair<const char*, int> ints[] = {
        {"Geom", Geom},     {"hor", hor ? 1 : 0}, {"nach", nach ? 1 : 0}, {"max", max},
        {"F1vorh", F1vorh}, {"F2vorh", F2vorh},   {"H1vorh", H1vorh},     {"H2vorh", H2vorh},
        {"M1vorh", M1vorh}, {"M2vorh", M2vorh}};
    for (const auto& [key, value] : ints) ZVDOM_SetInt(e, key, value);
}

// The type is written here as well as in WriteData, because the calculation may have moved on to
// another type than the one chosen. Keys and value types have to stay in step with ReadResult.
void CFormedPartChoice::WriteResult(ZVHANDLE element, const std::string& childName) const {
    const ZVHANDLE e = ChildOrNew(element, childName);
    ZVDOM_SetInt(e, "Anz1", Anz1);
    ZVDOM_SetInt(e, "Anz2", Anz2);
    ZVDOM_SetInt(e, "WithPartial", WithPartial ? 1 : 0);
    ZVDOM_SetInt(e, "Teil", Teil ? 1 : 0);
    ZVDOM_SetString(e, "Herst", Herst);
    ZVDOM_SetString(e, "Typ", Typ);
    ZVDOM_SetString(e, "VM", VM);
    ZVDOM_SetString(e, "VM2", VM2);
    // Each direction gets its own numbered set of keys, from "Fd0" to the last direction.
    for (int i = 0; i < kDirections; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ZVDOM_SetDouble(e, Key("Fd", i), Fd[k]);
        ZVDOM_SetDouble(e, Key("Rk", i), Rk[k]);
        ZVDOM_SetDouble(e, Key("Rd", i), Rd[k]);
        ZVDOM_SetDouble(e, Key("rRd", i), rRd[k]);
        ZVDOM_SetString(e, Key("DN", i), DN[k]);
        ZVDOM_SetInt(e, Key("KLED", i), KLED[k]);
        ZVDOM_SetDouble(e, Key("kmod", i), kmod[k]);
        ZVDOM_SetInt(e, Key("RdRule", i), RdRule[k]);
    }
    ZVDOM_SetDouble(e, "gM", gammaM);
    ZVDOM_SetInt(e, "KLED_Rdv", KLED_Rdv);
    ZVDOM_SetDouble(e, "rRdv", rRdv);
    ZVDOM_SetInt(e, "konst", konst ? 1 : 0);
    ZVDOM_SetInt(e, "nurH", nurH);
}

// A missing element leaves the earlier results in place. Typ is overwritten, so reading the
// results after ReadData leaves the calculated type in the choice.
void CFormedPartChoice::ReadResult(ZVHANDLE element, const std::string& childName) {
    const ZVHANDLE e = ZVDOM_FindFirstChild(element, childName);
    if (e == 0) return;
    Anz1 = Int(e, "Anz1");
    Anz2 = Int(e, "Anz2");
    WithPartial = ZVDOM_GetInt(e, "WithPartial") != 0;
    Teil = ZVDOM_GetInt(e, "Teil") != 0;
    Herst = ZVDOM_GetString(e, "Herst");
    Typ = ZVDOM_GetString(e, "Typ");
    VM = ZVDOM_GetString(e, "VM");
    VM2 = ZVDOM_GetString(e, "VM2");
    for (int i = 0; i < kDirections; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Fd[k] = ZVDOM_GetDouble(e, Key("Fd", i));
        Rk[k] = ZVDOM_GetDouble(e, Key("Rk", i));
        Rd[k] = ZVDOM_GetDouble(e, Key("Rd", i));
        rRd[k] = ZVDOM_GetDouble(e, Key("rRd", i));
        DN[k] = ZVDOM_GetString(e, Key("DN", i));
        KLED[k] = Int(e, Key("KLED", i));
        kmod[k] = ZVDOM_GetDouble(e, Key("kmod", i));
        RdRule[k] = Int(e, Key("RdRule", i));
    }
    gammaM = ZVDOM_GetDouble(e, "gM");
    KLED_Rdv = Int(e, "KLED_Rdv");
    rRdv = ZVDOM_GetDouble(e, "rRdv");
    konst = ZVDOM_GetInt(e, "konst") != 0;
    nurH = Int(e, "nurH");
}

// Call it after the part's load cases are calculated, as it copies the decisive values and not
// those of the last case. The return value is the governing utilisation over the directions and
// the superposition.
double CFormedPartChoice::TakeResults(const CFormedPart& part) {
    part.GetDesignResistances(Rd, rRd, rRdv, DN);
    part.GetCharacteristicResistances(Rk, KLED, KLED_Rdv);
    part.GetFastenerInfo(Herst, VM, VM2, Anz1, Anz2);
    part.GetDesignForces(Fd);
    kmod = part.Decisive().kmod;
    RdRule = part.Decisive().rule;
    gammaM = part.Decisive().gammaM;
    // The type is taken back from the part, whose search may have ended at a later type than the
    // one chosen.
    Typ = part.GetTypeName();
    // The 0 keeps the answer from going negative when no superposition applies: directions of at
    // most 0.7 with a superposition of -1 give 0.7.
    return std::max({0.0, rRdv, *std::max_element(rRd.begin(), rRd.end())});
}

// Works from the names and corrects them on the way: a stored name the catalogue does not offer is
// replaced by the first entry of its level.
void CFormedPartChoice::FillFormedPartLists(CFormedPart& part, const SFormedPartListRule& rule,
                                            SFormedPartLists& lists) {
    lists.series.clear();
    lists.types.clear();
    lists.serie = lists.type = 0;
    FillSorts(part, rule, *this, lists.sorts);
    lists.sort = ChooseCatalogueEntry(lists.sorts, Art);
    // Art is empty here only if no sort was offered; the series list then gets its placeholder and
    // the types follow suit.
    if (!Art.empty()) part.FillSeriesList(Art, lists.series, true);
    if (Blank(lists.series)) lists.series = {" "};
    lists.serie = ChooseCatalogueEntry(lists.series, Reihe);
    if (!Reihe.empty()) part.FillTypeList(Art, Reihe, lists.types, rule.verticalTypes);
    if (Blank(lists.types)) lists.types = {" "};
    lists.type = ChooseCatalogueEntry(lists.types, Typ);
    // listing the series probes their types: without a type of its own nothing stays selected
    part.SelectType(Art, Reihe, Typ, false, true);
}

// Works from the positions in `lists`, which are corrected to 0 where they no longer fit the
// refilled lists. The choice supplies only the force flags for the filter and its names stay as
// they are; the type is not selected here.
void FillFormedPartListsAt(CFormedPart& part, const SFormedPartListRule& rule,
                           const CFormedPartChoice& choice, SFormedPartLists& lists) {
    FillSorts(part, rule, choice, lists.sorts);
    lists.sort = Place(lists.sorts, lists.sort);
    const std::string& sort = lists.sorts[static_cast<std::size_t>(lists.sort)];
    lists.series.clear();
    // The placeholder is no sort of the catalogue, so it is not looked up.
    if (sort != " ") part.FillSeriesList(sort, lists.series, true);
    if (Blank(lists.series)) lists.series = {" "};
    lists.serie = Place(lists.series, lists.serie);
    const std::string& series = lists.series[static_cast<std::size_t>(lists.serie)];
    lists.types.clear();
    if (series != " ") part.FillTypeList(sort, series, lists.types, rule.verticalTypes);
    if (Blank(lists.types)) lists.types = {" "};
    lists.type = Place(lists.types, lists.type);
}

// Takes over the entries at the positions in `lists`. When no types are offered it returns false
// and leaves the names untouched.
bool CFormedPartChoice::ChooseFormedPart(CFormedPart& part, const SFormedPartListRule& rule,
                                         SFormedPartLists& lists) {
    // Refilling comes first because it brings the positions into range before they are used as
    // indices below.
    FillFormedPartListsAt(part, rule, *this, lists);
    if (!lists.HasTypes()) return false;
    Art = lists.sorts[static_cast<std::size_t>(lists.sort)];
    Reihe = lists.series[static_cast<std::size_t>(lists.serie)];
    Typ = lists.types[static_cast<std::size_t>(lists.type)];
    // The selection comes last, since filling the lists works on the same part and can change what
    // it has selected.
    part.SelectType(Art, Reihe, Typ, false, true);
    return true;
}
