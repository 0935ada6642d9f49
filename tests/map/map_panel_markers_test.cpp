// The map panel's markers and moving dots: transfer, NPC and monster marks with
// their texts, the hero dot and its turns, players and monsters in their batches,
// team members from 118112 and the team events.
#include <limits>

#include "MapPanelFixture.h"

namespace mappaneltest {
namespace {

// Fixture for the marks and dots drawn on the map picture. Message(132) opens the panel and
// Message(133) closes it. Tables give positions in tiles, while the checks read picture points: x
// is tile x times 2.5, and y is 400 minus tile y times 2.5, because y on the picture grows
// upwards. Tile (10, 20) therefore stands at (25, 350), a pair that returns in many of the tests
// below.
class MapMarkersTest : public MapPanelTest {
protected:
    void SetUp() override {
        MapPanelTest::SetUp();
        // The expected texts are spelled out with these two words: the suffix of a level and the
        // tag that monsters of type 2 carry in brackets.
        words[101520007] = "级";
        words[107020033] = "精英";
    }
    // Gives null when there is no picture, no child with the tag, or a child that is not a sprite
    // batch, so the tests assert on the result before they count its children.
    engine::SpriteBatch* Batch(int tag) const {
        return m_panel->GetVisibleImage()
                   ? dynamic_cast<engine::SpriteBatch*>(m_panel->GetVisibleImage()->getChildByTag(tag))
                   : nullptr;
    }
    // The text nodes at z 2 on the picture, in order.
    std::vector<engine::Node*> Texts() const {
        std::vector<engine::Node*> out;
        // The failure is recorded here because an empty result alone would satisfy a test that
        // expects no texts at all.
        if (m_panel->GetVisibleImage() == nullptr) {
            ADD_FAILURE() << "the map panel has no picture";
            return out;
        }
        // Children come in the picture's own order, so with two transfer points entries 0 and 1
        // belong to the first and entries 2 and 3 to the second.
        for (engine::Node* child : m_panel->GetVisibleImage()->getChildren())
            if (child->getZOrder() == 2) out.push_back(child);
        return out;
    }
};

// The type picks the tag behind the name: 1 has none, 2 takes the word set above, 3 takes boss.
// Type 4 has a table row and still answers with empty texts, just like an id without a row.
TEST_F(MapMarkersTest, MonsterTextsByType) {
    const int types[] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        fixtures::MonsterPanelSpec m;
        m.id = 7001 + i, m.name = "狼", m.type = types[i], m.level = 40;
        monsters.push_back(m);
    }
    ASSERT_TRUE(Start());
    // The joined text is the name directly followed by the level, so a change to one of the three
    // getters has to keep the other two in step.
    struct Case {
        int id;
        std::string nameAndLevel, name, level;
    };
    const Case cases[] = {
        {7001, "狼(40级)", "狼", "(40级)"},
        {7002, "狼[精英](40级)", "狼[精英]", "(40级)"},
        {7003, "狼[boss](40级)", "狼[boss]", "(40级)"},
        {7004, "", "", ""},
        {4242, "", "", ""},  // no such monster
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_panel->GetMonsNameANDLv(c.id), c.nameAndLevel) << c.id;
        EXPECT_EQ(m_panel->GetMonsNameTxt(c.id), c.name) << c.id;
        EXPECT_EQ(m_panel->GetMonsLevlTxt(c.id), c.level) << c.id;
    }
}

TEST_F(MapMarkersTest, MonsterSpotsAreMarkedAndListed) {
    fixtures::MonsterPanelSpec m;
    m.id = 7001, m.name = "狼", m.type = 1, m.level = 60;
    monsters.push_back(m);
    // Spots are separated by semicolons and each is id_x_y in tiles. The entry bad_1 has only two
    // fields and is dropped, which leaves two spots out of three entries.
    minimap.push_back({kMapId, "7001_10_20;bad_1;4242_30_5", 1, 10, "", "0"});
    ASSERT_TRUE(Start());
    Message(132);
    const std::vector<Dax::MonsterPoint>& spots = m_panel->GetMonsterPoints();
    ASSERT_EQ(spots.size(), 2u);
    EXPECT_EQ(spots[0].nId, 7001);
    EXPECT_EQ(spots[0].strName, "狼");
    EXPECT_EQ(spots[0].strLevel, "(60级)");
    EXPECT_EQ(spots[0].fX, 10.f);
    EXPECT_EQ(spots[0].fY, 20.f);
    // An id without a monster row keeps its spot and merely has no name.
    EXPECT_EQ(spots[1].nId, 4242);
    EXPECT_EQ(spots[1].strName, "");
    ASSERT_NE(m_panel->GetVisibleImage(), nullptr);
    // The mark is tagged with the monster's table id. The spot itself stays in tiles (10, 20), but
    // its mark stands at 10 * 2.5 = 25 and 400 - 20 * 2.5 = 350.
    engine::Node* mark = m_panel->GetVisibleImage()->getChildByTag(7001);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getPositionX(), 25.f);
    EXPECT_EQ(mark->getPositionY(), 350.f);
}

