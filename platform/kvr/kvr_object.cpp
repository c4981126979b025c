// Cross-section objects: wall lines in, calculated records out.
#include <algorithm>
#include <cstring>

#include "platform/kvr/kvr.h"
#include "platform/kvr/kvr_state.h"

namespace kvr {

State& GetState() {
    static State state;
    return state;
}

// The table keeps ownership. The pointer holds until that object is deleted; creating or deleting
// other objects does not move it.
Object* FindObject(int handle) {
    auto& objects = GetState().objects;
    const auto it = objects.find(handle);
    return it == objects.end() ? nullptr : it->second.get();
}

namespace {

// The object's results, calculated on first need after a change.
const SectionResult* Results(int handle) {
    Object* o = FindObject(handle);
    if (!o) return nullptr;
    // Functions that change the wall records or their number clear this flag, and the next query
    // calculates again. Without that a query would return the results of the old shape.
    if (!o->calculated) {
        std::vector<KVRWLine> lines;
        // Just the records go into the calculation; group and param do not affect it.
        for (const WallLine& l : o->section.lines) lines.push_back(l.record);
        o->result = CalculateSection(o->section.initType, lines);
        o->calculated = true;
    }
    // Null stands for an unknown handle alone. A section that could not be calculated still gives
    // a result, marked by a negative Ptyp.
    return &o->result;
}

// Both ends are included, so a single index is checked as (index, index). The null test comes
// first, which lets callers pass what FindObject returned; a section without lines has no valid
// range.
bool ValidRange(const Object* o, int first, int last) {
    return o && first >= 0 && first <= last && last < static_cast<int>(o->section.lines.size());
}

}  // namespace
}  // namespace kvr

using namespace kvr;

int KVR_PRO_Create() {
    State& s = GetState();
    const int handle = s.nextObject++;
    s.objects[handle] = std::make_unique<Object>();
    return handle;
}

// Empties the object under its old handle: lines and results are dropped. Any flag other than 1
// makes the section thin-walled.
int KVR_PRO_Init(int object, int flag) {
    Object* o = FindObject(object);
    if (!o) return -1;
    *o = Object{};
    o->section.initType = flag == 1 ? 1 : 0;
    return 0;
}

// Returns the handle itself on success, so deleting handle 0 gives 0; an unknown handle gives -1.
int KVR_PRO_Delete(int object) {
    return GetState().objects.erase(object) ? object : -1;
}

int KVR_PRO_GetType(int object) {
    const Object* o = FindObject(object);
    return o ? o->section.initType : -1;
}

// Forces a new calculation even when nothing has changed. 0 means that the object exists, not that
// its section is valid: for an empty section the call gives 0, and KVR_PRO_GetResultGqs then gives
// -1.
int KVR_PRO_Calculate(int object) {
    Object* o = FindObject(object);
    if (!o) return -1;
    o->calculated = false;
    return Results(object) ? 0 : -1;
}

// Shifts both ends of each line by the same amount. The results hold absolute coordinates such as
// the centroid, so they have to be calculated again.
int KVR_PRO_Move(int object, double dy, double dz) {
    Object* o = FindObject(object);
    if (!o) return -1;
    for (WallLine& l : o->section.lines) {
        l.record.y1 += dy, l.record.y2 += dy;
        l.record.z1 += dz, l.record.z2 += dz;
    }
    o->calculated = false;
    return 0;
}

// Called first with a null buffer to learn the number of points, then with a buffer whose capacity
// is in count. For 13 points and a capacity of 10, ten are copied and count stays 10; a negative
// capacity copies none.
int KVR_PRO_GetDrawingPoints(int object, KVRdefDrawPt* buffer, int* count) {
    const SectionResult* r = Results(object);
    if (!r || !count) return -1;
    const int n = static_cast<int>(r->points.size());
    if (!buffer) {
        *count = n;
        return n;
    }
    const int copied = std::clamp(*count, 0, n);
    std::copy_n(r->points.begin(), copied, buffer);
    *count = copied;
    return copied;
}

