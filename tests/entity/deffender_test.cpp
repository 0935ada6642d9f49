// Defenders: attribute clamps, the buff list against module 113, the value
// refresh requests and the debuff icon row.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Config/BuffDataMgr.h"
#include "EntityFixture.h"
#include "EntityKit.h"
#include "Eneity/Deffender.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "Utility/SendMsg.h"
#include "fixtures/ConfigLayouts.h"
#include "fixtures/ResWriter.h"
#include "ui/ImageFixture.h"

namespace {

using Dax::CDataBuff;
using Dax::CDataParse;

using entitytest::BusRecorder;
using entitytest::TestShow;

// A defender that gets its id and show directly, without template data. Tests that look at numbers
// or lists alone pass withShow = false, which also exercises the paths where there is no show
// object.
class TestDeffender : public Dax::CDeffender {
public:
    explicit TestDeffender(unsigned long long id, bool withShow = true) {
        _SetEntityID(id);
        if (withShow) {
            m_pShowObject = TestShow::create();
            // This reference belongs to the defender and is given back by the release in the
            // destructor.
            m_pShowObject->retain();
        }
    }
    ~TestDeffender() override {
        // The debuff row is attached to the show, so it is released while the show is still there.
        // Clearing the pointer afterwards matters because the base destructor runs next and must
        // not find a released show.
        _ReleaseDebuffRow();
        if (m_pShowObject) m_pShowObject->release();
        m_pShowObject = nullptr;
    }
    bool InitTemplate(Dax::CDataParse&) override { return true; }
    bool InitInstance(void*) override { return true; }
    void Copy(Dax::ITemplet*) override {}
};

// 113102 for entity 7: flag, then one record with the given pair count and pairs written.
std::vector<char> AddBuffMsg(unsigned long long instance, int templateId, int seconds, short pairCount = 0,
                             int pairsWritten = 0, int flag = 0) {
    // Byte offsets, which the cut tests rely on: entity id 0, second id 8, flag 16, instance id
    // 20, template id 28, five ints from 32, pair count 52, pairs from 54 at five bytes each. With
    // three pairs the message is 69 bytes long.
    CDataBuff b;
    b.PushUInt64(7);
    b.PushUInt64(99);
    b.PushInt(flag);
    b.PushUInt64(instance);
    b.PushInt(templateId);
    b.PushInt(0);
    b.PushInt(seconds);
    b.PushInt(1);
    b.PushInt(500);
    b.PushInt(0);
    // The announced count and the pairs really written are separate arguments, so a test can send
    // a count that the bytes do not back up.
    b.PushShort(pairCount);
    for (int i = 0; i < pairsWritten; ++i) {
        b.PushChar(1);
        b.PushInt(i);
    }
    return std::vector<char>(b.GetData(), b.GetData() + b.GetLength());
}

std::vector<char> Bytes(CDataBuff& b) { return std::vector<char>(b.GetData(), b.GetData() + b.GetLength()); }

// Gives the defender a clock that moves when a test moves it and catches what it sends to the
// server, so that countdowns and requests can be checked exactly.
class DeffenderTest : public entitytest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        os::SetWallClockForTest([this]() { return m_wallMs; });
        // Returning the full length reports the message as sent. Each call becomes one entry in
        // m_sent.
        Dax::SetSendToServerHook([this](const char* data, unsigned int length) {
            m_sent.emplace_back(data, data + length);
            return static_cast<int>(length);
        });
    }
    void TearDown() override {
        // The hook captures this fixture, so it must be gone before the fixture is.
        Dax::SetSendToServerHook(nullptr);
        // Still null in tests that never load a table, where the delete does nothing.
        delete m_buffs;
        m_buffs = nullptr;
        EntityTest::TearDown();
    }

    void LoadBuffs(const std::vector<fixtures::BuffRow>& rows) {
        ASSERT_TRUE(fixtures::WriteBytes(m_root + "/res/d_buff.res", fixtures::BuffTable(rows).Compressed()));
        // The file has to be written before Init reads it. Tests do not pass the manager on: that
        // it exists is enough for a defender to find its buff rows.
        m_buffs = new Dax::CBuffDataMgr();
        ASSERT_GT(m_buffs->Init(), 0);
    }

    // "icon/debuff.pvr" with frames "debuff_20_<name>.png" of the given widths.
    void LoadDebuffFrames(const std::vector<std::pair<std::string, int>>& icons) {
        ASSERT_TRUE(uiw::SaveBytes(m_root + "/icon/debuff.pvr", uiw::TinyImage(256, 64)));
        std::vector<uiw::SheetFrame> frames;
        // Frames lie side by side: widths 20, 20 and 30 start at x = 0, 20 and 40. The widths are
        // what the row layout test measures.
        int x = 0;
        for (const auto& icon : icons) {
            uiw::SheetFrame f;
            f.name = "debuff_20_" + icon.first + ".png";
            f.x = x, f.y = 0, f.w = icon.second, f.h = 20;
            x += icon.second;
            frames.push_back(f);
        }
        ASSERT_TRUE(uiw::SaveText(m_root + "/icon/debuff.plist", uiw::SheetPlist("debuff.pvr", frames)));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("icon/debuff.plist"));
    }

    // The mark has two parts: the first names the debuff icon, the second turns on the skill
    // words, and 0 means none. The kind also counts, since a row of kind 1 gets no icon even if
    // its mark names one.
    static fixtures::BuffRow Row(int id, int kind, const std::string& mark) {
        fixtures::BuffRow r;
        r.id = id;
        r.name = "buff" + std::to_string(id);
        r.kind = kind;
        r.mark = mark;
        return r;
    }

    // Passes on the result of MessageProc, which is not a sign of success for every message: a
    // 113102 returns false even though its buff is stored.
    static bool Send(Dax::CDeffender& d, unsigned int id, const std::vector<char>& bytes) {
        return d.MessageProc(id, bytes.data(), static_cast<unsigned int>(bytes.size()));
    }

    // Wall clock in milliseconds, moved by the tests alone, so adding 4000 means four seconds.
    int64_t m_wallMs = 1000000;
    std::vector<std::vector<char>> m_sent;
    Dax::CBuffDataMgr* m_buffs = nullptr;
};

