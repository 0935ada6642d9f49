/*
 * Keeps an own tree and a guild tree in memory and answers requests by changing a fruit and
 * sending its new state. answer filters the message ids and passes the payload to Answer, which
 * does the work under m_mutex; Ripen changes the same own tree from the debug command. Requests
 * that match a fruit are also recorded, and the getters hand out copies of the trees and records.
 * Changes last, so the next request for a whole tree shows them.
 */
#include "devserver/GodTreePlay.h"

#include <cstddef>

#include "devserver/PlayFields.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "loopback/ProtocolServer.h"
#include "ui/ImageFixture.h"

namespace devserver {

namespace {

const uint32_t kOwnTree = 133101;
const uint32_t kOneFruit = 133102;
const uint32_t kGuildTree = 133103;
const uint32_t kAskOwn = 133201;
const uint32_t kAskAction = 133202;
const uint32_t kAskGuild = 133204;
const uint32_t kAskGuildAction = 133205;
const int kGuildPick = 2;
const int kWater = 1;
const int kPick = 3;
// Equal to the two growing stages of 1800 s that the table gives each fruit group.
const int32_t kGrowSeconds = 3600;
const int32_t kSpeedUpsADay = 6;  // the client's limit without VIP

std::string Frame(uint32_t id, const std::string& payload) { return loopback::EncodeServerFrame(id, payload); }

void Say(const std::string& line) { PlaySay(line.c_str()); }

}  // namespace

// Writes two tables and one sheet, stopping at the first that fails. The pack table has columns
// but no rows.
bool WriteGodTreeContent(const std::string& dir)
{
    // The fruit groups the responder's fruits name: ordinary 100-105, silver 10001, gold
    // 20001; each grows twice 1800 s before its ripe stage.
    const std::vector<fixtures::Column> columns = fixtures::SpirittreePacketTableColumns();
    fixtures::TableWriter table(columns);
    auto group = [&](int id, int price) {
        const std::string p = std::to_string(id);
        // Column 9 lists the stages as name, picture and seconds, parted by semicolons. Group 100
        // gets the pictures 100a, 100b and 100c, and its last stage has 0 seconds because the
        // fruit is then ripe.
        table.AddRow(fixtures::LayoutRow(columns, {{2, id},
                                                   {3, "果" + p},
                                                   {4, "神树之果" + p},
                                                   {9, "幼苗|" + p + "a|1800;成长|" + p + "b|1800;成熟|" + p + "c|0"},
                                                   {13, price}}));
    };
    for (int id = 100; id <= 105; ++id)
        group(id, 0);
    group(10001, 30);
    group(20001, 50);
    fixtures::TableWriter packs(fixtures::SpirittreePackConTableColumns());
    // The window's own sheet, which it loads as it opens: the reward boxes' grid cell and
    // the reward marker. The shared sheets holding them are gone from the cache in the world.
    const std::vector<uiw::SheetFrame> frames =
        uiw::FrameStrip({"currency_grid_min.png", "currency_icon_choose.png"}, 16, 16);
    return table.WriteFile(dir + "/res/d_spirittree_packet.res") &&
           packs.WriteFile(dir + "/res/d_spirittree_pack_con.res") &&
           uiw::SaveBytes(dir + "/ui/tree.pvr", uiw::TinyImage(32, 16)) &&
           uiw::SaveText(dir + "/ui/tree.plist", uiw::SheetPlist("tree.pvr", frames));
}

// Fills slots 0 to 7 in order with the ids 8001 to 8008, so a slot is also the index of its fruit,
// which Ripen depends on. With ripe set, slot 2 has no time left; the others start with the full
// 3600 s.
GodTreeResponder::GodTreeResponder(bool ripe)
{
    for (int slot = 0; slot < 8; ++slot)
        m_own.fruits.push_back(loopback::SampleFruit(8001 + slot, slot, slot == 2 && ripe ? 0 : kGrowSeconds,
                                                     slot == 1 || slot == 4));
    m_own.nextPick = 600;
    m_own.speedUps = ripe ? 1 : kSpeedUpsADay;
    // The guild's fruits are held in two lists, and an action is looked up in the list that fits
    // it. Ids 9101 and 9102 can be picked, 9201 and 9202 watered.
    m_guild.ripe = {loopback::SampleFruit(9101, 0, 0, false), loopback::SampleFruit(9102, 1, 0, false)};
    m_guild.dry = {loopback::SampleFruit(9201, 2, 1800, true), loopback::SampleFruit(9202, 3, 1800, true)};
}

GodTreeResponder& GodTreeResponder::Shared()
{
    static GodTreeResponder responder(false);
    return responder;
}

// Changes only the time left, so a dry fruit stays dry. The whole tree is sent, and the fruit
// stays ripe for later requests until a pick restarts its growth.
std::string GodTreeResponder::Ripen(int slot)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    if (slot < 0 || static_cast<size_t>(slot) >= m_own.fruits.size()) {
        Say("debug command: the own tree has no slot " + std::to_string(slot));
        return std::string();
    }
    loopback::TreeFruit& fruit = m_own.fruits[static_cast<size_t>(slot)];
    fruit.ripeLeft = 0;
    Say("debug command: the own tree's fruit " + std::to_string(fruit.id) + " in slot " + std::to_string(slot) +
        " ripens (133101)");
    return Frame(kOwnTree, loopback::OwnTreePayload(m_own));
}

