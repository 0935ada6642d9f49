// The skill book's frame: made and toggled by the hub, its labels by the unlock gate,
// page choice by 209, closing with the bless reminder, the heart-acting flag's
// staleness, and a layout that lacks a widget.
#include "BookKit.h"

#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Tips/TipsMgr.h"
#include "OperatorLog.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "ui/ImageFixture.h"

namespace skillbooktest {
namespace {

using Ops = std::vector<std::pair<int, int>>;

class BookFrame : public BookTest {};

TEST_F(BookFrame, TwoOpeningsMakeOneBookAndTheFlagClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Created before the first Open so that the opening is recorded. Each Take is compared with
    // what came since the last one: {1002, 1} for the book opened, {1002, 2} for it closed.
    OperatorLog operators;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    Open();
    Dax::CSkillUI* first = Book();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Registered(first->GetWindow()));
    EXPECT_NE(cache->spriteFrameByName("skill_bg.png"), nullptr) << "the sheet is loaded for the book";
    EXPECT_EQ(operators.Take(), (Ops{{1002, 1}}));
    EXPECT_EQ(TextOf(first->GetWindow(), "static_txt"), T(101110031));
    EXPECT_EQ(TextOf(first->GetWindow(), "skill_btn_jineng_u1"), T(101120017));
    EXPECT_EQ(TextOf(first->GetWindow(), "loading"), T(103220077));
    EXPECT_FALSE(first->GetHelpButton()->isVisible());

    Open();
    Open(Int(0).substr(0, 1));  // flag 0: an open book stays
    // The same pointer shows that neither opening replaced the book. A rebuilt one would lose its
    // chosen page and its state.
    EXPECT_EQ(Book(), first);
    EXPECT_NE(Window("skill"), nullptr);

    // A set flag toggles: with a book open it closes it. Its window and its sheet have to go along
    // with it, as checked next.
    Open(std::string(1, '\1'));
    EXPECT_EQ(Book(), nullptr);
    EXPECT_EQ(Window("skill"), nullptr);
    EXPECT_EQ(cache->spriteFrameByName("skill_bg.png"), nullptr) << "unloaded after the book";
    EXPECT_EQ(operators.Take(), (Ops{{1002, 2}}));
}

TEST_F(BookFrame, TextsTheTableLacksAreSetEmpty)
{
    // An id the text table lacks reads as an empty text: the layout's words go, and
    // nothing is reported.
    const std::pair<const char*, int> captions[] = {
        {"static_txt", 101110031},          {"skill_btn_jineng_u1", 101120017}, {"loading", 103220077},
        {"skill_btn_jineng_u2", 101120018}, {"skill_btn_jineng_u3", 101120019}, {"skill_btn_jingjie_u1", 101120040}};
    for (const auto& c : captions)
        m_words.erase(c.second);
    m_words.erase(101110001);
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Book(), nullptr);
    for (const auto& c : captions)
        EXPECT_EQ(TextOf(Book()->GetWindow(), c.first), "") << c.first;
    EXPECT_EQ(TextOf(In<Dax::CWidgetForm>(BookWindow(), "form_mozi"), "moziskillintro_txt"), "");
    // The dragon-origin page is built when it is first chosen, so its intro can be read only after
    // this message and the frames that handle it.
    Post(209, Short(3));
    Frames(2);
    EXPECT_EQ(TextOf(In<Dax::CWidgetForm>(BookWindow(), "form_xinfaskill"), "longyuanskillintro_txt"), "");
    // The searched words say that an empty string was returned. Not finding them in the log shows
    // that the missing ids passed without a report.
    EXPECT_EQ(LogText("Report.zip").find("返回空字符串"), std::string::npos);
}

