/*
 * Keeps the server's list of players on the current map and puts it in the order a window asks
 * for. Constructing the object requests the list; MessageProc parses the reply, replaces the list
 * and its highest level together, and posts a change message. The index getters read the list in
 * its present order, so an index taken before a reorder or a new list may name another player
 * afterwards. The highest level does not depend on the order and stays valid through a reorder.
 */
#include "Logic/Team/CurrentMapPlayer.h"

#include <algorithm>

#include "Eneity/Role/Role.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "CCurrentMapPlayer.log";
// The fewest bytes a map-player entry takes (both names empty).
const unsigned int kPlayerEntryBytes = 24;

} // namespace

CCurrentMapPlayer::CCurrentMapPlayer() : CSingleton<CCurrentMapPlayer>(SSingletonTakeOver())
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kTeamPlayersQuery));
    request.PushString(std::string());
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

CCurrentMapPlayer::~CCurrentMapPlayer()
{
}

// Deletes the instance passed in, so a pointer to it kept elsewhere is dangling from here on.
void CCurrentMapPlayer::TakeOver(CCurrentMapPlayer* older)
{
    Sarnik::CLog::Log(kLog, "CCurrentMapPlayer单键已经被创建");
    delete older;
}

bool CCurrentMapPlayer::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id != MsgId::kMapPlayers)
        return false;
    // A null payload is parsed as zero bytes, whatever length came with it.
    if (!payload)
        length = 0;
    CDataParse in(payload, length);
    const short count = in.ReadINT16();
    std::vector<SMapPlayerInfo> players;
    // The count comes from the message, so the bytes left cap the reservation: a count of 1000
    // with 240 bytes left reserves 240 / 24 = 10 entries.
    if (count > 0)
        players.reserve(std::min<size_t>(static_cast<size_t>(count), (length - in.GetLength()) / kPlayerEntryBytes));
    int highest = 0;
    SMapPlayerInfo player;
    for (short i = 0; i < count && !in.Failed(); ++i) {
        player.llPlayerId = in.ReadINT_64();
        player.nLevel = in.ReadINT16();
        player.nExtra = in.ReadINT();
        player.cTeamState = in.ReadUINT8();
        player.strName = in.ReadString();
        player.strGuildName = in.ReadString();
        player.cLine = in.ReadUINT8();
        if (in.Failed())
            break;
        players.push_back(player);
        highest = std::max(highest, static_cast<int>(player.nLevel));
    }
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "118109 of %u bytes ends inside its %d players: dropped", length,
                          static_cast<int>(count));
        // A dropped message still counts as handled, and the previous list and highest level stay
        // in place.
        return true;
    }
    m_vecPlayer.swap(players);
    m_nMaxLevel = highest;
    ::SendMsg(MsgId::kTeamMapPlayersChanged, nullptr, 0);
    return true;
}

unsigned long long CCurrentMapPlayer::GetPlayerIDByIndex(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_vecPlayer.size())
        return 0;
    return m_vecPlayer[static_cast<size_t>(index)].llPlayerId;
}

// Outside the list the result is 2 rather than 0, because 0 would say that a player without a team
// stands there.
int CCurrentMapPlayer::IsHaveTeam(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_vecPlayer.size())
        return 2;
    return m_vecPlayer[static_cast<size_t>(index)].cTeamState;
}

// Several players can share the highest level, and the answer is true for each of them.
bool CCurrentMapPlayer::IsMaxLevel(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_vecPlayer.size())
        return false;
    return m_vecPlayer[static_cast<size_t>(index)].nLevel >= m_nMaxLevel;
}

// Levels sort upwards; team states and guild names sort downwards, which puts players without a
// team or guild last. std::sort is not stable, so entries with equal keys may change places.
void CCurrentMapPlayer::ReorderPlayerInfoVec(int order)
{
    if (m_vecPlayer.size() < 2)
        return;
    switch (order) {
    case E_REORDER_LEVEL:
        std::sort(m_vecPlayer.begin(), m_vecPlayer.end(),
                  [](const SMapPlayerInfo& a, const SMapPlayerInfo& b) { return a.nLevel < b.nLevel; });
        break;
    case E_REORDER_TEAM:
        std::sort(m_vecPlayer.begin(), m_vecPlayer.end(),
                  [](const SMapPlayerInfo& a, const SMapPlayerInfo& b) { return a.cTeamState > b.cTeamState; });
        break;
    case E_REORDER_GUILD:
        std::sort(m_vecPlayer.begin(), m_vecPlayer.end(),
                  [](const SMapPlayerInfo& a, const SMapPlayerInfo& b) { return a.strGuildName > b.strGuildName; });
        break;
    case E_REORDER_LINE:
        ReorderPlayLine();
        break;
    default:
        break;
    }
}

void CCurrentMapPlayer::ReorderPlayLine()
{
    CRole* hero = CRole::GetInstance();
    if (!hero || m_vecPlayer.size() < 2)
        return;
    const int line = hero->GetLineNum();
    size_t front = 0;
    for (size_t i = 0; i < m_vecPlayer.size(); ++i) {
        if (static_cast<int>(m_vecPlayer[i].cLine) == line)
            continue;
        if (i != front)
            std::swap(m_vecPlayer[i], m_vecPlayer[front]);
        ++front;
    }
}

} // namespace Dax
