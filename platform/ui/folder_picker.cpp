#include "platform/ui/folder_picker.h"

#include <cstring>
#include <filesystem>

#include "platform/ui/answer_service.h"
#include "platform/ui/window_internal.h"
#include "platform/win/files.h"

namespace {

struct PickerState : ControlState {
    FolderPickerView view;
};

LRESULT PickerClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    PickerState* s = StateOf<PickerState>(h);
    switch (message) {
        case BFFM_SETSTATUSTEXTA: s->view.status = TextIn(lParam); return 0;
        case BFFM_ENABLEOK: s->view.okEnabled = lParam != 0; return 0;
        case BFFM_SETSELECTIONA:
            if (wParam) s->view.selection = TextIn(lParam);
            else if (auto* list = reinterpret_cast<LPCITEMIDLIST>(lParam)) s->view.selection = list->path;
            return 0;
        default: return DefWindowProc(h, message, wParam, lParam);
    }
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(ResolveExistingPath(path), ec);
}

std::string Narrow(const wchar_t* wide) {
    std::string out;
    for (; wide && *wide; ++wide) {
        const auto c = static_cast<unsigned long>(*wide);
        if (c < 0x80) out += static_cast<char>(c);
        else if (c < 0x800) out += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        else out += {static_cast<char>(0xE0 | ((c >> 12) & 0x0F)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    }
    return out;
}

}  // namespace

void IMalloc::Free(void* block) { delete static_cast<ITEMIDLIST*>(block); }

HRESULT IShellFolder::ParseDisplayName(HWND, void*, const wchar_t* path, ULONG* eaten, LPITEMIDLIST* out, ULONG*) {
    if (!out) return E_FAIL;
    *out = nullptr;
    const std::string folder = Narrow(path);
    if (!IsFolder(folder)) return E_FAIL;
    if (eaten) *eaten = static_cast<ULONG>(folder.size());
    *out = new ITEMIDLIST{folder};
    return S_OK;
}

LPITEMIDLIST SHBrowseForFolderA(BROWSEINFO* info) {
    if (!info) return nullptr;
    const FolderPickerRequest request{info->hwndOwner, info->lpszTitle ? info->lpszTitle : "",
                                      info->pidlRoot ? info->pidlRoot->path : ""};
    // The picker's window exists while the callback may talk to it.
    HWND picker = CreateWindowEx(0, "#32770", request.title, WS_POPUP, RECT{}, info->hwndOwner, 0);
    FindWindowRecord(picker)->proc = PickerClassProc;
    if (info->lpfn) info->lpfn(picker, BFFM_INITIALIZED, 0, info->lParam);
    std::optional<std::string> chosen = AnswerFolderPicker(request);
    LPITEMIDLIST result = nullptr;
    if (chosen) {
        ITEMIDLIST selected{*chosen};
        if (info->lpfn) info->lpfn(picker, BFFM_SELCHANGED, reinterpret_cast<LPARAM>(&selected), info->lParam);
        if (StateOf<PickerState>(picker)->view.okEnabled) result = new ITEMIDLIST{*chosen};
    }
    if (result && info->pszDisplayName) {
        const std::string name = std::filesystem::path(result->path).filename().string();
        std::strncpy(info->pszDisplayName, name.c_str(), MAX_PATH - 1);
        info->pszDisplayName[MAX_PATH - 1] = '\0';
    }
    DestroyWindow(picker);
    return result;
}

BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, char* path) {
    if (!list || !path || list->path.empty() || list->path.size() >= MAX_PATH) return FALSE;
    std::strcpy(path, list->path.c_str());
    return TRUE;
}

HRESULT SHGetMalloc(IMalloc** allocator) {
    static IMalloc shared;
    if (!allocator) return E_FAIL;
    *allocator = &shared;
    return S_OK;
}

HRESULT SHGetDesktopFolder(IShellFolder** folder) {
    static IShellFolder desktop;
    if (!folder) return E_FAIL;
    *folder = &desktop;
    return S_OK;
}

void ILFree(LPITEMIDLIST list) { delete list; }

FolderPickerView GetFolderPickerView(HWND picker) {
    PickerState* s = FindWindowRecord(picker) ? StateOf<PickerState>(picker) : nullptr;
    return s ? s->view : FolderPickerView{};
}
