// The classic battle inside its layer maps in the running client: the zone object's
// entry and exit order, the battle-process window with its exit countdown on the test's
// frame times, the next-layer confirmation and its request, and the first-pass reward
// window with its answer, all read back in the widgets, the draw recorder and at the
// loopback server.

#include "ClassicBattleKit.h"

#include "Config/CItem.h"
#include "Logic/Package/CItemIconBox.h"

namespace classicbattle {
namespace {

using fixtures::ClassicLayer;

// Drives the running client through the battle by server messages, map transfers, client messages
// and taps, then reads widget texts, the drawing and the requests that arrive at the loopback
// server. A server record fills the controller behind Battle(); entering the layer map posts the
// open message, and the window is built on a following frame. The helpers fix that order, so that
// tests start from a fresh window with a full countdown. Two layer values run side by side:
// GetProcessLayer follows the battle information, GetCurLayer also follows a success message.
// Layers count from 0, while their name texts count from 1, so layer 2 is named t110110003.
class ClassicZone : public ClassicBattleTest {
protected:
    // Into layer map 42127 with the records the server sent; the window opens on 364.
    void EnterLayer(int layer, const std::vector<ClassicLayer>& layers)
    {
        // An ASSERT inside a helper returns from that helper alone. The wrapper around each call
        // makes the caller stop too, instead of going on without a window.
        ASSERT_NO_FATAL_FAILURE(Info(layer, layers));
        ASSERT_NO_FATAL_FAILURE(TransferTo(kFirstLayerMap));
        ASSERT_TRUE(Handled(MsgId::kClassicBattleProcessOpen));
        // A frame of zero seconds lets the posted message build its window without taking anything
        // from the countdown.
        Frames(1, 0.f);
        ASSERT_NE(Window(kProcess), nullptr);
        // Built again on frames of no time, the countdown stands at its start.
        ASSERT_NO_FATAL_FAILURE(Client(MsgId::kClassicBattleProcessClose));
        ASSERT_NO_FATAL_FAILURE(Client(MsgId::kClassicBattleProcessOpen));
        ASSERT_NE(Window(kProcess), nullptr);
    }
    // The window built again over new records, as on the next layer's map.
    void Rebuild(int layer, const std::vector<ClassicLayer>& layers)
    {
        // The window has to go first: new information reaching an open window moves its layer but
        // does not redraw its texts.
        ASSERT_NO_FATAL_FAILURE(Client(MsgId::kClassicBattleProcessClose));
        ASSERT_EQ(Window(kProcess), nullptr);
        // The count is taken before the new information is sent, since that message makes the zone
        // post the open. Taken afterwards, it could already include the new open, and the wait
        // would ask for one too many.
        const size_t opens = HandledCount(MsgId::kClassicBattleProcessOpen);
        ASSERT_NO_FATAL_FAILURE(Info(layer, layers));
        ASSERT_TRUE(Handled(MsgId::kClassicBattleProcessOpen, opens + 1)) << "in the zone 165101 posts 364";
        Frames(1, 0.f);
    }
};

TEST_F(ClassicZone, EnteringPosts364Before360AndLeavingClosesTheZoneWindows)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenMain(2, Layers(8)));
    // Auto fight is switched on here so that its being off after the transfer shows that entering
    // the zone ended it.
    Hero()->EnableAutoFight(true, 0);
    ASSERT_TRUE(Hero()->IsOpenAutoFight());
    // Empties the record of handled messages, so that the order checked below holds the transfer's
    // messages and not those that opened the main window.
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TransferTo(kFirstLayerMap));
    ASSERT_TRUE(Handled(MsgId::kClassicBattleMainClose));
    Frames(1, 0.f);
    // The list keeps the order of handling: the process window's open, 364, comes before the main
    // window's close, 360.
    EXPECT_EQ(TakeHandledOf({MsgId::kClassicBattleProcessOpen, MsgId::kClassicBattleMainClose}),
              (std::vector<unsigned int>{364, 360}));
    EXPECT_TRUE(Requests(MsgId::kClassicBattleInfoAsk).empty()) << "the controller stood: nothing asked";
    EXPECT_FALSE(Hero()->IsOpenAutoFight());
    EXPECT_EQ(Window(kMain), nullptr);
    ASSERT_NE(Window(kProcess), nullptr);
    // Two of eight layers passed give 2 / 8 = 25%.
    EXPECT_EQ(Text(kProcess, "static_txt2"), "进度25%");
    EXPECT_EQ(Text(kProcess, "static_txt4"), "t110110003");
    EXPECT_EQ(Text(kProcess, "static_txt6"), "守将3[42]") << "the first entry's monster, its level";
    // The transfer's own frames took time: the text follows what is left.
    EXPECT_GT(Battle()->GetExitCountDown(), 0.f);
    // The time left depends on how long the transfer took, so the expected text is made from the
    // live countdown and not written out.
    EXPECT_EQ(Text(kProcess, "static_txt9"), Dax::CClassicBattleLogic::CountDownText(Battle()->GetExitCountDown()));
    EXPECT_TRUE(DrewText(Window(kProcess), "static_txt6", "守将3[42]"));
    EXPECT_TRUE(Shown(kProcess, "currency_btn512"));
    EXPECT_EQ(Battle()->GetProcessLayer(), 2);

    // The next-layer confirmation stays across a map change; the reward window does not.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kClassicBattleNextOpen));
    ASSERT_NE(Window(kConfirm), nullptr);
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kClassicBattleFirstPass, fixtures::ClassicFirstPassMessage("-10000,1,0", 4)));
    ASSERT_NE(Window(kPass), nullptr);
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TransferTo(hudtest::kMapId));
    ASSERT_TRUE(Handled(MsgId::kClassicBattleProcessClose));
    Frames(1, 0.f);
    // On leaving, the reward window's close, 363, is handled before the process window's close,
    // 365.
    EXPECT_EQ(TakeHandledOf({MsgId::kClassicBattlePassClose, MsgId::kClassicBattleProcessClose}),
              (std::vector<unsigned int>{363, 365}));
    EXPECT_EQ(Window(kProcess), nullptr);
    EXPECT_EQ(Window(kPass), nullptr);
    EXPECT_NE(Window(kConfirm), nullptr);
    // A value below zero means that no countdown runs; closing the window leaves it in that state.
    EXPECT_LT(Battle()->GetExitCountDown(), 0.f);
}

