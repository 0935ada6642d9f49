/*
 * Runs the VIP mall window: three vertical lists of goods and a fourth, horizontal page of special
 * offers for features the hero has not opened yet. The constructor requests the catalogue pages
 * from the server, Init loads and binds the layout, and each page is built on its first selection
 * from what CShop then holds. Buy buttons carry their page and item packed into an int key, which
 * the click handler unpacks and checks against the catalogue before posting a quick-buy message.
 * Money events keep the two balances on show up to date.
 */
#include "Logic/Vip/VipShopUI.h"

#include <climits>
#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/ShopDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Cloak/CLoakLogic.h"
#include "Logic/EquipLogic/StrengthSidePanel.h"
#include "Logic/HiddenWeapon/HiddenWeaponsLogic.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/ProtectLection/ProtectLectionLogic.h"
#include "Logic/StarArray/StarArrayLogic.h"
#include "Logic/Tips/TipsMgr.h"
#include "Logic/Vip/VipWindowParts.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/CGlobalData.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CVipShopUI::kLayout = "ui/vipshop_UI.ui";
const char* const CVipShopUI::kContainer = "ui/itemsbar.ui";
const char* const CVipShopUI::kCellLayout = "ui/vipshop_list.ui";
const char* const CVipShopUI::kSpecialLayout = "ui/vipshop_fashion.ui";
const char* const CVipShopUI::kSheet = "ui/vipshop.plist";
const float CVipShopUI::kCellHeight = 80.f;
const float CVipShopUI::kListWidth = 682.f;
const float CVipShopUI::kSpecialWidth = 173.f;
const float CVipShopUI::kSpecialHeight = 422.f;

namespace {

const char* const kLog = "VipShopUI.log";
const char* const kTexture = "ui/vipshop.pvr";
// kBoxes, kLists and kBoxTexts share one index, page number minus 1. OnTabClicked also compares
// the clicked widget's name with kBoxes, so these strings serve both for binding and for choosing
// the page.
const char* const kBoxes[CVipShopUI::kPages] = {"vipshop_btn_cydj_d1", "vipshop_btn_czbq_d1", "vipshop_btn_ljsc_d1",
                                                "fashion"};
const char* const kLists[CVipShopUI::kPages] = {"flip_area_cydj", "flip_area_czbq", "flip_area_ljsc", "fashion_area"};
// Scroll marks exist for the three list pages only; the fourth page gets none.
const char* const kMarks[3][2] = {{"currency_icon_u11", "currency_icon_d11"},
                                  {"currency_icon_u12", "currency_icon_d12"},
                                  {"currency_icon_u13", "currency_icon_d13"}};
const int kBoxTexts[CVipShopUI::kPages] = {103110027, 103110028, 103110029, 103110032};
const int kTitleText = 103110026;
const int kRateText = 101910005;
const int kPriceLabel = 103110018;
const int kRegularLabel = 103110020;
const int kBuyText = 103110019;
const int kSpecialText = 100210085;
const int kGoneText = 102020102;
const int kRechargeHintLevel = 1001;
const int kNoRatePlatform = 114;

// The special offers of the fourth page that the mall itself builds, in their order.
enum ESpecial { kAmulet = 0, kStarArray, kHiddenWeapon, kCloak, kSpecials };
// Rows of kSpecial follow the order of ESpecial, because SpecialState, SpecialOffered and
// _BuySpecial take the same index. kind is the key of the offer's button and is also sent as both
// values of the quick-buy message.
struct SSpecial {
    int gate;       // unlock gate
    int bagItem;    // the item that already opens the feature
    const char* picture;
    int kind;
};
const SSpecial kSpecial[kSpecials] = {
    {916, 9697, "vipshop_icon_hufu.png", CVipShopUI::kAmuletKind},
    {919, 9698, "vipshop_icon_star.png", CVipShopUI::kStarArrayKind},
    {920, 9699, "vipshop_icon_anqi.png", CVipShopUI::kHiddenWeaponKind},
    {921, 9700, "vipshop_icon_cloak.png", CVipShopUI::kCloakKind},
};

// The hero's state of a feature; 0 while the feature has not been opened (or its logic
// does not exist yet).
int RealmLevel()
{
    const CRole* hero = CRole::GetInstance();
    return hero ? hero->GetRealmInfo().nRealmLevel : 0;
}
int MountWeaponStage()
{
    const CHorseWeaponLogic* logic = CHorseWeaponLogic::GetInstance();
    return logic ? logic->GetRoleHorseWeaponInfo().info.stage : 0;
}
int SpecialState(int special)
{
    switch (special) {
    case kAmulet: {
        const CProtectLectionLogic* logic = CProtectLectionLogic::GetInstance();
        return logic ? logic->GetAmuletInfo()->amulet_id : 0;
    }
    case kStarArray: {
        const CStarArrayLogic* logic = CStarArrayLogic::GetInstance();
        return logic ? logic->GetStarArrayInfo().stInfo.nArrayID : 0;
    }
    case kHiddenWeapon: {
        const CHiddenWeaponsLogic* logic = CHiddenWeaponsLogic::GetInstance();
        return logic ? logic->GetHiddenWeaponInfo().layer : 0;
    }
    case kCloak: {
        const CCLoakLogic* logic = CCLoakLogic::GetInstance();
        return logic ? logic->GetCloakInfo()->stInfo.nCloakID : 0;
    }
    default:
        return 0;
    }
}

// A missing bag counts as holding none, so it does not hold an offer back.
int Unexpired(int item)
{
    const CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetItemNumNotExpired(item) : 0;
}

// An offer stands only while the hero has neither the feature nor an unexpired item for it. With
// one unexpired 9695 in the bag, the realm offer is withdrawn even at level 0.
bool RealmOffered() { return Unexpired(9695) == 0 && RealmLevel() == 0; }
bool MountWeaponOffered() { return Unexpired(9696) == 0 && MountWeaponStage() == 0; }

// Needs three things at once: the feature's state is 0, its gate is open and no unexpired item for
// it is in the bag. The amulet, for example, needs amulet_id 0, gate 916 open and no 9697. Without
// a CGameGuide nothing is offered, since the gate cannot be checked.
bool SpecialOffered(int special)
{
    const SSpecial& s = kSpecial[special];
    const CGameGuide* guide = CGameGuide::GetInstance();
    return SpecialState(special) == 0 && guide && guide->GetFunIsOpen(s.gate) && Unexpired(s.bagItem) == 0;
}

// Null both for a missing template and for one that is not a CItem; callers must test the result.
CItem* Template(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id))) : nullptr;
}

