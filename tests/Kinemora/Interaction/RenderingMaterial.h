#pragma once
// The material of the rendering comparison, made with "--rendering-material" by
// make-rendering-references.sh: the test photos "Mojave.jpg" and "Pier.jpg", drawn here from flat areas,
// soft gradients and a few edges (so that the reference images stay small), and the reference document
// "document-001.knm45" over them. Files already in the reference folder are kept, since the reference
// images were rendered from them.
// Thread contract: main thread only.
#include <QObject>

class QImage;

class RenderingMaterial : public QObject {
    Q_OBJECT

public:
    // 2048 x 1536, no two halves alike, so that a mirrored or shifted frame differs.
    static QImage desertPicture();
    static QImage pierPicture();

private slots:
    void init();
    void makeMaterial();
};
