#include "Logic/GameUI/CGameUILogic.h"

namespace Dax {

CGameUILogic::CGameUILogic() : m_bInited(false) {}

CGameUILogic::~CGameUILogic() {}

void CGameUILogic::Init()
{
    m_bInited = true;
}

void CGameUILogic::update(float dt)
{
    (void)dt;
}

void CGameUILogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
}

} // namespace Dax
