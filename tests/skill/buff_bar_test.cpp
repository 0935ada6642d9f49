// The hero's buff bar: the count on its button, the order of the listed buffs, the
// panel's grid and captions, the tip from an icon, and the fly of a used item's picture.
#include "BuffKit.h"

#include "Engine/Sprite.h"
#include "Logic/Buff/BuffLogic.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "ui/FlatLayout.h"

#include <cmath>
#include <limits>

namespace bufftest {
namespace {

// Drives CBuffLogic from two sides, the hero's own buff list and numbered messages, and reads the
// outcome back from its entry list, its button and panel forms and its fly sprite. Start has to
// come before Make, because no bar is created without a hero. Buffs given before Make go through
// the scan at creation, while those given, changed or taken afterwards test the live updates. An
// entry has an icon form only while the panel is open and its grid could be filled, so tests that
// look at icons call OpenPanel first, which in turn needs a button and so at least one listed
// buff.
const int kShield = 501;   // kind 1
const int kSwift = 502;    // kind 1
const int kPoison = 601;   // kind 2, listed when added
const int kHidden = 503;   // kind 1, show-on-bar flag 0
const int kOther = 701;    // kind 3
const int kLongIcon = 504; // kind 1, an icon name past 19 characters

// At 41 characters this is well past the 19 that the short names stay within, so a cut name could
// not match the expected picture.
const std::string kLongName = "shield_of_the_nine_dragons_long_icon_name";

class BuffBarTest : public BuffTest {
protected:
    void SetUp() override
    {
        BuffTest::SetUp();
        // The fourth argument is the show-on-bar flag: kHidden passes 0 and kLongIcon passes 1,
        // while the shorter rows take the default.
        buffs = {Row(kShield, 1), Row(kSwift, 1), Row(kPoison, 2), Row(kHidden, 1, 60, 0), Row(kOther, 3),
                 Row(kLongIcon, 1, 60, 1, "", kLongName)};
        extraIcons = {"item_7"};
    }

    Dax::CBuffLogic* Make()
    {
        // The argument is evaluated before reset runs, so a new bar is built while an old one
        // still lives. A test that needs the old bar gone first must reset m_bar itself, as the
        // digit test does in its loop.
        m_bar.reset(Dax::CBuffLogic::Create());
        return m_bar.get();
    }
    void TearDown() override
    {
        // The bar is destroyed while the fixture's world still stands; left to the member's
        // destructor it would outlive BuffTest::TearDown.
        m_bar.reset();
        BuffTest::TearDown();
    }

    // Gives the picture names of the two digit widgets. A missing widget is reported as a marker
    // text, so it cannot be mistaken for the empty name that a single-digit count leaves in the
    // second one.
    std::pair<std::string, std::string> Digits() const
    {
        Dax::CWidgetForm* form = m_bar->GetButtonForm();
        Dax::CStaticImage* tens = Find<Dax::CStaticImage>(form, "currency_no_2_11");
        Dax::CStaticImage* ones = Find<Dax::CStaticImage>(form, "currency_no_2_21");
        if (!tens || !ones)
            return {"<missing>", "<missing>"};
        return {tens->GetStrImage(), ones->GetStrImage()};
    }
    // Collects instance ids in list order, so comparing with a vector checks the order as well as
    // the membership.
    std::vector<uint64_t> Ids() const
    {
        std::vector<uint64_t> ids;
        for (const Dax::STempBuffData& e : m_bar->GetList())
            ids.push_back(e.llInstanceId);
        return ids;
    }
    // Opens the panel by tapping the button, which is a toggle: calling this with the panel
    // already open would close it and fail the last check. A failed ASSERT only leaves this
    // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void OpenPanel()
    {
        Dax::CButton* button = Find<Dax::CButton>(m_bar->GetButtonForm(), "mainUI_btn_buff_u1");
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(Tap(button));
        ASSERT_NE(m_bar->GetPanelForm(), nullptr);
    }
    // Returns null when the entry has no icon form, as with a closed panel; an index past the list
    // throws from at().
    Dax::CIcon* IconOf(size_t i) const
    {
        const Dax::STempBuffData& e = m_bar->GetList().at(i);
        return e.pIconForm ? Find<Dax::CIcon>(e.pIconForm.get(), "icon1") : nullptr;
    }
    // Builds the payload of 177: x, y, then the picture's frame name. The string is made with an
    // explicit length because the bytes of small integers contain zeros, which would otherwise end
    // it early.
    static std::string Fly(int x, int y, const std::string& frame)
    {
        Dax::CDataBuff out;
        out.PushInt(x);
        out.PushInt(y);
        out.PushString(frame);
        return std::string(out.GetData(), out.GetLength());
    }
    void Send177(const std::string& payload)
    {
        m_bar->MessageProc(177, payload.data(), static_cast<unsigned int>(payload.size()));
    }

