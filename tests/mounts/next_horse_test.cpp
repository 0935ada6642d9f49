// The next-stage preview, opened by its route (252) against the loopback server: the level
// against the cap, the potential digits, the attributes with the bonus factor and the
// next stage's increases, the skill grid and its slots, the last stage, the extra skills,
// a stage without a level cap, the hero's level and equipment events, its buttons, the
// scroll position, and what closes it.

#include "MountKit.h"

#include "Eneity/EPlayerAttributes.h"
#include "Logic/Mount/HorseSkillUpPanel.h"
#include "Logic/Mount/NextHorse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/OneAnimationShow.h"
#include "anim/FigureWriter.h"
#include "fixtures/TransferWorld.h"

using namespace mounttest;

namespace {

// This level lies between the caps of stage 1 (40) and stage 2 (60), so one hero covers a level
// held to the cap as well as a level below it.
const int kHeroLevel = 45;
// The basic table is filled up to this index and no further, so a mount at stage 11 has no next
// row to be compared with.
const int kLastStage = 11;

// Keeps each operator event as a pair of id and value in order of arrival, so a test can search
// for a report such as (1017, 1).
class Operations : public CObjectBase {
public:
    void On(COperatorEvent& e) { seen.push_back({e.nOperateId, e.nValue}); }
    std::vector<std::pair<int, int>> seen;
};

class NextHorseTest : public MountTest {
protected:
    void SetUp() override
    {
        MountTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        m_ops.reset(new Operations());
        // Listening starts only after the world is entered, so events sent during the entry are
        // not in the record.
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), m_ops.get(), &Operations::On);
    }
    void TearDown() override
    {
        // The listener goes before the base teardown, so a report sent while the world is taken
        // down no longer reaches m_ops.
        m_listeners.Clear();
        MountTest::TearDown();
    }
    void HeroRecord(fixtures::HeroEnterRecord& hero) override { hero.level = kHeroLevel; }
    void ExtraAssets() override
    {
        {
            // Stage: level cap, highest skill level, potential.
            struct Stage {
                int cap, skillCap, potential;
            };
            // The index is the stage. From stage 1 to 2 the cap rises by 60 - 40 = 20 and the
            // potential by 1300 - 1234 = 66, the increases the first test reads. Stage 3 has a cap
            // of 0 for the empty bar.
            std::vector<Stage> stages = {{20, 3, 100}, {40, 5, 1234}, {60, 7, 1300}, {0, 7, 56}};
            // Adds equal rows for stages 4 to 11: the loop stops at twelve rows, which makes 11
            // the last stage.
            while (stages.size() <= static_cast<size_t>(kLastStage))
                stages.push_back({80, 9, 2000});
            const std::vector<fixtures::Column> cols = fixtures::HorseBasicTableColumns();
            fixtures::TableWriter t(cols);
            for (size_t g = 0; g < stages.size(); ++g)
                t.AddRow(fixtures::LayoutRow(cols, {{1, static_cast<int>(g)}, {2, "马"}, {9, stages[g].cap},
                                                    {10, stages[g].skillCap}, {11, stages[g].potential}, {22, 100}}));
            ASSERT_TRUE(t.WriteFile(Asset("res/d_horse_basic.res")));
        }
        {
            // Key, attack, defence, critical, dodge, life, inner force, stamina, speed.
            struct Add {
                const char* key;
                int attack, defence, crit, dodge, hp, mp, sp, speed;
            };
            // The key joins the stage and the hero's level held to that stage's cap: level 45
            // reads 1_40 at stage 1, 2_45 at stage 2 and 3_0 at stage 3. There is no row 2_50,
            // which the level event test depends on.
            const Add adds[] = {{"1_40", 101, 10, 5, 5, 200, 50, 20, 30}, {"2_45", 120, 10, 3, 5, 250, 50, 20, 35},
                                {"3_0", 1, 1, 1, 1, 1, 1, 1, 1},          {"10_45", 1, 1, 1, 1, 1, 1, 1, 1},
                                {"11_45", 300, 1, 1, 1, 1, 1, 1, 1}};
            const std::vector<fixtures::Column> cols = fixtures::HorseAdditionTableColumns();
            fixtures::TableWriter t(cols);
            for (const Add& a : adds)
                t.AddRow(fixtures::LayoutRow(cols, {{1, a.key}, {4, a.attack}, {5, a.defence}, {6, a.crit},
                                                    {7, a.dodge}, {8, a.hp}, {9, a.mp}, {10, a.sp}, {12, a.speed}}));
            ASSERT_TRUE(t.WriteFile(Asset("res/d_horse_addition.res")));
        }
        {
            // Ten skills: 101 open at once, 102 shown but locked until stage 3, 103 shown
            // only from stage 5, the rest late.
            const std::vector<fixtures::Column> cols = fixtures::HorseSkillsTableColumns();
            fixtures::TableWriter t(cols);
            // For 104 and above both numbers are 9. The order of the rows matters, because the
            // grid ends at the first skill that is not shown yet.
            for (int id = 101; id <= 110; ++id) {
                const int show = id == 101 || id == 102 ? 0 : id == 103 ? 5 : 9;
                const int open = id == 101 ? 0 : id == 102 ? 3 : show;
                t.AddRow(fixtures::LayoutRow(cols, {{1, id}, {3, show}, {4, open}}));
            }
            ASSERT_TRUE(t.WriteFile(Asset("res/d_horse_skills.res")));
        }
        std::vector<std::string> folders = {"animation/effect/ui/229/"};
        std::vector<fixtures::EffectRecord> records;
        // The world's effects go into the same two lists, since the figure set and the effect
        // table are each written from them in one go.
        fixtures::AppendWorldEffects(folders, records);
        fixtures::EffectRecord r;
        r.key = "ui/229";
        r.action = 1;
        records.push_back(r);
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, records));
    }

    // A skill entry starts with its level and its id: {2, 101, 0} becomes the 2/7 of the first
    // slot. 103 and 104 are in the record too, so their absence from the grid at a low stage comes
    // from the table and not from the record.
    static loopback::HorseRecord Mount(int stage, int bonus = 0)
    {
        loopback::HorseRecord r = Record(stage, 5);
        r.bonusLevel = static_cast<int16_t>(bonus);
        r.skills = {{2, 101, 0}, {1, 102, 0}, {1, 103, 0}, {1, 104, 0}};
        return r;
    }
    // The mount has to be given before the route is posted, because without a record nothing
    // opens. A failed ASSERT only leaves this method, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void Open(const loopback::HorseRecord& r)
    {
        ASSERT_NO_FATAL_FAILURE(GiveHorse(r));
        Post(MsgId::kNextHorseOpen);
        ASSERT_TRUE(UntilHandled(MsgId::kNextHorseOpen));
        Frames(1);
        ASSERT_NE(Panel(), nullptr);
        ASSERT_NE(Window(uiw::kNextHorseForm), nullptr);
    }
    // Looked up afresh on each call and null while no preview stands, so it also serves to check
    // that the panel has gone.
    Dax::CNextHorse* Panel() { return Logic() ? Logic()->GetNextHorse() : nullptr; }
    // A missing form or widget gives a marker with the name instead of a null pointer, so a failed
    // comparison tells which widget was not found.
    std::string Text(const std::string& name)
    {
        Dax::CWidgetForm* w = Window(uiw::kNextHorseForm);
        Dax::CStaticText* t = w ? dynamic_cast<Dax::CStaticText*>(w->GetChild(name)) : nullptr;
        return t ? t->GetText() : "<missing " + name + ">";
    }
    static std::string Bubble(Dax::CWidgetForm* bubble)
    {
        if (!bubble)
            return "<none>";
        if (!bubble->isVisible())
            return "";
        Dax::CStaticText* t = dynamic_cast<Dax::CStaticText*>(bubble->GetChild("static_txt_zjsz"));
        return t ? t->GetText() : "<no text>";
    }

    // Declared before m_listeners: members are destroyed in reverse order, so the listener set
    // goes before the object it points to.
    std::unique_ptr<Operations> m_ops;
    CListenerSet m_listeners;
};

