#pragma once
// The eight-trigram zone HUD: the layers done in percent (ten per layer) and the zone's
// hour counted down on the client between two of the server's reports (434, a zone
// script string of kind 4008). Made by the UI hub on 432 or 434, deleted on 433; a HUD
// whose window cannot be built asks for its deletion with 433.

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CDataParse;
class CStaticText;

class CXianTianBaGuaUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/xtbg.ui"
    static const int kTextKind = 4008;
    static const int kZoneModel = 3002;
    static const int kAllLayers = 8;

    CXianTianBaGuaUI();
    ~CXianTianBaGuaUI() override;

    // The script string of 434: kind, sub kind, text. False (a log line) when cut short.
    static bool ReadScript(CDataParse& in, int& kind, std::string& text);

    bool Init();
    void SetLanguageWord();
    void DataUpdate(CDataParse& parser);
    void Update(float dt);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    bool IsReady() const { return m_bReady; }
    int GetLayers() const { return m_nLayers; }
    float GetElapsed() const { return m_fElapsed; }

private:
    CXianTianBaGuaUI(const CXianTianBaGuaUI&) = delete;
    CXianTianBaGuaUI& operator=(const CXianTianBaGuaUI&) = delete;

    CWindowHolder m_window;
    CStaticText* m_pProgress = nullptr;
    CStaticText* m_pTime = nullptr;
    CStaticText* m_pThird = nullptr;
    bool m_bReady = false;
    float m_fElapsed = 0.f;
    int m_nLayers = 0;
    // The seconds the time text shows, so that it is written once a second.
    long long m_nShownSeconds = -1;
};

} // namespace Dax
