#pragma once
// The inspector panes' tests over an object track of the test's own: graphics and other object clips put
// on it, and selections of its clips.
#include "InspectorTestSupport.h"

#include "Kinemora/Inspector/Inspector.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/ObjectClips/GraphicClip.h"
#include "OrbelFoundation/URL.h"

#include <memory>
#include <vector>

namespace Kinemora::Testing {

class ObjectPaneTest : public InspectorPaneTest {
protected:
    using ObjectClipPtr = std::shared_ptr<Orbel::MotionFramework::NewObjectClip>;

    void addObjectClip(const ObjectClipPtr& clip, float start)
    {
        objects->compositedClip()->addClip(clip, Rectangle(0, 0, 1, 1), Orbel::MotionFramework::MediaTime(start));
    }

    // A centred graphic of the file.
    std::shared_ptr<Orbel::MotionFramework::GraphicClip> addGraphic(float start, float scale, const wchar_t* file,
                                                                    float seconds = 4)
    {
        const auto graphic = std::make_shared<Orbel::MotionFramework::GraphicClip>(
            Orbel::Foundation::String(L"picture"), Orbel::Foundation::URL::fromLocalFile(file),
            Orbel::geometry::Point(0.5f, 0.5f), scale, Orbel::MotionFramework::MediaTime(seconds));
        addObjectClip(graphic, start);
        return graphic;
    }

    // Selects just these clips; no pane is filled.
    template <typename Clips>
    void selectObjectClips(const Clips& clips)
    {
        shown().removeAllSelections();
        for (const auto& clip : clips)
            shown().toggleSelectionOfObjectClip(clip);
    }

    bool handlesObjectClips(const Inspector& pane, const std::vector<ObjectClipPtr>& clips)
    {
        selectObjectClips(clips);
        return pane.handlesSelection(window->selection());
    }

    // Made by the test's set-up, in its place among the tracks.
    boost::shared_ptr<ObjectDocumentTrack> objects;
};

} // namespace Kinemora::Testing
