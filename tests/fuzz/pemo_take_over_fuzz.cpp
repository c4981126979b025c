// libFuzzer target: a model file of any bytes, when it loads, has its nodes classified and the
// internal forces of every selection record taken over for each result kind and load choice:
// never a crash or a read outside the store, every force taken a finite number, and a refusal
// never comes with loads.
#include <cmath>

#include "connection/pemo/pemo_node_checks.h"
#include "connection/pemo/pemo_take_over.h"
#include "tests/fuzz/pemo_fuzz.h"

namespace {

void TakeOverEveryNode() {
    CPemoNodeChecks checks;
    SPemoControl control;
    control.Load(1);
    if (!PemoDesignCode(control.DesignCode(), checks.m_Settings.norm, checks.m_Settings.nad)) return;
    checks.m_Settings.resultKinds = 7;
    checks.Prepare();
    // bounded: a hostile model may name many nodes
    int nodes = 0;
    for (const CK& k : checks.m_NodeMembers) {
        if (++nodes > 20) break;
        checks.Classify(k.m_nNode);
    }
    for (const CAuswahldaten& s : checks.m_Selections) {
        for (int choice = 0; choice < 6; ++choice) {
            SPemoTakeOverRequest request;
            request.resultKinds = 7;
            request.resultChoice = choice;
            const int kind = PemoResultKind(7, choice);
            const std::vector<std::string> entries = PemoLoadEntries(kind);
            request.loadEntry = entries.empty() ? "LF 1" : entries.front();
            for (int slot = 0; slot < CAuswahldaten::kSlots; ++slot) {
                SPemoForceSource source;
                const auto k = static_cast<std::size_t>(slot);
                source.first = {s.m_Stab[k]->FirstResult(kEvlb), s.m_Stab[k]->FirstResult(kEvn1),
                                s.m_Stab[k]->FirstResult(kEvnb)};
                source.startsAtNode = s.m_bStartsAtNode[k];
                if (slot < s.m_nMembers) request.sources.push_back(source);
            }
            request.serviceClass = s.m_Mate[0]->ServiceClass();
            request.width = 14;
            request.extremes = 28;
            const SPemoTakenForces out = PemoTakeOverForces(request);
            if (!out.ok()) FuzzCheck(out.loads.empty());
            for (const SPemoTakenLoad& l : out.loads) {
                for (const SPemoForces& f : l.forces)
                    for (const double v : f) FuzzCheck(std::isfinite(v));
                FuzzCheck(l.durationClass >= 0 && l.durationClass <= 4);
            }
            FuzzCheck(sel_mode() == 0);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string folder = pemo_fuzz::Folder();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.size() < 8) bytes.resize(8, '\0');
    std::memcpy(bytes.data(), "ZV-PEMO ", 8);
    const std::string path = folder + "/model.pem";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        if (dbs_load_position(path.c_str(), 0) >= 0) TakeOverEveryNode();
    }
    PemoResetContext();
    return 0;
}
