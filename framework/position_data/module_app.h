// The application object of a module library: the first of the library's globals. It
// prepares the RichEdit control the calculation documents and grids use, and connects
// the RTF library's progress display and file dialog to the framework's dialogs for as
// long as the library is loaded.
#pragma once

#include "platform/ui/app.h"

class CModuleApp : public CWinApp {
public:
    explicit CModuleApp(const char* appName = nullptr);
    ~CModuleApp() override;
};
