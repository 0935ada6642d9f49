#pragma once
// The level-up banner: the new level in big digits rises from below the screen in
// 3 s, rests, and asks for its removal (282) on the first frame after 6 s. The hub
// builds one on 281 (a newer 281 replaces it) and deletes it on 282.

#include "Engine/RefPtr.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CStaticImage;

class CLevelUpTipsUI : public CObjectBase {
public:
    static const char* const kLayout;   // "ui/main_upgrade.ui"
    static const char* const kSheet;    // "ui/mainUI_shengji.plist"
    static const char* const kTexture;  // "ui/mainUI_shengji.pvr"
    static constexpr int kDigitSlots = 3;
    // Slot 0 the hundreds, 1 the tens, 2 the units.
    static const char* const kDigitNames[kDigitSlots];
    static constexpr float kRiseSeconds = 3.0f;
    static constexpr float kShowSeconds = 6.0f;
    static constexpr float kIdleAge = 10.0f;
    static constexpr int kRowTop = 160;     // design pixels, with the row's character button
    static constexpr int kPlainTop = 90;

    CLevelUpTipsUI();
    ~CLevelUpTipsUI() override;

    // Builds the banner; false (nothing shown) when the window or a digit is missing.
    bool CreateUI(int level);
    void RunAction();
    void CloseUI();
    void Update(float dt);

    int GetLevel() const { return m_nLevel; }
    float GetAge() const { return m_fAge; }
    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CStaticImage* GetDigit(int slot) const { return slot >= 0 && slot < kDigitSlots ? m_pDigits[slot].get() : nullptr; }
    // Where RunAction sends the window (physical pixels).
    float GetTargetY() const { return m_fTargetY; }

private:
    CLevelUpTipsUI(const CLevelUpTipsUI&) = delete;
    CLevelUpTipsUI& operator=(const CLevelUpTipsUI&) = delete;

    bool _Init(int level);
    void _SetLevelImage(int level);
    void _Clear();

    CWindowHolder m_window;
    engine::RefPtr<CStaticImage> m_pDigits[kDigitSlots];
    float m_fAge = kIdleAge;
    float m_fTargetY = 0.0f;
    int m_nLevel = 0;
    bool m_bSheet = false;
};

}  // namespace Dax
