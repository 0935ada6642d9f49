// The item tip's own windows for collection fragments, star-array stones and cloak
// stones: which templates get them, the album record and page of a fragment, its
// counts, its use button by the album's progress, the stones' value rows in each
// window's order, their use buttons, and the fillings that stop early.
#include <limits>

#include "ItemTipKit.h"
#include "LogLines.h"
#include "Logic/EquipLogic/CollectLogic.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/Utility.h"

namespace tiptest {
namespace {

// Opens the item tip for fragments and stones and checks which window appears, what its rows say
// and what its use button does. SetUp gives the texts that carry conversions, EnterTips then
// brings up the stage, and Show passes an item with the place it was opened from. Progress feeds
// the album logic directly, and the tip reads that state when it is shown and again when its
// button is tapped. The fixtures below build on this base and change the album pages or the words
// before the tips are entered.
class ItemTipSpecialBase : public ItemTipTest {
protected:
    void SetUp() override
    {
        ItemTipTest::SetUp();
        Word(108620022, "持有%d个");
        Word(108620024, "仅此%%一件");
        Word(108620025, "共%d件，%d件待交");
        Word(110520009, "星力%d");
        Word(110520010, "攻击%d");
        Word(110520012, "防御%d");
        Word(110520013, "暴击%d");
        Word(110520014, "闪避%d");
        Word(110720031, "说明：%s");
    }
    // Takes the cell before the point, the reverse of ShowTips, so that most calls can leave both
    // out. The cell matters when the item comes from the bag, where from is 1.
    bool Show(Dax::CItem* item, int from, int cell = 0, engine::Vec2 at = engine::Vec2(500, 300))
    {
        return Tip().ShowTips(item, from, at, cell);
    }
    // The stones' value rows live in the scroll area's container, so Text, which serves the
    // window's own widgets, is not used for them.
    static std::string FlipText(const char* name)
    {
        Dax::CScrollWidget* flip = Child<Dax::CScrollWidget>("flip_area");
        Dax::CWidgetForm* content = flip ? flip->GetContainer() : nullptr;
        Dax::CStaticText* text = content ? dynamic_cast<Dax::CStaticText*>(content->GetChild(name)) : nullptr;
        return text ? text->GetText() : std::string("<none>");
    }
    // 153101: one collection's progress of one fragment.
    static void Progress(int collection, int itemId, unsigned int submitted, int required)
    {
        // The order of the pushes is the message's layout: a zero byte, one collection, its id,
        // one fragment, then the item id, the submitted count and the required count. Progress(1,
        // kFrag, 1, 3) therefore reports 1 of 3 submitted.
        Dax::CDataBuff b;
        b.PushChar(0);
        b.PushShort(1);
        b.PushInt(collection);
        b.PushShort(1);
        b.PushInt(itemId);
        b.PushInt(static_cast<int>(submitted));
        b.PushInt(required);
        // ASSERT leaves just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
        // as well.
        ASSERT_NE(Dax::CCollectLogic::GetInstance(), nullptr);
        Dax::CCollectLogic::GetInstance()->MessageProc(153101, b.GetData(), static_cast<unsigned int>(b.GetLength()));
    }
};

// Adds nothing; it gives these tests a suite of their own while the other fixtures share the base.
class ItemTipSpecial : public ItemTipSpecialBase {};

TEST_F(ItemTipSpecial, EachRangeGetsItsWindow)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    const struct {
        int templateId;
        const char* form;
    } cases[] = {
        {18000, "form_collect_itemtips"},        {kFrag, "form_collect_itemtips"},
        {kFragLost, "form_collect_itemtips"},    {kStarStone, "form_crystalball_tips"},
        {kStarNoRow, "form_crystalball_tips"},   {kCloakStone, "form_crystalball_tips"},
        {kStarEdge, "form_itemtips"},            {kStarEdge2, "form_itemtips"},
        {kCloakEdge, "form_itemtips"},           {kCloakEdge2, "form_itemtips"},
    };
    // The tip is not closed between passes. Unlike the help tip, a show for another item replaces
    // the window, even when the new item needs a different form.
    for (const auto& k : cases) {
        std::unique_ptr<Dax::CItem> item(MakeItem(k.templateId, 5));
        ASSERT_TRUE(Show(item.get(), 1)) << k.templateId;
        ASSERT_NE(Tip().GetWindow(), nullptr) << k.templateId;
        EXPECT_EQ(Tip().GetWindow()->GetName(), k.form) << k.templateId;
        EXPECT_EQ(Window(k.form), Tip().GetWindow()) << k.templateId;
        // Show passes a y of 300 by default, yet the window stands at 0, so the touch does not set
        // its height.
        EXPECT_FLOAT_EQ(Tip().GetWindow()->getPositionY(), 0.f);
    }
}

TEST_F(ItemTipSpecial, AFragmentNamesItsAlbumRecordPageAndCounts)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    struct Case {
        const char* what;
        int templateId, count;
        const char* where;  // static_txt4
        const char* piece;  // static_txt6
        const char* held, *left;
    } cases[] = {
        {"18001: record 1 on page type 1", kFrag, 1, "t108620001->琵琶", "碎片18001", "持有1个", "仅此%一件"},
        {"18000: the same record", 18000, 3, "t108620001->琵琶", "碎片18000", "持有3个", "共3件，3件待交"},
        {"18004: record 2 on page type 2", kFrag2, 3, "t108620002->铜樽", "碎片18004", "持有3个",
         "共3件，3件待交"},
    };
    for (const Case& k : cases) {
        std::unique_ptr<Dax::CItem> item(MakeItem(k.templateId, 5, k.count));
        ASSERT_TRUE(Show(item.get(), 1)) << k.what;
        EXPECT_EQ(Text("static_txt1"), "碎片说明") << k.what;
        EXPECT_EQ(Text("static_txt3"), "t108620020") << k.what;
        EXPECT_EQ(Text("static_txt4"), k.where) << k.what;
        EXPECT_EQ(Text("static_txt5"), "t108620021") << k.what;
        EXPECT_EQ(Text("static_txt6"), k.piece) << k.what;
        EXPECT_EQ(Text("static_txt7"), k.held) << k.what;
        EXPECT_EQ(Text("static_txt8"), k.left) << k.what;
        EXPECT_EQ(Text("currency_btn211"), "t100820054") << k.what;
    }

