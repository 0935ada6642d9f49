#pragma once
// The star stone picker: every combinable star stone of the bag; a tap posts 84 with the
// stone and 82, the close button 82. The combine panel owns it.

#include "Logic/StarArray/LegendStoneListBase.h"

namespace Dax {

class CStarArrayStoneListUI : public CLegendStoneListBase
{
public:
    static CStarArrayStoneListUI* CreateUI();
    ~CStarArrayStoneListUI() override;

protected:
    const char* LogFile() const override;
    void StoneIds(std::list<int>& out) const override;

private:
    CStarArrayStoneListUI();
};

} // namespace Dax
