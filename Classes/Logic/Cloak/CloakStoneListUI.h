#pragma once
// The cloak stone list: every mergeable cloak stone of the bag; a tap posts 105 with the
// stone and then 103, the close button 103. The merge panel owns it.

#include "Logic/StarArray/LegendStoneListBase.h"

namespace Dax {

class CCloakStoneListUI : public CLegendStoneListBase
{
public:
    static CCloakStoneListUI* CreateUI();
    ~CCloakStoneListUI() override;

protected:
    const char* LogFile() const override;
    void StoneIds(std::list<int>& out) const override;

private:
    CCloakStoneListUI();
};

} // namespace Dax
