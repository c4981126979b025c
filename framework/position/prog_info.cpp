/*
 * Answers questions about a single program record: whether it can be started, which group and name
 * to show for it, and how to store it as a user plug-in. Most answers depend on progType, where 2
 * stands for a classic program and 6 for a plug-in. Availability and group are worked out on each
 * call from files and settings, not kept in the record. Writing a plug-in fills a template
 * document with the record's fields and saves it under the given file name.
 */
#include "framework/position/prog_db.h"

#include "framework/position/prog_db_tables.h"
#include "framework/system/file_system.h"
#include "framework/system/settings_store.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

namespace {

// The program file of a classic program: the code's suffix folded into its file code,
// then the last four letters and "W" for the purlin program, "DW" for all others.
std::string ClassicProgramFile(const std::string& progCode) {
    // "STAB/BR" becomes "STBR" and then "STBRDW.EXE", "DACH" gives "DACHDW.EXE" and "PEMO" gives
    // "PEMOW.EXE". The folding must come before the stem is cut, or the last four characters of a
    // suffixed code would include the slash.
    std::string code = progCode;
    // Suffixed codes are seven characters long; for a shorter code size() - 7 would wrap around.
    if (code.size() >= 7) {
        const std::string tail = code.substr(code.size() - 7);
        for (const SSuffixedCode& row : kSuffixedCodes) {
            if (tail == row.progCode) {
                code = code.substr(0, code.size() - 7) + row.fileCode;
                break;
            }
        }
    }
    const std::string stem = code.size() > 4 ? code.substr(code.size() - 4) : code;
    return stem + (EqualsNoCase(stem, "PEMO") ? "W" : "DW") + ".EXE";
}

bool IsPlainFileName(const std::string& name) {
    // Both kinds of slash are refused, so the name cannot lead out of the folder it is appended
    // to.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

CProgDB::CProgInfo::CProgInfo() : fileMasks{"%s.rtf"} {}

BOOL CProgDB::CProgInfo::IsAvailable() const {
    const CFileSystem fs;
    switch (progType) {
        case 0:
            // The loader's own lookup, so that an available module is one that loads.
            return DLLName.empty() || !FindModuleLibrary(DLLName).empty() ? TRUE : FALSE;
        case 2:
            return fs.FileExists(AppendToPath(GetExeDir(), ClassicProgramFile(shortProgName)));
        case 6: {
            // A drive letter such as "C:" or a leading slash marks a full path; anything else is
            // taken relative to the folder of the running program.
            const bool absolute = (plugInExe.size() > 1 && plugInExe[1] == ':') || plugInExe.starts_with('/');
            if (plugInExe.empty()) return FALSE;
            return fs.FileExists(absolute ? plugInExe : AppendToPath(GetExeDir(), plugInExe));
        }
        default:
            // Records of the remaining types have no file that is looked for, so they count as
            // available.
            return TRUE;
    }
}

std::string CProgDB::CProgInfo::GetProgGroup() const {
    const int useNew = ReadSettingInt(kSettingsKey, "bProgGroupNew", 0);
    // The new group is used only when the setting is on and the record has one; otherwise the old
    // group keeps the program from ending up without a group.
    return useNew != 0 && !progGroupNew.empty() ? progGroupNew : progGroup;
}

std::string CProgDB::CProgInfo::GetDisplayName() const {
    std::string name;
    // PEMO is left out here and in the module case below, so it is shown as "ZV-PEMO" whatever its
    // module. STAB with the module "classic" gives "ZV-STAB Classic".
    if (shortModuleName == "classic" && shortProgName != "PEMO") {
        name = Format("ZV-%s Classic", shortProgName.c_str());
    } else if (shortProgName.starts_with('_')) {
        name = shortProgName.substr(1);
    } else if (!shortModuleName.empty() && shortProgName != "PEMO") {
        name = Format("ZV-%s/%s", shortProgName.c_str(), shortModuleName.c_str());
    } else {
        name = Format("ZV-%s", shortProgName.c_str());
    }
    // Compares the finished name, module included: VARI alone and VARI/HAND are shown under the
    // common name, VARI with another module is not.
    for (const char* suite : {"ZV-RTFPOS", "ZV-DOKU", "ZV-VORRTF", "ZV-VARI", "ZV-VARI/HAND"}) {
        if (name == suite) return "ZV-MIRBEL";
    }
    return name;
}

// Returns FALSE without a message for a record of another type or an unfit file name; a missing
// template or a failed save is reported to the user.
BOOL CProgDB::CProgInfo::WriteUserPlugIn(const std::string& fileName) const {
    // The descriptor goes into the "pi" folder and nowhere else.
    if (progType != 6 || !IsPlainFileName(fileName)) return FALSE;
    const std::string folder = AppendToPath(GetInstallDir(), "pi");
    const std::string pattern = AppendToPath(folder, "Plugin_pi.vor");
    const ZVHANDLE doc = ZVDOM_OpenDoc(pattern);
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    // A template that cannot be opened and one without a root element end up here alike, which is
    // why the message names both causes.
    if (!root) {
        ZVDOM_CloseDoc(doc);
        AfxMessageBox(
            Format("Die Vorlage für Plug-in-Beschreibungen fehlt oder ist beschädigt:\n%s", pattern.c_str()),
            MB_OK | MB_ICONERROR);
        return FALSE;
    }
    ZVDOM_SetString(root, "shortProgName", shortProgName);
    ZVDOM_SetString(root, "progName", progName);
    ZVDOM_SetString(root, "progGroup", progGroup);
    ZVDOM_SetString(root, "progGroupNew", progGroupNew);
    ZVDOM_SetString(root, "materialGroup", materialGroup);
    // The child of the template is reused when there is one, so that the descriptor does not get a
    // second interface element.
    ZVHANDLE interface = ZVDOM_FindFirstChild(root, "interface");
    if (!interface) interface = ZVDOM_AddChildElement(root, "interface");
    ZVDOM_SetString(interface, "plugInExe", plugInExe);
    ZVDOM_SetString(interface, "plugInExt", plugInExt);
    ZVDOM_SetString(interface, "plugInTemplate", plugInTemplate);
    ZVDOM_SetInt(root, "bUserPlugIn", 1);
    const std::string target = AppendToPath(folder, fileName);
    const BOOL saved = ZVDOM_SaveDocAs(doc, target);
    ZVDOM_CloseDoc(doc);
    if (!saved) {
        AfxMessageBox(Format("Die Plug-in-Beschreibung konnte nicht gespeichert werden:\n%s", target.c_str()),
                      MB_OK | MB_ICONERROR);
    }
    return saved;
}
