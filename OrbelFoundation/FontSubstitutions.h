#pragma once
// The platform font families that documents and the system font name are not installed on Linux; they
// are mapped to fonts that Debian ships (fonts-dejavu-core), so that text measures the same on every
// machine. Archives keep the original family names.
namespace Orbel::Graphics {

// Installs the mappings once per process; safe to call from any thread and any number of times.
void installFontSubstitutions();

} // namespace Orbel::Graphics
