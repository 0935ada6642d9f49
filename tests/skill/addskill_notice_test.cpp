// The new-skill notice: the hub makes it on 219 and hands it the later ones, the newest
// shows at once and closing shows the one it replaced; a close puts the skill on the
// shortcut bar unless it is there, asks for the next notice, and opens the book for the
// two key skills. A notice that cannot be set up does not stay behind.
#include "BookKit.h"

#include "Engine/Log.h"
#include "Logic/Skill/SkillIconSet.h"
#include "OperatorLog.h"
#include "SDK/gui/CStaticImage.h"

namespace skillbooktest {
namespace {

using Ops = std::vector<std::pair<int, int>>;

class AddSkillNotice : public BookTest {
protected:
    // The skills added here belong to the hero, each under its own instance id. Closing a notice
    // puts a skill on the bar by that id, 731 for kDragonA, and sends nothing for a skill that is
    // not owned.
    void SetUp() override
    {
        BookTest::SetUp();
        owned.push_back({731, kDragonA, 1, {}, -1});
        owned.push_back({732, kDragonB, 1, {}, -1});
        owned.push_back({733, kBookKey, 1, {}, -1});
        owned.push_back({734, kBookKey2, 1, {}, -1});
    }

    // The hub gives its panel as an untyped pointer found by member name, so the cast is right
    // only for this name. The result is null without a notice and goes stale when the hub drops
    // it, so the tests fetch it again after each step.
    Dax::CAddSkillUI* Notice()
    {
        return static_cast<Dax::CAddSkillUI*>(const_cast<void*>(Hub().FindPanel("m_pAddSkillUI")));
    }
    // A non-empty cut is posted in place of the whole payload, and skillId is then ignored. The
    // frames let the hub handle the message and set the notice up.
    void Learnt(int skillId, const std::string& cut = std::string())
    {
        Post(219, cut.empty() ? Int(skillId) : cut);
        Frames(2);
    }
    // The notice on display: the skill the hub's notice shows, or 0 without one.
    int Shown()
    {
        Dax::CAddSkillUI* notice = Notice();
        return notice ? notice->GetCurrentSkillID() : 0;
    }
    // This needs an open notice, since the pointer is used unchecked.
    std::string Title() { return TextOf(Notice()->GetWindow(), "static_txt1"); }
    void Close()
    {
        ASSERT_NE(Notice(), nullptr);
        Tap(In<Dax::CButton>(Notice()->GetWindow(), "currency_btn_hyaline1"));
        Frames(2);
    }
    // The 108201 requests the server got since the hero's bar arrived.
    std::vector<std::pair<uint32_t, std::string>> Puts(size_t n = 0) { return Requests({108201}, n); }
    // Moving the mark to the newest frame makes Puts() see only what is sent from here on.
    void Forget() { m_seen = m_game.frames().size(); }
};

TEST_F(AddSkillNotice, TheNewestShowsAndClosesGoBackThroughTheOthers)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OperatorLog operators;
    for (int id : {kSlash, kWhirl, kGuard}) {
        Learnt(id);
        EXPECT_EQ(Shown(), id) << "each shows as it arrives";
    }
    ASSERT_NE(Notice(), nullptr);
    EXPECT_TRUE(Registered(Notice()->GetWindow()));
    EXPECT_EQ(Title(), T(101120008) + "守");
    // The skill on display is not in the queue: after three arrivals kGuard shows, while kSlash
    // and kWhirl wait.
    EXPECT_EQ(Notice()->GetSkillIDSize(), 2);
    EXPECT_EQ(operators.Take(), (Ops{{1012, 1}})) << "one notice";

