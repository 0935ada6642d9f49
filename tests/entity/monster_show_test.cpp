// The monster's display: animation by action and facing, the look's fallback,
// foot circles, the zone name label, the speech bubble of one speaker at a time
// and the demonstration fights.

#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/AudioEngine.h"
#include "Engine/Label.h"
#include "Engine/NinePatch.h"
#include "Logic/Setting/CSystemSetting.h"
#include "MonsterFixture.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/Map/ViewPort.h"
#include "ShowObject/OneAnimationShow.h"

namespace monstertest {

using Dax::CMonster;

// Five animations serve eight facings: up, up-right, right, down-right and down are base + 0 to
// base + 4, and the left-hand facings reuse the right-hand ones mirrored. Action 57 facing
// down-left is 57 + 3 = 60, mirrored. No facing counts as up. Actions such as 16, 47 and 62 have
// one animation and keep their own number unmirrored even when facing sideways.
TEST(MonsterAnimation, NumberMirrorLoopsAndIntervalByActionAndFacing) {
    const struct {
        int action;
        PathSeek::EDirection facing;
        int number;
        bool mirrored;
        int loops;
        float interval;
    } cases[] = {
        {57, PathSeek::EDirection_Up, 57, false, -1, 0.6f},
        {57, PathSeek::EDirection_UpRight, 58, false, -1, 0.6f},
        {57, PathSeek::EDirection_UpLeft, 58, true, -1, 0.6f},
        {57, PathSeek::EDirection_Right, 59, false, -1, 0.6f},
        {57, PathSeek::EDirection_Left, 59, true, -1, 0.6f},
        {57, PathSeek::EDirection_DownRight, 60, false, -1, 0.6f},
        {57, PathSeek::EDirection_DownLeft, 60, true, -1, 0.6f},
        {57, PathSeek::EDirection_Down, 61, false, -1, 0.6f},
        {57, PathSeek::EDirection_None, 57, false, -1, 0.6f},
        {77, PathSeek::EDirection_Left, 79, true, -1, 0.15f},
        {0, PathSeek::EDirection_Down, 4, false, 1, 0.15f},
        {5, PathSeek::EDirection_DownLeft, 8, true, 1, 0.12f},
        {10, PathSeek::EDirection_Right, 12, false, 1, 0.12f},
        {22, PathSeek::EDirection_UpRight, 23, false, 1, 0.12f},
        {27, PathSeek::EDirection_Up, 27, false, 1, 0.12f},
        {32, PathSeek::EDirection_Left, 34, true, 1, 0.12f},
        {16, PathSeek::EDirection_Left, 16, false, 1, 0.25f},
        {15, PathSeek::EDirection_Down, 15, false, -1, 0.25f},
        {17, PathSeek::EDirection_Down, 17, false, -1, 0.25f},
        {62, PathSeek::EDirection_Left, 62, false, -1, 0.6f},
        {72, PathSeek::EDirection_Down, 72, false, -1, 0.6f},
        {47, PathSeek::EDirection_Right, 47, false, -1, 0.12f},
    };
    for (const auto& c : cases) {
        // Number, loops and interval start at values no case expects, so an output the function
        // left unwritten would fail.
        int number = -1, loops = 0;
        bool mirrored = false;
        float interval = 0.f;
        CMonster::ChooseAnimation(c.action, c.facing, number, mirrored, loops, interval);
        EXPECT_EQ(number, c.number) << c.action << " facing " << c.facing;
        EXPECT_EQ(mirrored, c.mirrored) << c.action << " facing " << c.facing;
        EXPECT_EQ(loops, c.loops) << c.action;
        EXPECT_FLOAT_EQ(interval, c.interval) << c.action;
    }
}

class MonsterShowTest : public MonsterTest {
protected:
    // Gives null both when the monster has no show object and when that object is of another
    // class, since dynamic_cast passes null through.
    static CNewAnimation* Animation(Dax::CMonster& m) {
        COneAnimationShow* show = dynamic_cast<COneAnimationShow*>(m.GetShowObject());
        return show ? show->GetAnimation() : nullptr;
    }
    // Keeps the hero's other links and replaces the zone type: 4 counts as a zone here, 0 does
    // not. The links are set through a static call and so do not belong to one monster; tests call
    // this before adding the monster. The flag is captured by value because the function outlives
    // this call.
    void InZone(bool inZone) {
        Dax::SRoleLinks links = Dax::HeroFeatureLinks();
        links.zoneType = [inZone]() { return inZone ? 4 : 0; };
        Dax::CRole::SetRoleLinks(links);
    }
};

TEST_F(MonsterShowTest, TheLookPlaysTheChosenAnimation) {
    TestMonster* m = Add(kMonsterId, 1);
    CNewAnimation* a = Animation(*m);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetFolder(), "animation/monster/wolf/");
    // A new monster stands in action 57, so left gives 57 + 2 = 59 from the right-hand picture,
    // mirrored.
    m->SetDirection(PathSeek::EDirection_Left);
    EXPECT_EQ(a->GetCurAniId(), 59);
    EXPECT_EQ(a->GetMirror(), 1);
    EXPECT_FLOAT_EQ(a->GetInterval(), 0.6f);
    // Dying has one animation for all facings. The mirror must go back to 0 although the monster
    // still faces left.
    m->SetActionID(CMonster::kActionDying, false);
    EXPECT_EQ(a->GetCurAniId(), 16);
    EXPECT_EQ(a->GetMirror(), 0);
    EXPECT_FLOAT_EQ(a->GetInterval(), 0.25f);
}

