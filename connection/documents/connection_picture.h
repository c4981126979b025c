// The one place where the documents ask the connection drawing for a picture: it draws
// one picture of the position into the given 2D graph (system, loads and utilisation
// switches, item and option as the drawing object takes them). False when no picture
// could be drawn, so that the document can say so instead of showing a stale file.
#pragma once

#include "platform/zvdom/zvdom.h"

class CPlotarin2D;

bool DrawConnectionPicture(CPlotarin2D* graph, ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result, int loadCase,
                           int systemSwitch, int loadsSwitch, int utilisationSwitch, int item, int option);
