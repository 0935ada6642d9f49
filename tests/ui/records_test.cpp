// The record readers of every widget kind, from layout bytes and from
// property-list sections, against what the writer put there.

#include <gtest/gtest.h>

#include <cstdlib>

#include "SDK/core/CDataParse.h"
#include "SDK/gui/WidgetParam.h"
#include "SDK/xml/CXmlParser.h"
#include "ui/ImageFixture.h"
#include "ui/UiWriter.h"

#include "TempDir.h"

using namespace Dax;

namespace {

// A parser over the body bytes only (the writer's 32-byte head dropped).
class Body {
public:
    // Copies the writer's bytes, so the writer may change or go afterwards. SetData runs in the
    // constructor body, when the copy is already filled.
    explicit Body(const uiw::UiWriter& w) : m_bytes(w.Bytes().begin() + 32, w.Bytes().end())
    {
        parser.SetData(m_bytes.data(), static_cast<unsigned>(m_bytes.size()), false);
    }
    // Keeps its read position between calls, so several records written one after another can be
    // read by handing the same parser to one LoadParam after the next.
    CDataParse parser;

private:
    std::vector<uint8_t> m_bytes;
};

// One set of values shared by the text record and the three kinds built on it. Numbers differ from
// field to field, so a reader that swaps two of them is caught, and isEnable and isVisible are the
// opposite of StaticTextParam's defaults, so a flag that was never read shows up.
uiw::StaticText SampleText()
{
    uiw::StaticText t;
    t.x = 1.5f, t.y = 2, t.width = 30, t.height = 40;
    t.name = "名字";
    t.isEnable = true;
    t.isPassMsg = true;
    t.isVisible = false;
    t.image = "bg.png";
    t.zoom = true;
    t.cap[0] = 1, t.cap[1] = 2, t.cap[2] = 3, t.cap[3] = 4;
    t.r = 10, t.g = 20, t.b = 30;
    t.align = 0x12;
    t.fontType = 2;
    t.startX = 5, t.returnOffset = 6, t.returnWidth = 7, t.textX = 8, t.textY = 9;
    t.text = "{FF0000}文本";
    return t;
}

// Takes the base type, so button, edit box and icon records can be passed too. The text is left to
// the callers, because an edit box drops it.
void ExpectText(const StaticTextParam& p)
{
    EXPECT_EQ(p.position, engine::Vec2(1.5f, 2));
    EXPECT_EQ(p.size, engine::Size(30, 40));
    EXPECT_EQ(p.name, "名字");
    EXPECT_TRUE(p.isEnable);
    EXPECT_TRUE(p.isPassMsg);
    EXPECT_FALSE(p.isVisible);
    EXPECT_EQ(p.image, "bg.png");
    EXPECT_TRUE(p.zoom);
    EXPECT_EQ(p.capX, 1);
    EXPECT_EQ(p.capH, 4);
    EXPECT_EQ(p.color, engine::Color3B(10, 20, 30));
    EXPECT_EQ(p.align, 0x12u);
    EXPECT_EQ(p.fontType, 2u);
    EXPECT_EQ(p.startX, 5);
    EXPECT_EQ(p.returnWidth, 7);
    EXPECT_EQ(p.textY, 9);
}

} // namespace

TEST(RecordReaderTest, TextKinds)
{
    uiw::UiWriter w;
    w.StaticTextBody(SampleText());
    Body b(w);
    StaticTextParam p;
    ASSERT_TRUE(p.LoadParam(b.parser));
    ExpectText(p);
    EXPECT_EQ(p.text, "{FF0000}文本");
    // End() proves that the reader used exactly the bytes of its record. A field read too short or
    // too long would put every record behind it out of step.
    EXPECT_TRUE(b.parser.End());
}

