/*
 * Arranges a group of clips with a layout plug-in and holds the background effect and photos that
 * belong to the group. Setters for the frame and the layout effect's settings store the change
 * first and then call updateLayoutAspectRatios; that hands the clips to shapeClips, where the
 * plug-in named by the layout effect's identifier works out their shapes. Replacing an effect
 * through its public setter, or inserting or removing an image source, is announced by paired
 * calls before and after the change. The private replace methods only move ownership and announce
 * nothing, which lets the constructor, reading and copying use them too.
 */
#include "MotionFramework/Composition/DecoratorClip.h"

#include <algorithm>

#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Core/MotionConstants.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PlugIns/AspectRatioSpecifier.h"
#include "MotionFramework/PlugIns/BackgroundEffectBehavior.h"
#include "MotionFramework/PlugIns/EffectsWithBehavior.h"
#include "MotionFramework/PlugIns/GridLayoutPlugIn.h"
#include "MotionFramework/PlugIns/LayoutEffectBehavior.h"
#include "MotionFramework/PlugIns/LayoutPlugIn.h"
#include "MotionFramework/PlugIns/LayoutPlugInManager.h"
#include "MotionFramework/PlugIns/SolidBackgroundPlugIn.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Orbel::MotionFramework {

using Foundation::Observable;
using Foundation::Properties;
using Foundation::String;

DecoratorClip::DecoratorClip()
    : m_frame(0, 0, 1, 1)
{
    // Both effect members are still null here, and the replace methods cope with a missing old
    // effect. From this point neither member is null again, and the rest of the class calls
    // through them without a test.
    replaceLayoutEffect(newEffectWithBehavior<LayoutEffectBehavior>(GridLayoutIdentifier));
    replaceBackgroundEffect(newEffectWithBehavior<BackgroundEffectBehavior>(SolidBackgroundIdentifier));
}

DecoratorClip::~DecoratorClip()
{
    // Effects and sources are shared, so another holder may keep one after the clip is gone.
    // Clearing the link stops it from pointing at a destroyed owner.
    m_layout_effect->setConfigurableEffectContainer(nullptr);
    m_background_effect->setConfigurableEffectContainer(nullptr);
    for (const auto& source : m_image_sources)
        source->setImageSourceContainer(nullptr);
}

void DecoratorClip::setFrame(const geometry::Rectangle& frame)
{
    if (frame == m_frame)
        return;
    // The old frame is copied because the end notification needs it after m_frame has been
    // overwritten.
    const geometry::Rectangle old_frame = m_frame;
    beginNotifyChangeAttribute(FrameKey, old_frame);
    m_frame = frame;
    endNotifyChangeAttribute(FrameKey, old_frame, m_frame);
    // This comes after the store because shapeClips reads the width and height from m_frame.
    updateLayoutAspectRatios();
}

void DecoratorClip::replaceLayoutEffect(const std::shared_ptr<ConfigurableEffect>& effect)
{
    // Without this test, passing the current effect would attach it and then detach it as the old
    // one, leaving it in place with no container.
    if (effect == m_layout_effect)
        return;
    // The new effect is attached before the old one is let go, so if attaching throws, the old
    // effect is still in place and still linked.
    effect->setConfigurableEffectContainer(this);
    if (m_layout_effect)
        m_layout_effect->setConfigurableEffectContainer(nullptr);
    m_layout_effect = effect;
}

void DecoratorClip::replaceBackgroundEffect(const std::shared_ptr<ConfigurableEffect>& effect)
{
    if (effect == m_background_effect)
        return;
    effect->setConfigurableEffectContainer(this);
    if (m_background_effect)
        m_background_effect->setConfigurableEffectContainer(nullptr);
    m_background_effect = effect;
}

void DecoratorClip::setLayoutEffect(const std::shared_ptr<ConfigurableEffect>& effect)
{
    DoThrowCheck(effect != NULL);
    // The equality test must precede the owner check: the current effect already has this clip as
    // its container and would fail that check.
    if (effect == m_layout_effect)
        return;
    // An effect that still has a container is refused before the begin notification, so a refusal
    // leaves no change half announced.
    DoThrowOwnerCheck(effect->configurableEffectContainer() == nullptr, container);
    // This shared pointer keeps the old effect alive until the end notification has been sent,
    // even if the member held the last reference.
    const std::shared_ptr<Observable> old_effect = m_layout_effect;
    beginNotifyChangeObject(LayoutEffectKey, old_effect);
    replaceLayoutEffect(effect);
    endNotifyChangeObject(LayoutEffectKey, old_effect, effect);
}

