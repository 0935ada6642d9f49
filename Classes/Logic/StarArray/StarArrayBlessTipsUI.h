#pragma once
// The star array's bless-value warning: the bless value against the limit of the current
// record's step and the time it still lasts. The hub makes it on 85 and deletes it on 86.

#include "Logic/StarArray/LegendBlessTipsBase.h"

namespace Dax {

class CStarArrayBlessTipsUI : public CLegendBlessTipsBase
{
public:
    CStarArrayBlessTipsUI();
    ~CStarArrayBlessTipsUI() override;

protected:
    const char* LogFile() const override;
    const char* LoadFailure() const override;
    float BlessTime() const override;
    std::string SecondText() const override;
    bool ReadBless(SBless& out) const override;
};

} // namespace Dax
