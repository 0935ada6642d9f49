// The slot swap panel: opened by the hub on 10081 for one slot, it lists the hero's
// active skills and sends the shortcut requests that put one on the slot, move it there
// from another slot, or empty the slot.
#include "GridKit.h"

#include "Engine/SpriteBatch.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "ui/FlatLayout.h"

namespace skilltest {
namespace {

const int kUnlisted = 3999;  // learnt, but its level has no row

class SwapPanelTest : public GridTest {
protected:
    void SetUp() override
    {
        for (int id = 3001; id <= 3012; ++id) {
            m_rows.push_back(Row(id, 1, 1, 1000, 50));
            m_pictures.push_back(id);
        }
        m_rows.push_back(Row(kUnlisted, 1, 1, 1000, 51));
        GridTest::SetUp();
        Words({109210001, 109210002});
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        std::vector<fixtures::SkillRecord> skills = {Skill(kPlain), Skill(kGuard),          Skill(kSlash),
                                                     Skill(kUnlisted, 2), Skill(kThrust), Skill(kFire),
                                                     Skill(kWave)};
        for (int id = 3001; id <= 3012; ++id)
            skills.push_back(Skill(id));
        ASSERT_NO_FATAL_FAILURE(Learn(skills, kThrust));
        ASSERT_NO_FATAL_FAILURE(Bar({Slot(1, kSlash), Slot(3, kFire), Slot(4, kThrust)}));
        // The bar's default skill marks slot 4, which tells the server once.
        ASSERT_EQ(AtServer(MsgId::kSkillSetDefault, 1).size(), 1u);
        ASSERT_TRUE(Button(3)->GetSelect());
        m_seen = m_game.frames().size();
        TakeHandled();
    }
    void TearDown() override
    {
        if (Dax::CSkillChangeUI::IsOpen()) {
            Post(MsgId::kSkillSwapClose);
            Frames(2);
        }
        GridTest::TearDown();
    }

