// The tutorial's highlight mask: the dark pieces around a hole in the middle, at the
// left edge and at the top; touches in the hole reach the window below, touches on
// the dark pieces reach nothing, windows above it stay usable; the countdown label.
#include "HudPopupKit.h"

#include <cmath>

#include "Logic/MainLogicUI/GuideStrange.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/GameGuide.h"
#include "Utility/Utility.h"
#include "ui/UiWriter.h"

namespace hudtest {
namespace {

class Presses : public CObjectBase {
public:
    void On(Dax::CWidget* w) { names.push_back(w ? w->GetName() : std::string()); }
    std::vector<std::string> names;
};

class MaskTest : public HudPopupTest {
protected:
    void ExtraAssets() override
    {
        // A window that is one big button, for the windows below and above the mask.
        uiw::UiWriter out;
        uiw::Common root;
        root.name = "form_masktest";
        root.width = 200;
        root.height = 200;
        root.isEnable = true;
        out.Root(root, 1);
        uiw::Button b;
        b.name = "btn_masktest";
        b.width = 200;
        b.height = 200;
        b.isEnable = true;
        out.ButtonRec(b);
        ASSERT_TRUE(out.Save(Asset("ui/960X640/masktest.ui")));
    }
    void TearDown() override
    {
        for (Dax::CWidgetForm* f : m_windows)
            f->removeFromParentAndCleanup(true);
        HudPopupTest::TearDown();
    }
    // The mask the tutorial makes when it loads; null when it made none.
    static CGuideStrange* Mask() { return CGuideStrange::GetInstance(); }
    // A button window at a physical point, registered at z.
    Dax::CButton* ButtonAt(const engine::Vec2& at, int z, const std::string& name)
    {
        Dax::CWidgetForm* form = Dax::CWidgetForm::Node("ui/masktest.ui");
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->setPosition(at);
        Windows()->addChild(form, z);
        m_windows.push_back(form);
        Dax::CButton* button = nullptr;
        for (engine::Node* n : form->getChildren())
            if ((button = dynamic_cast<Dax::CButton*>(n)))
                break;
        EXPECT_NE(button, nullptr);
        if (button) {
            button->SetName(name);
            button->SetEventListener(&m_presses, static_cast<void (CObjectBase::*)(Dax::CWidget*)>(&Presses::On));
        }
        return button;
    }
    // The screen as the mask measures it (physical pixels).
    static engine::Size Screen()
    {
        Dax::CSystemSetting* s = Dax::CSystemSetting::GetInstance();
        const engine::Size r = s->getResolutionSize();
        return engine::Size(PixelToPhysical(r.width / s->GetScale()), PixelToPhysical(r.height / s->GetScale()));
    }
    static engine::Rect RectOf(const Dax::CWidgetForm* f)
    {
        return engine::Rect(f->getPosition().x, f->getPosition().y, f->getContentSize().width,
                            f->getContentSize().height);
    }
    static float Overlap(const engine::Rect& a, const engine::Rect& b)
    {
        const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
        const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
        return w > 0 && h > 0 ? w * h : 0.f;
    }
    std::vector<Dax::CWidgetForm*> m_windows;
    Presses m_presses;
};

TEST_F(MaskTest, ThePiecesTileTheScreenAroundTheHole)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(Mask(), nullptr) << "the tutorial makes it when it loads";
    CGuideStrange& mask = *Mask();
    const engine::Size screen = Screen();
    const float designW = screen.width / PixelToPhysical(1), designH = screen.height / PixelToPhysical(1);
    struct Case {
        const char* what;
        engine::Rect hole;  // design pixels
        std::vector<bool> built;  // "100_form" to "400_form"
    } cases[] = {
        {"centred", engine::Rect(designW / 2 - 80, designH / 2 - 60, 160, 120), {true, true, true, true}},
        {"left edge", engine::Rect(0, 200, 100, 100), {true, false, true, true}},
        {"top", engine::Rect(300, designH - 90, 120, 90), {false, true, true, true}},
    };
    for (const Case& k : cases) {
        mask.openUI(k.hole);
        const engine::Rect hole(PixelToPhysical(k.hole.origin.x), PixelToPhysical(k.hole.origin.y),
                                PixelToPhysical(k.hole.size.width), PixelToPhysical(k.hole.size.height));
        EXPECT_FLOAT_EQ(mask.GetHole().origin.x, hole.origin.x) << k.what;
        EXPECT_FLOAT_EQ(mask.GetHole().size.height, hole.size.height) << k.what;
        ASSERT_NE(mask.GetHoleForm(), nullptr) << k.what;
        EXPECT_EQ(mask.GetHoleForm()->getZOrder(), CGuideStrange::kHoleZ);
        EXPECT_FALSE(mask.GetHoleForm()->GetIsEnable()) << "the hole takes no touch";
        float covered = 0;
        for (int i = 0; i < CGuideStrange::kPieceCount; ++i) {
            Dax::CWidgetForm* piece = mask.GetPiece(i);
            EXPECT_EQ(piece != nullptr, k.built[i]) << k.what << " " << CGuideStrange::kPieceNames[i];
            if (!piece)
                continue;
            EXPECT_EQ(piece->GetName(), CGuideStrange::kPieceNames[i]);
            EXPECT_EQ(piece->getZOrder(), CGuideStrange::kPieceZ);
            EXPECT_EQ(Window(CGuideStrange::kPieceNames[i]), piece);
            EXPECT_FLOAT_EQ(Overlap(RectOf(piece), hole), 0.f) << k.what << " " << i;
            for (int j = 0; j < i; ++j) {
                if (mask.GetPiece(j)) {
                    EXPECT_FLOAT_EQ(Overlap(RectOf(piece), RectOf(mask.GetPiece(j))), 0.f) << k.what;
                }
            }
            covered += piece->getContentSize().width * piece->getContentSize().height;
        }
        EXPECT_NEAR(covered + hole.size.width * hole.size.height, screen.width * screen.height, 1.f)
            << k.what << ": the pieces and the hole cover the screen";
    }
    // An empty rectangle closes the mask and shows nothing.
    mask.openUI(engine::Rect(0, 0, 0, 0));
    EXPECT_EQ(mask.GetHoleForm(), nullptr);
    for (int i = 0; i < CGuideStrange::kPieceCount; ++i) {
        EXPECT_EQ(mask.GetPiece(i), nullptr);
        EXPECT_EQ(Window(CGuideStrange::kPieceNames[i]), nullptr);
    }
    EXPECT_FLOAT_EQ(mask.GetHole().size.width, 0.f);
}

TEST_F(MaskTest, TouchesPassOnlyThroughTheHoleAndWindowsAboveStayUsable)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(Mask(), nullptr) << "the tutorial makes it when it loads";
    CGuideStrange& mask = *Mask();
    const engine::Rect hole(300, 200, 120, 100);  // design pixels
    const engine::Vec2 holeAt(PixelToPhysical(hole.origin.x), PixelToPhysical(hole.origin.y));
    // One window under the hole, one under a dark piece (left of the hole), one above the
    // mask over the right piece.
    Dax::CButton* below = ButtonAt(holeAt, 100, "below");
    Dax::CButton* covered = ButtonAt(engine::Vec2(0, holeAt.y), 100, "covered");
    Dax::CButton* above = ButtonAt(engine::Vec2(holeAt.x + PixelToPhysical(200), holeAt.y), 2100, "above");
    ASSERT_TRUE(below && covered && above);
    mask.openUI(hole);

