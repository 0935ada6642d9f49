// The pet window through the hub (216, 217, 218) against the loopback game server:
// the list and its order, the go-fight and rest requests, the refresh after a gained
// pet, the appointment page's rows and request, and the owned pet's page with its fit
// and training views, its skill grid and the effect's fade.

#include <cstdio>
#include <utility>

#include "Engine/DrawRecorder.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "PetWindowKit.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/Utility.h"

namespace pettest {
namespace {

// The operator events raised on the public bus.
struct SOperators : public CObjectBase {
    std::vector<std::pair<int, int>> seen;
    CListenerSet listeners;
    void On(COperatorEvent& e) { seen.emplace_back(e.nOperateId, e.nValue); }
    void Listen() { listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &SOperators::On); }
};

class PetWindow : public PetWindowTest {
protected:
    void SetUp() override
    {
        PetWindowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        m_ops.Listen();
    }
    SOperators m_ops;
};

TEST_F(PetWindow, ListsOwnedPetsFirstAndColoursThem)
{
    ASSERT_NO_FATAL_FAILURE(Own({Pet(2), Pet(5)}));
    Open();
    ASSERT_NE(Window(), nullptr);
    ASSERT_NE(Window()->GetForm(), nullptr);
    EXPECT_EQ(Rows(), (std::vector<int>{2, 5, 1, 3})) << "template 4 shows from level 40";
    EXPECT_EQ(m_ops.seen, (std::vector<std::pair<int, int>>{{1003, 1}}));
    const struct {
        int pet;
        engine::Color3B colour;
    } colours[] = {{2, {255, 215, 0}}, {5, {255, 0, 255}}, {1, {192, 192, 192}}, {3, {192, 192, 192}}};
    for (const auto& c : colours) {
        SCOPED_TRACE(c.pet);
        Dax::CCheckbox* row = RowOf(c.pet);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetColor().r, c.colour.r);
        EXPECT_EQ(row->GetColor().g, c.colour.g);
        EXPECT_EQ(row->GetColor().b, c.colour.b);
        engine::Node* head = Window()->GetNameList()->getChildByTag(row->getTag() + 100);
        ASSERT_NE(head, nullptr);
        const bool owned = c.pet == 2 || c.pet == 5;
        EXPECT_EQ(head->getColor().r, owned ? 255 : 50);
    }
    // No payload opens on template 1: its appointment page, the fight buttons hidden.
    EXPECT_EQ(Window()->GetSelectedFromTop(), 2);
    EXPECT_NE(Window()->GetAppointButton(), nullptr);
    EXPECT_FALSE(Window()->GetGoFightButton()->isVisible());
    // The rows are drawn: every listed name, none of template 4's.
    Frames(1);
    // The name glyphs and the head of every listed row are drawn inside the window.
    for (int pet : {2, 5, 1, 3}) {
        SCOPED_TRACE(pet);
        Dax::CCheckbox* row = RowOf(pet);
        size_t glyphs = 0;
        for (const engine::DrawOp& op : DrawnIn(row))
            glyphs += op.kind == "sprite" ? 1 : 0;
        EXPECT_GE(glyphs, 2u) << "two characters of the name";
        EXPECT_FALSE(DrawnIn(Window()->GetNameList()->getChildByTag(row->getTag() + 100)).empty());
    }
    EXPECT_EQ(RowOf(4), nullptr);
}

TEST_F(PetWindow, OpensOnThePayloadsPetOrTheTopRowAndOnlyOnce)
{
    ASSERT_NO_FATAL_FAILURE(Own({Pet(2), Pet(5)}));
    Open(IntsPayload({5}));
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->GetSelectedFromTop(), 1);
    ASSERT_NE(Window()->GetGoFightButton(), nullptr);
    EXPECT_TRUE(Window()->GetGoFightButton()->isVisible()) << "an owned resting pet offers go-fight";
    Dax::CPetUILogic* first = Window();
    Dax::CWidgetForm* form = first->GetForm();
    const size_t windows = Windows()->getChildren().size();
    Open(IntsPayload({1}));
    EXPECT_EQ(Window(), first);
    EXPECT_EQ(Window()->GetForm(), form);
    EXPECT_EQ(Window()->GetSelectedFromTop(), 1) << "a second 216 changes nothing";
    EXPECT_EQ(Windows()->getChildren().size(), windows);
    Post(MsgId::kPetWindowClose);
    Frames(1);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(hudtest::HudTest::Window("pet"), nullptr);

    // A template that is not listed selects the top row.
    Open(IntsPayload({4}));
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->GetSelectedFromTop(), 0);
    EXPECT_EQ(Window()->GetNameGroup()->GetSelectedButtonTag(), 3);
}

