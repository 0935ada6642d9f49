#pragma once
// The hero's bow, kept in step with the server (151101-151105): the bow level, the star
// group being lit and its lit stars, the fight spirits that light them and the state of
// the fight-spirit search. Raises "ArrowUpdate" when the whole state arrives and feeds the
// to-do entry 8; a tap on it opens the bow panel.

#include <string>
#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

class Event;

namespace Dax {

struct StarInfo {
    int nStarMainLv = 0;  // the group being lit, 1 to 7
    int nStarSubLv = 0;   // its stars lit, 0 to 7
};

struct BowInfo {
    int nBowMainLv = 0;
    int nBowSubLv = 0;
};

struct FightSpiritInfo {
    int nType = 0;
    int nNum = 0;
};

struct ArrowInfo {
    int nArrowlv = 0;  // 0 to 7
    StarInfo stStarinfo;
    BowInfo stBowinfo;
    std::vector<FightSpiritInfo> vFightspiritList;
    void Destroy() { vFightspiritList.clear(); }
};

struct SFightSpiritSearchTye {
    int nSearchTimes = 0;
    int nSearchZoneId = 0;
    bool bSearchFlag = false;
};

class CRoleArrowLogic : public CObjectBase, public CSingleton<CRoleArrowLogic> {
public:
    CRoleArrowLogic();
    ~CRoleArrowLogic() override;

    void Init();
    void Destroy();

    // 151101-151105 (true); false for any other id.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    const ArrowInfo* GetArrowInfo() const { return &m_info; }
    // The first fight-spirit record, or null.
    const FightSpiritInfo* GetFightSpiritInfo() const;
    SFightSpiritSearchTye GetSearchInfo() const { return m_search; }

    void CheckNotify(Event& event);
    void NotifyClick(Event& event);

private:
    CRoleArrowLogic(const CRoleArrowLogic&) = delete;
    CRoleArrowLogic& operator=(const CRoleArrowLogic&) = delete;

    ArrowInfo m_info;
    SFightSpiritSearchTye m_search;
    // The star reminder's text for a group and its lit stars (empty outside groups 1 to 7
    // and 0 to 6 stars), made again only when its format or star name changes (with the
    // state): the check comes every round.
    const std::string& _StarText(int group, int lit);
    bool m_bStarTextMade = false;
    std::string m_strStarFormat;
    std::string m_strStarName;
    std::string m_strStarText;
    CListenerSet m_listeners;
};

}  // namespace Dax
