// The NPC shop window's selling and buying back: the sell confirmation for a bag cell,
// the rebuy tab's rows and the question before a top piece is bought back.

#include <string>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/ShopUI.h"
#include "Logic/Shop/ShopUIShared.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

// Handles the sell confirmation, the rebuy rows and the question asked before a top piece is
// bought back. Opening a confirmation or pressing a rebuy button stores the item's instance id in
// m_uPendingSale or m_uPendingRebuy; the later button sends that id to the server and zeroes it.
// Rebuy rows stand in m_rows at the same index as their entry in the shop's rebuy data, which is
// how a clicked widget finds its item. The mark and glow helpers at the top dress both the sell
// icon and the rebuy rows.
const char* const kMarks[4] = {"currency_item_yellow1", "currency_item_blue1", "currency_item_wron1",
                               "currency_item_lock1"};
const int kRebuyCaption = 100920004;
const int kTopLowestLevel = 59;  // a top piece is above it
const int kFullAppend = 6;

// Null for a missing form, a missing child or a child of another type, so callers need one check
// for all three.
template <class T>
T* ChildOf(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

int HeroLevel()
{
    CRole* hero = CRole::GetInstance();
    return hero ? static_cast<int>(hero->GetLevel()) : 0;
}

bool IsEquipment(CItem* item) { return item && item->Isa(ECT_EQUIPMENT); }

// The level must be 60 or more and the append level exactly 6; a level 59 piece with append 6 is
// an ordinary one. Both the price shown in the row and the choice to ask before buying back depend
// on this test.
bool IsTop(CItem* item, int append) { return IsEquipment(item) && item->GetLowestLevel() > kTopLowestLevel && append == kFullAppend; }

// Indexed by append level 0 to 6, so a level above kFullAppend must be kept away from it.
const unsigned char kAppendColours[7][3] = {{255, 255, 255}, {255, 255, 255}, {255, 255, 0}, {255, 255, 0},
                                            {0, 255, 0},     {135, 206, 235}, {153, 51, 250}};

}  // namespace

// The message id goes first and the 64-bit instance second; the push order is the layout of the
// request.
void SendShopRebuy(unsigned long long instance)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kShopRebuyRequest));
    request.PushUInt64(instance);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Looks up every widget even after one is missing and returns false if any was. The count and
// currency widgets are looked up for rebuy rows alone; for other rows those two fields are left
// untouched, so they must not be relied on there.
bool ShopRowWidgets::Find(CWidgetForm* row, bool rebuy)
{
    icon = ChildOf<CIcon>(row, "icon");
    name = ChildOf<CStaticText>(row, "static_txt");
    price = ChildOf<CStaticText>(row, "static_txt_price");
    button = ChildOf<CButton>(row, "currency_btn_banner3_d1");
    bool all = icon && name && price && button;
    for (int i = 0; i < 4; ++i) {
        marks[i] = ChildOf<CStaticImage>(row, kMarks[i]);
        all = all && marks[i];
    }
    if (rebuy) {
        count = ChildOf<CStaticText>(row, "static_txt_num");
        currency = ChildOf<CStaticImage>(row, "currency_icon_money11");
        all = all && count && currency;
    }
    return all;
}

// The marks array follows the order of kMarks: strengthened to 10, full append, hero level too
// low, bound. The first two share one corner and the last two another: a mark whose partner is
// hidden moves into the partner's place. That move is not undone here, so pass marks that still
// stand where the layout put them.
void ShowItemMarks(CStaticImage* const marks[4], bool equipment, int strengthen, int fullAppend, int bound,
                   int lowestLevel)
{
    const bool yellow = equipment && strengthen == 10;
    const bool blue = equipment && fullAppend == 1;
    marks[0]->setVisible(yellow);
    marks[1]->setVisible(blue);
    if (blue && !yellow)
        marks[1]->setPosition(marks[0]->getPosition());
    // Without a hero HeroLevel gives 0, so anything with a lowest level above 0 is marked as too
    // high.
    const bool wrong = HeroLevel() < lowestLevel;
    const bool lock = bound == 1;
    marks[2]->setVisible(wrong);
    marks[3]->setVisible(lock);
    if (lock && !wrong)
        marks[3]->setPosition(marks[2]->getPosition());
}

