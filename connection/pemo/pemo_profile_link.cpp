#include "connection/pemo/pemo_profile_link.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "connection/pemo/pemo_bytes.h"
#include "connection/pemo/pemo_context.h"
#include "connection/pemo/pemo_profile_names.h"
#include "connection/pemo/pemo_records.h"
#include "connection/pemo/pemo_store.h"
#include "platform/kvr/kvr.h"
#include "platform/rtfx/rtfx.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "platform/win/process.h"

namespace {

constexpr std::size_t kRecordLength = 304;
// field offsets of a QUER record
constexpr std::size_t kKind = 4, kI16 = 16, kName = 24, kNameSize = 32, kI56 = 56, kI60 = 60, kValue64 = 64,
                      kExtent1 = 72, kExtent2 = 80, kValue88 = 88, kValue112 = 112, kValue120 = 120,
                      kValue128 = 128, kAngle = 136, kValues = 144, kStations = 208, kHandles = 212,
                      kFlags = 256, kDesign = 264;
constexpr int kMaxStations = 11;
constexpr int kKindValues = 300;

// The five design values and their bounds, for the classification codes that have them.
constexpr double kDesignBounds[5][2] = {{0.1, 5.0}, {5.0, 20.0}, {0.1, 5.0}, {0.0, 50.0}, {2.0, 20.0}};
bool HasDesignValues(int kind) {
    return kind == 206 || kind == 207 || kind == 236 || kind == 237;
}

constexpr double kLargestExtent = 3000.0;  // cm

std::string NameOf(PemoConstBytes r) {
    return pemo::Cp1252ToUtf8(pemo::RawText(r, kName, kNameSize));
}
void SetName(PemoBytes r, const std::string& utf8) {
    pemo::SetRawText(r, kName, kNameSize, pemo::Utf8ToCp1252(utf8));
}

int NewProfile() {
    const int handle = KVR_PRO_Create();
    if (handle >= 0) PemoContext().profileHandles.insert(handle);
    return handle;
}
void ReleaseProfile(int handle) {
    if (PemoContext().profileHandles.erase(handle)) KVR_PRO_Delete(handle);
}
// A handle of a station becomes the record's: the caller made it or the library made it for us.
int Own(int handle) {
    if (handle >= 0) PemoContext().profileHandles.insert(handle);
    return handle;
}

bool ResultsExist() {
    for (const int chapter : {kEvlb, kEvn1, kEvnb, kEvdb})
        if (dbm_nrec(chapter) > 0) return true;
    return false;
}

bool Ask(const std::string& question) {
    return RtfMessage(PemoTranslate(question).c_str()) != 0;
}

std::string Query(const char* key, int size) {
    std::vector<char> buffer(static_cast<std::size_t>(size), '\0');
    if (RtfQuery(key, buffer.data(), size) <= 0) return {};
    return std::string(buffer.data());
}

double Bounded(double v, double low, double high) {
    if (std::isnan(v)) return low;  // a value that is no number takes the lower bound
    return std::max(std::min(v, high), low);
}

// Recomputes the record from the profiles the library finds for it (action -1).
int Recompute(PemoBytes r) {
    SPemoContext& context = PemoContext();
    // 1. the record's own stations go; handles of a file or of others are not ours to delete
    for (int s = 0; s < kMaxStations; ++s) {
        ReleaseProfile(pemo::I32(r, kHandles + 4 * s));
        pemo::SetI32(r, kHandles + 4 * s, -1);
    }
    // 2. the profiles of the section
    double values[8];
    for (int k = 0; k < 8; ++k) values[k] = pemo::F64(r, kValues + 8 * k);
    int start = -1, end = -1;
    const int n = KVREXT_Entry23(context.positionDb, NameOf(r), pemo::I32(r, kI16), pemo::I32(r, kI56),
                                 pemo::I32(r, kI60), values, &start, &end);
    Own(start);
    Own(end);
    // 3. none: a section defined by its values
    if (n <= 0) {
        ReleaseProfile(start);
        ReleaseProfile(end);
        SetName(r, "");
        pemo::SetI32(r, kKind, kKindValues);
        pemo::SetI32(r, kStations, 0);
        pemo::SetF64(r, kValue64, 0.0);
        pemo::SetF64(r, kAngle, 0.0);
        pemo::SetI32(r, kI56, 0);
        pemo::SetI32(r, kI60, 0);
        pemo::SetI32(r, kI16, 0);
        pemo::SetI32(r, kFlags, pemo::I32(r, kFlags) & ~1);
        return 1;
    }
    // 4. one station, or eleven along a tapered section
    const int stations = n == 1 ? 1 : kMaxStations;
    pemo::SetI32(r, kHandles, start);
    for (int s = 1; s < stations; ++s)
        pemo::SetI32(r, kHandles + 4 * s, Own(KVREXT_Entry24(start, end, s / 10.0)));
    // the end profile only shaped the stations
    if (end != start) ReleaseProfile(end);
    // 5. the values of the middle station
    const int middle = pemo::I32(r, kHandles + 4 * (stations == 1 ? 0 : 5));
    std::array<double, 24> block{};
    Tqs tqs{};
    if (KVREXT_Entry2(middle, &tqs) != 0) {
        static_assert(sizeof tqs == sizeof block);
        std::memcpy(block.data(), &tqs, sizeof tqs);
    } else {
        block[88 / 8] = pemo::F64(r, kValue112);
    }
    // 6. the record's values
    pemo::SetI32(r, kStations, stations);
    double angle = pemo::F64(r, kAngle);
    const int kind = KVREXT_Entry21(middle, &angle);
    pemo::SetF64(r, kAngle, angle);
    pemo::SetI32(r, kKind, kind);
    const auto at = [&block](std::size_t offset) { return block[offset / 8]; };
    pemo::SetF64(r, kExtent1, at(8) - at(0));
    pemo::SetF64(r, kExtent2, at(24) - at(16));
    pemo::SetF64(r, kValue64, at(56));
    pemo::SetF64(r, kValue88, at(80));
    pemo::SetF64(r, kValue112, at(88) + at(96));
    pemo::SetF64(r, kValue120, at(160));
    pemo::SetF64(r, kValue128, at(152));
    // 7. sections that large strain what the programs can show
    if (pemo::F64(r, kExtent1) > kLargestExtent || pemo::F64(r, kExtent2) > kLargestExtent)
        PemoUserMessage("W Querschnittsabmessungen größer als\n3000 cm können zu Problemen führen!");
    // 8. the design values of the codes that carry them
    if (HasDesignValues(kind)) {
        for (int k = 0; k < 5; ++k) {
            const std::size_t offset = kDesign + 8 * static_cast<std::size_t>(k);
            pemo::SetF64(r, offset, Bounded(pemo::F64(r, offset), kDesignBounds[k][0], kDesignBounds[k][1]));
        }
        pemo::SetI32(r, kFlags, pemo::I32(r, kFlags) | 1);
    } else {
        pemo::SetI32(r, kFlags, pemo::I32(r, kFlags) & ~1);
    }
    return 1;
}

// Stores the profile in the position's database under "\name", replacing a member of that path.
void StoreInPositionDatabase(int profile, const std::string& name) {
    const int db = PemoContext().positionDb;
    if (db < 0 || name.empty()) return;
    const std::string path = "\\" + name;
    KVR_DB_DeleteProject(db, path);
    KVR_DB_AddProject(db, path, profile);
}

int ChooseProfile(PemoBytes r, int action) {
    const SPemoContext& context = PemoContext();
    const int source = action == kPemoChoosePositionProfile ? context.positionDb
                       : context.chosenGlobalDb >= 0        ? context.chosenGlobalDb
                                                            : context.globalDb;
    if (source < 0) {
        PemoUserMessage("w Querschnittsdatenbank nicht gefunden!");
        return 0;
    }
    const int profile = NewProfile();
    std::string name = NameOf(r);
    if (KVR_DB_ProjectDialog(source, profile, 0, name, 0) < 0) {
        ReleaseProfile(profile);
        return 0;
    }
    // the record holds 31 bytes of a name: the profile is stored under the name it keeps
    SetName(r, name);
    StoreInPositionDatabase(profile, NameOf(r));
    ReleaseProfile(profile);
    pemo::SetI32(r, kKind, 0);
    return Recompute(r);
}

int ChooseGlobalDatabase() {
    SPemoContext& context = PemoContext();
    std::string start = Query("getp/Profil2", 260);
    if (start.empty()) start = Query("gets/Profil2", 260);
    std::array<char, 260> buffer{};
    start.copy(buffer.data(), buffer.size() - 1);
    const std::string text = PemoTranslate("Querschnittsdatenbank");
    std::string filter = text + " (*.kvw)";
    filter += '\0';
    filter += "*.kvw";
    filter += '\0';
    filter += '\0';
    RtfFileDialog(GetActiveWindow(), PemoTranslate("Globale Querschnittsdatenbank").c_str(), filter, "kvw",
                  buffer.data(), static_cast<int>(buffer.size()));
    if (context.chosenGlobalDb >= 0) KVR_DB_Close(context.chosenGlobalDb);
    context.chosenGlobalDb = -1;
    const std::string chosen(buffer.data());
    const std::string installed = Query("gets/Profil2", 520);
    if (!chosen.empty() && chosen != installed) context.chosenGlobalDb = KVR_DB_Open(chosen, 2);
    std::string remembered = context.chosenGlobalDb >= 0 ? chosen : installed;
    remembered.push_back('\0');
    RtfQuery("setp/Profil2", remembered.data(), 0);
    return 0;
}

int RunSectionEditor() {
    SPemoContext& context = PemoContext();
    // the file the editor works on: the one the database is saved to, so that the editor
    // sees what was saved and the database comes back from what it wrote; the host's file
    // name only when no database is open
    std::string kvw;
    if (context.positionDb >= 0) {
        KVR_DB_GetFilePath(context.positionDb, kvw);
    } else {
        const std::string file = Query("file/f", 260);
        if (!file.empty()) kvw = file + ".kvw";
    }
    if (context.positionDb >= 0) {
        KVR_DB_Save(context.positionDb);
        KVR_DB_Close(context.positionDb);
        context.positionDb = -1;
    }
    if (kvw.empty()) return 0;
    const std::string program = Query("prog/dp", 260) + "ranvik2.exe";
    char call[2] = {};
    if (RtfQuery("Option/call", call, 0) == 1) MessageBox(nullptr, program + " \"" + kvw + "\"", "ZV-PEMO");
    // an argument vector: the file name reaches the editor as it is, whatever it holds
    std::string error;
    const int pid = StartSuiteProgram({program, kvw}, error);
    if (pid >= 0) WaitForProcess(pid, -1, nullptr);
    context.positionDb = KVR_DB_Open(kvw, 0);
    return 0;
}

// The lines of a profile replaced by `lines`: the first ones in place (they keep what the
// library carries with them), the rest appended.
void ReplaceLines(int profile, const std::vector<KVRWLine>& lines) {
    const int kept = KVR_PRO_GetnWLine(profile);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (static_cast<int>(i) < kept)
            KVR_PRO_SetWLine(profile, static_cast<int>(i), lines[i]);
        else
            KVR_PRO_AddWLine(profile, lines[i]);
    }
}

