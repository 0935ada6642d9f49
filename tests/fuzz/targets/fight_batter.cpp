// The combo and kill-streak counter fed with 141101 messages: the first byte of the
// input splits it into messages and frame lengths. Whatever the bytes, a message
// shorter than its fields or of a type above 2 changes no counter, a read one sets
// exactly its type's times and count, no window stands for type 0 or a count of 1 or
// less on a fresh counter, and the bar stays within 0 to 100.

#include <string>

#include "FuzzSupport.h"
#include "Logic/MainLogicUI/FightBatter.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ui/HudPopupLayouts.h"

namespace {

uint32_t BE32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        Dax::CWidgetMgr* registry = new Dax::CWidgetMgr();
        registry->onEnter();
        const std::string resolution = Dax::CSystemSetting::GetInstance()->getResolution();
        if (!uiw::WriteHudPopupAssets(fuzz::AssetRoot(), resolution)) fuzz::Fail("counter assets not written");
        return true;
    }();
    (void)s_done;
}

bool Same(const Dax::CFightBatter::SBatterData& a, const Dax::CFightBatter::SBatterData& b)
{
    return a.fTotalTime == b.fTotalTime && a.fRemainTime == b.fRemainTime && a.nValue == b.nValue &&
           a.nCount == b.nCount;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    {
        Dax::CFightBatter counter;
        size_t at = 0;
        // Each step: a length byte, that many message bytes, then a frame of (byte / 8) s.
        while (at < size) {
            const size_t length = data[at++] % 24;
            const size_t take = length < size - at ? length : size - at;
            const uint8_t* message = data + at;
            at += take;
            Dax::CFightBatter::SBatterData before[3] = {counter.GetData(0), counter.GetData(1), counter.GetData(2)};
            const bool hadWindow[3] = {counter.GetForm(0) != nullptr, counter.GetForm(1) != nullptr,
                                       counter.GetForm(2) != nullptr};
            counter.MessageProc(141101, take ? message : nullptr, static_cast<unsigned>(take));
            const bool read = take >= 13 && message[0] <= 2;
            for (int type = 0; type < 3; ++type) {
                if (!read || type != message[0]) {
                    fuzz::Check(Same(before[type], counter.GetData(type)), "a counter changed by another message");
                    fuzz::Check((counter.GetForm(type) != nullptr) == hadWindow[type], "a window came or went");
                    continue;
                }
                const Dax::CFightBatter::SBatterData& d = counter.GetData(type);
                fuzz::Check(d.fTotalTime == static_cast<float>(static_cast<int>(BE32(message + 1))),
                            "the time is not the message's");
                fuzz::Check(d.fRemainTime == d.fTotalTime, "the times differ after a message");
                fuzz::Check(d.nCount == static_cast<int>(BE32(message + 9)), "the count is not the message's");
                fuzz::Reached();
                if (d.nCount <= 1 || type == 0)
                    fuzz::Check((counter.GetForm(type) != nullptr) == hadWindow[type], "a window for nothing");
            }
            fuzz::Check(counter.GetForm(0) == nullptr, "type 0 has a window");
            for (int type = 0; type < 3; ++type) {
                const float p = counter.GetData(type).Percent();
                fuzz::Check(p >= 0.f && p <= 100.f, "the bar is out of range");
            }
            if (at < size) counter.Update(static_cast<float>(data[at++]) / 8.f);
        }
    }
    fuzz::AfterInput();
    return 0;
}
