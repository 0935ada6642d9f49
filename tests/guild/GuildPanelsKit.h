/*
 * Runs the guild's development tab on a page of its own, without the guild window. WriteAssets
 * turns m_levels and the monster switches into the files the game loads, and Open builds a
 * CGuildGrow on the registered page. The tab reads the member record and guild list straight from
 * fixture fields, while the hero's own guild reaches the manager only through GiveGuild as a
 * server message. Fields that feed the assets or the hero's record must therefore be set before
 * the world is entered.
 */
#pragma once
// What the development-tab, creation and diplomacy tests share on top of the HUD
// fixture: the layouts, the banner table, the banner monsters and contribution items,
// a registered page that stands for the guild window's tab page, the tab object, the
// hero's guild record and member record, and readers of what was sent.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Eneity/EClassType.h"
#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Guild/CGuildGrow.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/Package/BackPackage.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/MonsterTipRows.h"
#include "fixtures/PlistWriter.h"
#include "fixtures/ResWriter.h"
#include "loopback/GuildMessages.h"
#include "ui/GuildPanelsLayouts.h"

namespace guildtest {

using hudtest::Handled;

// The id SampleGuild gives the hero's guild; other guilds of a test need different ids.
const unsigned long long kOwnGuild = 77;

// One banner level of "Config/database/qizhi.xml".
struct Level {
    int level;
    std::string levelup;    // "funds_m1_m2_m3_m4"
    std::string changname;
    // Leaving a key out is not the same as writing 0, which still goes into the table.
    int atk = -1, def = -1, maxhp = -1;  // -1: key left out
    int expcof = 0, dazuocof = 0;
    std::string monsters = "";
};

// Owns everything the tab points to. The tab object is made on first use, so a test can still
// change the records before it calls Open.
class GuildPanelsTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Words({101720118, 101720119, 101720117, 101720116, 101720097, 101720098, 101720099, 101720100, 101720101,
               101720102, 101720103, 101720104, 101720105, 101520007, 101720096, 101720083, 101720084, 101720085,
               101720086, 101720087, 101720088, 101720092, 101720093, 101720106, 101720107, 101720108, 101720109,
               101720110, 101720111, 102520128, 101720125, 101720112, 101720113, 101720090, 101720091, 101720121,
               101720120, 101720122, 101720123, 101720094, 101720095, 101720029, 101720071, 101720072, 101720073,
               101720074, 101720075, 101720077, 101720114, 101720115, 101720066, 101720063, 101720010, 102510086,
               102510085, 101720042, 101720043, 101720044, 102510062, 101720082});
        // These three ids are also in the list above, so their texts are set after it; in the
        // other order the list would come last. The patterns need their %d and %s for the code
        // that fills them in.
        Word(101720125, "%d-%d-%d");
        Word(101720083, "30万");
        Word(101720093, "解散%s？");
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveGuildPanelLayouts(m_assets, m_cuts));
        // A bare form that stands in for the window's tab page; Page() loads it by this file name.
        uiw::LayoutPiece page = uiw::MakePiece(uiw::kForm, "guild_page", 40, 40, 880, 560, true);
        ASSERT_TRUE(uiw::WriteLayoutTree(page, uiw::LayoutCuts()).Save(m_assets + "/ui/960X640/guild_page.ui"));
        uiw::LayoutPiece box = uiw::MakePiece(uiw::kForm, "hintmap_huadong", 0, 0, 10, 10, true);
        ASSERT_TRUE(uiw::WriteLayoutTree(box, uiw::LayoutCuts()).Save(m_assets + "/ui/960X640/hintmap_huadong.ui"));
        fixtures::PlistWriter plist;
        for (const Level& l : m_levels) {
            // Section makes a level the current one, and the optional keys below go to whichever
            // section is current. They have to be written before the next round opens another.
            plist.Section(std::to_string(l.level))
                .SetString("levelup", l.levelup)
                .SetString("changname", l.changname)
                .SetInteger("expcof", l.expcof)
                .SetInteger("dazuocof", l.dazuocof)
                .SetString("monsterlist", l.monsters);
            if (l.atk >= 0)
                plist.SetInteger("atk", l.atk);
            if (l.def >= 0)
                plist.SetInteger("def", l.def);
            if (l.maxhp >= 0)
                plist.SetInteger("maxhp", l.maxhp);
        }
        // With m_levels emptied no file is written, which lets a test run without a banner table.
        if (!m_levels.empty()) {
            ASSERT_TRUE(plist.WriteFile(Asset("Config/database/qizhi.xml")));
        }
        fixtures::TableWriter monsters(fixtures::MonsterTableColumns());
        for (int level = m_lowestBannerMonster; level <= 5; ++level) {
            fixtures::MonsterTipSpec spec;
            // Gives 3000 for level 1 and 3400 for level 5, the ids named in the monster lists of
            // m_levels. Level 0 gives 2900.
            spec.id = 3000 + (level - 1) * 100;
            spec.name = "旗帜";
            // 1000 per level, with 900 for level 0, where the product would be a monster without
            // health.
            spec.hp = level > 0 ? 1000 * level : 900;
            // With the switch set the table is still written, with its columns but no rows, so a
            // lookup finds no template while the file itself loads.
            if (!m_withoutBannerMonster)
                monsters.AddRow(fixtures::MonsterTipRow(spec));
        }
        ASSERT_TRUE(monsters.WriteFile(Asset("res/d_monster.res")));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        // Four item templates, 3011 to 3014. Each pair in the row is a column and its value, and
        // the last column repeats the item's own id.
        for (int id = 3011; id <= 3014; ++id)
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "材料"}, {3, 2}, {6, 9999}, {15, 1}, {46, id}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
    }

    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        // Copied into the record the hero enters with; changing m_money or m_level after that has
        // no effect on the hero.
        record.money = m_money;
        record.level = m_level;
    }

    // The page the tab is built into, registered as the guild window's page would be.
    Dax::CWidgetForm* Page()
    {
        // Loads the page once and returns the same window on later calls. EXPECT is used because
        // ASSERT cannot leave a function that returns a value, so callers may still receive null
        // after a failed load.
        if (!m_page.GetWindow()) {
            EXPECT_TRUE(m_page.Load("ui/guild_page.ui"));
            EXPECT_TRUE(m_page.Place(600));
        }
        return m_page.GetWindow();
    }

    // The tab object with the hero's member record; the guild record is the manager's.
    Dax::CGuildGrow& Grow()
    {
        if (!m_grow) {
            m_grow.reset(new Dax::CGuildGrow());
            // The tab gets pointers, not copies: a test can change m_member or m_guilds afterwards
            // and the tab reads the new values. Both must outlive it.
            m_grow->SetMemberInfo(&m_member);
            m_grow->SetDataList(&m_guilds);
        }
        return *m_grow;
    }
    void Open()
    {
        Grow().OpenUI(Page());
        ASSERT_NE(Grow().GetMainForm(), nullptr);
        Frames(1);
        // Drops the messages of the opening, so that the notices read later come from the test's
        // own actions.
        TakeHandled();
    }

    void TearDown() override
    {
        // The tab goes first, since it is built into the page and points to the guild map; closing
        // the page or clearing the map before it would leave it with dead references.
        m_grow.reset();
        m_page.Close();
        m_guilds.clear();
        HudTest::TearDown();
    }

    // A guild of the server's list (the guild window's map the tab reads).
    Dax::UIGuildInfo& ListGuild(unsigned long long id, const std::string& name, int level)
    {
        // Creates the record on the first call for an id and returns the same one later, so a
        // second call renames that guild instead of adding another.
        Dax::UIGuildInfo& g = m_guilds[id];
        g.llGuildId = id;
        g.strGuildName = name;
        g.cBannerLevel = static_cast<unsigned char>(level);
        return g;
    }

    template <class T>
    T* W(const char* name, Dax::CWidgetForm* form = nullptr)
    {
        // Without a form the search runs in the tab's main form. Before Open that is null and so
        // is the result.
        Dax::CWidgetForm* in = form ? form : Grow().GetMainForm();
        return in ? dynamic_cast<T*>(in->GetChild(name)) : nullptr;
    }
    std::string Text(const char* name, Dax::CWidgetForm* form = nullptr)
    {
        Dax::CStaticText* t = W<Dax::CStaticText>(name, form);
        return t ? t->GetText() : "<missing " + std::string(name) + ">";
    }
    bool Enabled(const char* name, Dax::CWidgetForm* form = nullptr)
    {
        Dax::CWidget* w = W<Dax::CWidget>(name, form);
        // A missing widget is reported as a failure here and then counts as disabled, so a check
        // for "disabled" cannot pass unnoticed on a wrong name.
        EXPECT_NE(w, nullptr) << name;
        return w && w->GetIsEnable();
    }
    // Blue is not looked at: any colour with no red and full green counts.
    static bool Green(Dax::CStaticText* t) { return t && t->GetColor().r == 0 && t->GetColor().g == 255; }
    static bool Red(Dax::CStaticText* t) { return t && t->GetColor().r == 255 && t->GetColor().g == 0; }
    static bool White(Dax::CStaticText* t)
    {
        return t && t->GetColor().r == 255 && t->GetColor().g == 255 && t->GetColor().b == 255;
    }

    // An item of a template in a bag cell (1-based).
    void PutItem(int cell, int templateId, int count)
    {
        // The item is made from its template, so templateId must be in the item table; WriteAssets
        // provides 3011 to 3014.
        Dax::CTempletMgr* templates = Dax::CTempletMgr::GetInstance();
        Dax::CItem* item = templates ? dynamic_cast<Dax::CItem*>(templates->CreateObjectBySpcTP(
                                           Dax::ECT_ITEM, static_cast<unsigned long>(templateId), Dax::ECT_ITEM, nullptr))
                                     : nullptr;
        ASSERT_NE(item, nullptr) << templateId;
        // Derived from the cell, so items in different cells have different ids: cell 3 gives
        // 50003.
        item->SetItemInstanceID(50000 + static_cast<unsigned long long>(cell));
        item->SetItemCurrentNum(count);
        ASSERT_TRUE(Dax::CBackPackage::GetInstance()->AddItem(cell, item));
    }

    // Opens the kind chooser and taps its icon of a kind (1-5).
    void ChooseKind(int kind)
    {
        // A visible chooser is used as it is. If one exists but is hidden, the handler is called
        // twice, because it acts as a toggle; with no chooser a single call opens it.
        if (!Grow().GetChoiceForm() || !Grow().GetChoiceForm()->isVisible()) {
            if (Grow().GetChoiceForm())
                Grow().OnClickOpenChioce(W<Dax::CWidget>("currency_frame_96"));
            Grow().OnClickOpenChioce(W<Dax::CWidget>("currency_frame_96"));
        }
        ASSERT_NE(Grow().GetChoiceForm(), nullptr);
        // The first kind's icon has no number: kind 1 is "icon", kind 3 is "icon3".
        const std::string icon = kind == 1 ? "icon" : "icon" + std::to_string(kind);
        Dax::CWidget* w = W<Dax::CWidget>(icon.c_str(), Grow().GetChoiceForm());
        ASSERT_NE(w, nullptr);
        Grow().OnClickAddGongType(w);
    }
    std::string Amount() { return Text("static_txt11"); }

    // The notices posted since the last take: kind and text.
    std::vector<std::pair<int, std::string> > Notices()
    {
        std::vector<std::pair<int, std::string> > out;
        // Taking the messages empties the record, so handled messages of other ids are dropped too
        // and cannot be examined afterwards.
        for (const Handled& h : TakeHandled())
            if (h.id == 109101) {
                Dax::CDataParse p(h.payload.data(), static_cast<unsigned int>(h.payload.size()), true);
                // The kind has to be read before the text, because the parser moves through the
                // payload in order.
                const int kind = p.ReadUINT8();
                out.push_back({kind, p.ReadString()});
            }
        return out;
    }
    // The notices after one more frame.
    std::vector<std::pair<int, std::string> > NoticesNow()
    {
        Frames(2);
        return Notices();
    }

    // The payloads (after the id) of an id the server got since entry, waiting for n.
    std::vector<std::string> Sent(uint32_t id, size_t n = 0)
    {
        std::vector<std::string> out;
        // The bytes are copied by range, so zero bytes inside a payload survive and the strings
        // can be compared as binary data.
        for (const loopback::ReceivedFrame& f : AtServer(id, n))
            out.push_back(std::string(f.payload.begin(), f.payload.end()));
        return out;
    }

    // The hero's guild, sent by the server as 121390.
    void GiveGuild(const Dax::UIGuildInfo& g)
    {
        // Translates the client's record into the server's form, so that the manager fills its own
        // copy by parsing. Fields not copied here do not arrive.
        loopback::GuildRecord r;
        r.id = g.llGuildId;
        r.name = g.strGuildName;
        r.banner = g.strGuildBanner;
        r.leaderId = g.llBangZhuid;
        r.leaderName = g.strBangZhuName;
        r.leaderLevel = g.bangZhuLevel;
        r.viceId = g.llViceBangZhuid;
        r.bannerLevel = g.cBannerLevel;
        r.notice = g.strGuildBulletin;
        // The order of the four slots is fixed by the message: dragon, white tiger, suzaku,
        // basaltic. Swapping two would credit the wrong material.
        r.materials[0] = g.nDragon;
        r.materials[1] = g.nWhiteTiger;
        r.materials[2] = g.nSuzaku;
        r.materials[3] = g.nBasaltic;
        r.funds = g.llStockGold;
        // Only the other guild's id and the diplomatic time are sent for allies and enemies;
        // anything else in those entries is lost on the way.
        for (const auto& a : g.friendGuildList)
            r.allies.push_back({a.first, a.second.nDiplomaticTime});
        for (const auto& e : g.enemyGuildList)
            r.enemies.push_back({e.first, e.second.nDiplomaticTime});
        r.members = g.nMemberNum;
        r.fightPower = g.nMemberFightPower;
        r.created = g.nCreateTime;
        // Empties the record first so that the wait is for this message and not for an earlier one
        // of the same id.
        TakeHandled();
        ServerSends(121390, loopback::GuildHeroPayload(0, r));
        ASSERT_TRUE(UntilHandled(121390));
        Frames(1);
        TakeHandled();
        // Checks that the manager kept the guild, so a test stops here and not later on a null
        // record.
        const Dax::UIGuildInfo* kept = Dax::CGuildManager::GetInstance()->GetGuildInfo();
        ASSERT_NE(kept, nullptr);
        ASSERT_EQ(kept->strGuildName, g.strGuildName);
    }
    // The planted banners and their description, sent by the server as 149101.
    void SendBanners(const std::vector<loopback::GuildBanner>& banners, const std::string& description = "插旗时间")
    {
        // The records are emptied before the send for the wait, and again after the redraw so that
        // a test starts with none.
        TakeHandled();
        ServerSends(149101, loopback::GuildBannersPayload(banners, description));
        ASSERT_TRUE(UntilHandled(149101));
        Frames(1);
        TakeHandled();
    }
    // The banner war's value, sent by the server as 149102.
    void SendBannerWar(uint32_t value)
    {
        TakeHandled();
        ServerSends(149102, loopback::GuildBannerWarPayload(value));
        ASSERT_TRUE(UntilHandled(149102));
        Frames(1);
        TakeHandled();
    }
    Dax::UIGuildInfo SampleGuild()
    {
        Dax::UIGuildInfo g;
        g.llGuildId = kOwnGuild;
        g.strGuildName = "[龙]青龙会";
        g.strGuildBanner = "龙旗";
        g.strBangZhuName = "帮主";
        // The hero leads this guild; a test about another office changes this id before it calls
        // GiveGuild.
        g.llBangZhuid = hudtest::kHeroId;
        g.cBannerLevel = 1;
        // Covers the funds for raising levels 1 to 3 in m_levels (1, 2 and 3 million) but not the
        // 200 million of level 4.
        g.llStockGold = 5000000;
        return g;
    }

    int m_money = 0;
    int m_level = 30;
    bool m_withoutBannerMonster = false;
    // Level 0 names template 2900, which only some tests hold.
    int m_lowestBannerMonster = 1;
    // Funds and materials rise with the level, so a value read from the wrong row shows. Level 5
    // has an empty levelup because no level follows it, and its other values repeat level 4's.
    std::vector<Level> m_levels = {
        {1, "1000000_10_10_10_10", "500000_1_1_1_1", 60, 30, 200, 1000, 1500, "3000"},
        {2, "2000000_20_20_20_20", "500000_1_1_1_1", 70, 35, 260, 1200, 1500, "3100"},
        {3, "3000000_30_30_30_30", "500000_1_1_1_1", 80, 40, 300, 1400, 1500, "3200"},
        {4, "200000000_40_40_40_40", "500000_1_1_1_1", 90, 45, 350, 1600, 1700, "3300"},
        {5, "", "500000_1_1_1_1", 90, 45, 350, 1600, 1700, "3400"},
    };
    // Parts listed here are left to the layout writer to cut, so a test has to set them before the
    // assets are written.
    uiw::LayoutCuts m_cuts;
    Dax::GuildMemberInfo m_member;
    Dax::CGuildGrow::GuildMap m_guilds;
    // Declared after the member record and the guild map it points to, so even without TearDown it
    // would be destroyed before them.
    std::unique_ptr<Dax::CGuildGrow> m_grow;
    Dax::CWindowHolder m_page;
};

}  // namespace guildtest