    ASSERT_NO_FATAL_FAILURE(Close());
    EXPECT_EQ(Shown(), kWhirl);
    EXPECT_EQ(Title(), T(101120008) + "旋风");
    // D arrives while B shows: D first, then B again, then A.
    Learnt(kTriple);
    EXPECT_EQ(Shown(), kTriple);
    std::vector<int> order;
    // The notice is fetched anew on each pass, and the loop ends when the last close leaves
    // nothing to show.
    while (Notice()) {
        order.push_back(Shown());
        ASSERT_NO_FATAL_FAILURE(Close());
    }
    EXPECT_EQ(order, (std::vector<int>{kTriple, kWhirl, kSlash}));
    EXPECT_EQ(Window("skill_newskill"), nullptr);
    Ops closes;
    // Other reports may be mixed in, so only those of 1012 are kept. An opening report (1012, 1)
    // would be kept too and fail the comparison, so going back to an older skill must not report a
    // new opening.
    for (const auto& op : operators.Take())
        if (op.first == 1012)
            closes.push_back(op);
    // The four closes are kGuard's above and the three in the loop.
    EXPECT_EQ(closes, (Ops(4, {1012, 2}))) << "one close report per closed notice";
}

TEST_F(AddSkillNotice, TheNoteAndPictureFollowTheSkillKind)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        int skill;
        std::string note;
    };
    // The two dragon skills differ: kDragonB's note is a single space instead of the table's text.
    // kSlash stands for an ordinary skill.
    const Case cases[] = {{kDragonA, T(101120009)}, {kDragonB, " "}, {kSlash, T(101120009)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        // The notices are not closed between the cases, so each new skill has to replace the note
        // and the picture of the one before.
        Learnt(c.skill);
        ASSERT_EQ(Shown(), c.skill);
        EXPECT_EQ(TextOf(Notice()->GetWindow(), "static_txt2"), c.note);
        Dax::CStaticImage* image = In<Dax::CStaticImage>(Notice()->GetWindow(), "icon1");
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetStrImage(), "skill_60_" + std::to_string(c.skill) + ".png");
        EXPECT_TRUE(image->isVisible());
    }
    // A later skill without a record keeps the last one on screen, and its close only
    // asks for the next notice.
    Learnt(4999);
    EXPECT_EQ(Shown(), 4999);
    EXPECT_EQ(Title(), T(101120008) + "斩");
    // Without a new mark, requests from before the close would be counted as its own.
    Forget();
    ASSERT_NO_FATAL_FAILURE(Close());
    EXPECT_TRUE(Puts().empty());
    EXPECT_EQ(Shown(), kSlash) << "the one it replaced";
}

TEST_F(AddSkillNotice, ClosingPutsTheSkillOnTheFirstFreeSlotOrSlotOneUnlessItIsThere)
{
    struct Case {
        const char* what;
        std::vector<fixtures::ShortCutRecord> bar;
        int skill;
        int slot;  // 0: no request
    };
    std::vector<fixtures::ShortCutRecord> full;
    // The full bar must not hold kDragonA, or the case would be the one where the skill is already
    // there. Two skills are listed twice to fill ten slots.
    const int others[] = {kSlash, kWhirl, kGuard, kTriple, kCalm, kDragonB, kBookKey, kBookKey2, kSlash, kWhirl};
    for (int slot = 1; slot <= 10; ++slot)
        full.push_back(Bar(800 + static_cast<uint64_t>(slot), others[slot - 1], slot));
    // The lowest free slot wins, so a gap at 4 is filled although slot 5 is taken. With no free
    // slot the skill goes to slot 1, in place of what is there.
    const Case cases[] = {
        {"empty bar", {}, kDragonA, 1},
        {"slots 1 and 2 taken", {Bar(801, kSlash, 1), Bar(802, kWhirl, 2)}, kDragonA, 3},
        {"a gap at 4", {Bar(801, kSlash, 1), Bar(802, kWhirl, 2), Bar(803, kGuard, 3), Bar(805, kTriple, 5)},
         kDragonA, 4},
        {"all ten taken", full, kDragonA, 1},
        {"already on slot 7", {Bar(807, kDragonA, 7)}, kDragonA, 0},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fixtures::Bytes bar = fixtures::ShortCutList(c.bar);
        // Messages of this id may have been handled before, so the wait is for one more than the
        // count so far. A plain wait could return before the new bar has arrived.
        const size_t before = CountHandled(108101);
        ServerSends(108101, std::string(bar.begin(), bar.end()));
        ASSERT_TRUE(UntilHandled(108101, before + 1));
        Frames(2);
        Learnt(c.skill);
        ASSERT_EQ(Shown(), c.skill);
        Forget();
        // The list is emptied after the notice is up, so what is collected below comes from the
        // close alone.
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(Close());
        if (c.slot) {
            EXPECT_EQ(Puts(1), (std::vector<std::pair<uint32_t, std::string>>{Put(731, c.skill, c.slot)}));
        } else {
            EXPECT_TRUE(Puts().empty());
        }
        // 220 asks for the next notice and 207 opens the book. Their order is kept, and a 207 here
        // would fail the case, as kDragonA is not one of the two key skills.
        std::vector<unsigned int> next;
        for (const hudtest::Handled& h : TakeHandled())
            if (h.id == 220 || h.id == 207)
                next.push_back(h.id);
        EXPECT_EQ(next, std::vector<unsigned int>{220});
        EXPECT_EQ(Notice(), nullptr);
    }
}

