// The input chapter of the wall panel's calculation document: the system drawing, basics and
// geometry, materials and fasteners, the combination rules, the actions and the loads with
// the self weight.

#include <cerrno>

#include "connection/design/rtf_cells.h"
#include "framework/loads/combinations/lk_data.h"
#include "framework/system/private_temp_folder.h"
#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/rtfx/rtfx.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/win/format.h"

namespace {

using rtfcells::Number;
using rtfcells::RowFormat;
using rtfcells::TableBegin;

// The user's annotation i as a paragraph with a blank line after it, when it has a text.
void T1Note(CT1& panel, std::size_t i) {
    if (!panel.m_owner.annotations || i >= panel.m_owner.annotations->size()) return;
    const std::string& text = (*panel.m_owner.annotations)[i];
    if (text.empty()) return;
    rtfcells::Paragraph(0, rtfcells::PlainText(text));
    panel.RtfEmptyParagraphs(1);
}

// The input chapter, one method per step; the panel's entry chooses the sections its output
// settings ask for.
class T1InputChapter {
public:
    explicit T1InputChapter(CT1& wall)
        : panel(wall),
          n(wall.Rippen),
          b(wall.Tafel.Breite.GetValue()),
          h(wall.Tafel.Hoehe.GetValue()),
          al(wall.Tafel.al.GetValue()),
          am(wall.Tafel.am.GetValue()),
          t(wall.Tafel.t.GetValue()) {}

    // 3.-4.
    void Headings() {
        T1Note(panel, 1);
        paragraph(-2, "Eingabedaten");
        paragraph(-3, panel.Sys ? "Grundlagen und Geometrie:" : "Grundlagen:");
        panel.RtfEmptyParagraphs(1);
    }

    // 5.-6. the design code and the service class; the table goes on
    void Basics() {
        TableBegin({7.5, 6.5});
        RowFormat(0);
        cell("\\ql Berechnungsvorschrift:");
        if (panel.Norm == 0) {
            rtfcells::Text("\\ql DIN 1052:1988");
        } else if (panel.Norm == 1) {
            cell("\\ql DIN 1052");
        } else if (panel.Norm == 2) {
            cell(panel.NAD == 1 ? "\\ql DIN EN 1995-1-1  Nationaler Anhang: NA (DE)" : "\\ql EN 1995-1-1");
        } else {
            rtfcells::Text("\\ql SIA 265:2003");
        }
        cell("\\ql Umgebungsfeuchte:");
        filled("\\ql %s", tr(panel.Entry(panel.FeuchteListe, panel.Feuchte)).c_str());
        emptyRow();
    }

    // 7. the panel's geometry
    void Geometry() {
        cell("\\ql Abmessungen der Tafel:");
        filled("\\ql b/h = %.1lf / %.1lf cm", b, h);
        if (n == 1) {
            cell("\\ql Abstand Tafelrand - Mittelrippe:");
            filled("\\ql al = %.1lf cm", al);
            cell("\\ql Abstand Mittelrippe - Tafelrand:");
            filled("\\ql ar = %.1lf cm", b - al);
        } else if (n >= 2) {
            cell("\\ql Abstand Tafelrand - 1.Mittelrippe:");
            filled("\\ql al = %.1lf cm", al);
            cell("\\ql Abstand der Mittelrippen:");
            filled("\\ql am = %.1lf cm", am);
            filled("\\ql Abstand %i.Mittelrippe - Tafelrand:", n);
            filled("\\ql ar = %.1lf cm", b - al - (n - 1) * am);
        }
        emptyRow();
    }

    // 8.-9. the ribs' cross-sections, the sheathing and the spacings
    void Sections() {
        const auto width = [&](const char* label, const CDouble& value) {
            cell(label);
            filled("\\ql b = %.1lf cm", value.GetValue());
        };
        cell("\\ql Querschnitte der Rippen:");
        panel.RtfEmptyCells(1);
        cell("\\ql Tiefe:");
        filled("\\ql t = %.1lf cm", t);
        width("\\ql Randrippe:", panel.Rand);
        if (n > 0) width(n == 1 ? "\\ql Mittelrippe:" : "\\ql Mittelrippen:", panel.Mitte);
        width("\\ql Kopfrippe:", panel.Raehm);
        width("\\ql Fußrippe:", panel.Schwelle);
        emptyRow();
        if (panel.Seiten != 0) {
            cell("\\ql Dicke der Beplankungen:");
            filled("\\ql 1. Seite: t = %.1lf mm", panel.Tafel.tBepl1.GetValue() * 10);
            panel.RtfEmptyCells(1);
            filled("\\ql 2. Seite: t = %.1lf mm", panel.Tafel.tBepl2.GetValue() * 10);
        } else {
            cell("\\ql Dicke der Beplankung:");
            filled("\\ql einseitig t = %.1lf mm", panel.Tafel.tBepl1.GetValue() * 10);
        }
        emptyRow();
        const auto spacing = [&](const char* label, const CDouble& value) {
            cell(label);
            filled("\\ql a = %.2lf cm", value.GetValue());
        };
        cell("\\ql Abstände der Verbindungsmittel:");
        panel.RtfEmptyCells(1);
        spacing("\\ql an den Randrippen:", panel.Tafel.AbstandR);
        if (n > 0)
            spacing(n == 1 ? "\\ql an der Mittelrippe:" : "\\ql an den Mittelrippen:", panel.Tafel.AbstandM);
        spacing("\\ql an der Fußrippe:", panel.Tafel.AbstandF);
        spacing("\\ql an der Kopfrippe:", panel.Tafel.AbstandK);
    }

