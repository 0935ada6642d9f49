// The trade's three windows: the request icon, the request dialog and the trade
// window with both offers, the lock overlay, put mode, the drop target and the
// move above the on-screen keyboard.
#include "Logic/Trade/TradeSystem.h"

#include <cstdio>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Engine/Action.h"
#include "Engine/Files.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/CDragEvent.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/DragRecords.h"
#include "SDK/xml/CXmlParser.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "TradeSystem.log";
const char* const kIconLayout = "ui/trade_main.ui";
const char* const kRequestLayout = "ui/trade_launch.ui";
const char* const kMainLayout = "ui/trade.ui";
const char* const kSheet = "ui/trade.plist";
const char* const kKeyboardFile = "Config/database/VirtualKeyboard.xml";
const float kSlideSeconds = 0.15f;
// OnEvtBackbageUIClose compares an operator event's nOperateId with kBagWindowId and its nValue
// with kBagClosed. Both have to match before put mode ends on its own.
const int kBagWindowId = 1001;
const int kBagClosed = 2;
const unsigned int kAmountChars = 20;

// An empty text is reported and leaves the layout's own wording in place. A null widget is
// ignored, which lets callers pass the result of a Find straight in, and so is a widget that is
// not a CStaticText.
void SetFixedText(CWidget* widget, int id)
{
    if (!widget) return;
    const std::string text = UIText(id);
    if (text.empty()) {
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", id);
        return;
    }
    if (CStaticText* label = dynamic_cast<CStaticText*>(widget)) label->SetText(text);
}

// The fallback serves twice: the word table gets it for an id it lacks, and it is returned
// directly when there is no table at all.
std::string TextOr(int id, const char* fallback)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id, fallback) : fallback;
}

// kKeep leaves the button in whatever state it has. Of the other values, kOn enables it and
// anything else disables it.
void Enable(CButton* button, int on)
{
    if (button && on != CTradeSystem::kKeep) button->SetIsEnable(on == CTradeSystem::kOn);
}

}  // namespace

// ---- lock overlay ----

TradeLockGroup::TradeLockGroup() {}

// Fills strText[0] to strText[5] from the ids 105220001 to 105220006. Update picks its lines by
// index, so the ids and those indexes have to stay in step.
void TradeLockGroup::LoadTexts()
{
    for (int i = 0; i < 6; ++i) strText[i] = UIText(105220001 + i);
}

// Index 0 takes the widgets whose names end in "_2", the partner's side, and index 1 the hero's
// own. Update relies on this: TS_TARGET_LOCKED shows side 0 and TS_SELF_LOCKED side 1. All eight
// widgets have to be found for the result to be true.
bool TradeLockGroup::Bind(CWindowHolder& window)
{
    window.Bind("currency_frame_96_2", pFrame[0]);
    window.Bind("static_txt_tswz2_2", pLine1[0]);
    window.Bind("static_txt_tswz1_2", pLine2[0]);
    window.Bind("trade_icon_lock1_2", pLock[0]);
    window.Bind("currency_frame_96", pFrame[1]);
    window.Bind("static_txt_tswz2", pLine1[1]);
    window.Bind("static_txt_tswz1", pLine2[1]);
    window.Bind("trade_icon_lock1", pLock[1]);
    for (int side = 0; side < 2; ++side)
        if (!pFrame[side] || !pLine1[side] || !pLine2[side] || !pLock[side]) return false;
    return true;
}

// Drops the pointers without touching the widgets, because _DestroyMainForm calls it after the
// window that holds them has been closed. Update and _Side test each pointer, so a later call does
// nothing.
void TradeLockGroup::Forget()
{
    for (int side = 0; side < 2; ++side) {
        pFrame[side] = nullptr;
        pLine1[side] = pLine2[side] = nullptr;
        pLock[side] = nullptr;
    }
}

void TradeLockGroup::_Side(int side, bool shown)
{
    if (pFrame[side]) pFrame[side]->setVisible(shown);
    if (pLine1[side]) pLine1[side]->setVisible(shown);
    if (pLine2[side]) pLine2[side]->setVisible(shown);
    if (pLock[side]) pLock[side]->setVisible(shown);
}

