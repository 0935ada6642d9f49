#include "devserver/DevServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <chrono>
#include <fstream>
#include <iterator>

#include "devserver/PlayClock.h"
#include "devserver/TransferPlay.h"
#include "devserver/ZonePlay.h"  // the zone manager
#include "devserver/GuildPlay.h"
#include "devserver/HubPlay.h"
#include "devserver/BagPlay.h"
#include "devserver/HudControlPlay.h"
#include "devserver/SkillGridPlay.h"
#include "devserver/SkillBookPlay.h"
#include "devserver/CountryCourtPlay.h"
#include "devserver/CountryPlay.h"
#include "devserver/HudRowPlay.h"
#include "devserver/MailPlay.h"
#include "ui/CharacterLayouts.h"
#include "ui/EquipTipLayouts.h"
#include "ui/TipsLayouts.h"
#include "ui/BagWindowLayouts.h"
#include "ui/SkillBookTipLayouts.h"
#include "ui/SkillTipLayouts.h"
#include "ui/BossTipLayouts.h"
#include "ui/GemTipLayouts.h"
#include "devserver/StorePlay.h"
#include "devserver/PresagePlay.h"
#include "devserver/AmuletPlay.h"
#include "devserver/CompanionPlay.h"
#include "devserver/LegendPlay.h"
#include "devserver/GrowthPlay.h"  // equipment growth
#include "devserver/ShopPlay.h"  // the shop
#include "ui/ShopLayouts.h"  // the shop's dialogs
#include "ui/GrowthLayouts.h"
#include "devserver/PetPlay.h"
#include "devserver/FourBeastsPlay.h"
#include "devserver/TeamPlay.h"
#include "devserver/FriendPlay.h"
#include "ui/LegendLayouts.h"
#include "ui/DungeonLayouts.h"
#include "ui/CountryLayouts.h"
#include "ui/HudControlLayouts.h"
#include "devserver/HudPopupPlay.h"
#include "devserver/NearPlay.h"
#include "devserver/OtherPlayerPlay.h"  // looking at another player, the rename card
#include "devserver/ChatStripPlay.h"
#include "devserver/HudMapPlay.h"
#include "devserver/HudRoomPlay.h"
#include "devserver/NoticePlay.h"
#include "devserver/ScriptPlay.h"  // the script panel
#include "devserver/ChatPlay.h"
#include "devserver/ChatWinPlay.h"
#include "devserver/GuidePlay.h"
#include "devserver/TaskPlay.h"
#include "devserver/GmPlay.h"
#include "devserver/RankPlay.h"
#include "devserver/ActivityListPlay.h"
#include "devserver/MountPlay.h"
#include "devserver/HorseWeaponPlay.h"
#include "devserver/RankingPlay.h"  // the rankings
#include "devserver/RolePanelPlay.h"  // the hero's character panel
#include "devserver/RaceIslandPlay.h"  // the contest island
#include "devserver/SandFieldPlay.h"  // the sand-field challenge
#include "devserver/ClassicBattlePlay.h"  // the classic battle
#include "devserver/SevenWarriorPlay.h"  // the seven-warrior boss search
#include "devserver/FloodZonePlay.h"  // the flood zone: its application, map and figures
#include "devserver/StoryZonePlay.h"  // a story-zone run
#include "devserver/ZoneTypePlay.h"   // the story zone's own messages
#include "devserver/DungeonPlay.h"  // the dungeon panel and the field-boss list
#include "devserver/ArenaPlay.h"  // the arena
#include "ui/RankLayouts.h"
#include "ui/ActivityHubLayouts.h"
#include "devserver/LoginServers.h"
#include "devserver/UpdateContent.h"
#include "devserver/GodTreePlay.h"  // fruit tree
#include "devserver/MarriagePlay.h"  // marriage
#include "devserver/StallPlay.h"  // the stall market, the trade partner
#include "devserver/VipHuntPlay.h"  // the VIP windows, the treasure hunt, the promoter
#include "fixtures/BuffTables.h"
#include "fixtures/CountryRecords.h"
#include "fixtures/CsvWriter.h"
#include "fixtures/HeroSkillRecords.h"
#include "ui/BuffLayouts.h"
#include "fixtures/HeroRecords.h"
#include "fixtures/MonsterRecords.h"
#include "fixtures/NpcRecords.h"
#include "fixtures/PlayerRecords.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TransferWorld.h"
#include "fixtures/UIExcludeConfig.h"
#include "maps/MapWriter.h"
#include "fixtures/Layouts.h"
#include "fixtures/PlistWriter.h"
#include "fixtures/ResWriter.h"
#include "loopback/HttpFileServer.h"
#include "loopback/ProtocolServer.h"
#include "ui/HubLayouts.h"
#include "ui/HudPopupLayouts.h"
#include "ui/ItemTipLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/LoadingAssets.h"
#include "ui/LoginLayouts.h"
#include "ui/MeditationLayouts.h"
#include "ui/NpcDialogLayouts.h"
#include "ui/NoticeLayouts.h"
#include "ui/TipsPetLayouts.h"
#include "ui/TaskLayouts.h"
#include "ui/UiWriter.h"
#include "ui/GodTreeLayouts.h"  // fruit tree
#include "ui/EpalaceHuntLayouts.h"  // treasure-hunt board
#include "ui/GuildLayouts.h"  // guild
#include "ui/GuildNewsLayouts.h"  // guild news and server list
#include "ui/GuildPanelsLayouts.h"  // the guild's development tab and creation form
#include "ui/GuildMembersLayouts.h"  // the guild's members tab and its office dialogs
#include "ui/MarriageLayouts.h"  // marriage
#include "ui/StallLayouts.h"  // the stall market and its earnings
#include "ui/TradeLayouts.h"  // face-to-face trade
#include "ui/PromoterLayouts.h"  // promoter
#include "ui/LotteryLayouts.h"  // the platform lottery
#include "ui/StallDialogLayouts.h"  // the stall's put-on-shelf, re-price and purchase dialogs
#include "ui/StoryZoneLayouts.h"  // the story-zone window and the quit dialogs