// A maximum of zero means no cap for HP and MP, so 10 + 50 gives 60, but for SP it caps everything
// to 0. With a maximum of 100, 80 + 50 stops at 100. The level wraps from 255 to 0 when one is
// added, and ignores steps of zero or less.
TEST_F(DeffenderTest, AttributeClamps) {
    struct Case {
        const char* name;
        std::function<void(Dax::CDeffender&)> run;
        std::function<int(Dax::CDeffender&)> read;
        int expected;
    } cases[] = {
        {"HP without maximum", [](Dax::CDeffender& d) { d._SetHp(10); d._AddHP(50); }, [](Dax::CDeffender& d) { return d.GetHP(); }, 60},
        {"HP to maximum", [](Dax::CDeffender& d) { d._SetMaxHp(100); d._SetHp(80); d._AddHP(50); }, [](Dax::CDeffender& d) { return d.GetHP(); }, 100},
        {"HP floor", [](Dax::CDeffender& d) { d._SetHp(80); d._AddHP(-500); }, [](Dax::CDeffender& d) { return d.GetHP(); }, 0},
        {"set HP without maximum", [](Dax::CDeffender& d) { d._SetHp(40); }, [](Dax::CDeffender& d) { return d.GetHP(); }, 40},
        {"MP without maximum", [](Dax::CDeffender& d) { d._SetMp(40); }, [](Dax::CDeffender& d) { return d.GetMP(); }, 40},
        {"MP to maximum", [](Dax::CDeffender& d) { d._SetMaxMp(30); d._SetMp(40); }, [](Dax::CDeffender& d) { return d.GetMP(); }, 30},
        {"SP without maximum", [](Dax::CDeffender& d) { d._SetSp(40); }, [](Dax::CDeffender& d) { return d.GetSP(); }, 0},
        {"SP with maximum", [](Dax::CDeffender& d) { d._SetMaxSp(30); d._SetSp(40); }, [](Dax::CDeffender& d) { return d.GetSP(); }, 30},
        {"max HP floor", [](Dax::CDeffender& d) { d._AddMaxHP(-5); }, [](Dax::CDeffender& d) { return d.GetMaxpHP(); }, 0},
        {"defence floor", [](Dax::CDeffender& d) { d._AddDefence(5); d._AddDefence(-9); }, [](Dax::CDeffender& d) { return d.GetDefence(); }, 0},
        {"level 255 + 1", [](Dax::CDeffender& d) { for (int i = 0; i < 255; ++i) d._AddLevel(1); d._AddLevel(1); }, [](Dax::CDeffender& d) { return int(d.GetLevel()); }, 0},
        {"level +0 and -3", [](Dax::CDeffender& d) { d._AddLevel(4); d._AddLevel(0); d._AddLevel(-3); }, [](Dax::CDeffender& d) { return int(d.GetLevel()); }, 4},
        {"portrait -1", [](Dax::CDeffender& d) { d._SetPortraitID(12); d._SetPortraitID(-1); }, [](Dax::CDeffender& d) { return d.GetPortraitID(); }, 12},
    };
    for (const Case& c : cases) {
        // A new defender for each case, so that no maximum set by an earlier one carries over.
        TestDeffender d(7, false);
        c.run(d);
        EXPECT_EQ(c.read(d), c.expected) << c.name;
    }
}

