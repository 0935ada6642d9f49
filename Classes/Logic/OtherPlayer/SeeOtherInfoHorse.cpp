// The mount tab: the other player's mount from his mount record, with its pictures,
// grade, potential, the eight bonuses, the skills in their fixed order and the four
// pieces of mount equipment. It only shows; it sends nothing.

#include <string>

#include "Config/CEquipment.h"
#include "Config/HorseData.h"
#include "Config/LanguageWordsMgr.h"
#include "Engine/Node.h"
#include "Engine/SpriteBatch.h"
#include "Engine/TextureCache.h"
#include "Logic/OtherPlayer/SeeOtherInfo.h"
#include "Logic/OtherPlayer/SeeOtherInfoShared.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"

namespace Dax {

// Binds the tab in steps that build on each other: the form before the page parts found on it,
// those before the equipment boxes placed over their slot pictures, the scroll area before its
// skill grid. The first step that fails ends the set-up with false and leaves what was already
// bound in place.
bool CSeeOtherInfo::InitHorseTab()
{
    if (!CLanguageWords::GetInstance())
        return false;
    if (!m_window.GetWindow()) {
        SeeOtherLog("InitHorseTab m_pSeeOtherInfoForm is null");
        return false;
    }
    if (!m_window.Bind(kHorseTab, m_pHorseLable)) {
        SeeOtherLog("InitHorseTab m_pHorseLable init fail");
        return false;
    }
    m_pHorseLable->SetColor(245, 222, 179);
    m_pHorseLable->SetText(UIText(100210025));
    if (!m_window.Bind("form_zq", m_pHorseForm)) {
        SeeOtherLog("InitHorseTab m_pHorseForm init fail");
        return false;
    }
    // A sheet that does not load is not reported here, but it still fails the tab: InitHorseEquip
    // refuses to run without this batch.
    if ((m_pHorseBatch = SeeOtherBatch("ui/currency2.pvr")))
        m_pHorseForm->addChild(m_pHorseBatch);
    if (!m_horsePage.Find(m_pHorseForm)) {
        SeeOtherLog("InitHorseTab m_pHGradePro or m_pHGradeTxt Init fail");
        return false;
    }
    m_horsePage.pPotenFrame->setVisible(false);
    m_horsePage.pGradeText->SetText(UIText(100210024));
    m_horsePage.pNoHorseText->SetText(UIText(105810002));
    m_horsePage.SetCaptions();
    if (!InitHorseEquip())
        return false;
    m_pHorseScroll = dynamic_cast<CScrollWidget*>(m_pHorseForm->GetChild("flip_area_dqzq"));
    if (!m_pHorseScroll)
        return false;
    m_pHSkillForm = CreateHSkillForm();
    if (!m_pHSkillForm)
        return false;
    m_pHorseScroll->SetContainerMark(dynamic_cast<CStaticImage*>(m_pHorseForm->GetChild("currency_icon_left1")),
                                     dynamic_cast<CStaticImage*>(m_pHorseForm->GetChild("currency_icon_right1")));
    m_pHorseScroll->SetContainer(m_pHSkillForm);
    return true;
}

// Puts one item box over the middle of each slot picture. Both extra sheets are loaded before
// either is added, so a missing one leaves the form as it was.
bool CSeeOtherInfo::InitHorseEquip()
{
    if (!m_pHorseForm || !m_pHorseBatch)
        return false;
    engine::SpriteBatch* items = SeeOtherBatch("icon/icon_01.pvr.ccz");
    engine::SpriteBatch* fronts = SeeOtherBatch("ui/currency1.pvr");
    if (!items || !fronts)
        return false;
    m_pHorseForm->addChild(items);
    m_pHorseForm->addChild(fronts);
    for (int slot = 0; slot < kHorseSlots; ++slot) {
        SItemIconBoxParam param(static_cast<engine::SpriteBatch*>(m_pHorseBatch), items, fronts, 0.f, 0.f);
        CItemIconBox* box = CItemIconBox::Node(&param);
        m_pHorseEquipBox[slot] = box;
        // A box that could not be made leaves a null in its slot, which is why the rest of the tab
        // tests each box before using it.
        if (!box)
            continue;
        box->SetDefaultColor("currency_grid_mask.png");
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CSeeOtherInfo::OnHorseEquipClicked));
        CStaticImage* picture = m_horsePage.pSlot[slot];
        // The box goes to the picture's position plus half its size: a 60 x 60 picture at (100,
        // 40) gives (130, 70).
        const engine::Size& size = picture->getContentSize();
        box->setPosition(
            engine::Vec2(picture->getPosition().x + size.width / 2, picture->getPosition().y + size.height / 2));
        m_pHorseForm->addChild(box);
    }
    // The grid backgrounds the boxes drew: the slot pictures are the only frames.
    m_pHorseBatch->removeAllChildrenWithCleanup(true);
    return true;
}

