// Reading and writing the element "lastUeberlagerung", with the conversion of actions
// stored by older versions (before "version" 1: the generator's old group codes).
#include <algorithm>
#include <cstdint>

#include "framework/loads/combinations/lk_data.h"
#include "framework/loads/combinations/lk_texts.h"
#include "platform/win/format.h"

namespace {

using Beiwerte = CLKData::LK_SicherheitsbeiwerteType;

// Reading, writing and the range table share this name, so all of them address the same element;
// the partial factors sit in a child of it.
constexpr const char* kElement = "lastUeberlagerung";
constexpr const char* kFactors = "sicherheitsbeiwerte";

// Pairs a stored key with a pointer to the member it fills, so that reading and writing loop over
// the same table. A factor added to the struct but not to the table would be neither read nor
// written.
struct GammaField {
    const char* key;
    double Beiwerte::*member;
};
// The 25 partial factors in their stored order.
constexpr GammaField kGammaFields[] = {
    {"gamma_g_guenstig", &Beiwerte::gamma_g_guenstig},
    {"gamma_g_unguenstig", &Beiwerte::gamma_g_unguenstig},
    {"gamma_q_guenstig", &Beiwerte::gamma_q_guenstig},
    {"gamma_q_unguenstig", &Beiwerte::gamma_q_unguenstig},
    {"gamma_g_sup", &Beiwerte::gamma_g_sup},
    {"gamma_g_inf", &Beiwerte::gamma_g_inf},
    {"gamma_a", &Beiwerte::gamma_a},
    {"gamma_g_stb1", &Beiwerte::gamma_g_stb1},
    {"gamma_g_stb2", &Beiwerte::gamma_g_stb2},
    {"gamma_g_stb3", &Beiwerte::gamma_g_stb3},
    {"gamma_g_dst1", &Beiwerte::gamma_g_dst1},
    {"gamma_g_dst2", &Beiwerte::gamma_g_dst2},
    {"gamma_g_dst3", &Beiwerte::gamma_g_dst3},
    {"gamma_q_dst1", &Beiwerte::gamma_q_dst1},
    {"gamma_q_dst2", &Beiwerte::gamma_q_dst2},
    {"gamma_q_dst3", &Beiwerte::gamma_q_dst3},
    {"gamma_g_1", &Beiwerte::gamma_g_1},
    {"gamma_g_2", &Beiwerte::gamma_g_2},
    {"gamma_g_3", &Beiwerte::gamma_g_3},
    {"gamma_q_1", &Beiwerte::gamma_q_1},
    {"gamma_q_2", &Beiwerte::gamma_q_2},
    {"gamma_q_3", &Beiwerte::gamma_q_3},
    {"gamma_e0g_1", &Beiwerte::gamma_e0g_1},
    {"gamma_e0g_2", &Beiwerte::gamma_e0g_2},
    {"gamma_e0g_3", &Beiwerte::gamma_e0g_3},
};

// Integers of the documents are 64-bit; values beyond int are clamped rather than wrapped.
int ReadInt(ZVHANDLE element, const char* key) {
    // The clamp runs in 64 bits before the cast narrows the value: a stored 3000000000 becomes
    // 2147483647 instead of a negative number.
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, key), INT32_MIN, INT32_MAX));
}
int ReadIntWithDefault(ZVHANDLE element, const char* key, int def, int flag) {
    return static_cast<int>(
        std::clamp<std::int64_t>(ZVDOM_GetIntWithDefault(element, key, def, flag), INT32_MIN, INT32_MAX));
}

