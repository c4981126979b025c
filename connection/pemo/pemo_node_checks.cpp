#include "connection/pemo/pemo_node_checks.h"

#include <array>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <utility>

#include "connection/pemo/pemo_store.h"
#include "platform/zvdom/zvdom.h"
#include "platform/zvmate/zvmate.h"

namespace {

std::string ReasonText(const char* format, int a, int b = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// A record of the sorted position of a chapter, without the store's message for a position
// beyond the order (the callers check their positions).
template <typename Record>
int LoadNodeRecordAt(Record& r, int position) {
    r.bytes.fill(0);
    if (position < 1 || position > dbm_nrec(Record::kChapter)) return 0;
    const int irec = dbm_sget(Record::kChapter, position, nullptr);
    return irec > 0 && r.Load(irec) ? irec : 0;
}

}  // namespace

bool PemoDesignCode(int designCodeNumber, int& norm, int& nad) {
    switch (designCodeNumber / 100) {
        case 1:
            norm = 2;
            nad = 0;
            return true;
        case 2:
            norm = 1;
            nad = 0;
            return true;
        case 3:
            norm = 3;
            nad = 0;
            return true;
        case 11:
            norm = 2;
            nad = 1;
            return true;
        default:
            return false;
    }
}

bool PemoMaterialIsGlulam(int norm, const std::string& materialName) {
    static const char* const kNormNames[] = {"DIN 1052", "DIN 1052 Neu", "EC5", "SIA 265:2003"};
    const char* normName = norm == 0   ? kNormNames[0]
                           : norm == 2 ? kNormNames[2]
                           : norm == 3 ? kNormNames[3]
                                       : kNormNames[1];
    const ZVHANDLE root = ZVMATE_OpenStandard();
    if (root == 0) return false;
    bool glulam = false;
    const ZVHANDLE category = ZVDOM_FindFirstChildWithAttr(root, "Name", "Holz");
    const ZVHANDLE sub =
        category ? ZVDOM_FindFirstChildWithAttr(category, "Name", "Natur- u. Brettschichtholz") : 0;
    const ZVHANDLE code = sub ? ZVDOM_FindFirstChildWithAttr(sub, "Name", normName) : 0;
    const ZVHANDLE object = code ? ZVDOM_FindFirstChildWithAttr(code, "Name", materialName) : 0;
    const ZVHANDLE art = object ? ZVDOM_FindFirstChildWithAttr(object, "Kurzname", "Art") : 0;
    if (art != 0) glulam = ZVDOM_GetString(art, "Wert01") == "BS";
    ZVMATE_Close(root);
    return glulam;
}

const CPemoGlulamTest& PemoMaterialDatabaseGlulam() {
    class CDatabase final : public CPemoGlulamTest {
    public:
        bool IsGlulam(int norm, const std::string& materialName) const override {
            return PemoMaterialIsGlulam(norm, materialName);
        }
    };
    static const CDatabase database;
    return database;
}

void CPemoNodeChecks::ClearSelections() {
    m_Selections.clear();
    m_nodeSelections.assign(m_nodeNumbers.size(), SRange{});
}

CPemoNodeChecks::SRange CPemoNodeChecks::NodeSelections(int node) const {
    const int position = NodePosition(node);
    if (position < 1 || static_cast<std::size_t>(position) > m_nodeSelections.size()) return {};
    const SRange range = m_nodeSelections[static_cast<std::size_t>(position - 1)];
    return range.end <= m_Selections.size() ? range : SRange{};
}

const CAuswahldaten* CPemoNodeChecks::Selection(int node, int code) const {
    const SPemoConnectionType* t = PemoConnectionType(code);
    if (!t) return nullptr;
    const SRange range = NodeSelections(node);
    for (std::size_t i = range.first; i < range.end; ++i)
        if (m_Selections[i].m_strType == t->type) return &m_Selections[i];
    return nullptr;
}

CAuswahldaten* CPemoNodeChecks::Selection(int node, int code) {
    return const_cast<CAuswahldaten*>(std::as_const(*this).Selection(node, code));
}

void CPemoNodeChecks::Prepare() {
    m_Selections.clear();
    m_pool.Clear();
    m_readCount = m_lookedUpCount = 0;
    m_NodeMembers.clear();
    m_nodeNumbers.clear();
    m_nodeRecords.clear();
    m_glulam.clear();
    SPemoControl header;
    m_systemKind = header.Load(1) ? header.SystemType() : 0;

    dbm_sort(kKnot, "pack");
    const int nodes = dbm_nrec(kKnot);
    // sized once: a table grown step by step is rebuilt at every step, all its entries again
    m_nodeNumbers.reserve(static_cast<std::size_t>(nodes));
    m_nodeRecords.reserve(static_cast<std::size_t>(nodes));
    m_nodeIndex.Reset(static_cast<std::size_t>(nodes));
    for (int k = 1; k <= nodes; ++k) {
        SPemoKnot knot;
        const int irec = LoadNodeRecordAt(knot, k);
        const int number = irec ? knot.Number() : 0;
        m_nodeNumbers.push_back(number);
        m_nodeRecords.push_back(irec);
        if (number != 0) m_nodeIndex.Insert(number, k);
    }
    m_nodeSelections.assign(m_nodeNumbers.size(), SRange{});

    dbm_sort(kDozo, "pack");
    const int members = dbm_nrec(kDozo);
    m_NodeMembers.reserve(static_cast<std::size_t>(nodes));
    m_nodeMembersIndex.Reset(static_cast<std::size_t>(nodes));
    for (int i = 1; i <= members; ++i) {
        SPemoDozo dozo;
        if (!LoadNodeRecordAt(dozo, i)) continue;
        const int ends[2] = {dozo.StartNode(), dozo.EndNode()};
        for (int e = 0; e < 2; ++e) {
            const auto [entry, added] =
                m_nodeMembersIndex.Insert(ends[e], static_cast<std::int32_t>(m_NodeMembers.size()));
            if (added) {
                // most nodes join two members: one allocation for them
                m_NodeMembers.push_back(CK{ends[e], {}});
                m_NodeMembers.back().m_Members.reserve(2);
            }
            m_NodeMembers[static_cast<std::size_t>(entry)].m_Members.push_back(e == 0 ? i : -i);
        }
    }
}

bool CPemoNodeChecks::LookUpNode(int node, SPemoKnot& knot) const {
    for (std::size_t i = 0; i < m_lookedUpCount; ++i)
        if (m_lookedUp[i].node == node) {
            knot = m_lookedUp[i].knot;
            return m_lookedUp[i].found;
        }
    const bool found = LoadNodeRecordAt(knot, NodePosition(node)) != 0 && knot.Number() == node;
    if (m_lookedUpCount < kNodesKept) m_lookedUp[m_lookedUpCount++] = SLookedUp{node, found, knot};
    return found;
}

int CPemoNodeChecks::NodePosition(int node) const {
    const std::int32_t position = m_nodeIndex.Find(node);
    return position < 0 ? 0 : static_cast<int>(position);
}

int CPemoNodeChecks::NodeAt(int position) const {
    return position >= 1 && position <= NodeCount() ? m_nodeNumbers[static_cast<std::size_t>(position - 1)]
                                                    : 0;
}

bool CPemoNodeChecks::LoadNodeAt(int position, SPemoKnot& knot) const {
    return position >= 1 && position <= NodeCount() && LoadNodeRecordAt(knot, position) != 0;
}

const CK* CPemoNodeChecks::NodeMembers(int node) const {
    const std::int32_t entry = m_nodeMembersIndex.Find(node);
    return entry < 0 ? nullptr : &m_NodeMembers[static_cast<std::size_t>(entry)];
}

const CPemoNodeChecks::SMember* CPemoNodeChecks::ReadMember(int ref, int byNode, std::string* missing) const {
    for (std::size_t i = 0; i < m_readCount; ++i) {
        const SRead& read = m_read[i];
        if (read.ref != ref || read.byNode != byNode) continue;
        if (missing) *missing = read.missing;
        return read.missing.empty() ? &read.member : nullptr;
    }
    // entries of an earlier node are read over; those of this node stay where they are
    if (m_readCount == m_read.size()) m_read.emplace_back();
    SRead& read = m_read[m_readCount++];
    read.ref = ref;
    read.byNode = byNode;
    read.missing = ReadMemberFromStore(ref, byNode, read.member);
    if (missing) *missing = read.missing;
    return read.missing.empty() ? &read.member : nullptr;
}

std::string CPemoNodeChecks::ReadMemberFromStore(int ref, int byNode, SMember& m) const {
    m = SMember{};
    m.ref = ref;
    const int position = ref < 0 ? -ref : ref;
    m.dozoRecord = ref == 0 ? 0 : LoadNodeRecordAt(m.dozo, position);
    if (m.dozoRecord == 0) return ReasonText("member reference %i has no member record", ref);
    m.atEnd = byNode != 0 ? m.dozo.EndNode() == byNode : ref < 0;
    return ReadSection(m);
}

std::string CPemoNodeChecks::ReadSection(SMember& m) const {
    m.quer = SPemoQuer{};
    m.mate = SPemoMate{};
    m.querRecord = m.mateRecord = 0;
    m.materialName.clear();
    const int count = m.dozo.SectionCount();
    if (count < 1 || count > SPemoDozo::kMaxSections)
        return ReasonText("member %i has %i cross-section entries", m.dozo.Number(), count);
    const int section = m.dozo.Section(m.atEnd ? count - 1 : 0);
    if (!m.quer.Load(section))
        return ReasonText("member %i: cross-section %i is missing", m.dozo.Number(), section);
    if (!m.mate.Load(m.quer.Material()))
        return ReasonText("cross-section %i: material %i is missing", section, m.quer.Material());
    m.querRecord = section;
    m.mateRecord = m.quer.Material();
    m.materialName = m.mate.Name();
    return {};
}

bool CPemoNodeChecks::Timber(const SMember& m) const {
    const int code = m.mate.Code();
    return m.quer.Kind() == 206 && code % 100 == 2 && code / 100 != 0;
}

void CPemoNodeChecks::Fill(CAuswahldaten& s, int slot, const SMember& m) {
    s.m_Stab[slot] = m_pool.Share(m.dozo, m.dozoRecord);
    s.m_Quer[slot] = m_pool.Share(m.quer, m.querRecord);
    s.m_Mate[slot] = m_pool.Share(m.mate, m.mateRecord);
}

void CPemoNodeChecks::FillBySign(CAuswahldaten& s, std::initializer_list<const SMember*> members) {
    int k = 0;
    for (const SMember* m : members) {
        Fill(s, k, *m);
        s.m_strMaterial[k] = m->materialName;
        s.m_bStartsAtNode[k] = m->ref >= 0;
        ++k;
    }
}

int CPemoNodeChecks::Feuchte(std::initializer_list<const SMember*> members) const {
    int largest = 0;
    for (const SMember* m : members) largest = std::max(largest, static_cast<int>(m->mate.ServiceClass()));
    return largest - 1;
}

void CPemoNodeChecks::Append(CAuswahldaten& s, const SPemoKnot& knot, const char* type, int members) {
    // the node's own record, as every check looked it up
    const int position = NodePosition(knot.Number());
    s.m_Knot = m_pool.Share(knot, position > 0 ? m_nodeRecords[static_cast<std::size_t>(position - 1)] : 0);
    s.m_strType = type;
    s.m_nMembers = members;
    s.m_nResultKinds = m_Settings.resultKinds;
    s.m_nResultKind = m_Settings.resultKind;
    s.m_nLoadCase = m_Settings.loadCase;
    s.m_bAxisY = m_Settings.axisY;
    s.m_nNAD = m_Settings.nad;
    s.m_nNorm = m_Settings.norm;
    // every check appends its record last: it is taken over, not copied block by block
    m_Selections.push_back(std::move(s));
}

int CPemoNodeChecks::Angle(CPemoMemberAngle& angles, int mode, const SMember& m, double* angle) const {
    return angles.Compare(mode, m.Sense(), m.Twist() + m.quer.Rotation(), m.Inclination(), m.Plan(), angle);
}

bool CPemoNodeChecks::Glulam(const std::string& name) {
    const std::string key = std::to_string(m_Settings.norm) + '\n' + name;
    const auto it = m_glulam.find(key);
    if (it != m_glulam.end()) return it->second;
    const bool glulam = m_pGlulam->IsGlulam(m_Settings.norm, name);
    m_glulam.emplace(key, glulam);
    return glulam;
}

void CPemoNodeChecks::ClassifyEach(const std::function<void(int node, const SPemoNodeClass& result)>& visit) {
    dbm_sort(kKnot, "pack");
    const int n = dbm_nrec(kKnot);
    for (int k = 1; k <= n; ++k) {
        SPemoKnot knot;
        const int irec = dbm_sget(kKnot, k, nullptr);
        if (!irec || !knot.Load(irec)) continue;
        visit(knot.Number(), Classify(knot.Number()));
    }
}

SPemoNodeClass CPemoNodeChecks::Classify(int node) {
    m_readCount = m_lookedUpCount = 0;
    SPemoNodeClass result;
    const CK* ck = NodeMembers(node);
    if (!ck) {
        result.reason = "no member meets the node";
        return result;
    }
    // kept from node to node, as every node of a large model passes here
    std::vector<int>& timber = m_timber;
    timber.clear();
    for (const int ref : ck->m_Members) {
        const SMember* m = ReadMember(ref, 0, &result.reason);
        if (!m) return result;
        const int serviceClass = m->mate.ServiceClass();
        if (Timber(*m) && (serviceClass < 1 || serviceClass > 3)) {
            result.reason =
                ReasonText("material %i: service class %i is not 1, 2 or 3", m->mate.Number(), serviceClass);
            return result;
        }
        if (Timber(*m)) timber.push_back(ref);
    }
    if (timber.empty()) {
        result.reason = "no timber member (section kind 206, timber material) meets the node";
        return result;
    }
    const std::size_t first = m_Selections.size();
    for (const SPemoConnectionType& t : PemoConnectionTypes())
        if (PemoDialogServesCode(m_Settings.typeCode, t.code) && t.check(*this, node, timber))
            result.codes.push_back(t.code);
    // a node's records are the ones its checks appended just now
    const int position = NodePosition(node);
    if (position >= 1 && static_cast<std::size_t>(position) <= m_nodeSelections.size()) {
        SRange& range = m_nodeSelections[static_cast<std::size_t>(position - 1)];
        if (range.first == range.end) range = SRange{first, m_Selections.size()};
    }
    if (result.codes.empty()) result.reason = "no connection type fits";
    return result;
}
