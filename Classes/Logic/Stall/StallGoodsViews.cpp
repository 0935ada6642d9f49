// The stall market's goods grid and the two views that show it: the hero's own stall
// tab (rename, put on shelf, take off) and another player's stall (seller, chat,
// refresh, previous and next stall, buy, back to the list). One grid serves both; each
// view takes it into its own scroll area when it is shown.
#include "Logic/Stall/StallLogic.h"
#include "Logic/Stall/StallWidgets.h"

#include <string>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Engine/SpriteBatch.h"
#include "Engine/TextureCache.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

using stallui::ButtonRule;
using stallui::ChildAs;
using stallui::MakeGridContainer;
using stallui::SetLabel;
using stallui::WireButtons;

const char* const kLog = "StallLogic.log";
const char* const kGridLayout = "ui/itemsbar.ui";
const char* const kSlotLayout = "ui/baitan_dianpu_btn.ui";
const char* const kOwnLayout = "ui/baitan_dianpu2.ui";
const char* const kOtherLayout = "ui/baitan_dianpu.ui";
// m_strCurLable is compared with these two names to tell which tab is showing, and so which stall
// the slots stand for and how slot numbers map to goods.
const char* const kBrowseTab = "currency_btn501";
const char* const kOwnTab = "currency_btn502";
// Two columns of six. The row arithmetic and the grid's content size in CreateStallGoodsForm are
// written for this count, so change them together.
const int kSlots = 12;
const int kOnePriceText = 101020011;
const int kFirstStallNotice = 101020027;
const int kLastStallNotice = 101020028;
const float kKeyboardSeconds = 0.15f;
// These must equal the keys of the same names in CGoodsOnShelf: _OwnSlotAction sends them in the
// 10041 payload that opens that dialog.
const unsigned long long kCopperKey = ~0ULL;
const unsigned long long kGoldKey = ~0ULL - 1;

// Gives 0 when there is no hero, so callers compare ids without a null check of their own.
unsigned long long Hero()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetEntityID() : 0;
}

// The cast to int is what lets copper and gold be recognised as -1 and -2. A null item gives 0,
// which matches neither.
int TemplateOf(const CItem* item) { return item ? static_cast<int>(item->GetTempleteId()) : 0; }

bool IsMoneyGoods(const CItem* item)
{
    const int id = TemplateOf(item);
    return item && (id == -1 || id == -2);
}

// The shared template object of copper (-1) or gold (-2): shown, never owned.
CItem* MoneyTemplate(int templateId)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // The lookup takes an unsigned id, so copper's -1 goes in as 4294967295 and gold's -2 as
    // 4294967294.
    ITemplet* templet =
        templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(templateId)) : nullptr;
    // Null when there is no template manager or no such item template; _FillGoodsSlot then shows
    // the slot as empty.
    return dynamic_cast<CItem*>(templet);
}

void Notice(int textId)
{
    CReportMessageEvent report;
    report.nType = 0;
    report.strText = UIText(textId);
    // Without a dispatcher the notice is dropped silently.
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(report);
}

void SendRecordPair(unsigned long long player)
{
    // Two requests go out for the same player, alike but for the last byte, 0 and then 1.
    for (char which = 0; which < 2; ++which) {
        CDataBuff b;
        b.PushInt(MsgId::kPlayerRecordRequest);
        b.PushUInt64(player);
        b.PushChar(which);
        SendMsgToServer(b.GetData(), static_cast<unsigned int>(b.GetLength()), 0);
    }
}

// A position on the list's page; the start comes from the server, so it is held to 32 bits.
int StallIndexAt(int start, int offset)
{
    // The sum is made in 64 bits before it is held: a start of 2147483647 with offset 1 gives
    // 2147483648, which would overflow an int.
    return ClampToInt(static_cast<long long>(start) + offset);
}

struct FormText {
    const char* name;
    int id;
};

}  // namespace

// ---- the goods grid ----

CWidgetForm* CStallLogic::GetStallGoodsForm()
{
    // A failed build leaves the member null, so each later call tries again and callers have to
    // cope with a null grid.
    if (!m_pStallGoodsForm) CreateStallGoodsForm();
    return m_pStallGoodsForm.get();
}

