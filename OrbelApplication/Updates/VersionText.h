#pragma once
// Version texts of the update check: comparing, shortening for display, and the system's name and
// release. Any thread.
class QString;

namespace Orbel::Application {

// 1 when a is the later version, -1 when b is, 0 when equal: dot-separated numbers compared from the
// left, the shorter padded with 0, a part that is not a plain number counting as 0.
int compareVersions(const QString& a, const QString& b);
// The first three parts of a version with four or more parts; a shorter version as it is.
QString TruncatedVersionString(const QString& version);
// The system's name ("Linux") and its release (empty when unknown).
void getOsVersion(QString& name, QString& release);

} // namespace Orbel::Application
