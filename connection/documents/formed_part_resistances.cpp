#include "connection/documents/formed_part_resistances.h"

#include <string>

#include "connection/design/formed_part_choice.h"
#include "connection/documents/document_text.h"

using namespace conndoc;

double RtfFormedPartResistances(const CFormedPartChoice& choice) {
    TableBegin({1.25, 3.06, 3.06, 3.06, 3.06, 1.26});
    RowFormat(1);
    for (const char* h :
         {"\\qc Rtg.", "\\qc F\\sub d", "\\qc R\\sub k", "\\qc R\\sub d", "\\qc rel. R\\sub d", "\\qc KLED"})
        Cell(T(h));
    RowFormat(0);
    double largest = 0;
    int rows = 0;
    for (std::size_t i = 0; i < choice.Fd.size(); ++i) {
        if (!(choice.Fd[i] > 0.001)) continue;
        const std::string& name = choice.DN[i];
        Cell(Format("\\qc %s{\\sub %s}", name.substr(0, 1).c_str(),
                    name.size() > 1 ? name.substr(1).c_str() : ""));
        Cell(Format("\\qc %.2lf kN", choice.Fd[i]));
        Cell(Format("\\qc %.2lf kN", choice.Rk[i]));
        Cell(Format("\\qc %.2lf kN", choice.Rd[i]));
        Cell(Format("\\qc %.3lf", choice.rRd[i]));
        Cell(Format("\\qc %i", choice.KLED[i]));
        // A utilisation that is not a number is no utilisation below the largest.
        if (!(choice.rRd[i] < largest)) largest = choice.rRd[i];
        ++rows;
    }
    if (rows >= 2 && std::fabs(choice.rRdv + 1.0) > 0.0001) {
        Cell("\\qc " + T("Überl."));
        EmptyCells(3);
        Cell(Format("\\qc %.3lf", choice.rRdv));
        Cell(Format("\\qc %i", choice.KLED_Rdv));
        if (!(choice.rRdv < largest)) largest = choice.rRdv;
    }
    TableEnd();
    Paragraph(0, T("KLED: 0 = ständig, 1 = lang, 2 = mittel, 3 = kurz, 4 = sehr kurz, 5 = kurz / sehr kurz"));
    EmptyParagraphs(1);
    return largest;
}
