// The host's HUD summary read from the client in the game world: a line per visible
// window with its form name, design position and what the last frame drew of it.
#include "HudRowKit.h"

#include "Eneity/Entity.h"
#include "Kernel/AppDelegate.h"
#include "devserver/HudRowPlay.h"

namespace hudtest {
namespace {

class HudSummary : public HudRowTest {
protected:
    static std::string Summary()
    {
        const int length = valto_hudSummary(nullptr, 0);
        if (length <= 0)
            return std::string();
        std::string text(static_cast<size_t>(length) + 1, '\0');
        EXPECT_EQ(valto_hudSummary(&text[0], length + 1), length);
        text.resize(static_cast<size_t>(length));
        return text;
    }
    static std::string LineOf(const std::string& text, const std::string& form)
    {
        const size_t at = text.find("  " + form + " at ");
        return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
    }
};

TEST_F(HudSummary, NamesTheHeadTheBarAndTheRowWithWhatTheyShow)
{
    EXPECT_EQ(valto_hudSummary(nullptr, 0), 0) << "no HUD before the world";
    m_hp = 15999;
    m_maxHp = 20000;
    m_experience = 123;
    ASSERT_NO_FATAL_FAILURE(Enter({705}));
    EXPECT_EQ(valto_hudRowUp(), 0);
    ASSERT_NO_FATAL_FAILURE(RaiseRow());
    EXPECT_EQ(valto_hudRowUp(), 1);
    Frames(1);
    const std::string text = Summary();
    const std::string head = LineOf(text, "form_main_head");
    EXPECT_NE(head.find("at (0, 540)"), std::string::npos) << head;
    EXPECT_NE(head.find("\"1.5W/2W\""), std::string::npos) << head;
    EXPECT_NE(head.find("\"1\""), std::string::npos) << "the level: " << head;
    EXPECT_NE(head.find("ninepatch mainUI_head_frame1.png"), std::string::npos) << head;
    const std::string bar = LineOf(text, "form_main_exp");
    EXPECT_NE(bar.find("\"(12.30%)\""), std::string::npos) << bar;
    EXPECT_NE(bar.find("\"123/1000\""), std::string::npos) << bar;
    const std::string settings = LineOf(text, "form_main_btn_option");
    EXPECT_NE(settings.find("at (820, 70)"), std::string::npos) << settings;
    EXPECT_NE(LineOf(text, "form_main_btn_pack").find("at (748, 70)"), std::string::npos) << text;
    EXPECT_NE(LineOf(text, "form_main_switchbtn"), std::string()) << text;

    // A short buffer gets the start of the text, terminated, and the whole length.
    char small[8];
    EXPECT_EQ(valto_hudSummary(small, sizeof small), static_cast<int>(text.size()));
    EXPECT_EQ(std::string(small), text.substr(0, 7));
}

// The dev server's play, fed to the client in the game world: the head and the bar show
// the new HP and experience, and the boss and the player stand beside the hero.
TEST_F(HudSummary, TheDemoPlayChangesTheGaugesAndPutsTwoEntitiesInView)
{
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    devserver::HudRowPlay play(kMapId, 10, 10);
    for (const std::string& frame : play.Frames())
        ASSERT_TRUE(m_game.send(frame));
    ASSERT_TRUE(UntilHandled(101101));
    ASSERT_TRUE(Head() && Head()->GetHpText());
    ASSERT_TRUE(ExpBar() && ExpBar()->GetPercentText());
    EXPECT_EQ(Head()->GetHpText()->GetText(), "1.5W/2W");
    EXPECT_EQ(ExpBar()->GetPercentText()->GetText(), "(12.30%)");
    Dax::CEntity* boss = Registry()->GetEntity(devserver::HudRowPlay::kBossId);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->GetTileX(), 10 + devserver::HudRowPlay::kBossTileDx);
    EXPECT_EQ(boss->GetTileY(), 10);
    Dax::CEntity* player = Registry()->GetEntity(devserver::HudRowPlay::kPlayerId);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetTileY(), 10 + devserver::HudRowPlay::kPlayerTileDy);
}

} // namespace
} // namespace hudtest
