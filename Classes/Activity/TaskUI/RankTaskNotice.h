#pragma once
// The notice of a finished military-rank task: the task's name and the rank points it
// gave, in the reward prompt's window with the rank picture. OK opens the rank panel
// (113) and closes the notice (116); the close button closes it. A further 115 while
// open refreshes the same window. The UI hub makes it on 115 and deletes it on 116.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;
class CWidgetForm;

class CRankTaskNotice : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/task_taofa_reward.ui"
    enum {
        kOkCaption = 103510012,
        kPointsWord = 103520028,  // "%s+%d": this word, then the points
        kLineBytes = 255,         // the reward line's bound
    };

    CRankTaskNotice();
    ~CRankTaskNotice() override;

    // Reads the finished task's id (Int32, network order) and shows it; a payload too
    // short for it is logged and dropped. True when the id was read.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    // Builds the window the first time, then fills it for the held task.
    void Init();
    void OnClick(CWidget* widget);
    void OnClose(CWidget* widget);
    // Takes the window out of the registry.
    void Destroy();

    int GetTaskId() const { return m_nRankTaskId; }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CRankTaskNotice(const CRankTaskNotice&) = delete;
    CRankTaskNotice& operator=(const CRankTaskNotice&) = delete;

    CWidgetForm* m_pWindow;
    int m_nRankTaskId;
    CWindowHolder m_window;
};

} // namespace Dax
