// The hanger ("Aufhängung"): a suspended beam hung from a hanging post by a steel strap,
// which a fastener group joins to the post, with a pressure plate, welds, a bolt between
// the steel parts and an optional cross timber. Holds the hanger's input, its defaults,
// its load cases and its results, and reads and writes them in the position's "input".
// Plate sizes and welds in mm, member sizes in cm, forces in kN, moments in kNm.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "connection/calc/anschluss_keys_h1.h"
#include "connection/design/bauteil.h"
#include "connection/design/verbind.h"
#include "framework/values/cdouble.h"
#include "modules/kesbran/type_base/basis.h"
#include "modules/kesbran/type_base/load_records.h"
#include "modules/kesbran/type_base/result_records.h"

class CPlauCtrlV2;

class CAufh : public CBasis {
public:
    struct SPlate {
        CDouble b, h, l;
        std::string Mat;
    };
    struct SWeld {
        CDouble aw, al;
    };

    CAufh();

    int* GetFeuchte() override { return &Feuchte; }
    int* GetKeinKCR() override { return &keinKCR; }
    bool HasVerfahren() const override { return true; }
    int GetOutputKind() const override { return 1; }
    std::optional<SPreviewDrawing> PreviewDrawing() const override {
        return SPreviewDrawing{"H1", ResultsShown, -2, 0};
    }
    int PreviewLoadCase(const std::string& type) const override;
    int LoadCaseCount() const override { return static_cast<int>(m_loads.size()) - 1; }
    int* GetOutputSwitch(int n) override;
    // A picked element of the sketch focuses its input on the geometry or the loads page;
    // nothing while the results are shown.
    void OnGraphicPick(int element) override;

    void SetDefaults() override;
    void ReadData(ZVHANDLE document, double version) override;
    void LoadMaterials() override;
    void WriteData(ZVHANDLE document) override;
    void ReadResults(ZVHANDLE document) override;
    void SetParser() override;
    BOOL CheckPlausibility(CPlauCtrlV2* list, int nMode) override;
    // The elements of the template that the calculation reads.
    static std::span<const char* const> TemplateElements();

    double CalcRequiredLength();
    void CalcMinDistances();
    // The group between the strap and the post: their sizes and materials as they stand.
    void SetGroupGeometry();
    // The group's spacings as every read sets them: their minima, the rows centred across the
    // hanging post's depth (its width when the bolts bore along the beam), where the straps lie.
    void SetSpacingsToMinima();
    void DeriveFromInput() override;
    void SetPlate(bool second, const CDouble& b, const CDouble& h, const CDouble& l, std::string mat);
    void GetPlate(bool second, CDouble& b, CDouble& h, CDouble& l, std::string& mat) const;
    void GetLoad(int n, CDouble& Nb, CDouble& Qz, CDouble& My, CDouble& Ab, CDouble& Nq, CDouble& Qq,
                 CDouble& Mq, CDouble& Aq, int& HZ) const;
    void SetFastener(std::string kind, std::string bolt, int AnzF, int AnzS, const std::string& diameter);
    void InitBoltTable();

    // The members in the order of kHangerMembers' `type`: [0] suspended beam, [1] cross timber,
    // [2] hanging post. Member() finds one by its place in that table.
    std::array<CBauteil, 3> m_members;
    CBauteil& Member(int which) { return m_members[TypeIndex(which)]; }
    const CBauteil& Member(int which) const { return m_members[TypeIndex(which)]; }
    CVerbind m_group;
    std::vector<CALoad> m_loads;
    std::vector<CAAus> m_results;
    bool ResultsShown = false;
    // Utilisation graphics: suspended beam, cross beam, pressure plate, steel strap.
    int m_nSwitch3 = 0, m_nSwitch4 = 0, m_nSwitch1 = 0, m_nSwitch2 = 0;
    std::array<int, 18> m_mass{};  // "mass0" … "mass17", the governing load cases
    std::array<double, 11> m_boltAreas{};
    std::array<std::string, 11> m_boltNames;
    // [0] the steel strap, [1] the pressure plate.
    std::array<SPlate, 2> m_plates;
    SWeld m_weld;
    std::string m_strBolt = "M 20";
    int Bohrung = 0;

private:
    static std::size_t TypeIndex(int which) { return static_cast<std::size_t>(kHangerMembers[which].type); }

    // Reading "input", in the order of its steps.
    void ReadMembers(ZVHANDLE input);
    void ReadPlates(ZVHANDLE input);
    void ReadLoads(ZVHANDLE input, double version);
    void ReadConnection(ZVHANDLE document, ZVHANDLE anschluss, double version);

    // The output switches with their "Ausgabe" bits, highest first.
    std::array<std::pair<int, int*>, 8> OutputBits();
};

// The type data class by its token, for the tables built from the connection type list.
using CConnectionH1 = CAufh;