    // In the hole: the button below is pressed.
    TouchAt(engine::Vec2(holeAt.x + PixelToPhysical(60), holeAt.y + PixelToPhysical(50)));
    EXPECT_EQ(m_presses.names, std::vector<std::string>{"below"});
    m_presses.names.clear();

    // On a dark piece: nothing below it, and the registry keeps the touch from the world.
    const engine::Vec2 dark(PixelToPhysical(20), holeAt.y + PixelToPhysical(50));
    TouchAt(dark);
    EXPECT_TRUE(m_presses.names.empty());
    engine::Touch touch(9);
    touch.setTouchInfo(engine::Director::getInstance()->convertToUI(dark));
    EXPECT_TRUE(Windows()->ccTouchBegan(&touch, nullptr)) << "the dark piece takes it";
    EXPECT_EQ(Windows()->GetBeTouchedForm(), mask.GetPiece(1));
    Windows()->ccTouchEnded(&touch, nullptr);
    EXPECT_TRUE(m_presses.names.empty());

    // Above the mask: usable.
    Tap(above);
    EXPECT_EQ(m_presses.names, std::vector<std::string>{"above"});
    m_presses.names.clear();

    // Closed through the tutorial: the covered button is reachable again.
    Dax::CGameGuide::GetInstance()->CloseStrangeUI();
    EXPECT_EQ(mask.GetHoleForm(), nullptr);
    Tap(covered);
    EXPECT_EQ(m_presses.names, std::vector<std::string>{"covered"});
}

TEST_F(MaskTest, TheCountdownLabelIsBuiltOnceInTheLeftPiece)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(Mask(), nullptr) << "the tutorial makes it when it loads";
    CGuideStrange& mask = *Mask();
    mask.openUI(engine::Rect(300, 200, 120, 100));
    mask.showTime(-1);
    EXPECT_EQ(mask.GetTimeLabel(), nullptr);
    mask.showTime(5);
    Dax::CStaticText* label = mask.GetTimeLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "5");
    EXPECT_EQ(label->getParent(), mask.GetPiece(1)) << "in \"200_form\"";
    EXPECT_FLOAT_EQ(label->getPosition().x, 0.f);
    mask.showTime(3);
    EXPECT_EQ(mask.GetTimeLabel(), label);
    EXPECT_EQ(label->GetText(), "3");
    mask.showTime(-2);
    EXPECT_EQ(label->GetText(), "3");

    // A new mask drops the label; the next countdown builds it again.
    mask.openUI(engine::Rect(0, 200, 100, 100));  // no left piece this time
    EXPECT_EQ(mask.GetTimeLabel(), nullptr);
    mask.showTime(9);
    ASSERT_NE(mask.GetTimeLabel(), nullptr);
    EXPECT_NE(mask.GetTimeLabel()->getParent(), nullptr) << "on the scene's UI layer";
    EXPECT_EQ(mask.GetTimeLabel()->GetText(), "9");
    mask.CloseUI();
    EXPECT_EQ(mask.GetTimeLabel(), nullptr);
}

} // namespace
} // namespace hudtest
