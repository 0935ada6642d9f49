// The bag's readers: the server's bag messages (104101-104117, 104212, 104214, client
// message 368) and the item list of the hero's enter data, on a bag with one plain item
// template and one piece of equipment. First byte picks the reader (an index into the
// ids, the last one the enter-data list); the rest is the payload. Whatever the bytes,
// the bag keeps at most 140 cells, every item sits in one cell, no count is negative,
// and the timers run on.

#include <vector>

#include "FuzzSupport.h"
#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataParse.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"

namespace {

const unsigned kIds[] = {104101, 104102, 104103, 104104, 104105, 104106, 104107, 104109, 104110,
                         104111, 104113, 104114, 104116, 104117, 104212, 104214, 368};
const size_t kIdCount = sizeof(kIds) / sizeof(kIds[0]);

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter table(columns);
        table.AddRow(fixtures::LayoutRow(columns, {{1, 101}, {3, 2}, {6, 99}}));
        table.AddRow(fixtures::LayoutRow(columns, {{1, 201}, {3, 1}, {14, 2}, {47, ""}}));
        if (!table.WriteFile(fuzz::AssetRoot() + "/res/d_item.res")) fuzz::Fail("item table not written");
        new Dax::CTempletMgr();
        if (!Dax::CTempletMgr::GetInstance()->Init()) fuzz::Fail("item table not loaded");
        new Dax::CPublicDispatcher();
        new Dax::CBackPackage();
        return true;
    }();
    (void)s_done;
}

void CheckBag(Dax::CBackPackage& bag)
{
    Dax::CPackage& cells = bag.GetPackage();
    fuzz::Check(cells.GetPackageSize() >= 0 && cells.GetPackageSize() <= Dax::CBackPackage::kMaxCells,
                "a cell count outside 0-140");
    int used = 0;
    for (int cell = 1; cell <= cells.GetPackageSize(); ++cell) {
        Dax::CItem* item = cells.GetItem(cell);
        if (!item) continue;
        ++used;
        fuzz::Check(item->GetItemCurrentNum() >= 0, "a negative count in a cell");
        const int found = cells.GetCellId(item->GetItemInstanceID());
        fuzz::Check(found >= 1 && found <= cell, "an item its own cell does not find");
    }
    fuzz::Check(used == cells.GetUsedSize(), "the used count does not match the cells");
}

// What a bag message may change; a dropped one changes none of it.
std::vector<double> BagState(Dax::CBackPackage& bag)
{
    Dax::CPackage& cells = bag.GetPackage();
    std::vector<double> state = {double(bag.GetOpenedSpace()), double(cells.GetUsedSize()), double(bag.GetMoney()),
                                 double(bag.GetGold()), double(bag.GetBindGold()), double(bag.GetReputation()),
                                 bag.GetOpenCellTime(), double(bag.GetGotGoods().size()),
                                 double(bag.GetPromptedMapId()), double(bag.GetNewItemPromptCount())};
    for (int cell = 1; cell <= cells.GetPackageSize(); ++cell)
        if (Dax::CItem* item = cells.GetItem(cell)) {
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
    const size_t pick = in.Byte() % (kIdCount + 1);
    const size_t length = in.RestSize();
    Dax::CBackPackage* bag = Dax::CBackPackage::GetInstance();
    const std::vector<double> before = BagState(*bag);
    if (pick == kIdCount) {
        Dax::CDataParse parse(in.Rest(), static_cast<unsigned>(length), true);
        bag->_InitItems(parse);
        fuzz::Check(parse.GetLength() <= length, "read past the list");
    } else {
        fuzz::Check(bag->MessageProc(kIds[pick], in.Rest(), static_cast<unsigned>(length)), "a bag id refused");
    }
    CheckBag(*bag);
    if (BagState(*bag) != before) fuzz::Reached();
    for (int i = 0; i < 3; ++i) bag->OnUpdate(0.5f);
    fuzz::AfterInput();
    return 0;
}