TEST_F(MonsterShowTest, AMissingLookFallsBackToTheWalkLook) {
    fixtures::MonsterAppearRecord record;
    record.action = "nosuchlook";
    // release() ends the smart pointer's ownership, so it does not delete the monster that the
    // registry is given next.
    TestMonster* m = Build(record).release();
    ASSERT_TRUE(m_registry->AddEntity(m));
    ASSERT_NE(Animation(*m), nullptr);
    EXPECT_EQ(Animation(*m)->GetFolder(), "animation/playerwalk/0/");
}

// A null folder in the table stands for no circle. The circle is looked up by its fixed key, not
// by folder.
TEST_F(MonsterShowTest, BasicFootCirclesForTypesTwoAndThreeOnly) {
    const struct {
        int type;
        const char* folder;
    } cases[] = {{1, nullptr}, {2, "animation/effect/other/11/"}, {3, "animation/effect/other/10/"}, {4, nullptr},
                 {5, nullptr}};
    unsigned long long id = kMonsterId;
    for (const auto& c : cases) {
        // Each case gets a fresh id, and the monster is deleted at the end of the round so that
        // the cases do not meet.
        TestMonster* m = Add(++id, c.type);
        EXPECT_EQ(m->HasOtherShow(CMonster::kBasicFootShowKey), c.folder != nullptr) << c.type;
        m_registry->DeleteEntity(m);
    }
}

// The label needs all three: map 42101, a zone and a name that is not empty. The first row has
// them all, and each later row takes one away.
TEST_F(MonsterShowTest, TheZoneNameLabelOnlyOnItsMapInAZone) {
    const struct {
        int map;
        bool zone;
        const char* name;
        bool label;
    } cases[] = {{42101, true, "守将", true},
                 {42101, false, "守将", false},
                 {1001, true, "守将", false},
                 {42101, true, "", false}};
    unsigned long long id = kMonsterId;
    for (const auto& c : cases) {
        // Map and zone are set before Add(), so they are in place when the monster and its label
        // are built.
        m_hero->SetMapID(c.map);
        InZone(c.zone);
        TestMonster* m = Add(++id, 1, 20, 20, c.name);
        engine::Label* label = m->GetZoneNameLabel();
        EXPECT_EQ(label != nullptr, c.label) << c.map << " zone " << c.zone << " name " << c.name;
        if (label) {
            EXPECT_EQ(label->getString(), c.name);
            EXPECT_EQ(label->getParent(), m->GetShowObject());
            // The label stands 10 design pixels above the look, converted for the current display.
            const float want = m->GetShowObject()->GetObjectSize().height + PixelToPhysical(10);
            EXPECT_FLOAT_EQ(label->getPosition().y, want);
            m->SetActionID(CMonster::kActionDying, false);
            // The height is read again because the dying animation may have another size than the
            // one before; the label has to follow the look shown now.
            EXPECT_FLOAT_EQ(label->getPosition().y,
                            m->GetShowObject()->GetObjectSize().height + PixelToPhysical(10));
        }
        m_registry->DeleteEntity(m);
    }
}

