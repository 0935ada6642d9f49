/*
 * Runs the chat window: it builds the form from its layouts, sends typed lines, and shows the chat
 * or system records of CChatDateMgr in one scroll area. The input is kept as shown text and as raw
 * text with one mark per item link, beside slots naming the linked items; typing, linking and
 * sending must keep these in step. Lines are built only around the visible part. m_nBottomTag and
 * m_nTopTag hold the sequence numbers of the newest and oldest built line, and -1 in either makes
 * the next refresh rebuild. Init must succeed before the window is used.
 */
#include "Logic/ChatLogic/ChatForm.h"

#include <vector>

#include "Config/CItem.h"
#include "Config/ChatTuiGao.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Action.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/ChatLogic/ChatDateMgr.h"
#include "Logic/ChatLogic/ChatLine.h"
#include "Logic/DebugCommand/CommondMgr.h"
#include "Logic/MainLogicUI/InterfaceFunEx.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CChatForm::kLayout = "ui/chatview.ui";
const char* const CChatForm::kContentLayout = "ui/itemsbar.ui";
const char* const CChatForm::kSheet = "ui/chat.plist";
const char* const CChatForm::kSheetTexture = "ui/chat.pvr";
const char* const CChatForm::kTabMarkerFrame = "currency_warning.png";
// The position in this table is the channel number: _OnClickChannelBtn stores the index of the
// pressed button as m_eSendChannel, and kChannelColours is read with the same number. Reordering
// one table alone would pair a button with the wrong channel or colour.
const char* const CChatForm::kChannelButtons[kChannels] = {
    "chat_btn_worldchannel_u1", "chat_btn_commonchannel_u1", "chat_btn_privatelychannel_u1",
    "chat_btn_teamchannel_u1",  "chat_btn_factionchannel_u1", "chat_btn_buglechannel_u1",
};
// A box's index is also its channel number, both in IsChecked and in the store's channel checks.
// There is one entry fewer than in the button table, because horn lines have no filter box.
const char* const CChatForm::kFilterBoxes[kFilters] = {
    "checkbox_world", "checkbox_common", "checkbox_whisper", "checkbox_team", "checkbox_faction",
};
const char* const CChatForm::kFilterLabels[kFilters] = {
    "world_txt", "common_txt", "whisper_txt", "team_txt", "faction_txt",
};

namespace {

const char* const kLog = "ChatForm.log";

// ---- client messages and events ----
const unsigned int kChatClose = MsgId::kChatWinClose;
const unsigned int kBagToggle = MsgId::kBagOpen;
const int kOpWindow = 1021;
const int kOpChannelButton = 42;
const int kOpItemButton = 43;
const int kOpSent = 44;
const int kReportError = 1;

// ---- UI texts ----
const int kTextSettingsTitle = 100110001;
const int kTextSettingsTab = 100110009;
const int kTextChatTab = 100110007;
const int kTextSystemTab = 100110008;
const int kTextSystemSender = 100120001;
const int kTextPrivateOpen = 100120007;
const int kTextPrivateClose = 100120008;
const int kTextPrivateEmpty = 100120009;
const int kTextPrivateNoName = 100120010;
const int kTextPrivateBroken = 100120033;
const int kTextTeamNeeded = 100120011;
const int kTextGuildNeeded = 100120012;
const int kTextLevelNeeded = 100120013;
const int kTextHornNeeded = 100120014;
// The ids follow the order of kFilterLabels, not their own numeric order, since label i takes text
// i.
const int kFilterTexts[CChatForm::kFilters] = {100120003, 100120002, 100120004, 100120006, 100120005};

// ---- send rules ----
const int64_t kSendInterval = 2999999;      // microseconds, at most: too soon
const int64_t kHornSendInterval = 9999999;
const int kWorldLevel = 9;                  // world chat above this hero level
const int kHornItem = 1014;
const int kMostLinks = kChatMaxLinks;

// ---- the lists ----
const float kStep = 40.f;  // the scroll area's basic step, design pixels
const float kSysLabelPad = 5.f;

const engine::Color3B kChannelColours[CChatForm::kChannels] = {
    engine::Color3B(255, 215, 0),   engine::Color3B(225, 225, 225), engine::Color3B(218, 112, 214),
    engine::Color3B(135, 206, 235), engine::Color3B(0, 201, 87),    engine::Color3B(255, 153, 18),
};
const engine::Color3B kSystemRed(255, 0, 0);

CLanguageWords* Words() { return CLanguageWords::GetInstance(); }
CChatDateMgr* Store() { return CChatDateMgr::GetInstance(); }

// With kOpWindow the value 1 reports opening and 2 closing; the button and send operations pass 0.
// Without a dispatcher the report is dropped and the caller carries on.
void RaiseOperation(int operation, int kind)
{
    COperatorEvent event;
    event.nOperateId = operation;
    event.nValue = kind;
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

// Two steps, 80 design pixels. Lines are kept built this far beyond both edges of the view, so a
// small scroll meets finished lines instead of a gap.
float Margin() { return 2.f * PixelToPhysical(kStep); }

// One list as the views walk it: oldest first, with whether each record is shown.
struct ViewRows {
    // Tells a list that could not be had from one that is merely empty; _Reset gives up early only
    // on the former.
    bool exists = false;
    std::vector<unsigned short> seq;
    std::vector<bool> shown;
    // These point into the store's own lists, so a ViewRows may only live as long as the list
    // stays unchanged. The methods below take a new one for each pass and keep none.
    std::vector<SChatBaseInfo*> chat;
    std::vector<const SSysChatInfo*> sys;

    size_t size() const { return seq.size(); }
    // Index of the record numbered tag, or -1.
    int Find(int tag) const
    {
        // Searched from the newest end, where the bottom line's record usually lies. The result is
        // an index into the parallel vectors, not a sequence number.
        for (size_t i = seq.size(); i-- > 0;)
            if (static_cast<int>(seq[i]) == tag)
                return static_cast<int>(i);
        return -1;
    }
    // Stored: its number lies in the range of the list, which may have wrapped.
    bool IsStored(int tag) const
    {
        // The -1 that stands for "no line" is rejected here, as is a tag beyond the 16-bit
        // sequence range.
        if (seq.empty() || tag < 0 || tag > 0xFFFF)
            return false;
        const int first = seq.front(), last = seq.back();
        if (last >= first)
            return tag >= first && tag <= last;
        // After a wrap the list may run from 65530 to 5: tag 65533 passes the first test and tag 3
        // the second, while tag 100 fails both and counts as gone.
        return tag >= first || tag <= last;
    }
};

}  // namespace

CChatForm::CChatForm()
    : m_eSendChannel(CHATCHANNEL_COMMON),
      m_eReceiveChannel(CHATCHANNEL_ALL),
      m_pChatViewForm(nullptr),
      m_pInputFrame(nullptr),
      m_pEditBox(nullptr),
      m_pCloseBtn(nullptr),
      m_pItemBtn(nullptr),
      m_pSendBtn(nullptr),
      m_pScrollWidget(nullptr),
      m_pContentForm(nullptr),
      m_pSetBtn(nullptr),
      m_pInputFrame2(nullptr),
      m_pCurrentChannelBtn(nullptr),
      m_pDownMark(nullptr),
      m_pUpMark(nullptr),
      m_pChatTab(nullptr),
      m_pSysTab(nullptr),
      m_nCurrentView(kViewChat),
      m_nLinesView(kViewChat),
      m_pChannelList(nullptr),
      m_pSetForm(nullptr),
      m_ullPrivateId(0),
      m_llLastSendTime(0),
      m_nLineSpacing(0),
      m_nLineWidth(0),
      m_byShownMask(0),
      m_nBottomTag(-1),
      m_nTopTag(-1),
      m_bRegistered(false)
{
    for (CButton*& b : m_pChannelBtns)
        b = nullptr;
    for (int i = 0; i < kFilters; ++i) {
        m_pFilterBoxes[i] = nullptr;
        m_pFilterLabels[i] = nullptr;
    }
    // Takes up the state that the destructor of the previous window saved, so a private chat goes
    // on with the same partner after the window was closed and opened again.
    if (CChatDateMgr* store = Store()) {
        m_eSendChannel = store->GetCurrentChannel();
        m_strPrivateName = store->GetPrivateName();
        m_strPrivatePrefix = store->GetPrivateString();
        const SChatData data = store->GetChatData();
        // A table value near the int's end becomes a float past it: cut without overflow.
        m_nLineSpacing = TruncToInt(PixelToPhysical(static_cast<float>(data.nChatHCaps2)));
        m_nLineWidth = TruncToInt(PixelToPhysical(static_cast<float>(data.nChatWidth1)));
    } else {
        // Fallback sizes in design pixels for when there is no store; ContentWidth falls back to
        // the same 860.
        m_nLineSpacing = static_cast<int>(PixelToPhysical(12.f));
        m_nLineWidth = static_cast<int>(PixelToPhysical(860.f));
    }
}

// Teardown goes from the inside out: keyboard, marker, then the form that holds the widgets, so no
// widget pointer is used after its form was let go. The chosen channel is written back to the
// store last, for the next window's constructor.
CChatForm::~CChatForm()
{
    if (m_pEditBox)
        m_pEditBox->detachWithIME();
    if (m_pTabMarker)
        m_pTabMarker->removeFromParentAndCleanup(true);
    m_pTabMarker = nullptr;
    if (m_keepForm) {
        // A keyboard slide from _ChatViewFormMoveUp or _ChatViewFormMoveDown may still be running
        // on the form.
        m_keepForm->stopAllActions();
        // The flag is set only after addChild in _Init. A build that failed earlier never joined
        // the manager, so there is nothing to take out of it.
        if (m_bRegistered) {
            if (CWidgetMgr* mgr = CWidgetMgr::GetInstance())
                mgr->removeChild(m_keepForm.get(), true);
        }
        m_keepForm = nullptr;
    }
    m_pChatViewForm = nullptr;
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
    RaiseOperation(kOpWindow, 2);
    if (CChatDateMgr* store = Store()) {
        store->SetCurrentChannel(m_eSendChannel);
        // Name and prefix are saved just for the private channel; on other channels the store
        // keeps what it had.
        if (m_eSendChannel == CHATCHANNEL_PRIVATE) {
            store->SetPrivateString(m_strPrivatePrefix);
            store->SetPrivateName(m_strPrivateName);
        }
        store->SetChatFormOpen(false);
    }
}

// ---------------------------------------------------------------- opening

bool CChatForm::Init()
{
    // Must come before _Init, which creates the tab marker from a sprite frame by name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!_Init()) {
        CLoging::Inst().Log(kLog, "the chat window cannot be built; it closes");
        // A failed build asks for the window to be closed through the same message as the close
        // button.
        SendMsg(kChatClose, nullptr, 0);
        return false;
    }
    // With an empty payload this message means "refresh whatever view is current" in MessageProc,
    // which fills the new window with its first lines.
    SendMsg(MsgId::kChatListsChanged, nullptr, 0);
    if (CChatDateMgr* store = Store())
        store->SetChatFormOpen(true);
    RaiseOperation(kOpWindow, 1);
    return true;
}

