// Head labels and marks of the players: the name and guild labels with their
// colours and heights, the in-water placement, the marks the buffs switch, the
// rename from the server, the portrait path and the name switches of the settings.

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "Engine/Label.h"
#include "Message/MsgIds.h"
#include "PlayerLabelsFixture.h"
#include "fixtures/PlayerRecords.h"
#include "SDK/core/CDataParse.h"

namespace labelstest {
namespace {

using LabelsTestF = LabelsTest;

// Tile column paired with playertest::kWaterY where a test needs a player who already stands in
// water when its mark is made.
const unsigned int kWaterX = 12;

// Two players with the same figure differ in guild alone, so a gap between their names comes from
// the guild. With head height h, the guildless name sits at h. The member's guild label takes h
// and the member's name moves up to h + 20.
TEST_F(LabelsTestF, AGuildLiftsTheNameAndItsLabelSitsAtTheHead) {
    LabelPlayer* plain = Add(11);
    LabelPlayer* member = Add(12, 40, 40, kGuild);
    plain->_ShowName();
    member->_ShowName();
    member->_ShowFaction();
    const float h = H(*plain);
    ASSERT_NE(h, 0.f);  // the fixture figures stand below their anchor: any height but 0 tells
    // Both figures must share one head height, because h is measured on the plain player and then
    // used as the base for the member's two labels.
    ASSERT_EQ(H(*member), h);
    EXPECT_FLOAT_EQ(Y(plain->Name()), h);
    EXPECT_FLOAT_EQ(Y(member->Name()), h + 20.f);
    EXPECT_EQ(Text(member->Name()), "张三");
    EXPECT_EQ(member->Name()->GetNode()->getColor(), engine::Color3B(240, 230, 140));
    ASSERT_NE(member->Faction(), nullptr);
    EXPECT_EQ(Text(member->Faction()), "帮:青龙");
    EXPECT_FLOAT_EQ(Y(member->Faction()), h);
    EXPECT_EQ(member->Faction()->GetNode()->getColor(), engine::Color3B(0, 255, 0));
    // The labels are also filed on the figure under these keywords. Other tests here find, count
    // or miss a label by them, so changing a keyword breaks those checks as well.
    EXPECT_TRUE(member->HasOtherShow("player_name"));
    EXPECT_TRUE(member->HasOtherShow("faction_name"));
}

// Two different ways to have no guild label: a guild id for which no name is known, and id 0 for
// no guild. In both cases the label must not exist, rather than exist with an empty text.
TEST_F(LabelsTestF, AGuildWithoutAKnownNameShowsNoLabel) {
    LabelPlayer* stranger = Add(11, 30, 30, 9999);
    LabelPlayer* none = Add(12, 40, 40, 0);
    stranger->_ShowFaction();
    none->_ShowFaction();
    EXPECT_EQ(stranger->Faction(), nullptr);
    EXPECT_EQ(none->Faction(), nullptr);
    EXPECT_FALSE(stranger->HasOtherShow("faction_name"));
}

// The five labels follow the head height, halved in water, and the rider's lift.
TEST_F(LabelsTestF, PlacementHalvesTheHeadInWater) {
    m_world->SetCountryDebuff(kCountryDebuff);
    LabelPlayer* p = Add(11, 30, 30, kGuild);
    p->_ShowName();
    p->_ShowFaction();
    // The template id in the last argument decides which mark appears. The middle argument is the
    // id of the buff on this player, and it differs between the three calls so that the buffs
    // stand side by side.
    Give(*p, 1, Dax::CPlayer::kReviveGuardBuff);
    Give(*p, 2, 22211);
    Give(*p, 3, 9146);
    ASSERT_NE(p->ReviveGuard(), nullptr);
    ASSERT_NE(p->King(), nullptr);
    ASSERT_NE(p->RaceIsland(), nullptr);
    // The offset lowers the labels by the same 30, which is why every expected height below
    // subtracts it. The assert makes sure the body really took the offset before the heights are
    // judged.
    p->SetOffsetY(30.f);
    ASSERT_FLOAT_EQ(p->GetBodyShow()->GetYPiexDiff(), 30.f);

    // The same player goes through both passes, so the placement has to set a height and not add
    // to the one left by the pass before.
    for (bool water : {false, true}) {
        SCOPED_TRACE(water ? "in water" : "on land");
        const float h = H(*p);
        ASSERT_NE(h, 0.f);  // the fixture figures stand below their anchor: any height but 0 tells
        // Water halves the head height but neither the offset nor the lift of a label. With h =
        // 100 the name goes to 100 - 30 + 20 = 90 on land and to 50 - 30 + 20 = 40 in water.
        const float head = water ? h / 2 : h;
        p->_ChangeNameShow(water);
        p->_ChangeFactionShow(water);
        p->_ChangeFuHuoBaoHuShow(water);
        p->_ChangeDaxWangShow(water);
        p->ChangeRaceIslandWarrior(water);
        EXPECT_FLOAT_EQ(Y(p->Name()), head - 30.f + 20.f);
        EXPECT_FLOAT_EQ(Y(p->Faction()), head - 30.f);
        EXPECT_FLOAT_EQ(Y(p->ReviveGuard()), head - 30.f + 40.f);
        // The king's mark is the exception: in water it loses its lift of 64 as well. With h = 100
        // it drops from 134 to 20, while the race island mark keeps its lift and goes from 134 to
        // 84.
        EXPECT_FLOAT_EQ(Y(p->King()), water ? head - 30.f : head - 30.f + 64.f);
        EXPECT_FLOAT_EQ(Y(p->RaceIsland()), head - 30.f + 64.f);
    }
}

TEST_F(LabelsTestF, TheKingsSealMadeInWaterSitsLow) {
    LabelPlayer* p = Add(11, kWaterX, playertest::kWaterY);
    // The mark is made directly, without a buff and without a later _ChangeDaxWangShow, so the low
    // place must come from the call that creates it.
    p->DaxWangShow();
    ASSERT_NE(p->King(), nullptr);
    EXPECT_FLOAT_EQ(Y(p->King()), -80.f);
    EXPECT_FLOAT_EQ(p->King()->GetNode()->getScale(), 1.5f);
    EXPECT_EQ(Folder(p->King()), "animation/effect/other/yuxi/");
    // A second seal replaces the first.
    p->DaxWangShow();
    // The folder doubles as the keyword of this mark. Counting by it reveals a first seal left on
    // the figure, which King() could not show, since it gives a single mark.
    EXPECT_EQ(p->GetShowObject()->CountOtherShow("animation/effect/other/yuxi/"), 1);
}

// One row of the colour table. heroMap is the map of the hero, not of the player whose name is
// coloured, and guild is the guild of that player.
struct ColourCase {
    const char* what;
    unsigned char battle;
    unsigned short heroMap;
    unsigned long long guild;
    engine::Color3B colour;
};

// The name colour needs three answers: whether the battle runs, whether the hero is on map 20017,
// and how the player's guild compares with the king's guild. If either of the first two fails, the
// everyday colour (240, 230, 140) returns, whatever the guild.
TEST_F(LabelsTestF, CountryBattleColoursOnlyOnTheBattleMap) {
    m_world->SetKingGuildID(0, kKingGuild);
    const ColourCase cases[] = {
        {"king's guild", 1, 20017, kKingGuild, engine::Color3B(0, 112, 192)},
        {"other guild", 1, 20017, kGuild, engine::Color3B(192, 0, 0)},
        {"no guild", 1, 20017, 0, engine::Color3B(255, 153, 0)},
        {"battle not running", 0, 20017, kGuild, engine::Color3B(240, 230, 140)},
        {"another map", 1, 1001, kGuild, engine::Color3B(240, 230, 140)},
    };
    unsigned long long id = 20;
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Battle state and hero map are in place before the player is added and named, because the
        // colour is read off the label straight after _ShowName, with no refresh in between.
        m_world->SetCountryBattleState(c.battle);
        m_hero->SetMapID(c.heroMap);
        ++id;
        // The id also serves as the tile column, so the players of the five rows, 21 to 25, stand
        // on different tiles.
        LabelPlayer* p = Add(id, static_cast<unsigned short>(id), 30, c.guild);
        p->_ShowName();
        ASSERT_NE(p->Name(), nullptr);
        EXPECT_EQ(p->Name()->GetNode()->getColor(), c.colour);
    }
}

// The same battle, map and guild give (192, 0, 0) in the colour table above. The king flag has to
// win over that result, so it must be looked at ahead of the guild comparison.
TEST_F(LabelsTestF, TheKingIsPurpleAndPrefixedEverywhere) {
    m_world->SetCountryBattleState(1);
    m_hero->SetMapID(20017);
    LabelPlayer* p = Add(11, 30, 30, kGuild);
    // The flag is set before the label is made, and the prefix belongs to the label text.
    p->SetKingFlag(true);
    p->_ShowName();
    EXPECT_EQ(Text(p->Name()), "【国王】张三");
    EXPECT_EQ(p->Name()->GetNode()->getColor(), engine::Color3B(160, 32, 240));
}

// One row per buff template that raises a mark. key is the keyword the mark is filed under, and
// the two king rows share one because two different templates lead to the same seal.
struct BuffCase {
    const char* what;
    int templateId;
    const char* key;
};

// Each buff is given and taken again on a player of its own, so a mark left behind by one row
// cannot hide a failure in the next. Giving must raise the mark and its flag, and removing must
// undo both along with the name prefix.
TEST_F(LabelsTestF, MarkBuffsOnAndOff) {
    m_world->SetCountryDebuff(kCountryDebuff);
    const BuffCase cases[] = {
        {"revive guard", Dax::CPlayer::kReviveGuardBuff, "Fuhuobaohu_name"},
        {"king", 22211, "animation/effect/other/yuxi/"},
        {"country debuff", kCountryDebuff, "animation/effect/other/yuxi/"},
        {"race island", 9146, "race_island_show"},
    };
    unsigned long long id = 10;
    for (const BuffCase& c : cases) {
        SCOPED_TRACE(c.what);
        ++id;
        LabelPlayer* p = Add(id, static_cast<unsigned short>(id), 30);
        // The name has to be up before the buff arrives: the revive guard label is not made
        // without it, and the king rows check that an existing name is rewritten.
        p->_ShowName();
        const bool king = std::string(c.key) == "animation/effect/other/yuxi/";
        EXPECT_TRUE(Give(*p, 77, c.templateId));
        EXPECT_TRUE(p->HasOtherShow(c.key));
        // Both flags are compared in every row, so a buff that sets the wrong one fails too. The
        // race island buff, for example, must leave both false although its mark is up.
        EXPECT_EQ(p->GetFuHuoBaoHuFlag(), c.templateId == Dax::CPlayer::kReviveGuardBuff);
        EXPECT_EQ(p->GetKingFlag(), king);
        if (king) {
            EXPECT_EQ(Text(p->Name()), "【国王】张三");
            // Becoming king changes the text of a name that is already shown. A count of 1 proves
            // that the unprefixed label did not stay beneath the new one.
            EXPECT_EQ(p->GetShowObject()->CountOtherShow("player_name"), 1);
        }
        if (c.templateId == Dax::CPlayer::kReviveGuardBuff) {
            // These players have no guild, so the name is at the head height and the guard 20
            // above it. With a guild both move up by 20, which is the lift of 40 in the placement
            // test.
            EXPECT_FLOAT_EQ(Y(p->ReviveGuard()), Y(p->Name()) + 20.f);
        }
        // Removal goes by the id the buff was given under, 77, and not by its template.
        EXPECT_TRUE(p->DelBuff(77));
        EXPECT_FALSE(p->HasOtherShow(c.key));
        EXPECT_FALSE(p->GetFuHuoBaoHuFlag());
        EXPECT_FALSE(p->GetKingFlag());
        EXPECT_EQ(Text(p->Name()), "张三");
        EXPECT_EQ(p->GetBuff(static_cast<unsigned long long>(77)), nullptr);
    }
}

TEST_F(LabelsTestF, AnUnknownCountryDebuffMarksNoKing) {
    // Until the world state names it, the debuff id is 0: a buff of template 0 is no king.
    LabelPlayer* p = Add(11);
    p->_ShowName();
    Give(*p, 5, 0);
    EXPECT_FALSE(p->GetKingFlag());
    EXPECT_FALSE(p->HasOtherShow("animation/effect/other/yuxi/"));
}

// Three marks are up before an id that no buff has is removed. DelBuff has to find the buff before
// it clears a flag or a mark, otherwise a stray removal from the server would strip a player of
// marks whose buffs still run.
TEST_F(LabelsTestF, DelBuffOfAnUnknownIdChangesNothing) {
    LabelPlayer* p = Add(11);
    p->_ShowName();
    Give(*p, 1, Dax::CPlayer::kReviveGuardBuff);
    Give(*p, 2, 22211);
    Give(*p, 3, 9146);
    EXPECT_FALSE(p->DelBuff(99));
    EXPECT_TRUE(p->GetFuHuoBaoHuFlag());
    EXPECT_TRUE(p->GetKingFlag());
    EXPECT_TRUE(p->HasOtherShow("Fuhuobaohu_name"));
    EXPECT_TRUE(p->HasOtherShow("animation/effect/other/yuxi/"));
    EXPECT_TRUE(p->HasOtherShow("race_island_show"));
}

TEST_F(LabelsTestF, TheReviveGuardNeedsTheNameAndTheMap) {
    // The first call comes before there is a name label and makes nothing. The identical call
    // succeeds once _ShowName has run, so callers must show the name first.
    LabelPlayer* p = Add(11);
    p->_CreateFuHuoBaoHuShow();
    EXPECT_EQ(p->ReviveGuard(), nullptr);
    p->_ShowName();
    p->_CreateFuHuoBaoHuShow();
    ASSERT_NE(p->ReviveGuard(), nullptr);
    EXPECT_EQ(Text(p->ReviveGuard()), "复活保护");
    EXPECT_EQ(p->ReviveGuard()->GetNode()->getColor(), engine::Color3B(255, 255, 255));
}

struct HeadCase {
    char sex;
    int portrait;
    const char* path;
};

// The file number is the portrait plus a base chosen by sex: 3 + 519 = 522 for sex 1 and 3 + 209 =
// 212 for sex 2. Any other sex, here 0, leaves the number out. The sum for 2147483647 exceeds a
// 32-bit signed int and so needs a wider type.
TEST_F(LabelsTestF, HeadImageBySex) {
    const HeadCase cases[] = {{1, 3, "head/player/playerhead_522.png.bt"},
                              {2, 3, "head/player/playerhead_212.png.bt"},
                              {0, 3, "head/player/playerhead_.png.bt"},
                              // The largest portrait a server can send must not wrap.
                              {1, 2147483647, "head/player/playerhead_2147484166.png.bt"},
                              {2, 2147483647, "head/player/playerhead_2147483856.png.bt"}};
    for (const HeadCase& c : cases) {
        // The player lives on the stack and never enters the world, since the path depends on
        // nothing but sex and portrait.
        LabelPlayer p(50, c.sex);
        p._SetPortraitID(c.portrait);
        EXPECT_EQ(p.GetHeadImage(), c.path) << int(c.sex) << " " << c.portrait;
    }
}

// Builds a rename message: the player id in the first 8 bytes, then the name, then one result byte
// at the end. The cut-short cases below rely on this layout.
fixtures::Bytes Rename(unsigned long long id, const std::string& name, int result) {
    return fixtures::RenameRecord(id, name, static_cast<uint8_t>(result));
}

TEST_F(LabelsTestF, RenameOfThisPlayerPostsToThePetsAndTheWindow) {
    LabelPlayer* p = Add(11);
    p->_ShowName();
    const fixtures::Bytes msg = Rename(11, "李四", 1);
    EXPECT_TRUE(p->MessageProc(MsgId::kPlayerRename, msg.data(), static_cast<unsigned int>(msg.size())));
    EXPECT_EQ(p->GetName(), "李四");
    EXPECT_EQ(Text(p->Name()), "李四");
    EXPECT_EQ(p->GetShowObject()->CountOtherShow("player_name"), 1);
    const std::vector<playertest::Posted> posted = Drain();
    // The order is part of the check: the pets' message is posted before the one that closes the
    // window. The first carries id and new name, the second has no payload.
    ASSERT_EQ(Ids(posted), (std::vector<unsigned int>{MsgId::kPetOwnerRename, MsgId::kRenameWindowClose}));
    Dax::CDataParse owner(posted[0].payload.data(), static_cast<unsigned int>(posted[0].payload.size()));
    EXPECT_EQ(owner.ReadINT_64(), 11u);
    EXPECT_EQ(owner.ReadString(), "李四");
    EXPECT_FALSE(owner.Failed());
    EXPECT_TRUE(posted[1].payload.empty());
}

TEST_F(LabelsTestF, RenameThatIsNotOursOrFailedOrCutShortChangesNothing) {
    LabelPlayer* p = Add(11);
    p->_ShowName();
    const fixtures::Bytes whole = Rename(11, "李四", 1);
    // The case without a result byte still holds a complete id and name. It must change nothing,
    // so the name may not be applied as soon as it is read, but after the whole message has been
    // read and the result accepted.
    const struct {
        const char* what;
        fixtures::Bytes msg;
    } cases[] = {
        {"another player", Rename(12, "李四", 1)},
        {"result 0", Rename(11, "李四", 0)},
        {"no result", fixtures::Bytes(whole.begin(), whole.end() - 1)},
        {"name cut short", fixtures::Bytes(whole.begin(), whole.begin() + 14)},
        {"id only", fixtures::Bytes(whole.begin(), whole.begin() + 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        p->MessageProc(MsgId::kPlayerRename, c.msg.data(), static_cast<unsigned int>(c.msg.size()));
        EXPECT_EQ(p->GetName(), "张三");
        EXPECT_EQ(Text(p->Name()), "张三");
        // Drain also empties the queue, so a message posted by mistake is blamed on the case that
        // caused it.
        EXPECT_TRUE(Drain().empty());
    }
}

TEST_F(LabelsTestF, MonsterTargetMarkOnAndOff) {
    LabelPlayer* p = Add(11);
    p->SetMonsterTarget(true);
    ASSERT_NE(p->MonsterTarget(), nullptr);
    EXPECT_EQ(Folder(p->MonsterTarget()), "animation/effect/other/guaiwumubiao/");
    EXPECT_FLOAT_EQ(Y(p->MonsterTarget()), H(*p) + 64.f);
    // Switching off removes the mark altogether. Both the player's pointer and the entry on the
    // figure must go, or one would outlive the other.
    p->SetMonsterTarget(false);
    EXPECT_EQ(p->MonsterTarget(), nullptr);
    EXPECT_FALSE(p->HasOtherShow("animation/effect/other/guaiwumubiao/"));
}

// Switches 2 and 256 reach every other player at once; the hero keeps its labels.
TEST_F(LabelsTestF, NameSwitchesHideEveryOtherPlayersLabels) {
    ASSERT_TRUE(Enter(Record()));
    m_hero->_ShowName();
    ASSERT_NE(m_hero->GetShowObject(), nullptr);
    // Both players have guilds with known names, so each has two labels for the switches to act
    // on.
    std::vector<LabelPlayer*> players = {Add(11, 30, 30, kGuild), Add(12, 40, 40, kKingGuild)};
    for (LabelPlayer* p : players) {
        p->_ShowName();
        p->_ShowFaction();
        ASSERT_NE(p->Faction(), nullptr);
    }

    // The name switch leaves the label in place and turns its node invisible, so Name() stays
    // valid. No call on the players follows: the switch itself must reach them.
    m_settings->setClientValue(Dax::CLIENT_HIDE_NAME, true);
    for (LabelPlayer* p : players) EXPECT_FALSE(p->Name()->GetNode()->isVisible());
    EXPECT_TRUE(m_settings->getClientValue(Dax::CLIENT_HIDE_NAME));
    m_settings->setClientValue(Dax::CLIENT_HIDE_NAME, false);
    for (LabelPlayer* p : players) EXPECT_TRUE(p->Name()->GetNode()->isVisible());

    // The guild switch works differently from the name switch: it takes the label off, leaving
    // Faction() null, and has to make a new one when it is turned back. Code that holds a guild
    // label across this switch would hold a stale pointer.
    m_settings->setClientValue(Dax::CLIENT_HIDE_GUILD_NAME, true);
    for (LabelPlayer* p : players) {
        EXPECT_EQ(p->Faction(), nullptr);
        EXPECT_FALSE(p->HasOtherShow("faction_name"));
        EXPECT_TRUE(p->Name()->GetNode()->isVisible());
    }
    m_settings->setClientValue(Dax::CLIENT_HIDE_GUILD_NAME, false);
    for (LabelPlayer* p : players) EXPECT_TRUE(p->HasOtherShow("faction_name"));
}

// The settings' whole-entity walks: every other player, the hero's guild-mates, the players
// of allied guilds; the hero stays, and without a guild the guild-mates' walk hides nothing.
TEST_F(LabelsTestF, EntityWalksHideTheirPlayersAndLeaveTheHero) {
    const unsigned long long kAlly = 7003;
    ASSERT_TRUE(Enter(Record()));
    ASSERT_NE(m_hero->GetShowObject(), nullptr);
    guildfeed::HeroGuild(*m_guilds, kGuild, "青龙", {kAlly});
    LabelPlayer* stranger = Add(11, 30, 30);
    LabelPlayer* mate = Add(12, 31, 30, kGuild);
    LabelPlayer* ally = Add(13, 32, 30, kAlly);
    LabelPlayer* other = Add(14, 33, 30, kKingGuild);
    LabelPlayer* players[] = {stranger, mate, ally, other};
    // Reads visibility in a fixed order, hero first and then the players array. The expected
    // vectors depend on this order, so a new player must be added to both.
    auto visible = [&]() {
        std::vector<bool> v{m_hero->GetShowObject()->isVisible()};
        for (LabelPlayer* p : players) v.push_back(p->GetShowObject()->isVisible());
        return v;
    };
    // Resets the four players but not the hero, so a hero hidden by one walk would still be seen
    // as hidden in the next case.
    auto showAll = [&]() {
        for (LabelPlayer* p : players) p->HideEntity(false);
    };

    // With guild 0 on the hero, a bare comparison of guild ids would take each guildless player,
    // such as the stranger, for a mate. The walk must therefore stop at 0.
    m_hero->_SetBanghuiID(0);
    m_settings->FactionPlayerShow(Dax::CLIENT_HIDE_GUILD_PLAYER, true);
    EXPECT_EQ(visible(), (std::vector<bool>{true, true, true, true, true})) << "a hero without a guild has no mates";

    m_hero->_SetBanghuiID(kGuild);
    const struct {
        const char* what;
        std::function<void(bool)> walk;
        std::vector<bool> hidden;  // hero, stranger, mate, ally, other
    } cases[] = {
        {"players", [&](bool h) { m_settings->PlayerShow(Dax::CLIENT_HIDE_PLAYER, h); },
         {true, false, false, false, false}},
        {"guild-mates", [&](bool h) { m_settings->FactionPlayerShow(Dax::CLIENT_HIDE_GUILD_PLAYER, h); },
         {true, true, false, true, true}},
        {"allies", [&](bool h) { m_settings->LeaguePlayerShow(h); }, {true, true, true, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        showAll();
        c.walk(true);
        EXPECT_EQ(visible(), c.hidden);
        // Undoing a walk must bring back exactly what it hid, without help from showAll.
        c.walk(false);
        EXPECT_EQ(visible(), (std::vector<bool>{true, true, true, true, true}));
    }
}

TEST_F(LabelsTestF, TheNameSwitchLeavesTheHerosName) {
    ASSERT_TRUE(Enter(Record()));
    m_hero->_ShowName();
    ASSERT_TRUE(m_hero->HasOtherShow("player_name"));
    // The label is looked up before the switch is thrown, by its keyword among the hero's shows,
    // and its node is then checked through the same pointer.
    COtherShow* name = nullptr;
    for (COtherShow* show : m_hero->GetShowObject()->GetOtherShows())
        if (show->GetKeyWords() == "player_name") name = show;
    ASSERT_NE(name, nullptr);
    m_settings->setClientValue(Dax::CLIENT_HIDE_NAME, true);
    EXPECT_TRUE(name->GetNode()->isVisible());
}

TEST_F(LabelsTestF, LeavingTheMapTakesTheLabelsOff) {
    LabelPlayer* p = Add(11, 30, 30, kGuild);
    p->_ShowName();
    p->_ShowFaction();
    // This mark is raised directly, without its buff. All three labels are therefore up before
    // LeaveMap, which has to reset the player's pointers and not merely drop the figure.
    p->ShowRaceIslandWarrior();
    p->LeaveMap();
    EXPECT_EQ(p->Name(), nullptr);
    EXPECT_EQ(p->Faction(), nullptr);
    EXPECT_EQ(p->RaceIsland(), nullptr);
}

}  // namespace
}  // namespace labelstest