TEST_F(PetWindow, GoFightAndRestSendAndSwapTheButtonsBeforeTheAnswer)
{
    ASSERT_NO_FATAL_FAILURE(Own({Pet(2, 1), Pet(5)}));
    Open(IntsPayload({5}));
    ASSERT_NE(Window(), nullptr);
    // 2 fights: its row carries the fighting frame while 5 is selected.
    ASSERT_NE(Window()->GetFightFrame(), nullptr);
    ASSERT_TRUE(Window()->GetFightFrame()->isVisible());
    ASSERT_NE(RowOf(2), nullptr);
    EXPECT_FLOAT_EQ(Window()->GetFightFrame()->getPositionY(), RowOf(2)->getPositionY());
    m_ops.seen.clear();
    // The buttons ride in the name list's scroll area; their handlers as a tap calls them.
    Window()->_OnPetGoFightBtnClicked(Window()->GetGoFightButton());
    EXPECT_EQ(Requests(MsgId::kPetCallOut, 1), (std::vector<std::string>{Int64Payload(7005)}));
    EXPECT_TRUE(Window()->GetRestButton()->isVisible());
    EXPECT_FALSE(Window()->GetGoFightButton()->isVisible());
    EXPECT_FALSE(Window()->GetFightFrame()->isVisible());
    EXPECT_EQ(m_ops.seen, (std::vector<std::pair<int, int>>{{31, 0}}));

    Window()->_OnPetGoBackBtnClicked(Window()->GetRestButton());
    EXPECT_EQ(Requests(MsgId::kPetRest, 1), (std::vector<std::string>{Int64Payload(7005)}));
    EXPECT_TRUE(Window()->GetGoFightButton()->isVisible());
    EXPECT_FALSE(Window()->GetRestButton()->isVisible());
}

TEST_F(PetWindow, AGainedPetMovesIntoTheOwnedBlockAndIsSelected)
{
    const struct {
        uint32_t gained;
        std::vector<int> rows;
    } cases[] = {{3, {2, 3, 5, 1}}, {1, {1, 2, 5, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gained);
        ASSERT_NO_FATAL_FAILURE(Own({Pet(2, 1), Pet(5)}));
        Open();
        ASSERT_NE(Window(), nullptr);
        ASSERT_EQ(Rows(), (std::vector<int>{2, 5, 1, 3}));
        const fixtures::Bytes added = Pet(c.gained).Encode();
        ServerSends(110102, std::string(added.begin(), added.end()));
        ASSERT_TRUE(UntilHandled(MsgId::kPetGained));
        Frames(2);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Window()->GetNameGroup()->GetSelectedButtonTag(),
                  static_cast<int>(c.rows.size()) - 1 - Window()->GetSelectedFromTop());
        EXPECT_EQ(c.rows[static_cast<size_t>(Window()->GetSelectedFromTop())], static_cast<int>(c.gained));
        // The rows stand where their tags say and the gained pet's page is the owned one.
        for (const auto& row : RowsByTag()) {
            Dax::CCheckbox* box = dynamic_cast<Dax::CCheckbox*>(Window()->GetNameGroup()->getChildByTag(row.first));
            ASSERT_NE(box, nullptr);
            EXPECT_FLOAT_EQ(box->getPositionY(), ::PixelToPhysical(90.f) * static_cast<float>(row.first))
                << row.second;
        }
        Dax::CCheckbox* gained = RowOf(static_cast<int>(c.gained));
        EXPECT_NE(gained->GetColor().r, 192) << "no longer grey";
        EXPECT_EQ(Window()->GetNameList()->getChildByTag(gained->getTag() + 100)->getColor().r, 255);
        EXPECT_NE(InPage<Dax::CButton>("pet_btn_sex"), nullptr);
        Post(MsgId::kPetWindowClose);
        Frames(1);
    }
}

