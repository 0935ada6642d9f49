#pragma once
// The step grammar of the sequence targets (world_sequence, login_sequence) and the
// ids their message steps choose from. An input is up to kMaxSteps steps; each starts
// with an op byte (taken modulo kOpCount), followed by its own fields:
//   kMessage    16-bit index into the target's ids, flags (bit 0: an entity id leads the
//               payload, picked by the next byte), 16-bit length, the payload
//   kRawId      32-bit id (big-endian), 16-bit length, the payload: what a server may send
//               outside the route tables (refused ids are dropped by the receiver)
//   kFrames     count (1 + n % 8), frame length ((n + 1) / 60 s)
//   kTap        16-bit pick among the visible widgets
//   kTarget     pick among the registered entities (the hero's target; 0 clears it)
//   kTouch      16-bit x, 16-bit y, scaled to the window
//   kTransfer   kind, map pick (0: the first demo map, 1: the second, else the next
//               32-bit id), 16-bit pixel x, 16-bit pixel y
//   kDocument   16-bit length, the server-list document (the login world only)
//   kScriptPanel a panel message by kind % 5 (148102, 148103, 148388, 148389, 148390), a
//               16-bit window pick, then for 148103 the update kind, for 148390 a count
//               (n % 4) and that many 16-bit widget picks. A pick below the fixed names
//               takes one of them (kPanelWindows, kPanelWidgets); above, it picks among
//               the open windows, or among the picked window's widgets (the game world
//               only)
//   kWithhold   kind (even: a sprite sheet or image, odd: a layout), 16-bit pick among the
//               package's files of that kind: missing from then on for the rest of the
//               input, so that the windows opened after it go without it (the game world only)
//   kEndShows   every running animation ended at once: frames far longer than any of them
// The seed writer writes the same grammar (SequenceWriter).

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Eneity/CPlayer.h"
#include "Eneity/Role/Role.h"
#include "Logic/GameUI/CGameUILogic.h"
#include "Logic/Login/CLogin.h"
#include "Message/MsgIds.h"
#include "Message/MsgRoute.h"
#include "World/CGameWorld.h"
#include "World/CMainLogic.h"
#include "devserver/ScriptPlay.h"

namespace fuzz {

enum SequenceOp : uint8_t {
    kMessage = 0,
    kRawId,
    kFrames,
    kTap,
    kTarget,
    kTouch,
    kTransfer,
    kDocument,
    kScriptPanel,
    kWithhold,
    kEndShows,
    kOpCount
};

// The script-panel messages of a kScriptPanel step, by its kind.
const unsigned kPanelIds[] = {MsgId::kScriptPanels, MsgId::kScriptPanelUpdate, MsgId::kScriptPanelCloseAsk, 148389,
                              MsgId::kScriptPanelRemove};
const unsigned kPanelKinds = sizeof kPanelIds / sizeof kPanelIds[0];
// Names a panel message may take without a look at the screen: the demo's script panel
// and windows of the HUD whose pieces use the widgets named next every frame.
const char* const kPanelWindows[] = {devserver::ScriptPlay::kPanelName, "main_skillgrid1", "chat_sys"};
const uint16_t kPanelWindowCount = sizeof kPanelWindows / sizeof kPanelWindows[0];
const char* const kPanelWidgets[] = {"static_txt1", "currency_btn211", "icon", "flip_area1", "currency_btn_close_u21"};
const uint16_t kPanelWidgetCount = sizeof kPanelWidgets / sizeof kPanelWidgets[0];

const int kMaxSteps = 64;
const unsigned kMaxPayload = 4096;

namespace detail {

template <class Owner>
void AddRows(const CMsgRoutes<Owner>& table, bool serverOnly, std::vector<unsigned>& ids)
{
    for (const typename CMsgRoutes<Owner>::SRow& row : table.Rows())
        for (unsigned id = row.first; id >= row.first && id <= row.last; ++id)
            if (!serverOnly || id >= MsgId::kFirstServerId)
                ids.push_back(id);
}

inline std::vector<unsigned> Sorted(std::vector<unsigned> ids)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

} // namespace detail

// What a game server may send to the game world: the server ids of the route tables of
// the main logic, the world, the hero, the players and the UI hub.
inline const std::vector<unsigned>& WorldServerIds()
{
    static const std::vector<unsigned> ids = [] {
        std::vector<unsigned> all;
        detail::AddRows(CMainLogic::Routes(), true, all);
        detail::AddRows(Dax::CGameWorld::Routes(), true, all);
        detail::AddRows(Dax::CGameWorld::BroadcastRoutes(), true, all);
        detail::AddRows(Dax::CRole::HeroRoutes(), true, all);
        detail::AddRows(Dax::CPlayer::Routes(), true, all);
        detail::AddRows(Dax::CGameUILogic::ServerRoutes(), true, all);
        return detail::Sorted(all);
    }();
    return ids;
}

// What reaches the login world: the server ids of the main logic's and the login's
// tables, and the login's own rows below them, which its connections post (the login
// server's replies, connected, refused, lost).
inline const std::vector<unsigned>& LoginIds()
{
    static const std::vector<unsigned> ids = [] {
        std::vector<unsigned> all;
        detail::AddRows(CMainLogic::Routes(), true, all);
        detail::AddRows(Dax::CLogin::Routes(), false, all);
        // These leave the process or the login world; the game world has a target of its own.
        all.erase(std::remove_if(all.begin(), all.end(),
                                 [](unsigned id) { return id == MsgId::kExit || id == MsgId::kSdkLogin; }),
                  all.end());
        return detail::Sorted(all);
    }();
    return ids;
}

// Writes inputs in the grammar above.
class SequenceWriter {
public:
    explicit SequenceWriter(const std::vector<unsigned>& ids) : m_ids(ids) {}

