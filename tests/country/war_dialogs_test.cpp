// The country war's rules window and entry dialog through the hub against the loopback
// server: the texts drawn, one window each however often they are asked for, the close
// buttons, a layout without a widget leaving no window, and the enter button asking to
// enter only off the war map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CountryKit.h"
#include "Logic/CountryWar/CountryBattleRule.h"
#include "Logic/CountryWar/CountryEnter.h"

namespace {

using namespace countrytest;
using fixtures::ByteWriter;

// Opens and closes the two dialogs by message and by button, and tells the panel object apart from
// the window it holds, since a panel can exist with no window. The lookups return null once a
// panel is gone, which is how closing is observed. Cases start on the war map unless the derived
// fixture turns that off before set-up. What the enter button sends is judged from the requests
// the server received, cleared beforehand and read after a fence.
class WarDialogs : public CountryTest {
protected:
    void SetUp() override
    {
        CountryTest::SetUp();
        Words({106210018, 106210019, 106210020, 106210021, 106210022, 106210023, 106210024, 106210001, 106210002,
               106210003});
    }
    Dax::CCountryBattleRule* Rules()
    {
        return static_cast<Dax::CCountryBattleRule*>(const_cast<void*>(Hub().FindPanel("m_pCountryBattleRule")));
    }
    Dax::CCountryEnter* Entry()
    {
        return static_cast<Dax::CCountryEnter*>(const_cast<void*>(Hub().FindPanel("m_pCountryEnter")));
    }
    // Sends any message without a payload and runs one frame, so the cases pass it the close ids
    // as well.
    void Open(unsigned int id)
    {
        ASSERT_NO_FATAL_FAILURE(Client(id));
        Frames(1);
    }
    // Gives null for a missing form, a missing child or a child that is not a button.
    static Dax::CButton* Button(Dax::CWidgetForm* form, const char* name)
    {
        return form ? dynamic_cast<Dax::CButton*>(form->GetChild(name)) : nullptr;
    }
};

TEST_F(WarDialogs, TheRulesShowTheirSevenTextsOnceAndClose)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open(MsgId::kCountryRuleOpen));
    ASSERT_NE(Rules(), nullptr);
    Dax::CWidgetForm* form = Rules()->GetWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Window("country_guize"), form) << "placed in the registry";
    // The text ids run down while the widget names run up: static_txt takes 106210024 and
    // static_txt7 takes 106210018. Pairing them in the same direction would swap all but the
    // middle one.
    const struct {
        const char* name;
        int text;
    } texts[] = {{"static_txt", 106210024},  {"static_txt2", 106210023}, {"static_txt3", 106210022},
                 {"static_txt4", 106210021}, {"static_txt5", 106210020}, {"static_txt6", 106210019},
                 {"static_txt7", 106210018}};
    for (const auto& t : texts)
        EXPECT_EQ(Text(form, t.name), T(t.text)) << t.name;

    Dax::CCountryBattleRule* first = Rules();
    ASSERT_NO_FATAL_FAILURE(Open(MsgId::kCountryRuleOpen));
    EXPECT_EQ(Rules(), first);
    // Checked apart from the panel, because the same panel could still have built itself a second
    // window.
    EXPECT_EQ(Rules()->GetWindow(), form) << "a second ask changes nothing";

    Tap(Button(form, "currency_btn_close_u21"));
    ASSERT_TRUE(UntilHandled(MsgId::kCountryRuleClose));
    Frames(1);
    EXPECT_EQ(Rules(), nullptr);
    EXPECT_EQ(Window("country_guize"), nullptr);
}

TEST_F(WarDialogs, ALayoutWithoutAWidgetLeavesNoWindow)
{
    // Each layout loses a single widget whose text the other cases expect to be filled. The cuts
    // are set before either window is asked for, so they apply when it is built.
    m_cuts[uiw::kWarRulesLayout].without = {"static_txt7"};
    m_cuts[uiw::kWarEnterLayout].without = {"static_txt_xx"};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open(MsgId::kCountryRuleOpen));
    ASSERT_NO_FATAL_FAILURE(Open(MsgId::kCountryEnterOpen));
    ASSERT_NE(Rules(), nullptr);
    ASSERT_NE(Entry(), nullptr);
    EXPECT_EQ(Rules()->GetWindow(), nullptr);
    EXPECT_EQ(Entry()->GetWindow(), nullptr);
    EXPECT_EQ(Window("country_guize"), nullptr);
    EXPECT_EQ(Window("huodongtishi"), nullptr);
    // The panels exist without windows here, so closing has to remove them with no window to take
    // down.
    ASSERT_NO_FATAL_FAILURE(Open(MsgId::kCountryRuleClose));
    ASSERT_NO_FATAL_FAILURE(Open(MsgId::kCountryEnterClose));
    EXPECT_EQ(Rules(), nullptr);
    EXPECT_EQ(Entry(), nullptr);
}

TEST_F(WarDialogs, OnTheWarMapEnterOnlyClosesTheDialog)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open(MsgId::kCountryEnterOpen));
    ASSERT_NE(Entry(), nullptr);
    Dax::CWidgetForm* form = Entry()->GetWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, "static_txt_nr"), T(106210003));
    EXPECT_EQ(Text(form, "static_txt_xx"), T(106210001));
    EXPECT_EQ(Button(form, "currency_btn_banner2_d3")->GetText(), T(106210002));
    Dax::CCountryEnter* first = Entry();
    ASSERT_NO_FATAL_FAILURE(Open(MsgId::kCountryEnterOpen));
    EXPECT_EQ(Entry(), first);
    EXPECT_EQ(Entry()->GetWindow(), form);

    // Clears earlier requests, so the empty list at the end speaks for this tap alone.
    Requests(MsgId::kCountryWarEnter);
    Tap(Button(form, "currency_btn_banner2_d3"));
    ASSERT_TRUE(UntilHandled(MsgId::kCountryEnterClose));
    Frames(1);
    EXPECT_EQ(Entry(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_TRUE(Requests(MsgId::kCountryWarEnter).empty());
}

class WarDialogsOffTheMap : public WarDialogs {
protected:
    void SetUp() override
    {
        // Set ahead of the base set-up, so that everything it prepares already sees the changed
        // start.
        m_startOnWarMap = false;
        WarDialogs::SetUp();
    }
};

TEST_F(WarDialogsOffTheMap, EnterAsksToEnterTheWarAndCloseDoesNot)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_EQ(Hero()->GetMapID(), kPlainMap);
    Requests(MsgId::kCountryWarEnter);
    // Both buttons make the dialog vanish, so its closing can't tell them apart; the sent requests
    // do. Close must send nothing, and enter one request holding a single byte of value 1.
    const struct {
        const char* button;
        std::vector<std::string> sent;
    } cases[] = {{"currency_btn_close_u1", {}}, {"currency_btn_banner2_d3", {std::string("\x01", 1)}}};
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Open(MsgId::kCountryEnterOpen));
        ASSERT_NE(Entry(), nullptr);
        Tap(Button(Entry()->GetWindow(), c.button));
        ASSERT_TRUE(FramesUntil([&] { return Entry() == nullptr; })) << c.button;
        // Waiting for an arrival makes sense just where one is expected; the close case relies on
        // the fence below before its list is read as empty.
        if (!c.sent.empty()) {
            ASSERT_TRUE(WaitAtServer(MsgId::kCountryWarEnter, 1));
        }
        ASSERT_NO_FATAL_FAILURE(Fence());
        EXPECT_EQ(Requests(MsgId::kCountryWarEnter), c.sent) << c.button;
    }
}

} // namespace
