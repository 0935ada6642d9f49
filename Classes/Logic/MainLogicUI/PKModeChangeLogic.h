#pragma once
// The fight-mode list: a title window and one entry window per fight mode under it
// (peace, team, guild, all; team only in a team, guild only in a guild). Picking an
// entry sends 103204 with the mode and closes the list (243); the hub makes the list
// on 242 and deletes it on 243 or a second 242.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CStaticImage;
class CStaticText;
class CWidget;

class CPKModeChangeLogic : public CObjectBase {
public:
    static const char* const kTitleLayout;  // "ui/main_zhandoumoshi.ui"
    static const char* const kEntryLayout;  // "ui/main_zhandoumoshilist.ui"
    static const char* const kSheet;        // "ui/mainUI_pk.plist"
    static const char* const kTexture;      // "ui/mainUI_pk.pvr"
    enum { kModes = 4 };

    CPKModeChangeLogic();
    ~CPKModeChangeLogic() override;

    bool Init();
    // 234 (the HUD collapses): asks for the list's close; true. Any other id: false.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    void OnCloseBtn(CWidget* widget);
    void _ClickModeBtn(CWidget* widget);

    CWidgetForm* GetTitleWindow() const { return m_title.GetWindow(); }
    // The entry window of a mode (0-3), null when it is not built.
    CWidgetForm* GetEntryWindow(int mode) const;
    CButton* GetCloseButton() const { return m_pClose; }

private:
    CPKModeChangeLogic(const CPKModeChangeLogic&) = delete;
    CPKModeChangeLogic& operator=(const CPKModeChangeLogic&) = delete;

    void _InitFightModeUI();
    void _InitSingleModeUI(int mode);
    void _ShowMode(float y);
    bool _Complete() const;

    CWindowHolder m_title;
    CStaticImage* m_pFrame = nullptr;
    CStaticText* m_pTitleText = nullptr;
    CButton* m_pClose = nullptr;
    CWindowHolder m_entries[kModes];
    // Each entry's widgets, bound while its window lives.
    struct SEntry {
        CStaticImage* icon = nullptr;
        CButton* button = nullptr;
        CStaticImage* frame = nullptr;
    };
    SEntry m_entryWidgets[kModes];
};

}  // namespace Dax
