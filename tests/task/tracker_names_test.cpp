// The tracker's name line: a long name is cut at a whole character within 6 bytes on
// platform 117 and within 9 bytes elsewhere, then "..."; the notice keeps the whole name.

#include "TrackerKit.h"

#include "Config/UITextFormat.h"
#include "Utility/CLoginData.h"

namespace {

using namespace tracktest;

TEST(TrackerNames, LongNamesAreCutAtAWholeCharacterWithinTheirBytes)
{
    struct Case {
        const char* what;
        std::string name;
        int platform;
        std::string shown;
    };
    const Case cases[] = {
        {"14 bytes elsewhere: whole", "abcdefghijklmn", 0, "abcdefghijklmn"},
        {"15 bytes elsewhere: cut at 9", "abcdefghijklmno", 0, "abcdefghi..."},
        {"20 bytes elsewhere: cut at 9", "abcdefghijklmnopqrst", 3, "abcdefghi..."},
        {"9 bytes on 117: whole", "abcdefghi", 117, "abcdefghi"},
        {"10 bytes on 117: cut at 6", "abcdefghij", 117, "abcdef..."},
        // Five characters of three bytes: 9 bytes hold three of them, 6 hold two.
        {"Chinese elsewhere", "青龙白虎朱", 0, "青龙白..."},
        {"Chinese on 117", "青龙白虎", 117, "青龙..."},
        // "ab" then three-byte characters: byte 9 falls inside the third one.
        {"letters and Chinese elsewhere", "ab青龙白虎朱", 0, "ab青龙..."},
        {"letters and Chinese on 117", "a青龙白", 117, "a青..."},
        {"a two-byte character across the cut", "abcdefgh\xc3\xa9xyzwv", 0, "abcdefgh..."},
        {"empty", "", 117, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string shown = CTaskTrackShow::ShortName(c.name, c.platform);
        EXPECT_EQ(shown, c.shown);
        // Whatever is shown is whole UTF-8: cutting it again at its own length keeps it.
        EXPECT_EQ(Dax::CutUTF8(shown, shown.size()), shown);
    }
}

class TrackerName : public TrackerTest {
protected:
    static const int kMonster = 42001;
    static const int kTask = 200;
    void Enter(int platform)
    {
        Monster(kMonster, "Boss王青龙白虎", 1, 21);
        SMain t;
        t.id = kTask;
        t.kills = "@" + std::to_string(kMonster) + "_4";
        Main(t);
        ASSERT_NO_FATAL_FAILURE(TrackerTest::Enter());
        Dax::CLoginData::GetInstance()->m_nPlatformId = platform;
        ClearBook();
        ASSERT_NO_FATAL_FAILURE(SetMain({MainRecord(kTask, {}, {{kMonster, 1}})}));
    }
};

TEST_F(TrackerName, TheNameLineShowsTheCutNameAndTheNoticeTheWholeOne)
{
    ASSERT_NO_FATAL_FAILURE(Enter(0));
    NoticeLog notices;
    MainChanged(false);
    ASSERT_NE(NameLine(), nullptr);
    EXPECT_EQ(NameLine()->GetText(), "Boss王...");
    EXPECT_EQ(notices.texts, std::vector<std::string>{"Boss王青龙白虎(1/4)"});
}

TEST_F(TrackerName, OnPlatform117TheCutComesEarlier)
{
    ASSERT_NO_FATAL_FAILURE(Enter(117));
    MainChanged(true);
    ASSERT_NE(NameLine(), nullptr);
    EXPECT_EQ(NameLine()->GetText(), "Boss...");
}

} // namespace
