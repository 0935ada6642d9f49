// Static image and static text widgets: images from frames, text placement by
// the align flags, setters that rebuild only on change, and the rebuild of
// every text after the fonts come back.

#include "UiFixture.h"
#include "Engine/RefPtr.h"

#include "Engine/NinePatch.h"
#include "Engine/RenderTexture.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/core/CDataParse.h"

#include <memory>

using Dax::CStaticImage;
using Dax::CStaticText;
using Dax::CWidget;
using Dax::StaticImageParam;
using Dax::StaticTextParam;

namespace {

// A parent that counts the changes its children report.
class CountingParent : public CWidget {
public:
    // Counts and does nothing else, so the number equals the notifications received since the
    // parent was made.
    void OnDataChanged() override { ++changes; }
    int changes = 0;
};

// The default align 3 joins bit 1, vertical centre, and bit 2, horizontal centre. Everything not
// set here keeps the record's own defaults, which the setter test relies on.
StaticTextParam TextParam(const std::string& text, float w, float h, unsigned align = 3)
{
    StaticTextParam p;
    p.name = "t";
    p.size = engine::Size(w, h);
    p.text = text;
    p.align = align;
    return p;
}

} // namespace

using StaticTextTest = UiTest;

// Each row places the same 24 x 24 text in a box. Bit 2 centres across, 8 goes right, 1 centres
// upright and 0x10 goes to the top; no bit means the lower left. In a box of 200 x 100 the centre
// is (200 - 24) / 2 = 88 and (100 - 24) / 2 = 38, while right and top are 176 and 76. Centre beats
// the edge on either axis. For width 45.4 the result 10.7 is cut to 10, not rounded to 11.
TEST_F(StaticTextTest, AlignmentAndTruncation)
{
    // "AB" is 24 x 24 with font 0.
    const struct {
        const char* label;
        float w, h;
        unsigned align;
        engine::Vec2 at;
    } cases[] = {
        {"lower left", 200, 100, 0, {0, 0}},
        {"centre", 200, 100, 0x3, {88, 38}},
        {"top centre", 200, 100, 0x12, {88, 76}},
        {"top right", 200, 100, 0x18, {176, 76}},
        {"right wins only without centre", 200, 100, 0xA, {88, 0}},
        {"vertical centre wins over top", 200, 100, 0x11, {0, 38}},
        {"truncated", 45.4f, 100, 0x2, {10, 0}},
        {"text position", 200, 100, 0xFF00, {5, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        StaticTextParam p = TextParam("AB", c.w, c.h, c.align);
        // Set for every row, though only the 0xFF00 row may use them; the other rows show that the
        // align bits leave them out.
        p.textX = 5;
        p.textY = 7;
        CStaticText* t = CStaticText::Node(&p);
        ASSERT_NE(t, nullptr);
        ASSERT_NE(t->GetFontNode(), nullptr);
        EXPECT_EQ(t->GetFontNode()->getPosition(), c.at);
        EXPECT_EQ(t->GetFontNode()->getZOrder(), 5);
        // The text size is that of the glyphs and does not follow the box, which differs in width
        // between rows.
        EXPECT_EQ(t->GetTextSize(), engine::Size(24, 24));
    }
    drain();
}

// A record of 0 x 0 takes the measured 24 x 24 of its text, while a given size stands even though
// the text is much smaller.
TEST_F(StaticTextTest, SizeComesFromTheTextWhenTheRecordHasNone)
{
    StaticTextParam p = TextParam("AB", 0, 0);
    CStaticText* fit = CStaticText::Node(&p);
    EXPECT_EQ(fit->getContentSize(), engine::Size(24, 24));
    StaticTextParam q = TextParam("AB", 300, 40);
    CStaticText* fixed = CStaticText::Node(&q);
    EXPECT_EQ(fixed->getContentSize(), engine::Size(300, 40));
    // One entry per character here, so "AB" gives two.
    EXPECT_EQ(fixed->GetTextInfos().size(), 2u);
    drain();
}

// Each setter compares with the current value first. An equal value must neither replace the text
// node nor tell the parent; a different one does both, and the running count shows exactly one
// notification per real change.
TEST_F(StaticTextTest, SettersRebuildOnlyOnChange)
{
    CountingParent* parent = new CountingParent();
    StaticTextParam p = TextParam("AB", 200, 100);
    CStaticText* t = CStaticText::Node(&p);
    parent->addChild(t);
    engine::RefPtr<engine::Node> node(t->GetFontNode());  // kept alive: a rebuilt node is another one

    t->SetText("AB");
    // White is already the colour in use, given once as a value and once as a string, so both
    // overloads have to recognise it as unchanged.
    t->SetColor(engine::Color3B(255, 255, 255));
    t->SetColor("{FFFFFF}");
    t->SetAlign(3);
    t->SetFontType(0);
    // Return widths are compared with a tolerance: 0.00005 still counts as the initial width.
    t->SetReturnWidth(0.00005f);
    EXPECT_EQ(parent->changes, 0);
    EXPECT_EQ(t->GetFontNode(), node);

    t->SetText("ABC");
    EXPECT_EQ(parent->changes, 1);
    EXPECT_NE(t->GetFontNode(), node);
    t->SetColor(255, 0, 0);
    EXPECT_EQ(parent->changes, 2);
    t->SetReturnWidth(100.0f);
    EXPECT_EQ(parent->changes, 3);
    // The same tolerance away from zero: a step of 0.00005 is ignored, while the step of about
    // 0.001 below is a change. The limit lies between the two.
    t->SetReturnWidth(100.00005f);
    EXPECT_EQ(parent->changes, 3);
    t->SetReturnWidth(100.001f);
    EXPECT_EQ(parent->changes, 4);

    // Fonts 1 and 2 are not registered: no text, the parent still hears of it.
    t->SetFontType(1);
    EXPECT_EQ(parent->changes, 5);
    // Node, size and character entries go together, so nothing of "ABC" is left to draw or
    // measure.
    EXPECT_EQ(t->GetFontNode(), nullptr);
    EXPECT_EQ(t->GetTextSize(), engine::Size(0, 0));
    EXPECT_TRUE(t->GetTextInfos().empty());

    // A font type above 2 in a record becomes 0.
    StaticTextParam big = TextParam("A", 10, 10);
    // Unlike type 1, which is kept and merely has no font behind it, an out-of-range type is
    // replaced when the widget is made.
    big.fontType = 9;
    EXPECT_EQ(CStaticText::Node(&big)->GetFontType(), 0);

    // There is no text node at this point, so the setter has to work without one and keep the
    // position.
    t->SetTextPos(engine::Vec2(3, 4));
    EXPECT_EQ(t->GetTextPos(), engine::Vec2(3, 4));
    parent->release();
    drain();
}

// Text nodes draw from the font's texture pages, so once the font is registered anew every text
// must be rebuilt. The order matters: uninitialize, register, then refresh, because a text rebuilt
// while its font is missing ends up with no node at all.
TEST_F(StaticTextTest, RegisterAfterUninitializeAndRefreshRebuildsEveryText)
{
    Dax::CWidgetMgr* mgr = new Dax::CWidgetMgr();
    // Taken down however the test ends: an assertion that stops it leaves no window behind.
    std::unique_ptr<Dax::CWidgetMgr, void (*)(Dax::CWidgetMgr*)> owner(mgr, [](Dax::CWidgetMgr* m) {
        m->removeAllChildrenWithCleanup(true);
        m->release();
    });
    uiw::UiWriter w;
    uiw::Common root;
    root.name = "win";
    root.width = 400;
    root.height = 300;
    // The counts given to Root and Form must match the entries written after them: the root holds
    // text "a" and a form, and that form holds text "b". With "b" one level deeper, the refresh
    // has to reach nested widgets.
    w.Root(root, 2);
    uiw::StaticText a;
    a.name = "a";
    a.text = "AB";
    w.Text(a);
    w.Form(uiw::Common(), 1);
    uiw::StaticText b;
    b.name = "b";
    b.text = "\xE4\xB8\xAD";
    w.Text(b);
    saveLayout("win.ui", w);
    Dax::CWidgetForm* form = Dax::CWidgetForm::Node("ui/win.ui");
    ASSERT_NE(form, nullptr);
    mgr->addChild(form);
    CStaticText* ta = dynamic_cast<CStaticText*>(form->GetChild("a"));
    // Found by name from the outer form although it sits in the inner one, so the lookup goes down
    // the tree as well.
    CStaticText* tb = dynamic_cast<CStaticText*>(form->GetChild("b"));
    ASSERT_TRUE(ta && tb);
    engine::RefPtr<engine::Node> oldA(ta->GetFontNode());  // kept alive to see where they go
    engine::RefPtr<engine::Node> oldB(tb->GetFontNode());

    m_fonts->Uninitialize();
    EXPECT_EQ(m_fonts->_GetFont(0), nullptr);
    ASSERT_TRUE(m_fonts->RegisterFont(0, "DroidSans", engine::Size(256, 256), 22.f, true));
    mgr->RefreshFont();

    // Fetched after the font is registered again, so it belongs to the new font; a text that was
    // not rebuilt would still hold a batch on an old page.
    engine::Texture* page = m_fonts->_GetFont(0)->GetPage(0)->getTexture();
    for (CStaticText* t : {ta, tb}) {
        ASSERT_NE(t->GetFontNode(), nullptr);
        // The glyph batch sits two levels below the text node, as first child of its first child.
        // A change in how texts are built has to be followed here.
        engine::Node* inner = t->GetFontNode()->getChildren()[0];
        engine::SpriteBatch* batch = dynamic_cast<engine::SpriteBatch*>(inner->getChildren()[0]);
        ASSERT_NE(batch, nullptr);
        EXPECT_EQ(batch->getTexture(), page) << "samples the new pages";
    }
    // The old nodes are still held, so their addresses cannot be reused and a different pointer
    // really means a new node.
    EXPECT_NE(ta->GetFontNode(), oldA);
    EXPECT_NE(tb->GetFontNode(), oldB);
    EXPECT_EQ(oldA->getParent(), nullptr) << "the old text nodes are taken down";
    EXPECT_EQ(oldB->getParent(), nullptr);
    // Runs the deleter now and not at scope end, so the window is already down when the pool is
    // drained.
    owner.reset();
    drain();
}

using StaticImageTest = UiTest;

// Follows the image from the record to the nine-patch: it fills the widget's 200 x 80 and sits at
// its centre (100, 40) with a middle anchor. Without caps in the record the patch uses its default
// centre.
TEST_F(StaticImageTest, ImageFromAFrame)
{
    StaticImageParam p;
    p.name = "img";
    p.size = engine::Size(200, 80);
    p.image = "bg.png";
    CStaticImage* img = CStaticImage::Node(&p);
    ASSERT_NE(img, nullptr);
    engine::NinePatch* patch = img->GetImage();
    ASSERT_NE(patch, nullptr);
    EXPECT_TRUE(patch->hasDefaultCentre());
    EXPECT_EQ(patch->getContentSize(), engine::Size(200, 80));
    EXPECT_EQ(patch->getPosition(), engine::Vec2(100, 40));
    EXPECT_EQ(patch->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(img->getContentSize(), engine::Size(200, 80)) << "zoom off: the image's size";

    // Caps in design pixels, moved by the frame's place in its texture.
    StaticImageParam c = p;
    c.image = "icon.png";
    c.capX = 4, c.capY = 6, c.capW = 20, c.capH = 10;
    SetRetina(true);
    CStaticImage* capped = CStaticImage::Node(&c);
    ASSERT_NE(capped, nullptr);
    // With retina on the caps are halved: 4, 6, 20, 10 become 2, 3, 10, 5. The frame's place in
    // the texture then adds 100 to x, giving 102, and nothing to y.
    EXPECT_EQ(capped->GetImage()->getCapInsets(), engine::Rect(102, 3, 10, 5));
    // Switched back at once, because the scale would also change what the widgets below are built
    // with.
    SetRetina(false);

    StaticImageParam none;
    none.image = "";
    CStaticImage* bare = CStaticImage::Node(&none);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetImage(), nullptr);

    // A named frame that cannot be found fails the whole creation, in contrast to SetImage, which
    // leaves a widget without a picture.
    StaticImageParam missing = p;
    missing.image = "nope.png";
    EXPECT_EQ(CStaticImage::Node(&missing), nullptr);
    drain();
}

// Walks one widget through a change of picture, a missing frame, a resize and hiding. The steps
// build on each other, so the parent's count runs through the test.
TEST_F(StaticImageTest, SetImage)
{
    CountingParent* parent = new CountingParent();
    StaticImageParam p;
    p.size = engine::Size(200, 80);
    p.image = "bg.png";
    CStaticImage* img = CStaticImage::Node(&p);
    parent->addChild(img);

    // The name already shown is skipped, so the parent hears nothing.
    img->SetImage("bg.png");
    EXPECT_EQ(parent->changes, 0);
    img->SetImage("icon.png");
    EXPECT_EQ(parent->changes, 1);
    ASSERT_NE(img->GetImage(), nullptr);
    // The first picture was stretched to the widget, but one set later keeps its frame's size and
    // is only centred in it.
    EXPECT_EQ(img->GetImage()->getContentSize(), engine::Size(40, 40)) << "the frame's own size";
    EXPECT_EQ(img->GetImage()->getPosition(), engine::Vec2(100, 40));
    EXPECT_EQ(img->getContentSize(), engine::Size(200, 80));
    EXPECT_EQ(img->getChildrenCount(), 1u);

    img->SetImage("nope.png");
    EXPECT_EQ(img->GetImage(), nullptr) << "the old image goes, none comes";
    EXPECT_EQ(img->getChildrenCount(), 0u);
    EXPECT_EQ(parent->changes, 1) << "a missing frame tells nobody";

    img->SetImage("bar.png");
    img->SetImageSize(engine::Size(50, 20));
    // Position is the picture's middle, so it moves when the size changes. At 50 x 20 the
    // lower-left corner is (110 - 25, 45 - 10) = (85, 35); the same corner with the former middle
    // (100, 40) means the frame is 30 x 10.
    EXPECT_EQ(img->GetImage()->getPosition(), engine::Vec2(110, 45)) << "lower-left corner kept";
    img->SetImageVisible(false);
    // Only the picture is hidden; the widget itself stays visible.
    EXPECT_FALSE(img->GetImage()->isVisible());
    EXPECT_TRUE(img->isVisible());
    img->Blink(1.0f);
    EXPECT_EQ(img->GetImage()->numberOfRunningActions(), 1u);

    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName("icon.png");
    img->_ScaleSprite(s);
    // The sprite is stretched to the widget's size on each axis by itself: 200 / 40 = 5 and 80 /
    // 40 = 2.
    EXPECT_FLOAT_EQ(s->getScaleX(), 5.0f);
    EXPECT_FLOAT_EQ(s->getScaleY(), 2.0f);
    parent->release();
    drain();
}

// A picture that changes every second (a countdown's digits) keeps its node when it is the
// widget's only child, and stands as a new one would whatever was done to the old; beside
// other children a new node comes, after them.
TEST_F(StaticImageTest, SetImageKeepsALonePicturesNodeAndSetsItBackAsNew)
{
    CountingParent* parent = new CountingParent();
    StaticImageParam p;
    p.size = engine::Size(200, 80);
    p.image = "bar.png";
    // Caps make the patch start without a default centre, so the check after the change can show
    // that they were dropped.
    p.capX = 4, p.capY = 6, p.capW = 20, p.capH = 10;
    CStaticImage* img = CStaticImage::Node(&p);
    ASSERT_NE(img, nullptr);
    parent->addChild(img);
    // Held here, so that a node made anew could not take the old one's address.
    engine::RefPtr<engine::NinePatch> kept(img->GetImage());
    ASSERT_NE(kept, nullptr);
    ASSERT_FALSE(kept->hasDefaultCentre());
    // From here to the opacity each line alters something a new picture would not have: size and
    // position, visibility, a running action and opacity. A property that SetImage forgets to
    // reset on the reused node shows up below.
    img->SetImageSize(engine::Size(50, 20));
    img->SetImageVisible(false);
    img->Blink(1.0f);
    kept->setOpacity(90);

    img->SetImage("icon.png");
    ASSERT_EQ(img->GetImage(), kept.get()) << "the same node";
    EXPECT_EQ(img->getChildrenCount(), 1u);
    EXPECT_EQ(kept->getFrameName(), "icon.png");
    EXPECT_EQ(kept->getSpriteFrame(), engine::SpriteFrameCache::getInstance()->spriteFrameByName("icon.png"));
    EXPECT_EQ(kept->getParent(), img);
    EXPECT_TRUE(kept->hasDefaultCentre());
    EXPECT_EQ(kept->getContentSize(), engine::Size(40, 40)) << "the frame's own size";
    EXPECT_EQ(kept->getPosition(), engine::Vec2(100, 40));
    EXPECT_EQ(kept->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_TRUE(kept->isVisible());
    EXPECT_EQ(kept->getOpacity(), 255);
    EXPECT_EQ(kept->numberOfRunningActions(), 0u) << "the blink stopped";
    // Resizing, hiding and blinking told the parent nothing; the one change is the new picture.
    EXPECT_EQ(parent->changes, 1);

    img->SetImage("nope.png");
    EXPECT_EQ(img->GetImage(), nullptr) << "a missing frame still takes the picture away";
    EXPECT_EQ(parent->changes, 1);

    // Beside another child the new picture is a new node, added after it.
    img->SetImage("bg.png");
    // A second child rules out reuse: keeping the node would leave the picture at index 0, before
    // this one, while a new picture is added at the end.
    engine::Node* beside = engine::Node::create();
    img->addChild(beside);
    engine::NinePatch* before = img->GetImage();
    img->SetImage("icon.png");
    ASSERT_NE(img->GetImage(), nullptr);
    EXPECT_NE(img->GetImage(), before);
    ASSERT_EQ(img->getChildrenCount(), 2u);
    EXPECT_EQ(img->getChildren()[0], beside);
    EXPECT_EQ(img->getChildren()[1], img->GetImage());
    parent->release();
    drain();
}