std::vector<KVRWLine> LinesOf(int profile) {
    std::vector<KVRWLine> lines(static_cast<std::size_t>(std::max(0, KVR_PRO_GetnWLine(profile))));
    for (std::size_t i = 0; i < lines.size(); ++i) KVR_PRO_GetWLine(profile, static_cast<int>(i), &lines[i]);
    return lines;
}

int KindOfLoaded(int profile) {
    return 100 * (KVR_PRO_GetType(profile) + 1);
}

// Looks the name up in the global database by its prefix or builds the profile from the
// dimensions it gives; the kind found (100, 200), 0 when neither.
int ProfileFromName(int profile, const std::string& name) {
    const int globalDb = PemoContext().globalDb;
    const EPemoProfileGroup group = PemoProfileGroupOf(PemoProfilePrefix(name));
    switch (group) {
        case EPemoProfileGroup::Rolled:
        case EPemoProfileGroup::Doubled:
        case EPemoProfileGroup::Halved: {
            if (globalDb < 0 || KVR_DB_GetProject(globalDb, PemoRolledMemberPath(name), profile) < 0)
                return 0;
            if (group == EPemoProfileGroup::Doubled)
                ReplaceLines(profile, PemoDoubleProfile(LinesOf(profile)));
            if (group == EPemoProfileGroup::Halved) ReplaceLines(profile, PemoHalveProfile(LinesOf(profile)));
            return KindOfLoaded(profile);
        }
        case EPemoProfileGroup::Rectangle:
        case EPemoProfileGroup::Circular:
        case EPemoProfileGroup::PlateGirder: {
            SPemoBuiltProfile built;
            if (!PemoBuildProfile(name, built)) return 0;
            if (group != EPemoProfileGroup::PlateGirder) KVR_PRO_Init(profile, built.kind / 100 - 1);
            for (const KVRWLine& line : built.lines) KVR_PRO_AddWLine(profile, line);
            return built.kind;
        }
        case EPemoProfileGroup::None:
            break;
    }
    return 0;
}

