// The readers of the spouse's messages: the full record with its leave list (163110), new
// leave messages (163111), the spouse's star map (163116) and martial skills (163117). A
// whole message gives its fields; one cut at any length or with a count past its bytes is
// refused and leaves what the caller held.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Logic/Marriage/MarriageRecords.h"
#include "SDK/core/CDataParse.h"
#include "fixtures/MarriageRecords.h"

namespace {

// Checks the readers for the spouse's messages on bytes made by the fixture builders. Spouse and
// Messages supply a filled player record and two leave messages, which the field test, the count
// test and the cut test share. Field checks come first, then the count rules of the leave list and
// of a skill's pairs. The last test cuts four messages at each length and compares text summaries
// of what the caller held, so a reader must fill its outputs only once the whole message has been
// read.
fixtures::OtherPlayerRecord Spouse()
{
    fixtures::OtherPlayerRecord r;
    r.id = 7001;
    r.name = "阿秀";
    r.sex = 2;
    r.level = 63;
    r.exp = 0x100000005ll;
    r.chapter = 12;
    // The lists filled from here on hold at least one entry, so the cuts in the last test also
    // fall inside entries and not just on the counts.
    r.attributes.items = {{8, 5000}, {11, 700}};
    fixtures::EquipmentRecord e;
    e.templateId = 30001;
    e.extras = {{1, 2}, {3, 4}};
    e.ignored = 9;
    r.equipment.items = {e};
    r.guildId = 55;
    r.guildName = "青龙会";
    fixtures::OtherGemSlot slot;
    slot.pos = 1;
    fixtures::OtherGem gem;
    gem.id = 3;
    gem.last = 7;
    slot.gems.items = {gem};
    r.gemSlots.items = {slot};
    r.fightSpirits.items = {{1, 2}};
    r.hiddenSkills.items = {{1, 2, 3}};
    r.realm = 8;
    r.spouse = "阿牛";
    r.ring = 18168;
    r.amuletSkills.items = {{1, 4, 5}};
    r.cloakStones.items = {{1, 2}};
    r.starStones.items = {{3, 4}};
    r.fightPower = 12345;
    return r;
}

// The first message has a text with a conversion in it, a negative mark and a number above 32
// bits. The second has an empty text, which must be read as a string of length zero and not end
// the list.
std::vector<fixtures::LeaveMsg> Messages()
{
    fixtures::LeaveMsg a;
    a.time = 1677805500;
    a.sender = "阿秀";
    a.text = "早点回来%s";
    a.mark = -1;
    a.number = 1ll << 40;
    fixtures::LeaveMsg b;
    b.time = 1700000000;
    b.sender = "阿牛";
    b.text = "";
    return {a, b};
}

// The record and the leave list share one message, and the list begins where the record ends. If
// the record's reader took one byte too few or too many, the times and names of the messages would
// come out wrong.
TEST(MarriageSpouseRecords, TheSpouseRecordIsReadWholeAndTheLeaveListAfterItsTail)
{
    const std::string bytes = fixtures::SpouseInfo(Spouse(), Messages(), -1, 77);
    Dax::SOtherInfo record;
    std::vector<SMarriageLeaveMsgInfo> messages;
    ASSERT_TRUE(Dax::ReadSpouseInfo(bytes.data(), static_cast<unsigned>(bytes.size()), record, messages));
    EXPECT_EQ(record.llPlayerid, 7001);
    EXPECT_EQ(record.strPlayername, "阿秀");
    EXPECT_EQ(record.nChapter, 12) << "the artifact icon number";
    ASSERT_EQ(record.vEquipInfo.size(), 1u);
    EXPECT_EQ(record.vEquipInfo[0].nItemModelId, 30001);
    // The two pairs in the fixture's extras arrive as the two item attributes.
    EXPECT_EQ(record.vEquipInfo[0].vItemAttributes.size(), 2u);
    EXPECT_EQ(record.stGuildInfo.strGuildName, "青龙会");
    EXPECT_EQ(record.nRealmLevel, 8);
    EXPECT_EQ(record.strSpouseName, "阿牛");
    EXPECT_EQ(record.nRingModelId, 18168);
    EXPECT_EQ(record.nFightPower, 12345);
    // The list stands right after the record's dropped tail.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].nTime, 1677805500);
    EXPECT_EQ(messages[0].strName, "阿秀");
    EXPECT_EQ(messages[0].strText, "早点回来%s");
    EXPECT_EQ(messages[0].cMark, -1);
    EXPECT_EQ(messages[0].llNumber, 1ll << 40);
    EXPECT_EQ(messages[1].strName, "阿牛");
    EXPECT_EQ(messages[1].strText, "");
}

// ReadLeaveMsgs reads from an open CDataParse, not from a pointer and a size, and adds to the
// vector instead of replacing it. A refused list adds nothing, not even the messages that were
// complete.
TEST(MarriageSpouseRecords, LeaveListsTakeTheirUnsignedCount)
{
    struct Case {
        const char* what;
        std::string list;
        bool whole;
        size_t appended;
    };
    // A count of 3 over two messages runs out of bytes at the third, and the two good ones before
    // it must not stay in the vector.
    const Case cases[] = {
        {"count 0", fixtures::LeaveList({}), true, 0},
        {"two", fixtures::LeaveList(Messages()), true, 2},
        {"a count past the bytes", fixtures::LeaveList(Messages(), 3), false, 0},
        // Unsigned: 0xFFFF is a large count, not a negative one.
        {"count 65535", fixtures::LeaveList(Messages(), 0xFFFF), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dax::CDataParse in(c.list.data(), static_cast<unsigned>(c.list.size()), true);
        // Starts with one default entry, so the size ends at 1 + 2 = 3 for the two messages and
        // stays 1 on refusal.
        std::vector<SMarriageLeaveMsgInfo> out(1);
        EXPECT_EQ(Dax::ReadLeaveMsgs(in, out), c.whole);
        EXPECT_EQ(out.size(), 1 + c.appended) << "appended to what was there";
    }
}

// Each skill carries its own pair count. The first skill has two pairs and the second a count of
// -3, which reads as no pairs and does not refuse the message.
TEST(MarriageSpouseRecords, MartialSkillsKeepTheirPairs)
{
    fixtures::MateSkill a;
    a.id = 1;
    a.skill = 20101;
    a.level = 3;
    a.pairs = {{1, 2}, {3, 4}};
    fixtures::MateSkill b;
    b.skill = 20102;
    b.pairCount = -3;  // a negative count holds no pairs
    const std::string bytes = fixtures::MateSkills({a, b});
    std::vector<Dax::SSkillInfo> out;
    ASSERT_TRUE(Dax::ReadMateSkills(bytes.data(), static_cast<unsigned>(bytes.size()), out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].nSkillId, 20101);
    EXPECT_EQ(out[0].nLevel, 3);
    EXPECT_EQ(out[0].effects, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {3, 4}}));
    EXPECT_TRUE(out[1].effects.empty());
    // A pair count beyond the bytes refuses the message.
    a.pairCount = 40000 / 8;
    // 40000 / 8 claims 5000 pairs where two are written.
    const std::string lying = fixtures::MateSkills({a});
    EXPECT_FALSE(Dax::ReadMateSkills(lying.data(), static_cast<unsigned>(lying.size()), out));
    // The refused message held one skill, so a size of 2 shows that the result of the earlier read
    // was kept.
    EXPECT_EQ(out.size(), 2u);
}

