/*
 * Fills the preview panel for a worn piece, either for its next strengthen level or for its
 * stage-up. UpdateInfo blanks the panel, reads mode and position, and passes control to
 * ShowStrengInfo or ShowStageUpInfo. Both look up the piece and its table records, then use the
 * same helpers for colours, attribute rows, append level and footer. _Quality must run before the
 * appended texts are written, because it stores the colour they share in m_colour. Init binds the
 * widgets once, and its result in m_bInited guards the later methods that use them.
 */
#include "Logic/EquipLogic/StrengthPreview.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Config/CEquipment.h"
#include "Config/EquipAppendDataMgr.h"
#include "Config/StrengDataMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "Utility/IntRange.h"
#include "Engine/Log.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CStrengthPreview::kLayout = "ui/qh_form3.ui";

namespace {

const char* const kLog = "StrengthPreview.log";

std::string Fill(const char* format, const std::vector<UITextValue>& values)
{
    return FormatUIValues(format, values);
}

// Append level → text colour, quality.
struct SQualityLook {
    unsigned char r, g, b;
};
const SQualityLook kLooks[] = {{255, 255, 255}, {255, 153, 18}, {0, 255, 0}, {0, 0, 255}, {153, 51, 250}};
// Indexed by quality 0-4, in ten-thousandths: 11500 scales a range end by 1.15.
const int kMultiplier[] = {10000, 10500, 11500, 15000, 20000};

// The name text of an appended attribute type; 0 for a type without one.
int AppendName(int type)
{
    switch (type) {
    case 8: return 100620208;
    case 9: return 100620209;
    case 10: return 100620210;
    case 11: return 100620204;
    case 12: return 100620205;
    case 13: return 100620207;
    case 14: return 100620206;
    case 16: return 100620203;
    case 17: return 100620211;
    default: return 0;
    }
}

std::string AppendWord(int type)
{
    const int id = AppendName(type);
    // A type without a name is shown as its number, so type 15 reads "15".
    return id ? CStrengthSidePanel::Word(id) : std::to_string(type);
}

CEquipment* Worn(int position)
{
    CRole* hero = CRole::GetInstance();
    // Without a hero the answer is null, which both Show methods log before they stop.
    return hero ? hero->GetEquipByPositon(position) : nullptr;
}

// The strengthen table's key: template 1234 at level 5 gives "1234_5".
std::string Key(int templateId, int level) { return std::to_string(templateId) + "_" + std::to_string(level); }

// The strengthen record of a template at a level; null, logged, without the table or the record.
const SStrengData* Record(int templateId, int level)
{
    CStrengDataMgr* table = CStrengDataMgr::GetInstance();
    if (!table) {
        engine::Log::print(kLog, "本地强化数据管理器空指针");
        return nullptr;
    }
    const std::string key = Key(templateId, level);
    const SStrengData* record = table->GetStrengData(key);
    if (!record)
        engine::Log::print(kLog, "装备强化数据为空:%s", key.c_str());
    return record;
}

} // namespace

// When Init fails the object still exists, but UpdateInfo and InitAllInfo do nothing and the Show
// methods stop at their first check.
CStrengthPreview::CStrengthPreview() : CStrengthSidePanel(kLog) { m_bInited = Init(); }

CStrengthPreview::~CStrengthPreview() { m_window.Close(); }

CStaticText* CStrengthPreview::GetText(const char* name) const { return m_window.Find<CStaticText>(name); }

