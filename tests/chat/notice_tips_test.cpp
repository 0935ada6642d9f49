// The rising tips: where they stand and move, how long they stay, the same text twice,
// the fifth tip, a text that is not UTF-8 and a tip layout that cannot be read.

#include <cstdio>

#include "NoticeKit.h"
#include "Engine/Layer.h"
#include "Logic/Setting/CSystemSetting.h"

namespace noticetest {
namespace {

// Heights are compared in the order of GetTips(), oldest tip first, so a slot list is written from
// the oldest tip to the newest: {2, 1} means the older of two tips stands in slot 2.
class NoticeTipsTest : public NoticeTest {
protected:
    // Reads where the windows stand now, so a tip still on its way gives a height between slots.
    // The vectors are compared exactly, which works only once the rise has ended on the slot's own
    // value.
    std::vector<float> TipHeights() const
    {
        std::vector<float> out;
        for (const ShowTextData* tip : Notices()->GetTips())
            out.push_back(tip->window->getPositionY());
        return out;
    }
    std::vector<float> SlotHeights(std::initializer_list<int> slots) const
    {
        std::vector<float> out;
        for (int s : slots)
            out.push_back(Notices()->GetTipSlot(s).y);
        return out;
    }
    // The width the tips are centred in, in physical pixels.
    static float ScreenWidth()
    {
        // The resolution is divided by the settings' scale before it is turned into physical
        // pixels; the centring and wrapping checks both build on this width.
        Dax::CSystemSetting* settings = Dax::CSystemSetting::GetInstance();
        return PixelToPhysical(settings->getResolutionSize().width / settings->GetScale());
    }
};

TEST_F(NoticeTipsTest, TipsRiseFromTheLowestSlotAndPushTheOlderOnesUp)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Slots lie 30 apart from 90 upwards, so slot 0 is at 90 and slot 4 at 210 before conversion.
    // There is one more slot than standing tips, because slot 0 is only where a tip starts.
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(PixelToPhysical(90.f + 30.f * i), Notices()->GetTipSlot(i).y);
    Posted(1, "一");
    ASSERT_NE(NewestTip(), nullptr);
    EXPECT_FLOAT_EQ(Notices()->GetTipSlot(0).y, NewestTip()->window->getPositionY()) << "it starts in slot 0";
    EXPECT_EQ(NewestTip()->window->getParent(), Windows());
    EXPECT_EQ(800, NewestTip()->window->getZOrder());
    // A quarter of a second covers the whole rise, and a tip that is alone comes to rest in slot
    // 1, not in slot 0 where it began.
    Pass(0.25f);
    EXPECT_EQ(SlotHeights({1}), TipHeights());
    Posted(1, "二");
    Pass(0.25f);
    EXPECT_EQ(SlotHeights({2, 1}), TipHeights());
    // No time passes between these two, so the older tips are pushed again before they have moved.
    // They must still end a full slot apart: from {2, 1} the standing tips go on to 4 and 3, and
    // the new ones take 2 and 1.
    Posted(1, "三");
    Posted(1, "四");
    Pass(0.25f);
    EXPECT_EQ(SlotHeights({4, 3, 2, 1}), TipHeights());
    // The fifth takes the oldest away: four stand.
    const ShowTextData* oldest = Notices()->GetTips().front();
    // The reference keeps the window alive once its tip is gone, so its parent can still be asked
    // for. The tip record itself must not be used after the next request, which removes it.
    engine::RefPtr<Dax::CWidgetForm> oldestWindow = oldest->window;
    Posted(1, "五");
    Pass(0.25f);
    // A tip's stored text carries four leading spaces that the request did not have.
    EXPECT_EQ((std::vector<std::string>{"    二", "    三", "    四", "    五"}), TipTexts());
    EXPECT_EQ(SlotHeights({4, 3, 2, 1}), TipHeights());
    EXPECT_EQ(nullptr, oldestWindow->getParent()) << "the oldest window left the registry";
}

TEST_F(NoticeTipsTest, ATipStaysThreeSecondsHidesAfterFourAndGoesWithTheNextRequest)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Posted(1, "重复");
    Posted(1, "重复");
    EXPECT_EQ(1u, Notices()->GetTips().size()) << "the same text while the newest stands";
    Later(2);
    Posted(1, "重复");
    EXPECT_EQ(1u, Notices()->GetTips().size()) << "still within its three seconds";
    // Four seconds have passed since the tip was made and its expiry is at three. Hiding needs 3 +
    // 1 < 4, which is false, so the tip is over for the duplicate check but still on screen.
    Later(2);  // the newest tip's three seconds are over
    Frames(1);
    EXPECT_TRUE(NewestTip()->bShown) << "hidden only once expiry + 1 lies before now";
    Posted(1, "重复");
    EXPECT_EQ((std::vector<std::string>{"    重复"}), TipTexts()) << "shows again; the expired one was purged";
    // The second tip was made at second 4 and expires at 7. At second 9 the test 7 + 1 < 9 holds,
    // so the next frame hides it.
    Later(5);
    Frames(1);
    ASSERT_EQ(1u, Notices()->GetTips().size()) << "hidden tips stay until the next request";
    EXPECT_FALSE(NewestTip()->bShown);
    EXPECT_FALSE(NewestTip()->window->isVisible());
    // The purge does not depend on the text: a different one clears the hidden tip as well.
    Posted(1, "六");
    EXPECT_EQ((std::vector<std::string>{"    六"}), TipTexts());
}

