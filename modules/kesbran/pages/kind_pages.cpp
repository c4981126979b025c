#include "modules/kesbran/pages/kind_pages.h"

#include "modules/kesbran/pages/z_einstg_h7.h"

std::vector<DialogTemplate> KindPageTemplates() {
    return {CZEinstg::Template()};
}
