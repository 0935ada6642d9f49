/*
 * Drives a progress bar from two inputs: a message that sets the duration and shows the window,
 * and an event that reports the elapsed time. Init loads the layout hidden and starts listening
 * once both widgets are bound. UpdateLoading divides the time by the duration kept from the
 * message, so the message should come first.
 */
#include "Activity/TaskUI/GatherUI.h"

#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetForm.h"

namespace Dax {

const char* const CGatherUI::kLayout = "ui/task_collect.ui";

namespace {
const char* const kLog = "TaskUI.log";
}  // namespace

CGatherUI::CGatherUI() : m_pBar(nullptr), m_pGround(nullptr), m_nDuration(0), m_fElapsed(0.f), m_fPercent(0.f) {}

CGatherUI::~CGatherUI()
{
    m_listeners.Clear();
    m_window.Close();
}

void CGatherUI::Init()
{
    // A second Init only hides the existing window: loading it again would also register the
    // listener twice.
    if (m_window.GetWindow()) {
        m_window.GetWindow()->setVisible(false);
        return;
    }
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "CGatherUI::Init %s missing", kLayout);
        return;
    }
    m_window.Bind("currency_frame_load1", m_pBar);
    m_window.Bind("currency_frame_loadground1", m_pGround);
    m_window.GetWindow()->setVisible(false);
    // A failed bind makes the placing fail and leaves no window.
    if (!m_window.Place(kDepth))
        return;
    // Listening starts only after the placing succeeded, so events do not arrive for a half-built
    // window.
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CGatherUI::UpdateLoading);
    m_fPercent = 0.f;
    m_pBar->SetPercentage(0.f);
    m_pBar->SetProcessType(0);
}

int CGatherUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id != static_cast<unsigned int>(MsgId::kNpcTalkValue))
        return false;
    // A null payload counts as empty whatever length says, and so ends in the drop below.
    CDataParse in(payload, payload ? length : 0);
    const int duration = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "CGatherUI::MessageProc 193 of %u bytes has no duration: dropped", length);
        return false;
    }
    // The duration is kept even when there is no window to show.
    m_nDuration = duration;
    if (!m_window.GetWindow())
        return false;
    m_window.GetWindow()->setVisible(true);
    return true;
}

void CGatherUI::UpdateLoading(CCollectTimeChange& event)
{
    const CCollectTimeChange copy(event);
    m_fElapsed = copy.fTime;
    // The time is already stored here; without a bar the percentage stays as it was. With a
    // duration of 3000, a time of 1500 gives 50 and 3600 gives 120.
    if (!m_pBar)
        return;
    // An instant gathering has nothing to measure against: it shows an empty bar rather
    // than an infinite one.
    m_fPercent = m_nDuration == 0 ? 0.f : m_fElapsed / static_cast<float>(m_nDuration) * 100.f;
    m_pBar->SetPercentage(m_fPercent);
}

} // namespace Dax