TEST_F(BookFrame, LockedLabelsHideAndTheUnlockRevealsAndSelectsThem)
{
    struct Case {
        int function;
        const char* label;
        bool help;
        int helpText;
        Ops operators;
    };
    const Case cases[] = {
        {502, "skill_btn_jineng_u2", true, 103220053, {{504, 0}}},
        {504, "skill_btn_jingjie_u1", true, 103220058, {}},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Each round opens a fresh book, unlocks one function by event and closes the book again. The
    // label has to be hidden before the event, and shown and selected after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Open();
        ASSERT_NE(Book(), nullptr);
        EXPECT_FALSE(Label(c.label)->isVisible());
        EXPECT_FALSE(Label("skill_btn_jineng_u3")->isVisible()) << "no dragon-origin skill";
        EXPECT_EQ(Selected(), "skill_btn_jineng_u1");

        OperatorLog operators;
        // Another function changes nothing.
        COpenFunEvent other;
        other.nFunId = 503;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(other);
        EXPECT_EQ(Selected(), "skill_btn_jineng_u1");

        COpenFunEvent unlock;
        unlock.nFunId = c.function;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(unlock);
        EXPECT_TRUE(Label(c.label)->isVisible());
        EXPECT_EQ(Selected(), c.label);
        EXPECT_EQ(Book()->GetHelpButton()->isVisible(), c.help);
        // The help button's tag holds the id of the help text, so it has to change with the
        // selected page.
        EXPECT_EQ(Book()->GetHelpButton()->getTag(), c.helpText);
        // The operator entry belongs to the selection the unlock makes: the heart-method label
        // reports {504, 0}, the realm label nothing.
        EXPECT_EQ(operators.Take(), c.operators);
        Post(208);
        Frames(2);
        ASSERT_EQ(Book(), nullptr);
    }

    // Unlocked before the book opens: shown from the start.
    Dax::CGameGuide::GetInstance()->SetFunOpen(502, true);
    Open();
    EXPECT_TRUE(Label("skill_btn_jineng_u2")->isVisible());
    // The second round's event for 504 reached only the book that was open then. A new book goes
    // by what the game guide holds, and there only 502 was set.
    EXPECT_FALSE(Label("skill_btn_jingjie_u1")->isVisible());
}

TEST_F(BookFrame, PageMessagesChooseTheLabelAndHelp)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Page 1 among the unknown: nothing; a page cut short: nothing.
    struct Case {
        std::string payload;
        const char* selected;
        bool help;
        int helpText;
    };
    // The rows run in order on one book. A message that is ignored keeps the label before it, so
    // its row repeats the previous expectation: page 1 leaves page 3's label selected, page 9
    // leaves page 4's. Nothing unlocks 502 or 504 here, so a page message selects a label whether
    // or not its function is open.
    const Case cases[] = {
        {Short(3), "skill_btn_jineng_u3", false, 0},
        {Short(1), "skill_btn_jineng_u3", false, 0},
        {Short(4), "skill_btn_jingjie_u1", true, 103220058},
        {Short(9), "skill_btn_jingjie_u1", true, 103220058},
        {Short(2), "skill_btn_jineng_u2", true, 103220053},
        {Short(3).substr(0, 1), "skill_btn_jineng_u2", true, 103220053},
        {"", "skill_btn_jineng_u2", true, 103220053},
    };
    // Before the book: nothing happens and nothing breaks.
    Post(209, Short(3));
    Frames(2);
    Open();
    ASSERT_NE(Book(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.payload.size()) + " bytes, then " + c.selected);
        Post(209, c.payload);
        Frames(2);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(Book()->GetHelpButton()->isVisible(), c.help);
        // The tag is compared only while the button shows. The 0 in the dragon-origin rows is a
        // filler and says nothing about the tag.
        if (c.help) {
            EXPECT_EQ(Book()->GetHelpButton()->getTag(), c.helpText);
        }
    }
    // Page 3 built the dragon-origin page on its way.
    EXPECT_NE(Book()->GetLYSkillList(), nullptr);
    EXPECT_NE(Area("xinfaskill_flip_area"), nullptr);
}

TEST_F(BookFrame, TheBreakThroughMessagesNeedTheirPoint)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Book(), nullptr);
    // The panel itself is the break-through's; here: a point cut short reaches nothing,
    // a whole one and the close leave the book standing.
    Dax::CDataBuff point;
    point.PushFloat(100.f);
    point.PushFloat(200.f);
    const std::string whole = hudtest::Bytes(point);
    // Seven bytes hold the first float whole and the second cut short, and the empty payload holds
    // neither. The whole point comes last, so that the close below follows a message that was
    // complete.
    for (const std::string& payload : {whole.substr(0, 7), std::string(), whole}) {
        Post(210, payload);
        Frames(2);
        ASSERT_NE(Book(), nullptr);
    }
    Post(211);
    Frames(2);
    EXPECT_EQ(Book()->GetBreakRealmUI(), nullptr);
    EXPECT_NE(Book(), nullptr);
}

