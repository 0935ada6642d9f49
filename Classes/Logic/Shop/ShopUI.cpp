/*
 * Builds and runs the shop window: goods tabs and a rebuy tab, each with a scrolling list of rows.
 * An opening message goes through Init, which closes what was open, resets the state, loads the
 * layout and fills the lists from CShop; later messages refill them or drive the dialogs. The rows
 * of a tab live in m_rows, one slot per entry, with slot 0 at the bottom. Goods are listed from
 * the top, so slot and entry index run in opposite directions, and clicks and scrolling both
 * convert between them. The chosen goods are kept as a copy and looked up again whenever the
 * catalogue changes.
 */
#include "Logic/Shop/ShopUI.h"

#include <algorithm>
#include <string>

#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/ShopDataMgr.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Shop/ShopUIShared.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/CDragEvent.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/DragRecords.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CShopUI::kLayout = "ui/shop.ui";
const char* const CShopUI::kContentLayout = "ui/shop_kongbei.ui";
const char* const CShopUI::kRowLayout = "ui/shop_list.ui";
const char* const CShopUI::kBuyLayout = "ui/shop_good.ui";
const char* const CShopUI::kSellLayout = "ui/shop_good2.ui";
const char* const CShopUI::kRebuyLayout = "ui/buybackconfirm.ui";
const float CShopUI::kRowHeight = 80.f;
const float CShopUI::kRowWidth = 333.f;

namespace {

// This table and the ones below it with kTabs entries are indexed by the tab constants, so a
// change of tab order has to be made in all of them.
const char* const kBoxes[CShopUI::kTabs] = {"shop_btn_wuqi_d1", "shop_btn_fangju_d1", "shop_btn_shipin_d1",
                                            "shop_btn_yaopin_d1", "shop_btn_huigou_d1"};
const char* const kLists[CShopUI::kTabs] = {"flip_area_wuqi", "flip_area_fangju", "flip_area_shipin", "flip_area_yaopin",
                                            "flip_area_huigou"};
const char* const kPages[CShopUI::kTabs] = {"form_wuqi", "form_fangju", "form_shipin", "form_yaopin", "form_huigou"};
const int kBoxTexts[CShopUI::kTabs] = {100910003, 100910004, 100910005, 100910031, 100910006};
const int kTitleText = 100910001;
const int kBuyCaption = 100920003;
const int kTabOperations[CShopUI::kTabs] = {511, 512, 513, 514, 515};
const int kOpenedOperation = 1020;
const char* const kHighlightKey = "ui/lk";
const char* const kHighlightFolder = "animation/effect/ui/lk/";

// Quality colours of goods names; other qualities keep the layout's colour.
const unsigned char kQualityColours[6][3] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 0},
                                             {0, 0, 255},     {160, 32, 240}, {255, 97, 0}};

}  // namespace

// Does nothing when the child is missing or is not a CStaticText. An empty word is reported and
// the layout's own text stays.
void ShopLabel(CWidgetForm* form, const char* name, int text)
{
    CStaticText* t = form ? dynamic_cast<CStaticText*>(form->GetChild(name)) : nullptr;
    if (!t)
        return;
    const std::string word = UIText(text);
    if (word.empty())
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", text);
    else
        t->SetText(word);
}

// The range test also guards the table index: it must match the six rows of kQualityColours.
void ShopQualityColour(CStaticText* name, int quality)
{
    if (name && quality >= 0 && quality < 6)
        name->SetColor(kQualityColours[quality][0], kQualityColours[quality][1], kQualityColours[quality][2]);
}

// Null when there is no manager or the object found is not a CItem, so callers test the result.
CItem* ShopItemTemplate(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id))) : nullptr;
}

// Without a dispatcher the notice is dropped silently.
void ShopNotice(const std::string& text)
{
    CReportMessageEvent report;
    report.nType = 0;
    report.strText = text;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(report);
}

CShopUI::CShopUI() { _ResetData(); }

CShopUI::~CShopUI()
{
    // The listeners go first, so that no leave-map event reaches a panel that is being taken down.
    // The rebuy confirmation is closed separately because _CloseWindows does not cover it.
    m_listeners.Clear();
    _CloseWindows();
    _ResetData();
    CloseReBuyConfirm();
    RaiseOperatorEvent(kOpenedOperation, 2);
}

