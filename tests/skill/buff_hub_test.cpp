// The UI hub's share of the buff bar and the debuff row: made afresh (an old one taken
// down first), ticked every frame, handed 177, 178 and the HUD's 293/294, gone with
// the hub; and the tip manager's tick of the buff tip.
#include "BuffKit.h"

#include "Logic/Buff/BuffLogic.h"
#include "Logic/Buff/DeBuffLogic.h"
#include "Logic/GameUI/CGameUILogic.h"
#include "SDK/core/CDataBuff.h"

namespace bufftest {
namespace {

// Row() below gives this buff kind 1 and kPoison kind 2; kind 2 is what enters the debuff row.
const int kShield = 501;
const int kPoison = 601;

class BuffHubTest : public BuffTest {
protected:
    void SetUp() override
    {
        BuffTest::SetUp();
        // The tables are filled before a test calls Start(), so the hub and its panels are made
        // with them in place.
        words = {{100210051, "秒"}, {106120002, "秒"}, {106120003, "分"}};
        buffs = {Row(kShield, 1), Row(kPoison, 2)};
        extraIcons = {"item_7"};
    }
    void TearDown() override
    {
        // The hub goes before the base fixture is torn down. Left to its unique_ptr, it would be
        // destroyed only with the test object, after BuffTest::TearDown() has run.
        m_hub.reset();
        BuffTest::TearDown();
    }
    void MakeHub()
    {
        // Buffs given before this call still reach the new panels, since a panel reads what the
        // hero already holds when it is made.
        m_hub.reset(new Dax::CGameUILogic());
        m_hub->_CreateBuffLogic();
        m_hub->_CreateDeBuffLogic();
    }
    Dax::CBuffLogic* Bar() const
    {
        // FindPanel() yields an untyped const pointer, and the cast from void* checks nothing. The
        // name and the target type must therefore be changed together.
        return static_cast<Dax::CBuffLogic*>(const_cast<void*>(m_hub->FindPanel("m_pBuffLogic")));
    }
    Dax::CDeBuffLogic* DebuffRow() const
    {
        return static_cast<Dax::CDeBuffLogic*>(const_cast<void*>(m_hub->FindPanel("m_pDeBuffLogic")));
    }
    int Send(unsigned int id, const std::string& payload = std::string())
    {
        // An empty payload goes out as a null pointer with length 0, the form that 178, 293 and
        // 294 are sent in.
        return m_hub->MessageProc(id, payload.empty() ? nullptr : payload.data(),
                                  static_cast<unsigned int>(payload.size()));
    }

    std::unique_ptr<Dax::CGameUILogic> m_hub;
};

TEST_F(BuffHubTest, AFreshBarAndRowReplaceTheOldOnesWithoutLeavingTheirWindows)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Give(kShield);
    Give(kPoison, 30);
    MakeHub();
    ASSERT_NE(Bar(), nullptr);
    ASSERT_NE(DebuffRow(), nullptr);
    EXPECT_EQ(Windows(), 2u);  // the button and the row
    // What only the old ones have: the bar's panel open, the row counted down.
    Bar()->_OpenBuffPanel(nullptr);
    ASSERT_NE(Bar()->GetPanelForm(), nullptr);
    // 31 frames of 1/60 s take about 0.52 s off, which leaves the old row near 29.48. That reading
    // tells it apart from a fresh row at 30.
    for (int i = 0; i < 31; ++i)
        m_hub->update(1.f / 60.f);
    ASSERT_EQ(DebuffRow()->GetList().size(), 1u);
    EXPECT_LT(DebuffRow()->GetList()[0].fRemaining, 30.f);
    EXPECT_EQ(Windows(), 3u);
    m_hub->_CreateBuffLogic();
    m_hub->_CreateDeBuffLogic();
    EXPECT_EQ(Bar()->GetPanelForm(), nullptr) << "a fresh bar, its panel closed";
    ASSERT_EQ(DebuffRow()->GetList().size(), 1u);
    // The exact 30 holds only if counting down changes the row's own fRemaining and leaves the
    // hero's record alone.
    EXPECT_EQ(DebuffRow()->GetList()[0].fRemaining, 30.f) << "a fresh row, read from the hero's buffs";
    EXPECT_EQ(Windows(), 2u) << "the old panel, button and row are gone";
    m_hub.reset();
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(BuffHubTest, TheHubsFrameCountsTheRowDownOnTheFrameTime)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Give(kPoison, 30);
    MakeHub();
    m_hub->update(1.f / 60.f);
    ASSERT_NE(DebuffRow(), nullptr);
    ASSERT_EQ(DebuffRow()->GetList().size(), 1u);
    ASSERT_NE(DebuffRow()->GetList()[0].m_pBuffTimeText, nullptr);
    // One frame leaves about 29.98 s and the text still reads 30; after 30 more frames 29.48 s are
    // left and it reads 29.
    EXPECT_EQ(DebuffRow()->GetList()[0].m_pBuffTimeText->GetText(), "30秒");
    for (int i = 0; i < 30; ++i)
        m_hub->update(1.f / 60.f);
    EXPECT_EQ(DebuffRow()->GetList()[0].m_pBuffTimeText->GetText(), "29秒");
    // The tolerance covers the rounding of 31 separate float subtractions.
    EXPECT_NEAR(DebuffRow()->GetList()[0].fRemaining, 30.f - 31.f / 60.f, 1e-4);
}

TEST_F(BuffHubTest, TheHubHandsTheBarItsMessagesAndTheHudSlideLeavesIt)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Give(kShield);
    MakeHub();
    Dax::CDataBuff fly;
    fly.PushInt(10);
    fly.PushInt(20);
    fly.PushString("skill_60_item_7.png");
    // The length is passed explicitly, so a zero byte in the packed data does not cut the payload
    // short.
    Send(177, std::string(fly.GetData(), fly.GetLength()));
    ASSERT_NE(Bar()->GetFlySprite(), nullptr);
    for (int i = 0; i < 30; ++i)
        m_hub->update(1.f / 60.f);  // the fly runs on the hub's frames
    EXPECT_EQ(Bar()->GetFlySprite(), nullptr);

    Bar()->_OpenBuffPanel(nullptr);
    ASSERT_NE(Bar()->GetPanelForm(), nullptr);
    ASSERT_NE(Bar()->GetButtonForm(), nullptr);
    // The panel is open and the position is noted before 293 and 294, so a slide or a close caused
    // by either of them would show.
    const engine::Vec2 at = Bar()->GetButtonForm()->getPosition();
    Send(293);
    Send(294);
    ASSERT_NE(Bar()->GetButtonForm(), nullptr);
    EXPECT_EQ(Bar()->GetButtonForm()->getPosition(), at);
    EXPECT_NE(Bar()->GetPanelForm(), nullptr);
    Send(178);
    EXPECT_EQ(Bar()->GetPanelForm(), nullptr);
}

TEST_F(BuffHubTest, TheTipManagersTickCountsTheBuffTipDown)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const uint64_t id = Give(kShield, 90);
    ASSERT_TRUE(m_tips->ShowTips(*m_hero->GetBuff(static_cast<unsigned long long>(id))));
    // The wall clock moves a full second while the tick reports only 1/60 s. The step from 90 to
    // 89 seconds therefore comes from the clock and not from the frame time.
    m_wallMillis += 1000;
    m_tips->OnUpdate(1.f / 60.f);
    EXPECT_EQ(TextOf(m_tips->GetBuffTips().GetWindow(), "static_txt2"), "1分29秒");
}

}  // namespace
}  // namespace bufftest
