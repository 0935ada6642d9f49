// The pet's readers: the appear record 101104 and the pet messages (280, 101133,
// 101134, 110105, 136102) on a 20 x 12 map with one pet template of highest
// level 60. Whatever the bytes, nothing reads past the record, the way stays on
// the map, the level stays within the template's and a buff list holds no more
// entries than the bytes could carry. First byte picks the reader: 0 the appear
// record, else a message id.

#include <memory>

#include "FuzzMap.h"
#include "EntityState.h"
#include "FuzzSupport.h"
#include "Eneity/Pet.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Pet/PetDataMgr.h"
#include "SDK/core/CDataParse.h"

namespace {

class FuzzPet : public Dax::CPet {
public:
    ~FuzzPet() override { m_activityMgr.ClearAllActivity(); }
};

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        fuzz::WalkableMap();
        Dax::CPetTemplateAttribute templet;
        templet.m_strName = "pet";
        templet.m_strSceneRes = "1";
        templet.m_nMaxLv = 60;
        Dax::CPetDataMgr::Inst()->AddTemplate(1, templet);
        new Dax::CTempletMgr();
        if (!Dax::CTempletMgr::GetInstance()->Init()) fuzz::Fail("templates not loaded");
        if (!Dax::CTempletMgr::GetInstance()->GetTempletObj(Dax::ECT_PET, 1)) fuzz::Fail("pet template not built");
        return true;
    }();
    (void)s_done;
}

const unsigned kIds[] = {280, 101133, 101134, 110105, 136102};

void CheckPet(Dax::CPet& pet, size_t length)
{
    Dax::GameMap* map = fuzz::WalkableMap();
    for (const PathSeek::PathwayNode& n : pet.GetPathWay().GetWay())
        fuzz::Check(n.x >= 0 && n.y >= 0 && n.x < map->GetXTiledNum() && n.y < map->GetYTiledNum(),
                    "a way point off the map");
    fuzz::Check(pet.GetBuffList().size() * 34 <= length, "more buffs than the record carried");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const uint8_t pick = in.Byte();
    const size_t length = in.RestSize();

    std::unique_ptr<FuzzPet> pet(new FuzzPet());
    pet->Copy(Dax::CTempletMgr::GetInstance()->GetTempletObj(Dax::ECT_PET, 1));
    if (pick == 0) {
        Dax::CDataParse parse(in.Rest(), static_cast<unsigned>(length), true);
        pet->InitInstance(&parse);
        fuzz::Check(parse.GetLength() <= length, "read past the record");
        fuzz::Check(pet->GetLevel() <= 60, "a level above the template's highest");
        if (!parse.Failed()) fuzz::Reached();
    } else {
        const unsigned id = kIds[pick % (sizeof(kIds) / sizeof(kIds[0]))];
        const std::vector<long long> before = fuzz::EntityState(*pet);
        pet->MessageProc(id, in.Rest(), static_cast<unsigned>(length));
        if (fuzz::EntityState(*pet) != before) fuzz::Reached();
    }
    CheckPet(*pet, length);
    for (int i = 0; i < 3; ++i) pet->Update(0.05f);
    pet.reset();
    fuzz::AfterInput();
    return 0;
}
