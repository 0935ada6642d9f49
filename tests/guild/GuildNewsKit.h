/*
 * Sets up the guild window's news and server-list tabs and reads them back as drawn. A test enters
 * the world through the inherited helpers, calls OpenTab to go through the function row's message
 * and a tap on the tab, and then SendEvents or SendList delivers data as the server would. Each
 * send waits until its message is handled and runs further frames, so the readers see rows that
 * are already rebuilt. The process's time zone is UTC from SetUp to TearDown, which lets Stamp
 * predict the times shown.
 */
#pragma once
// What the news-tab and guild-list tests share on top of the members kit: their layouts,
// the texts they read, the guild window opened from the row's guild button on one of its
// tabs, the event log and the server's guild list as the server sends them, and readers
// of the rows as drawn.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "GuildMembersKit.h"
#include "Config/LanguageWordsMgr.h"
#include "Logic/Guild/CGuildNews.h"
#include "Logic/Guild/CGuildServerList.h"
#include "loopback/GuildMessages.h"
#include "ui/GuildLayouts.h"
#include "ui/GuildNewsLayouts.h"

namespace guildtest {

class GuildNewsTest : public GuildMembersTest {
protected:
    void SetUp() override
    {
        // Event times show in local time: the tests read them in UTC.
        const char* tz = std::getenv("TZ");
        // Both the fact that TZ was set and its text are kept now, because setenv may overwrite
        // the storage getenv pointed to.
        m_hadTz = tz != nullptr;
        if (tz)
            m_tz = tz;
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the new zone. It comes before the base SetUp so that
        // whatever that starts already works in UTC.
        tzset();
        GuildMembersTest::SetUp();
        Words({102510103, 102510097, 102510102, 102510101, 102510100, 102510099, 102510098, 102510096, 102510095,
               102510094, 102510093, 102510092, 102510091, 101720004, 101720023, 102510113, 102510112, 102510111,
               102510110, 102510109, 102510108, 102510106, 102510107, 101720022, 101720021, 101720020, 102510001,
               102510002, 102510003, 102510004, 102510005, 102510006, 102510007, 102510008});
        // The number pattern matches the one in Stamp, so a drawn event time and a predicted one
        // can be compared as strings.
        Word(101720048, "%d-%02d-%02d %02d:%02d:%02d");
        Word(101720019, "%s执掌玉玺");
        Word(101520007, "级");
    }
    void TearDown() override
    {
        // The base is torn down first, while the zone is still UTC; only then is the environment
        // put back, as it is shared by the whole process.
        GuildMembersTest::TearDown();
        if (m_hadTz)
            setenv("TZ", m_tz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    void WriteAssets() override
    {
        ASSERT_NO_FATAL_FAILURE(GuildMembersTest::WriteAssets());
        // The window's own frame layouts are needed here because this fixture descends from the
        // panels kit, which saves only the tab layouts. No cuts are passed, so m_cuts does not
        // apply to them.
        ASSERT_TRUE(uiw::SaveGuildLayouts(m_assets));
        ASSERT_TRUE(uiw::SaveGuildNewsLayouts(m_assets, m_newsCuts));
        // The seal holder's icon, in the sheet the guild window loads.
        ASSERT_TRUE(uiw::ExtendSheet(m_assets + "/ui/faction.plist", "faction.pvr",
                                     uiw::FrameStrip({"currency_yuxi.png"}, 60, 60), 60, 60));
    }

    // Goes through the guild window's own object, so tests work on the tab the window really uses
    // and not on one they built themselves.
    static Dax::CGuildNews& News() { return *Window().GetNews(); }
    static Dax::CGuildServerList& List() { return *Window().GetServerList(); }

    template <class T>
    static T* InFrame(const char* name)
    {
        // A closed window, a missing child and a child of another type all give null.
        Dax::CWidgetForm* frame = Window().GetWindow();
        return frame ? dynamic_cast<T*>(frame->GetChild(name)) : nullptr;
    }
    template <class T>
    static T* In(Dax::CWidgetForm* form, const char* name)
    {
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    static std::string TextIn(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CStaticText* t = In<Dax::CStaticText>(form, name);
        // A missing text returns its name in brackets, so a failed comparison prints which widget
        // was absent instead of an empty string.
        return t ? t->GetText() : std::string("<missing ") + name + ">";
    }

    // The row's guild button, then a tab of the window ("currency_1" ... "currency_4").
    void OpenTab(const char* tab)
    {
        // Message 10014 toggles the window, so it is posted only while the window is closed;
        // posting it again would shut the window.
        if (!Window().GetWindow()) {
            TakeHandled();
            Post(10014);
            ASSERT_TRUE(UntilHandled(10014));
            Frames(3);
        }
        ASSERT_NE(Window().GetWindow(), nullptr);
        Dax::CCheckbox* box = InFrame<Dax::CCheckbox>(tab);
        ASSERT_NE(box, nullptr) << tab;
        Tap(box);
        Frames(3);
        // Confirms that the tap really switched the tab, so that a later failure is not blamed on
        // the tab's content.
        ASSERT_EQ(Window().GetCurrentTabName(), tab);
    }
    void CloseWindow()
    {
        // Calling it with the window closed does nothing; without this check the toggle would open
        // it.
        if (!Window().GetWindow())
            return;
        TakeHandled();
        Post(10014);
        ASSERT_TRUE(UntilHandled(10014));
        Frames(2);
        ASSERT_EQ(Window().GetWindow(), nullptr);
    }

    // The text table again, with the texts set since the world was entered.
    void ReloadWords()
    {
        std::vector<std::pair<int, std::string> > rows(m_words.begin(), m_words.end());
        kerneltest::WriteText(Asset("Config/database/Language.csv"), fixtures::LanguageCsv(rows));
        Dax::CLanguageWords* words = Dax::CLanguageWords::GetInstance();
        ASSERT_NE(words, nullptr);
        // Clears the loaded texts before reading the file again, so that only the rewritten table
        // counts.
        words->Clear();
        words->Init();
        // Proves the reload with one text that the tab uses for event times.
        ASSERT_EQ(Dax::UIText(101720048), m_words[101720048]);
    }

    // ---- the news tab ----
    static loopback::GuildEvent Event(uint32_t time, const std::string& kind, const std::string& content)
    {
        loopback::GuildEvent e;
        e.firstId = 1;
        e.secondId = 2;
        e.note = "note";
        e.time = time;
        e.kind = kind;
        e.content = content;
        return e;
    }
    // A plain event text: {"t": text}.
    static std::string Said(const std::string& text) { return "{\"t\":\"" + text + "\"}"; }
    // The count defaults to a marker that leaves it to the payload builder; another value lets the
    // stated number differ from the events that follow.
    void SendEvents(uint8_t mode, const std::vector<loopback::GuildEvent>& events, int count = loopback::kGuildOwnCount)
    {
        TakeHandled();
        ServerSends(121121, loopback::GuildNewsPayload(mode, events, count));
        ASSERT_TRUE(UntilHandled(121121));
        Frames(2);
    }
    // The event page's text as set and as drawn.
    static std::string EventText() { return TextIn(News().GetEventTextForm(), "static_txt"); }
    static std::vector<std::string> EventLines()
    {
        std::vector<std::string> out;
        const std::string text = EventText();
        // An empty text means no lines. Without this the loop would return one empty string.
        if (text.empty())
            return out;
        size_t from = 0;
        // Splits at line breaks and keeps empty pieces: "a\nb" gives "a" and "b", and "a\n" gives
        // "a" and an empty second line.
        for (size_t at = text.find('\n'); ; at = text.find('\n', from)) {
            out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos)
                break;
            // Continues behind the break, so the break itself belongs to neither line.
            from = at + 1;
        }
        return out;
    }
    // 2024-05-01 10:00:00 UTC plus some seconds.
    static uint32_t At(uint32_t seconds) { return 1714557600u + seconds; }
    static std::string Stamp(uint32_t seconds)
    {
        // Stamp(65) gives "2024-05-01 10:01:05". gmtime_r is used, so the expectation does not
        // depend on the process's zone.
        const std::time_t t = static_cast<std::time_t>(At(seconds));
        std::tm utc = {};
        gmtime_r(&t, &utc);
        char buf[32];
        std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &utc);
        return buf;
    }
    // Names sorts by height on the screen, so this is the order a player sees from the top, not
    // the order of the stored rows.
    std::vector<std::string> RankNames() { return Names(News().GetRows()); }

    // ---- the guild list ----
    static loopback::GuildRecord ListGuild(uint64_t id, const std::string& name, uint32_t power)
    {
        // The texts derive from the id so that each row can be recognised: id 5 gives "旗5", "主5"
        // and a creation time of 1005. Only name and power are left to the caller.
        loopback::GuildRecord g;
        g.id = id;
        g.name = name;
        g.banner = "旗" + std::to_string(id);
        g.leaderName = "主" + std::to_string(id);
        g.leaderOnline = 1;
        g.bannerLevel = 1;
        g.members = 10;
        g.fightPower = power;
        g.created = 1000 + static_cast<uint32_t>(id);
        return g;
    }
    void SendList(const std::vector<loopback::GuildRecord>& guilds)
    {
        TakeHandled();
        ServerSends(121103, loopback::GuildListPayload(0, guilds));
        ASSERT_TRUE(UntilHandled(121103));
        Frames(3);
    }
    std::vector<std::string> ListNames() { return Names(List().GetRows()); }
    static Dax::CWidgetForm* ListRow(uint64_t id)
    {
        // Rows are found by their form's name, which is the guild id in decimal.
        for (const auto& r : List().GetRows())
            if (r->GetName() == std::to_string(id))
                return r.get();
        return nullptr;
    }
    void TapList(const char* name)
    {
        Dax::CWidget* w = In<Dax::CWidget>(List().GetForm(), name);
        ASSERT_NE(w, nullptr) << name;
        Tap(w);
        Frames(3);
    }
    size_t ListRequests() { return AtServer(121203).size(); }

    // Read when WriteAssets runs; changing it later does not alter the saved layouts.
    uiw::LayoutCuts m_newsCuts;
    // Tells an unset TZ from an empty one. The two mean different zones, so TearDown has to
    // restore them differently.
    bool m_hadTz = false;
    std::string m_tz;
};

}  // namespace guildtest
