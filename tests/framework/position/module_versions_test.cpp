#include "framework/position/module_versions.h"

#include "framework/position/prog_db.h"
#include "tests/framework/position/registry_fixture.h"

namespace {

using ModuleVersions = RegistryTest;

TEST_F(ModuleVersions, FoundByProgramAndModuleWithoutThePrefix) {
    WriteDescriptor("ZIDO_T1.pi", SDescriptor{"ZIDO", "T1", 2.5});
    const ZVHANDLE pi_ = ZVDOM_OpenDoc(pi() + "/ZIDO_T1.pi");
    ZVDOM_SetString(ZVDOM_GetRootElement(pi_), "versionDoc", "2013.02");
    ZVDOM_SaveDoc(pi_);
    ZVDOM_CloseDoc(pi_);
    const CProgDB db;
    EXPECT_EQ(GetModuleVersion(db, "ZIDO", "T1"), 2.5);
    EXPECT_EQ(GetModuleVersion(db, "ZV-ZIDO", "T1"), 2.5);
    EXPECT_EQ(GetModuleVersion(db, "ZIDO", "T2"), -1.0);
    EXPECT_EQ(GetModuleVersion(db, "zido", "T1"), -1.0);  // codes compare exactly
    EXPECT_EQ(GetModuleVersionDoc(db, "ZV-ZIDO", "T1"), "2013.02");
    EXPECT_EQ(GetModuleVersionDoc(db, "ZIDO", "Q9"), "");
}

}  // namespace
