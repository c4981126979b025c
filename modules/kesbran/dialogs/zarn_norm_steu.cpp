#include "modules/kesbran/dialogs/zarn_norm_steu.h"

#include <span>
#include <string>
#include <vector>

#include "modules/kesbran/dialogs/kesbran_dialog_resources.h"
#include "modules/kesbran/type_base/basis.h"
#include "platform/lingvar/lingvar.h"

namespace {

std::string NormTr(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "ZarnNormSteu", text);
}

std::vector<std::string> NormTexts(std::span<const char* const> texts) {
    std::vector<std::string> list;
    for (const char* text : texts) list.push_back(NormTr(text));
    return list;
}

constexpr const char* kMoistureDin[] = {"trocken", "allseitig bewittert (kein Gerüst)",
                                        "Gleichgewichtsfeuchte > 18%", "dauernd im Wasser stehend",
                                        "noch nicht halbtrockenes Gerüst"};
constexpr const char* kServiceClasses[] = {"Nutzungsklasse 1", "Nutzungsklasse 2", "Nutzungsklasse 3"};
constexpr const char* kMoistureClasses[] = {"Feuchteklasse 1", "Feuchteklasse 2", "Feuchteklasse 3"};
constexpr const char* kMethods[] = {"Vereinfachtes Verfahren", "Genaues Verfahren nach Anhang"};

// The moisture list of the codes 0 to 3; none for any other code.
std::span<const char* const> MoistureList(int norm) {
    switch (norm) {
        case 0:
            return kMoistureDin;
        case 1:
        case 2:
            return kServiceClasses;
        case 3:
            return kMoistureClasses;
        default:
            return {};
    }
}

}  // namespace

CZarnNormSteu::CZarnNormSteu(CWnd* parent)
    : CGridValuesDlg(kZarnNormSteuTemplate, parent,
                     {.gridId = kZarnNormSteuGrid,
                      .titleWeight = 6,
                      .valueWeight = 4,
                      .exchangeOnShow = true,
                      .resources = kKesbranResources}) {
    RegisterKesbranDialogResources();
}

const CRuntimeClass* CZarnNormSteu::GetThisClass() {
    static const CRuntimeClass c{"CZarnNormSteu", CGridValuesDlg::GetThisClass()};
    return &c;
}
const CRuntimeClass* CZarnNormSteu::GetRuntimeClass() const {
    return GetThisClass();
}

void CZarnNormSteu::BuildRows() {
    m_grid.SetTitle(" ");
    if (!m_pBasis) return;
    const int norm = m_pBasis->Norm;
    if (int* moisture = m_pBasis->GetFeuchte())
        AddChoiceRow(NormTr("Holzfeuchte"), moisture, NormTexts(MoistureList(norm)));
    if (norm == 1 && m_pBasis->HasVerfahren())
        AddChoiceRow(NormTr("Rechenverfahren"), &m_pBasis->Verfahren, NormTexts(kMethods));
    if (norm == 2)
        if (int* noCrackFactor = m_pBasis->GetKeinKCR())
            m_grid.AddCheck(NormTr("Rissbeiwert kcr wird nicht berücksichtigt"), noCrackFactor);
}

void CZarnNormSteu::OnGridShown() {
    SetWindowText(NormTr("Normsteuerwerte"));
}
