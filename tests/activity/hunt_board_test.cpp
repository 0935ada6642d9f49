// The treasure-hunt board through the hub: 307 asks for it once, 143103 builds the ring of
// cells, the figure, the counter and the countdown, 308 (the close button) takes it away;
// what is missing in the layout or the tables closes it at once.

#include "HuntBoardKit.h"

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "SDK/Animation/NewAnimation.h"
#include "ShowObject/DressUpAnimationShow.h"
#include "Utility/Utility.h"

namespace hunttest {
namespace {

// An empty subclass gives these tests a suite name of their own while HuntTest supplies the world,
// the server side and the widget lookups. A test enters the world, asks for the board, answers
// with a 143103 payload and runs frames before it looks at the result. Event 308 removes the board
// again.
class HuntBoard : public HuntTest {};

// Expected texts are counts followed by word keys: ...027 stands after hours, ...025 after minutes
// and ...026 after seconds. A larger unit appears once it is reached and the smaller ones then
// stay even at zero, so 3600 gives 1, 0 and 0.
TEST_F(HuntBoard, TimeStringsJoinTheCountsWithTheirUnits) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{0, "0t103920026"},
                 {59, "59t103920026"},
                 {60, "1t1039200250t103920026"},
                 {3599, "59t10392002559t103920026"},
                 {3600, "1t1039200270t1039200250t103920026"},
                 {3661, "1t1039200271t1039200251t103920026"},
                 {-1, ""}};
    for (const Case& c : cases) {
        // The old content shows that the string is replaced, not appended to; a negative time
        // leaves it empty.
        std::string out = "old";
        EXPECT_EQ(CEpalaceHuntUI::_GetTimeString(c.seconds, out), c.text) << c.seconds;
        EXPECT_EQ(out, c.text) << c.seconds;
    }
}