    // 10.-12. materials; the table goes on
    void Materials() {
        panel.RtfEmptyParagraphs(1);
        paragraph(-3, "Materialien:");
        TableBegin({3.5, 5.0, 5.5});
        RowFormat(0);
        const auto material = [&](const char* label, const std::string& nameCell,
                                  std::initializer_list<std::pair<const char*, double>> values) {
            bool first = true;
            for (const auto& [format, value] : values) {
                if (first) {
                    cell(label);
                    rtfcells::Text(nameCell);
                } else {
                    panel.RtfEmptyCells(2);
                }
                first = false;
                filled(format, value);
            }
            panel.RtfEmptyCells(3);
        };
        const auto& r = panel.m_RippeWerte;
        const auto& p = panel.m_BeplWerte;
        material("\\ql Rippen:", "\\ql " + rtfcells::PlainText(panel.RibMaterialName()),
                 {{"\\ql E{\\sub 0,mean} = %.2lf MN/m²", r[1]},
                  {"\\ql E{\\sub 0,05} = %.2lf MN/m²", r[2]},
                  {"\\ql f{\\sub c,0,k} = %.2lf MN/m²", r[3]},
                  {"\\ql f{\\sub c,90,k} = %.2lf MN/m²", r[4]},
                  {"\\ql f{\\sub t,0,k} = %.2lf MN/m²", r[5]},
                  {"\\ql f{\\sub v,k} = %.2lf MN/m²", r[7]},
                  {"\\ql f{\\sub m,k} = %.2lf MN/m²", r[6]}});
        const auto board = [&](const char* label, const std::string& name, int side) {
            material(label, "\\ql " + rtfcells::PlainText(name),
                     {{"\\ql f{\\sub c,k} = %.2lf MN/m²", p[static_cast<std::size_t>(2 * side)]},
                      {"\\ql f{\\sub v,k} = %.2lf MN/m²", p[static_cast<std::size_t>(2 * side + 1)]},
                      {"\\ql f{\\sub m,0,k} = %.2lf MN/m²", p[static_cast<std::size_t>(4 + side)]},
                      {"\\ql f{\\sub m,90,k} = %.2lf MN/m²", p[static_cast<std::size_t>(6 + side)]}});
        };
        board(panel.Seiten != 0 ? "\\ql Beplankung 1:" : "\\ql Beplankung:",
              tr(panel.Entry(panel.m_aBeplMat, panel.BMat1)), 0);
        if (panel.Seiten != 0) board("\\ql Beplankung 2:", panel.Entry(panel.m_aBeplMat, panel.BMat2), 1);
    }

