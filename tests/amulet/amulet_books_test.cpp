// The skill-book panel, the appraisal result panel and the study panel through the hub
// in the whole client: studying or appraising a book, the once-a-second confirmation,
// the server's answers, the learnt and replaced messages, and the payloads dropped.
#include "AmuletWindowKit.h"
#include "Logic/ProtectLection/CheckupResultUI.h"
#include "Logic/ProtectLection/CheckupUI.h"
#include "Logic/ProtectLection/SkillBookUseUI.h"

namespace amulettest {
namespace {

// The tests expect skill 10001 to belong to kBook, 10010 to kBook10 and 10011 to kBook11; the
// messages name a skill by its book.
const int kBook = 9269, kBook2 = 9270, kBook10 = 9272, kBook11 = 9273, kLongBook = 9271;
const std::string kLongName(300, 'x');
// The eight bytes all differ, so an id cut short or with its bytes in another order cannot compare
// equal.
const unsigned long long kInstance = 0x0102030405060708ULL;

// Books whose failure texts are read as "%d_%d_%d": the third number the failure view shows.
const struct FailText {
    // Reading stops at the first part that does not fit: "1_2_8x" still gives 8, while "1__2_3"
    // fails at the empty second part and leaves the third number 0. A fourth part is ignored, a
    // sign is accepted, and a number too large for an int is expected to show as 0.
    int book;
    const char* failInfo;
    const char* shown;
} kFailTexts[] = {{9280, "1_2_-5", "还需-5"},   {9281, "1_2_30_4", "还需30"}, {9282, "+1_2_+6", "还需6"},
                  {9283, "1_2_8x", "还需8"},    {9284, "1_2", "还需0"},       {9285, "x_1_2", "还需0"},
                  {9286, "1__2_3", "还需0"},    {9287, "1_2_99999999999", "还需0"}};

class AmuletBooks : public AmuletWindowTest {
protected:
    // The base class writes its assets first, then this writes the amulet tables and the item
    // table again with its own rows. The stages here are 10 to 13 and 20 to 23, and the stage-up
    // material and its substitute are not among the items.
    void WriteAssets() override {
        AmuletWindowTest::WriteAssets();
        ASSERT_TRUE(uiw::SaveAmuletGridCell(m_assets));
        fixtures::AmuletTables tables;
        for (int layer = 1; layer <= 2; ++layer)
            for (int star = 0; star <= 3; ++star) tables.stages.push_back(Row(layer * 10 + star));
        fixtures::AmuletSkillRow skill;
        skill.bookItemId = kBook, skill.skillId = 10001, skill.coper = 250, skill.failInfo = "1_2_30";
        tables.skills.push_back(skill);
        for (const FailText& f : kFailTexts) {
            // The same row object is reused, so these books keep the cost of 250 from the first
            // one. The skill id equals the book id, which keeps it apart from 10001.
            skill.bookItemId = f.book, skill.skillId = f.book, skill.failInfo = f.failInfo;
            tables.skills.push_back(skill);
        }
        ASSERT_TRUE(tables.Write(m_assets));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        const std::pair<int, const char*> books[] = {{kBook, "灵书"}, {kBook2, "玄书"}, {kBook10, "风书"}, {kBook11, "雷书"}};
        for (const auto& b : books)
            items.AddRow(fixtures::LayoutRow(columns, {{1, b.first}, {2, b.second}, {3, 2}, {6, 99}, {15, 1}, {46, b.first}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, kLongBook}, {2, kLongName}, {3, 2}, {6, 99}, {15, 1}, {46, kLongBook}}));
        for (const FailText& f : kFailTexts)
            items.AddRow(fixtures::LayoutRow(columns, {{1, f.book}, {2, "旧书"}, {3, 2}, {6, 99}, {15, 1}, {46, f.book}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
    }
    void SetUp() override {
        AmuletWindowTest::SetUp();
        // These are set before Start(), whose own emplace calls leave existing entries alone. The
        // formats let a test see which arguments arrived and in what order; ids passed to Words()
        // read as "t" and the number.
        Word(109610076, "花费%d");
        Word(109610087, "%s失败");
        Word(109610088, "还需%d");
        Word(109610061, "一格%s");
        Word(109610062, "多格%s");
        Word(109610063, "学会%s%d级");
        Word(109610064, "%s换%s");
        Words({109610059, 109610060, 109610104, 109610072, 109610077, 109610079, 109610084, 109610085, 109610086});
    }
    // The payload that opens both the book panel and the study panel: the template id, then the
    // 64-bit instance id.
    static std::string Book(int book, unsigned long long instance) {
        Dax::CDataBuff b;
        b.PushInt(book);
        b.PushUInt64(instance);
        return hudtest::Bytes(b);
    }
    static std::string Text(Dax::CWidgetForm* form, const char* name) {
        Dax::CStaticText* text = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        return text ? text->GetText() : std::string("<none>");
    }
    // The cast from void* is unchecked, so the member name must belong to this type. The result is
    // null once the hub has let the panel go, which is why tests ask again after closing instead
    // of keeping the pointer.
    Dax::CCheckupResultUI* Result() {
        return static_cast<Dax::CCheckupResultUI*>(const_cast<void*>(Hub().FindPanel("m_pCheckupResultUI")));
    }
    Dax::CSkillBookUseUI* Study() {
        return static_cast<Dax::CSkillBookUseUI*>(const_cast<void*>(Hub().FindPanel("m_pSkillBookUseUI")));
    }
    // Takes the notices out as it returns them, so a second call gives only what came in between.
    std::vector<std::string> Notices() {
        std::vector<std::string> out;
        out.swap(m_notices);
        return out;
    }
    // Notices are recorded from this call on, so a test calls it before the action it watches. The
    // log writes through its pointer without a check, and no event is dispatched between the two
    // lines.
    void ListenNotices() {
        m_set.Listen(Dax::CPublicDispatcher::GetInstance(), &m_log, &Log::On);
        m_log.out = &m_notices;
    }
    struct Log : CObjectBase {
        void On(CReportMessageEvent& e) { out->push_back(e.strText); }
        std::vector<std::string>* out = nullptr;
    };
    // The listener is removed before the client is taken down, so nothing reported during the
    // shutdown reaches the log.
    void TearDown() override {
        m_set.Clear();
        AmuletWindowTest::TearDown();
    }
    Log m_log;
    // Declared after m_log, so it is destroyed first and the subscription does not outlive its
    // target.
    CListenerSet m_set;
    std::vector<std::string> m_notices;
};

// Ids 19 and 20 sit on either side of the boundary: the tens digit is the layer, so 19 is still
// layer 1 and 20 is the first of layer 2.
TEST_F(AmuletBooks, StudyingNeedsTheSecondLayer) {
    record.amuletId = 19;
    ASSERT_NO_FATAL_FAILURE(Start());
    ListenNotices();
    Post(MsgId::kAmuletAppraisalOpen, Book(kBook, kInstance));
    Frames(2);
    Dax::CWidgetForm* panel = Window("hufu_bookues");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel, "static_txt1"), "灵书");
    Tap(panel->GetChild("currency_btn411"));
    Frames(2);
    EXPECT_EQ(Notices(), std::vector<std::string>({"t109610104"}));
    EXPECT_EQ(Window("hufu_bookxuexi"), nullptr);

