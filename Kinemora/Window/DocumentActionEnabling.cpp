/*
 * Turns the window's state into an ordered list of action names, reading nothing but its argument.
 * Names appended without a condition apply in every state; the others are added between them as
 * the flags allow, so the order stays fixed whichever are left out.
 */
#include "Kinemora/Window/DocumentActionEnabling.h"

QStringList documentActionsToEnable(const DocumentActionState& state)
{
    // Present even for a default state, with nothing selected and no photo track.
    QStringList names = {"documentInfo",    "gatherMedia",  "checkMedia",     "import",
                         "makeMovie",       "cut",          "copy",           "paste",
                         "delete",          "selectAll",    "addKeyFrame",    "insertKeyFrame",
                         "removeKeyFrame",  "zoomKeyFrame", "unzoomKeyFrame", "reverseKeyFrames",
                         "motionTemplates", "splitPath",    "joinPath",       "addMarker"};
    if (state.alignmentEdgesEnabled)
        names << "alignCenters"
              << "alignHorizontalCenters"
              << "alignVerticalCenters"
              << "alignLeft"
              << "alignRight"
              << "alignTop"
              << "alignBottom";
    if (state.alignmentSizesEnabled)
        names << "alignSizes";
    names << "addPhotoTrack";
    // Shared by the grouping, effect and label actions below, so one selected clip is enough for
    // each of them.
    const bool clipsSelected = state.selectedSequenceClips >= 1;
    if (clipsSelected)
        names << "groupItems"
              << "groupPhotos"
              << "applyEffect";
    // The flag alone is not enough: with an effect group selected but 0 sequence clips, the name
    // is left out.
    if (clipsSelected && state.effectGroupSelected)
        names << "editEffect";
    if (clipsSelected && state.selectedClipHoldsEffect)
        names << "removeEffect";
    names << "rotateRight"
          << "rotateLeft"
          << "flipHorizontally"
          << "flipVertically";
    if (state.commonMotionPath)
        names << "replacePhoto";
    // Adds to replacePhoto rather than taking its place: a missing photo file enables both names.
    if (state.commonMotionPath && state.commonPhotoFileMissing)
        names << "replaceMissingPhoto";
    // Needs no second flag, because commonVideoMissing already covers both the single video and
    // its missing file.
    if (state.commonVideoMissing)
        names << "replaceMissingVideo";
    names << "selectNextPhoto"
          << "selectPreviousPhoto"
          << "addBlankImage"
          << "insertBlankImage";
    // The audio branch below appends the same two names and nothing removes duplicates, so a state
    // meeting both conditions lists them twice.
    if (state.commonMotionPath)
        names << "showMediaFile"
              << "openMediaFile";
    names << "recordAudio"
          << "addAudioTrack"
          << "fitPhotosToAudio"
          << "trimAudio"
          << "splitAudio";
    // With exactly one audio clip, either this branch or the next one runs, depending on
    // selectedAudioValid. With 0 or 2 clips neither does, and the flag has no effect.
    if (state.selectedAudioClips == 1 && !state.selectedAudioValid)
        names << "replaceMissingAudio";
    if (state.selectedAudioClips == 1 && state.selectedAudioValid)
        names << "showMediaFile"
              << "openMediaFile";
    names << "addTitle"
          << "addGraphic"
          << "addTitleTrack";
    if (clipsSelected)
        names << "labelPhotos";
    if (state.titleSelected)
        names << "bold"
              << "italic"
              << "underline"
              << "normal"
              << "subscript"
              << "superscript"
              << "copyStyle"
              << "pasteStyle"
              << "makeDefaultStyle"
              << "alignTextLeft"
              << "alignTextCenter"
              << "alignTextJustify"
              << "alignTextRight";
    names << "play"
          << "playFullScreen";
    if (state.photoWideEditorShown)
        names << "zoomIn"
              << "zoomOut";
    if (state.hasPhotoTrack)
        names << "openPhotoOrganizer";
    names << "help"
          << "moveScrubberToBeginning"
          << "moveScrubberToEnd"
          << "showKeyFrames"
          << "openGallerist";
    return names;
}