namespace {

// A child of the stated kind, or null (another kind counts as missing).
template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

}  // namespace

bool CChatForm::_Init()
{
    // Held from the load on, so a failed build never leaves the pointers below dangling.
    m_keepForm = CWidgetForm::Node(kLayout);
    CWidgetForm* form = m_keepForm.get();
    if (!form)
        return false;
    m_pInputFrame = Child<CStaticImage>(form, "input_editbox");
    m_pEditBox = Child<CEditbox>(form, "edit_box");
    m_pInputFrame2 = Child<CStaticImage>(form, "currency_frame_071");
    m_pCurrentChannelBtn = Child<CButton>(form, "currentchannel_btn");
    m_pDownMark = Child<CStaticImage>(form, "currency_icon_d1");
    m_pUpMark = Child<CStaticImage>(form, "currency_icon_u1");
    m_pCloseBtn = Child<CButton>(form, "currency_btn_close_u1");
    m_pItemBtn = Child<CButton>(form, "chat_btn_item_u1");
    m_pSendBtn = Child<CButton>(form, "chat_btn_send_u1");
    m_pSetBtn = Child<CButton>(form, "setting_btn");
    m_pScrollWidget = Child<CScrollWidget>(form, "flip_area");
    m_pChannelList = Child<CWidgetForm>(form, "channellist_form");
    m_pSetForm = Child<CWidgetForm>(form, "setting_form");
    m_pChatTab = Child<CButton>(form, "chatmessage_btn");
    m_pSysTab = Child<CButton>(form, "sys_btn");
    CStaticText* title = Child<CStaticText>(form, "set_txt");
    // One test for the complete set of widgets. The rest of _Init uses these pointers without
    // checking them again, so a widget newly used there has to be added to this condition too.
    const bool whole = Child<CStaticImage>(form, "background") && m_pInputFrame && m_pEditBox && m_pInputFrame2 &&
                       m_pCurrentChannelBtn && m_pDownMark && m_pUpMark && m_pCloseBtn && m_pItemBtn && m_pSendBtn &&
                       m_pSetBtn && m_pScrollWidget && m_pChannelList && m_pSetForm && m_pChatTab && m_pSysTab && title;
    if (!whole) {
        CLoging::Inst().Log(kLog, "%s lacks a widget or has one of another kind", kLayout);
        return false;
    }
    // Both look for children in forms found above, so they can only run after the check for
    // completeness.
    if (!_InitChannelListForm() || !_InitChatSetForm())
        return false;
    CLanguageWords* words = Words();
    if (!words)
        return false;
    title->SetText(words->GetLanguageData(kTextSettingsTitle));
    m_pSetBtn->SetText(words->GetLanguageData(kTextSettingsTab));
    m_pChatTab->SetText(words->GetLanguageData(kTextChatTab));
    m_pSysTab->SetText(words->GetLanguageData(kTextSystemTab));
    m_pChatTab->SetEventListener(this, static_cast<WidgetCallBackOf>(&CChatForm::OnClickChatInfoBtn));
    m_pSysTab->SetEventListener(this, static_cast<WidgetCallBackOf>(&CChatForm::OnClickSystemInfoBtn));

    m_pContentForm = CWidgetForm::Node(kContentLayout);
    if (!m_pContentForm)
        return false;
    const engine::Size area = m_pScrollWidget->getContentSize();
    const float step = PixelToPhysical(kStep);
    m_pScrollWidget->SetContainer(m_pContentForm);
    // The height starts at 0 because no line exists yet; _Reset sets the real height once it has
    // stacked the lines.
    m_pScrollWidget->SetContainerSize(engine::Size(area.width, 0));
    m_pScrollWidget->SetDirection(1);
    m_pScrollWidget->SetContainerOffset(engine::Vec2(0, 0), false);
    m_pScrollWidget->SetCanFreeMove(true);
    m_pScrollWidget->SetCanMoveWhenContSmall(false);
    m_pScrollWidget->SetScrollEndCallBack(this, static_cast<ScrollEndHandler>(&CChatForm::CallBackSkillScrollEnd));
    m_pScrollWidget->SetScrollOverOneCallBack(this, static_cast<ScrollOverOneHandler>(&CChatForm::ScrollMoveCB));
    m_pScrollWidget->SetMinDistance(engine::Size(0, step));
    // The last argument is the number of whole steps that fit into the area: with a step of 40, an
    // area 420 high gives 10.
    m_pScrollWidget->SetBasicStartEnd(m_pContentForm->getPosition(), 0, static_cast<int>(area.height / step));
    m_pScrollWidget->SetContainerMark(m_pUpMark, m_pDownMark);
    m_pUpMark->setVisible(false);
    m_pDownMark->setVisible(false);

    m_pEditBox->SetIsEnable(true);
    m_pEditBox->SetColor(255, 255, 255);
    if (CChatDateMgr* store = Store())
        m_pEditBox->SetMaxTextNum(static_cast<unsigned int>(store->GetChatData().nChatInput));
    m_pEditBox->SetIsHideContent(false);
    m_pEditBox->SetIsCanEmoji(true);
    m_pEditBox->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CChatForm::_OnEditChange));
    m_pEditBox->SetAttachListener(this, static_cast<WidgetCallBackOf>(&CChatForm::_OnEditBeginInput));
    m_pEditBox->SetDetachListener(this, static_cast<WidgetCallBackOf>(&CChatForm::_OnEditEndInput));
    m_pEditBox->SetEventListener(this, static_cast<ObjectTextHandler>(&CChatForm::_EditInput));
    // The channel came from the store as private, so the box opens with the prefix in it. Raw and
    // shown text must start with the same prefix, or the next change event would take it for newly
    // typed text.
    if (m_eSendChannel == CHATCHANNEL_PRIVATE) {
        m_strRawText = m_strPrivatePrefix;
        m_strShownText = m_strPrivatePrefix;
        m_pEditBox->SetText(m_strPrivatePrefix);
    }
    m_pCloseBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CChatForm::_OnClickCloseBtn));
    m_pItemBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CChatForm::_OnClickItemBtn));
    m_pSendBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CChatForm::_OnClickSendBtn));
    m_pSetBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CChatForm::_OnClickChatSetBtn));
    m_pCurrentChannelBtn->SetEventListener(this,
                                           static_cast<WidgetCallBackOf>(&CChatForm::_OnClickCurrentChannelBtn));

    CWidgetMgr* mgr = CWidgetMgr::GetInstance();
    if (!mgr)
        return false;
    mgr->addChild(form);
    // From here on the destructor also has to take the form out of the manager.
    m_bRegistered = true;
    m_pChatViewForm = form;
    _SetSendhannel();
    // The resting place that _ChatViewFormMoveDown returns to. It has to be read before the
    // keyboard can move the form.
    m_savedPos = form->getPosition();

    m_pTabMarker = engine::Sprite::createWithSpriteFrameName(kTabMarkerFrame);
    if (m_pTabMarker) {
        const engine::Size tab = m_pChatTab->getContentSize();
        // Read before setContentSize overwrites it, since the scale below needs the sprite's
        // natural size. A frame 60 wide on a tab 120 wide gets scale 2; a zero size skips the
        // division.
        const engine::Size own = m_pTabMarker->getContentSize();
        m_pTabMarker->setContentSize(tab);
        if (own.width > 0)
            m_pTabMarker->setScaleX(tab.width / own.width);
        if (own.height > 0)
            m_pTabMarker->setScaleY(tab.height / own.height);
        m_pTabMarker->setAnchorPoint(engine::Vec2(0, 0));
        form->addChild(m_pTabMarker.get(), 100);
        m_pTabMarker->setPosition(m_pChatTab->getPosition());
    }
    return true;
}

