/*
 * Presents the stored results of the step joint as text beside a preview of the same load case.
 * Entry 0 of m_results holds the governing record and entry k that of load case k, and this index
 * runs unchanged through the case list, the text and the preview. The text comes from constant
 * line tables chosen by the kind of joint. ResultsShown in the joint is set while the page shows
 * results and cleared when it is left.
 */
#include "modules/kesbran/pages/v_ergs_h6.h"

#include <algorithm>
#include <functional>
#include <span>

#include "modules/kesbran/types/versatz.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/win/format.h"

namespace {

// Both the constructor and Template take this set, so the ids the page works with are those its
// dialog is made with.
constexpr CCaseListResultsPage::SControls kStepJointResults{3218, 3219, 3221, 26260};

// A line of the result text: its format and the value of the record it prints.
struct SResultLine {
    const char* format;
    // A pointer to member lets the tables be constants: the record is supplied only when the text
    // is built. Each format must contain exactly one conversion for a double.
    double CVAus::*value;
};
constexpr SResultLine kSingleOneSided[] = {{"erf.tv = %.1lf cm\r\n", &CVAus::tv1v},
                                           {"erf.lv = %.1lf cm\r\n", &CVAus::lv1v}};
constexpr SResultLine kSingleTwoSided[] = {{"erf.tv1 = %.1lf cm\r\n", &CVAus::tv1v},
                                           {"erf.lv1 = %.1lf cm\r\n", &CVAus::lv1v},
                                           {"erf.tv2 = %.1lf cm\r\n", &CVAus::tv2v},
                                           {"erf.lv2 = %.1lf cm\r\n", &CVAus::lv2v}};
// The order of the lines is the order of printing. The double forms add the values ending in h to
// those ending in v; the two-sided forms add the second strut's.
constexpr SResultLine kDoubleOneSided[] = {{"erf.tvv = %.1lf cm\r\n", &CVAus::tv1v},
                                           {"erf.lvv = %.1lf cm\r\n", &CVAus::lv1v},
                                           {"erf.tvh = %.1lf cm\r\n", &CVAus::tv1h},
                                           {"erf.lvh = %.1lf cm\r\n", &CVAus::lv1h}};
constexpr SResultLine kDoubleTwoSided[] = {
    {"erf.tv1v = %.1lf cm\r\n", &CVAus::tv1v}, {"erf.lv1v = %.1lf cm\r\n", &CVAus::lv1v},
    {"erf.tv1h = %.1lf cm\r\n", &CVAus::tv1h}, {"erf.lv1h = %.1lf cm\r\n", &CVAus::lv1h},
    {"erf.tv2v = %.1lf cm\r\n", &CVAus::tv2v}, {"erf.lv2v = %.1lf cm\r\n", &CVAus::lv2v},
    {"erf.tv2h = %.1lf cm\r\n", &CVAus::tv2h}, {"erf.lv2h = %.1lf cm\r\n", &CVAus::lv2h}};

}  // namespace

CVErgs::CVErgs() : CCaseListResultsPage(kTemplate, "H6", "vdialog", kStepJointResults) {}

const CRuntimeClass* CVErgs::GetThisClass() {
    static const CRuntimeClass c{"CVErgs", CCaseListResultsPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CVErgs::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CVErgs::Template() {
    return MakeTemplate(kTemplate, kStepJointResults);
}

CVersatz* CVErgs::Joint() const {
    return static_cast<CVersatz*>(m_pType);
}

// Static and given its translator, so the text can be built without a page.
std::string CVErgs::ResultText(const CVersatz& joint, int k,
                               const std::function<std::string(const char*)>& tr) {
    if (k < 0 || k >= static_cast<int>(joint.m_results.size())) return {};
    // In design, with Nachweis unset, a governing record that is not ok yields the error message
    // alone. Single load cases, and the governing record when Nachweis is set, print their values
    // even if ok is false.
    const CVAus& r = joint.m_results[static_cast<std::size_t>(k)];
    // 4.
    if (!joint.Nachweis && k == 0 && !r.ok)
        return tr("FEHLER: Der Anschluss ist nicht für alle Lastfälle möglich!");
    // 1.
    std::string text = k == 0 ? tr("Maßgebende Ergebnisse:\r\n") : Format(tr("Lastfall %i:\r\n").c_str(), k);
    // 2.-3.
    const bool twin = joint.Art >= 4;
    // Art from 4 on selects the double tables: Art 4 on two sides prints eight lines, Art 3 on one
    // side prints two.
    std::span<const SResultLine> lines =
        twin ? (joint.Einseitig ? std::span<const SResultLine>(kDoubleOneSided)
                                : std::span<const SResultLine>(kDoubleTwoSided))
             : (joint.Einseitig ? std::span<const SResultLine>(kSingleOneSided)
                                : std::span<const SResultLine>(kSingleTwoSided));
    // The format is translated before it is filled in, so a translation must keep the %.1lf.
    for (const SResultLine& line : lines) text += Format(tr(line.format).c_str(), r.*line.value);
    return text;
}

void CVErgs::ShowResultText(int k) {
    CVersatz* v = Joint();
    if (!v) return;
    // An index without a record gives an empty text, which clears the notes.
    m_strNotes = ResultText(*v, k, [this](const char* text) { return Translate(text); });
    UpdateData(FALSE);
}

// The list offers no case without a record: with maxLF 5 and four records, indices 0 to 3, it gets
// 3 cases; with no records the -1 is raised to 0. The first text and the preview both start with
// the governing results.
void CVErgs::OnPageShown() {
    CVersatz* v = Joint();
    // 1.
    UpdateData(FALSE);
    if (!v) return;
    // 2. the cases whose results are held, no more
    const int cases = std::clamp(std::min(v->maxLF, static_cast<int>(v->m_results.size()) - 1), 0, v->maxLF);
    FillCaseList(v->maxLF != 0, cases);
    v->ResultsShown = v->maxLF != 0;
    if (v->ResultsShown) ShowResultText(0);
    // 3.
    if (v->Graph3D) v->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
    v->UpdatePreview(0);
    ShowTwoDimensionalView();
}

// The document view is left as well, so the next page does not start with the preview on the
// document.
void CVErgs::OnPageHidden() {
    UpdateData(TRUE);
    if (CVersatz* v = Joint()) v->ResultsShown = false;
    LeaveDocumentView();
}

// The controls are read before ShowResultText writes the dialog back; otherwise that write would
// replace input not yet taken over.
void CVErgs::OnCaseChosen(int k) {
    UpdateData(TRUE);
    if (CVersatz* v = Joint()) v->UpdatePreview(k);
    ShowResultText(k);
}
