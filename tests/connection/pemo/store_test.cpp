#include "connection/pemo/pemo_store.h"

#include <gtest/gtest.h>

#include "connection/pemo/pemo_context.h"

TEST(PemoStore, Smoke) {
    PemoResetContext();
    EXPECT_EQ(dbm_define(5, 3, 304, 0, 0, "QUER"), 5);
}
