// The JSON form of a notice text: names and map names go into its "{@}" marks, and
// whatever cannot be read counts as missing, never as a failure of the client.

#include "NoticeKit.h"

namespace noticetest {
namespace {

using loopback::JsonMap;
using loopback::JsonPlayer;
using loopback::NoticeJson;

class NoticeJsonTest : public NoticeTest {
protected:
    std::string MapName() const { return Maps().front().name; }
    uint32_t MapId() const { return static_cast<uint32_t>(Maps().front().id); }
};

TEST_F(NoticeJsonTest, NamesFillTheMarksAndWhatCannotBeReadCountsAsMissing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::string deep = "{\"t\":\"深\",\"ps\":" + std::string(5000, '[');
    struct Case {
        std::string text;
        std::string shown;
    } cases[] = {
        {NoticeJson("{@}在{@}出现", {JsonPlayer("甲", 3), JsonMap(MapId())}), "甲在" + MapName() + "出现"},
        // One element, or none, takes the first mark away.
        {NoticeJson("{@}到了{@}", {JsonPlayer("甲")}), "到了{@}"},
        {NoticeJson("{@}到了", {}), "到了"},
        // Values beyond the marks change nothing; marks beyond the values stay.
        {NoticeJson("{@}", {JsonPlayer("a"), JsonPlayer("b")}), "a"},
        {NoticeJson("{@}{@}{@}", {JsonPlayer("a"), JsonPlayer("b")}), "ab{@}"},
        // A map the table does not hold, and any other type, give an empty name.
        {NoticeJson("{@}在{@}", {JsonMap(77), "{\"type\":9,\"name\":\"x\"}"}), "在"},
        // Malformed: the text, "t", "ps", an element, "name", "type", "mapid", "viplv".
        {"{\"x\":", ""},
        {"{\"t\":5,\"ps\":[]}", ""},
        {"{\"ps\":[]}", ""},
        {"{\"t\":\"{@}甲{@}\",\"ps\":{\"type\":1,\"name\":\"乙\"}}", "甲{@}"},
        {NoticeJson("{@}和{@}", {"5", JsonPlayer("乙")}), "和乙"},
        {NoticeJson("{@}和{@}", {"{\"type\":1,\"name\":7}", JsonPlayer("乙")}), "和乙"},
        {NoticeJson("{@}和{@}", {"{\"type\":\"1\",\"name\":\"甲\"}", JsonPlayer("乙")}), "和乙"},
        {NoticeJson("{@}和{@}", {"{\"type\":2,\"mapid\":\"" + std::to_string(MapId()) + "\"}", JsonPlayer("乙")}),
         "和乙"},
        {NoticeJson("{@}和{@}", {"{\"type\":2,\"mapid\":-1}", JsonPlayer("乙")}), "和乙"},
        {NoticeJson("{@}和{@}", {"{\"type\":1,\"name\":\"甲\",\"viplv\":\"高\"}", JsonPlayer("乙")}), "甲和乙"},
        // Nesting deeper than the reader takes.
        {deep, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        EXPECT_EQ(c.shown, CGameNotice::ExpandJsonText(c.text));
    }
}

TEST_F(NoticeJsonTest, ServerNoticesInJsonShowTheirNamesWhereTheirTypeSendsThem)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(FromServer(Notice(109103, 3, NoticeJson("{@}在{@}出现", {JsonPlayer("甲"), JsonMap(MapId())}))));
    ASSERT_NE(NewestTip(), nullptr);
    EXPECT_EQ("    甲在" + MapName() + "出现", NewestTip()->strText);
    // The personal notice of the world channel with a VIP level: the level does not show.
    ASSERT_TRUE(FromServer(Notice(109106, 5, NoticeJson("{@}与{@}结为夫妻", {JsonPlayer("甲", 2), JsonPlayer("乙")}))));
    ASSERT_FALSE(Rows().empty());
    EXPECT_EQ("甲与乙结为夫妻", Notices()->GetReportRows().back()->strText);
    // The marks of the parameters are filled before the JSON is read.
    ASSERT_TRUE(FromServer(Notice(109103, 4, NoticeJson("{@}得到{1}", {JsonPlayer("甲"), JsonPlayer("乙")}), {"宝剑"})));
    EXPECT_EQ("甲得到宝剑", Notices()->GetMarqueeText());
    // An unreadable JSON text is shown empty, routed like any other: a report row.
    ASSERT_TRUE(FromServer(Notice(109103, 5, "{\"t\":[")));
    EXPECT_EQ("", Notices()->GetReportRows().back()->strText);
}

} // namespace
} // namespace noticetest
