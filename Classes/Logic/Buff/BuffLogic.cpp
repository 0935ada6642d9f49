/*
 * Shows the hero's buffs as a button with a count and, on a click, as a panel with a grid of
 * icons; it also flies a picture to the button's place. The list m_list is the shared state: _Init
 * fills it from the hero, the add and delete events change it, and the count and the grid are
 * drawn from it. Entries keep a buff's instance id and its icon form, and the buff itself is
 * looked up again at each use. Messages 177 and 178 start a fly and close the panel, and OnUpdate
 * has to run each frame for a fly to move.
 */
#include "Logic/Buff/BuffLogic.h"

#include <cmath>
#include <string>

#include "Config/BuffDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Action.h"
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "BuffLogic.log";
const char* const kButtonLayout = "ui/buffbox_btn.ui";
const char* const kPanelLayout = "ui/buffbox_box.ui";
const char* const kContentLayout = "ui/buffbox_box_form.ui";
const char* const kIconLayout = "ui/buffbox_icon.ui";
const char* const kSheet = "icon/buff.plist";
const char* const kSheetTexture = "icon/buff.pvr";
const unsigned int kFlyMsg = 177;
const unsigned int kClosePanelMsg = 178;
const float kFlySeconds = 0.5f;
const int kFlyZ = 10000;

SBuffData* TableRecord(int buffId)
{
    CBuffDataMgr* table = CBuffDataMgr::GetInstance();
    return table ? table->GetBuffData(buffId) : nullptr;
}

// Null when there is no hero or the hero no longer holds the buff. Callers test for this because
// an entry in the list can outlive its buff.
SBuffInfo* HeroBuff(uint64_t id)
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetBuff(static_cast<unsigned long long>(id)) : nullptr;
}

std::string Digit(size_t digit) { return "currency_no_2_" + std::to_string(digit) + ".png"; }

} // namespace

CBuffLogic::CBuffLogic() {}

// The listeners go first, so no hero event can reach the bar while its windows are being taken
// down. A picture still flying hangs in the scene and not in these windows, so it is removed
// separately.
CBuffLogic::~CBuffLogic()
{
    m_listeners.Clear();
    m_button.Close();
    m_pOpen = nullptr;
    _OnBuffFlyOver();
    _CancelShowPanel();
}

// The caller owns the result. Null means there was no hero to listen to.
CBuffLogic* CBuffLogic::Create()
{
    PanelJournal("CBuffLogic::Create");
    CBuffLogic* bar = new CBuffLogic();
    if (!bar->_Init()) {
        delete bar;
        return nullptr;
    }
    return bar;
}

// Listens for changes and then takes over the buffs already held, so the button shows the right
// count from the start.
bool CBuffLogic::_Init()
{
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return false;
    m_pHero = hero;
    for (const char* name : {"AddBuff", "ChangeBuff", "DelBuff"})
        m_listeners.Listen(m_pHero, name, this, &CBuffLogic::_BuffChangeListener);
    for (const SBuffInfo& buff : hero->GetBuffList()) {
        SBuffData* record = TableRecord(buff.nBuffId);
        if (!record || record->kind != 1)
            continue;
        STempBuffData entry;
        entry.llInstanceId = buff.llInstanceId;
        m_list.push_back(entry);
    }
    _SetBuffNum(m_list.size());
    return true;
}

int CBuffLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    PanelJournal("CBuffLogic::MessageProc");
    if (id == kFlyMsg)
        _Fly(payload, length);
    else if (id == kClosePanelMsg)
        _CancelShowPanel();
    return 1;
}

// Steps the fly by hand and cleans up in the same frame in which it ends.
void CBuffLogic::OnUpdate(float dt)
{
    PanelJournal("CBuffLogic::OnUpdate");
    if (!m_flyAction)
        return;
    m_flyAction->step(dt);
    if (m_flyAction->isDone())
        _OnBuffFlyOver();
}

// ---- the button ----

