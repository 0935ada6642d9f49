#pragma once
// The classic-battle controller. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal, and the information request; the feature fills in
// the rest.

#include "Message/MsgIds.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CClassicBattleLogic : public CObjectBase, public CSingleton<CClassicBattleLogic>
{
public:
    CClassicBattleLogic();
    ~CClassicBattleLogic() override;

    static constexpr unsigned int kInfoRequest = MsgId::kClassicBattleInfoAsk;

    // Asks the server for the classic-battle information; `open`: its answer opens
    // the classic-battle window.
    void GetBattleInfo(bool open);
    bool GetOpenOnInfo() const { return m_bOpenOnInfo; }
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    enum { kDailyChallenges = 8 };
    // Attempts left today: 8 minus those used (the battle information sets the used ones).
    int GetCanChallengeCount() const { return kDailyChallenges - m_nUsedToday; }
    void SetUsedChallengeCount(int used) { m_nUsedToday = used; }

private:
    CClassicBattleLogic(const CClassicBattleLogic&) = delete;
    CClassicBattleLogic& operator=(const CClassicBattleLogic&) = delete;

    bool m_bOpenOnInfo = false;
    int m_nUsedToday = 0;
};

} // namespace Dax