void CSeeOtherInfo::ShowHorseDataToUI()
{
    // The boxes let go of their pieces before the pieces are deleted; in the other order a box
    // would still be bound to freed memory.
    for (int slot = 0; slot < kHorseSlots; ++slot) {
        if (m_pHorseEquipBox[slot]) {
            m_pHorseEquipBox[slot]->UnBinding();
            m_pHorseEquipBox[slot]->setVisible(false);
        }
        delete m_pHorseEquip[slot];
        m_pHorseEquip[slot] = nullptr;
    }
    // GetHorseEquipByPos gives null past index 3, so entries after the fourth are passed over.
    // Kind minus 20 is the slot: kind 22 goes to slot 2, while kind 19 gives -1 and is dropped.
    for (size_t i = 0; i < m_stOthersHorseInfo.vEquipInfo.size(); ++i) {
        Piece piece = GetHorseEquipByPos(static_cast<int>(i));
        // A piece of a kind outside the mount's four goes with `piece`; a later piece of
        // a kind takes the slot and the earlier one is deleted.
        const int slot = piece ? piece->GetKind() - 20 : -1;
        if (slot < 0 || slot >= kHorseSlots)
            continue;
        if (m_pHorseEquipBox[slot])
            m_pHorseEquipBox[slot]->UnBinding();
        delete m_pHorseEquip[slot];
        // release() hands the piece over to the m_pHorseEquip array, whose raw pointers are freed
        // by the next fill or by a later piece of the same kind.
        m_pHorseEquip[slot] = piece.release();
        if (m_pHorseEquipBox[slot]) {
            m_pHorseEquipBox[slot]->Binding(m_pHorseEquip[slot]);
            m_pHorseEquipBox[slot]->setVisible(true);
        }
    }
    UpdateHorseData();
}