TEST_F(DeffenderTest, PortraitMessageOnlyForItsOwnId) {
    TestDeffender d(7, false);
    CDataBuff own;
    own.PushUInt64(7);
    own.PushInt(33);
    EXPECT_TRUE(Send(d, 103124, Bytes(own)));
    EXPECT_EQ(d.GetPortraitID(), 33);
    CDataBuff other;
    other.PushUInt64(8);
    other.PushInt(44);
    EXPECT_FALSE(Send(d, 103124, Bytes(other)));
    EXPECT_EQ(d.GetPortraitID(), 33);
    std::vector<char> shortMsg = Bytes(own);
    // The whole message is 12 bytes. Cut to 10 it still holds the matching id but half of the
    // portrait number, so it must be refused and the old portrait kept.
    shortMsg.resize(10);
    EXPECT_FALSE(Send(d, 103124, shortMsg));
    EXPECT_EQ(d.GetPortraitID(), 33);
}

TEST_F(DeffenderTest, BuffMessagesKeepTheListAndRaiseOnTheEntity) {
    TestDeffender d(7, false);
    BusRecorder own;
    // The recorder listens on the entity itself, not on the shared bus that the touch test uses.
    for (const char* name : {"AddBuff", "DelBuff", "ChangeBuff"}) d.AddEventListener(name, &own, &BusRecorder::OnEvent);

    EXPECT_FALSE(Send(d, 113102, AddBuffMsg(501, 3001, 10, 0, 0, 16)));
    Send(d, 113102, AddBuffMsg(501, 3001, 10));  // duplicate
    Send(d, 113102, AddBuffMsg(502, 3002, 10, 2, 2));
    ASSERT_EQ(d.GetBuffList().size(), 2u);
    // Three messages but two events: the duplicate instance id neither adds an entry nor raises.
    EXPECT_EQ(own.Count("AddBuff"), 2);
    ASSERT_NE(d.GetBuff(502ull), nullptr);
    EXPECT_EQ(d.GetBuff(502ull)->pairs.size(), 2u);
    EXPECT_TRUE(d.IsHaveBuff(3002));

    // 113104: value and time of a listed buff; an unknown id changes nothing.
    CDataBuff values;
    // Unlike the other buff messages here, 113104 has no entity id in front: it starts with the
    // instance id, then the value and the time.
    values.PushUInt64(501);
    values.PushInt(777);
    values.PushInt(4);
    Send(d, 113104, Bytes(values));
    ASSERT_NE(d.GetBuff(501ull), nullptr);
    EXPECT_EQ(d.GetBuff(501ull)->nValue3, 777);
    EXPECT_EQ(d.GetBuff(501ull)->dTime, 4.0);
    CDataBuff unknown;
    unknown.PushUInt64(999);
    unknown.PushInt(1);
    unknown.PushInt(1);
    Send(d, 113104, Bytes(unknown));
    EXPECT_EQ(own.Count("ChangeBuff"), 1);

    // 113105 replaces the record and moves it to the end; an unknown id stops reading.
    CDataBuff change;
    change.PushUInt64(7);
    change.PushUInt64(0);
    change.PushInt(32);
    change.PushUInt64(501);
    change.PushInt(3005);
    for (int i = 0; i < 6; ++i) change.PushInt(i);
    change.PushShort(0);
    Send(d, 113105, Bytes(change));
    EXPECT_EQ(d.GetBuffFlag(), 32);
    // Buff 501 was first in the list and is now last, with its template id changed from 3001 to
    // 3005.
    EXPECT_EQ(d.GetBuffList().back().llInstanceId, 501u);
    EXPECT_EQ(d.GetBuffList().back().nBuffId, 3005);
    EXPECT_EQ(own.Count("ChangeBuff"), 2);
    CDataBuff changeUnknown;
    changeUnknown.PushUInt64(7);
    changeUnknown.PushUInt64(0);
    changeUnknown.PushInt(1);
    // No entry has this instance id, so reading stops there and the rest of the record can be left
    // out. Neither the list nor the event count may move.
    changeUnknown.PushUInt64(12345);
    changeUnknown.PushInt(3005);
    Send(d, 113105, Bytes(changeUnknown));
    EXPECT_EQ(d.GetBuffList().size(), 2u);
    EXPECT_EQ(own.Count("ChangeBuff"), 2);

    // 113103 stores the flag even for an unknown id.
    CDataBuff del;
    del.PushUInt64(7);
    del.PushInt(64);
    del.PushUInt64(502);
    Send(d, 113103, Bytes(del));
    EXPECT_EQ(d.GetBuffFlag(), 64);
    EXPECT_EQ(own.Count("DelBuff"), 1);
    EXPECT_EQ(d.GetBuffList().size(), 1u);
    // The recorder is declared after the defender and so destroyed before it; it has to be taken
    // off while both exist.
    d.RemoveEventListener(&own);
}

