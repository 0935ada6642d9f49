/*
 * Runs the purchase dialog that a quick-buy message opens. MessageProc reads an item and a page
 * and builds one of two forms on the same layout: a shop purchase with an adjustable count, or a
 * fixed single offer such as the amulet or the cloak. In the first form the buttons, the edit box
 * and bag changes all adjust one count, which is held between 0 and the room in the bag.
 * Confirming sends the purchase and a failed build sends nothing, but both end in Done, which
 * posts the close message. A gold shortage tip is the exception and leaves the dialog standing.
 */
#include "Logic/Shop/BuyConfirm.h"

#include <climits>
#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Engine/Log.h"
#include "Logic/Cloak/LegendMsgs.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/StarArray/StarArrayMsgs.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "Utility/IntRange.h"

namespace Dax {

const char* const CBuyConfirm::kLayout = "ui/vipshop_good.ui";
// The hold times are static and so shared between dialogs; Update sets them back to 0 as soon as
// the button is not touched.
float CBuyConfirm::s_fAddHeld = 0.f;
float CBuyConfirm::s_fReduceHeld = 0.f;

namespace {

const char* const kLog = "CBuyConfirm.log";
const int kGold = 2;
const int kBoundGold = 4;
const int kBoundGoldPage = 3;
const int kRefreshedPage = 2;
const int kLuckDrawItem = 18188;
const int kLuckDrawKind = 7;
const unsigned int kBoxChars = 5;
const float kHoldSeconds = 1.f;
// Taken off the held time at each repeated step, which sets the pace of the repeat in Update.
const float kReduceRepeat = 0.03f;
const float kMoveSeconds = 0.15f;
const float kLift = 100.f;
const std::size_t kNoticeBytes = 511;

// Items sold one fixed lot: the count cannot be changed.
bool FixedCount(int item) { return item == 18137 || item == 3017; }

// Pairs a widget name of the layout with the id of its text.
struct SLabel {
    const char* widget;
    int text;
};
const SLabel kFirstLabels[] = {{"static_txt1", 103110009}, {"static_txt3", 103110010}, {"static_txt2", 103110011},
                               {"static_txt5", 103110012}, {"static_txt4", 103110013}, {"currency_btn_banner2_d1", 103110014},
                               {"currency_btn_banner2_d2", 103110015}};
// Covers fewer widgets than the first table: static_txt1 and static_txt5 are missing, so the item
// name written to static_txt1 survives SetLanguageWord.
const SLabel kFinalLabels[] = {{"static_txt4", 100910010}, {"static_txt3", 100910009}, {"static_txt2", 100910008},
                               {"currency_btn_banner2_d1", 100910012}, {"currency_btn_banner2_d2", 100910013}};

// One fixed offer. The price is display text and is not used in any sum here; the request is the
// message id that OnBuyBtnClicked sends.
struct SOffer {
    int kind;
    const char* picture;
    int name;
    const char* price;
    int request;  // 0: the star array's own request
};
const SOffer kOffers[] = {
    {CBuyConfirm::kAmulet, "item_hufu.png", 109510002, "300", 166202},
    {CBuyConfirm::kStarArray, "item_100004.png", 110520022, "200", 0},
    {CBuyConfirm::kHiddenWeapon, "item_100002.png", 110510030, "300", 162204},
    {CBuyConfirm::kCloak, "item_100003.png", 110720022, "300", 0},
};

// Returns null for a kind outside the table. The pointer refers to static data and stays valid.
const SOffer* Offer(int kind)
{
    for (const SOffer& o : kOffers)
        if (o.kind == kind)
            return &o;
    return nullptr;
}

// Asks for the dialog to be closed by message instead of closing the window here, so a button
// handler can finish while its widgets still exist.
void Done() { ::SendMsg(MsgId::kGoldMallBuyClose, nullptr, 0); }

// Null when the template manager is missing or when the id does not lead to a CItem.
CItem* ItemOf(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id))) : nullptr;
}

// A missing widget and one of another type both give null, so the helpers below skip it without
// failing.
template <class T>
T* ChildOf(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

void SetText(CWidgetForm* form, const char* name, const std::string& text)
{
    if (CStaticText* t = ChildOf<CStaticText>(form, name))
        t->SetText(text);
}

void SetLabel(CWidgetForm* form, const SLabel& label)
{
    CStaticText* t = ChildOf<CStaticText>(form, label.widget);
    if (!t)
        return;
    const std::string text = UIText(label.text);
    // An empty text is reported and the caption already in the layout stays, unlike in
    // SetLanguageWord.
    if (text.empty())
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", label.text);
    else
        t->SetText(text);
}

void ShowPicture(CWidgetForm* form, const char* name, bool visible)
{
    if (CStaticImage* p = ChildOf<CStaticImage>(form, name))
        p->setVisible(visible);
}

}  // namespace

