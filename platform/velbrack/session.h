// Inner workings of the engine: one session's stored set-up, load cases and result sets, the
// table of open sessions keyed by handle, and the guards every exported call goes through
// (unknown handles, non-finite numbers, the report text and the call log).
#pragma once

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/velbrack/kernel/group_check.h"
#include "platform/velbrack/session_h10_model.h"
#include "platform/velbrack/session_h1_model.h"
#include "platform/velbrack/session_h2_model.h"
#include "platform/velbrack/session_h3_model.h"
#include "platform/velbrack/session_h4_model.h"
#include "platform/velbrack/session_h5_model.h"
#include "platform/velbrack/session_h6_model.h"
#include "platform/velbrack/session_h7_model.h"
#include "platform/velbrack/session_h8_model.h"
#include "platform/velbrack/session_q1_model.h"
#include "platform/velbrack/velbrack.h"

namespace vlbk {

inline constexpr int kMaxBeam = 9;
inline constexpr int kMaxGroup = 9;

// One fastener group as the set-up calls define it.
struct GroupSetup {
    bool defined = false;
    FastenerChoice fastener;
    int anzF = 0;
    int anzS = 0;
    int grade = 0;
    double aup = 0, arp = 0, aus = 0, ars = 0, abr = 0;
    int distanceMode = 8;
    bool distancesGiven = false;
    bool abrGiven = false;
    bool predrilled = false;
    std::string mask;
    std::vector<FastenerChoice> candidates;
};

// Reinforcement of a lap or a notch (kept for the session types that use it).
struct Bracing {
    int insideType = -1;
    double insideD = 0;
    int insideCount = 0;
    int insideGrade = 0;
    double insideLength = 0, insideHead = 0;
    std::string outsideKind;
    double outsideWidth = 0, outsideThickness = 0, outsideFt0k = 0;
    bool supportOutside = false;
};

// One load case as a load call passed it: the values in argument order and the class.
struct LoadCase {
    int call = 0;  // 2 SetLoadcase2, 5 SetLoadcase, 1 HANG_SetLoadcase, 7 TENON_SetLoadcase,
                   // 10 GLUED_SetLoadcase, 12 SUPPORT_, 110 CONNECT_SetLoadcase,
                   // 81 RIDGE_, 810 RIDGE_…WithPurlin, 82 COLLAR_, 83 RECESS_
    std::array<double, 8> values{};
    int loadClass = 0;
};

// The generic results of one fastener group in one result set.
struct GroupResult {
    bool defined = false;
    GroupDefinition used;
    GroupCheck check;
    double erfn = 0;
    double effQ = 0, kfw = 0, vorhF = 0;
    Section side, middle;
    double sideTau = 0, sideSigma = 0, sideRelTau = 0, sideRelSigma = 0;
    double middleTau = 0, middleSigma = 0, middleRelTau = 0, middleRelSigma = 0;
    // what the side and middle members' stresses were held against
    NetStresses sideNet, middleNet;
    double exM = 0;
};

struct ResultSet {
    double utilisation = 0;
    std::map<int, GroupResult> groups;
    HangerResult hanger;
    SlottedResult slotted;
    SheetResult sheet;
    CircleResult circle;
    NotchResult notch;
    CompositeCase composite;
    SupportResult support;
    RoofResult roof;
};

struct Session {
    VLBKHANDLE handle = 0;
    int type = 0;
    bool knownType = true;
    int norm = 1;
    int nad = 0;
    int serviceIndex = 0;
    bool noKcr = false;
    int system = 0;
    int layout = 0;
    double radius = 0;
    double shareG = 0;
    std::map<int, MemberValues> beams;
    std::map<int, GroupSetup> groups;
    int washerKind = 0;
    double usb = 0, usd = 0;
    Bracing bracing;
    // type 0: the forces of the last FAST_SetInternalForces and the last designed counts
    double fastN = 0, fastV = 0, fastM = 0;
    int designedF = 0, designedS = 0;
    HangerSetup hanger;
    SlottedSetup slotted;
    SheetSetup sheet;
    CircleSetup circle;
    NotchSetup notch;
    SpliceSetup splice;
    CompositeSetup composite;
    BeamSupportSetup support;
    GluedSetup glued;
    RoofSetup roof;
    std::vector<LoadCase> loads;
    // results
    bool calculated = false;
    // type 110: the joints of partial sections 1 and 3 with the web
    std::array<CompositeJoint, 2> compositeJoints;
    CompositeUnit compositeUnit;         // type 110: the section values
    std::vector<ResultSet> sets;         // [0] the governing case's set, [i] load case i
    int governing = 0;                   // 1-based, 0 without load cases
    GluedResults gluedResults;           // type 10: 0-based over cases or combinations
    std::vector<std::string> notes;      // of the set-up, kept until the next calculation
    std::vector<std::string> calcNotes;  // of the last calculation
    std::string report;

