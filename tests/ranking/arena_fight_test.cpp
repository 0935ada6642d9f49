// The arena's fight replay and its result dialog: the reply read whole or dropped, five
// rounds a second apart with damage from the generator, the bars, skipping, the end with
// the result and the server told once; the result's texts and its way back to the arena.

#include "RankingKit.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "Engine/Sprite.h"
#include "SDK/Animation/NewAnimation.h"
#include "ShowObject/DressUpAnimationShow.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Challenge/Result.h"
#include "Logic/Challenge/zhandouUI.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/COtherShow.h"
#include "Utility/Utility.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"
#include "loopback/ArenaMessages.h"
#include "fixtures/TransferWorld.h"
#include "ui/ArenaFightLayouts.h"
#include "ui/ImageFixture.h"

using namespace rankingtest;
using Dax::CResult;
using Dax::CzhandouUI;

namespace {

// The rival's id is in no list these tests load, so the replay finds no figures for him and his
// base damage and HP are 0.
const uint64_t kOpponent = 7701;
// All eight bytes differ, so a key that is cut or has its bytes reordered cannot pass for the
// right one.
const uint64_t kFightKey = 0x0102030405060708ULL;

// The text expected for a word id: 111100038 gives "t111100038".
std::string T(int id) { return "t" + std::to_string(id); }

// 177102: result, four values, the opponent, the fight key.
std::string FightReply(int32_t result, int32_t v2 = 22, int32_t v3 = 33, int32_t v4 = 44)
{
    loopback::ArenaFight fight;
    fight.result = result;
    fight.values[0] = v2;
    fight.values[1] = v3;
    fight.values[2] = v4;
    // The fourth value is fixed at 55 because the result message carries only the first three. If
    // it leaked into that message, the payload comparison in the round test would fail.
    fight.values[3] = 55;
    fight.opponent = kOpponent;
    fight.key = kFightKey;
    return loopback::EncodeArenaFight(fight);
}

// A null form, a missing child and a child of another type all give null, so a test asserts the
// pointer before using it.
template <class W>
W* Find(Dax::CWidgetForm* form, const std::string& name)
{
    return form ? dynamic_cast<W*>(form->GetChild(name)) : nullptr;
}

std::string Text(Dax::CWidgetForm* form, const std::string& name)
{
    auto* t = Find<Dax::CStaticText>(form, name);
    return t ? t->GetText() : "<none>";
}

} // namespace

