#include "connection/pemo/pemo_take_over.h"

#include <charconv>
#include <cmath>
#include <cstddef>

#include "connection/pemo/pemo_koll.h"
#include "connection/pemo/pemo_records.h"
#include "connection/pemo/pemo_select.h"
#include "connection/pemo/pemo_store.h"

namespace {

constexpr int kChapters[3] = {kEvlb, kEvn1, kEvnb};
constexpr const char* kChapterNames[3] = {"EVLB", "EVN1", "EVNB"};

// The result chapter (0 EVLB, 1 EVN1, 2 EVNB) of a kind.
int ChapterIndex(int kind) {
    return (kind - 1) / 2;
}

bool ClassInRange(int cls) {
    return cls >= 0 && cls < kSelDurationClasses;
}

// The results of every source at one position of their blocks.
struct SRecordSet {
    int number = 0;
    std::vector<SPemoForces> forces;
};

class CTakeOver {
public:
    explicit CTakeOver(const SPemoTakeOverRequest& request) : m_request(request) {}

    SPemoTakenForces Run();

private:
    bool Check();
    // The records at position r of every source's block in the kind's chapter; false when the
    // block has ended (missing record or a record of another member).
    bool Read(int r, SRecordSet& set);
    std::vector<double> Row(const std::vector<SPemoForces>& forces) const;
    void Add(const SRecordSet& set, int cls);
    void SingleLoadCases();
    void Extremes();
    void Combinations(int count, bool onlyChosen);

