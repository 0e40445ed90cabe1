// Group for Layout over the selected slides, and the sample grouping of the first selected slide with
// three titles; ungrouping changes nothing. Each is one command with the selection recorded: one undo
// step when it changed something, none when nothing suited it.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Selection/SelectionDescription.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentCommandBracket.h"
#include "Kinemora/Window/StyledTitle.h"

#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/ObjectClips/CharacterStyle.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/String.h"

#include <array>
#include <vector>

namespace MF = Orbel::MotionFramework;

namespace {

// Every layer of the sample group covers the whole group from its start.
const Orbel::geometry::Rectangle GroupLayerFrame(0, 0, 1, 1);

// A group of the clip's shape holding three sample titles with a copy of the clip second from the bottom.
std::shared_ptr<MF::NewCompositedClip> sampleGroupOf(const std::shared_ptr<MF::NewClip>& clip, const QString& text)
{
    const float aspectRatio = clip->aspectRatio();
    const double duration = clip->duration().seconds();
    const auto group = std::make_shared<MF::NewCompositedClip>(aspectRatio);
    group->setClipType(1);
    group->setValueForClipAttribute(Orbel::Foundation::String(L"vertical"),
                                    Orbel::Foundation::String(L"timeline-element-orientation"));

    const Preferences& preferences = *Preferences::instance();
    const MF::MediaTime fadeIn(preferences.titleFadeInTime());
    const MF::MediaTime fadeOut(preferences.titleFadeOutTime());
    std::array<std::shared_ptr<MF::NewTitleClip>, 3> titles;
    const std::array<float, 3> corners = {0.1f, 0.2f, 0.3f};
    for (std::size_t index = 0; index < titles.size(); ++index)
        titles[index] =
            makeStyledTitle(text, preferences.titleAttributes(), Orbel::geometry::Point(corners[index], corners[index]),
                            aspectRatio, MF::MediaTime(static_cast<float>(0.75 * duration)), fadeIn, fadeOut);

    group->addClip(titles[0], GroupLayerFrame, MF::MEDIA_TIME_ZERO);
    group->addClip(clip->copy(false), GroupLayerFrame, MF::MEDIA_TIME_ZERO);
    group->addClip(titles[1], GroupLayerFrame, MF::MEDIA_TIME_ZERO);
    group->addClip(titles[2], GroupLayerFrame, MF::MEDIA_TIME_ZERO);

    const double start = 0.25 * duration;
    for (std::size_t index = 0; index < titles.size(); ++index)
        titles[index]->setObjectClipStartTime(MF::MediaTime(static_cast<float>(start + 0.05 * index)));
    return group;
}

} // namespace

void DocumentWindow::groupPhotos()
{
    DocumentCommandBracket command(*this);
    const std::vector<std::shared_ptr<MF::NewClip>> clips = m_selection->selectedSequenceClips();
    if (!clips.empty()) {
        const std::shared_ptr<DocumentModel> model = documentModel();
        const auto photo_track = model->photoTrackForSequenceClip(clips.front());
        DoThrowCheck(photo_track != NULL);
        // Copies take the grouped photos' places and every clip keeps its time: the sound and the titles
        // stay where they are, titles linked to a photo follow its copy, and the same places stay selected.
        const SelectionDescription selected = m_selection->selectionDescription();
        std::vector<unsigned int> places;
        for (const auto& clip : clips)
            places.push_back(photo_track->indexOfSequenceClip(clip));
        model->keepingMediaInPlace([&] { photo_track->groupSequenceClips(clips); });
        for (std::size_t i = 0; i < clips.size(); ++i)
            if (places[i] < photo_track->sequenceClipCount())
                model->moveLinks(clips[i], photo_track->sequenceClipAtIndex(places[i]));
        m_selection->copyFromSelectionDescription(selected);
    }
    m_selection->validate();
    command.selectionAfterEdit();
}

void DocumentWindow::groupItems()
{
    DocumentCommandBracket command(*this);
    const std::vector<std::shared_ptr<MF::NewClip>> clips = m_selection->selectedSequenceClips();
    const std::shared_ptr<MF::NewClip> clip = clips.empty() ? nullptr : clips.front();
    if (const auto container = clip ? clip->connectedClipContainer() : nullptr) {
        const auto group = sampleGroupOf(clip, tr("Monkey Brain"));
        container->clipConnectorAtIndex(container->indexOfClip(clip))->setClip(group);
    }
    m_selection->validate();
    command.selectionAfterEdit();
}

void DocumentWindow::ungroupItems()
{
    DocumentCommandBracket command(*this);
    m_selection->validate();
    command.selectionAfterEdit();
}