class ArenaFight : public RankingTest {
protected:
    // m_omit and m_effectAction are turned into files here. A test that changes them does so
    // before EnterArena, or the change would not reach the assets.
    void ExtraAssets() override
    {
        ASSERT_TRUE(uiw::SaveArenaFightAssets(m_assets));
        // Saved after the full set, so that a layout without the named children takes the place of
        // the whole one.
        for (const auto& omit : m_omit) ASSERT_TRUE(uiw::SaveArenaFightLayout(m_assets, omit.first, omit.second));
        // The world's figures and effects, and the replay's effect drawn lighter and larger.
        std::vector<std::string> folders = {"animation/playerwalk/21/", "animation/playerwalk/22/",
                                            "animation/playerwalk/1/",  "animation/playerwalk/2/",
                                            "animation/playerwalk/0/",  "animation/playerride/0/",
                                            "animation/effect/uer/8/"};
        // The mount, mount weapon and cloak looks the dressing tests use.
        for (const char* look : {"mountup/0/", "mountdown/0/", "mountup/23/", "mountdown/23/", "mountup/24/",
                                 "mountdown/24/", "horseweapon/male/handle/", "horseweapon/male/8/",
                                 "horseweapon/male/9/", "Cloak/3/", "playerride/1/"})
            folders.push_back(std::string("animation/") + look);
        std::vector<fixtures::EffectRecord> records;
        // The world's own folders and records are added before anything is written, so the figure
        // set and the effect table each go out once with both the world's entries and the
        // replay's.
        fixtures::AppendWorldEffects(folders, records);
        fixtures::EffectRecord effect;
        effect.key = "uer/8";
        // The replay plays the action after this one, so the default 3 is seen as animation 4.
        effect.action = m_effectAction;
        effect.blend = 1;
        effect.scale = 1.5;
        records.push_back(effect);
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, records));
    }
    void HeroRecord(fixtures::HeroEnterRecord& hero) override
    {
        // The round test starts from the 5000 HP that comes of this record, and its expected
        // values are worked out from that number.
        hero.attributes = {{5, 5000}, {8, 5000}};
    }
    // The rank text is a parameter so that one test can put stray format marks into it. The words
    // are set before Enter, and the sprite sheet is loaded after it because the damage digits are
    // looked up by frame name.
    void EnterArena(const std::string& rankText = "排名%d")
    {
        Words({111100038, 111100040, 111100047, 111100048});
        Word(111100041, rankText);
        Word(111100042, "声望%d");
        ASSERT_NO_FATAL_FAILURE(Enter());
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/textimage.plist");
    }
    // A replay made as the hub makes it on 177102.
    std::unique_ptr<CzhandouUI> Replay(const std::string& payload)
    {
        // The caller owns the replay and drives it through update, so a test decides exactly how
        // much time passes. The parser reads straight from the payload, which stays alive until
        // Init has returned.
        std::unique_ptr<CzhandouUI> ui(new CzhandouUI());
        Dax::CDataParse in(payload.data(), static_cast<unsigned int>(payload.size()));
        ui->Init(in);
        return ui;
    }
    // One step of the replay: a second counted, then played.
    static void Step(CzhandouUI& ui)
    {
        // The first call only brings the count to a full second. The round itself is played by the
        // next call, even one of no length, so a single update(1.f) would leave the rounds as they
        // were.
        ui.update(1.f);
        ui.update(0.f);
    }
    // The draws of the generator, in order, as the replay takes them.
    void Draws(std::vector<long> values)
    {
        // The list and the position are held by shared pointers, so copies of the function go on
        // from one common place instead of each starting over. Once the list is used up each draw
        // is 0, which makes A the bare base damage.
        auto shared = std::make_shared<std::vector<long>>(std::move(values));
        auto next = std::make_shared<size_t>(0);
        m_random = [shared, next]() -> long { return *next < shared->size() ? (*shared)[(*next)++] : 0; };
    }
    // Layout file name to the names of the children left out of it.
    std::map<std::string, std::set<std::string>> m_omit;
    // The effect table's action of the replay's effect.
    int m_effectAction = 3;
};

// The whole reply at the end is the counterpart of the cuts: it closes the country window and the
// side panels and leaves the replay open, while a cut does the reverse.
TEST_F(ArenaFight, AReplyThatDoesNotReadWholeIsDroppedAndTheReplayLetGo)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    const std::string whole = FightReply(1);
    for (const std::string& cut : loopback::NoticeCuts(whole)) {
        SCOPED_TRACE(cut.size());
        // Messages left by the cut before would otherwise be counted for this one.
        TakeHandled();
        std::unique_ptr<CzhandouUI> ui = Replay(cut);
        EXPECT_EQ(ui->GetWindow(), nullptr);
        // The whole reply carries result 1, so -1 shows that nothing of the cut was kept, even
        // where the result itself was still complete.
        EXPECT_EQ(ui->GetReply().nResult, -1);
        Frames(2);
        // Only the close: the country window and the side panels stay.
        EXPECT_EQ(TakeHandledOf({MsgId::kArenaReplayClose, MsgId::kCountryPanelClose, MsgId::kArenaPanelClose}),
                  (std::vector<unsigned int>{MsgId::kArenaReplayClose}));
    }
    TakeHandled();
    std::unique_ptr<CzhandouUI> ui = Replay(whole);
    EXPECT_EQ(ui->GetReply().llFightKey, kFightKey);
    EXPECT_EQ(ui->GetReply().llOpponentId, kOpponent);
    EXPECT_EQ(ui->GetRoundsLeft(), 5.f);
    // The closes are posted, not carried out inside Init, so frames must run before they can be
    // seen.
    Frames(2);
    EXPECT_EQ(TakeHandledOf({MsgId::kArenaReplayClose, MsgId::kCountryPanelClose, MsgId::kArenaPanelClose}),
              (std::vector<unsigned int>{MsgId::kCountryPanelClose, MsgId::kArenaPanelClose}));
}