TEST(MarriageSpouseRecords, EveryCutMessageIsRefusedAndLeavesWhatWasHeld)
{
    struct Case {
        const char* what;
        std::string whole;
        std::function<bool(const std::string&, std::string&)> read;
    };
    fixtures::MateSkill skill;
    skill.skill = 20101;
    skill.pairs = {{5, 6}};
    const Case cases[] = {
        {"163110", fixtures::SpouseInfo(Spouse(), Messages()),
         [](const std::string& b, std::string& s) {
             Dax::SOtherInfo r;
             r.strPlayername = "kept";
             std::vector<SMarriageLeaveMsgInfo> m(1);
             const bool ok = Dax::ReadSpouseInfo(b.data(), static_cast<unsigned>(b.size()), r, m);
             // Both outputs go into the summary. A cut inside the leave list comes after a
             // complete player record, and the name must still be "kept" then.
             s = r.strPlayername + std::to_string(m.size());
             return ok;
         }},
        {"163111", fixtures::NewLeaveMsgs(900, Messages()),
         [](const std::string& b, std::string& s) {
             long long id = 5;
             std::vector<SMarriageLeaveMsgInfo> m(1);
             const bool ok = Dax::ReadNewLeaveMsgs(b.data(), static_cast<unsigned>(b.size()), id, m);
             // The id and the list are filled together or not at all: a refused message must give
             // "5/1".
             s = std::to_string(id) + "/" + std::to_string(m.size());
             return ok;
         }},
        {"163116", fixtures::MateStarMap(3, 7, 2, 4, 5),
         [](const std::string& b, std::string& s) {
             Dax::SMateStarMapInfo m;
             m.byMap = 99;
             const bool ok = Dax::ReadMateStarMap(b.data(), static_cast<unsigned>(b.size()), m);
             s = std::to_string(m.byMap) + "," + std::to_string(m.byStar) + "," + std::to_string(m.strength.nValue2);
             return ok;
         }},
        {"163117", fixtures::MateSkills({skill}),
         [](const std::string& b, std::string& s) {
             // The vector starts empty, so refusal gives "0" and the whole message with its single
             // skill gives "1".
             std::vector<Dax::SSkillInfo> m;
             const bool ok = Dax::ReadMateSkills(b.data(), static_cast<unsigned>(b.size()), m);
             s = std::to_string(m.size());
             return ok;
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::string untouched;
        // The refused empty message yields the summary of the start values, against which the cuts
        // below are compared.
        k.read(std::string(), untouched);
        std::string whole;
        EXPECT_TRUE(k.read(k.whole, whole));
        EXPECT_NE(whole, untouched);
        for (size_t n = 0; n < k.whole.size(); ++n) {
            std::string seen;
            EXPECT_FALSE(k.read(k.whole.substr(0, n), seen)) << n << " bytes";
            EXPECT_EQ(seen, untouched) << n << " bytes";
        }
    }
}

}  // namespace