template <class T>
T* ChildOf(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}


void Show(CWidgetForm* form, const char* name, bool visible)
{
    if (CWidget* w = ChildOf<CWidget>(form, name))
        w->setVisible(visible);
}

void Post(unsigned int id, int a, int b)
{
    CDataBuff out;
    out.PushInt(a);
    out.PushInt(b);
    ::SendMsg(id, out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

// The order and width of the pushes are the message format: two ints, id and mall, then two single
// bytes, the page and a zero.
void RequestPage(int page)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kShopCatalogueRequest));
    request.PushInt(CShop::kGoldMall);
    request.PushChar(static_cast<char>(page));
    request.PushChar(0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Null when there is no shop or it has no data for the page; callers then leave the page unbuilt
// or ignore the click.
const ShopItemList* MallPage(int page)
{
    const CShop* shop = CShop::GetInstance();
    return shop ? shop->GetShopData(CShop::kGoldMall, page) : nullptr;
}

}  // namespace

// Only sends the requests. Nothing here waits for the answers, so later code has to cope with
// MallPage returning null.
CVipShopUI::CVipShopUI()
{
    for (int page = 1; page <= CShop::kMallPages; ++page)
        RequestPage(page);
}

CVipShopUI::~CVipShopUI()
{
    // Listeners go first, so that no money event reaches the object while its widgets are being
    // torn down.
    m_listeners.Clear();
    ::SendMsg(MsgId::kGoldMallBuyClose, nullptr, 0);
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kTexture);
    // Gives back the reference Init took with retain(). A failed Init has already released and
    // nulled the containers, so none is released twice.
    for (CWidgetForm*& container : m_pContainers)
        if (container) {
            container->release();
            container = nullptr;
        }
    m_main.Close();
}

// Pages count from 1, the array from 0; a page outside 1 to kPages gives null instead of reading
// past the array.
CWidgetForm* CVipShopUI::GetContainer(int page) const
{
    return page >= 1 && page <= kPages ? m_pContainers[page - 1] : nullptr;
}

// The window pointer alone is not enough: it is already set while Init is still binding children,
// before m_bReady is.
bool CVipShopUI::_Ready() const { return m_bReady && m_main.GetWindow(); }

