// The mount page of the hero's panel against the loopback server: a hero without a mount,
// the grade text, bar and addition key, the bone-forging factor and look, the potential
// digits, the four equipment boxes with taps, drags and a new mount record, and what the
// page draws.

#include "CharacterMountKit.h"

#include <map>
#include <set>

#include "Engine/SpriteBatch.h"
#include "Engine/Texture.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/CDragEvent.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/Guide/GameGuide.h"
#include "devserver/MountPlay.h"

namespace charactertest {
namespace {

// Checks the mount page through the hero's panel: a test fills the fixture's level and tables,
// enters, gives a mount record and compares the texts, boxes and pictures that result.
// OpenWithHorse carries the common path and needs its order: enter, open function 202, give the
// record, open the panel, then switch to the mount page. Further GiveHorse calls replace the
// record while the page is open, so one test can walk through several mounts and see each refresh.
// Requests to the server are read back as received frames, whose list keeps growing during a test.
class CharacterMount : public CharacterMountTest {
protected:
    void SetUp() override
    {
        m_level = 60;
        // The text of each of these words is the letter t followed by its id, so a check such as
        // "t100210015" tells which word a widget took.
        Words({100210015, 100210025, 100220022, 100420046});
        CharacterMountTest::SetUp();
    }
    // Reads the leading 64-bit id of the first frame's payload. With no frames it gives 0, so a
    // request that was not sent fails the comparison with a real id instead of reading the front
    // of an empty vector.
    static unsigned long long FirstId(const std::vector<loopback::ReceivedFrame>& frames)
    {
        if (frames.empty())
            return 0;
        Dax::CDataParse in(frames.front().payload.data(), static_cast<unsigned int>(frames.front().payload.size()));
        return in.ReadINT_64();
    }
    // Enters with the mount function open, the record given, and opens the mount page.
    void OpenWithHorse(const loopback::HorseRecord& horse)
    {
        // A fatal assertion returns only from the function that holds it. The wrapper makes this
        // helper stop as well, and callers wrap OpenWithHorse for the same reason.
        ASSERT_NO_FATAL_FAILURE(Enter());
        Dax::CGameGuide::GetInstance()->SetFunOpen(202, true);
        ASSERT_NO_FATAL_FAILURE(GiveHorse(horse));
        Open();
        ASSERT_NE(Panel(), nullptr);
        ASSERT_NE(Panel()->GetHorsePage(), nullptr);
        // The switch goes through a posted message, so a frame runs before the current tab's name
        // is checked.
        Post(MsgId::kCharacterPanelPage, TabPayload(2));
        Frames(1);
        ASSERT_EQ(Panel()->GetCurTabName(), "mounts_btn_bqzq_u1");
    }
    // Adds pieces with consecutive ids, the entry number also choosing the template: firstId 9001
    // with 2 entries gives 9001 for entry 0 and 9002 for entry 1. The record is taken by value, so
    // the caller's copy keeps its own equipment.
    static loopback::HorseRecord WithPieces(loopback::HorseRecord r, unsigned long long firstId, int entries)
    {
        for (int entry = 0; entry < entries; ++entry)
            r.equips.push_back(MountPiece(firstId + static_cast<unsigned long long>(entry), MountPieceTemplate(entry)));
        return r;
    }
    // Cuts the texture key down to the part from "mounts/" on, so that the folder the assets lie
    // in does not matter. A missing icon, picture or texture gives an empty string, which the test
    // of a look that cannot be made relies on.
    std::string LookFile()
    {
        Dax::CIcon* look = W<Dax::CIcon>("icon_zqzs");
        engine::Sprite* fore = look ? look->GetForeImage() : nullptr;
        const std::string key = fore && fore->getTexture() ? fore->getTexture()->getKey() : std::string();
        const size_t at = key.find("mounts/");
        return at == std::string::npos ? key : key.substr(at);
    }
};

TEST_F(CharacterMount, WithoutAMountThePageIsBuiltHiddenWithFourEmptyBoxes)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CGameGuide::GetInstance()->SetFunOpen(202, true);
    Open();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_NE(Panel()->GetHorsePage(), nullptr);
    // The build went on to the later pages and the listeners.
    EXPECT_NE(std::find(m_operators.seen.begin(), m_operators.seen.end(), std::make_pair(1000, 1)),
              m_operators.seen.end());
    EXPECT_FALSE(Shown("mounts_btn_bqzq_u1"));
    EXPECT_FALSE(Panel()->GetHorsePage()->isVisible());
    // Each box must map back to its own entry, and a double tap or a drag on an empty one must
    // neither crash, start a drag nor send a request.
    for (int entry = 0; entry < 4; ++entry) {
        Dax::CItemIconBox* box = Panel()->GetHorseEquipBox(entry);
        ASSERT_NE(box, nullptr) << entry;
        EXPECT_EQ(box->GetBindingItem(), nullptr) << entry;
        EXPECT_EQ(Panel()->_GetHorseEquipPos(box), entry);
        Panel()->_OnEquipDoubleClicked(box);
        Panel()->_OnHorseEquipDrag(box);
    }
    // 4 is one past the last entry and stands for "no such box", so looking up the piece at 4 has
    // to give null rather than read beyond the four entries.
    EXPECT_EQ(Panel()->_GetHorseEquipPos(nullptr), 4);
    EXPECT_EQ(Panel()->_GetHorseEquip(4), nullptr);
    EXPECT_FALSE(Dax::CDrag::GetInstance()->IsDraging());
    // The frames give a request sent by mistake time to arrive before the list is checked for
    // being empty.
    Frames(2);
    EXPECT_TRUE(Requests(MsgId::kDragTakeOffRequest, 0).empty());
}

TEST_F(CharacterMount, TheGradeRecordGivesTheGradeTextTheBarTheAdditionKeyAndTheSkillButton)
{
    // Grade 11 caps the level at 80, above the hero's 60, so this row shows a bar that is not
    // full: 60 of 80 is 75 percent.
    m_grades.push_back({11, 80, 5, 7});
    // An addition key is the stage and the level after the grade's cap. Stage 3 with grade 11
    // leaves level 60 uncapped and reads "3_60"; stage 5 with grade 7 is capped at 40 and reads
    // "5_40".
    m_additions.push_back({"3_60", 9, 9, 9, 9, 9, 9, 9, 9});
    ASSERT_NO_FATAL_FAILURE(OpenWithHorse(WithPieces(Horse(5, 5), 9001, 1)));
    // One piece: attack 10, move speed 1. The hero stands at level 60.
    const struct Case {
        int stage, grade;
        const char* text;
        float bar;
        // Speed and attack include the worn piece. In the row for stage 3 the table gives 9 for
        // both, so the page shows 9 + 1 = 10 and 9 + 10 = 19.
        std::vector<std::string> values;  // hp, mp, sp, crit, dodge, speed, attack, defence
        bool skillButton;
    } cases[] = {
        {5, 5, "20/20", 100.f, {"+1", "+2", "+3", "+4", "+5", "+7", "+17", "+8"}, true},
        // The grade, not the stage, keys the basic record: grade 7's cap of 40.
        {5, 7, "40/40", 100.f, {"+10", "+20", "+30", "+40", "+50", "+61", "+17", "+80"}, true},
        {4, 4, "30/30", 100.f, {"+1", "+1", "+1", "+1", "+1", "+2", "+11", "+1"}, false},
        {3, 11, "60/80", 75.f, {"+9", "+9", "+9", "+9", "+9", "+10", "+19", "+9"}, false},
        // A cap of 0 shows an empty bar.
        {9, 9, "0/0", 0.f, {"+0", "+0", "+0", "+0", "+0", "+1", "+10", "+0"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + "/" + std::to_string(c.grade));
        ASSERT_NO_FATAL_FAILURE(GiveHorse(WithPieces(Horse(c.stage, c.grade), 9001, 1)));
        EXPECT_EQ(Text("static_txt_zqdj"), c.text);
        EXPECT_FLOAT_EQ(Bar(), c.bar);
        EXPECT_EQ(Values(), c.values);
        Dax::CButton* button = W<Dax::CButton>("mounts_btn_jnsj_u1");
        ASSERT_NE(button, nullptr);
        // In these rows the button follows the stage, not the grade: it is enabled at stages 5 and
        // 9, and disabled at stage 3 even with grade 11.
        EXPECT_EQ(button->GetIsEnable(), c.skillButton);
        EXPECT_EQ(button->GetText(), "t100210015");
    }
    EXPECT_TRUE(Shown("mounts_btn_bqzq_u1"));
    ASSERT_NE(W<Dax::CCheckbox>("mounts_btn_bqzq_u1"), nullptr);
    EXPECT_EQ(W<Dax::CCheckbox>("mounts_btn_bqzq_u1")->GetText(), "t100210025");
}

TEST_F(CharacterMount, TheLevelAndEquipmentRefreshesTakeTheGradeRecordByGradeToo)
{
    // Level 30 lies between the two caps, so a refresh that took the record by stage would show
    // 20/20 instead of 30/40.
    m_level = 30;
    // Stage 5's own record caps at 20; grade 7's at 40.
    m_additions.push_back({"5_30", 3, 3, 3, 3, 3, 3, 3, 3});
    // With the piece's attack of 10 the keys "5_30", "5_35" and "5_40" give 13, 14 and 17, so the
    // attack text tells which key each refresh used.
    m_additions.push_back({"5_35", 4, 4, 4, 4, 4, 4, 4, 4});
    ASSERT_NO_FATAL_FAILURE(OpenWithHorse(WithPieces(Horse(5, 7), 9001, 1)));
    EXPECT_EQ(Text("static_txt_zqdj"), "30/40");
    EXPECT_EQ(Text("static_txt_gjsz"), "+13");
    LevelUp(5);
    EXPECT_EQ(Text("static_txt_zqdj"), "35/40");
    EXPECT_FLOAT_EQ(Bar(), 87.5f);
    EXPECT_EQ(Text("static_txt_gjsz"), "+14");
    LevelUp(5);
    EXPECT_EQ(Text("static_txt_zqdj"), "40/40");
    // A mount piece's change recomputes from the same key "5_40".
    MountEquipChanged(5);
    // Mount positions are 20 plus the entry, so 21 is entry 1, while 5 belongs to no mount box.
    // The values must still be those of "5_40" after both events.
    MountEquipChanged(21);
    EXPECT_EQ(Values(), (std::vector<std::string>{"+10", "+20", "+30", "+40", "+50", "+61", "+17", "+80"}));
}

TEST_F(CharacterMount, TheBoneForgingScalesAllButTheMoveSpeedAndPicksTheLook)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithHorse(WithPieces(Horse(5, 5), 9001, 1)));
    // Key "5_20": maximum HP 1, move speed 6, attack 7; the piece adds attack 10, speed 1.
    const struct Case {
        // Each point of forging adds 0.02 to the factor, and the factor applies to the table's
        // value but not to the piece's. At 50 the attack is 7 * 2 + 10 = 24, at 100 it is 7 * 3 +
        // 10 = 31. The speed stays 6 + 1 throughout.
        int forging;
        const char* hp;
        const char* attack;
        const char* look;
        bool fire;
    } cases[] = {
        {0, "+1", "+17", "mounts/4.pvr.ccz", false},
        // 0.34: 17 + 2.38 truncated.
        {17, "+1", "+19", "mounts/4.pvr.ccz", false},
        {50, "+2", "+24", "mounts/23.pvr.ccz", true},
        // No look 24 in the assets: look 0.
        {100, "+3", "+31", "mounts/0.pvr.ccz", true},
    };
    // The rows must stay in rising order of forging: the fire icon does not go away once shown, so
    // a row expecting it hidden would fail after one that shows it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forging);
        ASSERT_NO_FATAL_FAILURE(GiveHorse(WithPieces(Horse(5, 5, c.forging), 9001, 1)));
        EXPECT_EQ(Text("static_txt_smsz"), c.hp);
        EXPECT_EQ(Text("static_txt_gjsz"), c.attack);
        EXPECT_EQ(Text("static_txt_sdsz"), "+7");
        EXPECT_EQ(LookFile(), c.look);
        EXPECT_EQ(Shown("icon2_liehuo"), c.fire);
    }
    // Once shown the fire-skill icon stays.
    ASSERT_NO_FATAL_FAILURE(GiveHorse(WithPieces(Horse(5, 5, 0), 9001, 1)));
    EXPECT_TRUE(Shown("icon2_liehuo"));
}

