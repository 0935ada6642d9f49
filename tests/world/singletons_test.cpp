// What the game singletons do on the calls the game world makes of them: the script
// manager's refusal, the auto-play record in both directions and its base tile, the
// tips' closing rules, the friend-list request, the reminder helpers, the zone
// manager's clearing and the bulletin's auto-open rule.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../entity/EntityFixture.h"
#include "PostedMessages.h"
#include "Logic/AutoMachine/AutoMachineRule.h"
#include "Logic/Bulletin/Bulletin.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Config/CEquipment.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Logic/scriptsManager/ScriptsManager.h"
#include "Logic/zone/ZoneManager.h"
#include "SDK/core/CDataParse.h"
#include "Logic/DianJiangChun/ListenProphetNotifyCheck.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "World/GameMap.h"
#include "fixtures/ResWriter.h"
#include "fixtures/WorldStateRecords.h"
#include "ui/EquipTipLayouts.h"

namespace {

using fixtures::Bytes;

// Requests sent to the game server, each as (id, bytes after the id).
struct SentRequests {
    // One captured send: the id is split off, so the tests compare only the bytes that follow it.
    struct Request {
        unsigned int id;
        std::vector<unsigned char> bytes;
    };
    SentRequests() {
        // The lambda keeps this, so the object must stay where it was built while the hook is set.
        // There is one hook: a second SentRequests would take over from the first, and the first
        // of them to go would clear it for both.
        Dax::SetSendToServerHook([this](const char* request, unsigned int length) {
            Request r;
            const unsigned char* p = reinterpret_cast<const unsigned char*>(request);
            // The id is the first four bytes, high byte first: 00 02 00 81 gives 131201. A request
            // shorter than four bytes is still recorded, with id 0 and no bytes, so it shows up in
            // the count.
            r.id = length >= 4 ? (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3] : 0;
            if (length >= 4)
                r.bytes.assign(p + 4, p + length);
            all.push_back(r);
            return static_cast<int>(length);
        });
    }
    // Clears the hook before the list goes, as a later send would otherwise write through a
    // dangling this.
    ~SentRequests() { Dax::SetSendToServerHook(nullptr); }
    std::vector<Request> all;
};

// The manager is built alone here, with none of the script host around it. Each message must come
// back as -1, whatever its id or content.
TEST(ScriptsManagerTest, WithoutTheScriptHostNoPanelIsTaken) {
    Dax::CScriptsManager scripts;
    // A whole open-panel message: no buttons, texts or items.
    auto panel = [](const std::string& xml) {
        return fixtures::ByteWriter().String32(xml).U16(0).U16(0).U16(0).bytes();
    };
    // A panel with an id, one without, and text that is no XML at all: the answer is the same, so
    // the refusal does not hang on what the panel says.
    for (const std::string& xml : {std::string("<panel id=\"p\"/>"), std::string("<panel/>"), std::string("标题")}) {
        SCOPED_TRACE(xml);
        const Bytes bytes = panel(xml);
        EXPECT_EQ(-1, scripts.MessageProc(148102, bytes.data(), static_cast<unsigned int>(bytes.size())));
    }
    // The same open-panel bytes go out under the other ids, so a refusal there says nothing about
    // payloads in their own format.
    const Bytes named = panel("<panel id=\"p\"/>");
    for (unsigned int id : {148390u, 513u, 514u, 148101u, 148389u}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(-1, scripts.MessageProc(id, named.data(), static_cast<unsigned int>(named.size())));
    }
}

// m_sent stands before m_rules, so the hook is in place before the rules are built and is cleared
// only after they are destroyed.
class AutoRulesTest : public ::testing::Test {
protected:
    bool Read(const Bytes& record) {
        // An empty record is passed as null with length 0, the case the loop from cut 0 reaches.
        Dax::CDataParse in(record.empty() ? nullptr : record.data(), static_cast<unsigned int>(record.size()));
        return m_rules.InitByParser(in);
    }
    SentRequests m_sent;
    Dax::CAutoMachineRule m_rules;
};

TEST_F(AutoRulesTest, DefaultsGoToTheServerAsTheyAre) {
    ASSERT_TRUE(m_rules.SaveDataByServer());
    ASSERT_EQ(1u, m_sent.all.size());
    EXPECT_EQ(131201u, m_sent.all[0].id);
    // Bytes 0-3 are the flag word, 4-6 the health, mana and SP percents, 7 and 8 the sell colour
    // and level, 13 the search kind and 14 the pick-up bits. By default all six pick-up bits are
    // set (0x3F) and no flag is.
    EXPECT_EQ((std::vector<unsigned char>{0, 0, 0, 0, 50, 50, 50, 1, 3, 0, 0, 0, 1, 1, 0x3F, 0, 0, 0, 0}),
              m_sent.all[0].bytes);
}

TEST_F(AutoRulesTest, ARecordReplacesEverySetting) {
    fixtures::AutoRulesRecord record;
    // The sum is 0xB1, while the record sent back below has 0xB0: bit 1 is read without complaint
    // but does not return.
    record.flags = 16 | 32 | 128 | 1;
    ASSERT_TRUE(Read(record.Encode()));
    EXPECT_TRUE(m_rules.GetAutoSell());
    EXPECT_TRUE(m_rules.GetAutoBackCity());
    EXPECT_TRUE(m_rules.GetAutoRelive());
    EXPECT_EQ(60, m_rules.GetRevertHpPercent());
    EXPECT_EQ(40, m_rules.GetRevertMpPercent());
    EXPECT_EQ(30, m_rules.GetRevertSpPercent());
    EXPECT_EQ(2, m_rules.GetAutoSellItemColor());
    EXPECT_EQ(4, m_rules.GetAutoSellItemLv());
    EXPECT_EQ(Dax::EAutoPlug_WholeMap, m_rules.GetAutoMachineType());
    // Pick-up bits 0x15: money, task items, materials.
    EXPECT_TRUE(m_rules.GetAutoPickUpMoney());
    // The six answers alternate as 0x15, binary 010101, does from its lowest bit up.
    EXPECT_FALSE(m_rules.GetAutoPickUpMedcine());
    EXPECT_TRUE(m_rules.GetAutoPickUpTaskItem());
    EXPECT_FALSE(m_rules.GetAutoPickUpEquip());
    EXPECT_TRUE(m_rules.GetAutoPickUpStuff());
    EXPECT_FALSE(m_rules.GetAutoPickUpOther());
    // Reading a complete record sends nothing; only a record without settings is answered.
    EXPECT_TRUE(m_sent.all.empty());

    // Sent back, the record carries what was read.
    m_rules.SaveDataByServer();
    ASSERT_EQ(1u, m_sent.all.size());
    EXPECT_EQ((std::vector<unsigned char>{0, 0, 0, 0xB0, 60, 40, 30, 2, 4, 0, 0, 0, 1, 2, 0x15, 0, 0, 0, 0}),
              m_sent.all[0].bytes);
}

// The server's search kind is one byte; one this client has no name for goes back unchanged.
TEST_F(AutoRulesTest, AnUnknownSearchKindIsKeptAndSentBack) {
    fixtures::AutoRulesRecord record;
    record.type = 240;
    ASSERT_TRUE(Read(record.Encode()));
    m_rules.SaveDataByServer();
    ASSERT_EQ(1u, m_sent.all.size());
    // Byte 13 follows four flag bytes, three percents, two sell limits and four more bytes. The
    // value must stay unsigned: 240 read as a signed char would be -16.
    EXPECT_EQ(240, m_sent.all[0].bytes[13]);
}

// A health percent of 0 means the server holds no settings. The flags read before it are still
// taken, health goes to its default of 50 and not to 0, the other settings keep the client's
// values, and the result is sent to the server at once.
TEST_F(AutoRulesTest, NoSettingsOnTheServerSendsTheClientsOwn) {
    m_rules.SetRevertMpPercent(70);
    fixtures::AutoRulesRecord record;
    record.flags = 16;
    record.hp = 0;
    Bytes bytes = record.Encode();
    // Five bytes are the flag word and the health percent. The read succeeds although the rest is
    // absent, because the 0 ends it.
    bytes.resize(5);  // nothing is read after the health percent
    ASSERT_TRUE(Read(bytes));
    EXPECT_TRUE(m_rules.GetAutoSell());
    EXPECT_EQ(50, m_rules.GetRevertHpPercent());
    EXPECT_EQ(70, m_rules.GetRevertMpPercent());
    ASSERT_EQ(1u, m_sent.all.size());
    EXPECT_EQ(131201u, m_sent.all[0].id);
    EXPECT_EQ(16, m_sent.all[0].bytes[3]);
    EXPECT_EQ(70, m_sent.all[0].bytes[5]);
}

// Settings are applied all or none. By the time the data runs out the flags and health have
// already been readable, yet neither may reach the rules.
TEST_F(AutoRulesTest, ARecordCutShortChangesNothing) {
    fixtures::AutoRulesRecord record;
    record.flags = 16;
    const Bytes full = record.Encode();
    // Cut after the health percent (60): dropped whole. A record that ends before it
    // says the server holds no settings (see below).
    for (size_t cut = 5; cut < full.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(Read(Bytes(full.begin(), full.begin() + static_cast<long>(cut))));
        EXPECT_FALSE(m_rules.GetAutoSell());
        EXPECT_EQ(50, m_rules.GetRevertHpPercent());
        EXPECT_EQ(Dax::EAutoPlug_ViewSize, m_rules.GetAutoMachineType());
        // The record's pick-up bits, 0x15, leave equipment out, so true here shows that the
        // default was not overwritten.
        EXPECT_TRUE(m_rules.GetAutoPickUpEquip());
    }
    // A broken record must not be taken for an empty one, which would push the client's settings
    // over the server's.
    EXPECT_TRUE(m_sent.all.empty());
}

TEST_F(AutoRulesTest, ARecordEndingBeforeItsHealthPercentHoldsNoSettings) {
    fixtures::AutoRulesRecord record;
    record.flags = 16;
    const Bytes full = record.Encode();
    m_rules.SetRevertMpPercent(70);
    for (size_t cut = 0; cut < 5; ++cut) {
        SCOPED_TRACE(cut);
        m_sent.all.clear();
        // Set anew for each cut, so that the 50 below proves a reset and not a value left from the
        // pass before.
        m_rules.SetRevertHpPercent(25);
        EXPECT_TRUE(Read(Bytes(full.begin(), full.begin() + static_cast<long>(cut))));
        // The flag word counts only when whole.
        EXPECT_EQ(cut == 4, m_rules.GetAutoSell());
        EXPECT_EQ(50, m_rules.GetRevertHpPercent());
        EXPECT_EQ(70, m_rules.GetRevertMpPercent());
        ASSERT_EQ(1u, m_sent.all.size());
        EXPECT_EQ(131201u, m_sent.all[0].id);
    }
}

class PlugBasePosTest : public entitytest::EntityTest {};

// The pixel centre is worked out when the tile is set, from the map current at that moment.
// Loading a map later does not update it, which is why the same tile is set again below.
TEST_F(PlugBasePosTest, TheBaseTileGetsItsPixelCentreOnTheCurrentMap) {
    Dax::CAutoMachineRule rules;
    // No map: the tile is kept, the pixel centre stays.
    rules.SetPlugBasicPos(PathSeek::Position(3, 2));
    EXPECT_EQ(PathSeek::Position(3, 2), rules.GetPlugBasicPos());
    EXPECT_FLOAT_EQ(0.0f, rules.GetPlugBasicPosPixelX());

    mapw::MapEntry entry;
    entry.id = 1001;
    // Five columns by three rows, so tile (3, 2) lies in the last row and still on the map.
    entry.grid = entitytest::Grid({".....", ".....", "....."});
    mapw::MapSetWriter maps;
    maps.Add(entry);
    WriteMaps(maps);
    std::unique_ptr<Dax::GameMap> map(new Dax::GameMap());
    map->LoadMap(1001);
    rules.SetPlugBasicPos(PathSeek::Position(3, 2));
    // Tiles are 25 pixels wide and the centre is taken 13 in: 3 * 25 + 13 = 88 across, 2 * 25 + 13
    // = 63 down.
    EXPECT_FLOAT_EQ(3 * 25 + 13, rules.GetPlugBasicPosPixelX());
    EXPECT_FLOAT_EQ(2 * 25 + 13, rules.GetPlugBasicPosPixelY());
    // A tile off the map keeps the last pixel centre.
    rules.SetPlugBasicPos(PathSeek::Position(40, -1));
    // The tile is stored even off the map, so from here tile and pixel centre no longer describe
    // the same place.
    EXPECT_EQ(PathSeek::Position(40, -1), rules.GetPlugBasicPos());
    EXPECT_FLOAT_EQ(3 * 25 + 13, rules.GetPlugBasicPosPixelX());
}

class TipsTest : public entitytest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        // Without the settings the layouts are read from the default resolution's folder.
        ASSERT_TRUE(uiw::EquipTipLayout().Save(m_root + "/ui/1024X768/weapon.ui"));
        ASSERT_TRUE(uiw::EquipListLayout().Save(m_root + "/ui/1024X768/message.ui"));
        m_widgets = new Dax::CWidgetMgr();
    }
    void TearDown() override {
        // The test's CTipsMgr is a local and has gone by now, so no tip is left that could point
        // at a piece.
        m_pieces.clear();
        m_widgets->removeAllChildrenWithCleanup(true);
        m_widgets->release();
        EntityTest::TearDown();
    }
    // The fixture owns the piece and the pointer holds until TearDown. Later calls may grow the
    // vector, but the pieces themselves do not move.
    Dax::CEquipment* Piece(unsigned long long id) {
        m_pieces.emplace_back(new Dax::CEquipment());
        m_pieces.back()->SetItemInstanceID(id);
        return m_pieces.back().get();
    }
    // A point in the middle of a tip's window.
    static engine::Vec2 Middle(Dax::CEquipTips& tip) {
        Dax::CWidgetForm* w = tip.GetWindow();
        return w->convertToWorldSpace(engine::Vec2(w->getContentSize().width / 2, w->getContentSize().height / 2));
    }
    Dax::CWidgetMgr* m_widgets = nullptr;
    std::vector<std::unique_ptr<Dax::CEquipment> > m_pieces;
};

