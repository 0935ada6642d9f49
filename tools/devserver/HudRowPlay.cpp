/*
 * Sends one batch of frames that changes the hero's HP and experience and brings a boss and
 * another player into view, once the hero's map has loaded. Tick() is called repeatedly: the first
 * call on the wanted map notes how many 101207 frames have arrived, and a later call that finds
 * more of them sends what Frames() builds. After that m_bSent makes every call return at once.
 */
#include "devserver/HudRowPlay.h"

#include <cstdio>

#include "fixtures/MonsterRecords.h"
#include "fixtures/PlayerRecords.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "loopback/ProtocolServer.h"
#include "ui/HudRowLayouts.h"

namespace devserver {

namespace {

const uint64_t kHeroId = 900;
const int kTile = 25;

std::string Frame(uint32_t id, const fixtures::Bytes& body)
{
    return loopback::EncodeServerFrame(id, std::string(body.begin(), body.end()));
}

// Gives the pixel at the middle of a tile: tile 10 becomes 10 * 25 + 12 = 262. The result has to
// fit 16 bits, which holds up to tile 1310.
int16_t Pixel(int tile) { return static_cast<int16_t>(tile * kTile + kTile / 2); }

}  // namespace

bool WriteHudRowContent(const std::string& dir)
{
    const std::vector<fixtures::Column> columns = fixtures::CharacterTableColumns();
    fixtures::TableWriter levels(columns);
    const long long needed[] = {1000, 5000, 20000, 60000};
    // Level n takes needed[n - 1], so level 1 gets 1000 and level 4 gets 60000; a longer loop
    // needs a longer array.
    for (int level = 1; level <= 4; ++level)
        levels.AddRow(fixtures::LayoutRow(columns, {{1, level}, {12, needed[level - 1]}}));
    return uiw::SaveHudRowAssets(dir) && levels.WriteFile(dir + "/res/d_character.res");
}

HudRowPlay::HudRowPlay(int mapId, int arrivalX, int arrivalY) : m_nMapId(mapId), m_nX(arrivalX), m_nY(arrivalY) {}

void HudRowPlay::Tick(loopback::ProtocolServer& game, int heroMapId)
{
    if (m_bSent || heroMapId != m_nMapId)
        return;
    const size_t loads = game.framesWithId(101207).size();
    // The count covers the whole connection, so loads from before this point must be set aside;
    // without this baseline an old one would trigger the batch at once.
    if (!m_bArmed) {
        m_bArmed = true;
        m_nLoadsBefore = loads;
        return;
    }
    if (loads <= m_nLoadsBefore)
        return;
    for (const std::string& frame : Frames())
        game.send(frame);
    m_bSent = true;
    std::printf("devserver: map %d: the hero's HP and experience change; a boss and a player come into view\n",
                m_nMapId);
    std::fflush(stdout);
}

std::vector<std::string> HudRowPlay::Frames() const
{
    std::vector<std::string> frames;
    frames.push_back(Frame(103109, fixtures::ByteWriter().U64(kHeroId).I32(15999).I32(20000).bytes()));
    frames.push_back(Frame(103103, fixtures::ByteWriter().U64(123).bytes()));
    fixtures::MonsterAppearRecord boss;
    boss.id = kBossId;
    boss.templateId = kBossTemplate;
    boss.name = "黑风寨主";
    boss.mapId = m_nMapId;
    boss.level = 30;
    // Both figures are placed relative to the arrival tile, the boss shifted along x and the
    // player along y.
    boss.x = Pixel(m_nX + kBossTileDx);
    boss.y = Pixel(m_nY);
    boss.hp = boss.maxHp = 12000;
    frames.push_back(Frame(101102, boss.Encode()));
    fixtures::PlayerAppearRecord player;
    player.name = "过路侠客";
    player.level = 12;
    player.x = Pixel(m_nX);
    player.y = Pixel(m_nY + kPlayerTileDy);
    fixtures::ByteWriter w;
    // The player's id is written ahead of the encoded record, whereas the boss record carries its
    // own id.
    w.U64(kPlayerId);
    w.Raw(player.Encode());
    frames.push_back(Frame(101101, w.bytes()));
    return frames;
}

}  // namespace devserver
