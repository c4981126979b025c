/*
 * Picks, for one force component and sign, the result row or combination that governs.
 * Combinations are ranked by value divided by k_mod, but the undivided values are handed back.
 * sel_prepare fills one process-wide selection and, in mode 51, runs the combination generator
 * once; sel_governing then dispatches on the prepared mode and may be called again for each
 * component and sign. A refused preparation leaves the mode at 0, for which sel_governing returns
 * 0. sel_prepare begins with sel_close, which resets the service-class column, so
 * sel_set_service_class has to come after it.
 */
#include "connection/pemo/pemo_select.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "connection/pemo/pemo_context.h"
#include "connection/pemo/pemo_dyna.h"
#include "connection/pemo/pemo_koll.h"
#include "connection/pemo/pemo_loader.h"
#include "connection/pemo/pemo_records.h"
#include "connection/pemo/pemo_store.h"
#include "platform/tarvik/tarvik.h"

namespace {

// k_mod by load-duration class (rows) and service-class column: EN 1995-1-1 Table 3.1 for
// solid timber, glulam and LVL; column 0 leaves every value unchanged.
constexpr double kKmod[kSelDurationClasses][4] = {
    {1.0, 0.6, 0.6, 0.5},   // permanent
    {1.0, 0.7, 0.7, 0.55},  // long-term
    {1.0, 0.8, 0.8, 0.65},  // medium-term
    {1.0, 0.9, 0.9, 0.7},   // short-term
    {1.0, 1.1, 1.1, 0.9},   // very short-term
};

// Mode 51 reads at most this many factors of a generated combination: entry 0 and the
// actions 1 to 15.
constexpr int kFactorEntries = kSelMaxActions + 1;

struct SSelection {
    int mode = 0;
    // The meaning follows the mode: the group letter a record must carry (22, 24), the action
    // (41), the verification number, passed to the generator less one (51), the direction 1 to 3
    // (33), and 0 in mode 43.
    int index = 0;
    int column = 0;
    TARVIK_HANDLE generator = 0;
    // per load case 1 to 500: -1 no part; mode 41 the action; mode 51 the action - 1
    std::array<int, kKollFactors> actionOf{};
    // Indexed by the action number itself, unlike the values of actionOf in mode 51, so entry 0
    // stays unused. Accumulate reads the groups: 0 always adds, 1 adds by sign, 2 and 3 keep one
    // extreme row.
    std::array<int, kSelMaxActions + 1> groupOf{};
    std::array<int, kSelMaxActions + 1> classOf{};
    // mode 51: the generated combinations' factors (kFactorEntries each), classes and texts,
    // read once when the selection is prepared
    int combinations = 0;
    std::vector<double> factors;
    std::vector<int> combinationClass;
    std::vector<std::string> texts;
    std::vector<double> acc;  // per action, ncol components
    // modes 33 and 43
    int modesTaken = 0;
    int seismicClass = 0;
};

// One instance serves the whole process, so preparing a second selection replaces the first.
SSelection& Selection() {
    static SSelection selection;
    return selection;
}

// Guards the divisions by k_mod: sel_kmod returns 0.0 for a class above the table, and 1.0 for a
// negative one, which would rank the candidate without any reduction.
bool ClassInTable(int cls) {
    return cls >= 0 && cls < kSelDurationClasses;
}

// Only reports; the caller has to drop the row or abandon the preparation itself.
void RefuseClass(const char* what, int number, int cls) {
    PemoUserMessage("w " + std::string(what) + " " + std::to_string(number) +
                    ": Klasse der Lasteinwirkungsdauer " + std::to_string(cls) +
                    " liegt außerhalb von 0 bis 4 und wird nicht berücksichtigt.");
}

// The load-case records in the order of their numbers (they are stored under them).
template <typename Visit>
void ForEachLoadCase(Visit visit) {
    const int slots = dbm_mrec(kStlb);
    // A slot whose Load fails is passed over, so the numbering may have gaps. The walk has no
    // early exit, which is why PrepareActions carries its own refused flag.
    for (int s = 1; s <= slots; ++s) {
        SPemoStlb lc;
        if (lc.Load(s)) visit(lc);
    }
}

// sel_close leaves these tables as they are, so a preparation that uses them must clear them
// first, or load cases of the previous selection would still take part. The -1 matters because 0
// is a valid entry in mode 51, standing for action 1.
void ResetActions(SSelection& sel) {
    sel.actionOf.fill(-1);
    sel.groupOf.fill(0);
    sel.classOf.fill(0);
}

// Marks the load cases of one action, so that GoverningAction can tell which rows take part.
// Without a matching load case the mode stays 0 and no message appears.
void PrepareAction(SSelection& sel, int action) {
    ResetActions(sel);
    bool found = false;
    ForEachLoadCase([&](const SPemoStlb& lc) {
        const int n = lc.Number();
        if (n < 1 || n > kKollLoadCases) return;
        if (lc.Action() != action) return;
        sel.actionOf[n] = action;
        if (action >= 1 && action <= kSelMaxActions) sel.groupOf[action] = lc.LoadGroup();
        found = true;
    });
    // an action number beyond the table has no load group to read: it is refused
    if (found && action >= 1 && action <= kSelMaxActions) {
        sel.mode = 41;
    } else if (found) {
        PemoUserMessage("w Einwirkung " + std::to_string(action) + " liegt außerhalb von 1 bis 15.");
    }
}

// One pass maps each load case to its action and declares each action to the generator once; the
// results are then copied out for GoverningActions. The mode is set last, so every early return
// leaves the selection inactive.
void PrepareActions(SSelection& sel, int verification) {
    ResetActions(sel);
    SPemoControl control;
    control.Load(1);
    std::array<bool, kSelMaxActions + 1> met{};
    bool any = false;
    bool refused = false;
    ForEachLoadCase([&](const SPemoStlb& lc) {
        const int n = lc.Number();
        const int a = lc.Action();
        // After a refusal the remaining visits end here, so the user gets one message rather than
        // one per load case.
        if (a < 1 || refused) return;
        // The generator's factor vector of mode 51 holds actions 1 to 15, the action table
        // of load cases 1 to 500: anything beyond refuses the selection.
        if (a > kSelMaxActions || n < 1 || n > kKollLoadCases) {
            PemoUserMessage(
                "w Lastfall " + std::to_string(n) + " mit Einwirkung " + std::to_string(a) +
                ": höchstens 15 Einwirkungen und 500 Lastfälle; keine Kombination der Einwirkungen.");
            refused = true;
            return;
        }
        if (!ClassInTable(lc.DurationClass())) {
            RefuseClass("Lastfall", n, lc.DurationClass());
            refused = true;
            return;
        }
        sel.actionOf[n] = a - 1;
        // The first load case met for an action supplies its group, category and duration class;
        // later ones are only mapped to it.
        if (met[a]) return;
        met[a] = true;
        // The session opens with the first accepted action, so a model without actions never
        // starts one.
        if (!any) {
            sel.generator = TARVIK_StartSession();
            TARVIK_SetNorm(sel.generator, dbs_norm_name(control.CombinationCodeIndex()));
            TARVIK_ClearLFEW(sel.generator);
            TARVIK_EnableNachweis(sel.generator, verification - 1, 1);
            any = true;
        }
        TARVIK_DefEinw(sel.generator, a, lc.LoadGroup(), lc.Category(),
                       control.ActionFlag() != 0 || lc.LoadGroup() > 0 ? 1 : 0);
        TARVIK_SetLastfall(sel.generator, a, a);
        sel.groupOf[a] = lc.LoadGroup();
        sel.classOf[a] = lc.DurationClass();
    });
    // A session may already be open from load cases accepted before the refused one; sel_close
    // ends it.
    if (refused) {
        sel_close();
        return;
    }
    if (!any) return;
    TARVIK_SetVariable(sel.generator, "h", control.GeneratorH());
    TARVIK_SetMaxKombi(sel.generator, 1000);
    TARVIK_Calc(sel.generator);
    const int count = TARVIK_GetNumOfFaktoren(sel.generator);
    // Each combination has room for 16 factors, and TARVIK_GetKombi gets a bare pointer without a
    // length, so a larger count is turned away before anything is copied.
    if (count > kFactorEntries) {
        sel_close();
        return;
    }
    sel.combinations = TARVIK_GetNumOfKombi(sel.generator);
    sel.factors.assign(static_cast<std::size_t>(sel.combinations) * kFactorEntries, 0.0);
    sel.combinationClass.assign(static_cast<std::size_t>(sel.combinations), 0);
    sel.texts.assign(static_cast<std::size_t>(sel.combinations), std::string());
    for (int w = 0; w < sel.combinations; ++w) {
        double* f = sel.factors.data() + static_cast<std::size_t>(w) * kFactorEntries;
        TARVIK_GetKombi(sel.generator, w, f);
        // A combination takes the class of its shortest-lasting action with a nonzero factor, the
        // highest number: permanent (0) with short-term (3) gives 3, hence k_mod 0.9 in column 1.
        // With no such action it stays 0.
        int cls = 0;
        for (int b = 1; b < count; ++b)
            if (f[b] != 0.0 && sel.classOf[b] > cls) cls = sel.classOf[b];
        sel.combinationClass[w] = cls;
        sel.texts[w] = TARVIK_GetKombiStr(sel.generator, w);
    }
    sel.mode = 51;
}

// Adds, keeps or replaces an accumulated vector by a row as the load group asks: the
// permanent group always adds, a variable group adds what acts in the sign's direction, an
// alternative or accidental group takes its extreme row.
void Accumulate(int group, double sigma, int col, int ncol, const double* row, double* acc) {
    // Rows are added or taken whole, so the other components remain those acting together with the
    // one examined. For sigma 1 and column values 4, -3, 2, group 1 gives 4 + 2 = 6 and group 2
    // gives 4. As acc starts at zero, a group 2 or 3 whose rows all act against the sign
    // contributes nothing.
    if (group == 0 || (group == 1 && sigma * row[col] > 0.0)) {
        for (int c = 0; c < ncol; ++c) acc[c] += row[c];
    } else if ((group == 2 || group == 3) && sigma * acc[col] < sigma * row[col]) {
        for (int c = 0; c < ncol; ++c) acc[c] = row[c];
    }
}

// Ranks the combinations of the prepared group by value over k_mod. In column 1 a permanent 60
// counts as 60 / 0.6 = 100 and beats a short-term 81, which counts as 81 / 0.9 = 90; out still
// receives the row with 60.
int GoverningCombination(const SSelection& sel, int n, int ncol, int col, double sigma, const int* numbers,
                         const double* values, double* out, int* cls) {
    int taken = -1;
    int takenClass = 0;
    double measure = 0.0;
    for (int t = 0; t < n; ++t) {
        SPemoStnb record;
        if (!record.Load(numbers[t]) || record.GroupLetter() != sel.index) continue;
        int c = 0;
        koll_get(numbers[t], 0, &c);
        if (!ClassInTable(c)) {
            RefuseClass("Kombination", numbers[t], c);
            continue;
        }
        const double v = values[static_cast<std::size_t>(t) * ncol + col] / sel_kmod(sel.column, c);
        // The first candidate is taken whatever its value, so a row acting against the sign can
        // govern when there is nothing better. On a tie the later row wins.
        if (taken < 0 || sigma * v >= sigma * measure) {
            taken = t;
            takenClass = c;
            measure = v;
        }
    }
    if (taken < 0) return 0;
    for (int c = 0; c < ncol; ++c) out[c] = values[static_cast<std::size_t>(taken) * ncol + c];
    if (cls) *cls = takenClass;
    return numbers[taken];
}

int GoverningAction(const SSelection& sel, int n, int ncol, int col, double sigma, const int* numbers,
                    const double* values, double* out) {
    // The index is a valid subscript here, because PrepareAction sets mode 41 only for actions 1
    // to 15.
    const int group = sel.groupOf[sel.index];
    int result = 0;
    for (int t = 0; t < n; ++t) {
        const int lc = numbers[t];
        const int a = lc >= 1 && lc <= kKollLoadCases ? sel.actionOf[lc] : -1;
        result = a;
        if (a < 0) continue;
        Accumulate(group, sigma, col, ncol, values + static_cast<std::size_t>(t) * ncol, out);
    }
    return result;
}

// Works in two steps: the rows are first gathered into one vector per action, then each generated
// combination weights these vectors with its factors. Only the examined component is computed for
// the ranking; the full row is formed for the winner alone.
int GoverningActions(SSelection& sel, int n, int ncol, int col, double sigma, const int* numbers,
                     const double* values, double* out, int* cls) {
    if (sel.combinations <= 0) return 0;
    // Rebuilt on every call, since which rows an action collects depends on the component and the
    // sign.
    sel.acc.assign(static_cast<std::size_t>(kFactorEntries) * ncol, 0.0);
    for (int t = 0; t < n; ++t) {
        const int lc = numbers[t];
        const int a = lc >= 1 && lc <= kKollLoadCases ? sel.actionOf[lc] : -1;
        if (a < 0) continue;
        // actionOf holds the action less one, so a + 1 restores the number that groupOf, acc and
        // the factors are indexed by.
        Accumulate(sel.groupOf[a + 1], sigma, col, ncol, values + static_cast<std::size_t>(t) * ncol,
                   sel.acc.data() + static_cast<std::size_t>(a + 1) * ncol);
    }
    int taken = 0;
    double measure = 0.0;
    for (int w = 0; w < sel.combinations; ++w) {
        const double* f = sel.factors.data() + static_cast<std::size_t>(w) * kFactorEntries;
        double v = 0.0;
        for (int b = 1; b < kFactorEntries; ++b)
            if (f[b] != 0.0) v += f[b] * sel.acc[static_cast<std::size_t>(b) * ncol + col];
        // With a permanent action of 10 and a short-term one of 4 in column 1, factors 1.35 and 0
        // give 13.5 / 0.6 = 22.5, while 1.35 and 1.5 give 19.5 / 0.9 = 21.7, so the permanent
        // combination governs.
        const double m = v / sel_kmod(sel.column, sel.combinationClass[w]);
        if (w == 0 || sigma * m >= sigma * measure) {
            taken = w;
            measure = m;
        }
    }
    const double* f = sel.factors.data() + static_cast<std::size_t>(taken) * kFactorEntries;
    for (int c = 0; c < ncol; ++c) {
        double v = 0.0;
        for (int b = 1; b < kFactorEntries; ++b) v += f[b] * sel.acc[static_cast<std::size_t>(b) * ncol + c];
        out[c] = v;
    }
    if (cls) *cls = sel.combinationClass[taken];
    // Counted from 1, so that 0 remains free for "nothing chosen".
    return taken + 1;
}

// The seismic modes need a spectrum in every direction they combine and a load-duration
// class that k_mod knows; otherwise the selection is refused.
void PrepareSeismic(SSelection& sel, int mode, int direction) {
    dyn_prepare_modes();
    SPemoControl control;
    control.Load(1);
    for (int d = 0; d < 3; ++d) {
        if ((direction >= 0 && d != direction) || !((control.DirectionMask() >> d) & 1)) continue;
        const double q = control.BehaviourFactor(d);
        // The finiteness test is needed beside the comparison, because a NaN is not <= 0 and would
        // pass it.
        if (!std::isfinite(q) || q <= 0.0) {
            PemoUserMessage("w Verhaltensbeiwert q der Richtung " + std::to_string(d + 1) +
                            " ist nicht größer als 0; keine Überlagerung der Eigenformen.");
            return;
        }
    }
    if (!ClassInTable(control.SeismicClass())) {
        RefuseClass("Erdbeben", 0, control.SeismicClass());
        return;
    }
    sel.seismicClass = control.SeismicClass();
    sel.modesTaken = control.ModesTaken();
    sel.mode = mode;
}

int GoverningSeismic(const SSelection& sel, int n, int ncol, int col, double sigma, const double* values,
                     double threshold, double* out, int* cls) {
    if (n <= 1) return 0;
    // the rows hold the modes (and in mode 43 the static loads last): never more modes than rows
    const int rows = sel.mode == 43 ? n - 1 : n;
    // In mode 43 with 6 rows and 8 modes asked for, 5 modes are superposed and row 6 is left for
    // the static loads.
    const int modes = std::clamp(sel.modesTaken, 0, rows);
    const int governing = PemoModalSuperposition(modes, ncol, col, sigma, values, threshold,
                                                 sel.mode == 33 ? sel.index - 1 : -1, out);
    if (governing < 0) return 0;
    // The static row is added to the finished superposition and so must not be counted among the
    // modes.
    if (sel.mode == 43)
        for (int c = 0; c < ncol; ++c) out[c] += values[static_cast<std::size_t>(n - 1) * ncol + c];
    if (cls) *cls = sel.seismicClass;
    return governing + 1;
}

}  // namespace