// Turns the append level into one of five effect numbers: 0 and 1 give 0, 2 and 3 give 1, 4 gives
// 2, 5 gives 3 and 6 gives 4. A negative level counts as 0, and one above 6 leaves the icon as it
// is.
void ShowAppendGlow(CWidget* icon, int append)
{
    if (append > kFullAppend)
        return;
    static const int kGlow[7] = {0, 0, 1, 1, 2, 3, 4};
    SetItemColorEff(icon, kGlow[append < 0 ? 0 : append]);
}

// ---- the sell confirmation ----

void CShopUI::InitSellConfirmUI(int cell)
{
    // Closing comes first because it zeroes m_uPendingSale; done after the id is stored, it would
    // wipe the new sale. It also means that an empty cell leaves no older sale pending.
    CloseSellConfirmUI();
    CBackPackage* bag = CBackPackage::GetInstance();
    CItem* item = bag ? bag->GetPackage().GetItem(cell) : nullptr;
    if (!item)
        return;
    // The instance id is kept instead of the cell, so the sale still names the same item if the
    // bag is rearranged while the question is open.
    m_uPendingSale = item->GetItemInstanceID();
    if (!m_sell.Load(kSellLayout)) {
        Sarnik::CLog::Log("ShopUI.log", "%s missing: no sell confirmation", kSellLayout);
        return;
    }
    CWidgetForm* form = m_sell.GetWindow();
    ShopLabel(form, "static_txt", 100910014);
    ShopLabel(form, "currency_btn_banner2_d1", 100910015);
    ShopLabel(form, "currency_btn_banner2_d2", 100910016);
    m_sell.Bind("icon", m_pSellIcon);
    m_sell.Bind("currency_btn_close_d1", m_pSellClose);
    m_sell.Bind("currency_btn_banner2_d1", m_pSellSell);
    m_sell.Bind("currency_btn_banner2_d2", m_pSellKeep);
    for (int i = 0; i < 4; ++i)
        m_sell.Bind(kMarks[i], m_pSellMarks[i]);
    m_sell.Bind("static_txt_01", m_pSellText);
    if (!m_sell.AllBound()) {
        m_sell.Place();  // logs the names and closes
        return;
    }
    // Null for anything that is not equipment; strengthen and full append are then passed as 0,
    // and the glow is skipped.
    CEquipment* equipment = dynamic_cast<CEquipment*>(item);
    ShowItemMarks(m_pSellMarks, IsEquipment(item), equipment ? equipment->GetIntensifyLV() : 0,
                  equipment ? equipment->GetIsFullAppend() : 0, item->GetIsBind(), item->GetLowestLevel());
    m_pSellIcon->SetForeImage(item->GetItemImageName());
    m_pSellClose->SetEventListener(this, static_cast<WidgetCallBackOf>(&CShopUI::_OnBtnCloseConfirmClicked));
    m_pSellSell->SetEventListener(this, static_cast<WidgetCallBackOf>(&CShopUI::_OnBtnSellClicked));
    m_pSellKeep->SetEventListener(this, static_cast<WidgetCallBackOf>(&CShopUI::_OnBtnKeepClicked));
    m_pSellSell->SetColor(255, 153, 18);
    m_pSellKeep->SetColor(255, 153, 18);
    if (equipment)
        ShowAppendGlow(m_pSellIcon, equipment->GetAppendLevel());
    m_sell.Place(100);
}

void CShopUI::CloseSellConfirmUI()
{
    m_uPendingSale = 0;
    m_sell.Close();
}