CWidgetForm* CStallLogic::CreateStallGoodsForm()
{
    engine::RefPtr<CWidgetForm> grid = CWidgetForm::Node(kGridLayout);
    if (!grid) {
        Sarnik::CLog::Log(kLog, "CStallLogic::CreateStallGoodsForm form create fail!");
        return nullptr;
    }
    // The order matters: the sheets become the back, icon and fore layers that each icon box
    // receives below.
    static const char* const kSheets[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};
    engine::SpriteBatch* layers[3] = {};
    for (int i = 0; i < 3; ++i) {
        engine::Texture* texture = engine::TextureCache::getInstance()->addImage(kSheets[i]);
        layers[i] = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
    }
    // The log line prints 1 for a layer that was made and 0 for one that was not, which shows the
    // sheet that failed to load.
    if (!layers[0] || !layers[1] || !layers[2]) {
        Sarnik::CLog::Log(kLog, "CStallLogic::CreateStallGoodsForm pBack:0x%x pIcon:0x%x pFore:0x%x",
                          layers[0] ? 1u : 0u, layers[1] ? 1u : 0u, layers[2] ? 1u : 0u);
        return nullptr;
    }
    for (engine::SpriteBatch* layer : layers) {
        layer->setAnchorPoint(engine::Vec2(0.f, 0.f));
        grid->addChild(layer, 1);
    }
    CWidgetForm* slots[kSlots] = {};
    CItemIconBox* icons[kSlots] = {};
    engine::Size slotSize;
    for (int i = 0; i < kSlots; ++i) {
        CWidgetForm* slot = CWidgetForm::Node(kSlotLayout);
        if (!slot) {
            Sarnik::CLog::Log(kLog, "CStallLogic::_CreateStallGoodsForm item:%d create fail!", i);
            return nullptr;
        }
        slotSize = slot->getContentSize();
        // Slots run left to right and top to bottom with y pointing up: slot 0 is in column 0 at
        // row 5, the top left; slot 3 is in column 1 at row 4; slot 11 is in column 1 at row 0,
        // the bottom right.
        slot->setPosition(static_cast<float>(i % 2) * slotSize.width, static_cast<float>(5 - i / 2) * slotSize.height);
        slot->SetClickEventListener(this, &CStallLogic::GoodsItemCallBack);
        grid->addChild(slot);
        slots[i] = slot;
        CWidget* frame = slot->GetChild("form");
        if (!frame) {
            Sarnik::CLog::Log(kLog, "CStallLogic::_CreateStallGoodsForm create item box fail!");
            return nullptr;
        }
        const engine::Size frameSize = frame->getContentSize();
        const float x = slot->getPositionX() + frame->getPositionX() + frameSize.width / 2;
        // The icon box is a child of the grid and not of the slot, so its centre is the slot's
        // position plus the frame's position within the slot plus half the frame. The icon
        // parameters take pixels, hence the conversion.
        const float y = slot->getPositionY() + frame->getPositionY() + frameSize.height / 2;
        SItemIconBoxParam param(layers[0], layers[1], layers[2], PhysicalToPixel(x), PhysicalToPixel(y));
        CItemIconBox* box = CItemIconBox::Node(&param);
        if (!box) {
            Sarnik::CLog::Log(kLog, "CStallLogic::CreateStallGoodsForm");
            return nullptr;
        }
        box->Init(false);
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CStallLogic::ItemClickCallBack));
        grid->addChild(box, 1);
        icons[i] = box;
    }
    // Sized from the last slot made, since the slots share one layout. _MoveGridInto later hands
    // this size to the scroll area.
    grid->setContentSize(engine::Size(2 * slotSize.width, 6 * slotSize.height));
    // Only a whole grid is kept: a half-built one is dropped and the next use tries again.
    m_pStallGoodsForm = grid;
    // The slot and icon arrays are raw pointers to children that the grid keeps alive. They are
    // filled only now, so a failed build never leaves them pointing into a dropped grid.
    for (int i = 0; i < kSlots; ++i) {
        m_pGoodsItemForm[i] = slots[i];
        m_pGoodsIconBox[i] = icons[i];
    }
    return m_pStallGoodsForm.get();
}

// Unbinds the icons that show this stall's items. The boxes are matched by item pointer, so call
// it while the stall still owns its goods; afterwards a box would be left with an item that is
// gone.
void CStallLogic::_ForgetGridItemsOf(const SStallsInfo* stall)
{
    if (!stall) return;
    for (CItemIconBox* box : m_pGoodsIconBox) {
        if (!box || !box->GetBindingItem()) continue;
        for (const auto& goods : stall->vecGoods)
            if (goods && goods->pItem.get() == box->GetBindingItem()) box->UnBinding();
    }
}

void CStallLogic::UpdateStallGoodsForm()
{
    SStallsInfo* stall = GetStallsInfo(2);
    if (!stall) {
        Sarnik::CLog::Log(kLog, "CStallLogic::UpdateStallGoodsForm pStallInfo is null!");
        return;
    }
    // Fetched before the slots are filled, because building the grid is what gives the slot and
    // icon arrays their widgets.
    CWidgetForm* grid = GetStallGoodsForm();
    const int n = static_cast<int>(stall->vecGoods.size());
    if (m_strCurLable == kBrowseTab) {
        if (m_pOtherStallNameTxt) m_pOtherStallNameTxt->SetText(stall->strStallName);
        if (m_pOtherSellerNameTxt) m_pOtherSellerNameTxt->SetText(stall->strSellerName);
        // On the browse tab slot i shows goods i in list order, money included, which is why
        // GetGoodsInfo can index the list directly. The slots after the last goods are cleared.
        for (int i = 0; i < n; ++i) UpdateGoodsItem(i, stall->vecGoods[static_cast<size_t>(i)].get());
        for (int i = n; i < kSlots; ++i) UpdateGoodsItem(i, nullptr);
    } else if (m_strCurLable == kOwnTab) {
        if (m_pMyStallNameEdit) m_pMyStallNameEdit->SetText(stall->strStallName);
        // Slots 0 and 1 stand for copper and gold even when none is offered.
        _FillGoodsSlot(0, MoneyTemplate(-1), 0, 0);
        _FillGoodsSlot(1, MoneyTemplate(-2), 0, 0);
        // Ordinary goods start at slot 2 and money goes to its fixed slot. Goods of sword, gold,
        // ring put the sword in slot 2, the gold in slot 1 and the ring in slot 3; slots 4 to 11
        // are then cleared and slot 0 keeps the bare copper template.
        int next = 2;
        for (const auto& goods : stall->vecGoods) {
            const int id = TemplateOf(goods ? goods->pItem.get() : nullptr);
            if (goods && goods->pItem && id == -1)
                UpdateGoodsItem(0, goods.get());
            else if (goods && goods->pItem && id == -2)
                UpdateGoodsItem(1, goods.get());
            else
                UpdateGoodsItem(next++, goods.get());
        }
        for (int i = next; i < kSlots; ++i) UpdateGoodsItem(i, nullptr);
    }
    // Undoes the hiding done by _MoveGridInto, so the grid appears only with its new contents.
    if (grid) grid->setVisible(true);
}

