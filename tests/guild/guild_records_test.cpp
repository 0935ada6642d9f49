// The guild records and their readers on the bytes our writers make: every field lands in
// its place, the diplomacy and map counts are believed only as far as the bytes go, and a
// record cut anywhere says so.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logic/Guild/GuildRecords.h"
#include "SDK/core/CDataParse.h"
#include "loopback/GuildMessages.h"

namespace {

// Checks that each Dax reader takes back what the loopback writers put into bytes. FullGuild fills
// a record with mostly different values, GuildRecordBytes turns it into bytes, and ReadGuild
// parses them into a UIGuildInfo whose fields are compared one by one. The later tests change that
// same record's lists or counts, or shorten its bytes, and expect either a clean read or false.
// The last test does the same for the smaller records, each with a parser of its own.
loopback::GuildRecord FullGuild()
{
    loopback::GuildRecord g;
    // Eight different bytes, so a swapped byte order or a lost half would change the value that
    // comes back.
    g.id = 0x0102030405060708ull;
    g.name = "青云门";
    g.banner = "青云";
    g.country = 3;
    g.leaderId = 77;
    g.leaderName = "掌门";
    g.leaderLevel = 61;
    g.leaderOnline = 1;
    g.viceId = 78;
    g.viceName = "副掌门";
    g.viceLevel = 59;
    g.viceOnline = 0;
    g.icon = 9;
    g.bannerLevel = 4;
    g.notice = "今晚攻城";
    g.materials[0] = 11;
    g.materials[1] = 12;
    g.materials[2] = 13;
    g.materials[3] = 14;
    // Above the 32-bit limit of 4294967295: a reader that kept only the low 32 bits would return
    // 705032704.
    g.funds = 5000000000ll;
    // Two allies against one enemy, with different ids, so lists read in the wrong order show up
    // in the sizes as well as in the lookups.
    g.allies = {{200, 1400000000u}, {201, 1400000001u}};
    g.enemies = {{300, 1400000002u}};
    // Negative on purpose: a reader that took the value as unsigned would return a large positive
    // number.
    g.active = -5;
    g.warning = 2;
    g.autoAccept = 1;
    g.members = 42;
    g.fightPower = 123456;
    g.maps = {1001, 1002, 1003};
    g.kingCity = 1;
    g.emperorCity = 1;
    g.created = 1398902400u;
    g.createIp = "10.0.0.1";
    g.lastNotice = 5;
    g.extraMembers = 6;
    g.leaderLeft = 7;
    g.chargerId = 8;
    g.chargerName = "管事";
    g.chargerTime = 9;
    return g;
}

// The parser is built over the string's own buffer, so the bytes must outlive the call. The record
// comes from the caller, which lets a test put stale content into it before the read.
bool ReadGuild(const std::string& bytes, Dax::UIGuildInfo& out)
{
    Dax::CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()));
    return out.Read(in, static_cast<unsigned int>(bytes.size()));
}