TEST_F(MonsterShowTest, OneSpeakerAtATimeForFourSeconds) {
    LoadTextImage(true);
    TestMonster* a = Add(kMonsterId, 1);
    TestMonster* b = Add(kOtherMonsterId, 1, 30, 30);
    // The timer starts at the full four seconds, which stands for "not speaking". Starting at 0
    // would look like a line that had just begun.
    EXPECT_FLOAT_EQ(a->GetSpeakTimer(), 4.f);
    Run(1.f);
    EXPECT_FALSE(a->HasOtherShow(CMonster::kSpeakShowKey)) << "a new monster shows no bubble";

    EXPECT_TRUE(Deliver(*a, MsgId::kMonsterSpeak, fixtures::MonsterSpeakMsg(kMonsterId, "吼！")));
    EXPECT_TRUE(a->HasOtherShow(CMonster::kSpeakShowKey));
    EXPECT_FLOAT_EQ(a->GetSpeakTimer(), 0.f);
    // The right to speak is shared by the monsters: while one bubble is up, a line for another
    // monster is dropped and not kept for later, as b shows nothing until it gets a new message.
    Deliver(*b, MsgId::kMonsterSpeak, fixtures::MonsterSpeakMsg(kOtherMonsterId, "嗷"));
    EXPECT_FALSE(b->HasOtherShow(CMonster::kSpeakShowKey)) << "another monster is speaking";
    Run(1.f);
    Deliver(*a, MsgId::kMonsterSpeak, fixtures::MonsterSpeakMsg(kMonsterId, "again"));
    // Had the second line been accepted, the timer would be back at 0. The tolerance allows for
    // rounding when frame times are added up.
    EXPECT_NEAR(a->GetSpeakTimer(), 1.f, 1e-3) << "a second line while the bubble is up is dropped";

    // 1 + 3 seconds puts the timer at 4 with the bubble still up, so it goes only once the time is
    // past 4. The further 0.3 s removes it and frees the place for b.
    Run(3.f);
    EXPECT_TRUE(a->HasOtherShow(CMonster::kSpeakShowKey)) << "at 4 s the bubble is still up";
    Run(0.3f);
    EXPECT_FALSE(a->HasOtherShow(CMonster::kSpeakShowKey));
    Deliver(*b, MsgId::kMonsterSpeak, fixtures::MonsterSpeakMsg(kOtherMonsterId, "嗷"));
    EXPECT_TRUE(b->HasOtherShow(CMonster::kSpeakShowKey));
}

