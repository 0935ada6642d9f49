#pragma once
// The main-screen button that announces the to-do list: the images of the newest entry
// with a turning ring; a tap opens the to-do panel on that entry (client 409) and leaves
// the plain image behind until the next entry is added.

#include <string>

#include "Engine/RefPtr.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;

namespace Dax {

class CButton;
class CWidget;
class CWidgetForm;

class CProphetNotifyUI : public CObjectBase
{
public:
    static const char* const kLayout;        // "ui/main_btn_kong.ui"
    static const char* const kButton;        // "currency_btn311"
    static const char* const kSheet;         // "ui/mail_dongtaitubiao.plist"
    static const char* const kSheetTexture;  // "ui/mail_dongtaitubiao.pvr"
    static const char* const kDefaultImage;  // "dongtai_bianqiang_btn.png"
    static const char* const kRingKey;       // "ui/tx_yuan_xz"
    static const char* const kRingFolder;    // "animation/effect/ui/tx_yuan_xz/"
    static constexpr float kCoolDown = 2.f;

    CProphetNotifyUI();
    ~CProphetNotifyUI() override;

    void Init();
    void Destroy();
    // Shows an entry's images; a sub type other than -1 gets the ring.
    void NotifyDataChanged(const std::string& image1, const std::string& image2, int sub);
    void OnClick(CWidget* widget);
    void update(float dt);

    CWidgetForm* GetForm() const { return m_pForm; }
    CButton* GetButton() const { return m_pButton; }
    COneAnimationShow* GetRing() const { return m_pRing.get(); }
    int GetShownSubType() const { return m_nSubType; }
    float GetCoolDown() const { return m_fCoolDown; }

private:
    CProphetNotifyUI(const CProphetNotifyUI&) = delete;
    CProphetNotifyUI& operator=(const CProphetNotifyUI&) = delete;

    void _RemoveRing();

    CWidgetForm* m_pForm = nullptr;
    CWindowHolder m_window;
    CButton* m_pButton = nullptr;
    engine::RefPtr<COneAnimationShow> m_pRing;
    float m_fCoolDown = 0.f;
    int m_nSubType = -1;
};

} // namespace Dax