    // 13. the fastener
    void Fastener() {
        cell("\\ql Verbindungsmittel:");
        const std::string type = tr(panel.m_Verbind.TypeText());
        rtfcells::Text(panel.m_Verbind.IsConnector()
                           ? "\\ql " + tr("Dübel bes. Bauart") + " " + rtfcells::PlainText(type)
                           : "\\ql " + rtfcells::PlainText(type));
        rtfcells::Text("\\ql " + rtfcells::PlainText(
                                     panel.Entry(panel.m_Verbind.m_Diameters, panel.m_Verbind.m_nDiameter)));
        panel.RtfEmptyCells(1);
        if (panel.m_Verbind.IsStaple()) {
            double v[6] = {};
            panel.m_Verbind.LoadFastenerGeometry(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
            cell("\\ql Winkel Faser-Klammerrücken:");
            rtfcells::Text("\\ql {\\f2 a} = 30°");
            panel.RtfEmptyCells(1);
            cell("\\ql Nennlänge:");
            filled("\\ql l = %.1lf mm", v[2] * 10);
            panel.RtfEmptyCells(1);
            cell("\\ql Klammerdurchmesser:");
            filled("\\ql d{\\sub k} = %.1lf mm", v[5]);
            panel.RtfEmptyCells(1);
            cell("\\ql Klammerrückenbreite:");
            filled("\\ql b{\\sub r} = %.2lf mm", v[4] * 10);
        }
        RtfTableEnd();
    }

    // 14. the combination protocols
    void Combinations() {
        const ZVHANDLE rtfFiles =
            ZVDOM_FindFirstChild(ZVDOM_GetRootElement(panel.m_owner.document), "rtfFiles");
        // a protocol the position does not hold is left out
        CPrivateTempFolder folder;
        const auto protocol = [&](const char* title, const char* attribute, const char* name) {
            paragraph(-3, title);
            if (ZVDOM_GetBinDataLength(rtfFiles, attribute) <= 0) return;
            const std::string file = folder.FilePath(name);
            if (file.empty() || !ZVDOM_LoadFileFromAttr(rtfFiles, attribute, file))
                RtfPartMissing("the protocol " + folder.WhyNotMade(name, errno));
            RtfInsertFile(file.c_str(), "", 10, 0);
        };
        protocol("Kombinationsbeiwerte:", "lastueberlagerung_gammaPsi", "Tarvik_GammaPsi.rtf");
        protocol("Kombinationsregeln:", "lastueberlagerung_kombRegeln", "Tarvik_KombRegeln.rtf");
        panel.RtfEmptyParagraphs(1);
    }

    // 15.-16. the actions
    void Actions() {
        CLKData* lk = panel.m_owner.lkData;
        std::vector<std::string> groups, classes;
        lk->GetLastGruppen(groups);
        lk->GetKLEDList(classes);
        paragraph(-3, "Einwirkungen:");
        TableBegin({1.0, 3.5, 5.0, 3.0});
        RowFormat(1);
        for (const char* heading : {"\\qc Einw", "\\qc Lastgruppe", "\\qc Lastkategorie", "\\qc KLED"})
            cell(heading);
        RowFormat(0);
        for (const CLKData::LK_EinwType& e : lk->m_aEinw) {
            const std::string& group = panel.Entry(groups, e.indexGruppe);
            std::vector<std::string> categories;
            lk->GetLastKategorien(group, categories);
            filled("\\qc %i", e.einw);
            filled("\\ql %s", tr(group).c_str());
            // a permanent action has no category
            filled("\\ql %s",
                   categories.empty() ? "" : tr(panel.Entry(categories, e.indexKategorie)).c_str());
            filled("\\ql %s", tr(panel.Entry(classes, e.indexKLED)).c_str());
        }
        RtfTableEnd();
        panel.RtfEmptyParagraphs(1);
    }

    // 17.-19. vertical loads and the self weight
    void VerticalLoads() {
        loads("Vertikallasten:", 2, {1.0, 1.0, 6.0, 3.0, 1.5}, "Keine vertikalen Lasten vorhanden.",
              [&](const CHOLZT1_Last1Type& l) {
                  if (l.kind == 0) {
                      filled("\\ql q = %.2lf kN/m", l.qa.GetValue());
                      rtfcells::Text("\\qc -");
                  } else {
                      filled("\\ql Q = %.2lf kN", l.qa.GetValue());
                      rtfcells::Text(Format("\\qc %.2lf m", l.Laenge.GetValue()));
                  }
              });
        const bool selfWeight = std::any_of(panel.m_aLasten.begin(), panel.m_aLasten.end(),
                                            [](const CHOLZT1_Last1Type& l) { return l.kind == 2; });
        if (!selfWeight) {
            paragraph(0, "Das Eigengewicht wird nicht berücksichtigt.");
        } else if (!panel.EigGew) {
            paragraph(0, "Das Eigengewicht wird berücksichtigt.");
        } else {
            panel.RtfEmptyParagraphs(1);
            paragraph(0, "Das Eigengewicht wird wie folgt berücksichtigt:");
            panel.WriteSelfWeightTable();
        }
        panel.RtfEmptyParagraphs(1);
    }

    // 20.-21. horizontal loads
    void HorizontalLoads() {
        loads("Horizontale Einzellasten:", 1, {1.0, 1.0, 6.0, 3.0},
              "Keine horizontalen Einzellasten vorhanden.",
              [&](const CHOLZT1_Last1Type& l) { filled("\\ql Q = %.2lf kN", l.qa.GetValue()); });
        panel.RtfEmptyParagraphs(1);
        loads("Horizontale Flächenlasten:", 0, {1.0, 1.0, 6.0, 3.0},
              "Keine horizontalen Flächenlasten vorhanden.",
              [&](const CHOLZT1_Last1Type& l) { filled("\\ql q = %.2lf kN/m²", l.qa.GetValue()); });
    }

private:
    std::string tr(const std::string& text) const { return panel.Text(text); }
    void cell(const std::string& text) const { rtfcells::Text(tr(text)); }
    template <class... Values>
    void filled(const char* format, Values... values) const {
        rtfcells::Text(Format(tr(format).c_str(), values...));
    }
    void paragraph(int level, const std::string& text) const { rtfcells::Paragraph(level, tr(text)); }
    void emptyRow() const { panel.RtfEmptyCells(2); }
    // One table of loads of a direction; the single cell when there is none.
    template <class Row>
    void loads(const char* title, int direction, std::vector<double> widths, const char* none,
               Row&& row) const {
        paragraph(-3, title);
        TableBegin(widths);
        RowFormat(1);
        for (std::size_t c = 0; c < widths.size(); ++c)
            cell(std::array{"\\qc Einw", "\\qc LF", "\\qc Beschreibung", "\\qc Lastwert", "\\qc bei x="}[c]);
        RowFormat(0);
        bool any = false;
        for (const CHOLZT1_Last1Type& l : panel.m_aLasten) {
            if (l.Richtung != direction || (direction == 2 && l.kind == 2)) continue;
            any = true;
            filled("\\qc %i", l.einwirkung);
            filled("\\qc %i", l.Lastfall);
            rtfcells::Text("\\ql " + rtfcells::PlainText(l.Text));
            row(l);
        }
        if (!any) {
            TableBegin({11.0});
            filled("\\ql %s", tr(none).c_str());
        }
        RtfTableEnd();
    }

    CT1& panel;
    const int n;
    const double b, h, al, am, t;
};

}  // namespace

void CT1::WriteInputChapter() {
    // 1.-2. the system drawing, without the charts
    const bool chart = bShowChart;
    bShowChart = false;
    if (SysG) {
        DrawSystem();
        InsertPicture(Graph2D, kT1PictureWidthCm, kT1PictureHeightCm);
    }
    T1InputChapter steps(*this);
    steps.Headings();
    steps.Basics();
    if (Sys) steps.Geometry();
    if (Quer) steps.Sections();
    RtfTableEnd();
    if (Quer) T1Note(*this, 2);
    if (Mat) {
        steps.Materials();
        steps.Fastener();
    }
    if (Bel && m_owner.lkData != nullptr) {
        T1Note(*this, 3);
        RtfEmptyParagraphs(1);
        if (Komb) steps.Combinations();
        steps.Actions();
        steps.VerticalLoads();
        steps.HorizontalLoads();
    }
    // 22.
    RtfEmptyParagraphs(1);
    bShowChart = chart;
}

void CT1::WriteSelfWeightTable() {
    const auto cell = [&](const std::string& format, const std::string& t) {
        rtfcells::Text(Format(format.c_str(), Text(t).c_str()));
    };
    const double gamma = LeadingNumber(m_ribMaterial.GetProperty("gamma"));
    const auto boardGamma = [&](int side) {
        return LeadingNumber(m_boardMaterial[static_cast<std::size_t>(side)].GetProperty("gamma"));
    };
    const double b = Tafel.Breite.GetValue(), h = Tafel.Hoehe.GetValue(), t = Tafel.t.GetValue();
    const double lR = h - Raehm.GetValue() - Schwelle.GetValue();
    TableBegin({4.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0});
    RowFormat(1);
    cell("\\ql %s", "Bauteil");
    for (const char* heading : {"Anz.", "g", "b", "d", "l", "G"}) cell("\\qc %s", heading);
    RtfEmptyCells(2);
    for (const char* unit : {"[kN/m³]", "[cm]", "[cm]", "[cm]", "[kN]"}) cell("\\qc %s", unit);
    RowFormat(0);
    double sum = 0;
    const auto row = [&](const char* label, int count, double g, double width, double depth, double length) {
        const double weight = count * g * width * depth * length / 1000000;
        sum += weight;
        cell("\\ql %s", label);
        RtfIntCell("\\qc @0", count);
        for (double v : {g, width, depth, length}) Number("\\qc @1", v);
        Number("\\qc @2", weight);
    };
    row("Randrippen", 2, gamma, Rand.GetValue(), t, lR);
    if (Rippen > 0) row("Mittelrippen", Rippen, gamma, Mitte.GetValue(), t, lR);
    row("Kopfrippe", 1, gamma, Raehm.GetValue(), t, b);
    row("Schwelle", 1, gamma, Schwelle.GetValue(), t, b);
    row("Beplankung 1", 1, boardGamma(0), b, Tafel.tBepl1.GetValue(), h);
    if (Seiten != 0) row("Beplankung 2", 1, boardGamma(1), b, Tafel.tBepl2.GetValue(), h);
    RowFormat(1);
    cell("\\ql %s", "Summe");
    RtfEmptyCells(5);
    Number("\\qc @2", sum);
    RtfTableEnd();
}