// Without the fallback look 0 a stage whose look cannot be made shows no look, not the
// look of the mount before.
TEST_F(CharacterMount, ALookThatCannotBeMadeLeavesTheLookIconEmpty)
{
    // With this one picture in the assets, stage 3 has neither a look of its own nor look 0 to
    // fall back on.
    m_looks = {"mounts/4.pvr.ccz"};
    // Grade 5 caps the level at 20, so stage 3 reads "3_20". Its attack of 1 differs from the 7 of
    // stage 5, which shows that the texts are refreshed even when the look fails.
    m_additions.push_back({"3_20", 1, 1, 1, 1, 1, 1, 1, 1});
    ASSERT_NO_FATAL_FAILURE(OpenWithHorse(Horse(5, 5)));
    const struct Case {
        int stage;
        const char* look;
    } cases[] = {{5, "mounts/4.pvr.ccz"}, {3, ""}, {5, "mounts/4.pvr.ccz"}};
    // Stage 5 comes again after stage 3 to show that an emptied icon can take a look once more.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        ASSERT_NO_FATAL_FAILURE(GiveHorse(Horse(c.stage, 5)));
        EXPECT_EQ(LookFile(), c.look);
        EXPECT_EQ(Text("static_txt_gjsz"), c.stage == 5 ? "+7" : "+1") << "the refresh went on";
    }
}

