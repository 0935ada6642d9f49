// The stall market's log tab through the hub against the loopback game server: one line
// per entry in the entry's colour, rows only for the entries in view, made and dropped
// as the list scrolls, and icon taps that tip real items only.
#include <ctime>
#include <string>
#include <type_traits>
#include <vector>

#include "Config/CItem.h"
#include "Engine/SpriteBatch.h"
#include "Logic/Package/CItemIconBox.h"
#include "SDK/gui/CScrollWidget.h"
#include "StallMarketKit.h"
#include "Utility/Utility.h"

namespace stalltest {
namespace {

// Seconds of a local date and time in 2026.
int32_t Local(int month, int day, int hour, int minute, int second)
{
    // struct tm counts years from 1900 and months from 0, hence the two subtractions: March goes
    // in as 2. A tm_isdst of -1 leaves mktime to work out whether daylight saving applies on that
    // date.
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return static_cast<int32_t>(std::mktime(&t));
}

// Fixture with the log tab's layout rules. Entry i of an n-entry log sits at position n - 1 - i,
// so the first entry has the highest position and the top row. A row's tag is its position and its
// icon box's tag is the position plus 100: in a log of 50, entry 4 has row 45 and icon 145.
class StallLog : public StallMarketTest {
protected:
    void OpenLog()
    {
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_NO_FATAL_FAILURE(Tab(2));
        // The test goes on only once message 123209 has been waited for at the server, so a log
        // sent afterwards follows the tab's own traffic. The form is checked last because the
        // helpers below dereference it.
        ASSERT_TRUE(WaitAtServer(123209, 1));
        ASSERT_NE(Stall()->GetLogForm(), nullptr);
    }
    // Nearly every field derives from i, so a row or an icon can be traced back to its entry.
    // Entry 6 has kind 0, name 买家6, other id 306, 60 copper, 6 gold and item instance 406. The
    // time is the same for all entries.
    static fixtures::StallLogEntry Entry(int i, int templateId = kGem)
    {
        fixtures::StallLogEntry e;
        e.time = Local(3, 21, 9, 5, 0);
        e.kind = static_cast<int8_t>(i % 2);
        e.otherName = "买家" + std::to_string(i);
        e.otherId = 300 + static_cast<uint64_t>(i);
        e.copper = 10 * i;
        e.gold = i;
        e.item = Item(400 + static_cast<uint64_t>(i), templateId, 2);
        return e;
    }
    void Log(int n)
    {
        // Entries are sent in index order, and n = 0 sends a log with no entries.
        fixtures::StallLogMsg log;
        for (int i = 0; i < n; ++i) log.entries.push_back(Entry(i));
        ASSERT_NO_FATAL_FAILURE(Server(123109, log.Encode()));
    }
    Dax::CScrollWidget* Scroll()
    {
        // The cast gives null when the child is missing or of another type, and Container() passes
        // that null on.
        return dynamic_cast<Dax::CScrollWidget*>(Stall()->GetLogForm()->GetChild("flip_area1"));
    }
    Dax::CWidgetForm* Container() { return Scroll() ? Scroll()->GetContainer() : nullptr; }
    // The positions that hold a row, and those that hold an icon box.
    std::vector<int> Rows(int n, int offset = 0)
    {
        // Walks from the highest position down, so the result reads from the top of the list to
        // the bottom. Only tags are compared, so the answer is clear only while rows, icons and
        // sheets have separate tag ranges; longer logs need a lookup by type too.
        std::vector<int> out;
        for (int p = n - 1; p >= 0; --p)
            if (Container()->getChildByTag(p + offset)) out.push_back(p);
        return out;
    }
    std::string RowLine(int position)
    {
        Dax::CWidgetForm* row = dynamic_cast<Dax::CWidgetForm*>(Container()->getChildByTag(position));
        Dax::CStaticText* text = row ? dynamic_cast<Dax::CStaticText*>(row->GetChild("static_txt1")) : nullptr;
        // The placeholder makes a missing row or text fail as a readable mismatch instead of a
        // null dereference.
        return text ? text->GetText() : std::string("(none)");
    }
};

TEST_F(StallLog, ALineJoinsTheEntrysPiecesByItsKind)
{
    ASSERT_NO_FATAL_FAILURE(OpenLog());
    fixtures::StallLogMsg log;
    log.entries = {Entry(0), Entry(1), Entry(2, kUnknownItem)};
    ASSERT_NO_FATAL_FAILURE(Server(123109, log.Encode()));
    // Each piece is "t" with a nine-digit id, followed by its value: "t1010200133" is id 101020013
    // and month 3, "t10102001421" is id 101020014 and day 21. Kind 1 below uses other ids for the
    // first piece, the name, the item and the copper.
    EXPECT_EQ(RowLine(2),
              "t1010200133t10102001421t1010200159t1010200165t1010200170t101020018买家0t101020019玉佩t1010200202"
              "t1010200210t101020022:0");
    EXPECT_EQ(RowLine(1),
              "t1010200233t10102001421t1010200159t1010200165t1010200170t101020024买家1t101020025玉佩t1010200202"
              "t10102002610t101020022:1");
    EXPECT_EQ(RowLine(0),
              "t1010200133t10102001421t1010200159t1010200165t1010200170t101020018买家2t101020019t1010200200"
              "t10102002120t101020022:2")
        << "an entry without an item: no name, count 0";

    struct Case {
        int position;
        unsigned char r, g, b;
    };
    // Position 2 holds entry 0 of kind 0 and position 1 holds entry 1 of kind 1, so both colours
    // are covered.
    for (const Case& c : {Case{2, 0, 0, 225}, Case{1, 255, 255, 0}}) {
        Dax::CWidgetForm* row = dynamic_cast<Dax::CWidgetForm*>(Container()->getChildByTag(c.position));
        const engine::Color3B colour = dynamic_cast<Dax::CStaticText*>(row->GetChild("static_txt1"))->GetColor();
        EXPECT_EQ(std::vector<int>({colour.r, colour.g, colour.b}), std::vector<int>({c.r, c.g, c.b}))
            << "position " << c.position;
    }
    // Tag 100 is the icon of position 0, which is entry 2, the one with the unknown template.
    Dax::CItemIconBox* none = dynamic_cast<Dax::CItemIconBox*>(Container()->getChildByTag(100));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetBindingItem(), nullptr) << "the itemless entry's box is empty";
    Frames(1);
    Dax::CWidgetForm* top = dynamic_cast<Dax::CWidgetForm*>(Container()->getChildByTag(2));
    EXPECT_TRUE(Drawn(top->GetChild("static_txt1"))) << "the log's first line is drawn";
}

TEST_F(StallLog, OnlyTheRowsInViewExistAndScrollingMakesAndDropsThem)
{
    ASSERT_NO_FATAL_FAILURE(OpenLog());
    ASSERT_NO_FATAL_FAILURE(Log(50));
    const float pitch = PixelToPhysical(72.f);
    EXPECT_FLOAT_EQ(Container()->getContentSize().height, 50 * pitch);
    EXPECT_EQ(Rows(50), (std::vector<int>{49, 48, 47, 46, 45})) << "4.5 rows in view: five made, entry 0 on top";
    EXPECT_EQ(Rows(50, 100), (std::vector<int>{49, 48, 47, 46, 45}));
    EXPECT_FLOAT_EQ(Container()->getChildByTag(45)->getPositionY(), 45 * pitch);
    EXPECT_NE(RowLine(45).find("买家4"), std::string::npos);

    // Towards later entries: the top row leaves, the next entry comes in at the bottom.
    Stall()->ScrollOverCallBack(49, 44);
    // The first argument is the position that leaves and the second the one that enters. After the
    // two calls 49 and 48 are gone, 44 and 43 have come in, and position 43 shows entry 50 - 1 -
    // 43 = 6.
    Stall()->ScrollOverCallBack(48, 43);
    EXPECT_EQ(Rows(50), (std::vector<int>{47, 46, 45, 44, 43}));
    EXPECT_EQ(Rows(50, 100), (std::vector<int>{47, 46, 45, 44, 43}));
    EXPECT_NE(RowLine(43).find("买家6"), std::string::npos);
    EXPECT_FLOAT_EQ(Container()->getChildByTag(43)->getPositionY(), 43 * pitch);
    Stall()->ScrollOverCallBack(-1, 50);
    EXPECT_EQ(Rows(50).size(), 5u) << "a position past the log makes nothing";

    // A new log rebuilds from the top.
    ASSERT_NO_FATAL_FAILURE(Log(3));
    // Three entries fit in the view, so all of them get rows, with entry 0 at position 2.
    EXPECT_EQ(Rows(3), (std::vector<int>{2, 1, 0}));
    EXPECT_NE(RowLine(2).find("买家0"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(Log(0));
    EXPECT_FLOAT_EQ(Container()->getContentSize().height, 0.f);
    EXPECT_TRUE(Rows(3).empty());
}

// Past 100 entries a row's or an icon's tag meets another child's: the icon of position
// 100 carries the first sprite sheet's tag, the row of position 201 the second's. Scrolling
// must still drop only what leaves and find the sheets the new icons draw into.
TEST_F(StallLog, LongLogsScrollWithoutLosingTheSheetsOrLeavingRowsBehind)
{
    ASSERT_NO_FATAL_FAILURE(OpenLog());
    // With 203 entries the opening rows 202 to 198 already include tags 200 to 202, the same as
    // the three sheets. The scroll down to 90 then passes positions 102 to 100, whose icons carry
    // those tags again.
    const int n = 203;
    ASSERT_NO_FATAL_FAILURE(Log(n));
    // Down from the top to position 90, one position per callback as the scroll area calls.
    for (int entering = n - 6; entering >= 90; --entering) Stall()->ScrollOverCallBack(entering + 5, entering);

    // Matches tag and type together, since a tag alone may belong to a row, an icon or a sheet
    // here. The second argument is a typed null pointer that is never read; it only tells the
    // lambda which type to look for.
    auto childOf = [&](int tag, auto* kind) {
        using T = std::remove_pointer_t<decltype(kind)>;
        for (engine::Node* child : Container()->getChildren())
            if (child->getTag() == tag)
                if (T* typed = dynamic_cast<T*>(child)) return typed;
        return static_cast<T*>(nullptr);
    };
    for (int tag : {200, 201, 202})
        EXPECT_NE(childOf(tag, static_cast<engine::SpriteBatch*>(nullptr)), nullptr) << "sheet " << tag;
    for (int p = 94; p >= 90; --p) {
        EXPECT_NE(childOf(p, static_cast<Dax::CWidgetForm*>(nullptr)), nullptr) << "row of position " << p;
        Dax::CItemIconBox* box = childOf(p + 100, static_cast<Dax::CItemIconBox*>(nullptr));
        ASSERT_NE(box, nullptr) << "icon of position " << p;
        ASSERT_NE(box->GetBindingItem(), nullptr);
        // Position 94 holds entry 203 - 94 - 1 = 108, so its item instance is 508.
        EXPECT_EQ(box->GetBindingItem()->GetItemInstanceID(), 400u + static_cast<unsigned>(n - p - 1));
    }
    // The total catches children left behind under tags that the lookups above don't visit.
    EXPECT_EQ(Container()->getChildrenCount(), 3u + 5u + 5u) << "the sheets and five rows with their icons";
}

TEST_F(StallLog, IconTapsTipRealItemsOnly)
{
    ASSERT_NO_FATAL_FAILURE(OpenLog());
    fixtures::StallLogMsg log;
    // With two entries the copper one takes position 1 and icon tag 101, the gem position 0 and
    // tag 100.
    log.entries = {Entry(0, kCopper), Entry(1)};
    ASSERT_NO_FATAL_FAILURE(Server(123109, log.Encode()));
    Dax::CItemIconBox* copper = dynamic_cast<Dax::CItemIconBox*>(Container()->getChildByTag(101));
    Dax::CItemIconBox* gem = dynamic_cast<Dax::CItemIconBox*>(Container()->getChildByTag(100));
    ASSERT_NE(copper, nullptr);
    ASSERT_NE(gem, nullptr);
    ASSERT_NE(copper->GetBindingItem(), nullptr) << "the copper entry's box shows its item";
    EXPECT_EQ(static_cast<int>(copper->GetBindingItem()->GetTempleteId()), kCopper);
    EXPECT_EQ(gem->GetBindingItem()->GetItemInstanceID(), 401u) << "icon tags count from the bottom";
    // Copper goes first, while no tip has been shown; after the gem's tap the pair would no longer
    // be zero.
    Stall()->LogIconCallBack(copper);
    EXPECT_EQ(ItemTip(), (std::pair<int, int>{0, 0})) << "copper shows no tip";
    Stall()->LogIconCallBack(gem);
    EXPECT_EQ(ItemTip(), (std::pair<int, int>{kGem, 5}));
}

}  // namespace
}  // namespace stalltest
