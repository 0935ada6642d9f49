/*
 * Builds and runs the row of function buttons, each in a window of its own. A slot number ties
 * everything together: it indexes kSlots, the windows, the buttons, the presence flags and the
 * slide-away actions. Init creates the windows for open functions and lays them out from right to
 * left; a later unlock message adds single buttons. Taps become messages to other panels, while
 * update counts idle seconds and asks for the row's removal. DoBeforeDestroy slides the row down,
 * and update reports it gone once the slide has ended.
 */
#include "Logic/MainLogicUI/MainBtnsLogic.h"

#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/GameGuide.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kEngineTag = "CMainBtnsLogic";
const char* const kSheet = "ui/mainUI_gongneng.plist";
const char* const kTexture = "ui/mainUI_gongneng.pvr";

// Only the slots that the code treats specially have a name; the others appear as plain numbers in
// the lists below and in _Tap.
enum { kCharacter = 0, kBag = 1, kVipShop = 9, kSettings = 10 };

// The position of an entry in kSlots is its slot; type is the function number that CGameGuide and
// the unlock message use.
struct SSlot {
    int type;
    const char* layout;
    const char* button;
    const char* missing;  // engine log line when the layout lacks its button; null for none
    int shownEvent;       // operator event raised while the button exists; 0 for none
};

// Slot order is the order on screen from left to right. Moving or inserting an entry also means
// changing the enum, kClosingOrder, kBuiltWhenOpen and the cases in _Tap, which hold slot numbers.
// The types are not sorted (706 stands in slot 8, 705 in slot 10), so a type is looked up by
// search.
const SSlot kSlots[CMainBtnsLogic::kSlotCount] = {
    {101, "ui/main_btn_player.ui", "mainUI_btn_juese_u1", "初始化人物按钮时有指针为NULL", 0},
    {102, "ui/main_btn_pack.ui", "mainUI_btn_pack_u1", "初始化背包按钮时有指针为NULL", 1030},
    {103, "ui/main_btn_skill.ui", "mainUI_btn_skill_u1", "初始化技能按钮时有指针为NULL", 1031},
    {104, "ui/main_btn_girl.ui", "mainUI_btn_girl_u1", "初始化美人按钮时有指针为NULL", 1032},
    {105, "ui/main_btn_task.ui", "mainUI_btn_task_u1", "初始化任务按钮时有指针为NULL", 1033},
    {106, "ui/main_btn_team.ui", "mainUI_btn_team_d1", "初始化队伍按钮时有指针为NULL", 0},
    {107, "ui/main_btn_friend.ui", "mainUI_btn_friend_u1", "初始化好友按钮时有指针为NULL", 0},
    {108, "ui/main_btn_banghui.ui", "mainUI_btn_banghui_u1", "初始化帮会按钮时有指针为NULL", 0},
    {706, "ui/main_btn_paihang.ui", "mainUI_btn_paihang_u1", "初始化排行按钮时有指针为NULL", 0},
    {110, "ui/main_btn_vipshop.ui", "mainUI_btn_vipshop_u1", "初始化商城按钮时有指针为NULL", 1036},
    {705, "ui/main_btn_option.ui", "mainUI_btn_option_u1", "初始化系统设置按钮时有指针为NULL", 1034},
    {109, "ui/main_btn_tree.ui", "mainUI_btn_tree_u1", nullptr, 0},
};

// The closing events go out in this order, not in slot order.
const int kClosingOrder[] = {kBag, 2, 3, 4, kSettings, kVipShop};

// Functions whose button is made at build when open, in this order.
const int kBuiltWhenOpen[] = {2, 3, 4, 5, 6, 7, kVipShop};

// The first-visit tab of the VIP shop needs none of these items in the bag.
const int kFirstVisitBlockers[] = {18137, 9695};
const int kFirstVisitFunction = 504;
const int kFirstVisitTab = 4, kDefaultTab = 1;

// The part of an idle second the frames have run. It belongs to the file, not to a row:
// a new row goes on with it, so its first idle second may come early.
float s_fFrameTime = 0.f;

