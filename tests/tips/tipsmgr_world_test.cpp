// The tip manager in the game world: which origins open the worn piece beside an
// equipment tip, the touch-down rules (10007, the stored point, keeping or closing every
// tip, the touch still reaching what lies below), client message 19, the singleton rules.
#include "TipsMgrKit.h"

#include <memory>

namespace tipstest {
namespace {

class TipsMgrWorld : public TipsWorldTest {};

TEST_F(TipsMgrWorld, ABagTapOnEquipmentOpensTheTipAndTheWornPieceOfItsKind)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    BagPiece(3, kSword, 31);
    BagPiece(4, kRing, 41);
    Post(MsgId::kBagOpen);
    Dax::CBackPackageUILogic* bag = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        bag = static_cast<Dax::CBackPackageUILogic*>(const_cast<void*>(Hub().FindPanel("m_pBackPackageUILogic")));
        return bag && bag->IsOpenedUI();
    }));
    Frames(1);
    ASSERT_NE(bag->GetCell(3), nullptr);
    Tap(bag->GetCell(3)->m_pIcon);
    for (int i = 0; i < 4; ++i) Pass(0.2f);  // a single tap is told once no second can follow
    ASSERT_TRUE(Main().IsOpen());
    EXPECT_EQ(Main().GetInstanceId(), 31u);
    EXPECT_EQ(Main().GetFrom(), 1);
    EXPECT_EQ(Main().GetValue(), 3) << "the bag passes the cell";
    ASSERT_TRUE(Compare().IsOpen()) << "the hero wears a sword";
    EXPECT_EQ(Compare().GetInstanceId(), kWornSword);
    EXPECT_EQ(Compare().GetFrom(), 3);
    EXPECT_EQ(Compare().GetValue(), 0);

    // Nothing is worn at the ring's place: the tip stands alone.
    Tips().CloseAllTips();
    Tap(bag->GetCell(4)->m_pIcon);
    for (int i = 0; i < 4; ++i) Pass(0.2f);
    EXPECT_TRUE(Main().IsOpen());
    EXPECT_EQ(Main().GetInstanceId(), 41u);
    EXPECT_FALSE(Compare().IsOpen());
}

TEST_F(TipsMgrWorld, TheWornPieceStandsBesideForEveryOriginButWornOwnAndOthers)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CEquipment* sword = Piece(kSword, 55);
    const struct {
        int from;
        bool compared;
    } cases[] = {{0, false}, {1, true}, {2, true}, {4, true}, {5, true}, {7, false},
                 {8, false}, {9, true}, {10, true}, {11, false}, {14, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        Tips().CloseAllTips();
        EXPECT_TRUE(Tips().ShowTips(sword, c.from, 6));
        EXPECT_TRUE(Main().IsOpen());
        EXPECT_EQ(Main().GetFrom(), c.from);
        EXPECT_EQ(Compare().IsOpen(), c.compared);
    }
    // Refused pieces and items that are neither kind open nothing.
    Tips().CloseAllTips();
    EXPECT_FALSE(Tips().ShowTips(nullptr, 1, 0));
    EXPECT_TRUE(Tips().ShowTips(sword, 15, 0)) << "the manager answers for the item";
    EXPECT_FALSE(Main().IsOpen()) << "an origin of 15 is refused by the tip";
    // The tip sheet is gone again from the cache after each show.
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName("tips_frame_green.png"), nullptr);
}

TEST_F(TipsMgrWorld, APieceOfAKindAtTheEndOfTheIntRangeFindsNoWornPieceBesideIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // A table kind of -2^31 names neither a worn slot nor a mount slot.
    for (int from : {1, 2, 14}) {
        SCOPED_TRACE(from);
        Tips().CloseAllTips();
        EXPECT_TRUE(Tips().ShowTips(Piece(kOddKind, 64), from, 0));
        EXPECT_TRUE(Main().IsOpen());
        EXPECT_EQ(Main().GetInstanceId(), 64u);
        EXPECT_FALSE(Compare().IsOpen());
    }
}

TEST_F(TipsMgrWorld, ATouchDownInsideKeepsEveryTipAndOutsideClosesThemAndStillActs)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CEquipment* sword = Piece(kSword, 55);
    ASSERT_TRUE(Tips().ShowTips(sword, 1, 0));
    ASSERT_TRUE(Main().IsOpen() && Compare().IsOpen());
    TakeHandled();

    // Inside the comparison tip: both stay.
    Touch(Inside(Compare()));
    EXPECT_TRUE(Main().IsOpen());
    EXPECT_TRUE(Compare().IsOpen());
    EXPECT_EQ(Posted({MsgId::kTouchDownNotice}).size(), 1u);

    // Outside both, on the bag window's close button: the tips close and the button acts.
    Post(MsgId::kBagOpen);
    Dax::CBackPackageUILogic* bag = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        bag = static_cast<Dax::CBackPackageUILogic*>(const_cast<void*>(Hub().FindPanel("m_pBackPackageUILogic")));
        return bag && bag->IsOpenedUI();
    }));
    Frames(1);
    Dax::CButton* close = In<Dax::CButton>(bag->GetForm(), "btn_close_u1");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(Tips().ShowTips(sword, 1, 0));
    const engine::Size& size = close->getContentSize();
    const engine::Vec2 onClose = close->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    ASSERT_FALSE(Main().IsContainsPoint(onClose));
    ASSERT_FALSE(Compare().IsContainsPoint(onClose));
    TakeHandled();
    Touch(onClose);
    Frames(2);
    EXPECT_FALSE(Main().IsOpen());
    EXPECT_FALSE(Compare().IsOpen());
    EXPECT_FALSE(bag->IsOpenedUI()) << "the touch still reached the button below";
    EXPECT_EQ(Posted({MsgId::kTouchDownNotice}).size(), 1u);

    // With no tip open every touch-down still tells the others.
    Touch(engine::Vec2(5, 5));
    Touch(engine::Vec2(6, 6));
    EXPECT_EQ(Posted({MsgId::kTouchDownNotice}).size(), 2u);
}

