#pragma once
// Records of the function-unlock gate and of the tutorial steps, and the two comma
// splitters their tables use.

#include <map>
#include <string>
#include <vector>

#include "Engine/Types.h"

namespace Dax {

// A function id of the unlock gate; unlock events cover 1..1003.
typedef int System_Type;

// One unlock record of "openFun.xml".
struct ActivationData {
    int nLevel = 0;       // d_level
    int nNeedTaskId = 0;  // d_need_taskid
    std::string strImg;   // d_img_url
    std::string strInfo;  // d_info
    engine::Vec2 moveTo;  // moveTo, screen units
    int nShowPanel = 0;   // d_show_panel
    std::string strEffect;
    std::string strRootUI;
    std::string strChild;
};

// One tutorial step of "guidance.xml".
struct Guide_struct {
    enum { kFlagCount = 7 };
    int nLevel = 0;
    int nMaxLevel = 30;
    int nAccept = 0;
    int nOverTaskID = 0;
    int nOpenUI = 0;
    int nParentUI = -1;
    int nDoOverId = 0;
    long long llStartTime = 0;  // ms
    long long llNeedTime = 0;   // ms
    int nLoadMap = 0;
    int nSpecState = 0;
    int nSpecStateTime = 0;
    int nSpecElapsed = 0;
    int nSpecRuns = 0;
    int nSpecRunTotal = 100000;
    bool bFlags[kFlagCount] = {false, false, false, false, false, false, false};
    bool bResolved = false;
    int nUILayer = 0;
    std::string strOpenTile;
    engine::Vec2 uiPoint;
    std::string strText;
    std::string strResFile;
    std::string strPicture;
    engine::Vec2 txtPoint;
    int nCloseType = 1;
    int nCloseOperator = 0;
    engine::Rect closeRect;
    int nSameLayer = 0;
    int nItemID = 0;
    std::string strBackPic;
    std::string strRootUI;
    std::string strRootGuidePoint;
    int nIsMove = 0;
    engine::Vec2 movePoint;
    bool bReDoing = false;
    int nGroupID = 0;
    int nBeReplay = 0;
    int nIsStrange = 0;
    std::string strStrangeUI;
    std::string strStrangeBtn;
    engine::Rect strangeRect;
    int nStrangeDeadline = 0;  // s since the epoch
    int nExclude = 0;
    bool bOnScreen = false;

    // All seven open conditions hold.
    bool GetStart() const;
};

struct Guide_GroupMess {
    bool bDone = false;
    Guide_struct* pStep = nullptr;
};

// Steps that complete together.
class Guide_GroupMess_list {
public:
    int addValue(int id, bool done, Guide_struct* step);
    void ChangeData(int id, bool done);
    int getValueById(int id) const;
    bool GetIsOver() const { return m_bOver; }

private:
    std::map<int, Guide_GroupMess> m_members;
    bool m_bOver = false;
};

// Pieces between separators; a leading or trailing separator makes no empty piece,
// two in a row make one. Both append to out.
void stringsplit(const std::string& text, char separator, std::vector<int>& out);
void stringsplitString(const std::string& text, char separator, std::vector<std::string>& out);

} // namespace Dax
