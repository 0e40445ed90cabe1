#pragma once
// Where media that old documents carried inside themselves are written: the user's "Music" and "Pictures"
// folders. The setters keep nothing, so the folders are always these.
// Thread contract: main thread only.
#include <QString>

class OldPreferences {
public:
    // Made on first use, never freed.
    static OldPreferences& preferences();

    OldPreferences(const OldPreferences&) = delete;
    OldPreferences& operator=(const OldPreferences&) = delete;

    QString musicDirectory() const;
    QString picturesDirectory() const;
    void setMusicDirectory(const QString& folder);
    void setPicturesDirectory(const QString& folder);

private:
    OldPreferences() = default;
};
