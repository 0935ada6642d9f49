/*
 * Runs the button that opens the activity hub, with an animated ring as its marker. Init loads the
 * window, attaches the slide and creates the ring; after that, messages collapse or expand the
 * slide and switch the ring. The methods that move the slide test GetForm() first, so they do
 * nothing before a successful Init. A tap removes the ring, opens the hub locally and asks the
 * server for challenge data.
 */
#include "Logic/MainLogicUI/TopUI/ActivityBtnUILogic.h"

#include <string>

#include "Config/EffectInfoMgr.h"
#include "Engine/Log.h"
#include "Message/MsgIds.h"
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
const unsigned int kHudCollapse = MsgId::kHudCollapse, kHudExpand = MsgId::kHudShowAgain;
const unsigned int kGlow = MsgId::kActivityGlow;
const unsigned int kOpenHub = MsgId::kHubFunctionUnlocked;
const unsigned int kChallengeInfoRequest = MsgId::kChallengeInfoAsk;

} // namespace

CActivityBtnUILogic::CActivityBtnUILogic()
{
    PanelJournal("CActivityBtnUILogic::CActivityBtnUILogic");
}

CActivityBtnUILogic::~CActivityBtnUILogic()
{
    PanelJournal("CActivityBtnUILogic::~CActivityBtnUILogic");
    // The ring goes first, while the button it hangs on still exists; the window that holds the
    // button closes last.
    RemoveSprite();
    m_slide.Detach();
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
    m_slide.Attach(GetForm());
    // The slide is already attached at this point, so a failed Place has to detach it again.
    if (!m_window.Place()) {
        m_slide.Detach();
        m_pButton = nullptr;
        return;
    }
    CreateSprite();
}

void CActivityBtnUILogic::CreateSprite()
{
    // At most one ring exists, so a glow message that arrives while one is showing changes
    // nothing.
    if (m_pRing || !m_pButton)
        return;
    SEffectInfo record;
    // Without the effect manager the record keeps its default values and the ring is still created
    // from them.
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
    // Half the content size centres the ring: a button of 80 by 60 gets it at (40, 30).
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
        // A payload too short for the flag leaves the ring as it is, yet the message still counts
        // as handled.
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

void CActivityBtnUILogic::_HadeUI()
{
    if (GetForm())
        m_slide.Collapse();
}

void CActivityBtnUILogic::_ShowUI()
{
    if (GetForm())
        m_slide.Expand();
}

void CActivityBtnUILogic::update(float dt)
{
    (void)dt;
    PanelJournal("CActivityBtnUILogic::update");
    if (GetForm())
        m_slide.Update();
}

void CActivityBtnUILogic::SetFormShow(bool show)
{
    PanelJournal("CActivityBtnUILogic::SetFormShow");
    // The wish is stored even without a form, so IsFormShow() reports the last call either way.
    m_bFormShow = show;
    if (GetForm())
        m_slide.SetFormShow(show);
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
    // The server request carries its message id as the first int of the data, whereas SendMsg
    // takes the id as a separate argument.
    request.PushInt(static_cast<int>(kChallengeInfoRequest));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

}  // namespace Dax
