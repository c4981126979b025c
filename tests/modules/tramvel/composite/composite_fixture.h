// A composite cross-section read from one of the shipped samples into its module object, with
// the shipped material database in a temporary installation; what a test changes it changes
// in the position document before reading, or in the object after.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/entries/calculate_position.h"
#include "modules/tramvel/composite/ch1.h"
#include "tests/connection/design/design_fixture.h"

class CompositeFixture : public ShippedMaterials {
protected:
    void TearDown() override {
        if (doc != 0) ZVDOM_CloseDoc(doc);
        ShippedMaterials::TearDown();
    }
    // Opens the sample (as a copy in the test's folder, so that documents go there).
    void Open(const std::string& sample) {
        if (doc != 0) ZVDOM_CloseDoc(doc);
        doc = ZVDOM_OpenDoc(SourcePath("examples/" + sample));
        ASSERT_NE(doc, 0u);
        path = folders.root() + "/" + sample;
        ASSERT_TRUE(ZVDOM_SaveDocAs(doc, path));
        input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    }
    ZVHANDLE Joint() const { return ZVDOM_FindFirstChild(input, "Anschluss"); }
    // Reads the position into a new module object.
    void Read(double version = 2017.01) {
        h1 = CH1();
        SH1Owner owner;
        owner.annotations = &annotations;
        owner.progName = "ZIDO";
        owner.moduleName = ZVDOM_GetString(ZVDOM_GetRootElement(doc), "modulename");
        owner.document = doc;
        h1.SetOwner(owner);
        h1.SetDefaults();
        h1.ReadData(doc, version);
    }
    // Calculates the position as the member library does and reads the results back.
    bool Calculate() {
        const ZVHANDLE root = ZVDOM_GetRootElement(doc);
        ZVDOM_DeleteAllElements(root, "result");
        const ZVHANDLE result = ZVDOM_AddChildElement(root, "result");
        const bool ok = connentries::CalculatePosition1(input, input, result) == 1;
        Read();
        h1.ReadResults(doc);
        return ok;
    }

    BoxRecorder boxes;
    ZVHANDLE doc = 0, input = 0;
    std::string path;
    std::vector<std::string> annotations;
    CH1 h1;
};