CBuyConfirm::CBuyConfirm() {}

CBuyConfirm::~CBuyConfirm()
{
    // The bag listener goes first, so no bag event can reach the handler once the window is
    // closed.
    m_listeners.Clear();
    m_window.Close();
}

// Returns 1 on each path, also for foreign ids and bad data. The payload is two ints, the item and
// then the page; a null payload is read as empty and is dropped as cut short.
int CBuyConfirm::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id != MsgId::kQuickBuy)
        return 1;
    // A second request must not overwrite the item and page of the dialog in use, so this test
    // comes before they are stored.
    if (m_window.GetWindow()) {
        engine::Log::print("CBuyConfirm", "171 while the dialog stands: ignored");
        return 1;
    }
    CDataParse in(payload, payload ? length : 0);
    const int item = in.ReadINT();
    const int page = in.ReadINT();
    if (in.Failed()) {
        ReportNoFileInfo("171 cut short (%u bytes) dropped", length);
        return 1;
    }
    m_nItemId = item;
    m_nPage = page;
    bool built = false;
    // The item number doubles as the offer kind: four values select a fixed offer and the rest are
    // looked up in the shop.
    switch (item) {
    case kAmulet: built = InitProtect(); break;
    case kStarArray: built = InitStarArray(); break;
    case kHiddenWeapon: built = InitHideWeapon(); break;
    case kCloak: built = InitCloak(); break;
    default: built = Init(); break;
    }
    // Without this the opener would wait for a dialog that never appeared.
    if (!built)
        Done();
    return 1;
}

void CBuyConfirm::_FirstLabels()
{
    for (const SLabel& label : kFirstLabels)
        SetLabel(m_window.GetWindow(), label);
}

// The final labels replace the first ones as they are, an empty text included.
void CBuyConfirm::SetLanguageWord()
{
    for (const SLabel& label : kFinalLabels)
        SetText(m_window.GetWindow(), label.widget, UIText(label.text));
}

