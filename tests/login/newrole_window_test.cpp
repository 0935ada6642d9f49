// The new-role window: the name rules of the join button, the drawn names (seeded by
// the second, gender-bound, cut at whole characters), the gender boxes, the request
// the login module sends and the refusal.

#include "Config/UITextFormat.h"
#include "LoginWindowsFixture.h"
#include "Logic/Login/CNewRoleUI.h"
#include "SDK/gui/CRadioGroup.h"

namespace {

using logintest::Text;

// One call of the sendNewRole hook, kept so that a test can check what would have gone to the
// server and how often.
struct Sent {
    std::string name;
    int gender;
    int flag;
};

struct Stat {
    int main, sub;
    std::string value;
};

// The window reaches the outside through three hooks, and here they write into the fixture's
// vectors and read its clock. The hooks capture the fixture, so the window must not outlive it.
class NewRoleWindowTest : public logintest::LoginWindowsTest
{
protected:
    void SetUp() override
    {
        LoginWindowsTest::SetUp();
        m_ui.reset(new Dax::CNewRoleUI());
        Dax::CNewRoleUI::Hooks hooks;
        hooks.sendNewRole = [this](const std::string& name, int gender, int flag) {
            m_sent.push_back({name, gender, flag});
        };
        hooks.statistics = [this](int a, int b, const std::string& v) { m_stats.push_back({a, b, v}); };
        hooks.nowSeconds = [this] { return m_seconds; };
        m_ui->SetHooks(hooks);
        // With one entry in each list a draw has one possible result per gender, 赵云 for the man
        // and 赵月 for the woman, whatever the seed is.
        Lists({"赵"}, {"云"}, {"月"});
    }
    void TearDown() override
    {
        // The window is destroyed first, while what the base fixture set up still exists.
        m_ui.reset();
        LoginWindowsTest::TearDown();
    }
    void Lists(std::vector<std::string> family, std::vector<std::string> men, std::vector<std::string> women)
    {
        // The order of the array matters: family names, then the men's given names, then the
        // women's.
        std::vector<std::string> lists[3] = {family, men, women};
        m_ui->SetNameLists(lists);
    }
    void Open()
    {
        // A fatal assertion leaves just this helper, not the test that called it, so callers wrap
        // Open in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(m_ui->_InitNewRoleUI(Dax::CNewRoleUI::kLayout));
        m_ui->_OpenNewRoleUI();
    }
    // Looks the widget up afresh on each call, so no pointer is kept across a rebuild of the form.
    // Null means that there is no form, no child of that name, or a child of another type.
    template <class T>
    T* Find(const char* name) const
    {
        Dax::CWidgetForm* form = m_ui->GetForm();
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    Dax::CEditbox* NameBox() const { return Find<Dax::CEditbox>("nameEdit"); }
    Dax::CStaticText* Status() const { return Find<Dax::CStaticText>("staticEditBox"); }
    Dax::CButton* Join() const { return Find<Dax::CButton>("joinButton"); }
    Dax::CButton* Return() const { return Find<Dax::CButton>("returnButton"); }
    Dax::CRadioGroup* Group() const { return Find<Dax::CRadioGroup>("sexSelRadioGroup"); }

    // The clock the window sees. It stands still until a test moves it, which makes the seed of a
    // draw repeatable.
    long long m_seconds = 1700000000;
    std::vector<Sent> m_sent;
    std::vector<Stat> m_stats;
    std::unique_ptr<Dax::CNewRoleUI> m_ui;
};

TEST_F(NewRoleWindowTest, JoinChecksTheNameLengthInBytes)
{
    // The limits are 2 to 18 bytes, not characters. A Chinese character here takes three bytes in
    // UTF-8, so six of them (18 bytes) pass and seven (21 bytes) are refused. The empty name has a
    // text of its own, apart from the one for a wrong length.
    struct Case {
        std::string name;
        int text;  // status line text; 106621003 when the request goes out
    } cases[] = {
        {"", 106621001},
        {"a", 106621002},
        {"ab", 106621003},
        {std::string(18, 'n'), 106621003},
        {std::string(19, 'n'), 106621002},
        {"一二三四五六", 106621003},
        {"一二三四五六七", 106621002},
    };
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const Case& c : cases) {
        m_sent.clear();
        ASSERT_NE(Join(), nullptr);
        // A row whose request went out leaves both buttons disabled, so they are enabled again
        // before the next row is tapped.
        Join()->SetIsEnable(true);
        Return()->SetIsEnable(true);
        ASSERT_NE(NameBox(), nullptr);
        NameBox()->SetText(c.name);
        ASSERT_TRUE(Tap(Join())) << c.name;
        EXPECT_EQ(Status()->GetText(), Text(c.text)) << c.name;
        EXPECT_TRUE(Status()->isVisible());
        const bool sent = c.text == 106621003;
        // Fatal, because the check of the first record below needs that record to exist.
        ASSERT_EQ(m_sent.size(), sent ? 1u : 0u) << c.name;
        ASSERT_NE(Join(), nullptr);
        EXPECT_EQ(Join()->GetIsEnable(), !sent) << c.name;
        EXPECT_EQ(Return()->GetIsEnable(), !sent) << c.name;
        if (sent) {
            EXPECT_EQ(m_sent[0].name, c.name);
        }
    }
}

TEST_F(NewRoleWindowTest, RequestCarriesTheSelectedBoxGenderAndAStatisticsRecord)
{
    // The four values are worked out once, before the loop changes m_seconds, so the clock runs
    // through 1700000000 to 1700000003 and does not jump further on each pass.
    for (long long second : {m_seconds, m_seconds + 1, m_seconds + 2, m_seconds + 3}) {
        m_seconds = second;
        m_sent.clear();
        m_stats.clear();
        // On the first pass nothing has been opened yet, so this also covers closing a window that
        // was never built.
        m_ui->CloseCreUI();
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_NE(Group(), nullptr);
        // The test does not force a gender. It takes the box that opening selected and derives the
        // expected name, gender number and statistics text from it.
        const bool woman = Group()->GetSelectedButton() == "womenCheckbox";
        ASSERT_NE(Group(), nullptr);
        ASSERT_TRUE(woman || Group()->GetSelectedButton() == "manCheckbox");
        ASSERT_NE(NameBox(), nullptr);
        EXPECT_EQ(NameBox()->GetText(), woman ? "赵月" : "赵云");
        ASSERT_TRUE(Tap(Join()));
        ASSERT_EQ(m_sent.size(), 1u);
        // The request carries the gender as a number, 1 for the man and 2 for the woman, while the
        // statistics value below spells it out after a semicolon.
        EXPECT_EQ(m_sent[0].gender, woman ? 2 : 1);
        EXPECT_EQ(m_sent[0].flag, 0);
        ASSERT_EQ(m_stats.size(), 1u);
        EXPECT_EQ(m_stats[0].main, 9);
        EXPECT_EQ(m_stats[0].sub, 96);
        EXPECT_EQ(m_stats[0].value, woman ? "赵月;女" : "赵云;男");
    }
}

TEST_F(NewRoleWindowTest, DrawsWithinOneSecondGiveTheSameName)
{
    // Several names per list give 30 combinations for either gender, so two equal draws point to
    // the unchanged second and not to a lack of choice.
    Lists({"赵", "钱", "孙", "李", "周", "吴"}, {"云", "风", "山", "河", "石"}, {"月", "花", "雪", "霜", "露"});
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CButton* roll = Find<Dax::CButton>("rollnameBtn");
    ASSERT_TRUE(Tap(roll));
    ASSERT_NE(NameBox(), nullptr);
    const std::string first = NameBox()->GetText();
    // Without this check two empty names would count as the same draw.
    ASSERT_FALSE(first.empty());
    ASSERT_TRUE(Tap(roll));
    ASSERT_NE(NameBox(), nullptr);
    EXPECT_EQ(NameBox()->GetText(), first);
}

TEST_F(NewRoleWindowTest, SwitchingGenderDrawsANameOfThatGenderOnlyOnAChange)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CCheckbox* man = Find<Dax::CCheckbox>("manCheckbox");
    Dax::CCheckbox* woman = Find<Dax::CCheckbox>("womenCheckbox");
    ASSERT_TRUE(man && woman);
    // Whichever box opening selected, the man is selected after this tap, so the tap on the woman
    // further down is a real change.
    ASSERT_TRUE(Tap(man));
    EXPECT_EQ(m_ui->GetGender(), 1);
    ASSERT_NE(NameBox(), nullptr);
    EXPECT_EQ(NameBox()->GetText(), "赵云");
    ASSERT_TRUE(Tap(woman));
    EXPECT_EQ(m_ui->GetGender(), 2);
    ASSERT_NE(NameBox(), nullptr);
    EXPECT_EQ(NameBox()->GetText(), "赵月");
    // The same box again: the typed name stays.
    NameBox()->SetText("自取");
    ASSERT_TRUE(Tap(woman));
    ASSERT_NE(NameBox(), nullptr);
    EXPECT_EQ(NameBox()->GetText(), "自取");
    EXPECT_EQ(m_ui->GetGender(), 2);
}

