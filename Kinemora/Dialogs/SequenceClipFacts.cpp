/*
 * Turns a clip's loosely typed metadata into plain Qt values. Each fact is looked up by key and
 * converted only if it holds the expected type, so a missing or differently typed entry becomes an
 * empty text or an invalid date. The thumbnail bypasses the metadata and comes from the clip
 * itself.
 */
#include "Kinemora/Dialogs/SequenceClipFacts.h"

#include "Imaging/Models/ImageModel.h"
#include "MotionFramework/Core/Clip.h"
#include "OrbelFoundation/DateTime.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"

#include <boost/any.hpp>

namespace {

const wchar_t ClipFactsFilenameKey[] = L"filename";
const wchar_t ClipFactsTitleKey[] = L"title";
const wchar_t ClipFactsDateKey[] = L"date";

QString clipFactsText(const Orbel::Foundation::Properties& metadata, const wchar_t* key)
{
    const boost::any value = metadata.propertyForKey(key);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing; the pointer
    // refers into `value`, which must outlive it.
    if (const auto* text = boost::any_cast<Orbel::Foundation::String>(&value))
        return Orbel::Foundation::getQString(*text);
    return {};
}

} // namespace

SequenceClipFacts sequenceClipFacts(const Orbel::MotionFramework::NewClip& clip)
{
    const Orbel::Foundation::Properties metadata = clip.metadata();
    SequenceClipFacts facts;
    facts.name = clipFactsText(metadata, ClipFactsFilenameKey);
    facts.title = clipFactsText(metadata, ClipFactsTitleKey);
    const boost::any date = metadata.propertyForKey(ClipFactsDateKey);
    if (const auto* value = boost::any_cast<Orbel::Foundation::DateTime>(&date))
        facts.date = Orbel::Foundation::getQDateTime(*value);
    return facts;
}

QString sequenceClipName(const Orbel::MotionFramework::NewClip& clip)
{
    // Gathers all the facts to return one, so a caller that also needs the title or date should
    // call sequenceClipFacts once.
    return sequenceClipFacts(clip).name;
}

boost::shared_ptr<Orbel::Imaging::ImageModel> sequenceClipThumbnail(Orbel::MotionFramework::NewClip& clip, int width,
                                                                    int height)
{
    return clip.thumbnailImageModelWithSize(Orbel::geometry::Size(float(width), float(height)));
}
