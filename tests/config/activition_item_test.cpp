/*
 * Checks how the activation item list is read from its plist, and what happens when a second
 * manager is made. The tests write the plist first and construct the manager afterwards, because
 * the constructor does the reading. Results are seen in three places: the item list, the class's
 * log file and the assert texts collected by the fixture. An incomplete entry ends the reading, so
 * the items before it are kept and later ones are lost.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Config/ActivitionItem.h"
#include "config_fixture.h"
#include "fixtures/PlistWriter.h"

using Dax::CActivitionItem;
using Dax::SActivitionItemInfo;

namespace {

// Appends one section to the writer, leaving out the key named by skip; an empty skip writes all
// four. Sections pile up in the writer, so a writer used twice holds the earlier ones too.
void AddItem(fixtures::PlistWriter& plist, const std::string& name, int order, int id, int num,
             const std::string& icon, const std::string& skip = "") {
    plist.Section(name);
    if (skip != "order") plist.SetInteger("order", order);
    if (skip != "id") plist.SetInteger("id", id);
    if (skip != "num") plist.SetInteger("num", num);
    if (skip != "icon") plist.SetString("icon", icon);
}

}  // namespace

class ActivitionItemTest : public ConfigFixture {
protected:
    void WritePlist(const fixtures::PlistWriter& plist) {
        WriteAsset("Config/database/activationlist.xml", plist.Xml());
    }
};

TEST_F(ActivitionItemTest, EntriesKeepTheFileOrder) {
    fixtures::PlistWriter plist;
    AddItem(plist, "zeta", 3, 1001, 5, "i1001");
    AddItem(plist, "alpha", 1, 1002, 1, "");  // an empty icon is present
    AddItem(plist, "mid", 2, 1003, 20, "i1003");
    WritePlist(plist);
    CActivitionItem mgr;
    std::vector<SActivitionItemInfo*> items = mgr.GetItemInfo();
    // The order values run 3, 1, 2 and the names are not alphabetical, so sorting by either would
    // give another sequence than the one expected here.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->name, "zeta");
    EXPECT_EQ(items[0]->order, 3);
    EXPECT_EQ(items[0]->id, 1001);
    EXPECT_EQ(items[0]->num, 5);
    EXPECT_EQ(items[0]->icon, "i1001");
    EXPECT_EQ(items[1]->name, "alpha");
    EXPECT_EQ(items[1]->icon, "");
    EXPECT_EQ(items[2]->name, "mid");
    EXPECT_EQ(items[2]->num, 20);
    EXPECT_TRUE(LogLines("CActivitionItem.log").empty());
}

TEST_F(ActivitionItemTest, IncompleteEntryEndsTheList) {
    const char* keys[] = {"order", "id", "num", "icon"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        // The log is emptied for each key, since exactly one line is expected per round.
        m_log.clear();
        fixtures::PlistWriter plist;
        AddItem(plist, "one", 1, 11, 1, "a");
        AddItem(plist, "two", 2, 12, 2, "b", key);
        AddItem(plist, "three", 3, 13, 3, "c");
        WritePlist(plist);
        CActivitionItem mgr;
        std::vector<SActivitionItemInfo*> items = mgr.GetItemInfo();
        // The third entry is complete but comes after the broken one, so it is not in the list.
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]->name, "one");
        std::vector<std::string> lines = LogLines("CActivitionItem.log");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], std::string("CActivitionItem::_Init() get ") + key + " of two failed!!!");
    }
}

TEST_F(ActivitionItemTest, MissingFileGivesAnEmptyListAndALogLine) {
    CActivitionItem mgr;
    EXPECT_TRUE(mgr.GetItemInfo().empty());
    std::vector<std::string> lines = LogLines("CActivitionItem.log");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "CActivitionItem::_Init() get the keys failed!!!");
}

TEST_F(ActivitionItemTest, MakingItAgainRereadsTheFile) {
    fixtures::PlistWriter plist;
    AddItem(plist, "one", 1, 11, 1, "a");
    WritePlist(plist);
    std::unique_ptr<CActivitionItem> mgr(new CActivitionItem());
    EXPECT_EQ(mgr->GetItemInfo().size(), 1u);
    // The old manager must go before the new one is made; with both alive the constructor would
    // report it, and no assert text is expected at the end.
    mgr.reset();
    EXPECT_EQ(CActivitionItem::GetInstance(), nullptr);

    // The writer still holds the first entry, so the file now has two.
    AddItem(plist, "two", 2, 12, 2, "b");
    WritePlist(plist);
    mgr.reset(new CActivitionItem());
    EXPECT_EQ(mgr->GetItemInfo().size(), 2u);
    EXPECT_TRUE(AssertTexts().empty());
}

TEST_F(ActivitionItemTest, ReplacedInstanceIsReportedOnConstructionAndClear) {
    std::unique_ptr<CActivitionItem> first(new CActivitionItem());
    std::unique_ptr<CActivitionItem> second(new CActivitionItem());
    // The instance now belongs to the second manager, so destroying the first one reports a
    // mismatch: one text from the second construction, one from this.
    first.reset();
    std::vector<std::string> boxes = AssertTexts();
    ASSERT_EQ(boxes.size(), 2u);
    // The texts contain source line numbers, so moving those statements in the class's file
    // changes the expected strings.
    EXPECT_EQ(boxes[0], "Classes/Config/ActivitionItem function:CActivitionItem line:10");
    EXPECT_EQ(boxes[1], "Classes/Config/ActivitionItem function:_Clear line:39");
}