void CStallLogic::UpdateGoodsItem(int slot, const SStallsGoodsInfo* goods)
{
    if (goods && goods->pItem)
        _FillGoodsSlot(slot, goods->pItem.get(), goods->nCopperPrice, goods->nGoldPrice);
    else
        _FillGoodsSlot(slot, nullptr, 0, 0);
}

// A null item makes an empty slot: no name, the default colour and no icon. The item is shown and
// not owned, so whoever drops it must unbind it first, as _ForgetGridItemsOf does.
void CStallLogic::_FillGoodsSlot(int slot, CItem* item, int copper, int gold)
{
    CWidgetForm* form = GetGoodsItemForm(slot);
    CItemIconBox* icon = GetGoodsIconBox(slot);
    if (!form || !icon) {
        Sarnik::CLog::Log(kLog, "CStallLogic::UpdateGoodsItem nIndex:%d", slot);
        return;
    }
    unsigned char colour[3];
    GetColorType(item, colour);
    SetItemName(form, item ? item->GetItemName() : std::string());
    SetItemNameColor(form, colour);
    SetPrice(form, copper, gold);
    // The old item is released first, also when the slot becomes empty, so that no icon remains
    // from the previous stall.
    icon->UnBinding();
    if (item) icon->Binding(item);
}

void CStallLogic::SetItemName(CWidgetForm* slot, const std::string& text)
{
    if (CStaticText* label = ChildAs<CStaticText>(slot, "static_txt1")) label->SetText(text);
}

void CStallLogic::SetItemNameColor(CWidgetForm* slot, const unsigned char colour[3])
{
    if (CStaticText* label = ChildAs<CStaticText>(slot, "static_txt1")) label->SetColor(colour[0], colour[1], colour[2]);
}

void CStallLogic::SetPrice(CWidgetForm* slot, int copper, int gold)
{
    if (!slot) {
        Sarnik::CLog::Log(kLog, "CStallLogic::SetPrice pForm must be not null");
        return;
    }
    CStaticText* first = ChildAs<CStaticText>(slot, "static_txt2");
    CStaticText* second = ChildAs<CStaticText>(slot, "static_txt3");
    CStaticImage* copperIcon = ChildAs<CStaticImage>(slot, "currency_icon_money11");
    CStaticImage* secondIcon = ChildAs<CStaticImage>(slot, "currency_icon_yuanbao1");
    auto grouped = [](int v) { return CutIntToShow(static_cast<unsigned long long>(static_cast<unsigned int>(v))); };
    // With two prices the first line is copper and the second gold. With one price the first line
    // keeps this fixed text and the second carries the amount: copper 500 and gold 0 show the text
    // above 500 with the copper image.
    std::string line1 = UIText(kOnePriceText);
    std::string line2;
    const char* image = nullptr;
    if (copper != 0 && gold != 0) {
        line1 = grouped(copper);
        line2 = grouped(gold);
        image = "currency_icon_yuanbao.png";
    } else if (copper != 0) {
        line2 = grouped(copper);
        image = "currency_icon_money1.png";
    } else if (gold != 0) {
        line2 = grouped(gold);
        image = "currency_icon_yuanbao.png";
    }
    if (first) first->SetText(line1);
    if (second) second->SetText(line2);
    // The first line's icon is needed only when that line holds an amount, that is, when both
    // prices are set.
    if (copperIcon) copperIcon->setVisible(copper != 0 && gold != 0);
    if (secondIcon) {
        // The second icon serves either currency, so its image is set anew for each fill; with no
        // price at all it is hidden.
        secondIcon->setVisible(image != nullptr);
        if (image) secondIcon->SetImage(image);
    }
}

