// The first-recharge gift's reward list, read when the hub starts in the running client.
#include <cstdio>
#include <string>
#include <vector>

#include "Logic/Shop/FirstRechargeReward.h"
#include "ShopDialogKit.h"
#include "fixtures/FirstRechargeList.h"

namespace shoptest {
namespace {

using Dax::CFirstRechargeReward;
using Dax::CRewardTempData;
using fixtures::FirstRechargeRewardRow;

FirstRechargeRewardRow Row(const std::string& section, int id, int type, const std::string& icon, int num, int sex)
{
    FirstRechargeRewardRow r;
    r.section = section;
    r.id = id;
    r.type = type;
    r.icon = icon;
    r.num = num;
    r.sex = sex;
    return r;
}

std::vector<std::string> Listed()
{
    std::vector<std::string> out;
    for (const CRewardTempData* r : CFirstRechargeReward::GetInstance()->GetReward())
        out.push_back(std::to_string(r->GetTempleteId()) + "/" + std::to_string(r->GetTempleteType()) + "/" +
                      r->GetIcon() + "/" + std::to_string(r->GetNum()) + "/" + std::to_string(r->GetSex()));
    return out;
}

class FirstRechargeList : public ShopDialogTest {
protected:
    void WriteAssets() override
    {
        ShopDialogTest::WriteAssets();
        ASSERT_TRUE(fixtures::WriteFirstRechargeList(m_assets, m_rows));
    }
    std::string File() const { return m_assets + "/Config/database/firtchargelist.xml"; }
    std::vector<FirstRechargeRewardRow> m_rows = {Row("b", 2, 13, "pet_2.png", 1, 0), Row("a", 3001, 1, "", 5, 1),
                                                  Row("c", 6001, 2, "", 1, 2)};
};

TEST_F(FirstRechargeList, TheHubReadsTheSectionsInTheFilesOrder)
{
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"2/13/pet_2.png/1/0", "3001/1//5/1", "6001/2//1/2"}));
}

TEST_F(FirstRechargeList, ASectionShortOfAKeyEndsTheListThereAndAMissingFileKeepsIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    for (const char* key : {"id", "type", "icon", "num", "sex"}) {
        SCOPED_TRACE(key);
        std::vector<FirstRechargeRewardRow> rows = m_rows;
        rows.push_back(Row("d", 7, 1, "", 1, 0));
        rows[2].omit = key;
        ASSERT_TRUE(fixtures::WriteFirstRechargeList(m_assets, rows));
        CFirstRechargeReward::GetInstance()->Init();
        EXPECT_EQ(Listed(), (std::vector<std::string>{"2/13/pet_2.png/1/0", "3001/1//5/1"}));
    }
    ASSERT_EQ(std::remove(File().c_str()), 0);
    CFirstRechargeReward::GetInstance()->Init();
    EXPECT_EQ(Listed().size(), 2u) << "no file: the list as it was";
    ASSERT_TRUE(fixtures::WriteFirstRechargeList(m_assets, {}));
    CFirstRechargeReward::GetInstance()->Init();
    EXPECT_TRUE(Listed().empty()) << "an empty dictionary empties it";
}

}  // namespace
}  // namespace shoptest