// Takes the fields as stored, old codes included. Callers must pass the result through
// ConvertOldEinw before using its groups and categories.
CLKData::LK_EinwType ReadEinw(ZVHANDLE element) {
    CLKData::LK_EinwType e;
    e.einw = ReadInt(element, "einw");
    e.title = ZVDOM_GetString(element, "title");
    e.lastfaelle = ZVDOM_GetString(element, "lastfaelle");
    e.indexGruppe = ReadInt(element, "indexGruppe");
    e.indexGruppeHHHH = ReadInt(element, "indexGruppeHHHH");
    e.indexKategorie = ReadInt(element, "indexKategorie");
    e.indexKLED = ReadInt(element, "indexKLED");
    // Any nonzero number counts as set; WriteEinw stores it back as 1, so a 2 in the document does
    // not survive a round trip.
    e.einwNichtAufteilen = ZVDOM_GetInt(element, "einwNichtAufteilen") != 0;
    e.lastfallMax = ReadInt(element, "lastfallMax");
    e.lastfallMin = ReadInt(element, "lastfallMin");
    e.alternativgruppe = ReadInt(element, "alternativgruppe");
    e.desc = ZVDOM_GetString(element, "desc");
    e.readonly = ZVDOM_GetInt(element, "readonly") != 0;
    e.maxmin = ReadInt(element, "maxmin");
    e.indexLuda = ReadInt(element, "indexLuda");
    return e;
}

// Counterpart of ReadEinw and must keep the same keys. Groups and categories go out as they stand
// in memory, without translation back to the old codes.
void WriteEinw(ZVHANDLE element, const CLKData::LK_EinwType& e) {
    ZVDOM_SetInt(element, "einw", e.einw);
    ZVDOM_SetString(element, "title", e.title);
    ZVDOM_SetString(element, "lastfaelle", e.lastfaelle);
    ZVDOM_SetInt(element, "indexGruppe", e.indexGruppe);
    ZVDOM_SetInt(element, "indexGruppeHHHH", e.indexGruppeHHHH);
    ZVDOM_SetInt(element, "indexKategorie", e.indexKategorie);
    ZVDOM_SetInt(element, "indexKLED", e.indexKLED);
    ZVDOM_SetInt(element, "einwNichtAufteilen", e.einwNichtAufteilen ? 1 : 0);
    ZVDOM_SetInt(element, "lastfallMax", e.lastfallMax);
    ZVDOM_SetInt(element, "lastfallMin", e.lastfallMin);
    ZVDOM_SetInt(element, "alternativgruppe", e.alternativgruppe);
    ZVDOM_SetString(element, "desc", e.desc);
    ZVDOM_SetInt(element, "readonly", e.readonly ? 1 : 0);
    ZVDOM_SetInt(element, "maxmin", e.maxmin);
    ZVDOM_SetInt(element, "indexLuda", e.indexLuda);
}

// Old group codes 0 to 14 and above: permanent, variable, alternative, accidental,
// prestress; higher codes stay.
int NewGroupCode(int old) {
    // Negative codes become permanent as well. Codes 1 to 5 give 1, 6 to 12 give 2, and 15 stays
    // 15. Run this only once per action: a second pass would turn the new codes 2, 3 and 4 into 1.
    if (old <= 0) return 0;
    if (old <= 5) return 1;
    if (old <= 12) return 2;
    if (old == 13) return 3;
    if (old == 14) return 4;
    return old;
}

// Old categories 1 to 9 of the norms other than 1.
int NewCategory(int old) {
    // Old 3 becomes 2 and old 4 becomes 6; 0, negative values and anything from 10 up pass
    // unchanged. Entry 0 only fills the place so that the old category can be the index. Like the
    // group codes, a converted value must not be converted again: 2 gives 1, and 1 gives 0.
    constexpr int kOldToNew[] = {0, 0, 1, 2, 6, 7, 8, 9, 10, 11};  // index = old category
    return old >= 1 && old <= 9 ? kOldToNew[old] : old;
}

}  // namespace

// ---- Factor table ----------------------------------------------------------------------------

