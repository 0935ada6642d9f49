/*
 * Builds a small playable world for each test and lets the test steer it from both ends. SetUp
 * writes the tables into the test's folder, creates the managers that use them, connects
 * ServerLink, hooks outgoing requests and only then enters the hero. A request passes through the
 * hook, which notes its id in m_sent and forwards the bytes to the loopback server, where Payloads
 * and CountSettled find it. The helpers place monsters, goods and bag items, while SetValue and
 * SetLevel feed encoded messages straight to the hero without using the connection.
 */
#pragma once
// What the auto-play tests share: the monster fixture's hero on map 1001 (80 x 80,
// water on row 5 from x = 10 to 14), an item table with potions, equipment, the
// revive and return-to-city items and dropped-goods kinds, the buff table of the
// potions, the auto-play rules with a scripted generator, the bag filled through
// its own operations, and a loopback game server that receives every request the
// client sends and can play server messages to it.

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Config/BuffDataMgr.h"
#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Eneity/SceneItem.h"
#include "Eneity/TempletMgr.h"
#include "Logic/AutoMachine/AutoMachineRule.h"
#include "Logic/Package/BackPackage.h"
#include "MonsterFixture.h"
#include "SDK/Map/ViewPort.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/net/CCommunicationC.h"
#include "SDK/net/CDorvanAnalyticPacket.h"
#include "fixtures/ConfigLayouts.h"
#include "fixtures/NpcRecords.h"
#include "fixtures/TableLayouts.h"
#include "loopback/ProtocolServer.h"
#include "LogLines.h"

namespace autoplaytest {

using Ms = std::chrono::milliseconds;

// Item templates.
const int kHpSmall = 8101, kHpLarge = 8102, kHpHigh = 8103;  // health potions (buffs 501, 502, 503)
const int kMpPotion = 8201;                                    // inner force (buff 601)
const int kSpPotion = 8301;                                    // stamina (buff 701)
// WriteItems gives this item buff 599, so WriteBuffs must not gain a row with that number.
const int kNoBuffItem = 8401;                                  // a buff number the table lacks
const int kEquip = 8501;                                       // equipment
const int kRevive = 1100, kBackCity = 9001;
// Dropped-goods kinds: money 0, equipment 1, potion 2, task 5, material 12, other 7, beyond 20.
const int kGoodsMoney = 9100, kGoodsEquip = 9101, kGoodsPotion = 9102, kGoodsTask = 9105, kGoodsStuff = 9112,
          kGoodsOther = 9107, kGoodsBeyond = 9120;
// Buff amounts of the health potions.
const int kSmallAmount = 100, kLargeAmount = 500;

// The client's end of a loopback game server: requests go there, server frames come back.
class ServerLink : public CObjectBase {
public:
    ServerLink() {
        m_conn.SetAnalyticPacketEx(&m_codec);
        // The casts turn ServerLink member pointers into the connection's handler types, so the
        // object passed beside them must be this ServerLink. Both handlers are set before Connect
        // can report anything.
        m_conn.SetConnectHandle(this, static_cast<CCommunicationC::ConnectHandle>(&ServerLink::OnConnect));
        m_conn.SetRecvHandle(this, static_cast<CCommunicationC::RecvHandle>(&ServerLink::OnRecv));
    }
    // m_lock and m_received are declared after m_conn and would be destroyed before it. Destroying
    // the connection here happens while the members its callbacks use still exist.
    ~ServerLink() override { m_conn.Destroy(); }

    bool Connect() {
        // A zero result is not yet a usable link. The callback must also report success and the
        // server must see the connection, with up to five seconds for each.
        if (m_conn.Connect("127.0.0.1", m_server.port()) != 0) return false;
        return Wait([this] { return Connected(); }) && m_server.waitForConnections(1, Ms(5000));
    }
    // Translates the connection's zero for success into the byte count, and anything else into -1,
    // which the send hook passes on.
    int Send(const char* data, unsigned int length) { return m_conn.Send(data, length) == 0 ? int(length) : -1; }

