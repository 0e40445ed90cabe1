// A slider dragged with the mouse while a modal window opens: the release goes to no one, so the drag must
// end when the slider's window is blocked.
#include "UILibrary/Widgets/SliderDragEnding.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Shows a slider in its own window, presses its handle and moves the mouse with synthetic events,
// then opens a modal dialog without sending the release. With the guard installed, showing the
// dialog must end the drag at once and exactly once, keep the value reached and leave the slider
// ready for another drag. A second test opens a dialog with no drag under way and expects no
// release signal.
class InspectableSlider : public QSlider {
public:
    InspectableSlider()
        : QSlider(Qt::Horizontal)
    {
    }

    // Asks the style for the handle's rectangle in the slider's present state, so the point
    // follows the value; take it afresh after a drag has moved the handle.
    QPoint handleCentre()
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).center();
    }
};

struct SliderWindow {
    SliderWindow(bool guarded)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(slider);
        slider->setRange(0, 100);
        slider->setValue(50);
        if (guarded)
            endDragWhenWindowBlocked(slider);
        QObject::connect(slider, &QSlider::sliderReleased, [this] { ++releases; });
        window.resize(300, 80);
        window.show();
    }

    // Leaves the button down: the caller has to end the drag, by a modal window or by a release.
    void pressAndDrag()
    {
        const QPoint handle = slider->handleCentre();
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle);
        QTest::mouseMove(slider, handle + QPoint(20, 0));
    }

    QWidget window;
    // The layout makes the window the slider's parent, so the window deletes it.
    InspectableSlider* slider = new InspectableSlider;
    int releases = 0;
};

} // namespace

TEST(SliderDragEnding, AModalWindowOpeningDuringADragEndsItOnce)
{
    for (const Qt::WindowModality modality : {Qt::ApplicationModal, Qt::WindowModal}) {
        SliderWindow under(true);
        under.pressAndDrag();
        ASSERT_TRUE(under.slider->isSliderDown()) << "the press did not take the handle";
        const int dragged = under.slider->value();

        // A window-modal dialog blocks only its parent's windows, so it needs one; an
        // application-modal dialog blocks the slider's window without it.
        QDialog modal(modality == Qt::WindowModal ? &under.window : nullptr);
        modal.setWindowModality(modality);
        modal.show();
        EXPECT_FALSE(under.slider->isSliderDown()) << "modality " << modality;
        EXPECT_EQ(under.releases, 1) << "modality " << modality;
        EXPECT_EQ(under.slider->value(), dragged) << "the drag's value stays";
        modal.close();
        EXPECT_EQ(under.releases, 1) << "modality " << modality;

        // The next drag is an ordinary one.
        under.pressAndDrag();
        QTest::mouseRelease(under.slider, Qt::LeftButton, Qt::NoModifier, under.slider->handleCentre());
        EXPECT_EQ(under.releases, 2) << "modality " << modality;
    }
}

TEST(SliderDragEnding, AModalWindowOutsideADragReleasesNothing)
{
    SliderWindow idle(true);
    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    modal.close();
    EXPECT_EQ(idle.releases, 0);
    EXPECT_FALSE(idle.slider->isSliderDown());
}
