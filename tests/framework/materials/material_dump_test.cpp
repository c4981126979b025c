#include "framework/materials/material_dump.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/named_pipe.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(MaterialDump, WritesARegularFileOnlyAndNeverWaitsOnAPipe) {
    TempDir dir;
    EXPECT_TRUE(DumpMaterialDatabase(dir / "materials.txt"));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "materials.txt"));
    const std::string pipe = MakeNamedPipe(dir / "pipe.txt");
    ExpectReturnsWithoutWaitingOn(pipe, [&] { EXPECT_FALSE(DumpMaterialDatabase(pipe)); });
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_FALSE(DumpMaterialDatabase(dir / "missing/materials.txt"));
}

}  // namespace
