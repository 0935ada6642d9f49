// What the showcase does with touches and client messages: the jump slides, the
// swallowed touches of the skill phase, the slide of a release off its window, the
// exit button and the local fight result.

#include "ExhibitFixture.h"

#include <cstdio>

#include "../entity/EntityKit.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "ShowObject/OneAnimationShow.h"
#include "WidgetTap.h"
#include "World/GameMap.h"

using namespace exhibittest;

namespace {

// The end tile and duration of a recorded slide. The start is not kept, because SetUp records just
// those slides that start at (0, 0).
struct Slide {
    int ex, ey, duration;
};

// A monster that keeps where each fight result it was handed starts.
class RecordingMonster : public Dax::CMonster {
public:
    // The id is set at construction, so the monster can go straight into the registry and be found
    // under it.
    explicit RecordingMonster(unsigned long long id) { _SetEntityID(id); }
    void OnFightResult(Dax::CDataParse& parse) override
    {
        // Two 64-bit values are enough to show where the parser stood: from the start of a record
        // they are its leading 0 and the target id.
        const unsigned long long first = parse.ReadINT_64();
        const unsigned long long second = parse.ReadINT_64();
        results.emplace_back(first, second);
    }
    std::vector<std::pair<unsigned long long, unsigned long long> > results;
};

// Drives the showcase with raw touches and watches two results: the events it sends to the map,
// and the touch owner it keeps between the start and the end of a touch.
class ExhibitInput : public ExhibitTest {
protected:
    void SetUp() override
    {
        ExhibitTest::SetUp();
        Listen(CCMapSliped::EventName);
        Listen(CCMapClicked::EventName);
        // The recorder gets clicks as well as slides here, so the name is checked before the event
        // is cast to CCMapSliped.
        m_recorder.onEvent = [this](Event& e) {
            if (e.name != CCMapSliped::EventName)
                return;
            // The map's own slide starts from its first tile; the showcase's from (0, 0).
            CCMapSliped& s = static_cast<CCMapSliped&>(e);
            if (s.nBeginTileX == 0 && s.nBeginTileY == 0)
                m_slides.push_back(Slide{s.nEndTileX, s.nEndTileY, s.nDuration});
        };
    }

    // The ASSERT leaves only this helper, which is why the tests call it inside
    // ASSERT_NO_FATAL_FAILURE.
    void Start() { ASSERT_NE(Make(), nullptr); }

    // The design point over a point of the map node (the map scrolls with the hero).
    static engine::Vec2 Screen(engine::Vec2 onMap)
    {
        // A touch at the design origin tells which map point lies there; subtracting it turns a
        // map point into a screen point. With (2000, 800) at the origin, map point (2700, 1100) is
        // touched at (700, 300). The probe is made anew for each call, since scrolling changes the
        // answer.
        DesignTouch probe(0, 0);
        const engine::Vec2 origin = Dax::GameMap::GetInstance()->GetTouchPoint(probe.get());
        return engine::Vec2(onMap.x - origin.x, onMap.y - origin.y);
    }

    // A touch between two points of the map node.
    bool MapTouch(engine::Vec2 from, engine::Vec2 to) { return Touch(Screen(from), Screen(to)); }

    // Began at one design point and ended at another; whether the showcase claimed it.
    bool Touch(engine::Vec2 from, engine::Vec2 to)
    {
        DesignTouch touch(from.x, from.y);
        const bool taken = m_exhibit->ccTouchBegan(touch.get(), nullptr);
        // Read between the two halves of the touch, because the end of a touch that is handed over
        // sets the owner back to 0.
        m_owner = m_exhibit->GetTouchTarget();
        // The touch itself counts y from the top of a 640 high screen, so design y 100 is stored
        // as 540.
        touch.touch.setTouchInfo(engine::Vec2(to.x, 640.f - to.y));
        m_exhibit->ccTouchEnded(touch.get(), nullptr);
        return taken;
    }

    // The exit button, or null without the showcase or its exit window.
    Dax::CButton* ExitButton() const
    {
        // A missing child and a child that is no button both come out of the dynamic_cast as null.
        Dax::CWidgetForm* form = m_exhibit ? m_exhibit->GetExitForm() : nullptr;
        return form ? dynamic_cast<Dax::CButton*>(form->GetChild("currency_btn211")) : nullptr;
    }