// A mode or index that no branch accepts leaves the selection closed, as sel_close has just set
// it.
void sel_prepare(int mode, int index) {
    sel_close();
    SSelection& sel = Selection();
    if (mode == 22 || mode == 24) {
        sel.mode = mode;
        sel.index = index;
    } else if (mode == 41 && index != 0) {
        sel.index = index;
        PrepareAction(sel, index);
    } else if (mode == 51 && index != 0) {
        sel.index = index;
        PrepareActions(sel, index);
    } else if (mode == 33 && index >= 1 && index <= 3) {
        sel.index = index;
        PrepareSeismic(sel, 33, index - 1);
    } else if (mode == 43) {
        sel.index = 0;
        PrepareSeismic(sel, 43, -1);
    }
}

int sel_governing(int n, int ncol, int selector, const int* numbers, const double* values, double* out,
                  double threshold, int* cls) {
    if (cls) *cls = 0;
    if (ncol <= 0 || !out) return 0;
    // Cleared before the remaining checks, so a call that chooses nothing because of them leaves
    // zeros. GoverningAction also relies on it, as it accumulates straight into out.
    for (int c = 0; c < ncol; ++c) out[c] = 0.0;
    if (n <= 0 || !numbers || !values) return 0;
    // a selector beyond the row picks no component
    if (selector < 0 || selector >= 2 * ncol) return 0;
    // With 6 columns, selector 5 means the minimum of component 2, counted from 0. The factor -1
    // turns the search for a minimum into one for a maximum, so the modes need only one
    // comparison.
    const int col = selector / 2;
    const double sigma = selector % 2 == 0 ? 1.0 : -1.0;
    SSelection& sel = Selection();
    switch (sel.mode) {
        case 22:
        case 24:
            return GoverningCombination(sel, n, ncol, col, sigma, numbers, values, out, cls);
        case 41:
            return GoverningAction(sel, n, ncol, col, sigma, numbers, values, out);
        case 51:
            return GoverningActions(sel, n, ncol, col, sigma, numbers, values, out, cls);
        case 33:
        case 43:
            return GoverningSeismic(sel, n, ncol, col, sigma, values, threshold, out, cls);
        default:
            return 0;
    }
}

