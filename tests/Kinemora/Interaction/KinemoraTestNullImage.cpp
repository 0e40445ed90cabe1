// A click into the wide photo editor of a document without photos is handled without failure.
#include "KinemoraTest.h"

#include <QImage>

void KinemoraTest::testNullImage()
{
    setImage(QImage());
    doMousePressInImageWideViewAt(QPointF(200, 200));
}