// The id is written into the request before it is zeroed, and zeroed before the close message goes
// out.
void CShopUI::_OnBtnSellClicked(CWidget* widget)
{
    (void)widget;
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kSellItemRequest));
    request.PushUInt64(m_uPendingSale);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    m_uPendingSale = 0;
    ::SendMsg(MsgId::kShopSellConfirmClose, nullptr, 0);
}

void CShopUI::_OnBtnKeepClicked(CWidget* widget)
{
    (void)widget;
    m_uPendingSale = 0;
    ::SendMsg(MsgId::kShopSellConfirmClose, nullptr, 0);
}

// Unlike the keep button this leaves m_uPendingSale alone; CloseSellConfirmUI is what zeroes it.
void CShopUI::_OnBtnCloseConfirmClicked(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kShopSellConfirmClose, nullptr, 0);
}

// ---- the rebuy tab ----

bool CShopUI::InitRebuyData()
{
    CScrollWidget* list = m_pLists[kRebuy];
    CShop* shop = CShop::GetInstance();
    if (!list || !shop)
        return false;
    const std::vector<ItemInfo>& entries = shop->GetRebuyShopData();
    const int n = static_cast<int>(entries.size());
    list->removeAllChildrenWithCleanup(true);
    // The row forms were children of the list just emptied, so these pointers must go with them.
    m_rows[kRebuy].clear();
    CWidgetForm* content = CWidgetForm::Node(kContentLayout);
    if (!content)
        return false;
    // One slot for each entry, null until its row is built. Only the seven newest are built now:
    // with 10 entries, rows 9 down to 3 are filled and 0 to 2 stay null.
    m_rows[kRebuy].assign(entries.size(), nullptr);
    content->setContentSize(engine::Size(PixelToPhysical(kRowWidth), static_cast<float>(n) * PixelToPhysical(kRowHeight)));
    // The newest sale, last in the list, stands at the top.
    for (int k = n - 1; k >= 0 && k >= n - kUpFrontRows; --k)
        _AddRebuyItemList(k, entries[static_cast<size_t>(k)], content);
    _PlaceList(kRebuy, content, n);
    return true;
}

// Builds one row and records it in its slot. An entry without a template still gets a bare row, so
// the rows around it keep their places. A missing layout or widget returns false and leaves the
// slot null.
bool CShopUI::_AddRebuyItemList(int row, const ItemInfo& entry, CWidgetForm* content)
{
    if (!content || row < 0 || static_cast<size_t>(row) >= m_rows[kRebuy].size())
        return false;
    CWidgetForm* form = CWidgetForm::Node(kRowLayout);
    ShopRowWidgets w;
    if (!form || !w.Find(form, true))
        return false;
    CItem* item = ShopItemTemplate(entry.nTemplateId);
    if (item) {
        const int bound = entry.aFlags[0], strengthen = entry.aFlags[1], append = entry.aFlags[2],
                  full = entry.aFlags[3];
        ShowItemMarks(w.marks, IsEquipment(item), strengthen, full, bound, item->GetLowestLevel());
        w.icon->SetForeImage(item->GetItemImageName());
        w.icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CShopUI::_OnRebuyItemClicked));
        w.button->SetEventListener(this, static_cast<WidgetCallBackOf>(&CShopUI::_OnBtnRebuyClicked));
        w.button->SetText(UIText(kRebuyCaption));
        w.button->SetAlign(3);
        w.button->SetColor(255, 153, 18);
        w.name->SetText(item->GetItemName());
        // Widened to 64 bits before multiplying, so a large stack cannot overflow an int: 20
        // pieces at 30 show 600.
        w.price->SetText(std::to_string(static_cast<long long>(item->GetSellPrice()) * entry.nCount));
        // A single piece shows no number.
        w.count->SetText(entry.nCount > 1 ? std::to_string(entry.nCount) : std::string());
        if (IsEquipment(item)) {
            if (append <= kFullAppend) {
                const unsigned char* c = kAppendColours[append];
                w.name->SetColor(c[0], c[1], c[2]);
            }
            ShowAppendGlow(w.icon, append);
            // Overwrites the gold price set above with the fixed price and swaps the currency
            // picture to match.
            if (IsTop(item, append)) {
                w.price->SetText(std::to_string(kTopRebuyPrice));
                w.currency->SetImage("currency_icon_yuanbao.png");
            }
        } else {
            ShopQualityColour(w.name, item->GetDefaultColor());
        }
    }
    form->SetEventListener(this, &CShopUI::OnFormTouchUp);
    // Row 0 sits at the bottom of the content and each later row one row height higher, which is
    // what puts the newest sale on top.
    form->setPosition(0.f, static_cast<float>(row) * PixelToPhysical(kRowHeight));
    content->addChild(form);
    m_rows[kRebuy][static_cast<size_t>(row)] = form;
    return true;
}

