// Windows from `.ui` layout files: records, child counts, broken files and
// the anchoring of exchange-table layouts.

#include "UiFixture.h"

#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"

using Dax::CWidget;
using Dax::CWidgetForm;

namespace {

// With the defaults it gives an enabled record of zero size at the origin, for tests in which just
// the name matters.
uiw::Common Named(const char* name, float x = 0, float y = 0, float w = 0, float h = 0, bool enable = true)
{
    uiw::Common c;
    c.name = name;
    c.x = x, c.y = y, c.width = w, c.height = h;
    c.isEnable = enable;
    return c;
}

uiw::StaticText TextRec(const char* name, const char* text = "")
{
    uiw::StaticText t;
    // The cast assigns the Common part alone, so the fields that belong to the text record keep
    // their own defaults.
    static_cast<uiw::Common&>(t) = Named(name, 1, 2, 50, 20);
    t.text = text;
    return t;
}

// A form that is not there names no child a layout could have.
std::vector<std::string> ChildNames(CWidgetForm* form)
{
    // Callers pass the result of a dynamic_cast straight in, so a null form has to come back as a
    // list that fails the comparison with a readable name instead of crashing the run.
    if (!form)
        return {"<missing form>"};
    std::vector<std::string> names;
    // Children are plain engine nodes, so any that are not widgets have no name and are passed
    // over. Order is that of the child list, which the tests compare with the order of the
    // records.
    for (engine::Node* n : form->getChildren())
        if (CWidget* w = dynamic_cast<CWidget*>(n))
            names.push_back(w->GetName());
    return names;
}

} // namespace

using FormLoadTest = UiTest;

TEST_F(FormLoadTest, LoadsFromTheResolutionFolder)
{
    uiw::UiWriter w;
    // After the common part come the child count (3), the anchoring flags (0), the z value (7) and
    // the minimum click width and height (40, 50).
    w.Root(Named("root", 10, 20, 400, 300), 3, 0, 7, 40, 50);
    w.Text(TextRec("title", "Hi"), 30, 0);
    uiw::StaticImage bg;
    static_cast<uiw::Common&>(bg) = Named("bg", 0, 0, 100, 50);
    bg.image = "bg.png";
    w.Image(bg);
    // The inner form is the third of the root's three children, and its own count of 1 claims the
    // next record. "deep" therefore does not count against the root.
    w.Form(Named("inner", 5, 5, 100, 100), 1);
    w.Text(TextRec("deep"));
    saveLayout("x.ui", w);

    // The tag counter is static and shared by all widgets, so its value depends on what ran
    // before. The tags below are checked relative to this reading, which has to be taken before
    // the form is loaded.
    unsigned tagBefore = CWidget::s_dwUsedID;
    CWidgetForm* form = CWidgetForm::Node("ui/x.ui");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetName(), "root");
    EXPECT_EQ(form->GetZValue(), 7);
    EXPECT_EQ(form->GetMinClickW(), 40);
    EXPECT_EQ(form->GetMinClickH(), 50);
    EXPECT_EQ(form->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(form->getContentSize(), engine::Size(400, 300));
    EXPECT_EQ(ChildNames(form), (std::vector<std::string>{"title", "bg", "inner"}));

    CWidget* title = form->GetChild("title");
    ASSERT_NE(title, nullptr);
    EXPECT_NE(dynamic_cast<Dax::CStaticText*>(title), nullptr);
    EXPECT_EQ(title->GetMinClickW(), 30);
    EXPECT_EQ(title->getZOrder(), 0);
    CWidget* image = form->GetChild("bg");
    ASSERT_NE(image, nullptr);
    EXPECT_NE(dynamic_cast<Dax::CStaticImage*>(image), nullptr);

    CWidgetForm* inner = dynamic_cast<CWidgetForm*>(form->GetChild("inner"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getChildrenCount(), 1u);
    // GetChild also finds descendants: "deep" is asked of the root but its parent is the inner
    // form.
    ASSERT_NE(form->GetChild("deep"), nullptr);
    EXPECT_EQ(form->GetChild("deep")->getParent(), inner);

    // Tags in order of initialisation: the form before its children.
    EXPECT_EQ(form->getTag(), static_cast<int>(tagBefore + 1));
    // Numbering is depth first in record order: title +2, bg +3, inner +4, then deep +5 inside it.
    EXPECT_EQ(title->getTag(), static_cast<int>(tagBefore + 2));
    EXPECT_EQ(image->getTag(), static_cast<int>(tagBefore + 3));
    EXPECT_EQ(inner->getTag(), static_cast<int>(tagBefore + 4));
    EXPECT_EQ(form->GetChild("deep")->getTag(), static_cast<int>(tagBefore + 5));
    // The form has no parent and was not retained, so emptying the pool lets go of it; the
    // pointers above must not be used afterwards.
    drain();
}

TEST_F(FormLoadTest, ClickSizesAreConvertedOnHighDensityDisplays)
{
    uiw::UiWriter w;
    w.Root(Named("root", 0, 0, 400, 300), 1, 0, 0, 40, 51);
    w.Text(TextRec("t"), 30, 255);
    saveLayout("x.ui", w);
    // The switch comes before the load because sizes are converted while the records are read.
    SetRetina(true);
    CWidgetForm* form = CWidgetForm::Node("ui/x.ui");
    ASSERT_NE(form, nullptr);
    // Click sizes are halved as integers and rounded down: 40 gives 20, 51 gives 25, and for the
    // text 30 gives 15 and 255 gives 127. The content size is halved too, from 400x300 to 200x150.
    EXPECT_EQ(form->GetMinClickW(), 20);
    EXPECT_EQ(form->GetMinClickH(), 25);
    CWidget* t = form->GetChild("t");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetMinClickW(), 15);
    EXPECT_EQ(t->GetMinClickH(), 127);
    EXPECT_EQ(form->getContentSize(), engine::Size(200, 150));
    drain();
}

