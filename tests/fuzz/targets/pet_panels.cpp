// The pet panels' client payloads: the first byte picks 246 (template id, host-order
// float seconds) for the revive countdown, or 248 (template id) for the companion
// page, over one pet template and both layouts. Whatever the bytes, a countdown that
// opened counts a positive finite time, and an update runs it down without trouble.

#include <cmath>
#include <memory>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/TempletMgr.h"
#include "FuzzSupport.h"
#include "Logic/Pet/PetDataMgr.h"
#include "Logic/Pet/PetReliveUILogic.h"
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
    const uint8_t pick = in.Byte() % 2;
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
    } else {
        std::unique_ptr<Dax::CPetViewBeautyGirl> page(new Dax::CPetViewBeautyGirl());
        if (page->CreateUI(in.Rest(), length) && length >= 4) fuzz::Reached();
    }
    fuzz::Check(p.widgets->getChildren().empty(), "a pet panel stayed registered");
    void* posted = nullptr;
    unsigned int n = 0;
    while (p.queue.Consumer(posted, n)) p.queue.GarbageHandle(posted, n);
    fuzz::AfterInput();
    return 0;
}
