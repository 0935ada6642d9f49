#pragma once
// What the chat line and chat strip tests share: the HUD fixture with the strip's
// layouts (tools/ui/ChatStripLayouts), the VIP badge sheet, an item table of plain
// items and equipment, the UI texts the line and the strip show, the server's chat
// messages of a record (tools/loopback/ChatMessages) and its two notices, and readers
// of what a line holds and what it drew last frame.

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/ChatLogic/ChatDateMgr.h"
#include "Logic/ChatLogic/ChatLine.h"
#include "Logic/ChatLogic/ChatPrompt.h"
#include "Logic/ChatLogic/ChatTypes.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/gui/CLinkText.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/Utility.h"
#include "fixtures/ChatConfig.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "loopback/ChatMessages.h"
#include "ui/ChatStripLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/ItemTipLayouts.h"
#include "ui/NpcDialogLayouts.h"

namespace chattest {

using Dax::CChatLine;
using Dax::CChatPrompt;
using Dax::SChatBaseInfo;

// Item templates: equipment of item type 1 and 13, plain items of each template colour.
const int kSword = 5001, kRing = 5002, kBlade = 5003;  // the sword and the blade are of one kind
const int kColourItem0 = 6000;  // 6000 + c has template colour c (0-6)
const unsigned long long kOther = 0x51ULL, kPartner = 0x52ULL;

inline float Px(float design) { return PixelToPhysical(design); }

// The texts of the ids the line and the strip show, short enough for a head to fit
// on one row of the strip's width.
inline const std::map<int, std::string>& ChatTexts()
{
    static const std::map<int, std::string> texts = {
        {100120001, "系统"}, {100120008, "说"},   {100120015, "世界"}, {100120016, "私聊"}, {100120017, "普通"},
        {100120018, "队伍"}, {100120019, "帮会"}, {100120020, "喇叭"}, {100120021, "你对"}, {100120022, "对你"},
        {100120024, "帮主"}, {100120025, "副帮"}, {100120026, "长老"}, {100120027, "堂主"}, {100120028, "精英"},
        {100120029, "盟主"}, {100120030, "护法"}, {200020004, "点此查看"},
    };
    return texts;
}
inline std::string T(int id) { return ChatTexts().at(id); }
// The channel tag of a channel's line.
inline std::string Tag(int textId) { return "[" + T(textId) + "]"; }

// A link of kind 0 to an item template.
inline Dax::SGoodsInfoRes ItemLink(int templateId, int attrCount = 0, int explain = 0)
{
    Dax::SGoodsInfoRes link;
    link.nExplain = explain;
    link.item.nTempletId = templateId;
    link.item.byAttrCount = static_cast<uint8_t>(attrCount);
    return link;
}

// A record from another player on a channel.
inline SChatBaseInfo Record(int channel, const std::string& content, const std::string& sender = "路人甲",
                            unsigned long long senderId = kOther)
{
    SChatBaseInfo r;
    r.nChannel = channel;
    r.ullSenderId = senderId;
    r.strSenderName = sender;
    r.strContent = content;
    return r;
}

// ---- the server's messages ----

inline int UsedLinks(const SChatBaseInfo& r)
{
    int n = 0;
    for (int i = 0; i < Dax::kChatMaxLinks; ++i)
        if (r.links[i].item.nTempletId != 0 || r.links[i].nKind != 0)
            n = i + 1;
    return n;
}

// The server's spec of a record: its used links, each with its attribute pairs.
inline loopback::ChatLineSpec Spec(const SChatBaseInfo& r)
{
    loopback::ChatLineSpec s;
    s.vip = r.sVipType;
    s.channel = r.nChannel;
    s.senderId = r.ullSenderId;
    s.valueA = r.nValueA;
    s.valueB = r.nValueB;
    s.post = r.nPost;
    s.valueC = r.nValueC;
    s.partnerId = r.ullPartnerId;
    s.valueD = r.nValueD;
    s.senderName = r.strSenderName;
    s.partnerName = r.strPartnerName;
    s.partnerVip = r.sPartnerVipType;
    s.content = r.strContent;
    for (int i = 0; i < UsedLinks(r); ++i) {
        const Dax::SGoodsInfoRes& l = r.links[i];
        loopback::ChatLinkSpec link;
        link.kind = l.nKind;
        link.explain = l.nExplain;
        link.itemId = l.item.ullItemId;
        link.templateId = l.item.nTempletId;
        link.count = l.item.nCount;
        link.tipValue = l.item.nTipValue;
        link.bound = l.item.byBound;
        link.strengthen = l.item.byStrengthen;
        link.attrCount = l.item.byAttrCount;
        link.fullAppend = l.item.byFullAppend;
        link.expiry = l.item.nExpiry;
        for (const Dax::SAtrribut& a : l.item.attrs)
            if (a.nType || a.nGrade)
                link.attrs.push_back({a.nType, a.nGrade});
        link.spare = l.item.bySpare;
        link.text = l.item.strText;
        s.links.push_back(link);
    }
    s.gm = r.byGM;
    s.flagE = r.nFlagE;
    s.flagF = r.nFlagF;
    return s;
}

// 111101 and 111103 of the record.
inline std::string ChatLineMsg(const SChatBaseInfo& r) { return Spec(r).ChatLine(); }
inline std::string PrivateLineMsg(const SChatBaseInfo& r) { return Spec(r).PrivateLine(); }

inline std::string Str(const fixtures::ByteWriter& w) { return std::string(w.bytes().begin(), w.bytes().end()); }

// 109102 and 109106.
inline std::string SystemNoticeMsg(int type, const std::string& text, const std::vector<std::string>& params = {})
{
    fixtures::ByteWriter w;
    w.U8(static_cast<uint8_t>(type)).String32(text).I32(0).I16(static_cast<int16_t>(params.size()));
    for (const std::string& p : params)
        w.String32(p);
    return Str(w);
}
inline std::string WorldNoticeMsg(int type, const std::string& text, const std::vector<std::string>& params = {})
{
    fixtures::ByteWriter w;
    w.U8(static_cast<uint8_t>(type)).String32(text).I16(static_cast<int16_t>(params.size()));
    for (const std::string& p : params)
        w.String32(p);
    return Str(w);
}

// ---- the fixture ----

class ChatTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        for (const auto& t : ChatTexts())
            Word(t.first, t.second);
    }

    void TearDown() override
    {
        m_kept.clear();
        HudTest::TearDown();
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::WriteChatStripLayouts(Asset("ui/960X640")));
        ASSERT_TRUE(uiw::WriteItemTipAssets(m_assets));
        ASSERT_TRUE(uiw::WriteInteractMenuLayout(Asset("ui/960X640/" + std::string(uiw::kInteractMenuLayout).substr(3))));
        std::vector<uiw::SheetFrame> frames;
        for (int v = 1; v <= 3; ++v) {
            uiw::SheetFrame f;
            f.name = "currency_icon_chat_vip" + std::to_string(v) + ".png";
            f.x = 24 * (v - 1);
            f.w = 24;
            f.h = 18;
            frames.push_back(f);
        }
        ASSERT_TRUE(uiw::SaveBytes(Asset("ui/chatbadge.vimg"), uiw::TinyImage(96, 32)));
        ASSERT_TRUE(uiw::SaveText(Asset("ui/chatbadge.plist"), uiw::SheetPlist("chatbadge.vimg", frames)));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, kSword}, {2, "青锋剑"}, {3, 1}, {14, 3}, {15, 1}, {46, kSword}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, kRing}, {2, "玉戒"}, {3, 13}, {14, 7}, {15, 1}, {46, kRing}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, kBlade}, {2, "寒铁刀"}, {3, 1}, {14, 3}, {15, 1}, {46, kBlade}}));
        for (int c = 0; c <= 6; ++c)
            items.AddRow(fixtures::LayoutRow(
                columns, {{1, kColourItem0 + c}, {2, "药" + std::to_string(c)}, {3, 2}, {43, c}, {46, kColourItem0 + c}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        if (!m_config.Empty()) {
            ASSERT_TRUE(m_config.Write(m_assets));
        }
    }

    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/chatbadge.plist"));
        ASSERT_NE(Strip(), nullptr) << "the hub built the strip";
        ASSERT_NE(Store(), nullptr);
    }

    CChatPrompt* Strip()
    {
        return static_cast<CChatPrompt*>(const_cast<void*>(Hub().FindPanel("m_pChatPrompt")));
    }
    static Dax::CChatDateMgr* Store() { return Dax::CChatDateMgr::GetInstance(); }
    const std::list<CChatLine*>& Lines(int which) { return Strip()->GetStrip(which).lines; }
    // The newest line of a strip; null when the strip holds none.
    CChatLine* Newest(int which) { return Lines(which).empty() ? nullptr : Lines(which).front(); }
    // The number of nodes in a strip's container; SIZE_MAX, with a failure, when the strip has none.
    size_t ContainerCount(int which)
    {
        const Dax::CWidgetForm* container = Strip()->GetStrip(which).container;
        if (!container) {
            ADD_FAILURE() << "strip " << which << " has no container";
            return SIZE_MAX;
        }
        return container->getChildrenCount();
    }

    // The server sends a message; true once the main loop handled it.
    bool Arrives(unsigned int id, const std::string& payload)
    {
        size_t before = 0;
        for (const hudtest::Handled& h : m_handled)
            before += h.id == id ? 1 : 0;
        ServerSends(id, payload);
        return UntilHandled(id, before + 1);
    }

    // A line of the chat window's kind, kept by the test.
    CChatLine* MakeLine(const SChatBaseInfo& record, float width = 0.f)
    {
        Dax::ChatLineParam p;
        p.fWidth = width > 0.f ? width : Px(450);
        p.record = record;
        CChatLine* line = CChatLine::Node(&p);
        if (line)
            m_kept.push_back(line);
        return line;
    }

    // ---- what a line holds ----

    // The pieces of a line in the order they were added: text widgets by their text,
    // sprites by "<badge>".
    static std::vector<std::string> Pieces(const engine::Node* line)
    {
        if (!line)
            return {"<none>"};
        std::vector<std::string> out;
        for (const engine::Node* child : line->getChildren()) {
            if (const Dax::CStaticText* t = dynamic_cast<const Dax::CStaticText*>(child))
                out.push_back(t->GetText());
            else if (!dynamic_cast<const Dax::CWidget*>(child))
                out.push_back("<badge>");
        }
        return out;
    }
    template <class T>
    static std::vector<T*> ChildrenOf(const engine::Node* line)
    {
        std::vector<T*> out;
        if (!line)
            return out;
        for (engine::Node* child : line->getChildren())
            if (T* t = dynamic_cast<T*>(child))
                out.push_back(t);
        return out;
    }
    static Dax::CStaticText* PieceWithText(const engine::Node* line, const std::string& text)
    {
        for (Dax::CStaticText* t : ChildrenOf<Dax::CStaticText>(line))
            if (t->GetText() == text)
                return t;
        return nullptr;
    }
    // The text pieces of a line, joined in the order they were made.
    static std::string ContentOf(const CChatLine* line)
    {
        if (!line)
            return "<none>";
        std::string out;
        for (const Dax::CStaticText* t : ChildrenOf<Dax::CStaticText>(line))
            if (t->getTag() == CChatLine::kTagText)
                out += t->GetText();
        return out;
    }
    static Dax::CLinkText* NameLink(const engine::Node* line)
    {
        return line ? dynamic_cast<Dax::CLinkText*>(line->getChildByTag(CChatLine::kTagName)) : nullptr;
    }
    // The item links of a line, in order.
    static std::vector<Dax::CLinkText*> ItemLinks(const engine::Node* line)
    {
        std::vector<Dax::CLinkText*> out;
        for (Dax::CLinkText* l : ChildrenOf<Dax::CLinkText>(line))
            if (l->getTag() == CChatLine::kTagLink)
                out.push_back(l);
        return out;
    }

    // The texts whose glyphs the node drew last frame, in drawing order.
    static std::vector<std::string> DrawnTexts(const engine::Node* root)
    {
        std::vector<std::string> out;
        std::vector<const Dax::CStaticText*> seen;
        for (const engine::DrawOp& op : DrawnIn(root)) {
            if (op.kind != "sprite")
                continue;
            for (const engine::Node* n = op.node; n && n != root; n = n->getParent()) {
                const Dax::CStaticText* t = dynamic_cast<const Dax::CStaticText*>(n);
                if (!t)
                    continue;
                if (std::find(seen.begin(), seen.end(), t) == seen.end()) {
                    seen.push_back(t);
                    out.push_back(t->GetText());
                }
                break;
            }
        }
        return out;
    }

    // A finger down and up on the middle of a link, as the link takes it.
    static void Touch(Dax::CLinkText* link)
    {
        ASSERT_NE(link, nullptr);
        const engine::Size& size = link->getContentSize();
        const engine::Vec2 at = link->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        ASSERT_TRUE(link->OnTouchBegan(at));
        link->OnTouchEnded(at);
    }

    static float Scale()
    {
        Dax::CSystemSetting* settings = Dax::CSystemSetting::GetInstance();
        return settings ? settings->GetScale() : 1.f;
    }

    static bool Same(const engine::Color3B& a, const engine::Color3B& b)
    {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    }

    std::vector<engine::RefPtr<CChatLine> > m_kept;
    fixtures::ChatConfigWriter m_config;  // "chat.xml" when a test fills it
};

inline std::string ColourText(const engine::Color3B& c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

} // namespace chattest
