#include "Logic/Tips/TipsMgr.h"

#include <algorithm>

#include "Engine/TouchDispatcher.h"
#include "Message/MsgIds.h"

namespace Dax {

CTipsMgr::CTipsMgr() {}

CTipsMgr::~CTipsMgr() { CloseAllTips(); }

void CTipsMgr::OnUpdate(float dt) { (void)dt; }

bool CTipsMgr::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    if (!touch)
        return false;
    m_touchPoint = touch->getLocation();
    if (m_mapTips.MapTipsIsContainsPoint(m_touchPoint) || m_monsterTips.MonsterTipsIsContainsPoint(m_touchPoint))
        return false;
    for (ITipPanel* tip : m_tips) {
        if (tip->TipContainsPoint(m_touchPoint))
            return false;
    }
    CloseAllTips();
    return false;
}

bool CTipsMgr::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    if (id != MsgId::kCloseAllTips)
        return false;
    CloseAllTips();
    return true;
}

void CTipsMgr::CloseAllTips() {
    m_mapTips.CloseUI();
    m_monsterTips.CloseMonsterTipsUI();
    // A panel may unregister itself while it closes.
    std::vector<ITipPanel*> tips = m_tips;
    for (ITipPanel* tip : tips) {
        if (std::find(m_tips.begin(), m_tips.end(), tip) != m_tips.end())
            tip->CloseTip();
    }
}

void CTipsMgr::ShowMapTips(const std::string& text, float x, float y) {
    m_mapTips.ShowUI(text);
    m_mapTips.SetFormPosition(static_cast<int>(x), static_cast<int>(y));
}

void CTipsMgr::ShowMonsterTips(int monsterId, const engine::Color3B& colour, float x, float y) {
    (void)y;
    m_monsterTips.ShowMonsterTipsUI(monsterId, colour);
    m_monsterTips.SetMonsterTipsUIPosition(static_cast<int>(x), 0);
}

void CTipsMgr::AddTip(ITipPanel* tip) {
    if (tip && std::find(m_tips.begin(), m_tips.end(), tip) == m_tips.end())
        m_tips.push_back(tip);
}

void CTipsMgr::RemoveTip(ITipPanel* tip) { m_tips.erase(std::remove(m_tips.begin(), m_tips.end(), tip), m_tips.end()); }

}  // namespace Dax
