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
        return true;
    for (ITipPanel* tip : m_tips)
        if (tip->TipContainsPoint(m_touchPoint))
            return true;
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
    m_equipTips.CloseTips();
    m_compareTips.CloseTips();
    m_itemTips.CloseTips();
    m_bossInfoTips.CloseTips();
    m_mapTips.CloseUI();
    m_monsterTips.CloseMonsterTipsUI();
    m_horseSkillTips.CloseTips();
    m_gemTitleTips.CloseTips();
    m_gemTips.CloseTips();
    m_renownTips.Destroy();
    m_juDaxMonsterTips.CloseTips();
    m_juDaxBossTips.CloseTips();
    m_actSkillTipsNo.CloseTips();
    m_horseWeaGroupTips.CloseTips();
    m_horseWeaPassTips.CloseTips();
    m_ningDanTips.CloseTips();
    m_pillTip.CloseTip();
    m_amuletSkillTips.CloseTips();
    m_helpSysTips.CloseTips();
    m_duanGuTips.CloseTips();
    m_hideWeaponTips.CloseTips();
    std::vector<ITipPanel*> tips = m_tips;
    for (ITipPanel* tip : tips)
        if (std::find(m_tips.begin(), m_tips.end(), tip) != m_tips.end())
            tip->CloseTip();
}

void CTipsMgr::AddTip(ITipPanel* tip) {
    if (tip && std::find(m_tips.begin(), m_tips.end(), tip) == m_tips.end())
        m_tips.push_back(tip);
}

void CTipsMgr::RemoveTip(ITipPanel* tip) { m_tips.erase(std::remove(m_tips.begin(), m_tips.end(), tip), m_tips.end()); }

void CTipsMgr::ShowMapTips(const std::string& text, float x, float y) {
    m_mapTips.ShowUI(text);
    m_mapTips.SetFormPosition(static_cast<int>(x), static_cast<int>(y));
}

void CTipsMgr::ShowMonsterTips(int monsterId, const engine::Color3B& colour, float x, float y) {
    (void)y;
    m_monsterTips.ShowMonsterTipsUI(monsterId, colour);
    m_monsterTips.SetMonsterTipsUIPosition(static_cast<int>(x), 0);
}

bool CTipsMgr::ShowTips(int bossId) { return m_bossInfoTips.ShowTips(bossId); }
bool CTipsMgr::ShowHorseSkillTips(int skillId) { return m_horseSkillTips.ShowTips(skillId); }
bool CTipsMgr::ShowAmuletSkillTips(int skillId, int slot, const engine::Vec2& point) {
    return m_amuletSkillTips.ShowTips(skillId, slot, point);
}
bool CTipsMgr::ShowHideWeaponTips(int skillId, int level, const engine::Vec2& point) {
    return m_hideWeaponTips.ShowTips(skillId, level, point);
}
bool CTipsMgr::ShowGemTitleTips(int id) { return m_gemTitleTips.ShowTips(id); }
bool CTipsMgr::ShowGemTips(int gemId) { return m_gemTips.ShowTips(gemId); }
bool CTipsMgr::ShowJuDaxMonsterTips(int id) { return m_juDaxMonsterTips.ShowTips(id); }
bool CTipsMgr::ShowJuDaxBossTips(int id) { return m_juDaxBossTips.ShowTips(id); }
void CTipsMgr::ShowHelpTips(CWidget* button) { (void)button; }
bool CTipsMgr::ShowDuanGuTips() { return m_duanGuTips.ShowTips(); }
bool CTipsMgr::ShowRenownTips() { return m_renownTips.Init(); }
bool CTipsMgr::ShowActSkillTipsNo(const void* data, unsigned int length) {
    (void)data;
    (void)length;
    return false;
}
bool CTipsMgr::ShowHorseWeaGroupTips(const void* data, unsigned int length) {
    (void)data;
    (void)length;
    return false;
}
bool CTipsMgr::ShowHorseWeaPassSkillTips(const void* data, unsigned int length) {
    (void)data;
    (void)length;
    return false;
}

}  // namespace Dax