TEST_F(NextHorseTest, OpensOnItsRouteWithLevelAttributesAndIncreases)
{
    ASSERT_NO_FATAL_FAILURE(Open(Mount(1, 25)));
    EXPECT_EQ(Text("static_txt_zqdj"), "40/40") << "the hero's level held to the stage's cap";
    EXPECT_FLOAT_EQ(Panel()->GetLevelBar()->GetPercentage(), 100.f);
    // f = 2 x 25 / 100: an attack of 101 becomes 151 (151.5 cut); speed takes no factor.
    EXPECT_EQ(Text("static_txt_gjsz"), "+151");
    // Life takes the factor as well: 200 from row 1_40 times 1.5 is 300.
    EXPECT_EQ(Text("static_txt_smsz"), "+300");
    EXPECT_EQ(Text("static_txt_sdsz"), "+30");
    // The next stage: cap 60 (+20), potential 1300 (+66), attack +19, speed +5, defence the same,
    // critical smaller.
    EXPECT_EQ(Bubble(Panel()->GetLevelBubble()), "20");
    EXPECT_EQ(Bubble(Panel()->GetPotentialBubble()), "66");
    // 120 - 101 = 19, the difference of the plain table values. With the bonus factor on both
    // sides it would be 180 - 151 = 29.
    EXPECT_EQ(Bubble(Panel()->GetAttrBubble(Dax::CNextHorse::kAttack)), "19");
    EXPECT_EQ(Bubble(Panel()->GetAttrBubble(Dax::CNextHorse::kSpeed)), "5");
    EXPECT_EQ(Bubble(Panel()->GetAttrBubble(Dax::CNextHorse::kDefence)), "");
    // 3 - 5 = -2: a loss is shown with its sign, and only an unchanged value hides its bubble.
    EXPECT_EQ(Bubble(Panel()->GetAttrBubble(Dax::CNextHorse::kCrit)), "-2");
    EXPECT_NE(std::find(m_ops->seen.begin(), m_ops->seen.end(), std::make_pair(1017, 1)), m_ops->seen.end());
    Frames(1);
    EXPECT_FALSE(DrawnIn(Panel()->GetAttrText(Dax::CNextHorse::kAttack)).empty());
    EXPECT_FALSE(DrawnIn(Panel()->GetLevelBar()).empty());
    EXPECT_FALSE(DrawnIn(Panel()->GetDigitSprite(0)).empty());
}

