/*
 * Runs four windows around raising a mount weapon's stage: a preview, the stage-up window, a
 * shop-like window for buying the material, and a notice with a progress bar. MessageProc turns
 * message ids into open and close calls, and the buttons post those messages instead of closing
 * windows themselves. Each window's form pointer doubles as its open flag, so a second open does
 * not load it again. An open that misses a widget stops where it is and leaves the window
 * registered, so the widget pointers may be null in later calls. In the buying window, item id,
 * unit price and count are shared: the handlers change the count, and SetNeedBtnsEnable settles
 * price, limits and total.
 */
#include "Logic/HorseWeapon/StageUpLogicBase.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Config/LanguageWordsMgr.h"
#include "Engine/Log.h"
#include "Logic/EquipLogic/BuyItem.h"
#include "Logic/EquipLogic/StrengthSidePanel.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "VerUpdate/CMoneyManager.h"
#include "Utility/IntRange.h"

namespace Dax {

const char* const CStageUpLogicBase::kShowLayout = "ui/horseweapon_preview.ui";
const char* const CStageUpLogicBase::kStageUpLayout = "ui/horseweapon_lvup.ui";
const char* const CStageUpLogicBase::kNeedLayout = "ui/player_mounts_zqjjdhd.ui";
const char* const CStageUpLogicBase::kNeedForm = "stage_up_need_form";
const char* const CStageUpLogicBase::kNoticeLayout = "ui/horseweapon_cancletip.ui";

namespace {

const char* const kLog = "StageUpLogicBase.log";
// Takes exactly one string argument, the widget's name.
const char* const kMissing = "get child failed. name is %s";

typedef void (CObjectBase::*Handler)(CWidget*);

// A missing child is reported here, so callers simply return on null. A null form and a child of
// the wrong type are reported the same way.
template <class T>
T* Child(CWidgetForm* form, const std::string& name)
{
    T* child = form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    if (!child)
        CStageUpLogicBase::Report(kMissing, name.c_str());
    return child;
}

// A window registered as it is loaded: a later miss leaves it open as far as it was built.
CWidgetForm* Load(const char* layout, const char* failure)
{
    CWidgetForm* form = CWidgetForm::Node(layout);
    CWidgetMgr* registry = CWidgetMgr::GetInstance();
    // Both are tested before anything is registered. The failure text goes through "%s" so that a
    // percent sign in it would not be read as a format.
    if (!form || !registry) {
        CStageUpLogicBase::Report("%s", failure);
        return nullptr;
    }
    registry->addChild(form);
    return form;
}

long long Gold()
{
    CBackPackage* bag = CBackPackage::GetInstance();
    // Without a bag the gold counts as 0, so nothing with a price can be afforded.
    return bag ? bag->GetGold() : 0;
}

const ShopItemList* MallPage()
{
    CShop* shop = CShop::GetInstance();
    return shop ? shop->GetShopData(2, 2) : nullptr;
}

// The last mall entry of an item: the one the quick-buy dialog prices and buys.
const ShopItemInfo* MallEntry(const ShopItemList& page, int itemId)
{
    // The loop has no early exit, so a later entry replaces an earlier one for the same item. The
    // result points into the page and must not be kept beyond it.
    const ShopItemInfo* entry = nullptr;
    for (const ShopItemInfo& goods : page)
        if (goods.nItemId == itemId)
            entry = &goods;
    return entry;
}

} // namespace

void CStageUpLogicBase::Report(const char* format, ...)
{
    // The player sees one fixed message, whatever went wrong; the details go only to the log.
    ReportNoFileInfo("升阶界面有误，请把StageUpLogicBase.log发给Torvik");
    char line[512];
    va_list args;
    va_start(args, format);
    // Cuts the text to 511 characters plus the closing zero. The finished line is then printed
    // through "%s", so percent signs in a widget name are not interpreted again.
    vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    engine::Log::print(kLog, "%s", line);
}

CStageUpLogicBase::CStageUpLogicBase() {}

CStageUpLogicBase::~CStageUpLogicBase()
{
    // The class name in front calls this class's own versions, as the derived part of the object
    // is already gone at this point. Windows that are not open are no problem for the closers.
    CStageUpLogicBase::CloseStageUpShowUI();
    CStageUpLogicBase::CloseStageUpUI();
    CStageUpLogicBase::CloseStageUpNeedUI();
    CStageUpLogicBase::CloseStageUpNoticeUI();
}

void CStageUpLogicBase::_Post(unsigned int id) { SendMsg(id, nullptr, 0); }

void CStageUpLogicBase::_Remove(CWidgetForm*& form)
{
    // Takes the pointer by reference so that the member itself becomes null, which is what lets
    // the window be opened again. That happens even when the registry is no longer there.
    if (form)
        if (CWidgetMgr* registry = CWidgetMgr::GetInstance())
            registry->removeChild(form, true);
    form = nullptr;
}

// Returns 1 for ids it does not know as well, so the result does not tell whether a message was
// handled.
int CStageUpLogicBase::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case MsgId::kStageUpShowOpen: OpenStageUpShowUI(); break;
    case MsgId::kStageUpShowClose: CloseStageUpShowUI(); break;
    case MsgId::kStageUpOpen: OpenStageUpUI(); break;
    case MsgId::kStageUpClose: CloseStageUpUI(); break;
    case MsgId::kStageUpNeedOpen: OpenStageUpNeedUI(); break;
    case MsgId::kStageUpNeedClose: CloseStageUpNeedUI(); break;
    case MsgId::kStageUpNoticeOpen: {
        float percent = 0.f;
        // The percentage arrives as raw bytes and is copied out, since the payload need not be
        // aligned for a float. A missing payload or one shorter than a float shows 0 percent.
        if (payload && length >= sizeof(percent))
            std::memcpy(&percent, payload, sizeof(percent));
        OpenStageUpNoticeUI(percent);
        break;
    }
    case MsgId::kStageUpNoticeClose: CloseStageUpNoticeUI(); break;
    default: break;
    }
    return 1;
}

