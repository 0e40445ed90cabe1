/*
 * Lists missing media and collects a replacement for each, to be applied to the document together
 * on OK. Locate, or a double-click on a row, prepares the one reused file dialog for the selected
 * item's kind of media and opens it without waiting. The chosen path comes back through
 * replaceFileSelected, which records it in the list's model. The document is untouched until
 * accept passes it the model's replacements.
 */
#include "Kinemora/Dialogs/CheckMediaDialog.h"

#include "Kinemora/Dialogs/MissingFilePrompt.h"
#include "Kinemora/Dialogs/MissingMediaModel.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "OrbelFoundation/String.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

namespace MF = Orbel::MotionFramework;

namespace {

// The file dialog's filter and start folder for one kind of media.
struct LocateChoice {
    // Both members are empty for a role that has no kind of file to look for.
    QString filter;
    QString folder;
};

LocateChoice locateChoiceFor(MF::MediaReference::MediaRole role)
{
    // Builds the form QFileDialog parses: a name, then the patterns in parentheses with spaces
    // between them. "Photo files" with *.png and *.jpg becomes "Photo files (*.png *.jpg)".
    const auto filter = [](const QString& name, const QStringList& patterns) {
        return QStringLiteral("%1 (%2)").arg(name, patterns.join(QLatin1Char(' ')));
    };
    Preferences* preferences = Preferences::instance();
    switch (role) {
    case MF::MediaReference::MEDIA_ROLE_IMAGE:
    case MF::MediaReference::MEDIA_ROLE_GRAPHIC:
        return {filter(CheckMediaDialog::tr("Photo files"), DocumentWindowServices::supportedImageFormats()),
                preferences->picturesDirectory()};
    case MF::MediaReference::MEDIA_ROLE_VIDEO:
        return {filter(CheckMediaDialog::tr("Video files"), DocumentWindowServices::supportedVideoFormats()),
                preferences->movieDirectory()};
    case MF::MediaReference::MEDIA_ROLE_AUDIO:
        return {filter(CheckMediaDialog::tr("Audio files"), DocumentWindowServices::supportedAudioFormats()),
                preferences->musicDirectory()};
    // Leaves the switch for the empty choice below, as a value outside the listed roles would.
    case MF::MediaReference::MEDIA_ROLE_NONE:
        break;
    }
    return {};
}

} // namespace

CheckMediaDialog::CheckMediaDialog(QWidget* parent, const std::shared_ptr<DocumentModel>& model,
                                   const std::shared_ptr<MF::MediaReferences>& missing)
    : QDialog(parent)
    , m_document(model)
    , m_missing(missing)
{
    setWindowTitle(tr("Missing Media Manager"));
    setSizeGripEnabled(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // A view does not own its model, so the dialog is made the parent and deletes it.
    m_model = new MissingMediaModel(this);
    m_model->setMissingMedia(m_missing);
    // Created once and kept; locateClicked sets the filter, folder and title anew for each use.
    m_file_dialog = new QFileDialog(this, QString(), QString(), QString());
    m_file_dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog, window-modal over this one.
    m_file_dialog->setOption(QFileDialog::DontUseNativeDialog);

    auto* column = new QVBoxLayout(this);
    // Made without a parent, like the widgets below; adding a widget to an installed layout gives
    // it its parent and so its owner.
    auto* content = new QWidget;
    auto* contentBox = new QVBoxLayout(content);
    contentBox->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(
        tr("Please locate missing media by clicking on individual items and then clicking the Locate button."));
    label->setWordWrap(true);
    contentBox->addWidget(label);

    auto* listArea = new QWidget;
    listArea->setMinimumWidth(320);
    listArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* listBox = new QVBoxLayout(listArea);
    listBox->setContentsMargins(0, 0, 0, 0);
    m_data_view = new QTreeView;
    m_data_view->setObjectName(QStringLiteral("dataView"));
    m_data_view->setRootIsDecorated(false);
    m_data_view->setAlternatingRowColors(true);
    m_data_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_data_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_data_view->setSortingEnabled(false);
    m_data_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The view has no selection model before this call, and selectedRow() depends on one.
    m_data_view->setModel(m_model);
    listBox->addWidget(m_data_view);
    contentBox->addWidget(listArea);

    m_locate_button = new QPushButton(tr("Locate..."));
    contentBox->addWidget(m_locate_button, 0, Qt::AlignRight);
    column->addWidget(content);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    column->addWidget(buttons);

    connect(m_locate_button, &QPushButton::clicked, this, &CheckMediaDialog::locateClicked);
    connect(m_data_view, &QTreeView::doubleClicked, this, &CheckMediaDialog::doubleClicked);
    connect(buttons, &QDialogButtonBox::accepted, this, &CheckMediaDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setFocus(Qt::OtherFocusReason);
}

CheckMediaDialog::~CheckMediaDialog() = default;

int CheckMediaDialog::selectedRow() const
{
    // Selecting a row yields one index per column, all with the same row number, so the first is
    // enough.
    const QModelIndexList rows = m_data_view->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Does nothing without a selected row. Otherwise it returns as soon as the file dialog is open,
// and the result arrives later in replaceFileSelected; a cancelled file dialog changes no
// replacement.
void CheckMediaDialog::locateClicked()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const auto reference = m_model->referenceAt(row);
    const LocateChoice choice = locateChoiceFor(reference->mediaRole());
    m_locate_prompt =
        missingFilePrompt(reference->mediaRole(), Orbel::Foundation::getQString(reference->URL().localFile()));

    // A role without a filter gets an empty list, not a list holding one empty string.
    m_file_dialog->setNameFilters(choice.filter.isEmpty() ? QStringList() : QStringList{choice.filter});
    m_file_dialog->setDirectory(choice.folder);
    // The user sees "Photo files" without the patterns in parentheses.
    m_file_dialog->setOption(QFileDialog::HideNameFilterDetails);
    m_file_dialog->setFileMode(QFileDialog::ExistingFile);
    m_file_dialog->setWindowTitle(m_locate_prompt);
    // Qt finds the slot by this text at run time, so renaming replaceFileSelected or changing its
    // parameter breaks the connection without a compile error. Qt drops the connection again when
    // the file dialog closes.
    m_file_dialog->open(this, SLOT(replaceFileSelected(QString)));
    m_file_dialog->setFocus(Qt::OtherFocusReason);
}

void CheckMediaDialog::doubleClicked(const QModelIndex&)
{
    // The index is unused: the click itself is relied on to have selected the row that
    // locateClicked looks up.
    locateClicked();
}

void CheckMediaDialog::replaceFileSelected(const QString& path)
{
    if (path.isEmpty())
        return;
    Preferences::instance()->setPicturesDirectory(QFileInfo(path).absolutePath());
    const auto replacement = Orbel::Foundation::URL::fromLocalFile(Orbel::Foundation::makeString(path));
    // The row is not carried over from locateClicked but read from the selection again, so a
    // selection lost in the meantime means no replacement is recorded.
    const int row = selectedRow();
    if (row < 0)
        return;
    // The replacement is filed under the missing item's own URL, not under its row.
    m_model->setReplacementURL(m_model->referenceAt(row)->URL(), replacement);
}

void CheckMediaDialog::accept()
{
    // Must come before QDialog::accept(), which emits finished(int): whoever listens then finds
    // the document already updated.
    m_document->updateMediaReferences(m_missing, m_model->replacements());
    QDialog::accept();
}