bool CStrengthPreview::Init()
{
    if (!_Load(kLayout))
        return false;
    m_window.Bind("icon", m_pIcon);
    m_window.Bind("item_txt", m_pName);
    m_window.Bind("nextlevel_txt", m_pNextLevel);
    m_window.Bind("currency_item_yellow1", m_pYellow);
    m_window.Bind("currency_item_blue1", m_pBlue);
    m_window.Bind("qhtimes_txt", m_pTimes);
    m_window.Bind("gemlevel_txt", m_pAppendLevel);
    m_window.Bind("static_txt", m_pCaption);
    // Binds are checked in groups, and the failure text carries the group number and, inside the
    // loops, the row index, which narrows down the missing widget.
    if (!m_window.AllBound())
        return _Fail("控件空指针--1");
    // Set once here, because InitAllInfo does not blank the caption.
    SetWord(m_pCaption, 100210047);
    for (int i = 0; i < kAttrRows; ++i) {
        const std::string n = std::to_string(i + 1);
        m_window.Bind(("currency_icon_lingxing" + n).c_str(), m_attr[i].star);
        m_window.Bind(("currency_icon_plus" + n).c_str(), m_attr[i].plus);
        m_window.Bind(("qhability" + n + "_txt1").c_str(), m_attr[i].first);
        m_window.Bind(("qhability" + n + "_txt2").c_str(), m_attr[i].second);
        if (!m_window.AllBound())
            return _Fail("控件空指针--2--" + std::to_string(i));
    }
    m_window.Bind("currency_item_gray1", m_pGray1);
    m_window.Bind("currency_item_gray2", m_pGray2);
    if (!m_window.AllBound())
        return _Fail("控件空指针--3");
    for (int i = 0; i < kAppendRows; ++i) {
        // The images continue the numbering of the two attribute rows while the texts start again
        // at 1: the first appended row joins currency_icon_lingxing3 with gemability1_txt1.
        const std::string n = std::to_string(i + 3);
        const std::string row = std::to_string(i + 1);
        m_window.Bind(("currency_icon_lingxing" + n).c_str(), m_append[i].star);
        m_window.Bind(("currency_icon_plus" + n).c_str(), m_append[i].plus);
        m_window.Bind(("gemability" + row + "_txt1").c_str(), m_append[i].first);
        m_window.Bind(("gemability" + row + "_txt2").c_str(), m_append[i].second);
        if (!m_window.AllBound())
            return _Fail("控件空指针--4--" + std::to_string(i));
    }
    for (int i = 0; i < 5; ++i)
        m_window.Bind(("static_txt" + std::to_string(i + 1)).c_str(), m_pFooter[i]);
    if (!m_window.AllBound())
        return _Fail("控件空指针--5");
    // The tutorial waits for the preview.
    return _Open([] { RaiseOperatorEvent(518, 0); },
                 static_cast<WidgetCallBack>(&CStrengthPreview::OnBtnCloseClicked));
}

void CStrengthPreview::UpdateInfo(const void* payload, unsigned int length)
{
    if (!m_bInited)
        return;
    // Blanking comes before parsing, so a dropped message or an unknown mode leaves empty rows,
    // not the texts of the piece shown before.
    InitAllInfo();
    CDataParse in(payload, payload ? length : 0);
    const int mode = in.ReadUINT8();
    const int position = in.ReadUINT8();
    if (in.Failed()) {
        engine::Log::print(kLog, "65 dropped: %u bytes", length);
        return;
    }
    if (mode == 1)
        ShowStrengInfo(position);
    else if (mode == 2)
        ShowStageUpInfo(position);
}

// Undoes what the Show methods write to the texts and row images. The yellow, blue and grey images
// are left alone, since both Show methods set all four once they have found the piece.
void CStrengthPreview::InitAllInfo()
{
    if (!m_bInited)
        return;
    m_pName->SetText("");
    m_pNextLevel->SetText("");
    m_pTimes->SetText("");
    for (SRow& row : m_attr) {
        row.star->setVisible(false);
        row.plus->setVisible(false);
        row.first->SetText("");
        row.second->SetText("");
    }
    m_pAppendLevel->SetText("");
    for (SRow& row : m_append) {
        row.star->setVisible(false);
        row.plus->setVisible(false);
        // Unused appended rows keep this grey placeholder, whereas unused attribute rows stay
        // empty.
        row.first->SetText(Word(100620200));
        row.first->SetColor(192, 192, 192);
        row.second->SetText("");
    }
    for (CStaticText* text : m_pFooter)
        text->SetText("");
}