int KVR_PRO_GetResultGqs(int object, Gqs* record) {
    const SectionResult* r = Results(object);
    // A negative Ptyp marks a failed calculation, whose other fields mean nothing; the caller's
    // record is then left untouched.
    if (!r || !record || r->sqs.Ptyp < 0) return -1;
    *record = r->gqs;
    return 0;
}

int KVR_PRO_GetResultSqs(int object, Sqs* record) {
    const SectionResult* r = Results(object);
    if (!r || !record || r->sqs.Ptyp < 0) return -1;
    *record = r->sqs;
    return 0;
}

int KVR_PRO_GetnTqs(int object) {
    const SectionResult* r = Results(object);
    return r ? r->partSets : 0;
}

// Each set shares the one list of plates, so set is checked against the range but does not select
// anything.
int KVR_PRO_GetnTqe(int object, int set) {
    const SectionResult* r = Results(object);
    return r && set >= 0 && set < r->partSets ? static_cast<int>(r->plates.size()) : 0;
}

int KVR_PRO_GetResultTqe(int object, int set, int plate, Tqe* record) {
    const SectionResult* r = Results(object);
    if (!r || !record || set < 0 || set >= r->partSets || plate < 0 ||
        plate >= static_cast<int>(r->plates.size()))
        return -1;
    *record = r->plates[plate];
    return 0;
}

int KVR_PRO_GetResultTqs(int object, int set, Tqs* record) {
    const SectionResult* r = Results(object);
    if (!r || !record || set < 0 || set >= r->partSets) return -1;
    *record = r->tqs;
    return 0;
}

int KVR_PRO_GetnWLine(int object) {
    const Object* o = FindObject(object);
    return o ? static_cast<int>(o->section.lines.size()) : 0;
}

int KVR_PRO_GetWLine(int object, int index, KVRWLine* record) {
    const Object* o = FindObject(object);
    if (!ValidRange(o, index, index) || !record) return -1;
    *record = o->section.lines[index].record;
    return 0;
}

// Returns the index of the new line, which starts with an empty group and a parameter of 0.
int KVR_PRO_AddWLine(int object, KVRWLine record) {
    Object* o = FindObject(object);
    if (!o) return -1;
    o->section.lines.push_back({record, {}, 0});
    o->calculated = false;
    return static_cast<int>(o->section.lines.size()) - 1;
}

// Replaces the geometry; the line's group and parameter stay.
int KVR_PRO_SetWLine(int object, int index, KVRWLine record) {
    Object* o = FindObject(object);
    if (!ValidRange(o, index, index)) return -1;
    o->section.lines[index].record = record;
    o->calculated = false;
    return 0;
}

int KVR_PRO_GetWLineGroup(int object, int index, KVRWLineGroup* group) {
    const Object* o = FindObject(object);
    if (!ValidRange(o, index, index) || !group) return -1;
    *group = o->section.lines[index].group;
    return 0;
}

// The range is checked before the first write, so a bad one changes nothing. Groups do not enter
// the calculation, and the results therefore stay valid.
int KVR_PRO_SetWLineGroup(int object, int first, int last, const KVRWLineGroup* group) {
    Object* o = FindObject(object);
    if (!ValidRange(o, first, last) || !group) return -1;
    for (int i = first; i <= last; ++i) o->section.lines[i].group = *group;
    return 0;
}

int KVR_PRO_GetWLineParam(int object, int index, int* param) {
    const Object* o = FindObject(object);
    if (!ValidRange(o, index, index) || !param) return -1;
    *param = o->section.lines[index].param;
    return 0;
}

int KVR_PRO_SetWLineParam(int object, int first, int last, int param) {
    Object* o = FindObject(object);
    if (!ValidRange(o, first, last)) return -1;
    for (int i = first; i <= last; ++i) o->section.lines[i].param = param;
    return 0;
}

// Reports success as 1 and failure as 0, unlike the KVR_PRO_GetResult functions with their 0 and
// -1.
int KVREXT_Entry2(int object, Tqs* block) {
    const SectionResult* r = Results(object);
    if (!r || !block || r->sqs.Ptyp < 0) return 0;
    *block = r->tqs;
    return 1;
}