void CBuffLogic::_SetBuffNum(size_t count)
{
    // An empty list takes away the button and the panel together. The pointer to the button is
    // cleared because it points into the window just closed.
    if (count == 0) {
        m_button.Close();
        m_pOpen = nullptr;
        _CancelShowPanel();
        return;
    }
    // The button window is made on the first count above zero and reused afterwards; later calls
    // change only the digits.
    if (!m_button.GetWindow()) {
        if (!m_button.Load(kButtonLayout))
            return;
        CButton*& open = m_pOpen;
        m_button.Bind("mainUI_btn_buff_u1", open);
        CWidgetForm* form = m_button.GetWindow();
        m_buttonOrigin = engine::Vec2(form->getPositionX(), form->getPositionY());
        if (!m_button.Place())
            return;
        m_pOpen->SetEventListener(this, static_cast<WidgetCallBack>(&CBuffLogic::_OpenBuffPanel));
    }
    CStaticImage* tens = m_button.Find<CStaticImage>("currency_no_2_11");
    CStaticImage* ones = m_button.Find<CStaticImage>("currency_no_2_21");
    if (!tens || !ones)
        return;
    // "currency_no_2_11" always holds the leading digit; past 99 the last two show.
    if (count < 10) {
        ones->SetImage("");
        tens->SetImage(Digit(count));
    } else {
        ones->SetImage(Digit(count % 10));
        tens->SetImage(Digit((count / 10) % 10));
    }
}

// The same button opens and closes the panel; the presence of the window is the only record of
// which is due.
void CBuffLogic::_OpenBuffPanel(CWidget*)
{
    if (m_panel.GetWindow())
        _CancelShowPanel();
    else
        _ShowBuffPanel();
}

// ---- the panel ----

void CBuffLogic::_ShowBuffPanel()
{
    if (m_panel.GetWindow())
        return;
    // The sheet must be loaded before _FillPanel, which looks up the icon pictures by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!m_panel.Load(kPanelLayout) || !m_panel.Place())
        return;
    // Wired before the scroll area is looked up, so a panel left without icons by one of the
    // failures below still has a working close button.
    if (CButton* close = m_panel.Find<CButton>("currency_btn_close_u21"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CBuffLogic::ClosePanelCallBack));
    CScrollWidget* area = m_panel.Find<CScrollWidget>("flip_area1");
    if (!area) {
        CLoging::Inst().Log(kLog, "CBuffLogic::_ShowBuffPanel flip_area1 missing");
        return;
    }
    m_content = CWidgetForm::Node(kContentLayout);
    if (!m_content) {
        CLoging::Inst().Log(kLog, "CBuffLogic::_ShowBuffPanel %s missing", kContentLayout);
        return;
    }
    _FillPanel(area);
}

// Fits as many columns of at least 60 converted pixels as the content's width allows and spreads
// the rest over the cells. If the width is 310 and the conversion leaves 60 as it is, 310 / 60
// gives 5 columns with cells of 62.
bool CBuffLogic::_Grid(double& columns, float& cell) const
{
    const float width = m_content ? m_content->getContentSize().width : 0.f;
    columns = std::floor(static_cast<double>(width) / PixelToPhysical(60));
    // Rejects a width too small for one column, and also the infinity or NaN that a converted size
    // of zero would give, before the division below.
    if (!std::isfinite(columns) || columns < 1.0)
        return false;
    cell = width / static_cast<float>(columns);
    return true;
}

