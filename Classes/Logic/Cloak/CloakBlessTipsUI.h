#pragma once
// The cloak bless tip. What stands here so far: the calls the UI hub makes, each noted
// in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CCloakBlessTipsUI : public CObjectBase
{
public:
    CCloakBlessTipsUI();
    ~CCloakBlessTipsUI() override;

    bool CreateUI();
    void Update(float dt);

private:
    CCloakBlessTipsUI(const CCloakBlessTipsUI&) = delete;
    CCloakBlessTipsUI& operator=(const CCloakBlessTipsUI&) = delete;
};

} // namespace Dax
