/*
 * Unlocks game functions as the hero's level and main task advance, and plays the unlock show for
 * them one at a time. init() fills m_pending with records; CheckFirst() opens what has already
 * been earned without a show, and OnChange() starts the rest through showMainButton(). A show runs
 * from LoadRes() over a click, the icon's flight and ActionEnd() to SendEvent(), which marks the
 * id in m_opened. m_nCurrentId names the running show; ids that arrive meanwhile wait in m_waiting
 * until update() starts them. Listeners run inside several of these steps, so record pointers must
 * be fetched again afterwards.
 */
#include "ShowObject/Guide/ActivationSystem.h"

#include <cstdlib>
#include <vector>

#include "Config/ConfigOnOff.h"
#include "Config/EffectInfoMgr.h"
#include "Engine/Action.h"
#include "Engine/BlendFunc.h"
#include "Engine/Files.h"
#include "Engine/Layer.h"
#include "Engine/Log.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/xml/CXmlParser.h"
#include "ShowObject/Guide/GuideLinks.h"
#include "ShowObject/OneAnimationShow.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/SendMsg.h"
#include "SDK/core/CLoging.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CActivationSystem::kConfigPath = "Config/database/openFun.xml";
const char* const CActivationSystem::kSheet = "ui/help.plist";
const char* const CActivationSystem::kSheetTexture = "ui/help.pvr";
const char* const CActivationSystem::kBackLayout = "ui/hintmap_huadong.ui";
const char* const CActivationSystem::kPanelLayout = "ui/help_newsys.ui";
const char* const CActivationSystem::kPanelLayout2 = "ui/help_newsys2.ui";

namespace {

CActivationSystem* s_instance = nullptr;

// One minus the destination colour (the additive landing effects).
const unsigned int kOneMinusDstColor = 0x0307;

bool InRange(int id)
{
    return id >= CActivationSystem::kFirstId && id <= CActivationSystem::kLastId;
}

// Falls back to 1 when no settings object exists, so products and quotients by it leave sizes
// alone.
float UIScale()
{
    CSystemSetting* setting = CSystemSetting::GetInstance();
    return setting ? setting->GetScale() : 1.f;
}

void RaiseOperator(int code, int kind)
{
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (!bus)
        return;
    COperatorEvent event;
    event.nOperateId = code;
    event.nValue = kind;
    bus->DispatchEvent(event);
}

} // namespace

CActivationSystem::CActivationSystem()
{
    s_instance = this;
}

CActivationSystem::~CActivationSystem()
{
    // The map owns its records; each is freed here, in _DropRecord or where init() replaces a
    // duplicate.
    for (auto& entry : m_pending)
        delete entry.second;
    m_pending.clear();
    if (m_pPanel) {
        if (CWidgetMgr* windows = CWidgetMgr::GetInstance())
            windows->removeChild(m_pPanel.get(), true);
        m_pPanel.reset();
    }
    if (m_pIcon) {
        m_pIcon->stopAllActions();
        if (CSceneMgr* scene = CSceneMgr::GetInstance())
            scene->RemoveChild(m_pIcon.get(), ELayer_UI);
        m_pIcon->removeFromParent();
        m_pIcon.reset();
    }
    CloseShowEffect();
    if (m_pBack) {
        m_pBack->removeFromParent();
        m_pBack.reset();
    }
    if (s_instance == this)
        s_instance = nullptr;
}

CActivationSystem* CActivationSystem::GetInstance()
{
    return s_instance;
}

// True lets the function through, whatever the name suggests. Without a switch table nothing is
// held back.
bool CActivationSystem::isConfigToClose(System_Type id) const
{
    CConfigOnOff* switches = CConfigOnOff::Getinstance();
    return !switches || switches->isOpenFunType(id);
}

// The switch is asked first, then an explicit entry in m_opened, then the records: an id that has
// neither entry nor record counts as open.
bool CActivationSystem::GetOpenFun(System_Type id) const
{
    if (!isConfigToClose(id))
        return false;
    auto opened = m_opened.find(id);
    if (opened != m_opened.end())
        return opened->second;
    return m_pending.count(id) == 0;
}

