#pragma once
// The settings keys of the two video services (the application's settings). Each is read by
// SharingSettings::read; nothing in the program writes them: a user or a test sets them.

namespace Orbel::Rendering::SharingSettingsKeys {

// Hosts, each "host" or "host:port"; every request goes over https to them.
inline constexpr char FacebookWebHost[] = "Sharing/FacebookWebHost";
inline constexpr char FacebookUploadHost[] = "Sharing/FacebookUploadHost";
inline constexpr char YouTubeAccountHost[] = "Sharing/YouTubeAccountHost";
inline constexpr char YouTubeUploadHost[] = "Sharing/YouTubeUploadHost";
// The host of the page of an uploaded video.
inline constexpr char YouTubeWebHost[] = "Sharing/YouTubeWebHost";
// The host of the service's schema namespaces in the upload's Atom entry (a name, never fetched).
inline constexpr char YouTubeSchemaHost[] = "Sharing/YouTubeSchemaHost";

// The program's identities at the services.
inline constexpr char FacebookApplicationId[] = "Sharing/FacebookApplicationId";
inline constexpr char YouTubeDeveloperKey[] = "Sharing/YouTubeDeveloperKey";

// Milliseconds a transfer may go without moving a byte before it is abandoned.
inline constexpr char TransferTimeout[] = "Sharing/TransferTimeoutMilliseconds";
// A PEM file of certificate authorities trusted next to the system's.
inline constexpr char ExtraCertificateAuthorities[] = "Sharing/ExtraCertificateAuthoritiesFile";

} // namespace Orbel::Rendering::SharingSettingsKeys
