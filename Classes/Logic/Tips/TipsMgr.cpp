#include "Logic/Tips/TipsMgr.h"

#include <algorithm>

#include "Engine/TouchDispatcher.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CWidget.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kSource = "Classes/Logic/Tips/TipsMgr.cpp";

float UIScale() {
    CSystemSetting* settings = CSystemSetting::GetInstance();
    const float scale = settings ? settings->GetScale() : 1.f;
    return scale > 0.f ? scale : 1.f;
}

// One string as the callers write it (a 32-bit big-endian length, then its bytes);
// false when the buffer ends before it does.
bool ReadOneString(const void* data, unsigned int length, std::string& text) {
    if (!data)
        return false;
    CDataParse in(data, length, true);
    text = in.ReadString();
    return !in.Failed();
}

}  // namespace

CTipsMgr::CTipsMgr() : m_touchPoint(0.f, 0.f) {}

CTipsMgr::~CTipsMgr() {
    CloseAllTips();
    if (!IsRegistered())
        AssertError(kSource, "~CTipsMgr", __LINE__);
    ClearInstance();
}

CTipsMgr* CTipsMgr::GetInstance() {
    CTipsMgr* instance = CSingleton<CTipsMgr>::GetInstance();
    if (!instance)
        AssertError(kSource, "GetInstance", __LINE__);
    return instance;
}

// The buff and skill level-up tips, which keep timers, join with their features.
void CTipsMgr::OnUpdate(float dt) { (void)dt; }

bool CTipsMgr::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    SendMsg(MsgId::kTouchDownNotice, nullptr, 0);
    if (!touch)
        return false;
    const engine::Vec2 location = touch->getLocation();
    const float scale = UIScale();
    m_touchPoint = engine::Vec2(location.x / scale, location.y / scale);
    // The hit tests take the touch as the engine gives it; they change nothing.
    const bool inside = m_equipTips.IsContainsPoint(location) || m_compareTips.IsContainsPoint(location) ||
                        m_itemTips.IsContainsPoint(location) || m_mapTips.MapTipsIsContainsPoint(location) ||
                        m_monsterTips.MonsterTipsIsContainsPoint(location) ||
                        m_horseSkillTips.IsContainsPoint(location) || m_gemTitleTips.IsContainsPoint(location) ||
                        m_gemTips.IsContainsPoint(location) || m_juDaxBossTips.IsContainsPoint(location) ||
                        m_juDaxMonsterTips.IsContainsPoint(location) || m_actSkillTipsNo.IsContainsPoint(location) ||
                        m_horseWeaGroupTips.IsContainsPoint(location) || m_horseWeaPassTips.IsContainsPoint(location) ||
                        m_ningDanTips.IsContainsPoint(location) || m_helpSysTips.IsContainsPoint(location) ||
                        m_duanGuTips.IsContainsPoint(location) || m_hideWeaponTips.IsContainsPoint(location) ||
                        m_renownTips.IsContainsPoint(location);
    if (inside)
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
void CTipsMgr::ShowHelpTips(CWidget* button) {
    if (button)
        m_helpSysTips.ShowTips(button->getTag(), m_touchPoint);
}
bool CTipsMgr::ShowDuanGuTips() { return m_duanGuTips.ShowTips(); }
bool CTipsMgr::ShowRenownTips() { return m_renownTips.Init(); }
bool CTipsMgr::ShowActSkillTipsNo(const void* data, unsigned int length) {
    std::string key;
    return ReadOneString(data, length, key) && m_actSkillTipsNo.Init(key);
}
bool CTipsMgr::ShowHorseWeaGroupTips(const void* data, unsigned int length) {
    std::string key;
    return ReadOneString(data, length, key) && m_horseWeaGroupTips.Init(key);
}
bool CTipsMgr::ShowHorseWeaPassSkillTips(const void* data, unsigned int length) {
    std::string key;
    return ReadOneString(data, length, key) && m_horseWeaPassTips.Init(key);
}

}  // namespace Dax
