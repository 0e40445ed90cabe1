#pragma once
// Reads a document of the two oldest formats (a platform keyed archive) into a document model: its
// aspect ratio, background colour, name, movie size and frame rate, and its old layers as photo, object and
// audio tracks appended in the order of the layers.
// Thread contract: main thread only.
#include <QByteArray>

#include <memory>

#include "Kinemora/LegacyImport/TitleClipV4.h"

class DocumentModel;

// Bytes that are no keyed archive throw std::runtime_error and leave the model as it was; a conversion that
// fails passes its exception on, with the model as far as it was read. A ratio, movie size or frame rate
// that is missing, not finite or not above 0 keeps the document's own. A layer's clip the track cannot
// hold (a photo that is no motion path or has no key frames) is left out with a warning. The caller
// switches undo off. No typeset size measures each title's text.
void LoadMacDataV4(const std::shared_ptr<DocumentModel>& model, const QByteArray& data,
                   const TitleTypesetSize& typesetSize = {});
