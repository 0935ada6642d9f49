// The chat store on the name change (103144) and the notices it keeps (109102 kinds 6 and
// 31, 109106 kinds 30-34): the records it makes, its JSON texts (never a throw), the
// system list's limit and the messages it posts.

#include "ChatStoreKit.h"
#include "DeepJson.h"
#include "fixtures/WorldStateRecords.h"

namespace chatstore {
namespace {

const unsigned int kSystemNotice = 109102;
const unsigned int kWorldNotice = 109106;

std::string Notice(unsigned int id, uint8_t kind, const std::string& text, const std::vector<std::string>& params = {})
{
    const fixtures::Bytes b = fixtures::TypedNotice(kind, text, params, id == kSystemNotice);
    return std::string(b.begin(), b.end());
}

class ChatNotices : public ChatStoreTest {
protected:
    // The system list's texts.
    static std::vector<std::string> SystemTexts() { return Shape().systemTexts; }
};

TEST_F(ChatNotices, ANameChangeIsAPrivateRecordOfTheClientAndTellsTheChatWindow)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::vector<Posted> posted = DeliverAndDrain(loopback::kNameChangeId, loopback::NameChange("甲", "乙"));
    EXPECT_EQ(posted, (std::vector<Posted>{{151, Str("甲") + Str("乙")}, {244, ""}}));
    const SChatBaseInfo* r = Newest(2);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->bClientMade);
    EXPECT_EQ(r->ullSenderId, ~0ull);
    EXPECT_EQ(r->strSenderName, "系统");
    // Without UI text 1 both words take their defaults.
    EXPECT_EQ(r->strContent, "玩家甲更名为乙");
    EXPECT_EQ(r->sVipType, 0);
    EXPECT_EQ(r->byGM, 0);
    EXPECT_EQ(Spoken(kPlayerId), "");
}

// Kind 6 goes to the system list (244 with 1), kind 31 is a private record of the client
// (244, then 150 with true), other kinds store nothing; the marks {k} are filled first.
TEST_F(ChatNotices, SystemNoticesOfKindsSixAndThirtyOneAreKept)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    std::vector<Posted> posted = DeliverAndDrain(kSystemNotice, Notice(kSystemNotice, 6, "{2}打败{1}{1}", {"甲", "乙"}));
    EXPECT_EQ(posted, (std::vector<Posted>{{244, Int32(1)}}));
    EXPECT_EQ(SystemTexts(), (std::vector<std::string>{"乙打败甲{1}"}));

    posted = DeliverAndDrain(kSystemNotice, Notice(kSystemNotice, 31, "私信{1}", {"到"}));
    EXPECT_EQ(posted, (std::vector<Posted>{{244, ""}, {150, kTrue}}));
    const SChatBaseInfo* r = Newest(2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->strContent, "私信到");
    EXPECT_EQ(r->strSenderName, "系统");
    EXPECT_TRUE(r->bClientMade);

    for (int kind : {0, 4, 5, 7, 30, 32, 33, 34}) {
        SCOPED_TRACE(kind);
        const StoreShape before = Shape();
        Store()->MessageProc(kSystemNotice, Notice(kSystemNotice, uint8_t(kind), "x").data(),
                             static_cast<unsigned int>(Notice(kSystemNotice, uint8_t(kind), "x").size()));
        EXPECT_EQ(Shape(), before);
    }
    EXPECT_TRUE(DrainPosted().empty());
}

// "sysmessage_save" of 20 keeps the newest 20 system records.
TEST_F(ChatNotices, TheSystemListKeepsTheNewestTwenty)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (int i = 0; i < 21; ++i)
        Store()->MessageProc(kSystemNotice, Notice(kSystemNotice, 6, "s" + std::to_string(i)).data(),
                             static_cast<unsigned int>(Notice(kSystemNotice, 6, "s" + std::to_string(i)).size()));
    const std::vector<std::string> texts = SystemTexts();
    ASSERT_EQ(texts.size(), 20u);
    EXPECT_EQ(texts.front(), "s1");
    EXPECT_EQ(texts.back(), "s20");
    const Dax::SysChatList& list = *Store()->GetSyatemInfoList();
    EXPECT_EQ(static_cast<unsigned short>(list.back().usSeq - list.front().usSeq), 19);
}

// Kind 6 JSON texts: only a text beginning {"ps is read, its "t" loses the first {@};
// anything that is not what it should be counts as missing and gives an empty text.
TEST_F(ChatNotices, SystemJsonTextsNeverThrowAndTakeTheirTextFromT)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        std::string text;
        std::string kept;
    } cases[] = {
        {R"({"ps":[],"t":"{@}江湖{@}"})", "江湖{@}"},
        {R"({"t":"{@}江湖","ps":[]})", R"({"t":"{@}江湖","ps":[]})"},
        {R"({"ps":[{"type":1,"name":"甲"}],"t":"{@}来了"})", "来了"},
        {R"({"ps":[],"t":5})", ""},
        {R"({"ps":[],"t":["a"]})", ""},
        {R"({"ps":[],"t":"a")", ""},
        {R"({"ps")", ""},
        {R"({"ps":7})", ""},
        {R"({"ps":)" + DeepJsonArrays() + R"(,"t":"{@}a"})", ""},
        {R"({"ps":[],"t":)" + DeepJsonArrays() + "}", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DeliverAndDrain(kSystemNotice, Notice(kSystemNotice, 6, c.text));
        EXPECT_EQ(SystemTexts().back(), c.kept);
    }
}

