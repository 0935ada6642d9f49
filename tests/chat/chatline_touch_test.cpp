// Touching a chat line in the running client: the sender's name opens the player menu
// for the right player with its functions in order (locked ones left out), the hero's
// own name and the client's system sender open nothing, a server line that only
// carries the system sender's name and id is a player's; an item link opens the item
// tip with what the link carries, compared with the hero's worn piece of its kind.

#include "ChatStripKit.h"

#include "Logic/MainLogicUI/InterfaceFunEx.h"
#include "Logic/Tips/EquipTips.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "fixtures/TableLayouts.h"
#include "ui/EquipTipLayouts.h"
#include "ShowObject/GameGuide.h"

namespace {

using namespace chattest;
using Dax::CHATCHANNEL_PRIVATE;
using Dax::CHATCHANNEL_WORLD;
using Dax::CInterfaceFunEx;

const char kMark = Dax::kChatLinkMark;
// The gates of the menu's functions: marriage, stall, team, guild, friend.
const int kGates[] = {917, 405, 106, 108, 107};

// Starts each test with every menu function open and the hero wearing a blade, so a test only has
// to take away or add what it is about.
class ChatLineTouch : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Enter());
        // The guide is reached through a shared instance, so every gate is set here and a test
        // that locks some does not depend on what ran before.
        for (int gate : kGates)
            Dax::CGameGuide::GetInstance()->SetFunOpen(gate, true);
        ASSERT_NE(Menu(), nullptr);
    }
    // The equipment tip's windows, and the sword's strengthen record at 7 that its tip reads.
    void WriteAssets() override
    {
        // The base class writes its files first; the layouts and the strengthen table are added to
        // them.
        ChatTest::WriteAssets();
        ASSERT_TRUE(uiw::SaveEquipTipLayouts(m_assets));
        const std::vector<fixtures::Column> columns = fixtures::ItemStrengthTableColumns();
        fixtures::TableWriter strengthen(columns);
        // The key in this column is the template id and the strengthen level joined by "_", so
        // this row serves the sword at level 7 and no other.
        strengthen.AddRow(fixtures::LayoutRow(columns, {{1, std::to_string(kSword) + "_7"}}));
        ASSERT_TRUE(strengthen.WriteFile(Asset("res/d_item_strength.res")));
    }
    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        // The blade is of the sword's kind, which makes it the piece a sword link is compared
        // with. Its instance id 77 is how the tests recognise it in the compare tip.
        fixtures::EquipmentRecord worn;
        worn.instanceId = 77;
        worn.templateId = kBlade;
        record.equipment = {worn};
        record.name = "hero";
    }
    static CInterfaceFunEx* Menu() { return CInterfaceFunEx::GetInstance(); }
    static bool MenuShown() { return Menu()->GetState() == CInterfaceFunEx::kShown; }
    static std::vector<std::string> Labels()
    {
        std::vector<std::string> out;
        // Hidden buttons are skipped, so the result is what the player sees, in button order.
        for (Dax::CButton* b : Menu()->GetButtons())
            if (b->isVisible())
                out.push_back(b->GetText());
        return out;
    }
    // The expected labels come from the menu's own entries, so the tests check which functions
    // show and in what order, not their wording.
    static std::vector<std::string> LabelsOf(std::initializer_list<int> types)
    {
        std::vector<std::string> out;
        for (int t : types)
            out.push_back(Menu()->GetGeneral(t).label);
        return out;
    }
    // The checks in here are fatal only for this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void TouchName(const SChatBaseInfo& record)
    {
        // Closes a menu left open by the case before; otherwise a name that opens nothing would
        // seem to have opened it.
        Menu()->HideForm(CInterfaceFunEx::kEntryChat);
        CChatLine* line = MakeLine(record);
        ASSERT_NE(line, nullptr);
        // The line has to be in the window tree for the touch to reach its name. It is taken out
        // again at once, and the menu's state is read afterwards.
        Windows()->addChild(line);
        Touch(NameLink(line));
        Windows()->removeChild(line, true);
    }
};

