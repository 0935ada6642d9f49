#include "Logic/MainLogicUI/TopUI/ActivityBtnUILogic.h"

#include <string>

#include "Config/EffectInfoMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Action.h"
#include "Engine/Log.h"
#include "Logic/MainLogicUI/HideBtnLogic.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CActivityBtnUILogic::kLayout = "ui/main_activity.ui";
const char* const CActivityBtnUILogic::kButton = "mainUI_btn_huodong_u1";
const char* const CActivityBtnUILogic::kRingFolder = "animation/effect/ui/tx_yuan_xz/";

namespace {

const char* const kLog = "ActivityBtnUILogic.log";
const unsigned int kHudCollapse = 293, kHudExpand = 294, kGlow = 528;
const unsigned int kOpenHub = 309;
const unsigned int kChallengeInfoRequest = 144201;

} // namespace

CActivityBtnUILogic::CActivityBtnUILogic()
{
    PanelJournal("CActivityBtnUILogic::CActivityBtnUILogic");
}

CActivityBtnUILogic::~CActivityBtnUILogic()
{
    PanelJournal("CActivityBtnUILogic::~CActivityBtnUILogic");
    RemoveSprite();
    _DropSlide();
    m_window.Close();
}

int CActivityBtnUILogic::Init()
{
    PanelJournal("CActivityBtnUILogic::Init");
    _InitActivityBtnUI();
    return 1;
}

void CActivityBtnUILogic::_InitActivityBtnUI()
{
    if (GetForm())
        return;
    if (!m_window.Load(kLayout))
        return;
    if (!m_window.Bind(kButton, m_pButton)) {
        engine::Log::print("CActivityBtnUILogic", "活动按钮界面CActivityBtnUILogic有指针为NULL");
        m_window.Close();
        m_pButton = nullptr;
        return;
    }
    m_pButton->SetEventListener(this,
                                static_cast<void (CObjectBase::*)(CWidget*)>(&CActivityBtnUILogic::_OnActivityBtnClicked));
    m_basePoint = GetForm()->getPosition();
    if (!m_window.Place()) {
        m_pButton = nullptr;
        return;
    }
    CreateSprite();
}

void CActivityBtnUILogic::CreateSprite()
{
    if (m_pRing || !m_pButton)
        return;
    SEffectInfo record;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kRingFolder, record);
    COneAnimationShow* ring = COneAnimationShow::CreateWithFile(kRingFolder);
    if (!ring)
        return;
    ring->setScale(record.Scale);
    ring->SetAnimation(record.ActionID, 0, -1, 0, 0.2f);
    m_pRing.reset(ring);
    ring->setVisible(true);
    const engine::Size size = m_pButton->getContentSize();
    ring->setPosition(size.width / 2, size.height / 2);
    m_pButton->addChild(ring, 0);
}

void CActivityBtnUILogic::RemoveSprite()
{
    if (!m_pRing || !m_pButton)
        return;
    m_pRing->removeFromParentAndCleanup(true);
    m_pRing.reset();
}

int CActivityBtnUILogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    PanelJournal("CActivityBtnUILogic::MessageProc");
    switch (id) {
    case kHudCollapse:
        _HadeUI();
        return 1;
    case kHudExpand:
        _ShowUI();
        return 1;
    case kGlow: {
        CDataParse in(payload, length);
        const bool on = in.ReadBOOL();
        if (in.Failed()) {
            Sarnik::CLog::Log(kLog, "528 cut short (%u bytes) dropped", length);
            return 1;
        }
        if (on)
            CreateSprite();
        else
            RemoveSprite();
        return 1;
    }
    default:
        return 0;
    }
}

bool CActivityBtnUILogic::_Frozen() const
{
    // In a zone and on the contest island the zone shows and hides the button itself.
    CRole* hero = CRole::GetInstance();
    return hero && (hero->IsInZone() || hero->IsInRaceIsland());
}

void CActivityBtnUILogic::_DropSlide()
{
    if (!m_pSlide)
        return;
    m_pSlide->release();
    m_pSlide = nullptr;
}

void CActivityBtnUILogic::_Slide(float raise)
{
    CWidgetForm* form = GetForm();
    _DropSlide();
    form->stopAllActions();
    m_pSlide = engine::MoveTo::create(kSlideTime, engine::Vec2(m_basePoint.x, m_basePoint.y + raise));
    m_pSlide->retain();
    form->runAction(m_pSlide);
}

void CActivityBtnUILogic::_HadeUI()
{
    if (!GetForm() || _Frozen())
        return;
    m_bHidden = true;
    _Slide(kAway);
}

void CActivityBtnUILogic::_ShowUI()
{
    if (!GetForm() || _Frozen())
        return;
    m_bHidden = false;
    _Slide(0.f);
}

void CActivityBtnUILogic::update(float dt)
{
    (void)dt;
    PanelJournal("CActivityBtnUILogic::update");
    CWidgetForm* form = GetForm();
    if (!form)
        return;
    if (m_bHidden) {
        if (m_pSlide && m_pSlide->isDone()) {
            form->setVisible(false);
            _DropSlide();
        }
        return;
    }
    form->setVisible(true);
    if (m_pSlide && m_pSlide->isDone())
        _DropSlide();
}

void CActivityBtnUILogic::SetFormShow(bool show)
{
    PanelJournal("CActivityBtnUILogic::SetFormShow");
    m_bFormShow = show;
    CWidgetForm* form = GetForm();
    if (!form)
        return;
    form->setVisible(show);
    if (!show) {
        m_bHidden = true;
    } else {
        CHideBtnLogic* collapse = CHideBtnLogic::GetInstance();
        m_bHidden = collapse && collapse->GetCurHideFlag();
    }
    form->setPosition(m_basePoint.x, m_bHidden ? m_basePoint.y + kAway : m_basePoint.y);
}

void CActivityBtnUILogic::_OnActivityBtnClicked(CWidget* widget)
{
    (void)widget;
    RemoveSprite();
    CDataBuff payload;
    payload.PushInt(0);
    SendMsg(kOpenHub, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
    UITotalByFlurry("eventmain");
    CDataBuff request;
    request.PushInt(static_cast<int>(kChallengeInfoRequest));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

}  // namespace Dax
