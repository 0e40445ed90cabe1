/*
 * Turns drawing calls into lines of text that a test can compare. A test makes a context with
 * create, may name its models, draws into the context and then reads calls, which holds the lines
 * in the order they were made. Most operations format their line and pass it with their list to
 * addCall, which also notes the list's length. Operations without a list leave that length as it
 * was.
 */
#pragma once
// A graphics context that draws nothing and records each call: the operation, then its models (as
// "#<n>" for the n-th model registered with `name`, or the model's description) and its parameters.
// `composited` then draws its two inputs into the recording as well. Of the colour and compositing
// operations only those the tests use are recorded; the rest stay those of the base (which fail).
#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Painter/GraphicsContext.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/TransformAndClip.h"

#include <boost/make_shared.hpp>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace Kinemora::Testing {

class RecordingGraphicsContext : public Orbel::Imaging::GraphicsContext {
public:
    using ImageModelPtr = Orbel::Imaging::GraphicsContext::ImageModelPtr;
    using List = Orbel::Imaging::TransformAndClipList;

    // The constructor is private so that each instance belongs to a boost::shared_ptr, which
    // shared_from_this in composited depends on. boost::make_shared could not reach that
    // constructor, hence the plain new.
    static boost::shared_ptr<RecordingGraphicsContext> create()
    {
        return boost::shared_ptr<RecordingGraphicsContext>(new RecordingGraphicsContext());
    }

    // Models named here are recorded by their name instead of their description.
    void name(const ImageModelPtr& model, const std::string& name) { m_names[model.get()] = name; }

    std::vector<std::string> calls;
    // The list handed to the last call that takes one.
    std::size_t lastListSize = 0;

