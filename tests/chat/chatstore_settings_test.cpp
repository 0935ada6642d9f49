// The chat store's settings from "Config/database/chat.xml" and its life without a game
// world around it: the defaults, sections overriding each other, the bounds of the kept
// and shown counts, a newer store replacing the old, and the paths that need the hero or
// the text table.

#include <gtest/gtest.h>

#include <typeinfo>

#include "ChatStoreKit.h"
#include "Config/LanguageWordsMgr.h"
#include "Engine/Alert.h"
#include "Engine/Files.h"
#include "SDK/core/Singleton.h"
#include "TempDir.h"
#include "fixtures/ResWriter.h"
#include "fixtures/WorldStateRecords.h"

namespace chatstore {
namespace {

using Dax::SChatData;

struct Setting {
    const char* key;
    int SChatData::*field;
    int defaultValue;
};

const Setting kSettings[] = {
    {"chatmessage_save", &SChatData::nChatSave, 20},     {"chatmessage_show", &SChatData::nChatShow, 3},
    {"chatmessage_life", &SChatData::nChatLife, 50},     {"chatmessage_input", &SChatData::nChatInput, 60},
    {"sysmessage_save", &SChatData::nSysSave, 20},       {"sysmessage_show", &SChatData::nSysShow, 2},
    {"sysmessage_life", &SChatData::nSysLife, 20},       {"trumpetmessage_show", &SChatData::nTrumpetShow, 1},
    {"chatmessage_xpos", &SChatData::nChatXPos, 15},     {"chatmessage_ypos", &SChatData::nChatYPos, 120},
    {"sysmessage_xpos", &SChatData::nSysXPos, 15},       {"sysmessage_ypos", &SChatData::nSysYPos, 330},
    {"trumpetmessage_xpos", &SChatData::nTrumpetXPos, 15}, {"trumpetmessage_ypos", &SChatData::nTrumpetYPos, 400},
    {"checktxtlevel", &SChatData::nCheckTxtLevel, 30},   {"chatmessage_height", &SChatData::nChatHeight, 104},
    {"sysmessage_height", &SChatData::nSysHeight, 60},   {"hornmessage_height", &SChatData::nHornHeight, 30},
    {"chat_width1", &SChatData::nChatWidth1, 860},       {"chat_width2", &SChatData::nChatWidth2, 450},
    {"chat_hcaps1", &SChatData::nChatHCaps1, 16},        {"chat_hcaps2", &SChatData::nChatHCaps2, 12},
};

class ChatSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Files::getInstance()->setAssetRoot(m_dir.path());
        engine::Alert::clearHistory();
    }
    void TearDown() override { engine::Files::destroyInstance(); }

    void Write(const fixtures::ChatConfigWriter& config) { ASSERT_TRUE(config.Write(m_dir.path())); }

    static SChatData Loaded()
    {
        CChatDateMgr store;
        return store.GetChatData();
    }

    TempDir m_dir;
};

TEST_F(ChatSettings, WithoutTheFileEverySettingHasItsDefault)
{
    const SChatData data = Loaded();
    for (const Setting& s : kSettings)
        EXPECT_EQ(data.*s.field, s.defaultValue) << s.key;
}

// Every key lands in its own setting: a section with all of them, each a value of its own.
TEST_F(ChatSettings, EachKeyFillsItsOwnSetting)
{
    std::vector<std::pair<std::string, long long> > values;
    int value = 1;
    for (const Setting& s : kSettings)
        values.emplace_back(s.key, value++);
    Write(fixtures::ChatConfigWriter().Section("chat", values));
    const SChatData data = Loaded();
    value = 1;
    for (const Setting& s : kSettings)
        EXPECT_EQ(data.*s.field, value++) << s.key;
}

