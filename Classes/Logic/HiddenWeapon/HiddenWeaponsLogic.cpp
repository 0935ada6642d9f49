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
    if (m_stages.empty()) {
        static const std::string kinds = ColumnKinds(25, {2, 3, 14, 18, 19, 20});
        STableFile file("d_hiddenweapon.res");
        LoadTableRows<CHiddenWeapon>(
            file,
            [](CDataParse& in, CHiddenWeapon& stage) {
                CTableRow row;
                row.Read(in, kinds);
                stage.m_nKey = row.I(1);
                stage.m_strName = row.S(2);
                stage.m_nNeedMoney = row.I(8);
                stage.m_nNeedModelId = row.I(9);
                stage.m_nItemNum = row.I(10);
                stage.m_nBlessLimit = row.I(17);
                stage.m_nThrowTimes = row.I(25);
            },
            [this](std::unique_ptr<CHiddenWeapon> stage) {
                const int key = stage->m_nKey;
                m_stages.emplace(key, *stage);
            });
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

const CHiddenWeapon* CHiddenWeaponsLogic::GetWeaponInfo(int layer) const {
    auto it = m_stages.find(layer);
    return it == m_stages.end() ? nullptr : &it->second;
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
