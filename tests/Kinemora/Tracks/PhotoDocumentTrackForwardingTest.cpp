// Each sequence operation of a photo track reaches the connected clip controller with its arguments in
// order: the same call through the track and through a controller, on two equal tracks, gives the same
// answer and leaves the same track.
#include <functional>

#include "Kinemora/PhotoTrack/ConnectedClipController.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "PhotoTimingSupport.h"
#include "SettingsTestSupport.h"

using Kinemora::Testing::PhotoTrackFixture;
using Orbel::MotionFramework::ConnectedClipController;
using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewMotionPath;
using Orbel::MotionFramework::Segment;
using Orbel::MotionFramework::Transition;

namespace {

// One of the two equal tracks, with what the calls take as arguments.
struct Side {
    // Every call builds the same clips and the same track text, so two sides are equal in content
    // but share no object. P, Q and V stand in the text without a number and are made before it is
    // read. W and X are made too but left out of the text, as spare clips for the replace and
    // insert rows.
    Side()
    {
        Kinemora::Testing::timedPhoto(fixture, "P", {{1, 2}, {1, 2}, {1, 0}}, "same");
        Kinemora::Testing::timedPhoto(fixture, "Q", {{1, 1}, {1, 1}, {1, 0}}, "same");
        Kinemora::Testing::videoClip(fixture, "V");
        Kinemora::Testing::videoClip(fixture, "W");
        fixture.named("X", 4);
        track = fixture.track("(A4 2 P 2 Q) 1 (V 1 B4) 1.5 (C5)");
    }

    // Looks the clip up in this side's own fixture. A clip of the other side has the same name but
    // is another object, so an argument has to come from the side whose track is called.
    std::shared_ptr<NewClip> clip(const std::string& name) const { return fixture[name]; }
    std::shared_ptr<NewMotionPath> path(const std::string& name) const
    {
        // The cast gives null for a clip that is not a motion path. The rows ask for P and Q only.
        return std::dynamic_pointer_cast<NewMotionPath>(fixture[name]);
    }
    std::shared_ptr<KeyFrame> keyFrame(const std::string& name, unsigned int index) const
    {
        // Dereferences the path without a check, so the name has to be that of a motion path. The
        // index counts from 0, and the rows use 0 to 2, as P and Q are each given three timing
        // pairs.
        return path(name)->keyFrameAtIndex(index);
    }
    std::shared_ptr<Transition> transition(unsigned int index) const
    {
        // Reads the transition from this side's track through a short-lived controller. Both
        // columns of a row get their argument this way, so a difference between them comes from
        // the call under test and not from the lookup.
        return ConnectedClipController(track).transitionAtAbsoluteIndex(index);
    }
    std::shared_ptr<Segment> segment(unsigned int index) const
    {
        // Like transition(), a fresh lookup each time. In a row that edits the track it runs while
        // the arguments are evaluated, so it still sees the track as built.
        return ConnectedClipController(track).segmentAtIndex(index);
    }
    // Turns a clip into text that can be compared across the two sides, whose pointers never
    // match. A null clip gives "none", and a clip that is none of the eight known ones, such as
    // one an edit has just created, gives "other".
    std::string name(const std::shared_ptr<NewClip>& clip) const
    {
        // The match is by pointer, not by content, so a copy of a known clip reads "other".
        for (const char* known : {"A", "B", "C", "P", "Q", "V", "W", "X"})
            if (fixture[known] == clip)
                return known;
        return clip ? "other" : "none";
    }
    // Joins the names in list order without a separator, which stays readable because each known
    // name is one letter: A followed by P gives "AP". An empty list gives an empty text.
    std::string names(const std::list<std::shared_ptr<NewClip>>& clips) const
    {
        std::string text;
        for (const auto& clip : clips)
            text += name(clip);
        return text;
    }
    // Writes the name of the segment's clip directly followed by its length in seconds, or "none"
    // for a null segment. Two segments of one clip with the same length read alike, so their
    // position in a list is what tells them apart.
    std::string segmentText(const std::shared_ptr<Segment>& segment) const
    {
        return segment ? name(segment->clip()) + PhotoTrackFixture::number(segment->duration().seconds()) : "none";
    }

