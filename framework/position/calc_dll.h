// The binding of one routine of a module, named by a library and a routine name from the
// module registry, and its call with a position document: the calculation routine, or the
// output routine. A library is loaded for the binding and released with it. A routine of
// the host program is named by the id under which the host registered it.
#pragma once

#include <string>

#include "platform/win/loader.h"
#include "platform/zvdom/zvdom.h"

class CCalcDLL {
public:
    // Binds the routine and reports a missing library or routine at once.
    CCalcDLL(const std::string& dllName, const std::string& procName);
    virtual ~CCalcDLL();
    CCalcDLL(const CCalcDLL&) = delete;
    CCalcDLL& operator=(const CCalcDLL&) = delete;

    // Calls the bound routine; a failure is reported to the user, never thrown.
    void Call(ZVHANDLE document, int flag);

private:
    HMODULE m_hLib = nullptr;
    HostCalcRoutine m_pProc = nullptr;
};