    // The book panel stays open while the new record arrives, so the second tap shows that the
    // layer is looked up at the press and not fixed when the panel opened.
    record.amuletId = 20;
    ASSERT_NO_FATAL_FAILURE(SendRecord());
    TakeHandled();
    Tap(panel->GetChild("currency_btn411"));
    Frames(1);
    // The button posts a message with the same payload the book panel was opened with; the study
    // panel is looked for one frame later.
    EXPECT_EQ(HandledOf(MsgId::kAmuletStudyOpen), std::vector<std::string>({Book(kBook, kInstance)}));
    Frames(1);
    EXPECT_NE(Window("hufu_bookxuexi"), nullptr) << "the study panel";
    EXPECT_NE(Window("hufu_bookues"), nullptr) << "the book panel stays";
}

TEST_F(AmuletBooks, TheAppraisalConfirmsOnceASecondAndShowsTheAnswer) {
    record.amuletId = 21;
    ASSERT_NO_FATAL_FAILURE(Start());
    Post(MsgId::kAmuletAppraisalOpen, Book(kBook, kInstance));
    Frames(2);
    ASSERT_NE(Window("hufu_bookues"), nullptr);
    Tap(Window("hufu_bookues")->GetChild("currency_btn412"));
    Frames(3);
    EXPECT_EQ(Window("hufu_bookues"), nullptr) << "402 closed the book panel";
    ASSERT_NE(Result(), nullptr);
    ASSERT_NE(Window("hufu_jianding"), nullptr);
    Dax::CWidgetForm* view = Result()->GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTag(), 106);
    EXPECT_EQ(Text(view, "static_txt1"), "灵书");
    EXPECT_EQ(Text(view, "static_txt4"), "花费250");