    // Owns the bar under test; null before Make and also after a creation that was refused.
    std::unique_ptr<Dax::CBuffLogic> m_bar;
};

TEST_F(BuffBarTest, WithoutAHeroThereIsNoBar)
{
    // This test skips Start on purpose, and a hero left over from elsewhere would make the next
    // check meaningless.
    ASSERT_EQ(Dax::CRole::GetInstance(), nullptr);
    EXPECT_EQ(Make(), nullptr);
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(BuffBarTest, CreationListsTheHeldBuffsOfKindOneAndCountsThem)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const uint64_t a = Give(kShield);
    Give(kPoison);
    const uint64_t b = Give(kHidden);  // the flag is not read at creation
    Give(kOther);
    ASSERT_NE(Make(), nullptr);
    // Only the two buffs of kind 1 are taken, in the order they were given. The kind 2 and kind 3
    // buffs are passed over here, although both are listed when they are added to a living bar.
    EXPECT_EQ(Ids(), (std::vector<uint64_t>{a, b}));
    ASSERT_TRUE(Registered(m_bar->GetButtonForm()));
    EXPECT_EQ(Digits(), std::make_pair(std::string("currency_no_2_2.png"), std::string()));
    EXPECT_EQ(m_bar->GetPanelForm(), nullptr);
}

TEST_F(BuffBarTest, TheButtonShowsTheLeadingDigitAndAtMostTheLastTwo)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    struct Case {
        int count;
        const char* tens;
        const char* ones;
    };
    // A single digit goes into the first widget and the second is emptied. From 105 only the last
    // two digits remain, so the first widget shows 0 and the second 5.
    const Case cases[] = {{1, "currency_no_2_1.png", ""},
                          {9, "currency_no_2_9.png", ""},
                          {10, "currency_no_2_1.png", "currency_no_2_0.png"},
                          {47, "currency_no_2_4.png", "currency_no_2_7.png"},
                          {105, "currency_no_2_0.png", "currency_no_2_5.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // The old bar goes before the hero's list is emptied and refilled, so each count comes
        // from the scan at creation and not from a series of adds.
        m_bar.reset();
        m_hero->GetBuffList().clear();
        for (int i = 0; i < c.count; ++i)
            Give(kShield);
        ASSERT_NE(Make(), nullptr);
        EXPECT_EQ(Digits(), std::make_pair(std::string(c.tens), std::string(c.ones)));
    }
}

TEST_F(BuffBarTest, NoBuffNoButtonAndTheFirstAddedBuffBringsIt)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(Make(), nullptr);
    // A bar with nothing to list exists without any window; the button form is made by the first
    // listed add.
    EXPECT_EQ(m_bar->GetButtonForm(), nullptr);
    EXPECT_EQ(Windows(), 0u);
    Give(kShield);
    ASSERT_TRUE(Registered(m_bar->GetButtonForm()));
    EXPECT_EQ(Digits().first, "currency_no_2_1.png");
}

TEST_F(BuffBarTest, ANewBuffStandsBeforeTheFirstDebuffOthersAreAppended)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const uint64_t a = Give(kShield);
    ASSERT_NE(Make(), nullptr);
    const uint64_t b = Give(kPoison);  // kind 2 with the flag: appended
    EXPECT_EQ(Ids(), (std::vector<uint64_t>{a, b}));
    const uint64_t added = Give(kSwift);
    // The list was a, b with b the first of kind 2, so the new kind 1 entry takes index 1 and
    // pushes b to index 2.
    EXPECT_EQ(Ids(), (std::vector<uint64_t>{a, added, b}));
    const uint64_t other = Give(kOther);
    EXPECT_EQ(Ids(), (std::vector<uint64_t>{a, added, b, other}));
    Give(kHidden);  // flag 0: not listed
    EXPECT_EQ(Ids(), (std::vector<uint64_t>{a, added, b, other}));
    // The count follows the list: four entries, without the hidden buff the hero also holds.
    EXPECT_EQ(Digits(), std::make_pair(std::string("currency_no_2_4.png"), std::string()));
}

