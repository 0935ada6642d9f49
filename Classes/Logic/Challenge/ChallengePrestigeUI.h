#pragma once
// The arena's prestige panel, a side panel the arena logic opens and closes. What stands here so
// far: the calls the arena logic makes, each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CChallengePrestigeUI : public CObjectBase
{
public:
    CChallengePrestigeUI();
    ~CChallengePrestigeUI() override;

    void Init();
    void DestroyUI();

private:
    CChallengePrestigeUI(const CChallengePrestigeUI&) = delete;
    CChallengePrestigeUI& operator=(const CChallengePrestigeUI&) = delete;
};

} // namespace Dax