// ---- the show window ----

void CStageUpLogicBase::OpenStageUpShowUI()
{
    if (m_pForm)
        return;
    m_pForm = Load(kShowLayout, "the stage up show ui init failed.");
    if (!m_pForm)
        return;
    // The close button is wired first, so a window that fails on a later widget can still be
    // closed by the player.
    CButton* close = Child<CButton>(m_pForm, "currency_btn_close_u1");
    if (!close)
        return;
    close->SetEventListener(this, static_cast<Handler>(&CStageUpLogicBase::OnStageUpShowCloseBtnClick));
    CButton* stageUp = Child<CButton>(m_pForm, "horseweapon_btn_lvup");
    if (!stageUp)
        return;
    stageUp->SetEventListener(this, static_cast<Handler>(&CStageUpLogicBase::OnStageUpBtnClick));
    CIcon* icon = Child<CIcon>(m_pForm, "icon_weapon");
    if (!icon)
        return;
    // The icon's layout position is stored before SetStageUpShow fills the window, so it is the
    // untouched starting point.
    m_fShowIconX = icon->getPosition().x;
    m_fShowIconY = icon->getPosition().y;
    SetStageUpShow();
}

void CStageUpLogicBase::CloseStageUpShowUI() { RemoveForm(); }

// ---- the stage-up window ----

void CStageUpLogicBase::OpenStageUpUI()
{
    if (m_pStageUpForm)
        return;
    m_pStageUpForm = Load(kStageUpLayout, "the stage up ui init failed.");
    if (!m_pStageUpForm)
        return;
    CButton* close = Child<CButton>(m_pStageUpForm, "currency_btn_close_u1");
    if (!close)
        return;
    close->SetEventListener(this, static_cast<Handler>(&CStageUpLogicBase::OnStageUpCloseBtnClick));
    // The three action buttons are kept as members because they are needed after opening. A lookup
    // that fails leaves the ones after it null.
    m_pStartStageUpBtn = Child<CButton>(m_pStageUpForm, "mounts_btn_ksjj_u1");
    if (!m_pStartStageUpBtn)
        return;
    m_pStartStageUpBtn->SetEventListener(this, static_cast<Handler>(&CStageUpLogicBase::OnStartStageUpBtnClick));
    m_pAutoStageUpBtn = Child<CButton>(m_pStageUpForm, "mounts_btn_zdjj_u1");
    if (!m_pAutoStageUpBtn)
        return;
    m_pAutoStageUpBtn->SetEventListener(this, static_cast<Handler>(&CStageUpLogicBase::OnAutoStageUpBtnClick));
    m_pStopStageUpBtn = Child<CButton>(m_pStageUpForm, "currency_btn_tz_u1");
    if (!m_pStopStageUpBtn)
        return;
    m_pStopStageUpBtn->SetEventListener(this, static_cast<Handler>(&CStageUpLogicBase::OnStopStageUpBtnClick));
    CStaticText* note = Child<CStaticText>(m_pStageUpForm, "static_txt2");
    if (!note)
        return;
    CStrengthSidePanel::SetWord(note, 108220016);
    SetStageUpData();
}

