#pragma once
// What the guild tests share on top of the HUD fixture: the guild's layouts and banner
// configuration in the assets, the texts they read, the guild manager the world made, and
// the hero's guild as the loopback server sends it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "GuildFeed.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/Guild/CGuildUI.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/PlistWriter.h"
#include "loopback/GuildMessages.h"
#include "ui/GuildLayouts.h"

namespace guildtest {

using hudtest::Handled;

class GuildTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Words({101720024, 102510116, 102510115, 102510114, 101720017, 101720018, 101720001, 101720002, 101720003,
               101720004, 101720005, 101520007, 101720064, 102510140, 102510139, 102510138, 102510137, 102510136,
               102510135, 101720033, 101720063, 101720066});
        // The invitation's question takes the guild's name.
        Word(101720065, "%s邀请你加入");
    }
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveGuildLayouts(m_assets, m_cuts));
        if (!m_noFlagConfig) {
            // Level 2 has a member limit, level 3 a limit that is no number, level 4 none.
            fixtures::PlistWriter qizhi;
            qizhi.Section("2").SetString("shuxing", "120").SetString("levelup", "100_2_3");
            qizhi.Section("3").SetString("shuxing", "abc");
            qizhi.Section("4").SetInteger("atk", 9);
            // Level 5's limit does not fit an int.
            qizhi.Section("5").SetString("shuxing", "4294967416");
            ASSERT_TRUE(qizhi.WriteFile(Asset("Config/database/qizhi.xml")));
        }
    }

    static Dax::CGuildManager& Guilds() { return *Dax::CGuildManager::GetInstance(); }
    static Dax::CGuildUI& GuildWindow() { return *Guilds().GetGuildUI(); }

    // The hero's guild from the server, the hero its leader unless told otherwise.
    loopback::GuildRecord OwnGuild(uint64_t id = 100, int office = 1)
    {
        loopback::GuildRecord g = guildfeed::Guild(id, "青云门", {200}, {300});
        g.banner = "青云";
        g.bannerLevel = 2;
        g.members = 42;
        g.fightPower = 98765;
        g.leaderId = office == 1 ? Hero()->GetEntityID() : 1;
        g.viceId = office == 2 ? Hero()->GetEntityID() : 2;
        return g;
    }
    void SendOwn(const loopback::GuildRecord& g)
    {
        TakeHandled();
        ServerSends(121390, loopback::GuildHeroPayload(0, g));
        ASSERT_TRUE(UntilHandled(121390));
    }
    void SendRaw(unsigned int id, const std::string& payload)
    {
        TakeHandled();
        ServerSends(id, payload);
        ASSERT_TRUE(UntilHandled(id));
    }

    // The guild window's frame, or null while it is closed.
    static Dax::CWidgetForm* Frame() { return GuildWindow().GetWindow(); }
    template <class T>
    static T* W(const char* name)
    {
        Dax::CWidgetForm* frame = Frame();
        return frame ? dynamic_cast<T*>(frame->GetChild(name)) : nullptr;
    }
    static std::string Text(const char* name)
    {
        Dax::CStaticText* text = W<Dax::CStaticText>(name);
        return text ? text->GetText() : std::string("<missing ") + name + ">";
    }
    // The guild button of the function row opens or closes the window (10014).
    void Toggle()
    {
        TakeHandled();
        Post(10014);
        ASSERT_TRUE(UntilHandled(10014));
        Frames(2);
    }

    uiw::LayoutCuts m_cuts;
    bool m_noFlagConfig = false;
};

}  // namespace guildtest
