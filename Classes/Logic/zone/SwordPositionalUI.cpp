/*
 * Builds the HUD window, listens for CsxjzInfo and writes its figures, while Update polls the
 * entity manager for the monster's hit points. Init must run before anything is shown, and Destroy
 * undoes it. The three figure pointers stay null until then, which is why their users test them.
 */
#include "Logic/zone/SwordPositionalUI.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Monster.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CSwordPositionalUI::kLayout = "ui/sxjz.ui";

CSwordPositionalUI::CSwordPositionalUI() {}

CSwordPositionalUI::~CSwordPositionalUI() { Destroy(); }

void CSwordPositionalUI::Init()
{
    // A second call on a live window stops here, so sxjzInfo is not registered twice.
    if (m_window.GetWindow())
        return;
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log("SwordPositionalUI.log", "m_pRootUI创建失败...");
        return;
    }
    m_window.GetWindow()->setVisible(true);
    if (CStaticText* t = m_window.Find<CStaticText>("static_txt_ms")) {
        t->SetReturnWidth(PixelToPhysical(190));
        t->SetText(UIText(104810001));
    }
    const struct {
        const char* name;
        int text;
    } labels[] = {{"static_txt_fbjd", 104610001}, {"static_txt_jjsmsy", 104810003}, {"static_txt_sybc", 104610002}};
    for (const auto& l : labels)
        if (CStaticText* t = m_window.Find<CStaticText>(l.name))
            t->SetText(UIText(l.text));
    m_pProgress = m_window.Find<CStaticText>("static_txt_fbjdbfb");
    m_pLoop = m_window.Find<CStaticText>("static_txt_sybcsz");
    m_pHP = m_window.Find<CStaticText>("static_txt_jjsmsysz");
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CSwordPositionalUI::sxjzInfo);
}

void CSwordPositionalUI::Destroy()
{
    // Listening ends first, so no event arrives while the window goes. The pointers lead into the
    // layout and are cleared before it closes.
    m_listeners.Clear();
    m_pProgress = m_pLoop = m_pHP = nullptr;
    m_window.Close();
}

// The cast drops the fraction: 1 of 3 gives 33, and 30 of 40 gives 75.
long long CSwordPositionalUI::Progress(int kill, int max)
{
    if (max == 0)
        return 0;
    // The server's counts are not bounded: kill / max * 100 may lie far outside an int.
    return static_cast<long long>(static_cast<double>(kill) / static_cast<double>(max) * 100.0);
}

void CSwordPositionalUI::sxjzInfo(CsxjzInfo& event)
{
    if (m_pProgress)
        m_pProgress->SetText(std::to_string(Progress(event.nKill, event.nMax)) + "%");
    if (m_pLoop)
        m_pLoop->SetText(std::to_string(event.nLoop));
}

void CSwordPositionalUI::Update(float dt)
{
    (void)dt;
    CEntityManager* registry = CEntityManager::GetInstance();
    if (!m_pHP || !registry)
        return;
    const unsigned long long id = registry->GetEntityOnlyID(ECT_MONSTER, kMonsterTemplate);
    // All bits set is taken as no such monster; the text then keeps the last figure written.
    if (id == ~0ULL)
        return;
    CMonster* monster = dynamic_cast<CMonster*>(registry->GetEntity(id));
    if (!monster)
        return;
    const int hp = monster->GetHP();
    // The flag is needed beside the number: m_nShownHP starts at -1, and without the flag a first
    // reading of -1 would not be written.
    if (m_bHPShown && hp == m_nShownHP)
        return;
    m_pHP->SetText(std::to_string(hp));
    m_nShownHP = hp;
    m_bHPShown = true;
}

} // namespace Dax