float Px(float designPixels) { return PixelToPhysical(designPixels); }

void Post(unsigned int id) { SendMsg(id, nullptr, 0); }

void Post(unsigned int id, CDataBuff& payload) {
    SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

void PostRowRequest() {
    CDataBuff b;
    b.PushInt(0);
    b.PushBool(false);
    b.PushShort(0);
    Post(MsgId::kMainButtonsAsk, b);
}

}  // namespace

CMainBtnsLogic::CMainBtnsLogic() {}

CMainBtnsLogic::~CMainBtnsLogic() {
    // The events come first because the test needs the windows, which are closed below. Every slot
    // in kClosingOrder has a nonzero shownEvent, so value 2 here answers the value 1 raised when
    // the button was made.
    for (int slot : kClosingOrder)
        if (m_window[slot].GetWindow()) _RaiseOperator(kSlots[slot].shownEvent, 2);
    _ReleaseSlideAway();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The character window's action captures this, so actions are stopped before the object
        // goes away.
        if (CWidgetForm* form = m_window[slot].GetWindow()) form->stopAllActions();
        m_window[slot].Close();
        m_pButton[slot] = nullptr;
    }
    // The sheet goes last, after the windows that show its pictures are closed.
    if (m_bSheetLoaded) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        engine::TextureCache::getInstance()->removeTextureForKey(kTexture);
    }
}

bool CMainBtnsLogic::Init() {
    // The result is kept so that the destructor unloads only a sheet that this row loaded; a
    // failed load does not stop the build.
    m_bSheetLoaded = engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (_InitMainBtnsUI()) return true;
    // A row that failed would never slide away, so no later 235 could build one:
    // the hub deletes it on 236 instead.
    engine::Log::print(kEngineTag, "function-button row not built, removed again");
    Post(MsgId::kMainButtonsGone);
    return false;
}

// A function that is not open is skipped without error, but an open one whose window cannot be
// made fails the whole row. Windows already made then stay until the destructor closes them.
bool CMainBtnsLogic::_InitMainBtnsUI() {
    if (!_CreatFormByType(kCharacter) || !_CreatFormByType(kBag)) return false;
    CGameGuide* guide = CGameGuide::GetInstance();
    if (!guide) return false;
    for (int slot : kBuiltWhenOpen)
        if (guide->GetFunIsOpen(kSlots[slot].type) && !_CreatFormByType(slot)) return false;
    if (guide->GetFunIsOpen(kSlots[kSettings].type)) {
        if (!_CreatFormByType(kSettings)) return false;
        m_anchor = m_window[kSettings].GetWindow()->getPosition();
    } else {
        // Without settings the row still stands where the settings button would.
        CWindowHolder probe;
        // Loaded only to read the position from the layout; this window is never placed.
        if (!probe.Load(kSlots[kSettings].layout)) return false;
        m_anchor = probe.GetWindow()->getPosition();
    }
    if (CWidgetForm* settings = m_window[kSettings].GetWindow()) settings->setVisible(true);
    m_window[kCharacter].GetWindow()->runAction(engine::Sequence::create(
        {engine::CallFunc::create([this] { _PostRise(); }), engine::Delay::create(1.f)}));
    _SetNewPos();
    // Starts the idle count; update does nothing while the value is negative.
    m_fIdle = 0.f;
    return true;
}

void CMainBtnsLogic::_PostRise() { Post(MsgId::kHudRaise); }

void CMainBtnsLogic::ForgetFrameTimeForTest() { s_fFrameTime = 0.f; }