// Lays the list out row by row from the top. With 5 columns and cells of 62, 7 buffs need 2 rows
// and a height of 124. It expects m_content to hold no icons yet, which is why ShowBuffList
// empties it first.
void CBuffLogic::_FillPanel(CWidget* widget)
{
    CScrollWidget* area = dynamic_cast<CScrollWidget*>(widget);
    double columns = 0.0;
    float cell = 0.f;
    if (!area || !_Grid(columns, cell)) {
        CLoging::Inst().Log(kLog, "CBuffLogic::_FillPanel no column fits");
        return;
    }
    const float base = PixelToPhysical(60);
    const float width = m_content->getContentSize().width;
    const double rows = std::ceil(static_cast<double>(m_list.size()) / columns);
    const float height = static_cast<float>(rows) * cell;
    area->SetContainer(m_content);
    area->SetDirection(1);
    area->SetContainerSize(engine::Size(width, height));
    // Lines up the top of the content with the top of the area: an area 200 high with 124 of
    // content gives an offset of 76.
    area->SetContainerOffset(engine::Vec2(0.f, area->getContentSize().height - height), false);
    area->SetCanFreeMove(true);
    area->SetStandEdge(1);

    // Enlarges a picture drawn for 36 pixels to the 60 of the grid, by about 1.67 where the
    // conversion is proportional.
    const float scale = PixelToPhysical(60) / PixelToPhysical(36);
    for (size_t i = 0; i < m_list.size(); ++i) {
        STempBuffData& entry = m_list[i];
        CWidgetForm* iconForm = CWidgetForm::Node(kIconLayout);
        if (!iconForm)
            continue;  // a gap stays where the icon would stand
        const float col = static_cast<float>(std::fmod(static_cast<double>(i), columns));
        const float row = static_cast<float>(std::floor(static_cast<double>(i) / columns));
        // The first row has the highest y, and (cell - base) / 2 centres the icon in its cell. In
        // the example above, entry 6 is in column 1 of row 1, so x is 62 + 1 = 63 and y is 62 - 62
        // + 1 = 1.
        iconForm->setPosition(engine::Vec2(col * cell + (cell - base) / 2, (height - cell) - row * cell + (cell - base) / 2));
        m_content->addChild(iconForm);
        // Remembered before the buff is looked up, so a form without a picture still keeps its
        // place in the grid and can be removed with its entry.
        entry.pIconForm = iconForm;

        SBuffInfo* buff = HeroBuff(entry.llInstanceId);
        CIcon* icon = dynamic_cast<CIcon*>(iconForm->GetChild("icon1"));
        SBuffData* record = buff ? TableRecord(buff->nBuffId) : nullptr;
        if (!buff || !icon || !record)
            continue;
        const std::string frame = "buff_36_" + record->icon + ".png";
        // The frame is tested first, so a record whose picture is not in the sheet leaves the icon
        // bare and the loop goes on.
        engine::Sprite* picture = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame)
                                      ? engine::Sprite::createWithSpriteFrameName(frame)
                                      : nullptr;
        if (!picture)
            continue;
        icon->SetForeImage(picture);
        picture->setScale(scale);
        picture->setPosition(engine::Vec2(0.f, 0.f));
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CBuffLogic::_ShowBuffTips));
        icon->SetColor(255, 255, 255);
        icon->SetAlign(40);
        if (buff->nValue2 > 1)
            icon->SetText(std::to_string(buff->nValue2));
    }
}

// Throws away the icons and lays them out anew, since an entry added in the middle moves the place
// of those behind it. Does nothing while the panel is closed.
void CBuffLogic::ShowBuffList()
{
    if (!m_panel.GetWindow() || !m_content)
        return;
    m_content->removeAllChildrenWithCleanup(true);
    for (STempBuffData& entry : m_list) {
        if (entry.pIconForm)
            entry.pIconForm->removeFromParent();
        entry.pIconForm = nullptr;
    }
    CScrollWidget* area = m_panel.Find<CScrollWidget>("flip_area1");
    if (!area)
        return;
    _FillPanel(area);
}

// Also runs with no panel open, from _SetBuffNum at zero and from the destructor. The entries stay
// in the list without their forms, and the next opening makes new ones.
void CBuffLogic::_CancelShowPanel()
{
    m_panel.Close();
    m_content = nullptr;
    for (STempBuffData& entry : m_list) {
        if (entry.pIconForm)
            entry.pIconForm->removeFromParent();
        entry.pIconForm = nullptr;
    }
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
}

// Takes the way through message 178, which MessageProc turns into _CancelShowPanel.
void CBuffLogic::ClosePanelCallBack(CWidget*) { SendMsg(kClosePanelMsg, nullptr, 0); }

