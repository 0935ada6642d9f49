#pragma once
// The notice that offers an item to gain zhenqi (server 136105 replaces it, 10133
// closes it). It keeps the text and the two numbers it was set up with; the panel
// itself comes with the meditation feature.

#include <string>

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CNingQuanLuNotice : public CObjectBase {
public:
    CNingQuanLuNotice();
    ~CNingQuanLuNotice() override;

    void Init(std::string text, int first, int second);
    void Update(float dt);

    const std::string& GetText() const { return m_text; }
    int GetFirst() const { return m_nFirst; }
    int GetSecond() const { return m_nSecond; }

private:
    CNingQuanLuNotice(const CNingQuanLuNotice&) = delete;
    CNingQuanLuNotice& operator=(const CNingQuanLuNotice&) = delete;

    std::string m_text;
    int m_nFirst = 0;
    int m_nSecond = 0;
};

}  // namespace Dax
