// The import's transfer reaches every connection type of the type list: the object of family n
// is the data object of the type numbered n.
#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>

#include "connection/pemo/connection_types.h"
#include "modules/kesbran/pemo_import/node_transfer.h"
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
#define ZEV_FAMILY_CHECK(token, number, name, loads, verdict) \
    EXPECT_NE(dynamic_cast<CConnection##token*>(&transfer.Object(number)), nullptr) << #token;
    ZEV_CONNECTION_TYPES(ZEV_FAMILY_CHECK)
#undef ZEV_FAMILY_CHECK
    // the hanger's object is not the glued-in rods' (the first and the last type apart)
    EXPECT_EQ(dynamic_cast<CKlebung*>(&transfer.Object(1)), nullptr);
    EXPECT_THROW(transfer.Object(static_cast<int>(std::size(kConnectionTypes)) + 1), std::out_of_range);
}

}  // namespace
