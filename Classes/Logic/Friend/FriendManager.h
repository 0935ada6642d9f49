#pragma once
// The four relation switches the server sends (119250); the guild window reads and sets
// the fourth, the automatic acceptance of join applications.

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

struct ResRelatioConfig {
    bool bFirst = true;
    bool bSecond = true;
    bool bThird = true;
    bool bAutoAcceptBangJoin = true;
};

class CFriendManager : public CObjectBase, public CSingleton<CFriendManager> {
public:
    CFriendManager();
    ~CFriendManager() override;

    // 119250; false for every other id (118109 passes by).
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    // The four flags in order; fewer than four bytes change nothing.
    void SetConfigData(const void* payload, unsigned int length);

    const ResRelatioConfig& GetConfig() const { return m_config; }
    bool GetIsAutoAccpetBangJoin() const { return m_config.bAutoAcceptBangJoin; }
    // Only the local flag: the guild window sends its own request.
    void SetIsAutoAccpetBangJoin(bool on) { m_config.bAutoAcceptBangJoin = on; }

private:
    CFriendManager(const CFriendManager&) = delete;
    CFriendManager& operator=(const CFriendManager&) = delete;

    ResRelatioConfig m_config;
};

}  // namespace Dax