// Table levels at the ends of the int range: the marks and their texts are still drawn.
TEST_F(MapMarkersTest, LevelsAtTheEndsOfTheIntRangeStillMarkTheMap) {
    // The lowest int has the longest text, a sign and ten digits, so it also tries the room given
    // to a level text.
    const int low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
    fixtures::MonsterPanelSpec deep, tall;
    deep.id = 7001, deep.name = "深", deep.type = 1, deep.level = low;
    tall.id = 7002, tall.name = "高", tall.type = 1, tall.level = high;
    monsters = {deep, tall};
    minimap.push_back({kMapId, "7001_10_20;7002_12_20", 1, 10, "", "0"});
    // Both levels of the target map are the lowest int. Their sum does not fit an int, so an
    // average has to cope with that before the point's level text can be drawn.
    minimap.push_back({1002, "", low, low, "", "0"});
    fixtures::TransferRowSpec point;
    point.id = 11, point.mapId = kMapId, point.x = 40, point.y = 20, point.targetMap = 1002, point.name = "底";
    transfers = {point};
    ASSERT_TRUE(Start());
    Message(132);
    ASSERT_EQ(m_panel->GetMonsterPoints().size(), 2u);
    EXPECT_EQ(m_panel->GetMonsterPoints()[0].strLevel, "(" + std::to_string(low) + "级)");
    ASSERT_NE(m_panel->GetVisibleImage(), nullptr);
    EXPECT_NE(m_panel->GetVisibleImage()->getChildByTag(7001), nullptr);
    EXPECT_NE(m_panel->GetVisibleImage()->getChildByTag(7002), nullptr);
    EXPECT_NE(m_panel->GetVisibleImage()->getChildByTag(11), nullptr);
    EXPECT_EQ(Texts().size(), 4u);  // one per monster spot, level text and name of the point
}

// The two points sit on either side of the limit for the shift: the text at picture x 80 moves 48
// to the right, the one at 82.5 stays centred on its mark's x. The comparison therefore includes
// 80 itself.
TEST_F(MapMarkersTest, TransferTextsStandAboveTheMarkAndShiftNearTheLeftEdge) {
    minimap.push_back({1002, "", 30, 40, "", "0"});
    fixtures::TransferRowSpec near;  // x 32 tiles -> picture x 80
    near.id = 11, near.mapId = kMapId, near.x = 32, near.y = 20, near.targetMap = 1002, near.name = "近";
    fixtures::TransferRowSpec far;   // x 33 tiles -> picture x 82.5
    far.id = 12, far.mapId = kMapId, far.x = 33, far.y = 30, far.targetMap = 1002, far.name = "远";
    transfers = {near, far};
    ASSERT_TRUE(Start());
    Message(132);
    const std::vector<engine::Node*> texts = Texts();
    ASSERT_EQ(texts.size(), 4u);  // level text and name of each point
    EXPECT_EQ(texts[0]->getPositionX(), 80.f + 48.f);
    // The texts are stacked: the level text starts 5 above the mark, and the name follows higher
    // by the height of the level text.
    EXPECT_EQ(texts[0]->getPositionY(), 350.f + 5.f);
    EXPECT_EQ(texts[1]->getPositionY(), 350.f + 5.f + texts[0]->getContentSize().height);
    EXPECT_EQ(texts[2]->getPositionX(), 82.5f);
    ASSERT_NE(m_panel->GetVisibleImage(), nullptr);
    ASSERT_NE(m_panel->GetVisibleImage()->getChildByTag(11), nullptr);
    ASSERT_NE(m_panel->GetVisibleImage()->getChildByTag(12), nullptr);
}

