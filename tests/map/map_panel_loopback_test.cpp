// The map panel in the whole client against the loopback game server: the opening
// request and the paid region travel reach the server as bytes, and the team
// position message comes from it (short ones change nothing).
#include <sys/stat.h>

#include "Engine/RefPtr.h"
#include "Engine/Sprite.h"
#include "SDK/gui/CTouchImage.h"
#include "Logic/MapLogic/Maplogic.h"
#include "Logic/Team/RoleTeam.h"
#include "TransferRoadFixture.h"
#include "Utility/SendMsg.h"
#include "Utility/SkillBuffInfo.h"
#include "fixtures/MapPanelTables.h"
#include "fixtures/NpcRecords.h"
#include "fixtures/TableLayouts.h"
#include "ui/MapPanelLayouts.h"

namespace transfertest {
namespace {

const unsigned long long kMember = 8001;

// Builds the whole frame from a payload of 8 + 2 + 2 + 1 = 13 bytes. A cut other than 0 shortens
// the payload before it is framed, so the client receives a well-formed frame with too little
// inside.
std::string TeamPosition(unsigned long long member, uint16_t x, uint16_t y, size_t cut = 0) {
    fixtures::ByteWriter w;
    w.U64(member).U16(x).U16(y).U8(0);
    std::string bytes(w.bytes().begin(), w.bytes().end());
    if (cut) bytes.resize(cut);
    return loopback::EncodeServerFrame(118112, bytes);
}

class MapPanelLoopback : public TransferRoad {
protected:
    void SetUp() override {
        TransferRoad::SetUp();
        fixtures::TableWriter mini(fixtures::MiniMapShowTableColumns());
        mini.AddRow(fixtures::MiniMapShowRow({20003, "", 10, 20, "x:1,y:2", "0"}));
        ASSERT_TRUE(mini.WriteFile(Asset("res/d_minimapshow.res")));
        struct stat st;
        // The base set-up may have written this table already. It is created, with columns and no
        // rows, only when the file is absent, so existing rows are kept; the monster table below
        // is treated the same way.
        if (stat(Asset("res/d_npc.res").c_str(), &st) != 0) {
            fixtures::TableWriter npc(fixtures::NpcTableColumns());
            ASSERT_TRUE(npc.WriteFile(Asset("res/d_npc.res")));
        }
        if (stat(Asset("res/d_monster.res").c_str(), &st) != 0) {
            fixtures::TableWriter monster(fixtures::MonsterTableColumns());
            ASSERT_TRUE(monster.WriteFile(Asset("res/d_monster.res")));
        }
        ASSERT_TRUE(fixtures::WriteText(Asset("Config/database/minimap.xml"),
                                        fixtures::MiniMapXml({{kFirstMap, 400, 400}})));
        ASSERT_TRUE(uiw::SaveMapPanelAssets(m_assets));
        ASSERT_TRUE(uiw::SaveBreviaryPicture(m_assets, kFirstMap, 400, 400));
    }
    void TearDown() override {
        // The panel goes first, while the client that the base class tears down is still there.
        m_panel.reset();
        TransferRoad::TearDown();
    }
    // The panel as the HUD makes it, opened by the HUD's map button.
    void OpenPanel() {
        // A failed ASSERT leaves only the function it stands in. The wrapper here, and the one
        // around OpenPanel in the tests, passes the failure on before later lines use a missing
        // panel.
        ASSERT_NO_FATAL_FAILURE(EnterWorld(kFirstMap, 10, 5));
        m_panel.reset(new Dax::CMaplogic());
        ASSERT_TRUE(m_panel->Initialize());
        // The hero's VIP report shares the id: count from here.
        m_requestsBefore = m_game.framesWithId(103214).size();
        SendMsg(132, nullptr, 0);
        // SendMsg alone doesn't open the form at once; frames have to run until the message has
        // been handled.
        ASSERT_TRUE(FramesUntil([this] { return m_panel->GetForm() != nullptr; }));
    }
    std::unique_ptr<Dax::CMaplogic> m_panel;
    size_t m_requestsBefore = 0;
};

TEST_F(MapPanelLoopback, OpeningSendsTheRequestAloneAndTeamPositionsMoveTheDots) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    // Every opening sends the id alone, once.
    const size_t first = AtServer(103214, m_requestsBefore + 1).size();
    SendMsg(133, nullptr, 0);
    ASSERT_TRUE(FramesUntil([this] { return m_panel->GetForm() == nullptr; }));
    SendMsg(132, nullptr, 0);
    ASSERT_TRUE(FramesUntil([this] { return m_panel->GetForm() != nullptr; }));
    const std::vector<loopback::ReceivedFrame> requests = AtServer(103214, first + 1);
    // Waiting for the second request proves that it came; the extra frames give a surplus one time
    // to arrive before the count is compared.
    Frames(30);
    EXPECT_EQ(m_game.framesWithId(103214).size(), first + 1);
    ASSERT_FALSE(requests.empty());
    EXPECT_TRUE(requests.back().payload.empty());

