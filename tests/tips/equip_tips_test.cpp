// The equipment tip: where it and the worn piece beside it stand, its header by origin
// (buttons, stamps, markers, texts and colours), what its buttons send, and a tip whose
// bag piece the server takes away while it stands.
#include "TipsMgrKit.h"

#include <cctype>

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "SDK/core/CDataParse.h"
#include "../support/LogLines.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"

namespace tipstest {
namespace {

class EquipTip : public TipsWorldTest {
protected:
    // Opens the tip of a piece from an origin at a stored point x (a touch there first).
    void ShowAt(Dax::CEquipment* piece, int from, float x, int value = 0)
    {
        engine::Touch touch(4);
        const float scale = Dax::CSystemSetting::GetInstance()->GetScale();
        touch.setTouchInfo(engine::Director::getInstance()->convertToUI(engine::Vec2(x * scale, 5)));
        Tips().ccTouchBegan(&touch, nullptr);
        ASSERT_TRUE(Tips().ShowTips(piece, from, value));
    }
    static float ScreenWidth()
    {
        return engine::Director::getInstance()->getWinSize().width / Dax::CSystemSetting::GetInstance()->GetScale();
    }
    static float X(Dax::CEquipTips& tip) { return tip.GetWindow() ? tip.GetWindow()->getPositionX() : -1.f; }
    // The buttons of a tip that show, by their names.
    static std::string Buttons(Dax::CEquipTips& tip)
    {
        std::string out;
        for (const char* name : {"currency_btn_show_u1", "fix_btn", "discard_btn", "unfix_btn", "buy_btn"})
            if (Shows(tip.GetWindow(), name))
                out += std::string(out.empty() ? "" : " ") + name;
        return out;
    }
    void Press(Dax::CEquipTips& tip, const char* name)
    {
        Dax::CButton* button = In<Dax::CButton>(tip.GetWindow(), name);
        ASSERT_NE(button, nullptr) << name;
        TakeHandled();
        Tap(button);
        Frames(2);
    }
};

TEST_F(EquipTip, StandsAtThePointInsideTheScreenAndTheWornPieceBesideIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CEquipment* sword = Piece(kSword, 55);
    const float w = static_cast<float>(uiw::kEquipTipWidth);
    const float screen = ScreenWidth();
    ASSERT_GT(screen, 2 * w + 100);
    const struct {
        const char* what;
        float x;
        float main, worn;
    } cases[] = {
        {"room on the left: the worn piece stands left", 500, 500, 500 - w},
        {"at the right edge the tip moves in", screen - 10, screen - w, screen - 2 * w},
        {"no room on the left: the worn piece stands right", 100, 100, 100 + w},
        {"at the left edge", 0, 0, w},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tips().CloseAllTips();
        ASSERT_NO_FATAL_FAILURE(ShowAt(sword, 1, c.x));
        ASSERT_TRUE(Main().IsOpen() && Compare().IsOpen());
        EXPECT_FLOAT_EQ(X(Main()), c.main);
        EXPECT_FLOAT_EQ(X(Compare()), c.worn);
        ASSERT_NE(Main().GetWindow(), nullptr);
        EXPECT_FLOAT_EQ(Main().GetWindow()->getPositionY(), 0.f);
    }
}

TEST_F(EquipTip, TheHeaderFollowsTheOrigin)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CEquipment* sword = Piece(kSword, 55);
    const struct {
        int from;
        const char* buttons;
        bool equipped;
        bool up10Marker;
    } cases[] = {
        {0, "unfix_btn", true, false},
        {1, "currency_btn_show_u1 fix_btn discard_btn", false, true},
        {2, "", false, false},
        {3, "", true, false},
        {4, "buy_btn", false, true},
        {5, "", false, true},
        {7, "", false, true},
        {8, "", false, true},
        {9, "currency_btn_show_u1 fix_btn discard_btn", false, true},
        {11, "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        Tips().CloseAllTips();
        ASSERT_TRUE(Main().ShowTips(sword, c.from, engine::Vec2(400, 0), 0));
        Dax::CWidgetForm* w = Main().GetWindow();
        EXPECT_EQ(Buttons(Main()), c.buttons);
        EXPECT_TRUE(Shows(w, "currency_btn_close_u1"));
        EXPECT_EQ(Shows(w, "tips_print_yizhuangbei1"), c.equipped);
        EXPECT_EQ(Shows(w, "currency_icon_minus1"), c.up10Marker);
        EXPECT_FALSE(Shows(w, "currency_grid_611"));
        EXPECT_FALSE(Shows(w, "item")) << "the icon box stands in its place";
        EXPECT_NE(Main().GetIconBox(), nullptr);
        if (c.from == 4) {
            EXPECT_EQ(TextOf(w, "buy_btn"), "t100820019");
        }
    }
}

TEST_F(EquipTip, TextsColoursAndMarkersOfTheHeader)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The sword at 3 (its record adds 9 attack), bound, append level 5, for sex 1 from level 10.
    Dax::CEquipment* sword = Piece(kSword, 55, 3, 5, false, true);
    ASSERT_TRUE(Main().ShowTips(sword, 1, engine::Vec2(400, 0), 0));
    Dax::CWidgetForm* w = Main().GetWindow();
    EXPECT_EQ(TextOf(w, "item_txt"), "青锋剑");
    ASSERT_NE(In<Dax::CStaticText>(w, "item_txt"), nullptr);
    EXPECT_EQ(In<Dax::CStaticText>(w, "item_txt")->GetColor(), engine::Color3B(135, 206, 235));
    EXPECT_EQ(ImageOf(w, "tips_frame_purple1"), "tips_frame_blue.png");
    EXPECT_EQ(ImageOf(w, "currency_no_2_31"), "currency_no_2_3.png");
    EXPECT_TRUE(Shows(w, "tips_print_yibangding1"));
    EXPECT_EQ(TextOf(w, "type_txt"), "t100820009");
    EXPECT_EQ(TextOf(w, "requirelevel_txt"), "t10082000410");
    ASSERT_NE(In<Dax::CStaticText>(w, "requirelevel_txt"), nullptr);
    EXPECT_NE(In<Dax::CStaticText>(w, "requirelevel_txt")->GetColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(TextOf(w, "requiresex_txt"), "t100820005t100820006");
    EXPECT_EQ(TextOf(w, "nownumber_txt"), "152") << "(100 + 9) x 14 / 10";
    EXPECT_EQ(TextOf(w, "up10number_txt"), "182");
    EXPECT_EQ(TextOf(w, "now_txt"), "t100810006");
    EXPECT_EQ(TextOf(w, "up10_txt"), "t100810007");
    ASSERT_NE(In<Dax::CStaticText>(w, "now_txt"), nullptr);
    EXPECT_FALSE(In<Dax::CStaticText>(w, "now_txt")->GetIsEnable());

    // The armour asks for level 60 and another kind text; the kind 11 piece for sex 2.
    ASSERT_TRUE(Main().ShowTips(Piece(kArmour, 56, 0, 6), 1, engine::Vec2(400, 0), 0));
    w = Main().GetWindow();
    ASSERT_NE(In<Dax::CStaticText>(w, "requirelevel_txt"), nullptr);
    EXPECT_EQ(In<Dax::CStaticText>(w, "requirelevel_txt")->GetColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(TextOf(w, "type_txt"), "t100820010");
    EXPECT_EQ(TextOf(w, "requiresex_txt"), "t100820005t100820008");
    EXPECT_EQ(ImageOf(w, "tips_frame_purple1"), "tips_frame_purple.png");
    ASSERT_NE(In<Dax::CStaticText>(w, "item_txt"), nullptr);
    EXPECT_EQ(In<Dax::CStaticText>(w, "item_txt")->GetColor(), engine::Color3B(153, 51, 250));
    ASSERT_TRUE(Main().ShowTips(Piece(kTall, 57), 1, engine::Vec2(400, 0), 0));
    w = Main().GetWindow();
    EXPECT_EQ(TextOf(w, "type_txt"), "") << "kinds beyond 10 have no text";
    EXPECT_EQ(TextOf(w, "requiresex_txt"), "t100820005t100820007");
    ASSERT_NE(In<Dax::CStaticText>(w, "requiresex_txt"), nullptr);
    EXPECT_EQ(In<Dax::CStaticText>(w, "requiresex_txt")->GetColor(), engine::Color3B(225, 0, 0));
    ASSERT_NE(In<Dax::CStaticText>(w, "item_txt"), nullptr);
    EXPECT_EQ(In<Dax::CStaticText>(w, "item_txt")->GetColor(), engine::Color3B(255, 255, 255));

    // The markers compare with the worn sword (fight power 70, nothing at level 10).
    const struct {
        const char* what;
        int templateId;
        const char* power;
        const char* up10;
    } markers[] = {
        {"stronger", kSword, "currency_icon_plus.png", "currency_icon_plus.png"},
        {"weaker, both without a level-10 record", kDagger, "currency_icon_minus.png", "hidden"},
        {"the same sword", kOldSword, "hidden", "hidden"},
    };
    for (const auto& m : markers) {
        SCOPED_TRACE(m.what);
        ASSERT_TRUE(Main().ShowTips(Piece(m.templateId, 60), 4, engine::Vec2(400, 0), 0));
        w = Main().GetWindow();
        EXPECT_EQ(Shows(w, "currency_icon_plus1") ? ImageOf(w, "currency_icon_plus1") : "hidden", m.power);
        EXPECT_EQ(Shows(w, "currency_icon_minus1") ? ImageOf(w, "currency_icon_minus1") : "hidden", m.up10);
    }
    // Another player's piece still compares its fight power with the hero's; the worn
    // piece's own tips (0, 3) leave the fight-power marker as the layout has it.
    const struct {
        int from;
        const char* power;
    } others[] = {{11, "currency_icon_plus.png"}, {2, "currency_icon_plus.png"}, {0, ""}, {3, ""}};
    for (const auto& o : others) {
        SCOPED_TRACE(o.from);
        ASSERT_TRUE(Main().ShowTips(Piece(kSword, 62), o.from, engine::Vec2(400, 0), 0));
        w = Main().GetWindow();
        EXPECT_TRUE(Shows(w, "currency_icon_plus1"));
        EXPECT_EQ(ImageOf(w, "currency_icon_plus1"), o.power);
        EXPECT_FALSE(Shows(w, "currency_icon_minus1"));
    }
    // Nothing worn at the ring's place: both markers hidden.
    ASSERT_TRUE(Main().ShowTips(Piece(kRing, 61), 1, engine::Vec2(400, 0), 0));
    EXPECT_FALSE(Shows(Main().GetWindow(), "currency_icon_plus1"));
    EXPECT_FALSE(Shows(Main().GetWindow(), "currency_icon_minus1"));
}

// A table kind at the end of the int range names no worn piece: neither the markers nor
// the manager find one, so no comparison tip opens.
TEST_F(EquipTip, APieceOfAKindAtTheEndOfTheIntRangeComparesWithNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(Tips().ShowTips(Piece(kOddKind, 66), 1, 0));
    ASSERT_TRUE(Main().IsOpen());
    EXPECT_FALSE(Shows(Main().GetWindow(), "currency_icon_plus1"));
    EXPECT_FALSE(Shows(Main().GetWindow(), "currency_icon_minus1"));
    EXPECT_FALSE(Compare().IsOpen());
}

// The tutorial's operator events on the public bus, as (operation, state).
class Operators : public CObjectBase {
public:
    void Attach() { m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &Operators::On); }
    std::vector<std::pair<int, int>> Take()
    {
        std::vector<std::pair<int, int>> out;
        out.swap(m_seen);
        return out;
    }

private:
    void On(COperatorEvent& e) { m_seen.push_back({e.nOperateId, e.nValue}); }
    CListenerSet m_listeners;
    std::vector<std::pair<int, int>> m_seen;
};

TEST_F(EquipTip, ARefusedShowLeavesTheOpenTipAndAFailedOneDropsItSilently)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Operators events;
    events.Attach();
    const std::vector<std::pair<int, int>> opened = {{1024, 1}}, closed = {{1024, 2}}, none;
    ASSERT_TRUE(Main().ShowTips(Piece(kSword, 55), 1, engine::Vec2(400, 0), 6));
    Dax::CWidgetForm* shown = Main().GetWindow();
    EXPECT_EQ(events.Take(), opened);