TEST_F(MapMarkersTest, TheFoldedMapsHaveNoTransferTexts) {
    fixtures::TransferRowSpec point;
    point.id = 11, point.mapId = 42001, point.x = 5, point.y = 5, point.targetMap = 1002;
    transfers = {point};
    maps.push_back(Map(42001));
    sizes.push_back({42001, 600, 400});
    pictures[42001] = {600, 400};
    ASSERT_TRUE(Start());
    Message(132);
    // The point belongs to map 42001 and not to the map the panel opened on, so its mark can
    // appear only after this switch.
    m_panel->OnShowDangqianMap(42001);
    ASSERT_NE(m_panel->GetVisibleImage(), nullptr);
    // The mark has to be there, otherwise the empty text list would merely show that the point was
    // not loaded.
    EXPECT_NE(m_panel->GetVisibleImage()->getChildByTag(11), nullptr);
    EXPECT_TRUE(Texts().empty());
}

// The last column decides where an NPC appears: 1 is marked and listed, 2 is listed without a
// mark, 3 is neither. Three rows thus give one mark and two list entries.
TEST_F(MapMarkersTest, NpcMarksLeaveOutShowPlaceTwoButListIt) {
    npcs.push_back({501, kMapId, 3, 4, "a", "ta", 1});
    npcs.push_back({502, kMapId, 5, 6, "b", "tb", 2});
    npcs.push_back({503, kMapId, 7, 8, "c", "tc", 3});
    ASSERT_TRUE(Start());
    Message(132);
    ASSERT_NE(m_panel->GetVisibleImage(), nullptr);
    EXPECT_NE(m_panel->GetVisibleImage()->getChildByTag(501), nullptr);
    EXPECT_EQ(m_panel->GetVisibleImage()->getChildByTag(502), nullptr);
    EXPECT_EQ(m_panel->GetVisibleImage()->getChildByTag(503), nullptr);
    EXPECT_EQ(m_panel->GetNpcs().size(), 2u);
}

TEST_F(MapMarkersTest, TheHeroDotTurnsWithTheHero) {
    ASSERT_TRUE(Start());
    const int directions[] = {0, 1, 2, 3, 4, 5, 6, 7};
    // Entry i is the rotation for direction i. The directions are not numbered around the circle,
    // so the angles follow no formula and the table has to be kept pair by pair.
    const float rotations[] = {315, 45, 225, 135, 0, 90, 180, 270};
    for (int i = 0; i < 8; ++i) {
        m_hero->SetDirection(static_cast<PathSeek::EDirection>(directions[i]));
        // The panel is opened anew for each direction, so this checks the rotation a dot gets at
        // opening, not a turn while the panel is open.
        Message(132);
        ASSERT_NE(m_panel->GetHeroDot(), nullptr);
        EXPECT_EQ(m_panel->GetHeroDot()->getRotation(), rotations[i]) << i;
        EXPECT_EQ(m_panel->GetHeroDot()->getPositionX(), 25.f);
        EXPECT_EQ(m_panel->GetHeroDot()->getPositionY(), 350.f);
        Message(133);
    }
    // The loop ended with a close, so the panel is opened once more before its texts are read.
    Message(132);
    EXPECT_EQ(TextOf("static_txt3"), T(107020028));
    EXPECT_EQ(TextOf("static_txt4"), "X:10 Y:20");
}

TEST_F(MapMarkersTest, AHeroMoveMovesItsDotAndUpdatesTheCoordinates) {
    ASSERT_TRUE(Start());
    Message(132);
    Register();
    Place(12, 22);
    // The tile is changed first and reported second, since the panel reads the new place when the
    // report arrives. Two tiles in each axis move the dot from (25, 350) to (30, 345).
    TileChanged(kHeroId);
    ASSERT_NE(m_panel->GetHeroDot(), nullptr);
    EXPECT_EQ(m_panel->GetHeroDot()->getPositionX(), 30.f);
    EXPECT_EQ(m_panel->GetHeroDot()->getPositionY(), 345.f);
    EXPECT_EQ(TextOf("static_txt4"), "X:12 Y:22");
}

TEST_F(MapMarkersTest, APlayerEnteringWhileClosedIsListedAndDottedAtOpening) {
    ASSERT_TRUE(Start());
    AddPlayer(4001, 10, 20);
    // The second argument tells monsters (true) from players (false). The panel is still closed
    // here: the id is recorded at once, and the dot follows at opening.
    Entered(4001, false);
    EXPECT_EQ(m_panel->GetPlayerIds(), (std::vector<unsigned long long>{4001}));
    Message(132);
    engine::SpriteBatch* batch = Batch(Dax::CMaplogic::kPlayerBatchTag);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getChildrenCount(), 1u);
    ASSERT_NE(m_panel->GetPlayerDot(4001), nullptr);
    EXPECT_EQ(m_panel->GetPlayerDot(4001)->getPositionX(), 25.f);
    AddPlayer(4002, 12, 22);
    Entered(4002, false);
    EXPECT_EQ(batch->getChildrenCount(), 2u);
    // A last argument of 0 means the player left. The id, the dot and the batch child must all go
    // together, or the batch would keep a dot that no id can reach.
    Entered(4001, false, 0);
    EXPECT_EQ(m_panel->GetPlayerIds(), (std::vector<unsigned long long>{4002}));
    EXPECT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_EQ(m_panel->GetPlayerDot(4001), nullptr);
}

