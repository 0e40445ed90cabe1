/*
 * Builds a title clip from plain text and a character style. The text passes through a temporary
 * QTextDocument to become an attributed string, which serves both to work out the position and as
 * the clip's content. The shadow is read from the style separately and set on the finished clip,
 * as the attributed string is made from the block and character formats alone.
 */
#include "Kinemora/Window/StyledTitle.h"

#include "MotionFramework/ObjectClips/CharacterStyle.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/Color.h"

#include <QTextCursor>
#include <QTextDocument>

namespace MF = Orbel::MotionFramework;

std::shared_ptr<MF::NewTitleClip> makeStyledTitle(const QString& text, const MF::CharacterStyle& style,
                                                  const Orbel::geometry::Point& bottomLeft, float aspectRatio,
                                                  const MF::MediaTime& duration, const MF::MediaTime& fadeIn,
                                                  const MF::MediaTime& fadeOut)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    // Both formats are set before the text goes in, because insertText uses the cursor's current
    // character format.
    cursor.setBlockFormat(style.textBlockFormat());
    cursor.setCharFormat(style.textCharFormat());
    cursor.insertText(text);
    const Orbel::Graphics::AttributedString styled = Orbel::Graphics::makeAttributedString(&document);

    bool shadowEnabled = false;
    float shadowAngle = 0;
    float shadowDistance = 0;
    float shadowBlur = 0;
    Orbel::Graphics::Color shadowColor;
    style.titleShadowInfo(shadowEnabled, shadowAngle, shadowDistance, shadowBlur, shadowColor);

    // The clip is placed by its centre, so the corner has to be converted. That takes the styled
    // text as well as the aspect ratio, so the string must be ready by now.
    const Orbel::geometry::Point location =
        MF::NewTitleClip::locationBottomLeftToLocationCenter(bottomLeft, styled, aspectRatio);
    const auto title = std::make_shared<MF::NewTitleClip>(styled, location, duration, fadeIn, fadeOut);
    title->setAspectRatio(aspectRatio);
    title->setShadowEnabled(shadowEnabled);
    title->setShadowAngleRadians(shadowAngle);
    title->setShadowDistance(shadowDistance);
    title->setShadowBlur(shadowBlur);
    title->setShadowColor(shadowColor);
    return title;
}

void selectWholeText(MF::NewTitleClip& title)
{
    // An empty title gives an empty range at 0.
    title.setSelectedRange(Orbel::Graphics::AttributedStringRange(0, title.title().length()));
}
