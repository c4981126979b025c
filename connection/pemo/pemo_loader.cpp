#include "connection/pemo/pemo_loader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "connection/pemo/pemo_context.h"
#include "connection/pemo/pemo_convert.h"
#include "connection/pemo/pemo_file.h"
#include "connection/pemo/pemo_koll.h"
#include "connection/pemo/pemo_number_index.h"
#include "connection/pemo/pemo_progress.h"
#include "connection/pemo/pemo_records.h"
#include "connection/pemo/pemo_store.h"
#include "platform/kvr/kvr.h"
#include "platform/rtfx/rtfx.h"
#include "platform/win/files.h"
#include "platform/win/format.h"

namespace {

// How a stored layout version of a chapter is taken in: read as it is (convert null),
// converted from an older layout of `length` bytes, or passed over (length 0).
struct STakeIn {
    int length;
    pemo::Conversion convert;
};
struct SVersions {
    const char* name;
    int newest;
    STakeIn version[3];
};
// Only the chapters of the version check; KOLL and PEMO have their own handling below.
constexpr SVersions kVersions[] = {
    {"PEMO", 3, {{160, pemo::ConvertPemo1}, {288, nullptr}, {288, nullptr}}},
    {"KOSY", 2, {{136, pemo::ConvertKosy1}, {104, nullptr}, {}}},
    {"GELE", 2, {{196, pemo::ConvertGele1}, {112, nullptr}, {}}},
    {"MATE", 3, {{136, pemo::ConvertMate12}, {136, pemo::ConvertMate12}, {168, nullptr}}},
    {"QUER", 3, {{248, pemo::ConvertQuer12}, {248, pemo::ConvertQuer12}, {304, nullptr}}},
    {"KNOT", 3, {{88, pemo::ConvertKnot1}, {80, pemo::ConvertKnot2}, {120, nullptr}}},
    {"KOPP", 3, {{172, pemo::ConvertKopp1}, {144, pemo::ConvertKopp2}, {184, nullptr}}},
    {"DOZO", 3, {{256, pemo::ConvertDozo1}, {256, pemo::ConvertDozo2}, {200, nullptr}}},
    {"LAST", 2, {{160, pemo::ConvertLast1}, {136, nullptr}, {}}},
    {"KOLL", 2, {{12, nullptr}, {4016, nullptr}, {}}},
    {"STLB", 2, {{0, nullptr}, {160, nullptr}, {}}},
    {"STNB", 2, {{0, nullptr}, {160, nullptr}, {}}},
    {"DYNA", 2, {{0, nullptr}, {128, nullptr}, {}}},
    {"EVLB", 2, {{0, nullptr}, {224, nullptr}, {}}},
    {"EVN1", 2, {{0, nullptr}, {224, nullptr}, {}}},
    {"EVNB", 2, {{0, nullptr}, {224, nullptr}, {}}},
    {"EVDB", 2, {{0, nullptr}, {224, nullptr}, {}}},
    {"VIEW", 2, {{88, nullptr}, {88, nullptr}, {}}},
    {"AGRP", 2, {{24, nullptr}, {24, nullptr}, {}}},
    {"DOKU", 2, {{0, nullptr}, {256, nullptr}, {}}},
    {"LIST", 2, {{0, nullptr}, {208, nullptr}, {}}},
};
// STEU is no chapter of the store and not part of the version check.
constexpr SVersions kSteu = {"STEU", 1, {{256, pemo::ConvertSteu1}, {}, {}}};

const SVersions* VersionsOf(const char* name) {
    if (std::strcmp(name, "STEU") == 0) return &kSteu;
    for (const SVersions& v : kVersions)
        if (std::strcmp(v.name, name) == 0) return &v;
    return nullptr;
}

enum class ENumber { One, FirstField, NextFree, FileOrder, Koll };
struct SReadStep {
    const char* name;
    int into;
    ENumber number;
    bool index;
    int progress;
};
constexpr SReadStep kReadOrder[] = {
    {"PEMO", kPemo, ENumber::One, false, 1},        {"KOSY", kKosy, ENumber::FirstField, true, 2},
    {"GELE", kGele, ENumber::FirstField, true, 3},  {"MATE", kMate, ENumber::FirstField, true, 4},
    {"QUER", kQuer, ENumber::FirstField, true, 5},  {"KNOT", kKnot, ENumber::FirstField, true, 6},
    {"KOPP", kKopp, ENumber::FirstField, true, 7},  {"DOZO", kDozo, ENumber::FirstField, true, 8},
    {"LAST", kLast, ENumber::NextFree, true, 9},    {"KOLL", kKoll, ENumber::Koll, false, 10},
    {"STEU", kStlb, ENumber::FirstField, true, 11}, {"STLB", kStlb, ENumber::FirstField, true, 12},
    {"STNB", kStnb, ENumber::FirstField, true, 13}, {"DYNA", kDyna, ENumber::FileOrder, true, 14},
    {"EVLB", kEvlb, ENumber::FileOrder, false, 15}, {"EVNB", kEvnb, ENumber::FileOrder, false, 16},
    {"EVN1", kEvn1, ENumber::FileOrder, false, 16}, {"EVDB", kEvdb, ENumber::FileOrder, false, 17},
    {"AGRP", kAgrp, ENumber::FirstField, true, 18}, {"VIEW", kView, ENumber::FileOrder, true, 19},
    {"DOKU", kDoku, ENumber::NextFree, true, 20},   {"LIST", kList, ENumber::One, true, 21},
};
constexpr int kSteps = 21;

struct SNorm {
    const char* name;
    int number;
};
constexpr SNorm kNorms[] = {{"DIN 18800", 3}, {"DIN 1055-100", 6}, {"SIA 260:2003", 5}, {"EC", 6}};

// Degrees of freedom and their flags by system type 1 to 3.
struct SFreedom {
    unsigned char count;
    unsigned char flags[6];
};
constexpr SFreedom kFreedom[] = {{3, {1, 0, 1, 0, 1, 0}}, {3, {0, 0, 1, 1, 1, 0}}, {6, {1, 1, 1, 1, 1, 1}}};

constexpr double kProgramVersion = 12.23;
constexpr std::int32_t kDefaultDesignCode = 200;

SPemoControl DefaultControl(int systemType) {
    SPemoControl c;
    const PemoBytes b = c.Span();
    pemo::SetF64(b, 0, kProgramVersion);
    pemo::SetU8(b, 8, static_cast<std::uint8_t>(systemType));
    pemo::SetU8(b, 9, 6);
    for (int k = 0; k < 6; ++k) pemo::SetU8(b, 10 + k, 1);
    const std::pair<std::size_t, std::int32_t> ints[] = {
        {16, -1},   {20, 3},    {28, kDefaultDesignCode},
        {112, 1},   {120, 100}, {124, 2},
        {144, 100}, {148, 1},   {152, 1},
        {156, 2},   {160, 1},   {164, 4},
    };
    for (const auto& [at, v] : ints) pemo::SetI32(b, at, v);
    const std::pair<std::size_t, double> reals[] = {
        {64, 1.0},  {128, 0.1}, {168, 0.9},  {184, 1.0}, {200, 0.7},  {208, 2.5},  {216, 2.5},
        {224, 2.5}, {240, 0.6}, {248, 1.25}, {256, 0.1}, {264, 0.05}, {272, 0.25}, {280, 2.0},
    };
    for (const auto& [at, v] : reals) pemo::SetF64(b, at, v);
    return c;
}

SPemoList DefaultList() {
    SPemoList l;
    const PemoBytes b = l.Span();
    const std::pair<std::size_t, std::int32_t> ints[] = {{8, 1}, {16, 1}, {20, -4}, {200, -1}};
    for (const auto& [at, v] : ints) pemo::SetI32(b, at, v);
    const std::pair<std::size_t, double> reals[] = {{24, 1.0}, {32, 0.2},  {40, 8.0},
                                                    {48, 5.0}, {56, 90.0}, {64, 45.0}};
    for (const auto& [at, v] : reals) pemo::SetF64(b, at, v);
    pemo::SetRawText(b, 168, 32, "grafik");
    return l;
}

// The angles of the default views by (record - 1) mod 7.
constexpr double kViewAngles[7][3] = {{120, -20, -10}, {90, -90, 0}, {-90, 90, 180}, {90, 0, 0},
                                      {-90, 0, 180},   {0, 0, 0},    {180, 0, 0}};

// The step after the control record is read (or not found): its version, the fields an
// empty model derives, and its place as record 1.
void FinishControl(SPemoControl& control) {
    const PemoBytes b = control.Span();
    PemoContext().fileVersion = control.ProgramVersion();
    control.SetProgramVersion(kProgramVersion);
    const int type = control.SystemType();
    if (type >= 1 && type <= 3) {
        pemo::SetU8(b, 9, kFreedom[type - 1].count);
        for (int k = 0; k < 6; ++k) pemo::SetU8(b, 10 + k, kFreedom[type - 1].flags[k]);
    }
    pemo::SetI32(b, 16, -1);
    control.Store(1);
}

// The model of the previous load, kept until the new one is in.
struct SSavedModel {
    std::vector<SPemoChapter> chapters;
    std::vector<std::unique_ptr<unsigned char[]>> koll;
    double fileVersion = 0.0;
};

SSavedModel SaveModel() {
    SPemoContext& context = PemoContext();
    SSavedModel saved{std::move(context.chapters), std::move(context.koll), context.fileVersion};
    context.chapters.clear();
    context.koll.clear();
    return saved;
}

void RestoreModel(SSavedModel& saved) {
    SPemoContext& context = PemoContext();
    context.chapters = std::move(saved.chapters);
    context.koll = std::move(saved.koll);
    context.fileVersion = saved.fileVersion;
}

// Reads the model's chapters from the open file; false (with a message) when the file is
// refused or the load cancelled.
class CChapterReader {
public:
    explicit CChapterReader(std::string path) : m_path(std::move(path)) {}
    bool Run();

private:
    bool ReadChapter(const SReadStep& step);
    bool StoreRecord(const SReadStep& step, std::vector<unsigned char>& record, CPemoNumberIndex& seen);
    void ReadKoll(int version);
    bool Refuse(const std::string& chapter, const std::string& why);
    bool CheckMembersHaveNodes();
    void TellOfResetCode() const;

