#include <gtest/gtest.h>

#include "platform/plodwen/plodwen.h"

TEST(PlodwenSession, Placeholder) {
    EXPECT_GT(PDW_StartSession(120), 0);
}