// A row whose head image is missing keeps its check box but names no pet: a tap on it
// shows the notice, and a gained pet still moves past it to the top of the owned block.
TEST_F(PetWindow, ARowWithoutItsHeadNamesNoPetAndAGainedPetStillMovesToItsPlace)
{
    ASSERT_EQ(std::remove(Asset("head/pet/pethead_3.png.bt").c_str()), 0);
    ASSERT_NO_FATAL_FAILURE(Own({Pet(2, 1), Pet(5)}));
    Open(IntsPayload({1}));
    ASSERT_NE(Window(), nullptr);
    ASSERT_EQ(Rows(), (std::vector<int>{2, 5, 1}));
    ASSERT_EQ(Window()->GetNameGroup()->getChildrenCount(), 4u) << "template 3 keeps its check box";
    EXPECT_EQ(Window()->GetNameList()->getChildByTag(100), nullptr);

    TakeHandled();
    Window()->GetNameGroup()->SetSelectedButton(0);
    Frames(1);
    const std::vector<std::string> notices = HandledOf(MsgId::kNoticeClient);
    ASSERT_EQ(notices.size(), 1u);
    Dax::CDataParse notice(notices[0].data(), static_cast<unsigned>(notices[0].size()));
    EXPECT_EQ(notice.ReadINT8(), 2);
    EXPECT_EQ(notice.ReadString(), "t110810001");

    // Template 1 stands on tag 1, above the headless row (the kit's row helpers count
    // tags from the named rows, so the group is addressed by tag here).
    Window()->GetNameGroup()->SetSelectedButton(1);
    Frames(1);
    ASSERT_EQ(Window()->GetNameGroup()->GetSelectedButtonTag(), 1);
    const fixtures::Bytes added = Pet(1).Encode();
    ServerSends(110102, std::string(added.begin(), added.end()));
    ASSERT_TRUE(UntilHandled(MsgId::kPetGained));
    Frames(2);
    EXPECT_EQ(Rows(), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(Window()->GetSelectedFromTop(), 0);
    EXPECT_EQ(Window()->GetNameGroup()->GetSelectedButtonTag(), 3);
    // Every box stands where its tag says, its head beside it; the headless one at the bottom.
    for (int tag = 0; tag < 4; ++tag) {
        SCOPED_TRACE(tag);
        Dax::CCheckbox* box = dynamic_cast<Dax::CCheckbox*>(Window()->GetNameGroup()->getChildByTag(tag));
        ASSERT_NE(box, nullptr);
        EXPECT_FLOAT_EQ(box->getPositionY(), ::PixelToPhysical(90.f) * static_cast<float>(tag));
        engine::Node* head = Window()->GetNameList()->getChildByTag(tag + 100);
        EXPECT_EQ(head == nullptr, tag == 0);
        if (head) {
            EXPECT_FLOAT_EQ(head->getPositionY(), box->getPositionY() + ::PixelToPhysical(7.f));
        }
    }
}

// Without a widget of the name list the window stays on screen with no page and the
// opening is not announced; the list it holds stays alive for the events, the refresh and
// the close that still reach the window.
TEST_F(PetWindow, WithoutANameListWidgetTheWindowStaysWithoutAPageAndKeepsWorking)
{
    ASSERT_NO_FATAL_FAILURE(Own({Pet(2), Pet(5)}));
    for (const char* missing : {"radio_group", "pet_btn_fight_u1", "pet_btn_rest_u1", "pet_frame_fight1"}) {
        SCOPED_TRACE(missing);
        uiw::LayoutCuts cuts;
        cuts.without = {missing};
        ASSERT_TRUE(uiw::SavePetWindowAssets(m_assets, cuts, {kTalent, kShiftA, kShiftB}));
        m_ops.seen.clear();
        Open(IntsPayload({5}));
        ASSERT_NE(Window(), nullptr);
        EXPECT_NE(hudtest::HudTest::Window("pet"), nullptr);
        EXPECT_TRUE(m_ops.seen.empty()) << "not announced";
        EXPECT_EQ(InPage<Dax::CButton>("pet_btn_sex"), nullptr);
        EXPECT_EQ(Window()->GetAppointButton(), nullptr);

        CDeffenderAttrChanged level;
        level.llEntityId = Hero()->GetEntityID();
        level.nKind = 4;
        level.nValue = 31;
        Hero()->DispatchEvent(level);
        CCMoneyUpdate money;
        money.nValue = 10;
        Dax::CBackPackage::GetInstance()->GetEventDispatcher().DispatchEvent(money);
        CCBackPackItemUpdate item;
        Dax::CBackPackage::GetInstance()->GetEventDispatcher().DispatchEvent(item);
        Post(MsgId::kPetGained, IntsPayload({1}));
        Frames(2);
        EXPECT_FALSE(Window()->IsRefreshWanted());

        Post(MsgId::kPetWindowClose);
        Frames(1);
        EXPECT_EQ(Window(), nullptr);
        EXPECT_EQ(m_ops.seen.back(), std::make_pair(1003, 2));
    }
}

TEST_F(PetWindow, ACut218RefreshesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Own({Pet(2), Pet(5)}));
    Open();
    ASSERT_NE(Window(), nullptr);
    Post(MsgId::kPetGained, std::string("\x00\x00\x03", 3));
    Frames(2);
    EXPECT_FALSE(Window()->IsRefreshWanted());
    EXPECT_EQ(Window()->GetGainedPet(), -1);
    EXPECT_EQ(Rows(), (std::vector<int>{2, 5, 1, 3}));
}