    // A size of 10 by 20 gives "empty 10x20". There is no list, so lastListSize stays as it was.
    void empty(const Orbel::geometry::Size& size) override { record("empty", size.width, size.height); }
    // The rectangle is left out of the line, so crops of one model to different rectangles read
    // the same. The path of clip and the matrix of transform are left out likewise.
    void crop(ImageModelPtr model, const Orbel::geometry::Rectangle&, const List& list) override
    {
        record("crop", list, model);
    }
    void clip(ImageModelPtr model, const Orbel::Graphics::BezierPath&, const List& list) override
    {
        record("clip", list, model);
    }
    void transform(ImageModelPtr model, const Orbel::geometry::AffineTransform&, const List& list) override
    {
        record("transform", list, model);
    }
    // The path is not recorded. The mode appears as the number of its enumerator, so reordering
    // that enum changes the expected texts.
    void fillBezierPath(const Orbel::Graphics::BezierPath&, const Orbel::Graphics::Color& color,
                        Orbel::Imaging::CompositionMode mode, const List& list,
                        const Orbel::geometry::Size& size) override
    {
        std::ostringstream text;
        text << "fillBezierPath " << color << " mode=" << int(mode) << " size=" << size.width << "x" << size.height;
        addCall(text.str(), list);
    }
    // Just the number of stops and the mode are kept: two gradients with different points or
    // colours but equally many stops give the same line.
    void linearGradientFillBezierPath(Orbel::geometry::Point, Orbel::geometry::Point,
                                      const Orbel::Imaging::GradientStops& stops, Orbel::Imaging::CompositionMode mode,
                                      const List& list, const Orbel::geometry::Size&) override
    {
        std::ostringstream text;
        text << "linearGradient stops=" << stops.size() << " mode=" << int(mode);
        addCall(text.str(), list);
    }
    void composited(ImageModelPtr foreground, ImageModelPtr background, Orbel::Imaging::CompositionMode mode,
                    const List& list) override
    {
        std::ostringstream text;
        text << "composited " << nameOf(foreground) << " " << nameOf(background) << " mode=" << int(mode);
        // Recorded before the inputs draw, so this line precedes theirs. An input that is itself
        // composited adds its own line and then its inputs, depth first.
        addCall(text.str(), list);
        // Then the inputs, foreground first, so that a test sees what each one is.
        foreground->drawToGraphicsContext(shared_from_this(), List());
        // If an input makes a call that takes a list, lastListSize afterwards describes that call
        // and no longer the composited one.
        background->drawToGraphicsContext(shared_from_this(), List());
    }
    // Unlike composited, this names its three models without drawing them.
    void blend(ImageModelPtr foreground, ImageModelPtr background, ImageModelPtr mask, const List& list) override
    {
        addCall("blend " + nameOf(foreground) + " " + nameOf(background) + " " + nameOf(mask), list);
    }
    void alpha(ImageModelPtr model, float alpha, const List& list) override
    {
        std::ostringstream text;
        text << "alpha " << nameOf(model) << " " << alpha;
        addCall(text.str(), list);
    }
    void drawImageModel(ImageModelPtr model) override { calls.push_back("drawImageModel " + nameOf(model)); }
    // Not recorded. Handing back the same pointer means a name given to the model still applies
    // after flattening.
    ImageModelPtr flattenImageModel(ImageModelPtr model) override { return model; }
    void drawSVG(const Orbel::Foundation::Data&, const Orbel::Foundation::String&,
                 const Orbel::geometry::AffineTransform&, const List& list, const Orbel::geometry::Size&) override
    {
        addCall("drawSVG", list);
    }
    // Of all the arguments, only the presence of a shadow reaches the line.
    void drawText(const Orbel::Graphics::AttributedString&, const Orbel::geometry::Size&, const Orbel::geometry::Point&,
                  boost::shared_ptr<Orbel::Imaging::Shadow> shadow, const List& list, const Orbel::geometry::Size&,
                  const Orbel::geometry::Rectangle&) override
    {
        addCall(shadow ? "drawText with shadow" : "drawText", list);
    }
    void drawImageModelDrawingList(const std::list<Orbel::Imaging::DrawingListEntry>& entries,
                                   const Orbel::geometry::Size&, const List& list) override
    {
        addCall("drawingList entries=" + std::to_string(entries.size()), list);
    }
    // Models named "#1" and "#2" with a weight of 0.25 give "dissolve #1 #2 weight=0.25".
    void drawDissolveTransition(ImageModelPtr from, ImageModelPtr to, const List& list, float weight) override
    {
        std::ostringstream text;
        text << "dissolve " << nameOf(from) << " " << nameOf(to) << " weight=" << weight;
        addCall(text.str(), list);
    }
    void drawBitmapSource(boost::shared_ptr<Orbel::Imaging::BitmapSource> source, const List& list) override
    {
        addCall(source ? "drawBitmapSource" : "drawBitmapSource null", list);
    }

private:
    RecordingGraphicsContext() = default;

    // Lookup goes by address, so an equal copy of a named model is recorded by its description. An
    // unnamed model is dereferenced and must not be null.
    std::string nameOf(const ImageModelPtr& model) const
    {
        const auto found = m_names.find(model.get());
        return found != m_names.end() ? found->second : Orbel::Imaging::describe(*model);
    }
    void addCall(const std::string& call, const List& list)
    {
        calls.push_back(call);
        lastListSize = list.size();
    }
    void record(const char* operation, const List& list, const ImageModelPtr& model)
    {
        addCall(std::string(operation) + " " + nameOf(model), list);
    }
    // Chosen over the other overload by its two float arguments, for an operation that has neither
    // model nor list.
    void record(const char* operation, float width, float height)
    {
        std::ostringstream text;
        text << operation << " " << width << "x" << height;
        calls.push_back(text.str());
    }

    // The keys are plain pointers and keep nothing alive: a named model must outlive the
    // recording, or a later model at the same address would take over its name.
    std::map<const Orbel::Imaging::ImageModel*, std::string> m_names;
};

} // namespace Kinemora::Testing