TEST(RecordReaderTest, ButtonEditboxIcon)
{
    uiw::Button bw;
    // The cast assigns the text part alone, and the button's own images and caps keep their
    // defaults until they are set below.
    static_cast<uiw::StaticText&>(bw) = SampleText();
    bw.touchImage = "down.png";
    bw.disableImage = "off.png";
    bw.touchCap[2] = 11;
    bw.disableCap[3] = 12;
    uiw::UiWriter w1;
    w1.ButtonBody(bw);
    Body b1(w1);
    ButtonParam button;
    button.LoadParam(b1.parser);
    ExpectText(button);
    EXPECT_EQ(button.touchImage, "down.png");
    EXPECT_EQ(button.disableImage, "off.png");
    // One value from each extra cap block is set and read back from its own place, so mixing up
    // the touch and disabled blocks would show.
    EXPECT_EQ(button.touchCapW, 11);
    EXPECT_EQ(button.disableCapH, 12);
    EXPECT_TRUE(b1.parser.End());

    uiw::Editbox ew;
    static_cast<uiw::StaticText&>(ew) = SampleText();
    ew.maxTextNum = 12;
    ew.hideContent = true;
    uiw::UiWriter w2;
    w2.EditboxBody(ew);
    Body b2(w2);
    EditboxParam edit;
    edit.LoadParam(b2.parser);
    ExpectText(edit);
    EXPECT_EQ(edit.maxTextNum, 12u);
    EXPECT_TRUE(edit.hideContent);
    EXPECT_EQ(edit.text, "") << "a layout cannot give an edit box a text";
    EXPECT_TRUE(b2.parser.End());

    uiw::Icon iw;
    static_cast<uiw::StaticText&>(iw) = SampleText();
    iw.foreImage = "fore.png";
    iw.backImage = "back.png";
    // Mixed signs check that the offsets are read as signed numbers. Read as unsigned, -3 would
    // come back as a huge value.
    iw.foreOffX = -3, iw.foreOffY = 4, iw.backOffX = 5, iw.backOffY = -6;
    uiw::UiWriter w3;
    w3.IconBody(iw);
    Body b3(w3);
    IconParam icon;
    icon.LoadParam(b3.parser);
    ExpectText(icon);
    EXPECT_EQ(icon.foreImage, "fore.png");
    EXPECT_EQ(icon.backImage, "back.png");
    EXPECT_EQ(icon.foreOffX, -3);
    EXPECT_EQ(icon.backOffY, -6);
    EXPECT_TRUE(b3.parser.End());
}

TEST(RecordReaderTest, ImageProgressAndPlainKinds)
{
    // Zoom is on but the width is 0, which is the case where the reader has to overrule the flag.
    uiw::StaticImage iw;
    iw.width = 0;
    iw.height = 40;
    iw.image = "t.png";
    iw.zoom = true;
    iw.cap[0] = 9;
    uiw::UiWriter w1;
    // The same record is written twice and read by two different record types. The touch image
    // starts where the still image stopped, so it gets right values only if the first reader
    // consumed its whole record.
    w1.StaticImageBody(iw);
    w1.StaticImageBody(iw);
    Body b1(w1);
    StaticImageParam still;
    still.LoadParam(b1.parser);
    EXPECT_FALSE(still.zoom) << "no zoom without a width";
    EXPECT_EQ(still.capX, 9);
    TouchImageParan touch;
    touch.LoadParam(b1.parser);
    EXPECT_EQ(touch.image, "t.png");
    EXPECT_FALSE(touch.zoom);
    EXPECT_TRUE(b1.parser.End()) << "the touch image reads and drops the caps";

    uiw::Progress pw;
    pw.name = "bar";
    pw.foreImage = "fill.png";
    pw.backImage = "frame.png";
    pw.progressType = 3;
    uiw::UiWriter w2;
    // Three kinds of record lie back to back in one buffer and are read in the same order, so each
    // reader depends on the one before it.
    w2.ProgressBody(pw);
    w2.CommonBody(pw);
    w2.FormBody(pw, 7);
    Body b2(w2);
    ProgressParam progress;
    progress.LoadParam(b2.parser);
    EXPECT_EQ(progress.foreImage, "fill.png");
    EXPECT_EQ(progress.backImage, "frame.png");
    EXPECT_EQ(progress.progressType, 3);
    GuidePointParam guide;
    guide.LoadParam(b2.parser);
    EXPECT_EQ(guide.name, "bar");
    EXPECT_EQ(guide.point, engine::Vec2(0, 0));
    WidgetFormParam form;
    form.LoadParam(b2.parser);
    // The form record holds the number of its children, not the children. No child record follows
    // here, and End() still holds after the count of 7.
    EXPECT_EQ(form.childCount, 7);
    EXPECT_TRUE(b2.parser.End());
}

