#include "connection/calc/anschluss_converter.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "connection/calc/frame_hand_over.h"
#include "framework/position/prog_db.h"
#include "framework/system/file_system.h"
#include "framework/system/position_folder.h"
#include "platform/ui/message_box.h"
#include "platform/win/files.h"

namespace converter {

// The template position of a connection type below the common application-data folder; a
// folder that cannot be found leaves the path starting at "/ZEV/".
std::string TemplatePath(const char* type) {
    std::string folder = GetCommonAppDataDir();
    std::replace(folder.begin(), folder.end(), '\\', '/');
    return folder + "/ZEV/vorlagen/ZV-ZARN_" + type + " Vorbelegung.zvx";
}

// The roof and column programs spell the design code's key in lower case.
const char* NormKey(const std::string& progname) {
    return progname == "VOZU" || progname == "KOLB" ? "norm" : "Norm";
}

}  // namespace converter

CAnschlussConverter::STarget::~STarget() {
    // a builder that gives up leaves nothing open
    Close();
}

void CAnschlussConverter::STarget::Close() {
    ZVDOM_CloseDoc(document);
    document = root = input = 0;
}

namespace {

// Each type's hand-over by its token, in the order of the type list.
const SFrameHandOver* FrameHandOvers() {
    static const SFrameHandOver kHandOvers[] = {
// per type: FrameHandOverH1, FrameHandOverH2, FrameHandOverH3, FrameHandOverH4, FrameHandOverH5,
// FrameHandOverH6, FrameHandOverH7, FrameHandOverH8, FrameHandOverH9, FrameHandOverH10
#define ZEV_HAND_OVER(token, number, name, loads, verdict) FrameHandOver##token(),
        ZEV_CONNECTION_TYPES(ZEV_HAND_OVER)
#undef ZEV_HAND_OVER
    };
    return kHandOvers;
}

}  // namespace

SFrameHandOver FrameHandOverOf(std::string_view module) {
    const SConnectionType* type = ConnectionTypeOf(module);
    return type == nullptr ? SFrameHandOver() : FrameHandOvers()[type - std::begin(kConnectionTypes)];
}

const SConnectionType* ConnectionTypeOfFrameCode(std::int64_t code) {
    for (const SConnectionType& t : kConnectionTypes)
        if (FrameHandOvers()[&t - std::begin(kConnectionTypes)].Takes(code)) return &t;
    return nullptr;
}

CAnschlussConverter::CAnschlussConverter() {
    progname.clear();
    modulename.clear();
}
CAnschlussConverter::~CAnschlussConverter() = default;

BYTE CAnschlussConverter::Convert(ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result) {
    // 1.
    if (ZVDOM_GetInt(input, "Pos") != 1) return FALSE;
    // 2.
    m_hInput = input;
    m_hLoads = loads;
    m_hResult = result;
    if (input == 0 || loads == 0 || result == 0) return FALSE;
    // 3.
    progname = ZVDOM_GetString(input, "progname");
    modulename = ZVDOM_GetString(input, "modulename");
    // a source without a file has no folder to write beside
    if (SourceStem().empty()) return FALSE;
    try {
        // 4.-5.
        if (progname == "KOLB")
            return (modulename == "H1" || modulename == "H2") && ConvertColumnBase() ? TRUE : FALSE;
        if (progname == "VOZU") return ConvertRoof() ? TRUE : FALSE;
        if (progname != "DOZO") return FALSE;
        const SConnectionType* type = ConnectionTypeOfFrameCode(ZVDOM_GetInt(input, "calc"));
        if (type == nullptr) return FALSE;
        const SFrameHandOver frame = FrameHandOverOf(type->token);
        return frame.convert != nullptr && (this->*frame.convert)() ? TRUE : FALSE;
    } catch (const std::exception&) {
        // the conversion is a by-product: a source it cannot read gives no document
        return FALSE;
    }
}

bool CAnschlussConverter::OpenTemplate(const char* type, STarget& target, bool method) {
    return OpenTarget(converter::TemplatePath(type), type, target, method);
}

