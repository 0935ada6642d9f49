// The NPC shop's opening message 167 {NPC template, shop model, tab, highlighted item}: the
// input is the payload, handed to a shop window with a catalogue of four NPC pages. Whatever
// the bytes, a message short of its four numbers opens nothing and leaves the shop's NPC
// and model as they were; a whole one takes them, and the window's tab is one it has.

#include "FuzzSupport.h"
#include "Logic/Shop/Shop.h"
#include "Logic/Shop/ShopUI.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ui/ShopLayouts.h"

namespace {

void SetUp()
{
    static const bool s_done = [] {
        fuzz::SetUpEngine();
        if (!uiw::SaveShopAssets(fuzz::AssetRoot())) fuzz::Fail("shop layouts not written");
        (new Dax::CPublicDispatcher())->InitEventListener();
        new Dax::CWidgetMgr();
        Dax::CShop* shop = new Dax::CShop();
        Dax::ShopItemInfo goods;
        goods.nGoodsId = 1;
        goods.nItemId = 5001;
        for (int page = 1; page <= Dax::CShop::kNpcPages; ++page) shop->SetShopData(Dax::CShop::kNpcShop, page, {goods});
        return true;
    }();
    (void)s_done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    {
        Dax::CShopUI ui;
        const int npcBefore = ui.GetNpcId();
        const int modelBefore = ui.GetShopModel();
        ui.MessageProc(MsgId::kNpcShopOpen, size ? data : nullptr, static_cast<unsigned int>(size));

        Dax::CDataParse in(data, static_cast<unsigned int>(size));
        const int npc = in.ReadINT();
        const int model = in.ReadINT();
        in.ReadINT();
        in.ReadINT();
        if (in.Failed()) {
            fuzz::Check(ui.GetWindow() == nullptr, "a cut 167 opened the shop");
            fuzz::Check(ui.GetNpcId() == npcBefore && ui.GetShopModel() == modelBefore, "a cut 167 changed the shop");
        } else if (ui.GetWindow()) {
            fuzz::Check(ui.GetNpcId() == npc && ui.GetShopModel() == model, "the window opened for another shop");
            const int tab = ui.GetSelectedTab();
            fuzz::Check(tab >= -1 && tab < Dax::CShopUI::kTabs, "a tab the window does not have");
            fuzz::Reached();
        }
    }
    fuzz::AfterInput();
    return 0;
}
