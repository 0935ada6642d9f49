#pragma once
// The player head of the HUD, top left: the hero's HP as a bar and "HP/max", the
// level, the VIP badge with its chat icon and a short-lived icon on entering (229)
// or leaving (230) battle. Its round button toggles the function-button row (235),
// and it routes every unlocked function to the row (297) or the activity hub (309).

#include <string>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class COpenFunEvent;
class CRoleAttrChanged;
class CVipChangeEvt;

namespace Dax {

class CButton;
class CProgressUI;
class CStaticImage;
class CStaticText;
class CWidget;

class CMasterHeadLogic : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/main_head.ui"

    CMasterHeadLogic();
    ~CMasterHeadLogic() override;

    // False when the layout or a widget is missing (then no listener is left).
    bool Init();
    // 229 and 230 return 1 when the battle state changes; every other id 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

    // "cur/max", or both in ten-thousands ("1.5W/2W") once cur passes 9999.
    static std::string CombineNumsToStr(long long cur, long long max);
    // cur / max as a percentage; 0 for a maximum of 0 or less.
    static float GaugePercent(long long cur, long long max);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    int GetBattleState() const { return m_nBattle; }

    CStaticText* GetHpText() const { return m_pHpText; }
    CStaticText* GetLevelText() const { return m_pLevelText; }
    CProgressUI* GetHpBar() const { return m_pHpBar; }
    CStaticImage* GetVipBadge() const { return m_pVipBadge; }
    CStaticImage* GetVipChatIcon() const { return m_pVipChat; }
    CStaticImage* GetInBattleIcon() const { return m_pInBattle; }
    CStaticImage* GetLeaveBattleIcon() const { return m_pLeaveBattle; }

    void EventCallBack(CRoleAttrChanged& event);
    void VipEventCallBack(CVipChangeEvt& event);
    void _OnClickBtn(CWidget* widget);
    void _AddOpenFunc(COpenFunEvent& event);

private:
    CMasterHeadLogic(const CMasterHeadLogic&) = delete;
    CMasterHeadLogic& operator=(const CMasterHeadLogic&) = delete;

    bool _InitMasterHeadUI();
    void _ShowHP();
    void _ShowLevel();
    void _SetVip(int type);
    void _ShowBattleIcon(CStaticImage* shown, CStaticImage* hidden);
    void _ResetBattleIcon(CStaticImage* icon);

    CWindowHolder m_window;
    CProgressUI* m_pHpBar = nullptr;
    CButton* m_pRowBtn = nullptr;
    CStaticImage* m_pScale[4] = {};
    CStaticImage* m_pInBattle = nullptr;
    CStaticImage* m_pLeaveBattle = nullptr;
    CStaticText* m_pHpText = nullptr;
    CStaticText* m_pLevelText = nullptr;
    CStaticImage* m_pFrames[4] = {};  // required by the layout, not used further
    CStaticImage* m_pNeiLi = nullptr;
    CStaticImage* m_pVipChat = nullptr;
    CStaticImage* m_pVipBadge = nullptr;
    int m_nBattle = 0;
    CListenerSet m_listeners;
};

}  // namespace Dax
