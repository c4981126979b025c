// The roof's notched-support block and its input-data steps: a rafter notched onto a middle
// purlin and anchored to it, documented by its input, the notch and anchorage section and, in
// the short document, its picture.
#include <cmath>
#include <string>

#include "connection/documents/anschluss_output.h"
#include "connection/documents/anschluss_output_h8.h"
#include "connection/documents/document_text.h"
#include "framework/values/cdouble.h"
#include "platform/win/format.h"

using namespace conndoc;

namespace {

// A load value as the calculation reads it (a formula gives its value); not a number shows 0.
double NotchLoad(ZVHANDLE loadCase, const char* key) {
    const double v = ReadCDouble(loadCase, key).GetValue();
    return std::isfinite(v) ? v : 0.0;
}

}  // namespace

bool CAnschlussOutput::WriteNotchBlockH8(long k, BOOL bFull) {
    const CRoofDocument::SItem item = CRoofDocument::Item(*this, "Auskl_", k);
    // 1. a native support that was never calculated ends the list
    if (IsNative() && (ZVDOM_FindFirstChild(item.input, "Verankerung") == 0 ||
                       ZVDOM_FindFirstChild(item.result, "Anker") == 0))
        return false;
    // 2.-3.
    CRoofDocument::Heading(*this, item);
    WriteAnnotation(5);
    // 4.
    WriteInputH8(bFull, 4);
    // 5. the calculation of a roof-module position leaves out k_cr by its own input as well,
    // so the note follows it there too
    WriteAnchorageH8(k, CRoofDocument::NoCrackFactor(*this), 0);
    // 6.
    if (!bFull) {
        CRoofDocument::Picture(*this, 8, IsNative() ? 10.0 : 5.0);
        EmptyParagraphs(1);
    }
    return true;
}

void CAnschlussOutput::WriteInputNotchH8(BOOL bFull) {
    const CRoofDocument::SItem item = CRoofDocument::CurrentItem(*this, "Auskl_", "IAk");
    // 1.
    ReadMembers(item.input, kRoofMembers, kRoofNotchDetail, true);
    // 2.
    if (m_H8.options & 4) InsertGeometryPicture(8, bFull ? 0 : 1, 0.0, 10.0);
    // 3.
    Paragraph(-2, T("Eingabedaten"));
    Paragraph(-3, TF("%s:", T(bFull ? "Geometrie und Art der Berechnung" : "Geometrie").c_str()));
    EmptyParagraphs(1);
    // 4.-5.
    if (bFull) RoofCalcKindTableH8(0);
    TableBegin({4.75, 4.5, 5.75});
    RowFormat(0);
    if (bFull) RoofMemberRowH8(0, T("Sparren:").c_str(), false, true);
    RoofMemberRowH8(1, T("Pfette:").c_str(), false, false);
    RtfEmptyCells(3);
    // 6.
    if (m_H8.verification) {
        const double depth = IsNative() ? ZVDOM_GetDouble(item.input, "Ausklink")
                                        : ReadCDouble(InputElement(), "t").GetValue();
        Cell(TF("\\ql %s:", T("Ausklinkung").c_str()));
        Cell(Format("\\ql e = %s cm", Num(depth, 1).c_str()));
    }
    TableEnd();
    EmptyParagraphs(1);
    // 7.
    if (!bFull) return;
    if (m_H8.options & 1) {
        Paragraph(-3, TF("%s:", T("Material").c_str()));
        RoofMaterialTableH8({0, 1});
        TableEnd();
    }
    // 8.
    EmptyParagraphs(1);
    const char* const keys[6] = {"N_A", "Q_A", "M_A", "A_A", "A_Ah", "KLED_A"};
    const char* const flat[6] = {"N", "Q", "M", "Av", "Ah", "kled"};
    const char* const* used = IsNative() ? keys : flat;
    CRoofDocument::LoadTableBegin(
        *this, {1.0, 2.0, 2.0, 2.0, 2.0, 2.0, 4.0},
        {"\\qc N\\sub d", "\\qc V\\sub d", "\\qc M\\sub d", "\\qc A\\sub vd", "\\qc A\\sub hd"});
    const int count = CRoofDocument::LoadCaseCount(item.loads, "AnzahlAk");
    for (int j = 0; j < count; ++j) {
        const ZVHANDLE lc = ZVDOM_FindFirstChild(item.loads, Format("lasten_%i", j));
        double v[5];
        bool loaded = false;
        for (int i = 0; i < 5; ++i) {
            v[i] = NotchLoad(lc, used[i]);
            loaded = loaded || v[i] != 0;
        }
        if (!loaded) continue;
        Cell(Format("\\qc %i", j + 1));
        for (int i = 0; i < 5; ++i) i == 2 ? CRoofDocument::MomentCell(v[i]) : CRoofDocument::ForceCell(v[i]);
        RtfLoadDuration(static_cast<int>(ZVDOM_GetInt(lc, used[5])));
    }
    TableEnd();
    if (ZVDOM_GetInt(item.loads, "AnzahlAk") > count) OmittedLoadCasesNote(count);
    EmptyParagraphs(1);
    // 9.
    RoofLoadPicturesH8(item.loads, 8, count, 6);
}