ActivationData* CActivationSystem::GetData(int id)
{
    auto it = m_pending.find(id);
    return it == m_pending.end() ? nullptr : it->second;
}

// Any pointer obtained from GetData(id) dangles after this.
void CActivationSystem::_DropRecord(int id)
{
    auto it = m_pending.find(id);
    if (it == m_pending.end())
        return;
    delete it->second;
    m_pending.erase(it);
}

bool CActivationSystem::init()
{
    engine::Files* files = engine::Files::getInstance();
    const std::string full = files ? files->fullPathForFilename(kConfigPath) : std::string();
    CXmlParser xml;
    std::vector<std::string> ids;
    if (full.empty() || !xml.LoadXmlResource(full) || !xml.GetApps(ids)) {
        ReportNoFileInfo("%s", "unlock records missing");
        return false;
    }
    for (const std::string& key : ids) {
        // Saturating: a key past the int range must not wrap onto another function's id.
        const int id = StringToInt(key.c_str());
        // A switched-off id gets no record; GetOpenFun still answers false for it because it asks
        // the switch first.
        if (!isConfigToClose(id))
            continue;
        ActivationData* record = new ActivationData();
        std::string moveTo;
        const bool complete = xml.GetInt(record->nLevel, key, "d_level") &&
                              xml.GetInt(record->nNeedTaskId, key, "d_need_taskid") &&
                              xml.GetInt(record->nShowPanel, key, "d_show_panel") &&
                              xml.GetString(record->strInfo, key, "d_info") &&
                              xml.GetString(record->strImg, key, "d_img_url") &&
                              xml.GetString(moveTo, key, "moveTo") &&
                              xml.GetString(record->strEffect, key, "effect") &&
                              xml.GetString(record->strRootUI, key, "RootUIName") &&
                              xml.GetString(record->strChild, key, "ChildName");
        if (!complete) {
            // The rest of the file is not read: records before this one stay.
            ReportNoFileInfo("unlock record %d lacks a key; loading stops", id);
            delete record;
            return false;
        }
        std::vector<int> xy;
        stringsplit(moveTo, ',', xy);
        // Needs both numbers, as in "320,64"; anything shorter leaves the record's default target.
        if (xy.size() >= 2)
            record->moveTo = engine::Vec2(PixelToPhysical(static_cast<float>(xy[0])),
                                          PixelToPhysical(static_cast<float>(xy[1])));
        auto it = m_pending.find(id);
        if (it != m_pending.end()) {
            delete it->second;
            it->second = record;
        } else {
            m_pending[id] = record;
        }
    }
    engine::Log::print("guide", "%s", "加载激活数据成功, 谢谢你的使用");
    return true;
}

// Runs once and opens quietly, with no panel and no COpenFunEvent. The task test is strict: a
// record needing level 10 and task 50 opens for a level 12 hero on main task 51, but stays pending
// on task 50.
void CActivationSystem::CheckFirst()
{
    if (m_bFirstDone)
        return;
    const int task = GuideMainTaskId();
    const int level = static_cast<unsigned char>(GuideHeroLevel());
    // Ids are copied because _DropRecord erases from the map being walked.
    std::vector<int> ids;
    for (const auto& entry : m_pending)
        ids.push_back(entry.first);
    for (int id : ids) {
        ActivationData* record = GetData(id);
        if (!record || record->nLevel > level || record->nNeedTaskId >= task)
            continue;
        if (InRange(id))
            m_opened[id] = true;
        _DropRecord(id);
    }
    // Set ahead of the event, so a listener that calls CheckFirst again returns at once. The event
    // goes out even when nothing was opened.
    m_bFirstDone = true;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        COpenFunInitOverEvent over;
        bus->DispatchEvent(over);
    }
}

