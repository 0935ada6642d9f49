// The suit, ring and jade-seal tips in the game world on the loopback server: the hero's
// pieces as the server sent them, and the touch-down rules of the world's tip manager
// (a touch inside an asked tip keeps it; the jade-seal tip is never asked).

#include "TipsMgrKit.h"
#include "Utility/Utility.h"
#include "ui/TipsPetLayouts.h"

namespace tipstest {
namespace {

class PetTipsWorld : public TipsWorldTest {
protected:
    void SetUp() override
    {
        Word(100520118, "强化");
        Word(100520115, "极品");
        Word(106220100, "无人称王");
        TipsWorldTest::SetUp();
    }
    void WriteAssets() override
    {
        TipsWorldTest::WriteAssets();
        ASSERT_TRUE(uiw::SaveTipsPetLayouts(m_assets));
    }
    static engine::Vec2 MiddleOf(Dax::CWidgetForm* form)
    {
        EXPECT_NE(form, nullptr);
        if (!form)
            return engine::Vec2();
        const engine::Size& size = form->getContentSize();
        return form->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    static std::string TextIn(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CStaticText* text = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        return text ? text->GetText() : std::string("<missing>");
    }
};

TEST_F(PetTipsWorld, TheSuitTipCountsTheServersPiecesAndStaysOpenAtATouchInside)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CStrengSuitTips& suit = Tips().GetStrengSuitTips();
    // Two pieces worn, neither strengthened nor appended.
    ASSERT_TRUE(Tips().ShowStrengSuitTips(1));
    EXPECT_EQ(TextIn(suit.GetWindow(), "static_txt0"), "强化(0/10)");
    EXPECT_EQ(TextIn(suit.GetWindow(), "else_txt1"), "极品(0/10)");
    Touch(MiddleOf(suit.GetWindow()));
    EXPECT_TRUE(suit.IsOpen());
    Touch(engine::Vec2(5, 5));
    EXPECT_FALSE(suit.IsOpen());
}

TEST_F(PetTipsWorld, ATouchInsideTheJadeSealTipClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CYuXiTips& seal = Tips().GetYuXiTips();
    ASSERT_TRUE(Tips().ShowYuXiTips(""));
    EXPECT_EQ(TextIn(seal.GetWindow(), "static_txt8"), "无人称王");
    const engine::Vec2 inside = MiddleOf(seal.GetWindow());
    ASSERT_TRUE(seal.IsContainsPoint(inside));
    Touch(inside);
    EXPECT_FALSE(seal.IsOpen());
}

TEST_F(PetTipsWorld, TheRingTipOpensAtTheLastTouchPoint)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CEquipment* ring = Piece(kRing, 88);
    ASSERT_NE(ring, nullptr);
    Touch(engine::Vec2(120, 300));
    const float x = Tips().GetTouchPoint().x;
    ASSERT_TRUE(Tips().ShowRingTips(ring, 14));
    Dax::CWidgetForm* window = Tips().GetRingTips().GetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->getPositionX(), x);
    EXPECT_FLOAT_EQ(window->getPositionY(), PixelToPhysical(40));
    Touch(MiddleOf(window));
    EXPECT_TRUE(Tips().GetRingTips().IsOpen());
    EXPECT_TRUE(Tips().MessageProc(MsgId::kCloseAllTips, nullptr, 0));
    EXPECT_FALSE(Tips().GetRingTips().IsOpen());
}

} // namespace
} // namespace tipstest
