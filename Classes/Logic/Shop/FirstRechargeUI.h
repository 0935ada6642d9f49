#pragma once
// The first-recharge gift panel "ui/activity_firstrecharge.ui": the gift's pet and mount
// playing, two bouncing arrows, one icon per reward of the list the hero may get (with
// its tip), a go-recharge button, a claim button (the server gives the gift) and a close
// button. 262 makes it, 263 takes it down.

#include <map>
#include <vector>

#include "SDK/core/CObjectBase.h"

class CNewAnimation;

namespace Dax {

class CButton;
class CItem;
class CItemIconBox;
class CStaticImage;
class CWidget;
class CWidgetForm;

class CFirstRechargeUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/activity_firstrecharge.ui"
    static const char* const kSheet;   // "ui/firstrecharge.plist"
    static const int kClaimText = 102810103;
    static const int kPetAction = 47;
    static const float kIconPitch;     // 74 design pixels

    CFirstRechargeUI();
    ~CFirstRechargeUI() override;

    // Builds the panel; x and y other than -1 replace the layout's position. True also when
    // it already stands.
    bool Init(float x, float y);
    // Takes the panel down; false when there was none.
    bool Destroy();
    // 103131 is read and dropped; other ids are ignored. Always 1.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    // The pet loops again once a tap's single play has ended.
    void Update(float dt);

    void _OnRechargeBtnClick(CWidget* widget = nullptr);
    void _OnRewardBtnClick(CWidget* widget = nullptr);
    void _OnCloseBtnClick(CWidget* widget = nullptr);
    void _OnPetAnimationClick(CWidget* widget = nullptr);
    void _OnIconClick(CWidget* widget);

    // The platforms whose go-recharge button pays 10 at once.
    static bool PaysAtOnce(int platformId);

    CWidgetForm* GetForm() const { return m_pForm; }
    CNewAnimation* GetPetShow() const { return m_pPetShow; }
    CNewAnimation* GetHorseShow() const { return m_pHorseShow; }
    CWidgetForm* GetPetArea() const { return m_pPetArea; }
    // The shown icons in order and the list index of the reward behind each.
    const std::map<int, CItemIconBox*>& GetIcons() const { return m_icons; }
    const std::vector<int>& GetShownRewards() const { return m_shown; }

private:
    CFirstRechargeUI(const CFirstRechargeUI&) = delete;
    CFirstRechargeUI& operator=(const CFirstRechargeUI&) = delete;

    bool _ShowPetAnimation();
    bool _ShowArrowShake();
    bool _SetIcons();
    void _ReceiveRewardResult(const void* payload, unsigned int length);

    CWidgetForm* m_pForm = nullptr;
    CStaticImage* m_pRightArrow = nullptr;
    CStaticImage* m_pDownArrow = nullptr;
    CWidgetForm* m_pPetArea = nullptr;
    CNewAnimation* m_pPetShow = nullptr;
    CNewAnimation* m_pHorseShow = nullptr;
    std::map<int, CItemIconBox*> m_icons;
    std::vector<int> m_shown;
    std::vector<CItem*> m_items;
};

} // namespace Dax
