#pragma once
// The bulletin board. What stands here so far: the auto-open rule the game world
// asks after the hero's data (open by itself from a level, a few times a day);
// the board's window, its pages and its configuration come with the feature.

#include <string>

#include "SDK/core/Singleton.h"

namespace Dax {

class CBulletin : public CSingleton<CBulletin> {
public:
    CBulletin();
    virtual ~CBulletin();

    // Client 10026 opens the board, 10027 closes it; false until the board exists.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // The hero level from which the board opens by itself.
    int GetLevelLimit() const { return m_nAutoOpenLevel; }
    // True once today's automatic openings reached the allowed number.
    bool IsHasOpened() const { return m_nOpenedToday >= m_nAutoOpenTimes; }
    void SetOpenedToday(short count) { m_nOpenedToday = count; }

    // The questionnaire's address template: "value" of "WenJuanUrl" in
    // "Config/database/bulletinConfig.xml", read on first use; empty when absent.
    std::string GetWenJuanUrl();

private:
    CBulletin(const CBulletin&) = delete;
    CBulletin& operator=(const CBulletin&) = delete;

    int m_nAutoOpenLevel = 3;
    short m_nOpenedToday = 0;
    short m_nAutoOpenTimes = 3;
    bool m_bConfigRead = false;
    std::string m_strWenJuanUrl;
};

}  // namespace Dax
