// Sizes of 0 in a copied sample, calculated with `zevhost calc`: a size the rules divide by is
// refused by the input check, naming the field as the page shows it, never by a result the
// calculation could not compute; a 0 that means "none" or "not used" still calculates.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/zvdom/zvdom.h"
#include "tests/host/zevhost_run.h"
#include "tests/support/temp_dir.h"

namespace zero_sizes_test {

// One stored value: the element below "input" by its path ("" the input itself) and its key.
struct SEdit {
    const char* element;
    const char* key;
    const char* value;
};

struct SZeroCase {
    const char* sample;
    std::vector<SEdit> edits;
    // the input check's message; nullptr: the position calculates
    const char* refusal;
};

// A copy of the sample with the edits stored; empty when an element is missing.
std::string EditedSample(const TempDir& dir, const SZeroCase& c) {
    const std::string position = Sample(dir, c.sample);
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    bool found = input != 0;
    for (const SEdit& edit : c.edits) {
        ZVHANDLE e = input;
        const std::string path = edit.element;
        for (std::size_t from = 0; e != 0 && !path.empty();) {
            const std::size_t slash = path.find('/', from);
            e = ZVDOM_FindFirstChild(e, path.substr(from, slash - from));
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        found = found && e != 0;
        if (e != 0) ZVDOM_SetString(e, edit.key, edit.value);
    }
    const bool saved = found && ZVDOM_SaveDoc(doc);
    ZVDOM_CloseDoc(doc);
    return saved ? position : std::string();
}

TEST(ZevhostZeroSizes, AreRefusedByTheFieldOrMeanNone) {
    const SZeroCase cases[] = {
        // a lying lap's reinforcement by plates outside: their thickness and width
        {"lap_joint_h2.zvx",
         {{"Verstaerkung", "tb", "0"}},
         "Es wurden nicht alle Abmessungen eingegeben! (Querzugverstärkung, Dicke)"},
        {"lap_joint_h2.zvx",
         {{"Verstaerkung", "lb", "0"}},
         "Es wurden nicht alle Abmessungen eingegeben! (Querzugverstärkung, Breite)"},
        {"lap_joint_h2.zvx", {{"Verstaerkung", "lb", ""}}, "Der Wert Querzugverstärkung, Breite = „“"},
        // an upright lap takes no reinforcement: its stored plates do not count
        {"lap_joint_h2.zvx",
         {{"anschluss", "Schnitt", "10"}, {"balken", "b", "24"}, {"Verstaerkung", "tb", "0"}},
         nullptr},
        // a verified step joint's fore-wood; a design finds its length
        {"step_joint_h6.zvx",
         {{"balken", "lv", "0"}},
         "Es wurden nicht alle Abmessungen eingegeben! (Eingeschnittenes Holz, Vorholzlänge)"},
        {"step_joint_h6.zvx", {{"balken", "lv", ""}}, "Der Wert Eingeschnittenes Holz, Vorholzlänge = „“"},
        {"step_joint_h6.zvx", {{"anschluss", "Nachweis", "0"}, {"balken", "lv", "0"}}, nullptr},
        // the composite section's fastener spacing is named by its own row
        {"composite_q1.zvx",
         {{"Anschluss", "Abstand", "0"}},
         "Es wurden nicht alle Abmessungen eingegeben! (Teilquerschnitt 2, Abstand Verbindungsmittel)"},
        // a rafter foot's cleat let into the rafter without a top above the cut, as its page
        // leaves it; a cleat over fasteners, not let in
        {"roof_h8.zvx", {{"Fuss_0", "ho", "0"}}, nullptr},
        {"roof_h8.zvx", {{"Fuss_0", "tv", "0"}}, nullptr},
        // a compression joint without a tenon
        {"compression_h9.zvx", {{"anschluss", "Zapfen", "0"}}, nullptr},
        // emptied sizes are named by their pages' words too
        {"compression_h9.zvx", {{"anschluss", "Zapfen", ""}}, "Der Wert Schwelle, Zapfenbreite = „“"},
        {"hanger_h1.zvx", {{"balken_1", "h", ""}}, "Der Wert Hängesäule, Dicke = „“"},
        {"hanger_h1.zvx", {{"blech_0", "l", ""}}, "Der Wert Stahllasche, Länge = "},
        {"hanger_h1.zvx",
         {{"naht", "al", ""}},
         "Der Wert Verbindungsmittel Stahl-Stahl, Schweißnaht al = „“"},
        {"dowel_circle_h3.zvx", {{"Gruppe", "Radius", ""}}, "Der Wert Verbindungsmittel, Radius = „“"},
        {"splice_plate_h4.zvx", {{"lasche", "b", ""}}, "Der Wert Laschen, Breite = „“"},
        {"slotted_plate_h5.zvx", {{"blech", "a", ""}}, "Der Wert Schlitzblech, Abstand Stirnpl. = „“"},
        {"beam_support_notch_h7.zvx", {{"Ausklinkung", "tb", ""}}, "Der Wert Querzugverstärkung, Dicke = „“"},
        {"glued_rods_h10.zvx", {{"Gruppe", "lad", ""}}, "Der Wert Verbindungsmittel, Einklebelänge = „“"},
    };
    for (const SZeroCase& c : cases) {
        std::string edits;
        for (const SEdit& e : c.edits) edits += std::string(" ") + e.element + "@" + e.key + "=" + e.value;
        SCOPED_TRACE(std::string(c.sample) + edits);
        TempDir dir;
        const std::string position = EditedSample(dir, c);
        ASSERT_FALSE(position.empty());
        const SRun run = Zevhost(dir, {"calc", position, "--no-doc"});
        EXPECT_EQ(run.output.find("keine endliche Zahl"), std::string::npos) << run.output;
        if (c.refusal == nullptr) {
            EXPECT_EQ(run.status, 0) << run.output;
            EXPECT_FALSE(GoverningLine(run.output).empty()) << run.output;
            continue;
        }
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("not calculated: the input check found errors: "), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find(c.refusal), std::string::npos) << run.output;
        EXPECT_TRUE(GoverningLine(run.output).empty()) << run.output;
    }
}

}  // namespace zero_sizes_test