TEST_F(CharacterMount, ANegativeSumShowsThePlusBeforeItsSign)
{
    // The table's attack of 7 and the piece's -12 make -5. The plus is put in front whatever the
    // sign, hence "+-5".
    m_pieceAttack[0] = -12;
    ASSERT_NO_FATAL_FAILURE(OpenWithHorse(WithPieces(Horse(5, 5), 9001, 1)));
    EXPECT_EQ(Text("static_txt_gjsz"), "+-5");
}

TEST_F(CharacterMount, ThePotentialIsDrawnDigitByDigitAndAShorterOneTakesTheRestAway)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithHorse(Horse(5, 5)));
    EXPECT_EQ(Potential(), "1234");
    for (int i = 0; i < 4; ++i) {
        engine::Sprite* digit = Panel()->GetPotentialDigit(i);
        // The place's widget is named by the digit's index followed by a fixed 1, so index 3
        // belongs to "currency_no_2_31".
        Dax::CStaticImage* place = W<Dax::CStaticImage>("currency_no_2_" + std::to_string(i) + "1");
        ASSERT_NE(digit, nullptr);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(digit->getPosition().x, place->getPosition().x);
        // The digit is a child of the batch and not of its place's widget, so its position has to
        // be copied from the widget, as the comparison of x above checks.
        EXPECT_EQ(digit->getParent(), Panel()->GetDigitBatch());
    }
    ASSERT_NO_FATAL_FAILURE(GiveHorse(Horse(5, 7)));
    EXPECT_EQ(Potential(), "56");
    for (int i = 2; i < 10; ++i)
        EXPECT_EQ(Panel()->GetPotentialDigit(i), nullptr) << i;
    // A null digit pointer does not prove that its sprite has left the batch, so the children
    // themselves are counted. The frame name's prefix keeps other sprites of the same batch out of
    // the count.
    size_t digits = 0;
    ASSERT_NE(Panel()->GetDigitBatch(), nullptr);
    for (engine::Node* child : Panel()->GetDigitBatch()->getChildren())
        if (engine::Sprite* s = dynamic_cast<engine::Sprite*>(child))
            digits += s->getFrameName().rfind("currency_no_2_", 0) == 0 ? 1 : 0;
    EXPECT_EQ(digits, 2u) << "the sprites of places 2 and 3 are gone";
}

