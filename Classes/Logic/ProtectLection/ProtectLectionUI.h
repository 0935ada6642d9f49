#pragma once
// The amulet window. One frame ("ui/wedding.ui") carries three pages: the amulet page,
// the spouse page and the wedding feast list (the marriage logic fills those two). On the
// amulet page the hero browses the layers, stages the amulet up by hand or in an
// automatic loop that leaves 0.3 s after each answer, buys the stage's material from the
// gold mall, and opens two small dialogs: the close confirmation while a bless value is
// held, and the countdown of the first layer's time left.

#include <list>
#include <string>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class COtherShow;
class Event;
class CAmuletLevelUp;
class CAmuletUpdate;
class CCMapChanged;
class CWeddingListUpdate;

namespace engine {
class SpriteBatch;
}

namespace Dax {

class CButton;
class CWidget;
class CWidgetForm;

// The page the amulet window opens on (client message 399). Any other number is a
// valid value too: the frame opens with no page chosen.
enum EAMULETUI_Type : int {
    EAMULETUI_AMULET = 0,
    EAMULETUI_SPOUSE = 1,
    EAMULETUI_FEAST = 2,
    EAMULETUI_NONE = 3, // the frame without a page
};

// Which part of the amulet page a display step writes.
enum E_SHOW_TYPE {
    E_SHOW_LEFT = 0,  // the amulet shown
    E_SHOW_RIGHT = 1, // the next stage
    E_SHOW_NEXT_NAME = 2,
};

class CProtectLectionUI : public CObjectBase
{
public:
    static const char* const kFrameLayout;  // "ui/wedding.ui"
    static const char* const kSheet;        // "ui/hufu.plist"

    CProtectLectionUI();
    ~CProtectLectionUI() override;

    bool Init(EAMULETUI_Type page);
    void Destroy();
    // 10134, 10137, 10138; always 1.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    bool IsAmuletOpened() const;
    void ClearAutoBuy();
    void SelectPage(EAMULETUI_Type page);

    // Frame listeners.
    void OnClose(CWidget* widget);
    void OnHuFuLable(CWidget* widget);
    void OnMateBtn(CWidget* widget);
    void OnFeastBtnClicked(CWidget* widget);
    void OnLeft(CWidget* widget);
    void OnRight(CWidget* widget);
    void OnSkillIconClick(CWidget* widget);
    void OnGoToShop(CWidget* widget);
    void OnWeddingListDataUpdate(CWeddingListUpdate& event);
    void OnRoleChangeMap(CCMapChanged& event);

    // The amulet page.
    void UpdateHuFu(CWidgetForm* page);
    void SetAmuletCallBack();
    void SetLibWords();
    void SetAmuletData();
    void ShowLeft();
    void ShowName(E_SHOW_TYPE area, int layer);
    void ShowIcon(E_SHOW_TYPE area, int layer);
    void ShowStar(E_SHOW_TYPE area, int amuletId);
    void ShowAddedAtt(E_SHOW_TYPE area, int layer, int star);
    void ShowLocalFightPower();
    void ShowSkillInfo();
    void ShowSkills();
    void ShowLeftRight(int layer);
    void ShowCost();
    void GotoNormal();

    // The stage-up panel and its automatic loop.
    void OnStageUpBtnClick(CWidget* widget);
    void ShowStageUpForm(bool show);
    void ShowBlessProgress();
    void OnHankStageUpBtnClick(CWidget* widget);
    void OnAutoStageUpBtnClick(CWidget* widget);
    void AmuletReqStageUp();
    bool HasEnoughStageUpMaterial() const;
    bool HasEnoughStageUpCopper() const;
    void SetAutoStageUpBtn(bool enable);
    void CallBackStageUpResult(CAmuletLevelUp& event);
    void ShowBlessAddNotice(int value);
    void ShowExpAddNotice(char result, int value);
    // A sign and the digits of the value on "ui/textimage.pvr"; null without that texture.
    engine::SpriteBatch* _CreateDigit(int value);
    void UpdateAmulet(float dt);