TEST_F(FormLoadTest, InvalidCodeIsSkippedAndTheNextBytesReadAsAPrefix)
{
    uiw::UiWriter w;
    // Three children are declared, while the file holds four texts and three bad prefixes. Getting
    // a, b and c shows that a skipped prefix costs nothing from the count and that the fourth text
    // is left unread.
    w.Root(Named("root", 0, 0, 400, 300), 3);
    w.Text(TextRec("a"));
    uiw::Prefix bad;
    bad.type = 10;
    w.WritePrefix(bad);       // no body follows: the next record is read at once
    w.Text(TextRec("b"));
    bad.type = 0;
    // Two bad prefixes in a row check that the loader goes on skipping and does not merely step
    // over a single one.
    w.WritePrefix(bad);
    bad.type = 16;
    w.WritePrefix(bad);
    w.Text(TextRec("c"));
    w.Text(TextRec("beyond the count"));
    saveLayout("x.ui", w);
    CWidgetForm* form = CWidgetForm::Node("ui/x.ui");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(ChildNames(form), (std::vector<std::string>{"a", "b", "c"}));
    drain();
}

TEST_F(FormLoadTest, RecordsWithoutAWidgetDoNotCountAgainstTheChildren)
{
    // Widgets that fail to initialise (a missing frame, a bar without its
    // fore image) leave no child and do not use up the declared count.
    uiw::UiWriter w;
    // Five records follow a count of 2. The first two build nothing, so the count is used up by
    // "first" and the unnamed image after it.
    w.Root(Named("root", 0, 0, 400, 300), 2);
    uiw::StaticImage broken;
    static_cast<uiw::Common&>(broken) = Named("broken", 0, 0, 10, 10);
    broken.image = "no-such-frame.png";
    w.Image(broken);
    uiw::Progress bare;
    static_cast<uiw::Common&>(bare) = Named("bare");
    w.ProgressRec(bare);
    w.Text(TextRec("first"));
    // An image record with no image name still builds a widget, unlike one that names a missing
    // frame. It appears as the empty name in the result and takes the second place.
    w.Image(uiw::StaticImage());
    w.Text(TextRec("beyond the count"));
    saveLayout("x.ui", w);
    CWidgetForm* form = CWidgetForm::Node("ui/x.ui");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(ChildNames(form), (std::vector<std::string>{"first", ""}));
    drain();
}