// Sections are read in order and each sets every key: a later one overrides, and a key it
// lacks goes back to the default even when an earlier section set it.
TEST_F(ChatSettings, ALaterSectionOverridesAndItsMissingKeysTakeTheDefaults)
{
    Write(fixtures::ChatConfigWriter()
              .Section("first", {{"chatmessage_save", 5}, {"sysmessage_life", 9}, {"chat_width1", 700}})
              .Section("second", {{"chatmessage_life", 7}, {"chat_width1", 640}}));
    const SChatData data = Loaded();
    EXPECT_EQ(data.nChatSave, 20);
    EXPECT_EQ(data.nSysLife, 20);
    EXPECT_EQ(data.nChatLife, 7);
    EXPECT_EQ(data.nChatWidth1, 640);
}

// The kept counts stop at 200 and the strip's three counts at 20; lower values stay.
TEST_F(ChatSettings, KeptAndShownCountsHaveTheirBounds)
{
    const struct {
        const char* key;
        int SChatData::*field;
        long long written;
        int kept;
    } cases[] = {
        {"chatmessage_save", &SChatData::nChatSave, 5000, 200}, {"chatmessage_save", &SChatData::nChatSave, 200, 200},
        {"chatmessage_save", &SChatData::nChatSave, 199, 199},  {"sysmessage_save", &SChatData::nSysSave, 5000, 200},
        {"sysmessage_save", &SChatData::nSysSave, 201, 200},    {"chatmessage_show", &SChatData::nChatShow, 21, 20},
        {"chatmessage_show", &SChatData::nChatShow, 20, 20},    {"sysmessage_show", &SChatData::nSysShow, 1000, 20},
        {"trumpetmessage_show", &SChatData::nTrumpetShow, 21, 20}, {"trumpetmessage_show", &SChatData::nTrumpetShow, 4, 4},
        {"chatmessage_life", &SChatData::nChatLife, 5000, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.written);
        Write(fixtures::ChatConfigWriter().Section("chat", {{c.key, c.written}}));
        EXPECT_EQ(Loaded().*c.field, c.kept);
    }
}

TEST_F(ChatSettings, AFileThatIsNoDictionaryLeavesTheDefaults)
{
    ASSERT_TRUE(fixtures::WriteText(m_dir.path() + "/" + fixtures::ChatConfigWriter::Path(), "<plist><array/>"));
    const SChatData data = Loaded();
    for (const Setting& s : kSettings)
        EXPECT_EQ(data.*s.field, s.defaultValue) << s.key;
}