namespace devserver {

namespace {

const size_t kMaxRequest = 8192;

std::string QueryValue(const std::string& target, const std::string& key)
{
    size_t q = target.find('?');
    if (q == std::string::npos)
        return std::string();
    std::string query = target.substr(q + 1);
    size_t at = 0;
    while (at <= query.size()) {
        size_t amp = query.find('&', at);
        std::string pair = query.substr(at, amp == std::string::npos ? std::string::npos : amp - at);
        if (pair.compare(0, key.size() + 1, key + "=") == 0)
            return pair.substr(key.size() + 1);
        if (amp == std::string::npos)
            break;
        at = amp + 1;
    }
    return std::string();
}

std::string ReadText(const std::string& path)
{
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

uiw::Common Place(const char* name, float x, float y, float w, float h, bool enable = true, bool visible = true)
{
    uiw::Common c;
    c.name = name;
    c.x = x, c.y = y, c.width = w, c.height = h;
    c.isEnable = enable;
    c.isVisible = visible;
    return c;
}

uiw::StaticText Text(const char* name, float x, float y, float w, float h, bool visible = true)
{
    uiw::StaticText t;
    static_cast<uiw::Common&>(t) = Place(name, x, y, w, h, false, visible);
    return t;
}

uiw::Button Button(const char* name, float x, float y, float w, float h, bool visible = true)
{
    uiw::Button b;
    static_cast<uiw::Common&>(b) = Place(name, x, y, w, h, true, visible);
    return b;
}

// The update screen's window and the window of its prompts, with the widgets it names.
bool WriteUpdateScreenLayouts(const std::string& dir)
{
    uiw::UiWriter screen;
    screen.Root(Place("download", 0, 0, 960, 640), 13);
    uiw::StaticImage picture;
    static_cast<uiw::Common&>(picture) = Place("login_frame_loading1", 0, 0, 960, 640, false);
    screen.Image(picture);
    screen.Text(Text("static_txt_dangqianbanben", 20, 20, 300, 28));
    screen.Text(Text("static_txt_ziyuanbanben", 20, 52, 300, 28));
    uiw::StaticImage back;
    static_cast<uiw::Common&>(back) = Place("backgroud", 230, 200, 500, 240, false, false);
    screen.Image(back);
    screen.Text(Text("intro_txt", 256, 230, 447, 90, false));
    screen.ButtonRec(Button("enter_btn", 290, 350, 160, 56, false));
    screen.ButtonRec(Button("cancle_btn", 510, 350, 160, 56, false));
    screen.ButtonRec(Button("currency_btn211", 800, 20, 140, 50, false));
    uiw::StaticImage placeholder;
    static_cast<uiw::Common&>(placeholder) = Place("zanshitupian", 0, 0, 960, 640, false, false);
    screen.Image(placeholder);
    screen.Text(Text("static_txt_ts", 180, 520, 600, 30));
    uiw::Progress bar;
    static_cast<uiw::Common&>(bar) = Place("download_progress_u1", 180, 560, 600, 24, false);
    bar.foreImage = "download_bar.png";
    bar.backImage = "download_bar_bg.png";
    screen.ProgressRec(bar);
    screen.Text(Text("static_txt_djbb", 20, 600, 300, 28));
    screen.Text(Text("static_txt_gfbb", 640, 600, 300, 28));

    uiw::UiWriter prompt;
    prompt.Root(Place("updatanews", 230, 170, 500, 300), 3);
    prompt.Text(Text("static_txt1", 250, 200, 460, 150));
    prompt.ButtonRec(Button("currency_btn211", 270, 380, 160, 56));
    prompt.ButtonRec(Button("currency_btn212", 530, 380, 160, 56));
    // The bar's pictures come from the first sheet the screen loads.
    std::vector<uiw::SheetFrame> frames(2);
    frames[0].name = "download_bar.png";
    frames[0].x = 0, frames[0].y = 0, frames[0].w = 60, frames[0].h = 24;
    frames[1].name = "download_bar_bg.png";
    frames[1].x = 0, frames[1].y = 32, frames[1].w = 60, frames[1].h = 24;
    return screen.Save(dir + "/ui/960X640/download.ui") && prompt.Save(dir + "/ui/960X640/updatanews.ui") &&
           uiw::SaveBytes(dir + "/ui/currency1.vimg", uiw::TinyImage(64, 64)) &&
           uiw::SaveText(dir + "/ui/currency1.plist", uiw::SheetPlist("currency1.vimg", frames));
}

// The port of the first "http://127.0.0.1:<port>" after the marker in an asset file; 0 when none.
unsigned short PortIn(const std::string& file, const std::string& marker)
{
    std::string text = ReadText(file);
    const std::string at = marker + "http://127.0.0.1:";
    size_t found = text.find(at);
    long port = found == std::string::npos ? 0 : std::strtol(text.c_str() + found + at.size(), nullptr, 10);
    return port > 0 && port <= 65535 ? static_cast<unsigned short>(port) : 0;
}

// A client keeps its local version file (with the version file's address) and the
// downloaded tables (with the statistics address) from run to run: the servers listen
// again on the ports the assets of the last run name, when they are free.
loopback::HttpFileServer* MakeUpdateServer(const std::string& assetsDir)
{
    unsigned short port = PortIn(assetsDir + "/localVersion.xml", "<version_url>");
    if (port != 0) {
        try {
            return new loopback::HttpFileServer(static_cast<unsigned short>(port));
        } catch (const std::exception&) {
            std::printf("devserver: port %u is taken; a client's kept local version file will not reach the "
                        "updates\n",
                        static_cast<unsigned>(port));
        }
    }
    return new loopback::HttpFileServer();
}

bool WriteAll(int fd, const std::string& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string StatisticsEcho(const std::string& target)
{
    return "mainType=" + QueryValue(target, "mainType") + "&subType=" + QueryValue(target, "subType");
}

HttpServer::HttpServer(unsigned short port)
{
    m_listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    bool bound = ::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
    if (!bound && port != 0) {
        addr.sin_port = 0;
        bound = ::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
    }
    if (!bound || ::listen(m_listenFd, 16) != 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        return;
    }
    socklen_t len = sizeof(addr);
    ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    m_acceptor = std::thread(&HttpServer::acceptLoop, this);
}

HttpServer::~HttpServer()
{
    stop();
}

void HttpServer::stop()
{
    m_stopping.store(true);
    if (m_acceptor.joinable())
        m_acceptor.join();
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
    }
}

void HttpServer::setServerList(const std::string& document)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_serverList = document;
}

void HttpServer::setSwitchList(const std::string& list)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_switchList = list;
}

std::vector<std::string> HttpServer::requests() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_requests;
}

std::string HttpServer::answer(const std::string& target, bool* found) const
{
    std::string path = target.substr(0, target.find('?'));
    *found = true;
    std::lock_guard<std::mutex> hold(m_mutex);
    if (path == "/serverlist.txt")
        return m_serverList;
    if (path == "/switches.txt")
        return m_switchList;
    if (path == "/Game-Statistics/statistics/add-statisticsinfo.do")
        return StatisticsEcho(target);
    // The promoter list and the lottery codes.
    if (path == kPromoterListPath)
        return PromoterListDocument("http://127.0.0.1:" + std::to_string(m_port));
    if (path == kLotteryKeyPath)
        return LotteryReply(target, found);
    *found = false;
    return std::string();
}

void HttpServer::acceptLoop()
{
    // One connection at a time is plenty for the client's few requests.
    while (!m_stopping.load()) {
        pollfd p{m_listenFd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        int fd = ::accept(m_listenFd, nullptr, nullptr);
        if (fd < 0)
            continue;
        serve(fd);
        ::close(fd);
    }
}

void HttpServer::serve(int fd)
{
    std::string request;
    char buf[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequest) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0)
            return;
        ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
        if (n <= 0)
            return;
        request.append(buf, static_cast<size_t>(n));
    }
    size_t sp1 = request.find(' ');
    size_t sp2 = sp1 == std::string::npos ? std::string::npos : request.find(' ', sp1 + 1);
    if (sp2 == std::string::npos)
        return;
    std::string target = request.substr(sp1 + 1, sp2 - sp1 - 1);
    bool found = false;
    std::string body = answer(target, &found);
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        m_requests.push_back(target);
    }
    std::printf("devserver: GET %s -> %d\n", target.c_str(), found ? 200 : 404);
    std::fflush(stdout);
    std::string reply = std::string(found ? "HTTP/1.0 200 OK" : "HTTP/1.0 404 Not Found") +
                        "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
                        "\r\nConnection: close\r\n\r\n" + body;
    WriteAll(fd, reply);
}

