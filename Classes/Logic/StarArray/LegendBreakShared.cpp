#include "Logic/StarArray/LegendBreakShared.h"

#include "Config/LanguageWordsMgr.h"
#include "Engine/Action.h"
#include "Engine/Label.h"
#include "Logic/Shop/Shop.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/COtherShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {
const int kMallKind = 2, kMallPage = 2;
const float kRiseSeconds = 1.0f;
} // namespace

const ShopItemInfo* LegendMallEntry(int item)
{
    CShop* shop = CShop::GetInstance();
    const ShopItemList* page = shop ? shop->GetShopData(kMallKind, kMallPage) : nullptr;
    if (!page)
        return nullptr;
    const ShopItemInfo* entry = nullptr;
    for (const ShopItemInfo& goods : *page)
        if (goods.nItemId == item)
            entry = &goods;
    return entry;
}

void SendLegendMallPurchase(const ShopItemInfo& entry, int count)
{
    SendShopPurchase(CShop::kGoldMall, entry, count, CShop::kGoldCurrency);
}

std::string LegendText(int id, const char* fallback)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id, fallback) : std::string(fallback);
}

bool LegendRiseNotice(CWidgetForm* window, std::list<COtherShow*>& shows, const std::string& text, float dx, float dy,
                      float offset)
{
    if (!window)
        return false;
    engine::Label* label = engine::Label::create(text, GetFontFormat(), PixelToPhysical(16.f));
    if (!label)
        return false;
    engine::FiniteTimeAction* rise = engine::MoveBy::create(kRiseSeconds, engine::Vec2(dx, dy + offset));
    COtherShow* show = COtherShow::create(label);
    if (!show || !rise)
        return false;
    label->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    label->setPosition(engine::Vec2(window->getContentSize().width / 2, dy));
    window->addChild(label);
    show->RunAction(rise);
    shows.push_back(show);
    return true;
}

void LegendPostInts(unsigned int id, std::initializer_list<int> values)
{
    CDataBuff payload;
    for (int v : values)
        payload.PushInt(v);
    SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

} // namespace Dax
