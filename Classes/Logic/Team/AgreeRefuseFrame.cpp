#include "Logic/Team/AgreeRefuseFrame.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CAgreeRefuseFrame::CAgreeRefuseFrame() {}

CAgreeRefuseFrame::~CAgreeRefuseFrame() {}

void CAgreeRefuseFrame::Init(unsigned long long id1, unsigned long long id2, const std::string& name, int a, int b,
                             const std::string& text)
{
    (void)id1;
    (void)id2;
    (void)name;
    (void)a;
    (void)b;
    (void)text;
    PanelJournal("CAgreeRefuseFrame::Init");
}

} // namespace Dax