TEST_F(BuffBarTest, AKindOneAddDropsEntriesWhoseBuffHasGone)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const uint64_t a = Give(kShield);
    const uint64_t b = Give(kSwift);
    ASSERT_NE(Make(), nullptr);
    // The hero loses b without a "DelBuff" reaching the bar.
    m_hero->GetBuffList().remove_if([b](const Dax::SBuffInfo& s) { return s.llInstanceId == b; });
    // This add makes the bar compare its entries with what the hero still holds: b is dropped, and
    // with no debuff listed the new entry goes to the end.
    const uint64_t c = Give(kShield);
    EXPECT_EQ(Ids(), (std::vector<uint64_t>{a, c}));
}

TEST_F(BuffBarTest, TheButtonTogglesThePanelWithOneIconPerBuff)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Give(kShield, 60, 3);
    Give(kSwift, 60, 1);
    ASSERT_NE(Make(), nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_TRUE(Registered(m_bar->GetPanelForm()));
    ASSERT_NE(m_bar->GetContentForm(), nullptr);
    ASSERT_NE(IconOf(0), nullptr);
    ASSERT_NE(IconOf(1), nullptr);
    EXPECT_EQ(IconOf(0)->GetText(), "3");
    EXPECT_EQ(IconOf(1)->GetText(), "");  // one stack shows no number
    EXPECT_EQ(IconOf(0)->GetAlign(), 40u);
    ASSERT_NE(IconOf(0)->GetForeImage(), nullptr);
    // The picture is enlarged from 36 units to the 60-unit cell, a scale of about 1.67.
    EXPECT_FLOAT_EQ(IconOf(0)->GetForeImage()->getScaleX(), 60.f / 36.f);
    // Two icons in a five-column row: one cell high, the first at the left.
    EXPECT_FLOAT_EQ(m_bar->GetContentForm()->getContentSize().height, 60.f);
    EXPECT_FLOAT_EQ(m_bar->GetList()[1].pIconForm->getPositionX(), 60.f);

    Dax::CButton* button = Find<Dax::CButton>(m_bar->GetButtonForm(), "mainUI_btn_buff_u1");
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(m_bar->GetPanelForm(), nullptr);
    // Closing releases the icon forms but not the entries, which also hold the count on the
    // button.
    EXPECT_EQ(m_bar->GetList()[0].pIconForm, nullptr);
    EXPECT_EQ(m_bar->GetList().size(), 2u);  // entries stay listed
}

TEST_F(BuffBarTest, ALongIconNameShowsItsPictureWhole)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Give(kLongIcon);
    ASSERT_NE(Make(), nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_NE(IconOf(0), nullptr);
    engine::Sprite* picture = IconOf(0)->GetForeImage();
    ASSERT_NE(picture, nullptr);
    // The full frame name has 53 characters: 8 of prefix, 41 of name and 4 of extension.
    EXPECT_EQ(picture->getFrameName(), "buff_36_" + kLongName + ".png");
}

