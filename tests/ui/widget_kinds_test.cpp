// A window holding one record of every widget kind loads each as its class.

#include "WidgetsFixture.h"

#include <typeinfo>

#include "Engine/ProgressTimer.h"
#include "Engine/Sprite.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CLinkText.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CTouchImage.h"
#include "SDK/gui/CWidgetForm.h"

using Dax::CWidget;
using Dax::CWidgetForm;

namespace {

// Records are written depth first: a form record states how many direct children follow, and the
// next records fill that count. Changing the order or a count moves records under another parent.
void WriteEveryKind(uiw::UiWriter& w)
{
    // Fourteen counts the direct children, form to guide. radioBox, tabBox and page belong to the
    // counts of radio and tab. The test expects the same number.
    w.Root(NamedRec("root", 0, 0, 960, 640), 14);
    w.Form(NamedRec("form", 0, 0, 100, 100), 0);
    uiw::Button b;
    // Assigning through the uiw::Common base sets just the shared fields, such as name and size,
    // and leaves those particular to the kind at their defaults.
    static_cast<uiw::Common&>(b) = NamedRec("button", 10, 10, 100, 50);
    b.image = "bg.png";
    b.touchImage = "icon.png";
    b.disableImage = "bar.png";
    w.ButtonRec(b);
    uiw::Button box = BoxRec("checkbox", 10, 70);
    // A checkbox shares the button's record layout; the kind passed as second argument is what
    // makes it load as a CCheckbox.
    w.ButtonRec(box, uiw::kCheckbox);
    uiw::Editbox e;
    static_cast<uiw::Common&>(e) = NamedRec("edit", 10, 130, 200, 40);
    // Must stay non-empty: the test expects an edit box without text, which would prove nothing
    // had the record held none.
    e.text = "ignored";
    e.maxTextNum = 12;
    e.hideContent = true;
    w.EditboxRec(e);
    uiw::Icon i;
    static_cast<uiw::Common&>(i) = NamedRec("icon", 10, 180, 60, 60);
    i.foreImage = "icon.png";
    i.foreOffX = 3;
    w.IconRec(i);
    uiw::StaticText link;
    static_cast<uiw::Common&>(link) = NamedRec("link", 10, 250, 50, 20);
    link.text = "go";
    w.LinkText(link);
    uiw::Progress p;
    static_cast<uiw::Common&>(p) = NamedRec("progress", 10, 280, 30, 10);
    p.foreImage = "bar.png";
    p.progressType = 1;
    w.ProgressRec(p);
    uiw::StaticImage img;
    static_cast<uiw::Common&>(img) = NamedRec("image", 300, 10, 100, 50);
    img.image = "bg.png";
    w.Image(img);
    uiw::StaticText text;
    static_cast<uiw::Common&>(text) = NamedRec("text", 300, 70, 100, 20);
    text.text = "t";
    w.Text(text);
    w.Form(NamedRec("radio", 300, 100, 300, 60), 1, uiw::kRadioGroup);
    w.ButtonRec(BoxRec("radioBox", 0, 0), uiw::kCheckbox);
    // Two children: tabBox and page. page declares none of its own, so the scroll record after it
    // is back at the root's level.
    w.Form(NamedRec("tab", 300, 170, 300, 160), 2, uiw::kTab);
    w.ButtonRec(BoxRec("tabBox", 0, 0), uiw::kCheckbox);
    w.Form(NamedRec("page", 0, 60, 300, 100), 0);
    w.ScrollRec(NamedRec("scroll", 600, 10, 300, 200));
    uiw::StaticImage touch;
    static_cast<uiw::Common&>(touch) = NamedRec("touch", 600, 220, 40, 40);
    touch.image = "icon.png";
    w.TouchImage(touch);
    w.GuidePointRec(NamedRec("guide", 700, 300, 1, 1));
}

} // namespace

using WidgetKindsTest = WidgetsTest;

