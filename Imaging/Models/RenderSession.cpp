/*
 * Holds the settings of a rendering session in one property map, keyed by string and mixed in
 * type, next to an image model cache created with the session. Typed getters look a key up and
 * fall back to a default; the setters store the value under its own type, which decides how it can
 * be read back. Integers and floats are read through loose casts, all other types through an exact
 * one. The rendering mode and master scale are ordinary entries of the same map, so they are
 * archived with the rest by toData and restored by fromData.
 */
#include "Imaging/Models/RenderSession.h"

#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelCache.h"
#include "Imaging/Models/RenderSessionKeys.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/Unarchiver.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace Orbel::Imaging {

namespace {

// The stored value of exactly type T, or the default when the key is absent.
template <typename T>
T exactValue(const Foundation::Properties& settings, const Foundation::String& key, const T& defaultValue)
{
    const auto found = settings.find(key);
    if (found == settings.end())
        return defaultValue;
    // The cast throws boost::bad_any_cast when the stored type differs, even if it would convert:
    // an int 1 read as bool throws instead of giving true. The default covers only an absent key.
    return boost::any_cast<T>(found->second);
}

} // namespace

RenderSession::RenderSession()
    : imageModelCache(new ImageModelCache())
{
}

RenderSession::~RenderSession() = default;

int RenderSession::renderingMode() const
{
    const auto found = settings.find(RenderSessionKeys::RenderingMode);
    // A session whose mode was never set reads as mode 0.
    return found == settings.end() ? 0 : Foundation::loose_int_cast<int>(found->second);
}

void RenderSession::setRenderingMode(int mode)
{
    settings.setPropertyForKey(mode, RenderSessionKeys::RenderingMode);
}

float RenderSession::masterScale() const
{
    const auto found = settings.find(RenderSessionKeys::MasterScale);
    // The fallback is 1 rather than 0, so an unset scale leaves sizes multiplied by it unchanged.
    return found == settings.end() ? 1.0f : Foundation::loose_real_cast<float>(found->second);
}

void RenderSession::setMasterScale(float scale)
{
    settings.setPropertyForKey(scale, RenderSessionKeys::MasterScale);
}

unsigned int RenderSession::unsignedIntValueForKey(const Foundation::String& key, unsigned int defaultValue) const
{
    const auto found = settings.find(key);
    // Reading does not store the default, so the key stays absent and another caller may pass a
    // different default for it.
    return found == settings.end() ? defaultValue : Foundation::loose_int_cast<unsigned int>(found->second);
}

void RenderSession::setUnsignedIntValue(unsigned int value, const Foundation::String& key)
{
    settings.setPropertyForKey(value, key);
}

float RenderSession::floatValueForKey(const Foundation::String& key, float defaultValue) const
{
    const auto found = settings.find(key);
    return found == settings.end() ? defaultValue : Foundation::loose_real_cast<float>(found->second);
}

void RenderSession::setFloatValue(float value, const Foundation::String& key)
{
    settings.setPropertyForKey(value, key);
}

bool RenderSession::booleanValueForKey(const Foundation::String& key, bool defaultValue) const
{
    // Needs a value stored as bool, as setBooleanValue does; a number under the same key throws.
    return exactValue(settings, key, defaultValue);
}

void RenderSession::setBooleanValue(bool value, const Foundation::String& key)
{
    settings.setPropertyForKey(value, key);
}

geometry::Size RenderSession::sizeValueForKey(const Foundation::String& key, const geometry::Size& defaultValue) const
{
    return exactValue(settings, key, defaultValue);
}

void RenderSession::setSizeValue(const geometry::Size& value, const Foundation::String& key)
{
    settings.setPropertyForKey(value, key);
}

geometry::Point RenderSession::pointValueForKey(const Foundation::String& key,
                                                const geometry::Point& defaultValue) const
{
    return exactValue(settings, key, defaultValue);
}

void RenderSession::setPointValue(const geometry::Point& value, const Foundation::String& key)
{
    settings.setPropertyForKey(value, key);
}

geometry::Rectangle RenderSession::rectangleValueForKey(const Foundation::String& key,
                                                        const geometry::Rectangle& defaultValue) const
{
    return exactValue(settings, key, defaultValue);
}

void RenderSession::setRectangleValue(const geometry::Rectangle& value, const Foundation::String& key)
{
    settings.setPropertyForKey(value, key);
}

Graphics::Color RenderSession::colorValueForKey(const Foundation::String& key,
                                                const Graphics::Color& defaultValue) const
{
    return exactValue(settings, key, defaultValue);
}

void RenderSession::setColorValue(const Graphics::Color& value, const Foundation::String& key)
{
    settings.setPropertyForKey(value, key);
}

Foundation::String RenderSession::stringForKey(const Foundation::String& key,
                                               const Foundation::String& defaultValue) const
{
    return exactValue(settings, key, defaultValue);
}

// The key comes first here, while the other keyed setters take the value first. Both parameters
// are strings, so swapped arguments compile and store the pair the wrong way round.
void RenderSession::setStringForKey(Foundation::String key, Foundation::String value)
{
    settings.setPropertyForKey(value, key);
}

// Tells a stored value from a fallback: a getter that returns 0 for a default of 0 does not show
// which it was.
bool RenderSession::containsValueForKey(const Foundation::String& key) const
{
    return settings.containsPropertyForKey(key);
}

// Afterwards the getters give their defaults for this key again.
void RenderSession::removeValueForKey(const Foundation::String& key)
{
    settings.removePropertyForKey(key);
}

Foundation::Data RenderSession::toData() const
{
    const boost::shared_ptr<Foundation::Archiver> archiver(new Foundation::Archiver(RenderSessionKeys::ArchiveRoot));
    // Only the settings go into the archive, under the child name that fromData looks up; the
    // image model cache is left out.
    archiver->addChildValue(RenderSessionKeys::ArchiveProperties, settings);
    return archiver->data();
}

void RenderSession::fromData(const Foundation::Data& data)
{
    const Foundation::Unarchiver unarchiver(data);
    const auto root = unarchiver.root();
    const auto properties = root ? root->child(RenderSessionKeys::ArchiveProperties) : nullptr;
    // Data without a root or without the properties child leaves the current settings as they are.
    // Otherwise the whole map is replaced, not merged: if the session holds A and B and the data
    // only B, A reads as its default afterwards. The image model cache is not touched.
    if (properties)
        settings = Foundation::unarchive<Foundation::Properties>(properties);
}

} // namespace Orbel::Imaging