// One record of dbs_make_profiles: its profile found or built, stored, and the record recomputed.
void MakeProfile(PemoBytes r) {
    const SPemoContext& context = PemoContext();
    int kind = pemo::I32(r, kKind) == kKindValues ? kKindValues : 0;
    std::string name = NameOf(r);
    name.erase(name.find_last_not_of(' ') + 1);
    SetName(r, name);
    const int profile = NewProfile();
    std::string path;
    if (kind == 0 && context.positionDb >= 0 &&
        KVR_DB_GetProject(context.positionDb, "\\" + name, profile) >= 0)
        kind = KindOfLoaded(profile);
    if (kind == 0 && context.globalDb >= 0 && KVR_DB_FindFirstMember(context.globalDb, name, path) != 0 &&
        KVR_DB_GetProject(context.globalDb, path, profile) >= 0)
        kind = KindOfLoaded(profile);
    if (kind == 0) kind = ProfileFromName(profile, name);
    pemo::SetI32(r, kKind, kind);
    if (kind == 100 || kind == 200) StoreInPositionDatabase(profile, name);
    ReleaseProfile(profile);
    if (pemo::I32(r, kStations) == 0) pemo::Zero(r, kValues, 8 * 8);
    // the handles a file brings are no objects of this program
    for (int s = 0; s < kMaxStations; ++s) pemo::SetI32(r, kHandles + 4 * s, -1);
    Recompute(r);
}

}  // namespace

