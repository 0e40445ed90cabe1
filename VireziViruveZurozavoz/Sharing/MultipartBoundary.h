#pragma once
// The boundary of a multipart upload body: 128 random bits from the system's generator as 32 hex
// digits, drawn again while any of the texts that go into the body holds it.
// Thread contract: thread-safe.
#include <QByteArray>
#include <QList>

namespace Orbel::Rendering {

QByteArray makeMultipartBoundary(const QList<QByteArray>& texts);

} // namespace Orbel::Rendering