    // The material purchase panel.
    void ShowBuyMaterial(bool show);
    void ShowAddReduceBtn();
    int GetMaterialUnitPrice() const;
    void OnAmuletBuyReduceBtnClick(CWidget* widget);
    void OnAmuletBuyAddBtnClick(CWidget* widget);
    void OnAmuletBuyBtnClick(CWidget* widget);
    void OnAmuletBuyGoldBtnClick(CWidget* widget);
    void OnAmuletBuyCloseBtnClick(CWidget* widget);
    void OnAmuletBuyNumChange(const std::string& text);
    void OnAmuletAutoBuyCheckClick(CWidget* widget);
    void OnAmuletItemIconClick(CWidget* widget);

    // The two hint dialogs.
    void OpenCloseHintUi();
    void CloseHintUi();
    void OpenLostHintUi();
    void CloseLostHintUi();
    void SetLostHintData();
    void ShowHintBtn();
    void OnHintConfirmBtnClick(CWidget* widget);
    void OnHintCancelBtnClick(CWidget* widget);
    void OnWaringBtnClick(CWidget* widget);
    void OnLostHintCloseBtnClick(CWidget* widget);
    void CallBackAmuletInfo(CAmuletUpdate& event);

    // The pacing and countdown clocks shared by every window; tests start them at 0.
    static void ResetTimers();

    EAMULETUI_Type GetPage() const { return m_ePage; }
    CWidgetForm* GetFrame() const { return m_frame.GetWindow(); }
    CWidgetForm* GetAmuletForm() const { return m_pAmuletForm; }
    CWidgetForm* GetStageUpForm() const { return m_pStageUpForm; }
    CWidgetForm* GetBuyForm() const;
    CWidgetForm* GetCloseHintForm() const { return m_pCloseHintForm; }
    CWidgetForm* GetLostHintForm() const { return m_pLostHintForm; }
    int GetShowAmuletID() const { return m_nShowAmuletID; }
    int GetBuyNum() const { return m_nBuyNum; }
    int GetLostSeconds() const { return m_nLostSeconds; }
    bool IsAutoStageUp() const { return m_bAutoStageUp; }
    bool IsStageUpReplied() const { return m_bStageUpReplied; }
    bool IsWaitLostInfo() const { return m_bWaitLostInfo; }
    int GetStageUpState() const { return m_nStageUpState; }
    size_t GetNoticeCount() const { return m_lstNoticeShows.size(); }

private:
    CProtectLectionUI(const CProtectLectionUI&) = delete;
    CProtectLectionUI& operator=(const CProtectLectionUI&) = delete;

    template <class T>
    T* _Page(const char* name) const
    {
        return m_pAmuletForm && name && *name ? dynamic_cast<T*>(m_pAmuletForm->GetChild(name)) : nullptr;
    }
    template <class T>
    T* _Frame(const char* name) const
    {
        return m_pFrameForm && name && *name ? dynamic_cast<T*>(m_pFrameForm->GetChild(name)) : nullptr;
    }
    void _BuildAmuletPage(CWidgetForm* host);
    void _BuildShopPage(CWidgetForm* host);
    void _ShortfallNotice() const;
    void _LeaveAmuletPage();
    void _Track(COtherShow* show);
    static void _RemoveForm(CWidgetForm*& form);

    CWidgetForm* m_pFrameForm = nullptr;
    CWidgetForm* m_pAmuletForm = nullptr;
    CWidgetForm* m_pCloseHintForm = nullptr;
    CWidgetForm* m_pLostHintForm = nullptr;
    int m_nStageUpState = 0;
    int m_nShowAmuletID = 0;
    int m_nBuyNum = 1;
    bool m_bAutoStageUp = false;
    bool m_bStageUpReplied = false;
    std::list<COtherShow*> m_lstNoticeShows;
    int m_nLostSeconds = 0;
    bool m_bWaitLostInfo = false;
    EAMULETUI_Type m_ePage = EAMULETUI_AMULET;
    CButton* m_pHelpBtn = nullptr;
    CWidgetForm* m_pStageUpForm = nullptr;

    CWindowHolder m_frame{m_pFrameForm};
    bool m_bSheet = false;  // the sprite sheet was added by this window
    CListenerSet m_listeners;
};

} // namespace Dax