// Does nothing when a window is already loaded. Each failure after that point logs, posts
// kVipShopClose and returns with m_bReady still unset, which keeps the page handlers and
// MessageProc inactive.
void CVipShopUI::Init()
{
    if (m_main.GetWindow())
        return;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (CBackPackage* bag = CBackPackage::GetInstance())
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CVipShopUI::OnMoneyChanged);
    if (!m_main.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "Init():m_pVipShopUI创建失败");
        ::SendMsg(MsgId::kVipShopClose, nullptr, 0);
        return;
    }
    m_main.Bind("currency_btn_close_u1", m_pClose);
    m_main.Bind("currency_btn_banner_u1", m_pRecharge);
    m_main.Bind("static_txt_yuanbao", m_pGold);
    m_main.Bind("static_txt_lijin", m_pBindGold);
    for (int i = 0; i < kPages; ++i) {
        m_main.Bind(kLists[i], m_pLists[i]);
        m_main.Bind(kBoxes[i], m_pBoxes[i]);
    }
    m_main.Bind("lable_vipshop", m_pTab);
    // The containers have no parent until their page is built, so each is retained here to stay
    // alive in between. The loop runs on after a failure, leaving a null entry that the cleanup
    // below skips.
    bool containers = true;
    for (CWidgetForm*& container : m_pContainers) {
        container = CWidgetForm::Node(kContainer);
        if (container)
            container->retain();
        else
            containers = false;
    }
    if (!m_main.AllBound() || !containers) {
        Sarnik::CLog::Log(kLog, "Init():子控件创建失败");
        for (CWidgetForm*& container : m_pContainers)
            if (container) {
                // Release and null together: the destructor walks the same array and would
                // otherwise release these containers a second time.
                container->release();
                container = nullptr;
            }
        m_main.Close();
        ::SendMsg(MsgId::kVipShopClose, nullptr, 0);
        return;
    }
    if (!m_main.Place()) {
        Sarnik::CLog::Log(kLog, "Init():m_pVipShopUI创建失败");
        ::SendMsg(MsgId::kVipShopClose, nullptr, 0);
        return;
    }
    UITotalByFlurry("shop");
    for (int i = 0; i < 3; ++i)
        m_pLists[i]->SetContainerMark(m_main.Find<CStaticImage>(kMarks[i][0]), m_main.Find<CStaticImage>(kMarks[i][1]));
    if (const CBackPackage* bag = CBackPackage::GetInstance()) {
        m_nGold = bag->GetGold();
        m_nBindGold = bag->GetBindGold();
    }
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CVipShopUI::OnCloseBtnClicked));
    m_pRecharge->SetEventListener(this, static_cast<WidgetCallBack>(&CVipShopUI::OnRechargeBtnClicked));
    // With no such global row the level stays 0 and no hint is shown. With a row value of 30, a
    // hero of level 29 gets the hint and one of level 30 does not.
    int hintLevel = 0;
    if (CGlobalData* globals = CGlobalData::GetInstance())
        if (GlobalData* row = globals->GetGlobalData(kRechargeHintLevel))
            hintLevel = row->value;
    if (const CRole* hero = CRole::GetInstance())
        if (static_cast<int>(hero->GetLevel()) < hintLevel)
            m_pRecharge->AddHintEffect(E_HINT_EFFECT_LK, true);
    // Must come before the first selection below, because the page handlers return at once while
    // _Ready() is false. The tab listener is likewise attached before a box is selected.
    m_bReady = true;
    m_pTab->SetEventListener(this, static_cast<WidgetCallBack>(&CVipShopUI::OnTabClicked));
    m_pTab->SetSelCheckBox(m_pBoxes[3]);
    _ShowMoney();
    SetLanguageWord();
    // When the second page's entries are at hand, the fourth box is hidden first and shown again
    // only if an offer is found. Without them its visibility is left as the layout has it.
    if (const ShopItemList* second = MallPage(2)) {
        m_pBoxes[3]->setVisible(false);
        bool offered = false;
        for (const ShopItemInfo& e : *second)
            if (e.nItemId == kRealmItem || e.nItemId == kMountWeaponItem)
                offered = offered || RealmOffered() || MountWeaponOffered();
        for (int s = 0; s < kSpecials && !offered; ++s)
            offered = SpecialOffered(s);
        if (offered)
            m_pBoxes[3]->setVisible(true);
    }
}

