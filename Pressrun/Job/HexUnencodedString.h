#pragma once
// The paths of the render tool's "-encoded-utf8" options: hexadecimal digits of UTF-8 bytes.
// Thread contract: pure.
class QString;

namespace Pressrun {

// Hexadecimal pairs to bytes (either case; other characters skipped; pairs counted from the end, so a
// lone leading digit is a byte of its own), then the bytes up to the first zero byte read as UTF-8.
QString hexUnencodedStringUtf8(const QString& encoded);

} // namespace Pressrun
