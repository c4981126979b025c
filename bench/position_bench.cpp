// Reads, writes and fingerprints a position with a 200-entry variable sheet, 50 load
// combinations and 20 load transfers from one source position: the work of opening a
// position in a dialog and of the driver's check before a calculation.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/temp_folder.h"
#include "framework/position_data/base_data.h"
#include "platform/ui/message_box.h"
#include "platform/zvdom/zvdom.h"

namespace {

class CBenchData : public CBaseData {
public:
    BOOL CheckInput(std::vector<std::string>*, int) override { return TRUE; }
};

const std::string& Folder() {
    static const std::string folder = [] {
        const std::string made = BenchTempFolder("positionbench");
        ::setenv("ZEV_USER_DIR", made.c_str(), 1);
        ::setenv("ZEV_INSTALL_DIR", made.c_str(), 1);
        SetMessageBoxHandler([](const MessageBoxRequest&) { return IDOK; });
        return made;
    }();
    return folder;
}

std::string SourcePath() {
    return Folder() + "/Quelle";
}
std::string PositionPath() {
    return Folder() + "/Position.zvx";
}

void BuildSource() {
    const ZVHANDLE doc = ZVDOM_CreateDoc("root");
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVDOM_SetString(root, "progname", "STAB");
    ZVDOM_SetString(root, "modulename", "H1");
    ZVDOM_AddChildElement(root, "info");
    CLKData lk;
    lk.m_bIsInit = true;
    CLKData::LK_EinwType own;
    own.einw = 1;
    own.title = own.desc = "Eigengewicht";
    lk.m_aEinw.push_back(own);
    lk.m_aLastfaelle.push_back({1, 1});
    lk.WriteData(ZVDOM_AddChildElement(root, "input"));
    const ZVHANDLE exports = ZVDOM_AddChildElement(root, "exports");
    for (char support = 'A'; support <= 'T'; ++support) {
        const ZVHANDLE folder = ZVDOM_AddChildElement(exports, "folder");
        ZVDOM_SetString(folder, "desc", std::string("Auflager ") + support);
        const ZVHANDLE extremal = ZVDOM_AddChildElement(folder, "folder");
        ZVDOM_SetString(extremal, "desc", "extremal");
        const char* names[] = {"max A", "min A", "A (g)", "A (max-g)"};
        for (int i = 0; i < 4; ++i) {
            const ZVHANDLE value = ZVDOM_AddChildElement(extremal, "value");
            ZVDOM_SetString(value, "desc", names[i]);
            ZVDOM_SetString(value, "unit", "kN");
            ZVDOM_SetDouble(value, "val", 10.0 - 3 * i + support);
        }
    }
    ZVDOM_SaveDocAs(doc, SourcePath() + ".zvx");
    ZVDOM_CloseDoc(doc);
}

void BuildPosition() {
    BuildSource();
    const ZVHANDLE doc = ZVDOM_CreateDoc("root");
    ZVDOM_SaveDocAs(doc, PositionPath());
    CBenchData data;
    data.m_hDoc = doc;
    data.m_strProgName = "ZIDO";
    data.m_strModuleName = "T1";
    data.m_varDef.SetEntryCount(200);
    for (int i = 0; i < 200; ++i) {
        data.m_varDef.ChangeEntryType(i, i % 10 == 0 ? CVarDef::kHeader : CVarDef::kVariable);
        if (auto* v = dynamic_cast<CVarDef::CVarDefVariable*>(data.m_varDef.GetEntry(i))) {
            v->varName = "v" + std::to_string(i);
            v->desc = "Wert " + std::to_string(i);
            v->unit = "kN";
            v->val = i > 1 ? ("v" + std::to_string(i - 1) + "+1").c_str() : "1";
            v->bExported = i % 4 == 0;
        }
    }
    data.m_lkData.m_bIsInit = true;
    for (int i = 1; i <= 5; ++i) {
        CLKData::LK_EinwType e;
        e.einw = i;
        e.title = e.desc = "Einwirkung " + std::to_string(i);
        e.indexGruppe = e.indexGruppeHHHH = i == 1 ? 0 : 1;
        data.m_lkData.m_aEinw.push_back(e);
        data.m_lkData.m_aLastfaelle.push_back({i, i});
    }
    for (int i = 0; i < 50; ++i) {
        CLKData::LK_ResultType r;
        r.art = "GZT";
        r.regel = "1.35*G + 1.5*Q" + std::to_string(i % 4 + 1);
        r.desc = "Kombination " + std::to_string(i + 1);
        data.m_lkData.m_aResults.push_back(r);
    }
    for (int i = 0; i < 20; ++i) {
        CLUDataObj transfer;
        transfer.m_strPosition = SourcePath();
        transfer.m_strAuflager = std::string("Auflager ") + static_cast<char>('A' + i);
        data.m_luList.m_aData.push_back(transfer);
    }
    data.WriteData(doc);
    ZVDOM_SaveDoc(doc);
    ZVDOM_CloseDoc(doc);
}

const bool kBuilt = (BuildPosition(), true);

void BM_ReadWrite(benchmark::State& state) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(PositionPath());
    std::size_t loads = 0;
    for (auto _ : state) {
        CBenchData data;
        data.m_hDoc = doc;
        data.ReadData(doc);
        data.WriteData(doc);
        loads = 0;
        for (const CLUDataObj& transfer : data.m_luList.m_aData) loads += transfer.m_load.size();
        benchmark::DoNotOptimize(data.m_varDef.GetEntryCount());
    }
    // The loads the transfers took over from the source while reading.
    state.counters["loads"] = static_cast<double>(loads);
    ZVDOM_CloseDoc(doc);
}
BENCHMARK(BM_ReadWrite)->Unit(benchmark::kMillisecond);

void BM_OpenReadWriteFingerprint(benchmark::State& state) {
    for (auto _ : state) {
        const ZVHANDLE doc = ZVDOM_OpenDoc(PositionPath());
        CBenchData data;
        data.m_hDoc = doc;
        data.ReadData(doc);
        data.WriteData(doc);
        CFingerPrint fp;
        data.GetInputFingerprint(fp);
        benchmark::DoNotOptimize(fp.m_Digest[0]);
        ZVDOM_CloseDoc(doc);
    }
}
BENCHMARK(BM_OpenReadWriteFingerprint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
