/*
 * Puts a skill of the hero on a shortcut slot, or empties that slot, by sending requests to the
 * server. The constructor builds the window and fills the cells once from the hero's skill list.
 * Taps do nothing until MessageProc has accepted a slot, because m_nSlot stays 0 until then. Each
 * filled cell carries its skill id as the icon's key, and OnCellTapped reads the choice from
 * there. The tap handlers leave m_nSkillId alone; it follows when the hero's CShortCut event
 * reaches SkillShortCutListen.
 */
#include "Logic/Skill/SkillChangeUI.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/TextureCache.h"
#include "Logic/Skill/SkillIconSet.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/WidgetParam.h"
#include "Utility/IntRange.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CSkillChangeUI::kLayout = "ui/main_skillex.ui";
const char* const CSkillChangeUI::kCellLayout = "ui/player_mounts_jinengtubiao.ui";

// One flag for the whole class, so it tells the truth only while at most one panel exists.
bool CSkillChangeUI::s_bIsOpen = false;

namespace {

const char* const kLog = "CSkillChangeUI.log";
const char* const kReport = "技能栏技能切换界面存在异常！";
const char* const kBackgroundSheet = "ui/currency2.pvr";
const char* const kPictureSheet = "icon/skillicon.pvr";
const int kTitleText = 109210001;
const int kClearText = 109210002;
const int kSkillShortCut = 2;
// Slots count from 1, which leaves 0 in m_nSlot free to mean that no slot has been received yet.
const int kFirstSlot = 1;
const int kLastSlot = 10;
const unsigned long kCellAlign = 40;
// The hero's fallback skill, never offered.
const int kPlainSkill = 1;
// Skills whose record has this cKind are left out of the cells.
const int kPassive = 2;

void Send(const CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Gives an empty string when there is no language table, so a label is blank rather than the build
// failing.
std::string Text(int id)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id) : std::string();
}

// Only sends the request, and names the entry by its own id, not by its slot. The hero's bar is
// not changed here.
void RemoveShortCut(unsigned long long shortCutId)
{
    CDataBuff request;
    request.PushInt(MsgId::kHeroShortCutRemove);
    request.PushUInt64(shortCutId);
    Send(request);
}

void Close()
{
    ::SendMsg(MsgId::kSkillSwapClose, nullptr, 0);
}

// Null when the texture cannot be loaded; _FillCells checks for it before adding anything to the
// container.
engine::SpriteBatch* Batch(const char* texturePath)
{
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage(texturePath);
    return texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
}

}  // namespace

CSkillChangeUI::CSkillChangeUI()
{
    // Set before the build, so a panel whose build failed still counts as open until it is
    // destroyed.
    s_bIsOpen = true;
    PanelJournal("CSkillChangeUI::CSkillChangeUI");
    if (!_Build()) {
        ReportNoFileInfo("%s", kReport);
        Close();
    }
}

CSkillChangeUI::~CSkillChangeUI()
{
    // Listeners go first, so no hero event reaches a panel that is half torn down. The widget
    // pointers are dropped before the window that holds the widgets is closed.
    m_listeners.Clear();
    m_cells.clear();
    m_pClose = m_pClear = nullptr;
    m_pTitle = nullptr;
    m_window.Close();
    s_bIsOpen = false;
}

bool CSkillChangeUI::_Build()
{
    // Refuses a second build over an existing window, which would register the hero listener
    // twice.
    if (m_window.GetWindow())
        return false;
    if (CRole* hero = CRole::GetInstance())
        m_listeners.Listen(hero, this, &CSkillChangeUI::SkillShortCutListen);
    if (!m_window.Load(kLayout))
        return false;
    m_window.Bind("currency_btn_close_u1", m_pClose);
    m_window.Bind("currency_btn411", m_pClear);
    m_window.Bind("static_txt1", m_pTitle);
    if (!m_window.Place())
        return false;
    m_pClose->SetEventListener(this, static_cast<WidgetCallBackOf>(&CSkillChangeUI::OnCloseTapped));
    m_pClear->SetEventListener(this, static_cast<WidgetCallBackOf>(&CSkillChangeUI::OnClearTapped));
    m_pClear->SetText(Text(kClearText));
    m_pTitle->SetText(Text(kTitleText));
    return _FillCells();
}