// The states build on each other. The lock states choose which side's overlay is visible, while
// the two confirm states change only texts and expect both overlays to be up already from
// TS_BOTH_LOCKED.
void TradeLockGroup::Update(int state)
{
    auto line = [](CStaticText* label, const std::string& text) {
        if (label) label->SetText(text);
    };
    switch (state) {
    case TS_TRADING:
        if (pFrame[0]) pFrame[0]->setVisible(false);
        if (pFrame[1]) pFrame[1]->setVisible(false);
        break;
    case TS_TARGET_LOCKED:
        _Side(0, true);
        line(pLine1[0], strText[0]);
        line(pLine2[0], strText[1]);
        _Side(1, false);
        break;
    case TS_SELF_LOCKED:
        _Side(0, false);
        _Side(1, true);
        line(pLine1[1], strText[0]);
        line(pLine2[1], strText[5]);
        break;
    // Both sides show the common first line. The second line is blanked so that a text left by a
    // one-sided lock does not linger until somebody confirms.
    case TS_BOTH_LOCKED:
        for (int side = 0; side < 2; ++side) {
            _Side(side, true);
            line(pLine1[side], strText[0]);
            line(pLine2[side], "");
        }
        break;
    // The partner's confirmation rewrites the second line on both sides, strText[2] over the
    // partner's offer and strText[3] over the hero's. The hero's own confirmation below touches
    // side 1 alone.
    case TS_TARGET_CONFIRMED:
        line(pLine2[0], strText[2]);
        line(pLine2[1], strText[3]);
        break;
    case TS_SELF_CONFIRMED:
        line(pLine2[1], strText[4]);
        break;
    default:
        break;
    }
}

// ---- level digits ----

void CTradeSystem::LevelDigits(int level, bool shown[3], int digit[3])
{
    // A negative level is drawn as 0, which keeps the remainders below from producing a negative
    // digit and with it a picture name that does not exist.
    if (level < 0) level = 0;
    shown[0] = shown[1] = shown[2] = false;
    digit[0] = digit[1] = digit[2] = 0;
    // A single digit goes to the middle place so that it looks centred: level 7 gives shown
    // {false, true, false} and digit[1] = 7. Level 42 uses the first two places, 4 and 2.
    if (level < 10) {
        shown[1] = true;
        digit[1] = level;
    } else if (level < 100) {
        shown[0] = shown[1] = true;
        digit[0] = level / 10;
        digit[1] = level % 10;
    } else {
        // Level 1234 gives 2, 3 and 4: 1234 / 100 is 12 with last digit 2, and the remainder 34
        // splits into 3 and 4.
        shown[0] = shown[1] = shown[2] = true;
        // A level past 999 keeps its last three digits' shape: one picture a place.
        digit[0] = (level / 100) % 10;
        digit[1] = (level % 100) / 10;
        digit[2] = level % 10;
    }
}

// frameFormat must hold exactly one %d, which receives a digit from 0 to 9; "currency_no_1_%d.png"
// with 4 names "currency_no_1_4.png". A hidden place keeps its old picture, since it gets a new
// one before it is shown again.
void CTradeSystem::_DrawDigits(CStaticImage* const images[3], int level, const char* frameFormat)
{
    bool shown[3];
    int digit[3];
    LevelDigits(level, shown, digit);
    for (int i = 0; i < 3; ++i) {
        if (!images[i]) continue;
        images[i]->setVisible(shown[i]);
        if (!shown[i]) continue;
        char frame[48];
        std::snprintf(frame, sizeof frame, frameFormat, digit[i]);
        images[i]->SetImage(frame);
    }
}

// ---- request icon and dialog ----

bool CTradeSystem::_CreateRequestIcon()
{
    if (!m_iconWindow.Load(kIconLayout)) {
        Sarnik::CLog::Log(kLog, "UI file: [%s] load fail!", kIconLayout);
        AssertError(__FILE__, "_OnMsgTradeRequest", __LINE__);
        return false;
    }
    m_iconWindow.Bind("trade_btn_main_u1", m_pRequestIconBtn);
    if (m_pRequestIconBtn)
        m_pRequestIconBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CTradeSystem::_OnRequestIconClicked));
    // The button pointer goes back to null when placing fails, so it does not outlast an icon that
    // never came up.
    if (!m_iconWindow.Place()) {
        m_pRequestIconBtn = nullptr;
        return false;
    }
    return true;
}

void CTradeSystem::_DestroyRequestIcon()
{
    m_iconWindow.Close();
    m_pRequestIconBtn = nullptr;
}

