/*
 * Shows up to three attribute bonuses of one pet template among fixed texts. ShowTips loads the
 * layout, gathers the widgets it needs, writes the fixed texts and places the window; the pet is
 * looked up last, so a missing template is noticed only once the window stands. LabelOf and
 * _SetAttAddTxt turn one attribute and its value into a line.
 */
#include "Logic/Tips/PetInforTips.h"

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Pet.h"
#include "Eneity/TempletMgr.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"

namespace Dax {

namespace {

// A child this show cannot do without, looked up for the call only: the holder clears
// bound pointers when the window closes, which must not reach a finished call's locals.
template <class T>
void Need(const CWindowHolder& window, const char* name, T*& slot, bool& found) {
    slot = window.Find<T>(name);
    // Stays false after the first miss, so one test after the last lookup covers the whole group.
    // On a miss the slot is still written, with null.
    found = found && slot;
}

int LabelOf(int attribute) {
    switch (attribute) {
        case EPA_MAXHP: return 100820032;
        case EPA_MAXMP: return 100820048;
        case EPA_ATTACK: return 103520034;
        case EPA_DEFENCE: return 103520037;
        case EPA_DODGE: return 103520039;
        case EPA_CRIT: return 100820034;
        // 0 stands for no label; _SetAttAddTxt turns it into an empty line.
        default: return 0;
    }
}

}  // namespace

CPetInforTips::CPetInforTips() = default;
CPetInforTips::~CPetInforTips() { CloseTips(); }

// Returns false so that a failing step of ShowTips can log, close and leave in one statement.
bool CPetInforTips::_Report() {
    ReportNoFileInfo("%s", "美人界面有误，请把PetUILogic.log文件发给Torvik.");
    m_window.Close();
    return false;
}

void CPetInforTips::_SetAttAddTxt(CStaticText* text, int attribute, int value) {
    if (!text) return;
    const int label = LabelOf(attribute);
    // An attack bonus of 25 gives text 103520034 followed by ":+25". The plus is fixed text and
    // does not depend on the value.
    text->SetText(label ? UIText(label) + ":+" + std::to_string(value) : std::string());
}

bool CPetInforTips::ShowTips(unsigned int petId, const engine::Vec2& point) {
    if (m_window.GetWindow()) return false;
    if (!m_window.Load("ui/pettips.ui")) return false;
    CStaticText* rows[3] = {};
    CStaticText* skill = nullptr;
    CStaticImage* picture = nullptr;
    bool found = true;
    Need(m_window, "abl_txt1", rows[0], found);
    Need(m_window, "abl_txt2", rows[1], found);
    Need(m_window, "abl_txt3", rows[2], found);
    Need(m_window, "skill_txt", skill, found);
    Need(m_window, "currency_grid_611", picture, found);
    if (!found) {
        m_window.Close();
        return false;
    }
    if (!CLanguageWords::GetInstance()) return _Report();
    static const struct {
        const char* name;
        int text;
    } kFixed[] = {{"intro_txt2", 101310022}, {"intro_txt1", 101310023}, {"name_txt", 101310024}};
    for (const auto& fixed : kFixed) {
        CStaticText* text = m_window.Find<CStaticText>(fixed.name);
        // A miss here is logged through _Report, while a miss in the group above closes the window
        // without a log line.
        if (!text) return _Report();
        text->SetText(UIText(fixed.text));
    }
    CWidgetForm* window = m_window.GetWindow();
    window->setPosition(point);
    if (!m_window.Place()) return false;
    picture->SetImage("item_baiyinv.png");

    CTempletMgr* templets = CTempletMgr::GetInstance();
    // The cast gives null both for an unknown id and for a template object that is not a CPet.
    CPet* pet = templets ? dynamic_cast<CPet*>(templets->GetTempletObj(ECT_PET, petId)) : nullptr;
    if (!pet) return false;
    // The map walks in ascending attribute id; rows without an entry keep the layout.
    const CPet::AttList bonuses = pet->GetAttList();
    int row = 0;
    for (const auto& entry : bonuses) {
        // rows has three slots. With four bonuses the one with the highest attribute id is left
        // out.
        if (row == 3) break;
        _SetAttAddTxt(rows[row++], entry.first, entry.second);
    }
    skill->SetText(UIText(101320011));
    return true;
}

void CPetInforTips::CloseTips() { m_window.Close(); }

bool CPetInforTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

}  // namespace Dax
