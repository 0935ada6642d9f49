// The companion panels' readers: the first byte picks 152101 (the sign-in record) for
// an open sign-in panel, 137251 (the verification state) for an open phone binding
// panel, or the opening payloads 10060, 10062 and 10072. A record that is taken
// closes the sign button exactly when today is among its days; whatever the bytes,
// nothing stays registered once the panels go.

#include <algorithm>
#include <memory>

#include "Config/LanguageWordsMgr.h"
#include "FuzzSupport.h"
#include "Logic/Companion/BuyBeautyGirlUI.h"
#include "Logic/Companion/GetBeautyByPhoneUI.h"
#include "Logic/Companion/SignGetBeautyGirlUI.h"
#include "SDK/Animation/AnimationCreator.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "anim/AnimWriter.h"
#include "fixtures/CompanionRecords.h"
#include "ui/CompanionLayouts.h"

namespace {

// One instance serves every input, so whatever a panel leaves in the queue or the widget manager
// would carry over into the next input.
struct Panels {
    CProducerAndConsumer queue;
    Dax::CWidgetMgr* widgets = nullptr;
};

Panels& ThePanels()
{
    // The lambda runs on the first call only. The object it returns is never deleted, so the queue
    // address given to SetMainMessageQueue stays valid until the process ends.
    static Panels* s_panels = [] {
        fuzz::SetUpEngine();
        if (!uiw::SaveCompanionAssets(fuzz::AssetRoot())) fuzz::Fail("companion layouts not written");
        animw::BSpriteWriter figure;
        figure.AddSimpleAnimation({animw::FrameModule{figure.AddModule(0, 0, 20, 40), -10, 40, 0}}, {1});
        for (const char* folder : {"670", "710", "712"})
            if (!animw::WriteAnimFolder(fuzz::AssetRoot(), std::string("animation/effect/ui/roleshow/pet/") + folder + "/",
                                        figure, 1))
                fuzz::Fail("companion figures not written");
        Panels* p = new Panels();
        new CAniFormatMananger();
        new Dax::CLanguageWords();
        p->widgets = new Dax::CWidgetMgr();
        Dax::SetMainMessageQueue(&p->queue);
        // Replaces the send to the server: a send made through the hook gets 0 back and its bytes
        // are dropped.
        Dax::SetSendToServerHook([](const char*, unsigned int) { return 0; });
        return p;
    }();
    return *s_panels;
}

// Built once, before the first input, so the two message branches start from a fixed opening and
// only the message bytes vary.
const fixtures::Bytes kSignOpening = fixtures::CompanionOpening(1, -1.f, -1.f);
const fixtures::Bytes kPhoneOpening = fixtures::CompanionOpening(3, -1.f, -1.f);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Panels& p = ThePanels();
    fuzz::InputCursor in(data, size);
    // The remainder maps every byte to a branch: 7 gives 2, the sign-in opening. This byte must be
    // taken before Rest and RestSize, or it would be counted as payload.
    const uint8_t pick = in.Byte() % 5;
    const void* rest = in.Rest();
    const unsigned length = static_cast<unsigned>(in.RestSize());
    if (pick == 0) {
        // Each branch owns its panel through a unique_ptr scoped to that branch, so the panel is
        // destroyed before the widget check after the branches.
        std::unique_ptr<Dax::CSignGetBeautyGirlUI> sign(new Dax::CSignGetBeautyGirlUI());
        fuzz::Check(sign->CreateUI(kSignOpening.data(), static_cast<unsigned>(kSignOpening.size())),
                    "the sign-in panel did not open");
        sign->MessageProc(152101, rest, length);
        Dax::SSignRecord record;
        // The same bytes are read a second time to learn what the panel should show; a refused
        // record skips the button check.
        if (Dax::ReadSignRecord(rest, length, record)) {
            // With today 5 and signed days 1 and 5 the button must be disabled; with today 6 it
            // must be enabled.
            const bool today = std::find(record.signedDays.begin(), record.signedDays.end(), record.today) !=
                               record.signedDays.end();
            Dax::CButton* button = dynamic_cast<Dax::CButton*>(sign->GetForm()->GetChild("currency_btn411"));
            fuzz::Check(button && button->GetIsEnable() == !today, "the sign button does not follow today's record");
            fuzz::Reached();
        }
    } else if (pick == 1) {
        std::unique_ptr<Dax::CGetBeautyByPhoneUI> phone(new Dax::CGetBeautyByPhoneUI());
        fuzz::Check(phone->CreateUI(kPhoneOpening.data(), static_cast<unsigned>(kPhoneOpening.size())),
                    "the phone binding window did not open");
        phone->MessageProc(137251, rest, length);
        // Only the reader's verdict matters here; the value read is not compared with the panel.
        int state = -1;
        if (Dax::ReadPhoneVerifyState(rest, length, state)) fuzz::Reached();
        phone->Update(0.5f);
    } else if (pick == 2) {
        std::unique_ptr<Dax::CSignGetBeautyGirlUI> sign(new Dax::CSignGetBeautyGirlUI());
        if (sign->CreateUI(rest, length)) fuzz::Reached();
    } else if (pick == 3) {
        std::unique_ptr<Dax::CBuyBeautyGirlUI> buy(new Dax::CBuyBeautyGirlUI());
        if (buy->CreateUI(rest, length)) fuzz::Reached();
    } else {
        std::unique_ptr<Dax::CGetBeautyByPhoneUI> phone(new Dax::CGetBeautyByPhoneUI());
        if (phone->CreateUI(rest, length)) fuzz::Reached();
        // Runs even when CreateUI returned false, so closing a panel that did not open is
        // exercised too, with destruction right after.
        phone->CloseUI();
    }
    fuzz::Check(p.widgets->getChildren().empty(), "a companion panel stayed registered");
    // Empties the shared queue, handing each message to GarbageHandle, so that none is left for
    // the next input.
    void* posted = nullptr;
    unsigned int n = 0;
    while (p.queue.Consumer(posted, n)) p.queue.GarbageHandle(posted, n);
    fuzz::AfterInput();
    return 0;
}