// False also when the slot already has its window, so false does not always mean that the button
// is missing. On success the window is placed, the tap handler is set and the slot is marked
// present.
bool CMainBtnsLogic::_CreatFormByType(int slot) {
    if (slot < 0 || slot >= kSlotCount || m_window[slot].GetWindow()) return false;
    const SSlot& s = kSlots[slot];
    CWindowHolder& window = m_window[slot];
    if (!window.Load(s.layout)) return false;
    window.Bind(s.button, m_pButton[slot]);
    if (!m_pButton[slot]) {
        if (s.missing) engine::Log::print(kEngineTag, "%s", s.missing);
        // Closing the window leaves the slot empty, so that a later call can try it again instead
        // of stopping at the check above.
        window.Close();
        return false;
    }
    if (!window.Place()) {
        m_pButton[slot] = nullptr;
        return false;
    }
    // All buttons share one handler; _OnButton finds the slot by comparing pointers.
    m_pButton[slot]->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(&CMainBtnsLogic::_OnButton));
    // These three stay hidden until _SetNewPos, or _UpdateMainBtns for a late settings button, has
    // put them in place.
    if (slot == kCharacter || slot == kBag || slot == kSettings) window.GetWindow()->setVisible(false);
    m_bPresent[slot] = true;
    if (s.shownEvent) _RaiseOperator(s.shownEvent, 1);
    return true;
}

// Walks from the last slot to the first and moves the cursor only for buttons that exist, so the
// row has no gaps. With slots 0, 1, 9 and 10 built, slot 10 stands at the anchor, 9 one width to
// its left, 1 two widths and 0 three.
void CMainBtnsLogic::_SetNewPos() {
    engine::Vec2 cursor = m_anchor;
    for (int slot = kSlotCount - 1; slot >= 0; --slot) {
        CWidgetForm* form = m_window[slot].GetWindow();
        if (!form) continue;
        if (!m_bPresent[slot]) {
            form->setVisible(false);
            continue;
        }
        form->setVisible(true);
        form->setPosition(cursor);
        // Each button starts at the anchor's height and rises by kRise within 0.2 s.
        form->runAction(engine::MoveTo::create(0.2f, engine::Vec2(cursor.x, cursor.y + Px(kRise))));
        cursor.x -= Px(kSlotWidth);
    }
    // The anchor's x now lies one width left of the row, so a second run would start from there.
    // Its y is unchanged, and the later slides go by that y alone.
    m_anchor = cursor;
}

// Returns 1 when the id belongs to the row, even if the message was too short to use, and 0 for
// all others.
int CMainBtnsLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    if (id != MsgId::kRowFunctionUnlocked) return 0;
    CDataParse in(payload, length);
    const int type = in.ReadINT();
    if (in.Failed()) {
        engine::Log::print(kEngineTag, "short unlock message (%u bytes) dropped", length);
        return 1;
    }
    _UpdateMainBtns(type);
    return 1;
}

void CMainBtnsLogic::_UpdateMainBtns(int type) {
    m_nLastType = type;
    // An unknown type gives -1 and leaves by the same check as slots 0 and 1.
    const int slot = GetPosByType(type);
    // The character and bag buttons always stand; they are never made here.
    if (slot <= kBag) return;
    engine::Vec2 point;
    // The last match wins, so point ends at the nearest present button on the left. With slots 0,
    // 1 and 3 standing, a new slot 5 goes one width to the right of slot 3.
    for (int lower = 0; lower < slot; ++lower)
        if (m_window[lower].GetWindow() && m_bPresent[lower]) point = m_window[lower].GetWindow()->getPosition();
    m_bPresent[slot] = true;
    point.x += Px(kSlotWidth);
    // The result is not needed: if the window already existed the call returns false, and the
    // block below still positions and shows it.
    _CreatFormByType(slot);
    if (CWidgetForm* form = m_window[slot].GetWindow()) {
        form->setPosition(point);
        // The settings button waits hidden for the build's layout; here none follows.
        form->setVisible(true);
    }
}

// Makes room for a button about to appear by sliding every lower one a width to the left, and
// gives the caller a point for it. An unknown type leaves point as it was.
void CMainBtnsLogic::GetNewFuncPosByType(int type, engine::Vec2& point) {
    const int slot = GetPosByType(type);
    if (slot < 0) return;
    for (int lower = 0; lower < slot; ++lower) {
        if (!m_bPresent[lower]) continue;
        CWidgetForm* form = m_window[lower].GetWindow();
        if (!form) return;
        // Read before the slide starts, so point holds the place the button is leaving. The last
        // one read belongs to the nearest lower button, whose old place becomes free for the new
        // one.
        point = form->getPosition();
        form->setVisible(true);
        form->runAction(
            engine::MoveTo::create(0.2f, engine::Vec2(point.x - Px(kSlotWidth), m_anchor.y + Px(kRise))));
    }
    // Half a slot to the right of and above that old place. For slot 0 the loop does not run, and
    // the caller's own point is shifted instead.
    point.x += Px(kSlotWidth / 2);
    point.y += Px(kSlotWidth / 2);
}

