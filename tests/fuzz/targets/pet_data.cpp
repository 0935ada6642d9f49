// The hero's pets and the pet tables: the first byte picks the reader. 0 and 1 are the
// inflated level and template tables (compressed here and written under their names,
// the other table a small valid one); any other value picks a pet message id, read by
// the pet data manager over two owned pets. A message the manager refuses leaves every
// record as it was; whatever the bytes, the lists hold no more than the bytes carried.

#include <memory>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "Logic/Pet/PetDataMgr.h"
#include "fixtures/PetRecords.h"
#include "fixtures/ResWriter.h"

namespace {

const unsigned kIds[] = {110101, 110102, 110103, 110104, 110105, 110106, 110107,
                         110108, 110109, 110110, 110112, 110115};

std::string Snapshot(Dax::CPetDataMgr& pets) {
    std::ostringstream out;
    for (const auto& entry : *pets.GetInstDataContainer()) {
        const Dax::CRolePetInstAttrib& p = *entry.second;
        out << entry.first << ":" << p.GetInstID() << "," << p.GetCurLv() << "," << p.GetCurLife() << ","
            << p.GetMaxLife() << "," << p.GetMoveSpeed() << "," << p.GetFitTimesTotal() << ","
            << p.GetFitTimesToday() << "," << p.GetReliveCount() << "," << p.GetMLTimesTotal() << ","
            << p.GetMLTimesToday() << "," << p.GetIsFight() << "," << p.GetSkills().size();
        for (const auto& a : p.GetAddAttribs()) out << " " << a.first << "=" << a.second;
        for (const auto& a : p.GetLatestMLAttribs()) out << " l" << a.first << "=" << a.second;
        out << ";";
    }
    return out.str();
}

void CheckSizes(Dax::CPetDataMgr& pets, size_t length) {
    for (const auto& entry : *pets.GetInstDataContainer()) {
        const Dax::CRolePetInstAttrib& p = *entry.second;
        fuzz::Check(p.GetInstID() != 0, "a pet of instance 0 kept");
        // The smallest skill: instance, id, level and an empty effect count.
        fuzz::Check(p.GetSkills().size() * 18 <= length, "more skills than the bytes carried");
        fuzz::Check(p.GetAddAttribs().size() * 8 <= length + 16, "more attributes than the bytes carried");
    }
}

void Owned(Dax::CPetDataMgr& pets) {
    fixtures::PetInstRecord a, b;
    a.instanceId = 7001;
    a.templateId = 1;
    a.added = {{11, 3}};
    a.training = {{12, 2}};
    b.instanceId = 7002;
    b.templateId = 2;
    b.fighting = 1;
    const fixtures::Bytes list = fixtures::PetListMessage({a, b});
    if (!pets.MessageProc(110101, list.data(), static_cast<unsigned>(list.size())))
        fuzz::Fail("the starting pets were refused");
}

void Table(const char* name, const uint8_t* data, size_t size) {
    const fixtures::Bytes packed = fixtures::ZlibCompress(data, size, 1);
    fuzz::WriteAsset(std::string("res/") + name, packed.data(), packed.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::AssetRoot();
    fuzz::InputCursor in(data, size);
    const uint8_t pick = in.Byte();
    const size_t length = in.RestSize();
    std::unique_ptr<Dax::CPetDataMgr> pets(new Dax::CPetDataMgr());
    if (pick < 2) {
        fixtures::PetTables other;
        other.pets.resize(1);
        other.levels.resize(1);
        fixtures::TableWriter info(fixtures::PetInfoTableColumns());
        for (const auto& r : other.pets) info.AddRow(r.ToRow());
        fixtures::TableWriter level(fixtures::PetAttributeTableColumns());
        for (const auto& r : other.levels) level.AddRow(r.ToRow());
        const fixtures::Bytes infoBytes = info.Plain(), levelBytes = level.Plain();
        if (pick == 0) {
            Table("d_petattribute.res", in.Rest(), length);
            Table("d_petinfo.res", infoBytes.data(), infoBytes.size());
        } else {
            Table("d_petattribute.res", levelBytes.data(), levelBytes.size());
            Table("d_petinfo.res", in.Rest(), length);
        }
        const bool loaded = pets->Init();
        fuzz::Check(loaded == pets->IsLoaded(), "the loaded flag differs from the answer");
        if (loaded) {
            const Dax::CPetDataMgr::TemplateMap* all = pets->GetTPDataContainer();
            fuzz::Check(!all || all->size() * 4 <= length + 1024, "more templates than rows carried");
            if (all && !all->empty() && pick == 1) fuzz::Reached();
            if (pick == 0 && pets->GetFightDataByLv(1, 1)) fuzz::Reached();
        }
    } else {
        Owned(*pets);
        const unsigned id = kIds[pick % (sizeof(kIds) / sizeof(kIds[0]))];
        const std::string before = Snapshot(*pets);
        const bool taken = pets->MessageProc(id, in.Rest(), static_cast<unsigned>(length));
        if (!taken) fuzz::Check(Snapshot(*pets) == before, "a refused message changed the pets");
        else fuzz::Reached();
        CheckSizes(*pets, length);
    }
    pets.reset();
    fuzz::AfterInput();
    return 0;
}
