/*
 * Runs the quick-buy dialog from loading its window to sending the purchase. The constructor calls
 * Init, which loads the layout, binds the widgets and attaches the handlers; an open message then
 * reaches MessageProc, which fills in item, count and price. The count handlers change m_nCount
 * and redraw through _ShowCount, and Update repeats the button steps while a button is held. The
 * dialog does not close itself: it posts kQuickBuyClose, and its window goes away in the
 * destructor. Bound pointers that are null mark a dialog whose Init failed, which is why the count
 * handlers test them first.
 */
#include "Logic/EquipLogic/BuyItem.h"

#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Log.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/EquipLogic/StrengthSidePanel.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "VerUpdate/CMoneyManager.h"

namespace Dax {

const char* const CBuyItem::kLayout = "ui/player_mounts_zqjjdhd.ui";
constexpr int CBuyItem::kMaxCount;

namespace {

const char* const kLog = "BuyItem";
const char* const kSheet = "ui/mounts.plist";
const char* const kTexture = "ui/mounts.pvr";
const int kRouteItemFirst = 18379, kRouteItemLast = 18382;
const float kHoldSeconds = 1.0f;

// Shared by every dialog: how long each count button has been held.
float s_fReduceHeld = 0.f;
float s_fAddHeld = 0.f;
std::set<int> s_directPay;

void Post(unsigned int id) { SendMsg(id, nullptr, 0); }

// One rule for every fixed label: a missing text keeps the layout's words and is reported.
void SetWord(CStaticText* text, int id) { CStrengthSidePanel::SetWord(text, id); }

} // namespace

void CBuyItem::SetDirectPayPlatforms(const std::set<int>& platforms) { s_directPay = platforms; }

bool CBuyItem::IsDirectPayPlatform(int platformId) { return s_directPay.count(platformId) != 0; }

CBuyItem::CBuyItem() { Init(); }

// The window is closed before the sheet and its texture are dropped, so no widget of this dialog
// is left showing frames that have gone from the cache.
CBuyItem::~CBuyItem()
{
    m_window.Close();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kTexture);
}

// A second call with a window present adds the sheet again and returns true without binding anew.
bool CBuyItem::Init()
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (m_window.GetWindow())
        return true;
    if (!m_window.Load(kLayout)) {
        engine::Log::print(kLog, "%s 创建失败", kLayout);
        return false;
    }
    m_window.Bind("batch_btn_reduce_u1", m_pReduceBtn);
    m_window.Bind("batch_btn_add_u1", m_pAddBtn);
    m_window.Bind("edit_box_gmslsrk", m_pCountEdit);
    m_window.Bind("mounts_btn_gm_u1", m_pBuyBtn);
    m_window.Bind("static_txt_sxzjsz", m_pTotalText);
    // On failure the five pointers are cleared together. Later code relies on this when it tests
    // one of them and uses another, as OnReduceBtnClicked does with the add button.
    if (!m_window.AllBound() || !m_window.Place()) {
        m_pReduceBtn = m_pAddBtn = m_pBuyBtn = nullptr;
        m_pCountEdit = nullptr;
        m_pTotalText = nullptr;
        Post(MsgId::kQuickBuyClose);
        return false;
    }
    // The window stays hidden until the buttons have their handlers and captions, so a half-wired
    // dialog is not shown.
    m_window.GetWindow()->setVisible(false);
    m_pReduceBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CBuyItem::OnReduceBtnClicked));
    m_pAddBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CBuyItem::OnAddBtnClicked));
    m_pBuyBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CBuyItem::OnBuyBtnClicked));
    m_pCountEdit->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CBuyItem::OnDrugNumChange));
    m_pCountEdit->SetMaxTextNum(6);
    SetWord(m_pBuyBtn, 100210095);
    // A caption of 0 means that the button gets no text, as with the close button.
    static const struct {
        const char* name;
        void (CBuyItem::*handler)(CWidget*);
        int caption;
    } kButtons[] = {{"currency_btn_close_u1", &CBuyItem::OnCloseBtnClicked, 0},
                    {"mounts_btn_hqyb_u1", &CBuyItem::OnYuanBtnClicked, 100210094},
                    {"currency_btn_banner1_u1", &CBuyItem::OnFieldBossBtnClicked, 100210087},
                    {"currency_btn_banner1_u2", &CBuyItem::OnFuBenBossBtnClicked, 100210086},
                    {"currency_btn_banner1_u3", &CBuyItem::OnPlayerBuyBtnClicked, 100210085},
                    {"currency_btn_banner1_u4", &CBuyItem::OnTreeBtnClicked, 100210084}};
    for (const auto& b : kButtons) {
        CButton* button = m_window.Find<CButton>(b.name);
        if (!button) {
            // A hidden dialog would take every later 59 and never show: let the hub drop it,
            // and the next 59 builds it again.
            engine::Log::print(kLog, "%s 控件空指针", b.name);
            Post(MsgId::kQuickBuyClose);
            return false;
        }
        button->SetEventListener(this, static_cast<WidgetCallBack>(b.handler));
        if (b.caption)
            SetWord(button, b.caption);
    }
    m_window.GetWindow()->setVisible(true);
    SetLanguageWord();
    return true;
}

