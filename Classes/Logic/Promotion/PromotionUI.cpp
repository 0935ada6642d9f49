// The promoter window: the promoter's and the invited player's tabs, their tier rows and
// their buttons.

#include <cstdint>

#include "Config/CItem.h"
#include "Config/UserDefaultManager.h"
#include "Eneity/Role/Role.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Promotion/CPromotion.h"
#include "Logic/Promotion/PromotionShared.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CGlobalData.h"
#include "Utility/Utility.h"
#include "VerUpdate/updateGlobal.h"

namespace Dax {

namespace {

const char* const kWindowLayout = "ui/Promoter.ui";
const char* const kInviteLayout = "ui/Promoter_invite_form.ui";
const char* const kAcceptLayout = "ui/Promoter_accept_form.ui";
const char* const kRowLayout = "ui/Promoter_invite_flip_form.ui";
const char* const kContainerLayout = "ui/itemsbar.ui";
// Level that splits the two roles: from 40 on the player's own promote button works, below 40 the
// player can still enter an inviter's id.
const int kPromoteLevel = 40;
const int kRowHeight = 90;
const int kRowWidth = 905;
// A row's tag carries its list kind and its index in one decimal digit.
const int kTaggedRows = 10;
// The row layout is searched for "icon1" to "icon4", so raising this number needs further
// placeholders in the layout.
const int kShownItems = 4;

// Without a hero object the level counts as 0, which puts the caller on the below-40 side of each
// check.
int HeroLevel()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetLevel() : 0;
}

// Makes a pointer printable with %d in the failure lines. The mask keeps 31 bits so the number is
// never negative; null gives 0, which is what a reader of the log looks for. It can't be turned
// back into a pointer.
int Address(const void* p) { return static_cast<int>(reinterpret_cast<uintptr_t>(p) & 0x7fffffff); }

// The wrap width is the content width the label has at the moment of the call, so the place of the
// call relative to layout and text changes matters.
void Wrap(CStaticText* text)
{
    if (text)
        text->SetReturnWidth(text->getContentSize().width);
}

} // namespace

// Returns 1 once the window is placed and wired, otherwise 0. An earlier window is closed first,
// which also drops its friend listener, so reopening doesn't register OnFriendChange twice. The
// tab content is not built here; it follows from the invite and accept buttons.
int CPromotion::OpenPromotionUI()
{
    ClosePromotionUI();
    if (!m_promotionWindow.Load(kWindowLayout)) {
        promotion::Fail("Promoter.ui Init Failed");
        return 0;
    }
    CButton* close = m_promotionWindow.Find<CButton>("currency_btn_close_u21");
    CButton* invite = m_promotionWindow.Find<CButton>("currency_btn501");
    CButton* accept = m_promotionWindow.Find<CButton>("currency_btn502");
    CStaticText* title = m_promotionWindow.Find<CStaticText>("static_txt1");
    CRadioGroup* tabs = m_promotionWindow.Find<CRadioGroup>("radio_group1");
    CWidgetForm* slot = m_promotionWindow.Find<CWidgetForm>("form1");
    // All six widgets are checked before any is used, since the lines below dereference them
    // unguarded. "radio_group1" and "form1" are only required to exist here; "form1" is looked up
    // again when a view is built.
    if (promotion::ReportFirstMissing({{"currency_btn_close_u21", close},
                                       {"currency_btn501", invite},
                                       {"currency_btn502", accept},
                                       {"static_txt1", title},
                                       {"radio_group1", tabs},
                                       {"form1", slot}})) {
        m_promotionWindow.Close();
        return 0;
    }
    if (!m_promotionWindow.Place())
        return 0;
    UITotalByFlurry("eventfriendinvite");
    // OnCloseBtnClicked picks the message by tag; 0 stands for this window.
    close->setTag(0);
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CPromotion::OnCloseBtnClicked));
    invite->SetEventListener(this, static_cast<WidgetCallBack>(&CPromotion::OnInviteClicked));
    promotion::Show(invite, promotion::Word(110010001));
    accept->SetEventListener(this, static_cast<WidgetCallBack>(&CPromotion::OnAccInviteClicked));
    promotion::Show(accept, promotion::Word(110010002));
    accept->setVisible(m_bShowAccept);
    promotion::Show(title, promotion::Word(110010000));
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CPromotion::OnFriendChange);
    return 1;
}

