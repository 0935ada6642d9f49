// The pet panels' client payloads: the first byte picks 246 (template id, host-order
// float seconds) for the revive countdown, 248 (template id) for the companion page,
// 216 (nothing or a template id) for the pet window's opening, or 218 (template id) for
// the pet window's refresh, over one pet template and the layouts. Whatever the bytes,
// a countdown that opened counts a positive finite time, an update runs it down without
// trouble, and the pet window takes only a whole template id.

#include <cmath>
#include <memory>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/TempletMgr.h"
#include "FuzzSupport.h"
#include "Logic/Pet/PetDataMgr.h"
#include "Logic/Pet/PetReliveUILogic.h"
#include "Logic/Pet/PetUILogic.h"
#include "Logic/Pet/PetViewBeautyGirl.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "ui/PetLayouts.h"

namespace {

struct Panels {
    CProducerAndConsumer queue;
    Dax::CWidgetMgr* widgets = nullptr;
};

Panels& ThePanels()
{
    static Panels* s_panels = [] {
        fuzz::SetUpEngine();
        if (!uiw::SavePetAssets(fuzz::AssetRoot())) fuzz::Fail("pet layouts not written");
        Panels* p = new Panels();
        new Dax::CLanguageWords();
        p->widgets = new Dax::CWidgetMgr();
        Dax::SetMainMessageQueue(&p->queue);
        Dax::CPetTemplateAttribute templet;
        templet.m_strName = "pet";
        templet.m_strSceneRes = "1";
        templet.m_nMaxLv = 60;
        Dax::CPetDataMgr::Inst()->AddTemplate(1, templet);
        new Dax::CTempletMgr();
        if (!Dax::CTempletMgr::GetInstance()->Init()) fuzz::Fail("templates not loaded");
        return p;
    }();
    return *s_panels;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Panels& p = ThePanels();
    fuzz::InputCursor in(data, size);
    const uint8_t pick = in.Byte() % 4;
    const unsigned length = static_cast<unsigned>(in.RestSize());
    if (pick == 0) {
        std::unique_ptr<Dax::CPetReliveUILogic> countdown(new Dax::CPetReliveUILogic());
        countdown->MessageProc(246, in.Rest(), length);
        if (countdown->GetForm()) {
            const float left = countdown->GetSecondsLeft();
            fuzz::Check(std::isfinite(left) && left > 0.0f, "a countdown opened on a time that cannot count");
            fuzz::Reached();
        }
        for (int i = 0; i < 3; ++i) countdown->Update(0.5f);
    } else if (pick == 1) {
        std::unique_ptr<Dax::CPetViewBeautyGirl> page(new Dax::CPetViewBeautyGirl());
        if (page->CreateUI(in.Rest(), length) && length >= 4) fuzz::Reached();
    } else {
        const uint8_t* bytes = static_cast<const uint8_t*>(in.Rest());
        const unsigned int whole = length >= 4 ? (unsigned(bytes[0]) << 24) | (unsigned(bytes[1]) << 16) |
                                                     (unsigned(bytes[2]) << 8) | unsigned(bytes[3])
                                               : 0;
        if (pick == 2) {
            unsigned int petTemplate = 0;
            const bool read = Dax::CPetUILogic::ReadOpenPayload(in.Rest(), length, petTemplate);
            fuzz::Check(read == (length == 0 || length == 4), "216 read a payload that is not a template id");
            if (read) fuzz::Check(petTemplate == (length == 0 ? 1u : whole), "216 read the wrong template id");
            if (read && length == 4) fuzz::Reached();
        } else {
            std::unique_ptr<Dax::CPetUILogic> window(new Dax::CPetUILogic());
            window->MessageProc(218, in.Rest(), length);
            fuzz::Check(window->IsRefreshWanted() == (length >= 4), "218 refreshed on a cut template id");
            if (length >= 4) {
                fuzz::Check(window->GetGainedPet() == static_cast<int>(whole), "218 took the wrong template id");
                fuzz::Reached();
            }
            window->Update(0.5f);
        }
    }
    fuzz::Check(p.widgets->getChildren().empty(), "a pet panel stayed registered");
    void* posted = nullptr;
    unsigned int n = 0;
    while (p.queue.Consumer(posted, n)) p.queue.GarbageHandle(posted, n);
    fuzz::AfterInput();
    return 0;
}