void CStageUpLogicBase::CloseStageUpUI()
{
    _Remove(m_pStageUpForm);
    // The buttons belong to the form just removed, so their pointers must not outlive it.
    m_pStartStageUpBtn = nullptr;
    m_pAutoStageUpBtn = nullptr;
    m_pStopStageUpBtn = nullptr;
}

void CStageUpLogicBase::SetStageUpData()
{
    // Stopping makes no sense before a stage-up run has begun, so a freshly opened window does not
    // offer it.
    if (m_pStopStageUpBtn)
        m_pStopStageUpBtn->setVisible(false);
}

// ---- the need-materials window ----

void CStageUpLogicBase::InitStageUpNeedUI(int itemId)
{
    // Stored before the open check: a call while the window is up switches the item to be priced
    // and bought without building the window again.
    m_nNeedItemId = itemId;
    if (m_pStageUpNeedForm)
        return;
    m_pStageUpNeedForm = CWidgetForm::Node(kNeedLayout);
    CWidgetMgr* registry = CWidgetMgr::GetInstance();
    if (!m_pStageUpNeedForm || !registry) {
        // The form was never registered, so the pointer is dropped; kept, it would pass for an
        // open window and block the next attempt.
        m_pStageUpNeedForm = nullptr;
        Report("%s", "the stage up need ui init failed.");
        return;
    }
    // Load is not used here because the form gets its own name before it is registered.
    m_pStageUpNeedForm->SetName(kNeedForm);
    registry->addChild(m_pStageUpNeedForm);
    CWidgetForm* form = m_pStageUpNeedForm;
    CButton* close = Child<CButton>(form, "currency_btn_close_u1");
    if (!close)
        return;
    m_pNeedAddBtn = Child<CButton>(form, "batch_btn_add_u1");
    if (!m_pNeedAddBtn)
        return;
    m_pNeedSubBtn = Child<CButton>(form, "batch_btn_reduce_u1");
    if (!m_pNeedSubBtn)
        return;
    // Each lookup depends on the one before it, so a non-null m_pNeedNumEdit proves that buy,
    // buyGold and autoBuy were found too. That is why they are used further down without a test.
    CButton* buy = Child<CButton>(form, "mounts_btn_gm_u1");
    CButton* buyGold = buy ? Child<CButton>(form, "mounts_btn_hqyb_u1") : nullptr;
    CCheckbox* autoBuy = buyGold ? Child<CCheckbox>(form, "currency_checkbox_grid1") : nullptr;
    m_pNeedNumEdit = autoBuy ? Child<CEditbox>(form, "edit_box_gmslsrk") : nullptr;
    if (!m_pNeedNumEdit)
        return;
    CButton* ways[4] = {};
    for (int n = 1; n <= 4; ++n) {
        ways[n - 1] = Child<CButton>(form, "currency_btn_banner1_u" + std::to_string(n));
        if (!ways[n - 1])
            return;
    }
    CStaticText* waysTitle = Child<CStaticText>(form, "static_txt_hqtj");
    // waysFrame is null when waysTitle is, so testing the frame alone covers both.
    CStaticImage* waysFrame = waysTitle ? Child<CStaticImage>(form, "currency_frame_title1") : nullptr;
    if (!waysFrame)
        return;
    // No listener is attached until all the lookups above have succeeded.
    close->SetEventListener(this, static_cast<Handler>(&CStageUpLogicBase::OnNeedCloseBtnClick));
    m_pNeedAddBtn->SetEventListener(this, static_cast<Handler>(&CStageUpLogicBase::OnNeedAddBtnClick));
    m_pNeedSubBtn->SetEventListener(this, static_cast<Handler>(&CStageUpLogicBase::OnNeedSubBtnClick));
    buy->SetEventListener(this, static_cast<Handler>(&CStageUpLogicBase::OnBuyBtnClick));
    buyGold->SetEventListener(this, static_cast<Handler>(&CStageUpLogicBase::OnBuyGoldBtnClick));
    autoBuy->SetEventListener(this, static_cast<Handler>(&CStageUpLogicBase::OnAutoBuyMaterialCheckClick));
    // The box shows the stored choice: one left on spends gold without asking.
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // Without the settings object the box starts unchecked.
    autoBuy->SetIsSelected(settings && settings->getAutoBuyItem(m_nNeedItemId));
    m_pNeedNumEdit->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CStageUpLogicBase::OnNeedNumEditClick));
    m_pNeedNumEdit->SetMaxTextNum(kEditChars);
    const Handler goTo[4] = {static_cast<Handler>(&CStageUpLogicBase::OnGoto1BtnClick),
                             static_cast<Handler>(&CStageUpLogicBase::OnGoto2BtnClick),
                             static_cast<Handler>(&CStageUpLogicBase::OnGoto3BtnClick),
                             static_cast<Handler>(&CStageUpLogicBase::OnGoto4BtnClick)};
    for (int i = 0; i < 4; ++i)
        ways[i]->SetEventListener(this, goTo[i]);
    // The price is not known until SetNeedBtnsEnable has read it from the mall page, so the unit
    // price text has to be set after these calls.
    SetStageUpNeedData();
    SetNeedBtnsEnable();
    // The member is tested again after the two calls, because the local form would be invalid had
    // the window been closed during them.
    if (!m_pStageUpNeedForm)
        return;
    waysTitle->setVisible(false);
    waysFrame->setVisible(false);
    CStaticText* unit = Child<CStaticText>(form, "static_txt_djjg");
    if (!unit)
        return;
    unit->SetText(std::to_string(m_nItemPrice));
    // Hides the four buttons wired above along with their texts and stars, so the window shows
    // only the buying part. A missing widget ends the loop.
    for (int n = 1; n <= 4; ++n) {
        const std::string number = std::to_string(n);
        CStaticText* text = Child<CStaticText>(form, "static_txt_tujing0" + number);
        CStaticImage* star = text ? Child<CStaticImage>(form, "currency_icon_lingxing" + number) : nullptr;
        CButton* button = star ? Child<CButton>(form, "currency_btn_banner1_u" + number) : nullptr;
        if (!button)
            break;
        text->setVisible(false);
        star->setVisible(false);
        button->setVisible(false);
    }
}