// ---- the hero's buffs ----

void CBuffLogic::_BuffChangeListener(Event& event)
{
    if (CAddBuff* added = dynamic_cast<CAddBuff*>(&event)) {
        _AddBuff(added->llBuffInstId);
    } else if (CDelBuff* removed = dynamic_cast<CDelBuff*>(&event)) {
        _DelBuff(removed->llBuffInstId);
    } else if (CChangeBuff* changed = dynamic_cast<CChangeBuff*>(&event)) {
        SBuffInfo* buff = HeroBuff(changed->llBuffInstId);
        if (!buff)
            return;
        // Only an entry with an icon form needs the new number. While the panel is closed there is
        // none, and _FillPanel writes the current value at the next opening. As there, a value
        // below 2 shows no number.
        for (STempBuffData& entry : m_list) {
            if (entry.llInstanceId != changed->llBuffInstId || !entry.pIconForm)
                continue;
            CIcon* icon = dynamic_cast<CIcon*>(entry.pIconForm->GetChild("icon1"));
            if (!icon)
                break;
            icon->SetText(buff->nValue2 < 2 ? std::string() : std::to_string(buff->nValue2));
        }
    }
}

// Ignores a buff the hero no longer holds, one without a record, and one whose record has the bar
// flag at 0.
void CBuffLogic::_AddBuff(uint64_t id)
{
    SBuffInfo* buff = HeroBuff(id);
    SBuffData* record = buff ? TableRecord(buff->nBuffId) : nullptr;
    if (!record || record->barFlag == 0)
        return;
    STempBuffData added;
    added.llInstanceId = id;
    // With kinds 1, 1, 2, 2 in the list, a new buff of kind 1 becomes the third entry. Other
    // kinds, and the first entry of an empty list, are simply appended.
    if (record->kind == 1 && !m_list.empty()) {
        // A new buff stands after the buffs and before the first debuff; entries whose
        // buff has gone are dropped on the way.
        std::vector<STempBuffData> rebuilt;
        rebuilt.reserve(m_list.size() + 1);
        bool placed = false;
        for (STempBuffData& old : m_list) {
            SBuffInfo* held = HeroBuff(old.llInstanceId);
            SBuffData* oldRecord = held ? TableRecord(held->nBuffId) : nullptr;
            if (!oldRecord) {
                if (old.pIconForm)
                    old.pIconForm->removeFromParent();
                continue;
            }
            if (oldRecord->kind == 2 && !placed) {
                rebuilt.push_back(added);
                placed = true;
            }
            // Moving the entry takes its icon form along, so the form is still known when the
            // panel is rebuilt.
            rebuilt.push_back(std::move(old));
        }
        if (!placed)
            rebuilt.push_back(added);
        m_list.swap(rebuilt);
    } else {
        m_list.push_back(added);
    }
    _SetBuffNum(m_list.size());
    if (m_panel.GetWindow())
        ShowBuffList();
}