    // The taps fall at about 0, 0.5 and 1.25 seconds. The second is inside the one-second hold and
    // sends nothing; the third is past it.
    Dax::CWidget* confirm = view->GetChild("currency_btn411");
    Tap(confirm);
    Pass(0.5f);
    Tap(confirm);
    Pass(0.25f);
    std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kAmuletAppraise, 1);
    ASSERT_EQ(sent.size(), 1u) << "one within the second";
    Dax::CDataBuff instance;
    instance.PushUInt64(kInstance);
    // The request carries the instance id alone, without the template id.
    EXPECT_EQ(sent[0].payload, hudtest::Bytes(instance));
    Pass(0.5f);
    Tap(confirm);
    // The count includes the first request, so two in total means that just one more was sent.
    EXPECT_EQ(AtServer(MsgId::kAmuletAppraise, 2).size(), 2u) << "after the second the next goes";

    // The server's answer: the book changed; the bag's event gives the new book to appraise.
    TakeHandled();
    // The answer holds the result, the old book and the new book. The wait is for the appraisal
    // result message, which the logic posts on to the panel after reading the server's answer.
    ServerSends(MsgId::kAmuletAppraisalAnswer, Str(fixtures::AmuletAppraisalMsg(0, kBook, kBook2)));
    ASSERT_TRUE(UntilHandled(MsgId::kAmuletAppraisalResult));
    Frames(1);
    // An answer puts a new view in the panel, so the pointer must be fetched again; the tag tells
    // which view it is: 106 to confirm, 115 for a changed book, 124 for a failure.
    view = Result()->GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTag(), 115);
    EXPECT_EQ(Text(view, "static_txt4"), "灵书");
    EXPECT_EQ(Text(view, "static_txt6"), "玄书");
    CAmuletSkillResult changed;
    changed.llInstanceId = 99;
    changed.nTemplateId = kBook2;
    // The server's answer names books by template only. The instance id comes with this event, and
    // the panel must take 99 in place of the first id for a further appraisal to name the new
    // book.
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(changed);
    EXPECT_EQ(Result()->GetBookInstance(), 99u);

    // A failure names the old book and the third number of its failure text.
    TakeHandled();
    ServerSends(MsgId::kAmuletAppraisalAnswer, Str(fixtures::AmuletAppraisalMsg(-1, kBook, kBook)));
    ASSERT_TRUE(UntilHandled(MsgId::kAmuletAppraisalResult));
    Frames(1);
    view = Result()->GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTag(), 124);
    EXPECT_EQ(Text(view, "static_txt2"), "灵书失败");
    EXPECT_EQ(Text(view, "static_txt3"), "还需30");
    EXPECT_EQ(dynamic_cast<Dax::CWidgetForm*>(Window("hufu_jianding")->GetChild("form1"))->getChildren().size(), 1u)
        << "one view at a time";

    // Closed, a late answer opens nothing.
    Post(MsgId::kAmuletResultClose);
    // The panel is closed while an answer may still be on its way, so the hub must cope with a
    // result that has no panel to go to.
    Frames(2);
    EXPECT_EQ(Result(), nullptr);
    TakeHandled();
    ServerSends(MsgId::kAmuletAppraisalAnswer, Str(fixtures::AmuletAppraisalMsg(0, kBook, kBook2)));
    ASSERT_TRUE(UntilHandled(MsgId::kAmuletAppraisalResult));
    Frames(3);
    EXPECT_EQ(Window("hufu_jianding"), nullptr);
    EXPECT_EQ(Result(), nullptr) << "the hub let the empty panel go";
}