TEST(GuildRecords, GuildRecordReadsEveryFieldInWireOrder)
{
    const std::string bytes = loopback::GuildRecordBytes(FullGuild());
    Dax::UIGuildInfo g;
    // A fatal assertion, because after a failed read the field checks below would only report
    // noise from a half-filled record.
    ASSERT_TRUE(ReadGuild(bytes, g));
    EXPECT_EQ(g.llGuildId, 0x0102030405060708ull);
    EXPECT_EQ(g.strGuildName, "青云门");
    EXPECT_EQ(g.strGuildBanner, "青云");
    EXPECT_EQ(g.nGuildCountry, 3u);
    EXPECT_EQ(g.llBangZhuid, 77u);
    EXPECT_EQ(g.strBangZhuName, "掌门");
    EXPECT_EQ(g.bangZhuLevel, 61);
    EXPECT_EQ(g.cBangZhuOnline, 1);
    EXPECT_EQ(g.llViceBangZhuid, 78u);
    EXPECT_EQ(g.strViceBangZhuName, "副掌门");
    EXPECT_EQ(g.viceBangZhuLevel, 59);
    EXPECT_EQ(g.cViceBangZhuOnline, 0);
    EXPECT_EQ(g.nBannerIcon, 9u);
    EXPECT_EQ(g.cBannerLevel, 4);
    EXPECT_EQ(g.strGuildBulletin, "今晚攻城");
    EXPECT_EQ(g.nDragon, 11u);
    EXPECT_EQ(g.nWhiteTiger, 12u);
    EXPECT_EQ(g.nSuzaku, 13u);
    EXPECT_EQ(g.nBasaltic, 14u);
    EXPECT_EQ(g.llStockGold, 5000000000ll);
    ASSERT_EQ(g.friendGuildList.size(), 2u);
    // The lists are looked up by guild id. Finding 1400000001 under 201, the second entry written,
    // shows that each time stays with its own id.
    EXPECT_EQ(g.friendGuildList.at(201).nDiplomaticTime, 1400000001u);
    ASSERT_EQ(g.enemyGuildList.size(), 1u);
    EXPECT_EQ(g.enemyGuildList.at(300).llGuildId, 300u);
    EXPECT_EQ(g.cActiveValue, -5);
    EXPECT_EQ(g.cWarningValue, 2);
    EXPECT_TRUE(g.cAutoGuildAgreeAdd);
    EXPECT_EQ(g.nMemberNum, 42u);
    EXPECT_EQ(g.nMemberFightPower, 123456u);
    EXPECT_EQ(g.nOwnMapList, (std::vector<unsigned int>{1001, 1002, 1003}));
    EXPECT_EQ(g.cOwnKingCity, 1);
    EXPECT_EQ(g.cOwnEmperorCity, 1);
    EXPECT_EQ(g.nCreateTime, 1398902400u);
    EXPECT_EQ(g.strCreateIp, "10.0.0.1");
    EXPECT_EQ(g.nLastGuildBulletinTime, 5u);
    EXPECT_EQ(g.nExtramembernum, 6u);
    EXPECT_EQ(g.nBangZhuLeaveTime, 7u);
    EXPECT_EQ(g.llChagerPlayerId, 8u);
    EXPECT_EQ(g.strChargerPlayerName, "管事");
    EXPECT_EQ(g.nChargerTime, 9u);
}

// A default record has empty strings and lists, so its length is the smallest a record can have.
// Adding a field to a writer breaks these equalities until the reader's kMinBytes follows.
TEST(GuildRecords, EmptyRecordIsTheSmallestTheCountsAreCheckedAgainst)
{
    loopback::GuildRecord empty;
    EXPECT_EQ(loopback::GuildRecordBytes(empty).size(), Dax::UIGuildInfo::kMinBytes);
    EXPECT_EQ(loopback::GuildMemberBytes(loopback::GuildMember()).size(), Dax::GuildMemberInfo::kMinBytes);
    EXPECT_EQ(loopback::GuildShortNamesPayload(0, {loopback::GuildShortName()}).size() - 3, Dax::GuildShortInfo::kMinBytes);
    // Of the six bytes that are not part of the entry, two stand before it, which is why the
    // banner read further down skips two, and four come after it.
    EXPECT_EQ(loopback::GuildBannersPayload({loopback::GuildBanner()}, "").size() - 2 - 4, Dax::GuildFlagInfo::kMinBytes);
}

TEST(GuildRecords, DiplomacyCountsOfZeroOrLessReadNothingAndKeepTheFieldsAfter)
{
    // The cases are just below zero, zero itself, and the lowest signed 16-bit value.
    for (int count : {-1, 0, -32768}) {
        loopback::GuildRecord g = FullGuild();
        // The entries go as well as the count. Left in the bytes, they would be read as the fields
        // that follow the list.
        g.allies.clear();
        g.allyCount = count;
        Dax::UIGuildInfo read;
        read.friendGuildList[999].llGuildId = 999;  // replaced, not merged
        ASSERT_TRUE(ReadGuild(loopback::GuildRecordBytes(g), read)) << count;
        EXPECT_TRUE(read.friendGuildList.empty()) << count;
        // The enemies, the member count and a name near the record's end all lie after the ally
        // list, so a reader that skipped too much or too little would get them wrong.
        EXPECT_EQ(read.enemyGuildList.size(), 1u) << count;
        EXPECT_EQ(read.nMemberNum, 42u) << count;
        EXPECT_EQ(read.strChargerPlayerName, "管事") << count;
    }
}

TEST(GuildRecords, RepeatedDiplomacyIdKeepsTheFirst)
{
    loopback::GuildRecord g = FullGuild();
    // Both entries are on the wire and both must be consumed. With times 1 and 2 under id 300,
    // keeping the first gives 1, while overwriting would give 2.
    g.enemies = {{300, 1}, {300, 2}};
    Dax::UIGuildInfo read;
    ASSERT_TRUE(ReadGuild(loopback::GuildRecordBytes(g), read));
    ASSERT_EQ(read.enemyGuildList.size(), 1u);
    EXPECT_EQ(read.enemyGuildList.at(300).nDiplomaticTime, 1u);
}

