// The options panel against its layouts: platform profiles on the introduction
// texts, tabs and buttons; layouts that lack a text, a label, a required widget or
// the exit-game page.

#include "SettingsPanelFixture.h"

#include <set>

using namespace settingstest;

namespace {

// One row of the platform table: the login state to set up and what the opened panel must then
// show. A null caption means the matching button must exist yet be invisible, so its text is not
// compared.
struct ProfileCase {
    const char* what;
    bool loginData;
    // Not used when loginData is false, because the login object is then dropped altogether.
    int platformId;
    const char* intro[5];
    const char* home;  // null: hidden
    bool update;
    const char* forum;     // null: hidden
    const char* question;  // null: hidden
    const char* tab;
};

class SettingsProfileTest : public SettingsPanelTest, public ::testing::WithParamInterface<ProfileCase>
{
};

TEST_P(SettingsProfileTest, PlatformChoosesTextsTabsAndButtons)
{
    const ProfileCase& c = GetParam();
    // The login data has to be in place before Open, since the panel is checked as it stands right
    // after opening. Dropping the object and giving an id without a profile are two separate
    // routes to the same default texts.
    if (!c.loginData)
        m_login.reset();
    else
        m_login->m_nPlatformId = c.platformId;
    Open();
    // The index runs from 0 while the widget names count from 1, so the message adds 1: a failure
    // at i = 4 is reported as text 5, the widget intro5_txt.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(TextOf(uiw::OptionsIntroTexts()[i]), c.intro[i]) << "introduction text " << i + 1;
    struct Shown {
        const char* name;
        const char* caption;
    };
    const Shown buttons[] = {
        {"currency_btn221", c.home},
        {"currency_btn2211", c.forum},
        {"currency_btn412", c.question},
    };
    // A profile hides a button rather than removing it, so a null pointer fails the test even
    // where the button should not be seen. The caption pointer serves twice: being non-null is the
    // expected visibility, and its content is the expected text.
    for (const Shown& b : buttons) {
        Dax::CButton* button = Button(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->isVisible(), b.caption != nullptr) << b.name;
        if (b.caption) {
            EXPECT_EQ(button->GetText(), b.caption) << b.name;
        }
    }
    // The update button stands apart from the table above because just its visibility depends on
    // the profile. Its caption is the same for each row and is checked even when the button is
    // hidden, as in UpdateHidden.
    ASSERT_NE(Button("currency_btn411"), nullptr);
    EXPECT_EQ(Button("currency_btn411")->isVisible(), c.update);
    EXPECT_EQ(TextOf("currency_btn411"), T(107410001));
    EXPECT_EQ(TextOf("currency_btn_long_u1"), T(107410004));
    EXPECT_EQ(TextOf("currency_btn_close_u1"), uiw::LayoutText("currency_btn_close_u1")) << "the layout's caption";
    Dax::CTab* tabs = Find<Dax::CTab>("lable_xx");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->GetSelectedButton(), c.tab);
}

// The forum and question captions stay the fixed ones unless the profile names its own.
const char* const kForum = "t102110001";
const char* const kQuestion = "t102120001";

// The first two rows expect identical results, which pins both fallback routes to the default. Row
// 110 differs from them the most: forum and question appear, the home button gets another caption
// and the selected tab is currency_btn504 instead of currency_btn503. The row's first field
// becomes part of the test name, so it must be unique and consist of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Platforms, SettingsProfileTest,
    ::testing::Values(
        ProfileCase{"UnknownId", true, 9999, {"t107420100", "t107420101", "t107420102", "", ""}, "t107420108", true,
                    nullptr, nullptr, "currency_btn503"},
        ProfileCase{"NoLoginData", false, 0, {"t107420100", "t107420101", "t107420102", "", ""}, "t107420108", true,
                    nullptr, nullptr, "currency_btn503"},
        ProfileCase{"FiveTexts", true, 105,
                    {"t107420100", "t107420101", "t107420102", "t107420103", "t107420104"}, "t107420107", true,
                    nullptr, nullptr, "currency_btn503"},
        ProfileCase{"HomePageHidden", true, 109,
                    {"t107420117", "t107420118", "t107420119", "t107420120", "t107420121"}, nullptr, true, nullptr,
                    nullptr, "currency_btn503"},
        ProfileCase{"ForumQuestionAndServiceTab", true, 110,
                    {"t107420132", "t107420133", "t107420134", "t107420135", ""}, "t102110002", true, kForum,
                    kQuestion, "currency_btn504"},
        ProfileCase{"UpdateHidden", true, 112, {"t107420109", "t107420101", "t107420102", "t107420110", ""},
                    nullptr, false, nullptr, nullptr, "currency_btn503"},
        ProfileCase{"ForumWithItsOwnCaption", true, 122,
                    {"t110410000", "t110410001", "t110410002", "t110410003", ""}, "t107420108", true, "t110410004",
                    nullptr, "currency_btn503"}),
    [](const ::testing::TestParamInfo<ProfileCase>& info) { return std::string(info.param.what); });

