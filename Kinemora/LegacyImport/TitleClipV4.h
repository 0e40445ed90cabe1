#pragma once
// The titles of version-4 documents ("TitleClip"): attributed text at a location given by its corner,
// fade times and text effects, converted into a title of the current model.
// Thread contract: main thread (Qt text documents).
#include "Kinemora/LegacyImport/ClipReadersV4.h"
#include "Platform/KeyedArchive/KeyedText.h"

#include <QPointF>
#include <QSizeF>

#include <functional>
#include <memory>

// The size of a title's text in points as it is typeset.
using TitleTypesetSize = std::function<QSizeF(const Kinemora::Platform::KeyedAttributedString&)>;

class TitleClipV4 : public ObjectClipV4 {
public:
    // An aspect ratio that is not finite and above 0 is the document's; no typeset size measures the
    // converted text.
    TitleClipV4(Kinemora::Platform::KeyedUnarchiver& coder, float documentAspectRatio,
                const TitleTypesetSize& typesetSize = {});

    // A new title, unrotated at scale 1, with the shadow of its text's longest shadowed run.
    std::shared_ptr<Orbel::MotionFramework::NewClip> clip() const override;

    // Without "title" the text is empty.
    const std::shared_ptr<Kinemora::Platform::KeyedAttributedString>& title() const { return m_title; }
    // The centre of the text, in units of a frame 240 high.
    QPointF location() const { return m_location; }
    float rotation() const { return m_rotation; }
    float scale() const { return m_scale; }
    float fade_in_time() const { return m_fade_in_time; }
    float fade_out_time() const { return m_fade_out_time; }
    const std::shared_ptr<ConfigurableEffectV4>& textInEffect() const { return m_text_in_effect; }
    const std::shared_ptr<ConfigurableEffectV4>& textOutEffect() const { return m_text_out_effect; }

private:
    std::shared_ptr<Kinemora::Platform::KeyedAttributedString> m_title;
    QPointF m_location;
    float m_rotation = 0;
    float m_scale = 1;
    float m_fade_in_time = 0;
    float m_fade_out_time = 0;
    std::shared_ptr<ConfigurableEffectV4> m_text_in_effect;
    std::shared_ptr<ConfigurableEffectV4> m_text_out_effect;
};

// Registers the title reader for "TitleClip"; the document's aspect ratio is asked for when a title is read.
void setTitleReaderClass(Kinemora::Platform::KeyedUnarchiver& coder, std::function<float()> documentAspectRatio,
                         TitleTypesetSize typesetSize = {});

// The typeset size of the converted text (the title's own measure).
QSizeF measuredTitleTypesetSize(const Kinemora::Platform::KeyedAttributedString& title);
