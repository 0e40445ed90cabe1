#pragma once
// Undo and redo of an edit with the archive as the oracle: undo gives back the bytes from before the
// edit, redo those from after it.
#include <gtest/gtest.h>

#include <QByteArray>

#include <functional>

#include "OrbelFoundation/Observer.h"

namespace Kinemora::Testing {

// Runs the edit as one undo group of the observer, then undoes, redoes and undoes it again, comparing
// archive() with the bytes from before and after the edit each time. The edit must change the archive.
// `checkEdited`, when given, runs after the edit and after the redo. Ends with the edit undone.
inline void checkUndoRedoByArchive(Orbel::Foundation::Observer& observer, const std::function<QByteArray()>& archive,
                                   const std::function<void()>& edit, const std::function<void()>& checkEdited = {})
{
    const QByteArray before = archive();
    observer.beginUndoGroup();
    edit();
    observer.endUndoGroup();
    const QByteArray after = archive();
    ASSERT_NE(after, before) << "the edit left the archive as it was";
    if (checkEdited)
        checkEdited();
    observer.undo();
    EXPECT_EQ(archive(), before) << "after undo";
    observer.redo();
    EXPECT_EQ(archive(), after) << "after redo";
    if (checkEdited)
        checkEdited();
    observer.undo();
    EXPECT_EQ(archive(), before) << "after the second undo";
}

} // namespace Kinemora::Testing
