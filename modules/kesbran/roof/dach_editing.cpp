// What the roof pages change in the roof: the details of a kind (added, removed, renamed,
// counted), the kinds switched on and off in the preview, and the fastener groups made ready
// for a design run.
#include <algorithm>
#include <string>

#include "modules/kesbran/roof/dach.h"
#include "platform/lingvar/lingvar.h"
#include "platform/win/format.h"

namespace {

// Looks the text up among the roof dialog's translations; AddDetail uses the result as a format
// pattern, so a translation has to keep the one %i.
std::string DialogText(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "Dachdialog", text);
}

// The name pattern of a new detail of each kind, numbered from 1.
constexpr const char* kNewNames[] = {"Firstpunkt %i", "Kehlbalkenanschluss %i", "Ausklinkung %i",
                                     "Fusspunkt %i"};

// Gives the shared base view of a detail for the kind-independent code, or null outside the list.
// The pointer leads into the vector, so it must not be kept across adding or removing details.
template <class Detail>
CRoofDetail* At(std::vector<Detail>& details, int i) {
    return i >= 0 && i < static_cast<int>(details.size()) ? &details[static_cast<std::size_t>(i)] : nullptr;
}

// A new detail's anchorings hold the standard rafter-purlin anchor, as older documents do: an
// empty choice names no part of the catalogue, and the roof would not calculate.
void StandardAnchor(SRoofAnchoringInput& a) {
    a.choice.Art = "Sparrenpfettenanker";
    a.choice.Reihe = "Strong-Tie SPF";
    a.choice.Typ = "SPF170";
}
// The overloads let the templates below treat every kind alike: ridge points have several
// anchorings, notched supports one, and the other kinds fall to the base class overload, which
// does nothing.
void StandardAnchors(CFirst& d) {
    for (SRoofAnchoringInput& a : d.Anker) StandardAnchor(a);
}
void StandardAnchors(CAuskl& d) {
    StandardAnchor(d.Anker);
}
void StandardAnchors(CRoofDetail&) {}

// Shrinking drops details from the end; growing keeps the existing ones untouched and gives the
// standard anchor only to the new ones, as the loop starts at the old size. The count must not be
// negative, because the cast would turn it into a huge size; SetDetailCount clamps it beforehand.
template <class Detail>
void Resize(std::vector<Detail>& details, int count) {
    const std::size_t before = details.size();
    details.resize(static_cast<std::size_t>(count));
    for (std::size_t i = before; i < details.size(); ++i) StandardAnchors(details[i]);
}

// Spacings of a group at their minimum, in the spacing mode the roof's calculation uses.
void MinimumSpacings(CVerbind& g) {
    g.CalcMinimumDistances(8);
    g.SetMinimumSpacingsForAngle();
}

// A group made ready for the design of its task: 0 the spacings, 1 the number, else the
// diameter.
void PrepareByTask(CVerbind& g, int task) {
    if (task == 0) {
        MinimumSpacings(g);
    } else if (task == 1) {
        // The design of the number starts from a single fastener, with all three counts and both
        // effective values set back to one, so nothing from an earlier run remains.
        g.Anz = g.AnzF = g.AnzS = 1;
        g.m_dEffAlong = g.m_dEffAcross = 1.0;
    } else {
        g.m_nDiameter = 0;
    }
}

}  // namespace

int CDach::DetailCount(ERoofKind kind) const {
    switch (kind) {
        case ERoofKind::Ridge:
            return AnzFirst();
        case ERoofKind::Collar:
            return AnzKehlb();
        case ERoofKind::Notch:
            return AnzAuskl();
        case ERoofKind::Foot:
            return AnzFuss();
    }
    return 0;
}

// Returns a reference, so callers change the roof's own index through it. The ridge index also
// serves as the fallback, since a reference has to refer to something.
int& CDach::CurrentIndex(ERoofKind kind) {
    switch (kind) {
        case ERoofKind::Collar:
            return IKb;
        case ERoofKind::Notch:
            return IAk;
        case ERoofKind::Foot:
            return IFu;
        case ERoofKind::Ridge:
            break;
    }
    return IFi;
}

CRoofDetail* CDach::Detail(ERoofKind kind, int i) {
    switch (kind) {
        case ERoofKind::Ridge:
            return At(m_first, i);
        case ERoofKind::Collar:
            return At(m_kehlb, i);
        case ERoofKind::Notch:
            return At(m_auskl, i);
        case ERoofKind::Foot:
            return At(m_fuss, i);
    }
    return nullptr;
}

void CDach::AddDetail(ERoofKind kind) {
    const int count = DetailCount(kind);
    if (count >= kMaxDetails) return;
    int& current = CurrentIndex(kind);
    // A stale index is put back to the first detail before it is used as the source of the copy.
    if (current < 0 || current >= count) current = 0;
    // with none left to copy, a detail of the full defaults, as switching the kind on gives
    const auto add = [&](auto& details, auto prepare) {
        if (count == 0) {
            details.emplace_back();
            details.back().SetDefaults();
            StandardAnchors(details.back());
        } else {
            // The copy is complete before the vector grows, so a reallocation cannot disturb its
            // source.
            auto copy = details[static_cast<std::size_t>(current)];
            details.push_back(std::move(copy));
        }
        (this->*prepare)(count);
    };
    switch (kind) {
        case ERoofKind::Ridge:
            add(m_first, &CDach::PrepareFirst);
            break;
        case ERoofKind::Collar:
            add(m_kehlb, &CDach::PrepareKehlb);
            break;
        case ERoofKind::Notch:
            add(m_auskl, &CDach::PrepareAuskl);
            break;
        case ERoofKind::Foot:
            add(m_fuss, &CDach::PrepareFuss);
            break;
    }
    // The count was taken before the append, so it is the new detail's index: with 3 details the
    // new one gets index 3 and the number 4 in its name.
    current = count;
    // A copy still bears its source's name here and is renamed. The kind's value picks the
    // pattern, so kNewNames has to stay in the order of ERoofKind.
    if (CRoofDetail* added = Detail(kind, current))
        added->Name = Format(DialogText(kNewNames[static_cast<int>(kind)]).c_str(), current + 1);
}

