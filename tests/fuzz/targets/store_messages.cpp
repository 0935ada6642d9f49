// The warehouse's readers: the server's warehouse messages (112100-112103, 112105, 112106)
// and the client payloads 10064 and 10066, on an open window over 200 cells with one
// plain item template and one piece of equipment in the table and a stack in the bag.
// First byte picks the reader (an index into the ids); the rest is the payload. Whatever
// the bytes, at most 200 cells are opened, every item of the list sits in exactly one
// cell, the used count is what the cells hold, and the timers run on.

#include <set>
#include <vector>

#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "FuzzSupport.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Stock/StoreUI.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CWidgetMgr.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "ui/BatchUseLayouts.h"
#include "ui/StorageLayouts.h"

namespace {

const unsigned kIds[] = {112100, 112101, 112102, 112103, 112105, 112106, 10064, 10066, 10067, 10068};
const size_t kIdCount = sizeof(kIds) / sizeof(kIds[0]);
const int kNpc = 7;

void Open()
{
    Dax::CDataBuff npc;
    npc.PushInt(kNpc);
    Dax::CStoreUI::GetInstance()->CreateUI(npc.GetData(), static_cast<unsigned>(npc.GetLength()));
}

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter table(columns);
        table.AddRow(fixtures::LayoutRow(columns, {{1, 101}, {3, 2}, {6, 99}}));
        table.AddRow(fixtures::LayoutRow(columns, {{1, 201}, {3, 1}, {14, 2}, {47, ""}}));
        if (!table.WriteFile(fuzz::AssetRoot() + "/res/d_item.res")) fuzz::Fail("item table not written");
        // The layouts in the resolution folder, where the toolkit's layout-path hook looks.
        const std::string& root = fuzz::AssetRoot();
        if (!uiw::SaveStorageAssets(root) || !uiw::BatchUseLayout().Save(root + "/ui/960X640/batch.ui"))
            fuzz::Fail("warehouse layouts not written");
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        if (!frames->addSpriteFramesWithFile("ui/storage.plist") || !frames->addSpriteFramesWithFile("ui/currency2.plist"))
            fuzz::Fail("warehouse frames not loaded");
        new Dax::CTempletMgr();
        if (!Dax::CTempletMgr::GetInstance()->Init()) fuzz::Fail("item table not loaded");
        new Dax::CPublicDispatcher();
        new Dax::CWidgetMgr();
        new Dax::CBackPackage();
        Dax::CBackPackage::GetInstance()->SetCellItem({31, 101, 7, 2});
        new Dax::CStoreUI();
        Open();
        if (!Dax::CStoreUI::GetInstance()->GetWindow()) fuzz::Fail("the warehouse window was not built");
        return true;
    }();
    (void)s_done;
}

void CheckStore(Dax::CStoreUI& store)
{
    fuzz::Check(store.GetOpenGridCount() >= 0 && store.GetOpenGridCount() <= Dax::CStoreUI::kMaxCells,
                "an opened count outside 0-200");
    std::set<const Dax::CItem*> bound;
    int held = 0;
    for (int i = 0; i < Dax::CStoreUI::kMaxCells; ++i) {
        Dax::CItemIconBox* icon = store.GetCellIcon(i);
        if (!icon || !icon->GetBindingItem()) continue;
        ++held;
        fuzz::Check(bound.insert(icon->GetBindingItem()).second, "an item in two cells");
        fuzz::Check(icon->GetBindingItem()->GetItemCurrentNum() >= 0, "a negative count in a cell");
    }
    if (!store.GetWindow()) return;
    for (const Dax::CItem* item : store.GetItemList())
        fuzz::Check(bound.count(item) == 1, "an item of the list in no cell");
    fuzz::Check(held == store.GetUsedGridCount(), "the used count does not match the cells");
}

// What a warehouse message may change; a dropped one changes none of it.
std::vector<double> StoreState(Dax::CStoreUI& store)
{
    std::vector<double> state = {double(store.GetOpenGridCount()), store.GetOpenCellTime(),
                                 double(store.GetUsedGridCount()), double(store.GetNPCID()),
                                 double(store.GetNextCell()),      store.GetRequeryTime(),
                                 double(store.GetSplitCellPos()),  double(store.GetSplitItemNum()),
                                 double(store.GetWindow() != nullptr)};
    for (const Dax::CItem* item : store.GetItemList()) {
        state.push_back(double(item->GetItemInstanceID()));
        state.push_back(double(item->GetItemCurrentNum()));
    }
    return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const size_t pick = in.Byte() % kIdCount;
    const size_t length = in.RestSize();
    Dax::CStoreUI* store = Dax::CStoreUI::GetInstance();
    if (!store->GetWindow()) Open();
    const std::vector<double> before = StoreState(*store);
    if (kIds[pick] == 10064)
        store->CreateUI(in.Rest(), static_cast<unsigned>(length));
    else
        store->MessageProc(kIds[pick], in.Rest(), static_cast<unsigned>(length));
    CheckStore(*store);
    if (StoreState(*store) != before) fuzz::Reached();
    for (int i = 0; i < 3; ++i) store->Update(0.5f);
    fuzz::AfterInput();
    return 0;
}