TEST_F(ClassicZone, WithoutAControllerTheZoneMakesOneAndItsAnswerOpensTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The controller is destroyed before the transfer, so the zone has no records to show. It must
    // make a controller, ask the server once and wait for the answer.
    Hub().DestroyBattleLogic();
    ASSERT_EQ(Battle(), nullptr);
    ASSERT_NO_FATAL_FAILURE(TransferTo(kFirstLayerMap));
    ASSERT_NE(Battle(), nullptr);
    EXPECT_EQ(Requests(MsgId::kClassicBattleInfoAsk, 1).size(), 1u);
    // With this flag off, the answer leads to the process window and not to the main window, which
    // is still absent at the end of the test.
    EXPECT_FALSE(Battle()->GetOpenOnInfo());
    EXPECT_EQ(Window(kProcess), nullptr) << "nothing before the answer";
    ASSERT_NO_FATAL_FAILURE(Info(5, Layers(8)));
    ASSERT_TRUE(Handled(MsgId::kClassicBattleProcessOpen));
    Frames(1, 0.f);
    ASSERT_NE(Window(kProcess), nullptr);
    EXPECT_EQ(Text(kProcess, "static_txt4"), "t110110006");
    EXPECT_EQ(Window(kMain), nullptr);
}

TEST_F(ClassicZone, TheCountdownRunsFrom3599SecondsDownToZeroAndStops)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(EnterLayer(0, Layers(8)));
    EXPECT_EQ(Battle()->GetExitCountDown(), 3599.f);
    EXPECT_EQ(Text(kProcess, "static_txt9"), "59分59秒");
    // The steps add up. 3599 less 0.5 is 3598.5, shown as 59:58 with the fraction dropped; then
    // 3597.5, 597.5 and 1.5 are left. The step of 5 brings it to -3.5, which shows as zero, and
    // the last step leaves that value alone.
    const struct Step {
        float dt;
        const char* text;
    } steps[] = {{0.5f, "59分58秒"}, {1.0f, "59分57秒"}, {3000.f, "9分57秒"}, {596.f, "0分1秒"},
                 // A frame past zero shows zero, not the seconds it overshot.
                 {5.0f, "0分0秒"},   {1.0f, "0分0秒"}};
    for (const Step& s : steps) {
        Pass(s.dt);
        EXPECT_EQ(Text(kProcess, "static_txt9"), s.text) << "after " << s.dt;
    }
    EXPECT_TRUE(DrewText(Window(kProcess), "static_txt9", "0分0秒"));
    // The overshot value is kept as it is, not set to zero. Being negative, it is also what stops
    // the counting.
    const float stopped = Battle()->GetExitCountDown();
    EXPECT_LT(stopped, 0.f);
    Pass(10.f);
    EXPECT_EQ(Battle()->GetExitCountDown(), stopped) << "a negative countdown no longer runs";
    EXPECT_NE(Window(kProcess), nullptr) << "reaching zero does nothing else";
}