// Selects the tab that a message asks for. The payload starts with two ints, of which only the
// first, the page, is used; a payload too short for both is logged and dropped. The result is 1 on
// every path.
int CVipShopUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    // A null payload is read as zero bytes, whatever length says, so it ends in the failure branch
    // below.
    CDataParse in(payload, payload ? length : 0);
    const int page = in.ReadINT();
    in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "MessageProc(): %u bytes without a page: dropped", length);
        return 1;
    }
    if (!_Ready())
        return 1;
    // Pages 2, 3 and 4 map to boxes 1, 2 and 3; any other number falls back to the first box. Page
    // 3 selects m_pBoxes[2], page 9 selects m_pBoxes[0].
    const int index = page == 2 || page == 3 || page == 4 ? page - 1 : 0;
    m_pTab->SetSelCheckBox(m_pBoxes[index]);
    return 1;
}

void CVipShopUI::SetLanguageWord()
{
    CWidgetForm* form = m_main.GetWindow();
    for (int i = 0; i < kPages; ++i)
        CStrengthSidePanel::SetWord(m_pBoxes[i], kBoxTexts[i]);
    CStrengthSidePanel::SetWord(ChildOf<CStaticText>(form, "static_txt_biaoti"), kTitleText);
    // On platform kNoRatePlatform the rate text is blanked; elsewhere, and also when no login data
    // exists, the normal wording is set.
    if (CStaticText* rate = ChildOf<CStaticText>(form, "static_txt_huilv")) {
        const CLoginData* login = CLoginData::GetInstance();
        if (login && login->m_nPlatformId == kNoRatePlatform)
            rate->SetText("");
        else
            CStrengthSidePanel::SetWord(rate, kRateText);
    }
}

void CVipShopUI::_ShowMoney()
{
    // Going through unsigned int first prevents sign extension: a stored -1 is formatted from
    // 4294967295, not from 18446744073709551615.
    if (m_pGold)
        m_pGold->SetText(CutIntToShow(static_cast<unsigned long long>(static_cast<unsigned int>(m_nGold))));
    if (m_pBindGold)
        m_pBindGold->SetText(CutIntToShow(static_cast<unsigned long long>(static_cast<unsigned int>(m_nBindGold))));
}

void CVipShopUI::OnTabClicked(CWidget* widget)
{
    // A null widget yields an empty name, which matches none of the boxes, so nothing happens.
    const std::string name = widget ? widget->GetName() : std::string();
    if (name == kBoxes[0])
        OnPageOneChecked();
    else if (name == kBoxes[1])
        OnPageTwoChecked();
    else if (name == kBoxes[2])
        OnPageThreeChecked();
    else if (name == kBoxes[3])
        OnPageFourChecked();
}

void CVipShopUI::OnPageOneChecked() { _BuildListPage(1); }
void CVipShopUI::OnPageTwoChecked() { _BuildListPage(2); }
void CVipShopUI::OnPageThreeChecked() { _BuildListPage(3); }

// Builds a list page at most once. m_bBuilt is set only at the very end, so a page whose catalogue
// has not arrived is tried again at the next selection. Once built, a page does not follow later
// catalogue changes; OnBuyBtnClicked makes up for that by looking the item up again.
void CVipShopUI::_BuildListPage(int page)
{
    if (!_Ready() || m_bBuilt[page - 1])
        return;
    const ShopItemList* entries = MallPage(page);
    if (!entries) {
        Sarnik::CLog::Log(kLog, "OpenVipShopUI():CShop::GetInstance()->GetShopData(2, %d)无数据", page);
        return;
    }
    CWidgetForm* container = m_pContainers[page - 1];
    CScrollWidget* list = m_pLists[page - 1];
    // Counts the cells placed, not the entries read, so a skipped entry leaves no gap. The third
    // cell placed sits at 160 before conversion.
    int k = 0;
    for (const ShopItemInfo& entry : *entries) {
        CWidgetForm* cell = InitItem(&entry, page);
        if (!cell) {
            // Page 2 can hold the realm and mount weapon items, which InitItem refuses because
            // they belong to the fourth page; a null there is expected and not logged.
            if (page != 2)
                Sarnik::CLog::Log(kLog, "OpenVipShopUI():pItem == NULL");
            continue;
        }
        cell->setPosition(0.f, PixelToPhysical(kCellHeight * static_cast<float>(k)));
        container->addChild(cell);
        ++k;
    }
    const float height = PixelToPhysical(kCellHeight * static_cast<float>(k));
    container->setContentSize(engine::Size(PixelToPhysical(kListWidth), height));
    list->SetContainer(container);
    // Lines up the far end of the content with that of the list. If five cells give a height of
    // 400 and the list is 300 high, the offset is -100, which puts the content's end at 300.
    list->SetContainerOffset(engine::Vec2(0.f, list->getContentSize().height - height), false);
    list->SetDirection(1);
    list->SetCanFreeMove(true);
    m_bBuilt[page - 1] = true;
}