// m_rows holds plain pointers to widgets inside m_main, so callers follow this with _ResetData,
// which forgets them.
void CShopUI::_CloseWindows()
{
    m_main.Close();
    m_buy.Close();
    m_sell.Close();
}

// Leaves m_nHighlightItem and m_bListening alone: Init sets the first just before it calls this,
// and the listener outlives a reset.
void CShopUI::_ResetData()
{
    m_uPendingSale = 0;
    // -1 stands for no open shop, since 0 is a real value: the shop opened from the bag.
    m_nNpcId = -1;
    m_nShopModel = 0;
    m_bSelected = false;
    m_selected = ShopItemInfo();
    m_nRebuyPrice = 0;
    for (int tab = 0; tab < kTabs; ++tab)
        m_rows[tab].clear();
    _DropHighlight();
    m_fAddHeld = m_fReduceHeld = 0.f;
}

int CShopUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (!payload)
        length = 0;
    switch (id) {
    case MsgId::kNpcShopOpen:
        Init(payload, length);
        break;
    case MsgId::kShopBuyDialogClose:
        CloseBuyUI();
        break;
    case MsgId::kShopRebuyChanged:
        // Without a main window there is no list to redraw; the next opening reads the rebuy list
        // again.
        if (m_main.GetWindow())
            InitRebuyData();
        break;
    case MsgId::kShopSellConfirmOpen: {
        CDataParse in(payload, length);
        const int cell = in.ReadINT();
        if (in.Failed()) {
            Sarnik::CLog::Log("ShopUI.log", "203 of %u bytes without a cell: dropped", length);
            break;
        }
        InitSellConfirmUI(cell);
        break;
    }
    case MsgId::kShopSellConfirmClose:
        CloseSellConfirmUI();
        break;
    case MsgId::kShopBuyShown: {
        CDataParse in(payload, length);
        const unsigned long long instance = in.ReadINT_64();
        if (in.Failed()) {
            Sarnik::CLog::Log("ShopUI.log", "205 of %u bytes without an instance: dropped", length);
            break;
        }
        // One message serves both purchases: instance 0 buys the goods last selected, any other
        // instance names a sold piece to buy back. For the latter the bag's money is compared with
        // m_nRebuyPrice first.
        if (instance == 0) {
            _BuyItem();
            break;
        }
        CBackPackage* bag = CBackPackage::GetInstance();
        // A missing bag is treated like a lack of money.
        if (!bag || bag->GetMoney() < m_nRebuyPrice)
            ShopNotice(UIText(kShopNoMoney));
        else
            SendShopRebuy(instance);
        break;
    }
    case MsgId::kShopCatalogueChanged:
        // The message does not say which page changed, so the goods lists are rebuilt together. In
        // the general shop this also goes back to the weapons tab and places the highlight anew.
        if (m_main.GetWindow())
            _InitShopData(kWeapons);
        // Called even without a main window, because the selection is a copy that the new goods
        // don't update by themselves.
        _FindSelectedAgain();
        break;
    default:
        break;
    }
    return 1;
}

// Reads NPC, model, tab and item to highlight. All four must be there before anything is touched,
// so a short payload leaves an open shop as it was.
void CShopUI::Init(const void* payload, unsigned int length)
{
    CDataParse in(payload, payload ? length : 0);
    const int npc = in.ReadINT();
    const int model = in.ReadINT();
    const int tab = in.ReadINT();
    const int highlight = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log("ShopUI.log", "167 of %u bytes cut short: dropped", length);
        return;
    }
    // Kept before the resets below, which don't clear it; the highlight is placed only after the
    // lists are filled.
    m_nHighlightItem = highlight;
    _CloseWindows();
    // Without an NPC, a second opening closes the window the bag opened.
    if (npc == 0 && m_nNpcId == 0) {
        // This puts the NPC id back to -1, so openings with NPC 0 alternate: the first opens, the
        // second closes, the third opens again.
        _ResetData();
        return;
    }
    _ResetData();
    // Set after the reset, which would otherwise overwrite it with -1. The model is needed by
    // _InitShopUI to decide which tabs show.
    m_nNpcId = npc;
    m_nShopModel = model;
    if (!_InitShopUI()) {
        m_main.Close();
        return;
    }
    if (!InitRebuyData() || !_InitShopData(tab))
        return;
    // Once for the panel's life: a reset may run inside the event's own dispatch.
    if (!m_bListening)
        m_bListening = m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CShopUI::_NPCLeaveMapCallBack) == 0;
}

