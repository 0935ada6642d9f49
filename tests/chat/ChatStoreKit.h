#pragma once
// What the chat store's tests share: the HUD fixture with an item table (two linked
// items), the texts the store reads, a player on the map beside the hero, and the
// server's chat messages handed to the game world as its connection would hand them.
// After a delivery a frame drains what the store posted (150, 151, 244), which the
// main-queue observer records.

#include <cstdint>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Engine/Label.h"
#include "Engine/SpriteFrameCache.h"
#include "Eneity/CPlayer.h"
#include "Logic/ChatLogic/ChatDateMgr.h"
#include "Logic/Friend/FriendsLogic.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/ShowObject.h"
#include "fixtures/ChatConfig.h"
#include "fixtures/PlayerRecords.h"
#include "fixtures/TableLayouts.h"
#include "loopback/ChatMessages.h"
#include "ui/ImageFixture.h"

namespace chatstore {

using Dax::CChatDateMgr;
using Dax::SChatBaseInfo;

// Item templates the links name.
const int kSword = 20001, kJade = 20005;
const uint64_t kPlayerId = 8001;   // stands on the map
const uint64_t kFarPlayer = 8002;  // is not on the map
const int kSystemSender = 100120001;

inline std::string BE64(uint64_t v)
{
    return loopback::BE32(static_cast<uint32_t>(v >> 32)) + loopback::BE32(static_cast<uint32_t>(v));
}

// What the store posted: id and payload.
struct Posted {
    unsigned int id;
    std::string payload;
    bool operator==(const Posted& o) const { return id == o.id && payload == o.payload; }
};
inline std::ostream& operator<<(std::ostream& os, const Posted& p)
{
    os << p.id << "[";
    for (unsigned char c : p.payload)
        os << int(c) << " ";
    return os << "]";
}

const std::string kTrue(1, '\1'), kFalse(1, '\0');
inline std::string Int32(int v) { return loopback::BE32(static_cast<uint32_t>(v)); }
inline std::string Str(const std::string& s) { return Int32(static_cast<int>(s.size())) + s; }

// Sequence numbers of every list (0-5, then the all-channel list) and the system list,
// and the next numbers: equal snapshots mean the store did not change.
struct StoreShape {
    std::vector<std::vector<unsigned short> > lists;
    std::vector<std::string> systemTexts;
    unsigned short nextId = 0;
    bool operator==(const StoreShape& o) const
    {
        return lists == o.lists && systemTexts == o.systemTexts && nextId == o.nextId;
    }
};

inline loopback::ChatLinkSpec ItemLink(int templateId, int kind = 0)
{
    loopback::ChatLinkSpec link;
    link.kind = kind;
    link.explain = 1;
    link.itemId = 0x0102030405060708ull;
    link.templateId = templateId;
    link.count = 3;
    link.tipValue = 77;
    link.bound = 1;
    link.strengthen = 5;
    link.attrCount = 2;
    link.fullAppend = 1;
    link.expiry = 123456;
    link.attrs = {{11, 2}, {12, 3}};
    link.spare = 9;
    link.text = "附";
    link.gems = {{0x1122334455667788ull, 1, 2, -5, 3, 4}};
    return link;
}

// A world line of the player beside the hero with two item links.
inline loopback::ChatLineSpec TwoLinkLine(int channel = 0)
{
    loopback::ChatLineSpec line;
    line.vip = 2;
    line.channel = channel;
    line.senderId = kPlayerId;
    line.valueA = 1, line.valueB = 2, line.post = 3, line.valueC = 4, line.valueD = 5;
    line.partnerId = 900;
    line.senderName = "路人";
    line.partnerName = "侠客";
    line.partnerVip = 1;
    line.content = std::string("看") + char(0x0C) + "和" + char(0x0C);
    line.links = {ItemLink(kSword), ItemLink(kJade)};
    line.gm = 1;
    line.flagE = 6, line.flagF = 7;
    return line;
}

class ChatStoreTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Word(kSystemSender, "系统");
    }

    void WriteAssets() override
    {
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, kSword}, {2, "宝剑"}, {3, 1}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, kJade}, {2, "玉佩"}, {3, 2}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        if (!m_config.Empty()) {
            ASSERT_TRUE(m_config.Write(m_assets));
        }
        // The speech bubble's frame.
        ASSERT_TRUE(uiw::SaveBytes(Asset("ui/chatbubble.pvr"), uiw::TinyImage(512, 128)));
        uiw::SheetFrame bubble;
        bubble.name = "currency_frame_bubble.png";
        bubble.w = 320, bubble.h = 65;
        ASSERT_TRUE(uiw::SaveText(Asset("ui/chatbubble.plist"), uiw::SheetPlist("chatbubble.pvr", {bubble})));
    }

    // The world with the player beside the hero and the bubble frame loaded.
    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/chatbubble.plist"));
        fixtures::PlayerAppearRecord r;
        r.name = "路人";
        r.x = 12 * 25 + 12;
        r.y = 12 * 25 + 12;
        const fixtures::Bytes b = r.Encode();
        ServerSends(101101, BE64(kPlayerId) + std::string(b.begin(), b.end()));
        ASSERT_TRUE(FramesUntil([] { return Registry() && Registry()->GetEntity(kPlayerId); }));
        ASSERT_NE(Store(), nullptr);
        Frames(1);
        TakeHandled();
    }

    static CChatDateMgr* Store() { return CChatDateMgr::GetInstance(); }
    static Dax::CFriendsLogic* Friends() { return Dax::CFriendsLogic::GetInstance(); }

    // A server message through the game world's routing, then one frame for the posts.
    void Deliver(unsigned int id, const std::string& payload)
    {
        m_world->MessageProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
    }
    std::vector<Posted> DrainPosted()
    {
        Frames(1);
        std::vector<Posted> out;
        for (const hudtest::Handled& h : TakeHandled())
            out.push_back({h.id, h.payload});
        return out;
    }
    std::vector<Posted> DeliverAndDrain(unsigned int id, const std::string& payload)
    {
        Deliver(id, payload);
        return DrainPosted();
    }

    static StoreShape Shape()
    {
        StoreShape shape;
        for (int channel : {0, 1, 2, 3, 4, 5, 9}) {
            std::vector<unsigned short> seqs;
            for (const SChatBaseInfo& r : *Store()->GetChatInfoByType(channel))
                seqs.push_back(r.usSeq);
            shape.lists.push_back(seqs);
        }
        for (const Dax::SSysChatInfo& s : *Store()->GetSyatemInfoList())
            shape.systemTexts.push_back(s.strText);
        shape.nextId = CChatDateMgr::PeekNextId();
        return shape;
    }

    static const SChatBaseInfo* Newest(int channel)
    {
        Dax::ChatList* list = Store()->GetChatInfoByType(channel);
        return list && !list->empty() ? &list->back() : nullptr;
    }

    // The text of the entity's speech bubble, or empty without one.
    static std::string Spoken(uint64_t id)
    {
        Dax::CEntity* entity = Registry() ? Registry()->GetEntity(id) : nullptr;
        if (!entity || !entity->GetShowObject())
            return std::string();
        for (COtherShow* show : entity->GetShowObject()->GetOtherShows()) {
            engine::Label* label = dynamic_cast<engine::Label*>(show->GetNode());
            if (label && show->GetKeyWords() == "EntitySpeak")
                return label->getString();
        }
        return std::string();
    }
    static void Hush(uint64_t id)
    {
        if (Dax::CDeffender* d = dynamic_cast<Dax::CDeffender*>(Registry()->GetEntity(id)))
            d->StopSpeak();
    }

    fixtures::ChatConfigWriter m_config;  // written when it has sections
};

}  // namespace chatstore