// One pass plays a loss and one a win with the same draws. The result decides which of the two
// damages the hero takes: A when it is 0, B when it is 1.
TEST_F(ArenaFight, FiveRoundsASecondApartTakeTheDrawnDamageAndTheEndOpensTheResultAndTellsTheServerOnce)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    ASSERT_EQ(Hero()->GetHP(), 5000);
    struct Case {
        int result;
        // (draw for A, draw for B) per round.
        std::vector<long> draws;
        // The hero's HP after each round, from 5000. Lost: the A draws 0, 999, 1999, 5 and 123456
        // give 1000, 1999, 1999, 1005 and 1456, so 4000, 2001, 2, -1003, -2459. Won: the B draws
        // 0, 499, 1, 7 and 500 give 0, -499, -1, -7 and 0, so the HP climbs to 5507. The HP itself
        // is not held within any bounds.
        std::vector<float> heroHP;
    };
    // Base damage 1000 for the hero; the opponent is not listed, so its base is 0 and the
    // damage it takes is negative: A = 1000 + draw % 1000, B = 0 - (0 + draw % 500).
    const Case cases[] = {
        {0, {0, 0, 999, 499, 1999, 1, 5, 7, 123456, 500}, {4000, 2001, 2, -1003, -2459}},
        {1, {0, 0, 999, 499, 1999, 1, 5, 7, 123456, 500}, {5000, 5499, 5500, 5507, 5507}},
    };
    // Kept outside the loop because the server's record runs on from case to case: the second pass
    // expects two notices, not one.
    size_t told = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        Draws(c.draws);
        std::unique_ptr<CzhandouUI> ui = Replay(FightReply(c.result));
        ASSERT_NE(ui->GetWindow(), nullptr);
        EXPECT_EQ(ui->GetOpponentFullHP(), 0.f);
        // Drops the messages of the opening, so that what is looked up later belongs to the rounds
        // and the end.
        TakeHandled();
        for (int round = 0; round < 5; ++round) {
            // Not yet: the second is still being counted.
            ui->update(0.5f);
            // Half a second has been counted and no round is gone. The second half fills the
            // second and the call of no length plays the round. Halves are exact in a float, so
            // two of them make exactly 1.
            EXPECT_EQ(ui->GetRoundsLeft(), static_cast<float>(5 - round));
            ui->update(0.5f);
            ui->update(0.f);
            EXPECT_EQ(ui->GetRoundsLeft(), static_cast<float>(4 - round));
            EXPECT_FLOAT_EQ(ui->GetHeroHP(), c.heroHP[static_cast<size_t>(round)]) << round;
        }
        // The HP runs past both ends of the bar: -2459 must show as 0, and 5507 of 5000, about 110
        // percent, as 100.
        auto* bar = Find<Dax::CProgressUI>(ui->GetWindow(), "ProgressParam1");
        auto* other = Find<Dax::CProgressUI>(ui->GetWindow(), "ProgressParam2");
        ASSERT_TRUE(bar && other);
        // The bar holds its share within 0 to 100.
        EXPECT_FLOAT_EQ(bar->GetPercentage(), std::min(100.f, std::max(0.f, c.heroHP.back() / 5000.f * 100.f)));
        EXPECT_FLOAT_EQ(other->GetPercentage(), 0.f) << "an opponent of no HP is an empty bar";
        Frames(2);
        EXPECT_TRUE(HandledOf(MsgId::kArenaResultOpen).empty()) << "the end waits one more second";
        // The first step ends the replay. The second one is there to show that a finished replay
        // does not end again.
        Step(*ui);
        Step(*ui);
        Frames(2);
        const std::vector<std::string> results = HandledOf(MsgId::kArenaResultOpen);
        ASSERT_EQ(results.size(), 1u) << "ended once";
        // The payload is the result and the first three values; the 55 of the reply is not among
        // them.
        EXPECT_EQ(results[0], IntsPayload({c.result, 22, 33, 44}));
        const std::vector<loopback::ReceivedFrame> seen = AtServer(MsgId::kArenaFightSeen, ++told);
        ASSERT_EQ(seen.size(), told);
        // The notice carries the fight key and nothing else, eight bytes.
        const fixtures::Bytes key = fixtures::ByteWriter().U64(kFightKey).bytes();
        EXPECT_EQ(seen.back().payload, std::string(key.begin(), key.end()));
        // The replay is released and the result dialog it opened is closed, so that the next case
        // does not start with the last one's window still up.
        ui.reset();
        Post(MsgId::kArenaResultClose);
        Frames(2);
    }
}

