#include "Logic/Tips/StarMapTipsUI.h"

namespace Dax {

CStarMapTipsUI::CStarMapTipsUI() {}
CStarMapTipsUI::~CStarMapTipsUI() { Close(); }

void CStarMapTipsUI::ShowStarMapTipsUI(SLongYuanStarMapTipsInfo) {}

void CStarMapTipsUI::Close() {}

bool CStarMapTipsUI::IsContainsPoint(const engine::Vec2&) const
{
    return false;
}

} // namespace Dax