// Makes one list cell, or returns null when the entry cannot be sold from a list or something
// essential is absent: the item template, the shop record, the layout, either price text or either
// buy button. Other children are optional and skipped when not found.
CWidgetForm* CVipShopUI::InitItem(const ShopItemInfo* entry, int page)
{
    if (!entry)
        return nullptr;
    CItem* item = Template(entry->nItemId);
    if (!item || entry->nItemId == kRealmItem || entry->nItemId == kMountWeaponItem)
        return nullptr;
    // The buy buttons carry page + 10 x item in their int key; an item too wide for it
    // could never be bought from its cell.
    const long long wideKey = page + 10LL * entry->nItemId;
    // The key is computed in long long so that the range test itself cannot overflow. Item 1201 on
    // page 3 gives 12013.
    if (wideKey < INT_MIN || wideKey > INT_MAX) {
        Sarnik::CLog::Log(kLog, "InitItem(): item %d too wide for a buy key", entry->nItemId);
        return nullptr;
    }
    CShopDataMgr* shops = CShopDataMgr::GetInstance();
    if (!shops)
        return nullptr;
    CWidgetForm* cell = CWidgetForm::Node(kCellLayout);
    if (!cell)
        return nullptr;
    CStrengthSidePanel::SetWord(ChildOf<CStaticText>(cell, "static_txt_list_sj"), kPriceLabel);
    CStrengthSidePanel::SetWord(ChildOf<CStaticText>(cell, "static_txt_yj"), kRegularLabel);
    if (CIcon* icon = ChildOf<CIcon>(cell, "icon_tb")) {
        icon->SetForeImage(item->GetItemImageName());
        icon->setKey(entry->nItemId);
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CVipShopUI::OnIconClicked));
    }
    if (CStaticText* name = ChildOf<CStaticText>(cell, "static_txt_list_mc"))
        name->SetText(item->GetItemName());
    CStaticText* price = ChildOf<CStaticText>(cell, "static_txt_sjsz");
    CStaticText* regular = ChildOf<CStaticText>(cell, "static_txt_yjsz");
    if (!price || !regular)
        return nullptr;
    // Page 3 sells for bind gold: this flag switches both prices and the currency icon together,
    // so the figure and its icon always agree.
    const bool bound = page == 3;
    const int shown = bound ? entry->nBindGoldPrice : entry->nGoldPrice;
    const int full = bound ? entry->nFullBindGoldPrice : entry->nFullGoldPrice;
    price->SetText(IntToString(shown));
    regular->SetText(IntToString(full));
    // A full price of 0 means there is no regular price to compare with, so both the number and
    // its label are hidden.
    if (full != 0) {
        Show(cell, "currency_frame_111", true);
    } else {
        regular->setVisible(false);
        Show(cell, "static_txt_yj", false);
    }
    Show(cell, "currency_icon_yuanbao1", !bound);
    Show(cell, "currency_icon_lijin1", bound);
    const ShopData* record = shops->GetItemData(entry->nGoodsId);
    if (!record) {
        Sarnik::CLog::Log(kLog, "InitItem():商品模版数据为空");
        return nullptr;
    }
    std::string kind, description;
    ShopData::SplitItemText(record->strItemText, kind, description);
    // The text goes through one 1024-byte buffer: at most 1023 bytes of each part show.
    const size_t kMaxText = 1023;
    if (kind.size() > kMaxText)
        kind.resize(kMaxText);
    if (description.size() > kMaxText)
        description.resize(kMaxText);
    if (CStaticText* t = ChildOf<CStaticText>(cell, "static_txt_list_djlx"))
        t->SetText(kind);
    if (CStaticText* t = ChildOf<CStaticText>(cell, "static_txt_wzjs")) {
        t->SetReturnWidth(PixelToPhysical(250.f));
        t->SetText(description);
    }
    // The badge works like two bits: 1 shows the first mark, 2 the second, 3 both, and 0 neither.
    Show(cell, "vipshop_rexiao1", entry->cBadge == 1 || entry->cBadge == 3);
    Show(cell, "vipshop_zhekou1", entry->cBadge == 2 || entry->cBadge == 3);
    for (const char* mark : {"currency_item_blue1", "currency_item_yellow1", "currency_item_lock1", "currency_item_wron1"})
        Show(cell, mark, false);
    CButton* buy = ChildOf<CButton>(cell, "vipshop_btn_buy_d1");
    CButton* second = ChildOf<CButton>(cell, "currency_btn801");
    if (!buy || !second)
        return nullptr;
    // The cast cannot lose anything, because the range was tested above. Both buttons get the same
    // key and handler, so a click on either buys the same item.
    const int key = static_cast<int>(wideKey);
    buy->setKey(key);
    CStrengthSidePanel::SetWord(buy, kBuyText);
    buy->SetReturnWidth(PixelToPhysical(10.f));
    buy->SetEventListener(this, static_cast<WidgetCallBack>(&CVipShopUI::OnBuyBtnClicked));
    second->setKey(key);
    second->SetEventListener(this, static_cast<WidgetCallBack>(&CVipShopUI::OnBuyBtnClicked));
    return cell;
}

