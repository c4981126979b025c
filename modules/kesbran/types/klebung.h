// Glued-in rods ("Eingeklebte stiftförmige Verbindungsmittel"): steel rods glued into one
// timber member in a rectangular pattern of AnzF rods in y times AnzS rods in z, loaded by
// characteristic actions that the position's load combinations combine, or by design forces.
// Holds the input, its defaults, its loads and the results per combination, reads and writes
// them in the position's "input", sets the load combinations up for this type, and corrects
// the rod pattern after an input change so that it fits the member. Lengths in cm.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "connection/design/bauteil.h"
#include "connection/design/verbind.h"
#include "modules/kesbran/type_base/basis.h"
#include "modules/kesbran/type_base/load_records.h"
#include "modules/kesbran/type_base/result_records.h"

class CPlauCtrlV2;
class CLKData;

class CKlebung : public CBasis {
public:
    // The input that changed, for CheckGeometry.
    enum EItem {
        kWidth = 0,
        kHeight,
        kRodKind,
        kDiameter,
        kCountY,
        kCountZ,
        kSpacingY,
        kEdgeY,
        kSpacingZ,
        kEdgeZ,
        kAllMinima,
    };

    CKlebung();

    int* GetFeuchte() override { return &Feuchte; }
    int GetOutputKind() const override { return 6; }
    // the loads page as given or as design loads
    int PageVariant(int tab) const override { return tab == 3 ? Design : 0; }

    void SetDefaults() override;
    void ReadData(ZVHANDLE document, double version) override;
    void LoadMaterials() override;
    void DeriveFromInput() override;
    void WriteData(ZVHANDLE document) override;
    void ReadResults(ZVHANDLE document) override;
    void SetParser() override;
    BOOL CheckPlausibility(CPlauCtrlV2* list, int nMode) override;
    static std::span<const char* const> TemplateElements();
    // The code the record is read under, from the stored one: the rods have no calculation under
    // the old code (0), which the settings page shows and the reading takes as DIN 1052 (code 1,
    // annex 0); any other code as stored. The calculation of a stored position takes the same.
    static std::pair<int, int> CodeAsRead(int norm, int nad) {
        return norm == 0 ? std::pair{1, 0} : std::pair{norm, nad};
    }

    // A click on a drawn element goes to its input; nothing while the results are shown.
    void OnGraphicPick(int code) override;

    // Corrects the rod pattern after the input `item` changed so that it fits the member; true
    // when a value was corrected. Each correction is told in a message box.
    bool CheckGeometry(int item);
    // The rods centred in the directions the member bounds, each row at its own spacing.
    void CentreRods();
    // The spacings at the minima of the read's spacing mode ("Faser" + 7): along a rod's own
    // axis the minimum along it and the edge at 50, across it the minimum across, the rods
    // centred. What a new rod and a design for the spacings set.
    void SetSpacingsToMinima();
    // The rows of the calculation mode dialog.
    enum EModeRow { kModeCalculation = 0, kModeGrain, kModeDesignTarget, kModeLoadInput };
    // Adjusts the rod pattern after a row of the mode dialog changed (the data already hold
    // the new choice; `previousBemAuf` is the design target before it).
    void AdjustToMode(EModeRow row, int previousBemAuf);
    // The ids of the messages of the last CheckGeometry ("W2", "YN", "LB", …), for the caller.
    const std::vector<std::string>& GeometryMessages() const { return m_geometryMessages; }

    // The load-case list of the load combinations from the loads: each load-case number once,
    // in the order of first use, with the action of its first load.
    void RebuildLoadCases(CLKData& lk) const;
    // The load-case list and the combinations formed anew from the actions and the loads, as
    // every read forms them; every save does so too, so that the stored list follows the edits.
    void SetUpLoadCombinations();
    // Whether a save keeps the load: one whose every value is 0 is dropped.
    static bool IsStoredLoad(const CZARNH10_LastType& load);

    CBauteil balken;
    CVerbind m_group;
    std::vector<CZARNH10_LastType> m_loads;
    std::vector<CKAus> LoadResults;
    std::vector<CKAus> CombinationResults;
    bool Nachweis = true;
    bool ResultsShown = false;
    int BemAuf = 1;
    int Design = 0;
    int Faser = 0;
    std::array<int, 9> m_decisive{};  // maxRAXL … maxRQZL

protected:
    std::optional<SPreviewDrawing> PreviewDrawing() const override {
        return SPreviewDrawing{"H10", ResultsShown, 0, 0};
    }
    int PreviewLoadCase(const std::string& type) const override;
    int BoundedPreviewLoadCase(int loadCase) const override;

private:
    friend class CGluedRodsGeometry;
    void ReadLoads(ZVHANDLE input);
    void ReadConnection(ZVHANDLE document, ZVHANDLE anschluss, double version);
    std::array<std::pair<int, int*>, 5> OutputBits();
    void Tell(const char* id, const char* text, bool translated);
    std::vector<std::string> m_geometryMessages;
};

// The type data class by its token, for the tables built from the connection type list.
using CConnectionH10 = CKlebung;
