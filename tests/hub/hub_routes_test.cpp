// The UI hub's routing: every client and server id the hub takes, what it creates,
// destroys, toggles or forwards (seen through the panel journal and the hub's
// panels), and the rows that decide something.

#include "ui/RenameCardLayouts.h"
#include "ui/StoryZoneLayouts.h"
#include "ui/OpenServerLayouts.h"
#include "HubRouteFixture.h"
#include "Eneity/Role/Role.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>

#include "Activity/Task/RoleTask.h"
#include "Logic/Challenge/ChallengeLogic.h"
#include "Logic/ChatLogic/ChatDateMgr.h"
#include "Logic/EquipLogic/CollectLogic.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "Engine/Files.h"
#include "Logic/MainLogicUI/FightBatter.h"
#include "Logic/Setting/CSystemSetting.h"
#include "ui/HudPopupLayouts.h"
#include "ui/LegendLayouts.h"
#include "ui/ShopLayouts.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/MainLogicUI/MultiRechargeBtn.h"
#include "Logic/Shop/MultiCharge.h"
#include "Logic/MainLogicUI/HideBtnLogic.h"
#include "Logic/MainLogicUI/MainBtnsLogic.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Promotion/PlatformActivity.h"
#include "Logic/zone/ClassicBattleLogic.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Message/MsgRoute.h"
#include "ShowObject/CPresageLogic.h"

namespace hubtest {
namespace {

class HubRoutes : public HubRouteTest
{
protected:
    typedef std::function<void()> Setup;

    struct Row {
        unsigned int id;
        std::string payload;
        Setup before;
        std::vector<std::string> noted;    // in this order
        std::vector<std::string> present;  // panels there afterwards
        std::vector<std::string> absent;   // panels gone afterwards
        std::vector<std::string> made;     // panels the set-up must have made
        bool dropsAlone = false;           // on a bare hub the last noted entry never comes
    };

    // ---- set-ups ----
    Setup Msg(unsigned int id, const std::string& payload = std::string())
    {
        return [this, id, payload]() { Send(id, payload); };
    }
    Setup Op(void (H::*op)())
    {
        return [this, op]() { (m_hub.get()->*op)(); };
    }
    // The buff bar follows the hero: its rows lend one for the row.
    Setup WithHero(Setup then)
    {
        return [this, then]() {
            if (!m_hero)
                m_hero.reset(new Dax::CRole());
            then();
        };
    }
    Setup Both(Setup first, Setup second)
    {
        return [first, second]() {
            first();
            second();
        };
    }
    template <class T>
    Setup Put(T* H::*member)
    {
        return [this, member]() { A::Make(*m_hub, member); };
    }
    template <class T>
    Setup Single()
    {
        return [this]() { Own<T>(); };
    }

    // The legend-weapon window's layouts and sheets, and the window on its first tab.
    Setup LegendAssets()
    {
        return [this] { ASSERT_TRUE(uiw::SaveStarArrayAssets(m_root)); };
    }
    Setup LegendWindow() { return Both(LegendAssets(), Msg(74, std::string(4, '\0'))); }
    // The recurring-activity panel is built whole: only with its layout is there one.
    Setup CycleLayout()
    {
        return [this] { ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kCyclePanelLayout)); };
    }

    // The not-enough-gold tip's layout and digits.
    static Setup GoldTipAssets()
    {
        return [] {
            ASSERT_TRUE(uiw::SaveShopAssets(engine::Files::getInstance()->getAssetRoot()));
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/mainUI.plist");
        };
    }
    // The rename card's windows.
    static Setup RenameLayouts()
    {
        return [] { ASSERT_TRUE(uiw::SaveRenameCardAssets(engine::Files::getInstance()->getAssetRoot())); };
    }
    // The story-zone window is built whole: only with its layouts is there one.
    Setup StoryLayouts()
    {
        return [this] { ASSERT_TRUE(uiw::SaveStoryZoneAssets(m_root)); };
    }
    // The level-up banner's layout where the toolkit reads it.
    static Setup BannerLayout()
    {
        return [] {
            ASSERT_TRUE(uiw::WriteLevelUpLayout(engine::Files::getInstance()->getAssetRoot() + "/" +
                                                Dax::ConvertUIFile("ui/main_upgrade.ui")));
        };
    }

    // ---- rows ----
    static Row Creates(unsigned int id, const std::string& panel, const std::string& payload = std::string())
    {
        Row r{id, payload, nullptr, {}, {panel}, {}, {}};
        return r;
    }
    // Created, then fed the message.
    static Row CreatesAndFeeds(unsigned int id, const std::string& panel, const std::string& handler = "MessageProc")
    {
        Row r{id, std::string(), nullptr, {panel + "::" + handler}, {panel}, {}, {}};
        return r;
    }
    static Row Destroys(unsigned int id, const std::string& panel, Setup make)
    {
        Row r{id, std::string(), make, {}, {}, {panel}, {panel}};
        return r;
    }
    static Row Feeds(unsigned int id, const std::string& panel, Setup make, const std::string& handler = "MessageProc")
    {
        Row r{id, std::string(), make, {panel + "::" + handler}, {}, {}, {}};
        r.dropsAlone = true;
        return r;
    }
    // Fed to a panel that is built whole and notes nothing: it is still there afterwards
    // (what it makes of the message is its own tests').
    static Row Keeps(unsigned int id, const std::string& panel, Setup make)
    {
        Row r{id, std::string(), make, {}, {panel}, {}, {panel}};
        return r;
    }
    static Row Notes(unsigned int id, Setup make, std::vector<std::string> noted,
                     const std::string& payload = std::string())
    {
        Row r{id, payload, make, std::move(noted), {}, {}, {}};
        r.dropsAlone = true;
        return r;
    }
    // Two rows: the panel appears on a bare hub, and goes when it was there.
    static void Toggles(std::vector<Row>& rows, unsigned int id, const std::string& panel, Setup make)
    {
        rows.push_back(Creates(id, panel));
        rows.push_back(Destroys(id, panel, make));
    }

    void Run(const std::vector<Row>& rows)
    {
        for (const Row& row : rows) {
            SCOPED_TRACE("id " + std::to_string(row.id) + " with " + std::to_string(row.payload.size()) + " bytes");
            NewHub();
            m_hero.reset();
            if (row.before)
                row.before();
            bool made = true;
            for (const std::string& panel : row.made) {
                EXPECT_TRUE(Has(panel)) << panel << " was not made before the row";
                made = made && Has(panel);
            }
            if (!made)
                continue;
            m_journal.clear();
            Send(row.id, row.payload);
            EXPECT_TRUE(InOrder(m_journal, row.noted)) << "noted " << Joined(m_journal) << ", want "
                                                       << Joined(row.noted);
            for (const std::string& panel : row.present)
                EXPECT_TRUE(Has(panel)) << panel;
            for (const std::string& panel : row.absent)
                EXPECT_FALSE(Has(panel)) << panel;
            if (row.dropsAlone && !row.noted.empty()) {
                NewHub();
                Send(row.id, row.payload);
                EXPECT_EQ(Noted(row.noted.back()), 0) << "reached " << row.noted.back() << " without it";
            }
        }
    }

