// The hero on and off a map and through transfers: the foot ring or star array,
// the entry events, the water report, the transfer locks, the city revival, the
// VIP allowance, the zone tests, and the map music once the hero exists.

#include <gtest/gtest.h>

#include "Activity/HorseUpActivity.h"
#include "Activity/MapSearch.h"
#include "Activity/StateActivity.h"
#include "Activity/RoleAutoAttackSelTarg.h"
#include "Engine/AudioEngine.h"
#include "HeroMoveFixture.h"
#include "Logic/zone/ZoneBase.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "ShowObject/GameGuide.h"

namespace {

using Dax::CDataBuff;
using Dax::CDataParse;
using PathSeek::Position;

class HeroMapTest : public movetest::HeroMoveBase {
protected:
    void End(int line, short x, short y) {
        CDataBuff b;
        b.PushInt(line);
        b.PushShort(x);
        b.PushShort(y);
        CDataParse in(b.GetData(), static_cast<unsigned int>(b.GetLength()));
        m_hero->_endTrandsfer(in);
    }
    void Locks(int move, int jump, const char* what) {
        EXPECT_EQ(m_hero->GetReferMove(), move) << what;
        EXPECT_EQ(m_hero->GetReferJump(), jump) << what;
    }
    std::vector<int> m_phases;
    void ListenPhases() {
        Listen("MapChanged");
        m_recorder.onEvent = [this](Event& e) {
            if (e.name == "MapChanged") m_phases.push_back(static_cast<CCMapChanged&>(e).nPhase);
        };
    }
};

TEST_F(HeroMapTest, EnteringAMapGivesTheFootRingOrTheStarArray) {
    Listen("RoleEnterMap");
    Listen("MapResErr");
    Place(10, 10);
    Register();
    EXPECT_TRUE(m_hero->HasOtherShow("jiaodiguangjuan"));
    EXPECT_EQ(m_hero->starArrays, 0);
    EXPECT_TRUE(m_hero->GetConcurActivityMgr().HasActivity(Dax::EActivity_AutoAttackSelTarg));
    EXPECT_EQ(m_recorder.Count("RoleEnterMap"), 1);
    EXPECT_EQ(m_recorder.Count("MapResErr"), 0);

    m_hero->LeaveMap();
    EXPECT_FALSE(m_hero->HasOtherShow("jiaodiguangjuan"));
    EXPECT_GE(m_hero->starArrayRemovals, 1);

    // A star array that has not run out takes the ring's place.
    Dax::SRoleLinks links;
    links.starArrayActive = []() { return true; };
    Dax::CRole::SetRoleLinks(links);
    m_hero->SetStarArrayID(3);
    m_hero->EnterMap();
    EXPECT_EQ(m_hero->starArrays, 1);
    EXPECT_FALSE(m_hero->HasOtherShow("jiaodiguangjuan"));
    EXPECT_EQ(m_recorder.Count("RoleEnterMap"), 2);
}

TEST_F(HeroMapTest, AMapWithoutItsImagesIsReported) {
    Listen("MapResErr");
    m_hero->SetMapID(movetest::kBareMapId);
    Place(2, 2);
    Register();
    EXPECT_EQ(m_recorder.Count("MapResErr"), 1);
    ListenPhases();
    End(1, 50, 50);
    EXPECT_EQ(m_recorder.Count("MapResErr"), 2);
}

TEST_F(HeroMapTest, LeavingTheMapEndsTheTargetReachOutAndAutoSell) {
    Place(10, 10);
    Register();
    m_hero->GetConcurActivityMgr().InsertActivity(new Dax::CRoleAutoAttackSelTarg());
    m_hero->LeaveMap();
    m_hero->GetConcurActivityMgr().Update(0.f);
    EXPECT_FALSE(m_hero->GetConcurActivityMgr().HasActivity(Dax::EActivity_AutoAttackSelTarg));
}

TEST_F(HeroMapTest, OnlyAStepFromLandIntoWaterIsReported) {
    Listen("Report_Message");
    struct Step {
        const char* what;
        int x, y;
        int reports;
    } steps[] = {
        {"land to land", 19, 21, 0},
        {"land to water", 20, 20, 1},
        {"water to water", 21, 20, 1},
        {"water to land", 21, 21, 1},
        {"land to water again", 22, 20, 2},
    };
    Place(19, 22);
    for (const Step& s : steps) {
        m_hero->SetTile(static_cast<unsigned short>(s.x), static_cast<unsigned short>(s.y), false);
        EXPECT_EQ(m_recorder.Count("Report_Message"), s.reports) << s.what;
    }
}

TEST_F(HeroMapTest, TransferLocksAreTakenAndReleased) {
    ListenPhases();
    Place(10, 10);
    m_hero->SetTargetID(55);
    m_hero->Enable(7, true);
    m_hero->_onTransfer(movetest::kMapId);  // the same map: kept, still locked
    EXPECT_EQ(m_hero->GetMapID(), movetest::kMapId);
    EXPECT_EQ(m_hero->GetTargetID(), 0u);
    Locks(1, 1, "after a start");
    EXPECT_TRUE(m_hero->CanDo(Dax::EOperateSign_Jump));
    EXPECT_EQ(HeadType(), Dax::EActivity_State);

    m_hero->OnTransferFailed();
    Locks(0, 0, "a refusal restores");

    // A lock taken before stays through a start and its refusal.
    m_hero->AddReferMove();
    m_hero->_onTransfer(2002);
    EXPECT_EQ(m_hero->GetMapID(), 2002);
    m_hero->OnTransferFailed();
    Locks(1, 0, "a refusal gives back only its own step");

    m_hero->_onTransfer(movetest::kMapId);
    m_hero->_onTransfer(movetest::kMapId);
    Locks(3, 2, "two starts");
    End(7, 137, 260);
    Locks(0, 0, "the end releases both completely");
    EXPECT_EQ(m_hero->GetLineNum(), 7);
    EXPECT_EQ(m_hero->GetTileX(), 5);
    EXPECT_EQ(m_hero->GetTileY(), 10);
    EXPECT_FLOAT_EQ(m_hero->GetPixelX(), 137.f);
    EXPECT_EQ(m_phases, (std::vector<int>{1, 1, 1, 1, 2}));
    EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{MsgId::kTransferEnded});
}

