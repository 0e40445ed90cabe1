#pragma once
// A small two-dimensional snapping engine on plain numbers in one coordinate space: guides (rows,
// columns, rectangles) and snappable objects. snapObjects gives the offset that moves all the objects
// together onto the first guide value within the threshold on each axis, in the order objects, guides,
// the guide's values, the object's values, edges before centres; centres count only when the objects'
// centres lie within the threshold of one another on that axis. Thread contract: main thread only.
#include "OrbelFoundation/GeometryPrimitives.h"

#include <memory>
#include <vector>

using SnapValues = std::vector<float>;

// A guide answers its x positions (horizontalPositions), y positions, and the x and y of its centres.
class SnapGuide {
public:
    virtual ~SnapGuide();
    virtual SnapValues horizontalPositions() const;
    virtual SnapValues verticalPositions() const;
    virtual SnapValues horizontalCenters() const;
    virtual SnapValues verticalCenters() const;
};

// A row at y: its position and its centre.
class SnapGuideHorizontal : public SnapGuide {
public:
    explicit SnapGuideHorizontal(float y);
    SnapValues verticalPositions() const override;
    SnapValues verticalCenters() const override;

private:
    float m_y;
};

// A column at x: its position and its centre.
class SnapGuideVertical : public SnapGuide {
public:
    explicit SnapGuideVertical(float x);
    SnapValues horizontalPositions() const override;
    SnapValues horizontalCenters() const override;

private:
    float m_x;
};

// A rectangle's two edges and its centre on each axis.
class SnapGuideRectangle : public SnapGuide {
public:
    explicit SnapGuideRectangle(const Orbel::geometry::Rectangle& rectangle);
    SnapValues horizontalPositions() const override;
    SnapValues verticalPositions() const override;
    SnapValues horizontalCenters() const override;
    SnapValues verticalCenters() const override;

private:
    Orbel::geometry::Rectangle m_rectangle;
};

class SnappableObject {
public:
    virtual SnapValues horizontalPositions() const = 0;
    virtual SnapValues verticalPositions() const = 0;
    virtual float horizontalCenter() const = 0;
    virtual float verticalCenter() const = 0;

protected:
    // Held by shared pointers made with their own type, never deleted through this one.
    virtual ~SnappableObject() = default;
};

class SnappableRectangleObject : public SnappableObject {
public:
    explicit SnappableRectangleObject(const Orbel::geometry::Rectangle& rectangle);
    ~SnappableRectangleObject() override;
    SnapValues horizontalPositions() const override;
    SnapValues verticalPositions() const override;
    float horizontalCenter() const override;
    float verticalCenter() const override;

private:
    Orbel::geometry::Rectangle m_rectangle;
};

class SnapBehavior {
public:
    // Distances below it snap; exactly it does not.
    static constexpr float Threshold = 4.0f;

    void addGuideAtRow(float y);
    void addGuideAtColumn(float x);
    void addRectangleGuide(const Orbel::geometry::Rectangle& rectangle);
    const std::vector<std::shared_ptr<SnapGuide>>& guides() const { return m_guides; }

    // The offset to add to all the objects together; 0 on an axis that does not snap.
    Orbel::geometry::Point snapObjects(const std::vector<std::shared_ptr<SnappableObject>>& objects) const;

private:
    std::vector<std::shared_ptr<SnapGuide>> m_guides;
};