TEST_F(BookFrame, ClosingOnTheRealmPageWithABlessValueOpensTheReminderInstead)
{
    struct Case {
        const char* what;
        int bless;
        short page;  // 0: the first page
        // The messages expected after the tap, in order: 208 and 213 when the book closes, 214
        // when the reminder opens in its place. The reminder needs both the realm page and a bless
        // value above 0; each other row lacks one of the two.
        std::vector<unsigned int> handled;
        bool stays;
    };
    const Case cases[] = {
        {"realm page, bless 30", 30, 4, {214}, true},
        {"realm page, bless 0", 0, 4, {208, 213}, false},
        {"first page, bless 30", 30, 0, {208, 213}, false},
        {"dragon page, bless 30", 30, 3, {208, 213}, false},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Realm(c.bless));
        Open();
        ASSERT_NE(Book(), nullptr);
        if (c.page) {
            Post(209, Short(c.page));
            Frames(2);
        }
        std::vector<std::string> payloads;
        // Drops what the opening and the page choice have produced, so the list below holds only
        // messages that follow the tap.
        TakeHandled();
        Tap(In<Dax::CButton>(BookWindow(), "currency_btn_close_u1"));
        Frames(2);
        std::vector<unsigned int> seen;
        for (const hudtest::Handled& h : TakeHandled()) {
            if (h.id == 208 || h.id == 213 || h.id == 214) {
                seen.push_back(h.id);
                payloads.push_back(h.payload);
            }
        }
        EXPECT_EQ(seen, c.handled);
        if (c.stays) {
            EXPECT_EQ(payloads, std::vector<std::string>{Int(1)});
        }
        EXPECT_EQ(Book() != nullptr, c.stays);
        // In the first row the book is still open. Closing it by message goes past the reminder,
        // and the next row needs to start without a book.
        Post(208);
        Frames(2);
    }
}

TEST_F(BookFrame, AHeartActivationSurvivesThreeSecondsAndIsForgottenAtFour)
{
    struct Case {
        const char* what;
        // Subtracted from the current second: 3 gives now - 3, and -2 gives now + 2, a start in
        // the future. -1 is not subtracted at all but stored as time 0.
        long long startedAgo;  // seconds before the opening; -1: no start recorded
        bool kept;
    };
    const Case cases[] = {
        {"just now", 0, true},   {"3 s ago", 3, true},      {"4 s ago", 4, false},
        {"no start", -1, false}, {"in the future", -2, false},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CGlobalInstanceMsg* global = Dax::CGlobalInstanceMsg::GetInstance();
    ASSERT_NE(global, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The activation's start is kept in whole seconds while the test's clock runs in
        // milliseconds. The limit lies between the rows: 3 seconds is kept, 4 is forgotten, and so
        // is a start ahead of the clock.
        const long long now = m_nowMs / 1000;
        global->SetIsHeartActing(true);
        global->SetActServerTime(c.startedAgo == -1 ? 0 : static_cast<unsigned long long>(now - c.startedAgo));
        Open();
        ASSERT_NE(Book(), nullptr);
        EXPECT_EQ(global->GetIsHeartActing(), c.kept);
        Post(208);
        Frames(2);
    }
    // Not acting: the opening leaves the recorded time alone.
    global->SetIsHeartActing(false);
    global->SetActServerTime(5);
    Open();
    EXPECT_FALSE(global->GetIsHeartActing());
    EXPECT_EQ(global->GetActServerTime(), 5u);
}

TEST_F(BookFrame, EveryLabelChoiceForgetsTheAutomaticPurchases)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CSystemSetting* setting = Dax::CSystemSetting::GetInstance();
    ASSERT_NE(setting, nullptr);
    Open();
    ASSERT_NE(Book(), nullptr);
    // The book opens on the first label, so all three pages are real changes. Page 2 comes last on
    // purpose for the check after the loop, which chooses it a second time.
    for (short page : {3, 4, 2}) {
        SCOPED_TRACE(page);
        // Set anew in each round, because the choice before has just cleared it. Without this the
        // later rounds would pass whatever the label change did.
        setting->setAutoBuyItem(18138, true);
        Post(209, Short(page));
        Frames(2);
        EXPECT_FALSE(setting->getAutoBuyItem(18138));
    }
    // The same label again is no choice: the purchase is remembered.
    setting->setAutoBuyItem(18138, true);
    Post(209, Short(2));
    Frames(2);
    EXPECT_TRUE(setting->getAutoBuyItem(18138));
    // The book's end forgets it too.
    Post(208);
    Frames(2);
    EXPECT_FALSE(setting->getAutoBuyItem(18138));
}

