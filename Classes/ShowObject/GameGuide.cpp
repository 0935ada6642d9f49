/*
 * Forwards the guide's mask work to three hooks and keeps a set of open function ids. The hooks
 * are file-wide, shared by every instance, so they have to be installed before load() if its mask
 * is to be created. The touch, update and function-list handlers do nothing here.
 */
#include "ShowObject/GameGuide.h"

namespace Dax {

namespace {
CGameGuide::SMaskHooks s_maskHooks;
} // namespace

void CGameGuide::SetMaskHooks(const SMaskHooks& hooks)
{
    s_maskHooks = hooks;
}

CGameGuide::CGameGuide()
{
}

CGameGuide::~CGameGuide()
{
    if (s_maskHooks.destroy)
        s_maskHooks.destroy();
}

void CGameGuide::SetFunOpen(int id, bool open)
{
    // Opening an id twice or closing an absent one leaves m_open as it was.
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
    if (s_maskHooks.create)
        s_maskHooks.create();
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
    if (s_maskHooks.close)
        s_maskHooks.close();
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
