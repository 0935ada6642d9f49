// The confirm notice as the features raise it, through the UI hub on the main queue with
// the game server on loopback: each kind's confirm bytes at the server, a cancel that
// only ends it, the newest notice winning, and a build that fails asking to be deleted.
#include "ItemUseKit.h"

#include "Logic/Package/UniversalNotice.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CWidgetForm.h"
#include "fixtures/BagRecords.h"

namespace invtest {
namespace {

using Msgs = std::vector<std::pair<unsigned int, std::string>>;
// Requests a confirm can send: 104203 to use or wear an item, 105202 to sell one.
const std::vector<unsigned int> kServer = {104203, 105202};
// 10084 ends the dialog; 482 goes out ahead of it when the notice about the download is confirmed.
const std::vector<unsigned int> kEnds = {482, 10084};

class NoticeDialog : public ItemUseTest {
protected:
    // Asks the hub anew on each call, because 10084 deletes the dialog and a kept pointer would
    // dangle. The panel comes back untyped, so the cast is unchecked and the name must belong to a
    // CUniversalNotice.
    Dax::CUniversalNotice* Dialog()
    {
        return static_cast<Dax::CUniversalNotice*>(const_cast<void*>(Hub().FindPanel("m_pUniversalNotice")));
    }
    // Null when the dialog, its form or the child is missing, or when the child of that name is
    // not a button.
    Dax::CButton* Button(const char* name)
    {
        Dax::CUniversalNotice* dialog = Dialog();
        Dax::CWidgetForm* form = dialog ? dialog->GetForm() : nullptr;
        return form ? dynamic_cast<Dax::CButton*>(form->GetChild(name)) : nullptr;
    }
    // Runs two frames after the post, so that the hub has taken the notice off the queue before
    // the caller looks for the dialog.
    void Raise(const std::string& payload)
    {
        Post(MsgId::kConfirmNotice, payload);
        Frames(2);
    }
};

TEST_F(NoticeDialog, EachKindsConfirmReachesTheServerOrTheQueueAndEndsTheDialog)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        const char* what;
        std::string raise;
        Msgs sent;
        Msgs ended;
    } cases[] = {
        {"sell the better item", P().i8(0).u64(7001), {{105202, P().u64(7001)}}, {{10084, ""}}},
        {"wear the appended piece: always one", P().i8(1).u64(7002), {{104203, P().u64(7002).i32(1)}}, {{10084, ""}}},
        {"leave the download early", P().i8(2), {}, {{482, ""}, {10084, ""}}},
        {"use with a text: the message's count", P().i8(3).i32(kSealText).u64(7003).i32(4),
         {{104203, P().u64(7003).i32(4)}}, {{10084, ""}}},
    };
    // Each case gets a new dialog, since the confirm of the one before deleted its own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Raise(c.raise);
        ASSERT_NE(Dialog(), nullptr);
        ASSERT_NE(Window("form_updatehint"), nullptr);
        Mark();
        // A fatal failure inside Tap returns from Tap alone; the wrapper makes it end the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(Tap(Button("currency_btn411")));
        Frames(2);
        EXPECT_EQ(SentOf(kServer, c.sent.size()), c.sent);
        EXPECT_EQ(PostedOf(kEnds), c.ended);
        EXPECT_EQ(Dialog(), nullptr) << "10084 deletes the dialog";
        EXPECT_EQ(Window("form_updatehint"), nullptr);
    }
}

TEST_F(NoticeDialog, CancelOnlyEndsItAndTheNewestNoticeIsTheOneConfirmed)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Raise(P().i8(0).u64(7101));
    Mark();
    ASSERT_NO_FATAL_FAILURE(Tap(Button("currency_btn412")));
    Frames(2);
    EXPECT_EQ(PostedOf(kEnds), (Msgs{{10084, ""}}));
    EXPECT_EQ(SentOf(kServer), Msgs{});
    EXPECT_EQ(Dialog(), nullptr);

    Raise(P().i8(2));
    // This notice arrives while the download notice is still unanswered. The confirm must send the
    // use of 7102 with its count of 2 and leave out the 482 that kind 2 would post.
    Raise(P().i8(3).i32(kSealText).u64(7102).i32(2));
    Mark();
    ASSERT_NO_FATAL_FAILURE(Tap(Button("currency_btn411")));
    Frames(2);
    EXPECT_EQ(SentOf(kServer, 1), (Msgs{{104203, P().u64(7102).i32(2)}}));
    EXPECT_EQ(PostedOf(kEnds), (Msgs{{10084, ""}})) << "nothing of the first notice";
}

TEST_F(NoticeDialog, ANoticeForAnItemTheBagFreesKeepsOnlyItsIdAndTheServerJudges)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(6, kSeal, 7301);
    Raise(P().i8(1).u64(7301));
    ASSERT_NE(Dialog(), nullptr);
    // The piece is gone (104104), then the whole bag reloads empty (104101).
    const std::string removed = fixtures::AsString(fixtures::BagItemRemoved(7301));
    // Handed straight to the bag, so the item is gone before the button is tapped; a dialog that
    // had kept a pointer to it would now hold a dangling one.
    Bag().MessageProc(MsgId::kBagItemRemoved, removed.data(), static_cast<unsigned int>(removed.size()));
    const std::string reload = fixtures::AsString(fixtures::BagItemList().Encode());
    Bag().MessageProc(MsgId::kBagItemList, reload.data(), static_cast<unsigned int>(reload.size()));
    Mark();
    ASSERT_NO_FATAL_FAILURE(Tap(Button("currency_btn411")));
    Frames(2);
    EXPECT_EQ(SentOf(kServer, 1), (Msgs{{104203, P().u64(7301).i32(1)}}));
    EXPECT_EQ(Dialog(), nullptr);
}

class NoticeDialogBroken : public NoticeDialog {};

TEST_F(NoticeDialogBroken, ABuildShortOfAWidgetAsksToBeDeletedAndLeavesNoWindow)
{
    // Set before Enter, so that the dialog is built from a layout that lacks the cancel button.
    m_noticeLayout.without = {"currency_btn412"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Mark();
    Post(MsgId::kConfirmNotice, P().i8(1).u64(7201));
    Frames(3);
    // Exactly one 10084 with nobody tapping: it comes from the failed build itself.
    EXPECT_EQ(PostedOf(kEnds), (Msgs{{10084, ""}}));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Window("form_updatehint"), nullptr);
    EXPECT_EQ(SentOf(kServer), Msgs{});
}

} // namespace
} // namespace invtest
