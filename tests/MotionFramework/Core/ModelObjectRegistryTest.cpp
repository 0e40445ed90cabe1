// Model objects recreated through the process-wide archive registry: each comes back equal to the
// original, and can hand out shared pointers to itself.
#include <functional>

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/ClipCompositor.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/CutClip.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/ObjectClips/GraphicClip.h"
#include "MotionFramework/ObjectClips/ShapeClip.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "OrbelFoundation/UnarchiverManager.h"

#include "../MotionModelSupport.h"
#include "../MotionTestSupport.h"
#include "../TitleClipTestSupport.h"

namespace {

using namespace MotionTest;
using Orbel::Foundation::Archivable;
using Orbel::Foundation::Observable;
using Orbel::Foundation::Unarchivable;
using Orbel::Foundation::UnarchiverManager;
using Orbel::Foundation::URL;

// Runs a table of model classes through UnarchiverManager: each row registers its class under a
// type name, builds a sample, archives it and has the manager rebuild an object from the element.
// The rebuilt object is then judged by its own archive bytes and by the std pointer that stdOwner
// gets out of the boost pointer the manager returned. Handlers go into the singleton manager and
// nothing here takes them out, so a registration outlasts the test that made it. Two smaller tests
// cover the lifetime shared by both pointer kinds and a second type name for connected clips.
struct RegistryCase {
    const wchar_t* type;
    std::function<void()> registerHandler;
    std::function<std::shared_ptr<Observable>()> make;
};

// Hides T inside two lambdas so that rows of unrelated classes fit in one vector. The type pointer
// itself is stored, not its text, so it must outlive the row, as the string literals do.
template <typename T>
RegistryCase registryCase(const wchar_t* type, std::function<std::shared_ptr<T>()> make)
{
    // Nothing is registered or built here; both wait until the row's turn. The second lambda
    // converts to a pointer to Observable, so a class that doesn't derive from it fails to
    // compile.
    return {type, [type] { UnarchiverManager::instance().registerHandler<T>(type); }, [make] { return make(); }};
}

// Returns a factory, not an object, for classes whose default-constructed state is sample enough.
template <typename T>
std::function<std::shared_ptr<T>()> plain()
{
    return [] { return std::make_shared<T>(); };
}

// Gives the clip a child object, so the archive comparison also covers nested content. It returns
// the same object under its base type, which is why callers may cast the result back statically.
std::shared_ptr<NewClip> withMarker(const std::shared_ptr<NewClip>& clip)
{
    clip->insertObjectAtIndex(std::make_shared<NewMarker>(MediaTime(1.5f)), 0, NewClip::MarkersKey);
    return clip;
}

// Keeps only the bytes that archivedElement writes through its second argument and drops the
// element.
QByteArray archiveOf(const std::shared_ptr<Archivable>& object)
{
    QByteArray bytes;
    archivedElement(object, &bytes);
    return bytes;
}

std::shared_ptr<ConfigurableEffect> effect()
{
    Properties parameters;
    parameters.setPropertyForKey(0.5f, L"amount");
    return std::make_shared<ConfigurableEffect>(L"test.Effect", parameters);
}

// A class joins the round trip by getting a row here. Prefer samples with values that differ from
// the defaults: a default that is lost in the archive comes back by itself and goes unnoticed.
std::vector<RegistryCase> modelClasses()
{
    // Captured by copy below, because the row's lambda runs after this function has returned.
    const URL photo = URL::fromLocalFile(String(L"/photos/lake.jpg"));
    return {
        registryCase<NewMotionPath>(L"motion-clip", [] { return photoPath(2, 3, 1); }),
        registryCase<KeyFrame>(
            L"key-frame",
            [] { return Kinemora::Testing::keyFrame(true, 1.5f, 2, Orbel::geometry::Rectangle(10, 20, 300, 200)); }),
        registryCase<NewConnectedClip>(
            L"connected-clip",
            [] {
                return connectedClipOf({connected(photoPath(2, 2, 1), 1), connected(photoPath(1, 3, 1))});
            }),
        registryCase<ClipConnector>(L"clip-connector", [] { return connected(photoPath(1, 2, 1), 0.5f); }),
        registryCase<NewCompositedClip>(L"composited-clip", plain<NewCompositedClip>()),
        registryCase<ClipCompositor>(L"clip-compositor", plain<ClipCompositor>()),
        registryCase<NewTitleClip>(L"title-clip",
                                   [] {
                                       return std::make_shared<NewTitleClip>(
                                           TitleTest::titleText(L"Lake"), Orbel::geometry::Point(0.25f, 0.75f),
                                           MediaTime(6.5f), MediaTime(1.5f), MediaTime(2));
                                   }),
        registryCase<NewAudioClip>(
            L"audio-clip",
            [] {
                return std::make_shared<NewAudioClip>(
                    std::make_shared<MediaReference>(URL::fromLocalFile(String(L"/music/song.m4a")),
                                                     MediaReference::MEDIA_ROLE_AUDIO),
                    Orbel::Foundation::Data(), String(), String(), false, 10, 1, 5, 0.5f, 1, 0, 0, 2.0f);
            }),
        registryCase<NewCutClip>(
            L"cut-clip",
            [] { return std::static_pointer_cast<NewCutClip>(withMarker(std::make_shared<NewCutClip>())); }),
        registryCase<NewShapeClip>(
            L"shape-clip",
            [] { return std::static_pointer_cast<NewShapeClip>(withMarker(std::make_shared<NewShapeClip>())); }),
        registryCase<GraphicClip>(L"graphic-clip", plain<GraphicClip>()),
        registryCase<Transition>(L"transition", [] { return std::make_shared<Transition>(MediaTime(1.5f)); }),
        registryCase<BlankImageSource>(L"blank-image-source", plain<BlankImageSource>()),
        registryCase<ImageSetEntry>(L"bitmap-image-source", plain<ImageSetEntry>()),
        registryCase<ConfigurableEffect>(L"configurable-effect", effect),
        registryCase<MediaReference>(
            L"media-reference",
            [photo] { return std::make_shared<MediaReference>(photo, MediaReference::MEDIA_ROLE_IMAGE); }),
        registryCase<NewMarker>(L"marker", [] { return std::make_shared<NewMarker>(MediaTime(2.5f)); }),
    };
}

TEST(ModelObjectRegistry, RecreatedObjectsArchiveAsTheOriginalAndOwnThemselves)
{
    // An ASSERT that fails leaves the whole test, so later rows don't run; a failed EXPECT lets
    // the loop go on.
    for (const auto& row : modelClasses()) {
        SCOPED_TRACE(testing::Message() << String(row.type));
        row.registerHandler();
        const auto original = row.make();
        // A cast across from one base to another: rows hand out Observable, while archiving takes
        // Archivable.
        const auto archivable = std::dynamic_pointer_cast<Archivable>(original);
        ASSERT_TRUE(archivable);
        QByteArray originalBytes;
        const auto element = archivedElement(archivable, &originalBytes);
        // The rebuilt class is chosen by this attribute, so it has to be the very name the row
        // registered.
        ASSERT_EQ(element->attribute(L"type"), String(row.type));

        const boost::shared_ptr<Unarchivable> recreated = UnarchiverManager::instance().unarchiveObject(element);
        ASSERT_TRUE(recreated);
        const auto owner = Orbel::Foundation::stdOwner<Observable>(recreated);
        ASSERT_TRUE(owner) << "no std owner";
        // The owner must point at the rebuilt object, not at a copy. The cast comes first because
        // the Unarchivable and Observable parts may lie at different addresses.
        EXPECT_EQ(dynamic_cast<Observable*>(recreated.get()), owner.get());
        // shared_from_this works only once a std::shared_ptr owns the object; a boost pointer
        // alone doesn't set that up.
        EXPECT_EQ(owner->shared_from_this(), owner);
        // Archiving again compares whatever the class writes, without an equality operator per
        // class. State that the archive leaves out isn't checked.
        EXPECT_EQ(archiveOf(std::dynamic_pointer_cast<Archivable>(owner)), originalBytes);
    }
}

TEST(ModelObjectRegistry, ARecreatedObjectLivesAsLongAsEitherPointer)
{
    UnarchiverManager::instance().registerHandler<NewMarker>(L"marker");
    const auto element = archivedElement(std::make_shared<NewMarker>(MediaTime(1)));
    std::weak_ptr<Observable> watch;
    {
        // The inner scope decides when the std owner dies: the boost pointer is reset first, then
        // the owner goes at the closing brace.
        boost::shared_ptr<Unarchivable> recreated = UnarchiverManager::instance().unarchiveObject(element);
        const auto owner = Orbel::Foundation::stdOwner<NewMarker>(recreated);
        watch = owner;
        recreated.reset();
        EXPECT_FALSE(watch.expired()) << "the std owner keeps it";
    }
    // With both pointers gone the object must be too, so neither the manager nor a cycle between
    // the two pointer kinds may keep it.
    EXPECT_TRUE(watch.expired());

    const auto recreated = UnarchiverManager::instance().unarchiveObject(element);
    // The std owner is a temporary that dies with this statement, which leaves the boost pointer
    // as the holder.
    watch = Orbel::Foundation::stdOwner<NewMarker>(recreated);
    EXPECT_FALSE(watch.expired()) << "the registry's pointer keeps it";
    EXPECT_FALSE(Orbel::Foundation::stdOwner<NewCutClip>(recreated)) << "another class gives no owner";
}

TEST(ModelObjectRegistry, ADecoratorClipElementComesBackAsAConnectedClip)
{
    // The handler's name differs from the "connected-clip" of the table, yet it builds the same
    // class. The element has nothing but its type, so reading must also cope with a clip without
    // content.
    UnarchiverManager::instance().registerHandler<NewConnectedClip>(L"decorator-clip");
    const auto recreated =
        UnarchiverManager::instance().unarchiveObject(Kinemora::Testing::parseRoot("<clip type=\"decorator-clip\"/>"));
    const auto clip = Orbel::Foundation::stdOwner<NewConnectedClip>(recreated);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->shared_from_this(), clip);
}

} // namespace
