// The promoter window opened from the activity hub's promoter entry in the game world,
// answered by the dev server's promoter play on the loopback server: the entry's request
// brings the data that opens the window, and its first tab the promoter's tiers, drawn.

#include <memory>

#include "ActivityKit.h"
#include "Logic/Promotion/CPromotion.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "devserver/VipHuntPlay.h"
#include "loopback/ProtocolServer.h"
#include "ui/PromoterLayouts.h"

namespace hudtest {
namespace {

using Dax::CActivityFunBtn;

class PromoterEntryTest : public ActivityTest {
protected:
    void SetUp() override
    {
        Words({110010000, 110010001, 110010002, 110010005});
        Word(110010003, "已邀请%d人");
        Word(110010004, "推广号:%s");
        Word(110010006, "第%d档 %d/%d");
        ActivityTest::SetUp();
    }
    void WriteAssets() override
    {
        ActivityTest::WriteAssets();
        ASSERT_TRUE(uiw::SavePromoterAssets(m_assets));
    }
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = 45; }
    void Serve()
    {
        std::shared_ptr<devserver::PromoterResponder> server = m_server;
        m_game.setReplyHandler([server](const loopback::ReceivedFrame& f) { return server->answer(f); });
    }
    static bool Drawn(Dax::CWidgetForm* form, const char* name, const std::string& text)
    {
        Dax::CStaticText* widget = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        return widget && widget->GetText() == text && !DrawnIn(widget).empty();
    }
    std::shared_ptr<devserver::PromoterResponder> m_server = std::make_shared<devserver::PromoterResponder>();
};

TEST_F(PromoterEntryTest, TheEntryOpensTheWindowWithTheServersDataAndItsTiers)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Serve();
    OpenHub();
    TakeHandled();
    ASSERT_TRUE(Tap(Entry(CActivityFunBtn::kPormotion)));
    ASSERT_TRUE(UntilHandled(198101));
    Frames(2);
    Dax::CWidgetForm* window = Window("Promoter");
    ASSERT_NE(window, nullptr);
    Dax::CPromotion& promo = Hub().GetPromotion();
    EXPECT_EQ(promo.GetPromotionUI(), window);
    EXPECT_EQ(promo.GetInfo().strPromId, "P900");
    EXPECT_TRUE(Drawn(window, "static_txt1", "t110010000"));

    // The first tab asks for the promoter's tiers, which the play sends.
    Dax::CWidget* tab = dynamic_cast<Dax::CWidget*>(window->GetChild("currency_btn501"));
    ASSERT_TRUE(Tap(tab));
    ASSERT_TRUE(UntilHandled(198102));
    Frames(2);
    Dax::CWidgetForm* slot = dynamic_cast<Dax::CWidgetForm*>(window->GetChild("form1"));
    ASSERT_TRUE(slot && !slot->getChildren().empty());
    Dax::CWidgetForm* view = dynamic_cast<Dax::CWidgetForm*>(slot->getChildren().front());
    EXPECT_TRUE(Drawn(view, "static_txt1", "已邀请2人"));
    EXPECT_TRUE(Drawn(view, "static_txt2", "推广号:P900"));
    EXPECT_EQ(promo.GetToRewards().size(), 3u);
    Dax::CScrollWidget* scroll = dynamic_cast<Dax::CScrollWidget*>(window->GetChild("flip_area1"));
    ASSERT_TRUE(scroll && scroll->GetContainer());
    EXPECT_EQ(scroll->GetContainer()->getChildren().size(), 3u) << "one row per tier";
}

}  // namespace
}  // namespace hudtest
