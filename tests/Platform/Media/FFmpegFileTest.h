#pragma once
// A test whose media files the ffmpeg tool makes in a folder of its own; skipped without the tool.
#include "MediaFixtures.h"

#include "Support/TemporaryFolder.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace Kinemora::Testing {

class FFmpegFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!haveFFmpegTool())
            GTEST_SKIP() << "the ffmpeg tool is not installed";
    }

    // Makes the file from the arguments; its path.
    QString make(const QString& name, const QStringList& arguments)
    {
        const QString path = folder.filePath(name);
        const QString error = runFFmpeg(arguments + QStringList{path});
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return path;
    }

    TemporaryFolder folder;
};

} // namespace Kinemora::Testing