void CTradeSystem::_OnRequestIconClicked(CWidget*)
{
    // A dialog still standing here is unexpected. It is reported and torn down first, so the new
    // one starts from clean pointers.
    if (m_pRequestForm) {
        AssertError(__FILE__, "_OnRequestIconClicked", __LINE__);
        _DestroyRequestForm();
    }
    // _InitRequestForm can fail after its layout has loaded and some widgets are bound. It does
    // not clean up after itself, so the caller has to.
    if (!_InitRequestForm()) {
        _DestroyRequestForm();
        return;
    }
    // The dialog answers the request it shows, whatever arrives after it.
    m_ullShownRequestId = m_TradeInfo.ullRequestId;
    m_strShownName = m_TradeInfo.strTargetName;
    m_nShownLevel = m_TradeInfo.nTargetLevel;
    if (!m_strShownName.empty() && m_pRequesterName) m_pRequesterName->SetText(m_strShownName);
    _DrawDigits(m_pRequesterLevel, m_nShownLevel, "currency_no_1_%d.png");
    // The icon goes only after the dialog has been placed. If placing fails the icon stays, and
    // the request can still be reached by another click.
    if (!m_requestWindow.Place()) return;
    _DestroyRequestIcon();
}

bool CTradeSystem::_InitRequestForm()
{
    if (!m_requestWindow.Load(kRequestLayout)) {
        Sarnik::CLog::Log(kLog, "UI file: [%s] load fail!", kRequestLayout);
        AssertError(__FILE__, "_InitRequestForm", __LINE__);
        return false;
    }
    m_requestWindow.Bind("static_txt_2", m_pRequesterName);
    m_requestWindow.Bind("currency_no_1_01", m_pRequesterLevel[0]);
    m_requestWindow.Bind("currency_no_1_02", m_pRequesterLevel[1]);
    m_requestWindow.Bind("currency_no_1_03", m_pRequesterLevel[2]);
    CButton* accept = m_requestWindow.Find<CButton>("currency_btn211");
    CButton* refuse = m_requestWindow.Find<CButton>("currency_btn212");
    // The dialog needs all six widgets. Past this check the two buttons are used without further
    // tests, and the name and digits are ready for _OnRequestIconClicked to fill.
    if (!m_pRequesterName || !m_pRequesterLevel[0] || !m_pRequesterLevel[1] || !m_pRequesterLevel[2] || !accept ||
        !refuse) {
        Sarnik::CLog::Log(kLog, "Controls in UI file: [%s] load fail!", kRequestLayout);
        AssertError(__FILE__, "_InitRequestForm", __LINE__);
        return false;
    }
    accept->SetEventListener(this, static_cast<WidgetCallBackOf>(&CTradeSystem::_OnAcceptBtnClicked));
    refuse->SetEventListener(this, static_cast<WidgetCallBackOf>(&CTradeSystem::_OnRefuseBtnClicked));
    SetFixedText(accept, 105210025);
    SetFixedText(refuse, 105210026);
    // The position in this array selects the text: the ids run from 105210020 to 105210024, so
    // "static_txt_3" at index 2 gets 105210022. A label the layout lacks is skipped by
    // SetFixedText.
    const char* const texts[] = {"static_txt_bt", "static_txt_1", "static_txt_3", "static_txt_5", "static_txt_6"};
    for (int i = 0; i < 5; ++i) SetFixedText(m_requestWindow.Find<CWidget>(texts[i]), 105210020 + i);
    return true;
}

// Closing the window and clearing the pointers belong together, as the name and digit widgets are
// part of that window. It also serves for a dialog that was only partly built.
void CTradeSystem::_DestroyRequestForm()
{
    m_requestWindow.Close();
    m_pRequesterName = nullptr;
    for (CStaticImage*& digit : m_pRequesterLevel) digit = nullptr;
}

// The answer is given before the dialog is taken down, here and in _OnRefuseBtnClicked, so the
// request it shows is still the current one while the answer is made.
void CTradeSystem::_OnAcceptBtnClicked(CWidget*)
{
    _AcceptTrade();
    _DestroyRequestForm();
}

void CTradeSystem::_OnRefuseBtnClicked(CWidget*)
{
    _RefuseTrade();
    _DestroyRequestForm();
}

// ---- the trade window ----

