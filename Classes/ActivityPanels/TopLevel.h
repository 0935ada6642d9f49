#pragma once
// The top-level tab of the open-server hub: the three ranked rewards of the activities
// 4000-4002, each with its holder's name and a get button. While 4002 runs a countdown
// falls once a second; once it has ended the holders are shown and the hero's own slot,
// when claimable, can be claimed (138201).

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CButton;
class CStaticText;
class CWidget;
class CWidgetForm;

class CTopLevel : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/newevent_level.ui"
    enum { kFirstId = 4000, kSlots = 3 };

    CTopLevel();
    ~CTopLevel() override;

    static bool IsCanOpen();
    // Builds the tab into the hub's content form; a second call while open changes nothing.
    void OpenUI(CWidgetForm* parent);
    void CloseUI();
    void Update(float dt);
    void UpDateUIData();
    void ClearPtr();

    void OnClickGetting1Btn(CWidget* widget);
    void OnClickGetting2Btn(CWidget* widget);
    void OnClickGetting3Btn(CWidget* widget);

    CWidgetForm* GetForm() const { return m_pForm; }
    long long GetRemainingMs() const { return m_llRemainMs; }

private:
    CTopLevel(const CTopLevel&) = delete;
    CTopLevel& operator=(const CTopLevel&) = delete;

    void Claim(int slot);
    void CountDown();
    void Discard();

    CWidgetForm* m_pForm = nullptr;
    CStaticText* m_pOpenTime = nullptr;
    CStaticText* m_pCountdown = nullptr;
    CButton* m_pGet[kSlots] = {};
    CStaticText* m_pHolder[kSlots] = {};
    float m_fTick = -1.0f;
    // Milliseconds; 64 bits so a countdown of weeks still fits.
    long long m_llRemainMs = 0;
};

} // namespace Dax