TEST_F(BookFrame, TheBooksEndUnloadsTheStarMapAndRealmSheets)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const char* const sheets[] = {"skill_qiuniu", "skill_yazi",  "skill_chaofeng", "skill_pulao", "skill_suanni",
                                  "skill_baxia",  "skill_bian",  "skill_fuxi",     "skill_chiwen", "wushustate"};
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // Writes a tiny sheet for each name, with one 8x8 frame named after it, and loads it directly.
    // The pages that would use these sheets need not be opened, so what is tested is the book's
    // unloading alone.
    for (const char* sheet : sheets) {
        std::vector<uiw::SheetFrame> frames(1);
        frames[0].name = std::string(sheet) + "_frame.png";
        frames[0].w = 8;
        frames[0].h = 8;
        const std::string base = m_assets + "/ui/" + sheet;
        ASSERT_TRUE(uiw::SaveBytes(base + ".pvr", uiw::TinyImage(8, 8)));
        ASSERT_TRUE(uiw::SaveText(base + ".plist", uiw::SheetPlist(std::string(sheet) + ".pvr", frames)));
        ASSERT_TRUE(cache->addSpriteFramesWithFile(std::string("ui/") + sheet + ".plist"));
    }
    Open();
    ASSERT_NE(Book(), nullptr);
    // Shows that opening the book leaves the sheets loaded. Without this a null after the close
    // would prove nothing.
    for (const char* sheet : sheets)
        ASSERT_NE(cache->spriteFrameByName(std::string(sheet) + "_frame.png"), nullptr) << "kept while open";
    Post(208);
    Frames(2);
    for (const char* sheet : sheets) {
        SCOPED_TRACE(sheet);
        EXPECT_EQ(cache->spriteFrameByName(std::string(sheet) + "_frame.png"), nullptr);
        // The frames and the texture sit in separate caches, so a sheet is gone only when both
        // lookups find nothing.
        EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey(std::string("ui/") + sheet + ".pvr"), nullptr);
    }
}

TEST_F(BookFrame, ALayoutWithoutItsLabelRowLeavesNoBookAndNoListener)
{
    // Leaves the label row out of the book's main layout. The book cannot be built without it, so
    // the opening has to undo itself completely: no book, no window and no listener.
    bookCuts = {{"skill.ui", {"lable"}}};
    ASSERT_NO_FATAL_FAILURE(Enter());
    OperatorLog operators;
    Open();
    EXPECT_EQ(Book(), nullptr);
    EXPECT_EQ(Window("skill"), nullptr);
    // Other operator entries are allowed here; only the opened entry {1002, 1} is ruled out.
    for (const auto& op : operators.Take())
        EXPECT_NE(op, std::make_pair(1002, 1)) << "never reported open";
    // The hero's events find no listener of the gone book.
    ASSERT_NO_FATAL_FAILURE(Learn(kNewSword, 706));
    COpenFunEvent unlock;
    unlock.nFunId = 502;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(unlock);
    // The next opening tries again.
    Open();
    EXPECT_EQ(Book(), nullptr);
}

TEST_F(BookFrame, APageWithoutItsScrollAreaStaysEmptyAndTheBookOpens)
{
    // Here a part of one page is missing instead of the frame, so only that page fails: it has no
    // list, no skill buttons and an empty container, while the book stands.
    bookCuts = {{"mozi_form.ui", {"mozi_flip_area"}}};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Book(), nullptr);
    EXPECT_EQ(Book()->GetMoZiList(), nullptr);
    Dax::CWidgetForm* container = In<Dax::CWidgetForm>(BookWindow(), "mozi_form");
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->getChildren().empty());
    EXPECT_TRUE(Book()->GetSkillButtons().empty());
    // Selecting it again tries again (and fails again); other pages build.
    Post(209, Short(3));
    Frames(2);
    EXPECT_NE(Book()->GetLYSkillList(), nullptr);
}

}  // namespace
}  // namespace skillbooktest
