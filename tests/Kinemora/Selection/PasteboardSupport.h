#pragma once
// Timeline data in tests: its text with the random clip identities made fixed, golden files under
// tests/Kinemora/data (KINEMORA_WRITE_GOLDEN=1 writes them anew), and a selection test whose document
// has a title on an object track and a sound on an audio track besides its photos.
#include <string>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/ObjectClips/ShapeClip.h"
#include "OrbelFoundation/Data.h"
#include "SelectionSupport.h"

namespace Kinemora::Testing {

inline QByteArray bytesOf(const Orbel::Foundation::Data& data)
{
    return Orbel::Foundation::getQByteArray(data);
}

inline Orbel::Foundation::Data dataOf(const QByteArray& bytes)
{
    return Orbel::Foundation::makeData(bytes);
}

// Every clip identity written as "UUID": clips get a new random one when they are made.
inline std::string withFixedIdentities(const QByteArray& text)
{
    static const QRegularExpression uuid(QStringLiteral("<uuid type=\"string\">[^<]*</uuid>"));
    return QString::fromUtf8(text).replace(uuid, QStringLiteral("<uuid type=\"string\">UUID</uuid>")).toStdString();
}

inline QString goldenPath(const char* name)
{
    return QStringLiteral(KINEMORA_TEST_DATA_DIR "/") + QString::fromUtf8(name);
}

// The text equals the golden file byte for byte.
inline void expectGolden(const char* name, const std::string& text)
{
    QFile file(goldenPath(name));
    if (qEnvironmentVariableIsSet("KINEMORA_WRITE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(text));
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << goldenPath(name).toStdString();
    EXPECT_EQ(text, file.readAll().toStdString()) << name;
}

inline QByteArray goldenBytes(const char* name)
{
    QFile file(goldenPath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << goldenPath(name).toStdString();
    return file.readAll();
}

class PasteboardTest : public SelectionTest {
protected:
    // A shape on the object track from start for duration seconds.
    std::shared_ptr<Orbel::MotionFramework::NewObjectClip> putShape(const boost::shared_ptr<ObjectDocumentTrack>& track,
                                                                    float start, float duration)
    {
        std::shared_ptr<Orbel::MotionFramework::NewObjectClip> clip =
            std::make_shared<Orbel::MotionFramework::NewShapeClip>();
        clip->setDuration(MediaTime(duration));
        track->compositedClip()->addClip(clip, Unit(0, 0, 1, 1), MediaTime(start));
        return clip;
    }

    std::shared_ptr<Orbel::MotionFramework::NewAudioClip> putSound(const boost::shared_ptr<AudioDocumentTrack>& track,
                                                                   float start)
    {
        const auto clip = std::make_shared<Orbel::MotionFramework::NewAudioClip>();
        track->compositedClip()->addClip(clip, Unit(0, 0, 0, 0), MediaTime(start));
        return clip;
    }

    // A new empty document and selection in place of the test's, the notifications counted again.
    void freshDocument()
    {
        model = newDocument();
        selection = std::make_shared<Selection>(model);
        connection = selection->changedSignal.connect([this] { ++notifications; });
        fixture = PhotoTrackFixture();
    }

    // The track as text (PhotoTrackSupport.h).
    std::string describe(const boost::shared_ptr<PhotoDocumentTrack>& track) const
    {
        return fixture.describe(std::dynamic_pointer_cast<PhotoTrackFixture::Group>(track->clipContainer()));
    }
};

} // namespace Kinemora::Testing
