// The hero's debuff row: which buffs enter it, where their icons stand, the countdown
// texts, the blinking of the last ten seconds, hiding past zero, and the row form that
// exists only while a debuff shows.
#include "BuffKit.h"

#include <cmath>

#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Logic/Buff/DeBuffLogic.h"
#include "Utility/Utility.h"

namespace bufftest {
namespace {

const int kPoison = 601;
const int kSlow = 602;
const int kBurn = 603;
const int kShield = 501;       // kind 1
const int kLongName = 604;     // an icon name past 114 characters
const int kNoFrame = 605;      // an icon without a frame

// With its prefix and ending the frame name comes to 9 + 150 + 4 = 163 characters.
const std::string kLongIcon(150, 'x');

class DebuffRowTest : public BuffTest {
protected:
    void SetUp() override
    {
        BuffTest::SetUp();
        // These are the row's own unit words, with other ids than the tip's; its texts show one
        // unit at a time.
        words = {{100210051, "秒"}, {100210052, "分钟"}, {100210053, "小时"}};
        buffs = {Row(kPoison, 2), Row(kSlow, 2), Row(kBurn, 2), Row(kShield, 1),
                 Row(kLongName, 2, 60, 1, "", kLongIcon), Row(kNoFrame, 2)};
    }
    void TearDown() override
    {
        // The row listens to the hero, so it is destroyed while the base fixture still stands.
        m_row.reset();
        BuffTest::TearDown();
    }
    void Start()
    {
        // The frame is removed after the base start, which puts the icons of all listed buffs on
        // the sheet. The macro leaves only this function on a failure, so the tests wrap their own
        // call of Start() as well.
        ASSERT_NO_FATAL_FAILURE(BuffTest::Start());
        // kNoFrame's frame is not on the sheet.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("skill_60_i605.png");
    }
    Dax::CDeBuffLogic* Make()
    {
        // Create() returns null without a hero, and then this function does too. The new row is
        // made before reset() deletes an old one, so a second call in one test would have both
        // listening for a moment.
        m_row.reset(Dax::CDeBuffLogic::Create());
        return m_row.get();
    }
    // The reference points into the row's list. It is good only until a debuff is added or
    // removed; at() throws on a bad index.
    const Dax::SDeBuffInfo& Entry(size_t i) const { return m_row->GetList().at(i); }
    std::string Countdown(size_t i) const { return Entry(i).m_pBuffTimeText->GetText(); }
    std::vector<uint64_t> Ids() const
    {
        std::vector<uint64_t> ids;
        for (const Dax::SDeBuffInfo& e : m_row->GetList())
            ids.push_back(e.llInstanceId);
        return ids;
    }

    std::unique_ptr<Dax::CDeBuffLogic> m_row;
};

TEST_F(DebuffRowTest, WithoutAHeroThereIsNoRow)
{
    // Start() is left out on purpose, so there is no hero to read from.
    EXPECT_EQ(Make(), nullptr);
}

TEST_F(DebuffRowTest, HeldDebuffsShowAtCreationAndOnlyKindTwoEnters)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const uint64_t a = Give(kPoison, 45);
    Give(kShield, 45);
    ASSERT_NE(Make(), nullptr);
    EXPECT_EQ(Ids(), std::vector<uint64_t>{a});
    ASSERT_TRUE(Registered(m_row->GetRowForm()));
    EXPECT_TRUE(m_row->GetRowForm()->isVisible());
    EXPECT_EQ(Entry(0).m_pSprite->getParent(), m_row->GetSpriteBatch());
    EXPECT_EQ(Entry(0).m_pFuncDeBuffForm->getParent(), m_row->GetRowForm());
    EXPECT_EQ(Countdown(0), "45");  // a plain number until the first update
    // The first shield was skipped when the row read the held buffs; this one arrives as an event,
    // so the kind is checked on both paths.
    Give(kShield, 30);
    EXPECT_EQ(m_row->GetList().size(), 1u);
    // A step of 0 takes no time off but still rewrites the text, now with its unit.
    m_row->update(0.f);
    EXPECT_EQ(Countdown(0), "45秒");
}

TEST_F(DebuffRowTest, TheRowIsCentredAtTwoHundredUnitsHigh)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(Make(), nullptr);
    const float y = PixelToPhysical(200);
    // Icons stand 60 units apart around 450: two at 450 - 30 and 450 + 30, three at 390, 450 and
    // 510.
    const std::vector<std::vector<float>> expected = {{450}, {420, 480}, {390, 450, 510}};
    const int kinds[] = {kPoison, kSlow, kBurn};
    for (size_t n = 0; n < expected.size(); ++n) {
        SCOPED_TRACE(n + 1);
        Give(kinds[n]);
        ASSERT_EQ(m_row->GetList().size(), n + 1);
        // The loop starts at 0 again after each addition, because a new icon shifts those already
        // shown.
        for (size_t i = 0; i <= n; ++i) {
            // Only x is cut to a whole number, and only after the conversion to physical units; y
            // keeps its fraction.
            const float x = std::trunc(PixelToPhysical(expected[n][i]));
            EXPECT_EQ(Entry(i).m_pFuncDeBuffForm->getPosition(), engine::Vec2(x, y));
            EXPECT_EQ(Entry(i).m_pSprite->getPosition(), engine::Vec2(x, y));
            EXPECT_EQ(Entry(i).m_pBuffTimeText->getPosition(),
                      engine::Vec2(PixelToPhysical(-30), PixelToPhysical(-38)));
            EXPECT_EQ(Entry(i).m_pBuffTimeText->GetFontType(), 0);
        }
    }
}

