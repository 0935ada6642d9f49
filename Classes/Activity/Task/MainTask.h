#pragma once
// A main (story) task template: one row of "res/d_task_main.res", 43 columns. What
// stands here so far is what the NPC dialogs read (name, descriptions, rewards); the
// columns no one reads yet are passed over in order so that the next row starts right.

#include <string>

namespace Dax {

class CDataParse;

// Task kinds, the manager's table index.
enum ETask_Type { ETask_Main = 0, ETask_Conquer = 1, ETask_Daily = 2, ETask_Rank = 3 };

class ITaskBase {
public:
    virtual ~ITaskBase() {}
    // Reads one table row; 1.
    virtual int Init(CDataParse& in) = 0;
    virtual int ClassType() const = 0;
    bool Isa(int kind) const { return kind == ClassType(); }
    int GetTaskID() const { return m_nTaskId; }

protected:
    int m_nTaskId = 0;
};

class CMainTask : public ITaskBase {
public:
    static const int kColumns = 43;

    int Init(CDataParse& in) override;
    int ClassType() const override { return ETask_Main; }

    int Get_Chapter() const { return m_nChapter; }
    const std::string& Get_Name() const { return m_strName; }
    const std::string& Get_TaskDesc() const { return m_strDesc; }
    const std::string& Get_TaskDesc2() const { return m_strDesc2; }
    int Get_EndNpc() const { return m_nEndNpc; }
    int Get_RewardsExp() const { return m_nExp; }
    int Get_RewardsCoin() const { return m_nCoin; }
    int Get_RewardsZq() const { return m_nZq; }
    int Get_RewardsBindYuangBao() const { return m_nBindGold; }
    const std::string& Get_RewardsGoods() const { return m_strGoods; }

private:
    int m_nChapter = 0;
    std::string m_strName;
    std::string m_strDesc;
    std::string m_strDesc2;
    int m_nEndNpc = 0;
    int m_nExp = 0;
    int m_nCoin = 0;
    int m_nZq = 0;
    int m_nBindGold = 0;
    std::string m_strGoods;
};

}  // namespace Dax
