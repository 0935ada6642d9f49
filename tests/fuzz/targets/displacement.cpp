// The displacement dialogs on their layouts: the logged-in-elsewhere text of 100103
// and the dialog messages 15 to 18. First byte: the message (0 and 1 both 100103,
// 2-5 the dialogs 15-18), the rest its payload. Whatever the bytes, the composed
// text stays within 511 bytes, 100103 always opens its dialog, and closing leaves no
// dialog registered.

#include "Config/LanguageWordsMgr.h"
#include "FuzzSupport.h"
#include "Logic/Login/CDisplacement.h"
#include "SDK/gui/CWidget.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "ui/LoginLayouts.h"

namespace {

struct Dialogs {
    CProducerAndConsumer queue;
    Dax::CWidgetMgr* widgets = nullptr;
    Dax::CDisplacement* dialogs = nullptr;
};

Dialogs& TheDialogs()
{
    static Dialogs* s_dialogs = [] {
        fuzz::SetUpEngine();
        if (!uiw::SaveLoginAssets(fuzz::AssetRoot())) fuzz::Fail("login assets not written");
        Dialogs* d = new Dialogs();
        new Dax::CLanguageWords();
        d->widgets = new Dax::CWidgetMgr();
        Dax::SetMainMessageQueue(&d->queue);
        d->dialogs = new Dax::CDisplacement();
        return d;
    }();
    return *s_dialogs;
}

size_t Registered(Dax::CWidgetMgr* widgets, const char* name)
{
    size_t n = 0;
    for (engine::Node* child : widgets->getChildren()) {
        Dax::CWidget* w = dynamic_cast<Dax::CWidget*>(child);
        n += w && w->GetName() == name ? 1 : 0;
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Dialogs& d = TheDialogs();
    fuzz::InputCursor in(data, size);
    const uint8_t pick = in.Byte() % 6;
    const unsigned length = static_cast<unsigned>(in.RestSize());
    const unsigned int id = pick <= 1 ? 100103u : 15u + (pick - 2u);
    fuzz::Check(d.dialogs->MessageProc(id, length ? in.Rest() : nullptr, length) == 0, "a dialog message not handled");
    const std::string& text = d.dialogs->GetMsgText();
    fuzz::Check(text.size() <= 511, "the composed text passed 511 bytes");
    if (id == 100103)
        fuzz::Check(d.dialogs->GetMsgForm() != nullptr, "100103 opened no dialog");
    // Taken: a dialog stands on its layout, and a 100103 brought its whole text.
    const uint8_t* p = in.Rest();
    const bool wholeText =
        id != 100103u ||
        (length >= 4 && ((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]) <= length - 4);
    if (wholeText && Registered(d.widgets, "widget_Message") + Registered(d.widgets, "widget_NetError") > 0)
        fuzz::Reached();
    // One dialog of each kind at a time: close what opened.
    d.dialogs->CloseUI();
    d.dialogs->CloseNetUI();
    fuzz::Check(Registered(d.widgets, "widget_Message") == 0, "a logged-in-elsewhere dialog stayed");
    fuzz::Check(Registered(d.widgets, "widget_NetError") == 0, "a network-error dialog stayed");
    void* posted = nullptr;
    unsigned int n = 0;
    while (d.queue.Consumer(posted, n)) d.queue.GarbageHandle(posted, n);
    fuzz::AfterInput();
    return 0;
}