    std::string m_path;
    SPemoControl m_control;
    // the design code a version-2 header holds, which its reading replaces by the default
    std::int32_t m_resetCode = kDefaultDesignCode;
    bool m_paged = PemoContext().reader.paged;
    double m_fv = 1e300;  // directory files carry no program version: no fix-up applies
    int m_fileOrder = 0;
    std::int32_t m_previousCase = 0;
    std::int32_t m_firstOwner = 0;
    bool m_firstRecord = true;
};

bool CChapterReader::Refuse(const std::string& chapter, const std::string& why) {
    PemoUserMessage(
        Format("w FEHLER: PEMO-Datenbank ist beschädigt!\nKapitel %s: %s", chapter.c_str(), why.c_str()));
    return false;
}

bool CChapterReader::Run() {
    m_control.Load(1);
    for (const SReadStep& step : kReadOrder) {
        if (!ReadChapter(step)) return false;
        if (std::strcmp(step.name, "PEMO") == 0) FinishControl(m_control);
        if (dbs_progress(21, step.progress, kSteps, nullptr) == kPemoCancelled) return false;
        // the control record again, with both result-group counts
        if (std::strcmp(step.name, "EVN1") == 0) m_control.Store(1);
    }
    if (!CheckMembersHaveNodes()) return false;
    TellOfResetCode();
    return true;
}

// A version-2 header is read with the default design code; the results it holds were
// calculated under the one it names, so the import must not take the default unannounced.
void CChapterReader::TellOfResetCode() const {
    if (m_resetCode == kDefaultDesignCode) return;
    PemoUserMessage(
        Format("w Die Position %s hat einen Modellkopf der Version 2.\nIhre Norm %i wird nicht "
               "gelesen, es gilt die Norm %i.",
               PathNamePart(m_path).c_str(), m_resetCode, kDefaultDesignCode));
}

bool CChapterReader::CheckMembersHaveNodes() {
    if (dbm_nrec(kKnot) > 0) return true;
    // without nodes every member's ends would be taken as some other node or none at all
    std::vector<unsigned char> member(static_cast<std::size_t>(dbm_lrec(kDozo)));
    for (int p = 1; p <= dbm_nrec(kDozo); ++p) {
        const int number = dbm_sget(kDozo, p, member.data());
        if (pemo::I32(member, 4) != 0 || pemo::I32(member, 8) != 0)
            return Refuse("KNOT", Format("Keine Knoten, aber Stab %i nennt die Knoten %i und %i.", number,
                                         pemo::I32(member, 4), pemo::I32(member, 8)));
    }
    return true;
}

bool CChapterReader::ReadChapter(const SReadStep& step) {
    const int version = dbs_read(0, nullptr, step.name);
    if (std::strcmp(step.name, "EVNB") == 0) pemo::SetI32(m_control.Span(), 236, 0);
    if (std::strcmp(step.name, "EVN1") == 0) pemo::SetI32(m_control.Span(), 232, 0);
    const SVersions* versions = VersionsOf(step.name);
    const bool header = std::strcmp(step.name, "PEMO") == 0;
    // without its header the model would be read with the default one: another design code,
    // system and result counts than it was calculated with
    if (header && version < 1) return Refuse(step.name, "Das Kapitel fehlt.");
    if (version < 1 || version > 3 || !versions || version > versions->newest) return true;
    const STakeIn how = versions->version[version - 1];
    if (how.length == 0) return true;
    // a directory names the length of its records: a header whose version has records of
    // another length would be read in a layout it was not written in
    const int stored = PemoSelectedChapterRecordLength();
    if (header && !m_paged && stored != how.length)
        return Refuse(step.name, Format("Version %i hat Datensätze zu %i Bytes, das Verzeichnis nennt %i.",
                                        version, how.length, stored));
    if (step.number == ENumber::Koll) {
        ReadKoll(version);
        return true;
    }
    m_fileOrder = 0;
    m_previousCase = 0;
    m_firstRecord = true;
    const int length = dbm_lrec(step.into);
    std::vector<unsigned char> old(static_cast<std::size_t>(how.length));
    std::vector<unsigned char> record(static_cast<std::size_t>(length));
    // a chapter of a large model grown slot by slot would copy its slots at every doubling and
    // take their memory from the system anew each time
    const int count = PemoSelectedChapterRecords();
    CPemoNumberIndex seen;
    if (step.into != kPemo) dbm_reserve(step.into, count);
    if (step.number == ENumber::FirstField) seen.Reset(static_cast<std::size_t>(count));
    while (dbs_read(how.length, old.data(), nullptr) == 1) {
        if (step.into == kPemo) {
            // an older control record goes into the default one
            if (m_paged) m_fv = pemo::F64(old, 20);
            if (how.convert) {
                how.convert(old, m_control.Span(), m_fv);
            } else {
                std::memcpy(m_control.bytes.data(), old.data(), m_control.bytes.size());
                if (version == 2) {
                    m_resetCode = pemo::I32(m_control.Span(), 28);
                    for (const std::size_t at : {28u, 32u, 176u, 180u})
                        pemo::SetI32(m_control.Span(), at, at == 28 ? kDefaultDesignCode : 0);
                }
            }
            continue;
        }
        std::fill(record.begin(), record.end(), static_cast<unsigned char>(0));
        if (how.convert) {
            how.convert(old, record, m_fv);
        } else {
            std::memcpy(record.data(), old.data(), std::min(old.size(), record.size()));
        }
        if (!StoreRecord(step, record, seen)) return false;
    }
    if (step.index) dbm_sort(step.into, "pack");
    return true;
}

bool CChapterReader::StoreRecord(const SReadStep& step, std::vector<unsigned char>& record,
                                 CPemoNumberIndex& seen) {
    if (step.into == kList) pemo::BoundList(record);
    if (step.into == kEvnb || step.into == kEvn1) {
        // result groups: records of kind 1 of the first record's member or node, counted at
        // every change of the combination
        const std::int32_t owner = pemo::I32(record, 12), combination = pemo::I32(record, 4);
        if (m_firstRecord) m_firstOwner = owner;
        m_firstRecord = false;
        if (pemo::I32(record, 8) == 1 && owner == m_firstOwner && combination != m_previousCase) {
            const std::size_t at = step.into == kEvnb ? 236 : 232;
            pemo::SetI32(m_control.Span(), at, pemo::I32(m_control.Span(), at) + 1);
        }
        m_previousCase = combination;
    }
    int number = 0;
    switch (step.number) {
        case ENumber::One:
            number = 1;
            break;
        case ENumber::FileOrder:
            number = ++m_fileOrder;
            break;
        case ENumber::NextFree:
            number = 0;
            break;
        case ENumber::FirstField:
        case ENumber::Koll: {
            number = pemo::I32(record, 0);
            if (number < 1 || number > kPemoMaxRecordNumber)
                return Refuse(step.name, Format("Datensatznummer %i liegt nicht zwischen 1 und %i.", number,
                                                kPemoMaxRecordNumber));
            if (!seen.Insert(number, 0).second)
                return Refuse(step.name, Format("Datensatznummer %i kommt mehrfach vor.", number));
            break;
        }
    }
    if (dbm_put(step.into, number, record.data()) == 0)
        return Refuse(step.name, Format("Datensatz %i kann nicht gespeichert werden.", number));
    return true;
}

void CChapterReader::ReadKoll(int version) {
    koll_zero_all();
    if (version == 2) {
        std::vector<unsigned char> row(kKollRowBytes);
        while (dbs_read(kKollRowBytes, row.data(), nullptr) == 1) {
            const std::int32_t r = pemo::I32(row, 0);
            if (r >= 1 && r <= kKollRows) koll_put_row(r - 1, row.data());
        }
        return;
    }
    unsigned char item[12];
    while (dbs_read(12, item, nullptr) == 1) {
        const std::int32_t row = pemo::I32(item, 0), column = pemo::I32(item, 4);
        if (row >= 0 && row < kKollRows && column >= 0 && column < kKollFactors - 1)
            koll_set(row, column, static_cast<double>(pemo::F32(item, 8)));
    }
}

// Whether the extension of the path's last component begins with `extension`.
bool HasExtension(const std::string& path, const char* extension) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
           path.compare(dot, std::strlen(extension), extension) == 0;
}

}  // namespace