    // A point inside the exit window; a failure (and the origin) without the window.
    engine::Vec2 OnExitWindow() const
    {
        Dax::CWidgetForm* form = m_exhibit ? m_exhibit->GetExitForm() : nullptr;
        if (!form) {
            // ADD_FAILURE marks the test as failed without leaving the function, so a point still
            // has to be returned.
            ADD_FAILURE() << "the showcase has no exit window";
            return engine::Vec2(0, 0);
        }
        return form->convertToWorldSpace(engine::Vec2(60, 30));
    }

    std::vector<Slide> m_slides;
    // Owner of the last touch as it stood before the release: 1 for a window, 2 for the map, -1
    // while no touch was made.
    int m_owner = -1;
};

// Steps 0 and 2 wait for a slide, steps 1 and 3 pass on the next Update, and step 4 takes no more
// slides. A slide that does not count is still claimed and kept from the map.
TEST_F(ExhibitInput, SlidesLeftAndDownMakeTheJumpSteps)
{
    struct Case {
        const char* what;
        // The reach cases start at map point (2700, 1100). Hero x 2350 reaches to 2650, which is
        // too short, while 2401 reaches to 2701 and takes the point in by one pixel. Hero y 1250
        // puts the upper limit at 2000 - 950 = 1050, below the start; 1012 puts it at 1288.
        float heroX, heroY;     // hero pixel position
        engine::Vec2 from, to;  // points of the map node, y up
        int before, after;
    };
    // Points of the map node (y up; the hero stands at (2562, 2000 - 1012)). A slide
    // counts when it starts left of hero x + 300 and below 2000 - (hero y - 300).
    const Case cases[] = {
        {"a tap is no slide", 2562, 1012, {2700, 1100}, {2720, 1080}, 0, 0},
        {"25 both ways is still a tap", 2562, 1012, {2700, 1100}, {2675, 1075}, 0, 0},
        {"left and down", 2562, 1012, {2700, 1100}, {2600, 1000}, 0, 1},
        {"left and down again", 2562, 1012, {2700, 1100}, {2600, 1000}, 2, 3},
        {"to the upper left", 2562, 1012, {2700, 1100}, {2600, 1200}, 0, 0},
        {"to the lower right", 2562, 1012, {2700, 1100}, {2800, 1000}, 0, 0},
        {"starting right of the hero's reach", 2350, 1012, {2700, 1100}, {2600, 1000}, 0, 0},
        {"starting just inside the hero's reach", 2401, 1012, {2700, 1100}, {2600, 1000}, 0, 1},
        {"starting above the hero's reach", 2562, 1250, {2700, 1100}, {2600, 1000}, 0, 0},
        {"after the second jump", 2562, 1012, {2700, 1100}, {2600, 1000}, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        delete m_exhibit;
        // Cleared at once, so that nothing sees the deleted showcase if the next Make fails.
        m_exhibit = nullptr;
        m_slides.clear();
        m_recorder.names.clear();
        ASSERT_NO_FATAL_FAILURE(Start());
        m_exhibit->SetExhibitState(Dax::EXHIBIT_JUMP);
        Dax::CRole* hero = Dax::CRole::GetInstance();
        // Walk the jump steps up to the one the case starts from.
        while (m_exhibit->GetJumpStep() < c.before) {
            const int step = m_exhibit->GetJumpStep();
            // Only these two steps need a touch. From 0 the slide leads to 1 and the Update below
            // to 2; from 2 the same pair leads to 3 and 4.
            if (step == 0 || step == 2) {
                ASSERT_TRUE(MapTouch({2700, 1100}, {2600, 1000}));
            }
            m_exhibit->Update(0.f);
            // Stops the test when a round makes no progress; otherwise the loop would never end.
            ASSERT_GT(m_exhibit->GetJumpStep(), step);
        }
        // The loop also ends when a step overshoots the one wanted, which this check catches.
        ASSERT_EQ(m_exhibit->GetJumpStep(), c.before);
        // Placed after the jumps above, so the slide is measured from the position the case names,
        // wherever those jumps left the hero.
        hero->SetPixel(c.heroX, c.heroY);
        m_recorder.names.clear();
        EXPECT_TRUE(MapTouch(c.from, c.to));
        EXPECT_EQ(m_owner, 2);
        EXPECT_EQ(m_exhibit->GetJumpStep(), c.after);
        EXPECT_TRUE(m_recorder.names.empty()) << "the slide was handed to the map";
    }
}

// All frames last 0.25 s, which a float holds exactly, so the sums meet the two-second limit
// without rounding.
TEST_F(ExhibitInput, TheJumpPhaseShowsTheHandUntilEachSlideAndEndsTwoSecondsAfterTheSecond)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CRole* hero = Dax::CRole::GetInstance();
    m_exhibit->SetExhibitState(Dax::EXHIBIT_JUMP);
    m_exhibit->Update(0.25f);
    EXPECT_NE(m_exhibit->GetPointerShow(), nullptr);
    ASSERT_TRUE(MapTouch({2700, 1100}, {2600, 1000}));
    // The frame of the jump starts the timer of the hand with its own time.
    m_exhibit->Update(0.25f);
    EXPECT_EQ(m_exhibit->GetJumpStep(), 2);
    EXPECT_EQ(m_exhibit->GetPointerShow(), nullptr);
    // The jump's own frame counted 0.25 s, and seven more make exactly 2.0 s. The limit has to be
    // passed, not met, so the hand returns with the eighth frame at 2.25 s.
    for (int i = 0; i < 7; ++i)
        m_exhibit->Update(0.25f);
    EXPECT_EQ(m_exhibit->GetPointerShow(), nullptr) << "two seconds are not yet past";
    m_exhibit->Update(0.25f);
    EXPECT_NE(m_exhibit->GetPointerShow(), nullptr);
    ASSERT_TRUE(MapTouch({2700, 1100}, {2600, 1000}));
    m_exhibit->Update(0.25f);
    EXPECT_EQ(m_exhibit->GetJumpStep(), 4);
    EXPECT_EQ(m_exhibit->GetPointerShow(), nullptr);
    EXPECT_EQ(hero->GetReferJump(), 2);
    // The same count as after the first jump, but this time passing two seconds ends the phase
    // instead of bringing back the hand.
    for (int i = 0; i < 7; ++i)
        m_exhibit->Update(0.25f);
    EXPECT_EQ(m_exhibit->GetExhibitState(), Dax::EXHIBIT_JUMP);
    m_exhibit->Update(0.25f);
    EXPECT_EQ(m_exhibit->GetExhibitState(), Dax::EXHIBIT_BOSS);
    EXPECT_NE(m_exhibit->GetTopCurtain(), nullptr);
}

// All three phases claim the touch. The intro and the closing phase pass it on as one map click
// and clear the owner; the skill phase passes on nothing, and the owner stays 2.
TEST_F(ExhibitInput, TheSkillPhaseSwallowsTouchesOnTheMap)
{
    struct Case {
        Dax::EExhibit phase;
        int clicks;
        int ownerAfter;  // the touch's owner is cleared only by a full hand-over
    };
    const Case cases[] = {{Dax::EXHIBIT_INTRO, 1, 0}, {Dax::EXHIBIT_SKILL, 0, 2}, {Dax::EXHIBIT_OVER, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        delete m_exhibit;
        m_exhibit = nullptr;
        m_recorder.names.clear();
        ASSERT_NO_FATAL_FAILURE(Start());
        m_exhibit->SetExhibitState(c.phase);
        // Start and end are the same point, so the map would see a click and not a slide.
        EXPECT_TRUE(Touch({300, 200}, {300, 200}));
        EXPECT_EQ(m_owner, 2);
        EXPECT_EQ(m_recorder.Count(CCMapClicked::EventName), c.clicks);
        EXPECT_EQ(m_exhibit->GetTouchTarget(), c.ownerAfter);
    }
}

TEST_F(ExhibitInput, AReleaseOffItsWindowSlidesToTheTileUnderTheFinger)
{
    // A 30 x 20 map (750 x 500 pixels), so that the screen reaches past its edges.
    mapw::MapEntry small = mapw::ExhibitMapEntry();
    // Tiles are 25 pixels wide and high, and rows count from the top. A release at (300, 130) is
    // column 300 / 25 = 12 and row (500 - 130) / 25 = 14. Past an edge the tile is held to the
    // range 0 to 29 or 0 to 19: (900, 700) gives (29, 0).
    small.grid = mapw::MapGrid(30, 20);
    mapw::MapSetWriter maps;
    maps.Add(small);
    ASSERT_TRUE(maps.Write(m_root));
    struct Case {
        const char* what;
        bool onWindow;
        engine::Vec2 release;
        bool slides;
        int column, row;
    };
    const Case cases[] = {
        {"window, released on it", true, {-1, 0}, false, 0, 0},
        {"window, released off it", true, {300, 130}, true, 12, 14},
        {"window, released past the right and top edges", true, {900, 700}, true, 29, 0},
        {"window, released past the left and bottom edges", true, {-40, -30}, true, 0, 19},
        {"map, released elsewhere", false, {600, 100}, false, 0, 0},
    };
    // One showcase serves all the cases, so only the recorded slides are emptied between them.
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_slides.clear();
        // Releases are points of the map node.
        const engine::Vec2 begin = c.onWindow ? OnExitWindow() : Screen(engine::Vec2(200, 200));
        // A release x of -1 is a marker for "where the touch began"; the releases off the map use
        // other values, such as -40.
        const engine::Vec2 end = c.release.x == -1 ? begin : Screen(c.release);
        EXPECT_TRUE(Touch(begin, end));
        EXPECT_EQ(m_owner, c.onWindow ? 1 : 2);
        // The map case begins at (200, 200), which is tile (8, 12). A slide the map makes of it
        // does not start at (0, 0), so the recorder leaves it out.
        if (!c.slides) {
            EXPECT_TRUE(m_slides.empty());
            continue;
        }
        ASSERT_EQ(m_slides.size(), 1u);
        EXPECT_EQ(m_slides[0].ex, c.column);
        EXPECT_EQ(m_slides[0].ey, c.row);
        EXPECT_EQ(m_slides[0].duration, 1);
    }
}

// The button acts by phase: in the intro it jumps to the skill phase and posts nothing, while in
// the later phases tried here it posts the two closing messages.
TEST_F(ExhibitInput, TheExitButtonSkipsTheIntroAndLaterEndsTheShowcase)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Frame(0.1f);
    Frame(1.f);
    ASSERT_EQ(m_exhibit->GetStoryCount(), 2u);
    ASSERT_NE(m_exhibit->GetManSprite(), nullptr);
    // Empties the posts made so far, so that the check after the tap sees only what the tap
    // posted.
    Drain();
    ASSERT_TRUE(TapThrough<DesignTouch>(*m_widgets, ExitButton()));
    EXPECT_EQ(m_exhibit->GetStoryCount(), 0u);
    EXPECT_TRUE(SceneLabels().empty());
    EXPECT_EQ(m_exhibit->GetManSprite(), nullptr);
    EXPECT_EQ(m_exhibit->GetExhibitState(), Dax::EXHIBIT_SKILL);
    EXPECT_TRUE(Drain().empty());