void CLKData::LK_SicherheitsbeiwerteType::ReadData(ZVHANDLE element) {
    // Expects the parent of "lastUeberlagerung", not that element itself, because the lookup is
    // done here.
    const ZVHANDLE data = ZVDOM_FindFirstChild(element, kElement);
    const ZVHANDLE factors = ZVDOM_FindFirstChild(data, kFactors);
    // Returning before the list is cleared keeps the factors already in memory when the document
    // has no factor record.
    if (!data || !factors) return;
    m_aKombinationsbeiwerte.clear();
    for (ZVHANDLE k = ZVDOM_FindFirstChild(factors, "kombinationsbeiwerte"); k;
         k = ZVDOM_FindNextChild(k, "kombinationsbeiwerte"))
        m_aKombinationsbeiwerte.push_back({ZVDOM_GetString(k, "name"), ZVDOM_GetDouble(k, "psi0"),
                                           ZVDOM_GetDouble(k, "psi1"), ZVDOM_GetDouble(k, "psi2")});
    // Once the record exists, each factor in the table is overwritten; there is no check for
    // single missing keys.
    for (const GammaField& f : kGammaFields) this->*f.member = ZVDOM_GetDouble(factors, f.key);
}

// Finds or creates both levels, so it works on a bare parent as well as after CLKData::WriteData
// has already added the outer element.
void CLKData::LK_SicherheitsbeiwerteType::WriteData(ZVHANDLE element) const {
    if (!element) return;
    ZVHANDLE data = ZVDOM_FindFirstChild(element, kElement);
    if (!data) data = ZVDOM_AddChildElement(element, kElement);
    ZVHANDLE factors = ZVDOM_FindFirstChild(data, kFactors);
    if (!factors) factors = ZVDOM_AddChildElement(data, kFactors);
    // Records written before are replaced, never doubled.
    ZVDOM_DeleteAllElements(factors, "kombinationsbeiwerte");
    // The list is written in its present order, and ReadData appends in document order, so the
    // order survives saving and loading.
    for (const LK_KombinatationsbeiwerteType& k : m_aKombinationsbeiwerte) {
        const ZVHANDLE child = ZVDOM_AddChildElement(factors, "kombinationsbeiwerte");
        ZVDOM_SetString(child, "name", k.name);
        ZVDOM_SetDouble(child, "psi0", k.psi0);
        ZVDOM_SetDouble(child, "psi1", k.psi1);
        ZVDOM_SetDouble(child, "psi2", k.psi2);
    }
    for (const GammaField& f : kGammaFields) ZVDOM_SetDouble(factors, f.key, this->*f.member);
}

void CLKData::LK_SicherheitsbeiwerteType::AssignFrom(const LK_SicherheitsbeiwerteType& other) {
    // These three have to be saved first, because the assignment of the whole object below
    // overwrites them. All other members follow the source, including ones added later.
    const double dst1 = gamma_q_dst1, dst2 = gamma_q_dst2, dst3 = gamma_q_dst3;
    *this = other;
    gamma_q_dst1 = dst1;
    gamma_q_dst2 = dst2;
    gamma_q_dst3 = dst3;
}

// ---- Reading ---------------------------------------------------------------------------------

void CLKData::ConvertOldEinw(LK_EinwType& e, bool oldVersion) const {
    // 1. The list index stood in for the generator's group.
    if (e.indexGruppeHHHH == 0 && e.indexGruppe > 0) e.indexGruppeHHHH = e.indexGruppe;
    // 2. Older files: old group codes and categories.
    if (oldVersion) {
        // Step 1 has to come first, since the code is taken from the generator's group that it may
        // just have filled. A stored list index of 13 with generator group 0 becomes 13 in step 1
        // and code 3 here.
        const int code = NewGroupCode(e.indexGruppeHHHH);
        e.indexGruppeHHHH = code;
        // With alternative loads the list index equals the new code.
        if (m_bMitAlternativLasten) {
            e.indexGruppe = code;
        } else if (code == 0 || code == 1) {
            e.indexGruppe = code;
        } else if (code == 3 || code == 4) {
            // Without alternative loads the list index is one lower than the code from accidental
            // on: code 3 gives index 2 and code 4 gives index 3. Codes above 4 leave the index as
            // it was stored.
            e.indexGruppe = code - 1;
        } else if (code == 2) {
            // Shown untranslated, as the conversion always showed it.
            LKMessage(
                "Beim Konvertieren der Einwirkungen ist ein Fehler mit einer alternativen Einwirkung "
                "aufgetreten");
        }
        // Norm 1 drops the old category altogether; the other norms translate it through the
        // table.
        if (m_iNorm == 1)
            e.indexKategorie = 0;
        else
            e.indexKategorie = NewCategory(e.indexKategorie);
        // Prestress carries no category under any norm, so this overrides what the translation has
        // just set.
        if (code == 4) e.indexKategorie = 0;
    }
    // 3. Permanent actions carry no category, class, flag or alternative group.
    if (e.indexGruppeHHHH == 0) {
        // The test uses the group after conversion and runs for new files too. An old action with
        // a negative code has become 0 by now and is cleared here as well.
        e.alternativgruppe = 0;
        e.einwNichtAufteilen = false;
        e.indexKLED = 0;
        e.indexKategorie = 0;
    }
}

