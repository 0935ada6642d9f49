#pragma once
// The arena logic: the ranking reply, the arena panels and their queued openings. What stands here so far: the
// hero's prestige (104115) and the calls the UI hub makes, each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CChallengeLogic : public CObjectBase, public CSingleton<CChallengeLogic>
{
public:
    CChallengeLogic();
    ~CChallengeLogic() override;

    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

    // The hero's prestige as the last 104115 gave it.
    int Getww() const { return m_nPrestige; }

private:
    CChallengeLogic(const CChallengeLogic&) = delete;
    CChallengeLogic& operator=(const CChallengeLogic&) = delete;

    int m_nPrestige = 0;
};

} // namespace Dax
