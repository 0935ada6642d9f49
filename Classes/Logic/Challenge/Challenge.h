#pragma once
// The arena's challenge-target dialog: the hero, the chosen opponent, and close, challenge
// (177202 with the opponent's place and id) and show-details buttons. A second choice while
// it is open retargets it.

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;
class CWidgetForm;

class CChallenge : public CObjectBase
{
public:
    static const char* const kLayout;

    CChallenge();
    ~CChallenge() override;

    void Init(int rank, unsigned long long playerId, const std::string& name);
    void Change(int rank, unsigned long long playerId, const std::string& name);
    void Destroy();

    void OnColse(CWidget* sender);
    void OnChallenge(CWidget* sender);
    void OnShowInfo(CWidget* sender);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    int GetTargetPlace() const { return m_nPlace; }
    unsigned long long GetTargetId() const { return m_llPlayerId; }

private:
    CChallenge(const CChallenge&) = delete;
    CChallenge& operator=(const CChallenge&) = delete;

    void _ShowTarget();

    CWindowHolder m_window;
    int m_nPlace = -1;
    unsigned long long m_llPlayerId = ~0ULL;
    std::string m_strName;
};

} // namespace Dax
