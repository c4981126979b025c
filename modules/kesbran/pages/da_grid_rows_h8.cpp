#include "modules/kesbran/pages/da_grid_rows_h8.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "connection/design/verbind.h"
#include "modules/kesbran/pages/roof_detail_page_h8.h"
#include "modules/kesbran/roof/dach.h"

namespace {

struct SRoofColumns {
    int code;
    SLoadColumns columns;
};

const SLoadColumns* RoofColumns(int code) {
    static const SRoofColumns table[] = {
        {81, {{"Lastfall", "Nd", "Vd", ""}, {{1, "Linker Sparren"}, {3, ""}}, {}, {1, 1, 1, 2}, {}}},
        {82,
         {{"Lastfall", "Nsd", "Vsd", "Msd", "Nkd", "Vkd", ""},
          {{1, "Sparren"}, {4, "Kehlbalken"}, {6, ""}},
          {3},
          {1, 1, 1, 1, 1, 1, 2},
          {}}},
        {83, {{"Lastfall", "Nd", "Vd", "Md", ""}, {{1, "Sparren"}, {4, ""}}, {3}, {1, 1, 1, 1, 2}, {}}},
        {84,
         {{"Lastfall", "Nd", "Vd", "Md", "Avd", "Ahd", ""},
          {{1, "Sparren"}, {6, ""}},
          {3},
          {1, 1, 1, 1, 1, 1, 2},
          {}}},
        {85,
         {{"LF", "Nd", "Vd", "Avd", "Ahd", "Nd", "Vd", "Avd", "Ahd", "KLED"},
          {{1, "Linker Sparren"}, {5, "Rechter Sparren"}},
          {},
          {75, 100, 100, 100, 100, 100, 100, 100, 100, 150},
          {}}},
    };
    const auto* found = std::find_if(std::begin(table), std::end(table),
                                     [code](const SRoofColumns& c) { return c.code == code; });
    return found == std::end(table) ? nullptr : &found->columns;
}

// The loads of the page's current detail: the page keeps them and draws their picture, one
// case always stays; both rafters' loads name their class column as the roof program does.
class CRoofLoadRows final : public ILoadRows {
public:
    CRoofLoadRows(CRoofDetailPage& page, int code, const SLoadColumns& columns)
        : m_page(page), m_code(code), m_columns(columns) {}

    const SLoadColumns& Columns() const override { return m_columns; }
    std::unique_ptr<ILoadList> Loads() override {
        std::unique_ptr<ILoadList> loads = m_page.DetailLoads(m_code);
        return loads ? std::move(loads) : NoLoads();
    }
    CBasis* TypeObject() const override { return nullptr; }
    const char* ClassLabel() const override { return m_code == 85 ? "KLED" : nullptr; }
    bool DeletesQuietly() const override { return true; }
    void Preview(int row) override { m_page.ShowDetailPreview(row); }
    bool PreviewOnSelect() const override { return true; }

private:
    CRoofDetailPage& m_page;
    int m_code;
    const SLoadColumns& m_columns;
};

// The fasteners of the roof's current detail: bound anew before every exchange, as the current
// detail changes while the grid exists; the roof's own page draws the picture.
class CRoofFastenerRows final : public IFastenerRows {
public:
    CRoofFastenerRows(CDach* roof, int code, const SFastenerLayout& layout)
        : m_roof(roof), m_code(code), m_layout(layout) {}

    const SFastenerLayout& Layout() const override { return m_layout; }
    SFastenerBinding Bind() override {
        SFastenerBinding b;
        if (!m_roof) return b;
        if (m_code == 81) {
            // the current ridge point
            if (m_roof->IFi < 0 || m_roof->IFi >= m_roof->AnzFirst()) return b;
            CFirst& ridge = m_roof->m_first[static_cast<std::size_t>(m_roof->IFi)];
            b.group = &ridge.Gruppe;
            b.verification = m_roof->Nachweis;
            b.target = &ridge.BemAuf;
            return b;
        }
        // the current collar-beam joint: 83 its rafter group, 82 its collar-beam group
        if (m_roof->IKb < 0 || m_roof->IKb >= m_roof->AnzKehlb()) return b;
        CKehlb& joint = m_roof->m_kehlb[static_cast<std::size_t>(m_roof->IKb)];
        const std::size_t group = m_code == 83 ? 0 : 1;
        b.group = &joint.Gruppen[group];
        b.verification = m_roof->Nachweis;
        b.target = &joint.BemAuf[group];
        return b;
    }
    CBasis* TypeObject() const override { return nullptr; }

private:
    CDach* m_roof;
    int m_code;
    const SFastenerLayout& m_layout;
};

const SFastenerLayout* RoofFastenerLayout(int code) {
    static const SFastenerLayout ridge{.kindCode = 81,
                                       .along = "Anz. || Laschen",
                                       .across = "Anz. || Sparren",
                                       .acrossFirst = false,
                                       .boltHeader = nullptr,
                                       .steel = false};
    static const SFastenerLayout collar{.kindCode = 82,
                                        .title = "Verbindungsmittel am Kehlbalken",
                                        .boltHeader = "Bolzen",
                                        .connectorBolt = true};
    static const SFastenerLayout rafter{.kindCode = 82,
                                        .title = "Verbindungsmittel am Sparren",
                                        .along = "Anz. || Kehlbalken",
                                        .across = "Anz. || Sparren",
                                        .acrossFirst = false,
                                        .boltHeader = "Bolzen",
                                        .connectorBolt = true};
    switch (code) {
        case 81:
            return &ridge;
        case 82:
            return &collar;
        case 83:
            return &rafter;
        default:
            return nullptr;
    }
}

}  // namespace

std::unique_ptr<IFastenerRows> RoofFastenerRows(CDach* roof, int code) {
    const SFastenerLayout* layout = RoofFastenerLayout(code);
    if (!layout) return nullptr;
    return std::make_unique<CRoofFastenerRows>(roof, code, *layout);
}

std::unique_ptr<ILoadRows> RoofLoadRows(CRoofDetailPage& page, int code) {
    const SLoadColumns* columns = RoofColumns(code);
    if (!columns) return nullptr;
    return std::make_unique<CRoofLoadRows>(page, code, *columns);
}