TEST_F(AmuletBooks, TheFailureViewReadsTheFailureTextAsThreeNumbers) {
    record.amuletId = 21;
    ASSERT_NO_FATAL_FAILURE(Start());
    // The result message has two shapes, told apart by its first number: 1 is followed by a book
    // and its instance and opens the panel, while 3 is followed by the old and the new book and
    // shows the failure view.
    Dax::CDataBuff open;
    open.PushInt(1);
    open.PushInt(kBook);
    open.PushUInt64(kInstance);
    Post(MsgId::kAmuletAppraisalResult, hudtest::Bytes(open));
    Frames(2);
    ASSERT_NE(Result(), nullptr);
    // The panel stays open through the loop, so each answer replaces the view of the one before,
    // and a number left over from the previous book would show up as a wrong text.
    for (const FailText& f : kFailTexts) {
        SCOPED_TRACE(f.failInfo);
        Dax::CDataBuff answer;
        answer.PushInt(3);
        answer.PushInt(f.book);
        answer.PushInt(f.book);
        Post(MsgId::kAmuletAppraisalResult, hudtest::Bytes(answer));
        Frames(1);
        Dax::CWidgetForm* view = Result()->GetView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getTag(), 124);
        EXPECT_EQ(Text(view, "static_txt2"), "旧书失败");
        EXPECT_EQ(Text(view, "static_txt3"), f.shown);
    }
}

TEST_F(AmuletBooks, ShortPayloadsOpenNothing) {
    record.amuletId = 21;
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string whole = Book(kBook, kInstance);
    // The lengths are an empty payload, four bytes, which is room for the template id alone, and a
    // payload one byte short of a whole instance id.
    for (size_t n : {size_t(0), size_t(4), whole.size() - 1}) {
        SCOPED_TRACE(n);
        Post(MsgId::kAmuletAppraisalOpen, whole.substr(0, n));
        Frames(3);
        EXPECT_EQ(Window("hufu_bookues"), nullptr);
        Post(MsgId::kAmuletStudyOpen, whole.substr(0, n));
        Frames(3);
        EXPECT_EQ(Window("hufu_bookxuexi"), nullptr);
        // Closing here gives the next length a fresh start, even though no study window should
        // have opened.
        Post(MsgId::kAmuletStudyClose);
        Frames(2);
    }
}