    PhotoTrackFixture fixture;
    std::shared_ptr<PhotoTrackFixture::Group> track;
};

// Takes counts, indexes and bools as well, through the implicit conversion to float, so a bool
// reads as 0 or 1. Whole numbers stay exact up to 2^24 = 16777216, far above the counts of a
// six-clip track.
std::string number(float value)
{
    return PhotoTrackFixture::number(value);
}

// A missing transition gives "none", which keeps it apart from a transition that lasts 0 seconds.
std::string durationOf(const std::shared_ptr<Transition>& transition)
{
    return transition ? number(transition->duration().seconds()) : "none";
}

// Every call answers with a string, so operations that return clips, numbers, lists or nothing fit
// in one table. The Side passed in has to be the one whose track the API object was made on.
template <typename Api>
using Call = std::function<std::string(Api&, Side&)>;

// One operation written twice, once for each API. Both calls have to use the same names and
// numbers, each resolved through its own Side, or the comparison says nothing about the
// forwarding.
struct Row {
    const char* operation;
    // Equal results alone would also come from a call that does nothing on both sides. This flag
    // closes that gap: an edit has to alter the description of the track, and a query has to leave
    // it as it was.
    bool changesTrack;
    Call<PhotoDocumentTrack> throughTrack;
    Call<ConnectedClipController> throughController;
};

class PhotoDocumentTrackForwardingTest : public Kinemora::Testing::EmptySettingsTest {};

TEST_F(PhotoDocumentTrackForwardingTest, EveryOperationGivesWhatTheControllerGivesForTheSameArguments)
{
    // Queries come first, then edits, then validate and buildMediaReferences, but the order
    // carries no meaning because each row gets new tracks. An edit that returns "" is judged by
    // the description of the track alone. Objects passed in, such as a new Transition, are made
    // inside each lambda so that the two tracks never share one.
    const std::vector<Row> rows = {
        {"sequenceClips", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string { return s.names(t.sequenceClips()); },
         [](ConnectedClipController& c, Side& s) -> std::string { return s.names(c.sequenceClips()); }},
        {"sequenceClipCount", false,
         [](PhotoDocumentTrack& t, Side&) -> std::string { return number(t.sequenceClipCount()); },
         [](ConnectedClipController& c, Side&) -> std::string { return number(c.clipConnectorCount()); }},
        {"sequenceClipAtIndex", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string { return s.name(t.sequenceClipAtIndex(3)); },
         [](ConnectedClipController& c, Side& s) -> std::string { return s.name(c.clipConnectorAtIndex(3).clip); }},
        {"indexOfSequenceClip", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string { return number(t.indexOfSequenceClip(s.clip("B"))); },
         [](ConnectedClipController& c, Side& s) -> std::string {
             // The controller needs two steps here, from the clip to its connector and from the
             // connector to its index, where the track takes the clip directly.
             return number(c.indexOfClipConnector(c.clipConnectorForClip(s.clip("B"))));
         }},
        {"firstSequenceClip", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string { return s.name(t.firstSequenceClip()); },
         [](ConnectedClipController& c, Side& s) -> std::string { return s.name(c.firstClip()); }},
        {"lastSequenceClip", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string { return s.name(t.lastSequenceClip()); },
         [](ConnectedClipController& c, Side& s) -> std::string { return s.name(c.lastClip()); }},
        {"sequenceClipAfter", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string { return s.name(t.sequenceClipAfter(s.clip("Q"))); },
         [](ConnectedClipController& c, Side& s) -> std::string { return s.name(c.clipAfter(s.clip("Q"))); }},
        {"sequenceClipBefore", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string { return s.name(t.sequenceClipBefore(s.clip("Q"))); },
         [](ConnectedClipController& c, Side& s) -> std::string { return s.name(c.clipBefore(s.clip("Q"))); }},
        {"containsSequenceClip", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string { return number(t.containsSequenceClip(s.clip("C"))); },
         [](ConnectedClipController& c, Side& s) -> std::string { return number(c.containsClip(s.clip("C"))); }},
        {"transitions", false,
         [](PhotoDocumentTrack& t, Side&) -> std::string {
             // The space after each entry keeps neighbouring numbers apart: without it 1 followed
             // by 1.5 would read like 11.5.
             std::string text;
             for (const auto& x : t.transitions())
                 text += durationOf(x) + " ";
             return text;
         },
         [](ConnectedClipController& c, Side&) -> std::string {
             std::string text;
             for (const auto& x : c.transitions())
                 text += durationOf(x) + " ";
             return text;
         }},
        {"sequenceClipForTransition", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             return s.name(t.sequenceClipForTransition(s.transition(2)));
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             return s.name(c.clipForTransition(s.transition(2)));
         }},
        {"transitionForSequenceClip", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             return durationOf(t.transitionForSequenceClip(s.clip("Q")));
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             return durationOf(c.transitionForClip(s.clip("Q")));
         }},
        {"startTimeForSequenceClip", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string { return number(t.startTimeForSequenceClip(s.clip("B"))); },
         [](ConnectedClipController& c, Side& s) -> std::string { return number(c.startTimeForClip(s.clip("B"))); }},
        {"sequenceClipsAtTime", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // The track's result is copied into the std::list that names() takes. The
             // controller's result goes in as it is.
             const auto at = t.sequenceClipsAtTime(5.5f);
             return s.names({at.begin(), at.end()});
         },
         [](ConnectedClipController& c, Side& s) -> std::string { return s.names(c.clipsAtTime(5.5f)); }},
        {"calculateStartTimeRangeForSequenceClip", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // The bounds come back through the two reference parameters. Both go into the answer
             // in order, so bounds handed over in the wrong order show up unless they are equal.
             float a = 0;
             float b = 0;
             t.calculateStartTimeRangeForSequenceClip(s.clip("B"), a, b);
             return number(a) + " " + number(b);
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             float a = 0;
             float b = 0;
             c.calculateStartTimeRangeForClip(s.clip("B"), a, b);
             return number(a) + " " + number(b);
         }},
        {"duration", false, [](PhotoDocumentTrack& t, Side&) -> std::string { return number(t.duration()); },
         [](ConnectedClipController& c, Side&) -> std::string { return number(c.duration()); }},
        {"keyFrameAbsoluteTime", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             return number(t.keyFrameAbsoluteTime(s.keyFrame("Q", 1)));
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             return number(c.keyFrameAbsoluteTime(s.keyFrame("Q", 1)));
         }},
        {"absoluteIndexOfKeyFrame", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             return number(t.absoluteIndexOfKeyFrame(s.keyFrame("Q", 2)));
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             return number(c.absoluteIndexOfKeyFrame(s.keyFrame("Q", 2)));
         }},
        {"keyFrameAtAbsoluteIndex", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // A key frame has no text form here, so the answer is whether the call returned this
             // side's own key frame: 1 for yes, 0 for no.
             return number(t.keyFrameAtAbsoluteIndex(5) == s.keyFrame("Q", 1));
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             return number(c.keyFrameAtAbsoluteIndex(5) == s.keyFrame("Q", 1));
         }},
        {"absoluteKeyFrameCount", false,
         [](PhotoDocumentTrack& t, Side&) -> std::string { return number(t.absoluteKeyFrameCount()); },
         [](ConnectedClipController& c, Side&) -> std::string { return number(c.absoluteKeyFrameCount()); }},
        {"absoluteIndexOfTransition", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             return number(t.absoluteIndexOfTransition(s.transition(3)));
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             return number(c.absoluteIndexOfTransition(s.transition(3)));
         }},
        {"transitionAtAbsoluteIndex", false,
         [](PhotoDocumentTrack& t, Side&) -> std::string { return durationOf(t.transitionAtAbsoluteIndex(4)); },
         [](ConnectedClipController& c, Side&) -> std::string { return durationOf(c.transitionAtAbsoluteIndex(4)); }},
        {"absoluteTransitionCount", false,
         [](PhotoDocumentTrack& t, Side&) -> std::string { return number(t.absoluteTransitionCount()); },
         [](ConnectedClipController& c, Side&) -> std::string { return number(c.absoluteTransitionCount()); }},
        {"segments", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // Lists the whole sequence, so a segment that is missing, doubled or out of order
             // changes the text, not just one with a wrong length.
             std::string text;
             for (const auto& x : t.segments())
                 text += s.segmentText(x) + " ";
             return text;
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             std::string text;
             for (const auto& x : c.segments())
                 text += s.segmentText(x) + " ";
             return text;
         }},
        {"indexOfSegment", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string { return number(t.indexOfSegment(s.segment(4))); },
         [](ConnectedClipController& c, Side& s) -> std::string { return number(c.indexOfSegment(s.segment(4))); }},
        {"segmentAtIndex", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string { return s.segmentText(t.segmentAtIndex(3)); },
         [](ConnectedClipController& c, Side& s) -> std::string { return s.segmentText(c.segmentAtIndex(3)); }},
        {"segmentCount", false, [](PhotoDocumentTrack& t, Side&) -> std::string { return number(t.segmentCount()); },
         [](ConnectedClipController& c, Side&) -> std::string { return number(c.segmentCount()); }},
        {"firstSegmentAtTime", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string { return s.segmentText(t.firstSegmentAtTime(9)); },
         [](ConnectedClipController& c, Side& s) -> std::string { return s.segmentText(c.firstSegmentAtTime(9)); }},
        {"lastSegmentAtTime", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string { return s.segmentText(t.lastSegmentAtTime(9)); },
         [](ConnectedClipController& c, Side& s) -> std::string { return s.segmentText(c.lastSegmentAtTime(9)); }},
        {"startTimeForSegment", false,
         [](PhotoDocumentTrack& t, Side& s) -> std::string { return number(t.startTimeForSegment(s.segment(3))); },
         [](ConnectedClipController& c, Side& s) -> std::string {
             return number(c.startTimeForSegment(s.segment(3)));
         }},
        {"insertSequenceClip", true,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // X is not in the track yet, and V, the clip it is placed against, opens the second
             // group. This row passes a neighbour and true, the next one no neighbour and false,
             // so the two together cover both values of the flag.
             t.insertSequenceClip(s.clip("X"), std::make_shared<Transition>(1.5f), s.clip("V"), true);
             return "";
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             c.insertClip(s.clip("X"), std::make_shared<Transition>(1.5f), s.clip("V"), true);
             return "";
         }},
        {"insertSequenceClip at the end", true,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // The null neighbour names no clip to insert beside. The transition of 0.5 s differs
             // from every one written in the track text, so it can be told apart in the
             // description.
             t.insertSequenceClip(s.clip("X"), std::make_shared<Transition>(0.5f), nullptr, false);
             return "";
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             // An empty shared_ptr is the same null neighbour as the nullptr on the track side.
             c.insertClip(s.clip("X"), std::make_shared<Transition>(0.5f), std::shared_ptr<NewClip>(), false);
             return "";
         }},
        {"removeSequenceClip", true,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // Q closes the first group, so the group keeps A and P, and the 1 s transition that
             // leads to the second group has lost the clip in front of it.
             t.removeSequenceClip(s.clip("Q"));
             return "";
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             c.removeClip(s.clip("Q"));
             return "";
         }},
        {"setTransitionDurationForSequenceClip", true,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // P is followed by a 2 s transition in the track text, so 0.5 is a real change. A
             // value of 2 would leave the description as it was and fail the row.
             t.setTransitionDurationForSequenceClip(s.clip("P"), 0.5f);
             return "";
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             c.setTransitionDurationForClip(s.clip("P"), 0.5f);
             return "";
         }},
        {"groupSequenceClips", true,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // Q is the last clip of the first group and V the first of the second. They are
             // neighbours in the sequence but sit in different groups, so grouping them has to
             // alter the structure.
             t.groupSequenceClips({s.clip("Q"), s.clip("V")});
             return "";
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             c.groupClips({s.clip("Q"), s.clip("V")});
             return "";
         }},
        {"removeAllSequenceClips", true,
         [](PhotoDocumentTrack& t, Side&) -> std::string {
             // Takes no arguments, so the row checks only that both tracks end up alike and no
             // longer read as they did when built.
             t.removeAllSequenceClips();
             return "";
         },
         [](ConnectedClipController& c, Side&) -> std::string {
             c.removeAllClipConnectors();
             return "";
         }},
        {"setStartTimeForSequenceClip", true,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // The time has to differ from where B starts in the track as built, since the row
             // expects a change.
             t.setStartTimeForSequenceClip(s.clip("B"), 11.5f);
             return "";
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             c.setStartTimeForClip(s.clip("B"), 11.5f);
             return "";
         }},
        {"adjustTransitionsForVideoClip", true,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // V stands between two transitions of 1 s, one from Q and one to B, so a value of 0.5
             // is unlike both.
             t.adjustTransitionsForVideoClip(s.clip("V"), 0.5f);
             return "";
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             c.adjustTransitionsForVideoClip(s.clip("V"), 0.5f);
             return "";
         }},
        {"replaceVideoClip", true,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // W is not in the track before the call. The answer is read after the edit, through
             // the same API that made it, so the replacement is compared by clip name in addition
             // to the description.
             t.replaceVideoClip(s.clip("V"), s.clip("W"));
             return s.names(t.sequenceClips());
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             c.replaceVideoClip(s.clip("V"), s.clip("W"));
             return s.names(c.sequenceClips());
         }},
        {"setMotionDurationForMotionPath", true,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // The new duration of 3 is none of the numbers P is built with, which are 0, 1 and 2,
             // so setting it cannot leave the key frame's timing as it was.
             t.setMotionDurationForMotionPath(s.path("P"), s.keyFrame("P", 0), 3);
             return "";
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             c.setMotionDurationForMotionPath(s.path("P"), s.keyFrame("P", 0), 3);
             return "";
         }},
        {"setHoldDurationForMotionPath", true,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // Uses key frame 1 where the row above uses 0, again with a 3 that does not occur in
             // the timings of P.
             t.setHoldDurationForMotionPath(s.path("P"), s.keyFrame("P", 1), 3);
             return "";
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             c.setHoldDurationForMotionPath(s.path("P"), s.keyFrame("P", 1), 3);
             return "";
         }},
        {"setIsMotionEndpointForMotionPath", true,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // Key frame 1 is the middle one of three. The flag has to be the opposite of what the
             // key frame holds in the track as built, or the row would see no change.
             t.setIsMotionEndpointForMotionPath(s.path("P"), s.keyFrame("P", 1), false);
             return "";
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             c.setIsMotionEndpointForMotionPath(s.path("P"), s.keyFrame("P", 1), false);
             return "";
         }},
        {"removeSegment", true,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // The segment is looked up before the removal starts, because arguments are evaluated
             // before the call. Afterwards the same index may stand for another segment.
             t.removeSegment(s.segment(2));
             return "";
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             c.removeSegment(s.segment(2));
             return "";
         }},
        {"removeKeyFrameForMotionPath", true,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // The key frame comes first here and the path second, the reverse of the three path
             // operations above.
             t.removeKeyFrameForMotionPath(s.keyFrame("Q", 0), s.path("Q"));
             return "";
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             c.removeKeyFrameForMotionPath(s.keyFrame("Q", 0), s.path("Q"));
             return "";
         }},
        {"stretchPaths", true,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // The last path of P and the first path of Q lie on either side of the transition
             // between the two photos, so the one length of 3 is applied across a clip border.
             t.stretchPaths({s.path("P")->paths().back(), s.path("Q")->paths().front()}, 3);
             return "";
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             c.stretchPaths({s.path("P")->paths().back(), s.path("Q")->paths().front()}, 3);
             return "";
         }},
        {"splitMotionPath", true,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // The time of 1.5 and the transition of 0.25 are unlike each other, and 0.25 occurs
             // nowhere in the track text, so the new transition can be recognised.
             t.splitMotionPath(s.path("P"), s.keyFrame("P", 1), 1.5f, std::make_shared<Transition>(0.25f));
             return "";
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             c.splitMotionPath(s.path("P"), s.keyFrame("P", 1), 1.5f, std::make_shared<Transition>(0.25f));
             return "";
         }},
        {"joinMotionPaths", true,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // The later photo is passed first. Both parameters take the same type, so the
             // compiler would accept them swapped, and the names read after the edit show which
             // clips the sequence still holds.
             t.joinMotionPaths(s.path("Q"), s.path("P"));
             return s.names(t.sequenceClips());
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             c.joinMotionPaths(s.path("Q"), s.path("P"));
             return s.names(c.sequenceClips());
         }},
        {"insertBlankImageRelativeToSequenceClip", true,
         [](PhotoDocumentTrack& t, Side& s) -> std::string {
             // The plain numbers 1, 1.5 and 2 are all different on purpose of the check: number
             // types convert into each other silently, so two of them changing places would
             // compile and could be seen only in the result.
             t.insertBlankImageRelativeToSequenceClip(s.clip("Q"), 1, Orbel::Graphics::Color(1, 1, 1, 1), 1.5f, 2,
                                                      std::make_shared<Transition>(0.75f));
             return "";
         },
         [](ConnectedClipController& c, Side& s) -> std::string {
             c.insertBlankImageRelativeToSequenceClip(s.clip("Q"), 1, Orbel::Graphics::Color(1, 1, 1, 1), 1.5f, 2,
                                                      std::make_shared<Transition>(0.75f));
             return "";
         }},
        {"validate", false,
         [](PhotoDocumentTrack& t, Side&) -> std::string {
             // There is no result to compare, so the row shows that both calls return and that
             // neither changes the track.
             t.validate();
             return "";
         },
         [](ConnectedClipController& c, Side&) -> std::string {
             c.validate();
             return "";
         }},
        {"buildMediaReferences", false,
         [](PhotoDocumentTrack& t, Side&) -> std::string {
             // Each call fills its own collection. Only the number of entries is compared, since
             // the entries come from the separate clips of the two sides.
             const auto refs = std::make_shared<Orbel::MotionFramework::MediaReferences>();
             t.buildMediaReferences(refs);
             return number(refs->vector().size());
         },
         [](ConnectedClipController& c, Side&) -> std::string {
             const auto refs = std::make_shared<Orbel::MotionFramework::MediaReferences>();
             c.buildMediaReferences(refs);
             return number(refs->vector().size());
         }},
    };

    // The description of a track that no row touches is the baseline for changesTrack. It is made
    // once, before the loop, and works for each row because every Side is built the same way.
    Side untouched;
    const std::string before = untouched.fixture.describe(untouched.track);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.operation);
        // New sides for each row keep an edit from reaching the next one, so the index and time
        // arguments can all be chosen against the track as it was built.
        Side throughTrack;
        Side throughController;
        PhotoDocumentTrack photos(throughTrack.track);
        ConnectedClipController controller(throughController.track);
        // The call runs before the track is described, so an edit is already part of the text
        // compared below. The row's expectations do not stop the test, so the rows after a
        // mismatch still run, and the trace names the operation.
        const std::string answer = row.throughTrack(photos, throughTrack);
        EXPECT_EQ(answer, row.throughController(controller, throughController));
        // The two descriptions are compared even for queries, so a query that altered one of the
        // tracks is noticed although its answer was right.
        const std::string after = throughTrack.fixture.describe(throughTrack.track);
        EXPECT_EQ(after, throughController.fixture.describe(throughController.track));
        // An edit whose arguments mattered shows in the track.
        EXPECT_EQ(after != before, row.changesTrack) << after;
    }
}

} // namespace