TEST(GuildRecords, CountsBeyondTheBytesLeftFail)
{
    // Leaves a count to the writer, which then writes the real size of the list, so each case
    // below falsifies a single count.
    const int own = loopback::kGuildOwnCount;
    // The record holds two allies, one enemy and three maps. 32767 and 65535 are the largest
    // signed and unsigned 16-bit values. The counts of 2 enemies and 4 maps are one too many, so
    // the reader would take the bytes of later fields for an entry.
    struct Case {
        const char* what;
        int allies;
        int enemies;
        int maps;
    } cases[] = {
        {"allies claim the most", 32767, own, own},
        {"enemies claim one more than written", own, 2, own},
        {"maps claim the most", own, own, 65535},
        {"maps claim one more than written", own, own, 4},
    };
    for (const Case& c : cases) {
        loopback::GuildRecord g = FullGuild();
        g.allyCount = c.allies;
        g.enemyCount = c.enemies;
        g.mapCount = c.maps;
        Dax::UIGuildInfo read;
        EXPECT_FALSE(ReadGuild(loopback::GuildRecordBytes(g), read)) << c.what;
    }
}

TEST(GuildRecords, EveryCutOfAGuildRecordFails)
{
    const std::string whole = loopback::GuildRecordBytes(FullGuild());
    for (const std::string& cut : loopback::GuildCuts(whole)) {
        // A new record for each cut, so nothing from an earlier read carries over. The cut's
        // length in the message tells where the reader failed to notice the end.
        Dax::UIGuildInfo read;
        EXPECT_FALSE(ReadGuild(cut, read)) << cut.size();
    }
}

