#pragma once
// The reminder button. What stands here so far: the calls the UI hub makes, each noted
// in the panel journal, and the pictures and ring effect it was last told to show; the
// button window comes with the feature.

#include <string>

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CProphetNotifyUI : public CObjectBase
{
public:
    CProphetNotifyUI();
    ~CProphetNotifyUI() override;

    void Init();
    void Destroy();
    // The button's two pictures and the ring effect of a reminder kind (-1: none).
    void NotifyDataChanged(const std::string& first, const std::string& second, int kind);
    void update(float dt);
    const std::string& GetFirstImage() const { return m_strFirst; }
    const std::string& GetSecondImage() const { return m_strSecond; }
    int GetEffectKind() const { return m_nKind; }

private:
    CProphetNotifyUI(const CProphetNotifyUI&) = delete;
    CProphetNotifyUI& operator=(const CProphetNotifyUI&) = delete;

    std::string m_strFirst;
    std::string m_strSecond;
    int m_nKind = -1;
};

} // namespace Dax