    // The same showcase and button go through all three rounds, so a tap must neither remove the
    // button nor use up the messages.
    for (Dax::EExhibit phase : {Dax::EXHIBIT_SKILL, Dax::EXHIBIT_BOSS, Dax::EXHIBIT_OVER}) {
        SCOPED_TRACE(phase);
        m_exhibit->SetExhibitState(phase);
        ASSERT_TRUE(TapThrough<DesignTouch>(*m_widgets, ExitButton()));
        EXPECT_EQ(entitytest::PostedIds(Drain()),
                  (std::vector<unsigned int>{MsgId::kExhibitEnded, MsgId::kShowNewRole}));
    }
    ASSERT_NE(ExitButton(), nullptr);
    EXPECT_EQ(ExitButton()->GetText(), T(108410019));
}

TEST_F(ExhibitInput, TheFightResultReachesOnlyAnAttackerTheRegistryHolds)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CEntityManager* entities = Dax::CEntityManager::GetInstance();
    RecordingMonster* attacker = new RecordingMonster(700);
    ASSERT_TRUE(entities->AddEntity(attacker));
    entitytest::TestEntity* defender = new entitytest::TestEntity(701, Dax::ECT_DEFFENDER);
    ASSERT_TRUE(entities->AddEntity(defender));

    struct Case {
        const char* what;
        unsigned long long target;
        // The whole record is 48 bytes: three 64-bit values and six ints. The target id ends at
        // byte 16, so cutting 33 leaves 15 bytes and no readable target, while cutting 30 leaves
        // 18, enough to find the attacker.
        int cut;  // bytes left off the end
        size_t results;
    };
    const Case cases[] = {
        {"an attacker", 700, 0, 1},
        {"no such entity", 999, 0, 0},
        {"no attacker", 701, 0, 0},
        {"the target id cut short", 700, 33, 0},
        {"cut after the target id", 700, 30, 1},
    };
    // A running total, because the attacker keeps its results from one case to the next.
    size_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dax::CDataBuff record;
        record.PushUInt64(0);
        record.PushUInt64(c.target);
        record.PushUInt64(0);
        record.PushInt(10001);
        for (int v : {1, 0, 600, 0, 0})
            record.PushInt(v);
        const unsigned int length = static_cast<unsigned int>(record.GetLength()) - static_cast<unsigned int>(c.cut);
        m_exhibit->MessageProc(MsgId::kHeroFightResult, record.GetData(), length);
        expected += c.results;
        ASSERT_EQ(attacker->results.size(), expected);
        if (c.results) {
            // Handed over from the start of the record.
            EXPECT_EQ(attacker->results.back().first, 0u);
            // This value proves the rewind. A parser left standing behind the target id would also
            // read 0 first, but not 700 after it.
            EXPECT_EQ(attacker->results.back().second, 700u);
        }
    }
    // An empty message with a null pointer must be ignored as well.
    m_exhibit->MessageProc(MsgId::kHeroFightResult, nullptr, 0);
    EXPECT_EQ(attacker->results.size(), expected);
}