// Needs the gold mall's goods for the page to be loaded already. An empty page, an item not on it
// or an unknown template closes the window and returns false; of these, just the item not on the
// page tells the player why.
bool CBuyConfirm::Init()
{
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "OpenConfirmUI():m_pConfirmUI == NULL");
        return false;
    }
    _FirstLabels();
    CWidgetForm* form = m_window.GetWindow();
    // The resting position: OnBuyNumInput lifts the form from here and OnBuyNumLeave brings it
    // back.
    m_homeX = form->getPositionX();
    m_homeY = form->getPositionY();
    CShop* shop = CShop::GetInstance();
    const ShopItemList* goods = shop ? shop->GetShopData(CShop::kGoldMall, m_nPage) : nullptr;
    if (!goods || goods->empty()) {
        m_window.Close();
        return false;
    }
    const ShopItemInfo* found = nullptr;
    // The first match wins if the page lists the item twice.
    for (const ShopItemInfo& e : *goods)
        if (e.nItemId == m_nItemId) {
            found = &e;
            break;
        }
    if (!found) {
        SendNoticeMsg(1, UIText(kNotOnPage).c_str());
        m_window.Close();
        return false;
    }
    // A copy is kept, so the purchase does not depend on the shop's list staying in place while
    // the dialog is open. The flag lets OnConfirmBtnClicked act.
    m_entry = *found;
    m_bHasEntry = true;
    CItem* item = ItemOf(m_nItemId);
    if (!item) {
        m_window.Close();
        return false;
    }
    m_nUnitPrice = m_entry.nGoldPrice;
    m_nCurrency = kGold;
    if (m_nPage == kBoundGoldPage) {
        m_nCurrency = kBoundGold;
        m_nUnitPrice = m_entry.nBindGoldPrice;
    }
    // The order matters: the first two pictures stand for gold and the last two for bound gold,
    // and the visibility loop below splits them at index 2.
    const char* const pictureNames[4] = {"currency_icon_yuanbao2", "currency_icon_yuanbao1", "currency_icon_lijin2",
                                         "currency_icon_lijin1"};
    // The single results are not tested; AllBound checks them together, and the pointers are used
    // without null tests after that.
    m_window.Bind("icon_wupin", m_pIcon);
    m_window.Bind("currency_btn_close_d1", m_pClose);
    m_window.Bind("currency_btn_reduce", m_pReduce);
    m_window.Bind("currency_btn_add", m_pAdd);
    m_window.Bind("currency_btn_banner2_d1", m_pConfirm);
    m_window.Bind("currency_btn_banner2_d2", m_pCancel);
    m_window.Bind("edit_box_num", m_pCount);
    m_window.Bind("static_txt1", m_pName);
    m_window.Bind("static_txt_duidie", m_pStack);
    m_window.Bind("static_txt_price", m_pPrice);
    m_window.Bind("static_txt_totalprice", m_pTotal);
    for (int i = 0; i < 4; ++i)
        m_window.Bind(pictureNames[i], m_pPictures[i]);
    // A layout short of a widget: no dialog (the holder logs the names).
    if (!m_window.AllBound()) {
        m_window.Place();
        return false;
    }
    // Must follow the choice of currency, because the limit counts the owned items according to
    // m_nCurrency.
    RecalculateLimit();
    m_pIcon->SetForeImage(item->GetItemImageName());
    m_pIcon->SetForeOffPoint(engine::Vec2(0.f, 1.f));
    m_pClose->SetEventListener(this, static_cast<WidgetCallBackOf>(&CBuyConfirm::OnCloseConfirmBtnClicked));
    m_pReduce->SetEventListener(this, static_cast<WidgetCallBackOf>(&CBuyConfirm::OnReduceBtnClicked));
    m_pAdd->SetEventListener(this, static_cast<WidgetCallBackOf>(&CBuyConfirm::OnAddBtnClicked));
    m_pConfirm->SetEventListener(this, static_cast<WidgetCallBackOf>(&CBuyConfirm::OnConfirmBtnClicked));
    m_pCancel->SetEventListener(this, static_cast<WidgetCallBackOf>(&CBuyConfirm::OnCloseConfirmBtnClicked));
    if (m_nLimit == 0) {
        m_nCount = 0;
        m_pReduce->SetIsEnable(false);
        m_pAdd->SetIsEnable(false);
        ShowPackageMsg();
    }
    // Five characters allow up to 99999; OnBuyNumChange brings the number down to the real limit.
    m_pCount->SetMaxTextNum(kBoxChars);
    m_pCount->SetColor(255, 255, 255);
    // Written before the change listener is attached, so this first text cannot come back as
    // player input.
    m_pCount->SetText(std::to_string(m_nCount));
    m_pCount->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CBuyConfirm::OnBuyNumChange));
    m_pCount->SetAttachListener(this, static_cast<WidgetCallBackOf>(&CBuyConfirm::OnBuyNumInput));
    m_pCount->SetDetachListener(this, static_cast<WidgetCallBackOf>(&CBuyConfirm::OnBuyNumLeave));
    m_pName->SetText(item->GetItemName());
    m_pStack->SetText(std::to_string(item->GetOverLapMax()));
    m_pPrice->SetText(std::to_string(m_nUnitPrice));
    // Widened before multiplying: 50000 pieces at 50000 each make 2500000000, more than a 32-bit
    // int holds.
    m_pTotal->SetText(std::to_string(static_cast<long long>(m_nCount) * m_nUnitPrice));
    const bool gold = m_nCurrency == kGold;
    for (int i = 0; i < 4; ++i)
        m_pPictures[i]->setVisible(gold == (i < 2));
    // From here on a change in the bag recalculates the limit while the dialog is open. The fixed
    // offers do not listen, as their count never changes.
    if (CBackPackage* bag = CBackPackage::GetInstance())
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CBuyConfirm::OnPackageSpaceChanged);
    if (FixedCount(m_nItemId)) {
        m_pAdd->SetIsEnable(false);
        m_pReduce->SetIsEnable(false);
        m_pCount->SetIsEnable(false);
    }
    if (!m_window.Place())
        return false;
    // Comes last, so these texts replace the captions that _FirstLabels set.
    SetLanguageWord();
    return true;
}

bool CBuyConfirm::InitProtect() { return _InitOffer(kAmulet); }
bool CBuyConfirm::InitStarArray() { return _InitOffer(kStarArray); }
bool CBuyConfirm::InitHideWeapon() { return _InitOffer(kHiddenWeapon); }
bool CBuyConfirm::InitCloak() { return _InitOffer(kCloak); }

