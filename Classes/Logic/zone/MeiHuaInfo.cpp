/*
 * Paints a 24-cell map from the live list of formation monsters and turns a tap on a cell into a
 * walk followed by auto-fight. One table ties each cell to a tile and a widget number, and
 * painting, tapping and name lookup all rest on it. Init loads the sheet and layout, hooks the
 * buttons, copies the tiles and paints once; later monster events repaint from the whole list.
 * When the list is too short, the map posts messages to have itself closed and its button
 * disabled. The auto-fight mode lives in the zone object, which is looked up afresh at each use.
 */
#include "Logic/zone/MeiHuaInfo.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "Activity/MapSearch.h"
#include "Activity/WaitActivity.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/zone/MeiHuaXuanWu.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CMeiHuaInfo::kLayout = "ui/meihuaxuanwuzhen_zhentu.ui";
const char* const CMeiHuaInfo::kSheet = "ui/meihuaxuanwuzhen.plist";

namespace {

const char* const kLog = "CMeiHuaInfo.log";
const char* const kTexture = "ui/meihuaxuanwuzhen.pvr";
const char* const kCellPrefix = "StaticImage";
const float kFightDelay = 0.1f;

// The index in this table is the cell number. The widget numbers run from 6 to 29, each used once
// but in another order: cell 0 is StaticImage6, cell 2 is StaticImage15 at tile 31, 43. Init hooks
// its buttons by that same range, so both must change together.
const struct {
    int x;
    int y;
    int widget;  // "StaticImage<n>"
} kCellTable[CMeiHuaInfo::kCells] = {
    {60, 28, 6},    {79, 28, 7},    {31, 43, 15},  {49, 42, 16},  {90, 40, 8},    {110, 39, 11},
    {18, 56, 14},   {57, 53, 17},   {83, 52, 18},  {124, 58, 9},  {28, 70, 12},   {47, 70, 21},
    {94, 70, 13},   {115, 69, 10},  {19, 87, 24},  {60, 88, 20},  {86, 87, 19},   {127, 85, 25},
    {25, 101, 23},  {50, 102, 22},  {95, 101, 27}, {119, 99, 26}, {63, 115, 29},  {87, 115, 28},
};

// The wait that starts auto-fight once the hero has walked to the tapped cell. The wait
// keeps only a pointer to its callback's bytes, so the template lives here, as long as
// the wait does.
class CFormationFightWait : public CWaitActivity
{
public:
    // The base is built before m_nTemplate has its value, so what it gets here is an address and a
    // size, not yet a usable id.
    CFormationFightWait(CRole* hero, int templateId)
        : CWaitActivity(hero, static_cast<CallBack>(&CRole::StartAutoFight), kFightDelay, kFightDelay, &m_nTemplate,
                        sizeof m_nTemplate),
          m_nTemplate(templateId)
    {
    }

private:
    int m_nTemplate;
};

// Null when there is no zone manager or the current zone is of another type, so callers must
// check.
CMeiHuaXuanWu* Formation()
{
    CZoneManager* zones = CZoneManager::GetInstance();
    return zones ? dynamic_cast<CMeiHuaXuanWu*>(zones->GetCurZoneObj()) : nullptr;
}

void AutoFightOff()
{
    CRole* hero = CRole::GetInstance();
    if (hero && hero->IsOpenAutoFight())
        hero->EnableAutoFight(false, 0);
}

} // namespace

std::string CMeiHuaInfo::GettextName(int cell)
{
    if (cell < 0 || cell >= kCells)
        return std::string();
    return kCellPrefix + std::to_string(kCellTable[cell].widget);
}

// The reverse of GettextName: "StaticImage15" gives 15, which the table holds at cell 2.
int CMeiHuaInfo::GetIndex(const std::string& name)
{
    const std::size_t prefix = std::strlen(kCellPrefix);
    if (name.compare(0, prefix, kCellPrefix) != 0)
        return -1;
    const char* digits = name.c_str() + prefix;
    char* end = nullptr;
    // Parsing stops at the first character that is no digit, so anything after the number is
    // ignored.
    const long n = std::strtol(digits, &end, 10);
    if (end == digits)
        return -1;
    for (int cell = 0; cell < kCells; ++cell)
        if (kCellTable[cell].widget == n)
            return cell;
    return -1;
}

std::string CMeiHuaInfo::GetColour(int templateId)
{
    switch (templateId) {
    case 15042:
        return "meihuaxuanwuzhen_zhentu04.png.png";
    case 15043:
        return "meihuaxuanwuzhen_zhentu03.png.png";
    case 15044:
        return "meihuaxuanwuzhen_zhentu05.png.png";
    case 15045:
        return "meihuaxuanwuzhen_zhentu06.png.png";
    default:
        return std::string();
    }
}

PathSeek::Position CMeiHuaInfo::CellTile(int cell)
{
    if (cell < 0 || cell >= kCells)
        return PathSeek::Position();
    return PathSeek::Position(kCellTable[cell].x, kCellTable[cell].y);
}

CMeiHuaInfo::CMeiHuaInfo() {}

