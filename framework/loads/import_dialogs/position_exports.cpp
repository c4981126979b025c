#include "framework/loads/import_dialogs/position_exports.h"

#include <algorithm>

#include "framework/helpers/tree_paths.h"
#include "framework/position/prog_db.h"
#include "framework/system/file_system.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/image_list.h"
#include "platform/ui/system_metrics.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"
#include "platform/zvdom/zvdom.h"

namespace {

constexpr int kValueIcon = 173;

std::string TrList(const char* context, const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_common", context, text);
}

std::string FileNameOnly(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

struct ExportLine {
    CImportData::ImpVal value;
    std::string line;
};

// Values first, then each folder, depth first; deeper folders are left out.
void CollectExports(ZVHANDLE element, const std::string& prefix, int depth, std::vector<ExportLine>& out) {
    for (ZVHANDLE v = ZVDOM_FindFirstChild(element, "value"); v; v = ZVDOM_FindNextChild(v, "value")) {
        ExportLine e;
        e.value.desc = ZVDOM_GetString(v, "desc");
        e.value.varPath = prefix + "\\" + e.value.desc;
        e.value.varName = ZVDOM_GetString(v, "varName");
        e.value.unit = ZVDOM_GetString(v, "unit");
        e.value.value = ZVDOM_GetDouble(v, "val");
        e.line = Format("%s\\%s [%s] = %6.2lf", prefix.c_str(), e.value.desc.c_str(), e.value.unit.c_str(),
                        e.value.value);
        out.push_back(std::move(e));
    }
    if (depth >= kMaxExportFolderDepth) return;
    for (ZVHANDLE f = ZVDOM_FindFirstChild(element, "folder"); f; f = ZVDOM_FindNextChild(f, "folder"))
        CollectExports(f, prefix + "\\" + ZVDOM_GetString(f, "desc"), depth + 1, out);
}

// Backslashes inside descriptions would nest the tree further: levels beyond the folder
// limit stay together in the leaf's text, so the walks over the tree stay shallow.
std::string LimitExportLevels(const std::string& path) {
    std::string out;
    int separators = 0;
    for (char c : path) {
        if (c == '\\' && ++separators > kMaxExportFolderDepth) {
            out += " - ";
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace

bool IsBarePositionFile(const std::string& file) {
    return IsBarePositionName(file) && file.size() > 4 && EqualsNoCase(file.substr(file.size() - 4), ".zvx");
}

std::string BuildImportVarName(const std::string& file, const std::string& varName) {
    std::string name = FileNameOnly(file);
    for (const char* ext : {".zvx", ".ZVX"})
        for (std::size_t at = name.find(ext); at != std::string::npos; at = name.find(ext)) name.erase(at, 4);
    if (!name.empty() && name[0] >= '0' && name[0] <= '9') name = "P_" + name;
    name += "_" + varName;
    for (char& c : name) {
        const bool keep =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        if (!keep) c = '_';
    }
    return name;
}

void SetupPositionList(CListCtrl& list, const char* context) {
    list.InsertColumn(0, TrList(context, "Position"));
    list.InsertColumn(1, TrList(context, "Programm"));
    list.SetImageList(GetProgDB().GetImageList(), LVSIL_SMALL);
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    RECT r{};
    list.GetWindowRect(&r);
    const int w = (r.right - r.left) - 2 * GetSystemMetrics(SM_CXFRAME) - GetSystemMetrics(SM_CXVSCROLL);
    list.SetColumnWidth(0, static_cast<int>(w * 0.6 / 1.01));
    list.SetColumnWidth(1, static_cast<int>(w * 0.4 / 1.01));
}

void FillPositionList(CListCtrl& list, std::map<std::string, int>& index, const std::string& selected) {
    index.clear();
    list.DeleteAllItems();
    std::vector<std::string> files;
    for (const std::string& path : CFileSystem().ListFiles("*.zvx", kFilesFilter))
        files.push_back(FileNameOnly(path));
    std::stable_sort(files.begin(), files.end(),
                     [](const std::string& a, const std::string& b) { return FoldCase(a) < FoldCase(b); });
    CProgDB& db = GetProgDB();
    for (const std::string& file : files) {
        if (!IsBarePositionFile(file)) continue;
        const CProgDB::CProgInfo* prog = db.FindProgOfFile(file);
        if (!prog) continue;
        const std::string name = file.substr(0, file.size() - 4);
        LVITEM item;
        item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE;
        item.iItem = list.GetItemCount();
        item.pszText = name.c_str();
        item.iImage = db.GetIconIndex(prog->iconId);
        item.stateMask = LVIS_SELECTED;
        item.state = !selected.empty() && EqualsNoCase(name, selected) ? LVIS_SELECTED : 0;
        const int at = list.InsertItem(&item);
        std::string code = "ZV-" + prog->shortProgName;
        if (code == "ZV-VARI") code = "ZV-MIRBEL";
        if (!prog->shortModuleName.empty()) code += "/" + prog->shortModuleName;
        list.SetItemText(at, 1, code);
        index[name] = at;
    }
    list.Invalidate();
}

void ShowPositionExports(const std::string& file, const char* context, CTreeCtrl& tree,
                         std::vector<CImportData::ImpVal>& candidates,
                         std::map<std::string, HTREEITEM>& treeItems) {
    treeItems.clear();
    candidates.clear();
    tree.DeleteAllItems();
    const ZVHANDLE doc = IsBarePositionFile(file) ? ZVDOM_OpenDoc(file) : 0;
    if (!doc) return;
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    const ZVHANDLE exports = root ? ZVDOM_FindFirstChild(root, "exports") : 0;
    if (root && !exports) {
        tree.InsertItem(
            Format(TrList(context, "Die Datei '%s' exportiert keine Ergebnisse!").c_str(), file.c_str()));
    } else if (exports) {
        std::vector<ExportLine> lines;
        CollectExports(exports, file.substr(0, file.size() - 4), 0, lines);
        const int image = GetProgDB().GetIconIndex(kValueIcon);
        for (ExportLine& e : lines) {
            const std::size_t first = e.line.find('\\');
            HTREEITEM leaf = nullptr;
            if (!InsertTreeItemByPath(&leaf, LimitExportLevels(e.line.substr(first + 1)), &tree, TVI_LAST,
                                      FALSE) ||
                !leaf)
                continue;
            tree.SetItemData(leaf, static_cast<LPARAM>(candidates.size() + 1));
            tree.SetItemImage(leaf, image, image);
            treeItems[e.value.varPath] = leaf;
            candidates.push_back(e.value);
        }
    }
    ZVDOM_CloseDoc(doc);
}