TEST_F(HuntBoard, OpensOnceAndDrawsTheRingTheCounterAndTheFigure) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Ask());
    CEpalaceHuntUI* first = Board();
    Post(307);
    Frames(2);
    EXPECT_EQ(Board(), first) << "a second 307 keeps the board";
    EXPECT_EQ(AtServer(143202).size(), 1u) << "and asks no second time";
    EXPECT_EQ(Window("digongxunbao"), nullptr) << "nothing shows before the board's data";

    loopback::HuntBoard b;
    // A period lasts 7200 s, so 100 s elapsed leaves 7100 to the next throw.
    b.elapsed = 100;
    b.throws = 11;
    b.cell = 5;
    ASSERT_NO_FATAL_FAILURE(Send(143103, loopback::HuntBoardPayload(b)));
    Frames(1);
    ASSERT_NE(Board(), nullptr);
    ASSERT_TRUE(Board()->IsBuilt());
    Dax::CWidgetForm* window = Window("digongxunbao");
    ASSERT_NE(window, nullptr);
    EXPECT_NE(Window("dgxb_zzlp"), nullptr) << "the wheel is registered, hidden";
    EXPECT_FALSE(Board()->GetForkForm()->isVisible());

    EXPECT_EQ(Board()->GetThrowsLeft(), 11);
    EXPECT_EQ(TextOf("static_jinri_cisu"), "t10392001111");
    Dax::CStaticText* countdown = Child<Dax::CStaticText>("static_zhengjiacisu");
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->isVisible());
    // 7100 s less the frames since: 1 h 58 min and some seconds, then the suffix.
    EXPECT_EQ(countdown->GetText().rfind("1t10392002758t103920025", 0), 0u) << countdown->GetText();
    EXPECT_NE(countdown->GetText().find("t103920026t103920015"), std::string::npos);

    for (int n = 1; n <= 36; ++n) {
        Dax::CIcon* cell = Child<Dax::CIcon>("icon" + std::to_string(n));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getKey(), CellKind(n)) << n;
    }
    ASSERT_NE(Board()->GetFigure(), nullptr);
    EXPECT_EQ(Board()->GetFigure()->getParent(), window);
    // Cells are numbered from 1, so cell 5 is icon5. The figure's target is that icon's position
    // plus 30 and 20 pixels, converted to physical units as the board does.
    Dax::CIcon* five = Child<Dax::CIcon>("icon5");
    EXPECT_FLOAT_EQ(Board()->GetLastDestination().x, five->getPositionX() + PixelToPhysical(30));
    EXPECT_FLOAT_EQ(Board()->GetLastDestination().y, five->getPositionY() + PixelToPhysical(20));

    // Drawn: each kind's picture on its nine cells and on the explanation's icon, the die's face.
    Frames(1);
    // Pictures are counted by file name among the sprites drawn in the window. A name that was not
    // drawn reads as 0 from the map and fails the comparison.
    std::map<std::string, int> sprites;
    for (const engine::DrawOp& op : DrawnIn(window))
        if (op.kind == "sprite")
            ++sprites[op.detail];
    for (int kind = 1002; kind <= 1005; ++kind)
        EXPECT_EQ(sprites["dgxb_big_" + std::to_string(kind) + ".png"], 10) << kind;
    EXPECT_EQ(sprites["dgxb_touzi_6.png"], 1);
    // The word table answers with "t" and the key, so each label shows which key it asked for.
    const struct {
        const char* name;
        const char* text;
    } labels[] = {{"static_txt_zmc", "t103910008"}, {"static_xbgz", "t103910001"}, {"static_rwmb", "t103910007"},
                  {"static_mbgw", "t103910006"},    {"static_mbgs", "t103910005"}, {"static_rwjl", "t103910002"},
                  {"jinyan", "t103910003"},         {"zhenqi", "t103910004"},      {"static_sm_1", "t103920016"},
                  {"static_sm_5", "t103920020"},    {"btn_renwu", "t103920021"}};
    for (const auto& l : labels)
        EXPECT_EQ(TextOf(l.name), l.text) << l.name;
    EXPECT_TRUE(Child<Dax::CWidgetForm>("form_shuoming")->isVisible()) << "dice mode";
    EXPECT_FALSE(Child<Dax::CWidgetForm>("form_renwu")->isVisible());
    EXPECT_TRUE(Child<Dax::CWidgetForm>("form_saizi")->isVisible());
    EXPECT_FALSE(Child<Dax::CStaticImage>("dgxb_font_rwjxz")->isVisible());

    // A later 143103 (the reminder's own) changes nothing.
    b.throws = 3;
    ASSERT_NO_FATAL_FAILURE(Send(143103, loopback::HuntBoardPayload(b)));
    EXPECT_EQ(Board()->GetThrowsLeft(), 11);

    // Closing has to remove the hidden wheel window as well as the board's own.
    Tap(Child<Dax::CButton>("btn_close"));
    Frames(2);
    EXPECT_EQ(Board(), nullptr);
    EXPECT_EQ(Window("digongxunbao"), nullptr);
    EXPECT_EQ(Window("dgxb_zzlp"), nullptr);
}

// With 11 throws the countdown is visible; at 12 there is no further throw to wait for.
TEST_F(HuntBoard, TwelveThrowsHideTheCountdown) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenWith(12));
    EXPECT_FALSE(Child<Dax::CStaticText>("static_zhengjiacisu")->isVisible());
    EXPECT_EQ(TextOf("static_jinri_cisu"), "t10392001112");
}

TEST_F(HuntBoard, AnElapsedPeriodAddsAThrowOnTheFirstFrameAndRestarts) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    loopback::HuntBoard b;
    // 7300 s is 100 s past the period, so one throw is due: 10 becomes 11.
    b.elapsed = 7300;
    b.throws = 10;
    ASSERT_NO_FATAL_FAILURE(Ask());
    ASSERT_NO_FATAL_FAILURE(Send(143103, loopback::HuntBoardPayload(b)));
    ASSERT_NE(Board(), nullptr);
    // The frame that built it may have run; one more frame in any case.
    Frames(1);
    EXPECT_EQ(Board()->GetThrowsLeft(), 11);
    // The countdown starts again from the full 7200 s. If the 100 s overrun were carried over, it
    // would stand near 7100.
    EXPECT_GT(Board()->GetSecondsToNextThrow(), 7199.f);
    EXPECT_EQ(TextOf("static_jinri_cisu"), "t10392001111");
}