bool CChatForm::_InitChannelListForm()
{
    if (!Child<CStaticImage>(m_pChannelList, "currency_frame_072"))
        return false;
    // All buttons must be found before any listener is attached, because the loop below calls each
    // one without a null check.
    for (int i = 0; i < kChannels; ++i) {
        m_pChannelBtns[i] = Child<CButton>(m_pChannelList, kChannelButtons[i]);
        if (!m_pChannelBtns[i])
            return false;
    }
    m_pChannelList->setVisible(false);
    for (CButton* button : m_pChannelBtns)
        button->SetEventListener(this, static_cast<WidgetCallBackOf>(&CChatForm::_OnClickChannelBtn));
    return true;
}

bool CChatForm::_InitChatSetForm()
{
    CChatDateMgr* store = Store();
    if (!store || !Child<CStaticImage>(m_pSetForm, "currency_frame_021"))
        return false;
    for (int i = 0; i < kFilters; ++i) {
        m_pFilterBoxes[i] = Child<CCheckbox>(m_pSetForm, kFilterBoxes[i]);
        m_pFilterLabels[i] = Child<CStaticText>(m_pSetForm, kFilterLabels[i]);
        if (!m_pFilterBoxes[i] || !m_pFilterLabels[i])
            return false;
    }
    CLanguageWords* words = Words();
    if (!words)
        return false;
    for (int i = 0; i < kFilters; ++i) {
        m_pFilterLabels[i]->SetText(words->GetLanguageData(kFilterTexts[i]));
        m_pFilterLabels[i]->SetFontType(static_cast<FONTTYPE>(0));
    }
    m_pSetForm->setVisible(false);
    for (int i = 0; i < kFilters; ++i) {
        m_pFilterBoxes[i]->SetIsEnable(true);
        // The boxes start from the checks saved in the store. IsChecked reads the boxes while
        // CheckChatSet reads the store, so the two have to agree from the start.
        m_pFilterBoxes[i]->SetIsSelected(store->GetChannelCheck(i));
        m_pFilterBoxes[i]->SetEventListener(this, static_cast<WidgetCallBackOf>(&CChatForm::OnClickCheckBox));
    }
    return true;
}

CButton* CChatForm::GetChannelButton(int channel) const
{
    return channel >= 0 && channel < kChannels ? m_pChannelBtns[channel] : nullptr;
}

CCheckbox* CChatForm::GetFilterBox(int channel) const
{
    return channel >= 0 && channel < kFilters ? m_pFilterBoxes[channel] : nullptr;
}

// ---------------------------------------------------------------- client messages

int CChatForm::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    // Returns 1 for a message that belongs to this window, even if its payload was malformed or
    // concerned another view, and 0 for an id it does not know.
    switch (id) {
    case MsgId::kChatWinItemLink:
        _PackageToChatEdit(payload, length);
        return 1;
    case MsgId::kPrivateChatOpen:
        SwitchChatPrivate(payload, length);
        return 1;
    case MsgId::kChatPlayerRenamed:
        OnChangeName(payload, length);
        return 1;
    case MsgId::kChatListsChanged: {
        // A payload names the list that changed. A change in a list that is not on screen is
        // ignored here; the tab click that shows it later refreshes it anyway.
        if (length > 0) {
            CDataParse in(payload, length);
            const int view = in.ReadINT();
            if (in.Failed()) {
                CLoging::Inst().Log(kLog, "short 244 (%u bytes) dropped", length);
                return 1;
            }
            if (view != m_nCurrentView)
                return 1;
        }
        // In spite of the name this does not throw the lines away: it goes through _Refresh, which
        // adds and removes lines where it can.
        ResetChatView(m_nCurrentView);
        return 1;
    }
    default:
        return 0;
    }
}

// ---------------------------------------------------------------- channels

void CChatForm::_SetSendhannel()
{
    if (!m_pCurrentChannelBtn)
        return;
    for (CButton* button : m_pChannelBtns)
        if (!button)
            return;
    // The number may come from the store, so it is checked before it serves as an index. An
    // unknown channel is drawn like the common one, but m_eSendChannel keeps its value and
    // _PreSendCheck then refuses to send.
    const bool known = m_eSendChannel >= 0 && m_eSendChannel < kChannels;
    CButton* source = m_pChannelBtns[known ? m_eSendChannel : CHATCHANNEL_COMMON];
    m_pCurrentChannelBtn->SetIsTouched(true);
    m_pCurrentChannelBtn->SetTouchImage(source->GetTouchImg());
    m_pCurrentChannelBtn->SetImage(source->GetStrImage());
    m_pCurrentChannelBtn->SetIsTouched(false);
    if (m_pEditBox)
        m_pEditBox->SetColor(kChannelColours[known ? m_eSendChannel : CHATCHANNEL_COMMON]);
}

void CChatForm::_OnClickCurrentChannelBtn(CWidget*)
{
    if (m_pChannelList)
        m_pChannelList->setVisible(!m_pChannelList->isVisible());
    RaiseOperation(kOpChannelButton, 0);
}

void CChatForm::_OnClickChannelBtn(CWidget* widget)
{
    for (CButton* button : m_pChannelBtns)
        if (!button)
            return;
    for (int i = 0; i < kChannels; ++i)
        if (widget == m_pChannelBtns[i])
            m_eSendChannel = i;
    if (m_pChannelList)
        m_pChannelList->setVisible(false);
    _SetSendhannel();
}

void CChatForm::_EditInput(const std::string&)
{
    // Activity in the input box closes an open channel list.
    if (m_pChannelList && m_pChannelList->isVisible())
        m_pChannelList->setVisible(false);
}

// ---------------------------------------------------------------- sending

void CChatForm::_ClearSlots()
{
    for (GoodsInfoReq& slot : m_slots)
        slot.Clear();
}

int CChatForm::_FilledSlots() const
{
    // Counts from the front up to the first empty slot, so links have to lie without gaps: with
    // slots 0 and 1 filled the result is 2.
    int n = 0;
    while (n < kMostLinks && !m_slots[n].IsEmpty())
        ++n;
    return n;
}

void CChatForm::_ClearContent()
{
    // Box, raw text, shown text and slots are cleared together. If one kept its old content, the
    // next _OnEditChange would compare lengths against text that is no longer there.
    if (m_pEditBox)
        m_pEditBox->SetText("");
    m_strRawText.clear();
    m_strShownText.clear();
    _ClearSlots();
}

std::string CChatForm::_MakePrivatePrefix(const std::string& name) const
{
    CLanguageWords* words = Words();
    if (!words)
        return std::string();
    return words->GetLanguageData(kTextPrivateOpen) + name + words->GetLanguageData(kTextPrivateClose);
}

void CChatForm::_Refuse(int textId)
{
    // Reports the reason to the player and then empties the whole input, typed text included. A
    // refusal that should keep something in the box must not come through here.
    CReportMessageEvent event;
    if (CLanguageWords* words = Words())
        event.strText = words->GetLanguageData(textId);
    event.nType = kReportError;
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
    _ClearContent();
}

