#pragma once
// The map-name, line and mini-map buttons of the HUD; 291 hides and 292 shows
// them. What stands here so far is what the UI hub calls; the buttons come with
// the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CMaplogic;
class CWidget;

class CLineMapUILogic : public CObjectBase {
public:
    CLineMapUILogic();
    ~CLineMapUILogic() override;

    void Init();
    // 291 and 292 are the piece's own; every other id goes on to the map panel.
    void MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Makes the map panel (new, then Initialize), or sets up again the one that exists.
    void _InitMapUILogic();
    // The map button: opens or closes the map panel (132) and tells the HUD (136).
    void OnMapButton(CWidget* widget);

private:
    CLineMapUILogic(const CLineMapUILogic&) = delete;
    CLineMapUILogic& operator=(const CLineMapUILogic&) = delete;

    CMaplogic* m_pMaplogic = nullptr;  // the panel this piece made and deletes
};

}  // namespace Dax
