/*
 * Counts the hero's worn pieces that meet a condition and turns the counts into the texts and
 * colours of the suit tip. ShowTips loads and places the window, binds its widgets into the
 * members, then fills them. Both counters go through CountWorn, which reads the hero's equipment
 * afresh on each call. The suits are linked: the top-attribute column turns purple only when the
 * strengthening suit is complete too.
 */
#include "Logic/Tips/StrengSuitTips.h"

#include "Config/CEquipment.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Logic/Tips/SkillKeyTips.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/WidgetListener.h"

namespace Dax {

namespace {

const engine::Color3B kGrey(192, 192, 192);
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kPurple(153, 51, 250);
const int kPieces = 10;

// The ten is written into the format, so it must agree with kPieces. A count of 7 shows as the
// text followed by "(7/10)".
std::string Progress(int text, int count) { return FormatUIValues("%s(%d/10)", {UIText(text), count}); }

// The condition is called only with a piece that exists: an empty position adds nothing, and
// without a hero the count is 0.
template <class Count>
int CountWorn(Count counts) {
    CRole* hero = CRole::GetInstance();
    if (!hero) return 0;
    int n = 0;
    for (int position = 1; position <= kPieces; ++position) {
        CEquipment* piece = hero->GetEquipByPositon(position);
        if (piece && counts(*piece)) ++n;
    }
    return n;
}

}  // namespace

CStrengSuitTips::CStrengSuitTips() = default;
CStrengSuitTips::~CStrengSuitTips() { CloseTips(); }

int CStrengSuitTips::StrengNum(signed char level) {
    return CountWorn([level](CEquipment& piece) { return static_cast<signed char>(piece.GetIntensifyLV()) >= level; });
}

int CStrengSuitTips::AttrTopNum() {
    return CountWorn([](CEquipment& piece) { return piece.GetAppendLevel() == 6; });
}

bool CStrengSuitTips::ShowTips(unsigned char kind) {
    if (m_window.GetWindow()) return false;
    if (!m_window.Load("ui/qh_suit_tips.ui") || !m_window.Place()) return false;
    for (int i = 0; i <= 8; ++i) m_window.Bind(("static_txt" + std::to_string(i)).c_str(), m_pStatic[i]);
    // These names start at 1, so m_pElse[0] stays null and the loops below must leave it out.
    for (int i = 1; i <= 8; ++i) m_window.Bind(("else_txt" + std::to_string(i)).c_str(), m_pElse[i]);
    if (!m_window.AllBound()) return false;
    m_window.Bind("name_txt", m_pName);
    m_window.Bind("else_txt", m_pElseName);
    m_window.Bind("currency_btn_close_u21", m_pClose);
    if (!m_window.AllBound()) return false;
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CStrengSuitTips::OnCloseBtnClicked));

    const bool seven = kind == 1;
    engine::Color3B strengColour = kGrey;
    engine::Color3B topColour = kGrey;
    const int top = AttrTopNum();
    m_pElse[1]->SetText(Progress(100520115, top));
    const int n = StrengNum(seven ? 7 : 10);
    if (n == kPieces) {
        strengColour = kGreen;
        m_pStatic[0]->SetText(UIText(100520116));
        // Ten pieces at the top level are not enough alone: with top at 10 but n at 9, this line
        // keeps its progress text and the column stays grey.
        if (top == kPieces) {
            topColour = kPurple;
            m_pElse[1]->SetText(UIText(seven ? 100520117 : 100520116));
        }
    } else {
        m_pStatic[0]->SetText(Progress(100520118, n));
    }
    m_pName->SetText(UIText(seven ? 100520119 : 100520128));
    m_pElseName->SetText(UIText(seven ? 100520120 : 100520129));
    m_pStatic[1]->SetText(UIText(seven ? 100520121 : 100520130));
    // Six consecutive ids fill labels 3 to 8 in both columns. For the +7 suit, label 3 takes
    // 100520122 and label 8 takes 100520127.
    const int lines = seven ? 100520122 : 100520131;
    for (int i = 3; i <= 8; ++i) {
        m_pStatic[i]->SetText(UIText(lines + i - 3));
        m_pElse[i]->SetText(UIText(lines + i - 3));
    }
    // Label 2 is left out of both colour loops and keeps the colour it has.
    for (int i : {0, 1, 3, 4, 5, 6, 7, 8}) m_pStatic[i]->SetColor(strengColour);
    for (int i : {1, 3, 4, 5, 6, 7, 8}) m_pElse[i]->SetColor(topColour);
    m_pElse[2]->SetText(UIText(100210145));
    m_pStatic[2]->SetText(UIText(100210148));
    return true;
}

void CStrengSuitTips::CloseTips() { m_window.Close(); }

void CStrengSuitTips::OnCloseBtnClicked(CWidget*) { skilltip::PostCloseAll(); }

bool CStrengSuitTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

}  // namespace Dax