TEST_F(TipsTest, ATouchOutsideEveryTipOrMessage19ClosesThemAll) {
    Dax::CTipsMgr tips;
    engine::Touch touch(1);
    // Two tips apart: the equipment tip at the left edge, the worn piece's at x 600.
    TouchAt(touch, 0, 600);
    // Sent before ShowTips, which is given no point of its own, unlike the compare tip's call
    // below.
    tips.ccTouchBegan(&touch, nullptr);
    ASSERT_TRUE(tips.ShowTips(Piece(1), 0, 0));
    ASSERT_TRUE(tips.GetCompareTips().ShowTips(Piece(2), 3, engine::Vec2(900, 0), 0));
    Dax::CEquipTips& a = tips.GetEquipTips();
    Dax::CEquipTips& b = tips.GetCompareTips();
    ASSERT_TRUE(a.IsOpen() && b.IsOpen());
    // The next touch has to hit one tip only; if the two overlapped, it would not show that a
    // touch in one keeps the other open.
    ASSERT_FALSE(a.IsContainsPoint(Middle(b)));

    // Touches count y from the top and world points from the bottom, hence the flip: world y 400
    // goes in as 240.
    touch.setTouchInfo(engine::Vec2(Middle(b).x, 640.f - Middle(b).y));
    EXPECT_TRUE(tips.ccTouchBegan(&touch, nullptr));
    EXPECT_TRUE(a.IsOpen() && b.IsOpen());  // inside one tip: all stay

    TouchAt(touch, 955, 635);
    ASSERT_FALSE(a.IsContainsPoint(touch.getLocation()) || b.IsContainsPoint(touch.getLocation()));
    // False although the tips close: the touch is not claimed. Its point is recorded all the same.
    EXPECT_FALSE(tips.ccTouchBegan(&touch, nullptr));
    EXPECT_FALSE(a.IsOpen());
    EXPECT_FALSE(b.IsOpen());
    EXPECT_FLOAT_EQ(955.0f, tips.GetTouchPoint().x);

    ASSERT_TRUE(tips.ShowTips(Piece(3), 0, 0));
    EXPECT_FALSE(tips.MessageProc(20, nullptr, 0));
    EXPECT_TRUE(a.IsOpen());
    EXPECT_TRUE(tips.MessageProc(19, nullptr, 0));
    EXPECT_FALSE(a.IsOpen());
    EXPECT_TRUE(tips.MessageProc(19, nullptr, 0));  // nothing open: still the manager's
}

