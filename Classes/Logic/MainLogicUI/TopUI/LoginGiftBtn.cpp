/*
 * Builds a one-button form with a ring on it and slides it on messages 293 and 294. CreateUI
 * checks the activity before it touches a form that already stands, and attaches the new form to
 * the widget manager only after the button and ring steps have succeeded. The form is retained
 * here and released in _DropForm, which both the destructor and the next CreateUI go through, so a
 * build that stops halfway is cleaned up there.
 */
#include "Logic/MainLogicUI/TopUI/LoginGiftBtn.h"

#include <string>

#include "ActivityPanels/OpenServerMain.h"
#include "Config/EffectInfoMgr.h"
#include "Engine/Action.h"
#include "Logic/MainLogicUI/HideBtnLogic.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CLoginGiftBtn::kLayout = "ui/main_dailygift.ui";
const char* const CLoginGiftBtn::kButton = "mainUI_btn_dailygift_d1";

namespace {

const char* const kLog = "CLoginGift.log";
const char* const kRingKey = "ui/tx_yuan_xz";

typedef void (CObjectBase::*Handler)(CWidget*);
// The cast is valid only if the listener object really is a T, so the object passed beside the
// handler must be of that class.
template <class T>
Handler H(void (T::*member)(CWidget*))
{
    return static_cast<Handler>(member);
}

}  // namespace

CLoginGiftBtn::CLoginGiftBtn() : m_pForm(nullptr), m_pButton(nullptr), m_pRing(nullptr), m_fBaseX(0), m_fBaseY(0) {}

CLoginGiftBtn::~CLoginGiftBtn()
{
    if (m_pRing)
        m_pRing->removeFromParentAndCleanup(true);
    m_pRing = nullptr;
    _DropForm();
}

// The ring hangs under the form, so its pointer is cleared too; otherwise the next CreateCycSprite
// would remove a node that may be gone.
void CLoginGiftBtn::_DropForm()
{
    if (!m_pForm)
        return;
    m_pForm->removeFromParentAndCleanup(true);
    m_pForm->release();
    m_pForm = nullptr;
    m_pButton = nullptr;
    m_pRing = nullptr;
}

bool CLoginGiftBtn::CreateUI()
{
    COpenServerMain* activities = COpenServerMain::GetInstance();
    const ActivityInfo* gift = activities ? activities->GetActivityInfo(COpenServerMain::kLoginGiftActivity) : nullptr;
    if (!gift || gift->state == 0)
        return false;
    _DropForm();
    m_pForm = CWidgetForm::Node(kLayout);
    if (!m_pForm) {
        Sarnik::CLog::Log(kLog, "CLoginGift::CreateUI node the login gift ui file failed!!!");
        return false;
    }
    m_pForm->retain();
    m_pButton = dynamic_cast<CButton*>(m_pForm->GetChild(kButton));
    if (!m_pButton) {
        Sarnik::CLog::Log(kLog, "CLoginGift::CreateUI get the child of login gift ui file failed!!!");
        return false;
    }
    // Read while the fresh form still stands at its layout place. ShowUI and HideUI compute
    // absolute targets from this pair, so repeated or interrupted slides do not add up.
    m_fBaseX = m_pForm->getPositionX();
    m_fBaseY = m_pForm->getPositionY();
    if (!CreateCycSprite()) {
        Sarnik::CLog::Log(kLog, "CLoginGift::CreateUI create cycle sprite failed!!!");
        return false;
    }
    m_pButton->SetEventListener(this, H(&CLoginGiftBtn::OnLoginGiftBtnClicked));
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (!widgets)
        return false;
    widgets->addChild(m_pForm);
    if (CHideBtnLogic* collapse = CHideBtnLogic::GetInstance())
        m_pForm->setVisible(!collapse->GetCurHideFlag());
    return true;
}

bool CLoginGiftBtn::CreateCycSprite()
{
    if (!m_pForm || !m_pButton) {
        Sarnik::CLog::Log("CLoginGiftBtn.log", "CLoginGiftBtn::CreateCycSprite there have parent is null!!!");
        return false;
    }
    if (m_pRing)
        m_pRing->removeFromParentAndCleanup(true);
    m_pRing = nullptr;
    SEffectInfo record;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kRingKey, record);
    COneAnimationShow* ring = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kRingKey + "/");
    // The button works without its ring, so a missing animation counts as success and m_pRing
    // stays null.
    if (!ring)
        return true;
    ring->SetAnimation(record.ActionID, 0, -1, 0, 0.2f);
    ring->setVisible(true);
    ring->setPosition(m_pButton->getContentSize().width / 2, m_pButton->getContentSize().height / 2);
    m_pForm->addChild(ring);
    m_pRing = ring;
    return true;
}

void CLoginGiftBtn::OnLoginGiftBtnClicked(CWidget*)
{
    if (m_pRing)
        m_pRing->removeFromParentAndCleanup(true);
    m_pRing = nullptr;
    SendMsg(322, nullptr, 0);
    UITotalByFlurry("contactget");
}

void CLoginGiftBtn::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)payload;
    (void)length;
    if (id == 293)
        HideUI();
    else if (id == 294)
        ShowUI();
}

void CLoginGiftBtn::Update(float dt)
{
    (void)dt;
}

void CLoginGiftBtn::ShowUI()
{
    if (!m_pForm)
        return;
    m_pForm->stopAllActions();
    if (engine::MoveTo* move = engine::MoveTo::create(0.1f, engine::Vec2(m_fBaseX, m_fBaseY)))
        m_pForm->runAction(move);
    m_pForm->setVisible(true);
}

void CLoginGiftBtn::HideUI()
{
    if (!m_pForm)
        return;
    // Stops a slide still under way, which would compete for the position. From a base y of 100
    // the target is 100 plus 350 converted pixels; ShowUI returns to 100.
    m_pForm->stopAllActions();
    if (engine::MoveTo* move = engine::MoveTo::create(0.1f, engine::Vec2(m_fBaseX, m_fBaseY + PixelToPhysical(350))))
        m_pForm->runAction(move);
    m_pForm->setVisible(false);
}

}  // namespace Dax
