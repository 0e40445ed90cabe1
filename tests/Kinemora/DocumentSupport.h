#pragma once
// Document models for tests: a window that records what the model tells it, a model made from the
// current preferences with such a window, and a model's file text written and read.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Document/DocumentModelWindow.h"
#include "MotionFramework/Core/Clip.h"
#include "OrbelFoundation/ArchiveTestSupport.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace Kinemora::Testing {

class RecordingDocumentWindow : public DocumentModelWindow {
public:
    void tracksChanged() override { heard.push_back("tracks"); }
    void imageSourceChangedForSequenceClip(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip,
                                           bool flag) override
    {
        heard.push_back(std::string("picture ") + (flag ? "true" : "false"));
        pictureClips.push_back(clip);
    }

    std::vector<std::string> heard;
    std::vector<std::shared_ptr<Orbel::MotionFramework::NewClip>> pictureClips;
};

inline std::shared_ptr<DocumentModel> newDocument(DocumentModelWindow* window = nullptr)
{
    return std::make_shared<DocumentModel>(window);
}

// The document's file text.
inline QByteArray documentText(const std::shared_ptr<DocumentModel>& model)
{
    const auto root = makeArchiver(L"kinemora");
    Orbel::Foundation::String typeName;
    model->archive(root, typeName);
    EXPECT_EQ(typeName, Orbel::Foundation::String(L"document"));
    return archiveBytes(root);
}

// A new document read from a file text.
inline std::shared_ptr<DocumentModel> readDocument(const QByteArray& text)
{
    const auto model = newDocument();
    model->unarchive(parseRoot(text));
    return model;
}

} // namespace Kinemora::Testing
