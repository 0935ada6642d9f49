// The gem page: the ten positions with their total gem level and the weakest one marked,
// the five holes of the chosen position with each gem's bonus, and the four reward icons
// of the gem-set tiers. Tapping a position asks the server which of its gems can grow.

#include <climits>
#include <string>

#include "Config/GemDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/GemInfo.h"
#include "Eneity/Role/Role.h"
#include "Logic/CharacterPanel/RoleUILogic.h"
#include "Logic/CharacterPanel/RoleUIShared.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/Guide/GameGuide.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "Utility/IntRange.h"

namespace Dax {

namespace {

// CGameGuide is asked whether this function is open; while it is not, InitGemTab hides the tab's
// checkbox.
const int kGemFunction = 204;
const int kFullLevel = 29;  // a position above it is full
// A hero carrying this buff gets the "_u" picture on the fourth reward icon, the one tier that
// TotalStateUpdate does not count from gem levels.
const int kTierBuff = 1113;

// Positions count from 0 and picture names from 01, so 0 gives gem_grid_01.png and 8 gives
// gem_grid_09.png. Position 9 is spelled out because the "0" prefix would make it 010.
std::string GridPicture(int position)
{
    return position < 9 ? "gem_grid_0" + std::to_string(position + 1) + ".png" : std::string("gem_grid_10.png");
}

// Builds the "a_b" key of the gem tables: Key(3, 1) is "3_1".
std::string Key(long long a, int b)
{
    return std::to_string(a) + "_" + std::to_string(b);
}

// A gem kind's name and unit. The kind is a table cell, so its text ids are taken wide:
// an id past the ends of int names no text.
std::string KindText(long long id)
{
    return id >= INT_MIN && id <= INT_MAX ? UIText(static_cast<int>(id)) : std::string();
}

std::string KindName(long long kind)
{
    return KindText(100820019 + kind);
}

// The units repeat every five kinds: kinds 1 and 6 both use text 100820030. The summary line for a
// whole position relies on this, since its later holes use a kind five higher than its first ones.
std::string KindUnit(long long kind)
{
    return KindText(100820030 + (kind - 1) % 5);
}

// A record of the map, or an empty one (a hole not yet open) for a key it lacks.
GemInfo Record(const CPlayer::GemMap& gems, int key)
{
    auto it = gems.find(key);
    // A null pointer stored under the key counts as a missing record too, so callers never have to
    // test for null.
    return it != gems.end() && it->second ? *it->second : GemInfo();
}

// Table bonuses are summed wide and shown held to an int.
std::string HeldText(long long value)
{
    return std::to_string(ClampToInt(value));
}

// Null when there is no hero yet; both redraw methods then leave the page as it is.
CPlayer::GemMap* HeroGems()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetGemInfo() : nullptr;
}

} // namespace

// Forgets the page's widgets without deleting them. The null m_pGemAttrCaption then makes the
// drawing methods return early, and -1 as the position means none is chosen.
void CRoleUILogic::ReSetGemTab()
{
    m_pGemForm = nullptr;
    for (int i = 0; i < 10; ++i)
        m_pGemIcons[i] = nullptr;
    // Eleven entries: 0 to 9 belong to the positions, and 10 repeats the values of the chosen one
    // beside its large icon.
    for (int i = 0; i < 11; ++i) {
        m_pGemTotals[i] = nullptr;
        m_pGemMarks[i] = nullptr;
    }
    for (int i = 0; i < 5; ++i) {
        m_pHoleLines[i] = nullptr;
        m_pHoleMarks[i] = nullptr;
    }
    for (int i = 0; i < 4; ++i)
        m_pRewardIcons[i] = nullptr;
    m_pGemChosenIcon = nullptr;
    m_pNoGemTxt = nullptr;
    m_pGemAttrTotal = m_pGemLevelTotal = m_pGemAttrCaption = m_pGemLevelCaption = nullptr;
    m_nGemPos = -1;
    m_nWeakestGem = -1;
    m_cGemUnusable = 0;
}

