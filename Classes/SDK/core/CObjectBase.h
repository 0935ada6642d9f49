#ifndef VALTO_SDK_CORE_COBJECTBASE_H
#define VALTO_SDK_CORE_COBJECTBASE_H

// Root of every callback target: listeners, connection handlers, HTTP results
// are (object, member function) pairs where the object derives from this.
class CObjectBase
{
public:
    virtual ~CObjectBase() {}
};

#endif
