#pragma once
// Prepares an old document's bytes for the keyed-archive reader: every "<real>nan</real>" (a real that is
// not a number, as an XML property list writes it) becomes "<real>0.0</real>", of the same length, so every
// offset stays valid. Nothing else changes.
// Thread contract: reentrant.
#include <QByteArray>

// The same buffer (sharing its bytes) when nothing was replaced, else an edited copy.
QByteArray cleanForKeyedUnarchiver(const QByteArray& bytes);