void CBuyItem::SetLanguageWord()
{
    static const struct {
        const char* name;
        int text;
    } kTexts[] = {{"static_txt_tujing04", 100210088}, {"static_txt_tujing03", 100210089},
                  {"static_txt_tujing02", 100210090}, {"static_txt_tujing01", 100210091},
                  {"static_txt_hqtj", 100210092},     {"static_txt_tishi", 100210093},
                  {"static_txt_sxzj", 100210096},     {"static_txt_gmsl", 100210097},
                  {"static_txt_dd", 100210098},       {"static_txt_dj", 100210099}};
    for (const auto& t : kTexts)
        SetWord(m_window.Find<CStaticText>(t.name), t.text);
}

// Null means either that the mall page is not there or that it lacks the item; MessageProc tests
// the page itself to tell the two apart. The loop runs to the end, so the last of several entries
// with the same id wins. The result points into the shop's own list, so look it up again instead
// of keeping it.
const ShopItemInfo* CBuyItem::_MallEntry(int itemId)
{
    CShop* shop = CShop::GetInstance();
    const ShopItemList* page = shop ? shop->GetShopData(2, 2) : nullptr;
    if (!page)
        return nullptr;
    const ShopItemInfo* entry = nullptr;
    for (const ShopItemInfo& goods : *page)
        if (goods.nItemId == itemId)
            entry = &goods;
    return entry;
}

