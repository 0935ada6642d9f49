#pragma once
// The companion web page: a small window with a close button and an area over which
// the platform's web view shows the companions' page. The address is the bulletin
// configuration's "ViewBeauty" template filled with the hero's pets, the selected pet
// and the area's size. 248 opens it, 249 (its own close button or the pet window's)
// deletes it.

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CWidget;

class CPetViewBeautyGirl : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/petbtn.ui"
    static const int kCloseText = 109420005;
    // The longest address handed to the web view.
    static const std::size_t kMaxAddress = 511;

    CPetViewBeautyGirl();
    ~CPetViewBeautyGirl() override;

    // Opens the window and the web view for the int32 pet template id of the payload;
    // true also when already open.
    bool CreateUI(const void* payload, unsigned int length);
    void OpenWebView(int petTemplateId);
    void OnCloseBtnClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    // The filled address, or empty when the template is not the four expected
    // conversions (a text, an integer, two reals) or the address would be too long.
    static std::string FillAddress(const std::string& pattern, const std::string& pets, float width, float height);

private:
    CPetViewBeautyGirl(const CPetViewBeautyGirl&) = delete;
    CPetViewBeautyGirl& operator=(const CPetViewBeautyGirl&) = delete;

    CWindowHolder m_window;
    CButton* m_pClose = nullptr;
};

} // namespace Dax
