#include "platform/velbrack/session.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

namespace vlbk {

namespace {

// The open sessions, owned here; handles count up from 1 and are never reused.
struct SessionTable {
    std::unordered_map<VLBKHANDLE, std::unique_ptr<Session>> open;
    VLBKHANDLE next = 1;
};

SessionTable& Table() {
    static SessionTable table;
    return table;
}

struct CallLog {
    bool on = false;
    std::vector<std::pair<VLBKHANDLE, std::string>> lines;
};

CallLog& Log() {
    static CallLog log;
    return log;
}

bool KnownType(int type) {
    return (type >= 0 && type <= 7) || type == 9 || type == 10 || type == 12 || (type >= 81 && type <= 84) ||
           type == 110;
}

const char* TypeName(int type) {
    switch (type) {
        case 0:
            return "fastener group";
        case 1:
            return "hanger H1";
        case 2:
            return "lap joint H2";
        case 3:
            return "dowel circle H3";
        case 4:
            return "splice plate H4";
        case 5:
            return "slotted-in steel plate H5";
        case 6:
            return "step joint H6";
        case 7:
            return "beam support with tenon H7";
        case 9:
            return "compression perpendicular to the grain";
        case 10:
            return "glued-in rods H10";
        case 12:
            return "notched beam support H7";
        case 81:
            return "roof ridge point";
        case 82:
            return "roof collar-beam joint";
        case 83:
            return "roof notched support";
        case 84:
            return "roof rafter foot";
        case 110:
            return "composite cross-section Q1/Q2";
        default:
            return "unknown";
    }
}

const char* CodeName(int norm) {
    switch (norm) {
        case 0:
            return "old allowable-stress code (approximated, beyond this stand-in)";
        case 1:
            return "DIN 1052";
        case 2:
            return "EN 1995-1-1";
        case 3:
            return "SIA 265 (EN 1995-1-1 rules with SIA factors, beyond this stand-in)";
        default:
            return "unknown code";
    }
}

void AppendLines(std::string& out, const std::vector<std::string>& lines, const char* prefix) {
    for (const auto& l : lines) out += std::string(prefix) + l + "\n";
}

}  // namespace

void Session::Note(const std::string& text) {
    constexpr std::size_t kMaxNotes = 100;
    if (std::find(notes.begin(), notes.end(), text) != notes.end()) return;
    if (notes.size() < kMaxNotes) {
        notes.push_back(text);
    } else if (notes.size() == kMaxNotes) {
        notes.push_back("further notes left out");
    }
}

Session* FindSession(VLBKHANDLE handle) {
    auto& t = Table();
    const auto it = t.open.find(handle);
    return it == t.open.end() ? nullptr : it->second.get();
}

VLBKHANDLE OpenSession(int type) {
    auto& t = Table();
    auto s = std::make_unique<Session>();
    s->handle = t.next++;
    s->type = type;
    s->knownType = KnownType(type);
    if (!s->knownType) s->Note("session type " + std::to_string(type) + " unknown: the session answers 0");
    const VLBKHANDLE h = s->handle;
    t.open.emplace(h, std::move(s));
    return h;
}

void CloseSession(VLBKHANDLE handle) {
    Table().open.erase(handle);
}

double Finite(Session& s, double value, const char* what) {
    if (std::isfinite(value)) return value;
    s.Note(std::string("non-finite value for ") + what + ": taken as 0");
    return 0;
}

double Load(Session& s, double value, const char* what) {
    // Far beyond what any connection carries, yet small enough that sums and products of
    // loads and sizes stay numbers; the load keeps its sign, so no check passes by it.
    constexpr double kLargestLoad = 1e12;
    const double v = Finite(s, value, what);
    if (std::fabs(v) <= kLargestLoad) return v;
    s.Note(std::string("load beyond any connection for ") + what + ": limited to 1e12");
    return std::copysign(kLargestLoad, v);
}

double Size(Session& s, double value, const char* what) {
    const double v = Finite(s, value, what);
    if (v < 0) {
        s.Note(std::string("negative value for ") + what + ": taken as 0");
        return 0;
    }
    // No member, plate or fastener of a connection comes near this in any unit; products of
    // such sizes would overflow and leave results that are no numbers.
    constexpr double kLargestSize = 1e9;
    if (v > kLargestSize) {
        s.Note(std::string("size beyond any connection for ") + what + ": taken as 0");
        return 0;
    }
    return v;
}

bool AppendLoad(Session& s, LoadCase lc) {
    constexpr std::size_t kMaxLoadCases = 10000;
    if (s.loads.size() >= kMaxLoadCases) {
        s.Note("more than " + std::to_string(kMaxLoadCases) + " load cases: the rest ignored");
        return false;
    }
    s.loads.push_back(lc);
    return true;
}

void NoteOtherLoadCall(Session& s, std::size_t k, const char* call, const char* taken) {
    s.calcNotes.push_back("load case " + std::to_string(k + 1) + " was not passed by " + call + ": " + taken);
}

// The rules each type's calculation follows, by clause.
std::string RulesOfType(const Session& s) {
    std::string r;
    if (s.type == 1) {
        r += "rules: k_mod EN 1995-1-1 3.1.3 Table 3.1 (k_mod of a joint 2.3.2.1 eq. 2.6), γ_M 2.4.1 Table "
             "2.3; "
             "compression perpendicular to the grain 6.1.5 (eq. 6.3, 6.4), k_c,90 = 1.0; net sections with "
             "bolt "
             "holes d + 1 mm (10.4.3); bending and tension/compression 6.1.2, 6.1.4, 6.1.6, 6.2.3, 6.2.4; "
             "shear "
             "6.1.7 with k_cr; fasteners 8.2.3 (eq. 8.9-8.13), 8.5.1, 8.7, 8.9, 8.10 with the effective "
             "number "
             "8.5.1.1(4) and spacings 8.5-8.8; withdrawal 8.7.2, combined 8.7.3; steel plates EN 1993-1-1 "
             "6.2.1, "
             "6.2.6; bolts in tension EN 1993-1-8 Table 3.4 (γ_M2 = 1.25 for the fastener bolts); fillet "
             "welds "
             "EN 1993-1-8 4.5.3.3 (two welds a × l per bolt); statics for plate, straps and the compression "
             "zone at the post\n";
        r += "self-weights of pressure plate, bolts and straps (78.5 kN/m³) are included, as γ_G · G_k "
             "(EN 1990 6.4.3.2, Table A1.2(B)) under the partial-factor codes\n";
    } else if (s.type == 5) {
        r +=
            "rules: k_mod EN 1995-1-1 3.1.3, γ_M 2.4.1; fasteners through slotted-in plates 8.2.3 (eq. 8.11; "
            "two plates: eq. 8.12, 8.13 between them, thin or thick plate by t against d), effective number "
            "8.5.1.1(4), spacings 8.5, 8.6; splitting 8.1.4 (eq. 8.4) in the fasteners' utilisation; net "
            "sections of the timber 6.1.2, 6.1.7, 6.2.3, 6.2.4; plates EN 1993-1-1 6.2.3, 6.2.6 and their "
            "bearing EN 1993-1-8 3.6.1 Table 3.4 (end distance 1.2 d0); welds at the end plate EN 1993-1-8 "
            "4.5.3.2 (eq. 4.1, σ⊥ = τ⊥ on the throat); two fields of a rigid group by the lever rule\n";
    } else if (s.type == 2) {
        r += "rules: k_mod EN 1995-1-1 3.1.3 Table 3.1, γ_M 2.4.1 Table 2.3; fasteners 8.2.2 (eq. 8.6) per "
             "shear plane with the effective number 8.3.1.1(8), 8.5.1.1(4) and spacings 8.3-8.7; net section "
             "of the lap half with 6.1.2, 6.1.4, 6.1.6, 6.2.3, 6.2.4 and shear 6.1.7 with k_cr; the notch of "
             "a lying lap 6.5.2 (eq. 6.60, 6.62); splitting 8.1.4 (eq. 8.4); contact pressure 6.1.5; "
             "withdrawal 8.3.2, 8.7.2, combined 8.7.3; the reinforcement of the lap end after DIN EN "
             "1995-1-1/NA NA.6.8 (beyond EN 1995-1-1); statics for the lever rule of two groups and the "
             "bending of the tongue\n";
    } else if (s.type == 3) {
        r +=
            "rules: k_mod EN 1995-1-1 3.1.3 Table 3.1 (joint 2.3.2.1 eq. 2.6), γ_M 2.4.1 Table 2.3; each "
            "fastener of the circle takes H/n, V/n and 100 M/(n r) and is checked at its own force-to-grain "
            "angles in column and beam (embedment 8.5.1.1 eq. 8.31, Johansen 8.2.2 eq. 8.7, connectors 8.9); "
            "n_ef = n (no row along the grain, 8.5.1.1(4) does not apply); spacings 8.5-8.9 for the number "
            "that fits the circle; shear of column and beam 6.1.7 with k_cr and V = 100 M/(π r) + V/2\n";
    } else if (s.type == 6) {
        r += NotchRulesText();
    } else if (s.type == 4) {
        r += SplicePlateRules();
    } else if (s.type == 110) {
        r += "rules: mechanically jointed beams EN 1995-1-1 Annex B (B.1, B.5-B.10) about each axis; slip "
             "modulus Table 7.1 with 7.1(2), 7.1(3), K_u 2.2.2(2); design stiffness 2.4.1(2)P; net sections "
             "with the fastener holes; stresses 6.1.2, 6.1.4, 6.2.3, 6.2.4, biaxial 6.1.6 (eq. 6.11, 6.12); "
             "shear 6.1.7 with k_cr; fastener resistance 8.2.2, 8.2.3 per metre; steel EN 1993-1-1 6.2.1, "
             "6.2.6; stability (6.3) is not checked\n";
    } else if (s.type == 10) {
        r += GluedRulesText();
    } else if (s.type >= 81 && s.type <= 84) {
        r += RoofRulesText(s.type);
    } else if (s.type == 0) {
        r += "rules: embedment 8.3.1, 8.5.1; yield moment 8.3.1.1, 8.5.1.1; Johansen 8.2.2, 8.2.3; "
             "effective number 8.3.1.1(8), 8.5.1.1(4); spacings Tables 8.2-8.8; minimum thickness 8.3.1.2, "
             "8.9(2); withdrawal 8.3.2, 8.7.2; slip modulus Table 7.1\n";
    } else if (s.type == 9 || s.type == 12 || s.type == 7) {
        r += "rules: k_mod EN 1995-1-1 3.1.3 Table 3.1, γ_M 2.4.1 Table 2.3; compression perpendicular to "
             "the grain 6.1.5 (eq. 6.3, 6.4) with A_ef and k_c,90 (6.1.5(4)); notched ends 6.5.2 (eq. 6.60, "
             "6.62) with k_v and k_cr (6.1.7); cut fibres 6.4.2 (eq. 6.39); tension perpendicular at the "
             "mortise 8.1.4 (eq. 8.4); member stresses 6.1.6, 6.2.3, 6.2.4; screws 8.7.2\n";
        r += "beyond EN 1995-1-1: the reinforcement of notches (German national annex rule), the tenon "
             "factors other than k_v (taken as 1.0); a beam's next support is taken at least 2h away\n";
    } else if (s.knownType) {
        r += std::string("beyond this stand-in so far: the ") + TypeName(s.type) +
             " arrangement is not modelled yet; its results are 0\n";
    }
    return r;
}

void BuildReport(Session& s) {
    std::string r = "Velbrack stand-in: session " + std::to_string(s.handle) + ", type " +
                    std::to_string(s.type) + " (" + TypeName(s.type) + ")\n";
    r += std::string("code: ") + CodeName(s.norm) + ", annex " + std::to_string(s.nad) +
         ", service class index " + std::to_string(s.serviceIndex) + "\n";
    r += RulesOfType(s);
    if (s.shareG != 0) {
        r += "share of permanent load (national annex): " + std::to_string(s.shareG) +
             " (stored; no rule of EN 1995-1-1 uses it)\n";
    }
    AppendLines(r, s.notes, "note: ");
    AppendLines(r, s.calcNotes, "note: ");
    s.report = std::move(r);
}

void WriteText(const Session& s, std::string* text) {
    if (text) *text = s.report;
}

bool CallLogOn() {
    return Log().on;
}

void LogCall(VLBKHANDLE handle, const std::string& line) {
    Log().lines.emplace_back(handle, line);
}

std::string Args() {
    return {};
}

std::string Arg(double v) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string Arg(int v) {
    return std::to_string(v);
}

std::string Arg(long v) {
    return std::to_string(v);
}

std::string Arg(long long v) {
    return std::to_string(v);
}

std::string Arg(const char* v) {
    return v ? "\"" + std::string(v) + "\"" : "null";
}

std::string Arg(const void* v) {
    return v ? "&" : "null";
}

}  // namespace vlbk

using namespace vlbk;

extern "C" {

ZEV_API void VLBK_EnableCallLog(BOOL on) {
    Log().on = on != FALSE;
}

ZEV_API void VLBK_ClearCallLog() {
    Log().lines.clear();
}

ZEV_API BOOL VLBK_GetCallLog(VLBKHANDLE session, std::string* lines) {
    if (!lines) return FALSE;
    lines->clear();
    for (const auto& [h, line] : Log().lines) {
        if (session == 0) {
            *lines += "[" + std::to_string(h) + "] " + line + "\n";
        } else if (h == session) {
            *lines += line + "\n";
        }
    }
    return TRUE;
}

}  // extern "C"
