// Converters of position files written under an older module scheme: they rewrite a
// file's program and module codes in place, so that it names a current module and says it
// belongs to the modular scheme, before anything else reads it. The registry is keyed by
// the file's program code immediately followed by its module code.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

class CPosConverter {
public:
    class CBaseConverter {
    public:
        virtual ~CBaseConverter() = default;
        // Rewrites the file at the path; the base converter leaves it alone.
        virtual void Convert(const std::string& path);
        // The root's "version" of the file being converted, as its head gives it.
        std::string m_strVersion;
    };
    class CZarnConverter;
    class CDachConverter;
    class CDach88Converter;
    class CStabKolbSTConverter;
    class CStabSBConverter;
    class CKolbSBConverter;
    class CKolbHOConverter;
    class CKolbB1Converter;
    class CKolbH1Converter;
    class CKolbS1Converter;
    class CVariConverter;

    CPosConverter();
    virtual ~CPosConverter();
    CPosConverter(const CPosConverter&) = delete;
    CPosConverter& operator=(const CPosConverter&) = delete;

    // TRUE when a converter is registered for the codes and ran (not: the file changed).
    BOOL Convert(const std::string& path, const std::string& progCode, const std::string& moduleCode,
                 const std::string& version);

private:
    std::map<std::string, std::unique_ptr<CBaseConverter>> m_converters;
};

// Sets "bModularisieren" = 1 in the "info" child of the document's root, without saving.
void MarkModular(ZVHANDLE document);
// Sets "norm" of "info" to 9 unless it is 9 or 10, and saves.
void ForceNorm9(const std::string& path);

// The one converter registry of the library.
CPosConverter& GetPosConverter();