namespace {

std::string Frame(uint32_t id, const fixtures::Bytes& body)
{
    return loopback::EncodeServerFrame(id, std::string(body.begin(), body.end()));
}

// Shown on the map (30000 to 30010 are never shown): the main tasks are handed in to it.
const int kDemoNpcTemplate = TaskPlay::kHandInNpc;
const uint64_t kDemoHeroId = 900;  // the hero of MapContentFrames

// The guild's side of the game server: the demo's hero leads a guild with an ally and an enemy.
GuildResponder& DemoGuild()
{
    static GuildResponder s_guild(true, kDemoHeroId);
    return s_guild;
}

const int kDemoMonsterTemplate = 7001;
const int kDemoItemTemplate = 20001;
const int kDemoItemPicture = 2001;  // its "item_<id>.png"
// The base resource version the demo's update installs.
const char* const kDemoBaseVersion = "1.0.0";

// The demo map (60 x 40 open tiles) and a second map (40 x 30) joined by a transfer
// point each way, with their tables ("res/d_map.res", "res/d_transfer.res"), tiles,
// effects and the map-change screen, and the item, monster and NPC rows of what
// stands on the demo map.
bool WriteGameContent(const std::string& dir)
{
    std::vector<mapw::MapEntry> maps(2);
    maps[0].id = DevServer::kDemoMapId;
    maps[0].name = "演示地图";
    maps[0].grid = mapw::MapGrid(60, 40);
    maps[1].id = DevServer::kSecondMapId;
    maps[1].name = "演示二图";
    maps[1].grid = mapw::MapGrid(40, 30);
    maps.push_back(ZonePlay::SwordMap());  // the sword formation, behind a point of the second map
    maps.push_back(SandFieldPlay::BattleMap());  // the sand field's battles, reached by a challenge only
    for (const mapw::MapEntry& map : StoryZonePlay::StoryMaps())  // the story zones, reached by their entries only
        maps.push_back(map);
    maps.push_back(RaceIslandResponder::IslandMap());  // the contest island, reached by its entry only
    maps.push_back(FloodZoneResponder::FloodMap());  // the flood zone, reached by its application only
    maps.push_back(fixtures::CountryWarMapEntry());  // the country war's map, reached by the war's entry only
    if (!fixtures::WriteTransferWorld(dir, maps, DevServer::TransferPoints()))
        return false;
    if (!CountryResponder::WriteEffects(dir))  // the siege car's impact, the court page's seal
        return false;
    if (!StoryZonePlay::WriteEffects(dir))  // the reward cards' flip
        return false;
    const std::vector<fixtures::Column> items = fixtures::ItemTableColumns();
    fixtures::TableWriter itemTable(items);
    itemTable.AddRow(fixtures::LayoutRow(items, {{1, kDemoItemTemplate}, {46, kDemoItemPicture}}));
    AddLegendItems(itemTable);  // the legend weapons' materials and stones
    AddGrowthItems(itemTable);  // the worn sword and the smelting stone
    AddAmuletItems(itemTable);  // the amulet scroll
    SandFieldResponder::AddItems(itemTable);  // the sand field's rewards
    DungeonResponder::AddItems(itemTable);  // the dungeon panel's reward
    const std::vector<fixtures::Column> monsters = fixtures::MonsterTableColumns();
    fixtures::TableWriter monsterTable(monsters);
    // An ordinary monster (type 1): the client ignores the death of any type outside 1 to 5.
    monsterTable.AddRow(fixtures::LayoutRow(monsters, {{1, kDemoMonsterTemplate}, {2, "野狼"}, {5, 1}}));
    monsterTable.AddRow(fixtures::LayoutRow(monsters, {{1, HudRowPlay::kBossTemplate}, {5, 3}}));  // a boss
    SandFieldResponder::AddMonsters(monsterTable);  // the sand field's boss
    DungeonResponder::AddMonsters(monsterTable);  // the field bosses
    const std::vector<fixtures::Column> npcs = fixtures::NpcTableColumns();
    fixtures::TableWriter npcTable(npcs);
    // Where the NPC stands (its appear record's tile): the main tasks are handed in there.
    npcTable.AddRow(fixtures::LayoutRow(npcs, {{1, kDemoNpcTemplate}, {2, DevServer::kDemoMapId}, {3, 10}, {4, 5},
                                               {5, "接引使"}, {7, "1|none"}, {20, "1"}}));
    // The download-reward stages: the installed base is the first, the next is offered.
    return itemTable.WriteFile(dir + "/res/d_item.res") && monsterTable.WriteFile(dir + "/res/d_monster.res") &&
           npcTable.WriteFile(dir + "/res/d_npc.res") &&
           fixtures::WritePhoneUpdateTable(dir, HubResponder::RewardStages(kDemoBaseVersion));
}

// The hero's buffs: their table, the buff bar's, buff tip's and debuff row's layouts,
// the buff sheet and the skill icon sheet the debuff row draws from.
bool WriteBuffContent(const std::string& dir)
{
    std::vector<std::string> icons;
    for (const fixtures::BuffRow& row : fixtures::DemoBuffRows())
        icons.push_back(row.icon);
    // The debuff row's pictures travel on the skill-icon sheet, which the grid writes.
    return fixtures::WriteBuffTable(dir, fixtures::DemoBuffRows()) && uiw::SaveBuffLayouts(dir) &&
           uiw::SaveBuffSheet(dir, icons);
}

std::vector<std::string> DebuffPictures()
{
    std::vector<std::string> pictures;
    for (const fixtures::BuffRow& row : fixtures::DemoBuffRows())
        pictures.push_back("skill_60_" + row.icon + ".png");
    return pictures;
}

} // namespace

std::vector<fixtures::TransferRowSpec> DevServer::TransferPoints()
{
    std::vector<fixtures::TransferRowSpec> points(2);
    points[0].id = kDemoPointId;
    points[0].mapId = kDemoMapId;
    points[0].x = 50, points[0].y = 10;
    points[0].targetMap = kSecondMapId;
    points[0].ax = 5, points[0].ay = 5;
    points[0].name = "去演示二图";
    points[1].id = kSecondPointId;
    points[1].mapId = kSecondMapId;
    points[1].x = 35, points[1].y = 25;
    points[1].targetMap = kDemoMapId;
    points[1].ax = 48, points[1].ay = 20;
    points[1].name = "回演示地图";
    // The sword formation: a corner of the second map no walk of the demo ends on.
    for (const fixtures::TransferRowSpec& p : ZonePlay::SwordPoints(kSecondMapId, 1, 28, 3, 26))
        points.push_back(p);
    return points;
}

std::vector<std::string> DevServer::MapContentFrames()
{
    std::vector<std::string> frames;
    fixtures::HeroEnterRecord hero;
    hero.heroId = 900;
    hero.name = "演示侠客";
    GrowthResponder::Shared().FillHero(hero, BagResponder::Shared());  // the worn sword; the smelting stone joins the bag
    BagResponder::Shared().FillHero(hero);
    // Without a move speed the hero's own walk never leaves its tile.
    hero.attributes.push_back({17, kDemoMoveSpeed});
    frames.push_back(Frame(103107, hero.Encode()));
    // Two buffs for the buff bar and a debuff for the debuff row.
    frames.push_back(Frame(113101, fixtures::BuffList(0, fixtures::DemoHeroBuffs())));
    // The battle skill grid's skills and shortcut bar; the list holds the book's dragon-origin skill too.
    for (const std::string& frame : SkillGridPlay::EntryFrames(SkillBookPlay::DragonSkillIds()))
        frames.push_back(frame);
    for (int i = 0; i < 2; ++i) {
        fixtures::PlayerAppearRecord player;
        player.name = i == 0 ? "路人甲" : "路人乙";
        player.x = static_cast<int16_t>(400 + 100 * i);
        // The player's id leads its record.
        fixtures::ByteWriter w;
        w.U64(910 + i);
        w.Raw(player.Encode());
        frames.push_back(Frame(101101, w.bytes()));
    }
    fixtures::MonsterAppearRecord monster;
    monster.id = kDemoMonsterId;
    monster.templateId = kDemoMonsterTemplate;
    monster.mapId = kDemoMapId;
    frames.push_back(Frame(101102, monster.Encode()));
    fixtures::NpcAppearRecord npc;
    npc.entityId = 6101;
    npc.templateId = kDemoNpcTemplate;
    frames.push_back(Frame(101129, npc.Encode()));
    fixtures::GoodsRecord drop;
    drop.instanceId = 6201;
    drop.templateId = kDemoItemTemplate;
    frames.push_back(Frame(101103, drop.Encode()));
    return frames;
}

