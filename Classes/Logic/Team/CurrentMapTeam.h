#ifndef VALTO_LOGIC_TEAM_CURRENTMAPTEAM_H
#define VALTO_LOGIC_TEAM_CURRENTMAPTEAM_H

#include <cstddef>
#include <vector>

#include "Logic/Team/AppointTeamMember.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// The teams on the current map and the members of the one the player tapped.
class CCurrentMapTeam : public CObjectBase, public CSingleton<CCurrentMapTeam>
{
public:
    CCurrentMapTeam();
    ~CCurrentMapTeam() override;
    static void TakeOver(CCurrentMapTeam* older);

    // 118108 and 118110; false for any other id.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    std::vector<SMapTeamInfo>& GetMapTeamInfoVec() { return m_vecTeam; }
    const std::vector<SAppointTeamMember>& GetAppointMembers() const { return m_vecAppoint; }
    // 0 outside the list.
    unsigned long long GetTeamIDByIndex(int index) const;
    unsigned long long GetTeamCaptainIDByIndex(int index) const;

    // A team heard of on the map before the next list (listed once).
    void AddData(unsigned long long teamId);
    // A player left that team: a team of two has ended and goes; a larger one stays
    // with its old count until the next list.
    void DelData(unsigned long long teamId);
    bool HasData(unsigned long long teamId) const;
    std::size_t GetCount() const { return m_vecTeam.size(); }

private:
    CCurrentMapTeam(const CCurrentMapTeam&) = delete;
    CCurrentMapTeam& operator=(const CCurrentMapTeam&) = delete;

    void _OnTeams(const void* payload, unsigned int length);
    void _OnTappedTeam(const void* payload, unsigned int length);

    std::vector<SMapTeamInfo> m_vecTeam;
    std::vector<SAppointTeamMember> m_vecAppoint;
};

} // namespace Dax

#endif