TEST_F(BuffBarTest, TheCloseButtonPosts178AndItClosesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Give(kShield);
    ASSERT_NE(Make(), nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    // Drains what was posted so far, so the next call returns only what the close button causes.
    Posted();
    ASSERT_TRUE(Tap(Find<Dax::CButton>(m_bar->GetPanelForm(), "currency_btn_close_u21")));
    EXPECT_EQ(Posted(), std::vector<unsigned int>{178});
    // The tap merely posts the message. The panel stays until 178 is handled, so it is not
    // destroyed from within its own button's tap.
    EXPECT_NE(m_bar->GetPanelForm(), nullptr);
    EXPECT_EQ(m_bar->MessageProc(178, nullptr, 0), 1);
    EXPECT_EQ(m_bar->GetPanelForm(), nullptr);
    EXPECT_NE(m_bar->GetButtonForm(), nullptr);
}

TEST_F(BuffBarTest, TheHudHideAndShowLeaveTheBarWhereItIs)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Give(kShield);
    ASSERT_NE(Make(), nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_NE(m_bar->GetButtonForm(), nullptr);
    const engine::Vec2 before = m_bar->GetButtonForm()->getPosition();
    for (unsigned int id : {293u, 294u}) {
        EXPECT_EQ(m_bar->MessageProc(id, nullptr, 0), 1);
        EXPECT_TRUE(Registered(m_bar->GetButtonForm()));
        EXPECT_TRUE(Registered(m_bar->GetPanelForm()));
        // Registered is only an EXPECT and lets the test run on, so the pointer is checked again
        // before it is dereferenced.
        ASSERT_NE(m_bar->GetButtonForm(), nullptr);
        EXPECT_EQ(m_bar->GetButtonForm()->getPosition(), before);
    }
}

TEST_F(BuffBarTest, AddsAndChangesReachTheOpenPanel)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const uint64_t a = Give(kShield, 60, 3);
    ASSERT_NE(Make(), nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    // With the panel open the add has to build the icon at once; no debuff is listed, so the new
    // entry is at index 1.
    Give(kSwift, 60, 2);
    ASSERT_NE(IconOf(1), nullptr);
    EXPECT_EQ(IconOf(1)->GetText(), "2");
    Change(a, 1, 0);  // 3 stacks to 1 clears the number
    EXPECT_EQ(IconOf(0)->GetText(), "");
    Change(a, 4, 0);
    EXPECT_EQ(IconOf(0)->GetText(), "4");
}

TEST_F(BuffBarTest, RemovingTheSixthOfSixShrinksTheGridByOneRow)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    std::vector<uint64_t> ids;
    for (int i = 0; i < 6; ++i)
        ids.push_back(Give(i % 2 ? kSwift : kShield));
    ASSERT_NE(Make(), nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    Dax::CWidgetForm* content = m_bar->GetContentForm();
    ASSERT_NE(content, nullptr);
    // Six icons in rows of five need two rows of 60 units.
    ASSERT_FLOAT_EQ(content->getContentSize().height, 120.f);
    ASSERT_GE(m_bar->GetList().size(), 6u);
    for (const auto& listed : m_bar->GetList())
        ASSERT_NE(listed.pIconForm, nullptr);
    // Kept to prove that the top edge does not move. Positions count upwards from the bottom, so
    // the top is at y + 120 with two rows; when the height falls to 60 the form has to rise by 60
    // to keep it there.
    const float y = content->getPositionY();
    // Two rows: the first at the top.
    EXPECT_FLOAT_EQ(m_bar->GetList()[0].pIconForm->getPositionY(), 60.f);
    EXPECT_FLOAT_EQ(m_bar->GetList()[5].pIconForm->getPositionY(), 0.f);

    Take(ids[5]);
    EXPECT_FLOAT_EQ(content->getContentSize().height, 60.f);
    EXPECT_FLOAT_EQ(content->getPositionY(), y + 60.f);
    ASSERT_GE(m_bar->GetList().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(m_bar->GetList()[i].pIconForm->getPositionX(), i * 60.f);
        EXPECT_FLOAT_EQ(m_bar->GetList()[i].pIconForm->getPositionY(), 0.f);
    }
    Take(ids[0]);  // no row empties: the height stays, the icons move up one place
    EXPECT_FLOAT_EQ(content->getContentSize().height, 60.f);
    ASSERT_FALSE(m_bar->GetList().empty());
    EXPECT_FLOAT_EQ(m_bar->GetList()[0].pIconForm->getPositionX(), 0.f);
    EXPECT_EQ(m_bar->GetList()[0].llInstanceId, ids[1]);
}

TEST_F(BuffBarTest, RemovingTheLastBuffRemovesTheButtonAndThePanel)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const uint64_t a = Give(kShield);
    ASSERT_NE(Make(), nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    Take(12345);  // not listed: nothing
    EXPECT_NE(m_bar->GetPanelForm(), nullptr);
    Take(a);
    EXPECT_EQ(m_bar->GetButtonForm(), nullptr);
    EXPECT_EQ(m_bar->GetPanelForm(), nullptr);
    EXPECT_EQ(Windows(), 0u);
    // A new buff brings back the button alone; the panel that went with the last buff stays closed
    // until the button is tapped.
    Give(kSwift);
    EXPECT_TRUE(Registered(m_bar->GetButtonForm()));
    EXPECT_EQ(m_bar->GetPanelForm(), nullptr);
}

TEST_F(BuffBarTest, AnIconTapOpensTheTipOfItsBuff)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Give(kShield);
    const uint64_t b = Give(kSwift);
    ASSERT_NE(Make(), nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_NE(IconOf(1), nullptr);
    OnScene();
    ASSERT_TRUE(Tap(IconOf(1)));
    EXPECT_FALSE(m_tips->GetBuffTips().IsOpen());  // a single tap waits out a second one
    Settle();
    EXPECT_TRUE(m_tips->GetBuffTips().IsOpen());
    // The tip is tied to the instance id of the tapped entry, while its text comes from the buff's
    // table id, 502.
    EXPECT_EQ(m_tips->GetBuffTips().GetInstanceId(), b);
    EXPECT_EQ(TextOf(m_tips->GetBuffTips().GetWindow(), "static_txt1"), "增益502");
}

TEST_F(BuffBarTest, APanelWithoutItsScrollAreaStaysOpenAndEmpty)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Give(kShield);
    ASSERT_NE(Make(), nullptr);
    // The layout is cut after the bar is made but before the panel is first opened, so the missing
    // scroll area is met while opening.
    Cut("buffbox_box.ui", {"flip_area1"});
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    EXPECT_TRUE(Registered(m_bar->GetPanelForm()));
    EXPECT_EQ(m_bar->GetContentForm(), nullptr);
    ASSERT_FALSE(m_bar->GetList().empty());
    EXPECT_EQ(m_bar->GetList()[0].pIconForm, nullptr);
}

