// The wave-defence HUD's reader of its script strings (kind, sub-kind, JSON text). The input
// is a run of strings, each [16-bit length][payload] followed by a byte of frame time in
// tenths of a second, fed to one HUD built from its layout. The HUD stays ready; a payload
// too short for its three fields, or of another kind, changes no text and no countdown; the
// progress shows an integer with "%" or nothing.

#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Logic/zone/DaxFengGuYunUI.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ui/ZoneTypeLayouts.h"

namespace {

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        if (!uiw::SaveWaveZoneLayout(fuzz::AssetRoot()))
            fuzz::Fail("the HUD's layout not written");
        if (!Dax::CPublicDispatcher::GetInstance()) new Dax::CPublicDispatcher();
        if (!Dax::CWidgetMgr::GetInstance()) new Dax::CWidgetMgr();
        return true;
    }();
    (void)s_done;
}

struct State {
    std::vector<std::string> texts;
    std::string kept;
    float countdown;
    bool operator==(const State& o) const
    {
        // The countdown is compared by its bits: a NaN from nowhere is a change too.
        return texts == o.texts && kept == o.kept && std::memcmp(&countdown, &o.countdown, sizeof countdown) == 0;
    }
};

State Of(const Dax::CDaxFengGuYunUI& hud)
{
    State s;
    for (const char* name : {"static_txt2", "static_txt4", "static_txt5"}) {
        Dax::CStaticText* t = dynamic_cast<Dax::CStaticText*>(hud.GetForm()->GetChild(name));
        fuzz::Check(t != nullptr, "a text of the HUD went");
        s.texts.push_back(t->GetText());
    }
    s.kept = hud.GetKeptMessage();
    s.countdown = hud.GetCountdown();
    return s;
}

bool IsPercent(const std::string& text)
{
    if (text.empty())
        return true;
    if (text.size() < 2 || text.back() != '%')
        return false;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (!(text[i] >= '0' && text[i] <= '9') && !(i == 0 && text[i] == '-'))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    {
        Dax::CDaxFengGuYunUI hud;
        fuzz::Check(hud.IsReady(), "the HUD is not ready over its layout");
        while (!in.Empty()) {
            const size_t want = in.Word();
            const uint8_t* at = in.Rest();
            // Copied so that a read past the payload is a read past an allocation.
            const std::vector<unsigned char> payload(at, at + in.Take(want));
            const State before = Of(hud);
            Dax::CDataParse parser;
            parser.SetData(payload.empty() ? nullptr : payload.data(), static_cast<unsigned>(payload.size()), true);
            hud.DataUpdate(parser);
            const State after = Of(hud);
            const bool ours = payload.size() >= 12 && payload[0] == 0 && payload[1] == 0 &&
                              ((payload[2] << 8) | payload[3]) == Dax::CDaxFengGuYunUI::kTextKind;
            if (!ours)
                fuzz::Check(after == before, "a short string or one of another kind changed the HUD");
            fuzz::Check(IsPercent(after.texts[0]), "the progress is no percent");
            if (!(after == before))
                fuzz::Reached();
            hud.Update(static_cast<float>(in.Byte()) / 10.f);
            fuzz::Check(hud.IsReady(), "the HUD lost its window");
        }
    }
    fuzz::AfterInput();
    return 0;
}