// Order matters here: load, bind, check, then wire up, then place. The highlight is made only once
// the window stands.
bool CShopUI::_InitShopUI()
{
    if (!m_main.Load(kLayout)) {
        Sarnik::CLog::Log("ShopUI.log", "%s missing: no shop", kLayout);
        return false;
    }
    CWidgetForm* form = m_main.GetWindow();
    ShopLabel(form, "static_txt", kTitleText);
    for (int tab = 0; tab < kTabs; ++tab)
        ShopLabel(form, kBoxes[tab], kBoxTexts[tab]);
    m_main.Bind("lable", m_pTab);
    m_main.Bind("static_txt", m_pTitle);
    m_main.Bind("currency_btn_close_d1", m_pClose);
    for (int tab = 0; tab < kTabs; ++tab) {
        m_main.Bind(kBoxes[tab], m_pBoxes[tab]);
        m_main.Bind(kLists[tab], m_pLists[tab]);
        m_main.Bind(kPages[tab], m_pPages[tab]);
    }
    // Everything below uses the bound pointers without testing them, so one missing widget ends
    // the opening here.
    if (!m_main.AllBound()) {
        m_main.Place();  // logs the names and closes
        return false;
    }
    m_pClose->SetEventListener(this, static_cast<WidgetCallBackOf>(&CShopUI::_OnBtnCloseClicked));
    for (int tab = 0; tab < kTabs; ++tab) {
        m_pPages[tab]->SetEventListener(this, &CShopUI::OnFormTouchUp);
        m_pBoxes[tab]->SetColor(245, 222, 179);
        m_pLists[tab]->SetStandEdge(1);
    }
    m_pTab->SetEventListener(this, static_cast<WidgetCallBack>(&CShopUI::_ClickLable));
    // The medicine list gets no scroll callback: _InitItemList builds all its rows at once, so
    // there is nothing to add or remove while scrolling.
    m_pLists[kWeapons]->SetScrollOverOneCallBack(this, static_cast<ScrollOverOneHandler>(&CShopUI::_ScrollWuQiCallBack));
    m_pLists[kArmour]->SetScrollOverOneCallBack(this, static_cast<ScrollOverOneHandler>(&CShopUI::_ScrollFangJuCallBack));
    m_pLists[kJewellery]->SetScrollOverOneCallBack(this,
                                                   static_cast<ScrollOverOneHandler>(&CShopUI::_ScrollShiPinCallBack));
    m_pLists[kRebuy]->SetScrollOverOneCallBack(this, static_cast<ScrollOverOneHandler>(&CShopUI::_ScrollHuiGouCallBack));
    m_pLists[kArmour]->SetContainerMark(m_main.Find<CStaticImage>("currency_icon_up1"),
                                        m_main.Find<CStaticImage>("currency_icon_d1"));
    // Outside the general shop the first three tabs are hidden. The goods of an NPC's own shop go
    // into the medicine list, and the rebuy box moves up to the place of the weapons box.
    if (m_nShopModel != CShop::kNpcShop) {
        for (int tab = kWeapons; tab <= kJewellery; ++tab)
            m_pBoxes[tab]->setVisible(false);
        m_pBoxes[kRebuy]->setPosition(m_pBoxes[kWeapons]->getPosition());
    }
    if (m_nShopModel != CShop::kNpcShop && m_nShopModel != CShop::kGoldMall) {
        CShopDataMgr* shops = CShopDataMgr::GetInstance();
        // Gives the medicine tab the shop's own name and selects it. Without a record the box
        // keeps its label and is not selected here.
        if (ShopData* record = shops ? shops->GetShopData(m_nShopModel) : nullptr) {
            m_pBoxes[kMedicine]->SetText(record->strShopName);
            m_pTab->SetSelCheckBox(m_pBoxes[kMedicine]);
        }
    }
    if (!m_main.Place())
        return false;
    RaiseOperatorEvent(kOpenedOperation, 1);
    _MakeHighlight();
    return true;
}

