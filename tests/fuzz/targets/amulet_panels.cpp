// The amulet book panels' readers of their opening payloads: the skill-book panel's 401,
// the appraisal result's 403 as it opens and as it changes an open panel, and the study
// panel's 10135, over their layouts. First byte picks the reader. Whatever the bytes, a
// cut payload builds no window and changes nothing; a whole one builds its window with
// the values it carried.

#include <string>

#include "FuzzSupport.h"
#include "Logic/ProtectLection/CheckupResultUI.h"
#include "Logic/ProtectLection/CheckupUI.h"
#include "Logic/ProtectLection/SkillBookUseUI.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ui/AmuletLayouts.h"

namespace {

// The static's initialiser runs the body on the first call only, so the layouts are written once
// per process and later inputs reuse them. They have to be on disk before a panel opens its
// window, which is why this comes first in every run. The dispatcher and the widget manager are
// made only where none exists yet.
void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        if (!uiw::WriteAmuletAssets(fuzz::AssetRoot()) || !uiw::SaveAmuletGridCell(fuzz::AssetRoot()))
            fuzz::Fail("amulet layouts not written");
        if (!Dax::CPublicDispatcher::GetInstance()) new Dax::CPublicDispatcher();
        if (!Dax::CWidgetMgr::GetInstance()) new Dax::CWidgetMgr();
        return true;
    }();
    (void)s_done;
}

// Big-endian, first byte highest: seven zero bytes and then 7 give 7. It reads eight bytes
// unchecked, so callers test the length first.
unsigned long long Uint64(const uint8_t* p)
{
    unsigned long long v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | p[i];
    return v;
}

// The bytes are shifted as unsigned because a first byte of 0x80 or more would not fit a signed
// int once moved up 24 bits. The bytes 0, 0, 0x24, 0x35 give 9269.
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
    // The remainder lets any byte value pick a reader: 6 gives 2, the change of an open panel.
    const unsigned pick = in.Byte() % 4;
    const uint8_t* rest = static_cast<const uint8_t*>(in.Rest());
    const size_t length = in.RestSize();
    Dax::CDataParse parser(rest, static_cast<unsigned>(length));
    switch (pick) {
        case 0: {
            Dax::CCheckupUI panel;
            panel.OpenUI(parser);
            // A 4-byte book id and an 8-byte instance; bytes beyond these twelve still count as
            // whole.
            const bool whole = length >= 12;
            fuzz::Check((panel.GetForm() != nullptr) == whole, "a 401 built a window against its length");
            if (whole) {
                fuzz::Check(panel.GetBookId() == Int32(rest) && panel.GetBookInstance() == Uint64(rest + 4),
                            "the book is not the one carried");
                fuzz::Reached();
            }
            panel.CloseUI();
            break;
        }
        case 1: {
            Dax::CCheckupResultUI panel;
            panel.OpenUI(parser);
            const bool whole = length >= 16;
            fuzz::Check((panel.GetForm() != nullptr) == whole, "a 403 opened a result against its length");
            if (whole) {
                // The mode is at 0 and the instance at 8; bytes 4 to 7 must be present but are not
                // compared.
                fuzz::Check(panel.GetMode() == Int32(rest) && panel.GetBookInstance() == Uint64(rest + 8),
                            "the result is not the one carried");
                fuzz::Reached();
            }
            panel.CloseUI();
            break;
        }
        case 2: {
            Dax::CCheckupResultUI panel;
            // A fixed, whole opening: mode 1, then 9269, then instance 7. The input's bytes go
            // only to the change that follows.
            const uint8_t open[16] = {0, 0, 0, 1, 0, 0, 0x24, 0x35, 0, 0, 0, 0, 0, 0, 0, 7};
            Dax::CDataParse opening(open, sizeof open);
            panel.OpenUI(opening);
            fuzz::Check(panel.GetForm() != nullptr, "the confirmation did not open");
            panel.ChangeShow(parser);
            if (length >= 12) {
                fuzz::Check(panel.GetMode() == Int32(rest) && panel.GetOldBook() == Int32(rest + 4) &&
                                panel.GetNewBook() == Int32(rest + 8),
                            "the answer is not the one carried");
                fuzz::Reached();
            } else {
                // Mode 1 is what the opening set, and both books are still 0, so a partly applied
                // answer shows up here.
                fuzz::Check(panel.GetMode() == 1 && panel.GetOldBook() == 0 && panel.GetNewBook() == 0,
                            "a cut answer changed the panel");
            }
            panel.CloseUI();
            break;
        }
        default: {
            Dax::CSkillBookUseUI panel;
            // This reader takes the raw bytes by message id, so the parser made above stays
            // unread.
            panel.MessageProc(MsgId::kAmuletStudyOpen, rest, static_cast<unsigned>(length));
            const bool whole = length >= 12;
            fuzz::Check((panel.GetForm() != nullptr) == whole, "a 10135 opened the study against its length");
            if (whole) {
                fuzz::Check(panel.GetBookInstance() == Uint64(rest + 4), "the book is not the one carried");
                fuzz::Reached();
            }
            panel.CloseUI();
            break;
        }
    }
    fuzz::AfterInput();
    return 0;
}