int dbs_make_profiles() {
    SPemoContext& context = PemoContext();
    dbs_progress(10, 0, 0, PemoTranslate("Querschnittswerte ermitteln").c_str());
    // every station the model's records hold goes (only objects the link made)
    for (const int handle : context.profileHandles) KVR_PRO_Delete(handle);
    context.profileHandles.clear();
    if (dbm_nrec(kQuer) <= 0) return 0;
    dbm_sort(kQuer, "pack");
    const int n = dbm_nrec(kQuer);
    std::array<unsigned char, kRecordLength> record{};
    for (int i = 1; i <= n; ++i) {
        record.fill(0);
        if (dbm_sget(kQuer, i, record.data()) <= 0) continue;
        dbs_progress(20, i - 1, n, nullptr);
        MakeProfile(record);
        // written back into the slot it was read from (its number, as the loader stored it)
        dbm_sput(kQuer, i, record.data());
    }
    dbs_progress(20, 0, 1, nullptr);
    return 1;
}

int dbs_profile_link(void* record, int action, int pass1, int pass2) {
    if (!record) return 0;
    const PemoBytes r(static_cast<unsigned char*>(record), kRecordLength);
    switch (action) {
        case kPemoChooseGlobalDatabase:
            return ChooseGlobalDatabase();
        case kPemoRunSectionEditor:
            return RunSectionEditor();
        case kPemoRecompute:
            return Recompute(r);
        case kPemoChooseGlobalProfile:
        case kPemoChoosePositionProfile:
            return ChooseProfile(r, action);
        case kPemoEditSection:
            if (KVREXT_Entry18(PemoContext().positionDb, NameOf(r), 0x40003EFFu, ResultsExist() ? 1 : 0,
                               pass1, pass2) == 0)
                return 0;
            pemo::SetI32(r, kKind, 0);
            return Recompute(r);
        case kPemoConvertToValues:
            if (!Ask("A Querschnitte, die über ihre statischen Werte definiert\nsind, können weder bemessen "
                     "noch "
                     "nachgewiesen werden.\nSoll der Querschnitt wirklich umgewandelt werden?"))
                return 0;
            SetName(r, "");
            return Recompute(r);
        case kPemoEditValues: {
            double values[8];
            for (int k = 0; k < 8; ++k) values[k] = pemo::F64(r, kValues + 8 * k);
            if (KVREXT_Entry20(values, ResultsExist() ? 1 : 0, pass1, pass2) == 0) return 0;
            for (int k = 0; k < 8; ++k) pemo::SetF64(r, kValues + 8 * k, values[k]);
            return Recompute(r);
        }
        default:
            return 0;  // no such action
    }
}
