/*
 * Shows the button that asks for the formation map and switches it off when no formation monster
 * is left. The tap only posts a message; the button holds no pointer to the map.
 */
#include "Logic/zone/MeihuaBtn.h"

#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CMeihuaBtn::kLayout = "ui/meihuaxuanwuzhen_zhentu_anniu.ui";

CMeihuaBtn::CMeihuaBtn() {}

CMeihuaBtn::~CMeihuaBtn()
{
    m_listeners.Clear();
    m_window.Close();
}

void CMeihuaBtn::Init()
{
    // Keeps a repeated call from loading a second window and listening twice.
    if (m_window.GetWindow())
        return;
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log_error("梅花玄武副本UI加载失败...");
        return;
    }
    if (CButton* open = m_window.Find<CButton>("Button1")) {
        open->SetText(UIText(111200010));
        open->SetEventListener(this, static_cast<WidgetCallBackOf>(&CMeihuaBtn::OnOpenMeihuaInfo));
    }
    if (!m_window.Place()) {
        Sarnik::CLog::Log_error("梅花玄武副本UI加载失败...");
        return;
    }
    m_window.GetWindow()->setVisible(true);
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CMeihuaBtn::CancelAttack);
}

void CMeihuaBtn::Destroy()
{
    m_listeners.Clear();
    m_window.Close();
}

void CMeihuaBtn::SetEnable()
{
    if (CButton* open = m_window.Find<CButton>("Button1"))
        open->SetIsEnable(false);
}

void CMeihuaBtn::OnOpenMeihuaInfo(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kFormationMapToggle, nullptr, 0);
}

// Stricter than the map's own test: with 23 monsters left the map closes and posts the disable
// message, while this handler acts only at zero. A missing entity manager also counts as zero.
void CMeihuaBtn::CancelAttack(CMeihuaMonsterInfo& event)
{
    (void)event;
    CEntityManager* registry = CEntityManager::GetInstance();
    std::vector<CEntity*> monsters;
    if (registry)
        registry->GetMeihuaMonsterList(monsters);
    if (monsters.empty())
        SetEnable();
}

} // namespace Dax
