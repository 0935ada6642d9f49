#pragma once
// The country-buff vote. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "Logic/GameUI/CUILogicBase.h"

namespace Dax {

class CCountryVote : public CUILogicBase
{
public:
    CCountryVote();
    ~CCountryVote() override;

    void Update(float dt) override;
    int MessageProc(unsigned int id, const void* payload, unsigned int length) override;

private:
    CCountryVote(const CCountryVote&) = delete;
    CCountryVote& operator=(const CCountryVote&) = delete;
};

} // namespace Dax
