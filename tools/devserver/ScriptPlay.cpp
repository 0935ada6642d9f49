/*
 * Puts a small Lua panel script and its layouts into a package folder, then describes one panel to
 * the client over the game connection. The panel's texts travel as XML and its button's request as
 * binary fields, both built from the constants below. tick() is polled: it waits for the trigger
 * request, lets the delay pass, sends the frame once, and from then on also watches for the
 * script's own requests coming back.
 */
#include "devserver/ScriptPlay.h"

#include <cstdio>

#include "devserver/PlayClock.h"
#include "fixtures/ResWriter.h"
#include "loopback/ProtocolServer.h"
#include "ui/ImageFixture.h"
#include "ui/ScriptPanelLayouts.h"

namespace devserver {

namespace {

const uint32_t kOpenPanel = 148102;
const uint32_t kScriptCall = 148201;

}  // namespace

const char* const ScriptPlay::kPanelName = "demo_gift";
const char* const ScriptPlay::kTitle = "演示礼包";
const char* const ScriptPlay::kButtonText = "领取";
const char* const ScriptPlay::kMethod = "getGift";
const char* const ScriptPlay::kParams[2] = {"demo", "1"};

// MessageProc builds the window and stores the parsed buttons under the panel's name, which
// SingleClickEvent looks up later. A buttons text "1,btnGet,9001,getGift,1,2,demo,1" gives one
// button: fields 2-6 are its head, 7-8 its two parameters, and the next button would start at 9. A
// parameter holding a comma would shift every field after it.
const char* const ScriptPlay::kScript = R"LUA(-- The demo's script panels: a panel opens as the gift box, its title from the panel's
-- first label, its button sending the panel's first button request, its close button
-- closing it.
local panels = {}

-- The fields of a text the client joined with commas.
local function fields(text)
  local out = {}
  for field in string.gmatch(text .. ',', '([^,]*),') do out[#out + 1] = field end
  return out
end

-- The buttons text: the count, then per button its name, script id, method, close flag,
-- parameter count and the parameters.
local function buttons(text)
  local f = fields(text)
  local list, at = {}, 2
  for i = 1, tonumber(f[1]) or 0 do
    local b = {name = f[at], id = tonumber(f[at + 1]) or 0, method = f[at + 2] or '', close = f[at + 3], params = {}}
    local n = tonumber(f[at + 4]) or 0
    for k = 1, n do b.params[k] = f[at + 4 + k] or '' end
    at = at + 5 + n
    list[i] = b
  end
  return list
end

function MessageProc(panelXml, buttonText, texts, items)
  local root = xml.eval(panelXml)
  if type(root) ~= 'table' or not root.id then return -1 end
  local name = root.id
  if Lua_CreateUI(0, 0, name, 'ui/giftbox.ui') ~= 1 then return -1 end
  for i = 1, #root do
    local e = root[i]
    if type(e) == 'table' and e[0] == 'label' and e.htmlText then Lua_SetText(name, 'static_txt1', e.htmlText) end
    if type(e) == 'table' and e[0] == 'button' and e.text then Lua_SetText(name, 'currency_btn211', e.text) end
  end
  panels[name] = buttons(buttonText)
  Lua_SetClickOnce(name, 'currency_btn211', 2)
  Lua_SetClickOnce(name, 'currency_btn_close_u21', 2)
  return 0
end

function DoMessage(name, kind, entries)
  if panels[name] then panels[name] = buttons(entries) end
end

function SingleClickEvent(root, widget)
  local list = panels[root]
  if widget == 'currency_btn_close_u21' then
    panels[root] = nil
    Lua_SendData(148388, 's', root)
  elseif widget == 'currency_btn211' and list and list[1] then
    local b = list[1]
    Lua_SendData(148201, 'dsw' .. string.rep('s', #b.params), b.id, b.method, #b.params, unpack(b.params))
    if b.close == '1' then
      panels[root] = nil
      Lua_SendData(148388, 's', root)
    end
  end
end

function DoubleClickEvent(root, widget)
end
)LUA";

// The XML names the panel and its captions; the binary list after it carries what the button
// sends. The script takes the first list entry for the button, so the order matters more than the
// name.
std::string ScriptPlay::PanelPayload()
{
    const std::string panel = std::string("<panel id=\"") + kPanelName + "\"><label id=\"labTitle\" htmlText=\"" + kTitle +
                              "\"/><button id=\"btnGet\" text=\"" + kButtonText + "\"/></panel>";
    fixtures::ByteWriter w;
    w.String32(panel).U16(1);
    // The 2 is the parameter count and has to match the strings that follow, or a reader loses its
    // place.
    w.String32("btnGet").U32(kScriptId).String32(kMethod).U8(1).U16(2).String32(kParams[0]).String32(kParams[1]);
    w.U16(0).U16(0);
    // One named object, so that begin() and end() belong to the same buffer.
    const fixtures::Bytes bytes = w.bytes();
    return std::string(bytes.begin(), bytes.end());
}

std::string ScriptPlay::PanelFrame() { return loopback::EncodeServerFrame(kOpenPanel, PanelPayload()); }

bool ScriptPlay::WriteContent(const std::string& folder)
{
    // The first write that fails stops the chain; files written before it stay.
    return uiw::SaveText(folder + "/data/MessageProc.bin", kScript) &&
           uiw::WriteGiftBoxLayout().Save(folder + "/ui/960X640/giftbox.ui") &&
           uiw::WriteScriptPanelLayout().Save(folder + "/ui/960X640/hintmap_huadong.ui") &&
           uiw::WriteHorseQHLayout().Save(folder + "/ui/960X640/qh_horseqh.ui") &&
           uiw::WriteAttrToOneLayout().Save(folder + "/ui/960X640/qh_fujiasx.ui") && uiw::SaveScriptWindowSheet(folder);
}

void ScriptPlay::tick(loopback::ProtocolServer& game)
{
    // The delay runs from the tick that notices the request, not from its arrival.
    if (!m_triggered && !game.framesWithId(m_trigger).empty()) {
        m_triggered = true;
        m_since = PlayClock::Now();
    }
    if (m_triggered && !m_sent && PlayClock::Now() - m_since >= m_after) {
        m_sent = true;
        game.send(PanelFrame());
        std::printf("devserver: a script panel described (148102)\n");
        std::fflush(stdout);
    }
    // Compares running totals, so calls reported on an earlier tick are not printed again.
    const size_t calls = game.framesWithId(kScriptCall).size();
    if (calls > m_calls) {
        m_calls = calls;
        std::printf("devserver: script call %d %s received (148201)\n", kScriptId, kMethod);
        std::fflush(stdout);
    }
}

}  // namespace devserver