TEST_F(AmuletBooks, StudyingTellsWhatWasLearntOrReplaced) {
    record.amuletId = 21;  // two slots
    record.skills = {{1, 10001, 1}};
    ASSERT_NO_FATAL_FAILURE(Start());
    Post(MsgId::kAmuletStudyOpen, Book(kBook10, 555));
    Frames(2);
    Dax::CWidgetForm* panel = Window("hufu_bookxuexi");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(Study(), nullptr);
    EXPECT_EQ(Text(panel, "static_txt2"), "多格风书");
    EXPECT_EQ(Text(panel, "static_txt4"), "风书") << "the default %s";
    for (const char* name : {"hufu_lock2", "hufu_lock3", "icon1"})
        ASSERT_NE(panel->GetChild(name), nullptr) << name;
    // Two slots are open at amulet 21, so the lock on the second is hidden and the one on the
    // third is shown.
    EXPECT_FALSE(panel->GetChild("hufu_lock2")->isVisible());
    EXPECT_TRUE(panel->GetChild("hufu_lock3")->isVisible());
    // The tag is the skill id times 10000 plus the level: skill 10001 at level 1 gives 100010001.
    EXPECT_EQ(panel->GetChild("icon1")->getTag(), 10001 * 10000 + 1);
    // A second book while open changes nothing.
    Post(MsgId::kAmuletStudyOpen, Book(kBook11, 556));
    Frames(2);
    EXPECT_EQ(Study()->GetBookInstance(), 555u);

    // No cool-down: two presses, two requests.
    Tap(panel->GetChild("currency_btn411"));
    Tap(panel->GetChild("currency_btn411"));
    // Unlike the appraisal's confirm button, this one has no one-second hold, so both presses must
    // reach the server.
    std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kAmuletStudy, 2);
    ASSERT_EQ(sent.size(), 2u);
    Dax::CDataBuff instance;
    instance.PushUInt64(555);
    EXPECT_EQ(sent[1].payload, hudtest::Bytes(instance));

    // The steps depend on their order. The first fills slot 2 with skill 10010; the second
    // replaces it with 10011, and the message names the new book first and the old one second.
    // Swapping them would change both texts.
    struct Step {
        const char* what;
        uint8_t slot;
        std::vector<fixtures::AmuletSkillEntry> skills;
        const char* message;
        size_t shown;
    } steps[] = {
        {"into an empty slot", 2, {{1, 10001, 1}, {2, 10010, 3}}, "学会风书3级", 2},
        {"over an occupied slot", 2, {{1, 10001, 1}, {2, 10011, 1}}, "雷书换风书", 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        SCOPED_TRACE(Study()->GetShownSkillCount());
        // Earlier messages are dropped first, so that the wait below is for the answer this step
        // sends.
        TakeHandled();
        fixtures::AmuletSetSkillMsg set;
        set.slot = s.slot;
        set.skills = s.skills;
        ServerSends(MsgId::kAmuletSkillSet, Str(set.Encode()));
        ASSERT_TRUE(UntilHandled(MsgId::kAmuletSkillSet));
        Frames(1);
        TakeHandled();
        EXPECT_EQ(Text(panel, "static_txt2"), s.message);
        // Checks that the panel took over the new skills as its baseline, since the next message
        // is worked out by comparing with it.
        EXPECT_EQ(Study()->GetShownSkillCount(), s.shown);
    }
    Tap(panel->GetChild("currency_btn_close_u21"));
    Frames(2);
    EXPECT_EQ(Window("hufu_bookxuexi"), nullptr);
    EXPECT_EQ(Study(), nullptr);
}

