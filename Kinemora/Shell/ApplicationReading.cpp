// How the program's application object turns a document file's bytes into an open document window.
#include "Kinemora/Shell/Application.h"

#include "Kinemora/Document/DocumentArchiveNames.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/LegacyImport/LegacyDocumentLoader.h"
#include "Kinemora/Shell/ArchiveTagRegistry.h"
#include "Kinemora/Shell/DocumentReading.h"
#include "Kinemora/Shell/LeftOutOfImportMessage.h"
#include "Kinemora/Shell/UndrawableTransitionsMessage.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/SkippedClips.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/ExceptionManager.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/Unarchiver.h"
#include "OrbelFoundation/UnarchiverNode.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

// Undo recording off for a scope: loading leaves no undo step, and recording comes back on every way out.
class UndoSwitchedOff {
public:
    explicit UndoSwitchedOff(const std::shared_ptr<DocumentModel>& model)
        : m_model(model)
    {
        m_model->disableUndo();
    }
    ~UndoSwitchedOff() { m_model->enableUndo(); }
    UndoSwitchedOff(const UndoSwitchedOff&) = delete;
    UndoSwitchedOff& operator=(const UndoSwitchedOff&) = delete;

private:
    // Shared ownership keeps the model alive until recording is switched on again, even if the
    // window that holds it goes away first.
    const std::shared_ptr<DocumentModel> m_model;
};

// The window is on screen before anything is read into it, which is why readData closes it when it
// refuses a document.
DocumentWindow* newShownWindow()
{
    auto* window = new DocumentWindow(nullptr);
    window->show();
    return window;
}

// The views refresh for the document just read, which stays clean: nothing was edited. 3-D transitions
// it uses that cannot be drawn here are said once per session.
void announceReadDocument(DocumentWindow& window)
{
    const std::shared_ptr<DocumentModel> model = window.documentModel();
    model->documentDidChange();
    window.setWindowModified(model->hasDocumentChanged());
    if (model->motionModel())
        showUndrawableTransitionsMessageOnce(*model->motionModel(), &window);
}

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

} // namespace

// Picks the reader by the kind of the path, and for "knm41" by the content too. The refusals made
// here return false with a text in error; a failed read also sets error but then throws on, so
// callers must handle both. An unknown suffix is refused before any window is opened.
bool Application::readData(const QByteArray& data, const QString& path, QString& error)
{
    const DocumentFileKind kind = documentFileKindOfPath(path);
    if (kind == DocumentFileKind::Unknown) {
        error = tr("The document \"%1\" could not be opened because its type is unknown.").arg(fileName(path));
        return false;
    }
    DocumentWindow* const window = newShownWindow();
    if (kind == DocumentFileKind::RecoveryLog) {
        // Replaying recreates archived objects by tag, so the registry has to be filled first.
        // replayFile gets the window and the error text, and nothing below runs for a recovery
        // log.
        fillArchiveTagRegistryOnce();
        return replayFile(data, window, error);
    }

    const std::shared_ptr<DocumentModel> model = window->documentModel();
    // Nothing half-read stays open; the caller reports the failure.
    const auto closeUnread = [window] {
        window->cleanDocument();
        window->close();
    };
    const auto refuseWithoutMovie = [&] {
        error = tr("The document \"%1\" could not be opened because it holds no movie.").arg(fileName(path));
        closeUnread();
        return false;
    };
    LeftOutOfImport leftOut;
    Orbel::MotionFramework::SkippedClips skipped;
    try {
        {
            const UndoSwitchedOff undoOff(model);
            if (kind == DocumentFileKind::Legacy) {
                leftOut = LoadMacDataV4(model, data);
            } else {
                const Orbel::Foundation::Unarchiver unarchiver(Orbel::Foundation::makeData(data));
                const auto root = unarchiver.root();
                const bool holdsModel = root && !root->children(DocumentArchiveNames::Model).empty();
                // A "knm41" file without the current document's "model" is a keyed archive of the older format.
                if (kind == DocumentFileKind::KeyedArchiveOrCurrent && !holdsModel) {
                    // This case is tested before the check for a nameless root, so "knm41" bytes
                    // that are no XML also go to the legacy reader instead of failing here.
                    leftOut = LoadMacDataV4(model, data);
                } else if (!root || Orbel::Foundation::getQString(root->name()).isEmpty()) {
                    // Bytes that are no XML leave a root without a name.
                    throw std::runtime_error("The document is no XML archive");
                } else if (!holdsModel) {
                    return refuseWithoutMovie();
                } else {
                    // The scope lives just for the unarchiving, while skipped outlives it for the
                    // message at the end.
                    const Orbel::MotionFramework::SkippedClipsScope counting(skipped);
                    model->unarchive(root);
                }
            }
            // Done while undo is still off, so what loading sets on the model leaves no step.
            // "trip.knm41" is passed on with the save path "trip.knm45" in the same folder.
            didLoadFromPath(path, savePathOfReadDocument(path, kind), window);
        }
        announceReadDocument(*window);
    } catch (const OldArchiveWithoutMovie&) {
        // Has its own handler because it means the same as a missing model: false is returned and
        // nothing is thrown on.
        return refuseWithoutMovie();
    } catch (...) {
        error = tr("The document \"%1\" could not be read.").arg(fileName(path));
        closeUnread();
        throw;
    }
    // At most one message opens: the import record is filled only by the legacy reader and the
    // skipped clips only by the current one.
    if (!showLeftOutOfImportMessage(leftOut, fileName(path), window))
        showSkippedClipsMessage(skipped, fileName(path), window);
    return true;
}

void Application::didLoadFromPath(const QString& source_path, const QString& path, BaseDocumentWindow* window)
{
    // The model learns the path the bytes came from; the base class also gets the path to save
    // under. Other kinds of window go straight to the base class.
    if (auto* documentWindow = qobject_cast<DocumentWindow*>(window))
        if (const auto model = documentWindow->documentModel())
            model->motionModel()->didLoadFromPath(Orbel::Foundation::makeString(source_path));
    BaseApplication::didLoadFromPath(source_path, path, window);
}

// Reads a document of a current suffix without an error text: an exception inside the try block is
// logged and goes no further. The result is then the window as far as reading got, or null when
// making the window failed.
DocumentWindow* Application::readDataDirect(const QString& file_path)
{
    // clang-format off
    DoThrowCheck(QFileInfo(file_path).suffix() == "knm45" || QFileInfo(file_path).suffix() == "knm5" || QFileInfo(file_path).suffix() == "knm52" || QFileInfo(file_path).suffix() == "knm53");
    // clang-format on
    QByteArray data;
    QFile file(file_path);
    if (file.open(QIODevice::ReadOnly))
        data = file.readAll();
    DocumentWindow* window = nullptr;
    try {
        window = newShownWindow();
        const std::shared_ptr<DocumentModel> model = window->documentModel();
        {
            const UndoSwitchedOff undoOff(model);
            const Orbel::Foundation::Unarchiver unarchiver(Orbel::Foundation::makeData(data));
            model->unarchive(unarchiver.root());
            // Both paths are the same here, so the document keeps its own file name, where
            // readData would move "trip.knm45" to "trip.knm53".
            didLoadFromPath(file_path, file_path, window);
        }
        announceReadDocument(*window);
    } catch (...) {
        Orbel::Foundation::ExceptionManager::instance().logStandardException("Application::readDataDirect");
    }
    return window;
}
