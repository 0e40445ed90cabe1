#pragma once
// The save dialog of a movie file. On Save the chosen name is turned into the name the render
// controller writes (its folder and the name before the last dot, with the format's extension) before
// the dialog asks whether to replace an existing file, so the question and the result name the file
// that is written.
// Thread contract: main thread only.
#include <QFileDialog>

namespace Orbel::Rendering {

class MovieSaveDialog : public QFileDialog {
    Q_OBJECT

public:
    explicit MovieSaveDialog(QWidget* parent);

    // The extension without its dot ("mov"): the filter "*.mov", the default suffix and the written name.
    void setMovieExtension(const QString& extension);

public slots:
    void accept() override;

private:
    QString m_extension;
};

} // namespace Orbel::Rendering