    // The album's lookups: an item no collection lists leaves the page as it was.
    Dax::CCollectLogic* album = Dax::CCollectLogic::GetInstance();
    ASSERT_NE(album, nullptr);
    // GetFragData reports the page through its second argument. Starting at -1, a value no lookup
    // here returns, shows whether it was written: kPotion leaves it alone and 18003 sets it to 0.
    int page = -1;
    EXPECT_EQ(album->GetFragData(kPotion, page).strText, "");
    EXPECT_EQ(page, -1);
    EXPECT_EQ(album->GetFragData(18003, page).strText, "碎片18003");
    EXPECT_EQ(page, 0);
    ASSERT_NE(album->GetTCollectData(2), nullptr);
    EXPECT_EQ(album->GetTCollectData(2)->fragments.count(0), 1u) << "the empty groups keep one entry";
    EXPECT_EQ(album->GetTCollectData(3), nullptr);

    // No album record: the window still opens with what it filled before the record.
    std::unique_ptr<Dax::CItem> lost(MakeItem(kFragLost, 5, 2));
    // The show returns true although the filling stops early. static_txt3 is set before the record
    // is looked up, while static_txt4 and static_txt8 depend on it and keep the layout's words.
    ASSERT_TRUE(Show(lost.get(), 1));
    EXPECT_TRUE(Tip().IsOpen());
    EXPECT_EQ(Text("static_txt3"), "t108620020");
    EXPECT_EQ(Text("static_txt4"), "layout:static_txt4");
    EXPECT_EQ(Text("static_txt8"), "layout:static_txt8");
}