// Shows the tip for a sold item that exists only as an entry in the rebuy data. A temporary item
// is created from the template, given the entry's id, count and, for equipment, its levels and
// extra attributes, then handed to the tips manager.
void CShopUI::_OnRebuyItemClicked(CWidget* widget)
{
    CShop* shop = CShop::GetInstance();
    const int slot = _SlotOf(kRebuy, widget);
    // The slot is checked against the current data as well, since the shop's list may have become
    // shorter than the rows on screen.
    if (!shop || slot < 0 || static_cast<size_t>(slot) >= shop->GetRebuyShopData().size())
        return;
    const ItemInfo& entry = shop->GetRebuyShopData()[static_cast<size_t>(slot)];
    CItem* tpl = ShopItemTemplate(entry.nTemplateId);
    CTempletMgr* templates = CTempletMgr::GetInstance();
    if (!tpl || !templates)
        return;
    const EClassType kind = tpl->ClassType();
    CItem* item = dynamic_cast<CItem*>(
        templates->CreateObjectBySpcTP(kind, static_cast<unsigned long>(entry.nTemplateId), ECT_ITEM, nullptr));
    if (!item)
        return;
    item->SetItemInstanceID(entry.llInstanceId);
    item->SetItemCurrentNum(entry.nCount);
    if (CEquipment* equipment = dynamic_cast<CEquipment*>(item)) {
        equipment->SetIntensifyLV(entry.aFlags[1]);
        equipment->SetAttributs(entry.aFlags[2]);
        equipment->SetFullAppend(entry.aFlags[3]);
        for (const GoodsAttribute& a : entry.vecAttributes)
            equipment->AddExpandAttribute(a.nKind, a.nValue);
    }
    m_nRebuyPrice = static_cast<long long>(item->GetSellPrice()) * entry.nCount;
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(item, 4, 0);
    // The temporary item belongs to this method, so the pointer is valid for the length of the
    // ShowTips call and no longer.
    delete item;
}

void CShopUI::_OnBtnRebuyClicked(CWidget* widget)
{
    // Cleared before the lookups, so a click that finds no entry cannot leave an earlier item
    // pending.
    m_uPendingRebuy = 0;
    CShop* shop = CShop::GetInstance();
    const int slot = _SlotOf(kRebuy, widget);
    if (!shop || slot < 0 || static_cast<size_t>(slot) >= shop->GetRebuyShopData().size())
        return;
    const ItemInfo& entry = shop->GetRebuyShopData()[static_cast<size_t>(slot)];
    CItem* item = ShopItemTemplate(entry.nTemplateId);
    if (!item)
        return;
    m_nRebuyPrice = static_cast<long long>(item->GetSellPrice()) * entry.nCount;
    m_uPendingRebuy = entry.llInstanceId;
    // A top piece takes the path with the question and skips the gold check below, which compares
    // the bag's gold with the sell price times the count.
    if (IsTop(item, entry.aFlags[2])) {
        InitReBuyConfirm();
        return;
    }
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!bag || bag->GetMoney() < m_nRebuyPrice)
        ShopNotice(UIText(kShopNoMoney));
    else
        SendShopRebuy(entry.llInstanceId);
}

