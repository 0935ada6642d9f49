#pragma once
// The download-reward table "res/d_phone_update.res": per resource stage the base
// version it stands for, the hero level it needs, its download size, a description
// and the reward items, sorted highest stage first; and which stage the device has
// installed. The reward window shows it; the UI hub asks it whether to offer the next
// stage. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "SDK/core/Singleton.h"

namespace Dax {

class CItem;
class CDataParse;

// One stage of the table. Owns its reward items.
struct LoadRewardData {
    LoadRewardData() = default;
    ~LoadRewardData();
    LoadRewardData(const LoadRewardData&) = delete;
    LoadRewardData& operator=(const LoadRewardData&) = delete;

    int index = 0;
    std::string version;
    int level = 0;
    int size = 0;
    std::string description;
    std::vector<CItem*> rewards;
};

class CLoadResRewardDataMgr : public CSingleton<CLoadResRewardDataMgr> {
public:
    static const char* const kTableFile;  // "res/d_phone_update.res"
    // A reward field longer than this is refused with its item.
    static const int kMaxFieldLength = 255;
    static const int kMaxFields = 7;

    CLoadResRewardDataMgr();
    virtual ~CLoadResRewardDataMgr();

    // The installed base resource version, false when the updater is not there. The
    // world installs it; without it no stage counts as installed.
    static void SetBaseVersionSource(std::function<bool(std::string&)> source);
    // The installed base version through that source; false without one.
    static bool InstalledBaseVersion(std::string& version);

    // (Re)reads the table; a missing, damaged or short table leaves the rows as they were.
    void Init();
    // The table's content after inflating; false (rows unchanged) when it does not parse.
    bool ParseTable(const unsigned char* data, unsigned int length);
    void ReorderRewardList();
    // A stage beyond the installed one is open to the hero.
    bool WillOpenRewardUI() const;
    std::vector<LoadRewardData*>& GetRewardList() { return m_rewards; }
    int GetAlreadyMaxRewardIndex() const { return m_nAlreadyMaxRewardIndex; }
    void SetAlreadyMaxRewardIndex(int index) { m_nAlreadyMaxRewardIndex = index; }
    int GetCurVersionId() const { return m_nCurVersionId; }

    static bool _CallBackCompareReward(const LoadRewardData* a, const LoadRewardData* b);
    // The digits of text (at most maxLength bytes, up to a zero byte), each byte
    // weighted by its place whatever it is; a leading "-" negates. 0 for no text.
    static int charToInt(const char* text, int maxLength);
    static int PWOER(int base, int exponent);
    // The reward items of a reward text, appended to out; unknown templates skipped.
    static void ParseRewardText(const std::string& text, std::vector<CItem*>& out);

private:
    CLoadResRewardDataMgr(const CLoadResRewardDataMgr&) = delete;
    CLoadResRewardDataMgr& operator=(const CLoadResRewardDataMgr&) = delete;

    void _ClearRows();
    void _FindCurrentVersion();

    std::vector<LoadRewardData*> m_rewards;
    int m_nAlreadyMaxRewardIndex = 0;
    int m_nCurVersionId = 0;
};

}  // namespace Dax
