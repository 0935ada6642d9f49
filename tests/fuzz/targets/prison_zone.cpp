// The prison's reader of 103134 (shown value, seconds left), over its window's layout.
// First byte: bit 0 opens the window first, bit 1 closes it after. The zone starts at
// value 5 and 100 seconds; a cut message keeps both, a whole one takes its first eight
// bytes; a second 10044 keeps the window held, and one second of frame time takes one
// second off the count, which stops at the int's end.

#include <climits>
#include <memory>

#include "FuzzSupport.h"
#include "Logic/zone/Prison.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ui/ZoneTypeLayouts.h"

namespace {

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        if (!uiw::SavePrisonLayout(fuzz::AssetRoot()))
            fuzz::Fail("prison layout not written");
        if (!Dax::CPublicDispatcher::GetInstance()) new Dax::CPublicDispatcher();
        if (!Dax::CWidgetMgr::GetInstance()) new Dax::CWidgetMgr();
        return true;
    }();
    (void)s_done;
}

int Int32(const uint8_t* p)
{
    return static_cast<int>((static_cast<unsigned>(p[0]) << 24) | (static_cast<unsigned>(p[1]) << 16) |
                            (static_cast<unsigned>(p[2]) << 8) | p[3]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const uint8_t flags = in.Byte();
    const uint8_t* rest = in.Rest();
    const size_t length = in.RestSize();
    std::unique_ptr<Dax::CPrison> prison(new Dax::CPrison());
    Dax::CDataBuff start;
    start.PushInt(5);
    start.PushInt(100);
    prison->MsgProc(MsgId::kPrisonInfo, start.GetData(), static_cast<unsigned>(start.GetLength()));
    if (flags & 1) {
        prison->MsgProc(MsgId::kPrisonWindowOpen, nullptr, 0);
        Dax::CWidgetForm* held = prison->GetForm();
        fuzz::Check(held != nullptr, "the window is not opened");
        prison->MsgProc(MsgId::kPrisonWindowOpen, nullptr, 0);
        fuzz::Check(prison->GetForm() == held, "a second open replaced the window");
    }
    prison->MsgProc(MsgId::kPrisonInfo, rest, static_cast<unsigned>(length));
    int value = 5, remaining = 100;
    if (length >= 8) {
        value = Int32(rest);
        remaining = Int32(rest + 4);
        fuzz::Reached();
    }
    fuzz::Check(prison->GetShownValue() == value, "the shown value is not the message's");
    fuzz::Check(prison->GetRemainingSeconds() == remaining, "the seconds are not the message's");
    prison->Update(1.5f);
    fuzz::Check(prison->GetRemainingSeconds() == (remaining == INT_MIN ? INT_MIN : remaining - 1),
                "a second of frame time took other than one second off");
    if (flags & 2) {
        prison->MsgProc(MsgId::kPrisonWindowClose, nullptr, 0);
        fuzz::Check(prison->GetForm() == nullptr, "the window stays after closing");
    }
    prison.reset();
    fuzz::AfterInput();
    return 0;
}
