#include "Activity/TaskUI/TaskTrackShow.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CTaskTrackShow::CTaskTrackShow()
{
    PanelJournal("CTaskTrackShow::CTaskTrackShow");
}

CTaskTrackShow::~CTaskTrackShow() {}

void CTaskTrackShow::Init()
{
    PanelJournal("CTaskTrackShow::Init");
    m_bShown = true;
}

void CTaskTrackShow::Hide()
{
    PanelJournal("CTaskTrackShow::Hide");
    m_bShown = false;
}

void CTaskTrackShow::Show()
{
    PanelJournal("CTaskTrackShow::Show");
    m_bShown = true;
}

void CTaskTrackShow::PlayTaskAni(bool)
{
    PanelJournal("CTaskTrackShow::PlayTaskAni");
}

void CTaskTrackShow::Update(float)
{
    PanelJournal("CTaskTrackShow::Update");
}

} // namespace Dax