void CChatForm::_OnClickSendBtn(CWidget*)
{
    CRole* hero = CRole::GetInstance();
    if (!m_pCurrentChannelBtn || !m_pEditBox || !m_pSendBtn || !hero || !CCommondMgr::GetInstance())
        return;
    const int64_t now = os::WallMicros();
    // Subtracted as unsigned numbers, so a clock that was set back gives a huge difference and
    // allows the send instead of blocking it until the old time is reached. The start value 0 lets
    // the first send through in the same way.
    const uint64_t since = static_cast<uint64_t>(now) - static_cast<uint64_t>(m_llLastSendTime);
    const int64_t least = m_eSendChannel == CHATCHANNEL_HORN ? kHornSendInterval : kSendInterval;
    // The limits are inclusive: on the common channel 2999999 microseconds are still too soon and
    // 3000000 are enough. A click that comes too early leaves the text in the box.
    if (since <= static_cast<uint64_t>(least))
        return;
    if (m_pEditBox->GetText().empty()) {
        _ClearContent();
        m_pEditBox->detachWithIME();
        return;
    }
    // Without links the box itself is the source, so the raw text cannot lag behind it. With links
    // the raw text must stay as it is, because the box shows item names where the request needs
    // marks.
    if (m_slots[0].IsEmpty())
        m_strRawText = m_pEditBox->GetText();
    // More than a test: on the private channel it also cuts the prefix off m_strRawText. It
    // therefore has to run exactly once per send, and before the text is packed.
    if (!_PreSendCheck(m_eSendChannel)) {
        if (m_pEditBox)
            m_pEditBox->detachWithIME();
        return;
    }
    CDataBuff request;
    // compare with a length of 2 also copes with shorter text, which simply does not match. On the
    // private channel the prefix is gone by now, so the test sees the message itself.
    if (m_strRawText.compare(0, 2, "GM") == 0) {
        // The debug commands see only what the player typed here, never received text.
        if (CCommondMgr::GetInstance()->ParseCommond(m_strRawText)) {
            _ClearContent();
            m_pEditBox->detachWithIME();
            return;
        }
        // A command that ParseCommond did not take goes to the server with "&" in place of "GM":
        // "GMfoo" becomes "&foo".
        m_strRawText = "&" + m_strRawText.substr(2);
        request.PushInt(kDebugCommandRequest);
        request.PushString(m_strRawText);
    } else {
        // The request has no field names, so the order of the pushes is its format: channel,
        // private name, text, number of links, then id and cell of each link. The count must match
        // the pairs pushed by the loop. The private name goes along on every channel.
        const int links = _FilledSlots();
        request.PushInt(kChatLineRequest);
        request.PushInt(m_eSendChannel);
        request.PushString(m_strPrivateName);
        request.PushString(m_strRawText);
        request.PushShort(static_cast<short>(links));
        for (int i = 0; i < links; ++i) {
            request.PushUInt64(m_slots[i].ullItemId);
            request.PushInt(m_slots[i].nCell);
        }
    }
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
    // The private channel keeps its prefix in the box for the next line. Raw and shown text become
    // empty, not the prefix, so the next change event takes in the whole box content, prefix
    // included.
    if (m_eSendChannel == CHATCHANNEL_PRIVATE) {
        m_pEditBox->SetText(m_strPrivatePrefix);
        m_strRawText.clear();
        m_strShownText.clear();
        _ClearSlots();
    } else {
        _ClearContent();
    }
    m_pEditBox->detachWithIME();
    // Set only after a request went out, so a refused line or a locally handled command does not
    // delay the next attempt.
    m_llLastSendTime = now;
    if (m_pChannelList && m_pChannelList->isVisible())
        m_pChannelList->setVisible(false);
    RaiseOperation(kOpSent, 0);
}

bool CChatForm::_PreSendCheck(int channel)
{
    CRole* hero = CRole::GetInstance();
    if (!hero || !Words())
        return false;
    // 0 lets the line pass, a positive value is the id of the text that explains the refusal, and
    // a negative one from _CutNoNeedContent means the player has already been told or nothing can
    // be done.
    int refusal = 0;
    switch (channel) {
    case CHATCHANNEL_WORLD:
        // The limit itself is not enough: level 9 is refused, level 10 may write.
        refusal = hero->GetLevel() > kWorldLevel ? 0 : kTextLevelNeeded;
        break;
    case CHATCHANNEL_COMMON:
        break;
    case CHATCHANNEL_PRIVATE:
        refusal = _CutNoNeedContent();
        // Leaves without _Refuse, which would empty the box and wipe out the prefix that
        // _CutNoNeedContent has just put back.
        if (refusal < 0)
            return false;
        break;
    case CHATCHANNEL_TEAM:
        refusal = hero->GetTroopID() != 0 ? 0 : kTextTeamNeeded;
        break;
    case CHATCHANNEL_FACTION:
        refusal = hero->GetBanghuiID() != 0 ? 0 : kTextGuildNeeded;
        break;
    case CHATCHANNEL_HORN: {
        // Starts out refused; finding one horn in the bag lifts it. Without a bag the refusal
        // stands.
        refusal = kTextHornNeeded;
        if (CBackPackage* bag = CBackPackage::GetInstance()) {
            const CPackage& cells = bag->GetPackage();
            // Cells are numbered from 1 up to and including the package size.
            for (int cell = 1; cell <= cells.GetPackageSize(); ++cell) {
                CItem* item = cells.GetItem(cell);
                if (item && item->GetTempleteId() == static_cast<unsigned int>(kHornItem)) {
                    refusal = 0;
                    break;
                }
            }
        }
        break;
    }
    default:
        // An unknown channel drops the input without telling the player why.
        _ClearContent();
        return false;
    }
    if (refusal != 0) {
        _Refuse(refusal);
        return false;
    }
    return true;
}

