#pragma once
// The arena's fight result dialog: whether the hero won and two values of the fight.
// Either button closes it and takes the player back to the arena tab of the country
// window.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CDataParse;
class CWidget;

class CResult : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/QX_jieshu.ui"

    // The result as the replay passes it on: four values, the rest only carried.
    struct SResSweepChallengeResultToClient {
        int nResult = -1;
        int nValue2 = 0;
        int nValue3 = 0;
        int nValue4 = 0;
        int nValue5 = 0;
        long long llValue6 = 0;
        unsigned long long llValue7 = 0;
        // Every field in order; what the payload does not hold reads as 0. Always true.
        bool Update(CDataParse& in);
    };

    CResult();
    ~CResult() override;

    void Init(CDataParse& parser);
    void Destroy();
    void OnColse(CWidget* widget);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    const SResSweepChallengeResultToClient& GetRecord() const { return m_record; }

private:
    CResult(const CResult&) = delete;
    CResult& operator=(const CResult&) = delete;

    CWindowHolder m_window;
    SResSweepChallengeResultToClient m_record;
};

} // namespace Dax
