/*
 * Builds and runs the pop-up menu of actions on another player. InitShow loads the form and stores
 * the player, AddFunction calls hand out its buttons in order, and FinishShow appends Close,
 * registers the form and places it. m_nState guards that order, and entries are refused outside
 * the opened and added states. A tap on a button runs a handler that reads the stored player and,
 * in most cases, ends in _Reset, which frees the form and returns to idle. A touch outside the
 * used cells closes the menu as well.
 */
#include "Logic/MainLogicUI/InterfaceFunEx.h"

#include <cmath>

#include "Config/LanguageWordsMgr.h"
#include "Engine/Log.h"
#include "Engine/TouchDispatcher.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/OtherPlayer/OtherPlayerRecords.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Trade/TradeSystem.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/GameGuide.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CInterfaceFunEx::kLayout = "ui/main_jiaohu2.ui";

namespace {

const char* const kEngineTag = "CInterfaceFunEx";
const int kMenuZ = 800;

// Text id, fallback label and unlock gate (0: none) of each general function.
struct SGeneral {
    int textId;
    const char* fallback;
    int gate;
};
// The row index is the function type given to AddFunction. The handler table in the constructor
// uses the same order, so a new row needs its handler at the same place.
const SGeneral kGenerals[CInterfaceFunEx::kFunctionCount] = {
    {107620001, "View", 0},   {107620002, "Trade", 0}, {107620003, "Marry", 917}, {107620004, "Avoid", 0},
    {107620005, "Report", 0}, {107620006, "Stall", 405}, {107620007, "Team", 106}, {107620008, "Guild", 108},
    {107620009, "Talk", 0},   {107620010, "Friend", 107}, {107620011, "Close", 0},
};

// Without a guide every gated function counts as closed.
bool FunctionOpen(int id) {
    CGameGuide* guide = CGameGuide::GetInstance();
    return guide && guide->GetFunIsOpen(id);
}

void Request(const CDataBuff& buff) { SendMsgToServer(buff.GetData(), buff.GetLength(), 0); }

}  // namespace

// Labels are looked up once here and reused by each later menu; without the word table the English
// fallbacks stand in.
CInterfaceFunEx::CInterfaceFunEx() {
    const GeneralHandler handlers[kFunctionCount] = {
        &CInterfaceFunEx::_OnView,  &CInterfaceFunEx::_OnTrade,     &CInterfaceFunEx::_OnMarry,
        &CInterfaceFunEx::_OnCloseOnly, &CInterfaceFunEx::_OnCloseOnly, &CInterfaceFunEx::_OnStall,
        &CInterfaceFunEx::_OnTeam,  &CInterfaceFunEx::_OnGuild,     &CInterfaceFunEx::_OnTalk,
        &CInterfaceFunEx::_OnFriend, &CInterfaceFunEx::_OnCloseOnly,
    };
    CLanguageWords* words = CLanguageWords::GetInstance();
    for (int i = 0; i < kFunctionCount; ++i) {
        m_general[i].label = words ? words->GetLanguageData(kGenerals[i].textId, kGenerals[i].fallback)
                                   : kGenerals[i].fallback;
        m_general[i].handler = handlers[i];
    }
}

CInterfaceFunEx::~CInterfaceFunEx() {
    _Reset();
    for (GeneralFunctionInfo& info : m_general) info = GeneralFunctionInfo();
}

// Any menu still standing is reset first. The buttons are collected as btn1, btn2 and so on, so
// m_buttons[0] is btn1; the layout arithmetic in ccTouchBegan relies on that order.
bool CInterfaceFunEx::_MyInit() {
    _Reset();
    CWidgetForm* form = CWidgetForm::Node(kLayout);
    if (!form) {
        engine::Log::print(kEngineTag, "UI file: [%s] load fail!", kLayout);
        return false;
    }
    m_pForm.reset(form);
    for (int i = 1; i <= kButtons; ++i) {
        const std::string name = "btn" + std::to_string(i);
        CButton* button = dynamic_cast<CButton*>(form->GetChild(name));
        if (!button) {
            engine::Log::print(kEngineTag, "[InterfaceFunEx::_MyInit], button [%s] in [%s] is NULL", name.c_str(),
                               kLayout);
            // The collected pointers belong to the form's children, so the list is emptied
            // together with the form.
            m_pForm.reset();
            m_buttons.clear();
            return false;
        }
        // Hidden until _NextButton hands it out, so unused cells stay blank.
        button->setVisible(false);
        m_buttons.push_back(button);
    }
    return true;
}

