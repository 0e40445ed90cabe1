/*
 * Opens a change bracket on the given model and empties its pointer on closing, so a second close
 * or a null model does nothing.
 */
#include "ModelChangeRecorder.h"

#include "MotionFramework/Composition/MotionModel.h"

ModelChangeRecorder::ModelChangeRecorder(const std::shared_ptr<Orbel::MotionFramework::NewMotionModel>& model)
    : m_model(model)
{
    if (m_model)
        m_model->beginChanges();
}

ModelChangeRecorder::~ModelChangeRecorder()
{
    endChanges();
}

void ModelChangeRecorder::endChanges()
{
    if (!m_model)
        return;
    const auto model = std::move(m_model);
    model->endChanges();
}
