// The gift-code pages: sending a code, the edit box's rules, the server's refusal, the
// reward list, the keyboard's rise of the window, the address of the gift-code web
// page by platform; and, against the stand-in Java classes in a child run with the JVM,
// pasting from the clipboard and the address that reaches "openWebViewActivity".

#include "RoomKit.h"

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Engine/Action.h"
#include "Logic/Package/CItemIconBox.h"
#include "JvmChild.h"
#include "JvmHost.h"
#include "Message/CPublicDispatcher.h"
#include "Utility/CLoginData.h"
#include "Utility/Utility.h"
#include "VerUpdate/updateGlobal.h"
#include "fixtures/PlistWriter.h"
#include "ui/EquipTipLayouts.h"

namespace hudtest {
namespace {

using Dax::CActivityRoomUI;

// Drives the gift-code pages of the activity room against the loopback server. A case enters the
// world, opens the room and taps its widgets, then checks the frames that reached the server, the
// messages the client handled, or the widgets themselves. The RoomCode fixture fills in words,
// item ids, endpoints and the reward list before the world starts, and its subclasses add
// equipment or the Java side. The Java cases need a process of their own, so a plain test starts a
// child run, and this mark tells the two processes apart.
const char* const kChildMark = "VALTO_HUD_ROOM_JVM_CHILD";
// The id by which Notices() picks the client's own notices out of all handled messages; NoticeOf()
// builds the payload they are compared with.
const unsigned int kNotice = 109101;

// Encodes the code through the client's own buffer class, so a comparison covers the framing of
// the string as well as its letters.
std::string CodeRequest(const std::string& code)
{
    Dax::CDataBuff b;
    b.PushString(code);
    return Bytes(b);
}

// Payloads are compared byte for byte, so the order and widths here matter: one byte of type, the
// string, then a zero short.
std::string NoticeOf(int type, const std::string& text)
{
    Dax::CDataBuff b;
    b.PushChar(static_cast<char>(type));
    b.PushString(text);
    b.PushShort(0);
    return Bytes(b);
}

// Records report events for as long as it lives, each as "type:text", so type 0 with word
// 102820004 reads "0:t102820004". The listener set is declared after the vector and is therefore
// destroyed before it.
class Reports : public CObjectBase {
public:
    Reports()
    {
        m_set.Listen(Dax::CPublicDispatcher::GetInstance(), CReportMessageEvent::EventName, this, &Reports::On);
    }
    void On(Event& e)
    {
        // An event of another class is passed over instead of being recorded.
        if (CReportMessageEvent* r = dynamic_cast<CReportMessageEvent*>(&e))
            got.push_back(std::to_string(r->nType) + ":" + r->strText);
    }
    std::vector<std::string> got;
    CListenerSet m_set;
};

TEST(RoomUrl, EncodesEveryByteButTheUnreservedOnes)
{
    // Escaping works on bytes, not characters: the one Chinese character is three UTF-8 bytes and
    // becomes three escapes in upper-case hex. Such bytes are negative where char is signed, so
    // the encoder has to treat them as unsigned. The percent sign is escaped too, or the result
    // could not be decoded.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"plain-Name_0.9~", "plain-Name_0.9~"}, {"a b", "a%20b"}, {"a&b=c", "a%26b%3Dc"},
        {"\xE4\xB8\xAD", "%E4%B8%AD"},         {"%/?#+", "%25%2F%3F%23%2B"}, {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(CActivityRoomUI::_UrlEncode(c.in), c.out);
    }
}

class RoomCode : public RoomTest {
protected:
    void SetUp() override
    {
        Words({102820004, 102820005, 102820029, 102820030});
        // The reward list also names 7777, which is left out here so that one entry has no
        // template.
        m_itemIds = {5001, 5002};
        RoomTest::SetUp();
    }
    void WriteMoreAssets() override
    {
        fixtures::PlistWriter config;
        config.Section("font").SetString("format", "DroidSans").SetInteger("size", 0);
        // Platforms 117 and 150 get addresses of their own; another platform has no key here and
        // must fall back to "default".
        config.Section(CActivityRoomUI::kEndpointSection)
            .SetString("default", "http://127.0.0.1:9/gift")
            .SetString("117", "http://127.0.0.1:9/gift117")
            .SetString("150", "http://127.0.0.1:9/gift150");
        ASSERT_TRUE(config.WriteFile(Asset("Config/database/loginConfig.xml")));
        fixtures::PlistWriter list;
        // The entry without a template stands in the middle, so a gap left by it would show in the
        // position of the third.
        const struct {
            const char* key;
            int order, id, num;
        } entries[] = {{"a", 1, 5001, 3}, {"b", 2, 7777, 1}, {"c", 3, 5002, 2}};
        for (const auto& e : entries)
            list.Section(e.key).SetInteger("order", e.order).SetInteger("id", e.id).SetInteger("num", e.num).SetString(
                "icon", "x");
        ASSERT_TRUE(list.WriteFile(Asset("Config/database/activationlist.xml")));
    }
    Dax::CEditbox* Edit() const { return Main<Dax::CEditbox>("edit_box"); }
    // The gift page has a "currency_btn211" of its own: the send button is the entry page's.
    Dax::CButton* Send() const
    {
        return In<Dax::CButton>(Main<Dax::CWidgetForm>("activationcode_form"), "currency_btn211");
    }
    void ToCodePage() { ASSERT_TRUE(Tap(Main<Dax::CCheckbox>("activationcode"))); }
    // Takes the whole handled list and keeps the notices, so the other messages of that step are
    // gone after the call.
    std::vector<Handled> Notices()
    {
        std::vector<Handled> out;
        for (const Handled& h : TakeHandled())
            if (h.id == kNotice)
                out.push_back(h);
        return out;
    }
    // Waits until the answer has been handled, then empties the handled list so that the next
    // round starts from new messages. Its ASSERT leaves just this helper, which is why callers
    // wrap it in ASSERT_NO_FATAL_FAILURE.
    void Result(const std::string& payload)
    {
        ServerSends(137151, payload);
        ASSERT_TRUE(UntilHandled(137151));
        TakeHandled();
    }
    // The login of a merged zone: real zone 5 and the zone's own agent.
    void Login(int platform, const std::string& account, const std::string& agent)
    {
        Dax::CLoginData* login = Dax::CLoginData::GetInstance();
        login->m_nPlatformId = platform;
        login->m_strAccountName = account;
        // Zone 105 in a merged range that starts at 100 gives the real zone 105 - 100 = 5, seen as
        // "server=5" in the expected addresses.
        login->m_nZoneId = 105;
        login->m_nMergeZoneStart = 100;
        login->m_strMergeZoneSign = "sign";
        login->m_strMergeZoneAgent = agent;
    }
};

TEST_F(RoomCode, AnEmptyCodeIsRefusedHereAndTheWindowGoesHome)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ToCodePage());
    Dax::CWidgetForm* window = Room()->GetMainForm();
    // Calls the handler of the edit box directly, as no on-screen keyboard exists here to start
    // the input.
    Room()->_OnActCodeBeginInput(nullptr);
    // The window moves over time, so its position is read after the movement has had time to end:
    // 200 layout units up, with x unchanged.
    Pass(0.3f);
    EXPECT_FLOAT_EQ(window->getPositionY(), Room()->GetHomeY() + PixelToPhysical(200));
    EXPECT_FLOAT_EQ(window->getPositionX(), Room()->GetHomeX());
    TakeHandled();
    ASSERT_TRUE(Tap(Send()));
    Frames(1);
    const std::vector<Handled> notices = Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].payload, NoticeOf(1, "t102820029"));
    Pass(0.3f);
    EXPECT_FLOAT_EQ(window->getPositionY(), Room()->GetHomeY());
    // The refusal is made by the client alone: no code request may have reached the server.
    EXPECT_TRUE(AtServer(137101).empty());
}

