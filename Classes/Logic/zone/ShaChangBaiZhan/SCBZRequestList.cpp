#include "Logic/zone/ShaChangBaiZhan/SCBZRequestList.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CSCBZRequestList::CSCBZRequestList() {}

CSCBZRequestList::~CSCBZRequestList() {}

void CSCBZRequestList::Init()
{
    PanelJournal("CSCBZRequestList::Init");
}

void CSCBZRequestList::Destroy(bool clear)
{
    (void)clear;
    PanelJournal("CSCBZRequestList::Destroy");
}

int CSCBZRequestList::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CSCBZRequestList::MessageProc");
    return 1;
}

void CSCBZRequestList::Update(float dt)
{
    (void)dt;
    PanelJournal("CSCBZRequestList::Update");
}

} // namespace Dax