// ---- the question before a top piece is bought back ----

void CShopUI::InitReBuyConfirm()
{
    CloseReBuyConfirm();
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings && !settings->getReBuyNotice()) {
        OnReBuyClicked();
        return;
    }
    if (!m_rebuyBox.Load(kRebuyLayout)) {
        Sarnik::CLog::Log("ShopUI.log", "%s missing: no rebuy question", kRebuyLayout);
        return;
    }
    m_rebuyBox.Bind("currency_btn_close_u21", m_pRebuyClose);
    m_rebuyBox.Bind("currency_btn412", m_pRebuyCancel);
    m_rebuyBox.Bind("currency_btn411", m_pRebuyConfirm);
    m_rebuyBox.Bind("currency_checkbox_grid11", m_pRebuyOption);
    static const char* const kTexts[5] = {"static_txt1", "static_txt2", "static_txt4", "static_txt5", "static_txt6"};
    for (int i = 0; i < 5; ++i)
        m_rebuyBox.Bind(kTexts[i], m_pRebuyTexts[i]);
    if (!m_rebuyBox.AllBound()) {
        m_rebuyBox.Place();  // logs the names and closes
        return;
    }
    m_pRebuyClose->SetEventListener(this, static_cast<WidgetCallBackOf>(&CShopUI::OnBtnCloseReBuyClicked));
    m_pRebuyCancel->SetEventListener(this, static_cast<WidgetCallBackOf>(&CShopUI::OnBtnCancelReBuyClicked));
    m_pRebuyConfirm->SetEventListener(this, static_cast<WidgetCallBackOf>(&CShopUI::OnReBuyClicked));
    m_pRebuyOption->SetEventListener(this, static_cast<WidgetCallBackOf>(&CShopUI::OnNoNoticeReBuyClicked));
    m_pRebuyCancel->SetText(UIText(100910023));
    m_pRebuyConfirm->SetText(UIText(100910022));
    // The text ids run on without a gap while the widget names skip static_txt3: i = 2 puts text
    // 100910019 into static_txt4. A reordering of kTexts would change which sentence appears
    // where.
    for (int i = 0; i < 5; ++i)
        m_pRebuyTexts[i]->SetText(UIText(100910017 + i));
    m_rebuyBox.Place();
}

// Must leave m_uPendingRebuy alone, because InitReBuyConfirm calls it after the id has been
// stored.
void CShopUI::CloseReBuyConfirm() { m_rebuyBox.Close(); }

void CShopUI::OnReBuyClicked(CWidget* widget)
{
    (void)widget;
    SendShopRebuy(m_uPendingRebuy);
    m_uPendingRebuy = 0;
    // The box is null when the question was skipped. Otherwise it is hidden, not closed; the
    // closing is left to CloseReBuyConfirm, which also runs at the start of the next question.
    if (CWidgetForm* box = m_rebuyBox.GetWindow())
        box->setVisible(false);
}

void CShopUI::OnBtnCloseReBuyClicked(CWidget* widget)
{
    (void)widget;
    m_uPendingRebuy = 0;
    if (CWidgetForm* box = m_rebuyBox.GetWindow())
        box->setVisible(false);
}

void CShopUI::OnBtnCancelReBuyClicked(CWidget* widget) { OnBtnCloseReBuyClicked(widget); }

// The box means "do not ask again", so the stored flag is its opposite: ticked stores false. It is
// stored on the click itself, so cancelling the purchase afterwards does not take it back.
void CShopUI::OnNoNoticeReBuyClicked(CWidget* widget)
{
    CCheckbox* box = dynamic_cast<CCheckbox*>(widget);
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (box && settings)
        settings->setReBuyNotice(!box->GetIsSelected());
}

}  // namespace Dax