TEST_F(CharacterMount, TheBoxesShowTheMountsPiecesAndTakeThemOffByDoubleTapOrDrag)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithHorse(WithPieces(Horse(5, 5), 9001, 2)));
    for (int entry = 0; entry < 4; ++entry) {
        ASSERT_NE(Panel()->GetHorseEquipBox(entry), nullptr) << entry;
        EXPECT_EQ(Panel()->GetHorseEquipBox(entry)->GetBindingItem(), Worn(entry)) << entry;
    }
    ASSERT_NE(Worn(1), nullptr);
    EXPECT_EQ(Worn(2), nullptr);

    Panel()->_OnEquipDoubleClicked(Panel()->GetHorseEquipBox(2));
    Frames(2);
    EXPECT_TRUE(Requests(MsgId::kDragTakeOffRequest, 0).empty()) << "an empty box sends nothing";
    Panel()->_OnEquipDoubleClicked(Panel()->GetHorseEquipBox(1));
    // Entry 1 holds 9001 + 1 = 9002. This is also the first request received, which shows that the
    // tap on the empty box before it sent none.
    EXPECT_EQ(FirstId(Requests(MsgId::kDragTakeOffRequest, 1)), 9002u);

    Dax::CDrag* drag = Dax::CDrag::GetInstance();
    Panel()->_OnHorseEquipDrag(Panel()->GetHorseEquipBox(0));
    ASSERT_TRUE(drag->IsDraging());
    EXPECT_EQ(drag->GetDragParam()->kind, "equipUI");
    Dax::PackUIDragParam bag;
    // The drop on the bag is made by passing both params straight to the drag event, while the
    // drag still holds its own; End comes after it.
    bag.kind = "packUI";
    Dax::CDragEvent::Instance()->DoDragEvent(drag->GetDragParam(), &bag);
    drag->End();
    const std::vector<loopback::ReceivedFrame> sent = Requests(MsgId::kDragTakeOffRequest, 2);
    ASSERT_EQ(sent.size(), 2u);
    // The list still contains the double tap's request, so the one sent by the drag is the second.
    Dax::CDataParse second(sent[1].payload.data(), static_cast<unsigned int>(sent[1].payload.size()));
    EXPECT_EQ(second.ReadINT_64(), 9001u);
}