    // The payloads (after the id) of the frames with an id, once n of them arrived.
    std::vector<std::string> Payloads(unsigned int id, size_t n) {
        // The result of the wait is not checked. After a timeout the list may be shorter than n,
        // and it may also be longer, so a test should check its size.
        m_server.waitForFramesWithId(id, n, Ms(5000));
        std::vector<std::string> out;
        for (const loopback::ReceivedFrame& f : m_server.framesWithId(id)) out.push_back(f.payload);
        return out;
    }
    // Frames of an id that came while the connection stayed quiet for a moment.
    size_t CountSettled(unsigned int id) {
        // A thousand frames are not expected, so the wait normally runs its full 150 ms and gives
        // late frames time to arrive before the count.
        m_server.waitForFramesWithId(id, 1000, Ms(150));
        return m_server.framesWithId(id).size();
    }
    // The server plays a message; the client's copy (id first) once it arrived.
    std::string Play(unsigned int id, const std::string& payload) {
        // Counted before sending, because the message could arrive before the wait begins and
        // would then be taken for an old one.
        const size_t before = Received().size();
        m_server.send(loopback::EncodeServerFrame(id, payload));
        Wait([&] { return Received().size() > before; });
        std::vector<std::string> got = Received();
        // An empty string means that nothing came within the time limit. Otherwise this is the
        // newest message, so messages should be played one at a time.
        return got.size() > before ? got.back() : std::string();
    }

    void OnConnect(CCommunicationC*, int result) {
        std::lock_guard<std::mutex> hold(m_lock);
        m_connected = result == 0;
    }
    void OnRecv(CCommunicationC*, char* data, unsigned length) {
        std::lock_guard<std::mutex> hold(m_lock);
        // Copies by length, so zero bytes inside a message are kept and the text does not depend
        // on the callback's buffer afterwards.
        m_received.emplace_back(data, length);
    }

private:
    bool Connected() {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_connected;
    }
    // Returns a copy taken under the lock, so the caller can read it while further messages are
    // being added.
    std::vector<std::string> Received() {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_received;
    }
    template <class F>
    static bool Wait(F cond) {
        // Only sleeps and polls, so a received message has to be delivered by another thread. The
        // conditions take m_lock themselves, and calling this with the lock held would deadlock.
        const auto end = std::chrono::steady_clock::now() + Ms(5000);
        while (std::chrono::steady_clock::now() < end) {
            if (cond()) return true;
            std::this_thread::sleep_for(Ms(2));
        }
        // One last check catches a change that came during the final sleep.
        return cond();
    }

