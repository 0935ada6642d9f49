#include "Logic/HiddenWeapon/HiddenWeaponsLogic.h"

#include "Config/TableColumns.h"
#include "Config/TableFile.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "Utility/PanelJournal.h"

namespace Dax {

CHiddenWeaponsLogic::CHiddenWeaponsLogic() {}

CHiddenWeaponsLogic::~CHiddenWeaponsLogic() { m_listeners.Clear(); }

bool CHiddenWeaponsLogic::Init() {
    m_bInit = true;
    if (m_books.empty()) {
        static const std::string kinds = ColumnKinds(6, {1});
        STableFile file("d_hiddenweapon_skill.res");
        LoadTableRows<std::pair<int, int>>(
            file,
            [](CDataParse& in, std::pair<int, int>& book) {
                CTableRow row;
                row.Read(in, kinds);
                book.first = row.I(6);
                book.second = row.I(2);
            },
            [this](std::unique_ptr<std::pair<int, int>> book) { m_books.push_back(*book); });
    }
    CPresageLogic* presage = CPresageLogic::GetInstance();
    return presage &&
           m_listeners.Listen(presage, CProphetNotifyCheck::EventName, this, &CHiddenWeaponsLogic::OnNotifyCheck) == 0;
}

int CHiddenWeaponsLogic::GetNeed_Level(int bookTemplateId) const {
    for (const auto& book : m_books)
        if (book.first == bookTemplateId) return book.second;
    return 0;
}

// The hidden weapon has no reminder of its own until its tables arrive.
void CHiddenWeaponsLogic::OnNotifyCheck(Event& event) { (void)event; }

bool CHiddenWeaponsLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

void CHiddenWeaponsLogic::Update(float dt) {
    (void)dt;
    PanelJournal("CHiddenWeaponsLogic::Update");
}

}  // namespace Dax
