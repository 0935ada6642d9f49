#pragma once
// Owner of the tip panels: every tip closes on client message 19 and on a touch-down
// outside every open tip.

#include <string>
#include <utility>
#include <vector>

#include "Engine/Types.h"
#include "Logic/Buff/BuffTips.h"
#include "Logic/CharacterPanel/RoleUIGuildFalgTips.h"
#include "Logic/MapLogic/MapShowTips.h"
#include "Logic/QiXiFlowers/QiXiFlowerFriendList.h"
#include "Logic/Skill/ActiveSkillTipsUI.h"
#include "Logic/Skill/PassiveSkillTipsUI.h"
#include "Logic/Skill/SkillLevelUpUI.h"
#include "Logic/Tips/AmuletSkillTips.h"
#include "Logic/Tips/AutoStrengthConfirm.h"
#include "Logic/Tips/BossInfoTips.h"
#include "Logic/Tips/DuanGuTips.h"
#include "Logic/Tips/EquipTips.h"
#include "Logic/Tips/GemTips.h"
#include "Logic/Tips/HelpSysTips.h"
#include "Logic/Tips/HideWeaponSkillTips.h"
#include "Logic/Tips/HorseSkillTips.h"
#include "Logic/Tips/ItemTips.h"
#include "Logic/Tips/NingDanTips.h"
#include "Logic/Tips/NingQuanLuTips.h"
#include "Logic/Tips/PetInforTips.h"
#include "Logic/Tips/PetSkillTips.h"
#include "Logic/Tips/RenownTips.h"
#include "Logic/Tips/RingTips.h"
#include "Logic/Tips/ShenQiTips.h"
#include "Logic/Tips/SiLingFuTiTips.h"
#include "Logic/Tips/SkillKeyTips.h"
#include "Logic/Tips/StarMapTipsUI.h"
#include "Logic/Tips/StrengSuitTips.h"
#include "Logic/Tips/StringTips.h"
#include "Logic/Tips/TaskItemTips.h"
#include "Logic/Tips/TeamMemberTips.h"
#include "Logic/Tips/WeddingTips.h"
#include "Logic/Tips/YuXiTips.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace engine {
class Touch;
class Event;
}  // namespace engine

namespace Dax {

class CItem;
class CWidget;

// The one owner of every tip panel: each kind of tip is open at most once (the
// equipment tip twice: the tip and the worn piece beside it). Features only call the
// typed show operations. The panels of later features join at their place in the
// member order.
class CTipsMgr : public CObjectBase, public CSingleton<CTipsMgr> {
public:
    // Builds every tip closed. A second manager reports (the "Assert error" box) and
    // becomes the registered one.
    CTipsMgr();
    // Closes every tip first; reports when another manager is registered, and leaves
    // none registered.
    ~CTipsMgr() override;
    // The registered manager; without one it reports and gives null.
    static CTipsMgr* GetInstance();

    // An item's tip (the equipment tip for equipment, with the worn piece of its kind
    // beside it unless from is 0, 3, 7, 8 or 11) at the last touch point; false for a
    // null item (TipsMgrItem.cpp).
    bool ShowTips(CItem* item, int from, int value);
    // The boss information tip.
    bool ShowTips(int bossId);
    // "ShenQi" (compared exactly) opens the artifact tip; any other text the plain text tip.
    bool ShowTips(const std::string& text);
    // The level-up tip of one skill level record.
    bool ShowTips(const SkillData& level);
    bool ShowTips(const SBuffInfo& buff);
    bool ShowTaskItemTips(CItem* item, const ItemInfo& info);
    // The point is divided by the UI scale first.
    bool ShowPetInfoTips(unsigned int petId, const engine::Vec2& point);
    bool ShowPetSkillTips(int skillId, const engine::Vec2& point);
    bool ShowRingTips(CItem* item, int from);
    bool ShowTeamMemberTips(const std::vector<SAppointTeamMember>& members);
    bool ShowYuXiTips(const std::string& holder);
    bool ShowStrengSuitTips(unsigned char kind);
    // Variant 1 asks before automatic strengthening, any other before automatic stage-up.
    bool ShowAutoStrengConfirm(int variant);
    bool ShowWeddingBuffTips(const SBuffData& buff);
    bool ShowWeddingSkillTips(const std::string& key);
    // Nothing when either text is empty.
    bool ShowSiLingFuTiTips1(const std::string& first, const std::string& second);
    bool ShowSiLingFuTiTips2(const std::string& first, const std::string& second);
    // The pill tips, at the last touch point (TipsMgrPill.cpp).
    void ShowNingDanTips(CItem* item, int from, int value);
    void ShowNingQuanLuTips(CItem* item, int from, int value);