TEST(SettingsProfiles, EveryListedPlatformHasAProfileAndOthersTheDefault)
{
    // Profiles are compared by address, not by content, so ProfileFor must return a reference to
    // one shared object and not to an equal copy. The id 111 lies between 110 and 112, which have
    // profiles of their own, and so catches a lookup that treats the ids as a continuous range.
    const Dax::CSettingUI::SProfile& fallback = Dax::CSettingUI::DefaultProfile();
    EXPECT_EQ(&Dax::CSettingUI::ProfileFor(0), &fallback);
    EXPECT_EQ(&Dax::CSettingUI::ProfileFor(-1), &fallback);
    EXPECT_EQ(&Dax::CSettingUI::ProfileFor(111), &fallback);
    // Sixteen further profiles, each reached by some platform.
    std::set<const Dax::CSettingUI::SProfile*> reached;
    // The set holds addresses, so platforms that share a profile count once. Id 0 brings in the
    // default, and sixteen others make 17. A profile added for an id below 1000 changes this
    // total, while one for a higher id would go unnoticed here.
    for (int id = 0; id < 1000; ++id)
        reached.insert(&Dax::CSettingUI::ProfileFor(id));
    EXPECT_EQ(reached.size(), 17u);
}

// The introduction texts are applied all or none: with one of the five absent, the other four keep
// the layout's wording instead of being partly replaced. The tab choice is given up along with
// them, so platform 110 stays on currency_btn503 although its profile names currency_btn504.
TEST_F(SettingsPanelTest, LayoutWithoutTheFifthTextKeepsTextsAndTabs)
{
    m_login->m_nPlatformId = 110;  // a profile that would open the service tab
    uiw::OptionsOptions options;
    options.without = {"intro5_txt"};
    Open(options);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(TextOf(uiw::OptionsIntroTexts()[i]), uiw::LayoutText(uiw::OptionsIntroTexts()[i]));
    ASSERT_NE(Find<Dax::CTab>("lable_xx"), nullptr);
    EXPECT_EQ(Find<Dax::CTab>("lable_xx")->GetSelectedButton(), "currency_btn503");
    // The rest of the profile still applies.
    ASSERT_NE(Button("currency_btn2211"), nullptr);
    EXPECT_TRUE(Button("currency_btn2211")->isVisible());
    EXPECT_EQ(TextOf("currency_btn221"), "t102110002");
}

TEST_F(SettingsPanelTest, EveryLabelIsSetOnACompleteLayout)
{
    Open();
    // Six characters are enough to tell a label that was set from one still carrying its layout
    // text. Exact ids are then checked for three labels, one of them on the exit page, which is
    // reached through GetExitPage.
    for (const std::string& label : uiw::OptionsLabels())
        EXPECT_EQ(TextOf(label).substr(0, 6), "t10741") << label;
    EXPECT_EQ(TextOf("static_yxfw"), T(107410003));
    EXPECT_EQ(TextOf("static_txt_yxtxsz_12"), T(107410027));
    Dax::CWidgetForm* page = m_panel->GetExitPage();
    ASSERT_NE(page, nullptr);
    auto* onPage = dynamic_cast<Dax::CStaticText*>(page->GetChild("static_txt_zswzxx"));
    ASSERT_NE(onPage, nullptr);
    EXPECT_EQ(onPage->GetText(), T(107410024));
}