void CStallLogic::GetColorType(const CItem* item, unsigned char colour[3])
{
    static const unsigned char kColours[6][3] = {
        {225, 225, 225}, {225, 225, 0}, {0, 225, 0}, {0, 0, 225}, {160, 32, 240}, {255, 97, 0}};
    // The item's own colour is the starting value. For equipment the append level replaces it up
    // to level 6: levels 0 and 1 give row 0, 2 and 3 give row 1, 4 gives row 2, 5 gives row 3 and
    // 6 gives row 4. Above 6 the item's own colour stays.
    int quality = item ? item->GetDefaultColor() : 0;
    if (const CEquipment* equipment = dynamic_cast<const CEquipment*>(item)) {
        const int level = equipment->GetAppendLevel();
        if (level <= 1)
            quality = 0;
        else if (level <= 3)
            quality = 1;
        else if (level <= 6)
            quality = level - 2;
    }
    // Values outside 1 to 5 fall back to row 0, which keeps the table index in range whatever
    // colour the item reports.
    const int row = quality >= 1 && quality <= 5 ? quality : 0;
    for (int i = 0; i < 3; ++i) colour[i] = kColours[row][i];
}

int CStallLogic::GetClickItemIndex(CWidget* icon) const
{
    // The null test matters before the grid exists: the array entries are null then, and a null
    // icon would match slot 0.
    for (int i = 0; i < kSlots; ++i)
        if (icon && m_pGoodsIconBox[i] == icon) return i;
    return -1;
}

void CStallLogic::ItemClickCallBack(CWidget* icon)
{
    if (!icon) {
        Sarnik::CLog::Log(kLog, "CStallLogic::ItemClickCallBack 参数无效");
        return;
    }
    const int slot = GetClickItemIndex(icon);
    if (slot < 0) {
        Sarnik::CLog::Log(kLog, "CStallLogic::ItemClickCallBack 索引不应无效");
        return;
    }
    SStallsGoodsInfo* goods = nullptr;
    if (m_strCurLable == kOwnTab) {
        // Slots 0 and 1 yield only money entries or null here, so after the slot action the
        // function returns below without showing tips. From slot 2 on, an icon tap shows the
        // item's tips and leaves the selection alone.
        goods = GetRoleGoodsInfo(slot);
        // The copper and gold slots act as slot taps: put on sale or re-price.
        if (slot < 2) GoodsItemCallBack(m_pGoodsItemForm[slot]);
    } else {
        goods = GetGoodsInfo(slot);
    }
    // Money has no tips. An empty slot ends here as well, on both tabs.
    if (!goods || !goods->pItem || IsMoneyGoods(goods->pItem.get())) return;
    if (CTipsMgr* tips = CTipsMgr::GetInstance()) tips->ShowTips(goods->pItem.get(), 5, 0);
}

int CStallLogic::GetSelectGoodsIndex(CWidget* slot) const
{
    for (int i = kSlots - 1; i >= 0; --i)
        if (slot && m_pGoodsItemForm[i] == slot) return i;
    // -1 means no selection; the buy and take-off buttons do nothing while the index is negative.
    return -1;
}

void CStallLogic::GoodsItemCallBack(CWidget* slot)
{
    SetSelectEffect(slot);
    // The index is set before the action below, which reads it back from m_nSelectIndex. On the
    // own tab a tap acts at once; on another player's stall it only selects, and buying waits for
    // its button.
    SetSelectIndex(GetSelectGoodsIndex(slot));
    if (m_strCurLable == kOwnTab) _OwnSlotAction(m_nSelectIndex);
}

// Takes the one shared grid away from whichever view held it. The grid is left hidden, so
// UpdateStallGoodsForm has to run afterwards to fill and show it. False means the container is not
// directly inside a scroll area or the grid could not be built.
bool CStallLogic::_MoveGridInto(CWidgetForm* container)
{
    CScrollWidget* scroll = container ? dynamic_cast<CScrollWidget*>(container->getParent()) : nullptr;
    CWidgetForm* grid = GetStallGoodsForm();
    if (!scroll || !grid) return false;
    if (grid->getParent() != container) {
        // Removed without cleanup because the grid is only changing parents and will be used
        // again; m_pStallGoodsForm keeps it alive in between.
        grid->removeFromParentAndCleanup(false);
        container->addChild(grid);
    }
    grid->setVisible(false);  // shown once filled
    const engine::Size size = grid->getContentSize();
    scroll->SetContainerSize(size);
    // Lines the top of the grid up with the top of the scroll area. With a view 300 high and a
    // grid 480 high the offset is -180, which puts the lowest 180 out of sight below.
    scroll->SetContainerOffset(engine::Vec2(0.f, scroll->getContentSize().height - size.height), false);
    return true;
}

// ---- the own stall tab ----