TEST_F(CharacterMount, OnlyAMountPositionsChangeRebindsItsBox)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithHorse(WithPieces(Horse(5, 5), 9001, 3)));
    Dax::CItemIconBox* box = Panel()->GetHorseEquipBox(2);
    ASSERT_NE(box, nullptr);
    // The box is emptied by hand so that a rebind can be seen; otherwise it would hold the right
    // piece whether or not an event reached it.
    box->UnBinding();
    MountEquipChanged(5);
    MountEquipChanged(3);
    EXPECT_EQ(box->GetBindingItem(), nullptr);
    MountEquipChanged(22);
    EXPECT_EQ(box->GetBindingItem(), Worn(2));
    // Rules out that the comparison above passed because both sides were null.
    EXPECT_NE(Worn(2), nullptr);
}

// The mount logic frees the pieces of the record it replaces: every box follows the new
// record at once, so taps, drags and drawing never reach a freed piece (ASan).
TEST_F(CharacterMount, ANewMountRecordWithThePageOpenRebindsEveryBox)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithHorse(WithPieces(Horse(5, 5), 9001, 4)));
    Frames(1);
    loopback::HorseRecord next = Horse(5, 5);
    // The second piece lands in entry 2 and entry 1 stays empty, so a piece's box follows from the
    // piece and not from its place in the list.
    next.equips = {MountPiece(9101, MountPieceTemplate(0)), MountPiece(9103, kOtherReins)};
    ASSERT_NO_FATAL_FAILURE(GiveHorse(next));
    for (int entry = 0; entry < 4; ++entry) {
        ASSERT_NE(Panel()->GetHorseEquipBox(entry), nullptr) << entry;
        EXPECT_EQ(Panel()->GetHorseEquipBox(entry)->GetBindingItem(), Worn(entry)) << entry;
    }
    EXPECT_EQ(Worn(1), nullptr);
    ASSERT_NE(Worn(2), nullptr);
    EXPECT_EQ(Worn(2)->GetItemInstanceID(), 9103u);

    // Tapping and flashing all four boxes makes them use whatever they are bound to, the two
    // emptied ones included, so a binding left from the old record would show here.
    for (int entry = 0; entry < 4; ++entry) {
        Dax::CItemIconBox* box = Panel()->GetHorseEquipBox(entry);
        Panel()->_OnEquipClicked(box);
        box->FlashUI();
    }
    Panel()->_OnEquipDoubleClicked(Panel()->GetHorseEquipBox(2));
    EXPECT_EQ(FirstId(Requests(MsgId::kDragTakeOffRequest, 1)), 9103u);
    Dax::CDrag* drag = Dax::CDrag::GetInstance();
    Panel()->_OnHorseEquipDrag(Panel()->GetHorseEquipBox(0));
    ASSERT_TRUE(drag->IsDraging());
    EXPECT_EQ(static_cast<const Dax::EquipUIDragParam*>(drag->GetDragParam())->itemInstanceId, 9101u);
    // Releasing the touch over the page must end the drag, even though nothing was dropped on a
    // target.
    Panel()->_OnRoleTabTouchUp(Panel()->GetHorsePage());
    EXPECT_FALSE(drag->IsDraging());
    Frames(2);
    std::set<std::string> drawn;
    for (const engine::DrawOp& op : DrawnIn(Panel()->GetHorsePage()))
        drawn.insert(op.detail);
    EXPECT_EQ(drawn.count("item_" + std::to_string(kOtherReins) + ".png"), 1u);
    // Entry 3 was worn in the old record and is empty in the new one, so its picture must no
    // longer be drawn.
    EXPECT_EQ(drawn.count("item_" + std::to_string(MountPieceTemplate(3)) + ".png"), 0u);
}

