// The sand-field help requests and reminder as the controller keeps them in the running
// client: deliveries, refusals and the acceptance from the loopback server, the
// once-a-second countdown with "scbjtime", the rebuild of the candidate rows by role id,
// and the to-do entry of the challenges left behind function 922, whose text is made
// again only when the count changes.

#include <gtest/gtest.h>

#include "SandFieldKit.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/Guide/GameGuide.h"
#include "SDK/core/Events.h"
#include "alloc/AllocationCount.h"
#include "fixtures/PresageTable.h"

namespace {

using namespace sandfield;
using fixtures::Bytes;
using fixtures::ByteWriter;

class HeardTick : public CObjectBase {
public:
    HeardTick() { listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &HeardTick::On); }
    void On(Cscbjtime&) { ++heard; }
    int heard = 0;
    CListenerSet listeners;
};

class SandFieldHelp : public SandFieldTest {
protected:
    void WriteAssets() override
    {
        SandFieldTest::WriteAssets();
        std::vector<fixtures::PresageRow> rows = fixtures::GamePresageRows();
        for (fixtures::PresageRow& r : rows)
            if (r.subType == 44)
                r.showInfo = "沙场还可挑战%d次";
        kerneltest::WriteText(Asset("Config/database/Presage.xml"), fixtures::PresageTableXml(rows));
    }

    // Candidate rows as the list window makes them: idle entries by row index.
    void Rows(const std::vector<unsigned long long>& roles)
    {
        auto& requests = Logic()->GetRequestList();
        requests.clear();
        for (size_t i = 0; i < roles.size(); ++i)
            requests[static_cast<int>(i)] = {false, 0, nullptr, roles[i]};
    }
    const Dax::RequestItem& Entry(int key) { return Logic()->GetRequestList()[key]; }
};

TEST_F(SandFieldHelp, DeliveriesCountUpRefusalsDownAndAnAcceptanceEntersWithTheSupporter)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Rows({71, 72, 73, 74, 75, 76});
    Logic()->SetSelectZoneID(5001);
    EXPECT_FALSE(Logic()->IsHaveRequireItem());
    for (unsigned long long role = 71; role <= 75; ++role)
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInviteToSelf, fixtures::ScbzInviteToSelfMessage(5001, role, 0)));
    EXPECT_EQ(Logic()->GetMaxRequestNum(), 5);
    // Each delivery starts a minute; the earlier ones may have ticked while later ones were on
    // their way (a loaded machine runs many frames per delivery), the last at most once.
    for (int n = 0; n < 5; ++n) {
        EXPECT_TRUE(Entry(n).bPending) << n;
        EXPECT_GT(Entry(n).nSeconds, 0) << n;
        EXPECT_LE(Entry(n).nSeconds, 60) << n;
    }
    EXPECT_GE(Entry(4).nSeconds, 59);
    EXPECT_TRUE(Logic()->IsHaveRequireItem());
    // Not delivered, or nobody of that role: nothing.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInviteToSelf, fixtures::ScbzInviteToSelfMessage(5001, 76, 1)));
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInviteToSelf, fixtures::ScbzInviteToSelfMessage(5001, 99, 0)));
    EXPECT_EQ(Logic()->GetMaxRequestNum(), 5);
    EXPECT_FALSE(Entry(5).bPending);

    // A refusal lowers the count and frees the entry.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInviteResponse, fixtures::ScbzInviteResponseMessage(5001, 72, 0)));
    EXPECT_EQ(Logic()->GetMaxRequestNum(), 4);
    EXPECT_FALSE(Entry(1).bPending);
    EXPECT_EQ(Entry(1).nSeconds, 0);

    // The acceptance enters the battle the answer names, whatever is selected.
    const size_t before = Requests(MsgId::kScbzEnterRequest).size();
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInviteResponse, fixtures::ScbzInviteResponseMessage(5007, 73, 1)));
    EXPECT_EQ(Logic()->GetMaxRequestNum(), 0);
    EXPECT_TRUE(Logic()->GetRequestList().empty());
    ASSERT_TRUE(UntilHandled(MsgId::kScbzHelpMinCheck));
    EXPECT_EQ(HandledOf(MsgId::kScbzHelpListClose).back(), std::string(1, '\1'));
    ASSERT_TRUE(WaitAtServer(MsgId::kScbzEnterRequest, before + 1));
    EXPECT_EQ(Requests(MsgId::kScbzEnterRequest).back(), Str(ByteWriter().I32(5007).U64(73).bytes()));

    // A cut answer changes nothing.
    Rows({81});
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInviteToSelf, fixtures::ScbzInviteToSelfMessage(5001, 81, 0)));
    const Bytes accept = fixtures::ScbzInviteResponseMessage(5001, 81, 1);
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInviteResponse, fixtures::ScbzCut(accept, 20)));
    EXPECT_EQ(Logic()->GetMaxRequestNum(), 1);
    EXPECT_TRUE(Entry(0).bPending);
}