// Takes the same steps in the same order as setLayoutEffect, under the background key.
void DecoratorClip::setBackgroundEffect(const std::shared_ptr<ConfigurableEffect>& effect)
{
    DoThrowCheck(effect != NULL);
    if (effect == m_background_effect)
        return;
    DoThrowOwnerCheck(effect->configurableEffectContainer() == nullptr, container);
    const std::shared_ptr<Observable> old_effect = m_background_effect;
    beginNotifyChangeObject(BackgroundEffectKey, old_effect);
    replaceBackgroundEffect(effect);
    endNotifyChangeObject(BackgroundEffectKey, old_effect, effect);
}

// The plug-in is looked up on each call and never stored, so a new identifier takes effect at
// once. The result can be null for an identifier without a plug-in, and callers must test it.
std::shared_ptr<LayoutPlugIn> DecoratorClip::layoutPlugIn() const
{
    return LayoutPlugInManager::instance()->layoutPlugInForIdentifier(m_layout_effect->identifier());
}

void DecoratorClip::setLayoutIdentifier(const String& identifier)
{
    // The order matters: the identifier selects the plug-in, that plug-in then rewrites the clips'
    // attributes, and the shapes are worked out last from the clips as they stand after the
    // rewrite.
    m_layout_effect->setIdentifier(identifier);
    initializeLayoutProperties();
    updateLayoutAspectRatios();
}

void DecoratorClip::setLayoutProperties(const Properties& properties)
{
    // The clips' attributes are not initialized again here, unlike after a change of identifier;
    // only the shapes follow the new properties.
    m_layout_effect->setProperties(properties);
    updateLayoutAspectRatios();
}

void DecoratorClip::setLayoutParameterForKey(const boost::any& value, const String& key)
{
    m_layout_effect->setParameterForKey(value, key);
    updateLayoutAspectRatios();
}

void DecoratorClip::setBackgroundIdentifier(const String& identifier)
{
    // The background setters do not reshape the clips, because shapeClips takes its input from the
    // layout effect, the frame and the clips alone.
    m_background_effect->setIdentifier(identifier);
}

void DecoratorClip::setBackgroundProperties(const Properties& properties)
{
    m_background_effect->setProperties(properties);
}

void DecoratorClip::setBackgroundParameterForKey(const boost::any& value, const String& key)
{
    m_background_effect->setParameterForKey(value, key);
}

bool DecoratorClip::containsBackgroundParameterForKey(const String& key) const
{
    return m_background_effect->containsParameterForKey(key);
}

boost::any DecoratorClip::backgroundParameterForKey(const String& key) const
{
    return m_background_effect->parameterForKey(key);
}

void DecoratorClip::removeBackgroundParameterForKey(const String& key)
{
    m_background_effect->removeParameterForKey(key);
}

// Searches in list order and returns the first match, or a null pointer when no source has the
// identity.
std::shared_ptr<ImageSource> DecoratorClip::imageSourceForUuid(const Foundation::Uuid& uuid) const
{
    for (const auto& source : m_image_sources)
        if (source->uuid() == uuid)
            return source;
    return {};
}

void DecoratorClip::addImageSource(const std::shared_ptr<ImageSource>& source)
{
    // Goes through the keyed insertion so that appending takes the same checks and notifications
    // as any other insert.
    insertObjectAtIndex(source, static_cast<unsigned int>(m_image_sources.size()), ImageSourcesKey);
}

void DecoratorClip::removeImageSource(const std::shared_ptr<ImageSource>& source)
{
    const unsigned int index = indexOfImageSource(source);
    if (index != NOT_FOUND)
        removeObjectAtIndex(index, ImageSourcesKey);
}

unsigned int DecoratorClip::indexOfImageSource(const std::shared_ptr<const ImageSource>& source) const
{
    // Compares pointers, not identities: a copy of a source with the same uuid is not found here,
    // though imageSourceForUuid would match it.
    const auto found = std::find(m_image_sources.begin(), m_image_sources.end(), source);
    return found == m_image_sources.end() ? NOT_FOUND : static_cast<unsigned int>(found - m_image_sources.begin());
}

void DecoratorClip::insertImageSource(const std::shared_ptr<ImageSource>& source, unsigned int index)
{
    DoThrowCheck(source != NULL);
    // An index equal to the size appends. With three sources, 3 is accepted and 4 throws, before
    // the source is claimed or a notification sent.
    DoThrowCheck(index <= m_image_sources.size());
    // The owner check comes first: a source of another owner is never listed here.
    source->setImageSourceContainer(this);
    willInsertObjectForKey(ImageSourcesKey, index);
    m_image_sources.insert(m_image_sources.begin() + index, source);
    didInsertObjectForKey(ImageSourcesKey, index, source);
}

