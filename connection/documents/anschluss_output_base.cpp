// The connection base's record as the writers read it.
#include "connection/documents/anschluss_output.h"

CBauteil& CAnschlussOutput::Member(int k) {
    return Bauteile[static_cast<std::size_t>(k)];
}

CVerbind& CAnschlussOutput::Group(int g) {
    return Gruppen[static_cast<std::size_t>(g)];
}

bool CAnschlussOutput::IsNative() const {
    return m_bNative != 0;
}

bool CAnschlussOutput::IsVerification() const {
    return m_bNachweis != 0;
}

void CAnschlussOutput::SetVerification(bool verification) {
    m_bNachweis = verification ? 1 : 0;
}

int CAnschlussOutput::GroupTask(int g) const {
    return g >= 0 && g < 2 ? BemAuf[static_cast<std::size_t>(g)] : 0;
}

void CAnschlussOutput::SetGroupTask(int g, int task) {
    if (g >= 0 && g < 2) BemAuf[static_cast<std::size_t>(g)] = task;
}

ZVHANDLE CAnschlussOutput::InputElement() const {
    return m_hInput;
}

ZVHANDLE CAnschlussOutput::LoadsElement() const {
    return m_hLoads;
}

ZVHANDLE CAnschlussOutput::ResultElement() const {
    return m_hResult;
}

const std::string& CAnschlussOutput::ProgramName() const {
    return progname;
}

const std::string& CAnschlussOutput::ModuleName() const {
    return modulename;
}

void CAnschlussOutput::SetElements(ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result) {
    m_hInput = input;
    m_hLoads = loads;
    m_hResult = result;
    progname = ZVDOM_GetString(input, "progname");
    modulename = ZVDOM_GetString(input, "modulename");
}

void CAnschlussOutput::SetNative(bool native) {
    m_bNative = native ? 1 : 0;
}
