#pragma once
// The formation map's HUD button: a tap opens (or closes) the map. Disabled for good once
// the map finds the formation incomplete (31) or a monster appearance finds no formation
// monster at all. The UI hub makes it on 27 (a second 27 destroys it) and deletes it on 28.

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CMeihuaMonsterInfo;

namespace Dax {

class CWidget;

class CMeihuaBtn : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/meihuaxuanwuzhen_zhentu_anniu.ui"

    CMeihuaBtn();
    ~CMeihuaBtn() override;

    void Init();
    void Destroy();
    void SetEnable();
    void OnOpenMeihuaInfo(CWidget* widget);
    void CancelAttack(CMeihuaMonsterInfo& event);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }

private:
    CMeihuaBtn(const CMeihuaBtn&) = delete;
    CMeihuaBtn& operator=(const CMeihuaBtn&) = delete;

    CWindowHolder m_window;
    CListenerSet m_listeners;
};

} // namespace Dax