// Labels are set in a fixed order, and the first one not found ends the run without undoing the
// earlier ones. Here four labels get their texts, then the gap is met and the rest keep the
// layout's. A change to the labelling order moves names between the two groups below.
TEST_F(SettingsPanelTest, MissingLabelStopsTheLabellingThere)
{
    uiw::OptionsOptions options;
    options.without = {"static_txt_yxjhsz_2"};
    Open(options);
    // Before it in labelling order.
    EXPECT_EQ(TextOf("static_yxfw"), T(107410003));
    EXPECT_EQ(TextOf("static_txt_tcyx"), T(107410005));
    EXPECT_EQ(TextOf("static_txt_yxjhsz_4"), T(107410006));
    EXPECT_EQ(TextOf("static_txt_yxjhsz_3"), T(107410007));
    // It and everything after.
    for (const char* later : {"static_txt_yxjhsz_1", "static_txt_yxjhsz", "static_txt_yxtxsz_11",
                              "static_txt_yxtxsz", "static_txt_mc", "static_txt_yxjhsz_6", "static_txt_yxtxsz_12"})
        EXPECT_EQ(TextOf(later), uiw::LayoutText(later));
    ASSERT_NE(m_panel->GetExitPage(), nullptr);
    // The label on the exit page comes later in the same order, so the gap in the main form leaves
    // it unset too, although the page itself was created.
    auto* onPage = dynamic_cast<Dax::CStaticText*>(m_panel->GetExitPage()->GetChild("static_txt_zswzxx"));
    ASSERT_NE(onPage, nullptr);
    EXPECT_EQ(onPage->GetText(), uiw::LayoutText("static_txt_zswzxx"));
    // The labels are all the layout lacks: the panel works.
    EXPECT_TRUE(m_settings->isLocked());
    ASSERT_TRUE(Tap(Box("currency_checkbox_grid19")));
    EXPECT_TRUE(m_settings->getClientValue(Dax::CLIENT_HIDE_GUILD_NAME));
}

// One widget the panel cannot do without, and whether it is absent or replaced by a text widget of
// the same name.
struct BrokenCase {
    const char* what;
    const char* name;
    bool wrongKind;  // present but of another kind
};

class SettingsRequiredWidgetTest : public SettingsPanelTest, public ::testing::WithParamInterface<BrokenCase>
{
};

// A single unusable widget makes the whole setup stop: the form remains visible, but no box or
// button is connected and the settings are not locked. This differs from a missing label, after
// which the panel still works.
TEST_P(SettingsRequiredWidgetTest, FormStaysWithoutHandlersAndTheSettingsUnlocked)
{
    const BrokenCase& c = GetParam();
    uiw::OptionsOptions options;
    (c.wrongKind ? options.asText : options.without).insert(c.name);
    // Set before opening so that the unticked box below means something: with a word of 0 it would
    // be unticked in any case.
    Words(Dax::CLIENT_HIDE_NAME, 0);
    Open(options);
    ASSERT_NE(m_panel->GetForm(), nullptr);
    EXPECT_EQ(m_mgr->getChildren().size(), 1u) << "the form is on screen";
    EXPECT_FALSE(m_settings->isLocked());
    ASSERT_NE(Box("currency_checkbox_grid13"), nullptr);
    EXPECT_FALSE(Box("currency_checkbox_grid13")->GetIsSelected()) << "boxes are not ticked from the words";

    Dax::CCheckbox* box = Box("currency_checkbox_grid14");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(Tap(box));
    EXPECT_TRUE(box->GetIsSelected()) << "the box flips itself";
    EXPECT_EQ(m_settings->GetClientWord(), unsigned(Dax::CLIENT_HIDE_NAME)) << "but no switch follows";
    // The buttons that are there post nothing, and nothing got relabelled.
    for (const char* name : {"currency_btn_close_u1", "currency_btn411", "currency_btn_long_u1"}) {
        // One side is a std::string, so the characters are compared and not the two pointers. The
        // skip is needed for the rows that remove one of these three buttons, as there is then
        // nothing to tap.
        if (name == std::string(c.name))
            continue;
        EXPECT_TRUE(Tap(Button(name))) << name;
        EXPECT_EQ(TextOf(name), uiw::LayoutText(name));
    }
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(TextOf("static_yxfw"), uiw::LayoutText("static_yxfw"));

    // Destroying the panel sends the words even though setup never finished. They equal the ones
    // put in at the start, which shows that the tap on the box changed nothing.
    m_panel.reset();
    ASSERT_EQ(m_sent.size(), 1u) << "closing still reports";
    EXPECT_EQ(m_sent[0], WordsRequest(Dax::CLIENT_HIDE_NAME, 0));
    EXPECT_FALSE(m_settings->isLocked());
}

// The rows take boxes from both groups, the buttons and the picture, so a check that skips one
// kind of widget shows up. The AsText rows need a check of the type as well as of the name.
INSTANTIATE_TEST_SUITE_P(
    Widgets, SettingsRequiredWidgetTest,
    ::testing::Values(BrokenCase{"FirstBox", "currency_checkbox_grid11", false},
                      BrokenCase{"LastBoxOfGroupOne", "currency_checkbox_grid118", false},
                      BrokenCase{"LastBoxOfGroupTwo", "currency_checkbox_grid117", false},
                      BrokenCase{"BoxAsText", "currency_checkbox_grid112", true},
                      BrokenCase{"Close", "currency_btn_close_u1", false},
                      BrokenCase{"LeaveGame", "currency_btn_long_u1", false},
                      BrokenCase{"HomePageAsText", "currency_btn221", true},
                      BrokenCase{"Update", "currency_btn411", false}, BrokenCase{"Picture", "icon_mrtp", false},
                      BrokenCase{"PictureAsText", "icon_mrtp", true}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.what); });

