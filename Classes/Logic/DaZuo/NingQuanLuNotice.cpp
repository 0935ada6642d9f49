#include "Logic/DaZuo/NingQuanLuNotice.h"

#include <utility>

#include "Utility/PanelJournal.h"

namespace Dax {

CNingQuanLuNotice::CNingQuanLuNotice() {
    PanelJournal("CNingQuanLuNotice::CNingQuanLuNotice");
}

CNingQuanLuNotice::~CNingQuanLuNotice() {
    PanelJournal("CNingQuanLuNotice::~CNingQuanLuNotice");
}

void CNingQuanLuNotice::Init(std::string text, int first, int second) {
    PanelJournal("CNingQuanLuNotice::Init");
    m_text = std::move(text);
    m_nFirst = first;
    m_nSecond = second;
}

void CNingQuanLuNotice::Update(float dt) {
    (void)dt;
    PanelJournal("CNingQuanLuNotice::Update");
}

}  // namespace Dax