TEST_F(RoomCode, ATypedCodeIsSentAsAStringAndStaysInTheBox)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ToCodePage());
    Edit()->insertText("AB_12", 5);
    ASSERT_TRUE(Tap(Send()));
    const std::vector<loopback::ReceivedFrame> got = AtServer(137101, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].payload, CodeRequest("AB_12"));
    EXPECT_EQ(Edit()->GetText(), "AB_12");
}

TEST_F(RoomCode, TheBoxTakesDigitsLettersAndUnderscoresUpToForty)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // The cases build on each other: after "a" and "Z9_" the box holds "aZ9_", and each refused
    // input must leave that as it is. "b&" is refused whole, although its first letter alone would
    // be taken.
    const struct {
        const char* typed;
        bool taken;
    } cases[] = {{"a", true}, {"Z9_", true}, {"-", false}, {" ", false}, {"\xE4\xB8\xAD", false}, {"b&", false}};
    std::string expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Edit()->insertText(c.typed, static_cast<int>(std::string(c.typed).size()));
        if (c.taken)
            expected += c.typed;
        EXPECT_EQ(Edit()->GetText(), expected);
    }
    // Empties the box so that the limit is counted from zero.
    Edit()->SetText(std::string());
    for (int i = 0; i < 40; ++i)
        Edit()->insertText("x", 1);
    EXPECT_EQ(Edit()->GetText().size(), 40u);
    Edit()->insertText("y", 1);
    EXPECT_EQ(Edit()->GetText(), std::string(40, 'x')) << "the 41st character is refused";
}