void CTradeSystem::_OpenMainForm()
{
    // Unlike the request dialog, a trade window that is already open is kept and the second call
    // refused, because it may hold offers in progress.
    if (m_pMainForm) {
        AssertError(__FILE__, "_OpenMainForm", __LINE__);
        return;
    }
    if (!_InitMainForm()) {
        _DestroyMainForm();
        return;
    }
    if (!m_mainWindow.Place()) {
        _DestroyMainForm();
        return;
    }
    // The steps from here on need a placed window. _SetCurrentVKeyboardHeight in particular
    // records the current position as the one to return to, so it has to run before anything
    // slides the window.
    _UpdateTargetInfo();
    _SetCurrentVKeyboardHeight();
    _OpenClosePackage(true);
    // The window listens for the bag being closed, which ends put mode. m_bListening records that
    // the listener was really added, and _DestroyMainForm removes it only then.
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        bus->AddEventListener(COperatorEvent::EventName, this, &CTradeSystem::_OnOperatorEvent);
        m_bListening = true;
    }
}

// Works in two halves. First every needed widget is looked up and checked, then the window is
// changed and wired without null tests. On false a partly bound window remains, which
// _OpenMainForm clears with _DestroyMainForm.
bool CTradeSystem::_InitMainForm()
{
    if (!m_mainWindow.Load(kMainLayout)) {
        Sarnik::CLog::Log(kLog, "UI file: [%s] load fail!", kMainLayout);
        return false;
    }
    CWidgetForm* form = m_mainWindow.GetWindow();
    m_mainWindow.Bind("form_wodewupin", m_pOwnPanel);
    m_mainWindow.Bind("form_duifangwupin", m_pPartnerPanel);
    CStaticImage* background = m_mainWindow.Find<CStaticImage>("currency_frame_021");
    const bool overlay = m_LockGroup.Bind(m_mainWindow);
    m_mainWindow.Bind("bianjikuang01_2", m_pTargetGoldEdit);
    m_mainWindow.Bind("bianjikuang02_2", m_pTargetYuanbaoEdit);
    m_mainWindow.Bind("bianjikuang01", m_pMyGoldEdit);
    m_mainWindow.Bind("bianjikuang02", m_pMyYuanbaoEdit);
    m_mainWindow.Bind("static_txt_wdwp_2", m_pTargetName);
    m_mainWindow.Bind("currency_bloodnum_01", m_pTargetLevel[0]);
    m_mainWindow.Bind("currency_bloodnum_02", m_pTargetLevel[1]);
    m_mainWindow.Bind("currency_bloodnum_03", m_pTargetLevel[2]);
    m_mainWindow.Bind("currency_btn211", m_pPutBtn);
    m_mainWindow.Bind("currency_btn212", m_pLockBtn);
    m_mainWindow.Bind("currency_btn213", m_pConfirmBtn);
    m_mainWindow.Bind("currency_btn_close_u1", m_pCloseBtn);
    // The labels and holders are collected in local vectors because m_vecSlots is not built until
    // the whole layout has passed its checks.
    std::vector<CStaticText*> labels(kSlotCount, nullptr);
    std::vector<CIcon*> holders(kSlotCount, nullptr);
    for (int i = 0; i < kSlotCount; ++i) {
        const std::string label = "static_txt_k" + std::to_string(i + 1);
        // Labels are numbered straight through while holders restart for the hero's side: slot 0
        // uses "static_txt_k1" and "icon_wk1_2", slot 6 uses "static_txt_k7" and "icon_wk1". The
        // fixed 5 fits a kFirstOwnSlot of 6, so the two must change together.
        const std::string holder =
            i < kFirstOwnSlot ? "icon_wk" + std::to_string(i + 1) + "_2" : "icon_wk" + std::to_string(i - 5);
        labels[static_cast<size_t>(i)] = m_mainWindow.Find<CStaticText>(label.c_str());
        holders[static_cast<size_t>(i)] = m_mainWindow.Find<CIcon>(holder.c_str());
        if (!labels[static_cast<size_t>(i)] || !holders[static_cast<size_t>(i)]) {
            Sarnik::CLog::Log(kLog, "trade window: slot %d lacks %s or %s", i, label.c_str(), holder.c_str());
            return false;
        }
    }
    // AllBound answers for the widgets fetched with Bind. The background came through Find and the
    // overlay reports its own result, so both are tested separately.
    if (!overlay || !background || !m_mainWindow.AllBound()) {
        // A layout without one of its widgets leaves the trade without a window.
        Sarnik::CLog::Log(kLog, "Controls in UI file: [%s] load fail!", kMainLayout);
        return false;
    }
    // The drawing order is set by hand: the background goes behind everything, the lock frames and
    // lock icons lie above the offers at 10, and the overlay's texts lie above those at 20.
    form->reorderChild(background, -2);
    for (int side = 0; side < 2; ++side) {
        m_LockGroup.pFrame[side]->setVisible(false);
        m_LockGroup.pLine1[side]->setVisible(false);
        m_LockGroup.pLine2[side]->setVisible(false);
        form->reorderChild(m_LockGroup.pFrame[side], 10);
        form->reorderChild(m_LockGroup.pLock[side], 10);
        form->reorderChild(m_LockGroup.pLine1[side], 20);
        form->reorderChild(m_LockGroup.pLine2[side], 20);
    }
    for (CEditbox* edit : {m_pTargetGoldEdit, m_pTargetYuanbaoEdit, m_pMyGoldEdit, m_pMyYuanbaoEdit})
        edit->SetMaxTextNum(kAmountChars);
    m_pMyGoldEdit->setTag(0);
    m_pMyYuanbaoEdit->setTag(1);
    // Confirming is expected in TS_BOTH_LOCKED or TS_TARGET_CONFIRMED, neither of which holds for
    // a fresh window, so the button starts off.
    m_pConfirmBtn->SetIsEnable(false);
    m_pMyGoldEdit->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CTradeSystem::_OnGoldEditTextChange));
    m_pMyYuanbaoEdit->SetTextChangeListener(this,
                                            static_cast<ObjectTextHandler>(&CTradeSystem::_OnYuanbaoEditTextChange));
    // The hero's two boxes can be typed into, so they raise the window when the keyboard attaches
    // and lower it when it detaches. The partner's boxes get no listeners.
    for (CEditbox* edit : {m_pMyGoldEdit, m_pMyYuanbaoEdit}) {
        edit->SetAttachListener(this, static_cast<WidgetCallBackOf>(&CTradeSystem::_OnCoinEditAttach));
        edit->SetDetachListener(this, static_cast<WidgetCallBackOf>(&CTradeSystem::_OnCoinEditDetach));
    }
    m_pPutBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CTradeSystem::_OnItemShelveBtnClicked));
    m_pLockBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CTradeSystem::_OnItemLockItemBtnClicked));
    m_pConfirmBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CTradeSystem::_OnItemConfirmBtnClicked));
    m_pCloseBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CTradeSystem::_OnCloseBtnClicked));

    // The slots have to exist before the loop below, which indexes m_vecSlots directly up to
    // kSlotCount.
    _BuildSlots();
    for (int i = 0; i < kSlotCount; ++i) {
        ItemWidgetGroup& slot = m_vecSlots[static_cast<size_t>(i)];
        slot.pNameLabel = labels[static_cast<size_t>(i)];
        CIcon* holder = holders[static_cast<size_t>(i)];
        // The layout's icon is only a placeholder for the position. It is hidden, and the real
        // icon box takes its place on the same panel.
        holder->setVisible(false);
        const engine::Size& size = holder->getContentSize();
        // The holder's position is taken as its lower left corner: a holder at (10, 20) measuring
        // 60 by 60 gives the centre (40, 50).
        slot.centre = engine::Vec2(holder->getPosition().x + size.width / 2, holder->getPosition().y + size.height / 2);
        CWidgetForm* panel = i < kFirstOwnSlot ? m_pPartnerPanel : m_pOwnPanel;
        CItemIconBox* box = CItemIconBox::Node(panel, false, slot.centre.x, slot.centre.y);
        // A slot whose box cannot be made keeps its label and centre but no pIconBox. The window
        // still opens with the others.
        if (!box) {
            Sarnik::CLog::Log(kLog, "trade slot %d: no icon box", i);
            continue;
        }
        panel->addChild(box);
        box->SetIconListener(this, nullptr, nullptr, static_cast<WidgetCallBackOf>(&CTradeSystem::_OnTouchUp));
        box->SetClickTwiceListener(this, static_cast<WidgetCallBackOf>(&CTradeSystem::_OnItemIconDoubleClicked));
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CTradeSystem::OnItemIconClicked));
        // The tag is the slot index. _OnTouchUp and the two click handlers read it back to find
        // the slot and to tell the hero's side from the partner's.
        box->setTag(i);
        slot.pIconBox = box;
    }
    SetFixedText(m_mainWindow.Find<CWidget>("static_txt_bt"), 105210001);
    SetFixedText(m_mainWindow.Find<CWidget>("static_txt_dj"), 105210002);
    SetFixedText(m_mainWindow.Find<CWidget>("static_txt_wdwp"), 105210005);
    SetFixedText(m_pPutBtn, 105210008);
    SetFixedText(m_pLockBtn, 105210009);
    SetFixedText(m_pConfirmBtn, 105210010);
    // An amount box with nothing offered shows a word instead of 0. _OnCoinEditDetach puts the
    // same two texts back into the hero's boxes, so the ids must match there.
    SetFixedText(m_pTargetGoldEdit, 105210003);
    SetFixedText(m_pTargetYuanbaoEdit, 105210004);
    SetFixedText(m_pMyGoldEdit, 105210006);
    SetFixedText(m_pMyYuanbaoEdit, 105210007);
    return true;
}