// Two ids sharing their low 32 bits: each keeps, moves and loses its own dot.
TEST_F(MapMarkersTest, TwoIdsWithEqualLowBitsKeepTheirOwnDots) {
    ASSERT_TRUE(Start());
    // Cut to 32 bits both ids are 7, so a dot looked up by an int tag would be shared by the two
    // players.
    const unsigned long long a = 0x100000007ULL, b = 0x200000007ULL;
    AddPlayer(a, 10, 20);
    Dax::CPlayer* pb = AddPlayer(b, 30, 10);
    Message(132);
    Entered(a, false);
    Entered(b, false);
    ASSERT_NE(m_panel->GetPlayerDot(a), nullptr);
    ASSERT_NE(m_panel->GetPlayerDot(b), nullptr);
    EXPECT_NE(m_panel->GetPlayerDot(a), m_panel->GetPlayerDot(b));
    // Only b moves, to tile x 32 and picture x 32 * 2.5 = 80. The dot of a must stay at 25, which
    // it would not if both ids led to one dot.
    pb->SetTile(32, 12, false);
    TileChanged(b);
    ASSERT_NE(m_panel->GetPlayerDot(a), nullptr);
    EXPECT_EQ(m_panel->GetPlayerDot(a)->getPositionX(), 25.f);
    ASSERT_NE(m_panel->GetPlayerDot(b), nullptr);
    EXPECT_EQ(m_panel->GetPlayerDot(b)->getPositionX(), 80.f);
    Entered(b, false, 0);
    EXPECT_NE(m_panel->GetPlayerDot(a), nullptr);
    EXPECT_EQ(m_panel->GetPlayerDot(b), nullptr);
    ASSERT_NE(Batch(Dax::CMaplogic::kPlayerBatchTag), nullptr);
    EXPECT_EQ(Batch(Dax::CMaplogic::kPlayerBatchTag)->getChildrenCount(), 1u);
}

TEST_F(MapMarkersTest, AMonsterOffTheMapPanelGetsNoDot) {
    fixtures::MonsterPanelSpec shown;
    shown.id = 7001;
    fixtures::MonsterPanelSpec hidden;
    // A value of 2 in this column keeps the monster off the panel. It gets neither an id in the
    // list nor a dot, although it enters next to the one that is shown.
    hidden.id = 7002, hidden.inMiniMap = 2;
    monsters = {shown, hidden};
    ASSERT_TRUE(Start());
    Message(132);
    // The registry tells the map of a monster that enters.
    AddMonster(6001, 7001, 10, 20);
    AddMonster(6002, 7002, 11, 20);
    EXPECT_EQ(m_panel->GetMonsterIds(), (std::vector<unsigned long long>{6001}));
    ASSERT_NE(Batch(Dax::CMaplogic::kMonsterBatchTag), nullptr);
    EXPECT_EQ(Batch(Dax::CMaplogic::kMonsterBatchTag)->getChildrenCount(), 1u);
    EXPECT_NE(m_panel->GetMonsterDot(6001), nullptr);
    EXPECT_EQ(m_panel->GetMonsterDot(6002), nullptr);
    Entered(6001, true, 0);
    EXPECT_TRUE(m_panel->GetMonsterIds().empty());
    ASSERT_NE(Batch(Dax::CMaplogic::kMonsterBatchTag), nullptr);
    EXPECT_EQ(Batch(Dax::CMaplogic::kMonsterBatchTag)->getChildrenCount(), 0u);
}