TEST_F(FormLoadTest, EveryRecordKindIsReadWhole)
{
    // Whatever each kind builds, its whole body is consumed, so the records
    // after it stay in step.
    uiw::UiWriter w;
    // The count is far above the number of records, so it is the end of the file that stops the
    // reading and no record is left out.
    w.Root(Named("root", 0, 0, 400, 300), 100);
    uiw::Button b;
    static_cast<uiw::Common&>(b) = Named("button");
    b.touchImage = "icon.png";
    w.ButtonRec(b);
    uiw::Progress p;
    static_cast<uiw::Common&>(p) = Named("bar");
    p.foreImage = "bar.png";
    w.ProgressRec(p);
    uiw::Editbox e;
    static_cast<uiw::Common&>(e) = Named("edit");
    w.EditboxRec(e);
    uiw::Icon i;
    static_cast<uiw::Common&>(i) = Named("icon");
    w.IconRec(i);
    w.LinkText(TextRec("link"));
    uiw::StaticImage ti;
    static_cast<uiw::Common&>(ti) = Named("touch");
    w.TouchImage(ti);
    w.ScrollRec(Named("scroll"));
    w.GuidePointRec(Named("guide"));
    // A checkbox is written with the same body as a button and differs by the type code passed
    // here.
    w.ButtonRec(b, uiw::kCheckbox);
    // A radio group is written like a nested form, with its own child count; the next text belongs
    // to it.
    w.Form(Named("radio"), 1, uiw::kRadioGroup);
    w.Text(TextRec("in radio"));
    w.Text(TextRec("last"));
    saveLayout("x.ui", w);
    CWidgetForm* form = CWidgetForm::Node("ui/x.ui");
    ASSERT_NE(form, nullptr);
    // The full list is not compared, since this test leaves open which kinds build a widget. If
    // any body were read too short or too long, "last" would not come out as the final child.
    const std::vector<std::string> names = ChildNames(form);
    // Calling back() on an empty vector is undefined, so the test has to stop here when nothing
    // was loaded.
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "last");
    EXPECT_NE(form->GetChild("in radio"), nullptr);
    drain();
}

TEST_F(FormLoadTest, ChildCountLimitsTheRecordsRead)
{
    uiw::UiWriter w;
    w.Root(Named("root", 0, 0, 400, 300), 0);
    w.Text(TextRec("ignored"));
    saveLayout("zero.ui", w);
    CWidgetForm* form = CWidgetForm::Node("ui/zero.ui");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getChildrenCount(), 0u);

    // A nested form reads its own children before the parent's next record.
    uiw::UiWriter n;
    // Counts are per level: the root's 2 covers "inner" and "after", while i1 and i2 are charged
    // to the inner form's own count.
    n.Root(Named("root", 0, 0, 400, 300), 2);
    n.Form(Named("inner"), 2);
    n.Text(TextRec("i1"));
    n.Text(TextRec("i2"));
    n.Text(TextRec("after"));
    saveLayout("nested.ui", n);
    CWidgetForm* nested = CWidgetForm::Node("ui/nested.ui");
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(ChildNames(nested), (std::vector<std::string>{"inner", "after"}));
    EXPECT_EQ(ChildNames(dynamic_cast<CWidgetForm*>(nested->GetChild("inner"))),
              (std::vector<std::string>{"i1", "i2"}));
    drain();
}

TEST_F(FormLoadTest, TruncatedFileGivesThePartialForm)
{
    uiw::UiWriter w;
    w.Root(Named("root", 0, 0, 400, 300), 3);
    w.Text(TextRec("one"));
    w.Text(TextRec("two"));
    // This is the offset at which the third record begins, so cutting there leaves two whole
    // records under a declared count of three.
    size_t cut = w.Size();
    w.Text(TextRec("three"));
    // Truncation is done on copies, so the complete layout stays available for the second cut.
    uiw::UiWriter atBoundary = w;
    atBoundary.Truncate(cut);
    saveLayout("edge.ui", atBoundary);
    uiw::UiWriter inside = w;
    // Forty bytes past the boundary the file ends within the third record rather than between
    // records.
    inside.Truncate(cut + 40);
    saveLayout("mid.ui", inside);

    CWidgetForm* edge = CWidgetForm::Node("ui/edge.ui");
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(ChildNames(edge), (std::vector<std::string>{"one", "two"}));

    CWidgetForm* mid = CWidgetForm::Node("ui/mid.ui");
    ASSERT_NE(mid, nullptr);
    std::vector<std::string> names = ChildNames(mid);
    // What becomes of the half-read third record is left open; the two whole ones before it must
    // survive.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "one");
    EXPECT_EQ(names[1], "two");
    drain();
}

TEST_F(FormLoadTest, UnreadableFileGivesNull)
{
    EXPECT_EQ(CWidgetForm::Node("ui/missing.ui"), nullptr);
    EXPECT_EQ(CWidgetForm::Node(static_cast<const char*>(nullptr)), nullptr);
    // The unconverted folder is not where layouts are read from.
    uiw::UiWriter w;
    w.Root(Named("root"), 0);
    // Saving through asset() puts the file at the literal path, without the resolution folder.
    // Node converts the path before opening it, so the file is not found although it exists.
    ASSERT_TRUE(w.Save(asset("ui/plain.ui")));
    EXPECT_EQ(CWidgetForm::Node("ui/plain.ui"), nullptr);
    // None of the three failures raises an assertion box; null is the sole report the caller gets.
    EXPECT_EQ(assertBoxes(), 0u);
}

