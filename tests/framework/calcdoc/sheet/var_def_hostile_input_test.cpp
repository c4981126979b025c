#include "tests/framework/calcdoc/sheet/sheet_fixture.h"

namespace {

using HostileSheet = SheetTest;

// A position document whose "vardef" a test fills with hostile content.
struct HostileDocument {
    HostileDocument()
        : doc(ZVDOM_CreateDoc("root")),
          input(ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "input")),
          vardef(ZVDOM_AddChildElement(input, "vardef")) {
        ZVDOM_SetDouble(vardef, "version", 1.1);
    }
    ~HostileDocument() { ZVDOM_CloseDoc(doc); }
    HostileDocument(const HostileDocument&) = delete;
    HostileDocument& operator=(const HostileDocument&) = delete;
    ZVHANDLE Entry(std::int64_t idx, std::int64_t type) const {
        const ZVHANDLE e = ZVDOM_AddChildElement(vardef, "entry");
        ZVDOM_SetInt(e, "idx", idx);
        ZVDOM_SetInt(e, "type", type);
        return e;
    }
    ZVHANDLE doc;
    ZVHANDLE input;
    ZVHANDLE vardef;
};

}  // namespace

TEST_F(HostileSheet, HugeCountsAreBoundedAndNegativeOnesReadAsNone) {
    struct Case {
        std::int64_t count;
        int slots;
    };
    for (const Case& c :
         {Case{1LL << 40, kMaxVarDefSlots}, Case{-7, 0}, Case{kMaxVarDefSlots + 1, kMaxVarDefSlots}}) {
        SCOPED_TRACE(c.count);
        HostileDocument d;
        ZVDOM_SetInt(d.vardef, "numOfEntries", c.count);
        d.Entry(c.slots - 1, CVarDef::kText);
        CVarDef sheet;
        sheet.ReadData(d.input);
        EXPECT_EQ(sheet.GetEntryCount(), c.slots);
        if (c.slots > 0) {
            EXPECT_NE(sheet.GetEntry(c.slots - 1), nullptr);
        }
        sheet.SetEntryCount(1 << 30);
        EXPECT_EQ(sheet.GetEntryCount(), kMaxVarDefSlots);
    }
    HostileDocument old;
    ZVDOM_DeleteAttr(old.vardef, "version");
    ZVDOM_SetInt(old.vardef, "numOfVars", 1LL << 50);
    CVarDef sheet;
    sheet.ReadData(old.input);
    EXPECT_EQ(sheet.GetEntryCount(), kMaxVarDefSlots);
}

TEST_F(HostileSheet, MissingAttributesGiveDefaultsAndHugeNumbersPrintBounded) {
    HostileDocument d;
    ZVDOM_SetInt(d.vardef, "numOfEntries", 4);
    d.Entry(0, CVarDef::kVariable);  // nothing but index and kind
    const ZVHANDLE big = d.Entry(1, CVarDef::kFormula);
    ZVDOM_SetString(big, "val", "1e308");
    ZVDOM_SetInt(big, "digits", 2000000000);
    ZVDOM_SetInt(big, "textHeight", 2000000000);
    ZVDOM_SetInt(big, "format", -1);
    const ZVHANDLE picture = d.Entry(2, CVarDef::kPicture);
    ZVDOM_SetString(picture, "fileName", "../../etc/x.e/m\\f");
    ZVDOM_SetBinData(picture, "fileBuffer", 3, "abc");
    ZVDOM_SetString(d.Entry(3, CVarDef::kImpVal), "varPath", std::string(100000, '\\'));

    CVarDef sheet;
    sheet.ReadData(d.input);
    ASSERT_EQ(sheet.GetEntryCount(), 4);
    const auto& v = dynamic_cast<const CVarDef::CVarDefVariable&>(*sheet.GetEntry(0));
    EXPECT_EQ(v.digits, 2);
    EXPECT_EQ(v.desc, "");
    EXPECT_DOUBLE_EQ(v.val.GetValue(), 0.0);
    SetSetting("bLTWarning", 0);
    sheet.CheckImpVals();

    const std::string file = project + "/ausgabe.rtf";
    sheet.WriteRtf(file, 0);
    const std::string rtf = TempDir::Read(file);
    EXPECT_LT(rtf.size(), 400000u);  // the long path, three characters per backslash
    EXPECT_NE(rtf.find(".000000000000000"), std::string::npos);  // at most 15 decimals
    EXPECT_EQ(rtf.find(".0000000000000000"), std::string::npos);
    sheet.WriteRtf(file, 1);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(HostileSheet, LongChainsOfFormulasEvaluate) {
    HostileDocument d;
    const int n = kMaxVarDefSlots;
    ZVDOM_SetInt(d.vardef, "numOfEntries", n);
    for (int i = 0; i < n; ++i) {
        const ZVHANDLE e = d.Entry(i, CVarDef::kVariable);
        ZVDOM_SetString(e, "varName", "v" + std::to_string(i));
        const std::string formula = "v" + std::to_string(i - 1) + "+1";
        const CDouble f(i == 0 ? CDouble(1.0) : CDouble(formula.c_str()));
        WriteCDouble(e, "val", &f);
    }
    CVarDef sheet;
    sheet.ReadData(d.input);
    sheet.Evaluate();
    const auto& last = dynamic_cast<const CVarDef::CVarDefVariable&>(*sheet.GetEntry(n - 1));
    EXPECT_DOUBLE_EQ(last.val.GetValue(), n);
}
