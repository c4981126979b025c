// The shipped storey sample read into a module data object, in the test's installation with
// the shipped materials; message boxes answered and kept.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "modules/tramvel/shell/holz_data.h"
#include "tests/connection/design/design_fixture.h"

class StoreySample : public ShippedMaterials {
protected:
    void TearDown() override {
        if (doc != 0) ZVDOM_CloseDoc(doc);
        doc = 0;
        ShippedMaterials::TearDown();
    }

public:
    // The sample opened afresh, saved into the test's folder.
    void Open() {
        if (doc != 0) ZVDOM_CloseDoc(doc);
        doc = ZVDOM_OpenDoc(SourcePath("examples/storey_t2.zvx"));
        ASSERT_NE(doc, 0u);
        ASSERT_TRUE(ZVDOM_SaveDocAs(doc, folders.root() + "/storey_t2.zvx"));
    }
    // The storey as the position holds it.
    CT2& Read() {
        data = std::make_unique<CHolzData>();
        data->ReadData(doc);
        return data->m_T2;
    }

    ZVHANDLE doc = 0;
    std::unique_ptr<CHolzData> data;
    BoxRecorder boxes;
};