TEST_F(HeroMapTest, ACrossMapSearchSurvivesATransferStart) {
    Place(10, 10);
    m_hero->DoActivity(new Dax::CMapSearch(movetest::kMapId, Position(40, 10), Dax::CMapSearch::EType_Player));
    Frames(1);
    m_hero->_onTransfer(movetest::kMapId);
    EXPECT_EQ(HeadType(), Dax::EActivity_MapSearch);
    EXPECT_EQ(m_hero->GetCurActivity()->GetActivityStatus(), Dax::EActivity_Doing);
    EXPECT_EQ(m_hero->GetActivityMgr().GetActivityCount(), 2u);
}

// A mount-up answered while the hero travels puts its hop and a state restore in front
// of the search; a transfer starting during the hop must not end the travel.
TEST_F(HeroMapTest, ACrossMapSearchBehindAMountHopSurvivesATransferStart) {
    Place(10, 10);
    m_hero->DoActivity(new Dax::CMapSearch(movetest::kMapId, Position(40, 10), Dax::CMapSearch::EType_Player));
    Frames(1);
    Dax::CActivityManage& queue = m_hero->GetActivityMgr();
    queue.InsertFrontAct(new Dax::CStateActivity(m_hero, m_hero->GetState(), m_hero->GetActionID()));
    queue.InsertFrontAct(new Dax::CHorseUpActivity(m_hero, 5));
    Frames(1);
    ASSERT_EQ(HeadType(), Dax::EActivity_HorseUp);
    m_hero->_onTransfer(movetest::kMapId);
    EXPECT_TRUE(queue.HasLiveActivity(Dax::EActivity_MapSearch)) << "the travel goes on on the next map";
    Frames(40);
    EXPECT_EQ(HeadType(), Dax::EActivity_MapSearch) << "the hop and the restore ran and went";
    EXPECT_EQ(m_hero->GetCurActivity()->GetActivityStatus(), Dax::EActivity_Doing);

    // Without a travel behind it, a transfer still cancels what runs.
    queue.ClearAllActivity();
    queue.InsertFrontAct(new Dax::CStateActivity(m_hero, m_hero->GetState(), m_hero->GetActionID()));
    queue.InsertFrontAct(new Dax::CHorseUpActivity(m_hero, 5));
    Frames(1);
    m_hero->_onTransfer(movetest::kMapId);
    Frames(1);
    EXPECT_NE(HeadType(), Dax::EActivity_HorseUp);
}

TEST_F(HeroMapTest, ATransferEndOffTheMapLandsOnTheNearestTile) {
    struct Case {
        short x, y;
        int tx, ty;
    } cases[] = {{5000, 260, 79, 10}, {-40, 900, 0, 36}, {137, 30000, 5, 39}};
    for (const Case& c : cases) {
        Place(10, 10);
        m_hero->_onTransfer(movetest::kMapId);
        End(1, c.x, c.y);
        EXPECT_EQ(m_hero->GetTileX(), c.tx) << c.x;
        EXPECT_EQ(m_hero->GetTileY(), c.ty) << c.y;
        Locks(0, 0, "whole end");
    }
}

