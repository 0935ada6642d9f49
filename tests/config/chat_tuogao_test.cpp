#include <gtest/gtest.h>

#include "Config/ChatTuiGao.h"
#include "config_fixture.h"
#include "fixtures/PlistWriter.h"

using Dax::CChatTuoGao;

class ChatTuoGaoTest : public ConfigFixture {
protected:
    void WritePlist(const fixtures::PlistWriter& plist) {
        WriteAsset("Config/database/LiaotianTuigao.xml", plist.Xml());
    }
    static int Height(const CChatTuoGao& mgr, std::string key) { return mgr.GetFenBianLV(key); }
};

TEST_F(ChatTuoGaoTest, HeightsByWindowAndResolution) {
    fixtures::PlistWriter plist;
    plist.Section("chatform_960X640").SetString("MoveUp", "300");
    plist.Section("chatform_1024X768").SetInteger("MoveUp", 280);
    plist.Section("iphoneGetBeautyGirl_960X640").SetString("MoveUp", "abc");
    plist.Section("trailing_960X640").SetString("MoveUp", "120px");
    WritePlist(plist);
    CChatTuoGao mgr;
    struct Case {
        const char* key;
        int height;
    };
    const Case cases[] = {
        {"chatform_960X640", 300},
        {"chatform_1024X768", 280},
        {"iphoneGetBeautyGirl_960X640", 0},
        {"trailing_960X640", 120},
        {"chatform_800X480", 450},
        {"", 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Height(mgr, c.key), c.height);
    }
}

// Heights beyond the integer range saturate instead of wrapping.
TEST_F(ChatTuoGaoTest, HeightOutOfRangeSaturates) {
    fixtures::PlistWriter plist;
    plist.Section("high").SetString("MoveUp", "99999999999");
    plist.Section("huge").SetString("MoveUp", "99999999999999999999px");
    plist.Section("low").SetString("MoveUp", "-99999999999");
    plist.Section("spaced").SetString("MoveUp", "  +42");
    WritePlist(plist);
    CChatTuoGao mgr;
    struct Case {
        const char* key;
        int height;
    };
    const Case cases[] = {
        {"high", 2147483647},
        {"huge", 2147483647},
        {"low", -2147483647 - 1},
        {"spaced", 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Height(mgr, c.key), c.height);
    }
}

TEST_F(ChatTuoGaoTest, SectionWithoutMoveUpEndsTheLoading) {
    fixtures::PlistWriter plist;
    plist.Section("a").SetString("MoveUp", "10");
    plist.Section("b").SetString("Other", "20");
    plist.Section("c").SetString("MoveUp", "30");
    WritePlist(plist);
    CChatTuoGao mgr;
    EXPECT_EQ(Height(mgr, "a"), 10);
    EXPECT_EQ(Height(mgr, "b"), 450);
    EXPECT_EQ(Height(mgr, "c"), 450);
    std::vector<std::string> lines = LogLines("CChatTuoGao.log");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "CChatTuoGao::Init get name  fail!");
}

TEST_F(ChatTuoGaoTest, MissingFileGivesTheDefaultEverywhere) {
    CChatTuoGao mgr;
    EXPECT_EQ(mgr.Size(), 0u);
    EXPECT_EQ(Height(mgr, "chatform_960X640"), 450);
}

TEST_F(ChatTuoGaoTest, SecondInstanceReportsLine13) {
    CChatTuoGao first;
    CChatTuoGao second;
    ASSERT_EQ(AssertTexts().size(), 1u);
    EXPECT_EQ(AssertTexts()[0], "Classes/Config/ChatTuiGao function:CChatTuoGao line:13");
    EXPECT_EQ(CChatTuoGao::GetInstance(), &second);
}
