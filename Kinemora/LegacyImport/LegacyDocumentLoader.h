#pragma once
// Reads a document of the two oldest formats (a platform keyed archive) into a document model: its
// aspect ratio, background colour, name, movie size and frame rate, and its old layers as photo, object and
// audio tracks appended in the order of the layers.
// Thread contract: main thread only.
#include <QByteArray>

#include <memory>
#include <stdexcept>

#include "Kinemora/LegacyImport/LeftOutOfImport.h"
#include "Kinemora/LegacyImport/TitleClipV4.h"

class DocumentModel;

// A keyed archive without the old document's movie (its "composited-clip"): nothing of it is a document.
class OldArchiveWithoutMovie : public std::runtime_error {
public:
    OldArchiveWithoutMovie();
};

// Bytes that are no keyed archive throw std::runtime_error and leave the model as it was, and so does an
// archive that holds no movie (OldArchiveWithoutMovie); a conversion that fails passes its exception on,
// with the model as far as it was read. A ratio, movie size or frame rate that is missing, not finite or not
// above 0 keeps the document's own. What the import could not bring over (clips of a kind without
// counterpart, pictures that became blank slides, effect parameters not read, a photo layer's clips that are
// no photo with key frames) is given back, and each goes to standard error too. The caller switches undo
// off. No typeset size measures each title's text.
LeftOutOfImport LoadMacDataV4(const std::shared_ptr<DocumentModel>& model, const QByteArray& data,
                              const TitleTypesetSize& typesetSize = {});