    Dax::CSkillChangeUI* Panel() { return static_cast<Dax::CSkillChangeUI*>(const_cast<void*>(Hub().FindPanel("m_pSkillChangeUI"))); }
    // The panel for a slot, as a long press on its button asks for it.
    void Open(int slot, int skillId)
    {
        Post(MsgId::kSkillSwapOpen, IntsPayload({slot, skillId}));
        Frames(2);
        ASSERT_NE(Panel(), nullptr);
        ASSERT_EQ(Panel()->GetSlot(), slot);
    }
    Dax::CIcon* CellOf(int skillId)
    {
        for (int i = 0; i < Dax::CSkillChangeUI::kCells; ++i)
            if (Panel()->GetCell(i) && Panel()->GetCell(i)->getKey() == skillId)
                return Panel()->GetCell(i);
        return nullptr;
    }
    void Choose(int skillId)
    {
        Dax::CIcon* cell = CellOf(skillId);
        ASSERT_NE(cell, nullptr) << skillId;
        Tap(cell);
        Frames(24);
    }
    void PressButton(const char* button)
    {
        Tap(Panel()->GetWindow()->GetChild(button));
        Frames(2);
    }

public:
    // The shortcut and default-skill requests since the last call, in order, each as its
    // id and fields.
    struct Request {
        uint32_t id;
        std::string fields;
        bool operator==(const Request& o) const { return id == o.id && fields == o.fields; }
    };

protected:
    std::vector<Request> Requests()
    {
        EXPECT_TRUE(Fence()) << "the connection carries a frame of the test's";
        std::vector<loopback::ReceivedFrame> all = m_game.frames();
        std::vector<Request> out;
        for (size_t i = m_seen; i < all.size(); ++i) {
            const uint32_t id = all[i].messageId;
            if (id == MsgId::kSkillShortCutPut || id == MsgId::kHeroShortCutRemove || id == MsgId::kSkillSetDefault)
                out.push_back({id, all[i].payload});
        }
        m_seen = all.size();
        return out;
    }
    static Request Removal(uint64_t shortCutId)
    {
        Dax::CDataBuff b;
        b.PushUInt64(shortCutId);
        return {MsgId::kHeroShortCutRemove, hudtest::Bytes(b)};
    }
    static Request Put(int skillId, int slot)
    {
        Dax::CDataBuff b;
        b.PushInt(2);
        b.PushUInt64(50000 + static_cast<uint64_t>(skillId));
        b.PushInt(skillId);
        b.PushInt(slot);
        return {MsgId::kSkillShortCutPut, hudtest::Bytes(b)};
    }
    static Request Default(int skillId) { return {MsgId::kSkillSetDefault, IntsPayload({skillId})}; }
};

void PrintTo(const SwapPanelTest::Request& r, std::ostream* os) { *os << r.id << "/" << r.fields.size() << "B"; }

TEST_F(SwapPanelTest, ListsFifteenActiveSkillsInTheHerosOrder)
{
    ASSERT_NO_FATAL_FAILURE(Open(1, kSlash));
    Dax::CWidgetForm* window = Panel()->GetWindow();
    ASSERT_EQ(Window("main_skillex"), window);
    EXPECT_EQ(static_cast<Dax::CStaticText*>(window->GetChild("static_txt1"))->GetText(), "t109210001");
    EXPECT_EQ(static_cast<Dax::CButton*>(window->GetChild("currency_btn411"))->GetText(), "t109210002");
    // No plain skill, no passive skill, none without its level row; fifteen at most.
    const std::vector<int> listed = {kSlash, kThrust, kFire, kWave, 3001, 3002, 3003, 3004,
                                     3005,   3006,    3007,  3008,  3009, 3010, 3011};
    Dax::CWidgetForm* container = dynamic_cast<Dax::CWidgetForm*>(window->GetChild("form1"));
    ASSERT_NE(container, nullptr);
    const float top = 216.f;  // the container's height, truncated
    for (int i = 0; i < Dax::CSkillChangeUI::kCells; ++i) {
        SCOPED_TRACE(i);
        Dax::CIcon* cell = Panel()->GetCell(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getKey(), listed[i]);
        EXPECT_EQ(cell->getParent(), container);
        // Five columns, rows downwards from the top, the icon at its offset in the cell.
        EXPECT_FLOAT_EQ(cell->getPositionX(), uiw::kSkillCellSize * (i % 5) + uiw::kSkillCellIconX);
        EXPECT_FLOAT_EQ(cell->getPositionY(), top - uiw::kSkillCellSize * (i / 5 + 1) + uiw::kSkillCellIconY);
        EXPECT_FLOAT_EQ(cell->getContentSize().width, uiw::kSkillCellIconSize);
    }
    EXPECT_EQ(Panel()->GetCell(15), nullptr);
    // Fifteen grounds and fifteen pictures, each in the batch of its sheet.
    std::vector<size_t> batches;
    for (engine::Node* child : container->getChildren())
        if (engine::SpriteBatch* batch = dynamic_cast<engine::SpriteBatch*>(child))
            batches.push_back(batch->getChildrenCount());
    EXPECT_EQ(batches, (std::vector<size_t>{15, 15}));
}

TEST_F(SwapPanelTest, ChoosingPutsTheSkillOnTheSlotAndTakesItFromAnother)
{
    ASSERT_NO_FATAL_FAILURE(Open(1, kSlash));
    Choose(kSlash);
    EXPECT_EQ(Requests(), std::vector<Request>()) << "the skill already there";
    // The fire skill stands in slot 3: slot 1's shortcut and slot 3's go, then the put.
    Choose(kFire);
    EXPECT_EQ(Requests(), (std::vector<Request>{Removal(9001), Removal(9003), Put(kFire, 1)}));
    // A skill on no slot: only the edited slot is emptied first.
    Choose(kWave);
    EXPECT_EQ(Requests(), (std::vector<Request>{Removal(9001), Put(kWave, 1)}));
    EXPECT_NE(Panel(), nullptr) << "the panel stays open";
}

TEST_F(SwapPanelTest, TheSlotsSkillFollowsTheShortcutMessages)
{
    ASSERT_NO_FATAL_FAILURE(Open(2, 0));
    const fixtures::Bytes add = Slot(2, kWave).Encode();
    ServerSends(108102, std::string(add.begin(), add.end()));
    ASSERT_TRUE(UntilHandled(108102));
    EXPECT_EQ(Panel()->GetSkillID(), kWave);
    Requests();
    Choose(kWave);
    EXPECT_TRUE(Requests().empty());
    const fixtures::Bytes removal = fixtures::ShortCutRemoval(2);
    ServerSends(108103, std::string(removal.begin(), removal.end()));
    ASSERT_TRUE(UntilHandled(108103));
    EXPECT_EQ(Panel()->GetSkillID(), 0);
}

TEST_F(SwapPanelTest, ClearingEmptiesTheSlotAndFallsBackToThePlainSkill)
{
    struct Case {
        int slot, skill;
        std::vector<Request> sent;
        unsigned long long defaultAfter;
    };
    const Case cases[] = {
        {2, 0, {}, kThrust},                                       // empty: nothing
        {1, kSlash, {Removal(9001)}, kThrust},                     // not the default
        {4, kThrust, {Removal(9004), Default(kPlain)}, kPlain},    // the default skill
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        ASSERT_NO_FATAL_FAILURE(Open(c.slot, c.skill));
        PressButton("currency_btn411");
        EXPECT_EQ(Requests(), c.sent);
        EXPECT_EQ(Hero()->GetDefaultSkillID(), c.defaultAfter);
        Post(MsgId::kSkillSwapClose);
        Frames(2);
    }
}

TEST_F(SwapPanelTest, ALongPressOpensItAndTheCloseButtonEndsIt)
{
    GridTest::Press(0);
    Frames(5, 0.25f);
    Lift();
    Frames(2);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->GetSlot(), 1);
    EXPECT_EQ(Panel()->GetSkillID(), kSlash);
    EXPECT_TRUE(Button(0)->GetWarningFrame()->isVisible());
    PressButton("currency_btn_close_u1");
    Frames(2);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_FALSE(Dax::CSkillChangeUI::IsOpen());
    EXPECT_EQ(Window("main_skillex"), nullptr);
    EXPECT_FALSE(Button(0)->GetWarningFrame()->isVisible());
    EXPECT_TRUE(Requests().empty());
}

// 10081 comes from the grid through the queue; a payload that is short or names no
// slot of the bar leaves no panel behind, and a later one leaves an open panel's slot.
TEST_F(SwapPanelTest, ABadOpeningMessageLeavesNoPanel)
{
    const std::string cases[] = {"", IntsPayload({1}), IntsPayload({0, kSlash}), IntsPayload({11, kSlash}), IntsPayload({-1, kSlash})};
    for (const std::string& payload : cases) {
        SCOPED_TRACE(payload.size());
        Post(MsgId::kSkillSwapOpen, payload);
        Frames(3);
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_FALSE(Dax::CSkillChangeUI::IsOpen());
        EXPECT_EQ(Window("main_skillex"), nullptr);
    }
    ASSERT_NO_FATAL_FAILURE(Open(3, kFire));
    Post(MsgId::kSkillSwapOpen, IntsPayload({12, kWave}));
    Frames(3);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->GetSlot(), 3);
    EXPECT_EQ(Panel()->GetSkillID(), kFire);
    // A whole one moves it to another slot.
    Post(MsgId::kSkillSwapOpen, IntsPayload({5, 0}));
    Frames(2);
    EXPECT_EQ(Panel()->GetSlot(), 5);
    EXPECT_EQ(Panel()->GetSkillID(), 0);
}