// Looks up the page's widgets and stops at the first one missing, reporting its name through
// RoleUIMissing. Only after all are found does it draw the first state and subscribe to gem
// updates, because the drawing code uses the pointers without testing each one.
bool CRoleUILogic::InitGemTab()
{
    if (!m_pWindow)
        return false;
    m_pGemBox = _Find<CCheckbox>("gem");
    m_pGemForm = _Find<CWidgetForm>("gem_form");
    if (!m_pGemBox || !m_pGemForm)
        return RoleUIMissing(!m_pGemBox ? "gem" : "gem_form");
    m_pGemBox->SetColor(245, 222, 179);
    CWidgetForm* form = m_pGemForm;
    auto find = [form](const std::string& name) { return form->GetChild(name); };
    for (int p = 0; p < 10; ++p) {
        const std::string name = "item_icon" + std::to_string(p + 1);
        m_pGemIcons[p] = dynamic_cast<CIcon*>(find(name));
        if (!m_pGemIcons[p])
            return RoleUIMissing(name.c_str());
        // The key is the position index, which OnGemIconClicked reads back to learn which icon was
        // tapped.
        m_pGemIcons[p]->setKey(p);
        m_pGemIcons[p]->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CRoleUILogic::OnGemIconClicked));
        m_pGemIcons[p]->SetForeOffPoint(engine::Vec2(0.f, 0.f));
        m_pGemIcons[p]->SetForeImage(GridPicture(p));
    }
    m_pGemChosenIcon = dynamic_cast<CIcon*>(find("item_icon11"));
    if (!m_pGemChosenIcon)
        return RoleUIMissing("item_icon11");
    m_pNoGemTxt = dynamic_cast<CStaticText*>(find("nogem_txt"));
    if (!m_pNoGemTxt)
        return RoleUIMissing("nogem_txt");
    m_pNoGemTxt->SetText(UIText(100620126));
    for (int h = 0; h < 5; ++h) {
        const std::string line = "gem" + std::to_string(h + 1) + "_txt1";
        const std::string mark = "currency_icon_lingxing" + std::to_string(h + 1);
        m_pHoleLines[h] = dynamic_cast<CStaticText*>(find(line));
        m_pHoleMarks[h] = dynamic_cast<CStaticImage*>(find(mark));
        if (!m_pHoleLines[h] || !m_pHoleMarks[h])
            return RoleUIMissing(!m_pHoleLines[h] ? line.c_str() : mark.c_str());
    }
    for (int k = 0; k < 4; ++k) {
        const std::string name = "full_icon" + std::to_string(k + 1);
        m_pRewardIcons[k] = dynamic_cast<CIcon*>(find(name));
        if (!m_pRewardIcons[k])
            return RoleUIMissing(name.c_str());
        // Key 0 means no tier state has been stored yet, and OnGemTitleClicked ignores a tap on
        // such an icon. TotalStateUpdate replaces it with a nonzero code.
        m_pRewardIcons[k]->setKey(0);
        m_pRewardIcons[k]->SetForeOffPoint(engine::Vec2(0.f, 0.f));
        m_pRewardIcons[k]->SetClickOnceListener(this,
                                                static_cast<WidgetCallBackOf>(&CRoleUILogic::OnGemTitleClicked));
    }
    for (int i = 0; i < 11; ++i) {
        const std::string n = std::to_string(i + 1);
        m_pGemTotals[i] = dynamic_cast<CStaticText*>(find("coordinate" + n + "_txt1"));
        if (!m_pGemTotals[i])
            return RoleUIMissing(("coordinate" + n + "_txt1").c_str());
        m_pGemTotals[i]->SetColor(255, 215, 0);
        m_pGemMarks[i] = dynamic_cast<CStaticText*>(find("coordinate" + n + "_txt2"));
        if (!m_pGemMarks[i])
            return RoleUIMissing(("coordinate" + n + "_txt2").c_str());
        m_pGemMarks[i]->SetColor(255, 215, 0);
        // The picture is loaded once here; TotalStateUpdate later only switches its visibility,
        // showing it in place of the number when a position is full.
        m_pGemTotals[i]->SetImage("currency_item_purple.png");
    }
    m_pGemAttrTotal = dynamic_cast<CStaticText*>(find("gem6_txt2"));
    m_pGemLevelTotal = dynamic_cast<CStaticText*>(find("gem7_txt2"));
    m_pGemAttrCaption = dynamic_cast<CStaticText*>(find("gem6_txt1"));
    m_pGemLevelCaption = dynamic_cast<CStaticText*>(find("gem7_txt1"));
    if (!m_pGemAttrTotal || !m_pGemLevelTotal || !m_pGemAttrCaption || !m_pGemLevelCaption)
        return RoleUIMissing(!m_pGemAttrTotal    ? "gem6_txt2"
                             : !m_pGemLevelTotal ? "gem7_txt2"
                             : !m_pGemAttrCaption ? "gem6_txt1"
                                                  : "gem7_txt1");
    HideGemWidget();
    TotalStateUpdate();
    CGameGuide* guide = CGameGuide::GetInstance();
    // A missing guide counts as a closed function. Only the checkbox is hidden; the rest of the
    // setup still runs, so the page is ready when the function opens.
    if (!guide || !guide->GetFunIsOpen(kGemFunction)) {
        m_pGemBox->setVisible(false);
        _ListenOpenFun();
    }
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        m_busListeners.Listen(bus, this, &CRoleUILogic::UpdateGemData);
    return true;
}