TEST_F(RoomCode, ARefusedCodeGivesExactlyOneNotice)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    // Created after the room is open, so reports sent while entering the world are not counted.
    Reports reports;
    // A full answer has 13 bytes, and its first byte decides: 0 gives the notice, 1 gives none.
    // The answers of 9 and 0 bytes are too short and stay silent. The lengths are spelled out
    // because the data contains zero bytes, at which a plain C string would end.
    const struct {
        std::string payload;
        std::vector<std::string> notices;
    } cases[] = {
        {std::string("\x00\x00\x00\x00\x01\x00\x00\x00\x02\x00\x00\x00\x03", 13), {"0:t102820004"}},
        {std::string("\x01\x00\x00\x00\x01\x00\x00\x00\x02\x00\x00\x00\x03", 13), {}},
        {std::string("\x00\x00\x00\x00\x01\x00\x00\x00\x02", 9), {}},
        {std::string(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload.size());
        // Each case counts its own reports, so those of the case before must go first.
        reports.got.clear();
        ASSERT_NO_FATAL_FAILURE(Result(c.payload));
        EXPECT_EQ(reports.got, c.notices);
    }
}

TEST_F(RoomCode, TheRewardPageShowsTheListsItemsWithoutGaps)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(Room()->GetCodeItems().size(), 2u) << "the entry without a template makes no item";
    // Items follow the list's "order" and carry its "num": 5001 with 3, then 5002 in the place
    // right after it, although its entry is the third.
    EXPECT_EQ(Room()->GetCodeItems()[0]->GetTempleteId(), 5001u);
    EXPECT_EQ(Room()->GetCodeItems()[0]->GetItemCurrentNum(), 3);
    EXPECT_EQ(Room()->GetCodeItems()[0]->GetIsBind(), 1);
    EXPECT_EQ(Room()->GetCodeItems()[1]->GetTempleteId(), 5002u);
    ASSERT_EQ(Room()->GetCodeBoxes().size(), 2u);
    Dax::CItemIconBox* first = Room()->GetCodeBoxes()[0];
    Dax::CItemIconBox* second = Room()->GetCodeBoxes()[1];
    EXPECT_EQ(first->GetBindingItem(), Room()->GetCodeItems()[0]);
    EXPECT_EQ(second->GetBindingItem(), Room()->GetCodeItems()[1]);
    EXPECT_FLOAT_EQ(first->getPositionX(), PixelToPhysical(350));
    EXPECT_FLOAT_EQ(first->getPositionY(), PixelToPhysical(80));
    // The second box starts one box width and a gap of 20 after the first, so the skipped entry
    // takes up no room.
    EXPECT_FLOAT_EQ(second->getPositionX(),
                    PixelToPhysical(350) + first->getContentSize().width + PixelToPhysical(20));
    EXPECT_EQ(first->getParent(), Room()->GetCodeRewardForm());
    // A tapped box shows its item's tip from the room.
    for (Dax::CItemIconBox* box : {second, first}) {
        // Closing the tips first makes sure that the tip found below comes from this click and not
        // from the round before.
        Dax::CTipsMgr::GetInstance()->CloseAllTips();
        Room()->_OnItemClicked(box);
        // The pair is the template id and the place the tip was asked from; 9 is the value the
        // room passes, for equipment tips as well.
        EXPECT_EQ(ItemTip(), std::make_pair(static_cast<int>(box->GetBindingItem()->GetTempleteId()), 9));
    }
    Dax::CTipsMgr::GetInstance()->CloseAllTips();
}

