// The session protocol, the settings, the members and the general load calls.
#include <algorithm>

#include "platform/velbrack/results.h"
#include "platform/velbrack/session.h"
#include "platform/velbrack/velbrack.h"

using namespace vlbk;

namespace {

constexpr std::size_t kMaxKindText = 64;

MemberValues* BeamFor(Session& s, int beam, const char* call) {
    if (beam < 0 || beam > kMaxBeam) {
        s.Note(std::string(call) + ": beam " + std::to_string(beam) + " unknown, ignored");
        return nullptr;
    }
    return &s.beams[beam];
}

}  // namespace

extern "C" {

ZEV_API VLBKHANDLE VLBK_StartSession(int type) {
    const VLBKHANDLE h = OpenSession(type);
    VLBK_LOG(h, "VLBK_StartSession", type);
    return h;
}

ZEV_API void VLBK_CloseSession(VLBKHANDLE session) {
    VLBK_LOG(session, "VLBK_CloseSession");
    CloseSession(session);
}

ZEV_API BOOL VLBK_CopySession(VLBKHANDLE source, VLBKHANDLE destination) {
    VLBK_LOG(destination, "VLBK_CopySession", source, destination);
    Session* from = FindSession(source);
    Session* to = FindSession(destination);
    if (!from || !to) return FALSE;
    if (from == to) return TRUE;
    const VLBKHANDLE keep = to->handle;
    *to = *from;
    to->handle = keep;
    to->Changed();
    return TRUE;
}

ZEV_API BOOL VLBK_SetCode(VLBKHANDLE session, int norm, int nad) {
    VLBK_LOG(session, "VLBK_SetCode", norm, nad);
    return Store(session, [&](Session& s) {
        if (norm < 0 || norm > 3) {
            s.Note("code " + std::to_string(norm) + " unknown: the code stays " + std::to_string(s.norm));
            return false;
        }
        s.norm = norm;
        if (nad < 0 || nad > 7) {
            s.Note("national annex " + std::to_string(nad) + " unknown: taken as 0");
            nad = 0;
        }
        s.nad = nad;
        return true;
    });
}

ZEV_API BOOL VLBK_SetDampness(VLBKHANDLE session, int serviceClass) {
    VLBK_LOG(session, "VLBK_SetDampness", serviceClass);
    return Store(session, [&](Session& s) {
        const int top = s.norm == 0 ? 4 : 2;
        if (serviceClass < 0 || serviceClass > top) {
            s.Note("service class index " + std::to_string(serviceClass) + " outside 0.." +
                   std::to_string(top) + ": taken as " + std::to_string(std::clamp(serviceClass, 0, top)));
            serviceClass = std::clamp(serviceClass, 0, top);
        }
        s.serviceIndex = serviceClass;
        return true;
    });
}

ZEV_API BOOL VLBK_SetKCR(VLBKHANDLE session, int noKcr) {
    VLBK_LOG(session, "VLBK_SetKCR", noKcr);
    return Store(session, [&](Session& s) {
        s.noKcr = noKcr != 0;
        return true;
    });
}

ZEV_API BOOL VLBK_DefineSystemValues(VLBKHANDLE session, int system, int option, int layout, double radius) {
    VLBK_LOG(session, "VLBK_DefineSystemValues", system, option, layout, radius);
    return Store(session, [&](Session& s) {
        constexpr int kSystems[] = {10, 11, 20, 21, 22, 23, 31, 32};
        if (std::find(std::begin(kSystems), std::end(kSystems), system) == std::end(kSystems)) {
            s.Note("system " + std::to_string(system) + " unknown: one shear plane, timber to timber taken");
        }
        s.system = system;
        // The option ("Verfahren") selects no other rule: a method that drops Johansen modes or
        // replaces the embedment modes by a thickness-reduced hinge mode overstates thin members
        // (EN 1995-1-1, 8.2.2, 8.2.3), so both evaluate every mode as written.
        static_cast<void>(option);
        if (layout < 0 || layout > 2) {
            s.Note("layout " + std::to_string(layout) + " unknown: rows taken");
            layout = 0;
        }
        s.layout = layout;
        s.radius = Size(s, radius, "the circle radius");
        return true;
    });
}

ZEV_API BOOL VLBK_SetPartofGforNAF(VLBKHANDLE session, double share) {
    VLBK_LOG(session, "VLBK_SetPartofGforNAF", share);
    return Store(session, [&](Session& s) {
        s.shareG = Finite(s, share, "the share of permanent load");
        return true;
    });
}

ZEV_API BOOL VLBK_DeleteAllLoads(VLBKHANDLE session) {
    VLBK_LOG(session, "VLBK_DeleteAllLoads");
    return Store(session, [](Session& s) {
        s.loads.clear();
        s.glued.rules.clear();
        return true;
    });
}

ZEV_API BOOL VLBK_StartCalculation(VLBKHANDLE session, std::string* text) {
    VLBK_LOG(session, "VLBK_StartCalculation", static_cast<const void*>(text));
    Session* s = FindSession(session);
    if (!s) return FALSE;
    s->Changed();
    EnsureCalculated(*s);
    WriteText(*s, text);
    return TRUE;
}

ZEV_API BOOL VLBK_SetBeam(VLBKHANDLE session, int beam, double b, double h, const char* kind, double angle) {
    VLBK_LOG(session, "VLBK_SetBeam", beam, b, h, kind, angle);
    return Store(session, [&](Session& s) {
        MemberValues* m = BeamFor(s, beam, "VLBK_SetBeam");
        if (!m) return false;
        m->present = true;
        m->b = Size(s, b, "a member width");
        m->h = Size(s, h, "a member height");
        std::string k = kind ? std::string(kind) : std::string();
        if (k.size() > kMaxKindText) k.resize(kMaxKindText);
        m->kind = k;
        if (ClassifyMaterial(k) == MaterialClass::Unknown) {
            s.Note("material kind \"" + k + "\" of beam " + std::to_string(beam) +
                   " unknown: taken as solid softwood (NH)");
        }
        m->angle = Finite(s, angle, "a member angle");
        return true;
    });
}

static_assert(kRhoMean == kVlbkSlotMeanDensity, "the interface's slot of ρ_m is the kernel's");

ZEV_API BOOL VLBK_SetBeamSSD(VLBKHANDLE session, int beam, int slot, double value) {
    VLBK_LOG(session, "VLBK_SetBeamSSD", beam, slot, value);
    return Store(session, [&](Session& s) {
        MemberValues* m = BeamFor(s, beam, "VLBK_SetBeamSSD");
        if (!m) return false;
        if (slot < 0 || slot >= kSlots) {
            s.Note("VLBK_SetBeamSSD: slot " + std::to_string(slot) + " unknown, ignored");
            return false;
        }
        m->ssd[slot] = Size(s, value, "a strength value");
        if (slot == kGamma) m->gammaGiven = true;
        return true;
    });
}

ZEV_API BOOL VLBK_SetBeam1988(VLBKHANDLE session, int beam, int slot, double value) {
    VLBK_LOG(session, "VLBK_SetBeam1988", beam, slot, value);
    return Store(session, [&](Session& s) {
        MemberValues* m = BeamFor(s, beam, "VLBK_SetBeam1988");
        if (!m) return false;
        if (slot < 0 || slot > 5) {
            s.Note("VLBK_SetBeam1988: slot " + std::to_string(slot) + " unknown, ignored");
            return false;
        }
        m->old[slot] = Size(s, value, "a bearing value");
        return true;
    });
}

ZEV_API BOOL VLBK_SetLoadcase2(VLBKHANDLE session, double n, double q, double m, int loadClass) {
    VLBK_LOG(session, "VLBK_SetLoadcase2", n, q, m, loadClass);
    return Store(session, [&](Session& s) {
        LoadCase lc;
        lc.call = 2;
        lc.values = {Load(s, n, "N"), Load(s, q, "Q"), Load(s, m, "M")};
        lc.loadClass = loadClass;
        return AppendLoad(s, lc);
    });
}

ZEV_API BOOL VLBK_SetLoadcase(VLBKHANDLE session, double v1, double v2, double v3, double v4, double v5,
                              int loadClass) {
    VLBK_LOG(session, "VLBK_SetLoadcase", v1, v2, v3, v4, v5, loadClass);
    return Store(session, [&](Session& s) {
        LoadCase lc;
        lc.call = 5;
        lc.values = {Load(s, v1, "a load value"), Load(s, v2, "a load value"), Load(s, v3, "a load value"),
                     Load(s, v4, "a load value"), Load(s, v5, "a load value")};
        lc.loadClass = loadClass;
        return AppendLoad(s, lc);
    });
}

ZEV_API BOOL VLBK_HANG_SetLoadcase(VLBKHANDLE session, double n, double q, double m, double a, double nq,
                                   double qq, double mq, double aq, int loadClass) {
    VLBK_LOG(session, "VLBK_HANG_SetLoadcase", n, q, m, a, nq, qq, mq, aq, loadClass);
    return Store(session, [&](Session& s) {
        LoadCase lc;
        lc.call = 1;
        lc.values = {Load(s, n, "N"),   Load(s, q, "Q"),   Load(s, m, "M"),   Load(s, a, "A"),
                     Load(s, nq, "Nq"), Load(s, qq, "Qq"), Load(s, mq, "Mq"), Load(s, aq, "Aq")};
        lc.loadClass = loadClass;
        if (s.type != 1) s.Note("VLBK_HANG_SetLoadcase belongs to session type 1");
        return AppendLoad(s, lc);
    });
}

}  // extern "C"