// May be called while a menu is shown, which is then replaced. On failure the state is idle again
// and false comes back.
bool CInterfaceFunEx::InitShow(const std::string& playerName, unsigned long long playerId, int entryName) {
    DAX_ASSERT(m_nState == kIdle || m_nState == kShown);
    m_nState = kOpening;
    if (!_MyInit()) {
        _Reset();
        m_nState = kIdle;
        return false;
    }
    // Stored after _MyInit, whose reset would wipe the player of the new menu along with the old
    // one.
    m_strPlayerName = playerName;
    m_llPlayerId = playerId;
    m_nEntryName = entryName;
    m_nState = kOpened;
    return true;
}

// Entries are taken between InitShow and FinishShow while a button is free; otherwise the caller's
// function and line are reported and nothing changes.
bool CInterfaceFunEx::_CanAdd(const char* function, int line) {
    const bool ok = (m_nState == kOpened || m_nState == kAdded) && m_pForm &&
                    m_nCount < static_cast<int>(m_buttons.size());
    if (!ok) AssertError(__FILE__, function, line);
    return ok;
}

// m_nCount is both the number of used buttons and the index of the next one. The label also
// becomes the widget's name, by which _OnUserDefined finds its callback. Callers check _CanAdd
// first, as the index is not tested here.
CButton* CInterfaceFunEx::_NextButton(const std::string& label) {
    CButton* button = m_buttons[static_cast<size_t>(m_nCount)];
    button->SetName(label);
    button->SetText(label);
    button->setVisible(true);
    ++m_nCount;
    return button;
}

void CInterfaceFunEx::AddFunction(int type) {
    if (type < 0 || type >= kFunctionCount) {
        AssertError(__FILE__, __func__, __LINE__);
        return;
    }
    // A closed marriage function leaves before the state checks, so the state stays as it was.
    // Other closed functions get as far as the added state, but without a button.
    if (type == kMarry && !FunctionOpen(kGenerals[kMarry].gate)) return;
    // Thirteen entries at most before Close, which takes the fourteenth button.
    const bool room = type == kClose || m_nCount < kButtons - 1;
    if (!room) AssertError(__FILE__, __func__, __LINE__);
    if (!room || !_CanAdd(__func__, __LINE__)) return;
    m_nState = kAdding;
    const int gate = kGenerals[type].gate;
    if (gate == 0 || FunctionOpen(gate)) {
        CButton* button = _NextButton(m_general[type].label);
        button->SetEventListener(this, static_cast<WidgetCallBack>(m_general[type].handler));
        if (type == kClose) button->SetColor(255, 0, 0);
    }
    m_nState = kAdded;
}

// With `show` false no button is used, yet the menu still counts as added to. `target` is kept as
// a raw pointer and must live until the menu is reset.
void CInterfaceFunEx::AddFunction(const std::string& label, bool show, CObjectBase* target, UserCallback callback) {
    const bool room = m_nCount < kButtons - 1;
    if (!room) AssertError(__FILE__, __func__, __LINE__);
    if (!room || !_CanAdd(__func__, __LINE__)) return;
    m_nState = kAdding;
    if (show) {
        CButton* button = _NextButton(label);
        UserDefinedFunctionInfo info;
        info.label = label;
        info.target = target;
        info.callback = callback;
        m_userDefined.emplace(label, info);  // a label already there keeps its first callback
        button->SetEventListener(this, static_cast<WidgetCallBack>(&CInterfaceFunEx::_OnUserDefined));
    }
    m_nState = kAdded;
}