// Builds a dialog for exactly one piece, so neither the shop's goods nor the bag's room is
// consulted. The icon is the one widget it insists on; the others are set up if the layout has
// them.
bool CBuyConfirm::_InitOffer(int kind)
{
    const SOffer* offer = Offer(kind);
    if (!offer || m_window.GetWindow())
        return false;
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "OpenConfirmUI():m_pConfirmUI == NULL");
        return false;
    }
    if (!m_window.Bind("icon_wupin", m_pIcon) || !m_window.Place())
        return false;
    _FirstLabels();
    CWidgetForm* form = m_window.GetWindow();
    m_pIcon->SetForeImage(offer->picture);
    m_pIcon->SetForeOffPoint(engine::Vec2(0.f, 1.f));
    for (const char* closer : {"currency_btn_close_d1", "currency_btn_banner2_d2"})
        if (CButton* b = ChildOf<CButton>(form, closer))
            b->SetEventListener(this, static_cast<WidgetCallBackOf>(&CBuyConfirm::OnCloseConfirmBtnClicked));
    for (const char* step : {"currency_btn_reduce", "currency_btn_add"})
        if (CButton* b = ChildOf<CButton>(form, step))
            b->SetIsEnable(false);
    // The same button leads to OnConfirmBtnClicked in the shop form; here it must go to
    // OnBuyBtnClicked, since no shop entry was stored.
    if (CButton* buy = ChildOf<CButton>(form, "currency_btn_banner2_d1"))
        buy->SetEventListener(this, static_cast<WidgetCallBackOf>(&CBuyConfirm::OnBuyBtnClicked));
    if (CEditbox* box = ChildOf<CEditbox>(form, "edit_box_num")) {
        box->SetMaxTextNum(1);
        box->SetColor(255, 255, 255);
        box->SetText("1");
        box->SetIsEnable(false);
    }
    SetText(form, "static_txt1", UIText(offer->name));
    SetText(form, "static_txt_duidie", "1");
    SetText(form, "static_txt_price", offer->price);
    // With one piece the total equals the price, so the same text serves both.
    SetText(form, "static_txt_totalprice", offer->price);
    ShowPicture(form, "currency_icon_yuanbao2", true);
    ShowPicture(form, "currency_icon_yuanbao1", true);
    ShowPicture(form, "currency_icon_lijin2", false);
    ShowPicture(form, "currency_icon_lijin1", false);
    return true;
}

// Counts how many more pieces fit: the gap in a started stack plus the free cells. With stacks of
// 99, 250 owned and 3 free cells, 250 leaves 52 over, so 47 fit there and 297 in the cells, 344 in
// all.
void CBuyConfirm::RecalculateLimit()
{
    // Set first, so a missing bag or template leaves a limit of 0 and nothing can be bought.
    m_nLimit = 0;
    CBackPackage* bag = CBackPackage::GetInstance();
    CItem* item = ItemOf(m_nItemId);
    if (!bag || !item)
        return;
    const long long owned = bag->GetItemNum(m_nItemId, m_nCurrency == kBoundGold);
    // A stack size below 1 in the table holds one per cell.
    const long long stack = item->GetOverLapMax() > 0 ? item->GetOverLapMax() : 1;
    long long limit = 0;
    // Assumes the owned pieces are packed into full stacks with at most one started. An exact
    // multiple has no gap to fill.
    if (owned % stack)
        limit += stack - owned % stack;
    const long long freeCells = static_cast<long long>(bag->GetPackage().GetPackageSize()) - bag->GetPackage().GetUsedSize();
    // A bag using as many cells as it has, or more, adds nothing rather than a negative amount.
    if (freeCells > 0)
        limit += freeCells * stack;
    m_nLimit = ClampToInt(limit);
}

// Follows the bag while the dialog is open. If 10 are chosen and the room shrinks to 4, the count
// drops to 4 and the player is told. When room returns, the buttons come back but the count is not
// raised.
void CBuyConfirm::OnPackageSpaceChanged(CCBackPackItemUpdate& event)
{
    (void)event;
    RecalculateLimit();
    if (m_nLimit == 0) {
        m_nCount = 0;
        if (m_pReduce && m_pAdd) {
            m_pReduce->SetIsEnable(false);
            m_pAdd->SetIsEnable(false);
        }
        ShowPackageMsg();
    } else if (m_pReduce && m_pAdd) {
        m_pReduce->SetIsEnable(true);
        m_pAdd->SetIsEnable(true);
    }
    if (m_nCount > m_nLimit) {
        m_nCount = m_nLimit;
        ShowPackageMsg();
    }
    _ShowCount();
}