TEST_F(HeroMapTest, ACutTransferEndChangesNothing) {
    Place(10, 10);
    m_hero->_onTransfer(movetest::kMapId);
    CDataBuff b;
    b.PushInt(3);
    b.PushShort(100);
    CDataParse in(b.GetData(), static_cast<unsigned int>(b.GetLength()));
    m_hero->_endTrandsfer(in);
    Locks(1, 1, "cut end");
    EXPECT_EQ(m_hero->GetTileX(), 10);
    EXPECT_TRUE(Drain().empty());
}

TEST_F(HeroMapTest, RevivalInTheCityOpensTheBecomeStrongPanelOnlyWhenItIsUnlocked) {
    Dax::CGameGuide guide;
    Dax::SHeroMapLinks links;
    links.lastAttacker = [](std::string& name, int& kind) {
        name = "恶霸";
        kind = 1;
        return true;
    };
    Dax::SetHeroMapLinks(links);
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        guide.SetFunOpen(911, open);
        m_hero->SetMapID(20002);
        m_hero->SetIsReturnCity(true);
        End(1, 100, 100);
        EXPECT_FALSE(m_hero->GetIsReturnCity());
        std::vector<movetest::Posted> posted = Drain();
        std::vector<unsigned int> ids = Ids(posted);
        if (!open) {
            EXPECT_EQ(ids, std::vector<unsigned int>{MsgId::kTransferEnded});
        } else {
            ASSERT_EQ(ids, (std::vector<unsigned int>{MsgId::kBecomeStrong, MsgId::kTransferEnded}));
            CDataParse in(posted[0].payload.data(), static_cast<unsigned int>(posted[0].payload.size()));
            EXPECT_EQ(in.ReadString(), "恶霸");
            EXPECT_EQ(in.ReadINT(), 1);
        }
    }
}

TEST_F(HeroMapTest, TheVipTransferAllowance) {
    struct Case {
        int vip, left;
        bool usedUp;
    } cases[] = {{103, -1, false}, {3, -1, false}, {2, -1, true}, {0, -1, true},
                 {1, 0, true},     {3, 0, true},   {2, 5, false}, {101, -2, true}};
    for (const Case& c : cases) {
        m_hero->SetVip(c.vip, c.left);
        EXPECT_EQ(m_hero->IsOverVipTrasferTimes(), c.usedUp) << c.vip << " " << c.left;
    }
}

TEST_F(HeroMapTest, ZoneTestsReadTheCurrentZoneType) {
    struct Case {
        int type;
        bool zone, classic;
    } cases[] = {{0, false, false}, {12, true, true}, {5, true, false}};
    for (const Case& c : cases) {
        Dax::SRoleLinks links;
        const int type = c.type;
        links.zoneType = [type]() { return type; };
        Dax::CRole::SetRoleLinks(links);
        EXPECT_EQ(m_hero->IsInZone(), c.zone) << c.type;
        EXPECT_EQ(m_hero->IsInClassicBattle(), c.classic) << c.type;
    }
    m_hero->SetMapID(42123);
    EXPECT_TRUE(m_hero->IsInRaceIsland());
    m_hero->SetMapID(42121);
    EXPECT_FALSE(m_hero->IsInRaceIsland());
}

TEST_F(HeroMapTest, ClearingTheMusicSwitchStartsTheMapMusicOnceTheHeroExists) {
    m_settings->InitAudioPath();
    Dax::CSystemSetting::SetHeroPresentSource([]() { return Dax::CRole::GetReadyInstance() != nullptr; });
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    struct Case {
        unsigned long long heroId;
        int sound;
    } cases[] = {{movetest::kHeroId, 1}, {0, 0}};
    for (const Case& c : cases) {
        m_hero->_SetEntityID(c.heroId);
        m_settings->setClientValue(Dax::CLIENT_MUSIC_OFF, true);
        m_settings->setClientValue(Dax::CLIENT_MUSIC_OFF, false);
        EXPECT_EQ(audio->getBackgroundMusic(), m_settings->GetAudioPath(c.sound)) << c.heroId;
        EXPECT_TRUE(audio->isBackgroundMusicLooping());
    }
    m_hero->_SetEntityID(movetest::kHeroId);
    Dax::CSystemSetting::SetHeroPresentSource(nullptr);
}

}  // namespace