TEST(ConvertUIFileTest, ResolutionFolder)
{
    // ConvertUIFile takes no settings argument, yet its answer follows this object's resolution,
    // so the object must exist before the calls.
    Dax::CSystemSetting settings;
    EXPECT_EQ(Dax::ConvertUIFile("ui/options.ui"), "ui/1024X768/options.ui");
    settings.setResolutionSize(engine::Size(1136, 640));
    // The folder goes in after the leading "ui/", and deeper folders are kept behind it. A name
    // with no slash, or with one at the very start, yields the bare folder, and text from a blank
    // onwards is dropped. A 1136x640 screen shares the 960X640 folder.
    const std::pair<const char*, const char*> cases[] = {
        {"ui/options.ui", "ui/960X640/options.ui"},
        {"ui/sub/a.ui", "ui/960X640/sub/a.ui"},
        {"options.ui", "ui/960X640"},
        {"/abs.ui", "ui/960X640"},
        {"ui/a.ui trailing", "ui/960X640/a.ui"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dax::ConvertUIFile(c.first), c.second) << c.first;
    EXPECT_FLOAT_EQ(settings.GetScale(), 1.0f);
    settings.setResolutionSize(engine::Size(960, 576));
    // 576 / 640 = 0.9, whereas 1136x640 above gave 1.
    EXPECT_FLOAT_EQ(settings.GetScale(), 0.9f);
    // A zero width is refused and the earlier scale stays; taking the height alone would have
    // given 640 / 640 = 1.
    settings.SetScale(0, 640);
    EXPECT_FLOAT_EQ(settings.GetScale(), 0.9f);
}

namespace {

// One screen size and flag set, with the shift expected from the position written in the layout.
// `listed` tells whether the file is named in the exchange table.
struct AnchorCase {
    float resW, resH;
    int flags;
    bool listed;
    float dx, dy;
};

} // namespace

TEST_F(FormLoadTest, ExchangeTableAnchoring)
{
    // The two rows end differently, one with CR LF and one with LF, and both names must be
    // recognised. The table is written before Init so that it can be loaded.
    saveText("Config/database/exchange_ui_file.csv", "x.ui\r\nother.ui\n");
    Dax::CExchangeFileMgr* exchange = new Dax::CExchangeFileMgr();
    exchange->Init();
    // The spare space is 1136 - 960 = 176 across or 768 - 640 = 128 down. Without flags half of it
    // is added (88 or 64), 0x4 and 0x8 add all of it, and 0x1 and 0x20 add none. 0x1 wins over
    // 0x4, and 0x2 with 0x10 together centre across. Unlisted files stay where they were written.
    const AnchorCase cases[] = {
        {1136, 640, 0x0, true, 88, 0},
        {1136, 640, 0x4, true, 176, 0},
        {1136, 640, 0x1, true, 0, 0},
        {1136, 640, 0x1 | 0x4, true, 0, 0},
        {1136, 640, 0x2 | 0x10, true, 88, 0},
        {960, 768, 0x0, true, 0, 64},
        {960, 768, 0x8, true, 0, 128},
        {960, 768, 0x20, true, 0, 0},
        {1136, 640, 0x4, false, 0, 0},
        {960, 768, 0x8, false, 0, 0},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.resW << "x" << c.resH << " flags " << c.flags
                                        << (c.listed ? " listed" : " unlisted"));
        // The resolution must be in place before the load, as both the folder and the shift are
        // derived from it.
        m_settings->setResolutionSize(engine::Size(c.resW, c.resH));
        uiw::UiWriter w;
        w.Root(Named("root", 10, 20, 400, 300), 0, c.flags);
        const char* file = c.listed ? "x.ui" : "y.ui";
        saveLayout(file, w);
        CWidgetForm* form = CWidgetForm::Node((std::string("ui/") + file).c_str());
        ASSERT_NE(form, nullptr);
        EXPECT_FLOAT_EQ(form->getPositionX(), 10 + c.dx);
        EXPECT_FLOAT_EQ(form->getPositionY(), 20 + c.dy);
    }
    EXPECT_TRUE(exchange->IsExchangeFile("ui/other.ui"));
    // The table is matched against the path as callers write it, so a path that already contains
    // the resolution folder is not recognised.
    EXPECT_FALSE(exchange->IsExchangeFile("ui/960X640/x.ui"));
    drain();
}
