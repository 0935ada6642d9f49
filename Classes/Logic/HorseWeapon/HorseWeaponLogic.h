#ifndef VALTO_LOGIC_HORSEWEAPON_HORSEWEAPONLOGIC_H
#define VALTO_LOGIC_HORSEWEAPON_HORSEWEAPONLOGIC_H

// The mount weapon: its three tables, the hero's record as the server keeps it, the
// seconds left counted down on the client, the worn look of every player on the map,
// two to-do reminders, and the windows of the character panel's mount-weapon tab.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CWindowHolder.h"

class CProphetNotifyCheck;
class CPresageClick;
class CHorseWeaponStageUpEvt;
class CNewAnimation;

namespace engine {
class ColorLayer;
class Node;
}

namespace Dax {

class CButton;
class CIcon;
class CProgressUI;
class CStageUpLogicBase;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

struct SHorseWeaponSkillInfo {
    int skillId = 0;
    int level = 0;
    void Clear()
    {
        skillId = 0;
        level = 0;
    }
};

struct SHorseWeaponInfo {
    short stage = 0;       // highest rank reached; 0 = not activated
    short wornRank = 0;    // rank worn, or last worn
    unsigned char worn = 0;
    int secondsLeft = 0;
    int bless = 0;
    std::vector<SHorseWeaponSkillInfo> skills;  // entry i: skill slot i + 1
    void Clear();
};

struct SRoleHorseWeaponInfo {
    long long roleId = 0;
    SHorseWeaponInfo info;
    void Clear()
    {
        roleId = 0;
        info.Clear();
    }
};

// "res/d_horseweapon_attr.res": attributes by rank and hero level.
struct SHorseWeaponAttr {
    std::string key;  // "<rank>_<level>"
    int rank = 0;
    int level = 0;
    int values[9] = {};
};

// "res/d_horseweapon_skill.res": the six skill slots.
struct SHorseWeapSkill {
    enum { kGroup = 1, kFixed = 2 };
    int slot = 0;
    int kind = 0;
    std::string skillText;
    int unlockStage = 0;
    int activeStage = 0;
};

// "res/d_horseweapon.res": one row per rank, every column kept so the file lines up.
struct SHorseWeapon {
    int rank = 0;
    std::string name;
    std::string kept3;
    int kept4 = 0, kept5 = 0, kept6 = 0, kept7 = 0;
    int potential = 0;  // column 8
    int kept9 = 0;
    int money = 0;       // column 10: per stage-up attempt from this rank
    int materialId = 0;  // column 11
    int materialNum = 0; // column 12
    int kept13 = 0, kept14 = 0, kept15 = 0;
    std::string kept16;
    int kept17 = 0, kept18 = 0;
    int blessMax = 0;    // column 19
    std::string kept20, kept21, kept22;
    int kept23 = 0, kept24 = 0;
    int levelCap = 0;    // column 25
    int kept26 = 0;
};

class CHorseWeaponLogic : public CObjectBase, public CSingleton<CHorseWeaponLogic>
{
public:
    enum {
        kFunction = 209,          // game function of the mount weapon
        kRemindStageUp = 11,      // to-do sub types
        kRemindBless = 32,
        kCharacterTab = 6,        // the character panel's mount-weapon page
        kMaxSkills = 6,
        kFirstGroupSkill = 10010,
        kLastGroupSkill = 10016,
    };
    static const char* const kSheet;    // "ui/horseweapon.plist"
    static const char* const kTexture;  // "ui/horseweapon.pvr"

    CHorseWeaponLogic();
    ~CHorseWeaponLogic() override;

    void Update(float dt);
    // Client 10086-10097, server 155101-155104 and 155106.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    const SRoleHorseWeaponInfo& GetRoleHorseWeaponInfo() const { return m_roleInfo; }
    int GetTotalMaxWeaponStage() const { return m_maxStage; }
    const SHorseWeapon* GetHorseWeaponByRank(short rank) const;
    const SHorseWeaponAttr* GetHorseWeaponArr(const std::string& key) const;
    const SHorseWeapSkill* GetHorseWeaponSkill(int slot) const;
    const std::vector<std::unique_ptr<SHorseWeapSkill>>& GetSkillRows() const { return m_skillRows; }
    // Slot index 0-5: the hero's chosen skill, else the table's (a group slot without a
    // choice shows "25004"); empty without either.
    std::string GetSkillIdByIndex(int index) const;
    int GetSkillLVByIndex(int index) const;
    void SetRoleHorseWeaponBless(int bless) { m_roleInfo.info.bless = bless; }
    // "1天2时3分4秒" from the text table; the empty text without it.
    static std::string GetTimeString(int seconds);

    void ProphetNotifyCheck(CProphetNotifyCheck& event);
    void ProphetNotifyClick(CPresageClick& event);

    CStageUpLogicBase* GetStageUpLogic() const { return m_pStageUpLogic.get(); }
    short GetCurLayer() const { return m_int16CurLayer; }
    int GetGroupSlot() const { return m_groupSlot; }

    // 155101 read whole into `out`; false (out untouched) for a short or garbled record
    // or a skill count outside 0-6 or beyond the bytes.
    static bool ReadRoleInfo(const void* payload, unsigned int length, SRoleHorseWeaponInfo& out);

