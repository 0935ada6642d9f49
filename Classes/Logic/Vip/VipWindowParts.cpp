/*
 * Supplies the free functions the VIP windows are built from: countdown text, reward icons, grade
 * buttons, the card description, and the buy and recharge actions. They keep no state between
 * calls; the caller hands in the widgets, the maps and the log that failures go to.
 * MakeRewardLayers has to succeed before AddRewardItem, which files an icon and its item under one
 * index; IndexOf leads back from a tapped widget to that index, and DropItems ends the items'
 * life. CardOf gives the button, the description and the purchase the same card for a grade index.
 */
#include "Logic/Vip/VipWindowParts.h"

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Layer.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/TextureCache.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Shop/Shop.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "VerUpdate/CMoneyManager.h"

namespace Dax {

// Each unit is cut from the total by division and remainder. For 93784 seconds: 93784 / 86400 is 1
// day, 26 % 24 is 2 hours, 1563 % 60 is 3 minutes and 4 seconds are left.
std::string GetTime(int seconds)
{
    // A negative duration reads as 0 seconds, so the text is never empty and shows no minus sign.
    if (seconds < 0)
        seconds = 0;
    std::string out;
    if (seconds / 86400 != 0)
        out += std::to_string(seconds / 86400) + UIText(103120109);
    // The test is on the total, not on the hours left over, so smaller units stay visible as
    // zeros: 86400 gives 1 day, 0 hours, 0 minutes, 0 seconds.
    if (seconds >= 3600)
        out += std::to_string(seconds / 3600 % 24) + UIText(103120108);
    if (seconds >= 60)
        out += std::to_string(seconds / 60 % 60) + UIText(103120107);
    out += std::to_string(seconds % 60) + UIText(103120106);
    return out;
}

namespace vipui {

namespace {

const char* const kContainer = "ui/itemsbar.ui";
const char* const kGradeLayout = "ui/vipmain_btn.ui";
const char* const kFrame = "currency_warning.png";

// Indexed by the grade index and used for both texts of a button, so a change of kGrades needs a
// matching entry here.
const engine::Color3B kGradeColours[kGrades] = {engine::Color3B(160, 32, 240), engine::Color3B(30, 144, 255),
                                               engine::Color3B(220, 220, 220)};

// Ids of 0 and below are stopped before the cast, which would turn -1 into 4294967295.
CItem* Template(int id) { return id > 0 ? CItem::FindTemplate(static_cast<unsigned int>(id)) : nullptr; }

// Packs the values in the given order, which is the order the receiver must read them in. An empty
// list is sent with a null payload.
void Post(unsigned int id, std::initializer_list<int> values)
{
    CDataBuff b;
    for (int v : values)
        b.PushInt(v);
    ::SendMsg(id, values.size() ? b.GetData() : nullptr, static_cast<unsigned int>(b.GetLength()));
}

}  // namespace

// The report line is the same for every failure of a window; the text in the class log tells which
// one it was. Passing it through "%s" keeps a percent sign in it from being read as a format.
void SWindowLog::operator()(const char* text) const
{
    ReportNoFileInfo("%s", report);
    Sarnik::CLog::Log(log, "%s", text);
}

bool MakeRewardLayers(CWidgetForm* container, SRewardLayers& out, const SWindowLog& fail)
{
    static const char* const kSheets[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};
    static const char* const kFailures[3] = {"the back batchNode is init failed.", "the icon batchNode is init failed.",
                                             "the forhead batchNode is init failed."};
    // Sheets, failure texts and slots are paired by position, so the three arrays must keep one
    // order.
    engine::SpriteBatch** slots[3] = {&out.back, &out.icons, &out.front};
    for (int i = 0; i < 3; ++i) {
        engine::Texture* texture = engine::TextureCache::getInstance()->addImage(kSheets[i]);
        engine::SpriteBatch* layer = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
        // On a failure the layers made so far stay in the container and the later slots are not
        // written. AddRewardItem refuses a set with a null layer.
        if (!layer) {
            fail(kFailures[i]);
            return false;
        }
        layer->setAnchorPoint(engine::Vec2(0.f, 0.f));
        container->addChild(layer);
        *slots[i] = layer;
    }
    return true;
}

CWidget* MakeGradeButton(CWidgetForm* list, int j, CObjectBase* target, WidgetCallBack listener,
                         const SWindowLog& fail)
{
    char line[96];
    CWidgetForm* button = CWidgetForm::Node(kGradeLayout);
    if (!button) {
        std::snprintf(line, sizeof(line), "init the vip button form failed. %d", j);
        fail(line);
        return nullptr;
    }
    CIcon* icon = dynamic_cast<CIcon*>(button->GetChild("icon1"));
    CStaticText* first = dynamic_cast<CStaticText*>(button->GetChild("static_txt1"));
    CStaticText* second = dynamic_cast<CStaticText*>(button->GetChild("static_txt2"));
    if (!icon || !first || !second) {
        std::snprintf(line, sizeof(line), "get child of vip item form failed. index:%d", j);
        fail(line);
        return nullptr;
    }
    // Index 0 is card 1022, index 1 is 1021 and index 2 is 1020. The card is looked up before the
    // button is changed or added to the list, so a failure leaves the list as it was.
    CItem* card = Template(CardOf(j));
    if (!card) {
        std::snprintf(line, sizeof(line), "get vip item faield. the id is:%d", CardOf(j));
        fail(line);
        return nullptr;
    }
    button->SetEventListener(target, listener);
    icon->SetForeImage(card->GetItemImageName());
    // Text ids come in pairs for a grade: index 0 uses 10312110 and 10312111, index 2 uses
    // 10312114 and 10312115.
    first->SetText(UIText(10312110 + 2 * j));
    second->SetText(UIText(10312111 + 2 * j));
    first->SetColor(kGradeColours[j]);
    second->SetColor(kGradeColours[j]);
    button->setPosition(PixelToPhysical(kGradeStep * static_cast<float>(j)), 0.f);
    if (list)
        list->addChild(button);
    return button;
}

bool AddRewardItem(CWidgetForm* container, int index, int itemId, int num, int seconds, const SRewardLayers& layers,
                   CObjectBase* target, WidgetCallBackOf listener, std::map<int, CWidget*>& icons,
                   std::map<int, CItem*>& items, const SWindowLog& fail)
{
    char line[128];
    // Every argument test comes before the item is created, so these early returns have nothing to
    // free.
    if (index < 0) {
        std::snprintf(line, sizeof(line), "the index is less than zero when ant to add item in it. index:%d", index);
        fail(line);
        return false;
    }
    if (!layers.back || !layers.icons || !layers.front) {
        std::snprintf(line, sizeof(line), "more than one of the batch node is null when want to add item in it.index:%d",
                      index);
        fail(line);
        return false;
    }
    if (!container) {
        std::snprintf(line, sizeof(line), "the m_pRewardForm is null when want to add item in it.index:%d", index);
        fail(line);
        return false;
    }
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // The step through unsigned int keeps a negative id within 32 bits where long is wider. The
    // cast gives null when no object comes back or it is not a CItem.
    CItem* item = templates ? dynamic_cast<CItem*>(templates->CreateObjectBySpcTP(
                                  ECT_ITEM, static_cast<unsigned long>(static_cast<unsigned int>(itemId)), ECT_ITEM,
                                  nullptr))
                            : nullptr;
    if (!item) {
        std::snprintf(line, sizeof(line), "create vip reward package failed. id is: %d", itemId);
        fail(line);
        return false;
    }
    item->SetItemCurrentNum(num);
    item->SetLostTime(static_cast<long long>(seconds));
    item->SetIsBind(1);
    // The position is the icon's centre: index 2 lies at 2.5 * 74 = 185 across and 37 up, in
    // design pixels.
    SItemIconBoxParam param(layers.back, layers.icons, layers.front, (static_cast<float>(index) + 0.5f) * kCell,
                            kCell / 2);
    CItemIconBox* box = CItemIconBox::Node(&param);
    if (!box) {
        // Nothing else holds the item yet, so it has to be deleted here.
        delete item;
        fail("init pBOX FAILED.");
        return false;
    }
    box->Init(false);
    box->Binding(item);
    box->SetClickOnceListener(target, listener);
    container->addChild(box);
    // From here the caller's map owns the item. The index must be new in the strip: a second item
    // under it would replace the first pointer, and DropItems could no longer delete that one.
    icons[index] = box;
    items[index] = item;
    return true;
}

engine::Node* MakeSelectionFrame(CWidgetForm* list, const SWindowLog& fail)
{
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(kFrame);
    if (!frame || !list) {
        fail("create the selcet img failed.");
        return nullptr;
    }
    frame->setAnchorPoint(engine::Vec2(0.f, 0.f));
    const engine::Size size = frame->getContentSize();
    const float w = PixelToPhysical(kFrameWidth), h = PixelToPhysical(kFrameHeight);
    // A side of zero would be a division by zero. The scale uses the sprite's natural size, read
    // before setContentSize replaces it; a sprite half as wide as the target gets a horizontal
    // scale of 2.
    if (size.width > 0 && size.height > 0) {
        frame->setScaleX(w / size.width);
        frame->setScaleY(h / size.height);
    }
    frame->setContentSize(engine::Size(w, h));
    // Order 1 keeps the frame above the grade buttons, which are added without an order, even when
    // they are filled in after it.
    list->addChild(frame, 1);
    return frame;
}

void ShowCardInfo(CScrollWidget* scroll, int index, const SWindowLog& fail)
{
    if (!scroll) {
        fail("the scroll is null when want to show the select vip info.");
        return;
    }
    // The old description goes first, so a failure further down leaves the scroll empty and not
    // showing another card's text.
    scroll->removeAllChildrenWithCleanup(true);
    CWidgetForm* container = CWidgetForm::Node(kContainer);
    if (!container) {
        fail("init the vip infor scroll's container failed.");
        return;
    }
    CItem* card = Template(CardOf(index));
    if (!card) {
        char line[64];
        std::snprintf(line, sizeof(line), "get the vip item failed.id:%d", CardOf(index));
        fail(line);
        return;
    }
    // The text and its container both take the scroll's width, so only the height depends on the
    // description.
    const engine::Size view = scroll->getContentSize();
    StaticTextParam param;
    param.returnWidth = view.width;
    CStaticText* text = CStaticText::Node(&param);
    if (!text) {
        fail("init the vip item info txt failed.");
        return;
    }
    text->SetText(card->GetstrDescribe());
    const engine::Size textSize = text->GetTextSize();
    text->setContentSize(textSize);
    container->addChild(text);
    container->setContentSize(engine::Size(view.width, textSize.height));
    // Lines the top of the text up with the top of the view: in a view 200 high, a text of 500 is
    // placed at -300 and a text of 120 at 80.
    container->setPosition(0.f, view.height - textSize.height);
    scroll->SetContainer(container);
    scroll->SetDirection(1);
    scroll->SetCanFreeMove(true);
}

void BuyCard(int index, bool moneySwitch, const char* log)
{
    const CLoginData* login = CLoginData::GetInstance();
    if (login && login->m_nPlatformId == 103) {
        Post(MsgId::kRowVipShopTap, {1, 0});
        return;
    }
    const int card = CardOf(index);
    const CShop* shop = CShop::GetInstance();
    const ShopItemList* mall = shop ? shop->GetShopData(2, 1) : nullptr;
    // Without the mall list there is no price to compare, so nothing is posted.
    if (!mall) {
        Sarnik::CLog::Log(log, "OpenVipShopUI():CShop::GetInstance()->GetShopData(2, 1)无数据");
        return;
    }
    long long price = 0;  // a card missing from the mall costs 0
    for (const ShopItemInfo& entry : *mall)
        if (entry.nItemId == card) {
            price = entry.nGoldPrice;
            break;
        }
    const CBackPackage* bag = CBackPackage::GetInstance();
    // With a price of 500 and 320 gold, 180 is missing and the tip is posted with 180; with 500
    // gold nothing is missing and the purchase goes on. No backpack counts as no gold.
    const long long missing = price - (bag ? bag->GetGold() : 0);
    bool tip = missing > 0;
    if (moneySwitch) {
        const CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
        // When the switch is off or there is no world state, a purchase short of gold is still
        // posted as a quick buy.
        tip = tip && world && world->GetIsShowMoneyUnenough();
    }
    // The message carries ints, so a larger shortfall is held at the greatest int before the cast.
    if (tip)
        Post(MsgId::kGoldShortTip, {static_cast<int>(missing > 0x7FFFFFFF ? 0x7FFFFFFF : missing)});
    else
        Post(MsgId::kQuickBuy, {card, 1});
}

void Recharge()
{
    const CLoginData* login = CLoginData::GetInstance();
    // Without login data the platform is 0, which is not in the list below, so the message is
    // sent.
    const int platform = login ? login->m_nPlatformId : 0;
    if (platform == 101 || platform == 108 || platform == 124 || platform == 126) {
        CMoneyManager money;
        money.OpenChargeAndExchangerWebShow(10);
        return;
    }
    ::SendMsg(MsgId::kBagWinRecharge, nullptr, 0);
}

// Only the items are deleted. The icons are children of the strip's container and go with it, so
// here their pointers are just forgotten.
void DropItems(std::map<int, CWidget*>& icons, std::map<int, CItem*>& items)
{
    for (auto& entry : items)
        delete entry.second;
    items.clear();
    icons.clear();
}

// Compares pointers only and never reads the widget. Keys start at 0 for grade buttons and rewards
// alike, which leaves -1 free to mean not found.
int IndexOf(const std::map<int, CWidget*>& icons, const CWidget* widget)
{
    for (const auto& entry : icons)
        if (entry.second == widget)
            return entry.first;
    return -1;
}

}  // namespace vipui

}  // namespace Dax