TEST_F(HuntBoard, ACellOutsideTheRingLeavesTheFigureUnplaced) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The ring runs from 1 to 36, so these are the nearest values outside it. The board opens all
    // the same and the target stays at the origin.
    for (uint8_t cell : {0, 37}) {
        ASSERT_NO_FATAL_FAILURE(OpenWith(12, cell));
        // The cast makes the message print a number; a uint8_t would be printed as a character.
        EXPECT_FLOAT_EQ(Board()->GetLastDestination().x, 0.f) << int(cell);
        EXPECT_FLOAT_EQ(Board()->GetLastDestination().y, 0.f) << int(cell);
        // The board has to be gone before the next pass, because asking again while one is open
        // keeps the old board.
        Post(308);
        Frames(2);
        ASSERT_EQ(Board(), nullptr);
    }
}

TEST_F(HuntBoard, TheFigureWearsTheLooksFoldersOrTheFallbacksOfItsSex) {
    // An empty slot or an unknown template gives the plain body of the sex and no weapon. A known
    // item whose folder is missing gets a fallback instead: folder 0 for the body, under
    // playerride for a male and playerwalk for a female, and folder 1 of the sex for the weapon.
    // Weapon folders are split by sex, so 501 is found for a male and not for a female, while body
    // 301 serves both.
    const struct {
        const char* what;
        uint8_t sex;
        int armour, weapon;
        const char* body;
        const char* weapon_;  // "" when no weapon is drawn
        bool lookLogged;      // the engine log names an armour without a look
    } cases[] = {
        {"nothing worn, male", 1, 0, 0, "animation/playerwalk/1/", "", false},
        {"nothing worn, female", 2, 0, 0, "animation/playerwalk/2/", "", false},
        {"both folders there", 1, kArmour, kWeapon, "animation/playerwalk/301/", "animation/weaponwalk/male/501/",
         false},
        {"no folders, male", 1, kArmourWithoutFolder, kWeaponWithoutFolder, "animation/playerride/0/",
         "animation/weaponwalk/male/1/", false},
        {"no folders, female", 2, kArmourWithoutFolder, kWeaponWithoutFolder, "animation/playerwalk/0/",
         "animation/weaponwalk/female/1/", false},
        {"a female weapon of the male folder falls back", 2, kArmour, kWeapon, "animation/playerwalk/301/",
         "animation/weaponwalk/female/1/", false},
        {"templates unknown", 1, 9999, 9998, "animation/playerwalk/1/", "", false},
        {"an armour without a look", 2, kArmourWithoutLook, 0, "animation/playerwalk/2/", "", true},
    };
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        loopback::HuntBoard b;
        b.sex = c.sex;
        b.armour = c.armour;
        b.weapon = c.weapon;
        // Entries of earlier cases are cleared, so a matching line can come only from this one.
        engine::Log::clearEntries();
        ASSERT_NO_FATAL_FAILURE(Open(b));
        ASSERT_NE(Board(), nullptr);
        ASSERT_TRUE(Board()->IsBuilt()) << "the board opens whatever is worn";
        ::CLWAnimationShow* figure = Board()->GetFigure();
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(figure->GetPart(::EDressUp_Body), nullptr);
        EXPECT_EQ(figure->GetPart(::EDressUp_Body)->GetFolder(), c.body);
        ::CNewAnimation* weapon = figure->GetPart(::EDressUp_Weapon);
        // A figure without a weapon part reads as an empty folder, which is what the table expects
        // in those rows.
        EXPECT_EQ(weapon ? weapon->GetFolder() : std::string(), c.weapon_);
        // The text is compared whole, spelling included, so it must stay identical to the line the
        // engine log receives.
        const std::string line = "CPlayer::_ChangeArmor Get equip rosource fail! " + std::to_string(c.armour);
        bool logged = false;
        for (const engine::Log::Entry& e : engine::Log::entries())
            logged = logged || e.text == line;
        EXPECT_EQ(logged, c.lookLogged);
        Post(308);
        Frames(2);
        ASSERT_EQ(Board(), nullptr);
    }
}

