// Short or garbled server messages change nothing: every whole-state message cut at each
// byte, or announcing more stones, skills or spirits than a state holds or the bytes
// carry, leaves the state, the posts and the events as they were; a stone message applies
// all of its stones or none.

#include <functional>
#include <sstream>

#include "LegendKit.h"
#include "Message/CPublicDispatcher.h"

namespace legendtest {
namespace {

// Flattens the star state into one line of text, so a single comparison covers role, timer,
// blessing and stones, and a failed check prints both states in full. A field left out here could
// change without the test seeing it.
std::string StarSnapshot()
{
    const Dax::MsgResStarArrayInfo& s = LegendTest::Star()->GetStarArrayInfo();
    std::ostringstream o;
    o << s.llRoleID << ' ' << s.stInfo.nArrayID << ' ' << s.stInfo.dRemainTime << ' ' << s.stInfo.nBless << ' '
      << s.stInfo.fBlessTime;
    for (const auto& g : s.stInfo.mapStone)
        o << ' ' << g.first << ':' << g.second.nItemModel;
    return o.str();
}
std::string CloakSnapshot()
{
    const Dax::MsgSCResCloakInfo& s = *LegendTest::Cloak()->GetCloakInfo();
    std::ostringstream o;
    o << s.llPlayerID << ' ' << s.stInfo.nCloakID << ' ' << s.stInfo.dLifeTime << ' ' << s.stInfo.nBless << ' '
      << s.stInfo.fBlessTime;
    // The cast makes the grid number print as digits; a char-sized key would be streamed as a raw
    // character.
    for (const auto& g : s.stInfo.mapStone)
        o << ' ' << int(g.first) << ':' << g.second.nItemID;
    return o.str();
}
// Takes in the weapon value held by CRole as well as the logic's own info, so a dropped message
// that still reached the role would show up as a difference.
std::string HiddenSnapshot()
{
    const Dax::HiddenWeaponInfo& s = LegendTest::Hidden()->GetHiddenWeaponInfo();
    std::ostringstream o;
    o << s.level << ' ' << s.layer << ' ' << int(s.flag) << ' ' << s.remainTime << ' ' << s.bless << ' '
      << s.skillIco.skillIndex << ' ' << s.skillIco.count << ' ' << Dax::CRole::GetInstance()->GetHiddenWeapon();
    for (const auto& k : s.skills)
        o << ' ' << int(k.cIndex) << ':' << k.nSkill << ':' << k.nLevel;
    return o.str();
}
std::string BowSnapshot()
{
    const Dax::ArrowInfo& s = *LegendTest::Bow()->GetArrowInfo();
    std::ostringstream o;
    o << s.nArrowlv << ' ' << s.stStarinfo.nStarMainLv << ' ' << s.stStarinfo.nStarSubLv << ' ' << s.stBowinfo.nBowMainLv
      << ' ' << s.stBowinfo.nBowSubLv;
    for (const auto& f : s.vFightspiritList)
        o << ' ' << f.nType << ':' << f.nNum;
    // The search fields come from a separate getter. Without them the whole 151105 message would
    // have nothing to change in the snapshot, and its final EXPECT_NE would fail.
    const Dax::SFightSpiritSearchTye search = LegendTest::Bow()->GetSearchInfo();
    o << ' ' << search.nSearchTimes << ' ' << search.nSearchZoneId << ' ' << search.bSearchFlag;
    return o.str();
}

// Adds three kinds of dispatcher event into one total. One number is enough because the garbled
// inputs must raise none of them; the test sets it back to zero by hand between cases.
class CEventCount : public CObjectBase {
public:
    // Called after the owned states are fed, so events raised by that setup are not counted.
    void Start()
    {
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &CEventCount::OnSkill);
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &CEventCount::OnIco);
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &CEventCount::OnArrow);
    }
    void OnSkill(CHiddenWeaponSkillChange&) { ++count; }
    void OnIco(CHiddenWeaponIcoChange&) { ++count; }
    void OnArrow(CArrowUpdate&) { ++count; }
    int count = 0;

private:
    CListenerSet m_listeners;
};

// One row of the test table. The two std::function members hide which logic class is behind a row,
// so the same loop can drive star, cloak, hidden weapon and bow.
struct SGarbled {
    const char* what;
    unsigned int id;
    std::string whole;  // cut at every offset below its size
    std::vector<std::string> others;  // fed as they are
    // Returns what MessageProc returns, which is expected to be true for dropped input too; a drop
    // therefore shows in the snapshot, not in this result.
    std::function<bool(unsigned int, const void*, unsigned int)> feed;
    std::function<std::string()> snapshot;
};

class GarbledTest : public LegendTest {};