void CShopUI::_MakeHighlight()
{
    // An earlier highlight is released first, so that setting the member below does not lose a
    // reference.
    _DropHighlight();
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kHighlightKey, info);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(kHighlightFolder);
    if (!show)
        return;
    show->SetAnimation(info.ActionID, 0, -1, 0, 0.2f);
    show->setVisible(true);
    show->setAnchorPoint(engine::Vec2(0, 0));
    show->setPosition(0, 0);
    const engine::Size object = show->GetObjectSize();
    // An animation without a size is left unscaled, which avoids a division by zero. Otherwise it
    // is stretched to exactly one row.
    if (object.width > 0 && object.height > 0) {
        show->setScaleX(PixelToPhysical(kRowWidth) / object.width);
        show->setScaleY(PixelToPhysical(kRowHeight) / object.height);
    }
    // The highlight moves from row to row and has no parent in between; this reference keeps it
    // alive then. _DropHighlight gives it back.
    show->retain();
    m_pHighlight = show;
}

// May be called repeatedly: the pointer is cleared after the release, so a second call does
// nothing.
void CShopUI::_DropHighlight()
{
    if (!m_pHighlight)
        return;
    m_pHighlight->removeFromParent();
    m_pHighlight->release();
    m_pHighlight = nullptr;
}

// Tabs count from 0 and catalogue pages from 1: the weapons tab shows page 1. 0 means no page and
// is the answer for the rebuy tab and for no tab at all.
int CShopUI::_Page(int tab) const { return tab >= kWeapons && tab <= kMedicine ? tab + 1 : 0; }

// Null for a tab without goods of its own. In an NPC's own shop the page number makes no
// difference, since CShop keeps one list for it.
const ShopItemList* CShopUI::_Entries(int tab) const
{
    CShop* shop = CShop::GetInstance();
    const int page = _Page(tab);
    return shop && page ? shop->GetShopData(m_nShopModel, page) : nullptr;
}

// False means that goods are still lacking or a list could not be built; the window stays open,
// and kShopCatalogueChanged runs this again.
bool CShopUI::_InitShopData(int tab)
{
    if (!m_main.GetWindow())
        return false;
    CShop* shop = CShop::GetInstance();
    if (!shop)
        return false;
    if (m_nShopModel == CShop::kNpcShop) {
        for (int page = 1; page <= CShop::kNpcPages; ++page) {
            const ShopItemList* goods = shop->GetShopData(CShop::kNpcShop, page);
            // The first empty page ends the filling, but the lists before it stay filled. Page 1
            // goes to tab 0, the reverse of _Page.
            if (!goods || goods->empty() || !_InitItemList(goods, page - 1))
                return false;
        }
        // Both calls come after the loop, because the highlight is looked for among the rows just
        // built.
        SelectPage(tab);
        SetYaopinSelected(m_nHighlightItem);
        return true;
    }
    // Mall goods are not listed in this window, so there is nothing to fill and nothing has
    // failed.
    if (m_nShopModel == CShop::kGoldMall)
        return true;
    const ShopItemList* own = shop->GetShopData(m_nShopModel, 1);
    if (!own || own->empty())
        return false;
    return _InitItemList(own, kMedicine);
}

bool CShopUI::_InitItemList(const ShopItemList* entries, int tab)
{
    CScrollWidget* list = m_pLists[tab];
    if (!entries || !list)
        return false;
    // The highlight may be a child of one of the rows about to be removed. It is taken off first
    // and waits, held by its own reference, for SetYaopinSelected.
    if (tab == kMedicine && m_pHighlight)
        m_pHighlight->removeFromParent();
    list->removeAllChildrenWithCleanup(true);
    // The old row pointers lead to widgets just removed, so they are dropped together with them.
    m_rows[tab].clear();
    CWidgetForm* content = CWidgetForm::Node(kContentLayout);
    if (!content)
        return false;
    const int n = static_cast<int>(entries->size());
    // One slot for each entry, null until its row is built. _Scroll relies on this to see which
    // rows are still to be made.
    m_rows[tab].assign(entries->size(), nullptr);
    content->setContentSize(engine::Size(PixelToPhysical(kRowWidth), static_cast<float>(n) * PixelToPhysical(kRowHeight)));
    for (int j = 0; j < n; ++j) {
        // Positions grow upward, so the first entry takes the highest slot: of 20 goods, entry 0
        // goes to slot 19 and entry 6 to slot 13.
        _AddItemList(n - 1 - j, (*entries)[static_cast<size_t>(j)], content, tab);
        // Long lists start with only the rows in view, and _Scroll makes the others. Medicine is
        // built whole because SetYaopinSelected can only find rows that exist.
        if (tab != kMedicine && j + 1 >= kUpFrontRows)
            break;
    }
    _PlaceList(tab, content, n);
    return true;
}

