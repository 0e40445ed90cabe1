#pragma once
// The process-wide registry that recreates archived objects from their "type" attribute.
// Thread contract: filled and used on the main thread.
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/UnarchiverNode.h"

#include <boost/shared_ptr.hpp>

#include <map>
#include <memory>
#include <type_traits>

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

namespace Detail {

template <typename P>
struct IsStdSharedPtr : std::false_type {
};
template <typename U>
struct IsStdSharedPtr<std::shared_ptr<U>> : std::true_type {
};

// True for a T whose shared_from_this() answers a std::shared_ptr (the model objects).
template <typename T, typename = void>
struct OwnedByStdSharedPtr : std::false_type {
};
template <typename T>
struct OwnedByStdSharedPtr<T, std::void_t<decltype(std::declval<T&>().shared_from_this())>>
    : IsStdSharedPtr<decltype(std::declval<T&>().shared_from_this())> {
};

} // namespace Detail

// Recreates a T (default-constructed, owned before it reads itself, so shared_from_this() works while it
// reads). A T with std::enable_shared_from_this is owned by a std::shared_ptr, and the boost pointer the
// registry answers keeps that owner alive (stdOwner gets it back); any other T by the boost pointer itself.
template <typename T>
class UnarchiveObjectHandler : public UnarchiverManager::Handler {
public:
    boost::shared_ptr<Unarchivable> unarchiveObject(const String&,
                                                    const boost::shared_ptr<UnarchiverNode>& node) override
    {
        if constexpr (Detail::OwnedByStdSharedPtr<T>::value) {
            const auto object = std::make_shared<T>();
            object->unarchive(node);
            return boost::shared_ptr<Unarchivable>(object.get(), [object](Unarchivable*) {});
        } else {
            const boost::shared_ptr<T> object(new T);
            object->unarchive(node);
            return object;
        }
    }
};

// The std::shared_ptr owning an object the registry made, when the object is a T owned that way; null
// otherwise.
template <typename T>
std::shared_ptr<T> stdOwner(const boost::shared_ptr<Unarchivable>& object)
{
    T* const typed = dynamic_cast<T*>(object.get());
    return typed ? std::dynamic_pointer_cast<T>(typed->shared_from_this()) : std::shared_ptr<T>();
}

template <typename T>
void UnarchiverManager::registerHandler(const String& typeName)
{
    registerHandler(typeName, boost::shared_ptr<Handler>(new UnarchiveObjectHandler<T>));
}

} // namespace Orbel::Foundation