    // Members are destroyed in reverse order, so the codec and the server outlive the connection
    // that uses them.
    loopback::ProtocolServer m_server{loopback::ClientFraming::Plain};
    CDorvanAnalyticPacket m_codec;
    CCommunicationC m_conn;
    std::mutex m_lock;
    bool m_connected = false;
    std::vector<std::string> m_received;
};

// High byte first: 0x1234 gives the bytes 12 34. Small values keep their leading zero byte, so the
// length is always 2.
inline std::string BE16(uint16_t v) { return std::string{char(v >> 8), char(v & 0xFF)}; }
// The high half goes first: 0x0000000100000002 becomes 00 00 00 01 00 00 00 02.
inline std::string BE64(uint64_t v) { return loopback::BE32(uint32_t(v >> 32)) + loopback::BE32(uint32_t(v)); }

class AutoPlayTest : public monstertest::MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        // Drops the logger's earlier state and points it at this test's folder, so that LogLines
        // counts lines of this test.
        CLoging::Inst().Destroy();
        CLoging::Inst().SetRootPath(m_root);
        // The tables and texts must exist before the rule is made and the hero enters. WriteItems
        // also replaces the template manager that later steps use.
        WriteItems();
        WriteBuffs();
        WriteTexts();
        Dax::CViewPort::GetInstance()->SetViewSize(Dax::GameSize(960.f, 640.f));
        m_rule.reset(new Dax::CAutoMachineRule());
        // Draws are used from front to back. A draw without a scripted value fails the test but
        // still returns 0, so the rule under test can run on.
        Dax::CAutoMachineRule::SetRandomSource([this]() -> long {
            if (m_ruleDraws.empty()) {
                ADD_FAILURE() << "an auto-play draw nobody scripted";
                return 0;
            }
            const long v = m_ruleDraws.front();
            m_ruleDraws.pop_front();
            return v;
        });
        ASSERT_TRUE(m_link.Connect());
        // Installed before the hero enters, so requests made while entering also reach the server.
        Dax::SetSendToServerHook([this](const char* request, unsigned int length) {
            herotest::Sent s;
            const unsigned char* p = reinterpret_cast<const unsigned char*>(request);
            // The id is the first four bytes, high byte first: 00 00 01 2C gives 300. The unsigned
            // view keeps bytes from 0x80 up from being sign-extended. A request shorter than four
            // bytes is noted with id 0.
            s.id = length >= 4 ? (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3] : 0;
            m_sent.push_back(s);
            return m_link.Send(request, length);
        });
        ASSERT_TRUE(Enter(Record()));
        ASSERT_TRUE(Registered());
        m_hero->SetMapID(1001);
        m_hero->SetState(Dax::EStateType_Stand);
        PlaceHero(40, 40);
        // Opens the bag to its full size, so tests are not limited to a few cells.
        m_bag->_SetOpenedSpace(Dax::CBackPackage::kMaxCells);
        Drain();
        // Tests start with an empty m_sent. The server's own record is not cleared here, so
        // compare counts there with an earlier count if setup may have sent the same id.
        m_sent.clear();
    }

    void TearDown() override {
        // Both callbacks capture this fixture, so they are removed before anything they use goes
        // away.
        Dax::SetSendToServerHook(nullptr);
        Dax::CAutoMachineRule::SetRandomSource(nullptr);
        MonsterTest::TearDown();
        m_rule.reset();
        m_buffs.reset();
        CLoging::Inst().Destroy();
    }

    // Lines of a log file holding text; the loggers are flushed first.
    int LogLines(const std::string& file, const std::string& text) {
        return testsupport::CountLogLines(m_root, file, text);
    }

    void WriteItems() {
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter table(columns);
        // The hero's worn items as the hero fixture has them.
        table.AddRow(fixtures::LayoutRow(columns, {{1, herotest::kHeroArmour}, {2, "armour"}, {3, 1}, {14, 2}, {47, "301"}}));
        table.AddRow(fixtures::LayoutRow(columns, {{1, herotest::kHeroWeapon}, {2, "weapon"}, {3, 1}, {14, 1}, {47, "501"}}));
        struct Item {
            int id, type, lowest;
            const char* buff;
        } items[] = {{kHpSmall, 2, 0, "501"},  {kHpLarge, 2, 0, "502"},   {kHpHigh, 2, 90, "503"},
                     {kMpPotion, 2, 0, "601"}, {kSpPotion, 2, 0, "701"},  {kNoBuffItem, 2, 0, "599"},
                     {kEquip, 1, 0, ""},       {kRevive, 2, 0, ""},       {kBackCity, 2, 0, ""},
                     {kGoodsMoney, 0, 0, ""},  {kGoodsEquip, 1, 0, ""},   {kGoodsPotion, 2, 0, ""},
                     {kGoodsTask, 5, 0, ""},   {kGoodsStuff, 12, 0, ""},  {kGoodsOther, 7, 0, ""},
                     {kGoodsBeyond, 20, 0, ""}};
        // Columns 1, 3, 15 and 28 take the id, type, lowest value and buff number. For kHpHigh
        // that is 8103, 2, 90 and "503".
        for (const Item& i : items)
            table.AddRow(fixtures::LayoutRow(
                columns, {{1, i.id}, {2, "item" + std::to_string(i.id)}, {3, i.type}, {6, 99}, {15, i.lowest}, {28, i.buff}}));
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_item.res"));
        // The old manager is gone before the new one is built. Passing the new object directly to
        // reset would construct it while the old one still lived.
        m_templates.reset();
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());
    }

    void WriteBuffs() {
        const std::vector<fixtures::Column> columns = fixtures::BuffTableColumns();
        fixtures::TableWriter table(columns);
        const struct {
            int id, kind, amount;
        } buffs[] = {{501, 5, kSmallAmount}, {502, 5, kLargeAmount}, {503, 5, 2000}, {601, 6, 300}, {701, 7, 300}};
        // Column 1 is the number that the items name in their column 28, column 8 the kind and
        // column 10 the amount. Thus kHpLarge leads through 502 to kind 5 with 500.
        for (const auto& b : buffs) table.AddRow(fixtures::LayoutRow(columns, {{1, b.id}, {8, b.kind}, {10, b.amount}}));
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_buff.res"));
        m_buffs.reset(new Dax::CBuffDataMgr());
    }

    void WriteTexts() {
        std::vector<std::pair<int, std::string>> texts = {
            {110810001, "资源缺失"},     {102420108, "不能攻击本帮旗帜"}, {102420106, "没有回城符"},
            {102420107, "没有复活丹"},   {102420100, "水中不能挂机"},     {102410001, "开始挂机"},
            {102420101, "停止挂机"},     {102410002, "出售设置"},         {102420102, "白色"},
            {102420103, "绿色"},         {102420104, "蓝色"},             {102420105, "紫色"},
            {100710005, "以下物品将被出售"}, {100710006, "自动出售"},     {100720008, "出售"},
            {100710009, "取消"}};
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/Language.csv", fixtures::LanguageCsv(texts)));
        // The text file is already written here, and as with the templates the old object goes
        // first.
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
    }

    // Tile and pixel are set together so that they agree. Tiles are 25 pixels wide, so tile 40 has
    // its centre at 40 * 25 + 13 = 1013.
    void PlaceHero(int x, int y) {
        m_hero->SetTile(static_cast<unsigned short>(x), static_cast<unsigned short>(y), false);
        m_hero->SetPixel(x * 25.f + 13.f, y * 25.f + 13.f);
    }

    // A registered monster of a template on a tile.
    monstertest::TestMonster* AddMonster(unsigned long long id, int templateId, int x, int y) {
        fixtures::MonsterAppearRecord record;
        record.id = id;
        record.templateId = templateId;
        // The record holds pixels in 16 bits. The last tile of the 80-wide map gives 79 * 25 + 13
        // = 1988, well within range.
        record.x = static_cast<int16_t>(x * 25 + 13);
        record.y = static_cast<int16_t>(y * 25 + 13);
        // release() gives up ownership for the registry to take, so the caller must not delete the
        // returned monster.
        monstertest::TestMonster* monster = Build(record).release();
        EXPECT_TRUE(m_registry->AddEntity(monster));
        return monster;
    }

    // Registered dropped goods of a template at a pixel, without owner.
    Dax::CSceneItem* AddGoods(unsigned long long id, int templateId, int px, int py) {
        fixtures::GoodsRecord record;
        record.instanceId = id;
        record.templateId = templateId;
        record.pixelX = static_cast<int16_t>(px);
        record.pixelY = static_cast<int16_t>(py);
        Dax::CSceneItem* drop = new Dax::CSceneItem();
        // The template data comes first and the instance record is read afterwards. The template
        // id must be one that WriteItems wrote.
        drop->Copy(m_templates->GetTempletObj(Dax::ECT_SCENEITEM, static_cast<unsigned int>(templateId)));
        const fixtures::Bytes bytes = record.Encode();
        // The parser works on the encoded bytes, which stay alive in a local until InitInstance
        // has finished.
        Dax::CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()));
        EXPECT_TRUE(drop->InitInstance(&in));
        // The registry owns what it took; what it refused is ours to delete.
        if (!m_registry->AddEntity(drop)) {
            ADD_FAILURE() << "goods " << id << " not added";
            delete drop;
            return nullptr;
        }
        return drop;
    }

    // A bag item made from its template, put into a cell through the bag.
    Dax::CItem* PutItem(int cell, unsigned long long instance, int templateId, int count = 1) {
        Dax::ITemplet* made = m_templates->CreateObjectBySpcTP(Dax::ECT_ITEM, static_cast<unsigned long>(templateId),
                                                               Dax::ECT_ITEM, nullptr);
        // The cast gives null both when nothing was created and when the object is of another
        // class. ASSERT macros can't be used in a function that returns a value, hence the EXPECT
        // followed by a return.
        Dax::CItem* item = dynamic_cast<Dax::CItem*>(made);
        EXPECT_NE(item, nullptr) << templateId;
        if (!item) return nullptr;
        item->SetItemInstanceID(instance);
        item->SetItemCurrentNum(count);
        EXPECT_TRUE(m_bag->AddItem(cell, item));
        return item;
    }
    Dax::CEquipment* PutEquip(int cell, unsigned long long instance, int appendLevel, int strengthen) {
        Dax::ITemplet* made = m_templates->CreateObjectBySpcTP(Dax::ECT_EQUIPMENT, kEquip, Dax::ECT_ITEM, nullptr);
        Dax::CEquipment* equip = dynamic_cast<Dax::CEquipment*>(made);
        EXPECT_NE(equip, nullptr);
        if (!equip) return nullptr;
        equip->SetItemInstanceID(instance);
        equip->SetItemCurrentNum(1);
        // Both levels are narrowed to one byte, so pass 0 to 255; 256 would arrive as 0.
        equip->SetAttributs(static_cast<unsigned char>(appendLevel));
        equip->SetIntensifyLV(static_cast<unsigned char>(strengthen));
        EXPECT_TRUE(m_bag->AddItem(cell, equip));
        return equip;
    }

    // The hero learns a skill of an attack range (tiles) and makes it its default one.
    void LearnDefaultSkill(int range) {
        const int kSkill = 301;
        const std::vector<fixtures::Column> columns = fixtures::SkillModelTableColumns();
        fixtures::TableWriter table(columns);
        // The row key joins skill and level, here "301_1", and must match the nSkillId and nLevel
        // given to the hero below. Column 16 carries the range.
        table.AddRow(fixtures::LayoutRow(columns, {{1, std::to_string(kSkill) + "_1"}, {2, kSkill}, {16, range}}));
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_skill_model.res"));
        m_skills.reset();
        // Rebuilt after the file is written and before the hero learns the skill, so the new range
        // is in place by then.
        m_skills.reset(new Dax::CSkillDataMgr());
        Dax::SSkillInfo skill;
        skill.llInstanceId = 1;
        skill.nSkillId = kSkill;
        skill.nLevel = 1;
        ASSERT_TRUE(m_hero->AddSkill(skill));
        m_hero->SetDefaultSkillID(kSkill);
        // Confirms that the range came through the table to the hero. A failed ASSERT leaves only
        // this helper, and the calling test goes on.
        ASSERT_EQ(m_hero->GetCanAttackDistance(), range);
    }

    // The hero's health, inner force or stamina (0, 1, 2) and its maximum, as the server sets them.
    void SetValue(int which, int value, int maximum) {
        // The parameter which indexes this array unchecked, so it must be 0, 1 or 2.
        const unsigned int ids[] = {MsgId::kPlayerHPMax, MsgId::kPlayerMPMax, MsgId::kPlayerSPMax};
        fixtures::ByteWriter w;
        // The payload is the hero's id, then the value, then the maximum. SetValue(0, 50, 200)
        // sends health 50 of 200 and then expects GetHP() to be 50.
        w.U64(herotest::kHeroId).I32(value).I32(maximum);
        const fixtures::Bytes bytes = w.bytes();
        m_hero->MessageProc(ids[which], bytes.data(), static_cast<unsigned int>(bytes.size()));
        ASSERT_EQ(which == 0 ? m_hero->GetHP() : which == 1 ? m_hero->GetMP() : m_hero->GetSP(), value);
    }
    void SetLevel(int level) {
        fixtures::ByteWriter w;
        // Same form as in SetValue, but with the level alone after the id.
        w.U64(herotest::kHeroId).I32(level);
        const fixtures::Bytes bytes = w.bytes();
        m_hero->MessageProc(MsgId::kPlayerLevel, bytes.data(), static_cast<unsigned int>(bytes.size()));
        ASSERT_EQ(m_hero->GetLevel(), level);
    }

    std::unique_ptr<Dax::CAutoMachineRule> m_rule;
    std::unique_ptr<Dax::CBuffDataMgr> m_buffs;
    // Values for the rule's random draws; push them in the order in which the rule will ask.
    std::deque<long> m_ruleDraws;
    // Lives as long as the fixture object, so it closes after TearDown has already removed the
    // hook that sends through it.
    ServerLink m_link;
};

}  // namespace autoplaytest
