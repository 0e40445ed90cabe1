#pragma once
// Where a downloaded update goes and what it must prove: the running program's folder, the program that
// starts again after the restart, and the publisher's public key. The program folder holds "Info.plist"
// with the version ("CFBundleVersion") and the "relaunch" tool beside the programs. Main thread only.
#include "Platform/Installation/FolderReplacement.h"

#include <QByteArray>
#include <QString>

namespace Orbel::Application {

struct UpdateInstallation {
    // The folder replaced by the update; the new one arrives in the archive as a folder named after the
    // program's full name.
    QString programFolder;
    // Started by the relaunch tool once this process has ended.
    QString programPath;
    // The raw Ed25519 public key downloads are checked against; empty: nothing installs.
    QByteArray publisherKey;
    // The renames of the replacement (the file system's unless a test makes one fail).
    Kinemora::Platform::RenameFolder rename;
};

// The running executable's folder and path, and the key the program was built with (the build setting
// KINEMORA_UPDATE_PUBLIC_KEY, base64; none by default).
UpdateInstallation runningProgramInstallation();

// The "CFBundleVersion" of a program folder's "Info.plist"; empty when there is none.
QString programFolderVersion(const QString& folder);

// The free name the old folder takes while it is replaced, beside it: "Name (5.2)", then "Name (5.2) 1" up
// to 998 (with the suffix kept last: "Name (5.2) 1.app"); empty when all are taken.
QString sideNameForProgramFolder(const QString& folder);

} // namespace Orbel::Application
