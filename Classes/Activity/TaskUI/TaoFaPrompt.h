#pragma once
// The conquer-task reward prompt. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the prompt comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDataParse;

class CTaoFaPrompt : public CObjectBase
{
public:
    CTaoFaPrompt();
    ~CTaoFaPrompt() override;

    // The rewards are read with the given parser.
    void Init(CDataParse& parser);
    void Destroy();

private:
    CTaoFaPrompt(const CTaoFaPrompt&) = delete;
    CTaoFaPrompt& operator=(const CTaoFaPrompt&) = delete;
};

} // namespace Dax