TEST(RecordReaderTest, DefaultsOfRecordsBuiltInCode)
{
    // Records filled in code start from these values, so a change here alters every widget whose
    // creator leaves the field alone. A static text starts disabled, while button, icon, link and
    // form start enabled.
    EXPECT_FALSE(StaticTextParam().isEnable);
    EXPECT_EQ(StaticTextParam().align, 3u);
    EXPECT_EQ(StaticTextParam().color, engine::Color3B(255, 255, 255));
    EXPECT_TRUE(StaticTextParam().isVisible);
    EXPECT_TRUE(ButtonParam().isEnable);
    EXPECT_TRUE(IconParam().isEnable);
    EXPECT_TRUE(LinkTextParam().isEnable);
    EXPECT_TRUE(WidgetFormParam().isEnable);
    // The edit box record derives from the text record but starts with its own alignment, 5 in
    // place of 3.
    EXPECT_EQ(EditboxParam().align, 5u);
    EXPECT_EQ(EditboxParam().maxTextNum, 5u);
}

TEST(RecordReaderTest, PropertyListSections)
{
    TempDir dir("uirec");
    ASSERT_FALSE(dir.path().empty());
    std::string path = dir.path() + "/widgets.xml";
    // The sections leave keys out on purpose. "title" has r but no g or b, and "nozoom" has a size
    // and an image but no zoom key, so a missing width cannot be the reason its zoom is off.
    ASSERT_TRUE(uiw::SaveText(path, uiw::DictPlist({
        {"title", {{"x", "3"}, {"width", "50"}, {"height", "20"}, {"isEnable", "1"}, {"image", "bg.png"},
                   {"zoom", "1"}, {"r", "1"}, {"align", "16"}, {"text", "hello"}}},
        {"nozoom", {{"width", "50"}, {"height", "20"}, {"image", "bg.png"}}},
        {"edit", {{"text", "typed"}, {"maxTextNum", "9"}, {"hideContent", "1"}}},
    })));
    CXmlParser xml;
    ASSERT_TRUE(xml.LoadXmlResource(path));

    StaticTextParam title;
    title.LoadParam(xml, "title");
    EXPECT_EQ(title.name, "title") << "the section names the widget";
    EXPECT_EQ(title.position.x, 3);
    EXPECT_TRUE(title.isEnable);
    EXPECT_TRUE(title.zoom);
    // Only r is given, so the two absent colour keys keep the default of 255.
    EXPECT_EQ(title.color, engine::Color3B(1, 255, 255));
    EXPECT_EQ(title.align, 16u);
    EXPECT_EQ(title.text, "hello");

    StaticImageParam nozoom;
    nozoom.LoadParam(xml, "nozoom");
    EXPECT_FALSE(nozoom.zoom) << "an absent key turns zoom off";

    EditboxParam edit;
    edit.LoadParam(xml, "edit");
    EXPECT_EQ(edit.maxTextNum, 9u);
    EXPECT_TRUE(edit.hideContent);
    // The section does hold a text, "typed", and it is dropped just as it is when read from layout
    // bytes.
    EXPECT_EQ(edit.text, "");
}
