// The wedding ring's tip: the frame and its scrolled list, the teleport skill's
// cool-down, the placement at the finger and the marriage record of the parameter text.

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>

#include "DeepJson.h"
#include "PetTipsKit.h"

namespace pettipstest {

namespace {

// Both test rings carry this skill as their studySkill. The skill level is not stored with the
// ring: it is the item id's distance from 18165, so 18167 reads the level 2 row and 18166 the
// level 1 row. Changing either ring id therefore changes the cool-down text the tests expect.
const int kCoupleSkill = 900;
const int kRing = 18167;     // two above the first ring: the skill at level 2
const int kBareRing = 18166;  // no attack, defence or HP

// Local time as UTC for the date line, restored afterwards.
class UtcZone {
public:
    // Copies the old value into m_old before setenv runs, because setenv may invalidate the
    // pointer that getenv returned. tzset then makes the C library's local time take up the new
    // zone.
    UtcZone() {
        const char* old = std::getenv("TZ");
        m_had = old != nullptr;
        if (old) m_old = old;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    // Runs on each way out of the test's scope, including the early return of a failed ASSERT, so
    // later tests get their zone back. The second tzset is needed for the restored value to take
    // effect.
    ~UtcZone() {
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Tells an unset TZ from one set to an empty string: m_old is empty in both cases, but the
    // first must be unset again and the second set to empty.
    bool m_had = false;
    std::string m_old;
};

// Fixture for the ring's tip. SetUp fills the tables, and a test that needs other rows changes
// them before it calls Start(); items are made after that. Form() is the frame and List() the
// scrolled content, so a text must be looked up in the right one of the two.
class RingTip : public PetTipsTest {
protected:
    void SetUp() override {
        PetTipsTest::SetUp();
        // Every text of the tip but the HP label reads its built-in default.
        words[105920134] = "生命+";
        // One struct is pushed twice with just the level changed. Both rows hold 900 ms, so a
        // different cool-down on the tip comes from the level and not from the row's own time.
        fixtures::SkillTipSkill s;
        s.id = kCoupleSkill;
        s.name = "比翼%n";
        s.coolMs = 900;
        s.level = 1;
        tables.skills.push_back(s);
        s.level = 2;
        tables.skills.push_back(s);
        fixtures::TipItem ring;
        ring.id = kRing;
        ring.name = "同心戒";
        ring.lowestLevel = 30;
        ring.attack = 50;
        ring.maxHp = 200;
        ring.studySkill = kCoupleSkill;
        ring.describe = "戒指的说明";
        ring.icon = 77;
        tables.items.push_back(ring);
        // The bare ring reuses the struct, so it keeps the name, level limit, skill, description
        // and icon of the first. Defence is set for neither ring, which is why its line stays
        // unwritten in both.
        ring.id = kBareRing;
        ring.attack = 0;
        ring.maxHp = 0;
        tables.items.push_back(ring);
        itemIcons = {77};
    }
    Dax::CRingTips& Tip() { return Tips().GetRingTips(); }
    Dax::CWidgetForm* Form() { return Tip().GetWindow(); }
    Dax::CWidgetForm* List() { return Tip().GetContent(); }
    // The y of 300 is the same for each call and does not matter to the result: the placement test
    // finds the tip at its own fixed height.
    bool Show(Dax::CItem* item, float x = 100) { return Tip().ShowTips(item, engine::Vec2(x, 300), 14); }
};

}  // namespace

TEST_F(RingTip, FillsTheFrameAndTheListWithTheRingsValues) {
    ASSERT_NO_FATAL_FAILURE(Start());
    std::unique_ptr<Dax::CItem> ring = Item(kRing);
    ASSERT_TRUE(Show(ring.get()));
    ASSERT_TRUE(Registered(Form()));
    EXPECT_EQ(TextOf(Form(), "itemname_txt"), "同心戒");
    EXPECT_EQ(TextOf(Form(), "use_txt"), "佩戴部位: 特殊");
    EXPECT_EQ(TextOf(Form(), "static_txt12"), "限制等级:30");
    EXPECT_EQ(TextOf(Form(), "static_txt13"), "戒指的说明");
    ASSERT_NE(List(), nullptr);
    // The content is a window of its own hung into the frame's scroll area, not a part of the
    // frame's layout.
    EXPECT_EQ(List()->getParent(), Find<Dax::CScrollWidget>(Form(), "flip_area"));
    EXPECT_EQ(TextOf(List(), "static_txt1"), "基础属性");
    EXPECT_EQ(TextOf(List(), "static_txt2"), "攻击+50");
    EXPECT_EQ(TextOf(List(), "static_txt3"), Layout("static_txt3")) << "defence 0";
    EXPECT_EQ(TextOf(List(), "static_txt4"), "生命+200");
    EXPECT_EQ(TextOf(List(), "static_txt5"), "特殊能力");
    // 900 ms over 3 to the power 1; the skill's name is a word, "%n" and all.
    EXPECT_EQ(TextOf(List(), "static_txt6"), "比翼%n:该技能能够立即传送到对方身边,冷却时间:0.30秒");
    EXPECT_EQ(TextOf(List(), "static_txt7"), "并蒂连枝:对方使用药品时自己可以获得一定百分比分享(在同一条线时生效)");
    for (const char* marriage : {"static_txt8", "static_txt9", "static_txt10", "static_txt11"})
        EXPECT_EQ(TextOf(List(), marriage), Layout(marriage)) << "no parameters";
}

TEST_F(RingTip, ZeroValuesAndAMissingSkillLevelKeepTheLayoutsTexts) {
    // Drops the second skill row pushed in SetUp, level 2. Ring 18167 then has a skill but no row
    // for its level, while ring 18166 still finds level 1.
    tables.skills.erase(tables.skills.begin() + 1);  // no level 2 of the couple skill
    ASSERT_NO_FATAL_FAILURE(Start());
    std::unique_ptr<Dax::CItem> bare = Item(kBareRing);
    ASSERT_TRUE(Show(bare.get()));
    for (const char* kept : {"static_txt2", "static_txt3", "static_txt4"})
        EXPECT_EQ(TextOf(List(), kept), Layout(kept)) << kept;
    // Level 1 of the skill: the full 900 ms.
    EXPECT_EQ(TextOf(List(), "static_txt6"), "比翼%n:该技能能够立即传送到对方身边,冷却时间:0.90秒");
    Tip().CloseTips();
    // Without the level 2 row the whole skill line is left as the layout has it; the tip does not
    // fall back to level 1, and it still opens.
    std::unique_ptr<Dax::CItem> ring = Item(kRing);
    ASSERT_TRUE(Show(ring.get()));
    EXPECT_EQ(TextOf(List(), "static_txt6"), Layout("static_txt6"));
}

TEST_F(RingTip, TemplateIdsFarFromTheFirstRingFindNoSkillLevel) {
    // Item ids are the table's signed column: the level offset of the lowest ones does
    // not fit an int.
    const int ids[] = {INT_MIN, INT_MIN + 18164, -2, INT_MAX};
    // With 18165 as the base, INT_MIN + 18164 gives INT_MIN - 1, the nearest miss below the int
    // range, and INT_MIN misses by far more. The offsets of -2 and INT_MAX fit an int but name
    // levels without a row.
    for (int id : ids) {
        fixtures::TipItem far;
        far.id = id;
        far.name = "远戒";
        far.studySkill = kCoupleSkill;
        far.icon = 77;
        tables.items.push_back(far);
    }
    ASSERT_NO_FATAL_FAILURE(Start());
    for (int id : ids) {
        std::unique_ptr<Dax::CItem> ring = Item(id);
        // Proves that the item found its record. Otherwise an untouched skill line could just mean
        // that the item was unknown.
        ASSERT_EQ(ring->GetItemName(), "远戒") << id;
        ASSERT_TRUE(Show(ring.get())) << id;
        ASSERT_NE(List(), nullptr) << id;
        EXPECT_EQ(TextOf(List(), "static_txt6"), Layout("static_txt6")) << id;
        // Needed before the next id: an open tip ignores a further ring, so the loop would go on
        // checking the first one.
        Tip().CloseTips();
    }
}

TEST_F(RingTip, StandsAtTheFingerInsideTheRightEdgeAtAFixedHeight) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CSystemSetting* setting = Dax::CSystemSetting::GetInstance();
    const float scale = setting->GetScale() > 0 ? setting->GetScale() : 1.f;
    const float screen = PixelToPhysical(setting->getResolutionSize().width / scale);
    const float width = 300;
    // A tip at 900 would end at 1200, past the right edge, so it is moved back to leave a margin
    // of 20 pixels. At 100 it stays at the finger. At exactly screen - width it touches the edge
    // and still counts as fitting, so it is kept there without the margin.
    const struct {
        float x, placed;
    } cases[] = {{900, screen - width - PixelToPhysical(20)}, {100, 100}, {screen - width, screen - width}};
    std::unique_ptr<Dax::CItem> ring = Item(kRing);
    for (const auto& c : cases) {
        ASSERT_TRUE(Show(ring.get(), c.x));
        EXPECT_FLOAT_EQ(Form()->getPositionX(), c.placed) << c.x;
        EXPECT_FLOAT_EQ(Form()->getPositionY(), PixelToPhysical(40)) << c.x;
        EXPECT_TRUE(Tip().IsContainsPoint(Middle(Form())));
        Tip().CloseTips();
        // The point lies within the tip's former width, so a window kept after closing could still
        // claim it.
        EXPECT_FALSE(Tip().IsContainsPoint(engine::Vec2(c.placed + 10, 60)));
    }
}

TEST_F(RingTip, TheMarriageRecordIsReadOnlyFromStringsOfAnObject) {
    // The expected dates are in UTC. In a zone west of it, 1420070400 would fall on 31 December
    // 2014.
    UtcZone utc;
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string label = "神仙眷侣：";
    const std::string keep = "<layout>";
    // Has to outlive the table below, which keeps just the pointer from deep.c_str(). The record
    // has all three members, so it is the nesting of player_b that leaves it unread.
    const std::string deep = R"({"time":"1420070400","player_a":"a","player_b":)" + DeepJsonArrays() + "}";
    // Names and date are judged apart: a time of "0", "-5", "12x" or one too large leaves the date
    // line alone but still shows both names. The far year 2147484647 is 1000 above INT_MAX, while
    // the calendar's count from 1900, 2147482747, still fits an int; adding the 1900 back needs a
    // wider type.
    const struct {
        const char* parameters;
        std::string a, b, date;  // keep: the layout's text
    } cases[] = {
        {R"({"time":"1420070400","player_a":"%n%s甲","player_b":"乙"})", "%n%s甲", "乙", "定情日期:2015年1月1日 0时0秒"},
        {R"({"time":"0","player_a":"a","player_b":"b"})", "a", "b", keep},
        {R"({"time":"-5","player_a":"a","player_b":"b"})", "a", "b", keep},
        {R"({"time":"12x","player_a":"a","player_b":"b"})", "a", "b", keep},
        {R"({"time":"99999999999999999999999","player_a":"a","player_b":"b"})", "a", "b", keep},
        // A year past the int range less 1900: the calendar's year count still fits.
        {R"({"time":"67768007758905600","player_a":"a","player_b":"b"})", "a", "b",
         "定情日期:2147484647年1月1日 0时0秒"},
        {R"({"time":1420070400,"player_a":["x"],"player_b":7})", "", "", keep},
        {R"({"time":"1420070400","player_a":"a"})", "", "", keep},  // two members: no record
        {R"({"time":"0"})", "", "", keep},
        {"[1,2,3]", "", "", keep},
        {"not json", "", "", keep},
        {"{\"time\":", "", "", keep},
        {deep.c_str(), "", "", keep},
    };
    for (const auto& c : cases) {
        std::unique_ptr<Dax::CItem> ring = Item(kRing, c.parameters);
        ASSERT_TRUE(Show(ring.get())) << c.parameters;
        ASSERT_NE(List(), nullptr);
        // With any of these parameter texts, even "not json", the label is written and unread
        // names become empty. An item without parameters leaves all four marriage lines to the
        // layout.
        EXPECT_EQ(TextOf(List(), "static_txt8"), label) << c.parameters;
        EXPECT_EQ(TextOf(List(), "static_txt9"), c.a) << c.parameters;
        EXPECT_EQ(TextOf(List(), "static_txt10"), c.b) << c.parameters;
        // keep is a marker and no text of the tip; it is swapped here for the layout's own words.
        EXPECT_EQ(TextOf(List(), "static_txt11"), c.date == keep ? Layout("static_txt11") : c.date) << c.parameters;
        Tip().CloseTips();
    }
}

TEST_F(RingTip, AnOpenTipOrANullItemChangesNothingAndSucceeds) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Success does not mean that a tip is open: a null item returns true and makes no window.
    EXPECT_TRUE(Show(nullptr));
    EXPECT_EQ(Windows(), 0u);
    std::unique_ptr<Dax::CItem> ring = Item(kRing);
    std::unique_ptr<Dax::CItem> bare = Item(kBareRing);
    ASSERT_TRUE(Show(ring.get(), 100));
    Dax::CWidgetForm* first = Form();
    // The second ring differs in place and values, so a refresh would show: the tip would leave x
    // 100, and the bare ring has no attack line to write.
    EXPECT_TRUE(Show(bare.get(), 900));
    EXPECT_EQ(Form(), first);
    EXPECT_FLOAT_EQ(first->getPositionX(), 100);
    EXPECT_EQ(TextOf(List(), "static_txt2"), "攻击+50");
    EXPECT_EQ(Windows(), 1u);
}

TEST_F(RingTip, MissingLayoutsAndTheCloseButton) {
    ASSERT_NO_FATAL_FAILURE(Start());
    std::unique_ptr<Dax::CItem> ring = Item(kRing);
    // The list's layout is removed after Start(), yet the tip misses it, so it is read when the
    // tip opens.
    ASSERT_EQ(std::remove((m_root + "/ui/960X640/ringtips_flip.ui").c_str()), 0);
    ASSERT_TRUE(Show(ring.get()));
    EXPECT_TRUE(Registered(Form()));
    EXPECT_EQ(List(), nullptr) << "the tip shows without its list";
    EXPECT_EQ(TextOf(Form(), "itemname_txt"), "同心戒");
    // Discards what was posted so far, so that the comparison below sees just the tap's message.
    Posted();
    ASSERT_TRUE(Tap(Find<Dax::CButton>(Form(), "currency_btn_close_u1")));
    EXPECT_EQ(Posted(), std::vector<unsigned int>{MsgId::kCloseAllTips});
    // The test passes the button's message on by hand; the tip is checked as closed after that.
    EXPECT_TRUE(Tips().MessageProc(MsgId::kCloseAllTips, nullptr, 0));
    EXPECT_FALSE(Tip().IsOpen());
    // Unlike the list, the frame is required: without its layout the call fails and leaves no
    // window behind.
    ASSERT_EQ(std::remove((m_root + "/ui/960X640/ringtips.ui").c_str()), 0);
    EXPECT_FALSE(Show(ring.get()));
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(RingTip, TheManagerOpensItAtTheLastTouchPoint) {
    ASSERT_NO_FATAL_FAILURE(Start());
    std::unique_ptr<Dax::CItem> ring = Item(kRing);
    EXPECT_TRUE(Tips().ShowRingTips(ring.get(), 13));
    ASSERT_TRUE(Registered(Form()));
    // No touch yet: the stored point is (0, 0).
    EXPECT_FLOAT_EQ(Form()->getPositionX(), 0);
    EXPECT_EQ(TextOf(Form(), "itemname_txt"), "同心戒");
}

}  // namespace pettipstest
