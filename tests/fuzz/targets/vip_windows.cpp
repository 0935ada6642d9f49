// The VIP readers: the hero's VIP state 147101 on the open reward window (first byte 0)
// and the top-VIP reward dictionary (1). Whatever the bytes, a cut state leaves the kept
// one unchanged, a whole one refills the strip with no more icons than the list and the
// day's four rewards, and the dictionary gives whole entries only.

#include <string>
#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "FuzzSupport.h"
#include "Logic/Shop/VipAuthorityDataMgr.h"
#include "Logic/Vip/ReceiveVipRewards.h"
#include "Logic/Vip/TopVipRewardDataMgr.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/SkillBuffInfo.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/VipTables.h"
#include "ui/HubLayouts.h"
#include "ui/VipLayouts.h"

namespace {

Dax::CReceiveVipRewards* Window()
{
    static Dax::CReceiveVipRewards* s_window = [] {
        fuzz::SetUpEngine();
        const std::string& root = fuzz::AssetRoot();
        if (!uiw::SaveVipAssets(root) || !uiw::SaveRewardIconSheets(root))
            fuzz::Fail("VIP layouts not written");
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        if (!frames->addSpriteFramesWithFile("ui/vipmain.plist") || !frames->addSpriteFramesWithFile("ui/currency2.plist"))
            fuzz::Fail("VIP sheets not loaded");
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        for (int id : {1020, 1021, 1022, -1, -5, -7, 3001, 501, 502, 503})
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "item"}, {3, 2}, {46, 7}}));
        if (!items.WriteFile(root + "/res/d_item.res"))
            fuzz::Fail("item table not written");
        if (!(new Dax::CTempletMgr())->Init())
            fuzz::Fail("item table not read");
        fixtures::VipRowSpec row;
        row.type = 3;
        row.giftItemId = 3001;
        row.rewardAmount1 = 5;
        row.rewardAmount5 = 6;
        row.rankValue = 7;
        if (!fixtures::VipTable({row}).WriteFile(root + "/res/d_vip.res"))
            fuzz::Fail("VIP table not written");
        (new Dax::CVipAuthorityDataMgr())->Init();
        (new Dax::CPublicDispatcher())->InitEventListener();
        new Dax::CWidgetMgr();
        new Dax::CLanguageWords();
        Dax::CRole* hero = new Dax::CRole();
        Dax::SBuffInfo buff;
        buff.llInstanceId = 1;
        buff.nBuffId = 1403;  // the highest grade
        hero->AddBuff(buff);
        Dax::CReceiveVipRewards* window = new Dax::CReceiveVipRewards();
        window->OpenUI();
        if (!window->GetWindow())
            fuzz::Fail("the VIP reward window was not built");
        return window;
    }();
    return s_window;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Dax::CReceiveVipRewards* window = Window();
    fuzz::InputCursor in(data, size);
    const uint8_t pick = in.Byte() % 2;
    // Copied so that a read past the input is a read past an allocation.
    const std::vector<unsigned char> payload(in.Rest(), in.Rest() + in.RestSize());
    if (pick == 0) {
        const Dax::DaxVipInfo before = window->GetVipInfo();
        window->MessagePro(147101, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
        const Dax::DaxVipInfo& after = window->GetVipInfo();
        if (payload.size() < 13)
            fuzz::Check(after.vipType == before.vipType && after.leftSeconds == before.leftSeconds &&
                            after.dailyState == before.dailyState && after.topState == before.topState,
                        "a cut state changed the kept one");
        fuzz::Check(window->GetMasks().size() == window->GetRewardIcons().size(), "a mask per icon");
        if (payload.size() >= 13) {
            // A whole state refills the strip from the list as it stands now.
            const size_t top = Dax::CTopVipRewardDataMgr::GetInstance()->GetTopVipRewardDat().size();
            fuzz::Check(window->GetRewardIcons().size() <= top + 4, "more icons than rewards");
            fuzz::Reached();
        }
    } else {
        fuzz::WriteAsset(Dax::CTopVipRewardDataMgr::kFile, payload.data(), payload.size());
        Dax::CTopVipRewardDataMgr* list = Dax::CTopVipRewardDataMgr::GetInstance();
        list->Init();
        for (const Dax::TopVipRewardData* r : list->GetTopVipRewardDat())
            fuzz::Check(r != nullptr, "a null entry");
        if (!list->GetTopVipRewardDat().empty())
            fuzz::Reached();
    }
    fuzz::AfterInput();
    return 0;
}