TEST_F(TipsMgrWorld, TheStoredPointIsInUIUnitsWhileTheHitTestTakesTheTouch)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CSystemSetting* settings = Dax::CSystemSetting::GetInstance();
    ASSERT_NE(settings, nullptr);
    const float before = settings->GetScale();
    settings->SetScale(1920, 1280);
    ASSERT_FLOAT_EQ(settings->GetScale(), 2.f);

    engine::Touch touch(3);
    auto at = [&](float x, float y) {
        touch.setTouchInfo(engine::Director::getInstance()->convertToUI(engine::Vec2(x, y)));
        return Tips().ccTouchBegan(&touch, nullptr);
    };
    EXPECT_FALSE(at(400, 300));
    EXPECT_FLOAT_EQ(Tips().GetTouchPoint().x, 200.f);
    EXPECT_FLOAT_EQ(Tips().GetTouchPoint().y, 150.f);

    // A tip at the left edge holds (200, 150) but not (400, 300): the touch there
    // closes it.
    at(0, 10);
    ASSERT_TRUE(Tips().ShowTips(Piece(kRing, 8), 0, 0));
    ASSERT_TRUE(Main().IsOpen());
    ASSERT_TRUE(Main().IsContainsPoint(engine::Vec2(200, 150)));
    ASSERT_FALSE(Main().IsContainsPoint(engine::Vec2(400, 300)));
    EXPECT_FALSE(at(400, 300));
    EXPECT_FALSE(Main().IsOpen());
    // A tip over (400, 300) stays.
    at(360, 10);
    ASSERT_TRUE(Tips().ShowTips(Piece(kRing, 9), 0, 0));
    ASSERT_TRUE(Main().IsContainsPoint(engine::Vec2(400, 300)));
    EXPECT_TRUE(at(400, 300));
    EXPECT_TRUE(Main().IsOpen());
    settings->SetScale(static_cast<int>(960 * before), static_cast<int>(640 * before));
}

TEST_F(TipsMgrWorld, ClientMessage19ClosesEveryTipAndOtherIdsAreNotTheManagers)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CEquipment* sword = Piece(kSword, 55);
    ASSERT_TRUE(Tips().ShowTips(sword, 1, 0));
    EXPECT_EQ(Tips().MessageProc(20, nullptr, 0), false);
    EXPECT_EQ(Tips().MessageProc(10007, nullptr, 0), false);
    EXPECT_TRUE(Main().IsOpen());
    // Through the world's route, with a payload it does not read.
    Post(MsgId::kCloseAllTips, std::string("\x01\x02\x03", 3));
    Frames(2);
    EXPECT_FALSE(Main().IsOpen());
    EXPECT_FALSE(Compare().IsOpen());
    EXPECT_TRUE(Tips().MessageProc(MsgId::kCloseAllTips, nullptr, 0)) << "also with nothing open";
}

TEST_F(TipsMgrWorld, OneManagerIsRegisteredAndItsEndClosesEveryTip)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CTipsMgr* world = Dax::CTipsMgr::GetInstance();
    ASSERT_NE(world, nullptr);
    // Once the second one goes the world cannot find its own: the test deletes it, on
    // every way out of the block below too.
    std::unique_ptr<Dax::CTipsMgr> orphan(world);
    engine::Alert::clearHistory();
    auto boxes = [](const char* function) {
        size_t n = 0;
        for (const engine::Alert::Box& box : engine::Alert::history())
            n += box.title == "Assert error" && box.text.find(std::string("function:") + function) != std::string::npos;
        return n;
    };
    {
        Dax::CTipsMgr second;
        EXPECT_EQ(boxes("CTipsMgr"), 1u);
        EXPECT_EQ(Dax::CTipsMgr::GetInstance(), &second) << "the newer one wins";
        ASSERT_TRUE(second.ShowTips(Piece(kSword, 56), 1, 0));
        ASSERT_TRUE(second.GetEquipTips().IsOpen());
        Dax::CWidgetForm* window = second.GetEquipTips().GetWindow();
        ASSERT_EQ(window->getParent(), Windows());
    }
    EXPECT_EQ(boxes("~CTipsMgr"), 0u) << "the registered one went";
    EXPECT_EQ(boxes("GetInstance"), 0u);
    EXPECT_EQ(Dax::CTipsMgr::GetInstance(), nullptr) << "its end leaves none";
    EXPECT_EQ(boxes("GetInstance"), 1u);
    // The world's own, no longer registered, reports as it goes (the world would not
    // find it to delete it).
    orphan.reset();
    EXPECT_EQ(boxes("~CTipsMgr"), 1u);
    // Nothing of the gone manager's tip stays registered.
    for (engine::Node* child : Windows()->getChildren()) {
        Dax::CWidgetForm* form = dynamic_cast<Dax::CWidgetForm*>(child);
        EXPECT_FALSE(form && form->GetName() == "form_weapon");
    }
}

TEST(TipsMgrAlone, WithoutTheWorldThereIsNoManagerAndTheBoxSaysSo)
{
    engine::Alert::clearHistory();
    EXPECT_EQ(Dax::CTipsMgr::GetInstance(), nullptr);
    ASSERT_EQ(engine::Alert::history().size(), 1u);
    EXPECT_EQ(engine::Alert::history()[0].title, "Assert error");
    EXPECT_NE(engine::Alert::history()[0].text.find("function:GetInstance"), std::string::npos);
}

} // namespace
} // namespace tipstest