TEST_F(ClassicZone, AnotherBattleInfoOnlyMovesTheProcessLayerAndASuccessOnlyTheProgress)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(EnterLayer(2, Layers(8)));
    Dax::CWidgetForm* window = Window(kProcess);
    // Ten seconds pass first, so a rebuilt window would show itself by a countdown back at 59:59.
    // Going on from 3599 gives 3589, which is 59:49.
    Pass(10.f);
    ASSERT_NO_FATAL_FAILURE(Info(5, Layers(8)));
    ASSERT_TRUE(Handled(MsgId::kClassicBattleProcessOpen, 2)) << "posted while the window is open";
    Frames(1, 0.f);
    EXPECT_EQ(Window(kProcess), window) << "not rebuilt";
    EXPECT_EQ(Battle()->GetProcessLayer(), 5);
    EXPECT_EQ(Text(kProcess, "static_txt4"), "t110110003");
    EXPECT_EQ(Text(kProcess, "static_txt2"), "进度25%");
    EXPECT_EQ(Text(kProcess, "static_txt9"), "59分49秒") << "the countdown goes on";

    // A success for layer 6 rewrites the progress, 6 / 8 = 75%, while the layer's name, the boss
    // and the process layer stay as they were.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kClassicBattleSuccess, fixtures::ClassicBattleSuccessMessage(6)));
    EXPECT_EQ(Text(kProcess, "static_txt2"), "进度75%");
    EXPECT_EQ(Text(kProcess, "static_txt4"), "t110110003");
    EXPECT_EQ(Text(kProcess, "static_txt6"), "守将3[42]");
    EXPECT_EQ(Battle()->GetProcessLayer(), 5);
    EXPECT_EQ(Battle()->GetCurLayer(), 6);
    Frames(1, 0.f);
    EXPECT_TRUE(DrewText(Window(kProcess), "static_txt2", "进度75%"));

    // Closed, a success only keeps the layer.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kClassicBattleProcessClose));
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kClassicBattleSuccess, fixtures::ClassicBattleSuccessMessage(7)));
    EXPECT_EQ(Battle()->GetCurLayer(), 7);
    EXPECT_EQ(Window(kProcess), nullptr);
}