void CPromotion::ClosePromotionUI()
{
    m_promotionWindow.Close();
    m_listeners.Clear();
}

void CPromotion::_EmptyViewSlot()
{
    CWidgetForm* slot = m_pPromotionUI ? dynamic_cast<CWidgetForm*>(m_pPromotionUI->GetChild("form1")) : nullptr;
    if (slot)
        slot->removeAllChildrenWithCleanup(true);
}

// An empty tier list is taken as not loaded yet and is requested from the server; otherwise the
// tab is drawn at once from the data already held.
void CPromotion::OnInviteClicked(CWidget*)
{
    if (m_vecToReward.empty())
        promotion::SendInts(MsgId::kPromoterAsk, {1});
    else
        UpdatePromotionUI();
}

// Works like OnInviteClicked, except that from level 40 on the server is asked each time, even
// when the list is already filled.
void CPromotion::OnAccInviteClicked(CWidget*)
{
    if (m_vecFromReward.empty() || HeroLevel() >= kPromoteLevel)
        promotion::SendInts(MsgId::kPromoterAsk, {2});
    else
        UpdateBePromotionUI();
}

// Fills the promoter's form from m_stInfo, then hands it to _BuildView, which puts it into the
// window and adds the tier rows. Returns 0 when a form, widget or row is missing.
int CPromotion::UpdatePromotionUI()
{
    CWidgetForm* view = CWidgetForm::Node(kInviteLayout);
    // With a null pointer _BuildView does no building: it logs the three addresses through the
    // given format and returns 0, so this call serves as the error report.
    if (!view || !m_pPromotionUI)
        return _BuildView(view, m_vecToReward, 1, "pInviteForm=%d, pContainer=%d, m_pPromotionUI=%d");
    CStaticText* count = promotion::Need<CStaticText>(view, "static_txt1");
    CButton* promote = promotion::Need<CButton>(view, "currency_btn_carmine_u1");
    CStaticText* own = promotion::Need<CStaticText>(view, "static_txt2");
    CStaticText* rule = promotion::Need<CStaticText>(view, "static_txt3");
    if (!count || !promote || !own || !rule)
        return 0;
    promotion::Show(count, promotion::Filled(110010003, {m_stInfo.nInviteNum}));
    promotion::Show(promote, promotion::Word(110010005));
    // Tag 0 makes OnPromotionClicked send the SMS request. Below level 40 the button gets neither
    // tag nor listener, only the disabled state, and a fixed table text takes the place of the
    // player's id.
    if (HeroLevel() >= kPromoteLevel) {
        promote->setTag(0);
        promote->SetEventListener(this, static_cast<WidgetCallBack>(&CPromotion::OnPromotionClicked));
        promotion::Show(own, promotion::Filled(110010004, {m_stInfo.strPromId}));
    } else {
        promote->SetIsEnable(false);
        promotion::Show(own, promotion::Filled(110010004, {promotion::Word(101410123)}));
    }
    CGlobalData* globals = CGlobalData::GetInstance();
    // If the constant is absent, the label keeps the text of its layout.
    if (const GlobalData* constant = globals ? globals->GetGlobalData(1060) : nullptr)
        promotion::Show(rule, promotion::Filled(110010009, {constant->value}));
    Wrap(rule);
    return _BuildView(view, m_vecToReward, 1, "pInviteForm=%d, pContainer=%d, m_pPromotionUI=%d");
}

