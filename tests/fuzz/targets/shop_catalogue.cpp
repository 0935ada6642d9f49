// The catalogue's readers: a goods page (105105), the rebuy list (105104) and a rebuy
// entry's drop (105103); the first byte picks the message, the rest is its payload.
// Whatever the bytes, a message that is not whole leaves every list as it was, and a
// page never lands outside the pages the catalogue has.

#include <vector>

#include "FuzzSupport.h"
#include "Logic/Shop/Shop.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"

namespace {

struct Shape {
    std::vector<size_t> sizes;
    size_t rebuy = 0;
    bool operator==(const Shape& o) const { return sizes == o.sizes && rebuy == o.rebuy; }
};

Shape ShapeOf(const Dax::CShop& shop)
{
    Shape s;
    for (int p = 1; p <= 4; ++p) s.sizes.push_back(shop.GetShopData(0, p)->size());
    for (int p = 1; p <= 3; ++p) s.sizes.push_back(shop.GetShopData(2, p)->size());
    s.sizes.push_back(shop.GetShopData(9, 1)->size());
    s.rebuy = shop.GetRebuyShopData().size();
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const unsigned int ids[] = {MsgId::kShopGoodsPage, MsgId::kShopRebuyList, MsgId::kShopRebuyDrop};
    const unsigned int id = ids[data[0] % 3];
    const uint8_t* body = data + 1;
    const unsigned int length = static_cast<unsigned int>(size - 1);

    Dax::CShop shop;
    // A page and a rebuy entry to lose.
    Dax::ShopItemInfo kept;
    kept.nItemId = 1;
    for (int p = 1; p <= 4; ++p) shop.SetShopData(0, p, {kept});
    for (int p = 1; p <= 3; ++p) shop.SetShopData(2, p, {kept});
    shop.SetShopData(9, 1, {kept});
    const Shape before = ShapeOf(shop);

    shop.MessageProc(id, body, length);
    const Shape after = ShapeOf(shop);

    // What a whole message looks like from the front, to tell a whole one from a cut one.
    Dax::CDataParse in(body, length);
    if (id == MsgId::kShopGoodsPage) {
        const int kind = in.ReadINT();
        const int page = in.ReadUINT8();
        in.ReadINT16();
        const bool known = kind == 0 ? page >= 1 && page <= 4 : kind == 2 ? page >= 1 && page <= 3 : true;
        if (in.Failed() || !known) fuzz::Check(after == before, "a cut or foreign page changed the catalogue");
        // Only the one page the message names may change.
        int changed = 0;
        for (size_t i = 0; i < after.sizes.size(); ++i) changed += after.sizes[i] != before.sizes[i];
        fuzz::Check(changed <= 1 && after.rebuy == before.rebuy, "a page message changed another list");
        if (changed == 1) fuzz::Reached();
    } else if (id == MsgId::kShopRebuyList) {
        in.ReadINT16();
        if (in.Failed()) fuzz::Check(after == before, "a cut rebuy list changed the catalogue");
        if (after.sizes == before.sizes && after.rebuy != before.rebuy) fuzz::Reached();
        fuzz::Check(after.sizes == before.sizes, "a rebuy list changed a goods page");
    } else {
        fuzz::Check(after.sizes == before.sizes, "a rebuy drop changed a goods page");
        if (length >= 8) fuzz::Reached();
    }
    fuzz::AfterInput();
    return 0;
}
