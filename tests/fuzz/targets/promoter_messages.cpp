// The promoter system's readers: the server's 198101-198104 and the promoter list
// document, handed to one promoter whose window is open (its 198101 sent first when the
// second byte is odd). First byte picks the message (4: the list document); the rest is
// the payload. Whatever the bytes, a message cut short changes nothing, every tier holds
// the items it read, the claim buttons beyond the tenth row stay disabled, and the name
// and link stay texts of the document or their first values.

#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "FuzzSupport.h"
#include "Logic/Promotion/CPromotion.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CWidgetMgr.h"
#include "fixtures/PromoterMessages.h"
#include "fixtures/TableLayouts.h"
#include "ui/HubLayouts.h"
#include "ui/PromoterLayouts.h"

namespace {

const unsigned kIds[] = {198101, 198102, 198103, 198104};

Dax::CPromotion* SetUp()
{
    static Dax::CPromotion* s_promotion = [] {
        fuzz::SetUpEngine();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter table(columns);
        table.AddRow(fixtures::LayoutRow(columns, {{1, 1001}, {3, 2}}));
        table.AddRow(fixtures::LayoutRow(columns, {{1, 2002}, {3, 1}}));
        const std::string& root = fuzz::AssetRoot();
        if (!table.WriteFile(root + "/res/d_item.res")) fuzz::Fail("item table not written");
        if (!uiw::SavePromoterAssets(root) || !uiw::SaveItemBoxGridSheet(root)) fuzz::Fail("promoter layouts not written");
        if (!engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/currency2.plist"))
            fuzz::Fail("item box frames not loaded");
        new Dax::CTempletMgr();
        if (!Dax::CTempletMgr::GetInstance()->Init()) fuzz::Fail("item table not loaded");
        new Dax::CPublicDispatcher();
        new Dax::CWidgetMgr();
        // No list download from the fuzzer.
        Dax::CPromotion::SetBuiltInListUrl("");
        return new Dax::CPromotion();
    }();
    return s_promotion;
}

void Deliver(Dax::CPromotion& promotion, unsigned id, const uint8_t* body, size_t length)
{
    promotion.MessageProc(id, length ? body : nullptr, static_cast<unsigned>(length));
}

void CheckList(const std::vector<Dax::RewardInfo*>& list)
{
    for (const Dax::RewardInfo* tier : list) {
        fuzz::Check(tier != nullptr, "a null tier");
        for (const Dax::CItem* item : tier->vecItems)
            fuzz::Check(item != nullptr, "a null item in a tier");
    }
}

void CheckRows(Dax::CPromotion& promotion)
{
    Dax::CWidgetForm* window = promotion.GetPromotionUI();
    Dax::CScrollWidget* scroll = window ? dynamic_cast<Dax::CScrollWidget*>(window->GetChild("flip_area1")) : nullptr;
    Dax::CWidgetForm* container = scroll ? scroll->GetContainer() : nullptr;
    if (!container) return;
    int index = 0;
    for (engine::Node* node : container->getChildren()) {
        Dax::CWidgetForm* row = dynamic_cast<Dax::CWidgetForm*>(node);
        Dax::CButton* claim = row ? dynamic_cast<Dax::CButton*>(row->GetChild("currency_btn_carmine_u1")) : nullptr;
        if (claim && index >= 10) fuzz::Check(!claim->GetIsEnable(), "a row past the tenth can claim");
        if (claim && index < 10) fuzz::Check(claim->getTag() % 10 == index, "a row's tag names another row");
        ++index;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Dax::CPromotion& promotion = *SetUp();
    fuzz::InputCursor in(data, size);
    const unsigned pick = in.Byte() % 5;
    const bool open = (in.Byte() & 1) != 0;
    promotion.MessageProc(118, nullptr, 0);
    if (open) {
        const fixtures::Bytes info = fixtures::PromoterData().Encode();
        Deliver(promotion, 198101, info.data(), info.size());
        fuzz::Check(promotion.GetPromotionUI() != nullptr, "the promoter window did not open");
    }
    // Copied so that a read past the input is a read past an allocation.
    const std::vector<uint8_t> body(in.Rest(), in.Rest() + in.RestSize());
    const uint8_t* bytes = body.empty() ? nullptr : body.data();
    if (pick == 4) {
        const std::string name = promotion.GetName();
        promotion.ParseDownloadUrl(std::string(body.begin(), body.end()));
        if (promotion.GetName() != name) fuzz::Reached();
    } else {
        const unsigned id = kIds[pick];
        const Dax::PromotionInfo before = promotion.GetInfo();
        const size_t toBefore = promotion.GetToRewards().size();
        const size_t fromBefore = promotion.GetFromRewards().size();
        Deliver(promotion, id, bytes, body.size());
        // Each message's fixed fields alone: a shorter one is cut.
        const size_t least[] = {36, 6, 8, 16};
        if (body.size() < least[pick]) {
            const Dax::PromotionInfo& after = promotion.GetInfo();
            fuzz::Check(after.strPromId == before.strPromId && after.nInviteNum == before.nInviteNum &&
                            after.nSmsNum == before.nSmsNum,
                        "a cut message changed the promoter data");
            fuzz::Check(promotion.GetToRewards().size() == toBefore && promotion.GetFromRewards().size() == fromBefore,
                        "a cut list replaced a kept one");
        } else {
            fuzz::Reached();
        }
    }
    CheckList(promotion.GetToRewards());
    CheckList(promotion.GetFromRewards());
    CheckRows(promotion);
    promotion.MessageProc(124, nullptr, 0);
    promotion.MessageProc(120, nullptr, 0);
    fuzz::AfterInput();
    return 0;
}