    void SetUp() override
    {
        HubRouteTest::SetUp();
        // The singletons the hub's rows make, taken down after each row.
        Sweep<Dax::CMainBtnsLogic>();
    }
    void TearDown() override
    {
        HubRouteTest::TearDown();
        m_hero.reset();
    }

    std::unique_ptr<Dax::CRole> m_hero;  // lent to the rows that need one
};

TEST(HubRouteTables, EachIdHasOneRowWithAHandler)
{
    for (const std::string& fault : Dax::CGameUILogic::ClientRoutes().Check())
        ADD_FAILURE() << "client: " << fault;
    for (const std::string& fault : Dax::CGameUILogic::ServerRoutes().Check())
        ADD_FAILURE() << "server: " << fault;
    for (const auto& row : Dax::CGameUILogic::ClientRoutes().Rows())
        EXPECT_LT(row.last, 100000u) << row.first << " is a server id in the client table";
    for (const auto& row : Dax::CGameUILogic::ServerRoutes().Rows())
        EXPECT_GE(row.first, 100000u) << row.first << " is a client id in the server table";
}

TEST_F(HubRoutes, ClientIdsBelow10000)
{
    std::vector<Row> rows = {
        Creates(25, "CMeiHuaInfo"),
        Destroys(26, "CMeiHuaInfo", Msg(25)),
        Creates(27, "CMeihuaBtn"),
        Destroys(28, "CMeihuaBtn", Msg(27)),
        Creates(29, "CMeihuaUI"),
        Destroys(30, "CMeihuaUI", Msg(29)),
        Keeps(31, "CMeihuaBtn", Msg(27)),
        Row{34, "", Single<Dax::CShaChangeBaiZhanLogic>(), {}, {}, {"CSCBZRequestList"}, {}},
        Destroys(35, "CSCBZRequestList", Msg(175103, Int(1))),
        Creates(36, "CMinRequestList"),
        Destroys(37, "CMinRequestList", Msg(36)),
        Keeps(38, "CMinRequestList", Msg(36)),
        Creates(39, "CQiXiFlowersUI"),
        Destroys(40, "CQiXiFlowersUI", Msg(39)),
        // Built whole: kept for both (tests/marriage follows what it makes of them).
        Keeps(41, "CQiXiFlowersUI", Msg(39)),
        Keeps(42, "CQiXiFlowersUI", Msg(39)),
        // The challenge dialog is built whole: what it shows is the arena tests'.
        Row{43, Int(5) + Int64(77) + Str("name"), nullptr, {}, {"CChallenge"}, {}, {}},
        Row{43, Int(6) + Int64(78) + Str("other"), Msg(43, Int(5) + Int64(77) + Str("name")), {}, {"CChallenge"}, {},
            {"CChallenge"}},
        Row{44, "", Msg(43), {}, {}, {"CChallenge"}, {"CChallenge"}},
        Row{46, Int(1) + Int(2) + Int(3) + Int(4), nullptr, {}, {"CResult"}, {}, {}},
        Row{47, "", Msg(46, Int(1) + Int(2) + Int(3) + Int(4)), {}, {}, {"CResult"}, {"CResult"}},
        Destroys(49, "CRoleUILogic", Msg(48)),
        Keeps(50, "CRoleUILogic", Msg(48)),
        CreatesAndFeeds(52, "CZoneDescTips"),
        Destroys(53, "CZoneDescTips", Msg(52)),
        // Built whole: it is there (tests/growth follows what it makes of 59).
        Row{59, "", nullptr, {}, {"CBuyItem"}, {}, {}},
        Destroys(60, "CBuyItem", Msg(59)),
        Destroys(62, "CStrengthLogic", Both(Msg(48), Msg(61))),
        Keeps(67, "CRoleUILogic", Msg(48)),
        // Built whole: on a bare hub its layout is missing and the failed build goes
        // (tests/growth and the catalogue follow a built one).
        Row{68, "", nullptr, {}, {}, {"CStrengthBlessTipsUI"}, {}},
        Row{69, "", Msg(68), {}, {}, {"CStrengthBlessTipsUI"}, {}},
        // Built whole: on a bare hub it stands inert (tests/growth follows a built one).
        Creates(70, "CMelting"),
        Destroys(71, "CMelting", Msg(70)),
        Destroys(72, "CSellConfirm", Msg(73)),
        // Built whole: a 73 without its piece is dropped and the box waits for 72
        // (tests/shop follows a whole one).
        Creates(73, "CSellConfirm"),
        // Built whole (tests/legend follows its pages; the catalogue's test a 74 without
        // the layouts): with its layouts and sheets it is there.
        Row{74, std::string(4, '\0'), LegendAssets(), {}, {"CLegendWeaponUI"}, {}, {}},
        Destroys(75, "CLegendWeaponUI", LegendWindow()),
        Row{80, Int(3), LegendAssets(), {}, {"CStarArrayMergeStoneUI"}, {}, {}},
        Destroys(81, "CStarArrayMergeStoneUI", Both(LegendAssets(), Msg(80, Int(3)))),
        // The warnings are built whole: without the star array's rows the star warning does
        // not open; the hidden weapon's opens in the catalogue's test and tests/legend.
        Row{85, "", LegendAssets(), {}, {}, {"CStarArrayBlessTipsUI"}, {}},
        Row{95, "", nullptr, {}, {}, {"CHiddenWeaponBlessTipsUI"}, {}},
        // 99 and 100: the cloak's bless warning builds only with its window and the
        // cloak's rows; the legend tests route them.
        Row{101, Int(3), LegendAssets(), {}, {"CCloakStoneMergeUI"}, {}, {}},
        Destroys(102, "CCloakStoneMergeUI", Both(LegendAssets(), Msg(101, Int(3)))),
        Row{113, "", nullptr, {}, {"CRankTaskUI"}, {}, {}},
        Destroys(114, "CRankTaskUI", Msg(113)),
        Row{115, Int(40001), nullptr, {}, {"CRankTaskNotice"}, {}, {}},
        // Without its task id: no notice.
        Row{115, "", nullptr, {}, {}, {"CRankTaskNotice"}, {}},
        Destroys(116, "CRankTaskNotice", Msg(115, Int(40001))),
        // 117-124: the promoter's windows are built whole; tests/activity opens and closes
        // them through the hub.
        // 129 and 130: the attribute-item list is built whole, from its layouts and the five
        // items' templates; tests/character opens and closes it through the hub.
        Creates(135, "CLineBtnUI"),
        Destroys(136, "CLineBtnUI", Msg(135)),
        Destroys(147, "CChatForm", Msg(146)),
        Creates(148, "CChatForm"),
        Creates(149, "CChatForm"),
        Feeds(150, "CChatBtnLogic", Op(&H::_CreatChatBtnUI)),
        Keeps(151, "CChatForm", Msg(146)),
        Creates(152, "CDaZuoUILogic"),
        Destroys(153, "CDaZuoUILogic", Msg(152)),
        Creates(156, "COneKeyRiChang"),
        Destroys(157, "COneKeyRiChang", Msg(156)),
        [this] {
            Row r = Keeps(159, "CCycleMainPanel", Msg(10100));
            r.payload = Bool(true);
            return r;
        }(),
        Destroys(160, "CTaskUI", Msg(155, Int(0) + Int(1))),
        Creates(161, "CTaskRequest", Int(1)),
        Destroys(162, "CTaskRequest", Msg(161, Int(1))),
        Creates(163, "CCombineRequest", Int(1)),
        Destroys(164, "CCombineRequest", Msg(163, Int(1))),
        Keeps(166, "COthersHeadUILogic", Op(&H::_CreatOthersHeadUI)),
        Creates(167, "CShopUI", Int(1)),
        Destroys(168, "CShopUI", Msg(167, Int(1))),
        Creates(169, "CVipShopUI"),
        Destroys(169, "CVipShopUI", Msg(169)),
        Destroys(170, "CVipShopUI", Msg(169)),
        Creates(171, "CBuyConfirm", Int(41) + Int(2)),
        Destroys(172, "CBuyConfirm", Msg(171, Int(41) + Int(2))),
        Destroys(176, "CSettingUI", Msg(175)),
        Feeds(177, "CBuffLogic", WithHero(Op(&H::_CreateBuffLogic))),
        Feeds(178, "CBuffLogic", WithHero(Op(&H::_CreateBuffLogic))),
        Keeps(179, "CShopUI", Msg(167, Int(1))),
        Keeps(180, "CShopUI", Msg(167, Int(1))),
        Destroys(181, "CFuncNpcUI", Msg(183, Int(7) + Int(0))),
        Destroys(182, "CTaskNpcUI", Msg(184, Int(7) + Int(1))),
        Creates(183, "CFuncNpcUI"),
        Creates(184, "CTaskNpcUI"),
        // Built whole: what the bar makes of the duration is tests/task's.
        Creates(193, "CGatherUI", Int(5000)),
        Destroys(194, "CGatherUI", Msg(193)),
        Keeps(195, "CDoubleSelctUILogic", Msg(196)),
        Keeps(196, "CDoubleSelctUILogic", Msg(196)),
        Creates(196, "CDoubleSelctUILogic"),
        Keeps(202, "CShopUI", Msg(167, Int(1))),
        Keeps(206, "CShopUI", Msg(167, Int(1))),
        Destroys(208, "CSkillUI", Msg(207)),
        Feeds(209, "CSkillUI", Msg(207)),
        Feeds(211, "CSkillUI", Msg(207)),
        Creates(212, "CGetZhenQiPath"),
        Destroys(213, "CGetZhenQiPath", Msg(212)),
        // No hero's realm row here: the bless tip cannot be set up and is not kept.
        Row{214, Int(1), nullptr, {}, {}, {"CRealmBlessTip"}, {}},
        Row{215, "", nullptr, {}, {}, {"CRealmBlessTip"}, {}},
        Destroys(217, "CPetUILogic", Msg(216)),
        // 218 reaches the pet window and the companion choice panel, both built whole:
        // tests/pet follows what it does to each.
        // No record of skill 3 here: the notice cannot be set up and is not kept.
        Row{219, Int(3), nullptr, {"CAddSkillUI::Init"}, {}, {"CAddSkillUI"}, {}},
        Keeps(229, "CMasterHeadLogic", Op(&H::_CreatMasterHeadUI)),
        Keeps(230, "CMasterHeadLogic", Op(&H::_CreatMasterHeadUI)),
        Keeps(234, "CPKModeChangeLogic", Msg(242)),
        Creates(240, "CTaoFaPrompt", Int(1)),
        Destroys(241, "CTaoFaPrompt", Msg(240, Int(1))),
        Destroys(243, "CPKModeChangeLogic", Msg(242)),
        Keeps(244, "CChatForm", Msg(146)),
        // Built whole: kept for every message (tests/mounts follows what it makes of them).
        Keeps(245, "CHorseLogic", Op(&H::_CreateHorseLogic)),
        Keeps(252, "CHorseLogic", Op(&H::_CreateHorseLogic)),
        Keeps(258, "CHorseLogic", Op(&H::_CreateHorseLogic)),
        // Built whole: the countdown is kept for every message (what it shows is tests/pet's).
        Row{246, "", nullptr, {}, {"CPetReliveUILogic"}, {}, {}},
        Row{247, "", nullptr, {}, {"CPetReliveUILogic"}, {}, {}},
        // No "ui/petbtn.ui" here: the companion page cannot be set up and is not kept.
        Row{248, Int(1), nullptr, {}, {}, {"CPetViewBeautyGirl"}, {}},
        Row{249, "", Msg(248, Int(1)), {}, {}, {"CPetViewBeautyGirl"}, {}},
        Row{259, "", nullptr, {}, {"CProPackageUI"}, {}, {}},
        Row{261, "", Msg(259), {}, {}, {"CProPackageUI"}, {"CProPackageUI"}},
        Creates(262, "CFirstRechargeUI", Int(1) + Int(1)),
        Destroys(263, "CFirstRechargeUI", Msg(262, Int(1) + Int(1))),
        Destroys(264, "CFirstRechargeBtn", Op(&H::_CreateFirstRechargeBtn)),
        Notes(265, Op(&H::_CreateFirstRechargeBtn), {"CFirstRechargeBtn::HideBtn"}),
        Notes(266, Op(&H::_CreateFirstRechargeBtn), {"CFirstRechargeBtn::HideBtn"}),
        Creates(267, "CToBeVipBtn"),
        Destroys(268, "CToBeVipBtn", Msg(267)),
        Notes(269, Msg(267), {"CToBeVipBtn::HideBtn"}),
        Notes(270, Msg(267), {"CToBeVipBtn::HideBtn"}),
        Notes(271, Op(&H::_CreateCountryLogic), {"CCountryBtn::SetFormShow"}),
        Notes(272, Op(&H::_CreateCountryLogic), {"CCountryBtn::SetFormShow"}),
        Notes(273, Op(&H::_CreateFlowersLogic), {"CFlowersBtn::SetFormShow"}),
        Notes(274, Op(&H::_CreateFlowersLogic), {"CFlowersBtn::SetFormShow"}),
        // The rename dialog and panel are built whole from their layouts (tests/search).
        Row{275, "", RenameLayouts(), {}, {"CGaiMingUI"}, {}, {}},
        Destroys(276, "CGaiMingUI", Both(RenameLayouts(), Msg(275))),
        Row{277, "", RenameLayouts(), {}, {"CGaiMingKaMainUI"}, {}, {}},
        Destroys(278, "CGaiMingKaMainUI", Both(RenameLayouts(), Msg(277))),
        Creates(279, "CGaiMingBtn"),
        // The banner is built whole from its layout (tests/hud follows it).
        Row{281, Int(30), Both(BannerLayout(), Op(&H::_CreatBackPackLogic)), {}, {"CLevelUpTipsUI", "CBackPackageUILogic"}, {}, {}},
        Destroys(282, "CLevelUpTipsUI", Both(BannerLayout(), Msg(281, Int(30)))),
        Creates(286, "CAddNewEquip", Int64(5)),
        Destroys(287, "CAddNewEquip", Msg(286, Int64(5))),
        // The room and the login gift are built whole and note nothing; without their
        // layouts (and the gift's activity) their builds fail and the hub takes them
        // away. tests/hud build them; here an unbuilt one stands in.
        Row{288, std::string(), nullptr, {}, {}, {"CActivityRoomUI"}, {}},
        Destroys(289, "CActivityRoomUI", Put(A::ActivityRoom())),
        Keeps(290, "CActivityRoomUI", Put(A::ActivityRoom())),
        Keeps(290, "CGetBeautyByPhoneUI", Op(&H::_CreateGetBeautyByPhoneUI)),
        Keeps(290, "CLoginGiftBtn", Put(A::LoginGiftBtn())),
        Keeps(290, "CLoginGiftUI", Put(A::LoginGiftUI())),
        Feeds(291, "CLineMapUILogic", Op(&H::_CreatLineMapUI)),
        Feeds(292, "CLineMapUILogic", Op(&H::_CreatLineMapUI)),
        Keeps(295, "CNearInfoLogic", Put(A::NearInfoLogic())),
        Keeps(296, "CNearInfoLogic", Put(A::NearInfoLogic())),
        // The row and the switch are built whole and note nothing; tests/hud follow
        // what they make of 297 and 301.
        Row{297, std::string(), Single<Dax::CMainBtnsLogic>(), {}, {}, {}, {}},
        Creates(299, "CAddNewItem", Int64(5)),
        Destroys(300, "CAddNewItem", Msg(299, Int64(5))),
        Row{301, std::string(), Single<Dax::CHideBtnLogic>(), {}, {}, {}, {}},
        Creates(303, "CCountryInterface"),
        Keeps(304, "CCountryInterface", Msg(303)),
        Destroys(305, "CCountryInterface", Msg(303)),
        Keeps(306, "CNeiLiDunLogic", Op(&H::_CreatNeiLiDunUI)),
        Creates(307, "CEpalaceHuntUI"),
        Destroys(308, "CEpalaceHuntUI", Msg(307)),
        // The activity hub is made at start-up; 309 and 310 open and close it.
        Notes(309, Put(A::ActivityFunBtn()), {"CActivityFunBtn::CloseUI", "CActivityFunBtn::Init"}, Int(0)),
        Notes(309, Put(A::ActivityFunBtn()), {"CActivityFunBtn::Init"}, Int(4)),
        Notes(310, Put(A::ActivityFunBtn()), {"CActivityFunBtn::CloseUI"}),
        Destroys(312, "CTeamMainUI", Msg(311)),
        Row{313, "", nullptr, {}, {"CRankingList"}, {}, {}},
        Destroys(314, "CRankingList", Msg(313)),
        // The team window and the invite panel are built whole; tests/team follow what they
        // make of the lists and the switches.
        Keeps(315, "CTeamMainUI", Msg(311)),
        Row{317, "", Both(Msg(311), Msg(458)), {}, {"CTeamMainUI", "CAddTeamMemberUI"}, {}, {"CTeamMainUI", "CAddTeamMemberUI"}},
        Row{493, "", Both(Msg(311), Msg(458)), {}, {"CTeamMainUI", "CAddTeamMemberUI"}, {}, {"CTeamMainUI", "CAddTeamMemberUI"}},
        Creates(318, "CCountryBattleRule"),
        Destroys(319, "CCountryBattleRule", Msg(318)),
        // Built whole: on a bare hub its layout is missing and the failed build goes
        // (the catalogue's test and tests/shop follow a built one).
        Row{320, Int(1), nullptr, {}, {}, {"CMoneyUnenoughTipUI"}, {}},
        Destroys(321, "CMoneyUnenoughTipUI", Both(GoldTipAssets(), Msg(320, Int(1)))),
        Row{322, std::string(), nullptr, {}, {}, {"CLoginGiftUI"}, {}},
        Destroys(323, "CLoginGiftUI", Put(A::LoginGiftUI())),
        Destroys(324, "CLoginGiftBtn", Put(A::LoginGiftBtn())),
        Feeds(326, "CMarriageLogic", Single<Dax::CMarriageLogic>()),
        Feeds(355, "CMarriageLogic", Single<Dax::CMarriageLogic>()),
        Feeds(359, "CClassicBattleLogic", Single<Dax::CClassicBattleLogic>()),
        Feeds(367, "CClassicBattleLogic", Single<Dax::CClassicBattleLogic>()),
        Destroys(370, "CScenarioZoneUINew", Both(StoryLayouts(), Msg(369))),
        Creates(371, "CScenarioZoneQuitUI"),
        Destroys(372, "CScenarioZoneQuitUI", Msg(371)),
        Creates(373, "CScenarioZoneMonsterUI", Int(12)),
        Destroys(374, "CScenarioZoneMonsterUI", Msg(373, Int(12))),
        Keeps(375, "CTaskTrackShow", Op(&H::_CreateTaskTrackShow)),
        Creates(376, "CscenarioZoneTimeUI", Int(60)),
        Destroys(377, "CscenarioZoneTimeUI", Msg(376, Int(60))),
        Creates(378, "CShowReward", Int(1)),
        Destroys(379, "CShowReward", Msg(378, Int(1))),
        Creates(381, "CScenarioZoneQuitBox"),
        Destroys(382, "CScenarioZoneQuitBox", Msg(381)),
        Creates(383, "CSwordPositionalUI"),
        Destroys(384, "CSwordPositionalUI", Msg(383)),
        Creates(385, "CScenarioZoneAutoChallengeUI", Int(3)),
        Destroys(386, "CScenarioZoneAutoChallengeUI", Msg(385, Int(3))),
        Creates(387, "CZoneAutoReward", Int(3)),
        Destroys(388, "CZoneAutoReward", Msg(387, Int(3))),
        Creates(390, "CFloodZoneUI"),
        Destroys(391, "CFloodZoneUI", Msg(390)),
        Creates(392, "CFloodZoneAdapterUI"),
        Keeps(393, "CFloodZoneAdapterUI", Msg(392)),
        Destroys(394, "CFloodZoneAdapterUI", Msg(392)),
        Creates(395, "CProphetNotifyUI"),
        Destroys(396, "CProphetNotifyUI", Msg(395)),
        Creates(397, "CArrowUI"),
        Destroys(398, "CArrowUI", Msg(397)),
        Creates(399, "CProtectLectionUI", Int(1)),
        Destroys(400, "CProtectLectionUI", Msg(399, Int(1))),
        Creates(401, "CCheckupUI", Int(1)),
        Destroys(402, "CCheckupUI", Msg(401, Int(1))),
        Creates(403, "CCheckupResultUI", Int(1)),
        Destroys(404, "CCheckupResultUI", Msg(403, Int(1))),
        Creates(405, "CHoliday"),
        Destroys(406, "CHoliday", Msg(405)),
        Creates(407, "CHolidayButton"),
        Destroys(408, "CHolidayButton", Msg(407)),
        Creates(409, "CPresageUI", Int(1)),
        Destroys(410, "CPresageUI", Msg(409, Int(1))),
        Creates(415, "CCountDownTimeUI", Int(30)),
        Destroys(416, "CCountDownTimeUI", Msg(415, Int(30))),
        Creates(417, "CHiddenWeaponSkillLearnUI", Int(1)),
        Destroys(418, "CHiddenWeaponSkillLearnUI", Msg(417, Int(1))),
        Creates(419, "CHiddenWeaponIco"),
        Destroys(420, "CHiddenWeaponIco", Msg(419)),
        Creates(421, "CDiscountActivityUI"),
        Destroys(422, "CDiscountActivityUI", Msg(421)),
        Creates(423, "CDiscountActivityButton"),
        Destroys(424, "CDiscountActivityButton", Msg(423)),
        Creates(427, "CUserCenter"),
        Destroys(428, "CUserCenter", Msg(427)),
        Creates(429, "CDaxFengGuYunUI"),
        Destroys(430, "CDaxFengGuYunUI", Msg(429)),
        Keeps(431, "CDaxFengGuYunUI", Msg(429)),
        Creates(432, "CXianTianBaGuaUI"),
        Destroys(433, "CXianTianBaGuaUI", Msg(432)),
        Creates(434, "CXianTianBaGuaUI", Int(4008)),
        Creates(435, "CSureCancelFrame", Int(118206) + Int64(5) + std::string(1, '\x01') + Str("x")),
        Destroys(436, "CSureCancelFrame", Msg(435, Int(118206) + Int64(5) + std::string(1, '\x01') + Str("x"))),
        Creates(437, "CAgreeRefuseFrame", Int64(1) + Int64(2) + Str("n") + Int(3) + Int(118205) + Str("c")),
        Destroys(438, "CAgreeRefuseFrame", Msg(437, Int64(1) + Int64(2) + Str("n") + Int(3) + Int(118205) + Str("c"))),
        Creates(439, "CCountryBattleInfo"),
        Destroys(440, "CCountryBattleInfo", Msg(439)),
        Notes(441, Op(&H::_CreatActivityBtnUI), {"CActivityBtnUILogic::SetFormShow"}),
        Notes(442, Op(&H::_CreatActivityBtnUI), {"CActivityBtnUILogic::SetFormShow"}),
        Creates(443, "CCountryEnter"),
        Destroys(444, "CCountryEnter", Msg(443)),
        Creates(445, "CCountryRank"),
        Destroys(446, "CCountryRank", Msg(445)),
        Notes(447, Msg(445), {/* built whole: notes nothing */}, Int(1)),
        Creates(448, "CBattleCar"),  // built whole: its window only with its layout
        Destroys(449, "CBattleCar", Msg(448)),
        Keeps(450, "CCountryVote", Op(&H::CreateCountryVote)),
        Keeps(451, "CCountryVote", Op(&H::CreateCountryVote)),
        Keeps(452, "CTaskTrackShow", Op(&H::_CreateTaskTrackShow)),
        Keeps(453, "CTaskTrackShow", Op(&H::_CreateTaskTrackShow)),
        Creates(454, "CTeam"),
        Keeps(454, "CTeam", Msg(454)),
        Destroys(455, "CTeam", Msg(454)),
        Row{458, "", nullptr, {}, {"CAddTeamMemberUI"}, {}, {}},
        Destroys(459, "CAddTeamMemberUI", Msg(458)),
        Creates(461, "CTeamNotice", Int64(1) + Int64(2) + Str("n") + Int(3) + Int(118205) + Str("c")),
        Destroys(462, "CTeamNotice", Msg(461, Int64(1) + Int64(2) + Str("n") + Int(3) + Int(118205) + Str("c"))),
        // Built whole: on a bare hub their layouts are missing and the failed build goes
        // (tests/zone opens them on the drill ground).
        Row{463, "", nullptr, {}, {}, {"CJiaoChangRankUI"}, {}},
        Row{464, "", Msg(463), {}, {}, {"CJiaoChangRankUI"}, {}},
        Row{465, "", nullptr, {}, {}, {"CJiaoChangResultUI"}, {}},
        Row{466, "", Msg(465), {}, {}, {"CJiaoChangResultUI"}, {}},
        // Built whole: on a bare hub its layouts and zones are missing and the failed build
        // goes; without a panel 468 to 471 make none (tests/zone follows a built one).
        Row{467, "", nullptr, {}, {}, {"CZoneActivityInfo"}, {}},
        Row{468, "", Msg(467), {}, {}, {"CZoneActivityInfo"}, {}},
        Row{469, "", nullptr, {}, {}, {"CZoneActivityInfo"}, {}},
        Row{471, "", nullptr, {}, {}, {"CZoneActivityInfo"}, {}},
        Creates(473, "CMemNoticeUI"),
        Destroys(474, "CMemNoticeUI", Msg(473)),
        Creates(475, "CZoneTeamNotice", Int64(101) + Str("") + Int(5) + Int(6) + Int(7)),
        Destroys(476, "CZoneTeamNotice", Msg(475, Int64(101) + Str("") + Int(5) + Int(6) + Int(7))),
        Keeps(477, "CZoneTeamNotice", Msg(475, Int64(101) + Str("") + Int(5) + Int(6) + Int(7))),
        Keeps(478, "CCountryInterface", Msg(303)),
        Creates(479, "CCountryRankBtn"),
        Destroys(480, "CCountryRankBtn", Msg(479)),
        Notes(482, Op(&H::_CreateDownLoadRewardUI), {}),
        // The VIP windows are built whole and note nothing (tests/shop follows them).
        Creates(485, "CToBeVipUI"),
        Destroys(486, "CToBeVipUI", Msg(485)),
        Keeps(487, "CReceiveVipRewards", Op(&H::_CreateReceiveVipRewardUI)),
        Keeps(488, "CReceiveVipRewards", Op(&H::_CreateReceiveVipRewardUI)),
        // Built whole: without its layout and table the opening fails and leaves no panel.
        Row{489, Str("killer") + Int(1), nullptr, {}, {}, {"CBecomeStrong"}, {}},
        Destroys(490, "CBecomeStrong", Put(A::BecomeStrong())),
        Row{491, Int(7) + Int(0), nullptr, {}, {"CConsumeConfirm"}, {}, {}},
        // A confirmation cut short is dropped: no confirmation is made.
        Row{491, Int(7), nullptr, {}, {}, {"CConsumeConfirm"}, {}},
        Destroys(492, "CConsumeConfirm", Msg(491, Int(7) + Int(0))),
        // The fruit tree is built whole (tests/godtree): it stays through its messages.
        Keeps(497, "CGodTree", Op(&H::CreateGodTree)),
        Keeps(498, "CGodTree", Op(&H::CreateGodTree)),
        Creates(499, "CDianJiangChunUI"),
        Keeps(500, "CDianJiangChunUI", Msg(499)),
        Destroys(501, "CDianJiangChunUI", Msg(499)),
        Keeps(502, "CGodTree", Op(&H::CreateGodTree)),
        Keeps(509, "CGodTree", Op(&H::CreateGodTree)),
        Destroys(510, "CSeeOtherInfo", Msg(511)),
        Creates(511, "CSeeOtherInfo"),
        Creates(512, "CSeeOtherInfo"),
        // The contest island is built whole (tests/zone): it stays through its messages.
        Keeps(515, "CRaceIslandLogic", Op(&H::CreateRaceIslandLogic)),
        Keeps(522, "CRaceIslandLogic", Op(&H::CreateRaceIslandLogic)),
        // The open-server window is built whole (tests/activity opens it).
        Keeps(523, "COpenServerMain", Op(&H::_CreateOpenServerActivity)),
        Keeps(524, "COpenServerMain", Op(&H::_CreateOpenServerActivity)),
        Keeps(525, "CCountryRankBtn", Msg(479)),  // built whole: notes nothing
        Creates(526, "CZoneBullNotice", Int(1)),
        Destroys(527, "CZoneBullNotice", Msg(526, Int(1))),
        Feeds(528, "CActivityBtnUILogic", Op(&H::_CreatActivityBtnUI)),
        Feeds(529, "CActivityFunBtn", Put(A::ActivityFunBtn())),
        Keeps(533, "CCountryInterface", Msg(303)),
    };
    // 45 closes the fight replay the server's 177102 opened.
    rows.push_back(Row{45, "", Msg(177102), {}, {}, {"CzhandouUI"}, {"CzhandouUI"}});
    // Pairs that open and close on one id.
    Toggles(rows, 175, "CSettingUI", Msg(175));
    Toggles(rows, 242, "CPKModeChangeLogic", Msg(242));
    Toggles(rows, 311, "CTeamMainUI", Msg(311));
    rows.push_back(Row{369, std::string(), StoryLayouts(), {}, {"CScenarioZoneUINew"}, {}, {}});
    rows.push_back(Destroys(369, "CScenarioZoneUINew", Both(StoryLayouts(), Msg(369))));
    // Forward ranges: both ends and a middle id reach the panel.
    for (unsigned int id : {76u, 79u, 87u, 90u, 93u, 96u, 98u, 106u, 110u})
        rows.push_back(Keeps(id, "CLegendWeaponUI", LegendWindow()));
    for (unsigned int id : {82u, 84u})
        rows.push_back(Keeps(id, "CStarArrayMergeStoneUI", Both(LegendAssets(), Msg(80, Int(3)))));
    for (unsigned int id : {103u, 105u})
        rows.push_back(Keeps(id, "CCloakStoneMergeUI", Both(LegendAssets(), Msg(101, Int(3)))));
    // 111 with the item -1 opens the album and 112 closes it; the album is built whole
    // and notes nothing (tests/growth follows its window and a fragment's hand-in).
    rows.push_back(Row{111, std::string("\xff\xff\xff\xff\0", 5), Single<Dax::CCollectLogic>(), {}, {}, {}, {}});
    rows.push_back(Row{112, std::string(), Single<Dax::CCollectLogic>(), {}, {}, {}, {}});
    // The lottery is built whole and notes nothing: it is still there afterwards.
    for (unsigned int id : {125u, 127u})
        rows.push_back(Row{id, std::string(), Single<Dax::CPlatformActivity>(), {}, {}, {}, {}});
    for (unsigned int id : {143u, 145u})
        rows.push_back(Keeps(id, "CBackPackageUILogic", Op(&H::_CreatBackPackLogic)));
    Run(rows);
}

