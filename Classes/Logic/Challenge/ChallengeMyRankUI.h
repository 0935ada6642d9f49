#pragma once
// The arena's my-rank panel (the top ten and the hero's row), a side panel the arena logic opens and closes. What stands here so
// far: the calls the arena logic makes, each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CChallengeMyRankUI : public CObjectBase
{
public:
    CChallengeMyRankUI();
    ~CChallengeMyRankUI() override;

    void Init();
    void DestroyUI();

private:
    CChallengeMyRankUI(const CChallengeMyRankUI&) = delete;
    CChallengeMyRankUI& operator=(const CChallengeMyRankUI&) = delete;
};

} // namespace Dax