    const SPemoTakeOverRequest& m_request;
    SPemoTakenForces m_out;
    int m_chapter = 0;
    int m_chosen = 0;
    std::vector<int> m_owners;  // the owner of each source's first record
};

bool CTakeOver::Check() {
    m_out.kind = PemoResultKind(m_request.resultKinds, m_request.resultChoice);
    if (m_out.kind == 0) {
        m_out.error = "die gewählte Ergebnisart (Eintrag " + std::to_string(m_request.resultChoice + 1) +
                      ") bietet die Position nicht an";
        return false;
    }
    if (m_request.sources.empty()) {
        m_out.error = "kein Stab am Knoten, dessen Schnittgrößen übernommen werden könnten";
        return false;
    }
    if (m_request.width < 1 || m_request.extremes < 0 || m_request.extremes > 2 * m_request.width) {
        m_out.error = "Tabelle der Extremwerte mit " + std::to_string(m_request.width) + " Spalten und " +
                      std::to_string(m_request.extremes) + " Extremwerten ist nicht möglich";
        return false;
    }
    const int ci = ChapterIndex(m_out.kind);
    m_chapter = kChapters[ci];
    for (std::size_t s = 0; s < m_request.sources.size(); ++s) {
        const int first = m_request.sources[s].first[static_cast<std::size_t>(ci)];
        SPemoEvlb head;  // any result chapter has this layout
        if (first < 1 || PemoLoadRecord(m_chapter, first, head.Span()) == 0) {
            m_out.error =
                (m_request.sources[s].node ? std::string("der Knoten") : "Stab " + std::to_string(s + 1)) +
                " hat keine Ergebnisse in " + kChapterNames[ci];
            return false;
        }
        m_owners.push_back(head.Owner());
    }
    const bool single = m_out.kind == 1 || m_out.kind == 3 || m_out.kind == 5;
    if (single && !PemoParseLoadEntry(m_request.loadEntry, m_chosen)) {
        m_out.error =
            "gewählter Lastfall \"" + m_request.loadEntry + "\" ist keine Lastfall- oder Kollektivnummer";
        return false;
    }
    if (m_out.kind == 2 && (m_request.serviceClass < 0 || m_request.serviceClass > 3)) {
        m_out.error =
            "Nutzungsklasse " + std::to_string(m_request.serviceClass) + " liegt außerhalb von 0 bis 3";
        return false;
    }
    return true;
}

bool CTakeOver::Read(int r, SRecordSet& set) {
    const int ci = ChapterIndex(m_out.kind);
    set.forces.assign(m_request.sources.size(), SPemoForces{});
    for (std::size_t s = 0; s < m_request.sources.size(); ++s) {
        const SPemoForceSource& source = m_request.sources[s];
        const long long at = static_cast<long long>(source.first[static_cast<std::size_t>(ci)]) + r;
        SPemoEvlb record;
        // a block ends where the records of another member or node begin: reading on would
        // give that member's forces to this one
        if (at > dbm_mrec(m_chapter) || PemoLoadRecord(m_chapter, static_cast<int>(at), record.Span()) == 0 ||
            record.Owner() != m_owners[s])
            return false;
        if (s == 0) {
            set.number = record.Case();
        } else if (record.Case() != set.number) {
            m_out.error = "Ergebnisse der Stäbe am Knoten gehören nicht zu denselben Lastfällen (" +
                          std::to_string(set.number) + " und " + std::to_string(record.Case()) + ")";
            return false;
        }
        for (int c = 0; c < 6; ++c) {
            const double v = source.startsAtNode ? record.Start(6 + c) : -record.End(6 + c);
            // a connection calculated from a value that is no number could never be verified
            if (!std::isfinite(v)) {
                m_out.error = "Schnittgröße " + std::to_string(c + 1) + " von Stab " + std::to_string(s + 1) +
                              " in Lastfall " + std::to_string(set.number) + " ist keine endliche Zahl";
                return false;
            }
            set.forces[s][static_cast<std::size_t>(c)] = v;
        }
    }
    return true;
}

std::vector<double> CTakeOver::Row(const std::vector<SPemoForces>& forces) const {
    std::vector<double> row(static_cast<std::size_t>(m_request.width), 0.0);
    if (m_request.columns) {
        m_request.columns->Fill(forces, row.data());
        return row;
    }
    std::size_t c = 0;
    for (const SPemoForces& f : forces)
        for (const double v : f)
            if (c < row.size()) row[c++] = v;
    return row;
}

void CTakeOver::Add(const SRecordSet& set, int cls) {
    SPemoTakenLoad load;
    load.forces = set.forces;
    load.row = Row(set.forces);
    load.durationClass = cls;
    load.number = set.number;
    m_out.loads.push_back(std::move(load));
}

void CTakeOver::SingleLoadCases() {
    sel_prepare(11, 0);
    const int cases = dbm_nrec(kStlb);
    for (int r = 0; r < cases && m_out.error.empty(); ++r) {
        SRecordSet set;
        if (!Read(r, set)) break;
        if (set.number != m_chosen) continue;
        // the load case's own record (stored under its number), not the one at the same
        // position: with gaps in the numbering the position names another load case
        SPemoStlb lc;
        if (!lc.Load(set.number)) {
            m_out.error = "Lastfall " + std::to_string(set.number) + " hat keine Lastfallbeschreibung";
            return;
        }
        if (!ClassInRange(lc.DurationClass())) {
            m_out.error = "Lastfall " + std::to_string(set.number) + ": Klasse der Lasteinwirkungsdauer " +
                          std::to_string(lc.DurationClass()) + " liegt außerhalb von 0 bis 4";
            return;
        }
        Add(set, lc.DurationClass());
    }
}

void CTakeOver::Extremes() {
    sel_prepare(51, 1);
    const auto width = static_cast<std::size_t>(m_request.width);
    std::vector<int> numbers;
    std::vector<double> values;
    const int cases = dbm_nrec(kStlb);
    for (int r = 0; r < cases && m_out.error.empty(); ++r) {
        SRecordSet set;
        if (!Read(r, set)) break;
        const std::vector<double> row = Row(set.forces);
        values.insert(values.end(), row.begin(), row.end());
        numbers.push_back(set.number);
    }
    if (!m_out.error.empty()) return;
    const int n = static_cast<int>(numbers.size());
    for (int e = 0; e < m_request.extremes; ++e) {
        sel_set_service_class(m_request.serviceClass);
        SPemoTakenLoad load;
        load.row.assign(width, 0.0);
        int cls = 0;
        sel_governing(n, m_request.width, e, numbers.data(), values.data(), load.row.data(), 0.001, &cls);
        load.durationClass = ClassInRange(cls) ? cls : 0;
        load.number = e + 1;
        load.forces.assign(m_request.sources.size(), SPemoForces{});
        for (std::size_t s = 0; s < load.forces.size(); ++s)
            for (std::size_t c = 0; c < 6; ++c)
                if (6 * s + c < width) load.forces[s][c] = load.row[6 * s + c];
        m_out.loads.push_back(std::move(load));
    }
}

void CTakeOver::Combinations(int count, bool onlyChosen) {
    sel_prepare(m_out.kind <= 4 ? 14 : 12, 0);
    koll_update_classes();
    for (int r = 0; r < count && m_out.error.empty(); ++r) {
        SRecordSet set;
        if (!Read(r, set)) break;
        if (onlyChosen && set.number != m_chosen) continue;
        int cls = 0;
        koll_get(set.number, 0, &cls);
        Add(set, ClassInRange(cls) ? cls : 0);
    }
}

SPemoTakenForces CTakeOver::Run() {
    if (!Check()) return m_out;
    SPemoControl header;
    header.Load(1);
    switch (m_out.kind) {
        case 1:
            SingleLoadCases();
            break;
        case 2:
            Extremes();
            break;
        case 3:
        case 4:
            Combinations(header.LinearGroups(), m_out.kind == 3);
            break;
        default:
            Combinations(header.NonlinearGroups(), m_out.kind == 5);
            break;
    }
    sel_close();
    if (m_out.error.empty() && m_out.loads.empty()) {
        const bool single = m_out.kind == 1 || m_out.kind == 3 || m_out.kind == 5;
        m_out.error = single ? "für \"" + m_request.loadEntry + "\" liegen am Knoten keine Ergebnisse vor"
                             : std::string("am Knoten liegen keine Ergebnisse der Kollektive vor");
    }
    if (!m_out.error.empty()) m_out.loads.clear();
    return m_out;
}

}  // namespace

