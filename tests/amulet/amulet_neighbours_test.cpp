// What the amulet window takes from its neighbours: the digit pictures of its fight
// power (six images) and the split of a countdown's milliseconds.
#include <climits>

#include "AmuletKit.h"
#include "Logic/CountryWar/CountryBattleZone.h"
#include "Logic/RankingList/RankingList.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/WidgetParam.h"

namespace amulettest {
namespace {

class DigitPicturesTest : public hubtest::HubTest {
protected:
    // Each image becomes a child of m_mgr, and the returned row holds plain pointers to them.
    // Names restart at digit0 on each call.
    std::vector<Dax::CStaticImage*> Row(int count) {
        std::vector<Dax::CStaticImage*> row;
        for (int i = 0; i < count; ++i) {
            Dax::StaticImageParam p;
            p.name = "digit" + std::to_string(i);
            Dax::CStaticImage* image = Dax::CStaticImage::Node(&p);
            m_mgr->addChild(image);
            row.push_back(image);
        }
        return row;
    }
    // Counts how often the line occurs; each search goes on behind the last hit, so no hit is
    // counted twice.
    static size_t ReportLines(const std::string& report) {
        const std::string line = "排行榜有错，请查看RankingList.log";
        size_t n = 0;
        for (size_t at = report.find(line); at != std::string::npos; at = report.find(line, at + line.size())) ++n;
        return n;
    }
    // What each image shows, "-" when hidden.
    static std::vector<std::string> Shown(const std::vector<Dax::CStaticImage*>& row) {
        std::vector<std::string> out;
        for (Dax::CStaticImage* i : row) out.push_back(i->isVisible() ? i->GetStrImage() : "-");
        return out;
    }
};

TEST_F(DigitPicturesTest, TheDigitsStandInTheMiddleOnesFirst) {
    // The first shown image is at (count - digits + 1) / 2, rounded down: 1234 in 7 images starts
    // at index 2, 411 in 6 also at 2, 56 in 4 at 1. An odd spare image is left over in front. 0
    // counts as one digit. The style chooses the picture names: currency_no_2_, currency_no_1_ or
    // the bare digit.
    struct Case {
        int count, number;
        unsigned char style;
        std::vector<std::string> want;
    } cases[] = {
        {7, 0, 0, {"-", "-", "-", "currency_no_2_0.png", "-", "-", "-"}},
        {7, 1234, 0, {"-", "-", "currency_no_2_4.png", "currency_no_2_3.png", "currency_no_2_2.png",
                      "currency_no_2_1.png", "-"}},
        {4, 56, 1, {"-", "currency_no_1_6.png", "currency_no_1_5.png", "-"}},
        {6, 411, 1, {"-", "-", "currency_no_1_1.png", "currency_no_1_1.png", "currency_no_1_4.png", "-"}},
        {6, 999999, 2, {"9.png", "9.png", "9.png", "9.png", "9.png", "9.png"}},
    };
    for (const Case& c : cases) {
        std::vector<Dax::CStaticImage*> row = Row(c.count);
        EXPECT_TRUE(Dax::ShowPicNum(row.data(), c.count, c.number, c.style)) << c.number;
        EXPECT_EQ(Shown(row), c.want) << c.number;
    }
}

TEST_F(DigitPicturesTest, ARefusedNumberLeavesThePicturesAsTheyWere) {
    std::vector<Dax::CStaticImage*> row = Row(6);
    const std::vector<std::string> before = Shown(row);
    const size_t linesBefore = ReportLines(ReportText());
    // Seven digits do not fit into six images.
    EXPECT_FALSE(Dax::ShowPicNum(row.data(), 6, 1234567, 1));
    EXPECT_FALSE(Dax::ShowPicNum(row.data(), 6, -1, 1));
    // INT_MIN has no positive counterpart in an int, so a sign flip ahead of the check would not
    // help.
    EXPECT_FALSE(Dax::ShowPicNum(row.data(), 6, INT_MIN, 1));
    EXPECT_FALSE(Dax::ShowPicNum(row.data(), 0, 5, 1));
    EXPECT_FALSE(Dax::ShowPicNum(nullptr, 6, 5, 1));
    row[3] = nullptr;
    EXPECT_FALSE(Dax::ShowPicNum(row.data(), 6, 5, 1));
    // Shown() dereferences each image, so the hole is filled with a fresh one, which looks as the
    // others did at the start.
    row[3] = Row(1)[0];
    EXPECT_EQ(Shown(row), before);
    // Each refusal leaves the ranking window's one report line; its reason goes to that window's own log.
    const std::string report = ReportText();
    // One line for each of the six refused calls above.
    EXPECT_EQ(ReportLines(report) - linesBefore, 6u);
    EXPECT_EQ(report.find("the dig of num is too long than pic number total dig."), std::string::npos);
    EXPECT_EQ(report.find("whoes index is:3"), std::string::npos);
    // The largest int has ten digits.
    std::vector<Dax::CStaticImage*> wide = Row(10);
    EXPECT_TRUE(Dax::ShowPicNum(wide.data(), 10, INT_MAX, 2));
    // 2147483647 with the ones first: 7 at the front, 2 at the back.
    EXPECT_EQ(Shown(wide).front(), "7.png");
    EXPECT_EQ(Shown(wide).back(), "2.png");
}

TEST(CountdownSplitTest, MillisecondsIntoDaysHoursMinutesSeconds) {
    // Part seconds are dropped: 999 ms is 0 s, and one millisecond short of a day is 23:59:59.
    // UINT_MAX is 4294967 whole seconds: 49 days leave 61367, 17 hours leave 167, and that is 2
    // minutes 47.
    struct Case {
        unsigned int ms;
        int day, hour, minute, second;
    } cases[] = {
        {0, 0, 0, 0, 0},
        {(86400u + 3600u + 60u + 1u) * 1000u, 1, 1, 1, 1},
        {999, 0, 0, 0, 0},
        {86399999u, 0, 23, 59, 59},
        {UINT_MAX, 49, 17, 2, 47},
    };
    for (const Case& c : cases) {
        const Dax::Data d = Dax::ConvertToData(c.ms);
        EXPECT_EQ(std::vector<int>({d.day, d.hour, d.minute, d.second}),
                  std::vector<int>({c.day, c.hour, c.minute, c.second}))
            << c.ms;
    }
}

}  // namespace
}  // namespace amulettest