// Blanks the hole lines and the summary. The first reward icon is left alone because the loop
// starts at 1: the later icons appear only once the tier before them is complete.
void CRoleUILogic::HideGemWidget()
{
    if (m_cGemUnusable || !m_pGemAttrCaption)
        return;
    for (int h = 0; h < 5; ++h) {
        m_pHoleLines[h]->SetText(std::string());
        m_pHoleMarks[h]->setVisible(false);
    }
    for (int k = 1; k < 4; ++k)
        m_pRewardIcons[k]->setVisible(false);
    for (CStaticText* text : {m_pGemAttrTotal, m_pGemLevelTotal, m_pGemAttrCaption, m_pGemLevelCaption})
        text->SetText(std::string());
}

// Passing null redraws the chosen position without sending a request. Going through the tap path
// instead would answer each update with another message to the server.
void CRoleUILogic::UpdateGemData(CGemInfoUpdate&)
{
    OnGemIconClicked(nullptr);
}

// Serves both a tap and a plain redraw. A tap stores the new position and sends the request, then
// the page is drawn at once from the records the hero already holds, without waiting for the
// reply. Without an icon, the position chosen earlier is drawn again, or nothing if there is none.
void CRoleUILogic::OnGemIconClicked(CWidget* widget)
{
    CPlayer::GemMap* gems = HeroGems();
    CGemDataMgr* tables = CGemDataMgr::GetInstance();
    if (m_cGemUnusable || !m_pGemAttrCaption || !gems || !tables)
        return;
    if (CIcon* icon = dynamic_cast<CIcon*>(widget)) {
        const int key = icon->getKey();
        // The key becomes an index into ten-element arrays and a single byte of the message, so
        // values outside 0 to 9 are dropped before anything is stored.
        if (key < 0 || key > 9)
            return;
        m_nGemPos = key;
        CDataBuff request;
        // The message is the id as an int followed by the position as one char; the order of the
        // pushes is its layout.
        request.PushInt(static_cast<int>(MsgId::kGemSlotRequest));
        request.PushChar(static_cast<char>(m_nGemPos));
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    } else if (m_nGemPos < 0) {
        return;
    }
    const int position = m_nGemPos;
    if (m_pSlotEffect) {
        m_pSlotEffect->setVisible(true);
        // The fixed offset carries the icon's place in its page over to the window,
        // whose child the highlight is.
        const engine::Vec2 where = m_pGemIcons[position]->getPosition();
        m_pSlotEffect->setPosition(
            engine::Vec2(static_cast<float>(static_cast<int>(where.x + PixelToPhysical(148))),
                         static_cast<float>(static_cast<int>(where.y + PixelToPhysical(46)))));
    }
    // Runs after m_nGemPos is set, since it copies that position's total and mark into entry 10.
    TotalStateUpdate();
    // The table counts positions from 1, so position 0 reads the row "1_1".
    const GemActiviteData* activation = tables->GetGemActiviteData(Key(position + 1, 1));
    if (!activation)
        return;
    long long kind = activation->nKept4;
    long long attrTotal = 0, levelTotal = 0;
    engine::Color3B summary(204, 204, 204);
    m_pGemChosenIcon->setVisible(true);
    m_pGemChosenIcon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
    m_pGemChosenIcon->SetForeImage(GridPicture(position));
    // Records are keyed by position * 16 + hole, which keeps the five holes of one position apart
    // from those of the next. The third hole of position 3 is key 50. Its level decides whether
    // the last two holes are shown: they stay blank until it reaches 6.
    const GemInfo third = Record(*gems, position * 16 + 2);
    for (int h = 0; h < 5; ++h) {
        if (h >= 3 && third.cLevel <= 5) {
            m_pHoleLines[h]->SetText(std::string());
            m_pHoleMarks[h]->setVisible(false);
            continue;
        }
        // The fourth and fifth holes hold a kind five above the first three: 2 becomes 7. The
        // switch comes before the test for an inactive hole, so the fifth hole gets the right kind
        // even when the fourth is skipped. Widening first keeps the addition from overflowing an
        // int.
        if (h == 3)
            kind = static_cast<long long>(activation->nKept4) + 5;
        m_pHoleMarks[h]->setVisible(true);
        const GemInfo gem = Record(*gems, position * 16 + h);
        if (gem.cActivated == 0) {
            m_pHoleLines[h]->SetColor(192, 192, 192);
            m_pHoleLines[h]->SetText(UIText(100620127));
            continue;
        }
        const GemUpData* row = tables->GetGemUpData(Key(kind, gem.cLevel));
        if (!row)
            continue;
        // Overwritten by each counted gem, so the summary takes the colour of the last one, or the
        // light grey default if none counted.
        summary = row->color;
        long long bonus = 0;
        for (int a : row->nAttr)
            bonus += a;
        attrTotal += bonus;
        levelTotal += gem.cLevel;
        const std::string name = KindName(kind);
        const std::string unit = KindUnit(kind);
        const std::string shown = HeldText(bonus);
        // Up to level 6 the line shows the level in brackets, as in name(4); above that a
        // different leading text replaces the number.
        m_pHoleLines[h]->SetText(gem.cLevel <= 6 ? name + "(" + std::to_string(gem.cLevel) + ")" + UIText(100820039) +
                                                       " +" + shown + unit
                                                 : UIText(100820040) + name + " +" + shown + unit);
        m_pHoleLines[h]->SetColor(row->color);
    }
    m_pNoGemTxt->SetText(UIText(levelTotal % 100 > kFullLevel ? 100620129 : 100620128));
    m_pGemAttrCaption->SetText(UIText(100620130));
    m_pGemLevelCaption->SetText(UIText(100620131));
    // The kind may have moved up by five in the loop, but KindUnit gives the same unit for both.
    m_pGemAttrTotal->SetText("+" + HeldText(attrTotal) + KindUnit(kind));
    m_pGemLevelTotal->SetText(std::to_string(levelTotal % 100));
    m_pGemAttrTotal->SetColor(summary);
    m_pGemLevelTotal->SetColor(summary);
}

