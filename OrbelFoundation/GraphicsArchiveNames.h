/*
 * Holds the wide-string names under which values are stored in archives, one constant per name so
 * that writers and readers cannot drift apart in spelling. Some constants are values of the type
 * attribute and others name the children below such a node. The text is the stored format:
 * altering a string means data written under the old one is no longer found by that name.
 */
#pragma once
// The stored vocabulary of the geometry, colour and rich-text archive forms.

namespace Orbel::Foundation::GraphicsArchiveNames {

// The attribute key itself; the geometry writers set it to one of the type constants.
inline constexpr wchar_t Type[] = L"type";

inline constexpr wchar_t PointType[] = L"point";
inline constexpr wchar_t X[] = L"x";
inline constexpr wchar_t Y[] = L"y";

inline constexpr wchar_t SizeType[] = L"size";
inline constexpr wchar_t Width[] = L"width";
inline constexpr wchar_t Height[] = L"height";

inline constexpr wchar_t RectangleType[] = L"rectangle";
inline constexpr wchar_t Origin[] = L"origin";
// Same text as SizeType but a different role: this names a rectangle's child, while SizeType is
// the type value written on that child's own node.
inline constexpr wchar_t SizeChild[] = L"size";

inline constexpr wchar_t ColorType[] = L"color";
// Written without a hyphen, unlike the other multi-word names here; the spelling must stay exactly
// so.
inline constexpr wchar_t RgbComponents[] = L"rgbcomponents";
inline constexpr wchar_t Red[] = L"red";
inline constexpr wchar_t Green[] = L"green";
inline constexpr wchar_t Blue[] = L"blue";
inline constexpr wchar_t Alpha[] = L"alpha";

inline constexpr wchar_t UIntRangeType[] = L"uint-range";
inline constexpr wchar_t Location[] = L"location";
inline constexpr wchar_t Length[] = L"length";

inline constexpr wchar_t AttributedStringType[] = L"attributed-string";
inline constexpr wchar_t StringChild[] = L"string";
inline constexpr wchar_t EscapedHtml[] = L"escaped-html";
inline constexpr wchar_t StringAttributes[] = L"string-attributes";
inline constexpr wchar_t Block[] = L"block";
inline constexpr wchar_t Position[] = L"position";
inline constexpr wchar_t Alignment[] = L"alignment";
inline constexpr wchar_t Fragments[] = L"fragments";
inline constexpr wchar_t Fragment[] = L"fragment";
inline constexpr wchar_t BackgroundColor[] = L"background-color";
// Shares its text with ColorType, so changing one does not change the other.
inline constexpr wchar_t ColorChild[] = L"color";
inline constexpr wchar_t FontStyle[] = L"font-style";
inline constexpr wchar_t FontFamily[] = L"font-family";
inline constexpr wchar_t FontSize[] = L"font-size";
inline constexpr wchar_t FontWeight[] = L"font-weight";
inline constexpr wchar_t FontIsItalic[] = L"font-is-italic";
inline constexpr wchar_t FontIsUnderline[] = L"font-is-underline";
inline constexpr wchar_t FontIsStrikeOut[] = L"font-is-strike-out";
inline constexpr wchar_t TextVerticalAlignment[] = L"text-vertical-alignment";

} // namespace Orbel::Foundation::GraphicsArchiveNames