int PemoResultKind(int resultKinds, int choice) {
    if (resultKinds < 0 || resultKinds > 7 || choice < 0) return 0;
    int offered[6] = {};
    int n = 0;
    for (int bit = 0; bit < 3; ++bit) {
        if (resultKinds & (1 << bit)) {
            offered[n++] = 2 * bit + 1;
            offered[n++] = 2 * bit + 2;
        }
    }
    return choice < n ? offered[choice] : 0;
}

bool PemoParseLoadEntry(const std::string& entry, int& number) {
    number = 0;
    if (entry.size() < 4 || (entry.compare(0, 3, "LF ") != 0 && entry.compare(0, 3, "LK ") != 0))
        return false;
    const char* begin = entry.data() + 3;
    const char* end = entry.data() + entry.size();
    int value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || value < 1) return false;
    number = value;
    return true;
}

std::vector<int> PemoLoadNumbers(int kind) {
    std::vector<int> numbers;
    const int chapter = kind == 1 ? kStlb : kind == 3 || kind == 5 ? kStnb : 0;
    if (chapter == 0) return numbers;
    dbm_sort(chapter, "pack");
    const int count = dbm_nrec(chapter);
    for (int k = 1; k <= count; ++k) {
        const int irec = dbm_sget(chapter, k, nullptr);
        if (irec <= 0) continue;
        if (kind == 1) {
            SPemoStlb r;
            if (r.Load(irec) && r.Listed()) numbers.push_back(r.Number());
        } else {
            SPemoStnb r;
            if (r.Load(irec) && (kind == 3 ? r.Linear() : r.Nonlinear())) numbers.push_back(r.Number());
        }
    }
    return numbers;
}

std::vector<std::string> PemoLoadEntries(int kind) {
    std::vector<std::string> entries;
    for (const int n : PemoLoadNumbers(kind))
        entries.push_back((kind == 1 ? "LF " : "LK ") + std::to_string(n));
    return entries;
}

const char* PemoResultKindText(int kind) {
    static constexpr const char* kTexts[] = {
        "Lineare Berechnung, Einzellastfall (char.)", "Lineare Berechnung, Extremwerte",
        "Lineare Berechnung, Einzelkollektiv",        "Lineare Berechnung, alle Kollektive",
        "Nichtlineare Berechnung, Einzelkollektiv",   "Nichtlineare Berechnung, alle Kollektive",
    };
    return kind >= 1 && kind <= 6 ? kTexts[kind - 1] : "";
}

SPemoTakenForces PemoTakeOverForces(const SPemoTakeOverRequest& request) {
    return CTakeOver(request).Run();
}
