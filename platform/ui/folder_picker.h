// The shell's folder picker. An item-id list is an object holding an absolute path;
// parsing a path into one fails for a folder that does not exist. SHBrowseForFolderA
// asks the answer service: a chosen folder is announced to the callback (initialised,
// then selection changed), which may send BFFM_* messages to the picker's window, and is
// confirmed unless the callback disabled OK; the default is cancel.
#pragma once

#include <string>

#include "platform/ui/ui_types.h"
#include "platform/win/export.h"

struct ITEMIDLIST {
    std::string path;
};
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;

using BFFCALLBACK = int (*)(HWND window, UINT message, LPARAM lParam, LPARAM data);

inline constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001;
inline constexpr UINT BIF_STATUSTEXT = 0x0004;
inline constexpr UINT BIF_RETURNFSANCESTORS = 0x0008;
inline constexpr UINT BFFM_INITIALIZED = 1;
inline constexpr UINT BFFM_SELCHANGED = 2;
inline constexpr UINT BFFM_SETSTATUSTEXTA = 0x0400 + 100;  // lParam: const char*
inline constexpr UINT BFFM_ENABLEOK = 0x0400 + 101;        // lParam: enable
inline constexpr UINT BFFM_SETSELECTIONA = 0x0400 + 102;   // wParam TRUE: lParam path, else item-id list
inline constexpr int MAX_PATH = 260;

struct BROWSEINFO {
    HWND hwndOwner = nullptr;
    LPCITEMIDLIST pidlRoot = nullptr;
    char* pszDisplayName = nullptr;  // MAX_PATH bytes
    const char* lpszTitle = nullptr;
    UINT ulFlags = 0;
    BFFCALLBACK lpfn = nullptr;
    LPARAM lParam = 0;
    int iImage = 0;
};

// The shell allocator's one use here: freeing item-id lists.
class ZEV_API IMalloc {
public:
    virtual ~IMalloc() = default;
    virtual void Free(void* block);
    virtual ULONG Release() { return 0; }
};

class ZEV_API IShellFolder {
public:
    virtual ~IShellFolder() = default;
    // S_OK and a new list for an existing folder, E_FAIL otherwise.
    virtual HRESULT ParseDisplayName(HWND owner, void* bindContext, const wchar_t* path, ULONG* eaten,
                                     LPITEMIDLIST* out, ULONG* attributes);
    virtual ULONG Release() { return 0; }
};

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);

ZEV_API LPITEMIDLIST SHBrowseForFolderA(BROWSEINFO* info);
ZEV_API BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, char* path);
ZEV_API HRESULT SHGetMalloc(IMalloc** allocator);
ZEV_API HRESULT SHGetDesktopFolder(IShellFolder** folder);
ZEV_API void ILFree(LPITEMIDLIST list);
// What the picker's window shows while it is open: status text, OK state, selection.
struct FolderPickerView {
    std::string status;
    bool okEnabled = true;
    std::string selection;
};
ZEV_API FolderPickerView GetFolderPickerView(HWND picker);
