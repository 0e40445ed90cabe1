#pragma once
// The tolerance comparisons of the interaction checks: true when every component differs by strictly less
// than the tolerance.
#include "OrbelFoundation/GeometryPrimitives.h"

constexpr float SMALL_AMOUNT = 0.005f;
constexpr float VERY_SMALL_AMOUNT = 0.000005f;

bool EqualRectsAlmost(const Orbel::geometry::Rectangle& a, const Orbel::geometry::Rectangle& b, float tolerance);
bool EqualSizesAlmost(const Orbel::geometry::Size& a, const Orbel::geometry::Size& b, float tolerance);
bool EqualPointsAlmost(const Orbel::geometry::Point& a, const Orbel::geometry::Point& b, float tolerance);
