#pragma once
// The kingdom window of the hero's own country. Its court tab shows the six official posts
// with their pictures, the king guild, the war text and the jade seal, and the war, rules and
// salary buttons; its other tabs lend their pages to the realm map, the sand-field challenge
// and the arena. It reads no server message: the world state posts 478 after each 146105.

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CCheckbox;
class CCountryTianxia;
class CIcon;
class CStaticImage;
class CStaticText;
class CTab;
class CWidget;

class CCountryInterface : public CObjectBase
{
public:
    static const char* const kLayout;
    static const char* const kSheet;
    static constexpr int kWarMap = 20017;

    CCountryInterface();
    ~CCountryInterface() override;

    // 1 when built; 0 after posting 305 for a missing layout or widget.
    int Init();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    void OnClickTab(CWidget* sender);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CCountryTianxia* GetTianxia() const { return m_pTianxia; }
    const std::string& GetKingName() const { return m_strKingName; }

private:
    CCountryInterface(const CCountryInterface&) = delete;
    CCountryInterface& operator=(const CCountryInterface&) = delete;

    bool _InitCountryInterface();
    bool _InitWangChengBaZhu();
    void _PlaySealEffect();
    void _OnCountryStructureInfo();
    void _DealSelectLable(const void* payload, unsigned int length);
    void _SelectTab(const char* box);

    void _ClickCloseBtn(CWidget* sender);
    void _ClickTransIntoWar(CWidget* sender);
    void _ClickWarRule(CWidget* sender);
    void _ClickFenglu(CWidget* sender);
    void _ClickYuXi(CWidget* sender);

    CWindowHolder m_window;
    CButton* m_pClose = nullptr;
    CTab* m_pTab = nullptr;
    CCheckbox* m_pCourtTab = nullptr;
    CWidgetForm* m_pCourtForm = nullptr;
    CIcon* m_pSeal = nullptr;
    CButton* m_pWar = nullptr;
    CButton* m_pWarRule = nullptr;
    CButton* m_pSalary = nullptr;
    CStaticText* m_pGuild = nullptr;
    CStaticText* m_pTime = nullptr;
    CStaticText* m_pExplain = nullptr;
    // king, queen, liehou, chengxiang, yushi, taiwei
    CStaticText* m_pPostNames[6] = {};
    std::string m_strKingName;
    // yushi, liehou, king, queen, chengxiang, taiwei
    CStaticImage* m_pPictures[6] = {};
    CStaticImage* m_pTitles[6] = {};
    CCountryTianxia* m_pTianxia = nullptr;
};

} // namespace Dax
