#pragma once
// A reusable controller of four stage-up windows: the show window (the next stage with a
// stage-up button), the stage-up window (bless bar, start, auto and stop), the need-
// materials window (buys the missing material from the gold mall) and the notice window
// (asked when the stage-up window closes over a held bless). It opens and closes them on
// the client messages 10086-10093, wires every button to a virtual operation and carries
// the generic behaviour; a feature fills the windows and sends its requests.

#include <string>

#include "Logic/GameUI/CUILogicBase.h"

namespace Dax {

class CButton;
class CEditbox;
class CWidget;
class CWidgetForm;

class CStageUpLogicBase : public CUILogicBase
{
public:
    static const char* const kShowLayout;     // "ui/horseweapon_preview.ui"
    static const char* const kStageUpLayout;  // "ui/horseweapon_lvup.ui"
    static const char* const kNeedLayout;     // "ui/player_mounts_zqjjdhd.ui"
    static const char* const kNeedForm;       // "stage_up_need_form"
    static const char* const kNoticeLayout;   // "ui/horseweapon_cancletip.ui"
    enum { kMaxBuyNum = 999999, kEditChars = 6 };

    CStageUpLogicBase();
    ~CStageUpLogicBase() override;

    // 10086-10093 (10092: a host-order float percent, 0 when absent). 1 for every id.
    int MessageProc(unsigned int id, const void* payload, unsigned int length) override;

    virtual void OpenStageUpShowUI();
    virtual void CloseStageUpShowUI();
    virtual void SetStageUpShow() = 0;
    virtual void OpenStageUpUI();
    virtual void CloseStageUpUI();
    // Hides the stop button.
    virtual void SetStageUpData();
    virtual void OpenStageUpNeedUI() = 0;
    virtual void CloseStageUpNeedUI();
    virtual void SetStageUpNeedData() = 0;
    virtual void OpenStageUpNoticeUI(float percent);
    virtual void CloseStageUpNoticeUI();
    virtual void SetStageUpNoticeData() = 0;

    virtual void OnStageUpBtnClick(CWidget* widget);
    virtual void OnStageUpShowCloseBtnClick(CWidget* widget);
    virtual void OnStartStageUpBtnClick(CWidget* widget) = 0;
    virtual void OnAutoStageUpBtnClick(CWidget* widget) = 0;
    virtual void OnStopStageUpBtnClick(CWidget* widget) = 0;
    virtual void OnStageUpCloseBtnClick(CWidget* widget);
    virtual void OnNeedAddBtnClick(CWidget* widget);
    virtual void OnNeedSubBtnClick(CWidget* widget);
    virtual void OnNeedNumEditClick(const std::string& text);
    virtual void OnBuyBtnClick(CWidget* widget);
    virtual void OnBuyGoldBtnClick(CWidget* widget);
    virtual void OnAutoBuyMaterialCheckClick(CWidget* widget);
    virtual void OnGoto1BtnClick(CWidget* widget);
    virtual void OnGoto2BtnClick(CWidget* widget);
    virtual void OnGoto3BtnClick(CWidget* widget);
    virtual void OnGoto4BtnClick(CWidget* widget);
    virtual void OnNeedCloseBtnClick(CWidget* widget);
    // Posts 10093.
    virtual void OnContinueBtnClick(CWidget* widget) = 0;
    virtual void OnIgnoreBtnClick(CWidget* widget);

    // Opens the need-materials window for an item (only the id is kept when it is open).
    void InitStageUpNeedUI(int itemId);
    // Price, count, total and the count buttons from the gold mall and the bag's gold.
    void SetNeedBtnsEnable();

    CWidgetForm* GetStageUpForm() const { return m_pStageUpForm; }
    CWidgetForm* GetStageUpNeedForm() const { return m_pStageUpNeedForm; }
    CWidgetForm* GetStageUpNoticeForm() const { return m_pStageUpNoticeForm; }
    int GetNeedItemId() const { return m_nNeedItemId; }
    int GetBuyNum() const { return m_nBuyNum; }
    int GetItemPrice() const { return m_nItemPrice; }

    // The two-step failure report: the report line, then the diagnostic.
    static void Report(const char* format, ...) __attribute__((format(printf, 1, 2)));

protected:
    void _ShowBuyNum();
    static void _Post(unsigned int id);
    void _Route(int gate, unsigned int message);

    CWidgetForm* m_pStageUpForm = nullptr;
    CWidgetForm* m_pStageUpNeedForm = nullptr;
    CWidgetForm* m_pStageUpNoticeForm = nullptr;
    CButton* m_pNeedSubBtn = nullptr;
    CButton* m_pNeedAddBtn = nullptr;
    CEditbox* m_pNeedNumEdit = nullptr;
    CButton* m_pStartStageUpBtn = nullptr;
    CButton* m_pAutoStageUpBtn = nullptr;
    CButton* m_pStopStageUpBtn = nullptr;
    float m_fShowIconX = 0.f;
    float m_fShowIconY = 0.f;
    int m_nNeedItemId = 0;
    int m_nBuyNum = 1;
    int m_nItemPrice = 0;

private:
    CStageUpLogicBase(const CStageUpLogicBase&) = delete;
    CStageUpLogicBase& operator=(const CStageUpLogicBase&) = delete;

    static void _Remove(CWidgetForm*& form);
};

} // namespace Dax
