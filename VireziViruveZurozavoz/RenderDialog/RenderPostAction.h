#pragma once
// What the document window does with a movie after a successful render: nothing, show the movie file
// in the file manager, open it, or open a page.
// Thread contract: a value.
#include <QMetaType>
#include <QString>
#include <QUrl>

namespace Orbel::Rendering {

class RenderPostAction {
public:
    enum Kind : unsigned int {
        DoNothing = 0,
        ShowMovieFile = 1,
        OpenMovieFile = 2,
        OpenUrl = 3,
    };

    RenderPostAction() = default;
    RenderPostAction(const QString& filePath, unsigned int kind)
        : m_file_path(filePath)
        , m_kind(kind)
    {
    }
    RenderPostAction(const QUrl& url, unsigned int kind)
        : m_url(url)
        , m_kind(kind)
    {
    }

    const QString& filePath() const { return m_file_path; }
    const QUrl& url() const { return m_url; }
    unsigned int kind() const { return m_kind; }

private:
    QString m_file_path;
    QUrl m_url;
    unsigned int m_kind = DoNothing;
};

} // namespace Orbel::Rendering

Q_DECLARE_METATYPE(Orbel::Rendering::RenderPostAction)
