#pragma once
// What a file dialog that looks for a missing file says, by the file's kind: "Please select photo to
// replace" (photos and graphics), "... video ..." or "... audio ...", then the missing file's name in
// double quotes. Empty for a reference of no kind.
// Thread contract: main thread only (translated text).
#include "MotionFramework/Core/MediaReference.h"

#include <QString>

QString missingFilePrompt(Orbel::MotionFramework::MediaReference::MediaRole role, const QString& missingPath);