// Also runs on a window that failed halfway, so nothing here assumes a finished one. The slots are
// cleared and a running slide stopped while the widgets still exist; the pointers go after the
// window has closed.
void CTradeSystem::_DestroyMainForm()
{
    for (ItemWidgetGroup& slot : m_vecSlots) slot.clear();
    m_vecSlots.clear();
    m_ItemGroupMap.clear();
    if (m_pMainForm) m_pMainForm->stopAllActions();
    m_mainWindow.Close();
    m_LockGroup.Forget();
    m_pOwnPanel = m_pPartnerPanel = nullptr;
    m_pTargetName = nullptr;
    for (CStaticImage*& digit : m_pTargetLevel) digit = nullptr;
    m_pTargetGoldEdit = m_pTargetYuanbaoEdit = m_pMyGoldEdit = m_pMyYuanbaoEdit = nullptr;
    m_pPutBtn = m_pLockBtn = m_pConfirmBtn = m_pCloseBtn = nullptr;
    if (m_bListening) {
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->RemoveEventListener(this);
        m_bListening = false;
    }
    m_bPutMode = false;
}

void CTradeSystem::_UpdateTargetInfo()
{
    if (m_pTargetName && !m_TradeInfo.strTargetName.empty()) m_pTargetName->SetText(m_TradeInfo.strTargetName);
    _DrawDigits(m_pTargetLevel, m_TradeInfo.nTargetLevel, "currency_bloodnum_%d.png");
}

