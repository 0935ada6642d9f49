#pragma once
// The open-server activity list and its panel. What stands here so far: the calls the UI hub
// makes, each noted in the panel journal, and the server's activity list (138101 / 138110)
// with the lookup of one activity, "ActivityChanged" after each list and the login gift's
// 325 / 324; the panel and the rest of the list's uses come with the feature.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SDK/core/CObjectBase.h"

namespace Dax {

// One server activity, in wire order.
struct ActivityInfo {
    int id = 0;
    int type = 0;
    std::string desc;
    std::string reward;  // entries "template,count" separated by ";"
    int state = 0;       // 1 the reward can be claimed now
    int countdown = 0;
    int recommend = 0;
    int startTime = 0;
    int endTime = 0;
    int option = 0;
    int amount = 0;
    int group = 0;
    std::string config;
    std::string extraText1;
    std::vector<std::string> jsonList;
    std::string extraText2;
};

class COpenServerMain : public CObjectBase
{
public:
    // The login gift's activity.
    enum { kLoginGiftActivity = 7601368 };

    COpenServerMain();
    ~COpenServerMain() override;

    // The hub's instance, or null before the UI hub made it.
    static COpenServerMain* GetInstance();

    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    // Sends 138202 (the whole list, please).
    static void RequestActivityInfo();
    // Replaces the list with the one in the payload; a short or garbled list is logged
    // and dropped whole, the old list kept.
    void DealActivityInfo(const void* payload, unsigned int length);
    // The first record of that id, or null.
    ActivityInfo* GetActivityInfo(int id) const;
    // Appends every held record of the military-rank rewards (ids 1000001 to 1000005),
    // in increasing id; the records stay the list's.
    void GetRankData(std::vector<ActivityInfo*>& out) const;

private:
    COpenServerMain(const COpenServerMain&) = delete;
    COpenServerMain& operator=(const COpenServerMain&) = delete;

    std::multimap<int, std::unique_ptr<ActivityInfo> > m_activities;
};

} // namespace Dax
