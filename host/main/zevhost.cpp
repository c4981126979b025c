// zevhost: stands in for the suite's host program. For now it shows a position document.
#include <iostream>

#include "host/document_printer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zevhost <position.zvx>\n";
        return 2;
    }
    const ZVHANDLE doc = ZVDOM_OpenDoc(argv[1]);
    if (!doc) {
        std::cerr << "zevhost: cannot open " << argv[1] << " as a position document\n";
        return 1;
    }
    std::cout << ZVDOM_GetCompleteFileName(doc) << '\n';
    PrintDocumentTree(std::cout, ZVDOM_GetRootElement(doc));
    PrintInputFingerprint(std::cout, doc);
    ZVDOM_CloseDoc(doc);
    return 0;
}