int dbs_init_model(int systemType) {
    if (systemType < 1 || systemType > 3) systemType = 3;
    dbm_freeall();
    koll_clear(-1);
    koll_clear(0);
    for (const SPemoChapterDef& c : kPemoChapters) dbm_define(c.ic1, c.iver, c.lrec, c.mrec, c.ndif, c.name);
    DefaultControl(systemType).Store(1);
    DefaultList().Store(1);
    SPemoAgrp group;
    for (int i = 1; i <= 300; ++i) {
        pemo::SetI32(group.Span(), 0, i);
        group.Store(i);
    }
    for (int i = 1; i <= 30; ++i) {
        SPemoView view;
        pemo::SetRawText(view.Span(), 0, 16, i == 1 ? std::string("Vorschau") : Format("Ansicht %i", i - 1));
        for (int k = 0; k < 3; ++k) pemo::SetF64(view.Span(), 16 + 8 * k, kViewAngles[(i - 1) % 7][k]);
        view.Store(i);
    }
    return 0;
}

int dbs_load_position(const char* givenPath, int mode) {
    SPemoContext& context = PemoContext();
    if (mode < 0) return -1;
    // 1. the global cross-section database, once per process
    if (context.globalDb < 0) {
        char buffer[260] = {};
        if (RtfQuery("gets/Profil2", buffer, sizeof buffer) > 0) context.globalDb = KVR_DB_Open(buffer, 2);
        if (context.globalDb < 0) {
            PemoUserMessage(
                "w Die globale Querschnittsdatenbank fehlt\nÜberprüfen Sie bitte Ihre Installation!");
            return -1;
        }
    }
    // 2, 3. the model file
    std::string path;
    if (givenPath) {
        path = givenPath;
    } else {
        char buffer[260] = {};
        if (RtfQuery("file/fe", buffer, sizeof buffer) > 0) path = buffer;
    }
    if (path.empty()) return -1;
    if (HasExtension(path, ".zv1")) path = PemoWithExtension(path, ".sdb");
    // 4, 5. open it and check the chapters' versions
    if (mode == 0) {
        if (dbs_read(-1, nullptr, path.c_str()) != 1) return -1;
        for (const SVersions& v : kVersions) {
            if (dbs_read(0, nullptr, v.name) > v.newest) {
                dbs_read(-2, nullptr, nullptr);
                PemoUserMessage(
                    "w Der Datensatz kann nicht geöffnet werden, da er mit\neiner neueren Version von "
                    "ZV-PEMO "
                    "erzeugt wurde.\nAktualisieren Sie daher bitte vorher Ihre Version.");
                return -1;
            }
        }
    }
    // 6. the position's cross-section database; reading never saves it
    if (context.positionDb >= 0) KVR_DB_Close(context.positionDb);
    context.positionDb = -1;
    const std::string kvw = PemoWithExtension(path, ".kvw");
    int db = mode == 0 ? KVR_DB_Open(kvw, 2) : -1;
    if (db < 0) db = KVR_DB_Open(kvw, 1);
    if (db < 0) {
        dbs_read(-2, nullptr, nullptr);
        return -1;
    }
    context.positionDb = db;
    // 7. the graphic options the section editor shows the database with; saved with the model
    std::array<unsigned char, kKvrGraphicOptionsSize> options{};
    if (KVR_DB_GetGraphicOptions(db, options.data()) == 0) {
        pemo::SetI32(options, 0, 1);
        pemo::SetF64(options, 32, 1.0);
        KVR_DB_SetGraphicOptions(db, options.data());
    }
    // 8. the empty model; the previous one comes back if the file is refused on the way
    SSavedModel saved = SaveModel();
    dbs_init_model(mode);
    if (mode > 0) return db;
    dbs_progress(10, 0, 0, PemoTranslate("Datenbank einlesen").c_str());
    CChapterReader reader(path);
    const bool read = reader.Run();
    dbs_read(-2, nullptr, nullptr);
    dbs_progress(20, 0, kSteps, nullptr);
    if (!read) {
        // the previous model comes back; its position's database was closed at step 6
        RestoreModel(saved);
        KVR_DB_Close(db);
        context.positionDb = -1;
        return -1;
    }
    PemoReleaseChapters(saved.chapters);
    return db;
}

double dbs_file_version() {
    return PemoContext().fileVersion;
}

const char* dbs_norm_name(int index) {
    return kNorms[std::clamp(index, 0, 3)].name;
}

int dbs_norm_value(int index) {
    return index < 0 ? 4 : kNorms[std::min(index, 3)].number;
}
