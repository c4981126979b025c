#include "connection/documents/connection_picture.h"

bool DrawConnectionPicture(CPlotarin2D* graph, ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result, int loadCase,
                           int systemSwitch, int loadsSwitch, int utilisationSwitch, int item, int option) {
    // The connection drawings are not linked into this library yet: no picture.
    (void)graph, (void)input, (void)loads, (void)result, (void)loadCase, (void)systemSwitch,
        (void)loadsSwitch, (void)utilisationSwitch, (void)item, (void)option;
    return false;
}
