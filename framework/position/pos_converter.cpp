/*
 * Rewrites module codes inside position files, each file being opened, changed and saved as a
 * ZVDOM document. CPosConverter::Convert joins the two codes to a key, finds the converter
 * registered for it in the constructor and hands it the path. The converters do their work in a
 * callback given to EditPosition, whose return value decides whether the file is saved. ForceNorm9
 * takes the same way without the registry. The converters live as long as the registry and are
 * used again for later files, so what is stored in them must be set anew for each run.
 */
#include "framework/position/pos_converter.h"

#include <unistd.h>

#include <functional>

#include "framework/system/file_system.h"
#include "platform/win/files.h"

namespace {

// Fallback for integer reads, chosen outside the values tested here. With 0 as the fallback, a
// missing "dachtyp" would look like roof type 0 and give module H4.
constexpr std::int64_t kMissing = -999999;

// Creates the "info" child when there is none, so it can change the document even if the caller
// then sets nothing. Callers that only want to look read by path or with ZVDOM_FindFirstChild
// instead.
ZVHANDLE InfoElement(ZVHANDLE document) {
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    const ZVHANDLE info = ZVDOM_FindFirstChild(root, "info");
    return info ? info : ZVDOM_AddChildElement(root, "info");
}

// Opens the position, lets the edit decide and change, saves when it did, closes.
void EditPosition(const std::string& path, const std::function<bool(ZVHANDLE document)>& edit) {
    const ZVHANDLE document = ZVDOM_OpenDoc(path);
    // A document that does not open ends the edit without a message, and CPosConverter::Convert
    // still returns TRUE for it.
    if (!document) return;
    // Returning false means "leave the file as it is", so an edit should make its checks before
    // its first change.
    if (edit(document)) ZVDOM_SaveDoc(document);
    ZVDOM_CloseDoc(document);
}

// Tests a file by opening it and closing it again at once; a negative descriptor means that it
// could not be opened.
bool OpensForReading(const std::string& path) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

void SetModule(ZVHANDLE document, const std::string& module) {
    ZVDOM_SetString(ZVDOM_GetRootElement(document), "modulename", module);
}

// Converters that need a root, then set a fixed module and, most of them, mark modular.
class CFixedModuleConverter : public CPosConverter::CBaseConverter {
public:
    // With markModular false the file's "bModularisieren" stays as it was found; of the converters
    // derived from this class, only the one for "S2" asks for that.
    CFixedModuleConverter(std::string module, bool markModular)
        : m_module(std::move(module)), m_markModular(markModular) {}
    void Convert(const std::string& path) override {
        // The callback captures this, which works because EditPosition runs it before it returns
        // and does not keep it.
        EditPosition(path, [this](ZVHANDLE document) {
            if (!ZVDOM_GetRootElement(document)) return false;
            if (m_markModular) MarkModular(document);
            SetModule(document, m_module);
            return true;
        });
    }

private:
    std::string m_module;
    bool m_markModular;
};

// The module of a roof position by its "dachtyp".
std::string RoofModule(std::int64_t roofType) {
    // The type number and the digit of the module do not run in parallel: type 0 gives H4, type 1
    // gives H2, and types 3 and 4 share H1.
    switch (roofType) {
        case 0:
            return "H4";
        case 1:
            return "H2";
        case 2:
            return "H3";
        case 3:
        case 4:
            return "H1";
        case 5:
            return "H5";
        case 6:
            return "H6";
        default:
            return {};
    }
}

// Turns any roof position into one of program DACH1988, with the module taken from the roof type.
// A file with "dachtyp" 2, for example, ends up with progname "DACH1988", norm 5 and modulename
// "H3". The two codes then form the key "DACH1988H3", which is not in the registry, so a converted
// file is not picked up a second time.
void ConvertToRoof1988(ZVHANDLE document) {
    const std::int64_t roofType =
        ZVDOM_GetIntByPath(ZVDOM_GetRootElement(document), "input\\steu", "dachtyp", kMissing);
    ZVDOM_SetString(ZVDOM_GetRootElement(document), "progname", "DACH1988");
    ZVDOM_SetInt(InfoElement(document), "norm", 5);
    SetModule(document, RoofModule(roofType));
}

}  // namespace

