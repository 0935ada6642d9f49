// The first-recharge gift's reward list "Config/database/firtchargelist.xml": the input is
// the file. Whatever the bytes, a file that cannot be read keeps the list it had, a read
// one gives at most one reward per section, and every reward kept carries the values of
// a section that had all five keys.

#include <string>
#include <vector>

#include "Engine/Files.h"
#include "FuzzSupport.h"
#include "Logic/Shop/FirstRechargeReward.h"
#include "SDK/xml/CXmlParser.h"
#include "fixtures/FirstRechargeList.h"

namespace {

const int kKeptId = 424242;

// The list before each input: one reward the file cannot name by chance.
void LoadKept(Dax::CFirstRechargeReward& list)
{
    fixtures::FirstRechargeRewardRow kept;
    kept.id = kKeptId;
    fuzz::WriteAsset(Dax::CFirstRechargeReward::kFile, fixtures::FirstRechargeListXml({kept}));
    list.Init();
    const std::vector<Dax::CRewardTempData*> rewards = list.GetReward();
    fuzz::Check(rewards.size() == 1 && rewards[0]->GetTempleteId() == kKeptId, "the kept list was not read");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool s_engine = [] {
        fuzz::SetUpEngine();
        return true;
    }();
    (void)s_engine;
    Dax::CFirstRechargeReward* list = Dax::CFirstRechargeReward::GetInstance();
    fuzz::Check(list != nullptr, "no list");
    LoadKept(*list);

    fuzz::WriteAsset(Dax::CFirstRechargeReward::kFile, data, size);
    list->Init();
    const std::vector<Dax::CRewardTempData*> rewards = list->GetReward();

    // What the file holds, read the way a section's keys are read.
    CXmlParser parser;
    std::vector<std::string> sections;
    const bool readable = parser.LoadXmlResource(engine::Files::getInstance()->fullPathForFilename(
                              Dax::CFirstRechargeReward::kFile)) &&
                          parser.GetApps(sections);
    if (!readable) {
        fuzz::Check(rewards.size() == 1 && rewards[0]->GetTempleteId() == kKeptId, "an unreadable file changed the list");
    } else {
        fuzz::Check(rewards.size() <= sections.size(), "more rewards than sections");
        for (size_t i = 0; i < rewards.size(); ++i) {
            int id = 0, num = 0;
            fuzz::Check(parser.GetInt(id, sections[i], "id") && id == rewards[i]->GetTempleteId(),
                        "a reward that is not its section's");
            fuzz::Check(parser.GetInt(num, sections[i], "num") && num == rewards[i]->GetNum(),
                        "a reward count that is not its section's");
        }
        if (!rewards.empty()) fuzz::Reached();
    }
    fuzz::AfterInput();
    return 0;
}
