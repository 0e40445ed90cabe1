#pragma once
// The font family an old title names by its PostScript name ("Helvetica-BoldOblique", "TimesNewRomanPSMT").
// Thread contract: main thread (the font database).
#include <QString>

// An installed family whose letters match the name's family part, ignoring case, spaces and the
// "PSMT", "PS" and "MT" endings; otherwise that part split into words at its capitals ("LucidaGrande" is
// "Lucida Grande"), which the font substitutions and fontconfig then stand in for.
QString familyForPostScriptName(const QString& postScriptName);
