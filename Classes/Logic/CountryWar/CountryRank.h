#pragma once
// The contest ranking window (445 to 446): asks for the ranking once it is built (146207)
// and fills up to ten rows of its grid from the reply the zone passes on (447).

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CDataParse;
class CStaticText;

struct RankListItem {
    std::string first;
    std::string second;
};

class CCountryRank : public CObjectBase
{
public:
    static const char* const kLayout;
    enum { kRows = 11, kColumns = 7, kShownRows = 10 };

    CCountryRank();
    ~CCountryRank() override;

    void UpdateContent(CDataParse& parser);
    void ClearTextContent();
    bool IsReady() const { return m_bReady; }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CStaticText* GetCell(int row, int column) const { return m_pGrid[row][column]; }

    void OnBtnCloseClicked(CWidget* widget);

    // A count as the grid shows it: decimal below 20000, else ten-thousands and the suffix.
    static std::string CountText(int count);

private:
    CCountryRank(const CCountryRank&) = delete;
    CCountryRank& operator=(const CCountryRank&) = delete;

    bool Init();

    CWindowHolder m_window;
    CStaticText* m_pGrid[kRows][kColumns] = {};
    CButton* m_pClose = nullptr;
    bool m_bReady = false;
};

} // namespace Dax
