#pragma once
// What the members-tab tests share on top of the development-tab kit: the members
// layouts, the selection frame's sheet, the guild window's own members tab opened on the
// registered page, the member list as the server sends it, players that appear nearby,
// and readers of the rows as drawn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuildPanelsKit.h"
#include "Logic/Guild/CGuildMemberList.h"
#include "Logic/Guild/CGuildUI.h"
#include "SDK/gui/CScrollWidget.h"
#include "fixtures/PlayerRecords.h"
#include "loopback/GuildMessages.h"
#include "ui/GuildMembersLayouts.h"
#include "ui/NpcDialogLayouts.h"
#include "ui/ImageFixture.h"

namespace guildtest {

class GuildMembersTest : public GuildPanelsTest {
protected:
    void SetUp() override
    {
        GuildPanelsTest::SetUp();
        Words({102510022, 102510029, 102510017, 102510016, 102510015, 101720059, 101720058, 101720053, 101720052,
               101720051, 101720050, 101720049, 101720047, 101720046, 101720045, 101720041, 101720040, 101720039,
               101720038, 101720037, 101720036, 101720035, 101720034, 102510012, 101720062, 101720061, 101720060,
               101720057, 101720056, 101720028, 101720030, 101720031, 101720032, 101720033, 103110014, 103110015,
               102510124, 102510119});
        Word(101720054, "级]");
        Word(101720055, "确定退出%s？");
        Word(101720029, "输入名字");
    }
    void WriteAssets() override
    {
        ASSERT_NO_FATAL_FAILURE(GuildPanelsTest::WriteAssets());
        ASSERT_TRUE(uiw::SaveGuildMembersLayouts(m_assets, m_memberCuts));
        ASSERT_TRUE(uiw::WriteInteractMenuLayout(Asset("ui/960X640/" + std::string(uiw::kInteractMenuLayout).substr(3))));
        // The selection frame, in the shared sheet loaded at start.
        ASSERT_TRUE(uiw::ExtendSheet(m_assets + "/ui/currency2.plist", "currency2.pvr",
                                     uiw::FrameStrip({"currency_btn2.png"}, 60, 60), 60, 60));
    }

    static Dax::CGuildUI& Window() { return *Dax::CGuildManager::GetInstance()->GetGuildUI(); }
    static Dax::CGuildMemberList& Members() { return *Window().GetMembers(); }

    // A member record as the server writes it.
    static loopback::GuildMember Member(uint64_t id, const std::string& name, uint8_t office = 6)
    {
        loopback::GuildMember m;
        m.id = id;
        m.name = name;
        m.office = office;
        m.level = 10;
        return m;
    }
    loopback::GuildMember HeroMember(uint8_t office) { return Member(hudtest::kHeroId, "hero", office); }

    // The hero in the kit's guild with an office (1 leads, 2 is vice, other plain).
    void InGuild(int office = 1)
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        Dax::UIGuildInfo g = SampleGuild();
        g.llBangZhuid = office == 1 ? hudtest::kHeroId : 1;
        g.llViceBangZhuid = office == 2 ? hudtest::kHeroId : 2;
        ASSERT_NO_FATAL_FAILURE(GiveGuild(g));
    }
    // The full member list (121106 of kind 0), with its redraws run.
    void SendMembers(const std::vector<loopback::GuildMember>& members)
    {
        TakeHandled();
        ServerSends(121106, loopback::GuildMembersPayload(0, members));
        ASSERT_TRUE(UntilHandled(121106));
        Frames(2);
    }
    void OpenPage()
    {
        Members().OpenUI(Page());
        ASSERT_NE(Members().GetPageForm(), nullptr);
        Frames(2);
        TakeHandled();
    }
    template <class T>
    static T* InPage(const char* name)
    {
        Dax::CWidgetForm* page = Members().GetPageForm();
        return page ? dynamic_cast<T*>(page->GetChild(name)) : nullptr;
    }
    static std::string PageText(const char* name)
    {
        Dax::CStaticText* t = InPage<Dax::CStaticText>(name);
        return t ? t->GetText() : std::string("<missing ") + name + ">";
    }
    static std::string RowText(Dax::CWidgetForm* row, const char* name)
    {
        Dax::CStaticText* t = row ? dynamic_cast<Dax::CStaticText*>(row->GetChild(name)) : nullptr;
        return t ? t->GetText() : std::string("<missing ") + name + ">";
    }
    // The rows from the top of the list down (the first row stands at the bottom).
    static std::vector<Dax::CWidgetForm*> TopDown(const std::vector<engine::RefPtr<Dax::CWidgetForm> >& rows)
    {
        std::vector<Dax::CWidgetForm*> out;
        for (const auto& r : rows)
            out.push_back(r.get());
        std::sort(out.begin(), out.end(),
                  [](Dax::CWidgetForm* a, Dax::CWidgetForm* b) { return a->getPositionY() > b->getPositionY(); });
        return out;
    }
    static std::vector<std::string> Names(const std::vector<engine::RefPtr<Dax::CWidgetForm> >& rows)
    {
        std::vector<std::string> out;
        for (Dax::CWidgetForm* r : TopDown(rows))
            out.push_back(RowText(r, "static_txt"));
        return out;
    }
    static std::vector<std::string> Names() { return Names(Members().GetRowForms()); }
    // The row of a member id, or null.
    static Dax::CWidgetForm* RowOf(uint64_t id)
    {
        for (const auto& r : Members().GetRowForms())
            if (r->GetName() == std::to_string(id))
                return r.get();
        return nullptr;
    }
    // Taps a header, page or tab widget through its handler and runs the redraw.
    void TapPage(const char* name)
    {
        Dax::CWidget* w = InPage<Dax::CWidget>(name);
        ASSERT_NE(w, nullptr) << name;
        Tap(w);
        Frames(2);
    }

    // A player of no guild (or of one) standing near the hero.
    void AddPlayer(uint64_t id, const std::string& name, int level, uint64_t guild = 0)
    {
        fixtures::PlayerAppearRecord r;
        r.name = name;
        r.level = level;
        r.guild = guild;
        r.x = 12 * 25 + 12;
        r.y = 12 * 25 + 12;
        const fixtures::Bytes b = r.Encode();
        std::string id8;
        for (int shift = 56; shift >= 0; shift -= 8)
            id8.push_back(static_cast<char>((id >> shift) & 0xff));
        ServerSends(101101, id8 + std::string(b.begin(), b.end()));
        ASSERT_TRUE(FramesUntil([&] { return Registry() && Registry()->GetEntity(id); })) << "player " << id;
    }

    // The kinds and texts of the notices posted since the last take.
    std::vector<std::pair<int, std::string> > NoticesAfter()
    {
        Frames(2);
        return Notices();
    }

    uiw::LayoutCuts m_memberCuts;
};

}  // namespace guildtest
