#pragma once
// The recharge dialog of the platforms whose payment takes any amount: the gold to buy
// in steps of 10 from 100 to 99,999,990, set by buttons that repeat while held or typed
// into a box; Buy hands the amount over 10 to the platform's payment and closes (174).
// 173 {Int32 gold, optional} presets the amount ("ui/vipshop_gold.ui").

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CEditbox;
class CWidget;

class CBuyGold : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/vipshop_gold.ui"
    static const int kLeast = 100;
    static const int kMost = 99999990;
    static const int kStep = 10;
    static const int kLowerText = 102020100;
    static const int kErrorText = 102020101;

    CBuyGold();
    ~CBuyGold() override;

    // Builds the dialog; always true.
    bool Init();
    void InitBuyUI();
    // 173: presets the amount (none in the payload: 100). Always 1.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    // A button held past a second steps once a frame.
    void Update(float dt);

    void OnBtnCloseClicked(CWidget* widget = nullptr);
    void OnBtnBuyClicked(CWidget* widget = nullptr);
    void OnBtnAddClicked(CWidget* widget = nullptr);
    void OnBtnReduceClicked(CWidget* widget = nullptr);
    void OnEditboxChange(const std::string& text);
    void OnBuyNumInput(CWidget* widget = nullptr);
    void OnBuyNumLeave(CWidget* widget = nullptr);
    void ShowLowerMsg();
    void ShowErrorMsg();
    void SetLanguageWord();

    int GetAmount() const { return m_nAmount; }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CBuyGold(const CBuyGold&) = delete;
    CBuyGold& operator=(const CBuyGold&) = delete;

    void _Show();

    CWindowHolder m_window;
    CButton* m_pClose = nullptr;
    CButton* m_pBuy = nullptr;
    CButton* m_pAdd = nullptr;
    CButton* m_pReduce = nullptr;
    CEditbox* m_pAmount = nullptr;
    int m_nAmount = kLeast;
    float m_homeX = 0.f;
    float m_homeY = 0.f;
    // One dialog at a time: the timers belong to the class.
    static float s_fAddHeld;
    static float s_fReduceHeld;
};

} // namespace Dax