TEST_F(HuntBoard, ACutAnswerIsDroppedAndTheWholeOneStillBuilds) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Ask());
    loopback::HuntBoard b;
    b.throws = 5;
    const std::string whole = loopback::HuntBoardPayload(b);
    // The payload is one byte short. None of it may be taken over: the count stays at 12 instead
    // of becoming 5, and the board goes on waiting, so the complete answer that follows is still
    // accepted.
    ASSERT_NO_FATAL_FAILURE(Send(143103, whole.substr(0, whole.size() - 1)));
    Frames(1);
    ASSERT_NE(Board(), nullptr);
    EXPECT_TRUE(Board()->IsAwaitingBoard());
    EXPECT_FALSE(Board()->IsBuilt());
    EXPECT_EQ(Board()->GetThrowsLeft(), 12);
    ASSERT_NO_FATAL_FAILURE(Send(143103, whole));
    Frames(1);
    ASSERT_NE(Board(), nullptr);
    EXPECT_TRUE(Board()->IsBuilt());
    EXPECT_EQ(Board()->GetThrowsLeft(), 5);
}

// Task 0 is valid in the payload but has no hunt task behind it here, and the board closes instead
// of opening without one.
TEST_F(HuntBoard, TaskZeroWithoutAHuntTaskClosesAtOnce) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    loopback::HuntBoard b;
    b.task = 0;
    ASSERT_NO_FATAL_FAILURE(Open(b));
    Frames(2);
    EXPECT_EQ(Board(), nullptr);
    EXPECT_EQ(Window("digongxunbao"), nullptr);
}

// What the board cannot do without closes it before anything is registered.
struct Broken {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // An empty string means that the layout is left whole; it must not be null, as SetUp reads its
    // first character.
    const char* without;  // a widget left out
    // The ring cell whose table record is left out. Cells count from 1, so 0 means none.
    int missingCell;
    // The ring cell whose record has an unusable kind, with 0 again meaning none.
    int badCell;
};

class HuntBoardBroken : public HuntTest, public ::testing::WithParamInterface<Broken> {
protected:
    void SetUp() override
    {
        // The base setup comes first and the faults are set on top of it, all before the test body
        // enters the world and opens the board.
        HuntTest::SetUp();
        if (GetParam().without[0])
            m_cuts.without.insert(GetParam().without);
        m_missingCell = GetParam().missingCell;
        m_badCell = GetParam().badCell;
    }
};

// The default payload is good, so the one fault from the parameter is what closes the board. The
// wheel is checked too, since a normal opening registers it hidden, where a leftover would not be
// seen.
TEST_P(HuntBoardBroken, ClosesTheBoard) {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open(loopback::HuntBoard()));
    Frames(2);
    EXPECT_EQ(Board(), nullptr);
    EXPECT_EQ(Window("digongxunbao"), nullptr);
    EXPECT_EQ(Window("dgxb_zzlp"), nullptr);
}

// Each case breaks a single thing: six leave out a widget, one drops the record of cell 20 and one
// spoils the kind of cell 9. The lambda names the tests after the case instead of its index.
INSTANTIATE_TEST_SUITE_P(Cases, HuntBoardBroken,
                         ::testing::Values(Broken{"cell", "icon17", 0, 0}, Broken{"die", "icon_touzi", 0, 0},
                                           Broken{"needle", "dgxb_zhen1", 0, 0},
                                           Broken{"label", "static_rwjl", 0, 0},
                                           Broken{"help", "static_sm_3", 0, 0},
                                           Broken{"news", "icon_new_2", 0, 0},
                                           Broken{"record", "", 20, 0}, Broken{"kind", "", 0, 9}),
                         [](const ::testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hunttest
