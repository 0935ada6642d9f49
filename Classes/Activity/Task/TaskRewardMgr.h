#pragma once
// The daily task rewards ("res/d_task_daily_rewards.res", named by the server's reward
// id) and the extra rewards paid on top of the daily tasks by level band
// ("res/d_task_extra_rewards.res"). The first row of an id wins.

#include <string>

#include "Config/TableColumns.h"
#include "Config/TableFile.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CDataParse;

enum EReward_Type { EReward_Daily = 0, EReward_Extra = 1 };

class ITaskReward {
public:
    virtual ~ITaskReward() {}
    // Reads one table row; 1.
    virtual int Init(CDataParse& in) = 0;
    // Copies every column of a record of the same kind: 1; 0 for null or another kind.
    virtual int Copy(ITaskReward* other) = 0;
    virtual int ClassType() const = 0;
    virtual bool Isa(int kind) const { return kind == ClassType(); }
    int GetRewardID() const { return m_nRewardId; }

protected:
    int m_nRewardId = 0;
};

// A record read column by column from its kind's column list; the id is column 1.
class CTaskRewardRow : public ITaskReward {
public:
    int Init(CDataParse& in) override;
    int Copy(ITaskReward* other) override;

    // The hero levels of the record's band.
    int GetMinGrade() const { return Int(2); }
    int GetMaxGrade() const { return Int(3); }

protected:
    explicit CTaskRewardRow(const std::string& columns) : m_pColumns(&columns) {}

    int Int(int column) const { return m_row.I(column); }
    std::string Text(int column) const { return m_row.S(column); }

private:
    const std::string* m_pColumns;
    CTableRow m_row;
};

// 11 columns.
class DailyTaskReward : public CTaskRewardRow {
public:
    DailyTaskReward();
    int ClassType() const override { return EReward_Daily; }

    // The reward grade in half stars.
    int GetMinRich() const { return Int(4); }
    int GetRewards_Exp() const { return Int(6); }
    int GetRewards_Coin() const { return Int(7); }
    int GetRewards_Zq() const { return Int(8); }
    // "%d_%d" entries (item, count) joined by ";".
    std::string GetRewards_Goods() const { return Text(11); }
};

// 10 columns.
class CExtraRewards : public CTaskRewardRow {
public:
    CExtraRewards();
    int ClassType() const override { return EReward_Extra; }

    int GetRewards_Exp() const { return Int(5); }
    int GetRewards_Coin() const { return Int(6); }
    int GetRewards_Zq() const { return Int(7); }
    int GetRewards_Bindyuanbao() const { return Int(9); }
    std::string GetRewards_Goods() const { return Text(10); }
};

struct STaskRewarTempletDataOfSingleType {
    TableMap<unsigned, ITaskReward> templets;  // ascending id order
    int rowCount = 0;                          // as the table announced it
    int kind = 0;                              // the kind read into it; 3 once emptied
};

class CDailyTaskRewardMgr : public CSingleton<CDailyTaskRewardMgr> {
public:
    enum { kKinds = 2, kEmptied = 3 };

    CDailyTaskRewardMgr();
    virtual ~CDailyTaskRewardMgr();

    // Reads both tables; 1.
    int Init();
    // The record of a kind with that reward id, or null (logged).
    ITaskReward* GetTaskRewardObj(int kind, int id) const;
    // The first record, in id order, whose lowest level is at least low and whose highest
    // level is at least high (not the band holding a level); null (logged) when none.
    // difficulty only goes into the failure line.
    ITaskReward* GetTaskRewardObj(int kind, int low, int high, int difficulty) const;
    void Destroy();

    // A new empty record of the kind's class; null (logged) for another kind.
    ITaskReward* _NewTempEntity(int kind) const;
    void _ReadRewardData(int kind);
    // A kind's block, null for another kind.
    const STaskRewarTempletDataOfSingleType* GetTempletData(int kind) const;

private:
    CDailyTaskRewardMgr(const CDailyTaskRewardMgr&) = delete;
    CDailyTaskRewardMgr& operator=(const CDailyTaskRewardMgr&) = delete;

    STaskRewarTempletDataOfSingleType m_tables[kKinds];
};

}  // namespace Dax