TEST_F(ExhibitInput, TapsOnTheHudFormsRemoveTheirGuidance)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CWidgetForm* grid = AddForm("ui/exhibit_grid.ui");
    Dax::CWidgetForm* shield = AddForm("ui/exhibit_shield.ui");
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(shield, nullptr);
    // Each point lies inside one form only, so a tap can be told to belong to the grid or to the
    // shield.
    const engine::Vec2 onGrid = grid->convertToWorldSpace(engine::Vec2(100, 100));
    const engine::Vec2 onShield = shield->convertToWorldSpace(engine::Vec2(60, 60));

    m_exhibit->SetExhibitState(Dax::EXHIBIT_BOSS);
    // Called directly to test the touch alone; in the running script the effect is there by step 5
    // of the boss phase.
    m_exhibit->CreateSkillShow();
    ASSERT_NE(m_exhibit->GetSkillShow(), nullptr);
    EXPECT_EQ(m_exhibit->GetSkillShow()->getParent(), grid);
    // Under the image "currency_grid" (40, 30) by (30, 140).
    EXPECT_FLOAT_EQ(m_exhibit->GetSkillShow()->getPositionX(), 70.f);
    EXPECT_FLOAT_EQ(m_exhibit->GetSkillShow()->getPositionY(), 170.f);
    EXPECT_TRUE(Touch(onShield, onShield));
    EXPECT_NE(m_exhibit->GetSkillShow(), nullptr) << "a tap elsewhere removed the grid's effect";
    EXPECT_TRUE(Touch(onGrid, onGrid));
    EXPECT_EQ(m_exhibit->GetSkillShow(), nullptr);
    EXPECT_EQ(m_exhibit->GetTouchTarget(), 0) << "the boss phase hands the tap on";

    m_exhibit->SetExhibitState(Dax::EXHIBIT_NLD);
    m_exhibit->CreateNLDShow();
    ASSERT_NE(m_exhibit->GetShieldShow(), nullptr);
    EXPECT_FLOAT_EQ(m_exhibit->GetShieldShow()->getScaleX(), 1.5f);
    EXPECT_TRUE(Touch(onGrid, onGrid));
    // The grid's tap leaves the shield at step 0; only a tap on the shield's own form moves it to
    // 1.
    EXPECT_EQ(m_exhibit->GetShieldStep(), 0);
    EXPECT_TRUE(Touch(onShield, onShield));
    EXPECT_EQ(m_exhibit->GetShieldStep(), 1);
    EXPECT_EQ(m_exhibit->GetTouchTarget(), 1) << "the shield's tap is not handed on";

    // Without its form the effect is only forgotten.
    m_widgets->removeChild(shield);
    m_exhibit->RemoveNLDShow();
    EXPECT_EQ(m_exhibit->GetShieldShow(), nullptr);
    // With no form to hang on, no effect is made and the pointer stays null.
    m_exhibit->CreateNLDShow();
    EXPECT_EQ(m_exhibit->GetShieldShow(), nullptr);
}

} // namespace