TEST_F(DeffenderTest, CutBuffRecordsAddNothing) {
    TestDeffender d(7, false);
    const std::vector<char> whole = AddBuffMsg(501, 3001, 10, 3, 3, 16);
    // The cuts fall inside the entity id, right after the flag, inside the template id and one
    // byte short of the last pair. The flag of 16 is readable in all but the first, yet it must
    // stay 0, so nothing may be stored until the whole record has been read.
    for (size_t cut : {size_t(4), size_t(20), size_t(30), whole.size() - 1}) {
        std::vector<char> part(whole.begin(), whole.begin() + cut);
        Send(d, 113102, part);
        EXPECT_TRUE(d.GetBuffList().empty()) << cut;
        EXPECT_EQ(d.GetBuffFlag(), 0) << cut;
    }
    // A pair count far beyond the bytes left is refused, not read as zeros.
    Send(d, 113102, AddBuffMsg(501, 3001, 10, 32767, 1));
    EXPECT_TRUE(d.GetBuffList().empty());
    // A negative count is different: it is taken as no pairs, and the buff is added.
    Send(d, 113102, AddBuffMsg(501, 3001, 10, -4, 0));
    ASSERT_EQ(d.GetBuffList().size(), 1u);
    EXPECT_TRUE(d.GetBuffList().front().pairs.empty());
}

