#pragma once
// The codec options dialog as the runner the movie formats' customize calls (Formats/CodecOptions.h).
// Thread contract: main thread only.
#include <optional>

#include "VireziViruveZurozavoz/Formats/CodecOptions.h"

namespace Orbel::Rendering {

// Builds the dialog over the parent with the request's values and sections, runs it modally and
// returns what the user accepted.
std::optional<CodecOptionsChoice> runCodecOptionsDialog(QWidget* parent, const CodecOptionsRequest& request);

// Makes runCodecOptionsDialog the runner; the program calls it once at start-up.
void installCodecOptionsDialog();

} // namespace Orbel::Rendering
