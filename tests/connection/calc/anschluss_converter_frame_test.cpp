#include "connection/calc/anschluss_converter.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/connection/calc/fixture_converter_frame.h"

namespace converter_frame_test {

using Names = std::vector<std::string>;

class FrameConverter : public FrameConversion {};

// The hanger at a member end: the frame member hangs with its section in the straps; the
// converted position calculates as the frame position does.
TEST_F(FrameConverter, HangerCalculatesAsTheFramePosition) {
    FrameSource source(Position("frame.zvx"), "H1", 10, 3);
    source.Section(14, 36);
    source.Load(0, {{"N", 0}, {"Q", 0}, {"M", 0}, {"A", 28}});
    source.Load(1, {{"N", 4}, {"Q", 1.5}, {"M", 0.8}, {"A", 12}}, 1);
    ExpectConvertedCalculatesAlike(source, Position("frame_Detail_4.zvx"));
    EXPECT_EQ(Files(), (Names{"frame.zvx", "frame_Detail_4.zvx"}));
}

// The lap joint, splice plate and slotted plate at member ends, each with the settings that
// choose its paths (two groups of a splice hinge, the slotted plate's second group and rigid
// connection), shear without the crack factor: the converted positions calculate as the frame
// positions do. The frame positions' rows lie centred, as the conversion places them.
TEST_F(FrameConverter, LapSpliceAndSlottedPlatesCalculateAsTheFramePosition) {
    struct Case {
        const char* what;
        const char* type;
        int calc;
        double b, h;
        std::vector<std::pair<const char*, std::int64_t>> settings;
        FrameValues load;
    };
    const Case cases[] = {
        {"lap joint", "H2", 21, 16, 24, {}, {{"N", 18}, {"Q", 4}}},
        {"lap joint lying", "H2", 22, 24, 16, {{"Schnitt", 20}}, {{"N", 9}}},
        {"splice plate", "H4", 41, 14, 24, {}, {{"N", 100}}},
        {"splice hinge, two groups", "H4", 42, 14, 24, {{"Art", 4}, {"Abstand", 30}}, {{"N", 60}, {"Q", 8}}},
        {"slotted plate", "H5", 51, 16, 24, {{"Art", 0}}, {{"N", 60}, {"Q", 5}}},
        {"slotted plate rigid, two groups",
         "H5",
         53,
         16,
         24,
         {{"Art", 1}, {"System", 2}, {"Abstand", 40}},
         {{"N", 30}, {"Q", 5}, {"M", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameSource source(Position("frame.zvx"), c.type, c.calc, 1);
        source.Section(c.b, c.h);
        ZVDOM_SetInt(source.input, "nutzklasse", 1);
        // shear without the crack factor, a share of permanent load for the annex's factor
        ZVDOM_SetInt(source.input, "keinKCR", 1);
        ZVDOM_SetDouble(source.anschluss, "AnteilG", 0.5);
        for (const auto& [key, value] : c.settings) ZVDOM_SetInt(source.anschluss, key, value);
        // groups of their own, not the template's
        for (const char* name : {"Gruppe", "Gruppe1"})
            if (const ZVHANDLE g = ZVDOM_FindFirstChild(source.input, name)) {
                ZVDOM_SetInt(g, "AnzF", 3);
                ZVDOM_SetInt(g, "Anz", 3 * ZVDOM_GetInt(g, "AnzS"));
                ZVDOM_DeleteAttr(g, "AktiveVM");
            }
        source.Load(0, c.load);
        source.Load(1, {{"N", 5}}, 1);
        ExpectConvertedCalculatesAlike(source, Position("frame_Detail_2.zvx"));
    }
}

// What the hanger takes from the frame position, key by key: the loads under the native keys
// with the cross forces the frame does not know as zeros (a formula stays a formula), the
// settings with the service class as its text, the plates and weld, and the fastener group.
TEST_F(FrameConverter, HangerTakesLoadsSettingsPlatesAndGroup) {
    FrameSource source(Position("frame.zvx"), "H1", 10, 0);
    source.Section(14, 36);
    const ZVHANDLE lc = source.Load(0, {{"N", 12.5}, {"Q", 2}, {"M", -1}, {"A", 3.0}}, 1);
    ZVDOM_SetString(ZVDOM_AddChildElement(lc, "N"), "exp", "25/2");
    ZVDOM_SetInt(source.input, "nutzklasse", 1);
    ZVDOM_SetInt(source.input, "keinKCR", 1);
    ZVDOM_SetInt(source.anschluss, "Bohrung", 1);
    ZVDOM_SetString(source.anschluss, "Bolzen", "M 16");
    ZVDOM_SetDouble(source.anschluss, "AnteilG", 0.6);
    ZVDOM_SetInt(source.anschluss, "Querholz", 1);
    ZVDOM_SetDouble(ZVDOM_FindFirstChild(source.input, "blech_0"), "h", 12);
    ZVDOM_SetDouble(ZVDOM_FindFirstChild(source.input, "naht"), "aw", 5);
    const ZVHANDLE group = ZVDOM_FindFirstChild(source.input, "Gruppe");
    ZVDOM_SetInt(group, "AnzF", 3);
    ZVDOM_SetDouble(group, "ars", 4.4);
    ZVDOM_SetInt(source.input, "Norm", 2);
    ASSERT_TRUE(source.Save());
    ASSERT_EQ(Convert(source), TRUE);
    const ConvertedDocument out(Position("frame_Detail_1.zvx"));
    EXPECT_EQ(ZVDOM_GetString(out.input, "progname"), "ZARN");
    EXPECT_EQ(ZVDOM_GetString(out.input, "modulename"), "H1");
    EXPECT_EQ(ZVDOM_GetInt(out.input, "Anzahl"), 1);
    const ZVHANDLE load = out.Child("lasten_0");
    const std::pair<const char*, double> loads[] = {{"Nb", 12.5}, {"Qz", 2}, {"My", -1}, {"Ab", 3},
                                                    {"Nq", 0},    {"Qq", 0}, {"Mq", 0},  {"Aq", 0}};
    for (const auto& [key, value] : loads) EXPECT_EQ(ZVDOM_GetDouble(load, key), value) << key;
    EXPECT_EQ(ZVDOM_GetString(load, "Nq"), "0");
    EXPECT_EQ(ZVDOM_GetInt(load, "HZ"), 1);
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_FindFirstChild(load, "Nb"), "exp"), "25/2");
    const ZVHANDLE a = out.Child("anschluss");
    EXPECT_EQ(ZVDOM_GetString(a, "Feuchte"), "Nutzungsklasse 2");
    EXPECT_EQ(ZVDOM_GetInt(a, "Querholz"), 0);
    EXPECT_EQ(ZVDOM_GetInt(a, "Bohrung"), 1);
    EXPECT_EQ(ZVDOM_GetString(a, "Bolzen"), "M 16");
    EXPECT_EQ(ZVDOM_GetDouble(a, "AnteilG"), 0.6);
    // the native position keeps the crack-factor switch with its settings
    EXPECT_EQ(ZVDOM_GetInt(a, "keinKCR"), 1);
    EXPECT_EQ(ZVDOM_GetInt(out.input, "Verfahren"), 1);
    EXPECT_EQ(ZVDOM_GetDouble(out.Child("balken_0"), "b"), 14);
    EXPECT_EQ(ZVDOM_GetDouble(out.Child("balken_0"), "h"), 36);
    EXPECT_EQ(ZVDOM_GetDouble(out.Child("blech_0"), "h"), 12);
    EXPECT_EQ(ZVDOM_GetDouble(out.Child("naht"), "aw"), 5);
    EXPECT_EQ(ZVDOM_GetInt(out.Child("Gruppe"), "AnzF"), 3);
    // the hanger's rows stay where the frame position has them
    EXPECT_EQ(ZVDOM_GetDouble(out.Child("Gruppe"), "ars"), 4.4);
}

// A source child that is missing leaves the template's: the hanger without a pressure plate
// gets the template's, and a frame position without load cases keeps the template's case.
TEST_F(FrameConverter, MissingSourceChildrenLeaveTheTemplates) {
    FrameSource source(Position("frame.zvx"), "H1", 10, 0);
    source.Section(14, 36);
    ZVDOM_DeleteElement(ZVDOM_FindFirstChild(source.input, "blech_1"));
    ZVDOM_SetDouble(ZVDOM_FindFirstChild(source.input, "blech_0"), "l", 333);
    ASSERT_TRUE(source.Save());
    ASSERT_EQ(Convert(source), TRUE);
    const ConvertedDocument out(Position("frame_Detail_1.zvx"));
    EXPECT_EQ(ZVDOM_GetDouble(out.Child("blech_0"), "l"), 333);
    EXPECT_EQ(ZVDOM_GetDouble(out.Child("blech_1"), "l"), 260);
    EXPECT_EQ(ZVDOM_GetInt(out.input, "Anzahl"), 0);
    EXPECT_EQ(ZVDOM_GetDouble(out.Child("lasten_0"), "Ab"), 30);
}

// The output is rebuilt from the template on every conversion: a second one with the same
// "Index" replaces the first.
TEST_F(FrameConverter, SameIndexReplacesTheEarlierDocument) {
    FrameSource source(Position("frame.zvx"), "H1", 10, 6);
    source.Section(14, 36);
    const ZVHANDLE lc = source.Load(0, {{"A", 10}});
    ASSERT_TRUE(source.Save());
    ASSERT_EQ(Convert(source), TRUE);
    ZVDOM_SetDouble(lc, "A", 20);
    ASSERT_EQ(Convert(source), TRUE);
    EXPECT_EQ(Files(), (Names{"frame.zvx", "frame_Detail_7.zvx"}));
    const ConvertedDocument out(Position("frame_Detail_7.zvx"));
    EXPECT_EQ(ZVDOM_GetDouble(out.Child("lasten_0"), "Ab"), 20);
}

// The rows centred over the member they lie in, ars = (h - (AnzS - 1) · aus) / 2: the lap
// joint's member (20 - 2 · 4 = 12, ars 6), the splice plate's lower one of beam 24 and plates 16
// ((16 - 2 · 4) / 2 = 4), the slotted plate's beam (24 - 1 · 4) / 2 = 10; the slotted plate's
// kind as the native text.
TEST_F(FrameConverter, RowsCentredAndSettingsInNativeForm) {
    struct Case {
        const char* type;
        int calc;
        double h;
        double ars;
        std::int64_t art;
        const char* artText;  // the slotted plate's "Art" written
    };
    const Case cases[] = {{"H2", 21, 20, 6, 0, nullptr},
                          {"H4", 41, 24, 4, 0, nullptr},
                          {"H5", 52, 24, 10, 2, "Biegesteifer Anschluss"},
                          {"H5", 52, 24, 10, 0, "Gelenkiger Anschluss"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.art));
        FrameSource source(Position("frame.zvx"), c.type, c.calc, 0);
        source.Section(16, c.h);
        const ZVHANDLE group = ZVDOM_FindFirstChild(source.input, "Gruppe");
        ZVDOM_SetInt(group, "AnzS", std::string(c.type) == "H5" ? 2 : 3);
        ZVDOM_SetDouble(group, "aus", 4);
        ZVDOM_SetDouble(group, "ars", 1);
        if (const ZVHANDLE lasche = ZVDOM_FindFirstChild(source.input, "lasche"))
            ZVDOM_SetDouble(lasche, "h", 16);
        ZVDOM_SetInt(source.anschluss, "Art", c.art);
        ZVDOM_SetInt(source.anschluss, "Nachweis", 7);
        ASSERT_TRUE(source.Save());
        ASSERT_EQ(Convert(source), TRUE);
        const ConvertedDocument out(Position("frame_Detail_1.zvx"));
        EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(out.Child("Gruppe"), "ars"), c.ars);
        // stored as a number, not as a formula
        EXPECT_EQ(ZVDOM_FindFirstChild(out.Child("Gruppe"), "ars"), 0);
        // member sizes only where the frame's group stores them (the splice plate's does)
        EXPECT_EQ(ZVDOM_DoesAttributeExist(out.Child("Gruppe"), "Breite1"),
                  ZVDOM_DoesAttributeExist(group, "Breite1"));
        EXPECT_EQ(ZVDOM_GetDouble(out.Child("Gruppe"), "Breite1"), ZVDOM_GetDouble(group, "Breite1"));
        const ZVHANDLE a = out.Child("anschluss");
        EXPECT_EQ(ZVDOM_GetInt(a, "Nachweis"), 1);
        if (c.artText) {
            EXPECT_EQ(ZVDOM_GetString(a, "Art"), c.artText);
        }
    }
}

