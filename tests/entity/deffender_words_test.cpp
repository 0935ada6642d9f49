// Floating words and the speech bubble of a defender: picture-digit rows, the
// hit words and their drift, attribute words queued at half-second steps, skill
// words and their rise, the bubble's size from the label metrics, ";" picks and
// the water offset.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntityFixture.h"
#include "EntityKit.h"
#include "Eneity/Deffender.h"
#include "Engine/Action.h"
#include "Engine/Label.h"
#include "Engine/NinePatch.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "OS/Random.h"
#include "ShowObject/COtherShow.h"
#include "World/GameMap.h"
#include "ui/ImageFixture.h"

namespace {

using entitytest::TestShow;

// A defender whose display object stands in the running scene, so that the
// actions of its words are stepped by the director's action manager.
class WordsDeffender : public Dax::CDeffender {
public:
    // Sets up a defender without the registry: id 7 and, unless withShow is false, a TestShow in
    // the sprite layer. The retain keeps the show alive for this object, apart from the scene's
    // hold on it. With withShow false m_pShowObject is not set here, which the "bare" cases use.
    WordsDeffender(Dax::CSceneMgr* scenes, bool withShow = true) {
        _SetEntityID(7);
        if (withShow) {
            m_pShowObject = TestShow::create();
            m_pShowObject->retain();
            scenes->AddChild(m_pShowObject, Dax::ELayer_Sprite, 0);
        }
    }
    // The order matters: the bubble's shows come off while the display object is still whole, then
    // it leaves the scene, and last the release gives back the constructor's retain.
    ~WordsDeffender() override {
        if (m_pShowObject) {
            m_pShowObject->RemoveOtherShow("EntitySpeak");
            m_pShowObject->removeFromParent();
            m_pShowObject->release();
        }
        // Cleared so that the base destructor, which runs after this body, finds no pointer to the
        // show released above.
        m_pShowObject = nullptr;
    }
    // Stubs: these tests build the defender directly, so no template or instance data is read.
    bool InitTemplate(Dax::CDataParse&) override { return true; }
    bool InitInstance(void*) override { return true; }
    void Copy(Dax::ITemplet*) override {}
    // Writes the tile members directly instead of calling SetTile, so a test can choose the tile
    // without the work that goes with a move.
    void PutOnTile(unsigned short x, unsigned short y) {
        m_nTileX = x;
        m_nTileY = y;
    }
    int HitCounter() const { return m_nBeHitWordsCount; }
};

// Shows of one key in the order they were attached.
std::vector<COtherShow*> Shows(CShowObject* show, const std::string& key) {
    // Keeps the order of GetOtherShows, so index i is the i-th show still attached under that key.
    // The result is a snapshot of borrowed pointers: fetch it again after adding words, and don't
    // use it after OnUpdate has dropped finished shows.
    std::vector<COtherShow*> out;
    for (COtherShow* s : show->GetOtherShows())
        if (s->GetKeyWords() == key) out.push_back(s);
    return out;
}

// The static_cast holds only if every child is a Sprite, so pass picture rows only.
std::vector<std::string> FrameNames(engine::Node* batch) {
    std::vector<std::string> names;
    for (engine::Node* child : batch->getChildren()) names.push_back(static_cast<engine::Sprite*>(child)->getFrameName());
    return names;
}

// For digit rows these are left edges, since DigitRows also checks that each child has anchor x 0.
std::vector<float> Xs(engine::Node* batch) {
    std::vector<float> xs;
    for (engine::Node* child : batch->getChildren()) xs.push_back(child->getPositionX());
    return xs;
}

class WordsTest : public entitytest::EntityTest {
protected:
    // The random source set in PicksOneEntryAndNeverAnEmptyOne refers to locals of the test body,
    // which are gone by now. It is taken out before the base teardown so that nothing can draw
    // from it.
    void TearDown() override {
        os::SetRandomForTest(nullptr);
        EntityTest::TearDown();
    }