// Fills the invited player's form. It has two states, chosen by whether m_stInfo already names an
// inviter: an input field for the inviter's id, or the inviter's id and name with an add-friend
// button. The tier rows of m_vecFromReward follow in both.
int CPromotion::UpdateBePromotionUI()
{
    CWidgetForm* view = CWidgetForm::Node(kAcceptLayout);
    if (!view || !m_pPromotionUI)
        return _BuildView(view, m_vecFromReward, 2, "pAcceptForm=%d, pContainer=%d, m_pPromotionUI=%d");
    CStaticText* prompt = promotion::Need<CStaticText>(view, "static_txt1");
    CEditbox* field = promotion::Need<CEditbox>(view, "static_txt2");
    CStaticText* inviter = promotion::Need<CStaticText>(view, "static_txt4");
    CButton* button = promotion::Need<CButton>(view, "currency_btn_carmine_u1");
    CStaticImage* frame = promotion::Need<CStaticImage>(view, "currency_frame_93");
    CStaticText* rule = promotion::Need<CStaticText>(view, "static_txt3");
    if (!prompt || !field || !inviter || !button || !frame || !rule)
        return 0;
    if (m_stInfo.strFromPromId.empty()) {
        if (HeroLevel() < kPromoteLevel) {
            inviter->setVisible(false);
            promotion::Show(prompt, promotion::Word(110010010));
            // Typed text reaches m_strPromId through this listener, and the click on the button
            // with tag 1 sends it from there. Without the listener the click would find only what
            // was stored earlier.
            field->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CPromotion::OnPromIdChange));
            field->SetMaxTextNum(15);
            button->SetEventListener(this, static_cast<WidgetCallBack>(&CPromotion::OnPromotionClicked));
            promotion::Show(button, promotion::Word(110010011));
            button->setTag(1);
        }
    } else {
        prompt->setVisible(false);
        field->setVisible(false);
        Wrap(inviter);
        promotion::Show(inviter, promotion::Filled(110010017, {m_stInfo.strFromPromId, m_stInfo.strFromName}));
        button->SetEventListener(this, static_cast<WidgetCallBack>(&CPromotion::OnPromotionClicked));
        promotion::Show(button, promotion::Word(110010018));
        CFriendsLogic* friends = CFriendsLogic::GetInstance();
        // Adding a friend needs a role id and makes sense only for someone who isn't one yet. If
        // the friends logic is unavailable, a nonzero id leaves the button enabled, and the click
        // handler checks for the logic again.
        if (m_stInfo.llFromRoleId == 0 || (friends && friends->IsFriend(m_stInfo.llFromRoleId, -1))) {
            button->SetIsEnable(false);
        } else {
            button->SetIsEnable(true);
            button->setTag(2);
        }
        frame->setVisible(false);
    }
    Wrap(rule);
    promotion::Show(rule, promotion::Word(110010013));
    return _BuildView(view, m_vecFromReward, 2, "pAcceptForm=%d, pContainer=%d, m_pPromotionUI=%d");
}

// Puts the form into the window's "form1" slot and fills its scroll area with one row per tier.
// The format in what must take exactly three ints, in the order view, container, window. kind is 1
// for the promoter's list and 2 for the invited player's; it ends up in the tags of the claim
// buttons. Returns 1 only when all rows were built.
int CPromotion::_BuildView(CWidgetForm* view, const std::vector<RewardInfo*>& list, int kind, const char* what)
{
    CWidgetForm* container = CWidgetForm::Node(kContainerLayout);
    if (!view || !container || !m_pPromotionUI) {
        promotion::Fail(what, Address(view), Address(container), Address(m_pPromotionUI));
        return 0;
    }
    CWidgetForm* slot = dynamic_cast<CWidgetForm*>(m_pPromotionUI->GetChild("form1"));
    if (!slot) {
        promotion::Fail("控件获取失败:%s", "form1");
        return 0;
    }
    // The slot shows one form at a time, so the previous tab has to go before the new one is
    // added.
    slot->removeAllChildrenWithCleanup(true);
    slot->addChild(view);
    CScrollWidget* scroll = promotion::Need<CScrollWidget>(view, "flip_area1");
    if (!scroll)
        return 0;
    const float rowHeight = PixelToPhysical(static_cast<float>(kRowHeight));
    for (size_t i = 0; i < list.size(); ++i) {
        CWidgetForm* row = InitPerReward(list[i], kind, static_cast<int>(i));
        if (!row) {
            promotion::Fail("pRewardItem == NULL");
            return 0;
        }
        // Rows are stacked without gaps: the third one, i = 2, sits at twice the converted height
        // of 90.
        row->setPosition(engine::Vec2(0.f, rowHeight * static_cast<float>(i)));
        container->addChild(row);
    }
    const float height = rowHeight * static_cast<float>(list.size());
    container->setContentSize(engine::Size(PixelToPhysical(static_cast<float>(kRowWidth)), height));
    scroll->SetContainer(container);
    // Makes the upper ends of view and container meet. With a view 400 high and five rows of 90,
    // the container is 450 high and starts at 400 - 450 = -50, so it ends at 400. A list shorter
    // than the view gives a positive offset.
    scroll->SetContainerOffset(engine::Vec2(0.f, view->getContentSize().height - height), false);
    scroll->SetDirection(1);
    scroll->SetCanFreeMove(true);
    return 1;
}

