/*
 * Runs the client against a scripted server and lets a test drive the kingdom panels and read what
 * they show. The overridden hooks build the maps, tables and hero record from members, so a test
 * changes those members before the hooks run. Enter must come before the senders and the panel
 * calls; it also starts the log of bus events. Each sender pushes one server message and runs
 * frames until the client has handled it, after which the static readers look at widget contents
 * and at what the last frame drew.
 */
#pragma once
// The kingdom panels in the running client: the world of HudFixture with the country panel's
// layouts (a test may leave widgets out), the hero's country and guild as the loopback server
// sends them, the banner list of the realm map, the buff table of the vote's candidates, and
// the bus events the panels raise.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../hud/HudFixture.h"
#include "../support/GuildFeed.h"
#include "../support/LogLines.h"
#include "Activity/ActivityManage.h"
#include "Logic/CountryLogic/CountryInterface.h"
#include "Logic/CountryLogic/CountryTianxia.h"
#include "Logic/CountryLogic/CountryVote.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "fixtures/BuffTables.h"
#include "fixtures/Layouts.h"
#include "fixtures/PlistWriter.h"
#include "fixtures/ResWriter.h"
#include "fixtures/WorldStateRecords.h"
#include "loopback/GuildMessages.h"
#include "ui/CountryPanelLayouts.h"