void CPosConverter::CBaseConverter::Convert(const std::string&) {}

// Replaces the two-letter module codes by H1 to H7, going by the modulename in the file and not by
// the registry key: "BL" becomes "H2". A code that is not in the table stays as it is, but the
// file is still marked modular and saved.
class CPosConverter::CZarnConverter : public CPosConverter::CBaseConverter {
public:
    void Convert(const std::string& path) override {
        static const std::map<std::string, std::string> kModules = {
            {"AH", "H1"}, {"BL", "H2"}, {"DK", "H3"}, {"LA", "H4"}, {"SB", "H5"}, {"VE", "H6"}, {"ZA", "H7"}};
        EditPosition(path, [](ZVHANDLE document) {
            const ZVHANDLE root = ZVDOM_GetRootElement(document);
            if (!root) return false;
            MarkModular(document);
            const auto it = kModules.find(ZVDOM_GetString(root, "modulename"));
            if (it != kModules.end()) SetModule(document, it->second);
            return true;
        });
    }
};

class CPosConverter::CDachConverter : public CPosConverter::CBaseConverter {
public:
    void Convert(const std::string& path) override {
        // Only where the 1988 roof module is installed can it take the position over.
        if (!OpensForReading(AppendToPath(GetInstallDir(), "prog/Fornel1988.dll"))) return;
        EditPosition(path, [](ZVHANDLE document) {
            const ZVHANDLE root = ZVDOM_GetRootElement(document);
            const std::int64_t norm = ZVDOM_GetIntByPath(root, "info", "norm", kMissing);
            // Positions with one of these norms keep their program and module. A position without
            // a norm reads as kMissing, passes the test and is converted.
            if (norm == 3 || norm == 4 || norm == 5 || norm == 32) return false;
            ConvertToRoof1988(document);
            return true;
        });
    }
};

// Converts without the two conditions of CDachConverter: neither the installed library nor the
// norm of the position is looked at.
class CPosConverter::CDach88Converter : public CPosConverter::CBaseConverter {
public:
    void Convert(const std::string& path) override {
        EditPosition(path, [](ZVHANDLE document) {
            ConvertToRoof1988(document);
            return true;
        });
    }
};

class CPosConverter::CStabKolbSTConverter : public CFixedModuleConverter {
public:
    CStabKolbSTConverter() : CFixedModuleConverter("S2", false) {}
};
class CPosConverter::CStabSBConverter : public CFixedModuleConverter {
public:
    CStabSBConverter() : CFixedModuleConverter("B2", true) {}
};
class CPosConverter::CKolbSBConverter : public CFixedModuleConverter {
public:
    CKolbSBConverter() : CFixedModuleConverter("B2", true) {}
};
class CPosConverter::CKolbHOConverter : public CFixedModuleConverter {
public:
    CKolbHOConverter() : CFixedModuleConverter("H2", true) {}
};
class CPosConverter::CVariConverter : public CFixedModuleConverter {
public:
    CVariConverter() : CFixedModuleConverter("HAND", true) {}
};

namespace {

// The column converters of the first modular release: only files that say outright that
// they are not modular yet.
class CKolbModularConverter : public CPosConverter::CBaseConverter {
public:
    explicit CKolbModularConverter(std::string module) : m_module(std::move(module)) {}
    void Convert(const std::string& path) override {
        EditPosition(path, [this](ZVHANDLE document) {
            const ZVHANDLE info = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "info");
            // Both a missing attribute and a value other than 0 stop the conversion; only an
            // explicit 0 lets it go on. MarkModular then sets 1, so a second run leaves the file
            // alone.
            if (!ZVDOM_DoesAttributeExist(info, "bModularisieren") ||
                ZVDOM_GetInt(info, "bModularisieren") != 0) {
                return false;
            }
            MarkModular(document);
            SetModule(document, m_module);
            return true;
        });
    }

private:
    std::string m_module;
};

}  // namespace