void CInterfaceFunEx::FinishShow(float x, float y, int alignment) {
    if (m_nState != kAdded) AssertError(__FILE__, __func__, __LINE__);
    // An opened menu without entries still goes up with Close alone; with no form, or
    // shown already (its form is in the registry), there is nothing to finish.
    if ((m_nState != kAdded && m_nState != kOpened) || !m_pForm) return;
    // Close has to be added before the placing below, because the row steps use the count with
    // Close in it.
    AddFunction(kClose);
    m_nState = kFinishing;
    m_fX = x;
    m_fY = y;
    if (CWidgetMgr* registry = CWidgetMgr::GetInstance()) registry->addChild(m_pForm.get(), kMenuZ);
    float top = 0.f;
    if (alignment == kAlignBottom) {
        const float h = m_buttons[0]->getContentSize().height;
        // Fewer entries move the form down by whole button heights. With y 300 and h 40, up to 4
        // entries give 220, 5 to 9 give 260, and 10 or more give 300.
        top = m_nCount <= 4 ? y - 2 * h : (m_nCount <= 9 ? y - h : y);
    } else if (alignment == kAlignTop) {
        top = y - m_pForm->getContentSize().height;
    }
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // A missing or non-positive scale falls back to 1, which keeps the divisions below valid.
    const float scale = settings && settings->GetScale() > 0.f ? settings->GetScale() : 1.f;
    // The form is placed in unscaled units: x 300 at scale 1.5 becomes 200. m_fX keeps this
    // divided value, while m_fY keeps y as given.
    m_fX = x / scale;
    m_pForm->setPosition(m_fX, top / scale);
    m_nState = kShown;
}

// Closes the menu only for the entry that opened it, so one panel cannot close a menu raised by
// another.
void CInterfaceFunEx::HideForm(int entryName) {
    if (m_nEntryName == entryName) _Reset();
}

// Decides whether a touch closes the menu and returns false on every path, also after closing. At
// least six buttons are needed, because the cell size is measured between btn1, btn2 and btn6.
bool CInterfaceFunEx::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    if (m_nState != kShown || !m_pForm || !touch || m_buttons.size() < 6) return false;
    const engine::Vec2 p = m_pForm->convertToNodeSpaceAR(touch->getLocation());
    const engine::Size size = m_pForm->getContentSize();
    // Five buttons make a row, so btn6 lies directly below btn1 and their distance is the row
    // height; btn1 and btn2 give the column width.
    const float rowH = std::trunc(m_buttons[0]->getPositionY() - m_buttons[5]->getPositionY());
    const float colW = std::trunc(m_buttons[1]->getPositionX() - m_buttons[0]->getPositionX());
    // Rounds up to whole rows: 7 entries give (7 + 4) / 5 = 2. With a form height of 200 and rows
    // of 50, the used area then starts at y 100.
    const int rows = (m_nCount + 4) / 5;
    const float bottom = size.height - rows * rowH;
    const bool inside = p.x >= 0.f && p.x <= size.width && p.y >= bottom && p.y <= size.height;
    if (!inside) {
        _Reset();
        return false;
    }
    if (m_nCount % 5 != 0) {
        // The empty cells of the last, partial row.
        const float left = (m_nCount % 5) * colW;
        if (p.x >= left && p.x <= size.width && p.y >= bottom && p.y <= bottom + rowH) _Reset();
    }
    return false;
}

// The one way back to idle, used by closing, by failed opening and by reopening. It wipes the
// player's id and name, so handlers must send their requests before calling it.
void CInterfaceFunEx::_Reset() {
    if (m_pForm) {
        m_nState = kClosing;
        // A tapped button's handler may close the menu: the form outlives this frame.
        m_pForm->retain();
        m_pForm->autorelease();
        // A form that FinishShow never registered has no parent and is simply released.
        if (m_pForm->getParent()) {
            if (CWidgetMgr* registry = CWidgetMgr::GetInstance())
                registry->removeChild(m_pForm.get(), true);
            else
                m_pForm->removeFromParentAndCleanup(true);
        }
        m_userDefined.clear();
        m_buttons.clear();
        m_pForm.reset();
        m_llPlayerId = 0;
        m_fX = m_fY = 0.f;
        m_strPlayerName.clear();
        m_nCount = 0;
        m_nEntryName = kEntryNone;
    }
    m_nState = kIdle;
}

