/*
 * Writes the demo's unlock, tutorial and death-dialog content to disk and builds the server frames
 * that bring it into play. GuidePlay::tick waits for its timeline to start on the game connection,
 * then offers it the level-up and the death with their delays. GuideResponder works apart from
 * that: it answers the return request with the revival and keeps a count of such requests under
 * its mutex.
 */
#include "devserver/GuidePlay.h"

#include <cstdio>

#include "fixtures/GuideTables.h"
#include "fixtures/PlistWriter.h"
#include "fixtures/ResWriter.h"
#include "loopback/ProtocolServer.h"
#include "ui/GuideLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/ReviveLayouts.h"

namespace devserver {

namespace {

const uint64_t kHeroId = 900;  // the hero of the demo's map content
const uint32_t kHeroAttrList = 103119;
const uint32_t kHeroDeath = 103115;
const uint32_t kHeroRevive = 103102;
const uint32_t kReturnCity = 103201;
const uint32_t kDeathTime = 1700000000;

// The body is copied through its iterators, so zero bytes inside it survive and its full length is
// kept.
std::string Frame(uint32_t id, const fixtures::Bytes& body)
{
    return loopback::EncodeServerFrame(id, std::string(body.begin(), body.end()));
}

bool WriteText(const std::string& path, const std::string& text)
{
    return fixtures::WriteBytes(path, fixtures::Bytes(text.begin(), text.end()));
}

}  // namespace

const char* const GuidePlay::kKillerName = "黑风寨主";
const char* const GuidePlay::kBubbleText = "新功能已开启，点击查看";

bool WriteGuideDemoContent(const std::string& dir)
{
    // No main task in the demo: a needed task below 0 passes.
    fixtures::UnlockRow unlock;
    unlock.id = GuidePlay::kUnlockedFunction;
    unlock.level = GuidePlay::kUnlockLevel;
    unlock.needTask = -1;
    unlock.showPanel = 1;
    unlock.img = "item_1.png";
    unlock.info = "新功能开启";
    fixtures::StepRow step;
    step.id = 1;
    // Shares kUnlockLevel with the unlock row above and with LevelUpFrame, so a single level-up
    // reaches both rows; a separate number here would part the bubble from the announcement.
    step.level = GuidePlay::kUnlockLevel;
    step.openTile = "ui/guide_bubble.ui";
    step.text = GuidePlay::kBubbleText;
    step.uiPoint = "560,420";
    step.txtPoint = "70,20";
    step.closeType = 1;
    step.closeOperator = 99001;  // no window of the demo raises it: the bubble stays
    // The pets: open from the start, so the row carries the pet button.
    fixtures::UnlockRow pets;
    pets.id = 104;
    pets.level = 1;
    pets.needTask = -1;
    // The amulet: open from level 55, without an announcement.
    fixtures::UnlockRow amulet;
    amulet.id = 916;
    amulet.level = 55;
    amulet.needTask = -1;
    // The story zones: open from level 55 too; the to-do list reminds of their entries.
    fixtures::UnlockRow story;
    story.id = 909;
    story.level = 55;
    story.needTask = -1;
    // The chain stops at the first failure: later files are then not written, and those already
    // written stay.
    return WriteText(dir + "/Config/database/openFun.xml",
                     fixtures::UnlockTableXml({unlock, pets, amulet, story})) &&
           WriteText(dir + "/Config/database/guidance.xml", fixtures::StepTableXml({step})) &&
           uiw::WriteGuideAssets(dir) && uiw::WriteReviveAssets(dir) &&
           // The dialog's rose is drawn from the item pictures the game world loads.
           uiw::ExtendSheet(dir + "/icon/icon_01.plist", "icon_01.pvr.ccz", uiw::FrameStrip({"item_1100.png"}, 16, 16),
                            16, 16);
}

void AddGuideDemoTexts(std::vector<std::pair<int, std::string> >& texts)
{
    texts.insert(texts.end(), {{106620014, "你已死亡"},
                               {106620013, "请选择复活方式"},
                               {106620012, "购买玫瑰"},
                               {106620066, "玫瑰复活"},
                               {106620010, "玫瑰复活(和平)"},
                               {106620011, "本地图不可原地复活"},
                               {106620009, "回城复活"},
                               {106620007, "你被玩家%s击败"},
                               {106620006, "你被%s击杀"},
                               {106620008, "死亡时间："},
                               {106620005, "玫瑰不足，无法原地复活"}});
}

// The body is the hero's id, an I16 count, then an I32 attribute number and an I32 value: here
// count 1, attribute 1, value 2. A further attribute needs the count raised along with its pair.
std::string GuidePlay::LevelUpFrame()
{
    // One attribute: the level (1).
    return Frame(kHeroAttrList,
                 fixtures::ByteWriter().U64(kHeroId).I16(1).I32(1).I32(kUnlockLevel).bytes());
}

std::string GuidePlay::DeathFrame()
{
    // Fields go out without names, so the order and width of these writes are the format. The time
    // is a constant, which keeps the frame the same on every run.
    fixtures::ByteWriter w;
    w.U64(kHeroId).U8(0).I32(0).U64(920).String32(kKillerName).I16(0).I16(0).U32(kDeathTime).U8(0);
    return Frame(kHeroDeath, w.bytes());
}

void GuidePlay::tick(loopback::ProtocolServer& game)
{
    if (!m_timeline.Started(game))
        return;
    // Both steps are offered on every pass after the start; whether one is due is left to the
    // timeline, which tells them apart by the index 0 or 1.
    m_timeline.Step(game, 0, std::chrono::milliseconds(kLevelUpAfterMs), LevelUpFrame(),
                    "the hero reaches level 2 (103119): function 103 unlocks");
    m_timeline.Step(game, 1, std::chrono::milliseconds(kDeathAfterMs), DeathFrame(),
                    "the hero is killed (103115)");
}

std::string GuideResponder::answer(const loopback::ReceivedFrame& frame)
{
    if (frame.messageId != kReturnCity)
        return std::string();
    {
        // The lock covers just the count and ends with this block, so printing and encoding do not
        // hold up returns().
        std::lock_guard<std::mutex> hold(m_mutex);
        ++m_returns;
    }
    std::printf("devserver: return to the city asked (103201): the hero revives (103102)\n");
    std::fflush(stdout);
    return Frame(kHeroRevive, fixtures::ByteWriter().U64(kHeroId).bytes());
}

int GuideResponder::returns() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_returns;
}

GuideResponder& GuideResponder::Shared()
{
    static GuideResponder s_responder;
    return s_responder;
}

}  // namespace devserver