// Gives the four logics known states, then feeds each table row its malformed payloads and expects
// no change, and last its whole payload, which must change the snapshot. The last step shows that
// the message is one the logic would otherwise apply.
TEST_F(GarbledTest, CutOrOverCountedMessagesChangeNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Owned states first, so a dropped message cannot pass for a state of zeros.
    loopback::StarArrayState star;
    star.role = 900;
    star.arrayId = 12;
    star.seconds = 300;
    star.bless = 4;
    star.blessSeconds = 20;
    star.stones = {{1, kStoneGrid1}, {2, kStone1}};
    Feed(Star(), 173101, loopback::StarArrayInfoPayload(star));
    loopback::CloakState cloak;
    cloak.player = 900;
    cloak.cloakId = 20;
    cloak.seconds = 300;
    cloak.stones = {{1, kCloakStone1}};
    Feed(Cloak(), 170101, loopback::CloakInfoPayload(cloak));
    loopback::HiddenWeaponState hidden;
    hidden.level = 3;
    hidden.layer = 2;
    hidden.bless = 5;
    hidden.skills = {{1, 25001, 1}, {2, 25002, 1}};
    Feed(Hidden(), 162101, loopback::HiddenWeaponInfoPayload(hidden));
    loopback::ArrowState bow;
    bow.level = 2;
    bow.group = 3;
    bow.lit = 1;
    bow.spirits = {{1, 40}};
    Feed(Bow(), 151101, loopback::ArrowInfoPayload(bow));
    // Puts the posts made by the setup feeds behind the mark, so the PostedOf check below looks at
    // those that follow.
    Mark();
    CEventCount events;
    events.Start();

    // Overwrites bytes in a copy and returns it; bytes is taken by value, so the original payload
    // stays whole for the cuts. The length does not change, and at plus the patch size must stay
    // within the string because the index is unchecked. For example, offset 24 with 0x7f 0xff
    // replaces bytes 24 and 25, which read high byte first announce 32767 entries while the
    // payload carries two.
    auto with = [](std::string bytes, size_t at, std::initializer_list<uint8_t> patch) {
        for (uint8_t b : patch)
            bytes[at++] = static_cast<char>(b);
        return bytes;
    };
    // Array 13 with stones in grids 3 and 4 differs from the owned array 12 with grids 1 and 2, so
    // applying even part of it would alter the snapshot.
    const std::string starNext = loopback::StarArrayInfoPayload([] {
        loopback::StarArrayState s;
        s.arrayId = 13;
        s.stones = {{3, kStone3}, {4, kStone2}};
        return s;
    }());
    std::vector<loopback::LegendStone> sevenStones;
    std::vector<loopback::HiddenWeaponSkill> sevenSkills;
    // Seven entries are one more than the six grids. The seventh stone goes back to grid 1, so the
    // stone grids all stay within 1 to 6 and it is the number of entries that is too large. The
    // skills keep their running index, so the last is slot 7 with skill 25007.
    for (int i = 1; i <= 7; ++i) {
        sevenStones.push_back({static_cast<uint8_t>(i <= 6 ? i : 1), 3001});
        sevenSkills.push_back({static_cast<int8_t>(i), 25000 + i, 1});
    }
    loopback::StarArrayState starSeven;
    starSeven.arrayId = 13;
    starSeven.stones = sevenStones;
    loopback::CloakState cloakSeven;
    cloakSeven.cloakId = 21;
    cloakSeven.stones = sevenStones;
    loopback::HiddenWeaponState hiddenSeven;
    hiddenSeven.layer = 3;
    hiddenSeven.skills = sevenSkills;
    // These next states differ from the owned ones in their leading fields and in their lists, so
    // both a half-applied header and a half-applied list are visible.
    loopback::CloakState cloakNext;
    cloakNext.cloakId = 21;
    cloakNext.stones = {{2, kCloakStone2}, {3, kCloakStone3}};
    loopback::HiddenWeaponState hiddenNext;
    hiddenNext.layer = 5;
    hiddenNext.skills = {{3, 25003, 1}};
    loopback::ArrowState bowNext;
    bowNext.level = 4;
    bowNext.spirits = {{1, 2}, {2, 3}};
    const std::string cloakNextBytes = loopback::CloakInfoPayload(cloakNext);
    const std::string hiddenNextBytes = loopback::HiddenWeaponInfoPayload(hiddenNext);
    const std::string bowNextBytes = loopback::ArrowInfoPayload(bowNext);
    // Wraps any logic pointer in a function of the same shape, which lets the table mix classes
    // that need share no base. The pointer is captured, not the object, so the logic has to
    // outlive the table.
    auto feedOf = [](auto* logic) {
        return [logic](unsigned int id, const void* p, unsigned int n) { return logic->MessageProc(id, p, n); };
    };
    // The count of the stones, skills or spirits sits after the fixed fields.
    const std::vector<SGarbled> cases = {
        {"173101", 173101, starNext,
         {loopback::StarArrayInfoPayload(starSeven), with(starNext, 24, {0x7f, 0xff}), with(starNext, 24, {0xff, 0xff}),
          with(starNext, 26, {0}), with(starNext, 26, {7})},
         feedOf(LegendTest::Star()), StarSnapshot},
        {"173103", 173103, loopback::StarStoneSetPayload(1, {{3, kStone3}, {5, kStone2}}, 9),
         {loopback::StarStoneSetPayload(1, sevenStones, 9), loopback::StarStoneSetPayload(1, {{3, kStone3}, {9, kStone2}}, 9)},
         feedOf(LegendTest::Star()), StarSnapshot},
        {"170101", 170101, cloakNextBytes,
         {loopback::CloakInfoPayload(cloakSeven), with(cloakNextBytes, 24, {0x7f, 0xff}), with(cloakNextBytes, 26, {0})},
         feedOf(LegendTest::Cloak()), CloakSnapshot},
        {"170103", 170103, loopback::CloakStoneSetPayload(1, {{3, kCloakStone3}, {4, kCloakStone2}}, 9),
         {loopback::CloakStoneSetPayload(1, sevenStones, 9)}, feedOf(LegendTest::Cloak()), CloakSnapshot},
        {"162101", 162101, hiddenNextBytes,
         {loopback::HiddenWeaponInfoPayload(hiddenSeven), with(hiddenNextBytes, 29, {0x7f, 0xff}), with(hiddenNextBytes, 29, {0, 7})}, feedOf(LegendTest::Hidden()),
         HiddenSnapshot},
        {"162107", 162107, loopback::HiddenWeaponSkillsPayload(1, {{1, 25009, 1}}),
         {loopback::HiddenWeaponSkillsPayload(1, sevenSkills)}, feedOf(LegendTest::Hidden()), HiddenSnapshot},
        {"162104", 162104, loopback::HiddenWeaponStageUpPayload(1, 77, 1, 1, 1), {}, feedOf(LegendTest::Hidden()), HiddenSnapshot},
        {"162108", 162108, loopback::HiddenWeaponIcoPayload(3, 3), {}, feedOf(LegendTest::Hidden()), HiddenSnapshot},
        {"151101", 151101, bowNextBytes, {with(bowNextBytes, 24, {0x7f, 0xff})}, feedOf(LegendTest::Bow()), BowSnapshot},
        {"151104", 151104, loopback::ArrowSpiritsPayload({{1, 8}}), {}, feedOf(LegendTest::Bow()), BowSnapshot},
        {"151105", 151105, loopback::ArrowSearchPayload(1, 2, 3), {}, feedOf(LegendTest::Bow()), BowSnapshot},
    };
    // The order of the rows matters: a row's whole message stays applied, and the following rows
    // start from it. Each whole payload must therefore differ from what the rows before it left
    // behind. 162107, for instance, sets slot 1 after 162101 left slot 3 alone.
    for (const SGarbled& c : cases) {
        const std::string before = c.snapshot();
        std::vector<std::string> inputs = c.others;
        // Cuts run from the empty message to one byte short of the whole; the full length is
        // excluded because it is valid. They follow the other inputs, so in the 173101 row, with
        // five of those, input 5 is the empty message and input 15 holds ten bytes.
        for (size_t cut = 0; cut < c.whole.size(); ++cut)
            inputs.push_back(c.whole.substr(0, cut));
        for (size_t i = 0; i < inputs.size(); ++i) {
            EXPECT_TRUE(c.feed(c.id, inputs[i].data(), static_cast<unsigned int>(inputs[i].size())));
            EXPECT_EQ(c.snapshot(), before) << c.what << " input " << i << " of " << inputs[i].size() << " bytes";
        }
        // Checked once after the row's inputs, so a failure here names the message but not the
        // input that caused it.
        EXPECT_TRUE(PostedOf({74, 77, 88, 90, 92, 96, 108, 170, 419, 10078}).empty()) << c.what;
        EXPECT_EQ(events.count, 0) << c.what;
        // The whole message is taken, so the cuts above were dropped for being cut.
        EXPECT_TRUE(c.feed(c.id, c.whole.data(), static_cast<unsigned int>(c.whole.size())));
        EXPECT_NE(c.snapshot(), before) << c.what << " whole";
        // The whole message may post and raise events of its own; both counts start afresh so
        // these are not charged to the next row.
        Mark();
        events.count = 0;
    }
}

} // namespace
} // namespace legendtest