    void ShowMapTips(const std::string& text, float x, float y);
    // y is not used: the monster tip always hangs at the top of its window's space.
    void ShowMonsterTips(int monsterId, const engine::Color3B& colour, float x, float y);
    bool ShowHorseSkillTips(int skillId);
    bool ShowAmuletSkillTips(int skillId, int slot, const engine::Vec2& point);
    bool ShowHideWeaponTips(int skillId, int level, const engine::Vec2& point);
    bool ShowGemTitleTips(int id);
    bool ShowGemTips(int gemId);
    bool ShowJuDaxMonsterTips(int id);
    bool ShowJuDaxBossTips(int id);
    // The listener of help buttons: the button's tag names the help text.
    void ShowHelpTips(CWidget* button);
    bool ShowDuanGuTips();
    // The flower panel's receiver picker, at the last touch-down.
    bool ShowFriendList();
    // The hero's guild banner, at a world point.
    bool ShowRoleUIGuildFlagTips(const engine::Vec2& point);
    // A toggle: closes the reputation tip when it is open.
    bool ShowRenownTips();
    // Each reads one string (a 32-bit big-endian length, then its bytes); a short
    // buffer opens nothing.
    bool ShowActSkillTips(const void* data, unsigned int length);
    bool ShowActSkillTipsNo(const void* data, unsigned int length);
    bool ShowPassSkillTips(const void* data, unsigned int length);
    // 115104: UINT8 star map, UINT8 state.
    bool ShowStarMapTips(const void* data, unsigned int length);
    bool ShowWeddingHisActTips(const void* data, unsigned int length);
    bool ShowHorseWeaGroupTips(const void* data, unsigned int length);
    bool ShowHorseWeaPassSkillTips(const void* data, unsigned int length);

    void OnUpdate(float dt);
    // Called by the world on every touch-down: posts 10007, keeps the point, and answers
    // true when it lies inside an open tip; otherwise closes every tip. The boss
    // information, amulet skill and jade-seal tips are never asked, so any touch-down
    // closes them.
    // The world ignores the answer.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event);
    // Client 19 closes every tip and answers true; other ids false.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    void CloseAllTips();
    // The last touch-down, in UI units (the touch location divided by the UI scale).
    const engine::Vec2& GetTouchPoint() const { return m_touchPoint; }

    CEquipTips& GetEquipTips() { return m_equipTips; }
    CEquipTips& GetCompareTips() { return m_compareTips; }
    CItemTips& GetItemTips() { return m_itemTips; }
    CStringTips& GetStringTips() { return m_stringTips; }
    CSkillLevelUpUI& GetSkillLevelUpTips() { return m_skillLevelUpTips; }
    CBuffTips& GetBuffTips() { return m_buffTips; }
    CShenQiTips& GetShenQiTips() { return m_shenQiTips; }
    CTaskItemTips& GetTaskItemTips() { return m_taskItemTips; }
    CPetInforTips& GetPetInfoTips() { return m_petInfoTips; }
    CActiveSkillTipsUI& GetActSkillTips() { return m_actSkillTips; }
    CPassiveSkillTipsUI& GetPassSkillTips() { return m_passSkillTips; }
    CStarMapTipsUI& GetStarMapTips() { return m_starMapTips; }
    CTeamMemberTips& GetTeamMemberTips() { return m_teamMemberTips; }
    CYuXiTips& GetYuXiTips() { return m_yuXiTips; }
    CPetSkillTips& GetPetSkillTips() { return m_petSkillTips; }
    CStrengSuitTips& GetStrengSuitTips() { return m_strengSuitTips; }
    CAutoStrengthConfirm& GetAutoStrengConfirm() { return m_autoStrengConfirm; }
    CRingTips& GetRingTips() { return m_ringTips; }
    CWeddingBuffTips& GetWeddingBuffTips() { return m_weddingBuffTips; }
    CWeddingSkillTips& GetWeddingSkillTips() { return m_weddingSkillTips; }
    CWeddingHisActSkill& GetWeddingHisActTips() { return m_weddingHisActTips; }
    CNingQuanLuTips& GetNingQuanLuTips() { return m_ningQuanLuTips; }
    CSiLingFuTiTips1& GetSiLingFuTiTips1() { return m_siLingFuTiTips1; }
    CSiLingFuTiTips2& GetSiLingFuTiTips2() { return m_siLingFuTiTips2; }
    CBossInfoTips& GetBossInfoTips() { return m_bossInfoTips; }
    CMapShowTips& GetMapTips() { return m_mapTips; }
    CMapShowTips& GetMonsterTips() { return m_monsterTips; }
    CHorseSkillTips& GetHorseSkillTips() { return m_horseSkillTips; }
    CGemTitleTips& GetGemTitleTips() { return m_gemTitleTips; }
    CGemTips& GetGemTips() { return m_gemTips; }
    CJuDaxMonsterTips& GetJuDaxMonsterTips() { return m_juDaxMonsterTips; }
    CJuDaxBossTips& GetJuDaxBossTips() { return m_juDaxBossTips; }
    CActiveSkillTipsNoUI& GetActSkillTipsNo() { return m_actSkillTipsNo; }
    CHorseWeaGroupSkillTipsUI& GetHorseWeaGroupTips() { return m_horseWeaGroupTips; }
    CHorseWeaPassSkillTips& GetHorseWeaPassSkillTips() { return m_horseWeaPassTips; }
    CAmuletSkillTips& GetAmuletSkillTips() { return m_amuletSkillTips; }
    CHelpSysTips& GetHelpSysTips() { return m_helpSysTips; }
    CRenownTips& GetRenownTips() { return m_renownTips; }
    CDuanGuTips& GetDuanGuTips() { return m_duanGuTips; }
    CQiXiFlowerFriendList& GetFlowerFriendList() { return m_flowerFriendList; }
    CNingDanTips& GetNingDanTips() { return m_ningDanTips; }
    CHideWeaponSkillTips& GetHideWeaponTips() { return m_hideWeaponTips; }
    CRoleUIGuildFalgTips& GetGuildFlagTips() { return m_guildFlagTips; }

private:
    CTipsMgr(const CTipsMgr&) = delete;
    CTipsMgr& operator=(const CTipsMgr&) = delete;

