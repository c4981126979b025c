// The system view of the import dialog: every member as a line, every listed node as a
// small box (with its number when asked), the current node and the members of its chosen
// type in red. The boxes carry the node's position in the node chapter's order as pick id.
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

#include "connection/pemo/pemo_store.h"
#include "modules/kesbran/pemo_import/zarn_pemo_open.h"

namespace {

constexpr COLORREF kRed = 255;
constexpr COLORREF kBlack = 0;
constexpr COLORREF kLightGrey = 12632256;
constexpr float kBoxHalf = 0.1f;
constexpr float kLabelOffset = 0.4f;

// A coordinate of the file as the view takes it: beyond the range of a float it is the
// largest float (the conversion of such a value is undefined); the view refuses what is
// not finite.
float ViewCoordinate(double v) {
    return std::isfinite(v) ? static_cast<float>(std::clamp(v, -double{FLT_MAX}, double{FLT_MAX}))
                            : static_cast<float>(v);
}

// The view's point of a model point: the model's z axis points down.
std::array<float, 3> ViewPoint(const SPemoKnot& k) {
    return {ViewCoordinate(k.X()), ViewCoordinate(-k.Y()), ViewCoordinate(-k.Z())};
}

// The colour of what the view draws next, passed on only when it changes: a model's view
// draws tens of thousands of boxes and lines, nearly all in the same colour.
class CViewColour {
public:
    explicit CViewColour(CPlotarin3D& graph) : m_graph(graph) {}
    void Set(COLORREF colour) {
        if (m_set && colour == m_colour) return;
        m_graph.SetStyle3D(colour, FALSE, "Arial", 0, 0.5f);
        m_colour = colour;
        m_set = true;
    }

private:
    CPlotarin3D& m_graph;
    COLORREF m_colour = 0;
    bool m_set = false;
};

}  // namespace

void CZarnPemoOpen::DrawSystem(int node) {
    m_Graph.BeginScene3D(FALSE, TRUE, TRUE);
    m_Graph.AddMenuCommand3D(Translated("Knoten auswählen"), kSelectNodeCommand, TRUE, TRUE);
    DrawNodes(node);
    DrawMembers(node);
    m_Graph.Refresh3D();
}

void CZarnPemoOpen::DrawNodes(int node) {
    m_nNode = 0;
    m_Graph.SetViewMode3D(5);
    const bool numbers = m_chkNodeNumbers.GetSafeHwnd() && m_chkNodeNumbers.GetCheck() == BST_CHECKED;
    // the node list read once, not searched for every node drawn
    const std::vector<int> listedNodes = ListedNodes();
    // with a group chosen: the nodes one of whose types has all its members in the group
    std::unordered_set<int> inGroup;
    if (m_nGroup > 0)
        for (const CAuswahldaten& s : m_Checks.m_Selections) {
            bool inside = true;
            for (int slot = 0; slot < std::min(s.m_nMembers, 3); ++slot)
                inside = inside && s.m_Stab[slot]->InGroup(m_nGroup);
            if (inside) inGroup.insert(s.Node());
        }
    CViewColour colour(m_Graph);
    for (int k = 1; k <= m_Checks.NodeCount(); ++k) {
        m_Graph.SetPickId3D(k, 255);
        SPemoKnot knot;
        if (!m_Checks.LoadNodeAt(k, knot)) continue;
        // a node belongs to the chosen group when its bit for the group is set
        if (m_nGroup > 0 && !knot.InGroup(m_nGroup)) continue;
        const int number = knot.Number();
        bool listed = std::binary_search(listedNodes.begin(), listedNodes.end(), number);
        if (number == node) {
            colour.Set(kRed);
            listed = true;
            m_nNode = node;
        } else if (listed) {
            colour.Set(kBlack);
        }
        if (m_nGroup > 0 && listed) listed = inGroup.contains(number);
        if (!listed) continue;
        const auto p = ViewPoint(knot);
        const float corners[6] = {p[0] - kBoxHalf, p[1] + kBoxHalf, p[2] - kBoxHalf,
                                  p[0] + kBoxHalf, p[1] - kBoxHalf, p[2] + kBoxHalf};
        m_Graph.DrawBox3D(corners, TRUE, FALSE);
        if (numbers) {
            const float at[3] = {p[0] + kLabelOffset, p[1] + kLabelOffset, p[2] - kLabelOffset};
            m_Graph.DrawText3D(at, std::to_string(number));
        }
    }
    m_Graph.Refresh3D();
}

void CZarnPemoOpen::DrawMembers(int node) {
    // the members of the node's record of the chosen type
    std::vector<int> highlighted;
    const int code = Listed(node) ? SelectedModuleCode() : 0;
    if (const CAuswahldaten* rec = code ? m_Checks.Selection(node, code) : nullptr) {
        // a type's slots may be roles rather than a count
        const SPemoConnectionType* type = PemoConnectionType(code);
        const bool roles = type && type->slotRoles;
        for (int slot = 0; slot < CAuswahldaten::kSlots; ++slot) {
            const int number = rec->m_Stab[slot]->Number();
            if (number != 0 && (roles || slot < rec->m_nMembers)) highlighted.push_back(number);
        }
    }
    m_Graph.SetPickId3D(0, 0);
    dbm_sort(kDozo, "pack");
    const int count = dbm_nrec(kDozo);
    CViewColour colour(m_Graph);
    for (int k = 1; k <= count; ++k) {
        SPemoDozo member;
        const int irec = dbm_sget(kDozo, k, nullptr);
        if (irec <= 0 || !member.Load(irec)) continue;
        if (m_nGroup > 0 && !member.InGroup(m_nGroup)) continue;
        SPemoKnot start, end;
        if (!m_Checks.LookUpNode(member.StartNode(), start) || !m_Checks.LookUpNode(member.EndNode(), end))
            continue;
        const bool red =
            std::find(highlighted.begin(), highlighted.end(), member.Number()) != highlighted.end();
        colour.Set(red ? kRed : kLightGrey);
        const auto a = ViewPoint(start);
        const auto b = ViewPoint(end);
        const float line[6] = {a[0], a[1], a[2], b[0], b[1], b[2]};
        m_Graph.DrawPolyline3D(2, line);
    }
    m_Graph.Refresh3D();
}