TEST_F(DebuffRowTest, TheCountdownTextRoundsMinutesAndHoursUp)
{
    struct Case {
        long long seconds;
        const char* text;
    };
    ASSERT_NO_FATAL_FAILURE(Start());
    // Minutes and hours are the whole quotient plus one: 61 / 60 + 1 = 2, 3599 / 60 + 1 = 60 and
    // 7200 / 3600 + 1 = 3. Exact multiples go up too, so 60 s reads 2 minutes. Below zero the text
    // is empty.
    const Case cases[] = {{0, "0秒"},       {45, "45秒"},      {59, "59秒"},       {60, "2分钟"},
                          {61, "2分钟"},    {3599, "60分钟"},  {3600, "2小时"},    {7200, "3小时"},
                          {-1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // The old content shows that the output is overwritten, also in the negative case, where
        // the result is empty.
        std::string out = "old";
        EXPECT_EQ(Dax::CDeBuffLogic::_GetTimeString(c.seconds, out), c.text);
        EXPECT_EQ(out, c.text);
    }
    // And through the row, after its first update.
    ASSERT_NE(Make(), nullptr);
    Give(kPoison, 45);
    Give(kSlow, 61);
    Give(kBurn, 7200);
    m_row->update(0.f);
    EXPECT_EQ(Countdown(0), "45秒");
    EXPECT_EQ(Countdown(1), "2分钟");
    EXPECT_EQ(Countdown(2), "3小时");
}

TEST_F(DebuffRowTest, TheLastTenSecondsBlinkAndBelowZeroTheIconHides)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(Make(), nullptr);
    // Halves are exact in binary, so the time left after each frame is exact: 10.0 after frame 4,
    // 9.0 after frame 6, 8.0 after frame 8.
    Give(kPoison, 12.5);
    // The reference may be kept for the whole test, since nothing joins or leaves the list.
    const Dax::SDeBuffInfo& e = Entry(0);
    std::vector<std::string> texts;
    // Half-second frames: whole seconds drop at 12, 11, 10, ... 0, then -1.
    for (int frame = 0; frame < 28; ++frame) {
        m_row->update(0.5f);
        if (texts.empty() || texts.back() != Countdown(0))
            texts.push_back(Countdown(0));
        if (frame == 4) {
            // Remaining 10.0: the drop to 10 (at 10.5) turned the blink on at full opacity.
            EXPECT_EQ(e.m_pSprite->getOpacity(), 255);
            EXPECT_TRUE(e.bBlink);
        }
        if (frame == 6) {
            EXPECT_EQ(e.m_pSprite->getOpacity(), 130);  // the drop to 9
        }
        if (frame == 8) {
            EXPECT_EQ(e.m_pSprite->getOpacity(), 255);  // the drop to 8
        }
        // Frame 24 leaves exactly 0 and the icon still has to show. The loop ends at 12.5 - 14 =
        // -1.5, where the hidden state is checked.
        if (frame < 25) {
            EXPECT_TRUE(e.m_pSprite->isVisible());
            EXPECT_TRUE(e.m_pFuncDeBuffForm->isVisible());
        }
    }
    EXPECT_EQ(texts.front(), "12秒");
    EXPECT_EQ(texts.back(), "");  // below zero the text is empty
    EXPECT_FALSE(e.m_pSprite->isVisible());
    EXPECT_FALSE(e.m_pFuncDeBuffForm->isVisible());
    EXPECT_EQ(m_row->GetList().size(), 1u);  // the entry stays until the hero removes it
}