TEST_F(HubRoutes, ClientIdsFrom10000)
{
    std::vector<Row> rows = {
        // The mail logic, the overlay and the commands are built whole and note nothing
        // (tests/chat follows them).
        Keeps(10028, "CMailLogic", Op(&H::_CreateMailLogic)),
        Keeps(10029, "CMailLogic", Op(&H::_CreateMailLogic)),
        Keeps(10030, "CStallLogic", Op(&H::_CreateStallLogic)),
        Keeps(10032, "CStallLogic", Op(&H::_CreateStallLogic)),
        Keeps(10033, "CTransactionLogic", Op(&H::CreateTransactionLogic)),
        Keeps(10034, "CStallLogic", Op(&H::_CreateStallLogic)),
        Keeps(10035, "CStallLogic", Op(&H::_CreateStallLogic)),
        Keeps(10036, "CBackPackageUILogic", Op(&H::_CreatBackPackLogic)),
        Keeps(10040, "CBackPackageUILogic", Op(&H::_CreatBackPackLogic)),
        Keeps(10041, "CStallLogic", Op(&H::_CreateStallLogic)),
        Keeps(10042, "CStallLogic", Op(&H::_CreateStallLogic)),
        // 10046, 10047 and 119101-119103 reach the friend lists: the team area's tests
        // follow them through the hub.
        // The batch-use dialog is built whole: made on its first message and kept.
        Creates(10048, "CBatchUseItem"),
        Creates(10049, "CBatchUseItem"),
        Creates(10050, "CAddFriendsLogic"),
        Destroys(10051, "CAddFriendsLogic", Msg(10050)),
        Keeps(10052, "CFriendNotice", Op(&H::CreateFriendNoticeLogic)),
        Keeps(10053, "CFriendNotice", Op(&H::CreateFriendNoticeLogic)),
        // The pass needs the whole 32-byte record: a shorter one makes nothing.
        Creates(10054, "CMiGongPassUI", std::string(32, '\0')),
        Row{10054, Int(1), nullptr, {}, {}, {"CMiGongPassUI"}, {}},
        Destroys(10055, "CMiGongPassUI", Msg(10054, std::string(32, '\0'))),
        Creates(10056, "CMiGongDir", Int(1)),
        Row{10056, Int(2), Msg(10056, Int(1)), {}, {"CMiGongDir"}, {}, {"CMiGongDir"}},
        Destroys(10057, "CMiGongDir", Msg(10056, Int(1))),
        // No companion layouts here: the companion panels cannot be set up and are not
        // kept (tests/pet opens them through the hub).
        Row{10058, "", nullptr, {}, {}, {"CGetBeautyGirlUI"}, {}},
        Row{10059, "", Msg(10058), {}, {}, {"CGetBeautyGirlUI"}, {}},
        Row{10060, Int(1), nullptr, {}, {}, {"CSignGetBeautyGirlUI"}, {}},
        Row{10061, "", Msg(10060, Int(1)), {}, {}, {"CSignGetBeautyGirlUI"}, {}},
        Row{10062, Int(1), nullptr, {}, {}, {"CBuyBeautyGirlUI"}, {}},
        Row{10063, "", Msg(10062, Int(1)), {}, {}, {"CBuyBeautyGirlUI"}, {}},
        // The warehouse is built whole and notes nothing (tests/inventory follows it).
        Keeps(10064, "CStoreUI", Op(&H::_CreateStoreLogic)),
        Keeps(10065, "CStoreUI", Op(&H::_CreateStoreLogic)),
        Keeps(10066, "CStoreUI", Op(&H::_CreateStoreLogic)),
        Keeps(10068, "CStoreUI", Op(&H::_CreateStoreLogic)),
        Keeps(10069, "CBackPackageUILogic", Op(&H::_CreatBackPackLogic)),
        Keeps(10072, "CGetBeautyByPhoneUI", Op(&H::_CreateGetBeautyByPhoneUI)),
        Keeps(10073, "CGetBeautyByPhoneUI", Op(&H::_CreateGetBeautyByPhoneUI)),
        Creates(10076, "CSevenWarriorUI"),
        Destroys(10077, "CSevenWarriorUI", Msg(10076)),
        Keeps(10078, "CSevenWarriorUI", Msg(10076)),
        Keeps(10080, "CSevenWarriorUI", Msg(10076)),
        CreatesAndFeeds(10081, "CSkillChangeUI"),
        Destroys(10082, "CSkillChangeUI", Msg(10081)),
        // The confirm dialog is built whole; without its layout it asks to go (10084).
        Row{10083, std::string(), nullptr, {}, {"CUniversalNotice"}, {}, {}},
        Destroys(10084, "CUniversalNotice", Msg(10083)),
        Keeps(10085, "CBackPackageUILogic", Op(&H::_CreatBackPackLogic)),
        // The mount weapon hands the stage-up windows' messages to its stage-up object (tests/mounts).
        Row{10086, std::string(), Single<Dax::CHorseWeaponLogic>(), {}, {}, {}, {}},
        Row{10097, std::string(), Single<Dax::CHorseWeaponLogic>(), {}, {}, {}, {}},
        Row{10098, std::string(), CycleLayout(), {}, {"CCycleActivity"}, {}, {}},
        Destroys(10099, "CCycleActivity", Both(CycleLayout(), Msg(10098))),
        Creates(10100, "CCycleMainPanel"),
        Destroys(10101, "CCycleMainPanel", Msg(10100)),
        Creates(10102, "COpenServerButton"),
        Destroys(10103, "COpenServerButton", Msg(10102)),
        Creates(10104, "CCycleActivityBuy", Int(1)),
        Destroys(10105, "CCycleActivityBuy", Msg(10104, Int(1))),
        Creates(10106, "CCycleImformation", Int(1)),
        Destroys(10107, "CCycleImformation", Msg(10106, Int(1))),
        Keeps(10108, "CCycleActivity", Both(CycleLayout(), Msg(10098))),
        Creates(10109, "CCmdDisplay"),
        Destroys(10110, "CCmdDisplay", Msg(10109)),
        Keeps(10111, "CCmdDisplay", Msg(10109)),
        Keeps(10125, "CMultiCharge", Put(A::MultiCharge())),
        Keeps(10126, "CMultiCharge", Put(A::MultiCharge())),
        Destroys(10127, "CMultiRechargeBtn", Put(A::MultiRechargeBtn())),
        Notes(10128, Put(A::MultiRechargeBtn()), {"CMultiRechargeBtn::HideBtn"}),
        Notes(10129, Put(A::MultiRechargeBtn()), {"CMultiRechargeBtn::HideBtn"}),
        Creates(10130, "CNingDanLogic"),
        Destroys(10131, "CNingDanLogic", Msg(10130)),
        Destroys(10133, "CNingQuanLuNotice", Msg(136105, Str("pill") + Int(1) + Int(2))),
        Keeps(10134, "CProtectLectionUI", Msg(399, Int(1))),
        Keeps(10137, "CProtectLectionUI", Msg(399, Int(1))),
        Keeps(10138, "CProtectLectionUI", Msg(399, Int(1))),
        Creates(10135, "CSkillBookUseUI", Int(41) + Int64(555)),
        Destroys(10136, "CSkillBookUseUI", Msg(10135, Int(41) + Int64(555))),
        Keeps(10139, "CGodTree", Op(&H::CreateGodTree)),
        Keeps(10140, "CGodTree", Op(&H::CreateGodTree)),
        Feeds(10141, "CActivityFunBtn", Put(A::ActivityFunBtn())),
        // Without the beast's state there is no tip: the hub deletes the failed dialog at once.
        Row{10144, Int(1), nullptr, {}, {}, {"CFourBeastsTipsUI"}, {}},
        Row{10145, "", nullptr, {}, {}, {"CFourBeastsTipsUI"}, {}},
        Row{10152, Int(3), nullptr, {}, {"Cqxljzc"}, {}, {}},
        Row{10153, "", Msg(10152, Int(3)), {}, {}, {"Cqxljzc"}, {"Cqxljzc"}},
        Row{10154, "", Single<Dax::CChallengeLogic>(), {}, {}, {}, {}},
        Row{10155, "", Single<Dax::CChallengeLogic>(), {}, {}, {}, {}},
    };
    Run(rows);
}

