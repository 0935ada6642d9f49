#ifndef VALTO_LOGIC_TEAM_CURRENTMAPTEAM_H
#define VALTO_LOGIC_TEAM_CURRENTMAPTEAM_H

#include <cstddef>
#include <set>

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// The teams on the current map.
class CCurrentMapTeam : public CObjectBase, public CSingleton<CCurrentMapTeam>
{
public:
    CCurrentMapTeam();
    ~CCurrentMapTeam() override;

    // 118108, 118110; false until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    // The team feature adds the teams it hears of on the map; a team whose
    // player leaves it (or the hero's own, left) is removed.
    void AddData(unsigned long long teamId);
    void DelData(unsigned long long teamId);
    bool HasData(unsigned long long teamId) const { return m_setTeam.count(teamId) != 0; }
    std::size_t GetCount() const { return m_setTeam.size(); }

private:
    CCurrentMapTeam(const CCurrentMapTeam&) = delete;
    CCurrentMapTeam& operator=(const CCurrentMapTeam&) = delete;

    std::set<unsigned long long> m_setTeam;
};

} // namespace Dax

#endif