// Sender first, then partner. Which of the two is the hero decides whether the line is his own or
// a received one.
SChatBaseInfo Private(unsigned long long sender, const std::string& senderName, unsigned long long partner,
                      const std::string& partnerName)
{
    SChatBaseInfo r = Record(CHATCHANNEL_PRIVATE, "在吗", senderName, sender);
    r.ullPartnerId = partner;
    r.strPartnerName = partnerName;
    return r;
}

TEST_F(ChatLineTouch, TheNameOpensTheMenuForTheRightPlayer)
{
    // A server line may carry the system sender's name and id: it is a player's all the same.
    SChatBaseInfo forged = Record(CHATCHANNEL_WORLD, "公告", T(100120001), Dax::kChatClientSenderId);
    // The menu is for the sender, except on the hero's own private line, where the name shown is
    // the partner's. The last row shows that the hero's name alone is enough to open nothing, even
    // with another id.
    const struct {
        const char* what;
        SChatBaseInfo record;
        bool opens;
        unsigned long long player;
        std::string name;
    } cases[] = {
        {"another player on the world channel", Record(CHATCHANNEL_WORLD, "你好"), true, kOther, "路人甲"},
        {"a server line named as the system sender", forged, true, Dax::kChatClientSenderId, T(100120001)},
        {"a server line under the system sender's name", Record(CHATCHANNEL_WORLD, "公告", T(100120001), kOther),
         true, kOther, T(100120001)},
        {"a received private line", Private(kOther, "路人甲", hudtest::kHeroId, "hero"), true, kOther, "路人甲"},
        {"the hero's own private line names the partner", Private(hudtest::kHeroId, "hero", kPartner, "对方"), true,
         kPartner, "对方"},
        {"the hero's own world line", Record(CHATCHANNEL_WORLD, "你好", "hero", hudtest::kHeroId), false, 0, ""},
        {"another id under the hero's name", Record(CHATCHANNEL_WORLD, "你好", "hero", kOther), false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(TouchName(c.record));
        ASSERT_EQ(MenuShown(), c.opens);
        // With no menu open there is no player or entry to compare.
        if (!c.opens)
            continue;
        EXPECT_EQ(Menu()->GetPlayerId(), c.player);
        EXPECT_EQ(Menu()->GetEntryName(), CInterfaceFunEx::kEntryChat);
        // All gates are open here, so this is the full menu in its order.
        EXPECT_EQ(Labels(), LabelsOf({CInterfaceFunEx::kView, CInterfaceFunEx::kStall, CInterfaceFunEx::kMarry,
                                      CInterfaceFunEx::kTeam, CInterfaceFunEx::kGuild, CInterfaceFunEx::kTalk,
                                      CInterfaceFunEx::kFriend, CInterfaceFunEx::kClose}));
    }
}

// The client's own records (name change, notices) carry the system sender: its name
// stays untouchable whatever id or name it shows.
TEST_F(ChatLineTouch, TheClientsSystemSenderOpensNothing)
{
    SChatBaseInfo made;
    made.MakeClientRecord(CHATCHANNEL_WORLD, T(100120001), "公告");
    ASSERT_NO_FATAL_FAILURE(TouchName(made));
    EXPECT_FALSE(MenuShown());
    // The id and then the name are changed to a player's, one after the other. The mark set by
    // MakeClientRecord() stays, and it alone must keep the name closed.
    made.ullSenderId = kOther;
    ASSERT_NO_FATAL_FAILURE(TouchName(made));
    EXPECT_FALSE(MenuShown());
    made.strSenderName = "路人甲";
    ASSERT_NO_FATAL_FAILURE(TouchName(made));
    EXPECT_FALSE(MenuShown());
}

TEST_F(ChatLineTouch, TheMenuLeavesOutLockedFunctions)
{
    // 917 and 106 are the gates of marriage and team, so exactly these two labels drop out and the
    // others keep their order.
    Dax::CGameGuide::GetInstance()->SetFunOpen(917, false);
    Dax::CGameGuide::GetInstance()->SetFunOpen(106, false);
    ASSERT_NO_FATAL_FAILURE(TouchName(Record(CHATCHANNEL_WORLD, "你好")));
    ASSERT_TRUE(MenuShown());
    EXPECT_EQ(Labels(), LabelsOf({CInterfaceFunEx::kView, CInterfaceFunEx::kStall, CInterfaceFunEx::kGuild,
                                  CInterfaceFunEx::kTalk, CInterfaceFunEx::kFriend, CInterfaceFunEx::kClose}));
}

TEST_F(ChatLineTouch, AnEquipmentLinkShowsWhatTheLinkCarries)
{
    SChatBaseInfo r = Record(CHATCHANNEL_WORLD, std::string("看") + kMark + kMark);
    // A reference into the record, so the values below land in slot 0. They must be written before
    // MakeLine(r) is called.
    Dax::SGoodsInfoRes& sword = r.links[0];
    // Replaces the whole slot, so it has to come before the single fields are set.
    sword = ItemLink(kSword, 3);
    sword.item.ullItemId = 0xABCDEF01ULL;
    sword.item.byStrengthen = 7;
    sword.item.byBound = 1;
    sword.item.nCount = 1;
    sword.item.nTipValue = 42;
    sword.item.nExpiry = -5;
    sword.item.byFullAppend = 1;
    // Four pairs are written, but the count stays at the 3 given to ItemLink(). The tip must go by
    // the count: the fourth pip is checked to be empty.
    const int pairs[4][2] = {{11, 2}, {4, 1}, {9, 3}, {2, 5}};
    for (int i = 0; i < 4; ++i)
        sword.item.attrs[i] = Dax::SAtrribut{pairs[i][0], pairs[i][1]};
    Dax::SGoodsInfoRes& herb = r.links[1];
    herb = ItemLink(kColourItem0 + 2);
    herb.item.ullItemId = 99;
    herb.item.byBound = 1;
    herb.item.nCount = 12;
    herb.item.nTipValue = 3;
    CChatLine* line = MakeLine(r);
    const std::vector<Dax::CLinkText*> links = ItemLinks(line);
    ASSERT_EQ(links.size(), 2u);
    Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
    ASSERT_NE(tips, nullptr);
    Windows()->addChild(line);

    Touch(links[0]);
    Dax::CEquipTips& tip = tips->GetEquipTips();
    ASSERT_TRUE(tip.IsOpen());
    EXPECT_EQ(tip.GetInstanceId(), 0xABCDEF01ULL);
    // The link's tip reports 5 as its origin and the worn piece below 3, which tells a linked item
    // from one the hero has on.
    EXPECT_EQ(tip.GetFrom(), 5);
    EXPECT_EQ(tip.GetValue(), 42);
    EXPECT_EQ(tip.GetItemName(), "青锋剑");
    Dax::CWidgetForm* window = tip.GetWindow();
    Dax::CStaticImage* level = window ? dynamic_cast<Dax::CStaticImage*>(window->GetChild("currency_no_2_31")) : nullptr;
    ASSERT_NE(level, nullptr);
    // The strengthen level is shown as a digit picture, so level 7 from the link must give the
    // image ending in 7.
    EXPECT_EQ(level->GetStrImage(), "currency_no_2_7.png");
    Dax::CWidget* bound = window->GetChild("tips_print_yibangding1");
    ASSERT_NE(bound, nullptr);
    EXPECT_TRUE(bound->isVisible());
    // Three appended attributes: three full pips of six.
    Dax::CWidgetForm* list = tip.GetListWindow();
    ASSERT_NE(list, nullptr);
    Dax::CStaticImage* third = dynamic_cast<Dax::CStaticImage*>(list->GetChild("currency_icon_attributelempty3"));
    Dax::CStaticImage* fourth = dynamic_cast<Dax::CStaticImage*>(list->GetChild("currency_icon_attributelempty4"));
    ASSERT_TRUE(third && fourth);
    EXPECT_EQ(third->GetStrImage(), "currency_icon_attributelfull.png");
    EXPECT_EQ(fourth->GetStrImage(), "currency_icon_attributelempty.png");
    // A read-only link stands beside the worn blade, of the same kind.
    Dax::CEquipTips& worn = tips->GetCompareTips();
    ASSERT_TRUE(worn.IsOpen());
    EXPECT_EQ(worn.GetInstanceId(), 77u);
    EXPECT_EQ(worn.GetFrom(), 3);

    // Closes the sword's tip and its compare tip. Without this the check that the herb opens no
    // compare tip would find the old one.
    tips->CloseAllTips();
    Touch(links[1]);
    const Dax::CItemTips& item = tips->GetItemTips();
    ASSERT_TRUE(item.IsOpen());
    EXPECT_EQ(item.GetTemplateId(), kColourItem0 + 2);
    EXPECT_EQ(item.GetInstanceId(), 99u);
    EXPECT_EQ(item.GetFrom(), 5);
    // The item tip hands the link's nTipValue back as its cell, while the equipment tip above
    // gives it as its value.
    EXPECT_EQ(item.GetCell(), 3);
    Dax::CWidget* itemBound = item.GetWindow()->GetChild("tips_print_yibangding1");
    ASSERT_NE(itemBound, nullptr);
    EXPECT_TRUE(itemBound->isVisible()) << "the link's bind flag";
    EXPECT_FALSE(tips->GetCompareTips().IsOpen()) << "an item has nothing to compare";
    tips->CloseAllTips();
    Windows()->removeChild(line, true);
}

TEST_F(ChatLineTouch, AnEquipmentOfAnotherKindHasNothingToCompare)
{
    SChatBaseInfo r = Record(CHATCHANNEL_WORLD, std::string(1, kMark));
    r.links[0] = ItemLink(kRing, 1);
    CChatLine* line = MakeLine(r);
    ASSERT_EQ(ItemLinks(line).size(), 1u);
    Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
    // Starts with all tips closed, so an open compare tip could only come from this link.
    tips->CloseAllTips();
    // Calls the handler directly, so the line need not be in the window tree.
    line->_OnTouchLink(ItemLinks(line)[0]);
    EXPECT_EQ(tips->GetEquipTips().GetTemplateId(), kRing);
    EXPECT_TRUE(tips->GetEquipTips().IsOpen());
    EXPECT_FALSE(tips->GetCompareTips().IsOpen()) << "the hero wears nothing of the ring's kind";
}

// Only the names the line gives its links lead to a slot.
TEST_F(ChatLineTouch, ALinkNamedOutsideTheTenSlotsShowsNoTip)
{
    SChatBaseInfo r = Record(CHATCHANNEL_WORLD, std::string(1, kMark));
    // Slot 0 holds a good item on purpose: if a name such as "x" or "" were read as 0, its tip
    // would open and the test would fail.
    r.links[0] = ItemLink(kColourItem0 + 1);
    CChatLine* line = MakeLine(r);
    ASSERT_EQ(ItemLinks(line).size(), 1u);
    Dax::CLinkText* link = ItemLinks(line)[0];
    Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
    tips->CloseAllTips();
    // "10" is the first number past the last slot, 9, and "-1" lies below the first. "x" and the
    // empty name are no numbers, and the last one is too large for a 32-bit int.
    for (const char* name : {"10", "-1", "11", "x", "", "99999999999"}) {
        SCOPED_TRACE(name);
        link->SetName(name);
        line->_OnTouchLink(link);
        EXPECT_FALSE(tips->GetItemTips().IsOpen());
    }
    // The same link under its proper name does open the tip, which proves that the names above
    // were refused for themselves and not because of the item.
    link->SetName("0");
    line->_OnTouchLink(link);
    EXPECT_TRUE(tips->GetItemTips().IsOpen());
    EXPECT_EQ(tips->GetItemTips().GetTemplateId(), kColourItem0 + 1);
    tips->CloseAllTips();
}

} // namespace