TEST_F(HubRoutes, ServerIds)
{
    std::vector<Row> rows = {
        Creates(103108, "CSeeOtherInfo"),
        Creates(126112, "CSeeOtherInfo"),
        Keeps(103131, "CFirstRechargeUI", Msg(262, Int(1) + Int(1))),
        // The prestige is the arena logic's own (read in the four-beasts tests).
        Row{104115, Int(450), Single<Dax::CChallengeLogic>(), {}, {}, {}, {}},
        Row{177101, "", Single<Dax::CChallengeLogic>(), {}, {}, {}, {}},
        Row{177103, "", Single<Dax::CChallengeLogic>(), {}, {}, {}, {}},
        Row{177104, "", Single<Dax::CChallengeLogic>(), {}, {}, {}, {}},
        Feeds(109106, "CChatPrompt", Op(&H::_CreatChatPromptUI)),
        Feeds(111101, "CChatPrompt", Op(&H::_CreatChatPromptUI)),
        Feeds(111103, "CChatPrompt", Op(&H::_CreatChatPromptUI)),
        Keeps(112100, "CStoreUI", Op(&H::_CreateStoreLogic)),
        Keeps(112103, "CStoreUI", Op(&H::_CreateStoreLogic)),
        Keeps(112105, "CStoreUI", Op(&H::_CreateStoreLogic)),
        Keeps(112106, "CStoreUI", Op(&H::_CreateStoreLogic)),
        Keeps(116101, "CDianJiangChunUI", Msg(499)),
        Keeps(119104, "CFriendNotice", Op(&H::CreateFriendNoticeLogic)),
        Keeps(122110, "CTransactionLogic", Op(&H::CreateTransactionLogic)),
        Keeps(123101, "CStallLogic", Op(&H::_CreateStallLogic)),
        Keeps(123111, "CStallLogic", Op(&H::_CreateStallLogic)),
        Keeps(124101, "CMailLogic", Op(&H::_CreateMailLogic)),
        Keeps(124104, "CMailLogic", Op(&H::_CreateMailLogic)),
        Keeps(124106, "CMailLogic", Op(&H::_CreateMailLogic)),
        Keeps(124107, "CMailLogic", Op(&H::_CreateMailLogic)),
        Keeps(124110, "CMailLogic", Op(&H::_CreateMailLogic)),
        // Built whole (tests/mounts).
        Keeps(126101, "CHorseLogic", Op(&H::_CreateHorseLogic)),
        Keeps(126111, "CHorseLogic", Op(&H::_CreateHorseLogic)),
        Keeps(126113, "CHorseLogic", Op(&H::_CreateHorseLogic)),
        Keeps(126114, "CHorseLogic", Op(&H::_CreateHorseLogic)),
        Keeps(130102, "CStrengthLogic", Both(Msg(48), Msg(61))),
        Keeps(130104, "CStrengthLogic", Both(Msg(48), Msg(61))),
        Keeps(130105, "CStrengthLogic", Both(Msg(48), Msg(61))),
        Keeps(130103, "CRoleUILogic", Msg(48)),
        Keeps(133101, "CGodTree", Op(&H::CreateGodTree)),
        Keeps(133110, "CGodTree", Op(&H::CreateGodTree)),
        Keeps(136103, "CDaZuoUILogic", Msg(152)),
        Destroys(136106, "CNingQuanLuNotice", Msg(136105, Str("pill") + Int(1) + Int(2))),
        Keeps(137151, "CActivityRoomUI", Put(A::ActivityRoom())),
        Keeps(152101, "CActivityRoomUI", Put(A::ActivityRoom())),
        Keeps(152104, "CLoginGiftUI", Put(A::LoginGiftUI())),
        Keeps(137251, "CGetBeautyByPhoneUI", Op(&H::_CreateGetBeautyByPhoneUI)),
        Keeps(138101, "COpenServerMain", Op(&H::_CreateOpenServerActivity)),
        Keeps(138103, "COpenServerMain", Op(&H::_CreateOpenServerActivity)),
        Keeps(138110, "COpenServerMain", Op(&H::_CreateOpenServerActivity)),
        // The combo counter is built whole and notes nothing (tests/hud follows it).
        Keeps(141101, "CFightBatter", Put(A::FightBatter())),
        Keeps(141102, "CFightBatter", Put(A::FightBatter())),
        // The ranking window is built whole and notes nothing (tests/ranking follows it).
        Keeps(142101, "CRankingList", Msg(313)),
        Keeps(142102, "CRankingList", Msg(313)),
        // The treasure-hunt board is built whole and notes nothing (tests/activity follows it).
        Keeps(143101, "CEpalaceHuntUI", Msg(307)),
        Keeps(143106, "CEpalaceHuntUI", Msg(307)),
        Keeps(146115, "CCountryVote", Op(&H::CreateCountryVote)),
        Keeps(146116, "CCountryVote", Op(&H::CreateCountryVote)),
        // The VIP reward window reads it (tests/shop); with the rank panel open both see it
        // (the panel's share is the rank tests').
        Keeps(147101, "CReceiveVipRewards", Op(&H::_CreateReceiveVipRewardUI)),
        Keeps(147101, "CReceiveVipRewards", Both(Op(&H::_CreateReceiveVipRewardUI), Msg(113))),
        // 153101 reaches the album through this route in tests/growth (its progress is read there).
        Keeps(154101, "CMelting", Msg(70)),
        // The mount weapon reads its record and its stage-up answers (tests/mounts).
        Row{155101, std::string(), Single<Dax::CHorseWeaponLogic>(), {}, {}, {}, {}},
        Row{155104, std::string(), Single<Dax::CHorseWeaponLogic>(), {}, {}, {}, {}},
        Row{155106, std::string(), Single<Dax::CHorseWeaponLogic>(), {}, {}, {}, {}},
        Keeps(157101, "CRaceIslandLogic", Op(&H::CreateRaceIslandLogic)),
        Keeps(157106, "CRaceIslandLogic", Op(&H::CreateRaceIslandLogic)),
        // The marriage controller reads the proposals and the spouse's messages (tests/marriage).
        Row{163101, std::string(), Single<Dax::CMarriageLogic>(), {}, {}, {}, {}},
        Row{163126, std::string(), Single<Dax::CMarriageLogic>(), {}, {}, {}, {}},
        Feeds(165101, "CClassicBattleLogic", Single<Dax::CClassicBattleLogic>()),
        Feeds(165104, "CClassicBattleLogic", Single<Dax::CClassicBattleLogic>()),
        Row{175103, Int(1), nullptr, {}, {"CSCBZRequestList"}, {}, {}},
        Row{177102, Int(1), nullptr, {}, {"CzhandouUI"}, {}, {}},
        // 198101-198104: the promoter system reads them (tests/activity feeds them through the hub).
        Keeps(199101, "CMultiCharge", Put(A::MultiCharge())),
        Keeps(199102, "CMultiCharge", Put(A::MultiCharge())),
    };
    for (unsigned int id : {132101u, 132106u})
        rows.push_back(Keeps(id, "CGemLogic", Op(&H::_CreateGemLogic)));
    Run(rows);
}

