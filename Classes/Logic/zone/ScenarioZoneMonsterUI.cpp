/*
 * Fills the monster HUD from two kinds of events. A click on a monster selects it and redraws
 * name, progress, picture and reference figure; damage events are summed until AddDamage closes a
 * window of five seconds. Update is the clock for that window, so without frames it does not end.
 * Kill progress comes from the current ScenarioZone and is read at the click, so later kills show
 * at the next click.
 */
#include "Logic/zone/ScenarioZoneMonsterUI.h"

#include <string>

#include "Activity/Task/RoleTask.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Monster.h"
#include "Eneity/TempletMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Tips/TipsMgr.h"
#include "Logic/zone/ScenarioZone.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"

namespace Dax {

const char* const CScenarioZoneMonsterUI::kLayout = "ui/zone_main_guaiwu.ui";
const char* const CScenarioZoneMonsterUI::kSheet = "ui/zone.plist";

namespace {

const char* const kTexture = "ui/zone.pvr";
const float kDamageWindow = 5.0f;

} // namespace

// Zone 1005 has no row and gives 0, like an unknown id; SetMonsterInfo then leaves the figure's
// label alone.
int CScenarioZoneMonsterUI::ReferenceFigure(int zoneId)
{
    static const int kFigures[][2] = {{1000, 460},  {1001, 939},  {1002, 1300}, {1003, 2050}, {1004, 2650},
                                      {1006, 3476}, {1007, 3820}, {1008, 5190}, {1009, 6800}, {1010, 8500}};
    for (const auto& row : kFigures)
        if (row[0] == zoneId)
            return row[1];
    return 0;
}

CScenarioZoneMonsterUI::CScenarioZoneMonsterUI() {}

CScenarioZoneMonsterUI::~CScenarioZoneMonsterUI()
{
    // The sprite sheet is not given back here but in Destroy, which has to run before the object
    // is deleted.
    m_listeners.Clear();
    m_window.Close();
}

void CScenarioZoneMonsterUI::Init(int zoneId)
{
    // Added before the layout is tried, so the frames are in the cache even when the load fails;
    // Destroy takes them out in both cases.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log("CScenarioZoneMonsterUI.log", "m_pRootUI创建失败...");
        return;
    }
    CWidgetForm* form = m_window.GetWindow();
    form->setVisible(true);
    CEventDispatcher* bus = CPublicDispatcher::GetInstance();
    m_listeners.Listen(bus, this, &CScenarioZoneMonsterUI::SetMonsterInfo);
    m_listeners.Listen(bus, this, &CScenarioZoneMonsterUI::AddDamage);
    form->SetClickEventListener(this, &CScenarioZoneMonsterUI::OnMonsterTips);
    // Stays 0 when the layout failed, which ReferenceFigure answers with 0.
    m_nZoneId = zoneId;
}

void CScenarioZoneMonsterUI::Destroy()
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    if (engine::TextureCache* textures = engine::TextureCache::getInstance())
        textures->removeTextureForKey(kTexture);
    m_listeners.Clear();
    m_window.Close();
}

// The time only grows here; AddDamage sets it back.
void CScenarioZoneMonsterUI::Update(float dt) { m_fDamageTime += dt; }

void CScenarioZoneMonsterUI::_SetText(const char* name, const std::string& text) const
{
    if (CStaticText* label = m_window.Find<CStaticText>(name))
        label->SetText(text);
}

void CScenarioZoneMonsterUI::SetMonsterInfo(CEntityClicked& event)
{
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* entity = registry ? registry->GetEntity(event.llEntityId) : nullptr;
    // A click on something that is not a monster keeps the earlier selection and its labels.
    if (!entity || entity->ClassType() != ECT_MONSTER)
        return;
    m_nSelected = static_cast<int>(entity->GetTempleteId());
    // The name is read from the monster's template, not from the clicked entity.
    CTempletMgr* templates = CTempletMgr::GetInstance();
    CMonster* monster =
        templates ? dynamic_cast<CMonster*>(templates->GetTempletObj(ECT_MONSTER, entity->GetTempleteId())) : nullptr;
    if (monster)
        _SetText("static_txt_mc", monster->GetName());
    CZoneManager* zones = CZoneManager::GetInstance();
    // Null when the current zone is of another class; the progress label then keeps its text. With
    // a goal, 3 kills of 10 read "3/10".
    const ScenarioZone* zone = zones ? dynamic_cast<const ScenarioZone*>(zones->GetCurZoneObj()) : nullptr;
    // Digits only: the server's code page and ours agree on them.
    if (const ZoneMonstrInfo* goal = zone ? zone->GetZoneMonstrInfo(m_nSelected) : nullptr)
        _SetText("static_txt_sl", std::to_string(goal->nKilled) + "/" + std::to_string(goal->nRequired));
    // The widget keeps the name the layout gave it, whichever monster is shown; the image name is
    // built from the selected id.
    if (CStaticImage* picture = m_window.Find<CStaticImage>("zone_boss_20103")) {
        picture->setVisible(true);
        picture->SetImage("zone_boss_" + std::to_string(m_nSelected) + ".png");
    }
    _SetText("static_txt3", UIText(103610052));
    // Only the label goes back to 0. The sum and the time of the running window carry on.
    _SetText("static_txt4", "0");
    _SetText("static_txt5", UIText(103610053));
    if (const int figure = ReferenceFigure(m_nZoneId))
        _SetText("static_txt6", std::to_string(figure));
}

// Hits inside the window are only added up. The first hit after five seconds shows the sum divided
// by five, so 1000 damage reads 200, and then starts over.
void CScenarioZoneMonsterUI::AddDamage(CZoneDamage& event)
{
    if (m_fDamageTime < kDamageWindow) {
        m_nDamageSum += event.nDamage;
        return;
    }
    // The closing hit opens the next window without counting in it.
    _SetText("static_txt4", std::to_string(static_cast<long long>(m_nDamageSum / static_cast<double>(kDamageWindow))));
    m_fDamageTime = 0.f;
    m_nDamageSum = 0;
}

void CScenarioZoneMonsterUI::OnMonsterTips(CWidget* widget)
{
    (void)widget;
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!tips)
        return;
    // Monster type 3 has a tip of its own.
    if (CRoleTask::GetMonsterType(m_nSelected) == 3)
        tips->ShowJuDaxBossTips(m_nSelected);
    else
        tips->ShowJuDaxMonsterTips(m_nSelected);
}

} // namespace Dax
