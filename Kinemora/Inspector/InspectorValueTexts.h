#pragma once
// The texts and check-box states every inspector pane shows for the same kinds of value. Thread
// contract: main thread only (they read the system locale and the current translation).
#include "OrbelFoundation/String.h"

#include <QString>

#include <set>

class QCheckBox;

namespace Orbel::Foundation {
class URL;
}

// A tri-state box for the flags of the selected items: checked or unchecked when they agree, else
// partly checked.
void fillTriState(QCheckBox* box, const std::set<bool>& flags);
// "-": the selected items hold more than one value for the field.
QString nullString();
// Where a media file lives: its plain local path, "Document" for media held inside the document, else
// the whole address.
Orbel::Foundation::String whereString(const Orbel::Foundation::URL& url);
// Seconds with one decimal in the system locale, without a trailing zero decimal; "0" below 0.05.
QString secondsString(float seconds);