bool CSkillChangeUI::_FillCells()
{
    CWidgetForm* container = m_window.Find<CWidgetForm>("form1");
    // This cell is only a template to measure: its size, icon box and background name are read,
    // and the node itself is never added to the container.
    engine::RefPtr<CWidgetForm> cell = CWidgetForm::Node(kCellLayout);
    if (!container || !cell) {
        Sarnik::CLog::Log(kLog, "form1 or %s missing", kCellLayout);
        return false;
    }
    const engine::Size cellSize = cell->getContentSize();
    engine::Vec2 iconOffset(0.f, 0.f);
    // Without an icon_jineng child the icon covers the whole cell at offset 0,0.
    engine::Size iconSize = cellSize;
    if (CWidget* icon = dynamic_cast<CWidget*>(cell->GetChild("icon_jineng"))) {
        iconOffset = icon->getPosition();
        iconSize = icon->getContentSize();
    }
    // The layout's height is any float: cut toward zero and held to the int range.
    const float height = static_cast<float>(TruncToInt(container->getContentSize().height));
    std::string background;
    if (CStaticImage* image = dynamic_cast<CStaticImage*>(cell->GetChild("currency_grid_611")))
        background = image->GetStrImage();

    container->removeAllChildrenWithCleanup(true);
    // The map is emptied together with the container, so no entry points at an icon that was just
    // removed.
    m_cells.clear();
    engine::SpriteBatch* backgrounds = Batch(kBackgroundSheet);
    engine::SpriteBatch* pictures = Batch(kPictureSheet);
    if (!backgrounds || !pictures) {
        Sarnik::CLog::Log(kLog, "sheet %s or %s missing", kBackgroundSheet, kPictureSheet);
        return false;
    }
    // Both batches are direct children of the container, as the icons are, and so share their
    // coordinates. Backgrounds go in before pictures to lie beneath them.
    container->addChild(backgrounds);
    container->addChild(pictures);

    for (int i = 0; i < kCells; ++i) {
        const int column = i % kColumns;
        // Row starts at 1 because positions name a cell's lower-left corner. With 80 by 80 cells
        // and a height of 300, cell 7 has column 2 and row 2, so its origin is (160, 140).
        const int row = i / kColumns + 1;
        // Rows run downwards from the container's top.
        const engine::Vec2 origin(cellSize.width * column, height - cellSize.height * row);
        if (!background.empty()) {
            if (engine::Sprite* back = engine::Sprite::createWithSpriteFrameName(background)) {
                back->setAnchorPoint(engine::Vec2(0.f, 0.f));
                back->setPosition(origin);
                backgrounds->addChild(back);
            }
        }
        IconParam param;
        CIcon* icon = CIcon::Node(&param);
        if (!icon)
            return false;
        icon->setAnchorPoint(engine::Vec2(0.f, 0.f));
        icon->setPosition(origin + iconOffset);
        icon->SetAlign(kCellAlign);
        icon->setContentSize(iconSize);
        // Key 0 marks an empty cell, and OnCellTapped ignores it.
        icon->setKey(0);
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CSkillChangeUI::OnCellTapped));
        container->addChild(icon);
        m_cells[i] = icon;
    }

    CRole* hero = CRole::GetInstance();
    CSkillDataMgr* table = CSkillDataMgr::GetInstance();
    // Without a hero or a skill table the panel still counts as built, with all its cells empty.
    if (!hero || !table)
        return true;
    int placed = 0;
    for (const SSkillInfo& skill : hero->GetSkillList()) {
        if (placed >= kCells)
            break;
        // The table is asked twice: by id and level, such as "1203_3" for skill 1203 at level 3,
        // and by id alone. A skill that fails either lookup is reported and takes no cell.
        const std::string key = std::to_string(skill.nSkillId) + "_" + std::to_string(skill.nLevel);
        const SkillData_add* record = table->GetSkillData(skill.nSkillId);
        if (!table->GetSkillData(key) || !record) {
            ReportNoFileInfo("%s skill %d level %d", kReport, skill.nSkillId, skill.nLevel);
            continue;
        }
        if (record->cKind == kPassive || skill.nSkillId == kPlainSkill)
            continue;
        // placed grows only for skills that are shown, so skipped ones leave no gaps. The loop
        // above has already filled every index below kCells.
        CIcon* icon = m_cells[placed++];
        std::string frame;
        CSkillIconSet::GetImagePath(skill.nSkillId, frame);
        if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame)) {
            picture->setAnchorPoint(engine::Vec2(0.f, 0.f));
            // The picture hangs on the batch, not on the icon, so it needs the icon's position
            // copied to it.
            picture->setPosition(icon->getPosition());
            pictures->addChild(picture);
        }
        icon->setKey(skill.nSkillId);
    }
    return true;
}