void CShopUI::_PlaceList(int tab, CWidgetForm* content, int n)
{
    CScrollWidget* list = m_pLists[tab];
    list->SetContainer(content);
    list->SetStandEdge(1);
    list->SetDirection(1);
    list->SetMinDistance(engine::Size(0, PixelToPhysical(kRowHeight)));
    // Lines the top of the content up with the top of the list. With a list 560 high and rows of
    // 80, ten rows give 560 - 800 = -240, so the lowest three start out of sight; five rows give
    // 160 and leave room below.
    const engine::Vec2 base(0.f, list->getContentSize().height - static_cast<float>(n) * PixelToPhysical(kRowHeight));
    list->SetContainerOffset(base, false);
    // A short list's first index lies below its first row: the window holds seven rows,
    // and the list clamps what lies outside the content.
    list->SetBasicStartEnd(base, n - kUpFrontRows, n - 1);
}

// Builds one goods row and records it in its slot. On false the slot stays null and the list shows
// a gap there, as for an item without a template.
bool CShopUI::_AddItemList(int row, const ShopItemInfo& entry, CWidgetForm* content, int tab)
{
    if (!content || row < 0 || static_cast<size_t>(row) >= m_rows[tab].size())
        return false;
    CWidgetForm* form = CWidgetForm::Node(kRowLayout);
    CItem* item = ShopItemTemplate(entry.nItemId);
    if (!form || !item)
        return false;
    ShopRowWidgets w;
    // Checked before the first use, as the widgets are used below without further tests.
    if (!w.Find(form))
        return false;
    for (CStaticImage* mark : w.marks)
        mark->setVisible(false);
    w.icon->SetForeImage(item->GetItemImageName());
    w.icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CShopUI::_OnItemClicked));
    w.button->SetEventListener(this, static_cast<WidgetCallBackOf>(&CShopUI::_OnBtnBuyClicked));
    w.button->SetText(UIText(kBuyCaption));
    w.button->SetAlign(3);
    w.button->SetColor(255, 153, 18);
    w.name->SetText(item->GetItemName());
    ShopQualityColour(w.name, item->GetDefaultColor());
    w.price->SetText(std::to_string(entry.nMoneyPrice));
    // The item id serves as the row's name; SetYaopinSelected finds the row by it.
    form->SetName(std::to_string(entry.nItemId));
    form->setPosition(0.f, static_cast<float>(row) * PixelToPhysical(kRowHeight));
    form->SetEventListener(this, &CShopUI::OnFormTouchUp);
    // The slot must be filled, or clicks on this row could not be traced back to an entry and
    // scrolling would build it a second time.
    m_rows[tab][static_cast<size_t>(row)] = form;
    content->addChild(form);
    return true;
}

// Takes away the row that scrolled out and builds the one that scrolled in, so a long list holds
// few widgets.
void CShopUI::_Scroll(int tab, int leaving, int entering)
{
    std::vector<CWidgetForm*>& rows = m_rows[tab];
    CScrollWidget* list = m_pLists[tab];
    // Indices may lie outside the list, since a short one starts below 0: with three goods
    // _PlaceList passes 3 - 7 = -4.
    if (leaving >= 0 && static_cast<size_t>(leaving) < rows.size() && rows[static_cast<size_t>(leaving)]) {
        rows[static_cast<size_t>(leaving)]->removeFromParent();
        // Cleared so that the row is built again when it scrolls back.
        rows[static_cast<size_t>(leaving)] = nullptr;
    }
    CWidgetForm* content = list ? list->GetContainer() : nullptr;
    // A slot already filled is left alone, otherwise two rows would lie on top of each other.
    if (entering < 0 || static_cast<size_t>(entering) >= rows.size() || rows[static_cast<size_t>(entering)] || !content)
        return;
    // Rebuy items are taken at the slot's own index, not counted back from the end as goods are.
    if (tab == kRebuy) {
        CShop* shop = CShop::GetInstance();
        if (shop && static_cast<size_t>(entering) < shop->GetRebuyShopData().size())
            _AddRebuyItemList(entering, shop->GetRebuyShopData()[static_cast<size_t>(entering)], content);
        return;
    }
    const ShopItemList* entries = _Entries(tab);
    // The catalogue may have changed size since the slots were made, so the index is checked
    // against the current page too.
    if (!entries || static_cast<size_t>(entering) >= entries->size())
        return;
    const size_t n = entries->size();
    // Slot 12 of 20 goods shows entry 20 - 1 - 12 = 7, the first one not built at the start.
    _AddItemList(entering, (*entries)[n - 1 - static_cast<size_t>(entering)], content, tab);
}

