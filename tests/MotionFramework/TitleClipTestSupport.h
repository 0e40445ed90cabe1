/*
 * Builds a short attributed string with one font and one colour for the whole text, bold and by
 * default red at 24 points, so that a test names only what it varies.
 */
#pragma once
// Titles for the title tests: rich text in a font every test machine has.
#include <memory>

#include <QColor>
#include <QFont>

#include "MotionFramework/ObjectClips/TitleClip.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/AttributedStringAttributes.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Font.h"

namespace TitleTest {

inline Orbel::Graphics::AttributedString
titleText(const wchar_t* text = L"title", const Orbel::Graphics::Color& color = Orbel::Graphics::Color(1, 0, 0, 1),
          int pointSize = 24)
{
    Orbel::Graphics::AttributedStringAttributes attributes;
    QFont font("DejaVu Sans", pointSize);
    font.setBold(true);
    attributes.font = Orbel::Graphics::makeFont(font);
    // Font and colour are each set together with the flag that marks them as present.
    attributes.hasFont = true;
    attributes.color = color;
    attributes.hasColor = true;
    return Orbel::Graphics::AttributedString(Orbel::Foundation::String(text), attributes);
}

} // namespace TitleTest