TEST_F(PetWindow, ARowTapWithoutAPetShowsTheNoticeAndTemplateThreeIsReported)
{
    ASSERT_NO_FATAL_FAILURE(Own({Pet(2)}));
    Open();
    ASSERT_NE(Window(), nullptr);
    m_ops.seen.clear();
    ASSERT_NO_FATAL_FAILURE(Select(3));
    ASSERT_NE(RowOf(3), nullptr);
    EXPECT_EQ(Window()->GetNameGroup()->GetSelectedButtonTag(), RowOf(3)->getTag());
    EXPECT_EQ(m_ops.seen, (std::vector<std::pair<int, int>>{{516, 0}}));
    ASSERT_NE(Window()->GetAppointButton(), nullptr);
    EXPECT_TRUE(Window()->GetAppointButton()->isVisible());
}

TEST_F(PetWindow, TheExclusionGroupClosesThePetWindow)
{
    Open();
    ASSERT_NE(Window(), nullptr);
    Dax::CWidgetForm* shop = Dax::CWidgetForm::Node("ui/shop_probe.ui");
    ASSERT_NE(shop, nullptr);
    TakeHandled();
    Windows()->addChild(shop);
    Frames(2);
    EXPECT_EQ(TakeHandledOf({MsgId::kPetWindowClose}), std::vector<unsigned int>{MsgId::kPetWindowClose});
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(hudtest::HudTest::Window("pet"), nullptr);
}

TEST_F(PetWindow, TheCloseButtonClosesTheWindowAndTheCompanionPage)
{
    Open();
    ASSERT_NE(Window(), nullptr);
    ASSERT_NE(Window()->GetForm(), nullptr);
    Dax::CButton* close = dynamic_cast<Dax::CButton*>(Window()->GetForm()->GetChild("currency_btn_close_u1"));
    ASSERT_NE(close, nullptr);
    TakeHandled();
    Tap(close);
    Frames(2);
    EXPECT_EQ(TakeHandledOf({MsgId::kPetWindowClose, MsgId::kPetViewBeautyClose}),
              (std::vector<unsigned int>{MsgId::kPetWindowClose, MsgId::kPetViewBeautyClose}));
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(m_ops.seen.back(), std::make_pair(1003, 2));
}

}  // namespace
}  // namespace pettest