TEST_F(MapMarkersTest, TeamPositionsNeedATeamAndTurnPixelsIntoTiles) {
    ASSERT_TRUE(Start());
    Message(132);
    Payload position;
    // The message holds the member id, then x and y in map pixels, then one byte. A tile is 25
    // pixels wide, so (250, 500) is tile (10, 20) and picture point (25, 350).
    position.U64(8001).U16(250).U16(500).U8(0);
    // Without a team the message still counts as handled and returns 1, but no dot is made.
    EXPECT_EQ(Message(118112, position), 1);
    EXPECT_TRUE(m_panel->GetTeamDots().empty());
    m_hero->_SetTroopID(99);
    Message(118112, position);
    ASSERT_NE(m_panel->GetTeamPlayer(8001), nullptr);
    EXPECT_EQ(m_panel->GetTeamPlayer(8001)->getPositionX(), 25.f);
    EXPECT_EQ(m_panel->GetTeamPlayer(8001)->getPositionY(), 350.f);
    EXPECT_EQ(m_panel->GetTeamPlayer(0), nullptr);
    // A short message changes nothing.
    Message(118112, Payload().U64(8001).U16(500));
    // The short message ends after one coordinate. Had its 500 been taken as x, the dot would now
    // stand at 500 / 25 * 2.5 = 50 instead of 25.
    ASSERT_NE(m_panel->GetTeamPlayer(8001), nullptr);
    EXPECT_EQ(m_panel->GetTeamPlayer(8001)->getPositionX(), 25.f);
    Message(118112, Payload().U64(8002).U16(25).U16(25).U8(0));
    EXPECT_EQ(m_panel->GetTeamDots().size(), 2u);
    CTeamPositionUpdateEvent one;
    // Kind 2 removes the one member named in the event, kind 1 removes them all.
    one.nKind = 2;
    one.llMemberId = 8002;
    m_bus->DispatchEvent(one);
    EXPECT_EQ(m_panel->GetTeamDots().size(), 1u);
    CTeamPositionUpdateEvent all;
    all.nKind = 1;
    m_bus->DispatchEvent(all);
    EXPECT_TRUE(m_panel->GetTeamDots().empty());
    int teamDots = 0;
    ASSERT_NE(m_panel->GetVisibleImage(), nullptr);
    // The map of dots being empty is not enough: the sprites at z 50 have to leave the picture as
    // well.
    for (engine::Node* child : m_panel->GetVisibleImage()->getChildren()) teamDots += child->getZOrder() == 50 ? 1 : 0;
    EXPECT_EQ(teamDots, 0);
}

// A member id of 0 is no member to ask for, yet its positions move one dot, and the
// team event of kind 1 takes that one off the picture like every other.
TEST_F(MapMarkersTest, PositionsOfMemberIdZeroMoveOneDotThatKindOneRemoves) {
    ASSERT_TRUE(Start());
    Message(132);
    m_hero->_SetTroopID(99);
    auto teamDotsOnPicture = [this]() {
        int n = 0;
        if (m_panel->GetVisibleImage() == nullptr) {
            ADD_FAILURE() << "the map panel has no picture";
            return -1;
        }
        for (engine::Node* child : m_panel->GetVisibleImage()->getChildren()) n += child->getZOrder() == 50 ? 1 : 0;
        return n;
    };
    Message(118112, Payload().U64(0).U16(250).U16(500).U8(0));
    Message(118112, Payload().U64(0).U16(500).U16(250).U8(0));
    // The lookup refuses id 0 even though a dot is stored under it, so the test reaches that dot
    // through the map. The second message moved it to 500 / 25 * 2.5 = 50 and added no other.
    EXPECT_EQ(m_panel->GetTeamPlayer(0), nullptr);
    EXPECT_EQ(teamDotsOnPicture(), 1);
    ASSERT_EQ(m_panel->GetTeamDots().size(), 1u);
    EXPECT_EQ(m_panel->GetTeamDots().begin()->second->getPositionX(), 50.f);
    CTeamPositionUpdateEvent all;
    all.nKind = 1;
    m_bus->DispatchEvent(all);
    EXPECT_EQ(teamDotsOnPicture(), 0);
}

TEST_F(MapMarkersTest, TeamMembersOnTheShownMapAreDottedAtOpening) {
    Dax::STeamMemberInfo same;
    same.llPlayerId = 8001, same.nMapId = kMapId, same.nPosX = 250, same.nPosY = 500;
    Dax::STeamMemberInfo other;
    other.llPlayerId = 8002, other.nMapId = 1002, other.nPosX = 25, other.nPosY = 25;
    Dax::STeamMemberInfo self;
    // The hero is in the member list too and is on the shown map, but already has a dot of its own
    // and must not get a second one as a team member.
    self.llPlayerId = kHeroId, self.nMapId = kMapId;
    m_team->GetMemberInfoVec() = {same, other, self};
    // No troop id is set in this test: the dots at opening come from the member list alone, while
    // later position messages need a team.
    ASSERT_TRUE(Start());
    Message(132);
    EXPECT_EQ(m_panel->GetTeamDots().size(), 1u);
    ASSERT_NE(m_panel->GetTeamPlayer(8001), nullptr);
}

}  // namespace
}  // namespace mappaneltest
