#ifndef VALTO_SDK_CORE_COBJECTBASE_H
#define VALTO_SDK_CORE_COBJECTBASE_H

#include <memory>

// Root of every callback target: listeners, connection handlers, HTTP results
// are (object, member function) pairs where the object derives from this.
class CObjectBase
{
public:
    virtual ~CObjectBase() {}

    // Expires when this object is destroyed: a holder of a pointer to it that may
    // outlive it keeps this beside the pointer and drops the pointer once it expires.
    std::weak_ptr<const void> Life() const
    {
        if (!m_life.token)
            m_life.token = std::make_shared<char>(0);
        return m_life.token;
    }

private:
    // A copy or an assignment is another object: it never shares the original's life.
    struct SLife {
        std::shared_ptr<const char> token; // made on the first ask, main thread
        SLife() {}
        SLife(const SLife&) {}
        SLife& operator=(const SLife&) { return *this; }
    };
    mutable SLife m_life;
};

#endif
