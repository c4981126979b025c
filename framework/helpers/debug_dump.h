// A development aid: the contents of lists and of the helper value records written as
// readable text, framed by a header and a footer line, and either kept quiet, shown in a
// message box or appended to a log file. The texts are fixed English and not translated.
//
// Some kinds of the class library share one type here with a helper list (a CArray<int,int>
// and an INTVector are both std::vector<int>; a UINT and a DWORD are both unsigned 32-bit):
// those dump through their own names (DumpCArray, DumpCStringArray, DumpDWord), so that each
// keeps its header.
#pragma once

#include <string>
#include <vector>

#include "framework/helpers/helper_types.h"
#include "platform/win/win_types.h"

class CDebugDump {
public:
    // Frame on, nothing collected, no log file.
    CDebugDump();
    ~CDebugDump();

    void ResetFlags();
    // Every dump ends with a message box of everything collected so far.
    void UseMessageBox();
    // Every text is appended to the log file; no header and footer lines.
    void UseLogFile(const std::string& path);

    void Emit(const std::string& text, bool bCondition);
    void ShowCollected();

    void DumpCArray(const std::vector<int>& values);
    void DumpCArray(const std::vector<float>& values);
    void DumpCArray(const std::vector<double>& values);
    void DumpCStringArray(const std::vector<std::string>& values);
    void Dump(int value);
    void Dump(UINT value);
    void DumpDWord(DWORD value);
    void Dump(double value);
    void Dump(const std::string& value);
    void Dump(const XY& value);
    void Dump(const XYZ& value);
    void Dump(const XYPair& value);
    void Dump(const XYZChain& value);
    void Dump(const INTVector& values);
    void Dump(const DWVector& values);
    void Dump(const DBLVector& values);
    void Dump(const INT64Vector& values);
    void Dump(const STRVector& values);
    void Dump(const INTINTVector& values);
    void Dump(const XYVector& values);
    void Dump(const XYZVector& values);
    void Dump(const XYPairVector& values);
    void Dump(const XYZChainVector& values);
    void Dump(const fXZZVector& values);
    void Dump(const XYZVectorVector& values);

    bool m_bFrame = true;
    bool m_bCollect = false;
    bool m_bLogFile = false;
    std::vector<std::string> m_Lines;
    std::string m_strLogFile;

private:
    // Header, column line (none when null), one text per element, footer, collected texts.
    template <class List, class Line>
    void DumpList(const char* header, const char* columns, const List& values, Line line);
};