// A 113105 whose record is cut short is dropped whole: the flag it carries is not taken
// either (the hero's flag cancels walks), and the listed record stays as it was.
TEST_F(DeffenderTest, CutChangeBuffRecordChangesNothing) {
    TestDeffender d(7, false);
    BusRecorder own;
    d.AddEventListener("ChangeBuff", &own, &BusRecorder::OnEvent);
    // Starts with a flag of 4 and not 0, so a flag of 16 taken from a cut message would show.
    Send(d, 113102, AddBuffMsg(501, 3001, 10, 0, 0, 4));
    ASSERT_EQ(d.GetBuffFlag(), 4);
    CDataBuff change;
    change.PushUInt64(7);
    change.PushUInt64(0);
    change.PushInt(16);
    change.PushUInt64(501);
    change.PushInt(3005);
    for (int i = 0; i < 5; ++i) change.PushInt(i);
    change.PushShort(1);
    change.PushChar(1);
    change.PushInt(9);
    const std::vector<char> whole = Bytes(change);
    // Inside the template id, inside field 7, inside the pair list.
    for (size_t cut : {size_t(30), size_t(46), whole.size() - 2}) {
        Send(d, 113105, std::vector<char>(whole.begin(), whole.begin() + cut));
        EXPECT_EQ(d.GetBuffFlag(), 4) << cut;
        ASSERT_EQ(d.GetBuffList().size(), 1u) << cut;
        EXPECT_EQ(d.GetBuffList().front().nBuffId, 3001) << cut;
        EXPECT_EQ(own.Count("ChangeBuff"), 0) << cut;
    }
    // The same bytes uncut are accepted, so the refusals above come from the cuts and nothing
    // else.
    Send(d, 113105, whole);
    EXPECT_EQ(d.GetBuffFlag(), 16);
    EXPECT_EQ(d.GetBuffList().front().nBuffId, 3005);
    EXPECT_EQ(own.Count("ChangeBuff"), 1);
    d.RemoveEventListener(&own);
}

// The count follows the wall clock and not the frame time: one frame of 0.016 takes 10 down to 6
// once the clock has moved four seconds. Twelve more seconds stop at 0 and not below, and the buff
// stays listed. A time of -1 is left alone.
TEST_F(DeffenderTest, RemainingTimeFollowsTheWallClock) {
    TestDeffender d(7, false);
    Send(d, 113102, AddBuffMsg(501, 3001, 10));
    Send(d, 113102, AddBuffMsg(502, 3002, -1));
    m_wallMs += 4000;
    d.Update(0.016f);
    ASSERT_NE(d.GetBuff(501ull), nullptr);
    EXPECT_EQ(d.GetBuff(501ull)->dTime, 6.0);
    m_wallMs += 12000;
    d.Update(0.016f);
    ASSERT_NE(d.GetBuff(501ull), nullptr);
    EXPECT_EQ(d.GetBuff(501ull)->dTime, 0.0);
    ASSERT_NE(d.GetBuff(502ull), nullptr);
    EXPECT_EQ(d.GetBuff(502ull)->dTime, -1.0);
}