// Collects the attributes of all clips in order, lets the plug-in rewrite the whole list, and
// writes the entries back by position. The plug-in must therefore keep the order of the list.
void DecoratorClip::initializeLayoutProperties()
{
    const auto plugIn = layoutPlugIn();
    if (!plugIn)
        return;
    // One list of clips serves both loops, so the second loop pairs each entry with the clip it
    // was taken from.
    const auto contained = clips();
    std::list<Properties> attributes;
    for (const auto& clip : contained)
        attributes.push_back(clip->clipAttributes());
    plugIn->initializeProperties(attributes);
    auto entry = attributes.begin();
    for (const auto& clip : contained) {
        // If the plug-in returns fewer entries than there are clips, the remaining clips keep
        // their attributes.
        if (entry == attributes.end())
            break;
        clip->setClipAttributes(*entry++);
    }
}

void DecoratorClip::updateLayoutAspectRatios()
{
    shapeClips(clips());
}

// Builds one specifier per clip, has the plug-in work on them, then offers each clip the ratio
// found at its position. Without a plug-in or without clips nothing changes.
void DecoratorClip::shapeClips(const std::list<std::shared_ptr<NewClip>>& shaped)
{
    const auto plugIn = layoutPlugIn();
    if (!plugIn || shaped.empty())
        return;
    // The frame is in unit coordinates, so its real shape also depends on the clip's own ratio. A
    // clip of ratio 1.5 with a frame 0.5 wide and 0.75 high gives 1.5 * 0.5 / 0.75 = 1.0.
    const float frameRatio = aspectRatio() * m_frame.size.width / m_frame.size.height;
    std::vector<AspectRatioSpecifier> specifiers;
    specifiers.reserve(shaped.size());
    for (const auto& clip : shaped)
        specifiers.emplace_back(clip->aspectRatioBehavior(), clip->aspectRatio(), clip->intrinsicAspectRatio());
    plugIn->calculateAspectRatios(m_layout_effect, frameRatio, specifiers);
    // The loop has no end test for the specifiers, so the plug-in must leave at least as many as
    // it was given, in the same order.
    auto specifier = specifiers.begin();
    for (const auto& clip : shaped) {
        // The behaviour is read after the plug-in has run. With aspectRatio 1.5 and
        // intrinsicAspectRatio 1.2, behaviour 2 offers 1.5 and any other value offers 1.2.
        clip->changeAspectRatio(specifier->aspectRatioBehavior == 2 ? specifier->aspectRatio
                                                                    : specifier->intrinsicAspectRatio);
        ++specifier;
    }
}

// The passed ratio is not read; shapeClips takes the ratio from aspectRatio() and combines it with
// the frame.
void DecoratorClip::changeAspectRatio(float)
{
    updateLayoutAspectRatios();
}

// The whole group is worked out again, not just the clip that changed, because the plug-in
// receives the specifiers of all clips together.
void DecoratorClip::containedClipAspectRatioBehaviorChanged(const std::shared_ptr<NewClip>&)
{
    updateLayoutAspectRatios();
}

void DecoratorClip::didInsertClipConnector(const std::shared_ptr<ClipConnector>& connector)
{
    DoThrowCheck(connector != NULL && connector->clip() != NULL);
    if (const auto plugIn = layoutPlugIn()) {
        // The plug-in gets a list holding only the new clip's attributes, so the other clips'
        // attributes are not rewritten. It must leave at least one entry, since front() is read
        // afterwards.
        std::list<Properties> attributes{connector->clip()->clipAttributes()};
        plugIn->initializeProperties(attributes);
        connector->clip()->setClipAttributes(attributes.front());
    }
    // A layout shapes each clip by itself, so the others keep their shapes: only the new clip is shaped,
    // which keeps an insert into a long group from going over all of it.
    shapeClips({connector->clip()});
}

void DecoratorClip::willRemoveClipConnector(const std::shared_ptr<ClipConnector>&)
{
    updateLayoutAspectRatios();
}

void DecoratorClip::willSaveToPath(const String& path)
{
    NewClipContainer::willSaveToPath(path);
    // The image sources are kept apart from the contained clips, so they are told here after the
    // base has done its part.
    for (const auto& source : m_image_sources)
        source->willSaveToPath(path);
}

void DecoratorClip::didLoadFromPath(const String& path)
{
    NewClipContainer::didLoadFromPath(path);
    for (const auto& source : m_image_sources)
        source->didLoadFromPath(path);
}

void DecoratorClip::buildDecoratorMediaReferences(const std::shared_ptr<MediaReferences>& references) const
{
    for (const auto& source : m_image_sources)
        source->buildMediaReferences(references);
}

std::list<String> DecoratorClip::allAttributeKeys() const
{
    auto keys = NewClipContainer::allAttributeKeys();
    keys.push_back(FrameKey);
    return keys;
}

