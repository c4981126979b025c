#include "framework/helpers/debug_dump.h"

#include <cstdint>

#include "framework/system/log_file.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"

namespace {

constexpr const char* kFooter = "----------------------------------------------\n";
constexpr const char* kFooterOfLists = "==============================================\n";

std::string Index(size_t i) {
    return Format("[%d]", static_cast<int>(i));
}

std::string Fix2(double value) {
    return Format("%.2lf", value);
}

std::string Fix4(double value) {
    return Format("%.4lf", value);
}

// A 32-bit value read as signed.
std::string Dec(std::uint32_t value) {
    return Format("%d", static_cast<std::int32_t>(value));
}

std::string Pad(std::string text, size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string Pair4(double x, double y) {
    return "(" + Fix4(x) + "," + Fix4(y) + ")";
}

std::string Triple4(double x, double y, double z) {
    return "(" + Fix4(x) + "," + Fix4(y) + "," + Fix4(z) + ")";
}

std::string PairsLine(const XYPair& pair) {
    return Pad(Pair4(pair.p1.x, pair.p1.y), 19) + "   " + Pad(Pair4(pair.p2.x, pair.p2.y), 19) + "\n";
}

// A chain point after its label, padded to 25; x with two decimals where asked, else four.
std::string ChainPoint(const char* label, const XYZ& p, bool twoDecimalX) {
    return Pad(
        std::string(label) + (twoDecimalX ? Fix2(p.x) : Fix4(p.x)) + "," + Fix4(p.y) + "," + Fix4(p.z) + ")",
        25);
}

constexpr const char* kPkt = " pkt (x,y,z):   (";
constexpr const char* kPost = " post(x,y,z):   (";

}  // namespace

CDebugDump::CDebugDump() = default;

CDebugDump::~CDebugDump() = default;

void CDebugDump::ResetFlags() {
    m_bFrame = true;
    m_bCollect = false;
    m_bLogFile = false;
}

void CDebugDump::UseMessageBox() {
    m_bFrame = true;
    m_bCollect = true;
    m_bLogFile = false;
}

void CDebugDump::UseLogFile(const std::string& path) {
    m_bFrame = false;
    m_bCollect = false;
    m_bLogFile = true;
    m_strLogFile = path;
}

void CDebugDump::Emit(const std::string& text, bool bCondition) {
    if (!bCondition) return;
    if (m_bCollect) m_Lines.push_back(text);
    if (m_bLogFile) CLogFile(m_strLogFile).Write(text);
}

void CDebugDump::ShowCollected() {
    if (!m_bCollect) return;
    std::string all;
    for (const std::string& line : m_Lines) all += line;
    AfxMessageBox(all, MB_OK);
}

template <class List, class Line>
void CDebugDump::DumpList(const char* header, const char* columns, const List& values, Line line) {
    Emit(header, m_bFrame);
    if (columns) Emit(columns, true);
    for (size_t i = 0; i < values.size(); ++i) Emit(line(i, values[i]), true);
    Emit(kFooter, m_bFrame);
    ShowCollected();
}

void CDebugDump::DumpCArray(const std::vector<int>& values) {
    DumpList("\n--- Dump of a CArray<int,int> ----------------\n", nullptr, values,
             [](size_t i, int v) { return Index(i) + " " + Dec(static_cast<std::uint32_t>(v)) + "\n"; });
}

void CDebugDump::DumpCArray(const std::vector<float>& values) {
    DumpList("\n--- Dump of a CArray<float,float> ------------\n", nullptr, values,
             [](size_t i, float v) { return Index(i) + " " + Fix2(static_cast<double>(v)) + "\n"; });
}

void CDebugDump::DumpCArray(const std::vector<double>& values) {
    DumpList("\n--- Dump of a CArray<double,double> ----------\n", nullptr, values,
             [](size_t i, double v) { return Index(i) + " " + Fix2(v) + "\n"; });
}

void CDebugDump::DumpCStringArray(const std::vector<std::string>& values) {
    DumpList("\n--- Dump of CStringArray ---------------------\n", nullptr, values,
             [](size_t i, const std::string& v) { return Index(i) + " " + v + "\n"; });
}

void CDebugDump::Dump(int value) {
    Emit("\n--- Dump of an integer -----------------------\n", m_bFrame);
    Emit(Dec(static_cast<std::uint32_t>(value)) + "\n", true);
    Emit(kFooter, m_bFrame);
    ShowCollected();
}

void CDebugDump::Dump(UINT value) {
    Emit("\n--- Dump of a UINT ---------------------------\n", m_bFrame);
    Emit(Dec(value) + "\n", true);
    Emit(kFooter, m_bFrame);
    ShowCollected();
}

void CDebugDump::DumpDWord(DWORD value) {
    Emit("\n--- Dump of a DWORD --------------------------\n", m_bFrame);
    Emit(Dec(value) + "\n", true);
    Emit(kFooter, m_bFrame);
    ShowCollected();
}

void CDebugDump::Dump(double value) {
    Emit("\n--- Dump of a double -------------------------\n", m_bFrame);
    Emit(Fix4(value) + "\n", true);
    Emit(kFooter, m_bFrame);
    ShowCollected();
}

void CDebugDump::Dump(const std::string& value) {
    Emit("\n--- Dump of a string -------------------------\n", m_bFrame);
    Emit(value + "\n", true);
    Emit(kFooter, m_bFrame);
    ShowCollected();
}

void CDebugDump::Dump(const XY& value) {
    Emit("\n--- Dump of a XY -----------------------------\n", m_bFrame);
    Emit(" XY.x = " + Fix2(value.x) + "\n", true);
    Emit(" XY.y = " + Fix2(value.y) + "\n", true);
    Emit(kFooter, m_bFrame);
    ShowCollected();
}

void CDebugDump::Dump(const XYZ& value) {
    Emit("\n--- Dump of a XYZ ----------------------------\n", m_bFrame);
    Emit(" XYZ.x = " + Fix2(value.x) + "\n", true);
    Emit(" XYZ.y = " + Fix2(value.y) + "\n", true);
    Emit(" XYZ.z = " + Fix2(value.z) + "\n", true);
    Emit(kFooter, m_bFrame);
    ShowCollected();
}

void CDebugDump::Dump(const XYPair& value) {
    Emit("\n--- Dump of a XYPair -------------------------\n", m_bFrame);
    Emit("    p1(x,y)               p2(x,y)\n", true);
    Emit(PairsLine(value), true);
    Emit(kFooter, m_bFrame);
    ShowCollected();
}

void CDebugDump::Dump(const XYZChain& value) {
    Emit("\n--- Dump of a XYZChain -----------------------\n", m_bFrame);
    Emit(ChainPoint(kPkt, value.pkt, false) + "\n", true);
    Emit(ChainPoint(kPost, value.post, false) + "\n", true);
    Emit(kFooter, m_bFrame);
    ShowCollected();
}

void CDebugDump::Dump(const INTVector& values) {
    DumpList("\n--- Dump of INTVector ------------------------\n", nullptr, values,
             [](size_t i, int v) { return Index(i) + " " + Dec(static_cast<std::uint32_t>(v)) + "\n"; });
}

void CDebugDump::Dump(const DWVector& values) {
    DumpList("\n--- Dump of DWVector -------------------------\n", nullptr, values, [](size_t i, DWORD v) {
        return Index(i) + " 0x" + Format("%08x", static_cast<unsigned>(v)) + "\n";
    });
}

void CDebugDump::Dump(const DBLVector& values) {
    DumpList("\n--- Dump of DBLVector ------------------------\n", nullptr, values,
             [](size_t i, double v) { return Index(i) + " " + Fix2(v) + "\n"; });
}

void CDebugDump::Dump(const INT64Vector& values) {
    DumpList("\n--- Dump of INT64Vector ----------------------\n", nullptr, values,
             [](size_t i, std::int64_t v) {
                 return Index(i) + " 0x" + Format("%016llx", static_cast<unsigned long long>(v)) + "\n";
             });
}

void CDebugDump::Dump(const STRVector& values) {
    DumpList("\n--- Dump of STRVector ------------------------\n", nullptr, values,
             [](size_t i, const std::string& v) { return Index(i) + " " + v + "\n"; });
}

void CDebugDump::Dump(const INTINTVector& values) {
    DumpList("\n--- Dump of an INTINTVector ------------------\n", "         p1(x,y)                      \n",
             values, [](size_t i, const INTINT& v) {
                 return Pad(Index(i), 5) + Pad(Pair4(v.first, v.second), 19) + "\n";
             });
}

void CDebugDump::Dump(const XYVector& values) {
    DumpList("\n--- Dump of a XYVector -----------------------\n", "         p1(x,y)                      \n",
             values,
             [](size_t i, const XY& v) { return Pad(Index(i), 5) + Pad(Pair4(v.x, v.y), 19) + "\n"; });
}

void CDebugDump::Dump(const XYZVector& values) {
    DumpList("\n--- Dump of a XYZVector ----------------------\n",
             "         p1(x,y,z)                      \n", values, [](size_t i, const XYZ& v) {
                 return Pad(Index(i), 5) + Pad(Triple4(v.x, v.y, v.z), 19) + "\n";
             });
}

void CDebugDump::Dump(const XYPairVector& values) {
    DumpList("\n--- Dump of a XYPairVector -------------------\n", "         p1(x,y)               p2(x,y)\n",
             values, [](size_t i, const XYPair& v) { return Pad(Index(i), 5) + PairsLine(v); });
}

void CDebugDump::Dump(const XYZChainVector& values) {
    DumpList("\n--- Dump of a XYZChainVector -----------------\n", nullptr, values,
             [](size_t i, const XYZChain& v) {
                 return Pad(Index(i), 5) + ChainPoint(kPkt, v.pkt, true) + "\n     " +
                        ChainPoint(kPost, v.post, true) + "\n";
             });
}

void CDebugDump::Dump(const fXZZVector& values) {
    DumpList("\n--- Dump of an fXZZVector --------------------\n",
             "         p1(x,zmin,zmax)                      \n", values, [](size_t i, const fXZZ& v) {
                 return Pad(Index(i), 5) + Pad(Triple4(v.x, v.zmin, v.zmax), 26) + "\n";
             });
}

void CDebugDump::Dump(const XYZVectorVector& values) {
    Emit("\n=== Dump of a XYZVectorVector ================\n", m_bFrame);
    for (size_t i = 0; i < values.size(); ++i) {
        Emit(Pad(Index(i), 5), true);
        Dump(values[i]);
    }
    Emit(kFooterOfLists, m_bFrame);
    ShowCollected();
}
