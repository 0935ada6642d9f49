#pragma once
// The companion choice panel: the four companions side by side, each with the offer
// that yields it (first recharge, two sign-in counts, a bound phone number). A tap on
// an icon slides that companion's texts and button in; a button slides its icon to the
// first slot, dims the other three and opens the follow-up panel, whose close
// ("SignGetBeautyClose") puts the icons back. 10058 makes it, 10059 deletes it.

#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class ColorLayer;
class Node;
}

class CSignGetBeautyClose;

namespace Dax {

class CButton;
class CIcon;
class CStaticImage;
class CStaticText;
class CWidget;

enum eBeautyGirlType { kBeautyFirstRecharge = 0, kBeautySignKind1 = 1, kBeautySignKind2 = 2, kBeautyPhone = 3 };

class CGetBeautyGirlUI : public CObjectBase
{
public:
    static const int kSlots = 4;
    static const int kCloseKey = 20;
    static const char* const kLayout;  // "ui/vavoz.ui"
    static const char* const kSheet;   // "ui/vavoz.plist"
    // The pet template of each slot.
    static const int kPetOfSlot[kSlots];
    static const int kOwnedText = 105620001;
    static const int kUnavailableText = 105620002;

    CGetBeautyGirlUI();
    ~CGetBeautyGirlUI() override;

    bool CreateUI();
    // 218: a pet gained.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);
    void Clear();

    void OnBeautyGirlIconClicked(CWidget* widget);
    void OnGetBtnClicked(CWidget* widget);
    void SetBeautyIconLocalPos(CSignGetBeautyClose& event);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    int GetSelected() const { return m_nSelected; }
    engine::ColorLayer* GetDimmer() const { return m_pDimmer; }
    CIcon* GetIcon(int slot) const { return _In(slot) ? m_pIcons[slot] : nullptr; }
    CButton* GetGetButton(int slot) const { return _In(slot) ? m_pGetBtns[slot] : nullptr; }
    const engine::Vec2& GetSavedIconPos(int slot) const { return m_iconPos[_In(slot) ? slot : 0]; }

private:
    CGetBeautyGirlUI(const CGetBeautyGirlUI&) = delete;
    CGetBeautyGirlUI& operator=(const CGetBeautyGirlUI&) = delete;

    static bool _In(int slot) { return slot >= 0 && slot < kSlots; }
    bool InitUI();
    bool InitContentTxt();
    void SelectBeautyGirld(int slot);
    void MoveBeautyIcon(int slot);
    void OnPlayAction(int slot, const engine::Vec2& target, engine::Node* node);
    void _RemoveDimmer();

    CWindowHolder m_window;
    CButton* m_pClose = nullptr;
    CStaticText* m_pTitle = nullptr;
    CIcon* m_pIcons[kSlots] = {};
    CButton* m_pGetBtns[kSlots] = {};
    CStaticText* m_pFirstTexts[kSlots] = {};
    CStaticText* m_pSecondTexts[kSlots] = {};
    CStaticImage* m_pNames[kSlots] = {};
    CStaticImage* m_pFrames[kSlots] = {};
    engine::ColorLayer* m_pDimmer = nullptr;
    engine::Vec2 m_btnPos[kSlots];
    engine::Vec2 m_firstPos[kSlots];
    engine::Vec2 m_secondPos[kSlots];
    engine::Vec2 m_namePos[kSlots];
    engine::Vec2 m_iconPos[kSlots];
    int m_nSelected = -1;
    bool m_bSheet = false;
    CListenerSet m_listeners;
};

} // namespace Dax