TEST(GuildRecords, MemberApplicationInvitationShortNameAndBannerRead)
{
    loopback::GuildMember m;
    m.id = 501;
    m.name = "弟子";
    m.mapId = 1001;
    m.level = 45;
    m.office = 7;
    m.officeTitle = "长老";
    m.contribution = 100;
    m.contribution2 = 200;
    m.joinTime = 1398902400u;
    m.offlineTime = 1398999999u;
    m.ability1 = 3;
    m.ability2 = 4;
    m.ability3 = 5;
    // The writer's array counts from 0 and the reader's fields from 1: given[0] comes back as
    // given1 and given[3] as given4.
    m.given[0] = 1500000;
    m.given[3] = 9;
    m.givenMoney = -7;
    const std::string memberBytes = loopback::GuildMemberBytes(m);
    Dax::CDataParse memberIn(memberBytes.data(), static_cast<unsigned int>(memberBytes.size()));
    Dax::GuildMemberInfo member;
    ASSERT_TRUE(member.Read(memberIn));
    // The reader must use up the record exactly, since leftover bytes would put the next record of
    // a list out of step.
    EXPECT_TRUE(memberIn.End());
    EXPECT_EQ(member.memberId, 501u);
    EXPECT_EQ(member.memberName, "弟子");
    EXPECT_EQ(member.mapId, 1001u);
    EXPECT_EQ(member.memberLevel, 45);
    EXPECT_EQ(member.office, 7);
    EXPECT_EQ(member.officeTitle, "长老");
    EXPECT_EQ(member.contribution, 100u);
    EXPECT_EQ(member.contribution2, 200u);
    EXPECT_EQ(member.joinTime, 1398902400u);
    EXPECT_EQ(member.offlineTime, 1398999999u);
    EXPECT_EQ(member.ability1, 3);
    EXPECT_EQ(member.ability2, 4);
    EXPECT_EQ(member.ability3, 5u);
    EXPECT_EQ(member.given1, 1500000u);
    EXPECT_EQ(member.given4, 9u);
    EXPECT_EQ(member.givenMoney, -7);

    loopback::GuildApplication a;
    a.applicantId = 901;
    a.applicantName = "侠客";
    a.applicantLevel = 33;
    a.summary.id = 901;
    a.summary.name = "侠客";
    // The summary's general value is the level here: 33 comes back as stInfo.nLevel.
    a.summary.value = 33;
    a.summary.sex = 1;
    a.summary.armor = 2001;
    a.summary.weapon = 3001;
    a.summary.look = 2;
    a.summary.rest[0] = 11;
    a.summary.rest[4] = 15;
    // The payload carries one byte ahead of the record that the record's reader does not expect,
    // so it is dropped first. The invitation below is treated the same way.
    const std::string applyBytes = loopback::GuildApplicationPayload(0, a).substr(1);
    Dax::CDataParse applyIn(applyBytes.data(), static_cast<unsigned int>(applyBytes.size()));
    Dax::GuildApplyAdd apply;
    apply.stInfo.stAppearance.nMountStage = 5;  // cleared: the fields after the ninth are not on the wire
    ASSERT_TRUE(apply.Read(applyIn));
    EXPECT_TRUE(applyIn.End());
    EXPECT_EQ(apply.applicantId, 901u);
    EXPECT_EQ(apply.applicantName, "侠客");
    EXPECT_EQ(apply.applicantLevel, 33);
    EXPECT_EQ(apply.stInfo.llPlayerId, 901u);
    EXPECT_EQ(apply.stInfo.nLevel, 33);
    EXPECT_EQ(apply.stInfo.stAppearance.nArmorId, 2001);
    EXPECT_EQ(apply.stInfo.stAppearance.nWeaponId, 3001);
    EXPECT_EQ(apply.stInfo.stAppearance.cLook, 2);
    EXPECT_EQ(apply.stInfo.stAppearance.nMountId, 11);
    EXPECT_EQ(apply.stInfo.stAppearance.nLooks[2], 15);
    EXPECT_EQ(apply.stInfo.stAppearance.nMountStage, -1);

    loopback::GuildInvitation inv;
    inv.guildId = 42;
    // Format specifiers as a name must come back unchanged, which holds only while the name is
    // handled as plain data.
    inv.guildName = "%s%n";
    inv.inviterName = "掌门";
    inv.inviterLevel = 60;
    // The inviter's id is set only in the summary, and InviterId() is expected to take it from
    // there.
    inv.summary.id = 77;
    const std::string inviteBytes = loopback::GuildInvitationPayload(1, inv).substr(1);
    Dax::CDataParse inviteIn(inviteBytes.data(), static_cast<unsigned int>(inviteBytes.size()));
    Dax::GuildInviteAdd invite;
    ASSERT_TRUE(invite.Read(inviteIn));
    EXPECT_EQ(invite.inviteGuildId, 42u);
    EXPECT_EQ(invite.inviteGuildName, "%s%n");
    EXPECT_EQ(invite.inviterName, "掌门");
    EXPECT_EQ(invite.inviterLevel, 60);
    EXPECT_EQ(invite.InviterId(), 77u);

    loopback::GuildBanner b;
    b.guildId = 42;
    b.guildName = "青云门";
    b.level = 3;
    b.mapId = 1005;
    b.lifePercent = 80;
    b.text = "守旗";
    const std::string bannerBytes = loopback::GuildBannersPayload({b}, "").substr(2);
    Dax::CDataParse bannerIn(bannerBytes.data(), static_cast<unsigned int>(bannerBytes.size()));
    Dax::GuildFlagInfo flag;
    ASSERT_TRUE(flag.Read(bannerIn));
    EXPECT_EQ(flag.llGuildId, 42u);
    EXPECT_EQ(flag.strGuildName, "青云门");
    EXPECT_EQ(flag.nLevel, 3);
    // The banner's map id comes back as nId, and its life percentage as nValue1.
    EXPECT_EQ(flag.nId, 1005);
    EXPECT_EQ(flag.nValue1, 80);
    EXPECT_EQ(flag.strText2, "守旗");

    // Every cut of the member, the application and the invitation fails.
    for (const std::string* whole : {&memberBytes, &applyBytes, &inviteBytes}) {
        for (const std::string& cut : loopback::GuildCuts(*whole)) {
            Dax::CDataParse in(cut.data(), static_cast<unsigned int>(cut.size()));
            // Starts as true, so a cut passes only if a reader really returned false.
            bool ok = true;
            // The address of the string, not its content, selects the reader that belongs to these
            // bytes.
            if (whole == &memberBytes) {
                Dax::GuildMemberInfo r;
                ok = r.Read(in);
            } else if (whole == &applyBytes) {
                Dax::GuildApplyAdd r;
                ok = r.Read(in);
            } else {
                Dax::GuildInviteAdd r;
                ok = r.Read(in);
            }
            EXPECT_FALSE(ok) << cut.size();
        }
    }
}

}  // namespace
