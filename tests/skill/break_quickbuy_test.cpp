// The neighbours the break-through panel uses: the quick-buy dialog takes the item and
// count of 59 (a short one changes nothing), and the shop keeps the goods pages it is
// given, one per kind and page.
#include <gtest/gtest.h>

#include "Logic/EquipLogic/BuyItem.h"
#include "Logic/Shop/Shop.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"

namespace {

using Dax::CBuyItem;
using Dax::CShop;

TEST(QuickBuy, TakesTheItemAndCountOfAWhole59)
{
    CBuyItem dialog;
    Dax::CDataBuff whole;
    whole.PushInt(9100);
    whole.PushInt(3);
    EXPECT_EQ(dialog.MessageProc(MsgId::kQuickBuyOpen, whole.GetData(), static_cast<unsigned int>(whole.GetLength())),
              1);
    EXPECT_EQ(dialog.GetItemId(), 9100);
    EXPECT_EQ(dialog.GetCount(), 3);
    // Short ones are dropped: the offer stays.
    for (unsigned int length : {0u, 4u, 7u}) {
        Dax::CDataBuff other;
        other.PushInt(18138);
        other.PushInt(9);
        EXPECT_EQ(dialog.MessageProc(MsgId::kQuickBuyOpen, other.GetData(), length), 1) << length;
        EXPECT_EQ(dialog.GetItemId(), 9100) << length;
        EXPECT_EQ(dialog.GetCount(), 3) << length;
    }
    EXPECT_EQ(dialog.MessageProc(MsgId::kQuickBuyClose, nullptr, 0), 0);
}

TEST(ShopPages, APageIsEmptyUntilGivenAndReplacedWhole)
{
    CShop shop;
    ASSERT_NE(shop.GetShopData(2, 2), nullptr);
    EXPECT_TRUE(shop.GetShopData(2, 2)->empty());
    Dax::ShopItemInfo a;
    a.nItemId = 18138;
    Dax::ShopItemInfo b;
    b.nItemId = 9100;
    shop.SetShopData(2, 2, {a, b});
    EXPECT_EQ(shop.GetShopData(2, 2)->size(), 2u);
    // Another page of the kind, and the own-shop list of another kind, are not this one.
    EXPECT_TRUE(shop.GetShopData(2, 1)->empty());
    EXPECT_TRUE(shop.GetShopData(1, 2)->empty());
    shop.SetShopData(2, 2, {b});
    ASSERT_EQ(shop.GetShopData(2, 2)->size(), 1u);
    EXPECT_EQ(shop.GetShopData(2, 2)->front().nItemId, 9100);
}

}  // namespace
