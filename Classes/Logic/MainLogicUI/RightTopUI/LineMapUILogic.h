#pragma once
// The map-name, line and mini-map buttons of the HUD; 291 hides and 292 shows
// them. What stands here so far is what the UI hub calls; the buttons come with
// the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CLineMapUILogic : public CObjectBase {
public:
    CLineMapUILogic();
    ~CLineMapUILogic() override;

    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CLineMapUILogic(const CLineMapUILogic&) = delete;
    CLineMapUILogic& operator=(const CLineMapUILogic&) = delete;
};

}  // namespace Dax