void CShopUI::_ScrollWuQiCallBack(int leaving, int entering) { _Scroll(kWeapons, leaving, entering); }
void CShopUI::_ScrollFangJuCallBack(int leaving, int entering) { _Scroll(kArmour, leaving, entering); }
void CShopUI::_ScrollShiPinCallBack(int leaving, int entering) { _Scroll(kJewellery, leaving, entering); }
void CShopUI::_ScrollHuiGouCallBack(int leaving, int entering) { _Scroll(kRebuy, leaving, entering); }

void CShopUI::SelectPage(int tab)
{
    // Init passes the tab on as it came in the message, so the range is tested here before it is
    // used as an index.
    if (tab < 0 || tab >= kTabs || !m_pTab || !m_pBoxes[tab])
        return;
    m_pTab->SetSelCheckBox(m_pBoxes[tab]);
}

// Answers -1 when there is no tab group, nothing is selected or the selected box is not one of the
// five.
int CShopUI::GetSelectedTab() const
{
    CCheckbox* box = m_pTab ? m_pTab->GetSelectedBox() : nullptr;
    for (int tab = 0; box && tab < kTabs; ++tab)
        if (m_pBoxes[tab] == box)
            return tab;
    return -1;
}

// Slots count from the bottom. Null also for a valid slot whose row is not built at the moment.
CWidgetForm* CShopUI::GetRow(int tab, int slot) const
{
    if (tab < 0 || tab >= kTabs || slot < 0 || static_cast<size_t>(slot) >= m_rows[tab].size())
        return nullptr;
    return m_rows[tab][static_cast<size_t>(slot)];
}

// Counts slots, including those whose row is not built.
int CShopUI::GetRowSlots(int tab) const { return tab >= 0 && tab < kTabs ? static_cast<int>(m_rows[tab].size()) : 0; }

// The widget must be a direct child of the row form, as only its immediate parent is compared.
// Unbuilt slots are skipped.
int CShopUI::_SlotOf(int tab, CWidget* widget) const
{
    engine::Node* row = widget ? widget->getParent() : nullptr;
    if (!row)
        return -1;
    const std::vector<CWidgetForm*>& rows = m_rows[tab];
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && rows[i] == row)
            return static_cast<int>(i);
    return -1;
}

// Moves the highlight to the medicine row of the item and scrolls there. If no row carries the id,
// neither the highlight nor the scroll position changes.
void CShopUI::SetYaopinSelected(int itemId)
{
    if (!m_pHighlight || !m_pLists[kMedicine])
        return;
    const std::string name = std::to_string(itemId);
    const std::vector<CWidgetForm*>& rows = m_rows[kMedicine];
    for (size_t i = 0; i < rows.size(); ++i) {
        CWidgetForm* row = rows[i];
        if (!row || row->GetName() != name)
            continue;
        // A node can have only one parent, so it leaves the old row before it joins the new one.
        m_pHighlight->removeFromParent();
        const engine::Size& size = row->getContentSize();
        m_pHighlight->setPosition(size.width / 2, size.height / 2);
        row->addChild(m_pHighlight, 2);
        const float pitch = PixelToPhysical(kRowHeight);
        // The height of the row's upper edge above the bottom of the content. Above the list's
        // height h, the content is shifted down until that edge meets the top: with h 560 and rows
        // of 80, slot 9 gives 800 and an offset of -240. Slot 3 gives 320, which fits, so the
        // offset is 0.
        const float below = static_cast<float>(i) * pitch + pitch;
        const float h = m_pLists[kMedicine]->getContentSize().height;
        m_pLists[kMedicine]->SetContainerOffset(engine::Vec2(0.f, below > h ? h - below : 0.f), false);
        return;
    }
}