namespace {

// A special cell: its button and picture; null when the layout or the button is missing.
CWidgetForm* SpecialCell(CObjectBase* target, WidgetCallBack listener, int key, const char* picture)
{
    CWidgetForm* cell = CWidgetForm::Node(CVipShopUI::kSpecialLayout);
    // ChildOf accepts a null form, so this one test covers a missing layout as well as a missing
    // button.
    CButton* button = ChildOf<CButton>(cell, "currency_btn211");
    if (!button)
        return nullptr;
    button->setKey(key);
    button->SetEventListener(target, listener);
    CStrengthSidePanel::SetWord(button, kSpecialText);
    // Keeps the button above the picture, which is added after it and covers the cell from its
    // origin. A picture that cannot be created is left out without failing the cell.
    button->setZOrder(5);
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(picture)) {
        sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
        cell->addChild(sprite);
    }
    return cell;
}

}  // namespace

// Turns a catalogue entry into a special cell if it is the realm or mount weapon item and that
// feature is still on offer; any other entry gives null. The key has the same page + 10 x item
// form as in the lists, so OnBuyBtnClicked serves these cells too.
CWidgetForm* CVipShopUI::InitSpecicalItem(const ShopItemInfo* entry, int page)
{
    if (!entry || !Template(entry->nItemId))
        return nullptr;
    const char* picture = nullptr;
    if (entry->nItemId == kRealmItem && RealmOffered())
        picture = "vipshop_icon_wuxuejingjie.png";
    else if (entry->nItemId == kMountWeaponItem && MountWeaponOffered())
        picture = "vipshop_icon_qibingwuqi.png";
    if (!picture || !CShopDataMgr::GetInstance())
        return nullptr;
    return SpecialCell(this, static_cast<WidgetCallBack>(&CVipShopUI::OnBuyBtnClicked), page + 10 * entry->nItemId,
                       picture);
}