TEST_F(NoticeTipsTest, ATipIsCentredWithItsTextBesideTheIconOnADimLayer)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Posted(1, "金钱不足，无法购买");
    const ShowTextData* tip = NewestTip();
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->pText, nullptr);
    Dax::CStaticImage* icon = IconOf(tip);
    ASSERT_NE(icon, nullptr);
    const engine::Size iconSize = icon->getContentSize();
    const engine::Size textSize = tip->pText->getContentSize();
    ASSERT_GT(textSize.width, 0.f);
    // Icon and text are centred as one group. With a screen 960 wide, an icon of 40 and a text of
    // 200, the window starts at 480 - 120 = 360.
    EXPECT_FLOAT_EQ(ScreenWidth() / 2.f, tip->window->getPositionX() + (iconSize.width + textSize.width) / 2.f);
    Dax::CWidget* place = tip->window->GetChild("static_txt");
    ASSERT_NE(place, nullptr);
    EXPECT_FALSE(place->isVisible()) << "the layout's text only marks the place";
    EXPECT_FLOAT_EQ(place->getPositionX(), tip->pText->getPositionX());
    // The text is centred on the icon's height, counted from the placeholder: an icon 40 high and
    // a text 24 high put it 8 above the placeholder.
    EXPECT_FLOAT_EQ(place->getPositionY() + (iconSize.height - textSize.height) / 2.f, tip->pText->getPositionY());
    // The dim layer behind the icon's right half and the text.
    const engine::ColorLayer* back = nullptr;
    for (engine::Node* child : tip->window->getChildren())
        if (const engine::ColorLayer* layer = dynamic_cast<const engine::ColorLayer*>(child))
            back = layer;
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->getColor4B() == engine::Color4B(0, 0, 0, 100));
    EXPECT_EQ(-1, back->getZOrder());
    // The layer spans half the icon, the text and a margin of 20, so it grows with the text: 20 +
    // 200 + 20 = 240 for an icon of 40 and a text of 200, at one physical pixel per unit.
    EXPECT_FLOAT_EQ(iconSize.width / 2.f + textSize.width + PixelToPhysical(20.f), back->getContentSize().width);
    // The icon picture draws inside the window.
    Frames(1);
    bool iconDrawn = false;
    for (const engine::DrawOp& op : DrawnIn(icon))
        iconDrawn = iconDrawn || op.detail == "inf_error.png";
    EXPECT_TRUE(iconDrawn);
}

TEST_F(NoticeTipsTest, ALongTextWrapsAtTheScreenWidthLessTwoHundred)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Posted(1, "短");
    ASSERT_NE(NewestTip(), nullptr);
    ASSERT_NE(NewestTip()->pText, nullptr);
    // A single character gives the height of one row, the measure for the wrapped text below.
    const float oneLine = NewestTip()->pText->getContentSize().height;
    std::string text;
    for (int i = 0; i < 120; ++i)
        text += "长";
    Posted(1, text);
    ASSERT_NE(NewestTip()->pText, nullptr);
    const engine::Size size = NewestTip()->pText->getContentSize();
    // The limit is cut to a whole pixel, so a width of 759.5 would allow 759 at most.
    EXPECT_LE(size.width, static_cast<int>(ScreenWidth() - PixelToPhysical(200.f)));
    EXPECT_GT(size.height, oneLine) << "more than one row";
}

