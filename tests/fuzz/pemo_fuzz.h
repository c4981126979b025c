// What the two fuzz targets of the model files share: the input is written as a model file
// (its first bytes made those of the target's format) and loaded; a file that loads is
// saved and loaded again, and must give the same model.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "connection/pemo/pemo_context.h"
#include "connection/pemo/pemo_dyna.h"
#include "connection/pemo/pemo_file.h"
#include "connection/pemo/pemo_koll.h"
#include "connection/pemo/pemo_loader.h"
#include "connection/pemo/pemo_node_checks.h"
#include "connection/pemo/pemo_profile_link.h"
#include "connection/pemo/pemo_records.h"
#include "connection/pemo/pemo_select.h"
#include "connection/pemo/pemo_store.h"
#include "platform/kvr/kvr.h"
#include "tests/fuzz/fuzz_support.h"

namespace pemo_fuzz {

inline const std::string& Folder() {
    static const std::string folder = [] {
        const std::string& install = FuzzInstallation();
        const int db = KVR_DB_Open(install + "/profil.kvw", 1);
        KVR_DB_Save(db);
        KVR_DB_Close(db);
        SetMessageBoxHandler([](const MessageBoxRequest&) { return IDOK; });
        return FuzzScratch();
    }();
    return folder;
}

// Every record of the store with its number, chapter by chapter (through the "pack" order,
// so that a chapter grown to a high record number costs its records, not its slots).
inline std::vector<std::vector<unsigned char>> Model() {
    std::vector<std::vector<unsigned char>> all;
    for (int c = 1; c <= 21; ++c) {
        FuzzCheck(dbm_nrec(c) <= dbm_mrec(c));
        FuzzCheck(dbm_sort(c, "pack") == c);
        const int length = dbm_lrec(c);
        for (int p = 1; p <= dbm_nrec(c); ++p) {
            std::vector<unsigned char> record(static_cast<std::size_t>(length) + 8);
            std::memcpy(record.data(), &c, 4);
            const int r = dbm_sget(c, p, record.data() + 8);
            FuzzCheck(r > 0);
            std::memcpy(record.data() + 4, &r, 4);
            all.push_back(std::move(record));
        }
    }
    return all;
}

// The loads of a model as the import takes them: classes and texts of the combinations, the
// governing loads of the first members' ends in every selection mode, the spectrum.
inline void Loads() {
    koll_update_classes();
    char text[64];
    for (int row = 0; row <= 5; ++row) koll_text(row, sizeof text, text);
    std::vector<int> numbers;
    std::vector<double> values;
    double out[kPemoForces];
    const int modes[][2] = {{22, 0}, {41, 1}, {51, 1}, {33, 1}, {43, 0}};
    for (const auto& [mode, index] : modes) {
        sel_prepare(mode, index);
        sel_set_service_class(1);
        for (int m = 1; m <= 3; ++m)
            for (int end = 0; end < 2; ++end) {
                if (!PemoMemberEndLoads(m, end, numbers, values)) continue;
                for (int selector = 0; selector < 2 * kPemoForces; ++selector)
                    sel_governing(static_cast<int>(numbers.size()), kPemoForces, selector, numbers.data(),
                                  values.data(), out, 0.0, nullptr);
            }
        sel_close();
    }
    for (int d = 0; d < 3; ++d) dyn_spectrum(0.3, d);
}

// The import's classification of the first nodes: every node is offered or says why not, and
// every type offered has its selection record of a known type.
inline void Nodes() {
    struct NamedGlulam final : CPemoGlulamTest {
        bool IsGlulam(int, const std::string& name) const override { return !name.empty(); }
    };
    static const NamedGlulam anyNamed;
    CPemoNodeChecks checks;
    checks.SetGlulamTest(anyNamed);
    checks.m_Settings.nad = 1;
    checks.Prepare();
    const int count = checks.NodeCount() < 200 ? checks.NodeCount() : 200;
    for (int k = 1; k <= count; ++k) {
        const int node = checks.NodeAt(k);
        const SPemoNodeClass c = checks.Classify(node);
        FuzzCheck(c.Offered() == c.reason.empty());
        for (const int code : c.codes) FuzzCheck(FindSelection(checks.m_Selections, node, code) != nullptr);
    }
    for (const CAuswahldaten& s : checks.m_Selections) {
        FuzzCheck(s.TypeCode() != 0);
        FuzzCheck(s.m_nMembers >= 1 && s.m_nMembers <= CAuswahldaten::kSlots);
    }
}

// The cross-sections linked from their names: every record ends defined by values or with
// one or eleven stations, and its name within its field.
inline void Profiles() {
    if (dbs_make_profiles() == 0) return;
    for (int p = 1; p <= dbm_nrec(kQuer); ++p) {
        std::vector<unsigned char> record(304);
        FuzzCheck(dbm_sget(kQuer, p, record.data()) > 0);
        const int stations = pemo::I32(record, 208);
        FuzzCheck(stations == 0 || stations == 1 || stations == 11);
        FuzzCheck(stations != 0 || pemo::I32(record, 4) == 300);
        FuzzCheck(std::memchr(record.data() + 24, 0, 32) != nullptr);
        FuzzCheck(dbs_profile_link(record.data(), -1, 0, 0) == 1);
    }
}

// Loads the input with `head` laid over its first bytes (at the offsets given).
inline void Run(const std::uint8_t* data, std::size_t size,
                const std::vector<std::pair<std::size_t, std::string>>& head) {
    const std::string folder = Folder();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const auto& [at, text] : head) {
        if (bytes.size() < at + text.size()) bytes.resize(at + text.size(), '\0');
        std::memcpy(bytes.data() + at, text.data(), text.size());
    }
    const std::string path = folder + "/model.pem";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    if (dbs_load_position(path.c_str(), 0) >= 0) {
        SPemoControl control;
        FuzzCheck(control.Load(1) && control.ProgramVersion() == 12.23);
        Loads();
        Nodes();
        const auto model = Model();
        const std::string saved = folder + "/saved.pem";
        FuzzCheck(dbs_save_position(saved.c_str()) == 1);
        if (dbs_load_position(saved.c_str(), 0) < 0) FuzzFail("a saved model does not load");
        if (Model() != model) FuzzFail("a saved model loads as another model");
        Profiles();
    }
    PemoResetContext();
}

}  // namespace pemo_fuzz