// Rebuilds the page from the record. It returns false when the form, scroll area, grade record,
// addition record or skill grid is absent, and also when the skill list is empty;
// ShowHorseDataToUI does not use the result.
bool CSeeOtherInfo::UpdateHorseData()
{
    if (!m_pHorseForm || !CLanguageWords::GetInstance())
        return false;
    SHorsePage& page = m_horsePage;
    page.SetCaptions();
    if (!m_pHorseScroll)
        return false;
    if (CWidgetForm* old = m_pHorseScroll->GetContainer())
        m_pHorseScroll->removeChild(old, true);
    // These refer to the grid just taken out, so they are dropped here, ahead of the early returns
    // below.
    m_pHSkillForm = nullptr;
    m_pHSkillBatch = nullptr;
    m_vHorseSkillShow.clear();
    const SOthersHorseInfo& horse = m_stOthersHorseInfo;
    CHorseDataMgr* tables = CHorseDataMgr::GetInstance();
    // Just the low byte of the grade is looked up: 0x0103 is read as 3.
    const SHorseBasic* basic = tables ? tables->GetHorseBasic(static_cast<char>(horse.nHorseGrade & 0xFF)) : nullptr;
    if (!basic) {
        for (CWidget* w : {static_cast<CWidget*>(page.pShow), static_cast<CWidget*>(page.pName),
                           static_cast<CWidget*>(page.pRank), static_cast<CWidget*>(page.pGradeText),
                           static_cast<CWidget*>(page.pGradeBar), static_cast<CWidget*>(page.pPotenText)})
            w->setVisible(false);
        page.ShowRows(false);
        page.pNoHorseText->setVisible(true);
        return false;
    }
    page.pNoHorseText->setVisible(false);
    page.ShowRows(true);
    const int v = horse.nHorseduangu;
    SetHorsePictures(page, HorseLookNumber(v, horse.nHorseLayer), horse.nHorseLayer);
    // The mount's level is the player's level held down to the cap of this grade: level 70 with a
    // cap of 60 counts as 60, for the bar and for the addition record alike.
    const int level = m_stOtherInfo.nLevel < basic->cLevelCap ? m_stOtherInfo.nLevel : basic->cLevelCap;
    SetHorseGrade(page, level, basic->cLevelCap);
    page.pPotenText->SetText(UIText(105820013) + std::to_string(basic->nPotential));
    page.pPotenText->setVisible(true);
    const SHorseAdd* add = HorseAddition(horse.nHorseLayer, level);
    if (!add) {
        for (CStaticText* value : page.pValue)
            value->setVisible(false);
        return false;
    }
    // pieces holds plain pointers for SetHorseValues, while owned keeps their objects alive until
    // the function ends. get() comes before the move, which empties piece but does not shift the
    // object.
    std::vector<Piece> owned;
    std::vector<CEquipment*> pieces;
    for (int i = 0; i < kHorseSlots && !horse.vEquipInfo.empty(); ++i)
        if (Piece piece = GetHorseEquipByPos(i)) {
            pieces.push_back(piece.get());
            owned.push_back(std::move(piece));
        }
    SetHorseValues(page, pieces, *add, v);
    m_pHSkillForm = CreateHSkillForm();
    if (!m_pHSkillForm)
        return false;
    m_pHorseScroll->SetContainer(m_pHSkillForm);
    return UpdateHorseSkillShow();
}

CWidgetForm* CSeeOtherInfo::CreateHSkillForm()
{
    CHorseDataMgr* tables = CHorseDataMgr::GetInstance();
    // An nHorseduangu above 99 adds three to the number from the table: 12 records give 15 at 100
    // and stay 12 at 99. Without tables the count starts at 0.
    unsigned int records = tables ? tables->GetHorseSkillMaxNum() : 0;
    if (m_stOthersHorseInfo.nHorseduangu > 99)
        records += 3;
    for (SHorseSkillShow& entry : m_vHorseSkillShow)
        entry = SHorseSkillShow();
    CWidgetForm* grid = CreateHorseSkillGrid(HorseSkillCells(records), m_vHorseSkillShow, m_pHSkillBatch, this,
                                             static_cast<WidgetCallBackOf>(&CSeeOtherInfo::HorseSkillClicked));
    m_pHSkillForm = grid;
    return grid;
}

bool CSeeOtherInfo::UpdateHorseSkillShow()
{
    const SOthersHorseInfo& horse = m_stOthersHorseInfo;
    if (horse.vSkillList.empty() || !CLanguageWords::GetInstance() || !m_pHorseForm)
        return false;
    // The special skills, when shown, take the first cells; the value returned is where the
    // ordinary ones begin, so the two groups do not overwrite each other.
    const size_t first = horse.nHorseduangu > 99 ? ShowSpecialHorseSkills(m_vHorseSkillShow, m_pHSkillBatch) : 0;
    ShowHorseSkills(m_vHorseSkillShow, m_pHSkillBatch, first, horse.vSkillList, horse.nHorseLayer, horse.nHorseGrade,
                    105820014);
    return true;
}

void CSeeOtherInfo::HorseSkillClicked(CWidget* widget)
{
    ShowHorseSkillTip(m_vHorseSkillShow, widget);
}

void CSeeOtherInfo::OnHorseEquipClicked(CWidget* widget)
{
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!box || !tips)
        return;
    // The box is matched by its address. A slot counts only when it also holds a piece, so a tap
    // on an empty box shows nothing.
    for (int slot = 0; slot < kHorseSlots; ++slot)
        if (m_pHorseEquipBox[slot] == box && m_pHorseEquip[slot]) {
            // Origin 11: no comparison with the hero's own piece.
            tips->ShowTips(m_pHorseEquip[slot], 11, 0);
            return;
        }
}

} // namespace Dax
