// The import's transfer reaches every connection type of the type list: the object of family n
// is the data object of the type numbered n.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <stdexcept>

#include "connection/pemo/connection_types.h"
#include "modules/kesbran/pemo_import/node_transfer.h"
#include "modules/kesbran/pemo_import/type_transfers.h"
#include "modules/kesbran/roof/dach.h"
#include "modules/kesbran/types/aufh.h"
#include "modules/kesbran/types/blatt.h"
#include "modules/kesbran/types/dkreis.h"
#include "modules/kesbran/types/klebung.h"
#include "modules/kesbran/types/lasche.h"
#include "modules/kesbran/types/pressung.h"
#include "modules/kesbran/types/schlitz.h"
#include "modules/kesbran/types/versatz.h"
#include "modules/kesbran/types/zapfen.h"

namespace {

TEST(TypeFamilies, EachFamilyIsTheDataObjectOfItsType) {
    CPemoNodeTransfer transfer;
// per type: CConnectionH1, CConnectionH2, CConnectionH3, CConnectionH4, CConnectionH5, CConnectionH6,
// CConnectionH7, CConnectionH8, CConnectionH9, CConnectionH10
#define ZEV_FAMILY_CHECK(token, number, name, loads, verdict) \
    EXPECT_NE(dynamic_cast<CConnection##token*>(&transfer.Object(number)), nullptr) << #token;
    ZEV_CONNECTION_TYPES(ZEV_FAMILY_CHECK)
#undef ZEV_FAMILY_CHECK
    // the hanger's object is not the glued-in rods' (the first and the last type apart)
    EXPECT_EQ(dynamic_cast<CKlebung*>(&transfer.Object(1)), nullptr);
    EXPECT_THROW(transfer.Object(static_cast<int>(std::size(kConnectionTypes)) + 1), std::out_of_range);
}

// What the import does for each type: its own record, in type order; none for a number not listed.
TEST(TypeFamilies, EachTypeBringsWhatTheDialogOffersIt) {
    struct Case {
        const char* token;
        EPemoAxes axes;
        bool nonlinearOnly;
    };
    const Case cases[] = {
        {"H1", EPemoAxes::kY, true},      {"H2", EPemoAxes::kYZ, false},    {"H3", EPemoAxes::kY, false},
        {"H4", EPemoAxes::kYZ, false},    {"H5", EPemoAxes::kPlate, false}, {"H6", EPemoAxes::kY, true},
        {"H7", EPemoAxes::kY, false},     {"H8", EPemoAxes::kNone, false},  {"H9", EPemoAxes::kY, false},
        {"H10", EPemoAxes::kBoth, false},
    };
    ASSERT_EQ(std::size(cases), std::size(kConnectionTypes));
// per type: kPemoImportH1, kPemoImportH2, kPemoImportH3, kPemoImportH4, kPemoImportH5, kPemoImportH6,
// kPemoImportH7, kPemoImportH8, kPemoImportH9, kPemoImportH10
#define ZEV_IMPORT_CHECK(token, number, name, loads, verdict) \
    EXPECT_EQ(PemoTypeImport(number), &kPemoImport##token) << #token;
    ZEV_CONNECTION_TYPES(ZEV_IMPORT_CHECK)
#undef ZEV_IMPORT_CHECK
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        const SConnectionType* type = ConnectionTypeOf(c.token);
        ASSERT_NE(type, nullptr);
        const SPemoTypeImport* import = PemoTypeImport(type->number);
        ASSERT_NE(import, nullptr);
        EXPECT_EQ(import->axes, c.axes);
        EXPECT_EQ(import->nonlinearOnly, c.nonlinearOnly);
        ASSERT_NE(import->create, nullptr);
        ASSERT_NE(import->transfer, nullptr);
        // its transfer takes no object of another type
        const int other = type->number % static_cast<int>(std::size(kConnectionTypes)) + 1;
        const std::unique_ptr<CBasis> foreign = PemoTypeImport(other)->create();
        const CAuswahldaten sel;
        EXPECT_EQ(import->transfer(*foreign, {sel, false}),
                  "das Objekt der Position ist von einem anderen Verbindungstyp");
    }
    for (const int family : {-1, 0, static_cast<int>(std::size(kConnectionTypes)) + 1})
        EXPECT_EQ(PemoTypeImport(family), nullptr) << family;
}

}  // namespace