// Searches by id alone, so it works even when the hero has already dropped the buff. Unlike an
// addition, a removal keeps the remaining icons and only shifts them.
void CBuffLogic::_DelBuff(uint64_t id)
{
    auto it = m_list.begin();
    while (it != m_list.end() && it->llInstanceId != id)
        ++it;
    if (it == m_list.end())
        return;
    if (it->pIconForm)
        it->pIconForm->removeFromParent();
    m_list.erase(it);
    // Must come before the layout work: at zero it closes the panel and clears m_content, and the
    // test below then ends the method.
    _SetBuffNum(m_list.size());

    double columns = 0.0;
    float cell = 0.f;
    if (!m_content || !_Grid(columns, cell))
        return;
    const float base = PixelToPhysical(60);
    const size_t n = m_list.size();
    // A row is gone when the remaining count fills whole rows. With 5 columns, going from 6 to 5
    // drops the second row, while going from 5 to 4 keeps the first.
    if (std::fmod(static_cast<double>(n), columns) == 0.0) {
        // A row became empty.
        engine::Size size = m_content->getContentSize();
        size.height -= cell;
        m_content->setContentSize(size);
        // The content is shorter by one cell, so it is raised by the same amount to keep its top
        // edge where it was.
        m_content->setPositionY(m_content->getPositionY() + cell);
        if (CScrollWidget* area = dynamic_cast<CScrollWidget*>(m_content->getParent()))
            area->SetContainerSize(size);
        else if (CScrollWidget* owner = m_panel.Find<CScrollWidget>("flip_area1"))
            owner->SetContainerSize(size);
    }
    const float height = m_content->getContentSize().height;
    for (size_t i = 0; i < n; ++i) {
        CWidgetForm* iconForm = m_list[i].pIconForm;
        if (!iconForm)
            continue;
        const float col = static_cast<float>(std::fmod(static_cast<double>(i), columns));
        const float row = static_cast<float>(std::floor(static_cast<double>(i) / columns));
        // Gives the same places as _FillPanel for the same index and height; the two formulas must
        // be changed together.
        iconForm->setPosition(engine::Vec2(col * cell + (cell - base) / 2, (height - (row + 1) * cell) + (cell - base) / 2));
    }
}

// The clicked icon carries no id, so its entry is found by comparing its parent with the icon
// forms. If the buff has gone since the panel was drawn, no tip appears.
void CBuffLogic::_ShowBuffTips(CWidget* widget)
{
    if (!widget)
        return;
    engine::Node* parent = widget->getParent();
    for (const STempBuffData& entry : m_list) {
        if (!entry.pIconForm || entry.pIconForm.get() != parent)
            continue;
        SBuffInfo* buff = HeroBuff(entry.llInstanceId);
        CTipsMgr* tips = CTipsMgr::GetInstance();
        if (buff && tips)
            tips->ShowTips(*buff);
        return;
    }
}

// ---- the fly of a used item's picture ----

void CBuffLogic::_Fly(const void* payload, unsigned int length)
{
    CDataParse parse(payload, length);
    const int x = parse.ReadINT();
    const int y = parse.ReadINT();
    const std::string frame = parse.ReadString();
    if (parse.Failed()) {
        CLoging::Inst().Log(kLog, "CBuffLogic 177 short or garbled (%u bytes)", length);
        return;
    }
    if (m_flySprite)
        _OnBuffFlyOver();
    if (frame.empty())
        return;
    // A fresh copy of the button's layout supplies the target, so the fly has a goal even when the
    // count is zero and no button exists.
    engine::RefPtr<CWidgetForm> probe = CWidgetForm::Node(kButtonLayout);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!probe || !scene)
        return;
    CSystemSetting* setting = CSystemSetting::GetInstance();
    const float scale = setting ? setting->GetScale() : 1.f;
    const engine::Size& size = probe->getContentSize();
    // Aims at the middle of the button, scaled. A layout position of 100, 40 with a size of 60 by
    // 60 and a scale of 1.5 gives 195, 105. The start position is used as it was sent, without the
    // scale.
    const engine::Vec2 target((probe->getPositionX() + size.width / 2) * scale,
                              (probe->getPositionY() + size.height / 2) * scale);
    engine::RefPtr<engine::ActionInterval> action = engine::MoveTo::create(kFlySeconds, target);
    engine::Sprite* sprite = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame)
                                 ? engine::Sprite::createWithSpriteFrameName(frame)
                                 : nullptr;
    if (!sprite)
        return;
    sprite->setPosition(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
    scene->addChild(sprite, kFlyZ);
    m_flySprite = sprite;
    m_flyAction = action;
    // Stepped by OnUpdate on the frame time, not by the scheduler.
    m_flyAction->startWithTarget(sprite);
}

// Lets go of the action before the sprite it moves. With nothing flying it has no effect, so the
// destructor can call it at any time.
void CBuffLogic::_OnBuffFlyOver()
{
    m_flyAction = nullptr;
    if (m_flySprite)
        m_flySprite->removeFromParent();
    m_flySprite = nullptr;
}

} // namespace Dax