void CInterfaceFunEx::_OnView(CWidget* widget) {
    (void)widget;
    SendViewPlayer(static_cast<uint64_t>(m_llPlayerId), 0);
    SendViewPlayer(static_cast<uint64_t>(m_llPlayerId), 1);
    _Reset();
}

void CInterfaceFunEx::_OnTrade(CWidget* widget) {
    (void)widget;
    engine::Log::print(kEngineTag, "targetID: %llu", m_llPlayerId);
    if (CTradeSystem* trade = CTradeSystem::GetInstance()) trade->TradeRequest(m_llPlayerId);
    _Reset();
}

void CInterfaceFunEx::_OnMarry(CWidget* widget) {
    (void)widget;
    CDataBuff request;
    // The message id goes first, then the player; the server request is written in this order.
    request.PushInt(MsgId::kMarryPropose);
    request.PushUInt64(m_llPlayerId);
    Request(request);
    _Reset();
}

void CInterfaceFunEx::_OnCloseOnly(CWidget* widget) {
    (void)widget;
    _Reset();
}

void CInterfaceFunEx::_OnStall(CWidget* widget) {
    (void)widget;
    // The gate is asked again at the tap. When it is closed, a report message is raised in place
    // of the request, and the menu closes either way.
    if (FunctionOpen(kGenerals[kStall].gate)) {
        CDataBuff payload;
        payload.PushUInt64(m_llPlayerId);
        payload.PushString(m_strPlayerName);
        SendMsg(MsgId::kStallView, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
    } else if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        CReportMessageEvent report;
        report.strText = UIText(107620012);
        report.nType = 0;
        bus->DispatchEvent(report);
    }
    _Reset();
}

void CInterfaceFunEx::_OnTeam(CWidget* widget) {
    (void)widget;
    if (!FunctionOpen(kGenerals[kTeam].gate)) {
        SendNoticeMsg(static_cast<Notice_type>(1), UIText(107620013).c_str());
        // Unlike the stall entry, a closed team function only shows a notice and leaves the menu
        // open.
        return;
    }
    engine::Log::print(kEngineTag, "targetID: %llu", m_llPlayerId);
    CDataBuff request;
    request.PushInt(MsgId::kTeamInvite);
    request.PushUInt64(m_llPlayerId);
    request.PushInt(0);
    Request(request);
    _Reset();
}

void CInterfaceFunEx::_OnGuild(CWidget* widget) {
    (void)widget;
    CGuildManager* guild = CGuildManager::GetInstance();
    CDataBuff request;
    request.PushInt(MsgId::kGuildInvite);
    // The guild comes before the player in the request; without a guild manager its id is sent as
    // 0.
    request.PushUInt64(guild ? guild->GetCurrentGuildID() : 0);
    request.PushUInt64(m_llPlayerId);
    Request(request);
    _Reset();
}

void CInterfaceFunEx::_OnTalk(CWidget* widget) {
    (void)widget;
    // Without a name or an id there is nobody to talk to: nothing is sent and the menu stays.
    if (m_strPlayerName.empty() || m_llPlayerId == 0) return;
    CDataBuff payload;
    payload.PushString(m_strPlayerName);
    payload.PushUInt64(m_llPlayerId);
    SendMsg(MsgId::kPrivateChatOpen, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
    _Reset();
}

void CInterfaceFunEx::_OnFriend(CWidget* widget) {
    (void)widget;
    if (CFriendsLogic* friends = CFriendsLogic::GetInstance()) friends->AddFriend(m_llPlayerId, 0);
    _Reset();
}

// Looks the callback up by the widget's name, so entries with equal labels run the first one's
// callback. The menu is not closed here; the callback may do that itself, which empties the map,
// so `it` must not be used after the call.
void CInterfaceFunEx::_OnUserDefined(CWidget* widget) {
    if (!widget) return;
    auto it = m_userDefined.find(widget->GetName());
    if (it == m_userDefined.end() || !it->second.target || !it->second.callback) return;
    (it->second.target->*(it->second.callback))(m_llPlayerId);
}

}  // namespace Dax