// The hook strips the four id bytes, so the whole request is five bytes long.
TEST(FriendsLogicTest, TheFriendListRequestIsOneZeroByte) {
    SentRequests sent;
    Dax::CFriendsLogic friends;
    friends.RequestFriendsList();
    ASSERT_EQ(1u, sent.all.size());
    EXPECT_EQ(119201u, sent.all[0].id);
    EXPECT_EQ((std::vector<unsigned char>{0}), sent.all[0].bytes);
}

TEST(ProphetNotifyTest, RemindersAreAddedAndRemovedThroughTheQueue) {
    CProducerAndConsumer queue;
    Dax::SetMainMessageQueue(&queue);
    Dax::CListenProphetNotifyCheck::SendAddPresageMsg(2, "可升级技能");
    Dax::CListenProphetNotifyCheck::SendDelPresageMsg(2);
    // The queue is a local, so it is detached as soon as both reminders are posted.
    Dax::SetMainMessageQueue(nullptr);
    std::vector<entitytest::Posted> posted = entitytest::DrainPosted(queue);
    ASSERT_EQ(2u, posted.size());
    EXPECT_EQ(411u, posted[0].id);
    Dax::CDataParse add(posted[0].payload.data(), static_cast<unsigned int>(posted[0].payload.size()));
    EXPECT_EQ(2, add.ReadINT());
    EXPECT_EQ("可升级技能", add.ReadString());
    // Nothing may follow the text: the payload is the number and then the string.
    EXPECT_TRUE(add.End());
    EXPECT_EQ(413u, posted[1].id);
    // Removal carries the number alone, as four bytes with the high byte first.
    EXPECT_EQ((std::vector<char>{0, 0, 0, 2}), posted[1].payload);
}