TEST_F(ArenaFight, EachFigureShowsTheDamageItTookAndAtMostOneStepRunsAFrame)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    // Only the first round has draws of its own, 250 and 100, which cost the hero 1250. The second
    // round gets zeros and costs him 1000.
    Draws({250, 100});
    std::unique_ptr<CzhandouUI> ui = Replay(FightReply(0));
    ASSERT_NE(ui->GetHeroFigure(), nullptr);
    ASSERT_NE(ui->GetHeroEffect(), nullptr);
    // The effect is laid over the figure, so both must stand at the same point of the window. The
    // scale of 1.5 comes from the record the fixture adds to the effect table.
    EXPECT_EQ(ui->GetHeroEffect()->getPosition(), ui->GetHeroFigure()->getPosition());
    EXPECT_FLOAT_EQ(ui->GetHeroEffect()->getScale(), 1.5f);
    ASSERT_NE(ui->GetHeroEffect()->GetAnimation(), nullptr);
    EXPECT_EQ(ui->GetHeroEffect()->GetAnimation()->GetCurAniId(), 4) << "the effect's action + 1";
    EXPECT_EQ(ui->GetHeroFigure()->getParent(), ui->GetWindow());
    // A long frame counts its time; the frames after it play one step each.
    ui->update(2.5f);
    // 2.5 seconds are counted here but no round is played yet. The three calls that follow add no
    // time and live off this stock.
    EXPECT_EQ(ui->GetRoundsLeft(), 5.f);
    ui->update(0.f);
    EXPECT_EQ(ui->GetRoundsLeft(), 4.f);
    EXPECT_EQ(ui->GetHeroFigure()->CountOtherShow("BeHitWordsShow"), 1);
    ui->update(0.f);
    EXPECT_EQ(ui->GetRoundsLeft(), 3.f);
    EXPECT_EQ(ui->GetHeroFigure()->CountOtherShow("BeHitWordsShow"), 1) << "the last number replaces the one before";
    ui->update(0.f);
    // Two rounds have used two of the 2.5 seconds. The 0.5 left over is less than a round needs,
    // so this call plays nothing and the rest stays in the counter.
    EXPECT_EQ(ui->GetRoundsLeft(), 3.f);
    EXPECT_NEAR(CzhandouUI::GetSecondCounter(), 0.5f, 1e-5f);
}

// Adding one to the largest int would overflow, so the usual step to the next action cannot apply.
// The animation expected is the table's own value, not the value plus one.
TEST_F(ArenaFight, AnEffectActionAtTheTopOfTheTableRangeIsPlayedAsTheLastActionThere)
{
    // The largest action the table can hold: there is none after it, so the effect plays
    // that one and the replay goes on.
    m_effectAction = std::numeric_limits<int>::max();
    // Entering writes the effect table, so the action has to be in place by now.
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    std::unique_ptr<CzhandouUI> ui = Replay(FightReply(1));
    ASSERT_NE(ui->GetHeroEffect(), nullptr);
    ASSERT_NE(ui->GetHeroEffect()->GetAnimation(), nullptr);
    EXPECT_EQ(ui->GetHeroEffect()->GetAnimation()->GetCurAniId(), std::numeric_limits<int>::max());
    Step(*ui);
    EXPECT_EQ(ui->GetRoundsLeft(), 4.f);
}

// The sign flag decides where the minus comes from. Without it the number is taken character by
// character and "-" is looked up in the digit set; with it a separate plus or minus frame comes
// first and the digits are those of the absolute value.
TEST_F(ArenaFight, DigitsAreDrawnFromTheirFramesWithTheMinusLookedUpLikeADigit)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    // Gives the frame names in child order, which is the order in which the digits stand. A null
    // batch and an empty one both give an empty list, so the pointer is asserted on its own.
    auto frames = [](engine::SpriteBatch* batch) {
        std::vector<std::string> out;
        if (!batch) return out;
        for (engine::Node* n : batch->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(n)) out.push_back(s->getFrameName());
        return out;
    };
    struct Case {
        // The style picks the digit set. A set whose frames are not loaded still gives a batch,
        // only an empty one.
        int value, style;
        bool sign;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {1204, 0, false, {"bloodnum_1.png", "bloodnum_2.png", "bloodnum_0.png", "bloodnum_4.png"}},
        {-37, 0, false, {"bloodnum_-.png", "bloodnum_3.png", "bloodnum_7.png"}},
        {-37, 0, true, {"minus.png", "bloodnum_3.png", "bloodnum_7.png"}},
        {5, 0, true, {"plus.png", "bloodnum_5.png"}},
        // The red set is not in the sheet: its digits are left out.
        {12, 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " " + std::to_string(c.style) + (c.sign ? " signed" : ""));
        engine::SpriteBatch* batch = CzhandouUI::_CreateDigit(c.value, c.style, c.sign);
        ASSERT_NE(batch, nullptr);
        EXPECT_EQ(frames(batch), c.frames);
        // Each frame drawn takes 12: 1204 is 48 wide, "-37" is 36, and a batch whose digits were
        // all left out is 0 wide.
        EXPECT_FLOAT_EQ(batch->getContentSize().width, 12.f * static_cast<float>(c.frames.size()));
    }
    // A style outside the known sets gives no batch at all, unlike the red set above, which is
    // known but has no frames. A caller must therefore be ready for null.
    EXPECT_EQ(CzhandouUI::_CreateDigit(1, 3, false), nullptr);
    EXPECT_EQ(CzhandouUI::_CreateDigit(1, -1, false), nullptr);
    // The show is handed over to the caller, who deletes it; here the unique_ptr does.
    std::unique_ptr<COtherShow> show(CzhandouUI::_CreateHurtNumShow(42));
    ASSERT_NE(show, nullptr);
    EXPECT_FLOAT_EQ(show->GetNode()->getPosition().y, PixelToPhysical(140.f));
}