// The notice quotes m_nCount, so callers must bring the count down to its limit before calling.
void CBuyConfirm::ShowPackageMsg()
{
    CReportMessageEvent report;
    report.nType = 0;
    // The cap is in bytes, not characters, and a Chinese character usually takes three in UTF-8.
    report.strText = CutUTF8(FormatUIText(UIText(kBagNotice), {m_nCount}), kNoticeBytes);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(report);
}

void CBuyConfirm::_ShowCount()
{
    if (!m_pCount || !m_pTotal)
        return;
    m_pCount->SetText(std::to_string(m_nCount));
    m_pTotal->SetText(std::to_string(static_cast<long long>(m_nCount) * m_nUnitPrice));
}

// Does not test the pointers; its callers have. They enable both buttons first and then disable
// the one whose end was reached, so leaving an end frees its button again.
void CBuyConfirm::_EnableSteps()
{
    m_pAdd->SetIsEnable(true);
    m_pReduce->SetIsEnable(true);
}

// Steps up by one and stops at the smaller of kMostCount and the bag's room. With a limit of 5,
// going from 4 to 5 leaves the button on; the next press gives 6, falls back to 5, shows the
// notice and turns it off.
void CBuyConfirm::OnAddBtnClicked(CWidget* widget)
{
    (void)widget;
    if (!m_pAdd || !m_pReduce || !m_pCount || !m_pTotal)
        return;
    _EnableSteps();
    ++m_nCount;
    if (m_nCount > kMostCount - 1) {
        m_nCount = kMostCount;
        m_pAdd->SetIsEnable(false);
    }
    if (m_nCount > m_nLimit) {
        m_nCount = m_nLimit;
        ShowPackageMsg();
        m_pAdd->SetIsEnable(false);
    }
    _ShowCount();
}

// Steps down to 0 at the lowest, where the button goes off. A count of 0 is allowed, and
// confirming it buys nothing.
void CBuyConfirm::OnReduceBtnClicked(CWidget* widget)
{
    (void)widget;
    if (!m_pAdd || !m_pReduce || !m_pCount || !m_pTotal)
        return;
    _EnableSteps();
    --m_nCount;
    if (m_nCount < 1) {
        m_nCount = 0;
        m_pReduce->SetIsEnable(false);
    }
    _ShowCount();
}

// Applies the same bounds to typed text as the buttons do. The upper bounds come first and the
// lower last, so with a full bag the count ends at 0 with both buttons off, and a negative number
// also becomes 0.
void CBuyConfirm::OnBuyNumChange(const std::string& text)
{
    if (!m_pAdd || !m_pReduce)
        return;
    _EnableSteps();
    m_nCount = StringToInt(text.c_str());
    if (m_nCount > kMostCount - 1) {
        m_nCount = kMostCount;
        m_pAdd->SetIsEnable(false);
    }
    if (m_nCount > m_nLimit) {
        m_nCount = m_nLimit;
        ShowPackageMsg();
        m_pAdd->SetIsEnable(false);
    }
    if (m_nCount < 1) {
        m_nCount = 0;
        m_pReduce->SetIsEnable(false);
    }
    _ShowCount();
}

void CBuyConfirm::OnBuyNumInput(CWidget* widget)
{
    (void)widget;
    CWidgetForm* form = m_window.GetWindow();
    if (!form || !m_pCount)
        return;
    // The target is measured from the stored home position, not from where the form is now, so
    // repeated focus does not push it higher each time.
    if (!SlideAmountDialog(form, m_homeX, m_homeY + PixelToPhysical(kLift), "创建输入框位置动作失败!"))
        return;
    m_pCount->SetText("0");
}

void CBuyConfirm::OnBuyNumLeave(CWidget* widget)
{
    (void)widget;
    CWidgetForm* form = m_window.GetWindow();
    if (!form || !m_pCount)
        return;
    if (!SlideAmountDialog(form, m_homeX, m_homeY, "创建输入框位置还原动作失败!"))
        return;
    // Shows the count that will really be bought, after any cut to the limits, in place of what
    // was left in the box.
    m_pCount->SetText(std::to_string(m_nCount));
}

