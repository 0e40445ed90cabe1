// The names the missing-media question gives: sorted by file name, each path once, at most five names and
// then how many more, with every path as the details only when names were left out.
#include "Kinemora/Dialogs/MissingMediaSummary.h"

#include <gtest/gtest.h>

namespace {

TEST(MissingMediaSummary, NamesTheFirstFewSortedAndCountsTheRest)
{
    struct Case {
        const char* what;
        QStringList paths;
        QString names;
        QString details;
    };
    const QStringList six = {"/f/6.png", "/f/2.png", "/f/4.png", "/f/1.png", "/f/5.png", "/f/3.png"};
    const Case cases[] = {
        {"nothing", {}, "", ""},
        {"one", {"/Trip/lake.png"}, "lake.png", ""},
        {"the same file twice", {"/Trip/lake.png", "/Trip/lake.png"}, "lake.png", ""},
        {"by name, then folder", {"/b/lake.png", "/a/lake.png", "/c/hill.png"}, "hill.png\nlake.png\nlake.png", ""},
        {"five", six.mid(0, 5), "1.png\n2.png\n4.png\n5.png\n6.png", ""},
        {"six", six, "1.png\n2.png\n3.png\n4.png\n5.png\nand 1 more",
         "/f/1.png\n/f/2.png\n/f/3.png\n/f/4.png\n/f/5.png\n/f/6.png"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const MissingMediaSummary summary = summarizeMissingMedia(row.paths);
        EXPECT_EQ(summary.names, row.names);
        EXPECT_EQ(summary.details, row.details);
    }
}

} // namespace
