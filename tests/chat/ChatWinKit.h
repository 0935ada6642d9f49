#pragma once
// The chat window in the game world on the HUD fixture: its layouts, sheet and raise
// table in the assets, the UI texts it names, an item table with a sword and the horn,
// the window opened through the hub (146), typing and deleting through its edit box,
// taps through the engine's touch dispatcher, the chat store's records, the tips and
// operation events it raises and the requests the game server got.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../hud/HudFixture.h"
#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"
#include "Logic/ChatLogic/ChatDateMgr.h"
#include "Logic/ChatLogic/ChatForm.h"
#include "Logic/ChatLogic/ChatLine.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CScrollWidget.h"
#include "fixtures/Layouts.h"
#include "fixtures/PlistWriter.h"
#include "fixtures/TableLayouts.h"
#include "ui/ChatWinLayouts.h"

namespace chattest {

using Dax::CChatForm;
using Dax::CChatDateMgr;
using Dax::SChatBaseInfo;

enum : int {
    kSword = 5101,   // "Sword", a plain item
    kShield = 5102,  // "Shield"
    kHorn = 1014,    // the horn item the horn channel needs
};
const int kRaise = 300;        // design pixels for "chatform_960X640"
const int kOtherRaise = 200;   // for the constructor's resolution, which the key must not use
const int kPrivateOpen = 100120007;
const int kPrivateClose = 100120008;

// A tip (Report_Message) as the window raised it.
struct Tip {
    std::string text;
    int type;
    bool operator==(const Tip& o) const { return text == o.text && type == o.type; }
};

struct BusRecorder : public CObjectBase {
    void OnTip(CReportMessageEvent& e) { tips.push_back({e.strText, e.nType}); }
    void OnOperator(COperatorEvent& e) { operations.push_back({e.nOperateId, e.nValue}); }
    std::vector<Tip> tips;
    std::vector<std::pair<int, int>> operations;
    CListenerSet listeners;
};

// One 111201 as the server got it.
struct ChatRequest {
    int channel = -1;
    std::string privateName;
    std::string text;
    std::vector<std::pair<unsigned long long, int>> links;
    bool whole = false;
};

inline ChatRequest ReadChatRequest(const std::string& payload)
{
    ChatRequest r;
    Dax::CDataParse in(payload.data(), static_cast<unsigned int>(payload.size()));
    r.channel = in.ReadINT();
    r.privateName = in.ReadString();
    r.text = in.ReadString();
    const short n = in.ReadINT16();
    for (int i = 0; i < n && !in.Failed(); ++i) {
        const unsigned long long id = in.ReadINT_64();
        const int cell = in.ReadINT();
        r.links.push_back({id, cell});
    }
    r.whole = !in.Failed() && in.End();
    return r;
}

class ChatWinTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Words({100110001, 100110007, 100110008, 100110009, 100120001, 100120002, 100120003, 100120004, 100120005,
               100120006, 100120009, 100120010, 100120011, 100120012, 100120013, 100120014, 100120033});
        // What a chat line draws: channel tags, private words, office tags.
        for (int id = 100120015; id <= 100120030; ++id)
            Word(id, "w" + std::to_string(id % 100));
        Word(kPrivateOpen, "对");
        Word(kPrivateClose, "说:");
    }
    void TearDown() override
    {
        m_bus.listeners.Clear();
        HudTest::TearDown();
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveChatWinAssets(m_assets, m_layout));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        auto item = [&](int id, const char* name) {
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, name}, {3, 2}, {6, 99}, {15, 1}, {46, id}}));
        };
        item(kSword, "Sword");
        item(kShield, "Shield");
        item(kHorn, "喇叭");
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        fixtures::PlistWriter raise;
        raise.Section("chatform_960X640").SetString("MoveUp", std::to_string(kRaise));
        raise.Section("chatform_1024X768").SetString("MoveUp", std::to_string(kOtherRaise));
        ASSERT_TRUE(raise.WriteFile(Asset("Config/database/LiaotianTuigao.xml")));
    }
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = m_heroLevel; }

    // ---- the world's pieces ----
    CChatForm* Form() { return static_cast<CChatForm*>(const_cast<void*>(Hub().FindPanel("m_pChatForm"))); }
    static CChatDateMgr& Store()
    {
        CChatDateMgr* store = CChatDateMgr::GetInstance();
        EXPECT_NE(store, nullptr);
        return *store;
    }
    static Dax::CBackPackage& Bag() { return *Dax::CBackPackage::GetInstance(); }

    void Listen()
    {
        m_bus.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &m_bus, &BusRecorder::OnTip);
        m_bus.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &m_bus, &BusRecorder::OnOperator);
    }
    std::vector<Tip> TakeTips()
    {
        std::vector<Tip> out;
        out.swap(m_bus.tips);
        return out;
    }
    std::string T(int id) const
    {
        auto it = m_words.find(id);
        return it == m_words.end() ? std::string() : it->second;
    }
    std::string Prefix(const std::string& name) const { return T(kPrivateOpen) + name + T(kPrivateClose); }

    // Enters the world, listens to the bus and opens the window through the hub; the
    // window's own 244 has been handled when this returns.
    void EnterAndOpen()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        Listen();
        Open();
    }
    void Open()
    {
        TakeHandled();
        Post(146, std::string(1, '\0'));
        ASSERT_TRUE(UntilHandled(146));
        ASSERT_NE(Form(), nullptr);
        ASSERT_TRUE(UntilHandled(244));
        TakeHandled();
    }
    void Close()
    {
        TakeHandled();
        Post(147);
        ASSERT_TRUE(UntilHandled(147));
        ASSERT_EQ(Form(), nullptr);
        TakeHandled();
    }

    // ---- the input ----
    void Type(const std::string& text) { Form()->GetEditBox()->insertText(text.data(), static_cast<int>(text.size())); }
    void Backspace(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            Form()->GetEditBox()->deleteBackward();
    }
    std::string EditText() { return Form()->GetEditBox()->GetText(); }
    // Message 148 as an item tip's show button posts it.
    void Link(unsigned long long itemId, int cell, const std::string& name)
    {
        Dax::CDataBuff b;
        b.PushUInt64(itemId);
        b.PushInt(cell);
        b.PushString(name);
        TakeHandled();
        Post(148, b);
        ASSERT_TRUE(UntilHandled(148));
    }
    void PrivateWith(const std::string& name, unsigned long long id)
    {
        Dax::CDataBuff b;
        b.PushString(name);
        b.PushUInt64(id);
        TakeHandled();
        Post(149, b);
        ASSERT_TRUE(UntilHandled(149));
    }
    void Renamed(const std::string& oldName, const std::string& newName)
    {
        Dax::CDataBuff b;
        b.PushString(oldName);
        b.PushString(newName);
        TakeHandled();
        Post(151, b);
        ASSERT_TRUE(UntilHandled(151));
    }

    // ---- taps ----
    void Send() { Tap(Form()->GetSendButton()); }
    void PickChannel(int channel)
    {
        Tap(Form()->GetCurrentChannelButton());
        ASSERT_TRUE(Form()->GetChannelList()->isVisible());
        Tap(Form()->GetChannelButton(channel));
        ASSERT_EQ(Form()->GetSendChannel(), channel);
    }
    // Moves the test's wall clock on without a frame.
    void Later(int ms) { m_nowMs += ms; }

    // ---- the bag ----
    Dax::CItem* PutItem(int cell, int templateId, unsigned long long instanceId)
    {
        Dax::CTempletMgr* templates = Dax::CTempletMgr::GetInstance();
        Dax::CItem* item = dynamic_cast<Dax::CItem*>(templates->CreateObjectBySpcTP(
            Dax::ECT_ITEM, static_cast<unsigned long>(templateId), Dax::ECT_ITEM, nullptr));
        EXPECT_NE(item, nullptr) << templateId;
        if (!item)
            return nullptr;
        item->SetItemInstanceID(instanceId);
        item->SetItemCurrentNum(1);
        EXPECT_TRUE(Bag().AddItem(cell, item)) << "cell " << cell;
        return item;
    }

    // ---- the server ----
    std::vector<ChatRequest> ChatRequests(size_t expected = 0)
    {
        std::vector<ChatRequest> out;
        for (const loopback::ReceivedFrame& f : AtServer(CChatForm::kChatLineRequest, expected))
            out.push_back(ReadChatRequest(f.payload));
        return out;
    }
    std::vector<std::string> RawRequests(unsigned int id, size_t expected = 0)
    {
        std::vector<std::string> out;
        for (const loopback::ReceivedFrame& f : AtServer(id, expected))
            out.push_back(f.payload);
        return out;
    }
    // Marks what the server got so far as seen.
    void ForgetRequests() { m_seen = m_game.frames().size(); }

    // ---- the store ----
    static SChatBaseInfo Record(int channel, const std::string& sender, const std::string& content,
                                unsigned long long senderId = 4242)
    {
        SChatBaseInfo r;
        r.nChannel = channel;
        r.strSenderName = sender;
        r.strContent = content;
        r.ullSenderId = senderId;
        return r;
    }
    // Stores records as the store's message path does (before the next 244).
    static void StoreChat(int channel, const std::string& content)
    {
        CChatDateMgr::GetInstance()->StoreRecord(Record(channel, "someone", content));
    }
    void Refresh()
    {
        TakeHandled();
        Post(244);
        ASSERT_TRUE(UntilHandled(244));
    }

    uiw::ChatWinLayoutOptions m_layout;
    int m_heroLevel = 30;
    BusRecorder m_bus;
};

} // namespace chattest