// The last detail is refused here; emptying a kind is left to ToggleDetailKind and SetDetailCount.
bool CDach::DeleteCurrentDetail(ERoofKind kind) {
    const int count = DetailCount(kind);
    if (count <= 1) return false;
    int& current = CurrentIndex(kind);
    // The clamp keeps the erase within the list even for a stale index: index 7 of 3 details
    // removes detail 2, and detail 1 becomes current.
    const int removed = std::clamp(current, 0, count - 1);
    const auto erase = [removed](auto& details) { details.erase(details.begin() + removed); };
    switch (kind) {
        case ERoofKind::Ridge:
            erase(m_first);
            break;
        case ERoofKind::Collar:
            erase(m_kehlb);
            break;
        case ERoofKind::Notch:
            erase(m_auskl);
            break;
        case ERoofKind::Foot:
            erase(m_fuss);
            break;
    }
    current = std::max(removed - 1, 0);
    return true;
}

// Names are compared exactly and across all four kinds, so a ridge point and a rafter foot cannot
// share one unnoticed.
bool CDach::IsNameTaken(ERoofKind kind, const std::string& name) const {
    // CurrentIndex and Detail exist only as non-const methods; the cast is sound as long as this
    // method only reads through them.
    auto* self = const_cast<CDach*>(this);
    for (const ERoofKind k : {ERoofKind::Ridge, ERoofKind::Collar, ERoofKind::Notch, ERoofKind::Foot}) {
        // For the other kinds -1 matches no index, so every one of their details is compared.
        const int own = k == kind ? self->CurrentIndex(k) : -1;
        for (int i = 0; i < DetailCount(k); ++i)
            if (i != own && self->Detail(k, i)->Name == name) return true;
    }
    return false;
}

// Only details beyond the old count are prepared: going from 2 to 4 prepares 2 and 3, while going
// from 4 to 1 prepares none. A request for 150 ends at 100.
void CDach::SetDetailCount(ERoofKind kind, int count) {
    count = std::clamp(count, 0, static_cast<int>(kMaxDetails));
    const int before = DetailCount(kind);
    switch (kind) {
        case ERoofKind::Ridge:
            Resize(m_first, count);
            for (int i = before; i < count; ++i) PrepareFirst(i);
            break;
        case ERoofKind::Collar:
            Resize(m_kehlb, count);
            for (int i = before; i < count; ++i) PrepareKehlb(i);
            break;
        case ERoofKind::Notch:
            Resize(m_auskl, count);
            for (int i = before; i < count; ++i) PrepareAuskl(i);
            break;
        case ERoofKind::Foot:
            Resize(m_fuss, count);
            for (int i = before; i < count; ++i) PrepareFuss(i);
            break;
    }
    BoundCurrentIndexes();
}

// Switching off discards the details with their input; switching on again starts from one new
// detail and does not bring them back. Unlike SetDetailCount, this path also calls SetDefaults on
// the new detail.
void CDach::ToggleDetailKind(ERoofKind kind) {
    if (DetailCount(kind) != 0) {
        SetDetailCount(kind, 0);
        return;
    }
    const auto one = [](auto& details) {
        details.assign(1, {});
        details[0].SetDefaults();
        StandardAnchors(details[0]);
    };
    switch (kind) {
        case ERoofKind::Ridge:
            one(m_first);
            PrepareFirst(0);
            break;
        case ERoofKind::Collar:
            one(m_kehlb);
            PrepareKehlb(0);
            break;
        case ERoofKind::Notch:
            one(m_auskl);
            PrepareAuskl(0);
            break;
        case ERoofKind::Foot:
            one(m_fuss);
            PrepareFuss(0);
            break;
    }
    CurrentIndex(kind) = 0;
}

// Ridge points have one design task for their single group, collar-beam joints one for each group,
// so BemAuf is read with the group's index there. Rafter feet have no task to choose: they always
// start from one fastener at minimum spacings.
void CDach::PrepareForDesign() {
    for (CFirst& d : m_first) PrepareByTask(d.Gruppe, d.BemAuf);
    for (CFuss& d : m_fuss) {
        d.Gruppe.Anz = d.Gruppe.AnzF = d.Gruppe.AnzS = 1;
        MinimumSpacings(d.Gruppe);
    }
    for (CKehlb& d : m_kehlb)
        for (std::size_t g = 0; g < d.Gruppen.size(); ++g) PrepareByTask(d.Gruppen[g], d.BemAuf[g]);
}

// An empty kind also ends at index 0, which then names no detail, so callers have to check the
// count before they use it.
void CDach::BoundCurrentIndexes() {
    for (const ERoofKind k : {ERoofKind::Ridge, ERoofKind::Collar, ERoofKind::Notch, ERoofKind::Foot}) {
        int& current = CurrentIndex(k);
        if (current < 0 || current >= DetailCount(k)) current = 0;
    }
}
