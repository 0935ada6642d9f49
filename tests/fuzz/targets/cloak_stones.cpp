// The cloak stone panels' readers: the first byte picks the merge panel's opening (101's
// stone id) or a choice (105) in an open panel with its stone list; the rest is the
// payload. The panel opens exactly on a whole stone id, and whatever the bytes nothing
// stays registered once the panel goes.

#include <memory>

#include "Config/LanguageWordsMgr.h"
#include "FuzzSupport.h"
#include "Logic/Cloak/CloakStoneListUI.h"
#include "Logic/Cloak/CloakStoneMergeUI.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "ui/LegendLayouts.h"

namespace {

struct Panels {
    CProducerAndConsumer queue;
    Dax::CWidgetMgr* widgets = nullptr;
};

Panels& ThePanels()
{
    static Panels* s_panels = [] {
        fuzz::SetUpEngine();
        uiw::StarLayoutCuts cuts;
        cuts.itemsBar = true;
        if (!uiw::SaveStarArrayAssets(fuzz::AssetRoot(), cuts, true)) fuzz::Fail("stone panel layouts not written");
        Panels* p = new Panels();
        new Dax::CLanguageWords();
        p->widgets = new Dax::CWidgetMgr();
        Dax::SetMainMessageQueue(&p->queue);
        Dax::SetSendToServerHook([](const char*, unsigned int) { return 0; });
        return p;
    }();
    return *s_panels;
}

const unsigned char kOpening[4] = {0x00, 0x00, 0x47, 0x10};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Panels& p = ThePanels();
    fuzz::InputCursor in(data, size);
    const uint8_t pick = in.Byte() % 2;
    const void* rest = in.Rest();
    const unsigned length = static_cast<unsigned>(in.RestSize());
    {
        std::unique_ptr<Dax::CCloakStoneMergeUI> panel(new Dax::CCloakStoneMergeUI());
        if (pick == 0) {
            const bool opened = panel->CreateUI(rest, length);
            fuzz::Check(opened == (length >= 4), "the panel did not open exactly on a whole stone id");
            if (opened) fuzz::Reached();
        } else {
            fuzz::Check(panel->CreateUI(kOpening, sizeof kOpening), "the merge panel did not open");
            panel->MessageProc(104, nullptr, 0);
            fuzz::Check(panel->GetStoneList() != nullptr, "the stone list did not open");
            fuzz::Check(panel->MessageProc(105, rest, length) == 1, "105 refused");
            if (length >= 4) fuzz::Reached();
            panel->MessageProc(103, nullptr, 0);
            fuzz::Check(panel->GetStoneList() == nullptr, "the stone list stayed");
        }
    }
    fuzz::Check(p.widgets->getChildren().empty(), "a stone panel stayed registered");
    void* posted = nullptr;
    unsigned int n = 0;
    while (p.queue.Consumer(posted, n)) p.queue.GarbageHandle(posted, n);
    fuzz::AfterInput();
    return 0;
}
