#ifndef VALTO_LOGIC_TEAM_CURRENTMAPPLAYER_H
#define VALTO_LOGIC_TEAM_CURRENTMAPPLAYER_H

#include <vector>

#include "Logic/Team/AppointTeamMember.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// The orders of the map-player list; any other value leaves it as it is.
enum E_REORDER_TYPE {
    E_REORDER_LEVEL = 0,
    E_REORDER_TEAM = 1,
    E_REORDER_GUILD = 3,
    E_REORDER_LINE = 4,
};

// The players on the current map and the highest level among them.
class CCurrentMapPlayer : public CObjectBase, public CSingleton<CCurrentMapPlayer>
{
public:
    CCurrentMapPlayer();
    ~CCurrentMapPlayer() override;
    static void TakeOver(CCurrentMapPlayer* older);

    // 118109; false for any other id.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    std::vector<SMapPlayerInfo>& GetMapPlayerInfoVec() { return m_vecPlayer; }
    int GetMaxLevel() const { return m_nMaxLevel; }
    // 0 outside the list.
    unsigned long long GetPlayerIDByIndex(int index) const;
    // The entry's team state; 2 outside the list.
    int IsHaveTeam(int index) const;
    // Whether the entry has the map's highest level; false outside the list.
    bool IsMaxLevel(int index) const;

    void ReorderPlayerInfoVec(int order);
    // Players on other lines before the hero's, in their old order.
    void ReorderPlayLine();

private:
    CCurrentMapPlayer(const CCurrentMapPlayer&) = delete;
    CCurrentMapPlayer& operator=(const CCurrentMapPlayer&) = delete;

    std::vector<SMapPlayerInfo> m_vecPlayer;
    int m_nMaxLevel = 0;
};

} // namespace Dax

#endif
