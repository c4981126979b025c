// The application object of the member library: the first of its globals, with no data of
// its own.
#pragma once

#include "framework/position_data/module_app.h"

class CTramvelApp : public CModuleApp {
public:
    CTramvelApp();
};
