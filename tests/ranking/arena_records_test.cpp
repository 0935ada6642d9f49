// The arena's records: the ranking reply with its snapshots, history and top ten, the order
// the lists are kept in, the field widths, and replies that are cut or garbled.

#include "ArenaKit.h"

#include "Message/MsgIds.h"
#include "Utility/SendMsg.h"

using namespace arenatest;
using namespace rankingtest;
using Dax::CDataParse;
using Dax::SResSweepTopListToClient;
using Dax::STopInf;

TEST_F(ArenaTest, EmptyListsAndANegativeCountReadAsEmpty)
{
    loopback::ArenaState state;
    state.topIdx = 1001;
    SResSweepTopListToClient reply;
    ASSERT_TRUE(Read(reply, List(state, {})));
    EXPECT_TRUE(reply.vTopListBean.empty());
    EXPECT_TRUE(reply.vTopTenInfoBean.empty());
    EXPECT_EQ(reply.stSweepInfo.nTopidx, 1001);

    // Counts of -1 (0xFFFF) for the history, the snapshots and the top ten.
    fixtures::ByteWriter w;
    // The state is seven ints, written here as 1 to 7, so each field would show a different number
    // if it were read from the wrong place. The purchase count is the last and must read 7.
    for (int i = 0; i < 7; ++i) w.I32(i + 1);
    w.I16(-1).I16(-1).I16(-1);
    const std::string negative(w.bytes().begin(), w.bytes().end());
    // The same reply object is read into again, so the lists must be empty after this read as well
    // as after the first.
    ASSERT_TRUE(Read(reply, negative));
    EXPECT_TRUE(reply.stSweepInfo.vLogList.empty());
    EXPECT_TRUE(reply.vTopListBean.empty());
    EXPECT_TRUE(reply.vTopTenInfoBean.empty());
    EXPECT_EQ(reply.stSweepInfo.nBuyTimes, 7);
}