CIcon* CSkillChangeUI::GetCell(int index) const
{
    std::map<int, CIcon*>::const_iterator it = m_cells.find(index);
    return it == m_cells.end() ? nullptr : it->second;
}

int CSkillChangeUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    PanelJournal("CSkillChangeUI::MessageProc");
    if (id != MsgId::kSkillSwapOpen)
        return 0;
    CDataParse in(payload, length);
    const int slot = in.ReadINT();
    const int skillId = in.ReadINT();
    // Checked after both reads, so a payload too short for either number is dropped. Slots 1 to 10
    // pass, 0 and 11 do not. A panel that already has a slot keeps it and stays open.
    if (in.Failed() || slot < kFirstSlot || slot > kLastSlot) {
        Sarnik::CLog::Log(kLog, "10081 dropped: %u bytes, slot %d", length, slot);
        // A panel that never learnt its slot has nothing to edit.
        if (m_nSlot == 0)
            Close();
        return 1;
    }
    m_nSlot = slot;
    m_nSkillId = skillId;
    return 1;
}

void CSkillChangeUI::Update(float) {}

void CSkillChangeUI::SkillShortCutListen(CShortCut& event)
{
    // Events for other slots, or before a slot is known, are ignored; a removal on the edited slot
    // becomes skill 0.
    if (m_nSlot == 0 || event.nSlot != m_nSlot)
        return;
    m_nSkillId = event.bAdd ? event.nObjectId : 0;
}

void CSkillChangeUI::OnCellTapped(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    const int chosen = icon ? icon->getKey() : 0;
    // A skill that is already on the edited slot needs no request.
    if (chosen == 0 || chosen == m_nSkillId || m_nSlot == 0)
        return;
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return;
    // The skill leaves any other slot, and the edited slot is emptied.
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        // With slot 3 edited and the chosen skill in slot 7, the entries of both slots are removed
        // before the skill is put on slot 3.
        SShortCutInfo* entry = hero->GetShortCutInfo(slot);
        if (entry && (entry->nObjectId == chosen || slot == m_nSlot))
            RemoveShortCut(entry->llShortCutId);
    }
    const SSkillInfo* skill = hero->GetSkill(chosen);
    if (!skill)
        return;
    CDataBuff request;
    request.PushInt(MsgId::kSkillShortCutPut);
    request.PushInt(kSkillShortCut);
    request.PushUInt64(skill->llInstanceId);
    request.PushInt(chosen);
    request.PushInt(m_nSlot);
    Send(request);
}

void CSkillChangeUI::OnClearTapped(CWidget*)
{
    CRole* hero = CRole::GetInstance();
    if (!hero || m_nSlot == 0)
        return;
    // An empty slot has no entry to remove, but the check of the default skill below still runs.
    if (SShortCutInfo* entry = hero->GetShortCutInfo(m_nSlot))
        RemoveShortCut(entry->llShortCutId);
    // The hero's attacks fall back to the plain skill.
    if (m_nSkillId != 0 && static_cast<unsigned long long>(m_nSkillId) == hero->GetDefaultSkillID()) {
        CDataBuff request;
        request.PushInt(MsgId::kSkillSetDefault);
        request.PushInt(kPlainSkill);
        Send(request);
        // The local default is set along with the request, so the hero uses the plain skill
        // without waiting for an answer.
        hero->SetDefaultSkillID(kPlainSkill);
    }
}

void CSkillChangeUI::OnCloseTapped(CWidget*)
{
    Close();
}

} // namespace Dax