int CBuyItem::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id != MsgId::kQuickBuyOpen)
        return 0;
    // A null payload is given length 0, so the reads fail and the message is dropped before any
    // member changes.
    CDataParse in(payload, payload ? length : 0);
    const int itemId = in.ReadINT();
    const int count = in.ReadINT();
    if (in.Failed()) {
        engine::Log::print(kLog, "59 dropped: %u bytes", length);
        return 1;
    }
    m_nItemId = itemId;
    m_nCount = count;
    CTempletMgr* templates = CTempletMgr::GetInstance();
    CItem* item = templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(itemId)))
                            : nullptr;
    if (!item) {
        Post(MsgId::kQuickBuyClose);
        return 1;
    }
    // While the mall page is not there the dialog stays open with its price unset by this message;
    // a page that lacks the item closes it below.
    CShop* shop = CShop::GetInstance();
    if (!shop || !shop->GetShopData(2, 2))
        return 1;
    const ShopItemInfo* entry = _MallEntry(itemId);
    if (!entry) {
        Post(MsgId::kQuickBuyClose);
        return 1;
    }
    m_nPrice = entry->nGoldPrice;
    if (!m_pTotalText)
        return 1;
    // From here on a missing widget ends the filling early. The result stays 1, because the
    // message has been taken.
    CStaticText* unit = m_window.Find<CStaticText>("static_txt_djjg");
    if (!unit)
        return 1;
    unit->SetText(std::to_string(m_nPrice));
    CStaticText* title = m_window.Find<CStaticText>("static_txt_biaoti");
    if (!title)
        return 1;
    title->SetText(item->GetItemName() + UIText(100210101));
    CStaticText* name = m_window.Find<CStaticText>("static_txt_zqjjd");
    if (!name)
        return 1;
    name->SetText(item->GetItemName());
    CIcon* icon = m_window.Find<CIcon>("icon_jjdj");
    if (!icon)
        return 1;
    icon->SetForeOffPoint(engine::Vec2(0.f, 1.f));
    icon->SetForeImage(item->GetItemImageName());
    CCheckbox* autoBuy = m_window.Find<CCheckbox>("currency_checkbox_grid1");
    if (!autoBuy)
        return 1;
    autoBuy->SetEventListener(this, static_cast<WidgetCallBack>(&CBuyItem::OnAutoBuyChecked));
    CSystemSetting* settings = CSystemSetting::GetInstance();
    autoBuy->SetIsSelected(settings && settings->getAutoBuyItem(itemId));
    _ShowCount();
    // Both ends belong to the range. For these ids the four route buttons give way to plain texts,
    // with text ids 111900064 to 111900067 for i from 1 to 4.
    if (itemId >= kRouteItemFirst && itemId <= kRouteItemLast) {
        for (int i = 1; i <= 4; ++i) {
            if (CButton* route = m_window.Find<CButton>(("currency_btn_banner1_u" + std::to_string(i)).c_str()))
                route->setVisible(false);
            if (CStaticText* text = m_window.Find<CStaticText>(("static_txt_tujing0" + std::to_string(i)).c_str())) {
                text->setVisible(true);
                text->SetText(UIText(111900063 + i));
            }
        }
        if (CStaticImage* star = m_window.Find<CStaticImage>("currency_icon_lingxing2"))
            star->setVisible(true);
    }
    return 1;
}

// The 64-bit total matters: 999999 pieces at a price of 5000 make 4999995000, which does not fit
// an int. A count taken from 59 is shown as it came, even outside the buttons' range.
void CBuyItem::_ShowCount()
{
    if (m_pTotalText)
        m_pTotalText->SetText(std::to_string(Total(m_nCount, m_nPrice)));
    if (m_pCountEdit)
        m_pCountEdit->SetText(std::to_string(m_nCount));
}

// A count of 5 becomes 4, 1000500 becomes 999998 and -5 becomes 0. Both buttons are enabled first,
// so the limit case below has just one of them to disable.
void CBuyItem::OnReduceBtnClicked(CWidget*)
{
    if (!m_pReduceBtn)
        return;
    m_pReduceBtn->SetIsEnable(true);
    m_pAddBtn->SetIsEnable(true);
    // A count from 59 may lie outside the range the buttons keep (INT_MIN - 1 overflows).
    m_nCount = m_nCount > kMaxCount ? kMaxCount - 1 : m_nCount < 1 ? 0 : m_nCount - 1;
    if (m_nCount < 1) {
        m_nCount = 0;
        m_pReduceBtn->SetIsEnable(false);
    }
    _ShowCount();
}

// At the limit nothing happens, not even a redraw. A negative count goes to 1, just as 0 does, and
// reaching 999999 disables the button.
void CBuyItem::OnAddBtnClicked(CWidget*)
{
    if (!m_pAddBtn || m_nCount >= kMaxCount)
        return;
    m_pReduceBtn->SetIsEnable(true);
    m_pAddBtn->SetIsEnable(true);
    m_nCount = m_nCount < 0 ? 1 : m_nCount + 1;
    if (m_nCount >= kMaxCount)
        m_pAddBtn->SetIsEnable(false);
    _ShowCount();
}

// Digits count up to the first other character: "12a3" gives 12, and "1000000" is cut to 999999.
void CBuyItem::OnDrugNumChange(const std::string& text)
{
    if (!m_pAddBtn)
        return;
    m_pReduceBtn->SetIsEnable(true);
    m_pAddBtn->SetIsEnable(true);
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        // Leaving as soon as the limit is passed keeps the value below 10000000, so even a very
        // long digit string cannot overflow it.
        if (value > kMaxCount)
            break;
    }
    m_nCount = static_cast<int>(value > kMaxCount ? kMaxCount : value);
    if (m_nCount < 1) {
        m_nCount = 0;
        m_pReduceBtn->SetIsEnable(false);
    }
    if (m_nCount > kMaxCount - 1)
        m_pAddBtn->SetIsEnable(false);
    // The box shows the count read from it ("0012" becomes 12, letters 0).
    _ShowCount();
}

