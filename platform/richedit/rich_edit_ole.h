// The object side of the RichEdit control: its object interface (IRichEditOle, which also
// answers for the text object model's ITextDocument, text_object_model.h), the callback a
// container registers (IRichEditOleCallback) and compound storage in memory (IStorage,
// StgCreateDocfile). The control asks the callback for a new storage and for permission
// whenever an embedded object (a picture or object group of RTF) enters its document; an
// object it gets no storage for stays out. Storages hold only their names: nothing is
// written anywhere. Tests can make storage creation and the object interface fail.
#pragma once

#include <string>
#include <vector>

#include "platform/richedit/rich_edit_types.h"
#include "platform/win/com_types.h"
#include "platform/win/export.h"

// Storage modes.
inline constexpr DWORD STGM_READWRITE = 0x00000002;
inline constexpr DWORD STGM_SHARE_EXCLUSIVE = 0x00000010;
inline constexpr DWORD STGM_CREATE = 0x00001000;
inline constexpr DWORD STGM_TRANSACTED = 0x00010000;
inline constexpr DWORD STGM_DELETEONRELEASE = 0x04000000;

inline constexpr HRESULT STG_E_ACCESSDENIED = static_cast<HRESULT>(0x80030005u);
inline constexpr HRESULT STG_E_INSUFFICIENTMEMORY = static_cast<HRESULT>(0x80030008u);
inline constexpr HRESULT STG_E_FILEALREADYEXISTS = static_cast<HRESULT>(0x80030050u);

inline constexpr IID IID_IStorage = {0x0000000B, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IRichEditOle = {0x00020D00, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IRichEditOleCallback = {0x00020D03, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// Things the callback's operations pass on without this stand-in using them.
struct IOleInPlaceFrame;
struct IOleInPlaceUIWindow;
struct OLEINPLACEFRAMEINFO;
struct IOleObject;
struct IDataObject;
using CLIPFORMAT = WORD;
using HGLOBAL = void*;

class IStorage : public IUnknown {
public:
    virtual HRESULT CreateStorage(LPCOLESTR name, DWORD mode, DWORD reserved1, DWORD reserved2,
                                  IStorage** storage) = 0;
    virtual HRESULT Commit(DWORD flags) = 0;

protected:
    ~IStorage() = default;
};

// A new temporary root storage (name: none) in memory.
ZEV_API HRESULT StgCreateDocfile(LPCOLESTR name, DWORD mode, DWORD reserved, IStorage** storage);
// The names of the storages made inside a storage of this library, in order (UTF-8).
ZEV_API std::vector<std::string> GetStorageElementNames(IStorage* storage);

// Implemented by the container; the operations in this order.
class IRichEditOleCallback : public IUnknown {
public:
    virtual HRESULT GetNewStorage(IStorage** storage) = 0;
    virtual HRESULT GetInPlaceContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                      OLEINPLACEFRAMEINFO* frameInfo) = 0;
    virtual HRESULT ShowContainerUI(BOOL show) = 0;
    virtual HRESULT QueryInsertObject(const CLSID* clsid, IStorage* storage, LONG cp) = 0;
    virtual HRESULT DeleteObject(IOleObject* object) = 0;
    virtual HRESULT QueryAcceptData(IDataObject* data, CLIPFORMAT* format, DWORD reco, BOOL really,
                                    HGLOBAL metaPicture) = 0;
    virtual HRESULT ContextSensitiveHelp(BOOL enterMode) = 0;
    virtual HRESULT GetClipboardData(CHARRANGE* range, DWORD reco, IDataObject** data) = 0;
    virtual HRESULT GetDragDropEffect(BOOL drag, DWORD keyState, DWORD* effect) = 0;
    virtual HRESULT GetContextMenu(WORD selectionType, IOleObject* object, CHARRANGE* range, HMENU* menu) = 0;

protected:
    ~IRichEditOleCallback() = default;
};

// The control's object interface; QueryInterface gives ITextDocument.
class IRichEditOle : public IUnknown {
public:
    // The embedded objects (pictures and objects) of the document.
    virtual LONG GetObjectCount() = 0;

protected:
    ~IRichEditOle() = default;
};

// Failures a test can make happen; everything succeeds by default.
struct RichEditFaults {
    HRESULT createDocfile = S_OK;  // what StgCreateDocfile answers
    HRESULT createStorage = S_OK;  // what IStorage::CreateStorage answers
    bool noOleInterface = false;   // EM_GETOLEINTERFACE gives nothing
};
ZEV_API void SetRichEditFaults(const RichEditFaults& faults);
ZEV_API const RichEditFaults& GetRichEditFaults();
