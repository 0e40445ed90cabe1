#pragma once
// A change bracket on a motion model for a scope: beginChanges when made, endChanges once, at endChanges()
// or when destroyed, whichever comes first. Brackets nest as the model's do.
// Thread contract: main thread only.
#include <memory>

namespace Orbel::MotionFramework {
class NewMotionModel;
}

class ModelChangeRecorder {
public:
    explicit ModelChangeRecorder(const std::shared_ptr<Orbel::MotionFramework::NewMotionModel>& model);
    ~ModelChangeRecorder();
    ModelChangeRecorder(const ModelChangeRecorder&) = delete;
    ModelChangeRecorder& operator=(const ModelChangeRecorder&) = delete;

    void endChanges();

private:
    std::shared_ptr<Orbel::MotionFramework::NewMotionModel> m_model;
};