// The end can be reached by the button and by the last round. Whichever comes first must shut out
// the other, or the result would open twice and the server would be told twice.
TEST_F(ArenaFight, SkippingOpensTheResultAtOnceAndTellsTheServerOnlyOnce)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    std::unique_ptr<CzhandouUI> ui = Replay(FightReply(2, 1, 2, 3));
    // One round is played first, so the skip falls in the middle of a fight with four rounds left.
    Step(*ui);
    auto* skip = Find<Dax::CButton>(ui->GetWindow(), "Button");
    ASSERT_NE(skip, nullptr);
    TakeHandled();
    // Pressed twice in a row, before any frame has run, so the second press cannot rely on the
    // window being gone.
    ui->OnColse(skip);
    ui->OnColse(skip);
    // The rounds left would end the replay as well: nothing is asked twice.
    for (int i = 0; i < 6; ++i) Step(*ui);
    // The six steps above outlast the four rounds left and the end after them, so a replay that
    // went on after the skip would have ended a second time by now.
    Frames(2);
    EXPECT_EQ(HandledOf(MsgId::kArenaResultOpen), (std::vector<std::string>{IntsPayload({2, 1, 2, 3})}));
    ASSERT_TRUE(WaitAtServer(MsgId::kArenaFightSeen, 1));
    // The wait above returns at the first notice. These frames give a second one time to arrive,
    // without which the count of 1 would prove little.
    Frames(5);
    EXPECT_EQ(AtServer(MsgId::kArenaFightSeen).size(), 1u);
}

TEST_F(ArenaFight, WithoutItsWindowTheReplayStillRunsItsRoundsAndEnds)
{
    // The omission goes into the layout file written on entering, so it stands before EnterArena.
    m_omit["QX_zhandou.ui"] = {"StaticImage_BJ"};
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    std::unique_ptr<CzhandouUI> ui = Replay(FightReply(1));
    // No background: no figures, and the window is never shown.
    EXPECT_EQ(ui->GetHeroFigure(), nullptr);
    // The figures are children of the window and are not made without its background. The rounds
    // must then run without a figure to hang the damage number on.
    EXPECT_EQ(ui->GetOpponentFigure(), nullptr);
    EXPECT_EQ(Window("QX_zhandou"), nullptr);
    // Six steps follow: five rounds and the end. The result and the notice must come even though
    // the player saw nothing, since the fight is already decided.
    TakeHandled();
    for (int i = 0; i < 6; ++i) Step(*ui);
    Frames(2);
    EXPECT_EQ(HandledOf(MsgId::kArenaResultOpen).size(), 1u);
    ASSERT_TRUE(WaitAtServer(MsgId::kArenaFightSeen, 1));
}