void CTradeSystem::_ShowAmount(CEditbox* edit, int amount, int zeroText)
{
    if (!edit) return;
    if (amount == 0)
        SetFixedText(edit, zeroText);
    else
        edit->SetText(std::to_string(amount));
}

// Turns typed text into an amount the hero can pay, shows it and sends it. With 300 held, "500"
// becomes 300; "-5" or an empty box becomes 0 and blanks the box. Zero is sent as well, so that a
// withdrawn offer reaches the server.
void CTradeSystem::_HeroAmountChanged(CEditbox* edit, const std::string& text, bool copper)
{
    if (!edit) return;
    // A typed sign would send a negative offer; such a value counts as none.
    int value = StringToInt(text.c_str());
    if (value < 0) value = 0;
    if (value != 0) {
        CBackPackage* bag = CBackPackage::GetInstance();
        // The names cross here: the gold box is the copper case and is limited by GetMoney, while
        // the yuanbao box is limited by GetGold. Without a bag nothing counts as held.
        const int held = bag ? (copper ? bag->GetMoney() : bag->GetGold()) : 0;
        if (value > held) value = held < 0 ? 0 : held;
        edit->SetText(std::to_string(value));
    } else {
        edit->SetText("");
    }
    if (copper) {
        Msg_CS_ReqTransactionsChangeGold request(value);
        request.send();
    } else {
        Msg_CS_ReqTransactionsChangeYuanbao request(value);
        request.send();
    }
}

void CTradeSystem::_OnGoldEditTextChange(const std::string& text) { _HeroAmountChanged(m_pMyGoldEdit, text, true); }

void CTradeSystem::_OnYuanbaoEditTextChange(const std::string& text)
{
    _HeroAmountChanged(m_pMyYuanbaoEdit, text, false);
}

// Any slide still running is stopped first, otherwise a quick change between attach and detach
// would have two moves pulling at the window. Since the target is absolute, an interrupted slide
// still ends in the right place.
void CTradeSystem::_SlideTo(const engine::Vec2& to)
{
    if (!m_pMainForm) return;
    m_pMainForm->stopAllActions();
    m_pMainForm->runAction(engine::MoveTo::create(kSlideSeconds, to));
}

void CTradeSystem::_OnCoinEditAttach(CWidget*) { _SlideTo(m_raisedPos); }

