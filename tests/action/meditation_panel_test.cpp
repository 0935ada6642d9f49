// The meditation panel: the kind animation and notice for a meditation alone, with a
// beauty or with a player; the totals taken from the hero and handed back on 154;
// income from the loopback game server (lower totals, gains of 5 and 0, a float-up
// that drops the next message until it has gone, cut messages); the time text; the
// tips toggled by the main button; sliding with the HUD; the condense button; the
// partner candidates it posts as 196; a layout without a widget; and closing.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Activity/PlayerSitdownActivity.h"
#include "Activity/RoleSitdownActivity.h"
#include "Engine/Log.h"
#include "Logic/DaZuo/DaZuoUILogic.h"
#include "Logic/MainLogicUI/MainBtnsLogic.h"
#include "Logic/Pet/PetDataMgr.h"
#include "MeditationKit.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/Utility.h"

namespace {

using namespace meditationtest;
using loopback::BE32;
using Dax::CDaZuoUILogic;

const unsigned long long kPartner = 5001;
// The upper half is not zero, so an instance ID cut to 32 bits on its way to GetPetList would come
// out as 1 and fail the comparison.
const unsigned long long kPetInstance = 0x7700000000000001ULL;
const unsigned long kPetTemplate = 61;

// Most tests here seat the hero with Sit, set its kept totals with Saved where they matter, and
// then build a panel on the stack. That order counts, because Init reads the hero's state. The
// panel goes out of scope before TearDown runs, so it is gone before the pet store and the base
// fixture are taken down.
class MeditationPanel : public MeditationTest {
protected:
    void SetUp() override {
        MeditationTest::SetUp();
        // The candidate test depends on this value: players added with sex 2 are the other sex,
        // those with 1 the hero's own.
        m_hero->_SetSex(1);
        m_pets = Dax::CPetDataMgr::Inst();
        ASSERT_NE(m_pets, nullptr);
    }
    void TearDown() override {
        // The pet store is a singleton, so it is destroyed here to keep one test's pets from
        // reaching the next. m_pets must not be used after this.
        Dax::CPetDataMgr::DestroyInstance();
        MeditationTest::TearDown();
    }