// The bubble's picture insets and margins are design pixels, the wrap width of
// 280 and the label's lift of 20 are plain numbers: on a high-density display
// the first halve and the second stay.
TEST_F(MonsterShowTest, TheBubbleFitsItsTextInDesignPixels) {
    LoadTextImage(true);  // the bubble frame stands at (240, 100) in the sheet
    std::string line;
    // Each character is three bytes of UTF-8, so the line has 30 characters but 90 bytes; its
    // width must come from the characters.
    for (int i = 0; i < 30; ++i) line += "\xE4\xB8\xAD";  // 30 CJK characters, one em each
    // The cap position is the frame's place in the sheet plus the inset: 240 + 10 and 100 + 20
    // normally, 240 + 5 and 100 + 10 on a high-density display. The sheet position itself is not
    // halved. The back is the text plus margins of 20 and 30, or 10 and 15. At size 14 a row holds
    // 280 / 14 = 20 characters, so 30 need two rows.
    const struct {
        const char* name;
        bool retina;
        float font;
        engine::Rect caps;
        engine::Size back, label;
        float backY, labelY;  // the figure stands 40 high (20 on a high-density display)
    } cases[] = {
        // 420 wide at size 14: wrapped at 280 into two 17-high lines.
        {"normal display", false, 14.f, engine::Rect(250, 120, 290, 45), engine::Size(280 + 20, 30 + 34),
         engine::Size(280, 34), 40.f, 40.f + 20},
        // 210 wide at size 7 stays on one 8-high line, under the plain 280.
        {"high density", true, 7.f, engine::Rect(245, 110, 145, 22.5f), engine::Size(210 + 10, 15 + 8),
         engine::Size(210, 8), 20.f, 20.f + 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the monster is added, so that the figure and the bubble are both measured for
        // the same display.
        SetRetina(c.retina);
        TestMonster* m = Add(kMonsterId, 1);
        ASSERT_TRUE(Deliver(*m, MsgId::kMonsterSpeak, fixtures::MonsterSpeakMsg(kMonsterId, line)));
        engine::NinePatch* back = nullptr;
        engine::Label* label = nullptr;
        // Frame and text are two separate shows under the same key; the class of their node tells
        // them apart.
        for (COtherShow* s : m->GetShowObject()->GetOtherShows()) {
            if (s->GetKeyWords() != CMonster::kSpeakShowKey) continue;
            if (auto* b = dynamic_cast<engine::NinePatch*>(s->GetNode())) back = b;
            if (auto* l = dynamic_cast<engine::Label*>(s->GetNode())) label = l;
        }
        ASSERT_NE(back, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), line);
        EXPECT_FLOAT_EQ(label->getFontSize(), c.font);
        EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::Center);
        EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::Top);
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.label.width);
        EXPECT_FLOAT_EQ(label->getContentSize().height, c.label.height);
        EXPECT_FLOAT_EQ(back->getCapInsets().origin.x, c.caps.origin.x);
        EXPECT_FLOAT_EQ(back->getCapInsets().origin.y, c.caps.origin.y);
        EXPECT_FLOAT_EQ(back->getCapInsets().size.width, c.caps.size.width);
        EXPECT_FLOAT_EQ(back->getCapInsets().size.height, c.caps.size.height);
        EXPECT_FLOAT_EQ(back->getContentSize().width, c.back.width);
        EXPECT_FLOAT_EQ(back->getContentSize().height, c.back.height);
        // Both hang from the middle of their bottom edge at x 0, which keeps them centred over the
        // figure and lets them grow upwards.
        for (engine::Node* n : {static_cast<engine::Node*>(back), static_cast<engine::Node*>(label)}) {
            EXPECT_FLOAT_EQ(n->getAnchorPoint().x, 0.5f);
            EXPECT_FLOAT_EQ(n->getAnchorPoint().y, 0.f);
            EXPECT_FLOAT_EQ(n->getPositionX(), 0.f);
        }
        EXPECT_FLOAT_EQ(back->getPositionY(), c.backY);
        EXPECT_FLOAT_EQ(label->getPositionY(), c.labelY);
        // The next case uses the same id and has to be able to speak, so the monster goes together
        // with its bubble.
        m_registry->DeleteEntity(m);
    }
    SetRetina(false);
}

TEST_F(MonsterShowTest, ADeadMonstersBubbleGoesAtOnce) {
    TestMonster* a = Add(kMonsterId, 1);
    // No picture sheet is loaded here, so the bubble consists of the label alone.
    Deliver(*a, MsgId::kMonsterSpeak, fixtures::MonsterSpeakMsg(kMonsterId, "text only"));
    ASSERT_TRUE(a->HasOtherShow(CMonster::kSpeakShowKey)) << "without the bubble picture the text stays";
    a->SetState(Dax::EStateType_Dead);
    // One frame of 0.01 s is enough. Death ends the bubble without waiting for the four seconds.
    a->Update(0.01f);
    EXPECT_FALSE(a->HasOtherShow(CMonster::kSpeakShowKey));
}

