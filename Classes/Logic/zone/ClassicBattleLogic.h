#pragma once
// The classic-battle controller. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CClassicBattleLogic : public CObjectBase, public CSingleton<CClassicBattleLogic>
{
public:
    CClassicBattleLogic();
    ~CClassicBattleLogic() override;

    void GetBattleInfo(bool flag);
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CClassicBattleLogic(const CClassicBattleLogic&) = delete;
    CClassicBattleLogic& operator=(const CClassicBattleLogic&) = delete;
};

} // namespace Dax