// The window is lowered before the sender is examined, so it comes down even when the cast fails.
void CTradeSystem::_OnCoinEditDetach(CWidget* sender)
{
    _SlideTo(m_savedPos);
    CEditbox* edit = dynamic_cast<CEditbox*>(sender);
    if (!edit) {
        ReportNoFileInfo("转换编辑框失败");
        return;
    }
    // _HeroAmountChanged leaves a box blank for 0, so the descriptive word is put back once typing
    // ends. Which box it is decides the text.
    if (StringToInt(edit->GetText().c_str()) == 0) SetFixedText(edit, edit == m_pMyGoldEdit ? 105210006 : 105210007);
}

// Keeps two positions for _SlideTo: the resting one, and a raised one with the same x whose y is
// the keyboard's height rather than a sum with the old y.
void CTradeSystem::_SetCurrentVKeyboardHeight()
{
    if (!m_pMainForm) return;
    m_savedPos = m_pMainForm->getPosition();
    m_raisedPos = m_savedPos;
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // Missing settings are treated like an unknown resolution. m_raisedPos then equals m_savedPos
    // and attaching the keyboard moves nothing.
    auto found = settings ? m_mapVKeyboard.find(settings->getResolution()) : m_mapVKeyboard.end();
    if (found == m_mapVKeyboard.end()) {
        // No height for this screen: the window stays where it is.
        AssertError(__FILE__, "_SetCurrentVKeyboardHeight", __LINE__);
        return;
    }
    m_raisedPos.y = PixelToPhysical(static_cast<float>(found->second));
}

// Builds the map from resolution to keyboard height that _SetCurrentVKeyboardHeight looks in. The
// map is cleared first, so an unreadable file leaves it empty and the window does not rise.
void CTradeSystem::_LoadVirtualKeyboardConfig()
{
    m_mapVKeyboard.clear();
    engine::Files* files = engine::Files::getInstance();
    CXmlParser parser;
    std::vector<std::string> keys;
    if (!files || !parser.LoadXmlResource(files->fullPathForFilename(kKeyboardFile)) || !parser.GetApps(keys)) {
        Sarnik::CLog::Log(kLog, "%s not read", kKeyboardFile);
        return;
    }
    for (const std::string& key : keys) {
        std::string height;
        // The first entry without a height ends the reading; the entries before it are kept.
        if (!parser.GetString(height, key, "Height")) break;
        m_mapVKeyboard[key] = StringToInt(height.c_str());
    }
}

void CTradeSystem::_SetButtons(int put, int lock, int confirm, int close)
{
    Enable(m_pPutBtn, put);
    Enable(m_pLockBtn, lock);
    Enable(m_pConfirmBtn, confirm);
    Enable(m_pCloseBtn, close);
}

// The button is a toggle: the first click enters put mode and the next one leaves it. On entry the
// bag is opened before it is told that items may be put into the trade.
void CTradeSystem::_OnItemShelveBtnClicked(CWidget*)
{
    if (m_bPutMode) {
        _LeavePutMode(true);
        return;
    }
    _OpenClosePackage(true);
    SendMsg(MsgId::kBagWinTradeOn, nullptr, 0);
    m_bPutMode = true;
    if (m_pPutBtn) m_pPutBtn->SetText(TextOr(105220009, "Cancel"));
    // During put mode locking, confirming and closing are off. The way out is this button or
    // closing the bag, and both go through _LeavePutMode, which turns lock and close on again.
    _SetButtons(kKeep, kOff, kOff, kOff);
}

// tellBag is false when the bag's own closing ended put mode, as it then needs no message about
// it.
void CTradeSystem::_LeavePutMode(bool tellBag)
{
    if (tellBag) SendMsg(MsgId::kBagWinTradeOff, nullptr, 0);
    m_bPutMode = false;
    if (m_pPutBtn) m_pPutBtn->SetText(TextOr(105210008, "Put item"));
    // The put-item button stays as it is: a lock that came in put mode keeps it off.
    _SetButtons(kKeep, kOn, kOff, kOn);
}

// An unexpected state is reported but does not hold the request back. The hero's amounts are
// frozen at once, without waiting for the server's answer.
void CTradeSystem::_OnItemLockItemBtnClicked(CWidget*)
{
    if (m_TradeInfo.eState != TS_TRADING && m_TradeInfo.eState != TS_TARGET_LOCKED)
        AssertError(__FILE__, "_OnItemLockItemBtnClicked", __LINE__);
    Msg_CS_ReqTransactionsSetState request(1);
    request.send();
    // The keyboard is released before the boxes are disabled, and only if one of these two has it,
    // so an edit box elsewhere keeps its focus.
    CEditbox* active = CEditbox::s_pActivedEditbox;
    if (active && (active == m_pMyGoldEdit || active == m_pMyYuanbaoEdit)) active->detachWithIME();
    if (m_pMyGoldEdit) m_pMyGoldEdit->SetIsEnable(false);
    if (m_pMyYuanbaoEdit) m_pMyYuanbaoEdit->SetIsEnable(false);
}