class RoomCodeEquipment : public RoomCode {
protected:
    void SetUp() override
    {
        // The base SetUp fills m_itemIds but leaves this list alone, so 5002 is in both, and it
        // must be set before the base builds the world from it.
        m_equipIds = {5002};
        RoomCode::SetUp();
    }
    void WriteMoreAssets() override
    {
        // The base files are still needed: without them there would be no reward list and no
        // endpoints.
        RoomCode::WriteMoreAssets();
        ASSERT_TRUE(uiw::SaveEquipTipLayouts(m_assets));
    }
};

TEST_F(RoomCodeEquipment, ARewardThatIsEquipmentIsMadeAsEquipmentAndShowsTheEquipmentTip)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(Room()->GetCodeItems().size(), 2u);
    Dax::CItem* plain = Room()->GetCodeItems()[0];
    Dax::CItem* equip = Room()->GetCodeItems()[1];
    EXPECT_EQ(plain->ClassType(), Dax::ECT_ITEM);
    // Fatal, because the lines below rely on the object really being equipment.
    ASSERT_EQ(equip->ClassType(), Dax::ECT_EQUIPMENT) << "an object of its template's class";
    EXPECT_NE(dynamic_cast<Dax::CEquipment*>(equip), nullptr);
    EXPECT_EQ(equip->GetTempleteId(), 5002u);
    EXPECT_EQ(equip->GetIsBind(), 1);
    EXPECT_EQ(equip->GetItemCurrentNum(), 2);
    Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
    tips->CloseAllTips();
    Room()->_OnItemClicked(Room()->GetCodeBoxes()[1]);
    EXPECT_TRUE(tips->GetEquipTips().IsOpen());
    EXPECT_EQ(tips->GetEquipTips().GetTemplateId(), 5002);
    EXPECT_EQ(tips->GetEquipTips().GetFrom(), 9);
    // With no item tip open the pair is zero, so the click opened one kind of tip and not both.
    EXPECT_EQ(ItemTip(), std::make_pair(0, 0)) << "not the plain item tip";
    tips->CloseAllTips();
}

TEST_F(RoomCode, EachPlatformOpensItsOwnEndpointWithTheQueryEncoded)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Platforms 103 and 0 have no key in the config and get the default endpoint.
    const struct {
        int platform;
        const char* endpoint;
    } cases[] = {{117, "http://127.0.0.1:9/gift117"}, {150, "http://127.0.0.1:9/gift150"},
                 {103, "http://127.0.0.1:9/gift"}, {0, "http://127.0.0.1:9/gift"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        // The account holds a space, "&", "=" and a multi-byte character. Left unencoded, the "&"
        // would split the query into extra parameters.
        Login(c.platform, "a b&c=d\xE4\xB8\xAD", "ag&ent");
        EXPECT_EQ(CActivityRoomUI::GiftCodeAddress(),
                  std::string(c.endpoint) + "/lb/?account=a%20b%26c%3Dd%E4%B8%AD&server=5&agent=ag%26ent");
    }
}