TEST_F(AddSkillNotice, AClosedNoticeOfASkillTheHeroLacksOnlyAsksForTheNext)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // This skill has a record, so its notice shows in full. What it lacks is an instance the hero
    // owns, and without one there is nothing to put on the bar.
    Learnt(kUnowned);
    ASSERT_EQ(Shown(), kUnowned);
    Forget();
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Close());
    EXPECT_TRUE(Puts().empty());
    EXPECT_EQ(Notice(), nullptr);
}

TEST_F(AddSkillNotice, TheTwoKeySkillsOpenTheBookWhenTheirNoticeCloses)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // kDragonA is the counter-check: its close must not open the book.
    for (int id : {kBookKey, kBookKey2, kDragonA}) {
        SCOPED_TRACE(id);
        Learnt(id);
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(Close());
        std::vector<unsigned int> seen;
        for (const hudtest::Handled& h : TakeHandled())
            if (h.id == 220 || h.id == 207)
                seen.push_back(h.id);
        if (id == kDragonA) {
            EXPECT_EQ(seen, std::vector<unsigned int>{220});
        } else {
            // The next notice is asked for before the book opens.
            EXPECT_EQ(seen, (std::vector<unsigned int>{220, 207}));
            EXPECT_NE(Book(), nullptr) << "the book opened";
        }
        // The book is closed again, so that finding it open in the next round proves a new
        // opening. In the kDragonA round this is posted with no book open.
        Post(208);
        Frames(2);
    }
}

// Unlike a skill without a record that arrives while a notice is up, one that arrives first has
// nothing to fall back on, so the hub must drop the panel.
TEST_F(AddSkillNotice, ANoticeThatCannotBeSetUpGoesAndTheNextSkillMakesANewOne)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // A skill without a record, then one cut short: no notice either time.
    Learnt(4999);
    EXPECT_EQ(Notice(), nullptr);
    // Three bytes are one too few for the id, so no skill can be read from the payload.
    Learnt(0, Int(kSlash).substr(0, 3));
    EXPECT_EQ(Notice(), nullptr);
    Learnt(kSlash);
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(Shown(), kSlash);
    // The two failed ids must not wait in the queue, or closing kSlash would bring them up.
    EXPECT_EQ(Notice()->GetSkillIDSize(), 0) << "nothing queued behind it";
    ASSERT_NO_FATAL_FAILURE(Close());
    EXPECT_EQ(Notice(), nullptr);
}

TEST_F(AddSkillNotice, ANoticeWithoutItsCloseButtonIsNotKept)
{
    bookCuts = {{"skill_newskill.ui", {"currency_btn_hyaline1"}}};
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Entries from start-up are dropped, so that the count below covers only this notice's set-up.
    engine::Log::clearEntries();
    Learnt(kSlash);
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(Window("skill_newskill"), nullptr);
    int naming = 0;
    // Both names have to be in the same entry. Two entries with one name each would not count.
    for (const engine::Log::Entry& entry : engine::Log::entries())
        if (entry.text.find("ui/skill_newskill.ui") != std::string::npos &&
            entry.text.find("currency_btn_hyaline1") != std::string::npos)
            ++naming;
    EXPECT_EQ(naming, 1) << "one line names the layout and the widget it lacks";
}

TEST_F(AddSkillNotice, TheQueueHandsOutTheLastPushedFirst)
{
    // The queue is tested on a bare object, without a hub or a window.
    Dax::CAddSkillUI notice;
    int id = 0;
    // An empty queue gives -1 both as the result and through the argument. The id starts at 0, so
    // the next check shows that it was really written.
    EXPECT_EQ(notice.GetSkillID(id), -1);
    EXPECT_EQ(id, -1);
    notice.SetSkillID(5);
    notice.SetSkillID(6);
    EXPECT_EQ(notice.GetSkillIDSize(), 2);
    EXPECT_EQ(notice.GetSkillID(id), 6);
    EXPECT_EQ(id, 6);
    EXPECT_EQ(notice.GetSkillID(id), 5);
    EXPECT_EQ(notice.GetSkillIDSize(), 0);
    // Nothing queued: DeleteUI keeps the skill on display.
    notice.SetCurrentSkillID(9);
    notice.DeleteUI();
    EXPECT_EQ(notice.GetCurrentSkillID(), 9);
    // A negative id popped changes nothing.
    notice.SetSkillID(-3);
    // The -3 is taken off the queue, as the size shows, but it does not replace the 9 on display.
    notice.DeleteUI();
    EXPECT_EQ(notice.GetCurrentSkillID(), 9);
    EXPECT_EQ(notice.GetSkillIDSize(), 0);
    // There is no window to set a picture in. The call has to return without using the null
    // pointer.
    notice.SetSkillImage(9, nullptr);
}

}  // namespace
}  // namespace skillbooktest