    void Note(const std::string& text);
    void Changed() { calculated = false; }
};

// Appends a load case, up to the engine's bound (a note beyond it).
bool AppendLoad(Session& s, LoadCase lc);
// Notes that load case k (0-based) came by another load call than `call`, and what is taken.
void NoteOtherLoadCall(Session& s, std::size_t k, const char* call, const char* taken);

// The table of open sessions; handles count up and are never reused.
Session* FindSession(VLBKHANDLE handle);
VLBKHANDLE OpenSession(int type);
void CloseSession(VLBKHANDLE handle);

// A set-up call on an open session: the results are recalculated before the next query.
template <typename F>
BOOL Store(VLBKHANDLE handle, F&& store) {
    Session* s = FindSession(handle);
    if (!s) return FALSE;
    s->Changed();
    return store(*s) ? TRUE : FALSE;
}

// A finite value, or 0 with a note naming the argument.
double Finite(Session& s, double value, const char* what);
// A load [kN, kNm]: non-finite values become 0, magnitudes beyond 1e12 are limited to it,
// each with a note.
double Load(Session& s, double value, const char* what);
// A size that must not be negative: negative, non-finite or absurdly large values become 0
// with a note.
double Size(Session& s, double value, const char* what);

// The session's report: header, rules applied, notes and what lies beyond this stand-in.
void BuildReport(Session& s);
void WriteText(const Session& s, std::string* text);

// Call log: a line "VLBK_Name(args)" for the session while logging is on.
bool CallLogOn();
void LogCall(VLBKHANDLE handle, const std::string& line);
std::string Args();
template <typename T, typename... Rest>
std::string Args(const T& first, const Rest&... rest);
std::string Arg(double v);
std::string Arg(int v);
std::string Arg(long v);
std::string Arg(long long v);
std::string Arg(const char* v);
std::string Arg(const void* v);

template <typename T, typename... Rest>
std::string Args(const T& first, const Rest&... rest) {
    std::string s = Arg(first);
    ((s += ", " + Arg(rest)), ...);
    return s;
}

// Records the call when logging is on; `name(args)`.
#define VLBK_LOG(handle, name, ...)                                                             \
    do {                                                                                        \
        if (::vlbk::CallLogOn())                                                                \
            ::vlbk::LogCall(handle, std::string(name) + "(" + ::vlbk::Args(__VA_ARGS__) + ")"); \
    } while (0)

// Zeroes every output a query declares (the caller's outputs are written also on failure).
inline void Zero(double* p) {
    if (p) *p = 0;
}
inline void Zero(int* p) {
    if (p) *p = 0;
}
inline void Zero(std::string* p) {
    if (p) p->clear();
}
template <typename... T>
void ZeroAll(T*... p) {
    (Zero(p), ...);
}

// Writes a result as the rules gave it: an infinite utilisation (a section or a strength
// that is not there) or a NaN reaches the caller, which refuses it; 0 would read as safe.
inline void Put(double* out, double v) {
    if (out) *out = v;
}
inline void Put(int* out, int v) {
    if (out) *out = v;
}

}  // namespace vlbk