TEST_F(NextHorseTest, ThePotentialDigitsAndTheirBubble)
{
    ASSERT_NO_FATAL_FAILURE(Open(Mount(1)));
    // The potential is 1234, so places 0 to 3 are filled, each digit at the x of the layout's
    // image for that place.
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(Panel()->GetDigitSprite(i), nullptr) << i;
        Dax::CStaticImage* place = dynamic_cast<Dax::CStaticImage*>(
            Window(uiw::kNextHorseForm)->GetChild("currency_no_2_" + std::to_string(i) + "1"));
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(Panel()->GetDigitSprite(i)->getPosition().x, place->getPosition().x) << i;
    }
    EXPECT_EQ(Panel()->GetDigitSprite(4), nullptr);
    engine::Sprite* fourth = Panel()->GetDigitSprite(3);
    // The bubble stands at the right edge of the last digit, so its place depends on how many
    // digits the number has.
    EXPECT_FLOAT_EQ(Panel()->GetPotentialBubble()->getPosition().x,
                    fourth->getPosition().x + fourth->getContentSize().width);
    // A shorter number over a longer one: the sprites in places 2 and 3, left from 1234, have to
    // go, or the old digits would stand behind the 56.
    Panel()->_SetProten(56);
    EXPECT_NE(Panel()->GetDigitSprite(1), nullptr);
    EXPECT_EQ(Panel()->GetDigitSprite(2), nullptr);
    EXPECT_EQ(Panel()->GetDigitSprite(3), nullptr);
    // Ten digits fill every place.
    Panel()->_SetProten(2147483647);
    for (int i = 0; i < 10; ++i)
        EXPECT_NE(Panel()->GetDigitSprite(i), nullptr) << i;
}

