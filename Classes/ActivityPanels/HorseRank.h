#pragma once
// The mount-ranking tab of the open-server hub: the three ranked rewards of the activities
// 4003-4005, each with its holder's name and a get button that claims it (138201), the
// activity period and a countdown. Each slot claims and refreshes the activity it shows.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CButton;
class CIcon;
class CItem;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

class CHorseRank : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/newevent_mounts.ui"
    enum { kSlots = 3 };

    CHorseRank();
    ~CHorseRank() override;

    static bool IsCanOpen();
    // Builds the tab into the hub's content form; a second call while open changes nothing.
    void OpenUI(CWidgetForm* parent);
    void CloseUI();
    void update(float dt);
    void UpDateUIData();
    void InitItemInfo();

    void OnBtnClicked1(CWidget* widget);
    void OnBtnClicked2(CWidget* widget);
    void OnBtnClicked3(CWidget* widget);
    void OnIconClicked1(CWidget* widget);
    void OnIconClicked2(CWidget* widget);
    void OnIconClicked3(CWidget* widget);

    CWidgetForm* GetForm() const { return m_pForm; }
    // The activity slot n (0 to 2) shows and claims; 0 for none.
    int GetSlotActivity(int slot) const { return slot >= 0 && slot < kSlots ? m_slots[slot].activity : 0; }
    long long GetRemainingMs() const { return m_llRemainMs; }

private:
    CHorseRank(const CHorseRank&) = delete;
    CHorseRank& operator=(const CHorseRank&) = delete;

    struct Slot {
        CIcon* icon = nullptr;
        CStaticImage* lock = nullptr;
        CStaticText* count = nullptr;
        CButton* get = nullptr;
        CStaticText* holder = nullptr;
        CItem* item = nullptr;
        int activity = 0;
    };

    void Claim(int slot);
    void ShowTip(int slot);
    void CountDown();
    void Forget();

    CWidgetForm* m_pForm = nullptr;
    CStaticText* m_pOpenTime = nullptr;
    CStaticText* m_pCountdown = nullptr;
    // Milliseconds; 64 bits so a countdown of weeks still fits.
    long long m_llRemainMs = 0;
    Slot m_slots[kSlots];
};

} // namespace Dax
