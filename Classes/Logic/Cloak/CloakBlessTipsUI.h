#pragma once
// The cloak's bless-value warning: opened instead of closing the legend-weapon window
// while the cloak's bless value is above 0. The bless value against the limit of the
// current cloak's step and the time it still lasts. The hub makes it on 99 and deletes it
// on 100.

#include "Logic/StarArray/LegendBlessTipsBase.h"

namespace Dax {

class CCloakBlessTipsUI : public CLegendBlessTipsBase
{
public:
    CCloakBlessTipsUI();
    ~CCloakBlessTipsUI() override;

protected:
    const char* LogFile() const override;
    const char* LoadFailure() const override;
    float BlessTime() const override;
    std::string SecondText() const override;
    bool ReadBless(SBless& out) const override;
};

} // namespace Dax