// A lap joint without settings keeps the template's and reads its group for verification; its
// reinforcement comes along with its screws.
TEST_F(FrameConverter, LapJointWithoutSettingsAndWithReinforcement) {
    FrameSource source(Position("frame.zvx"), "H2", 22, 0);
    source.Section(16, 24);
    ZVDOM_DeleteElement(source.anschluss);
    const ZVHANDLE bracing = ZVDOM_FindFirstChild(source.input, "Verstaerkung");
    ZVDOM_SetInt(bracing, "brac", 1);
    ZVDOM_SetDouble(bracing, "le", 12);
    ASSERT_TRUE(source.Save());
    ASSERT_EQ(Convert(source), TRUE);
    const ConvertedDocument out(Position("frame_Detail_1.zvx"));
    const ZVHANDLE a = out.Child("anschluss");
    EXPECT_EQ(ZVDOM_GetString(a, "Feuchte"), "Nutzungsklasse 1");
    EXPECT_EQ(ZVDOM_GetInt(a, "Schnitt"), 10);
    EXPECT_EQ(ZVDOM_GetInt(a, "Nachweis"), 1);
    EXPECT_EQ(ZVDOM_GetInt(out.Child("Verstaerkung"), "brac"), 1);
    EXPECT_EQ(ZVDOM_GetDouble(out.Child("Verstaerkung"), "le"), 12);
    EXPECT_NE(ZVDOM_FindFirstChild(out.Child("Verstaerkung"), "Gruppe"), 0);
}