// Builds one tier row: up to four item boxes, the progress text and the claim button. Null means
// that the row could not be completed, and _BuildView then gives up the whole list.
CWidgetForm* CPromotion::InitPerReward(RewardInfo* tier, int kind, int index)
{
    CWidgetForm* row = CWidgetForm::Node(kRowLayout);
    if (!row) {
        promotion::Fail("Promoter_invite_flip_form.ui Create Failed");
        return nullptr;
    }
    if (!tier)
        return nullptr;
    // Items after the fourth are not shown; with fewer items the remaining placeholders stay
    // untouched.
    for (size_t n = 0; n < tier->vecItems.size() && n < static_cast<size_t>(kShownItems); ++n) {
        const std::string name = "icon" + std::to_string(n + 1);
        CIcon* place = promotion::Need<CIcon>(row, name.c_str());
        if (!place)
            return nullptr;
        CItem* item = tier->vecItems[n];
        if (!item)
            return nullptr;
        const engine::Size& size = place->getContentSize();
        // The box is placed at the middle of the placeholder, reckoned from its position plus half
        // its size: x = 100 with a width of 60 gives 130.
        CItemIconBox* box = CItemIconBox::Node(row, false, place->getPositionX() + size.width / 2,
                                               place->getPositionY() + size.height / 2);
        if (!box)
            return nullptr;
        box->Binding(item);
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CPromotion::OnRewardIconClicked));
        row->addChild(box);
    }
    CStaticText* text = promotion::Need<CStaticText>(row, "static_txt4");
    CButton* claim = promotion::Need<CButton>(row, "currency_btn_carmine_u1");
    CStaticImage* received = promotion::Need<CStaticImage>(row, "currency_icon_received1");
    if (!text || !claim || !received)
        return nullptr;
    Wrap(text);
    // The invited player's text takes only the reward id, the promoter's also the current and the
    // maximum count. The values have to match the conversions of the table text.
    if (kind == 2)
        promotion::Show(text, promotion::Filled(110010012, {tier->nRewardId}));
    else
        promotion::Show(text, promotion::Filled(110010006, {tier->nRewardId, tier->nCurNum, tier->nMaxNum}));
    received->setVisible(false);
    if (tier->bCanGet) {
        promotion::Show(claim, promotion::Filled(110010007, {tier->nCanGetNum}));
        claim->SetIsEnable(true);
    } else {
        claim->SetIsEnable(false);
        promotion::Show(claim, promotion::Word(110010008));
        // The received mark needs both: nothing left to claim and the count at its maximum. At 5
        // of 5 with nothing claimable it shows, at 3 of 5 only the disabled button does.
        received->setVisible(tier->nCurNum == tier->nMaxNum);
    }
    // Index 10 of list 1 would give the tag 1 * 10 + 10 = 20, which reads back as list 2, index 0.
    // Such rows are still displayed but can't be claimed.
    if (index >= kTaggedRows) {
        // Its tag would name a tier of the other list.
        claim->SetIsEnable(false);
        claim->setTag(-1);
        return row;
    }
    // The fourth tier of list 2 gets 2 * 10 + 3 = 23, and OnGetRewardClicked splits it again into
    // 2 and 3.
    claim->setTag(kind * 10 + index);
    claim->SetEventListener(this, static_cast<WidgetCallBack>(&CPromotion::OnGetRewardClicked));
    return row;
}