class CPosConverter::CKolbB1Converter : public CKolbModularConverter {
public:
    CKolbB1Converter() : CKolbModularConverter("B1") {}
};
class CPosConverter::CKolbH1Converter : public CKolbModularConverter {
public:
    CKolbH1Converter() : CKolbModularConverter("H1") {}
};
class CPosConverter::CKolbS1Converter : public CKolbModularConverter {
public:
    CKolbS1Converter() : CKolbModularConverter("S1") {}
};

// Each key gets a converter object of its own, even where several keys share a class. Since the
// key is the plain joining of both codes, a file whose program code is "STABST" and whose module
// code is empty finds the entry "STABST".
CPosConverter::CPosConverter() {
    for (const char* key : {"ZARNAH", "ZARNBL", "ZARNDK", "ZARNLA", "ZARNSB", "ZARNVE", "ZARNZA"}) {
        m_converters[key] = std::make_unique<CZarnConverter>();
    }
    for (const char* key : {"VOZU", "DACHH1", "DACHH2", "DACHH3", "DACHH4", "DACHH5", "DACHH6"}) {
        m_converters[key] = std::make_unique<CDachConverter>();
    }
    for (const char* key :
         {"DACH88", "DACH88H1", "DACH88H2", "DACH88H3", "DACH88H4", "DACH88H5", "DACH88H6"}) {
        m_converters[key] = std::make_unique<CDach88Converter>();
    }
    m_converters["STABST"] = std::make_unique<CStabKolbSTConverter>();
    m_converters["KOLBST"] = std::make_unique<CStabKolbSTConverter>();
    m_converters["STABSB"] = std::make_unique<CStabSBConverter>();
    m_converters["KOLBSB"] = std::make_unique<CKolbSBConverter>();
    m_converters["KOLBHO"] = std::make_unique<CKolbHOConverter>();
    m_converters["KOLBB1"] = std::make_unique<CKolbB1Converter>();
    m_converters["KOLBH1"] = std::make_unique<CKolbH1Converter>();
    m_converters["KOLBS1"] = std::make_unique<CKolbS1Converter>();
    m_converters["VARI"] = std::make_unique<CVariConverter>();
}

CPosConverter::~CPosConverter() = default;

BOOL CPosConverter::Convert(const std::string& path, const std::string& progCode,
                            const std::string& moduleCode, const std::string& version) {
    const auto it = m_converters.find(progCode + moduleCode);
    if (it == m_converters.end()) return FALSE;
    // Has to be set before the call below, because the converter's Convert receives nothing but
    // the path.
    it->second->m_strVersion = version;
    it->second->Convert(path);
    return TRUE;
}

void MarkModular(ZVHANDLE document) {
    // Without a root there is no element to which InfoElement could add the "info" child.
    if (!ZVDOM_GetRootElement(document)) return;
    ZVDOM_SetInt(InfoElement(document), "bModularisieren", 1);
}

void ForceNorm9(const std::string& path) {
    EditPosition(path, [](ZVHANDLE document) {
        const std::int64_t norm =
            ZVDOM_GetIntByPath(ZVDOM_GetRootElement(document), "info", "norm", kMissing);
        // Norms 9 and 10 are kept and the file is not written again. A position without a norm
        // reads as kMissing and therefore gets 9 as well.
        if (norm == 9 || norm == 10 || !ZVDOM_GetRootElement(document)) return false;
        ZVDOM_SetInt(InfoElement(document), "norm", 9);
        return true;
    });
}

CPosConverter& GetPosConverter() {
    // Built on the first call and then shared by all callers; the language guarantees a single
    // construction even when threads arrive together.
    static CPosConverter converter;
    return converter;
}