// Levels 0 to 6 become 0, 0, 1, 1, 2, 3, 4. For level 5 both steps apply, 5 - 1 - 1 = 3; for level
// 2 only the first does, giving 1.
int CStrengthPreview::GetQuality(int appendLevel)
{
    int quality = appendLevel;
    if (appendLevel > 0)
        --quality;
    if (appendLevel > 2)
        --quality;
    return quality;
}

int CStrengthPreview::GetAppendValue(int templateId, int type, int roll, int quality)
{
    // Without the range manager both ends stay 0, the miss is logged and the result is 0.
    int minimum = 0;
    int maximum = 0;
    CEquipAppendDataMgr* ranges = CEquipAppendDataMgr::GetInstance();
    if (!ranges || !ranges->GetAppendRangeValue(templateId, type, minimum, maximum))
        engine::Log::print("StrengthPreview.cpp", "CEquipment::GetAppendValue Get mod value fail!");
    // Held to 0-4 because it indexes kMultiplier.
    const int q = quality < 0 ? 0 : quality > 4 ? 4 : quality;
    const long long m = kMultiplier[q];
    // Table ranges can sit at the ends of int: the scaled ends and their span stay wide,
    // and the float result is held to int before it is truncated.
    const long long low = m * minimum / 10000;
    const long long high = m * maximum / 10000;
    const int p = roll > 100 ? 100 : roll;
    // Goes from the low end towards the high end by the roll in percent. A range of 100-200 at
    // quality 2 scales to 115-230, and a roll of 50 gives 115 + 57.5 = 172.5, returned as 172.
    const float value = static_cast<float>(high - low) * static_cast<float>(p) / 100.f + static_cast<float>(low);
    return TruncToInt(value);
}

void CStrengthPreview::_Quality(CEquipment& piece)
{
    const int level = piece.GetAppendLevel();
    // The colours stop at the highest quality, 4.
    const int quality = std::min(GlowQuality(level), 4);
    // Kept for _AppendLevel and the appended rows, which are written after this call.
    m_colour[0] = kLooks[quality].r;
    m_colour[1] = kLooks[quality].g;
    m_colour[2] = kLooks[quality].b;
    m_pName->SetColor(m_colour[0], m_colour[1], m_colour[2]);
    SetItemColorEff(m_pIcon, quality);
    // Replaces the grey image with the blue one at append level 6. The callers first show grey and
    // hide blue, so this call has to follow them.
    if (level >= 6) {
        m_pBlue->setVisible(true);
        m_pGray2->setVisible(false);
    }
}

// The first record decides which rows appear, and the second supplies the bonus text. A strengthen
// step passes the same record twice; a stage-up passes those of the present and the next template.
void CStrengthPreview::_AttrRows(const SStrengData& current, const SStrengData& bonus, CEquipment& piece)
{
    const struct {
        int SStrengData::*column;
        int name;
        int (CEquipment::*base)() const;
    } kColumns[] = {{&SStrengData::nAttackSpeed, 100620203, &CEquipment::GetAttackspeed},
                    {&SStrengData::nAttack, 100620204, &CEquipment::GetAttack},
                    {&SStrengData::nDefence, 100620205, &CEquipment::GetDefence},
                    {&SStrengData::nCrit, 100620206, &CEquipment::GetCrit},
                    {&SStrengData::nDodge, 100620207, &CEquipment::GetDodge},
                    {&SStrengData::nMaxHP, 100620208, &CEquipment::GetMaxHP},
                    {&SStrengData::nMaxMP, 100620209, &CEquipment::GetMaxMP},
                    {&SStrengData::nMaxSP, 100620210, &CEquipment::GetMaxSP}};
    // The column order is the priority: if attack, defence and crit are all above zero, the two
    // rows show attack and defence, and crit is left out. Columns at zero or below use up no row.
    int row = 0;
    for (const auto& c : kColumns) {
        if (row >= kAttrRows)
            break;
        if (current.*c.column <= 0)
            continue;
        SRow& r = m_attr[row++];
        r.star->setVisible(true);
        r.plus->setVisible(true);
        r.first->SetText(Fill("%s%d", {Word(c.name), (piece.*c.base)()}));
        r.second->SetText(std::to_string(bonus.*c.column));
    }
}

