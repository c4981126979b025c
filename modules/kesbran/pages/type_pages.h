// The input pages of a connection type as its own page files list them (`Pages<token>()`, beside
// its settings page): the pages in the order the dialog makes them, which of them each tab shows
// for which variant of the type's settings, and the type's tab row where it has one of its own.
// The main dialog builds its page and tab tables from these lists in the order of the type list.
#pragma once

#include <memory>
#include <span>

#include "connection/pemo/connection_types.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "platform/ui/resources.h"

struct STypePageSlot {
    int templateId;
    std::unique_ptr<CModulePage> (*make)();
    DialogTemplate (*dialog)();
};

template <class Page>
std::unique_ptr<CModulePage> MakeTypePage() {
    return std::make_unique<Page>();
}

// A page class's entry: its template and how it is made.
template <class Page>
constexpr STypePageSlot TypePage() {
    return {Page::kTemplate, &MakeTypePage<Page>, &Page::Template};
}

// On tab `tab` the type shows page `page` of its list (of the list of the type `of`, for a page
// it shares with another type) when its settings choose `variant`.
struct STypeTabPage {
    int tab;
    int variant;
    int page;
    const char* of = nullptr;
};

struct STypePages {
    std::span<const STypePageSlot> pages;
    std::span<const STypeTabPage> tabs;
    // Its tab row from tab 2 on (the row's type is left null); null: the common row.
    const STabRow* row = nullptr;
};

// The common tab row of the connection types: geometry, loads, results.
inline constexpr STabRow kCommonConnectionTabRow = {nullptr, {"Geometrie", "Lasten", "Ergebnisse"}, 4, 2, 2};

// per type: PagesH1, PagesH2, PagesH3, PagesH4, PagesH5, PagesH6, PagesH7, PagesH8, PagesH9, PagesH10
#define ZEV_TYPE_PAGES(token, number, name, loads, verdict) STypePages Pages##token();
ZEV_CONNECTION_TYPES(ZEV_TYPE_PAGES)
#undef ZEV_TYPE_PAGES

// The tabs of a type with one page per tab: settings, geometry, loads, results.
inline constexpr STypeTabPage kOnePagePerTab[] = {
    {1, kAnyVariant, 0},
    {2, kAnyVariant, 1},
    {3, kAnyVariant, 2},
    {4, kAnyVariant, 3},
};