TEST_F(ClassicZone, TheWindowShowsWhatTheLayerAndItsBossTextAllow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(EnterLayer(0, Layers(8)));
    // A text beginning with "layout" is the one the widget had from its layout, so it marks a
    // widget the window did not write. The progress is the layer out of eight with halves going to
    // the even number: 1 / 8 = 12.5 shows 12%, 7 / 8 = 87.5 shows 88%.
    const struct Case {
        const char* what;
        int layer;
        std::string boss;  // layer's record; "-" keeps the fixture's
        std::string name, bossText, progress;
        bool button;
        // False for a boss text that is present but unusable. Building then stops after the name
        // and the progress, before the countdown and the button's listener. An empty boss text
        // only leaves the boss line unwritten and building goes on.
        bool counting;  // the window was built to its end
    } cases[] = {
        {"the last layer", 7, "-", "t110110008", "守将8[47]", "进度88%", false, true},
        {"all passed", 8, "-", "layout static_txt4", "layout static_txt6", "进度100%", false, true},
        {"empty boss text", 1, "", "t110110002", "layout static_txt6", "进度12%", true, true},
        {"one field", 1, "7301", "t110110002", "layout static_txt6", "进度12%", true, false},
        {"no such monster", 1, "7999_1_5", "t110110002", "layout static_txt6", "进度12%", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ClassicLayer> layers = Layers(8);
        // Layer 8 means that all layers are passed and has no record, so index 8 would lie behind
        // the end of the eight entries.
        if (c.boss != "-" && c.layer < 8)
            layers[static_cast<size_t>(c.layer)].boss = c.boss;
        ASSERT_NO_FATAL_FAILURE(Rebuild(c.layer, layers));
        ASSERT_NE(Window(kProcess), nullptr) << "a half-built window stays open";
        EXPECT_EQ(Text(kProcess, "static_txt4"), c.name);
        EXPECT_EQ(Text(kProcess, "static_txt6"), c.bossText);
        EXPECT_EQ(Text(kProcess, "static_txt2"), c.progress);
        if (c.counting) {
            EXPECT_EQ(Text(kProcess, "static_txt9"), "59分59秒");
            // On the last layer and beyond, the button is hidden, yet the controller still holds
            // it, as the next check shows.
            EXPECT_EQ(Shown(kProcess, "currency_btn512"), c.button);
            EXPECT_EQ(Battle()->GetNextLayerBtn() != nullptr, true);
        } else {
            EXPECT_EQ(Text(kProcess, "static_txt9"), "layout static_txt9");
            EXPECT_LT(Battle()->GetExitCountDown(), 0.f) << "no countdown";
            EXPECT_EQ(Battle()->GetNextLayerBtn(), nullptr) << "no listener";
        }
    }
}

TEST_F(ClassicZone, TheNextLayerConfirmationNamesTheNextLayerAndAsksForIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Before any battle-process window there is no layer to go on from.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kClassicBattleNextOpen));
    EXPECT_EQ(Window(kConfirm), nullptr);

    ASSERT_NO_FATAL_FAILURE(EnterLayer(3, Layers(8)));
    // The process window stands on layer 3, named t110110004, so the confirmation names layer 4,
    // t110110005.
    ASSERT_NO_FATAL_FAILURE(TapIn(kProcess, "currency_btn512"));
    ASSERT_TRUE(Handled(MsgId::kClassicBattleNextOpen));
    Frames(1, 0.f);
    ASSERT_NE(Window(kConfirm), nullptr);
    EXPECT_EQ(Text(kConfirm, "static_txt4"), "t110110005");
    EXPECT_TRUE(DrewText(Window(kConfirm), "static_txt4", "t110110005"));
    ASSERT_NO_FATAL_FAILURE(TapIn(kConfirm, "currency_btn_banner4_u1"));
    EXPECT_EQ(Requests(MsgId::kClassicBattleNextLayer, 1), (std::vector<std::string>{""})) << "the id alone";
    ASSERT_TRUE(Handled(MsgId::kClassicBattleNextClose));
    Frames(1, 0.f);
    EXPECT_EQ(Window(kConfirm), nullptr);

    // On the last layer the confirmation opens without a name; its close sends nothing.
    ASSERT_NO_FATAL_FAILURE(Rebuild(7, Layers(8)));
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kClassicBattleNextOpen));
    ASSERT_NE(Window(kConfirm), nullptr);
    EXPECT_EQ(Text(kConfirm, "static_txt4"), "layout static_txt4");
    ASSERT_NO_FATAL_FAILURE(TapIn(kConfirm, "currency_btn_close_d21"));
    ASSERT_TRUE(Handled(MsgId::kClassicBattleNextClose, 2));
    Frames(1, 0.f);
    EXPECT_EQ(Window(kConfirm), nullptr);
    // Still the one request from the first confirmation: the close button added none.
    EXPECT_EQ(Requests(MsgId::kClassicBattleNextLayer).size(), 1u);
}