void CStageUpLogicBase::CloseStageUpNeedUI()
{
    _Remove(m_pStageUpNeedForm);
    m_pNeedSubBtn = nullptr;
    m_pNeedAddBtn = nullptr;
    m_pNeedNumEdit = nullptr;
}

// Settles the buying state after any change: reads the price, drops a count that cannot be paid,
// switches the plus and minus buttons and writes count and total. It returns early without a mall
// page or a price, which leaves the buttons as they were.
void CStageUpLogicBase::SetNeedBtnsEnable()
{
    const ShopItemList* page = MallPage();
    if (!page) {
        Report("%s", "get the shop data filed.");
        return;
    }
    if (const ShopItemInfo* entry = MallEntry(*page, m_nNeedItemId))
        m_nItemPrice = entry->nGoldPrice;
    // A price of 0 counts as not found; with it any amount would seem affordable.
    if (m_nItemPrice == 0) {
        Report("%s", "get the item price failed.");
        return;
    }
    const long long gold = Gold();
    // Not even one piece can be paid for, so the count falls to 0. With a price of 60 and 50 gold
    // the box shows 0 and both buttons are off.
    if (m_nItemPrice > gold) {
        m_nBuyNum = 0;
        if (m_pNeedNumEdit)
            m_pNeedNumEdit->SetText("0");
    }
    // The minus button stops at 1; a count of 0 comes from typing or from too little gold.
    if (m_pNeedSubBtn)
        m_pNeedSubBtn->SetIsEnable(m_nBuyNum > 1);
    // Asks whether one more piece would still be affordable. At a price of 30 with 100 gold, a
    // count of 2 allows another (90) and a count of 3 does not (120). The product is widened
    // because count times price may exceed an int.
    if (m_pNeedAddBtn)
        m_pNeedAddBtn->SetIsEnable((static_cast<long long>(m_nBuyNum) + 1) * m_nItemPrice <= gold &&
                                   m_nBuyNum <= kMaxBuyNum - 1);
    if (!m_pNeedNumEdit) {
        Report(kMissing, "edit_box_gmslsrk");
        return;
    }
    m_pNeedNumEdit->SetText(std::to_string(m_nBuyNum));
    CStaticText* total = Child<CStaticText>(m_pStageUpNeedForm, "static_txt_sxzjsz");
    if (total)
        total->SetText(std::to_string(static_cast<long long>(m_nBuyNum) * m_nItemPrice));
}