TEST_F(NoticeTipsTest, AnIconLowerThanTheTextMovesUpAndTheLayerDown)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The layout is replaced after Enter() and still takes effect, since it is read when a tip is
    // made. The icon's side of 4 makes it lower than a row of text, which turns the usual
    // alignment round.
    ASSERT_TRUE(uiw::WriteNoticeTipLayoutWithIcon(Asset("ui/960X640/notice_down.ui"), 4.f));
    Posted(2, "图标比文字低");
    const ShowTextData* tip = NewestTip();
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->pText, nullptr);
    const float iconSide = PixelToPhysical(4.f);
    const float textHeight = tip->pText->getContentSize().height;
    ASSERT_GT(textHeight, iconSide);
    // Now the icon is centred on the text: a text 24 high and an icon 4 high lift the icon by 10.
    EXPECT_FLOAT_EQ((textHeight - iconSide) / 2.f, IconOf(tip)->getPositionY());
    const engine::ColorLayer* back = nullptr;
    for (engine::Node* child : tip->window->getChildren())
        if (const engine::ColorLayer* layer = dynamic_cast<const engine::ColorLayer*>(child))
            back = layer;
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(textHeight + PixelToPhysical(10.f), back->getContentSize().height);
    // The layer is 10 taller than the text and starts 10 below the window's origin, so its top
    // edge ends at the text's height.
    EXPECT_FLOAT_EQ(-PixelToPhysical(10.f), back->getPositionY());
}

TEST_F(NoticeTipsTest, TextThatIsNotUtf8ShowsTheIconAlone)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Three ways to break UTF-8: bytes that never occur in it, a continuation byte with no lead
    // before it, and a three-byte lead followed by a plain letter.
    for (const char* text : {"\xff\xfe坏了", "坏\x80了", "\xe4\x41"}) {
        SCOPED_TRACE(text);
        Posted(0, text);
        const ShowTextData* tip = NewestTip();
        ASSERT_NE(tip, nullptr);
        // The raw bytes are kept in the tip even though no text node is made from them.
        EXPECT_EQ(std::string("    ") + text, tip->strText);
        EXPECT_EQ(nullptr, tip->pText);
        EXPECT_EQ("inf_ban.png", IconImage(tip));
        ASSERT_NE(tip->window.get(), nullptr);
        EXPECT_TRUE(tip->window->isVisible());
    }
    Frames(1);
    std::vector<std::string> drawn;
    ASSERT_NE(NewestTip(), nullptr);
    for (const engine::DrawOp& op : DrawnIn(NewestTip()->window.get()))
        drawn.push_back(op.detail);
    // Comparing the whole list also proves that nothing but the icon was drawn in this window.
    EXPECT_EQ((std::vector<std::string>{"inf_ban.png"}), drawn);
}

TEST_F(NoticeTipsTest, WithoutItsLayoutATipIsDroppedAndItsTextStillCountsAsTheLast)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_EQ(0, std::remove(Asset("ui/960X640/notice_down.ui").c_str()));
    Posted(1, "没有界面");
    EXPECT_TRUE(Notices()->GetTips().empty());
    EXPECT_TRUE(EngineLogged("创建通报提示没有找到UI文件"));
    // The last text is recorded without the leading spaces and even when no window could be made.
    // That is why the same request is swallowed below although the layout is back by then.
    EXPECT_EQ("没有界面", Notices()->GetLastTipText());
    ASSERT_TRUE(uiw::WriteNoticeTipLayout(Asset("ui/960X640/notice_down.ui")));
    Posted(1, "没有界面");
    EXPECT_TRUE(Notices()->GetTips().empty()) << "the same text again";
    Posted(1, "有界面");
    EXPECT_EQ((std::vector<std::string>{"    有界面"}), TipTexts());
    // A layout without the text's place: the icon alone.
    ASSERT_TRUE(uiw::WriteNoticeTipLayout(Asset("ui/960X640/notice_down.ui"), {"static_txt"}));
    Posted(2, "无位置");
    // The tip before this one is still within its time, so it stands beside the new one.
    ASSERT_EQ(2u, Notices()->GetTips().size());
    EXPECT_EQ(nullptr, NewestTip()->pText);
    EXPECT_EQ("inf_success.png", IconImage(NewestTip()));
}

} // namespace
} // namespace noticetest