    Dax::CRoleTeam* team = Dax::CRoleTeam::GetInstance();
    ASSERT_NE(team, nullptr);
    Dax::STeamMemberInfo member;
    member.llPlayerId = kMember;
    member.nMapId = kFirstMap;
    // The member is put into the team by hand, so the position message finds an entry to update.
    // The hero gets a troop id for the same scene.
    team->GetMemberInfoVec().push_back(member);
    ASSERT_NE(Hero(), nullptr);
    Hero()->_SetTroopID(5);

    m_game.send(TeamPosition(kMember, 250, 500));
    ASSERT_TRUE(FramesUntil([this] { return m_panel->GetTeamPlayer(kMember) != nullptr; }));
    // Held: the dot is looked at again after more frames.
    const engine::RefPtr<engine::Sprite> dot = m_panel->GetTeamPlayer(kMember);
    ASSERT_NE(m_panel->GetVisibleImage(), nullptr);
    const float h = m_panel->GetVisibleImage()->getContentSize().height;
    // Ten position units make one picture point: 250 gives 25, and 500 gives 50 down from the top
    // edge, hence h - 50.
    EXPECT_EQ(dot->getPositionX(), 25.f);
    EXPECT_EQ(dot->getPositionY(), h - 50.f);
    ASSERT_NE(team->FindMember(kMember), nullptr);
    EXPECT_EQ(team->FindMember(kMember)->nPosX, 250);
    EXPECT_EQ(team->FindMember(kMember)->nPosY, 500);

    // Cut short, the message changes neither the team nor the dot; a whole one after it still works.
    for (size_t cut : {12u, 8u, 3u}) m_game.send(TeamPosition(kMember, 500, 75, cut));
    // Frames arrive in order, so once this second member's dot exists the three short ones have
    // been dealt with. Checking without it could pass merely because they hadn't arrived yet.
    m_game.send(TeamPosition(kMember + 1, 50, 50));
    ASSERT_TRUE(FramesUntil([this] { return m_panel->GetTeamPlayer(kMember + 1) != nullptr; }));
    ASSERT_NE(team->FindMember(kMember), nullptr);
    EXPECT_EQ(team->FindMember(kMember)->nPosX, 250);
    EXPECT_EQ(team->FindMember(kMember)->nPosY, 500);
    EXPECT_EQ(dot->getPositionX(), 25.f);
    EXPECT_EQ(dot->getPositionY(), h - 50.f);
}

TEST_F(MapPanelLoopback, PaidRegionTravelSendsTheRegionId) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_NE(Hero(), nullptr);
    Dax::SBuffInfo vip;
    vip.nBuffId = 1403;
    Hero()->AddBuff(vip);
    ASSERT_TRUE(Hero()->IsVip());
    fixtures::ByteWriter transfers;
    transfers.I32(3).I32(0);
    m_game.send(loopback::EncodeServerFrame(103132, std::string(transfers.bytes().begin(), transfers.bytes().end())));
    // The travel is tried only after the client has taken in the server's transfer counts, so that
    // the hero is a VIP with transfers left.
    ASSERT_TRUE(FramesUntil([] { return Hero() && !Hero()->IsOverVipTrasferTimes(); }));
    m_panel->OpenMessUI(20003);
    ASSERT_EQ(m_panel->GetHintMapId(), 20003);
    m_panel->onClickGoByMoney(nullptr);
    const std::vector<loopback::ReceivedFrame> sent = AtServer(101210, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The region id travels as four bytes, highest first: 0x4e23 is 20003. The explicit length is
    // needed because the text begins with a zero byte, at which the string would otherwise end.
    EXPECT_EQ(sent[0].payload, std::string("\x00\x00\x4e\x23", 4));
}

}  // namespace
}  // namespace transfertest
