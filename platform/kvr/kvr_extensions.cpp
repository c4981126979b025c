// The extension entries of the profile library that the model database's cross-section link
// calls: the section and value dialogs (answered through the user interface's handlers), the
// classification of a calculated section, the profiles of a model's section and the
// interpolation of a tapered one.
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/kvr/kvr.h"
#include "platform/kvr/kvr_state.h"
#include "platform/ui/answer_service.h"

using namespace kvr;

namespace {

// Holds the one handler of the process in a static made on first use, so
// SetKvrSectionDialogHandler and KVREXT_Entry18 work on the same object.
KvrSectionDialogHandler& SectionDialogHandler() {
    static KvrSectionDialogHandler handler;
    return handler;
}

KvrValueDialogHandler& ValueDialogHandler() {
    static KvrValueDialogHandler handler;
    return handler;
}

// One positive radius on one line is enough; zero and negative radii count as none. Lines of every
// kind are looked at, not just those that become strips.
bool HasRadii(const Section& section) {
    return std::any_of(section.lines.begin(), section.lines.end(), [](const WallLine& l) {
        return l.record.ra1 > 0.0 || l.record.ra2 > 0.0 || l.record.rb1 > 0.0 || l.record.rb2 > 0.0;
    });
}

// A new object holding the profile at the top of the database of that name; -1 for none.
int LoadTopProfile(int db, const std::string& name) {
    if (name.empty()) return -1;
    const int object = KVR_PRO_Create();
    // A negative result means that nothing was loaded, so the new object is deleted again;
    // otherwise it would stay in the object table with nobody holding its handle.
    if (KVR_DB_GetProject(db, "\\" + name, object) >= 0) return object;
    KVR_PRO_Delete(object);
    return -1;
}

double Between(double a, double b, double ratio) {
    return a + (b - a) * ratio;
}

}  // namespace

// Returns the handler that was set before, so that a caller can put it back later. An empty
// handler makes KVREXT_Entry18 answer 0.
KvrSectionDialogHandler SetKvrSectionDialogHandler(KvrSectionDialogHandler handler) {
    KvrSectionDialogHandler previous = std::move(SectionDialogHandler());
    SectionDialogHandler() = std::move(handler);
    return previous;
}

int KVREXT_Entry18(int db, const std::string& name, std::uint32_t mask, int resultsExist, int pass1,
                   int pass2) {
    // Without a handler the dialog counts as left unchanged. The event is recorded either way, and
    // its last field tells whether a handler gave the answer.
    const bool scripted = static_cast<bool>(SectionDialogHandler());
    const int changed = scripted ? SectionDialogHandler()({db, name, mask, resultsExist, pass1, pass2}) : 0;
    RecordUiEvent({UiEventKind::Modal, "KVREXT_Entry18", name, changed != 0 ? 1 : 0, scripted});
    return changed != 0 ? 1 : 0;
}

KvrValueDialogHandler SetKvrValueDialogHandler(KvrValueDialogHandler handler) {
    KvrValueDialogHandler previous = std::move(ValueDialogHandler());
    ValueDialogHandler() = std::move(handler);
    return previous;
}

int KVREXT_Entry20(double values[8], int resultsExist, int pass1, int pass2) {
    if (!values) return 0;
    KvrValueDialogRequest request;
    // The handler works on a copy, so the caller's eight values stay as they were unless it
    // reports a change.
    std::copy(values, values + 8, request.values);
    request.resultsExist = resultsExist;
    request.pass1 = pass1;
    request.pass2 = pass2;
    const bool scripted = static_cast<bool>(ValueDialogHandler());
    const int changed = scripted ? ValueDialogHandler()(request) : 0;
    RecordUiEvent({UiEventKind::Modal, "KVREXT_Entry20", {}, changed != 0 ? 1 : 0, scripted});
    if (changed == 0) return 0;
    std::copy(request.values, request.values + 8, values);
    return 1;
}

int KVREXT_Entry21(int object, double* angle) {
    Tqs block{};
    Sqs plates{};
    const Object* o = FindObject(object);
    if (!o || KVREXT_Entry2(object, &block) == 0 || KVR_PRO_GetResultSqs(object, &plates) < 0) return 0;
    if (angle) *angle = block.phi;
    return 200 + 10 * plates.Ptyp + (HasRadii(o->section) ? 6 : 7);
}

// The result is the number of profiles loaded: "A" gives 1 and leaves end at -1, "A|B" gives 2. On
// 0 both handles are -1. The caller owns the loaded objects and has to delete them.
int KVREXT_Entry23(int db, const std::string& name, int /*i16*/, int /*i56*/, int /*i60*/,
                   const double* /*values*/, int* start, int* end) {
    if (start) *start = -1;
    if (end) *end = -1;
    if (!start || !end) return 0;
    const std::size_t bar = name.find('|');
    if (bar == std::string::npos) {
        *start = LoadTopProfile(db, name);
        return *start >= 0 ? 1 : 0;
    }
    const int first = LoadTopProfile(db, name.substr(0, bar));
    const int last = LoadTopProfile(db, name.substr(bar + 1));
    if (first < 0 || last < 0) {
        // One of the two may have loaded, so both are deleted; a handle of -1 matches no object
        // and is simply not found.
        KVR_PRO_Delete(first);
        KVR_PRO_Delete(last);
        return 0;
    }
    *start = first;
    *end = last;
    return 2;
}

// Both sections need the same section kind and the same number of lines with equal kinds in the
// same order, since lines are paired by index. The caller owns the new object.
int KVREXT_Entry24(int start, int end, double ratio) {
    const Object* a = FindObject(start);
    const Object* b = FindObject(end);
    // NaN is turned away here because std::clamp would let it through into every coordinate.
    if (!a || !b || std::isnan(ratio) || a->section.initType != b->section.initType ||
        a->section.lines.size() != b->section.lines.size())
        return -1;
    for (std::size_t i = 0; i < a->section.lines.size(); ++i)
        if (a->section.lines[i].record.kind != b->section.lines[i].record.kind) return -1;
    ratio = std::clamp(ratio, 0.0, 1.0);
    // Created after all checks, so a refused pair leaves no object behind. The pointers a and b
    // stay valid, as the table holds each object through its own unique_ptr.
    const int handle = KVR_PRO_Create();
    Object* o = FindObject(handle);
    o->section.initType = a->section.initType;
    for (std::size_t i = 0; i < a->section.lines.size(); ++i) {
        // Starts as a copy of the start section's line, so the group, the parameter and the record
        // fields not set below come from there. A thickness of 10 at the start and 20 at the end
        // gives 12.5 at ratio 0.25.
        WallLine line = a->section.lines[i];
        const KVRWLine &p = a->section.lines[i].record, &q = b->section.lines[i].record;
        KVRWLine& r = line.record;
        r.y1 = Between(p.y1, q.y1, ratio);
        r.z1 = Between(p.z1, q.z1, ratio);
        r.y2 = Between(p.y2, q.y2, ratio);
        r.z2 = Between(p.z2, q.z2, ratio);
        r.t1 = Between(p.t1, q.t1, ratio);
        r.t2 = Between(p.t2, q.t2, ratio);
        r.ra1 = Between(p.ra1, q.ra1, ratio);
        r.ra2 = Between(p.ra2, q.ra2, ratio);
        r.rb1 = Between(p.rb1, q.rb1, ratio);
        r.rb2 = Between(p.rb2, q.rb2, ratio);
        o->section.lines.push_back(line);
    }
    return handle;
}
