#include "modules/tramvel/wall_panel/ct1.h"
void CT1::WriteDocument(ZVHANDLE) {}
void CT1::WriteInputChapter() {}
void CT1::DrawUtilisationCharts(int) {}
void CT1::DrawSystem() {}