    // In the order of construction; the missing places belong to later features.
    CEquipTips m_equipTips;                          // 1
    CEquipTips m_compareTips;                        // 2
    CItemTips m_itemTips;                            // 3
    CStringTips m_stringTips;                        // 4
    CSkillLevelUpUI m_skillLevelUpTips;              // 5
    CBuffTips m_buffTips;                            // 6
    CShenQiTips m_shenQiTips;                        // 7
    CBossInfoTips m_bossInfoTips;                    // 8
    CMapShowTips m_mapTips;                          // 9
    CMapShowTips m_monsterTips;                      // 10
    CTaskItemTips m_taskItemTips;                    // 11
    CHorseSkillTips m_horseSkillTips;                // 12
    CPetInforTips m_petInfoTips;                     // 13
    CActiveSkillTipsUI m_actSkillTips;               // 14
    CPassiveSkillTipsUI m_passSkillTips;             // 15
    CStarMapTipsUI m_starMapTips;                    // 16
    CGemTitleTips m_gemTitleTips;                    // 17
    CGemTips m_gemTips;                              // 18
    CTeamMemberTips m_teamMemberTips;                // 19
    CYuXiTips m_yuXiTips;                            // 20
    CJuDaxMonsterTips m_juDaxMonsterTips;            // 21
    CJuDaxBossTips m_juDaxBossTips;                  // 22
    CPetSkillTips m_petSkillTips;                    // 23
    CAutoStrengthConfirm m_autoStrengConfirm;        // 24
    CStrengSuitTips m_strengSuitTips;                // 25
    CActiveSkillTipsNoUI m_actSkillTipsNo;           // 26
    CHorseWeaGroupSkillTipsUI m_horseWeaGroupTips;   // 27
    CHorseWeaPassSkillTips m_horseWeaPassTips;       // 28
    CRingTips m_ringTips;                            // 29
    CWeddingBuffTips m_weddingBuffTips;              // 30
    CWeddingSkillTips m_weddingSkillTips;            // 31
    CWeddingHisActSkill m_weddingHisActTips;         // 32
    CAmuletSkillTips m_amuletSkillTips;              // 33
    CHelpSysTips m_helpSysTips;                      // 34
    CRenownTips m_renownTips;                        // 35
    CQiXiFlowerFriendList m_flowerFriendList;        // 36
    CDuanGuTips m_duanGuTips;                        // 37
    CNingDanTips m_ningDanTips;                      // 38
    CNingQuanLuTips m_ningQuanLuTips;                // 39
    CRoleUIGuildFalgTips m_guildFlagTips;            // 40
    CHideWeaponSkillTips m_hideWeaponTips;           // 41
    CSiLingFuTiTips1 m_siLingFuTiTips1;              // 42
    CSiLingFuTiTips2 m_siLingFuTiTips2;              // 43
    engine::Vec2 m_touchPoint;                       // 44
};

}  // namespace Dax
