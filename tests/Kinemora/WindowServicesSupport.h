/*
 * Answers a view without a real window behind it: the getters hand back the held document and
 * selection, the play time or null, and the void methods append their own name to one string list.
 * Getters leave no entry there, so the list reads as the sequence of commands and notifications
 * the view sent. Apart from that entry the commands do nothing, except that setting the play time
 * also changes what the getter returns next.
 */
#pragma once
// A stand-in for the document window that drives a view alone: it holds a document and a selection,
// keeps a play time, and writes down every call a view makes of it, in order.
#include "Kinemora/Window/DocumentWindowServices.h"

#include <QStringList>

#include <memory>

namespace Kinemora::Testing {

class RecordingWindowServices : public DocumentWindowServices {
public:
    RecordingWindowServices(std::shared_ptr<DocumentModel> model, std::shared_ptr<Selection> selection)
        : m_model(std::move(model))
        , m_selection(std::move(selection))
    {
    }
    ~RecordingWindowServices() override = default;

    std::shared_ptr<DocumentModel> documentModel() const override { return m_model; }
    const std::shared_ptr<Selection>& selection() const override { return m_selection; }
    // No key frame is selected here whatever the selection holds, and a view under test has to
    // cope with null from this and the other getters that return it.
    std::shared_ptr<Orbel::MotionFramework::KeyFrame> selectedKeyFrame() const override { return nullptr; }
    ActionManager* actionManager() const override { return nullptr; }
    void documentModelChanged() override { calls << "documentModelChanged"; }
    void recordSelectionForUndo(const std::shared_ptr<Selection>&) override { calls << "recordSelectionForUndo"; }
    QWidget* windowWidget() override { return nullptr; }

    QScrollArea* timelineScrollArea() const override { return nullptr; }
    QWidget* timelineRuler() const override { return nullptr; }
    QWidget* trackRuler() const override { return nullptr; }

    float playTime() const override { return m_play_time; }
    void setPlayTime(float seconds) override
    {
        // The time is kept in full while the entry is rounded to two decimals: 1.5 seconds is
        // logged as "setPlayTime 1.50".
        m_play_time = seconds;
        calls << QStringLiteral("setPlayTime %1").arg(double(seconds), 0, 'f', 2);
    }
    void beginScrubbing() override { calls << "beginScrubbing"; }
    void continueScrubbing() override { calls << "continueScrubbing"; }
    void endScrubbing() override { calls << "endScrubbing"; }
    void beginTimelineTracking() override { calls << "beginTimelineTracking"; }
    void continueTimelineTracking() override { calls << "continueTimelineTracking"; }
    void endTimelineTracking() override { calls << "endTimelineTracking"; }
    void beginningPreviewPressed() override { calls << "beginningPreviewPressed"; }
    void playPreviewPressed() override { calls << "playPreviewPressed"; }
    void endPreviewPressed() override { calls << "endPreviewPressed"; }

    // The entry is the bare name, so a drop's event, clip and time can't be checked from the list.
    void processMimeData(QDropEvent*, const std::shared_ptr<Orbel::MotionFramework::NewClip>&, float) override
    {
        calls << "processMimeData";
    }
    void insertKeyFrame(const std::shared_ptr<Orbel::MotionFramework::KeyFrame>&, InsertionPosition) override
    {
        calls << "insertKeyFrame";
    }
    void clearKeyFrame(const std::shared_ptr<Orbel::MotionFramework::KeyFrame>&) override { calls << "clearKeyFrame"; }
    void motionTemplatesPressed() override { calls << "motionTemplatesPressed"; }
    void editTransitionPressed() override { calls << "editTransitionPressed"; }

    // Grows for the life of the object; a test that looks at one step alone has to clear it first.
    QStringList calls;

private:
    std::shared_ptr<DocumentModel> m_model;
    std::shared_ptr<Selection> m_selection;
    float m_play_time = 0;
};

} // namespace Kinemora::Testing
