// The recurring activities' dialogs' readers of their create messages: the first byte picks
// the limited-buy dialog's 10104 or the information dialog's 10106, the rest is the payload.
// The limited-buy dialog opens only for an item template it was given and then holds the
// activity and item carried; the information dialog opens for any payload, its missing
// fields read as 0; a dialog that does not open asks for its own destruction.

#include <string>
#include <vector>

#include "ActivityPanels/CycleActivityBuy.h"
#include "ActivityPanels/CycleImformation.h"
#include "Eneity/TempletMgr.h"
#include "FuzzSupport.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CWidgetMgr.h"
#include "fixtures/TableLayouts.h"
#include "ui/HubLayouts.h"
#include "ui/OpenServerLayouts.h"

namespace {

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        const std::string& root = fuzz::AssetRoot();
        if (!uiw::SaveOpenServerLayout(root, uiw::kCycleBuyLayout) ||
            !uiw::SaveOpenServerLayout(root, uiw::kRewardCellLayout) || !uiw::SaveDownloadRewardAssets(root))
            fuzz::Fail("dialog layouts not written");
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, 1001}, {2, "item1001"}, {3, 2}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, 2002}, {2, "equip2002"}, {3, 1}}));
        if (!items.WriteFile(root + "/res/d_item.res"))
            fuzz::Fail("item table not written");
        if (!Dax::CPublicDispatcher::GetInstance()) new Dax::CPublicDispatcher();
        if (!Dax::CWidgetMgr::GetInstance()) new Dax::CWidgetMgr();
        Dax::CTempletMgr* templates = new Dax::CTempletMgr();
        if (!templates->Init())
            fuzz::Fail("item templates not read");
        return true;
    }();
    (void)s_done;
}

int Int32(const std::vector<unsigned char>& p, size_t at)
{
    if (p.size() < at + 4)
        return 0;
    return static_cast<int>((static_cast<unsigned>(p[at]) << 24) | (static_cast<unsigned>(p[at + 1]) << 16) |
                            (static_cast<unsigned>(p[at + 2]) << 8) | p[at + 3]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const unsigned pick = in.Byte() % 2;
    // Copied so that a read past the input is a read past an allocation.
    const std::vector<unsigned char> payload(in.Rest(), in.Rest() + in.RestSize());
    Dax::CDataParse parser;
    parser.SetData(payload.empty() ? nullptr : payload.data(), static_cast<unsigned>(payload.size()), true);
    if (pick == 0) {
        Dax::CCycleActivityBuy dialog;
        dialog.Init(parser);
        const int item = Int32(payload, 8);
        const bool opens = item == 1001 || item == 2002;
        fuzz::Check((dialog.GetForm() != nullptr) == opens, "the limited-buy dialog opened against its item");
        if (opens) {
            fuzz::Check(dialog.GetActivityID() == Int32(payload, 0) && dialog.GetItemID() == item,
                        "the dialog holds another activity or item");
            fuzz::Reached();
        }
        dialog.Destroy();
    } else {
        Dax::CCycleImformation dialog;
        dialog.Init(parser);
        fuzz::Check(dialog.GetForm() != nullptr, "the information dialog did not open");
        if (payload.size() >= 12) fuzz::Reached();
        dialog.Destroy();
    }
    fuzz::Check(Dax::CWidgetMgr::GetInstance()->getChildren().empty(), "a dialog's window stayed registered");
    fuzz::AfterInput();
    return 0;
}
