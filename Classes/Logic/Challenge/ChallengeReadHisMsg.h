#pragma once
// The arena's history panel, a side panel the arena logic opens and closes. What stands here so
// far: the calls the arena logic makes, each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CChallengeReadHisMsg : public CObjectBase
{
public:
    CChallengeReadHisMsg();
    ~CChallengeReadHisMsg() override;

    void Init();
    void DestroyUI();

private:
    CChallengeReadHisMsg(const CChallengeReadHisMsg&) = delete;
    CChallengeReadHisMsg& operator=(const CChallengeReadHisMsg&) = delete;
};

} // namespace Dax
