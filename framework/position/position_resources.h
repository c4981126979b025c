// The dialog templates and strings of the framework's own dialogs (progress window,
// short information window, plausibility messages), registered once in the framework's
// resource table before the first of these dialogs is made.
#pragma once

void RegisterPositionResources();
