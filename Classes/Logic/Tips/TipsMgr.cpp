/*
 * Routes requests to show a tip to the panel that draws it, and closes the panels together. A
 * touch-down is stored in UI units, and the show calls that take no point of their own but need
 * one pass that stored point on, so the touch has to be handled before they run. The touch is then
 * hit-tested: inside an open tip nothing closes, elsewhere everything does. The close message and
 * the destructor end in the same CloseAllTips. Requests that arrive as raw bytes are decoded
 * first, and a panel is called only when decoding succeeded.
 */
#include "Logic/Tips/TipsMgr.h"

#include <algorithm>
#include <climits>

#include "Engine/TouchDispatcher.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CWidget.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kSource = __FILE__;

// The scale is used as a divisor, so it must be positive: missing settings, zero or a negative
// value all give 1. With a scale of 2, a touch at (300, 200) becomes (150, 100).
float UIScale() {
    CSystemSetting* settings = CSystemSetting::GetInstance();
    const float scale = settings ? settings->GetScale() : 1.f;
    return scale > 0.f ? scale : 1.f;
}

// One string as the callers write it (a 32-bit big-endian length, then its bytes);
// false when the buffer ends before it does.
bool ReadOneString(const void* data, unsigned int length, std::string& text) {
    // A null buffer is refused whatever length is claimed. The seven bytes 00 00 00 03 41 42 43
    // give "ABC"; with a length of 6 the text is cut short and the answer is false.
    if (!data)
        return false;
    CDataParse in(data, length, true);
    text = in.ReadString();
    // The text may already have been written to when this is false, so callers use it only after a
    // true answer.
    return !in.Failed();
}

}  // namespace

// Until the first touch-down the stored point is the origin, and tips anchored to it are given (0,
// 0).
CTipsMgr::CTipsMgr() : m_touchPoint(0.f, 0.f) {}

CTipsMgr::~CTipsMgr() {
    // The panels are members and still alive here; they are destroyed only after this body ends.
    CloseAllTips();
    if (!IsRegistered())
        AssertError(kSource, "~CTipsMgr", __LINE__);
    ClearInstance();
}

// The report does not stop the call: null is still returned, so callers have to check the result.
CTipsMgr* CTipsMgr::GetInstance() {
    CTipsMgr* instance = CSingleton<CTipsMgr>::GetInstance();
    if (!instance)
        AssertError(kSource, "GetInstance", __LINE__);
    return instance;
}

// Only these two panels receive the frame time from here; another tip that needs a timer has to be
// added.
void CTipsMgr::OnUpdate(float dt) {
    m_buffTips.OnUpdate(dt);
    m_skillLevelUpTips.OnUpdate(dt);
}

bool CTipsMgr::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // Sent before the null check, so listeners hear of the touch-down even when no touch object
    // came with it.
    SendMsg(MsgId::kTouchDownNotice, nullptr, 0);
    if (!touch)
        return false;
    const engine::Vec2 location = touch->getLocation();
    const float scale = UIScale();
    // Stored before the hit test, so a touch inside an open tip moves the point too. A tip opened
    // by that same touch then takes the new position.
    m_touchPoint = engine::Vec2(location.x / scale, location.y / scale);
    // The hit tests take the touch as the engine gives it; they change nothing.
    // The boss information, amulet skill and jade-seal tips are never asked.
    const bool inside = m_equipTips.IsContainsPoint(location) ||
                        m_compareTips.IsContainsPoint(location) ||
                        m_itemTips.IsContainsPoint(location) ||
                        m_stringTips.IsContainsPoint(location) ||
                        m_skillLevelUpTips.IsContainsPoint(location) ||
                        m_buffTips.IsContainsPoint(location) ||
                        m_shenQiTips.IsContainsPoint(location) ||
                        m_mapTips.MapTipsIsContainsPoint(location) ||
                        m_monsterTips.MonsterTipsIsContainsPoint(location) ||
                        m_taskItemTips.IsContainsPoint(location) ||
                        m_horseSkillTips.IsContainsPoint(location) ||
                        m_petInfoTips.IsContainsPoint(location) ||
                        m_actSkillTips.IsContainsPoint(location) ||
                        m_passSkillTips.IsContainsPoint(location) ||
                        m_starMapTips.IsContainsPoint(location) ||
                        m_gemTitleTips.IsContainsPoint(location) ||
                        m_gemTips.IsContainsPoint(location) ||
                        m_teamMemberTips.IsContainsPoint(location) ||
                        m_juDaxMonsterTips.IsContainsPoint(location) ||
                        m_juDaxBossTips.IsContainsPoint(location) ||
                        m_petSkillTips.IsContainsPoint(location) ||
                        m_autoStrengConfirm.IsContainsPoint(location) ||
                        m_strengSuitTips.IsContainsPoint(location) ||
                        m_actSkillTipsNo.IsContainsPoint(location) ||
                        m_horseWeaGroupTips.IsContainsPoint(location) ||
                        m_horseWeaPassTips.IsContainsPoint(location) ||
                        m_ringTips.IsContainsPoint(location) ||
                        m_weddingBuffTips.IsContainsPoint(location) ||
                        m_weddingSkillTips.IsContainsPoint(location) ||
                        m_weddingHisActTips.IsContainsPoint(location) ||
                        m_helpSysTips.IsContainsPoint(location) ||
                        m_renownTips.IsContainsPoint(location) ||
                        m_flowerFriendList.IsContainsPoint(location) ||
                        m_duanGuTips.IsContainsPoint(location) ||
                        m_ningDanTips.IsContainsPoint(location) ||
                        m_ningQuanLuTips.IsContainsPoint(location) ||
                        m_guildFlagTips.IsContainsPoint(location) ||
                        m_hideWeaponTips.IsContainsPoint(location) ||
                        m_siLingFuTiTips1.IsContainsPoint(location) ||
                        m_siLingFuTiTips2.IsContainsPoint(location);
    // One hit keeps all the open tips, not just the one touched.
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

