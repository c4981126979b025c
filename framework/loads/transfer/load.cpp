#include "framework/loads/transfer/load.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

#include "platform/lingvar/lingvar.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"

namespace {

constexpr const char* kLoadTypeNames[] = {
    "Gleichlast",        "Trapezlast",   "Dreieckslast",         "Trapezlast 2",      "Temperatur",
    "Zwangsverformung",  "Linienmoment", "Linienmoment(Trapez)", "Einzellast",        "Einzelmoment",
    "Einzellast/Moment", "Eigengewicht", "Flächenlast",          "Linienlast/Moment",
};
constexpr const char* kDirectionNames[] = {"X-Richtung", "Y-Richtung", "Z-Richtung"};

std::string LoadText(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_common", "Load", text);
}

int ReadInt(ZVHANDLE element, const char* key) {
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, key), INT_MIN, INT_MAX));
}

std::string ValueKey(std::size_t k) {
    return "val" + std::to_string(k);
}

}  // namespace

void CLoad::SetParser(CZEVParser* parser) {
    offset.SetParser(parser);
    length.SetParser(parser);
    ey.SetParser(parser);
    ez.SetParser(parser);
    for (CDouble& v : val) v.SetParser(parser);
}

void CLoad::ReadData(ZVHANDLE element) {
    lc = ReadInt(element, "lc");
    LCGen.strText = ZVDOM_GetString(element, "LCGen");
    LCGen.Parse();
    desc = ZVDOM_GetString(element, "desc");
    ltype = ReadInt(element, "ltype");
    node = ReadInt(element, "node");
    direction = ReadInt(element, "direction");
    bHasDirection = ReadInt(element, "bHasDirection");
    // The values keep the parser they were given.
    offset.ReadData(element, "offset");
    length.ReadData(element, "length");
    ey.ReadData(element, "ey");
    ez.ReadData(element, "ez");
    for (std::size_t k = 0; k < val.size(); ++k) val[k].ReadData(element, ValueKey(k));
}

void CLoad::WriteData(ZVHANDLE element) const {
    ZVDOM_SetInt(element, "lc", lc);
    ZVDOM_SetString(element, "LCGen", LCGen.strText);
    ZVDOM_SetString(element, "desc", desc);
    ZVDOM_SetInt(element, "ltype", ltype);
    ZVDOM_SetInt(element, "node", node);
    ZVDOM_SetInt(element, "direction", direction);
    ZVDOM_SetInt(element, "bHasDirection", bHasDirection);
    WriteCDouble(element, "offset", &offset);
    WriteCDouble(element, "length", &length);
    WriteCDouble(element, "ey", &ey);
    WriteCDouble(element, "ez", &ez);
    for (std::size_t k = 0; k < val.size(); ++k) WriteCDouble(element, ValueKey(k), &val[k]);
}

std::string CLoad::GetLoadTypeName(int type) {
    if (type < 0 || type >= static_cast<int>(std::size(kLoadTypeNames))) return std::string();
    return LoadText(kLoadTypeNames[type]);
}

std::string CLoad::GetLoadDirectionName(int dir) {
    if (dir < 0 || dir >= static_cast<int>(std::size(kDirectionNames))) return std::string();
    return LoadText(kDirectionNames[dir]);
}

void CLoad::GetLoadRange(const std::vector<double>& nodePositions, double& start, double& end) const {
    auto at = [&]() { return offset.GetValue() + AfxCheckedAt(nodePositions, node); };
    switch (ltype) {
        case 0:
        case 1:
        case 4:
        case 6:
        case 7:
            start = at();
            end = start + length.GetValue();
            break;
        case 2:
            start = at();
            end = start + length.GetValue() + val[0].GetValue();
            break;
        case 3:
            start = at();
            end = start + length.GetValue() + val[0].GetValue() + val[1].GetValue();
            break;
        case 5:
        case 8:
        case 9:
        case 10:
        case 13:
            start = end = at();
            break;
        case 11:
        case 12:
            start = end = 0.0;
            break;
        default:
            break;
    }
}

double CLoad::GetMaxAbsValue() const {
    double largest = 0.0;
    for (const CDouble& v : val) largest = std::max(largest, std::fabs(v.GetValue()));
    return largest;
}

CLoad CLoad::Split(const std::vector<double>& nodePositions, double from, double to) const {
    CLoad copy(*this);
    switch (ltype) {
        case 0:
        case 4:
        case 6:
            copy.node = 0;
            copy.offset = from;
            copy.length = to - from;
            break;
        case 1:
        case 2:
        case 3:
        case 7: {
            copy.node = 0;
            copy.offset = from;
            copy.length = to - from;
            double start = 0.0;
            double end = 0.0;
            GetLoadRange(nodePositions, start, end);
            if (start != end) {
                // The first two values as the ordinates at the two ends of the load.
                const double a = val[0].GetValue();
                const double b = val[1].GetValue();
                copy.val[0] = a + (b - a) * (from - start) / (end - start);
                copy.val[1] = a + (b - a) * (to - start) / (end - start);
            }
            break;
        }
        case 5:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
            AfxMessageBox("Cload::Split() Eigengewicht kann nicht aufgeteilt werden!", MB_OK);
            break;
        default:
            break;
    }
    return copy;
}
