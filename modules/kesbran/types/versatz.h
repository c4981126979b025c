// The step joint ("Versatz"): one or two compression struts notched into a timber member, the
// forces passing by contact in the notches, without fasteners, in one of eight notch forms;
// verified for the given notch depths and length in front of the notch, or designed. Holds the
// step joint's input, defaults, load cases and results, and reads and writes them in the
// position's "input". Sizes in cm, angles in degrees, forces in kN, moments in kNm.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "connection/design/bauteil.h"
#include "framework/values/cdouble.h"
#include "modules/kesbran/type_base/basis.h"
#include "modules/kesbran/type_base/load_records.h"
#include "modules/kesbran/type_base/result_records.h"

class CPlauCtrlV2;

class CVersatz : public CBasis {
public:
    static constexpr int kKindCount = 8;

    CVersatz();

    int* GetFeuchte() override { return &Feuchte; }
    int* GetKeinKCR() override { return &keinKCR; }
    bool HasVerfahren() const override { return false; }
    int GetOutputKind() const override { return 4; }
    int* GetOutputSwitch(int n) override { return n == 1 ? nullptr : &m_bCheckNotchedMember; }

    void SetDefaults() override;
    void ReadData(ZVHANDLE document, double version) override;
    void LoadMaterials() override;
    void WriteData(ZVHANDLE document) override;
    void ReadResults(ZVHANDLE document) override;
    void SetParser() override;
    BOOL CheckPlausibility(CPlauCtrlV2* list, int nMode) override;
    // The elements of the template that the calculation reads.
    static std::span<const char* const> TemplateElements();
    // The notch form texts as stored in "Art", in the order of their index.
    static const std::array<std::string, kKindCount>& KindTexts();

    // A click on a drawn element goes to its input; nothing while the results are shown.
    void OnGraphicPick(int code) override;

    void SetBeam(const CDouble& b, const CDouble& h, std::string mat, const CDouble& lvValue);
    // Strut 1 or 2.
    void SetStrut(int k, const CDouble& b, const CDouble& h, std::string mat, const CDouble& tvvValue,
                  const CDouble& tvhValue, const CDouble& alpha);

    CBauteil balken;
    CBauteil strebe_0;
    CBauteil strebe_1;
    std::vector<CH245Load> m_loads;
    std::vector<CVAus> m_results;
    bool Nachweis = true;
    bool Einseitig = false;
    bool ResultsShown = false;
    int m_bCheckNotchedMember = 1;
    int maxLF = 0;
    int Art = 0;
    CDouble lv;
    std::array<CDouble, 2> tvv;
    std::array<CDouble, 2> tvh;
    std::array<std::string, kKindCount> m_kinds;

protected:
    std::optional<SPreviewDrawing> PreviewDrawing() const override {
        return SPreviewDrawing{"H6", ResultsShown, 0, 0};
    }
    int PreviewLoadCase(const std::string& type) const override { return ListedPreviewLoadCase(type); }
    int LoadCaseCount() const override { return static_cast<int>(m_loads.size()) - 1; }

private:
    void ReadLoads(ZVHANDLE input, double version);
    std::array<std::pair<int, int*>, 6> OutputBits();
};

// The type data class by its token, for the tables built from the connection type list.
using CConnectionH6 = CVersatz;
