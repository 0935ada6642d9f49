// The shared ".res" table loader through every table manager: the first byte picks the
// manager, the rest is the inflated table (header, row count, rows), which the target
// compresses and writes under each file name the manager reads.

#include <functional>
#include <memory>
#include <vector>

#include "Config/BuffDataMgr.h"
#include "Config/CharacterMgr.h"
#include "Config/CommonAttributeDataMgr.h"
#include "Config/CommonLevelUpDataMgr.h"
#include "Config/EquipAppendDataMgr.h"
#include "Config/GemDataMgr.h"
#include "Config/HorseData.h"
#include "Config/JiaoChangeDataMgr.h"
#include "Config/LYXinFaDataMgr.h"
#include "Config/MonsterDropprobMgr.h"
#include "Config/OpenCellData.h"
#include "Config/ShopDataMgr.h"
#include "Config/SkillDataMgr.h"
#include "Config/SpriteTreePacket.h"
#include "Config/StrengDataMgr.h"
#include "Config/TableFile.h"
#include "Config/TaskExplorEpalaceMgr.h"
#include "Config/ZoneDataMgr.h"
#include "Eneity/TempletMgr.h"
#include "FuzzSupport.h"
#include "FuzzTables.h"
#include "Logic/Skill/RealmBasicDataMgr.h"
#include "Logic/Skill/RealmBreakDataMgr.h"
#include "Logic/Shop/VipAuthorityDataMgr.h"
#include "SDK/core/CDataParse.h"
#include "Utility/CGlobalData.h"
#include "fixtures/ResWriter.h"

using namespace Dax;

namespace {

// Makes the manager (which loads in its constructor or on the call shown) and lets it go.
template <class T>
void Scoped(const std::function<void(T&)>& load = nullptr)
{
    std::unique_ptr<T> mgr(new T());
    if (load) load(*mgr);
}

const std::vector<std::function<void()>>& Loaders()
{
    static const std::vector<std::function<void()>> all = {
        [] { Scoped<CBuffDataMgr>(); },
        [] { Scoped<CSkillDataMgr>(); },
        [] { Scoped<CLYXinFaDataMgr>(); },
        [] { Scoped<CLYXinFaExpDataMgr>(); },
        [] { Scoped<CHorseDataMgr>(); },
        [] { Scoped<CGemDataMgr>(); },
        [] { Scoped<CStrengDataMgr>(); },
        [] { Scoped<CItemStrengDataMgr>(); },
        [] { Scoped<CEquipAppendDataMgr>([](CEquipAppendDataMgr& m) { m.LoadData("res/d_equip_append.res"); }); },
        [] { Scoped<CMonsterDropprobMgr>(); },
        [] { Scoped<COpenCellData>(); },
        [] { Scoped<CShopDataMgr>(); },
        // The process-wide character table only grows: its row reader runs on its own.
        [] {
            std::vector<std::unique_ptr<CCharacter>> rows;
            LoadTableRows<CCharacter>(
                STableFile("d_character.res"), [](CDataParse& in, CCharacter& c) { c.Init(in); },
                [&rows](std::unique_ptr<CCharacter> c) { rows.push_back(std::move(c)); });
        },
        [] { Scoped<ZoneDataMgr>([](ZoneDataMgr& m) { m.Init(); }); },
        [] { Scoped<CJiaoChangeDataMgr>(); },
        [] { Scoped<CTaskExplorEpalaceMapMgr>(); },
        [] { Scoped<CTaskExplorEpalaceMgr>(); },
        [] { Scoped<CTaskExplorEpalaceRewardsMgr>(); },
        [] { Scoped<CSpriteTreePacket>(); },
        [] { Scoped<CCommonAttributeDataMgr>([](CCommonAttributeDataMgr& m) { m.InitData(); }); },
        [] { Scoped<CCommonLevelUpDataMgr>([](CCommonLevelUpDataMgr& m) { m.InitData(); }); },
        [] { Scoped<CTempletMgr>([](CTempletMgr& m) { m.Init(); }); },
        [] { Scoped<CGlobalData>([](CGlobalData& m) { m.Init(); }); },
        [] { Scoped<CRealmBasicDataMgr>(); },
        [] { Scoped<CRealmBreakDataMgr>(); },
        [] { Scoped<CVipAuthorityDataMgr>([](CVipAuthorityDataMgr& m) { m.Init(); }); },
    };
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::AssetRoot();
    if (Loaders().size() != fuzz::TableTargets().size()) fuzz::Fail("table list and loaders differ");
    fuzz::InputCursor in(data, size);
    const size_t pick = in.Byte() % Loaders().size();
    // Level 1: the inflater sees the same bytes whatever the level.
    const fixtures::Bytes packed = fixtures::ZlibCompress(in.Rest(), in.RestSize(), 1);
    for (const std::string& file : fuzz::TableTargets()[pick].files)
        fuzz::WriteAsset("res/" + file, packed.data(), packed.size());
    int logged = 0;
    SetConfigLogObserver([&logged](const std::string&, const std::string&) { ++logged; });
    Loaders()[pick]();
    SetConfigLogObserver(nullptr);
    // Loaded: the manager logged no failure and its table had rows for the shared row loop.
    CTableReader table;
    if (logged == 0 && table.Open(STableFile(fuzz::TableTargets()[pick].files[0])) == CTableReader::kReady &&
        table.RowCount() > 0)
        fuzz::Reached();
    fuzz::AfterInput();
    return 0;
}