void CShopUI::_ClickLable(CWidget* widget)
{
    // Reports the tab operation only; the lists themselves are not touched here.
    for (int tab = 0; tab < kTabs; ++tab)
        if (widget && widget == m_pBoxes[tab])
            RaiseOperatorEvent(kTabOperations[tab], 0);
}

void CShopUI::_OnItemClicked(CWidget* widget)
{
    // Cleared first, so that a click which finds no entry leaves nothing selected.
    m_bSelected = false;
    const int tab = GetSelectedTab();
    const ShopItemList* entries = _Entries(tab);
    const int slot = _SlotOf(tab, widget);
    if (!entries || slot < 0 || static_cast<size_t>(slot) >= entries->size())
        return;
    // Copied, because a pointer into the page would go stale when CShop swaps in new goods.
    m_selected = (*entries)[entries->size() - 1 - static_cast<size_t>(slot)];
    m_bSelected = true;
    // Kind and page are kept with the copy, so that _FindSelectedAgain searches the page the goods
    // came from even after the tab has changed.
    m_nSelectedKind = m_nShopModel;
    m_nSelectedPage = _Page(tab);
    CItem* item = ShopItemTemplate(m_selected.nItemId);
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (item && tips)
        tips->ShowTips(item, 4, 0);
}

void CShopUI::_OnBtnBuyClicked(CWidget* widget)
{
    // Buying takes the highlight off its row but keeps the object, so it can be placed again after
    // the next rebuild.
    if (m_pHighlight)
        m_pHighlight->removeFromParent();
    const int tab = GetSelectedTab();
    const ShopItemList* entries = _Entries(tab);
    const int slot = _SlotOf(tab, widget);
    if (!entries || slot < 0 || static_cast<size_t>(slot) >= entries->size())
        return;
    // The same conversion from slot to entry as for a click on the icon. The selection is complete
    // before the dialog is opened below.
    m_selected = (*entries)[entries->size() - 1 - static_cast<size_t>(slot)];
    m_bSelected = true;
    m_nSelectedKind = m_nShopModel;
    m_nSelectedPage = _Page(tab);
    _InitBuyUI();
    RaiseOperatorEvent(39, 0);
}

// Goods are recognised by nGoodsId, as the same item template may appear in more than one entry. A
// missing shop or page counts as goods that are gone.
void CShopUI::_FindSelectedAgain()
{
    if (!m_bSelected)
        return;
    CShop* shop = CShop::GetInstance();
    const ShopItemList* goods = shop ? shop->GetShopData(m_nSelectedKind, m_nSelectedPage) : nullptr;
    if (goods)
        for (const ShopItemInfo& e : *goods)
            if (e.nGoodsId == m_selected.nGoodsId) {
                // The whole entry is replaced, so changed prices take effect in the selection too.
                m_selected = e;
                return;
            }
    // The goods left the catalogue: nothing is bought from a page that no longer holds them.
    m_bSelected = false;
    CloseBuyUI();
}

// The click only posts the message; this handler closes no window itself.
void CShopUI::_OnBtnCloseClicked(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kNpcShopClose, nullptr, 0);
}

// Serves the pages and the rows alike as the place where a dragged object is dropped. Without a
// drag under way a touch does nothing.
void CShopUI::OnFormTouchUp(CWidget* widget)
{
    (void)widget;
    CDrag* drag = CDrag::GetInstance();
    if (!drag || !drag->IsDraging())
        return;
    // Lives on the stack, so a receiver may use it only during the call.
    ShopUIDragParam target;
    target.kind = "shopUI";
    if (CDragEvent* drops = CDragEvent::GetInstance())
        drops->DoDragEvent(drag->GetDragParam(), &target);
    // Ended after the delivery, which still needs the drag's parameters, and ended even when there
    // is no CDragEvent to deliver to.
    drag->End();
}

// Closes the shop when the NPC it was opened at leaves the map; other NPCs are ignored. The reset
// sets the id to -1, so the shop counts as closed from then on.
void CShopUI::_NPCLeaveMapCallBack(CNpcLeaveMap& event)
{
    if (event.nTempleteId != m_nNpcId)
        return;
    _CloseWindows();
    _ResetData();
}

}  // namespace Dax