// The content form's width comes from its layout as written: however wide, the count of
// columns neither overflows nor divides by zero, and a width without a whole column (or
// no number at all) leaves the panel open and empty.
TEST_F(BuffBarTest, TheGridFollowsAnyContentWidthTheLayoutGives)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Give(kShield);
    Give(kSwift);
    ASSERT_NE(Make(), nullptr);
    struct Case {
        float width;
        bool filled;
    };
    // Cells are 60 units wide, so 59 gives no whole column, while 1e12 gives about 16.7 billion,
    // more than a 32-bit int can hold. Infinity and NaN have no usable column count.
    const Case cases[] = {{1e12f, true},
                          {59.f, false},
                          {0.f, false},
                          {-300.f, false},
                          {std::numeric_limits<float>::infinity(), false},
                          {std::numeric_limits<float>::quiet_NaN(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The layout is rewritten in each round while the same bar lives on, which works because
        // opening the panel reads the file again.
        ASSERT_TRUE(uiw::flat::WriteFlat(m_root + "/ui/960X640/buffbox_box_form.ui",
                                         uiw::flat::Rect("form_buff_content", 0, 0, c.width, 200), {}, {}));
        ASSERT_NO_FATAL_FAILURE(OpenPanel());
        ASSERT_EQ(m_bar->GetList().size(), 2u);
        if (!c.filled) {
            // The entries are still listed; only their icons are left out.
            EXPECT_EQ(m_bar->GetList()[0].pIconForm, nullptr);
            EXPECT_EQ(m_bar->GetList()[1].pIconForm, nullptr);
        } else {
            // Billions of columns of nearly 60 units: both icons in one row, side by side.
            ASSERT_NE(m_bar->GetList()[0].pIconForm, nullptr);
            ASSERT_NE(m_bar->GetList()[1].pIconForm, nullptr);
            // The comparison is loose because the cell width comes from dividing the huge content
            // width among its columns, which need not give exactly 60.
            EXPECT_NEAR(m_bar->GetContentForm()->getContentSize().height, 60.f, 0.01f);
            EXPECT_NEAR(m_bar->GetList()[0].pIconForm->getPositionX(), 0.f, 0.01f);
            EXPECT_NEAR(m_bar->GetList()[1].pIconForm->getPositionX(), 60.f, 0.01f);
            EXPECT_NEAR(m_bar->GetList()[1].pIconForm->getPositionY(), 0.f, 0.01f);
            Take(m_bar->GetList()[1].llInstanceId);  // no row empties: the height stays
            EXPECT_NEAR(m_bar->GetContentForm()->getContentSize().height, 60.f, 0.01f);
            // Puts back the buff just taken, since the next round again expects two entries.
            Give(kSwift);
        }
        // The panel has to be closed here, or the tap in the next round's OpenPanel would close it
        // instead of opening it.
        ASSERT_TRUE(m_bar->MessageProc(178, nullptr, 0));
        ASSERT_EQ(m_bar->GetPanelForm(), nullptr);
    }
}

TEST_F(BuffBarTest, AButtonLayoutWithoutItsButtonShowsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Cut("buffbox_btn.ui", {"mainUI_btn_buff_u1"});
    Give(kShield);
    ASSERT_NE(Make(), nullptr);
    EXPECT_EQ(m_bar->GetButtonForm(), nullptr);
    EXPECT_EQ(Windows(), 0u);
    // The buff is listed even though no button could be shown, so the list does not depend on the
    // window.
    EXPECT_EQ(m_bar->GetList().size(), 1u);
}

TEST_F(BuffBarTest, AUsedItemFliesToTheButtonInHalfASecond)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(Make(), nullptr);
    Send177(Fly(100, 80, "skill_60_item_7.png"));
    engine::Sprite* sprite = m_bar->GetFlySprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), RunningScene());
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(100.f, 80.f));
    // The button layout's middle, whether or not the button shows.
    const engine::Vec2 target(730.f, 590.f);
    // 29 frames of 1/60 s make about 0.483 s, just short of the half second; the thirtieth
    // completes it and removes the sprite.
    for (int i = 0; i < 29; ++i)
        m_bar->OnUpdate(1.f / 60.f);
    ASSERT_EQ(m_bar->GetFlySprite(), sprite);
    EXPECT_NE(sprite->getPosition(), target);
    m_bar->OnUpdate(1.f / 60.f);
    EXPECT_EQ(m_bar->GetFlySprite(), nullptr);
    // The sprite may already be destroyed, so only its address is compared and nothing is read
    // through it.
    for (engine::Node* child : RunningScene()->getChildren())
        EXPECT_NE(child, sprite);
}