int CChatForm::_CutNoNeedContent()
{
    // Checks a private line and strips its prefix. It returns 0 when the text is ready, a text id
    // when _Refuse should report, and -1 when the caller should just stop.
    if (!Words() || !m_pEditBox)
        return -1;
    if (m_strRawText.empty())
        return kTextPrivateEmpty;
    if (m_strPrivateName.empty())
        return kTextPrivateNoName;
    // Built again from the current name, so the comparison shows whether the player has edited the
    // part that names the receiver.
    const std::string prefix = _MakePrivatePrefix(m_strPrivateName);
    if (m_strRawText.size() < prefix.size() || m_strRawText.compare(0, prefix.size(), prefix) != 0) {
        CReportMessageEvent event;
        event.strText = Words()->GetLanguageData(kTextPrivateBroken);
        event.nType = kReportError;
        if (CEventDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(event);
        // A damaged prefix resets the input to the bare prefix, and typed text and links are lost.
        // All the parts are set together so that they agree again.
        m_strRawText = m_strPrivatePrefix;
        m_strShownText = m_strPrivatePrefix;
        _ClearSlots();
        m_pEditBox->SetText(m_strShownText);
        return -1;
    }
    // The receiver's name travels as a field of its own, so only the message remains: with the
    // prefix "To Hero: ", "To Hero: hi" becomes "hi".
    m_strRawText.erase(0, prefix.size());
    return 0;
}

// ---------------------------------------------------------------- private chat

void CChatForm::SwitchChatPrivate(const void* payload, unsigned int length)
{
    CRole* hero = CRole::GetInstance();
    if (!m_pCurrentChannelBtn || !m_pEditBox || !hero)
        return;
    CDataParse in(payload, length);
    const std::string name = in.ReadString();
    const unsigned long long roleId = in.ReadINT_64();
    // The reader is asked once after all the reads, and nothing has been stored up to here, so a
    // short payload leaves the current chat as it was.
    if (in.Failed()) {
        CLoging::Inst().Log(kLog, "short 149 (%u bytes) dropped", length);
        return;
    }
    // A private chat with oneself is ignored; channel and input stay unchanged.
    if (roleId == hero->GetEntityID())
        return;
    m_ullPrivateId = roleId;
    m_eSendChannel = CHATCHANNEL_PRIVATE;
    _SetSendhannel();
    m_strPrivateName = name;
    if (Words()) {
        m_strPrivatePrefix = _MakePrivatePrefix(name);
        m_pEditBox->SetText(m_strPrivatePrefix);
        m_pEditBox->attachWithIME();
        m_pEditBox->SetText(m_strPrivatePrefix);
    }
}

void CChatForm::OnChangeName(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const std::string oldName = in.ReadString();
    const std::string newName = in.ReadString();
    if (in.Failed()) {
        CLoging::Inst().Log(kLog, "short 151 (%u bytes) dropped", length);
        return;
    }
    // Matters only while the window is set to whisper to the player who was renamed. Without it
    // the lines would go on being addressed to the old name.
    if (m_eSendChannel != CHATCHANNEL_PRIVATE || m_strPrivateName != oldName)
        return;
    m_strPrivateName = newName;
    if (Words() && m_pEditBox) {
        m_strPrivatePrefix = _MakePrivatePrefix(newName);
        m_pEditBox->attachWithIME();
        m_pEditBox->SetText(m_strPrivatePrefix);
    }
}

// ---------------------------------------------------------------- views and filters

void CChatForm::_MoveTabMarker(CWidget* tab)
{
    if (m_pTabMarker && tab)
        m_pTabMarker->setPosition(tab->getPosition());
}

// The chat and system lists share one scroll area and number their records apart: coming
// from the other list, also by way of the settings, the view starts again at its bottom.
void CChatForm::_ShowListView(int view, CWidget* tab)
{
    // Sequence number 120 in the chat list and 120 in the system list are different records, so a
    // tag kept across the change could match by accident. Setting -1 sends _Refresh straight into
    // _Reset.
    if (m_nLinesView != view)
        m_nBottomTag = m_nTopTag = -1;
    m_nLinesView = view;
    m_nCurrentView = view;
    if (m_pSetForm && m_pSetForm->isVisible())
        m_pSetForm->setVisible(false);
    ResetChatView(view);
    _MoveTabMarker(tab);
}

void CChatForm::OnClickChatInfoBtn(CWidget*) { _ShowListView(kViewChat, m_pChatTab); }

void CChatForm::OnClickSystemInfoBtn(CWidget*) { _ShowListView(kViewSystem, m_pSysTab); }

void CChatForm::_OnClickChatSetBtn(CWidget*)
{
    if (!m_pSetForm)
        return;
    // m_nLinesView is left alone, so it still names the list whose lines are built. Going back to
    // that same list keeps its lines and scroll position, unless _Refresh finds a reason to
    // rebuild.
    m_nCurrentView = kViewSettings;
    m_pSetForm->setVisible(true);
    ResetChatView(kViewSettings);
    _MoveTabMarker(m_pSetBtn);
}

void CChatForm::ResetChatView(int view)
{
    if (!m_pScrollWidget || !m_pContentForm)
        return;
    // The settings view merely hides the lines; the other two need them visible again before they
    // refresh.
    m_pContentForm->setVisible(true);
    if (view == kViewChat)
        RefreshChatView();
    else if (view == kViewSystem)
        RefreshSysView();
    else
        m_pContentForm->setVisible(false);
}

void CChatForm::OnClickCheckBox(CWidget* widget)
{
    CChatDateMgr* store = Store();
    if (!store)
        return;
    for (CCheckbox* box : m_pFilterBoxes)
        if (!box)
            return;
    // Only the store's check changes here. The chat lines follow at the next chat refresh, when
    // CheckChatSet sees a different mask.
    for (int i = 0; i < kFilters; ++i)
        if (widget == m_pFilterBoxes[i])
            store->SetChannelCheck(i, m_pFilterBoxes[i]->GetIsSelected());
}

bool CChatForm::IsChecked(int channel) const
{
    for (CCheckbox* box : m_pFilterBoxes)
        if (!box)
            return false;
    if (channel >= 0 && channel < kFilters)
        return m_pFilterBoxes[channel]->GetIsSelected();
    // Horn lines have no box and are always shown; any other number without a box is hidden.
    return channel == CHATCHANNEL_HORN;
}

void CChatForm::_UpArrowPos()
{
    if (!m_pUpMark || !m_pDownMark || !m_pContentForm || !m_pScrollWidget || !m_pScrollWidget->GetContainer())
        return;
    // A list taller than an int counts as the int's end, never as a short one.
    const int d = TruncToInt(m_pContentForm->getContentSize().height - _ViewHeight());
    const float y = _ContentY();
    // Example: content 900 high in a view of 500 gives d = 400. At y = 0 the newest lines are in
    // view and only the up mark shows, at -150 both marks show, and at -400 only the down mark. A
    // position dragged beyond the ends, such as 20, leaves the marks as they were.
    if (d <= 0) {
        m_pUpMark->setVisible(false);
        m_pDownMark->setVisible(false);
    } else if (y == 0) {
        m_pUpMark->setVisible(true);
        m_pDownMark->setVisible(false);
    } else if (-d < y && y < 0) {
        m_pUpMark->setVisible(true);
        m_pDownMark->setVisible(true);
    } else if (y < 0 && y == static_cast<float>(-d)) {
        m_pUpMark->setVisible(false);
        m_pDownMark->setVisible(true);
    }
}

// ---------------------------------------------------------------- keyboard, bag, close

void CChatForm::_OnEditBeginInput(CWidget*)
{
    _ChatViewFormMoveUp();
}

void CChatForm::_OnEditEndInput(CWidget*)
{
    _ChatViewFormMoveDown();
}

void CChatForm::_ChatViewFormMoveUp()
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (!m_pChatViewForm || !settings)
        return;
    // Cancels the delayed drop as well: if the input loses the keyboard and gets it back within
    // half a second, the form stays up instead of sinking under it.
    m_pChatViewForm->stopAllActions();
    CChatTuoGao* raise = CChatTuoGao::GetInstance();
    if (!raise)
        return;
    // The table holds one height per screen resolution. It is an absolute position for the form,
    // not a distance to add to the saved one.
    std::string key = "chatform_" + settings->getResolution();
    const int offset = raise->GetFenBianLV(key);
    m_pChatViewForm->runAction(
        engine::MoveTo::create(0.15f, engine::Vec2(m_savedPos.x, PixelToPhysical(static_cast<float>(offset)))));
}

void CChatForm::_ChatViewFormMoveDown()
{
    if (!m_pChatViewForm)
        return;
    m_pChatViewForm->stopAllActions();
    // The pause of half a second gives a new keyboard request the chance to cancel the move before
    // it is seen.
    m_pChatViewForm->runAction(
        engine::Sequence::create(engine::Delay::create(0.5f), engine::MoveTo::create(0.15f, m_savedPos)));
}

void CChatForm::_OnClickItemBtn(CWidget*)
{
    const char open = 1;
    SendMsg(kBagToggle, &open, 1);
    RaiseOperation(kOpItemButton, 0);
}

void CChatForm::_OnClickCloseBtn(CWidget*)
{
    if (!m_pChatViewForm || !m_pChannelList || !m_pSetForm)
        return;
    // No member is touched after the close message is sent, so this also holds if its receiver
    // destroys the window at once.
    SendMsg(kChatClose, nullptr, 0);
    if (CInterfaceFunEx* menu = CInterfaceFunEx::GetInstance())
        menu->HideForm(CInterfaceFunEx::kEntryChat);
}

// ---------------------------------------------------------------- the input with links

void CChatForm::_PackageToChatEdit(const void* payload, unsigned int length)
{
    CChatDateMgr* store = Store();
    if (!m_pEditBox || !store)
        return;
    CDataParse in(payload, length);
    const unsigned long long itemId = in.ReadINT_64();
    const int cell = in.ReadINT();
    const std::string name = in.ReadString();
    if (in.Failed()) {
        CLoging::Inst().Log(kLog, "short 148 (%u bytes) dropped", length);
        return;
    }
    // The link is appended to the stored strings, so text still missing from them has to be taken
    // over first. A box shorter than the shown text means the two do not match, and the link is
    // not inserted.
    const std::string text = m_pEditBox->GetText();
    if (text.size() < m_strShownText.size())
        return;
    const std::string typed = text.substr(m_strShownText.size());
    m_strRawText += typed;
    m_strShownText += typed;
    // Counted in the units of GetTextNum, not in bytes: with a limit of 60, 50 units of text and a
    // name of 5 fit, while a name of 11 is turned away.
    if (GetTextNum(m_strShownText) + GetTextNum(name) > store->GetChatData().nChatInput)
        return;
    // The shown text grows before SetText, so if the box reports this change to _OnEditChange,
    // that finds no extra text and does not add the name to the raw text.
    m_strShownText += name;
    m_pEditBox->SetText(m_strShownText);
    // One mark stands for the whole name. Marks and slots are paired by order, the first mark with
    // slot 0, which is why the link goes into the first empty slot.
    m_strRawText += kChatLinkMark;
    for (GoodsInfoReq& slot : m_slots)
        if (slot.IsEmpty()) {
            slot.ullItemId = itemId;
            slot.nCell = cell;
            break;
        }
}

