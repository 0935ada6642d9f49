// The monster's readers: its table row, the appear record 101102 (also the
// payload of 114109) and the messages 114101-114110, on a 20 x 12 map. Whatever
// the bytes, nothing reads past the input, the way stays on the map, the buff
// and skill lists hold no more entries than the bytes could carry, and a few
// frames of its actions run without fault.
// First byte picks the reader: 0 the appear record, 1 the table row, else a message id.

#include <memory>

#include "FuzzMap.h"
#include "EntityState.h"
#include "FuzzSupport.h"
#include "Eneity/Monster.h"
#include "SDK/core/CDataParse.h"

namespace {

class FuzzMonster : public Dax::CMonster {
public:
    FuzzMonster() { _SetEntityID(7); }
    ~FuzzMonster() override { m_activityMgr.ClearAllActivity(); }
};

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        fuzz::WalkableMap();
        // Draws from a fixed sequence, so that a failing input fails again.
        Dax::CMonster::SetRandomSource([]() -> long {
            static long s_next = 0;
            return s_next++;
        });
        return true;
    }();
    (void)s_done;
}

const unsigned kIds[] = {114101, 114102, 114103, 114104, 114105, 114106, 114107, 114108, 114109, 114110};

void CheckMonster(Dax::CMonster& monster, size_t length)
{
    Dax::GameMap* map = fuzz::WalkableMap();
    for (const PathSeek::PathwayNode& n : monster.GetPathWay().GetWay())
        fuzz::Check(n.x >= 0 && n.y >= 0 && n.x < map->GetXTiledNum() && n.y < map->GetYTiledNum(),
                    "a way point off the map");
    fuzz::Check(monster.GetBuffList().size() * 34 <= length, "more buffs than the record carried");
    fuzz::Check(monster.GetSkillList().size() * 2 <= length, "more skills than the row carried");
    fuzz::Check(monster.GetTurnToInfo().size() <= 9, "more turn-to labels than bits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const uint8_t pick = in.Byte();
    const size_t length = in.RestSize();

    std::unique_ptr<FuzzMonster> monster(new FuzzMonster());
    if (pick <= 1) {
        Dax::CDataParse parse(in.Rest(), static_cast<unsigned>(length), true);
        if (pick == 0)
            monster->InitInstance(&parse);
        else
            monster->InitTemplate(parse);
        fuzz::Check(parse.GetLength() <= length, "read past the record");
        if (!parse.Failed()) fuzz::Reached();
    } else {
        const unsigned id = kIds[pick % (sizeof(kIds) / sizeof(kIds[0]))];
        const std::vector<long long> before = fuzz::EntityState(*monster);
        monster->MessageProc(id, in.Rest(), static_cast<unsigned>(length));
        if (fuzz::EntityState(*monster) != before) fuzz::Reached();
    }
    CheckMonster(*monster, length);
    for (int i = 0; i < 3; ++i) monster->Update(0.05f);
    monster.reset();
    fuzz::AfterInput();
    return 0;
}
