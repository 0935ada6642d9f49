// The military-rank panel's readers on its open window: the VIP reward state 147101
// (first byte 0), and through the task book the rank record 117101 (1) and the rank
// task lists 120114 (2), whose events the panel redraws from. Whatever the bytes, the
// daily bar stays within 0 to 100 and a message the book drops leaves the rank as it was.

#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "TaskBookQueue.h"
#include "Activity/TaskUI/RankTaskUI/RankTaskUI.h"
#include "Config/LanguageWordsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "ui/ImageFixture.h"
#include "ui/RankLayouts.h"

namespace {

Dax::CRankTaskUI* Panel()
{
    static Dax::CRankTaskUI* s_panel = [] {
        fuzz::SetUpEngine();
        const std::string& root = fuzz::AssetRoot();
        if (!uiw::SaveRankAssets(root)) fuzz::Fail("rank layouts not written");
        // The title frame comes from the shared currency sheet the HUD loads.
        std::vector<uiw::SheetFrame> frames(1);
        frames[0].name = "currency_warning.png";
        frames[0].w = frames[0].h = 16;
        if (!uiw::SaveBytes(root + "/ui/currency_fz.vimg", uiw::TinyImage(16, 16)) ||
            !uiw::SaveText(root + "/ui/currency_fz.plist", uiw::SheetPlist("currency_fz.vimg", frames)) ||
            !engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/currency_fz.plist"))
            fuzz::Fail("the currency frame not loaded");
        (new Dax::CPublicDispatcher())->InitEventListener();
        new Dax::CWidgetMgr();
        new Dax::CLanguageWords();
        fuzz::TaskBookQueue();
        // Made, the panel opens its window.
        Dax::CRankTaskUI* panel = new Dax::CRankTaskUI();
        if (!panel->IsReady() || !panel->GetWindow()) fuzz::Fail("the rank window was not built");
        return panel;
    }();
    return s_panel;
}

template <class T>
T* Child(Dax::CRankTaskUI* panel, const char* name)
{
    return dynamic_cast<T*>(panel->GetWindow()->GetChild(name));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Dax::CRankTaskUI* panel = Panel();
    Dax::CRoleTask& book = *Dax::CRoleTask::GetInstance();
    fuzz::InputCursor in(data, size);
    const uint8_t pick = in.Byte() % 3;
    // Copied so that a read past the input is a read past an allocation.
    const std::vector<unsigned char> payload(in.Rest(), in.Rest() + in.RestSize());
    const void* bytes = payload.empty() ? nullptr : payload.data();
    const unsigned length = static_cast<unsigned>(payload.size());
    if (pick == 0) {
        Dax::CButton* vip = Child<Dax::CButton>(panel, "currency_btn411");
        fuzz::Check(vip != nullptr, "no VIP button");
        vip->SetIsEnable(false);
        fuzz::Check(panel->MessagePro(147101, bytes, length) == 1, "147101 not taken on an open panel");
        // A whole state with the reward open enables the button.
        if (vip->GetIsEnable()) fuzz::Reached();
    } else {
        const int level = book.GetRankLevel(), exp = book.GetRankExp();
        const size_t tasks = book.GetRankTaskList().size();
        fuzz::Check(book.MessageProc(pick == 1 ? 117101u : 120114u, bytes, length), "a rank message refused");
        if (book.GetRankLevel() != level || book.GetRankExp() != exp || book.GetRankTaskList().size() != tasks)
            fuzz::Reached();
    }
    fuzz::PostedIds(*fuzz::TaskBookQueue());
    if (Dax::CProgressUI* bar = Child<Dax::CProgressUI>(panel, "currency_frame_load1"))
        fuzz::Check(bar->GetPercentage() >= 0.f && bar->GetPercentage() <= 100.f, "the daily bar out of 0-100");
    fuzz::AfterInput();
    return 0;
}
