// The tests of a type's data: the shipped material database and an empty document per test.
#pragma once

#include "platform/zvdom/zvdom.h"
#include "tests/connection/design/design_fixture.h"

class TypeDocumentTest : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        doc = ZVDOM_CreateDoc("");
        root = ZVDOM_GetRootElement(doc);
    }
    void TearDown() override {
        ZVDOM_CloseDoc(doc);
        ShippedMaterials::TearDown();
    }
    ZVHANDLE Input() const { return ZVDOM_FindFirstChild(root, "input"); }

    ZVHANDLE doc = 0;
    ZVHANDLE root = 0;
};
