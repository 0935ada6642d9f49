#pragma once
// The mount button of the HUD: a tap asks the server to mount or dismount the hero's
// mount (126202). It shows only once the mount function (202) is open, and its caption
// says mount or dismount after the hero's riding state.

#include "Logic/MainLogicUI/HudControlCommon.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class COpenFunEvent;
class COpenFunInitOverEvent;
class CUpOrDownEvent;

namespace Dax {

class CButton;
class CStaticImage;
class CWidget;

class CHorseBtn : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/main_horse.ui"
    static const int kMountFunction = 202;

    CHorseBtn();
    ~CHorseBtn() override;

    // True only when this call built the button.
    bool Init();
    // Acts on no id.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

    void _HorseBtnClicked(CWidget* widget);
    void _OpenFunCallBack(COpenFunEvent& event);
    void _OpenFunInitOver(COpenFunInitOverEvent& event);
    void _UpdateBtnImage(CUpOrDownEvent& event);
    // The captions from the hero's mount: dismount while it rides.
    void _InitImageVisible();
    // The collapse's slides, 240 design pixels to the left and back; unused.
    void _HadeUI();
    void _ShowUI();

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CButton* GetButton() const { return m_pButton; }
    CStaticImage* GetMountCaption() const { return m_pMount; }
    CStaticImage* GetDismountCaption() const { return m_pDismount; }

private:
    CHorseBtn(const CHorseBtn&) = delete;
    CHorseBtn& operator=(const CHorseBtn&) = delete;

    bool _InitHorseBtnUI();
    void _ShowButton(bool shown);

    CWindowHolder m_window;
    CButton* m_pButton = nullptr;
    hudctl::SButtonHold m_hold;
    CStaticImage* m_pMount = nullptr;
    CStaticImage* m_pDismount = nullptr;
    CListenerSet m_listeners;
};

}  // namespace Dax
