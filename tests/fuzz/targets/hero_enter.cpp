// The hero's enter data 103107 on a 20 x 12 map with worn item templates, the bag
// and the hero's feature links: whatever the bytes, nothing reads past the record,
// the hero takes the id the record leads with and registers with it, the bag
// keeps at most its 140 cells, worn slots hold only their kinds, and the
// dragon-source sum stays inside its points table for any level.

#include <memory>

#include "FuzzMap.h"
#include "FuzzSupport.h"
#include "Config/CEquipment.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemUse.h"
#include "Message/MsgIds.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"

namespace {

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        fuzz::WalkableMap();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter table(columns);
        // Worn kinds 1, 2 and 11 (no slot).
        const int rows[][3] = {{501, 1, 1}, {301, 1, 2}, {811, 1, 11}};
        for (const auto& r : rows)
            table.AddRow(fixtures::LayoutRow(columns, {{1, r[0]}, {3, r[1]}, {14, r[2]}, {47, ""}}));
        if (!table.WriteFile(fuzz::AssetRoot() + "/res/d_item.res")) fuzz::Fail("item table not written");
        new Dax::CTempletMgr();
        if (!Dax::CTempletMgr::GetInstance()->Init()) fuzz::Fail("item table not loaded");
        new Dax::CEntityManager();
        new Dax::CBackPackage();
        new Dax::CItemUse();
        return true;
    }();
    (void)s_done;
}

unsigned long long LeadingId(const uint8_t* data, size_t size)
{
    unsigned long long id = 0;
    for (size_t i = 0; i < 8 && i < size; ++i) id = (id << 8) | data[i];
    return size >= 8 ? id : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    Dax::CEntityManager* registry = Dax::CEntityManager::GetInstance();
    Dax::CRole* hero = new Dax::CRole();
    fuzz::Check(hero->MessageProc(MsgId::kHeroData, data, static_cast<unsigned>(size)), "103107 not handled");

    const unsigned long long id = LeadingId(data, size);
    fuzz::Check(hero->GetEntityID() == id, "the hero does not carry the record's id");
    const bool registered = registry->GetEntity(id) == hero;
    fuzz::Check(registered == (id != 0), "a hero with an id was not registered, or one without was");
    if (registered) fuzz::Reached();
    Dax::CBackPackage* bag = Dax::CBackPackage::GetInstance();
    fuzz::Check(bag->GetOpenedSpace() <= Dax::CBackPackage::kMaxCells, "more open cells than the bag has");
    fuzz::Check(bag->GetPackage().GetUsedSize() <= bag->GetOpenedSpace(), "items outside the cells");
    for (int slot = 1; slot <= 10; ++slot)
        if (Dax::CEquipment* item = hero->GetEquipByPositon(slot))
            fuzz::Check(item->GetKind() == slot, "a worn item outside its kind's slot");
    hero->GetLYXinFaFightPower();
    for (int i = 0; i < 3; ++i) hero->Update(0.05f);

    if (registered) {
        registry->PopEntity(hero);
    }
    delete hero;
    fuzz::AfterInput();
    return 0;
}