// Counts its own deletion.
struct CountedZone : public Dax::CZoneBase {
    explicit CountedZone(int* deleted) : deleted(deleted) {}
    // Runs when the manager deletes the zone through its base pointer; override compiles only
    // while the base destructor is virtual.
    ~CountedZone() override { ++*deleted; }
    int* deleted;
};

TEST(ZoneManagerTest, ClearDropsTheZoneAndKeepsTheManager) {
    // Declared before the manager, so the counter outlives any zone that still writes to it.
    int deleted = 0;
    Dax::CZoneManager zones;
    // The manager takes ownership: Clear deletes the zone, and the test must not.
    zones.SetCurZoneObj(new CountedZone(&deleted));
    zones.Clear();
    EXPECT_EQ(1, deleted);
    EXPECT_EQ(nullptr, zones.GetCurZoneObj());
    EXPECT_EQ(&zones, Dax::CZoneManager::GetInstance());
    // With no zone set, a second Clear deletes nothing, so the count stays at 1.
    zones.Clear();
    EXPECT_EQ(1, deleted);
}

// IsHasOpened turns true only at the third opening of the day: after one or two it still answers
// false, despite its name.
TEST(BulletinTest, OpensByItselfUntilTodaysOpeningsAreUsed) {
    Dax::CBulletin board;
    EXPECT_EQ(3, board.GetLevelLimit());
    for (short opened : {0, 1, 2}) {
        board.SetOpenedToday(opened);
        EXPECT_FALSE(board.IsHasOpened()) << opened;
    }
    board.SetOpenedToday(3);
    EXPECT_TRUE(board.IsHasOpened());
}

}  // namespace