// The "hide monsters" display switch is applied every frame, except to types 2 and 3.
TEST_F(MonsterShowTest, TheHideSwitchHidesEveryTypeButTwoAndThree) {
    Dax::CSystemSetting* settings = Dax::CSystemSetting::GetInstance();
    ASSERT_NE(settings, nullptr);
    // The view on the monsters' tile; restored afterwards, it is process-wide.
    Dax::CViewPort* view = Dax::CViewPort::GetInstance();
    const Dax::GameSize viewSize = view->GetViewSize();
    const Dax::GameSize mapSize = view->GetMapSize();
    const Dax::GamePoint centre = view->GetViewPortCT();
    // A monster outside the view could be invisible for that reason alone, so the view is given a
    // known size and is moved onto each monster in turn.
    view->SetViewSize(Dax::GameSize(960.f, 640.f));
    view->SetMapSize(2000.f, 2000.f);
    unsigned long long id = kMonsterId;
    for (int type = 1; type <= 5; ++type) {
        TestMonster* m = Add(++id, type);
        ASSERT_NE(m->GetShowObject(), nullptr);
        const engine::Vec2 at = m->GetShowObject()->getPosition();
        view->Move(Dax::GamePoint(at.x, at.y));
        m->Update(0.01f);
        // This has to hold before the switch is touched; otherwise an invisible monster would say
        // nothing about the setting.
        ASSERT_TRUE(m->IsInView()) << "type " << type;
        const bool hides = type != 2 && type != 3;
        // The setting takes effect at the next Update(), hence one after each change. Turning it
        // off again proves that the monster comes back and leaves the switch off for the next
        // type.
        settings->setClientValue(Dax::CLIENT_HIDE_MONSTER, true);
        m->Update(0.01f);
        EXPECT_EQ(m->GetShowObject()->isVisible(), !hides) << "type " << type;
        settings->setClientValue(Dax::CLIENT_HIDE_MONSTER, false);
        m->Update(0.01f);
        EXPECT_TRUE(m->GetShowObject()->isVisible()) << "type " << type;
        m_registry->DeleteEntity(m);
    }
    // Sizes first, centre last: Move() clamps to the sizes in force, so the old centre could be
    // shifted if the test's sizes were still set.
    view->SetViewSize(viewSize);
    view->SetMapSize(mapSize);
    view->Move(centre);
}

TEST_F(MonsterShowTest, AShortSpeechMessageIsDropped) {
    TestMonster* a = Add(kMonsterId, 1);
    fixtures::Bytes cut = fixtures::MonsterSpeakMsg(kMonsterId, "cut short");
    // One byte short is enough to lose the whole line: no partial text appears and the timer keeps
    // its starting 4.
    cut.pop_back();
    Deliver(*a, MsgId::kMonsterSpeak, cut);
    EXPECT_FALSE(a->HasOtherShow(CMonster::kSpeakShowKey));
    EXPECT_FLOAT_EQ(a->GetSpeakTimer(), 4.f);
}

// ---- demonstration fights ----

TEST_F(MonsterShowTest, ADemonstrationDeathAlwaysKnocksBack) {
    WriteGlobals({{22, 5}});
    TestMonster* m = Add(kMonsterId, 1);
    // A waiting activity is queued so that clearing can be seen: it must be gone once the death
    // has been handled.
    m->AppendActivity(new TypedActivity(Dax::EActivity_Wait_Type));
    // The random draw is fixed at 99, and the monster is still knocked back.
    m_draws = {99};
    m->MonsterDeathEx(1, 0);
    EXPECT_EQ(m->GetState(), CMonster::kStateBeatBack);
    ASSERT_NE(m->GetCurActivity(), nullptr);
    EXPECT_EQ(m->GetCurActivity()->GetActivityType(), Dax::EActivity_BeatBack);
    EXPECT_FALSE(m->HasActivity(Dax::EActivity_Wait_Type)) << "the queue was cleared first";
    // The knock-back runs first, and the disappearance is already queued behind it.
    EXPECT_TRUE(m->HasActivity(Dax::EActivity_MonsterDisappear));
}

// The goal is the hero's tile (30, 20) shifted by drawn amounts. In the first case x is 30 - 2 =
// 28, and 51 is above 50, so y is 20 - 1 = 19. In the second x is 30 - 1 = 29, and 50 is not above
// 50, so y is 20 + 2 = 22. In the third the monster is farther away in y, so x is 30 + 2 = 32, and
// a y shift of 0 leaves 20.
TEST_F(MonsterShowTest, ADemonstrationChaseWalksNearTheHero) {
    m_hero->SetTile(30, 20, false);
    const struct {
        int monsterX, monsterY;
        std::vector<long> draws;
        PathSeek::Position goal;
    } cases[] = {
        // Farther apart in x: x decreases by rx; the third draw above 50 decreases y.
        {20, 20, {2, 1, 51}, PathSeek::Position(28, 19)},
        {20, 20, {1, 2, 50}, PathSeek::Position(29, 22)},
        // Farther apart in y: x increases.
        {30, 10, {2, 0, 99}, PathSeek::Position(32, 20)},
    };
    unsigned long long id = kMonsterId;
    for (const auto& c : cases) {
        TestMonster* m = Add(++id, 1, c.monsterX, c.monsterY);
        // The draws are used in the order x shift, y shift, direction. The list being empty
        // afterwards shows that all three were taken.
        m_draws.assign(c.draws.begin(), c.draws.end());
        m->StartFightEx(0);
        EXPECT_TRUE(m_draws.empty());
        ASSERT_EQ(m->ways.size(), 1u);
        const PathSeek::PathwayList& way = m->ways[0];
        // Start and goal differ, so the way has at least two points; the first is the monster's
        // own tile.
        ASSERT_GE(way.size(), 2u);
        EXPECT_EQ(way.front().GetPosition(), PathSeek::Position(c.monsterX, c.monsterY));
        EXPECT_EQ(way.back().GetPosition(), c.goal);
        m_registry->DeleteEntity(m);
    }
}