    // A message by its id: an index when the tables have it, else the raw id.
    SequenceWriter& Message(unsigned id, const std::string& payload)
    {
        const size_t n = std::min<size_t>(payload.size(), kMaxPayload);
        const auto at = std::lower_bound(m_ids.begin(), m_ids.end(), id);
        if (at != m_ids.end() && *at == id) {
            Op(kMessage);
            U16(static_cast<uint16_t>(at - m_ids.begin()));
            m_bytes.push_back(0);
        } else {
            Op(kRawId);
            for (int shift = 24; shift >= 0; shift -= 8)
                m_bytes.push_back(static_cast<char>((id >> shift) & 0xFF));
        }
        U16(static_cast<uint16_t>(n));
        m_bytes.append(payload, 0, n);
        return *this;
    }
    // A server frame as the servers write it (flag, 24-bit length, id, body); a compressed
    // or damaged one is skipped.
    SequenceWriter& ServerFrame(const std::string& frame)
    {
        if (frame.size() < 8 || frame[0] != 0)
            return *this;
        const unsigned id = Be32(frame, 4);
        Message(id, frame.substr(8));
        return *this;
    }
    // Every frame of a run of server frames.
    SequenceWriter& ServerFrames(const std::string& frames)
    {
        size_t at = 0;
        while (at + 8 <= frames.size()) {
            const size_t len = Be32(frames, at) & 0xFFFFFF;
            if (len < 4 || at + 4 + len > frames.size())
                break;
            ServerFrame(frames.substr(at, 4 + len));
            at += 4 + len;
        }
        return *this;
    }
    SequenceWriter& Frames(int count, int sixtieths = 1)
    {
        Op(kFrames);
        m_bytes.push_back(static_cast<char>((count - 1) & 7));
        m_bytes.push_back(static_cast<char>(sixtieths - 1));
        return *this;
    }
    SequenceWriter& Tap(uint16_t pick)
    {
        Op(kTap);
        U16(pick);
        return *this;
    }
    SequenceWriter& Target(uint8_t pick)
    {
        Op(kTarget);
        m_bytes.push_back(static_cast<char>(pick));
        return *this;
    }
    SequenceWriter& Touch(uint16_t x, uint16_t y)
    {
        Op(kTouch);
        U16(x);
        U16(y);
        return *this;
    }
    SequenceWriter& Transfer(uint8_t mapPick, uint16_t x, uint16_t y)
    {
        Op(kTransfer);
        m_bytes.push_back(0);
        m_bytes.push_back(static_cast<char>(mapPick));
        U16(x);
        U16(y);
        return *this;
    }
    // A panel message of a kind (an index of kPanelIds) for a window pick, with the
    // update kind (148103) or the widget picks (148390, at most 3).
    SequenceWriter& ScriptPanel(uint8_t kind, uint16_t window, uint8_t update = 0,
                                const std::vector<uint16_t>& widgets = std::vector<uint16_t>())
    {
        Op(kScriptPanel);
        m_bytes.push_back(static_cast<char>(kind));
        U16(window);
        if (kPanelIds[kind % kPanelKinds] == MsgId::kScriptPanelUpdate)
            m_bytes.push_back(static_cast<char>(update));
        if (kPanelIds[kind % kPanelKinds] == MsgId::kScriptPanelRemove) {
            const size_t n = std::min<size_t>(widgets.size(), 3);
            m_bytes.push_back(static_cast<char>(n));
            for (size_t i = 0; i < n; ++i)
                U16(widgets[i]);
        }
        return *this;
    }
    SequenceWriter& Withhold(bool layout, uint16_t pick)
    {
        Op(kWithhold);
        m_bytes.push_back(static_cast<char>(layout ? 1 : 0));
        U16(pick);
        return *this;
    }
    SequenceWriter& EndShows()
    {
        Op(kEndShows);
        return *this;
    }
    SequenceWriter& Document(const std::string& text)
    {
        Op(kDocument);
        const size_t n = std::min<size_t>(text.size(), 0xFFFF);
        U16(static_cast<uint16_t>(n));
        m_bytes.append(text, 0, n);
        return *this;
    }

    const std::string& bytes() const { return m_bytes; }
    int steps() const { return m_steps; }

private:
    static unsigned Be32(const std::string& s, size_t at)
    {
        unsigned v = 0;
        for (size_t i = 0; i < 4; ++i)
            v = (v << 8) | static_cast<unsigned char>(s[at + i]);
        return v;
    }
    void Op(SequenceOp op)
    {
        m_bytes.push_back(static_cast<char>(op));
        ++m_steps;
    }
    void U16(uint16_t v)
    {
        m_bytes.push_back(static_cast<char>(v & 0xFF));
        m_bytes.push_back(static_cast<char>(v >> 8));
    }

    const std::vector<unsigned>& m_ids;
    std::string m_bytes;
    int m_steps = 0;
};

} // namespace fuzz