void CChatForm::_OnEditChange(const std::string& text)
{
    // Growth is treated as text added at the end. With "hi Sword" shown and "hi " plus a mark as
    // raw text, a box of "hi Sword!" adds just "!" to both.
    if (text.size() >= m_strShownText.size()) {
        const std::string typed = text.substr(m_strShownText.size());
        m_strRawText += typed;
        m_strShownText += typed;
        return;
    }
    if (m_strRawText.empty())
        return;
    if (m_strRawText.back() == kChatLinkMark) {
        // A backspace into the last link's name: the link becomes plain text.
        int last = kMostLinks - 1;
        // The last filled slot is the one followed by an empty one. If no such pair exists, all
        // slots are full and the last index, set above, is right.
        for (int k = 0; k + 1 < kMostLinks; ++k)
            if (!m_slots[k].IsEmpty() && m_slots[k + 1].IsEmpty()) {
                last = k;
                break;
            }
        m_slots[last].Clear();
        // Example: "hi Sword" loses its last letter. The mark is cut from the raw text, which
        // leaves "hi "; rebuilding gives the same shown text, and the remaining "Swor" is appended
        // to both as ordinary text.
        const std::string raw = m_strRawText.substr(0, m_strRawText.size() - 1);
        std::string shown;
        _ParseChatNews(raw, m_slots, shown);
        // If the deletion reached beyond the name, the box is no longer than the rebuilt text and
        // nothing is left to append.
        const std::string rest = text.size() > shown.size() ? text.substr(shown.size()) : std::string();
        m_strRawText = raw + rest;
        m_strShownText = shown + rest;
        return;
    }
    // With plain text at the end the same number of bytes is cut from both strings. The raw text
    // is usually the shorter one when it holds links, so a cut larger than its length empties it
    // instead of wrapping below zero.
    const size_t cut = m_strShownText.size() - text.size();
    m_strRawText.erase(m_strRawText.size() > cut ? m_strRawText.size() - cut : 0);
    m_strShownText = text;
}

void CChatForm::_ParseChatNews(const std::string& raw, const GoodsInfoReq* slots, std::string& out) const
{
    // Appends to out without clearing it, so the caller has to pass an empty string for a clean
    // result.
    const CBackPackage* bag = CBackPackage::GetInstance();
    int mark = 0;
    for (char c : raw) {
        if (c != kChatLinkMark) {
            out += c;
            continue;
        }
        // The number of the mark selects the slot. It also advances for marks that yield no name,
        // so later marks stay paired with their own slots.
        const int k = mark++;
        if (k >= kMostLinks || !bag)
            continue;
        // The name is looked up in the bag at this moment. A cell that has since become empty
        // contributes nothing to the text.
        if (CItem* item = bag->GetPackage().GetItem(slots[k].nCell))
            out += item->GetItemName();
    }
}

int CChatForm::GetTextNum(const std::string& text)
{
    // Measures display width rather than bytes: a one-byte character counts 1, a longer one 2, and
    // a carriage return nothing. "ab" followed by one three-byte character gives 4.
    int count = 0;
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        size_t width = 0;
        if (c < 0x80) {
            count += c == '\r' ? 0 : 1;
            ++i;
            continue;
        }
        // The first byte of a UTF-8 sequence tells its length. The forms of five and six bytes are
        // accepted too, so they are stepped over as one character.
        if (c >= 0xC0 && c <= 0xDF)
            width = 2;
        else if (c >= 0xE0 && c <= 0xEF)
            width = 3;
        else if (c >= 0xF0 && c <= 0xF7)
            width = 4;
        else if (c >= 0xF8 && c <= 0xFB)
            width = 5;
        else if (c == 0xFC || c == 0xFD)
            width = 6;
        // A continuation byte without a start, or 0xFE or 0xFF, is skipped uncounted. Moving on by
        // one byte keeps the loop from standing still.
        if (width == 0) {
            ++i;
            continue;
        }
        // The text ends inside a character. Stopping here avoids running past the end, and the
        // count up to this point is returned.
        if (i + width > text.size()) {
            DAX_ASSERT(false);
            return count;
        }
        count += 2;
        i += width;
    }
    return count;
}

// ---------------------------------------------------------------- the lists

namespace {

// Flattens either list into the same parallel vectors, so the layout code below needs no second
// version. Hidden records are included, because positions and the range of sequence numbers must
// cover the whole list.
ViewRows TakeRows(bool chat, int receiveChannel, const CChatForm& form)
{
    ViewRows rows;
    CChatDateMgr* store = Store();
    if (!store)
        return rows;
    if (chat) {
        ChatList* list = store->GetChatInfoByType(receiveChannel);
        if (!list)
            return rows;
        rows.exists = true;
        for (SChatBaseInfo& record : *list) {
            rows.seq.push_back(record.usSeq);
            rows.shown.push_back(form.IsChecked(record.nChannel));
            rows.chat.push_back(&record);
        }
    } else {
        rows.exists = true;
        for (const SSysChatInfo& record : *store->GetSyatemInfoList()) {
            rows.seq.push_back(record.usSeq);
            // System messages have no channel filter.
            rows.shown.push_back(true);
            rows.sys.push_back(&record);
        }
    }
    return rows;
}

float Height(const engine::Node* line) { return line->getContentSize().height; }

}  // namespace

float CChatForm::_ViewHeight() const
{
    return m_pScrollWidget ? m_pScrollWidget->getContentSize().height : 0.f;
}

float CChatForm::_ContentY() const
{
    return m_pContentForm ? m_pContentForm->getPositionY() : 0.f;
}

void CChatForm::_SetOffset(float x, float y)
{
    if (m_pScrollWidget)
        m_pScrollWidget->SetContainerOffset(engine::Vec2(x, y), false);
}

// Looks among the lines that are built now. Null therefore means "not on screen or near it", not
// that the record has left the store.
CChatLine* CChatForm::_LineByTag(int tag) const
{
    if (!m_pContentForm || tag < 0)
        return nullptr;
    for (engine::Node* child : m_pContentForm->getChildren()) {
        CChatLine* line = dynamic_cast<CChatLine*>(child);
        if (line && line->getTag() == tag)
            return line;
    }
    return nullptr;
}

// Callers collect tags while walking the children and remove the lines afterwards, because
// removing a child during the walk would change the container being iterated.
void CChatForm::_RemoveLinesByTag(const std::vector<int>& tags)
{
    for (int tag : tags)
        if (CChatLine* line = _LineByTag(tag))
            m_pContentForm->removeChild(line, true);
}

bool CChatForm::_IsStored(bool chat, int tag) const
{
    return TakeRows(chat, m_eReceiveChannel, *this).IsStored(tag);
}

// Returns true if the filters are unchanged since the last call. It also remembers the new mask,
// so a change is reported once and the caller has to rebuild at that moment.
bool CChatForm::CheckChatSet()
{
    CChatDateMgr* store = Store();
    const unsigned char mask = store ? store->GetChannelCheck() : 0;
    if (mask == m_byShownMask)
        return true;
    m_byShownMask = mask;
    return false;
}

// The chat and system variants share one implementation; true selects the chat list and false the
// system list.
void CChatForm::RefreshChatView() { _Refresh(true); }
void CChatForm::RefreshSysView() { _Refresh(false); }
void CChatForm::ResetChatView() { _Reset(true); }
void CChatForm::ResetSysView() { _Reset(false); }
void CChatForm::AddBottomItems(int bottomTag) { _AddBottom(true, bottomTag); }
void CChatForm::AddSysBottomItems(int bottomTag) { _AddBottom(false, bottomTag); }
void CChatForm::RemoveExpiredItems() { _RemoveExpired(true); }
void CChatForm::RemoveExpiredSysItems() { _RemoveExpired(false); }
void CChatForm::FillBottomItems(int tag, float y) { _FillBottom(true, tag, y); }
void CChatForm::FillBottomSysItems(int tag, float y) { _FillBottom(false, tag, y); }
void CChatForm::FillTopItems(int tag, float y) { _FillTop(true, tag, y); }
void CChatForm::FillTopSysItems(int tag, float y) { _FillTop(false, tag, y); }

void CChatForm::_Refresh(bool chat)
{
    const bool sameMask = chat ? CheckChatSet() : true;
    if (!sameMask || m_nBottomTag == -1 || m_nTopTag == -1) {
        _Reset(chat);
        return;
    }
    // The bottom line's record has left the store (a burst larger than the list came
    // in): nothing newer can be placed below it, so the view starts again.
    if (!_IsStored(chat, m_nBottomTag)) {
        _Reset(chat);
        return;
    }
    // New lines are added at once only if the view rests at its bottom. If the player has scrolled
    // up to read, the bottom tag stays where it is and _FillBottom continues from it when he
    // scrolls back.
    if (_ContentY() >= 0)
        _AddBottom(chat, m_nBottomTag);
    _RemoveExpired(chat);
}