// A skill may bring several effects or none. The unknown skill 4242 still shows a hit, from folder
// 9, while kSkillRate1 is known and shows nothing, so "no effects" and "no such skill" are
// different cases.
TEST_F(MonsterShowTest, ADemonstrationHitPlaysTheSkillsEffects) {
    const struct {
        int skill;
        std::vector<std::string> played;
    } cases[] = {
        {kSkillTwoHits, {"animation/effect/other/10/", "animation/effect/hit/10/"}},
        {kSkillRate1, {}},
        {4242, {"animation/effect/hit/9/"}},
    };
    // Each folder is checked for presence or absence in each case, which also catches an effect
    // played for the wrong skill. The last folder is expected in none of them.
    const std::string all[] = {"animation/effect/other/10/", "animation/effect/hit/10/", "animation/effect/hit/9/",
                               "animation/effect/nosuch/"};
    unsigned long long id = kMonsterId;
    for (const auto& c : cases) {
        TestMonster* m = Add(++id, 1);
        m->BeAttackEx(c.skill, 50);
        for (const std::string& folder : all) {
            const bool want = std::find(c.played.begin(), c.played.end(), folder) != c.played.end();
            EXPECT_EQ(m->HasOtherShow(folder), want) << c.skill << " " << folder;
        }
        m_registry->DeleteEntity(m);
    }
}

// The demonstration hit sounds the skill whoever hits, unless effect sounds are off.
TEST_F(MonsterShowTest, ADemonstrationHitSoundsTheSkillUnlessSoundsAreOff) {
    Dax::CSystemSetting settings;
    // The expected path is asked from the settings, so the test does not depend on where sound
    // files are kept.
    const std::string roar = settings.getSkillSound("roar");
    const struct {
        const char* name;
        int skill;
        bool soundsOff;
        std::vector<std::string> played;
    } cases[] = {
        {"sounds on", kSkillTwoHits, false, {roar}},
        {"sounds off", kSkillTwoHits, true, {}},
        {"a skill without a sound", kSkillRate1, false, {}},
        {"no skill row", 4242, false, {}},
    };
    unsigned long long id = kMonsterId;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in each case, on or off, so that the silent case does not carry over into the next
        // one.
        settings.setClientValue(Dax::CLIENT_SOUND_OFF, c.soundsOff);
        // The history is shared by the whole process; without clearing it the list would still
        // hold earlier sounds.
        engine::AudioEngine::getInstance()->clearHistory();
        TestMonster* m = Add(++id, 1);
        m->BeAttackEx(c.skill, 50);
        std::vector<std::string> played;
        for (const auto& e : engine::AudioEngine::getInstance()->effects()) played.push_back(e.path);
        // The whole list is compared, so a sound played twice fails as well as a missing one. A
        // skill without a row stays silent, although it does show a hit effect.
        EXPECT_EQ(played, c.played);
        m_registry->DeleteEntity(m);
    }
}

TEST_F(MonsterShowTest, ADemonstrationHitShowsTheDamage) {
    LoadTextImage(false);
    TestMonster* m = Add(kMonsterId, 1);
    // One skill that brings no effects and one that has no row: the damage is shown in both cases,
    // so it does not depend on the skill's data.
    for (int skill : {kSkillRate1, 4242}) {
        // Takes away the words of the first hit; otherwise they could satisfy the check for the
        // second.
        m->RemoveOtherShow("BeHitWordsShow");
        m->BeAttackEx(skill, 321);
        EXPECT_TRUE(m->HasOtherShow("BeHitWordsShow")) << skill;
    }
}

}  // namespace monstertest