TEST_F(SandFieldHelp, PendingRequestsCountDownOnceASecondAndTheTickComesAfterASecondOfFrames)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    HeardTick ticks;
    // Align with the process-wide second.
    for (int i = 0; i < 10 && ticks.heard == 0; ++i)
        Pass(0.5f);
    ASSERT_GT(ticks.heard, 0);
    Rows({71, 72});
    auto& requests = Logic()->GetRequestList();
    requests[0].bPending = true;
    requests[0].nSeconds = 60;
    requests[1].nSeconds = 5;  // not pending: does not count
    ticks.heard = 0;
    for (int i = 0; i < 6; ++i)
        Pass(0.5f);
    // Frames of half a second: the tick frame's own time is not counted, so every third.
    EXPECT_EQ(ticks.heard, 2);
    EXPECT_EQ(Entry(0).nSeconds, 58);
    EXPECT_EQ(Entry(1).nSeconds, 5);
    // A run-out request stays pending with 0 seconds; the count is not touched.
    requests[0].nSeconds = 1;
    Logic()->SetMaxRequestNum(3);
    for (int i = 0; i < 6; ++i)
        Pass(0.5f);
    EXPECT_TRUE(Entry(0).bPending);
    EXPECT_EQ(Entry(0).nSeconds, 0);
    EXPECT_EQ(Logic()->GetMaxRequestNum(), 3);
}

TEST_F(SandFieldHelp, ARebuildKeepsAWaitingCandidateByRoleAndDropsTheUnlisted)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Rows({71, 72, 73});
    auto& requests = Logic()->GetRequestList();
    requests[2] = {true, 33, nullptr, 73};
    requests[1] = {true, 12, nullptr, 72};
    std::vector<Dax::SScbzInviteInfo> candidates(2);
    candidates[0].llRoleId = 73;
    candidates[1].llRoleId = 74;
    Logic()->RecordRequestList(candidates);
    EXPECT_TRUE(requests.empty());
    // The list window's new rows: 73 now first, 74 new.
    requests[0] = {false, 0, nullptr, 73};
    requests[1] = {false, 0, nullptr, 74};
    Logic()->RenewRequestList();
    EXPECT_TRUE(Entry(0).bPending);
    EXPECT_EQ(Entry(0).nSeconds, 33);
    EXPECT_FALSE(Entry(1).bPending);
    EXPECT_EQ(requests.size(), 2u) << "no entry under a key beyond the new rows";
    // 72 was dropped: a later rebuild does not bring its seconds back.
    std::vector<Dax::SScbzInviteInfo> again(1);
    again[0].llRoleId = 72;
    Logic()->RecordRequestList(again);
    requests[0] = {false, 0, nullptr, 72};
    Logic()->RenewRequestList();
    EXPECT_FALSE(Entry(0).bPending);
    EXPECT_EQ(Entry(0).nSeconds, 0);
}

TEST_F(SandFieldHelp, ARequestForgottenWithAnAcceptedHelpDoesNotCountDownAgainInTheNextList)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    auto& requests = Logic()->GetRequestList();
    requests.clear();
    requests[0] = {true, 33, nullptr, 73};
    std::vector<Dax::SScbzInviteInfo> candidates(1);
    candidates[0].llRoleId = 73;
    // The list shown again while 73 waits: the wait comes back with the new row.
    Logic()->RecordRequestList(candidates);
    requests[0] = {false, 0, nullptr, 73};
    Logic()->RenewRequestList();
    ASSERT_TRUE(Entry(0).bPending);
    // The help was accepted: the list closed with clear and every request went.
    requests.clear();
    // The next challenge's list names 73 again: nothing of the old wait is left.
    Logic()->RecordRequestList(candidates);
    requests[0] = {false, 0, nullptr, 73};
    Logic()->RenewRequestList();
    EXPECT_FALSE(Entry(0).bPending);
    EXPECT_EQ(Entry(0).nSeconds, 0);
    EXPECT_FALSE(Logic()->IsHaveRequireItem()) << "no question before the next zone entry";
}