void CBuyItem::Update(float dt)
{
    if (!m_pAddBtn)
        return;
    // The time adds up while the button is touched and drops to 0 on the first update without a
    // touch. Above one second each Update makes a step: with dt 0.5 the first one comes on the
    // third update, as exactly 1.0 is not enough.
    s_fReduceHeld = m_pReduceBtn->GetIsTouched() ? s_fReduceHeld + dt : 0.f;
    s_fAddHeld = m_pAddBtn->GetIsTouched() ? s_fAddHeld + dt : 0.f;
    if (s_fAddHeld > kHoldSeconds)
        OnAddBtnClicked(m_pAddBtn);
    if (s_fReduceHeld > kHoldSeconds)
        OnReduceBtnClicked(m_pReduceBtn);
}

void CBuyItem::OnBuyBtnClicked(CWidget*)
{
    const long long total = Total(m_nCount, m_nPrice);
    CBackPackage* bag = CBackPackage::GetInstance();
    const long long gold = bag ? bag->GetGold() : 0;
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    // The tip needs both a shortage and the world's flag; with the flag off the purchase goes out
    // even when gold is short. Without a bag the gold counts as 0.
    if (gold < total && world && world->GetIsShowMoneyUnenough()) {
        const long long missing = total - gold;
        CDataBuff payload;
        // The amount is capped before it is narrowed: a shortage of 4999995000 is sent as
        // 2147483647.
        payload.PushInt(static_cast<int>(missing > 0x7fffffffLL ? 0x7fffffffLL : missing));
        SendMsg(MsgId::kGoldShortTip, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
        return;
    }
    // The entry is looked up anew, as MessageProc keeps the price but not the entry. An item that
    // has left the mall page meanwhile sends nothing.
    const ShopItemInfo* entry = _MallEntry(m_nItemId);
    if (!entry)
        return;
    SendShopPurchase(CShop::kGoldMall, *entry, m_nCount, CShop::kGoldCurrency);
}

void CBuyItem::OnYuanBtnClicked(CWidget*)
{
    const CLoginData* login = CLoginData::GetInstance();
    if (login && s_directPay.count(login->m_nPlatformId)) {
        CMoneyManager money;
        money.OpenChargeAndExchangerWebShow(10);
        return;
    }
    Post(MsgId::kBagWinRecharge);
}

// The choice is stored under the item of the latest 59, so each item has its own. A widget that is
// not a CButton stores nothing.
void CBuyItem::OnAutoBuyChecked(CWidget* widget)
{
    CButton* box = dynamic_cast<CButton*>(widget);
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (box && settings)
        settings->setAutoBuyItem(m_nItemId, box->GetIsSelected());
}

// Without a guide the gate counts as closed. A closed gate reports a text through the dispatcher,
// if there is one, and the opening message is not posted.
void CBuyItem::_Route(int gate, unsigned int message)
{
    CGameGuide* guide = CGameGuide::GetInstance();
    if (!guide || !guide->GetFunIsOpen(gate)) {
        CReportMessageEvent report;
        report.nType = 1;
        report.strText = UIText(200020006);
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(report);
        return;
    }
    Post(message);
}

void CBuyItem::OnFieldBossBtnClicked(CWidget*) { _Route(910, MsgId::kRankFieldBossList); }

void CBuyItem::OnFuBenBossBtnClicked(CWidget*) {}

void CBuyItem::OnPlayerBuyBtnClicked(CWidget*) { _Route(405, MsgId::kBagWinStallOpen); }

void CBuyItem::OnTreeBtnClicked(CWidget*) { _Route(109, MsgId::kGodTreeOpen); }

void CBuyItem::OnCloseBtnClicked(CWidget*) { Post(MsgId::kQuickBuyClose); }

} // namespace Dax
