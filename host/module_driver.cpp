#include "host/module_driver.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "platform/win/format.h"
#include "platform/win/loader.h"

namespace {

// Loaded module libraries stay loaded for the life of the program, as the host keeps them.
HMODULE LoadModule(const std::string& name) {
    static std::map<std::string, HMODULE> loaded;
    const auto found = loaded.find(name);
    if (found != loaded.end()) return found->second;
    HMODULE library = LoadLibraryA(name);
    if (library) loaded.emplace(name, library);
    return library;
}

}  // namespace

std::optional<SModuleRoutines> FindModuleRoutines(const std::string& installDir, const std::string& program,
                                                  const std::string& module) {
    // Program and type come from a position file: only plain names form a descriptor path.
    const auto plain = [](const std::string& s) {
        return !s.empty() && s.size() <= 16 && std::all_of(s.begin(), s.end(), [](unsigned char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        });
    };
    if (!plain(program) || !plain(module)) return std::nullopt;
    const ZVHANDLE descriptor = ZVDOM_OpenDoc(installDir + "/pi/" + program + "_" + module + ".pi");
    if (!descriptor) return std::nullopt;
    const ZVHANDLE iface = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(descriptor), "interface");
    SModuleRoutines routines{ZVDOM_GetString(iface, "calcDLLName"), ZVDOM_GetString(iface, "calcProcName")};
    ZVDOM_CloseDoc(descriptor);
    if (routines.calcDLLName.empty() || routines.calcProcName.empty()) return std::nullopt;
    return routines;
}

SCalcReport ReadCalcReport(ZVHANDLE document) {
    SCalcReport report;
    const ZVHANDLE result = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "result");
    report.calculated = ZVDOM_DoesAttributeExist(result, "maxLF") != 0;
    report.loadCases =
        static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(result, "maxLF"), 0, INT32_MAX));
    const ZVHANDLE governing = ZVDOM_FindFirstChild(result, "LF_0");
    for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(governing); a; a = ZVDOM_GetNextAttrHandle(a)) {
        const std::string key = ZVDOM_GetAttrNameByHandle(a);
        if (key.rfind("rel", 0) != 0) continue;
        const double value = ZVDOM_GetDouble(governing, key);
        report.utilisations.push_back({key, value});
        report.governing = std::max(report.governing, value);
    }
    for (ZVHANDLE e = ZVDOM_FindFirstChild(result, "error"); e; e = ZVDOM_FindNextChild(e, "error"))
        report.messages.push_back(ZVDOM_GetString(e, "Message"));
    return report;
}

void PrintCalcReport(std::ostream& out, const SCalcReport& report) {
    out << "load cases: " << report.loadCases << '\n';
    out << "utilisations (governing values):\n";
    for (const SUtilisation& u : report.utilisations)
        out << "  " << u.key << " = " << Format("%.3f", u.value) << '\n';
    out << "governing utilisation: " << Format("%.3f", report.governing)
        << (report.governing <= 1.0 ? " (verified)" : " (exceeded)") << '\n';
    for (const std::string& m : report.messages) out << "message: " << m << '\n';
}

SCalcRun CalculatePositionFile(const std::string& installDir, const std::string& path) {
    SCalcRun run;
    const ZVHANDLE doc = ZVDOM_OpenDoc(path);
    if (!doc) {
        run.reason = "cannot open " + path + " as a position document";
        return run;
    }
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    run.program = ZVDOM_GetString(root, "progname");
    run.module = ZVDOM_GetString(root, "modulename");
    const std::optional<SModuleRoutines> routines = FindModuleRoutines(installDir, run.program, run.module);
    HMODULE library = routines ? LoadModule(routines->calcDLLName) : nullptr;
    const auto routine =
        library ? reinterpret_cast<HostCalcRoutine>(GetProcAddress(library, routines->calcProcName))
                : nullptr;
    if (!routine) {
        run.outcome = ECalcOutcome::NotCalculated;
        run.reason = !routines  ? "no module descriptor for " + run.program + " " + run.module
                     : !library ? "module library " + routines->calcDLLName + " is not built"
                                : routines->calcProcName + " not found in " + routines->calcDLLName;
        ZVDOM_CloseDoc(doc);
        return run;
    }
    if (routine(doc, 0) == 1) {
        run.report = ReadCalcReport(doc);
        if (ZVDOM_SaveDoc(doc)) {
            run.outcome = ECalcOutcome::Calculated;
        } else {
            run.reason = "cannot save " + path;
        }
    } else {
        run.outcome = ECalcOutcome::Refused;
        run.reason = "the module refused the position; the file is unchanged";
    }
    ZVDOM_CloseDoc(doc);
    return run;
}
