// The hero's team: the member list and the hero's team id from 118101, positions, the
// automatic and the asked answers to invitations, applications and captaincy offers, the
// server's switches, and cut or lying messages that change nothing.

#include "TeamKit.h"

#include <memory>


namespace teamtest {
namespace {

using loopback::TeamMembersPayload;

// The tests feed server messages to the team, mostly through Read, and check what comes out: the
// member list, the hero's team id, the messages posted inside the client and the answers that
// reach the server. TakePosts hands over the posts gathered so far, so calling it after a set-up
// message keeps that message's posts out of later checks. A list that is read replaces members and
// team id together, even when the hero is not in it, and posts kTeamMapLists; kTeamPanelOpen
// follows only if it has members.
TEST_F(TeamTest, MemberListsReplaceTheTeamAndPostItsChange)
{
    // A team of three, the hero among them, in message order; the captain comes first.
    Read(MsgId::kTeamMembers,
         TeamMembersPayload(77, {Member(905, "队长", 40), Member(hudtest::kHeroId, "我", 2), Member(907, "丙", 9)}));
    EXPECT_EQ(MemberIds(), (std::vector<unsigned long long>{905, hudtest::kHeroId, 907}));
    EXPECT_EQ(Hero()->GetTroopID(), 77u);
    EXPECT_EQ(TakePosts(), (std::vector<unsigned int>{MsgId::kTeamMapLists, MsgId::kTeamPanelOpen}));
    ASSERT_EQ(Team()->GetMemberInfoVec().size(), 3u);
    EXPECT_EQ(Team()->GetMemberInfoVec()[0].strName, "队长");
    EXPECT_EQ(Team()->GetMemberInfoVec()[2].nLevel, 9);

    // A shorter list replaces the longer one whole.
    Read(MsgId::kTeamMembers, TeamMembersPayload(78, {Member(907, "丙", 10)}));
    EXPECT_EQ(MemberIds(), (std::vector<unsigned long long>{907}));
    EXPECT_EQ(Hero()->GetTroopID(), 78u);
    EXPECT_EQ(TakePosts(), (std::vector<unsigned int>{MsgId::kTeamMapLists, MsgId::kTeamPanelOpen}));

    // No team: empty list, team id 0, the change posted but no in-team button.
    Read(MsgId::kTeamMembers, TeamMembersPayload(0, {}));
    EXPECT_TRUE(Team()->GetMemberInfoVec().empty());
    EXPECT_EQ(Hero()->GetTroopID(), 0u);
    EXPECT_EQ(TakePosts(), (std::vector<unsigned int>{MsgId::kTeamMapLists}));
}

// Neighbouring fields get different values, so a swapped or shifted read shows. The cloak, star
// array and last byte are sent as 70, 80 and 9 but must come out as 0: they are on the wire and
// yet are not taken into the member's looks.
TEST_F(TeamTest, AMemberEntryFillsEveryFieldAndLeavesTheTrailingLooksCleared)
{
    loopback::TeamMemberEntry m = Member(905, "甲", 40);
    m.mapId = 3002, m.line = 3, m.x = 17, m.y = 21, m.sceneId = 555, m.extra = 9;
    m.sex = 1, m.armour = 301, m.weapon = 501, m.lookByte = 4, m.mount = 8001, m.mountWeapon = 8101;
    m.looks[0] = 1, m.looks[1] = 2, m.looks[2] = 3, m.mountStage = 6, m.lookValue = 11;
    m.cloak = 70, m.starArray = 80, m.lastByte = 9;
    Read(MsgId::kTeamMembers, TeamMembersPayload(77, {m}));
    ASSERT_EQ(Team()->GetMemberInfoVec().size(), 1u);
    const Dax::STeamMemberInfo& got = Team()->GetMemberInfoVec()[0];
    EXPECT_EQ(got.nMapId, 3002);
    EXPECT_EQ(got.nLine, 3);
    EXPECT_EQ(got.nPosX, 17);
    EXPECT_EQ(got.nPosY, 21);
    EXPECT_EQ(got.llSceneId, 555);
    EXPECT_EQ(got.nExtra, 9);
    EXPECT_EQ(got.stAppearance.cSex, 1);
    EXPECT_EQ(got.stAppearance.nArmorId, 301);
    EXPECT_EQ(got.stAppearance.nWeaponId, 501);
    EXPECT_EQ(got.stAppearance.nMountId, 8001);
    EXPECT_EQ(got.stAppearance.nMountWeaponId, 8101);
    EXPECT_EQ(got.stAppearance.nMountStage, 6);
    EXPECT_EQ(got.stAppearance.nCloakId, 0);
    EXPECT_EQ(got.stAppearance.nStarArrayId, 0);
    EXPECT_EQ(got.stAppearance.cLast, 0);
    EXPECT_EQ(Dax::SPlayerAppearanceInfo().nMountStage, -1) << "a cleared look has no mount stage";
}

// The message is cut at every length from 0 to one byte short of whole. Even a cut in the last
// entry, with two members already complete, must leave the old member 950 and team 70, so nothing
// may be stored before the whole message has been read.
TEST_F(TeamTest, ACutMemberListChangesNothingAtAnyLength)
{
    Read(MsgId::kTeamMembers, TeamMembersPayload(70, {Member(950, "旧", 5)}));
    // The first list's own posts are dropped here; otherwise the final check would find them.
    TakePosts();
    const std::string whole =
        TeamMembersPayload(77, {Member(905, "甲", 40), Member(hudtest::kHeroId, "我", 2), Member(907, "丙", 9)});
    for (size_t n = 0; n < whole.size(); ++n) {
        SCOPED_TRACE(n);
        const std::string cut = whole.substr(0, n);
        // MessageProc is called directly to see its result: a cut message still counts as handled.
        // The empty cut is passed as a null pointer with length 0.
        EXPECT_TRUE(Team()->MessageProc(MsgId::kTeamMembers, cut.empty() ? nullptr : cut.data(),
                                        static_cast<unsigned int>(n)));
        // A fatal check ends the loop at the first bad length instead of reporting every later
        // one.
        ASSERT_EQ(MemberIds(), (std::vector<unsigned long long>{950}));
        ASSERT_EQ(Hero()->GetTroopID(), 70u);
    }
    // One frame gives a wrongly queued post the chance to come out before the check for none.
    Frames(1);
    EXPECT_TRUE(TakePosts().empty()) << "no cut list posts";
}

// The count written in the message is set apart from the one entry that really follows. A count of
// zero or below reads as an empty list and still takes team id 77, with the entry's bytes ignored.
// A count needing more bytes than there are rejects the whole message, team id included.
TEST_F(TeamTest, CountsFromOutsideAreCheckedAgainstTheBytes)
{
    struct Case {
        int count;
        bool read;  // the list is replaced (and 315 posted)
        size_t members;
    } cases[] = {
        {-1, true, 0},      // none
        {0, true, 0},       // none
        {32767, false, 0},  // one entry follows, not 32767
        {65535, true, 0},   // as a 16-bit signed count, -1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Each case starts from team 70 with member 950, so a kept list can be told from a
        // replaced one.
        Read(MsgId::kTeamMembers, TeamMembersPayload(70, {Member(950, "旧", 5)}));
        TakePosts();
        Read(MsgId::kTeamMembers, TeamMembersPayload(77, {Member(905, "甲", 40)}, c.count));
        if (c.read) {
            EXPECT_EQ(Team()->GetMemberInfoVec().size(), c.members);
            EXPECT_EQ(Hero()->GetTroopID(), 77u);
            // The team id is 77 here, yet kTeamPanelOpen is not posted: that post depends on
            // having members, not on the id.
            EXPECT_EQ(TakePosts(), (std::vector<unsigned int>{MsgId::kTeamMapLists}));
        } else {
            EXPECT_EQ(MemberIds(), (std::vector<unsigned long long>{950}));
            EXPECT_EQ(Hero()->GetTroopID(), 70u);
            EXPECT_TRUE(TakePosts().empty());
        }
    }
}

// A position message finds its member by id. Three are sent: one for an id nobody has, one for 907
// and one cut short; only the second may change anything.
TEST_F(TeamTest, APositionMovesOnlyThatMember)
{
    Read(MsgId::kTeamMembers, TeamMembersPayload(77, {Member(905, "甲", 40), Member(907, "乙", 9)}));
    TakePosts();
    // This is a copy, not a reference, so the old positions stay available after the team has
    // changed.
    const std::vector<Dax::STeamMemberInfo> before = Team()->GetMemberInfoVec();
    ASSERT_EQ(before.size(), 2u);
    Read(MsgId::kTeamPosition, loopback::TeamPositionPayload(999, 5, 6));
    ASSERT_EQ(Team()->GetMemberInfoVec().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(Team()->GetMemberInfoVec()[i].nPosX, before[i].nPosX);
        EXPECT_EQ(Team()->GetMemberInfoVec()[i].nPosY, before[i].nPosY);
    }
    Read(MsgId::kTeamPosition, loopback::TeamPositionPayload(907, 33, 44));
    ASSERT_EQ(Team()->GetMemberInfoVec().size(), before.size());
    const Dax::STeamMemberInfo& moved = Team()->GetMemberInfoVec()[1];
    EXPECT_EQ(moved.nPosX, 33);
    EXPECT_EQ(moved.nPosY, 44);
    EXPECT_EQ(moved.nLevel, 9);
    EXPECT_EQ(moved.strName, "乙");
    EXPECT_EQ(Team()->GetMemberInfoVec()[0].nPosX, before[0].nPosX);
    // Cut short: nobody moves.
    const std::string cut = loopback::TeamPositionPayload(907, 1, 1).substr(0, 12);
    Read(MsgId::kTeamPosition, cut);
    ASSERT_EQ(Team()->GetMemberInfoVec().size(), before.size());
    EXPECT_EQ(Team()->GetMemberInfoVec()[1].nPosX, 33);
    // This covers all three position messages, since the posts were last taken before them: moving
    // a member posts nothing.
    EXPECT_TRUE(TakePosts().empty());
}

// With two members the valid indices are 0 and 1, and both -1 and 2 give id 0. FindMember takes an
// id instead: 1 is a valid index but nobody's id, so it gives null.
TEST_F(TeamTest, IndexQueriesOutsideTheListAnswerZero)
{
    Read(MsgId::kTeamMembers, TeamMembersPayload(77, {Member(905, "甲", 40), Member(907, "乙", 9)}));
    EXPECT_EQ(Team()->GetMemberIDByIndex(0), 905u);
    EXPECT_EQ(Team()->GetMemberIDByIndex(1), 907u);
    EXPECT_EQ(Team()->GetMemberIDByIndex(-1), 0u);
    EXPECT_EQ(Team()->GetMemberIDByIndex(2), 0u);
    ASSERT_NE(Team()->FindMember(907), nullptr);
    EXPECT_EQ(Team()->FindMember(907)->strName, "乙");
    EXPECT_EQ(Team()->FindMember(1), nullptr);
}

// A new team object has both switches on. Each question is then answered at once with its two ids
// in the order received and a final 0 byte; name and level are not sent back.
TEST_F(TeamTest, TheStartSwitchesAnswerInvitationsAndApplicationsAlone)
{
    EXPECT_TRUE(Team()->GetAuroInvite());
    EXPECT_TRUE(Team()->GetAutoApply());
    Read(MsgId::kTeamInvitation, loopback::TeamInvitationPayload(31, 32, "邀请者", 20));
    Read(MsgId::kTeamApplication, loopback::TeamAskPayload(41, 42, "申请者", 21));
    const std::vector<loopback::ReceivedFrame> invited = AtServer(MsgId::kTeamInvitationAnswer, 1);
    ASSERT_EQ(invited.size(), 1u);
    EXPECT_EQ(invited[0].payload, Str(fixtures::ByteWriter().U64(31).U64(32).U8(0).bytes()));
    const std::vector<loopback::ReceivedFrame> applied = AtServer(MsgId::kTeamApplicationAnswer, 1);
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].payload, Str(fixtures::ByteWriter().U64(41).U64(42).U8(0).bytes()));
    EXPECT_TRUE(TakePosts().empty()) << "nothing is shown";
}