// Each panel is closed without asking whether it is open, so every close call here must accept a
// panel that is already closed. A new panel needs a line here, or it would outlive the close
// message and outside touches; it also needs a term in the hit test of ccTouchBegan, or touching
// it would close it.
void CTipsMgr::CloseAllTips() {
    m_equipTips.CloseTips();
    m_compareTips.CloseTips();
    m_itemTips.CloseTips();
    m_stringTips.CloseTips();
    m_skillLevelUpTips.CloseTips();
    m_buffTips.CloseTips();
    m_shenQiTips.CloseTips();
    m_bossInfoTips.CloseTips();
    m_mapTips.CloseUI();
    m_monsterTips.CloseMonsterTipsUI();
    m_taskItemTips.CloseTips();
    m_horseSkillTips.CloseTips();
    m_petInfoTips.CloseTips();
    m_actSkillTips.CloseTips();
    m_passSkillTips.CloseTips();
    m_starMapTips.Close();
    m_gemTitleTips.CloseTips();
    m_gemTips.CloseTips();
    m_teamMemberTips.CloseTips();
    m_yuXiTips.CloseTips();
    m_renownTips.Destroy();
    m_juDaxMonsterTips.CloseTips();
    m_juDaxBossTips.CloseTips();
    m_petSkillTips.CloseTips();
    m_autoStrengConfirm.CloseTips();
    m_strengSuitTips.CloseTips();
    m_guildFlagTips.CloseTips();
    m_actSkillTipsNo.CloseTips();
    m_horseWeaGroupTips.CloseTips();
    m_horseWeaPassTips.CloseTips();
    m_ringTips.CloseTips();
    m_weddingBuffTips.CloseTips();
    m_ningDanTips.CloseTips();
    m_ningQuanLuTips.CloseTips();
    m_weddingSkillTips.CloseTips();
    m_weddingHisActTips.CloseTips();
    m_amuletSkillTips.CloseTips();
    m_helpSysTips.CloseTips();
    m_duanGuTips.CloseTips();
    m_hideWeaponTips.CloseTips();
    m_flowerFriendList.CloseTips();
    m_siLingFuTiTips1.CloseTips();
    m_siLingFuTiTips2.CloseTips();
}

// The text is shown first and the form placed afterwards. The coordinates are the caller's:
// neither the UI scale nor the stored touch point is applied.
void CTipsMgr::ShowMapTips(const std::string& text, float x, float y) {
    m_mapTips.ShowUI(text);
    m_mapTips.SetFormPosition(TruncToInt(x), TruncToInt(y));
}

// Works on a CMapShowTips object of its own, so a monster tip does not replace the content of the
// map tip.
void CTipsMgr::ShowMonsterTips(int monsterId, const engine::Color3B& colour, float x, float y) {
    (void)y;
    m_monsterTips.ShowMonsterTipsUI(monsterId, colour);
    m_monsterTips.SetMonsterTipsUIPosition(TruncToInt(x), 0);
}

