// Another player's record 103108 and mount record 126112: what the writers put on the
// wire reads back field for field, lists by their own counts, and a message cut short
// anywhere leaves the kept record as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logic/OtherPlayer/OtherPlayerRecords.h"
#include "SDK/core/CDataParse.h"
#include "Utility/SendMsg.h"
#include "fixtures/OtherPlayerMessages.h"

namespace {

// Checks the readers of the two records without any window: a fixture with known values is encoded
// to bytes, the reader fills a Dax struct from them, and the fields are compared. The same full
// fixtures are then cut at each length, given wrong list counts or read over an older record, to
// show that a failed read leaves its target alone and a good one replaces its lists. The last test
// goes the other way and compares the bytes of an outgoing request. This helper builds one
// equipment entry for both fixtures.
fixtures::EquipmentRecord Entry(uint64_t id, int32_t templateId, int8_t level, int extras, uint8_t bound,
                                int64_t expiry)
{
    fixtures::EquipmentRecord e;
    e.instanceId = id;
    e.templateId = templateId;
    e.level = level;
    // Type and value run in step but from different bases, so swapped bytes or a shifted entry
    // show: six extras give types 10 to 15 with values 20 to 25.
    for (int i = 0; i < extras; ++i)
        e.extras.push_back({static_cast<uint8_t>(10 + i), static_cast<uint8_t>(20 + i)});
    e.bound = bound;
    e.expiry = expiry;
    e.ignored = 1;  // the full-append byte, never stored
    return e;
}

// Every field distinct, every list filled.
fixtures::OtherPlayerRecord Full()
{
    fixtures::OtherPlayerRecord r;
    // Eight different bytes, so a swapped half or an id cut to 32 bits cannot compare equal.
    r.id = 0x0102030405060708LL;
    r.country = 3;
    r.name = "张三丰";
    r.sex = 0x101;
    r.level = 61;
    r.exp = 5000000000LL;
    r.zhenqi = 77;
    r.prestige = 88;
    r.avatar = 9;
    r.chapter = 4;
    // Id 11 is there twice, with 320 before 999, for the lookup by id: the list must keep both
    // entries while the lookup returns 320.
    r.attributes.items = {{5, 1500}, {11, 320}, {11, 999}};
    r.equipment.items = {Entry(11, 8001, 10, 6, 1, 0), Entry(12, 8002, 3, 0, 0, 1700000000LL)};
    r.extraFlag = 2;
    // Negative, to show that the sign survives the trip.
    r.extraValue = -7;
    r.guildId = 99;
    r.guildName = "青云门";
    r.guildBanner = "banner";
    r.bannerExtra = "extra";
    r.bannerValue1 = 5;
    r.bannerFlag = 6;
    r.bannerValue2 = 7;
    r.memberFlag = 8;
    r.fightPower = 1234567;
    fixtures::OtherGemSlot slot;
    slot.pos = 3;
    // The two gems differ in most of their values, so one that starts at the wrong byte is
    // noticed. The trailing 9 and 8 are on the wire but are not stored by the reader.
    slot.gems.items = {{1001, 4, 2, 350, 1, 1, 9}, {1002, 5, 3, 0, 2, 0, 8}};
    r.gemSlots.items = {slot};
    r.gemExtra1 = 11;
    r.gemExtra2 = 12;
    r.gemExtraFlag = 13;
    r.arrowLevel = 21;
    r.starMain = 22;
    r.starSub = 23;
    r.bowMain = 24;
    r.bowSub = 25;
    r.fightSpirits.items = {{1, 2}, {3, 4}};
    r.horseWeaponLayer = 5;
    r.horseWeaponLevel = 6;
    r.horseWeaponSkills.items = {{701, 2}};
    r.hiddenLayer = 7;
    r.hiddenLevel = 8;
    r.hiddenSkills.items = {{1, 801, 3}};
    r.realm = 5;
    r.realmIntensify = 2;
    r.spouse = "李四";
    r.ring = 6200;
    r.marriedTime = 1400000000;
    // Five consecutive values, 31 to 35. Checking the first and the last is enough to notice a
    // value skipped or read twice in between.
    for (int i = 0; i < 5; ++i)
        r.amulet[i] = 31 + i;
    r.amuletSkills.items = {{2, 901, 1}, {3, 902, 2}};
    r.amuletExtra = "护符";
    // From here on comes the block that ends the record: values and stones for cloak and star,
    // then the tail. Its length depends on the two stone counts, which a later test varies.
    r.cloakValues[0] = 41;
    r.cloakStones.items = {{1, 5001}, {2, 5002}, {3, 5003}};
    r.starValues[3] = 44;
    r.starStones.items = {{4, 6001}};
    r.tail[0] = 51;
    r.tail[1] = 52;
    return r;
}

// Compares a stored entry with the one written. The casts bridge the two sides' types: the fixture
// has an unsigned id and a signed level, the stored entry the reverse. The fixture's ignored byte
// is left out of the comparison.
void ExpectEntry(const Dax::SEquipInfo& got, const fixtures::EquipmentRecord& want)
{
    EXPECT_EQ(got.llItemId, static_cast<int64_t>(want.instanceId));
    EXPECT_EQ(got.nItemModelId, want.templateId);
    EXPECT_EQ(got.cItemLevel, static_cast<uint8_t>(want.level));
    // Has to be fatal, because the loop indexes both lists by the written size. It returns from
    // this helper only; the calling test goes on with its own checks.
    ASSERT_EQ(got.vItemAttributes.size(), want.extras.size());
    for (size_t i = 0; i < want.extras.size(); ++i) {
        EXPECT_EQ(got.vItemAttributes[i].cAttributeType, want.extras[i].first);
        EXPECT_EQ(got.vItemAttributes[i].cAttributeValue, want.extras[i].second);
    }
    EXPECT_EQ(got.cItemBind, want.bound);
    EXPECT_EQ(got.llItemLosttime, want.expiry);
}

// Reads into a fresh record and returns it whether or not the read succeeded; the result goes to
// ok when the caller passes one. After a failure the record is simply the default one.
Dax::SOtherInfo Read(const fixtures::Bytes& bytes, bool* ok = nullptr)
{
    Dax::SOtherInfo r;
    const bool read = Dax::ReadOtherInfoMessage(bytes.data(), static_cast<unsigned int>(bytes.size()), r);
    if (ok)
        *ok = read;
    return r;
}

TEST(OtherPlayerRecord, AFullRecordReadsBackFieldForField)
{
    const fixtures::OtherPlayerRecord w = Full();
    bool ok = false;
    const Dax::SOtherInfo r = Read(w.Encode(), &ok);
    // Checked before any field, since a failed read returns a default record and would otherwise
    // drown the cause in dozens of mismatches.
    ASSERT_TRUE(ok);
    EXPECT_EQ(r.llPlayerid, w.id);
    EXPECT_EQ(r.nCountry, 3);
    EXPECT_EQ(r.strPlayername, "张三丰");
    EXPECT_EQ(r.nSex, 0x101);
    EXPECT_EQ(r.nLevel, 61);
    EXPECT_EQ(r.llExp, 5000000000LL);
    EXPECT_EQ(r.nZhenqi, 77);
    EXPECT_EQ(r.nPrestige, 88);
    EXPECT_EQ(r.nAvatar, 9);
    EXPECT_EQ(r.nChapter, 4);
    ASSERT_EQ(r.vAttributes.size(), 3u);
    EXPECT_EQ(r.vAttributes[1].nType, 11);
    EXPECT_EQ(r.vAttributes[2].nValue, 999);
    EXPECT_EQ(r.GetValueByAttrType(11), 320);  // the first of a repeated id
    // An id missing from the list gives 0, so a caller cannot tell it from an attribute sent with
    // the value 0.
    EXPECT_EQ(r.GetValueByAttrType(6), 0);
    ASSERT_EQ(r.vEquipInfo.size(), 2u);
    ExpectEntry(r.vEquipInfo[0], w.equipment.items[0]);
    ExpectEntry(r.vEquipInfo[1], w.equipment.items[1]);
    EXPECT_EQ(r.cExtraFlag, 2);
    EXPECT_EQ(r.nExtraValue, -7);
    EXPECT_EQ(r.stGuildInfo.llGuildId, 99);
    EXPECT_EQ(r.stGuildInfo.strGuildName, "青云门");
    EXPECT_EQ(r.stGuildInfo.strGuildBanner, "banner");
    EXPECT_EQ(r.stGuildInfo.strBannerExtra, "extra");
    EXPECT_EQ(r.stGuildInfo.nBannerValue1, 5);
    EXPECT_EQ(r.stGuildInfo.cBannerFlag, 6);
    EXPECT_EQ(r.stGuildInfo.nBannerValue2, 7);
    EXPECT_EQ(r.stGuildInfo.cMemberFlag, 8);
    EXPECT_EQ(r.nFightPower, 1234567);
    ASSERT_EQ(r.vPosGemInfo.size(), 1u);
    EXPECT_EQ(r.vPosGemInfo[0].cPos, 3);
    // The size checks before each indexed access are fatal, so a short list stops the test instead
    // of reading past its end.
    ASSERT_EQ(r.vPosGemInfo[0].vGemInfo.size(), 2u);
    const Dax::GemInfo& gem = r.vPosGemInfo[0].vGemInfo[0];
    EXPECT_EQ(gem.llGemId, 1001u);
    EXPECT_EQ(gem.cLevel, 4);
    EXPECT_EQ(gem.cValue2, 2);
    EXPECT_EQ(gem.nValue3, 350);
    EXPECT_EQ(gem.cPlace, 1);
    EXPECT_EQ(gem.cActivated, 1);
    EXPECT_EQ(gem.cEquipPos, 0);  // the position byte and the last value stay 0
    EXPECT_EQ(gem.cValue7, 0);
    EXPECT_EQ(r.vPosGemInfo[0].vGemInfo[1].llGemId, 1002u);
    EXPECT_EQ(r.nGemExtra1, 11);
    EXPECT_EQ(r.nGemExtra2, 12);
    EXPECT_EQ(r.cGemExtraFlag, 13);
    EXPECT_EQ(r.stArrowInfo.nArrowLevel, 21);
    EXPECT_EQ(r.stArrowInfo.stStarInfo.nStarMainLv, 22);
    EXPECT_EQ(r.stArrowInfo.stStarInfo.nStarSubLv, 23);
    EXPECT_EQ(r.stArrowInfo.stBowInfo.nBowMainLv, 24);
    EXPECT_EQ(r.stArrowInfo.stBowInfo.nBowSubLv, 25);
    ASSERT_EQ(r.stArrowInfo.vFightSpiritList.size(), 2u);
    EXPECT_EQ(r.stArrowInfo.vFightSpiritList[1].nNum, 4);
    EXPECT_EQ(r.stHorseWeaponInfo.nLayer, 5);
    EXPECT_EQ(r.stHorseWeaponInfo.nLevel, 6);
    ASSERT_EQ(r.stHorseWeaponInfo.vSkillList.size(), 1u);
    EXPECT_EQ(r.stHorseWeaponInfo.vSkillList[0].skillId, 701);
    EXPECT_EQ(r.stHorseWeaponInfo.vSkillList[0].level, 2);
    EXPECT_EQ(r.stHiddenWeaponInfo.nLayer, 7);
    EXPECT_EQ(r.stHiddenWeaponInfo.nLevel, 8);
    ASSERT_EQ(r.stHiddenWeaponInfo.vSkillList.size(), 1u);
    EXPECT_EQ(r.stHiddenWeaponInfo.vSkillList[0].cIndex, 1);
    EXPECT_EQ(r.stHiddenWeaponInfo.vSkillList[0].nSkill, 801);
    EXPECT_EQ(r.stHiddenWeaponInfo.vSkillList[0].nSkillLevel, 3);
    EXPECT_EQ(r.nRealmLevel, 5);
    EXPECT_EQ(r.nRealmIntensifyLevel, 2);
    EXPECT_EQ(r.strSpouseName, "李四");
    EXPECT_EQ(r.nRingModelId, 6200);
    EXPECT_EQ(r.nMarriedTime, 1400000000);
    EXPECT_EQ(r.stAmuletInfo.nAmuletValue1, 31);
    EXPECT_EQ(r.stAmuletInfo.nAmuletValue5, 35);
    ASSERT_EQ(r.stAmuletInfo.vSkillList.size(), 2u);
    EXPECT_EQ(r.stAmuletInfo.vSkillList[1].cIndex, 3);
    EXPECT_EQ(r.stAmuletInfo.vSkillList[1].nSkill, 902);
    EXPECT_EQ(r.stAmuletInfo.vSkillList[1].nSkillLevel, 2);
    EXPECT_EQ(r.strAmuletExtra, "护符");
}

// The record is read at a parser's position and leaves it right after the trailing
// block, whose two stone lists go by their own counts: what follows (the rest of 163110)
// starts there.
TEST(OtherPlayerRecord, TheTrailingBlockEndsTheRecordWhateverItsStoneCounts)
{
    // Cloak count and star count. The first pair is what the full record already has; the others
    // empty one list, lengthen the other with copies, or clear both, so a reader that assumes
    // fixed counts would end at the wrong byte.
    for (const auto& stones : std::vector<std::pair<size_t, size_t>>{{3, 1}, {0, 4}, {2, 0}, {0, 0}}) {
        fixtures::OtherPlayerRecord w = Full();
        w.cloakStones.items.resize(stones.first, {1, 5000});
        w.starStones.items.resize(stones.second, {2, 6000});
        fixtures::ByteWriter bytes;
        w.Write(bytes);
        // A marker directly behind the record. It reads back intact only if the reader stopped
        // exactly at the end of the trailing block; one byte too many or too few gives a different
        // number.
        bytes.I32(0x7A7B7C7D);
        Dax::CDataParse in(bytes.bytes().data(), static_cast<unsigned int>(bytes.size()));
        Dax::SOtherInfo r;
        ASSERT_TRUE(Dax::ReadOtherInfo(in, r)) << stones.first << "/" << stones.second;
        EXPECT_EQ(in.ReadINT(), 0x7A7B7C7D) << stones.first << "/" << stones.second;
        // After the marker no byte may be left, so nothing was skipped or left over on either side
        // of it.
        EXPECT_TRUE(in.End());
    }
}

TEST(OtherPlayerRecord, NegativeCountsGiveEmptyListsAndConsumeNoEntry)
{
    fixtures::OtherPlayerRecord w;
    w.name = "王五";
    // The count is set apart from the items, which stay empty, so the message has a negative count
    // and no entries behind it. A reader taking -3 as unsigned would look for 65533 entries if the
    // count is 16 bits wide, and run out of data.
    w.attributes.count = -3;
    w.equipment.count = -1 - 1;
    w.gemSlots.count = -32768;
    w.amuletSkills.count = -5;
    // Power and spouse are set as landmarks. They come back as 42 and the right name only if the
    // negative counts consumed no bytes between the fields.
    w.fightPower = 42;
    w.spouse = "赵六";
    bool ok = false;
    const Dax::SOtherInfo r = Read(w.Encode(), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(r.vAttributes.empty());
    EXPECT_TRUE(r.vEquipInfo.empty());
    EXPECT_TRUE(r.vPosGemInfo.empty());
    EXPECT_TRUE(r.stAmuletInfo.vSkillList.empty());
    EXPECT_EQ(r.nFightPower, 42);
    EXPECT_EQ(r.strSpouseName, "赵六");
}

TEST(OtherPlayerRecord, AnEmptyRecordReadsAsZerosAndNoGuild)
{
    bool ok = false;
    // The default fixture still encodes a complete message with zero counts and empty names, so
    // the read succeeds; an empty record is not the same as an empty buffer, which is refused.
    const Dax::SOtherInfo r = Read(fixtures::OtherPlayerRecord().Encode(), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(r.llPlayerid, 0);
    EXPECT_TRUE(r.strPlayername.empty());
    EXPECT_TRUE(r.vAttributes.empty());
    EXPECT_TRUE(r.vEquipInfo.empty());
    EXPECT_EQ(r.stGuildInfo.llGuildId, 0);
    EXPECT_TRUE(r.strSpouseName.empty());
    EXPECT_EQ(r.GetValueByAttrType(11), 0);
}

TEST(OtherPlayerRecord, ASecondRecordReplacesEveryList)
{
    Dax::SOtherInfo kept = Read(Full().Encode());
    // Makes sure the old record really has entries; otherwise the emptiness checks at the end
    // would prove nothing.
    ASSERT_FALSE(kept.stAmuletInfo.vSkillList.empty());
    fixtures::OtherPlayerRecord second;
    second.name = "第二";
    second.attributes.items = {{17, 5}};
    const fixtures::Bytes b = second.Encode();
    // Reads into the record that is already full. Its three attributes must become the single new
    // one, not four, and lists the second message leaves empty must lose their old entries.
    ASSERT_TRUE(Dax::ReadOtherInfoMessage(b.data(), static_cast<unsigned int>(b.size()), kept));
    EXPECT_EQ(kept.strPlayername, "第二");
    ASSERT_EQ(kept.vAttributes.size(), 1u);
    EXPECT_EQ(kept.vAttributes[0].nType, 17);
    EXPECT_TRUE(kept.vEquipInfo.empty());
    EXPECT_TRUE(kept.vPosGemInfo.empty());
    EXPECT_TRUE(kept.stArrowInfo.vFightSpiritList.empty());
    EXPECT_TRUE(kept.stHorseWeaponInfo.vSkillList.empty());
    EXPECT_TRUE(kept.stHiddenWeaponInfo.vSkillList.empty());
    EXPECT_TRUE(kept.stAmuletInfo.vSkillList.empty());
    EXPECT_EQ(kept.stGuildInfo.llGuildId, 0);
}

// A count past the data, and every cut of a whole message: nothing replaces the kept
// record (the wire's own rule would leave entries of zeros and fields at their reset).
TEST(OtherPlayerRecord, ACutOrOvercountedRecordLeavesTheKeptOneAsItWas)
{
    const fixtures::Bytes whole = Full().Encode();
    fixtures::OtherPlayerRecord lying = Full();
    // Two kinds of overcount: 40 star stones with one present runs out of data near the end, after
    // almost all has been read, while 30000 attributes with three present goes wrong near the
    // start. Neither may reach the kept record.
    lying.starStones.count = 40;
    fixtures::OtherPlayerRecord lyingAttrs = Full();
    lyingAttrs.attributes.count = 30000;
    for (const fixtures::Bytes& bad : {lying.Encode(), lyingAttrs.Encode()}) {
        Dax::SOtherInfo kept;
        kept.strPlayername = "原来";
        EXPECT_FALSE(Dax::ReadOtherInfoMessage(bad.data(), static_cast<unsigned int>(bad.size()), kept));
        EXPECT_EQ(kept.strPlayername, "原来");
    }
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        Dax::SOtherInfo kept;
        kept.strPlayername = "原来";
        kept.nFightPower = 5;
        // The prefix is copied into a buffer of its own, so a read beyond the cut leaves that
        // buffer instead of quietly finding the message's real next bytes.
        const fixtures::Bytes part(whole.begin(), whole.begin() + static_cast<long>(cut));
        EXPECT_FALSE(Dax::ReadOtherInfoMessage(part.data(), static_cast<unsigned int>(part.size()), kept)) << cut;
        // Two fields are watched, the name and the power, so a record copied over field by field
        // up to the cut would be caught as well.
        EXPECT_EQ(kept.strPlayername, "原来") << cut;
        EXPECT_EQ(kept.nFightPower, 5) << cut;
    }
}

// Builds the mount record for the test below. Stage and grade differ from each other and from the
// reset value 0xFFFF, so swapped fields and a reset left behind can both be told from a proper
// read.
fixtures::OtherHorseRecord FullHorse()
{
    fixtures::OtherHorseRecord h;
    h.id = 77;
    h.layer = 7;
    h.grade = 5;
    h.flag = 1;
    // Above 32767, so it comes back as 0xABCD only if the 16 bits are read as unsigned.
    h.extra = 0xABCD;
    h.skills.items = {{3, 301, 1000}, {1, 302, 0}};
    h.equipment.items = {Entry(21, 8020, 2, 1, 1, 0), Entry(22, 8021, 0, 0, 0, 0)};
    h.value = -9;
    h.duangu = 100;
    return h;
}

TEST(OtherHorseRecord, AFullRecordReadsBackAndACutOneChangesNothing)
{
    const fixtures::Bytes whole = FullHorse().Encode();
    Dax::SOthersHorseInfo r;
    // Before any read, stage and grade hold 0xFFFF, not 0. A reader that resets its target first
    // and then fails would leave this value, which the loop below looks for.
    EXPECT_EQ(r.nHorseLayer, 0xFFFF);
    EXPECT_EQ(r.nHorseGrade, 0xFFFF);
    ASSERT_TRUE(Dax::ReadOthersHorseInfoMessage(whole.data(), static_cast<unsigned int>(whole.size()), r));
    EXPECT_EQ(r.llPlayerid, 77);
    EXPECT_EQ(r.nHorseLayer, 7);
    EXPECT_EQ(r.nHorseGrade, 5);
    EXPECT_EQ(r.cHorseFlag, 1);
    EXPECT_EQ(r.nHorseExtra, 0xABCD);
    ASSERT_EQ(r.vSkillList.size(), 2u);  // no skill table: the received order stays
    EXPECT_EQ(r.vSkillList[0].nSkillLevel, 3);
    EXPECT_EQ(r.vSkillList[0].nSkill, 301);
    EXPECT_EQ(r.vSkillList[0].nExp, 1000);
    ASSERT_EQ(r.vEquipInfo.size(), 2u);
    ExpectEntry(r.vEquipInfo[0], FullHorse().equipment.items[0]);
    EXPECT_EQ(r.nHorseValue, -9);
    EXPECT_EQ(r.nHorseduangu, 100);

    for (size_t cut = 0; cut < whole.size(); ++cut) {
        // Each round starts from a copy of the good record, so a cut that did damage cannot hide
        // behind, or spill into, the next one.
        Dax::SOthersHorseInfo kept = r;
        const fixtures::Bytes part(whole.begin(), whole.begin() + static_cast<long>(cut));
        EXPECT_FALSE(Dax::ReadOthersHorseInfoMessage(part.data(), static_cast<unsigned int>(part.size()), kept))
            << cut;
        EXPECT_EQ(kept.nHorseLayer, 7) << cut;  // never the reset 0xFFFF
        EXPECT_EQ(kept.nHorseGrade, 5) << cut;
        EXPECT_EQ(kept.vSkillList.size(), 2u) << cut;
    }
    fixtures::OtherHorseRecord negative = FullHorse();
    negative.skills.count = -2;
    // The entries go together with the count, so that the message has no skill data where the
    // reader, taking none, expects the next field.
    negative.skills.items.clear();
    const fixtures::Bytes b = negative.Encode();
    ASSERT_TRUE(Dax::ReadOthersHorseInfoMessage(b.data(), static_cast<unsigned int>(b.size()), r));
    // The target still had two skills from the first read, so the empty list shows that it was
    // replaced. The last field reading 100 shows that the equipment and values behind the skills
    // were found at the right place.
    EXPECT_TRUE(r.vSkillList.empty());
    EXPECT_EQ(r.nHorseduangu, 100);
}

// 103203: the 32-bit id, the whole 64-bit player id and the kind byte.
TEST(OtherPlayerRecord, TheViewRequestCarriesTheWholeIdAndTheKind)
{
    std::vector<std::string> sent;
    // The hook collects requests in place of the network and returns the full length, as a
    // complete send would. The length is needed for the copy: the message holds zero bytes, at
    // which a string built from the pointer alone would end.
    Dax::SetSendToServerHook([&sent](const char* request, unsigned int length) {
        sent.emplace_back(request, length);
        return static_cast<int>(length);
    });
    // The top bit is set and all eight bytes differ, so an id cut to 32 bits or with its halves
    // swapped would change the message. The two calls differ only in the kind.
    Dax::SendViewPlayer(0x8877665544332211ULL, 0);
    Dax::SendViewPlayer(0x8877665544332211ULL, 1);
    // The hook refers to the local list, so it has to be removed before the test returns; a later
    // send would otherwise write into a list that no longer exists.
    Dax::SetSendToServerHook(nullptr);
    fixtures::ByteWriter want0, want1;
    // The expected message is 4 + 8 + 1 = 13 bytes, and only the last one differs between the two
    // requests. Comparing whole strings also catches a missing or extra byte.
    want0.I32(103203).U64(0x8877665544332211ULL).U8(0);
    want1.I32(103203).U64(0x8877665544332211ULL).U8(1);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], std::string(want0.bytes().begin(), want0.bytes().end()));
    EXPECT_EQ(sent[1], std::string(want1.bytes().begin(), want1.bytes().end()));
}

} // namespace
