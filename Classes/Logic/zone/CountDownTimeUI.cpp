#include "Logic/zone/CountDownTimeUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCountDownTimeUI::CCountDownTimeUI() {}

CCountDownTimeUI::~CCountDownTimeUI() {}

void CCountDownTimeUI::Init(int value)
{
    (void)value;
    PanelJournal("CCountDownTimeUI::Init");
}

void CCountDownTimeUI::Destroy()
{
    PanelJournal("CCountDownTimeUI::Destroy");
}

void CCountDownTimeUI::Update(float dt)
{
    (void)dt;
    PanelJournal("CCountDownTimeUI::Update");
}

} // namespace Dax