void CStageUpLogicBase::_ShowBuyNum()
{
    // The handlers call this as well because SetNeedBtnsEnable can return before it reaches the
    // box, which would then show an outdated count.
    if (m_pNeedNumEdit)
        m_pNeedNumEdit->SetText(std::to_string(m_nBuyNum));
}

void CStageUpLogicBase::OnNeedAddBtnClick(CWidget*)
{
    // The limit is checked here too, since the button's enabled state may be older than the count.
    if (m_nBuyNum < kMaxBuyNum)
        ++m_nBuyNum;
    _ShowBuyNum();
    SetNeedBtnsEnable();
}

void CStageUpLogicBase::OnNeedSubBtnClick(CWidget*)
{
    if (m_nBuyNum > 0)
        --m_nBuyNum;
    _ShowBuyNum();
    SetNeedBtnsEnable();
}

void CStageUpLogicBase::OnNeedNumEditClick(const std::string& text)
{
    // A minus would buy a negative count; the box holds at most six digits, so a longer
    // text from elsewhere stops at the cap.
    const int value = StringToInt(text.c_str());
    m_nBuyNum = value < 0 ? 0 : value > kMaxBuyNum ? static_cast<int>(kMaxBuyNum) : value;
    // May itself set the count to 0, so the box is written after it and shows the final value, not
    // the one typed.
    SetNeedBtnsEnable();
    _ShowBuyNum();
}

void CStageUpLogicBase::OnBuyBtnClick(CWidget*)
{
    const long long total = static_cast<long long>(m_nBuyNum) * m_nItemPrice;
    const long long gold = Gold();
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    // The tip needs both a shortage and the switch that allows it. With a total of 500 and 380
    // gold it reports the missing 120. The difference is a long long while the message carries an
    // int, hence the clamp.
    if (total > gold && world && world->GetIsShowMoneyUnenough()) {
        CDataBuff tip;
        tip.PushInt(ClampToInt(total - gold));
        SendMsg(MsgId::kGoldShortTip, tip.GetData(), static_cast<unsigned int>(tip.GetLength()));
        return;
    }
    const ShopItemList* page = MallPage();
    // Looked up afresh at the click by the same rule that set the price, so the entry bought is
    // the one that was priced. Without an entry nothing is sent.
    const ShopItemInfo* entry = page ? MallEntry(*page, m_nNeedItemId) : nullptr;
    if (!entry)
        return;
    SendShopPurchase(2, *entry, m_nBuyNum, 2);
}

void CStageUpLogicBase::OnBuyGoldBtnClick(CWidget*)
{
    const CLoginData* login = CLoginData::GetInstance();
    // Direct-pay platforms open the charge page; the others, and a missing login record, go
    // through the recharge message.
    if (login && CBuyItem::IsDirectPayPlatform(login->m_nPlatformId)) {
        CMoneyManager money;
        money.OpenChargeAndExchangerWebShow(10);
        return;
    }
    _Post(MsgId::kBagWinRecharge);
}

