#pragma once
// The main-screen task tracker. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal and whether it is shown; the tracker window comes with
// the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CTaskTrackShow : public CObjectBase
{
public:
    CTaskTrackShow();
    ~CTaskTrackShow() override;

    void Init();
    void Hide();
    void Show();
    // The task accepted (false) or finished (true) effect.
    void PlayTaskAni(bool finished);
    void Update(float dt);
    bool IsShown() const { return m_bShown; }

private:
    CTaskTrackShow(const CTaskTrackShow&) = delete;
    CTaskTrackShow& operator=(const CTaskTrackShow&) = delete;

    bool m_bShown = false;
};

} // namespace Dax
