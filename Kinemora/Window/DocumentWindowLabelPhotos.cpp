// "Label Photos...": a caption for every selected slide, made of the items chosen in the dialog, as a
// title linked to the slide so that it shows exactly while the slide does, inside the frame. The new rows
// are scrolled into the timeline's view.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Dialogs/SequenceClipFacts.h"
#include "Kinemora/Dialogs/TitleTemplate.h"
#include "Kinemora/Dialogs/TitleTemplateDialog.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Window/StyledTitle.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/ObjectClips/CharacterStyle.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/ObjectClips/TitleFrameFit.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/Uuid.h"

#include <QLocale>

namespace MF = Orbel::MotionFramework;

namespace {

// A label lies over the whole frame of its track, made 5 s long with fades of 0.5 s before it takes its
// slide's timing.
const Orbel::geometry::Rectangle LabelFrame(0, 0, 1, 1);
constexpr float LabelDuration = 5;
constexpr float LabelFade = 0.5f;

void storeLabelRecipe(MF::NewTitleClip& title, const TitleTemplate& recipe)
{
    title.setValueForClipAttribute(Orbel::Foundation::makeString(recipe.options.join(QLatin1Char(' '))),
                                   TitleTemplateAttributes::Options);
    title.setValueForClipAttribute(recipe.separatorEnum, TitleTemplateAttributes::SeparatorEnum);
    title.setValueForClipAttribute(Orbel::Foundation::makeString(recipe.prefix), TitleTemplateAttributes::Prefix);
    title.setValueForClipAttribute(Orbel::Foundation::makeString(recipe.suffix), TitleTemplateAttributes::Suffix);
}

} // namespace

void DocumentWindow::labelPhotos()
{
    auto* dialog = new TitleTemplateDialog(this);
    connect(dialog, &QDialog::finished, this, &DocumentWindow::labelPhotosDialogDone);
    dialog->open();
    dialog->setFocus(Qt::OtherFocusReason);
}

void DocumentWindow::labelPhotosDialogDone(int result)
{
    auto* dialog = qobject_cast<TitleTemplateDialog*>(sender());
    if (!dialog)
        return;
    disconnect(dialog, &QDialog::finished, this, &DocumentWindow::labelPhotosDialogDone);
    dialog->deleteLater();
    const auto model = documentModel();
    if (result != QDialog::Accepted || !model)
        return;

    TitleTemplate recipe;
    recipe.options = dialog->options();
    recipe.separatorEnum = dialog->separatorEnum();
    recipe.prefix = dialog->prefixString();
    recipe.suffix = dialog->suffixString();
    const QLocale locale = QLocale::system();
    const MF::CharacterStyle style = Preferences::instance()->titleAttributes();
    const float aspectRatio = model->motionModel()->aspectRatio();
    const auto slides = m_selection->selectedSequenceClips();

    // Made when first needed; labels alternate between them, so that neighbours' labels never meet.
    boost::shared_ptr<ObjectDocumentTrack> tracks[2];
    model->inUndoGroup([&] {
        int next = 0;
        for (const auto& slide : slides) {
            if (!slide)
                continue;
            const QString text = recipe.labelFor(sequenceClipFacts(*slide), QDateTime::currentDateTime(), locale);
            if (text.isEmpty())
                continue;
            auto& track = tracks[next];
            if (!track)
                track = model->addObjectTrack();
            const auto title =
                makeStyledTitle(text, style, Orbel::geometry::Point(0.1f, 0.1f), aspectRatio,
                                MF::MediaTime(LabelDuration), MF::MediaTime(LabelFade), MF::MediaTime(LabelFade));
            // A label too long for the usual place moves in, and one larger than the frame is made smaller.
            MF::fitNewTitleInsideFrame(*title, aspectRatio);
            storeLabelRecipe(*title, recipe);
            track->compositedClip()->addClip(title, LabelFrame, MF::MEDIA_TIME_ZERO);
            selectWholeText(*title);
            title->setValueForClipAttribute(slide->uuid().toString(), DocumentModel::SyncTimingClipAttribute);
            model->clipTimingChanged(slide);
            next = 1 - next;
        }
    });
    m_timeline->scrollTracksToVisible({tracks[0], tracks[1]});
}