    // The hero meditates: kind, and the partner of a double cultivation.
    void Sit(unsigned char kind, unsigned long long partner = 0) {
        // The kind serves twice, as the type of the activity and, cast, as the hero's state: 1
        // alone, 2 with a player, 3 with a beauty. Partner 0 means there is none.
        Dax::SSitdownParams p;
        p.nType = kind;
        p.nFirstID = herotest::kHeroId;
        p.nSecondID = partner;
        // A new meditation in place of whatever the queue held.
        m_hero->GetActivityMgr().ClearAllActivity();
        m_hero->AppendActivity(new Dax::CRoleSitdownActivity(p));
        m_hero->SetDaZuoState(static_cast<Dax::EDazuoStateType>(kind));
    }
    // The pet is entered under its template, and the template is then marked as the one in the
    // scene. Both steps are needed: the scene mark holds a template, while the panel is expected
    // to list the instance ID.
    void PetInScene() {
        Dax::CRolePetInstAttrib pet;
        pet._SetInstID(kPetInstance);
        m_pets->AddPetInstData(kPetTemplate, pet);
        m_pets->SetInScenePetTPID(kPetTemplate);
    }
    // A player on a tile; meditating (a player sit-down at its head) in a state when not 0.
    Dax::CPlayer* AddPlayer(unsigned long long id, char sex, int state, int x = 30, int y = 30) {
        Dax::CPlayer* p = new Dax::CPlayer();
        p->_SetEntityID(id);
        p->_SetSex(sex);
        p->_SetName("玩家" + std::to_string(id));
        p->SetTile(static_cast<unsigned short>(x), static_cast<unsigned short>(y), false);
        // A failed add is recorded without leaving the method, since gtest's ASSERT macros need a
        // function that returns void and this one returns the player.
        EXPECT_TRUE(m_registry->AddEntity(p));
        // State 0 leaves the player with neither an activity nor a state, which gives a bystander
        // who is in the registry but not meditating.
        if (state != 0) {
            Dax::SSitdownParams sit;
            sit.nType = static_cast<unsigned char>(state);
            sit.nFirstID = id;
            p->DoActivity(new Dax::CPlayerSitdownActivity(p, sit));
            p->SetDaZuoState(static_cast<Dax::EDazuoStateType>(state));
        }
        return p;
    }
    // The 196 posts: (1 add / 0 remove, id).
    std::vector<std::pair<int, unsigned long long>> Candidates() {
        // Draining empties the queue, so a call sees just the posts made since the last drain, and
        // posts with other ids are thrown away with it. Tests use this to check one step at a
        // time.
        std::vector<std::pair<int, unsigned long long>> out;
        for (const entitytest::Posted& m : Drain()) {
            if (m.id != MsgId::kDazuoCandidate) continue;
            EXPECT_EQ(m.payload.size(), 9u);
            // The size has already been reported as a failure; skipping the post keeps the loop
            // below from reading past a short payload.
            if (m.payload.size() != 9) continue;
            unsigned long long id = 0;
            // The ID follows the flag byte with its highest byte first. For 5101 the last two
            // bytes are 0x13 and 0xED, and 0x13 << 8 | 0xED gives 5101. The cast to unsigned char
            // matters where char is signed: a byte from 0x80 up would otherwise set the higher
            // bits of the ID.
            for (int i = 1; i < 9; ++i) id = (id << 8) | static_cast<unsigned char>(m.payload[i]);
            out.push_back({static_cast<unsigned char>(m.payload[0]), id});
        }
        return out;
    }
    // A missing form or widget is recorded as a failure and comes back as null. TipText then
    // returns an empty string and Colour an empty list, so a test goes on to a failed comparison
    // instead of a crash.
    Dax::CStaticText* Tip(CDaZuoUILogic& p, const char* name) {
        Dax::CStaticText* t = p.GetTipsForm() ? dynamic_cast<Dax::CStaticText*>(p.GetTipsForm()->GetChild(name)) : nullptr;
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    std::string TipText(CDaZuoUILogic& p, const char* name) {
        Dax::CStaticText* t = Tip(p, name);
        return t ? t->GetText() : std::string();
    }
    static std::vector<int> Colour(Dax::CStaticText* t) {
        if (!t) return {};
        const engine::Color3B c = t->GetColor();
        return {c.r, c.g, c.b};
    }
    // Looks in the main form, not in the tips, and gives null when the form was not built.
    Dax::CButton* MainButton(CDaZuoUILogic& p) {
        return p.GetForm() ? dynamic_cast<Dax::CButton*>(p.GetForm()->GetChild("currency_btn_hyaline1")) : nullptr;
    }
    // An income message as the server sends it, handed to the panel.
    void Income(CDaZuoUILogic& p, int seconds, int exp, int zhenqi) {
        // The payload is three big-endian 32-bit numbers, 12 bytes in total. They are new totals,
        // not gains: after Saved(10, 100, 100), the numbers 20, 100, 105 mean a zhenqi gain of 5
        // and an experience gain of 0.
        const std::string payload = Played(MsgId::kDazuoIncome, BE32(seconds) + BE32(exp) + BE32(zhenqi));
        p.MessageProc(MsgId::kDazuoIncome, payload.data(), static_cast<unsigned int>(payload.size()));
    }
    // Call this before Init when the panel is to start from these totals. Later calls change the
    // hero but not the panel's own numbers.
    void Saved(float time, int exp, int zhenqi) {
        m_hero->SetDuration(time);
        m_hero->SetDazuoexp(exp);
        m_hero->SetDazuozq(zhenqi);
    }
    // The digit pictures of an attached float-up.
    std::vector<std::string> Digits(const char* name) {
        // The names come in child order, so a test can check the icon, the plus sign and the
        // digits from left to right. The list is empty when no float-up of that name is attached.
        std::vector<std::string> out;
        CShowObject* show = m_hero->GetShowObject();
        if (!show) return out;
        for (COtherShow* s : show->GetOtherShows()) {
            if (s->GetKeyWords() != name) continue;
            // The cast is unchecked and relies on the float-up's children being sprites.
            for (engine::Node* child : s->GetNode()->getChildren())
                out.push_back(static_cast<engine::Sprite*>(child)->getFrameName());
        }
        return out;
    }

    Dax::CPetDataMgr* m_pets = nullptr;
};

// The notice depends on more than the kind: alone gives 104120001, but alone with a pet in the
// scene gives 104120002, the same as with a beauty. With a player the notice is 104120003 even
// though a pet is there too. Only the first case uses the scale kAloneScale.
TEST_F(MeditationPanel, TheKindAnimationFollowsTheMeditation) {
    const struct {
        const char* what;
        unsigned char kind;
        unsigned long long partner;
        bool pet;
        int notice;
        float scale;
    } cases[] = {
        {"alone", 1, 0, false, 104120001, kAloneScale},
        {"alone with a pet in the scene", 1, 0, true, 104120002, 1.f},
        {"with a beauty", 3, 0, true, 104120002, 1.f},
        {"with a player", 2, kPartner, true, 104120003, 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The pet store outlives a pass of the loop, so it is emptied before a case decides
        // whether to put a pet in.
        m_pets->ClearPetInstData();
        m_pets->SetInScenePetTPID(0);
        if (c.pet) PetInScene();
        Sit(c.kind, c.partner);
        // The expected lists below are compared whole, so earlier entries have to go. One of them
        // is the {1026, 2} that the panel of the previous pass leaves when it is destroyed at the
        // end of the loop body.
        m_bus.reports.clear();
        m_bus.operations.clear();
        CDaZuoUILogic panel;
        ASSERT_TRUE(panel.Init());
        EXPECT_EQ(panel.GetPartnerID(), c.partner);
        EXPECT_EQ(panel.GetPetList(), c.pet ? std::vector<unsigned long long>{kPetInstance}
                                            : std::vector<unsigned long long>{});
        COneAnimationShow* show = panel.GetKindShow();
        ASSERT_NE(show, nullptr);
        // The animation is a child of the main button and sits at half its width with its anchor
        // in the middle, so it stays centred whatever its scale.
        EXPECT_EQ(show->getParent(), MainButton(panel));
        EXPECT_FLOAT_EQ(show->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(show->getAnchorPoint().x, 0.5f);
        EXPECT_FLOAT_EQ(show->getPosition().x, MainButton(panel)->getContentSize().width / 2);
        EXPECT_EQ(m_bus.reports, (std::vector<std::pair<int, std::string>>{{2, T(c.notice)}}));
        // Opening is recorded as 1026 with 1; its counterpart on closing is 1026 with 2.
        EXPECT_EQ(m_bus.operations, (std::vector<std::pair<int, int>>{{1026, 1}}));
        ASSERT_NE(panel.GetTipsForm(), nullptr);
        // The tips are built together with the panel but stay hidden until the main button is
        // clicked.
        EXPECT_FALSE(panel.GetTipsForm()->isVisible());
    }
}

// The totals go on from what the hero kept; 154 hands them back or clears them.
TEST_F(MeditationPanel, TheTotalsLiveOnInTheHero) {
    Sit(1);
    Saved(61.f, 300, 40);
    CDaZuoUILogic panel;
    ASSERT_TRUE(panel.Init());
    EXPECT_FLOAT_EQ(panel.GetTime(), 61.f);
    EXPECT_EQ(panel.GetExp(), 300);
    EXPECT_EQ(panel.GetZhenQi(), 40);
    Income(panel, 70, 350, 55);
    // The hero is wiped so that the numbers found after the save can only have come from the
    // panel.
    Saved(0.f, 0, 0);
    // With 3 the panel writes its current totals to the hero, here 70, 350 and 55 from the income
    // and not the 61, 300 and 40 it started with. With 0 it writes zeros.
    panel.SaveDazuoInfo(3);
    EXPECT_FLOAT_EQ(m_hero->GetDuration(), 70.f);
    EXPECT_EQ(m_hero->GetDazuoexp(), 350);
    EXPECT_EQ(m_hero->GetDazuozq(), 55);
    panel.SaveDazuoInfo(0);
    EXPECT_FLOAT_EQ(m_hero->GetDuration(), 0.f);
    EXPECT_EQ(m_hero->GetDazuoexp(), 0);
    EXPECT_EQ(m_hero->GetDazuozq(), 0);
}

TEST_F(MeditationPanel, IncomeWithLowerTotalsFloatsNothing) {
    Sit(1);
    Saved(100.f, 500, 500);
    CDaZuoUILogic panel;
    ASSERT_TRUE(panel.Init());
    const std::string shown = TipText(panel, "timeshow_txt");
    // Experience falls from 500 to 400 and zhenqi from 500 to 499. The panel still takes both
    // totals as sent and counts the message towards the crits.
    Income(panel, 200, 400, 499);
    EXPECT_FLOAT_EQ(panel.GetTime(), 200.f);
    EXPECT_EQ(panel.GetExp(), 400);
    EXPECT_EQ(panel.GetZhenQi(), 499);
    EXPECT_EQ(panel.GetCritCount(), 1);
    EXPECT_FALSE(m_hero->HasOtherShow("zq"));
    EXPECT_FALSE(m_hero->HasOtherShow("exp"));
    // With no float-up the message itself leaves the time text alone; the next update brings it up
    // to date. In the float-up test below the text changes as soon as the message is handled.
    EXPECT_EQ(TipText(panel, "timeshow_txt"), shown);
    // A frame of length 0 rewrites the texts without moving the time on: 200 s is 3 minutes and 20
    // seconds.
    panel.update(0.f);
    EXPECT_EQ(TipText(panel, "timeshow_txt"), "00:03:20");
}

// A zhenqi gain of 5 and an experience gain of 0 float both, 0 included; the next
// message waits until both float-ups have gone.
TEST_F(MeditationPanel, AFloatUpDropsIncomeUntilItHasGone) {
    // Float-ups hang on the hero's show object, so without one the checks below would mean
    // nothing.
    ASSERT_NE(m_hero->GetShowObject(), nullptr);
    Sit(1);
    Saved(10.f, 100, 100);
    CDaZuoUILogic panel;
    ASSERT_TRUE(panel.Init());
    Income(panel, 20, 100, 105);
    EXPECT_EQ(TipText(panel, "timeshow_txt"), "00:00:20");
    EXPECT_EQ(Digits("zq"), (std::vector<std::string>{"6_zhenqi.png", "violet_plus.png", "violetnum_5.png"}));
    EXPECT_EQ(Digits("exp"), (std::vector<std::string>{"6_exp.png", "green_plus.png", "green_0.png"}));

    // After one second both float-ups are still attached, so the message that follows meets them.
    Run(1.f);
    Income(panel, 30, 200, 205);  // dropped, totals included
    EXPECT_FLOAT_EQ(panel.GetTime(), 20.f);
    EXPECT_EQ(panel.GetExp(), 100);
    EXPECT_EQ(panel.GetZhenQi(), 105);
    EXPECT_EQ(Digits("zq").size(), 3u);

    Run(2.1f);  // "zq" went at 2 s, "exp" at 3 s
    EXPECT_FALSE(m_hero->HasOtherShow("zq"));
    EXPECT_FALSE(m_hero->HasOtherShow("exp"));
    // The gain is counted from the last accepted total, so zhenqi rises by 305 - 105 = 200 and the
    // digits are 2, 0, 0. Had the dropped message's 205 been kept, the float-up would show 100.
    Income(panel, 40, 300, 305);
    EXPECT_FLOAT_EQ(panel.GetTime(), 40.f);
    EXPECT_EQ(panel.GetExp(), 300);
    EXPECT_EQ(panel.GetZhenQi(), 305);
    EXPECT_EQ(Digits("zq"), (std::vector<std::string>{"6_zhenqi.png", "violet_plus.png", "violetnum_2.png",
                                                      "violetnum_0.png", "violetnum_0.png"}));
}

TEST_F(MeditationPanel, CutIncomeChangesNothing) {
    Sit(1);
    Saved(10.f, 100, 100);
    CDaZuoUILogic panel;
    ASSERT_TRUE(panel.Init());
    const std::string full = BE32(20) + BE32(200) + BE32(300);
    // The lengths stop before the first number, inside it, right after it, after the second number
    // and one byte before the end. At 4 and 8 bytes whole numbers have arrived, yet the time and
    // totals must stay as they were: a message counts in full or not at all.
    for (size_t n : {size_t(0), size_t(3), size_t(4), size_t(8), size_t(11)}) {
        SCOPED_TRACE(n);
        // The empty payload is built here without a trip through the server.
        const std::string payload = n ? Played(MsgId::kDazuoIncome, full.substr(0, n)) : std::string();
        panel.MessageProc(MsgId::kDazuoIncome, payload.data(), static_cast<unsigned int>(payload.size()));
        EXPECT_FLOAT_EQ(panel.GetTime(), 10.f);
        EXPECT_EQ(panel.GetExp(), 100);
        EXPECT_EQ(panel.GetZhenQi(), 100);
        EXPECT_EQ(panel.GetCritCount(), 0);
        EXPECT_FALSE(m_hero->HasOtherShow("zq"));
    }
    // One line for each of the five lengths, the empty message included.
    EXPECT_EQ(LogLines("Report.zip", "136103 cut short"), 5);
}

// Every accepted message adds 1000 to the crit experience; a server that keeps sending
// totals without a gain (no float-up, so none is dropped) must not push it past the
// largest 32-bit value.
TEST_F(MeditationPanel, TheCritTotalsStopAtTheLargestValue) {
    Sit(1);
    Saved(0.f, 100, 100);
    CDaZuoUILogic panel;
    ASSERT_TRUE(panel.Init());
    // The payload is fetched once and handed over again and again, which spares more than two
    // million trips through the server. Its totals equal the saved 100 and 100, so no gain arises.
    const std::string payload = Played(MsgId::kDazuoIncome, BE32(5) + BE32(100) + BE32(100));
    // 2147483647 / 1000 is 2147483, plus one makes 2147484 messages. At 1000 each that would be
    // 2147484000, which is 353 above the largest value, so the last message is the one that has to
    // be held back.
    const int messages = 0x7FFFFFFF / 1000 + 1;
    for (int i = 0; i < messages; ++i)
        panel.MessageProc(MsgId::kDazuoIncome, payload.data(), static_cast<unsigned int>(payload.size()));
    EXPECT_FALSE(m_hero->HasOtherShow("zq"));
    panel.update(0.f);
    EXPECT_EQ(TipText(panel, "critexp_txt"), "2147483647" + T(104120008));
    // At 500 a message, zhenqi reaches 1073742000 and stays below the limit, so the full sum is
    // expected here.
    EXPECT_EQ(TipText(panel, "critzhenqi_txt"), std::to_string(500LL * messages) + T(104120009));
}

// Fractions of a second are dropped, not rounded: 59.9 shows 59. 3725.9 is one hour, two minutes
// and 5 seconds. From 360000 s the hours take three digits instead of wrapping, and a negative
// time shows as zero.
TEST_F(MeditationPanel, TheTimeTextCountsHoursMinutesAndSeconds) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{0.f, "00:00:00"},       {59.9f, "00:00:59"},      {3725.9f, "01:02:05"},
                 {36000.f, "10:00:00"},    {359999.f, "99:59:59"},   {360000.f, "100:00:00"},
                 {-5.f, "00:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(CDaZuoUILogic::TimeText(c.seconds), c.text) << c.seconds;

    // Each frame shows the time before adding the frame's.
    Sit(1);
    Saved(3725.4f, 0, 0);
    CDaZuoUILogic panel;
    ASSERT_TRUE(panel.Init());
    // This frame shows 3725.4 and only then adds 0.5. The later one of 0.2 shows 3725.9 and moves
    // the time to 3726.1, so second 06 first appears on the frame after it.
    panel.update(0.5f);
    EXPECT_EQ(TipText(panel, "timeshow_txt"), "01:02:05");
    panel.update(0.f);
    EXPECT_EQ(TipText(panel, "timeshow_txt"), "01:02:05");  // 3725.9
    panel.update(0.2f);
    EXPECT_EQ(TipText(panel, "timeshow_txt"), "01:02:05");
    panel.update(0.f);
    EXPECT_EQ(TipText(panel, "timeshow_txt"), "01:02:06");
}

TEST_F(MeditationPanel, TheFrameRefreshesTheTotals) {
    Sit(1);
    Saved(0.f, 1200, 34);
    // The setter adds to what is there, so the present amount is subtracted to land on exactly
    // 777.
    m_hero->_AddZhenQi(777 - m_hero->GetZhenQi());
    CDaZuoUILogic panel;
    ASSERT_TRUE(panel.Init());
    Income(panel, 5, 1300, 40);
    panel.update(1.f / 60);
    EXPECT_EQ(TipText(panel, "exp_txt"), "1300" + T(104120008));
    EXPECT_EQ(TipText(panel, "zhenqi_txt"), "40" + T(104120009));
    // One accepted message is worth 1000 experience and 500 zhenqi in the crit totals, whatever
    // the real gains were; here those were 100 and 6.
    EXPECT_EQ(TipText(panel, "critexp_txt"), "1000" + T(104120008));
    EXPECT_EQ(TipText(panel, "critzhenqi_txt"), "500" + T(104120009));
    EXPECT_EQ(TipText(panel, "critnumber_txt"), "1/10");
    // This text shows the hero's own zhenqi, 777, not the 40 gathered in this meditation.
    EXPECT_EQ(TipText(panel, "zhenqinum_txt1"), "真气777");
    // The layout's own texts stay.
    EXPECT_EQ(TipText(panel, "crit_txt"), "layout crit_txt");
    EXPECT_EQ(TipText(panel, "critcount_txt"), "layout critcount_txt");
}

TEST_F(MeditationPanel, TheMainButtonTogglesTheTips) {
    Sit(1);
    CDaZuoUILogic panel;
    ASSERT_TRUE(panel.Init());
    // Drops the entry recorded by opening, so that just the clicks are left to compare.
    m_bus.operations.clear();
    panel._OnClickBtn(MainButton(panel));
    ASSERT_TRUE(panel.GetTipsForm()->isVisible());
    EXPECT_EQ(TipText(panel, "target_txt"), T(104120004));
    EXPECT_EQ(Colour(Tip(panel, "target_txt")), (std::vector<int>{255, 255, 0}));
    EXPECT_EQ(TipText(panel, "count_txt"), T(104120007));
    EXPECT_EQ(TipText(panel, "time_txt"), T(104120010));
    EXPECT_EQ(TipText(panel, "tip_txt"), T(104120011));
    panel._OnClickBtn(MainButton(panel));
    EXPECT_FALSE(panel.GetTipsForm()->isVisible());
    // The click that shows the tips and the click that hides them record the same {50, 0}.
    EXPECT_EQ(m_bus.operations, (std::vector<std::pair<int, int>>{{50, 0}, {50, 0}}));

    panel._OnClickBtn(MainButton(panel));
    // The handler gets null here, so it has to work without looking at the button it is given.
    panel._OnCloseBtn(nullptr);
    EXPECT_FALSE(panel.GetTipsForm()->isVisible());
}

TEST_F(MeditationPanel, TheTipsNameThePartner) {
    // The player has to be in the registry, because the hero's activity carries just the partner's
    // ID and the tips show the name.
    AddPlayer(kPartner, 2, 2);
    Sit(2, kPartner);
    CDaZuoUILogic panel;
    ASSERT_TRUE(panel.Init());
    panel._OnClickBtn(MainButton(panel));
    // The name is set between two texts, and the line is purple where a lone meditation has
    // yellow. The tip line shown to a lone hero is hidden for a pair.
    EXPECT_EQ(TipText(panel, "target_txt"), T(104120005) + "玩家5001" + T(104120006));
    EXPECT_EQ(Colour(Tip(panel, "target_txt")), (std::vector<int>{160, 32, 240}));
    EXPECT_FALSE(Tip(panel, "tip_txt")->isVisible());
}

TEST_F(MeditationPanel, TheCondenseButtonOpensTheCondensingPanel) {
    Sit(1);
    CDaZuoUILogic panel;
    ASSERT_TRUE(panel.Init());
    Dax::CButton* condense = dynamic_cast<Dax::CButton*>(panel.GetTipsForm()->GetChild("currency_btn211"));
    ASSERT_NE(condense, nullptr);
    EXPECT_EQ(condense->GetText(), T(104110001));
    panel._OnClickBtn(MainButton(panel));
    // Takes away the posts of opening the panel and the tips, so the list below holds only what
    // the condense button sent.
    Drain();
    panel.ZhenQiNingDan(condense);
    EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{MsgId::kNingDanOpen});
    EXPECT_FALSE(panel.GetTipsForm()->isVisible());
}

// Without the HUD's player buttons the panel rests where its layout puts it, and slides
// 82 up on 284 and back on 285.
TEST_F(MeditationPanel, ThePanelSlidesWithTheHud) {
    Sit(1);
    // Declared before the panel, so it is still there when the panel is destroyed.
    Dax::CMainBtnsLogic buttons;  // its row not built: no player button form
    CDaZuoUILogic panel;
    ASSERT_TRUE(panel.Init());
    const engine::Vec2 base = panel.GetBasePoint();
    EXPECT_TRUE(panel.GetForm()->getPosition() == base);
    // The offset goes through the same conversion as the form's position, so the two can be added.
    const float raise = PixelToPhysical(82.f);
    panel.MessageProc(284, nullptr, 0);
    // After 0.1 s the form is still on its way and after 0.2 s it has arrived, which bounds the
    // length of the slide from both sides.
    Run(0.1f);
    EXPECT_GT(panel.GetForm()->getPosition().y, base.y);
    EXPECT_LT(panel.GetForm()->getPosition().y, base.y + raise);
    Run(0.1f);
    EXPECT_FLOAT_EQ(panel.GetForm()->getPosition().y, base.y + raise);
    panel.MessageProc(285, nullptr, 0);
    Run(0.1f);
    // Sent half-way down, the second message must still end the slide at the resting point. A move
    // by a fixed distance from the current place would carry the form below it.
    panel.MessageProc(285, nullptr, 0);  // stops the running move first
    Run(0.2f);
    EXPECT_FLOAT_EQ(panel.GetForm()->getPosition().y, base.y);
    EXPECT_FLOAT_EQ(panel.GetForm()->getPosition().x, base.x);
}

// Players of the other sex meditating alone or with a beauty are offered, as 196 posts.
TEST_F(MeditationPanel, CandidatesArePostedForThePartnerChooser) {
    AddPlayer(5101, 2, 1);  // offered
    AddPlayer(5102, 1, 1);  // the hero's own sex
    AddPlayer(5103, 2, 2);  // already in a double cultivation
    AddPlayer(5104, 2, 0);  // not meditating
    AddPlayer(5105, 2, 3);  // with a beauty: offered
    Sit(1);
    // Clears posts made while the players were set up, so the list below comes from Init, which
    // offers those already in view.
    Drain();
    CDaZuoUILogic panel;
    ASSERT_TRUE(panel.Init());
    EXPECT_EQ(Candidates(), (std::vector<std::pair<int, unsigned long long>>{{1, 5101}, {1, 5105}}));

    Dax::CPlayer* other = static_cast<Dax::CPlayer*>(m_registry->GetEntity(5104));
    Dax::CPlayer* same = static_cast<Dax::CPlayer*>(m_registry->GetEntity(5102));
    Dax::CPlayer* offered = static_cast<Dax::CPlayer*>(m_registry->GetEntity(5101));
    // The rows build on each other: the player that starts in the first row is the candidate that
    // stands up in the last. A change that makes no candidate and removes none posts nothing.
    const struct {
        const char* what;
        Dax::CPlayer* player;
        int state;
        std::vector<std::pair<int, unsigned long long>> posts;
    } changes[] = {
        {"the other sex starts", other, 1, {{1, 5104}}},
        {"the own sex starts", same, 3, {}},
        {"a candidate pairs up", offered, 2, {{0, 5101}}},
        {"a candidate stands up", other, 0, {{0, 5104}}},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        // Changing the state is enough to reach the panel; the player's activity is left as it is.
        c.player->SetDaZuoState(static_cast<Dax::EDazuoStateType>(c.state));
        EXPECT_EQ(Candidates(), c.posts);
    }

    // A candidate leaving the view is removed; one coming into view is not a change.
    CCEntityChange left;
    left.llEntityId = 5105;
    left.cCode = 0;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(left);
    CCEntityChange came;
    came.llEntityId = 5105;
    came.cCode = 1;
    // Both events go out before the posts are read, so the single removal below also shows that
    // the arrival posted nothing.
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(came);
    EXPECT_EQ(Candidates(), (std::vector<std::pair<int, unsigned long long>>{{0, 5105}}));

    // In a double cultivation of its own the hero offers nobody.
    m_hero->SetDaZuoState(Dax::EDazuoState_Pair);
    // Throws away whatever the hero's own change posted. The player that starts next would be
    // offered if the hero were alone, as the first row above shows.
    Drain();
    other->SetDaZuoState(Dax::EDazuoState_Alone);
    EXPECT_TRUE(Candidates().empty());
}

TEST_F(MeditationPanel, ALayoutWithoutAWidgetClosesThePanel) {
    Sit(1);
    const struct {
        bool tips;
        const char* missing;
        const char* line;
    } cases[] = {
        {false, "currency_btn_hyaline1", "打坐界面CDaZuoUILogic有指针为NULL"},
        {true, "critzhenqi_txt", "打坐Tips界面CDaZuoUILogic有指针为NULL"},
        {true, "currency_btn_close_u1", "打坐Tips界面CDaZuoUILogic有指针为NULL"},
    };
    const size_t before = m_widgets->getChildren().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        // Both layouts are written anew for a case, one of them whole, so exactly one widget is
        // missing at a time.
        ASSERT_TRUE(uiw::WriteShuangxiuBtnLayout(Layout("ui/shuangxiubtn.ui"), c.tips ? std::vector<std::string>{}
                                                                                      : std::vector<std::string>{c.missing}));
        ASSERT_TRUE(uiw::WriteShuangxiuBtnTipsLayout(Layout("ui/shuangxiubtntips.ui"),
                                                     c.tips ? std::vector<std::string>{c.missing} : std::vector<std::string>{}));
        // The last two cases expect the same log line, so an entry left by the one before would
        // let the other pass without logging anything.
        engine::Log::clearEntries();
        Drain();
        CDaZuoUILogic panel;
        EXPECT_FALSE(panel.Init());
        EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{MsgId::kDazuoPanelClose});
        EXPECT_EQ(panel.GetForm(), nullptr);
        EXPECT_EQ(panel.GetTipsForm(), nullptr);
        // A failed Init has to take back the forms it had already attached, or they would stay on
        // screen with no panel behind them.
        EXPECT_EQ(m_widgets->getChildren().size(), before);
        bool logged = false;
        for (const engine::Log::Entry& e : engine::Log::entries()) logged = logged || e.text == c.line;
        EXPECT_TRUE(logged);
    }
}

TEST_F(MeditationPanel, ClosingTakesEverythingAway) {
    Sit(1);
    const size_t before = m_widgets->getChildren().size();
    {
        CDaZuoUILogic panel;
        ASSERT_TRUE(panel.Init());
        // The two new children are the main form and the tips form.
        EXPECT_EQ(m_widgets->getChildren().size(), before + 2);
        m_bus.operations.clear();
    }
    // Leaving the block destroys the panel, and its destructor does the closing; no close call is
    // made.
    EXPECT_EQ(m_widgets->getChildren().size(), before);
    EXPECT_EQ(m_bus.operations, (std::vector<std::pair<int, int>>{{1026, 2}}));
    // Gone, it hears no more changes.
    AddPlayer(5201, 2, 0)->SetDaZuoState(Dax::EDazuoState_Alone);
    EXPECT_TRUE(Candidates().empty());
}

}  // namespace