void CStrengthPreview::_AppendLevel(CEquipment& piece)
{
    const int level = piece.GetAppendLevel();
    // From 6 upwards the text stays at 6/6 with its own word; level 3 reads 3/6 after the other
    // word.
    if (level > 5)
        m_pAppendLevel->SetText(Fill("%s6/6", {Word(100620214)}));
    else
        m_pAppendLevel->SetText(Fill("%s%d/6", {Word(100620213), level}));
    m_pAppendLevel->SetColor(m_colour[0], m_colour[1], m_colour[2]);
}

void CStrengthPreview::_Footer(CEquipment& piece, long long gain)
{
    // With -1 for both arguments this is the same baseline that both callers subtract to get the
    // gain.
    const int power = piece.GetFightPower(-1, -1);
    m_pFooter[0]->SetText(Fill("%s%d", {Word(100620215), power}));
    m_pFooter[1]->SetText(std::to_string(gain));
    m_pFooter[2]->SetText(Fill("%s%d", {Word(100620216), piece.GetLowestLevel()}));
    const int sex = piece.GetSex();
    m_pFooter[3]->SetText(Word(sex == 1 ? 100620217 : sex == 2 ? 100620218 : 100620219));
    m_pFooter[4]->SetText(Fill("[%s]", {Word(piece.GetIsBind() == 1 ? 100620220 : 100620221)}));
}

void CStrengthPreview::ShowStrengInfo(int position)
{
    CEquipment* piece = m_bInited ? Worn(position) : nullptr;
    if (!piece) {
        engine::Log::print(kLog, "ShowStrengInfo() pEquip == NULL, iPos=%d", position);
        return;
    }
    const int level = piece->GetIntensifyLV();
    m_pIcon->SetForeImage(piece->GetItemImageName());
    m_pName->SetText(piece->GetItemName());
    // A piece at level 4 shows +4 and +5 here, and 4/10 in the line below.
    m_pNextLevel->SetText(Fill("+%d%s+%d", {level, Word(100620201), level + 1}));
    m_pTimes->SetText(Fill("%s%d/10", {Word(100620202), level}));
    m_pGray1->setVisible(true);
    m_pYellow->setVisible(false);
    m_pGray2->setVisible(true);
    m_pBlue->setVisible(false);
    _Quality(*piece);
    // Looks up the level to be reached, so a piece at level 4 reads the record for 5. Without it
    // the heading set above remains, while the attribute rows, append level and footer are not
    // filled.
    const SStrengData* record = Record(static_cast<int>(piece->GetTempleteId()), level + 1);
    if (!record)
        return;
    _AttrRows(*record, *record, *piece);
    _AppendLevel(*piece);
    int row = 0;
    for (const auto& attr : piece->GetExpandAttrValue()) {
        // An attribute at zero is passed over before a row is taken, so the filled rows have no
        // gaps.
        if (attr.second == 0)
            continue;
        if (row >= kAppendRows)
            break;
        SRow& r = m_append[row++];
        // The plus sign is part of the text here because this mode leaves the row's plus image
        // hidden; the stage-up shows the image instead.
        r.first->SetText(Fill("+ %s%d", {AppendWord(attr.first), attr.second}));
        r.first->SetColor(m_colour[0], m_colour[1], m_colour[2]);
        r.second->SetText(Word(100620212));
        r.second->SetColor(0, 255, 0);
    }
    // Wide: fight power from table values may stand at either end of int.
    _Footer(*piece, static_cast<long long>(piece->GetFightPower(-1, level + 1)) - piece->GetFightPower(-1, -1));
}