// A newer store deletes the old one and takes its place, without an assertion box.
TEST_F(ChatSettings, ANewStoreReplacesTheOld)
{
    static std::vector<bool> s_events;
    s_events.clear();
    Dax::SetSingletonObserver([](const std::type_info& type, bool constructed) {
        if (type == typeid(CChatDateMgr))
            s_events.push_back(constructed);
    });
    CChatDateMgr* first = new CChatDateMgr();
    first->SetChatFormOpen(true);
    CChatDateMgr* second = new CChatDateMgr();
    Dax::SetSingletonObserver(nullptr);
    EXPECT_EQ(s_events, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(CChatDateMgr::GetInstance(), second);
    EXPECT_FALSE(second->GetChatFormOpen());
    EXPECT_TRUE(engine::Alert::history().empty());
    delete second;
    EXPECT_EQ(CChatDateMgr::GetInstance(), nullptr);
}

// Without the hero a chat line is dropped; without the text table a notice is.
TEST_F(ChatSettings, LinesNeedTheHeroAndNoticesTheTextTable)
{
    CChatDateMgr store;
    ASSERT_EQ(Dax::CRole::GetInstance(), nullptr);
    const std::string line = TwoLinkLine(0).ChatLine();
    EXPECT_TRUE(store.MessageProc(loopback::kChatLineId, line.data(), static_cast<unsigned int>(line.size())));
    const std::string privateLine = TwoLinkLine(2).PrivateLine();
    store.MessageProc(loopback::kPrivateLineId, privateLine.data(), static_cast<unsigned int>(privateLine.size()));
    EXPECT_TRUE(store.GetChatInfoByType(9)->empty());

    ASSERT_EQ(Dax::CLanguageWords::GetInstance(), nullptr);
    const fixtures::Bytes world = fixtures::TypedNotice(34, "w", {});
    const fixtures::Bytes system = fixtures::TypedNotice(6, "s", {}, true);
    const fixtures::Bytes whisper = fixtures::TypedNotice(31, "p", {}, true);
    const auto deliver = [&store](unsigned int id, const fixtures::Bytes& b) {
        store.MessageProc(id, b.data(), static_cast<unsigned int>(b.size()));
    };
    deliver(109106, world);
    deliver(109102, system);
    deliver(109102, whisper);
    EXPECT_TRUE(store.GetChatInfoByType(9)->empty());
    EXPECT_TRUE(store.GetSyatemInfoList()->empty());

    // With a text table (empty here) the same notices are kept.
    Dax::CLanguageWords words;
    deliver(109106, world);
    deliver(109102, system);
    deliver(109102, whisper);
    EXPECT_EQ(store.GetChatInfoByType(9)->size(), 2u);
    EXPECT_EQ(store.GetSyatemInfoList()->size(), 1u);
    // The name change needs neither: its words have defaults.
    const std::string renamed = loopback::NameChange("a", "b");
    store.MessageProc(103144, renamed.data(), static_cast<unsigned int>(renamed.size()));
    EXPECT_EQ(store.GetChatInfoByType(2)->size(), 2u);
    EXPECT_FALSE(store.MessageProc(111102, line.data(), static_cast<unsigned int>(line.size())));
}

TEST_F(ChatSettings, FiltersAndListsAnswerOnlyForTheirChannels)
{
    CChatDateMgr store;
    EXPECT_EQ(store.GetChatInfoByType(7), nullptr);
    EXPECT_EQ(store.GetChatInfoByType(6), nullptr);
    EXPECT_EQ(store.GetChatInfoByType(-1), nullptr);
    EXPECT_NE(store.GetChatInfoByType(9), nullptr);
    EXPECT_FALSE(store.GetChannelCheck(5));
    EXPECT_EQ(store.GetChannelCheck(), 0x1F);
    store.SetChannelCheck(5, false);
    store.SetChannelCheck(2, false);
    EXPECT_EQ(store.GetChannelCheck(), 0x1B);
    EXPECT_FALSE(store.GetChannelCheck(2));
    EXPECT_EQ(store.GetCurrentChannel(), 1);
}

// "chatmessage_save" of 5000 keeps 200 records in each list, "sysmessage_save" of 5000
// keeps 200 system records.
class ChatLimitWorld : public ChatStoreTest {
protected:
    void SetUp() override
    {
        ChatStoreTest::SetUp();
        m_config.Section("chat", {{"chatmessage_save", 5000}, {"sysmessage_save", 5000}});
    }
};

TEST_F(ChatLimitWorld, ALimitOf5000Keeps200)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_EQ(Store()->GetChatData().nChatSave, 200);
    loopback::ChatLineSpec line = TwoLinkLine(0);
    for (int i = 0; i < 201; ++i) {
        line.content = "w" + std::to_string(i);
        Deliver(loopback::kChatLineId, line.ChatLine());
        const fixtures::Bytes notice = fixtures::TypedNotice(6, "s" + std::to_string(i), {}, true);
        Deliver(109102, std::string(notice.begin(), notice.end()));
    }
    for (int channel : {0, 9}) {
        const Dax::ChatList& list = *Store()->GetChatInfoByType(channel);
        ASSERT_EQ(list.size(), 200u) << channel;
        EXPECT_EQ(list.front().strContent, "w1");
    }
    ASSERT_EQ(Store()->GetSyatemInfoList()->size(), 200u);
    EXPECT_EQ(Store()->GetSyatemInfoList()->front().strText, "s1");
}

}  // namespace
}  // namespace chatstore
