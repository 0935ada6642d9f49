// The player's readers: the appear record 101101 and the player messages, on a
// 20 x 12 map with a few item templates. Whatever the bytes, nothing reads past
// the record, the way stays on the map, a buff or beast list holds no more
// entries than the bytes could carry, and the worn slots hold only their kinds.
// First byte picks the reader: 0 the appear record, 255 the all-gems message,
// else a message id.

#include <memory>

#include "FuzzMap.h"
#include "EntityState.h"
#include "FuzzSupport.h"
#include "Config/CEquipment.h"
#include "Eneity/CPlayer.h"
#include "Eneity/GemInfo.h"
#include "Eneity/TempletMgr.h"
#include "SDK/core/CDataParse.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"

namespace {

class FuzzPlayer : public Dax::CPlayer {
public:
    FuzzPlayer() { _SetEntityID(7); }
    ~FuzzPlayer() override { m_activityMgr.ClearAllActivity(); }
};

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        fuzz::WalkableMap();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter table(columns);
        // Worn kinds 1, 2 and 11 (no slot), a mount item of kind 20.
        const int rows[][3] = {{501, 1, 1}, {301, 1, 2}, {811, 1, 11}, {920, 13, 20}};
        for (const auto& r : rows)
            table.AddRow(fixtures::LayoutRow(columns, {{1, r[0]}, {3, r[1]}, {14, r[2]}, {47, ""}}));
        if (!table.WriteFile(fuzz::AssetRoot() + "/res/d_item.res")) fuzz::Fail("item table not written");
        new Dax::CTempletMgr();
        if (!Dax::CTempletMgr::GetInstance()->Init()) fuzz::Fail("item table not loaded");
        return true;
    }();
    (void)s_done;
}

const unsigned kIds[] = {10149,  10150,  101112, 101113, 101114, 101118, 101119, 101127, 101135, 101138,
                         103101, 103102, 103104, 103105, 103106, 103109, 103110, 103111, 103112, 103115,
                         103118, 106101, 106102, 115106, 118105, 121392, 136102, 151106, 158101, 162102,
                         166104, 170104, 173104, 103127};

void CheckPlayer(Dax::CPlayer& player, size_t length)
{
    Dax::GameMap* map = fuzz::WalkableMap();
    for (const PathSeek::PathwayNode& n : player.GetPathWay().GetWay())
        fuzz::Check(n.x >= 0 && n.y >= 0 && n.x < map->GetXTiledNum() && n.y < map->GetYTiledNum(),
                    "a way point off the map");
    fuzz::Check(player.GetBuffList().size() * 34 <= length, "more buffs than the record carried");
    for (const Dax::SBuffInfo& buff : player.GetBuffList())
        fuzz::Check(buff.pairs.size() * 5 <= length, "a buff holds more pairs than the record carried");
    fuzz::Check(player.GetBeastList().size() * 4 <= length, "more beasts than the record carried");
    for (int slot = 1; slot <= 10; ++slot)
        if (Dax::CEquipment* item = player.GetEquipByPositon(slot))
            fuzz::Check(item->GetKind() == slot, "a worn item outside its kind's slot");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const uint8_t pick = in.Byte();
    const size_t length = in.RestSize();

    std::unique_ptr<FuzzPlayer> player(new FuzzPlayer());
    if (pick == 0) {
        Dax::CDataParse parse(in.Rest(), static_cast<unsigned>(length), true);
        fuzz::Check(player->Init(7, parse), "the appear record was refused");
        fuzz::Check(parse.GetLength() <= length, "read past the record");
        if (!parse.Failed()) fuzz::Reached();
    } else if (pick == 0xff) {
        // A record is 17 bytes; a message stored whole or not at all.
        const bool stored = Dax::ApplyAllGemInfo(*player, in.Rest(), static_cast<unsigned>(length));
        fuzz::Check(stored || player->GetGemInfo()->empty(), "a dropped gem message left records");
        fuzz::Check(player->GetGemInfo()->size() * 17 <= length, "more gems than the message carried");
        if (stored) fuzz::Reached();
    } else {
        const unsigned id = kIds[pick % (sizeof(kIds) / sizeof(kIds[0]))];
        const std::vector<long long> before = fuzz::EntityState(*player);
        const size_t beasts = player->GetBeastList().size();
        player->MessageProc(id, in.Rest(), static_cast<unsigned>(length));
        if (fuzz::EntityState(*player) != before || player->GetBeastList().size() != beasts) fuzz::Reached();
    }
    CheckPlayer(*player, length);
    for (int i = 0; i < 3; ++i) player->Update(0.05f);
    player.reset();
    fuzz::AfterInput();
    return 0;
}
