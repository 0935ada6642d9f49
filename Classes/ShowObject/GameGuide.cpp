#include "ShowObject/GameGuide.h"

namespace Dax {

CGameGuide::CGameGuide()
{
}

CGameGuide::~CGameGuide()
{
}

void CGameGuide::SetFunOpen(int id, bool open)
{
    if (open)
        m_open.insert(id);
    else
        m_open.erase(id);
}

void CGameGuide::Update(float dt)
{
    (void)dt;
}

void CGameGuide::load()
{
}

bool CGameGuide::ccTouchBegan(engine::Touch* touch, engine::Event* event)
{
    (void)touch;
    (void)event;
    return false;
}

void CGameGuide::ccTouchMoved(engine::Touch* touch, engine::Event* event)
{
    (void)touch;
    (void)event;
}

void CGameGuide::ccTouchEnded(engine::Touch* touch, engine::Event* event)
{
    (void)touch;
    (void)event;
}

void CGameGuide::ccTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    (void)touch;
    (void)event;
}

void CGameGuide::CloseStrangeUI()
{
}

void CGameGuide::CloseActiveUI()
{
}

void CGameGuide::DealFuncListState(const void* payload, unsigned int length)
{
    (void)payload;
    (void)length;
}

} // namespace Dax