void CLKData::ReadData(ZVHANDLE element) {
    if (!element) return;
    // Set before the element is looked up: a document without it ends with norm 1 and leaves the
    // other members as they were, including the list of actions.
    m_iNorm = 1;
    const ZVHANDLE data = ZVDOM_FindFirstChild(element, kElement);
    if (!data) return;

    // The norm, the version and the alternative flag must be in place before the actions are read
    // further down, because ConvertOldEinw depends on them.
    m_iModus = ReadInt(data, "modus");
    m_iNorm = ReadIntWithDefault(data, "lknorm", 0, 0);
    m_iVersion = ReadIntWithDefault(data, "version", 0, 0);
    m_bNachweisMitGammaInf = ReadIntWithDefault(data, "nachweisMitGammaInf", 1, 1) != 0;
    // The present member value serves as the default here and for the alternative groups, so what
    // was set before reading can stand if the key is absent.
    m_bMitAlternativLasten = ReadIntWithDefault(data, "mitAlternativLasten", m_bMitAlternativLasten, 1) != 0;
    m_bMitAlternativGruppen =
        ReadIntWithDefault(data, "mitAlternativGruppen", m_bMitAlternativGruppen, 1) != 0;
    m_dSchneeHoehe = ZVDOM_GetDouble(data, "schneeHoehe");
    // an empty text is a factor not stored, as the range check takes it: the default
    m_dGInfFactor = ZVDOM_GetString(data, "GInfFactor").empty() ? 1.0 : ZVDOM_GetDouble(data, "GInfFactor");
    m_dPsi2Kran = 0.77;

    // Passes the outer element, not data, because the factor table looks up "lastUeberlagerung"
    // itself.
    if (ZVDOM_FindFirstChild(data, kFactors)) m_Beiwerte.ReadData(element);

    // Load cases are taken without a check of their numbers; WriteData is what leaves out those
    // with a number or action of 0 or less.
    m_aLastfaelle.clear();
    const ZVHANDLE loadCases = ZVDOM_FindFirstChild(data, "lastfaelle");
    for (ZVHANDLE lf = ZVDOM_FindFirstChild(loadCases, "lastfall"); lf;
         lf = ZVDOM_FindNextChild(lf, "lastfall"))
        m_aLastfaelle.push_back({ReadInt(lf, "lf"), ReadInt(lf, "einw")});

    m_aEinw.clear();
    const ZVHANDLE actions = ZVDOM_FindFirstChild(data, "einwirkungen");
    for (ZVHANDLE a = ZVDOM_FindFirstChild(actions, "einwirkung"); a;
         a = ZVDOM_FindNextChild(a, "einwirkung")) {
        LK_EinwType e = ReadEinw(a);
        // Conversion happens once, on the way in, so the list in memory holds only converted
        // actions.
        ConvertOldEinw(e, m_iVersion < 1);
        m_aEinw.push_back(e);
    }
    // A record without actions gets the default ones, so the list is not simply left empty after
    // loading.
    if (m_aEinw.empty()) CreateDefaultEinw();

    // Results are replaced as a whole, so those of a previously loaded document do not remain even
    // when this one has none.
    m_aResults.clear();
    const ZVHANDLE results = ZVDOM_FindFirstChild(data, "results");
    for (ZVHANDLE r = ZVDOM_FindFirstChild(results, "result"); r; r = ZVDOM_FindNextChild(r, "result")) {
        LK_ResultType result;
        result.art = ZVDOM_GetString(r, "art");
        result.regel = ZVDOM_GetString(r, "regel");
        result.regelUser = ZVDOM_GetString(r, "regelUser");
        result.desc = ZVDOM_GetString(r, "desc");
        m_aResults.push_back(result);
    }
}