TEST_F(ItemTipSpecial, TheUseButtonFollowsTheAlbumsProgress)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    const engine::Color3B red(255, 0, 0), green(0, 255, 0);
    // Cell 2 of the bag holds a stack of two with the id 21. The tip must come from the bag, since
    // the use button acts on the item in that cell.
    PutItem(2, kFrag, 21, 2);
    // Not in any progress record: zero of zero counts as complete.
    ASSERT_TRUE(Show(Bag().GetPackage().GetItem(2), 1, 2));
    EXPECT_FALSE(Visible("currency_btn211"));
    EXPECT_EQ(Text("static_txt2"), "t108620019");
    ASSERT_NE(Child<Dax::CStaticText>("static_txt2"), nullptr);
    EXPECT_EQ(Child<Dax::CStaticText>("static_txt2")->GetColor(), red);

    // With 1 of 3 submitted the entry is incomplete, so the button appears and the text turns
    // green.
    ASSERT_NO_FATAL_FAILURE(Progress(1, kFrag, 1, 3));
    ASSERT_TRUE(Show(Bag().GetPackage().GetItem(2), 1, 2));
    EXPECT_TRUE(Visible("currency_btn211"));
    EXPECT_EQ(Text("static_txt2"), "t108620023");
    ASSERT_NE(Child<Dax::CStaticText>("static_txt2"), nullptr);
    EXPECT_EQ(Child<Dax::CStaticText>("static_txt2")->GetColor(), green);

    // Completed while the tip is open: the use tells so and uses nothing.
    ASSERT_NO_FATAL_FAILURE(Progress(1, kFrag, 3, 3));
    TakeHandled();
    TapInTip(Child<Dax::CButton>("currency_btn211"));
    Frames(2);
    // Other messages may be handled in the same frames, so just three kinds are kept.
    // kBatchUseOpen is among them because opening the batch panel for this stack of two would also
    // be wrong here.
    std::vector<unsigned int> ids;
    for (const hudtest::Handled& h : TakeHandled())
        if (h.id == MsgId::kNoticeClient || h.id == MsgId::kCloseAllTips || h.id == MsgId::kBatchUseOpen)
            ids.push_back(h.id);
    // The order counts: the notice comes first and then the request to close the tips.
    EXPECT_EQ(ids, (std::vector<unsigned int>{MsgId::kNoticeClient, MsgId::kCloseAllTips}));
    // The notice alone would not prove that the item was spared; this checks that no use request
    // reached the server.
    EXPECT_TRUE(AtServer(MsgId::kUseItemRequest).empty());
    EXPECT_FALSE(Tip().IsOpen());

    // Shown again, the complete entry has no use button.
    ASSERT_TRUE(Show(Bag().GetPackage().GetItem(2), 1, 2));
    EXPECT_FALSE(Visible("currency_btn211"));
    EXPECT_EQ(Text("static_txt2"), "t108620019");
    ASSERT_NE(Child<Dax::CStaticText>("static_txt2"), nullptr);
    EXPECT_EQ(Child<Dax::CStaticText>("static_txt2")->GetColor(), red);
}

TEST_F(ItemTipSpecial, StoneValuesFillTheRowsInEachWindowsOrder)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    struct Case {
        const char* what;
        int templateId;
        // Only the rows that tell the cases apart are listed, each with the words expected in the
        // scroll area.
        std::vector<std::pair<const char*, std::string>> rows;
    } cases[] = {
        {"star stone: column 12 first", kStarStone,
         {{"static_txt1", "t110510013"}, {"static_txt2", "t110510014"}, {"static_txt3", "星力5+5"},
          {"static_txt4", "攻击10"}, {"static_txt5", "t110510015"}, {"static_txt6", "t110510016"},
          {"static_txt7", "layout:static_txt7"}}},
        {"cloak stone: column 12 last", kCloakStone,
         {{"static_txt1", "t110710009"}, {"static_txt2", "t110510014"}, {"static_txt3", "攻击10"},
          {"static_txt4", "t1059201415"}, {"static_txt5", "t110710011"}, {"static_txt6", "说明：t110720022"}}},
        {"four values replace the fixed rows", kStarStone4,
         {{"static_txt3", "攻击1"}, {"static_txt4", "防御2"}, {"static_txt5", "暴击3"}, {"static_txt6", "闪避4"},
          {"static_txt7", "layout:static_txt7"}}},
        {"a stone without its row keeps the layout's rows", kStarNoRow,
         {{"static_txt1", "t110510013"}, {"static_txt3", "layout:static_txt3"}, {"static_txt4", "layout:static_txt4"}}},
    };
    for (const Case& k : cases) {
        // The count of 7 is what limittimenumber_txt must show and what the icon's copy must
        // carry.
        std::unique_ptr<Dax::CItem> stone(MakeItem(k.templateId, 5, 7, true));
        ASSERT_TRUE(Show(stone.get(), 1)) << k.what;
        for (const auto& row : k.rows)
            EXPECT_EQ(FlipText(row.first), row.second) << k.what << " " << row.first;
        EXPECT_EQ(Text("uselevle_txt"), "t100810001") << k.what;
        EXPECT_EQ(Text("sellprice_txt"), "t101410034") << k.what;
        EXPECT_EQ(Text("limittime_txt"), "t110520056") << k.what;
        EXPECT_EQ(Text("uselevlenumber_txt"), "30") << k.what;
        EXPECT_EQ(Text("sellpricenumber_txt"), "5") << k.what;
        EXPECT_EQ(Text("limittimenumber_txt"), "7") << k.what << ": the count";
        EXPECT_TRUE(Visible("tips_print_yibangding1")) << k.what;
        EXPECT_TRUE(Visible("item")) << k.what << ": the picture stays";
        ASSERT_NE(Tip().GetIconBox(), nullptr) << k.what;
        // The box is asked for its own item, since the stone is freed at the end of each pass
        // while the tip stays open. A pointer to the caller's stone would then dangle.
        const Dax::CItem* shown = Tip().GetIconBox()->GetBindingItem();
        ASSERT_NE(shown, nullptr) << k.what;
        EXPECT_NE(shown, stone.get()) << k.what << ": the box's own copy";
        EXPECT_EQ(shown->GetTempleteId(), static_cast<unsigned int>(k.templateId)) << k.what;
        EXPECT_EQ(shown->GetItemCurrentNum(), 7) << k.what;
    }
}