void CActivationSystem::OnChange(int value, int kind)
{
    const int level = static_cast<unsigned char>(GuideHeroLevel());
    const int task = kind == 1 ? value : GuideMainTaskId();
    // The show raises events whose listeners may reach back here: walk a copy.
    std::vector<int> ids;
    for (const auto& entry : m_pending)
        ids.push_back(entry.first);
    for (int id : ids) {
        ActivationData* record = GetData(id);
        if (!record || record->nLevel > level)
            continue;
        // Kind 1 passes the task itself in value and needs an exact match; other kinds ask for a
        // main task beyond the needed one. For a record needing task 50, kind 1 opens on value 50
        // and not on 51, the others on a main task of 51 or more.
        const bool taskPasses = kind == 1 ? record->nNeedTaskId == task : record->nNeedTaskId < task;
        if (!taskPasses)
            continue;
        showMainButton(id);
        // showMainButton may have deleted the record. One without a panel is dropped here because
        // SendEvent drops only records that have a panel.
        record = GetData(id);
        if (record && record->nShowPanel <= 0)
            _DropRecord(id);
    }
}

void CActivationSystem::SetFunOpen(int id, bool open)
{
    if (open) {
        _DropRecord(id);
        if (InRange(id))
            m_opened[id] = true;
        return;
    }
    // GetOpenFun treats an id without a record as open, so closing one needs a record, blank if
    // none exists. An existing record keeps its conditions.
    m_opened.erase(id);
    if (!m_pending.count(id))
        m_pending[id] = new ActivationData();
}

void CActivationSystem::SendEvent(int id)
{
    if (!InRange(id))
        return;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        COpenFunEvent event;
        event.nFunId = id;
        bus->DispatchEvent(event);
    }
    m_opened[id] = true;
    // Read after the event, since listeners may have changed the records. A show with a panel is
    // over here and frees m_nCurrentId; one without a panel keeps it until CloseUI finds the
    // record gone.
    ActivationData* current = GetData(m_nCurrentId);
    if (current && current->nShowPanel > 0) {
        _DropRecord(m_nCurrentId);
        m_nCurrentId = -1;
    }
}

// Completes the current unlock as a landing without effect does.
void CActivationSystem::_Complete()
{
    // SendEvent has set the id to -1 once a panel show is done, so completing it again does
    // nothing.
    if (m_nCurrentId >= 0)
        SendEvent(m_nCurrentId);
}

void CActivationSystem::showMainButton(int id)
{
    if (!isConfigToClose(id))
        return;
    // One show at a time: a second id joins the queue once, however often it is asked for.
    if (m_nCurrentId >= 0) {
        for (int waiting : m_waiting)
            if (waiting == id)
                return;
        m_waiting.push_back(id);
        return;
    }
    ActivationData* record = GetData(id);
    if (!record || m_opened.count(id))
        return;
    // LoadRes and ActionEnd find their record through this id, so it has to be set before either
    // runs.
    m_nCurrentId = id;
    if (record->nShowPanel <= 0) {
        ActionEnd();
        return;
    }
    LoadRes(record->nShowPanel);
    CloseShowEffect();
    if (!m_pPanel) {
        // A show that cannot be built still unlocks, so later unlocks are not held.
        ReportNoFileInfo("unlock panel for %d cannot be built", id);
        CloseRes();
        _Complete();
        return;
    }
    record = GetData(id);
    if (!record)
        return;
    m_pPanel->SetIsPassMsg(false);
    m_pPanel->setVisible(true);
    if (!record->strInfo.empty()) {
        if (CStaticText* text = dynamic_cast<CStaticText*>(m_pPanel->GetChild("static_txt1"))) {
            text->SetReturnWidth(text->getContentSize().width);
            text->SetText(record->strInfo);
        }
    }
    if (!record->strImg.empty() && m_pIcon) {
        m_pIcon->setPosition(m_flyStart);
        m_pIcon->setAnchorPoint(engine::Vec2(0.f, 0.f));
        m_pIcon->SetForeImage(record->strImg);
        m_pIcon->setVisible(true);
    }
}