std::string DevServer::MonsterWalkFrame(int turn)
{
    // From the monster's pixel, four tiles east and back: runs are direction << 5 | steps.
    fixtures::ByteWriter w;
    w.U64(kDemoMonsterId);
    w.I16(turn % 2 == 0 ? 263 : 363);
    w.I16(263);
    w.I16(1);
    w.U8(static_cast<uint8_t>(((turn % 2 == 0) ? 2 : 6) << 5 | 4));
    return Frame(101110, w.bytes());
}

void DevServer::playGame()
{
    size_t played = 0;
    bool walking = false;
    int turn = 0;
    auto nextWalk = PlayClock::Now();
    TransferResponder transfers(TransferPoints(), kDemoMapId);
    std::vector<std::string> transfer;
    auto transferAt = PlayClock::Now();
    size_t contentAfter = 0;  // the count of 101207 that brings the demo map's content back
    size_t walksShown = 0;
    size_t loadsShown = 0;
    HudRowPlay hudRow(kSecondMapId, TransferPoints()[0].ax, TransferPoints()[0].ay);
    HudPopupPlay popups;
    NoticePlay notices;  // a report row and an announcement after the entry
    ChatPlay chat;
    GuidePlay guide;  // the level-up that unlocks function 103, later the hero's death
    TaskPlay task(kSecondMapId);  // one main task after another, its goal on the second map
    size_t huntKills = 0;  // the task play's kills the hunt has counted
    size_t flights = 0;  // the hunt flights (120212) answered
    GmPlay gm(kDemoHeroId);         // the debug commands typed in the chat
    SkillGridPlay skillGrid;        // prints the grid's default-skill requests
    ActivityListPlay activities;  // the activity list (with the army window's rewards) and its claims
    SkillBookPlay skillBook;  // the heart method and the martial realm from a kept state
    ZonePlay zones;           // the zone records after each map report
    // After the last step (the heart method's star) the server takes the hero onto the
    // sword formation and back; it comes back to the tile where it stood.
    SwordVisit swordVisit(115202);
    SandFieldPlay sandField;  // the record after each map report; a challenge's battle map
    StoryZonePlay story;      // story zone 1000: its map, result, chosen card and the way back
    // The script panel, 4.5 s after the demo's ranking request, once the ranking window has closed.
    ScriptPlay scriptPanel(142201, std::chrono::milliseconds(4500));
    // The searched-for player comes into view 15 s after the script panel's call.
    OtherPlayerVisit otherPlayer(148201, std::chrono::milliseconds(15000));
    // The trade partner asks to trade a while after the stall market first opened.
    TradePartnerVisit tradePartner(std::chrono::milliseconds(3000));
    int heroX = 0, heroY = 0;
    while (!m_stopGame.load()) {
        skillGrid.tick(*m_game);
        PetResponder::Shared().tick(*m_game);  // the hero's two pets after the entry
        guide.tick(*m_game);
        popups.tick(*m_game);
        notices.tick(*m_game);
        chat.tick(*m_game);
        const size_t reports = m_game->framesWithId(100204).size();
        if (reports > played) {
            played = reports;
            for (const std::string& frame : MapContentFrames())
                m_game->send(frame);
            // The hero's mount record once, at the entry. No riding state with it: a riding state
            // stops a walk the client may have begun (the hero is on foot until it asks to mount).
            if (reports == 1) {
                m_game->send(MountResponder::Shared().RecordFrames());
                // The hero's guild and the planted banners.
                const std::string guild = DemoGuild().EntryFrames();
                if (!guild.empty())
                    m_game->send(guild);
            }
            std::printf("devserver: map %d loaded: hero, players, monster, NPC and drop sent\n", kDemoMapId);
            std::fflush(stdout);
            walking = true;
            nextWalk = PlayClock::Now() + std::chrono::seconds(3);
            // A client that enters again starts on the demo map.
            transfers = TransferResponder(TransferPoints(), kDemoMapId);
            transfers.Answer(m_game->framesWithId(101201));
            transfer.clear();
            contentAfter = 0;
        }
        FourBeastsResponder::Shared().Tick(*m_game);  // the beast states, after the hero's record
        const std::vector<loopback::ReceivedFrame> walks = m_game->framesWithId(101201);
        for (; walksShown < walks.size(); ++walksShown) {
            int x = 0, y = 0;
            if (fixtures::WalkReportEnd(walks[walksShown].payload, x, y)) {
                heroX = x, heroY = y;
                std::printf("devserver: the hero walks to tile (%d, %d) on map %d\n", x, y, transfers.MapId());
                std::fflush(stdout);
            }
        }
        for (const size_t loaded = m_game->framesWithId(101207).size(); loadsShown < loaded; ++loadsShown) {
            std::printf("devserver: the client has loaded map %d after the transfer\n", transfers.MapId());
            std::fflush(stdout);
        }
        if (transfer.empty()) {
            const int from = transfers.MapId();
            transfer = transfers.Answer(m_game->framesWithId(101201));
            if (!transfer.empty()) {
                // The hero gets there first: the walk's tiles at the set pace.
                transferAt = PlayClock::Now() +
                             std::chrono::milliseconds(m_transferMsPerTile.load() * transfers.AnsweredWalkTiles());
                std::printf("devserver: the hero walks onto the transfer point of map %d: to map %d\n", from,
                            transfers.MapId());
                std::fflush(stdout);
                for (const fixtures::TransferRowSpec& p : TransferPoints())
                    if (p.mapId == from && p.targetMap == transfers.MapId())
                        heroX = p.ax, heroY = p.ay;
            }
        }
        if (transfer.empty()) {
            transfer = swordVisit.Tick(*m_game, PlayClock::Now(), transfers.MapId(), heroX, heroY);
            if (!transfer.empty()) {
                transferAt = PlayClock::Now();
                std::printf("devserver: the server takes the hero from map %d to map %d%s\n", transfers.MapId(),
                            swordVisit.TargetMap(),
                            swordVisit.Done() ? ", back where it stood" : ", the sword formation");
                std::fflush(stdout);
                transfers.MoveTo(swordVisit.TargetMap());
            }
        }
        if (transfer.empty()) {
            transfer = sandField.Tick(*m_game, PlayClock::Now(), transfers.MapId(), heroX, heroY);
            if (!transfer.empty()) {
                transferAt = PlayClock::Now();
                std::printf("devserver: the sand field takes the hero from map %d to map %d\n", transfers.MapId(),
                            sandField.TargetMap());
                std::fflush(stdout);
                transfers.MoveTo(sandField.TargetMap());
            }
        }
        // A VIP's flight to the treasure-hunt task's goal, once no transfer is on its way.
        const std::vector<loopback::ReceivedFrame> huntFlights = m_game->framesWithId(120212);
        for (; transfer.empty() && flights < huntFlights.size(); ++flights) {
            int target = 0, column = 0, row = 0;
            const std::vector<std::string> frames = HuntResponder::Shared().Fly(
                huntFlights[flights].payload, transfers.MapId(), kDemoHeroId, target, column, row);
            if (frames.empty())
                continue;
            heroX = column, heroY = row;
            if (target == transfers.MapId()) {
                for (const std::string& frame : frames)
                    m_game->send(frame);
                continue;
            }
            transfer = frames;
            transferAt = PlayClock::Now();
            transfers.MoveTo(target);
        }
        if (transfer.empty()) {
            transfer = story.Tick(*m_game, PlayClock::Now(), transfers.MapId(), heroX, heroY);
            if (!transfer.empty()) {
                transferAt = PlayClock::Now();
                std::printf("devserver: the story zone takes the hero from map %d to map %d\n", transfers.MapId(),
                            story.TargetMap());
                std::fflush(stdout);
                transfers.MoveTo(story.TargetMap());
            }
        }
        if (transfer.empty()) {
            transfer = CountryResponder::Shared().Tick(*m_game, transfers.MapId(), heroX, heroY);
            if (!transfer.empty()) {
                transferAt = PlayClock::Now();
                std::printf("devserver: the country war takes the hero from map %d to map %d\n", transfers.MapId(),
                            CountryResponder::Shared().TargetMap());
                std::fflush(stdout);
                transfers.MoveTo(CountryResponder::Shared().TargetMap());
            }
        }
        if (!transfer.empty() && PlayClock::Now() >= transferAt) {
            for (const std::string& frame : transfer)
                m_game->send(frame);
            transfer.clear();
            walking = false;
            // The demo map's content again once the client has loaded it (101207): it keeps
            // only the hero across a change.
            if (transfers.MapId() == kDemoMapId)
                contentAfter = m_game->framesWithId(101207).size() + 1;
            std::printf("devserver: transfer start and end sent: the hero is on map %d\n", transfers.MapId());
            std::fflush(stdout);
        }
        hudRow.Tick(*m_game, transfers.MapId());
        task.Tick(*m_game, transfers.MapId());
        // The task play's kills of the goal monster count for the hunt task too.
        for (; huntKills < task.KillsMade(); ++huntKills) {
            const std::string record = HuntResponder::Shared().Killed(TaskPlay::kGoalMonster);
            if (!record.empty())
                m_game->send(record);
        }
        gm.Tick(*m_game, task, zones, transfers.MapId());
        activities.Tick(*m_game);
        scriptPanel.tick(*m_game);
        otherPlayer.tick(*m_game, heroX, heroY);
        tradePartner.tick(*m_game, StallResponder::Shared());
        zones.Tick(*m_game);
        skillBook.Tick(*m_game, played);
        if (contentAfter != 0 && m_game->framesWithId(101207).size() >= contentAfter) {
            contentAfter = 0;
            const std::vector<std::string> content = MapContentFrames();
            for (size_t i = 1; i < content.size(); ++i)
                m_game->send(content[i]);
            walking = true;
            nextWalk = PlayClock::Now() + std::chrono::seconds(3);
            std::printf("devserver: map %d loaded again: players, monster, NPC and drop sent\n", kDemoMapId);
            std::fflush(stdout);
        }
        if (walking && PlayClock::Now() >= nextWalk) {
            m_game->send(MonsterWalkFrame(turn++));
            nextWalk += std::chrono::seconds(3);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

DevServer::DevServer(const std::string& assetsDir, const std::string& appVersion)
    : m_http(new HttpServer(PortIn(assetsDir + "/Config/database/loginConfig.xml", "<string>"))),
      m_updates(MakeUpdateServer(assetsDir)),
      m_login(new loopback::ProtocolServer(loopback::ClientFraming::Plain)),
      m_game(new loopback::ProtocolServer(loopback::ClientFraming::Identified)),
      m_logins(new LoginServers(kDemoMapId, appVersion)),
      m_hub(new HubResponder()),
      m_hudControl(new HudControlResponder(kDemoHeroId))
{
    if (m_http->port() == 0 || m_updates->port() == 0 || m_login->port() == 0 || m_game->port() == 0) {
        m_error = "cannot listen on 127.0.0.1";
        return;
    }
    LoginServers* logins = m_logins.get();
    m_login->setReplyHandler([logins](const loopback::ReceivedFrame& f) { return logins->answerLogin(f); });
    HubResponder* hub = m_hub.get();
    HudControlResponder* hudControl = m_hudControl.get();
    m_game->setReplyHandler([logins, hub, hudControl](const loopback::ReceivedFrame& f) {
        std::string reply = logins->answerGame(f);
        if (reply.empty())
            reply = hudControl->answer(f);
        if (reply.empty())
            reply = HudMapResponder::Shared().answer(f);
        if (reply.empty())
            reply = ChatWinResponder::Shared().answer(f);
        if (reply.empty())
            reply = MailResponder::Shared().answer(f);
        if (reply.empty())
            reply = hub->answer(f);
        if (reply.empty())
            reply = StoreResponder::Shared().answer(f);
        if (reply.empty())
            reply = BagResponder::Shared().answer(f);
        if (reply.empty())
            reply = GuideResponder::Shared().answer(f);
        if (reply.empty())
            reply = AmuletResponder::Shared().answer(f);
        if (reply.empty())
            reply = CompanionResponder::Shared().answer(f);  // the companion sign-in panel
        if (reply.empty())
            reply = LegendResponder::Shared().answer(f);
        if (reply.empty())
            reply = ZoneResponder::Shared().answer(f);
        if (reply.empty())  // the flood zone's application (128211 {2, 3005}) and figures
            reply = FloodZoneResponder::Shared().answer(f);
        if (reply.empty())  // equipment growth
            reply = GrowthResponder::Shared().answer(f);
        if (reply.empty())
            reply = PetResponder::Shared().answer(f);  // the pets
        if (reply.empty())
            reply = FourBeastsResponder::Shared().answer(f);
        if (reply.empty())
            reply = MountResponder::Shared().answer(f);
        if (reply.empty())  // the shop
            reply = ShopResponder::Shared().answer(f);
        if (reply.empty()) {  // the hero's team, the map's teams and players
            static TeamResponder s_team(kDemoHeroId);
            reply = s_team.answer(f);
        }
        if (reply.empty())  // the mount weapon
            reply = HorseWeaponResponder::Shared().answer(f);
        if (reply.empty())  // the fruit tree
            reply = GodTreeResponder::Shared().answer(f);
        if (reply.empty())  // marriage
            reply = MarriageResponder::Shared().answer(f);
        if (reply.empty())  // the stall market and the trade partner
            reply = StallResponder::Shared().answer(f);
        if (reply.empty()) {  // the rankings
            static RankingResponder s_rankings(kDemoHeroId);
            reply = s_rankings.answer(f);
        }
        if (reply.empty()) {  // the arena
            static ArenaResponder s_arena;
            reply = s_arena.answer(f);
        }
        if (reply.empty()) {  // the hero's relation lists
            static FriendResponder s_friends(kDemoHeroId);
            reply = s_friends.answer(f);
        }
        if (reply.empty()) {  // the hero's character panel
            static RolePanelResponder s_rolePanel(kDemoHeroId, &BagResponder::Shared(), &GrowthResponder::Shared());
            reply = s_rolePanel.answer(f);
        }
        if (reply.empty()) {  // another player's records, the world search, the rename card
            static OtherPlayerResponder s_otherPlayer(kDemoHeroId);
            reply = s_otherPlayer.answer(f);
        }
        if (reply.empty()) {  // the sand field's record, help candidates and requests, sweeps
            static SandFieldResponder s_sandField;
            reply = s_sandField.answer(f);
        }
        if (reply.empty()) {  // the contest island: enter and leave
            static RaceIslandResponder s_island(kDemoMapId, 10, 10);
            reply = s_island.answer(f);
        }
        if (reply.empty())  // the dungeon panel's records and entries, the field-boss lines
            reply = DungeonResponder::Shared().answer(f);
        if (reply.empty())  // the seven-warrior boss search
            reply = SevenWarriorResponder::Shared().answer(f);
        if (reply.empty())  // the classic battle's information
            reply = ClassicBattleResponder::Shared().answer(f);
        if (reply.empty())  // the guild: the hero's, its list, members and events
            reply = DemoGuild().answer(f);
        if (reply.empty())  // the court, the country-buff vote and the salary
            reply = CountryCourtResponder::Shared().answer(f);
        if (reply.empty())  // the country war: entered by the court's war button, shots, ranking
            reply = CountryResponder::Shared().answer(f);
        if (reply.empty())  // the VIP windows, the treasure hunt, the promoter: answers only
            reply = VipResponder::Shared().answer(f);
        if (reply.empty())
            reply = HuntResponder::Shared().answer(f);
        if (reply.empty())
            reply = PromoterResponder::Shared().answer(f);
        if (reply.empty())  // the story zone's record, goals, kills and finish
            reply = ZoneTypeResponder::Shared().answer(f);
        return reply.empty() ? HudRoomResponder::Shared().answer(f) : reply;
    });
    m_http->setServerList(ServerListDocument());
    // The sand field shows: the country window's tab and its reminder wait for its switch.
    m_http->setSwitchList("ios_config=1,ios_open_beauty=1,ios_open_multi_recharge=1,ios_open_update=1,ios_open_scbz=1");
    if (!writeAssets(assetsDir, appVersion)) {
        m_error = "cannot write the demo assets under " + assetsDir;
        return;
    }
    m_printer = std::thread(&DevServer::printUpdateRequests, this);
    m_gamePlayer = std::thread(&DevServer::playGame, this);
    m_ok = true;
}

DevServer::~DevServer()
{
    m_updates->stop();
    m_stopPrinter.store(true);
    if (m_printer.joinable())
        m_printer.join();
    m_stopGame.store(true);
    if (m_gamePlayer.joinable())
        m_gamePlayer.join();
    m_http->stop();
    m_login->stop();
    m_game->stop();
}

std::string DevServer::ServerListDocument() const
{
    // Login servers, then the game-server list text the login screens show: both
    // servers on the one game server, the second in maintenance (state 1).
    const std::string game = std::to_string(m_game->port());
    return std::to_string(m_login->port()) + "|127.0.0.1Login\r\n1|演示服|127.0.0.1|" + game + "|x|新|3,2|维护服|127.0.0.1|" +
           game + "|x|修|3";
}

void DevServer::printUpdateRequests()
{
    for (bool last = false; !last;) {
        last = m_stopPrinter.load();
        std::vector<loopback::FileServerRequest> seen = m_updates->requests();
        for (; m_printed < seen.size(); ++m_printed) {
            const loopback::FileServerRequest& r = seen[m_printed];
            std::string range = r.range.empty() ? std::string() : " (Range: " + r.range + ")";
            std::printf("devserver: %s %s%s -> %d\n", r.method.c_str(), r.path.c_str(), range.c_str(), r.status);
        }
        std::fflush(stdout);
        if (!last)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

namespace {

// Every file under dir, by path relative to it.
void ReadTree(const std::string& dir, const std::string& rel, std::map<std::string, std::string>& files)
{
    DIR* d = ::opendir((dir + "/" + rel).c_str());
    if (!d)
        return;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = rel.empty() ? name : rel + "/" + name;
        struct stat st;
        if (::stat((dir + "/" + path).c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            ReadTree(dir, path, files);
        } else {
            std::ifstream in(dir + "/" + path, std::ios::binary);
            files[path] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    ::closedir(d);
}

void RemoveTree(const std::string& dir)
{
    DIR* d = ::opendir(dir.c_str());
    if (d) {
        while (dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..")
                continue;
            const std::string path = dir + "/" + name;
            struct stat st;
            if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                RemoveTree(path);
            else
                ::unlink(path.c_str());
        }
        ::closedir(d);
    }
    ::rmdir(dir.c_str());
}

uiw::TaskLayoutCuts TaskWindowCuts()
{
    uiw::TaskLayoutCuts cuts;
    cuts.skip = {"itemsbar.ui"};
    return cuts;
}

}  // namespace

std::map<std::string, std::string> DevServer::ResourceFiles() const
{
    std::map<std::string, std::string> files;
    // The login windows, their sheet, the names and the texts, with the texts of the
    // other screens added to the same table.
    uiw::LoginLayoutOptions login;
    login.extraTexts = {{106620002, "无法连接服务器，是否退出游戏？"},
                        {106620067, "文件损坏，请重新安装。"},
                        {103410003, "确定退出游戏吗？"},
                        {107020010, "正在进入地图……"},
                        {107020011, "%d%%"},
                        // The download-reward window, its notice and the offer.
                        {103010001, "资源下载奖励"},
                        {103010002, "当前资源版本："},
                        {103010003, "版本"},
                        {103010004, "大小"},
                        {103010005, "等级"},
                        {103010006, "说明"},
                        {103010007, "奖励"},
                        {103010008, "状态"},
                        {103010009, "下载更多资源，领取丰厚奖励"},
                        {103010010, "领取奖励"},
                        {103010011, "下载资源"},
                        {103010012, "发现新的资源包"},
                        {103010013, "下载后可领取奖励，是否现在下载？"},
                        {103010014, "下载"},
                        {103010015, "忽略"},
                        {103020001, "已是最新资源，无需下载"},
                        {110810001, "有新的资源包可以下载，下载后可领取奖励"},
                        // The activity hub, its level notices and the low-memory notice.
                        {106410001, "活动"},
                        {106420001, "等级达到30级开放"},
                        {106420002, "等级不足，无法参加"},
                        {106420003, "等级达到42级开放"},
                        {107110001, "去设置"},
                        {107110002, "您的设备内存不足，"},
                        {107110003, "游戏可能出现卡顿。"},
                        {107110004, "建议在设置中"},
                        {107110005, "降低画面显示数量，"},
                        {107110006, "以获得更流畅的体验。"}};
    // The fight-mode list's title and rows.
    login.extraTexts.insert(login.extraTexts.end(), {{102310001, "战斗模式"},
                                                     {102320001, "和平模式"},
                                                     {102320002, "组队模式"},
                                                     {102320003, "帮会模式"},
                                                     {102320004, "全体模式"}});
    for (const auto& text : devserver::OthersHeadTexts())
        login.extraTexts.push_back(text);
    for (const auto& text : devserver::ChatStripTexts())
        login.extraTexts.push_back(text);
    AddHudMapTexts(login.extraTexts);
    AddMailBoardTexts(login.extraTexts);
    AddChatWinTexts(login.extraTexts);
    AddGuideDemoTexts(login.extraTexts);
    TaskPlay::AddTexts(login.extraTexts);
    HuntResponder::AddTexts(login.extraTexts);  // the treasure-hunt board
    ZonePlay::AddTexts(login.extraTexts);  // the sword-formation HUD
    SandFieldResponder::AddTexts(login.extraTexts);  // the sand-field tab's buttons and counters
    StoryZonePlay::AddTexts(login.extraTexts);  // the story window's titles
    RaceIslandResponder::AddTexts(login.extraTexts);  // the contest island's windows
    DungeonResponder::AddTexts(login.extraTexts);  // the dungeon panel's counts
    AddGrowthTexts(login.extraTexts);  // the smelting panel
    AddGoldMallTexts(login.extraTexts);  // the gold mall
    for (const auto& text : uiw::EquipTipTexts())  // the equipment tip
        login.extraTexts.push_back(text);
    for (const auto& text : fixtures::BuffTexts())  // the buff tip's time, the debuff row's units
        login.extraTexts.push_back(text);
    char folder[] = "/tmp/valto-devserver-XXXXXX";
    if (::mkdtemp(folder)) {
        // The game world's content too: after the update every file is read from the
        // storage, so the loading window and the maps must come with the base package,
        // and the UI hub's download-reward window and exclusion groups. The login's
        // sheet, written after the maps, holds the map-loading frames as well.
        if (WriteGameContent(folder) && uiw::SaveLoginAssets(folder, login) &&
            uiw::SaveDownloadRewardAssets(folder) && fixtures::WriteUIExclude(folder, fixtures::DemoExcludeGroups()) &&
            WriteHudRowContent(folder) && uiw::WriteHudPopupAssets(folder) && uiw::WriteHudControlAssets(folder) &&
            uiw::WriteHudMainSheet(folder + std::string("/ui/mainUI.plist")) &&
            uiw::SaveShopAssets(folder) &&  // the shop's dialogs, the tip's digits in the main sheet
            uiw::SaveStallDialogAssets(folder) &&  // the stall's put-on-shelf, re-price and purchase dialogs
            devserver::WriteOthersHeadContent(folder) && devserver::WriteChatStripContent(folder) &&
            uiw::SaveNpcDialogAssets(folder) && WriteHudMapContent(folder) &&
            uiw::SaveActivityHubAssets(folder) && WriteHudRoomContent(folder) &&
            uiw::WriteNoticeAssets(folder) &&  // the notices' tip, report and announcement
            ScriptPlay::WriteContent(folder) &&  // the panel script and the gift box it opens
            // the bulletin settings carry the lottery's code request at our HTTP port
            WriteMailContent(folder, LotteryKeyTemplate("http://127.0.0.1:" + std::to_string(m_http->port()))) &&
            WriteChatWinContent(folder) &&
            WriteGuideDemoContent(folder) &&  // the unlock, the tutorial step and the death dialog
            // the partner chooser the HUD builds at its start: its box, strip and row face
            uiw::WriteShuangxiuBoxLayout(folder + std::string("/ui/960X640/shuangxiubox.ui")) &&
            uiw::WriteShuangxiuFlipLayout(folder + std::string("/ui/960X640/shuangxiuflip.ui")) &&
            uiw::WriteShuangxiuFaceLayout(folder + std::string("/ui/960X640/shuangxiuboxface.ui")) &&
            // the bag window, its grid and the frames its cells draw (the demo item's picture)
            uiw::SaveBagWindowAssets(folder, {kDemoItemPicture}) &&
            uiw::SaveSkillTipLayouts(folder) &&   // the skill, mount, amulet and hidden-weapon tips
            uiw::SaveSkillBookTipLayouts(folder) &&  // the skill book's tips and entry, the wedding tips
            // the battle skill grid and its swap panel, with the book's dragon-origin skill
            SkillGridPlay::WriteContent(folder, DebuffPictures(), SkillBookPlay::DragonSkills()) &&
            // the skill book, its pages, panels, tips, tables and effects
            SkillBookPlay::WriteContent(folder, kDemoBaseVersion) &&
            uiw::SaveBossTipLayouts(folder) &&  // the pill and boss tips
            uiw::SaveGemTipLayouts(folder) &&  // the gem, gem set and bone-forging tips
            uiw::WriteItemTipAssets(folder) &&  // the item, reputation and help tips
            uiw::SaveEquipTipLayouts(folder) && uiw::SaveTipsSheet(folder) &&  // the equipment tip and its sheet
            uiw::SaveTipsPetLayouts(folder) &&  // the pet, ring, artifact, four-beasts, suit and jade-seal tips
            WritePresageContent(folder) &&  // the to-do reminders
            // Before the mounts, gems and script panels: their writers fill the sheets it
            // shares with them, which it writes blank.
            uiw::SaveCharacterPanelAssets(folder) &&  // the hero's character panel
            // The mount page's cell and bone-forging pictures ride in the panel's own sheet:
            // the shared sheets that also hold the cell lose it when a window closes.
            uiw::ExtendSheet(std::string(folder) + "/ui/player_1.plist", "player_1.pvr",
                             uiw::FrameStrip({"currency_grid_min.png", "item_1011.png"}, 8, 8), 16, 8) &&
            MountResponder::WriteContent(folder) &&  // the mount windows, their sheet and tables
            HorseWeaponResponder::WriteContent(folder) &&  // the mount weapon's windows, sheet and tables
            WriteAmuletContent(folder) &&   // the amulet's tables
            WriteZoneContent(folder) &&     // the zone windows
            uiw::SaveGrowthAssets(folder) &&  // the equipment-growth windows
            WritePetContent(folder) &&      // the pet tables and the pet window
            WriteCompanionContent(folder) &&  // the companion panels' layouts
            WriteFourBeastsContent(folder) &&  // the four beasts' table, window and dialogs
            WriteTeamContent(folder) &&     // the team's dialogs and HUD buttons
            WriteFriendContent(folder) &&   // the friend windows
            WriteLegendContent(folder) &&   // the legend weapons' tables
            WriteGrowthContent(folder) &&   // the growth items' pictures and the sword's appended ranges
            uiw::SaveStarArrayAssets(folder) &&  // the legend-weapon window, its pages and warnings
            uiw::SaveGodTreeLayouts(folder) &&  // the fruit tree's window
            uiw::SaveGodTreeMarkerSheet(folder) &&  // the fruit tree's reward marker
            WriteGodTreeContent(folder) &&  // the fruit tree's groups and its window's own sheet
            uiw::SaveEpalaceHuntLayouts(folder) && uiw::SaveEpalaceHuntSheet(folder) &&  // the treasure-hunt board
            uiw::SaveGuildLayouts(folder) &&  // the guild window and its answer dialog
            uiw::SaveGuildPanelLayouts(folder) &&  // the guild's development tab, creation form and dialogs
            uiw::SaveGuildMembersLayouts(folder) &&  // the guild's members tab and its office dialogs
            uiw::SaveGuildNewsLayouts(folder) &&  // the guild's news tab and the server's guild list
            // The seal holder's icon in the list rides in the sheet the guild window loads.
            uiw::ExtendSheet(std::string(folder) + "/ui/faction.plist", "faction.pvr",
                             uiw::FrameStrip({"currency_yuxi.png"}, 24, 24), 24, 24) &&
            uiw::SaveMarriageAssets(folder, uiw::LayoutCuts(), false) &&  // the marriage panels
            uiw::SaveStallEarningsAssets(folder) &&  // the stall earnings' button and dialog
            // the trade's icon, request dialog and window, their sheet and the keyboard heights
            uiw::SaveTradeAssets(folder) && uiw::SaveTradeSheet(folder) &&
            uiw::SaveVirtualKeyboard(folder, {{"960X640", "300"}}) &&
            uiw::SavePromoterAssets(folder, uiw::LayoutCuts(), false) &&  // the promoter windows
            DungeonResponder::WriteContent(folder) &&  // the field-boss list and the dungeon panel
            uiw::SaveCountryAssets(folder) &&  // the country-war windows and the war map's overview
            WriteCountryCourtContent(folder) &&  // the country panel, realm map and vote
            uiw::SaveLotteryAssets(folder) &&  // the lottery's button (made hidden at the hub's start) and panel
            WriteVipHuntContent(folder, kDemoMapId) &&  // the VIP windows, the gold mall, the hunt board and task
            WriteBuffContent(folder) &&     // the hero's buffs and debuff
            // After the skill grid and the amulet: it adds its pictures to their sheets.
            uiw::SaveCloakBowAssets(folder) &&    // the cloak page, the bow panel, the skill-book panel
            uiw::SaveRankAssets(folder, uiw::RankLayoutCuts(), "960X640", false) &&  // the army window and notice
            WriteActivityListContent(folder) &&  // the activity dialogs, entry button and login gift
            WriteRankingContent(folder) &&  // the ranking window and its panes
            WriteOtherPlayerContent(folder) &&  // the other player's panel, compare view, menu; the rename card
            WriteArenaContent(folder) &&    // the arena's panel, dialogs and figures
            uiw::SaveStallMarketAssets(folder) &&  // the stall market, its tabs, goods grid and log
            TaskPlay::WriteContent(folder, kSecondMapId) &&  // the main tasks and the tracker
            // The task window, its pages and sheets; its lists fill whichever "itemsbar.ui"
            // the other windows brought, as every list container is emptied first.
            uiw::WriteTaskLayouts(folder, TaskWindowCuts()) && uiw::WriteTaskSheets(folder) &&
            // The story-zone window and its quit dialogs, before the sand field, both
            // keeping the rows' container the others brought.
            uiw::SaveStoryZoneAssets(folder) &&
            ZoneTypeResponder::WriteContent(folder) &&  // the zone types' HUDs, after the zone sheet
            // The sand-field windows, the battles' rows and the country window with its tab,
            // last: they keep the rows' container the others brought.
            // The story zones' rows ride in the battles' table.
            SandFieldResponder::WriteContent(folder, StoryZonePlay::AddZones))
            ReadTree(folder, "", files);
        RemoveTree(folder);
    }
    // The login module loads the windows' frames as its first sheet.
    if (files.count("ui/login.plist"))
        files["ui/enter_1.plist"] = files["ui/login.plist"];
    files["Config/database/exchange_ui_file.csv"] = "login.ui\r\nloading.ui\r\n";
    files["Config/database/qizhi.xml"] = GuildResponder::BannerConfig();  // the guild banners' levels
    fixtures::TableWriter global(fixtures::layouts::GlobalData());
    global.AddRow({505, 0, "http://127.0.0.1"});
    global.AddRow({506, static_cast<int>(m_http->port()), ""});
    // The promoter list the hub fetches at its start.
    global.AddRow({1061, 0, "http://127.0.0.1:" + std::to_string(m_http->port()) + kPromoterListPath});
    global.AddRow({209, 0, kTigerPrestigeTable});  // the White Tiger's prestige per stage
    // The hint level: no window hints the hero below it; the story window shows its enter
    // button only where the table has it.
    global.AddRow({1001, 0, ""});
    fixtures::Bytes table = global.Compressed();
    files["res/d_global.res"] = std::string(table.begin(), table.end());
    return files;
}

bool DevServer::writeAssets(const std::string& dir, const std::string& appVersion)
{
    const std::string http = "http://127.0.0.1:" + std::to_string(m_http->port());
    fixtures::PlistWriter config;
    config.Section("serverconfig")
        .SetString("serverlist", http + "/serverlist.txt")
        .SetString("configlist", http + "/switches.txt");
    config.Section("font").SetString("format", "DroidSans").SetInteger("size", 0);
    // The gift-code pages open in the platform's web view: plain loopback, no port of ours.
    AddGiftCodeEndpoints(config, "http://127.0.0.1");
    // The login's own section: the demo channel's names and the game servers' signing key.
    config.Section("config")
        .SetString("LoginServerIP", "127.0.0.1")
        .SetInteger("LoginServerPort", m_login->port())
        .SetString("PlatformList", "0=desktop")
        .SetString("PlatformQianzui", "0=")
        .SetString("BigAreaAgent", "valto")
        .SetString("GameSignKey", "vt-demo-sign-key-0123456789-abcdefghijklmnopqrstuvwxyz-57");
    // What the worlds after the update read comes with the base package; a folder an
    // earlier demo filled keeps none of it, but for what the application itself carries
    // (written below): the loading window and the game content, read before an update.
    std::map<std::string, std::string> files = ResourceFiles();
    for (const auto& f : files)
        ::unlink((dir + "/" + f.first).c_str());
    bool ok = config.WriteFile(dir + "/Config/database/loginConfig.xml");
    ok = ok && uiw::SaveBytes(dir + "/Pro_logo.png", uiw::PngHeader(480, 270));
    ok = ok && WriteUpdateScreenLayouts(dir);
    ok = ok && uiw::SaveLoadingAssets(dir);
    ok = ok && WriteGameContent(dir);
    // The texture and effect tables read before an update list the skill book's effects too.
    ok = ok && SkillBookPlay::WriteEffects(dir, kDemoBaseVersion);
    // The UI hub's: the exclusion groups and the download-reward window.
    ok = ok && fixtures::WriteUIExclude(dir, fixtures::DemoExcludeGroups());
    ok = ok && uiw::SaveDownloadRewardAssets(dir);
    ok = ok && uiw::WriteHudPopupAssets(dir);  // the HUD's popups, banner and fight counters
    // The activity hub, its button, the clock and the low-memory notice.
    ok = ok && uiw::SaveActivityHubAssets(dir);
    // The activity room: its layouts, sheet and sign-wage table.
    ok = ok && WriteHudRoomContent(dir);
    UpdateContent update = BuildUpdateContent("http://127.0.0.1:" + std::to_string(m_updates->port()), appVersion,
                                              files, "127.0.0.1", m_login->port());
    for (const auto& served : update.served)
        m_updates->setFile(served.first, served.second);
    m_updates->cutOnce(update.cutPath, update.cutAfter);
    // Said before the client reports the failed transfer, which is the demo's, not a fault.
    m_updates->onCut([](const std::string& path, std::size_t sent, std::size_t whole) {
        std::printf("devserver: cutting %s after %zu of %zu bytes on purpose, to show the updater's resume\n",
                    path.c_str(), sent, whole);
        std::fflush(stdout);
    });
    for (const auto& packaged : update.packaged)
        ok = ok && uiw::SaveBytes(dir + "/" + packaged.first,
                                  uiw::Bytes(packaged.second.begin(), packaged.second.end()));
    return ok;
}

}  // namespace devserver
