// The dev server's script panel: its open-panel message reaches the script, which builds
// the gift box with the panel's title and caption; the button sends the panel's script call
// request with all its parameters and, as the button closes its panel, the window goes.

#include "ScriptPanelKit.h"

#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"

namespace hudtest {
namespace {

TEST_F(ScriptPanelTest, TheServersPanelOpensAndItsButtonSendsTheRequest)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_TRUE(m_game.send(devserver::ScriptPlay::PanelFrame()));
    ASSERT_TRUE(UntilHandled(148102));
    Frames(1);
    Dax::CWidgetForm* panel = Window(devserver::ScriptPlay::kPanelName);
    ASSERT_NE(panel, nullptr);
    // The title's four characters and the caption's two are drawn as glyphs.
    Dax::CStaticText* title = dynamic_cast<Dax::CStaticText*>(panel->GetChild("static_txt1"));
    Dax::CButton* button = dynamic_cast<Dax::CButton*>(panel->GetChild("currency_btn211"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(title->GetText(), devserver::ScriptPlay::kTitle);
    EXPECT_EQ(button->GetText(), devserver::ScriptPlay::kButtonText);
    auto glyphs = [](const engine::Node* node) {
        size_t n = 0;
        for (const engine::DrawOp& op : DrawnIn(node))
            n += op.kind == "sprite" ? 1 : 0;
        return n;
    };
    EXPECT_EQ(glyphs(title), 4u);
    EXPECT_GE(glyphs(button), 2u);
    EXPECT_TRUE(AtServer(148201).empty());

    Tap(panel->GetChild("currency_btn211"));
    const std::vector<loopback::ReceivedFrame> calls = AtServer(148201, 1);
    ASSERT_EQ(calls.size(), 1u);
    Dax::CDataParse in(calls[0].payload.data(), static_cast<unsigned>(calls[0].payload.size()));
    EXPECT_EQ(in.ReadINT(), devserver::ScriptPlay::kScriptId);
    EXPECT_EQ(in.ReadString(), devserver::ScriptPlay::kMethod);
    ASSERT_EQ(in.ReadINT16(), 2);
    EXPECT_EQ(in.ReadString(), devserver::ScriptPlay::kParams[0]);
    EXPECT_EQ(in.ReadString(), devserver::ScriptPlay::kParams[1]);
    EXPECT_TRUE(in.End());
    EXPECT_FALSE(in.Failed());
    // The button closes its panel: the close goes through the main queue.
    ASSERT_TRUE(UntilHandled(148388));
    Frames(1);
    EXPECT_EQ(Window(devserver::ScriptPlay::kPanelName), nullptr);
}

}  // namespace
}  // namespace hudtest