TEST_F(ArenaTest, TheSnapshotsAreKeptByRankAndTheTopTenFromTheBottom)
{
    SResSweepTopListToClient reply;
    // The snapshots arrive as 5, 3, 4 and are kept as 3, 4, 5. The top ten arrive as 1, 2, 3 and
    // are kept as 3, 2, 1, with name and power staying with their rank.
    ASSERT_TRUE(Read(reply, List({}, Ranks({5, 3, 4}), {{1, "a", 10}, {2, "b", 20}, {3, "c", 30}})));
    EXPECT_EQ(TopRanks(reply), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(reply.vTopListBean[0]->llPlayerid, 103u);
    EXPECT_EQ(reply.vTopListBean[2]->strPlayername, "[S1]r5");
    EXPECT_EQ(TenRanks(reply), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(reply.vTopTenInfoBean[0].strPlayername, "c");
    EXPECT_EQ(reply.vTopTenInfoBean[0].nFightPower, 30);
}

TEST_F(ArenaTest, ASecondReplyReplacesEverySnapshotAndTheHistory)
{
    loopback::ArenaState first;
    // The first reply is larger in every list than the second: three history entries against one,
    // four snapshots against one, one top-ten entry against none. Anything left over from it would
    // show in the sizes.
    first.log.resize(3);
    SResSweepTopListToClient reply;
    ASSERT_TRUE(Read(reply, List(first, Ranks({1, 2, 3, 4}), {{1, "a", 1}})));

    loopback::ArenaState second;
    second.topIdx = 7;
    second.log.resize(1);
    second.log[0].flagA = 1;
    second.log[0].number = 4;
    second.log[0].time = 1400000000;
    second.log[0].name = "[S2]敌";
    ASSERT_TRUE(Read(reply, List(second, Ranks({9}))));
    EXPECT_EQ(TopRanks(reply), (std::vector<int>{9}));
    EXPECT_TRUE(reply.vTopTenInfoBean.empty());
    ASSERT_EQ(reply.stSweepInfo.vLogList.size(), 1u);
    // This refers into the reply's own vector, so it holds only until the next read into the same
    // object.
    const Dax::SSweepChallengeLogInfoBean& entry = reply.stSweepInfo.vLogList[0];
    EXPECT_EQ(entry.nFlagA, 1);
    EXPECT_EQ(entry.nNumber, 4);
    EXPECT_EQ(entry.nTime, 1400000000);
    EXPECT_EQ(entry.strPlayername, "[S2]敌");
    EXPECT_EQ(reply.stSweepInfo.nTopidx, 7);
}

TEST_F(ArenaTest, EachNestedEntryHoldsOnlyItsOwnItems)
{
    loopback::RankingSnapshot s = Rival(42, 3);
    // Both items have two attributes. If the second were read into a list that still held the
    // first one's, it would end up with four.
    s.worn = {Piece(1, kSword, 3, {{1, 2}, {3, 4}}), Piece(2, kArmour, 5, {{5, 6}, {7, 8}})};
    s.mountEquip = {Piece(3, kSaddle, 0, {{9, 10}})};
    loopback::RankingPetSkill pet;
    pet.id = 11;
    pet.templateId = 12;
    pet.level = 3;
    pet.adds = {{1, 2}, {3, 4}};
    loopback::RankingPetSkill other = pet;
    other.id = 13;
    // The second skill gets a shorter inner list than the first, so items carried over would give
    // three instead of one.
    other.adds = {{5, 6}};
    s.petSkills = {pet, other};
    // Each pair is a place and its number of gems: place 1 holds two, place 2 holds one.
    s.gemPlaces = {{1, 2}, {2, 1}};
    SResSweepTopListToClient reply;
    ASSERT_TRUE(Read(reply, List({}, {s})));
    ASSERT_EQ(reply.vTopListBean.size(), 1u);
    const STopInf& t = *reply.vTopListBean[0];
    ASSERT_EQ(t.vEquipInf.size(), 2u);
    EXPECT_EQ(t.vEquipInf[0].nItemModelId, kSword);
    EXPECT_EQ(t.vEquipInf[1].cItemLevel, 5);
    for (const Dax::SEquipInf& e : t.vEquipInf) EXPECT_EQ(e.vItemAttributes.size(), 2u);
    EXPECT_EQ(t.vEquipInf[1].vItemAttributes[1].cAttributeValue, 8);
    ASSERT_EQ(t.vHorseequipinfo.size(), 1u);
    EXPECT_EQ(t.vHorseequipinfo[0].vItemAttributes.size(), 1u);
    ASSERT_EQ(t.vPetskillinfolist.size(), 2u);
    EXPECT_EQ(t.vPetskillinfolist[0].vSkillAddLevels.size(), 2u);
    EXPECT_EQ(t.vPetskillinfolist[1].vSkillAddLevels.size(), 1u);
    EXPECT_EQ(t.vPetskillinfolist[1].llSkillId, 13u);
    ASSERT_EQ(t.vPosallgeminfo.size(), 2u);
    EXPECT_EQ(t.vPosallgeminfo[0].vGemInf.size(), 2u);
    EXPECT_EQ(t.vPosallgeminfo[1].vGemInf.size(), 1u);
    EXPECT_EQ(t.vPosallgeminfo[1].cPos, 2);
}

TEST_F(ArenaTest, EveryFieldTakesItsOwnWidth)
{
    // The fields after the two- and four-byte ones come out right only when those take
    // their own widths: the guild's activity value is four bytes, the bone level two.
    loopback::RankingSnapshot s = Rival(77, 2, "[S1]乙");
    s.sex = 2;
    s.mountGrade = 9;
    s.boneLevel = 150;
    s.spouse = "[S1]妻";
    s.ring = 31;
    s.married = 32;
    s.amulets = {{1, 601, 2}};
    s.cloakStones = {{1, 701}};
    s.starStones = {{2, 801}, {3, 802}};
    s.mountSkills = {{2, 901, 50}};
    s.attributes = {{5, 1234}, {8, 999}};
    s.guildName = "[S1]帮";
    s.mountWeaponSkills = {{41, 42}};
    SResSweepTopListToClient reply;
    ASSERT_TRUE(Read(reply, List({}, {s})));
    ASSERT_EQ(reply.vTopListBean.size(), 1u);
    const STopInf& t = *reply.vTopListBean[0];
    EXPECT_EQ(t.llPlayerid, 77u);
    EXPECT_EQ(t.strPlayername, "[S1]乙");
    EXPECT_EQ(t.nTopidx, 2);
    EXPECT_EQ(t.cSex, 2);
    EXPECT_EQ(t.nFightPower, 5000);
    EXPECT_EQ(t.nHorselayer, 9);
    EXPECT_EQ(t.stArrowInf.nArrowlv, 3);
    EXPECT_EQ(t.stArrowInf.stBowinfo.nBowSubLv, 7);
    ASSERT_EQ(t.vSkillinfolist.size(), 1u);
    EXPECT_EQ(t.vSkillinfolist[0].nSkilllevel, 2);
    EXPECT_EQ(t.vSkillinfolist[0].nSkillexp, 50);
    ASSERT_EQ(t.vAttributes.size(), 2u);
    EXPECT_EQ(t.vAttributes[0].nType, 5);
    EXPECT_EQ(t.vAttributes[0].nValue, 1234);
    EXPECT_EQ(t.stGuildinfo.strGuildName, "[S1]帮");
    EXPECT_EQ(t.stGuildinfo.bangZhuLevel, 50);
    EXPECT_EQ(t.stGuildinfo.viceBangZhuLevel, 40);
    EXPECT_EQ(t.stGuildinfo.cActiveValue, 7);
    EXPECT_EQ(t.stGuildinfo.cAutoGuildAgreeAdd, 1);
    EXPECT_EQ(t.stGuildinfo.nMemberNum, 20);
    EXPECT_EQ(t.stGuildinfo.nOwnMapList, (std::vector<int>{1001, 1002}));
    EXPECT_EQ(t.stGuildinfo.strCreateIp, "127.0.0.1");
    ASSERT_EQ(t.vHorseWeaponSkillInf.size(), 1u);
    EXPECT_EQ(t.vHorseWeaponSkillInf[0].nLevel, 42);
    EXPECT_EQ(t.nHorseweaponlayer, 2);
    ASSERT_EQ(t.vHiddenWeaponSkillInf.size(), 1u);
    EXPECT_EQ(t.vHiddenWeaponSkillInf[0].nSkill, 501);
    EXPECT_EQ(t.nHiddenweaponlayer, 1);
    EXPECT_EQ(t.nRealmintensifylevel, 4);
    // The bone level is read after the guild's fields, so a wrong width among them would shift its
    // two bytes and spoil it together with the names and models that follow.
    EXPECT_EQ(t.nHorseduangu, 150);
    EXPECT_EQ(t.strSpousename, "[S1]妻");
    EXPECT_EQ(t.nRingmodelid, 31);
    EXPECT_EQ(t.nMarriedtime, 32);
    ASSERT_EQ(t.vAmuletSkillInf.size(), 1u);
    EXPECT_EQ(t.vAmuletSkillInf[0].nSkill, 601);
    EXPECT_EQ(t.nAmuletModel, 77);
    ASSERT_EQ(t.vCloakStoneInf.size(), 1u);
    EXPECT_EQ(t.vCloakStoneInf[0].nItemModel, 701);
    EXPECT_EQ(t.nCloakModel, 88);
    ASSERT_EQ(t.vStarArrayStoneInf.size(), 2u);
    // The second stone is checked because its index comes out right only if the whole first stone
    // took its proper size.
    EXPECT_EQ(t.vStarArrayStoneInf[1].cIndex, 3);
    EXPECT_EQ(t.nStarArrayModel, 99);
}

TEST_F(ArenaTest, AReplyCutAtEveryLengthFailsAndNamesThePartThatRanOut)
{
    loopback::ArenaState state;
    state.log.resize(2);
    loopback::RankingSnapshot a = Rival(1, 2);
    a.worn = {Piece(1, kSword, 1, {{1, 2}})};
    // Each part that can be named in the report has at least one entry here: history, snapshots,
    // worn gear with an attribute, and the top ten. An empty list would leave no cut inside its
    // elements.
    const std::string whole = List(state, {a, Rival(2, 3)}, {{1, "a", 1}, {2, "b", 2}});
    {
        SResSweepTopListToClient reply;
        // The uncut reply must read first; otherwise the failures below would prove nothing about
        // the cuts.
        ASSERT_TRUE(Read(reply, whole));
    }
    for (const std::string& cut : loopback::NoticeCuts(whole)) {
        SCOPED_TRACE(cut.size());
        SResSweepTopListToClient reply;
        EXPECT_FALSE(Read(reply, cut));
        // No snapshot kept is one that ran out.
        for (const STopInf* s : reply.vTopListBean) EXPECT_NE(s->nStarArrayModel, 0);
    }
    // Many cuts fall into the same part, so the counts have a lower limit and no exact value. The
    // guild, attribute and star array lines show that the part inside a snapshot is named too, not
    // just the list around it.
    EXPECT_GE(Lines("Report.zip", "unpack packet attrib: stSweepInfo failed"), 1);
    EXPECT_GE(Lines("Report.zip", "unpack packet attrib: vTopListBean failed"), 1);
    EXPECT_GE(Lines("Report.zip", "unpack packet attrib: vTopTenInfoBean failed"), 1);
    EXPECT_GE(Lines("Report.zip", "unpack packet attrib: stGuildinfo failed"), 1);
    EXPECT_GE(Lines("Report.zip", "unpack packet attrib: vItemAttributes failed"), 1);
    EXPECT_GE(Lines("Report.zip", "unpack packet attrib: nStarArrayModel failed"), 1);
}

TEST_F(ArenaTest, AGarbledReplyReadsWithinItsBytes)
{
    const std::string whole = List({}, Ranks({1, 2, 3}), {{1, "a", 1}});
    for (const std::string& bad : loopback::NoticeGarbled(whole, 72, 200)) {
        SResSweepTopListToClient reply;
        CDataParse in(bad.data(), static_cast<unsigned int>(bad.size()));
        // Garbled bytes may still form a readable reply, so success is allowed. What must hold
        // then is that the reader has not failed and that the snapshots are in rank order; equal
        // ranks may stand side by side.
        if (reply.Update(in)) {
            EXPECT_FALSE(in.Failed());
            for (size_t i = 1; i < reply.vTopListBean.size(); ++i)
                EXPECT_LE(reply.vTopListBean[i - 1]->nTopidx, reply.vTopListBean[i]->nTopidx);
        }
    }
}

TEST_F(ArenaTest, AListCountBeyondThePayloadStopsAtTheFirstMissingElement)
{
    // 30000 snapshots announced, one written.
    std::string payload = List({}, Ranks({4}));
    // Seven four-byte ints and the two-byte history count come first, so the snapshot count begins
    // at byte 30.
    const size_t at = 7 * 4 + 2;  // the snapshot count after the state and its empty history
    // The count is two bytes, high byte first: 0x7530 is 30000.
    payload[at] = static_cast<char>(0x75);
    payload[at + 1] = static_cast<char>(0x30);
    SResSweepTopListToClient reply;
    EXPECT_FALSE(Read(reply, payload));
    // The read fails as a whole, but the one snapshot that was complete is kept.
    EXPECT_EQ(TopRanks(reply), (std::vector<int>{4}));
    // The space must grow with what has been read. Reserving for the announced count would let a
    // few bytes claim room for 30000 elements.
    EXPECT_LE(reply.vTopListBean.capacity(), 4u);
}

TEST_F(ArenaTest, TheSmallRepliesReportWhetherTheyReadWhole)
{
    struct Case {
        std::string payload;
        bool award;
        bool read;
    };
    // Each reply is tried whole and cut, since a missing final byte must be noticed just as a
    // missing field is.
    const std::string award = loopback::EncodeArenaAward(5);
    const std::string bought = loopback::EncodeArenaPurchased(1, 2, "ok");
    const Case cases[] = {
        {award, true, true},
        {award.substr(0, 7), true, false},
        {"", true, false},
        {bought, false, true},
        {bought.substr(0, bought.size() - 1), false, false},
        {bought.substr(0, 8), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload.size());
        // The empty payload is passed as a null pointer with length 0, so the reader must report
        // failure without touching the data.
        CDataParse in(c.payload.empty() ? nullptr : c.payload.data(), static_cast<unsigned int>(c.payload.size()));
        if (c.award) {
            // The reply reads itself in its constructor, which cannot return a result; bRead
            // carries it.
            EXPECT_EQ(Dax::SResGetSweepAwardToClient(in).bRead, c.read);
        } else {
            EXPECT_EQ(Dax::SResSweepGoldServiceResultToGame(in).bRead, c.read);
        }
    }
}

TEST_F(ArenaTest, ANullSnapshotIsRefused)
{
    const std::string bytes = loopback::EncodeRankingSnapshot(Rival(1, 1));
    CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()));
    // The list holds its snapshots by pointer, so the reading function can be handed a null one.
    // It must return false even though the bytes themselves form a complete snapshot.
    STopInf* none = nullptr;
    EXPECT_FALSE(Dax::ReadType(in, none));
    EXPECT_EQ(in.GetLength(), 0u);
}

TEST_F(ArenaTest, TheRankingRequestIsItsIdAlone)
{
    std::vector<std::string> sent;
    // Stands in for the connection and keeps the bytes as they are sent. Returning the full length
    // reports the whole message as sent.
    Dax::SetSendToServerHook([&](const char* data, unsigned int length) {
        sent.emplace_back(data, length);
        return static_cast<int>(length);
    });
    Dax::SReqSweepTopListToGame().Send();
    // The hook refers to the local vector, so it has to be taken out before this test ends; a
    // later send would otherwise write into a vector that is gone.
    Dax::SetSendToServerHook(nullptr);
    fixtures::ByteWriter w;
    // Four bytes of message id are the entire message, so a single extra field would make the
    // comparison fail.
    w.U32(177201);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::string(w.bytes().begin(), w.bytes().end()));
}