void CStageUpLogicBase::OnAutoBuyMaterialCheckClick(CWidget* widget)
{
    CCheckbox* box = dynamic_cast<CCheckbox*>(widget);
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // The choice is stored per item, so checking the box for one material leaves the others as
    // they were.
    if (box && settings)
        settings->setAutoBuyItem(m_nNeedItemId, box->GetIsSelected());
}

void CStageUpLogicBase::_Route(int gate, unsigned int message)
{
    CGameGuide* guide = CGameGuide::GetInstance();
    // A missing guide object counts as a closed feature: the player gets the notice and the
    // message is not posted.
    if (!guide || !guide->GetFunIsOpen(gate)) {
        SendNoticeMsg(2, UIText(200020006).c_str());
        return;
    }
    _Post(message);
}

void CStageUpLogicBase::OnGoto1BtnClick(CWidget*) { _Route(910, MsgId::kRankFieldBossList); }
void CStageUpLogicBase::OnGoto2BtnClick(CWidget*) {}
void CStageUpLogicBase::OnGoto3BtnClick(CWidget*) { _Route(405, MsgId::kBagWinStallOpen); }
void CStageUpLogicBase::OnGoto4BtnClick(CWidget*) { _Route(109, MsgId::kGodTreeOpen); }
void CStageUpLogicBase::OnNeedCloseBtnClick(CWidget*) { _Post(MsgId::kStageUpNeedClose); }

// ---- the notice window ----

void CStageUpLogicBase::OpenStageUpNoticeUI(float percent)
{
    if (m_pStageUpNoticeForm)
        return;
    m_pStageUpNoticeForm = Load(kNoticeLayout, "the stage up notice ui init failed.");
    if (!m_pStageUpNoticeForm)
        return;
    CWidgetForm* form = m_pStageUpNoticeForm;
    // As in the buying window, a found cancel button proves that going was found, so the one test
    // covers both.
    CButton* going = Child<CButton>(form, "horseweapon_btn_going");
    CButton* cancel = going ? Child<CButton>(form, "horseweapon_btn_cancle") : nullptr;
    if (!cancel)
        return;
    // Cast directly instead of through Child so that a missing bar or text gives a single report
    // for the whole window.
    CProgressUI* bar = dynamic_cast<CProgressUI*>(form->GetChild("currency_frame_load1"));
    CStaticText* bless = dynamic_cast<CStaticText*>(form->GetChild("static_txt1"));
    if (!bar || !bless) {
        Report("%s", "the stage up notice ui init failed.");
        return;
    }
    going->SetEventListener(this, static_cast<Handler>(&CStageUpLogicBase::OnContinueBtnClick));
    cancel->SetEventListener(this, static_cast<Handler>(&CStageUpLogicBase::OnIgnoreBtnClick));
    bar->SetPercentage(percent);
    CHorseWeaponLogic* weapon = CHorseWeaponLogic::GetInstance();
    // The blessing value comes from the weapon logic's role data, not from the message, which
    // carries only the percentage. Without that logic the text reads 0.
    bless->SetText(std::to_string(weapon ? weapon->GetRoleHorseWeaponInfo().info.bless : 0));
    SetStageUpNoticeData();
}

void CStageUpLogicBase::CloseStageUpNoticeUI() { _Remove(m_pStageUpNoticeForm); }

// ---- buttons ----

void CStageUpLogicBase::OnStageUpBtnClick(CWidget*)
{
    // Closes the preview before opening the stage-up window, so the two are not on screen
    // together.
    _Post(MsgId::kStageUpShowClose);
    _Post(MsgId::kStageUpOpen);
}

void CStageUpLogicBase::OnStageUpShowCloseBtnClick(CWidget*) { _Post(MsgId::kStageUpShowClose); }
void CStageUpLogicBase::OnStageUpCloseBtnClick(CWidget*) { _Post(MsgId::kStageUpClose); }
// Going on removes just the notice and leaves the stage-up window open beneath it.
void CStageUpLogicBase::OnContinueBtnClick(CWidget*) { _Post(MsgId::kStageUpNoticeClose); }

void CStageUpLogicBase::OnIgnoreBtnClick(CWidget*)
{
    // Closes the notice first and then the stage-up window it was warning about.
    _Post(MsgId::kStageUpNoticeClose);
    _Post(MsgId::kStageUpClose);
}

} // namespace Dax