bool CStallLogic::CreateMyStallForm()
{
    // Built once: a second call returns false and leaves the existing view as it is. The container
    // form has to exist first, as the new view becomes its child.
    DAX_ASSERT(!m_pMyStallForm);
    if (m_pMyStallForm) return false;
    if (!m_pContainerForm) {
        Sarnik::CLog::Log(kLog, "CStallLogic::_CreateMyStallForm m_pContainerForm is null");
        return false;
    }
    engine::RefPtr<CWidgetForm> form = CWidgetForm::Node(kOwnLayout);
    if (!form) {
        Sarnik::CLog::Log(kLog, "CStallLogic::_CreateMyStallForm create my stall form fail!");
        return false;
    }
    // Kept from here on even if a widget turns out to be missing. False at the end then means an
    // incomplete view, not an absent one.
    m_pMyStallForm = form;
    static const FormText kTexts[] = {{"static_txt4", 200020010},     {"static_txt3", 101010010},
                                      {"static_txt2", 101010012},     {"static_txt1", 101010013},
                                      {"currency_btn211", 101010011}, {"currency_btn413", 101010014},
                                      {"currency_btn412", 101010015}};
    for (const FormText& t : kTexts) SetLabel(form->GetChild(t.name), t.id);
    bool whole = true;
    m_pMyStallNameEdit = ChildAs<CEditbox>(form.get(), "static_txt2");
    if (m_pMyStallNameEdit) {
        m_pMyStallNameEdit->SetColor(255, 255, 255);
        m_pMyStallNameEdit->SetAttachListener(this, static_cast<WidgetCallBackOf>(&CStallLogic::AttachMyStallNameEdit));
        m_pMyStallNameEdit->SetDetachListener(this, static_cast<WidgetCallBackOf>(&CStallLogic::DetachMyStallNameEdit));
    } else {
        Sarnik::CLog::Log(kLog, "CStallLogic::_CreateMyStallForm 我的摊位名输入框获取失败");
        whole = false;
    }
    // The call stands to the left of && so that it runs even when an earlier widget was missing;
    // with the operands swapped, one failure would skip the rest of the setup. The button wiring
    // below does the same.
    whole = MakeGridContainer(form.get(), kGridLayout, m_pMyStallContainer, kLog,
                              "CStallLogic::_CreateMyStallForm 获取摊位展示区失败",
                              "CStallLogic::_CreateMyStallForm 获取滑动区失败") &&
            whole;
    static const ButtonRule kButtons[] = {
        {"currency_btn211", static_cast<WidgetCallBackOf>(&CStallLogic::ChangeNameCallBack),
         "CStallLogic::_CreateMyStallForm 获得改名按钮失败"},
        {"currency_btn413", static_cast<WidgetCallBackOf>(&CStallLogic::GoodsShelvesCallBack),
         "CStallLogic::_CreateMyStallForm 商品上架按钮获取失败"},
        {"currency_btn412", static_cast<WidgetCallBackOf>(&CStallLogic::GoodsOffShelfCallBack),
         "CStallLogic::_CreateMyStallForm 商品下架按钮获取失败"}};
    whole = WireButtons(form.get(), this, kButtons, kLog) && whole;
    m_pContainerForm->addChild(form.get());
    // A selection made in the other view must not carry over, since the same slot number means
    // different goods there.
    UnSelect();
    return whole;
}

void CStallLogic::ChangeNameCallBack(CWidget*)
{
    if (!m_pMyStallNameEdit) {
        Sarnik::CLog::Log(kLog, "CStallLogic::ChangeNameCallBack get name edit fail!");
        return;
    }
    const std::string name = m_pMyStallNameEdit->GetText();
    // An empty name is ignored, so the stall cannot be renamed to nothing from here and the
    // keyboard stays as it is.
    if (name.empty()) return;
    // The name was copied before the keyboard closes, so whatever the detach handler does to the
    // box cannot change what is sent.
    m_pMyStallNameEdit->detachWithIME();
    ReqStallsNameChange(name);
}

void CStallLogic::GoodsShelvesCallBack(CWidget*)
{
    // The bag opens and turns to its stall state; the item it hands back comes as 10041.
    SendMsg(MsgId::kBagOpen, nullptr, 0);
    SendMsg(MsgId::kBagWinStallOn, nullptr, 0);
}

void CStallLogic::GoodsOffShelfCallBack(CWidget*)
{
    if (m_nSelectIndex < 0) return;
    // The slot is mapped through GetRoleGoodsInfo because the own tab reserves two slots for
    // money; an empty slot gives null and nothing is sent.
    SStallsGoodsInfo* goods = GetRoleGoodsInfo(m_nSelectIndex);
    if (!goods) return;
    if (!goods->pItem) {
        DAX_ASSERT(goods->pItem);
        return;
    }
    // The whole entry goes, without asking.
    ReqStallsOffShelf(goods->pItem->GetItemInstanceID(), goods->pItem->GetItemCurrentNum());
}

void CStallLogic::AttachMyStallNameEdit(CWidget*)
{
    if (!m_pMainForm) {
        Sarnik::CLog::Log("CStallLogic.log", "CStallLogic::AttachMyStallNameEdit m_pMainForm must be not null");
        return;
    }
    // A move still running from a quick close and reopen is stopped first, otherwise two moves
    // would pull the window to different heights.
    m_pMainForm->stopAllActions();
    // Only the height changes: 0.65 of 640 pixels is 416, converted to the engine's units.
    m_pMainForm->runAction(engine::MoveTo::create(
        kKeyboardSeconds, engine::Vec2(m_pMainForm->getPositionX(), 0.65f * PixelToPhysical(640.f))));
    // The box is emptied for typing; DetachMyStallNameEdit brings the stored name back if nothing
    // was typed.
    if (m_pMyStallNameEdit) m_pMyStallNameEdit->SetText("");
}

