#pragma once
// The team feature in the running client: the world of HudFixture with the texts the team
// reads ("t<id>"), the team singletons the resource steps made, and helpers that hand a
// module-118 message straight to its reader and read what it posted on the next frame.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "WidgetChecks.h"
#include "Logic/Team/CurrentMapPlayer.h"
#include "Logic/Team/CurrentMapTeam.h"
#include "Logic/Team/RoleTeam.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/ResWriter.h"
#include "ui/TeamLayouts.h"
#include "loopback/TeamMessages.h"

namespace teamtest {

// The client messages the team's readers post.
const std::initializer_list<unsigned int> kTeamPosts = {
    MsgId::kTeamMapLists,    MsgId::kTeamMapTeamsChanged, MsgId::kTeamMapPlayersChanged, MsgId::kTeamPanelOpen,
    MsgId::kTeamNoticeShow,  MsgId::kTeamAnswerOpen,      MsgId::kTeamSwitchesSet};

inline std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

inline std::string T(int id) { return "t" + std::to_string(id); }

// A member entry with an id, a name and a level.
inline loopback::TeamMemberEntry Member(uint64_t id, const std::string& name, int32_t level)
{
    loopback::TeamMemberEntry m;
    m.id = id;
    m.name = name;
    m.level = level;
    m.mapId = hudtest::kMapId;
    m.sceneId = 1;
    return m;
}

inline loopback::MapPlayerEntry MapPlayer(uint64_t id, int16_t level, uint8_t teamState = 0,
                                          const std::string& guild = std::string(), uint8_t line = 1)
{
    loopback::MapPlayerEntry p;
    p.id = id;
    p.level = level;
    p.teamState = teamState;
    p.name = "p" + std::to_string(id);
    p.guild = guild;
    p.line = line;
    return p;
}

inline loopback::MapTeamEntry MapTeam(uint64_t id, uint8_t members)
{
    loopback::MapTeamEntry t;
    t.teamId = id;
    t.captainId = id * 10;
    t.captainName = "c" + std::to_string(id);
    t.members = members;
    return t;
}

class TeamTest : public teamkit::WidgetChecks {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        for (int id : {101520001, 101520002, 101520003, 101520004, 101520005, 101710027, 101710028, 101710031,
                       101710032, 101710044, 101710045, 101710046})
            Word(id, T(id));
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NE(Team(), nullptr);
        ASSERT_NE(MapTeams(), nullptr);
        ASSERT_NE(MapPlayers(), nullptr);
    }

    // The team's layouts, but for the files and widgets a test leaves out.
    void WriteAssets() override
    {
        for (const std::string& file : uiw::TeamLayoutFiles()) {
            if (m_absent.count(file))
                continue;
            ASSERT_TRUE(uiw::SaveTeamLayout(m_assets, file, m_omit[file])) << file;
        }
    }

    static Dax::CRoleTeam* Team() { return Dax::CRoleTeam::GetInstance(); }
    static Dax::CCurrentMapTeam* MapTeams() { return Dax::CCurrentMapTeam::GetInstance(); }
    static Dax::CCurrentMapPlayer* MapPlayers() { return Dax::CCurrentMapPlayer::GetInstance(); }

    // Hands the payload to the reader of the id, then runs one frame so that what it posted
    // is handled.
    void Read(unsigned int id, const std::string& payload)
    {
        const void* p = payload.empty() ? nullptr : payload.data();
        const unsigned int n = static_cast<unsigned int>(payload.size());
        if (id == MsgId::kMapTeams || id == MsgId::kTappedTeamMembers)
            EXPECT_TRUE(MapTeams()->MessageProc(id, p, n)) << id;
        else if (id == MsgId::kMapPlayers)
            EXPECT_TRUE(MapPlayers()->MessageProc(id, p, n)) << id;
        else
            EXPECT_TRUE(Team()->MessageProc(id, p, n)) << id;
        Frames(1);
    }

    std::vector<unsigned int> TakePosts() { return TakeHandledOf(kTeamPosts); }


    std::map<std::string, std::vector<std::string>> m_omit;
    std::set<std::string> m_absent;

    std::vector<unsigned long long> MemberIds() const
    {
        std::vector<unsigned long long> ids;
        for (const Dax::STeamMemberInfo& m : Team()->GetMemberInfoVec())
            ids.push_back(m.llPlayerId);
        return ids;
    }
    std::vector<int> MapPlayerLevels() const
    {
        std::vector<int> levels;
        for (const Dax::SMapPlayerInfo& p : MapPlayers()->GetMapPlayerInfoVec())
            levels.push_back(p.nLevel);
        return levels;
    }
    std::vector<unsigned long long> MapPlayerIds() const
    {
        std::vector<unsigned long long> ids;
        for (const Dax::SMapPlayerInfo& p : MapPlayers()->GetMapPlayerInfoVec())
            ids.push_back(p.llPlayerId);
        return ids;
    }
    std::vector<unsigned long long> MapTeamIds() const
    {
        std::vector<unsigned long long> ids;
        for (const Dax::SMapTeamInfo& t : MapTeams()->GetMapTeamInfoVec())
            ids.push_back(t.llTeamId);
        return ids;
    }
};

// The six values of a 461 or 437.
struct Question {
    unsigned long long first = 0;
    unsigned long long second = 0;
    std::string name;
    int level = 0;
    int answerId = 0;
    std::string caption;
};

inline Question ReadQuestion(const std::string& payload)
{
    Dax::CDataParse in(payload.data(), static_cast<unsigned int>(payload.size()));
    Question q;
    q.first = in.ReadINT_64();
    q.second = in.ReadINT_64();
    q.name = in.ReadString();
    q.level = in.ReadINT();
    q.answerId = in.ReadINT();
    q.caption = in.ReadString();
    EXPECT_FALSE(in.Failed());
    EXPECT_TRUE(in.End());
    return q;
}

}  // namespace teamtest