// Here the replay is made and ticked by the hub, from a frame that came over the wire, and not by
// the test. The three values 9, 120 and 3 differ so that each label shows which one it took.
TEST_F(ArenaFight, TheHubPlaysTheReplayOnTheFightReplyAndTheResultLeadsBackToTheArenaTab)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    ServerSends(MsgId::kArenaFight, FightReply(1, 9, 120, 3));
    ASSERT_TRUE(UntilHandled(MsgId::kArenaFight));
    // A second reply during the replay is dropped.
    ServerSends(MsgId::kArenaFight, FightReply(0));
    // Both replies have been handled by now. The second one carries result 0, so the win text
    // checked below also shows that it did not replace the first.
    ASSERT_TRUE(UntilHandled(MsgId::kArenaFight, 2));
    // The hub ticks it: five rounds and the end, a second each.
    for (int i = 0; i < 8 * 60 && HandledCount(MsgId::kArenaResultOpen) == 0; ++i) Frames(1);
    // The loop above stops at the first result or after 480 frames, so a replay that never ends
    // fails here instead of hanging the test.
    ASSERT_EQ(HandledCount(MsgId::kArenaResultOpen), 1u);
    Frames(2);
    EXPECT_EQ(AtServer(MsgId::kArenaFightSeen, 1).size(), 1u);
    Dax::CWidgetForm* result = Window("QX_jieshu");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Text(result, "StaticText10"), T(111100038));
    EXPECT_EQ(Text(result, "StaticText5"), T(111100047));
    EXPECT_EQ(Text(result, "StaticText6"), T(111100040));
    // The rank is the third value, 3, and the prestige the second, 120. The first, 9, is in
    // neither text.
    EXPECT_EQ(Text(result, "StaticText7"), "排名3");
    EXPECT_EQ(Text(result, "StaticText8"), "声望120");
    TakeHandled();
    Tap(Find<Dax::CButton>(result, "Button3"));
    // The page message is the last of the three, so once it has been handled the other two are in
    // the record as well.
    ASSERT_TRUE(UntilHandled(MsgId::kCountryPanelPage));
    std::vector<unsigned int> closing;
    std::string tab;
    // The record is in the order of handling. Other messages are passed over and these three keep
    // their order, which matters: the panel must be open before a page of it can be chosen.
    for (const auto& h : TakeHandled()) {
        if (h.id == MsgId::kArenaResultClose || h.id == MsgId::kCountryPanelOpen || h.id == MsgId::kCountryPanelPage)
            closing.push_back(h.id);
        if (h.id == MsgId::kCountryPanelPage) tab = h.payload;
    }
    EXPECT_EQ(closing,
              (std::vector<unsigned int>{MsgId::kArenaResultClose, MsgId::kCountryPanelOpen, MsgId::kCountryPanelPage}));
    // The length is given because the payload starts with a zero byte, at which a plain C string
    // would end.
    EXPECT_EQ(tab, std::string("\0\4", 2)) << "the arena tab";
    Frames(2);
    EXPECT_EQ(Window("QX_jieshu"), nullptr);
}