namespace countrypaneltest {

// HeroRecord and Court both use this id, which makes the court sent by SendCountries that of the
// hero's own country.
const int kCountry = 1;
// Court names this guild unless told otherwise, so JoinGuild(kKingGuild) puts the hero into the
// ruling guild, and any other id leaves the hero outside it.
const unsigned long long kKingGuild = 700;
const int kVoteLevel = 30;  // global constant 1006

// The vote's candidates in the buff table: id, icon, description.
struct Candidate {
    int id;
    const char* icon;
    const char* description;
};
const Candidate kCandidates[] = {{22214, "gong", "攻击提升"}, {22218, "fang", "防御提升"},
                                 {22219, "xue", "生命提升"},  {22220, "jing", "经验提升"},
                                 {22230, "su", "速度提升"}};

// What the panels raise on the public bus.
class BusLog : public CObjectBase {
public:
    void Attach()
    {
        Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance();
        m_set.Listen(bus, CReportMessageEvent::EventName, this, &BusLog::On);
        m_set.Listen(bus, CPathSeekerEvent::EventName, this, &BusLog::On);
    }
    // Both subscriptions end here and the casts sort the events. A path event adds one entry to
    // paths and one to liveAtPath, so the same index in both lists means the same event.
    void On(Event& e)
    {
        if (CReportMessageEvent* r = dynamic_cast<CReportMessageEvent*>(&e)) reports.push_back({r->nType, r->strText});
        if (CPathSeekerEvent* p = dynamic_cast<CPathSeekerEvent*>(&e)) {
            paths.push_back(p->tiles);
            // The activity queue is read while the event is being raised, because later frames may
            // change it. The entry is true only if both activities are live at that moment; with
            // no hero set it is false.
            const Dax::CActivityManage* queue = hero ? &hero->GetActivityMgr() : nullptr;
            liveAtPath.push_back(queue && queue->HasLiveActivity(Dax::EActivity_MapSearch) &&
                                 queue->HasLiveActivity(Dax::EActivity_State));
        }
    }
    std::vector<std::pair<int, std::string>> reports;
    std::vector<std::vector<std::pair<int, int>>> paths;
    std::vector<bool> liveAtPath;
    // Not owned. Enter sets it before Attach, so no event is logged without it.
    Dax::CRole* hero = nullptr;

private:
    CListenerSet m_set;
};

// A derived fixture calls these overrides first and then replaces parts, as CountryCourtRun does
// with the hero's country and the buff table.
class CountryPanelTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Words({106210017, 106220007, 105320001, 111300051, 111100000, 106220008, 106220009, 106210005, 106210004,
               106210007, 106210013, 106210014, 106210015, 106220010});
        Words({105310030, 105310040, 105310010, 105310011, 105310012, 105310013, 105310014, 105310015, 105310016,
               105310017, 105310018, 105310019, 105310020, 105310021, 105310022, 105310023, 105310024, 105310025,
               105310026, 105310027, 105310028, 105310029, 105310039, 105320003, 105320002, 100820008, 105310032,
               105310033, 105310034, 105310035, 105310036, 105310037});
        Word(104320001, "级");
        Words({108910001, 108910002, 108910003, 108910004, 108910005, 108910006, 108910007, 108910008, 108910009,
               108910010, 108910011, 108910012});
        Word(100210051, "秒");
    }
    void TearDown() override
    {
        // The log listens on the bus and holds a raw pointer to the hero, so it goes before the
        // base class takes the world down.
        m_bus.reset();
        HudTest::TearDown();
    }

    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps;
        const std::vector<int> ids = {m_heroMap, 20002, 20016, 20008, 20019};
        for (int id : ids) {
            // The hero's map leads the list and may also be one of the fixed ids. With m_heroMap
            // 20002 the first entry is kept because the list is still empty, the second 20002 is
            // skipped, and four maps result instead of five.
            if (!maps.empty() && id == m_heroMap) continue;
            mapw::MapEntry m;
            m.id = id;
            m.name = "map" + std::to_string(id);
            m.grid = mapw::MapGrid(160, 140);
            // Map 20008 asks for level 90, above the default hero level of 40; the others admit
            // level 1.
            m.enterLevel = id == 20008 ? 90 : 1;
            maps.push_back(m);
        }
        return maps;
    }
    // A road from the hero's map to the realm's first territory.
    std::vector<fixtures::TransferRowSpec> TransferPoints() const override
    {
        // This is the only transfer row, so the maps 20016, 20008 and 20019 get no road here. With
        // m_heroMap set to 20002 the row would lead from that map to itself.
        fixtures::TransferRowSpec p;
        p.id = 101;
        p.mapId = m_heroMap;
        p.x = 30, p.y = 20;
        p.targetMap = 20002;
        p.ax = 2, p.ay = 2;
        return {p};
    }
    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        record.country = kCountry;
        record.level = m_heroLevel;
    }
    void WriteAssets() override
    {
        std::vector<std::string> icons;
        std::vector<fixtures::BuffRow> buffs;
        // The icon sheet and the buff table are filled from the same rows, so each buff's icon
        // name has a picture. The icon name also serves as the buff's name.
        for (const Candidate& c : kCandidates) {
            icons.push_back(c.icon);
            fixtures::BuffRow row;
            row.id = c.id;
            row.name = c.icon;
            row.icon = c.icon;
            row.description = c.description;
            buffs.push_back(row);
        }
        ASSERT_TRUE(uiw::SaveCountryPanelAssets(m_assets, m_cuts, icons));
        ASSERT_TRUE(fixtures::WriteBuffTable(m_assets, buffs));
        fixtures::TableWriter globals(fixtures::layouts::GlobalData());
        // Without the constant the table is still written, just with no row 1006, so a test can
        // see how the client copes with the missing value. The default hero level of 40 is above
        // kVoteLevel.
        if (m_withLevelConstant) globals.AddRow({1006, kVoteLevel, ""});
        ASSERT_TRUE(globals.WriteFile(Asset("res/d_global.res")));
        fixtures::PlistWriter qizhi;
        qizhi.Section("2").SetInteger("dazuocof", 1550);
        qizhi.Section("3").SetInteger("dazuocof", 2000);
        ASSERT_TRUE(qizhi.WriteFile(Asset("Config/database/qizhi.xml")));
    }

    void Enter()
    {
        // A failed entry returns here, before Hero() is used. The log is created only afterwards,
        // so events raised during the login are not in it.
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        m_bus.reset(new BusLog());
        m_bus->hero = Hero();
        m_bus->Attach();
    }

    // ---- the server's side ----

    // The countries of 146105, the hero's first; the world state posts 478 after it.
    void SendCountries(const std::vector<fixtures::CountryRecord>& countries)
    {
        // The count is taken before sending, so an earlier refresh cannot end the wait: with 2
        // handled so far, the wait lasts until 3. It watches the refresh and not 146105 itself,
        // since the refresh comes after the countries have been taken in.
        const size_t before = HandledCount(MsgId::kCountryPanelRefresh);
        const fixtures::Bytes b = fixtures::CountryList(countries);
        ServerSends(146105, std::string(b.begin(), b.end()));
        ASSERT_TRUE(FramesUntil([&] { return HandledCount(MsgId::kCountryPanelRefresh) > before; }));
        // One more frame lets the panel draw the new state, which Shows and FramesIn depend on.
        Frames(1);
    }
    static fixtures::CountryRecord Court(const std::vector<fixtures::OfficialRecord>& officials,
                                         const std::string& guild = "王者帮", unsigned long long guildId = kKingGuild)
    {
        fixtures::CountryRecord c;
        c.countryId = kCountry;
        c.warBeginTime = "每周六晚八点国战";
        c.guildId = guildId;
        c.guildName = guild;
        c.officials = officials;
        return c;
    }
    static fixtures::OfficialRecord Official(uint8_t post, const std::string& name, int flag)
    {
        fixtures::OfficialRecord r;
        r.post = post;
        // Each post gets its own member id, for example post 3 gives 5003.
        r.memberId = 5000 + post;
        r.name = name;
        r.sex = flag;
        return r;
    }
    // The hero's own guild (121390), its banner level given.
    void JoinGuild(unsigned long long id, uint8_t bannerLevel = 2)
    {
        loopback::GuildRecord g = guildfeed::Guild(id, "本帮", {200}, {300});
        g.bannerLevel = bannerLevel;
        // The hero leads the guild. This needs the hero's entity id, so Enter must have run.
        g.leaderId = Hero()->GetEntityID();
        const size_t before = HandledCount(121390);
        ServerSends(121390, loopback::GuildHeroPayload(0, g));
        ASSERT_TRUE(FramesUntil([&] { return HandledCount(121390) > before; }));
        Frames(1);
    }
    void SendBanners(const std::vector<loopback::GuildBanner>& banners, const std::string& description = "插旗时间")
    {
        const size_t before = HandledCount(149101);
        ServerSends(149101, loopback::GuildBannersPayload(banners, description));
        ASSERT_TRUE(FramesUntil([&] { return HandledCount(149101) > before; }));
        Frames(1);
    }
    void SendBannerWar(uint32_t value)
    {
        const size_t before = HandledCount(149102);
        ServerSends(149102, loopback::GuildBannerWarPayload(value));
        ASSERT_TRUE(FramesUntil([&] { return HandledCount(149102) > before; }));
        Frames(1);
    }
    static loopback::GuildBanner Banner(int mapId, const std::string& guild, int level, int life)
    {
        loopback::GuildBanner b;
        // The guild id follows from the map: 20002 gives 802 and 20016 gives 816. The range 800 to
        // 899 keeps these guilds apart from kKingGuild, but two maps with the same last two digits
        // would share a guild.
        b.guildId = 800 + static_cast<uint64_t>(mapId % 100);
        b.guildName = guild;
        b.level = level;
        b.mapId = mapId;
        b.lifePercent = life;
        return b;
    }
    // Writes the state directly, with no server message and no frames run, so a panel that is
    // already open needs a refresh or a reopening before a test relies on its look.
    static void SetWarState(unsigned char state) { Dax::CGlobalInstanceMsg::GetInstance()->SetCountryBattleState(state); }

    // ---- the panel ----

    void Open()
    {
        const size_t before = HandledCount(MsgId::kCountryPanelOpen);
        Post(MsgId::kCountryPanelOpen);
        // Waits for the opening only. Requests the panel sends to the server stay unanswered until
        // the test answers them.
        ASSERT_TRUE(FramesUntil([&] { return HandledCount(MsgId::kCountryPanelOpen) > before; }));
        Frames(1);
    }
    void Page(short code)
    {
        Dax::CDataBuff b;
        b.PushShort(code);
        Post(MsgId::kCountryPanelPage, b);
        Frames(2);
    }
    Dax::CCountryInterface* Panel()
    {
        // The hub hands out an untyped pointer, so nothing checks this cast: the name must belong
        // to a panel of exactly this type. A null pointer stays null.
        return static_cast<Dax::CCountryInterface*>(const_cast<void*>(Hub().FindPanel("m_pCountryInterface")));
    }
    Dax::CCountryVote* Vote()
    {
        return static_cast<Dax::CCountryVote*>(const_cast<void*>(Hub().FindPanel("m_pCountryVote")));
    }
    static Dax::CWidgetForm* Country() { return Window("country"); }
    template <class T>
    static T* Child(Dax::CWidgetForm* form, const std::string& name)
    {
        // A null form and a child of another type both give null, so the result of Window can be
        // passed in unchecked.
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    static std::string Text(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(form, name);
        // The marker separates a missing widget from one whose text is empty, and it shows up
        // readably in a failed comparison.
        return t ? t->GetText() : "<none>";
    }
    static std::string Picture(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CStaticImage* i = Child<Dax::CStaticImage>(form, name);
        return i ? i->GetStrImage() : "<none>";
    }
    // The frames drawn in a widget last frame.
    static std::vector<std::string> FramesIn(Dax::CWidget* widget)
    {
        std::vector<std::string> out;
        if (!widget) return out;
        for (const engine::DrawOp& op : DrawnIn(widget))
            if (op.kind != "label") out.push_back(op.detail);
        return out;
    }
    static bool Has(const std::vector<std::string>& all, const std::string& one)
    {
        for (const std::string& s : all)
            if (s == one) return true;
        return false;
    }
    // The text widget holds the text and drew it last frame.
    static bool Shows(Dax::CWidgetForm* form, const std::string& name, const std::string& text)
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(form, name);
        // Matching text is not enough: the font node must also have drawn something, so a text set
        // on a hidden widget does not count.
        return t && t->GetText() == text && t->GetFontNode() && !DrawnIn(t->GetFontNode()).empty();
    }
    static std::string T(int id) { return "t" + std::to_string(id); }
    int ReportLines(const std::string& text) { return testsupport::CountLogLines(m_storage + "/", "Report.zip", text); }
    // Payloads of the requests with an id the server got since the hero entered, after waiting for n.
    std::vector<std::string> Sent(uint32_t id, size_t n = 0)
    {
        std::vector<std::string> out;
        // The list can be longer than n, and shorter if the wait ends without enough requests, so
        // check its size before indexing. Building from iterators keeps zero bytes in the payload.
        for (const loopback::ReceivedFrame& f : AtServer(id, n)) out.push_back(std::string(f.payload.begin(), f.payload.end()));
        return out;
    }

    uiw::LayoutCuts m_cuts;
    int m_heroMap = hudtest::kMapId;
    int m_heroLevel = 40;
    bool m_withLevelConstant = true;
    // Null until Enter has run, so tests read the log only after that.
    std::unique_ptr<BusLog> m_bus;
};

} // namespace countrypaneltest
