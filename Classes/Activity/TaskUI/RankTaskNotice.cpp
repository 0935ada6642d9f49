/*
 * Shows the name and points of one finished rank task in a small window. MessageProc reads the
 * task id, keeps it and calls Init, which builds the window when there is none and refills it
 * otherwise. The buttons send messages and leave the closing to their receiver; Destroy, also run
 * by the destructor, closes the window.
 */
#include "Activity/TaskUI/RankTaskNotice.h"

#include <string>

#include "Activity/Task/TaskMgr.h"
#include "Activity/Task/TaskTemplets.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/SpriteFrameCache.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CRankTaskNotice::kLayout = "ui/task_taofa_reward.ui";

namespace {

const char* const kLog = "RankTaskNotice.log";

std::string Word(int id)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id) : std::string();
}

}  // namespace

// m_window is built on m_pWindow and so depends on that member being declared, and therefore
// initialised, before it. The picture sheets are loaded here, ahead of the first Init that sets a
// picture.
CRankTaskNotice::CRankTaskNotice() : m_pWindow(nullptr), m_nRankTaskId(0), m_window(m_pWindow)
{
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"ui/army.plist", "ui/task_taofa.plist", "ui/task.plist"})
        frames->addSpriteFramesWithFile(sheet);
}

CRankTaskNotice::~CRankTaskNotice()
{
    Destroy();
}

int CRankTaskNotice::MessageProc(unsigned int, const void* payload, unsigned int length)
{
    CDataParse in;
    in.SetData(payload, payload ? length : 0, true);
    const int taskId = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "CRankTaskNotice::MessageProc %u bytes hold no task id: dropped", length);
        return false;
    }
    // The id is stored before Init, which looks the task up by it.
    m_nRankTaskId = taskId;
    Init();
    return true;
}

void CRankTaskNotice::Init()
{
    // Only the loading is skipped for an open window; listeners and texts are set again below,
    // which is how a later message refreshes it.
    if (!m_pWindow) {
        if (!m_window.Load(kLayout) || !m_window.Place()) {
            Sarnik::CLog::Log(kLog, "CRankTaskNotice::Init %s missing", kLayout);
            return;
        }
    }
    if (CButton* ok = m_window.Find<CButton>("currency_btn_long_u1")) {
        ok->SetText(Word(kOkCaption));
        ok->SetEventListener(this, static_cast<WidgetCallBack>(&CRankTaskNotice::OnClick));
    }
    if (CButton* close = m_window.Find<CButton>("currency_btn_close_u1"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CRankTaskNotice::OnClose));
    CTaskMgr* tasks = CTaskMgr::GetInstance();
    const CRankTask* task =
        tasks ? dynamic_cast<const CRankTask*>(tasks->GetTaskTempletObj(ETask_Rank, static_cast<unsigned>(m_nRankTaskId)))
            : nullptr;
    // An id without a rank template leaves the window open with its texts untouched.
    if (!task)
        return;
    if (CStaticText* name = m_window.Find<CStaticText>("static_txt4"))
        name->SetText(task->GetName());
    // A reward of 30 reads as the points word followed by "+30".
    if (CStaticText* line = m_window.Find<CStaticText>("static_txt2"))
        line->SetText(FormatUIValues("%s+%d", {Word(kPointsWord), task->GetRewardsRank()}, kLineBytes));
    if (CStaticImage* picture = m_window.Find<CStaticImage>("task_frame_taofa11"))
        picture->SetImage("army_frame_dianjiangcun.png");
}

void CRankTaskNotice::OnClick(CWidget*)
{
    // 116 has to be the last step, since it is the message on which this object is deleted; no
    // member may be used after it.
    SendMsg(113, nullptr, 0);
    SendMsg(116, nullptr, 0);
}

void CRankTaskNotice::OnClose(CWidget*)
{
    SendMsg(116, nullptr, 0);
}

void CRankTaskNotice::Destroy()
{
    m_window.Close();
}

} // namespace Dax
