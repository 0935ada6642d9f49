#pragma once
// The mount template class. The mount tables themselves are read by the mount
// data manager; the template manager never builds this type.

#include "Eneity/ITemplet.h"

namespace Dax {

class CHorseBasic : public ITemplet {
public:
    bool InitTemplate(CDataParse& in) override {
        (void)in;
        return true;
    }
    bool InitInstance(void* data) override {
        (void)data;
        return true;
    }
    void Copy(ITemplet* templet) override { (void)templet; }
    EClassType ClassType() override { return ECT_HORSEBASIC; }
    bool Isa(EClassType type) override { return type == ECT_HORSEBASIC || ITemplet::Isa(type); }
    // The row-less form: nothing to read either.
    bool InitTemplate(void* data) {
        (void)data;
        return true;
    }
};

}  // namespace Dax