TEST_F(SandFieldHelp, TheReminderFollowsTheChallengesLeftOnlyWhileTheFunctionIsOpen)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInfo, fixtures::ScbzInfoMessage(5002, 3, 1, {}, {})));
    Dax::CPresageLogic* todo = Dax::CPresageLogic::GetInstance();
    ASSERT_NE(todo, nullptr);
    // The list calls one listener a check when many listen: enough checks reach each.
    std::vector<hudtest::Handled> got;
    auto check = [&] {
        TakeHandled();
        for (int i = 0; i < 64; ++i) {
            CProphetNotifyCheck event;
            todo->DispatchEvent(event);
        }
        Frames(3);
        got = TakeHandled();
    };
    const std::string sub = IntsPayload({44});
    auto mine = [&](unsigned int id) {
        std::vector<std::string> out;
        for (const hudtest::Handled& h : got)
            if (h.id == id && h.payload.compare(0, sub.size(), sub) == 0)
                out.push_back(h.payload);
        return out;
    };
    check();
    EXPECT_TRUE(mine(MsgId::kPresageAdd).empty()) << "function 922 locked";
    EXPECT_TRUE(mine(MsgId::kPresageText).empty());
    EXPECT_TRUE(mine(MsgId::kPresageDel).empty());
    Dax::CGameGuide::GetInstance()->SetFunOpen(922, true);
    check();
    const std::vector<std::string> added = mine(MsgId::kPresageAdd);
    ASSERT_FALSE(added.empty());
    for (const std::string& p : added)
        EXPECT_EQ(p, sub + Str(ByteWriter().String32("沙场还可挑战3次").bytes()));
    EXPECT_TRUE(todo->HasItem(44));
    check();
    EXPECT_TRUE(mine(MsgId::kPresageAdd).empty());
    EXPECT_FALSE(mine(MsgId::kPresageText).empty()) << "an existing entry is changed";
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInfo, fixtures::ScbzInfoMessage(5002, 0, 1, {}, {})));
    check();
    EXPECT_FALSE(mine(MsgId::kPresageDel).empty());
    EXPECT_FALSE(todo->HasItem(44));

    // A tap on the entry opens the country window on the sand-field tab.
    TakeHandled();
    CPresageClick click;
    click.nId = 44;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(click);
    ASSERT_TRUE(UntilHandled(MsgId::kCountryPanelPage));
    const std::vector<unsigned int> ids = TakeHandledOf({MsgId::kCountryPanelOpen, MsgId::kCountryPanelPage});
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0], static_cast<unsigned>(MsgId::kCountryPanelOpen));
}

TEST_F(SandFieldHelp, TheReminderTextIsMadeAgainOnlyWhenTheChallengesLeftChange)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CGameGuide::GetInstance()->SetFunOpen(922, true);
    CProphetNotifyCheck check;
    const std::string sub = IntsPayload({44});
    // The round's text as the list received it (411 or 412).
    auto round = [&](long* made) {
        TakeHandled();
        const long before = ThisThreadAllocations();
        Logic()->OnEvtProphetNotifyCheck(check);
        if (made)
            *made = ThisThreadAllocations() - before;
        Frames(1);
        std::vector<std::string> texts;
        for (const hudtest::Handled& h : TakeHandled())
            if ((h.id == MsgId::kPresageAdd || h.id == MsgId::kPresageText) && h.payload.compare(0, 4, sub) == 0)
                texts.push_back(h.payload.substr(4));
        return texts;
    };
    const auto text = [](const char* t) { return std::vector<std::string>{Str(ByteWriter().String32(t).bytes())}; };
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInfo, fixtures::ScbzInfoMessage(5002, 3, 1, {}, {})));
    EXPECT_EQ(round(nullptr), text("沙场还可挑战3次"));
    long made = -1;
    EXPECT_EQ(round(&made), text("沙场还可挑战3次"));
    EXPECT_EQ(made, 0) << "an unchanged count posts the kept text";
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInfo, fixtures::ScbzInfoMessage(5002, 2, 1, {}, {})));
    EXPECT_EQ(round(nullptr), text("沙场还可挑战2次"));
}

} // namespace