// Fills the fourth page from two sources: first the realm and mount weapon entries of catalogue
// page 2, then the offers in kSpecial. Because the first source is needed, nothing is built until
// page 2 has data.
void CVipShopUI::OnPageFourChecked()
{
    if (!_Ready() || m_bBuilt[3])
        return;
    const ShopItemList* entries = MallPage(2);
    if (!entries) {
        Sarnik::CLog::Log(kLog, "OpenVipShopUI():CShop::GetInstance()->GetShopData(2, 2)无数据");
        return;
    }
    CWidgetForm* container = m_pContainers[3];
    int k = 0;
    // The page passed is 2, not 4: it ends up in the button key, and the click handler searches
    // that catalogue page for the item.
    for (const ShopItemInfo& entry : *entries)
        if (CWidgetForm* cell = InitSpecicalItem(&entry, 2)) {
            cell->setPosition(PixelToPhysical(kSpecialWidth * static_cast<float>(k)), 0.f);
            container->addChild(cell);
            ++k;
        }
    // Indexed by ESpecial, so the order here must match the enum and kSpecial; a swapped pair
    // would make a cell buy another feature.
    const WidgetCallBack handlers[kSpecials] = {
        static_cast<WidgetCallBack>(&CVipShopUI::OnToHaveAmuletBtnClick),
        static_cast<WidgetCallBack>(&CVipShopUI::OnBuyStarArrayClicked),
        static_cast<WidgetCallBack>(&CVipShopUI::OnBuyHideWeaponClicked),
        static_cast<WidgetCallBack>(&CVipShopUI::OnBuyCloakClicked),
    };
    for (int s = 0; s < kSpecials; ++s) {
        if (!SpecialOffered(s))
            continue;
        CWidgetForm* cell = SpecialCell(this, handlers[s], kSpecial[s].kind, kSpecial[s].picture);
        if (!cell)
            return;
        // k carries on from the catalogue cells, so offers follow them without a gap. After one
        // catalogue cell, the first offer sits at 173 and the second at 346 before conversion.
        cell->setPosition(PixelToPhysical(kSpecialWidth * static_cast<float>(k)), 0.f);
        container->addChild(cell);
        ++k;
    }
    // The width grows with the cells placed: three cells give 519 by 422 before conversion.
    container->setContentSize(
        engine::Size(PixelToPhysical(kSpecialWidth * static_cast<float>(k)), PixelToPhysical(kSpecialHeight)));
    CScrollWidget* list = m_pLists[3];
    list->SetContainer(container);
    list->SetContainerOffset(engine::Vec2(0.f, 0.f), false);
    list->SetDirection(0);
    list->SetCanFreeMove(true);
    m_bBuilt[3] = true;
}

// Undoes the key made for the cell: 12013 gives page 3 and item 1201. This works because the page
// is a single digit. The item is then looked up in the current catalogue, since the cell may be
// older than it; if it is gone the player gets a notice instead of a purchase.
void CVipShopUI::OnBuyBtnClicked(CWidget* widget)
{
    const CButton* button = dynamic_cast<const CButton*>(widget);
    if (!button)
        return;
    const int key = button->getKey();
    const int page = key % 10;
    const int item = key / 10;
    const ShopItemList* entries = MallPage(page);
    if (!entries)
        return;
    for (const ShopItemInfo& e : *entries)
        if (e.nItemId == item) {
            Post(MsgId::kQuickBuy, item, page);
            return;
        }
    SendNoticeMsg(1, UIText(kGoneText).c_str());
}

// The state is read again at the click, because the page is built once and the feature may have
// been opened since. These offers have no catalogue entry, so the kind stands in for both the item
// and the page in the message.
void CVipShopUI::_BuySpecial(int special)
{
    if (SpecialState(special) != 0) {
        SendNoticeMsg(1, UIText(kGoneText).c_str());
        return;
    }
    Post(MsgId::kQuickBuy, kSpecial[special].kind, kSpecial[special].kind);
}

void CVipShopUI::OnToHaveAmuletBtnClick(CWidget*) { _BuySpecial(kAmulet); }
void CVipShopUI::OnBuyStarArrayClicked(CWidget*) { _BuySpecial(kStarArray); }
void CVipShopUI::OnBuyHideWeaponClicked(CWidget*) { _BuySpecial(kHiddenWeapon); }
void CVipShopUI::OnBuyCloakClicked(CWidget*) { _BuySpecial(kCloak); }

// The icon's key is the plain item id, unlike the packed key of the buy buttons, so it goes to
// Template without being divided.
void CVipShopUI::OnIconClicked(CWidget* widget)
{
    const CIcon* icon = dynamic_cast<const CIcon*>(widget);
    CItem* item = icon ? Template(icon->getKey()) : nullptr;
    if (!item)
        return;
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(item, 5, 0);
}

void CVipShopUI::OnMoneyChanged(CCMoneyUpdate& event)
{
    if (!m_pGold || !m_pBindGold) {
        Sarnik::CLog::Log(kLog, "OnMoneyChanged():财产文本控件空指针");
        return;
    }
    // nValue is the new balance and replaces the stored one; it is not added. Kinds other than 1
    // and 2 leave the display untouched.
    if (event.nKind == 1)
        m_nGold = event.nValue;
    else if (event.nKind == 2)
        m_nBindGold = event.nValue;
    else
        return;
    _ShowMoney();
}

void CVipShopUI::OnRechargeBtnClicked(CWidget*) { vipui::Recharge(); }

void CVipShopUI::OnCloseBtnClicked(CWidget*) { ::SendMsg(MsgId::kVipShopClose, nullptr, 0); }

} // namespace Dax