TEST_F(NextHorseTest, SkillsStopAtTheFirstShownLaterAndLockedOnesAreGreyed)
{
    ASSERT_NO_FATAL_FAILURE(Open(Mount(1)));
    const std::vector<Dax::SHorseSkillShow>& slots = Panel()->GetSkillSlots();
    ASSERT_EQ(slots.size(), 16u) << "ten skills: two pages of eight";
    // A page is four columns by two rows of 60 and the pages lie side by side: 2 x 4 x 60 = 480
    // wide, 2 x 60 = 120 high.
    EXPECT_FLOAT_EQ(Panel()->GetSkillGrid()->getContentSize().width, 60.f * 8);
    EXPECT_FLOAT_EQ(Panel()->GetSkillGrid()->getContentSize().height, 120.f);
    EXPECT_EQ(slots[0].nSkillId, 101);
    EXPECT_EQ(slots[1].nSkillId, 102);
    EXPECT_EQ(slots[2].nSkillId, 0) << "103 is shown only from stage 5";
    ASSERT_NE(slots[0].pSkillSprite, nullptr);
    ASSERT_NE(slots[1].pSkillSprite, nullptr);
    // The red component tells the two states apart: 250 for an open skill, 50 for a greyed one.
    EXPECT_EQ(slots[0].pSkillSprite->getColor().r, 250);
    EXPECT_EQ(slots[1].pSkillSprite->getColor().r, 50) << "stage 2 does not unlock it yet";
    // Level against the next stage's highest skill level; the upper row of a page first,
    // the second page after the first.
    EXPECT_EQ(slots[0].pIcon->GetText(), "2/7");
    EXPECT_FLOAT_EQ(slots[0].pIcon->getPosition().y, 60.f + 5.f);
    EXPECT_FLOAT_EQ(slots[4].pIcon->getPosition().y, 5.f);
    EXPECT_FLOAT_EQ(slots[8].pIcon->getPosition().x, 60.f * 4 + 5.f);
    // The list shows the page the character panel's list stopped on.
    Dax::CDataBuff at;
    // One page to the left: four columns of 60 are 240, so the second page comes into view.
    at.PushFloat(-240.f);
    at.PushFloat(0.f);
    Post(MsgId::kNextHorseSkillScroll, at);
    ASSERT_TRUE(UntilHandled(MsgId::kNextHorseSkillScroll));
    EXPECT_FLOAT_EQ(Panel()->GetSkillGrid()->getPosition().x, -240.f);
    // Three bytes are less than one float of four. The handler still runs, hence the wait for a
    // second handled message, but the grid stays where it was.
    Post(MsgId::kNextHorseSkillScroll, std::string("\x01\x02\x03", 3));
    ASSERT_TRUE(UntilHandled(MsgId::kNextHorseSkillScroll, 2));
    EXPECT_FLOAT_EQ(Panel()->GetSkillGrid()->getPosition().x, -240.f) << "a cut position is dropped";
}

TEST_F(NextHorseTest, TheLastStageHidesEveryBubble)
{
    ASSERT_NO_FATAL_FAILURE(Open(Mount(kLastStage)));
    EXPECT_EQ(Text("static_txt_zqdj"), "45/80");
    EXPECT_EQ(Text("static_txt_gjsz"), "+300");
    EXPECT_EQ(Bubble(Panel()->GetLevelBubble()), "");
    EXPECT_EQ(Bubble(Panel()->GetPotentialBubble()), "");
    // There is no row for stage 12 to subtract from, so each attribute's bubble is checked to be
    // present but hidden.
    for (int a = 0; a < Dax::CNextHorse::kAttrs; ++a)
        EXPECT_EQ(Bubble(Panel()->GetAttrBubble(a)), "") << a;
}

TEST_F(NextHorseTest, AHighStageWithABonusShowsTheThreeExtraSkillsFirst)
{
    // Three extra skills and ten from the table make thirteen slots, rounded up to whole pages of
    // eight: 16. The table's own skills start at slot 3.
    ASSERT_NO_FATAL_FAILURE(Open(Mount(10, 50)));
    const std::vector<Dax::SHorseSkillShow>& slots = Panel()->GetSkillSlots();
    ASSERT_EQ(slots.size(), 16u) << "thirteen slots, still two pages";
    EXPECT_EQ(slots[0].nSkillId, 25207);
    EXPECT_EQ(slots[1].nSkillId, 25208);
    EXPECT_EQ(slots[2].nSkillId, 40303);
    EXPECT_EQ(slots[3].nSkillId, 101);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(slots[i].pSkillSprite, nullptr) << i;
        // The icon has other children too, so one animation anywhere among them is enough.
        bool effect = false;
        for (engine::Node* child : slots[i].pIcon->getChildren())
            effect = effect || dynamic_cast<COneAnimationShow*>(child) != nullptr;
        EXPECT_TRUE(effect) << "slot " << i << " plays ui/229";
    }
}

TEST_F(NextHorseTest, AStageWithoutALevelCapShowsAnEmptyBar)
{
    // A cap of 0 holds the level to 0, and the bar has to read 0 percent although 0 / 0 has no
    // value.
    ASSERT_NO_FATAL_FAILURE(Open(Mount(3)));
    EXPECT_EQ(Text("static_txt_zqdj"), "0/0");
    EXPECT_FLOAT_EQ(Panel()->GetLevelBar()->GetPercentage(), 0.f);
}

TEST_F(NextHorseTest, TheHerosLevelEventRefreshesTheLevelAndAttributes)
{
    ASSERT_NO_FATAL_FAILURE(Open(Mount(2)));
    EXPECT_EQ(Text("static_txt_zqdj"), "45/60");
    EXPECT_EQ(Text("static_txt_gjsz"), "+120");
    // Adds 5 to the level of 45. The texts are read without a frame in between, so the panel has
    // to refresh within the call.
    Hero()->_ChangeAttr(Dax::EPA_LEVEL, 5);
    EXPECT_EQ(Text("static_txt_zqdj"), "50/60");
    EXPECT_EQ(Text("static_txt_gjsz"), "+120") << "no addition record for 2_50: the attributes stay";
}