// All three questions carry the same ids, name and level, so one set of checks serves them. What
// differs is the message posted, the id under which the answer will go out and the caption.
TEST_F(TeamTest, WithTheSwitchesOffTheQuestionsWaitBehindTheNotice)
{
    Team()->SetAutoInvite(false);
    Team()->SetAutoApply(false);
    struct Case {
        unsigned int id;
        std::string payload;
        unsigned int posted;
        int answerId;
        int caption;
    } cases[] = {
        {MsgId::kTeamInvitation, loopback::TeamInvitationPayload(31, 32, "邀%s请", 20), MsgId::kTeamNoticeShow,
         MsgId::kTeamInvitationAnswer, 101520003},
        {MsgId::kTeamApplication, loopback::TeamAskPayload(31, 32, "邀%s请", 20), MsgId::kTeamNoticeShow,
         MsgId::kTeamApplicationAnswer, 101520004},
        // No switch holds a captaincy offer: its dialog opens at once.
        {MsgId::kTeamCaptaincyOffer, loopback::TeamAskPayload(31, 32, "邀%s请", 20), MsgId::kTeamAnswerOpen,
         MsgId::kTeamCaptaincyAnswer, 101520005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // What was handled for the case before is cleared, so the single post expected below
        // belongs to this question.
        TakeHandled();
        Read(c.id, c.payload);
        const std::vector<std::string> posted = HandledOf(c.posted);
        ASSERT_EQ(posted.size(), 1u);
        const Question q = ReadQuestion(posted[0]);
        EXPECT_EQ(q.first, 31u);
        EXPECT_EQ(q.second, 32u);
        EXPECT_EQ(q.name, "邀%s请");
        EXPECT_EQ(q.level, 20);
        EXPECT_EQ(q.answerId, c.answerId);
        EXPECT_EQ(q.caption, T(c.caption));
        // Notice and dialog are both put away, whichever of them was opened, so the next case
        // starts with neither. The frame lets the two posts take effect.
        Post(MsgId::kTeamNoticeHide);
        Post(MsgId::kTeamAnswerClose);
        Frames(1);
    }
    // Neither asking nor putting the notice away may answer for the player.
    EXPECT_TRUE(AtServer(MsgId::kTeamInvitationAnswer).empty());
    EXPECT_TRUE(AtServer(MsgId::kTeamApplicationAnswer).empty());
}

// The switches are set differently on purpose. A short invitation wrongly accepted would show a
// notice, while a short application wrongly accepted would send an automatic answer, so both ways
// of reacting are watched.
TEST_F(TeamTest, ShortQuestionsAreDroppedUnanswered)
{
    Team()->SetAutoInvite(false);
    for (unsigned int id : {MsgId::kTeamInvitation, MsgId::kTeamApplication, MsgId::kTeamCaptaincyOffer}) {
        SCOPED_TRACE(id);
        const std::string whole = id == MsgId::kTeamInvitation ? loopback::TeamInvitationPayload(1, 2, "名", 3)
                                                               : loopback::TeamAskPayload(1, 2, "名", 3);
        // Every length short of the whole is tried, down to a null pointer with 0 bytes.
        for (size_t n = 0; n < whole.size(); ++n) {
            const std::string cut = whole.substr(0, n);
            Team()->MessageProc(id, cut.empty() ? nullptr : cut.data(), static_cast<unsigned int>(n));
        }
    }
    Frames(1);
    EXPECT_TRUE(TakePosts().empty());
    EXPECT_TRUE(AtServer(MsgId::kTeamApplicationAnswer).empty()) << "auto-apply is on, but nothing was whole";
}

TEST_F(TeamTest, TheServersSwitchesAreKeptAndPostedInviteFirst)
{
    // The server sends apply first and invite second: 0, 1 turns apply off and leaves invite on.
    Read(MsgId::kTeamSwitches, loopback::TeamSwitchesPayload(0, 1));
    EXPECT_FALSE(Team()->GetAutoApply());
    EXPECT_TRUE(Team()->GetAuroInvite());
    const std::vector<std::string> posted = HandledOf(MsgId::kTeamSwitchesSet);
    ASSERT_EQ(posted.size(), 1u);
    // The post has the opposite order, invite then apply, hence 1, 0. The length is given because
    // a plain literal would end at the zero byte.
    EXPECT_EQ(posted[0], std::string("\x01\x00", 2));

    // Two bytes are needed; one leaves the switches as they were.
    Read(MsgId::kTeamSwitches, std::string("\x01", 1));
    EXPECT_FALSE(Team()->GetAutoApply());
    EXPECT_TRUE(TakePosts().empty());
    // With auto-apply off an application is asked.
    Read(MsgId::kTeamApplication, loopback::TeamAskPayload(41, 42, "申请者", 21));
    // The server's setting governs later questions: the same application that is answered alone
    // with the switch on now brings up the notice.
    EXPECT_EQ(TakePosts(), (std::vector<unsigned int>{MsgId::kTeamNoticeShow}));
}

// The other tests hand messages to the team directly; this one sends them from the server side, so
// their way to the team is tested as well.
TEST_F(TeamTest, TheServersMessagesReachTheTeamThroughTheWorld)
{
    ServerSends(MsgId::kTeamMembers, TeamMembersPayload(77, {Member(905, "甲", 40), Member(907, "乙", 9)}));
    ServerSends(MsgId::kTeamSwitches, loopback::TeamSwitchesPayload(1, 0));
    // The switches were sent last, so once their post has been handled the member list before them
    // has been read too.
    ASSERT_TRUE(UntilHandled(MsgId::kTeamSwitchesSet));
    EXPECT_EQ(MemberIds(), (std::vector<unsigned long long>{905, 907}));
    EXPECT_FALSE(Team()->GetAuroInvite());
    EXPECT_TRUE(Team()->GetAutoApply());
    // 118114 and 118115 are read whole and kept nowhere.
    ServerSends(MsgId::kTeamNote, Str(fixtures::ByteWriter().U64(1).I32(2).U8(3).bytes()));
    ServerSends(MsgId::kTeamNamedNote, Str(fixtures::ByteWriter().U64(1).String32("x").bytes()));
    // Waiting for the second note makes sure that both had their chance to disturb the list.
    ASSERT_TRUE(UntilHandled(MsgId::kTeamNamedNote));
    EXPECT_EQ(MemberIds(), (std::vector<unsigned long long>{905, 907}));
}

// Building a new object makes it the instance and deletes the one before. The older ones are
// therefore held by plain pointers and never deleted here; a second owner would free them twice.
TEST(TeamSingletons, ASecondTeamObjectReplacesAndDeletesTheFirst)
{
    Dax::CRoleTeam* first = new Dax::CRoleTeam();
    first->SetAutoInvite(false);
    std::unique_ptr<Dax::CRoleTeam> second(new Dax::CRoleTeam());
    EXPECT_EQ(Dax::CRoleTeam::GetInstance(), second.get());
    // The first object had this switch off, so a true value shows that nothing was carried over.
    EXPECT_TRUE(second->GetAuroInvite()) << "the newer one starts afresh";
    // Destroying the current instance must also clear the stored pointer, or GetInstance would
    // hand out a dead object.
    second.reset();
    EXPECT_EQ(Dax::CRoleTeam::GetInstance(), nullptr);

    // The map's team list and player list follow the same rule of replacement. Their newer objects
    // are freed by their owners when the test ends.
    Dax::CCurrentMapTeam* teams = new Dax::CCurrentMapTeam();
    std::unique_ptr<Dax::CCurrentMapTeam> newerTeams(new Dax::CCurrentMapTeam());
    EXPECT_NE(teams, nullptr);
    EXPECT_EQ(Dax::CCurrentMapTeam::GetInstance(), newerTeams.get());
    Dax::CCurrentMapPlayer* players = new Dax::CCurrentMapPlayer();
    std::unique_ptr<Dax::CCurrentMapPlayer> newerPlayers(new Dax::CCurrentMapPlayer());
    EXPECT_NE(players, nullptr);
    EXPECT_EQ(Dax::CCurrentMapPlayer::GetInstance(), newerPlayers.get());
    // ASan finds the older ones freed (no leak) and nothing freed twice.
}

}  // namespace
}  // namespace teamtest