// The column holds until the next sel_prepare or sel_close.
void sel_set_service_class(int column) {
    // a column beyond the table would divide by a k_mod that does not exist
    Selection().column = column >= 0 && column <= 3 ? column : 0;
}

double sel_kmod(int column, int cls) {
    if (cls < 0) return 1.0;
    if (cls >= kSelDurationClasses || column < 0 || column > 3) return 0.0;
    return kKmod[cls][column];
}

int sel_mode() {
    return Selection().mode;
}

// Setting the generator handle to 0 lets a repeated call pass without closing the session twice.
// The fields not reset here are not read while the mode is 0.
void sel_close() {
    SSelection& sel = Selection();
    if (sel.generator) TARVIK_CloseSession(sel.generator);
    sel.generator = 0;
    sel.column = 0;
    sel.mode = 0;
    sel.combinations = 0;
    sel.factors.clear();
    sel.combinationClass.clear();
    sel.texts.clear();
}

int sel_combination_count() {
    return Selection().combinations;
}

// The index counts from 0, whereas sel_governing numbers the combinations from 1: its result 3
// belongs to text 2. Outside the range the text is empty.
std::string sel_combination_text(int index) {
    const SSelection& sel = Selection();
    return index >= 0 && index < static_cast<int>(sel.texts.size()) ? sel.texts[index] : std::string();
}

bool PemoMemberEndLoads(int member, int end, std::vector<int>& numbers, std::vector<double>& values) {
    numbers.clear();
    values.clear();
    SPemoDozo d;
    if (member < 1 || !d.Load(member)) return false;
    const int first = d.FirstResult(kEvlb);
    if (first < 1) return false;
    // the block holds one record per load case (as many as chapter STLB has)
    const int cases = dbm_nrec(kStlb);
    // Bounded by the chapter's last record too, so a block near its end is not read beyond it.
    for (int k = 0; k < cases && first + k <= dbm_mrec(kEvlb); ++k) {
        SPemoEvlb r;
        // A skipped record adds neither a number nor values, which keeps the two vectors in step:
        // row t starts at values[6 * t].
        if (!r.Load(first + k) || r.Case() < 1 || r.Case() > kKollLoadCases) continue;
        numbers.push_back(r.Case());
        for (int c = 0; c < kPemoForces; ++c) values.push_back(end == 0 ? r.Start(6 + c) : r.End(6 + c));
    }
    return !numbers.empty();
}