void CTradeSystem::_OnItemConfirmBtnClicked(CWidget*)
{
    if (m_TradeInfo.eState != TS_BOTH_LOCKED && m_TradeInfo.eState != TS_TARGET_CONFIRMED)
        AssertError(__FILE__, "_OnItemConfirmBtnClicked", __LINE__);
    Msg_CS_ReqTransactionsSetState request(2);
    request.send();
}

void CTradeSystem::_OnOperatorEvent(Event& event)
{
    if (COperatorEvent* op = dynamic_cast<COperatorEvent*>(&event)) OnEvtBackbageUIClose(*op);
}

void CTradeSystem::OnEvtBackbageUIClose(COperatorEvent& event)
{
    // Closing the bag matters only while put mode is on. At other times the player may close it
    // freely during a trade.
    if (!m_bPutMode || !m_pMainForm) return;
    if (event.nOperateId != kBagWindowId || event.nValue != kBagClosed) return;
    _LeavePutMode(false);
}

// Makes the hero's slots drop targets. A touch without a drag running is an ordinary tap and is
// left to the click handlers; the partner's slots and a trade the hero has already locked accept
// no drop.
void CTradeSystem::_OnTouchUp(CWidget* sender)
{
    CDrag* drag = CDrag::GetInstance();
    if (!sender || !drag || !drag->IsDraging()) return;
    const int tag = sender->getTag();
    if (tag < kFirstOwnSlot || tag >= kSlotCount) return;
    if (m_TradeInfo.eState != TS_TRADING && m_TradeInfo.eState != TS_TARGET_LOCKED) return;
    ItemWidgetGroup* slot = GetSlot(tag);
    // An occupied slot first asks the server to take its item out, before the drop that is to
    // replace it is delivered.
    if (slot && slot->pItem) {
        Msg_CS_ReqTransactionsRemoveItem remove(slot->ullInstanceId);
        remove.send();
    }
    // The target lives on the stack and is valid just for the DoDragEvent call. The drag is ended
    // afterwards because its parameters are still read there.
    TradeDragParam target;
    target.kind = "TradeUI";
    target.nSlot = tag;
    if (CDragEvent* drops = CDragEvent::GetInstance()) drops->DoDragEvent(drag->GetDragParam(), &target);
    drag->End();
}

void CTradeSystem::_OnItemIconDoubleClicked(CWidget* sender)
{
    if (!sender) return;
    const int tag = sender->getTag();
    if (tag < 0 || tag >= kSlotCount) {
        ReportNoFileInfo("getTag越界, 值[%d] 最大值[%d]", tag, kSlotCount - 1);
        return;
    }
    ItemWidgetGroup* slot = GetSlot(tag);
    // Only a filled slot on the hero's side can be emptied this way. The slot is not changed here;
    // the request names the item by its instance id.
    if (tag < kFirstOwnSlot || !slot || !slot->pItem) return;
    Msg_CS_ReqTransactionsRemoveItem remove(slot->ullInstanceId);
    remove.send();
}

// Works for both sides, so the partner's items can be inspected too. The tag is checked against
// the slot range before it is used, and an empty slot shows nothing.
void CTradeSystem::OnItemIconClicked(CWidget* sender)
{
    if (!sender) return;
    const int tag = sender->getTag();
    if (tag < 0 || tag >= kSlotCount) {
        ReportNoFileInfo("getTag越界, 值[%d] 最大值[%d]", tag, kSlotCount - 1);
        return;
    }
    ItemWidgetGroup* slot = GetSlot(tag);
    if (!slot || !slot->pItem) return;
    if (CTipsMgr* tips = CTipsMgr::GetInstance()) tips->ShowTips(slot->pItem.get(), 5, 0);
}

void CTradeSystem::LoadSheet(bool load)
{
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (!frames) return;
    if (load)
        frames->addSpriteFramesWithFile(kSheet);
    else
        frames->removeSpriteFramesFromFile(kSheet);
}

}  // namespace Dax