    // "ui/textimage.pvr" with digits 10 x 14 ("Countdown_0" left out), signs 8 x 14,
    // dragon numbers 30 x 20, pictures 40 x 20, and the 320 x 65 bubble frame.
    void LoadTextImage() {
        // The texture is written before the plist that names it, and both exist before the frame
        // cache loads them. A failing ASSERT here leaves only this helper, not the test that
        // called it.
        ASSERT_TRUE(uiw::SaveBytes(m_root + "/ui/textimage.pvr", uiw::TinyImage(1024, 256)));
        std::vector<uiw::SheetFrame> frames;
        int x = 0, y = 0;
        auto add = [&](const std::string& name, int w, int h) {
            // Starts a new row when a frame would cross the right edge; 70 clears the tallest
            // frame, 65. The 29 digits, 2 signs, 10 dragon numbers and 8 pictures take 290 + 16 +
            // 300 + 320 = 926, so the 320 wide bubble moves to x 0, y 70 and ends at 135, within
            // the 256 high texture.
            if (x + w > 1024) x = 0, y += 70;
            uiw::SheetFrame f;
            f.name = name;
            f.x = x, f.y = y, f.w = w, f.h = h;
            x += w;
            frames.push_back(f);
        };
        // "Countdown_0" is left out on purpose: it is the missing digit that the 905 case of
        // DigitRows needs.
        for (const char* prefix : {"bloodnum_", "rednum_", "Countdown_"})
            for (int d = 0; d < 10; ++d)
                if (std::string(prefix) != "Countdown_" || d != 0) add(prefix + std::to_string(d) + ".png", 10, 14);
        add("plus.png", 8, 14);
        add("minus.png", 8, 14);
        for (int n = 1; n <= 10; ++n) add("dragonnumber_" + std::to_string(n) + ".png", 30, 20);
        for (const char* p : {"4_crit.png", "4_dodge.png", "4_jump.png", "4_withstand.png", "2_attribute_combohit.png",
                              "2_attribute_lifelimit.png", "2_attribute_attack.png", "2_attribute_movespeed.png"})
            add(p, 40, 20);
        add("currency_frame_bubble.png", 320, 65);
        ASSERT_TRUE(uiw::SaveText(m_root + "/ui/textimage.plist", uiw::SheetPlist("textimage.pvr", frames)));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/textimage.plist"));
    }