// Repeats a step while a button is held for more than a second. Adding repeats on each call from
// then on. Reducing takes 0.03 off the held time per step, so with short frames it averages one
// step per 0.03 seconds, and with longer ones at most one step per call.
void CBuyConfirm::Update(float dt)
{
    s_fReduceHeld = m_pReduce && m_pReduce->GetIsTouched() ? s_fReduceHeld + dt : 0.f;
    s_fAddHeld = m_pAdd && m_pAdd->GetIsTouched() ? s_fAddHeld + dt : 0.f;
    if (s_fAddHeld > kHoldSeconds)
        OnAddBtnClicked();
    if (s_fReduceHeld > kHoldSeconds) {
        s_fReduceHeld -= kReduceRepeat;
        OnReduceBtnClicked();
    }
}

void CBuyConfirm::OnCloseConfirmBtnClicked(CWidget* widget)
{
    (void)widget;
    Done();
}

void CBuyConfirm::OnConfirmBtnClicked(CWidget* widget)
{
    (void)widget;
    // Set by Init once the shop entry is found; without it there is no price or item to buy.
    if (!m_bHasEntry)
        return;
    CBackPackage* bag = CBackPackage::GetInstance();
    const long long need = static_cast<long long>(m_entry.nGoldPrice) * m_nCount;
    const long long gold = bag ? bag->GetGold() : 0;
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    // The shortage is stopped here just when the world's flag asks for the tip; otherwise the
    // request is sent regardless of the gold. A need of 500 with 320 in the bag reports 180
    // missing, and the dialog stays open so the count can be lowered.
    if (gold < need && world && world->GetIsShowMoneyUnenough()) {
        const long long shortfall = need - gold;
        CDataBuff missing;
        missing.PushInt(ClampToInt(shortfall));
        ::SendMsg(MsgId::kGoldShortTip, missing.GetData(), static_cast<unsigned int>(missing.GetLength()));
        return;
    }
    // A count of 0 sends nothing and goes straight to closing.
    if (m_nCount != 0) {
        SendShopPurchase(CShop::kGoldMall, m_entry, m_nCount, m_nCurrency);
        // After buying one of the fixed-lot items, the gold mall's catalogue is requested again
        // for page 2.
        if (FixedCount(m_nItemId)) {
            CDataBuff again;
            again.PushInt(static_cast<int>(MsgId::kShopCatalogueRequest));
            again.PushInt(CShop::kGoldMall);
            again.PushChar(static_cast<char>(kRefreshedPage));
            again.PushChar(0);
            SendMsgToServer(again.GetData(), static_cast<unsigned int>(again.GetLength()));
        }
        // Both the item and the open flag of the world are needed before this follow-up message is
        // posted.
        if (m_nItemId == kLuckDrawItem && world && world->GetDJCIsOpen()) {
            CDataBuff spend;
            spend.PushInt(kLuckDrawKind);
            spend.PushInt(0);
            ::SendMsg(MsgId::kGoldSpendConfirm, spend.GetData(), static_cast<unsigned int>(spend.GetLength()));
        }
    }
    Done();
}

// Sends the request that belongs to the offer. The world's flags are set right after sending,
// without waiting for the server's answer, and are skipped when there is no world object.
void CBuyConfirm::OnBuyBtnClicked(CWidget* widget)
{
    (void)widget;
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    switch (m_nItemId) {
    case kStarArray: {
        MsgReqStarArrayLevelUp request(0);
        request.send();
        if (world)
            world->setActStarArray(true);
        break;
    }
    case kCloak: {
        MsgCSReqCloakLevelUp request(1);
        request.SendMsg();
        if (world)
            world->setActCloak(true);
        break;
    }
    case kAmulet:
    case kHiddenWeapon: {
        CDataBuff request;
        // The result needs no null test: both kinds of this case are in the offer table with a
        // request id of their own.
        request.PushInt(Offer(m_nItemId)->request);
        request.PushChar(1);
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
        if (m_nItemId == kHiddenWeapon && world)
            world->setActHideWeapon(true);
        break;
    }
    default:
        break;
    }
    Done();
}

// Moves the form over 0.15 seconds. The form must not be null, which both callers check. On
// failure they leave the edit box as it was.
bool SlideAmountDialog(CWidgetForm* form, float x, float y, const char* failure)
{
    // A slide still running would go on pulling the form towards its old target, for example when
    // the box is left right after it was entered.
    form->stopAllActions();
    engine::MoveTo* move = engine::MoveTo::create(kMoveSeconds, engine::Vec2(x, y));
    if (!move) {
        // The message is passed as an argument, not as the format, so a percent sign in it would
        // be printed as it is.
        Sarnik::CLog::Log("BuyConfirm.log", "%s", failure);
        return false;
    }
    form->runAction(move);
    return true;
}

}  // namespace Dax
