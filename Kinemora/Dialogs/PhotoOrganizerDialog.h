#pragma once
// "Photo Organizer": the sequence clips of one photo track as numbered thumbnails, reordered by dragging
// or by the three sorts; OK rearranges the track in that order as one undo step, Cancel changes nothing.
// Made for one command and opened window-modal by its window.
// Thread contract: main thread only.
#include <QDialog>

#include <memory>

#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>

class DocumentModel;
class ImageListModel;
class ImageListView;
class PhotoDocumentTrack;

class PhotoOrganizerDialog : public QDialog {
    Q_OBJECT

public:
    PhotoOrganizerDialog(QWidget* parent, std::shared_ptr<DocumentModel> model,
                         boost::shared_ptr<PhotoDocumentTrack> track);

    ImageListModel* listModel() const { return m_list_model; }
    ImageListView* listView() const { return m_list_view; }

public slots:
    void sortByDate();
    void sortByName();
    void sortRandomly();
    void accept() override;

private:
    std::shared_ptr<DocumentModel> m_model;
    boost::shared_ptr<PhotoDocumentTrack> m_track;
    ImageListModel* m_list_model = nullptr;
    ImageListView* m_list_view = nullptr;
    // A thumbnail that arrives while the dialog is open shows in its row.
    boost::signals2::scoped_connection m_picture_connection;
};