// Only starts the slide; the windows stay until the destructor runs. Each visible button returns
// to the height it rose from.
void CMainBtnsLogic::DoBeforeDestroy() {
    Post(MsgId::kHudLower);
    for (int slot = kSlotCount - 1; slot >= 0; --slot) {
        CWidgetForm* form = m_window[slot].GetWindow();
        if (!m_bPresent[slot] || !form || !form->isVisible()) continue;
        engine::MoveTo* down = engine::MoveTo::create(0.2f, engine::Vec2(form->getPositionX(), m_anchor.y));
        // The action is kept so that update can ask it whether the slide is over.
        m_slideAway[slot] = down;
        form->runAction(down);
    }
}

void CMainBtnsLogic::update(float dt) {
    // A negative count also holds back the check for the end of the slide below.
    if (m_fIdle < 0.f) return;
    // Frames of 0.4 s add up to 0.4, 0.8 and 1.2; the third passes the second, adds 1 to the idle
    // count and starts again from 0.
    s_fFrameTime += dt;
    if (s_fFrameTime > 1.f) {
        // One idle second per frame that passes the second, its overshoot dropped: a long
        // frame (a return from the background) counts as one second, not as all it took.
        s_fFrameTime = 0.f;
        m_fIdle += 1.f;
        CSystemSetting* setting = CSystemSetting::GetInstance();
        // The setting only holds back the request. The idle count goes on, so switching it off
        // later can bring the request at the next idle second.
        const bool keep = setting && setting->getClientValue(CLIENT_KEEP_MAIN_BUTTONS);
        // Repeats every further second until the row is gone or a tap resets the count.
        if (m_fIdle >= kIdleSeconds && !keep) PostRowRequest();
    }
    // Slot 0 speaks for the whole row: the character button is part of every built row, and all
    // slides take the same 0.2 s.
    if (m_slideAway[0] && m_slideAway[0]->isDone()) {
        Post(MsgId::kMainButtonsGone);
        // Without this the finished action would be found again, and the message posted again, on
        // each later frame.
        _ReleaseSlideAway();
    }
}

void CMainBtnsLogic::_ReleaseSlideAway() {
    for (engine::RefPtr<engine::Action>& action : m_slideAway) action.reset();
}

void CMainBtnsLogic::_OnButton(CWidget* widget) {
    if (!widget) return;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (m_pButton[slot] && widget == m_pButton[slot]) {
            _Tap(slot);
            return;
        }
}

