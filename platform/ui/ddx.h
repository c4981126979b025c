// Dialog data exchange: on load a variable goes into its control, on save the control
// into the variable. A number that does not convert on save fails the exchange: a message
// box names the field by its label and the text typed ("Erste Seitennummer: Die Eingabe
// „abc“ ist keine ganze Zahl."), the variable keeps its value, the control keeps its text
// and gets the focus, and UpdateData returns FALSE.
#pragma once

#include <string>

#include "platform/ui/window.h"
#include "platform/win/export.h"

class ZEV_API CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    // Marks the exchange failed and focuses the control.
    void Fail(HWND control);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    bool m_bFailed = false;
    // Whether a refused text is told in a message box; off for reads nobody asked for.
    bool m_bTell = true;
};

// Binds a member object to the template control once.
ZEV_API void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
ZEV_API void DDX_Text(CDataExchange* pDX, int id, std::string& value);
ZEV_API void DDX_Text(CDataExchange* pDX, int id, int& value);
ZEV_API void DDX_Text(CDataExchange* pDX, int id, double& value);
ZEV_API void DDX_Check(CDataExchange* pDX, int id, int& value);
// Index within the radio group that starts at `firstId` (template order); -1: none.
ZEV_API void DDX_Radio(CDataExchange* pDX, int firstId, int& value);
ZEV_API void DDX_CBIndex(CDataExchange* pDX, int id, int& value);
// On save, for a field whose text the dialog reads itself (a number kept as typed): refuses
// the control's text as the number exchange does, `why` completing "Die Eingabe „…“ …"
// ("ist keine Zahl"). Nothing after an earlier failure or on load.
ZEV_API void DDV_Refuse(CDataExchange* pDX, int id, const std::string& why);

// The label a person reads for the control: the nearest static text or group box title
// before it in its parent's order (texts without a letter, "=" or a picture, passed over),
// else the nearest static text behind it (spin buttons passed over); without the mnemonic
// "&" and a closing ":" or "=". Empty when there is none.
ZEV_API std::string FieldLabel(HWND control);
// Reads the controls into the variables as UpdateData(TRUE) does, telling nothing: for a
// read the user did not ask for (a redraw, the window's end). FALSE when a number did not read.
ZEV_API BOOL ReadDataQuietly(CWnd& window);