// The argument's type alone selects the panel among the ShowTips overloads, so a changed type at a
// call site can open a different tip.
bool CTipsMgr::ShowTips(int bossId) { return m_bossInfoTips.ShowTips(bossId); }
bool CTipsMgr::ShowTips(const std::string& text) {
    // Case and spaces count: "shenqi" would be shown as ordinary text.
    if (text == "ShenQi")
        return m_shenQiTips.ShowTips();
    return m_stringTips.ShowTips(text);
}
bool CTipsMgr::ShowTips(const SkillData& level) { return m_skillLevelUpTips.ShowTips(level); }
bool CTipsMgr::ShowTips(const SBuffInfo& buff) { return m_buffTips.ShowTips(buff); }
bool CTipsMgr::ShowTaskItemTips(CItem* item, const ItemInfo& info) {
    return m_taskItemTips.ShowTips(item, info);
}
// Expects the point in engine coordinates and converts it as ccTouchBegan does: (300, 200) at
// scale 2 is passed on as (150, 100). A point already in UI units would be divided twice.
bool CTipsMgr::ShowPetInfoTips(unsigned int petId, const engine::Vec2& point) {
    const float scale = UIScale();
    return m_petInfoTips.ShowTips(petId, engine::Vec2(point.x / scale, point.y / scale));
}
// Unlike ShowPetInfoTips, the point is handed on unscaled; the same holds for the amulet, hidden
// weapon and guild flag tips.
bool CTipsMgr::ShowPetSkillTips(int skillId, const engine::Vec2& point) {
    return m_petSkillTips.ShowTips(skillId, point);
}
// Anchored at the last touch-down rather than at a point from the caller, like the team member and
// wedding buff tips below.
bool CTipsMgr::ShowRingTips(CItem* item, int from) { return m_ringTips.ShowTips(item, m_touchPoint, from); }
bool CTipsMgr::ShowTeamMemberTips(const std::vector<SAppointTeamMember>& members) {
    return m_teamMemberTips.ShowTips(members, m_touchPoint);
}
bool CTipsMgr::ShowYuXiTips(const std::string& holder) { return m_yuXiTips.ShowTips(holder); }
bool CTipsMgr::ShowStrengSuitTips(unsigned char kind) { return m_strengSuitTips.ShowTips(kind); }
bool CTipsMgr::ShowAutoStrengConfirm(int variant) { return m_autoStrengConfirm.ShowTips(variant); }
bool CTipsMgr::ShowWeddingBuffTips(const SBuffData& buff) { return m_weddingBuffTips.ShowTips(buff, m_touchPoint); }
bool CTipsMgr::ShowWeddingSkillTips(const std::string& key) { return m_weddingSkillTips.ShowTips(key, m_touchPoint); }
// Both texts are required: ("a", "") answers false before the panel is called, so a tip that is
// already open stays as it was.
bool CTipsMgr::ShowSiLingFuTiTips1(const std::string& first, const std::string& second) {
    if (first.empty() || second.empty())
        return false;
    return m_siLingFuTiTips1.ShowTips(first, second);
}
bool CTipsMgr::ShowSiLingFuTiTips2(const std::string& first, const std::string& second) {
    if (first.empty() || second.empty())
        return false;
    return m_siLingFuTiTips2.ShowTips(first, second);
}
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
// A null button is ignored. The tag is passed on unchecked, so the buttons wired to this listener
// must carry a tag the help tip knows.
void CTipsMgr::ShowHelpTips(CWidget* button) {
    if (button)
        m_helpSysTips.ShowTips(button->getTag(), m_touchPoint);
}
bool CTipsMgr::ShowDuanGuTips() { return m_duanGuTips.ShowTips(); }

bool CTipsMgr::ShowFriendList() { return m_flowerFriendList.ShowTips(m_touchPoint); }
bool CTipsMgr::ShowRoleUIGuildFlagTips(const engine::Vec2& point) { return m_guildFlagTips.ShowTips(point); }
bool CTipsMgr::ShowRenownTips() { return m_renownTips.Init(); }
// The && keeps Init from running on a key that was cut short. An empty key that was read
// completely is not filtered here and reaches the panel. The other string-reading show methods
// follow the same pattern.
bool CTipsMgr::ShowActSkillTips(const void* data, unsigned int length) {
    std::string key;
    return ReadOneString(data, length, key) && m_actSkillTips.Init(key);
}
bool CTipsMgr::ShowPassSkillTips(const void* data, unsigned int length) {
    std::string key;
    return ReadOneString(data, length, key) && m_passSkillTips.Init(key);
}
bool CTipsMgr::ShowStarMapTips(const void* data, unsigned int length) {
    CDataParse in(data, length, true);
    SLongYuanStarMapTipsInfo info;
    info.cStarMap = in.ReadUINT8();
    info.cState = in.ReadUINT8();
    // Star maps count from 1, so 0 is refused as well as anything above kMaxStarMap. The bytes 05
    // 01 mean star map 5 in state 1; a single byte fails because the state is absent.
    if (!data || in.Failed() || info.cStarMap < 1 || info.cStarMap > CStarMapTipsUI::kMaxStarMap) {
        // The byte count is logged beside the star map so that a short buffer can be told from a
        // number out of range.
        CLoging::Inst().Log("CTipsMgr.log", "115104 dropped: %u bytes, star map %d", length,
                            static_cast<int>(info.cStarMap));
        return false;
    }
    m_starMapTips.ShowStarMapTipsUI(info);
    // The answer is the panel's state after the call, so a show that did not open it is reported
    // as false.
    return m_starMapTips.IsShown();
}
bool CTipsMgr::ShowWeddingHisActTips(const void* data, unsigned int length) {
    std::string key;
    return ReadOneString(data, length, key) && m_weddingHisActTips.ShowTips(key);
}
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
