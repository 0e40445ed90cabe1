#pragma once
// Document models for tests: a window that records what the model tells it, and a model made from the
// current preferences with such a window.
#include <memory>
#include <string>
#include <vector>

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Document/DocumentModelWindow.h"
#include "MotionFramework/Core/Clip.h"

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

} // namespace Kinemora::Testing