void CStallLogic::DetachMyStallNameEdit(CWidget*)
{
    if (!m_pMainForm) return;
    m_pMainForm->stopAllActions();
    // Returns to the height held in m_fMainFormY and not to a distance below the present one, so
    // an interrupted move up cannot leave the window displaced.
    m_pMainForm->runAction(
        engine::MoveTo::create(kKeyboardSeconds, engine::Vec2(m_pMainForm->getPositionX(), m_fMainFormY)));
    if (m_pMyStallNameEdit && m_pMyStallNameEdit->GetText().empty() && m_pMyStallInfo)
        m_pMyStallNameEdit->SetText(m_pMyStallInfo->strStallName);
}

// Finds the entry behind a slot of the own tab: 0 is copper, 1 is gold and the rest are ordinary
// goods in list order. The result belongs to the stall data, so do not keep it beyond the next
// update.
SStallsGoodsInfo* CStallLogic::GetRoleGoodsInfo(int slot)
{
    // Data whose seller is not the present hero is refused, so actions on this tab cannot reach
    // goods of somebody else's stall.
    if (!m_pMyStallInfo || m_pMyStallInfo->ullSellerId != Hero()) {
        Sarnik::CLog::Log(kLog, "CStallLogic::GetRoleGoodsInfo 获取摊位信息不属于主角");
        return nullptr;
    }
    if (slot < 0) return nullptr;
    // Counts the ordinary goods passed so far. It moves only for slots from 2 up and skips money:
    // with sword, gold, ring, slot 3 looks for number 1, passes the sword as number 0, skips the
    // gold and returns the ring.
    int ordinary = 0;
    for (const auto& goods : m_pMyStallInfo->vecGoods) {
        if (!goods) continue;
        const int id = TemplateOf(goods->pItem.get());
        const bool money = goods->pItem && (id == -1 || id == -2);
        if (slot == 0 && money && id == -1) return goods.get();
        if (slot == 1 && money && id == -2) return goods.get();
        if (slot >= 2 && !money && ordinary++ == slot - 2) return goods.get();
    }
    return nullptr;
}

void CStallLogic::_OwnSlotAction(int slot)
{
    SStallsGoodsInfo* goods = GetRoleGoodsInfo(slot);
    // Money that is not yet on sale opens the put-on-shelf dialog; money already offered goes to
    // re-pricing like other goods. An empty ordinary slot, or an index of -1, does nothing.
    if (!goods && (slot == 0 || slot == 1)) {
        // Copper and gold go on sale as the bag's pick of an item would.
        CDataBuff b;
        // The payload is just the 64-bit key, which is what CStallDialogs::ReadShelfKey reads.
        b.PushUInt64(slot == 0 ? kCopperKey : kGoldKey);
        SendMsg(MsgId::kBagWinStallOffer, b.GetData(), static_cast<unsigned int>(b.GetLength()));
        return;
    }
    if (goods) _OpenAdjustGoods(*goods);
}

void CStallLogic::_OpenAdjustGoods(const SStallsGoodsInfo& goods)
{
    // The dialog gets a bare pointer to an item that the stall entry holds, so the entry's
    // lifetime matters while the dialog is open.
    m_dialogs.OpenAdjust(goods.pItem.get(), goods.nCopperPrice, goods.nGoldPrice, 0);
}

void CStallLogic::_OpenConfirmBuy(unsigned long long seller, const SStallsGoodsInfo& goods)
{
    m_dialogs.OpenConfirmBuy(seller, goods.nCopperPrice, goods.nGoldPrice, goods.pItem.get());
}

// ---- another player's stall ----

