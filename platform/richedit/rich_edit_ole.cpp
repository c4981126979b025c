/*
 * Storages are reference-counted objects on the heap that note the names of the elements made in
 * them, and one shared set of faults can make their creation fail. When content is about to enter
 * a document, AdmitObjects walks its runs, asks the container's callback about each object, and
 * empties the runs that are refused. Storages of admitted objects belong to the control's state
 * until ReleaseOle. Callback calls run container code that may replace the callback or destroy the
 * window, so references are held and the state is looked up again around them.
 */
#include "platform/richedit/rich_edit_ole.h"

#include <variant>

#include "platform/richedit/rich_edit_state.h"
#include "platform/win/utf8.h"

namespace {

RichEditFaults& Faults() {
    static RichEditFaults faults;
    return faults;
}

// A storage that keeps the names of the storages made in it.
class MemoryStorage final : public IStorage {
public:
    HRESULT QueryInterface(REFIID riid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (riid != IID_IUnknown && riid != IID_IStorage) return E_NOINTERFACE;
        *object = static_cast<IStorage*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override {
        const ULONG left = --m_refs;
        if (left == 0) delete this;
        return left;
    }
    HRESULT CreateStorage(LPCOLESTR name, DWORD mode, DWORD, DWORD, IStorage** storage) override {
        if (!storage) return E_POINTER;
        *storage = nullptr;
        if (FAILED(Faults().createStorage)) return Faults().createStorage;
        std::string utf8;
        for (const OLECHAR* c = name; c && *c; ++c) AppendUtf8(utf8, static_cast<char32_t>(*c));
        for (const std::string& known : m_names)
            if (known == utf8 && !(mode & STGM_CREATE)) return STG_E_FILEALREADYEXISTS;
        m_names.push_back(utf8);
        *storage = new MemoryStorage;
        return S_OK;
    }
    HRESULT Commit(DWORD) override { return S_OK; }

    const std::vector<std::string>& Names() const { return m_names; }

private:
    ~MemoryStorage() = default;
    // Starts at 1: that reference belongs to whoever receives the new storage, so creating one
    // needs no AddRef.
    ULONG m_refs = 1;
    std::vector<std::string> m_names;
};

// Counts characters, not bytes, because story positions are per character: "aé" is three bytes of
// UTF-8 but gives 2.
LONG TextLength(std::string_view text) {
    LONG n = 0;
    for (std::size_t i = 0; i < text.size(); i = NextUtf8Char(text, i)) ++n;
    return n;
}

template <class Visit>
void ForEachContentParagraph(RichDocument& doc, Visit&& visit) {
    for (RichBlock& block : doc.body) {
        if (auto* p = std::get_if<RichParagraph>(&block)) {
            visit(*p);
            continue;
        }
        for (RichRow& row : std::get<RichTable>(block).rows)
            for (RichCell& cell : row.cells)
                for (RichParagraph& p : cell.paragraphs) visit(p);
    }
}

}  // namespace

HRESULT StgCreateDocfile(LPCOLESTR, DWORD, DWORD, IStorage** storage) {
    if (!storage) return E_POINTER;
    *storage = nullptr;
    if (FAILED(Faults().createDocfile)) return Faults().createDocfile;
    *storage = new MemoryStorage;
    return S_OK;
}

std::vector<std::string> GetStorageElementNames(IStorage* storage) {
    const auto* memory = dynamic_cast<const MemoryStorage*>(storage);
    return memory ? memory->Names() : std::vector<std::string>{};
}

void SetRichEditFaults(const RichEditFaults& faults) {
    Faults() = faults;
}

const RichEditFaults& GetRichEditFaults() {
    return Faults();
}

// Without a callback the content is left as it is. Otherwise cp follows the position each object
// would get: with at = 10 and a first run "abc", a picture after it is asked about at 13, and the
// next run starts at 14 if it is admitted, at 13 if not.
void AdmitObjects(RichEditState& s, RichDocument& content, LONG at) {
    if (!s.callback) return;
    const HWND h = s.window;
    IRichEditOleCallback* callback = s.callback;
    callback->AddRef();  // the callback may be replaced while it is asked
    LONG cp = at;
    bool gone = false;
    ForEachContentParagraph(content, [&](RichParagraph& p) {
        for (RichRun& run : p.runs) {
            if (run.picture < 0 && run.object < 0) {
                cp += TextLength(run.text);
                continue;
            }
            IStorage* storage = nullptr;
            bool admitted = false;
            if (!gone) {
                // The callback is the container's code: whatever it throws is a refusal.
                try {
                    admitted = SUCCEEDED(callback->GetNewStorage(&storage)) && storage;
                    if (admitted) {
                        const CLSID none{};
                        // Only S_OK admits; S_FALSE is a success code too, but counts as a refusal
                        // here.
                        admitted = callback->QueryInsertObject(&none, storage, cp) == S_OK;
                    }
                } catch (...) {
                    admitted = false;
                }
                // If the window went away during the call, s is dangling. Only its address is
                // compared, and later objects are refused without asking.
                gone = FindRichEditState(h) != &s;
            }
            if (admitted && !gone) {
                // The reference from GetNewStorage passes to the state, which releases it in
                // ReleaseOle.
                s.storages.push_back(storage);
                ++cp;
                continue;
            }
            if (storage) storage->Release();
            // The run is emptied rather than erased, so the loop over p.runs stays valid.
            run.picture = run.object = -1;
            run.text.clear();
        }
        ++cp;
    });
    callback->Release();
}

LRESULT SetOleCallback(RichEditState& s, IRichEditOleCallback* callback) {
    if (callback == s.callback) return TRUE;
    // The new callback is referenced and stored before the old one is released, since that Release
    // may run container code that comes back to this control.
    if (callback) callback->AddRef();
    IRichEditOleCallback* previous = s.callback;
    s.callback = callback;
    if (previous) previous->Release();
    return TRUE;
}

LRESULT GetOleInterface(RichEditState& s, IRichEditOle** out) {
    if (!out) return FALSE;
    *out = nullptr;
    if (Faults().noOleInterface) return FALSE;
    if (!s.ole) s.ole = CreateRichEditOleObject(s.window);
    *out = RichEditOleInterface(s.ole);
    (*out)->AddRef();
    return TRUE;
}

void ReleaseOle(RichEditState& s) {
    for (IStorage* storage : s.storages) storage->Release();
    s.storages.clear();
    // Each pointer is cleared in the state before it is let go, so a call that comes back
    // meanwhile finds null and cannot release it twice.
    if (IRichEditOleCallback* callback = s.callback) {
        s.callback = nullptr;
        callback->Release();
    }
    if (RichEditOleObject* ole = s.ole) {
        s.ole = nullptr;
        DetachRichEditOleObject(ole);
    }
}