TEST_F(NewRoleWindowTest, DrawnNameIsHeldTo21BytesAtAWholeCharacter)
{
    // Both given-name lists are equal, so the box selected on opening has no effect on the result.
    Lists({"欧阳上官"}, {"长长长长长"}, {"长长长长长"});
    ASSERT_NO_FATAL_FAILURE(Open());
    // 12 + 15 bytes drawn: cut to seven characters (21 bytes).
    ASSERT_NE(NameBox(), nullptr);
    EXPECT_EQ(NameBox()->GetText(), "欧阳上官长长长");
    // 2 + 21 bytes are drawn. Byte 21 would fall inside the seventh Chinese character, so the cut
    // goes back to 20 bytes: "ab" and six whole characters.
    Lists({"ab"}, {"长长长长长长长"}, {"长长长长长长长"});
    // The handler is called directly and with no sender, so it has to draw without one.
    m_ui->OnRandName(nullptr);
    ASSERT_NE(NameBox(), nullptr);
    EXPECT_EQ(NameBox()->GetText(), "ab长长长长长长");
    EXPECT_EQ(Dax::CutUTF8(NameBox()->GetText(), 21), NameBox()->GetText());
}

TEST_F(NewRoleWindowTest, EmptyListsGiveAnEmptyName)
{
    // Either half missing empties the whole name: the first row has no family names, the second no
    // given names. A lone family or given name is not offered.
    struct Case {
        std::vector<std::string> family, men, women;
    } cases[] = {{{}, {"云"}, {"月"}}, {{"赵"}, {}, {}}};
    for (const Case& c : cases) {
        Lists(c.family, c.men, c.women);
        // The lists are set before the window is reopened, because opening draws the name.
        m_ui->CloseCreUI();
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_NE(NameBox(), nullptr);
        EXPECT_EQ(NameBox()->GetText(), "");
        ASSERT_TRUE(Tap(Join()));
        EXPECT_EQ(Status()->GetText(), Text(106621001));
        EXPECT_TRUE(m_sent.empty());
    }
}