// A member number or load count that no frame position gives, or a load class that names no
// class, writes nothing for any member-end type: an earlier document beside the frame stays.
TEST_F(FrameConverter, HostileFramePositionsWriteNothing) {
    struct Type {
        const char* type;
        int calc;
    };
    const Type types[] = {{"H1", 10}, {"H2", 21}, {"H4", 41}, {"H5", 51}, {"H7", 71}, {"H10", 100}};
    struct Damage {
        const char* key;
        std::int64_t value;
        bool onLoads;
    };
    const Damage damages[] = {{"Index", -1, false},        {"Index", INT32_MAX, false},
                              {"Index", 1LL << 40, false}, {"Index", INT64_MIN, false},
                              {"nutzklasse", 7, false},    {"Anzahl", -1, true},
                              {"Anzahl", 10001, true},     {"Anzahl", INT64_MAX, true}};
    const std::string earlier = Position("frame_Detail_1.zvx");
    for (const Type& t : types) {
        for (const Damage& d : damages) {
            // the glued-in rods take their cases by the walk, not by the count
            if (std::string(t.type) == "H10" && d.onLoads) continue;
            SCOPED_TRACE(std::string(t.type) + " " + d.key + " " + std::to_string(d.value));
            FrameSource source(Position("frame.zvx"), t.type, t.calc, 0);
            source.Section(14, 24);
            source.Load(0, {{"N", 1}});
            ZVDOM_SetInt(d.onLoads ? source.loads : source.input, d.key, d.value);
            ASSERT_TRUE(source.Save());
            const std::string before = TempDir::Read(source.path);
            TempDir::WriteAt(earlier, "earlier");
            EXPECT_EQ(Convert(source), FALSE);
            EXPECT_EQ(TempDir::Read(earlier), "earlier");
            EXPECT_EQ(TempDir::Read(source.path), before);
            EXPECT_EQ(Files(), (Names{"frame.zvx", "frame_Detail_1.zvx"}));
        }
    }
}

}  // namespace converter_frame_test
