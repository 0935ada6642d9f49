#pragma once
// What the drag-and-drop tests share on top of the HUD fixture: an item table with a
// stacking potion and pieces of equipment of several kinds, levels and strengths, the
// hero wearing a stronger, a weaker and an equal piece at three of those kinds, items
// put into the bag, drags started and dropped as the windows do it, a release over the
// map through the engine's touch dispatcher, and readers of what reached the main
// queue and the game server.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../hud/HudFixture.h"
#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"
#include "Logic/Package/BackPackage.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/CDragEvent.h"
#include "SDK/gui/DragRecords.h"
#include "fixtures/BagRecords.h"
#include "fixtures/Layouts.h"
#include "fixtures/TableLayouts.h"

namespace dragtest {

using Msgs = std::vector<std::pair<unsigned int, std::string>>;

// Templates of the kit's item table.
enum : int {
    kPotion = 101,    // plain, stacks of 20
    kLoose = 102,     // plain, a stack limit of 0
    kAxe60 = 301,     // kind 4 (nothing worn), lowest level 60, attack 300
    kAxe59 = 302,     // kind 4, lowest level 59, attack 300
    kBelt = 303,      // kind 3, lowest level 59, attack 300: the worn belt is stronger
    kBoots = 304,     // kind 5, lowest level 59, attack 300: the worn boots are weaker
    kRing = 305,      // kind 6, lowest level 59, attack 300: the worn ring is as strong
    kWornBelt = 401,  // kind 3, attack 500
    kWornBoots = 402, // kind 5, attack 100
    kWornRing = 403,  // kind 6, attack 300
};
const int kNoRoomText = 105720001;
const int kTradeFullText = 105220010;
const int kStoreNpc = 7701;

// Payload builders, big-endian as CDataBuff writes them.
struct P {
    Dax::CDataBuff b;
    P& i8(int v) { b.PushChar(static_cast<char>(v)); return *this; }
    P& i16(int v) { b.PushShort(static_cast<short>(v)); return *this; }
    P& i32(int v) { b.PushInt(v); return *this; }
    P& u64(unsigned long long v) { b.PushUInt64(v); return *this; }
    P& str(const std::string& s) { b.PushString(s); return *this; }
    operator std::string() const { return hudtest::Bytes(b); }
};

// One bag record of the kit's templates.
inline fixtures::BagItemRecord BagRecord(uint64_t instance, int templateId, int cell, int count = 1)
{
    fixtures::BagItemRecord r;
    r.instanceId = instance;
    r.templateId = templateId;
    r.cell = cell;
    r.count = count;
    return r;
}

class DragTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        Word(kNoRoomText, "背包空间不足");
        Word(kTradeFullText, "交易栏已满");
        HudTest::SetUp();
    }

    void WriteAssets() override
    {
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, kPotion}, {2, "药水"}, {3, 2}, {6, 20}, {15, 1}, {46, 1}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, kLoose}, {2, "散件"}, {3, 2}, {6, 0}, {15, 1}, {46, 2}}));
        // Fight power from attack alone: every other attribute column is 0.
        auto equip = [&](int id, const char* name, int kind, int lowest, int attack) {
            items.AddRow(fixtures::LayoutRow(
                columns, {{1, id}, {2, name}, {3, 1}, {4, 0}, {14, kind}, {15, lowest}, {18, attack}, {19, 0}, {20, 0},
                          {21, 0}, {22, 0}, {23, 0}, {24, 0}, {25, 0}, {26, 0}, {27, 0}, {46, id}, {47, "301"}}));
        };
        equip(kAxe60, "斧", 4, 60, 300);
        equip(kAxe59, "小斧", 4, 59, 300);
        equip(kBelt, "腰带", 3, 59, 300);
        equip(kBoots, "靴", 5, 59, 300);
        equip(kRing, "戒", 6, 59, 300);
        equip(kWornBelt, "旧腰带", 3, 1, 500);
        equip(kWornBoots, "旧靴", 5, 1, 100);
        equip(kWornRing, "旧戒", 6, 1, 300);
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
    }

    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        record.level = 60;
        record.openCells = static_cast<uint16_t>(m_openCells);
        unsigned long long id = 9001;
        for (int worn : {kWornBelt, kWornBoots, kWornRing}) {
            fixtures::EquipmentRecord piece;
            piece.instanceId = id++;
            piece.templateId = worn;
            record.equipment.push_back(piece);
        }
    }

    void Enter() { ASSERT_NO_FATAL_FAILURE(EnterWorld()); }

    static Dax::CBackPackage& Bag()
    {
        Dax::CBackPackage* bag = Dax::CBackPackage::GetInstance();
        EXPECT_NE(bag, nullptr);
        return *bag;
    }

    // An item of a template in a bag cell; equipment gets its bind state, full-append mark
    // and append level.
    Dax::CItem* Put(int cell, int templateId, unsigned long long instanceId, int count = 1, bool bound = false,
                    bool fullAppend = false, int appendLevel = 0)
    {
        Dax::CItem* item = Make(templateId, instanceId, count, bound, fullAppend, appendLevel);
        // A refused item is deleted by the bag: hand back none rather than a dangling one.
        if (item && !Bag().AddItem(cell, item)) {
            ADD_FAILURE() << "cell " << cell;
            return nullptr;
        }
        return item;
    }
    // The same item, not put anywhere; the caller owns it.
    static Dax::CItem* Make(int templateId, unsigned long long instanceId, int count = 1, bool bound = false,
                            bool fullAppend = false, int appendLevel = 0)
    {
        Dax::CTempletMgr* templates = Dax::CTempletMgr::GetInstance();
        EXPECT_NE(templates, nullptr);
        Dax::ITemplet* tpl =
            templates ? templates->GetTempletObj(Dax::ECT_ITEM, static_cast<unsigned int>(templateId)) : nullptr;
        EXPECT_NE(tpl, nullptr) << templateId;
        if (!tpl)
            return nullptr;
        const Dax::EClassType type = tpl->Isa(Dax::ECT_EQUIPMENT) ? Dax::ECT_EQUIPMENT : Dax::ECT_ITEM;
        Dax::CItem* item = dynamic_cast<Dax::CItem*>(
            templates->CreateObjectBySpcTP(type, static_cast<unsigned long>(templateId), Dax::ECT_ITEM, nullptr));
        EXPECT_NE(item, nullptr);
        if (!item)
            return nullptr;
        item->SetItemInstanceID(instanceId);
        item->SetItemCurrentNum(count);
        item->SetIsBind(bound ? 1 : 0);
        if (Dax::CEquipment* piece = dynamic_cast<Dax::CEquipment*>(item)) {
            piece->SetFullAppend(fullAppend ? 1 : 0);
            piece->SetAttributs(static_cast<unsigned char>(appendLevel));
        }
        return item;
    }

    // ---- drags as the windows make them ----

    static Dax::CDrag& Drag()
    {
        Dax::CDrag* drag = Dax::CDrag::GetInstance();
        EXPECT_NE(drag, nullptr);
        return *drag;
    }
    static void Start(Dax::DragParam* source, const char* kind)
    {
        source->kind = kind;
        source->image = "item_1.png";
        EXPECT_TRUE(Drag().Start(source));
    }
    static void StartBag(int cell, unsigned long long instanceId)
    {
        Dax::PackUIDragParam* source = new Dax::PackUIDragParam();
        source->nCell = cell;
        source->ullInstanceId = instanceId;
        Start(source, "packUI");
    }
    static void StartStore(int cell, unsigned long long instanceId, int npc = kStoreNpc)
    {
        Dax::StoreUIDragParam* source = new Dax::StoreUIDragParam();
        source->nCell = cell;
        source->ullInstanceId = instanceId;
        source->nNpcId = npc;
        Start(source, "StoreUI");
    }
    static void StartWorn(unsigned long long instanceId)
    {
        Dax::EquipUIDragParam* source = new Dax::EquipUIDragParam();
        source->itemInstanceId = instanceId;
        Start(source, "equipUI");
    }
    // A target window's drop: dispatch the held record with its own, then end the drag;
    // the posted messages are handled on the frames after.
    void Drop(Dax::DragParam& target, const char* kind)
    {
        target.kind = kind;
        Dax::CDragEvent::Instance()->DoDragEvent(Drag().GetDragParam(), &target);
        Drag().End();
        Frames(2);
    }
    static Dax::PackUIDragParam BagCell(int cell)
    {
        Dax::PackUIDragParam target;
        target.nCell = cell;
        return target;
    }
    static Dax::StoreUIDragParam StoreCell(int cell, int npc = kStoreNpc)
    {
        Dax::StoreUIDragParam target;
        target.nCell = cell;
        target.nNpcId = npc;
        return target;
    }
    static Dax::TradeDragParam TradeSlot(int slot)
    {
        Dax::TradeDragParam target;
        target.nSlot = slot;
        return target;
    }

    // A GL point that no registered window contains, away from the hero in the middle.
    static engine::Vec2 OpenGround()
    {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        for (float fy = 0.1f; fy < 0.95f; fy += 0.05f)
            for (float fx = 0.05f; fx < 0.95f; fx += 0.05f) {
                const engine::Vec2 at(win.width * fx, win.height * fy);
                if (std::abs(fx - 0.5f) < 0.15f && std::abs(fy - 0.5f) < 0.15f)
                    continue;
                bool covered = false;
                for (engine::Node* child : Windows()->getChildren()) {
                    Dax::CWidgetForm* form = dynamic_cast<Dax::CWidgetForm*>(child);
                    if (form && form->isVisible() && form->IsContainsPoint(at))
                        covered = true;
                }
                if (!covered)
                    return at;
            }
        ADD_FAILURE() << "every point of the screen lies in a window";
        return engine::Vec2(0, 0);
    }
    // A finger down and up at a GL point while the drag is held, as the platform side
    // delivers it; the frame after lets the requests go out.
    void ReleaseAt(const engine::Vec2& gl)
    {
        TouchAt(gl);
        Frames(1);
    }

    // A server message over the connection, run until the main loop handled it.
    void ServerAndWait(unsigned int id, const fixtures::Bytes& payload)
    {
        TakeHandled();
        ServerSends(id, fixtures::AsString(payload));
        ASSERT_TRUE(UntilHandled(id)) << id;
    }

    // ---- what came of it ----

    // From here on, what reaches the main queue and the server is the test's.
    void Mark()
    {
        Frames(1);
        TakeHandled();
        m_seen = m_game.frames().size();
    }
    // The client messages of these ids handled since the last take, with their payloads.
    Msgs PostedOf(const std::vector<unsigned int>& ids)
    {
        Msgs out;
        for (const hudtest::Handled& h : TakeHandled())
            if (std::find(ids.begin(), ids.end(), h.id) != ids.end())
                out.push_back({h.id, h.payload});
        return out;
    }
    // The requests of these ids the server got since Mark, in order, after waiting for
    // `expected` of them (0: a short settle only).
    Msgs SentOf(const std::vector<unsigned int>& ids, size_t expected = 0)
    {
        auto collect = [&] {
            Msgs out;
            const std::vector<loopback::ReceivedFrame> all = m_game.frames();
            for (size_t i = std::min(m_seen, all.size()); i < all.size(); ++i)
                if (std::find(ids.begin(), ids.end(), all[i].messageId) != ids.end())
                    out.push_back({all[i].messageId, std::string(all[i].payload.begin(), all[i].payload.end())});
            return out;
        };
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(expected ? 10000 : 40);
        while (std::chrono::steady_clock::now() < until && collect().size() < std::max<size_t>(expected, 1))
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (!expected)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return collect();
    }
    // The text of every notice posted (109101) since the last take, with its type.
    std::vector<std::pair<int, std::string>> Notices()
    {
        std::vector<std::pair<int, std::string>> out;
        for (const hudtest::Handled& h : TakeHandled()) {
            if (h.id != MsgId::kNoticeClient)
                continue;
            Dax::CDataParse in(h.payload.data(), static_cast<unsigned int>(h.payload.size()));
            const int type = in.ReadUINT8();
            const std::string text = in.ReadString();
            out.push_back({type, text});
        }
        return out;
    }

    int m_openCells = 40;
};

// Every request a drop may send and every client message it may post.
const std::vector<unsigned int> kRequests = {104202, 104203, 104209, 105202, 106202, 112201,
                                             112206, 112207, 122205, 122206};
const std::vector<unsigned int> kPosts = {73, 10083};

}  // namespace dragtest