bool CStallLogic::CreateOtherStallForm()
{
    DAX_ASSERT(!m_pOtherStallForm);
    if (m_pOtherStallForm) return false;
    engine::RefPtr<CWidgetForm> form = CWidgetForm::Node(kOtherLayout);
    if (!form) {
        Sarnik::CLog::Log(kLog, "CStallLogic::CreateOtherStallForm 他们摊位创建失败");
        return false;
    }
    // As with the own tab, the view is kept even if widgets are missing, and the result reports
    // whether it is whole. It is not attached to a parent here.
    m_pOtherStallForm = form;
    static const FormText kTexts[] = {
        {"static_txt3", 200020010},     {"static_txt2", 101010001},     {"static_txt1", 101010002},
        {"currency_btn311", 101010009}, {"currency_btn312", 101010008}, {"currency_btn411", 101010007},
        {"currency_btn414", 101010004}, {"currency_btn415", 101010003}, {"currency_btn413", 101010005},
        {"currency_btn412", 101010006}};
    for (const FormText& t : kTexts) SetLabel(form->GetChild(t.name), t.id);
    bool whole = true;
    m_pOtherSellerNameTxt = ChildAs<CStaticText>(form.get(), "static_txt1");
    if (!m_pOtherSellerNameTxt) {
        Sarnik::CLog::Log(kLog, "CStallLogic::CreateOtherStallForm 卖家名控件获取失败");
        whole = false;
    }
    m_pOtherStallNameTxt = ChildAs<CStaticText>(form.get(), "static_txt2");
    if (!m_pOtherStallNameTxt) {
        Sarnik::CLog::Log(kLog, "CStallLogic::CreateOtherStallForm 摊位名控件获取失败");
        whole = false;
    }
    whole = MakeGridContainer(form.get(), kGridLayout, m_pOtherStallContainer, kLog,
                              "CStallLogic::CreateOtherStallForm 创建摊位展示区失败",
                              "CStallLogic::CreateOtherStallForm 获取滑动区失败") &&
            whole;
    static const ButtonRule kButtons[] = {
        {"currency_btn311", static_cast<WidgetCallBackOf>(&CStallLogic::OtherSellerInfoCallBack),
         "CStallLogic::CreateOtherStallForm 获取玩家信息按钮失败"},
        {"currency_btn312", static_cast<WidgetCallBackOf>(&CStallLogic::SpeakToSellerCallBack),
         "CStallLogic::CreateOtherStallForm 获取私密摊主按钮失败"},
        {"currency_btn411", static_cast<WidgetCallBackOf>(&CStallLogic::RefreshStallInfoCallBack),
         "CStallLogic::CreateOtherStallForm 获取刷新摊位按钮失败"},
        {"currency_btn414", static_cast<WidgetCallBackOf>(&CStallLogic::LastStallInfoCallBack),
         "CStallLogic::CreateOtherStallForm 获取上一摊位信息按钮失败"},
        {"currency_btn415", static_cast<WidgetCallBackOf>(&CStallLogic::NextStallInfoCallBack),
         "CStallLogic::CreateOtherStallForm 获取下一摊位信息按钮失败"},
        {"currency_btn413", static_cast<WidgetCallBackOf>(&CStallLogic::BuyGoodsCallBack),
         "CStallLogic::CreateOtherStallForm 获取购买按钮失败"},
        {"currency_btn412", static_cast<WidgetCallBackOf>(&CStallLogic::ReturnStallListCallBack),
         "CStallLogic::CreateOtherStallForm 获取返回按钮失败"}};
    whole = WireButtons(form.get(), this, kButtons, kLog) && whole;
    return whole;
}

// More than a getter: each call moves the shared grid into this view and hides it, so it also
// takes the grid from the own tab. Follow it with UpdateStallGoodsForm when the goods should be
// seen.
CWidgetForm* CStallLogic::GetOtherStallForm()
{
    if (!m_pOtherStallForm) CreateOtherStallForm();
    if (m_pOtherStallForm) _MoveGridInto(m_pOtherStallContainer);
    return m_pOtherStallForm.get();
}

SStallsGoodsInfo* CStallLogic::GetGoodsInfo(int index)
{
    // The slot number is the list index on this tab. A slot beyond the goods, say slot 7 of a
    // stall with five, gives null.
    if (!m_pOtherStallInfo || index < 0 || index >= static_cast<int>(m_pOtherStallInfo->vecGoods.size()))
        return nullptr;
    return m_pOtherStallInfo->vecGoods[static_cast<size_t>(index)].get();
}

void CStallLogic::OtherSellerInfoCallBack(CWidget*)
{
    if (m_pOtherStallInfo) SendRecordPair(m_pOtherStallInfo->ullSellerId);
}

void CStallLogic::SpeakToSellerCallBack(CWidget*)
{
    if (!m_pOtherStallInfo) return;
    CDataBuff b;
    // The name goes before the id; whatever reads this message has to take them in the same order.
    b.PushString(m_pOtherStallInfo->strSellerName);
    b.PushUInt64(m_pOtherStallInfo->ullSellerId);
    SendMsg(MsgId::kPrivateChatOpen, b.GetData(), static_cast<unsigned int>(b.GetLength()));
}

void CStallLogic::RefreshStallInfoCallBack(CWidget*)
{
    if (!m_pOtherStallInfo) {
        Sarnik::CLog::Log(kLog, "CStallLogic::RefreshStallInfoCallBack get stallinfo fail");
        return;
    }
    // The hero's own stall is not asked for again through this button.
    if (m_pOtherStallInfo->ullSellerId != Hero()) ReqStallsByPlayerId(m_pOtherStallInfo->ullSellerId);
}

void CStallLogic::LastStallInfoCallBack(CWidget*) { _StepStall(-1); }

void CStallLogic::NextStallInfoCallBack(CWidget*) { _StepStall(1); }

