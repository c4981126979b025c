#include "modules/kesbran/pages/type_page.h"

#include <utility>

CTypePage::CTypePage(UINT templateId, std::string type, std::string context)
    : CModulePage(templateId, std::move(type), std::move(context)) {}

const CRuntimeClass* CTypePage::GetThisClass() {
    static const CRuntimeClass c{"CTypePage", CModulePage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CTypePage::GetRuntimeClass() const {
    return GetThisClass();
}
