// The hero's message readers, on a registered hero standing on a 20 x 12 map:
// attribute lists, transfer end, jump correction, the dragon-source art, the
// realm, experience, true qi, death, revival, meditation broadcasts and NPC
// talk. Whatever the bytes, nothing reads past the payload, the hero's tile
// stays inside what 16-bit pixels can name, the locks never go negative and the
// level moves only through the attribute list. First byte picks the message.

#include <memory>

#include "FuzzMap.h"
#include "EntityState.h"
#include "FuzzSupport.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemUse.h"
#include "Message/MsgIds.h"
#include "ShowObject/PlayerDieUI.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "fixtures/HeroRecords.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"

namespace {

const unsigned long long kHeroId = 900;

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        fuzz::WalkableMap();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter table(columns);
        table.AddRow(fixtures::LayoutRow(columns, {{1, 501}, {3, 1}, {14, 1}, {47, ""}}));
        if (!table.WriteFile(fuzz::AssetRoot() + "/res/d_item.res")) fuzz::Fail("item table not written");
        new Dax::CTempletMgr();
        if (!Dax::CTempletMgr::GetInstance()->Init()) fuzz::Fail("item table not loaded");
        new Dax::CEntityManager();
        new Dax::CBackPackage();
        new Dax::CItemUse();
        new Dax::CPlayerDieUI();
        new Dax::CGlobalInstanceMsg();
        return true;
    }();
    (void)s_done;
}

const unsigned kIds[] = {101120, 101135, 103102, 103103, 103109, 103110, 103111, 103112, 103113, 103115,
                         103119, 103132, 115101, 115102, 118105, 127201, 136102, 140102, 140103, 158101,
                         158102, 158103};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const uint8_t pick = in.Byte();
    const size_t length = in.RestSize();
    const unsigned id = kIds[pick % (sizeof(kIds) / sizeof(kIds[0]))];

    Dax::CEntityManager* registry = Dax::CEntityManager::GetInstance();
    Dax::CRole* hero = new Dax::CRole();
    fixtures::HeroEnterRecord record;
    record.heroId = kHeroId;
    const fixtures::Bytes enter = record.Encode();
    hero->MessageProc(MsgId::kHeroData, enter.data(), static_cast<unsigned>(enter.size()));
    fuzz::Check(registry->GetEntity(kHeroId) == hero, "the hero did not register");
    const int level = hero->GetLevel();

    // An exact copy, so that a read past the payload is caught.
    std::unique_ptr<uint8_t[]> payload(new uint8_t[length ? length : 1]);
    for (size_t i = 0; i < length; ++i) payload[i] = in.Rest()[i];
    const std::vector<long long> before = fuzz::EntityState(*hero);
    hero->MessageProc(id, length ? payload.get() : nullptr, static_cast<unsigned>(length));
    if (fuzz::EntityState(*hero) != before) fuzz::Reached();

    fuzz::Check(hero->GetReferMove() >= 0 && hero->GetReferJump() >= 0, "a lock below zero");
    fuzz::Check(hero->GetTileX() <= 32767 / 25 && hero->GetTileY() <= 32767 / 25, "a tile no pixel names");
    if (id != MsgId::kHeroAttrList) fuzz::Check(hero->GetLevel() == level, "the level moved outside the list");
    for (int i = 0; i < 3; ++i) hero->Update(0.05f);

    registry->PopEntity(hero);
    delete hero;
    fuzz::AfterInput();
    return 0;
}