// Decodes the tag set by InitPerReward. The index is checked against the present size of the list,
// so a tag that no longer fits is logged instead of read out of range. A tag of -1 gives page 0
// and index -1 and ends in the same error branch.
void CPromotion::OnGetRewardClicked(CWidget* widget)
{
    if (!widget)
        return;
    const int tag = widget->getTag();
    const int page = tag / 10;
    const int index = tag % 10;
    if (page == 1 && index >= 0 && static_cast<size_t>(index) < m_vecToReward.size()) {
        // The two lists go different ways: a promoter's tier is remembered and a message posted to
        // open the claim step, while an invited player's tier is requested from the server
        // directly.
        m_pCurReward = m_vecToReward[static_cast<size_t>(index)];
        promotion::Post(MsgId::kPromoterClaimOpen);
    } else if (page == 2 && index >= 0 && static_cast<size_t>(index) < m_vecFromReward.size()) {
        m_pCurReward = m_vecFromReward[static_cast<size_t>(index)];
        promotion::SendInts(MsgId::kPromoterClaimOne, {1, m_pCurReward->nRewardId});
    } else {
        promotion::Fail("Page Error:%d", page);
    }
}

void CPromotion::OnRewardIconClicked(CWidget* widget)
{
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    CItem* item = box ? box->GetBindingItem() : nullptr;
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (item && tips)
        tips->ShowTips(item, 5, 0);
}

// Tries three sources in order: the platform's device id, the "uuid" saved in the settings, and
// finally the wall clock in seconds, so 1700000000123 ms becomes "1700000000". The clock value is
// saved, so later calls return the same id; without a settings manager it is made anew on each
// call.
std::string CPromotion::_DeviceId()
{
    std::string id = updateGlobal::getInstance()->getAndroidMobileInfo(AndroidMobileInfo_DeviceId);
    if (!id.empty())
        return id;
    CUserDefaultManager* settings = CUserDefaultManager::GetInstance();
    if (settings)
        id = settings->getStringForKey("uuid", "");
    if (!id.empty())
        return id;
    id = std::to_string(static_cast<long long>(os::WallMillis() / 1000));
    if (settings) {
        settings->setStringForKey("uuid", id);
        settings->saveData();
    }
    return id;
}

// Shared by the buttons of both tabs; the tag set while building the form selects the action. 0
// asks for the SMS step, 1 binds the typed inviter id, 2 adds the inviter as a friend.
void CPromotion::OnPromotionClicked(CWidget* widget)
{
    if (!widget)
        return;
    const int tag = widget->getTag();
    switch (tag) {
    case 0:
        promotion::SendInts(MsgId::kPromoterSmsAsk, {});
        break;
    case 1:
        // An empty id is answered locally with a notice and sends nothing.
        if (m_strPromId.empty())
            promotion::Notice(110010021);
        else
            promotion::SendStrings(MsgId::kPromoterBind, {_DeviceId(), m_strPromId});
        break;
    case 2:
        if (CFriendsLogic* friends = CFriendsLogic::GetInstance())
            friends->AddFriend(m_stInfo.llFromRoleId, 0);
        // Sent even when the friends logic was not available and no friend was added.
        promotion::SendInts(MsgId::kPromoterAsk, {0});
        break;
    default:
        promotion::Fail("Button Type Error:%d", tag);
        break;
    }
}

// One handler for several close buttons: it closes nothing itself but posts the message that
// belongs to the tag, so a button using it must have its tag set.
void CPromotion::OnCloseBtnClicked(CWidget* widget)
{
    if (!widget)
        return;
    const int tag = widget->getTag();
    switch (tag) {
    case 0:
        promotion::Post(MsgId::kPromoterUiClose);
        break;
    case 1:
        promotion::Post(MsgId::kPromoterSmsClose);
        break;
    case 2:
        promotion::Post(MsgId::kPromoterConfirmClose);
        break;
    case 3:
        promotion::Post(MsgId::kPromoterClaimClose);
        break;
    default:
        promotion::Fail("OnCloseBtnClicked pObj Error: %s, Tag:%d", widget->GetName().c_str(), tag);
        break;
    }
}

// Keeps the latest content of the field for OnPromotionClicked; the text is stored as typed,
// without checks.
void CPromotion::OnPromIdChange(const std::string& text) { m_strPromId = text; }

} // namespace Dax