// The icon tags are built from the server's 32-bit skill ids and levels; ids whose
// product leaves the int range still draw every slot (the tag keeps the low 32 bits).
TEST_F(AmuletBooks, SkillTagsOfAnyServerIdDrawEverySlot) {
    record.amuletId = 21;
    ASSERT_NO_FATAL_FAILURE(Start());
    const struct {
        int skillId, level;
    } cases[] = {{10001, 2}, {214749, 1}, {2147483647, 9}, {-2147483647 - 1, 1}};
    // Skill 214749 is the first whose product passes the int limit: 214749 × 10000 + 1 is
    // 2147490001, against a limit of 2147483647. The lowest int is written as a subtraction
    // because 2147483648 itself does not fit an int.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skillId);
        record.skills = {{1, c.skillId, c.level}, {2, 10010, 3}};
        ASSERT_NO_FATAL_FAILURE(SendRecord());
        Post(MsgId::kAmuletStudyOpen, Book(kBook10, 555));
        Frames(2);
        Dax::CWidgetForm* panel = Window("hufu_bookxuexi");
        ASSERT_NE(panel, nullptr);
        // Unsigned arithmetic wraps by definition where signed overflow would be undefined. For
        // 2147483647 at level 9 the result is 4294957305, the same bits as -9991.
        const uint32_t low = static_cast<uint32_t>(c.skillId) * 10000u + static_cast<uint32_t>(c.level);
        ASSERT_NE(panel->GetChild("icon1"), nullptr);
        ASSERT_NE(panel->GetChild("icon2"), nullptr);
        EXPECT_EQ(static_cast<uint32_t>(panel->GetChild("icon1")->getTag()), low);
        // The second slot holds an ordinary skill, so its tag shows that drawing went on past the
        // extreme one.
        EXPECT_EQ(panel->GetChild("icon2")->getTag(), 10010 * 10000 + 3);
        EXPECT_EQ(Study()->GetShownSkillCount(), 2u);
        // An open study panel ignores another open message, so without this close the next case
        // would look at the old icons.
        Post(MsgId::kAmuletStudyClose);
        Frames(2);
        ASSERT_EQ(Study(), nullptr);
    }
}

// The shown baseline drawn at opening holds a skill no book teaches; replacing it says nothing.
TEST_F(AmuletBooks, ReplacingASkillNoBookTeachesGivesNoMessage) {
    record.amuletId = 21;
    record.skills = {{1, 10005, 1}};
    ASSERT_NO_FATAL_FAILURE(Start());
    Post(MsgId::kAmuletStudyOpen, Book(kBook10, 555));
    Frames(2);
    ASSERT_NE(Study(), nullptr);
    EXPECT_EQ(Study()->GetShownSkillCount(), 1u);
    fixtures::AmuletSetSkillMsg set;
    set.slot = 1;
    set.skills = {{1, 10010, 1}};
    ServerSends(MsgId::kAmuletSkillSet, Str(set.Encode()));
    ASSERT_TRUE(UntilHandled(MsgId::kAmuletSkillSet));
    Frames(1);
    EXPECT_EQ(Text(Window("hufu_bookxuexi"), "static_txt2"), "");
    // Still one, because skill 10010 took the place of 10005 in the same slot and could be drawn.
    EXPECT_EQ(Study()->GetShownSkillCount(), 1u);
}

// A layout short of a widget opens with the texts set up to that widget and no further.
TEST_F(AmuletBooks, AStudyLayoutShortOfAWidgetKeepsTheTextsSetBeforeIt) {
    // Start() does not supply these two texts, so they are set here to tell a text that was set
    // from one left as the layout had it.
    Word(109610068, "t109610068");
    Word(109610069, "t109610069");
    record.amuletId = 21;
    // The cases follow the order in which the panel sets its texts: the study button, static_txt3,
    // static_txt6, then the close button, and the book last. Cutting static_txt3 therefore leaves
    // static_txt6 with its layout text, while cutting static_txt6 comes too late to affect
    // static_txt3.
    const struct {
        const char* cut;
        const char* study;
        const char* title;
        const char* hint;
    } cases[] = {
        {"static_txt3", "t109610059", "<none>", "layout static_txt6"},
        {"static_txt6", "t109610059", "t109610068", "<none>"},
        {"currency_btn_close_u21", "t109610059", "t109610068", "t109610069"},
    };
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cut);
        uiw::LayoutCuts cuts;
        cuts.without = {c.cut};
        // The layout is saved while the client runs and takes effect at the next opening. It is
        // cut afresh for each case, so the widget removed in the previous one is back.
        ASSERT_TRUE(uiw::SaveAmuletLayout(m_assets, "hufu_bookxuexi.ui", cuts));
        Post(MsgId::kAmuletStudyOpen, Book(kBook10, 555));
        Frames(2);
        Dax::CWidgetForm* panel = Window("hufu_bookxuexi");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Text(panel, "currency_btn411"), c.study);
        EXPECT_EQ(Text(panel, "static_txt3"), c.title);
        EXPECT_EQ(Text(panel, "static_txt6"), c.hint);
        EXPECT_EQ(Text(panel, "static_txt4"), "layout static_txt4") << "the opening ended before the book was drawn";
        Post(MsgId::kAmuletStudyClose);
        Frames(2);
        ASSERT_EQ(Study(), nullptr);
    }
}

