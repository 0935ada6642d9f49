// The map panel's readers: the first byte picks one of the four panel tables (the rest,
// compressed, becomes that file while the other three are empty) or the team position
// message 118112 as the team data and the panel read it. Whatever the bytes, loading
// stops at the end of the data, the queries run over what was kept, and a short
// position message changes neither the team nor the panel.

#include <memory>

#include "FuzzSupport.h"
#include "Logic/MapLogic/MapRes.h"
#include "Logic/MapLogic/Maplogic.h"
#include "Logic/Team/RoleTeam.h"
#include "fixtures/MapLayouts.h"
#include "fixtures/MapPanelTables.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"

namespace {

const char* const kTables[4] = {"res/d_minimapshow.res", "res/d_transfer.res", "res/d_npc.res", "res/d_monster.res"};
const size_t kPositionBytes = 8 + 2 + 2 + 1;

void WriteEmptyTables()
{
    const std::vector<fixtures::Column> columns[4] = {fixtures::MiniMapShowTableColumns(),
                                                      fixtures::TransferTableColumns(), fixtures::NpcTableColumns(),
                                                      fixtures::MonsterTableColumns()};
    for (int i = 0; i < 4; ++i) {
        const fixtures::Bytes empty = fixtures::TableWriter(columns[i]).Compressed();
        fuzz::WriteAsset(kTables[i], empty.data(), empty.size());
    }
}

void Tables(uint8_t pick, const uint8_t* body, size_t length)
{
    WriteEmptyTables();
    const fixtures::Bytes plain(body, body + length);
    const fixtures::Bytes file = fixtures::ZlibCompress(plain);
    fuzz::WriteAsset(kTables[pick], file.data(), file.size());
    Dax::CMapRes res;
    fuzz::Check(res.Initialize(), "a table that exists was refused");
    // Every row needs at least four bytes: no table may hold more rows than its bytes allow.
    const size_t most = length / 4;
    fuzz::Check(res.GetMiniMapRows().size() <= most && res.GetAllTransfer().size() <= most &&
                    res.GetAllNpc().size() <= most && res.GetAllMonster().size() <= most,
                "more rows than the data holds");
    if (!res.GetMiniMapRows().empty() || !res.GetAllTransfer().empty() || !res.GetAllNpc().empty() ||
        !res.GetAllMonster().empty())
        fuzz::Reached();
    int steps = 0;
    for (const Dax::MiniMapShow& row : res.GetMiniMapRows()) {
        if (++steps > 16) break;
        res.GetForLevel(row.nMapId);
        res.GetAverageLevel(row.nMapId);
        fuzz::Check(res.GetMonsterVecter(row.nMapId).nMapId == row.nMapId, "a panel row under the wrong map");
    }
    for (const Dax::TransferInfo& row : res.GetAllTransfer()) {
        if (++steps > 32) break;
        for (const Dax::TranUseInfo& use : res.GetTransferVecter(row.nMapId))
            fuzz::Check(use.nMapId == row.nMapId, "a transfer point of another map");
    }
    for (const Dax::NpcInfo& npc : res.GetAllNpc()) {
        if (++steps > 48) break;
        for (const Dax::NpcInfo& listed : res.GetNpcVecter(npc.nMapId))
            fuzz::Check(listed.nShowPlace != 3, "an NPC left out of the list was listed");
    }
    for (const Dax::MonsterInfo& monster : res.GetAllMonster()) {
        if (++steps > 64) break;
        fuzz::Check(res.GetMonsterInfo(monster.nTemplateId).nTemplateId == monster.nTemplateId, "a monster under the wrong id");
    }
}

void Position(const uint8_t* body, size_t length)
{
    Dax::CRoleTeam::DestroyInstance();
    std::unique_ptr<Dax::CRoleTeam> team(new Dax::CRoleTeam());
    Dax::STeamMemberInfo member;
    unsigned long long id = 0;
    for (size_t i = 0; i < 8 && i < length; ++i) id = (id << 8) | body[i];
    member.llPlayerId = id;
    member.nPosX = 7;
    member.nPosY = 9;
    team->GetMemberInfoVec().push_back(member);
    team->MessageProc(118112, body, static_cast<unsigned int>(length));
    const Dax::STeamMemberInfo* after = team->FindMember(id);
    fuzz::Check(after != nullptr, "the member went");
    if (length < kPositionBytes)
        fuzz::Check(after->nPosX == 7 && after->nPosY == 9, "a short position moved the member");
    else {
        fuzz::Check(after->nPosX == ((body[8] << 8) | body[9]) && after->nPosY == ((body[10] << 8) | body[11]),
                    "the member is not where the message says");
        fuzz::Reached();
    }
    // The panel without a window reads it too and leaves nothing behind.
    std::unique_ptr<Dax::CMaplogic> panel(new Dax::CMaplogic());
    fuzz::Check(panel->MessageProc(118112, body, static_cast<unsigned int>(length)) == 1, "118112 answered otherwise");
    fuzz::Check(panel->GetTeamDots().empty(), "a closed panel drew a team dot");
    for (unsigned int client : {139u, 140u, 251u}) panel->MessageProc(client, body, static_cast<unsigned int>(length));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::AssetRoot();
    if (size < 1) return 0;
    const uint8_t pick = data[0] % 5;
    if (pick < 4)
        Tables(pick, data + 1, size - 1);
    else
        Position(data + 1, size - 1);
    fuzz::AfterInput();
    return 0;
}