TEST_F(WidgetKindsTest, EveryRecordKindBecomesItsWidget)
{
    uiw::UiWriter w;
    WriteEveryKind(w);
    saveLayout("all.ui", w);
    CWidgetForm* root = CWidgetForm::Node("ui/all.ui");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getChildrenCount(), 14u);

    struct Kind {
        const char* name;
        // A reference because std::type_info can't be copied; the objects typeid yields live until
        // the program ends, so the reference stays valid.
        const std::type_info& type;
    } kinds[] = {
        {"form", typeid(CWidgetForm)},          {"button", typeid(Dax::CButton)},
        {"checkbox", typeid(Dax::CCheckbox)},   {"edit", typeid(Dax::CEditbox)},
        {"icon", typeid(Dax::CIcon)},           {"link", typeid(Dax::CLinkText)},
        {"progress", typeid(Dax::CProgressUI)}, {"image", typeid(Dax::CStaticImage)},
        {"text", typeid(Dax::CStaticText)},     {"radio", typeid(Dax::CRadioGroup)},
        {"tab", typeid(Dax::CTab)},             {"scroll", typeid(Dax::CScrollWidget)},
        {"touch", typeid(Dax::CTouchImage)},    {"guide", typeid(Dax::CGuidePoint)},
    };
    for (const Kind& k : kinds) {
        CWidget* widget = root->GetChild(k.name);
        ASSERT_NE(widget, nullptr) << k.name;
        // typeid gives the run-time class and compares it exactly, where a dynamic_cast would also
        // accept a derived class: a CButton would pass as a CStaticText.
        EXPECT_EQ(typeid(*widget), k.type) << k.name;
    }

    // A few fields of each record arrive.
    auto* button = static_cast<Dax::CButton*>(root->GetChild("button"));
    EXPECT_NE(button->GetTouchImage(), nullptr);
    EXPECT_NE(button->GetDisableImage(), nullptr);
    EXPECT_EQ(button->GetAlign(), 3u);
    auto* edit = static_cast<Dax::CEditbox*>(root->GetChild("edit"));
    EXPECT_EQ(edit->GetText(), "") << "a layout gives an edit box no text";
    EXPECT_EQ(edit->GetMaxTextNum(), 12u);
    EXPECT_TRUE(edit->GetIsHideContent());
    auto* icon = static_cast<Dax::CIcon*>(root->GetChild("icon"));
    ASSERT_NE(icon->GetForeImage(), nullptr);
    // Half the icon's width plus the record's foreOffX: 60 / 2 + 3 = 33.
    EXPECT_EQ(icon->GetForeImage()->getPositionX(), 33);
    auto* bar = static_cast<Dax::CProgressUI*>(root->GetChild("progress"));
    EXPECT_EQ(bar->GetBar()->getMidpoint(), engine::Vec2(1, 0));
    // radioBox and page sit inside the radio and tab forms, so these lookups also need GetChild to
    // search nested forms.
    EXPECT_TRUE(static_cast<Dax::CCheckbox*>(root->GetChild("radioBox"))->GetIsSelected());
    EXPECT_TRUE(root->GetChild("page")->isVisible());
    EXPECT_FALSE(root->GetChild("guide")->isVisible());
    EXPECT_EQ(static_cast<Dax::CTouchImage*>(root->GetChild("touch"))->GetStrImage(), "icon.png");
    drain();
}

TEST_F(WidgetKindsTest, WindowsReachIntoScrolledContent)
{
    uiw::UiWriter w;
    w.Root(NamedRec("root", 0, 0, 960, 640), 1);
    w.ScrollRec(NamedRec("scroll", 100, 100, 300, 200));
    saveLayout("list.ui", w);
    CWidgetForm* root = CWidgetForm::Node("ui/list.ui");
    ASSERT_NE(root, nullptr);
    auto* scroll = dynamic_cast<Dax::CScrollWidget*>(root->GetChild("scroll"));
    ASSERT_NE(scroll, nullptr);
    CWidgetForm* container = new CWidgetForm();
    container->autorelease();
    container->SetIsEnable(true);
    container->setContentSize(engine::Size(300, 600));
    container->SetEventListener(static_cast<CObjectBase*>(&spyO), O(&SpyObject::OnA));
    container->SetName("rows");
    scroll->SetContainer(container);

    // The release test reaches the container through its scroll widget.
    EXPECT_TRUE(root->OnTouchUp(engine::Vec2(150, 150)));
    EXPECT_EQ(log, (std::vector<std::string>{"oA:rows"}));
    log.clear();
    scroll->SetIsEnable(false);
    // Still true: the window takes the release even though the container's listener hears nothing.
    EXPECT_TRUE(root->OnTouchUp(engine::Vec2(150, 150)));
    EXPECT_TRUE(log.empty()) << "a disabled scroll widget passes nothing on";

    // A font refresh rebuilds the texts inside the container.
    Dax::StaticTextParam tp;
    tp.text = "row";
    Dax::CStaticText* row = Dax::CStaticText::Node(&tp);
    // The text hangs under the container, not directly under root, so RefreshFont has to go
    // through the scroll widget to reach it.
    container->addChild(row);
    engine::Node* before = row->GetFontNode();
    ASSERT_NE(before, nullptr);
    // Keeps the old font node alive across the refresh; once freed, its address could be handed to
    // the new node and the comparison would fail by chance.
    before->retain();
    root->RefreshFont();
    EXPECT_NE(row->GetFontNode(), before);
    before->release();
    drain();
}