TEST_F(NextHorseTest, TheButtonsCloseAndAskForTheAdvancement)
{
    ASSERT_NO_FATAL_FAILURE(Open(Mount(1)));
    Dax::CWidgetForm* w = Window(uiw::kNextHorseForm);
    Tap(dynamic_cast<Dax::CButton*>(w->GetChild("mounts_btn_zqjj_u1")));
    Frames(1);
    EXPECT_EQ(AtServer(MsgId::kHorseLayerUpAsk, 1).size(), 1u);
    // The tap on the advancement button is reported as an operation of its own, besides the
    // request to the server.
    EXPECT_NE(std::find(m_ops->seen.begin(), m_ops->seen.end(), std::make_pair(33, 0)), m_ops->seen.end());
    Tap(dynamic_cast<Dax::CButton*>(w->GetChild("currency_btn_close_u1")));
    ASSERT_TRUE(UntilHandled(MsgId::kNextHorseClose));
    Frames(1);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Window(uiw::kNextHorseForm), nullptr);
    EXPECT_NE(std::find(m_ops->seen.begin(), m_ops->seen.end(), std::make_pair(1017, 2)), m_ops->seen.end());
}

TEST_F(NextHorseTest, TheAdvancementPanelTakesItsPlace)
{
    ASSERT_NO_FATAL_FAILURE(Open(Mount(1)));
    // The server's message for the advancement panel is what closes the preview here; no close
    // message is posted by the test.
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseLayerUpOpen, loopback::HorseLayerUpOpenPayload()));
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Window(uiw::kNextHorseForm), nullptr);
    EXPECT_EQ(AtServer(MsgId::kHorseInfoAsk, 1).size(), 1u);
    // A second 252 makes a new one; the skill panel keeps it from opening.
    Post(MsgId::kNextHorseOpen);
    ASSERT_TRUE(UntilHandled(MsgId::kNextHorseOpen, 2));
    EXPECT_NE(Panel(), nullptr);
    // The preview is closed first, so that a null panel at the end can only mean that the third
    // opening was refused.
    Post(MsgId::kNextHorseClose);
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseSkillPanelOpen, loopback::HorseSkillPanelPayload(1, 1, 1)));
    ASSERT_NE(Logic()->GetHorseSkillUpPanel(), nullptr);
    Post(MsgId::kNextHorseOpen);
    // The handled messages are counted over the whole test, so this waits for the third opening.
    ASSERT_TRUE(UntilHandled(MsgId::kNextHorseOpen, 3));
    EXPECT_EQ(Panel(), nullptr);
}

// A window that never opened still reports its closing: the destructor does it whatever
// the build reached.
bool Seen(const Operations& ops, int operation, int state)
{
    return std::find(ops.seen.begin(), ops.seen.end(), std::make_pair(operation, state)) != ops.seen.end();
}

TEST_F(NextHorseTest, WithoutAMountRecordNothingOpens)
{
    Post(MsgId::kNextHorseOpen);
    ASSERT_TRUE(UntilHandled(MsgId::kNextHorseOpen));
    Frames(1);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Window(uiw::kNextHorseForm), nullptr);
    EXPECT_FALSE(Seen(*m_ops, 1017, 1));
    EXPECT_TRUE(Seen(*m_ops, 1017, 2));
}

class NextHorseCutTest : public NextHorseTest {
protected:
    void ExtraAssets() override
    {
        // The base assets come first, since the tables are needed here too. Only the layout is
        // then written again without one attribute text.
        NextHorseTest::ExtraAssets();
        uiw::LayoutCuts cuts;
        cuts.without.insert("static_txt_fysz");
        ASSERT_TRUE(uiw::WriteNextHorseLayout(Asset("ui/960X640/player_mounts_xiajieyulan.ui"), cuts));
    }
};

TEST_F(NextHorseCutTest, AMissingAttributeTextLeavesNoWindow)
{
    // Not through Open, which asserts that the panel and its form exist.
    ASSERT_NO_FATAL_FAILURE(GiveHorse(Mount(1)));
    Post(MsgId::kNextHorseOpen);
    ASSERT_TRUE(UntilHandled(MsgId::kNextHorseOpen));
    Frames(1);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Window(uiw::kNextHorseForm), nullptr);
    EXPECT_FALSE(Seen(*m_ops, 1017, 1));
    EXPECT_TRUE(Seen(*m_ops, 1017, 2));
}

} // namespace