TEST_F(RoomCode, TheButtonsAreCaptionedAndTheCloseButtonPosts289)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Main<Dax::CButton>("currency_btn212")->GetText(), "t102820005");
    // Drops the messages from opening the room, so that a 289 found below was posted by the tap.
    TakeHandled();
    ASSERT_TRUE(Tap(Main<Dax::CButton>("currency_btn_close_u1")));
    Frames(2);
    EXPECT_EQ(TakeHandledOf({289}), std::vector<unsigned int>{289});
}

// ---- the platform side, in a child run with the JVM ----

TEST(RoomCodeSdk, ClipboardAndWebPageCasesPassInAChildWithTheJvm)
{
    // The child carries the mark, so it can never start a further child from here.
    if (jvmchild::InChild(kChildMark))
        GTEST_SKIP() << "the parent's case";
    // A GoogleTest run returns 0 when no test failed, so one failing case in the child fails this
    // test.
    EXPECT_EQ(jvmchild::RunChild(kChildMark, "RoomCodeJvm.*"), 0) << "see the child's output above";
}

class RoomCodeJvm : public RoomCode {
protected:
    void SetUp() override
    {
        // A skip returns from SetUp at once, so the world is not built and the test body does not
        // run. GoogleTest still calls TearDown afterwards.
        if (!jvmchild::InChild(kChildMark))
            GTEST_SKIP() << "runs in the child that starts the JVM";
        // Checked before the base SetUp, so a JVM that did not start is reported as such and not
        // as a failure of some later step.
        ASSERT_NE(bridgetest::Env(), nullptr) << "JVM did not start with " << bridgetest::ClassPath();
        RoomCode::SetUp();
    }
};

TEST_F(RoomCodeJvm, PastingTakesTheClipboardAsItIsAndAnEmptyOneGivesANotice)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ToCodePage());
    updateGlobal::getInstance()->setClipboard("");
    // Something must be in the box beforehand, or an empty paste that cleared it would go unseen.
    Edit()->insertText("KEEP", 4);
    // Discards the Java calls made so far, so that "getClipboard" below can only come from the
    // tap.
    bridgetest::DrainCalls();
    TakeHandled();
    ASSERT_TRUE(Tap(Main<Dax::CButton>("currency_btn213")));
    Frames(1);
    EXPECT_NE(bridgetest::DrainCalls().find("getClipboard"), std::string::npos);
    const std::vector<Handled> notices = Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].payload, NoticeOf(1, "t102820030"));
    EXPECT_EQ(Edit()->GetText(), "KEEP");

    // A pasted code does not pass the typing filter: the server judges it.
    updateGlobal::getInstance()->setClipboard("GIFT-2024 x");
    ASSERT_TRUE(Tap(Main<Dax::CButton>("currency_btn213")));
    // The pasted text replaces "KEEP" instead of being added to it, and keeps the hyphen and the
    // space that typing would refuse.
    EXPECT_EQ(Edit()->GetText(), "GIFT-2024 x");
    ASSERT_TRUE(Tap(Send()));
    const std::vector<loopback::ReceivedFrame> got = AtServer(137101, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].payload, CodeRequest("GIFT-2024 x"));
}

TEST_F(RoomCodeJvm, TheWebPageButtonOpensTheEncodedAddressInThePlatformsWebView)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ToCodePage());
    // The login is set after the room was opened, so the address has to be put together when the
    // button is tapped.
    Login(117, "a b&c=d\xE4\xB8\xAD", "ag&ent");
    bridgetest::DrainCalls();
    ASSERT_TRUE(Tap(Main<Dax::CButton>("currency_btn212")));
    const std::string calls = bridgetest::DrainCalls();
    // The closing bracket is part of the search, so the address must end right after the agent.
    EXPECT_NE(calls.find("openWebViewActivity(http://127.0.0.1:9/gift117/lb/"
                         "?account=a%20b%26c%3Dd%E4%B8%AD&server=5&agent=ag%26ent)"),
              std::string::npos)
        << calls;
}

} // namespace
} // namespace hudtest
