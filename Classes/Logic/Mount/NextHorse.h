#pragma once
// The hero's mount as the next advancement will make it: the next stage's pictures, the
// mount level with its bar, the potential in digit pictures, the eight attributes, the
// skills against the next stage's highest skill level, and beside each figure a bubble
// with what the next stage adds. Its button asks the server for the advancement panel. It
// follows the hero's equipment and attribute changes; it reads no messages.

#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "Logic/CharacterPanel/HorseSkillShow.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CRoleAttrChanged;
class CRoleEquipChanged;

namespace engine {
class Node;
class Sprite;
}

namespace Dax {

class CButton;
class CEquipment;
class CIcon;
class CItemIconBox;
class CProgressUI;
class CScrollWidget;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;
struct SHorseAdd;

class CNextHorse : public CObjectBase
{
public:
    static const char* const kLayout;        // "ui/player_mounts_xiajieyulan.ui"
    static const char* const kBubbleLayout;  // "ui/player_mounts_sxzjl.ui"
    static const char* const kCellLayout;    // "ui/player_mounts_jinengtubiao.ui"
    enum EHorseAttr { kLife = 0, kInner, kStamina, kCrit, kDodge, kSpeed, kAttack, kDefence, kAttrs };
    enum { kDigits = 10, kCellsPerPage = 8, kExtraSkills = 3 };

    // Null, after deleting the half-built window, without a mount record or when the
    // window or a widget it needs is missing.
    static CNextHorse* Create();
    ~CNextHorse() override;

    // Shows the page the character panel's mount skill list stopped on.
    void SetSkillScrollPos(float x, float y);
    // The potential in digit pictures (at most ten), the bubble after the last digit.
    void _SetProten(int v);

    void _CloseBtnCallBack(CWidget* widget);
    void _HorseLayerUpCallBack(CWidget* widget);
    void _EquipChangeEvent(CRoleEquipChanged& event);
    void _PlayerLevelUp(CRoleAttrChanged& event);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CWidgetForm* GetLevelBubble() const { return m_pLevelBubble.get(); }
    CWidgetForm* GetPotentialBubble() const { return m_pPotenBubble.get(); }
    CWidgetForm* GetAttrBubble(int attr) const { return attr >= 0 && attr < kAttrs ? m_pAttrBubbles[attr].get() : nullptr; }
    engine::Sprite* GetDigitSprite(int i) const { return i >= 0 && i < kDigits ? m_pDigits[i] : nullptr; }
    const std::vector<SHorseSkillShow>& GetSkillSlots() const { return m_vecSlots; }
    CWidgetForm* GetSkillGrid() const { return m_pGrid.get(); }
    CProgressUI* GetLevelBar() const { return m_pLevelBar; }
    CStaticText* GetAttrText(int attr) const { return attr >= 0 && attr < kAttrs ? m_pAttrTexts[attr] : nullptr; }

private:
    CNextHorse();
    CNextHorse(const CNextHorse&) = delete;
    CNextHorse& operator=(const CNextHorse&) = delete;

    bool _Init();
    bool _InitHorseShow();
    bool _InitGrade();
    bool _InitPoten();
    bool _InitAttr();
    bool _InitHorseEquip();
    bool _InitHorseSkill();
    bool _CreateHSkillForm();
    void _UpdateHorseData();
    void _SetHorseShow(int s);
    void _SetGrade(int level, int cap);
    void _SetGradeIncr(short v);
    void _SetProtenIncr(int v);
    void _UpdateHorseAttr(CEquipment* const* equips, const SHorseAdd* addition);
    void _UpdateHorseAttrIncr(const SHorseAdd* current, const SHorseAdd* next);
    void _SetAttr(int attr, int value);
    void _SetAttrIncr(int attr, int value);
    void _ResetIncrDate();
    void _UpdateHorseSkillShow();
    void _UpdateHorseSkillLev(size_t slot, int stage, int level);
    void _UpdateHorseSkillIcon(size_t slot, int stage, int unlock);
    engine::Sprite* _CreateSkillIcon(size_t slot);
    bool CreateYouMingSkillIcon(size_t slot);
    void _ShowHorseEquip(char kind);
    engine::RefPtr<CWidgetForm> _NewBubble();
    static void _ShowBubble(CWidgetForm* bubble, int value);

    CWindowHolder m_window;
    CIcon* m_pHorseIcon = nullptr;
    CIcon* m_pNameIcon = nullptr;
    CIcon* m_pStageIcon = nullptr;
    CProgressUI* m_pLevelBar = nullptr;
    CStaticText* m_pLevelText = nullptr;
    engine::RefPtr<CWidgetForm> m_pLevelBubble;
    CStaticImage* m_pDigitPlaces[kDigits] = {};
    engine::Sprite* m_pDigits[kDigits] = {};
    engine::RefPtr<CWidgetForm> m_pPotenBubble;
    CStaticText* m_pAttrTexts[kAttrs] = {};
    engine::RefPtr<CWidgetForm> m_pAttrBubbles[kAttrs];
    engine::RefPtr<CWidgetForm> m_pGrid;
    engine::Node* m_pCellBatch = nullptr;
    engine::Node* m_pSkillBatch = nullptr;
    std::vector<SHorseSkillShow> m_vecSlots;
    CItemIconBox* m_pEquipBoxes[4] = {};
    engine::Node* m_pDigitBatch = nullptr;
    CListenerSet m_heroListeners;
};

} // namespace Dax
