#include "connection/calc/anschluss_converter.h"

CAnschlussConverter::CAnschlussConverter() = default;
CAnschlussConverter::~CAnschlussConverter() = default;

BYTE CAnschlussConverter::Convert(ZVHANDLE /*input*/, ZVHANDLE /*loads*/, ZVHANDLE /*result*/) {
    return FALSE;
}
bool CAnschlussConverter::OpenTemplate(const char* /*type*/, STarget& /*target*/, bool /*method*/) {
    return false;
}
bool CAnschlussConverter::SaveTarget(STarget& /*target*/, const std::string& /*path*/) {
    return false;
}
std::string CAnschlussConverter::SourceStem() const {
    return {};
}
std::string CAnschlussConverter::MoistureText() const {
    return {};
}
BOOL CAnschlussConverter::ConvertRoof() {
    return FALSE;
}
