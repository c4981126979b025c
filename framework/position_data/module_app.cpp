#include "framework/position_data/module_app.h"

#include "framework/ui/rtf_ui_hooks.h"
#include "platform/richedit/rich_edit_ctrl.h"
#include "platform/ui/message_box.h"

CModuleApp::CModuleApp(const char* appName) : CWinApp(appName) {
    if (!AfxInitRichEdit2()) AfxMessageBox("Could not load the RichControl Dll.");
    ConnectRtfUserInterface();
}

CModuleApp::~CModuleApp() {
    // The hooks point into this library, which is about to go away.
    DisconnectRtfUserInterface();
}