// Replaces the actions and nothing else: norm, flags, factors, load cases and results stay. The
// list is cleared before the lookup, so it ends empty when no actions are found; unlike ReadData,
// no defaults are created.
void CLKData::ReadEinwOnly(ZVHANDLE element) {
    m_aEinw.clear();
    const ZVHANDLE data = ZVDOM_FindFirstChild(element, kElement);
    const ZVHANDLE actions = ZVDOM_FindFirstChild(data, "einwirkungen");
    for (ZVHANDLE a = ZVDOM_FindFirstChild(actions, "einwirkung"); a;
         a = ZVDOM_FindNextChild(a, "einwirkung")) {
        LK_EinwType e = ReadEinw(a);
        ConvertOldEinw(e, false);  // rules 1 and 3, not the old codes
        m_aEinw.push_back(e);
    }
}

// ---- Ranges ----------------------------------------------------------------------------------

std::vector<SInputRange> CLKData::InputRanges() {
    constexpr EInputKind kInteger = EInputKind::Integer;
    constexpr const char* kLoadCases = "lastUeberlagerung/lastfaelle/lastfall*";
    constexpr const char* kActions = "lastUeberlagerung/einwirkungen/einwirkung*";
    const double number = kMaxNumber;
    // Each row gives the element path, the key, the lowest and highest value, the kind and the
    // unit. The rows for group and category follow below, because their limits depend on lists
    // known only at run time.
    std::vector<SInputRange> table = {
        {kElement, "nachweisMitGammaInf", 0, 1, kInteger, ""},
        {kElement, "mitAlternativLasten", 0, 1, kInteger, ""},
        {kElement, "mitAlternativGruppen", 0, 1, kInteger, ""},
        // 1, or 1/0.9 when the actions dialog takes the permanent actions with gamma_G,sup =
        // 1.5: below 1 they would weigh less than the standard asks
        {kElement, "GInfFactor", 1, 1.2, EInputKind::Real, ""},
        // the height above sea level that the snow loads of SIA 261 depend on
        {kElement, "schneeHoehe", kLowestSnowHeight, kHighestSnowHeight, EInputKind::Real, "m"},
        {kLoadCases, "lf", 1, number, kInteger, ""},
        {kLoadCases, "einw", 1, number, kInteger, ""},
        {kActions, "einw", 1, number, kInteger, ""},
        {kActions, "indexKLED", 0, 4, kInteger, ""},
        {kActions, "einwNichtAufteilen", 0, 1, kInteger, ""},
        {kActions, "lastfallMax", 0, kMaxGeneratedLastfaelle, kInteger, ""},
        {kActions, "lastfallMin", 0, kMaxGeneratedLastfaelle, kInteger, ""},
        {kActions, "alternativgruppe", 0, 9, kInteger, ""},
        {kActions, "readonly", 0, 1, kInteger, ""},
        {kActions, "indexLuda", 0, number, kInteger, ""},
    };
    // The group of an action is an entry of the offered list and, for the generator, one of
    // its groups; older files stored the generator's old codes (up to 14, see ConvertOldEinw).
    std::vector<std::string> groups;
    GetLastGruppen(groups);
    const int generatorGroups = TARVIK_GetNumOfLastGruppen(m_hSession);
    // With no groups on either side the upper limits would come out as -1 and refuse even 0, so
    // the three rows are left out instead.
    if (!groups.empty() && generatorGroups > 0) {
        // Starting at 1 keeps the upper limit for categories at 0 or more when every list is
        // empty.
        std::size_t categories = 1;
        // The longest list of all groups sets the limit: lists of 3 and 8 entries allow 0 to 7. A
        // category can therefore pass here and still lie beyond its own group's list, which is why
        // DescribeEinw checks it again.
        for (const std::string& group : groups) {
            std::vector<std::string> list;
            GetLastKategorien(group, list);
            categories = std::max(categories, list.size());
        }
        // With 5 generator groups the limit is 4 for new files, but 14 for files before version 1,
        // whose codes are still the old ones.
        const int lastGroup = m_iVersion < 1 ? std::max(generatorGroups - 1, 14) : generatorGroups - 1;
        table.push_back({kActions, "indexGruppe", 0, static_cast<double>(groups.size()) - 1, kInteger, ""});
        table.push_back({kActions, "indexGruppeHHHH", 0, static_cast<double>(lastGroup), kInteger, ""});
        table.push_back({kActions, "indexKategorie", 0, static_cast<double>(categories) - 1, kInteger, ""});
    }
    return table;
}