namespace {

CChatLine* Build(CChatForm& form, ViewRows& rows, bool chat, size_t i)
{
    return chat ? form.CreateChatLine(*rows.chat[i]) : form.CreateSysLine(*rows.sys[i]);
}

float ContentWidth()
{
    CChatDateMgr* store = Store();
    return PixelToPhysical(static_cast<float>(store ? store->GetChatData().nChatWidth1 : 860));
}

}  // namespace

// Builds from the newest record upwards. y grows upwards in the content, so the newest line sits
// at 0 and older ones are stacked above it. Records that are filtered out or yield no line take no
// space and never become the top or bottom tag.
void CChatForm::_Reset(bool chat)
{
    if (!m_pScrollWidget || !m_pContentForm)
        return;
    m_pContentForm->removeAllChildrenWithCleanup(true);
    _SetOffset(0, 0);
    m_nBottomTag = m_nTopTag = -1;
    ViewRows rows = TakeRows(chat, m_eReceiveChannel, *this);
    if (!rows.exists)
        return;
    // Enough lines to fill the view and one margin: with a view of 500, a margin of 80 and 40 per
    // line, the loop stops after 15 lines at a height of 600. Older lines are built by _FillTop
    // while scrolling.
    const float limit = _ViewHeight() + Margin();
    float h = 0;
    for (size_t i = rows.size(); i-- > 0;) {
        if (!rows.shown[i])
            continue;
        CChatLine* line = Build(*this, rows, chat, i);
        if (!line)
            continue;
        line->setPosition(0, h);
        m_pContentForm->addChild(line);
        h += Height(line) + static_cast<float>(m_nLineSpacing);
        if (m_nBottomTag == -1)
            m_nBottomTag = rows.seq[i];
        m_nTopTag = rows.seq[i];
        if (h > limit)
            break;
    }
    m_pScrollWidget->SetContainerSize(engine::Size(ContentWidth(), h));
}

void CChatForm::_AddBottom(bool chat, int bottomTag)
{
    if (!m_pScrollWidget || !m_pContentForm)
        return;
    ViewRows rows = TakeRows(chat, m_eReceiveChannel, *this);
    const int at = rows.Find(bottomTag);
    // Nothing to do if the bottom record is not in the list or is already the newest one.
    if (at < 0 || at + 1 == static_cast<int>(rows.size()))
        return;
    const float spacing = static_cast<float>(m_nLineSpacing);
    // New lines are first stacked below 0, then everything moves up together. With two new lines
    // of 30 and a spacing of 10, they are placed at -40 and -80; after the shift by 80 the newest
    // is at 0 and the old bottom line at 80.
    float r = 0;
    for (size_t i = static_cast<size_t>(at) + 1; i < rows.size(); ++i) {
        if (!rows.shown[i])
            continue;
        CChatLine* line = Build(*this, rows, chat, i);
        if (!line)
            continue;
        r -= Height(line) + spacing;
        line->setPosition(0, r);
        m_pContentForm->addChild(line);
        m_nBottomTag = rows.seq[i];
    }
    // Lines are dropped only beyond four steps, twice the margin used elsewhere, so a new message
    // does not at once remove lines that a small scroll would need again.
    const float far = _ViewHeight() + 4.f * PixelToPhysical(kStep);
    std::vector<int> drop;
    float kept = 0, highest = -100.f;
    for (engine::Node* child : m_pContentForm->getChildren()) {
        CChatLine* line = dynamic_cast<CChatLine*>(child);
        if (!line)
            continue;
        const float y = line->getPositionY() - r;
        line->setPositionY(y);
        if (y > far) {
            drop.push_back(line->getTag());
            continue;
        }
        kept += Height(line) + spacing;
        // The highest line that stays becomes the new top. The tag has to follow, or _FillTop
        // would continue from a line that is about to be removed.
        if (y > highest) {
            highest = y;
            m_nTopTag = line->getTag();
        }
    }
    _RemoveLinesByTag(drop);
    m_pScrollWidget->SetContainerSize(engine::Size(ContentWidth(), kept));
}

// Removes lines whose records have fallen out of the store. Records leave at the old end, so if
// the top line is still stored there is nothing to do.
void CChatForm::_RemoveExpired(bool chat)
{
    if (!m_pScrollWidget || !m_pContentForm)
        return;
    ViewRows rows = TakeRows(chat, m_eReceiveChannel, *this);
    if (rows.size() == 0 || rows.IsStored(m_nTopTag))
        return;
    const float spacing = static_cast<float>(m_nLineSpacing);
    // Found again among the surviving lines. If none survives it stays -1, and the next refresh
    // rebuilds the view.
    m_nTopTag = -1;
    float top = 0, removed = 0;
    std::vector<int> drop;
    for (engine::Node* child : m_pContentForm->getChildren()) {
        CChatLine* line = dynamic_cast<CChatLine*>(child);
        if (!line)
            continue;
        const int tag = line->getTag();
        if (rows.IsStored(tag)) {
            const float edge = line->getPositionY() + Height(line);
            if (edge > top) {
                top = edge;
                m_nTopTag = tag;
            }
        } else {
            drop.push_back(tag);
            removed += Height(line) + spacing;
        }
    }
    _RemoveLinesByTag(drop);
    const float H = _ViewHeight();
    const float x = m_pContentForm->getPositionX();
    m_pScrollWidget->SetContainerSize(engine::Size(m_pScrollWidget->getContentSize().width, spacing + top));
    _SetOffset(x, _ContentY() + removed);
    // If the top edge of the content now lies below that of the view, the content is aligned with
    // it. e remembers how far that moved it, because the last step subtracts it again.
    float e = 0;
    const float contentH = m_pContentForm->getContentSize().height;
    if (_ContentY() + contentH <= H) {
        e = H - contentH - _ContentY();
        _SetOffset(x, H - contentH);
    }
    // The moved content may have brought the bottom line within reach of the view, so newer lines
    // are added below it before the final position is set.
    if (CChatLine* bottom = _LineByTag(m_nBottomTag)) {
        const float y = bottom->getPositionY();
        if (y + _ContentY() + Margin() > 0)
            _FillBottom(chat, m_nBottomTag, y);
    }
    // The content may not rest above the bottom of the view, so a positive offset is brought back
    // to 0.
    if (_ContentY() > 0)
        _SetOffset(0, 0);
    else
        _SetOffset(m_pContentForm->getPositionX(), _ContentY() - e);
}

void CChatForm::ScrollMoveCB(int, int)
{
    if (!m_pScrollWidget || !m_pContentForm || m_nBottomTag == -1 || m_nTopTag == -1)
        return;
    const float H = _ViewHeight(), M = Margin();
    const bool chat = m_nCurrentView == kViewChat;
    // While the settings are open lines may still be trimmed, but none are built, since no list is
    // current then.
    const bool listed = m_nCurrentView == kViewChat || m_nCurrentView == kViewSystem;
    if (CChatLine* bottom = _LineByTag(m_nBottomTag)) {
        const float y = bottom->getPositionY(), h = Height(bottom);
        // Between trimming and filling lies a zone where nothing happens. With a margin of 80 and
        // the content at -200, a bottom line at 100 with height 30 is neither far enough out to go
        // nor near enough to need a neighbour.
        if (y + h + _ContentY() + M < 0)
            RemoveBottomItemOutRange();
        else if (y + _ContentY() + M > 0 && listed)
            _FillBottom(chat, m_nBottomTag, y);
    }
    // Position and height are read only now, because filling at the bottom may have shifted all
    // lines and the content offset.
    if (CChatLine* top = _LineByTag(m_nTopTag)) {
        const float y = top->getPositionY(), h = Height(top);
        if (y + _ContentY() > M + H)
            RemoveTopItemOutRange();
        else if (H + M > y + _ContentY() + h && listed)
            _FillTop(chat, m_nTopTag, y + h + static_cast<float>(m_nLineSpacing));
    }
}