// The counterpart of the required widgets: with these three gone the panel still locks the
// settings, applies the introduction texts and reacts to boxes. Without its button the service tab
// cannot be selected, so currency_btn503 stays.
TEST_F(SettingsPanelTest, OptionalWidgetsMayBeMissing)
{
    m_login->m_nPlatformId = 110;  // shows forum and question, opens the service tab
    uiw::OptionsOptions options;
    options.without = {"currency_btn2211", "currency_btn412", "currency_btn504"};
    Open(options);
    EXPECT_TRUE(m_settings->isLocked());
    ASSERT_NE(Find<Dax::CTab>("lable_xx"), nullptr);
    EXPECT_EQ(Find<Dax::CTab>("lable_xx")->GetSelectedButton(), "currency_btn503");
    EXPECT_EQ(TextOf("intro1_txt"), "t107420132");
    ASSERT_TRUE(Tap(Box("currency_checkbox_grid116")));
    EXPECT_TRUE(m_settings->getClientValue(Dax::CLIENT_NO_EQUIP_PROMPT));
}

// One way of ending up without an exit page: no layout for it, or a scroll area that is absent or
// of another kind. A null name leaves the layout's widgets as they are.
struct ExitPageCase {
    const char* what;
    bool exitPage;
    const char* without;
    const char* asText;
};

class SettingsExitPageTest : public SettingsPanelTest, public ::testing::WithParamInterface<ExitPageCase>
{
};

// The exit page is dealt with after the boxes and buttons are connected and the settings locked,
// but before labelling. A failure there leaves a working panel whose labels are all untouched, and
// the lock stays until the panel is destroyed.
TEST_P(SettingsExitPageTest, MissingExitPageKeepsTheSettingsLockedUntilThePanelGoes)
{
    const ExitPageCase& c = GetParam();
    uiw::OptionsOptions options;
    options.exitPage = c.exitPage;
    // The null check must stay, because building a std::string from a null pointer is undefined.
    if (c.without)
        options.without.insert(c.without);
    if (c.asText)
        options.asText.insert(c.asText);
    Open(options);
    EXPECT_EQ(m_panel->GetExitPage(), nullptr);
    EXPECT_TRUE(m_settings->isLocked());
    // While the lock is held, DataInit must not overwrite the words; the client word stays 0 in
    // spite of the flag passed in.
    m_settings->DataInit(Dax::CLIENT_HIDE_PLAYER, 0);
    EXPECT_EQ(m_settings->GetClientWord(), 0u) << "server words stay out";
    EXPECT_EQ(TextOf("static_yxfw"), uiw::LayoutText("static_yxfw")) << "labels keep the layout's texts";
    // Just the NoExitPageLayout row still has a scroll area; there it must be left without a
    // container.
    if (Dax::CScrollWidget* scroll = Find<Dax::CScrollWidget>("flip_area_tcyx")) {
        EXPECT_EQ(scroll->GetContainer(), nullptr);
    }
    // Boxes and buttons work.
    ASSERT_TRUE(Tap(Box("currency_checkbox_grid112")));
    EXPECT_TRUE(m_settings->getServerValue(Dax::SERVER_SWITCH_1));
    ASSERT_TRUE(Tap(Button("currency_btn_close_u1")));
    EXPECT_EQ(Posted(), (std::vector<unsigned int>{176}));
    // The page was not kept: nothing of it outlives the frame.
    drain();
    m_panel.reset();
    EXPECT_FALSE(m_settings->isLocked());
    ASSERT_EQ(m_sent.size(), 1u);
    // The client word 0 confirms that the refused DataInit value was not kept for later, and the
    // server word 1 comes from the one box tapped above.
    EXPECT_EQ(m_sent[0], WordsRequest(0, 1));
}

INSTANTIATE_TEST_SUITE_P(Pages, SettingsExitPageTest,
                         ::testing::Values(ExitPageCase{"NoExitPageLayout", false, nullptr, nullptr},
                                           ExitPageCase{"NoScrollArea", true, "flip_area_tcyx", nullptr},
                                           ExitPageCase{"ScrollAreaAsText", true, nullptr, "flip_area_tcyx"}),
                         [](const ::testing::TestParamInfo<ExitPageCase>& info) {
                             return std::string(info.param.what);
                         });

} // namespace