    // A null piece or an origin of 15 and above: refused before anything is touched.
    const struct {
        const char* what;
        Dax::CEquipment* piece;
        int from;
    } refused[] = {{"null piece", nullptr, 1}, {"origin 15", Piece(kRing, 56), 15}, {"origin 99", Piece(kRing, 57), 99}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(Main().ShowTips(r.piece, r.from, engine::Vec2(100, 0), 2));
        EXPECT_EQ(Window("form_weapon"), shown);
        EXPECT_TRUE(Main().IsOpen());
        EXPECT_EQ(Main().GetInstanceId(), 55u);
        EXPECT_EQ(Main().GetValue(), 6);
        EXPECT_EQ(Main().GetFrom(), 1);
        EXPECT_EQ(events.Take(), none);
    }

    // Strengthen level 5 has no record: the old tip goes, nothing new is registered, no
    // event is raised, and the refused piece's fields stay until the next reset.
    EXPECT_FALSE(Main().ShowTips(Piece(kSword, 58, 5), 2, engine::Vec2(100, 0), 9));
    EXPECT_FALSE(Main().IsOpen());
    EXPECT_EQ(Window("form_weapon"), nullptr);
    EXPECT_EQ(events.Take(), none);
    EXPECT_EQ(Main().GetInstanceId(), 58u);
    EXPECT_EQ(Main().GetFrom(), 2);
    EXPECT_EQ(Main().GetValue(), 9);
    EXPECT_EQ(Main().GetItemName(), "青锋剑");
    // Closing the closed tip raises nothing; a later open and close report both.
    Main().CloseTips();
    EXPECT_EQ(events.Take(), none);
    ASSERT_TRUE(Main().ShowTips(Piece(kSword, 59), 1, engine::Vec2(400, 0), 0));
    Main().CloseTips();
    EXPECT_EQ(events.Take(), (std::vector<std::pair<int, int>>{{1024, 1}, {1024, 2}}));
    EXPECT_EQ(Main().GetInstanceId(), 0u);
    EXPECT_EQ(Main().GetFrom(), 15);
    EXPECT_EQ(Main().GetItemName(), "");
}

struct SWithout {
    const char* widget;  // "text:" + name: written as a plain text instead of its kind
    const char* logged;  // what the one log line names
};

class EquipTipWithout : public EquipTip, public ::testing::WithParamInterface<SWithout> {};

// A widget either window lacks, or has of another kind: the tip does not open, registers
// nothing, raises nothing and says which widget in one log line.
TEST_P(EquipTipWithout, AMissingWidgetOpensNothing)
{
    std::string name = GetParam().widget;
    if (name.compare(0, 5, "text:") == 0)
        m_tipLayout.asText.insert(name.substr(5));
    else if (name == "sellprice_txt" || name == "pricenum_txt")
        m_tipLayout.listWithout.insert(name);
    else
        m_tipLayout.without.insert(name);
    ASSERT_NO_FATAL_FAILURE(Enter());
    Operators events;
    events.Attach();
    engine::Log::clearEntries();
    EXPECT_FALSE(Main().ShowTips(Piece(kSword, 55), 1, engine::Vec2(400, 0), 0));
    int lines = 0;
    for (const engine::Log::Entry& entry : engine::Log::entries())
        if (entry.text.find(GetParam().logged) != std::string::npos)
            ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(Main().IsOpen());
    EXPECT_EQ(Window("form_weapon"), nullptr);
    EXPECT_FALSE(Main().IsContainsPoint(engine::Vec2(10, 10)));
    EXPECT_TRUE(events.Take().empty());
    Main().CloseTips();
    EXPECT_TRUE(events.Take().empty());
}

INSTANTIATE_TEST_SUITE_P(Widgets, EquipTipWithout,
                         ::testing::Values(SWithout{"form", "form"}, SWithout{"buy_btn", "buy_btn"},
                                           SWithout{"unfix_btn", "unfix_btn"},
                                           SWithout{"currency_grid_611", "currency_grid_611"},
                                           SWithout{"show_txt", "show_txt"},
                                           SWithout{"text:currency_btn_close_u1", "currency_btn_close_u1"},
                                           SWithout{"text:fix_btn", "fix_btn"},
                                           SWithout{"sellprice_txt", "price widget"}),
                         [](const ::testing::TestParamInfo<SWithout>& info) {
                             std::string name = info.param.widget;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// A button whose word the text table lacks keeps the layout's word, and the id is reported.
TEST_F(EquipTip, AButtonWithoutItsWordKeepsTheLayoutsAndIsReported)
{
    for (int id : {100820001, 100820002, 100820003, 100820019})
        m_words.erase(id);
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CEquipment* sword = Piece(kSword, 55);
    const struct {
        int from;
        const char* button;
        int textId;
    } cases[] = {
        {0, "unfix_btn", 100820001},
        {1, "fix_btn", 100820002},
        {1, "discard_btn", 100820003},
        {4, "buy_btn", 100820019},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Tips().CloseAllTips();
        ASSERT_TRUE(Main().ShowTips(sword, c.from, engine::Vec2(400, 0), 0));
        EXPECT_TRUE(Shows(Main().GetWindow(), c.button));
        EXPECT_EQ(TextOf(Main().GetWindow(), c.button), std::string("layout:") + c.button);
        const std::string line = "GetLanguageData(" + std::to_string(c.textId) + ")";
        EXPECT_GE(testsupport::CountLogLines(m_storage + "/", "Report.zip", line), 1);
    }
}

TEST_F(EquipTip, TheButtonsSendForThePieceAsShown)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    auto u64 = [](const std::string& bytes, size_t at) {
        Dax::CDataParse in(bytes.data() + at, static_cast<unsigned>(bytes.size() - at));
        return in.ReadINT_64();
    };
    // Put on: a fully appended unbound piece asks first; a bound one is used at once.
    ASSERT_TRUE(Tips().ShowTips(Piece(kSword, 71, 0, 6, true, false), 1, 0));
    Press(Main(), "fix_btn");
    std::vector<hudtest::Handled> notice = Posted({MsgId::kConfirmNotice});
    ASSERT_EQ(notice.size(), 1u);
    ASSERT_EQ(notice[0].payload.size(), 9u);
    EXPECT_EQ(notice[0].payload[0], 1);
    EXPECT_EQ(u64(notice[0].payload, 1), 71u);
    EXPECT_FALSE(Main().IsOpen()) << "19 closed every tip";
    EXPECT_FALSE(Compare().IsOpen());
    EXPECT_TRUE(Requests(MsgId::kUseItemRequest).empty());

    ASSERT_TRUE(Tips().ShowTips(Piece(kSword, 72, 0, 6, true, true), 1, 0));
    Press(Main(), "fix_btn");
    std::vector<std::string> used = Requests(MsgId::kUseItemRequest, 1);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(u64(used[0], 0), 72u);
    EXPECT_EQ(used[0].size(), 12u);

    // Take off, from the worn equipment.
    ASSERT_TRUE(Tips().ShowTips(Piece(kOldSword, kWornSword), 0, 0));
    Press(Main(), "unfix_btn");
    std::vector<std::string> off = Requests(MsgId::kDragTakeOffRequest, 1);
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(u64(off[0], 0), kWornSword);
    EXPECT_FALSE(Main().IsOpen());

    // Show puts the piece into the chat line with its value and name.
    ASSERT_TRUE(Tips().ShowTips(Piece(kSword, 73), 9, 12));
    Press(Main(), "currency_btn_show_u1");
    std::vector<hudtest::Handled> link = Posted({MsgId::kChatWinItemLink});
    ASSERT_EQ(link.size(), 1u);
    Dax::CDataParse in(link[0].payload.data(), static_cast<unsigned>(link[0].payload.size()));
    EXPECT_EQ(in.ReadINT_64(), 73u);
    EXPECT_EQ(in.ReadINT(), 12);
    EXPECT_EQ(in.ReadString(), "青锋剑");
    EXPECT_FALSE(in.Failed());

    // Buy closes every tip before the shop hears of it.
    ASSERT_TRUE(Tips().ShowTips(Piece(kSword, 74), 4, 0));
    Press(Main(), "buy_btn");
    std::vector<hudtest::Handled> buy = Posted({MsgId::kCloseAllTips, MsgId::kShopBuyShown});
    ASSERT_EQ(buy.size(), 2u);
    EXPECT_EQ(buy[0].id, static_cast<unsigned>(MsgId::kCloseAllTips));
    EXPECT_EQ(buy[1].id, static_cast<unsigned>(MsgId::kShopBuyShown));
    EXPECT_EQ(u64(buy[1].payload, 0), 74u);

    // Close closes the worn piece beside it too.
    ASSERT_TRUE(Tips().ShowTips(Piece(kSword, 75), 1, 0));
    ASSERT_TRUE(Compare().IsOpen());
    Press(Compare(), "currency_btn_close_u1");
    EXPECT_FALSE(Main().IsOpen());
    EXPECT_FALSE(Compare().IsOpen());
}

TEST_F(EquipTip, ThrowDiscardsOnlyTheBagCellThatStillHoldsThePiece)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CEquipment* inBag = BagPiece(3, kSword, 31);
    ASSERT_NE(inBag, nullptr);

    // From the bag, the cell holding the piece: discarded.
    ASSERT_TRUE(Tips().ShowTips(inBag, 1, 3));
    Press(Main(), "discard_btn");
    std::vector<std::string> thrown = Requests(MsgId::kBagDiscardRequest, 1);
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_EQ(thrown[0], std::string("\0\0\0\3", 4));
    EXPECT_FALSE(Main().IsOpen());

    // From a reward panel the value names no cell; cell 3 holds a bag piece all the same.
    m_seen = m_game.frames().size();
    ASSERT_TRUE(Tips().ShowTips(Piece(kSword, 90), 9, 3));
    Press(Main(), "discard_btn");
    EXPECT_FALSE(Main().IsOpen()) << "the tips close all the same";

    // From the bag, after a sort put another piece into the shown cell.
    ASSERT_TRUE(Tips().ShowTips(inBag, 1, 3));
    fixtures::BagItemList sorted;
    sorted.openCells = 40;
    sorted.items = {bagtest::Record(31, kSword, 5), bagtest::Record(44, kRing, 3)};
    Server(MsgId::kBagItemList, sorted.Encode());
    ASSERT_NE(Bag().GetPackage().GetItem(3), nullptr);
    ASSERT_EQ(Bag().GetPackage().GetItem(3)->GetItemInstanceID(), 44u);
    ASSERT_TRUE(Main().IsOpen());
    Press(Main(), "discard_btn");
    EXPECT_TRUE(Requests(MsgId::kBagDiscardRequest).empty()) << "no unrelated cell is discarded";
}

TEST_F(EquipTip, ATipWhoseBagPieceIsTakenAwayStaysSafe)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        const char* what;
        bool wholeList;
    } cases[] = {{"the piece's removal (104104)", false}, {"a new item list", true}};
    unsigned long long id = 31;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dax::CEquipment* piece = BagPiece(3, kSword, id, false);
        ASSERT_NE(piece, nullptr);
        ASSERT_TRUE(Tips().ShowTips(piece, 1, 3));
        ASSERT_TRUE(Main().IsOpen());
        if (c.wholeList) {
            fixtures::BagItemList list;
            list.openCells = 40;
            list.items = {bagtest::Record(id + 100, kHerb, 1)};
            Server(MsgId::kBagItemList, list.Encode());
        } else {
            Dax::CDataBuff removed;
            removed.PushUInt64(id);
            Server(MsgId::kBagItemRemoved, fixtures::Bytes(removed.GetData(), removed.GetData() + removed.GetLength()));
        }
        ASSERT_EQ(Bag().GetPackage().GetCellId(id), -1) << "the bag freed the piece";
        ASSERT_NE(Main().GetIconBox(), nullptr);
        EXPECT_EQ(Main().GetIconBox()->GetBindingItem(), nullptr) << "the icon let it go";
        Frames(2);
        // The buttons still act on the piece as shown, and touch nothing freed.
        Press(Main(), "currency_btn_show_u1");
        EXPECT_EQ(Posted({MsgId::kChatWinItemLink}).size(), 1u);
        ASSERT_TRUE(Tips().ShowTips(Piece(kSword, id), 1, 3));
        Tips().CloseAllTips();
        m_seen = m_game.frames().size();
        ++id;
    }
}

} // namespace
} // namespace tipstest