// ---- Writing ---------------------------------------------------------------------------------

namespace {

// The actions' titles as the display texts give them.
void RefreshEinwTitles(CLKData& data, const std::vector<std::string>& groups) {
    // The display texts leave the first category of a group unnamed; a stored title that
    // names an action's own first category says the same and stays as it was written.
    const auto namesFirstCategory = [&](const CLKData::LK_EinwType& e) {
        // The bounds must be checked before the group is used as an index below. An action in mode
        // 1 or with another category takes its title from the display texts.
        if (e.indexKategorie != 0 || data.m_iModus == 1 || e.indexGruppe < 0 ||
            e.indexGruppe >= static_cast<int>(groups.size()))
            return false;
        const std::string& group = groups[static_cast<std::size_t>(e.indexGruppe)];
        std::vector<std::string> categories;
        data.GetLastKategorien(group, categories);
        // For action 3 the stored title must read "3: group, category" exactly, in the present
        // display texts. A first category named like its group does not count, as it adds nothing
        // to the title.
        return !categories.empty() && categories[0] != group &&
               e.title == Format("%d: %s, %s", e.einw, LKText(group).c_str(), LKText(categories[0]).c_str());
    };
    std::vector<std::string> titles;
    data.GetEinwTexts(titles);
    // Titles are matched to actions by position. If fewer titles come back than there are actions,
    // the remaining ones keep theirs.
    for (std::size_t i = 0; i < data.m_aEinw.size() && i < titles.size(); ++i)
        if (!namesFirstCategory(data.m_aEinw[i])) data.m_aEinw[i].title = titles[i];
}

// Rewrites the description of each action in memory, so it must run before the actions are
// written. The category's name comes first; the kind of action is the fallback.
void DescribeEinw(CLKData& data, const std::vector<std::string>& groups) {
    // Descriptions: the offered group's name and the category's, as the generator names them.
    for (CLKData::LK_EinwType& e : data.m_aEinw) {
        std::string name;
        // Both indices are checked against the offered lists, so an action whose group is no
        // longer offered falls through to the fallback instead of reading past the end.
        if (e.indexGruppe >= 0 && e.indexGruppe < static_cast<int>(groups.size()) && e.indexKategorie >= 0 &&
            data.m_iModus != 1) {
            std::vector<std::string> categories;
            data.GetLastKategorien(groups[static_cast<std::size_t>(e.indexGruppe)], categories);
            if (e.indexKategorie < static_cast<int>(categories.size()))
                name = categories[static_cast<std::size_t>(e.indexKategorie)];
        }
        // Reached in mode 1, for an index outside the lists, and also when the category's own name
        // is empty.
        if (name.empty()) {
            // Decides by the generator's group, not the list index, because the index shifts with
            // the alternative loads. Other codes leave the name empty.
            switch (e.indexGruppeHHHH) {
                case 0:
                case 4:
                    name = "ständig";
                    break;
                case 1:
                case 2:
                    name = "veränderlich";
                    break;
                case 3:
                    name = "außergewöhnlich";
                    break;
                default:
                    break;
            }
        }
        // Action 2 of group 0 without a category name becomes "2: ständig"; with no name at all
        // only "2" remains.
        e.desc = name.empty() ? Format("%d", e.einw) : Format("%d: %s", e.einw, name.c_str());
    }
}

}  // namespace