TEST_F(NewRoleWindowTest, TypingHidesTheStatusAndARefusalReenablesTheButtons)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(NameBox(), nullptr);
    // One byte is below the minimum, which is the quick way to get a visible status line.
    NameBox()->SetText("a");
    ASSERT_TRUE(Tap(Join()));
    EXPECT_TRUE(Status()->isVisible());
    m_ui->OnNameInput("ab");
    EXPECT_FALSE(Status()->isVisible());
    EXPECT_EQ(Status()->GetText(), "");

    ASSERT_NE(NameBox(), nullptr);
    // Nine bytes, within the limits, so the request goes out and the buttons stay disabled until
    // an answer comes.
    NameBox()->SetText("好名字");
    ASSERT_TRUE(Tap(Join()));
    ASSERT_NE(Join(), nullptr);
    ASSERT_FALSE(Join()->GetIsEnable());
    // The refusal's own text is shown as it is, and the name box is emptied so that the player
    // starts over.
    m_ui->OnRefused("名字已被使用");
    ASSERT_NE(NameBox(), nullptr);
    EXPECT_EQ(NameBox()->GetText(), "");
    EXPECT_EQ(Status()->GetText(), "名字已被使用");
    EXPECT_TRUE(Status()->isVisible());
    ASSERT_NE(Join(), nullptr);
    EXPECT_TRUE(Join()->GetIsEnable());
    EXPECT_TRUE(Return()->GetIsEnable());
}

TEST_F(NewRoleWindowTest, ReturnPostsBackToTheServerSelection)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(Tap(Return()));
    // The whole list is compared, so one tap must post this message once and nothing else.
    EXPECT_EQ(PostedIds(), (std::vector<unsigned>{302}));
    ASSERT_EQ(m_stats.size(), 1u);
    EXPECT_EQ(m_stats[0].main, 9);
    EXPECT_EQ(m_stats[0].sub, 94);
}

TEST_F(NewRoleWindowTest, MissingWidgetLeavesTheWindowUnbuiltAndOpeningDoesNothing)
{
    for (const char* missing : {"joinButton", "returnButton", "rollnameBtn", "nameEdit", "sexSelRadioGroup",
                                "staticEditBox"}) {
        uiw::LoginLayoutOptions options;
        options.without.insert(missing);
        WriteAssets(options);
        EXPECT_FALSE(m_ui->_InitNewRoleUI(Dax::CNewRoleUI::kLayout)) << missing;
        // Opening after a failed build must neither crash nor build the window by another way.
        m_ui->_OpenNewRoleUI();
        EXPECT_FALSE(m_ui->IsBuilt()) << missing;
        // The failed build must not leave a half-made form behind under the window's name.
        EXPECT_EQ(Window("widget_NewRoleUI"), nullptr) << missing;
    }
    EXPECT_FALSE(m_ui->_InitNewRoleUI(nullptr));
    // Without the backdrop the window still builds.
    uiw::LoginLayoutOptions options;
    options.without.insert("enter_backdrop_chuangjian1");
    WriteAssets(options);
    // The same object builds after all the failed attempts above, so a failure leaves nothing that
    // blocks a later try.
    EXPECT_TRUE(m_ui->_InitNewRoleUI(Dax::CNewRoleUI::kLayout));
    ASSERT_NE(m_ui->GetForm(), nullptr);
    // Building alone does not show the window.
    EXPECT_FALSE(m_ui->GetForm()->isVisible());
    m_ui->CloseCreUI();
    EXPECT_EQ(Window("widget_NewRoleUI"), nullptr);
    EXPECT_FALSE(m_ui->IsBuilt());
}

} // namespace