    // Steps the action manager only, in slices of 0.05 s. The 0.001 margin keeps rounding in t
    // from adding a slice: Step(0.5f) makes 10 updates and Step(0.85f) makes 17. OnUpdate of the
    // display objects is not called, so finished words stay attached until a test calls it.
    static void Step(float seconds) {
        const float dt = 0.05f;
        for (float t = 0; t < seconds - 0.001f; t += dt) engine::Director::getInstance()->getActionManager()->update(dt);
    }
};

TEST_F(WordsTest, DigitRows) {
    LoadTextImage();
    // xs are running sums of the picture widths: in "-35" the sign is 8 wide, so the digits start
    // at 8 and 18 and the row ends at 28. The smallest int is written as a subtraction because
    // 2147483648 does not fit an int; its sign and ten digits give 8 + 100 = 108, and its
    // magnitude must come out right although no int can hold it. Kinds 3 and -1 lie outside the
    // known range and give no row.
    struct Case {
        int value, kind;
        bool sign;
        std::vector<std::string> frames;  // empty: no row
        std::vector<float> xs;
        float width, height;
    } cases[] = {
        {-35, 0, true, {"minus.png", "bloodnum_3.png", "bloodnum_5.png"}, {0, 8, 18}, 28, 14},
        {35, 0, true, {"plus.png", "bloodnum_3.png", "bloodnum_5.png"}, {0, 8, 18}, 28, 14},
        {0, 0, true, {"plus.png", "bloodnum_0.png"}, {0, 8}, 18, 14},
        {-12, 1, false, {"rednum_1.png", "rednum_2.png"}, {0, 10}, 20, 14},  // "-" has no picture
        {905, 2, false, {"Countdown_9.png", "Countdown_5.png"}, {0, 10}, 20, 14},  // a missing digit is skipped
        {-2147483647 - 1, 0, true, {"minus.png", "bloodnum_2.png", "bloodnum_1.png", "bloodnum_4.png", "bloodnum_7.png",
                                    "bloodnum_4.png", "bloodnum_8.png", "bloodnum_3.png", "bloodnum_6.png", "bloodnum_4.png",
                                    "bloodnum_8.png"},
         {0, 8, 18, 28, 38, 48, 58, 68, 78, 88, 98}, 108, 14},
        {7, 3, false, {}, {}, 0, 0},
        {7, -1, false, {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " kind " + std::to_string(c.kind));
        engine::SpriteBatch* row = Dax::CDeffender::_CreateDigit(c.value, c.kind, c.sign);
        if (c.frames.empty()) {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(FrameNames(row), c.frames);
        EXPECT_EQ(Xs(row), c.xs);
        EXPECT_EQ(row->getContentSize().width, c.width);
        EXPECT_EQ(row->getContentSize().height, c.height);
        // With anchor x 0 a child's position is its left edge, which is what makes the positions
        // above plain sums of widths.
        for (engine::Node* child : row->getChildren()) EXPECT_EQ(child->getAnchorPoint().x, 0.f);
    }
    // Dragon numbers 1 to 10 only.
    EXPECT_EQ(Dax::CDeffender::_CreateDigit(0), nullptr);
    EXPECT_EQ(Dax::CDeffender::_CreateDigit(11), nullptr);
    // With one argument the number is a single picture: 10 gives one frame 30 wide, not the digits
    // 1 and 0.
    engine::SpriteBatch* dragon = Dax::CDeffender::_CreateDigit(10);
    ASSERT_NE(dragon, nullptr);
    EXPECT_EQ(FrameNames(dragon), std::vector<std::string>{"dragonnumber_10.png"});
    EXPECT_EQ(dragon->getContentSize().width, 30.f);
    EXPECT_EQ(dragon->getChildren()[0]->getAnchorPoint().y, 0.5f);
}

// Leaves out LoadTextImage, so no picture can be found. A row is then nullptr, and the word
// methods must attach nothing at all rather than a show with an empty node.
TEST_F(WordsTest, NoTextImageNoRows) {
    EXPECT_EQ(Dax::CDeffender::_CreateDigit(35, 0, true), nullptr);
    EXPECT_EQ(Dax::CDeffender::_CreateDigit(5), nullptr);
    WordsDeffender d(m_scenes);
    d.CreateBeHitWordsShow(Dax::EFRT_HURT, 35);
    d.CreateAttrChangeShow(Dax::EPA_MAXHP, 3);
    EXPECT_TRUE(d.GetShowObject()->GetOtherShows().empty());
}

TEST_F(WordsTest, HitWordsFanOutOverSevenTargetsAndWrap) {
    LoadTextImage();
    WordsDeffender d(m_scenes);
    // The offsets at which the drift ends. The eighth equals the first, because the seven targets
    // are used in turn.
    const engine::Vec2 targets[] = {{0, 180}, {-40, 185}, {-35, 193}, {-25, 208}, {-20, 194}, {-15, 194}, {-10, 190}, {0, 180}};
    // Crit and dodge alternate to show that both kinds draw from the same counter; with a counter
    // each, neighbouring words would share a target.
    for (int i = 0; i < 8; ++i) d.CreateBeHitWordsShow(i % 2 ? Dax::EFRT_DODGE : Dax::EFRT_CRIT, 12);
    // The counter wraps after the seventh word: it runs 0 to 6, returns to 0 for the eighth and is
    // left at 1.
    EXPECT_EQ(d.HitCounter(), 1);
    std::vector<COtherShow*> shows = Shows(d.GetShowObject(), "BeHitWordsShow");
    ASSERT_EQ(shows.size(), 8u);
    // The drift is over after 0.5 s, while the words still have to wait and fade, so they stand on
    // their targets and are not done.
    Step(0.5f);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(shows[i]->GetNode()->getPositionX(), targets[i].x);
        EXPECT_FLOAT_EQ(shows[i]->GetNode()->getPositionY(), targets[i].y);
        EXPECT_FALSE(shows[i]->IsDone());
    }
    Step(1.05f);  // wait 0.5, fade 0.5
    for (COtherShow* s : shows) EXPECT_TRUE(s->IsDone());
    // A finished word is only marked by IsDone; the display object drops it in OnUpdate, and a
    // step of 0 s is enough for that.
    d.GetShowObject()->OnUpdate(0.f);
    EXPECT_FALSE(d.GetShowObject()->HasOtherShow("BeHitWordsShow"));
}

TEST_F(WordsTest, HitWordsByKind) {
    LoadTextImage();
    // Position, scale and anchor are read straight after creation, before any Step, so they are
    // where each word starts and not where it drifts to. For the crit row the anchor comes to -1
    // and about -0.71, which is outside the row itself.
    struct Case {
        int type;
        std::vector<std::string> frames;  // batch children, or the one sprite's frame
        float x, y, scale;
        engine::Vec2 anchor;
    } cases[] = {
        // Row 20 x 14 with a 40 x 20 picture: anchor (-(40/20)/2, -(20/14)/2).
        {Dax::EFRT_CRIT, {"rednum_3.png", "rednum_5.png", "4_crit.png"}, 0, 150, 0.5f, {-1.f, -(20.f / 14.f) / 2}},
        {Dax::EFRT_DODGE, {"4_dodge.png"}, 0, 150, 0.5f, {0.5f, 0.5f}},
        {Dax::EFRT_JUMP, {"4_jump.png"}, 0, 150, 0.5f, {0.5f, 0.5f}},
        {Dax::EFRT_WITHSTAND, {"4_withstand.png"}, 0, 150, 0.5f, {0.5f, 0.5f}},
        {Dax::EFRT_HURT, {"bloodnum_3.png", "bloodnum_5.png"}, 8, 140, 1.f, {0.5f, 0.5f}},
        {Dax::EFRT_COMBO, {"bloodnum_3.png", "bloodnum_5.png", "2_attribute_combohit.png"}, 0, 147, 1.f, {0.f, 0.f}},
        {6, {}, 0, 0, 0, {0, 0}},
        {-1, {}, 0, 0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A fresh defender for each case, so that the counter starts at 0 and the list holds this
        // case's word only.
        WordsDeffender d(m_scenes);
        d.CreateBeHitWordsShow(static_cast<Dax::EFightResultType>(c.type), 35);
        std::vector<COtherShow*> shows = Shows(d.GetShowObject(), "BeHitWordsShow");
        if (c.frames.empty()) {
            EXPECT_TRUE(shows.empty());
            // An unknown type must not use up a target either, or the next real word would skip
            // one.
            EXPECT_EQ(d.HitCounter(), 0);
            continue;
        }
        ASSERT_EQ(shows.size(), 1u);
        engine::Node* node = shows[0]->GetNode();
        // Words with a number are a batch of digits plus picture, while those without one are a
        // single sprite. The node's type tells which check applies.
        if (auto* batch = dynamic_cast<engine::SpriteBatch*>(node)) {
            EXPECT_EQ(FrameNames(batch), c.frames);
        } else {
            EXPECT_EQ(static_cast<engine::Sprite*>(node)->getFrameName(), c.frames[0]);
        }
        EXPECT_FLOAT_EQ(node->getPositionX(), c.x);
        EXPECT_FLOAT_EQ(node->getPositionY(), c.y);
        EXPECT_FLOAT_EQ(node->getScale(), c.scale);
        EXPECT_FLOAT_EQ(node->getAnchorPoint().x, c.anchor.x);
        EXPECT_FLOAT_EQ(node->getAnchorPoint().y, c.anchor.y);
        // The hurt recipe is over after 0.8 s, the be-hit one after 1.5 s.
        const bool hurt = c.type == Dax::EFRT_HURT || c.type == Dax::EFRT_COMBO;
        // Hurt and combo words follow their own path and take no place in the fan, so they leave
        // the counter alone.
        EXPECT_EQ(d.HitCounter(), hurt ? 0 : 1);
        // 0.85 s lies between the two durations, 0.8 and 1.5 s, so IsDone tells which recipe the
        // word was given.
        Step(0.85f);
        EXPECT_EQ(shows[0]->IsDone(), hurt);
    }
    // The combo picture sits a quarter of its width left of the row.
    WordsDeffender d(m_scenes);
    d.CreateBeHitWordsShow(Dax::EFRT_COMBO, 35);
    // Child 2 is the picture, after the digits 3 and 5. It is 40 wide, and a quarter of that is
    // 10.
    EXPECT_FLOAT_EQ(Shows(d.GetShowObject(), "BeHitWordsShow")[0]->GetNode()->getChildren()[2]->getPositionX(), -10.f);
    // Without a display object nothing is attached and nothing breaks.
    WordsDeffender bare(m_scenes, false);
    bare.CreateBeHitWordsShow(Dax::EFRT_CRIT, 35);
    bare.CreateBeHitWordsShow(Dax::EFRT_HURT, 35);
    // Only the crit word counts, and it does so even with no display object to attach to; the hurt
    // word leaves the counter as it was.
    EXPECT_EQ(bare.HitCounter(), 1);
}

TEST_F(WordsTest, AttributeWordsQueueAtHalfSecondSteps) {
    LoadTextImage();
    WordsDeffender d(m_scenes);
    d.CreateAttrChangeShow(Dax::EPA_MAXHP, 35);
    d.CreateAttrChangeShow(Dax::EPA_ATTACK, -7);
    d.CreateAttrChangeShow(Dax::EPA_MOVESPEED, 2);
    d.CreateAttrChangeShow(Dax::EPA_LUCK, 3);  // id 15 has no words
    d.CreateAttrChangeShow(static_cast<Dax::EPlayerAttributes>(99), 3);
    std::vector<COtherShow*> shows = Shows(d.GetShowObject(), "AttrChange");
    // Two of the five calls attach nothing: the attribute without words and the value 99 outside
    // the enum.
    ASSERT_EQ(shows.size(), 3u);

    // "+35" is 28 x 14 with a 40 x 20 picture.
    engine::Node* first = shows[0]->GetNode();
    EXPECT_EQ(FrameNames(first), (std::vector<std::string>{"plus.png", "bloodnum_3.png", "bloodnum_5.png", "2_attribute_lifelimit.png"}));
    // Worked out, the row starts at x -34, half of the joint width 28 + 40. Its anchor x is about
    // -0.71, and the picture sits at -10, -3 inside it, which centres its 20 on the 14 high
    // digits.
    EXPECT_FLOAT_EQ(first->getPositionX(), -(28.f + 40.f) / 2);
    EXPECT_FLOAT_EQ(first->getPositionY(), 50.f);
    EXPECT_FLOAT_EQ(first->getScale(), 1.5f);
    EXPECT_FLOAT_EQ(first->getAnchorPoint().x, -(40.f / 28.f) / 2);
    EXPECT_FLOAT_EQ(first->getChildren()[3]->getPositionX(), -10.f);
    EXPECT_FLOAT_EQ(first->getChildren()[3]->getPositionY(), (14.f - 20.f) / 2);
    EXPECT_EQ(FrameNames(shows[1]->GetNode())[0], "minus.png");

    // Reads the nodes through the snapshot in shows, so it may be called only until OnUpdate drops
    // them.
    auto visible = [&]() {
        std::vector<bool> v;
        for (COtherShow* s : shows) v.push_back(s->GetNode()->isVisible());
        return v;
    };
    // The waits are 0, 0.5 and 1.0 s, by the number of words already queued. The checks sit on
    // both sides of each start: at 0.45 and 0.55 s for the second word, at 0.95 and 1.05 s for the
    // third.
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
    Step(0.45f);
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
    Step(0.1f);
    EXPECT_EQ(visible(), (std::vector<bool>{true, true, false}));
    Step(0.4f);
    EXPECT_EQ(visible(), (std::vector<bool>{true, true, false}));
    Step(0.1f);
    EXPECT_EQ(visible(), (std::vector<bool>{true, true, true}));
    // Once the display object has dropped the finished ones, the next change shows at once.
    // Each recipe lasts 1.0 s: at 1.55 s the first two are over, the third runs until 2.0 s.
    Step(0.5f);
    EXPECT_TRUE(shows[0]->IsDone());
    EXPECT_TRUE(shows[1]->IsDone());
    EXPECT_FALSE(shows[2]->IsDone());
    // This brings the clock to 2.55 s, past the third word's end. OnUpdate then empties the list,
    // and with nothing queued the next word gets no wait.
    Step(1.0f);
    d.GetShowObject()->OnUpdate(0.f);
    EXPECT_FALSE(d.GetShowObject()->HasOtherShow("AttrChange"));
    d.CreateAttrChangeShow(Dax::EPA_MAXHP, 1);
    EXPECT_TRUE(Shows(d.GetShowObject(), "AttrChange")[0]->GetNode()->isVisible());
}

// The words stand and rise in design pixels: on a high-density display both the
// resting height and the rise target halve, while colour and font size stay.
TEST_F(WordsTest, SkillWordsStandAndRiseInDesignPixels) {
    struct Case {
        const char* name;
        bool retina;
        float restY, riseY;
    } cases[] = {
        {"normal display", false, 75.f, 120.f},
        {"high density", true, 37.5f, 60.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the defender and its words are made, since their positions are compared right
        // after creation.
        SetRetina(c.retina);
        WordsDeffender d(m_scenes);
        d.CreateSkillWordsShow("Swift");
        std::vector<COtherShow*> shows = Shows(d.GetShowObject(), "SkillWords");
        ASSERT_EQ(shows.size(), 1u);
        auto* first = dynamic_cast<engine::Label*>(shows[0]->GetNode());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getString(), "Swift");
        EXPECT_EQ(first->getFontSize(), 22.f);
        EXPECT_EQ(first->getColor(), engine::Color3B(0, 255, 0));
        EXPECT_FLOAT_EQ(first->getAnchorPoint().x, 0.5f);
        EXPECT_FLOAT_EQ(first->getAnchorPoint().y, 0.5f);
        EXPECT_FLOAT_EQ(first->getPositionX(), 0.f);
        EXPECT_FLOAT_EQ(first->getPositionY(), c.restY);

        // Words arriving while the first still runs push it up to the rise target.
        Step(0.5f);
        d.CreateSkillWordsShow("Stone");
        // The earlier list is a copy and doesn't hold the second words, so it is fetched again.
        shows = Shows(d.GetShowObject(), "SkillWords");
        ASSERT_EQ(shows.size(), 2u);
        EXPECT_FLOAT_EQ(shows[1]->GetNode()->getPositionY(), c.restY);
        // Long enough for the push to finish. The newer words stay at the resting height, as
        // nothing has arrived after them to push them up.
        Step(1.0f);
        EXPECT_FLOAT_EQ(first->getPositionX(), 0.f);
        EXPECT_FLOAT_EQ(first->getPositionY(), c.riseY);
        EXPECT_FLOAT_EQ(shows[1]->GetNode()->getPositionY(), c.restY);
    }
    // The loop ends with the high-density case, so the normal display is put back before the test
    // returns.
    SetRetina(false);
}

class SpeakTest : public WordsTest {
protected:
    // The base set-up comes first, as LoadTextImage writes below its m_root. Each bubble test
    // needs the frame it loads: without "currency_frame_bubble.png" StartSpeak shows nothing.
    void SetUp() override {
        WordsTest::SetUp();
        LoadTextImage();
    }
    // Bubble and text are two shows under the one key "EntitySpeak", so only the node's type tells
    // them apart. Returns nullptr when no bubble is up.
    engine::NinePatch* Bubble(WordsDeffender& d) {
        for (COtherShow* s : Shows(d.GetShowObject(), "EntitySpeak"))
            if (auto* b = dynamic_cast<engine::NinePatch*>(s->GetNode())) return b;
        return nullptr;
    }
    engine::Label* Text(WordsDeffender& d) {
        for (COtherShow* s : Shows(d.GetShowObject(), "EntitySpeak"))
            if (auto* l = dynamic_cast<engine::Label*>(s->GetNode())) return l;
        return nullptr;
    }
};

// Repeats whole pieces, so a character of several bytes is never cut: Repeat(cjk, 20) is 60 bytes
// but 20 characters.
std::string Repeat(const std::string& piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

TEST_F(SpeakTest, BubbleSizeFollowsTheLabelMetrics) {
    const std::string cjk = "\xE4\xB8\xAD";  // 中: one em wide
    // Twenty characters of 14 fill 280 exactly and stay on one line. Thirty need 420, so two
    // lines, 34 high; 41 need 574, more than two lines hold, so three, 51 high. At high density 20
    // characters of 10 need 200 against a limit of 140 and give two lines, 24 high. The bubble
    // adds 30 each way, or 15 at high density.
    struct Case {
        const char* name;
        bool retina;
        std::string text;
        float bubbleW, bubbleH, labelW, labelH;
    } cases[] = {
        // Size 14: ASCII 7 wide, CJK 14, lines 17 high.
        {"one word", false, "hi", 14 + 30, 17 + 30, 14, 17},
        {"exactly 280", false, Repeat(cjk, 20), 280 + 30, 17 + 30, 280, 17},
        {"wraps at 280", false, Repeat(cjk, 30), 280 + 30, 34 + 30, 280, 34},
        {"three lines", false, Repeat(cjk, 41), 280 + 30, 51 + 30, 280, 51},
        // High density: size 10 (lines 12 high), the design sizes halve.
        {"retina wraps at 140", true, Repeat(cjk, 20), 140 + 15, 24 + 15, 140, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRetina(c.retina);
        WordsDeffender d(m_scenes);
        d.StartSpeak(c.text, 3000, false);
        engine::NinePatch* bubble = Bubble(d);
        engine::Label* label = Text(d);
        ASSERT_NE(bubble, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getFontSize(), c.retina ? 10.f : 14.f);
        EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::Center);
        EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::Top);
        EXPECT_EQ(bubble->getContentSize().width, c.bubbleW);
        EXPECT_EQ(bubble->getContentSize().height, c.bubbleH);
        EXPECT_EQ(label->getContentSize().width, c.labelW);
        EXPECT_EQ(label->getContentSize().height, c.labelH);
        // The cap insets are measured on the 320 x 65 picture, not on the screen, so they are the
        // same at both densities.
        EXPECT_EQ(bubble->getCapInsets().size.width, 290.f);
        EXPECT_EQ(bubble->getCapInsets().size.height, 45.f);
        EXPECT_EQ(d.GetShowObject()->CountOtherShow("EntitySpeak"), 2);
    }
    SetRetina(false);
}

TEST_F(SpeakTest, BubbleSitsOverTheFigureAndHalfLowerInWater) {
    mapw::MapEntry entry;
    entry.id = 1001;
    entry.grid = entitytest::Grid({"~..", "..."});
    entry.writeLayout = false;
    mapw::MapSetWriter maps;
    maps.Add(entry);
    WriteMaps(maps);
    Dax::GameMap map;
    map.LoadMap(1001);
    // Checks the map before using it: if both tiles were of one kind, the two cases below could
    // not differ for the reason they test.
    ASSERT_TRUE(map.bIsWater(0, 0));
    ASSERT_FALSE(map.bIsWater(1, 0));
    // Over land the bubble stands at 80 + 40 = 120; water takes 40 off again and leaves 80. The
    // text starts 20 above the bubble's lower edge, at 140 and 100.
    struct Case {
        unsigned short x;
        float y;  // object height 80 (+ 40, water: - 40)
    } cases[] = {{1, 120}, {0, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        WordsDeffender d(m_scenes);
        // The tile comes before StartSpeak, because the position is read straight afterwards with
        // no Update in between. The defender is not handed the map, so map has to stay alive while
        // it speaks.
        d.PutOnTile(c.x, 0);
        d.StartSpeak("hello", 3000, false);
        ASSERT_NE(Bubble(d), nullptr);
        EXPECT_EQ(Bubble(d)->getPositionY(), c.y);
        // Anchor y 0 makes the position the lower edge, so a taller bubble grows upwards and away
        // from the figure.
        EXPECT_EQ(Bubble(d)->getAnchorPoint().y, 0.f);
        EXPECT_EQ(Bubble(d)->getAnchorPoint().x, 0.5f);
        EXPECT_EQ(Text(d)->getPositionY(), c.y + 20);
    }
}

TEST_F(SpeakTest, PicksOneEntryAndNeverAnEmptyOne) {
    // Without the empty pieces ";a;;b;c;" has three entries, and a draw is taken modulo 3: 0, 1, 2
    // give a, b, c, then 4 gives b and 5 gives c. If empty pieces counted, draw 0 would pick the
    // one before the first separator.
    std::vector<long> draws = {0, 1, 2, 4, 5};
    size_t next = 0;
    os::SetRandomForTest([&]() { return draws[next++ % draws.size()]; });
    WordsDeffender d(m_scenes);
    std::vector<std::string> said;
    for (int i = 0; i < 5; ++i) {
        d.StartSpeak(";a;;b;c;", 3000, true);
        ASSERT_NE(Text(d), nullptr);
        said.push_back(Text(d)->getString());
        // The same defender speaks five times, and each new bubble replaces the last; otherwise
        // the count would grow by 2 each round.
        EXPECT_EQ(d.GetShowObject()->CountOtherShow("EntitySpeak"), 2);
    }
    EXPECT_EQ(said, (std::vector<std::string>{"a", "b", "c", "b", "c"}));
    // Without picking, separators are text like any other.
    d.StartSpeak("a;b", 3000, false);
    EXPECT_EQ(Text(d)->getString(), "a;b");
    struct Case {
        const char* text;
        bool pickOne;
    } silent[] = {{";;;", true}, {";", true}, {"", false}, {"", true}};
    for (const Case& c : silent) {
        SCOPED_TRACE(c.text);
        // The bubble "a;b" is still up when the first of these runs, so a text with nothing to say
        // must also take down the one before it.
        d.StartSpeak(c.text, 3000, c.pickOne);
        EXPECT_FALSE(d.GetShowObject()->HasOtherShow("EntitySpeak"));
    }
}

TEST_F(SpeakTest, CountdownStopsTheBubble) {
    WordsDeffender d(m_scenes);
    d.StartSpeak("hello", 1500.7f, false);
    // The time is kept in whole milliseconds and the fraction is dropped. Update gets seconds: 1.0
    // takes 1000 off and leaves 500, and 0.5 then brings it to 0, which ends the bubble.
    EXPECT_EQ(d.GetSpeakTime(), 1500);
    d.Update(1.0f);
    EXPECT_TRUE(d.IsSpeaking());
    EXPECT_EQ(d.GetSpeakTime(), 500);
    EXPECT_TRUE(d.GetShowObject()->HasOtherShow("EntitySpeak"));
    d.Update(0.5f);
    EXPECT_FALSE(d.IsSpeaking());
    EXPECT_FALSE(d.GetShowObject()->HasOtherShow("EntitySpeak"));

    // Duration 0 stays until the next bubble or StopSpeak.
    d.StartSpeak("hello", 0, false);
    // Ten seconds pass with no effect, so 0 means no countdown and not one that has already run
    // out.
    d.Update(10.f);
    EXPECT_TRUE(d.GetShowObject()->HasOtherShow("EntitySpeak"));
    d.StartSpeak("again", 0, false);
    EXPECT_EQ(d.GetShowObject()->CountOtherShow("EntitySpeak"), 2);
    d.StopSpeak();
    EXPECT_FALSE(d.GetShowObject()->HasOtherShow("EntitySpeak"));

    // Without the bubble frame or a display object no bubble is shown.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("currency_frame_bubble.png");
    d.StartSpeak("hello", 3000, false);
    // The text is not shown alone when the frame is missing: bubble and label come together or not
    // at all.
    EXPECT_FALSE(d.GetShowObject()->HasOtherShow("EntitySpeak"));
    WordsDeffender bare(m_scenes, false);
    bare.StartSpeak("hello", 3000, false);
    // The countdown is set even with no display object, so the speaking state does not depend on
    // anything being drawn.
    EXPECT_EQ(bare.GetSpeakTime(), 3000);
}

}  // namespace