// Moves m_nStallIndex, a position in the whole list, and asks for the stall found there. The held
// page covers nStart up to but not including nEnd; a step outside it asks for the neighbouring
// page and leaves a mark in m_nWaitStall for CheckStallGoodsUpdate to continue from.
void CStallLogic::_StepStall(int direction)
{
    const char* const who = direction < 0 ? "LastStallInfoCallBack" : "NextStallInfoCallBack";
    if (!m_pBriefList) {
        Sarnik::CLog::Log(kLog, "CStallLogic::%s 获取摊位列表失败", who);
        return;
    }
    const SStallsBriefList& list = *m_pBriefList;
    const int held = static_cast<int>(list.vecEntries.size());
    // Stalls of the hero and the one now shown are stepped over; each pass moves one place.
    for (;;) {
        if (direction < 0) {
            if (m_nStallIndex <= 0) {
                Notice(kFirstStallNotice);
                return;
            }
            --m_nStallIndex;
            // With a page starting at 10 and the index at 10, the step gives 9, which is on the
            // page before. 2 marks a pending step back.
            if (m_nStallIndex < list.nStart) {
                PageUpCallBack(nullptr);
                m_nWaitStall = 2;
                return;
            }
        } else {
            // For kinds 3 and 5 the entries held are the whole count; for the others sTotal is.
            // With a total of 25 the last position is 24, and a step from there only shows the
            // notice.
            const int total = list.cKind == 3 || list.cKind == 5 ? held : list.sTotal;
            if (m_nStallIndex >= total - 1) {
                Notice(kLastStallNotice);
                return;
            }
            ++m_nStallIndex;
            // nEnd is the first position past the page, so reaching it needs the next page. 3
            // marks a pending step forward.
            if (m_nStallIndex >= list.nEnd) {
                PageDownCallBack(nullptr);
                m_nWaitStall = 3;
                return;
            }
        }
        // Turns the list position into an index into the held entries, in 64 bits because nStart
        // comes from the server and the subtraction could overflow an int.
        const long long at = static_cast<long long>(m_nStallIndex) - list.nStart;
        if (at < 0 || at >= held) {
            Sarnik::CLog::Log(kLog, "CStallLogic::%s 索引非法nIndex:%d,m_nLittle:%d,size:%d", who, m_nStallIndex,
                              list.nStart, held);
            return;
        }
        const SStallsBriefInfo* entry = list.vecEntries[static_cast<size_t>(at)].get();
        if (!entry) {
            Sarnik::CLog::Log(kLog, direction < 0 ? "CStallLogic::LastStallInfoCallBack 获得摊位信息失败"
                                                  : "CStallLogic::NextStallInfoCallBack 获得摊位数据失败");
            return;
        }
        const unsigned long long shown = m_pOtherStallInfo ? m_pOtherStallInfo->ullSellerId : 0;
        // Going round again always ends: the index keeps moving in one direction until it meets a
        // list end, a page edge, an invalid entry or a stall to ask for.
        if (entry->ullSellerId == Hero() || entry->ullSellerId == shown) continue;
        ReqStallsByPlayerId(entry->ullSellerId);
        return;
    }
}

void CStallLogic::BuyGoodsCallBack(CWidget*)
{
    const int s = m_nSelectIndex;
    if (s < 0) return;
    if (!m_pOtherStallInfo) {
        Sarnik::CLog::Log(kLog, "CStallLogic::BuyGoodsCallBack 获取摊位数据失败");
        return;
    }
    // The grid has twelve slots however few goods there are, so a selected slot may be empty; that
    // is no error and is not logged.
    if (s >= static_cast<int>(m_pOtherStallInfo->vecGoods.size())) return;
    const SStallsGoodsInfo* goods = m_pOtherStallInfo->vecGoods[static_cast<size_t>(s)].get();
    if (!goods || !goods->pItem) {
        Sarnik::CLog::Log(kLog, "CStallLogic::BuyGoodsCallBack 获取物品信息失败");
        return;
    }
    // Nothing is bought yet: the confirmation dialog opens with the seller, the prices and the
    // item.
    _OpenConfirmBuy(m_pOtherStallInfo->ullSellerId, *goods);
}

void CStallLogic::ReturnStallListCallBack(CWidget*)
{
    // Fetching the view also hides the shared grid, so the next view shown has to fill it again.
    if (CWidgetForm* view = GetOtherStallForm()) view->setVisible(false);
    if (m_pContainerForm && m_pSearchForm) {
        m_pSearchForm->setVisible(true);
        // The selected slot belonged to the stall being left, so it is cleared on the way back to
        // the list.
        UnSelect();
    }
}

// Finishes a previous or next step that had to wait for another page. It relies on m_pBriefList
// already holding the new page.
void CStallLogic::CheckStallGoodsUpdate()
{
    const int wait = m_nWaitStall;
    // Cleared before the step is repeated, because that step may cross a page edge again and set a
    // new mark, which clearing afterwards would wipe out. A mark is also dropped when the player
    // has left the browse tab.
    m_nWaitStall = 0;
    if (wait == 0 || m_strCurLable != kBrowseTab || !m_pBriefList) return;
    const auto& entries = m_pBriefList->vecEntries;
    const int n = static_cast<int>(entries.size());
    if (wait == 2) {
        for (int j = n - 1; j >= 0; --j)
            if (entries[static_cast<size_t>(j)]) {
                // Starts one place past the last filled entry, since the step itself moves back by
                // one. A page starting at 0 with ten entries gives index 10, and the step lands on
                // 9.
                m_nStallIndex = StallIndexAt(m_pBriefList->nStart, j + 1);
                LastStallInfoCallBack(nullptr);
                return;
            }
    } else if (wait == 3) {
        for (int i = 0; i < n; ++i)
            if (entries[static_cast<size_t>(i)]) {
                // The mirror case starts one place before the first filled entry: a page starting
                // at 20 gives 19, and the step lands on 20. A page with no filled entries ends the
                // search without a request.
                m_nStallIndex = StallIndexAt(m_pBriefList->nStart, i - 1);
                NextStallInfoCallBack(nullptr);
                return;
            }
    }
}

}  // namespace Dax
