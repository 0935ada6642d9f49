/*
 * Drives the dialog window of an NPC that offers a service. Init loads the layout, binds the
 * widgets and leaves the window hidden; MessageProc then stores the NPC id, and OpenFuncUI fills
 * the widgets from that NPC's template and shows them. m_bChecked records whether the build
 * succeeded, and OpenFuncUI does nothing without it. The dialog does not close itself: its buttons
 * and the NPC's departure post a close message.
 */
#include "Logic/NpcDialog/FuncNpcUI.h"

#include "Eneity/Npc.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Logic/NpcDialog/TaskNpcUI.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CFuncNpcUI::kLayout = "ui/npc_gongneng.ui";

namespace {

const char* const kEngineTag = "CFuncNpcUI";
const int kShopFunction = 2;
const int kWarehouseFunction = 5;

void Post(unsigned int id, const CDataBuff* payload = nullptr) {
    if (payload)
        SendMsg(id, payload->GetData(), static_cast<unsigned int>(payload->GetLength()));
    else
        SendMsg(id, nullptr, 0);
}

}  // namespace

CFuncNpcUI::CFuncNpcUI() {}

CFuncNpcUI::~CFuncNpcUI() {
    // Listeners go first so that no event reaches a half-destroyed dialog; the head goes before
    // the window because it is a child of the window's form.
    m_listeners.Clear();
    _RemoveHead();
    m_window.Close();
}

int CFuncNpcUI::Init() {
    // The result is 1 even when the build failed, so success has to be read from NullPointerCheck.
    InitNpcUI();
    return 1;
}

void CFuncNpcUI::InitNpcUI() {
    if (m_window.GetWindow()) return;
    if (!m_window.Load(kLayout)) {
        engine::Log::print(kEngineTag, "m_pFuncNpcUI创建失败...");
        return;
    }
    m_window.Bind("currency_btn_close_u1", m_pClose);
    m_window.Bind("currency_btn_long_u1", m_pFunc);
    m_window.Bind("currency_btn_long_u2", m_pTask);
    m_window.Bind("static_txt_mingcheng", m_pTitleLabel);
    m_window.Bind("static_txt_01", m_pNpcTitle);
    m_window.Bind("static_txt_02", m_pNpcName);
    m_window.Bind("static_txt_03", m_pDialog);
    m_window.Bind("icon_01", m_pHeadAnchor);
    // One missing widget fails the whole build, which is why later code uses the bound pointers
    // without testing each one.
    m_bChecked = m_window.AllBound();
    if (!NullPointerCheck()) {
        m_window.Close();
        return;
    }
    m_pTask->setVisible(false);
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CFuncNpcUI::_OnCloseBtnClicked));
    m_pFunc->SetEventListener(this, static_cast<WidgetCallBack>(&CFuncNpcUI::_OnFuncOtherBtnClicked));
    m_pTask->SetEventListener(this, static_cast<WidgetCallBack>(&CFuncNpcUI::_OnFuncTaskBtnClicked));
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CFuncNpcUI::EntityDisappear);
    if (!m_window.Place()) {
        // Clearing the flag makes OpenFuncUI return early, and dropping the listener stops an
        // unplaced dialog from posting close messages.
        m_bChecked = false;
        m_listeners.Clear();
        return;
    }
    m_window.GetWindow()->setVisible(false);
}

bool CFuncNpcUI::NullPointerCheck() const {
    if (m_bChecked) return true;
    engine::Log::print(kEngineTag, "NullPointerCheck()失败");
    return false;
}

int CFuncNpcUI::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    if (id != MsgId::kNpcFuncWindow) return 0;
    SNpcTalk talk;
    if (!talk.Read(id, payload, length)) return 0;
    // Stored before the value is looked at, because OpenFuncUI takes the NPC from this member and
    // not from a parameter.
    m_nNpcId = talk.nNpcId;
    if (talk.nValue == 0) OpenFuncUI();
    return 0;
}

void CFuncNpcUI::_RemoveHead() {
    if (m_pHead) m_pHead->removeFromParentAndCleanup(true);
    m_pHead.reset();
}

void CFuncNpcUI::OpenFuncUI() {
    CTempletMgr* templates = CTempletMgr::GetInstance();
    CNpc* npc = templates ? dynamic_cast<CNpc*>(templates->GetTempletObj(ECT_NPC, static_cast<unsigned int>(m_nNpcId)))
                          : nullptr;
    // Every precondition is tested before the first widget changes, so an unknown NPC id leaves
    // the dialog as it was.
    if (!m_bChecked || !m_window.GetWindow() || !npc) return;
    CWidgetForm* form = m_window.GetWindow();
    m_nFuncId = npc->GetFuncId();
    m_nShopModelId = npc->GetShopModelID();
    m_nNpcId = static_cast<int>(npc->GetTempleteId());
    m_pFunc->setVisible(false);
    m_pNpcTitle->SetText(npc->GetTitle());
    // The dialog is refilled for each NPC, so the former head must leave the form before a new one
    // is added; without an image the place stays empty.
    _RemoveHead();
    if (engine::Sprite* head = engine::Sprite::create(npc->GetHeadImage())) {
        m_pHead.reset(head);
        head->setAnchorPoint(engine::Vec2(0.f, 0.f));
        head->setPosition(m_pHeadAnchor->getPosition());
        form->addChild(head, 0);
    }
    // Ids 2 to 6 get the service text and the button; 1 or 7, for example, gets the greeting, and
    // the button stays hidden from above.
    if (m_nFuncId >= 2 && m_nFuncId <= 6) {
        m_pDialog->SetText(npc->GetFuncDesc());
        m_pFunc->setVisible(true);
        m_pFunc->SetText(npc->GetFuncName());
        m_pFunc->SetColor(245, 222, 179);
    } else {
        m_pDialog->SetText(npc->GetDialog());
    }
    m_pNpcName->SetText(npc->GetName());
    m_pDialog->SetReturnWidth(PixelToPhysical(400));
    Post(MsgId::kTaskNpcClose);
    form->setVisible(true);
}

void CFuncNpcUI::_OnCloseBtnClicked(CWidget* widget) {
    (void)widget;
    Post(MsgId::kFuncNpcClose);
}

void CFuncNpcUI::_OnFuncOtherBtnClicked(CWidget* widget) {
    (void)widget;
    if (m_nFuncId == kShopFunction) {
        CDataBuff shop;
        shop.PushInt(m_nNpcId);
        shop.PushInt(m_nShopModelId);
        shop.PushInt(0);
        shop.PushInt(0);
        Post(MsgId::kNpcShopOpen, &shop);
        Post(MsgId::kBagOpen);
    } else if (m_nFuncId == kWarehouseFunction) {
        Post(MsgId::kBagOpen);
        CDataBuff store;
        store.PushInt(m_nNpcId);
        Post(MsgId::kWarehouseOpen, &store);
    }
    // Posted last, after the ids have gone into the payloads, since the hub deletes this dialog on
    // it. Function ids other than 2 and 5 come straight here.
    Post(MsgId::kFuncNpcClose);
}

void CFuncNpcUI::_OnFuncTaskBtnClicked(CWidget* widget) { (void)widget; }

void CFuncNpcUI::EntityDisappear(CNpcLeaveMap& event) {
    // Compares template ids, so the departure of other NPCs leaves the dialog open.
    if (event.nTempleteId == m_nNpcId) Post(MsgId::kFuncNpcClose);
}

}  // namespace Dax