// The icon's key is the code made by TotalStateUpdate, the count of positions times ten plus the
// tier, and it is passed on whole.
void CRoleUILogic::OnGemTitleClicked(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    if (!icon || icon->getKey() == 0)
        return;
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowGemTitleTips(icon->getKey());
}

// Recomputes the totals of all positions from the hero's records, then derives the full pictures,
// the weakest mark and the reward icons from them. It keeps no running sums, so it can be called
// again at any time.
void CRoleUILogic::TotalStateUpdate()
{
    CPlayer::GemMap* gems = HeroGems();
    if (m_cGemUnusable || !m_pGemAttrCaption || !gems)
        return;
    long long totals[10] = {};
    for (const auto& entry : *gems) {
        // Only an activated gem with a nonzero id counts, and the position is checked against the
        // array's size before it is used as an index.
        const GemInfo* gem = entry.second;
        if (gem && gem->llGemId != 0 && gem->cActivated == 1 && gem->cEquipPos < 10)
            totals[gem->cEquipPos] += gem->cLevel;
    }
    // The loop below sets entry 10 only when it meets the chosen position, so the old picture and
    // mark are cleared first.
    m_pGemTotals[10]->SetImageVisible(false);
    m_pGemMarks[10]->SetText(std::string());
    int tiers[4] = {};
    // Starts above any remainder of 100, so the first position always replaces it. The strict
    // comparison below lets the lowest index win a tie.
    long long lowest = 100;
    int lowestPos = 0;
    for (int i = 0; i < 10; ++i) {
        const long long t = totals[i] % 100;
        m_pGemMarks[i]->SetText(std::string());
        m_pGemTotals[i]->SetImageVisible(false);
        const bool full = t > kFullLevel;
        const std::string text = full ? std::string() : "+" + std::to_string(t);
        m_pGemTotals[i]->SetText(text);
        if (full)
            m_pGemTotals[i]->SetImageVisible(true);
        // The tiers overlap: they need totals of at least 9, 18 and 30, so a position at 20 counts
        // for the first two. The fourth count stays 0.
        tiers[0] += t > 8 ? 1 : 0;
        tiers[1] += t > 17 ? 1 : 0;
        tiers[2] += full ? 1 : 0;
        if (t < lowest) {
            lowest = t;
            lowestPos = i;
        }
        if (i == m_nGemPos) {
            m_pGemTotals[10]->SetText(text);
            m_pGemTotals[10]->SetImageVisible(full);
        }
    }
    // When even the lowest total is above the limit, all ten positions are full and none is
    // marked.
    if (lowest <= kFullLevel) {
        m_pGemMarks[lowestPos]->SetText(UIText(100620132));
        m_nWeakestGem = lowestPos;
        if (lowestPos == m_nGemPos)
            m_pGemMarks[10]->SetText(UIText(100620132));
    }
    for (int k = 1; k <= 4; ++k) {
        const int n = tiers[k - 1];
        CIcon* icon = m_pRewardIcons[k - 1];
        icon->SetForeImage("gem_icon_reward" + std::to_string(k) + (n >= 10 ? "_u.png" : "_g.png"));
        // Packs count and tier into one number: seven positions in tier 2 give 72, ten in tier 1
        // give 101. The tier is always the last digit.
        icon->setKey(n * 10 + k);
        // An icon is revealed once all ten positions meet the tier before it.
        if (k >= 2 && tiers[k - 2] == 10)
            icon->setVisible(true);
    }
    // Has to follow the loop, which gives the fourth icon the "_g" picture each time because its
    // count is 0.
    CRole* hero = CRole::GetInstance();
    if (hero)
        for (const auto& buff : hero->GetBuffList())
            if (buff.nBuffId == kTierBuff) {
                m_pRewardIcons[3]->SetForeImage(std::string("gem_icon_reward4_u.png"));
                break;
            }
}

} // namespace Dax