// The book's texts are held to what a 256-byte buffer with its terminator takes.
TEST_F(AmuletBooks, ALongBookNameIsHeldTo255Bytes) {
    record.amuletId = 21;
    ASSERT_NO_FATAL_FAILURE(Start());
    Post(MsgId::kAmuletStudyOpen, Book(kLongBook, 1));
    Frames(2);
    Dax::CWidgetForm* panel = Window("hufu_bookxuexi");
    ASSERT_NE(panel, nullptr);
    // The name has 300 one-byte characters, so the cut falls at 255.
    EXPECT_EQ(Text(panel, "static_txt4"), kLongName.substr(0, 255));
    // The limit applies to the finished text: the two characters in front take 6 bytes in UTF-8,
    // which leaves 249 for the name.
    EXPECT_EQ(Text(panel, "static_txt2"), "多格" + kLongName.substr(0, 255 - 6));
}

// The redraw after a study stops at a skill whose book picture cannot be made, even when
// the icon already asked for that picture at opening, and copies none from there on: the
// next study is then told against the shorter baseline.
TEST_F(AmuletBooks, TheRedrawStopsAtAPictureThatCannotBeMade) {
    record.amuletId = 21;
    record.skills = {{1, 10005, 1}};
    ASSERT_NO_FATAL_FAILURE(Start());
    Post(MsgId::kAmuletStudyOpen, Book(kBook10, 555));
    Frames(2);
    ASSERT_NE(Study(), nullptr);
    // Skill 10005 belongs to no book and so has no picture, yet the opening counts it. The redraw
    // after an answer is stricter, which the steps below rely on.
    ASSERT_EQ(Study()->GetShownSkillCount(), 1u) << "the opening draws on past a missing picture";
    const struct {
        std::vector<fixtures::AmuletSkillEntry> skills;
        const char* message;
    } steps[] = {
        {{{1, 10005, 1}, {2, 10010, 3}}, "学会风书3级"},
        {{{1, 10005, 1}, {2, 10011, 1}}, "学会雷书1级"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.message);
        TakeHandled();
        fixtures::AmuletSetSkillMsg set;
        set.slot = 2;
        set.skills = s.skills;
        ServerSends(MsgId::kAmuletSkillSet, Str(set.Encode()));
        ASSERT_TRUE(UntilHandled(MsgId::kAmuletSkillSet));
        Frames(1);
        EXPECT_EQ(Text(Window("hufu_bookxuexi"), "static_txt2"), s.message);
        // Zero and not one: the skill that stops the redraw sits in the first slot, so the
        // drawable one behind it is not reached.
        EXPECT_EQ(Study()->GetShownSkillCount(), 0u);
    }
}

TEST_F(AmuletBooks, OneSlotTakesTheOneSlotText) {
    // Layer 1 gives one slot, since the stage rows set the number of skills to the layer. The
    // study panel is opened by its message directly, so the second-layer check behind the book
    // panel's button does not come into play.
    record.amuletId = 11;
    ASSERT_NO_FATAL_FAILURE(Start());
    Post(MsgId::kAmuletStudyOpen, Book(kBook, 1));
    Frames(2);
    ASSERT_NE(Window("hufu_bookxuexi"), nullptr);
    EXPECT_EQ(Text(Window("hufu_bookxuexi"), "static_txt2"), "一格灵书");
}

}  // namespace
}  // namespace amulettest
