/*
 * Lets the user arrange the photos of one track in a list and applies the new order to the track
 * on OK. Dragging in the view and the sort buttons change only the list model, which reads the
 * track and holds the order until then. accept() takes that order as indexes and passes it to the
 * track within one undo group. While the dialog is open, a signal of the composited clip tells the
 * model about new pictures.
 */
#include "Kinemora/Dialogs/PhotoOrganizerDialog.h"

#include "Kinemora/Dialogs/ImageListModel.h"
#include "Kinemora/Dialogs/ImageListView.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

PhotoOrganizerDialog::PhotoOrganizerDialog(QWidget* parent, std::shared_ptr<DocumentModel> model,
                                           boost::shared_ptr<PhotoDocumentTrack> track)
    : QDialog(parent, Qt::Sheet)
    , m_model(std::move(model))
    , m_track(std::move(track))
{
    setWindowTitle(tr("Photo Organizer"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setSizeGripEnabled(true);

    m_list_model = new ImageListModel(this);
    m_list_model->setPhotoDocumentTrack(m_track);
    m_list_view = new ImageListView;
    m_list_view->setModel(m_list_model);
    // Without a model or its motion model the dialog still works, but pictures that change later
    // are not announced to the list.
    if (m_model && m_model->motionModel()) {
        const auto master = m_model->motionModel()->compositedClip();
        // The lambda uses this and the list model. The scoped connection ends with the dialog's
        // members, before the base class deletes the child model, so no late signal reaches a
        // deleted object.
        m_picture_connection = master->imageSourceChangedSignal().connect(
            [this](const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip, bool) {
                m_list_model->clipPictureChanged(clip);
            });
    }

    auto* sorts = new QHBoxLayout;
    sorts->setContentsMargins(0, 0, 0, 0);
    // The texts are only marked for translation here; tr() looks them up in the loop, so a new
    // sort needs just one more entry.
    const struct {
        const char* text;
        void (PhotoOrganizerDialog::*slot)();
    } buttons[] = {{QT_TR_NOOP("Sort by Date"), &PhotoOrganizerDialog::sortByDate},
                   {QT_TR_NOOP("Sort by Name"), &PhotoOrganizerDialog::sortByName},
                   {QT_TR_NOOP("Sort Randomly"), &PhotoOrganizerDialog::sortRandomly}};
    for (const auto& button : buttons) {
        auto* push = new QPushButton(tr(button.text));
        // Push buttons in a dialog are auto-default unless told otherwise, and a focused sort
        // button would then take the Enter key from OK.
        push->setAutoDefault(false);
        connect(push, &QPushButton::clicked, this, button.slot);
        sorts->addWidget(push);
    }

    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(m_list_view);
    content->addLayout(sorts);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(box, &QDialogButtonBox::accepted, this, &PhotoOrganizerDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &PhotoOrganizerDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(content);
    layout->addWidget(box);
    setFocus(Qt::OtherFocusReason);
}

void PhotoOrganizerDialog::sortByDate()
{
    m_list_model->sortByDate();
}

void PhotoOrganizerDialog::sortByName()
{
    m_list_model->sortByName();
}

void PhotoOrganizerDialog::sortRandomly()
{
    m_list_model->sortRandomly();
}

// Without a model or a track there is nothing to reorder, and the dialog simply closes as
// accepted.
void PhotoOrganizerDialog::accept()
{
    if (!m_model || !m_track) {
        QDialog::accept();
        return;
    }
    const std::vector<unsigned int> order = m_list_model->newIndexes();
    // The lambda holds order by reference, so it has to run before this method returns. The dialog
    // closes inside the group, so changes made by slots called directly on acceptance fall within
    // the same group.
    m_model->inUndoGroup([&] {
        m_track->reorderByIndex(order);
        QDialog::accept();
    });
}
