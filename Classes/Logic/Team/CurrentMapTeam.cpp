/*
 * Keeps the teams on the current map and the members of the team last tapped, both as the server
 * reports them. Constructing the object requests the team list, and MessageProc passes each of the
 * two replies to its own parser. Both parsers build a local vector and swap it in only after the
 * whole payload was read, so a short message leaves the old data alone. Between lists, AddData and
 * DelData adjust the teams by id; the next full list replaces whatever they did.
 */
#include "Logic/Team/CurrentMapTeam.h"

#include <algorithm>

#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "CCurrentMapTeam.log";
// The fewest bytes a map-team entry takes (an empty name).
const unsigned int kTeamEntryBytes = 36;

// What a count from outside may hold given the bytes left and the fewest each entry takes.
size_t Bounded(short count, unsigned int left, unsigned int entryBytes)
{
    // Counts of zero or less give 0, so a negative one is never cast to a huge size. Otherwise the
    // smaller limit wins: a count of 500 with 40 bytes left and 4 per entry gives 10.
    return count <= 0 ? 0 : std::min<size_t>(static_cast<size_t>(count), left / entryBytes);
}

} // namespace

CCurrentMapTeam::CCurrentMapTeam() : CSingleton<CCurrentMapTeam>(SSingletonTakeOver())
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kTeamListQuery));
    request.PushString(std::string());
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

CCurrentMapTeam::~CCurrentMapTeam()
{
}

void CCurrentMapTeam::TakeOver(CCurrentMapTeam* older)
{
    Sarnik::CLog::Log(kLog, "CCurrentMapTeam单键已经被创建");
    delete older;
}

bool CCurrentMapTeam::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (!payload)
        length = 0;
    if (id == MsgId::kMapTeams) {
        _OnTeams(payload, length);
        return true;
    }
    if (id == MsgId::kTappedTeamMembers) {
        _OnTappedTeam(payload, length);
        return true;
    }
    // False tells the caller that the id belongs to neither parser; a dropped message of either
    // kind still returns true.
    return false;
}

void CCurrentMapTeam::_OnTeams(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const short count = in.ReadINT16();
    std::vector<SMapTeamInfo> teams;
    teams.reserve(Bounded(count, length - in.GetLength(), kTeamEntryBytes));
    SMapTeamInfo team;
    for (short i = 0; i < count && !in.Failed(); ++i) {
        team.llTeamId = in.ReadINT_64();
        team.llCaptainId = in.ReadINT_64();
        team.nExtra = in.ReadINT();
        team.strCaptainName = in.ReadString();
        team.cMemberNum = in.ReadUINT8();
        team.nCaptainLevel = in.ReadINT16();
        team.nHighestLevel = in.ReadINT16();
        team.nAverageLevel = in.ReadINT16();
        team.cExtra = in.ReadUINT8();
        if (!in.Failed())
            teams.push_back(team);
    }
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "118108 of %u bytes ends inside its %d teams: dropped", length,
                          static_cast<int>(count));
        return;
    }
    // A list with a count of zero gets here as well, empties the stored teams and is announced
    // like any other.
    m_vecTeam.swap(teams);
    ::SendMsg(MsgId::kTeamMapTeamsChanged, nullptr, 0);
}

// The message holds three separate arrays, names, levels and lines, each with its own count,
// joined by position. The names fix how many members there are: with three names and two levels,
// the third member keeps level 0.
void CCurrentMapTeam::_OnTappedTeam(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const short names = in.ReadINT16();
    std::vector<SAppointTeamMember> members;
    members.reserve(Bounded(names, length - in.GetLength(), 4));
    for (short i = 0; i < names && !in.Failed(); ++i) {
        SAppointTeamMember member;
        member.strName = in.ReadString();
        if (!in.Failed())
            members.push_back(member);
    }
    // More levels or lines than names are read and dropped.
    const short levels = in.ReadINT16();
    for (short i = 0; i < levels && !in.Failed(); ++i) {
        const short level = in.ReadINT16();
        // The value is read before this test, so a surplus one is still consumed and the next
        // array starts at the right byte.
        if (static_cast<size_t>(i) < members.size())
            members[static_cast<size_t>(i)].nLevel = level;
    }
    const short lines = in.ReadINT16();
    for (short i = 0; i < lines && !in.Failed(); ++i) {
        const unsigned char line = in.ReadUINT8();
        if (static_cast<size_t>(i) < members.size())
            members[static_cast<size_t>(i)].cLine = line;
    }
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "118110 of %u bytes is short: dropped", length);
        return;
    }
    // Stored before the test for empty, so a reply without names clears the members of the team
    // tapped earlier, but shows no tips.
    m_vecAppoint.swap(members);
    if (m_vecAppoint.empty())
        return;
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTeamMemberTips(m_vecAppoint);
}

unsigned long long CCurrentMapTeam::GetTeamIDByIndex(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_vecTeam.size())
        return 0;
    return m_vecTeam[static_cast<size_t>(index)].llTeamId;
}

// The index follows the present order of the list, which callers can change through the reference
// GetMapTeamInfoVec returns.
unsigned long long CCurrentMapTeam::GetTeamCaptainIDByIndex(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_vecTeam.size())
        return 0;
    return m_vecTeam[static_cast<size_t>(index)].llCaptainId;
}

// The new entry has only its id; captain, name, levels and member count stay at their defaults
// until a full list arrives. Id 0 is refused, since GetTeamIDByIndex returns it for no team.
void CCurrentMapTeam::AddData(unsigned long long teamId)
{
    if (teamId == 0 || HasData(teamId))
        return;
    SMapTeamInfo team;
    team.llTeamId = teamId;
    m_vecTeam.push_back(team);
}

void CCurrentMapTeam::DelData(unsigned long long teamId)
{
    if (teamId == 0)
        return;
    for (auto it = m_vecTeam.begin(); it != m_vecTeam.end(); ++it) {
        if (it->llTeamId == teamId) {
            // Only a count of exactly 2 removes the team. An entry made by AddData has count 0 and
            // therefore stays.
            if (it->cMemberNum == 2)
                m_vecTeam.erase(it);
            // Erasing invalidates the iterator, so the loop must end here; the search stops at the
            // first match in either case.
            return;
        }
    }
}

bool CCurrentMapTeam::HasData(unsigned long long teamId) const
{
    for (const SMapTeamInfo& team : m_vecTeam)
        if (team.llTeamId == teamId)
            return true;
    return false;
}

} // namespace Dax
