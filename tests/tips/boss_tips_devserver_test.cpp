// The dev server's base package carries the pill and boss tips' layouts, so the host
// opens them: each tip fills its window from the package's file.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "BossTipsKit.h"
#include "TempDir.h"
#include "devserver/DevServer.h"
#include "Logic/Tips/BossInfoTips.h"
#include "Logic/Tips/NingDanTips.h"

namespace {

using namespace tipstest;

// Fixture that opens the tips on layouts from the dev server instead of the kit's own. SetUp fills
// the tables, starts the kit, then writes the server's files over the layouts there, so the order
// matters: the package's files have to land last. The test then opens each tip and reads one text
// that needs its widget to exist.
class BossTipsPackage : public BossTipsTest {
protected:
    void SetUp() override {
        BossTipsTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be asked for here.
        if (HasFatalFailure())
            return;
        fixtures::MonsterTipSpec boss;
        boss.id = 7001, boss.name = "山大王", boss.type = 3, boss.level = 40, boss.skills = {"101"};
        monsters = {boss};
        skills = {{101, "火球"}};
        words = {{104120026, "拥有%d颗"}, {101410119, "等级%d"}};
        ASSERT_NO_FATAL_FAILURE(Start());
        // The package's layouts where this test's assets lie.
        TempDir demo("valto_tips_demo");
        devserver::DevServer servers(demo.path(), "1.0.0");
        ASSERT_TRUE(servers.ok()) << servers.error();
        const std::map<std::string, std::string> files = servers.ResourceFiles();
        for (const char* name : {"ningdan_tips.ui", "task_taofa_lflip_tips.ui", "zone_main_tips_boss.ui",
                                 "zone_main_tips_xb.ui"}) {
            // The package keys carry a resolution folder that the test's paths lack:
            // "ui/960X640/ningdan_tips.ui" is written to "ui/ningdan_tips.ui".
            const auto file = files.find(std::string("ui/960X640/") + name);
            ASSERT_NE(file, files.end()) << name;
            ASSERT_TRUE(uiw::SaveBytes(Layout(("ui/" + std::string(name)).c_str()),
                                       uiw::Bytes(file->second.begin(), file->second.end())));
        }
    }
    // The tips close while the base fixture is still up, before its own TearDown runs.
    void TearDown() override {
        m_pill.CloseTips();
        m_boss.CloseTips();
        m_juDaxBoss.CloseTips();
        m_juDaxMonster.CloseTips();
        BossTipsTest::TearDown();
    }

    Dax::CNingDanTips m_pill;
    Dax::CBossInfoTips m_boss;
    Dax::CJuDaxBossTips m_juDaxBoss;
    Dax::CJuDaxMonsterTips m_juDaxMonster;
};

TEST_F(BossTipsPackage, EveryTipOpensFilledFromThePackagesLayout) {
    Dax::CItem* pill = PutItem(1, kPill, 11, 2);
    ASSERT_TRUE(m_pill.ShowTips(pill, 1, engine::Vec2(500.f, 0.f), 1));
    EXPECT_EQ(Text(m_pill.GetWindow(), "static_txt7"), "拥有2颗");
    ASSERT_TRUE(m_boss.ShowTips(7001)) << "every widget of the boss information tip is there";
    EXPECT_EQ(Text(m_boss.GetWindow(), "static_txt2"), "等级40");
    ASSERT_TRUE(m_juDaxBoss.ShowTips(7001));
    // Each skill name is followed by two spaces, so even a single skill ends in them.
    EXPECT_EQ(Text(m_juDaxBoss.GetWindow(), "static_txt_bossjn"), "火球  ");
    ASSERT_TRUE(m_juDaxMonster.ShowTips(7001));
    EXPECT_EQ(Text(m_juDaxMonster.GetWindow(), "static_txt_mc"), "山大王[40]");
}

}  // namespace