TEST_F(DebuffRowTest, TwelveAndAHalfSecondsKeepFullOpacityUntilTen)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(Make(), nullptr);
    Give(kPoison, 12.5);
    const Dax::SDeBuffInfo& e = Entry(0);
    const float frame = 1.f / 60.f;
    int frames = 0;
    // The condition ends once less than 11 s remain, because 10.99 truncates to 10. From 12.5 that
    // takes 1.5 s, or about 90 frames.
    while (std::trunc(e.fRemaining) > 10) {
        EXPECT_EQ(e.m_pSprite->getOpacity(), 255);
        EXPECT_FALSE(e.bBlink);
        m_row->update(frame);
        ++frames;
    }
    EXPECT_TRUE(e.bBlink);
    EXPECT_EQ(e.m_pSprite->getOpacity(), 255);
    // Within the second the state holds; the next drop dims it.
    const float tenth = e.fRemaining;
    // The blink state flips once per whole second and not per frame, so this runs to the first
    // value below 10 before the opacity is read again.
    while (std::trunc(e.fRemaining) == std::trunc(tenth))
        m_row->update(frame);
    EXPECT_EQ(e.m_pSprite->getOpacity(), 130);
    EXPECT_FALSE(e.bBlink);
    // Summing 1/60 in floats can reach the border a frame early or late.
    EXPECT_NEAR(frames, 90, 2);  // 1.5 s of frames
}

TEST_F(DebuffRowTest, ASecondAddOfAShownDebuffAddsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const uint64_t a = Give(kPoison);
    ASSERT_NE(Make(), nullptr);
    // The event names a debuff the row already shows, as when the row read it at creation and the
    // add is raised afterwards.
    CAddBuff again(a);
    Raise(again);
    EXPECT_EQ(Ids(), std::vector<uint64_t>{a});
    ASSERT_NE(m_row->GetSpriteBatch(), nullptr);
    // The batch is counted as well, since a second sprite could be there without a second entry in
    // the list.
    EXPECT_EQ(m_row->GetSpriteBatch()->getChildrenCount(), 1u);
}

TEST_F(DebuffRowTest, AChangedTimeDoesNotReachTheRow)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const uint64_t a = Give(kPoison, 45);
    ASSERT_NE(Make(), nullptr);
    // The hero's record is changed first and then announced, so a row that did listen to changes
    // would find the new time of 5.
    m_hero->GetBuff(static_cast<unsigned long long>(a))->dTime = 5;
    CChangeBuff changed(a);
    Raise(changed);
    EXPECT_FLOAT_EQ(Entry(0).fRemaining, 45.f);
}

TEST_F(DebuffRowTest, RemovingTheLastDebuffRemovesTheRowAndTheNextMakesANewOne)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(Make(), nullptr);
    // The row object exists without debuffs, but its form does not; the first debuff makes it.
    EXPECT_EQ(m_row->GetRowForm(), nullptr);
    const uint64_t a = Give(kPoison);
    const uint64_t b = Give(kSlow);
    Take(a);
    ASSERT_EQ(Ids(), std::vector<uint64_t>{b});
    // The icon left over moves from its place in a pair, at 480, back to the centre.
    EXPECT_EQ(Entry(0).m_pFuncDeBuffForm->getPositionX(), std::trunc(PixelToPhysical(450)));
    Take(b);
    EXPECT_EQ(m_row->GetRowForm(), nullptr);
    EXPECT_EQ(Windows(), 0u);
    m_row->update(1.f);  // no row: nothing to count
    Give(kBurn, 20);
    ASSERT_TRUE(Registered(m_row->GetRowForm()));
    // One child means that the new batch starts empty and takes over nothing from the one removed
    // with the old form.
    EXPECT_EQ(m_row->GetSpriteBatch()->getChildrenCount(), 1u);
}

TEST_F(DebuffRowTest, ALongIconNameIsUsedWholeAndAMissingPieceShowsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(Make(), nullptr);
    const uint64_t longer = Give(kLongName);
    ASSERT_EQ(Ids(), std::vector<uint64_t>{longer});
    // The lookup uses all 163 characters, so a name cut short on the way would have found no frame
    // and made no entry.
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->spriteFrameByName("skill_60_" + kLongIcon + ".png"), nullptr);
    Take(longer);

    Give(kNoFrame);
    EXPECT_TRUE(m_row->GetList().empty());
    // The failed icon was the first of its row, so the form must not be left standing without an
    // entry.
    EXPECT_EQ(m_row->GetRowForm(), nullptr);
    Cut("debuff.ui", {"static_txt"});
    Give(kPoison);
    EXPECT_TRUE(m_row->GetList().empty());
    // The layouts are restored first, so that the dropped debuff_form.ui is the only piece missing
    // for the next debuff.
    ASSERT_TRUE(uiw::SaveBuffLayouts(m_root));
    Drop("debuff_form.ui");
    Give(kSlow);
    EXPECT_TRUE(m_row->GetList().empty());
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(DebuffRowTest, DestroyingTheRowTakesItsFormAndItsListeners)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Give(kPoison);
    ASSERT_NE(Make(), nullptr);
    ASSERT_EQ(Windows(), 1u);
    m_row.reset();
    EXPECT_EQ(Windows(), 0u);
    // Had a listener stayed with the hero, this event would call into the deleted row.
    Give(kSlow);  // nobody listens any more
    EXPECT_EQ(Windows(), 0u);
}

}  // namespace
}  // namespace bufftest
