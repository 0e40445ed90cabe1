#pragma once
// The photo-layout pane of a document window over a photo track of two layout groups ("first": photos A,
// B and C; "second": photo D) and a second photo track of one group (photo E), with the built-in
// plug-ins registered (they stay for the process).
#include "Kinemora/Inspector/PhotoLayoutInspector.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"

#include "InspectorTestSupport.h"

#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/LayoutPlugInManager.h"
#include "Transitions/Registration/RegisterTransitions.h"

#include <QLineEdit>
#include <QTest>

#include <list>
#include <vector>

namespace Kinemora::Testing {

inline constexpr wchar_t GridLayoutId[] = L"com.orbelworks.motion.layout.GridLayout";
inline constexpr wchar_t CollageLayoutId[] = L"com.orbelworks.motion.layout.Collage";
inline constexpr wchar_t SolidBackgroundId[] = L"com.orbelworks.motion.background.SolidBackground";

class PhotoLayoutPaneTest : public InspectorPaneTest {
protected:
    using LayoutPtr = boost::shared_ptr<PhotoLayout>;
    using GroupPtr = std::shared_ptr<Orbel::MotionFramework::NewConnectedClip>;

    void SetUp() override
    {
        // Another suite of this process may have registered them.
        if (!Orbel::MotionFramework::LayoutPlugInManager::instance()->layoutPlugInForIdentifier(CollageLayoutId))
            Orbel::Transitions::registerTransitions();
        InspectorPaneTest::SetUp();
        track = addPhotoTrack("(A4 1 B4 1 C4) 1 (D4)");
        otherTrack = addPhotoTrack("(E4)");
        const auto layouts = track->layouts();
        first = layouts.front();
        second = layouts.back();
        third = otherTrack->layouts().front();
        pane = window->photoLayoutInspector();
        startUndoHistory();
    }

    static GroupPtr groupOf(const LayoutPtr& layout) { return layout->group.lock(); }
    static QString layoutId(const LayoutPtr& layout)
    {
        return Orbel::Foundation::getQString(layout->layoutEffect()->identifier());
    }
    static QString backgroundId(const LayoutPtr& layout)
    {
        return Orbel::Foundation::getQString(layout->backgroundEffect()->identifier());
    }

    void select(const std::list<LayoutPtr>& layouts) { shown().setSelectedPhotoLayouts(layouts); }

    // Selects and fills the pane, which edits nothing. The window is not shown, so the dock leaves filling
    // to the test.
    void fill(const std::list<LayoutPtr>& layouts)
    {
        select(layouts);
        refill();
    }
    void refill() { inspectWithoutEdit(*pane); }

    // Select all, type, Return.
    static void typeInto(QLineEdit* field, const QString& typed)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
    }

    boost::shared_ptr<PhotoDocumentTrack> track;
    boost::shared_ptr<PhotoDocumentTrack> otherTrack;
    LayoutPtr first;
    LayoutPtr second;
    LayoutPtr third;
    PhotoLayoutInspector* pane = nullptr;
};

} // namespace Kinemora::Testing
