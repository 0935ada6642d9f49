#include "Logic/GodTree/GodTree.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CGodTree::CGodTree() {}

CGodTree::~CGodTree() {}

CGodTree* CGodTree::CreateGodTree()
{
    PanelJournal("CGodTree::CreateGodTree");
    return new CGodTree();
}

void CGodTree::Init()
{
    PanelJournal("CGodTree::Init");
}

void CGodTree::CloseMainUI()
{
    PanelJournal("CGodTree::CloseMainUI");
}

int CGodTree::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CGodTree::MessageProc");
    return 1;
}

void CGodTree::Update(float dt)
{
    (void)dt;
    PanelJournal("CGodTree::Update");
}

} // namespace Dax
