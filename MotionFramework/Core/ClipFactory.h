#pragma once
// Which clip class a document's "type" names. Each clip kind registers its type names once; the clip
// factory (NewClip::unarchiveClip) makes an empty clip of the kind and lets it read itself.
// Thread contract: filled on first use and at start-up; used on the main thread.
#include <functional>
#include <map>
#include <memory>

#include "OrbelFoundation/String.h"

namespace Orbel::MotionFramework {

class NewClip;

class ClipFactory {
public:
    using MakeClip = std::function<std::shared_ptr<NewClip>()>;

    // Made on first use with the clip kinds of this library registered.
    static ClipFactory& instance();

    ClipFactory(const ClipFactory&) = delete;
    ClipFactory& operator=(const ClipFactory&) = delete;

    // A type name is registered once (case-sensitive); several names may make one kind.
    void registerClipKind(const Foundation::String& typeName, MakeClip make);
    bool hasClipKind(const Foundation::String& typeName) const;
    // A new, empty clip of the kind; null for a type name no kind answers.
    std::shared_ptr<NewClip> makeClip(const Foundation::String& typeName) const;

private:
    ClipFactory() = default;

    std::map<Foundation::String, MakeClip> m_kinds;
};

// The clip kinds this library defines; called once, by ClipFactory::instance.
void registerBuiltInClipKinds(ClipFactory& factory);

} // namespace Orbel::MotionFramework