TEST_F(ClassicZone, EveryFirstPassIsAnsweredAndTheWindowShowsTheFirstReward)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Two rewards arrive while one window is open. Both are answered, each with its own number,
    // but the window keeps the 7 of the first.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kClassicBattleFirstPass, fixtures::ClassicFirstPassMessage("-10000,1,0", 7)));
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kClassicBattleFirstPass, fixtures::ClassicFirstPassMessage("7,5,0,1", 8)));
    EXPECT_EQ(Requests(MsgId::kClassicBattleFirstPassAnswer, 2),
              (std::vector<std::string>{IntsPayload({7}), IntsPayload({8})}));
    ASSERT_NE(Window(kPass), nullptr);
    EXPECT_EQ(Text(kPass, "static_txt4"), "高级技能书") << "the table lacks the book's name";
    EXPECT_EQ(Text(kPass, "static_txt2"), "1");
    EXPECT_EQ(Text(kPass, "static_txt3"), "7") << "the first reward stays";
    Frames(1, 0.f);
    EXPECT_TRUE(DrewFrame(In<Dax::CIcon>(kPass, "icon1"), "item_9286.png"));
    // The book is drawn as a plain picture in icon1, so there is no item icon box to keep.
    EXPECT_EQ(Battle()->GetPassRewardIcon(), nullptr);
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TapIn(kPass, "currency_btn_banner4_u1"));
    ASSERT_TRUE(Handled(MsgId::kClassicBattlePassClose));
    Frames(1, 0.f);
    EXPECT_EQ(HandledCount(MsgId::kGotGoods), 0u) << "no item flies for the book";
    EXPECT_EQ(Window(kPass), nullptr);

    // An item: its name, the count as sent, an icon box; either button lets it fly.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kClassicBattleFirstPass, fixtures::ClassicFirstPassMessage("7,05,0,1;7,1,0,0", 9)));
    ASSERT_NE(Window(kPass), nullptr);
    EXPECT_EQ(Text(kPass, "static_txt4"), "奖品");
    EXPECT_EQ(Text(kPass, "static_txt2"), "05");
    EXPECT_EQ(Text(kPass, "static_txt3"), "9");
    Dax::CItemIconBox* box = Battle()->GetPassRewardIcon();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->GetBindingItem(), nullptr);
    EXPECT_EQ(box->GetBindingItem()->GetItemCurrentNum(), 5);
    EXPECT_EQ(box->GetBindingItem()->GetIsBind(), 1);
    Frames(1, 0.f);
    EXPECT_FALSE(DrawnIn(box->GetIconSprite()).empty()) << "the item's picture is drawn";
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TapIn(kPass, "currency_btn_close_d21"));
    ASSERT_TRUE(Handled(MsgId::kClassicBattlePassClose));
    Frames(1, 0.f);
    EXPECT_EQ(HandledOf(MsgId::kGotGoods), (std::vector<std::string>{IntsPayload({kRewardItem})}));
    EXPECT_EQ(Window(kPass), nullptr);
    EXPECT_EQ(Battle()->GetPassRewardIcon(), nullptr);

    // Refused entries are still answered; a cut message is not.
    const struct Case {
        const char* what;
        fixtures::Bytes payload;
        size_t answers;
    } cases[] = {
        {"an item with three fields", fixtures::ClassicFirstPassMessage("7,5,0", 10), 4},
        {"no entry", fixtures::ClassicFirstPassMessage(";;", 11), 5},
        {"no such item", fixtures::ClassicFirstPassMessage("99,1,0,0", 12), 6},
        {"cut", fixtures::ClassicCut(fixtures::ClassicFirstPassMessage("7,5,0,1", 13), 12), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kClassicBattleFirstPass, c.payload));
        EXPECT_EQ(Requests(MsgId::kClassicBattleFirstPassAnswer, c.answers).size(), c.answers);
        EXPECT_EQ(Window(kPass), nullptr);
    }
}

TEST_F(ClassicZone, AFirstPassOfCopperOrGoldShowsThatItem)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The negative ids stand for money and are turned into real items: -1 becomes copper and -2
    // gold.
    const struct Case {
        const char* reward;
        int id;
        const char* name;
    } cases[] = {{"-1,5000,0,1", kCopper, "铜钱"}, {"-2,30,0,0", kGold, "元宝"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kClassicBattleFirstPass, fixtures::ClassicFirstPassMessage(c.reward, 3)));
        ASSERT_NE(Window(kPass), nullptr);
        EXPECT_EQ(Text(kPass, "static_txt4"), c.name);
        Dax::CItemIconBox* box = Battle()->GetPassRewardIcon();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->GetBindingItem(), nullptr);
        EXPECT_EQ(static_cast<int>(box->GetBindingItem()->GetTempleteId()), c.id);
        TakeHandled();
        // The window has to be closed within the loop, because a reward arriving while it is open
        // is answered but not shown.
        ASSERT_NO_FATAL_FAILURE(TapIn(kPass, "currency_btn_banner4_u1"));
        ASSERT_TRUE(Handled(MsgId::kClassicBattlePassClose));
        Frames(1, 0.f);
        // The flying item carries the id of the copper or gold item, not the -1 or -2 from the
        // message.
        EXPECT_EQ(HandledOf(MsgId::kGotGoods), (std::vector<std::string>{IntsPayload({c.id})}));
        EXPECT_EQ(Window(kPass), nullptr);
    }
}

} // namespace
} // namespace classicbattle
