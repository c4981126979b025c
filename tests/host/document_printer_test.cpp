#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "host/document_printer.h"

namespace {

TEST(DocumentPrinter, PrintsTreeValuesAndInputFingerprint) {
    ZVHANDLE doc = ZVDOM_CreateDoc("");
    ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVDOM_SetString(root, "progname", "ZIDO");
    ZVHANDLE input = ZVDOM_AddChildElement(root, "input");
    ZVDOM_SetDouble(input, "h", 0.2);
    ZVDOM_SetBinData(input, "rtfData", 5, "{\\rtf");
    ZVDOM_AddChildElement(input, "vardef");
    ZVDOM_AddChildElement(root, "result");
    std::ostringstream out;
    PrintDocumentTree(out, root);
    EXPECT_EQ(out.str(),
              "root\n"
              "  @progname = \"ZIDO\"\n"
              "  input\n"
              "    @h = \"0.2\"\n"
              "    @rtfData = <5 bytes>\n"
              "    vardef\n"
              "  result\n");
    std::ostringstream fp;
    PrintInputFingerprint(fp, doc);
    EXPECT_EQ(fp.str().rfind("fingerprint of input: ", 0), 0u);
    EXPECT_EQ(fp.str().size(), std::string("fingerprint of input: ").size() + 33);
    ZVDOM_DeleteElement(input);
    std::ostringstream none;
    PrintInputFingerprint(none, doc);
    EXPECT_EQ(none.str(), "no \"input\" element\n");
    ZVDOM_CloseDoc(doc);
}

}  // namespace