// Builds the dark backdrop, the panel and the flying icon for m_nCurrentId. Failure is not
// returned: m_pPanel stays empty and showMainButton takes that as a show it cannot build.
void CActivationSystem::LoadRes(int kind)
{
    ActivationData* record = GetData(m_nCurrentId);
    if (!record)
        return;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    CWidgetMgr* windows = CWidgetMgr::GetInstance();
    CWidgetForm* back = CWidgetForm::Node(kBackLayout);
    if (!back || !windows)
        return;
    m_pBack = back;
    back->setPosition(engine::Vec2(0.f, 0.f));
    CSystemSetting* setting = CSystemSetting::GetInstance();
    if (setting) {
        const engine::Size screen = setting->getResolutionSize();
        // Dividing by the UI scale lets the form cover the screen once that scale is applied: a
        // 1280 wide screen at 0.8 needs 1600. The test keeps a zero scale out of the division.
        const float scale = UIScale() > 0.f ? UIScale() : 1.f;
        back->setContentSize(engine::Size(screen.width / scale, screen.height / scale));
    }
    back->SetIsPassMsg(true);
    if (engine::ColorLayer* dark = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 128), 2048.f, 2048.f))
        back->addChild(dark, -100);
    windows->addChild(back, kBackZ);

    // Only kind 2 has its own layout; kinds above 1 put the record's picture on the panel itself
    // and end without a flight in DealClick.
    CWidgetForm* panel = CWidgetForm::Node(kind == 2 ? kPanelLayout2 : kPanelLayout);
    if (panel) {
        m_pPanel = panel;
        if (CButton* button = dynamic_cast<CButton*>(panel->GetChild("help_newsys_u1")))
            button->SetEventListener(static_cast<CObjectBase*>(&m_click),
                                     static_cast<void (CObjectBase::*)(CWidget*)>(&SClick::On));
        panel->SetIsPassMsg(true);
        CIcon* icon1 = dynamic_cast<CIcon*>(panel->GetChild("icon1"));
        if (icon1) {
            m_flyStart = engine::Vec2(icon1->getPositionX() + panel->getPositionX(),
                                      icon1->getPositionY() + panel->getPositionY());
            if (kind > 1)
                icon1->SetForeImage(record->strImg);
        }
        windows->addChild(panel, kPanelZ);
        RaiseOperator(kAnnounceCode, 1);
        // A listener of the announcement may have ended the show.
        if (!m_pPanel)
            return;
        if (!m_pIcon) {
            IconParam param;
            CIcon* icon = CIcon::Node(&param);
            if (icon) {
                m_pIcon = icon;
                const float scale = UIScale();
                // The icon is placed in the scene layer, so the panel position must be scaled:
                // icon1 at (100, 40) in a panel at (200, 160) with scale 0.5 starts from (150,
                // 100).
                m_flyStart = engine::Vec2(m_flyStart.x * scale, m_flyStart.y * scale);
                if (icon1)
                    icon->setContentSize(icon1->getContentSize());
                icon->setScale(scale);
                icon->setPosition(m_flyStart);
                icon->setAnchorPoint(engine::Vec2(0.f, 0.f));
                icon->SetForeImage("renwu.png");
                // Hidden until showMainButton gives it the record's picture; a record without one
                // leaves it hidden.
                icon->setVisible(false);
                icon->SetClickOnceListener(static_cast<CObjectBase*>(&m_click),
                                           static_cast<WidgetCallBackOf>(&SClick::On));
                if (CSceneMgr* scene = CSceneMgr::GetInstance())
                    scene->AddChild(icon, ELayer_UI, kIconZ);
            }
        }
    }
}

void CActivationSystem::On_Click_Panel(CWidget* widget)
{
    (void)widget;
    if (CActivationSystem* system = GetInstance())
        system->DealClick();
}