// Listeners go first, so that no monster event reaches UpdateInfo while the window is being
// closed.
CMeiHuaInfo::~CMeiHuaInfo()
{
    m_listeners.Clear();
    m_window.Close();
}

void CMeiHuaInfo::Init()
{
    // A second call while the window is up would load it again and register the listener twice.
    if (m_window.GetWindow())
        return;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log_error("梅花玄武副本UI加载失败...");
        return;
    }
    if (CButton* close = m_window.Find<CButton>("Button1"))
        close->SetEventListener(this, static_cast<WidgetCallBackOf>(&CMeiHuaInfo::OnClose));
    for (int n = 6; n <= 29; ++n)
        if (CButton* cell = m_window.Find<CButton>((kCellPrefix + std::to_string(n)).c_str()))
            cell->SetEventListener(this, static_cast<WidgetCallBackOf>(&CMeiHuaInfo::OnClick));
    if (CStaticText* text = m_window.Find<CStaticText>("StaticText4"))
        text->SetText(UIText(111200102));
    if (CStaticText* text = m_window.Find<CStaticText>("StaticText3"))
        text->SetText(UIText(111200101));
    if (!m_window.Place()) {
        Sarnik::CLog::Log_error("梅花玄武副本UI加载失败...");
        return;
    }
    m_window.GetWindow()->setVisible(true);
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CMeiHuaInfo::ShowInfo);
    // The tiles must be in place before UpdateInfo, which finds a monster's cell by comparing
    // against m_cells.
    for (int cell = 0; cell < kCells; ++cell)
        m_cells[cell] = CellTile(cell);
    UpdateInfo();
}

// Besides what the destructor does, this drops the sprite sheet and its texture, which Init loads
// again for the next opening.
void CMeiHuaInfo::Destroy()
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    if (engine::TextureCache* textures = engine::TextureCache::getInstance())
        textures->removeTextureForKey(kTexture);
    m_listeners.Clear();
    m_window.Close();
}

// The event serves only as a signal; the monsters are read anew from the entity manager.
void CMeiHuaInfo::ShowInfo(CMeihuaMonsterInfo& event)
{
    (void)event;
    UpdateInfo();
}

void CMeiHuaInfo::UpdateInfo()
{
    CEntityManager* registry = CEntityManager::GetInstance();
    std::vector<CEntity*> monsters;
    if (registry)
        registry->GetMeihuaMonsterList(monsters);
    // Without an entity manager the list stays empty and takes this branch too.
    if (monsters.size() < static_cast<std::size_t>(kCells)) {
        CMeiHuaXuanWu* formation = Formation();
        // Mode 1, auto-fight started by the HUD button, keeps running. A fight started from a cell
        // (mode 2) is reset to 0 and stopped.
        if (formation && formation->GetIsGuaJI() != 1) {
            formation->SetGuaJi(0);
            AutoFightOff();
        }
        ::SendMsg(MsgId::kFormationMapClose, nullptr, 0);
        ::SendMsg(MsgId::kFormationButtonDisable, nullptr, 0);
        return;
    }
    for (CEntity* monster : monsters) {
        const PathSeek::Position tile(monster->GetTileX(), monster->GetTileY());
        for (int cell = 0; cell < kCells; ++cell) {
            // Only an exact tile match paints. A monster standing between cells changes no
            // picture, and a cell that no monster matches keeps the one it had.
            if (m_cells[cell] != tile)
                continue;
            if (CButton* button = m_window.Find<CButton>(GettextName(cell).c_str())) {
                const std::string picture = GetColour(static_cast<int>(monster->GetTempleteId()));
                button->SetTouchImage(picture);
                button->SetImage(picture);
            }
            break;
        }
    }
}

void CMeiHuaInfo::OnClick(CWidget* widget)
{
    CButton* button = dynamic_cast<CButton*>(widget);
    if (!button)
        return;
    const int cell = GetIndex(button->GetName());
    if (cell < 0) {
        Sarnik::CLog::Log(kLog, "OnClick: %s 不是阵图格子", button->GetName().c_str());
        return;
    }
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return;
    const PathSeek::Position tile = m_cells[cell];
    // Clearing must come before the appends, or it would throw away the walk queued next.
    hero->CancelAllActivity();
    hero->AppendActivity(new CMapSearch(CMeiHuaXuanWu::kMapId, tile, CMapSearch::EType_Task));
    AutoFightOff();
    CEntityManager* registry = CEntityManager::GetInstance();
    // The template is looked up at the moment of the tap, not on arrival, so the fight targets the
    // kind that stood there then. It is 0 without an entity manager.
    const int templateId = registry ? registry->GetMeihuaMonster(tile.x, tile.y) : 0;
    hero->AppendActivity(new CFormationFightWait(hero, templateId));
    // Mode 2 marks the fight as started from the map, which lets UpdateInfo stop it once the
    // formation is incomplete.
    if (CMeiHuaXuanWu* formation = Formation())
        formation->SetGuaJi(2);
}

void CMeiHuaInfo::OnClose(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kFormationMapClose, nullptr, 0);
}

} // namespace Dax