void CStrengthPreview::ShowStageUpInfo(int position)
{
    CEquipment* piece = m_bInited ? Worn(position) : nullptr;
    if (!piece) {
        engine::Log::print(kLog, "ShowStageUpInfo() pEquip == NULL, iPos=%d", position);
        return;
    }
    const int level = piece->GetIntensifyLV();
    m_pName->SetText(piece->GetItemName());
    m_pYellow->setVisible(true);
    m_pGray1->setVisible(false);
    m_pBlue->setVisible(false);
    m_pGray2->setVisible(true);
    // Read at level 10 whatever level the piece has now; this record names the next template.
    const SStrengData* current = Record(static_cast<int>(piece->GetTempleteId()), 10);
    if (!current)
        return;
    const int nextId = current->nNextStageId;
    CTempletMgr* templates = CTempletMgr::GetInstance();
    ITemplet* templet = templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(nextId)) : nullptr;
    // The cast is made only after Isa confirms equipment. No manager, an unknown id or another
    // kind of item all end as null and are logged with the id.
    CEquipment* next = templet && templet->Isa(ECT_EQUIPMENT) ? static_cast<CEquipment*>(templet) : nullptr;
    if (!next) {
        engine::Log::print(kLog, "下一阶装备为空:%d", nextId);
        return;
    }
    // The icon is the next piece's, while the name and, through _Quality, the colour remain those
    // of the worn piece.
    m_pIcon->SetForeImage(next->GetItemImageName());
    _Quality(*piece);
    const SStrengData* nextRecord = Record(nextId, 10);
    if (!nextRecord)
        return;
    m_pNextLevel->SetText(Fill("%s%s", {Word(100620222), next->GetItemName()}));
    m_pTimes->SetText(Fill("%s%d/10", {Word(100620202), level}));
    _AttrRows(*current, *nextRecord, *piece);
    _AppendLevel(*piece);
    const int quality = GetQuality(piece->GetAppendLevel());
    const std::multimap<int, int>& values = piece->GetExpandAttrValue();
    const std::multimap<int, int>& rolls = piece->GetExpandAttrOriginal();
    auto roll = rolls.begin();
    int row = 0;
    for (auto value = values.begin(); value != values.end(); ++value) {
        // Values and rolls are walked side by side, and the roll advances before zero values are
        // skipped, so the pairs stay aligned. With values 5, 0, 7 and rolls 40, 60, 80, the 7 gets
        // 80; advancing after the skip would give it 60. A value beyond the last roll counts as
        // roll 0.
        const int rolled = roll != rolls.end() ? roll->second : 0;
        if (roll != rolls.end())
            ++roll;
        if (value->second == 0)
            continue;
        if (row >= kAppendRows)
            break;
        SRow& r = m_append[row++];
        r.plus->setVisible(true);
        r.first->SetText(Fill("%s%d", {AppendWord(value->first), value->second}));
        r.first->SetColor(m_colour[0], m_colour[1], m_colour[2]);
        // The worn piece's roll and quality applied to the next template's range, beside the
        // present value in the first text.
        r.second->SetText(std::to_string(GetAppendValue(nextId, value->first, rolled, quality)));
        r.second->SetColor(0, 255, 0);
    }
    // Compares the next template with the piece as it is; the strengthen mode varies the level
    // argument instead. The subtraction is widened to long long so that it cannot overflow int.
    _Footer(*piece, static_cast<long long>(piece->GetFightPower(nextId, -1)) - piece->GetFightPower(-1, -1));
}

// The panel does not delete itself: CStrengthLogic owns it and resets its pointer when this
// message arrives.
void CStrengthPreview::OnBtnCloseClicked(CWidget*) { SendMsg(MsgId::kStrengthPreviewClose, nullptr, 0); }

} // namespace Dax