void CActivationSystem::_PostWindowMessage(int id)
{
    // Ranges are inclusive and the gaps send nothing: id 150 posts 235, id 204 posts 48, id 205
    // posts no message.
    if (id >= 101 && id <= 200) {
        CDataBuff unfold;
        unfold.PushInt(0);
        unfold.PushBool(true);
        unfold.PushShort(0);
        SendMsg(235, unfold.GetData(), static_cast<unsigned>(unfold.GetLength()));
    } else if ((id >= 201 && id <= 204) || id == 209 || id == 1001) {
        SendMsg(48, nullptr, 0);
    } else if (id >= 301 && id <= 400) {
        CDataBuff page;
        page.PushInt(0);
        page.PushInt(0);
        SendMsg(155, page.GetData(), static_cast<unsigned>(page.GetLength()));
    } else if ((id >= 401 && id <= 500) || id == 1002 || id == 1003) {
        SendMsg(143, nullptr, 0);
    } else if (id >= 501 && id <= 600) {
        SendMsg(207, nullptr, 0);
    } else if (id == 1000) {
        SendMsg(216, nullptr, 0);
    }
}

void CActivationSystem::DealClick()
{
    // A panel already clicked (hidden, its icon on the way) takes no second click:
    // that would post the window message again and restart the flight.
    if (!m_pPanel || !m_pPanel->isVisible())
        return;
    _PostWindowMessage(m_nCurrentId);
    m_pPanel->SetIsPassMsg(true);
    m_pPanel->setVisible(false);
    ActivationData* record = GetData(m_nCurrentId);
    if (record && record->nShowPanel > 1) {
        ActionEnd();
        return;
    }
    if (m_pIcon) {
        // A move by zero serves as a 0.3 second pause before the flight. The callbacks here and in
        // SleepAction capture this, so the icon's actions must be stopped before the object goes,
        // as the destructor and CloseRes do.
        m_pIcon->runAction(engine::Sequence::create(engine::MoveBy::create(0.3f, engine::Vec2(0.f, 0.f)),
                                                    engine::CallFunc::create([this] { SleepAction(); })));
    }
}

// Works out where the icon flies. Without a root window moveTo is the target as it stands;
// otherwise it is an offset added to the window's and child's positions, then scaled: moveTo (10,
// 20), window (300, 100), child (40, 30) and scale 0.5 give (175, 75).
void CActivationSystem::SleepAction()
{
    ActivationData* record = GetData(m_nCurrentId);
    if (!m_pIcon || !record)
        return;
    engine::Vec2 target = record->moveTo;
    if (!record->strRootUI.empty()) {
        if (record->strRootUI == "mainui_on") {
            // A non-zero fallback: if no position source is installed, the icon still flies
            // instead of taking the (0, 0) branch.
            target = engine::Vec2(1.f, 1.f);
            const SGuideLinks& links = GuideLinks();
            if (links.pNewFuncPos)
                links.pNewFuncPos(m_nCurrentId, target);
        } else if (CWidgetMgr* windows = CWidgetMgr::GetInstance()) {
            if (CWidgetForm* form = windows->getWidgetForm(record->strRootUI)) {
                target.x += form->getPositionX();
                target.y += form->getPositionY();
                if (!record->strChild.empty())
                    if (CWidget* child = form->GetChild(record->strChild)) {
                        target.x += child->getPositionX();
                        target.y += child->getPositionY();
                    }
            }
        }
        const float scale = UIScale();
        target = engine::Vec2(target.x * scale, target.y * scale);
    }
    // (0, 0) stands for no target, and the show ends without a flight.
    if (target.x != 0.f || target.y != 0.f) {
        m_pIcon->runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, target),
                                                    engine::CallFunc::create([this] { MoveEnd(); })));
    } else {
        ActionEnd();
    }
}

void CActivationSystem::MoveEnd()
{
    ActionEnd();
}