// The story zone's windows open on one Int32 each; a message cut inside it would open
// the window for zone 0 (or a notice of 0 sweeps): it opens nothing and is reported.
// The sweep window alone also opens without any payload, for no zone.
TEST_F(HubRoutes, AZoneWindowOpeningCutInsideItsNumberOpensNothing)
{
    const struct {
        unsigned int id;
        const char* panel;
        bool opensEmpty;
    } windows[] = {
        {373, "CScenarioZoneMonsterUI", false},
        {376, "CscenarioZoneTimeUI", false},
        {385, "CScenarioZoneAutoChallengeUI", true},
        {387, "CZoneAutoReward", false},
    };
    std::vector<Row> rows;
    for (const auto& w : windows) {
        const std::string whole = Int(12);
        for (size_t cut = 0; cut < whole.size(); ++cut) {
            if (cut == 0 && w.opensEmpty)
                rows.push_back(Creates(w.id, w.panel));
            else
                rows.push_back(Row{w.id, whole.substr(0, cut), nullptr, {}, {}, {w.panel}, {}});
        }
        rows.push_back(Creates(w.id, w.panel, whole));
    }
    Run(rows);
    const std::string report = ReportText();
    for (const auto& w : windows)
        EXPECT_NE(report.find("message " + std::to_string(w.id) + " cut short"), std::string::npos) << w.id;
}

// Ids no row names change nothing: no panel, no note, no request, no post.
TEST_F(HubRoutes, IdsWithoutARowChangeNothing)
{
    for (unsigned int id : {137u, 158u, 165u, 197u, 221u, 223u, 224u, 226u, 227u, 228u, 495u, 496u, 10132u, 128u,
                            200u, 531u, 10000u, 103107u, 109101u, 138205u, 999999u}) {
        SCOPED_TRACE(id);
        NewHub();
        const std::map<std::string, const void*> before = A::Panels(*m_hub);
        EXPECT_EQ(Send(id, Int(1) + Int(2)), 0);
        EXPECT_EQ(A::Panels(*m_hub), before);
        EXPECT_TRUE(m_journal.empty()) << Joined(m_journal);
        EXPECT_TRUE(m_sent.empty());
        EXPECT_TRUE(Posted().empty());
    }
}

}  // namespace
}  // namespace hubtest
