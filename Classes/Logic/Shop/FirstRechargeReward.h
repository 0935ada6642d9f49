#pragma once
// The first-recharge gift's rewards, read from "Config/database/firtchargelist.xml": one
// section per reward with its template id, class type, picture, count and sex.

#include <string>
#include <vector>

#include "SDK/core/Singleton.h"

namespace Dax {

class CRewardTempData
{
public:
    void SetTempleteId(int id) { m_nTempleteId = id; }
    int GetTempleteId() const { return m_nTempleteId; }
    // 1 item, 2 equipment, 13 pet; other codes show an empty icon.
    void SetTempleteType(int type) { m_nTempleteType = type; }
    int GetTempleteType() const { return m_nTempleteType; }
    void SetIcon(const std::string& icon) { m_strIcon = icon; }
    const std::string& GetIcon() const { return m_strIcon; }
    void SetNum(int num) { m_nNum = num; }
    int GetNum() const { return m_nNum; }
    // 1: not for heroes of sex 2; 2: not for heroes of sex 1; other values: for all.
    void SetSex(int sex) { m_nSex = sex; }
    int GetSex() const { return m_nSex; }

private:
    int m_nTempleteId = 0;
    int m_nTempleteType = 0;
    std::string m_strIcon;
    int m_nNum = 0;
    int m_nSex = 0;
};

class CFirstRechargeReward : public CSingleton<CFirstRechargeReward>
{
public:
    static const char* const kFile;  // "Config/database/firtchargelist.xml"

    CFirstRechargeReward();
    virtual ~CFirstRechargeReward();

    // The list, made on first use; it lives until the process ends.
    static CFirstRechargeReward* GetInstance();

    // Reads the file again; without it the list stays as it was. A section short of a
    // key ends the list before it.
    void Init();
    // The records stay owned by the list.
    std::vector<CRewardTempData*> GetReward() const;

private:
    CFirstRechargeReward(const CFirstRechargeReward&) = delete;
    CFirstRechargeReward& operator=(const CFirstRechargeReward&) = delete;

    static void DestroyAtExit();
    void _Clear();

    std::vector<CRewardTempData*> m_rewards;
};

} // namespace Dax