TEST_F(BuffBarTest, ASecondFlyEndsTheFirstAtOnceAndAnEmptyNameFliesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(Make(), nullptr);
    Send177(Fly(100, 80, "skill_60_item_7.png"));
    // Holding a reference keeps the first sprite alive after the bar lets go of it. Its parent can
    // then still be read, and the second sprite cannot reuse its address and spoil the comparison
    // below.
    engine::RefPtr<engine::Sprite> first = m_bar->GetFlySprite();
    ASSERT_NE(first, nullptr);
    m_bar->OnUpdate(0.1f);
    Send177(Fly(300, 40, "skill_60_item_7.png"));
    EXPECT_EQ(first->getParent(), nullptr);
    ASSERT_NE(m_bar->GetFlySprite(), nullptr);
    EXPECT_NE(m_bar->GetFlySprite(), first.get());
    EXPECT_EQ(m_bar->GetFlySprite()->getPosition(), engine::Vec2(300.f, 40.f));

    const size_t children = RunningScene()->getChildren().size();
    // An empty name is a well-formed message: it ends the running fly and starts none, so the
    // scene loses exactly one child.
    Send177(Fly(10, 10, ""));
    EXPECT_EQ(m_bar->GetFlySprite(), nullptr);
    EXPECT_EQ(RunningScene()->getChildren().size(), children - 1);
    Send177(Fly(10, 10, "no_such_frame.png"));
    EXPECT_EQ(m_bar->GetFlySprite(), nullptr);
}

TEST_F(BuffBarTest, AShortOrOverlongFlyMessageIsLoggedAndDropped)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(Make(), nullptr);
    Send177(Fly(100, 80, "skill_60_item_7.png"));
    engine::Sprite* flying = m_bar->GetFlySprite();
    ASSERT_NE(flying, nullptr);
    const std::string whole = Fly(5, 6, "skill_60_item_7.png");
    std::string overlong = whole;
    overlong[11] = 0x7f;  // the name's length runs past the payload
    // Six bytes end inside the second coordinate, ten inside the field of the name, and the third
    // case lacks only the last byte of the payload.
    const std::string cases[] = {whole.substr(0, 6), whole.substr(0, 10), whole.substr(0, whole.size() - 1), overlong};
    for (const std::string& payload : cases) {
        SCOPED_TRACE(payload.size());
        Send177(payload);
        // The payload is checked before the running fly is touched, unlike a whole message with an
        // empty name, which does end it.
        EXPECT_EQ(m_bar->GetFlySprite(), flying);  // the running fly goes on
    }
    // One line for each of the four bad payloads; the good one at the start adds none.
    EXPECT_EQ(LogLines("BuffLogic.log", "177 short or garbled"), 4);
}

}  // namespace
}  // namespace bufftest
