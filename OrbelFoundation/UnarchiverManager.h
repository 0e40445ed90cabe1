#pragma once
// The process-wide registry that recreates archived objects from their "type" attribute.
// Thread contract: filled and used on the main thread.
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/UnarchiverNode.h"

#include <boost/shared_ptr.hpp>

#include <map>

namespace Orbel::Foundation {

class UnarchiverManager {
public:
    class Handler {
    public:
        virtual ~Handler() = default;
        // Null for no object.
        virtual boost::shared_ptr<Unarchivable> unarchiveObject(const String& typeName,
                                                                const boost::shared_ptr<UnarchiverNode>& node) = 0;
    };

    static UnarchiverManager& instance();

    UnarchiverManager(const UnarchiverManager&) = delete;
    UnarchiverManager& operator=(const UnarchiverManager&) = delete;

    // Replaces a handler registered earlier under the same name.
    template <typename T>
    void registerHandler(const String& typeName);
    void registerHandler(const String& typeName, const boost::shared_ptr<Handler>& handler);

    // An unregistered type is reported on standard error and gives no object.
    boost::shared_ptr<Unarchivable> unarchiveObject(const boost::shared_ptr<UnarchiverNode>& node) const;

private:
    UnarchiverManager() = default;

    std::map<String, boost::shared_ptr<Handler>> m_handlers;
};

// Recreates a T (default-constructed, owned by a shared pointer before it reads itself).
template <typename T>
class UnarchiveObjectHandler : public UnarchiverManager::Handler {
public:
    boost::shared_ptr<Unarchivable> unarchiveObject(const String&,
                                                    const boost::shared_ptr<UnarchiverNode>& node) override
    {
        const boost::shared_ptr<T> object(new T);
        object->unarchive(node);
        return object;
    }
};

template <typename T>
void UnarchiverManager::registerHandler(const String& typeName)
{
    registerHandler(typeName, boost::shared_ptr<Handler>(new UnarchiveObjectHandler<T>));
}

} // namespace Orbel::Foundation
