#pragma once
// The wave-defence zone's HUD: the defence's progress in percent, the current wave, an
// order or message text and a countdown to the next stage, all from the server's script
// strings of kind 4009. The UI hub makes it on 429 and deletes it on 430; one whose window
// or texts are missing posts 430 at once and takes no strings meanwhile.

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CDataParse;
class CStaticText;

class CDaxFengGuYunUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/qfgy.ui"
    static const int kTextKind = 4009;
    static const int kZoneModel = 3001;

    CDaxFengGuYunUI();
    ~CDaxFengGuYunUI() override;

    bool Init();
    void SetLanguageWord();
    // A script string (kind, sub-kind, text); a cut one is dropped whole with a log line.
    void DataUpdate(CDataParse& parser);
    void Update(float dt);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    bool IsReady() const { return m_bReady; }
    float GetCountdown() const { return m_fCountdown; }
    const std::string& GetKeptMessage() const { return m_strKept; }

private:
    CDaxFengGuYunUI(const CDaxFengGuYunUI&) = delete;
    CDaxFengGuYunUI& operator=(const CDaxFengGuYunUI&) = delete;

    void _Apply(const std::string& json);
    void _SetProgress(int percent);

    CWindowHolder m_window;
    CStaticText* m_pProgress = nullptr;
    CStaticText* m_pWave = nullptr;
    CStaticText* m_pMessage = nullptr;
    std::string m_strKept;
    bool m_bReady = false;
    float m_fCountdown = 0.f;
};

} // namespace Dax