// Frames without buffs leave the clock unread; a buff that comes later still counts
// from the second it came, not from the entity's construction or its last buff.
TEST_F(DeffenderTest, RemainingTimeCountsFromTheBuffsArrivalAfterIdleFrames) {
    TestDeffender d(7, false);
    d.Update(0.016f);
    // If these ten idle seconds were counted against the buff added next, it would be down to 0
    // after the four that follow, and not at 6.
    m_wallMs += 10000;
    d.Update(0.016f);
    Send(d, 113102, AddBuffMsg(501, 3001, 10));
    m_wallMs += 4000;
    d.Update(0.016f);
    ASSERT_NE(d.GetBuff(501ull), nullptr);
    EXPECT_EQ(d.GetBuff(501ull)->dTime, 6.0);

    // Gone, idle frames while a minute passes, then a new buff.
    ASSERT_TRUE(d.DelBuff(501ull));
    ASSERT_TRUE(d.GetBuffList().empty());
    d.Update(0.016f);
    // The same after a list has emptied: the reading taken for buff 501 must not be used for 502,
    // which would lose a minute at once.
    m_wallMs += 60000;
    d.Update(0.016f);
    Send(d, 113102, AddBuffMsg(502, 3002, 10));
    m_wallMs += 2000;
    d.Update(0.016f);
    ASSERT_NE(d.GetBuff(502ull), nullptr);
    EXPECT_EQ(d.GetBuff(502ull)->dTime, 8.0);
    // A buff added while another is held keeps the running count.
    Send(d, 113102, AddBuffMsg(503, 3003, 5));
    m_wallMs += 3000;
    d.Update(0.016f);
    ASSERT_NE(d.GetBuff(502ull), nullptr);
    EXPECT_EQ(d.GetBuff(502ull)->dTime, 5.0);
    ASSERT_NE(d.GetBuff(503ull), nullptr);
    EXPECT_EQ(d.GetBuff(503ull)->dTime, 2.0);
}

TEST_F(DeffenderTest, ValueRefreshAsksForListedBuffsEveryThreeSeconds) {
    TestDeffender d(7, false);
    // Of these three template ids, 1027 and 24015 are refreshed and 3001 is not, hence two
    // requests for three buffs.
    Send(d, 113102, AddBuffMsg(501, 1027, -1));
    Send(d, 113102, AddBuffMsg(502, 3001, -1));
    Send(d, 113102, AddBuffMsg(503, 24015, -1));
    // 29 frames of 0.1 make 2.9 seconds, just short of the interval; the next 0.2 brings it to
    // 3.1. Staying clear of exactly 3.0 keeps float rounding out of the result.
    for (int i = 0; i < 29; ++i) d.Update(0.1f);
    EXPECT_TRUE(m_sent.empty());
    d.Update(0.2f);
    ASSERT_EQ(m_sent.size(), 2u);
    // A request is the message number followed by the instance id, with nothing after it.
    CDataParse first(m_sent[0].data(), static_cast<unsigned int>(m_sent[0].size()));
    EXPECT_EQ(first.ReadINT(), 113202);
    EXPECT_EQ(first.ReadINT_64(), 501u);
    EXPECT_TRUE(first.End());
    m_sent.clear();
    d.Update(5.0f);
    EXPECT_EQ(m_sent.size(), 2u);

    TestDeffender none(8, false);
    Send(none, 113102, AddBuffMsg(601, 3001, -1));
    // The hook collects for every defender, so earlier requests are cleared before this one is
    // checked.
    m_sent.clear();
    // Past the interval, but no held buff is on the refresh list, so nothing is sent.
    none.Update(3.5f);
    EXPECT_TRUE(m_sent.empty());
}