// 109106 kinds 30-34 make a record on their channel; other kinds make none.
TEST_F(ChatNotices, PersonalWorldNoticesGoToTheirKindsChannel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        int kind;
        int channel;  // -1: nothing stored
        std::string sender;
        std::vector<Posted> posted;
    } cases[] = {
        {30, 3, "系统", {{150, kFalse}, {244, ""}}}, {31, 2, "系统", {{150, kTrue}, {244, ""}}},
        {32, 4, "", {{150, kFalse}, {244, ""}}},     {33, 1, "系统", {{150, kFalse}, {244, ""}}},
        {34, 0, "系统", {{150, kFalse}, {244, ""}}}, {35, -1, "", {}},
        {6, -1, "", {}},                             {29, -1, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const StoreShape before = Shape();
        const std::string payload = Notice(kWorldNotice, uint8_t(c.kind), "{1}升级", {"甲"});
        Store()->MessageProc(kWorldNotice, payload.data(), static_cast<unsigned int>(payload.size()));
        EXPECT_EQ(DrainPosted(), c.posted);
        if (c.channel < 0) {
            EXPECT_EQ(Shape(), before);
            continue;
        }
        const SChatBaseInfo* r = Newest(c.channel);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(Shape().lists[c.channel].size(), before.lists[c.channel].size() + 1);
        EXPECT_EQ(r->strContent, "甲升级");
        EXPECT_EQ(r->strSenderName, c.sender);
        EXPECT_EQ(r->ullSenderId, ~0ull);
        EXPECT_TRUE(r->bClientMade);
    }
}

// The "ps" elements fill the {@} marks in order, then the first element's "viplv" fills
// the next one; a value of the wrong kind counts as missing and never throws.
TEST_F(ChatNotices, PersonalWorldJsonFillsNamesMapsAndTheVipLevel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        std::string text;
        std::string content;
    } cases[] = {
        // The example: a player with "viplv" 2 and a map.
        {R"({"ps":[{"idx":0,"type":1,"name":"甲","viplv":2},{"idx":1,"type":2,"mapid":3001}],"t":"{@}在{@}成为{@}"})",
         "甲在map3001成为VIP2"},
        {R"({"ps":[{"type":1,"name":"甲","viplv":0}],"t":"{@}是{@}"})", "甲是VIP"},
        {R"({"ps":[{"type":1,"name":"甲"}],"t":"{@}是{@}"})", "甲是VIP"},
        {R"({"ps":[{"type":1,"name":"甲","viplv":"3"}],"t":"{@}{@}"})", "甲VIP"},
        {R"({"ps":[{"type":2,"mapid":4242}],"t":"[{@}]{@}"})", "[]VIP"},
        {R"({"ps":[{"type":2,"mapid":"3001"}],"t":"[{@}]"})", "[]"},
        {R"({"ps":[{"type":1,"name":7}],"t":"[{@}]"})", "[]"},
        {R"({"ps":[{"type":"1","name":"甲"}],"t":"[{@}]"})", "[]"},
        {R"({"ps":[{"type":3,"name":"甲"}],"t":"[{@}]"})", "[]"},
        {R"({"ps":[5,{"type":1,"name":"乙"}],"t":"[{@}][{@}]{@}"})", "[][乙]VIP"},
        {R"({"ps":{"type":1},"t":"[{@}]"})", "[VIP]"},
        {R"({"ps":[],"t":"{@}"})", "VIP"},
        {R"({"ps":[{"type":1,"name":"甲","viplv":1.5e300}],"t":"{@}{@}"})", "甲VIP"},
        {R"({"ps":[],"t":7})", ""},
        {R"({"ps":[)", ""},
        {R"({"ps":)" + DeepJsonArrays() + R"(,"t":"{@}"})", ""},
        {R"({"ps":[{"type":1,"name":"甲","viplv":)" + DeepJsonArrays() + R"(}],"t":"{@}"})", ""},
        // Not beginning with {"ps: kept as it is.
        {R"({"t":"{@}","ps":[]})", R"({"t":"{@}","ps":[]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DeliverAndDrain(kWorldNotice, Notice(kWorldNotice, 34, c.text));
        ASSERT_NE(Newest(0), nullptr);
        EXPECT_EQ(Newest(0)->strContent, c.content);
    }
}

// A notice cut at any length stores and posts nothing.
TEST_F(ChatNotices, ANoticeCutAtEveryLengthChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        unsigned int id;
        uint8_t kind;
    } notices[] = {{kSystemNotice, 6}, {kSystemNotice, 31}, {kWorldNotice, 34}};
    for (const auto& n : notices) {
        SCOPED_TRACE(testing::Message() << n.id << " kind " << int(n.kind));
        const std::string whole = Notice(n.id, n.kind, "{1}和{2}", {"甲", "乙"});
        const StoreShape before = Shape();
        for (size_t length = 0; length < whole.size(); ++length) {
            std::vector<char> exact(whole.begin(), whole.begin() + static_cast<long>(length));
            Store()->MessageProc(n.id, exact.empty() ? nullptr : exact.data(), static_cast<unsigned int>(length));
            ASSERT_EQ(Shape(), before) << "cut at " << length;
        }
        EXPECT_TRUE(DrainAll().empty());
    }
}

}  // namespace
}  // namespace chatstore