TEST_F(CharacterMount, TheLookPostsThePreviewAndTheSkillButtonAsksTheServer)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithHorse(Horse(5, 5)));
    PostedOf({MsgId::kNextHorseOpen});
    Panel()->_OpenNextHorse(W<Dax::CWidget>("icon_zqzs"));
    Frames(1);
    EXPECT_EQ(PostedOf({MsgId::kNextHorseOpen}), std::vector<unsigned int>{MsgId::kNextHorseOpen});
    // The comparison below takes the whole list, so entries recorded while the panel was built
    // have to go first.
    m_operators.seen.clear();
    Panel()->_HSkillLevelUp(W<Dax::CWidget>("mounts_btn_jnsj_u1"));
    const std::vector<loopback::ReceivedFrame> asked = Requests(MsgId::kMountStageAsk, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked.front().payload.empty());
    EXPECT_EQ(m_operators.seen, (std::vector<std::pair<int, int>>{{32, 0}}));
}

TEST_F(CharacterMount, ThePagesSpritesAreDrawnByTheirSheetsBatches)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithHorse(WithPieces(Horse(5, 5), 9001, 2)));
    Frames(1);
    std::map<std::string, int> batches;
    std::set<std::string> batched;
    for (const engine::DrawOp& op : DrawnIn(Panel()->GetHorsePage())) {
        if (op.kind == "batch" && !op.detail.empty()) {
            // The sheet's path is cut after "/assets/", which is 8 characters long, so the
            // expected names do not depend on where the assets lie.
            const size_t at = op.detail.find("/assets/");
            ++batches[at == std::string::npos ? op.detail : op.detail.substr(at + 8)];
        }
        // A sprite counts as batched when its parent is a batch; one drawn on its own stays out of
        // the set and fails the checks on the frame names.
        if (op.kind == "sprite" && dynamic_cast<const engine::SpriteBatch*>(op.node->getParent()))
            batched.insert(op.detail);
    }
    // The boxes' three sheets and the skill grid's two.
    EXPECT_EQ(batches, (std::map<std::string, int>{{"icon/icon_01.pvr.ccz", 1},
                                                   {"icon/skillicon.pvr", 1},
                                                   {"ui/currency1.pvr", 1},
                                                   {"ui/currency2.pvr", 2}}));
    // The first two frames are digits of the potential 1234, the other two the pieces of entries 0
    // and 1.
    for (const std::string& frame : {std::string("currency_no_2_1.png"), std::string("currency_no_2_4.png"),
                                     "item_" + std::to_string(MountPieceTemplate(0)) + ".png",
                                     "item_" + std::to_string(MountPieceTemplate(1)) + ".png"})
        EXPECT_EQ(batched.count(frame), 1u) << frame;
}


// The dev server's mount tables and record: the hero's panel builds whole with the demo's
// mount, so the demo's later steps find every page and listener.
class CharacterMountDemo : public CharacterTest {
protected:
    void ExtraAssets() override { ASSERT_TRUE(devserver::MountResponder::WriteContent(m_assets)); }
};

TEST_F(CharacterMountDemo, TheDemosMountRecordLetsThePanelBuildEveryPage)
{
    m_worn = {Piece(1)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CGameGuide::GetInstance()->SetFunOpen(202, true);
    // The count is taken before sending, so the wait ends with this record and not with one
    // handled earlier.
    const size_t before = HandledCount(MsgId::kHorseInfo);
    ServerSends(MsgId::kHorseInfo, loopback::HorseInfoPayload(devserver::MountResponder::DemoRecord(hudtest::kHeroId)));
    ASSERT_TRUE(UntilHandled(MsgId::kHorseInfo, before + 1));
    Open();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_NE(std::find(m_operators.seen.begin(), m_operators.seen.end(), std::make_pair(1000, 1)),
              m_operators.seen.end());
    EXPECT_TRUE(Shown("mounts_btn_bqzq_u1"));
    EXPECT_EQ(Text("static_txt_zqdj"), "10/10");
    ASSERT_NE(SlotIcon(1), nullptr);
    EXPECT_NE(SlotIcon(1)->GetForeImage(), nullptr) << "the worn weapon is drawn";
}

} // namespace
} // namespace charactertest
