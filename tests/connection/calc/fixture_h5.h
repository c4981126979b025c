// The slotted-plate sample position (examples/slotted_plate_h5.zvx) opened as a document, with
// the changes a test makes to its input before calculating. Shared by the tests of the
// calculation, the input checks, the documents and the drawings.
#pragma once

#include <string>

#include "platform/zvdom/zvdom.h"
#include "tests/support/build_paths.h"

class SlottedSample {
public:
    SlottedSample() {
        m_doc = ZVDOM_OpenDoc(SourcePath("examples/slotted_plate_h5.zvx"));
        const ZVHANDLE root = ZVDOM_GetRootElement(m_doc);
        input = ZVDOM_FindFirstChild(root, "input");
        result = ZVDOM_FindFirstChild(root, "result");
        if (result == 0) result = ZVDOM_AddChildElement(root, "result");
        anschluss = ZVDOM_FindFirstChild(input, "anschluss");
        blech = ZVDOM_FindFirstChild(input, "blech");
        balken = ZVDOM_FindFirstChild(input, "balken");
        group0 = ZVDOM_FindFirstChild(input, "Gruppe");
        group1 = ZVDOM_FindFirstChild(input, "Gruppe1");
    }
    ~SlottedSample() { ZVDOM_CloseDoc(m_doc); }
    SlottedSample(const SlottedSample&) = delete;
    SlottedSample& operator=(const SlottedSample&) = delete;

    ZVHANDLE Load(int i) const { return ZVDOM_FindFirstChild(input, "lasten_" + std::to_string(i)); }
    ZVHANDLE Set(int i) const { return ZVDOM_FindFirstChild(result, "LF_" + std::to_string(i)); }
    ZVHANDLE Group(int i, int g) const { return ZVDOM_FindFirstChild(Set(i), "Erg_" + std::to_string(g)); }
    ZVHANDLE Document() const { return m_doc; }

    ZVHANDLE input = 0, result = 0, anschluss = 0, blech = 0, balken = 0, group0 = 0, group1 = 0;

private:
    ZVHANDLE m_doc = 0;
};
