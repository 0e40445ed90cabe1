#pragma once
// Archive forms of points ("point": x, y), sizes ("size": width, height) and rectangles ("rectangle":
// origin, size), all numbers as float values.
#include "OrbelFoundation/ArchiveValues.h"

namespace Orbel::geometry {
class Point;
struct Size;
struct Rectangle;
} // namespace Orbel::geometry

namespace Orbel::Foundation {

template <>
void archive<geometry::Point>(const boost::shared_ptr<ArchiverNode>& node, const geometry::Point& value);
template <>
void archive<geometry::Size>(const boost::shared_ptr<ArchiverNode>& node, const geometry::Size& value);
template <>
void archive<geometry::Rectangle>(const boost::shared_ptr<ArchiverNode>& node, const geometry::Rectangle& value);

template <>
geometry::Point unarchive<geometry::Point>(const boost::shared_ptr<UnarchiverNode>& node);
template <>
geometry::Size unarchive<geometry::Size>(const boost::shared_ptr<UnarchiverNode>& node);
template <>
geometry::Rectangle unarchive<geometry::Rectangle>(const boost::shared_ptr<UnarchiverNode>& node);

} // namespace Orbel::Foundation