std::list<String> DecoratorClip::toOneKeys() const
{
    auto keys = NewClipContainer::toOneKeys();
    keys.push_back(LayoutEffectKey);
    keys.push_back(BackgroundEffectKey);
    return keys;
}

std::list<String> DecoratorClip::toManyKeys() const
{
    auto keys = NewClipContainer::toManyKeys();
    keys.push_back(ImageSourcesKey);
    return keys;
}

boost::any DecoratorClip::valueForKey(const String& key)
{
    if (key == FrameKey)
        return m_frame;
    return NewClipContainer::valueForKey(key);
}

void DecoratorClip::setValueForKey(const boost::any& value, const String& key)
{
    // Setting by key takes the same path as a direct call, with its equality test, notification
    // and reshaping. A value of another type makes any_cast throw before anything changes.
    if (key == FrameKey)
        setFrame(boost::any_cast<geometry::Rectangle>(value));
    else
        NewClipContainer::setValueForKey(value, key);
}

std::shared_ptr<Observable> DecoratorClip::objectForKey(const String& key)
{
    if (key == LayoutEffectKey)
        return m_layout_effect;
    if (key == BackgroundEffectKey)
        return m_background_effect;
    return NewClipContainer::objectForKey(key);
}

void DecoratorClip::setObjectForKey(const std::shared_ptr<Observable>& object, const String& key)
{
    // An object that is not a ConfigurableEffect becomes null in the cast, and the setter's null
    // check then throws.
    if (key == LayoutEffectKey)
        setLayoutEffect(std::dynamic_pointer_cast<ConfigurableEffect>(object));
    else if (key == BackgroundEffectKey)
        setBackgroundEffect(std::dynamic_pointer_cast<ConfigurableEffect>(object));
    else
        NewClipContainer::setObjectForKey(object, key);
}

unsigned int DecoratorClip::countOfObjects(const String& key)
{
    if (key == ImageSourcesKey)
        return static_cast<unsigned int>(m_image_sources.size());
    return NewClipContainer::countOfObjects(key);
}

std::shared_ptr<Observable> DecoratorClip::objectInObjectsAtIndex(unsigned int index, const String& key)
{
    // at() throws for an index past the end, so a bad index never yields a null source.
    if (key == ImageSourcesKey)
        return m_image_sources.at(index);
    return NewClipContainer::objectInObjectsAtIndex(index, key);
}

void DecoratorClip::insertObjectAtIndex(const std::shared_ptr<Observable>& object, unsigned int index,
                                        const String& key)
{
    // A wrong object type turns into null here and is rejected by the check in insertImageSource.
    if (key == ImageSourcesKey)
        insertImageSource(std::dynamic_pointer_cast<ImageSource>(object), index);
    else
        NewClipContainer::insertObjectAtIndex(object, index, key);
}

void DecoratorClip::removeObjectAtIndex(unsigned int index, const String& key)
{
    if (key != ImageSourcesKey) {
        NewClipContainer::removeObjectAtIndex(index, key);
        return;
    }
    // This copy keeps the source alive through the erase, so the did notification can still pass
    // it on. A bad index throws here, before the removal is announced.
    const auto source = m_image_sources.at(index);
    willRemoveObjectForKey(ImageSourcesKey, index, source);
    // The link is cleared so that the removed source no longer names this clip as its owner.
    source->setImageSourceContainer(nullptr);
    m_image_sources.erase(m_image_sources.begin() + index);
    didRemoveObjectForKey(ImageSourcesKey, index, source);
}

std::shared_ptr<Foundation::ObjectSpecifier>
DecoratorClip::objectSpecifierForImageSource(const std::shared_ptr<const ImageSource>& source) const
{
    const auto container_specifier = objectSpecifier();
    DoThrowCheck(container_specifier != NULL);
    // The specifier is made from the source's position at this moment; a later insert or removal
    // ahead of the source shifts that position.
    return std::make_shared<Foundation::IndexSpecifier>(container_specifier, ImageSourcesKey,
                                                        indexOfImageSource(source));
}

std::shared_ptr<Foundation::ObjectSpecifier>
DecoratorClip::objectSpecifierForConfigurableEffect(const std::shared_ptr<ConfigurableEffect>& effect) const
{
    // Only the two effects held here can be named, since the key is chosen by comparing pointers.
    DoThrowCheck(effect == m_layout_effect || effect == m_background_effect);
    return std::make_shared<Foundation::PropertySpecifier>(
        objectSpecifier(), effect == m_layout_effect ? LayoutEffectKey : BackgroundEffectKey);
}

} // namespace Orbel::MotionFramework