TEST_F(ArenaFight, TheResultTellsAWinOnlyForOneAndItsTextsAreNeverFormats)
{
    // Given to printf, this text would read and write through arguments that are not there. Only
    // the first %d is to be replaced, by the third value: "%s%n%d%d" with 9 becomes "%s%n9%d", and
    // the rest is shown as it stands.
    ASSERT_NO_FATAL_FAILURE(EnterArena("%s%n%d%d"));
    struct Case {
        int result;
        std::string outcome;
    };
    // 2 counts as a win in the replay but reads as the loss here.
    const Case cases[] = {{1, T(111100047)}, {0, T(111100048)}, {2, T(111100048)}, {-1, T(111100048)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        CResult dialog;
        // The message ends after the result and three values. The record has a further field,
        // nValue5, which must then read 0.
        const std::string payload = IntsPayload({c.result, 7, 8, 9});
        Dax::CDataParse in(payload.data(), static_cast<unsigned int>(payload.size()));
        dialog.Init(in);
        ASSERT_NE(dialog.GetWindow(), nullptr);
        EXPECT_EQ(Text(dialog.GetWindow(), "StaticText5"), c.outcome);
        EXPECT_EQ(Text(dialog.GetWindow(), "StaticText7"), "%s%n9%d");
        EXPECT_EQ(dialog.GetRecord().nValue2, 7);
        EXPECT_EQ(dialog.GetRecord().nValue5, 0);
        // Takes the window down, so that the next case cannot find this one's labels by name.
        dialog.Destroy();
        EXPECT_EQ(Window("QX_jieshu"), nullptr);
    }
    // A message short of the four values reads the missing ones as 0, as it does the fields
    // after them, and the dialog shows what it read.
    struct Short {
        std::string payload;
        std::string outcome, value4, value3;
    };
    // {1, 2, 3} holds the result and two values: a win, prestige 3, and rank 0 for the value that
    // is missing. The empty message reads result 0 and so shows the loss.
    const Short shorts[] = {
        {IntsPayload({1, 2, 3}), T(111100047), "%s%n0%d", "声望3"},
        {std::string(), T(111100048), "%s%n0%d", "声望0"},
    };
    for (const Short& c : shorts) {
        SCOPED_TRACE(c.payload.size());
        // Clears the record so that the count of closes below is about this dialog alone. The
        // replay asks for its own close on a short message; this dialog must not.
        TakeHandled();
        CResult dialog;
        const std::string& cut = c.payload;
        Dax::CDataParse in(cut.empty() ? nullptr : cut.data(), static_cast<unsigned int>(cut.size()));
        dialog.Init(in);
        ASSERT_NE(dialog.GetWindow(), nullptr);
        EXPECT_EQ(Text(dialog.GetWindow(), "StaticText5"), c.outcome);
        EXPECT_EQ(Text(dialog.GetWindow(), "StaticText7"), c.value4);
        EXPECT_EQ(Text(dialog.GetWindow(), "StaticText8"), c.value3);
        Frames(2);
        EXPECT_EQ(HandledCount(MsgId::kArenaResultClose), 0u) << "it stays until a button closes it";
        dialog.Destroy();
    }
}

TEST_F(ArenaFight, AMountedFigureWearsTheMountOfItsLevelItsCloakAndItsMountWeapon)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    // Gives the folder of a worn part and "-" for one that is not worn, so that both can stand in
    // the same table.
    auto folder = [](CLWAnimationShow* figure, EDressUp_Animation part) {
        CNewAnimation* animation = figure->GetPart(part);
        return animation ? animation->GetFolder() : std::string("-");
    };
    struct Case {
        const char* what;
        // 49 and 50 stand on either side of the first change of look: 49 keeps model 0 and 50
        // turns to model 23. At 100 it is model 24. The upper and the lower half of the mount
        // change together.
        short level;
        // 0 means none. Cloak 35 is drawn with look 3, so the id is not the folder number. Mount
        // weapon 9 comes with a handle, while 8 has only its own part.
        int horseWeapon, cloak;
        std::string mountUp, mountDown, cloakLook, handle, weapon;
    };
    // Grade 1's own look is model 0; the large looks go by the mount level.
    const Case cases[] = {
        {"level 49: its own look", 49, 0, 0, "animation/mountup/0/", "animation/mountdown/0/", "-", "-", "-"},
        {"level 50", 50, 0, 35, "animation/mountup/23/", "animation/mountdown/23/", "animation/Cloak/3/", "-", "-"},
        {"level 100 with a mount weapon", 100, 9, 0, "animation/mountup/24/", "animation/mountdown/24/", "-",
         "animation/horseweapon/male/handle/", "animation/horseweapon/male/9/"},
        {"mount weapon 8 has no handle", 10, 8, 0, "animation/mountup/0/", "animation/mountdown/0/", "-", "-",
         "animation/horseweapon/male/8/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case dresses a new figure, because a part left from the case before would hide one
        // that was not put on.
        CLWAnimationShow* figure = CLWAnimationShow::CreateWithFile("animation/playerwalk/21/");
        ASSERT_NE(figure, nullptr);
        Dax::SPlayerAppearInfo look;
        look.cSex = 1;
        look.nHorseId = 1;
        look.nHorseLevel = c.level;
        look.nHorseWeaponId = c.horseWeapon;
        look.nCloakId = c.cloak;
        // One appearance goes through both calls. ChangeAmor looks at the mount too, as the body
        // worn depends on riding, while ChangeHorse puts on the mount.
        CzhandouUI::ChangeAmor(figure, look);
        CzhandouUI::ChangeHorse(figure, look);
        EXPECT_EQ(folder(figure, EDressUp_MountUp), c.mountUp);
        EXPECT_EQ(folder(figure, EDressUp_MountDown), c.mountDown);
        EXPECT_EQ(folder(figure, EDressUp_Cloak), c.cloakLook);
        EXPECT_EQ(folder(figure, EDressUp_HorseWeaponHandle), c.handle);
        EXPECT_EQ(folder(figure, EDressUp_HorseWeapon), c.weapon);
        EXPECT_EQ(folder(figure, EDressUp_Body), "animation/playerride/1/") << "the default body, riding";
    }
    // The grade record is looked up by the id's low byte, as the grade byte of the table:
    // a listed player's 32-bit mount id above 255 still finds it.
    struct Grade {
        // Only the low byte counts: 0x101 is 257 and gives 1, 0x10A is 266 and gives 10, both in
        // the table. 0x103 gives 3, which is missing just as the plain 3 is.
        int horse;
        std::string mountUp;
    };
    const Grade grades[] = {
        {3, "-"},                       // no grade 3 in the table: not dressed
        {0x101, "animation/mountup/0/"}, // grade 1
        {0x10A, "animation/mountup/0/"}, // grade 10
        {0x103, "-"},
    };
    for (const Grade& g : grades) {
        SCOPED_TRACE(g.horse);
        CLWAnimationShow* figure = CLWAnimationShow::CreateWithFile("animation/playerwalk/21/");
        ASSERT_NE(figure, nullptr);
        Dax::SPlayerAppearInfo look;
        look.nHorseId = g.horse;
        // The mount level keeps its default, so a grade that is found shows its own look and none
        // of the large ones.
        CzhandouUI::ChangeHorse(figure, look);
        EXPECT_EQ(folder(figure, EDressUp_MountUp), g.mountUp);
    }
}

TEST_F(ArenaFight, ABodyOrWeaponWithoutItsLookFallsBackAndAMissingPictureIsOfferedOrTold)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    auto folder = [](CLWAnimationShow* figure, EDressUp_Animation part) {
        CNewAnimation* animation = figure->GetPart(part);
        return animation ? animation->GetFolder() : std::string("-");
    };
    // The armour's look is "2", the sword's "1"; of them only "animation/playerwalk/2/" exists.
    struct Case {
        const char* what;
        // 1 is male and 2 female.
        unsigned char sex;
        int horse;
        // On foot the armour's folder exists and is used. Riding needs a riding folder for look 2,
        // which the fixture does not make, so the male falls back to "animation/playerride/0/" and
        // the female to "animation/playerwalk/0/".
        std::string body;
    };
    const Case cases[] = {
        {"on foot: its own look", 1, 0, "animation/playerwalk/2/"},
        {"riding, male: the riding fallback", 1, 1, "animation/playerride/0/"},
        {"riding, female: the fallback goes by sex", 2, 1, "animation/playerwalk/0/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLWAnimationShow* figure = CLWAnimationShow::CreateWithFile("animation/playerwalk/21/");
        Dax::SPlayerAppearInfo look;
        look.cSex = c.sex;
        look.nHorseId = c.horse;
        look.nArmorId = kArmour;
        CzhandouUI::ChangeAmor(figure, look);
        EXPECT_EQ(folder(figure, EDressUp_Body), c.body);
    }
    // A weapon without its look: the download offer or the notice, by the setting.
    for (bool offer : {true, false}) {
        SCOPED_TRACE(offer);
        // The setting chooses between two answers to the same missing look: true asks with the
        // download offer, false sends the plain notice. Exactly one of them is expected, never
        // both.
        Dax::CSystemSetting::GetInstance()->SetFirstShowDownloadUI(offer);
        // Held: the frames below drain the pool.
        engine::RefPtr<CLWAnimationShow> figure(CLWAnimationShow::CreateWithFile("animation/playerwalk/21/"));
        Dax::SPlayerAppearInfo look;
        look.cSex = 1;
        look.nWeaponId = kSword;
        TakeHandled();
        CzhandouUI::ChangeWeapon(figure, look);
        // The message is posted, so a frame has to run before it shows in the record.
        Frames(1);
        EXPECT_EQ(TakeHandledOf({MsgId::kDownloadReward, MsgId::kNoticeClient}),
                  (std::vector<unsigned int>{offer ? MsgId::kDownloadReward : MsgId::kNoticeClient}));
        EXPECT_EQ(folder(figure, EDressUp_Weapon), "-");
        // Riding with a mount weapon leaves the hand empty and tells nothing.
        look.nHorseId = 1;
        // The sword is still set in the appearance and its look is still missing. That nothing is
        // told shows that the hand weapon is not even looked up while the mount weapon is in use.
        look.nHorseWeaponId = 9;
        CzhandouUI::ChangeWeapon(figure, look);
        Frames(1);
        EXPECT_TRUE(TakeHandledOf({MsgId::kDownloadReward, MsgId::kNoticeClient}).empty());
    }
}
