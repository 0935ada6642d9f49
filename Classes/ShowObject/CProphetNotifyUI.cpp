/*
 * Runs a main-screen button that shows the newest to-do entry and opens the to-do panel when
 * tapped. Init loads the window and replays the last stored entry through NotifyDataChanged, which
 * swaps the images and hangs a fresh ring on the button. OnClick sends the remembered sub type and
 * then forgets it. A cool-down shared by OnClick and update spaces the taps out, so update has to
 * keep running for the button to react again.
 */
#include "ShowObject/CProphetNotifyUI.h"

#include "Config/EffectInfoMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CProphetNotifyUI::kLayout = "ui/main_btn_kong.ui";
const char* const CProphetNotifyUI::kButton = "currency_btn311";
const char* const CProphetNotifyUI::kSheet = "ui/mail_dongtaitubiao.plist";
const char* const CProphetNotifyUI::kSheetTexture = "ui/mail_dongtaitubiao.pvr";
const char* const CProphetNotifyUI::kDefaultImage = "dongtai_bianqiang_btn.png";
const char* const CProphetNotifyUI::kRingKey = "ui/tx_yuan_xz";
const char* const CProphetNotifyUI::kRingFolder = "animation/effect/ui/tx_yuan_xz/";

namespace {
const float kRingSpeed = 0.2f;
const int kRingZ = 2;
}  // namespace

// The holder is tied to m_pForm: Init tests that pointer before loading and uses it as the loaded
// form afterwards.
CProphetNotifyUI::CProphetNotifyUI() : m_window(m_pForm) {}

CProphetNotifyUI::~CProphetNotifyUI()
{
    // The ring is a child of the button, and the button belongs to the window, so they are let go
    // from the inside out.
    _RemoveRing();
    m_pButton = nullptr;
    m_window.Close();
}

void CProphetNotifyUI::Init()
{
    PanelJournal("CProphetNotifyUI::Init");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    // A form that is already loaded ends Init here, so a repeated call neither builds a second
    // window nor replays the entry.
    if (m_pForm || !m_window.Load(kLayout))
        return;
    m_pButton = m_window.Find<CButton>(kButton);
    if (!m_window.Place()) {
        // The button was found inside the form that could not be placed, so its pointer must not
        // outlive this failure.
        m_pButton = nullptr;
        return;
    }
    m_pForm->setVisible(true);
    if (m_pButton) {
        // Hidden until an entry is announced.
        m_pButton->setVisible(false);
        m_pButton->SetEventListener(this, static_cast<WidgetCallBack>(&CProphetNotifyUI::OnClick));
    }
    CPresageLogic* list = CPresageLogic::GetInstance();
    // The count check protects back(), which has no valid result on an empty list.
    if (list && list->GetDataCount() > 0) {
        const presageData& top = list->GetAllUserData().back();
        NotifyDataChanged(top.ShowImage1, top.ShowImage2, top.SubType);
    }
}

void CProphetNotifyUI::Destroy()
{
    PanelJournal("CProphetNotifyUI::Destroy");
    _RemoveRing();
    m_pButton = nullptr;
    m_window.Close();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
}

void CProphetNotifyUI::_RemoveRing()
{
    if (m_pRing)
        m_pRing->removeFromParentAndCleanup(true);
    m_pRing = nullptr;
}

void CProphetNotifyUI::NotifyDataChanged(const std::string& image1, const std::string& image2, int sub)
{
    PanelJournal("CProphetNotifyUI::NotifyDataChanged");
    DAX_ASSERT(!image1.empty());
    DAX_ASSERT(!image2.empty());
    // Stored before the button check, so GetShownSubType reports the entry even when no button was
    // found.
    m_nSubType = sub;
    if (!m_pButton)
        return;
    m_pButton->setVisible(true);
    m_pButton->SetImage(image1);
    m_pButton->SetTouchImage(image2);
    // The old ring goes before the -1 test: an entry without a ring clears the previous one, and
    // repeated entries do not stack rings.
    _RemoveRing();
    if (sub == -1)
        return;
    SEffectInfo record;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kRingKey, record);
    engine::RefPtr<COneAnimationShow> ring = COneAnimationShow::CreateWithFile(kRingFolder);
    if (!ring)
        return;
    ring->SetAnimation(record.ActionID, 0, -1, 0, kRingSpeed);
    ring->setVisible(true);
    const engine::Size& size = m_pButton->getContentSize();
    ring->setPosition(size.width / 2, size.height / 2);
    m_pButton->addChild(ring.get(), kRingZ);
    m_pRing = ring;
}

void CProphetNotifyUI::OnClick(CWidget*)
{
    if (m_fCoolDown != 0.f)
        return;
    m_fCoolDown = kCoolDown;
    if (m_pButton && m_pRing) {
        _RemoveRing();
        m_pButton->SetImage(kDefaultImage);
        m_pButton->SetTouchImage(kDefaultImage);
    }
    CDataBuff buff;
    // The sub type is packed before it is reset below; a second tap with no new entry in between
    // sends -1.
    buff.PushInt(m_nSubType);
    ::SendMsg(MsgId::kPresagePanelOpen, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
    m_nSubType = -1;
}

void CProphetNotifyUI::update(float dt)
{
    PanelJournal("CProphetNotifyUI::update");
    m_fCoolDown -= dt;
    // Clamped to exactly 0 because OnClick compares with != 0; a small negative rest would block
    // the button. After a tap, updates of 0.5 s free it on the fourth call.
    if (m_fCoolDown <= 0.f)
        m_fCoolDown = 0.f;
}

} // namespace Dax