void CActivationSystem::ActionEnd()
{
    ActivationData* record = GetData(m_nCurrentId);
    if (!record)
        return;
    // The landing effect needs the icon's position, so it plays only while panel and icon exist.
    // Unlocks without a panel complete directly.
    if (m_pPanel && m_pIcon) {
        m_pIcon->stopAllActions();
        m_pIcon->setVisible(false);
        bool playing = false;
        if (!record->strEffect.empty()) {
            COneAnimationShow* effect = COneAnimationShow::CreateWithFile("animation/effect/" + record->strEffect + "/");
            if (effect) {
                CloseShowEffect();
                m_pEffect = effect;
                SEffectInfo info;
                if (CEffectInfoMgr* table = CEffectInfoMgr::GetInstance())
                    table->GetEffectInfoByKey(record->strEffect, info);
                effect->setPosition(m_pIcon->getPosition());
                if (info.Blend == 1)
                    effect->setBlendFunc(engine::BlendFunc(kOneMinusDstColor, engine::BlendFunc::kOne));
                effect->setScale(info.Scale);
                effect->SetAnimation(info.ActionID, 0, info.Loop, 0, 0.1f);
                if (CSceneMgr* scene = CSceneMgr::GetInstance())
                    scene->AddChild(effect, ELayer_UI, kIconZ);
                playing = true;
            } else {
                // An effect that cannot be made lands as one without effect.
                ReportNoFileInfo("unlock effect %s cannot be made", record->strEffect.c_str());
            }
        }
        // With an effect running, completion waits for update() to see it end. The call can delete
        // record, so nothing may read it after this.
        if (!playing)
            _Complete();
    } else {
        _Complete();
    }
    // Sent even while an effect plays: closing the forms leaves m_pEffect alone, and the standing
    // record keeps CloseUI from freeing the id early.
    SendMsg(283, nullptr, 0);
}

void CActivationSystem::update(float dt)
{
    (void)dt;
    // The effect is released before completing, so the next update cannot complete the same show
    // twice.
    if (m_pEffect && m_pEffect->isVisible() && m_pEffect->PlayEnd()) {
        CloseShowEffect();
        _Complete();
    }
    // An ended show's forms stand until its 283 is handled; a show started before that
    // (the frame's message handling ended early) would be closed by it and never end.
    const bool closing = m_pPanel || m_pBack || m_pIcon;
    if (m_nCurrentId < 0 && !closing && !m_waiting.empty()) {
        const int id = m_waiting.front();
        m_waiting.pop_front();
        showMainButton(id);
    }
}

void CActivationSystem::CloseUI()
{
    RaiseOperator(kAnnounceCode, 2);
    // Finishes an unlock without a panel, whose record OnChange has dropped while the id stayed
    // set. When an effect still plays the record exists, so the id is kept for update().
    if (m_nCurrentId > 0 && !GetData(m_nCurrentId)) {
        if (m_nCurrentId <= kLastId)
            m_opened[m_nCurrentId] = true;
        m_nCurrentId = -1;
    }
    CloseRes();
}

void CActivationSystem::CloseRes()
{
    if (m_pPanel) {
        if (CWidgetMgr* windows = CWidgetMgr::GetInstance())
            windows->removeChild(m_pPanel.get(), true);
        m_pPanel.reset();
    }
    if (m_pBack) {
        if (CWidgetMgr* windows = CWidgetMgr::GetInstance())
            windows->removeChild(m_pBack.get(), true);
        m_pBack->removeFromParent();
        m_pBack.reset();
    }
    if (m_pIcon) {
        m_pIcon->stopAllActions();
        m_pIcon->removeFromParent();
        m_pIcon.reset();
    }
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
}

// Kept apart from CloseRes, so the effect can outlive the panel and icon it started from.
void CActivationSystem::CloseShowEffect()
{
    if (!m_pEffect)
        return;
    if (CSceneMgr* scene = CSceneMgr::GetInstance())
        scene->RemoveChild(m_pEffect.get(), ELayer_UI);
    m_pEffect->removeFromParent();
    m_pEffect.reset();
}

} // namespace Dax