    // ---- the mount-weapon tab: the character panel adds these forms to its page ----
    static const char* const kUnActLayout;    // "ui/horseweapon_form.ui"
    static const char* const kWindowLayout;   // "ui/horseweapon.ui"
    static const char* const kWarningLayout;  // "ui/horseweapon_warning.ui"
    static const char* const kGroupLayout;    // "ui/horseweapon_skill.ui"
    CWidgetForm* InitUnActHorseWeaponForm();
    CWidgetForm* InitHorseWeaponChildForm();
    void SetFormData();
    void SetLastNextBtn();
    void ChangeLastNextBtn(CHorseWeaponStageUpEvt& event);
    // Forgets the tab's forms and widgets; the warning and the group-skill window stay.
    void Clear();
    void Destroy();
    bool OpenWarning();
    void CloseWarning();
    bool OpenGroupSkill();
    void CloseGroupSkill();
    static void GetShowIconIndex(int skillId, int& row);

    void WearOrTakeOff(CWidget* widget);
    void LastHorseWeapon(CWidget* widget);
    void NextHorseWeapon(CWidget* widget);
    void Warning(CWidget* widget);
    void HorseWeaponIcon(CWidget* widget);
    void SkillIconOnceClick(CWidget* widget);
    void UnAtcBtnClick(CWidget* widget);
    void OnCloseClick(CWidget* widget);
    void OnGroupSkillCloseClick(CWidget* widget);
    void SkillIconGCLickOnce(CWidget* widget);
    void SkillIconGCLickTwice(CWidget* widget);

    CWidgetForm* GetUnActForm() const { return m_pUnActForm.get(); }
    CWidgetForm* GetChildForm() const { return m_pChildForm.get(); }
    CWidgetForm* GetWarningForm() const { return m_warning.GetWindow(); }
    CWidgetForm* GetGroupForm() const { return m_group.GetWindow(); }
    engine::Node* GetTopEffect() const;
    engine::ColorLayer* GetSlotMask(int index) const;
    CIcon* GetSlotIcon(int index) const;
    CIcon* GetGroupIcon(int row) const;
    engine::ColorLayer* GetGroupMask(int row) const;

private:
    CHorseWeaponLogic(const CHorseWeaponLogic&) = delete;
    CHorseWeaponLogic& operator=(const CHorseWeaponLogic&) = delete;

    void _LoadAttrTable();
    void _LoadSkillTable();
    void _LoadWeaponTable();
    void _OnRoleInfo(const void* payload, unsigned int length);
    void _OnWornState(const void* payload, unsigned int length);
    static void _RaiseWorn(long long roleId, short rank, unsigned char worn);

    std::map<std::string, std::unique_ptr<SHorseWeaponAttr>> m_attrTable;
    std::vector<std::unique_ptr<SHorseWeapSkill>> m_skillRows;
    std::vector<std::unique_ptr<SHorseWeapon>> m_weaponRows;
    SRoleHorseWeaponInfo m_roleInfo;
    short m_int16CurLayer = 0;
    int m_groupSlot = -1;
    std::unique_ptr<CStageUpLogicBase> m_pStageUpLogic;
    int m_maxStage = 0;
    float m_fTick = 0.f;  // the countdown's part of a second
    CListenerSet m_listeners;

    // The window's widgets, all children of m_pChildForm.
    struct SWindow {
        CIcon* name = nullptr;
        CIcon* badge = nullptr;
        CProgressUI* levelBar = nullptr;
        CStaticText* levelText = nullptr;
        CStaticText* labels[8] = {};
        CStaticText* values[8] = {};
        CStaticText* potential = nullptr;
        CButton* wear = nullptr;
        CButton* next = nullptr;
        CButton* last = nullptr;
        CButton* warning = nullptr;
        CStaticText* txt3 = nullptr;
        CStaticText* txt4 = nullptr;
        CStaticText* expired[3] = {};
        CIcon* icons[6] = {};
        CStaticImage* locks[6] = {};
        CStaticText* levels[6] = {};
        CStaticText* inactive[6] = {};
        CStaticImage* plus[2] = {};
        CIcon* weapon = nullptr;
        engine::ColorLayer* masks[6] = {};
    };
    struct SGroupRow {
        CStaticText* name = nullptr;
        CIcon* icon = nullptr;
        CStaticText* level = nullptr;
        engine::ColorLayer* mask = nullptr;
    };
    bool _BindWindow(CWidgetForm* form);
    void _ShowWeaponPicture(short rank);
    void _ShowSlots(short rank, short stage);
    void _ForgetTopEffect();

    // Kept alive while referenced, so a panel that drops its page early leaves no dangling widget.
    engine::RefPtr<CWidgetForm> m_pUnActForm;
    engine::RefPtr<CWidgetForm> m_pChildForm;
    SWindow m_w;
    float m_weaponPos[2] = {0.f, 0.f};
    engine::RefPtr<CNewAnimation> m_pTopEffect;
    CListenerSet m_viewListener;  // "NextView" while the window stands
    // The holders clear what they bound when they close.
    CWindowHolder m_warning;
    CStaticText* m_pWarningDays = nullptr;
    CStaticText* m_pWarningText3 = nullptr;
    CStaticText* m_pWarningText4 = nullptr;
    CStaticText* m_pWarningTime = nullptr;
    CButton* m_pWarningClose = nullptr;
    CWindowHolder m_group;
    SGroupRow m_groupRows[8];
    CButton* m_pGroupClose = nullptr;
    CStaticText* m_groupTexts[3] = {};
};

} // namespace Dax

#endif
