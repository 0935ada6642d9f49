#include "Logic/MainLogicUI/GaiMingBtn.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CGaiMingBtn::CGaiMingBtn() {
    PanelJournal("CGaiMingBtn::CGaiMingBtn");
}

CGaiMingBtn::~CGaiMingBtn() {
    PanelJournal("CGaiMingBtn::~CGaiMingBtn");
}

bool CGaiMingBtn::Init() {
    return PanelJournal("CGaiMingBtn::Init");
}

void CGaiMingBtn::SetFormShow(bool show) {
    PanelJournal("CGaiMingBtn::SetFormShow");
    m_bFormShow = show;
}

}  // namespace Dax