// The panel's message goes out first, then the analytics mark, then the operator event. A slot
// without a mark or an operation skips that step.
void CMainBtnsLogic::_Tap(int slot) {
    // Per button: what is posted, the analytics mark, the tutorial operation, and
    // whether the tap counts against the idle collapse.
    const char* mark = nullptr;
    int operation = 0;
    bool resetIdle = true;
    CDataBuff b;
    switch (slot) {
    case kCharacter:
        Post(MsgId::kRowCharacterTap);
        // Sent without a payload here, while the bag button sends the same id with a true flag.
        Post(MsgId::kBagOpen);
        mark = "charic";
        break;
    case kBag:
        b.PushBool(true);
        Post(MsgId::kBagOpen, b);
        mark = "bag", operation = 13;
        break;
    case 2:
        b.PushBool(true);
        Post(MsgId::kOpenSkillPanel, b);
        mark = "skill", operation = 14;
        break;
    case 3:
        Post(MsgId::kPetWindowOpen);
        mark = "beauty", operation = 15;
        break;
    case 4:
        b.PushInt(0);
        b.PushInt(1);
        Post(MsgId::kRowTaskTap, b);
        mark = "queststory", operation = 19;
        break;
    case 5:
        Post(MsgId::kRowTeamTap);
        mark = "party", operation = 9;
        break;
    case 6:
        Post(MsgId::kRowFriendTap);
        mark = "firiend", operation = 10;
        break;
    case 7:
        Post(MsgId::kRowGuildTap);
        mark = "guild", operation = 11;
        break;
    case 8:
        // This button posts no panel message: the operator event is all that the tap sends, and
        // the idle count runs on.
        operation = 12, resetIdle = false;
        break;
    case kVipShop:
        // Ask for the tab once per tap: the call can mark the first visit as used, and a second
        // call would then give the default tab.
        b.PushInt(_VipShopTab());
        b.PushInt(0);
        Post(MsgId::kRowVipShopTap, b);
        operation = 8;
        break;
    case kSettings:
        Post(MsgId::kSettingToggle);
        break;
    // Slot 11 is the one left, since _OnButton passes only slots of the table.
    default:
        Post(MsgId::kRowGodTreeTap);
        operation = 18, resetIdle = false;
        break;
    }
    if (mark) UITotalByFlurry(mark);
    if (operation) _RaiseOperator(operation, 0);
    if (resetIdle) m_fIdle = 0.f;
}

// Gives tab 4 only when the realm level is 0, the shop has not been marked as clicked, function
// 504 is open and the bag holds neither blocking item unexpired. Otherwise it gives tab 1 and
// leaves the mark alone, so a later tap can still qualify.
int CMainBtnsLogic::_VipShopTab() const {
    CRole* hero = CRole::GetInstance();
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    CGameGuide* guide = CGameGuide::GetInstance();
    if (!hero || !world || !guide) return kDefaultTab;
    if (hero->GetRealmInfo().nRealmLevel != 0 || world->GetIsClickShopBtn() ||
        !guide->GetFunIsOpen(kFirstVisitFunction))
        return kDefaultTab;
    // Without a bag object the items count as not held.
    if (CBackPackage* bag = CBackPackage::GetInstance()) {
        for (int item : kFirstVisitBlockers)
            if (bag->GetItemNumNotExpired(item) > 0) return kDefaultTab;
    }
    // Changes the shared world object although the method is const: from now on the check above
    // sends every tap to tab 1.
    world->SetIsClickShopBtn(true);
    return kFirstVisitTab;
}

// The row uses three kinds: 0 for a tap, 1 when a button is made and 2 when the row is destroyed.
// Without a dispatcher the event is dropped.
void CMainBtnsLogic::_RaiseOperator(int operation, int kind) const {
    COperatorEvent event;
    event.nOperateId = operation;
    event.nValue = kind;
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

engine::Vec2 CMainBtnsLogic::GetBackpackPos() const {
    CWidgetForm* bag = m_window[kBag].GetWindow();
    if (!bag) return engine::Vec2();
    // The middle of the window's width at the window's own y; without a bag window the result is
    // the default vector.
    return engine::Vec2(bag->getPositionX() + bag->getContentSize().width / 2, bag->getPositionY());
}

// The character window exists in every built row, so a non-null result also tells others, such as
// the level-up banner, that the row is standing.
CWidgetForm* CMainBtnsLogic::GetOneForm() const { return m_window[kCharacter].GetWindow(); }

CWidgetForm* CMainBtnsLogic::GetFormByPos(int slot) const {
    return slot >= 0 && slot < kSlotCount ? m_window[slot].GetWindow() : nullptr;
}

int CMainBtnsLogic::GetPosByType(int type) {
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (kSlots[slot].type == type) return slot;
    return -1;
}

// No slot has type 0, so 0 clearly marks a slot number out of range.
int CMainBtnsLogic::GetTypeByPos(int slot) { return slot >= 0 && slot < kSlotCount ? kSlots[slot].type : 0; }

// Reports the flag, not the window: _UpdateMainBtns sets it before it tries to create the button.
bool CMainBtnsLogic::IsSlotPresent(int slot) const { return slot >= 0 && slot < kSlotCount && m_bPresent[slot]; }

}  // namespace Dax