loopback::OwnTree GodTreeResponder::own()
{
    // The copy is made while the lock is held, so it cannot mix the states before and after an
    // action.
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_own;
}

std::vector<std::pair<int, int64_t>> GodTreeResponder::actions()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_actions;
}

loopback::GuildTree GodTreeResponder::guild()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_guild;
}

std::vector<std::pair<int, int64_t>> GodTreeResponder::guildActions()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_guildActions;
}

std::string GodTreeResponder::answer(const loopback::ReceivedFrame& frame)
{
    if (frame.messageId != kAskOwn && frame.messageId != kAskAction && frame.messageId != kAskGuild &&
        frame.messageId != kAskGuildAction)
        return std::string();
    return Answer(frame.messageId, std::string(frame.payload.begin(), frame.payload.end()));
}

// Takes the lock for the whole request, so finding the fruit, changing it and encoding the answer
// are one step for other threads. The getters and Ripen take the same lock and must not be called
// from in here.
std::string GodTreeResponder::Answer(uint32_t id, const std::string& payload)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    switch (id) {
    case kAskOwn:
        Say("fruit tree 133201: " + std::to_string(m_own.fruits.size()) + " fruits (133101)");
        return Frame(kOwnTree, loopback::OwnTreePayload(m_own));
    case kAskGuild:
        Say("fruit tree 133204: " + std::to_string(m_guild.ripe.size()) + " ripe, " +
            std::to_string(m_guild.dry.size()) + " dry (133103)");
        return Frame(kGuildTree, loopback::GuildTreePayload(m_guild));
    case kAskAction: {
        PlayFields in(payload);
        int32_t op = 0;
        uint64_t fruitId = 0;
        // Nothing is recorded or changed until both fields have been read.
        if (!in.U8(op) || !in.U64(fruitId)) {
            Say("fruit tree 133202 cut short: not answered");
            return std::string();
        }
        // The loop works on references, so the change stays in m_own.
        for (loopback::TreeFruit& fruit : m_own.fruits) {
            if (static_cast<uint64_t>(fruit.id) != fruitId)
                continue;
            // An op that is neither water nor pick is recorded too, and is answered with the fruit
            // unchanged.
            m_actions.push_back({op, fruit.id});
            if (op == kWater)
                fruit.needWater = 0;
            else if (op == kPick)
                fruit.ripeLeft = kGrowSeconds;
            Say("fruit tree 133202 {" + std::to_string(op) + ", " + std::to_string(fruitId) + "} (133102)");
            return Frame(kOneFruit, loopback::SingleFruitPayload(fruit, op, 0, 0));
        }
        Say("fruit tree 133202 for unknown fruit " + std::to_string(fruitId) + ": not answered");
        return std::string();
    }
    case kAskGuildAction: {
        PlayFields in(payload);
        int32_t op = 0;
        uint64_t fruitId = 0, key = 0;
        if (!in.U8(op) || !in.U64(fruitId) || !in.U64(key)) {
            Say("fruit tree 133205 cut short: not answered");
            return std::string();
        }
        // A water goes to a dry fruit, a pick to a ripe one; the key must be the fruit's own.
        std::vector<loopback::TreeFruit>* list = op == kWater ? &m_guild.dry : op == kGuildPick ? &m_guild.ripe : nullptr;
        // With an op other than water or pick the list is null, the loop does not run and the
        // request ends as unknown. So does a water of 9101, since that id is not in the dry list.
        for (size_t i = 0; list && i < list->size(); ++i) {
            // A copy, because a pick erases the element and the answer below still needs its data.
            loopback::TreeFruit fruit = (*list)[i];
            if (static_cast<uint64_t>(fruit.id) != fruitId || static_cast<uint64_t>(fruit.key) != key)
                continue;
            m_guildActions.push_back({op, fruit.id});
            if (op == kWater) {
                // The watered fruit is written back and stays in the dry list, now with needWater
                // 0.
                fruit.needWater = 0;
                (*list)[i] = fruit;
            } else {
                // A picked guild fruit leaves the tree; the next 133204 no longer lists it.
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
                // Only picks reach this branch and count here; waterings do not.
                ++m_guild.picksUsed;
            }
            Say("fruit tree 133205 {" + std::to_string(op) + ", " + std::to_string(fruitId) + ", " +
                std::to_string(key) + "} (133102)");
            return Frame(kOneFruit, loopback::SingleFruitPayload(fruit, static_cast<uint8_t>(op), 0, 0));
        }
        // A known id with the wrong key ends here as well.
        Say("fruit tree 133205 for unknown guild fruit " + std::to_string(fruitId) + ": not answered");
        return std::string();
    }
    default:
        return std::string();
    }
}

}  // namespace devserver
