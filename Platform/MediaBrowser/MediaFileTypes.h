#pragma once
// The files the browsers show, by suffix (compared without case).
// Thread contract: thread-safe.
#include <QStringList>

namespace Kinemora::Platform {

// "*.<suffix>" patterns of every image format Qt reads plus the movie suffixes.
QStringList photoNameFilters();
// True for the movie suffixes (mov, mp4, m4v, avi), which get a generic icon instead of a thumbnail.
bool isVideoFile(const QString& path);
// "*.<suffix>" patterns of the audio files of the music list.
QStringList musicNameFilters();

} // namespace Kinemora::Platform
