#include <gtest/gtest.h>

#include <memory>

#include "Config/EffectInfoMgr.h"
#include "config_fixture.h"
#include "fixtures/PlistWriter.h"

using Dax::CEffectInfoMgr;
using Dax::SEffectInfo;

namespace {

// A section with every key; skip names one key to leave out.
void AddEffect(fixtures::PlistWriter& plist, const std::string& name, int actionId, const std::string& skip = "") {
    plist.Section(name);
    if (skip != "ActionID") plist.SetInteger("ActionID", actionId);
    if (skip != "DelayTime") plist.SetReal("DelayTime", 250.5);
    if (skip != "Dir") plist.SetInteger("Dir", 3);
    if (skip != "Under") plist.SetInteger("Under", 1);
    if (skip != "Scene") plist.SetString("Scene", "2");  // numeric text reads as a number
    if (skip != "Blend") plist.SetInteger("Blend", 1);
    if (skip != "Loop") plist.SetInteger("Loop", -1);
    if (skip != "Scale") plist.SetReal("Scale", 1.5);
}

void ExpectFields(const SEffectInfo& got, const SEffectInfo& want) {
    EXPECT_EQ(got.ActionID, want.ActionID);
    EXPECT_FLOAT_EQ(got.DelayTime, want.DelayTime);
    EXPECT_EQ(got.Dir, want.Dir);
    EXPECT_EQ(got.Under, want.Under);
    EXPECT_EQ(got.Scene, want.Scene);
    EXPECT_EQ(got.Blend, want.Blend);
    EXPECT_EQ(got.Loop, want.Loop);
    EXPECT_FLOAT_EQ(got.Scale, want.Scale);
}

}  // namespace

class EffectInfoTest : public ConfigFixture {
protected:
    void WritePlist(const fixtures::PlistWriter& plist) { WriteAsset("Config/database/effect.xml", plist.Xml()); }
};

TEST_F(EffectInfoTest, CompleteSectionIsReturnedFieldForField) {
    fixtures::PlistWriter plist;
    AddEffect(plist, "skill/fire", 12);
    AddEffect(plist, "animation/effect/ui/271/", 13);
    WritePlist(plist);
    CEffectInfoMgr mgr;
    SEffectInfo info;
    ASSERT_TRUE(mgr.GetEffectInfoByKey("skill/fire", info));
    SEffectInfo want;
    want.ActionID = 12;
    want.DelayTime = 250.5f;
    want.Dir = 3;
    want.Under = 1;
    want.Scene = 2;
    want.Blend = 1;
    want.Loop = -1;
    want.Scale = 1.5f;
    ExpectFields(info, want);
    ASSERT_TRUE(mgr.GetEffectInfoByKey("animation/effect/ui/271/", info));
    EXPECT_EQ(info.ActionID, 13);
    EXPECT_TRUE(LogLines("EffectInfoMgr.log").empty());
}

TEST_F(EffectInfoTest, MissingNameLeavesTheCallersRecordUntouched) {
    fixtures::PlistWriter plist;
    AddEffect(plist, "a", 1);
    WritePlist(plist);
    CEffectInfoMgr mgr;
    SEffectInfo info;
    EXPECT_EQ(info.ActionID, 47);
    EXPECT_FLOAT_EQ(info.DelayTime, 100.f);
    EXPECT_EQ(info.Dir, 0);
    EXPECT_EQ(info.Under, 0);
    EXPECT_EQ(info.Scene, 0);
    EXPECT_EQ(info.Blend, 0);
    EXPECT_EQ(info.Loop, 1);
    EXPECT_FLOAT_EQ(info.Scale, 1.f);
    info.ActionID = 5;
    info.Scale = 3.f;
    const SEffectInfo before = info;
    EXPECT_FALSE(mgr.GetEffectInfoByKey("b", info));
    ExpectFields(info, before);
}

TEST_F(EffectInfoTest, MissingScaleKeepsOneAndLogs) {
    fixtures::PlistWriter plist;
    AddEffect(plist, "a", 1, "Scale");
    AddEffect(plist, "b", 2);
    WritePlist(plist);
    CEffectInfoMgr mgr;
    EXPECT_EQ(mgr.Size(), 2u);
    SEffectInfo info;
    ASSERT_TRUE(mgr.GetEffectInfoByKey("a", info));
    EXPECT_FLOAT_EQ(info.Scale, 1.f);
    EXPECT_TRUE(mgr.GetEffectInfoByKey("b", info));
    EXPECT_EQ(LogLines("EffectInfoMgr.log").front(), "EffectInfoMgr::Init get Scale fail!");
}

TEST_F(EffectInfoTest, SectionWithoutARequiredKeyEndsTheLoading) {
    const char* required[] = {"ActionID", "DelayTime", "Dir", "Under", "Scene", "Blend", "Loop"};
    for (const char* key : required) {
        SCOPED_TRACE(key);
        m_log.clear();
        fixtures::PlistWriter plist;
        AddEffect(plist, "first", 1);
        AddEffect(plist, "second", 2);
        AddEffect(plist, "third", 3, key);
        AddEffect(plist, "fourth", 4);
        WritePlist(plist);
        CEffectInfoMgr mgr;
        EXPECT_EQ(mgr.Size(), 2u);
        SEffectInfo info;
        EXPECT_TRUE(mgr.GetEffectInfoByKey("first", info));
        EXPECT_TRUE(mgr.GetEffectInfoByKey("second", info));
        EXPECT_FALSE(mgr.GetEffectInfoByKey("third", info));
        EXPECT_FALSE(mgr.GetEffectInfoByKey("fourth", info));
        std::vector<std::string> lines = LogLines("EffectInfoMgr.log");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], std::string("EffectInfoMgr::Init get ") + key + " fail!");
    }
}

TEST_F(EffectInfoTest, MissingFileAnswersFalseEverywhere) {
    CEffectInfoMgr mgr;
    EXPECT_FALSE(mgr.Init());
    SEffectInfo info;
    EXPECT_FALSE(mgr.GetEffectInfoByKey("anything", info));
}

TEST_F(EffectInfoTest, DestroyingAReplacedInstanceIsReported) {
    std::unique_ptr<CEffectInfoMgr> first(new CEffectInfoMgr());
    std::unique_ptr<CEffectInfoMgr> second(new CEffectInfoMgr());
    ASSERT_EQ(AssertTexts().size(), 1u);
    EXPECT_EQ(AssertTexts()[0].rfind("Classes/Config/EffectInfoMgr function:CEffectInfoMgr line:", 0), 0u);
    first.reset();
    ASSERT_EQ(AssertTexts().size(), 2u);
    EXPECT_EQ(AssertTexts()[1].rfind("Classes/Config/EffectInfoMgr function:~CEffectInfoMgr line:", 0), 0u);
    EXPECT_EQ(CEffectInfoMgr::GetInstance(), nullptr);
}