// Icons run from left to right by instance id, whatever order they came in. Each sits at the
// widths before it plus half its own, and the row moves left by half the total. Widths 30 and 20
// give 15 and 40, with the row at -25; three of 20 give 10, 30 and 50, with the row at -30.
TEST_F(DeffenderTest, DebuffRowIsLaidOutFromTheIdOrder) {
    // 3003 has the wide icon. 3004 names an icon but is of kind 1, and 3005 is of kind 2 but names
    // none, so neither may take up space in the row.
    LoadBuffs({Row(3001, 2, "a/0"), Row(3002, 3, "b/0"), Row(3003, 2, "c/0"), Row(3004, 1, "a/0"), Row(3005, 2, "0/0")});
    LoadDebuffFrames({{"a", 20}, {"b", 20}, {"c", 30}});
    const float y50 = PixelToPhysical(50.f);
    struct Step {
        bool add;
        unsigned long long instance;
        int templateId;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<float> xs;  // icon x in id order
        float rowX;
    } cases[] = {
        {"three in id order", {{true, 1, 3001}, {true, 2, 3002}, {true, 3, 3001}}, {10, 30, 50}, -30},
        {"three in reverse order", {{true, 3, 3001}, {true, 2, 3002}, {true, 1, 3001}}, {10, 30, 50}, -30},
        {"highest removed", {{true, 1, 3001}, {true, 2, 3002}, {true, 3, 3001}, {false, 3, 0}}, {10, 30}, -20},
        {"middle removed", {{true, 1, 3001}, {true, 2, 3002}, {true, 3, 3001}, {false, 2, 0}}, {10, 30}, -20},
        {"wide icon first", {{true, 1, 3003}, {true, 2, 3001}}, {15, 40}, -25},
        {"no icon kinds", {{true, 1, 3004}, {true, 2, 3005}, {true, 3, 3001}}, {10}, -10},
    };
    for (const Case& c : cases) {
        TestDeffender d(7);
        for (const Step& s : c.steps) {
            if (s.add) {
                Dax::SBuffInfo b;
                b.llInstanceId = s.instance;
                b.nBuffId = s.templateId;
                d.AddBuff(b);
            } else {
                // Removal goes by instance id alone, so the template id of 0 in these steps is not
                // used.
                d.DelBuff(s.instance);
            }
        }
        std::vector<float> xs;
        for (const auto& icon : d.GetDebuffIcons()) xs.push_back(icon.second->getPositionX());
        EXPECT_EQ(xs, c.xs) << c.name;
        ASSERT_NE(d.GetDebuffRow(), nullptr) << c.name;
        EXPECT_EQ(d.GetDebuffRow()->getPositionX(), c.rowX) << c.name;
        EXPECT_EQ(d.GetDebuffRow()->getPositionY(), y50) << c.name;
        // Checked besides the positions, because a removed icon must leave the row as well as the
        // icon list.
        EXPECT_EQ(d.GetDebuffRow()->getChildrenCount(), c.xs.size()) << c.name;
        EXPECT_TRUE(d.GetShowObject()->HasOtherShow("DebuffShow")) << c.name;
    }
    TestDeffender last(8);
    Dax::SBuffInfo b;
    b.llInstanceId = 1;
    b.nBuffId = 3001;
    last.AddBuff(b);
    // Without icons the row itself goes and is taken off the show; an empty one is not kept.
    last.DelBuff(1);
    EXPECT_EQ(last.GetDebuffRow(), nullptr);
    EXPECT_FALSE(last.GetShowObject()->HasOtherShow("DebuffShow"));
}

// The event goes out on the shared bus here. Once the defender is dead a touch adds nothing, so
// the count stays at 1.
TEST_F(DeffenderTest, TouchRaisesEntityClickedUnlessDead) {
    Listen("EntityClicked");
    TestDeffender d(7, false);
    d.OnTouched();
    EXPECT_EQ(m_recorder.Count("EntityClicked"), 1);
    d.SetState(Dax::EStateType_Dead);
    d.OnTouched();
    EXPECT_EQ(m_recorder.Count("EntityClicked"), 1);
}

TEST_F(DeffenderTest, BuffWithWordsShowsTheNameAsSkillWords) {
    LoadBuffs({Row(3001, 1, "0/mark"), Row(3002, 1, "0/0")});
    TestDeffender d(7);
    Send(d, 113102, AddBuffMsg(501, 3002, -1));
    // 3002 has 0 in both parts of its mark, so it is added without words.
    EXPECT_FALSE(d.GetShowObject()->HasOtherShow("SkillWords"));
    Send(d, 113102, AddBuffMsg(502, 3001, -1));
    EXPECT_EQ(d.GetShowObject()->CountOtherShow("SkillWords"), 1);
    Send(d, 113102, AddBuffMsg(502, 3001, -1));  // a duplicate still shows its words
    EXPECT_EQ(d.GetShowObject()->CountOtherShow("SkillWords"), 2);
}

}  // namespace
