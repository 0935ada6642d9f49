#include "Logic/Challenge/qxljzc.h"

#include "Utility/PanelJournal.h"

namespace Dax {

Cqxljzc::Cqxljzc() {}

Cqxljzc::~Cqxljzc() {}

void Cqxljzc::Init(int rank)
{
    (void)rank;
    PanelJournal("Cqxljzc::Init");
}

void Cqxljzc::Destroy()
{
    PanelJournal("Cqxljzc::Destroy");
}

} // namespace Dax
