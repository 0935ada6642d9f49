#pragma once
// The combo and kill-streak counter of the HUD, fed by server 141101: a kill streak
// (type 1) and a boss combo (type 2) each show in a small window with the count in
// digit sprites and a bar that empties while the counter's time runs out; the window
// goes when the time is up. With both shown the kill-streak window sits below the
// combo window. The UI hub makes it once (the constructor is its whole set-up),
// hands it 141101 and 141102 and ticks it every frame.

#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Sprite;
}

namespace Dax {

class CDataParse;
class CProgressUI;

// Kept on CObjectBase like the hub's other pieces, so the hub can hold it the same way.
class CFightBatter : public CObjectBase {
public:
    static const char* const kSheet;    // "ui/mainUI_lianzhan.plist"
    static const char* const kTexture;  // "ui/mainUI_lianzhan.pvr"
    static const char* const kBarName;  // "mainUI_jindutiao_lianzhan1"
    static const char* const kIconName; // "icon"
    // Seconds without a counter window before the sheet is unloaded.
    static constexpr float kUnloadDelay = 40.0f;

    struct SBatterData {
        enum EType { ENone = 0, EKillStreak = 1, EBossCombo = 2, ECount = 3 };

        float fTotalTime = 1.0f;
        float fRemainTime = 0.0f;
        int nValue = 0;
        int nCount = 0;

        // The type byte of a 141101 payload.
        static unsigned char ParseType(CDataParse& in);
        // Duration, value and count; both times become the duration.
        void SetData(CDataParse& in);
        // The bar's share of the time left, 0 to 100; a counter without a positive
        // duration shows an empty bar.
        float Percent() const;
    };

    struct SUIComponent {
        CWindowHolder window;  // nothing held while the counter is not shown
        // Bound once with the window (the holder clears it on closing): the bar changes
        // every frame, and a look-up by its name would build the name on the heap each time.
        CProgressUI* bar = nullptr;
        std::vector<engine::RefPtr<engine::Sprite>> digits;
        engine::Vec2 home;
    };

    CFightBatter();
    ~CFightBatter() override;

    // 141101 shows or refreshes a counter, 141102 does nothing; other ids are reported.
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    // For the HUD summary and the tests.
    const SBatterData& GetData(int type) const { return m_data[type]; }
    CWidgetForm* GetForm(int type) const { return m_ui[type].window.GetWindow(); }
    const std::vector<engine::RefPtr<engine::Sprite>>& GetDigits(int type) const { return m_ui[type].digits; }
    const engine::Vec2& GetHome(int type) const { return m_ui[type].home; }
    bool IsSheetLoaded() const { return m_bSheetLoaded; }
    float GetUnloadCountdown() const { return m_fUnloadCountdown; }

    // The digit frame names, indexed by the digit.
    static const char* const kDigitFrames[10];

private:
    CFightBatter(const CFightBatter&) = delete;
    CFightBatter& operator=(const CFightBatter&) = delete;

    void _OnServBatterMsg(const void* payload, unsigned int length);
    void _FlashNumToUI(int type);
    void _UpdateDataAndUI(float dt, int type);
    void _PlaceKillStreak();
    void _CloseWindow(int type);
    CProgressUI* _Bar(int type) const;

    SBatterData m_data[SBatterData::ECount];
    SUIComponent m_ui[SBatterData::ECount];
    float m_fUnloadCountdown = 0.0f;
    bool m_bSheetLoaded = false;
};

}  // namespace Dax