// Does nothing before initialisation. Saving also changes the object: titles, descriptions, the
// factor table and negative alternative groups are brought up to date in memory.
void CLKData::WriteData(ZVHANDLE element) {
    if (!element || !m_bIsInit) return;
    // The old element goes as a whole, so lists that are now empty do not linger from an earlier
    // save.
    ZVDOM_DeleteAllElements(element, kElement);
    const ZVHANDLE data = ZVDOM_AddChildElement(element, kElement);
    ZVDOM_SetInt(data, "modus", m_iModus);
    ZVDOM_SetInt(data, "lknorm", m_iNorm);
    // A fixed number, not m_iVersion, because the actions are written with the new codes. Anything
    // below 1 would make ReadData convert them a second time.
    ZVDOM_SetInt(data, "version", 2);
    ZVDOM_SetInt(data, "nachweisMitGammaInf", m_bNachweisMitGammaInf ? 1 : 0);
    ZVDOM_SetInt(data, "mitAlternativLasten", m_bMitAlternativLasten ? 1 : 0);
    ZVDOM_SetInt(data, "mitAlternativGruppen", m_bMitAlternativGruppen ? 1 : 0);
    ZVDOM_SetDouble(data, "schneeHoehe", m_dSchneeHoehe);
    ZVDOM_SetDouble(data, "psi2_kran", m_dPsi2Kran);
    ZVDOM_SetDouble(data, "GInfFactor", m_dGInfFactor);

    PassStandardVariables();

    std::vector<std::string> groups;
    GetLastGruppen(groups);
    RefreshEinwTitles(*this, groups);

    // Must precede the writing of the factors, or the table as it was before the update would be
    // stored.
    UpdateFactorTable();
    m_Beiwerte.WriteData(element);

    DescribeEinw(*this, groups);

    // Looks ahead for one usable entry, so that no empty "lastfaelle" element is created.
    const bool anyLoadCase = std::any_of(m_aLastfaelle.begin(), m_aLastfaelle.end(),
                                         [](const LK_LastfallType& lf) { return lf.lf > 0 && lf.einw > 0; });
    if (anyLoadCase) {
        const ZVHANDLE loadCases = ZVDOM_AddChildElement(data, "lastfaelle");
        for (const LK_LastfallType& lf : m_aLastfaelle) {
            // An entry such as load case 3 with action 0 belongs to no action and is not stored;
            // it stays in memory.
            if (lf.lf <= 0 || lf.einw <= 0) continue;
            const ZVHANDLE child = ZVDOM_AddChildElement(loadCases, "lastfall");
            ZVDOM_SetInt(child, "lf", lf.lf);
            ZVDOM_SetInt(child, "einw", lf.einw);
        }
    }
    if (!m_aEinw.empty()) {
        const ZVHANDLE actions = ZVDOM_AddChildElement(data, "einwirkungen");
        for (LK_EinwType& e : m_aEinw) {
            // Corrects the list in memory too: -1 becomes 0, the lowest value that the range table
            // accepts.
            if (e.alternativgruppe < 1) e.alternativgruppe = 0;
            // The child is added only for a positive number, so a skipped action leaves no empty
            // element behind.
            if (e.einw > 0) WriteEinw(ZVDOM_AddChildElement(actions, "einwirkung"), e);
        }
    }
    if (!m_aResults.empty()) {
        const ZVHANDLE results = ZVDOM_AddChildElement(data, "results");
        for (const LK_ResultType& r : m_aResults) {
            const ZVHANDLE child = ZVDOM_AddChildElement(results, "result");
            ZVDOM_SetString(child, "art", r.art);
            ZVDOM_SetString(child, "regel", r.regel);
            ZVDOM_SetString(child, "regelUser", r.regelUser);
            // Only the description is left out when empty; the other three texts are written even
            // without content.
            if (!r.desc.empty()) ZVDOM_SetString(child, "desc", r.desc);
        }
    }
}