TEST_F(ItemTipSpecial, AStoneIsUsedOnlyFromTheBagAndAMergePanelMovesItRight)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    const struct {
        int templateId;
        unsigned int request;
    } stones[] = {{kStarStone, MsgId::kStarStoneSet}, {kCloakStone, MsgId::kCloakStoneSet}};
    for (const auto& k : stones) {
        std::unique_ptr<Dax::CItem> stone(MakeItem(k.templateId, 77));
        // Opened from 9, the window moves right of the touch by 90 converted pixels, and the
        // button is hidden. From 5 the button is hidden too, so the bag is the one source of the
        // three tried that offers it.
        ASSERT_TRUE(Show(stone.get(), 9, 0, engine::Vec2(120, 300)));
        EXPECT_FALSE(Visible("buy_btn")) << k.templateId;
        ASSERT_NE(Tip().GetWindow(), nullptr) << k.templateId;
        EXPECT_FLOAT_EQ(Tip().GetWindow()->getPositionX(), 120 + PixelToPhysical(90));
        ASSERT_TRUE(Show(stone.get(), 5));
        EXPECT_FALSE(Visible("buy_btn")) << k.templateId;

        // The bag's item has the id 44 while the loose stone has 77, so the request shows which of
        // them was used.
        PutItem(4, k.templateId, 44);
        ASSERT_TRUE(Show(Bag().GetPackage().GetItem(4), 1, 4));
        ASSERT_TRUE(Visible("buy_btn")) << k.templateId;
        EXPECT_EQ(Text("buy_btn"), "t107220100");
        TakeHandled();
        TapInTip(Child<Dax::CButton>("buy_btn"));
        std::vector<loopback::ReceivedFrame> sent = AtServer(k.request, 1);
        ASSERT_EQ(sent.size(), 1u) << k.templateId;
        // The request starts with the item's 64-bit id. Each stone kind has its own request number
        // but the same first field.
        Dax::CDataParse in(sent[0].payload.data(), static_cast<unsigned int>(sent[0].payload.size()));
        EXPECT_EQ(in.ReadINT_64(), 44u);
        // The close message travels through the main queue, so it takes frames after the tap
        // before the tip is gone.
        Frames(2);
        EXPECT_FALSE(Tip().IsOpen()) << "19 closed it";
        // Frees cell 4 for the second stone, which is put in the same place.
        Bag().RemoveItem(4);
    }
}

}  // namespace
}  // namespace tiptest

