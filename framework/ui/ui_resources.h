// The dialog templates of the dialog framework's own dialogs, registered once in the
// framework's resource table before the first of them is made. (The plausibility
// dialog's template is the position framework's, which both of its dialogs share.)
#pragma once

void RegisterUiResources();
