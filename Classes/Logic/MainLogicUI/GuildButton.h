#pragma once
// The guild-message button of the HUD, shown while something waits for the hero: join
// applications to its guild (for its leader and deputy) and diplomacy requests, or
// invitations when the hero has no guild; the count stands on the button. A tap opens
// the guild's application window (10021) or its invitation window (10023). It slides
// 240 up with the HUD collapse.

#include "Logic/MainLogicUI/HudSlide.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CIcon;
class CStaticText;
class CWidget;
class CWidgetForm;

class CGuildButton : public CObjectBase {
public:
    static const char* const kLayout;      // "ui/faction_xiaoxi.ui"
    static const char* const kIcon;        // "icon"
    static const char* const kCountText;   // "static_txt"
    static const char* const kSheet;       // "ui/faction.plist", loaded before the form
    static const char* const kIconImage;   // "mainUI_btn_xiaoxi_d.png"
    static const char* const kFreedSheet;  // "ui/faction2.plist", freed with the form
    static const char* const kFreedImage;  // "ui/faction2.pvr"
    static const int kSlide = 240;
    static const unsigned long kRightAligned = 40;

    CGuildButton();
    ~CGuildButton() override;

    // Builds nothing: the form comes with the first count above 0.
    bool Init();
    // 293 / 294 (1); every other id 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

    // What waits for the hero, as the guild logic counts it; 0 without it.
    static int PendingCount();

    CWidgetForm* GetForm() const { return m_pForm; }
    CIcon* GetIcon() const { return m_pIcon; }
    CStaticText* GetCountText() const { return m_pText; }
    const CHudSlide& GetSlide() const { return m_slide; }

private:
    CGuildButton(const CGuildButton&) = delete;
    CGuildButton& operator=(const CGuildButton&) = delete;

    bool _InitGuildBtnUI();
    void _ClearForm();
    void _GuildBtnClicked(CWidget* widget);

    CWidgetForm* m_pForm = nullptr;
    CWindowHolder m_window;
    CIcon* m_pIcon = nullptr;
    CStaticText* m_pText = nullptr;
    CHudSlide m_slide;
};

}  // namespace Dax
