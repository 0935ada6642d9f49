// The attributes tab: thirteen rows of label and value from the other player's record
// (the hero's four fight-power breakdown rows stay hidden), and the fight-power sums of
// his worn pieces and of his mount.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Config/CEquipment.h"
#include "Config/HorseData.h"
#include "Config/LanguageWordsMgr.h"
#include "Logic/OtherPlayer/SeeOtherInfo.h"
#include "Logic/OtherPlayer/SeeOtherInfoShared.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"

namespace Dax {

namespace {

// Label text of row k (1 to 17) at index k - 1.
const int kLabelTexts[17] = {105820001, 105820002, 105820003, 105820004, 105820005, 105820006,
                             105820007, 105820008, 105820009, 105820010, 105820011, 105820012,
                             100210030, 100210029, 100210028, 100210027, 100210026};
// The first 13 of the 17 rows are shown; the last four still get label texts but are hidden. It is
// also the size of the value list in ShowAtrributeDataToUI, so raising it means adding values
// there in the same order.
const int kShownRows = 13;

} // namespace

// Needs the panel window loaded first. It returns false as soon as a widget or the word table is
// missing, and fills in labels and colours only; the values come later from ShowAtrributeDataToUI.
bool CSeeOtherInfo::InitAttrTab()
{
    if (!m_window.GetWindow()) {
        SeeOtherLog("InitAttrTab m_pSeeOtherInfoForm is null");
        return false;
    }
    if (!m_window.Bind(kAttrTab, m_pAttrBox)) {
        SeeOtherLog("InitAttrTab pAttrCheckBox init fail");
        return false;
    }
    m_pAttrBox->SetColor(245, 222, 179);
    // Binds "static_txt3" to "static_txt36" as label and value in turn, so row 0 has its label in
    // static_txt3 and its value in static_txt4. The result of each Bind is ignored here because
    // AllBound below catches a missing one.
    for (int i = 0; i < 34; ++i)
        m_window.Bind(("static_txt" + std::to_string(i + 3)).c_str(), m_pAttrText[i]);
    if (!m_window.AllBound()) {
        SeeOtherLog("InitAttrTab member init fail");
        return false;
    }
    if (!CLanguageWords::GetInstance()) {
        SeeOtherLog("get words-zidian fail");
        return false;
    }
    m_pAttrBox->SetText(UIText(100210031));
    for (int row = 0; row < 17; ++row) {
        CStaticText* label = m_pAttrText[2 * row];
        CStaticText* value = m_pAttrText[2 * row + 1];
        label->SetColor(218, 165, 105);
        label->SetText(UIText(kLabelTexts[row]));
        value->SetColor(240, 230, 140);
        if (row >= kShownRows) {
            label->setVisible(false);
            value->setVisible(false);
        }
    }
    return true;
}

void CSeeOtherInfo::ShowAtrributeDataToUI()
{
    // Checks the value widgets of the hidden rows too, so a panel whose binding stopped halfway
    // gets no values rather than some of them.
    for (int row = 0; row < 17; ++row)
        if (!m_pAttrText[2 * row + 1]) {
            SeeOtherLog("ShowAtrributeDataToUI member is null");
            return;
        }
    const SOtherInfo& r = m_stOtherInfo;
    // Must keep the order of kLabelTexts. Attribute 14 stands before 13 on purpose: the mount sum
    // below pairs 14 with crit and 13 with dodge, and the compare page also lists crit first.
    const std::string values[kShownRows] = {
        std::to_string(r.nLevel),
        std::to_string(static_cast<long long>(r.llExp)),
        std::to_string(r.GetValueByAttrType(5)),
        std::to_string(r.GetValueByAttrType(6)),
        std::to_string(r.GetValueByAttrType(7)),
        std::to_string(r.nZhenqi),
        std::to_string(r.GetValueByAttrType(11)),
        std::to_string(r.GetValueByAttrType(12)),
        std::to_string(r.GetValueByAttrType(14)),
        std::to_string(r.GetValueByAttrType(13)),
        std::to_string(r.GetValueByAttrType(16)),
        std::to_string(r.GetValueByAttrType(17)),
        "+" + std::to_string(r.nFightPower),
    };
    for (int row = 0; row < kShownRows; ++row)
        m_pAttrText[2 * row + 1]->SetText(values[row]);
}

// Weight of one point of an attribute in the mount's sum. The weights are relative: a point of 13
// or 14 counts as much as four points of 12. An attribute not listed adds nothing.
int CSeeOtherInfo::GetFightPowerFactor(int attribute)
{
    switch (attribute) {
        case 8: return 2;
        case 9:
        case 10: return 1;
        case 11: return 14;
        case 12: return 10;
        case 13:
        case 14: return 40;
        case 15: return 8;
        case 16: return 25;
        case 17: return 15;
        default: return 0;
    }
}

// Takes indexes 0 to 9, not positions 1 to 10. Each piece is a temporary that is destroyed at the
// end of its turn, and an empty slot gives null and is skipped.
int CSeeOtherInfo::GetEquipFightPower() const
{
    long long sum = 0;
    for (int i = 0; i < 10; ++i)
        if (Piece piece = GetEquipByPos(i))
            sum += piece->GetFightPower(-1, -1);
    // The sum is kept in 64 bits and pinned to the int range, so a huge total stops at the limit
    // instead of wrapping to a negative number.
    return static_cast<int>(std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, sum)));
}

int CSeeOtherInfo::GetHorseFightPower() const
{
    long long sum = 0;
    for (int i = 0; i < 4; ++i)
        if (Piece piece = GetHorseEquipByPos(i))
            sum += piece->GetFightPower(-1, -1);
    const auto clamp = [](long long v) {
        return static_cast<int>(std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, v)));
    };
    CHorseDataMgr* table = CHorseDataMgr::GetInstance();
    const SHorseBasic* basic =
        table ? table->GetHorseBasic(static_cast<char>(m_stOthersHorseInfo.nHorseGrade & 0xFF)) : nullptr;
    if (!basic)
        return clamp(sum);
    // A player above the grade's cap gets the row of the cap: grade 3 and level 75 under a cap of
    // 60 give the key "3_60".
    const int level = std::min<int>(m_stOtherInfo.nLevel, basic->cLevelCap);
    char key[32];
    std::snprintf(key, sizeof key, "%i_%i", static_cast<int>(static_cast<int16_t>(m_stOthersHorseInfo.nHorseGrade)),
                  level);
    const SHorseAdd* add = table->GetHorseAdd(key);
    if (!add)
        return clamp(sum);
    // One operand is widened before each multiplication, so a product cannot overflow int before
    // it reaches the sum.
    sum += static_cast<long long>(add->nAttack) * GetFightPowerFactor(11) +
           static_cast<long long>(add->nDefence) * GetFightPowerFactor(12) +
           static_cast<long long>(add->nCrit) * GetFightPowerFactor(14) +
           static_cast<long long>(add->nDodge) * GetFightPowerFactor(13) +
           static_cast<long long>(add->nMaxHP) * GetFightPowerFactor(8) +
           static_cast<long long>(add->nMaxMP) * GetFightPowerFactor(9) +
           static_cast<long long>(add->nMaxSP) * GetFightPowerFactor(10) +
           static_cast<long long>(add->nAttackSpeed) * GetFightPowerFactor(16) +
           static_cast<long long>(add->nMoveSpeed) * GetFightPowerFactor(17);
    return clamp(sum / 10);
}

} // namespace Dax