// A layout whose cell container is far taller than any whole number of pixels: the
// height is cut to the largest one, and the cells still list the hero's skills.
class TallSwapPanelTest : public SwapPanelTest {
protected:
    void WriteAssets() override
    {
        SwapPanelTest::WriteAssets();
        using namespace uiw::flat;
        ASSERT_TRUE(WriteFlat(Asset("ui/960X640/main_skillex.ui"), Rect("main_skillex", 100.f, 100.f, 400.f, 300.f),
                              {{kText, "static_txt1", 20, 260, 300, 24},
                               {kBtn, "currency_btn_close_u1", 360, 260, 36, 36, ""},
                               {kBtn, "currency_btn411", 150, 240, 100, 30, ""},
                               {kSub, "form1", 20, 20, 360, 4e9f}},
                              {}));
    }
};

TEST_F(TallSwapPanelTest, ATallContainerStillListsTheSkills)
{
    ASSERT_NO_FATAL_FAILURE(Open(1, kSlash));
    const std::vector<int> listed = {kSlash, kThrust, kFire, kWave, 3001, 3002, 3003, 3004,
                                     3005,   3006,    3007,  3008,  3009, 3010, 3011};
    for (int i = 0; i < Dax::CSkillChangeUI::kCells; ++i) {
        SCOPED_TRACE(i);
        Dax::CIcon* cell = Panel()->GetCell(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getKey(), listed[i]);
        // The top of the container is the largest whole height.
        EXPECT_NEAR(cell->getPositionY(), 2147483647.0, 1024.0);
    }
}

// A layout without its cell container: the panel reports itself and closes again.
class BrokenSwapPanelTest : public GridTest {
protected:
    void WriteAssets() override
    {
        GridTest::WriteAssets();
        ASSERT_TRUE(uiw::WriteSkillSwapLayout(Asset("ui/960X640/main_skillex.ui"), {"form1"}));
    }
};

TEST_F(BrokenSwapPanelTest, APanelThatCannotBeBuiltClosesItself)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Post(MsgId::kSkillSwapOpen, IntsPayload({1, 0}));
    Frames(1);
    ASSERT_TRUE(FramesUntil([&] { return !Dax::CSkillChangeUI::IsOpen(); }, 10));
    EXPECT_EQ(Hub().FindPanel("m_pSkillChangeUI"), nullptr);
    EXPECT_EQ(Window("main_skillex"), nullptr);
}

} // namespace
} // namespace skilltest