namespace tiptest {
namespace {

// Album page types at the ends of the table's 32-bit column: the page word's id is
// computed from them and must not wrap.
class ItemTipAlbumPageEnds : public ItemTipSpecialBase {
protected:
    // A fixture's constructor runs before its SetUp, so the page types are in place before SetUp
    // or EnterTips can use them.
    ItemTipAlbumPageEnds()
    {
        // The page word's id is 108620000 plus the type. The largest type gives 2256103647, above
        // the 32-bit limit of 2147483647, and the smallest gives -2038863648. A sum wrapped to 32
        // bits could name some other text.
        m_albumPages[0] = std::numeric_limits<int>::max();
        m_albumPages[1] = std::numeric_limits<int>::min();
    }
};

TEST_F(ItemTipAlbumPageEnds, APageTypeAtEitherEndNamesNoPageWord)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    const struct {
        // With no page word the line begins at "->", and the record's name still follows.
        int templateId;
        const char* where;
    } cases[] = {{kFrag, "->琵琶"}, {kFrag2, "->铜樽"}};
    for (const auto& k : cases) {
        std::unique_ptr<Dax::CItem> item(MakeItem(k.templateId, 5, 2));
        ASSERT_TRUE(Show(item.get(), 1)) << k.templateId;
        EXPECT_EQ(Text("static_txt4"), k.where) << k.templateId;
        // The fragment's own name does not depend on the page type, so a bad page must not stop
        // the filling.
        EXPECT_EQ(Text("static_txt6"), "碎片" + std::to_string(k.templateId)) << k.templateId;
    }
}

}  // namespace
}  // namespace tiptest

namespace tiptest {
namespace {

// The fixed words of the three windows, none in the text table: each widget keeps its
// layout's words and each id is reported.
class ItemTipSpecialWithoutWords : public ItemTipSpecialBase {
protected:
    // The words are emptied after the base has set its own and before EnterTips. None of the texts
    // with conversions is in the list, so those rows still fill.
    void SetUp() override
    {
        ItemTipSpecialBase::SetUp();
        for (int id : kMissing)
            Word(id, "");
    }
    // Matches the id together with the words for an empty result, so a line about another id is
    // not counted.
    int Reported(int id) const
    {
        return testsupport::CountLogLines(m_storage + "/", "Report.zip",
                                          "GetLanguageData(" + std::to_string(id) + ")返回空字符串");
    }
    static constexpr int kMissing[] = {108620019, 108620020, 108620021, 100810001, 101410034,
                                       110520056, 110510013, 110510014, 110510015, 110510016, 110710009,
                                       110710011, 100820054, 107220100};
};
// Before C++17 a static constexpr array needs this definition outside the class, because the range
// loops bind a reference to it. Without it the link could fail.
constexpr int ItemTipSpecialWithoutWords::kMissing[];

TEST_F(ItemTipSpecialWithoutWords, EveryFixedLabelKeepsTheLayoutsWordsAndIsReported)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    std::unique_ptr<Dax::CItem> fragment(MakeItem(kFrag, 5, 2));
    ASSERT_TRUE(Show(fragment.get(), 1));
    // static_txt2 belongs here because the fragment is in no progress record, so it counts as
    // complete and asks for text 108620019.
    for (const char* name : {"static_txt2", "static_txt3", "static_txt5"})
        EXPECT_EQ(Text(name), std::string("layout:") + name) << name;
    ASSERT_NE(Child<Dax::CStaticText>("static_txt2"), nullptr);
    // The colour is set whether or not the text was found, so a missing word does not hide the
    // state.
    EXPECT_EQ(Child<Dax::CStaticText>("static_txt2")->GetColor(), engine::Color3B(255, 0, 0)) << "still red";

    for (int stoneId : {static_cast<int>(kStarStone), static_cast<int>(kCloakStone)}) {
        std::unique_ptr<Dax::CItem> stone(MakeItem(stoneId, 6, 7));
        ASSERT_TRUE(Show(stone.get(), 1)) << stoneId;
        for (const char* name : {"uselevle_txt", "sellprice_txt", "limittime_txt"})
            EXPECT_EQ(Text(name), std::string("layout:") + name) << stoneId << " " << name;
        // These rows have fixed texts in both stone windows. static_txt6 is added for the star
        // stone alone, because the cloak stone fills it from the "说明：%s" text, which is not
        // missing.
        std::vector<const char*> rows = {"static_txt1", "static_txt2", "static_txt5"};
        if (stoneId == kStarStone)
            rows.push_back("static_txt6");
        for (const char* name : rows)
            EXPECT_EQ(FlipText(name), std::string("layout:") + name) << stoneId << " " << name;
    }
    // At least one and not exactly one, since both stones ask for shared ids such as 100810001.
    // The button labels 100820054 and 107220100 are checked by this loop alone.
    for (int id : kMissing)
        EXPECT_GE(Reported(id), 1) << id;
}

}  // namespace
}  // namespace tiptest
