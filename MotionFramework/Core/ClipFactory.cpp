/*
 * Maps type names to functions that make empty clips, through one shared factory that is filled
 * before instance() first returns it.
 */
#include "MotionFramework/Core/ClipFactory.h"

#include <mutex>

#include "MotionFramework/Core/Clip.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

ClipFactory& ClipFactory::instance()
{
    static std::once_flag once;
    static ClipFactory* factory = nullptr;
    // The new factory is passed in directly, because calling instance() during registration would
    // re-enter the same once flag. It is never deleted, so it stays usable during static
    // destruction.
    std::call_once(once, [] {
        factory = new ClipFactory;
        registerBuiltInClipKinds(*factory);
    });
    return *factory;
}

void ClipFactory::registerClipKind(const Foundation::String& typeName, MakeClip make)
{
    DoThrowCheck(make != nullptr);
    DoThrowCheck(m_kinds.find(typeName) == m_kinds.end());
    m_kinds.emplace(typeName, std::move(make));
}

bool ClipFactory::hasClipKind(const Foundation::String& typeName) const
{
    return m_kinds.find(typeName) != m_kinds.end();
}

std::shared_ptr<NewClip> ClipFactory::makeClip(const Foundation::String& typeName) const
{
    const auto found = m_kinds.find(typeName);
    return found == m_kinds.end() ? std::shared_ptr<NewClip>() : found->second();
}

} // namespace Orbel::MotionFramework