// y is the lower edge of the current bottom line, in content coordinates. Newer lines are placed
// downwards from there until one margin below the view is covered.
void CChatForm::_FillBottom(bool chat, int tag, float y)
{
    if (!m_pScrollWidget || !m_pContentForm)
        return;
    ViewRows rows = TakeRows(chat, m_eReceiveChannel, *this);
    const int at = rows.Find(tag);
    if (at < 0 || at + 1 == static_cast<int>(rows.size()))
        return;
    const float M = Margin();
    for (size_t i = static_cast<size_t>(at) + 1; i < rows.size(); ++i) {
        if (_ContentY() + y <= -M)
            break;
        if (!rows.shown[i])
            continue;
        CChatLine* line = Build(*this, rows, chat, i);
        if (!line)
            continue;
        y -= Height(line) + static_cast<float>(m_nLineSpacing);
        line->setPosition(0, y);
        m_pContentForm->addChild(line);
        m_nBottomTag = rows.seq[i];
    }
    // The stack has run below the content's zero line. With y = -70 all lines move up by 70, the
    // content grows by 70 and its offset drops by 70, so nothing moves on the screen. If y stays
    // at 0 or above, the lines fit into space left by RemoveBottomItemOutRange.
    if (y < 0) {
        for (engine::Node* child : m_pContentForm->getChildren())
            if (CChatLine* line = dynamic_cast<CChatLine*>(child))
                line->setPositionY(line->getPositionY() - y);
        const engine::Size size = m_pContentForm->getContentSize();
        m_pScrollWidget->SetContainerSize(engine::Size(size.width, size.height - y));
        _SetOffset(m_pContentForm->getPositionX(), _ContentY() + y);
    }
}

// y is where the next older line goes: the top edge of the current top line plus the spacing.
// Growing upwards leaves the existing lines in place, so no shift is needed here.
void CChatForm::_FillTop(bool chat, int tag, float y)
{
    if (!m_pScrollWidget || !m_pContentForm)
        return;
    ViewRows rows = TakeRows(chat, m_eReceiveChannel, *this);
    const int at = rows.Find(tag);
    // Covers both a record that was not found (-1) and the oldest one (0), which has nothing above
    // it.
    if (at <= 0)
        return;
    const float limit = _ViewHeight() + Margin();
    for (int i = at - 1; i >= 0; --i) {
        if (_ContentY() + y >= limit)
            break;
        if (!rows.shown[static_cast<size_t>(i)])
            continue;
        CChatLine* line = Build(*this, rows, chat, static_cast<size_t>(i));
        if (!line)
            continue;
        line->setPosition(0, y);
        y += Height(line) + static_cast<float>(m_nLineSpacing);
        m_pContentForm->addChild(line);
        m_nTopTag = rows.seq[static_cast<size_t>(i)];
    }
    const engine::Size size = m_pContentForm->getContentSize();
    // Only ever enlarges the content; shrinking is left to RemoveTopItemOutRange.
    if (size.height < y)
        m_pScrollWidget->SetContainerSize(engine::Size(size.width, y));
}

// Removes lines that lie a full margin below the view, without moving the others or changing the
// content size. The free space is used again by _FillBottom on the way down.
void CChatForm::RemoveBottomItemOutRange()
{
    if (!m_pContentForm)
        return;
    const float M = Margin(), Cy = _ContentY();
    // Stays -1 if no line is left in range; ScrollMoveCB then does nothing until a refresh
    // rebuilds the view.
    m_nBottomTag = -1;
    float lowest = 99999.0f;
    std::vector<int> drop;
    for (engine::Node* child : m_pContentForm->getChildren()) {
        CChatLine* line = dynamic_cast<CChatLine*>(child);
        if (!line)
            continue;
        const float y = line->getPositionY();
        if (y + Height(line) + Cy + M < 0) {
            drop.push_back(line->getTag());
        } else if (y < lowest) {
            lowest = y;
            m_nBottomTag = line->getTag();
        }
    }
    _RemoveLinesByTag(drop);
}

// The counterpart for the top end. A line is dropped once its lower edge is more than a margin
// above the view, and the highest remaining one gives the new top tag.
void CChatForm::RemoveTopItemOutRange()
{
    if (!m_pContentForm || !m_pScrollWidget)
        return;
    const float M = Margin(), H = _ViewHeight(), Cy = _ContentY();
    m_nTopTag = -1;
    float highest = -9999.9f;
    std::vector<int> drop;
    for (engine::Node* child : m_pContentForm->getChildren()) {
        CChatLine* line = dynamic_cast<CChatLine*>(child);
        if (!line)
            continue;
        const float y = line->getPositionY();
        if (y + Cy > M + H) {
            drop.push_back(line->getTag());
        } else if (y + Height(line) > highest) {
            highest = y + Height(line);
            m_nTopTag = line->getTag();
        }
    }
    const engine::Size size = m_pContentForm->getContentSize();
    const float spacing = static_cast<float>(m_nLineSpacing);
    // The content shrinks to the remaining lines only while these still reach above the view
    // height, so trimming never makes a scrollable list shorter than its view.
    if (size.height > spacing + highest && H < highest)
        m_pScrollWidget->SetContainerSize(engine::Size(size.width, spacing + highest));
    _RemoveLinesByTag(drop);
}

void CChatForm::CallBackSkillScrollEnd(float, float)
{
    if (m_pScrollWidget && m_pContentForm) {
        const float H = _ViewHeight();
        const float contentH = m_pContentForm->getContentSize().height;
        // Closes a gap above the oldest line: content 900 high in a view of 500 at offset -430
        // ends at 470, so it is moved to -400.
        if (contentH > H && _ContentY() + contentH < H)
            _SetOffset(m_pContentForm->getPositionX(), H - contentH);
    }
    // Has to follow the correction, because the marks compare the offset with the exact end
    // position.
    _UpArrowPos();
}

CChatLine* CChatForm::CreateChatLine(SChatBaseInfo& record)
{
    ChatLineParam param;
    param.nFontType = 0;
    param.fWidth = static_cast<float>(m_nLineWidth);
    CChatLine* line = CChatLine::Node(&param);
    if (!line)
        return nullptr;
    line->SetSenderID(record.ullSenderId);
    line->SetLineData(record, true);
    line->SetIsEnable(true);
    // The sequence number as tag is the only link between a line and its record; _LineByTag, the
    // range checks and the filling all rely on it.
    line->setTag(record.usSeq);
    return line;
}

// A system line is a bracketed sender label with the text to its right. The result is null if a
// part cannot be created or the text is empty, and the callers then skip the record.
CChatLine* CChatForm::CreateSysLine(const SSysChatInfo& record)
{
    ChatLineParam param;
    param.nFontType = 0;
    param.fWidth = static_cast<float>(m_nLineWidth);
    CChatLine* line = CChatLine::Node(&param);
    if (!line)
        return nullptr;
    StaticTextParam head;
    head.text = "[" + (Words() ? Words()->GetLanguageData(kTextSystemSender) : std::string()) + "]";
    head.color = kSystemRed;
    head.fontType = 0;
    CStaticText* sender = CStaticText::Node(&head);
    if (!sender)
        return nullptr;
    sender->setPosition(0, 0);
    line->addChild(sender);
    if (record.strText.empty())
        return nullptr;
    const float senderW = sender->getContentSize().width;
    const float senderH = sender->getContentSize().height;
    StaticTextParam body;
    body.text = record.strText;
    body.color = kSystemRed;
    body.fontType = 0;
    // The text may use only what the label leaves of the line: with a line of 860 and a label of
    // 100, it wraps at 760.
    body.returnWidth = static_cast<float>(m_nLineWidth) - senderW;
    body.returnOffset = static_cast<float>(m_nLineSpacing);
    CStaticText* text = CStaticText::Node(&body);
    if (!text)
        return nullptr;
    text->setPosition(senderW, 0);
    line->addChild(text);
    const float textH = text->getContentSize().height;
    // The number of text rows is estimated from the label's height, which is that of one row: 66
    // divided by 20 gives 3. A label without height counts as 0 rows and avoids the division.
    const int rows = senderH > 0 ? static_cast<int>(textH / senderH) : 0;
    if (rows > 1) {
        const CSystemSetting* settings = CSystemSetting::GetInstance();
        const float gap = static_cast<float>(m_nLineSpacing) * (settings ? settings->GetScale() : 1.f);
        // y grows upwards, so the label has to be lifted to stand beside the first row of a
        // wrapped text. With 3 rows of 20 it goes to 40 plus the gap.
        sender->setPosition(0, static_cast<float>(rows - 1) * senderH + gap);
    }
    // The height has to be set by hand from the text, since the list code stacks lines by their
    // content size.
    line->setContentSize(engine::Size(static_cast<float>(m_nLineWidth), PixelToPhysical(kSysLabelPad) + textH));
    line->SetIsEnable(true);
    line->setTag(record.usSeq);
    return line;
}

} // namespace Dax