bool CAnschlussConverter::OpenTarget(const std::string& path, const char* type, STarget& target,
                                     bool method) {
    target.Close();
    // 6. first, so that a source the code cannot take opens nothing
    SetCode(static_cast<int>(ZVDOM_GetInt(m_hInput, converter::NormKey(progname))),
            static_cast<int>(ZVDOM_GetInt(m_hInput, "NAD")));
    FillMoistureList();
    // a service class outside the code's list has no text to write: no document
    const std::int64_t serviceClass = ZVDOM_GetInt(m_hInput, "nutzklasse");
    if (serviceClass < 0 || serviceClass >= static_cast<std::int64_t>(FeuchteListe.size())) return false;
    Feuchte = static_cast<int>(serviceClass);
    // 2.
    target.document = ZVDOM_OpenDoc(path);
    target.root = ZVDOM_GetRootElement(target.document);
    const auto fail = [&target] {
        target.Close();
        return false;
    };
    if (target.root == 0) return fail();
    // 3.
    const CProgDB registry;
    const CProgDB::CProgInfo* record = registry.FindProg("ZARN", type);
    if (record == nullptr) return fail();
    ZVDOM_SetDouble(target.root, "version", record->progVersion);
    // 4.
    target.input = ZVDOM_FindFirstChild(target.root, "input");
    if (target.input == 0) target.input = ZVDOM_AddChildElement(target.root, "input");
    if (target.input == 0) return fail();
    // 5.
    ZVDOM_SetString(target.input, "progname", "ZARN");
    ZVDOM_SetString(target.input, "modulename", type);
    ZVDOM_SetString(target.input, "type", type);
    // 6.
    ZVDOM_SetInt(target.input, "Norm", Norm);
    ZVDOM_SetInt(target.input, "NAD", NAD);
    if (method) ZVDOM_SetInt(target.input, "Verfahren", 1);
    return true;
}

std::string CAnschlussConverter::TargetFile(const std::string& path) const {
    // only beside the source, under a name the builders form from its stem
    const std::string stem = SourceStem();
    const bool beside = !stem.empty() && path.size() > stem.size() &&
                        path.compare(0, stem.size(), stem) == 0 &&
                        path.find_first_of("/\\", stem.size()) == std::string::npos;
    if (!beside) return {};
    std::string problem;
    const std::string file =
        FileInPositionFolder(ZVDOM_GetCompleteFileName(ZVDOM_GetDocument(m_hInput)), path, &problem);
    if (file.empty())
        AfxMessageBox("Die Verbindungsposition wird nicht geschrieben: " + problem, MB_OK | MB_ICONWARNING);
    return file;
}

bool CAnschlussConverter::SaveTarget(STarget& target, const std::string& path) {
    // The first annotation names where the input came from: the document prints it under its
    // heading. A frame detail names its detail too.
    if (target.input != 0 && ZVDOM_GetString(target.input, "annotation_0").empty()) {
        const std::string source = ZVDOM_GetCompleteFileName(ZVDOM_GetDocument(m_hInput));
        std::string origin = "Eingabe übernommen aus der Position " +
                             source.substr(source.find_last_of("/\\") + 1) + " (ZV-" + progname;
        if (progname == "DOZO" && ZVDOM_DoesAttributeExist(m_hInput, "Index"))
            origin += ", Detail " + std::to_string(ZVDOM_GetInt(m_hInput, "Index") + 1);
        ZVDOM_SetString(target.input, "annotation_0", origin + ").");
    }
    if (m_reader != nullptr && target.document != 0) m_reader->WriteAsRead(target.document);
    const std::string file = target.document != 0 ? TargetFile(path) : std::string();
    if (!file.empty() && !target.lock && !ClaimTarget(file, target)) {
        target.Close();
        return false;
    }
    const bool saved = !file.empty() && !IsReadOnlyFile(file) &&
                       ZVDOM_SaveDocAsReplacing(target.document, file, target.stood) != FALSE;
    if (!file.empty() && !saved)
        AfxMessageBox("Die Verbindungsposition \"" + file + "\" konnte nicht gespeichert werden.",
                      MB_OK | MB_ICONWARNING);
    target.Close();
    target.lock.reset();
    return saved;
}

bool CAnschlussConverter::ClaimTarget(const std::string& file, STarget& target) {
    std::string reason;
    target.lock = CPositionLock::Take(file, reason);
    if (!target.lock) {
        AfxMessageBox("Die Verbindungsposition \"" + file + "\" wird nicht geschrieben: " + reason,
                      MB_OK | MB_ICONWARNING);
        return false;
    }
    target.stood = LookAtName(file, true);
    return true;
}

std::string CAnschlussConverter::SourceStem() const {
    const std::string file = ZVDOM_GetCompleteFileName(ZVDOM_GetDocument(m_hInput));
    if (file.empty()) return {};
    return PositionFileStem(file);
}

std::string CAnschlussConverter::MoistureText() const {
    if (Feuchte < 0 || Feuchte >= static_cast<int>(FeuchteListe.size())) return {};
    return FeuchteListe[static_cast<std::size_t>(Feuchte)];
}
