#pragma once
// The keyed XML archive in one include: nodes and writer, reader, type registry and typed values.
#include "OrbelFoundation/ArchiveValues.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/Unarchiver.h"
#include "OrbelFoundation/UnarchiverManager.h"
#include "OrbelFoundation/UnarchiverNode.h"
